// ZVGrowthArea.h — the growth area's wiring, called once at start-up.
#pragma once

#include "features/growth/ZVGrowthScenes.h"

namespace Zadovov {

// What the growth area takes from the rest of the application.
struct ZVGrowthAreaLinks {
    // The content page of a document id, of the content area.
    std::function<std::shared_ptr<sdk::ViewController>(const std::string& documentId)> pageScreen;
    // The cached menu's entry of the growth option, of the menu area.
    ZVGrowthMenuEntryLookup menuEntry;
    // The content page screen's view model of a page the search answered, of the content area.
    std::function<std::shared_ptr<ZVViewModel>(const ZVEventsResults& page)> pageViewModel;
    // The row button with a design-system icon, of the profile area.
    std::function<ZVGrowthIconRow(const std::string& title, int icon, std::function<void()> action)> iconRowButton;
};

// The growth path (the adapter's own screen), the consultant's cycle, and the content pages they
// open.
void registerGrowthArea(ZVGrowthAreaLinks links);

}  // namespace Zadovov
