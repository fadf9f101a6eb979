// ShowcaseBundleTest.cpp — finding the module's bundle: the packaged folder, the test runner's
// own bundle, and the two fatal messages of a missing or unopenable bundle.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>

#include "Foundation/ShowcaseBundle.h"

namespace VizShowcase::showcase_bundle_test {
namespace {

namespace fs = std::filesystem;

TEST(ShowcaseBundle, ResolvesThePackagedFolderOrNamesItsFault) {
    const auto withBundle = sdk::test::makeTempDir("with-bundle");
    fs::create_directories(fs::path(withBundle) / "VizShowcase");
    std::ofstream(fs::path(withBundle) / "VizShowcase" / "CardSearchRequest.query") << "query CardSearchRequest { x }";
    const auto empty = sdk::test::makeTempDir("without-bundle");
    const auto notAFolder = sdk::test::makeTempDir("bundle-is-a-file");
    std::ofstream(fs::path(notAFolder) / "VizShowcase") << "not a bundle";
    struct Case {
        const char* name;
        bool testRunner;
        std::string root;
        std::optional<std::string_view> fatal;  // nothing: a bundle
    };
    const Case cases[] = {
        {"packaged", false, withBundle, std::nullopt},
        {"missing", false, empty, ShowcaseBundle::notFoundMessage},
        {"a file where the folder should be", false, notAFolder, ShowcaseBundle::cannotAccessMessage},
        {"missing under the test runner", true, empty, std::nullopt},
        {"packaged under the test runner", true, withBundle, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto resolved = ShowcaseBundle::resolve(c.testRunner, c.root);
        if (c.fatal) {
            ASSERT_TRUE(std::holds_alternative<std::string_view>(resolved));
            EXPECT_EQ(std::get<std::string_view>(resolved), *c.fatal);
        } else {
            EXPECT_TRUE(std::holds_alternative<sdk::Bundle>(resolved));
        }
    }
    const auto packaged = ShowcaseBundle::resolve(false, withBundle);
    EXPECT_TRUE(std::get<sdk::Bundle>(packaged).path("CardSearchRequest", "query").has_value());
    EXPECT_EQ(ShowcaseBundle::notFoundMessage, "VizShowcase.bundle not found!");
    EXPECT_EQ(ShowcaseBundle::cannotAccessMessage, "Cannot access Showcase.bundle!");
}

TEST(ShowcaseBundle, TheTestRunnerIsNamedByItsVariableWhateverItsValue) {
    ::unsetenv("XCTestConfigurationFilePath");
    EXPECT_FALSE(ShowcaseBundle::underTestRunner());
    ::setenv("XCTestConfigurationFilePath", "", 1);
    EXPECT_TRUE(ShowcaseBundle::underTestRunner());
    ::unsetenv("XCTestConfigurationFilePath");
}

// A process whose bundle folder lacks the module's bundle stops at the first lookup, with the
// fatal message; one whose bundle is a file stops with the other. Each death runs in a process
// of its own (started anew), where the bundle has not been resolved yet.
TEST(ShowcaseBundleDeathTest, AMissingOrUnopenableBundleStopsTheProcessAtTheFirstLookup) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto empty = sdk::test::makeTempDir("death-without-bundle");
    EXPECT_DEATH(
        {
            ::setenv("ZV_BUNDLE_ROOT", empty.c_str(), 1);
            ::unsetenv("XCTestConfigurationFilePath");
            (void)ShowcaseBundle::operationDocument("CardSearchRequest", "query");
        },
        "VizShowcase.bundle not found!");
    const auto notAFolder = sdk::test::makeTempDir("death-bundle-is-a-file");
    std::ofstream(fs::path(notAFolder) / "VizShowcase") << "not a bundle";
    EXPECT_DEATH(
        {
            ::setenv("ZV_BUNDLE_ROOT", notAFolder.c_str(), 1);
            ::unsetenv("XCTestConfigurationFilePath");
            (void)ShowcaseBundle::bundle();
        },
        "Cannot access Showcase.bundle!");
}

}  // namespace
}  // namespace VizShowcase::showcase_bundle_test
