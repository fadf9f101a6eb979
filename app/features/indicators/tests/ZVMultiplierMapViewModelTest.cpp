// ZVMultiplierMapViewModelTest.cpp — the map of each role: which table, its figures and texts
// along the top, the grid in the table's labels and the axis titles.
#include <gtest/gtest.h>

#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>

#include "features/indicators/ZVMultiplierMapViewController.h"
#include "features/indicators/ZVPeruIndicatorsGroupViewController.h"
#include "platform/uikit/SharedCells.h"

namespace Zadovov::zv_multiplier_map_view_model_test {
namespace {

struct MapCase {
    const char* role;
    bool large;
    int metric1x1, metric1x2, metric2x1, metric2x2;
    const char* firstTop;
    std::vector<std::vector<int>> points;
    const char* axisEnd;
};

TEST(ZVMultiplierMap, FiguresPerRole) {
    const std::vector<std::vector<int>> large{{4, 7, 10, 12}, {3, 6, 8, 10}, {2, 5, 6, 7}, {0, 2, 3, 4}};
    const MapCase cases[] = {
        {"TN2", true, 150, 170, 140, 150, "<-0.99", large, "RED"},
        {"FN1", true, 125, 145, 115, 125, "<0", large, "GD"},
        {"AN", true, 180, 200, 170, 180, "<-0.99", large, "RED"},
        {"ZKE2", false, 0, 0, 0, 0, "", {{6, 12}, {0, 6}}, "GD"},
        {"LIDER", false, 0, 0, 0, 0, "", {{4, 7}, {3, 6}}, "RED"},
        {"Líder", false, 0, 0, 0, 0, "", {{4, 7}, {3, 6}}, "RED"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.role);
        ZVMultiplierMapViewModel model(c.role, "Mapa");
        EXPECT_EQ(model.usesLargeTable(), c.large);
        EXPECT_EQ(model.metrics.metric1x1, c.metric1x1);
        EXPECT_EQ(model.metrics.metric1x2, c.metric1x2);
        EXPECT_EQ(model.metrics.metric2x1, c.metric2x1);
        EXPECT_EQ(model.metrics.metric2x2, c.metric2x2);
        EXPECT_EQ(model.metrics.firstTopValue, c.firstTop);
        EXPECT_EQ(model.metrics.points, c.points);
        const std::string x = model.xAxisText(), y = model.yAxisText();
        EXPECT_EQ(x.substr(x.size() - std::string(c.axisEnd).size()), c.axisEnd);
        EXPECT_EQ(y.substr(y.size() - std::string(c.axisEnd).size()), c.axisEnd);
    }
}

TEST(ZVMultiplierMap, TheLargeTableShowsTheGridAndThePercentages) {
    ZVMultiplierMapViewModel model("TN2", "Mapa");
    auto holder = std::make_shared<sdk::View>(sdk::Rect(0, 0, 300, 300));
    holder->addSubview(model.largeTable);
    model.largeTable->configure(model.metrics, holder->bounds());
    EXPECT_EQ(model.largeTable->grid[0][0]->text(), "4");
    EXPECT_EQ(model.largeTable->grid[3][3]->text(), "4");
    EXPECT_EQ(model.largeTable->grid[3][0]->text(), "0");
    EXPECT_EQ(model.largeTable->metric1x1Label->text(), "150%");
    EXPECT_EQ(model.largeTable->metric1x2Label->text(), "170%");
    EXPECT_EQ(model.largeTable->fourthTopValue->text(), "0.5 o más");
    EXPECT_EQ(model.largeTable->frame(), holder->bounds());
}

TEST(ZVMultiplierMap, EachPercentageStandsInTheOuterCornerOfItsQuadrantOnOneLine) {
    ZVMultiplierMapViewModel model("TN2", "Mapa");
    auto holder = std::make_shared<sdk::View>(sdk::Rect(0, 0, 300, 300));
    holder->addSubview(model.largeTable);
    model.largeTable->configure(model.metrics, holder->bounds());
    const auto& t = *model.largeTable;
    // The grid's cells under the texts along the top: its quadrants are the halves of its rows
    // and of its columns.
    const sdk::Rect topLeft = t.grid[0][0]->frame(), topRight = t.grid[0][3]->frame();
    const sdk::Rect bottomLeft = t.grid[3][0]->frame(), bottomRight = t.grid[3][3]->frame();
    struct Case { const char* name; std::shared_ptr<sdk::Label> label; sdk::Rect cell; const char* text; };
    const Case cases[] = {{"1x1", t.metric1x1Label, topLeft, "150%"},
                          {"1x2", t.metric1x2Label, topRight, "170%"},
                          {"2x1", t.metric2x1Label, bottomLeft, "140%"},
                          {"2x2", t.metric2x2Label, bottomRight, "150%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.label->text(), c.text);
        EXPECT_EQ(c.label->numberOfLines, 1);
        EXPECT_TRUE(c.label->adjustsFontSizeToFitWidth);
        const auto f = c.label->frame();
        EXPECT_GT(f.width(), 0);
        EXPECT_TRUE(c.cell.contains(sdk::Point{f.minX(), f.minY()}) && c.cell.contains(sdk::Point{f.maxX() - 1, f.maxY() - 1}));
    }
    // The percentages of the two column halves and of the two row halves stand apart.
    EXPECT_LT(t.metric1x1Label->frame().maxX(), t.metric1x2Label->frame().minX());
    EXPECT_LT(t.metric1x1Label->frame().maxY(), t.metric2x1Label->frame().minY());
}

TEST(ZVPeruIndicatorsGroup, OneRowPerPersonAndAnEmptyUserPastTheEnd) {
    ZVPeruIndicatorsGroupViewModel model;
    model.setPersons(std::nullopt);
    EXPECT_TRUE(model.cellViewModels.empty());
    model.setPersons(std::vector<ZVPeruIndicatorsModelPerson>{{std::string("Ana"), 11}, {std::nullopt, std::nullopt}});
    ASSERT_EQ(model.cellViewModels.size(), 2u);
    EXPECT_EQ(model.cellViewModels[0]->user.code, 11);
    EXPECT_EQ(model.cellViewModels[0]->user.name.value_or(""), "Ana");
    EXPECT_EQ(model.cellViewModels[1]->user.code, 0);
    EXPECT_EQ(model.cellViewModels[1]->user.name.value_or(""), "");
    EXPECT_EQ(model.cellViewModel(5)->user.code, 0);
    EXPECT_EQ(model.cellViewModels.size(), 2u);
}

// Stands in for the member row that the team area registers under the row's interface file.
class MemberRow final : public sdk::TableViewCell, public ZVPersonCellLoadable {
public:
    using sdk::TableViewCell::TableViewCell;
    void loadPerson(const ZVUser& user, bool isSelected) override {
        loaded.push_back(user.name.value_or("") + (isSelected ? " ticked" : ""));
    }
    void setLabelTitleHeight(double height) override { titleHeight = height; }
    std::vector<std::string> loaded;
    double titleHeight = 18;
};

TEST(ZVPeruIndicatorsGroup, EachPersonIsAMemberRowWithoutItsLevelLine) {
    sdk::Nib::registerFactory(std::string(ZVPersonCellLoadable::nibName), [] { return std::make_shared<MemberRow>(); });
    auto model = std::make_shared<ZVPeruIndicatorsGroupViewModel>();
    model->setPersons(std::vector<ZVPeruIndicatorsModelPerson>{{std::string("Ana"), 11}, {std::string("Rosa"), 12}});
    auto screen = std::make_shared<ZVPeruIndicatorsGroupViewController>(model);
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    navigation->view()->layoutIfNeeded();
    screen->view()->layoutIfNeeded();
    auto table = screen->tableView();
    ASSERT_EQ(table->numberOfRows(0), 2);
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        auto cell = std::dynamic_pointer_cast<MemberRow>(table->cellForRow({0, row}));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->loaded.back(), row == 0 ? "Ana" : "Rosa");
        EXPECT_DOUBLE_EQ(cell->titleHeight, 0);
        EXPECT_EQ(cell->accessibilityIdentifier, "peruIndicatorsGroup.row." + std::to_string(row));
        EXPECT_DOUBLE_EQ(table->rectForRow({0, row}).height(), ZVPeruIndicatorsGroupViewController::rowHeight);
    }
    // The table stands below the navigation bar and fills the rest of the screen.
    EXPECT_DOUBLE_EQ(table->frame().y(), screen->view()->safeAreaInsets().top);
}

}  // namespace
}  // namespace Zadovov::zv_multiplier_map_view_model_test
