// ZVCalendarArea.h — the calendar area's wiring, called once at start-up: its scenes by the menu's
// options, the training sign-on's service and the content pages its events open.
#pragma once

#include <functional>
#include <memory>

#include "features/calendar/training/ZVTrainingAuthenticationViewModel.h"
#include "platform/rest/models/ZVEventsResponse.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

// What the calendar area takes from the rest of the application.
struct ZVCalendarAreaLinks {
    // Fills the session placeholders of an address (the session's own web page).
    decltype(ZVTrainingService::openWebPage) openWebPage;
    // The signed-in consultant as stored.
    decltype(ZVTrainingService::storedUser) storedUser;
    // The view model of the content page screen for a content event's page, of the content area.
    std::function<std::shared_ptr<ZVViewModel>(const ZVEventsResults& page)> pageViewModel;
};

// The attendance entry and the workshop detail it opens, the calendar and the recycling
// information, each by its menu option and scene; the training sign-on over the session's REST
// service.
void registerCalendarArea(ZVCalendarAreaLinks links);

}  // namespace Zadovov
