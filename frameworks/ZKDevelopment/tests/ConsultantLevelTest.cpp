// ConsultantLevelTest.cpp — level texts per country group, names, badges, colours, and the
// gateway's level enumeration.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include <sdk/testing/TreePaths.h>

#include <VizDS/VizDS.h>
#include <ZKDevelopment/ConsultantLevel.h>
#include <ZKDevelopment/GrowthPlanOperations.h>

#include "ZKTestSupport.h"

namespace ZKDevelopment::consultant_level_test {
namespace {

using namespace consultantLevel;

// Gives each word to both parsers, since a word of one group must not be understood by the other:
// "ouro" is gold for Brazil and undetermined elsewhere. "diamante" and "semente" are common to
// both. Case is ignored but blanks are not trimmed, so " oro" is undetermined in both groups, as
// is the empty text.
TEST(ConsultantLevel, ParsesTheLevelWordsOfEachGroup) {
    struct Case { std::string_view text; ConsultantLevel brazil, other; };
    constexpr Case kCases[] = {
        {"DIAMANTE", ConsultantLevel::diamond, ConsultantLevel::diamond},
        {"Bronze", ConsultantLevel::brass, ConsultantLevel::undetermined},
        {"bronce", ConsultantLevel::undetermined, ConsultantLevel::brass},
        {"platina", ConsultantLevel::platinum, ConsultantLevel::undetermined},
        {"PLATINO", ConsultantLevel::undetermined, ConsultantLevel::platinum},
        {"semente", ConsultantLevel::seed, ConsultantLevel::seed},
        {" oro", ConsultantLevel::undetermined, ConsultantLevel::undetermined},
        {"OURO", ConsultantLevel::gold, ConsultantLevel::undetermined},
        {"safira", ConsultantLevel::saphire, ConsultantLevel::undetermined},
        {"Zafiro", ConsultantLevel::undetermined, ConsultantLevel::saphire},
        {"prata", ConsultantLevel::silver, ConsultantLevel::undetermined},
        {"plata", ConsultantLevel::undetermined, ConsultantLevel::silver},
        {"", ConsultantLevel::undetermined, ConsultantLevel::undetermined},
        {"indeterminado", ConsultantLevel::undetermined, ConsultantLevel::undetermined},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(getLevelFromStringBrasil(c.text), c.brazil);
        EXPECT_EQ(getLevelFromStringHispana(c.text), c.other);
    }
}

TEST(ConsultantLevel, NamesBadgesAndKeyNames) {
    test::prepare("https://gateway.example");
    // No country has been configured at this point, and the names come out in Spanish. An
    // undetermined level has a name and an icon of its own, so callers need no special case for
    // it.
    EXPECT_EQ(getLevelName(ConsultantLevel::brass), "Bronce");
    EXPECT_EQ(getLevelName(ConsultantLevel::undetermined), "Indeterminado");
    EXPECT_EQ(getLevelIcon(ConsultantLevel::platinum), "icon-prata");
    EXPECT_EQ(getLevelIcon(ConsultantLevel::undetermined), "icon-prata");
    EXPECT_EQ(getLevelIcon(ConsultantLevel::saphire), "icon-zafiro");
    // The second argument chooses the group of words directly: true gives the Brazilian "ouro",
    // false the Spanish "oro". Without it, as below, the configured country decides.
    EXPECT_EQ(getLevelKeyName(ConsultantLevel::gold, true), "ouro");
    EXPECT_EQ(getLevelKeyName(ConsultantLevel::gold, false), "oro");
    ZKDevelopmentConfig::shared().configure(test::session(), VizCommon::Country::brazil);
    EXPECT_EQ(getLevelKeyName(ConsultantLevel::platinum), "platina");
    // "PRATA" is known to the Brazilian parser alone, so silver here shows that the stored country
    // picked the parser. Under a Spanish-speaking country the same text would be undetermined.
    EXPECT_EQ(fromStoredCountry("PRATA"), ConsultantLevel::silver);
}

// The light, dark and text colours of a level are one and the same. Seed and saphire also share
// #B7003C, so a level cannot be told from its colour.
TEST(ConsultantLevel, PaletteColours) {
    struct Case { ConsultantLevel level; std::string_view hex; };
    constexpr Case kCases[] = {{ConsultantLevel::seed, "#B7003C"},     {ConsultantLevel::brass, "#BC5214"},
                               {ConsultantLevel::silver, "#9E9794"},   {ConsultantLevel::gold, "#DDAB00"},
                               {ConsultantLevel::platinum, "#8A8A8A"}, {ConsultantLevel::saphire, "#B7003C"},
                               {ConsultantLevel::diamond, "#8F74E3"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.hex);
        EXPECT_EQ(lightColor(c.level), sdk::Color::hex(c.hex));
        EXPECT_EQ(darkColor(c.level), sdk::Color::hex(c.hex));
        EXPECT_EQ(textColor(c.level), sdk::Color::hex(c.hex));
    }
    // The undetermined level is kept out of the table because it is the case where the functions
    // differ: its light colour is the medium emphasis grey, its text colour the primary dark one.
    EXPECT_EQ(lightColor(ConsultantLevel::undetermined), VizDS::VizColors::mediumEmphasis());
    EXPECT_EQ(textColor(ConsultantLevel::undetermined), VizDS::VizColors::primaryDark());
}

TEST(GatewayLevel, RawValuesAndUnknownTexts) {
    EXPECT_EQ(LEVEL::fromRawValue("PRATA").kind(), LEVEL::Case::prata);
    // Matching is exact, case included: "PRATA" is a named case, "prata" is not. An unknown value
    // keeps its text as received, even an empty one, so it can be passed on unchanged.
    for (std::string raw : {"prata", ""}) {
        auto l = LEVEL::fromRawValue(raw);
        EXPECT_EQ(l.kind(), LEVEL::Case::unknown);
        EXPECT_EQ(l.rawValue(), raw);
    }
    // A lower-case "ouro" becomes an unknown value and must not equal the named case. Two unknown
    // values are equal when their texts are.
    EXPECT_NE(LEVEL::fromRawValue("ouro"), LEVEL::named(LEVEL::Case::ouro));
    EXPECT_EQ(LEVEL::fromRawValue("x"), LEVEL::fromRawValue("x"));
    const auto& all = LEVEL::allCases();
    // The list's order is checked by index, so adding or moving a case has to be matched here.
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[1].rawValue(), "PRATA");
    EXPECT_EQ(all[2].rawValue(), "BRONZE");
    EXPECT_EQ(all[5].rawValue(), "NONE");
}

TEST(GrowthOperations, VariablesHoldEveryVariableAndFollowChanges) {
    GetUserGrowthQuery q("", 0, 0, "resellers");
    // Empty and zero values are still sent: an empty country and a cycle of 0 appear in the object
    // instead of being left out. JSON objects compare by key, so the order of the pairs does not
    // matter.
    EXPECT_EQ(*q.variables(), (nlohmann::json{{"country", ""}, {"cycle", 0}, {"userId", 0}, {"growthId", "resellers"}}));
    q.setCycle(202305);
    // variables() is called again after the setter, so a map built once in the constructor would
    // still say 0 and fail here.
    EXPECT_EQ((*q.variables())["cycle"], 202305);
    GetLevelPointsDetailsQuery p(1, 2);
    EXPECT_EQ(*p.variables(), (nlohmann::json{{"cycle", 1}, {"userId", 2}}));
    EXPECT_EQ(q.operationName(), "GetUserGrowth");
    EXPECT_EQ(p.operationName(), "GetLevelPointsDetails");
    // The 20 characters cover "query GetUserGrowth(" exactly. Together with the closing brace this
    // checks that the text is a whole operation without pinning its fields.
    EXPECT_EQ(q.operationDefinition().substr(0, 20), "query GetUserGrowth(");
    EXPECT_EQ(q.operationDefinition().back(), '}');
}

TEST(GrowthOperations, OptionalReadsOfMistypedOrNullValuesAreAbsent) {
    // Three kinds of unusable value in one record: a number where a text is expected, a null flag,
    // and a null inside a list. The accessors report them as absent instead of throwing.
    GetUserGrowthQuery::Data::UserGrowth g(nlohmann::json{{"nextRank", 5}, {"isZkLastLevel", nullptr},
                                                          {"requirements", {nullptr, {{"currentValue", 2.5}}}}});
    EXPECT_FALSE(g.nextRank());
    EXPECT_FALSE(g.isZkLastLevel());
    auto rs = g.requirements();
    // The null requirement keeps its place as an empty entry, so the list has two elements and the
    // real one stays at index 1.
    ASSERT_EQ(rs.size(), 2u);
    EXPECT_FALSE(rs[0]);
    EXPECT_EQ(rs[1]->currentValue(), 2.5);
    // The answer is a union told apart by __typename. Just the view that matches the name is
    // available, so an ErrorResponse must not be readable as points, whatever other fields it
    // carries.
    GetLevelPointsDetailsQuery::Data::LevelPointsDetail u(nlohmann::json{{"__typename", "ErrorResponse"}, {"message", "m"}});
    EXPECT_FALSE(u.asLevelPointsDetails());
    ASSERT_TRUE(u.asErrorResponse());
    EXPECT_EQ(u.asErrorResponse()->message(), "m");
}

}  // namespace
namespace {

// Ties the colour functions to the named palette constants, while PaletteColours above ties them
// to hex values. A change to a constant therefore shows up there, and a level mapped to the wrong
// constant shows up here.
TEST(LevelPalette, EveryLevelTakesItsPaletteColour) {
    using L = ConsultantLevel;
    struct Case { L level; sdk::Color color; };
    const Case kCases[] = {
        {L::seed, LevelColors::darkSeed},           {L::brass, LevelColors::darkHispanicBrass},
        {L::silver, LevelColors::darkHispanicSilver}, {L::gold, LevelColors::darkHispanicGold},
        {L::platinum, LevelColors::darkHispanicPlatinum}, {L::saphire, LevelColors::darkHispanicSapphire},
        {L::diamond, LevelColors::darkHispanicDiamond},
    };
    for (const auto& c : kCases) {
        // Passing false fixes the group of words, so the trace text does not depend on a country
        // left configured by an earlier test.
        SCOPED_TRACE(std::string(consultantLevel::getLevelKeyName(c.level, false)));
        EXPECT_EQ(consultantLevel::darkColor(c.level), c.color);
        EXPECT_EQ(consultantLevel::lightColor(c.level), c.color);
        EXPECT_EQ(consultantLevel::textColor(c.level), c.color);
    }
    EXPECT_EQ(LevelColors::lightHispanicSapphire, LevelColors::lightSeed);
}

// The header's medal of every level is a picture the framework's bundle holds.
TEST(ConsultantLevel, EveryLevelsMedalIsAPictureOfTheBundle) {
    // The undetermined level is included because getLevelIcon() returns a picture name for it as
    // well, and that name has to exist like the others.
    for (auto level : {ConsultantLevel::seed, ConsultantLevel::brass, ConsultantLevel::silver, ConsultantLevel::gold,
                       ConsultantLevel::platinum, ConsultantLevel::saphire, ConsultantLevel::diamond,
                       ConsultantLevel::undetermined}) {
        const std::string name(getLevelIcon(level));
        SCOPED_TRACE(name);
        // Looks in the source tree for the 3x file. The names in the code carry neither scale nor
        // extension, so both are added here.
        std::ifstream in(sdk::test::sourcePath("frameworks/ZKDevelopment/resources/Assets/" + name + "@3x.png"),
                         std::ios::binary);
        ASSERT_TRUE(in.good());
        std::string head(8, '\0');
        in.read(head.data(), 8);
        // Compares the eight-byte PNG signature, so a file of another format renamed to .png
        // fails. A file shorter than eight bytes fails too, because the rest of `head` stays zero.
        EXPECT_EQ(head, std::string("\x89PNG\r\n\x1a\n", 8));
    }
}

// The pictures the growth boxes and cards show beside their texts are in the bundle too: a name
// without its file would draw as an empty grey block.
TEST(ConsultantLevel, TheGrowthBoxesPicturesAreInTheBundle) {
    // The names have to match the files letter for letter, unusual spellings included; correcting
    // one here without renaming the picture breaks the lookup.
    for (const char* name : {"confetti", "sad", "top-of-carrer-illustration", "beyond-max-level", "without-sales-details",
                             "sales-details-icon"}) {
        SCOPED_TRACE(name);
        std::ifstream in(sdk::test::sourcePath(std::string("frameworks/ZKDevelopment/resources/Assets/") + name + "@3x.png"),
                         std::ios::binary);
        ASSERT_TRUE(in.good());
        std::string head(8, '\0');
        in.read(head.data(), 8);
        EXPECT_EQ(head, std::string("\x89PNG\r\n\x1a\n", 8));
    }
}

}  // namespace
}  // namespace ZKDevelopment::consultant_level_test
