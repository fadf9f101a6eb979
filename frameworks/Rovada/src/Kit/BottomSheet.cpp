// BottomSheet.cpp — the sheet views, the sheet presentation and the banner.
#include <Rovada/BottomSheet.h>

#include <algorithm>

#include <sdk/ui/Gestures.h>
#include <sdk/ui/Layer.h>

#include <VizDS/VizDS.h>

#include <Rovada/KitViews.h>
#include <Rovada/TextManager.h>
#include <Rovada/ViewExtensions.h>

namespace Rovada {

// Builds bottom sheets, their header and presentation, and a banner. The views follow one order:
// the hierarchy is built, then constrained, then styled and wired.
// BottomSheetTransitioningDelegate::present shows the sheet first, then hands its container to a
// presentation controller, which puts a dimming view behind it and keeps the sheet at the bottom
// as the container's bounds change. Header taps go to a weakly held delegate, while a tap on the
// dimming view starts the fade and the dismissal itself.
void BottomSheetView::buildViewHierarchy() { addSubview(stackView); }

// Binds to the superview's bounds, so the stack must already have been added by
// buildViewHierarchy().
void BottomSheetView::setupConstraints() { bindFrameToSuperviewBounds(*stackView); }

void BottomSheetView::setupAdditionalConfiguration() {
    stackView->axis = sdk::StackView::Axis::vertical;
    stackView->alignment = sdk::StackView::Alignment::fill;
    // Spare height is shared out as equal gaps between the arranged views rather than by
    // stretching them; the fill alignment above makes them span the full width.
    stackView->distribution = sdk::StackView::Distribution::equalSpacing;
    setBackgroundColor(sdk::Color::white(1));
}

BottomSheetHeaderView::BottomSheetHeaderView(std::string title, std::optional<std::string> action)
    : title(std::move(title)), action(std::move(action)) {
    // Tests the member, as the parameter of the same name has been moved from. Exactly one of the
    // two buttons is created here, and the other methods tell the header's variants apart by which
    // pointer is set.
    if (this->action) {
        actionButton = std::make_shared<VizDS::ui::VizButton>(VizDS::ui::VizButton::Style::text,
                                                             VizDS::ui::VizButton::Height::medium);
    } else {
        closeIconButton = std::make_shared<VizDS::ui::VizIconButton>(VizDS::ui::VizIconButton::Style::standardDefault, 0);
    }
}

// Gives layout code one view to place, whichever variant the header has; it is not null after
// construction because the constructor makes one of the two.
std::shared_ptr<sdk::View> BottomSheetHeaderView::actionView() const {
    if (actionButton) return actionButton;
    return closeIconButton;
}

void BottomSheetHeaderView::buildViewHierarchy() {
    addSubview(titleLabel);
    addSubview(actionView());
    addSubview(divider);
}

void BottomSheetHeaderView::setupConstraints() {
    translatesAutoresizingMaskIntoConstraints = false;
    // In this helper the first number is the height and the second the width; nullopt leaves the
    // width to the surrounding layout.
    anchor(*this, height, std::nullopt);
    anchor(*titleLabel, std::nullopt, leadingAnchor(), std::nullopt, std::nullopt, sdk::EdgeInsets{0, 16, 0, 0});
    anchorCenterYTo(*titleLabel, *this);
    auto view = actionView();
    anchor(*view, std::nullopt, std::nullopt, std::nullopt, trailingAnchor(), sdk::EdgeInsets{0, 0, 0, 16});
    anchorCenterYTo(*view, *this);
    // Only the icon button gets a fixed square; the text button has to stay free to fit its title.
    if (closeIconButton) anchor(*closeIconButton, VizDS::VizSizes::semi, VizDS::VizSizes::semi);
    anchor(*divider, std::nullopt, leadingAnchor(), bottomAnchor(), trailingAnchor());
    anchor(*divider, 1.0, std::nullopt);
}

void BottomSheetHeaderView::setupAdditionalConfiguration() {
    titleLabel->setText(title);
    titleLabel->font = VizDS::VizFonts::font(8, 1);
    titleLabel->textColor = VizDS::VizColors::highEmphasis();
    // Each button is owned by the header and keeps its closure, so a strong capture would make the
    // header own itself and never be freed. shared_from_this() needs a shared_ptr owner already,
    // so this method cannot run from the constructor.
    std::weak_ptr<sdk::View> weakSelf = shared_from_this();
    if (actionButton) {
        // The dereference relies on the constructor's rule that actionButton exists only when an
        // action text was given.
        actionButton->configure(*action);
        actionButton->accessibilityIdentifier = "bottomSheet.action";
        actionButton->addAction(
            [weakSelf](sdk::Control&) {
                // The static cast holds because weakSelf was made from this very header; if the
                // header has gone, the tap is ignored.
                if (auto self = std::static_pointer_cast<BottomSheetHeaderView>(weakSelf.lock())) self->onBottomSheetActionClicked();
            },
            sdk::ControlEvent::touchUpInside);
    } else {
        closeIconButton->configure(std::string("outlined-navigation-close"));
        closeIconButton->setBackgroundColor(sdk::Color::white(1));
        closeIconButton->accessibilityIdentifier = "bottomSheet.close";
        closeIconButton->addAction(
            [weakSelf](sdk::Control&) {
                if (auto self = std::static_pointer_cast<BottomSheetHeaderView>(weakSelf.lock())) self->onBottomSheetCloseClicked();
            },
            sdk::ControlEvent::touchUpInside);
    }
}

void BottomSheetHeaderView::onBottomSheetActionClicked() {
    // With no delegate set, or one already destroyed, the tap has no effect: the header never
    // closes the sheet by itself.
    if (auto target = delegate.lock()) target->onBottomSheetActionClicked();
}

void BottomSheetHeaderView::onBottomSheetCloseClicked() {
    if (auto target = delegate.lock()) target->onBottomSheetCloseClicked();
}

// Both controllers are kept weakly, so this object does not prolong their lives; the methods that
// use the presented one lock it and cope with its absence.
BottomSheetPresentationController::BottomSheetPresentationController(std::shared_ptr<sdk::ViewController> presented,
                                                                     std::shared_ptr<sdk::ViewController> presenting)
    : presented_(presented), presenting_(presenting) {}

// Unregisters the observer only if the container is still alive and registration took place, so a
// controller that was never presented is destroyed without further work.
BottomSheetPresentationController::~BottomSheetPresentationController() {
    if (auto container = container_.lock(); container && boundsObserver_) container->removeBoundsObserver(boundsObserver_);
}

// Creates the view on first call and returns the same one afterwards, so presentation and
// dismissal act on a single view with a single tap recogniser.
std::shared_ptr<sdk::View> BottomSheetPresentationController::dimmingView() {
    if (!dimmingView_) {
        dimmingView_ = std::make_shared<sdk::View>();
        dimmingView_->setBackgroundColor(sdk::Color{0, 0, 0, 0.3});
        // Starts invisible for the fade in. The view's alpha multiplies the colour's own 0.3:
        // halfway through, at 0.5, the black shows at 0.15, and at 1 it reaches the full 0.3.
        dimmingView_->setAlpha(0);
        dimmingView_->accessibilityIdentifier = "bottomSheet.dimming";
        // Weak since the controller owns the dimming view, which owns this recogniser. The
        // controller must be held by a shared_ptr, as presentationController() ensures, or the tap
        // would find nothing to lock.
        std::weak_ptr<BottomSheetPresentationController> weakSelf = weak_from_this();
        dimmingView_->addGestureRecognizer(std::make_shared<sdk::TapGestureRecognizer>([weakSelf](sdk::GestureRecognizer&) {
            auto self = weakSelf.lock();
            if (!self) return;
            auto controller = self->presentedViewController();
            // Starts the fade before the dismissal so that both run together. If the presented
            // controller has already gone, the dimming view still fades and is removed.
            self->dismissalTransitionWillBegin(true);
            if (controller) controller->dismiss(true);
        }));
    }
    return dimmingView_;
}

// The sheet's size comes solely from preferredContentSize, so the presented controller has to set
// it; a controller that has gone counts as size zero.
sdk::Size BottomSheetPresentationController::sizeForChildContentContainer() const {
    auto presented = presented_.lock();
    return presented ? presented->preferredContentSize : sdk::Size{};
}

sdk::Rect BottomSheetPresentationController::frameOfPresentedViewInContainerView() const {
    auto container = container_.lock();
    const auto preferred = sizeForChildContentContainer();
    const double containerHeight = container ? container->bounds().size.height : preferred.height;
    // Held within the container: a taller sheet would put its header and close button above the
    // screen and cover all the dimmed area, leaving the consultant no way to close it.
    const double sheetHeight = std::clamp(preferred.height, 0.0, std::max(containerHeight, 0.0));
    // In a container 800 high, a preferred height of 300 gives y = 500 and height 300; a preferred
    // 1000 is cut to 800 at y = 0. The inner max keeps the upper limit from falling below 0, which
    // std::clamp does not allow. The width is the preferred one and is not limited.
    return sdk::Rect{sdk::Point{0, containerHeight - sheetHeight}, sdk::Size{preferred.width, sheetHeight}};
}

void BottomSheetPresentationController::presentationTransitionWillBegin(const std::shared_ptr<sdk::View>& containerView,
                                                                        bool animated) {
    container_ = containerView;
    auto presented = presented_.lock();
    if (!containerView || !presented) return;
    auto dimming = dimmingView();
    auto sheet = presented->view();
    // The sheet may already be in the container, put there by the ordinary presentation. The
    // dimming view is then slipped beneath it; otherwise both are added, dimming first, so the
    // sheet stays on top and keeps its taps.
    if (sheet->superview() == containerView) {
        containerView->insertSubviewBelow(dimming, sheet);
    } else {
        containerView->addSubview(dimming);
        containerView->addSubview(sheet);
    }
    sheet->setCornerRadius(8);
    // Rounds the top two corners only, as the bottom edge lies flush with the container's.
    sheet->layer()->maskedCorners = sdk::Layer::minXMinY | sdk::Layer::maxXMinY;
    dimming->setFrame(containerView->frame());
    if (animated) {
        sdk::View::animate(0.3, [dimming] { dimming->setAlpha(1); });
    } else {
        dimming->setAlpha(1);
    }
    std::weak_ptr<BottomSheetPresentationController> weakSelf = weak_from_this();
    // The closure is weak because the container can outlive this controller; the returned token is
    // kept for the destructor.
    boundsObserver_ = containerView->addBoundsObserver([weakSelf](sdk::View&) {
        if (auto self = weakSelf.lock()) self->containerViewWillLayoutSubviews();
    });
    // Places the sheet right away, as the observer reports only later changes.
    containerViewWillLayoutSubviews();
}

void BottomSheetPresentationController::dismissalTransitionWillBegin(bool animated) {
    auto dimming = dimmingView();
    if (animated) {
        // The closures hold the dimming view itself rather than the controller, so the fade
        // finishes and the view is removed even if the controller is destroyed meanwhile.
        sdk::View::animate(0.3, [dimming] { dimming->setAlpha(0); }, [dimming](bool) { dimming->removeFromSuperview(); });
    } else {
        // Without animation the view only turns transparent here; removal is left to
        // dismissalTransitionDidEnd(true).
        dimming->setAlpha(0);
    }
}

void BottomSheetPresentationController::dismissalTransitionDidEnd(bool completed) {
    if (completed) dimmingView()->removeFromSuperview();
}

// Recomputes the frame from current sizes, so it may be called any number of times, and does
// nothing before presentation or once either side has gone.
void BottomSheetPresentationController::containerViewWillLayoutSubviews() {
    auto presented = presented_.lock();
    if (!presented || !container_.lock()) return;
    presented->view()->setFrame(frameOfPresentedViewInContainerView());
}

void BottomSheetPresentationController::preferredContentSizeDidChange() { containerViewWillLayoutSubviews(); }

std::shared_ptr<BottomSheetPresentationController> BottomSheetTransitioningDelegate::presentationController(
    const std::shared_ptr<sdk::ViewController>& presented, const std::shared_ptr<sdk::ViewController>& presenting) {
    return std::make_shared<BottomSheetPresentationController>(presented, presenting);
}


std::shared_ptr<BottomSheetPresentationController> BottomSheetTransitioningDelegate::present(
    const std::shared_ptr<sdk::ViewController>& presented, const std::shared_ptr<sdk::ViewController>& presenting,
    bool animated) {
    presented->modalPresentationStyle = sdk::ModalPresentationStyle::custom;
    // current_ keeps the controller alive, which matters because the tap and bounds closures hold
    // it weakly. A later call replaces it, releasing the earlier controller unless a caller kept
    // the returned pointer.
    current_ = presentationController(presented, presenting);
    presenting->present(presented, animated);
    // Read only after present(), which may have given the sheet a superview; if it has none, the
    // presenting view serves as the container.
    auto container = presented->view()->superview();
    if (!container) container = presenting->view();
    current_->presentationTransitionWillBegin(container, animated);
    return current_;
}

BannerContent BannerContent::digitalSpace() {
    BannerContent content;
    content.icon = VizDSIcons::icon(std::string_view("outlined-content-store"));
    sdk::TextAttributes prefix;
    prefix.font = VizDS::VizFonts::font(9, 2);
    prefix.foregroundColor = VizDS::VizColors::highEmphasis();
    sdk::TextAttributes body;
    body.font = VizDS::VizFonts::font(9, 0);
    body.foregroundColor = VizDS::VizColors::highEmphasis();
    // The wordings are Portuguese, English and Spanish, in that order. Each ends in a space
    // because the body is appended directly after it. The text is fixed when this runs, so a later
    // change of language needs new content.
    content.message = sdk::AttributedString(localized("NOVIDADE! ", "NEW! ", "NOVEDAD! "), prefix);
    content.message.append(
        sdk::AttributedString(RovadaTextManager::shared()->getText("sharing_digital_space_cart_products"), body));
    return content;
}

// Reads this->content because the parameter has been moved from, so content has to be declared
// before iconView in the class. Missing content or a missing icon gives an icon view without an
// image.
BannerView::BannerView(std::optional<BannerContent> content)
    : content(std::move(content)),
      iconView(std::make_shared<VizDS::ui::IconView>(
          40, this->content && this->content->icon ? std::optional<std::string>(VizDSIcons::getIcon(*this->content->icon))
                                                   : std::nullopt)) {}

void BannerView::buildViewHierarchy() {
    contentStackView->addArrangedSubview(iconView);
    contentStackView->addArrangedSubview(messageLabel);
    addSubview(contentStackView);
}

void BannerView::setupConstraints() {
    anchor(*iconView, VizDS::VizSizes::semiX, VizDS::VizSizes::semiX);
    bindFrameToSuperviewBounds(*contentStackView);
}

void BannerView::setupAdditionalConfiguration() {
    iconView->setTintColor(VizDS::VizColors::primary());
    // Zero means no line limit, so a long translation wraps instead of being cut off.
    messageLabel->numberOfLines = 0;
    // Without content the label is left untouched and the banner still lays itself out.
    if (content) messageLabel->setAttributedText(content->message);
    contentStackView->axis = sdk::StackView::Axis::horizontal;
    contentStackView->alignment = sdk::StackView::Alignment::leading;
    contentStackView->spacing = VizDS::VizSpacing::small;
    // The margins set below count for the arranged views only while this flag is on; without it
    // the icon and text would touch the banner's edges.
    contentStackView->isLayoutMarginsRelativeArrangement = true;
    const double small = VizDS::VizSpacing::small;
    contentStackView->directionalLayoutMargins = sdk::EdgeInsets{small, small, small, small};
    setBackgroundColor(sdk::Color::white(1));
    setCornerRadius(VizDS::VizBorderRadius::medium);
    setClipsToBounds(true);
    const auto shadow = VizDS::VizElevation::apply(1);
    dropShadow(*this, shadow.color, shadow.opacity, sdk::Size{shadow.offsetX, shadow.offsetY}, shadow.radius);
}

}  // namespace Rovada
