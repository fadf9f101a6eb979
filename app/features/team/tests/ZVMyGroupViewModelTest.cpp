// ZVMyGroupViewModelTest.cpp — one group page: letter sections, paging by answer length,
// appending, the segment filter, the cached row view models and the tick count.
#include <gtest/gtest.h>

#include "TeamTestSupport.h"
#include "features/team/group/ZVMyGroupViewModel.h"

namespace Zadovov::zv_my_group_view_model_test {
namespace {

using team_test::ScopedRoles;
using team_test::userNamed;

// Stands in for the screen behind the model: each callback ignores its arguments and adds to its
// own counter, so a test can tell how often the model called out and through which method.
class CountingDelegate final : public ZVMyGroupViewModelDelegate {
public:
    int selected = 0, counts = 0, reloads = 0, nextPages = 0;
    void didSelectUser(const ZVUser&) override { ++selected; }
    void didChangeSelectedCount() override { ++counts; }
    void reloadPage(const std::shared_ptr<sdk::ViewController>&, bool) override { ++reloads; }
    void loadNextPage(const std::shared_ptr<sdk::ViewController>&) override { ++nextPages; }
};

// A section is the first character of the name upper-cased: an accented initial has a section
// of its own ("ana", "Ángela", "beatriz", a digit give A, Á, B and "#"), in answer order.
TEST(ZVMyGroupViewModel, SectionsFollowTheFirstLetterInAnswerOrder) {
    ZVMyGroupViewModel model;
    // Seven users give four sections. Users 5 and 6 have no usable name and land in none, not even
    // "#". "alba" comes last but joins the A section already opened by "ana", so section 0 holds
    // codes 1 and 7 in that order.
    model.update(std::vector<ZVUser>{userNamed(1, "ana"), userNamed(2, "Ángela"), userNamed(3, "beatriz"), userNamed(4, "9 de Julio"),
                                     userNamed(5, ""), userNamed(6, std::nullopt), userNamed(7, "alba")},
                 false);
    EXPECT_EQ(model._sectionsArray, (std::vector<std::string>{"A", "Á", "B", "#"}));
    EXPECT_EQ(model.numberOfRows(0), 2);
    EXPECT_EQ(model.user({0, 1})->code, 7);
    EXPECT_EQ(model.user({1, 0})->code, 2);
    EXPECT_EQ(model.sectionTitle(3), "#");
    // An index past the last section gives an empty title instead of failing.
    EXPECT_EQ(model.sectionTitle(9), "");
}

TEST(ZVMyGroupViewModel, ASectionIsTheFirstCharacterUpperCasedInAnyScript) {
    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"ángela", "Á"}, {"Érica", "É"},  {"úrsula", "Ú"}, {"ñandú", "Ñ"},     {"Ñandú", "Ñ"},
        {"çedro", "Ç"},  {"ωmega", "Ω"},  {"日本", "日"},  {"_x", "#"},         {"9 de Julio", "#"},
        {"zoe", "Z"},    {"A\u0301na", "A\u0301"},  // a letter and its combining accent are one character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ZVMyGroupViewModel::sectionTitleOf(c.name), std::optional<std::string>(c.expected));
    }
    // With no first character there is no title at all. That differs from "#", which stands for a
    // first character that is not a letter, such as a digit or an underscore.
    EXPECT_EQ(ZVMyGroupViewModel::sectionTitleOf(""), std::nullopt);
}

TEST(ZVMyGroupViewModel, AShortAnswerIsTheLastPageAndFurtherPagesAppend) {
    ZVMyGroupViewModel model;
    std::vector<ZVUser> fifteen;
    // All fifteen names start with A, so they share one section, and an answer of this length
    // still leaves a next page to fetch.
    for (int i = 0; i < 15; ++i) fifteen.push_back(userNamed(i, "Ana " + std::to_string(i)));
    model.update(fifteen, false);
    EXPECT_TRUE(model.paginatedTableHandler.canFetchNextPage());
    // With true the answer is added to what is held: 15 + 1 = 16 users, and "Zoe" opens a second
    // section after A. One user is a short answer, so paging stops.
    model.update(std::vector<ZVUser>{userNamed(100, "Zoe")}, true);
    EXPECT_FALSE(model.paginatedTableHandler.canFetchNextPage());
    EXPECT_EQ(model.noFilteredData->size(), 16u);
    EXPECT_EQ(model._sectionsArray, (std::vector<std::string>{"A", "Z"}));
    // A missing answer with the append flag off empties the sections; the earlier users do not
    // stay on show.
    model.update(std::nullopt, false);
    EXPECT_TRUE(model._sectionsArray.empty());
}

