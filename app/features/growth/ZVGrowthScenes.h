// ZVGrowthScenes.h — the growth area's scenes: the growth path, the my-cycle container and the
// my-cycle screen by their class names, the menu's cycle option and the container a menu entry
// with a "cyclePages" tab opens.
#pragma once

#include <functional>
#include <memory>
#include <string>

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

// The cached menu's entry of the growth option ("caminoCrecimiento"), whose page id is the growth
// path's benefits page: the executable fills it from the menu area; empty, no page is offered.
using ZVGrowthMenuEntryLookup = std::function<void(std::function<void(Result<ZVMenuItemResponse>)> completion)>;
ZVGrowthMenuEntryLookup& growthMenuEntry();

}  // namespace Zadovov
