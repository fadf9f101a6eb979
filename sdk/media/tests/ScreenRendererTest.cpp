// ScreenRendererTest.cpp — pictures of small view trees: colours, corners, borders, texts, images,
// alerts and the keyboard, and a stored picture of a small screen compared within a tolerance.
#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sdk/testing/Pixels.h>
#include <sdk/media/ImageCodec.h>
#include <sdk/media/ScreenRenderer.h>
#include <sdk/media/VideoComposer.h>
#include <sdk/ui/SystemTexts.h>
#include <sdk/ui/Describe.h>
#include <sdk/media/ImageEncoder.h>
#include <sdk/testing/Testing.h>
#include <sdk/testing/TreePaths.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/FontFace.h>
#include <sdk/ui/IconGlyphs.h>
#include <sdk/ui/ImageData.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/KeyboardKeys.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Layer.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/TextMeasurement.h>
#include <sdk/ui/Window.h>

namespace screen_renderer_test {

namespace {

using sdk::test::Pixel;
constexpr auto& at = sdk::test::pixelAt;

bool near(Pixel p, int r, int g, int b, int tolerance = 8) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

// Whether any pixel of the box is darker than mid-grey (text or strokes drawn there).
bool hasInk(const sdk::Image& image, sdk::Rect box) {
    for (int y = static_cast<int>(box.y()); y < static_cast<int>(box.maxY()); ++y) {
        for (int x = static_cast<int>(box.x()); x < static_cast<int>(box.maxX()); ++x) {
            auto p = at(image, x, y);
            if (p.r + p.g + p.b < 3 * 128) return true;
        }
    }
    return false;
}

// A progress ring as views draw it: a grey track and a red stroke of a share of the circle, as
// far as the shape layer's stroke end; a filled shape and a gradient layer beside it.
TEST(ScreenRenderer, DrawsShapeLayersStrokedAsFarAsTheirEndFilledAndGradients) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 140, 60});
    root->setBackgroundColor(sdk::Color::white(1));
    auto gauge = std::make_shared<sdk::View>(sdk::Rect{0, 0, 60, 60});
    root->addSubview(gauge);
    // From the top, clockwise: a quarter of the circle ends at its right-hand side.
    const auto circle = sdk::BezierPath::arc(sdk::Point{30, 30}, 20, -M_PI / 2, 3 * M_PI / 2, true);
    auto track = sdk::ShapeLayer::make();
    track->setFrame(gauge->bounds());
    track->path = circle;
    track->fillColor = std::nullopt;
    track->strokeColor = sdk::Color::rgb255(200, 200, 200);
    track->lineWidth = 6;
    gauge->layer()->addSublayer(track);
    auto progress = sdk::ShapeLayer::make();
    progress->setFrame(gauge->bounds());
    progress->path = circle;
    progress->fillColor = sdk::Color::clear();
    progress->strokeColor = sdk::Color::rgb255(255, 0, 0);
    progress->lineWidth = 6;
    progress->strokeEnd = 0.5;
    gauge->layer()->addSublayer(progress);
    auto dot = sdk::ShapeLayer::make();
    dot->setFrame(sdk::Rect{70, 10, 20, 20});
    dot->path = sdk::BezierPath::ovalIn(sdk::Rect{0, 0, 20, 20});
    dot->fillColor = sdk::Color::rgb255(0, 0, 255);
    root->layer()->addSublayer(dot);
    auto gradient = sdk::GradientLayer::make();
    gradient->setFrame(sdk::Rect{100, 0, 40, 60});
    gradient->colors = {sdk::Color::rgb255(0, 0, 0), sdk::Color::rgb255(255, 255, 255)};
    root->layer()->addSublayer(gradient);

    auto image = sdk::ScreenRenderer::render(*root);
    EXPECT_TRUE(near(at(image, 30, 10), 255, 0, 0, 40));    // top: where the stroke starts
    EXPECT_TRUE(near(at(image, 50, 30), 255, 0, 0, 40));    // right: a quarter of the way
    EXPECT_TRUE(near(at(image, 16, 44), 200, 200, 200, 40));  // past half way: the track only...
    EXPECT_TRUE(near(at(image, 10, 30), 200, 200, 200, 40));  // ...and the left is the track's
    EXPECT_TRUE(near(at(image, 30, 30), 255, 255, 255));    // a clear fill leaves the middle
    EXPECT_TRUE(near(at(image, 80, 20), 0, 0, 255));        // the filled oval
    EXPECT_TRUE(near(at(image, 80, 45), 255, 255, 255));    // nothing under it
    EXPECT_LT(at(image, 120, 2).r, 40);                      // the gradient runs from black...
    EXPECT_GT(at(image, 120, 57).r, 215);                    // ...to white
}

// The platform's symbol images are drawn as their stand-in characters, not as the light box of
// a missing picture; a name that is no symbol still shows the box.
TEST(ScreenRenderer, DrawsThePlatformsSymbolImagesByName) {
    for (const char* name : {"globe", "delete.backward", "link", "my.disclosure", "wifi.no.connection",
                             "expanded.chevron.backward"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(sdk::IconGlyphs::systemSymbol(name, 24).has_value());
        auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 40, 40});
        root->setBackgroundColor(sdk::Color::white(1));
        auto key = std::make_shared<sdk::ImageView>(sdk::Image::named(name));
        key->setFrame(sdk::Rect{4, 4, 32, 32});
        root->addSubview(key);
        auto image = sdk::ScreenRenderer::render(*root);
        EXPECT_TRUE(hasInk(image, sdk::Rect{4, 4, 32, 32}));
        EXPECT_FALSE(near(at(image, 5, 5), 217, 217, 224, 3));  // no placeholder box in the corner
    }
    EXPECT_FALSE(sdk::IconGlyphs::systemSymbol("no.such.symbol", 24).has_value());
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 40, 40});
    root->setBackgroundColor(sdk::Color::white(1));
    auto missing = std::make_shared<sdk::ImageView>(sdk::Image::named("no.such.symbol"));
    missing->setFrame(sdk::Rect{4, 4, 32, 32});
    root->addSubview(missing);
    EXPECT_TRUE(near(at(sdk::ScreenRenderer::render(*root), 5, 5), 217, 217, 224, 3));
}

TEST(ScreenRenderer, DrawsBackgroundsCornersBordersAndTransparency) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 60, 40});
    root->setBackgroundColor(sdk::Color::white(1));
    auto card = std::make_shared<sdk::View>(sdk::Rect{10, 10, 40, 20});
    card->setBackgroundColor(sdk::Color::rgb255(255, 0, 0));
    card->setCornerRadius(8);
    root->addSubview(card);
    auto framed = std::make_shared<sdk::View>(sdk::Rect{0, 32, 60, 8});
    framed->setBorder(2, sdk::Color::rgb255(0, 0, 255));
    root->addSubview(framed);
    auto hidden = std::make_shared<sdk::View>(sdk::Rect{0, 0, 60, 40});
    hidden->setBackgroundColor(sdk::Color::rgb255(0, 255, 0));
    hidden->setHidden(true);
    root->addSubview(hidden);

    auto image = sdk::ScreenRenderer::render(*root);
    ASSERT_EQ(image.pixelWidth, 60);
    ASSERT_EQ(image.pixelHeight, 40);
    EXPECT_TRUE(near(at(image, 30, 20), 255, 0, 0));   // inside the card
    EXPECT_TRUE(near(at(image, 10, 10), 255, 255, 255));  // its rounded corner stays white
    EXPECT_TRUE(near(at(image, 5, 5), 255, 255, 255));   // the hidden green view is not drawn
    EXPECT_TRUE(near(at(image, 30, 32), 0, 0, 255, 40));  // the border's top edge
    EXPECT_TRUE(near(at(image, 30, 36), 255, 255, 255));  // inside the border, nothing

    // Twice the scale, twice the pixels.
    sdk::ScreenRenderOptions options;
    options.scale = 2;
    auto large = sdk::ScreenRenderer::render(*root, options);
    EXPECT_EQ(large.pixelWidth, 120);
    EXPECT_TRUE(near(at(large, 60, 40), 255, 0, 0));
}

// A layer's masked corners are the only corners its radius rounds: its background, its border,
// the clip of what it holds and a plain layer's own background; the other corners stay square.
TEST(ScreenRenderer, RoundsOnlyTheMaskedCornersOfAViewOrLayer) {
    using C = sdk::Layer::Corner;
    struct Case {
        const char* name;
        unsigned corners;
    };
    const Case cases[] = {
        {"all", C::allCorners},
        {"none", 0},
        {"top", C::minXMinY | C::maxXMinY},
        {"bottom", C::minXMaxY | C::maxXMaxY},
        {"leading", C::minXMinY | C::minXMaxY},
        {"top right alone", C::maxXMinY},
        {"bottom left alone", C::minXMaxY},
    };
    // The four corner pixels of a box at (x, y) of 40 by 30 points, with their corner bits.
    struct CornerPixel {
        unsigned bit;
        int dx, dy;
    };
    const CornerPixel pixels[] = {{C::minXMinY, 0, 0}, {C::maxXMinY, 39, 0}, {C::minXMaxY, 0, 29}, {C::maxXMaxY, 39, 29}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 200, 50});
        root->setBackgroundColor(sdk::Color::white(1));
        // A filled view.
        auto card = std::make_shared<sdk::View>(sdk::Rect{10, 10, 40, 30});
        card->setBackgroundColor(sdk::Color::rgb255(255, 0, 0));
        card->setCornerRadius(10);
        card->layer()->maskedCorners = c.corners;
        root->addSubview(card);
        // A clear view that clips a filled one.
        auto clip = std::make_shared<sdk::View>(sdk::Rect{60, 10, 40, 30});
        clip->setCornerRadius(10);
        clip->setClipsToBounds(true);
        clip->layer()->maskedCorners = c.corners;
        auto fill = std::make_shared<sdk::View>(sdk::Rect{0, 0, 40, 30});
        fill->setBackgroundColor(sdk::Color::rgb255(0, 0, 255));
        clip->addSubview(fill);
        root->addSubview(clip);
        // A framed view: its border follows the same corners.
        auto framed = std::make_shared<sdk::View>(sdk::Rect{110, 10, 40, 30});
        framed->setCornerRadius(10);
        framed->setBorder(3, sdk::Color::rgb255(0, 160, 0));
        framed->layer()->maskedCorners = c.corners;
        root->addSubview(framed);
        // A plain sublayer with its own background.
        auto holder = std::make_shared<sdk::View>(sdk::Rect{0, 0, 200, 50});
        auto layer = sdk::Layer::make();
        layer->setFrame(sdk::Rect{155, 10, 40, 30});
        layer->backgroundColor = sdk::Color::rgb255(255, 0, 255);
        layer->cornerRadius = 10;
        layer->maskedCorners = c.corners;
        holder->layer()->addSublayer(layer);
        root->addSubview(holder);

        const auto image = sdk::ScreenRenderer::render(*root);
        for (const auto& p : pixels) {
            const bool rounded = (c.corners & p.bit) != 0;
            SCOPED_TRACE(testing::Message() << "corner " << p.bit);
            EXPECT_EQ(near(at(image, 10 + p.dx, 10 + p.dy), 255, 255, 255), rounded);
            EXPECT_EQ(near(at(image, 10 + p.dx, 10 + p.dy), 255, 0, 0), !rounded);
            EXPECT_EQ(near(at(image, 60 + p.dx, 10 + p.dy), 255, 255, 255), rounded);
            EXPECT_EQ(near(at(image, 60 + p.dx, 10 + p.dy), 0, 0, 255), !rounded);
            EXPECT_EQ(near(at(image, 110 + p.dx, 10 + p.dy), 255, 255, 255), rounded);
            EXPECT_EQ(near(at(image, 110 + p.dx, 10 + p.dy), 0, 160, 0, 40), !rounded);
            EXPECT_EQ(near(at(image, 155 + p.dx, 10 + p.dy), 255, 255, 255), rounded);
            EXPECT_EQ(near(at(image, 155 + p.dx, 10 + p.dy), 255, 0, 255), !rounded);
        }
        // The middle of each box is what it holds, whatever its corners.
        EXPECT_TRUE(near(at(image, 30, 25), 255, 0, 0));
        EXPECT_TRUE(near(at(image, 80, 25), 0, 0, 255));
        EXPECT_TRUE(near(at(image, 130, 25), 255, 255, 255));
        EXPECT_TRUE(near(at(image, 175, 25), 255, 0, 255));
    }
}

