// ZVGrowthScenes.h — the growth area's scenes: the growth path, the my-cycle container and the
// my-cycle screen by their class names, the menu's cycle option and the container a menu entry
// with a "cyclePages" tab opens.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <sdk/ui/Controls.h>
#include <sdk/ui/ViewController.h>

#include "platform/graphql/clients/GraphQLMenuClient.h"
#include "platform/rest/models/ZVEventsResponse.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

// Registers the scenes once at start-up.
void registerGrowthScenes();

// The content page of a document id (a cycle's page, the growth path's benefits): the executable
// fills it from the area that shows content pages; empty, nothing opens.
std::function<std::shared_ptr<sdk::ViewController>(const std::string& documentId)>& growthPageScreen();

// The content page screen's view model of a page the search answered (a cycle's page): the
// executable fills it from the area that shows content pages; empty, nothing opens.
std::function<std::shared_ptr<ZVViewModel>(const ZVEventsResults& page)>& growthPageViewModel();

// The profile's row button with a design-system icon, a title and an arrow (its own card inside the
// row), and the button a touch lands on: the executable fills it from the profile area; empty, the
// row is a plain titled button.
struct ZVGrowthIconRow {
    std::shared_ptr<sdk::View> view;
    std::shared_ptr<sdk::Button> button;
};
std::function<ZVGrowthIconRow(const std::string& title, int icon, std::function<void()> action)>& growthIconRowButton();

// The cached menu's entry of the growth option ("caminoCrecimiento"), whose page id is the growth
// path's benefits page: the executable fills it from the menu area; empty, no page is offered.
using ZVGrowthMenuEntryLookup = std::function<void(std::function<void(Result<ZVMenuItemResponse>)> completion)>;
ZVGrowthMenuEntryLookup& growthMenuEntry();

}  // namespace Zadovov
