// TextTablesTest.cpp — every text key the application's screens look up is in each language's
// tables of the bundle (or in every country's own table), so no screen shows a bare key.
#include <sdk/testing/TreePaths.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <sdk/foundation/StringFormat.h>

namespace text_tables_test {

namespace {

namespace fs = std::filesystem;
using Table = std::map<std::string, std::string>;

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

const fs::path& appRoot() {
    static const fs::path root = fs::path(sdk::test::sourcePath("app"));
    return root;
}

bool insideTests(const fs::path& path) {
    for (const auto& part : path)
        if (part == "tests") return true;
    return false;
}

// The showcase module is a bundle of its own, with its own languages and tables (its tests check
// them): neither its tables nor its lookups belong to the application's bundle.
bool insideOwnBundle(const fs::path& path) {
    auto relative = fs::relative(path, appRoot());
    return !relative.empty() && *relative.begin() == "showcase";
}

// The bundle is the union of every area's resources folder: language folders "<lang>.lproj" at
// the top, the country tables under "countries/<code>.lproj/<code>.strings".
struct Bundle {
    std::map<std::string, std::map<std::string, Table>> languages;  // language → table name → table
    std::map<std::string, Table> countries;                        // code → table
};

Bundle readBundle() {
    Bundle bundle;
    for (const auto& entry : fs::recursive_directory_iterator(appRoot())) {
        const auto& path = entry.path();
        if (!entry.is_regular_file() || path.extension() != ".strings" || insideTests(path) || insideOwnBundle(path)) continue;
        const auto folder = path.parent_path();
        if (folder.extension() != ".lproj") continue;
        auto table = sdk::parseStringsTable(readText(path));
        EXPECT_TRUE(table.has_value()) << "unreadable table " << path;
        if (!table) continue;
        const auto holder = folder.parent_path();
        if (holder.filename() == "countries") {
            bundle.countries[path.stem().string()].insert(table->begin(), table->end());
        } else if (holder.filename() == "resources") {
            const auto language = folder.stem().string();
            if (language == "Base") continue;
            bundle.languages[language][path.stem().string()].insert(table->begin(), table->end());
        }
    }
    return bundle;
}

// A key the code uses, with the file that uses it and whether it is looked up by the sign-in
// area's own lookup (which also reads that area's table).
struct UsedKey {
    std::string file;
    bool signIn = false;
};

// The keys of the application's sources: the text given to a lookup call, and the constants
// that name text keys (…TitleKey, …TextKey, …MessageKey, …ErrorKey, …NoticeKey, retryKey, loaderKey,
// throughKey, missingMenuKey).
std::map<std::string, UsedKey> keysTheCodeUses() {
    static const std::regex call(
        R"re(\b(localized|localizedForStoredCountry|menuText|authText|zvLocalized|localizedWithFormat)\(\s*"([^"]+)")re");
    static const std::regex constant(
        R"re(constexpr std::string_view (\w*(?:TitleKey|TextKey|MessageKey|ErrorKey|NoticeKey)|retryKey|loaderKey|throughKey|missingMenuKey)\s*=\s*"([^"]+)")re");
    std::map<std::string, UsedKey> keys;
    for (const auto& entry : fs::recursive_directory_iterator(appRoot())) {
        const auto& path = entry.path();
        if (!entry.is_regular_file() || insideTests(path) || insideOwnBundle(path)) continue;
        if (path.extension() != ".cpp" && path.extension() != ".h") continue;
        const auto text = readText(path);
        const auto name = fs::relative(path, appRoot()).string();
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
            auto& used = keys[(*it)[2].str()];
            used.file = name;
            used.signIn = used.signIn || (*it)[1] == "authText";
        }
        for (std::sregex_iterator it(text.begin(), text.end(), constant), end; it != end; ++it) {
            const auto value = (*it)[2].str();
            if (value.find_first_of("._") == std::string::npos) continue;  // a field name, not a text key
            keys[value].file = name;
        }
    }
    return keys;
}

// Whether a table in the resources folder of the area holding `file` (e.g. "features/orders")
// has the key in that language.
bool inAreasOwnTable(const std::string& file, const std::string& language, const std::string& key) {
    const fs::path relative(file);
    auto part = relative.begin();
    if (part == relative.end()) return false;
    fs::path area = *part++;
    if (part == relative.end()) return false;
    area /= *part;
    const auto folder = appRoot() / area / "resources" / (language + ".lproj");
    std::error_code error;
    if (!fs::is_directory(folder, error)) return false;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".strings" || entry.path().stem() == "Localizable") continue;
        auto table = sdk::parseStringsTable(readText(entry.path()));
        if (table && table->count(key)) return true;
    }
    return false;
}

TEST(TextTables, TheBundleHasTheSpanishEnglishAndPortugueseLanguagesAndEveryCountry) {
    const auto bundle = readBundle();
    for (const auto* language : {"es", "en", "pt-BR"}) EXPECT_TRUE(bundle.languages.count(language)) << language;
    for (const auto* code : {"AR", "BR", "CL", "CO", "EC", "MX", "MY", "PE"}) EXPECT_TRUE(bundle.countries.count(code)) << code;
}

TEST(TextTables, FindsTheKeysOfTheScreens) {
    const auto keys = keysTheCodeUses();
    for (const auto* key : {"stories.see_all", "stories.create", "error_generic", "logout.title", "logout.action",
                            "general.retry", "hint_forgot_password"})
        EXPECT_TRUE(keys.count(key)) << key;
}

TEST(TextTables, EveryKeyTheCodeUsesIsInEachLanguageOfTheBundle) {
    const auto bundle = readBundle();
    const auto keys = keysTheCodeUses();
    ASSERT_FALSE(keys.empty());
    for (const auto& [key, used] : keys) {
        // A country-specific value (currency, separators) may live in every country's own table instead.
        bool inEveryCountry = !bundle.countries.empty();
        for (const auto& [code, table] : bundle.countries) inEveryCountry = inEveryCountry && table.count(key);
        if (inEveryCountry) continue;
        for (const auto& [language, tables] : bundle.languages) {
            // The main table is read by every lookup; the sign-in area's lookup also reads its own table.
            bool found = false;
            if (auto main = tables.find("Localizable"); main != tables.end()) found = main->second.count(key) > 0;
            if (!found && used.signIn)
                if (auto own = tables.find("Authentication"); own != tables.end()) found = own->second.count(key) > 0;
            // The UI kit's lookup also reads the areas' own tables: an area's key may live in the
            // table its own resources folder brings.
            if (!found) found = inAreasOwnTable(used.file, language, key);
            EXPECT_TRUE(found) << "\"" << key << "\" (used in " << used.file << ") is missing from " << language
                               << ".lproj/Localizable.strings";
        }
    }
}

TEST(TextTables, EachLanguageTranslatesTheSameKeysAsSpanish) {
    const auto bundle = readBundle();
    const auto spanish = bundle.languages.find("es");
    ASSERT_NE(spanish, bundle.languages.end());
    const auto& reference = spanish->second.at("Localizable");
    for (const auto& [language, tables] : bundle.languages) {
        auto main = tables.find("Localizable");
        ASSERT_NE(main, tables.end()) << language << " has no main table";
        for (const auto& [key, text] : reference) {
            EXPECT_TRUE(main->second.count(key)) << "\"" << key << "\" is missing from " << language << ".lproj";
            if (main->second.count(key)) {
                EXPECT_FALSE(main->second.at(key).empty()) << key << " in " << language;
            }
        }
    }
}

TEST(TextTables, TheEnglishTablesReadInEnglish) {
    // An English-reading consultant (Malaysia) never meets a Spanish text: no English value holds
    // the marks that only Spanish writes (opening question and exclamation marks, accented
    // vowels, the eñe).
    const auto bundle = readBundle();
    const auto english = bundle.languages.find("en");
    ASSERT_NE(english, bundle.languages.end());
    for (const auto& [name, table] : english->second) {
        for (const auto& [key, text] : table) {
            for (const auto* mark : {"¿", "¡", "á", "é", "í", "ó", "ú", "ñ", "Á", "É", "Í", "Ó", "Ú", "Ñ"})
                EXPECT_EQ(text.find(mark), std::string::npos) << "\"" << key << "\" of en.lproj/" << name << ".strings reads \"" << text << "\"";
        }
    }
}

}  // namespace

}  // namespace text_tables_test
