// RatioReporter.h — the console report of a benchmark run that also keeps each benchmark's time,
// so a benchmark's main can print how our code compares with its bare baseline of the same run,
// and the benchmarks whose own work failed (SkipWithError): their times are not kept, and the run
// ends with status 1 after naming them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <cstdio>

#include <benchmark/benchmark.h>

#include "BenchRun.h"

namespace bench {

class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs) {
            if (r.error_occurred) {
                failures.push_back(r.benchmark_name() + ": " + r.error_message);
                continue;
            }
            if (r.iterations > 0 && r.run_type == Run::RT_Iteration) {
                seconds[r.benchmark_name()] = r.GetAdjustedRealTime();
                cpuSeconds[r.benchmark_name()] = r.GetAdjustedCPUTime();
            }
        }
    }

    // The run's exit status: 1 when a benchmark failed (each named on the error output), else 0.
    int status() const {
        for (const auto& f : failures) std::fprintf(stderr, "bench: failed: %s\n", f.c_str());
        return failures.empty() ? 0 : 1;
    }

    // Wall time of `ours` over that of `bare`, when both ran and the baseline took any time.
    std::optional<double> ratio(const std::string& ours, const std::string& bare) const {
        auto o = seconds.find(ours), b = seconds.find(bare);
        if (o == seconds.end() || b == seconds.end() || b->second <= 0) return std::nullopt;
        return o->second / b->second;
    }

    std::map<std::string, double> seconds, cpuSeconds;
    std::vector<std::string> failures;
};

// One line of a run's summary: "<label>: <ours / bare>x wall".
struct Ratio {
    std::string ours;
    std::string bare;
    std::string label;
};

// Runs the benchmarks the command line selects and prints each ratio whose two runs ran well; the
// exit status says whether every one did.
inline int runAndPrintRatios(int argc, char** argv, const std::vector<Ratio>& ratios = {}) {
    initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& r : ratios)
        if (auto value = reporter.ratio(r.ours, r.bare)) std::printf("%s: %.2fx wall\n", r.label.c_str(), *value);
    benchmark::Shutdown();
    return reporter.status();
}

}  // namespace bench
