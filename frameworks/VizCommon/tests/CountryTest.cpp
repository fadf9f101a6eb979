// CountryTest.cpp — the country table, the stored country and the per-country text lookup.
#include <VizCommon/AssetsHelper.h>
#include <VizCommon/Country.h>
#include <VizCommon/Localization.h>
#include <VizCommon/VizCommon.h>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>

#include <gtest/gtest.h>

namespace country_test {

using namespace VizCommon;

namespace {

::VizCommon::VizCommon standardFacade() {
    // The facade is built over the standard user defaults, so separate facades read the same
    // stored country. The facade test depends on this when it writes through one facade and reads
    // through another.
    return ::VizCommon::VizCommon(std::make_shared<VizPersistenceManager>(UserDefaultsPersistenceProvider::standard()));
}

// Writes raw text under the key the facade uses, bypassing setCountry, so a test can store text
// that belongs to no Country, such as "argentina".
void storeCountry(const char* raw) { sdk::UserDefaults::standard().set(sdk::PropertyValue(raw), "country"); }

// A caller's bundle with "es", "en" and "pt-BR" folders and a base table of its own.
sdk::Bundle callerBundle() {
    auto dir = sdk::test::makeTempDir("CallerBundle");
    auto write = [&](const std::string& rel, const std::string& text) {
        // The folder is the part of the path before the last slash: "es.lproj/Localizable.strings"
        // gives "es.lproj". It has to exist before the file is written into it, and a path without
        // a slash would be made a folder under its whole name.
        sdk::FileManager::createDirectory(dir + "/" + rel.substr(0, rel.rfind('/')));
        sdk::FileManager::writeAtomically(dir + "/" + rel, text);
    };
    // "points" stands in the Spanish table alone, so a test of that key has to store a
    // Spanish-speaking country first.
    write("es.lproj/Localizable.strings", "\"greeting\" = \"Hola\";\n\"points\" = \"%d puntos\";\n");
    write("en.lproj/Localizable.strings", "\"greeting\" = \"Hello\";\n");
    write("pt-BR.lproj/Localizable.strings", "\"greeting\" = \"Olá\";\n");
    // The base text differs from the other three greetings, so a lookup that wrongly ended in the
    // base table would show in the comparison.
    write("Base.lproj/Localizable.strings", "\"greeting\" = \"Base greeting\";\n");
    auto bundle = sdk::Bundle::atPath(dir);
    EXPECT_TRUE(bundle);
    return *bundle;
}

}  // namespace

TEST(Country, TableOfCodesLanguagesAndRawValues) {
    struct Case { Country c; const char* raw; const char* code; int phone; const char* lang; };
    // The rows stand in the order of country::allCases, because the loop compares the two by
    // index. A new country needs its row at the same position.
    const Case cases[] = {
        {Country::none, "none", "", 0, nullptr},          {Country::argentina, "ARGENTINA", "AR", 54, "es"},
        {Country::chile, "CHILE", "CL", 56, "es"},        {Country::colombia, "COLOMBIA", "CO", 57, "es"},
        {Country::mexico, "MEXICO", "MX", 52, "es"},      {Country::peru, "PERU", "PE", 51, "es"},
        {Country::malaysia, "MALAYSIA", "MY", 60, "en"},  {Country::brazil, "BRAZIL", "BR", 55, "pt-BR"},
        {Country::ecuador, "ECUADOR", "EC", 593, "es"},
    };
    // This has to be an ASSERT: the loop below indexes allCases by row number, and a shorter table
    // would be read past its end. The nine entries are none and eight countries.
    ASSERT_EQ(country::allCases.size(), 9u);
    EXPECT_EQ(country::allCases.front(), Country::none);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(country::allCases[i], c.c);
        EXPECT_EQ(country::rawValue(c.c), c.raw);
        EXPECT_EQ(country::fromRawValue(c.raw), c.c);
        EXPECT_EQ(country::abbreviation(c.c), c.code);
        // The localized file name is the two-letter code, "AR" for argentina, and is empty for
        // none just as the code is.
        EXPECT_EQ(country::localizedFileName(c.c), country::abbreviation(c.c));
        EXPECT_EQ(country::phoneCountryCode(c.c), c.phone);
        // A null lang in the row means that the country has no language, which is the case for
        // none. Presence is compared first, so that the text is compared only for rows that have
        // one.
        EXPECT_EQ(country::language(c.c).has_value(), c.lang != nullptr);
        if (c.lang) {
            EXPECT_EQ(*country::language(c.c), c.lang);
        }
        EXPECT_EQ(country::description(c.c), c.raw);
    }
    // Raw values match in exact case. "ARGENTINA" is a country and "argentina" is not, while none
    // has the lower-case raw value "none", so "NONE" is refused as well.
    EXPECT_FALSE(country::fromRawValue("argentina"));
    EXPECT_FALSE(country::fromRawValue("NONE"));
}

