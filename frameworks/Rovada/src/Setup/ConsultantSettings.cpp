// ConsultantSettings.cpp — the settings query, its cache and lifetime, and the brand themes.
#include <Rovada/ConsultantSettings.h>

#include <iostream>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/JSON.h>
#include <sdk/foundation/JSONCoder.h>

#include <Rovada/RovadaServices.h>

namespace Rovada {

// Fetches the consultant's settings and shop id in one GraphQL query and keeps them in the cache
// for a remotely set time. SettingsInteractor answers from the cache while the stored user and
// language still match and the list is young enough; otherwise SettingsWorker sends the request
// from a background queue. A good reply refreshes the time stamp, the keychain credentials and the
// stored list before the completion runs. The brand themes take another path and are decoded from
// a remote toggle value.
std::string SettingsRequest::query() const {
    return R"({"query":"query { settings(filter: { featureFlags: { tabs: true } } ) { configurations { brand vimeo { clientId clientToken clientSecret } links { checkoutRedeZodod redeZodod mspImage keyboardBanner liveshoppingBanner liveshoppingImage customSpecialContentBanner customSpecialContentImage } suitshare { domainSuitshare spaceSuitshare expirationDate } texts { shareText checkoutText liveshoppingShareText liveshoppingTitleText customSpecialContentShareText customSpecialContentTitleText } } } shop(brand: ZODOD, userId: )" +
           std::to_string(zkID) + R"() { id } }"})";
}

void from_json(const nlohmann::json& json, SettingsResponse& out) {
    sdk::json::optional(json, "configurations", out.configurations);
}

// The two parts are optional on their own, so a reply with a shop but no settings still delivers
// its shop id.
void from_json(const nlohmann::json& json, SettingsContentResponse& out) {
    sdk::json::optional(json, "settings", out.settings);
    sdk::json::optional(json, "shop", out.shop);
}

void SettingsWorker::fetchSettings(std::int64_t zkID, Completion completion) {
    // The job holds its own copy of the adapter and never touches the worker, which may be gone by
    // the time it runs. The lambda is mutable so that the completion can be moved on.
    auto adapter = httpRequest;
    sdk::DispatchQueue::global().async([adapter, zkID, completion = std::move(completion)]() mutable {
        adapter->request<RovadaCore::NestedDataResponse<SettingsContentResponse>>(SettingsRequest(zkID),
                                                                                   std::move(completion));
    });
}

// The value is in minutes. Without toggles, or with text that is not a number, it is 0, which lets
// a stored list expire at once.
std::int64_t SettingsInteractor::cacheTime() const {
    if (!toggleSettings) return 0;
    return parseDecimal(toggleSettings->remoteValue(RovadaCore::FeatureToggle::RemoteValue::settingsCacheTime)).value_or(0);
}

bool SettingsInteractor::cacheIsExpired() const {
    // Stored as seconds since the reference date, as the platform's coder writes dates.
    auto last = cache->getData<double>(lastUpdateKey);
    if (!last) return true;
    // With a cache time of 10 and a stamp of 1000 the list is valid until 1600: at 1600 the
    // difference is 0 and it still counts, at 1601 it is -1 and the list has expired.
    const auto validUntil =
        sdk::Date::fromTimeIntervalSinceReferenceDate(*last).addingTimeInterval(static_cast<double>(cacheTime()) * 60.0);
    return validUntil.timeIntervalSince(sdk::Date::now()) < 0;
}

void SettingsInteractor::fetchSettings(std::int64_t zkID, bool /*ignoreCache*/, Completion completion) {
    if (toggleSettings) toggleSettings->fetch();
    auto environment = cache->getData<UserEnvironment>(UserEnvironment::cacheKey);
    if (environment && userProvider && environment->zkID == userProvider->userId() &&
        environment->language == RovadaServices::language && !cacheIsExpired()) {
        // With no stored list despite a valid stamp, control falls through to the request. A list
        // that loadSettings stored comes back without vimeo.
        if (auto stored = cache->getData<std::vector<BrandSettings>>(brandSettings::cacheKey)) {
            if (completion) completion(std::optional<std::vector<BrandSettings>>(std::move(*stored)));
            return;
        }
    }
    loadSettings(zkID, std::move(completion));
}

void SettingsInteractor::loadSettings(std::int64_t zkID, Completion completion) {
    // The callback captures the storage and not the interactor, so a late reply can still be
    // stored.
    auto storage = cache;
    worker->fetchSettings(zkID, [storage, completion = std::move(completion)](auto result) {
        if (!result) {
            std::cout << "Error to update settings from consultants. Error: " << result.error().description() << std::endl;
            // A failure leaves the stored list, stamp and shop id as they were.
            if (completion) completion(sdk::failure(result.error().asError()));
            return;
        }
        const auto& reply = result.value().data;
        std::optional<std::vector<BrandSettings>> configurations;
        // Without configurations the stamp is not renewed and the old list stays; the completion
        // then receives a success holding no list.
        if (reply.settings && reply.settings->configurations) {
            configurations = reply.settings->configurations;
            storage->set(sdk::Date::now().timeIntervalSinceReferenceDate(), lastUpdateKey);
            // The video host's credentials go to the keychain; the list stored in "md_settings"
            // leaves them out (a secret kept in the clear in the preferences).
            VideoCredentials::shared().update(*configurations);
            brandSettings::store(*storage, *configurations);
        }
        if (reply.shop && reply.shop->id) storage->set(*reply.shop->id, shopIdKey);
        // Called last, so a completion that reads storedSettings already finds the new list.
        if (completion) completion(std::move(configurations));
    });
}

std::optional<std::vector<BrandTheme>> SettingsInteractor::getThemes() const {
    // Without toggles the text is empty, which is not valid JSON, so the result is nullopt.
    const auto text = toggleSettings ? toggleSettings->remoteValue(RovadaCore::FeatureToggle::RemoteValue::tabs) : std::string();
    auto decoded = sdk::JSONDecoder().decode<std::vector<BrandTheme>>(sdk::Data(text.begin(), text.end()));
    if (!decoded) return std::nullopt;
    return std::move(decoded).value();
}

std::vector<BrandSettings> SettingsInteractor::storedSettings() const { return brandSettings::cached(*cache); }

std::optional<std::string> SettingsInteractor::storedShopId() const { return cache->getData<std::string>(shopIdKey); }

std::vector<SelectorModel> selectorModels(const std::vector<BrandTheme>& themes) {
    std::vector<SelectorModel> models;
    for (const auto& theme : themes) models.push_back({theme.name, theme.header, theme.color});
    return models;
}

}  // namespace Rovada
