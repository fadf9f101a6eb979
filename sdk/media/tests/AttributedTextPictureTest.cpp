// AttributedTextPictureTest.cpp — attributed texts in the screen's pictures: each range of a
// label or a text view drawn in its own colour, font, underline and strikethrough, and measured
// as it is drawn; a text view as tall as its text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sdk/media/ScreenRenderer.h>
#include <sdk/testing/Pixels.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Text.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/TextMeasurement.h>
#include <sdk/ui/View.h>

namespace attributed_text_picture_test {

namespace {

using sdk::test::Pixel;
constexpr auto& at = sdk::test::pixelAt;

// Shaped measurements for the test, the estimate again after it.
struct ShapedMeasurement {
    ShapedMeasurement() { installed = sdk::ScreenRenderer::installTextMeasurement(); }
    ~ShapedMeasurement() { sdk::TextMeasurement::setMeasurer(nullptr); }
    bool installed = false;
};

std::shared_ptr<sdk::View> whiteRoot(double width, double height) {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, width, height});
    root->setBackgroundColor(sdk::Color::white(1));
    return root;
}

// The columns of the box where a pixel is mostly of one channel: red, green or blue ink.
struct Inked {
    int firstRed = -1, lastRed = -1, firstBlue = -1, lastBlue = -1, dark = 0;
};

Inked inkOf(const sdk::Image& image, sdk::Rect box) {
    Inked found;
    for (int x = static_cast<int>(box.x()); x < static_cast<int>(box.maxX()); ++x) {
        for (int y = static_cast<int>(box.y()); y < static_cast<int>(box.maxY()); ++y) {
            const Pixel p = at(image, x, y);
            if (p.r > 150 && p.g < 90 && p.b < 90) {
                if (found.firstRed < 0) found.firstRed = x;
                found.lastRed = x;
            }
            if (p.b > 150 && p.r < 90 && p.g < 90) {
                if (found.firstBlue < 0) found.firstBlue = x;
                found.lastBlue = x;
            }
            if (p.r + p.g + p.b < 150) ++found.dark;
        }
    }
    return found;
}

// The rows of the box holding ink darker than mid-grey.
std::vector<int> inkedRows(const sdk::Image& image, sdk::Rect box) {
    std::vector<int> rows;
    for (int y = static_cast<int>(box.y()); y < static_cast<int>(box.maxY()); ++y) {
        for (int x = static_cast<int>(box.x()); x < static_cast<int>(box.maxX()); ++x) {
            const Pixel p = at(image, x, y);
            if (p.r + p.g + p.b < 3 * 128) {
                rows.push_back(y);
                break;
            }
        }
    }
    return rows;
}

sdk::AttributedString redThenBlue() {
    sdk::AttributedString text("Precio Oferta");
    sdk::TextAttributes red, blue;
    red.foregroundColor = sdk::Color::rgb255(230, 0, 0);
    blue.foregroundColor = sdk::Color::rgb255(0, 0, 230);
    text.addAttributes(red, sdk::Range{0, 6});
    text.addAttributes(blue, sdk::Range{7, 6});
    return text;
}

TEST(AttributedTextPicture, EachRangeOfALabelIsDrawnInItsOwnColour) {
    ShapedMeasurement shaped;
    ASSERT_TRUE(shaped.installed);
    auto root = whiteRoot(260, 40);
    auto label = std::make_shared<sdk::Label>(sdk::Rect{0, 0, 260, 40});
    label->font = sdk::Font::boldSystemFont(20);
    label->textColor = sdk::Color::rgb255(0, 0, 0);
    label->setAttributedText(redThenBlue());
    root->addSubview(label);
    const auto ink = inkOf(sdk::ScreenRenderer::render(*root), sdk::Rect{0, 0, 260, 40});
    ASSERT_GE(ink.firstRed, 0) << "the first word in its red";
    ASSERT_GE(ink.firstBlue, 0) << "the second word in its blue";
    EXPECT_LT(ink.lastRed, ink.firstBlue) << "red before blue, as the ranges stand";
    EXPECT_EQ(ink.dark, 0) << "no range in the label's own black";

    // A disabled label greys all of it, whatever its ranges say.
    label->isEnabled = false;
    const auto greyed = inkOf(sdk::ScreenRenderer::render(*root), sdk::Rect{0, 0, 260, 40});
    EXPECT_EQ(greyed.firstRed, -1);
    EXPECT_EQ(greyed.firstBlue, -1);
}

