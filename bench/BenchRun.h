// BenchRun.h — how every benchmark program starts: the run names the host its local servers
// listen on, 127.0.0.1, as one that plain HTTP may reach (sdk/net/TransportSecurity.h), as the walk
// and the tests' runner do (a setting the run is given already is kept); the processes a benchmark
// starts inherit it. With ZV_BENCH_SMOKE=1 (`bash scripts/bench.sh --smoke`, a CI step) every
// benchmark runs once, as briefly as it can: a check that each one still works, not a measure.
#pragma once

#include <stdlib.h>

#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

// Whether this run only checks that the benchmarks work (ZV_BENCH_SMOKE=1).
inline bool smokeRun() {
    static const bool smoke = [] {
        const char* setting = std::getenv("ZV_BENCH_SMOKE");
        return setting && std::strcmp(setting, "1") == 0;
    }();
    return smoke;
}

// A benchmark's fixed number of iterations: `n`, or one in a smoke run.
inline int iterations(int n) { return smokeRun() ? 1 : n; }

// Names the run's hosts and reads the command line (a smoke run asks for no least time, so that
// each benchmark runs one iteration; flags on the command line still win).
inline void initialize(int* argc, char** argv) {
    ::setenv("ZV_NET_PLAIN_HTTP_HOSTS", "127.0.0.1", 0);
    if (!smokeRun()) {
        benchmark::Initialize(argc, argv);
        return;
    }
    static std::string minTime = "--benchmark_min_time=0";
    static std::vector<char*> args;
    args.assign(argv, argv + *argc);
    args.insert(args.begin() + (args.empty() ? 0 : 1), minTime.data());
    args.push_back(nullptr);
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    // What the library left of the command line goes back to the caller's.
    for (int i = 0; i < count; ++i) argv[i] = args[static_cast<std::size_t>(i)];
    argv[count] = nullptr;
    *argc = count;
}

}  // namespace bench
