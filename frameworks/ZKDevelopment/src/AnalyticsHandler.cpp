// AnalyticsHandler.cpp — screens and events handed unchanged to VizCommon's analytics manager.
#include <ZKDevelopment/AnalyticsHandler.h>

namespace ZKDevelopment {

AnalyticsHandler& AnalyticsHandler::shared() {
    static AnalyticsHandler instance;
    return instance;
}

void AnalyticsHandler::trackScreenView(const VizCommon::VizAnalyticsScreenType& screen) {
    VizCommon::VizAnalyticsManager::shared().track(screen);
}

void AnalyticsHandler::trackEvent(const VizCommon::VizAnalyticsEventType& event) {
    VizCommon::VizAnalyticsManager::shared().track(event);
}

}  // namespace ZKDevelopment
