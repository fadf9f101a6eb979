// ZVVisorPainterTest.cpp — the visor's picture with its texts: drawn as the screen's pictures draw
// the same texts, in place, and without fault on odd input.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include <sdk/media/ScreenRenderer.h>
#include <sdk/ui/FontFace.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/View.h>

#include "features/content/visor/ZVVisorPainter.h"

namespace Zadovov::zv_visor_painter_test {
namespace {

using zv_visor_painter::PaintedText;

sdk::Image solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    sdk::Image image;
    image.pixelWidth = w;
    image.pixelHeight = h;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = r;
        px[i + 1] = g;
        px[i + 2] = b;
        px[i + 3] = a;
    }
    image.rgba = std::move(px);
    return image;
}

// A light picture with a darker band across it, so that a misplaced picture shows.
sdk::Image banded(int w, int h) {
    auto image = solid(w, h, 240, 230, 220);
    auto* px = image.rgba.data();
    for (int y = h / 3; y < h / 2; ++y)
        for (int x = 0; x < w; ++x) {
            auto* p = px + (static_cast<std::size_t>(y) * w + x) * 4;
            p[0] = 90;
            p[1] = 140;
            p[2] = 200;
        }
    return image;
}

// The same picture and texts as a view tree drawn by the screen renderer.
sdk::Image drawnAsAScreen(const sdk::Image& picture, sdk::Size size, double scale, const std::vector<PaintedText>& texts) {
    auto canvas = std::make_shared<sdk::View>(sdk::Rect{0, 0, size.width, size.height});
    auto view = std::make_shared<sdk::ImageView>(picture);
    view->setFrame(canvas->bounds());
    view->contentMode = sdk::ContentMode::scaleToFill;
    canvas->addSubview(view);
    for (const auto& text : texts) {
        auto label = std::make_shared<sdk::Label>();
        label->setText(text.text);
        label->font = text.font;
        label->textColor = text.color;
        label->numberOfLines = 0;
        label->textAlignment = text.alignment;
        label->setFrame(text.frame);
        canvas->addSubview(label);
    }
    sdk::ScreenRenderOptions options;
    options.scale = scale;
    return sdk::ScreenRenderer::render(*canvas, options);
}

struct Ink {
    std::size_t count = 0;
    int left = std::numeric_limits<int>::max(), right = -1, top = std::numeric_limits<int>::max(), bottom = -1;
};

