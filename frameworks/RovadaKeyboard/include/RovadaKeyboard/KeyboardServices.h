// KeyboardServices.h — the keyboard back end's requests and the services that send them: the
// home content, the items of one content section (and its picture downloads), and short links.
// Every completion runs later, asynchronously on the main queue, exactly once.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/foundation/Result.h>
#include <sdk/net/URLSession.h>

#include <RovadaCore/HttpAdapter.h>

#include <RovadaKeyboard/ContentItem.h>
#include <RovadaKeyboard/HomeContent.h>
#include <RovadaKeyboard/KeyboardRequest.h>

namespace RovadaKeyboard {

// ---- Home content

struct HomeContentRequest final : KeyboardRESTRequest {
    std::string endpoint_;
    explicit HomeContentRequest(std::string endpoint) : endpoint_(std::move(endpoint)) {}
    std::string endpoint() const override { return endpoint_; }
};

class HomeContentServicing : public RovadaCore::Service {
public:
    using Completion = std::function<void(sdk::Result<HomeContentResponse, RovadaCore::HttpRequestError>)>;
    virtual void fetchHomeContent(Completion completion) = 0;
};

class HomeContentService final : public HomeContentServicing {
public:
    static constexpr std::string_view endpoint = "/home";
    void fetchHomeContent(Completion completion) override;
};

// ---- Content sections

struct ContentSectionRequest final : KeyboardRESTRequest {
    HomeContentSection section;
    std::optional<std::string> shopId;
    ContentSectionRequest(HomeContentSection section, std::optional<std::string> shopId)
        : section(std::move(section)), shopId(std::move(shopId)) {}
    // "/folder/" and the section id percent-encoded as one path segment.
    std::string endpoint() const override;
    // "shopId" only when a shop id is present and not empty.
    std::optional<RovadaCore::QueryParameters> parameters() const override;
};

struct ContentSectionResponse {
    std::vector<ContentItem> items;  // "keyboardContentByCategory"
    bool operator==(const ContentSectionResponse&) const = default;
};
void from_json(const nlohmann::json& json, ContentSectionResponse& out);

// The bytes of a download and the HTTP status they came with (0 when not HTTP).
struct DownloadedData {
    sdk::Data data;
    int statusCode = 0;
    bool isSuccessfulStatus() const { return statusCode >= 200 && statusCode < 300; }
    bool operator==(const DownloadedData&) const = default;
};

class ContentSectionServicing : public RovadaCore::Service {
public:
    using ContentCompletion = std::function<void(sdk::Result<ContentSectionResponse, RovadaCore::HttpRequestError>)>;
    using DataCompletion = std::function<void(sdk::Result<DownloadedData, sdk::Error>)>;
    virtual void fetchContent(const HomeContentSection& section, const std::optional<std::string>& shopId,
                              ContentCompletion completion) = 0;
    // A plain GET; succeeds with whatever bytes arrived, whatever the status. The caller may
    // cancel the returned task.
    virtual std::shared_ptr<sdk::URLSessionDataTask> downloadData(const sdk::URL& url, DataCompletion completion) = 0;
};

class ContentSectionService final : public ContentSectionServicing {
public:
    void fetchContent(const HomeContentSection& section, const std::optional<std::string>& shopId,
                      ContentCompletion completion) override;
    std::shared_ptr<sdk::URLSessionDataTask> downloadData(const sdk::URL& url, DataCompletion completion) override;
};

// ---- Short links

enum class ShortenLinkType { homeDigitalSpace, duridi };
namespace shortenLinkType {
std::string_view rawValue(ShortenLinkType type);  // "HOME_ED", "RI"
std::optional<ShortenLinkType> fromRawValue(std::string_view text);
}  // namespace shortenLinkType

struct ShortenLinkHomeDigitalSpaceParams {
    static constexpr ShortenLinkType shortenLinkType = ShortenLinkType::homeDigitalSpace;
    std::string url;
    std::string shopId;
    bool operator==(const ShortenLinkHomeDigitalSpaceParams&) const = default;
};

struct ShortenLinkDuridiParams {
    static constexpr ShortenLinkType shortenLinkType = ShortenLinkType::duridi;
    std::string id, name, year, cycle, url, shopId;
    ShortenLinkDuridiParams(const ContentItem& contentItem, std::string shopId);
    bool operator==(const ShortenLinkDuridiParams&) const = default;
};

// Each record's members in its field order.
void to_json(nlohmann::ordered_json& json, const ShortenLinkHomeDigitalSpaceParams& params);
void to_json(nlohmann::ordered_json& json, const ShortenLinkDuridiParams& params);

// The POST body: {"type": ..., "linkParams": {...}}, in that order.
template <class Params>
nlohmann::ordered_json shortenLinkRequestBody(const Params& params) {
    return nlohmann::ordered_json{{"type", std::string(shortenLinkType::rawValue(Params::shortenLinkType))},
                                  {"linkParams", params}};
}

struct ShortenLinkRequest final : KeyboardRESTRequest {
    static constexpr std::string_view defaultEndpoint = "/shortenLink";
    nlohmann::ordered_json bodyContent;
    explicit ShortenLinkRequest(nlohmann::ordered_json bodyContent) : bodyContent(std::move(bodyContent)) {}
    std::string endpoint() const override { return std::string(defaultEndpoint); }
    RovadaCore::HttpMethod method() const override { return RovadaCore::HttpMethod::post; }
    std::optional<sdk::Data> body() const override;
};

struct ShortenLinkResponse {
    std::string link;  // "shortenLink" then "link"
    bool operator==(const ShortenLinkResponse&) const = default;
};
void from_json(const nlohmann::json& json, ShortenLinkResponse& out);

class ShortenLinkServicing : public RovadaCore::Service {
public:
    using Completion = std::function<void(sdk::Result<ShortenLinkResponse, RovadaCore::HttpRequestError>)>;
    // A "HOME_ED" link of the digital-space home address.
    virtual void fetchShortenLink(const std::string& url, const std::string& digitalSpace, Completion completion) = 0;
    // An "RI" link of a magazine item.
    virtual void fetchShortenLink(const ContentItem& item, const std::string& digitalSpace, Completion completion) = 0;
};

class ShortenLinkService final : public ShortenLinkServicing {
public:
    void fetchShortenLink(const std::string& url, const std::string& digitalSpace, Completion completion) override;
    void fetchShortenLink(const ContentItem& item, const std::string& digitalSpace, Completion completion) override;

private:
    const RovadaCore::HttpAdapter& httpAdapter();
    std::optional<RovadaCore::HttpAdapter> httpAdapter_;
};

}  // namespace RovadaKeyboard
