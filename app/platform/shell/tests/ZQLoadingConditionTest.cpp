// ZQLoadingConditionTest.cpp — the loading gate through the document API of the local back end:
// terms, agreements, configuration, the version check and the hand-over, and its failures.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include <LocalBackend.h>
#include <sdk/analytics/HitTracker.h>
#include <sdk/docdb/Firestore.h>
#include <sdk/foundation/Clock.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Storyboard.h>
#include <sdk/ui/Window.h>

#include "ShellTestSupport.h"
#include "platform/shell/ZQLoadingCondition.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/shell/ZVRouter.h"

namespace Zadovov::zq_loading_condition_test {
namespace {

// User 2 is left out on purpose, because the terms tests rely on finding no document for that
// code. User 1 carries 2.1, the version of the fixture's bundle, user 3 a different one and user 4
// none, so each takes its own way through the version check. The country in the paths has to match
// the one SetUp stores.
constexpr const char* kDocuments = R"({
  "countries/chile/users/1": {"termsAndConditionsAccepted": true, "versionApp": "2.1"},
  "countries/chile/users/3": {"termsAndConditionsAccepted": true, "versionApp": "2.10"},
  "countries/chile/users/4": {"termsAndConditionsAccepted": true}
})";

class FakeMenu final : public ZVMenuLoading {
public:
    // The answer comes back inside the call, before getMenu returns, so the gate has to cope with
    // a reply that does not go through the main queue. An empty error stands for success.
    void getMenu(std::function<void(std::optional<std::string>)> c) override {
        ++calls;
        c(error);
    }
    std::optional<std::string> error;
    int calls = 0;
};

class FakeUsers final : public ZVLoginUserLoading {
public:
    // The failure flag and the user are passed on independently. With only failed set, the
    // callback still receives a user, so a test can see that the flag alone is enough to stop the
    // gate.
    void loadLoginUser(const std::string& id, std::function<void(bool, std::optional<ZVLoadedUser>)> c) override {
        ids.push_back(id);
        c(failed, user);
    }
    bool failed = false;
    std::optional<ZVLoadedUser> user;
    std::vector<std::string> ids;
};

class FakeAgreements final : public ZVPendingAgreements {
public:
    void hasPendingAgreements(const ZVLoadedUser&, std::function<void(std::optional<bool>)> c) override {
        ++asked;
        c(pending);
    }
    std::optional<bool> pending = false;
    int asked = 0;
};

class FakeConfigurator final : public ZVCurrentUserConfiguring {
public:
    // The code is recorded before the outcome is chosen, so a failed configuration also leaves an
    // entry in configured. Exactly one of the two callbacks is considered, and it is tested first
    // because calling an empty std::function throws. Whoever uses this fake must install the
    // callbacks before configure, or the result goes unreported.
    void configure(const ZVLoadedUser& user) override {
        configured.push_back(user.code);
        if (failure) {
            if (onConfigurationFailed) onConfigurationFailed(failure);
        } else if (onConfigurationFinished) {
            onConfigurationFinished(user);
        }
    }
    void loadGrowth(const std::string& code) override { growth.push_back(code); }
    std::vector<std::int64_t> configured;
    std::vector<std::string> growth;
    std::optional<std::string> failure;
};

class Screen final : public sdk::ViewController {
public:
    explicit Screen(std::string name) : name(std::move(name)) {}
    std::string name;
    std::function<void()> done;
};

// Keeps the latest screen of each kind. A null pointer therefore means that the gate has not asked
// for that screen since the fixture was built, which some tests check.
class FakeScreens final : public ZVLoadingGateScreens {
public:
    std::shared_ptr<sdk::ViewController> makeTermsAndConditions(const ZVLoadedUser&, std::function<void()> accepted) override {
        terms = std::make_shared<Screen>("terms");
        terms->done = std::move(accepted);
        return terms;
    }
    // Like the terms screen: `closed` once it closed itself because its text could not be loaded.
    std::shared_ptr<sdk::ViewController> makeTermsAndConditions(const ZVLoadedUser& user, std::function<void()> accepted,
                                                                 std::function<void()> closed) override {
        // The close callback is kept apart from the acceptance, which the two-argument overload
        // stores in terms->done. A test can then end the same screen either way: accepted, or
        // closed without an answer.
        termsClosed = std::move(closed);
        return makeTermsAndConditions(user, std::move(accepted));
    }
    std::shared_ptr<sdk::ViewController> makeAgreements(const ZVLoadedUser&, std::function<void()> finished) override {
        agreements = std::make_shared<Screen>("agreements");
        agreements->done = std::move(finished);
        return agreements;
    }
    std::shared_ptr<Screen> terms, agreements;
    std::function<void()> termsClosed;
};

