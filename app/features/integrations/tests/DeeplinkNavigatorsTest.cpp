// DeeplinkNavigatorsTest.cpp — the notebook and selling-tab links, the notebook's way back and
// its environment.
#include <gtest/gtest.h>

#include <Tabulo/NotebookConfiguration.h>
#include <sdk/ui/Navigation.h>

#include "IntegrationsTestSupport.h"
#include "features/integrations/adapters/DeeplinkNavigators.h"
#include "platform/shell/ZVPersistencyCoordinator.h"

namespace Zadovov::deeplink_navigators_test {
namespace {

using namespace ZadovovTest;

// A small shell of three tabs with the first one selected, plus a signing key for as long as the
// fixture lives. The member order matters: members are initialized in the order of declaration,
// and navigation is built from top.
struct TabsFixture {
    ScopedInfo info{nlohmann::json{{"NOTEBOOK_SIGNING_KEY", "test-signing-key"}}};
    std::shared_ptr<sdk::ViewController> top = std::make_shared<sdk::ViewController>();
    std::shared_ptr<sdk::NavigationController> navigation = std::make_shared<sdk::NavigationController>(top);
    std::shared_ptr<sdk::TabBarController> tabs = std::make_shared<sdk::TabBarController>();
    TabsFixture() {
        // A visible title lets the tests see whether a link cleared it.
        top->navigationItem().title = "Inicio";
        // The two extra tabs give the selling link somewhere to go: it selects index 2, the last
        // one.
        tabs->setViewControllers({navigation, std::make_shared<sdk::NavigationController>(std::make_shared<sdk::ViewController>()),
                                  std::make_shared<sdk::NavigationController>(std::make_shared<sdk::ViewController>())});
        tabs->setSelectedIndex(0);
    }
    // Builds a new navigator for each call, after the test has stored its user, so the navigator
    // works with that state. A failed assertion here only leaves this helper, not the calling
    // test.
    void open(const std::vector<sdk::URLQueryItem>& items) {
        auto navigator = ZVNavigatorFactory().makeNavigator(DeeplinkKind::notebook);
        ASSERT_TRUE(navigator);
        navigator->navigate(*tabs, items);
    }
};

// The match is exact: a capital letter or a trailing slash is enough to give no link at all.
TEST(DeeplinkKind, OnlyTheExactPathsAreLinks) {
    EXPECT_EQ(deeplinkKind("/mod/notebook"), DeeplinkKind::notebook);
    EXPECT_EQ(deeplinkKind("/mod/my_disclosure"), DeeplinkKind::myDisclosure);
    EXPECT_FALSE(deeplinkKind("/mod/Notebook"));
    EXPECT_FALSE(deeplinkKind("/mod/notebook/"));
    EXPECT_FALSE(deeplinkKind(""));
}

TEST(NotebookNavigator, ACartLinkPushesItsSummaryAndTheTopScreenLosesItsTitle) {
    TabsFixture f;
    // The country, the user and the token are stored before makeNavigator(), because the starter's
    // fields are checked right after it, with no navigation in between.
    storeCountry("chile");
    storeCurrentUser(consultant(321));
    ZVPersistencyCoordinator::save(sdk::PropertyValue(std::string("token-1")), ZVPersistencyKey::accessToken);
    auto navigator = std::dynamic_pointer_cast<NotebookNavigator>(ZVNavigatorFactory().makeNavigator(DeeplinkKind::notebook));
    ASSERT_TRUE(navigator);
    auto starter = std::dynamic_pointer_cast<NotebookStarterWrapper>(navigator->starter);
    ASSERT_TRUE(starter);
    EXPECT_EQ(starter->accessToken, "token-1");
    EXPECT_EQ(starter->authorizationProvider, "RHSSO");
    EXPECT_EQ(starter->consultantId, std::optional<std::int64_t>(321));
    // The stored country name "chile" reaches the starter as the code "CL".
    EXPECT_EQ(starter->country, "CL");
    // A repeated cart_id must not open two summaries: the stack goes from 1 screen to 2, not to 3.
    navigator->navigate(*f.tabs, {{"cart_id", "abc"}, {"cart_id", "second"}});
    ASSERT_EQ(f.navigation->viewControllers().size(), 2u);
    EXPECT_EQ(f.top->navigationItem().title, "");
}

// Each row takes away or spoils one thing the link needs, and the result has to be the same each
// time: nothing pushed and the title left alone.
TEST(NotebookNavigator, MissingPiecesStopSilently) {
    struct Case {
        const char* name;
        std::vector<sdk::URLQueryItem> items;
        // Empty means that no user is stored, which is a different case from a stored user whose
        // code is -1.
        std::optional<std::int64_t> code;
    };
    const Case cases[] = {{"no cart item", {{"other", "abc"}}, 5},
                          {"cart item without value", {{"cart_id", std::nullopt}}, 5},
                          {"no stored user", {{"cart_id", "abc"}}, std::nullopt},
                          {"a code below zero", {{"cart_id", "abc"}}, -1},
                          {"a differently cased item", {{"CART_ID", "abc"}}, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TabsFixture f;
        // The stored user outlives a row, so the row without a user has to clear it explicitly.
        if (c.code) storeCurrentUser(consultant(*c.code));
        else storeCurrentUser(std::nullopt);
        f.open(c.items);
        EXPECT_EQ(f.navigation->viewControllers().size(), 1u);
        // The title is checked as well as the stack, because clearing it and then stopping would
        // leave the first screen without a title.
        EXPECT_EQ(f.top->navigationItem().title, "Inicio");
    }
}

TEST(NotebookNavigator, WithoutASigningKeyNothingIsPushed) {
    // Built by hand because TabsFixture brings a signing key. The user and the cart item are both
    // valid, so the key is the one thing that is absent.
    ScopedInfo info;
    auto navigation = std::make_shared<sdk::NavigationController>(std::make_shared<sdk::ViewController>());
    auto tabs = std::make_shared<sdk::TabBarController>();
    tabs->setViewControllers({navigation});
    storeCurrentUser(consultant(5));
    ZVNavigatorFactory().makeNavigator(DeeplinkKind::notebook)->navigate(*tabs, {{"cart_id", "abc"}});
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST(NotebookNavigator, ASelectedTabThatIsNoNavigationControllerStops) {
    TabsFixture f;
    storeCurrentUser(consultant(5));
    // Replaces the three tabs with a plain screen. The old navigation controller is no longer in
    // the tab bar, and its stack must stay as it was.
    f.tabs->setViewControllers({std::make_shared<sdk::ViewController>()});
    f.tabs->setSelectedIndex(0);
    f.open({{"cart_id", "abc"}});
    EXPECT_EQ(f.navigation->viewControllers().size(), 1u);
}

TEST(NotebookNavigator, WithoutAStoredCountryTheCartsCountryIsEmpty) {
    TabsFixture f;
    storeCurrentUser(consultant(5));
    auto navigator = std::dynamic_pointer_cast<NotebookNavigator>(ZVNavigatorFactory().makeNavigator(DeeplinkKind::notebook));
    // A missing country becomes an empty text and doesn't keep the navigator from being made.
    EXPECT_EQ(std::dynamic_pointer_cast<NotebookStarterWrapper>(navigator->starter)->country, "");
}

TEST(RovadaNavigator, SelectsTheSellingTabWhateverTheQuery) {
    TabsFixture f;
    ZVNavigatorFactory factory;
    factory.makeNavigator(DeeplinkKind::myDisclosure)->navigate(*f.tabs, {{"cart_id", "abc"}});
    EXPECT_EQ(f.tabs->selectedIndex(), 2u);
    // The shell's modal road is the same navigator.
    f.tabs->setSelectedIndex(0);
    factory.make(true)->navigate(*f.tabs, {});
    EXPECT_EQ(f.tabs->selectedIndex(), 2u);
    // The flag picks the navigator: true gives the selling tab, as just shown, and false gives the
    // notebook.
    EXPECT_TRUE(std::dynamic_pointer_cast<NotebookNavigator>(factory.make(false)));
}

TEST(ZVNotebookNavigation, HomeAndMagazineGoBackToTheRoot) {
    auto root = std::make_shared<sdk::ViewController>();
    auto navigation = std::make_shared<sdk::NavigationController>(root);
    navigation->pushViewController(std::make_shared<sdk::ViewController>(), false);
    navigation->pushViewController(std::make_shared<sdk::ViewController>(), false);
    auto delegate = ZVNotebookNavigation::of(navigation);
    // Asking again for the same navigation controller returns the same delegate, not a second one.
    EXPECT_EQ(delegate, ZVNotebookNavigation::of(navigation));
    delegate->goToHomeScreen();
    // The way back runs on the main queue, so the stack of 3 is down to its root only after the
    // drain.
    sdk::test::drainMainQueue();
    EXPECT_EQ(navigation->viewControllers().size(), 1u);

    auto magazine = std::make_shared<sdk::ViewController>();
    auto& environment = ZVNotebookEnvironment::shared();
    // The environment is shared by the process, so the original maker is kept and put back at the
    // end.
    auto saved = environment.makeMagazineContainer;
    environment.makeMagazineContainer = [magazine] { return magazine; };
    navigation->pushViewController(std::make_shared<sdk::ViewController>(), false);
    delegate->goToMagazine();
    sdk::test::drainMainQueue();
    // The stack was the root and one pushed screen. The pushed screen is gone and the magazine
    // sits directly on the root, rather than on top of a stack of three.
    EXPECT_EQ(navigation->viewControllers(), (std::vector<std::shared_ptr<sdk::ViewController>>{root, magazine}));
    environment.makeMagazineContainer = saved;
}

TEST(ZVNotebookNavigation, TheCartOpensTheNewOrderPageFromTheFirstScreenAndGoesBack) {
    auto root = std::make_shared<sdk::ViewController>();
    auto navigation = std::make_shared<sdk::NavigationController>(root);
    auto summary = std::make_shared<sdk::ViewController>();
    navigation->pushViewController(summary, false);
    auto& environment = ZVNotebookEnvironment::shared();
    auto savedOrder = environment.openNewOrder;
    auto savedBrowser = environment.presentBrowser;
    sdk::ViewController* openedFrom = nullptr;
    std::vector<std::pair<sdk::ViewController*, std::string>> browsed;
    // Stands in for the new order page: it notes the screen it was opened from and answers at once
    // with an address, which should then reach the browser stub below.
    environment.openNewOrder = [&](sdk::ViewController& from, std::function<void(const std::string&, bool)> handler) {
        openedFrom = &from;
        handler("https://pedidos.test/login", true);
    };
    environment.presentBrowser = [&](sdk::ViewController& from, const std::string& url, bool) { browsed.emplace_back(&from, url); };
    ZVNotebookNavigation::of(navigation)->goToCart();
    sdk::test::drainMainQueue();
    // Two different screens are involved: the order page opens from the root, while the browser is
    // presented from the summary that was on top when goToCart() was called. By the end the
    // summary has left the stack, so the size is back to 1.
    EXPECT_EQ(openedFrom, root.get());
    ASSERT_EQ(browsed.size(), 1u);
    EXPECT_EQ(browsed[0].first, summary.get());
    EXPECT_EQ(browsed[0].second, "https://pedidos.test/login");
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    // The stubs hold references to this test's locals, so the originals must be back before it
    // returns.
    environment.openNewOrder = savedOrder;
    environment.presentBrowser = savedBrowser;
}

TEST(NotebookConfigurationWrapper, GivesTabuloTheEnvironment) {
    // Keeps each environment it is given in order, so one comparison covers the whole mapping.
    struct Recorder final : Tabulo::NotebookConfigurable {
        void configure(Tabulo::Environment e) override { environments.push_back(e); }
        std::vector<Tabulo::Environment> environments;
    } recorder;
    for (auto environment : {AppEnvironment::mocks, AppEnvironment::dev, AppEnvironment::qa, AppEnvironment::prd})
        NotebookConfigurationWrapper([environment] { return environment; }, recorder).configure();
    using E = Tabulo::Environment;
    // Four app environments become three for Tabulo: mocks and dev both give dev, qa gives hml and
    // prd stays prd.
    EXPECT_EQ(recorder.environments, (std::vector<E>{E::dev, E::dev, E::hml, E::prd}));
}

}  // namespace
}  // namespace Zadovov::deeplink_navigators_test