TEST(VizCommonFacade, StoresRawValuesAndReadsUnknownTextAsNone) {
    auto facade = standardFacade();
    // Needs a store that holds no recognised country at this point; a "PERU" left behind by
    // another test would be read here.
    EXPECT_EQ(facade.country(), Country::none);
    facade.setCountry(Country::peru);
    EXPECT_EQ(sdk::UserDefaults::standard().string("country"), "PERU");
    // A second facade, built after the write, reads the value back, so the country lives in the
    // defaults and not in the facade object.
    EXPECT_EQ(standardFacade().country(), Country::peru);
    facade.setCountry(Country::none);
    // Choosing none stores the text "none"; it does not remove the key.
    EXPECT_EQ(sdk::UserDefaults::standard().string("country"), "none");
    EXPECT_EQ(facade.country(), Country::none);
    storeCountry("argentina");
    EXPECT_EQ(facade.country(), Country::none);
}

TEST(Localization, PicksTheLanguageFolderOfTheSelectedCountryOnEveryLookup) {
    auto bundle = callerBundle();
    // Fixes the language that the bundle picks by itself. Without it the last row, which falls
    // back to the bundle's own localisation, would depend on the machine's settings.
    sdk::Bundle::setPreferredLanguages({"en"});
    struct Case { const char* stored; const char* expected; };
    const Case cases[] = {
        {"BRAZIL", "Olá"}, {"MALAYSIA", "Hello"}, {"ECUADOR", "Hola"}, {"MEXICO", "Hola"},
        {"argentina", "Hello"},  // not a country: the bundle's own localisation
    };
    // One bundle serves all the rows while the stored country changes between them, so a language
    // remembered from the first lookup would still give "Olá" in the second row and fail.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        storeCountry(c.stored);
        EXPECT_EQ(localized("greeting", bundle), c.expected);
    }
    // The preferred languages are set by a static call and outlive this test, so the list is
    // emptied again for the tests that follow.
    sdk::Bundle::setPreferredLanguages({});
}

TEST(Localization, MissingKeysGiveTheKeyAndFormatsFillArguments) {
    auto bundle = callerBundle();
    // Peru's language is "es", which selects the table that holds "points".
    storeCountry("PERU");
    EXPECT_EQ(localized("no.such.key", bundle), "no.such.key");
    EXPECT_EQ(localizedWithFormat("points", {std::int64_t{12}}, bundle), "12 puntos");
    // The key is in no table, so the lookup gives back the key itself, and that text then serves
    // as the format: "missing %d" with 3 becomes "missing 3".
    EXPECT_EQ(localizedWithFormat("missing %d", {std::int64_t{3}}, bundle), "missing 3");
}

TEST(Country, TitlesAreInTheLanguageOfTheSelectedCountry) {
    storeCountry("BRAZIL");
    // The language follows the stored country, not the country asked about: Colombia's title is
    // the Portuguese "Colômbia" while Brazil is stored.
    EXPECT_EQ(country::title(Country::colombia), "Colômbia");
    storeCountry("MEXICO");
    EXPECT_EQ(country::title(Country::mexico), "México");
    EXPECT_EQ(country::title(Country::none), "");
}

TEST(Country, FlagsComeFromTheFrameworksBundle) {
    auto flag = country::image(Country::chile);
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->assetName, "chile_flag");
    EXPECT_FALSE(country::image(Country::none));
}

TEST(VizPersistenceManager, AbsentValueRemovesTheKeyAndManagersShareTheDomain) {
    auto suite = sdk::UserDefaults::suite("group.test.persistence");
    ASSERT_TRUE(suite);
    VizPersistenceManager a(std::make_shared<UserDefaultsPersistenceProvider>(*suite));
    VizPersistenceManager b(std::make_shared<UserDefaultsPersistenceProvider>(*suite));
    EXPECT_TRUE(a.setValue(sdk::PropertyValue("12345"), "zkId"));
    EXPECT_EQ(b.string("zkId"), "12345");
    // An absent value removes the key and still reports success. The removal goes through b and is
    // checked through a, so a manager must not keep its own copy of what it wrote.
    EXPECT_TRUE(b.setValue(std::nullopt, "zkId"));
    EXPECT_FALSE(a.string("zkId"));
}

}  // namespace country_test
