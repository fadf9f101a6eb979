// DrawingTest.cpp — shadows, the bottom band, the ring, the dashed line, the triangle's path,
// the shadow view and the gradient presets.
#include <gtest/gtest.h>

#include "platform/uikit/ColorExtensions.h"
#include "platform/uikit/Drawing.h"
#include "platform/uikit/Gradients.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov::drawing_test {
namespace {

// Runs the drawing helpers on views with known frames and reads back the layer properties, path
// points and gradient stops they leave behind. Expected points follow from the frame sizes, so
// changing a frame means reworking them. Several tests call a second helper or a second layout on
// the same view, to show which settings get replaced and that shapes are reused.
TEST(Drawing, ShadowsAndTheBottomBand) {
    sdk::View card(sdk::Rect{0, 0, 200, 100});
    addShadow(card, sdk::Color::black());
    EXPECT_EQ(card.layer()->shadowOffset, (sdk::Size{1, 1}));
    EXPECT_EQ(card.layer()->shadowRadius, 4);
    EXPECT_EQ(card.layer()->shadowOpacity, 1);
    EXPECT_FALSE(card.clipsToBounds());
    // This overload takes a corner radius. It runs on the card that already has a shadow, and the
    // colour ends as black at 0.2 alpha.
    addShadow(card, 8);
    EXPECT_EQ(card.layer()->cornerRadius, 8);
    EXPECT_EQ(card.layer()->shadowColor, sdk::Color::black().withAlphaComponent(0.2));

    // The band straddles the bottom edge of a bar 44 high: from 44 - 1 = 43 down to 44 + 1 = 45,
    // over the full width of 320.
    sdk::View bar(sdk::Rect{0, 0, 320, 44});
    addBottomShadow(bar);
    ASSERT_TRUE(bar.layer()->shadowPath.has_value());
    const auto& seg = bar.layer()->shadowPath->segments;
    EXPECT_EQ(seg.at(0).point, (sdk::Point{0, 43}));
    EXPECT_EQ(seg.at(1).point, (sdk::Point{0, 45}));
    EXPECT_EQ(seg.at(2).point, (sdk::Point{320, 45}));
    EXPECT_EQ(seg.at(3).point, (sdk::Point{320, 43}));
    EXPECT_EQ(bar.layer()->shadowRadius, 2);
}

TEST(Drawing, CircularProgressAndDashedLine) {
    sdk::View ring(sdk::Rect{0, 0, 80, 80});
    addCircularProgress(ring, colorFromHex("e3e3e3"), sdk::Color::redColor(), false, -1.5707963, 1.0);
    ASSERT_EQ(ring.layer()->sublayers().size(), 2u);
    auto track = std::dynamic_pointer_cast<sdk::ShapeLayer>(ring.layer()->sublayers()[0]);
    auto progress = std::dynamic_pointer_cast<sdk::ShapeLayer>(ring.layer()->sublayers()[1]);
    // Half of the 80 wide view; the line width is not taken off the radius.
    EXPECT_EQ(track->path->segments[0].radius, 40);
    EXPECT_EQ(track->lineWidth, 5);
    EXPECT_EQ(progress->strokeEnd, 10);
    ASSERT_NE(progress->animation("animateprogress"), nullptr);
    EXPECT_EQ(progress->animation("animateprogress")->duration, 0);

    sdk::View detail(sdk::Rect{0, 0, 300, 20});
    auto dash = addDashedLine(detail, sdk::Color::gray(), {0, 10}, {300, 10});
    EXPECT_EQ(dash->lineDashPattern, (std::vector<double>{4, 4}));
    EXPECT_EQ(dash->path->segments.at(1).point, (sdk::Point{300, 10}));
}

TEST(TriangleView, PointsUpOnATransparentBackground) {
    auto t = TriangleView::make(20, 10);
    EXPECT_EQ(t->color, colorFromHex("#777777"));
    EXPECT_EQ(t->backgroundColor()->alpha, 0);
    // With y growing downwards, the base lies at y = 10 and the tip at y = 0, halfway along the
    // width: 20 / 2 = 10.
    auto p = t->path({0, 0, 20, 10});
    EXPECT_EQ(p.segments.at(0).point, (sdk::Point{0, 10}));
    EXPECT_EQ(p.segments.at(1).point, (sdk::Point{20, 10}));
    EXPECT_EQ(p.segments.at(2).point, (sdk::Point{10, 0}));
    EXPECT_EQ(TriangleView::make(sdk::Color::redColor(), 5, 5)->color, sdk::Color::redColor());
}

TEST(TriangleView, ItsLayoutFillsTheTriangleInItsColourAndShapesItsShadow) {
    auto t = TriangleView::make(sdk::Color::whiteColor(), 16, 16);
    t->translatesAutoresizingMaskIntoConstraints = true;
    t->setFrame({4, 4, 16, 8});
    // Called by hand, because no window lays this view out.
    t->layoutSubviews();
    ASSERT_TRUE(t->shapeLayer());
    EXPECT_EQ(t->shapeLayer()->fillColor, sdk::Color::whiteColor());
    // The path uses the view's own coordinates: the origin (4, 4) drops out, and the height is the
    // frame's 8, not the 16 given to make.
    EXPECT_EQ(t->shapeLayer()->path, t->path({0, 0, 16, 8}));
    EXPECT_EQ(t->layer()->shadowPath, t->path({0, 0, 16, 8}));
    // A later layout follows a new size with the same one shape.
    t->setFrame({4, 4, 20, 10});
    t->layoutSubviews();
    EXPECT_EQ(t->shapeLayer()->path, t->path({0, 0, 20, 10}));
    EXPECT_EQ(t->layer()->sublayers().size(), 1u);
}

TEST(ZVShadowView, TheLastSetDirectionWins) {
    ZVShadowView v;
    EXPECT_EQ(v.layer()->shadowRadius, 3);
    // An upward shadow negates the amount. The later call replaces the offset instead of adding to
    // it: 3, not 3 - 2 = 1.
    v.setTopShadow(2);
    EXPECT_EQ(v.layer()->shadowOffset, (sdk::Size{0, -2}));
    v.setBottomShadow(3);
    EXPECT_EQ(v.layer()->shadowOffset, (sdk::Size{0, 3}));
}

TEST(GradientPresets, StopsAndDirections) {
    EXPECT_EQ(ViewGradient::platinumCard().colors, ViewGradient::platinumLevel().colors);
    EXPECT_EQ(ViewGradient::bronzeLevel().colors.front().color, colorFromHex("#c47f5b"));
    EXPECT_EQ(ViewGradient::bronzeBadge().colors.size(), 3u);
    const auto orange = ViewGradient::progressOrangeRed();
    ASSERT_EQ(orange.layer->locations.size(), 4u);
    // Compared with a tolerance, since 0.45 and 0.6 have no exact binary form.
    EXPECT_NEAR(orange.layer->locations[1], 0.45, 1e-6);
    EXPECT_NEAR(orange.layer->locations[2], 0.6, 1e-6);
    EXPECT_EQ(ViewGradient::progressPreset().direction, GradientDirection::leftToRight);
    EXPECT_NE(ViewGradient::lightGray().layer, ViewGradient::lightGray().layer);  // built anew
}

}  // namespace
}  // namespace Zadovov::drawing_test
