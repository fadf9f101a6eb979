// LocalizationTest.cpp — country table, then language table, then the default table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sdk/foundation/Bundle.h>
#include <sdk/ui/Navigation.h>

#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/Localization.h"
#include "UIKitTestSupport.h"

namespace Zadovov::localization_test {
namespace {

using test::ScopedTextBundle;
using test::storeCountry;
using test::table;
using test::writeFile;

// Writes string tables into a temporary bundle and checks which one answers for a given country.
// The lookup order decides every result: a key in the country's table hides the same key in the
// language table, and a key found nowhere comes back as itself. Some tests pass the country
// explicitly, others store it and let the code read it, which covers both ways in. The last test
// changes the process environment to imitate devices in other languages, and puts it back at its
// end.
TEST(Localization, CountryTableThenLanguageTableThenKey) {
    ScopedTextBundle bundle;
    // The key greeting is in both of Malaysia's tables and filter.all in the English one only, so
    // one country shows both the override and the fallback.
    writeFile(bundle.root() / "MY.strings", table({{"greeting", "Hi MY"}}));
    writeFile(bundle.root() / "en.lproj" / "Localizable.strings", table({{"filter.all", "All"}, {"greeting", "Hi"}}));
    struct Case {
        const char* name;
        ZVCountry country;
        const char* key;
        std::string expected;
    };
    const Case cases[] = {
        {"country table wins over the language", ZVCountry::argentina, "filter.all", "Todas"},
        {"missing in CL, Spanish table", ZVCountry::chile, "filter.all", "Todos"},
        {"missing everywhere gives the key, default table not consulted", ZVCountry::peru, "only.default",
         "only.default"},
        {"malaysia: own table", ZVCountry::malaysia, "greeting", "Hi MY"},
        {"malaysia: then English", ZVCountry::malaysia, "filter.all", "All"},
        {"brazil: Portuguese folder", ZVCountry::brazil, "filter.all", "Todos (BR)"},
        {"ecuador: Spanish folder", ZVCountry::ecuador, "tableview.no_results", "Sin resultados"},
        {"none: default table", ZVCountry::none, "only.default", "Por defecto"},
        {"none: missing key gives the key", ZVCountry::none, "filter.all", "filter.all"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The country is passed in, so the stored one does not affect these cases.
        EXPECT_EQ(localized(c.key, c.country), c.expected);
    }
}

TEST(Localization, AKeyTheMainTableLacksIsReadFromAnAreasOwnTable) {
    ScopedTextBundle bundle;
    // One key is new and the other is also in the main table, so the test shows the fallback and
    // the order of precedence together.
    writeFile(bundle.root() / "es.lproj" / "Authentication.strings",
              table({{"impersonate.title", "Simular acceso"}, {"accept", "Otro aceptar"}}));
    EXPECT_EQ(localized("impersonate.title", ZVCountry::chile), "Simular acceso");
    EXPECT_EQ(localized("accept", ZVCountry::chile), "Aceptar");  // the main table comes first
    EXPECT_EQ(localized("nowhere.key", ZVCountry::chile), "nowhere.key");
}

TEST(Localization, TheContentLanguageIsTheCountrysOwnLanguageText) {
    ScopedTextBundle bundle;
    writeFile(bundle.root() / "MY.strings", table({{"language", "en-my"}}));
    writeFile(bundle.root() / "AR.strings", table({{"language", "es-ar"}}));
    struct Case {
        ZVCountry country;
        const char* language;
    };
    // Malaysia, Argentina: their tables name it; Chile, Peru, Brazil: no table names it here.
    const Case cases[] = {{ZVCountry::malaysia, "en-my"}, {ZVCountry::argentina, "es-ar"}, {ZVCountry::chile, "es-cl"},
                          {ZVCountry::peru, "es-pe"},     {ZVCountry::brazil, "pt-br"},    {ZVCountry::none, "es-ar"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Where no table names the language, the code is built from the language and the country,
        // as es-cl for Chile. With no country at all the result is es-ar.
        EXPECT_EQ(contentLanguage(c.country), c.language);
    }
    storeCountry("MALAYSIA");
    EXPECT_EQ(contentLanguage(), "en-my") << "the stored country's";
}

TEST(Localization, TheStoredCountryIsUpperCasedAndReadAtEveryCall) {
    ScopedTextBundle bundle;
    // Nothing has been stored yet, which counts as no country.
    EXPECT_EQ(currentCountry(), ZVCountry::none);
    EXPECT_EQ(localized("only.default"), "Por defecto");
    storeCountry("none");
    EXPECT_EQ(currentCountry(), ZVCountry::none);
    // An unknown name is treated as no country and not as an error.
    storeCountry("Atlantis");
    EXPECT_EQ(currentCountry(), ZVCountry::none);
    // Lower case matches as well, because the name is upper-cased before it is compared.
    storeCountry("chile");
    EXPECT_EQ(currentCountry(), ZVCountry::chile);
    EXPECT_EQ(localized("filter.all"), "Todos");
    storeCountry("ARGENTINA");
    // The new country takes effect at the very next call, so the country must not be cached
    // between calls.
    EXPECT_EQ(localized("filter.all"), "Todas");
}

TEST(Localization, ACountryTableThatIsNotATableOfTextsIsIgnoredWhole) {
    ScopedTextBundle bundle;
    writeFile(bundle.root() / "CL.strings", "\"filter.all\" = \"Todo CL\";\n\"count\" = 7;\n");
    EXPECT_EQ(localized("filter.all", ZVCountry::chile), "Todos");
}

TEST(Localization, CountryTablesMayLiveInTheirOwnFolder) {
    ScopedTextBundle bundle;
    // A country's table is found in this nested folder as well as directly in the bundle's root.
    writeFile(bundle.root() / "countries" / "CO.lproj" / "CO.strings", table({{"filter.all", "Todo CO"}}));
    EXPECT_EQ(localized("filter.all", ZVCountry::colombia), "Todo CO");
}

TEST(Localization, ACountryTableIsReadOnceAndAgainWhenItChanges) {
    ScopedTextBundle bundle;
    const auto file = bundle.root() / "countries" / "PE.lproj" / "PE.strings";
    writeFile(file, table({{"filter.all", "Todo PE"}}));
    // Repeated calls must keep giving the same text while the file stays as it is.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(localized("filter.all", ZVCountry::peru), "Todo PE");
    // The file changes under the same path, so a table kept in memory has to be noticed as out of
    // date.
    writeFile(file, table({{"filter.all", "Todo el Perú"}}));
    EXPECT_EQ(localized("filter.all", ZVCountry::peru), "Todo el Perú");
    std::filesystem::remove(file);
    // A removed file must not live on in memory: the lookup falls back to the Spanish table.
    EXPECT_EQ(localized("filter.all", ZVCountry::peru), "Todos");
}

TEST(Localization, CaseChangesFollowUnicode) {
    // The accented letter needs Unicode rules, as a bytewise ASCII conversion would leave it in
    // lower case; digits and the space stay unchanged.
    EXPECT_EQ(uppercased("miércoles 05"), "MIÉRCOLES 05");
    EXPECT_EQ(lowercased("CHILE"), "chile");
    struct Case {
        const char* text;
        const char* upper;
        const char* lower;
    };
    // ASCII texts and texts beyond it, each cased as Spanish cases them.
    const Case cases[] = {{"argentina", "ARGENTINA", "argentina"}, {"Perú", "PERÚ", "perú"},
                          {"iñaki ISLA", "IÑAKI ISLA", "iñaki isla"}, {"", "", ""},
                          {"zk-01 [a~z]", "ZK-01 [A~Z]", "zk-01 [a~z]"}, {"ÉXITO", "ÉXITO", "éxito"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(uppercased(c.text), c.upper);
        EXPECT_EQ(lowercased(c.text), c.lower);
    }
}

// The platform's own texts follow the language the application shows the country in, whatever
// the device's language: an English-speaking country's consultant on a Spanish phone reads "Back".
TEST(Localization, ThePlatformSpeaksTheCountrysLanguage) {
    ScopedTextBundle bundle;
    const char* saved = std::getenv("ZV_LOCALE");
    // Copied at once, because a later setenv may invalidate the pointer from getenv. After this,
    // saved only tells whether the variable was set.
    const std::string kept = saved ? saved : "";
    struct Case {
        const char* name;
        const char* device;
        ZVCountry country;
        std::vector<std::string> languages;
        std::string localization;
        std::string back;
    };
    const Case cases[] = {
        {"English country, Spanish phone", "es_AR", ZVCountry::malaysia, {"en", "es-AR", "es"}, "en", "Back"},
        {"Portuguese country, Spanish phone", "es_AR", ZVCountry::brazil, {"pt-BR", "es-AR", "es"}, "pt-BR", "Voltar"},
        {"Spanish country, Spanish phone: the phone's own list", "es_PE", ZVCountry::peru, {"es-PE", "es"}, "es",
         "Atrás"},
        {"English country, English phone", "en_MY", ZVCountry::malaysia, {"en-MY", "en"}, "en", "Back"},
        {"no country yet: the phone's own list", "pt_BR", ZVCountry::none, {"pt-BR", "pt"}, "pt-BR", "Voltar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The device's language has to be in place before the country's is applied, since the
        // resulting list combines the two.
        setenv("ZV_LOCALE", c.device, 1);
        applyApplicationLanguage(c.country);
        // The country's language leads and the device's own list follows: English for Malaysia
        // goes ahead of es-AR and es. When the device already speaks that language, its list stays
        // as it is, without a second entry.
        EXPECT_EQ(sdk::Bundle::preferredLanguages(), c.languages);
        const auto localizations = sdk::Bundle::main().preferredLocalizations();
        ASSERT_FALSE(localizations.empty());
        // The first entry is the localization in use. A regional preference can resolve to a
        // broader one, as es-PE does to es.
        EXPECT_EQ(localizations.front(), c.localization);
        EXPECT_EQ(sdk::NavigationBar::localizedBackTitle(), c.back);
    }
    // Without a country given, the stored one is read.
    setenv("ZV_LOCALE", "es_AR", 1);
    storeCountry("MALAYSIA");
    applyApplicationLanguage();
    EXPECT_EQ(sdk::NavigationBar::localizedBackTitle(), "Back");
    // Applying again replaces the language of the earlier call, so a change of country does not
    // leave English behind.
    storeCountry("ARGENTINA");
    applyApplicationLanguage();
    EXPECT_EQ(sdk::NavigationBar::localizedBackTitle(), "Atrás");
    // Restores the variable for later tests, and removes it if it was not set before, since an
    // empty value is not the same as none.
    if (saved) setenv("ZV_LOCALE", kept.c_str(), 1);
    else unsetenv("ZV_LOCALE");
}

}  // namespace
}  // namespace Zadovov::localization_test
