// ZVComparisonMatrixTest.cpp — the comparison's slots and its matrix aligned by indicator id.
#include <gtest/gtest.h>

#include <sdk/ui/Storyboard.h>

#include <cmath>

#include "features/indicators/ZVComparisonMatrix.h"
#include "features/indicators/ZVComparisonViewController.h"
#include "platform/uikit/SharedCells.h"

namespace Zadovov::zv_comparison_matrix_test {
namespace {

IndicatorQL kpi(std::string id, std::string name, int64_t cycle, float value, int64_t order,
                ValueType type = ValueType::other) {
    IndicatorQL i;
    i.id = std::move(id);
    i.name = std::move(name);
    i.cycle = cycle;
    i.currentValue = value;
    i.order = order;
    i.valueType = type;
    return i;
}

using Rows = std::vector<std::vector<std::string>>;

TEST(ZVComparisonMatrix, EverySlotEmptyGivesTheHeaderRowAlone) {
    EXPECT_EQ(buildComparisonMatrix({}), (Rows{{"", "", "", "", "", "", ""}}));
}

TEST(ZVComparisonMatrix, RowsAreAlignedByIdWithADashWhereACycleLacksTheIndicator) {
    ZVComparisonSlotLists slots;
    slots[0] = {kpi("1", "Activas", 202301, 10, 1), kpi("2", "Ventas", 202301, 500, 2)};
    // The second cycle orders them the other way round and lacks nothing.
    slots[1] = {kpi("2", "Ventas", 202302, 600, 1), kpi("1", "Activas", 202302, 11, 2)};
    // The third lacks "Activas"; an indicator with an empty name still has its row.
    slots[2] = {kpi("2", "Ventas", 202303, 700, 2), kpi("3", "", 202303, 4, 3)};
    const Rows rows = buildComparisonMatrix(slots);
    const Rows expected{
        {"", "01/2023", "02/2023", "03/2023", "", "", ""},
        {"Activas", "10", "11", "-", "-", "-", "-"},
        {"Ventas", "500", "600", "700", "-", "-", "-"},
        {"", "-", "-", "4", "-", "-", "-"},
    };
    EXPECT_EQ(rows, expected);
}

TEST(ZVComparisonMatrix, EmptyIdsAreLeftOutAndTheFirstNameGivenNamesTheRow) {
    ZVComparisonSlotLists slots;
    slots[0] = {kpi("", "Sin id", 202301, 1, 1), kpi("9", "", 202301, 2, 2)};
    slots[3] = {kpi("9", "Puntos", 202304, 3, 2)};
    EXPECT_EQ(buildComparisonMatrix(slots), (Rows{{"", "01/2023", "", "", "04/2023", "", ""},
                                                  {"Puntos", "2", "-", "-", "3", "-", "-"}}));
}

// Only a six-character cycle text has a header; any other length shows nothing.
TEST(ZVComparisonMatrix, TheCycleHeaderNeedsExactlySixCharacters) {
    struct Case {
        std::int64_t cycle;
        const char* header;
    };
    const Case cases[] = {{202305, "05/2023"}, {202312, "12/2023"}, {20235, ""}, {2023051, ""}, {0, ""}, {100000, "00/1000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cycle);
        EXPECT_EQ(comparisonCycleTitle(c.cycle), c.header);
        EXPECT_EQ(ZVComparisonCollectionViewModel::cycleTitle(c.cycle), c.header);
    }
    ZVComparisonSlotLists slots;
    slots[0] = {kpi("1", "A", 20235, 1, 1)};
    EXPECT_EQ(buildComparisonMatrix(slots)[0][1], "") << "not 5/2023";
}

TEST(ZVComparisonSlots, ANewLoadClearsTheSlotsAndDropsTheAnswersOfEarlierLoads) {
    ZVComparisonSlots slots;
    const auto first = slots.beginLoad();
    EXPECT_TRUE(slots.store(first, 0, {kpi("2", "B", 202301, 1, 2), kpi("1", "A", 202301, 1, 1)}));
    EXPECT_EQ(slots.lists()[0].front().id, "1");  // sorted by order
    const auto second = slots.beginLoad();
    EXPECT_TRUE(slots.lists()[0].empty());
    EXPECT_FALSE(slots.store(first, 1, {kpi("1", "A", 202302, 1, 1)}));
    EXPECT_TRUE(slots.lists()[1].empty());
    EXPECT_FALSE(slots.store(second, 6, {kpi("1", "A", 202307, 1, 1)}));
    EXPECT_TRUE(slots.store(second, 5, {kpi("1", "A", 202306, 1, 1)}));
    EXPECT_EQ(slots.lists()[5].size(), 1u);
}

// Stands in for the report grids' text cell, which the team area registers under its file.
class ReportCell final : public sdk::CollectionViewCell, public ZVReportCellLoadable {
public:
    using sdk::CollectionViewCell::CollectionViewCell;
    void loadReport(const std::string& text, bool isTitle) override {
        shown = text;
        title = isTitle;
    }
    std::string shown;
    bool title = false;
};

// The names stay in their own column while the cycles scroll beside them, a page of whole cycle
// columns at a time: no cycle column stands half under the card's right edge at rest, and a row
// is still named once the later cycles are scrolled in. The cycles are the embedded collection's
// report cells, the header row as headings.
TEST(ZVComparisonScreen, TheNamesStayFixedAndTheCyclesScrollInWholeColumns) {
    sdk::Nib::registerFactory(std::string(ZVReportCellLoadable::nibName), [] { return std::make_shared<ReportCell>(); });
    auto screen = std::make_shared<ZVComparisonViewController>();
    screen->loadViewIfNeeded();
    screen->view()->setFrame({0, 0, 390, 844});
    screen->collectionViewModel->matrix = {{"", "", "11/2026", "10/2026", "09/2026", "08/2026", "07/2026"},
                                           {"Venta de la red", "-", "$512,000", "$492,000", "$461,000", "$532,000", "$451,000"},
                                           {"Actividad de la red", "-", "71.00%", "68.16%", "63.90%", "73.84%", "62.48%"}};
    screen->renderMatrix();
    screen->view()->layoutIfNeeded();
    const auto names = screen->namesView();
    const auto cycles = screen->cyclesView();
    ASSERT_TRUE(names && cycles);
    EXPECT_TRUE(cycles->isPagingEnabled);
    EXPECT_DOUBLE_EQ(cycles->frame().minX(), names->frame().maxX()) << "the cycles start where the names end";
    EXPECT_DOUBLE_EQ(cycles->frame().maxX(), cycles->superview()->bounds().width()) << "and reach the card's edge";
    const double column = screen->cycleColumnWidth();
    EXPECT_GE(column, 96);
    const double perPage = cycles->frame().width() / column;
    EXPECT_NEAR(perPage, std::round(perPage), 1e-9) << "a page shows whole columns";
    EXPECT_GE(std::round(perPage), 1);
    EXPECT_DOUBLE_EQ(cycles->contentSize().width, 6 * column);
    std::size_t namesSeen = 0, cyclesSeen = 0;
    for (const auto& cell : names->subviews()) {
        ++namesSeen;
        EXPECT_LE(cell->frame().maxX(), names->frame().width()) << cell->accessibilityIdentifier;
    }
    auto collection = screen->comparisonCollectionVC();
    ASSERT_TRUE(collection && collection->collectionViewReports);
    EXPECT_EQ(collection->parent(), screen);
    EXPECT_EQ(collection->view()->superview(), cycles);
    EXPECT_DOUBLE_EQ(collection->view()->frame().width(), 6 * column);
    auto grid = collection->collectionViewReports;
    grid->layoutIfNeeded();
    EXPECT_EQ(grid->numberOfSections(), 3);
    for (const auto& cell : grid->visibleCells()) {
        const std::string id = cell->accessibilityIdentifier;
        ASSERT_EQ(id.rfind(std::string(ZVComparisonViewController::cellPrefix), 0), 0u) << id;
        ++cyclesSeen;
        const int r = std::stoi(id.substr(std::string(ZVComparisonViewController::cellPrefix).size()));
        const int c = std::stoi(id.substr(id.rfind('.') + 1));
        EXPECT_GE(c, 1) << id;
        EXPECT_NEAR(cell->frame().minX(), column * (c - 1), 0.5) << id;
        EXPECT_NEAR(cell->frame().width(), column, 0.5) << id;
        auto report = std::dynamic_pointer_cast<ReportCell>(cell);
        ASSERT_TRUE(report) << id;
        EXPECT_EQ(report->shown, screen->collectionViewModel->matrix[r][c]) << id;
        EXPECT_EQ(report->title, r == 0) << id;
    }
    EXPECT_EQ(namesSeen, 3u);
    EXPECT_EQ(cyclesSeen, 18u);
}

}  // namespace
}  // namespace Zadovov::zv_comparison_matrix_test
