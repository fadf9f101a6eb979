// Drawing.cpp — shadows, rings, dashed lines and the small shape views.
#include "platform/uikit/Drawing.h"

#include "platform/uikit/ColorExtensions.h"

namespace Zadovov {

// Draws on views through their layers: shadows as layer settings, and rings, dashed lines and
// triangles as shape layers. The free functions act once, on the size the view has at the call, so
// lay the view out first and call again if its size changes. Both shadow functions turn clipping
// off, since a shadow falls outside the bounds. The triangle view instead redraws its shape and
// shadow at each layout.
void addShadow(sdk::View& view, sdk::Color color, std::optional<sdk::Size> offset, std::optional<double> radius,
               std::optional<float> opacity) {
    view.setShadow(color, opacity.value_or(1.f), offset.value_or(sdk::Size{1, 1}), radius.value_or(4));
    view.setClipsToBounds(false);
}

void addBottomShadow(sdk::View& view) {
    const auto b = view.bounds();
    const auto f = view.frame();
    // For a view 100 wide and 50 high at origin 0 the corners are (0, 49), (0, 51), (100, 51) and
    // (100, 49), so the band straddles the bottom edge.
    sdk::BezierPath band;
    band.moveTo({b.minX(), f.height() - 1});
    band.addLineTo({b.minX(), f.height() + 1});
    band.addLineTo({b.width(), b.height() + 1});
    band.addLineTo({b.width(), b.height() - 1});
    band.close();
    auto layer = view.layer();
    layer->shadowColor = sdk::Color{188 / 255.0, 188 / 255.0, 188 / 255.0, 1};
    layer->shadowOpacity = 1;
    view.setClipsToBounds(false);
    layer->shadowPath = band;
    layer->shadowRadius = 2;
    layer->shadowOffset = {1, 1};
}

void addCircularProgress(sdk::View& view, sdk::Color trackColor, sdk::Color progressColor, bool animated,
                         double startAngle, double endAngle) {
    constexpr double kTwoPi = 6.28318530717958647692;
    // Centre and radius are read once: the rings keep this place and size when the view is resized
    // later.
    const sdk::Point centre{view.frame().width() / 2, view.frame().height() / 2};
    const double radius = view.layer()->frame().width() / 2;
    auto track = sdk::ShapeLayer::make();
    track->path = sdk::BezierPath::arc(centre, radius, 0, kTwoPi, true);
    track->fillColor = sdk::Color::clear();
    track->strokeColor = trackColor;
    track->lineCap = sdk::ShapeLayer::LineCap::round;
    track->lineWidth = 5;
    auto progress = sdk::ShapeLayer::make();
    progress->path = sdk::BezierPath::arc(centre, radius, startAngle, endAngle, true);
    progress->fillColor = sdk::Color::clear();
    progress->strokeColor = progressColor;
    progress->lineWidth = 5;
    progress->strokeEnd = 0;
    // The track goes in first so that the progress arc is drawn over it; each call adds a new pair
    // of layers.
    view.layer()->addSublayer(track);
    view.layer()->addSublayer(progress);
    auto animation = sdk::Animation::basic("strokeEnd", 0.0, 10.0, animated ? 10 : 0);
    animation.timingFunction = "linear";
    progress->strokeEnd = 10;
    progress->addAnimation(animation, "animateprogress");
}

std::shared_ptr<sdk::ShapeLayer> addDashedLine(sdk::View& view, sdk::Color color, sdk::Point from, sdk::Point to) {
    auto line = sdk::ShapeLayer::make();
    line->strokeColor = color;
    line->lineWidth = 1;
    line->lineDashPattern = {4, 4};
    sdk::BezierPath path;
    path.moveTo(from);
    path.addLineTo(to);
    line->path = path;
    view.layer()->addSublayer(line);
    // The caller gets the very layer that was added, which is the handle for restyling or removing
    // the line.
    return line;
}

TriangleView::TriangleView() : color(colorFromHex("#777777")) {}
TriangleView::TriangleView(sdk::Rect frame) : sdk::View(frame), color(colorFromHex("#777777")) {}

std::shared_ptr<TriangleView> TriangleView::make(double width, double height) {
    auto v = std::make_shared<TriangleView>();
    // Left on, the autoresizing mask would turn into constraints that conflict with the fixed
    // width and height below.
    v->translatesAutoresizingMaskIntoConstraints = false;
    sdk::Constraint::activate(
        {v->widthAnchor().constraintEqualToConstant(width), v->heightAnchor().constraintEqualToConstant(height)});
    v->setBackgroundColor(sdk::Color::whiteColor().withAlphaComponent(0));
    return v;
}

std::shared_ptr<TriangleView> TriangleView::make(sdk::Color color, double width, double height) {
    auto v = make(width, height);
    // Setting the colour after the build is early enough, because it is read in layoutSubviews; a
    // change after that shows at the next layout.
    v->color = color;
    return v;
}

sdk::BezierPath TriangleView::path(sdk::Rect rect) const {
    sdk::BezierPath p;
    p.moveTo({rect.minX(), rect.maxY()});
    p.addLineTo({rect.maxX(), rect.maxY()});
    // In a 40 by 20 rectangle at the origin the base runs from (0, 20) to (40, 20) and the apex is
    // (20, 0), as y grows downwards.
    p.addLineTo({rect.maxX() / 2, rect.minY()});
    p.close();
    return p;
}

void TriangleView::layoutSubviews() {
    sdk::View::layoutSubviews();
    // The shape layer is made at the first layout and reused, so repeated layouts do not pile up
    // sublayers.
    if (!shape_) {
        shape_ = sdk::ShapeLayer::make();
        layer()->addSublayer(shape_);
    }
    const auto bounds = this->bounds();
    shape_->setFrame(bounds);
    shape_->path = path(bounds);
    shape_->fillColor = color;
    layer()->shadowPath = path(bounds);
}

ZVShadowView::ZVShadowView() {
    setClipsToBounds(false);
    layer()->shadowRadius = 3;
    layer()->shadowOpacity = 0.2;
}

// Shares one shadowOffset with setBottomShadow, so the last call decides: top 4 and then bottom 6
// leaves the offset at (0, 6), while topShadow() still answers 4.
void ZVShadowView::setTopShadow(double value) {
    top_ = value;
    layer()->shadowOffset = {0, -value};
}

void ZVShadowView::setBottomShadow(double value) {
    bottom_ = value;
    layer()->shadowOffset = {0, value};
}

}  // namespace Zadovov
