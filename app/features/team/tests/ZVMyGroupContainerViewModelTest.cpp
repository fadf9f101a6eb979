// ZVMyGroupContainerViewModelTest.cpp — the group's pages and their GetUsers requests: search by
// name or code, paging values, Mexico's segments and roles, filters into variables, failures
// and retries, and the indicator flow.
#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>

#include "TeamTestSupport.h"
#include "features/team/group/ZVMyGroupContainerViewModel.h"

namespace Zadovov::zv_my_group_container_view_model_test {
namespace {

using team_test::FakeGroupClient;
using team_test::ScopedRoles;

// Follows the group's view model from a search or a paging call to the requests its client
// receives, and from the answers back to the pages' lists. Tests trigger search, loadGroupMembers
// or a page's fetchNextPage, settle a recorded request with answer or fail, and then read
// noFilteredData and the paging state. The country decides the pages: one, or two for MEXICO,
// whose requests are narrowed by the role lists that ScopedRoles supplies. Requests stay recorded
// after they are answered, so an index counts from the first one asked, and an older request can
// be answered after a newer one.
struct Fixture {
    std::shared_ptr<FakeGroupClient> client = std::make_shared<FakeGroupClient>();
    std::shared_ptr<ZVMyGroupContainerViewModel> model;
    int changes = 0;
    std::vector<std::pair<std::int64_t, std::string>> opened;

