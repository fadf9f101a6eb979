// ZizoDependencies.cpp — the default services of the branded home and the post editor.
#include "ZizoDependencies.h"

#include <cctype>

namespace Rovada::zizo {

// Supplies the services of the branded home from one process-wide environment, created on the
// first call to shared and reused from then on. The trackers and the dimensions provider are read
// from it at each call, while settings and storages are built on first use and kept by the
// dependencies object.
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
    // The remote config is taken once, when the settings are first asked for; replacing it in the
    // environment later does not reach settings already built.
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
std::shared_ptr<CycleInterval> DefaultZizoDependencies::cycleInterval() const {
    // Makes a new object on each call, so callers share no state through it.
    return std::make_shared<CycleIntervaling>();
}
void DefaultZizoDependencies::overrideTexts(const std::vector<MyDisclosureText>& texts) {
    // Merges into the shared texts: an existing key is overwritten, other keys stay, and the last
    // of two equal keys wins.
    for (const auto& text : texts) ZizoEnvironment::shared().texts[text.key] = text.text;
}

RovadaCore::Brand brandFromHostText(const std::string& text) {
    std::string upper = text;
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Letter case in the host's text does not matter, as "zodod" is looked up as "ZODOD". An
    // unknown name gives zodod, so the caller gets a brand and no error.
    return RovadaCore::brand::fromRawValue(upper).value_or(RovadaCore::Brand::zodod);
}

}  // namespace Rovada::zizo
