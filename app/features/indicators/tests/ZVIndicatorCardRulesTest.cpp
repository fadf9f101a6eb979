// ZVIndicatorCardRulesTest.cpp — value texts, completion texts, titles, status colours and
// clamped progress of the indicator cards.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <sdk/foundation/Locale.h>

#include "features/indicators/ZVIndicatorCardRules.h"
#include "platform/uikit/tests/UIKitTestSupport.h"

namespace Zadovov::zv_indicator_card_rules_test {
namespace {

// Checks the rules that turn an indicator's number, depth and status into what a card shows. The
// fixture writes Argentina's text table and stores that country, so amounts take their symbol and
// separators from the table. The completion texts take their decimal mark from the current locale
// instead, which is why the fixture's tests set it themselves before reading a text. Titles,
// colours and fractions need neither table nor locale and are tested without the fixture.
class ZVIndicatorCardRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The message holds no percent sign of its own: the %@ receives the number and its sign
        // together, as "85,56%".
        test::writeFile(bundle_.root() / "AR.strings",
                        test::table({{"currency_symbol", "$"},
                                     {"number_miles_format", "."},
                                     {"number_decimal_format", ","},
                                     {"indicators.completion_message", "Alcanzaste el %@ de tu meta"}}));
        test::storeCountry("argentina");
    }
    // The current locale outlives a test, so it is cleared here; otherwise the region set by one
    // test would decide the decimal mark in the next.
    void TearDown() override { sdk::Locale::setCurrent(std::nullopt); }
    test::ScopedTextBundle bundle_;
};

TEST_F(ZVIndicatorCardRulesTest, ValueTextsFollowTheValueType) {
    struct Case {
        const char* name;
        float value;
        ValueType type;
        std::string expected;
    };
    const Case cases[] = {
        {"currency rounds half up without decimals", 1234.5f, ValueType::currency, "$\u00A01.235"},
        {"percent has exactly two digits", 12.5f, ValueType::percent, "12,50%"},
        {"percent has no grouping", 1234.5f, ValueType::percent, "1234,50%"},
        {"decimal up to two digits with grouping", 1234.25f, ValueType::decimal, "1.234,25"},
        {"decimal drops zero fractions", 7.0f, ValueType::decimal, "7"},
        {"other is whole with grouping", 12345.5f, ValueType::other, "12.346"},
        {"empty is a dash whatever the number", 99.0f, ValueType::empty, "-"},
    };
    sdk::Locale::setCurrent(sdk::Locale("es_AR"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(indicatorValueText(c.value, c.type), c.expected);
    }
}

TEST_F(ZVIndicatorCardRulesTest, TheCompletionKeepsTwoDecimalsCutOffInTheDeviceLocale) {
    // The phone's region gives the mark, not the stored country (Argentina here).
    sdk::Locale::setCurrent(sdk::Locale("en_US"));
    // Rounding would give 85.57. Cutting off keeps the text from claiming more than was reached.
    EXPECT_EQ(completionPercentText(85.567), "85.56");
    EXPECT_EQ(completionPercentText(100), "100.00");
    sdk::Locale::setCurrent(sdk::Locale("es_AR"));
    EXPECT_EQ(completionPercentText(85.567), "85,56");
    EXPECT_EQ(completionMessage(85.567), "Alcanzaste el 85,56% de tu meta");
    // A number that is not finite gives an empty text, but the message still adds its percent
    // sign, hence "el % de".
    EXPECT_EQ(completionPercentText(std::numeric_limits<double>::quiet_NaN()), "");
    EXPECT_EQ(completionMessage(std::numeric_limits<double>::infinity()), "Alcanzaste el % de tu meta");
}

// Ecuador writes its amounts with a decimal point, yet on a phone whose region writes a comma the
// completion follows the phone: "76,17" beside "$53,320"; on a phone writing a point, "76.17".
TEST_F(ZVIndicatorCardRulesTest, TheCompletionFollowsThePhoneNotTheCountrysAmounts) {
    test::writeFile(bundle_.root() / "EC.strings",
                    test::table({{"currency_symbol", "$"}, {"number_miles_format", ","}, {"number_decimal_format", "."}}));
    test::storeCountry("ecuador");
    sdk::Locale::setCurrent(sdk::Locale("es_EC"));
    EXPECT_EQ(completionPercentText(76.17), "76,17");
    // Looks for the grouped digits alone, so the symbol and the spacing do not matter here.
    EXPECT_NE(indicatorValueText(53320.0f, ValueType::currency).find("53,320"), std::string::npos);
    sdk::Locale::setCurrent(sdk::Locale("en_US"));
    EXPECT_EQ(completionPercentText(76.17), "76.17");
}

TEST(ZVIndicatorCardRules, TheTitleNamesTheDepthOnlyWhenThereIsOne) {
    // Without a depth the linking words " de tu " go as well, not just the name.
    EXPECT_EQ(indicatorCardTitle("Activas", ""), "Activas");
    EXPECT_EQ(indicatorCardTitle("Activas", "Grupo Directo"), "Activas de tu Grupo Directo");
}

TEST(ZVIndicatorCardRules, OnlyTheThreeStatusesInCapitalsColourACard) {
    EXPECT_EQ(indicatorStatusColors("GREEN"),
              (ZVIndicatorStatusColors{sdk::Color::hex("#66b331"), sdk::Color::hex("#86DDD2")}));
    EXPECT_EQ(indicatorStatusColors("YELLOW"),
              (ZVIndicatorStatusColors{sdk::Color::hex("#f8c700"), sdk::Color::hex("#FDE13E")}));
    EXPECT_EQ(indicatorStatusColors("RED"),
              (ZVIndicatorStatusColors{sdk::Color::hex("#df1931"), sdk::Color::hex("#F36C21")}));
    // The lookup returns nothing for these, GRAY included; the grey is a separate function that
    // the caller has to choose.
    for (const char* status : {"GRAY", "green", "", "BLUE"}) EXPECT_FALSE(indicatorStatusColors(status)) << status;
    EXPECT_EQ(indicatorNoStatusColor(), sdk::Color::hex("#AAAAAA"));
}

TEST(ZVIndicatorCardRules, ProgressFractionsAreHeldBetweenZeroAndOne) {
    EXPECT_EQ(clampedFraction(1.5), 1);
    EXPECT_EQ(clampedFraction(-0.2), 0);
    EXPECT_EQ(clampedFraction(0.42), 0.42);
    // NaN fails every ordered comparison, so a clamp made of plain comparisons can let it through;
    // here it has to end as 0.
    EXPECT_EQ(clampedFraction(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(clampedFraction(std::numeric_limits<double>::infinity()), 1);
}

}  // namespace
}  // namespace Zadovov::zv_indicator_card_rules_test
