// GrowthCarouselBench.cpp — the growth path's level carousel for a programme of 12 levels and
// the previous-cycles strip for 10 cycles. The carousel: on a growth path screen already shown,
// the GetUserGrowth and GetLoyaltyProgram answers decoded by the application's growth and loyalty
// clients (each body read against its query's selections), the level cards made again and the
// carousel laid out with every card. The strip: the GetUserGrowth answer decoded by the growth
// client and the strip made and laid out with every cycle's card. Beside a bare baseline that only
// parses the same answers' JSON text. The layout runs on the main queue, so it must stay a small
// part of a frame. Prints the ratios at the end.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Navigation.h>

#include "features/growth/ZVGrowthPathController.h"
#include "features/growth/ZVPreviousCyclesInformationView.h"
#include "platform/graphql/clients/GraphQLGrowthClients.h"

#include "AnsweringGraphQLClient.h"
#include "RatioReporter.h"

namespace {

using namespace Zadovov;

constexpr int kLevels = 12;
constexpr int kCycles = 10;

// One GetLoyaltyProgram answer of 12 levels with three benefits each.
const std::string& loyaltyAnswer() {
    static const std::string text = [] {
        const char* ids[] = {"bronce", "plata", "oro", "platino", "zafiro", "diamante"};
        nlohmann::json levels = nlohmann::json::array();
        for (int i = 0; i < kLevels; ++i)
            levels.push_back({{"__typename", "LevelBenefits"}, {"id", ids[i % 6]}, {"title", "Nivel " + std::to_string(i)},
                              {"requiredPoints", 500 * (i + 1)},
                              {"benefits", {"Descuento del " + std::to_string(5 + i) + " %", "Envío sin cargo", nullptr, "Regalo"}}});
        return nlohmann::json{
            {"data", {{"loyaltyProgram", {{"__typename", "LevelBenefitsType"}, {"id", "p"}, {"levels", levels}}}}}}.dump();
    }();
    return text;
}

// One GetUserGrowth answer: the bronze level's 700 of 1,000 points and 10 cycles' requirements.
const std::string& growthAnswer() {
    static const std::string text = [] {
        nlohmann::json cycles = nlohmann::json::array();
        for (int i = 0; i < kCycles; ++i)
            cycles.push_back({{"__typename", "CycleRequirement"}, {"cycle", std::to_string(202410 - i)}, {"onlineValue", 100.5 * i},
                              {"offlineValue", 200.25 * i}, {"totalValue", 300.75 * i},
                              {"revenues", {{"__typename", "Revenue"}, {"onlineValue", 1000.0 * i}, {"offlineValue", 2000.0 * i},
                                            {"totalValue", 3000.0 * i}}}});
        const nlohmann::json growth{
            {"__typename", "UserGrowth"}, {"id", "resellers"}, {"userId", "1001"}, {"currentRank", "Bronce"}, {"nextRank", "Plata"},
            {"currentLevel", {{"__typename", "Level"}, {"id", "bronce"}, {"title", "Bronce"}}},
            {"nextLevel", {{"__typename", "Level"}, {"id", "plata"}, {"title", "Plata"}}},
            {"period", {{"__typename", "Period"}, {"name", "Período 1"}, {"cycles", {202404, 202405, 202406}}}},
            {"requirements",
             {{{"__typename", "Requirement"}, {"name", "Puntos"}, {"completion", 70.0}, {"currentValue", 700.0},
               {"goalValue", 1000.0}, {"currentOnlineValue", 300.0}, {"currentOfflineValue", 400.0}}}},
            {"cyclesRequirements", cycles}};
        return nlohmann::json{{"data", {{"userGrowth", growth}}}}.dump();
    }();
    return text;
}

std::shared_ptr<bench::AnsweringGraphQLClient> answeringGateway() {
    auto gateway = std::make_shared<bench::AnsweringGraphQLClient>();
    gateway->bodies["GetUserGrowth"] = growthAnswer();
    gateway->bodies["GetLoyaltyProgram"] = loyaltyAnswer();
    return gateway;
}

// The growth path's answers on a screen already shown go to its carousel alone: decoded by the
// application's clients, the level cards made again and the carousel, wide enough for every card,
// laid out.
void BM_LevelCarousel(benchmark::State& state) {
    const auto gateway = answeringGateway();
    auto screen = std::make_shared<ZVGrowthPathController>();
    auto model = std::make_shared<ZVGrowthPathViewModel>(std::make_shared<GraphQLUserGrowthClient>(gateway),
                                                         std::make_shared<GraphQLLoyaltyClient>(gateway));
    model->storedUser = [] {
        ZVUser user;
        user.code = 1001;
        user.currentCycle = std::make_shared<ZVCycle>(ZVCycle::withNumber(202405));
        return std::optional<ZVUser>(user);
    };
    model->vaskGrowthPathSwitch = [] { return false; };
    screen->viewModel = model;
    screen->view()->setFrame(sdk::Rect{0, 0, 390, 844});
    screen->loadViewIfNeeded();
    sdk::test::drainMainQueue();
    auto& carousel = *screen->collectionViewBenefits;
    carousel.visibleCellLimit = kLevels + 2;
    carousel.setFrame(sdk::Rect{0, 0, 390.0 * kLevels, 242});
    std::size_t cells = 0;
    model->onUserGrowthInformationLoaded = [&] {
        carousel.reloadData();
        carousel.layoutIfNeeded();
        cells = carousel.visibleCells().size();
    };
    for (auto _ : state) {
        model->loadUserGrowth();
        benchmark::DoNotOptimize(cells);
    }
    state.counters["cells"] = static_cast<double>(cells);
    if (cells < static_cast<std::size_t>(kLevels)) state.SkipWithError("the carousel did not lay out every level");
}
BENCHMARK(BM_LevelCarousel)->Unit(benchmark::kMicrosecond);

// The previous-cycles strip of every cycle the growth client decodes, each card laid out.
void BM_PreviousCyclesStrip(benchmark::State& state) {
    GraphQLUserGrowthClient growth(answeringGateway());
    std::size_t cells = 0;
    for (auto _ : state) {
        std::vector<UserGrowthCycleRequirement> cycles;
        growth.fetchUserGrowth("1001", [&](const Result<UserGrowth>& result) {
            if (const auto* value = result.successValue()) cycles = value->cyclesRequirements;
        });
        auto strip = ZVPreviousCyclesInformationView::make(std::move(cycles), ZVUserLevelType::gold, ZVGrowthModuleType::points,
                                                           sdk::Rect{0, 0, 358, 290});
        auto& cards = *strip->cyclesCollectionView;
        cards.visibleCellLimit = kCycles + 2;
        strip->layoutIfNeeded();
        cards.setFrame(sdk::Rect{0, 0, 358.0 * kCycles, 172});
        cards.layoutIfNeeded();
        cells = cards.visibleCells().size();
        benchmark::DoNotOptimize(cells);
    }
    state.counters["cells"] = static_cast<double>(cells);
    if (cells < static_cast<std::size_t>(kCycles)) state.SkipWithError("the strip did not lay out every cycle");
}
BENCHMARK(BM_PreviousCyclesStrip)->Unit(benchmark::kMicrosecond);

// The bare baseline: both answers' JSON text parsed, nothing decoded or built.
void BM_BareParse(benchmark::State& state) {
    for (auto _ : state) {
        auto loyalty = nlohmann::json::parse(loyaltyAnswer(), nullptr, false);
        auto growth = nlohmann::json::parse(growthAnswer(), nullptr, false);
        benchmark::DoNotOptimize(loyalty);
        benchmark::DoNotOptimize(growth);
    }
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runAndPrintRatios(
        argc, argv,
        {{"BM_LevelCarousel", "BM_BareParse",
          "level carousel of " + std::to_string(kLevels) + " levels from its answers, laid out / bare JSON parse"},
         {"BM_PreviousCyclesStrip", "BM_BareParse",
          "previous-cycles strip of " + std::to_string(kCycles) + " cycles from its answer, laid out / bare JSON parse"}});
}
