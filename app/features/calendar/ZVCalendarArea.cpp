// ZVCalendarArea.cpp — the calendar area's scenes and services.
#include "features/calendar/ZVCalendarArea.h"

#include <sdk/ui/Storyboard.h>

#include "features/calendar/attendance/ZVAssistanceScenes.h"
#include "features/calendar/attendance/ZVAssistanceViewController.h"
#include "features/calendar/calendar/ZVCalendarViewController.h"
#include "features/calendar/recycling/ZVRecyclingViewController.h"
#include "platform/rest/clients/ZVServiceClient.h"

namespace Zadovov {

void registerCalendarArea(ZVCalendarAreaLinks links) {
    // The training sign-on of the session's REST service and its address placeholders.
    auto training = std::make_shared<ZVTrainingService>();
    training->trainingSSOLogin = [](std::shared_ptr<ZVEventReporter> event,
                                    ZVCallback<ZVModelMalaysiaTrainingRequest, ZVModelMalaysiaTrainingResponse> callback) {
        ZVServiceClient::sharedClient()->trainingSSOLogin(std::move(event), std::move(callback));
    };
    training->openWebPage = std::move(links.openWebPage);
    training->storedUser = std::move(links.storedUser);
    ZVTrainingService::shared() = training;
    // The attendance entry by its option, and the workshop detail it opens.
    registerAssistanceScenes();
    // The calendar, by the menu's calendar option.
    registerCalendarScenes();
    ZVCalendarViewController::pageViewModel() = std::move(links.pageViewModel);
    sdk::Storyboard::registerFactory("Menu", "calendar", [] { return ZVViewController::instantiate<ZVCalendarViewController>(); });
    sdk::Storyboard::registerFactory("Menu", "assistance", [] { return ZVViewController::instantiate<ZVAssistanceViewController>(); });
    // The recycling information screen, by its option and by its own scene.
    ZVViewController::registerScene<ZVRecyclingViewController>();
    sdk::Storyboard::registerFactory("Menu", "recycling", [] { return ZVViewController::instantiate<ZVRecyclingViewController>(); });
}

}  // namespace Zadovov
