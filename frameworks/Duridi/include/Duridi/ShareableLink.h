// ShareableLink.h — the consultant's link (and its short form) under which one magazine is
// shared, asked of the conversion back end's gateway.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sdk/foundation/Result.h>

#include <RovadaCore/HttpAdapter.h>
#include <RovadaCore/SharingPreference.h>

#include <Duridi/DuridiConfiguration.h>
#include <Duridi/GatewayRequest.h>
#include <Duridi/Magazine.h>

namespace Duridi {

class ShareableLinkRequest final : public DuridiGraphQLRequest {
public:
    ShareableLinkRequest(DuridiConfiguration configuration, Magazine magazine, std::string magazineUrl,
                         std::optional<RovadaCore::SharingPreference> checkoutType, std::string brand)
        : configuration(std::move(configuration)), magazine(std::move(magazine)), magazineUrl(std::move(magazineUrl)),
          checkoutType(checkoutType), brand(std::move(brand)) {}

    DuridiConfiguration configuration;
    Magazine magazine;
    std::string magazineUrl;
    std::optional<RovadaCore::SharingPreference> checkoutType;
    std::string brand;

    // {"query":"query { shareableLink(brand: ZODOD, [checkoutType: WHATSAPP, ]type: RI,
    // linkParams: [\"id: …\", …], shopId: \"…\") { link shortLink } }"}
    std::string query() const override;
    // Nothing (so no call is made) when the brand is not a plain name that may be written bare.
    std::optional<sdk::URLRequest> asURLRequest() const override;
};

struct ShareableLink {
    std::string link;
    std::optional<std::string> shortLink;
    bool operator==(const ShareableLink&) const = default;
};
// {"shareableLink": {"link": "…", "shortLink": "…" | null}}
void from_json(const nlohmann::json& json, ShareableLink& out);

using ShareableLinkResult = sdk::Result<RovadaCore::NestedDataResponse<ShareableLink>, RovadaCore::HttpRequestError>;

class ShareableLinkServicing : public RovadaCore::Service {
public:
    // The completion runs once, on the main queue.
    virtual void shorten(const std::string& url, const Magazine& magazine,
                         std::optional<RovadaCore::SharingPreference> checkoutType,
                         const DuridiConfiguration& configuration, const std::string& brand,
                         std::function<void(ShareableLinkResult)> completion) = 0;
};

class ShareableLinkService final : public ShareableLinkServicing {
public:
    explicit ShareableLinkService(std::shared_ptr<const RovadaCore::HttpAdapterProtocol> adapter)
        : adapter(std::move(adapter)) {}
    void shorten(const std::string& url, const Magazine& magazine, std::optional<RovadaCore::SharingPreference> checkoutType,
                 const DuridiConfiguration& configuration, const std::string& brand,
                 std::function<void(ShareableLinkResult)> completion) override;

    const std::shared_ptr<const RovadaCore::HttpAdapterProtocol> adapter;
};

}  // namespace Duridi
