// LayerMaskPictureTest.cpp — layer masks in the screen's pictures: a mask's alpha cuts the layer
// or view it masks, a shape layer's path cuts a ring or a rounded card, and a mask is drawn only
// as a mask.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <sdk/media/ScreenRenderer.h>
#include <sdk/testing/Pixels.h>
#include <sdk/ui/Layer.h>
#include <sdk/ui/View.h>

namespace layer_mask_picture_test {

namespace {

using sdk::test::Pixel;
constexpr auto& at = sdk::test::pixelAt;

bool near(Pixel p, int r, int g, int b, int tolerance = 12) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

std::shared_ptr<sdk::View> whiteRoot(double width, double height) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, width, height});
    root->setBackgroundColor(sdk::Color::white(1));
    return root;
}

// A gauge as the application builds it: a gradient over the whole square, masked by the stroke
// of a ring that was a sublayer of the view before it became the mask.
TEST(LayerMaskPicture, AShapeLayersStrokeCutsARingOutOfAGradient) {
    auto root = whiteRoot(100, 100);
    auto gauge = std::make_shared<sdk::View>(sdk::Rect{0, 0, 100, 100});
    root->addSubview(gauge);
    auto ring = sdk::ShapeLayer::make();
    ring->setFrame(gauge->bounds());
    ring->path = sdk::BezierPath::arc(sdk::Point{50, 50}, 40, 0, 2 * M_PI, true);
    ring->fillColor.reset();
    ring->strokeColor = sdk::Color::rgb255(0, 200, 0);
    ring->lineWidth = 10;
    gauge->layer()->addSublayer(ring);
    auto gradient = sdk::GradientLayer::make();
    gradient->setFrame(gauge->bounds());
    gradient->colors = {sdk::Color::rgb255(255, 0, 0), sdk::Color::rgb255(0, 0, 255)};
    gradient->startPoint = {0, 0};
    gradient->endPoint = {1, 0};
    gradient->setMask(ring);
    gauge->layer()->addSublayer(gradient);

    const auto image = sdk::ScreenRenderer::render(*root);
    // On the ring: the gradient's colours, reddest at the left and bluest at the right.
    const Pixel left = at(image, 10, 50), right = at(image, 90, 50);
    EXPECT_GT(left.r, 180);
    EXPECT_LT(left.g, 40);
    EXPECT_GT(right.b, 180);
    EXPECT_LT(right.g, 40);
    // Off the ring: the white under it, in the middle and in the square's corners.
    EXPECT_TRUE(near(at(image, 50, 50), 255, 255, 255));
    EXPECT_TRUE(near(at(image, 3, 3), 255, 255, 255));
    EXPECT_TRUE(near(at(image, 96, 96), 255, 255, 255));
    // The mask is not drawn as a layer of its own: no green anywhere on the ring.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{10, 50}, {50, 10}, {90, 50}, {50, 90}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_LT(at(image, x, y).g, 60);
    }
}

// A view masked by a rounded rectangle: its background, its subviews and its border all end at
// the mask's edge; the corners stay as what lies under the view.
TEST(LayerMaskPicture, AViewsMaskCutsItsBackgroundSubviewsAndBorder) {
    auto root = whiteRoot(100, 60);
    auto card = std::make_shared<sdk::View>(sdk::Rect{0, 0, 100, 60});
    card->setBackgroundColor(sdk::Color::rgb255(255, 0, 0));
    card->setBorder(2, sdk::Color::rgb255(0, 0, 0));
    root->addSubview(card);
    auto corner = std::make_shared<sdk::View>(sdk::Rect{80, 40, 20, 20});
    corner->setBackgroundColor(sdk::Color::rgb255(0, 0, 255));
    card->addSubview(corner);
    auto mask = sdk::ShapeLayer::make();
    mask->path = sdk::BezierPath::roundedRect(card->bounds(), 20);
    card->layer()->setMask(mask);

    const auto image = sdk::ScreenRenderer::render(*root);
    EXPECT_TRUE(near(at(image, 50, 30), 255, 0, 0));     // inside: the background
    EXPECT_TRUE(near(at(image, 90, 45), 0, 0, 255));     // the subview, inside the curve
    EXPECT_TRUE(near(at(image, 1, 1), 255, 255, 255));    // every corner cut away...
    EXPECT_TRUE(near(at(image, 98, 1), 255, 255, 255));
    EXPECT_TRUE(near(at(image, 1, 58), 255, 255, 255));
    EXPECT_TRUE(near(at(image, 98, 58), 255, 255, 255));  // ...the subview's and the border's too
    EXPECT_TRUE(near(at(image, 50, 0), 0, 0, 0, 40));     // the border's straight edge stays
}

