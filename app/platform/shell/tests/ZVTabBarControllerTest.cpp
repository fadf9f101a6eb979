// ZVTabBarControllerTest.cpp — the tab bar's run-time adjustments, the blocked re-selection of
// the fourth tab, the analytics of a tab tap, and the award tab items.
#include <any>

#include <atomic>
#include <future>
#include <gtest/gtest.h>

#include <Hovera/HomeNavigationController.h>
#include <sdk/analytics/HitTracker.h>
#include <sdk/foundation/BackgroundWork.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Storyboard.h>
#include <sdk/ui/Window.h>

#include "ShellTestSupport.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/shell/ZVRouter.h"
#include "platform/shell/ZVTabBarController.h"

namespace Zadovov::zv_tab_bar_controller_test {
namespace {

// Root view controller of a made-up tab. The name is what the tests compare once the controller
// has rearranged its tabs, and the tag is what the fixture's tagType hook hands back for this
// screen.
class RootScreen : public sdk::ViewController {
public:
    RootScreen(std::string name, std::optional<ZVTabTag> tag) : name(std::move(name)), tag(tag) {}
    std::string name;
    std::optional<ZVTabTag> tag;
};

// A root that says which kind it is.
class KindScreen final : public RootScreen, public ZVTabRootKindProviding {
public:
    // The base gets no tag, so in these tests a root is known either by its kind or by its tag,
    // not by both.
    KindScreen(std::string name, ZVTabRootKind kind) : RootScreen(std::move(name), std::nullopt), kind(kind) {}
    ZVTabRootKind tabRootKind() const override { return kind; }
    ZVTabRootKind kind;
};

std::shared_ptr<RootScreen> screen(std::string name, std::optional<ZVTabRootKind> kind = std::nullopt,
                                   std::optional<ZVTabTag> tag = std::nullopt) {
    // A kind wins over a tag: if a caller gives both, the tag is dropped, since KindScreen takes
    // none.
    if (kind) return std::make_shared<KindScreen>(std::move(name), *kind);
    return std::make_shared<RootScreen>(std::move(name), tag);
}

// Keeps the logged events in memory, in call order, so a test can check both how many were sent
// and what each one held.
class RecordingTracker final : public MetrivoProtocol {
public:
    void logEvent(Metrivo::MetrivoEventsConstants event, const Metrivo::MetrivoParams& params) override {
        std::map<std::string, std::string> out;
        // The cast throws std::bad_any_cast for a value that is not exactly a std::string, a
        // string literal stored as const char* included, so a parameter of another type fails the
        // test. Copying into a std::map also makes the comparison independent of parameter order.
        for (const auto& [k, v] : params) out[k] = std::any_cast<std::string>(v);
        events.emplace_back(std::string(Metrivo::metrivoEventsConstants::event(event)), out);
    }
    void logScreenView(const std::string&, const std::string&) override {}
    void setUserProperties() override {}
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
};

// A logged-in, impersonated user; isImpersonated is what the tap test sees again as "impersonated"
// = "true". Completions are called with nullopt before the method returns, so no answer is left
// pending when a test ends.
class ImpersonatedService final : public ZVServiceProtocol {
public:
    bool isUserLogged() const override { return true; }
    bool isImpersonated() const override { return true; }
    void setDidLogin(bool) override {}
    void setCurrentlyAskingForToken(bool) override {}
    void clearSession() override {}
    void refreshToken(Completion c) override { c(std::nullopt); }
    void renewToken(Completion c) override { c(std::nullopt); }
    void logout(Completion c) override { c(std::nullopt); }
    std::optional<ZVStoredUser> storedUser() const override {
        ZVStoredUser user;
        user.code = 7;
        return user;
    }
    void fetchMasterRef(std::function<void(std::optional<std::string>)> c) override { c(std::nullopt); }
    void searchVersionNews(const std::string&, const std::string&, std::function<void(std::optional<int>)> c) override {
        c(std::nullopt);
    }
};

// Wraps a root the way the tab bar holds it. The title goes on the navigation controller's own
// item, not on the root's; left out, it is empty, which stands for an untitled tab.
std::shared_ptr<sdk::NavigationController> tab(std::shared_ptr<RootScreen> root, std::string title = {}) {
    auto navigation = std::make_shared<sdk::NavigationController>(root);
    navigation->tabBarItem().title = std::move(title);
    return navigation;
}

// Turns a tab into a comparable name. "?" means the tab is no navigation controller or has no
// screens. A root that is not a RootScreen reads "selling-home", because the fixture's
// makeSellingHome returns a plain view controller; a new test with other plain roots would get the
// same name for them.
std::string rootName(const std::shared_ptr<sdk::ViewController>& tab) {
    auto navigation = std::dynamic_pointer_cast<sdk::NavigationController>(tab);
    if (!navigation || navigation->viewControllers().empty()) return "?";
    auto screen = std::dynamic_pointer_cast<RootScreen>(navigation->viewControllers().front());
    return screen ? screen->name : "selling-home";
}

struct TabBarFixture : ::testing::Test {
    TabBarFixture() {
        // The first-appearance test expects this text as the selling tab's title. It is found only
        // with the country saved on the next line, so both must be in place before a controller is
        // shown.
        bundle.writeCountryTable("CL", {{"tab_bar.posteos", "Mi Divulgación"}});
        ZVPersistencyCoordinator::save(sdk::PropertyValue("chile"), ZVPersistencyKey::country);
        // The home the controller fetches when the tabs hold none. Its name differs from the names
        // the tests give their own homes, so a comparison shows which one ended up in the bar.
        sdk::Storyboard::registerFactory(std::string(RootScenes::mainStoryboard),
                                         std::string(ZVTabBarController::homeViewControllerIdentifier),
                                         [] { return screen("home-from-storyboard", ZVTabRootKind::home); });
        // The lookup goes through dynamic_cast, so a screen that is not a RootScreen, such as the
        // selling home, simply has no tag.
        environment.tagType = [](const sdk::ViewController& screen) -> std::optional<ZVTabTag> {
            auto* root = dynamic_cast<const RootScreen*>(&screen);
            return root ? root->tag : std::nullopt;
        };
        environment.makeSellingHome = [] { return std::make_shared<sdk::ViewController>(); };
        // Captures the fixture and reads newMenu when called, not now, so a test can switch the
        // menu after this constructor has run.
        environment.isNewMenuEnabled = [this] { return newMenu; };
        // The analytics object is shared by the whole process and may hold hits from an earlier
        // test, so it is reset first and the tracker is fetched afterwards.
        sdk::analytics::HitAnalytics::shared().resetForTesting();
        hits = sdk::analytics::HitAnalytics::shared().tracker("UA-tabs");
    }
    // The factory was registered for the whole process, so it is taken out here or it would stay
    // registered for later tests.
    ~TabBarFixture() override { sdk::Storyboard::unregisterStoryboard(std::string(RootScenes::mainStoryboard)); }

