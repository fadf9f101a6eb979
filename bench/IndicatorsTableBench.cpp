// IndicatorsTableBench.cpp — the indicators table of 60 rows: the GetKpis answer decoded by the
// application's indicator client (the body read against the query's selections, then its "kpis"
// list), sorted into rows with their section titles, and the table laid out with every row's
// cards, beside a bare baseline that only parses the same answer's JSON text. The layout runs on
// the main queue, so it must stay a small part of a frame. Prints the ratio at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <sdk/ui/View.h>

#include "features/indicators/ZVIndicatorsViewController.h"
#include "platform/graphql/clients/GraphQLIndicatorClient.h"

#include "AnsweringGraphQLClient.h"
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
            nlohmann::json k{{"__typename", "Kpi"}, {"id", std::to_string(i)}, {"name", "Indicador " + std::to_string(i)},
                             {"source", "zodod"}, {"cycle", 202405},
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

// `state.range(0)` rows are laid out: the phone screen's, or every row of the table.
void BM_IndicatorsTable(benchmark::State& state) {
    auto answering = std::make_shared<bench::AnsweringGraphQLClient>();
    answering->bodies["GetKpis"] = answer();
    auto kpis = std::make_shared<GraphQLIndicatorClient>(answering);
    const bool everyRow = state.range(0) != 0;
    std::size_t cells = 0;
    for (auto _ : state) {
        auto viewModel = std::make_shared<ZVIndicatorsViewModel>(kpis, ZVIndicatorsCommercialSource{}, "2002", std::nullopt, false);
        viewModel->showsSectionTitles = true;
        auto screen = std::make_shared<ZVIndicatorsViewController>();
        screen->baseViewModel = viewModel;
        screen->view()->setFrame(sdk::Rect{0, 0, 390, everyRow ? 844.0 * 20 : 844.0});
        viewModel->loadIndicators(202405);
        if (everyRow) screen->tableView()->visibleCellLimit = kRows + 2;
        screen->view()->layoutIfNeeded();
        cells = screen->tableView()->visibleCells().size();
        benchmark::DoNotOptimize(cells);
    }
    state.counters["cells"] = static_cast<double>(cells);
    if (cells == 0) state.SkipWithError("no indicator row was laid out");
}
BENCHMARK(BM_IndicatorsTable)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The bare baseline: the answer's JSON text parsed, nothing decoded or built.
void BM_BareParse(benchmark::State& state) {
    for (auto _ : state) {
        auto parsed = nlohmann::json::parse(answer(), nullptr, false);
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    const std::string rows = "indicators table of " + std::to_string(kRows) + " rows, ";
    return bench::runAndPrintRatios(
        argc, argv,
        {{"BM_IndicatorsTable/0", "BM_BareParse", rows + "a screen of it laid out / bare JSON parse"},
         {"BM_IndicatorsTable/1", "BM_BareParse", rows + "every row laid out / bare JSON parse"}});
}