class NewsService final : public ZVServiceProtocol {
public:
    bool isUserLogged() const override { return true; }
    bool isImpersonated() const override { return false; }
    void setDidLogin(bool) override {}
    void setCurrentlyAskingForToken(bool) override {}
    void clearSession() override {}
    void refreshToken(Completion c) override { c(std::nullopt); }
    void renewToken(Completion c) override { c(std::nullopt); }
    void logout(Completion c) override { c(std::nullopt); }
    std::optional<ZVStoredUser> storedUser() const override { return std::nullopt; }
    void fetchMasterRef(std::function<void(std::optional<std::string>)> c) override {
        ++refReads;
        c(masterRef);
    }
    void searchVersionNews(const std::string& ref, const std::string& version, std::function<void(std::optional<int>)> c) override {
        searches.push_back(ref + "@" + version);
        c(pages);
    }
    std::optional<std::string> masterRef = "master-1";
    std::optional<int> pages = 0;
    int refReads = 0;
    std::vector<std::string> searches;
};

class LoadingGateFixture : public ::testing::Test {
public:
    void SetUp() override {
        auto fixtures = sdk::test::makeTempDir("fixtures");
        std::filesystem::create_directories(fixtures + "/docdb");
        // The stream is a temporary, so it is flushed and closed at the end of this statement. The
        // file is therefore complete before the server is started on this directory.
        std::ofstream(fixtures + "/docdb/documents.json") << kDocuments;
        auto backend = LocalBackend::LocalBackendConfig::defaults();
        backend.fixturesRoot = fixtures;
        server = std::make_unique<LocalBackend::Server>(backend);
        std::string error;
        // A fatal failure here leaves SetUp at once and GoogleTest then skips the test body,
        // though TearDown still runs. TearDown must therefore not count on anything set up below
        // this line.
        ASSERT_TRUE(server->start(error)) << error;
        bundle.writeCountryTable("CL", {{"country", "Chile"}, {"error_load_generic", "No pudimos cargar"}, {"accept", "Aceptar"}});
        database = sdk::docdb::Firestore::make(server->baseURL());
        ZVPersistencyCoordinator::save(sdk::PropertyValue("chile"), ZVPersistencyKey::country);
        ZVPersistencyCoordinator::save(sdk::PropertyValue("zk"), ZVPersistencyKey::profile);
        ZVPersistencyCoordinator::save(sdk::PropertyValue("consultora"), ZVPersistencyKey::userName);
        // This source answers 1 in each test, also where the loaded user is 2, 3 or 4. Those tests
        // expect the documents of the loaded user's own code to be used.
        documents = std::make_shared<ZVDocumentStoreClient>(database, [] { return std::optional<std::int64_t>(1); });

        // Both possible destinations become Screens named after their scene, so shownRoot can tell
        // where the router went. The identifier is copied into a std::string because the factory
        // captures it by value and is called long after the loop has ended.
        for (auto [board, id] : std::vector<std::pair<std::string_view, std::string_view>>{
                 {RootScenes::mainStoryboard, RootScenes::home}, {RootScenes::newsStoryboard, RootScenes::news}}) {
            std::string name(id);
            sdk::Storyboard::registerFactory(std::string(board), name, [name] { return std::make_shared<Screen>(name); });
        }
        router = std::make_shared<ZVRouter>();
        router->service = service;
        router->config = &config;
        router->documentStoreClient = documents;
        router->windowProvider = [this] { return window; };
        router->currentState = ZVAppState::login;  // a sign-in has just finished
        window->makeKeyAndVisible();
        // The analytics object is shared by the whole process. It is reset before the tracker is
        // taken, so that the first hit a test reads is one from its own gate.
        sdk::analytics::HitAnalytics::shared().resetForTesting();
        tracker = sdk::analytics::HitAnalytics::shared().tracker("UA-gate");
        users->user = ZVLoadedUser{1, {{"name", "Ana"}}};
    }
    // The registrations live outside the fixture and would otherwise stay in place for the tests
    // that follow.
    void TearDown() override {
        sdk::Storyboard::unregisterStoryboard(std::string(RootScenes::mainStoryboard));
        sdk::Storyboard::unregisterStoryboard(std::string(RootScenes::newsStoryboard));
    }

