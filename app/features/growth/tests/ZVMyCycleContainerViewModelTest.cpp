// ZVMyCycleContainerViewModelTest.cpp — the cycle pages' load: situations and rank asked
// together, then the master reference and the search with her filter; the error and empty
// ends; the filter's values as parameters; the container screen over it.
#include <gtest/gtest.h>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>

#include "features/growth/ZVGrowthScenes.h"
#include "features/growth/ZVMyCycleContainerViewController.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/MenuNavigation.h"

namespace Zadovov::zv_my_cycle_container_view_model_test {
namespace {

using sdk::finder::findByIdentifier;

// Answers the rank query from `answer` through the main queue and notes each pair of ids it was
// asked with. The two growth queries fail at once, inside the call.
class Rank final : public GraphQLUserGrowthClientProtocol {
public:
    std::optional<std::string> answer;
    std::vector<std::pair<std::string, std::string>> asked;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchUserGrowthLeader(const std::string&, std::function<void(Result<UserGrowth>)> done) override {
        done(Result<UserGrowth>::error("unused"));
    }
    void fetchUserGrowth(const std::string&, std::function<void(Result<UserGrowth>)> done) override {
        done(Result<UserGrowth>::error("unused"));
    }
    void fetchCurrentRank(const std::string& userId, const std::string& id, std::function<void(Result<std::string>)> done) override {
        asked.emplace_back(userId, id);
        // Copied at the time of the call, so set `answer` before the load starts.
        sdk::DispatchQueue::main().async([a = answer, done] { done(a ? Result<std::string>::success(*a) : Result<std::string>::error("x")); });
    }
};

ZVDolmModelSellerBusinessRole role(long long code, bool active) {
    ZVDolmModelSellerBusinessRole r;
    r.businessRoleCode = ZVNumber(code);
    r.businessRoleActive = ZVNumber(active);
    return r;
}

// Holds a user, the canned replies and a record of what the view model asked for. The sources and
// the callbacks capture `this`, so a Load must outlive the work it starts and must not be moved.
// As it stands, roles, rank and search have no reply; a test fills in those it needs.
struct Load {
    std::shared_ptr<Rank> rank = std::make_shared<Rank>();
    // Empty means that the roles request is answered with an error.
    std::optional<std::vector<ZVDolmModelSellerBusinessRole>> roles;
    std::optional<std::string> masterRef = std::string("ref-1");
    // Empty means a search that comes back with neither pages nor an error text.
    std::optional<ZVParameters> searchAnswer;
    std::vector<ZVParameters> filters;
    std::vector<ZVDolmModelBusinessRolesRequest> roleRequests;
    std::optional<std::string> profile = std::string("ZK");
    ZVUser user;
    // The callbacks in the order they fired, which lets a test check the sequence and not just the
    // final state.
    std::vector<std::string> events;
    std::shared_ptr<ZVMyCycleContainerViewModel> model;

