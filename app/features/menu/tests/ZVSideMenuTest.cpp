// ZVSideMenuTest.cpp — the side menu's dispatch, its actions, the presenter's answers to the
// frameworks, the framework environment and the cycle text.
#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Window.h>

#include "features/menu/ZVMenuEnvironment.h"
#include "features/menu/ZVSideMenu.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/uikit/Localization.h"

namespace Zadovov::zv_side_menu_test {
namespace {

using VizMenu::VizMenuInfo;
using T = VizMenu::VizMenuItemType;

// Builds an entry from defaults, so that a test names only the fields its case depends on.
VizMenuInfo info(std::string id, T type = T::default_, std::string title = "Entrada", std::string url = {}) {
    VizMenuInfo i;
    i.id = std::move(id);
    i.type = type;
    i.title = std::move(title);
    i.contentUrl = std::move(url);
    return i;
}

// Writes "action id:entry id", which shows both which action was chosen and which entry it
// received. The log belongs to the test and is only pointed to, so it has to outlive the action.
struct RecordingAction final : MenuItemActionProtocol {
    explicit RecordingAction(std::string id, std::vector<std::string>* log) : id_(std::move(id)), log_(log) {}
    std::string id() const override { return id_; }
    void perform(const std::shared_ptr<sdk::NavigationController>&, const VizMenuInfo& item) override {
        log_->push_back(id_ + ":" + item.id);
    }
    std::string id_;
    std::vector<std::string>* log_;
};

// Replaces the hooks of the shared menu environment with ones that write into the fixture's own
// lists. A test reads those lists to see events, log entries and opened pages without any real
// analytics or browser.
class ZVSideMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& defaults = sdk::UserDefaults::standard();
        // These values persist in the shared defaults between tests. A showcaseEnabled left at
        // true, for one, would send the new order entry to the showcase instead of the web page.
        for (const char* key : {"ZVUserKey", "showcaseEnabled", "country"}) defaults.removeObject(key);
        auto& environment = ZVMenuEnvironment::shared();
        // Category, action and label are joined with bars into one text; the parameters are
        // dropped, so tests that need them look at logEvent's records instead.
        environment.sendEvent = [this](const std::string& c, const std::string& a, const std::string& l,
                                       const ZVMenuEnvironment::Parameters&) { events.push_back(c + "|" + a + "|" + l); };
        environment.logEvent = [this](const std::string& name, const ZVMenuEnvironment::Parameters& p) {
            logged.push_back({name, p});
        };
        // The flag is read at each call, so a test can change it midway and the next event reports
        // the new value.
        environment.isImpersonated = [this] { return impersonated; };
        // Only "sso_token" is answered, and with nothing until a test sets a token, so the default
        // state is a user without one.
        environment.secureToken = [this](std::string_view key) {
            return key == "sso_token" ? token : std::nullopt;
        };
        // The page is noted and the completion runs at once with the same text, so opening a page
        // is finished by the time the call returns. A missing text is noted as an empty one.
        environment.openWebPage = [this](const std::optional<std::string>& text,
                                         std::function<void(std::optional<std::string>, std::optional<std::string>)> done) {
            pages.push_back(text.value_or(""));
            done(text, std::nullopt);
        };
        environment.countryCodeISO = [] { return std::string("AR"); };
    }
    std::vector<std::string> events;
    std::vector<std::pair<std::string, ZVMenuEnvironment::Parameters>> logged;
    std::vector<std::string> pages;
    std::optional<std::string> token;
    bool impersonated = false;
};