    // Builds a controller and puts it on screen. The tabs are set before the window shows it, so
    // the first appearance has the full list to work on, and the main queue is drained so that
    // queued work is done before the caller looks. A test that changes a hook in environment must
    // do so before calling this.
    std::shared_ptr<ZVTabBarController> make(std::vector<std::shared_ptr<sdk::ViewController>> tabs) {
        auto controller = std::make_shared<ZVTabBarController>(service, tracker, environment);
        controller->setViewControllers(std::move(tabs));
        window->setRootViewController(controller);
        window->makeKeyAndVisible();
        sdk::test::drainMainQueue();
        return controller;
    }
    std::vector<std::string> names(const ZVTabBarController& c) {
        std::vector<std::string> out;
        for (const auto& t : c.viewControllers()) out.push_back(rootName(t));
        return out;
    }

    ZadovovTest::ScopedMainBundle bundle;
    ZVTabBarEnvironment environment;
    bool newMenu = false;
    std::shared_ptr<ImpersonatedService> service = std::make_shared<ImpersonatedService>();
    std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();
    std::shared_ptr<sdk::analytics::HitTracker> hits;
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>();
    ZVTabBarController* current = nullptr;  // the tab bar a maker looks at while it is made
};

// Five tabs go in and four come out. The placeholder gives way to the storyboard's home, "shares"
// is dropped, "orders" stays, the selling tab keeps its place after it with the made screen as
// root, and "profile" stays because newMenu is false.
TEST_F(TabBarFixture, FirstAppearanceDropsSharesGuaranteesHomeAndPutsTheSellingHomeInItsTab) {
    auto controller = make({tab(screen("placeholder")),
                            tab(screen("shares", ZVTabRootKind::shareables)),
                            tab(screen("orders", std::nullopt, ZVTabTag::orders)),
                            tab(screen("selling", ZVTabRootKind::selling)),
                            tab(screen("profile", std::nullopt, ZVTabTag::profile))});
    EXPECT_EQ(names(*controller), (std::vector<std::string>{"home-from-storyboard", "orders", "selling-home", "profile"}));
    // names() sees only the root screen, so the cast checks the container as well: the home must
    // sit in a HomeNavigationController, not in a plain navigation controller.
    auto home = std::dynamic_pointer_cast<Hovera::HomeNavigationController>(controller->viewControllers()[0]);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->tabBarItem().title, "Home");
    EXPECT_EQ(home->tabBarItem().image->assetName, "ic-tabBar-home");
    auto selling = std::dynamic_pointer_cast<sdk::NavigationController>(controller->viewControllers()[2]);
    // The tab was built without a title, so this text was set while the bar was adjusted.
    EXPECT_EQ(selling->tabBarItem().title, "Mi Divulgación");
    EXPECT_EQ(selling->tabBarItem().image->assetName, "ic-shareable-grey");
    EXPECT_EQ(selling->tabBarItem().image->renderingMode, sdk::Image::RenderingMode::alwaysTemplate);
    EXPECT_TRUE(selling->navigationBar()->prefersLargeTitles);
    // A later appearance finds nothing to change.
    auto before = controller->viewControllers();
    controller->beginAppearanceTransition(true, false);
    controller->endAppearanceTransition();
    // Comparing vectors of shared pointers compares addresses, so a tab that was rebuilt with the
    // same content would fail here too.
    EXPECT_EQ(controller->viewControllers(), before);
}

// The selling home is made as the tab bar appears, between guaranteeing the home tab and
// dropping the profile tab, once however many appearances follow.
TEST_F(TabBarFixture, TheSellingHomeIsMadeAsTheTabBarAppearsAndOnlyOnce) {
    std::vector<std::string> order;
    int made = 0;
    environment.makeSellingHome = [&] {
        ++made;
        // Notes which tab is first at the very moment the selling home is made. If the home tab
        // were guaranteed only later, the entry would read "placeholder then selling".
        order.push_back(names(*current).front() + " then selling");
        return std::make_shared<sdk::ViewController>();
    };
    // Must be on before the tab bar appears, so that the profile tab is among those to be dropped.
    newMenu = true;
    // Built by hand instead of through make(), which drains the main queue; the checks below must
    // hold before any queued work has run.
    auto controller = std::make_shared<ZVTabBarController>(service, tracker, environment);
    // A plain pointer that owns nothing. It is set before the window shows the controller, because
    // the maker above dereferences it.
    current = controller.get();
    controller->setViewControllers({tab(screen("placeholder")), tab(screen("selling", ZVTabRootKind::selling)),
                                    tab(screen("profile", std::nullopt, ZVTabTag::profile))});
    window->setRootViewController(controller);
    window->makeKeyAndVisible();
    controller->beginAppearanceTransition(true, false);
    controller->endAppearanceTransition();
    // At once, with no turn of the main queue: the home tab was there before it, the profile tab
    // went after it.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(order, std::vector<std::string>{"home-from-storyboard then selling"});
    EXPECT_EQ(names(*controller), (std::vector<std::string>{"home-from-storyboard", "selling-home"}));
    // One full round of going away and coming back. The main queue is drained after it, so a
    // second making that was merely queued would be counted as well.
    controller->beginAppearanceTransition(false, false);
    controller->endAppearanceTransition();
    controller->beginAppearanceTransition(true, false);
    controller->endAppearanceTransition();
    sdk::test::drainMainQueue();
    EXPECT_EQ(made, 1);
    current = nullptr;
}

// What the selling home reads is read as the tab bar appears, once, and the home is made from it.
TEST_F(TabBarFixture, TheSellingHomeIsMadeFromWhatWasReadForIt) {
    int prepared = 0;
    // Holds one entry per making: true from the function that prepareSellingHome returned, false
    // from makeSellingHome. The expected {true} therefore proves both the source and the single
    // call.
    std::vector<bool> made;  // made from what was read
    // Works in two steps: calling the hook counts as the reading, and the function it returns
    // makes the screen later. Counting them apart shows that each happens once.
    environment.prepareSellingHome = [&] {
        ++prepared;
        return std::function<std::shared_ptr<sdk::ViewController>()>([&made] {
            made.push_back(true);
            return std::make_shared<sdk::ViewController>();
        });
    };
    // Must stay unused while prepareSellingHome is set; a call would add false to the list.
    environment.makeSellingHome = [&made] {
        made.push_back(false);
        return std::make_shared<sdk::ViewController>();
    };
    auto controller = make({std::make_shared<Hovera::HomeNavigationController>(screen("home")),
                            tab(screen("selling", ZVTabRootKind::selling)), tab(screen("orders"))});
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(made, std::vector<bool>{true});
    EXPECT_EQ(names(*controller), (std::vector<std::string>{"home", "selling-home", "orders"}));
    // Any tab picked next finds it in place; nothing is read again.
    EXPECT_TRUE(controller->userSelectTab(2));
    EXPECT_EQ(controller->selectedIndex(), 2u);
    // Index 1 is the selling tab. Picking it must show the controller already in the bar, which
    // the pointer comparison on the next line checks.
    EXPECT_TRUE(controller->userSelectTab(1));
    EXPECT_EQ(controller->selectedViewController(), controller->viewControllers()[1]);
    sdk::test::drainMainQueue();
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(made, std::vector<bool>{true});
}

TEST_F(TabBarFixture, AnExistingHomeTabIsKeptAndTheProfileTabGoesOnlyUnderTheNewMenu) {
    {
        SCOPED_TRACE("new menu off");
        auto existing = std::make_shared<Hovera::HomeNavigationController>(screen("mine"));
        auto controller = make({existing, tab(screen("profile", std::nullopt, ZVTabTag::profile)),
                                tab(screen("more", std::nullopt, ZVTabTag::more))});
        // Compares pointers, so the caller's own home controller must survive, not a new one
        // around the same root.
        EXPECT_EQ(controller->viewControllers()[0], existing);
        EXPECT_EQ(names(*controller), (std::vector<std::string>{"mine", "profile", "more"}));
    }
    {
        SCOPED_TRACE("new menu on");
        // Takes effect through the fixture's hook. A fresh controller follows, so the switch is in
        // force from its first appearance.
        newMenu = true;
        auto existing = std::make_shared<Hovera::HomeNavigationController>(screen("mine"));
        auto controller = make({existing, tab(screen("profile", std::nullopt, ZVTabTag::profile)),
                                tab(screen("more", std::nullopt, ZVTabTag::more))});
        EXPECT_EQ(names(*controller), (std::vector<std::string>{"mine", "more"}));
    }
}

// Indexes count from zero, so the fourth tab is index 3. Its first pick is allowed and the second,
// with it already selected, is refused, while index 1 may be picked twice in a row.
TEST_F(TabBarFixture, TheFourthTabCannotBeReselectedOthersCan) {
    std::vector<std::shared_ptr<sdk::ViewController>> tabs;
    for (int i = 0; i < 5; ++i) tabs.push_back(tab(screen("t" + std::to_string(i))));
    // With a home controller already at index 0 the bar has no home to add, so "t3" stays at index
    // 3.
    tabs[0] = std::make_shared<Hovera::HomeNavigationController>(screen("home"));
    auto controller = make(tabs);
    EXPECT_TRUE(controller->userSelectTab(3));
    EXPECT_FALSE(controller->userSelectTab(3));
    EXPECT_TRUE(controller->userSelectTab(1));
    EXPECT_TRUE(controller->userSelectTab(1));
    EXPECT_EQ(controller->selectedIndex(), 1u);
}

// The event and the hit are decided separately. The event carries the tab's title, while the hit
// follows the tag and, without a tag, the title. A home tab titled "Inicio" thus logs the label
// "Inicio" but sends a hit with the action "Home".
TEST_F(TabBarFixture, ATapRecordsTheFacadeEventAndTheHitOfItsTag) {
    // One tap: title and tag are the input, and an empty hit means that none may be sent.
    struct Case {
        const char* name;
        std::string title;
        std::optional<ZVTabTag> tag;
        std::optional<sdk::analytics::Hit> hit;
    };
    auto hit = [](std::string c, std::string a, std::string l) {
        sdk::analytics::Hit h;
        h.trackingId = "UA-tabs";
        h.category = std::move(c);
        h.action = std::move(a);
        h.label = std::move(l);
        return h;
    };
    const Case cases[] = {
        {"profile", "Perfil", ZVTabTag::profile, hit("Menu click", "Perfil", "Bottom bar (iOS)")},
        {"home", "Inicio", ZVTabTag::home, hit("Menu click", "Home", "Bottom bar (iOS)")},
        {"orders", "Pedidos", ZVTabTag::orders, hit("Menu click", "Pedidos", "Bottom bar (iOS)")},
        {"conversation", "Chat", ZVTabTag::conversation, hit("Menu click", "Mensageria", "Bottom bar (iOS)")},
        {"more", "Más", ZVTabTag::more, hit("Menu click", "Mais", "Bottom bar (iOS)")},
        {"posteos", "Posteos", ZVTabTag::posteos, hit("menu", "click", "NavBar")},
        {"untitled tab with a tag", "", ZVTabTag::home, hit("Menu click", "Home", "Bottom bar (iOS)")},
        {"selling title without a tag", "Mi Divulgación", std::nullopt, hit("home", "click", "my disclosure")},
        {"other title without a tag", "Otro", std::nullopt, std::nullopt},
    };
    // No tabs are needed, since trackTabSelection is handed its tab directly.
    auto controller = make({});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tracker->events.clear();
        // Clears the hits of the previous case, so the counts below belong to this case alone; the
        // tracker is then fetched again, as in the fixture.
        sdk::analytics::HitAnalytics::shared().resetForTesting();
        hits = sdk::analytics::HitAnalytics::shared().tracker("UA-tabs");
        controller->trackTabSelection(tab(screen("x", std::nullopt, c.tag), c.title));
        // An untitled tab logs no event, yet its tag still yields a hit, so the two checks stay
        // independent.
        if (c.title.empty()) {
            EXPECT_TRUE(tracker->events.empty());
        } else {
            // An ASSERT leaves the test at once, so events[0] is not read from an empty list.
            ASSERT_EQ(tracker->events.size(), 1u);
            EXPECT_EQ(tracker->events[0].first, "select_content");
            // The whole map is compared, so an extra parameter fails as surely as a missing one.
            EXPECT_EQ(tracker->events[0].second,
                      (std::map<std::string, std::string>{{"content_type", "bottom_bar"}, {"category", "bottom_bar"},
                                                          {"action", "click"}, {"label", c.title},
                                                          {"impersonated", "true"}}));
        }
        auto sent = hits->hits();
        if (c.hit) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].category, c.hit->category);
            EXPECT_EQ(sent[0].action, c.hit->action);
            EXPECT_EQ(sent[0].label, c.hit->label);
        } else {
            EXPECT_TRUE(sent.empty());
        }
    }
}

