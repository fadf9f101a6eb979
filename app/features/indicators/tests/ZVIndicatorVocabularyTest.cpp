// ZVIndicatorVocabularyTest.cpp — depth levels, lead groups, the indicator user and the
// indicators request strategy.
#include <gtest/gtest.h>

#include "features/indicators/ZVIndicatorVocabulary.h"
#include "features/indicators/ZVIndicatorsRequestStrategy.h"
#include "platform/shell/ZVModelEnvironment.h"

namespace Zadovov::zv_indicator_vocabulary_test {
namespace {

using L = ZVIndicatorKpiLevelType;

// Pins the fixed words of the indicators and the two conversions built on them. Levels and lead
// groups are checked from value to raw text and back. The user tests follow a record from JSON
// through ZVModelMapper to makeUser, which gives the application's ZVUser. The strategy tests read
// the request parameters directly and then through a ZVRequestFilter, to show which values reach
// the request.
TEST(ZVIndicatorKpiLevelType, EveryLevelHasItsRawValueTitleRequestValueAndNumber) {
    struct Case {
        L level;
        std::string_view raw, title, value;
        int number;
    };
    // Rows stand in the order of allCases(), because the loop compares by index; a new level goes
    // in at the same place in both. The request value is neither the raw value nor the title:
    // group is sent as "GrupoDireto". The numbered levels carry their digit in the value and have
    // -1 as number, while the multiplier has an empty value and 0.
    const Case cases[] = {
        {L::group, "group", "Grupo Directo", "GrupoDireto", 5}, {L::network, "network", "Red", "Rede", 3},
        {L::multiplier, "multiplier", "Multiplicador", "", 0},  {L::level1, "level1", "Nivel 1", "1", -1},
        {L::level2, "level2", "Nivel 2", "2", -1},              {L::level3, "level3", "Nivel 3", "3", -1},
        {L::level4, "level4", "Nivel 4", "4", -1},              {L::level5, "level5", "Nivel 5", "5", -1},
        {L::level6, "level6", "Nivel 6", "6", -1},              {L::level7, "level7", "Nivel 7", "7", -1},
        {L::level8, "level8", "Nivel 8", "8", -1},
    };
    // Stops the test on a different count, since the loop below would otherwise index past the end
    // of allCases().
    ASSERT_EQ(kpiLevel::allCases().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(std::string(c.raw));
        EXPECT_EQ(kpiLevel::allCases()[i], c.level);
        EXPECT_EQ(kpiLevel::rawValue(c.level), c.raw);
        EXPECT_EQ(kpiLevel::fromRawValue(c.raw), c.level);
        EXPECT_EQ(kpiLevel::title(c.level), c.title);
        EXPECT_EQ(kpiLevel::kpiLevelValue(c.level), c.value);
        EXPECT_EQ(kpiLevel::kpiLevelNumber(c.level), c.number);
    }
}

TEST(ZVIndicatorKpiLevelType, OnlyTheExactRawValueNamesALevel) {
    // Matching neither folds case nor trims spaces, and "level9" lies one past the last level.
    for (std::string_view text : {"Group", "GROUP", "level9", "", " group", "Level8"}) {
        SCOPED_TRACE(std::string(text));
        EXPECT_FALSE(kpiLevel::fromRawValue(text).has_value());
    }
    EXPECT_EQ(kpiLevel::fromRawValue("level8"), L::level8);
}

TEST(ZVIndicatorLeadType, TheFiveLeadGroupsMapBothWays) {
    using T = ZVIndicatorLeadType;
    const std::pair<T, std::string_view> cases[] = {{T::active, "active"},
                                                    {T::balance, "balance"},
                                                    {T::developed, "developed"},
                                                    {T::sustainability, "sustainability"},
                                                    {T::billing, "billing"}};
    for (const auto& [type, raw] : cases) {
        EXPECT_EQ(rawValue(type), raw);
        EXPECT_EQ(leadTypeFromRawValue(raw), type);
    }
    // A capital letter is enough to miss, as with the levels.
    EXPECT_FALSE(leadTypeFromRawValue("Active").has_value());
}

TEST(ZVIndicatorUser, AnEmptyUserHasCodeZeroAndNothingElse) {
    ZVIndicatorUser user;
    // An unset code reads as 0, so it cannot be told from a real 0; the optional fields can be
    // absent.
    EXPECT_EQ(user.code, 0);
    EXPECT_FALSE(user.name || user.birthday || user.telephone || user.inactiveCycles || user.sellerPictures);
    EXPECT_EQ(user.commercialInformation, nullptr);
}

TEST(ZVIndicatorUser, ReadsItsFieldsByNameAndBuildsTheApplicationsUser) {
    // The key "unknown" has no field to go to and must not make the mapping fail. The two pictures
    // show later which one is taken as the main one.
    const auto json = ZVJson::parse(R"({"code": 1001, "name": "Ana", "birthday": "1990-05-04T00:00:00Z",
        "telephone": "1155550000", "inactiveCycles": 2,
        "sellerPictures": [{"urlPicture": "https://pictures/1.png"}, {"urlPicture": "https://pictures/2.png"}],
        "commercialInformation": {"roleCode": 5, "roleName": "Líder"}, "unknown": true})");
    const auto indicatorUser = ZVModelMapper::fromJson<ZVIndicatorUser>(json);
    EXPECT_EQ(indicatorUser.code, 1001);
    ASSERT_TRUE(indicatorUser.sellerPictures);
    EXPECT_EQ(indicatorUser.sellerPictures->size(), 2u);

