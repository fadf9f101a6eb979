// Duridi.h — the framework's public entry points: keep what the host hands in, then build the
// magazine home (branded or standard by the remote flag "ri_zizo") or one magazine's screen.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <sdk/ui/ViewController.h>

#include <RovadaCore/AnalyticEvent.h>
#include <RovadaCore/Brand.h>
#include <RovadaCore/KeyValueStorage.h>
#include <RovadaCore/PerformanceTracker.h>
#include <RovadaCore/ToggleSettings.h>

#include <Duridi/DuridiConfiguration.h>
#include <Duridi/Magazine.h>

namespace Duridi {

struct Duridi {
    // Replaces only the settings' configuration.
    static void setupConfiguration(DuridiConfiguration configuration);

    struct Factory {
        // The magazine home: the branded one when "ri_zizo" is on, else the standard one.
        static std::shared_ptr<sdk::ViewController> make(DuridiConfiguration configuration,
                                                         std::shared_ptr<RovadaCore::AnalyticsTracker> analyticsTracker,
                                                         std::shared_ptr<RovadaCore::PerformanceTracker> performanceTracker,
                                                         std::shared_ptr<RovadaCore::KeyValueStorage> sharedKeyValueStorage,
                                                         std::shared_ptr<RovadaCore::ToggleSettingsProtocol> toggleSettings);
        // One magazine's detail screen.
        static std::shared_ptr<sdk::ViewController> make(DuridiConfiguration configuration,
                                                         std::shared_ptr<RovadaCore::AnalyticsTracker> analyticsTracker,
                                                         std::shared_ptr<RovadaCore::PerformanceTracker> performanceTracker,
                                                         std::shared_ptr<RovadaCore::KeyValueStorage> sharedKeyValueStorage,
                                                         const Magazine& magazine, const MagazineSection& magazineSection,
                                                         const std::string& titleSection,
                                                         std::shared_ptr<RovadaCore::ToggleSettingsProtocol> toggleSettings,
                                                         std::optional<RovadaCore::Brand> brand);
    };
};

}  // namespace Duridi
