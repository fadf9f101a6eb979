// ProgressViews.cpp — paths and trims of the progress views, the slider's geometry.
#include "platform/uikit/ProgressViews.h"

#include <algorithm>
#include <cmath>

#include <sdk/media/ImageCodec.h>
#include <sdk/ui/Font.h>
#include <sdk/ui/Screen.h>

#include "platform/uikit/ColorExtensions.h"

namespace Zadovov {
namespace {
// Draws progress by trimming stroked paths on shape layers, in places using the trimmed layer as a
// gradient's mask, and works out where a slider's track, thumb and label stand. The trimmed paths
// run backwards, from the full end to the empty end, so a strokeStart of 1 minus the progress
// leaves the part that belongs to it. Setters change the trim or colour at once, while paths that
// depend on the view's size are rebuilt in layoutSubviews. The slider moves its label on layout
// and on each value change, through the same track and thumb geometry.
constexpr double kPi = 3.14159265358979323846;
double radians(double degrees) { return degrees * kPi / 180; }
// Taking the layer out and adding it again makes it the last sublayer, drawn on top, and keeps
// repeated layout passes from adding it twice.
void bringToFront(sdk::Layer& parent, const std::shared_ptr<sdk::Layer>& layer) {
    layer->removeFromSuperlayer();
    parent.addSublayer(layer);
}
}  // namespace

ShapeBackedView::ShapeBackedView() {
    // Without a fill only the stroke shows; index 0 keeps the shape beneath the view's other
    // sublayers.
    shape_->fillColor.reset();
    layer()->insertSublayer(shape_, 0);
}

// Start and end in degrees, walked with falling angles. The full ring goes from 270 down to -90, a
// whole turn from the top. The open one goes from 30 down past 0 to 150, which is 240 degrees, and
// leaves a gap of 120 at the bottom.
std::pair<double, double> PWXCircleProgressView::arcAngles(bool isFullProgressShape) {
    return isFullProgressShape ? std::pair{270.0, -90.0} : std::pair{30.0, 150.0};
}

PWXCircleProgressView::PWXCircleProgressView() {
    setStrokeColor(sdk::Color{0.9296875, 0.9296875, 0.9296875, 1});
    setProgressColor(sdk::Color{0.390625, 0.390625, 0.390625, 1});
}

void PWXCircleProgressView::setProgress(double value) { progressLayer->strokeStart = std::clamp(1 - value, 0.0, 1.0); }

// The colour is also kept in a field because layoutSubviews configures the ring again from it;
// setting only the layer would be undone at the next gradient layout.
void PWXCircleProgressView::setStrokeColor(std::optional<sdk::Color> color) {
    strokeColor_ = color;
    shapeLayer()->strokeColor = color;
}

void PWXCircleProgressView::setProgressColor(std::optional<sdk::Color> color) {
    progressColor_ = color;
    progressLayer->strokeColor = color;
}

void PWXCircleProgressView::configureRing(sdk::ShapeLayer& layer, std::optional<sdk::Color> color, double lineWidth) const {
    const auto b = bounds();
    layer.lineWidth = lineWidth;
    layer.strokeColor = color;
    layer.fillColor.reset();
    layer.lineCap = sdk::ShapeLayer::LineCap::round;
    const auto [start, end] = arcAngles(isFullProgressShape);
    layer.path = sdk::BezierPath::arc({b.width() / 2, b.height() / 2}, b.width() * 0.85 / 2, radians(start), radians(end),
                                      false);
}

void PWXCircleProgressView::configureArc(sdk::ShapeLayer& layer, std::optional<sdk::Color> color, double value,
                                         double maximum) const {
    const auto f = frame();
    // Progress is in the end angle here, counted from the top: 5 of 10 ends at pi/2, the bottom,
    // and 10 of 10 closes the circle. A maximum of 0 or less gives an arc of no length and avoids
    // the division.
    const double end = maximum > 0 ? value * 2 * kPi / maximum - kPi / 2 : -kPi / 2;
    layer.path = sdk::BezierPath::arc({f.width() / 2, f.height() / 2}, (f.width() - 10) / 2, -kPi / 2, end, true);
    layer.fillColor = sdk::Color::clear();
    layer.strokeColor = color;
    layer.lineWidth = 3;
    layer.strokeEnd = 1;
}

void PWXCircleProgressView::layoutSubviews() {
    ShapeBackedView::layoutSubviews();
    if (progressType == CircleProgressType::gradientProgress) {
        configureRing(*shapeLayer(), strokeColor_, 6);
        configureRing(*progressLayer, progressColor_, 6);
        bringToFront(*layer(), progressLayer);
        gradientLayer->startPoint = {0, 0};
        gradientLayer->endPoint = {1, 0};
        gradientLayer->colors = colors.value_or(std::vector<sdk::Color>{});
        gradientLayer->setFrame({0, 0, bounds().width(), bounds().height()});
        // The ring becomes the gradient's mask, so the gradient shows only where the trimmed
        // stroke runs.
        gradientLayer->setMask(progressLayer);
        bringToFront(*layer(), gradientLayer);
        return;
    }
    // 10 of 10 draws the closed grey track; the progress arc is then put inside this layer, above
    // the track.
    configureArc(*asld, colorFromHex("#e0e0e0"), 10, 10);
    bringToFront(*asld, progressLayer);
    configureArc(*progressLayer, progressColor_, currentProgrees, maxProgress);
    bringToFront(*layer(), asld);
}

PWXLineProgressView::PWXLineProgressView(sdk::Rect frame) : ShapeBackedView() {
    // The frame comes first because setProgress sizes the gradient from it.
    setFrame(frame);
    setProgress(0);
    gradientLayer->startPoint = {0, 0};
    gradientLayer->endPoint = {1, 0};
}

void PWXLineProgressView::setProgress(double x) {
    const auto f = frame();
    if (x < 0) {
        progressLayer->strokeStart = 1;
        gradientLayer->setFrame({0, 0, 0, f.height()});
    } else if (x > 1) {
        progressLayer->strokeStart = 0;
        gradientLayer->setFrame({0, 0, f.width(), f.height()});
    } else {
        // The trim and the gradient's width move together: at 0.25 on a view 200 wide the stroke
        // starts at 0.75 and the gradient is 50 wide. Values outside 0 to 1 are held at the ends
        // by the branches above.
        progressLayer->strokeStart = 1 - x;
        gradientLayer->setFrame({0, 0, f.width() * x, f.height()});
    }
}

void PWXLineProgressView::setupBackground() {
    layer()->cornerRadius = cornerRad.value_or(bounds().height() / 2);
    setClipsToBounds(true);
    setBackgroundColor(colorFromHex("#e0e0e0").withAlphaComponent(0.25));
}

void PWXLineProgressView::setupProgressPath() {
    const auto b = bounds();
    sdk::BezierPath path;
    // Drawn from right to left, so trimming the start leaves the left part. Both ends are set in
    // by half the height, which leaves room for the round caps: on 200 by 20 the line goes from
    // 190 to 10.
    path.moveTo({b.width() - b.height() / 2, b.height() / 2});
    path.addLineTo({b.height() / 2, b.height() / 2});
    progressLayer->path = path;
    progressLayer->lineWidth = b.height() / 2;
    progressLayer->lineCap = sdk::ShapeLayer::LineCap::round;
    progressLayer->strokeColor = strokeColor;
    gradientLayer->setMask(progressLayer);
    bringToFront(*layer(), progressLayer);
    bringToFront(*layer(), gradientLayer);
}

void PWXLineProgressView::layoutSubviews() {
    ShapeBackedView::layoutSubviews();
    setupBackground();
    setupProgressPath();
}

PWXProgressView::PWXProgressView(sdk::Rect frame) {
    setFrame(frame);
    setStrokeColor(sdk::Color::whiteColor());
    setProgress(0);
}

// The path in updateShape runs from right to left, so 0.25 gives a strokeStart of 0.75 and shows
// the left quarter.
void PWXProgressView::setProgress(double x) { shapeLayer()->strokeStart = std::clamp(1 - x, 0.0, 1.0); }

void PWXProgressView::setStrokeColor(std::optional<sdk::Color> color) {
    strokeColor_ = color;
    shapeLayer()->strokeColor = color;
}

void PWXProgressView::updateShape() {
    const auto b = bounds();
    shapeLayer()->strokeColor = strokeColor_;
    sdk::BezierPath path;
    path.moveTo({b.width(), b.height() / 2});
    path.addLineTo({0, b.height() / 2});
    shapeLayer()->path = path;
    layer()->cornerRadius = b.height() / 2;
    shapeLayer()->lineWidth = b.height();
    shapeLayer()->lineCap = sdk::ShapeLayer::LineCap::round;
}

void PWXProgressView::layoutSubviews() {
    ShapeBackedView::layoutSubviews();
    updateShape();
}

std::shared_ptr<PWXCustomSlider> PWXCustomSlider::make() {
    auto slider = std::make_shared<PWXCustomSlider>();
    slider->label = std::make_shared<sdk::Label>();
    slider->label->font = sdk::Font::namedOrSystem("ZododSans-Regular", 11);
    // The slider keeps this action, so a strong pointer in it would keep the slider alive for
    // good. Being made as a shared_ptr here is what allows the weak one.
    std::weak_ptr<sdk::View> weak = slider;
    slider->addAction(
        [weak](sdk::Control&) {
            if (auto s = std::dynamic_pointer_cast<PWXCustomSlider>(weak.lock())) s->onValueChanged();
        },
        sdk::ControlEvent::valueChanged);
    return slider;
}

void PWXCustomSlider::setThumbImage(std::optional<sdk::Image> image) {
    if (!image) {
        thumbImage_.reset();
        thumbImage.reset();
        return;
    }
    const double scale = sdk::Screen::main().scale();
    sdk::Image resized;
    // The size in pixels is the thumb's size in points times the screen's scale: 30 points at
    // scale 2 make 60 pixels.
    resized.pixelWidth = static_cast<int>(thumbWidth * scale);
    resized.pixelHeight = static_cast<int>(thumbHeight * scale);
    resized.scale = scale;
    resized.assetName = image->assetName;
    if (!image->rgba.empty() && image->pixelWidth > 0 && image->pixelHeight > 0) {
        // Nearest-neighbour resampling into the thumb's size.
        resized.rgba.resize(static_cast<std::size_t>(resized.pixelWidth) * static_cast<std::size_t>(resized.pixelHeight) * 4);
        for (int y = 0; y < resized.pixelHeight; ++y) {
            for (int x = 0; x < resized.pixelWidth; ++x) {
                // Integer division keeps the source index below the source size: from 10 pixels to
                // 30, x = 29 reads pixel 9. A target size of 0 never gets here, as the loops do
                // not run.
                const int sx = x * image->pixelWidth / resized.pixelWidth;
                const int sy = y * image->pixelHeight / resized.pixelHeight;
                for (int c = 0; c < 4; ++c) {
                    resized.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(resized.pixelWidth) +
                                  static_cast<std::size_t>(x)) * 4 + static_cast<std::size_t>(c)] =
                        image->rgba[(static_cast<std::size_t>(sy) * static_cast<std::size_t>(image->pixelWidth) +
                                     static_cast<std::size_t>(sx)) * 4 + static_cast<std::size_t>(c)];
                }
            }
        }
    }
    thumbImage_ = resized;
    thumbImage = resized;
}