TEST(ZVMyGroupViewModel, ASegmentKeepsTheMembersOfItsProfilesRoles) {
    // The first list feeds the leader segment and the second the consultant one: code 10 makes Ana
    // a leader and code 2 makes Bea a consultant. Caro has no role code, so only the model left on
    // its default segment keeps her.
    ScopedRoles roles(std::vector<std::int64_t>{10}, std::vector<std::int64_t>{1, 2});
    ZVMyGroupViewModel leader, consultant, all;
    leader.segmentedOption = SegmentedOption::leader;
    consultant.segmentedOption = SegmentedOption::consultant;
    const std::vector<ZVUser> list = {userNamed(1, "Ana", 10), userNamed(2, "Bea", 2), userNamed(3, "Caro", std::nullopt)};
    EXPECT_EQ(leader.membersOfSegment(list).size(), 1u);
    EXPECT_EQ(consultant.membersOfSegment(list).size(), 1u);
    EXPECT_EQ(all.membersOfSegment(list).size(), 3u);
}

TEST(ZVMyGroupViewModel, RowModelsAreKeptWithTheirTicksAcrossReloads) {
    auto delegate = std::make_shared<CountingDelegate>();
    ZVMyGroupViewModel model;
    model.delegate = delegate;
    model.update(std::vector<ZVUser>{userNamed(1, "Ana"), userNamed(2, "Bea")}, false);
    // Paths are {section, row}: Ana is {0, 0} under A and Bea is {1, 0} under B.
    model.setRowSelected({1, 0}, true);
    EXPECT_EQ(model.totalSelected, 1);
    EXPECT_EQ(delegate->counts, 1);
    // The reload replaces the list. Bea returns as a new ZVUser and still has her tick, while
    // Aldo, now at Ana's old path, starts without one.
    model.update(std::vector<ZVUser>{userNamed(0, "Aldo"), userNamed(2, "Bea")}, false);
    EXPECT_TRUE(model.cellViewModel({1, 0})->isSelected);
    EXPECT_FALSE(model.cellViewModel({0, 0})->isSelected);
    // A path that matches no row is skipped, so three paths give two users.
    EXPECT_EQ(model.users({{1, 0}, {5, 5}, {0, 0}}).size(), 2u);
    model.didSelectUser({0, 0});
    EXPECT_EQ(delegate->selected, 1);
    // Opening a member reports her to the delegate and leaves the tick count alone.
    EXPECT_EQ(model.totalSelected, 1);
}

TEST(ZVMyGroupViewModel, TheNextPageIsAskedOnceUntilAnAnswerAllowsIt) {
    auto delegate = std::make_shared<CountingDelegate>();
    ZVMyGroupViewModel model;
    model.delegate = delegate;
    model.fetchNextPage(nullptr);
    // The first call moves currentPage from 1 to 2 and asks the delegate; this second one is
    // dropped because that page is still awaited.
    model.fetchNextPage(nullptr);
    EXPECT_EQ(delegate->nextPages, 1);
    EXPECT_EQ(model.paginatedTableHandler.currentPage, 2);
    // Marks the awaited page as loaded, which lets the next call through. Without it the count
    // would stay at 1.
    model.paginatedTableHandler.pageDidLoad();
    model.fetchNextPage(nullptr);
    EXPECT_EQ(delegate->nextPages, 2);
}

}  // namespace
}  // namespace Zadovov::zv_my_group_view_model_test
