// ZVComparisonMatrixTest.cpp — the comparison's slots and its matrix aligned by indicator id.
#include <gtest/gtest.h>

#include "features/indicators/ZVComparisonMatrix.h"
#include "features/indicators/ZVComparisonViewController.h"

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

}  // namespace
}  // namespace Zadovov::zv_comparison_matrix_test
