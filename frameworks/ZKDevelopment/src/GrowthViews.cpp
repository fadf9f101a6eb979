// GrowthViews.cpp — the shared growth views and helpers.
#include "GrowthViews.h"

#include <functional>
#include <iostream>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/DispatchQueue.h>
#include <VizDS/VizDS.h>

#include "Assets.h"
#include "Localized.h"

namespace ZKDevelopment {

namespace C = VizDS::VizColors;

// Provides the layout helpers, small reusable views, loading overlay and image lookup that the
// growth screens build on. A view's buildViewHierarchy creates the members that its
// setupConstraints and configureViews then dereference, so it has to run first; makeView starts
// that set-up once the view is owned. anchor and anchorCenter turn the fields that are set into
// active constraints and return them, so a caller can deactivate them later. The overlay lives in
// one state shared by all callers and is changed only in blocks on the main queue.
std::vector<std::shared_ptr<sdk::Constraint>> anchor(sdk::View& view, const Anchors& a) {
    view.translatesAutoresizingMaskIntoConstraints = false;
    std::vector<std::shared_ptr<sdk::Constraint>> out;
    if (a.top) out.push_back(view.topAnchor().constraintEqualTo(*a.top, a.paddingTop));
    // Bottom and trailing paddings are negated, so a positive padding moves those edges inward
    // like the other two: a paddingBottom of 8 becomes a constant of -8.
    if (a.bottom) out.push_back(view.bottomAnchor().constraintEqualTo(*a.bottom, -a.paddingBottom));
    if (a.leading) out.push_back(view.leadingAnchor().constraintEqualTo(*a.leading, a.paddingLeft));
    if (a.trailing) out.push_back(view.trailingAnchor().constraintEqualTo(*a.trailing, -a.paddingRight));
    // Zero stands for "not set", so this helper cannot pin a side to a length of 0.
    if (a.width != 0) out.push_back(view.widthAnchor().constraintEqualToConstant(a.width));
    if (a.height != 0) out.push_back(view.heightAnchor().constraintEqualToConstant(a.height));
    activate(out);
    return out;
}

// The paddings are signed shifts from the given centre and are not negated. Constraints are added
// to those the view already has, so this can follow anchor on the same view, one giving the size
// and the other the position.
std::vector<std::shared_ptr<sdk::Constraint>> anchorCenter(sdk::View& view, const CenterAnchors& a) {
    view.translatesAutoresizingMaskIntoConstraints = false;
    std::vector<std::shared_ptr<sdk::Constraint>> out;
    if (a.centerX) out.push_back(view.centerXAnchor().constraintEqualTo(*a.centerX, a.paddingX));
    if (a.centerY) out.push_back(view.centerYAnchor().constraintEqualTo(*a.centerY, a.paddingY));
    if (a.width != 0) out.push_back(view.widthAnchor().constraintEqualToConstant(a.width));
    if (a.height != 0) out.push_back(view.heightAnchor().constraintEqualToConstant(a.height));
    activate(out);
    return out;
}

void activate(const std::vector<std::shared_ptr<sdk::Constraint>>& constraints) {
    sdk::Constraint::activate(constraints);
}

void removeAllArrangedSubviews(sdk::StackView& stack) {
    // A copy of the list, because the loop takes views out of the stack while it runs.
    const auto arranged = stack.arrangedSubviews();
    for (const auto& v : arranged) {
        stack.removeArrangedSubview(v);
        sdk::Constraint::deactivate(v->constraints());
        // Leaving the arranged list does not by itself take a view off the screen, so it is also
        // removed from its superview.
        v->removeFromSuperview();
    }
}

// Walks the tree depth first, a parent's constraints before its children's. Only the first side of
// a constraint is compared: a label's top tied to an icon's bottom is found for the label, not for
// the icon.
std::vector<std::shared_ptr<sdk::Constraint>> constraintsOn(sdk::View& root, const sdk::View& item,
                                                            sdk::LayoutAttribute attribute) {
    std::vector<std::shared_ptr<sdk::Constraint>> out;
    // Held in a std::function captured by reference so that the lambda can call itself.
    std::function<void(sdk::View&)> walk = [&](sdk::View& v) {
        for (const auto& c : v.constraints()) {
            auto first = c->firstItem();
            // Identity is tested by address. The item is converted to its LayoutItem base first,
            // so that both pointers refer to the same base of the object.
            if (c->isActive() && first.get() == static_cast<const sdk::LayoutItem*>(&item) &&
                c->firstAttribute() == attribute) {
                out.push_back(c);
            }
        }
        for (const auto& s : v.subviews()) walk(*s);
    };
    walk(root);
    return out;
}

sdk::Image asset(const std::string& name) { return ImageAsset{name}.image(); }

// MARK: ErrorView

void ErrorView::buildViewHierarchy() {
    icon = std::make_shared<sdk::ImageView>(asset("sad"));
    label = std::make_shared<sdk::Label>();
    button = std::make_shared<VizDS::VizButtonView>(VizDS::VizButtonView::Style::contained, 1, ds::kTheme, 0);
    addSubview(icon);
    addSubview(label);
    addSubview(button);
}

void ErrorView::setupConstraints() {
    for (auto* v : std::initializer_list<sdk::View*>{icon.get(), label.get(), button.get()}) {
        v->translatesAutoresizingMaskIntoConstraints = false;
    }
    // The icon's centre sits 34 above the view's, so with a height of 64 it spans from 66 to 2
    // above the middle. The label begins 21 below that, 19 under the middle. The button hangs from
    // the bottom edge, independent of both.
    activate({icon->centerXAnchor().constraintEqualTo(centerXAnchor()),
              icon->centerYAnchor().constraintEqualTo(centerYAnchor(), -34),
              icon->widthAnchor().constraintEqualToConstant(64),
              icon->heightAnchor().constraintEqualToConstant(64),
              label->leadingAnchor().constraintEqualTo(leadingAnchor(), 16),
              label->trailingAnchor().constraintEqualTo(trailingAnchor(), -16),
              label->topAnchor().constraintEqualTo(icon->bottomAnchor(), 21),
              button->centerXAnchor().constraintEqualTo(centerXAnchor()),
              button->leadingAnchor().constraintEqualTo(leadingAnchor(), 16),
              button->trailingAnchor().constraintEqualTo(trailingAnchor(), -16),
              button->heightAnchor().constraintEqualToConstant(44),
              button->bottomAnchor().constraintEqualTo(bottomAnchor(), -55)});
}

void ErrorView::configureViews() {
    setBackgroundColor(C::background());
    accessibilityIdentifier = "errorView";
    icon->setTintColor(C::highEmphasis());
    label->setText(localized("errorView.message", "Lo siento, algo salió mal"));
    label->textColor = C::highEmphasis();
    label->textAlignment = sdk::TextAlignment::center;
    label->font = ds::font(4);
    button->configure_title(localized("errorView.buttonText", "Volver a cargar"));
    // The view owns the button and the button owns this action, so a strong capture would form a
    // cycle that keeps all of them alive. Once the view is gone the tap does nothing.
    std::weak_ptr<sdk::View> weak = weak_from_this();
    button->addAction([weak](sdk::Control&) {
        if (auto self = std::static_pointer_cast<ErrorView>(weak.lock())) self->tappedTryAgainButton();
    }, sdk::ControlEvent::touchUpInside);
}

void ErrorView::tappedTryAgainButton() {
    // The handler is optional; without one a tap has no effect.
    if (didTapTryAgainButton) didTapTryAgainButton();
}

// MARK: CircleIconView

void CircleIconView::buildViewHierarchy() {
    iconView = std::make_shared<sdk::ImageView>();
    iconView->contentMode = sdk::ContentMode::scaleAspectFill;
    dsIconView = std::make_shared<VizDS::IconView>();
    addSubview(iconView);
    addSubview(dsIconView);
}

// Both views share the same centre, so the user of this class hides one of them. Nothing here
// sizes the container itself: whoever places it gives its width and height.
void CircleIconView::setupConstraints() {
    anchorCenter(*iconView, {.centerX = centerXAnchor(), .centerY = centerYAnchor()});
    anchorCenter(*dsIconView, {.centerX = centerXAnchor(), .centerY = centerYAnchor()});
}

void CircleIconView::setIconSize(double size) {
    // The glyph scales with its font size, so only the picture needs width and height constraints.
    dsIconView->fontSize = size;
    // The former size has to go before the new one is activated, or two widths would be in force
    // at once. On the first call the list is empty.
    sdk::Constraint::deactivate(sizeConstraints_);
    sizeConstraints_ = {iconView->widthAnchor().constraintEqualToConstant(size),
                        iconView->heightAnchor().constraintEqualToConstant(size)};
    activate(sizeConstraints_);
}

// Both views take the colour, so it holds whichever of them is shown.
void CircleIconView::setTint(sdk::Color color) {
    iconView->setTintColor(color);
    dsIconView->setTintColor(color);
}

// MARK: DividerView

void DividerView::setupConstraints() {
    translatesAutoresizingMaskIntoConstraints = false;
    // Only the thickness is fixed; the length comes from the container.
    activate({heightAnchor().constraintEqualToConstant(1)});
}

void DividerView::configureViews() { setBackgroundColor(C::lowEmphasis().withAlphaComponent(0.5)); }

// MARK: PointsCardView

void PointsCardView::buildViewHierarchy() {
    circleIconView = CircleIconView::make();
    pointsLabel = std::make_shared<sdk::Label>();
    descriptionLabel = std::make_shared<sdk::Label>();
    addSubview(circleIconView);
    addSubview(pointsLabel);
    addSubview(descriptionLabel);
}

void PointsCardView::setupConstraints() {
    translatesAutoresizingMaskIntoConstraints = false;
    // The card has a fixed size whatever its texts. PointsBoxesScrollView sets its stack to the
    // same height of 122, so change the two together.
    activate({widthAnchor().constraintEqualToConstant(135), heightAnchor().constraintEqualToConstant(122)});
    anchor(*circleIconView, {.top = topAnchor(), .paddingTop = VizDS::VizSpacing::small, .leading = leadingAnchor(),
                             .paddingLeft = VizDS::VizSpacing::small, .width = iconSize, .height = iconSize});
    anchor(*pointsLabel, {.top = circleIconView->bottomAnchor(), .paddingTop = VizDS::VizSpacing::tiny,
                          .leading = circleIconView->leadingAnchor(), .trailing = trailingAnchor(),
                          .paddingRight = VizDS::VizSpacing::micro});
    anchor(*descriptionLabel, {.leading = circleIconView->leadingAnchor(), .trailing = trailingAnchor(),
                               .paddingRight = VizDS::VizSpacing::micro});
    auto belowPoints = descriptionLabel->topAnchor().constraintEqualTo(pointsLabel->bottomAnchor(), VizDS::VizSpacing::micro);
    belowPoints->priority = sdk::LayoutPriority::required;
    activate({belowPoints,
              descriptionLabel->bottomAnchor().constraintGreaterThanOrEqualTo(bottomAnchor(), -VizDS::VizSpacing::small)});
}

void PointsCardView::configureViews() {
    circleIconView->dsIconView->icon = ds::icon(180);
    circleIconView->iconView->setHidden(true);
    circleIconView->setTint(sdk::Color::whiteColor());
    circleIconView->setBackgroundColor(C::primary());
    // A size of 16 in the circle of 26 leaves 5 on each side.
    circleIconView->setIconSize(16);
    // Half of iconSize, which makes the square a circle; the two values must change together.
    circleIconView->setCornerRadius(13);
    circleIconView->setClipsToBounds(true);
    pointsLabel->font = ds::font(6, 1);
    pointsLabel->textColor = C::highEmphasis();
    descriptionLabel->font = ds::font(11, 0);
    descriptionLabel->textColor = C::highEmphasis();
    descriptionLabel->numberOfLines = 2;
    descriptionLabel->lineBreakMode = sdk::LineBreakMode::byTruncatingTail;
    setBorder(1, C::primary());
    setCornerRadius(4);
    setBackgroundColor(C::surface());
    ds::applyElevation(*this, 1);
    // The finished card is neutral until a level colours it.
    setBorder(1, C::mediumEmphasis());
    circleIconView->setBackgroundColor(C::mediumEmphasis());
}

// MARK: NameAndPointsLabel

void NameAndPointsLabel::buildViewHierarchy() {
    nameLabel = std::make_shared<sdk::Label>();
    pointsLabel = std::make_shared<sdk::Label>();
    addSubview(nameLabel);
    addSubview(pointsLabel);
}

void NameAndPointsLabel::setupConstraints() {
    // Both labels fill the row's height, so the row is as tall as its texts need.
    anchor(*nameLabel, {.top = topAnchor(), .bottom = bottomAnchor(), .leading = leadingAnchor()});
    anchor(*pointsLabel, {.top = topAnchor(), .bottom = bottomAnchor(), .trailing = trailingAnchor()});
}

void NameAndPointsLabel::configureViews() {
    nameLabel->font = ds::font(9);
    nameLabel->textColor = C::highEmphasis();
    pointsLabel->font = ds::font(9);
    pointsLabel->textColor = C::mediumEmphasis();
}

void NameAndPointsLabel::configure(const std::string& name, long long points) {
    nameLabel->setText(name);
    pointsLabel->setText(pointsText(points));
}

}  // namespace ZKDevelopment