// A text attachment is drawn as its image, in the room it takes after the text before it, and
// the replacement character it stands for is not drawn as a glyph.
TEST(AttributedTextPicture, AnAttachmentIsDrawnAsItsImageAfterTheTextBeforeIt) {
    ShapedMeasurement shaped;
    ASSERT_TRUE(shaped.installed);
    sdk::Image green;
    green.pixelWidth = 12;
    green.pixelHeight = 12;
    green.rgba.resize(12 * 12 * 4);
    for (std::size_t i = 0; i < green.rgba.size(); i += 4) {
        green.rgba[i] = 0;
        green.rgba[i + 1] = 200;
        green.rgba[i + 2] = 0;
        green.rgba[i + 3] = 255;
    }
    sdk::AttributedString text("Nuevo ");
    sdk::TextAttributes withImage;
    withImage.attachment = sdk::TextAttachment{green, {}};
    text.append(sdk::AttributedString(std::string(sdk::TextAttachment::character), withImage));
    auto root = whiteRoot(200, 40);
    auto label = std::make_shared<sdk::Label>(sdk::Rect{0, 0, 200, 40});
    label->font = sdk::Font::systemFont(17);
    label->setAttributedText(text);
    root->addSubview(label);
    const auto picture = sdk::ScreenRenderer::render(*root);
    int firstGreen = -1, lastGreen = -1, lastDarkBeforeGreen = -1, greenRows = 0;
    for (int y = 0; y < 40; ++y) {
        bool rowHasGreen = false;
        for (int x = 0; x < 200; ++x) {
            const Pixel p = at(picture, x, y);
            if (p.g > 150 && p.r < 80 && p.b < 80) {
                if (firstGreen < 0 || x < firstGreen) firstGreen = x;
                lastGreen = std::max(lastGreen, x);
                rowHasGreen = true;
            }
        }
        if (rowHasGreen) ++greenRows;
    }
    ASSERT_GE(firstGreen, 0) << "the image is drawn";
    EXPECT_EQ(lastGreen - firstGreen + 1, 12) << "at its own width";
    EXPECT_EQ(greenRows, 12) << "and its own height";
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 40; ++y)
            if (const Pixel p = at(picture, x, y); p.r + p.g + p.b < 200 && x < firstGreen) lastDarkBeforeGreen = std::max(lastDarkBeforeGreen, x);
    EXPECT_GE(lastDarkBeforeGreen, 0) << "the word before it is drawn";
    EXPECT_LT(lastDarkBeforeGreen, firstGreen) << "the image follows the word";
    // Nothing dark after the image: no box glyph of the replacement character.
    for (int x = lastGreen + 1; x < 200; ++x)
        for (int y = 0; y < 40; ++y) EXPECT_GT(at(picture, x, y).r + at(picture, x, y).g + at(picture, x, y).b, 600) << x << "," << y;
}