// A progress bar draws its track across and the share done from its leading end.
TEST(ScreenRenderer, DrawsAProgressBarsTrackAndTheShareDone) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 100, 20});
    root->setBackgroundColor(sdk::Color::white(1));
    auto bar = std::make_shared<sdk::ProgressView>();
    bar->setFrame(sdk::Rect{0, 4, 100, 12});
    bar->progressTintColor = sdk::Color::rgb255(255, 0, 0);
    bar->trackTintColor = sdk::Color::rgb255(0, 0, 255);
    bar->setProgress(0.6f);
    bar->progressViewStyle = sdk::ProgressView::Style::bar;
    bar->setCornerRadius(4);
    bar->setClipsToBounds(true);
    root->addSubview(bar);
    auto image = sdk::ScreenRenderer::render(*root);
    EXPECT_TRUE(near(at(image, 30, 10), 255, 0, 0));   // done
    EXPECT_TRUE(near(at(image, 55, 10), 255, 0, 0));
    EXPECT_TRUE(near(at(image, 70, 10), 0, 0, 255));   // still to do
    EXPECT_TRUE(near(at(image, 50, 1), 255, 255, 255));  // nothing above the bar
    bar->setProgress(0);
    EXPECT_TRUE(near(at(sdk::ScreenRenderer::render(*root), 30, 10), 0, 0, 255));
}

// A progress image is stretched over the share done, over a clear tint, and the track shows on.
TEST(ScreenRenderer, DrawsAProgressBarsImageStretchedOverTheShareDone) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 100, 20});
    root->setBackgroundColor(sdk::Color::white(1));
    auto bar = std::make_shared<sdk::ProgressView>();
    bar->setFrame(sdk::Rect{0, 4, 100, 12});
    bar->progressTintColor = sdk::Color::clear();
    bar->trackTintColor = sdk::Color::rgb255(0, 0, 255);
    // Two pixels wide: red on the left, green on the right.
    sdk::Image picture;
    picture.pixelWidth = 2;
    picture.pixelHeight = 1;
    picture.rgba = sdk::PixelBuffer{255, 0, 0, 255, 0, 255, 0, 255};
    bar->progressImage = picture;
    bar->setProgress(0.5f);
    root->addSubview(bar);
    auto image = sdk::ScreenRenderer::render(*root);
    EXPECT_TRUE(near(at(image, 12, 10), 255, 0, 0));  // the image's left half over the first quarter
    EXPECT_TRUE(near(at(image, 38, 10), 0, 255, 0));  // its right half up to the half done
    EXPECT_TRUE(near(at(image, 75, 10), 0, 0, 255));  // the track beyond
    bar->setProgress(0);
    EXPECT_TRUE(near(at(sdk::ScreenRenderer::render(*root), 12, 10), 0, 0, 255));
}

// The platform's share and settings symbols are drawn as their signs, not as the light square of
// a picture the bundles lack.
TEST(ScreenRenderer, DrawsTheShareAndSettingsSymbolsAsTheirSigns) {
    for (const char* symbol : {"square.and.arrow.up", "gear"}) {
        SCOPED_TRACE(symbol);
        auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 40, 40});
        root->setBackgroundColor(sdk::Color::white(1));
        auto icon = std::make_shared<sdk::ImageView>(sdk::Image::named(symbol));
        icon->setFrame(sdk::Rect{8, 8, 24, 24});
        root->addSubview(icon);
        auto image = sdk::ScreenRenderer::render(*root);
        EXPECT_TRUE(hasInk(image, sdk::Rect{8, 8, 24, 24}));
        EXPECT_TRUE(near(at(image, 9, 31), 255, 255, 255));  // a corner of the box stays clear
    }
}

// A page indicator draws one dot a page, centred in its view, the current page's in its own
// colour; with no pages, or one page it hides for, nothing.
TEST(ScreenRenderer, DrawsAPageIndicatorsDotsWithTheCurrentOneInItsColour) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 100, 20});
    root->setBackgroundColor(sdk::Color::white(1));
    auto pages = std::make_shared<sdk::PageControl>();
    pages->setFrame(sdk::Rect{0, 0, 100, 20});
    pages->pageIndicatorTintColor = sdk::Color::rgb255(0, 0, 255);
    pages->currentPageIndicatorTintColor = sdk::Color::rgb255(255, 0, 0);
    pages->setNumberOfPages(3);
    pages->setCurrentPage(1);
    root->addSubview(pages);
    auto image = sdk::ScreenRenderer::render(*root);
    EXPECT_TRUE(near(at(image, 34, 10), 0, 0, 255));    // first page
    EXPECT_TRUE(near(at(image, 50, 10), 255, 0, 0));    // the current one, in the middle
    EXPECT_TRUE(near(at(image, 66, 10), 0, 0, 255));    // third page
    EXPECT_TRUE(near(at(image, 42, 10), 255, 255, 255));  // room between the dots
    EXPECT_TRUE(near(at(image, 50, 2), 255, 255, 255));   // nothing above them
    pages->setNumberOfPages(1);
    pages->hidesForSinglePage = true;
    EXPECT_TRUE(near(at(sdk::ScreenRenderer::render(*root), 50, 10), 255, 255, 255));
    pages->setNumberOfPages(0);
    EXPECT_TRUE(near(at(sdk::ScreenRenderer::render(*root), 50, 10), 255, 255, 255));
}

// A view's picture made into an image keeps clear what the view leaves undrawn; a screen's
// picture stands on white.
TEST(ScreenRenderer, AViewsPictureAsAnImageLeavesWhatItDoesNotDrawClear) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 40, 40});
    auto dot = std::make_shared<sdk::View>(sdk::Rect{15, 15, 10, 10});
    dot->setBackgroundColor(sdk::Color::rgb255(255, 0, 0));
    root->addSubview(dot);
    sdk::ScreenRenderOptions clear;
    clear.clearBackground = true;
    auto image = sdk::ScreenRenderer::render(*root, clear);
    EXPECT_EQ(at(image, 2, 2).a, 0);
    EXPECT_TRUE(near(at(image, 20, 20), 255, 0, 0));
    EXPECT_EQ(at(image, 20, 20).a, 255);
    auto screen = sdk::ScreenRenderer::render(*root);
    EXPECT_EQ(at(screen, 2, 2).a, 255);
    EXPECT_TRUE(near(at(screen, 2, 2), 255, 255, 255));
}

TEST(ScreenRenderer, DrawsTextsOfLabelsButtonsAndFieldsInTheirColour) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 200, 150});
    root->setBackgroundColor(sdk::Color::white(1));
    auto label = std::make_shared<sdk::Label>(sdk::Rect{0, 0, 200, 30});
    label->setText("Hola");
    label->font = sdk::Font::systemFont(24, sdk::Font::Weight::bold);
    label->textColor = sdk::Color::rgb255(0, 0, 0);
    root->addSubview(label);
    auto empty = std::make_shared<sdk::Label>(sdk::Rect{0, 30, 200, 30});
    root->addSubview(empty);
    auto button = sdk::Button::make(sdk::Button::Type::system);
    button->setFrame(sdk::Rect{0, 60, 200, 40});
    button->setTitle("Entrar");
    button->setTitleColor(sdk::Color::rgb255(0, 0, 0));
    root->addSubview(button);
    auto field = std::make_shared<sdk::TextField>();
    field->setFrame(sdk::Rect{0, 100, 200, 40});
    field->setText("secreto");
    field->isSecureTextEntry = true;
    root->addSubview(field);

    auto image = sdk::ScreenRenderer::render(*root);
    EXPECT_TRUE(hasInk(image, sdk::Rect{0, 0, 100, 30}));
    EXPECT_FALSE(hasInk(image, sdk::Rect{0, 32, 200, 26}));
    EXPECT_TRUE(hasInk(image, sdk::Rect{50, 62, 100, 36}));   // centred title
    EXPECT_FALSE(hasInk(image, sdk::Rect{0, 62, 30, 36}));
    EXPECT_TRUE(hasInk(image, sdk::Rect{0, 102, 200, 36}));
}

// The rows of the box that hold ink.
int inkedRows(const sdk::Image& image, sdk::Rect box) {
    int rows = 0;
    for (int y = static_cast<int>(box.y()); y < static_cast<int>(box.maxY()); ++y) {
        if (hasInk(image, sdk::Rect{box.x(), static_cast<double>(y), box.width(), 1})) ++rows;
    }
    return rows;
}

// Characters the screen's face lacks are drawn in a face of the machine that has them, never as
// the boxes of unknown characters: the katakana middle dot a help card's bullets use is a small
// dot in the middle of its line, an emoji typed into a field is drawn in its colours.
TEST(ScreenRenderer, CharactersTheScreensFaceLacksAreDrawnInAFaceThatHasThem) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 200, 120});
    root->setBackgroundColor(sdk::Color::white(1));
    auto bullet = std::make_shared<sdk::Label>(sdk::Rect{0, 0, 60, 60});
    bullet->setText("\xE3\x83\xBB");  // U+30FB
    bullet->font = sdk::Font::systemFont(40);
    bullet->textColor = sdk::Color::rgb255(0, 0, 0);
    root->addSubview(bullet);
    auto field = std::make_shared<sdk::TextField>();
    field->setFrame(sdk::Rect{0, 60, 200, 60});
    field->font = sdk::Font::systemFont(40);
    field->textColor = sdk::Color::rgb255(0, 0, 0);
    field->setText("\xF0\x9F\x98\x80");  // U+1F600
    root->addSubview(field);
    auto image = sdk::ScreenRenderer::render(*root);
    // A box of an unknown character stands from the line's foot nearly to its top.
    const int rows = inkedRows(image, sdk::Rect{0, 0, 60, 60});
    EXPECT_GT(rows, 0);
    EXPECT_LT(rows, 15);
    bool coloured = false;
    for (int y = 60; y < 120 && !coloured; ++y) {
        for (int x = 0; x < 200 && !coloured; ++x) {
            const auto p = at(image, x, y);
            coloured = p.r > 180 && p.g > 120 && p.b < 90;  // the face's yellow
        }
    }
    EXPECT_TRUE(coloured);
}

// Thai is drawn in a Thai face of the machine, never as boxes: a consonant stands about as high as
// a lower-case letter, where the box of an unknown character stands nearly to the line's top.
TEST(ScreenRenderer, ThaiIsDrawnInAFaceThatHasIt) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 240, 60});
    root->setBackgroundColor(sdk::Color::white(1));
    auto thai = std::make_shared<sdk::Label>(sdk::Rect{0, 0, 240, 60});
    thai->setText("\xE0\xB8\x81\xE0\xB8\x99");  // U+0E01 U+0E19, two consonants
    thai->font = sdk::Font::systemFont(40);
    thai->textColor = sdk::Color::rgb255(0, 0, 0);
    root->addSubview(thai);
    auto image = sdk::ScreenRenderer::render(*root);
    const int rows = inkedRows(image, sdk::Rect{0, 0, 240, 60});
    EXPECT_GT(rows, 10);
    EXPECT_LT(rows, 28);
}

// A field's placeholder given with attributes is drawn in their colour: white on a dark field, where
// a plain placeholder is drawn in the grey of placeholders.
TEST(ScreenRenderer, AnAttributedPlaceholderIsDrawnInItsOwnColour) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 200, 80});
    root->setBackgroundColor(sdk::Color::rgb255(0, 0, 0));
    auto plain = std::make_shared<sdk::TextField>(sdk::Rect{0, 0, 200, 40});
    plain->font = sdk::Font::systemFont(24);
    plain->placeholder = "Buscar";
    auto white = std::make_shared<sdk::TextField>(sdk::Rect{0, 40, 200, 40});
    white->font = plain->font;
    white->placeholder = "Buscar";
    sdk::TextAttributes attributes;
    attributes.foregroundColor = sdk::Color::whiteColor();
    white->attributedPlaceholder = sdk::AttributedString(white->placeholder, attributes);
    root->addSubview(plain);
    root->addSubview(white);
    auto image = sdk::ScreenRenderer::render(*root);
    auto brightest = [&](int top) {
        int most = 0;
        for (int y = top; y < top + 40; ++y)
            for (int x = 0; x < 200; ++x) most = std::max(most, static_cast<int>(at(image, x, y).g));
        return most;
    };
    EXPECT_GT(brightest(40), 240);
    EXPECT_LT(brightest(0), 120);
}