    // Builds a new gate on the fixture's shared fakes and starts it by loading its view. The exit
    // and suspend hooks are replaced before that, so that leaving the application is only recorded
    // and does not end the test process. The gate is made the window's root first, which is what
    // lets a test see the router replace it, or see that it was left in place.
    std::shared_ptr<ZQLoadingConditionViewController> startGate() {
        ZQLoadingConditionDependencies deps;
        deps.documentStoreClient = documents;
        deps.menuRepository = menu;
        deps.graphQLProtocol = users;
        deps.termsViewModel = agreements;
        deps.configurator = configurator;
        deps.screens = screens;
        deps.router = router;
        deps.config = &config;
        auto gate = std::make_shared<ZQLoadingConditionViewController>(deps);
        gate->exitProcess = [this](int status) { exits.push_back(status); };
        gate->suspendApplication = [this] { ++suspends; };
        window->setRootViewController(gate);
        gate->loadViewIfNeeded();
        return gate;
    }
    // Gives "<gate>" for whatever root is not a Screen, a window without a root included. It does
    // not prove by itself that the gate is there, which is why the failure tests compare the root
    // controller directly.
    std::string shownRoot() {
        auto screen = std::dynamic_pointer_cast<Screen>(window->rootViewController());
        return screen ? screen->name : std::string("<gate>");
    }
    bool waitForRoot(const std::string& name) {
        return sdk::test::runMainQueueUntil([&] { return shownRoot() == name; });
    }
    // Null when nothing is presented and also when an alert is, because the cast accepts only a
    // Screen. The alert helper below is its counterpart, so waiting on one of them is not
    // satisfied by the other kind of controller.
    std::shared_ptr<Screen> presented(const std::shared_ptr<ZQLoadingConditionViewController>& gate) {
        return std::dynamic_pointer_cast<Screen>(gate->presentedViewController());
    }
    std::shared_ptr<sdk::AlertController> alert(const std::shared_ptr<ZQLoadingConditionViewController>& gate) {
        return std::dynamic_pointer_cast<sdk::AlertController>(gate->presentedViewController());
    }
    // Turns the asynchronous read into a plain return value by running the main queue until the
    // callback has filled out. A failed read and a missing document both come back as empty data,
    // so a key that is absent here may mean that the whole document is. EXPECT is used because
    // ASSERT cannot appear in a function that returns a value.
    sdk::docdb::DocumentData read(const std::string& path) {
        std::optional<sdk::docdb::DocumentData> out;
        database->document(path).getDocument([&](auto result) {
            out = result && result.value().data() ? *result.value().data() : sdk::docdb::DocumentData{};
        });
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return out.has_value(); }));
        return out.value_or(sdk::docdb::DocumentData{});
    }

    // The application version of these tests. It has to stay equal to versionApp of user 1, or the
    // tests that go straight home would start looking for news.
    ZadovovTest::ScopedMainBundle bundle{nlohmann::json{{"CFBundleShortVersionString", "2.1"}}};
    std::unique_ptr<LocalBackend::Server> server;
    std::shared_ptr<sdk::docdb::Firestore> database;
    std::shared_ptr<ZVDocumentStoreClient> documents;
    // Members are initialised in the order they are declared, and config's initialiser uses the
    // provider, so this one must stay above it. Tests change provider->values later to switch
    // features on.
    std::shared_ptr<ZadovovTest::FakeConfigProvider> provider = std::make_shared<ZadovovTest::FakeConfigProvider>();
    ZVConfig config{std::make_shared<RemoteConfigUpdate>(nullptr), nullptr, ZadovovTest::makeWrapper(provider)};
    std::shared_ptr<NewsService> service = std::make_shared<NewsService>();
    std::shared_ptr<ZVRouter> router;
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>();
    std::shared_ptr<FakeMenu> menu = std::make_shared<FakeMenu>();
    std::shared_ptr<FakeUsers> users = std::make_shared<FakeUsers>();
    std::shared_ptr<FakeAgreements> agreements = std::make_shared<FakeAgreements>();
    std::shared_ptr<FakeConfigurator> configurator = std::make_shared<FakeConfigurator>();
    std::shared_ptr<FakeScreens> screens = std::make_shared<FakeScreens>();
    std::shared_ptr<sdk::analytics::HitTracker> tracker;
    std::vector<int> exits;
    int suspends = 0;
};