    explicit Fixture(std::string country = "ARGENTINA", bool indicator = false) {
        ZVMyGroupContainerViewModel::Dependencies d;
        d.client = client;
        d.user = ZVUser(2002);
        d.country = std::move(country);
        // In the group flow this 77 ends in the request filter's customProperties; the indicator
        // flow leaves it out although it gets the same dependencies.
        d.commercialStructureCode = [] { return std::optional<std::int64_t>(77); };
        d.mayRequestCommercialStructure = [](const std::optional<ZVUser>&) { return true; };
        model = indicator ? ZVMyGroupContainerViewModel::makeForIndicator("Activas", 4, d) : ZVMyGroupContainerViewModel::make(d);
        // Both callbacks capture this, so a Fixture has to stay where it was built.
        model->onDataSourceChanged = [this] { ++changes; };
        model->onUserSelected = [this](const ZVUser& u, const std::string& type) { opened.emplace_back(u.code, type); };
    }
};

// The cell type is singleOption for each filter made here, also for the debt one, which has no
// options and sends its own code while selected.
std::shared_ptr<ZVFilter> filter(std::string name, std::string parameter, std::vector<std::shared_ptr<DetailFilter>> options,
                                 bool selected = false, std::optional<std::string> code = std::nullopt) {
    return std::make_shared<ZVFilter>(std::move(name), 0, std::move(code), false, selected, std::move(parameter), "",
                                      ZVFilterCellType::singleOption, std::move(options), ZVFilterScreen::group);
}

TEST(ZVMyGroupContainerViewModel, OnePageOutsideMexicoAskedWithTheSearchAndPaging) {
    Fixture f;
    ASSERT_EQ(f.model->groupViewControllers.size(), 1u);
    EXPECT_EQ(f.model->tagType, "group");
    EXPECT_EQ(f.model->requestFilter.customProperties["commercialStructureCode"], 77);
    f.model->search(std::string("Ana"), false, 0, true, false);
    ASSERT_EQ(f.client->requests.size(), 1u);
    const auto& r = f.client->requests[0];
    EXPECT_EQ(r.page, 1);
    EXPECT_EQ(r.pageSize, 15);
    EXPECT_EQ(r.userId, 2002);
    EXPECT_EQ(r.name, "Ana");
    EXPECT_EQ(r.document, std::nullopt);
    EXPECT_EQ(r.roles, std::nullopt);  // no role codes outside Mexico
    // With no filter chosen, situations and levels are empty lists, while document, roles and
    // origin are absent. The two are not interchangeable in these checks.
    EXPECT_EQ(r.situations, std::vector<int64_t>{});
    EXPECT_EQ(r.levels, (std::vector<std::optional<std::string>>{}));
    EXPECT_EQ(r.origin, std::nullopt);
    EXPECT_EQ(f.model->requestFilter.customProperties["sortOptions"], "name");
}

TEST(ZVMyGroupContainerViewModel, OnlyACodeOfDigitsThatFitsOpensTheConsultant) {
    Fixture f;
    f.model->search(std::string("12345"), false, 0, true, false);
    // Digits alone are taken for a consultant's code: the model reports it through onUserSelected
    // and sends no request.
    EXPECT_TRUE(f.client->requests.empty());
    ASSERT_EQ(f.opened.size(), 1u);
    EXPECT_EQ(f.opened[0], (std::pair<std::int64_t, std::string>{12345, "userCode"}));
    EXPECT_TRUE(f.model->isOnlyNumbers);
    // Each text misses the rule in its own way: a letter, a number above the int64_t maximum of
    // 9223372036854775807, digits other than 0 to 9, no character at all, and a sign. They are all
    // asked for as names, unchanged.
    for (const char* text : {"12a45", "99999999999999999999", "١٢٣", "", "-12"}) {
        SCOPED_TRACE(text);
        f.model->search(std::string(text), false, 0, true, false);
        // The search for 12345 left this true, so the first pass also shows that it is set anew by
        // each search.
        EXPECT_FALSE(f.model->isOnlyNumbers);
        EXPECT_EQ(f.client->requests.back().name, std::string(text));
    }
    EXPECT_EQ(f.opened.size(), 1u);
}

TEST(ZVMyGroupContainerViewModel, AnswersReachTheirPageAndAShortOneEndsPaging) {
    Fixture f;
    f.model->search(std::string(""), false, 0, true, false);
    // As many members as the page size of 15, so another page may follow and paging stays open.
    f.client->answer(team_test::members(15));
    EXPECT_EQ(f.changes, 1);
    auto page = f.model->pageModel(0);
    EXPECT_EQ(page->noFilteredData->size(), 15u);
    EXPECT_TRUE(page->paginatedTableHandler.canFetchNextPage());
    page->fetchNextPage(f.model->page(0));
    ASSERT_EQ(f.client->requests.size(), 2u);
    EXPECT_EQ(f.client->requests[1].page, 2);
    // Seven are fewer than the page size, so this counts as the last page. Its members are added
    // behind the first ones, 15 + 7 = 22.
    f.client->answer(team_test::members(7, 6000));
    EXPECT_EQ(page->noFilteredData->size(), 22u);
    EXPECT_FALSE(page->paginatedTableHandler.canFetchNextPage());
}

// A filter applied while the unfiltered list is still on its way: whichever answer comes last,
// the page shows the filter's.
TEST(ZVMyGroupContainerViewModel, AnOlderAnswerNeverReplacesTheLatestSearchsList) {
    for (const bool olderLast : {true, false}) {
        SCOPED_TRACE(olderLast ? "the older answer comes last" : "the older answer comes first");
        Fixture f;
        f.model->search(std::string(""), false, 0, true, false);
        f.model->search(std::string("Ana"), false, 0, true, false);
        ASSERT_EQ(f.client->requests.size(), 2u);
        if (olderLast) {
            // The index picks the request to answer: 0 is the unfiltered one, 1 the search for
            // Ana. The lists differ in length, so the size alone tells which answer the page
            // holds.
            f.client->answer(team_test::members(3, 7000), 1);
            f.client->answer(team_test::members(15), 0);
        } else {
            f.client->answer(team_test::members(15), 0);
            f.client->answer(team_test::members(3, 7000), 1);
        }
        auto page = f.model->pageModel(0);
        ASSERT_TRUE(page->noFilteredData);
        // Three is Ana's list, whether the 15 members came before or after it.
        EXPECT_EQ(page->noFilteredData->size(), 3u);
    }
}

TEST(ZVMyGroupContainerViewModel, AFailedFurtherPageKeepsTheListAndARetryStartsAgainFromTheFirst) {
    Fixture f;
    f.model->search(std::string(""), false, 0, true, false);
    f.client->answer(team_test::members(15));
    auto page = f.model->pageModel(0);
    std::optional<ZVNetworkError> failure;
    page->onDataSourceFailed = [&](std::optional<ZVNetworkError> e) { failure = e; };
    page->fetchNextPage(f.model->page(0));
    // Request 2, for the second page, fails. The page tells this through onDataSourceFailed and
    // keeps the 15 members it already had.
    f.client->fail("timeout");
    ASSERT_TRUE(failure);
    EXPECT_EQ(page->noFilteredData->size(), 15u);
    f.model->reloadPage(f.model->page(0), false);
    ASSERT_EQ(f.client->requests.size(), 3u);
    // The reload does not ask for the failed page 2 again but starts from page 1.
    EXPECT_EQ(f.client->requests[2].page, 1);
    f.client->answer(team_test::members(15, 7000));
    // Still 15 and not 30: a first page replaces the list instead of adding to it, and the code
    // 7000 in front shows that the members are the new ones.
    EXPECT_EQ(page->noFilteredData->size(), 15u);
    EXPECT_EQ(page->noFilteredData->front().code, 7000);
    EXPECT_TRUE(page->paginatedTableHandler.canFetchNextPage());
    page->fetchNextPage(f.model->page(0));
    // Paging counts on from the reloaded page, so the next one is 2 again.
    EXPECT_EQ(f.client->requests.back().page, 2);
}

TEST(ZVMyGroupContainerViewModel, AFailedFirstPageEmptiesTheList) {
    Fixture f;
    f.model->search(std::string(""), false, 0, true, false);
    f.client->answer(team_test::members(3));
    f.model->search(std::string("x"), false, 0, true, false);
    f.client->fail("boom");
    // Unlike a failed further page, a failed first page clears the list, so the three members of
    // the previous search do not stay under the text "x".
    EXPECT_TRUE(f.model->pageModel(0)->noFilteredData->empty());
    // One change for the answer and one for the failure: an emptied list is announced through the
    // same callback as a filled one.
    EXPECT_EQ(f.changes, 2);
}

TEST(ZVMyGroupContainerViewModel, MexicoAsksEachSegmentForTheRolesTheOtherProfileLacks) {
    // Role 3 is in both lists, so neither page asks for it: {3, 10, 11} without {1, 2, 3} leaves
    // {10, 11}, and the other way round leaves {1, 2}.
    ScopedRoles roles(std::vector<std::int64_t>{3, 10, 11}, std::vector<std::int64_t>{1, 2, 3});
    Fixture f("MEXICO");
    ASSERT_EQ(f.model->groupViewControllers.size(), 2u);
    f.model->search(std::string(""), false, 0, true, false);
    // A single search asks for both pages, the leader's first.
    ASSERT_EQ(f.client->requests.size(), 2u);
    // Sorting keeps the check free of the order in which the roles are sent. The optional is read
    // unchecked, so the request has to carry roles.
    auto sorted = [](std::optional<std::vector<int64_t>> v) {
        std::sort(v->begin(), v->end());
        return *v;
    };
    EXPECT_EQ(sorted(f.client->requests[0].roles), (std::vector<int64_t>{10, 11}));  // leader page
    EXPECT_EQ(sorted(f.client->requests[1].roles), (std::vector<int64_t>{1, 2}));    // consultant page
}

// The pages are made from the stored country as stored: only "MEXICO" itself gives Mexico's two
// pages, each asking for its roles; any other text, in another case too, gives one page.
TEST(ZVMyGroupContainerViewModel, TheStoredCountryAsStoredGivesThePages) {
    ScopedRoles roles(std::vector<std::int64_t>{3, 10, 11}, std::vector<std::int64_t>{1, 2, 3});
    struct Case {
        const char* stored;
        std::size_t pages;
    };
    const Case cases[] = {{"MEXICO", 2}, {"mexico", 1}, {"Mexico", 1}, {"ARGENTINA", 1}, {"", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Fixture f(c.stored);
        ASSERT_EQ(f.model->groupViewControllers.size(), c.pages);
        ASSERT_TRUE(f.model->pageModel(0));
        // Only the pages of a pair carry a profile; a single page has none.
        EXPECT_EQ(f.model->pageModel(0)->segmentedOption.has_value(), c.pages == 2);
    }
    Fixture mexico("MEXICO");
    mexico.model->search(std::string(""), false, 0, true, false);
    ASSERT_EQ(mexico.client->requests.size(), 2u);
    for (const auto& request : mexico.client->requests) EXPECT_TRUE(request.roles.has_value());
}

TEST(ZVMyGroupContainerViewModel, MexicoWithNoRoleLeftAnswersThePageEmptyWithoutAsking) {
    // The lists are equal, so taking one from the other leaves no role for either page.
    ScopedRoles roles(std::vector<std::int64_t>{1, 2}, std::vector<std::int64_t>{1, 2});
    Fixture f("MEXICO");
    bool answered = false;
    f.model->pageModel(1)->onDataSourceChanged = [&] { answered = true; };
    f.model->loadGroupMembers(false, 1, false, true);
    EXPECT_TRUE(f.client->requests.empty());
    // Although nothing was asked, the page and the model are both told of a change, and the page
    // holds an empty list rather than none, as after an answer without members.
    EXPECT_TRUE(answered);
    EXPECT_EQ(f.changes, 1);
    EXPECT_TRUE(f.model->pageModel(1)->noFilteredData->empty());
}

TEST(ZVMyGroupContainerViewModel, TheGroupFiltersBecomeTheirVariables) {
    Fixture f;
    // A reference into the strategy: what is changed through it later is seen by the next search
    // without being handed over again.
    auto& filters = f.model->requestFilter.requestStrategy->filterDefinitions;
    // The 4 at the end is what this option sends as a situation; its code "x" is no number and
    // does not appear.
    auto businessRole = std::make_shared<ZVDetailFilter>("Activa", 0, "x", std::nullopt, true, false, 4);
    filters = {
        filter("Color", "color", {std::make_shared<ZVDetailFilter>("Rojo", 0, "5", std::nullopt, true)}),
        filter("Rol", "businessRoleActive", {businessRole}),
        filter("Con Deuda", "debt", {}, true, "9"),
        filter("Origen", "origin", {std::make_shared<ZVDetailFilter>("V", 0, "VIVOZI", std::nullopt, true)}),
        filter("Nivel", "level-id", {std::make_shared<ZVDetailFilter>("L", 0, "L7", std::nullopt, true)}),
    };
    f.model->search(std::string(""), false, 0, true, false);
    // A copy, because later searches append to requests, which may move its elements and would
    // leave a reference dangling.
    auto r = f.client->requests.back();
    // Three filters feed this one list, in their order: 5 from the colour option's code, 4 from
    // the business role and 9 from the debt switch. Origin and level have fields of their own and
    // add nothing here.
    EXPECT_EQ(r.situations, (std::vector<int64_t>{5, 4, 9}));
    EXPECT_EQ(r.origin, UserOriginEnum(UserOriginEnum::Case::vivozi));
    EXPECT_EQ(r.levels, (std::vector<std::optional<std::string>>{"L7"}));

    filters[2]->setIsSelected(false);
    std::dynamic_pointer_cast<ZVDetailFilter>(filters[0]->options()[0])->setIsSelected(false);
    filters[0]->setOptions({std::make_shared<ZVDetailFilter>("Letras", 0, "rojo", std::nullopt, true)});
    // The text "null" means no origin at all, while "OTRO" further down is passed on as it is
    // written.
    filters[3]->setOptions({std::make_shared<ZVDetailFilter>("N", 0, "null", std::nullopt, true)});
    f.model->search(std::string(""), false, 0, true, false);
    r = f.client->requests.back();
    // The debt switch is off and "rojo" cannot be read as a number, so the business role's 4 is
    // all that remains.
    EXPECT_EQ(r.situations, (std::vector<int64_t>{4}));
    EXPECT_EQ(r.origin, std::nullopt);
    filters[3]->setOptions({std::make_shared<ZVDetailFilter>("O", 0, "OTRO", std::nullopt, true)});
    f.model->search(std::string(""), false, 0, true, false);
    EXPECT_EQ(f.client->requests.back().origin->rawValue(), "OTRO");
    // A code written with its sign is its number.
    filters[2]->setIsSelected(true);
    std::dynamic_pointer_cast<ZVFilter>(filters[2])->code = "+9";
    f.model->search(std::string(""), false, 0, true, false);
    // The sign is accepted in a filter's code, while in a search text such as "-12" it makes the
    // text a name.
    EXPECT_EQ(f.client->requests.back().situations, (std::vector<int64_t>{4, 9}));
}

TEST(ZVMyGroupContainerViewModel, TheIndicatorFlowSendsItsRequest) {
    // The indicator flow is made with the number 4, which comes back below as the only situation.
    Fixture f("ARGENTINA", true);
    EXPECT_EQ(f.model->tagType, "resultadosPorPersona");
    EXPECT_FALSE(f.model->requestFilter.customProperties.contains("commercialStructureCode"));
    f.model->search(std::string("123"), false, 0, true, false);
    ASSERT_EQ(f.client->requests.size(), 1u);
    const auto& r = f.client->requests[0];
    // Digits are sent as a name here and open nobody, whereas the group flow would open consultant
    // 123 without a request.
    EXPECT_EQ(r.name, "123");
    EXPECT_EQ(r.pageSize, 15);
    EXPECT_EQ(r.situations, std::vector<int64_t>{4});
    // The reverse of the group's request outside Mexico: here roles is an empty list and levels is
    // absent, there roles is absent and levels is empty.
    EXPECT_EQ(r.roles, std::vector<int64_t>{});
    EXPECT_EQ(r.levels, std::nullopt);
    EXPECT_TRUE(f.opened.empty());
}

TEST(ZVMyGroupContainerViewModel, WithoutAUserNothingIsAsked) {
    // Filled by hand because Fixture sets a user; here user stays empty, and the search ends
    // without a request.
    ZVMyGroupContainerViewModel::Dependencies d;
    auto client = std::make_shared<FakeGroupClient>();
    d.client = client;
    d.country = "ARGENTINA";
    auto model = ZVMyGroupContainerViewModel::make(d);
    model->search(std::string("Ana"), false, 0, true, false);
    EXPECT_TRUE(client->requests.empty());
}

TEST(ZVMyGroupContainerViewModel, ANextPageOfAnUnknownScreenAsksEveryPage) {
    Fixture f;
    // A null screen belongs to no page, so the next page is asked of every page, which is one
    // request outside Mexico. The reload with null further down adds none, and the count stays at
    // 1.
    f.model->loadNextPage(nullptr);
    EXPECT_EQ(f.client->requests.size(), 1u);
    f.model->reloadPage(nullptr, false);
    EXPECT_EQ(f.client->requests.size(), 1u);
}

}  // namespace
}  // namespace Zadovov::zv_my_group_container_view_model_test
