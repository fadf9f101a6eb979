// CustomSnackbar.cpp — the snackbar's card, showing and closing.
#include "Views/CustomSnackbar.h"

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Window.h>

namespace VizShowcase {

// Builds a message card, lays it over the key window and fades it in and out. The caller makes it,
// fills in the texts, position, duration and action, and then calls show, which reads those
// settings once. A tap in the window, the optional timer and the action button all end in dismiss,
// where dismissing_ lets only the first through. The gesture and timer closures hold the snackbar
// weakly, while the closing animation holds it strongly until it has left the window.
std::shared_ptr<CustomSnackbar> CustomSnackbar::make(VizDS::ui::VizSnackbar::SnackbarColor color) {
    using Kind = VizDS::ui::VizSnackbar::SnackbarColor::Kind;
    auto snackbar = std::make_shared<CustomSnackbar>();
    sdk::Color background = sdk::Color::darkGray();
    sdk::Color text = sdk::Color::black();
    switch (color.kind) {
        // The standard kind keeps the dark grey background and turns the text white; the four
        // named colours keep black text. This text colour reaches the title only, as the message
        // has a fixed one.
        case Kind::standard: text = sdk::Color::whiteColor(); break;
        case Kind::success: background = VizDS::VizColors::success(); break;
        case Kind::alert: background = VizDS::VizColors::alert(); break;
        case Kind::warning: background = VizDS::VizColors::warning(); break;
        case Kind::link: background = VizDS::VizColors::link(); break;
        case Kind::custom:
            background = color.background;
            text = color.text;
            break;
    }
    snackbar->setBackgroundColor(background);
    snackbar->titleLabel = std::make_shared<sdk::Label>();
    snackbar->titleLabel->textColor = text;
    snackbar->titleLabel->font = VizDS::VizFonts::font(9, 1);
    snackbar->titleLabel->lineBreakMode = sdk::LineBreakMode::byWordWrapping;
    snackbar->titleLabel->numberOfLines = 0;

    snackbar->cardStackView = std::make_shared<sdk::StackView>();
    snackbar->cardStackView->axis = sdk::StackView::Axis::horizontal;
    snackbar->cardStackView->alignment = sdk::StackView::Alignment::leading;  // top, for a horizontal row
    snackbar->cardStackView->distribution = sdk::StackView::Distribution::fillProportionally;
    snackbar->cardStackView->spacing = 16;
    snackbar->cardStackView->setBackgroundColor(background);
    snackbar->cardStackView->isLayoutMarginsRelativeArrangement = true;
    snackbar->cardStackView->layoutMargins = sdk::EdgeInsets{16, 16, 16, 16};
    snackbar->cardStackView->translatesAutoresizingMaskIntoConstraints = false;
    snackbar->contentStackView = std::make_shared<sdk::StackView>();
    snackbar->contentStackView->axis = sdk::StackView::Axis::vertical;
    snackbar->contentStackView->spacing = 8;
    snackbar->contentStackView->alignment = sdk::StackView::Alignment::leading;
    snackbar->titleIconImageView = std::make_shared<VizDS::ui::IconView>(VizDS::VizSizes::semi, VizDSIcons::getIcon(132));
    snackbar->titleIconImageView->setTintColor(VizDS::VizColors::highEmphasis());
    snackbar->messageLabel = std::make_shared<sdk::Label>();
    snackbar->messageLabel->font = VizDS::VizFonts::font(9, 0);
    snackbar->messageLabel->textColor = VizDS::VizColors::highEmphasis();
    snackbar->messageLabel->lineBreakMode = sdk::LineBreakMode::byWordWrapping;
    snackbar->messageLabel->numberOfLines = 0;
    snackbar->actionButton = std::make_shared<sdk::Button>();
    // Nothing in this class unhides the button, so setting action alone doesn't make it visible;
    // the caller must unhide it too.
    snackbar->actionButton->setHidden(true);
    snackbar->actionButton->setTitleColor(VizDS::VizColors::highEmphasis());
    snackbar->actionButton->titleLabel()->font = VizDS::VizFonts::font(8, 0);
    // The snackbar owns the button, which owns the recogniser and its closure; a strong capture
    // would close that circle and keep the snackbar alive for good.
    std::weak_ptr<CustomSnackbar> weak = snackbar;
    snackbar->actionButton->addGestureRecognizer(std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer&) {
        if (auto self = weak.lock()) self->buttonPressed();
    }));
    snackbar->setupViews();
    snackbar->setupConstraints();
    return snackbar;
}

