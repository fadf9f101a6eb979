// BundleTest.cpp — resource lookup, strings tables, the property list and its overrides.
#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/testing/Testing.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace bundle_test {

using namespace sdk;
namespace fs = std::filesystem;

namespace {

// Exercises Bundle against small folders written to temporary directories, comparing its lookups,
// texts and property values with what was just put on disk. Several tests then change the files,
// the preferred languages or the environment and ask again, to pin down what is read afresh. The
// main path, the preferred languages and the ZV_ variables belong to the whole process, so tests
// that change them put them back, through MainBundleScope or by hand at their end.
void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The stream is a temporary, closed at the end of the statement, so the text is in the file
    // before the caller reads it. An existing file is replaced, which the rewriting tests rely on.
    std::ofstream(path, std::ios::binary) << text;
}

// A bundle folder with a property list, two languages and a resource.
std::string makeBundle() {
    fs::path root = test::makeTempDir("bundle");
    // The tests depend on these values: "es" is the language fallen back to, and Count is a JSON
    // number, not a string.
    writeFile(root / "Info.json", R"({"ENVIRONMENT": "QA", "CFBundleIdentifier": "com.example.test",
        "CFBundleShortVersionString": "2.1.0", "CFBundleDevelopmentRegion": "es", "Count": 3})");
    writeFile(root / "config-hm.json", "{}");
    writeFile(root / "queries" / "user.graphql", "query User { id }");
    // After C++ unescaping the file holds "a \"b\"", so the strings reader has its own escapes to
    // undo. The comment in front must be skipped.
    writeFile(root / "es.lproj" / "Localizable.strings", "/* títulos */\n\"title\" = \"Hola\";\n\"quote\" = \"a \\\"b\\\"\";\n");
    writeFile(root / "pt-BR.lproj" / "Localizable.strings", "\"title\" = \"Olá\";\n");
    // Same key as in Localizable.strings with another text, so a lookup in the wrong table shows.
    writeFile(root / "pt-BR.lproj" / "Other.strings", "\"title\" = \"Outro\";\n");
    return root.string();
}

// Points the main bundle at a folder for one test. The reset is in the destructor so that it also
// runs when a failed ASSERT returns early; it clears the preferred languages too, though the
// constructor does not set them.
struct MainBundleScope {
    explicit MainBundleScope(const std::string& path) { Bundle::setMainPathForTesting(path); }
    ~MainBundleScope() {
        Bundle::setMainPathForTesting("");
        Bundle::setPreferredLanguages({});
    }
};

}  // namespace

TEST(Bundle, FindsResourcesByNameTypeAndFolder) {
    auto b = Bundle::atPath(makeBundle());
    ASSERT_TRUE(b);
    struct Case { const char* name; const char* type; const char* dir; bool found; };
    // The type may come with or without its dot, or inside the name. "user" is found only when its
    // folder is given, so lookup does not descend by itself, and "../" in the name or the folder
    // finds nothing.
    const Case cases[] = {
        {"config-hm", "json", "", true},  {"config-hm", ".json", "", true}, {"config-hm.json", "", "", true},
        {"config-pd", "json", "", false}, {"user", "graphql", "queries", true}, {"user", "graphql", "", false},
        {"../Info", "json", "", false},   {"Info", "json", "../", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "." + c.type + " in " + c.dir);
        EXPECT_EQ(b->path(c.name, c.type, c.dir).has_value(), c.found);
    }
    EXPECT_EQ(b->contents("user", "graphql", "queries"), std::optional<Data>(Data{'q','u','e','r','y',' ','U','s','e','r',' ','{',' ','i','d',' ','}'}));
    auto url = b->url("config-hm", "json");
    ASSERT_TRUE(url);
    // rfind from position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(url->rfind("file:///", 0), 0u);
    EXPECT_EQ(b->paths("json").size(), 2u);  // Info.json and config-hm.json
    // "title" is a key inside a table, not a file, so it has no path; the table itself, one line
    // down, does.
    EXPECT_EQ(b->path("title", "strings", "", "es"), std::nullopt);
    EXPECT_TRUE(b->path("Localizable", "strings", "", "es"));
    // A missing folder gives an empty result; the other tests dereference atPath directly because
    // they have just created the folder.
    EXPECT_FALSE(Bundle::atPath(test::dataRoot() + "/no-such-folder"));
}