TEST_F(LoadingGateFixture, AnAcceptedConsultantOnTheSameVersionGoesStraightHome) {
    // The main queue has not run yet when startGate returns, so the checks that follow see the
    // gate while it is still waiting for the document store.
    auto gate = startGate();
    // The loading view covers the whole gate, its spinner 80 points above the middle.
    EXPECT_TRUE(gate->loadingView()->loader()->isAnimating());
    EXPECT_EQ(gate->loadingView()->superview(), gate->view());
    gate->layoutViewIfNeeded();
    EXPECT_EQ(gate->loadingView()->frame(), gate->view()->bounds());
    const auto spinner = gate->loadingView()->loader()->frame();
    EXPECT_DOUBLE_EQ(spinner.midX(), gate->view()->bounds().width() / 2);
    EXPECT_DOUBLE_EQ(spinner.midY(), gate->view()->bounds().height() / 2 - 80);
    ASSERT_TRUE(waitForRoot(std::string(RootScenes::home)));
    EXPECT_EQ(menu->calls, 1);
    // The user is looked up by the stored user name, but from then on the loaded code is what
    // counts: 1 is configured, "1" goes to the growth request as text, and 1 is stored as the
    // logged user's id.
    EXPECT_EQ(users->ids, std::vector<std::string>{"consultora"});
    EXPECT_EQ(configurator->configured, std::vector<std::int64_t>{1});
    EXPECT_EQ(configurator->growth, std::vector<std::string>{"1"});
    EXPECT_EQ(ZVPersistencyCoordinator::integer(ZVPersistencyKey::userIdLogged), 1);
    EXPECT_EQ(agreements->asked, 0);  // the agreements switch is off
    EXPECT_EQ(service->refReads, 0);  // same version: no news check
    EXPECT_EQ(router->currentState, ZVAppState::home);
    ASSERT_FALSE(tracker->hits().empty());
    EXPECT_EQ(tracker->hits().front().category, "Country");
    EXPECT_EQ(tracker->hits().front().action, "Select");
    EXPECT_EQ(screens->terms, nullptr);
}

TEST_F(LoadingGateFixture, AMissingDocumentShowsTheTermsAndAcceptanceIsStoredBeforeGoingOn) {
    // Code 2 has no document in kDocuments, which has to count as terms not yet accepted. The
    // configurator must stay untouched until the terms are done.
    users->user = ZVLoadedUser{2, {}};
    auto gate = startGate();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return presented(gate) != nullptr; }));
    EXPECT_EQ(presented(gate)->name, "terms");
    EXPECT_TRUE(configurator->configured.empty());
    screens->terms->done();
    // The gate dismisses the terms, writes the acceptance, reads it back and goes on; user 2 has
    // no stored version, so the news is looked for (none) and the router hands over.
    ASSERT_TRUE(waitForRoot(std::string(RootScenes::home)));
    EXPECT_EQ(configurator->configured, std::vector<std::int64_t>{2});
    auto stored = read("countries/chile/users/2");
    EXPECT_EQ(stored["termsAndConditionsAccepted"], true);
    EXPECT_TRUE(stored.contains("termsAndConditionsDate"));
    // One entry shows that the search ran once, with the reference from fetchMasterRef and the
    // application's own version, 2.1, since this user has no stored one.
    EXPECT_EQ(service->searches, std::vector<std::string>{"master-1@2.1"});
}

TEST_F(LoadingGateFixture, PendingAgreementsAreShownOnlyWhenSwitchedOnAndSomeArePending) {
    // The switch is a JSON list of country codes. The stored country is "chile", whose code is CL,
    // so the agreements are asked about in both halves of this test.
    provider->values["ENABLE_NEW_TERMS_AND_CONDITIONS_IOS"] = R"(["CL"])";
    {
        SCOPED_TRACE("none pending");
        auto gate = startGate();
        ASSERT_TRUE(waitForRoot(std::string(RootScenes::home)));
        EXPECT_EQ(agreements->asked, 1);
        EXPECT_EQ(screens->agreements, nullptr);
    }
    {
        SCOPED_TRACE("pending, then accepted");
        // The first half ended with the router in the home state and with user 1 in configured.
        // Both are put back, so that the empty check below proves the configurator waits for the
        // agreements and does not merely see old data.
        router->currentState = ZVAppState::login;
        agreements->pending = true;
        configurator->configured.clear();
        auto gate = startGate();
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return presented(gate) != nullptr; }));
        EXPECT_EQ(presented(gate)->name, "agreements");
        EXPECT_EQ(presented(gate)->modalPresentationStyle, sdk::ModalPresentationStyle::fullScreen);
        EXPECT_TRUE(configurator->configured.empty());
        screens->agreements->done();
        ASSERT_TRUE(waitForRoot(std::string(RootScenes::home)));
        EXPECT_EQ(configurator->configured, std::vector<std::int64_t>{1});
    }
}