TEST(ScreenRenderer, SecureFieldsShowBulletsAndWrappingLabelsTakeTheLinesTheyNeed) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 200, 200});
    root->setBackgroundColor(sdk::Color::white(1));
    auto field = std::make_shared<sdk::TextField>();
    field->setFrame(sdk::Rect{0, 0, 200, 40});
    field->setText("abc");
    field->isSecureTextEntry = true;
    field->textColor = sdk::Color::rgb255(0, 0, 0);
    root->addSubview(field);
    const std::string text = "El código o la contraseña no son correctos.";
    auto wrapped = std::make_shared<sdk::Label>(sdk::Rect{0, 50, 200, 100});
    wrapped->numberOfLines = 0;
    wrapped->setText(text);
    wrapped->textColor = sdk::Color::rgb255(0, 0, 0);
    root->addSubview(wrapped);
    auto image = sdk::ScreenRenderer::render(*root);
    // Three bullets: ink in a short run at the start of the field, nothing past it.
    EXPECT_TRUE(hasInk(image, sdk::Rect{8, 10, 30, 20}));
    EXPECT_FALSE(hasInk(image, sdk::Rect{60, 2, 130, 36}));
    // The text wraps over several lines: ink well above and well below the middle line.
    EXPECT_GT(inkedRows(image, sdk::Rect{0, 50, 200, 100}), 30);
    EXPECT_TRUE(hasInk(image, sdk::Rect{0, 50, 200, 30}));
    EXPECT_TRUE(hasInk(image, sdk::Rect{0, 120, 200, 30}));
}

// A text view's text starts under the top of its container, in the view's own font and colour,
// where a label's stands centred.
TEST(ScreenRenderer, ATextViewsTextStartsAtItsTopInItsOwnFontAndColour) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 200, 300});
    root->setBackgroundColor(sdk::Color::white(1));
    auto textView = std::make_shared<sdk::TextView>();
    textView->setFrame(sdk::Rect{0, 0, 200, 300});
    textView->setText("Términos");
    textView->font = sdk::Font::systemFont(30);
    textView->textColor = sdk::Color::rgb255(200, 0, 0);
    root->addSubview(textView);
    auto image = sdk::ScreenRenderer::render(*root);
    EXPECT_TRUE(hasInk(image, sdk::Rect{0, 8, 200, 40}));
    EXPECT_FALSE(hasInk(image, sdk::Rect{0, 60, 200, 240}));
    EXPECT_GT(inkedRows(image, sdk::Rect{0, 0, 200, 60}), 18);  // a 30-point face, not the default
    bool red = false;
    for (int y = 8; y < 48 && !red; ++y) {
        for (int x = 0; x < 200 && !red; ++x) red = near(at(image, x, y), 200, 0, 0, 30);
    }
    EXPECT_TRUE(red);
}

// A text view longer than its height shows the part its content offset names: dragged to its
// end, its first line has gone above its top and its last one stands in it.
TEST(ScreenRenderer, AScrolledTextViewShowsItsTextFromItsContentOffset) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 200, 300});
    root->setBackgroundColor(sdk::Color::white(1));
    auto textView = std::make_shared<sdk::TextView>();
    textView->setFrame(sdk::Rect{0, 100, 200, 100});
    textView->font = sdk::Font::systemFont(14);
    textView->textColor = sdk::Color::rgb255(0, 0, 0);
    textView->setText("Primera" + std::string(30, '\n') + "Última");
    root->addSubview(textView);
    root->layoutIfNeeded();
    const auto before = sdk::ScreenRenderer::render(*root);
    EXPECT_TRUE(hasInk(before, sdk::Rect{0, 100, 200, 30}));
    EXPECT_FALSE(hasInk(before, sdk::Rect{0, 0, 200, 100}));
    EXPECT_FALSE(hasInk(before, sdk::Rect{0, 200, 200, 100}));  // clipped to the view
    const double end = textView->contentSize().height - textView->bounds().height();
    ASSERT_GT(end, 0);
    textView->simulateDrag(sdk::Point{0, end});
    const auto after = sdk::ScreenRenderer::render(*root);
    EXPECT_FALSE(hasInk(after, sdk::Rect{0, 100, 200, 30}));
    EXPECT_TRUE(hasInk(after, sdk::Rect{0, 130, 200, 70}));
    EXPECT_FALSE(hasInk(after, sdk::Rect{0, 200, 200, 100}));
}

TEST(ScreenRenderer, AOneLineLabelThatShrinksToFitShowsItsWholeText) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 120, 30});
    root->setBackgroundColor(sdk::Color::white(1));
    auto label = std::make_shared<sdk::Label>(sdk::Rect{0, 0, 120, 30});
    label->setText("Nueva versión disponible");
    label->textColor = sdk::Color::rgb255(0, 0, 0);
    auto shrinking = std::make_shared<sdk::Label>(sdk::Rect{0, 0, 120, 30});
    shrinking->setText(label->text());
    shrinking->textColor = label->textColor;
    shrinking->adjustsFontSizeToFitWidth = true;
    shrinking->minimumScaleFactor = 0.3;
    root->addSubview(label);
    auto cut = sdk::ScreenRenderer::render(*root);
    label->removeFromSuperview();
    root->addSubview(shrinking);
    auto shrunk = sdk::ScreenRenderer::render(*root);
    // Cut, the text runs to the edge with its ellipsis; shrunk, it ends before the edge with
    // fewer rows of ink (a smaller face).
    EXPECT_LT(inkedRows(shrunk, sdk::Rect{0, 0, 120, 30}), inkedRows(cut, sdk::Rect{0, 0, 120, 30}));
    EXPECT_TRUE(hasInk(shrunk, sdk::Rect{0, 0, 20, 30}));
}

TEST(ScreenRenderer, ALabelOfSeveralLinesThatShrinksToFitShowsItsWholeText) {
    // Two lines allowed, or any number within the box's height: the text needs more at 17 points.
    struct Case { const char* name; int lines; };
    const Case cases[] = {{"two lines", 2}, {"as many as the box holds", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 120, 44});
        root->setBackgroundColor(sdk::Color::white(1));
        auto make = [&](bool shrinks) {
            auto label = std::make_shared<sdk::Label>(sdk::Rect{0, 0, 120, 44});
            label->setText("Nueva versión disponible para tu teléfono");
            label->font = sdk::Font::systemFont(17);
            label->textColor = sdk::Color::rgb255(0, 0, 0);
            label->numberOfLines = c.lines;
            label->adjustsFontSizeToFitWidth = shrinks;
            label->minimumScaleFactor = shrinks ? 0.4 : 0;
            return label;
        };
        auto cut = make(false), shrinking = make(true);
        root->addSubview(cut);
        auto cutImage = sdk::ScreenRenderer::render(*root);
        cut->removeFromSuperview();
        root->addSubview(shrinking);
        auto shrunkImage = sdk::ScreenRenderer::render(*root);
        // The shrunk text takes more lines or smaller ones, and its last line ends before the
        // box's right edge (no ellipsis runs to it).
        const sdk::Rect box{0, 0, 120, 44};
        EXPECT_NE(inkedRows(shrunkImage, box), inkedRows(cutImage, box));
        EXPECT_TRUE(hasInk(shrunkImage, sdk::Rect{0, 0, 30, 44}));
        // The whole text is drawn: the shrunk label measured at its smaller size needs the
        // lines it was given, not more.
        EXPECT_LE(inkedRows(shrunkImage, box), 44);
    }
}

TEST(ScreenRenderer, AWrappingLabelThatShrinksSetsAWordTooWideForItWholeOnOneLine) {
    // A column title 65 points wide: the word needs more in bold 10, and is never broken inside.
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 65, 40});
    root->setBackgroundColor(sdk::Color::white(1));
    auto make = [&](bool shrinks) {
        auto label = std::make_shared<sdk::Label>(sdk::Rect{0, 0, 65, 40});
        label->setText("FACTURACIÓN");
        label->font = sdk::Font::boldSystemFont(10);
        label->textColor = sdk::Color::rgb255(0, 0, 0);
        label->textAlignment = sdk::TextAlignment::center;
        label->numberOfLines = 0;
        label->lineBreakMode = sdk::LineBreakMode::byWordWrapping;
        label->adjustsFontSizeToFitWidth = shrinks;
        label->minimumScaleFactor = shrinks ? 0.6 : 0;
        return label;
    };
    const sdk::Rect box{0, 0, 65, 40};
    auto broken = make(false);
    root->addSubview(broken);
    const auto brokenImage = sdk::ScreenRenderer::render(*root);
    // Drawn, the word is wider than the column in its face.
    ASSERT_TRUE(sdk::ScreenRenderer::installTextMeasurement());
    struct Restore { ~Restore() { sdk::TextMeasurement::setMeasurer(nullptr); } } restore;
    ASSERT_GT(sdk::TextMeasurement::measure("FACTURACIÓN", sdk::Font::boldSystemFont(10)).width, 65);
    broken->removeFromSuperview();
    root->addSubview(make(true));
    const auto wholeImage = sdk::ScreenRenderer::render(*root);
    // Unshrunk, the word's end falls to a second line; shrunk, it stands on one line of a
    // smaller face from edge to edge of the column.
    EXPECT_GE(inkedRows(brokenImage, box), 12);
    EXPECT_LE(inkedRows(wholeImage, box), 10);
    EXPECT_TRUE(hasInk(wholeImage, sdk::Rect{0, 0, 8, 40}));
    EXPECT_TRUE(hasInk(wholeImage, sdk::Rect{57, 0, 8, 40}));
}

// A copy of a font file in a folder of its own: a file no other test registered.
std::string copyOfFont(const std::string& source) {
    const auto path = sdk::test::makeTempDir("face") + "/" + std::filesystem::path(source).filename().string();
    std::filesystem::copy_file(source, path);
    return path;
}

std::optional<sdk::FontFace> registerFontFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto face = sdk::FontFace::read(bytes, path);
    if (face) sdk::FontManager::registerFace(*face);
    return face;
}

// How many faces of the font library's application fonts come from the file.
int inApplicationFonts(const std::string& path) {
    FcFontSet* set = FcConfigGetFonts(nullptr, FcSetApplication);
    int faces = 0;
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch && file &&
            path == reinterpret_cast<const char*>(file))
            ++faces;
    }
    return faces;
}

TEST(ScreenRenderer, AFaceRegisteredFromItsFileIsTheFaceItsTextsAreMeasuredAndDrawnIn) {
    const std::string roboto = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/";
    ASSERT_TRUE(std::filesystem::exists(roboto + "Roboto-ThinItalic.ttf"));
    ASSERT_TRUE(sdk::ScreenRenderer::installTextMeasurement());
    struct Restore { ~Restore() { sdk::TextMeasurement::setMeasurer(nullptr); } } restore;
    const std::string text = "Hola, consultora: tu pedido";
    // The font library is already at work before the faces are registered.
    const auto system = sdk::TextMeasurement::measure(text, sdk::Font::systemFont(20, sdk::Font::Weight::bold));

    const auto thinItalicFile = copyOfFont(roboto + "Roboto-ThinItalic.ttf");
    const auto boldFile = copyOfFont(roboto + "Roboto-Bold.ttf");
    ASSERT_TRUE(registerFontFile(thinItalicFile));
    ASSERT_TRUE(registerFontFile(boldFile));
    // Nothing is handed to the font library until a text needs it.
    EXPECT_EQ(inApplicationFonts(thinItalicFile), 0);

    auto thinItalic = sdk::Font::named("Roboto-ThinItalic", 20);
    auto bold = sdk::Font::named("Roboto-Bold", 20);
    ASSERT_TRUE(thinItalic && bold);
    const auto thinItalicSize = sdk::TextMeasurement::measure(text, *thinItalic);
    const auto boldSize = sdk::TextMeasurement::measure(text, *bold);
    EXPECT_EQ(inApplicationFonts(thinItalicFile), 1);
    EXPECT_EQ(inApplicationFonts(boldFile), 1);
    EXPECT_NE(thinItalicSize.width, system.width);
    EXPECT_NE(thinItalicSize.width, boldSize.width);
    EXPECT_GT(thinItalicSize.width, 0);

    // A label in the face draws its text in it: other pixels than the system font's.
    auto picture = [&](const sdk::Font& font) {
        auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 320, 40});
        root->setBackgroundColor(sdk::Color::white(1));
        auto label = std::make_shared<sdk::Label>(sdk::Rect{0, 0, 320, 40});
        label->setText(text);
        label->font = font;
        label->textColor = sdk::Color::rgb255(0, 0, 0);
        root->addSubview(label);
        return sdk::ScreenRenderer::render(*root);
    };
    const auto inFace = picture(*bold);
    EXPECT_TRUE(hasInk(inFace, sdk::Rect{0, 0, 320, 40}));
    EXPECT_GT(sdk::ScreenRenderer::differingFraction(inFace, picture(sdk::Font::systemFont(20, sdk::Font::Weight::bold))),
              0.01);
    EXPECT_GT(sdk::ScreenRenderer::differingFraction(inFace, picture(*thinItalic)), 0.01);

    // The same file registered again is harmless: the font library holds it once, and the face's
    // texts measure as before.
    ASSERT_TRUE(registerFontFile(thinItalicFile));
    EXPECT_EQ(sdk::TextMeasurement::measure(text + ".", *thinItalic).height, thinItalicSize.height);
    EXPECT_EQ(inApplicationFonts(thinItalicFile), 1);
}

