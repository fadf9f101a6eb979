// ZVHomePendingViewController.cpp — the pending page of a home entry and the scene lookup behind it.
#include "features/home/ZVHomePendingViewController.h"

#include <sdk/ui/Storyboard.h>

#include "platform/shell/ZVLocalization.h"

namespace Zadovov {

// Builds a page that shows a title and one centred notice, and chooses between that page and a
// registered storyboard scene. The constructor just keeps its two texts, and viewDidLoad puts them
// on the view and adds the label. homeSceneOrPending tries the storyboard first and builds this
// page when no screen comes back.
ZVHomePendingViewController::ZVHomePendingViewController(std::string title, std::string identifier)
    : title_(std::move(title)), identifier_(std::move(identifier)) {}

void ZVHomePendingViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->accessibilityIdentifier = identifier_;
    setTitle(title_);
    message_ = std::make_shared<sdk::Label>();
    message_->accessibilityIdentifier = std::string(HomePendingIdentifiers::message);
    message_->numberOfLines = 0;
    const auto text = localizedForStoredCountry(noticeTitleKey);
    // A text equal to its key counts as untranslated, so the Spanish sentence is shown instead of
    // the raw key.
    message_->setText(text == noticeTitleKey ? std::string("Esta sección estará disponible pronto.") : text);
    const auto bounds = view()->bounds();
    // Fixed from the bounds at load: in a 375 by 800 view the label is 343 wide and spans 360 to
    // 440.
    message_->setFrame(sdk::Rect(16, bounds.height() / 2 - 40, bounds.width() - 32, 80));
    view()->addSubview(message_);
}

std::shared_ptr<sdk::ViewController> homeSceneOrPending(std::string_view storyboard, std::string_view identifier,
                                                        std::string_view pendingIdentifier, std::string title) {
    // A registered scene may still give a null screen, which also falls through to the pending
    // page.
    if (sdk::Storyboard::hasScene(std::string(storyboard), std::string(identifier))) {
        if (auto screen = sdk::Storyboard{std::string(storyboard)}.instantiateViewController(std::string(identifier)))
            return screen;
    }
    return std::make_shared<ZVHomePendingViewController>(std::move(title), std::string(pendingIdentifier));
}

}  // namespace Zadovov
