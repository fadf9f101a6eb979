// ZVHitEvents.cpp — hit events on the default tracker.
#include "platform/shell/ZVHitEvents.h"

#include <sdk/analytics/HitTracker.h>

namespace Zadovov {

void sendHitEvent(const std::string& category, const std::string& action, const std::optional<std::string>& label) {
    if (auto tracker = sdk::analytics::HitAnalytics::shared().defaultTracker()) tracker->sendEvent(category, action, label);
}

}  // namespace Zadovov