// A copy of a font file whose names say `family` instead of `from` (of the same length), so that
// its face is one the machine has not installed: only the name table's strings are rewritten.
std::string renamedFont(const std::string& source, const std::string& from, const std::string& family) {
    EXPECT_EQ(from.size(), family.size());
    std::ifstream in(source, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto u16 = [&](std::size_t at) {
        return static_cast<std::size_t>(static_cast<unsigned char>(bytes.at(at)) << 8 | static_cast<unsigned char>(bytes.at(at + 1)));
    };
    auto u32 = [&](std::size_t at) { return u16(at) << 16 | u16(at + 2); };
    std::size_t nameOffset = 0, nameLength = 0;
    for (std::size_t i = 0, tables = u16(4); i < tables; ++i) {
        const std::size_t record = 12 + i * 16;
        if (bytes.compare(record, 4, "name") == 0) {
            nameOffset = u32(record + 8);
            nameLength = u32(record + 12);
        }
    }
    EXPECT_GT(nameLength, 0u);
    std::string wide, wideFamily;
    for (std::size_t i = 0; i < from.size(); ++i) {
        wide += std::string(1, '\0') + from[i];
        wideFamily += std::string(1, '\0') + family[i];
    }
    for (const auto& [old, now] : {std::pair{from, family}, std::pair{wide, wideFamily}}) {
        for (auto at = bytes.find(old, nameOffset); at != std::string::npos && at + old.size() <= nameOffset + nameLength;
             at = bytes.find(old, at + old.size()))
            bytes.replace(at, old.size(), now);
    }
    const auto path = sdk::test::makeTempDir("renamed") + "/" + family + ".ttf";
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// Each thread's text is set through its own font map: a face registered and first drawn on
// another thread is the face the main thread then draws, though its map had read the font set
// long before.
TEST(ScreenRenderer, AFaceRegisteredOnAnotherThreadIsDrawnOnEveryThread) {
    const std::string roboto = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/";
    ASSERT_TRUE(std::filesystem::exists(roboto + "Roboto-Black.ttf"));
    const std::string text = "Hola, consultora";
    auto picture = [&](const sdk::Font& font) {
        auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 240, 40});
        root->setBackgroundColor(sdk::Color::white(1));
        auto label = std::make_shared<sdk::Label>(sdk::Rect{0, 0, 240, 40});
        label->setText(text);
        label->font = font;
        label->textColor = sdk::Color::rgb255(0, 0, 0);
        root->addSubview(label);
        return sdk::ScreenRenderer::render(*root);
    };
    // The main thread sets texts before the face is known: in the face's name, the machine's
    // fallback face.
    const sdk::Font unknown{"Zvprob-Black", 22, sdk::Font::Weight::black, false};
    const auto before = picture(unknown);
    EXPECT_TRUE(hasInk(before, sdk::Rect{0, 0, 240, 40}));

    const auto file = renamedFont(roboto + "Roboto-Black.ttf", "Roboto", "Zvprob");
    sdk::Image drawnThere;
    std::thread there([&] {
        const auto face = registerFontFile(file);
        ASSERT_TRUE(face);
        EXPECT_EQ(face->family, "Zvprob");
        auto font = sdk::Font::named("Zvprob-Black", 22);
        ASSERT_TRUE(font);
        drawnThere = picture(*font);
    });
    there.join();
    ASSERT_EQ(inApplicationFonts(file), 1);
    ASSERT_TRUE(hasInk(drawnThere, sdk::Rect{0, 0, 240, 40}));
    EXPECT_GT(sdk::ScreenRenderer::differingFraction(drawnThere, before), 0.01);

    // Back on the main thread, the face's texts are drawn in it, as the other thread drew them.
    auto font = sdk::Font::named("Zvprob-Black", 22);
    ASSERT_TRUE(font);
    const auto drawnHere = picture(*font);
    EXPECT_LT(sdk::ScreenRenderer::differingFraction(drawnHere, drawnThere), 0.001);
    EXPECT_GT(sdk::ScreenRenderer::differingFraction(drawnHere, before), 0.01);

    // A thread started afterwards draws it too.
    sdk::Image drawnLater;
    std::thread([&] { drawnLater = picture(*font); }).join();
    EXPECT_LT(sdk::ScreenRenderer::differingFraction(drawnLater, drawnThere), 0.001);
}

TEST(ScreenRenderer, ALabelOfAnyLinesAsWideAsItsTextDrawsItOnOneLine) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 200, 40});
    root->setBackgroundColor(sdk::Color::white(1));
    auto label = std::make_shared<sdk::Label>();
    label->setText("PROPUESTA");
    label->font = sdk::Font::boldSystemFont(10);
    label->textColor = sdk::Color::rgb255(0, 0, 0);
    label->numberOfLines = 0;
    // Measured as the walk measures its screens: by the drawing library's own shaping.
    ASSERT_TRUE(sdk::ScreenRenderer::installTextMeasurement());
    struct Restore { ~Restore() { sdk::TextMeasurement::setMeasurer(nullptr); } } restore;
    const auto natural = label->intrinsicContentSize();
    label->setFrame(sdk::Rect{0, 0, natural.width, 40});
    root->addSubview(label);
    auto image = sdk::ScreenRenderer::render(*root);
    label->setFrame(sdk::Rect{0, 0, 200, 40});
    auto wide = sdk::ScreenRenderer::render(*root);
    // One line, as in a box of room to spare.
    EXPECT_EQ(inkedRows(image, sdk::Rect{0, 0, 200, 40}), inkedRows(wide, sdk::Rect{0, 0, 200, 40}));
    EXPECT_TRUE(hasInk(image, sdk::Rect{0, 14, natural.width, 12}));
}

// The first and the last row of the box with ink in it (-1, -1: none).
std::pair<int, int> inkSpan(const sdk::Image& image, sdk::Rect box) {
    int first = -1, last = -1;
    for (int y = static_cast<int>(box.y()); y < static_cast<int>(box.maxY()); ++y) {
        if (!hasInk(image, sdk::Rect{box.x(), static_cast<double>(y), box.width(), 1})) continue;
        if (first < 0) first = y;
        last = y;
    }
    return {first, last};
}

sdk::AttributedString spaced(const std::string& text, std::optional<double> lineSpacing) {
    sdk::TextAttributes attributes;
    attributes.lineSpacing = lineSpacing;
    return sdk::AttributedString(text, attributes);
}

TEST(ScreenRenderer, ALabelsLineSpacingStandsBetweenItsLinesAsDrawnAndMeasured) {
    ASSERT_TRUE(sdk::ScreenRenderer::installTextMeasurement());
    struct Restore { ~Restore() { sdk::TextMeasurement::setMeasurer(nullptr); } } restore;
    struct Case {
        std::string text;
        int gaps;  // lines less one: the spacing stands between lines only, never after the last
    };
    for (const auto& c : std::vector<Case>{{"Uno\nDos\nTres", 2}, {"Cuidado facial", 0}}) {
        SCOPED_TRACE(c.text);
        auto draw = [&](std::optional<double> lineSpacing) {
            auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 200, 200});
            root->setBackgroundColor(sdk::Color::white(1));
            auto label = std::make_shared<sdk::Label>();
            label->font = sdk::Font::systemFont(14);
            label->textColor = sdk::Color::rgb255(0, 0, 0);
            label->numberOfLines = 0;
            label->setAttributedText(spaced(c.text, lineSpacing));
            const auto measured = label->sizeThatFits(sdk::Size{200, 0});
            EXPECT_EQ(label->intrinsicContentSize(), measured);
            label->setFrame(sdk::Rect{0, 0, 200, measured.height});
            root->addSubview(label);
            return std::pair{measured, inkSpan(sdk::ScreenRenderer::render(*root), sdk::Rect{0, 0, 200, 200})};
        };
        const auto [plainSize, plainInk] = draw(std::nullopt);
        const auto [spacedSize, spacedInk] = draw(6.0);
        ASSERT_GE(plainInk.first, 0);
        EXPECT_EQ(spacedSize.height, plainSize.height + 6 * c.gaps) << "measured";
        // Drawn in its measured box, the text starts where it did and reaches 6 points further a gap.
        EXPECT_NEAR(spacedInk.first, plainInk.first, 1);
        EXPECT_NEAR(spacedInk.second - spacedInk.first, plainInk.second - plainInk.first + 6 * c.gaps, 1) << "drawn";
        EXPECT_LT(spacedInk.second, spacedSize.height + 1) << "the drawn text fits its measured size";
    }
}

// A label's line-height multiple sets its lines closer (or further) than its font's own height.
TEST(ScreenRenderer, ALabelsLineHeightMultipleSetsItsLinesApart) {
    auto draw = [](std::optional<double> multiple) {
        auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 200, 200});
        root->setBackgroundColor(sdk::Color::white(1));
        auto label = std::make_shared<sdk::Label>(sdk::Rect{0, 0, 200, 200});
        label->numberOfLines = 0;
        label->font = sdk::Font::systemFont(16);
        label->textColor = sdk::Color::rgb255(0, 0, 0);
        sdk::TextAttributes lines;
        lines.lineHeightMultiple = multiple;
        label->setAttributedText(sdk::AttributedString("Mis pedidos\nMis pedidos\nMis pedidos", lines));
        root->addSubview(label);
        return inkSpan(sdk::ScreenRenderer::render(*root), sdk::Rect{0, 0, 200, 200});
    };
    const auto own = draw(std::nullopt);
    const auto tight = draw(0.5);
    ASSERT_GE(own.first, 0);
    ASSERT_GE(tight.first, 0);
    EXPECT_LT(tight.second - tight.first, own.second - own.first - 10);
}

TEST(ScreenRenderer, ATextViewsAttributedLineSpacingStandsBetweenItsLines) {
    auto draw = [](std::optional<double> lineSpacing) {
        auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 200, 300});
        root->setBackgroundColor(sdk::Color::white(1));
        auto textView = std::make_shared<sdk::TextView>();
        textView->setFrame(sdk::Rect{0, 0, 200, 300});
        textView->font = sdk::Font::systemFont(14);
        textView->textColor = sdk::Color::rgb255(0, 0, 0);
        textView->setAttributedText(spaced("Uno\nDos\nTres\nCuatro", lineSpacing));
        root->addSubview(textView);
        return inkSpan(sdk::ScreenRenderer::render(*root), sdk::Rect{0, 0, 200, 300});
    };
    const auto plain = draw(std::nullopt);
    const auto wide = draw(6.0);
    ASSERT_GE(plain.first, 0);
    EXPECT_NEAR(wide.first, plain.first, 1);
    EXPECT_NEAR(wide.second - wide.first, plain.second - plain.first + 18, 1);
}

TEST(ScreenRenderer, DrawsImagesAsTheirContentModePlacesThem) {
    sdk::Image blue;
    blue.pixelWidth = 2;
    blue.pixelHeight = 1;
    blue.rgba = {0, 0, 255, 255, 0, 0, 255, 255};
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 40, 40});
    root->setBackgroundColor(sdk::Color::white(1));
    auto view = std::make_shared<sdk::ImageView>(blue);
    view->setFrame(sdk::Rect{0, 0, 40, 40});
    view->contentMode = sdk::ContentMode::scaleAspectFit;
    root->addSubview(view);
    auto image = sdk::ScreenRenderer::render(*root);
    EXPECT_TRUE(near(at(image, 20, 20), 0, 0, 255, 20));  // the 2:1 picture fits across the middle
    EXPECT_TRUE(near(at(image, 20, 3), 255, 255, 255));
}

