// ZizoHomeRequests.h — the branded home's requests: the brand's content (texts, link, sections)
// on the content gateway, the content-management banners, the consultant's catalogue-share
// link; their replies, the section record the screen shows, and the worker that sends them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Result.h>

#include <RovadaCore/HttpAdapter.h>
#include <RovadaCore/Request.h>

#include <Rovada/ContentRequest.h>
#include <Rovada/RovadaServices.h>

#include <Rovada/ContentItem.h>
#include <Rovada/HomeBanners.h>
#include <Rovada/HomeContent.h>
#include <Rovada/HomeLoading.h>
#include <Rovada/ShareableLink.h>

namespace Rovada {

class ZizoHomeContentRequest final : public ContentGraphQLRequest {
public:
    ZizoHomeContentRequest(std::int64_t userId, RovadaCore::Brand brand, std::string cycle)
        : userId(userId), brand(brand), cycle(std::move(cycle)) {}
    std::int64_t userId;
    RovadaCore::Brand brand;
    std::string cycle;
    std::string query() const override;
};

struct ZizoHomeContentResponse {
    ShareableLink shareableLink;
    std::vector<HomeContentSection> allContent;
    std::vector<MyDisclosureText> myDisclosureTexts;
    bool operator==(const ZizoHomeContentResponse&) const = default;
};
void from_json(const nlohmann::json& json, ZizoHomeContentResponse& out);

struct ZizoHomeContentSectionViewModel {
    std::string title;
    std::string seeAllButtonTitle;
    std::vector<ContentItemViewModel> content;
    bool isMagazineSection = false;

    explicit ZizoHomeContentSectionViewModel(const HomeContentSection& section);
    ZizoHomeContentSectionViewModel() = default;
    bool operator==(const ZizoHomeContentSectionViewModel&) const = default;
};

// The consultant's catalogue-share configuration: GET
// <origin>/zkd-panel-catalog-share-api/<country>/config/code/<cbId>?digitalStore=<shopID>.
class ChatbotContentRequest final : public RovadaCore::RESTRequest {
public:
    static constexpr std::string_view apiPath = "/zkd-panel-catalog-share-api/";
    static constexpr std::string_view apiKeyHeader = "x-api-key";
    // Run-time settings per tier ("DEV" serves development, qa and mock; "HML"; "PRD"): the
    // gateway host (a value with "://" is taken as the whole origin) and the API key.
    static constexpr std::string_view hostSettingPrefix = "ROVADA_CATALOG_SHARE_HOST_";
    static constexpr std::string_view apiKeySettingPrefix = "ROVADA_CATALOG_SHARE_API_KEY_";

    ChatbotContentRequest(RovadaEnvironment environment, std::string country, std::string cbId, std::string shopID,
                          RovadaCore::HttpMethod method = RovadaCore::HttpMethod::get)
        : environment(environment), country(std::move(country)), cbId(std::move(cbId)), shopID(std::move(shopID)),
          method_(method) {}

    RovadaEnvironment environment;
    std::string country;
    std::string cbId;
    std::string shopID;

    // "DEV", "HML" or "PRD".
    static std::string_view tier(RovadaEnvironment environment);
    std::string baseURL() const;
    // The whole address, every value percent-encoded as a path segment or a query value.
    std::string endpoint() const override;
    std::optional<sdk::URL> url() const override;
    RovadaCore::HttpMethod method() const override { return method_; }
    RovadaCore::HTTPHeaders headers() const override;
    // The shared build, on the whole address: the store id rides in the address's own query,
    // which the shared build (no parameters) would remove, and the catalogue would not know her store.
    std::optional<sdk::URLRequest> asURLRequest() const override;

private:
    RovadaCore::HttpMethod method_;
};

struct ChatbotShareURLs {
    std::optional<std::string> shortURL;  // "short"
    std::optional<std::string> original;
    bool operator==(const ChatbotShareURLs&) const = default;
};
struct ChatbotContentResponse {
    std::optional<std::string> id;
    std::optional<ChatbotShareURLs> url;
    // The short link, else the original; nothing without "url".
    std::optional<std::string> link() const;
    bool operator==(const ChatbotContentResponse&) const = default;
};
void from_json(const nlohmann::json& json, ChatbotShareURLs& out);
void from_json(const nlohmann::json& json, ChatbotContentResponse& out);

class ZizoHomeWorking : public RovadaCore::Service {
public:
    template <class T>
    using Completion = std::function<void(sdk::Result<T, RovadaCore::HttpRequestError>)>;

    // On the main queue.
    virtual void fetchContent(std::int64_t userId, RovadaCore::Brand brand, const std::string& cycle,
                              Completion<RovadaCore::NestedDataResponse<ZizoHomeContentResponse>> completion) = 0;
    // On the transport's queue.
    virtual void fetchHomeBanners(const std::string& brand, const std::string& country,
                                  Completion<SFComponentsResponse> completion) = 0;
    virtual void fetchChatbotBanner(RovadaEnvironment environment, const std::string& country, const std::string& cbId,
                                    const std::string& shopID, Completion<ChatbotContentResponse> completion) = 0;
};

class ZizoHomeWorker final : public ZizoHomeWorking {
public:
    void fetchContent(std::int64_t userId, RovadaCore::Brand brand, const std::string& cycle,
                      Completion<RovadaCore::NestedDataResponse<ZizoHomeContentResponse>> completion) override;
    void fetchHomeBanners(const std::string& brand, const std::string& country,
                          Completion<SFComponentsResponse> completion) override;
    void fetchChatbotBanner(RovadaEnvironment environment, const std::string& country, const std::string& cbId,
                            const std::string& shopID, Completion<ChatbotContentResponse> completion) override;
};

}  // namespace Rovada
