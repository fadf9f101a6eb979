// ZVComparisonMatrixTest.cpp — the comparison's slots and its matrix aligned by indicator id.
#include <gtest/gtest.h>
#include <sdk/testing/Testing.h>

#include <sdk/ui/Storyboard.h>

#include <cmath>

#include "features/indicators/ZVComparisonMatrix.h"
#include "features/indicators/ZVComparisonViewController.h"
#include "platform/uikit/SharedCells.h"

namespace Zadovov::zv_comparison_matrix_test {
namespace {

// Order is passed explicitly because it decides the sorting within a slot. With the default value
// type the tests expect a bare number, so a value of 10 shows as "10".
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
    // Seven cells stand in the header even without data: one corner above the names and one for
    // each of the six slots.
    EXPECT_EQ(buildComparisonMatrix({}), (Rows{{"", "", "", "", "", "", ""}}));
}

TEST(ZVComparisonMatrix, RowsAreAlignedByIdWithADashWhereACycleLacksTheIndicator) {
    ZVComparisonSlotLists slots;
    // A list's index fixes its column: slot 0 fills column 1, slot 2 fills column 3. The order
    // values differ between the slots on purpose, so a match by position would put 600 beside
    // "Activas".
    slots[0] = {kpi("1", "Activas", 202301, 10, 1), kpi("2", "Ventas", 202301, 500, 2)};
    // The second cycle orders them the other way round and lacks nothing.
    slots[1] = {kpi("2", "Ventas", 202302, 600, 1), kpi("1", "Activas", 202302, 11, 2)};
    // The third lacks "Activas"; an indicator with an empty name still has its row.
    slots[2] = {kpi("2", "Ventas", 202303, 700, 2), kpi("3", "", 202303, 4, 3)};
    const Rows rows = buildComparisonMatrix(slots);
    // Rows follow the first slot that names an id, so "3", met only in the third slot, comes last.
    // The three unused slots have blank headers but still show a dash in each indicator row.
    const Rows expected{
        {"", "01/2023", "02/2023", "03/2023", "", "", ""},
        {"Activas", "10", "11", "-", "-", "-", "-"},
        {"Ventas", "500", "600", "700", "-", "-", "-"},
        {"", "-", "-", "4", "-", "-", "-"},
    };
    EXPECT_EQ(rows, expected);
}

// Id "9" comes without a name in slot 0 and as "Puntos" in slot 3. Both values must share one row,
// which takes the first name that isn't empty. "Sin id" gets no row although it has a name,
// because rows are keyed by id alone.
TEST(ZVComparisonMatrix, EmptyIdsAreLeftOutAndTheFirstNameGivenNamesTheRow) {
    ZVComparisonSlotLists slots;
    slots[0] = {kpi("", "Sin id", 202301, 1, 1), kpi("9", "", 202301, 2, 2)};
    slots[3] = {kpi("9", "Puntos", 202304, 3, 2)};
    // The empty slots 1 and 2 keep their columns, so 202304 stands in the fourth cycle column
    // instead of moving up beside 202301.
    EXPECT_EQ(buildComparisonMatrix(slots), (Rows{{"", "01/2023", "", "", "04/2023", "", ""},
                                                  {"Puntos", "2", "-", "-", "3", "-", "-"}}));
}

// Only a six-character cycle text has a header; any other length shows nothing.
TEST(ZVComparisonMatrix, TheCycleHeaderNeedsExactlySixCharacters) {
    struct Case {
        std::int64_t cycle;
        const char* header;
    };
    // The first four digits are the year and the last two go in front: 202305 gives "05/2023".
    // Length is the only condition, which is why 100000 passes and gives "00/1000", while 20235
    // and 2023051 give nothing.
    const Case cases[] = {{202305, "05/2023"}, {202312, "12/2023"}, {20235, ""}, {2023051, ""}, {0, ""}, {100000, "00/1000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cycle);
        EXPECT_EQ(comparisonCycleTitle(c.cycle), c.header);
        // The view model's own title must agree with the matrix builder's for each of these
        // numbers.
        EXPECT_EQ(ZVComparisonCollectionViewModel::cycleTitle(c.cycle), c.header);
    }
    ZVComparisonSlotLists slots;
    slots[0] = {kpi("1", "A", 20235, 1, 1)};
    EXPECT_EQ(buildComparisonMatrix(slots)[0][1], "") << "not 5/2023";
}

// beginLoad hands out a token for the load it starts, and store must present the latest one. The
// result of store tells whether the list was kept, so a caller can skip a refresh for a refused
// answer.
TEST(ZVComparisonSlots, ANewLoadClearsTheSlotsAndDropsTheAnswersOfEarlierLoads) {
    ZVComparisonSlots slots;
    const auto first = slots.beginLoad();
    // Handed over as order 2, then 1, to show that storing sorts the list.
    EXPECT_TRUE(slots.store(first, 0, {kpi("2", "B", 202301, 1, 2), kpi("1", "A", 202301, 1, 1)}));
    EXPECT_EQ(slots.lists()[0].front().id, "1");  // sorted by order
    const auto second = slots.beginLoad();
    EXPECT_TRUE(slots.lists()[0].empty());
    // The first token was overtaken by the second load, so the answer is refused and slot 1 stays
    // empty.
    EXPECT_FALSE(slots.store(first, 1, {kpi("1", "A", 202302, 1, 1)}));
    EXPECT_TRUE(slots.lists()[1].empty());
    // Valid slots run from 0 to 5. Index 6 is refused even with the current token, and index 5 is
    // the last one accepted.
    EXPECT_FALSE(slots.store(second, 6, {kpi("1", "A", 202307, 1, 1)}));
    EXPECT_TRUE(slots.store(second, 5, {kpi("1", "A", 202306, 1, 1)}));
    EXPECT_EQ(slots.lists()[5].size(), 1u);
}

// Stands in for the report grids' text cell, which the team area registers under its file.
class ReportCell final : public sdk::CollectionViewCell, public ZVReportCellLoadable {
public:
    using sdk::CollectionViewCell::CollectionViewCell;
    // Keeps what it was given instead of drawing it, so the test can compare each cell with the
    // matrix.
    void loadReport(const std::string& text, bool isTitle) override {
        shown = text;
        title = isTitle;
    }
    std::string shown;
    bool title = false;
};

class SixCycles final : public GraphQLCycleClientProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    // Ignores the asked range and answers before returning, newest cycle first; that order becomes
    // the order of the columns.
    void fetchCycles(int64_t, int64_t, std::function<void(Result<std::vector<ZVCycleNumberRecord>>)> done) override {
        std::vector<ZVCycleNumberRecord> list;
        for (int64_t n : {202611, 202610, 202609, 202608, 202607, 202606}) list.push_back(ZVCycleNumberRecord{n});
        done(Result<std::vector<ZVCycleNumberRecord>>::success(list));
    }
};

// Each cycle answers two indicators, the sales and the activity.
class TwoKpisEachCycle final : public GraphQLIndicatorClientProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchKpis(const std::string&, const std::string&, int64_t cycle, const std::optional<Structure>&,
                   std::function<void(Result<std::vector<IndicatorQL>>)> done) override {
        IndicatorQL sales, activity;
        sales.id = "1";
        sales.name = "Venta de la red";
        sales.order = 1;
        activity.id = "2";
        activity.name = "Actividad de la red";
        activity.order = 2;
        for (auto* i : {&sales, &activity}) {
            i->cycle = cycle;
            // The last two digits of the cycle become the value, 11 for 202611 and 6 for 202606,
            // so each cycle column carries its own number and a swapped column would show.
            i->currentValue = static_cast<float>(cycle % 100);
            i->valueType = ValueType::other;
        }
        done(Result<std::vector<IndicatorQL>>::success({sales, activity}));
    }
    void fetchCoresponsible(int64_t, std::function<void(Result<std::vector<ZVIndicatorCoResponsible>>)>) override {}
    void fetchKpiComposition(const std::string&, const std::string&, std::optional<int64_t>, std::optional<int64_t>,
                             std::function<void(Result<ZVKpiComposition>)>) override {}
};

