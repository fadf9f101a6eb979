// Settings.h — the consultant's shop for a brand, fetched from the conversion gateway, kept in
// the cache storage for the remote number of minutes and written into the settings'
// configuration, so later requests carry the shop id.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include <sdk/foundation/Result.h>

#include <RovadaCore/FeatureToggle.h>
#include <RovadaCore/HttpAdapter.h>

#include <Duridi/DependencyContainer.h>
#include <Duridi/GatewayRequest.h>

namespace Duridi {

// The magazine framework's own switch keys.
class RIFeatureToggle final : public RovadaCore::RovadaCoreToggles {
public:
    enum class Case { buttonShareMagazine };  // "ri_magazine_share"
    explicit RIFeatureToggle(Case value) : value_(value) {}
    static std::optional<RIFeatureToggle> fromRawValue(std::string_view text);
    std::string rawValue() const override { return "ri_magazine_share"; }
    Case value() const { return value_; }
    bool operator==(const RIFeatureToggle& other) const { return value_ == other.value_; }

private:
    Case value_;
};

class SettingsRequest final : public DuridiGraphQLRequest {
public:
    SettingsRequest(std::int64_t userId, std::string brand) : userId(userId), brand(std::move(brand)) {}
    std::int64_t userId;
    std::string brand;

    // {"query":"query { shop(brand: ZODOD, userId: 123) { id } }"}
    std::string query() const override;
    // Nothing (so no call is made) when the brand is not a plain name that may be written bare.
    std::optional<sdk::URLRequest> asURLRequest() const override;
};

struct SettingsContentResponse {
    std::optional<std::string> id;
    bool operator==(const SettingsContentResponse&) const = default;
};
// "shop" must be an object; its "id" may be missing or null.
void from_json(const nlohmann::json& json, SettingsContentResponse& out);

struct SettingsData {
    std::string shopID;
    bool operator==(const SettingsData&) const = default;
};
void from_json(const nlohmann::json& json, SettingsData& out);
void to_json(nlohmann::json& json, const SettingsData& value);

using SettingsFetchResult = sdk::Result<RovadaCore::NestedDataResponse<SettingsContentResponse>, RovadaCore::HttpRequestError>;

class SettingsWorking : public RovadaCore::Service {
public:
    virtual void fetchSettings(std::int64_t userID, const std::string& brand,
                               std::function<void(SettingsFetchResult)> completion) = 0;
};

// Starts the request from the background queue; the adapter's result goes to the completion
// on the queue the adapter calls back on.
class SettingsWorker final : public SettingsWorking {
public:
    explicit SettingsWorker(std::shared_ptr<const RovadaCore::HttpAdapterProtocol> httpAdapter)
        : httpAdapter_(std::move(httpAdapter)) {}
    void fetchSettings(std::int64_t userID, const std::string& brand,
                       std::function<void(SettingsFetchResult)> completion) override;

private:
    std::shared_ptr<const RovadaCore::HttpAdapterProtocol> httpAdapter_;
};

using SettingsResult = sdk::Result<SettingsData, RovadaCore::HttpRequestError>;

class SettingsInteracting {
public:
    virtual ~SettingsInteracting() = default;
    virtual void fetchSettings(std::int64_t userID, const std::string& brand,
                               std::function<void(SettingsResult)> completion) = 0;
};

class SettingsInteractor final : public SettingsInteracting,
                                 public std::enable_shared_from_this<SettingsInteractor> {
public:
    static constexpr std::string_view contentKey = "ri_settings_content";
    static constexpr std::string_view lastUpdatedKey = "ri_settings_last_updated_date";
    static constexpr std::string_view userIdKey = "ri_settings_userId_cached";

    // Made through make(), so the callback can hold it weakly.
    static std::shared_ptr<SettingsInteractor> make(std::shared_ptr<SettingsWorking> worker,
                                                    std::shared_ptr<DependencyContainer> dependencies = nullptr);

    // A fresh record answers at once when the stored user id (none is ever written, so 0) is
    // the caller's; otherwise the back end is asked. On success the
    // record and the date are stored and, on the main queue, the shop id is written into the
    // settings' configuration as it is then. A failure changes nothing.
    void fetchSettings(std::int64_t userID, const std::string& brand,
                       std::function<void(SettingsResult)> completion) override;

private:
    SettingsInteractor(std::shared_ptr<SettingsWorking> worker, std::shared_ptr<DependencyContainer> dependencies);
    bool cacheIsExpired() const;
    void saveSettings(const SettingsData& data);

    std::shared_ptr<SettingsWorking> worker_;
    std::shared_ptr<DependencyContainer> dependencies_;
    std::shared_ptr<RovadaCore::CacheStorageProtocol> storage_;
    std::shared_ptr<RovadaCore::ToggleSettingsProtocol> toggles_;
};

}  // namespace Duridi
