// ZVHitEvents.h — the hit-based analytics tracker: events (category, action, label) sent on the
// tracker the launch created (nothing before there is one), and the provider that the launch
// registers in the analytics fan-out.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <VizCommon/VizAnalyticsManager.h>

namespace sdk::analytics {
class HitTracker;
}

namespace Zadovov {

void sendHitEvent(const std::string& category, const std::string& action,
                  const std::optional<std::string>& label = std::nullopt);

// Screens and events of the fan-out as hits, with the user dimensions whose keys are custom
// dimension indexes (1-based) and whose values are text.
class ZVHitAnalyticsProvider final : public VizCommon::VizAnalyticsProviderType {
public:
    ZVHitAnalyticsProvider(std::string trackingId, bool trackUncaughtExceptions, double dispatchInterval, int logLevel);

    // Creates the tracker and applies the settings.
    void setup() override;
    void track(const std::string& screenName, const VizCommon::VizAnalyticsUserDimensions& userDimensions) override;
    void track(const VizCommon::VizAnalyticsEventType& event,
               const VizCommon::VizAnalyticsUserDimensions& userDimensions) override;

    const std::string& trackingId() const { return trackingId_; }

private:
    void applyDimensions(const VizCommon::VizAnalyticsUserDimensions& dimensions);

    std::string trackingId_;
    bool trackUncaughtExceptions_;
    double dispatchInterval_;
    int logLevel_;
    std::shared_ptr<sdk::analytics::HitTracker> tracker_;
};

}  // namespace Zadovov