// As the screen appears the six cycles load into the embedded collection's report cells, seven to
// a row: the names are its first column and the row of cycle headers its first row, both headings;
// the first screen shows the names beside whole cycle columns, and the rest scroll in sideways.
TEST(ZVComparisonScreen, TheNamesAreTheFirstColumnOfTheReportCells) {
    // Registered before the screen loads its view, so the grid builds ReportCell under the nib
    // name; the cast to ReportCell further down depends on it.
    sdk::Nib::registerFactory(std::string(ZVReportCellLoadable::nibName), [] { return std::make_shared<ReportCell>(); });
    auto screen = std::make_shared<ZVComparisonViewController>();
    auto model = screen->collectionViewModel;
    model->graphQLCyclesProtocol = std::make_shared<SixCycles>();
    model->graphQLKpisProtocol = std::make_shared<TwoKpisEachCycle>();
    // The load starts from the stored user's current cycle, so the user needs one here.
    model->storedUser = [] {
        ZVUser user(6006);
        user.currentCycle = std::make_shared<ZVCycle>(ZVCycle::withNumber(202611));
        return std::optional<ZVUser>(user);
    };
    model->coResponsibleCode = [] { return std::optional<std::int64_t>(); };
    screen->loadViewIfNeeded();
    screen->view()->setFrame({0, 0, 390, 844});
    // Appearing starts the load. The queue is drained before the layout so that the grid is laid
    // out with the loaded rows.
    screen->viewWillAppear(false);
    sdk::test::drainMainQueue();
    screen->view()->layoutIfNeeded();
    // The header row and one row for each of the two indicators.
    ASSERT_EQ(model->collectionViewCellViewModels.size(), 3u);
    const auto cycles = screen->cyclesView();
    ASSERT_TRUE(cycles);
    const double column = screen->cycleColumnWidth();
    EXPECT_GE(column, 96);
    // The names take a fixed 150 and the cycle columns share the rest. If the view were the full
    // 390 wide, 240 would remain: two columns of 120 satisfy both checks, while three of 80 would
    // fall under the minimum of 96.
    const double perScreen = (cycles->frame().width() - 150) / column;
    EXPECT_NEAR(perScreen, std::round(perScreen), 1e-9) << "the first screen shows whole cycle columns";
    // The content holds all six cycles, not just those that fit. With columns of 120 it would be
    // 870 wide.
    EXPECT_DOUBLE_EQ(cycles->contentSize().width, 150 + 6 * column);
    auto collection = screen->comparisonCollectionVC();
    ASSERT_TRUE(collection && collection->collectionViewReports);
    // The collection's controller is a child of the screen itself, while its view sits inside the
    // sideways scrolling one.
    EXPECT_EQ(collection->parent(), screen);
    EXPECT_EQ(collection->view()->superview(), cycles);
    auto grid = collection->collectionViewReports;
    grid->layoutIfNeeded();
    EXPECT_EQ(grid->numberOfSections(), 3);
    EXPECT_EQ(grid->numberOfItems(0), 7);
    std::size_t seen = 0;
    for (const auto& cell : grid->visibleCells()) {
        const std::string id = cell->accessibilityIdentifier;
        ASSERT_EQ(id.rfind(std::string(ZVComparisonViewController::cellPrefix), 0), 0u) << id;
        ++seen;
        // An identifier is the prefix, the row, a dot and the column. After the prefix, "2.5"
        // reads as row 2, since stoi stops at the dot, and the text behind the last dot gives
        // column 5.
        const int r = std::stoi(id.substr(std::string(ZVComparisonViewController::cellPrefix).size()));
        const int c = std::stoi(id.substr(id.rfind('.') + 1));
        // Column 0 starts at 0 and column 1 right after the names at 150; column 3 starts at 150
        // plus two cycle columns. Half a point is allowed for rounding.
        EXPECT_NEAR(cell->frame().minX(), c == 0 ? 0 : 150 + column * (c - 1), 0.5) << id;
        EXPECT_NEAR(cell->frame().width(), c == 0 ? 150 : column, 0.5) << id;
        auto report = std::dynamic_pointer_cast<ReportCell>(cell);
        ASSERT_TRUE(report) << id;
        EXPECT_EQ(report->shown, model->matrix[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]) << id;
        EXPECT_EQ(report->title, r == 0 || c == 0) << id;
    }
    // Three rows of seven. Without this count the loop would also pass with few cells or none.
    EXPECT_EQ(seen, 21u);
    EXPECT_EQ(model->matrix[0][1], "11/2026");
    EXPECT_EQ(model->matrix[1][0], "Venta de la red");
    EXPECT_EQ(model->matrix[2][0], "Actividad de la red");
}

// Building the matrix makes its report cells: the names and headers headings, the values contents.
TEST(ZVComparisonViewModel, TheMatrixBecomesReportCellsWithTheNamesFirst) {
    ZVComparisonCollectionViewModel model;
    // Called without any load, so the slots are still empty and only the header row is built.
    model.buildMatrix();
    ASSERT_EQ(model.collectionViewCellViewModels.size(), 1u) << "every slot empty: one row of headings";
    ASSERT_EQ(model.collectionViewCellViewModels[0].size(), 7u);
    for (const auto& cell : model.collectionViewCellViewModels[0]) EXPECT_EQ(cell->typeCell, ZVReportsCellType::titleCell);
    EXPECT_FALSE(model.isLinkItem(sdk::IndexPath{0, 0}));
}

}  // namespace
}  // namespace Zadovov::zv_comparison_matrix_test
