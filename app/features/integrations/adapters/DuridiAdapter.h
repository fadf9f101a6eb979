// DuridiAdapter.h — how the application opens the digital-magazine framework: the configuration
// from the stored user, the preferences and the build environment, with the trackers and the
// remote-configuration toggles handed in.
#pragma once

#include <memory>

#include <Duridi/Duridi.h>
#include <Duridi/DuridiConfiguration.h>
#include <RovadaCore/AnalyticEvent.h>
#include <RovadaCore/PerformanceTracker.h>

#include "platform/shell/AppEnvironment.h"

namespace Zadovov {

// mocks and dev → development, qa → homolog, prd → production.
Duridi::DuridiEnvironment duridiEnvironment(AppEnvironment environment);

class DuridiAdapter {
public:
    DuridiAdapter(std::shared_ptr<const RovadaCore::AnalyticsCustomDimensionsProvider> service,
                  std::shared_ptr<RovadaCore::AnalyticsTracker> analyticsTracker,
                  std::shared_ptr<RovadaCore::PerformanceTracker> performanceTracker)
        : service(std::move(service)), analyticsTracker(std::move(analyticsTracker)),
          performanceTracker(std::move(performanceTracker)) {}

    Duridi::DuridiConfiguration makeConfiguration() const;
    // The magazine home for a new configuration and new toggles.
    std::shared_ptr<sdk::ViewController> makeViewController() const;

    const std::shared_ptr<const RovadaCore::AnalyticsCustomDimensionsProvider> service;
    const std::shared_ptr<RovadaCore::AnalyticsTracker> analyticsTracker;
    const std::shared_ptr<RovadaCore::PerformanceTracker> performanceTracker;
};

}  // namespace Zadovov
