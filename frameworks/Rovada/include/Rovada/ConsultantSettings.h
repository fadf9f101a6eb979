// ConsultantSettings.h — the consultant's settings from the content gateway: every brand's links,
// share-link parameters, texts and video-host credentials, and her shop id; kept in the cache
// storage (without the video host's credentials) for as long as the remote lifetime allows. Also
// the brand themes of the branded home, read from remote configuration.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Result.h>

#include <RovadaCore/CacheStorage.h>
#include <RovadaCore/HttpAdapter.h>
#include <RovadaCore/ToggleSettings.h>

#include <Rovada/BrandSettings.h>
#include <Rovada/ContentRequest.h>
#include <Rovada/HomeConfiguration.h>
#include <Rovada/UserData.h>

namespace Rovada {

class SettingsRequest final : public ContentGraphQLRequest {
public:
    explicit SettingsRequest(std::int64_t zkID) : zkID(zkID) {}
    std::string query() const override;
    std::int64_t zkID;
};

struct SettingsResponse {
    std::optional<std::vector<BrandSettings>> configurations;
    bool operator==(const SettingsResponse&) const = default;
};

struct SettingsContentResponse {
    std::optional<SettingsResponse> settings;
    std::optional<HomeContentShop> shop;
    bool operator==(const SettingsContentResponse&) const = default;
};
void from_json(const nlohmann::json& json, SettingsResponse& out);
void from_json(const nlohmann::json& json, SettingsContentResponse& out);

// The display copy of a brand theme.
struct SelectorModel {
    std::string name;
    std::string header;
    std::string color;
    bool operator==(const SelectorModel&) const = default;
};

class SettingsWorkerProtocol {
public:
    using Completion =
        std::function<void(sdk::Result<RovadaCore::NestedDataResponse<SettingsContentResponse>, RovadaCore::HttpRequestError>)>;
    virtual ~SettingsWorkerProtocol() = default;
    virtual void fetchSettings(std::int64_t zkID, Completion completion) = 0;
};

class SettingsWorker final : public SettingsWorkerProtocol, public RovadaCore::Service {
public:
    explicit SettingsWorker(std::shared_ptr<RovadaCore::HttpAdapterProtocol> httpRequest)
        : httpRequest(std::move(httpRequest)) {}
    // Sent from a background queue; the completion runs on the adapter's queue.
    void fetchSettings(std::int64_t zkID, Completion completion) override;
    const std::shared_ptr<RovadaCore::HttpAdapterProtocol> httpRequest;
};

class SettingsInteractorProtocol {
public:
    using Completion = std::function<void(sdk::Result<std::optional<std::vector<BrandSettings>>, sdk::Error>)>;
    virtual ~SettingsInteractorProtocol() = default;
    virtual void fetchSettings(std::int64_t zkID, bool ignoreCache, Completion completion) = 0;
    virtual std::optional<std::vector<BrandTheme>> getThemes() const = 0;
};

class SettingsInteractor final : public SettingsInteractorProtocol, public RovadaCore::Service {
public:
    static constexpr std::string_view lastUpdateKey = "settings_last_update_date";
    static constexpr std::string_view shopIdKey = "md_shopID";

    SettingsInteractor(std::shared_ptr<RovadaCore::CacheStorageProtocol> cache, std::shared_ptr<SettingsWorkerProtocol> worker,
                       std::shared_ptr<RovadaCore::ToggleSettingsProtocol> toggleSettings,
                       std::shared_ptr<UserDataProvider> userProvider)
        : cache(std::move(cache)), worker(std::move(worker)), toggleSettings(std::move(toggleSettings)),
          userProvider(std::move(userProvider)) {}

    // The stored list when the stored user environment matches and the lifetime holds; else a
    // new request. The completion runs once (on the caller's thread for a cache answer, on the
    // adapter's queue otherwise).
    void fetchSettings(std::int64_t zkID, bool ignoreCache, Completion completion) override;
    // "md_brand_tabs" as a JSON array of themes; nothing when it does not decode.
    std::optional<std::vector<BrandTheme>> getThemes() const override;

    // The stored list (without video credentials) and shop id.
    std::vector<BrandSettings> storedSettings() const;
    std::optional<std::string> storedShopId() const;

    // "md_settings_cache_time" in minutes; 0 when empty or unreadable.
    std::int64_t cacheTime() const;
    bool cacheIsExpired() const;

    const std::shared_ptr<RovadaCore::CacheStorageProtocol> cache;
    const std::shared_ptr<SettingsWorkerProtocol> worker;
    const std::shared_ptr<RovadaCore::ToggleSettingsProtocol> toggleSettings;
    const std::shared_ptr<UserDataProvider> userProvider;

private:
    void loadSettings(std::int64_t zkID, Completion completion);
};

// The display copies of the themes, in order.
std::vector<SelectorModel> selectorModels(const std::vector<BrandTheme>& themes);

}  // namespace Rovada
