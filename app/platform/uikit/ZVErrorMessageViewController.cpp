// ZVErrorMessageViewController.cpp — the generic error screen.
#include "platform/uikit/ZVErrorMessageViewController.h"

#include <sdk/ui/Storyboard.h>

#include "platform/uikit/ColorExtensions.h"
#include "platform/uikit/Localization.h"

namespace Zadovov {

std::shared_ptr<ZVErrorMessageViewController> ZVErrorMessageViewController::make() {
    if (sdk::Storyboard::hasScene(std::string(kStoryboardName), "ZVErrorMessageViewController"))
        if (auto screen = instantiate<ZVErrorMessageViewController>()) return screen;
    return std::make_shared<ZVErrorMessageViewController>();
}

void ZVErrorMessageViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->accessibilityIdentifier = std::string(screenIdentifier);
    view()->setBackgroundColor(colorFromHex(kBackgroundHex));
    // The panel over the safe area: its icon, the message under it, nothing to try again.
    showGeneralError(localized(kMessageKey), std::nullopt, std::nullopt, false);
    if (errorView_) errorView_->accessibilityIdentifier = std::string(errorIdentifier);
}

}  // namespace Zadovov