// The pixels much darker than the picture's light ground: the texts' ink.
Ink inkOf(const sdk::Image& image, int fromRow = 0, int toRow = -1) {
    Ink ink;
    if (toRow < 0) toRow = image.pixelHeight;
    for (int y = fromRow; y < toRow; ++y)
        for (int x = 0; x < image.pixelWidth; ++x) {
            const auto* p = &image.rgba[(static_cast<std::size_t>(y) * image.pixelWidth + x) * 4];
            if (p[0] + p[1] + p[2] > 300) continue;
            ++ink.count;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

TEST(ZVVisorPainter, DrawsThePictureAndTextsAsTheScreensPicturesDrawThem) {
    const sdk::Color dark = sdk::Color::rgb255(60, 20, 40);
    struct Case {
        const char* name;
        PaintedText text;
        double scale;
    };
    const Case cases[] = {
        {"left", {"Nuevo ciclo", sdk::Font::systemFont(33), dark, sdk::TextAlignment::left, {16, 40, 328, 60}}, 1.5},
        {"centred", {"Campaña 18", sdk::Font::boldSystemFont(33), dark, sdk::TextAlignment::center, {16, 40, 328, 60}},
         1.5},
        {"right", {"¡Pedí ya!", sdk::Font::systemFont(28), dark, sdk::TextAlignment::right, {16, 300, 328, 50}}, 2},
        {"wrapped",
         {"Este ciclo tenés perfumes nuevos para tus clientas", sdk::Font::systemFont(30), dark,
          sdk::TextAlignment::center, {16, 120, 328, 160}},
         1.5},
        {"at one a point", {"Hola", sdk::Font::systemFont(33), dark, sdk::TextAlignment::left, {16, 40, 328, 60}}, 1},
    };
    const sdk::Size size{360, 640};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto picture = banded(540, 960);
        const auto painted = zv_visor_painter::paint(picture, size, c.scale, {c.text});
        const auto screen = drawnAsAScreen(picture, size, c.scale, {c.text});
        ASSERT_EQ(painted.pixelWidth, screen.pixelWidth);
        ASSERT_EQ(painted.pixelHeight, screen.pixelHeight);
        EXPECT_DOUBLE_EQ(painted.scale, c.scale);
        // The same picture, the texts in the same place and lines: only the edges of the letters
        // differ, by their fractions of a pixel.
        EXPECT_LT(sdk::ScreenRenderer::differingFraction(painted, screen, 64), 0.01);
        const auto ours = inkOf(painted), theirs = inkOf(screen);
        ASSERT_GT(theirs.count, 100u);
        EXPECT_NEAR(static_cast<double>(ours.count), static_cast<double>(theirs.count), theirs.count * 0.15);
        const double tolerance = 3 * c.scale;
        EXPECT_NEAR(ours.left, theirs.left, tolerance);
        EXPECT_NEAR(ours.right, theirs.right, tolerance);
        EXPECT_NEAR(ours.top, theirs.top, tolerance);
        EXPECT_NEAR(ours.bottom, theirs.bottom, tolerance);
    }
}

// The part of a picture inside a box of points (at the picture's scale).
sdk::Image cropped(const sdk::Image& image, const sdk::Rect& box) {
    const int left = static_cast<int>(box.x() * image.scale), top = static_cast<int>(box.y() * image.scale);
    const int width = static_cast<int>(box.width() * image.scale), height = static_cast<int>(box.height() * image.scale);
    sdk::Image out;
    out.pixelWidth = width;
    out.pixelHeight = height;
    std::vector<std::uint8_t> px;
    px.reserve(static_cast<std::size_t>(width) * height * 4);
    for (int y = top; y < top + height; ++y) {
        const auto* row = &image.rgba[(static_cast<std::size_t>(y) * image.pixelWidth + left) * 4];
        px.insert(px.end(), row, row + static_cast<std::size_t>(width) * 4);
    }
    out.rgba = std::move(px);
    return out;
}

// What the face has no glyph for is drawn in the face the screen falls back to (an emoji in its
// colours, never a box), and a right-to-left text runs from the right, its letters joined, as
// the editor's screen shows them: the text's box is the same on both pictures.
TEST(ZVVisorPainter, EmojiAndRightToLeftTextsAreDrawnAsTheEditorShowsThem) {
    const sdk::Color dark = sdk::Color::rgb255(60, 20, 40);
    const sdk::Rect box{16, 40, 328, 80};
    const struct {
        const char* name;
        std::string text;
        sdk::TextAlignment alignment;
    } cases[] = {
        {"an emoji", "Fiesta \xF0\x9F\x8E\x89", sdk::TextAlignment::center},
        {"only an emoji", "\xF0\x9F\x8E\x89", sdk::TextAlignment::left},
        {"Arabic", "\xD8\xB9\xD8\xB1\xD8\xB6 \xD8\xAE\xD8\xA7\xD8\xB5", sdk::TextAlignment::right},
        {"Arabic and an emoji", "\xD8\xB9\xD8\xB1\xD8\xB6 \xD8\xAE\xD8\xA7\xD8\xB5 \xF0\x9F\x8E\x89",
         sdk::TextAlignment::center},
    };
    const sdk::Size size{360, 200};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto picture = solid(360, 200, 250, 250, 250);
        const PaintedText text{c.text, sdk::Font::systemFont(40), dark, c.alignment, box};
        const auto painted = zv_visor_painter::paint(picture, size, 2, {text});
        const auto screen = drawnAsAScreen(picture, size, 2, {text});
        const auto shown = cropped(screen, box);
        ASSERT_GT(inkOf(shown).count, 100u);
        EXPECT_LT(sdk::ScreenRenderer::differingFraction(cropped(painted, box), shown, 64), 0.02);
    }
}

