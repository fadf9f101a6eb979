// LaunchToHomeBench.cpp — the application launched as a process against the local back end on
// loopback until its home screen is described, beside a bare process that only starts, reads the
// bundle and opens the stores. Reports wall time and their ratio, the longest main-queue block of
// the walk and the peak resident memory of both.
//
// The splash holds the screen for a fixed half second before anything after it may start, so
// beside the whole figure the launch is also reported with that hold taken out: the process marks
// the hold's two ends and the moment the home was described on the steady clock, and the bench
// reads them against the moment it started the process:
//   home_ms            process start to the home screen described
//   splash_hold_ms     the hold as it ran (timer armed to timer fired)
//   home_less_hold_ms  home_ms less the hold: what the launch's own work costs
//   to_hold_ms         process start to the hold's beginning (loading, launch, the splash shown)
//   after_hold_ms      the hold's end to the home described (configuration, session, home)
// Each is the median of the runs. A third benchmark times the launch to the splash, with every
// framework linked, beside the bare sdk application showing its one screen.
#include <benchmark/benchmark.h>
#include <sdk/testing/TreePaths.h>
#include "RatioReporter.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Run {
    int status = -1;
    double started = 0;  // the steady clock when the process was started
    double seconds = 0;
    double peakMB = 0;
    std::string output;
};

// Starts `argv` with `env` added to this process's environment, waits for it and measures it.
Run spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    Run run;
    const fs::path out = fs::temp_directory_path() / ("zv-bench-" + std::to_string(::getpid()) + ".out");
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
    const auto start = std::chrono::steady_clock::now();
    run.started = std::chrono::duration<double>(start.time_since_epoch()).count();
    pid_t pid = 0;
    if (posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), cenv.data()) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return run;
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakMB = usage.ru_maxrss / 1024.0;
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    fs::remove(out);
    return run;
}

