// ProgressAndGradientsTest.cpp — trims, paths and frames of the progress views and the slider,
// and the gradients' stops, points and bounds-following layers, as numbers.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/uikit/ColorExtensions.h"
#include "platform/uikit/Gradients.h"
#include "platform/uikit/ProgressViews.h"

namespace Zadovov::progress_and_gradients_test {
namespace {

// Checks the geometry of progress views, a slider and gradients by reading their layers' numbers,
// with no rendering involved. A view is given a frame and its settings, laid out where its paths
// come from layout, and then its strokes, frames, paths and gradient points are compared with
// worked values. The last tests cover gradient values on their own and the attaching, replacing
// and removing of a gradient on a view. Angles are in radians, and y grows downwards.
constexpr double kPi = 3.14159265358979323846;

TEST(ProgressViews, ProgressIsOneMinusTheStrokeStartClamped) {
    PWXCircleProgressView circle;
    PWXLineProgressView line({0, 0, 200, 10});
    PWXProgressView plain({0, 0, 200, 8});
    circle.setProgress(0.25);
    line.setProgress(0.25);
    plain.setProgress(0.25);
    EXPECT_DOUBLE_EQ(circle.progress(), 0.25);
    // A layer strokes from strokeStart to the end of its path, so progress p is stored as 1 - p:
    // 0.25 gives 0.75 and leaves the last quarter of the path visible.
    EXPECT_DOUBLE_EQ(circle.progressLayer->strokeStart, 0.75);
    EXPECT_DOUBLE_EQ(line.progress(), 0.25);
    EXPECT_DOUBLE_EQ(plain.shapeLayer()->strokeStart, 0.75);
    // Out of range values are clamped to 0 and 1: -1 gives a stroke start of 1, nothing drawn, and
    // 2 gives 0, the whole path.
    circle.setProgress(-1);
    EXPECT_EQ(circle.progressLayer->strokeStart, 1);
    plain.setProgress(2);
    EXPECT_EQ(plain.shapeLayer()->strokeStart, 0);
    // The line view also shows progress as the width of its gradient layer, so the clamp shows up
    // as widths 0 and 200.
    line.setProgress(-1);
    EXPECT_EQ(line.gradientLayer->frame(), (sdk::Rect{0, 0, 0, 10}));
    line.setProgress(2);
    EXPECT_EQ(line.gradientLayer->frame(), (sdk::Rect{0, 0, 200, 10}));
}

TEST(PWXCircleProgressView, StandardModeAQuarterArcOverAFullCircle) {
    PWXCircleProgressView circle;
    circle.setFrame({0, 0, 110, 110});
    circle.progressType = PWXCircleProgressView::CircleProgressType::standartProgress;
    circle.setProgressColor(colorFromHex("#f36d21"));
    circle.currentProgrees = 25;
    circle.maxProgress = 100;
    // The frame, mode and amounts are set before this call because the arc read below is the one
    // built from them during layout.
    circle.layoutIfNeeded();
    const auto& arc = circle.progressLayer->path->segments.at(0);
    EXPECT_EQ(arc.center, (sdk::Point{55, 55}));
    EXPECT_EQ(arc.radius, 50);
    EXPECT_DOUBLE_EQ(arc.startAngle, -kPi / 2);
    // 25 of 100 is a quarter turn from the top: -90 degrees plus 0.25 * 360 is 0.
    EXPECT_DOUBLE_EQ(arc.endAngle, 0);
    EXPECT_TRUE(arc.clockwise);
    EXPECT_EQ(circle.progressLayer->lineWidth, 3);
    EXPECT_EQ(circle.asld->strokeColor, colorFromHex("#e0e0e0"));
    // The track behind the arc makes a full turn, from the top round to the top again, so its end
    // is the start angle plus 2 pi.
    EXPECT_DOUBLE_EQ(circle.asld->path->segments.at(0).endAngle, 2 * kPi - kPi / 2);
    EXPECT_EQ(circle.progressLayer->superlayer(), circle.asld);
}

TEST(PWXCircleProgressView, GradientModeOpenRing) {
    PWXCircleProgressView circle;
    circle.setFrame({0, 0, 100, 100});
    circle.isFullProgressShape = false;
    circle.layoutIfNeeded();
    const auto& ring = circle.shapeLayer()->path->segments.at(0);
    EXPECT_DOUBLE_EQ(ring.radius, 42.5);
    EXPECT_DOUBLE_EQ(ring.startAngle, 30 * kPi / 180);
    EXPECT_DOUBLE_EQ(ring.endAngle, 150 * kPi / 180);
    // The direction matters: going anticlockwise from 30 to 150 degrees passes over the top and
    // covers 240 degrees, leaving the 120 degree gap at the bottom. Clockwise would draw only that
    // lower piece.
    EXPECT_FALSE(ring.clockwise);
    EXPECT_EQ(circle.shapeLayer()->lineWidth, 6);
    // As the mask, the progress layer decides which part of the gradient is seen, so trimming its
    // stroke trims the colours.
    EXPECT_EQ(circle.gradientLayer->mask(), circle.progressLayer);
    EXPECT_EQ(circle.gradientLayer->startPoint, (sdk::Point{0, 0}));
    EXPECT_EQ(circle.gradientLayer->endPoint, (sdk::Point{1, 0}));
    EXPECT_EQ(circle.gradientLayer->colors.size(), 2u);
}

TEST(PWXLineProgressView, HalfOfATwoHundredPointBar) {
    PWXLineProgressView line({0, 0, 200, 10});
    line.layoutIfNeeded();
    line.setProgress(0.5);
    EXPECT_EQ(line.gradientLayer->frame(), (sdk::Rect{0, 0, 100, 10}));
    const auto& segments = line.progressLayer->path->segments;
    // The path runs from right to left. Trimming its start therefore removes the right-hand end
    // and the bar fills from the left. Both ends sit 5 in from the edge, half of the height of 10.
    EXPECT_EQ(segments.at(0).point, (sdk::Point{195, 5}));
    EXPECT_EQ(segments.at(1).point, (sdk::Point{5, 5}));
    EXPECT_EQ(line.progressLayer->lineWidth, 5);
    EXPECT_EQ(line.layer()->cornerRadius, 5);
    EXPECT_TRUE(line.clipsToBounds());
}

TEST(PWXProgressView, TheBarIsStrokedItsOwnHeight) {
    PWXProgressView plain({0, 0, 200, 8});
    plain.layoutIfNeeded();
    // A stroke as wide as the view is high, centred on y = 4, covers all 8 points of height.
    EXPECT_EQ(plain.shapeLayer()->lineWidth, 8);
    EXPECT_EQ(plain.layer()->cornerRadius, 4);
    EXPECT_EQ(plain.shapeLayer()->path->segments.at(0).point, (sdk::Point{200, 4}));
    EXPECT_EQ(plain.shapeLayer()->path->segments.at(1).point, (sdk::Point{0, 4}));
    EXPECT_EQ(plain.shapeLayer()->strokeColor, sdk::Color::whiteColor());
}

TEST(PWXCustomSlider, TheThumbOverhangsByHalfItsWidthAndTheLabelFollowsIt) {
    auto parent = std::make_shared<sdk::View>(sdk::Rect{0, 0, 400, 200});
    auto slider = PWXCustomSlider::make();
    slider->setFrame({20, 50, 300, 60});
    // The slider needs its parent before it slides, since the label is placed in the parent and
    // not in the slider itself.
    parent->addSubview(slider);
    slider->setThumbImage(sdk::Image::named("thumb"));
    ASSERT_TRUE(slider->customThumbImage().has_value());
    EXPECT_EQ(slider->customThumbImage()->size(), (sdk::Size{80, 50}));
    const auto track = slider->trackRect(slider->bounds());
    EXPECT_EQ(track.height(), 4);
    // The thumb is 80 wide and centred on the track's ends: at 0 it starts at -40, and at 1 it
    // ends at 340 on a track of 300.
    EXPECT_EQ(slider->thumbRect(slider->bounds(), track, 0).x(), -40);
    EXPECT_EQ(slider->thumbRect(slider->bounds(), track, 1).maxX(), 300 + 40);
    slider->labelText = "50 pts";
    slider->slide(0.5f);
    EXPECT_EQ(slider->label->text(), "50 pts");
    EXPECT_EQ(slider->label->superview(), parent);
    // This is in the parent's coordinates: the slider's top at 50 plus half its height of 60.
    EXPECT_EQ(slider->label->center().y, 80);
}

TEST(ViewGradient, StopsAreSortedAndPlainColoursSpreadEvenly) {
    auto red = sdk::Color::redColor(), green = sdk::Color::greenColor(), blue = sdk::Color::blueColor();
    // make returns an optional, empty for a location outside 0 to 1, as the -0.1 and 1.5 cases
    // below show. These three locations are valid, so they can be dereferenced directly.
    ViewGradient g({*GradientColor::make(red, 1), *GradientColor::make(green, 0), *GradientColor::make(blue, 0.5)},
                   GradientDirection::topToBottom);
    EXPECT_EQ(g.layer->locations, (std::vector<double>{0, 0.5, 1}));
    EXPECT_EQ(g.layer->colors, (std::vector<sdk::Color>{green, blue, red}));
    EXPECT_EQ(g.layer->startPoint, (sdk::Point{0.5, 0}));
    EXPECT_EQ(g.layer->endPoint, (sdk::Point{0.5, 1}));
    // Colour i of n sits at i / (n - 1), so three colours land on 0, 0.5 and 1.
    EXPECT_EQ(ViewGradient::evenLocations(3), (std::vector<float>{0, 0.5f, 1}));
    EXPECT_EQ(ViewGradient::evenLocations(2), (std::vector<float>{0, 1}));
    EXPECT_FALSE(GradientColor::make(red, -0.1f).has_value());
    EXPECT_FALSE(GradientColor::make(red, 1.5f).has_value());
    ViewGradient plain(std::vector<sdk::Color>{red, blue}, GradientDirection::bottomLeftToTopRight);
    EXPECT_EQ(plain.layer->startPoint, (sdk::Point{0, 1}));
    EXPECT_EQ(plain.layer->endPoint, (sdk::Point{1, 0}));
}

TEST(ViewGradient, AViewCarriesOneGradientBehindEverythingAndItFollowsTheBounds) {
    auto view = std::make_shared<sdk::View>(sdk::Rect{0, 0, 100, 50});
    // A sublayer is already present, so finding the gradient at the front of the list proves that
    // it was inserted behind existing content and not appended.
    view->layer()->addSublayer(sdk::Layer::make());
    setGradient(*view, std::nullopt);  // none on none: nothing
    EXPECT_EQ(view->boundsObserverCount(), 0u);
    ViewGradient first(std::vector<sdk::Color>{sdk::Color::redColor(), sdk::Color::blueColor()}, GradientDirection::leftToRight);
    setGradient(*view, first);
    EXPECT_EQ(view->layer()->sublayers().front(), first.layer);
    EXPECT_EQ(first.layer->bounds().size, (sdk::Size{100, 50}));
    // No layout pass is asked for: the gradient's size follows the frame through the bounds
    // observer.
    view->setFrame({0, 0, 300, 80});
    EXPECT_EQ(first.layer->bounds().size, (sdk::Size{300, 80}));
    ViewGradient second(std::vector<sdk::Color>{sdk::Color::greenColor(), sdk::Color::blueColor()}, GradientDirection::rightToLeft);
    setGradient(*view, second);
    EXPECT_EQ(first.layer->superlayer(), nullptr);
    // Replacing a gradient must also replace its observer. A count of 2 would mean the detached
    // first layer was still being tracked.
    EXPECT_EQ(view->boundsObserverCount(), 1u);
    ASSERT_TRUE(gradient(*view).has_value());
    EXPECT_EQ(gradient(*view)->layer, second.layer);
    removeGradient(*view);
    EXPECT_FALSE(gradient(*view).has_value());
    EXPECT_EQ(view->boundsObserverCount(), 0u);
}

TEST(PWXGradientView, RotationAndColours) {
    PWXGradientLayer layer;
    EXPECT_NEAR(layer.startPoint.x, 0, 1e-6);
    EXPECT_NEAR(layer.startPoint.y, 0.5, 1e-6);
    EXPECT_NEAR(layer.endPoint.x, 1, 1e-6);
    EXPECT_NEAR(layer.endPoint.y, 0.5, 1e-6);
    // Rotation 0 runs top to bottom, whereas a new layer runs left to right, so the default is not
    // the same as zero rotation.
    layer.applyRotation(0);
    EXPECT_NEAR(layer.startPoint.x, 0.5, 1e-6);
    EXPECT_NEAR(layer.startPoint.y, 0, 1e-6);
    EXPECT_NEAR(layer.endPoint.y, 1, 1e-6);
    PWXGradientView view;
    view.setFrame({0, 0, 100, 40});
    view.setColors(std::vector<sdk::Color>{sdk::Color::redColor(), sdk::Color::blueColor()});
    view.layoutIfNeeded();
    EXPECT_EQ(view.gradientLayer()->colors, (std::vector<sdk::Color>{sdk::Color::redColor(), sdk::Color::blueColor()}));
    auto two = makeGradientLayer(sdk::Color::redColor(), sdk::Color::blueColor());
    // The first colour is at the bottom and the second at the top.
    EXPECT_EQ(two->startPoint, (sdk::Point{0.5, 1}));
    EXPECT_EQ(two->endPoint, (sdk::Point{0.5, 0}));
    EXPECT_EQ(two->locations, (std::vector<double>{0, 1}));
}

}  // namespace
}  // namespace Zadovov::progress_and_gradients_test
