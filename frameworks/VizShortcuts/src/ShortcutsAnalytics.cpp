// ShortcutsAnalytics.cpp — events and the screen view, sent only when a tracker is held.
#include <VizShortcuts/ShortcutsAnalytics.h>

#include <VizCommon/Country.h>
#include <VizCommon/VizCommon.h>
#include <VizCommon/VizPersistenceManager.h>

namespace VizShortcuts {

// Passes events and screen views to the analytics tracker and drops them silently when none is
// held, so callers need no check of their own. Screen views also carry the user's country.
void ShortcutsAnalyticsManager::track(Metrivo::MetrivoEventsConstants eventType, const Metrivo::MetrivoParams& params) {
    if (!analyticsTracker_) return;
    analyticsTracker_->track(std::string(Metrivo::metrivoEventsConstants::event(eventType)), params);
}

void ShortcutsAnalyticsManager::trackScreen(const std::string& screenName, const std::string& className) {
    if (!analyticsTracker_) return;
    // Built on each call over the standard preferences, so the country comes from a fresh object
    // and not from one kept since start-up.
    VizCommon::VizCommon common(
        std::make_shared<VizCommon::VizPersistenceManager>(VizCommon::UserDefaultsPersistenceProvider::standard()));
    analyticsTracker_->track("screen_view", Metrivo::MetrivoParams{
                                                {"screen_name", screenName},
                                                {"screen_class", className},
                                                {"country", std::string(VizCommon::country::abbreviation(common.country()))},
                                            });
}

}  // namespace VizShortcuts