// A range without a colour of its own takes the label's; a partly clear view draws its ranges
// as clear as the rest.
TEST(AttributedTextPicture, ARangeWithoutAColourTakesTheLabelsAndTheViewsAlphaAppliesToAll) {
    ShapedMeasurement shaped;
    ASSERT_TRUE(shaped.installed);
    sdk::AttributedString text("Total 25");
    sdk::TextAttributes red;
    red.foregroundColor = sdk::Color::rgb255(230, 0, 0);
    text.addAttributes(red, sdk::Range{6, 2});
    auto root = whiteRoot(200, 40);
    auto label = std::make_shared<sdk::Label>(sdk::Rect{0, 0, 200, 40});
    label->font = sdk::Font::boldSystemFont(22);
    label->textColor = sdk::Color::rgb255(0, 0, 230);
    label->setAttributedText(text);
    root->addSubview(label);
    const auto ink = inkOf(sdk::ScreenRenderer::render(*root), sdk::Rect{0, 0, 200, 40});
    ASSERT_GE(ink.firstBlue, 0);
    ASSERT_GE(ink.firstRed, 0);
    EXPECT_LT(ink.lastBlue, ink.firstRed);

    label->setAlpha(0.3);
    const auto faint = sdk::ScreenRenderer::render(*root);
    bool strongRed = false;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x) strongRed = strongRed || (at(faint, x, y).r > 150 && at(faint, x, y).g < 90);
    EXPECT_FALSE(strongRed) << "the red range fades with its view";
}

// A range set in a larger font is drawn larger and the label measures it so, and its measured
// size holds what is drawn.
TEST(AttributedTextPicture, ARangesOwnFontIsDrawnAndMeasured) {
    ShapedMeasurement shaped;
    ASSERT_TRUE(shaped.installed);
    sdk::AttributedString plain("Nivel Oro");
    sdk::AttributedString large("Nivel Oro");
    sdk::TextAttributes big;
    big.font = sdk::Font::boldSystemFont(36);
    large.addAttributes(big, sdk::Range{6, 3});
    auto label = std::make_shared<sdk::Label>();
    label->font = sdk::Font::systemFont(14);
    label->textColor = sdk::Color::rgb255(0, 0, 0);
    label->setAttributedText(plain);
    const auto plainSize = label->intrinsicContentSize();
    label->setAttributedText(large);
    const auto largeSize = label->intrinsicContentSize();
    EXPECT_GT(largeSize.width, plainSize.width + 10);
    EXPECT_GT(largeSize.height, plainSize.height + 15);
    EXPECT_EQ(label->sizeThatFits(sdk::Size{400, 0}), largeSize);

    auto root = whiteRoot(400, 100);
    label->setFrame(sdk::Rect{0, 0, largeSize.width, largeSize.height});
    root->addSubview(label);
    const auto image = sdk::ScreenRenderer::render(*root);
    const auto rows = inkedRows(image, sdk::Rect{0, 0, 400, 100});
    ASSERT_FALSE(rows.empty());
    EXPECT_GT(rows.back() - rows.front(), 22) << "the 36-point word is drawn at its size";
    EXPECT_LE(rows.back(), largeSize.height) << "inside its measured height";
    bool past = false;
    for (int y = 0; y < 100; ++y)
        for (int x = static_cast<int>(largeSize.width) + 2; x < 400; ++x) past = past || at(image, x, y).r < 128;
    EXPECT_FALSE(past) << "nothing drawn past its measured width";
}