// Runs without the fixture, so the storyboard and the two hooks it sets for the whole process are
// undone at its end.
TEST(TabItem, RawValuesAndScreens) {
    EXPECT_EQ(tabItem::rawValue(TabItem::highlighted), "highlighted");
    EXPECT_EQ(tabItem::fromRawValue("recognitions"), TabItem::recognitions);
    EXPECT_EQ(tabItem::fromRawValue("campaigns"), TabItem::campaigns);
    // Raw values are matched with their case: "campaigns" is found, "Campaigns" is not.
    EXPECT_EQ(tabItem::fromRawValue("Campaigns"), std::nullopt);
    sdk::Storyboard::registerFactory("Recognitions", "ZVRecognitionsViewController",
                                     [] { return screen("recognitions"); });
    int prepared = 0;
    tabItem::setScreenPreparation([&](sdk::ViewController&) { ++prepared; });
    tabItem::setHighlightedWallFactory([] { return screen("wall"); });
    auto wall = std::dynamic_pointer_cast<RootScreen>(tabItem::makeViewController(TabItem::highlighted));
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->name, "wall");
    auto recognitions = std::dynamic_pointer_cast<RootScreen>(tabItem::makeViewController(TabItem::recognitions));
    ASSERT_NE(recognitions, nullptr);
    // Two screens have been made by now, but the preparation ran for only one of them.
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(tabItem::makeViewController(TabItem::campaigns), nullptr);  // no such storyboard here
    // The hook refers to the local counter, so it must be cleared before that variable goes out of
    // scope.
    tabItem::setScreenPreparation(nullptr);
    tabItem::setHighlightedWallFactory(nullptr);
    sdk::Storyboard::unregisterStoryboard("Recognitions");
}

}  // namespace
}  // namespace Zadovov::zv_tab_bar_controller_test
