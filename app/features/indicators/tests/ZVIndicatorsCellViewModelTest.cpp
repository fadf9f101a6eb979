// ZVIndicatorsCellViewModelTest.cpp — the rows of the indicators table: sorted indicator rows, the
// two section titles in their places and never past the end, deeper levels added as cards, the
// multiplier row first and its map button.
#include <gtest/gtest.h>

#include <deque>

#include "features/indicators/ZVIndicatorsViewModel.h"

namespace Zadovov::zv_indicators_cell_view_model_test {
namespace {

// Follows indicator answers into the rows of the table. Some tests hand made-up indicators
// straight to buildSections; others run loadIndicators with a fake client that stays silent or
// answers on request, and with a commercial source that answers at once. The rows helper then
// flattens listCell() into short texts, so order, titles and the multiplier row can be compared as
// one list. Callbacks are checked for the moment they are taken over and for the argument they
// pass on.
IndicatorQL indicator(std::string id, int64_t order, bool hasGain = false) {
    IndicatorQL i;
    i.id = std::move(id);
    i.order = order;
    i.hasGain = hasGain;
    return i;
}

// Keeps every request open.
class SilentKpis final : public GraphQLIndicatorClientProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    // The callback is dropped uncalled, so rows that appear after a load come from the commercial
    // source and not from this client.
    void fetchKpis(const std::string&, const std::string&, int64_t, const std::optional<Structure>&,
                   std::function<void(Result<std::vector<IndicatorQL>>)>) override {}
    void fetchCoresponsible(int64_t, std::function<void(Result<std::vector<ZVIndicatorCoResponsible>>)>) override {}
    void fetchKpiComposition(const std::string&, const std::string&, std::optional<int64_t>, std::optional<int64_t>,
                             std::function<void(Result<ZVKpiComposition>)>) override {}
};

// Keeps every request open until the test answers the oldest.
class QueuedKpis final : public GraphQLIndicatorClientProtocol {
public:
    // Waiting callbacks in the order of their requests, the oldest at the front.
    std::deque<std::function<void(Result<std::vector<IndicatorQL>>)>> open;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchKpis(const std::string&, const std::string&, int64_t, const std::optional<Structure>&,
                   std::function<void(Result<std::vector<IndicatorQL>>)> done) override {
        open.push_back(std::move(done));
    }
    void fetchCoresponsible(int64_t, std::function<void(Result<std::vector<ZVIndicatorCoResponsible>>)>) override {}
    void fetchKpiComposition(const std::string&, const std::string&, std::optional<int64_t>, std::optional<int64_t>,
                             std::function<void(Result<ZVKpiComposition>)>) override {}
    void answer(std::vector<IndicatorQL> list) {
        // ASSERT leaves this function when nothing is waiting, which keeps front() and pop_front()
        // off an empty queue. The calling test itself runs on.
        ASSERT_FALSE(open.empty());
        // Taken off the queue before it runs, because the call may start a further request that
        // lands in the same queue.
        auto done = std::move(open.front());
        open.pop_front();
        done(Result<std::vector<IndicatorQL>>::success(std::move(list)));
    }
};

std::shared_ptr<ZVIndicatorsViewModel> makeModel() {
    // No client and an empty commercial source: meant for tests that call buildSections themselves
    // and start no load.
    return std::make_shared<ZVIndicatorsViewModel>(nullptr, ZVIndicatorsCommercialSource{}, "1", std::nullopt, false);
}

// The rows as short texts: the indicator id, "T:" and a title, "M" for the multiplier.
std::vector<std::string> rows(const ZVIndicatorsViewModel& model) {
    std::vector<std::string> out;
    // The kind decides which member of a row may be read. Whatever is neither separator nor
    // multiplier is taken as an indicator row, so its indicator must be set.
    for (const auto& row : model.listCell()) {
        if (row.kind == IndicatorCellType::Kind::separator) out.push_back("T:" + row.separator->title);
        else if (row.kind == IndicatorCellType::Kind::multiplier) out.push_back("M");
        else out.push_back(row.indicator->id);
    }
    return out;
}

TEST(ZVIndicatorRows, AreSortedByOrderWithTiesInAnswerOrder) {
    auto model = makeModel();
    // b1 and b2 share order 2 and must keep the order they came in, which calls for a stable sort.
    model->buildSections({indicator("c", 3), indicator("a", 1), indicator("b1", 2), indicator("b2", 2)});
    EXPECT_EQ(rows(*model), (std::vector<std::string>{"a", "b1", "b2", "c"}));
    EXPECT_EQ(model->cellIdentifier(0), "ZVIndicatorsCell");
    // An index past the last row gives an empty identifier instead of reading outside the list.
    EXPECT_EQ(model->cellIdentifier(9), "");
}

// total includes the rows counted in before: five indicators after two rows make 7. first and
// second are places in the finished table, so second already counts the first title.
struct TitleCase {
    const char* name;
    std::size_t before, earnings, total;
    bool colombia;
    std::size_t first, second;
};

TEST(ZVIndicatorRows, SectionTitlePlaces) {
    // Outside Colombia the second title comes right after the earnings rows: 0 + 2 + 1 = 3, or 2 +
    // 0 + 1 = 3 when there are none. In Colombia it may reach total + 1 at most, the end of the
    // list once the first title is in: 3 + 1 = 4 and 1 + 1 = 2.
    const TitleCase cases[] = {
        {"no rows before, two earnings of three", 0, 2, 3, false, 0, 3},
        {"two rows before, no earnings", 2, 0, 5, false, 2, 3},
        {"Colombia with five indicators after two rows", 2, 1, 7, true, 2, 6},
        {"Colombia with one indicator: never past the end", 2, 1, 3, true, 2, 4},
        {"Colombia with nothing before", 0, 0, 1, true, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sectionTitleIndexes(c.before, c.earnings, c.total, c.colombia), std::make_pair(c.first, c.second));
    }
}

TEST(ZVIndicatorRows, TitlesGoAroundTheEarningsIndicators) {
    auto model = makeModel();
    // Has to be set before buildSections, which puts the titles in while it makes the rows.
    model->showsSectionTitles = true;
    model->buildSections({indicator("e1", 1, true), indicator("e2", 2, true), indicator("o", 3)});
    EXPECT_EQ(rows(*model), (std::vector<std::string>{"T:INDICADORES DE GANANCIA", "e1", "e2", "T:OTROS INDICADORES", "o"}));
    EXPECT_EQ(model->cellIdentifier(0), "ZVIndicatorSeparatorCell");
}

TEST(ZVIndicatorRows, WithoutTitlesThereIsNoSeparator) {
    auto model = makeModel();
    // One indicator has a gain, so the missing titles are due to the flag and not to the data.
    model->buildSections({indicator("e1", 1, true), indicator("o", 3)});
    EXPECT_EQ(rows(*model), (std::vector<std::string>{"e1", "o"}));
}

TEST(ZVIndicatorRows, ColombiasShortListKeepsEveryRowAndBothTitles) {
    auto model = makeModel();
    model->showsSectionTitles = true;
    model->colombia = true;
    // With a single row the titles take places 1 and 2, both below it. Place 2 exists only once
    // the first title is in, so the order of insertion matters.
    model->buildSections({indicator("e", 1, true)});
    EXPECT_EQ(rows(*model), (std::vector<std::string>{"e", "T:INDICADORES DE GANANCIA", "T:OTROS INDICADORES"}));
}

// A deeper level's answer, as the load of a role with two levels brings it, adds a card to the
// rows already shown: each row takes the first indicator with its id; one no row waits for is
// not shown.
TEST(ZVIndicatorRows, DeeperLevelsBecomeCardsOfTheirRows) {
    auto kpis = std::make_shared<QueuedKpis>();
    ZVIndicatorsCommercialSource commercial;
    commercial.storedToken = [] { return std::string("token"); };
    // Answers within the call and with an empty list, so no multiplier row is made and row 0 is
    // the first indicator.
    commercial.fetchIndicators = [](int64_t, auto done) { done(std::vector<ZVServiceClient::ZVAnyIndicator>{}); };
    auto model = std::make_shared<ZVIndicatorsViewModel>(kpis, commercial, "1", std::string("LNN"), true);
    model->loadIndicators(5);
    // The first answer makes the rows. They must exist before the deeper answer, which looks for
    // them by id.
    kpis->answer({indicator("a", 1), indicator("b", 2)});
    std::vector<std::size_t> filled;
    // Set after the first answer, so it records the later filling alone: a single entry of 2 means
    // one call with both cards.
    model->listCell()[1].row->onFillIndicators = [&](const std::vector<IndicatorQL>& list) { filled.push_back(list.size()); };
    IndicatorQL secondB = indicator("b", 2);
    secondB.name = "later";
    // b comes twice, first unnamed and then as "later", and x matches no row. Row b must take the
    // unnamed one and x must vanish. The different order of the list must not move the rows.
    kpis->answer({indicator("b", 2), indicator("x", 9), indicator("a", 1), secondB});
    EXPECT_EQ(model->listCell()[0].row->indicators.size(), 2u);
    ASSERT_EQ(model->listCell()[1].row->indicators.size(), 2u);
    EXPECT_EQ(model->listCell()[1].row->indicators[1].name, "") << "the first indicator with the row's id";
    EXPECT_EQ(filled, std::vector<std::size_t>{2});
    EXPECT_EQ(rows(*model), (std::vector<std::string>{"a", "b"}));
}

TEST(ZVIndicatorRows, TheSeeResultCallbackIsTheOneOfWhenTheRowWasMade) {
    auto model = makeModel();
    std::vector<std::string> seen;
    model->onTouchButtonSeeResult = [&](const IndicatorQL& i) { seen.push_back("first:" + i.id); };
    model->buildSections({indicator("a", 1)});
    // Replacing the model's callback does not reach rows already made, so a screen has to set it
    // before the rows are built.
    model->onTouchButtonSeeResult = [&](const IndicatorQL& i) { seen.push_back("second:" + i.id); };
    const auto& row = model->listCell()[0].row;
    row->onTouchButtonSeeResult(row->indicators.front());
    EXPECT_EQ(seen, std::vector<std::string>{"first:a"});
}

TEST(ZVIndicatorRows, TheMultiplierRowComesFirstAndItsButtonNamesTheRole) {
    auto kpis = std::make_shared<SilentKpis>();
    ZVIndicatorsCommercialSource commercial;
    commercial.storedToken = [] { return std::string("token"); };
    // The second record stays without an amount; the 120 expected below shows that the first one
    // feeds the row.
    ZVDolmModelSellerIndicator first, second;
    first.realizedAmount = ZVNumber(120);
    commercial.fetchIndicators = [&](int64_t, auto done) {
        done(std::vector<ZVServiceClient::ZVAnyIndicator>{first, second});
    };
    // Runs once with a role name and once without, where the button must pass an empty text.
    for (const auto& role : {std::optional<std::string>("FN2"), std::optional<std::string>()}) {
        auto model = std::make_shared<ZVIndicatorsViewModel>(kpis, commercial, "1", std::string("FN2"), true);
        ZVUser user(7);
        user.roleName = role;
        model->user = user;
        std::vector<std::string> pressed;
        model->onMultipliersPressed = [&](const std::string& name) { pressed.push_back(name); };
        model->loadIndicators(5);
        ASSERT_FALSE(model->listCell().empty());
        const auto& row = model->listCell().front();
        ASSERT_EQ(row.kind, IndicatorCellType::Kind::multiplier);
        EXPECT_EQ(model->cellIdentifier(0), "ZVIndicatorsMultiplierTableViewCell");
        ASSERT_TRUE(row.multiplier);
        EXPECT_EQ(row.multiplier->completed, std::optional<float>(120));
        // The row's callback takes no argument; the role name is added on the way to the model's
        // callback.
        row.multiplier->onMultipliersPressed();
        EXPECT_EQ(pressed, std::vector<std::string>{role.value_or("")});
    }
}

}  // namespace
}  // namespace Zadovov::zv_indicators_cell_view_model_test
