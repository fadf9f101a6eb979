// ZVOptionTypeTest.cpp — the option vocabulary: keys, images, equality, hashing and handling.
#include <gtest/gtest.h>

#include <set>
#include <unordered_set>

#include <sdk/foundation/UserDefaults.h>

#include "features/menu/ZVOptionType.h"

namespace Zadovov::zv_option_type_test {
namespace {

// The two key tables are checked from both sides: each native option must come back from its own
// key, and a table of hand-picked texts shows which spellings find an option. A key that changes
// breaks the lookup of whatever text still carries the old spelling.
TEST(ZVOptionType, RawTextsRoundTripAndOnlyExactKeysNameAnOption) {
    std::set<std::string_view> seen;
    for (auto option : nativeOption::allCases()) {
        EXPECT_EQ(nativeOption::fromRawValue(nativeOption::rawValue(option)), option);
        // insert().second is false when the key is already in the set, so two native options that
        // share one key fail here, with the option at hand, before the count below is compared.
        EXPECT_TRUE(seen.insert(nativeOption::rawValue(option)).second);
    }
    // The count is pinned, so adding or removing a native option means changing this number too.
    EXPECT_EQ(seen.size(), 47u);
    for (auto option : standardWebview::allCases()) {
        // The skip leaves those keys unchecked for the webview table: its round trip is asserted
        // only for keys that the native lookup refuses.
        if (nativeOption::fromRawValue(standardWebview::rawValue(option))) continue;  // shared keys
        EXPECT_EQ(standardWebview::fromRawValue(standardWebview::rawValue(option)), option);
    }
    struct Case {
        std::string_view text;
        std::optional<ZVNativeOption> native;
    };
    // Enumerator names and keys are different things. "group-orders" finds networkOrders while the
    // text "networkOrders" finds nothing, and "caminoCrecimiento" finds growth while "growth" does
    // not. "Home" against "home" shows that case counts.
    const Case cases[] = {
        {"networkOrders", std::nullopt},
        {"group-orders", ZVNativeOption::networkOrders},
        {"growth", std::nullopt},
        {"caminoCrecimiento", ZVNativeOption::growth},
        {"duridi", std::nullopt},
        {"magazineDigital", ZVNativeOption::duridi},
        {"Home", std::nullopt},
        {"home", ZVNativeOption::home},
        {"CbY0CGBpxB2JHicX8gDJ", ZVNativeOption::payReference},
        {"recycling", ZVNativeOption::recycling},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(nativeOption::fromRawValue(c.text), c.native);
    }
    EXPECT_EQ(standardWebview::fromRawValue("gestionnegocio_zk"), ZVStandardWebview::businessManagementZK);
    EXPECT_EQ(standardWebview::rawValue(ZVStandardWebview::universe), "universe");
}

// Three separate lookups are compared for the same option, because they don't follow one another:
// an option can have a design-system icon and still use the default floating image, or the
// reverse.
TEST(ZVOptionType, ImagesAndDesignSystemIcons) {
    using O = ZVOptionType;
    struct Case {
        std::string_view name;
        O option;
        std::string_view icon;
        // nullopt means that the option has no design-system icon, which is a different answer
        // from any number.
        std::optional<int> designIcon;
        std::string_view floating;
    };
    // For a prismic option the first text and the second are looked at separately. "trainings"
    // with id "p" gives 160 and the training image; with the payments id the icon stays 160 but
    // the floating image becomes ic_short_pagos-online. The text "x" with the training id gives no
    // design icon, yet still the training image.
    const Case cases[] = {
        {"home", O::nativeOption(ZVNativeOption::home), "ic-home", 251, "floatingButton-rosacea"},
        {"orders", O::nativeOption(ZVNativeOption::orders), "ic-order", std::nullopt, "ic_short_pedido"},
        {"goal", O::nativeOption(ZVNativeOption::goal), "", std::nullopt, "floatingButton-rosacea"},
        {"growth", O::nativeOption(ZVNativeOption::growth), "ic-camino", std::nullopt, "floatingButton-awards"},
        {"trainings", O::standardWebview(ZVStandardWebview::trainings, "u"), "ic-certificates", 160,
         "floatingButton-training"},
        {"gender", O::standardWebview(ZVStandardWebview::genderViolence, ""), "ic-outlined-social-collaborate", 292,
         "floatingButton-rosacea"},
        {"generic", O::genericWebview("https://x"), "ic-generic", std::nullopt, "floatingButton-rosacea"},
        {"growth page", O::prismic("growthPath", "p"), "ic-camino", std::nullopt, "floatingButton-rosacea"},
        {"trainings page", O::prismic("trainings", "p"), "ic-generic", 160, "floatingButton-training"},
        {"payments page", O::prismic("trainings", "XRTRtxAAAB8ABtVh"), "ic-generic", 160, "ic_short_pagos-online"},
        {"training page id", O::prismic("x", "XQ1iPBAAACIA61Q7"), "ic-generic", std::nullopt, "floatingButton-training"},
        {"page", O::prismicPage({"t"}), "ic-generic", std::nullopt, "floatingButton-rosacea"},
        {"unknown", O::unknown(), "ic-generic", std::nullopt, "floatingButton-rosacea"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(c.option.iconName(), c.icon);
        EXPECT_EQ(c.option.designSystemIcon(), c.designIcon);
        EXPECT_EQ(c.option.floatingButtonIconName(), c.floating);
    }
}

TEST(ZVOptionType, TitlesAreLocalisedExceptTheFixedOnes) {
    // The standard defaults are shared by the whole process, so a country stored by an earlier
    // test is removed before the first title is asked for.
    sdk::UserDefaults::standard().removeObject("country");
    EXPECT_EQ(ZVOptionType::nativeOption(ZVNativeOption::wellness).title(), "wellness");
    // A native option may have an empty title, so code that shows titles can't count on getting
    // text from this kind of option.
    EXPECT_EQ(ZVOptionType::nativeOption(ZVNativeOption::cyclePages).title(), "");
    EXPECT_EQ(ZVOptionType::genericWebview("https://x").title(), "");
    EXPECT_EQ(ZVOptionType::prismic("a", "b").title(), "");
    EXPECT_EQ(ZVOptionType::unknown().title(), "");
    // Without a translation the key itself comes back: the title key of each option shows through.
    const auto reports = ZVOptionType::nativeOption(ZVNativeOption::reports).title();
    EXPECT_FALSE(reports.empty());
    // The search covers the whole title, not just its start: "more." at any position makes this
    // fail.
    EXPECT_EQ(reports.find("more."), std::string::npos);
}

// Equality looks at everything an option carries, while the hash covers less. The pairs below pin
// both halves, since a hash container needs equal values to have equal hashes but copes with
// unequal values that collide.
TEST(ZVOptionType, EqualityAndHashing) {
    using O = ZVOptionType;
    // The two options differ in nothing but their address, which makes them unequal with the same
    // hash.
    const auto a = O::standardWebview(ZVStandardWebview::newOrder, "https://a");
    const auto b = O::standardWebview(ZVStandardWebview::newOrder, "https://b");
    EXPECT_NE(a, b);
    EXPECT_EQ(a.hashValue(), b.hashValue());
    // Two pages without a value are equal to each other, and a missing value differs from a
    // present one.
    EXPECT_EQ(O::prismicPage({std::nullopt}), O::prismicPage({std::nullopt}));
    EXPECT_NE(O::prismicPage({std::nullopt}), O::prismicPage({"t"}));
    EXPECT_EQ(O::prismic("a", "p"), O::prismic("a", "p"));
    EXPECT_NE(O::prismic("a", "p"), O::prismic("b", "p"));
    // Here the first text differs and the second is the same, and the hashes still agree, so the
    // first text doesn't take part in the hash.
    EXPECT_EQ(O::prismic("a", "p").hashValue(), O::prismic("b", "p").hashValue());
    EXPECT_EQ(O::unknown(), O::unknown());
    // Both kinds have an enumerator called recycling. The kind of option is part of equality, so
    // the native one and the web one stay apart.
    EXPECT_NE(O::nativeOption(ZVNativeOption::recycling), O::standardWebview(ZVStandardWebview::recycling, ""));
    EXPECT_EQ(O::unknown().hashText(), "unknown");
    // Four values go in and three remain. The first two land on the same hash and are kept apart
    // by equality; the second unknown equals the first and is dropped.
    std::unordered_set<O> set{a, b, O::unknown(), O::unknown()};
    EXPECT_EQ(set.size(), 3u);
}

// Stands in for the application when an option is handled, and writes each effect down as a short
// text in call order. Asking whether an address can be opened leaves no entry, so the list holds
// only what was done, not what was asked.
struct RecordingEnvironment final : ZVOptionHandlingEnvironment {
    std::vector<std::string> calls;
    bool companionInstalled = false;
    bool selectRootTab(int index) override {
        calls.push_back("tab " + std::to_string(index));
        return true;
    }
    void invokeBugReporter(int mask) override { calls.push_back("bug " + std::to_string(mask)); }
    // The answer is the same for every address, so a case decides by one flag which way the
    // companion option goes.
    bool canOpenURL(const std::string&) override { return companionInstalled; }
    void openURL(const std::string& url) override { calls.push_back("open " + url); }
    void openCompanionAppStorePage() override { calls.push_back("store"); }
};

// handle() returns whether the option was dealt with, and the recorded calls show how. The two are
// checked separately because they can differ: web options return true with no call at all, while
// orders, prismic pages and the unknown option return false and leave the environment alone.
TEST(ZVOptionType, OptionsCarriedOutInPlace) {
    using O = ZVOptionType;
    struct Case {
        std::string_view name;
        O option;
        bool installed;
        bool handled;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"home", O::nativeOption(ZVNativeOption::home), false, true, {"tab 0"}},
        {"report", O::nativeOption(ZVNativeOption::report), false, true, {"bug 84"}},
        {"companion installed", O::nativeOption(ZVNativeOption::miZodod), true, true, {"open miveyra://"}},
        {"companion missing", O::nativeOption(ZVNativeOption::miZodod), false, true, {"store"}},
        {"web", O::standardWebview(ZVStandardWebview::awards, "u"), false, true, {}},
        {"generic", O::genericWebview("u"), false, true, {}},
        {"orders", O::nativeOption(ZVNativeOption::orders), false, false, {}},
        {"page", O::prismic("a", "b"), false, false, {}},
        {"unknown", O::unknown(), false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        // A new environment for each case starts with an empty list, so no call from the case
        // before can be counted again.
        RecordingEnvironment environment;
        environment.companionInstalled = c.installed;
        EXPECT_EQ(c.option.handle(environment), c.handled);
        // The whole list is compared, so an extra call fails the case just as a missing one does.
        EXPECT_EQ(environment.calls, c.calls);
    }
}

}  // namespace
}  // namespace Zadovov::zv_option_type_test
#include <sdk/analytics/BugReporter.h>
#include <sdk/system/SystemServices.h>
#include <sdk/system/URLOpener.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include "features/menu/ZVMenuHomeSource.h"
#include "platform/shell/ZVRouter.h"

namespace Zadovov::zv_option_type_test {
namespace {

// The options carried out in place through the application's own environment: the bug-reporting
// kit's sheet, the system's address opener and the window's tab bar.
class ZVApplicationOptionEnvironmentTest : public ::testing::Test {
protected:
    // The address opener, the bug reporter and the router are process-wide objects. They are
    // brought to a known state before each test and cleaned again afterwards, so the tests can run
    // in any order.
    void SetUp() override {
        sdk::SystemServices::connect(sdk::Application::shared());
        sdk::URLOpener::shared().clearRecords();
        sdk::analytics::BugReporter::shared().resetForTesting();
        // The store page opened for a missing companion comes from this router field, so it needs
        // a value before the companion option is handled.
        ZVRouter::shared().companionAppStoreURL = "itms-apps://apps.example/companion";
    }
    void TearDown() override {
        // Runs after each test, including those that didn't install the scheme. Without it the
        // companion would still count as installed in a later test that expects the store page.
        sdk::URLOpener::shared().uninstallScheme("miveyra");
        sdk::URLOpener::shared().clearRecords();
        sdk::analytics::BugReporter::shared().resetForTesting();
        ZVRouter::shared().companionAppStoreURL.clear();
    }
    // The opener's records also hold attempts that did not succeed; these are left out, so the
    // result lists just the addresses that were really opened, in order.
    static std::vector<std::string> opened() {
        std::vector<std::string> urls;
        for (const auto& record : sdk::URLOpener::shared().openedURLs())
            if (record.succeeded) urls.push_back(record.url);
        return urls;
    }
    ZVApplicationOptionEnvironment environment;
};

TEST_F(ZVApplicationOptionEnvironmentTest, TheReportOptionOpensTheBugReportersSheetWithItsAttachments) {
    auto& reporter = sdk::analytics::BugReporter::shared();
    reporter.start("bug-token", sdk::analytics::BugReporter::invocationEventShake);
    EXPECT_TRUE(ZVOptionType::nativeOption(ZVNativeOption::report).handle(environment));
    EXPECT_TRUE(reporter.isShowing());
    EXPECT_EQ(reporter.timesShown(), 1);
    // The attachment mask passes unchanged from the option type through the environment into the
    // reporter's settings. It is the number that the recording environment writes as "bug 84".
    EXPECT_EQ(reporter.settings().enabledAttachmentTypes, ZVOptionType::bugReportAttachmentTypes);
}

// Both branches run in one test with the same option and environment. The only thing that changes
// between them is whether the companion's scheme is installed, so the choice is made afresh at
// each handling.
TEST_F(ZVApplicationOptionEnvironmentTest, TheCompanionOpensWhenInstalledAndItsStorePageOtherwise) {
    const auto companion = ZVOptionType::nativeOption(ZVNativeOption::miZodod);
    EXPECT_FALSE(environment.canOpenURL(std::string(ZVOptionType::companionAppURL)));
    EXPECT_TRUE(companion.handle(environment));
    EXPECT_EQ(opened(), std::vector<std::string>{"itms-apps://apps.example/companion"});

    // Clears the store page opened above, so the second comparison sees only the companion's
    // address.
    sdk::URLOpener::shared().clearRecords();
    sdk::URLOpener::shared().installScheme("miveyra");
    EXPECT_TRUE(environment.canOpenURL(std::string(ZVOptionType::companionAppURL)));
    EXPECT_TRUE(companion.handle(environment));
    EXPECT_EQ(opened(), std::vector<std::string>{std::string(ZVOptionType::companionAppURL)});
}

TEST_F(ZVApplicationOptionEnvironmentTest, TheHomeOptionSelectsTheFirstTabOfTheWindow) {
    auto window = std::make_shared<sdk::Window>();
    auto tabs = std::make_shared<sdk::TabBarController>();
    tabs->setViewControllers({std::make_shared<sdk::ViewController>(), std::make_shared<sdk::ViewController>()});
    // Starting on the second tab makes the change visible; with the first tab already selected,
    // the check at the end would pass even if nothing had happened.
    tabs->setSelectedIndex(1);
    window->setRootViewController(tabs);
    // The environment is given no window, so the tab bar has to be reachable through the
    // application's key window before the option is handled.
    window->makeKeyAndVisible();
    EXPECT_TRUE(ZVOptionType::nativeOption(ZVNativeOption::home).handle(environment));
    EXPECT_EQ(tabs->selectedIndex(), 0u);
}

}  // namespace
}  // namespace Zadovov::zv_option_type_test
