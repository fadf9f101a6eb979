// Settings.cpp — the shop settings request, worker and cached interactor.
#include <Duridi/Settings.h>

#include <cctype>

#include <sdk/foundation/Calendar.h>
#include <sdk/foundation/Date.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/JSON.h>

#include "HomeSupport.h"

namespace Duridi {

std::optional<RIFeatureToggle> RIFeatureToggle::fromRawValue(std::string_view text) {
    if (text == "ri_magazine_share") return RIFeatureToggle(Case::buttonShareMagazine);
    return std::nullopt;
}

std::string SettingsRequest::query() const {
    std::string upper = brand;
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return "{\"query\":\"query { shop(brand: " + upper + ", userId: " + std::to_string(userId) + ") { id } }\"}";
}

std::optional<sdk::URLRequest> SettingsRequest::asURLRequest() const {
    // The brand is written bare into the query: one that is no plain name could change what it asks.
    if (!Gateway::isPlainName(brand)) return std::nullopt;
    return DuridiGraphQLRequest::asURLRequest();
}

void from_json(const nlohmann::json& json, SettingsContentResponse& out) {
    sdk::json::detail::checkObject(json);
    nlohmann::json shop;
    sdk::json::require(json, "shop", shop);
    sdk::json::detail::checkObject(shop);
    sdk::json::optional(shop, "id", out.id);
}

void from_json(const nlohmann::json& json, SettingsData& out) {
    sdk::json::detail::checkObject(json);
    sdk::json::require(json, "shopID", out.shopID);
}

void to_json(nlohmann::json& json, const SettingsData& value) {
    json = nlohmann::json{{"shopID", value.shopID}};
}

void SettingsWorker::fetchSettings(std::int64_t userID, const std::string& brand,
                                   std::function<void(SettingsFetchResult)> completion) {
    auto adapter = httpAdapter_;
    // The request reads the framework's configuration, which the main thread writes: it is made
    // here, on the caller's thread, and only sent from the worker.
    const SettingsRequest request(userID, brand);
    auto built = request.asURLRequest();
    sdk::DispatchQueue::global().async([adapter, request, built = std::move(built), completion = std::move(completion)] {
        using Response = RovadaCore::NestedDataResponse<SettingsContentResponse>;
        if (built) adapter->request<Response>(RovadaCore::ReadyURLRequest(*built), completion);
        else adapter->request<Response>(request, completion);  // the adapter's error for a request that cannot be made
    });
}

std::shared_ptr<SettingsInteractor> SettingsInteractor::make(std::shared_ptr<SettingsWorking> worker,
                                                             std::shared_ptr<DependencyContainer> dependencies) {
    if (!dependencies) dependencies = std::make_shared<DependencyContainer>();
    return std::shared_ptr<SettingsInteractor>(new SettingsInteractor(std::move(worker), std::move(dependencies)));
}

SettingsInteractor::SettingsInteractor(std::shared_ptr<SettingsWorking> worker,
                                       std::shared_ptr<DependencyContainer> dependencies)
    : worker_(std::move(worker)), dependencies_(std::move(dependencies)), storage_(dependencies_->storage()),
      toggles_(dependencies_->toggles()) {}

bool SettingsInteractor::cacheIsExpired() const {
    const auto stored = storage_->getData<double>(lastUpdatedKey);
    if (!stored) return true;
    const auto text = toggles_ ? toggles_->remoteValue(RovadaCore::FeatureToggle::RemoteValue::settingsCacheTimeRI)
                               : std::string();
    const int minutes = detail::decimalInteger(text).value_or(0);
    const auto until = sdk::Calendar::current().date(sdk::CalendarComponent::minute, minutes, sdk::Date{*stored});
    if (!until) return true;
    return until->timeIntervalSince1970 < sdk::Date::now().timeIntervalSince1970;
}

void SettingsInteractor::fetchSettings(std::int64_t userID, const std::string& brand,
                                       std::function<void(SettingsResult)> completion) {
    if (!cacheIsExpired()) {
        const auto storedUser = storage_->getData<std::int64_t>(userIdKey).value_or(0);
        auto stored = storage_->getData<SettingsData>(contentKey);
        if (storedUser == userID && stored) {
            if (completion) completion(*stored);
            return;
        }
    }
    std::weak_ptr<SettingsInteractor> weak = weak_from_this();
    worker_->fetchSettings(userID, brand, [weak, completion](SettingsFetchResult result) {
        if (!result) {
            if (completion) completion(sdk::failure(std::move(result).error()));
            return;
        }
        SettingsData data{result.value().data.id.value_or("")};
        if (auto self = weak.lock()) self->saveSettings(data);
        if (completion) completion(data);
    });
}

void SettingsInteractor::saveSettings(const SettingsData& data) {
    storage_->set(data, contentKey);
    storage_->set(sdk::Date::now().timeIntervalSince1970, lastUpdatedKey);
    // The screens read the configuration on the main thread: the shop id is written there, into
    // the configuration the settings hold at that moment. Writing back the copy taken when the
    // interactor was made would put an older configuration (another consultant's, another
    // language) back over the one the host set since.
    const std::string shopID = data.shopID;
    sdk::DispatchQueue::main().async([shopID] {
        auto& configuration = DuridiSettings::shared().configuration;
        if (configuration) configuration->shopId = shopID;
    });
}

}  // namespace Duridi