TEST(Bundle, LanguageFoldersAndStringsTables) {
    auto path = makeBundle();
    MainBundleScope scope(path);
    auto b = *Bundle::atPath(path);
    EXPECT_EQ(b.localizations(), (std::vector<std::string>{"es", "pt-BR"}));

    // Set after b was created, and still expected to apply to it.
    Bundle::setPreferredLanguages({"pt-BR", "es"});
    EXPECT_EQ(b.localizedString("title"), "Olá");
    EXPECT_EQ(b.localizedString("title", "", "Other"), "Outro");
    // There is no es-CL folder, so the region is dropped and es.lproj answers.
    Bundle::setPreferredLanguages({"es-CL"});
    EXPECT_EQ(b.localizedString("title"), "Hola");
    EXPECT_EQ(b.localizedString("quote"), "a \"b\"");
    // Without a fallback text the key itself comes back.
    EXPECT_EQ(b.localizedString("missing"), "missing");
    EXPECT_EQ(b.localizedString("missing", "fallback"), "fallback");
    Bundle::setPreferredLanguages({"fr"});
    EXPECT_EQ(b.preferredLocalizations(), std::vector<std::string>{"es"});  // development region

    // A language folder opened as a bundle reads its own table.
    auto pt = b.path("pt-BR", "lproj");
    ASSERT_TRUE(pt);
    // Here the table lies at the bundle's own root, with no language folder below it.
    EXPECT_EQ(Bundle::atPath(*pt)->localizedString("title"), "Olá");
}

// A table read through the bundle and through its language folder opened as a bundle of its own
// gives the same texts, and a bundle that first reads it after it changed reads the new ones.
TEST(Bundle, ATableReadThroughTwoBundlesIsTheFilesOwn) {
    auto path = makeBundle();
    MainBundleScope scope(path);
    Bundle::setPreferredLanguages({"pt-BR"});
    auto b = *Bundle::atPath(path);
    EXPECT_EQ(b.localizedString("title"), "Olá");
    auto pt = b.path("pt-BR", "lproj");
    ASSERT_TRUE(pt);
    EXPECT_EQ(Bundle::atPath(*pt)->localizedString("title"), "Olá");
    EXPECT_EQ(b.localizedString("title", "", "Other"), "Outro");
    Bundle::setPreferredLanguages({"es"});
    // Has b read the Spanish table before it is rewritten, so the check at the end would catch an
    // old copy handed to the new bundle.
    EXPECT_EQ(b.localizedString("title"), "Hola");
    writeFile(fs::path(path) / "es.lproj" / "Localizable.strings", "\"title\" = \"Hola de nuevo\";\n");
    auto es = b.path("es", "lproj");
    ASSERT_TRUE(es);
    EXPECT_EQ(Bundle::atPath(*es)->localizedString("title"), "Hola de nuevo");
}

// The language folders are listed once for many texts, and again as soon as the folder changes.
TEST(Bundle, ALanguageFolderAddedOrRemovedLaterIsSeenAtOnce) {
    auto path = makeBundle();
    MainBundleScope scope(path);
    auto b = *Bundle::atPath(path);
    // No en.lproj exists yet, so the first lookup has to fall back to Spanish.
    Bundle::setPreferredLanguages({"en"});
    EXPECT_EQ(b.localizations(), (std::vector<std::string>{"es", "pt-BR"}));
    EXPECT_EQ(b.localizedString("title"), "Hola");  // the development region
    writeFile(fs::path(path) / "en.lproj" / "Localizable.strings", "\"title\" = \"Hello\";\n");
    EXPECT_EQ(b.localizations(), (std::vector<std::string>{"en", "es", "pt-BR"}));
    // The same b and the same preference now give English: neither the folder list nor the earlier
    // fallback may stick.
    EXPECT_EQ(b.localizedString("title"), "Hello");
    fs::remove_all(fs::path(path) / "pt-BR.lproj");
    EXPECT_EQ(b.localizations(), (std::vector<std::string>{"en", "es"}));
    // A file beside the folders is no language.
    writeFile(fs::path(path) / "notes.lproj", "not a folder");
    EXPECT_EQ(b.localizations(), (std::vector<std::string>{"en", "es"}));
}

