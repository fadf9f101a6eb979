// ZVMyCycleContainerViewModelTest.cpp — the cycle pages' load: situations and rank asked
// together, then the master reference and the search with her filter; the error and empty
// ends; the filter's values as parameters; the container screen over it.
#include <gtest/gtest.h>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>

#include "features/growth/ZVMyCycleContainerViewController.h"

namespace Zadovov::zv_my_cycle_container_view_model_test {
namespace {

using sdk::finder::findByIdentifier;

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
        sdk::DispatchQueue::main().async([a = answer, done] { done(a ? Result<std::string>::success(*a) : Result<std::string>::error("x")); });
    }
};

ZVDolmModelSellerBusinessRole role(long long code, bool active) {
    ZVDolmModelSellerBusinessRole r;
    r.businessRoleCode = ZVNumber(code);
    r.businessRoleActive = ZVNumber(active);
    return r;
}

struct Load {
    std::shared_ptr<Rank> rank = std::make_shared<Rank>();
    std::optional<std::vector<ZVDolmModelSellerBusinessRole>> roles;
    std::optional<std::string> masterRef = std::string("ref-1");
    std::optional<ZVParameters> searchAnswer;
    std::vector<ZVParameters> filters;
    std::vector<ZVDolmModelBusinessRolesRequest> roleRequests;
    std::optional<std::string> profile = std::string("ZK");
    ZVUser user;
    std::vector<std::string> events;
    std::shared_ptr<ZVMyCycleContainerViewModel> model;

    Load() {
        user.code = 1001;
        user.currentCycle = std::make_shared<ZVCycle>(ZVCycle::withNumber(202405));
        user.currentCycleGQL = std::make_shared<ZVUserCycle>();
        user.currentCycleGQL->subcycle = std::make_shared<ZVUserSubcycle>();
        user.currentCycleGQL->subcycle->subcycleId = "3";
        ZVDolmModelCommercialStructure sector;
        sector.code = 12;
        user.structures = std::vector<ZVDolmModelCommercialStructure>{sector};
    }
    ZVMyCycleContainerViewModel::Sources sources() {
        ZVMyCycleContainerViewModel::Sources s;
        s.fetchBusinessRoles = [this](ZVMyCycleContainerViewModel::RolesCallback callback) {
            roleRequests.push_back(*callback.input);
            zvDeliver<ZVDolmModelBusinessRolesRequest, std::vector<ZVDolmModelSellerBusinessRole>>(
                callback, roles, roles ? std::nullopt : std::optional<ZVNetworkError>(ZVNetworkError(ZVServerError::unknown, "x", std::nullopt)));
        };
        s.growth = rank;
        s.fetchMasterRef = [this](auto done) {
            sdk::DispatchQueue::main().async([ref = masterRef, done] { done(ref, ref ? std::nullopt : std::optional<std::string>("x")); });
        };
        s.searchCyclePages = [this](const ZVParameters& filter, auto done) {
            filters.push_back(filter);
            sdk::DispatchQueue::main().async([a = searchAnswer, done] { done(a, std::nullopt); });
        };
        s.storedProfile = [this] { return profile; };
        return s;
    }
    void run() {
        model = std::make_shared<ZVMyCycleContainerViewModel>(user, sources());
        model->onCalendarLoaded = [this] {
            events.push_back("calendar");
            model->loadContent();
        };
        model->onPagesLoaded = [this] { events.push_back("pages " + std::to_string(model->pagesDetail.size())); };
        model->onPagesError = [this] { events.push_back("error"); };
        model->onPagesEmpty = [this] { events.push_back("empty"); };
        model->loadCurrentSubcycle();
        sdk::test::drainMainQueue();
    }
};

ZVParameters twoPages() {
    return ZVParameters::parse(R"({"results":[{"id":"p1","data":{"title":[{"type":"heading1","text":"Uno"}]}},{"id":"p2","data":{}}]})");
}

TEST(ZVMyCycleContainerViewModel, GathersSituationsAndRankThenSearchesWithHerFilter) {
    Load l;
    l.roles = std::vector<ZVDolmModelSellerBusinessRole>{role(7, true), role(36, false), role(999, true), role(1230, true)};
    l.rank->answer = "oro rosa";
    l.searchAnswer = twoPages();
    l.run();
    EXPECT_EQ(l.events, (std::vector<std::string>{"calendar", "pages 2"}));
    EXPECT_EQ(l.model->userSituations, (std::vector<std::string>{"Activas", "Bronce"}));
    EXPECT_EQ(l.model->userColors, std::vector<std::string>{"Oro Rosa"});
    EXPECT_EQ(l.rank->asked, (std::vector<std::pair<std::string, std::string>>{{"1001", "resellers"}}));
    ASSERT_EQ(l.roleRequests.size(), 1u);
    EXPECT_EQ(l.roleRequests[0].userId, 1001);
    EXPECT_EQ(l.roleRequests[0].initialCycle, 202405);
    ASSERT_EQ(l.filters.size(), 1u);
    const auto& f = l.filters[0];
    EXPECT_EQ(f["masterRef"], "ref-1");
    EXPECT_EQ(f["cycle"], 202405);
    EXPECT_EQ(f["subcycle"], "3");
    EXPECT_EQ(f["userSector"], "12");
    EXPECT_EQ(f["role"], "ZK");
    EXPECT_EQ(f["pageSize"], 20);
    EXPECT_EQ(f["ranks"], ZVParameters::array({"Oro Rosa"}));
    EXPECT_EQ(f["situations"], ZVParameters::array({"Activas", "Bronce"}));
    EXPECT_EQ(l.model->pagesDetail[0], (ZVCyclePage{"p1", std::string("Uno")}));
    EXPECT_FALSE(l.model->pagesDetail[1].title);
}

