// ZVRouterTest.cpp — the root states and swaps, the splash, the post-splash decision with its
// session check, and the application delegate's callbacks.
#include <gtest/gtest.h>

#include <sdk/foundation/Clock.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>
#include <sdk/ui/Window.h>
#include <VizDS/Feedback.h>

#include "ShellTestSupport.h"
#include "platform/shell/AppDelegate.h"
#include "platform/shell/Deeplink.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVPersistencyCoordinator.h"

namespace Zadovov::zv_router_test {
namespace {

// Drives the choice of the window's root, from the splash to login, home or news, with fakes for
// the session service and the documents. Most fake fetches answer inside the call, so the router's
// state can be read as soon as handleCurrentState returns, while the swap itself waits for the
// main queue. RouterFixture joins router, config, window and a manual clock, and
// CoordinatorFixture puts the coordinator on top. Its shown() drains the main queue and names the
// root. The delegate cases at the end use the process-wide preferences, so they set the flags they
// depend on.
class FakeService final : public ZVServiceProtocol {
public:
    bool isUserLogged() const override { return logged; }
    bool isImpersonated() const override { return false; }
    void setDidLogin(bool v) override { didLogin = v; }
    void setCurrentlyAskingForToken(bool v) override { asking = v; }
    void clearSession() override { ++clears; }
    void refreshToken(Completion c) override {
        // Refresh and renew are recorded under different names, so a case can tell which one was
        // chosen. Both end with the same refreshError, where an empty one means success.
        calls.push_back("refresh");
        c(refreshError);
    }
    void renewToken(Completion c) override {
        calls.push_back("renew");
        c(refreshError);
    }
    // The completion is dropped, so anything a caller puts off until the logout is done does not
    // run here.
    void logout(Completion) override { calls.push_back("logout"); }
    std::optional<ZVStoredUser> storedUser() const override { return user; }
    void fetchMasterRef(std::function<void(std::optional<std::string>)> c) override { c(masterRef); }
    void searchVersionNews(const std::string&, const std::string&, std::function<void(std::optional<int>)> c) override {
        c(newsCount);
    }

    bool logged = false;
    // Optional, so that a flag that was not set can be told from one set to false.
    std::optional<bool> didLogin;
    bool asking = false;
    int clears = 0;
    std::vector<std::string> calls;
    std::optional<sdk::Error> refreshError;
    std::optional<ZVStoredUser> user;
    std::optional<std::string> masterRef;
    std::optional<int> newsCount;
};

// Answers from memory: terms count as accepted, the version is what the case sets, and the
// settings and shortcuts come back empty. The saves do nothing, and the two filter fetches do not
// call back at all, so code that waits for filters would keep waiting.
class FakeDocuments final : public ZVDocumentStoreClientProtocol {
public:
    sdk::docdb::CollectionReference usersCollection() const override { return sdk::docdb::Firestore::make()->collection("x"); }
    void fetchTermsAccepted(std::int64_t, std::function<void(std::optional<bool>)> c) const override { c(true); }
    void fetchVersionApp(std::int64_t, std::function<void(std::optional<std::string>)> c) const override { c(version); }
    void fetchNotificationSettings(std::int64_t, std::function<void(std::optional<ZVNotificationSettings>)> c) const override {
        c(std::nullopt);
    }
    void saveTermsAcceptance(std::int64_t) const override {}
    void saveAppVersion(const std::string&, std::int64_t) const override {}
    void updateNotificationSetting(int, bool) const override {}
    void activatePushToken(const std::string&, std::int64_t) const override {}
    void deactivatePushToken(const std::string&, std::int64_t) const override {}
    void fetchShortcutEntries(std::function<void(std::optional<std::vector<ZVShortcutEntry>>)> c) const override { c(std::nullopt); }
    void fetchFilters(std::optional<std::string>, std::function<void(std::vector<ZVFilterDocument>)>) const override {}
    void fetchFilterOptions(const std::string&, std::optional<std::string>, std::function<void(std::vector<ZVFilterDocument>)>) const override {}
    // Empty stands for a user who has no version document.
    std::optional<std::string> version;
};

// A screen that says which scene it is.
class SceneScreen final : public sdk::ViewController {
public:
    explicit SceneScreen(std::string name) : name(std::move(name)) {}
    std::string name;
};

// Registers a named screen for login, home and news, and the real splash for the splash scene,
// then hands the router its fakes through its public fields. The registry is static, so two of
// these should not be alive at once: the first destructor would take away the other's scenes.
struct RouterFixture {
    RouterFixture() {
        for (auto [board, id] : std::vector<std::pair<std::string_view, std::string_view>>{
                 {RootScenes::mainStoryboard, RootScenes::login},
                 {RootScenes::mainStoryboard, RootScenes::home},
                 {RootScenes::newsStoryboard, RootScenes::news}}) {
            // The factory is called long after this loop has ended, so it captures a string of its
            // own.
            std::string name(id);
            sdk::Storyboard::registerFactory(std::string(board), name, [name] { return std::make_shared<SceneScreen>(name); });
        }
        sdk::Storyboard::registerFactory(std::string(RootScenes::mainStoryboard), std::string(RootScenes::splash),
                                         [this] {
                                             auto splash = std::make_shared<ZVSplashViewController>();
                                             // The splash gets the fixture's config, so its fetch
                                             // goes to the fake provider, where the fetches can be
                                             // counted.
                                             splash->config = &config;
                                             return splash;
                                         });
        router->service = service;
        router->config = &config;
        router->documentStoreClient = documents;
        router->notificationCenter = &center;
        router->windowProvider = [this] { return window; };
        // The window is key and visible but has no root yet, so a case that swaps nothing sees a
        // null root.
        window->makeKeyAndVisible();
    }
    ~RouterFixture() {
        // The splash factory holds this fixture's address and the registry outlives the fixture,
        // so the scenes have to be taken out here.
        sdk::Storyboard::unregisterStoryboard(std::string(RootScenes::mainStoryboard));
        sdk::Storyboard::unregisterStoryboard(std::string(RootScenes::newsStoryboard));
    }
    std::string shown() {
        // Swaps are posted to the main queue, so it has to run before the root is read. The real
        // splash and a missing root both fail the cast and give "<other>".
        sdk::test::drainMainQueue();
        auto screen = std::dynamic_pointer_cast<SceneScreen>(window->rootViewController());
        return screen ? screen->name : std::string("<other>");
    }

