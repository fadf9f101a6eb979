// JourneyMainBlockBench.cpp — every journey of tools/journeys walked as the run command walks it
// (tools/journeys/walk.sh: the local back end, the application or the keyboard as processes),
// beside a bare process that only starts, reads the bundle and opens the stores. Reports, per
// journey, the longest main-queue block of its walk (goal: none over 16 ms, what a person feels
// as a stalled screen) and its peak resident memory beside the bare process's, with their ratio
// (goal: no journey over 64 MB). The walks draw no pictures (only the application is measured),
// yet wait at each snapshot and lay their screens out with the pictures' text measurement as the
// run command's walks do, so each journey walks the same screens as there.
// One walk's longest block is one moment of the machine: with --benchmark_repetitions=N each
// journey is walked N times, and beside the mean and median of its figures the report gives their
// largest ("_max"), so a block that is always long is told from a walk that was slowed once.
#include <benchmark/benchmark.h>
#include <sdk/testing/TreePaths.h>

#include "RatioReporter.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Run {
    int status = -1;
    double peakMB = 0;
    std::string output;
};

Run spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    Run run;
    const fs::path out = fs::temp_directory_path() / ("zv-journey-bench-" + std::to_string(::getpid()) + ".out");
    std::vector<std::string> envs;
    for (char** e = environ; *e; ++e) envs.emplace_back(*e);
    envs.insert(envs.end(), env.begin(), env.end());
    std::vector<char*> cargv, cenv;
    for (auto& a : argv) cargv.push_back(const_cast<char*>(a.c_str()));
    cargv.push_back(nullptr);
    for (auto& e : envs) cenv.push_back(const_cast<char*>(e.c_str()));
    cenv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const bool started = posix_spawnp(&pid, cargv[0], &actions, nullptr, cargv.data(), cenv.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started) return run;
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakMB = usage.ru_maxrss / 1024.0;
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    fs::remove(out);
    return run;
}

// The figures of the walk's processes (a journey that continues an earlier one walks that one
// first, in a process of its own): "longest main-queue block <ms> ms; peak resident memory <MB>
// MB[; it ran <what>]". The longest block of them all counts, with what it ran; the peak memory
// is the last process's, the journey's own.
bool walkFigures(const std::string& output, double& blockMs, double& peakMB, std::string& what) {
    static const std::regex figures(
        R"(longest main-queue block ([0-9.]+) ms; peak resident memory ([0-9.]+) MB(; it ran ([^\n]*))?)");
    bool found = false;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), figures); it != std::sregex_iterator(); ++it) {
        const double ms = std::stod((*it)[1]);
        if (!found || ms > blockMs) {
            blockMs = ms;
            what = (*it)[4].matched ? (*it)[4].str() : std::string();
        }
        peakMB = std::stod((*it)[2]);
        found = true;
    }
    return found;
}

// What a failed walk says of its failure: the step that could not be done and the screen it was
// on, or else the end of what it printed (the start is the launch's chatter).
std::string failureOf(const std::string& output) {
    const auto step = output.find("journey: line ");
    if (step != std::string::npos) return output.substr(step, 600);
    return output.size() > 600 ? output.substr(output.size() - 600) : output;
}

void BM_JourneyMainBlock(benchmark::State& state, const std::string& journey) {
    const std::string name = fs::path(journey).stem().string();
    double longest = 0, peak = 0, bare = 0;
    std::string longestWhat;
    for (auto _ : state) {
        const fs::path root = fs::temp_directory_path() / ("zv-journey-bench-data-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        // The walk's pictures are left out: their drawing libraries and caches are the walk's
        // camera, not the application (the screens are still laid out at each snapshot).
        const std::vector<std::string> env{"ZV_DATA_ROOT=" + root.string(),
                                           "ZV_BUNDLE_ROOT=" + sdk::test::buildPath("bundles"), "ZV_JOURNEY_PICTURES=off"};
        auto walk = spawn({"bash", sdk::test::sourcePath("tools/journeys/walk.sh"), sdk::test::buildPath(), journey,
                           (root / "pictures").string()},
                          env);
        double blockMs = 0, peakMB = 0;
        std::string what;
        if (walk.status != 0 || !walkFigures(walk.output, blockMs, peakMB, what)) {
            fs::remove_all(root);
            state.SkipWithError(("the walk of " + name + " failed: " + failureOf(walk.output)).c_str());
            return;
        }
        auto b = spawn({sdk::test::buildPath("bench/bench_bare_launch")}, env);
        fs::remove_all(root);
        if (blockMs >= longest) longestWhat = what;
        longest = std::max(longest, blockMs);
        peak = std::max(peak, peakMB);
        bare = std::max(bare, b.peakMB);
    }
    state.counters["longest_main_block_ms"] = longest;
    state.counters["within_16ms"] = longest <= 16 ? 1 : 0;
    state.counters["peak_MB"] = peak;
    state.counters["bare_peak_MB"] = bare;
    state.counters["peak_ratio"] = bare > 0 ? peak / bare : 0;
    state.SetLabel(longestWhat);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> journeys;
    for (const auto& entry : fs::directory_iterator(fs::path(sdk::test::sourcePath("tools/journeys"))))
        if (entry.path().extension() == ".txt" && entry.path().filename() != "CMakeLists.txt")
            journeys.push_back(entry.path().string());
    std::sort(journeys.begin(), journeys.end());
    if (bench::smokeRun() && !journeys.empty()) {
        // A smoke run walks the shortest journey only (the journeys' own tests walk every one).
        const auto shortest = std::min_element(journeys.begin(), journeys.end(), [](const std::string& a, const std::string& b) {
            return fs::file_size(a) < fs::file_size(b);
        });
        journeys = {*shortest};
    }
    for (const auto& journey : journeys) {
        benchmark::RegisterBenchmark(("BM_JourneyMainBlock/" + fs::path(journey).stem().string()).c_str(),
                                     BM_JourneyMainBlock, journey)
            ->Iterations(1)
            ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
            ->Unit(benchmark::kMillisecond);
    }
    return bench::runAndPrintRatios(argc, argv);
}