    const ZVUser user = makeUser(indicatorUser);
    EXPECT_EQ(user.code, 1001);
    EXPECT_EQ(user.name, "Ana");
    EXPECT_TRUE(user.birthday.has_value());
    // The first picture of the list wins.
    EXPECT_EQ(user.mainPicture, "https://pictures/1.png");
    EXPECT_EQ(user.mainTelephone, "1155550000");
    ASSERT_TRUE(user.inactiveCycles);
    EXPECT_EQ(user.inactiveCycles->int64Value(), 2);
    ASSERT_TRUE(user.roleCode);
    EXPECT_EQ(user.roleCode->int64Value(), 5);
    EXPECT_EQ(user.roleName, "Líder");
}

TEST(ZVIndicatorUser, AUserWithoutPicturesOrRoleLeavesThoseFieldsAbsent) {
    ZVIndicatorUser indicatorUser;
    indicatorUser.code = 7;
    // A list that is present but empty: checking for presence alone would not be enough before
    // taking the first picture.
    indicatorUser.sellerPictures = std::vector<ZVDolmModelSellerPicture>{};
    // A text that does not parse as a date leaves the birthday absent, and the rest of the user is
    // still built.
    indicatorUser.birthday = "not a date";
    const ZVUser user = makeUser(indicatorUser);
    EXPECT_EQ(user.code, 7);
    EXPECT_FALSE(user.mainPicture || user.birthday || user.roleCode || user.roleName || user.inactiveCycles);
}

TEST(ZVIndicatorsRequestStrategy, ParametersComeFromItsOwnFieldsAsTexts) {
    ZVIndicatorsRequestStrategy empty;
    EXPECT_EQ(empty.screen(), ZVFilterScreen::indicators);
    // A missing user code is still sent, as "0", whereas a missing page or page size is left out.
    EXPECT_EQ(empty.parameters(std::nullopt), ZVParameters({{"representativeCode", "0"}}));

    ZVIndicatorsRequestStrategy full;
    full.userCode = 123;
    full.page = 1;
    full.pageSize = 20;
    // The cycle passed in does not appear in the result: the strategy builds from its own fields
    // and writes the numbers as texts.
    EXPECT_EQ(full.parameters(ZVParameters({{"cycle", "202401"}})),
              ZVParameters({{"page", "1"}, {"pageSize", "20"}, {"representativeCode", "123"}}));
}

TEST(ZVIndicatorsRequestStrategy, TheFiltersCustomPropertiesDoNotReachItsFields) {
    auto strategy = std::make_shared<ZVIndicatorsRequestStrategy>();
    ZVRequestFilter filter(strategy);
    // The keys match the field names on purpose, yet the result is that of an empty strategy. A
    // caller has to set the strategy's fields itself.
    filter.customProperties = ZVParameters({{"userCode", 1001}, {"page", 1}, {"pageSize", 20}});
    EXPECT_EQ(filter.parameters(), ZVParameters({{"representativeCode", "0"}}));
    EXPECT_FALSE(strategy->userCode || strategy->page || strategy->pageSize);
}

}  // namespace
}  // namespace Zadovov::zv_indicator_vocabulary_test