// The key is worked out from the entry and the showcase flag alone, with no menu or navigation
// needed, so the whole choice can be laid out as a table.
TEST_F(ZVSideMenuTest, EachEntryFindsItsActionByTheDispatchTable) {
    struct Case {
        std::string_view name;
        VizMenuInfo item;
        bool showcase;
        std::optional<std::string> key;
    };
    // The entry's type is looked at as well as its id: "impersonate" as a url entry gets no key,
    // while "changeImpersonation" as a default entry gets "impersonate". An id without an action
    // of its own, such as "cycle", goes to "container". The showcase flag changes the new order
    // entry from no key to "showcase".
    const Case cases[] = {
        {"new order with the showcase", info("newOrder", T::url), true, "showcase"},
        {"new order without it", info("newOrder", T::url), false, std::nullopt},
        {"a url entry named impersonate", info("impersonate", T::url), false, std::nullopt},
        {"prismic exit", info("exit", T::prismicId), false, "exit"},
        {"prismic cycle", info("cycle", T::prismicId), false, "container"},
        {"change impersonation", info("changeImpersonation"), false, "impersonate"},
        {"showcase as a default entry", info("showcase"), false, "container"},
        {"my posts", info("myPosts"), false, "myPosts"},
        {"wellness", info("wellness"), false, "wellness"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MenuActions::actionKey(c.item, c.showcase), c.key);
    }
}

// Goes from the entry to the action that runs. A url entry without a key isn't dropped: the new
// order entry, which has no key while the showcase is off, is taken by the "url" action.
TEST_F(ZVSideMenuTest, HandleRecordsTheClickThenRunsTheFirstMatchingAction) {
    std::vector<std::string> log;
    std::vector<std::shared_ptr<MenuItemActionProtocol>> actions;
    // "container" is listed twice on purpose of the check: the log holds a single
    // "container:cycle", so the search stops at its first match.
    for (const char* id : {"myPosts", "container", "container", "url", "showcase"})
        actions.push_back(std::make_shared<RecordingAction>(id, &log));
    auto navigation = std::make_shared<sdk::NavigationController>(std::make_shared<sdk::ViewController>());
    MenuActions menu(navigation, actions);
    menu.handle(info("myPosts", T::default_, "Mis posts"));
    menu.handle(info("cycle", T::default_, "Mi ciclo"));
    menu.handle(info("newOrder", T::url, "Nuevo pedido"));
    // The same menu object is used before and after this line, so the flag is read when an entry
    // is handled and not when the menu is made.
    sdk::UserDefaults::standard().set(true, "showcaseEnabled");
    menu.handle(info("newOrder", T::url, "Nuevo pedido"));
    EXPECT_EQ(log, (std::vector<std::string>{"myPosts:myPosts", "container:cycle", "url:newOrder", "showcase:newOrder"}));
    // The posts entry sends its own fixed event, while the cycle entry sends the general one with
    // its title in the middle.
    EXPECT_EQ(events.front(), "menu|click|Menu");
    EXPECT_EQ(events[1], "Menu click|Mi ciclo|Side bar");

    // Without a navigation controller the event still goes, the action does not run.
    MenuActions orphan(std::weak_ptr<sdk::NavigationController>{}, actions);
    orphan.handle(info("cycle", T::default_, "Mi ciclo"));
    // Still the four actions from before, so the orphan menu ran none.
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(events.back(), "Menu click|Mi ciclo|Side bar");
}

// The name is built from the entry's type and id, "default" and "cycle" here, and the title and
// country follow as two events in that order.
TEST_F(ZVSideMenuTest, TheSelectionPerformanceActionNamesTypeIdTitleAndCountry) {
    auto action = trackSelection(info("cycle", T::default_, "Mi ciclo"), ZVCountryType::argentina);
    ASSERT_TRUE(action);
    EXPECT_EQ(action->name, "Touch on default option at menu - cycle");
    ASSERT_EQ(action->events.size(), 2u);
    EXPECT_EQ(action->events[0], "Menu item title: Mi ciclo");
    // rfind with position 0 tests for a prefix. The country's own text is left open for Argentina;
    // the next line pins it for a user without a country.
    EXPECT_EQ(action->events[1].rfind("Country: ", 0), 0u);
    EXPECT_EQ(trackSelection(info("x", T::prismicId), ZVCountryType::none)->events[1], "Country: none");
}

