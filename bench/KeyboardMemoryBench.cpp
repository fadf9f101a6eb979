// KeyboardMemoryBench.cpp — the keyboard extension's peak resident memory while it starts,
// loads the home from the local back end, opens a section and types an item, beside a bare
// process that only starts and reads the shared preferences. Goal: at most 16 MB. Run in the
// default zone (UTC) and in the named zones of the countries the consultants sell in.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>
#include <algorithm>
#include <map>
#include <string>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/keyboardhost/KeyboardHost.h>
#include <sdk/testing/TreePaths.h>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "LocalBackend.h"
#include "OwnFolder.h"
#include "RatioReporter.h"

extern char** environ;

namespace {

constexpr const char* kGroup = "group.bench.keyboard";

struct Setting {
    Setting() {
        static const std::string root = bench::makeOwnFolder("zv-keyboard-bench");
        setenv("ZV_DATA_ROOT", root.c_str(), 1);
        setenv("ZV_INFO_APP_GROUP_IDENTIFIER", kGroup, 1);
        auto suite = sdk::UserDefaults::suite(kGroup);
        suite->set(sdk::PropertyValue(std::int64_t{4321}), "zkId");
        suite->set(sdk::PropertyValue(std::string("BRAZIL")), "selectedCountry");
        suite->synchronize();
    }
};

// The bare process's own peak (it writes it to ZV_BARE_RESULT): the resource usage of a spawned
// child would also count this process's pages from before exec.
long bareProcessPeakKilobytes() {
    std::string program = sdk::test::buildPath("bench/bench_bare_keyboard");
    char* argv[] = {program.data(), nullptr};
    char resultPath[] = "/tmp/zv-bare-keyboard-XXXXXX";
    int fd = mkstemp(resultPath);
    if (fd < 0) return -1;
    close(fd);
    setenv("ZV_BARE_RESULT", resultPath, 1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    unsetenv("ZV_BARE_RESULT");
    long kilobytes = -1;
    if (spawned == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        std::ifstream(resultPath) >> kilobytes;
    }
    unlink(resultPath);
    return kilobytes;
}

// Whether the keyboard asked the back end for its home and was answered, by what the back end
// recorded since the last look (which it then forgets): a keyboard that could not reach it still
// shows its screens, but measures no work of its own.
bool homeWasServed(const LocalBackend::Server& server) {
    httplib::Client client = server.testClient();
    bool served = false;
    if (auto res = client.Get("/keyboard-extension-bff/test/received"); res && res->status == 200) {
        const auto body = nlohmann::json::parse(res->body, nullptr, false);
        if (body.is_object() && body.contains("received") && body["received"].is_array()) {
            for (const auto& request : body["received"]) {
                served = served || (request.is_object() && request.value("path", std::string()).rfind("/keyboard-extension-bff/home", 0) == 0 &&
                                    request.value("status", 0) == 200);
            }
        }
    }
    client.Delete("/keyboard-extension-bff/test/received");
    return served;
}

// `zone` is the device's time zone ("" for the default, UTC): a named zone makes the keyboard
// read ICU's zone data for each event it tracks.
void BM_KeyboardPeakMemory(benchmark::State& state, const char* zone) {
    static Setting setting;
    LocalBackend::Server server(LocalBackend::LocalBackendConfig::defaults());
    std::string error;
    if (!server.start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::map<std::string, std::string> environment{{"ZV_INFO_KEYBOARD_BFF_HOST_PRD", server.baseURL()},
                                                   {"ZV_INFO_KEYBOARD_BFF_TOKEN_PRD", "bench-token"},
                                                   {"ZV_TIMEZONE", zone}};
    sdk::KeyboardSession session;
    session.text = "Oi ";
    session.actions = {"wait #keyboard.home.section.0 30", "tap #keyboard.home.section.0",
                       "wait #keyboard.section.item.2 30", "tap #keyboard.section.item.0",
                       "tap #keyboard.section.item.2",      "tap #keyboard.section.back",
                       "wait #keyboard.key.digitalSpace 5", "tap #keyboard.key.digitalSpace",
                       "tap #keyboard.key.delete"};
    long keyboard = 0, bare = 0;
    for (auto _ : state) {
        auto result = sdk::runKeyboard(sdk::test::buildPath("bin/zv-keyboard"), session, environment, error);
        if (!result) {
            state.SkipWithError(error.c_str());
            return;
        }
        if (!homeWasServed(server)) {
            state.SkipWithError("the keyboard did not load its home from the local back end");
            return;
        }
        keyboard = std::max(keyboard, result->peakResidentKilobytes);
        bare = std::max(bare, bareProcessPeakKilobytes());
    }
    state.counters["keyboard_peak_MB"] = static_cast<double>(keyboard) / 1024.0;
    state.counters["bare_peak_MB"] = static_cast<double>(bare) / 1024.0;
    state.counters["keyboard_over_bare_MB"] = static_cast<double>(keyboard - bare) / 1024.0;
    state.counters["ratio"] = bare > 0 ? static_cast<double>(keyboard) / static_cast<double>(bare) : 0;
    state.counters["within_16MB"] = keyboard <= 16 * 1024 ? 1 : 0;
}
BENCHMARK_CAPTURE(BM_KeyboardPeakMemory, utc, "")->Iterations(bench::iterations(3))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeyboardPeakMemory, sao_paulo, "America/Sao_Paulo")->Iterations(bench::iterations(3))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeyboardPeakMemory, mexico_city, "America/Mexico_City")->Iterations(bench::iterations(3))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeyboardPeakMemory, lima, "America/Lima")->Iterations(bench::iterations(3))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeyboardPeakMemory, santiago, "America/Santiago")->Iterations(bench::iterations(3))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeyboardPeakMemory, buenos_aires, "America/Argentina/Buenos_Aires")->Iterations(bench::iterations(3))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeyboardPeakMemory, kuala_lumpur, "Asia/Kuala_Lumpur")->Iterations(bench::iterations(3))->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runAndPrintRatios(argc, argv); }