TEST(ScreenRenderer, DrawsAPresentedShareSheetWithItsPreviewOverItsActivities) {
    for (const bool withActivity : {false, true}) {
        sdk::test::ScopedManualClock clock;
        if (withActivity)
            sdk::ActivityViewController::registerSystemActivity(
                {"test.activity.Keep", "Guardar", [](const std::vector<sdk::ActivityItem>&) { return true; },
                 [](const std::vector<sdk::ActivityItem>&, std::function<void(std::optional<sdk::Error>)> done) { done(std::nullopt); }});
        auto window = std::make_shared<sdk::Window>(sdk::Rect{0, 0, 390, 844});
        auto screen = std::make_shared<sdk::ViewController>();
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        screen->view()->setBackgroundColor(sdk::Color::white(1));
        auto plain = sdk::ScreenRenderer::render(*window);
        auto share = std::make_shared<sdk::ActivityViewController>(
            std::vector<sdk::ActivityItem>{sdk::ActivityItem::makeText("Mira esto: https://x.test/enlace")});
        screen->present(share, false);
        sdk::test::drainMainQueue();
        auto withSheet = sdk::ScreenRenderer::render(*window);
        // The screen above the sheet is dimmed, not covered; the preview card holds the text and
        // stands above the sheet's own activities, which are drawn too.
        EXPECT_LT(at(withSheet, 10, 10).r, 200) << withActivity;
        EXPECT_GT(at(withSheet, 10, 10).r, 100) << withActivity;
        // The sheet's cancel button stands at its foot, drawn; the sheet's own activities above it.
        const auto cancel = sdk::finder::findByIdentifier(share->view(), "activity.cancel");
        ASSERT_TRUE(cancel);
        EXPECT_EQ(cancel->frame().maxY(), 844 - 34);
        EXPECT_TRUE(hasInk(withSheet, cancel->frame()));
        double panelTop = cancel->frame().y();
        for (const auto& sub : share->view()->subviews())
            if (sub != cancel) panelTop = std::min(panelTop, sub->frame().y());
        EXPECT_EQ(panelTop < cancel->frame().y(), withActivity);
        const int cardBottom = static_cast<int>(panelTop) - 8;
        EXPECT_TRUE(near(at(withSheet, 30, cardBottom - 4), 242, 242, 247)) << withActivity;
        EXPECT_TRUE(hasInk(withSheet, sdk::Rect{24, panelTop - 70, 340, 60})) << withActivity;
        if (withActivity) {
            EXPECT_TRUE(hasInk(withSheet, sdk::Rect{16, panelTop, 358, 50}));  // the activity's title
            sdk::ActivityViewController::unregisterSystemActivity("test.activity.Keep");
        }
        EXPECT_GT(sdk::ScreenRenderer::differingFraction(plain, withSheet), 0.5) << withActivity;
        share->finish(std::nullopt, false);
    }
}

// A picture handed to the sheet itself (a photo just taken) previews as the picture, titled as the
// system titles a photo.
TEST(ScreenRenderer, ASharedPictureShowsInTheSheetsPreview) {
    sdk::test::ScopedManualClock clock;
    auto window = std::make_shared<sdk::Window>(sdk::Rect{0, 0, 390, 844});
    auto screen = std::make_shared<sdk::ViewController>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    sdk::Image red;
    red.pixelWidth = red.pixelHeight = 10;
    for (int i = 0; i < 100; ++i) red.rgba.insert(red.rgba.end(), {255, 0, 0, 255});
    auto share = std::make_shared<sdk::ActivityViewController>(std::vector<sdk::ActivityItem>{sdk::ActivityItem::makeImage(red)});
    // No activity at all, neither the system's list nor the sheet's own panel: the card stands at the bottom.
    share->excludedActivityTypes = share->availableActivityTypes();
    for (auto type : {sdk::ActivityType::message, sdk::ActivityType::mail, sdk::ActivityType::copyToPasteboard,
                      sdk::ActivityType::saveToCameraRoll, sdk::ActivityType::print})
        share->excludedActivityTypes.emplace_back(type);
    screen->present(share, false);
    sdk::test::drainMainQueue();
    auto picture = sdk::ScreenRenderer::render(*window);
    // The card ends 8 points above the sheet's cancel button; the picture fills its 88-point square.
    const auto cancel = sdk::finder::findByIdentifier(share->view(), "activity.cancel");
    ASSERT_TRUE(cancel);
    const int cardTop = static_cast<int>(cancel->frame().y()) - 8 - (88 + 48);
    EXPECT_TRUE(near(at(picture, 24 + 44, cardTop + 16 + 44), 255, 0, 0));
    // Beside it the photo's title, one line, as beside a picture shared as a file.
    const int titleRows = inkedRows(picture, sdk::Rect{116, static_cast<double>(cardTop + 16), 250, 88});
    EXPECT_GT(titleRows, 0);
    EXPECT_LT(titleRows, 18);
    share->finish(std::nullopt, false);
}

// A picture shared as a file (the share screen's copy, named by a made-up number) previews as the
// picture, titled as the system titles a photo, not by its file name; "Cancelar" ends the sheet
// with nothing done.
TEST(ScreenRenderer, APictureSharedAsAFileShowsAsThePictureAndTheSheetOffersCancel) {
    sdk::test::ScopedManualClock clock;
    auto window = std::make_shared<sdk::Window>(sdk::Rect{0, 0, 390, 844});
    auto screen = std::make_shared<sdk::ViewController>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    sdk::Image red;
    red.pixelWidth = red.pixelHeight = 10;
    for (int i = 0; i < 100; ++i) red.rgba.insert(red.rgba.end(), {255, 0, 0, 255});
    const std::string folder = sdk::test::makeTempDir("share");
    const std::string file = folder + "/imgE2A3BE0B-8C1D-4F57-9B7A-2D5C1E3F4A6B.jpeg";
    auto jpeg = sdk::ImageEncoder::jpegData(red, 1.0);
    ASSERT_TRUE(jpeg);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(jpeg->data()), static_cast<std::streamsize>(jpeg->size()));
    const sdk::ActivityItem item = sdk::ActivityItem::makeURL("file://" + file);
    EXPECT_TRUE(item.isPictureFile());
    EXPECT_FALSE(sdk::ActivityItem::makeFile(folder + "/lanzamiento-3.mp4").isPictureFile());
    auto share = std::make_shared<sdk::ActivityViewController>(std::vector<sdk::ActivityItem>{item});
    share->excludedActivityTypes = share->availableActivityTypes();
    for (auto type : {sdk::ActivityType::message, sdk::ActivityType::mail, sdk::ActivityType::copyToPasteboard,
                      sdk::ActivityType::saveToCameraRoll, sdk::ActivityType::print})
        share->excludedActivityTypes.emplace_back(type);
    std::vector<std::pair<std::optional<std::string>, bool>> outcomes;
    share->completionWithItemsHandler = [&](std::optional<std::string> type, bool completed, std::optional<sdk::Error>) {
        outcomes.emplace_back(type, completed);
    };
    screen->present(share, false);
    sdk::test::drainMainQueue();
    auto picture = sdk::ScreenRenderer::render(*window);
    const auto cancel = std::dynamic_pointer_cast<sdk::Button>(sdk::finder::findByIdentifier(share->view(), "activity.cancel"));
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->currentTitle(), std::string(sdk::SystemTexts::current().cancel));
    const int cardTop = static_cast<int>(cancel->frame().y()) - 8 - (88 + 48);
    EXPECT_TRUE(near(at(picture, 24 + 44, cardTop + 16 + 44), 255, 0, 0, 24));
    // One line beside the picture: the photo's title, not a name running over two lines.
    const int titleRows = inkedRows(picture, sdk::Rect{116, static_cast<double>(cardTop + 16), 250, 88});
    EXPECT_GT(titleRows, 0);
    EXPECT_LT(titleRows, 18);
    ASSERT_TRUE(sdk::finder::tap(cancel));
    sdk::test::drainMainQueue();
    EXPECT_TRUE(share->isFinished());
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes.front().first, std::nullopt);
    EXPECT_FALSE(outcomes.front().second);
}

// A movie shared as a file previews as the picture it opens on, standing as it plays (a portrait
// recording turned a quarter), beside its file's name; a file that is no movie keeps the name only.
TEST(ScreenRenderer, AMovieSharedAsAFileShowsItsFirstFrameUpright) {
    sdk::test::ScopedManualClock clock;
    const std::string folder = sdk::test::makeTempDir("share-movie");
    // Stored 16 x 8, left half red and right half blue, shown a quarter turned: red above blue.
    ASSERT_TRUE(sdk::video::writeTestMovie(folder + "/story.mov", 16, 8, 3, 10, 90));
    std::ofstream(folder + "/broken.mp4") << "no movie";
    struct Case {
        std::string file;
        bool framed;
    };
    for (const auto& c : {Case{"story.mov", true}, Case{"broken.mp4", false}}) {
        SCOPED_TRACE(c.file);
        auto window = std::make_shared<sdk::Window>(sdk::Rect{0, 0, 390, 844});
        auto screen = std::make_shared<sdk::ViewController>();
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        auto share = std::make_shared<sdk::ActivityViewController>(std::vector<sdk::ActivityItem>{sdk::ActivityItem::makeFile(folder + "/" + c.file)});
        share->excludedActivityTypes = share->availableActivityTypes();
        for (auto type : {sdk::ActivityType::message, sdk::ActivityType::mail, sdk::ActivityType::copyToPasteboard,
                          sdk::ActivityType::saveToCameraRoll, sdk::ActivityType::print})
            share->excludedActivityTypes.emplace_back(type);
        screen->present(share, false);
        sdk::test::drainMainQueue();
        auto picture = sdk::ScreenRenderer::render(*window);
        const auto cancel = sdk::finder::findByIdentifier(share->view(), "activity.cancel");
        ASSERT_TRUE(cancel);
        const int cardTop = static_cast<int>(cancel->frame().y()) - 8 - (88 + 48);
        if (c.framed) {
            const auto top = at(picture, 24 + 30, cardTop + 16 + 20), bottom = at(picture, 24 + 30, cardTop + 16 + 68);
            EXPECT_GT(top.r, 90);
            EXPECT_LT(top.b, 40);
            EXPECT_GT(bottom.b, 90);
            EXPECT_LT(bottom.r, 40);
            // Its name beside it.
            EXPECT_TRUE(hasInk(picture, sdk::Rect{116, static_cast<double>(cardTop + 16), 250, 88}));
        } else {
            // No picture: nothing red or blue over the sheet, only the name.
            int coloured = 0;
            for (int y = static_cast<int>(cancel->frame().y()) - 200; y < static_cast<int>(cancel->frame().y()); ++y)
                for (int x = 16; x < 374; ++x) {
                    const auto p = at(picture, x, y);
                    coloured += (p.r > 90 && p.b < 40 && p.g < 40) || (p.b > 90 && p.r < 40 && p.g < 40);
                }
            EXPECT_EQ(coloured, 0);
        }
        share->finish(std::nullopt, false);
    }
}

