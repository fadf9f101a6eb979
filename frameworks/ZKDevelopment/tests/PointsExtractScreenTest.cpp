// PointsExtractScreenTest.cpp — the points-statement screen driven like a user: answers in every
// order, the loading gate, empty and failed answers, the retry, and the screen over the bundled
// back end.
#include <gtest/gtest.h>

#include <sdk/net/Reachability.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>

#include "LocalBackend.h"
#include "PointsExtractViewController.h"
#include "ZKTestSupport.h"

namespace ZKDevelopment::points_extract_screen_test {
namespace {

// Drives a PointsExtractViewController through two fake services that park each completion they
// receive, so a test decides when and in what order the requests are answered. SetUp configures
// the framework, builds the screen and loads its view, and the test body starts with two extract
// calls and one rank call pending. A completion runs inside answer(), so expectations can follow
// directly without pumping a queue. The last test uses no fakes: it starts a LocalBackend server
// and has to wait on the main queue instead.
struct FakeExtractService final : PointsExtractServiceContract {
    struct Call {
        std::optional<bool> includeEmptyCycles;
        GrowthCompletion<PointsExtract> completion;
    };
    std::vector<Call> calls;
    void getPointsExtract(std::optional<bool> includeEmpty, GrowthCompletion<PointsExtract> completion) override {
        // The completion is stored and not run, which keeps the request pending until the test
        // calls answer().
        calls.push_back({includeEmpty, std::move(completion)});
    }
    // Answers the first pending call for the list (false) or the chart (true).
    void answer(bool chart, GrowthResult<PointsExtract> result) {
        for (auto it = calls.begin(); it != calls.end(); ++it) {
            // Calls are matched by flag, not by position, so a test can answer the chart before
            // the list. An absent flag counts as false, that is, as the list.
            if (it->includeEmptyCycles.value_or(false) == chart) {
                // The completion is moved out and its entry erased before it runs. A completion
                // that asked for data again would push into calls, and that could invalidate the
                // iterator.
                auto c = std::move(it->completion);
                calls.erase(it);
                c(std::move(result));
                return;
            }
        }
        ADD_FAILURE() << "no pending call";
    }
};

struct FakeRankService final : CurrentRankServiceContract {
    std::vector<GrowthCompletion<CurrentRankResponse>> calls;
    void getCurrentRank(GrowthCompletion<CurrentRankResponse> completion) override {
        calls.push_back(std::move(completion));
    }
    // Answers the oldest call first. At least one rank call must be pending, because front() is
    // taken without a check.
    void answer(GrowthResult<CurrentRankResponse> r) {
        auto c = std::move(calls.front());
        calls.erase(calls.begin());
        c(std::move(r));
    }
};

// cycle(2, 20) gives a total of 20 and Cycle{202302, 2023, 2}. Keep number below 100, or the sum
// runs into the year digits of the code.
CyclePoints cycle(std::int64_t number, std::int64_t total) {
    return CyclePoints{total, Cycle{202300 + number, 2023, number}, 5, PointDetails{1, 2}, PointDetails{3, 4},
                       std::nullopt};
}

// The best cycle and the current points are fixed whatever cycles are passed, which is why the box
// expectations read "50 puntos" and "Ciclo 2" for different lists.
PointsExtract statement(std::vector<CyclePoints> cycles) {
    PointsExtract e;
    e.cyclePoints = std::move(cycles);
    e.bestCycle = Cycle{202302, 2023, 2};
    e.currentCyclePoints = CyclePoints{50, Cycle{202304, 2023, 4}, 0, {}, {}, std::nullopt};
    return e;
}

class PointsExtractScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::prepare("https://gateway.example");
        // The configuration is in place before the factory builds the screen. No features are
        // passed here, and the bonus row test relies on the switch being off in that case.
        ZKDevelopmentConfig::shared().configure(test::session(), VizCommon::Country::chile);
        auto vc = PointsExtractFactory::make(extract, rank);
        screen = std::static_pointer_cast<PointsExtractViewController>(vc);
        screen->loadViewIfNeeded();
    }
    // Both conditions must hold: the indicator is visible and the cards are hidden. A false result
    // therefore means that at least one of them has changed, not necessarily both.
    bool loading() const {
        return !screen->progressIndicator->isHidden() && screen->cardsStackView->isHidden();
    }
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> out;
        for (const auto& v : screen->pointsBoxesScrollView->horizontalStack->arrangedSubviews()) {
            // The cast is unchecked, so each arranged subview of the stack has to be a
            // PointsCardView.
            out.push_back(std::static_pointer_cast<PointsCardView>(v)->pointsLabel->text());
        }
        return out;
    }
    std::shared_ptr<FakeExtractService> extract = std::make_shared<FakeExtractService>();
    std::shared_ptr<FakeRankService> rank = std::make_shared<FakeRankService>();
    std::shared_ptr<PointsExtractViewController> screen;
};

