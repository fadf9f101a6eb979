// ZVMenuSelectionTest.cpp — the option-to-screen table, the co-responsible switch and the roads
// the selection router takes for each kind of entry.
#include <gtest/gtest.h>

#include <VizCommon/VizConfigWrapper.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>
#include <sdk/ui/Window.h>

#include "features/menu/ZVMenuEnvironment.h"
#include "features/menu/ZVMenuHomeSource.h"
#include "features/menu/ZVMenuSelection.h"
#include "features/menu/ZVMenuTabItem.h"
#include "platform/uikit/MenuNavigation.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov::zv_menu_selection_test {
namespace {

// Remote configuration in which a single setting can be given: value, read under the key
// "coresponsible". Flags and strings return the caller's default, and other JSON keys have no
// value, so a test controls the co-responsible switch alone.
struct Config final : VizCommon::VizConfigWrapperType {
    std::optional<nlohmann::json> value;
    std::string stringValue(const std::string&, const std::string& d) override { return d; }
    void setDefaults(const VizCommon::VizConfigDefaults&) override {}
    void fetch(std::optional<double>, VizCommon::VizConfigCompletion) override {}

protected:
    bool isOnRaw(const std::string&, bool d) override { return d; }
    std::optional<nlohmann::json> decodedJSON(const std::string& key) override {
        return key == "coresponsible" ? value : std::nullopt;
    }
};

// Stands in for the performer that opens screens: it notes the route and does nothing else, so the
// router's choice can be checked without anything being presented.
struct RecordingPerformer final : ZVMenuRoutePerformer {
    std::vector<ZVMenuRoute> routes;
    void perform(ZVMenuRoute route, const std::shared_ptr<ZVMenuItem>&, bool, const std::shared_ptr<ZVViewController>&,
                 const std::optional<ZVMonitoringEvent>&) override {
        routes.push_back(route);
    }
};

// Each entry gets the title "Título", which the click event is later expected to carry. The url
// belongs to the entry itself and is separate from an address held inside a webview option, so a
// test that needs both passes the address twice.
std::shared_ptr<ZVMenuItem> entry(std::string id, ZVOptionType option, std::optional<std::string> url = std::nullopt) {
    return std::make_shared<ZVMenuItem>(std::move(id), "Título", false, std::move(url), std::nullopt, 0,
                                        std::vector<ZVRoleType>{ZVRoleType::all}, std::vector<std::shared_ptr<ZVMenuItem>>{},
                                        std::move(option));
}

// Saves the user as text under "ZVUserKey", replacing the one stored before. The structure is
// written only together with a cycle: storeUser("ZK") leaves a user with neither, and
// storeUser("ZK", 202001, 1) gives cycle 202001 and one structure with code 1.
void storeUser(std::string profile, std::optional<std::int64_t> cycle = std::nullopt, std::int64_t structure = 0) {
    ZVUser user(7);
    user.userProfileString = std::move(profile);
    if (cycle) {
        user.currentCycleGQL = std::make_shared<ZVUserCycle>();
        user.currentCycleGQL->cycleId = *cycle;
        ZVDolmModelCommercialStructure s;
        s.code = structure;
        user.structures = std::vector<ZVDolmModelCommercialStructure>{s};
    }
    sdk::UserDefaults::standard().set(user.storedText(), "ZVUserKey");
}

class ZVMenuSelectionTest : public ::testing::Test {
protected:
    // The stored user and the environment outlive a single test, so the user is removed and the
    // hooks are installed anew, bound to this fixture's own events and country.
    void SetUp() override {
        sdk::UserDefaults::standard().removeObject("ZVUserKey");
        auto& environment = ZVMenuEnvironment::shared();
        environment.sendEvent = [this](const std::string& c, const std::string& a, const std::string& l,
                                       const ZVMenuEnvironment::Parameters&) { events.push_back(c + "|" + a + "|" + l); };
        // Reads the member when called, so a test changes country by assignment, without
        // installing the hook again.
        environment.countryCodeISO = [this] { return country; };
    }
    // Sends an entry through the router with the recording performer and the fake configuration.
    // Calls within a test share one presenter, so whatever the router keeps on it carries over to
    // the next call.
    ZVMenuRoute select(const std::shared_ptr<ZVMenuItem>& item) {
        return selectMenuItem(item, true, presenter, performer, &config);
    }
    std::shared_ptr<ZVViewController> presenter = std::make_shared<ZVViewController>();
    std::shared_ptr<RecordingPerformer> performer = std::make_shared<RecordingPerformer>();
    Config config;
    std::string country = "AR";
    std::vector<std::string> events;
};

TEST_F(ZVMenuSelectionTest, EachOptionNamesItsScreen) {
    using N = ZVNativeOption;
    EXPECT_EQ(optionScreen(ZVOptionType::nativeOption(N::orders)), (ZVOptionScreen{"ZVOrdersViewController", "Main"}));
    EXPECT_EQ(optionScreen(ZVOptionType::nativeOption(N::faqs)), (ZVOptionScreen{"ZVHelpViewController", "Help"}));
    // This screen has no storyboard name, which is expected as nullopt and not as an empty string.
    EXPECT_EQ(optionScreen(ZVOptionType::nativeOption(N::recognition)), (ZVOptionScreen{"ZVAwardTabBarController", std::nullopt}));
    EXPECT_EQ(optionScreen(ZVOptionType::nativeOption(N::Galeria)).className, "ZVShareableViewController");
    EXPECT_EQ(optionScreen(ZVOptionType::prismic("x", "1")), (ZVOptionScreen{"ZVPageViewController", "Page"}));
    // Options without a screen in the table fall back to the shared error screen, so optionScreen
    // gives a usable class name even for an unknown option.
    for (auto option : {ZVOptionType::nativeOption(N::home), ZVOptionType::nativeOption(N::logout),
                        ZVOptionType::genericWebview("https://a"), ZVOptionType::unknown()})
        EXPECT_EQ(optionScreen(option), (ZVOptionScreen{"ZVErrorMessageViewController", "Common"}));
}

TEST_F(ZVMenuSelectionTest, TheCoResponsibleSwitchFollowsTheRemoteProfiles) {
    struct Case {
        std::string_view name;
        // A JSON null here means that the setting is absent; the loop turns it into nullopt before
        // the configuration sees it.
        nlohmann::json remote;
        std::optional<std::string> profile;
        bool expected;
    };
    // An empty profile list with enable set is on for everyone, even with no stored user. A filled
    // list needs a match that ignores case: "LIDER" matches "lider". The profile "bogus" is
    // treated as ZK and so matches "zk", but a missing user is not given that default and stays
    // off. Values of the wrong type switch the feature off instead of raising an error.
    const Case cases[] = {
        {"no value", nullptr, std::string("LIDER"), false},
        {"enabled for all", {{"enable", true}, {"profiles", nlohmann::json::array()}}, std::nullopt, true},
        {"listed in lower case", {{"enable", true}, {"profiles", {"lider"}}}, std::string("LIDER"), true},
        {"not listed", {{"enable", true}, {"profiles", {"lider"}}}, std::string("ZK"), false},
        {"unknown profile counts as ZK", {{"enable", true}, {"profiles", {"zk"}}}, std::string("bogus"), true},
        {"no stored user", {{"enable", true}, {"profiles", {"zk"}}}, std::nullopt, false},
        {"malformed", {{"enable", "yes"}, {"profiles", 3}}, std::string("ZK"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a case with no profile would read the user stored by the case before it.
        sdk::UserDefaults::standard().removeObject("ZVUserKey");
        if (c.profile) storeUser(*c.profile);
        config.value = c.remote.is_null() ? std::nullopt : std::optional<nlohmann::json>(c.remote);
        EXPECT_EQ(isCoResponsibleEnabled(&config), c.expected);
    }
}

TEST_F(ZVMenuSelectionTest, TheRouterTakesEachEntryItsOwnRoad) {
    using N = ZVNativeOption;
    using R = ZVMenuRoute;
    // Enabled with an empty profile list, so the metrics entry takes the co-responsible road
    // although no user is stored.
    config.value = nlohmann::json{{"enable", true}, {"profiles", nlohmann::json::array()}};
    struct Case {
        std::string_view name;
        std::shared_ptr<ZVMenuItem> item;
        std::string country;
        R expected;
    };
    // Some roads depend on more than the kind of option. Trainings ask for authentication in MY
    // but open as a web page in AR, and prismic content is an ordinary menu item unless it is
    // magazine_digital, which shares its road with the native duridi option. The catalogue goes to
    // the browser here because no stored user matches a sector.
    const Case cases[] = {
        {"catalogue in the browser", entry("catalog", ZVOptionType::nativeOption(N::catalog), "https://c"), "AR", R::catalogBrowser},
        {"web page", entry("newOrder", ZVOptionType::standardWebview(ZVStandardWebview::newOrder, "https://o")), "AR", R::webPage},
        {"trainings in MY", entry("trainings", ZVOptionType::standardWebview(ZVStandardWebview::trainings, "https://t")), "MY", R::trainingAuthentication},
        {"trainings elsewhere", entry("trainings", ZVOptionType::standardWebview(ZVStandardWebview::trainings, "https://t")), "AR", R::webPage},
        {"digital magazine", entry("magazine_digital", ZVOptionType::prismic("magazine_digital", "9")), "AR", R::digitalMagazine},
        {"content page", entry("news", ZVOptionType::prismic("news", "9")), "AR", R::menuItem},
        {"co-responsible", entry("metrics", ZVOptionType::nativeOption(N::metrics)), "AR", R::coResponsible},
        {"posts", entry("posteos", ZVOptionType::nativeOption(N::posteos)), "AR", R::sellingContent},
        {"impersonate", entry("personate", ZVOptionType::nativeOption(N::personate)), "AR", R::impersonateAlert},
        {"logout", entry("logout", ZVOptionType::nativeOption(N::logout)), "AR", R::logoutAlert},
        {"duridi", entry("duridi", ZVOptionType::nativeOption(N::duridi)), "AR", R::digitalMagazine},
        {"in place", entry("home", ZVOptionType::nativeOption(N::home)), "AR", R::menuItem},
        {"a screen", entry("orders", ZVOptionType::nativeOption(N::orders)), "AR", R::menuItem},
        {"unknown", entry("x", ZVOptionType::unknown()), "AR", R::menuItem},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before select, because the router asks the country hook while it chooses the road.
        country = c.country;
        EXPECT_EQ(select(c.item), c.expected);
    }
    // The performer is called once for each entry, including those that end on the plain menuItem
    // road, and one click event is sent for each as well. The event's three parts are joined with
    // bars by the fixture's hook, with the entry's title in the middle.
    EXPECT_EQ(performer->routes.size(), std::size(cases));
    EXPECT_EQ(events.front(), "Menu click|Título|Side bar");
    EXPECT_EQ(events.size(), std::size(cases));
}

// The catalogue becomes a screen only when both conditions hold: a cycle later than 201912 and a
// structure code among the filtered sectors. The steps fail one condition at a time before meeting
// both.
TEST_F(ZVMenuSelectionTest, AMatchedSectorAfter201912OpensTheCatalogueAsAScreen) {
    const auto catalog = entry("catalog", ZVOptionType::nativeOption(ZVNativeOption::catalog), "https://c");
    // Taken from the list itself, so the test keeps working when the default sectors change.
    const std::int64_t sector = ZVFilterForSector::kDefaultSectors.front();
    // The sector matches but the cycle is exactly 201912, which does not count as after it: the
    // browser is still used and the filter stays unset.
    storeUser("ZK", 201912, sector);
    EXPECT_EQ(select(catalog), ZVMenuRoute::catalogBrowser);
    EXPECT_FALSE(presenter->filterForSector()->isInList);
    storeUser("ZK", 202001, 1);  // not a filtered sector
    EXPECT_EQ(select(catalog), ZVMenuRoute::catalogBrowser);
    // Cycle 202001 is later than 201912 and the sector is listed, so the route changes and the
    // presenter's filter is marked.
    storeUser("ZK", 202001, sector);
    EXPECT_EQ(select(catalog), ZVMenuRoute::menuItem);
    EXPECT_TRUE(presenter->filterForSector()->isInList);
    // The user no longer matches, yet the route stays menuItem because the same presenter still
    // carries the mark from the previous call.
    storeUser("ZK", 202001, 1);  // once set it stays for the screen
    EXPECT_EQ(select(catalog), ZVMenuRoute::menuItem);
}

TEST_F(ZVMenuSelectionTest, TheStandardRoadsShowTheBrowserAndTheWebPageTheSessionBuilt) {
    auto screen = std::make_shared<ZVViewController>();
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    navigation->loadViewIfNeeded();
    std::optional<std::string> asked;
    // Plays the session's part: it notes the address as it was handed over, with {x} still in
    // place, and answers at once with the filled one. The browser has to show the answer, not the
    // address of the entry.
    ZVMenuEnvironment::shared().openWebPage = [&](const std::optional<std::string>& text,
                                                  std::function<void(std::optional<std::string>, std::optional<std::string>)> done) {
        asked = text;
        done(std::string("https://o/filled"), std::nullopt);
    };
    // Hides the fixture's recording performer, so the roads below really present their screens.
    auto performer = ZVMenuRoutePerformer::standard();
    performer->perform(ZVMenuRoute::webPage, entry("newOrder", ZVOptionType::standardWebview(ZVStandardWebview::newOrder, "https://o/{x}"),
                                                   "https://o/{x}"),
                       true, screen);
    // The main queue is drained before looking, so that a presentation queued there has taken
    // place.
    sdk::test::drainMainQueue();
    EXPECT_EQ(asked, "https://o/{x}");
    auto browser = std::dynamic_pointer_cast<sdk::SafariViewController>(screen->presentedViewController());
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->url(), "https://o/filled");
    // The browser has to be gone first; otherwise the last check would find it and say nothing
    // about the catalogue road.
    screen->dismiss(false);
    sdk::test::drainMainQueue();
    // A catalogue entry without an address shows nothing.
    performer->perform(ZVMenuRoute::catalogBrowser, entry("catalog", ZVOptionType::nativeOption(ZVNativeOption::catalog)), true, screen);
    EXPECT_FALSE(screen->presentedViewController());
}

TEST_F(ZVMenuSelectionTest, TheCoResponsiblePickerStandsOverTheWholeScreenFadedIn) {
    auto screen = std::make_shared<ZVViewController>();
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    navigation->loadViewIfNeeded();
    auto picker = std::make_shared<ZVViewController>();
    std::function<void(bool)> selected;
    auto& hooks = ZVMenuNavigation::shared();
    // Keeps the picker's callback so that the test decides when a person is chosen, and returns a
    // known controller that can be compared with the one presented.
    hooks.coResponsiblePicker = [&](std::function<void(bool)> callback) {
        selected = std::move(callback);
        return std::static_pointer_cast<sdk::ViewController>(picker);
    };
    std::shared_ptr<ZVMenuItem> opened;
    // Returning true tells the opener that the entry has been dealt with, so no screen is needed
    // for it. The check on from proves that the entry opens from the original screen and not from
    // the picker above it.
    hooks.optionHandlesItself = [&](const ZVTabMenuItem& item, sdk::ViewController& from) {
        EXPECT_EQ(&from, screen.get());
        // The hook receives the general tab item type; the menu entry is reached only through the
        // ZVMenuTabItem that wraps it.
        if (const auto* entry = dynamic_cast<const ZVMenuTabItem*>(&item)) opened = entry->menuItem();
        return true;
    };
    auto metrics = entry("metrics", ZVOptionType::nativeOption(ZVNativeOption::metrics));
    ZVMenuRoutePerformer::standard()->perform(ZVMenuRoute::coResponsible, metrics, false, screen);
    sdk::test::drainMainQueue();
    EXPECT_EQ(screen->presentedViewController(), picker);
    EXPECT_EQ(picker->modalPresentationStyle, sdk::ModalPresentationStyle::overFullScreen);
    EXPECT_EQ(picker->modalTransitionStyle, sdk::ModalTransitionStyle::crossDissolve);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);  // not pushed
    // A chosen person: the picker goes and the entry opens from the screen it stood over.
    ASSERT_TRUE(selected);
    // Stands for the user's choice. The queue is drained afterwards so that both the dismissal and
    // the opening have happened before they are checked.
    selected(true);
    sdk::test::drainMainQueue();
    EXPECT_FALSE(screen->presentedViewController());
    // Compares pointers: the very entry that was performed has to arrive, not an equal copy.
    EXPECT_EQ(opened, metrics);
    // The hooks are shared by the whole process and hold references to this test's locals, so they
    // are cleared before those go away.
    hooks.coResponsiblePicker = nullptr;
    hooks.optionHandlesItself = nullptr;
}

TEST_F(ZVMenuSelectionTest, APortalPageThatNeedsTheHiddenSignOnGoesThereFirst) {
    auto screen = std::make_shared<ZVViewController>();
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    navigation->loadViewIfNeeded();
    int webPages = 0;
    // Counts the requests and never calls the completion, so no browser appears and the count
    // alone tells whether the ordinary web road was taken.
    ZVMenuEnvironment::shared().openWebPage = [&](const std::optional<std::string>&,
                                                  std::function<void(std::optional<std::string>, std::optional<std::string>)>) {
        ++webPages;
    };
    std::vector<std::string> asked;
    bool takes = true;
    // The return value decides the road: true means the sign-on has taken the page and openWebPage
    // is not called, false lets the page open the ordinary way. The flag is captured by reference,
    // so one hook serves both halves of the test.
    ZVMenuEnvironment::shared().openWithBackgroundSignOn = [&](const std::string& id, const std::string& title,
                                                               const std::string& address,
                                                               const std::shared_ptr<sdk::NavigationController>& on, bool) {
        EXPECT_EQ(on, navigation);
        asked.push_back(id + "|" + title + "|" + address);
        return takes;
    };
    auto performer = ZVMenuRoutePerformer::standard();
    auto reports = entry("registerReports", ZVOptionType::standardWebview(ZVStandardWebview::registerReports, "https://p/r"), "https://p/r");
    // Replaces the common "Título", so the check shows that the entry's own title reaches the
    // sign-on hook beside its id and address.
    reports->title = "Reportes";
    performer->perform(ZVMenuRoute::webPage, reports, false, screen);
    EXPECT_EQ(asked, std::vector<std::string>{"registerReports|Reportes|https://p/r"});
    EXPECT_EQ(webPages, 0);
    // A page the hidden sign-on declines opens as any other.
    takes = false;
    performer->perform(ZVMenuRoute::webPage, reports, false, screen);
    EXPECT_EQ(webPages, 1);
    // Cleared because it refers to locals of this test and the environment outlives them.
    ZVMenuEnvironment::shared().openWithBackgroundSignOn = nullptr;
}

}  // namespace
}  // namespace Zadovov::zv_menu_selection_test
#include "features/menu/ZVSideMenu.h"