namespace ZKDevelopment {

namespace {
// One state for the whole process, so at most one overlay is tracked. Both pointers stay set after
// a stop; overlay() tells by the superview whether it is shown.
struct LoadingState {
    std::shared_ptr<sdk::View> overlay;
    std::shared_ptr<sdk::ActivityIndicatorView> indicator;
};
LoadingState& loadingState() {
    static LoadingState state;
    return state;
}
}  // namespace

void Loading::showLoading(const std::shared_ptr<sdk::View>& view) {
    // Runs before the null test, so showLoading with a null view still takes down the current
    // overlay.
    stopLoading();
    if (!view) return;
    // Queued, even from the main thread, so that shows and stops take effect in call order: the
    // stop above takes down the overlay still shown before a fresh one goes up.
    sdk::DispatchQueue::main().async([view] {
        auto& s = loadingState();
        // The frame is taken when the block runs, from the bounds the view has at that moment. The
        // block owns the view until then.
        s.overlay = std::make_shared<sdk::View>(view->bounds());
        s.overlay->accessibilityIdentifier = "loadingOverlay";
        s.overlay->setBackgroundColor(C::surface().withAlphaComponent(0.5));
        // The platform's small grey indicator.
        s.indicator = std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::medium);
        s.indicator->setCenter(view->center());
        s.indicator->startAnimating();
        // Lets stopLoading hide the indicator simply by stopping it.
        s.indicator->hidesWhenStopped = true;
        s.overlay->addSubview(s.indicator);
        view->addSubview(s.overlay);
    });
}