TEST_F(PointsExtractScreenTest, LoadingSendsThreeRequestsAndTheGateWaitsForAPointsAnswer) {
    // An ASSERT, because the next lines index into calls.
    ASSERT_EQ(extract->calls.size(), 2u);
    // Comparing the optional with false also fails when it is empty, so the screen has to send the
    // flag explicitly.
    EXPECT_EQ(extract->calls[0].includeEmptyCycles, false);
    EXPECT_EQ(extract->calls[1].includeEmptyCycles, true);
    EXPECT_EQ(rank->calls.size(), 1u);
    EXPECT_TRUE(loading());
    EXPECT_TRUE(screen->errorView->isHidden());

    // A points answer that arrives first and alone leaves the gate closed. In the retry test the
    // same kind of answer comes after the rank and opens it.
    extract->answer(false, statement({cycle(1, 10), cycle(2, 20)}));
    EXPECT_TRUE(loading());
    rank->answer(CurrentRankResponse{ConsultantLevel::gold, 1500});
    EXPECT_TRUE(loading());  // the rank answer never opens the gate by itself
    extract->answer(true, statement({cycle(3, 30), cycle(1, 10), cycle(2, 20)}));
    EXPECT_FALSE(loading());
    EXPECT_FALSE(screen->progressIndicator->isAnimating());

    // The first box comes from the rank answer; the other two come from the current cycle points
    // and the best cycle of the statement.
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"1500 puntos", "50 puntos", "Ciclo 2"}));
    // Two cards match the list answer, although the chart answer carried three cycles: the two
    // answers must not overwrite each other.
    EXPECT_EQ(screen->extractPointsPerCycleCardView->cyclePointsCards.size(), 2u);
    // Cycles answered 3, 1, 2 are charted 1, 2, 3.
    EXPECT_EQ(screen->pointsExtractGraphicView->lineChartView->xAxis.labels(),
              (std::vector<std::string>{"", "01", "02", "03", ""}));
    // The rank was answered before any chart data arrived, so the screen has to remember the level
    // until the line is drawn.
    const auto gold = consultantLevel::lightColor(ConsultantLevel::gold);
    EXPECT_EQ(screen->pointsExtractGraphicView->lineChartView->data->colors, std::vector<sdk::Color>{gold});
    EXPECT_EQ(screen->extractPointsPerCycleCardView->headerView->backgroundColor(),
              consultantLevel::darkColor(ConsultantLevel::gold).withAlphaComponent(0.1));

    const auto text = sdk::describe(screen->view());
    EXPECT_NE(text.find("Ciclo 1"), std::string::npos) << text;
    EXPECT_NE(text.find("Histórico de Puntos"), std::string::npos);
}

TEST_F(PointsExtractScreenTest, EmptyAnswersShowTheEmptyStateAndHideTheChart) {
    extract->answer(false, statement({}));
    // The rank stays unanswered in this test. Two points answers are enough to open the gate.
    extract->answer(true, statement({}));
    EXPECT_FALSE(loading());
    // A statement without cycles is a success, so it leads to the empty state inside the card and
    // not to a failure.
    EXPECT_FALSE(screen->extractPointsPerCycleCardView->pointsListEmptyView->isHidden());
    EXPECT_TRUE(screen->pointsExtractGraphicView->isHidden());
    EXPECT_NE(sdk::describe(screen->view()).find("¡Aún no tienes una declaración de puntos!"), std::string::npos);
}

TEST_F(PointsExtractScreenTest, NoBonusRowsWhenTheSwitchIsOff) {
    // Only the list is answered. Its cards are built at once, while the chart and the rank are
    // still pending.
    extract->answer(false, statement({cycle(1, 10)}));
    const auto& card = *screen->extractPointsPerCycleCardView->cyclePointsCards.at(0);
    EXPECT_EQ(card.pointsStackView->arrangedSubviews().size(), 5u);

    // A changed copy of the features is handed back through configure(). The switch is read when
    // rows are built, so the existing screen picks it up on its next list.
    Features f = ZKDevelopmentConfig::shared().features;
    f.showBonusPoints = true;
    ZKDevelopmentConfig::shared().configure(test::session(), VizCommon::Country::chile, std::nullopt, f);
    screen->displayPointsList({cycle(1, 10)});
    // The card is fetched again because displaying a list may replace the cards. The switch adds
    // two rows, from 5 to 7.
    EXPECT_EQ(screen->extractPointsPerCycleCardView->cyclePointsCards.at(0)->pointsStackView->arrangedSubviews().size(),
              7u);
}

TEST_F(PointsExtractScreenTest, AFailedChartOverAFilledScreenShowsTheErrorView) {
    extract->answer(false, statement({cycle(1, 10)}));
    rank->answer(sdk::Failure<GraphQLRequestError>{GraphQLRequestError::missingData()});  // silent
    EXPECT_TRUE(screen->errorView->isHidden());
    // A failed points answer brings up the error view even though the list has already filled the
    // cards, and it ends the loading state just as a success does.
    extract->answer(true, sdk::Failure<GraphQLRequestError>{GraphQLRequestError::defaultError("timeout")});
    EXPECT_FALSE(screen->errorView->isHidden());
    EXPECT_FALSE(loading());
    EXPECT_NE(sdk::describe(screen->view()).find("Lo siento, algo salió mal"), std::string::npos);
}