    Load() {
        user.code = 1001;
        user.currentCycle = std::make_shared<ZVCycle>(ZVCycle::withNumber(202405));
        // The cycle and then its subcycle must exist before the id is written, because each is
        // reached through the pointer above it.
        user.currentCycleGQL = std::make_shared<ZVUserCycle>();
        user.currentCycleGQL->subcycle = std::make_shared<ZVUserSubcycle>();
        user.currentCycleGQL->subcycle->subcycleId = "3";
        ZVDolmModelCommercialStructure sector;
        sector.code = 12;
        user.structures = std::vector<ZVDolmModelCommercialStructure>{sector};
    }
    // Each source reads the fields of this Load when it is called, not when the sources are made.
    // A test can therefore change `masterRef` or `searchAnswer` after the model is built and have
    // the next load see the new value.
    ZVMyCycleContainerViewModel::Sources sources() {
        ZVMyCycleContainerViewModel::Sources s;
        s.fetchBusinessRoles = [this](ZVMyCycleContainerViewModel::RolesCallback callback) {
            // The request is copied so that its fields can be checked after the load; the callback
            // must carry one, as it is dereferenced without a test.
            roleRequests.push_back(*callback.input);
            // Passes either the roles or an error, never both.
            zvDeliver<ZVDolmModelBusinessRolesRequest, std::vector<ZVDolmModelSellerBusinessRole>>(
                callback, roles, roles ? std::nullopt : std::optional<ZVNetworkError>(ZVNetworkError(ZVServerError::unknown, "x", std::nullopt)));
        };
        s.growth = rank;
        s.fetchMasterRef = [this](auto done) {
            // The reference is copied into the queued reply, so a change made while the reply
            // waits does not alter it.
            sdk::DispatchQueue::main().async([ref = masterRef, done] { done(ref, ref ? std::nullopt : std::optional<std::string>("x")); });
        };
        s.searchCyclePages = [this](const ZVParameters& filter, auto done) {
            filters.push_back(filter);
            // No error text is passed even when there is no answer, so the view model has to take
            // the missing answer itself as the failure.
            sdk::DispatchQueue::main().async([a = searchAnswer, done] { done(a, std::nullopt); });
        };
        s.storedProfile = [this] { return profile; };
        return s;
    }
    // Runs a whole load. The callbacks are set before the first call so that no event is missed,
    // and the content load starts from the calendar's callback, as it needs the subcycle read
    // first. The drain then carries the queued replies through to the end.
    void run() {
        model = std::make_shared<ZVMyCycleContainerViewModel>(user, sources());
        model->onCalendarLoaded = [this] {
            events.push_back("calendar");
            model->loadContent();
        };
        // The page count is part of the event, so "pages 0" can be told from a load that found
        // pages.
        model->onPagesLoaded = [this] { events.push_back("pages " + std::to_string(model->pagesDetail.size())); };
        model->onPagesError = [this] { events.push_back("error"); };
        model->onPagesEmpty = [this] { events.push_back("empty"); };
        model->loadCurrentSubcycle();
        sdk::test::drainMainQueue();
    }
};

// The second page has empty data and so no title, which covers the untitled page next to the
// titled one.
ZVParameters twoPages() {
    return ZVParameters::parse(R"({"results":[{"id":"p1","data":{"title":[{"type":"heading1","text":"Uno"}]}},{"id":"p2","data":{}}]})");
}

// The full road with every source answering: each reply is followed into the filter of the single
// search that is sent.
TEST(ZVMyCycleContainerViewModel, GathersSituationsAndRankThenSearchesWithHerFilter) {
    Load l;
    // Four roles go in and two situation names are expected, so a role can add nothing to the
    // filter without stopping the load. Role 36 is the inactive one.
    l.roles = std::vector<ZVDolmModelSellerBusinessRole>{role(7, true), role(36, false), role(999, true), role(1230, true)};
    // The rank comes in lower case and is expected as "Oro Rosa", both in the model and in the
    // filter.
    l.rank->answer = "oro rosa";
    l.searchAnswer = twoPages();
    l.run();
    EXPECT_EQ(l.events, (std::vector<std::string>{"calendar", "pages 2"}));
    EXPECT_EQ(l.model->userSituations, (std::vector<std::string>{"Activas", "Bronce"}));
    EXPECT_EQ(l.model->userColors, std::vector<std::string>{"Oro Rosa"});
    // The user's code 1001 is sent as text, and this user is asked about under "resellers".
    EXPECT_EQ(l.rank->asked, (std::vector<std::pair<std::string, std::string>>{{"1001", "resellers"}}));
    ASSERT_EQ(l.roleRequests.size(), 1u);
    EXPECT_EQ(l.roleRequests[0].userId, 1001);
    EXPECT_EQ(l.roleRequests[0].initialCycle, 202405);
    ASSERT_EQ(l.filters.size(), 1u);
    const auto& f = l.filters[0];
    EXPECT_EQ(f["masterRef"], "ref-1");
    // The cycle goes in as a number, while the subcycle and the sector go in as text: the sector's
    // code 12 becomes "12".
    EXPECT_EQ(f["cycle"], 202405);
    EXPECT_EQ(f["subcycle"], "3");
    EXPECT_EQ(f["userSector"], "12");
    EXPECT_EQ(f["role"], "ZK");
    EXPECT_EQ(f["pageSize"], 20);
    EXPECT_EQ(f["ranks"], ZVParameters::array({"Oro Rosa"}));
    EXPECT_EQ(f["situations"], ZVParameters::array({"Activas", "Bronce"}));
    // The first heading's text becomes the page's title.
    EXPECT_EQ(l.model->pagesDetail[0], (ZVCyclePage{"p1", std::string("Uno"), std::nullopt}));
    EXPECT_FALSE(l.model->pagesDetail[1].title);
}

// Roles and rank are left without an answer, so both requests end in an error; the search is still
// sent, and its pages load with no situations and no colours.
TEST(ZVMyCycleContainerViewModel, FailuresOfRolesAndRankDoNotStopTheSearch) {
    Load l;
    l.searchAnswer = twoPages();
    l.run();
    EXPECT_EQ(l.events.back(), "pages 2");
    EXPECT_TRUE(l.model->userSituations.empty());
    EXPECT_TRUE(l.model->userColors.empty());
}

// Two separate rules in one load: the back-end flag holds back the roles request, and the leader
// profile changes the second argument of the rank query from "resellers" to "leaders".
TEST(ZVMyCycleContainerViewModel, AVaskUserSendsNoRolesRequestAndALeaderAsksTheLeadersRank) {
    Load l;
    l.user.isVaskCountryApiBackend = true;
    l.user.userProfileString = "LNN";
    l.searchAnswer = twoPages();
    l.run();
    EXPECT_TRUE(l.roleRequests.empty());
    ASSERT_EQ(l.rank->asked.size(), 1u);
    // Confirms that the profile text really makes the user a leader, which the next check depends
    // on.
    EXPECT_TRUE(l.user.isLNN());
    EXPECT_EQ(l.rank->asked[0].second, "leaders");
}

// The roles are asked of everyone but a consultant of the per-country back end, with the fields
// the user lacks left out; a missing user or structure leaves the sector out of the search, and
// the search speaks the stored country's content language.
TEST(ZVMyCycleContainerViewModel, MissingUserCycleOrStructureLeaveTheirFieldsOut) {
    // The stored country is shared by the whole process, so the test sets the one it needs before
    // building a model.
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("ARGENTINA")), "country");
    // The three flags say what the user has; the optional values are what the requests should then
    // carry, empty where the field is to be left out.
    struct Case {
        const char* name;
        bool user, cycle, structure;
        std::optional<std::int64_t> userId, cycleNumber;
        std::optional<std::string> sector;
    };
    const Case cases[] = {
        {"everything", true, true, true, 1001, 202405, "12"},
        {"no structure", true, true, false, 1001, 202405, std::nullopt},
        {"no cycle", true, false, true, 1001, std::nullopt, "12"},
        {"no user", false, false, false, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load l;
        l.searchAnswer = twoPages();
        if (!c.cycle) l.user.currentCycle = nullptr;
        // The list is emptied, not removed, so this covers a user who has a list of structures
        // with nothing in it.
        if (!c.structure) l.user.structures = std::vector<ZVDolmModelCommercialStructure>{};
        // Built by hand and not through `run`, which always passes a user. In the last case this
        // stays empty, so the model gets no user at all.
        std::optional<ZVUser> user;
        if (c.user) user = l.user;
        l.model = std::make_shared<ZVMyCycleContainerViewModel>(user, l.sources());
        l.model->onCalendarLoaded = [&l] { l.model->loadContent(); };
        l.model->loadCurrentSubcycle();
        sdk::test::drainMainQueue();
        // The request goes out in every case, even without a user; just its fields are missing.
        ASSERT_EQ(l.roleRequests.size(), 1u);
        EXPECT_EQ(l.roleRequests[0].userId, c.userId);
        EXPECT_EQ(l.roleRequests[0].initialCycle, c.cycleNumber);
        // Both ends of the range are the user's current cycle, so 202405 asks from 202405 to
        // 202405.
        EXPECT_EQ(l.roleRequests[0].finalCycle, c.cycleNumber);
        ASSERT_EQ(l.filters.size(), 1u);
        const auto& f = l.filters[0];
        // Looks at whether the key is there, so a sector sent as blank text would not pass for one
        // left out.
        EXPECT_EQ(f.contains("userSector"), c.sector.has_value());
        if (c.sector) {
            EXPECT_EQ(f["userSector"], *c.sector);
        }
        EXPECT_EQ(f["lang"], contentLanguage());
        // The check before this one would also pass if both sides were "*"; this one rules that
        // out.
        EXPECT_NE(f["lang"], "*");
    }
}

// The pages callback fires with a count of zero before either the error or the empty view, so a
// listener must expect "pages 0" first. Without a master reference the search is never sent.
TEST(ZVMyCycleContainerViewModel, NoMasterRefOrAFailedSearchEndsInTheErrorAndNoPagesInTheEmptyView) {
    Load noRef;
    noRef.masterRef.reset();
    noRef.run();
    EXPECT_EQ(noRef.events, (std::vector<std::string>{"calendar", "pages 0", "error"}));
    EXPECT_TRUE(noRef.filters.empty());
    // The reference is there but the search has no answer, which is an error. An answer with an
    // empty result list, as in the next load, is the empty view instead.
    Load failed;
    failed.run();
    EXPECT_EQ(failed.events, (std::vector<std::string>{"calendar", "pages 0", "error"}));
    Load empty;
    empty.searchAnswer = ZVParameters::parse(R"({"results":[]})");
    empty.run();
    EXPECT_EQ(empty.events, (std::vector<std::string>{"calendar", "pages 0", "empty"}));
}

TEST(ZVMyCycleContainerViewModel, TheSubcycleIsReadOnlyFromAWholeNumber) {
    // "3" gives 3, while "3a" gives 0: digits at the start are not enough, the whole text has to
    // be a number.
    for (auto [id, expected] : {std::pair{"3", 3}, std::pair{"3a", 0}, std::pair{"", 0}}) {
        SCOPED_TRACE(id);
        Load l;
        l.user.currentCycleGQL->subcycle->subcycleId = id;
        l.model = std::make_shared<ZVMyCycleContainerViewModel>(l.user, l.sources());
        l.model->loadCurrentSubcycle();
        // Read without draining the queue, so the subcycle must be set by the time
        // loadCurrentSubcycle returns.
        EXPECT_EQ(l.model->subCycle, expected);
    }
}

// Several profiles share one search role: ZKO goes to LIDER, GR and SV both go to GDN, and ZK
// stays itself. The lower-case "lnn" shows that the case of the stored text does not matter there.
// GV and a missing profile get no role.
TEST(ZVMyCycleContainerViewModel, TheSearchRoleFollowsTheStoredProfile) {
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {"LIDER", "LIDER"}, {"lnn", "LIDER"}, {"ZKO", "LIDER"}, {"GR", "GDN"}, {"SV", "GDN"}, {"ZK", "ZK"}, {"GV", ""}, {std::nullopt, ""}};
    for (const auto& [profile, role] : cases) {
        SCOPED_TRACE(profile.value_or("none"));
        EXPECT_EQ(pageSearchRole(profile), role);
    }
}