// Opens the same page in three states and compares the resulting addresses in one list at the end.
// The token goes into the address only if the secure store has one and the showcase is off.
TEST_F(ZVSideMenuTest, TheNewOrderPageCarriesTheSecureStoresTokenOnly) {
    auto screen = std::make_shared<sdk::ViewController>();
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    navigation->loadViewIfNeeded();
    WebViewMenuItemAction web("url");
    auto order = info("newOrder", T::url, "Nuevo pedido", "https://pedidos.test/login");
    // A token left in the preferences is never used.
    sdk::UserDefaults::standard().set(std::string("from-preferences"), "sso_token");
    // No token in the secure store yet: the address ends in a bare "?", with no query item after
    // it.
    web.perform(navigation, order);
    token = std::string("secret");
    web.perform(navigation, order);
    // The token is still set, but with the showcase on the address is again the one without it.
    sdk::UserDefaults::standard().set(true, "showcaseEnabled");
    web.perform(navigation, order);
    // Each parameter is a query item named by its value, whose value is its key's placeholder.
    auto withParams = info("myDigitalSpace", T::url, "Espacio", "https://espacio.test/home?from=menu");
    // The address already has a query of its own. "from=menu" is kept and the new item is appended
    // after it: the pair cycle, current becomes "current={cycle}".
    withParams.params = {{"cycle", "current"}};
    EXPECT_EQ(web.openWebPage(navigation, withParams), "https://espacio.test/home?from=menu&current={cycle}");
    EXPECT_EQ(pages, (std::vector<std::string>{"https://pedidos.test/login?", "https://pedidos.test/login?sso_token=secret",
                                               "https://pedidos.test/login?", "https://espacio.test/home?from=menu&current={cycle}"}));
    // Without a navigation controller there is nothing to open the page on, and the returned
    // address is empty.
    EXPECT_EQ(web.openWebPage(nullptr, order), "");
    // The fixture's setup doesn't clear this key, so the test removes what it stored.
    sdk::UserDefaults::standard().removeObject("sso_token");
}

// Logging out takes two steps: performing the action only puts up a sheet, and the session ends
// when its destructive button is run.
TEST_F(ZVSideMenuTest, TheExitActionAsksBeforeLoggingOut) {
    int logouts = 0;
    ZVMenuEnvironment::shared().logout = [&] { ++logouts; };
    auto screen = std::make_shared<sdk::ViewController>();
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    navigation->loadViewIfNeeded();
    ExitMenuItemAction exit("exit");
    exit.perform(nullptr, info("exit"));  // nothing to show it on
    exit.perform(navigation, info("exit"));
    auto sheet = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->preferredStyle(), sdk::AlertController::Style::actionSheet);
    // The order of the buttons matters to this test, since it later runs the first one as the
    // exit.
    ASSERT_EQ(sheet->actions().size(), 2u);
    EXPECT_EQ(sheet->actions()[0]->style(), sdk::AlertAction::Style::destructive);
    EXPECT_EQ(sheet->actions()[1]->style(), sdk::AlertAction::Style::cancel);
    EXPECT_EQ(sheet->actions()[1]->title(), localized("cancel"));
    // Anchored at the middle of the screen it is shown on, for a pop-over presentation.
    ASSERT_TRUE(sheet->popoverPresentationController());
    EXPECT_EQ(sheet->popoverPresentationController()->sourceView.lock(), screen->view());
    // Zero permits no arrow direction, which fits a sheet that is anchored to the middle of a
    // screen and not to a button.
    EXPECT_EQ(sheet->popoverPresentationController()->permittedArrowDirections, 0u);
    // Checked between showing the sheet and running its button, so a logout that came with the
    // sheet itself would be caught.
    EXPECT_EQ(logouts, 0);
    sheet->actions()[0]->run();
    EXPECT_EQ(logouts, 1);
}

