// BitmapCanvasTest.cpp — images drawn into a bitmap canvas: scaled, laid over each other, and as the screen pictures draw them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include <sdk/media/BitmapCanvas.h>
#include <sdk/media/ScreenRenderer.h>
#include <sdk/testing/Pixels.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/View.h>

namespace bitmap_canvas_test {

namespace {

using sdk::test::Pixel;
// A reference bound to the function itself, so at(picture, x, y) below is a plain call of pixelAt
// under a shorter name.
constexpr auto& at = sdk::test::pixelAt;

// Repeats the four bytes of rgba once for each pixel, so the list ends up width * height * 4 bytes
// long, which holds only if rgba has exactly four entries.
sdk::Image solid(int width, int height, std::vector<std::uint8_t> rgba) {
    sdk::Image image;
    image.pixelWidth = width;
    image.pixelHeight = height;
    for (int i = 0; i < width * height; ++i) image.rgba.insert(image.rgba.end(), rgba.begin(), rgba.end());
    return image;
}

// Each channel is compared on its own. The default tolerance of 2 absorbs the rounding of scaling
// and blending; the tests pass 0 where a pixel must be exact.
bool near(Pixel p, int r, int g, int b, int a, int tolerance = 2) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance &&
           std::abs(p.a - a) <= tolerance;
}

// A photo of two halves (red left, blue right) and a frame: an opaque white border two pixels wide
// around a clear middle.
sdk::Image twoHalves(int width, int height) {
    sdk::Image image = solid(width, height, {0, 0, 0, 0});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            auto* p = &image.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            // Byte 0 is red and byte 2 blue. The pixel starts as all zeros, so only this channel
            // and the alpha need setting. At a width of 48, columns 0 to 23 are red and 24 to 47
            // blue.
            p[x < width / 2 ? 0 : 2] = 255;
            p[3] = 255;
        }
    return image;
}

// The border is counted in the image's own pixels, so it grows or shrinks with the image when
// drawn. An image four pixels wide or less has no clear middle left.
sdk::Image frame(int width, int height) {
    sdk::Image image = solid(width, height, {0, 0, 0, 0});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (x < 2 || y < 2 || x >= width - 2 || y >= height - 2) {
                auto* p = &image.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
                p[0] = p[1] = p[2] = p[3] = 255;
            }
    return image;
}

}  // namespace

TEST(BitmapCanvas, EnlargesAnImageSmoothlyAtTheCanvasScale) {
    sdk::Image quads;
    quads.pixelWidth = quads.pixelHeight = 2;
    // Row by row from the top: red and green, then blue and white.
    quads.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    // The size is in points and the last argument is the scale, so 2 × 2 points at scale 2 make 4
    // × 4 pixels.
    sdk::BitmapCanvas canvas({2, 2}, false, 2);
    canvas.draw(quads, {0, 0, 2, 2});
    // image() is called on the moved canvas, so it comes after the last draw, here and in the
    // tests below.
    const auto picture = std::move(canvas).image();
    ASSERT_EQ(picture.pixelWidth, 4);
    ASSERT_EQ(picture.pixelHeight, 4);
    EXPECT_EQ(picture.scale, 2);
    EXPECT_EQ(picture.size(), (sdk::Size{2, 2}));
    // The corners keep their colours; between them the colours are mixed.
    EXPECT_TRUE(near(at(picture, 0, 0), 255, 0, 0, 255));
    EXPECT_TRUE(near(at(picture, 3, 0), 0, 255, 0, 255));
    EXPECT_TRUE(near(at(picture, 0, 3), 0, 0, 255, 255));
    EXPECT_TRUE(near(at(picture, 3, 3), 255, 255, 255, 255));
    // The centre of canvas pixel 1 is at 1.5 / 2 = 0.75 of a source pixel, a quarter of the way
    // from red's centre (0.5) to green's (1.5): 255 * 0.75 = 191 red and 255 * 0.25 = 64 green.
    EXPECT_TRUE(near(at(picture, 1, 0), 191, 64, 0, 255));
    EXPECT_TRUE(near(at(picture, 2, 0), 64, 191, 0, 255));
}