// A face the application registered from its file is looked up by the font manager, as every
// screen's text looks it up: the visor draws its texts in that face, not in a face the font
// library picks for a family it does not know by the face's name.
TEST(ZVVisorPainter, DrawsARegisteredFaceAsTheScreensPicturesDrawIt) {
    const std::string file = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-BlackItalic.ttf";
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto face = sdk::FontFace::read(bytes, file);
    ASSERT_TRUE(face);
    sdk::FontManager::registerFace(*face);
    const auto font = sdk::Font::named(face->postScriptName, 40);
    ASSERT_TRUE(font);

    const sdk::Color dark = sdk::Color::rgb255(60, 20, 40);
    const sdk::Size size{360, 200};
    const auto picture = solid(360, 200, 250, 250, 250);
    const PaintedText inFace{"Nuevo ciclo", *font, dark, sdk::TextAlignment::left, {16, 40, 328, 80}};
    PaintedText inSystem = inFace;
    inSystem.font = sdk::Font::systemFont(40);
    const auto painted = zv_visor_painter::paint(picture, size, 2, {inFace});
    const auto screen = drawnAsAScreen(picture, size, 2, {inFace});
    ASSERT_GT(inkOf(screen).count, 100u);
    const auto ours = inkOf(painted), theirs = inkOf(screen);
    EXPECT_NEAR(static_cast<double>(ours.count), static_cast<double>(theirs.count), theirs.count * 0.15);
    EXPECT_NEAR(ours.left, theirs.left, 6);
    EXPECT_NEAR(ours.right, theirs.right, 6);
    // The two pictures differ by their letters' edges, by fractions of a pixel: far less than
    // either differs from the same text in the system face.
    const double same = sdk::ScreenRenderer::differingFraction(painted, screen, 64);
    const double inAnotherFace =
        sdk::ScreenRenderer::differingFraction(screen, drawnAsAScreen(picture, size, 2, {inSystem}), 64);
    EXPECT_LT(same, 0.01);
    EXPECT_LT(same * 3, inAnotherFace);
    EXPECT_LT(same * 3,
              sdk::ScreenRenderer::differingFraction(painted, zv_visor_painter::paint(picture, size, 2, {inSystem}), 64));
}

TEST(ZVVisorPainter, ATextStandsWhereItsAlignmentPutsItAndWrapsWithinItsBox) {
    const sdk::Color black = sdk::Color::rgba(0, 0, 0);
    const sdk::Rect box{20, 100, 300, 200};
    auto drawn = [&](const std::string& text, sdk::TextAlignment alignment) {
        return inkOf(zv_visor_painter::paint(solid(360, 640, 255, 255, 255), {360, 640}, 1,
                                             {{text, sdk::Font::systemFont(30), black, alignment, box}}));
    };
    const auto left = drawn("Hola", sdk::TextAlignment::left);
    const auto centre = drawn("Hola", sdk::TextAlignment::center);
    const auto right = drawn("Hola", sdk::TextAlignment::right);
    const auto natural = drawn("Hola", sdk::TextAlignment::natural);
    EXPECT_NEAR(left.left, box.x(), 4);
    EXPECT_NEAR((centre.left + centre.right) / 2.0, box.x() + box.width() / 2, 3);
    EXPECT_NEAR(right.right, box.maxX(), 4);
    EXPECT_EQ(natural.left, left.left);
    // One line stands centred from top to bottom.
    EXPECT_NEAR((left.top + left.bottom) / 2.0, box.y() + box.height() / 2, 8);
    // A text wider than its box takes several lines, all inside the box's width; a line break
    // of the text starts a line.
    const auto wrapped = drawn("perfumes cremas labiales esmaltes sombras", sdk::TextAlignment::left);
    EXPECT_GT(wrapped.bottom - wrapped.top, 2 * (left.bottom - left.top));
    EXPECT_GE(wrapped.left, box.x() - 2);
    EXPECT_LE(wrapped.right, box.maxX() + 2);
    const auto twoLines = drawn("Hola\nHola", sdk::TextAlignment::left);
    EXPECT_GT(twoLines.bottom - twoLines.top, left.bottom - left.top + 20);
    // A word longer than a whole line is broken between its characters, never drawn past the box.
    const auto longWord = drawn(std::string(60, 'W'), sdk::TextAlignment::left);
    EXPECT_LE(longWord.right, box.maxX() + 2);
    EXPECT_GT(longWord.bottom - longWord.top, left.bottom - left.top);
}

