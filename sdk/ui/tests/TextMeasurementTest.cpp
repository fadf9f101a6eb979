// TextMeasurementTest.cpp — attributed texts measured with their ranges' own sizes: by the
// installed attributed measurer, else as their string, else by the estimate.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <sdk/ui/Label.h>
#include <sdk/ui/Text.h>
#include <sdk/ui/TextMeasurement.h>

namespace text_measurement_test {

namespace {

struct EstimateOnly {
    EstimateOnly() { sdk::TextMeasurement::setMeasurer(nullptr); }
    ~EstimateOnly() { sdk::TextMeasurement::setMeasurer(nullptr); }
};

sdk::AttributedString withLargeWord() {
    sdk::AttributedString text("Nivel Oro");
    sdk::TextAttributes big;
    big.font = sdk::Font::systemFont(40);
    text.addAttributes(big, sdk::Range{6, 3});
    return text;
}

TEST(AttributedMeasurement, RangesThatChangeNoSizeMeasureAsTheString) {
    EstimateOnly estimate;
    const auto font = sdk::Font::systemFont(14);
    sdk::AttributedString coloured("Nivel Oro");
    sdk::TextAttributes looks;
    looks.foregroundColor = sdk::Color::rgb255(255, 0, 0);
    looks.underlineStyle = 1;
    looks.strikethroughStyle = 1;
    coloured.addAttributes(looks, sdk::Range{0, 5});
    EXPECT_EQ(sdk::TextMeasurement::measure(coloured, font, 0, 0),
              sdk::TextMeasurement::measure(std::string("Nivel Oro"), font, 0, 0));
}

TEST(AttributedMeasurement, TheEstimateSetsEachRangeAtItsOwnSize) {
    EstimateOnly estimate;
    const auto font = sdk::Font::systemFont(10);
    const auto plain = sdk::TextMeasurement::measure(std::string("Nivel Oro"), font);
    const auto large = sdk::TextMeasurement::measure(withLargeWord(), font);
    // Six characters at 10 points and three at 40: 0.55 em each; the line as tall as 40 points.
    EXPECT_EQ(large.width, std::ceil(6 * 5.5 + 3 * 22.0));
    EXPECT_EQ(large.height, 48);
    EXPECT_GT(large.width, plain.width);
    // Wrapped and cut as the plain estimate is: each line as tall as its largest character.
    sdk::AttributedString twoLines("Uno\nDos");
    sdk::TextAttributes big;
    big.font = sdk::Font::systemFont(20);
    twoLines.addAttributes(big, sdk::Range{4, 3});
    EXPECT_EQ(sdk::TextMeasurement::measure(twoLines, font).height, std::ceil(12 + 24.0));
    EXPECT_EQ(sdk::TextMeasurement::measure(twoLines, font, 0, 1).height, 12);
    EXPECT_EQ(sdk::TextMeasurement::measure(twoLines, font, 0, 0, 5).height, std::ceil(12 + 24.0 + 5));
    // A kern adds to each character it is set on.
    sdk::AttributedString kerned("abcd");
    sdk::TextAttributes spaced;
    spaced.kern = 2;
    kerned.addAttributes(spaced, sdk::Range{0, 4});
    EXPECT_EQ(sdk::TextMeasurement::measure(kerned, font).width, std::ceil(4 * 7.5));
}

TEST(AttributedMeasurement, TheInstalledAttributedMeasurerIsAskedAndItsAnswersKept) {
    int plainCalls = 0, attributedCalls = 0;
    sdk::TextMeasurement::setMeasurer(
        [&](const std::string&, const sdk::Font&, double, int, double) {
            ++plainCalls;
            return sdk::Size{1, 1};
        },
        [&](const sdk::AttributedString& text, const sdk::Font& font, double maxWidth, int, double) {
            ++attributedCalls;
            EXPECT_EQ(text.string(), "Nivel Oro");
            EXPECT_EQ(font.pointSize, 10);
            EXPECT_EQ(maxWidth, 100);
            return sdk::Size{77, 44};
        });
    const auto font = sdk::Font::systemFont(10);
    EXPECT_EQ(sdk::TextMeasurement::measure(withLargeWord(), font, 100), (sdk::Size{77, 44}));
    EXPECT_EQ(sdk::TextMeasurement::measure(withLargeWord(), font, 100), (sdk::Size{77, 44}));
    EXPECT_EQ(attributedCalls, 1) << "kept for the same text, ranges and width";
    // Another size on the same range is another measurement.
    auto other = withLargeWord();
    sdk::TextAttributes larger;
    larger.font = sdk::Font::systemFont(41);
    other.addAttributes(larger, sdk::Range{6, 3});
    sdk::TextMeasurement::measure(other, font, 100);
    EXPECT_EQ(attributedCalls, 2);
    EXPECT_EQ(plainCalls, 0);
    // A plain measurer alone measures the attributed text as its string.
    sdk::TextMeasurement::setMeasurer([&](const std::string& text, const sdk::Font&, double, int, double) {
        ++plainCalls;
        return sdk::Size{static_cast<double>(text.size()), 1};
    });
    EXPECT_EQ(sdk::TextMeasurement::measure(withLargeWord(), font, 100), (sdk::Size{9, 1}));
    EXPECT_EQ(plainCalls, 1);
    sdk::TextMeasurement::setMeasurer(nullptr);
}

// A label measures its attributed ranges in their own fonts, and a label that shrinks to its
// width shrinks them with its own.
TEST(AttributedMeasurement, ALabelMeasuresItsRangesInTheirFonts) {
    EstimateOnly estimate;
    auto label = std::make_shared<sdk::Label>();
    label->font = sdk::Font::systemFont(10);
    label->setAttributedText(withLargeWord());
    EXPECT_EQ(label->intrinsicContentSize(), sdk::TextMeasurement::measure(withLargeWord(), label->font));
    EXPECT_EQ(label->sizeThatFits(sdk::Size{300, 0}).height, 48);
    label->adjustsFontSizeToFitWidth = true;
    label->minimumScaleFactor = 0.1;
    const double natural = label->intrinsicContentSize().width;
    const auto fitted = label->fontFitting(natural / 2);
    EXPECT_LT(fitted.pointSize, 6);
    EXPECT_LE(label->sizeThatFits(sdk::Size{natural / 2, 0}).width, natural / 2);
}

}  // namespace

}  // namespace text_measurement_test