TEST(ScreenRenderer, ScalesPicturesIntoTheirViewByContentModeAndClipsThemToIt) {
    // Four quadrants: red, green above; blue, yellow below.
    sdk::Image quads;
    quads.pixelWidth = 2;
    quads.pixelHeight = 2;
    quads.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 0, 255};
    struct Probe { int x, y, r, g, b; };
    struct Case { const char* name; sdk::ContentMode mode; std::vector<Probe> probes; };
    // The image view stands at (20, 30), 40 x 20, on white; the probes are picture coordinates.
    const Case cases[] = {
        {"scale to fill", sdk::ContentMode::scaleToFill,
         {{25, 33, 255, 0, 0}, {55, 33, 0, 255, 0}, {25, 47, 0, 0, 255}, {55, 47, 255, 255, 0}}},
        {"aspect fit", sdk::ContentMode::scaleAspectFit,
         {{25, 40, 255, 255, 255}, {33, 33, 255, 0, 0}, {47, 47, 255, 255, 0}, {55, 40, 255, 255, 255}}},
        {"aspect fill", sdk::ContentMode::scaleAspectFill,
         {{25, 31, 255, 0, 0}, {55, 31, 0, 255, 0}, {25, 48, 0, 0, 255}, {55, 48, 255, 255, 0},
          {25, 27, 255, 255, 255}, {25, 53, 255, 255, 255}}},
        {"top left", sdk::ContentMode::topLeft, {{20, 30, 255, 0, 0}, {21, 31, 255, 255, 0}, {40, 40, 255, 255, 255}}},
        {"bottom right", sdk::ContentMode::bottomRight, {{58, 48, 255, 0, 0}, {59, 49, 255, 255, 0}, {40, 40, 255, 255, 255}}},
        {"centre", sdk::ContentMode::center, {{39, 39, 255, 0, 0}, {40, 40, 255, 255, 0}, {25, 33, 255, 255, 255}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 80, 80});
        root->setBackgroundColor(sdk::Color::white(1));
        auto view = std::make_shared<sdk::ImageView>(quads);
        view->setFrame(sdk::Rect{20, 30, 40, 20});
        view->contentMode = c.mode;
        root->addSubview(view);
        auto image = sdk::ScreenRenderer::render(*root);
        ASSERT_EQ(image.pixelWidth, 80);
        for (const auto& p : c.probes) {
            auto px = at(image, p.x, p.y);
            EXPECT_TRUE(near(px, p.r, p.g, p.b, 24)) << "at " << p.x << "," << p.y << ": " << px.r << " " << px.g << " " << px.b;
        }
    }
}

// The same four quadrants turned or mirrored by the image's orientation, and a template image
// drawn as its shape in the view's tint.
TEST(ScreenRenderer, DrawsAnImageInItsOrientationAndATemplateInTheTint) {
    sdk::Image quads;
    quads.pixelWidth = 2;
    quads.pixelHeight = 2;
    quads.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 0, 0};
    struct Case {
        const char* name;
        sdk::Image::Orientation orientation;
        std::array<std::array<int, 3>, 3> topLeftTopRightBottomLeft;
    };
    const Case cases[] = {
        {"up", sdk::Image::Orientation::up, {{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}}},
        {"down", sdk::Image::Orientation::down, {{{255, 255, 255}, {0, 0, 255}, {0, 255, 0}}}},
        {"up mirrored", sdk::Image::Orientation::upMirrored, {{{0, 255, 0}, {255, 0, 0}, {255, 255, 255}}}},
        {"down mirrored", sdk::Image::Orientation::downMirrored, {{{0, 0, 255}, {255, 255, 255}, {255, 0, 0}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 40, 40});
        root->setBackgroundColor(sdk::Color::white(1));
        auto view = std::make_shared<sdk::ImageView>(quads.withOrientation(c.orientation));
        view->setFrame(sdk::Rect{0, 0, 40, 40});
        view->contentMode = sdk::ContentMode::scaleToFill;
        root->addSubview(view);
        auto image = sdk::ScreenRenderer::render(*root);
        const auto& e = c.topLeftTopRightBottomLeft;
        EXPECT_TRUE(near(at(image, 10, 10), e[0][0], e[0][1], e[0][2], 24));
        EXPECT_TRUE(near(at(image, 30, 10), e[1][0], e[1][1], e[1][2], 24));
        EXPECT_TRUE(near(at(image, 10, 30), e[2][0], e[2][1], e[2][2], 24));
    }
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 40, 40});
    root->setBackgroundColor(sdk::Color::white(1));
    auto view = std::make_shared<sdk::ImageView>(quads.withRenderingMode(sdk::Image::RenderingMode::alwaysTemplate));
    view->setFrame(sdk::Rect{0, 0, 40, 40});
    view->contentMode = sdk::ContentMode::scaleToFill;
    view->setTintColor(sdk::Color::hex("#808080"));
    root->addSubview(view);
    auto image = sdk::ScreenRenderer::render(*root);
    EXPECT_TRUE(near(at(image, 10, 10), 128, 128, 128, 24)) << "the red quadrant takes the tint";
    EXPECT_TRUE(near(at(image, 30, 10), 128, 128, 128, 24)) << "and so does the green one";
    EXPECT_TRUE(near(at(image, 30, 30), 255, 255, 255, 24)) << "the clear quadrant stays clear";

    // A disabled button keeps the image of its normal state, drawn as a template in its tint.
    auto arrow = sdk::Button::make(sdk::Button::Type::custom);
    arrow->setFrame(sdk::Rect{0, 0, 40, 40});
    sdk::Image dot;
    dot.pixelWidth = dot.pixelHeight = 1;
    dot.rgba = {255, 0, 0, 255};
    dot.scale = 1.0 / 20;  // 20 by 20 points
    arrow->setImage(dot.withRenderingMode(sdk::Image::RenderingMode::alwaysTemplate));
    arrow->setTintColor(sdk::Color::hex("#808080"));
    arrow->setEnabled(false);
    auto host = std::make_shared<sdk::View>(sdk::Rect{0, 0, 40, 40});
    host->setBackgroundColor(sdk::Color::white(1));
    host->addSubview(arrow);
    auto drawn = sdk::ScreenRenderer::render(*host);
    EXPECT_TRUE(near(at(drawn, 20, 20), 128, 128, 128, 24));
}

TEST(ScreenRenderer, DrawsAPictureDecodedFromBytes) {
    sdk::Image green;
    green.pixelWidth = 3;
    green.pixelHeight = 3;
    for (int i = 0; i < 9; ++i) green.rgba.insert(green.rgba.end(), {0, 160, 0, 255});
    auto bytes = sdk::ImageCodec::pngData(green);
    ASSERT_TRUE(bytes.has_value());
    auto decoded = sdk::image::fromData(*bytes);
    ASSERT_TRUE(decoded.has_value());
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 30, 30});
    root->setBackgroundColor(sdk::Color::white(1));
    auto view = std::make_shared<sdk::ImageView>(decoded);
    view->setFrame(sdk::Rect{0, 0, 30, 30});
    view->contentMode = sdk::ContentMode::scaleAspectFill;
    root->addSubview(view);
    auto image = sdk::ScreenRenderer::render(*root);
    EXPECT_TRUE(near(at(image, 15, 15), 0, 160, 0));
    EXPECT_TRUE(near(at(image, 2, 27), 0, 160, 0));
}

// A view that a test's own glyph lookup answers for, as a kit's icon view.
struct GlyphTestView : sdk::View {};

TEST(ScreenRenderer, DrawsTheGlyphsKitsGiveTheirIconViewsAndImages) {
    static const bool registered = [] {
        sdk::IconGlyphs::addViewLookup([](const sdk::View& view) -> std::optional<sdk::IconGlyph> {
            if (!dynamic_cast<const GlyphTestView*>(&view)) return std::nullopt;
            return sdk::IconGlyph{"\u25A0", "DejaVu Sans", 28, sdk::Color::rgb255(255, 0, 0), std::nullopt, {}};
        });
        sdk::IconGlyphs::addNameLookup([](std::string_view name, double size) -> std::optional<sdk::IconGlyph> {
            if (name != "test-square-icon") return std::nullopt;
            return sdk::IconGlyph{"\u25A0", "DejaVu Sans", size, std::nullopt, sdk::Color::rgb255(0, 200, 0), {}};
        });
        return true;
    }();
    ASSERT_TRUE(registered);
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 80, 40});
    root->setBackgroundColor(sdk::Color::white(1));
    auto icon = std::make_shared<GlyphTestView>();
    icon->setFrame(sdk::Rect{0, 0, 40, 40});
    root->addSubview(icon);
    // A template image named after an icon: the glyph in the view's tint, over its green disc.
    auto image = std::make_shared<sdk::ImageView>(sdk::Image::named("test-square-icon"));
    image->setFrame(sdk::Rect{40, 0, 40, 40});
    image->rendersAsTemplate = true;
    image->setTintColor(sdk::Color::rgb255(0, 0, 255));
    root->addSubview(image);
    auto picture = sdk::ScreenRenderer::render(*root);
    EXPECT_TRUE(near(at(picture, 20, 20), 255, 0, 0, 24));
    EXPECT_TRUE(near(at(picture, 2, 2), 255, 255, 255));
    EXPECT_TRUE(near(at(picture, 60, 20), 0, 0, 255, 24));
    EXPECT_TRUE(near(at(picture, 60, 3), 0, 200, 0, 24));
    EXPECT_TRUE(near(at(picture, 41, 1), 255, 255, 255));
}

TEST(ScreenRenderer, DrawsTheBellSymbolAsABellOutlineOrFilled) {
    struct Case { const char* name; bool hollow; };
    const Case cases[] = {{"bell", true}, {"bell.fill", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(sdk::IconGlyphs::systemSymbol(c.name, 40).has_value());
        EXPECT_EQ(sdk::IconGlyphs::systemSymbol(c.name, 40)->shape, c.name);
        auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 40, 40});
        root->setBackgroundColor(sdk::Color::white(1));
        auto image = std::make_shared<sdk::ImageView>(sdk::Image::named(c.name));
        image->setFrame(sdk::Rect{0, 0, 40, 40});
        image->rendersAsTemplate = true;
        image->setTintColor(sdk::Color::rgb255(0, 0, 0));
        root->addSubview(image);
        auto picture = sdk::ScreenRenderer::render(*root);
        // A 32-point bell centred in the box: the knob on its crown, a narrow crown, a rim wider
        // than the crown, and the clapper under the rim.
        EXPECT_TRUE(hasInk(picture, sdk::Rect{19, 6, 3, 3}));
        EXPECT_FALSE(hasInk(picture, sdk::Rect{2, 6, 8, 5}));
        EXPECT_FALSE(hasInk(picture, sdk::Rect{30, 6, 8, 5}));
        EXPECT_TRUE(hasInk(picture, sdk::Rect{7, 26, 4, 3}));
        EXPECT_TRUE(hasInk(picture, sdk::Rect{29, 26, 4, 3}));
        EXPECT_TRUE(hasInk(picture, sdk::Rect{18, 30, 4, 2}));
        EXPECT_FALSE(hasInk(picture, sdk::Rect{0, 34, 40, 6}));
        // The outline leaves the body white inside; the filled bell inks it.
        EXPECT_EQ(hasInk(picture, sdk::Rect{18, 16, 4, 4}), !c.hollow);
    }
}

// The next-keyboard key of a keyboard screen shows a globe, as the phone's own strip does, and
// not a character that reads as another key.
TEST(ScreenRenderer, DrawsTheGlobeSymbolAsAGlobeInTheViewsTint) {
    ASSERT_TRUE(sdk::IconGlyphs::systemSymbol("globe", 40).has_value());
    EXPECT_EQ(sdk::IconGlyphs::systemSymbol("globe", 40)->shape, "globe");
    EXPECT_TRUE(sdk::IconGlyphs::systemSymbol("globe", 40)->text.empty());
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 40, 40});
    root->setBackgroundColor(sdk::Color::white(1));
    auto image = std::make_shared<sdk::ImageView>(sdk::Image::named("globe"));
    image->setFrame(sdk::Rect{0, 0, 40, 40});
    image->rendersAsTemplate = true;
    image->setTintColor(sdk::Color::rgb255(0, 0, 255));
    root->addSubview(image);
    auto picture = sdk::ScreenRenderer::render(*root);
    // A ring of radius about 14 round the middle, its equator and axis, and the space between
    // the ring, the meridian, the equator and a parallel left white.
    EXPECT_TRUE(hasInk(picture, sdk::Rect{18, 4, 4, 3}));
    EXPECT_TRUE(hasInk(picture, sdk::Rect{9, 19, 3, 2}));
    EXPECT_TRUE(hasInk(picture, sdk::Rect{19, 30, 2, 3}));
    EXPECT_FALSE(hasInk(picture, sdk::Rect{8, 15, 2, 2}));
    EXPECT_FALSE(hasInk(picture, sdk::Rect{0, 0, 4, 4}));
    const auto top = at(picture, 20, 6);
    EXPECT_GT(top.b, top.r + 60);  // in the view's tint
}

