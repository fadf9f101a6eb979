// AttributedTextTest.cpp — the attributed text builder, the struck-through and highlighted
// texts, UTF-16 ranges and the cycle's date texts.
#include <cmath>

#include <gtest/gtest.h>

#include <VizDS/VizDS.h>

#include "Foundation/AttributedTextBuilder.h"

namespace VizShowcase::attributed_text_test {
namespace {

TEST(AttributedTextBuilder, AppendsOrStylesTheFirstOccurrence) {
    const auto font = sdk::Font::systemFont(12);
    AttributedTextBuilder builder;
    // With existing set, the text is looked up in what is already built and styled there, so the
    // string keeps its length instead of growing by another "$ 10".
    builder.appendPlain("$ 10 y $ 10").strikethrough("$ 10", font, sdk::Color::gray(), /*existing=*/true);
    const auto& text = builder.wholeAttributedText();
    EXPECT_EQ(text.string(), "$ 10 y $ 10");
    EXPECT_EQ(text.attributes(0).strikethroughStyle, 1);
    EXPECT_EQ(text.attributes(0).foregroundColor, sdk::Color::gray());
    // Position 8 lies in the second "$ 10", which begins at 7, and must stay untouched.
    EXPECT_FALSE(text.attributes(8).strikethroughStyle);

    builder.styled(" fin", font, std::nullopt, 4.0, sdk::TextAlignment::center);
    EXPECT_EQ(builder.wholeAttributedText().string(), "$ 10 y $ 10 fin");
    // The earlier text has 11 characters, so " fin" covers positions 11 to 14 and 12 is its "f".
    const auto last = builder.wholeAttributedText().attributes(12);
    EXPECT_EQ(last.lineSpacing, 4.0);
    EXPECT_EQ(last.alignment, sdk::TextAlignment::center);

    // A text that does not occur is neither styled nor appended when existing is set.
    builder.strikethrough("nada", font, std::nullopt, true);
    EXPECT_EQ(builder.wholeAttributedText().string(), "$ 10 y $ 10 fin");
}

TEST(AttributedTextBuilder, LinksAndTheirFallbacks) {
    AttributedTextBuilder builder;
    builder.link("no es una dirección", "no es una url", sdk::Font::systemFont(12), sdk::Color::systemBlue());
    const auto attributes = builder.wholeAttributedText().attributes(0);
    // An address that forms no URL leaves an empty link, but the underline and the colour are
    // applied all the same.
    EXPECT_EQ(attributes.link, "");
    EXPECT_EQ(attributes.underlineStyle, 1);
    EXPECT_EQ(attributes.foregroundColor, sdk::Color::systemBlue());
    // addLink works on text already built and tells whether it found it: "ausente" does not occur,
    // while "una" starts at position 6 of "no es una dirección".
    EXPECT_FALSE(builder.addLink("ausente", "https://zadovov.example"));
    EXPECT_TRUE(builder.addLink("una", "https://zadovov.example"));
    EXPECT_EQ(builder.wholeAttributedText().attributes(6).link, "https://zadovov.example");
}

TEST(AttributedTextBuilder, AppendsAnImageAsOneAttachmentCharacter) {
    sdk::Image tag = sdk::Image::named("outlined-product-perfumery");
    AttributedTextBuilder builder;
    auto& same = builder.appendPlain("Nuevo ").appendImage(tag).appendPlain(" hoy");
    EXPECT_EQ(&same, &builder);
    const auto& text = builder.wholeAttributedText();
    // The three bytes are UTF-8 for U+FFFC, the object replacement character. It counts as one
    // unit, so the length is 6 + 1 + 4 = 11 and the image sits at position 6.
    EXPECT_EQ(text.string(), "Nuevo \xEF\xBF\xBC hoy");
    EXPECT_EQ(text.length(), 11u);
    ASSERT_TRUE(text.attributes(6).attachment.has_value());
    EXPECT_EQ(text.attributes(6).attachment->image, tag);
    EXPECT_FALSE(text.attributes(5).attachment.has_value());
    EXPECT_FALSE(text.attributes(7).attachment.has_value());
}

TEST(AttributedTextBuilder, MeasuresInWholePoints) {
    AttributedTextBuilder builder;
    builder.styled("Una línea", sdk::Font::systemFont(13), std::nullopt);
    const double height = AttributedTextBuilder::height(builder.wholeAttributedText(), 300);
    // The upper check alone is not enough, as a height of 0 would also equal its own ceiling.
    EXPECT_GT(height, 0);
    EXPECT_EQ(height, std::ceil(height));
}

TEST(AttributedTextBuilder, MeasuresEveryPiecesOwnFont) {
    // Both builders hold the same text and differ in the second piece's font, 10 against 40.
    // Measuring everything with the first piece's font would give equal sizes and fail both
    // comparisons.
    AttributedTextBuilder small;
    small.styled("12 ", sdk::Font::systemFont(10)).styled("pts", sdk::Font::systemFont(10));
    AttributedTextBuilder mixed;
    mixed.styled("12 ", sdk::Font::systemFont(10)).styled("pts", sdk::Font::systemFont(40));
    EXPECT_GT(AttributedTextBuilder::height(mixed.wholeAttributedText(), 300),
              AttributedTextBuilder::height(small.wholeAttributedText(), 300));
    EXPECT_GT(AttributedTextBuilder::width(mixed.wholeAttributedText(), 100),
              AttributedTextBuilder::width(small.wholeAttributedText(), 100));
}

TEST(ShowcaseTexts, StrikesAndHighlightsTheFirstPartOnly) {
    const auto struck = strikethroughText("300 pts y 300 pts", "300 pts", 10);
    EXPECT_EQ(struck.attributes(0).strikethroughStyle, 1);
    // "300 pts y " takes ten characters, so position 12 is inside the second "300 pts", which
    // keeps the plain font.
    EXPECT_FALSE(struck.attributes(12).strikethroughStyle);
    EXPECT_EQ(struck.attributes(12).font, VizDS::VizFonts::font(10, 0));
    const auto bold = highlightedText("Zodod: 120 pts", "Zodod: ", 10);
    EXPECT_EQ(bold.attributes(0).font, VizDS::VizFonts::font(10, 2));
    // "Zodod: " covers positions 0 to 6, so 8 falls in the points, outside the highlighted part.
    EXPECT_EQ(bold.attributes(8).font, VizDS::VizFonts::font(10, 0));
}

TEST(ShowcaseTexts, RangesAreCountedInUTF16Units) {
    // The emoji is a surrogate pair and takes two units: three letters, a space, two units and a
    // space put "pts" at 7. Counting characters would give 6, and UTF-8 bytes 10.
    EXPECT_EQ(utf16Range("pts", "Más 😀 pts"), (sdk::Range{7, 3}));
    EXPECT_FALSE(utf16Range("x", "abc"));
}

TEST(ShowcaseTexts, CycleDatesAreRewrittenOrNothing) {
    EXPECT_EQ(cycleDateText("2024-12-06", "yyyy-MM-dd", "dd/MM"), "06/12");
    // Text that does not match the input pattern gives no value, not the original text back.
    EXPECT_FALSE(cycleDateText("mañana", "yyyy-MM-dd", "dd/MM"));
}

}  // namespace
}  // namespace VizShowcase::attributed_text_test
