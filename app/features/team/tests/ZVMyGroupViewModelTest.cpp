// ZVMyGroupViewModelTest.cpp — one group page: letter sections, paging by answer length,
// appending, the segment filter, the cached row view models and the tick count.
#include <gtest/gtest.h>

#include "TeamTestSupport.h"
#include "features/team/group/ZVMyGroupViewModel.h"

namespace Zadovov::zv_my_group_view_model_test {
namespace {

using team_test::ScopedRoles;
using team_test::userNamed;

class CountingDelegate final : public ZVMyGroupViewModelDelegate {
public:
    int selected = 0, counts = 0, reloads = 0, nextPages = 0;
    void didSelectUser(const ZVUser&) override { ++selected; }
    void didChangeSelectedCount() override { ++counts; }
    void reloadPage(const std::shared_ptr<sdk::ViewController>&, bool) override { ++reloads; }
    void loadNextPage(const std::shared_ptr<sdk::ViewController>&) override { ++nextPages; }
};

// Sections are the letters of the consultant's language as her phone indexes a list: an
// accented initial joins its letter ("Ángela" under "A"), while "Ñ" is a letter of Spanish.
TEST(ZVMyGroupViewModel, SectionsFollowTheFirstLetterInAnswerOrder) {
    ZVMyGroupViewModel model;
    model.update(std::vector<ZVUser>{userNamed(1, "ana"), userNamed(2, "Ángela"), userNamed(3, "beatriz"), userNamed(4, "9 de Julio"),
                                     userNamed(5, ""), userNamed(6, std::nullopt), userNamed(7, "alba")},
                 false);
    EXPECT_EQ(model._sectionsArray, (std::vector<std::string>{"A", "B", "#"}));
    EXPECT_EQ(model.numberOfRows(0), 3);
    EXPECT_EQ(model.user({0, 1})->code, 2);
    EXPECT_EQ(model.user({0, 2})->code, 7);
    EXPECT_EQ(model.sectionTitle(2), "#");
    EXPECT_EQ(model.sectionTitle(9), "");
    EXPECT_EQ(ZVMyGroupViewModel::sectionTitleOf("ñandú"), "Ñ");
    EXPECT_EQ(ZVMyGroupViewModel::sectionTitleOf("Ωmega"), "Ω");
}

TEST(ZVMyGroupViewModel, ASectionIsTheIndexLetterOfTheLanguage) {
    struct Case {
        const char* name;
        const char* language;
        const char* expected;
    };
    const Case cases[] = {
        {"Ángela", "es", "A"}, {"Érica", "es", "E"}, {"Úrsula", "es", "U"}, {"ñandú", "es", "Ñ"},
        {"Ñandú", "en", "N"},  {"Álvaro", "en", "A"}, {"Çedro", "pt-BR", "C"}, {"Ωmega", "es", "Ω"},
        {"日本", "es", "日"},  {"_x", "es", "#"},      {"Émilie", "xx", "E"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " in " + c.language);
        EXPECT_EQ(ZVMyGroupViewModel::sectionTitleOf(c.name, c.language), std::optional<std::string>(c.expected));
    }
    EXPECT_EQ(ZVMyGroupViewModel::sectionTitleOf("", "es"), std::nullopt);
}

TEST(ZVMyGroupViewModel, AShortAnswerIsTheLastPageAndFurtherPagesAppend) {
    ZVMyGroupViewModel model;
    std::vector<ZVUser> fifteen;
    for (int i = 0; i < 15; ++i) fifteen.push_back(userNamed(i, "Ana " + std::to_string(i)));
    model.update(fifteen, false);
    EXPECT_TRUE(model.paginatedTableHandler.canFetchNextPage());
    model.update(std::vector<ZVUser>{userNamed(100, "Zoe")}, true);
    EXPECT_FALSE(model.paginatedTableHandler.canFetchNextPage());
    EXPECT_EQ(model.noFilteredData->size(), 16u);
    EXPECT_EQ(model._sectionsArray, (std::vector<std::string>{"A", "Z"}));
    model.update(std::nullopt, false);
    EXPECT_TRUE(model._sectionsArray.empty());
}

TEST(ZVMyGroupViewModel, ASegmentKeepsTheMembersOfItsProfilesRoles) {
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
    model.setRowSelected({1, 0}, true);
    EXPECT_EQ(model.totalSelected, 1);
    EXPECT_EQ(delegate->counts, 1);
    model.update(std::vector<ZVUser>{userNamed(0, "Aldo"), userNamed(2, "Bea")}, false);
    EXPECT_TRUE(model.cellViewModel({1, 0})->isSelected);
    EXPECT_FALSE(model.cellViewModel({0, 0})->isSelected);
    EXPECT_EQ(model.users({{1, 0}, {5, 5}, {0, 0}}).size(), 2u);
    model.didSelectUser({0, 0});
    EXPECT_EQ(delegate->selected, 1);
    EXPECT_EQ(model.totalSelected, 1);
}

TEST(ZVMyGroupViewModel, TheNextPageIsAskedOnceUntilAnAnswerAllowsIt) {
    auto delegate = std::make_shared<CountingDelegate>();
    ZVMyGroupViewModel model;
    model.delegate = delegate;
    model.fetchNextPage(nullptr);
    model.fetchNextPage(nullptr);
    EXPECT_EQ(delegate->nextPages, 1);
    EXPECT_EQ(model.paginatedTableHandler.currentPage, 2);
    model.paginatedTableHandler.pageDidLoad();
    model.fetchNextPage(nullptr);
    EXPECT_EQ(delegate->nextPages, 2);
}

}  // namespace
}  // namespace Zadovov::zv_my_group_view_model_test