void Loading::stopLoading() {
    // Queued like the show, so a stop called after a show cannot overtake it. Before the first
    // show both pointers are null and nothing happens.
    sdk::DispatchQueue::main().async([] {
        auto& s = loadingState();
        if (s.indicator) s.indicator->stopAnimating();
        if (s.overlay) s.overlay->removeFromSuperview();
    });
}

// Reads the state at once, without queueing. Straight after showLoading returns on the main thread
// the new overlay is not up yet, so the queue must run first.
std::shared_ptr<sdk::View> Loading::overlay() {
    auto& s = loadingState();
    return s.overlay && s.overlay->superview() ? s.overlay : nullptr;
}

}  // namespace ZKDevelopment

namespace ZKDevelopment {

sdk::Image ImageAsset::image() const {
    static const std::string_view catalogue = "Assets";
    const auto bundle = sdk::Bundle::forModule("ZKDevelopment");
    for (const char* scale : {"@3x", "@2x", ""}) {
        if (bundle.path(std::string(name) + scale, "png", catalogue)) return sdk::Image::named(std::string(name));
    }
    // A picture the catalogue lacks leaves its view empty instead of ending the application.
    std::cerr << "Unable to load image asset named " << name << "." << std::endl;
    return {};
}

// image() does not consult this list; it looks for the files themselves, so an entry here does not
// make a picture load.
const std::vector<std::string_view>& catalogueImageNames() {
    static const std::vector<std::string_view> names{
        "confetti", "icon-bronze", "icon-diamante", "icon-ouro", "icon-prata", "icon-semente", "icon-zafiro",
        "logo-vivozi", "logo-zodod", "sad", "tutorial1br", "tutorial1es", "tutorial2br", "tutorial2es", "tutorial3br",
        "tutorial3es", "sales-details-icon", "beyond-max-level", "without-sales-details", "top-of-carrer-illustration",
        "outlined-navigation-arrowctrlcompacttop", "outlined-navigation-arrowctrlcompactbottom",
        "outlined-navigation-arrowctrlcompactright"};
    return names;
}

}  // namespace ZKDevelopment
