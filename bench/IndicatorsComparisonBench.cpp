// IndicatorsComparisonBench.cpp — the comparison matrix of six cycles of 40 indicators each, as
// the comparison screen builds it: each cycle's GetKpis answer decoded by the application's
// indicator client (the body read against the query's selections, then its "kpis" list), stored
// in its slot, and the matrix of texts built; beside a bare baseline that only parses the same six
// answers' JSON text. Prints the ratio at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/indicators/ZVComparisonMatrix.h"
#include "platform/graphql/clients/GraphQLIndicatorClient.h"

#include "AnsweringGraphQLClient.h"
#include "RatioReporter.h"

namespace {

using namespace Zadovov;

constexpr int kCycles = 6;
constexpr int kIndicators = 40;

// Six GetKpis answers; each cycle lists the indicators in its own order and lacks one of them.
const std::vector<std::string>& answers() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> out;
        const char* types[] = {"currency", "percent", "decimal", "other", "empty"};
        for (int c = 0; c < kCycles; ++c) {
            nlohmann::json list = nlohmann::json::array();
            for (int i = 0; i < kIndicators; ++i) {
                if (i == c) continue;
                const int id = (i * 7 + c) % kIndicators;
                list.push_back({{"__typename", "Kpi"}, {"id", std::to_string(id)}, {"name", "Indicador " + std::to_string(id)},
                                {"source", "zodod"}, {"cycle", 202301 + c}, {"currentValue", 1234.5 + id * 10 + c},
                                {"order", (id + c) % kIndicators}, {"valueType", types[id % 5]}});
            }
            out.push_back(nlohmann::json{{"data", {{"kpis", {list}}}}}.dump());
        }
        return out;
    }();
    return texts;
}

void BM_ComparisonMatrix(benchmark::State& state) {
    auto answering = std::make_shared<bench::AnsweringGraphQLClient>();
    GraphQLIndicatorClient kpis(answering);
    std::size_t rows = 0;
    for (auto _ : state) {
        ZVComparisonSlots slots;
        const auto load = slots.beginLoad();
        for (int c = 0; c < kCycles; ++c) {
            answering->bodies["GetKpis"] = answers()[c];
            kpis.fetchKpis("2002", "0", 202301 + c, std::nullopt, [&](const Result<std::vector<IndicatorQL>>& result) {
                if (const auto* list = result.successValue()) slots.store(load, static_cast<std::size_t>(c), *list);
            });
        }
        auto matrix = buildComparisonMatrix(slots.lists());
        rows = matrix.size();
        benchmark::DoNotOptimize(matrix);
    }
    state.counters["rows"] = static_cast<double>(rows);
    if (rows == 0) state.SkipWithError("no indicator was decoded");
}
BENCHMARK(BM_ComparisonMatrix)->Unit(benchmark::kMicrosecond);

// The bare baseline: the six answers' JSON text parsed, nothing decoded or built.
void BM_BareParse(benchmark::State& state) {
    for (auto _ : state) {
        for (int c = 0; c < kCycles; ++c) {
            auto parsed = nlohmann::json::parse(answers()[c], nullptr, false);
            benchmark::DoNotOptimize(parsed);
        }
    }
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runAndPrintRatios(argc, argv,
                                    {{"BM_ComparisonMatrix", "BM_BareParse", "comparison matrix / bare JSON parse"}});
}
