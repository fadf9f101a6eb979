// IndicatorsComparisonBench.cpp — the comparison matrix of six cycles of 40 indicators each,
// from the answers' text to the matrix of texts, beside a bare baseline that only decodes the
// same six answers. Prints the ratio at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/indicators/ZVComparisonMatrix.h"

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
                list.push_back({{"id", std::to_string(id)}, {"name", "Indicador " + std::to_string(id)},
                                {"cycle", 202301 + c}, {"currentValue", 1234.5 + id * 10 + c},
                                {"order", (id + c) % kIndicators}, {"valueType", types[id % 5]}});
            }
            out.push_back(nlohmann::json{{"data", {{"getKpis", list}}}}.dump());
        }
        return out;
    }();
    return texts;
}

std::vector<IndicatorQL> decode(const std::string& text) {
    std::vector<IndicatorQL> out;
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return out;
    for (const auto& k : json["data"]["getKpis"]) {
        IndicatorQL i;
        i.id = k.value("id", "");
        i.name = k.value("name", "");
        i.cycle = k.value("cycle", 0);
        i.currentValue = k.value("currentValue", 0.0f);
        i.order = k.value("order", 0);
        i.valueType = valueTypeFromRawValue(k.value("valueType", "")).value_or(ValueType::empty);
        out.push_back(std::move(i));
    }
    return out;
}

void BM_ComparisonMatrix(benchmark::State& state) {
    for (auto _ : state) {
        ZVComparisonSlots slots;
        const auto load = slots.beginLoad();
        for (int c = 0; c < kCycles; ++c) slots.store(load, static_cast<std::size_t>(c), decode(answers()[c]));
        auto rows = buildComparisonMatrix(slots.lists());
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_ComparisonMatrix)->Unit(benchmark::kMicrosecond);

// The bare baseline: the six answers decoded, nothing built.
void BM_BareDecode(benchmark::State& state) {
    for (auto _ : state) {
        for (int c = 0; c < kCycles; ++c) {
            auto list = decode(answers()[c]);
            benchmark::DoNotOptimize(list);
        }
    }
}
BENCHMARK(BM_BareDecode)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runAndPrintRatios(argc, argv,
                                    {{"BM_ComparisonMatrix", "BM_BareDecode", "comparison matrix / bare decode"}});
}