TEST_F(LoadingGateFixture, AnotherStoredVersionLooksForTheNews) {
    struct Case {
        const char* name;
        std::int64_t user;
        std::optional<std::string> masterRef;
        std::optional<int> pages;
        std::string_view root;
    };
    // As decimal numbers 2.10 and 2.1 would be equal, so the first case shows that the versions
    // are not compared that way. The third offers 5 pages but no reference, so reaching home means
    // the missing reference alone rules the news out. In the last, an empty page count must lead
    // home just as 0 does; a failed search does not hold the user back.
    const Case cases[] = {
        {"2.10 is not 2.1, with news", 3, "master-1", 2, RootScenes::news},
        {"no stored version, no pages", 4, "master-1", 0, RootScenes::home},
        {"no master reference", 3, std::nullopt, 5, RootScenes::home},
        {"search failed", 3, "master-1", std::nullopt, RootScenes::home},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left the router at home or news, and a gate is expected to start from
        // a finished sign-in. startGate then installs the new gate as root, so waitForRoot cannot
        // be satisfied by the previous case's screen.
        router->currentState = ZVAppState::login;
        window->setRootViewController(nullptr);
        users->user = ZVLoadedUser{c.user, {}};
        service->masterRef = c.masterRef;
        service->pages = c.pages;
        auto gate = startGate();
        ASSERT_TRUE(waitForRoot(std::string(c.root)));
        EXPECT_EQ(router->currentState, c.root == RootScenes::news ? ZVAppState::news : ZVAppState::home);
    }
}

TEST_F(LoadingGateFixture, FailuresShowAnAlertAndTheGateStays) {
    struct Case {
        const char* name;
        std::function<void(LoadingGateFixture&)> arrange;
        std::string message;
    };
    // Two sources of text are covered. The menu and the configurator bring their own message,
    // which is shown unchanged, while a failed query and a missing user have none and fall back to
    // error_load_generic from the country table.
    const Case cases[] = {
        {"menu", [](LoadingGateFixture& f) { f.menu->error = "Sin menú"; }, "Sin menú"},
        {"user query", [](LoadingGateFixture& f) { f.users->failed = true; }, "No pudimos cargar"},
        {"no user", [](LoadingGateFixture& f) { f.users->user.reset(); }, "No pudimos cargar"},
        {"configuration", [](LoadingGateFixture& f) { f.configurator->failure = "Perfil inválido"; }, "Perfil inválido"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fakes are shared by all cases, so the fault of the previous one is cleared before
        // arrange sets the next. Without this the menu's error would reappear in each later case
        // and hide the failure under test.
        menu->error.reset();
        users->failed = false;
        users->user = ZVLoadedUser{1, {}};
        configurator->failure.reset();
        c.arrange(*this);
        auto gate = startGate();
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return alert(gate) != nullptr; }));
        EXPECT_EQ(alert(gate)->title(), "");
        EXPECT_EQ(alert(gate)->message, c.message);
        ASSERT_EQ(alert(gate)->actions().size(), 1u);
        EXPECT_EQ(alert(gate)->actions()[0]->title(), "Aceptar");
        EXPECT_TRUE(alert(gate)->tapAction("Aceptar"));
        // The error view is examined only after the alert has gone, since the wait lets the
        // dismissal and what follows it run.
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return gate->presentedViewController() == nullptr; }));
        EXPECT_EQ(window->rootViewController(), gate);
        EXPECT_EQ(router->currentState, ZVAppState::login);
        // Then the error view says it again, with its two ways out.
        EXPECT_EQ(gate->errorView()->superview(), gate->view());
        EXPECT_EQ(gate->errorView()->errorLabel->text(), c.message);
    }
}