TEST(ZVMyCycleContainerViewModel, FailuresOfRolesAndRankDoNotStopTheSearch) {
    Load l;
    l.searchAnswer = twoPages();
    l.run();
    EXPECT_EQ(l.events.back(), "pages 2");
    EXPECT_TRUE(l.model->userSituations.empty());
    EXPECT_TRUE(l.model->userColors.empty());
}

TEST(ZVMyCycleContainerViewModel, AVaskUserSendsNoRolesRequestAndALeaderAsksTheLeadersRank) {
    Load l;
    l.user.isVaskCountryApiBackend = true;
    l.user.userProfileString = "LNN";
    l.searchAnswer = twoPages();
    l.run();
    EXPECT_TRUE(l.roleRequests.empty());
    ASSERT_EQ(l.rank->asked.size(), 1u);
    EXPECT_TRUE(l.user.isLNN());
    EXPECT_EQ(l.rank->asked[0].second, "leaders");
}

TEST(ZVMyCycleContainerViewModel, NoMasterRefOrAFailedSearchEndsInTheErrorAndNoPagesInTheEmptyView) {
    Load noRef;
    noRef.masterRef.reset();
    noRef.run();
    EXPECT_EQ(noRef.events, (std::vector<std::string>{"calendar", "pages 0", "error"}));
    EXPECT_TRUE(noRef.filters.empty());
    Load failed;
    failed.run();
    EXPECT_EQ(failed.events, (std::vector<std::string>{"calendar", "pages 0", "error"}));
    Load empty;
    empty.searchAnswer = ZVParameters::parse(R"({"results":[]})");
    empty.run();
    EXPECT_EQ(empty.events, (std::vector<std::string>{"calendar", "pages 0", "empty"}));
}

TEST(ZVMyCycleContainerViewModel, TheSubcycleIsReadOnlyFromAWholeNumber) {
    for (auto [id, expected] : {std::pair{"3", 3}, std::pair{"3a", 0}, std::pair{"", 0}}) {
        SCOPED_TRACE(id);
        Load l;
        l.user.currentCycleGQL->subcycle->subcycleId = id;
        l.model = std::make_shared<ZVMyCycleContainerViewModel>(l.user, l.sources());
        l.model->loadCurrentSubcycle();
        EXPECT_EQ(l.model->subCycle, expected);
    }
}

TEST(ZVMyCycleContainerViewModel, TheSearchRoleFollowsTheStoredProfile) {
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {"LIDER", "LIDER"}, {"lnn", "LIDER"}, {"ZKO", "LIDER"}, {"GR", "GDN"}, {"SV", "GDN"}, {"ZK", "ZK"}, {"GV", ""}, {std::nullopt, ""}};
    for (const auto& [profile, role] : cases) {
        SCOPED_TRACE(profile.value_or("none"));
        EXPECT_EQ(pageSearchRole(profile), role);
    }
}

TEST(ZVMyCycleContainerViewController, ShowsTheSummaryAndOneRowAPageAndRetriesAfterAnError) {
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("ARGENTINA")), "country");
    Load l;
    l.masterRef.reset();
    auto model = std::make_shared<ZVMyCycleContainerViewModel>(l.user, l.sources());
    auto screen = std::make_shared<ZVMyCycleContainerViewController>();
    screen->baseViewModel = model;
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    navigation->view()->setFrame(sdk::Rect(0, 0, 390, 844));
    navigation->loadViewIfNeeded();
    screen->loadViewIfNeeded();
    sdk::test::drainMainQueue();
    EXPECT_EQ(screen->viewModel(), model);
    EXPECT_FALSE(screen->isLoading());
    ASSERT_TRUE(findByIdentifier(screen->view(), "myCycle.retry"));
    ASSERT_TRUE(screen->myCycle);
    EXPECT_TRUE(findByIdentifier(screen->view(), "myCycle.cycle"));
    l.masterRef = std::string("ref-1");
    l.searchAnswer = twoPages();
    screen->errorView()->onTryAgainDidPressed();
    sdk::test::drainMainQueue();
    screen->view()->layoutIfNeeded();
    EXPECT_EQ(screen->tableView->numberOfRows(0), 2);
    EXPECT_TRUE(findByIdentifier(screen->view(), "myCycle.page.1"));
}

}  // namespace
}  // namespace Zadovov::zv_my_cycle_container_view_model_test