// The language folders are listed once and kept while the bundle's folder stays as it was: a
// folder added or taken away is seen at the next look.
TEST(Bundle, TheLanguageFoldersKeptFollowTheBundlesFolder) {
    auto path = makeBundle();
    auto b = *Bundle::atPath(path);
    EXPECT_EQ(b.localizations(), (std::vector<std::string>{"es", "pt-BR"}));
    // Asked again with nothing changed, the answer must be the same as the first.
    EXPECT_EQ(b.localizations(), (std::vector<std::string>{"es", "pt-BR"}));
    writeFile(fs::path(path) / "en.lproj" / "Localizable.strings", "\"title\" = \"Hello\";\n");
    EXPECT_EQ(b.localizations(), (std::vector<std::string>{"en", "es", "pt-BR"}));
    fs::remove_all(fs::path(path) / "es.lproj");
    EXPECT_EQ(b.localizations(), (std::vector<std::string>{"en", "pt-BR"}));
    // This test has no MainBundleScope, so the preference is cleared by hand two lines on. The
    // check between is an EXPECT, which does not return on failure and skip that.
    Bundle::setPreferredLanguages({"en-US"});
    EXPECT_EQ(b.preferredLocalizations(), std::vector<std::string>{"en"});
    Bundle::setPreferredLanguages({});
    fs::remove_all(path);
    // With the whole folder gone, the bundle object still answers, with an empty list.
    EXPECT_TRUE(b.localizations().empty());
}

TEST(Bundle, ThePropertyListIsTypedAndTheMainBundleTakesEnvironmentOverrides) {
    auto path = makeBundle();
    MainBundleScope scope(path);
    // Taken once, before the variables are set; the later checks through it show that overrides
    // are looked up when a value is asked for.
    auto main = Bundle::main();
    EXPECT_EQ(main.bundlePath(), path);
    EXPECT_EQ(main.bundleIdentifier(), "com.example.test");
    EXPECT_EQ(main.object("ENVIRONMENT"), std::optional<PropertyValue>("QA"));
    EXPECT_EQ(main.object("Count")->integerValue(), 3);
    EXPECT_FALSE(main.object("GRAPHQL_URL"));

    ::setenv("ZV_INFO_GRAPHQL_URL", "http://127.0.0.1:9/graphql", 1);
    ::setenv("ZV_INFO_ENVIRONMENT", "MOCKS", 1);
    // The part after ZV_INFO_ is the key, and an override can add one the file lacks. An ASSERT
    // failing here would return before the unsetenv calls and leave the variables set for later
    // tests in the process.
    EXPECT_EQ(main.object("GRAPHQL_URL"), std::optional<PropertyValue>("http://127.0.0.1:9/graphql"));
    EXPECT_EQ(main.infoDictionary().at("ENVIRONMENT"), PropertyValue("MOCKS"));
    // Only the application's own property list is overridden.
    EXPECT_EQ(Bundle::atPath(path)->object("ENVIRONMENT"), std::optional<PropertyValue>("QA"));
    ::unsetenv("ZV_INFO_GRAPHQL_URL");
    ::unsetenv("ZV_INFO_ENVIRONMENT");
    // With the variable gone the file's value is back, so the override was never written into the
    // list.
    EXPECT_EQ(main.object("ENVIRONMENT"), std::optional<PropertyValue>("QA"));
}

