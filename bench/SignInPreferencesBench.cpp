// SignInPreferencesBench.cpp — the preference writes that end a sign-in (the session's and the
// user's values in the application's preferences and the group's code), one write per change
// and in one batch, beside a bare baseline: the same two files written once each by hand
// (goal: the batch takes at most twice as long as the baseline). Prints the ratios at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include <unistd.h>

#include <sdk/foundation/FileManager.h>
#include <sdk/foundation/UserDefaults.h>

#include "OwnFolder.h"
#include "RatioReporter.h"

namespace {

// The sign-in's own keys; the values change on every round so that none is skipped as unchanged.
constexpr const char* kKeys[] = {"accessExpireTimestampDolm", "accessExpireTimestamp", "currentDate", "profile",
                                 "commercialStructureCode", "ZVUserKey", "userIdLogged", "configuredUserCode",
                                 "loginTime", "shouldVerifyAppVersion", "saveInformation", "personIdLogged",
                                 "userColor", "country", "previousCountry", "selectedCountry", "CONFIG_STALE",
                                 "builderDimensions"};
constexpr const char* kGroup = "group.com.zadovov.keyboard";

std::string dataRoot() {
    static const std::string root = [] {
        std::string path = bench::makeOwnFolder("zv-signin-prefs-bench");
        ::setenv("ZV_DATA_ROOT", path.c_str(), 1);
        return path;
    }();
    return root;
}

void writeSignIn(long long round) {
    auto& standard = sdk::UserDefaults::standard();
    for (const char* key : kKeys) standard.set(sdk::PropertyValue(std::string(key) + "-" + std::to_string(round)), key);
    if (auto group = sdk::UserDefaults::suite(kGroup)) group->set(sdk::PropertyValue(std::to_string(round)), "zkId");
}

void BM_SignInPreferencesOneWriteEach(benchmark::State& state) {
    dataRoot();
    long long round = 0;
    for (auto _ : state) writeSignIn(++round);
}
BENCHMARK(BM_SignInPreferencesOneWriteEach)->Unit(benchmark::kMillisecond);

void BM_SignInPreferencesBatch(benchmark::State& state) {
    dataRoot();
    long long round = 0;
    for (auto _ : state) {
        sdk::UserDefaults::Batch batch;
        writeSignIn(++round);
    }
}
BENCHMARK(BM_SignInPreferencesBatch)->Unit(benchmark::kMillisecond);

// The bare baseline: the two files' final text built by hand and each written atomically once.
void BM_BareTwoFileWrites(benchmark::State& state) {
    const std::string folder = dataRoot() + "/bare";
    long long round = 0;
    for (auto _ : state) {
        ++round;
        std::string text = "{";
        for (const char* key : kKeys) {
            text += std::string(text.size() > 1 ? "," : "") + "\n \"" + key + "\": \"" + key + "-" + std::to_string(round) + "\"";
        }
        text += "\n}";
        if (!sdk::FileManager::writeAtomically(folder + "/standard.json", text, 0600)) state.SkipWithError("write failed");
        if (!sdk::FileManager::writeAtomically(folder + "/group.json", "{\n \"zkId\": \"" + std::to_string(round) + "\"\n}", 0600)) {
            state.SkipWithError("write failed");
        }
    }
}
BENCHMARK(BM_BareTwoFileWrites)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const int status = bench::runAndPrintRatios(
        argc, argv,
        {{"BM_SignInPreferencesBatch", "BM_BareTwoFileWrites", "batch / bare (goal: at most 2x)"},
         {"BM_SignInPreferencesOneWriteEach", "BM_BareTwoFileWrites", "one write each / bare"}});
    (void)sdk::FileManager::removeItem(dataRoot());
    return status;
}
