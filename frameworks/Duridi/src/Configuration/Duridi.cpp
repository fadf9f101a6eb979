// Duridi.cpp — the public entry points.
#include <Duridi/Duridi.h>

#include <Duridi/HomeCoordinator.h>
#include <Duridi/HomeViewController.h>
#include <Duridi/HomeZIZOViewController.h>

namespace Duridi {

// Stores what the host supplies in the process-wide DuridiSettings and opens the framework's
// screens: the home, or one magazine's details. Both factory methods fill the settings before they
// make a screen, because the screens' dependencies are read from there. This method replaces the
// configuration alone and leaves the trackers, storage and toggles as they were. The settings are
// shared, so the latest call wins for every screen that reads them afterwards.
void Duridi::setupConfiguration(DuridiConfiguration configuration) {
    DuridiSettings::shared().configuration = std::move(configuration);
}

std::shared_ptr<sdk::ViewController> Duridi::Factory::make(
    DuridiConfiguration configuration, std::shared_ptr<RovadaCore::AnalyticsTracker> analyticsTracker,
    std::shared_ptr<RovadaCore::PerformanceTracker> performanceTracker,
    std::shared_ptr<RovadaCore::KeyValueStorage> sharedKeyValueStorage,
    std::shared_ptr<RovadaCore::ToggleSettingsProtocol> toggleSettings) {
    auto& settings = DuridiSettings::shared();
    settings.setup(std::move(configuration), std::move(analyticsTracker), std::move(performanceTracker),
                   std::move(sharedKeyValueStorage), std::move(toggleSettings));
    // Asks the settings and not the parameter, which was moved from above and may now be empty.
    // Without toggles the plain home is made.
    const bool branded = settings.toggleSettings &&
                         settings.toggleSettings->isEnable(RovadaCore::FeatureToggle::Flag::duridiZIZO);
    return branded ? HomeZIZOFactory::make() : HomeFactory::make();
}

std::shared_ptr<sdk::ViewController> Duridi::Factory::make(
    DuridiConfiguration configuration, std::shared_ptr<RovadaCore::AnalyticsTracker> analyticsTracker,
    std::shared_ptr<RovadaCore::PerformanceTracker> performanceTracker,
    std::shared_ptr<RovadaCore::KeyValueStorage> sharedKeyValueStorage, const Magazine& magazine,
    const MagazineSection& magazineSection, const std::string& titleSection,
    std::shared_ptr<RovadaCore::ToggleSettingsProtocol> toggleSettings, std::optional<RovadaCore::Brand> brand) {
    // Has to come before the destinations are made, so that the details screen finds this call's
    // configuration and services and not an earlier call's.
    DuridiSettings::shared().setup(std::move(configuration), std::move(analyticsTracker), std::move(performanceTracker),
                                   std::move(sharedKeyValueStorage), std::move(toggleSettings));
    return makeFrameworkDestinations()->details(magazine, magazineSection, titleSection, brand);
}

}  // namespace Duridi
