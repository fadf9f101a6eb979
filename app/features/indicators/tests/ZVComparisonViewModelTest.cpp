// ZVComparisonViewModelTest.cpp — the comparison's load: six cycles around the current one at the
// network depth for the person (or her co-responsible), each answer in its own slot, answers of
// a superseded load dropped, and every failure or missing prerequisite reported.
#include <gtest/gtest.h>

#include <deque>

#include "features/indicators/ZVComparisonViewController.h"

namespace Zadovov::zv_comparison_view_model_test {
namespace {

// Answers before returning. Unset numbers stand for a failed request, while an empty vector is a
// successful answer without cycles; the tests need both cases.
class Cycles final : public GraphQLCycleClientProtocol {
public:
    std::optional<std::vector<int64_t>> numbers;
    std::vector<std::pair<int64_t, int64_t>> asked;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchCycles(int64_t initial, int64_t offset, std::function<void(Result<std::vector<ZVCycleNumberRecord>>)> done) override {
        asked.emplace_back(initial, offset);
        if (!numbers) return done(Result<std::vector<ZVCycleNumberRecord>>::error("down"));
        std::vector<ZVCycleNumberRecord> list;
        for (auto n : *numbers) list.push_back(ZVCycleNumberRecord{n});
        done(Result<std::vector<ZVCycleNumberRecord>>::success(list));
    }
};

// Holds each request's callback instead of answering, so a test decides when and in which order
// the answers arrive. That is how late and swapped answers are produced.
class Kpis final : public GraphQLIndicatorClientProtocol {
public:
    struct Call {
        std::string user, depth;
        int64_t cycle;
        std::function<void(Result<std::vector<IndicatorQL>>)> done;
    };
    std::deque<Call> calls;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchKpis(const std::string& user, const std::string& depth, int64_t cycle, const std::optional<Structure>&,
                   std::function<void(Result<std::vector<IndicatorQL>>)> done) override {
        calls.push_back({user, depth, cycle, std::move(done)});
    }
    void fetchCoresponsible(int64_t, std::function<void(Result<std::vector<ZVIndicatorCoResponsible>>)>) override {}
    void fetchKpiComposition(const std::string&, const std::string&, std::optional<int64_t>, std::optional<int64_t>,
                             std::function<void(Result<ZVKpiComposition>)>) override {}
};

// The name is "n" followed by the id, so id "new" appears in the matrix as "nnew".
IndicatorQL kpi(std::string id, int64_t cycle, float value) {
    IndicatorQL i;
    i.id = id;
    i.name = "n" + id;
    i.cycle = cycle;
    i.currentValue = value;
    i.valueType = ValueType::other;
    return i;
}

// The model's callbacks capture this, so a fixture has to stay where it was built, neither copied
// nor moved, for as long as the model may call them.
struct Fixture {
    std::shared_ptr<Cycles> cycles = std::make_shared<Cycles>();
    std::shared_ptr<Kpis> kpis = std::make_shared<Kpis>();
    std::shared_ptr<ZVComparisonCollectionViewModel> model = std::make_shared<ZVComparisonCollectionViewModel>();
    int errors = 0, changes = 0;
    std::optional<std::int64_t> co;
    Fixture() {
        model->graphQLCyclesProtocol = cycles;
        model->graphQLKpisProtocol = kpis;
        model->storedUser = [] {
            ZVUser user(2002);
            user.currentCycle = std::make_shared<ZVCycle>(ZVCycle::withNumber(202405));
            return std::optional<ZVUser>(user);
        };
        // Reads co when the model asks, not when the fixture is built, so a test may set it any
        // time before loading.
        model->coResponsibleCode = [this] { return co; };
        model->errorComparison = [this] { ++errors; };
        model->onDataChanged = [this] { ++changes; };
    }
};

TEST(ZVComparisonViewModel, AsksSixCyclesAtTheNetworkDepthAndFillsEachSlot) {
    Fixture f;
    // Seven numbers for six slots. The step from 202401 to 202318 shows that cycles are taken as
    // answered and not found by subtracting one.
    f.cycles->numbers = std::vector<int64_t>{202405, 202404, 202403, 202402, 202401, 202318, 202317};
    f.model->loadComparison(std::nullopt);
    // The request starts at the user's current cycle, and the negative offset reaches back six
    // from it.
    EXPECT_EQ(f.cycles->asked, (std::vector<std::pair<int64_t, int64_t>>{{202405, -6}}));
    ASSERT_EQ(f.kpis->calls.size(), 6u);  // no slot for the seventh
    EXPECT_EQ(f.kpis->calls[0].user, "2002");
    EXPECT_EQ(f.kpis->calls[0].depth, "Rede");
    EXPECT_EQ(f.kpis->calls[5].cycle, 202318);
    // Answers in any order, each to its own slot.
    f.kpis->calls[1].done(Result<std::vector<IndicatorQL>>::success({kpi("a", 202404, 4)}));
    f.kpis->calls[0].done(Result<std::vector<IndicatorQL>>::success({kpi("a", 202405, 5), kpi("b", 202405, 7)}));
    // The matrix is rebuilt and announced after each answer, without waiting for the four that are
    // still open.
    EXPECT_EQ(f.changes, 2);
    ASSERT_EQ(f.model->matrix.size(), 3u);
    EXPECT_EQ(f.model->matrix[0][1], "05/2024");
    EXPECT_EQ(f.model->matrix[0][2], "04/2024");
    // Row 2 is "b", which only 202405 answered, so the 202404 column shows a dash there.
    EXPECT_EQ(f.model->matrix[2][2], "-");
}

TEST(ZVComparisonViewModel, ANewLoadDropsTheAnswersOfTheOldOne) {
    Fixture f;
    f.cycles->numbers = std::vector<int64_t>{202405};
    f.model->loadComparison(std::nullopt);
    f.model->loadComparison(std::nullopt);
    // One cycle for each load: calls[0] belongs to the first and calls[1] to the second.
    ASSERT_EQ(f.kpis->calls.size(), 2u);
    f.kpis->calls[0].done(Result<std::vector<IndicatorQL>>::success({kpi("old", 202405, 1)}));
    // A dropped answer must not announce a change either, or the screen would refresh for nothing.
    EXPECT_EQ(f.changes, 0);
    f.kpis->calls[1].done(Result<std::vector<IndicatorQL>>::success({kpi("new", 202405, 1)}));
    ASSERT_EQ(f.model->matrix.size(), 2u);
    EXPECT_EQ(f.model->matrix[1][0], "nnew");
}

TEST(ZVComparisonViewModel, FailuresAndMissingPrerequisitesAreReported) {
    {
        Fixture f;
        // Replaces the fixture's user. Without a current cycle there is nothing to count from, so
        // the error comes before any cycles are requested.
        f.model->storedUser = [] { return std::optional<ZVUser>(ZVUser(1)); };  // no current cycle
        f.model->loadComparison(std::nullopt);
        EXPECT_EQ(f.errors, 1);
        EXPECT_TRUE(f.cycles->asked.empty());
    }
    {
        Fixture f;
        // The numbers were left unset, which makes the cycle request fail.
        f.model->loadComparison(std::nullopt);  // the cycles fail
        EXPECT_EQ(f.errors, 1);
    }
    {
        Fixture f;
        f.cycles->numbers = std::vector<int64_t>{};
        f.model->loadComparison(std::nullopt);  // an empty answer shows the empty matrix
        // No cycles is a result, not a failure: the change is announced and the header row alone
        // remains.
        EXPECT_EQ(f.changes, 1);
        ASSERT_EQ(f.model->matrix.size(), 1u);
    }
    {
        Fixture f;
        f.co = 777;
        f.cycles->numbers = std::vector<int64_t>{202405};
        f.model->loadComparison(std::nullopt);
        // The co-responsible's code takes the place of the user's own 2002 in the indicator
        // request.
        EXPECT_EQ(f.kpis->calls[0].user, "777");
        f.kpis->calls[0].done(Result<std::vector<IndicatorQL>>::error("down"));
        // The cycles arrived here; a single failed indicator request is enough to report an error.
        EXPECT_EQ(f.errors, 1);
    }
}

}  // namespace
}  // namespace Zadovov::zv_comparison_view_model_test