sdk::Rect PWXCustomSlider::trackRect(sdk::Rect b) const {
    // The base track: the full width, two points high, centred vertically.
    sdk::Rect base{b.x(), b.y() + (b.height() - 2) / 2, b.width(), 2};
    // Only the height changes; the top edge stays where the two-point track has it.
    base.size.height = lineHeight;
    return base;
}

sdk::Rect PWXCustomSlider::thumbRect(sdk::Rect b, sdk::Rect track, float value) const {
    // The custom size counts only while a thumb image is set; without one the thumb is 31 by 31.
    const double w = thumbImage_ ? thumbWidth : 31;
    const double h = thumbImage_ ? thumbHeight : 31;
    const double range = static_cast<double>(maximumValue) - static_cast<double>(minimumValue);
    const double fraction = range > 0 ? (static_cast<double>(value) - minimumValue) / range : 0;
    // The base placement keeps the thumb inside the track.
    sdk::Rect r{track.x() + (track.width() - w) * fraction, b.y() + (b.height() - h) / 2, w, h};
    // Shifts the thumb so that, with a range from 0 to 1, its centre travels the whole track. On a
    // track 200 wide with a thumb 30 wide, 0.25 gives a base x of 42.5 and a move of -7.5, so x is
    // 35 and the centre 50; at 1 the centre stands on the track's end.
    const double move = r.width() * value / range - r.width() / 2;
    // An empty range makes the division infinite or NaN; the thumb then keeps its base place.
    if (!std::isnan(move) && std::isfinite(move)) r.origin.x += move;
    return r;
}

void PWXCustomSlider::updateLabel() {
    if (!label) return;
    label->setText(labelText);
    label->textColor = sdk::Color::whiteColor();
    label->textAlignment = sdk::TextAlignment::center;
    label->setBounds({0, 0, thumbWidth, thumbHeight});
    // The label lives in the slider's parent, so the track is taken from the frame, which is in
    // the parent's coordinates, and the thumb's x follows from it. The label's y comes from the
    // frame for the same reason.
    const auto track = trackRect(frame());
    const auto thumb = thumbRect(bounds(), track, value());
    label->setCenter({thumb.midX(), frame().midY()});
    // Before the slider has a parent the label is placed but not shown; a later layout or value
    // change attaches it and keeps it above its siblings.
    if (auto parent = superview()) {
        if (label->superview() != parent) parent->addSubview(label);
        parent->bringSubviewToFront(label);
    }
}

void PWXCustomSlider::layoutSubviews() {
    updateLabel();
    sdk::Slider::layoutSubviews();
}

void PWXCustomSlider::onValueChanged() { updateLabel(); }

}  // namespace Zadovov