TEST_F(PointsExtractScreenTest, RetryReloadsEverythingOnceWithOneSetOfBoxes) {
    extract->answer(false, statement({cycle(1, 10), cycle(2, 20)}));
    rank->answer(CurrentRankResponse{ConsultantLevel::silver, 700});
    extract->answer(true, sdk::Failure<GraphQLRequestError>{GraphQLRequestError::badURL()});
    ASSERT_FALSE(screen->errorView->isHidden());

    // The expectations below follow the tap without any queue run, so the reset and the new
    // requests must happen within the tap itself.
    ASSERT_TRUE(sdk::finder::tap(screen->errorView->button));
    EXPECT_TRUE(screen->errorView->isHidden());
    EXPECT_TRUE(loading());
    // The count has to restart at zero, or answers of the first load would help to open the gate
    // of the second.
    EXPECT_EQ(screen->viewModel->completedRequests, 0);
    // The old boxes and cards go before new answers arrive. If they stayed, refilling would append
    // to them and show two sets.
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_TRUE(screen->extractPointsPerCycleCardView->contentStackView->arrangedSubviews().empty());
    // The calls of the first load were all answered and removed from the fakes, so these counts
    // cover the retry alone.
    ASSERT_EQ(extract->calls.size(), 2u);
    ASSERT_EQ(rank->calls.size(), 1u);

    rank->answer(CurrentRankResponse{ConsultantLevel::silver, 800});
    extract->answer(false, statement({cycle(1, 10), cycle(2, 20), cycle(3, 5)}));
    EXPECT_FALSE(loading());
    // This answer arrives after the gate has opened. It must not add the boxes a second time, so
    // three are still expected below.
    extract->answer(true, statement({cycle(1, 10)}));
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"800 puntos", "50 puntos", "Ciclo 2"}));
    EXPECT_EQ(screen->extractPointsPerCycleCardView->contentStackView->arrangedSubviews().size(), 3u);
    EXPECT_TRUE(screen->errorView->isHidden());
}

TEST_F(PointsExtractScreenTest, AnAnswerOfAnEarlierLoadIsDropped) {
    extract->answer(false, sdk::Failure<GraphQLRequestError>{GraphQLRequestError::missingData()});
    // Answering the list removed its entry, so front() is now the chart call. Its completion is
    // taken out unrun, and the fakes are emptied to hold only what the retry sends.
    auto staleChart = std::move(extract->calls.front().completion);
    extract->calls.clear();
    auto staleRank = std::move(rank->calls.front());
    rank->calls.clear();
    sdk::finder::tap(screen->errorView->button);
    // Both completions of the first load run after the retry has begun. If they counted,
    // completedRequests would be 2 and old points would appear in the new load.
    staleChart(statement({cycle(9, 90)}));
    staleRank(CurrentRankResponse{ConsultantLevel::gold, 1});
    EXPECT_EQ(screen->viewModel->completedRequests, 0);
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_TRUE(loading());
}

TEST_F(PointsExtractScreenTest, TheCoordinatorShowsAnEmptyScreenUntilStarted) {
    PointsExtractCoordinator coordinator;
    // Before start() the root controller is of another type, so the dynamic cast yields null,
    // which reads as false.
    EXPECT_FALSE(std::dynamic_pointer_cast<PointsExtractViewController>(coordinator.rootViewController()));
    coordinator.start();
    EXPECT_TRUE(std::dynamic_pointer_cast<PointsExtractViewController>(coordinator.rootViewController()));
    EXPECT_TRUE(coordinator.childCoordinators().empty());
}

TEST(PointsExtractScreenOverTheBackEnd, FillsTheStatementFromTheBundledGateway) {
    // Reachability is forced to online for this scope, so the result does not depend on the
    // network of the machine.
    sdk::ScopedReachabilityOverride online{true};
    LocalBackend::Server backend(LocalBackend::LocalBackendConfig::defaults());
    std::string error;
    ASSERT_TRUE(backend.start(error)) << error;
    test::prepare(backend.baseURL());
    ZKDevelopmentConfig::shared().configure(test::session(), VizCommon::Country::brazil, Environment::prd);
    auto screen = std::static_pointer_cast<PointsExtractViewController>(PointsExtractFactory::make());
    screen->loadViewIfNeeded();
    // The wait is for all three answers and not for the gate, which can open after two. Otherwise
    // the rank checked below might not have arrived.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] {
        return screen->viewModel->completedRequests >= 3;
    }));
    EXPECT_TRUE(screen->progressIndicator->isHidden());
    EXPECT_TRUE(screen->errorView->isHidden());
    EXPECT_EQ(screen->extractPointsPerCycleCardView->cyclePointsCards.size(), 2u);
    EXPECT_TRUE(screen->viewModel->currentRank.has_value());
    EXPECT_EQ(screen->pointsBoxesScrollView->cards.size(), 3u);
}

}  // namespace
}  // namespace ZKDevelopment::points_extract_screen_test