// The first load fails for want of a master reference; the same screen and model then recover
// through the retry button.
TEST(ZVMyCycleContainerViewController, ShowsTheSummaryAndOneRowAPageAndRetriesAfterAnError) {
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("ARGENTINA")), "country");
    Load l;
    l.masterRef.reset();
    auto model = std::make_shared<ZVMyCycleContainerViewModel>(l.user, l.sources());
    auto screen = std::make_shared<ZVMyCycleContainerViewController>();
    // The view model has to be in place before the view loads, because loading the view starts the
    // requests.
    screen->baseViewModel = model;
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    navigation->view()->setFrame(sdk::Rect(0, 0, 390, 844));
    navigation->loadViewIfNeeded();
    screen->loadViewIfNeeded();
    sdk::test::drainMainQueue();
    EXPECT_EQ(screen->viewModel(), model);
    EXPECT_FALSE(screen->isLoading());
    // The cycle's summary stays on the screen next to the retry button, so a failed page load does
    // not take it away.
    ASSERT_TRUE(findByIdentifier(screen->view(), "myCycle.retry"));
    ASSERT_TRUE(screen->myCycle);
    EXPECT_TRUE(findByIdentifier(screen->view(), "myCycle.cycle"));
    // The sources read these fields at each call, so the retry succeeds with the model the screen
    // already has.
    l.masterRef = std::string("ref-1");
    l.searchAnswer = twoPages();
    screen->errorView()->onTryAgainDidPressed();
    sdk::test::drainMainQueue();
    screen->view()->layoutIfNeeded();
    EXPECT_EQ(screen->tableView->numberOfRows(0), 2);
    EXPECT_TRUE(findByIdentifier(screen->view(), "myCycle.page.1"));
}

