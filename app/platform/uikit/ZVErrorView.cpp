// ZVErrorView.cpp — layout of the placeholder views and the general-error show and hide.
#include "platform/uikit/ZVErrorView.h"

#include <algorithm>

#include <VizDS/VizDS.h>

#include "platform/uikit/ColorExtensions.h"
#include "platform/uikit/Localization.h"

namespace Zadovov {
namespace {

// Zero lines means no limit, so long messages wrap. Autoresizing is off because callers place the
// label with constraints; one that sets frames has to turn it back on, as ZVEmptyTableView does.
std::shared_ptr<sdk::Label> multilineLabel(sdk::Font font, sdk::Color color) {
    auto l = std::make_shared<sdk::Label>();
    l->font = std::move(font);
    l->textColor = color;
    l->textAlignment = sdk::TextAlignment::center;
    l->numberOfLines = 0;
    l->translatesAutoresizingMaskIntoConstraints = false;
    return l;
}

std::shared_ptr<sdk::Button> systemButton(sdk::Color background, sdk::Font font, sdk::Color caption, double radius) {
    auto b = sdk::Button::make(sdk::Button::Type::system);
    b->setBackgroundColor(background);
    b->titleLabel()->font = std::move(font);
    b->setTitleColor(caption, sdk::normal);
    b->setCornerRadius(radius);
    b->translatesAutoresizingMaskIntoConstraints = false;
    return b;
}

// Falls back to the system font when the named one isn't available. The fallback has its own size:
// the panel's title is 18 in the named font but bold 20 in the system one.
sdk::Font brandFont(const char* name, double size, double fallbackSize, bool bold = false) {
    if (auto f = sdk::Font::named(name, size)) return *f;
    return bold ? sdk::Font::boldSystemFont(fallbackSize) : sdk::Font::systemFont(fallbackSize);
}

}  // namespace

// Sets nothing up: wiring the button needs shared_from_this, which works only once a shared
// pointer owns the view. The make functions therefore do the building.
ZVErrorView::ZVErrorView() = default;

void ZVErrorView::buildFields() {
    errorImageView = std::make_shared<sdk::ImageView>(sdk::Image::named(kErrorImageName));
    errorImageView->translatesAutoresizingMaskIntoConstraints = false;
    errorLabel = multilineLabel(brandFont("ZododSans-Regular", 17, 17), colorFromHex("#777777"));
    errorTitleLabel = multilineLabel(brandFont("ZododSans-Bold", 18, 20, true), colorFromHex("#777777"));
    tryAgainButton = systemButton(VizDS::VizColors::primary(), brandFont("ZododSans-Regular", 15, 17),
                                  sdk::Color::whiteColor(), 6);
    setFrame(sdk::Rect::zero());
    translatesAutoresizingMaskIntoConstraints = false;
    // The panel starts invisible, and showGeneralError fades it in.
    setAlpha(0);
}

// The button belongs to the view and holds this action, so a strong pointer would be a cycle. The
// weak one is cast back on each press, and a press after the view is gone does nothing.
void ZVErrorView::wireButton(const std::shared_ptr<sdk::Button>& button) {
    std::weak_ptr<sdk::View> weak = shared_from_this();
    button->addAction(
        [weak](sdk::Control&) {
            if (auto self = std::dynamic_pointer_cast<ZVErrorView>(weak.lock())) self->tryAgainButtonPressed();
        },
        sdk::ControlEvent::touchUpInside);
}

std::shared_ptr<ZVErrorView> ZVErrorView::make(std::optional<std::string> title, std::optional<sdk::Image> image,
                                               bool showsTryAgain) {
    // The order matters: buildFields creates the button that wireButton uses and the views that
    // setupView adds.
    auto v = std::make_shared<ZVErrorView>();
    v->buildFields();
    v->wireButton(v->tryAgainButton);
    // Without an image the default icon from buildFields stays, unlike the centred panel, which
    // then shows none.
    if (image) v->errorImageView->setImage(*image);
    v->setupView(title, showsTryAgain);
    return v;
}

void ZVErrorView::setupView(const std::optional<std::string>& title, bool showsTryAgain) {
    setBackgroundColor(colorFromHex("#F8F8F8"));
    // Views are added before their constraints are activated, because a constraint between two
    // views needs a common ancestor.
    addSubview(errorImageView);
    addSubview(errorLabel);
    addSubview(tryAgainButton);
    // The icon is a square of 0.3 times the panel's width. In a panel 320 wide it is 96 by 96 with
    // its top at 32, so whatever comes next starts at 32 + 96 + 32 = 160.
    sdk::Constraint::activate({errorImageView->centerXAnchor().constraintEqualTo(centerXAnchor()),
                               errorImageView->topAnchor().constraintEqualTo(topAnchor(), 32),
                               errorImageView->widthAnchor().constraintEqualTo(widthAnchor(), 0.3, 0),
                               errorImageView->heightAnchor().constraintEqualTo(errorImageView->widthAnchor(), 1, 0)});
    // The title is added only when given; otherwise the message hangs straight from the icon. The
    // choice is made once, so a title can't be brought in later through setMessage or
    // setTryAgainTitle.
    if (title) {
        addSubview(errorTitleLabel);
        errorTitleLabel->setText(*title);
        sdk::Constraint::activate({errorTitleLabel->centerXAnchor().constraintEqualTo(centerXAnchor()),
                                   errorTitleLabel->topAnchor().constraintEqualTo(errorImageView->bottomAnchor(), 32),
                                   errorTitleLabel->leadingAnchor().constraintEqualTo(leadingAnchor(), 12),
                                   errorTitleLabel->trailingAnchor().constraintEqualTo(trailingAnchor(), -12),
                                   errorLabel->centerXAnchor().constraintEqualTo(centerXAnchor()),
                                   errorLabel->topAnchor().constraintEqualTo(errorTitleLabel->bottomAnchor(), 16)});
    } else {
        sdk::Constraint::activate({errorLabel->centerXAnchor().constraintEqualTo(centerXAnchor()),
                                   errorLabel->topAnchor().constraintEqualTo(errorImageView->bottomAnchor(), 32)});
    }
    // These hold in both cases. Trailing constants are negative because they are added to the
    // right edge, so -48 moves the label inwards.
    sdk::Constraint::activate({errorLabel->leadingAnchor().constraintEqualTo(leadingAnchor(), 48),
                               errorLabel->trailingAnchor().constraintEqualTo(trailingAnchor(), -48),
                               tryAgainButton->centerXAnchor().constraintEqualTo(centerXAnchor()),
                               tryAgainButton->widthAnchor().constraintEqualToConstant(180),
                               tryAgainButton->heightAnchor().constraintEqualToConstant(40),
                               tryAgainButton->topAnchor().constraintEqualTo(errorLabel->bottomAnchor(), 24)});
    // The button is always in the view and only hidden, so its constraints stay in place.
    tryAgainButton->setHidden(!showsTryAgain);
}

void ZVErrorView::hideTryAgainButton() { tryAgainButton->setHidden(true); }
void ZVErrorView::setMessage(const std::string& message) { errorLabel->setText(message); }
void ZVErrorView::setTryAgainTitle(const std::string& title) { tryAgainButton->setTitle(title, sdk::normal); }
void ZVErrorView::tryAgainButtonPressed() {
    // The callback is optional; calling an empty std::function would throw.
    if (onTryAgainDidPressed) onTryAgainDidPressed();
}

std::shared_ptr<ZVCenteredErrorView> ZVCenteredErrorView::make(std::optional<std::string> title,
                                                               std::optional<sdk::Image> image, bool showsTryAgain) {
    auto v = std::make_shared<ZVCenteredErrorView>();
    // The shared step also gives this panel its invisible start and turns off autoresizing. The
    // views made below are the ones this variant displays.
    v->buildFields();
    v->centeredImageView = std::make_shared<sdk::ImageView>(sdk::Image::named(kErrorImageName));
    v->centeredImageView->translatesAutoresizingMaskIntoConstraints = false;
    v->centeredLabel = multilineLabel(sdk::Font::systemFont(14), colorFromHex("#333333"));
    v->centeredTitleLabel = multilineLabel(sdk::Font::systemFont(24, sdk::Font::Weight::medium), colorFromHex("#333333"));
    v->centeredTryAgainButton = systemButton(colorFromHex("#f4ab34"), sdk::Font::systemFont(14, sdk::Font::Weight::medium),
                                             colorFromHex("#333333"), 4);
    v->wireButton(v->centeredTryAgainButton);
    v->setBackgroundColor(colorFromHex("f8f8f8"));
    // The title comes first because it is the anchor: the message hangs below it, the image sits
    // on top of it and the button follows the message. Constraints to a label not yet added would
    // have no common ancestor.
    v->setupTitle(title);
    v->setupMessage();
    v->setupImage(image);
    if (showsTryAgain) v->setupTryAgainButton();
    return v;
}

void ZVCenteredErrorView::setupTitle(const std::optional<std::string>& title) {
    addSubview(centeredTitleLabel);
    // A missing title becomes an empty label rather than none, since the message and the image are
    // both attached to it.
    centeredTitleLabel->setText(title.value_or(""));
    sdk::Constraint::activate({centeredTitleLabel->centerXAnchor().constraintEqualTo(centerXAnchor()),
                               centeredTitleLabel->centerYAnchor().constraintEqualTo(centerYAnchor())});
}

void ZVCenteredErrorView::setupMessage() {
    addSubview(centeredLabel);
    sdk::Constraint::activate({centeredLabel->topAnchor().constraintEqualTo(centeredTitleLabel->bottomAnchor(), 16),
                               centeredLabel->leadingAnchor().constraintEqualTo(leadingAnchor(), 16),
                               centeredLabel->trailingAnchor().constraintEqualTo(trailingAnchor(), -16)});
}

void ZVCenteredErrorView::setupImage(const std::optional<sdk::Image>& image) {
    // The given image always replaces the icon: none given, none shown.
    centeredImageView->setImage(image);
    addSubview(centeredImageView);
    // The image's bottom touches the title's top with no gap; the image has no size constraint, so
    // its size comes from the picture.
    sdk::Constraint::activate({centeredImageView->bottomAnchor().constraintEqualTo(centeredTitleLabel->topAnchor()),
                               centeredImageView->centerXAnchor().constraintEqualTo(centerXAnchor())});
}

// Runs only when the button is wanted. The button object exists either way, so setTryAgainTitle
// and hideTryAgainButton need no check.
void ZVCenteredErrorView::setupTryAgainButton() {
    addSubview(centeredTryAgainButton);
    sdk::Constraint::activate({centeredTryAgainButton->topAnchor().constraintEqualTo(centeredLabel->bottomAnchor(), 16),
                               centeredTryAgainButton->heightAnchor().constraintEqualToConstant(40),
                               centeredTryAgainButton->widthAnchor().constraintEqualToConstant(160),
                               centeredTryAgainButton->centerXAnchor().constraintEqualTo(centerXAnchor())});
}

void ZVCenteredErrorView::hideTryAgainButton() { centeredTryAgainButton->setHidden(true); }
// Writes to the centred label, which is the one in this view, and not to the errorLabel made by
// the shared step.
void ZVCenteredErrorView::setMessage(const std::string& message) { centeredLabel->setText(message); }
void ZVCenteredErrorView::setTryAgainTitle(const std::string& title) {
    // This variant shows its caption in capitals: "Retry" becomes "RETRY".
    centeredTryAgainButton->setTitle(uppercased(title), sdk::normal);
}

void DoubleButtonErrorView::buildFields() {
    errorImageView = std::make_shared<sdk::ImageView>(sdk::Image::named(ZVErrorView::kErrorImageName));
    errorImageView->translatesAutoresizingMaskIntoConstraints = false;
    errorLabel = multilineLabel(brandFont("ZododSans-Regular", 17, 17), colorFromHex("#777777"));
    buttonsStackView = std::make_shared<sdk::StackView>();
    buttonsStackView->axis = sdk::StackView::Axis::horizontal;
    buttonsStackView->distribution = sdk::StackView::Distribution::fillEqually;
    buttonsStackView->alignment = sdk::StackView::Alignment::fill;
    // The buttons share what is left after this gap equally. In a view 375 wide the stack is 375 -
    // 32 = 343 after the side margins, so each button gets (343 - 32) / 2 = 155.5.
    buttonsStackView->spacing = 32;
    buttonsStackView->translatesAutoresizingMaskIntoConstraints = false;
    primaryButton = systemButton(colorFromHex("#F5A828"), brandFont("ZododSans-Regular", 15, 17), sdk::Color::whiteColor(), 6);
    secondaryButton = systemButton(colorFromHex("#F5A828"), brandFont("ZododSans-Regular", 15, 17), sdk::Color::whiteColor(), 6);
    // Needs an owning shared pointer, so this runs from makeEmpty and not from the constructor.
    // Weak capture keeps the buttons from holding their own view alive.
    std::weak_ptr<sdk::View> weak = shared_from_this();
    primaryButton->addAction(
        [weak](sdk::Control&) {
            if (auto s = std::dynamic_pointer_cast<DoubleButtonErrorView>(weak.lock())) s->primaryErrorButtonPressed();
        },
        sdk::ControlEvent::touchUpInside);
    secondaryButton->addAction(
        [weak](sdk::Control&) {
            if (auto s = std::dynamic_pointer_cast<DoubleButtonErrorView>(weak.lock())) s->secondaryErrorButtonPressed();
        },
        sdk::ControlEvent::touchUpInside);
}

void DoubleButtonErrorView::layout() {
    addSubview(errorImageView);
    addSubview(errorLabel);
    addSubview(buttonsStackView);
    auto safe = safeAreaLayoutGuide();
    // The icon is centred in the whole view, while the buttons are tied to the bottom of the safe
    // area so that they stay clear of the screen's edge controls. The height constraints concern
    // one button each, so they can be active before the buttons join the stack.
    sdk::Constraint::activate({errorImageView->centerXAnchor().constraintEqualTo(centerXAnchor()),
                               errorImageView->centerYAnchor().constraintEqualTo(centerYAnchor()),
                               errorLabel->centerXAnchor().constraintEqualTo(centerXAnchor()),
                               errorLabel->topAnchor().constraintEqualTo(errorImageView->bottomAnchor(), 10),
                               errorLabel->leftAnchor().constraintEqualTo(leftAnchor(), 16),
                               errorLabel->rightAnchor().constraintEqualTo(rightAnchor(), -16),
                               buttonsStackView->leftAnchor().constraintEqualTo(leftAnchor(), 16),
                               buttonsStackView->rightAnchor().constraintEqualTo(rightAnchor(), -16),
                               buttonsStackView->bottomAnchor().constraintEqualTo(safe->bottomAnchor(), -32),
                               primaryButton->heightAnchor().constraintEqualToConstant(40),
                               secondaryButton->heightAnchor().constraintEqualToConstant(40)});
    buttonsStackView->addArrangedSubview(primaryButton);
    buttonsStackView->addArrangedSubview(secondaryButton);
}

// Builds the fields and then places them. makeEmpty stops before the placing and returns a view
// with no subviews, whose buttons are already wired.
std::shared_ptr<DoubleButtonErrorView> DoubleButtonErrorView::make() {
    auto v = makeEmpty();
    v->layout();
    return v;
}

std::shared_ptr<DoubleButtonErrorView> DoubleButtonErrorView::makeEmpty() {
    auto v = std::make_shared<DoubleButtonErrorView>();
    v->buildFields();
    return v;
}

void DoubleButtonErrorView::primaryErrorButtonPressed() {
    // The delegate is held weakly, so a press does nothing once it is gone or when none was set.
    if (auto d = delegate.lock()) d->didPressPrimaryErrorButton();
}
void DoubleButtonErrorView::secondaryErrorButtonPressed() {
    if (auto d = delegate.lock()) d->didPressSecondaryErrorButton();
}

// Starts without a picture. Only the centre is constrained, so the view takes its size from the
// image set later.
std::shared_ptr<ErrorView> ErrorView::make() {
    auto v = std::make_shared<ErrorView>();
    v->imageView = std::make_shared<sdk::ImageView>();
    v->imageView->contentMode = sdk::ContentMode::scaleAspectFit;
    v->imageView->translatesAutoresizingMaskIntoConstraints = false;
    v->addSubview(v->imageView);
    sdk::Constraint::activate({v->imageView->centerXAnchor().constraintEqualTo(v->centerXAnchor()),
                               v->imageView->centerYAnchor().constraintEqualTo(v->centerYAnchor())});
    return v;
}

std::shared_ptr<ZVEmptyTableView> ZVEmptyTableView::make() {
    auto v = std::make_shared<ZVEmptyTableView>();
    auto label = multilineLabel(sdk::Font::systemFont(17), colorFromHex("#757575"));
    // layoutSubviews places this label by frame, so the setting that multilineLabel turned off is
    // turned on again.
    label->translatesAutoresizingMaskIntoConstraints = true;
    // Being a subview is what keeps the label alive after this function returns, since the view
    // itself holds only a weak pointer to it.
    v->addSubview(label);
    v->setNoResultsLabel(label);
    return v;
}

void ZVEmptyTableView::layoutSubviews() {
    sdk::View::layoutSubviews();
    auto label = label_.lock();
    // A label connected from elsewhere keeps the place its owner gives it.
    if (!label || label->superview().get() != this) return;
    const auto area = bounds();
    // Clamped so that a view narrower than both margins gives a width of 0 and not a negative one.
    const double width = std::max(0.0, area.width() - 2 * kLabelMargin);
    // The text gets the height it needs at that width, but no more than the view has. In a view
    // 400 high, a 60-high text starts at (400 - 60) / 2 = 170; one needing 500 is held to 400 and
    // starts at 0.
    const double height = std::min(area.height(), label->sizeThatFits(sdk::Size{width, area.height()}).height);
    label->setFrame(sdk::Rect(kLabelMargin, (area.height() - height) / 2, width, height));
}

// Also takes a label laid out elsewhere, which gets the localized text but keeps its own place.
// Null just drops the current label.
void ZVEmptyTableView::setNoResultsLabel(const std::shared_ptr<sdk::Label>& label) {
    label_ = label;
    if (label) label->setText(localized("tableview.no_results"));
}

void ZVCanShowGeneralError::showGeneralError(const std::string& message, std::optional<std::string> title,
                                             std::optional<sdk::Image> image, bool showsTryAgain,
                                             std::optional<std::string> tryAgainTitle,
                                             std::optional<ZVErrorContainer> container, bool layoutAgain,
                                             bool centered) {
    // The panel is made on the first call and reused afterwards. Title, image, showsTryAgain and
    // centered therefore count only at that moment; later calls change the message and the
    // button's caption.
    if (!errorView()) {
        std::shared_ptr<ZVErrorView> panel;
        if (centered) {
            panel = ZVCenteredErrorView::make(title, image, showsTryAgain);
        } else {
            panel = ZVErrorView::make(title, image, showsTryAgain);
        }
        // The panel has to be stored before it is laid out, because layoutGeneralErrorView fetches
        // it through errorView().
        setErrorView(panel);
        layoutGeneralErrorView(container);
    }
    if (layoutAgain) layoutGeneralErrorView(container);
    auto panel = errorView();
    // Storing is up to the implementing class, so the panel is read back and checked before use.
    if (!panel) return;
    panel->setMessage(message);
    // The caption is set on every call, so leaving it out restores the default text instead of
    // keeping an earlier one.
    panel->setTryAgainTitle(tryAgainTitle.value_or(localized("error.button_try_again")));
    // The animation holds the panel weakly and so doesn't extend its life.
    std::weak_ptr<ZVErrorView> weak = panel;
    sdk::View::animate(kFadeDuration, [weak] {
        if (auto p = weak.lock()) p->setAlpha(1);
    });
}

// Only fades the panel out. It stays in its host and in errorView(), so the next showGeneralError
// reuses it with its first title and image. Without a panel the weak pointer is empty and the
// animation changes nothing.
void ZVCanShowGeneralError::hideGeneralError() {
    std::weak_ptr<ZVErrorView> weak = errorView();
    sdk::View::animate(kFadeDuration, [weak] {
        if (auto p = weak.lock()) p->setAlpha(0);
    });
}

void ZVCanShowGeneralError::layoutGeneralErrorView(const std::optional<ZVErrorContainer>& container) {
    auto panel = errorView();
    auto host = errorHostView();
    // Without a panel or a host view there is nothing to attach, so the call ends without an
    // effect.
    if (!panel || !host) return;
    // The panel becomes a child of the host even when a container is given. The container only
    // lends its edges, so it must be in the same view tree as the host.
    host->addSubview(panel);
    if (container && container->view) {
        auto& c = *container;
        // The four constants are added to the edges as they are, so an inset at the bottom or
        // trailing side has to be negative: a bottom of -20 ends the panel 20 above the
        // container's bottom.
        sdk::Constraint::activate({panel->topAnchor().constraintEqualTo(c.view->topAnchor(), c.top),
                                   panel->bottomAnchor().constraintEqualTo(c.view->bottomAnchor(), c.bottom),
                                   panel->leadingAnchor().constraintEqualTo(c.view->leadingAnchor(), c.leading),
                                   panel->trailingAnchor().constraintEqualTo(c.view->trailingAnchor(), c.trailing)});
        return;
    }
    // Without a container the panel keeps to the safe area at top and bottom but spans the host's
    // full width.
    auto safe = host->safeAreaLayoutGuide();
    sdk::Constraint::activate({panel->topAnchor().constraintEqualTo(safe->topAnchor()),
                               panel->bottomAnchor().constraintEqualTo(safe->bottomAnchor()),
                               panel->leadingAnchor().constraintEqualTo(host->leadingAnchor()),
                               panel->trailingAnchor().constraintEqualTo(host->trailingAnchor())});
}

}  // namespace Zadovov
