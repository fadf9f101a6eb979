// RatioReporter.h — the console report of a benchmark run that also keeps each benchmark's time,
// so a benchmark's main can print how our code compares with its bare baseline of the same run.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs)
            if (r.iterations > 0 && r.run_type == Run::RT_Iteration) {
                seconds[r.benchmark_name()] = r.GetAdjustedRealTime();
                cpuSeconds[r.benchmark_name()] = r.GetAdjustedCPUTime();
            }
    }

    // Wall time of `ours` over that of `bare`, when both ran and the baseline took any time.
    std::optional<double> ratio(const std::string& ours, const std::string& bare) const {
        auto o = seconds.find(ours), b = seconds.find(bare);
        if (o == seconds.end() || b == seconds.end() || b->second <= 0) return std::nullopt;
        return o->second / b->second;
    }

    std::map<std::string, double> seconds, cpuSeconds;
};

}  // namespace bench
