// ZizoDependencies.cpp — the default services of the branded home and the post editor.
#include "ZizoDependencies.h"

#include <cctype>
#include <mutex>

#include <sdk/foundation/JSON.h>

#include <Rovada/HomeConfiguration.h>
#include <Rovada/PropertiesMapper.h>

namespace Rovada::zizo {
namespace {
// A whole decimal number: an optional sign and digits.
std::optional<long long> wholeNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (i == text.size() || text.size() - i > 15) return std::nullopt;
    for (std::size_t k = i; k < text.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(text[k]))) return std::nullopt;
    return std::stoll(text);
}

}  // namespace

void from_json(const nlohmann::json& json, UserEnvironment& out) {
    sdk::json::require(json, "zkIDKey", out.zkID);
    sdk::json::require(json, "languageKey", out.language);
}
void to_json(nlohmann::json& json, const UserEnvironment& value) {
    json = {{"zkIDKey", value.zkID}, {"languageKey", value.language}};
}

ZizoEnvironment& ZizoEnvironment::shared() {
    static ZizoEnvironment environment;
    return environment;
}

std::shared_ptr<RovadaCore::AnalyticsTracker> DefaultZizoDependencies::analyticsTracker() const {
    return ZizoEnvironment::shared().analyticsTracker;
}
std::shared_ptr<RovadaCore::PerformanceTracker> DefaultZizoDependencies::performanceTracker() const {
    return ZizoEnvironment::shared().performanceTracker;
}
std::shared_ptr<RovadaCore::TransactionalDataTrackerProtocol> DefaultZizoDependencies::transactionalDataTracker() const {
    return ZizoEnvironment::shared().transactionalDataTracker;
}
std::shared_ptr<RovadaCore::ToggleSettingsProtocol> DefaultZizoDependencies::toggleSettings() const {
    if (!toggles_) toggles_ = std::make_shared<RovadaCore::ToggleSettings>(ZizoEnvironment::shared().remoteConfig);
    return toggles_;
}
std::shared_ptr<RovadaCore::CacheStorageProtocol> DefaultZizoDependencies::cacheStorage() const {
    if (!cache_) cache_ = std::make_shared<RovadaCore::CacheStorage>(RovadaCore::standardUserDefaults());
    return cache_;
}
std::shared_ptr<RovadaCore::KeyValueStorage> DefaultZizoDependencies::keyPathStorage() const {
    if (!keyPath_) keyPath_ = RovadaCore::UserDefaultsKeyValueStorage::standard();
    return keyPath_;
}
std::shared_ptr<RovadaCore::AnalyticsCustomDimensionsProvider> DefaultZizoDependencies::dimensionsProvider() const {
    return ZizoEnvironment::shared().dimensionsProvider;
}
CycleInterval DefaultZizoDependencies::cycleInterval() const {
    return {RovadaServices::cycle, ZizoEnvironment::shared().cycleStartDate, ZizoEnvironment::shared().cycleEndDate};
}
void DefaultZizoDependencies::overrideTexts(const std::vector<MyDisclosureText>& texts) {
    for (const auto& text : texts) ZizoEnvironment::shared().texts[text.key] = text.text;
}

void CachedSettingsInteractor::loadSettings(std::int64_t, LoadCompletion completion) {
    if (completion) completion(std::nullopt);
}

bool CachedSettingsInteractor::cacheIsExpired() const {
    auto cache = cacheStorage();
    auto stored = cache ? cache->getData<double>(SettingsInteractor::lastUpdateKey) : std::nullopt;
    if (!stored) return true;
    auto toggles = toggleSettings();
    const auto minutes =
        wholeNumber(toggles ? toggles->remoteValue(RovadaCore::FeatureToggle::RemoteValue::settingsCacheTime) : "")
            .value_or(0);
    const auto expiry = sdk::Date::fromTimeIntervalSinceReferenceDate(*stored + static_cast<double>(minutes) * 60.0);
    return expiry.timeIntervalSince1970 < sdk::Date::now().timeIntervalSince1970;
}

std::optional<std::vector<BrandTheme>> CachedSettingsInteractor::getThemes() const {
    auto toggles = toggleSettings();
    if (!toggles) return std::nullopt;
    auto decoded = sdk::json::decodeText<std::vector<BrandTheme>>(
        toggles->remoteValue(RovadaCore::FeatureToggle::RemoteValue::tabs));
    if (!decoded) return std::nullopt;
    return std::move(decoded).value();
}

RovadaCore::Brand brandFromHostText(const std::string& text) {
    std::string upper = text;
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return RovadaCore::brand::fromRawValue(upper).value_or(RovadaCore::Brand::zodod);
}

}  // namespace Rovada::zizo