void CustomSnackbar::setupViews() {
    addSubview(cardStackView);
    cardStackView->addArrangedSubview(titleIconImageView);
    cardStackView->addArrangedSubview(contentStackView);
    contentStackView->addArrangedSubview(titleLabel);
    contentStackView->addArrangedSubview(messageLabel);
    contentStackView->addArrangedSubview(actionButton);
}

void CustomSnackbar::setupConstraints() {
    sdk::Constraint::activate({
        cardStackView->leadingAnchor().constraintEqualTo(leadingAnchor()),
        cardStackView->trailingAnchor().constraintEqualTo(trailingAnchor()),
        cardStackView->topAnchor().constraintEqualTo(topAnchor()),
        cardStackView->bottomAnchor().constraintEqualTo(bottomAnchor()),
    });
}

// Called from show rather than make, because the texts are filled in between the two. A removed
// label isn't put back, so text set on it after show stays unseen.
void CustomSnackbar::removeEmptyLabels() {
    if (titleLabel->text().empty()) titleLabel->removeFromSuperview();
    if (messageLabel->text().empty()) messageLabel->removeFromSuperview();
}

void CustomSnackbar::show() {
    auto window = sdk::Window::keyWindow();
    // Returns before anything has changed, so show can be called again once there is a key window.
    if (!window) return;
    removeEmptyLabels();
    translatesAutoresizingMaskIntoConstraints = false;
    auto me = std::static_pointer_cast<CustomSnackbar>(shared_from_this());
    // Added before the constraints below are activated, since they tie the snackbar to the window
    // and its safe area.
    window->addSubview(me);
    window_ = window;
    std::weak_ptr<CustomSnackbar> weak = me;
    windowTap_ = std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer&) {
        if (auto self = weak.lock()) self->dismiss();
    });
    // Touches still reach the views underneath, so the tap that closes the snackbar also does its
    // usual work there.
    windowTap_->cancelsTouchesInView = false;
    window->addGestureRecognizer(windowTap_);
    auto guide = window->safeAreaLayoutGuide();
    // Trailing and bottom distances are negated because they point inwards: in a window 375 wide
    // the card is 375 - 16 - 16 = 343 wide, and at the bottom its lower edge lies 48 above the
    // safe area's.
    sdk::Constraint::activate({
        snackbarPosition == SnackbarPosition::bottom ? bottomAnchor().constraintEqualTo(guide->bottomAnchor(), -bottomOffset)
                                                     : topAnchor().constraintEqualTo(guide->topAnchor(), topOffset),
        leadingAnchor().constraintEqualTo(window->leadingAnchor(), sideMargin),
        trailingAnchor().constraintEqualTo(window->trailingAnchor(), -sideMargin),
    });
    layer()->cornerRadius = 4;
    setClipsToBounds(true);
    setAlpha(0);
    sdk::View::animate(fadeDuration, [weak] {
        if (auto self = weak.lock()) self->setAlpha(1);
    });
    // Off by default, so a duration has no effect unless this is set. The time runs from show and
    // includes the fade: with 5 s the card is fully visible from 0.3 s, starts to fade at 5 s and
    // is gone at about 5.3 s. The timer isn't cancelled by an earlier close; it then finds no
    // snackbar or stops at dismissing_.
    if (isAutoDismiss) {
        sdk::DispatchQueue::main().asyncAfter(snackbarDuration.interval(), [weak] {
            if (auto self = weak.lock()) self->dismiss();
        });
    }
}

void CustomSnackbar::dismiss() {
    if (dismissing_) return;
    // Set before the animation starts, so a second tap or the timer during the fade can't begin
    // another. It is not reset, so one instance serves one showing.
    dismissing_ = true;
    // The window's recogniser goes with the snackbar: a later tap reaches nothing of it.
    if (auto window = window_.lock(); window && windowTap_) window->removeGestureRecognizer(windowTap_);
    windowTap_.reset();
    // Held strongly so the object outlives the fade even if its owner lets go; it is removed from
    // the window only in the completion, or the fade would not be seen.
    auto self = std::static_pointer_cast<CustomSnackbar>(shared_from_this());
    sdk::View::animate(
        fadeDuration, [self] { self->setAlpha(0); }, [self](bool) { self->removeFromSuperview(); });
}

void CustomSnackbar::buttonPressed() {
    // The action runs while the snackbar is still up, and a button without one just closes it. An
    // action that itself calls dismiss is fine, as the second call returns at once.
    if (action) action();
    dismiss();
}

}  // namespace VizShowcase