// A tap on a page's row opens the content page screen over the page the search answered: its
// view model is made from that page, with no second fetch by id.
TEST(ZVMyCycleContainerViewController, ARowOpensTheContentScreenWithThePageItHas) {
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("ARGENTINA")), "country");
    Load l;
    l.searchAnswer = twoPages();
    std::vector<ZVEventsResults> made;
    // The maker of page view models is a replaceable function shared by the process. It is kept
    // here so that it can be put back at the end.
    auto savedMake = growthPageViewModel();
    growthPageViewModel() = [&](const ZVEventsResults& page) {
        made.push_back(page);
        return std::make_shared<ZVViewModel>();
    };
    // A plain controller stands in for the page screen, so the tap has something to open without
    // building the real one.
    sdk::Storyboard::registerFactory("Page", "ZVPageViewController", [] { return std::make_shared<ZVViewController>(); });
    auto model = std::make_shared<ZVMyCycleContainerViewModel>(l.user, l.sources());
    auto screen = std::make_shared<ZVMyCycleContainerViewController>();
    screen->baseViewModel = model;
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    navigation->view()->setFrame(sdk::Rect(0, 0, 390, 844));
    navigation->loadViewIfNeeded();
    screen->loadViewIfNeeded();
    sdk::test::drainMainQueue();
    screen->view()->layoutIfNeeded();
    ASSERT_EQ(screen->tableView->numberOfRows(0), 2);
    // The number of searches before the tap; an equal number afterwards shows that opening the row
    // sent no new one.
    const auto searches = l.filters.size();
    // The row stands inside the table, across it.
    const auto row = screen->tableView->rectForRow({0, 0});
    EXPECT_GT(row.height(), 0);
    EXPECT_EQ(row.width(), screen->tableView->bounds().width());
    ASSERT_TRUE(sdk::finder::selectRow(screen->tableView, sdk::IndexPath{0, 0}));
    // The push is animated, so the queue is run until the transition ends before the top screen is
    // read.
    sdk::test::runMainQueueUntil([&] { return !navigation->isTransitioning(); });
    ASSERT_EQ(made.size(), 1u);
    ASSERT_TRUE(made[0].data);
    ASSERT_FALSE(made[0].data->title.empty());
    EXPECT_EQ(made[0].data->title[0].text, std::optional<std::string>("Uno"));
    auto pushed = std::dynamic_pointer_cast<ZVViewController>(navigation->topViewController());
    ASSERT_TRUE(pushed);
    // The cycle screen is itself a ZVViewController, so the cast alone would succeed even if
    // nothing had been pushed.
    EXPECT_NE(pushed, screen);
    EXPECT_TRUE(pushed->baseViewModel);
    EXPECT_FALSE(pushed->completion);
    EXPECT_EQ(l.filters.size(), searches);
    // The replacement refers to `made`, a local of this test, so it must not stay installed once
    // the test returns.
    growthPageViewModel() = savedMake;
}