TEST(ZVVisorPainter, ThePictureIsStretchedOverTheCanvasOnWhite) {
    // Its own pixels when the sizes agree.
    const auto picture = banded(360, 640);
    const auto same = zv_visor_painter::paint(picture, {360, 640}, 1, {});
    EXPECT_EQ(same.rgba.bytes(), picture.rgba.bytes());
    // A small picture covers the whole canvas; a clear one leaves it white; a half-clear one is
    // laid over white.
    struct Case {
        sdk::Image picture;
        std::uint8_t r, g, b;
    };
    const Case cases[] = {
        {solid(2, 2, 200, 0, 0), 200, 0, 0},
        {solid(4, 4, 0, 0, 0, 0), 255, 255, 255},
        {solid(4, 4, 0, 0, 0, 128), 127, 127, 127},
    };
    for (const auto& c : cases) {
        const auto drawn = zv_visor_painter::paint(c.picture, {10, 20}, 2, {});
        ASSERT_EQ(drawn.pixelWidth, 20);
        ASSERT_EQ(drawn.pixelHeight, 40);
        for (std::size_t i = 0; i < drawn.rgba.size(); i += 4) {
            ASSERT_NEAR(drawn.rgba[i], c.r, 1) << i;
            ASSERT_NEAR(drawn.rgba[i + 1], c.g, 1) << i;
            ASSERT_NEAR(drawn.rgba[i + 2], c.b, 1) << i;
            ASSERT_EQ(drawn.rgba[i + 3], 255) << i;
        }
    }
}

TEST(ZVVisorPainter, OddInputDrawsWhatItCanAndNeverFails) {
    const auto picture = solid(8, 8, 255, 255, 255);
    const PaintedText text{"Hola", sdk::Font::systemFont(20), sdk::Color::rgba(0, 0, 0), sdk::TextAlignment::left,
                           {0, 0, 100, 40}};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // No canvas: no picture.
    EXPECT_TRUE(zv_visor_painter::paint(picture, {0, 100}, 1, {text}).rgba.empty());
    EXPECT_TRUE(zv_visor_painter::paint(picture, {100, 100}, 0, {text}).rgba.empty());
    EXPECT_TRUE(zv_visor_painter::paint(picture, {100, 100}, nan, {text}).rgba.empty());
    EXPECT_TRUE(zv_visor_painter::paint(picture, {nan, 100}, 1, {text}).rgba.empty());
    // A runaway canvas is cut, as the screen's pictures are.
    const auto huge = zv_visor_painter::paint(picture, {100000, 10}, 1, {});
    EXPECT_EQ(huge.pixelWidth, 4096);
    // Broken UTF-8, an empty text, a box with no room, an unknown face, a picture whose pixels
    // are missing: the rest is drawn.
    const std::vector<PaintedText> odd{
        {"\xC3\x28 \xF0\x9F \xE2 Hola", sdk::Font::systemFont(20), sdk::Color::rgba(0, 0, 0), sdk::TextAlignment::left,
         {0, 0, 100, 40}},
        {"", sdk::Font::systemFont(20), sdk::Color::rgba(0, 0, 0), sdk::TextAlignment::left, {0, 0, 100, 40}},
        {"Hola", sdk::Font::systemFont(20), sdk::Color::rgba(0, 0, 0), sdk::TextAlignment::left, {0, 0, 0, 0}},
        {"Hola", sdk::Font{"NoSuchFace-Regular", 20, sdk::Font::Weight::regular, false}, sdk::Color::rgba(0, 0, 0),
         sdk::TextAlignment::left, {0, 50, 100, 40}},
    };
    const auto drawn = zv_visor_painter::paint(picture, {100, 100}, 1, odd);
    ASSERT_EQ(drawn.pixelWidth, 100);
    EXPECT_GT(inkOf(drawn, 0, 45).count, 20u);
    EXPECT_GT(inkOf(drawn, 50, 90).count, 20u);
    sdk::Image broken;
    broken.pixelWidth = 50;
    broken.pixelHeight = 50;
    const auto onWhite = zv_visor_painter::paint(broken, {10, 10}, 1, {});
    ASSERT_EQ(onWhite.rgba.size(), 400u);
    EXPECT_EQ(onWhite.rgba[0], 255);
}

}  // namespace
}  // namespace Zadovov::zv_visor_painter_test