// This entry is built in the app, so its id, order, role and address are pinned here. The id
// matters beyond this test: the dispatch picks the showcase by "newOrder".
TEST_F(ZVSideMenuTest, TheNewOrderItemIsForEveryRoleAtOrderFour) {
    auto item = NewOrderMenuItemBuilder::makeMenuItem("qa");
    EXPECT_EQ(item->id, "newOrder");
    EXPECT_EQ(item->order, 4);
    EXPECT_EQ(item->profileCodes, std::vector<ZVRoleType>{ZVRoleType::all});
    EXPECT_EQ(item->optionType.standard(), ZVStandardWebview::newOrder);
    // The entry's address and the one inside its option are the same, so either can be used to
    // open the page.
    EXPECT_EQ(item->url, item->optionType.url());
    EXPECT_EQ(item->url->rfind("https://", 0), 0u);
    // Only the scheme and the path are pinned, which leaves the host free to differ between
    // environments.
    EXPECT_NE(item->url->find("/login"), std::string::npos);
}

// The user is a plain field that is read at each call, so a test can change who is logged in after
// the presenter has been made.
struct FakeProfile final : GetProfileUseCaseProtocol {
    VizMenu::VizMenuUserInfo user;
    VizMenu::VizMenuUserInfo execute() override { return user; }
};
// Keeps each completion instead of running it. The test therefore decides when the profile data
// arrive, and the length of the list tells how often they were asked for.
struct FakeProfileData final : GetProfileDataUseCaseProtocol {
    std::vector<std::function<void()>> pending;
    void load(std::function<void()> completion) override { pending.push_back(std::move(completion)); }
    VizProfile::ProfileConfiguration profileConfiguration() override { return {}; }
    VizProfile::VizProfileRequest profileRequest() override { return {}; }
    bool impersonatedMyself() override { return false; }
};
// Takes the place of the framework's menu and counts what the presenter asks of it. The interface
// returns its functions by reference, so they are stored as members that live as long as the fake.
struct FakeMenu final : VizMenu::VizMenuProtocol {
    std::shared_ptr<sdk::ViewController> controller = std::make_shared<sdk::ViewController>();
    int reloads = 0;
    std::vector<VizMenu::VizMenuUserInfo> profiles;
    // This function and the one below capture the object's own address, so the fake is meant to be
    // shared through a pointer and not copied.
    std::function<void(const VizMenu::VizMenuUserInfo&)> set = [this](const VizMenu::VizMenuUserInfo& u) { profiles.push_back(u); };
    std::function<void()> reload = [this] { ++reloads; };
    // These two stay empty. Calling an empty std::function throws std::bad_function_call, so a
    // test that reaches them has to assign them first.
    std::function<void(const VizMenu::VizMenuProfileInfo&)> rp;
    std::function<void(const VizMenu::VizMenuShortcutsInfo&)> rs;
    std::shared_ptr<sdk::ViewController> viewController() const override { return controller; }
    const std::function<void(const VizMenu::VizMenuUserInfo&)>& setProfileAction() const override { return set; }
    const std::function<void()>& reloadAction() const override { return reload; }
    const std::function<void(const VizMenu::VizMenuProfileInfo&)>& reloadProfileAction() const override { return rp; }
    const std::function<void(const VizMenu::VizMenuShortcutsInfo&)>& reloadShortcutsAction() const override { return rs; }
};

// A coordinator started on `navigation` for a leader acting as a consultant (whose menu is built
// at once, without waiting for her profile's data).
std::shared_ptr<MenuCoordinator> startActingMenu(const std::shared_ptr<sdk::NavigationController>& navigation) {
    auto profile = std::make_shared<FakeProfile>();
    // This is the condition for building the menu straight away. The profile data below never call
    // back on their own, so for any other user the menu would stay unbuilt.
    profile->user.isImpersonated = true;
    navigation->loadViewIfNeeded();
    auto coordinator = std::make_shared<MenuCoordinator>(navigation);
    // Both use cases are set before start(), which is where the menu screen is made from them.
    coordinator->getProfileUseCase = profile;
    coordinator->getProfileDataUseCase = std::make_shared<FakeProfileData>();
    coordinator->start();
    return coordinator;
}

