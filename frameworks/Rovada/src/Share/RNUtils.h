// RNUtils.h — opens the system share sheet for one file and, after a completed share to an app
// that matters for selling, offers the custom product link or the digital-space link.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include <sdk/net/URL.h>
#include <sdk/ui/Alerts.h>

#include <RovadaCore/PerformanceTracker.h>
#include <RovadaCore/ToggleSettings.h>

#include "Share/ShareCustomLink.h"
#include "Share/ShareDigitalSpaceLink.h"

namespace Rovada {

// What the share sheet flow reads of the framework: the performance tracker, the remote flags,
// the stored properties, the share settings ("shopId") and the remote texts.
struct ShareSheetEnvironment {
    std::shared_ptr<RovadaCore::PerformanceTracker> performanceTracker;
    std::shared_ptr<RovadaCore::ToggleSettingsProtocol> toggleSettings;
    std::shared_ptr<SharePropertiesProtocol> properties;
    nlohmann::json sharingProperties = nlohmann::json::object();
    std::shared_ptr<ShareTextProviding> texts;
    // The link service of the offers; the back end's by default.
    std::shared_ptr<ShareCustomLinkServicing> linkService;
};

class RNUtils {
public:
    // The presentation waits for the next turn of the main queue; the returned sheet is the one
    // that will be shown.
    static std::shared_ptr<sdk::ActivityViewController> shareFile(
        const sdk::URL& file, const std::shared_ptr<sdk::ViewController>& controller,
        const std::shared_ptr<ImageShareableData>& imagedata,
        std::shared_ptr<ShareDigitalSpaceLinkAnalyticsProtocol> shareDigitalSpaceLinkAnalytics, bool isEdited,
        bool isCreation, std::shared_ptr<ShareDigitalSpaceLinkTransacionalDataTracker> transactionalDataTracker,
        std::shared_ptr<ShareCustomLinkTransacionalDataTracker> customLinktransactionalDataTracker,
        std::optional<RovadaCore::Brand> brand, ShareSheetEnvironment environment);

    static bool hasValidShareParameters(const ImageShareableData& imageData, const ShareSheetEnvironment& environment);
    static bool isPopularApp(const std::optional<std::string>& type);
};

}  // namespace Rovada
