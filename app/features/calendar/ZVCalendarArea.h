// ZVCalendarArea.h — the calendar area's wiring, called once at start-up: its scenes by the menu's
// options and the training sign-on's service.
#pragma once

#include "features/calendar/training/ZVTrainingAuthenticationViewModel.h"

namespace Zadovov {

// What the calendar area takes from the rest of the application.
struct ZVCalendarAreaLinks {
    // Fills the session placeholders of an address (the session's own web page).
    decltype(ZVTrainingService::openWebPage) openWebPage;
    // The signed-in consultant as stored.
    decltype(ZVTrainingService::storedUser) storedUser;
};

// The attendance entry and the workshop detail it opens, the calendar and the recycling
// information, each by its menu option and scene; the training sign-on over the session's REST
// service.
void registerCalendarArea(ZVCalendarAreaLinks links);

}  // namespace Zadovov