TEST(BitmapCanvas, ReducesAnImageByAveragingThePixelsUnderEachOne) {
    // Black and white columns in turn: reduced to half, each pixel is their grey.
    sdk::Image stripes = solid(8, 2, {0, 0, 0, 255});
    for (int y = 0; y < 2; ++y)
        for (int x = 1; x < 8; x += 2) {
            auto* p = &stripes.rgba[(static_cast<std::size_t>(y) * 8 + x) * 4];
            p[0] = p[1] = p[2] = 255;
        }
    sdk::BitmapCanvas canvas({4, 1}, true, 1);
    // Each canvas pixel lies over a 2 × 2 block, two black pixels and two white ones: 510 / 4 =
    // 127.5. Taking a single source pixel instead would give 0 or 255, far outside the tolerance
    // of 1.
    canvas.draw(stripes, {0, 0, 4, 1});
    const auto picture = std::move(canvas).image();
    for (int x = 0; x < 4; ++x) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(near(at(picture, x, 0), 128, 128, 128, 255, 1));
    }
}

TEST(BitmapCanvas, LaysAnImageOverWhatIsDrawnByItsAlpha) {
    struct Case { const char* name; std::vector<std::uint8_t> over; double alpha; Pixel expected; };
    // Over opaque red, green of alpha 128 covers 128 / 255 of the pixel: green 128, red 255 - 128
    // = 127. A drawing alpha of 0.5 comes to 127.5 of each, so both ways share one expected pixel.
    const Case cases[] = {
        {"opaque", {0, 255, 0, 255}, 1, {0, 255, 0, 255}},
        {"clear", {0, 255, 0, 0}, 1, {255, 0, 0, 255}},
        {"half its own alpha", {0, 255, 0, 128}, 1, {127, 128, 0, 255}},
        {"half the drawing's alpha", {0, 255, 0, 255}, 0.5, {127, 128, 0, 255}},
        {"no alpha at all", {0, 255, 0, 255}, 0, {255, 0, 0, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sdk::BitmapCanvas canvas({3, 3}, false, 1);
        canvas.draw(solid(3, 3, {255, 0, 0, 255}), {0, 0, 3, 3});
        // One pixel is stretched over the whole canvas, so the middle pixel read below shows the
        // blend with no edge near it.
        canvas.draw(solid(1, 1, c.over), {0, 0, 3, 3}, c.alpha);
        const auto picture = std::move(canvas).image();
        const auto p = at(picture, 1, 1);
        EXPECT_TRUE(near(p, c.expected.r, c.expected.g, c.expected.b, c.expected.a))
            << p.r << "," << p.g << "," << p.b << "," << p.a;
    }
}

TEST(BitmapCanvas, AClearCanvasKeepsWhatIsUndrawnClearAndHalfClearColoursWhole) {
    sdk::BitmapCanvas canvas({4, 2}, false, 1);
    canvas.draw(solid(1, 1, {200, 100, 50, 128}), {0, 0, 2, 2});
    const auto picture = std::move(canvas).image();
    // The colour reads back as it was given, not multiplied by its alpha; multiplied, it would be
    // about 100, 50, 25.
    EXPECT_TRUE(near(at(picture, 0, 0), 200, 100, 50, 128));
    EXPECT_TRUE(near(at(picture, 3, 1), 0, 0, 0, 0, 0));

    sdk::BitmapCanvas opaque({1, 1}, true, 1);
    // Nothing was drawn here: an opaque canvas starts out black at full alpha, where a clear one
    // starts as all zeros.
    EXPECT_TRUE(near(at(std::move(opaque).image(), 0, 0), 0, 0, 0, 255, 0));
}

TEST(BitmapCanvas, DrawsOnlyTheCanvasPixelsWhoseCentresTheRectangleCovers) {
    sdk::BitmapCanvas canvas({4, 4}, false, 1);
    // The rectangle spans 1 to 3 both ways, so it takes in the centres 1.5 and 2.5: pixels 1 and 2
    // of each row and column.
    canvas.draw(solid(1, 1, {0, 0, 255, 255}), {1, 1, 2, 2});
    // Its height, from -5 to 15, covers every row, so only the left edge at 3.6 keeps it off the
    // last column, whose centre is at 3.5.
    canvas.draw(solid(1, 1, {255, 0, 0, 255}), {3.6, -5, 10, 20});  // reaches past the canvas
    const auto picture = std::move(canvas).image();
    EXPECT_EQ(at(picture, 0, 0).a, 0);
    EXPECT_TRUE(near(at(picture, 1, 1), 0, 0, 255, 255, 0));
    EXPECT_TRUE(near(at(picture, 2, 2), 0, 0, 255, 255, 0));
    EXPECT_EQ(at(picture, 3, 3).a, 0);  // 3.6 lies past the last column's centre
    EXPECT_EQ(at(picture, 0, 3).a, 0);
}

TEST(BitmapCanvas, DrawsNothingOfAnImageWithoutItsPixels) {
    sdk::Image broken = solid(4, 4, {255, 0, 0, 255});
    // Leaves 63 of the 64 bytes that 4 × 4 pixels need; one missing byte is enough for nothing to
    // be drawn.
    broken.rgba.pop_back();
    struct Case { const char* name; sdk::Image image; sdk::Rect rect; };
    const Case cases[] = {
        {"short of its pixels", broken, {0, 0, 2, 2}},
        {"a named asset", sdk::Image::named("icon"), {0, 0, 2, 2}},
        {"no size", sdk::Image{}, {0, 0, 2, 2}},
        {"an empty rectangle", solid(1, 1, {255, 0, 0, 255}), {0, 0, 0, 2}},
        {"a rectangle turned inside out", solid(1, 1, {255, 0, 0, 255}), {2, 2, -2, -2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new canvas for each case, so a pixel drawn by one cannot show up in the next.
        sdk::BitmapCanvas canvas({2, 2}, false, 1);
        canvas.draw(c.image, c.rect);
        const auto picture = std::move(canvas).image();
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) EXPECT_EQ(at(picture, x, y).a, 0);
    }
    // A canvas without width still gives a picture, one with no pixel bytes.
    sdk::BitmapCanvas none({0, 3}, false, 2);
    EXPECT_TRUE(std::move(none).image().rgba.empty());
}

TEST(BitmapCanvas, APhotoAndItsFrameLookAsTheScreenPictureDrawsThem) {
    const auto photo = twoHalves(48, 27);
    const auto border = frame(27, 48);  // a portrait frame stretched over a landscape photo
    // 48 × 27 points at scale 2 make 96 × 54 pixels, the size the screen picture must have as
    // well.
    sdk::BitmapCanvas canvas(photo.size(), false, 2);
    canvas.draw(photo, {0, 0, 48, 27});
    canvas.draw(border, {0, 0, 48, 27});
    const auto drawn = std::move(canvas).image();

    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 48, 27});
    auto base = std::make_shared<sdk::ImageView>(photo);
    base->setFrame(root->bounds());
    root->addSubview(base);
    auto top = std::make_shared<sdk::ImageView>(border);
    // The frame is portrait and the view landscape: only a stretch that ignores the proportions
    // puts the border on the view's edges, as draw does with its rectangle. The photo already has
    // the view's proportions.
    top->contentMode = sdk::ContentMode::scaleToFill;
    top->setFrame(root->bounds());
    root->addSubview(top);
    sdk::ScreenRenderOptions options;
    options.scale = 2;
    const auto pictured = sdk::ScreenRenderer::render(*root, options);
    // The sizes are asserted first, so that the comparison below is between pictures of equal
    // size.
    ASSERT_EQ(drawn.pixelWidth, pictured.pixelWidth);
    ASSERT_EQ(drawn.pixelHeight, pictured.pixelHeight);
    EXPECT_LT(sdk::ScreenRenderer::differingFraction(drawn, pictured, 48), 0.03);
    // The corner is white because the frame was drawn after the photo; in the other order it would
    // be red.
    EXPECT_TRUE(near(at(drawn, 0, 0), 255, 255, 255, 255));
    // Columns 20 and 76 of 96 lie in the left and right half, both inside the frame's clear
    // middle: stretched, its side borders are only about 2 * 96 / 27 = 7 pixels wide.
    EXPECT_TRUE(near(at(drawn, 20, 27), 255, 0, 0, 255));
    EXPECT_TRUE(near(at(drawn, 76, 27), 0, 0, 255, 255));
}

}  // namespace bitmap_canvas_test
