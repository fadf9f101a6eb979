// VizProfileModelsTest.cpp — names, initials, brands and colours of the header.
#include <VizProfile/VizProfileModels.h>

#include <gtest/gtest.h>

#include "VizProfilePresenter.h"
#include "VizProfileView.h"

namespace viz_profile_models_test {

using namespace VizProfile;

// Checks plain values from the header: display names, initials, brand and button identifiers,
// colours and environments. The tests call the functions directly on literals, without a fixture
// or shared state, so they can run in any order. Functions that may find nothing return an
// optional, which is compared straight with the expected value; an empty one fails that comparison
// too.
TEST(ProfileConfiguration, KeepsTheFirstAndLastWordAndAOneWordNameOnce) {
    struct Case {
        const char* given;
        const char* shown;
    };
    const Case cases[] = {{"Ana Maria Souza", "Ana Souza"}, {"Ana  Souza", "Ana Souza"}, {"Ana", "Ana"},
                          {"  Ana  ", "Ana"},                {"", ""},                    {" Ana Souza ", "Ana Souza"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(ProfileConfiguration(c.given).userName, c.shown);
    }
    ProfileConfiguration withLevel("Ana Souza", std::string("Oro"));
    EXPECT_EQ(withLevel.levelTitle, "Oro");
    EXPECT_EQ(withLevel.originalLevelTitle, "Oro");
}

TEST(ProfileInitials, TakesTheFirstCharacterOfTheFirstAndLastWord) {
    EXPECT_EQ(getInitials("ana"), "a");
    EXPECT_EQ(getInitials("Ana Maria Souza"), "AS");
    EXPECT_EQ(getInitials("   "), "");
    EXPECT_EQ(getInitials(""), "");
    // É takes two bytes in UTF-8, so cutting one byte from the word would leave a broken character
    // here.
    EXPECT_EQ(getInitials("Émile Zola"), "ÉZ");
    EXPECT_EQ(getInitials("e\xCC\x81mile"), "e\xCC\x81");  // a letter with a combining accent stays whole
}

TEST(ProfileBrand, MatchesRawValuesExactlyOrWithoutCase) {
    EXPECT_EQ(brand::fromRawValue("vivozi"), Brand::vivozi);
    // fromRawValue also compares case and may come back empty, while fromBrand ignores case and
    // falls back to zodod for a name it does not know.
    EXPECT_FALSE(brand::fromRawValue("Vivozi"));
    EXPECT_EQ(brand::fromBrand("VIVOZI"), Brand::vivozi);
    EXPECT_EQ(brand::fromBrand("Varavo"), Brand::varavo);
    EXPECT_EQ(brand::fromBrand("other"), Brand::zodod);
    EXPECT_EQ(buttonId::fromRawValue("leaveImpersonation"), ButtonId::leaveImpersonation);
    EXPECT_FALSE(buttonId::fromRawValue("leave"));
}

TEST(ProfileColour, ReadsOnlyHashAndSixHexDigits) {
    EXPECT_EQ(colorFromHex("#F4AB34"), sdk::Color::rgb255(0xF4, 0xAB, 0x34));
    // These break the format in turn: no hash, three digits, eight digits, letters outside A to F,
    // nothing at all.
    for (const char* bad : {"F4AB34", "#FFF", "#FF00FF00", "#zzzzzz", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(colorFromHex(bad));
    }
}

TEST(ProfileEnvironment, MocksAreEqualOnlyWithTheSameAddressAndKey) {
    EXPECT_EQ(Environment::mock("u", "k"), Environment::mock("u", "k"));
    EXPECT_NE(Environment::mock("u", "k"), Environment::mock("u", "j"));
    EXPECT_NE(Environment::mock("", ""), Environment::prd());
    EXPECT_EQ(Environment::dev(), Environment::dev());
}

}  // namespace viz_profile_models_test
