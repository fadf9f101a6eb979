// LoadingView.cpp — the loading overlay and the circular progress indicator.
#include "LoadingView.h"

#include <cmath>

namespace Tabulo {

// The path is computed here, once, from the bounds and diameter passed in, so a ring of another
// size needs a new layer.
SemiCircleLayer::SemiCircleLayer(sdk::Rect bounds, double d) : parentLayerBounds(bounds), diameter(d) {
    configureSemiCircle();
}

void SemiCircleLayer::configureSemiCircle() {
    strokeColor = colorFromHex("#F4AB34", 1);
    fillColor = std::nullopt;
    lineWidth = 4;
    // With empty bounds at the origin the middle is (0, 0), so the circle is centred on the
    // layer's own origin. The frame below has no size, which puts the point the layer turns about
    // at that same origin.
    const sdk::Point middle = parentLayerBounds.center();
    path = sdk::BezierPath::arc(middle, diameter * 0.5, 0, 2 * M_PI, true);
    setFrame(sdk::Rect{middle, sdk::Size{0, 0}});
}

// One full turn takes 4 seconds and ends at the angle where it began, so the endless repeat shows
// no jump.
void ProgressIndicatorCircularAnimator::addRotationAnimation(sdk::Layer& layer) const {
    auto rotation = sdk::Animation::basic("transform.rotation.z", 0.0, 2 * M_PI, 4);
    rotation.repeatCount = sdk::Animation::infinity;
    layer.addAnimation(rotation, rotationKey);
}

// The stroke grows and then shrinks in a 1.5 second cycle. In the first second the end runs from 0
// to 1 while the start creeps to 0.15, leaving 85% of the ring drawn. In the last half second the
// start catches up from 0.15 to 1 while the end holds at 1. The cycle closes with nothing drawn,
// as it opened, so the repeat joins up.
void ProgressIndicatorCircularAnimator::addSpringAnimation(sdk::Layer& layer) const {
    using K = ProgressIndicatorCircular::Constants;
    auto part = [](const char* keyPath, double from, double to, double begin, double duration) {
        auto a = sdk::Animation::basic(keyPath, from, to, duration);
        a.beginTime = begin;
        a.timingFunction = "easeInEaseOut";
        return a;
    };
    sdk::Animation group;
    group.kind = sdk::Animation::Kind::group;
    group.duration = 1.5;
    group.repeatCount = sdk::Animation::infinity;
    group.animations = {part(K::strokeStart, 0, 0.15, 0, 1), part(K::strokeEnd, 0, 1, 0, 1),
                        part(K::strokeStart, 0.15, 1, 1, 0.5), part(K::strokeEnd, 1, 1, 1, 0.5)};
    layer.addAnimation(group, springKey);
}

// The comparison is exact: 2 gives medium, while 1.5, -1 or NaN give nothing.
std::optional<ProgressIndicatorCircular::Size> ProgressIndicatorCircular::sizeFromRawValue(double raw) {
    if (raw == 0) return Size::standard;
    if (raw == 1) return Size::semi;
    if (raw == 2) return Size::medium;
    if (raw == 3) return Size::large;
    return std::nullopt;
}

double ProgressIndicatorCircular::arcDiameter(Size size) {
    switch (size) {
        case Size::standard: return 24;
        case Size::semi: return 32;
        case Size::medium: return 48;
        case Size::large: return 64;
    }
    // Reached by a value outside the enumerators, which is then treated like medium.
    return 48;
}

double ProgressIndicatorCircular::discRadius(Size size) { return arcDiameter(size) / 2; }

ProgressIndicatorCircular::ProgressIndicatorCircular(std::shared_ptr<const ProgressIndicatorCircularAnimating> animator)
    : circleLayer_(sdk::ShapeLayer::make()), animator_(std::move(animator)) {
    setClipsToBounds(true);
}

// Made on first use with the diameter of the size set at that moment, then kept; configure
// therefore stores the size before anything asks for the ring.
const std::shared_ptr<SemiCircleLayer>& ProgressIndicatorCircular::semiCircleLayer() {
    if (!semiCircleLayer_) semiCircleLayer_ = std::make_shared<SemiCircleLayer>(circleLayer_->bounds(), arcDiameter(size_));
    return semiCircleLayer_;
}

// Hiding takes effect at once, while showing only asks for a redraw, because the layers are placed
// from the view's bounds, which layout may not have settled yet.
void ProgressIndicatorCircular::configure(Action action, Size size) {
    action_ = action;
    size_ = size;
    if (action == Action::hideAndStopAnimation) hideAndStop();
    else setNeedsDisplay();
}

void ProgressIndicatorCircular::configure(bool useBackgroundLayer) {
    circleLayer_->fillColor = useBackgroundLayer ? sdk::Color{1, 1, 1, 1} : sdk::Color::clear();
}

void ProgressIndicatorCircular::draw() { executeAction(); }

void ProgressIndicatorCircular::hideAndStop() {
    setHidden(true);
    // The accessor makes the ring if the indicator was never shown, so the direct use of the
    // pointer on the next line has something to point at.
    semiCircleLayer()->removeAllAnimations();
    semiCircleLayer_->removeFromSuperlayer();
    // This empties the view's own sublayers, which is what executeAction tests before it starts
    // again.
    circleLayer_->removeFromSuperlayer();
}

void ProgressIndicatorCircular::executeAction() {
    if (action_ == Action::hideAndStopAnimation) {
        hideAndStop();
        return;
    }
    // Drawing can happen repeatedly; without this return each pass would add the animations again.
    if (!layer()->sublayers().empty()) return;  // already running
    addCircleAndSemiCircle();
    setHidden(false);
}

void ProgressIndicatorCircular::addCircleAndSemiCircle() {
    auto arc = semiCircleLayer();
    animator_->addRotationAnimation(*arc);
    animator_->addSpringAnimation(*arc);
    // From pi to 3 pi is a whole turn. For medium the radius is 24 + 4 = 28, which leaves a margin
    // around the ring, whose stroke reaches out to 24 + 2 = 26.
    circleLayer_->path = sdk::BezierPath::arc(circleLayer_->bounds().center(), discRadius(size_) + sizeMicro, M_PI,
                                              3 * M_PI, true);
    circleLayer_->setFrame(sdk::Rect{bounds().center(), circleLayer_->bounds().size});
    circleLayer_->addSublayer(arc);
    layer()->addSublayer(circleLayer_);
}

Overlay::Overlay(const Coloring& colors, const Opacity& opacity) {
    setBackgroundColor(colors.highEmphasis());
    setAlpha(opacity.alpha());
}

LoadingView::LoadingView(std::shared_ptr<const Coloring> colors, std::shared_ptr<const Sizing> sizer)
    : sdk::View(sdk::Rect{}), colors_(std::move(colors)), sizer_(std::move(sizer)) {}

const std::shared_ptr<ProgressIndicatorCircular>& LoadingView::progressIndicator() {
    if (!progressIndicator_) {
        progressIndicator_ = std::make_shared<ProgressIndicatorCircular>(std::make_shared<ProgressIndicatorCircularAnimator>());
    }
    return progressIndicator_;
}

// Made on first use, like the indicator, and dereferences the colours, which must not be null.
const std::shared_ptr<Overlay>& LoadingView::overylay() {
    if (!overlay_) overlay_ = std::make_shared<Overlay>(*colors_, MediumHighOpacity());
    return overlay_;
}

void LoadingView::startLoading() {
    progressIndicator()->configure(ProgressIndicatorCircular::Action::showAndStartAnimation,
                                   ProgressIndicatorCircular::Size::medium);
    // Gives the disc behind the ring a clear fill, so the overlay shows through it.
    progressIndicator_->configure(false);
}

// Hides the indicator but leaves this view and its overlay in place; removeLoadingView takes them
// away.
void LoadingView::stopLoading() {
    progressIndicator()->configure(ProgressIndicatorCircular::Action::hideAndStopAnimation,
                                   ProgressIndicatorCircular::Size::medium);
}

void LoadingView::didMoveToSuperview() {
    sdk::View::didMoveToSuperview();
    // The superview is null when the view is being removed. The flag keeps a view that is removed
    // and shown again from adding its subviews and constraints twice.
    if (!superview() || laidOut_) return;
    laidOut_ = true;
    setBackgroundColor(colors_->background());
    // The overlay goes in first so that the indicator lies above it; as a sibling, the indicator
    // does not take on the overlay's alpha.
    addOverlay();
    addProgressIndicator();
}

void LoadingView::addOverlay() {
    addSubview(overylay());
    pinEdges(overlay_, shared_from_this());
}

void LoadingView::addProgressIndicator() {
    auto indicator = progressIndicator();
    addSubview(indicator);
    indicator->translatesAutoresizingMaskIntoConstraints = false;
    activate({indicator->centerXAnchor().constraintEqualTo(centerXAnchor()),
              indicator->centerYAnchor().constraintEqualTo(centerYAnchor()),
              indicator->widthAnchor().constraintEqualToConstant(indicatorSide),
              indicator->heightAnchor().constraintEqualToConstant(indicatorSide)});
}

void LoadingDisplayer::showLoadingView(const std::shared_ptr<sdk::View>& in) {
    // The view has to be in the parent before its edges can be pinned to it.
    in->addSubview(loadingView);
    pinEdges(loadingView, in);
}

}  // namespace Tabulo