    // Declared first, so the manual time is in place before the other members are built and is
    // given up after they are gone.
    sdk::test::ScopedManualClock clock{sdk::Date{1'800'000'000}};
    // The running app's version is "2.1"; the stored versions in the cases below are compared with
    // it.
    ZadovovTest::ScopedMainBundle bundle{nlohmann::json{{"CFBundleShortVersionString", "2.1"}}};
    // Has to stay above config, whose initializer uses it. Cases change its values and read its
    // count of fetches.
    std::shared_ptr<ZadovovTest::FakeConfigProvider> provider = std::make_shared<ZadovovTest::FakeConfigProvider>();
    ZVConfig config{std::make_shared<RemoteConfigUpdate>(nullptr), nullptr, ZadovovTest::makeWrapper(provider)};
    std::shared_ptr<FakeService> service = std::make_shared<FakeService>();
    std::shared_ptr<FakeDocuments> documents = std::make_shared<FakeDocuments>();
    sdk::NotificationCenter center;
    std::shared_ptr<ZVRouter> router = std::make_shared<ZVRouter>();
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>();
};

TEST(ZVRouter, StartsInTheSplashStateAndChecksTheSessionFirst) {
    RouterFixture f;
    EXPECT_EQ(f.router->currentState, ZVAppState::splashScreen);
    f.router->handleCurrentState();
    EXPECT_EQ(f.router->currentState, ZVAppState::login);
    // The fake reports nobody signed in, so the session is cleared once on the way to the login
    // screen.
    EXPECT_EQ(f.service->clears, 1);
    EXPECT_EQ(f.service->didLogin, true);
    EXPECT_EQ(f.shown(), "ZVLoginNavigationController");
}

TEST(ZVRouter, ASignedInUserGoesHomeOrToTheVersionNews) {
    struct Case {
        const char* name;
        std::optional<std::string> storedVersion;
        std::optional<std::string> masterRef;
        std::optional<int> news;
        ZVAppState state;
        const char* screen;
    };
    // The news needs three things together: a stored version other than "2.1", a master reference
    // and a count above zero. "2.10" with "ref" and 2 has them all; a count of 0, a failed search
    // or a missing reference leads home. Versions are compared as text, since as numbers 2.10 and
    // 2.1 would be equal.
    const std::vector<Case> cases{
        {"same version", "2.1", std::nullopt, std::nullopt, ZVAppState::home, "ZVHomeNavigationController"},
        {"2.10 is another version, with news", "2.10", "ref", 2, ZVAppState::news, "ZVNewsViewController"},
        {"other version, no news", "2.0", "ref", 0, ZVAppState::home, "ZVHomeNavigationController"},
        {"no version document, search failed", std::nullopt, "ref", std::nullopt, ZVAppState::home, "ZVHomeNavigationController"},
        {"no master reference", "2.0", std::nullopt, 3, ZVAppState::home, "ZVHomeNavigationController"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, so the router starts from the splash state again and no
        // earlier root is left in the window.
        RouterFixture f;
        f.service->logged = true;
        f.service->user = ZVStoredUser{7, std::nullopt, false};
        f.documents->version = c.storedVersion;
        f.service->masterRef = c.masterRef;
        f.service->newsCount = c.news;
        f.router->handleCurrentState();
        EXPECT_EQ(f.router->currentState, c.state);
        EXPECT_EQ(f.shown(), c.screen);
    }
}

TEST(ZVRouter, SignedInWithoutAStoredUserDoesNotStayOnTheSplash) {
    RouterFixture f;
    // The service says signed in but has no stored user, so there is no id to ask for a version
    // with. The router has to go home without that answer.
    f.service->logged = true;
    f.router->handleCurrentState();
    EXPECT_EQ(f.router->currentState, ZVAppState::home);
    EXPECT_EQ(f.shown(), "ZVHomeNavigationController");
}

TEST(ZVRouter, TheLoginModuleAsksTheCoordinatorInsteadOfSwappingTheRoot) {
    RouterFixture f;
    // The flag is text, as remote values are in the fake provider. With it on, entering the login
    // state posts a notification and leaves the window without a root, which shown() reports as
    // "<other>".
    f.provider->values["app_enable_login_module"] = "true";
    int asked = 0;
    auto token = f.center.addObserver(std::string(Notifications::wantsToLogin), nullptr, nullptr, [&](const auto&) { ++asked; });
    f.router->setState(ZVAppState::login);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(f.shown(), "<other>");
    // The observer writes to a local counter, so it is removed before that counter goes out of
    // scope.
    f.center.removeObserver(token);
}

// The window's picture laid over its root's view by the last root swap, if still there.
std::shared_ptr<sdk::View> snapshotOver(sdk::Window& window) {
    const auto& views = window.rootViewController()->view()->subviews();
    // The snapshot is looked for as the last subview, the topmost one. A view added over it later
    // would make this return null.
    if (views.empty() || views.back()->accessibilityIdentifier != "rootSwapSnapshot") return nullptr;
    return views.back();
}

TEST(ZVRouter, RootSwapsRunInOrderOnTheMainQueueEachWithItsFade) {
    RouterFixture f;
    f.router->setRootViewController("ZVLoginNavigationController", "Main");
    f.router->setRootViewController("ZVHomeNavigationController", "Main");
    EXPECT_EQ(f.window->rootViewController(), nullptr);  // nothing before the main queue runs
    sdk::test::drainMainQueue();
    EXPECT_EQ(f.shown(), "ZVHomeNavigationController");
    // The window's picture lies over the new root, fading out as it grows, gone at the end.
    auto snapshot = snapshotOver(*f.window);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->superview(), f.window->rootViewController()->view());
    // These are the end values of the animation. They can be read at once, while the fade is still
    // running and the snapshot is still in place.
    EXPECT_EQ(snapshot->alpha(), 0);
    EXPECT_EQ(snapshot->transform(), sdk::AffineTransform::scale(1.5, 1.5));
    // 0.31 seconds carry the clock past the end of the fade, and the completion takes the snapshot
    // out of the view.
    f.clock.advance(0.31);
    EXPECT_FALSE(snapshot->superview());
    // A scene that is not registered leaves the present root alone instead of clearing the window.
    f.router->setRootViewController("NoSuchScene", "Main");
    EXPECT_EQ(f.shown(), "ZVHomeNavigationController");
}

TEST(ZVRouter, AnInterruptedRootSwapKeepsItsSnapshot) {
    RouterFixture f;
    f.router->setRootViewController("ZVHomeNavigationController", "Main");
    EXPECT_EQ(f.shown(), "ZVHomeNavigationController");
    auto snapshot = snapshotOver(*f.window);
    ASSERT_TRUE(snapshot);
    // Ends the fade early, so its completion is told that it did not finish. The snapshot is
    // removed after a finished fade alone, so half a second later, well past the fade's length, it
    // is still there.
    snapshot->layer()->removeAllAnimations();
    f.clock.advance(0.5);
    EXPECT_EQ(snapshot->superview(), f.window->rootViewController()->view());
}

// The new root's screens are made in one block of the main queue and shown in a later one, so
// neither holds the queue for both; what was posted between them runs in between.
TEST(ZVRouter, ARootIsMadeInOneMainQueueBlockAndShownInTheNext) {
    RouterFixture f;
    f.router->setRootViewController("ZVHomeNavigationController", "Main");
    std::vector<std::string> seen;
    // Posted while the block that makes the root is already queued, but before that block has run
    // and queued the showing. It therefore falls between the two and finds no root.
    sdk::DispatchQueue::main().async([&] { seen.push_back(f.window->rootViewController() ? "shown" : "(none yet)"); });
    sdk::test::drainMainQueue();
    EXPECT_EQ(seen, std::vector<std::string>{"(none yet)"});
    EXPECT_EQ(f.shown(), "ZVHomeNavigationController");
}

// Between making the root and showing it, one more block loads the views of what shows first
// (the selected tab's screen) and only those; the other tabs' views wait until they are picked.
TEST(ZVRouter, TheNewRootsFirstScreenIsLoadedInABlockOfItsOwnBeforeItIsShown) {
    RouterFixture f;
    std::shared_ptr<sdk::TabBarController> made;
    auto first = std::make_shared<SceneScreen>("first");
    auto other = std::make_shared<SceneScreen>("other");
    // Registered under the main storyboard, so the fixture's destructor removes it together with
    // the fixture's own scenes. The factory writes to locals by reference and must not be called
    // after this case.
    sdk::Storyboard::registerFactory(std::string(RootScenes::mainStoryboard), "Tabs", [&] {
        made = std::make_shared<sdk::TabBarController>();
        made->setViewControllers({first, other});
        return made;
    });
    f.router->setRootViewController("Tabs", "Main");
    struct Seen {
        bool made = false, loaded = false, shown = false;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    auto look = [&] {
        // Without the first check a null root would equal a null "made" and count as shown.
        seen.push_back({made != nullptr, first->isViewLoaded(), made && f.window->rootViewController() == made});
    };
    // The first probe runs after the root is made, the second after its first screen is loaded.
    sdk::DispatchQueue::main().async([&] {
        look();
        // Posted from inside the first probe, so it lands behind the loading block that the making
        // block had already queued. The queue runs: make, probe, load, probe, show.
        sdk::DispatchQueue::main().async(look);
    });
    sdk::test::drainMainQueue();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (Seen{true, false, false}));
    EXPECT_EQ(seen[1], (Seen{true, true, false}));
    EXPECT_EQ(f.window->rootViewController(), made);
    EXPECT_TRUE(first->isViewLoaded());
    EXPECT_FALSE(other->isViewLoaded());
}

// Adds the coordinator and counts the calls to its two hooks, the one that restores a session and
// the one that starts the login flow.
struct CoordinatorFixture : RouterFixture {
    std::shared_ptr<ZVAppCoordinator> make(bool restores) {
        return ZVAppCoordinator::make(window, service, router, config, center,
                                      [this, restores] {
                                          ++restorations;
                                          // Captured by value, because the hook is called after
                                          // make has returned and its parameter is gone.
                                          return restores;
                                      },
                                      [this](ZVAppCoordinator&) {
                                          ++loginFlows;
                                          // No real login flow is made; the count alone tells that
                                          // one was asked for. The window's root therefore does
                                          // not become a login screen.
                                          return std::shared_ptr<ZVLoginFlow>();
                                      });
    }
    int loginFlows = 0;
    int restorations = 0;
};

// Without the login module the router decides, and a consultant who signed in before goes home in
// her stored session, taken up before the home asks for anything; without a stored session the
// classic sign-in shows.
TEST(ZVAppCoordinator, WithoutTheLoginModuleTheStoredSessionIsTakenUpBeforeTheRouterDecides) {
    struct Case {
        const char* name;
        bool signedIn;
        const char* screen;
    };
    const Case cases[] = {{"signed in before", true, "ZVHomeNavigationController"}, {"nobody signed in", false, "ZVLoginNavigationController"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CoordinatorFixture f;
        f.provider->values["app_enable_login_module"] = "false";
        f.service->logged = c.signedIn;
        // The service must have a stored user as well, or the router would go home by the other
        // path, for a user who is signed in but not stored.
        if (c.signedIn) f.service->user = ZVStoredUser{7, std::nullopt, false};
        f.documents->version = "2.1";
        auto coordinator = f.make(c.signedIn);
        coordinator->splashDidFinish();
        // Restoring is tried once in both cases, even when nobody is signed in and the hook
        // answers false.
        EXPECT_EQ(f.restorations, 1);
        EXPECT_EQ(f.loginFlows, 0);
        EXPECT_EQ(f.shown(), c.screen);
    }
}

TEST(ZVAppCoordinator, TheSplashFetchesHalfASecondAfterLoadingThenHandsOver) {
    CoordinatorFixture f;
    auto coordinator = f.make(false);
    coordinator->start();
    sdk::test::drainMainQueue();
    auto splash = std::dynamic_pointer_cast<ZVSplashViewController>(f.window->rootViewController());
    ASSERT_TRUE(splash);
    EXPECT_TRUE(sdk::finder::findByIdentifier(splash->view(), "splashProgress"));
    // 0.4 seconds is short of the half second, so nothing is fetched. The next step brings the
    // total to 0.51, just past it.
    f.clock.advance(0.4);
    EXPECT_EQ(f.provider->fetches, 0);
    f.clock.advance(0.11);
    EXPECT_EQ(f.provider->fetches, 1);
    EXPECT_EQ(f.provider->intervals.at(0), 0);  // nobody signed in: fresh values
    // The login module's flag is not set in this case, and the classic login screen follows the
    // fetch.
    EXPECT_EQ(f.shown(), "ZVLoginNavigationController");
}

// The splash stands in the light style whatever the phone's, with the design system's circular
// indicator (size case 2, no track, theme 16) running in the middle of its content at any size.
TEST(ZVSplashViewController, TheCircularIndicatorRunsCentredInTheLightStyle) {
    for (const sdk::Rect frame : {sdk::Rect{0, 0, 390, 844}, sdk::Rect{0, 0, 320, 568}}) {
        SCOPED_TRACE(frame.width());
        sdk::test::ScopedManualClock clock;
        auto splash = std::make_shared<ZVSplashViewController>();
        auto window = std::make_shared<sdk::Window>(frame);
        // The window is dark on purpose: the light style found below must then come from the
        // splash itself and not from its surroundings.
        window->overrideUserInterfaceStyle = sdk::UserInterfaceStyle::dark;
        window->setRootViewController(splash);
        window->makeKeyAndVisible();
        // Frames are settled by a layout pass, so it has to run before any of them is read.
        window->layoutIfNeeded();
        EXPECT_EQ(splash->overrideUserInterfaceStyle, sdk::UserInterfaceStyle::light);
        EXPECT_EQ(splash->view()->overrideUserInterfaceStyle, sdk::UserInterfaceStyle::light);
        const auto& indicator = splash->progressIndicator();
        ASSERT_TRUE(indicator);
        EXPECT_EQ(indicator->sizeCase(), 2);
        EXPECT_FALSE(indicator->hasBackgroundLayer());
        EXPECT_EQ(indicator->theme(), 16);
        EXPECT_TRUE(indicator->isAnimating());
        EXPECT_FALSE(indicator->translatesAutoresizingMaskIntoConstraints);
        auto content = sdk::finder::findByIdentifier(splash->view(), "splashContent");
        ASSERT_TRUE(content);
        EXPECT_EQ(indicator->superview(), content);
        EXPECT_EQ(content->frame(), (sdk::Rect{0, 0, frame.width(), frame.height()}));
        const double side = VizDS::ui::VizProgressIndicatorCircular::side(2);
        // The side is taken from the component, so the check does not depend on its present size.
        // With a width of 390, the left edge has to be at (390 - side) / 2.
        EXPECT_EQ(indicator->frame(), (sdk::Rect{(frame.width() - side) / 2, (frame.height() - side) / 2, side, side}));
    }
}

TEST(ZVAppCoordinator, WithTheLoginModuleTheStoredExpiryDecidesTheRefresh) {
    struct Case {
        const char* name;
        bool restores;
        std::optional<double> issuedAgo;  // seconds before now that the token was issued
        bool vask;
        std::optional<sdk::Error> refreshError;
        std::vector<std::string> calls;
        // "<other>" is loose here: it accepts any root except home.
        const char* screen;
        int loginFlows;
    };
    const sdk::Error failed{"x", 1, "no", {}};
    // The stored lifetime is 3600 seconds. Issued 100 seconds ago, the token has 3500 left and
    // nothing is called. At exactly 3600 nothing is left and it counts as over, as does a token
    // without an issue date. The user's vask flag then chooses the call: refresh when true, renew
    // when false. A failed call is followed by a logout, and a session that cannot be restored
    // goes to the login flow without any call.
    const std::vector<Case> cases{
        {"no session", false, std::nullopt, false, std::nullopt, {}, "<other>", 1},
        {"lifetime not over", true, 100, false, std::nullopt, {}, "ZVHomeNavigationController", 0},
        {"lifetime ends this second", true, 3600, false, std::nullopt, {"renew"}, "ZVHomeNavigationController", 0},
        {"expired, country back end", true, 7200, true, std::nullopt, {"refresh"}, "ZVHomeNavigationController", 0},
        {"no issue date", true, std::nullopt, false, std::nullopt, {"renew"}, "ZVHomeNavigationController", 0},
        {"refresh fails", true, 7200, false, failed, {"renew", "logout"}, "<other>", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CoordinatorFixture f;
        f.provider->values["app_enable_login_module"] = "true";
        ZVPersistencyCoordinator::save(sdk::PropertyValue(3600), ZVPersistencyKey::accessExpireTimestamp);
        if (c.issuedAgo) {
            ZVPersistencyCoordinator::save(sdk::PropertyValue(sdk::Date{1'800'000'000 - *c.issuedAgo}), ZVPersistencyKey::currentDate);
        } else {
            // Earlier cases in this loop stored an issue date, and a new fixture does not empty
            // the preferences, so the key has to be removed here.
            ZVPersistencyCoordinator::save(std::nullopt, ZVPersistencyKey::currentDate);
        }
        // A user is set even in the "no session" case, so what sends that case to the login flow
        // is the restoring hook's answer.
        f.service->user = ZVStoredUser{7, std::nullopt, c.vask};
        f.service->refreshError = c.refreshError;
        auto coordinator = f.make(c.restores);
        coordinator->splashDidFinish();
        // The order counts too: the logout has to come after the renewal that failed.
        EXPECT_EQ(f.service->calls, c.calls);
        EXPECT_EQ(f.loginFlows, c.loginFlows);
        auto screen = f.shown();
        if (std::string(c.screen) == "<other>") {
            EXPECT_NE(screen, "ZVHomeNavigationController");
        } else {
            EXPECT_EQ(screen, c.screen);
        }
    }
}

TEST(ZVAppCoordinator, TheLoginNotificationStartsTheLoginFlow) {
    CoordinatorFixture f;
    auto coordinator = f.make(true);
    f.center.post(std::string(Notifications::wantsToLogin));
    EXPECT_EQ(f.loginFlows, 1);
    // With the coordinator gone its observer must be gone as well. If the notification centre kept
    // either alive, the next post would raise the count to 2.
    coordinator.reset();
    f.center.post(std::string(Notifications::wantsToLogin));
    EXPECT_EQ(f.loginFlows, 1);
}

TEST(AppDelegate, OrientationsFollowTheSellingFrameworksFlags) {
    AppDelegate delegate;
    EXPECT_EQ(delegate.supportedInterfaceOrientations(), 2);
    delegate.allOrientationsAllowed = true;
    EXPECT_EQ(delegate.supportedInterfaceOrientations(), 30);
    // The first flag is still on, so this shows which one wins: with both set, the answer is the
    // one for shouldRotate.
    delegate.shouldRotate = true;
    EXPECT_EQ(delegate.supportedInterfaceOrientations(), 24);
}

TEST(AppDelegate, AConfigurationPushMarksTheConfigurationStaleAndGoesNoFurther) {
    AppDelegate delegate;
    int routed = 0;
    // The handler answers 1, so a result of 0 can be recognised as the delegate's own answer,
    // given without routing the push.
    delegate.pushHandler = [&](const nlohmann::json&, std::function<void(int)> done) {
        ++routed;
        done(1);
    };
    std::vector<int> results;
    delegate.didReceiveRemoteNotification(sdk::Application::shared(), nlohmann::json{{"CONFIG_STATE", "x"}},
                                          [&](int r) { results.push_back(r); });
    EXPECT_EQ(results, std::vector<int>{0});
    EXPECT_EQ(routed, 0);
    EXPECT_TRUE(sdk::UserDefaults::standard().boolean("CONFIG_STALE"));
    // The flag lies in the process-wide preferences and would still be true from the first push.
    // Set back to false, it shows that a push without CONFIG_STATE leaves it alone.
    sdk::UserDefaults::standard().set(sdk::PropertyValue(false), "CONFIG_STALE");
    delegate.didReceiveRemoteNotification(sdk::Application::shared(), nlohmann::json{{"aps", {}}}, [&](int r) { results.push_back(r); });
    EXPECT_EQ(routed, 1);
    EXPECT_FALSE(sdk::UserDefaults::standard().boolean("CONFIG_STALE"));
}

TEST(AppDelegate, OpenedURLsFromTheBrowserSheetBecomeTheCallbackNotification) {
    AppDelegate delegate;
    int deepLinks = 0;
    // The comma counts the call and then returns true, so each link offered to this handler is
    // reported as handled.
    delegate.deepLinkHandler = [&](const std::string&) { return ++deepLinks, true; };
    std::vector<std::string> callbacks;
    // The delegate posts to the default centre, so the observer is added there. It fills a local
    // list and has to be removed at the end, as that centre lives on after this case.
    auto token = sdk::NotificationCenter::defaultCenter().addObserver(
        std::string(Notifications::callback), nullptr, nullptr,
        [&](const sdk::Notification& n) { callbacks.push_back(n.value<std::string>("url").value_or("")); });
    auto& app = sdk::Application::shared();
    EXPECT_TRUE(delegate.open(app, "zadovov://sso/callback?code=1", {{"sourceApplication", "com.apple.SafariViewService"}}));
    // The same callback address without the code, but from another application: the source has to
    // be the browser sheet for the address to become a notification.
    EXPECT_FALSE(delegate.open(app, "zadovov://sso/callback", {{"sourceApplication", "com.other.app"}}));
    EXPECT_FALSE(delegate.open(app, "ridururazovo://zv/mod/my_disclosure", {}));
    EXPECT_TRUE(delegate.continueUserActivity(app, sdk::UserActivity{"other", std::string("https://x/mod/notebook"), {}}));
    EXPECT_TRUE(delegate.continueUserActivity(app, sdk::UserActivity{std::string(sdk::UserActivity::browsingWeb),
                                                                    std::string("https://x/mod/notebook"), {}}));
    // Three addresses were opened and one notification was posted, with the whole address, query
    // included, under "url".
    EXPECT_EQ(callbacks, std::vector<std::string>{"zadovov://sso/callback?code=1"});
    EXPECT_EQ(deepLinks, 2);
    sdk::NotificationCenter::defaultCenter().removeObserver(token);
}

TEST(AppDelegate, EverySignInRecordsItsTimeAndAsksForTheVersionCheck) {
    sdk::test::ScopedManualClock clock(sdk::Date{1'800'000'000});
    AppDelegate delegate;
    ZVConfig::shared().didFetchRemoteConfigInfo = true;
    for (int i = 0; i < 2; ++i) {
        // Set back in each round, so that a true value afterwards comes from this round's sign-in
        // and is not left over from the one before.
        sdk::UserDefaults::standard().set(sdk::PropertyValue(false), "shouldVerifyAppVersion");
        delegate.handleLogin();
        EXPECT_TRUE(ZVConfig::shared().isUserLogged);
        EXPECT_TRUE(sdk::UserDefaults::standard().boolean("shouldVerifyAppVersion"));
        // The manual clock does not move on its own, so the recorded time can be compared exactly.
        EXPECT_EQ(sdk::UserDefaults::standard().date("loginTime"), sdk::Date{1'800'000'000});
    }
    // The config is shared by the whole process, so this also leaves it signed out for whatever
    // runs next.
    delegate.handleLogout();
    EXPECT_FALSE(ZVConfig::shared().isUserLogged);
}

}  // namespace
}  // namespace Zadovov::zv_router_test