// Walks through the presenter's answers in the order the framework would ask: filters, a picked
// entry, shortcuts before and after loading, and last a change of user.
TEST_F(ZVSideMenuTest, ThePresenterOpensPickedItemsAndTopLevelShortcutsAndReloadsOnAChangedUser) {
    auto profile = std::make_shared<FakeProfile>();
    auto data = std::make_shared<FakeProfileData>();
    std::vector<std::string> opened;
    auto presenter = VizMenuPresenter::make([&](const VizMenuInfo& i) { opened.push_back(i.id); }, profile, data);
    // The number of filter entries is pinned, so a change to the filter list has to be made here
    // too.
    EXPECT_EQ(presenter->equalFromFilter().size(), 123u);
    EXPECT_TRUE(presenter->differentFromFilter().empty());
    EXPECT_EQ(data->pending.size(), 1u);  // not impersonated: waits for the profile data

    presenter->menuDidSelect(info("cycle", T::default_, "Mi ciclo"));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].first, "select_content");
    // The label is the entry's title, not its id, and the impersonated flag is sent as text.
    EXPECT_EQ(logged[0].second, (ZVMenuEnvironment::Parameters{{"content_type", "menu"}, {"category", "menu"}, {"action", "click"},
                                                               {"label", "Mi ciclo"}, {"impersonated", "false"}}));
    VizShortcuts::ShortcutModel shortcut("orders", "Pedidos", std::nullopt, false);
    presenter->didSelectShortcut(shortcut);  // nothing loaded yet
    auto parent = info("business");
    parent.subitems = {info("reports")};
    // Shortcuts are matched against the entries given here. "reports" is present, but only below
    // "business", so its shortcut opens nothing, and the final list is just "cycle" and "orders".
    presenter->menuDidLoad({info("orders"), parent});
    presenter->didSelectShortcut(shortcut);
    presenter->didSelectShortcut(VizShortcuts::ShortcutModel("reports", "Reportes", std::nullopt, false));  // a child only
    EXPECT_EQ(opened, (std::vector<std::string>{"cycle", "orders"}));

    auto menu = std::make_shared<FakeMenu>();
    presenter->vizMenu = menu;
    // The user is the same as when the presenter was made, so there is no reload.
    presenter->reloadIfProfileChanged();
    EXPECT_EQ(menu->reloads, 0);
    // The presenter compares with the user it saw last. The first call after this change reloads
    // and remembers the new user; the second finds no difference, which leaves the count at 1.
    profile->user.isImpersonated = true;
    presenter->reloadIfProfileChanged();
    presenter->reloadIfProfileChanged();
    EXPECT_EQ(menu->reloads, 1);
    ASSERT_EQ(menu->profiles.size(), 1u);
    // The menu receives the new user along with the reload; a reload alone would leave it with the
    // old profile.
    EXPECT_TRUE(menu->profiles[0].isImpersonated);
}

// Each button is tied to a label for the analytics and to an action that is supplied from outside,
// and both must result from one tap.
TEST_F(ZVSideMenuTest, TheHeaderButtonsLogTheirLabelAndRunTheirAction) {
    auto profile = std::make_shared<FakeProfile>();
    auto presenter = VizMenuPresenter::make(nullptr, profile, std::make_shared<FakeProfileData>());
    std::vector<std::string> ran;
    presenter->personateMenuItemAction = [&](const std::shared_ptr<sdk::NavigationController>&, bool) { ran.push_back("personate"); };
    presenter->leaveImpersonationMenuItemAction = [&](const std::shared_ptr<sdk::NavigationController>&, bool) { ran.push_back("leave"); };
    presenter->didTapImpersonationButton(VizProfile::ButtonId::impersonate);  // no menu: nothing
    auto menu = std::make_shared<FakeMenu>();
    auto navigation = std::make_shared<sdk::NavigationController>(menu->controller);
    navigation->loadViewIfNeeded();
    presenter->vizMenu = menu;
    presenter->didTapImpersonationButton(VizProfile::ButtonId::changeImpersonation);
    presenter->didTapImpersonationButton(VizProfile::ButtonId::leaveImpersonation);
    EXPECT_EQ(ran, (std::vector<std::string>{"personate", "leave"}));
    // Three taps, two events: the one made before the menu existed was dropped as a whole, without
    // even a log entry.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].second.at("label"), "TROCAR ZK");
    EXPECT_EQ(logged[0].second.at("category"), "impersonation");
    EXPECT_EQ(logged[1].second.at("label"), "VOLTAR AO PERFIL");
}

