// ZVIndicatorBonusCellViewModelTest.cpp — texts, progress and cycle markers of the bonus card.
#include <gtest/gtest.h>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/UserDefaults.h>

#include "features/indicators/ZVIndicatorBonusCellViewModel.h"
#include "features/indicators/ZVIndicatorCardRules.h"

namespace Zadovov::zv_indicator_bonus_cell_view_model_test {
namespace {

// A missing list, an empty list and a list with missing entries are three separate inputs here,
// and the tests below use all of them.
ZVIndicatorBonusCellViewModel bonus(std::optional<std::vector<std::optional<std::string>>> cycles, int64_t cycle,
                                    std::optional<float> goal, double completion) {
    IndicatorQL i;
    i.name = "Bono";
    i.cycle = cycle;
    i.cycleList = std::move(cycles);
    i.goalValue = goal;
    i.completion = completion;
    i.valueType = ValueType::other;
    return ZVIndicatorBonusCellViewModel(i, nullptr, "");
}

// The first four characters go, then one zero if the rest starts with it: "202300" leaves "00" and
// so "0", "2023005" leaves "005" and so "05". A text of four characters or fewer gives an empty
// one.
TEST(ZVIndicatorBonusCellViewModel, ShortCycleNumbersDropTheYearAndOneLeadingZero) {
    const std::pair<const char*, const char*> cases[] = {
        {"202305", "5"}, {"202311", "11"}, {"202300", "0"}, {"2023", ""}, {"", ""}, {"2023005", "05"}};
    for (const auto& [cycle, expected] : cases) EXPECT_EQ(shortCycleNumber(cycle), expected) << cycle;
}

TEST(ZVIndicatorBonusCellViewModel, TextsNameThePeriodAndTheCycles) {
    // Three different cycles, so a mix-up would show: the period uses the first and last entries,
    // the accumulated texts the indicator's own cycle, and the payment the last entry with both
    // digits.
    const auto model = bonus(std::vector<std::optional<std::string>>{"202303", "202304", "202305"}, 202304, 10, 50);
    EXPECT_EQ(model.validityText(), "Válido del ciclo 3 al ciclo 5");
    EXPECT_EQ(model.realAccumulatedText(), "REAL ACUMULADO\n HASTA EL CICLO 4");
    EXPECT_EQ(model.challengeAccumulatedText(), "DESAFIO ACUMULADO\n HASTA EL CICLO 4");
    EXPECT_EQ(model.paymentCycleText(), "Pago final en ciclo 05");
    EXPECT_EQ(model.goalText(), "10");
    // Without a list the sentences stay and the numbers are empty, which leaves the two spaces in
    // a row after "ciclo".
    const auto none = bonus(std::nullopt, 202304, std::nullopt, 0);
    EXPECT_EQ(none.validityText(), "Válido del ciclo  al ciclo ");
    EXPECT_EQ(none.paymentCycleText(), "Pago final en ciclo ");
    EXPECT_FALSE(none.goalText());
}

TEST(ZVIndicatorBonusCellViewModel, TheCardSpeaksTheCountrysLanguage) {
    // The stored country outlives the test, so it is removed again at the end.
    sdk::UserDefaults::standard().set(sdk::PropertyValue("MALAYSIA"), "country");
    const auto model = bonus(std::vector<std::optional<std::string>>{"202303", "202304", "202305"}, 202304, 10, 50);
    EXPECT_EQ(model.validityText(), "Valid from cycle 3 to cycle 5");
    EXPECT_EQ(model.realAccumulatedText(), "ACHIEVED\n UP TO CYCLE 4");
    EXPECT_EQ(model.challengeAccumulatedText(), "TARGET\n UP TO CYCLE 4");
    EXPECT_EQ(model.paymentCycleText(), "Final payment in cycle 05");
    EXPECT_EQ(indicatorCardTitle("Sales", "group"), "Sales of your group");
    // The same model object now answers in Spanish: the country is read when a text is asked for,
    // not when the model is made.
    sdk::UserDefaults::standard().set(sdk::PropertyValue("CHILE"), "country");
    EXPECT_EQ(model.paymentCycleText(), "Pago final en ciclo 05");
    EXPECT_EQ(indicatorCardTitle("Ventas", "grupo"), "Ventas de tu grupo");
    sdk::UserDefaults::standard().removeObject("country");
}

// With no country stored the card keeps its own Spanish texts, whatever the device's language.
TEST(ZVIndicatorBonusCellViewModel, WithoutACountryTheCardKeepsItsTextsOnAnEnglishDevice) {
    sdk::UserDefaults::standard().removeObject("country");
    for (const char* language : {"en", "pt-BR", "es"}) {
        SCOPED_TRACE(language);
        // Changes the device language for the whole process; the empty list after the loop takes
        // the setting back.
        sdk::Bundle::setPreferredLanguages({language});
        const auto model = bonus(std::vector<std::optional<std::string>>{"202303", "202304", "202305"}, 202304, 10, 50);
        EXPECT_EQ(model.validityText(), "Válido del ciclo 3 al ciclo 5");
        EXPECT_EQ(model.realAccumulatedText(), "REAL ACUMULADO\n HASTA EL CICLO 4");
        EXPECT_EQ(model.challengeAccumulatedText(), "DESAFIO ACUMULADO\n HASTA EL CICLO 4");
        EXPECT_EQ(model.paymentCycleText(), "Pago final en ciclo 05");
        EXPECT_EQ(ZVIndicatorBonusCellViewModel::cycleMarkerText(), "ciclo");
    }
    sdk::Bundle::setPreferredLanguages({});
}

// Without a goal the fraction is the cycle's position over the number of cycles, 2 / 4 = 0.5. With
// one it is multiplied by the completion, 0.5 * 0.8 = 0.4. A cycle that is not found counts as one
// past the end, 5 / 4 = 1.25, and an empty list gives 0 instead of dividing by zero.
TEST(ZVIndicatorBonusCellViewModel, TheProgressFractionRunsPastTheLineWhenThePeriodIsPassed) {
    using List = std::vector<std::optional<std::string>>;
    struct Case {
        const char* name;
        std::optional<List> cycles;
        std::optional<float> goal;
        double completion, expected;
    };
    const Case cases[] = {
        {"second of four, no goal", List{"202301", "202302", "202303", "202304"}, std::nullopt, 0, 0.5},
        {"second of four at 80%", List{"202301", "202302", "202303", "202304"}, 100.0f, 80, 0.4},
        {"cycle not in the list of four: 5 / 4", List{"202301", "202303", "202304", "202305"}, std::nullopt, 0, 1.25},
        {"completion above 100", List{"202302"}, 100.0f, 250, 2.5},
        {"missing entries count but never match", List{std::nullopt, "202302"}, std::nullopt, 0, 1},
        {"empty list", List{}, std::nullopt, 0, 0},
        {"no list", std::nullopt, std::nullopt, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cycle is 202302 in all cases, so the lists alone decide its position. There is no
        // upper limit: 250 percent in a list of one gives 2.5.
        EXPECT_NEAR(bonus(c.cycles, 202302, c.goal, c.completion).progressFraction(), c.expected, 1e-6);
    }
}

TEST(ZVIndicatorBonusCellViewModel, OneMarkerPerCycleWithTheCurrentOneMarked) {
    const auto model = bonus(std::vector<std::optional<std::string>>{"202301", std::nullopt, "202303", "202304"},
                             202303, std::nullopt, 0);
    const auto markers = model.cycleMarkers(375);
    // A missing entry keeps its place with an empty number, so the markers after it do not move
    // up. At a width of 375 the places are 71.75, 148.5, 225.25 and 302, and the mark goes to
    // 202303, the third.
    const std::vector<ZVBonusCycleMarker> expected{
        {(375 - 68) * 1.0 / 4 - 5, "1", false},
        {(375 - 68) * 2.0 / 4 - 5, "", false},
        {(375 - 68) * 3.0 / 4 - 5, "3", true},
        {(375 - 68) * 4.0 / 4 - 5, "4", false},
    };
    EXPECT_EQ(markers, expected);
    // No list means no markers, not one marker without a number.
    EXPECT_TRUE(bonus(std::nullopt, 202303, std::nullopt, 0).cycleMarkers(375).empty());
}

}  // namespace
}  // namespace Zadovov::zv_indicator_bonus_cell_view_model_test