// A mask with only some corners rounded (the rounded rectangle's corner set): the others stay
// square.
TEST(LayerMaskPicture, OnlyTheCornersAMasksPathRoundsAreCut) {
    auto root = whiteRoot(100, 40);
    auto bar = std::make_shared<sdk::View>(sdk::Rect{0, 0, 100, 40});
    bar->setBackgroundColor(sdk::Color::rgb255(0, 160, 0));
    root->addSubview(bar);
    auto mask = sdk::ShapeLayer::make();
    mask->path = sdk::BezierPath::roundedRect(bar->bounds(), sdk::Layer::maxXMinY | sdk::Layer::maxXMaxY, 20);
    bar->layer()->setMask(mask);

    const auto image = sdk::ScreenRenderer::render(*root);
    EXPECT_TRUE(near(at(image, 0, 0), 0, 160, 0));       // the leading end stays square
    EXPECT_TRUE(near(at(image, 0, 39), 0, 160, 0));
    EXPECT_TRUE(near(at(image, 99, 0), 255, 255, 255));  // the trailing end is rounded
    EXPECT_TRUE(near(at(image, 99, 39), 255, 255, 255));
    EXPECT_TRUE(near(at(image, 99, 20), 0, 160, 0));     // its middle still reaches the edge
}

// A mask's alpha, not its colour, is what shows: a half-clear mask shows half the layer, and a
// mask laid out in part of the layer shows that part only.
TEST(LayerMaskPicture, TheMasksAlphaAndFrameChooseWhatShows) {
    struct Case {
        std::string name;
        sdk::Color maskColor;
        sdk::Rect maskFrame;
        sdk::Point inside, outside;
        int insideGreen;  // the green of a red layer over white where the mask covers it
    };
    const std::vector<Case> cases{
        {"opaque", sdk::Color::rgb255(0, 0, 255), {0, 0, 60, 60}, {30, 30}, {30, 30}, 0},
        {"half clear", sdk::Color{0, 0, 0, 0.5}, {0, 0, 60, 60}, {30, 30}, {30, 30}, 128},
        {"right half only", sdk::Color::rgb255(0, 0, 0), {30, 0, 30, 60}, {45, 30}, {15, 30}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = whiteRoot(60, 60);
        auto holder = std::make_shared<sdk::View>(sdk::Rect{0, 0, 60, 60});
        root->addSubview(holder);
        auto layer = sdk::Layer::make();
        layer->setFrame(sdk::Rect{0, 0, 60, 60});
        layer->backgroundColor = sdk::Color::rgb255(255, 0, 0);
        auto mask = sdk::Layer::make();
        mask->setFrame(c.maskFrame);
        mask->backgroundColor = c.maskColor;
        layer->setMask(mask);
        holder->layer()->addSublayer(layer);
        const auto image = sdk::ScreenRenderer::render(*root);
        const Pixel in = at(image, static_cast<int>(c.inside.x), static_cast<int>(c.inside.y));
        EXPECT_GT(in.r, 240);
        EXPECT_NEAR(in.g, c.insideGreen, 12);
        EXPECT_NEAR(in.b, c.insideGreen, 12);
        if (!(c.outside == c.inside)) {
            EXPECT_TRUE(near(at(image, static_cast<int>(c.outside.x), static_cast<int>(c.outside.y)), 255, 255, 255));
        }
    }
}

// A mask that draws nothing (an empty shape) shows nothing of the layer; taking the mask away
// shows all of it again.
TEST(LayerMaskPicture, AnEmptyMaskHidesTheLayerAndRemovingItShowsItAgain) {
    auto root = whiteRoot(40, 40);
    auto square = std::make_shared<sdk::View>(sdk::Rect{0, 0, 40, 40});
    square->setBackgroundColor(sdk::Color::rgb255(255, 0, 0));
    root->addSubview(square);
    square->layer()->setMask(sdk::ShapeLayer::make());
    EXPECT_TRUE(near(at(sdk::ScreenRenderer::render(*root), 20, 20), 255, 255, 255));
    square->layer()->setMask(nullptr);
    EXPECT_TRUE(near(at(sdk::ScreenRenderer::render(*root), 20, 20), 255, 0, 0));
}

}  // namespace

}  // namespace layer_mask_picture_test