TEST(ScreenRenderer, DrawsTheMagnifyingGlassSymbolAsARingWithItsHandle) {
    ASSERT_TRUE(sdk::IconGlyphs::systemSymbol("magnifyingglass", 40).has_value());
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 40, 40});
    root->setBackgroundColor(sdk::Color::white(1));
    auto image = std::make_shared<sdk::ImageView>(sdk::Image::named("magnifyingglass"));
    image->setFrame(sdk::Rect{0, 0, 40, 40});
    image->rendersAsTemplate = true;
    image->setTintColor(sdk::Color::rgb255(0, 0, 0));
    root->addSubview(image);
    auto picture = sdk::ScreenRenderer::render(*root);
    // A 32-point glass centred in the box: the ring round an empty middle, the handle reaching
    // to the lower right, nothing in the other corners.
    EXPECT_TRUE(hasInk(picture, sdk::Rect{17, 8, 3, 3}));
    EXPECT_TRUE(hasInk(picture, sdk::Rect{8, 17, 3, 3}));
    EXPECT_FALSE(hasInk(picture, sdk::Rect{16, 16, 4, 4}));
    EXPECT_TRUE(hasInk(picture, sdk::Rect{30, 30, 4, 4}));
    EXPECT_FALSE(hasInk(picture, sdk::Rect{32, 2, 6, 6}));
    EXPECT_FALSE(hasInk(picture, sdk::Rect{2, 32, 6, 6}));
}

TEST(ScreenRenderer, DrawsTheCheckmarkCircleSymbolAsACheckInsideARing) {
    ASSERT_TRUE(sdk::IconGlyphs::systemSymbol("checkmark.circle", 40).has_value());
    EXPECT_EQ(sdk::IconGlyphs::systemSymbol("checkmark.circle", 40)->shape, "checkmark.circle");
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 40, 40});
    root->setBackgroundColor(sdk::Color::white(1));
    auto image = std::make_shared<sdk::ImageView>(sdk::Image::named("checkmark.circle"));
    image->setFrame(sdk::Rect{0, 0, 40, 40});
    image->rendersAsTemplate = true;
    image->setTintColor(sdk::Color::rgb255(0, 0, 0));
    root->addSubview(image);
    auto picture = sdk::ScreenRenderer::render(*root);
    // A 32-point ring centred in the box, inked at its top, left and right, white between the
    // ring and the check, with the check's low corner left of the middle; the corners are clear.
    EXPECT_TRUE(hasInk(picture, sdk::Rect{19, 5, 3, 2}));
    EXPECT_TRUE(hasInk(picture, sdk::Rect{5, 19, 2, 3}));
    EXPECT_TRUE(hasInk(picture, sdk::Rect{33, 19, 2, 3}));
    EXPECT_FALSE(hasInk(picture, sdk::Rect{18, 9, 4, 3}));
    EXPECT_TRUE(hasInk(picture, sdk::Rect{17, 23, 3, 3}));
    EXPECT_TRUE(hasInk(picture, sdk::Rect{25, 15, 3, 3}));
    EXPECT_FALSE(hasInk(picture, sdk::Rect{1, 1, 4, 4}));
    EXPECT_FALSE(hasInk(picture, sdk::Rect{35, 35, 4, 4}));
}

TEST(ScreenRenderer, DrawsTheBagSymbolAsABagWithItsHandle) {
    ASSERT_TRUE(sdk::IconGlyphs::systemSymbol("bag", 40).has_value());
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 40, 40});
    root->setBackgroundColor(sdk::Color::white(1));
    auto image = std::make_shared<sdk::ImageView>(sdk::Image::named("bag"));
    image->setFrame(sdk::Rect{0, 0, 40, 40});
    image->rendersAsTemplate = true;
    image->setTintColor(sdk::Color::rgb255(0, 0, 0));
    root->addSubview(image);
    auto picture = sdk::ScreenRenderer::render(*root);
    // A 32-point bag centred in the box: the handle's top over the mouth, the mouth's corners,
    // the wider bottom's corners and an empty body; nothing above the handle.
    EXPECT_TRUE(hasInk(picture, sdk::Rect{19, 10, 3, 3}));
    EXPECT_TRUE(hasInk(picture, sdk::Rect{9, 14, 3, 3}));
    EXPECT_TRUE(hasInk(picture, sdk::Rect{28, 14, 3, 3}));
    EXPECT_TRUE(hasInk(picture, sdk::Rect{7, 31, 3, 3}));
    EXPECT_TRUE(hasInk(picture, sdk::Rect{30, 31, 3, 3}));
    EXPECT_FALSE(hasInk(picture, sdk::Rect{16, 20, 8, 8}));
    EXPECT_FALSE(hasInk(picture, sdk::Rect{14, 1, 12, 6}));
}

TEST(ScreenRenderer, DrawsTheLipstickShapeUprightWithItsSlantedBullet) {
    // A kit names the shape for its make-up icon; an image of that name stands for it here.
    sdk::IconGlyphs::addNameLookup([](std::string_view name, double pointSize) -> std::optional<sdk::IconGlyph> {
        if (name != "test.lipstick") return std::nullopt;
        sdk::IconGlyph glyph;
        glyph.shape = "lipstick";
        glyph.pointSize = pointSize;
        return glyph;
    });
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 40, 40});
    root->setBackgroundColor(sdk::Color::white(1));
    auto image = std::make_shared<sdk::ImageView>(sdk::Image::named("test.lipstick"));
    image->setFrame(sdk::Rect{0, 0, 40, 40});
    image->rendersAsTemplate = true;
    image->setTintColor(sdk::Color::rgb255(0, 0, 0));
    root->addSubview(image);
    auto picture = sdk::ScreenRenderer::render(*root);
    // The case's bottom corners, the collar's sides, the bullet's high tip on the right and its
    // low shoulder on the left; the case is hollow and the corners above the bullet are clear.
    EXPECT_TRUE(hasInk(picture, sdk::Rect{10, 34, 4, 4}));
    EXPECT_TRUE(hasInk(picture, sdk::Rect{26, 34, 4, 4}));
    EXPECT_TRUE(hasInk(picture, sdk::Rect{22, 3, 4, 4}));
    EXPECT_TRUE(hasInk(picture, sdk::Rect{14, 11, 4, 3}));
    EXPECT_FALSE(hasInk(picture, sdk::Rect{16, 26, 8, 5}));
    EXPECT_FALSE(hasInk(picture, sdk::Rect{12, 1, 4, 6}));
    EXPECT_FALSE(hasInk(picture, sdk::Rect{1, 1, 6, 6}));
}

TEST(ScreenRenderer, DrawsTheStorefrontShapeWithItsAwningDoorAndWindow) {
    sdk::IconGlyphs::addNameLookup([](std::string_view name, double pointSize) -> std::optional<sdk::IconGlyph> {
        if (name != "test.storefront") return std::nullopt;
        sdk::IconGlyph glyph;
        glyph.shape = "storefront";
        glyph.pointSize = pointSize;
        return glyph;
    });
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 40, 40});
    root->setBackgroundColor(sdk::Color::white(1));
    auto image = std::make_shared<sdk::ImageView>(sdk::Image::named("test.storefront"));
    image->setFrame(sdk::Rect{0, 0, 40, 40});
    image->rendersAsTemplate = true;
    image->setTintColor(sdk::Color::rgb255(0, 0, 0));
    root->addSubview(image);
    auto picture = sdk::ScreenRenderer::render(*root);
    // The awning's top edge across its middle, the walls down to the ground on both sides, the
    // door's frame and the window's top; the awning's slope leaves the top corners clear and the
    // awning is hollow, unlike a house's pointed roof.
    EXPECT_TRUE(hasInk(picture, sdk::Rect{18, 3, 4, 4}));
    EXPECT_TRUE(hasInk(picture, sdk::Rect{4, 30, 4, 4}));
    EXPECT_TRUE(hasInk(picture, sdk::Rect{32, 30, 4, 4}));
    EXPECT_TRUE(hasInk(picture, sdk::Rect{11, 30, 3, 4}));
    EXPECT_TRUE(hasInk(picture, sdk::Rect{24, 23, 4, 3}));
    EXPECT_FALSE(hasInk(picture, sdk::Rect{0, 0, 3, 2}));
    EXPECT_FALSE(hasInk(picture, sdk::Rect{37, 0, 3, 2}));
    EXPECT_FALSE(hasInk(picture, sdk::Rect{14, 8, 12, 4}));
}

// A label that draws its text 16 points in from its left edge, as section headers do.
struct InsetTestLabel : sdk::Label {
    sdk::Rect textRect(sdk::Rect bounds) const override {
        return {bounds.x() + 16, bounds.y(), bounds.width() - 16, bounds.height()};
    }
};

TEST(ScreenRenderer, DrawsALabelsTextInTheAreaItsTextRectGives) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 120, 30});
    root->setBackgroundColor(sdk::Color::white(1));
    auto label = std::make_shared<InsetTestLabel>();
    label->setFrame(sdk::Rect{0, 0, 120, 30});
    label->setText("WWW");
    label->textColor = sdk::Color::rgb255(0, 0, 0);
    label->textAlignment = sdk::TextAlignment::left;
    root->addSubview(label);
    auto picture = sdk::ScreenRenderer::render(*root);
    EXPECT_FALSE(hasInk(picture, sdk::Rect{0, 0, 15, 30}));
    EXPECT_TRUE(hasInk(picture, sdk::Rect{16, 0, 30, 30}));
}

// A phone-sized window showing a plain white screen, to present sheets over.
struct WhiteScreen {
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>(sdk::Rect{0, 0, 390, 844});
    std::shared_ptr<sdk::ViewController> screen = std::make_shared<sdk::ViewController>();
    WhiteScreen() {
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        screen->view()->setBackgroundColor(sdk::Color::white(1));
    }
};

TEST(ScreenRenderer, DrawsAPresentedAlertAndTheKeyboard) {
    sdk::test::ScopedManualClock clock;
    const WhiteScreen white;
    const auto& window = white.window;
    const auto& screen = white.screen;
    auto plain = sdk::ScreenRenderer::render(*window);
    auto alert = sdk::AlertController::make("Atención", "La contraseña no es válida.");
    alert->addAction(sdk::AlertAction::make("OK"));
    screen->present(alert, false);
    sdk::test::drainMainQueue();
    auto withAlert = sdk::ScreenRenderer::render(*window);
    // The screen behind is dimmed; the box in the middle is light and holds the texts.
    EXPECT_LT(at(withAlert, 10, 10).r, 200);
    EXPECT_GT(at(withAlert, 66, 372).r, 230);
    EXPECT_TRUE(hasInk(withAlert, sdk::Rect{70, 360, 250, 120}));
    EXPECT_GT(sdk::ScreenRenderer::differingFraction(plain, withAlert), 0.5);

    sdk::ScreenRenderOptions options;
    options.keyboardFrame = sdk::Rect{0, 553, 390, 291};
    alert->dismiss(false);
    sdk::test::drainMainQueue();
    auto withKeyboard = sdk::ScreenRenderer::render(*window, options);
    EXPECT_TRUE(near(at(withKeyboard, 2, 560), 209, 212, 219, 12));
    EXPECT_TRUE(near(at(withKeyboard, 195, 300), 255, 255, 255));
}

// An alert's attributed title and message are drawn in their ranges' own fonts and colours, and
// its actions in the tint of its view (a destructive one stays red).
TEST(ScreenRenderer, AnAlertDrawsItsAttributedTextsAndItsActionsInItsTint) {
    sdk::test::ScopedManualClock clock;
    const WhiteScreen white;
    const auto& window = white.window;
    const auto& screen = white.screen;
    const auto red = sdk::Color::rgb255(200, 0, 0), green = sdk::Color::rgb255(0, 160, 0);
    auto alert = sdk::AlertController::make("", "");
    sdk::TextAttributes big;
    big.font = sdk::Font::boldSystemFont(30);
    alert->setAttributedTitle(sdk::AttributedString("Título", big));
    EXPECT_EQ(alert->title(), "Título");
    sdk::TextAttributes redText;
    redText.foregroundColor = red;
    sdk::AttributedString message("Primera parte ", redText);
    message.append(sdk::AttributedString("y segunda"));
    alert->setAttributedMessage(message);
    EXPECT_EQ(alert->message, "Primera parte y segunda");
    alert->view()->setTintColor(green);
    alert->addAction(sdk::AlertAction::make("Entendido"));
    screen->present(alert, false);
    sdk::test::drainMainQueue();
    const auto picture = sdk::ScreenRenderer::render(*window);
    auto count = [&](const sdk::Color& c) {
        int n = 0;
        for (int y = 0; y < picture.pixelHeight; ++y)
            for (int x = 0; x < picture.pixelWidth; ++x) {
                const auto p = sdk::test::pixelAt(picture, x, y);
                n += std::abs(p.r - c.red * 255) < 30 && std::abs(p.g - c.green * 255) < 30 && std::abs(p.b - c.blue * 255) < 30;
            }
        return n;
    };
    EXPECT_GT(count(red), 20);
    EXPECT_GT(count(green), 20);
    EXPECT_EQ(count(sdk::Color::systemBlue()), 0);
    // The bigger title takes more room: the box is taller than with the plain title.
    const auto inkRows = [&](const sdk::Image& image) {
        int rows = 0;
        const int x = image.pixelWidth / 2;
        for (int y = 0; y < image.pixelHeight; ++y) rows += sdk::test::pixelAt(image, x, y).r > 230;
        return rows;
    };
    const int attributedBox = inkRows(picture);
    alert->dismiss(false);
    sdk::test::drainMainQueue();
    auto plain = sdk::AlertController::make("Título", "Primera parte y segunda");
    plain->addAction(sdk::AlertAction::make("Entendido"));
    screen->present(plain, false);
    sdk::test::drainMainQueue();
    EXPECT_GT(attributedBox, inkRows(sdk::ScreenRenderer::render(*window)));
}