TEST(Bundle, AMalformedPropertyListReadsAsEmpty) {
    fs::path root = test::makeTempDir("broken");
    // The JSON stops before its value. The folder still opens as a bundle; only its property list
    // is empty.
    writeFile(root / "Info.json", "{\"ENVIRONMENT\": ");
    EXPECT_TRUE(Bundle::atPath(root.string())->infoDictionary().empty());
    EXPECT_FALSE(Bundle::atPath(root.string())->bundleIdentifier());
}

TEST(Bundle, ModuleBundlesLiveUnderTheBundleRoot) {
    auto root = test::makeTempDir("bundles");
    const char* saved = std::getenv("ZV_BUNDLE_ROOT");
    // Copied because the setenv below may invalidate the pointer getenv returned. Afterwards saved
    // serves only to tell "was not set" from "was set".
    std::string savedValue = saved ? saved : "";
    ::setenv("ZV_BUNDLE_ROOT", root.c_str(), 1);
    writeFile(fs::path(root) / "VizCommon" / "flags" / "chile.png", "png");
    EXPECT_EQ(Bundle::forModule("VizCommon").bundlePath(), (fs::path(root) / "VizCommon").string());
    EXPECT_TRUE(Bundle::forModule("VizCommon").path("chile", "png", "flags"));
    // Nothing created this folder here: the main bundle's path is worked out from the root whether
    // or not it exists.
    EXPECT_EQ(Bundle::main().bundlePath(), (fs::path(root) / "Zadovov").string());
    if (saved) ::setenv("ZV_BUNDLE_ROOT", savedValue.c_str(), 1); else ::unsetenv("ZV_BUNDLE_ROOT");
}

// The main bundle is the one of the bundles' root of the moment, or the folder a test set; setting
// a folder again reads its property list afresh.
TEST(Bundle, TheMainBundleFollowsTheBundlesRootAndTheFolderSet) {
    const char* saved = std::getenv("ZV_BUNDLE_ROOT");
    const std::string savedValue = saved ? saved : "";
    // Each root gets its own identifier, so the identifier read back tells which root answered.
    const auto rootWith = [](const std::string& name, const std::string& identifier) {
        fs::path root = test::makeTempDir(name);
        writeFile(root / "Zadovov" / "Info.json", "{\"CFBundleIdentifier\": \"" + identifier + "\"}");
        return root;
    };
    const fs::path first = rootWith("main-first", "com.example.first");
    const fs::path second = rootWith("main-second", "com.example.second");
    ::setenv("ZV_BUNDLE_ROOT", first.c_str(), 1);
    EXPECT_EQ(Bundle::main().bundleIdentifier(), "com.example.first");
    EXPECT_EQ(Bundle::main().bundlePath(), (first / "Zadovov").string());
    ::setenv("ZV_BUNDLE_ROOT", second.c_str(), 1);
    EXPECT_EQ(Bundle::main().bundleIdentifier(), "com.example.second");
    {
        // ZV_BUNDLE_ROOT still names the second root, so getting the first one's identifier shows
        // that a set folder wins over the variable.
        MainBundleScope scope((first / "Zadovov").string());
        EXPECT_EQ(Bundle::main().bundleIdentifier(), "com.example.first");
        writeFile(first / "Zadovov" / "Info.json", "{\"CFBundleIdentifier\": \"com.example.again\"}");
        // The path is the same as before; setting it again is what must bring in the rewritten
        // file.
        Bundle::setMainPathForTesting((first / "Zadovov").string());
        EXPECT_EQ(Bundle::main().bundleIdentifier(), "com.example.again");
    }
    // The scope has ended, so the main bundle follows ZV_BUNDLE_ROOT again.
    EXPECT_EQ(Bundle::main().bundlePath(), (second / "Zadovov").string());
    if (saved) ::setenv("ZV_BUNDLE_ROOT", savedValue.c_str(), 1); else ::unsetenv("ZV_BUNDLE_ROOT");
}

}  // namespace bundle_test