// A menu entry of the tabs it was given: native options by their raw texts.
class Entry final : public ZVTabMenuItem {
public:
    Entry(std::string id, std::string option) : id_(std::move(id)), option_(std::move(option)) {}
    std::string id() const override { return id_; }
    std::string title() const override { return id_; }
    std::optional<std::string> startingMenuId() const override { return std::nullopt; }
    std::string optionRawText() const override { return option_; }
    bool isNativeOption() const override { return true; }
    std::vector<std::shared_ptr<ZVTabMenuItem>> screens() const override { return {}; }

private:
    std::string id_, option_;
};

// Gives the tab and its menu entry the same name and option, so that the two agree.
std::shared_ptr<ZVTabProtocol> tab(const std::string& name, const std::string& option) {
    return std::make_shared<ZVTab>(name, option, std::make_shared<Entry>(name, option));
}

// Turns the tabs into short texts to compare: a "*" marks a tab with the page option. From
// `twoPages` the titled page reads "Uno*" and the untitled one a bare "*".
std::vector<std::string> titles(const ZVTabsContainer& container) {
    std::vector<std::string> out;
    for (const auto& t : container.tabs) out.push_back(t->title() + (t->option() == "prismicPage" ? "*" : ""));
    return out;
}

// The loaded pages become tabs of the entry's container in the place of its first "cyclePages"
// tab (at the front without one), and no "cyclePages" tab stays; the pages are the page option.
TEST(ZVMyCycleContainerViewModel, ThePagesTakeThePlaceOfTheCyclePagesTab) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> tabs;
        bool pages;
        std::vector<std::string> expected;
    };
    // In the last case the first "cyclePages" tab gives way to the two pages, "A" keeps its place
    // after them, and the second "cyclePages" tab is dropped, leaving "Uno*", "*", "A".
    const Case cases[] = {
        {"between two tabs", {{"A", "orders"}, {"Ciclo", "cyclePages"}, {"B", "metrics"}}, true, {"A", "Uno*", "*", "B"}},
        {"without the tab", {{"A", "orders"}, {"B", "metrics"}}, true, {"Uno*", "*", "A", "B"}},
        {"no page", {{"A", "orders"}, {"Ciclo", "cyclePages"}, {"B", "metrics"}}, false, {"A", "B"}},
        {"twice", {{"Ciclo", "cyclePages"}, {"A", "orders"}, {"Otra", "cyclePages"}}, true, {"Uno*", "*", "A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load l;
        l.searchAnswer = c.pages ? twoPages() : ZVParameters::parse(R"({"results":[]})");
        l.model = std::make_shared<ZVMyCycleContainerViewModel>(l.user, l.sources());
        std::vector<std::shared_ptr<ZVTabProtocol>> tabs;
        for (const auto& [name, option] : c.tabs) tabs.push_back(tab(name, option));
        // Set before the load, since the loaded pages are put into this very container.
        l.model->tabsContainer = std::make_shared<ZVTabsContainer>("Mi ciclo", std::nullopt, tabs);
        int loaded = 0;
        l.model->onPagesLoaded = [&] { ++loaded; };
        l.model->onCalendarLoaded = [&] { l.model->loadContent(); };
        l.model->loadCurrentSubcycle();
        sdk::test::drainMainQueue();
        // Holds for the case with no page too: the callback fires once whatever the number of
        // pages.
        EXPECT_EQ(loaded, 1);
        EXPECT_EQ(titles(*l.model->tabsContainer), c.expected);
        if (c.pages) {
            // Finds the first page tab from the expected titles: when "A" leads, as between two
            // tabs, the pages start at 1, otherwise at 0. The case with no page never gets here.
            auto first = std::dynamic_pointer_cast<ZVCyclePageTab>(l.model->tabsContainer->tabs[c.expected[0] == "A" ? 1 : 0]);
            ASSERT_TRUE(first);
            EXPECT_EQ(first->cyclePage(), (ZVCyclePage{"p1", std::string("Uno"), std::nullopt}));
            // A page's tab has no menu entry behind it, unlike the tabs made by `tab`, so code
            // that walks the tabs must allow for none.
            EXPECT_FALSE(first->menuItem());
        }
    }
    // Without a container the pages only load.
    Load alone;
    alone.searchAnswer = twoPages();
    alone.run();
    EXPECT_EQ(alone.events.back(), "pages 2");
    EXPECT_FALSE(alone.model->tabsContainer);
}

// Opened from a menu entry whose tabs hold "cyclePages", the container is the my-cycle screen
// over a view model that carries the entry's tabs; its title is the entry's once the pages load.
TEST(ZVMyCycleContainerViewController, TheMenusRoadOpensItUnderTheEntrysTitle) {
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("ARGENTINA")), "country");
    // Fills in the shared navigation's way to open the my-cycle container, which the rest of the
    // test goes through.
    registerGrowthScenes();
    ASSERT_TRUE(ZVMenuNavigation::shared().myCycleContainer);
    auto container = std::make_shared<ZVTabsContainer>(
        "Mi negocio", std::nullopt, std::vector<std::shared_ptr<ZVTabProtocol>>{tab("A", "orders"), tab("Ciclo", "cyclePages")});
    auto home = std::make_shared<ZVViewController>();
    auto navigation = std::make_shared<sdk::NavigationController>(home);
    ASSERT_EQ(navigation->viewControllers().size(), 1u);  // the home stands in it
    ASSERT_TRUE(openMyCycleContainer(*home, container, false));
    sdk::test::drainMainQueue();
    auto screen = std::dynamic_pointer_cast<ZVMyCycleContainerViewController>(navigation->topViewController());
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->completion);
    auto model = std::dynamic_pointer_cast<ZVMyCycleContainerViewModel>(screen->baseViewModel);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->tabsContainer, container);
    // Its pages once loaded: the title is the entry's.
    Load l;
    l.searchAnswer = twoPages();
    auto loaded = std::make_shared<ZVMyCycleContainerViewModel>(l.user, l.sources());
    loaded->tabsContainer = container;
    auto shown = std::make_shared<ZVMyCycleContainerViewController>();
    shown->baseViewModel = loaded;
    auto second = std::make_shared<sdk::NavigationController>(shown);
    shown->loadViewIfNeeded();
    sdk::test::drainMainQueue();
    EXPECT_EQ(shown->title(), "Mi negocio");
    // The pages follow "A", so the "cyclePages" tab was still there when this load ran; had it
    // been gone, they would stand at the front.
    EXPECT_EQ(titles(*container), (std::vector<std::string>{"A", "Uno*", "*"}));
    // A container without a "cyclePages" tab is not the my-cycle container's.
    auto plain = std::make_shared<ZVTabsContainer>("Otro", std::nullopt, std::vector<std::shared_ptr<ZVTabProtocol>>{tab("A", "orders")});
    EXPECT_FALSE(openMyCycleContainer(*home, plain, false));
    // The shared navigation outlives the test, so the entry is cleared for the tests that follow.
    ZVMenuNavigation::shared().myCycleContainer = nullptr;
}

// Without a container (the paged content's "cycle" page) the screen has no title.
TEST(ZVMyCycleContainerViewController, WithoutAContainerTheScreenHasNoTitle) {
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("ARGENTINA")), "country");
    Load l;
    l.searchAnswer = twoPages();
    auto screen = std::make_shared<ZVMyCycleContainerViewController>();
    screen->baseViewModel = std::make_shared<ZVMyCycleContainerViewModel>(l.user, l.sources());
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    screen->loadViewIfNeeded();
    sdk::test::drainMainQueue();
    EXPECT_EQ(screen->title(), "");
    // Two rows show that the load did finish, so the missing title is not just a load still under
    // way.
    EXPECT_EQ(screen->tableView->numberOfRows(0), 2);
}

}  // namespace
}  // namespace Zadovov::zv_my_cycle_container_view_model_test
