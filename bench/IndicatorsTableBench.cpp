// IndicatorsTableBench.cpp — the indicators table of 60 rows: the key-indicator answer decoded,
// sorted into rows with their section titles, and the table laid out with every row's cards,
// beside a bare baseline that only decodes the same answer. The layout runs on the main queue,
// so it must stay a small part of a frame. Prints the ratio at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <sdk/ui/View.h>

#include "features/indicators/ZVIndicatorsViewController.h"

#include "RatioReporter.h"

namespace {

using namespace Zadovov;

constexpr int kRows = 60;

// One GetKpis answer of 60 indicators: metric, info and bonus cards, some of them earnings.
const std::string& answer() {
    static const std::string text = [] {
        nlohmann::json list = nlohmann::json::array();
        const char* colors[] = {"GREEN", "YELLOW", "RED", "GRAY"};
        const char* types[] = {"currency", "percent", "decimal", "other"};
        for (int i = 0; i < kRows; ++i) {
            nlohmann::json k{{"id", std::to_string(i)}, {"name", "Indicador " + std::to_string(i)}, {"cycle", 202405},
                             {"currentValue", 1234.5 + i}, {"completion", (i * 7) % 120}, {"color", colors[i % 4]},
                             {"hasDetail", i % 2 == 0}, {"valueType", types[i % 4]}, {"order", (i * 13) % kRows},
                             {"hasGain", i % 5 == 0}};
            if (i % 3 != 1) k["goalValue"] = 2000.0 + i;
            if (i % 6 == 5) k["cycleList"] = {"202403", "202404", "202405", "202406"};
            list.push_back(k);
        }
        return nlohmann::json{{"data", {{"kpis", {list}}}}}.dump();
    }();
    return text;
}

std::vector<IndicatorQL> decode(const std::string& text) {
    std::vector<IndicatorQL> out;
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return out;
    for (const auto& group : json["data"]["kpis"])
        for (const auto& k : group) {
            IndicatorQL i;
            i.id = k.value("id", "");
            i.name = k.value("name", "");
            i.cycle = k.value("cycle", 0);
            i.currentValue = k.value("currentValue", 0.0f);
            i.completion = k.value("completion", 0.0);
            i.color = k.value("color", "");
            if (k.contains("goalValue")) i.goalValue = k["goalValue"].get<float>();
            i.hasDetail = k.value("hasDetail", false);
            i.valueType = valueTypeFromRawValue(k.value("valueType", "")).value_or(ValueType::empty);
            i.order = k.value("order", 0);
            i.hasGain = k.value("hasGain", false);
            if (k.contains("cycleList")) {
                std::vector<std::optional<std::string>> cycles;
                for (const auto& c : k["cycleList"]) cycles.emplace_back(c.get<std::string>());
                i.cycleList = cycles;
            }
            out.push_back(std::move(i));
        }
    return out;
}

// Answers at once with the decoded answer.
class DecodedKpis final : public GraphQLIndicatorClientProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchKpis(const std::string&, const std::string&, int64_t, const std::optional<Structure>&,
                   std::function<void(Result<std::vector<IndicatorQL>>)> done) override {
        done(Result<std::vector<IndicatorQL>>::success(decode(answer())));
    }
    void fetchCoresponsible(int64_t, std::function<void(Result<std::vector<ZVIndicatorCoResponsible>>)>) override {}
    void fetchKpiComposition(const std::string&, const std::string&, std::optional<int64_t>, std::optional<int64_t>,
                             std::function<void(Result<ZVKpiComposition>)>) override {}
};

// `state.range(0)` rows are laid out: the phone screen's, or every row of the table.
void BM_IndicatorsTable(benchmark::State& state) {
    auto kpis = std::make_shared<DecodedKpis>();
    const bool everyRow = state.range(0) != 0;
    for (auto _ : state) {
        auto viewModel = std::make_shared<ZVIndicatorsViewModel>(kpis, ZVIndicatorsCommercialSource{}, "2002", std::nullopt, false);
        viewModel->showsSectionTitles = true;
        auto screen = std::make_shared<ZVIndicatorsViewController>();
        screen->baseViewModel = viewModel;
        screen->view()->setFrame(sdk::Rect{0, 0, 390, everyRow ? 844.0 * 20 : 844.0});
        viewModel->loadIndicators(202405);
        if (everyRow) screen->tableView()->visibleCellLimit = kRows + 2;
        screen->view()->layoutIfNeeded();
        benchmark::DoNotOptimize(screen->tableView()->visibleCells().size());
    }
}
BENCHMARK(BM_IndicatorsTable)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The bare baseline: the answer decoded, nothing built.
void BM_BareDecode(benchmark::State& state) {
    for (auto _ : state) {
        auto list = decode(answer());
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_BareDecode)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    const std::string rows = "indicators table of " + std::to_string(kRows) + " rows, ";
    return bench::runAndPrintRatios(
        argc, argv,
        {{"BM_IndicatorsTable/0", "BM_BareDecode", rows + "a screen of it laid out / bare decode"},
         {"BM_IndicatorsTable/1", "BM_BareDecode", rows + "every row laid out / bare decode"}});
}
