// LayerTest.cpp — a layer's mask: one layer's at most, never a sublayer at the same time.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

#include <sdk/ui/Layer.h>

namespace layer_test {

namespace {

bool holds(const sdk::Layer& parent, const std::shared_ptr<sdk::Layer>& layer) {
    const auto& subs = parent.sublayers();
    return std::find(subs.begin(), subs.end(), layer) != subs.end();
}

// A gradient drawn into an image: each pixel's colour at where its centre falls between the
// stops, the first colour before the first stop and the last after the last.
TEST(GradientLayer, ItsImageHoldsTheColoursAtTheirStops) {
    auto gradient = sdk::GradientLayer::make();
    gradient->setFrame({0, 0, 10, 2});
    gradient->colors = {sdk::Color{1, 0, 0, 1}, sdk::Color{0, 0, 1, 1}};
    gradient->startPoint = {0, 0.5};
    gradient->endPoint = {1, 0.5};
    gradient->locations = {0.6, 1.0};
    auto image = gradient->renderedImage();
    ASSERT_TRUE(image);
    ASSERT_EQ(image->pixelWidth, 10);
    ASSERT_EQ(image->pixelHeight, 2);
    const auto pixel = [&](int x, int y) {
        const auto* p = &image->rgba[(static_cast<std::size_t>(y) * 10 + x) * 4];
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(pixel(0, 0), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(pixel(5, 1), (std::array<int, 4>{255, 0, 0, 255}));  // before the first stop
    EXPECT_EQ(pixel(7, 0), (std::array<int, 4>{159, 0, 96, 255}));  // 7.5: three eighths of the way on
    EXPECT_EQ(pixel(9, 1), (std::array<int, 4>{32, 0, 223, 255}));  // 9.5: seven eighths on
    // Equal stops at the end: one colour throughout.
    gradient->locations = {1.0, 1.0};
    EXPECT_EQ(gradient->renderedImage()->rgba[9 * 4], 255);

    gradient->setFrame({0, 0, 0, 2});
    EXPECT_FALSE(gradient->renderedImage());
    gradient->setFrame({0, 0, 10, 2});
    gradient->colors.clear();
    EXPECT_FALSE(gradient->renderedImage());
}

TEST(LayerMask, ASublayerMadeAMaskLeavesItsSuperlayer) {
    auto view = sdk::Layer::make();
    auto ring = sdk::ShapeLayer::make();
    auto gradient = sdk::GradientLayer::make();
    view->addSublayer(ring);
    view->addSublayer(gradient);
    gradient->setMask(ring);
    EXPECT_EQ(gradient->mask(), ring);
    EXPECT_FALSE(holds(*view, ring));
    EXPECT_EQ(ring->superlayer(), nullptr);
    EXPECT_TRUE(holds(*view, gradient));
}

TEST(LayerMask, AMaskAddedAsASublayerStopsMasking) {
    auto view = sdk::Layer::make();
    auto ring = sdk::ShapeLayer::make();
    auto gradient = sdk::GradientLayer::make();
    gradient->setMask(ring);
    view->addSublayer(ring);
    EXPECT_EQ(gradient->mask(), nullptr);
    EXPECT_TRUE(holds(*view, ring));
    EXPECT_EQ(ring->superlayer(), view);
    // Made the mask again, as a layout pass does each time: a mask once more, a sublayer no more.
    gradient->setMask(ring);
    EXPECT_EQ(gradient->mask(), ring);
    EXPECT_FALSE(holds(*view, ring));
}

TEST(LayerMask, AMaskMasksOneLayerAtMostAndCanBeTakenOff) {
    auto mask = sdk::Layer::make();
    auto first = sdk::Layer::make();
    auto second = sdk::Layer::make();
    first->setMask(mask);
    second->setMask(mask);
    EXPECT_EQ(first->mask(), nullptr);
    EXPECT_EQ(second->mask(), mask);
    // Removed from where it stands, it masks nothing.
    mask->removeFromSuperlayer();
    EXPECT_EQ(second->mask(), nullptr);
    // Replacing a mask lets the old one go; a layer is never its own mask.
    auto other = sdk::Layer::make();
    second->setMask(mask);
    second->setMask(other);
    EXPECT_EQ(second->mask(), other);
    second->addSublayer(mask);
    EXPECT_EQ(second->mask(), other);
    second->setMask(second);
    EXPECT_EQ(second->mask(), other);
    second->setMask(nullptr);
    EXPECT_EQ(second->mask(), nullptr);
}

TEST(BezierPath, ARoundedRectangleRoundsTheCornersItNames) {
    const sdk::Rect r{0, 0, 100, 40};
    EXPECT_EQ(sdk::BezierPath::roundedRect(r, 8).segments.at(0).corners, unsigned{sdk::Layer::allCorners});
    const auto right = sdk::BezierPath::roundedRect(r, sdk::Layer::maxXMinY | sdk::Layer::maxXMaxY, 20);
    ASSERT_EQ(right.segments.size(), 1u);
    EXPECT_EQ(right.segments[0].kind, sdk::BezierPath::Kind::roundedRect);
    EXPECT_EQ(right.segments[0].corners, unsigned{sdk::Layer::maxXMinY | sdk::Layer::maxXMaxY});
    EXPECT_EQ(right.segments[0].radius, 20);
    EXPECT_EQ(right.bounds(), r);
}

}  // namespace

}  // namespace layer_test
