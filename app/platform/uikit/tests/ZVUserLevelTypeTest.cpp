// ZVUserLevelTypeTest.cpp — career levels: raw values, identifiers, colours, titles.
#include <gtest/gtest.h>

#include "platform/uikit/ZVUserLevelType.h"
#include "UIKitTestSupport.h"

namespace Zadovov::zv_user_level_type_test {
namespace {

using L = ZVUserLevelType;
using namespace userLevel;

// The valid raw values form the closed range -1 to 5. The values just outside it, -2 and 6, give
// an empty optional rather than falling back to undetermined.
TEST(ZVUserLevelType, RawValuesRunFromMinusOneToFive) {
    EXPECT_EQ(fromRawValue(-1), L::undetermined);
    EXPECT_EQ(fromRawValue(5), L::diamond);
    EXPECT_FALSE(fromRawValue(6).has_value());
    EXPECT_FALSE(fromRawValue(-2).has_value());
    // Converts all seven values there and back. The dereference needs each of them to map to a
    // level, so a gap in the range would break the loop itself.
    for (int raw = -1; raw <= 5; ++raw) EXPECT_EQ(rawValue(*fromRawValue(raw)), raw);
}

// Only the case is normalised: "ORO" becomes "oro" and matches gold, while " oro" keeps its
// leading space and falls to undetermined. The ids are the Spanish names, so "gold" is unknown
// too.
TEST(ZVUserLevelType, TheLevelIdIsLowerCasedAndMatchedExactly) {
    const std::pair<std::optional<std::string>, L> cases[] = {
        {"ORO", L::gold},      {"Zafiro", L::sapphire},      {"bronce", L::bronze},      {"diamante", L::diamond},
        {"gold", L::undetermined}, {"", L::undetermined}, {" oro", L::undetermined}, {std::nullopt, L::undetermined},
        {"PLATA", L::silver},  {"platino", L::platinum},
    };
    for (const auto& [id, level] : cases) {
        // Names the failing row, and keeps the absent id apart from the empty one, which would
        // otherwise look alike in the output.
        SCOPED_TRACE(id.value_or("<absent>"));
        EXPECT_EQ(fromLevelId(id), level);
    }
}

TEST(ZVUserLevelType, ColoursFollowTheTable) {
    EXPECT_EQ(color(L::undetermined), sdk::Color::hex("#ae6c4a"));
    EXPECT_EQ(color(L::sapphire), sdk::Color::hex("#0f4d82"));
    EXPECT_EQ(textColor(L::bronze), sdk::Color::hex("#ef7b10"));
    EXPECT_EQ(textColor(L::undetermined), sdk::Color::black());
    // allLevels() leaves undetermined out, so its black points text is checked separately after
    // the loop.
    for (auto level : allLevels()) {
        const bool grey = level == L::gold || level == L::platinum;
        EXPECT_EQ(onlinePointsTextColor(level), grey ? sdk::Color::hex("#777777") : sdk::Color::whiteColor());
        EXPECT_EQ(offlinePointsTextColor(level), sdk::Color::whiteColor());
    }
    EXPECT_EQ(onlinePointsTextColor(L::undetermined), sdk::Color::black());
    EXPECT_EQ(offlinePointsTextColor(L::undetermined), sdk::Color::black());
}

TEST(ZVUserLevelType, AllLevelsAreTheSixDeterminedOnesInOrder) {
    EXPECT_EQ(allLevels(), (std::vector<L>{L::bronze, L::silver, L::gold, L::platinum, L::sapphire, L::diamond}));
    // The empty id also reads back as undetermined, so this level survives the round trip through
    // its id.
    EXPECT_EQ(levelId(L::undetermined), "");
    EXPECT_EQ(levelId(L::gold), "oro");
}

TEST(ZVUserLevelType, TheTitleComesFromTheStoredCountrysStrings) {
    test::ScopedTextBundle bundle;
    test::writeFile(bundle.root() / "AR.strings", test::table({{"carreer.gold", "Oro AR"}}));
    test::writeFile(bundle.root() / "Base.lproj" / "Localizable.strings", test::table({{"carreer.bronze", "bronce base"}}));
    // Stored in lower case here, yet the title still comes from AR.strings.
    test::storeCountry("argentina");
    EXPECT_EQ(title(L::gold), "Oro AR");
    EXPECT_EQ(title(L::undetermined), "");
    // With an empty country the text comes from Base.lproj. Undetermined has an empty title in
    // both cases.
    test::storeCountry("");
    EXPECT_EQ(title(L::undetermined), "");
    EXPECT_EQ(title(L::bronze), "bronce base");
}

}  // namespace
}  // namespace Zadovov::zv_user_level_type_test