// The keys drawn are those of the kind of input: a digit pad's grid, a decimal pad's separator,
// the letters with their strip.
TEST(ScreenRenderer, TheKeyboardIsDrawnWithTheKeysOfItsKind) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 390, 844});
    root->setBackgroundColor(sdk::Color::white(1));
    const sdk::Rect pad{0, 553, 390, 291};
    const auto& english = sdk::KeyboardKeyTexts::forLanguage("en");
    const auto draw = [&](sdk::KeyboardType type, const sdk::Rect& frame, std::string separator = ".") {
        sdk::ScreenRenderOptions options;
        options.keyboardFrame = frame;
        options.keyboardType = type;
        options.decimalSeparator = std::move(separator);
        options.keyboardLanguage = "en";
        return sdk::ScreenRenderer::render(*root, options);
    };
    const auto keyOf = [&](sdk::KeyboardType type, const sdk::Rect& frame, const std::string& label) {
        for (const auto& key : sdk::KeyboardKeys::layout(type, frame, english, ","))
            if (key.label == label) return key.frame;
        ADD_FAILURE() << "no key " << label;
        return sdk::Rect{};
    };
    const auto numbers = draw(sdk::KeyboardType::numberPad, pad);
    const sdk::Rect five = keyOf(sdk::KeyboardType::numberPad, pad, "5");
    const sdk::Rect zero = keyOf(sdk::KeyboardType::numberPad, pad, "0");
    EXPECT_TRUE(near(at(numbers, static_cast<int>(zero.x()) + 4, static_cast<int>(zero.y()) + 4), 255, 255, 255)) << "a light key";
    EXPECT_TRUE(hasInk(numbers, five.insetBy(30, 6))) << "its digit";
    // Left of 0 the number pad has no key: the keyboard's ground; right of it the delete sign.
    const sdk::Rect empty{6, zero.y(), zero.x() - 12, zero.height()};
    EXPECT_TRUE(near(at(numbers, static_cast<int>(empty.midX()), static_cast<int>(empty.midY())), 209, 212, 219, 12));
    EXPECT_FALSE(hasInk(numbers, empty));
    EXPECT_TRUE(hasInk(numbers, sdk::Rect{zero.maxX() + 6, zero.y(), zero.width(), zero.height()}));

    const auto decimals = draw(sdk::KeyboardType::decimalPad, pad, ",");
    EXPECT_TRUE(hasInk(decimals, empty)) << "the separator stands where the number pad has nothing";
    EXPECT_GT(sdk::ScreenRenderer::differingFraction(numbers, decimals), 0.0);

    const sdk::Rect tall{0, 508, 390, 336};
    const auto letters = draw(sdk::KeyboardType::defaultType, tall);
    const sdk::Rect q = keyOf(sdk::KeyboardType::defaultType, tall, "q");
    EXPECT_TRUE(hasInk(letters, q.insetBy(8, 8)));
    EXPECT_TRUE(hasInk(letters, sdk::Rect{16, 844 - 75 + 8, 40, 40})) << "the globe under the letters";
    EXPECT_FALSE(hasInk(numbers, sdk::Rect{16, 844 - 75 + 8, 40, 40})) << "none under the digits";
    EXPECT_GT(sdk::ScreenRenderer::differingFraction(letters, draw(sdk::KeyboardType::emailAddress, tall)), 0.0)
        << "the email keys' bottom row";
    EXPECT_GT(sdk::ScreenRenderer::differingFraction(numbers, draw(sdk::KeyboardType::defaultType, pad)), 0.05);

    // A return key that searches stands out in blue; the plain one is grey.
    sdk::ScreenRenderOptions searching;
    searching.keyboardFrame = tall;
    searching.keyboardLanguage = "en";
    searching.returnKeyType = sdk::ReturnKeyType::search;
    const auto withSearch = sdk::ScreenRenderer::render(*root, searching);
    sdk::Rect enter;
    for (const auto& key : sdk::KeyboardKeys::layout(sdk::KeyboardType::defaultType, tall, english, ".", sdk::ReturnKeyType::search))
        if (key.label == "search") enter = key.frame;
    ASSERT_FALSE(enter.isEmpty());
    const int ex = static_cast<int>(enter.x()) + 4, ey = static_cast<int>(enter.y()) + 4;
    EXPECT_TRUE(near(at(withSearch, ex, ey), 0, 122, 255, 12));
    EXPECT_TRUE(near(at(letters, ex, ey), 171, 176, 186, 12)) << "the plain return key";
}

TEST(ScreenRenderer, AnAnimatingSpinnerIsDrawnAndAStoppedOneThatHidesIsNot) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 120, 60});
    root->setBackgroundColor(sdk::Color::white(1));
    auto spinning = std::make_shared<sdk::ActivityIndicatorView>();
    spinning->setFrame({0, 0, 60, 60});
    spinning->startAnimating();
    spinning->color = sdk::Color::black();
    auto stopped = std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::large);
    stopped->color = sdk::Color::black();
    stopped->setFrame({60, 0, 60, 60});
    root->addSubview(spinning);
    root->addSubview(stopped);
    auto image = sdk::ScreenRenderer::render(*root);
    EXPECT_TRUE(hasInk(image, sdk::Rect{15, 15, 30, 30}));
    EXPECT_FALSE(hasInk(image, sdk::Rect{60, 0, 60, 60}));
    // One kept on screen while stopped is drawn standing still.
    stopped->hidesWhenStopped = false;
    stopped->setHidden(false);
    EXPECT_TRUE(hasInk(sdk::ScreenRenderer::render(*root), sdk::Rect{60, 0, 60, 60}));
}

// The rows of column `x` that are light (an alert's box over the dimmed screen).
int lightRows(const sdk::Image& image, int x) {
    int rows = 0;
    for (int y = 0; y < image.pixelHeight; ++y) rows += at(image, x, y).r > 230 ? 1 : 0;
    return rows;
}

TEST(ScreenRenderer, TwoAlertActionsStandSideBySideOnlyWhenBothTitlesFitInHalfTheBox) {
    auto window = std::make_shared<sdk::Window>(sdk::Rect{0, 0, 390, 844});
    auto screen = std::make_shared<sdk::ViewController>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    screen->view()->setBackgroundColor(sdk::Color::white(1));
    auto heightWith = [&](const char* first, const char* second) {
        auto alert = sdk::AlertController::make("Ayuda", "");
        alert->addAction(sdk::AlertAction::make(first));
        alert->addAction(sdk::AlertAction::make(second, sdk::AlertAction::Style::cancel));
        screen->present(alert, false);
        sdk::test::drainMainQueue();
        const int rows = lightRows(sdk::ScreenRenderer::render(*window), 66);
        alert->dismiss(false);
        sdk::test::drainMainQueue();
        return rows;
    };
    const int shortTitles = heightWith("Volver", "Editar");
    const int longTitle = heightWith("Olvidé mi contraseña", "Cancelar");
    // One more row of 44 points: the long title is drawn whole, over the other action.
    EXPECT_NEAR(longTitle - shortTitles, 44, 4);
}

// An action sheet stands at the bottom: its actions in one rounded block and the cancel action
// in a block of its own under it, the dimmed screen showing between the two.
TEST(ScreenRenderer, AnActionSheetDrawsItsCancelActionAsABlockOfItsOwnUnderTheOthers) {
    auto window = std::make_shared<sdk::Window>(sdk::Rect{0, 0, 390, 844});
    auto screen = std::make_shared<sdk::ViewController>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    screen->view()->setBackgroundColor(sdk::Color::white(1));
    auto render = [&](bool withCancel) {
        auto sheet = sdk::AlertController::make("Cerrar sesión", "¿Quieres salir?", sdk::AlertController::Style::actionSheet);
        sheet->addAction(sdk::AlertAction::make("Salir", sdk::AlertAction::Style::destructive));
        if (withCancel) sheet->addAction(sdk::AlertAction::make("Cancelar", sdk::AlertAction::Style::cancel));
        screen->present(sheet, false);
        sdk::test::drainMainQueue();
        auto picture = sdk::ScreenRenderer::render(*window);
        sheet->dismiss(false);
        sdk::test::drainMainQueue();
        return picture;
    };
    const int bottom = 844 - 34, row = 57, gap = 8;
    auto withCancel = render(true);
    // The cancel block: white, its title drawn in it, its edge rounded (the corner shows the dim).
    EXPECT_TRUE(near(at(withCancel, 30, bottom - row / 2), 255, 255, 255, 4));
    EXPECT_TRUE(hasInk(withCancel, sdk::Rect{100, static_cast<double>(bottom - row), 190, static_cast<double>(row)}));
    EXPECT_LT(at(withCancel, 8, bottom - 1).r, 200);
    // Between the blocks the screen shows dimmed, across the whole width.
    for (int x : {20, 195, 370}) EXPECT_LT(at(withCancel, x, bottom - row - gap / 2).r, 200) << x;
    // Above the gap the block of the other actions, with the sheet's title over them.
    EXPECT_GT(at(withCancel, 30, bottom - row - gap - row / 2).r, 230);
    EXPECT_GT(lightRows(withCancel, 30), 2 * row + 20);
    // Without a cancel action there is one block, ending where the cancel block would.
    auto alone = render(false);
    EXPECT_GT(at(alone, 30, bottom - row / 2).r, 230);
    EXPECT_GT(at(alone, 30, bottom - row - gap / 2).r, 230);
    EXPECT_LT(at(alone, 30, bottom + 4).r, 200);
}

// A stored picture of a small screen: a drawing change that moves more than a few per cent of
// its pixels shows here. ZV_UPDATE_PICTURES=1 writes the picture anew.
TEST(ScreenRenderer, ASmallScreenLooksAsItsStoredPicture) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 160, 120});
    root->setBackgroundColor(sdk::Color::hex("#F5F5F5"));
    auto title = std::make_shared<sdk::Label>(sdk::Rect{12, 12, 136, 24});
    title->setText("Zadovov");
    title->font = sdk::Font::systemFont(20, sdk::Font::Weight::semibold);
    root->addSubview(title);
    auto button = sdk::Button::make(sdk::Button::Type::system);
    button->setFrame(sdk::Rect{12, 72, 136, 36});
    button->setTitle("Entrar");
    button->setTitleColor(sdk::Color::white(1));
    button->setBackgroundColor(sdk::Color::hex("#F47920"));
    button->setCornerRadius(18);
    root->addSubview(button);

    auto image = sdk::ScreenRenderer::render(*root);
    const auto stored = std::filesystem::path(sdk::test::sourcePath("sdk/media/tests/pictures/small-screen.png"));
    if (std::getenv("ZV_UPDATE_PICTURES")) {
        ASSERT_TRUE(sdk::ScreenRenderer::writePNG(*root, stored.string()));
    }
    std::ifstream in(stored, std::ios::binary);
    ASSERT_TRUE(in) << "no stored picture at " << stored;
    sdk::Data bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto expected = sdk::ImageCodec::image(bytes);
    ASSERT_TRUE(expected);
    EXPECT_LT(sdk::ScreenRenderer::differingFraction(image, *expected), 0.03);
}

TEST(ScreenRenderer, WritingToAFolderThatIsNotThereFails) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 10, 10});
    auto written = sdk::ScreenRenderer::writePNG(*root, "/nonexistent-folder/x/picture.png");
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().localizedDescription.find("could not be written"), std::string::npos);
}

}  // namespace

}  // namespace screen_renderer_test
