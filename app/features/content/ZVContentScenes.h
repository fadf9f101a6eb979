// ZVContentScenes.h — the content area's screens in their storyboards, the view models of the
// menu options that open them, and the screens other areas reach through the scene registry.
#pragma once

#include <memory>
#include <string>

#include <sdk/ui/ViewController.h>

#include "platform/rest/models/ZVEventsResponse.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

// Registers every content scene once; later calls change nothing.
void registerContentScenes();

// The options of the shareables list (the menu's categories of shareables).
bool zvIsShareablesOption(const std::string& optionRawText);

// The content page of a document.
std::shared_ptr<sdk::ViewController> zvMakeContentPage(const std::string& documentId);
// The view model of a content page that loads the document itself.
std::shared_ptr<ZVViewModel> zvMakeContentPageViewModel(const std::string& documentId);

// The view model of the page screen (the scene "ZVPageViewController" of the storyboard "Page")
// for one result of a page search, as the page builder makes its page.
std::shared_ptr<ZVViewModel> zvContentPageViewModel(const ZVEventsResults& result);

}  // namespace Zadovov