// Underlined and struck-through ranges draw their lines across the range only, wherever the
// label's alignment sets the line.
TEST(AttributedTextPicture, UnderlinesAndStrikethroughsCrossTheirRangesOnly) {
    ShapedMeasurement shaped;
    ASSERT_TRUE(shaped.installed);
    struct Case {
        std::string name;
        bool underline;
        bool centred;
    };
    for (const auto& c : std::vector<Case>{{"underline", true, false},
                                           {"strikethrough", false, false},
                                           {"centred underline", true, true},
                                           {"centred strikethrough", false, true}}) {
        SCOPED_TRACE(c.name);
        // Spaces only in the marked range: any ink there is the line.
        sdk::AttributedString text("ab        cd");
        sdk::TextAttributes marked;
        if (c.underline) marked.underlineStyle = 1;
        else marked.strikethroughStyle = 1;
        text.addAttributes(marked, sdk::Range{2, 8});
        auto root = whiteRoot(240, 40);
        auto label = std::make_shared<sdk::Label>(sdk::Rect{0, 0, 240, 40});
        label->font = sdk::Font::systemFont(20);
        label->textColor = sdk::Color::rgb255(0, 0, 0);
        label->setAttributedText(text);
        if (c.centred) label->textAlignment = sdk::TextAlignment::center;
        root->addSubview(label);
        const auto image = sdk::ScreenRenderer::render(*root);
        const double lineStart =
            c.centred ? (240 - sdk::TextMeasurement::measure("ab        cd", label->font).width) / 2 : 0;
        const double startOfMarked = lineStart + sdk::TextMeasurement::measure("ab", label->font).width;
        const double endOfMarked = lineStart + sdk::TextMeasurement::measure("ab        ", label->font).width;
        const double middle = (startOfMarked + endOfMarked) / 2;
        // Nothing struck or underlined in the clear space before a centred line.
        if (c.centred) {
            EXPECT_TRUE(inkedRows(image, sdk::Rect{2, 0, lineStart - 4, 40}).empty());
        }
        EXPECT_FALSE(inkedRows(image, sdk::Rect{middle - 5, 0, 10, 40}).empty()) << "a line across the spaces";
        // Without the attribute, the same spaces hold no ink.
        label->setAttributedText(sdk::AttributedString("ab        cd"));
        EXPECT_TRUE(inkedRows(sdk::ScreenRenderer::render(*root), sdk::Rect{middle - 5, 0, 10, 40}).empty());
    }
}

TEST(AttributedTextPicture, EachRangeOfATextViewIsDrawnInItsOwnColour) {
    ShapedMeasurement shaped;
    ASSERT_TRUE(shaped.installed);
    auto root = whiteRoot(260, 80);
    auto textView = std::make_shared<sdk::TextView>();
    textView->setFrame(sdk::Rect{0, 0, 260, 80});
    textView->font = sdk::Font::boldSystemFont(20);
    textView->textColor = sdk::Color::rgb255(0, 0, 0);
    textView->setAttributedText(redThenBlue());
    root->addSubview(textView);
    const auto ink = inkOf(sdk::ScreenRenderer::render(*root), sdk::Rect{0, 0, 260, 80});
    ASSERT_GE(ink.firstRed, 0);
    ASSERT_GE(ink.firstBlue, 0);
    EXPECT_LT(ink.lastRed, ink.firstBlue);
}

// A text view sized to what it says it fits holds its whole text as drawn, from the first line
// under its top inset to the last above its bottom inset, for short and wrapping texts.
TEST(AttributedTextPicture, ATextViewSizedToFitHoldsItsDrawnText) {
    ShapedMeasurement shaped;
    ASSERT_TRUE(shaped.installed);
    const std::string longText =
        "Tu pedido llegará en tres días hábiles a la dirección que registraste en tu perfil de consultora.";
    struct Case {
        std::string name;
        std::string text;
        sdk::EdgeInsets inset;
    };
    const std::vector<Case> cases{
        {"one line", "Hola", {8, 0, 8, 0}},
        {"wrapped", longText, {8, 0, 8, 0}},
        {"wrapped in a wide inset", longText, {20, 16, 12, 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto textView = std::make_shared<sdk::TextView>();
        textView->font = sdk::Font::systemFont(16);
        textView->textColor = sdk::Color::rgb255(0, 0, 0);
        textView->textContainerInset = c.inset;
        textView->setText(c.text);
        const auto fitted = textView->sizeThatFits(sdk::Size{240, 10000});
        EXPECT_LE(fitted.width, 240);
        auto root = whiteRoot(240, 400);
        textView->setFrame(sdk::Rect{0, 0, 240, fitted.height});
        root->addSubview(textView);
        const auto rows = inkedRows(sdk::ScreenRenderer::render(*root), sdk::Rect{0, 0, 240, 400});
        ASSERT_FALSE(rows.empty());
        EXPECT_GE(rows.front(), c.inset.top);
        EXPECT_LE(rows.back(), fitted.height - c.inset.bottom + 1);
        // No more than a line's leading left over under the last line drawn.
        EXPECT_LT(fitted.height - c.inset.bottom - rows.back(), 10);
    }
}

}  // namespace

}  // namespace attributed_text_picture_test
