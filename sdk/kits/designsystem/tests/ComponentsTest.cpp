// ComponentsTest.cpp — the design system's controls driven as a user would.
#include <VizDS/Components.h>

#include <gtest/gtest.h>

using namespace VizDS::ui;

TEST(VizDSComponents, ARadioGroupKeepsOneChoiceAndReportsIt) {
    std::vector<std::shared_ptr<VizRadioButton>> group;
    for (int i = 0; i < 3; ++i) group.push_back(std::make_shared<VizRadioButton>());
    for (auto& b : group) b->configureAddToGroup(group);
    std::vector<std::string> chosen;
    for (int i = 0; i < 3; ++i) {
        group[i]->configure("option " + std::to_string(i));
        group[i]->selectionHandler = [&](const std::shared_ptr<VizRadioButton>& b, bool) {
            chosen.push_back(b->radioButton->text);
        };
    }
    EXPECT_TRUE(group[0]->choose());
    EXPECT_TRUE(group[2]->choose());
    EXPECT_FALSE(group[0]->isSelected());
    EXPECT_TRUE(group[2]->isSelected());
    EXPECT_EQ(chosen, (std::vector<std::string>{"option 0", "option 2"}));
}

TEST(VizDSComponents, ACheckboxFlipsAndADisabledOneIgnoresTaps) {
    auto box = std::make_shared<VizCheckbox>();
    std::vector<bool> states;
    box->selectionHandler = [&](bool on) { states.push_back(on); };
    box->toggle();
    box->toggle();
    box->setEnabled(false);
    EXPECT_FALSE(box->toggle());
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

namespace {
struct Entries final : NavigationDrawerDelegate {
    std::vector<std::string> titles{"A", "B"};
    std::vector<int> selected;
    int numberOfItems() override { return static_cast<int>(titles.size()); }
    int numberOfSubitems(int item) override { return item == 1 ? 1 : 0; }
    void didSelectItem(int index) override { selected.push_back(index); }
    void didSelectSubitem(DrawerIndex index) override { selected.push_back(100 + index.subitem); }
    void configureItem(NavigationDrawerItemCell& cell, int index) override { cell.title = titles[index]; }
    void configureSubitem(NavigationDrawerItemCell& cell, DrawerIndex) override { cell.title = "B.1"; }
};
}  // namespace

TEST(VizDSComponents, TheDrawerListsEntriesWithTheirSubEntriesAndReportsSelections) {
    auto drawer = NavigationDrawer::make(std::make_shared<sdk::TableView>());
    auto entries = std::make_shared<Entries>();
    drawer->setDelegate(entries);
    drawer->reloadData();
    auto table = drawer->tableView();
    ASSERT_EQ(table->numberOfRows(0), 3);
    auto cell = std::dynamic_pointer_cast<NavigationDrawerItemCell>(table->cellForRow({0, 2}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->title, "B.1");
    table->userSelectRow({0, 1});
    table->userSelectRow({0, 2});
    EXPECT_EQ(entries->selected, (std::vector<int>{1, 100}));
}
