// ZVHitEvents.cpp — hit events on the default tracker and the fan-out's hit provider.
#include "platform/shell/ZVHitEvents.h"

#include <cmath>

#include <sdk/analytics/HitTracker.h>

namespace Zadovov {

// Sends analytics hits by two routes: a free function that uses the service's default tracker, and
// a provider that owns a tracker for its own id. The provider's setup() must run before its
// track() calls, which do nothing until the tracker exists. Each tracked screen or event first
// replaces the tracker's custom dimensions and then sends the hit.
void sendHitEvent(const std::string& category, const std::string& action, const std::optional<std::string>& label) {
    if (auto tracker = sdk::analytics::HitAnalytics::shared().defaultTracker()) tracker->sendEvent(category, action, label);
}

ZVHitAnalyticsProvider::ZVHitAnalyticsProvider(std::string trackingId, bool trackUncaughtExceptions,
                                               double dispatchInterval, int logLevel)
    : trackingId_(std::move(trackingId)),
      trackUncaughtExceptions_(trackUncaughtExceptions),
      dispatchInterval_(dispatchInterval),
      logLevel_(logLevel) {}

void ZVHitAnalyticsProvider::setup() {
    auto& service = sdk::analytics::HitAnalytics::shared();
    tracker_ = service.tracker(trackingId_);
    // These three settings go to the shared service, not to this tracker, so they are not private
    // to the provider.
    service.setTrackUncaughtExceptions(trackUncaughtExceptions_);
    service.setDispatchInterval(dispatchInterval_);
    service.setLogLevel(logLevel_);
}

// Requires a tracker; both track() methods check for one before calling.
void ZVHitAnalyticsProvider::applyDimensions(const VizCommon::VizAnalyticsUserDimensions& dimensions) {
    // Dimensions stay on the tracker between hits, so without this clear a value from an earlier
    // hit would be sent with the next one.
    tracker_->clearCustomDimensions();
    for (const auto& [key, value] : dimensions) {
        std::optional<int> index;
        // Only positive integer keys, signed or unsigned, give an index; zero, negative and other
        // key types are skipped.
        if (auto* i = std::get_if<std::int64_t>(&key); i && *i > 0) index = static_cast<int>(*i);
        if (auto* u = std::get_if<std::uint64_t>(&key); u && *u > 0) index = static_cast<int>(*u);
        if (!index) continue;
        // The value must be held as std::string exactly; a number or a const char* leaves that
        // dimension unset.
        if (auto* text = std::any_cast<std::string>(&value)) tracker_->setCustomDimension(*index, *text);
    }
}

void ZVHitAnalyticsProvider::track(const std::string& screenName, const VizCommon::VizAnalyticsUserDimensions& userDimensions) {
    if (!tracker_) return;
    applyDimensions(userDimensions);
    tracker_->sendScreenView(screenName);
}

void ZVHitAnalyticsProvider::track(const VizCommon::VizAnalyticsEventType& event,
                                   const VizCommon::VizAnalyticsUserDimensions& userDimensions) {
    if (!tracker_) return;
    applyDimensions(userDimensions);
    std::optional<std::int64_t> value;
    // NaN, infinities and magnitudes from 9e18 up are left out, which keeps llround within the
    // 64-bit range (about 9.22e18); the event is still sent, without a value. Halves round away
    // from zero: 2.5 is sent as 3 and -2.5 as -3.
    if (auto v = event.value(); v && std::isfinite(*v) && std::fabs(*v) < 9e18) value = static_cast<std::int64_t>(std::llround(*v));
    tracker_->sendEvent(event.category(), event.action(), event.label(), value);
}

}  // namespace Zadovov