// A tapped impersonation entry reaches the menu's own actions through the coordinator: acting as
// a consultant (or changing her) asks the authentication area for the code alert over the menu,
// as not acting yet; going back asks it for the leave step; neither pushes a screen, and each
// enters and leaves the selection's performance action.
TEST_F(ZVSideMenuTest, TheImpersonationEntriesRunTheSessionsStepsOverTheMenuAndReportTheSelection) {
    auto& environment = ZVMenuEnvironment::shared();
    std::vector<std::string> ran;
    std::shared_ptr<sdk::NavigationController> reached;
    // The second argument is recorded as text, because its value, and not just the call, is what
    // the test is after.
    environment.impersonate = [&](const std::shared_ptr<sdk::NavigationController>& navigation, bool impersonated) {
        reached = navigation;
        ran.push_back(std::string("impersonate:") + (impersonated ? "true" : "false"));
    };
    environment.leaveImpersonation = [&](const std::shared_ptr<sdk::NavigationController>& navigation) {
        reached = navigation;
        ran.push_back("leave");
    };
    std::vector<std::string> monitored;
    auto& monitoring = ZVMenuMonitoring::shared();
    // Start and end go into one list, so that the order between them can be checked.
    monitoring.enter = [&](const ZVMonitoringEvent& e) { monitored.push_back("enter " + e.name); };
    monitoring.leave = [&](const ZVMonitoringEvent& e) { monitored.push_back("leave " + e.name); };

    impersonated = true;  // acting already: the entry still opens the alert as from the leader's menu
    auto navigation = std::make_shared<sdk::NavigationController>();
    auto coordinator = startActingMenu(navigation);
    auto screen = std::dynamic_pointer_cast<VizMenuViewController>(navigation->topViewController());
    ASSERT_TRUE(screen);
    // The entries are picked through the presenter, as the framework does it, so the link from
    // there through the coordinator to the menu's actions is covered as well.
    for (const char* id : {"impersonate", "changeImpersonation", "leaveImpersonation"})
        screen->presenter()->menuDidSelect(info(id, T::default_, std::string("Entrada ") + id));
    // The first two entries both arrive as impersonate with false, even though the fixture reports
    // an impersonated user.
    EXPECT_EQ(ran, (std::vector<std::string>{"impersonate:false", "impersonate:false", "leave"}));
    EXPECT_EQ(reached, navigation);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);  // no screen of their own
    // Each leave comes before the next enter: a selection's measurement is closed before the
    // following one opens, and no two overlap.
    EXPECT_EQ(monitored, (std::vector<std::string>{
                             "enter Touch on default option at menu - impersonate", "leave Touch on default option at menu - impersonate",
                             "enter Touch on default option at menu - changeImpersonation",
                             "leave Touch on default option at menu - changeImpersonation",
                             "enter Touch on default option at menu - leaveImpersonation",
                             "leave Touch on default option at menu - leaveImpersonation"}));
    // The hooks refer to local variables of this test, while the objects that hold them live on.
    // They are cleared before those variables go out of scope.
    monitoring.enter = nullptr;
    monitoring.leave = nullptr;
    environment.impersonate = nullptr;
    environment.leaveImpersonation = nullptr;
}

