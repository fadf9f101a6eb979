// GrowthCarouselBench.cpp — the growth path's level carousel for a programme of 12 levels and
// the previous-cycles strip for 10 cycles, each decoded from its answer and laid out with every
// card, beside a bare baseline that only decodes the same answers. The layout runs on the main
// queue, so it must stay a small part of a frame. Prints the ratios at the end.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Navigation.h>

#include "features/growth/ZVGrowthPathController.h"
#include "features/growth/ZVPreviousCyclesInformationView.h"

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
            levels.push_back({{"id", ids[i % 6]}, {"title", "Nivel " + std::to_string(i)}, {"requiredPoints", 500 * (i + 1)},
                              {"benefits", {"Descuento del " + std::to_string(5 + i) + " %", "Envío sin cargo", nullptr, "Regalo"}}});
        return nlohmann::json{{"data", {{"loyaltyProgram", {{"id", "p"}, {"levels", levels}}}}}}.dump();
    }();
    return text;
}

// One GetUserGrowth answer's cycle requirements: 10 cycles with their points and amounts.
const std::string& cyclesAnswer() {
    static const std::string text = [] {
        nlohmann::json cycles = nlohmann::json::array();
        for (int i = 0; i < kCycles; ++i)
            cycles.push_back({{"cycle", std::to_string(202410 - i)}, {"onlineValue", 100.5 * i}, {"offlineValue", 200.25 * i},
                              {"totalValue", 300.75 * i},
                              {"revenues", {{"onlineValue", 1000.0 * i}, {"offlineValue", 2000.0 * i}, {"totalValue", 3000.0 * i}}}});
        return nlohmann::json{{"data", {{"userGrowth", {{"cyclesRequirements", cycles}}}}}}.dump();
    }();
    return text;
}

ZVLoyalty decodeLoyalty(const std::string& text) {
    ZVLoyalty loyalty;
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return loyalty;
    const auto& programme = json["data"]["loyaltyProgram"];
    loyalty.id = programme.value("id", "");
    for (const auto& l : programme["levels"]) {
        ZVLevelBenefits level;
        level.id = l.value("id", "");
        level.title = l.value("title", "");
        level.requiredPoints = l.value("requiredPoints", int64_t{0});
        std::vector<std::string> benefits;
        for (const auto& b : l["benefits"])
            if (b.is_string()) benefits.push_back(b.get<std::string>());
        level.benefits = benefits;
        loyalty.levels.push_back(std::move(level));
    }
    return loyalty;
}

std::vector<UserGrowthCycleRequirement> decodeCycles(const std::string& text) {
    std::vector<UserGrowthCycleRequirement> out;
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return out;
    for (const auto& c : json["data"]["userGrowth"]["cyclesRequirements"]) {
        UserGrowthCycleRequirement r;
        r.cycleId = c.value("cycle", "");
        r.onlineValue = c.value("onlineValue", 0.0);
        r.offlineValue = c.value("offlineValue", 0.0);
        r.totalValue = c.value("totalValue", 0.0);
        const auto& rev = c["revenues"];
        r.revenue = UserGrowthCycleRequirementRevenue{rev.value("onlineValue", 0.0), rev.value("offlineValue", 0.0), rev.value("totalValue", 0.0)};
        out.push_back(std::move(r));
    }
    return out;
}

class Growth final : public GraphQLUserGrowthClientProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchUserGrowthLeader(const std::string&, std::function<void(Result<UserGrowth>)> done) override {
        done(Result<UserGrowth>::error("unused"));
    }
    void fetchUserGrowth(const std::string&, std::function<void(Result<UserGrowth>)> done) override {
        UserGrowth g;
        g.currentLevel = UserGrouthLevel{"bronce", "Bronce"};
        UserGrowthRequirements r;
        r.name = "Puntos";
        r.currentValue = 700;
        r.goalValue = 1000;
        g.requirements = {r};
        done(Result<UserGrowth>::success(g));
    }
    void fetchCurrentRank(const std::string&, const std::string&, std::function<void(Result<std::string>)> done) override {
        done(Result<std::string>::error("unused"));
    }
};

class Loyalty final : public GraphQLLoyaltyProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchLoyaltyProgram(const std::string&, int64_t, std::function<void(Result<ZVLoyalty>)> done) override {
        done(Result<ZVLoyalty>::success(decodeLoyalty(loyaltyAnswer())));
    }
};

// The growth path over clients that answer at once, its carousel wide enough for every card.
void BM_LevelCarousel(benchmark::State& state) {
    auto growth = std::make_shared<Growth>();
    auto loyalty = std::make_shared<Loyalty>();
    for (auto _ : state) {
        auto screen = std::make_shared<ZVGrowthPathController>();
        auto model = std::make_shared<ZVGrowthPathViewModel>(growth, loyalty);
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
        carousel.layoutIfNeeded();
        benchmark::DoNotOptimize(carousel.visibleCells().size());
    }
}
BENCHMARK(BM_LevelCarousel)->Unit(benchmark::kMicrosecond);

// The previous-cycles strip of every decoded cycle, each card laid out.
void BM_PreviousCyclesStrip(benchmark::State& state) {
    for (auto _ : state) {
        auto strip = ZVPreviousCyclesInformationView::make(decodeCycles(cyclesAnswer()), ZVUserLevelType::gold, ZVGrowthModuleType::points,
                                                           sdk::Rect{0, 0, 358, 290});
        auto& cards = *strip->cyclesCollectionView;
        cards.visibleCellLimit = kCycles + 2;
        strip->layoutIfNeeded();
        cards.setFrame(sdk::Rect{0, 0, 358.0 * kCycles, 172});
        cards.layoutIfNeeded();
        benchmark::DoNotOptimize(cards.visibleCells().size());
    }
}
BENCHMARK(BM_PreviousCyclesStrip)->Unit(benchmark::kMicrosecond);

// The bare baseline: both answers decoded, nothing built.
void BM_BareDecode(benchmark::State& state) {
    for (auto _ : state) {
        auto loyalty = decodeLoyalty(loyaltyAnswer());
        auto cycles = decodeCycles(cyclesAnswer());
        benchmark::DoNotOptimize(loyalty);
        benchmark::DoNotOptimize(cycles);
    }
}
BENCHMARK(BM_BareDecode)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runAndPrintRatios(
        argc, argv,
        {{"BM_LevelCarousel", "BM_BareDecode", "level carousel of " + std::to_string(kLevels) + " levels laid out / bare decode"},
         {"BM_PreviousCyclesStrip", "BM_BareDecode",
          "previous-cycles strip of " + std::to_string(kCycles) + " cycles laid out / bare decode"}});
}
