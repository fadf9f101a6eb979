// VideoDownloadBench.cpp — a shared video's download: a 64 MB movie fetched from a loopback
// server by the video sharing service, which writes it into the caches folder, beside the bare
// session fetching the same movie and writing the bytes it hands over. Reports each one's peak
// resident memory above what the process held when the download began, in megabytes and per
// megabyte of the movie ("peak_per_movie_MB"; goal: the service's no higher than the bare
// fetch's, about 1: the movie is held once on its way to the file). No movie is kept in the
// tree: the server makes its bytes as it sends them, and a 500 MB movie peaks as 64 MB does.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include <malloc.h>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/net/URLSession.h>
#include <sdk/testing/LocalServer.h>

#include "OwnFolder.h"
#include "RatioReporter.h"
#include "VideoSharing/VideoSharingScene.h"

namespace video_download_bench {
namespace {

constexpr std::size_t kMovieBytes = std::size_t{64} << 20;
constexpr double kMovieMB = static_cast<double>(kMovieBytes) / (1024.0 * 1024.0);

sdk::test::LocalServer& server() {
    static auto* s = [] {
        ::setenv("ZV_DATA_ROOT", bench::makeOwnFolder("zv-video-download-bench").c_str(), 1);
        auto* srv = new sdk::test::LocalServer();
        sdk::test::CannedResponse movie;
        movie.streamedBodyLength = kMovieBytes;
        movie.announceStreamedLength = true;
        srv->route("GET", "/movie.mp4", movie);
        return srv;
    }();
    return *s;
}

long statusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string_view name(field);
    while (std::getline(status, line))
        if (line.compare(0, name.size(), name) == 0) return std::stol(line.substr(name.size()));
    return 0;
}

// The peak resident memory from its making on: the kernel's high-water mark is set back to what
// is resident now (what earlier passes let go of is handed back first).
class ResidentPeak {
public:
    ResidentPeak() {
        ::malloc_trim(0);
        std::ofstream reset("/proc/self/clear_refs");
        reset << "5";
        reset.close();
        ok_ = !reset.fail();
        start_ = statusKilobytes("VmRSS:");
    }
    bool ok() const { return ok_; }
    double megabytes() const { return static_cast<double>(statusKilobytes("VmHWM:") - start_) / 1024.0; }

private:
    bool ok_ = false;
    long start_ = 0;
};

void report(benchmark::State& state, double peakMB) {
    state.counters["peak_MB"] = peakMB;
    state.counters["peak_per_movie_MB"] = peakMB / kMovieMB;
}

// The baseline: the session's own fetch, its bytes written as it hands them over.
void BM_BareMovieFetch(benchmark::State& state) {
    const auto url = *sdk::URL::fromString(server().url("/movie.mp4"));
    const std::string path = sdk::FileManager::cachesDirectory() + "/bare.mp4";
    double peak = 0;
    for (auto _ : state) {
        ResidentPeak measured;
        if (!measured.ok()) {
            state.SkipWithError("the resident high-water mark cannot be set back");
            return;
        }
        std::atomic<bool> done{false}, written{false};
        sdk::URLRequest request(url);
        request.maximumBodyLength = sdk::URLBodyLimit::movie;
        sdk::URLSession::limited()
            .dataTask(std::move(request),
                      [&](std::optional<sdk::Data> data, std::shared_ptr<const sdk::URLResponse>, std::optional<sdk::Error>) {
                          if (data && data->size() == kMovieBytes)
                              written = static_cast<bool>(sdk::FileManager::writeAtomically(
                                  path, std::string_view(reinterpret_cast<const char*>(data->data()), data->size())));
                          done = true;
                      })
            ->resume();
        if (!sdk::RunLoop::runMainUntil([&] { return done.load(); }, 120) || !written) {
            state.SkipWithError("the movie was not fetched");
            return;
        }
        peak = std::max(peak, measured.megabytes());
        (void)sdk::FileManager::removeItem(path);
    }
    report(state, peak);
}
BENCHMARK(BM_BareMovieFetch)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

// The video sharing service's download into the caches folder.
void BM_VideoSharingDownload(benchmark::State& state) {
    const auto url = *sdk::URL::fromString(server().url("/movie.mp4"));
    Rovada::VideoSharingService service;
    double peak = 0;
    for (auto _ : state) {
        ResidentPeak measured;
        if (!measured.ok()) {
            state.SkipWithError("the resident high-water mark cannot be set back");
            return;
        }
        bool done = false;
        std::optional<std::string> written;
        service.downloadVideo(url, "bench-movie", [&](Rovada::VideoDownloadResult result) {
            if (result) written = result.value().path();
            done = true;
        });
        if (!sdk::RunLoop::runMainUntil([&] { return done; }, 120) || !written) {
            state.SkipWithError("the movie was not downloaded");
            return;
        }
        peak = std::max(peak, measured.megabytes());
        (void)sdk::FileManager::removeItem(*written);
    }
    report(state, peak);
}
BENCHMARK(BM_VideoSharingDownload)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

}  // namespace
}  // namespace video_download_bench

int main(int argc, char** argv) {
    const std::string runs = "/iterations:" + std::to_string(bench::iterations(3));
    return bench::runAndPrintRatios(argc, argv, {{"BM_VideoSharingDownload" + runs, "BM_BareMovieFetch" + runs, "video download / bare fetch"}});
}