TEST_F(ZVSideMenuTest, TheCoordinatorDoesNotKeepTheNavigationControllerThatKeepsIt) {
    // The "Más" tab's navigation controller keeps its coordinator for its whole life, so the
    // coordinator's hold on it must not keep it alive in turn.
    auto navigation = std::make_shared<sdk::NavigationController>();
    auto coordinator = startActingMenu(navigation);
    // Confirms that the coordinator really refers to this controller; without that, the empty
    // reference at the end would prove nothing.
    ASSERT_EQ(coordinator->currentViewController.lock(), navigation);
    std::weak_ptr<sdk::NavigationController> left = navigation;
    // This drops the test's only strong reference. The controller is destroyed here unless
    // something else holds it, and the weak pointer shows which of the two happened.
    navigation.reset();
    EXPECT_TRUE(left.expired());
    EXPECT_FALSE(coordinator->currentViewController.lock());
}

// Has two parts: the presenter alone, and then a coordinator that is given a delegate before it
// starts.
TEST_F(ZVSideMenuTest, AnImpersonatedUsersMenuIsBuiltAtOnceAndTheCoordinatorKeepsADelegate) {
    auto profile = std::make_shared<FakeProfile>();
    profile->user.isImpersonated = true;
    auto data = std::make_shared<FakeProfileData>();
    auto presenter = VizMenuPresenter::make(nullptr, profile, data);
    // Nobody asked for the profile data, in contrast to a user who isn't impersonated, where one
    // request is waiting at this point.
    EXPECT_TRUE(data->pending.empty());

    auto navigation = std::make_shared<sdk::NavigationController>();

    navigation->loadViewIfNeeded();
    MenuCoordinator coordinator(navigation);
    coordinator.getProfileUseCase = profile;
    coordinator.getProfileDataUseCase = data;
    // The delegate is held weakly, so the local presenter is what keeps it alive through the
    // checks below. It is set before start() to show that start() doesn't put another in its
    // place.
    coordinator.delegate = presenter;
    coordinator.start();
    EXPECT_EQ(coordinator.delegate.lock(), presenter);  // kept
    ASSERT_EQ(navigation->viewControllers().size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<VizMenuViewController>(navigation->viewControllers()[0]));
    EXPECT_EQ(coordinator.currentViewController.lock(), navigation);
    // The menu was built at once and shows inside the screen.
    auto screen = std::dynamic_pointer_cast<VizMenuViewController>(navigation->viewControllers()[0]);
    ASSERT_TRUE(screen->presenter()->vizMenu);
    // No window is involved, so the view is loaded by hand before the menu's parent is looked up.
    screen->loadViewIfNeeded();
    EXPECT_EQ(screen->presenter()->vizMenu->viewController()->parent(), screen);
}

// What the side menu's framework sends through the tracker it is given.
struct RecordingTracker final : Metrivo::MetrivoTrackerProtocol {
    std::vector<std::pair<std::string, Metrivo::MetrivoParams>> events;
    void track(const std::string& name, const Metrivo::MetrivoParams& params) override { events.emplace_back(name, params); }
    // User properties are accepted and dropped; the test is concerned with events only.
    void setUserProperties(const std::string&, const std::optional<std::string>&) override {}
};

