// ZVPreviewParts.cpp — the previews' common layout, back question and share.
#include "features/content/camera/ZVPreviewParts.h"

#include <sdk/ui/Constraints.h>

#include "features/content/ZVContentEnvironment.h"
#include "platform/uikit/Localization.h"

namespace Zadovov {

// Builds the parts of a result screen on whichever controller is passed in, and keeps no state
// between calls. A screen lays out its media first, since the share button is constrained to the
// media's foot. The back question and the share sheet are then presented from that same screen.
std::shared_ptr<sdk::Button> zvPreviewShareButton() {
    auto button = sdk::Button::make();
    button->setBackgroundColor(sdk::Color::hex("#f4ac34"));
    button->layer()->cornerRadius = 8;
    button->setTitle(localized("shareables.shareButton"));
    button->setTitleColor(sdk::Color::whiteColor());
    button->accessibilityIdentifier = "camera.preview.share";
    button->translatesAutoresizingMaskIntoConstraints = false;
    return button;
}

// Follows the containment order: the bar becomes a child, its view is added and constrained, and
// only then is it told it has moved to its parent. The flag and the callback are set before view()
// is first asked for, so they are in place when the bar's view loads.
std::shared_ptr<ZVCameraTopBarViewController> zvPreviewEmbedTopBar(sdk::ViewController& screen, std::function<void()> back) {
    auto bar = std::make_shared<ZVCameraTopBarViewController>();
    bar->hasCameraButtons = true;
    // The screen owns the bar as a child and the bar owns this callback, so the callback should
    // hold the screen weakly.
    bar->pressedBackButton = std::move(back);
    screen.addChild(bar);
    auto view = bar->view();
    view->translatesAutoresizingMaskIntoConstraints = false;
    screen.view()->addSubview(view);
    // The top is pinned to the screen's own edge and not to the safe area, so the bar reaches up
    // to the very top while its sides stay inside the safe area.
    sdk::Constraint::activate({view->topAnchor().constraintEqualTo(screen.view()->topAnchor()),
                               view->leadingAnchor().constraintEqualTo(screen.view()->safeAreaLayoutGuide()->leadingAnchor()),
                               view->trailingAnchor().constraintEqualTo(screen.view()->safeAreaLayoutGuide()->trailingAnchor()),
                               view->heightAnchor().constraintEqualToConstant(54)});
    bar->didMoveToParent(screen.shared_from_this());
    bar->changeCameraButton()->setHidden(true);
    return bar;
}

void zvPreviewLayoutMedia(sdk::ViewController& screen, const std::shared_ptr<sdk::View>& media, double format) {
    media->translatesAutoresizingMaskIntoConstraints = false;
    screen.view()->addSubview(media);
    // The height follows from the width: with a format of 16/9, a safe area 360 wide gives a box
    // 640 high. No bottom constraint is set, so the box ends where the ratio puts it, whatever the
    // screen's height.
    sdk::Constraint::activate({media->topAnchor().constraintEqualTo(screen.view()->topAnchor()),
                               media->heightAnchor().constraintEqualTo(media->widthAnchor(), format, 0),
                               media->leadingAnchor().constraintEqualTo(screen.view()->safeAreaLayoutGuide()->leadingAnchor()),
                               media->trailingAnchor().constraintEqualTo(screen.view()->safeAreaLayoutGuide()->trailingAnchor())});
}

// The media must already be in the screen's view, because a constraint between two views needs a
// common ancestor when it is activated.
void zvPreviewLayoutShareButton(sdk::ViewController& screen, const std::shared_ptr<sdk::Button>& button,
                                const std::shared_ptr<sdk::View>& media) {
    screen.view()->addSubview(button);
    auto guide = screen.view()->safeAreaLayoutGuide();
    // Negative constants move the bottom and trailing edges inward: in a guide 390 wide the button
    // runs from 20 to 370, so it is 350 wide.
    sdk::Constraint::activate({button->heightAnchor().constraintEqualToConstant(40),
                               button->bottomAnchor().constraintEqualTo(media->bottomAnchor(), -25),
                               button->leadingAnchor().constraintEqualTo(guide->leadingAnchor(), 20),
                               button->trailingAnchor().constraintEqualTo(guide->trailingAnchor(), -20)});
}

void zvPreviewShowBackAlert(sdk::ViewController& screen) {
    auto alert = sdk::AlertController::make(localized("camera.back"), localized("camera.preview"));
    // A null handler is enough here, as choosing an action closes the alert by itself and leaves
    // the preview as it was.
    alert->addAction(sdk::AlertAction::make(localized("button.continue"), sdk::AlertAction::Style::cancel, nullptr));
    std::weak_ptr<sdk::ViewController> weak = screen.shared_from_this();
    alert->addAction(sdk::AlertAction::make(localized("button.back"), sdk::AlertAction::Style::defaultStyle, [weak](sdk::AlertAction&) {
        if (auto s = weak.lock()) s->dismiss(true);
    }));
    screen.present(alert, true);
}

void zvPreviewShare(sdk::ViewController& from, std::vector<sdk::ActivityItem> items, const std::string& action,
                    const std::optional<std::string>& idOverlay) {
    // Sent before the sheet opens, so it counts openings of the sheet and not completed shares.
    // Without a sender the event is skipped and the sheet still opens; a missing frame id is sent
    // as an empty label.
    if (auto& send = ZVContentEnvironment::shared().sendEvent) send("Shareable", action, idOverlay.value_or(""));
    auto sheet = std::make_shared<sdk::ActivityViewController>(std::move(items));
    sheet->view()->accessibilityIdentifier = "camera.sheet";
    from.present(sheet, true);
}

}  // namespace Zadovov