struct Backend {
    Backend() {
        const fs::path portFile = fs::temp_directory_path() / ("zv-bench-port-" + std::to_string(::getpid()));
        fs::remove(portFile);
        std::string exe = sdk::test::buildPath("bin/zv-localbackend");
        std::string portArg = portFile.string();
        char* argv[] = {exe.data(), const_cast<char*>("--port"), const_cast<char*>("0"),
                        const_cast<char*>("--port-file"), portArg.data(), nullptr};
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) pid = 0;
        for (int i = 0; i < 200 && pid; ++i) {
            std::ifstream in(portFile);
            std::string port;
            if (in >> port && !port.empty()) {
                url = "http://127.0.0.1:" + port;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        fs::remove(portFile);
    }
    ~Backend() {
        if (pid) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
    pid_t pid = 0;
    std::string url;
};

Backend& backend() {
    static Backend b;
    return b;
}

std::vector<std::string> appEnvironment(const std::string& dataRoot) {
    const auto& url = backend().url;
    return {"ZV_DATA_ROOT=" + dataRoot, "ZV_BUNDLE_ROOT=" + sdk::test::buildPath("bundles"),
            "ZV_INFO_CARDS_URL=" + url + "/cards-service/cards", "ZV_INFO_GRAPHQL_URL=" + url + "/graphql",
            "ZV_INFO_DOCUMENT_DATABASE_URL=" + url,
            "ZV_INFO_REMOTE_CONFIG_URL=" + url + "/remote-config/v1/config", "ZV_JOURNEY_MARKS=1"};
}

Run walk(const std::string& journey, const std::string& dataRoot) {
    return spawn({sdk::test::buildPath("bin/Zadovov"), "--journey",
                  sdk::test::sourcePath("bench/journeys/" + journey),
                  "--journey-output", dataRoot + "/pictures"},
                 appEnvironment(dataRoot));
}

double figure(const std::string& output, const char* pattern) {
    std::smatch m;
    if (std::regex_search(output, m, std::regex(pattern))) return std::stod(m[1]);
    return -1;
}

// The process's named moments ("[journey] mark <steady seconds> <name>"), the first of each name.
std::map<std::string, double> marks(const std::string& output) {
    std::map<std::string, double> out;
    std::istringstream in(output);
    std::string line;
    const std::string prefix = "[journey] mark ";
    while (std::getline(in, line)) {
        if (line.rfind(prefix, 0) != 0) continue;
        std::istringstream fields(line.substr(prefix.size()));
        double at = 0;
        std::string name;
        if (!(fields >> at)) continue;
        std::getline(fields >> std::ws, name);
        out.emplace(name, at);
    }
    return out;
}

double median(std::vector<double> values) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A data root where the demo consultant has signed in once, so a launch goes straight home.
std::string signedInDataRoot(bool& signedIn, std::string& why) {
    static std::string root;
    static bool ok = false;
    static std::string reason;
    // The data roots go when the bench ends.
    static struct Cleanup {
        ~Cleanup() {
            std::error_code ec;
            if (!root.empty()) {
                fs::remove_all(root, ec);
                fs::remove_all(root + "-fresh", ec);
            }
        }
    } cleanup;
    if (root.empty()) {
        root = (fs::temp_directory_path() / ("zv-bench-data-" + std::to_string(::getpid()))).string();
        fs::remove_all(root);
        fs::create_directories(root);
        auto first = walk("sign-in-to-home.txt", root);
        ok = first.status == 0;
        if (!ok) reason = "signing in failed: " + first.output.substr(0, 300);
    }
    signedIn = ok;
    why = reason;
    return root;
}

void reportWalk(benchmark::State& state, const std::string& journey, bool fresh) {
    if (backend().url.empty()) {
        state.SkipWithError("the local back end did not start");
        return;
    }
    bool signedIn = false;
    std::string why;
    std::string root = signedInDataRoot(signedIn, why);
    if (!fresh && !signedIn) {
        state.SkipWithError(why.c_str());
        return;
    }
    double longest = 0, peak = 0, app = 0, bare = 0;
    int runs = 0;
    std::vector<double> home, hold, lessHold, toHold, afterHold, longestPerRun;
    for (auto _ : state) {
        std::string dataRoot = root;
        if (fresh) {
            dataRoot = root + "-fresh";
            fs::remove_all(dataRoot);
            fs::create_directories(dataRoot);
        }
        auto a = walk(journey, dataRoot);
        if (a.status != 0) {
            state.SkipWithError(("the walk failed: " + a.output.substr(0, 300)).c_str());
            return;
        }
        auto b = spawn({sdk::test::buildPath("bench/bench_bare_launch")}, appEnvironment(dataRoot));
        app += a.seconds;
        bare += b.seconds;
        const double runLongest = figure(a.output, R"(longest main-queue block ([0-9.]+) ms)");
        longest = std::max(longest, runLongest);
        longestPerRun.push_back(runLongest);
        const auto m = marks(a.output);
        const auto described = m.find("journey: describe");
        if (described != m.end()) {
            const double homeAt = described->second - a.started;
            home.push_back(homeAt * 1000);
            const auto begins = m.find("splash hold begins"), ends = m.find("splash hold ends");
            if (begins != m.end() && ends != m.end()) {
                const double held = ends->second - begins->second;
                hold.push_back(held * 1000);
                lessHold.push_back((homeAt - held) * 1000);
                toHold.push_back((begins->second - a.started) * 1000);
                afterHold.push_back((described->second - ends->second) * 1000);
            }
        }
        peak = std::max(peak, a.peakMB);
        state.counters["bare_peak_MB"] = b.peakMB;
        state.SetIterationTime(a.seconds);
        ++runs;
    }
    if (runs == 0) return;
    state.counters["app_ms"] = app / runs * 1000;
    state.counters["bare_ms"] = bare / runs * 1000;
    state.counters["ratio"] = bare > 0 ? app / bare : 0;
    state.counters["longest_main_block_ms"] = longest;
    state.counters["median_longest_block_ms"] = median(longestPerRun);
    if (!home.empty()) state.counters["home_ms"] = median(home);
    if (!hold.empty()) {
        state.counters["splash_hold_ms"] = median(hold);
        state.counters["home_less_hold_ms"] = median(lessHold);
        state.counters["to_hold_ms"] = median(toHold);
        state.counters["after_hold_ms"] = median(afterHold);
    }
    state.counters["app_peak_MB"] = peak;
}

// Launch to the home screen of a consultant who signed in before (goal: 100 ms on loopback,
// no main-queue block over 16 ms, at most 64 MB resident).
void BM_LaunchToHome(benchmark::State& state) { reportWalk(state, "launch-to-home.txt", false); }
BENCHMARK(BM_LaunchToHome)->UseManualTime()->Iterations(bench::iterations(5))->Unit(benchmark::kMillisecond);

// A fresh installation: country, code and password, then the home screen.
void BM_SignInToHome(benchmark::State& state) { reportWalk(state, "sign-in-to-home.txt", true); }
BENCHMARK(BM_SignInToHome)->UseManualTime()->Iterations(bench::iterations(5))->Unit(benchmark::kMillisecond);

// Process start to the splash shown, with every framework linked and loaded, beside the bare sdk
// application showing its one screen: wall time to that moment, whole runs and peak memory.
void BM_LaunchToSplash(benchmark::State& state) {
    if (backend().url.empty()) {
        state.SkipWithError("the local back end did not start");
        return;
    }
    const std::string root = (fs::temp_directory_path() / ("zv-bench-splash-" + std::to_string(::getpid()))).string();
    std::vector<double> app, bare;
    double appPeak = 0, barePeak = 0;
    for (auto _ : state) {
        fs::remove_all(root);
        fs::create_directories(root);
        auto a = walk("launch-to-splash.txt", root);
        auto b = spawn({sdk::test::buildPath("bench/bench_bare_application"), "--journey",
                        sdk::test::sourcePath("bench/journeys/launch-to-splash.txt"), "--journey-output",
                        root + "/bare-pictures"},
                       appEnvironment(root));
        if (a.status != 0 || b.status != 0) {
            state.SkipWithError(("a walk failed: " + a.output.substr(0, 200) + b.output.substr(0, 200)).c_str());
            fs::remove_all(root);
            return;
        }
        const auto am = marks(a.output), bm = marks(b.output);
        const auto as = am.find("splash hold begins"), bs = bm.find("splash hold begins");
        if (as != am.end()) app.push_back((as->second - a.started) * 1000);
        if (bs != bm.end()) bare.push_back((bs->second - b.started) * 1000);
        appPeak = std::max(appPeak, a.peakMB);
        barePeak = std::max(barePeak, b.peakMB);
        state.SetIterationTime(as != am.end() ? as->second - a.started : a.seconds);
    }
    fs::remove_all(root);
    const double appMs = median(app), bareMs = median(bare);
    state.counters["splash_ms"] = appMs;
    state.counters["bare_ms"] = bareMs;
    state.counters["ratio"] = bareMs > 0 ? appMs / bareMs : 0;
    state.counters["app_peak_MB"] = appPeak;
    state.counters["bare_peak_MB"] = barePeak;
    state.counters["memory_ratio"] = barePeak > 0 ? appPeak / barePeak : 0;
}
BENCHMARK(BM_LaunchToSplash)->UseManualTime()->Iterations(bench::iterations(5))->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runAndPrintRatios(argc, argv); }
