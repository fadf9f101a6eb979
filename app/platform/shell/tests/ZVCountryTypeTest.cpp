// ZVCountryTypeTest.cpp — raw values, titles through the per-country tables, flags and the
// selection list.
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/shell/ZVPersistencyCoordinator.h"

namespace Zadovov::zv_country_type_test {
namespace {

// Checks the conversions, flags, titles and selection list that go with ZVCountryType. Text
// becomes a country in two ways: fromRawValue wants the exact spelling and otherwise returns
// nothing, while fromStoredText also takes "peru" in lower case and falls back to none. Titles
// depend on saved state as well as on the argument, because the stored country picks the table
// they are looked up in.
TEST(ZVCountryType, RawValuesMatchExactly) {
    EXPECT_EQ(countryType::fromRawValue("none"), ZVCountryType::none);
    EXPECT_EQ(countryType::fromRawValue("ECUADOR"), ZVCountryType::ecuador);
    EXPECT_FALSE(countryType::fromRawValue("Argentina"));
    EXPECT_FALSE(countryType::fromRawValue("NONE"));
    for (auto c : countryType::allCases) EXPECT_EQ(countryType::fromRawValue(countryType::rawValue(c)), c);
    EXPECT_EQ(countryType::fromStoredText("peru"), ZVCountryType::peru);
    EXPECT_EQ(countryType::fromStoredText("narnia"), ZVCountryType::none);
    EXPECT_EQ(countryType::fromStoredText(std::nullopt), ZVCountryType::none);
}

TEST(ZVCountryType, FlagsExistForAllButNoneAndBrazil) {
    EXPECT_FALSE(countryType::flagImage(ZVCountryType::none));
    EXPECT_FALSE(countryType::flagImage(ZVCountryType::brazil));
    EXPECT_EQ(countryType::flagImage(ZVCountryType::chile)->assetName, "chile_flag");
    EXPECT_EQ(countryType::titleKey(ZVCountryType::brazil), "title.brazil");
}

TEST(ZVCountryType, TitlesAreLookedUpForTheStoredCountry) {
    ZadovovTest::ScopedMainBundle bundle;
    bundle.writeCountryTable("BR", {{"title.brazil", "Brasil (BR)"}});
    bundle.writeLanguageTable("pt", {{"title.brazil", "Brasil (pt)"}});
    bundle.writeLanguageTable("es", {{"title.brazil", "Brasil (es)"}, {"title.chile", "Chile"}});
    // With BRAZIL stored, the BR country table comes before the pt language table, although both
    // hold the key.
    ZVPersistencyCoordinator::save(sdk::PropertyValue("BRAZIL"), ZVPersistencyKey::country);
    EXPECT_EQ(countryType::title(ZVCountryType::brazil), "Brasil (BR)");
    EXPECT_EQ(countryType::title(ZVCountryType::none), "");
    // Here the country is passed in and has no table of its own, so the es language table answers.
    // A key found nowhere comes back as itself.
    EXPECT_EQ(localized("title.chile", ZVCountryType::chile), "Chile");
    EXPECT_EQ(localized("no.such.key", ZVCountryType::chile), "no.such.key");
}

TEST(ZVCountryType, TheSelectionListIsSortedAndOffersMalaysiaOnlyWhenSwitchedOn) {
    using C = ZVCountryType;
    // Neither list offers none or Brazil. When switched on, Malaysia takes its sorted place
    // between Ecuador and Mexico instead of going to the end.
    EXPECT_EQ(countryType::makeCountryList(false),
              (std::vector<C>{C::argentina, C::chile, C::colombia, C::ecuador, C::mexico, C::peru}));
    EXPECT_EQ(countryType::makeCountryList(true),
              (std::vector<C>{C::argentina, C::chile, C::colombia, C::ecuador, C::malaysia, C::mexico, C::peru}));
}

}  // namespace
}  // namespace Zadovov::zv_country_type_test