// Terms that cannot be loaded close their screen without an acceptance: nothing is recorded, the
// gate does not go on as if they were accepted, and its alert says it cannot load.
TEST_F(LoadingGateFixture, TermsThatCannotBeShownStopTheGateWithItsAlert) {
    users->user = ZVLoadedUser{2, {}};
    auto gate = startGate();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return presented(gate) != nullptr; }));
    ASSERT_TRUE(screens->termsClosed);
    // The order copies the real screen: it goes away first and reports afterwards. The gate must
    // be free again when closed runs, because its alert is presented from the same controller that
    // showed the terms.
    auto closed = screens->termsClosed;
    gate->dismiss(false, nullptr);
    closed();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return alert(gate) != nullptr; }));
    EXPECT_EQ(alert(gate)->message, "No pudimos cargar");
    EXPECT_TRUE(alert(gate)->tapAction("Aceptar"));
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return gate->presentedViewController() == nullptr; }));
    EXPECT_TRUE(configurator->configured.empty());
    EXPECT_EQ(window->rootViewController(), gate);
    EXPECT_EQ(router->currentState, ZVAppState::login);
    // No document existed for user 2 and read gives empty data for a missing one, so this holds
    // only if no acceptance was written.
    EXPECT_FALSE(read("countries/chile/users/2").contains("termsAndConditionsAccepted"));
}

// After a failure she accepted, the error view covers the gate down to the safe area's foot, its
// two buttons side by side at its bottom; the first fades it out, the second ends the application
// two seconds after sending it to the background.
TEST_F(LoadingGateFixture, TheErrorViewStandsOverTheGateAndItsButtonsCloseItOrEndTheApp) {
    bundle.writeCountryTable("CL", {{"country", "Chile"}, {"accept", "Aceptar"}, {"error_close", "Cerrar"}, {"error_exit", "Salir"}});
    menu->error = "Sin menú";
    // Installed before the gate is built, so that its fades and its exit delay run on this clock.
    // From here on time passes only through advance, which makes the half-second and two-second
    // checks exact.
    sdk::test::ScopedManualClock clock;
    auto gate = startGate();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return alert(gate) != nullptr; }));
    EXPECT_TRUE(alert(gate)->tapAction("Aceptar"));
    clock.advance(0.5);
    sdk::test::drainMainQueue();
    auto error = gate->errorView();
    ASSERT_EQ(error->superview(), gate->view());
    EXPECT_DOUBLE_EQ(error->alpha(), 1);
    gate->layoutViewIfNeeded();
    const auto bounds = gate->view()->bounds();
    const auto safe = gate->view()->safeAreaInsets();
    EXPECT_EQ(error->frame(), sdk::Rect(0, 0, bounds.width(), bounds.height() - safe.bottom));
    EXPECT_EQ(error->primaryButton->title(), std::optional<std::string>("Cerrar"));
    EXPECT_EQ(error->secondaryButton->title(), std::optional<std::string>("Salir"));
    // The margins take 16 points on each side and the gap between the buttons 32. With a width of
    // 390 each button gets (390 - 64) / 2 = 163 points; the second starts at 16 + 163 + 32 = 211
    // and ends at 374, again 16 from the edge.
    const double half = (bounds.width() - 32 - 32) / 2;
    // The frames are converted to the error view's coordinates, so the comparison does not depend
    // on which container holds the buttons.
    const auto first = error->primaryButton->convert(error->primaryButton->bounds(), error);
    const auto second = error->secondaryButton->convert(error->secondaryButton->bounds(), error);
    EXPECT_EQ(first, sdk::Rect(16, error->bounds().height() - 32 - 40, half, 40));
    EXPECT_EQ(second, sdk::Rect(16 + half + 32, error->bounds().height() - 32 - 40, half, 40));
    // The message under the icon, 16 points from each side.
    const auto label = error->errorLabel->frame();
    EXPECT_DOUBLE_EQ(label.minX(), 16);
    EXPECT_DOUBLE_EQ(label.minY(), error->errorImageView->frame().maxY() + 10);

    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(gate->view(), "errorViewFirstButton")));
    clock.advance(0.5);
    EXPECT_DOUBLE_EQ(error->alpha(), 0);
    EXPECT_EQ(suspends, 0);

    // The first button has faded the view to alpha 0, so it is shown again before the second one
    // can be tried.
    gate->showErrorView("Sin menú");
    clock.advance(0.5);
    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(gate->view(), "errorViewSecondButton")));
    EXPECT_EQ(suspends, 1);
    // The two steps enclose the two-second delay: after 1.9 seconds nothing may have ended, after
    // 2.1 the exit must have been asked for exactly once, with status 0.
    clock.advance(1.9);
    EXPECT_TRUE(exits.empty());
    clock.advance(0.2);
    EXPECT_EQ(exits, std::vector<int>{0});
}

}  // namespace
}  // namespace Zadovov::zq_loading_condition_test