namespace Zadovov::zv_menu_selection_test {
namespace {

// Each selection enters a monitoring event, but the router itself leaves it only on the menuItem
// road, taken here by cycle and page. The catalogue and metrics entries go to other roads, and
// their events are not left here, since the recording performer ignores the event it is given.
TEST_F(ZVMenuSelectionTest, ThePerformanceActionIsLeftHandedOnOrDroppedByRoad) {
    std::vector<std::string> entered, left;
    ZVMenuMonitoring::shared().enter = [&](const ZVMonitoringEvent& e) { entered.push_back(e.name); };
    ZVMenuMonitoring::shared().leave = [&](const ZVMonitoringEvent& e) { left.push_back(e.name); };
    // Needed for the metrics entry to take the co-responsible road; without the switch its event
    // would not show the difference from cycle.
    config.value = nlohmann::json{{"enable", true}, {"profiles", nlohmann::json::array()}};
    select(entry("cycle", ZVOptionType::nativeOption(ZVNativeOption::cycle)));
    select(entry("catalog", ZVOptionType::nativeOption(ZVNativeOption::catalog), "https://c"));
    select(entry("metrics", ZVOptionType::nativeOption(ZVNativeOption::metrics)));
    select(entry("page", ZVOptionType::prismic("page", "1")));
    // The name is made from the kind of option and the entry, so a native entry and a prismic one
    // read differently. The order follows the four selections.
    EXPECT_EQ(entered, (std::vector<std::string>{"Touch on nativeOption option at menu - cycle",
                                                 "Touch on nativeOption option at menu - catalog",
                                                 "Touch on nativeOption option at menu - metrics",
                                                 "Touch on prismic option at menu - page"}));
    EXPECT_EQ(left, (std::vector<std::string>{"Touch on nativeOption option at menu - cycle",
                                              "Touch on prismic option at menu - page"}));
    // Puts back empty hooks, because enter and leave refer to the two local vectors.
    ZVMenuMonitoring::shared() = {};
}

}  // namespace
}  // namespace Zadovov::zv_menu_selection_test
namespace Zadovov::zv_menu_selection_test {
namespace {

TEST_F(ZVMenuSelectionTest, TheImpersonationEntryAsksForTheCodeOverTheScreenItWasChosenOn) {
    auto screen = std::make_shared<ZVViewController>();
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    navigation->loadViewIfNeeded();
    auto performer = ZVMenuRoutePerformer::standard();
    const auto personate = entry("personate", ZVOptionType::nativeOption(ZVNativeOption::personate));
    // The alert is presented during this call, so the checks follow without draining the main
    // queue.
    performer->perform(ZVMenuRoute::impersonateAlert, personate, false, screen);
    EXPECT_EQ(navigation->topViewController(), screen);  // no screen of its own
    // The cast gives null both when nothing is presented and when something other than an alert
    // is, so the assertion below covers both cases.
    auto alert = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
    ASSERT_TRUE(alert);
    // Compared through the localized keys, so the check does not depend on the language in use.
    EXPECT_EQ(alert->title(), localized("impersonate.title"));
    ASSERT_EQ(alert->textFields().size(), 1u);
    EXPECT_EQ(alert->textFields().front()->placeholder, localized("impersonate.placeholder"));
}

// A screen a feature registered for an option opens under the title of the entry chosen, so two
// entries of the same screen (the help centre and the frequent questions) tell themselves apart.
TEST_F(ZVMenuSelectionTest, ARegisteredScreenOpensUnderTheChosenEntrysTitle) {
    auto screen = std::make_shared<ZVViewController>();
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    navigation->loadViewIfNeeded();
    // The factory gives its screen the title "Ayuda" on purpose: only if the opener sets the
    // entry's title over it can the last check pass.
    sdk::Storyboard::registerFactory("Menu", "faqs", [] {
        auto registered = std::make_shared<sdk::ViewController>();
        registered->setTitle("Ayuda");
        return registered;
    });
    auto faqs = entry("faqs", ZVOptionType::nativeOption(ZVNativeOption::faqs));
    faqs->title = "Preguntas frecuentes";
    ZVMenuItemOpener().open(faqs, screen);
    // If nothing had opened, the root would still be on top; stopping here keeps the title check
    // from reading the wrong screen.
    ASSERT_NE(navigation->topViewController(), screen);
    EXPECT_EQ(navigation->topViewController()->title(), "Preguntas frecuentes");
}

// The digital magazine as a tabs container: over the magazine's menu item, under its title, with
// its one page (the magazine's screen, registered for its option) filling the screen below the
// bar and no strip of tabs.
TEST_F(ZVMenuSelectionTest, TheMagazinesContainerStandsOverItsMenuItem) {
    // Installs the opening hooks that the container depends on; the whole set is replaced with a
    // fresh one at the end of the test.
    registerMenuItemOpening();
    auto magazine = std::make_shared<ZVViewController>();
    // Answers only when the key is "magazineDigital" and the item's id is "magazine_digital", and
    // gives null for anything else. Finding this magazine in the container therefore proves that
    // both were passed along.
    ZVMenuEnvironment::shared().screenFor = [&](std::string_view key, const std::shared_ptr<ZVMenuItem>& item)
        -> std::shared_ptr<sdk::ViewController> {
        return key == "magazineDigital" && item && item->id == "magazine_digital" ? magazine : nullptr;
    };
    const auto item = digitalMagazineMenuItem();
    EXPECT_EQ(item->title, "Revistas Zodod");
    EXPECT_EQ(item->order, 7);
    EXPECT_FALSE(item->isNew);
    EXPECT_EQ(item->profileCodes, std::vector<ZVRoleType>{ZVRoleType::all});
    ASSERT_TRUE(item->url);
    // Only the path is checked, which leaves the host free to differ.
    EXPECT_NE(item->url->find("/revista-zodod-mobile"), std::string::npos);
    EXPECT_TRUE(item->screens.empty());
    EXPECT_EQ(item->optionType, ZVOptionType::nativeOption(ZVNativeOption::duridi));

    sdk::test::ScopedManualClock clock;
    auto root = std::make_shared<ZVViewController>();
    auto navigation = std::make_shared<sdk::NavigationController>(root);
    // The window gives the layout a known size; its width of 390 is what the magazine's view is
    // expected to fill.
    auto window = std::make_shared<sdk::Window>(sdk::Rect(0, 0, 390, 844));
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    auto container = makeMenuItemContainer(item);
    navigation->pushViewController(container, false);
    // Time is advanced and the window laid out before frames are read, since they are settled only
    // by a layout pass.
    clock.advance(1);
    window->layoutIfNeeded();
    EXPECT_EQ(container->title(), "Revistas Zodod");
    ASSERT_EQ(container->page()->viewControllers.size(), 1u);
    EXPECT_EQ(container->page()->viewControllers[0], magazine);
    // With a single page the tab bar is not placed in any view, and so the page starts at y 0
    // instead of below a strip.
    EXPECT_EQ(container->tabBar()->view()->superview(), nullptr);
    EXPECT_DOUBLE_EQ(magazine->view()->frame().width(), 390);
    EXPECT_DOUBLE_EQ(container->page()->view()->frame().y(), 0);
    // Both shared objects are restored: screenFor refers to the local magazine, and the opening
    // hooks would otherwise still be in place for later tests.
    ZVMenuNavigation::shared() = ZVMenuNavigation{};
    ZVMenuEnvironment::shared().screenFor = nullptr;
}

}  // namespace
}  // namespace Zadovov::zv_menu_selection_test