// Runs the real menu in a window and taps a real button, so the event has to pass from the
// shortcuts through the framework to the tracker that the environment supplies.
TEST_F(ZVSideMenuTest, TheMenusShortcutsSendTheirEventsThroughTheAnalyticsTracker) {
    auto tracker = std::make_shared<RecordingTracker>();
    // The function holds its own reference to the tracker, and it is installed before the
    // presenter is made so that the menu can be built with it.
    ZVMenuEnvironment::shared().analyticsTracker = [tracker] { return tracker; };
    auto profile = std::make_shared<FakeProfile>();
    auto data = std::make_shared<FakeProfileData>();
    auto presenter = VizMenuPresenter::make(nullptr, profile, data);
    auto screen = VizMenuViewController::make(presenter);
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    ASSERT_EQ(data->pending.size(), 1u);
    data->pending.front()();  // the profile data have loaded: the menu is built
    ASSERT_TRUE(presenter->vizMenu);
    // Building the menu can leave work on the main queue. The first layout places the views, the
    // drain lets queued work run, and the second layout places what that work changed, so the
    // button can be found.
    window->layoutIfNeeded();
    sdk::test::drainMainQueue();
    window->layoutIfNeeded();
    auto edit = sdk::finder::findByIdentifier(screen->view(), "shortcut_editShortcut");
    // On failure the view tree is printed, which shows what was on screen instead of the button.
    ASSERT_TRUE(edit) << sdk::describe(screen->view());
    ASSERT_TRUE(sdk::finder::tap(edit));
    // The hook is removed ahead of the event checks: an ASSERT that fails leaves the function at
    // once, and the tracker would stay in the shared environment.
    ZVMenuEnvironment::shared().analyticsTracker = nullptr;
    ASSERT_FALSE(tracker->events.empty());
    EXPECT_EQ(tracker->events.back().first, "select_content");
    // Only the last event is examined, so others sent while the menu appeared don't matter.
    // any_cast throws if the value is stored as another type than std::string, so the type is
    // checked along with the text.
    EXPECT_EQ(std::any_cast<std::string>(tracker->events.back().second.at("category")), "shortcut");
}

TEST_F(ZVSideMenuTest, TheEmbeddedMenuFillsTheScreenByItsEdgesAtEverySize) {
    auto profile = std::make_shared<FakeProfile>();
    // An impersonated user gets the menu at once, which is why it can be required below without
    // running a completion.
    profile->user.isImpersonated = true;
    auto presenter = VizMenuPresenter::make(nullptr, profile, std::make_shared<FakeProfileData>());
    auto screen = VizMenuViewController::make(presenter);
    ASSERT_TRUE(presenter->vizMenu);
    screen->view()->setFrame({0, 0, 390, 700});
    screen->layoutViewIfNeeded();
    auto menuView = presenter->vizMenu->viewController()->view();
    EXPECT_EQ(menuView->superview(), screen->view());
    EXPECT_EQ(menuView->frame(), sdk::Rect(0, 0, 390, 700));
    // A screen that changes size takes the menu with it.
    screen->view()->setFrame({0, 0, 844, 390});
    screen->layoutViewIfNeeded();
    // The menu has followed from 390 by 700 to 844 by 390. A frame copied once at the first layout
    // would still have the old size.
    EXPECT_EQ(menuView->frame(), sdk::Rect(0, 0, 844, 390));
}

// Environment names map to the framework's own: QA and HML both become hml, PRD becomes prd, and
// MOCKS gives a mock with its own address. A name outside these, such as "DEV", gives no
// environment, so callers must be ready for an empty result.
TEST_F(ZVSideMenuTest, TheFrameworkEnvironmentAndTheCycleText) {
    EXPECT_EQ(VizMenuWrapper::environment("QA"), VizMenu::Environment::hml());
    EXPECT_EQ(VizMenuWrapper::environment("HML"), VizMenu::Environment::hml());
    EXPECT_EQ(VizMenuWrapper::environment("PRD"), VizMenu::Environment::prd());
    const auto mock = VizMenuWrapper::environment("MOCKS");
    ASSERT_TRUE(mock);
    EXPECT_EQ(mock->kind, VizMenu::Environment::Case::mock);
    EXPECT_NE(mock->url.find(":3014"), std::string::npos);
    EXPECT_EQ(mock->apiKey, "");
    EXPECT_FALSE(VizMenuWrapper::environment("DEV"));
    // The result is what follows the four digits of the year. 202107 splits into 2021 and "07",
    // with the zero kept; 20217 gives "7"; and 212 is too short to have a cycle, so the text is
    // empty.
    EXPECT_EQ(cycleInYearText(202107), "07");
    EXPECT_EQ(cycleInYearText(20217), "7");
    EXPECT_EQ(cycleInYearText(212), "");
}

}  // namespace
}  // namespace Zadovov::zv_side_menu_test
