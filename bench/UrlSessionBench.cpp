// UrlSessionBench.cpp — a GET round trip through the sdk URL session against the local server,
// beside the same request through a bare libcurl easy handle; the session's cost as a ratio.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <sdk/net/URLSession.h>
#include <sdk/testing/LocalServer.h>
#include "RatioReporter.h"

#include <algorithm>
#include <chrono>
#include <vector>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace {

constexpr int kRoundTrips = 200;

sdk::test::LocalServer& server() {
    static auto* s = [] {
        auto* srv = new sdk::test::LocalServer();
        srv->route("GET", "/ping", sdk::test::CannedResponse::json(R"({"pong":true})"));
        return srv;
    }();
    return *s;
}

size_t discard(char*, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(size * count, ' ');
    return size * count;
}

// Seconds per round trip through a fresh libcurl easy handle (what the session does per task),
// sending the same request the session sends: the same header fields (its user agent, no
// "Expect" or "Content-Type"), compressed answers asked for, redirects followed, over a new
// connection each time as the session's are (the local server closes each one).
double curlRoundTrip(const std::string& url) {
    const auto start = std::chrono::steady_clock::now();
    CURL* easy = curl_easy_init();
    std::string body;
    curl_slist* headers = curl_slist_append(nullptr, "Expect:");
    headers = curl_slist_append(headers, "Content-Type:");
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 16L);
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "sdk-net/1.0");
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, 60000L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &discard);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    const CURLcode rc = curl_easy_perform(easy);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
    if (rc != CURLE_OK || status != 200) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Seconds per round trip through the session, completion delivered on the session's queue.
// The completion shares the wait's state, so that it can wake the waiting thread after letting
// go of the lock (woken under it, that thread would wake only to wait for the lock).
double sessionRoundTrip(sdk::URLSession& session, const sdk::URLRequest& request) {
    struct Wait {
        std::mutex m;
        std::condition_variable cv;
        bool done = false;
        int status = 0;
    };
    const auto start = std::chrono::steady_clock::now();
    auto wait = std::make_shared<Wait>();
    session
        .dataTask(request,
                  [wait](std::optional<sdk::Data>, std::shared_ptr<const sdk::URLResponse> response,
                         std::optional<sdk::Error>) {
                      auto http = std::dynamic_pointer_cast<const sdk::HTTPURLResponse>(response);
                      {
                          std::lock_guard lock(wait->m);
                          wait->status = http ? http->statusCode() : 0;
                          wait->done = true;
                      }
                      wait->cv.notify_all();
                  })
        ->resume();
    std::unique_lock lock(wait->m);
    wait->cv.wait(lock, [&] { return wait->done; });
    if (wait->status != 200) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_BareCurlGet(benchmark::State& state) {
    curl_global_init(CURL_GLOBAL_ALL);
    const std::string url = server().url("/ping");
    for (auto _ : state) {
        if (curlRoundTrip(url) < 0) state.SkipWithError("request failed");
    }
}
BENCHMARK(BM_BareCurlGet)->Unit(benchmark::kMicrosecond);

void BM_URLSessionGet(benchmark::State& state) {
    auto session = sdk::URLSession::make();
    const sdk::URLRequest request(*sdk::URL::fromString(server().url("/ping")));
    for (auto _ : state) {
        if (sessionRoundTrip(*session, request) < 0) state.SkipWithError("request failed");
    }
}
BENCHMARK(BM_URLSessionGet)->Unit(benchmark::kMicrosecond);

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Both in one run, interleaved (ours, bare, ours, bare) so load on the machine hits them alike;
// "ratio" is the session's median round trip over bare libcurl's (goal: at most 1.1), so a
// burst of load on one side moves the medians little; "mean_ratio" is the ratio of the totals.
void BM_URLSessionOverBareCurl(benchmark::State& state) {
    curl_global_init(CURL_GLOBAL_ALL);
    auto session = sdk::URLSession::make();
    const std::string url = server().url("/ping");
    const sdk::URLRequest request(*sdk::URL::fromString(url));
    std::vector<double> sessionTimes;
    std::vector<double> curlTimes;
    for (auto _ : state) {
        for (int i = 0; i < kRoundTrips; ++i) {
            const double s = sessionRoundTrip(*session, request);
            const double c = curlRoundTrip(url);
            if (c < 0 || s < 0) {
                state.SkipWithError("request failed");
                return;
            }
            sessionTimes.push_back(s);
            curlTimes.push_back(c);
        }
    }
    double sessionTotal = 0;
    double curlTotal = 0;
    for (double s : sessionTimes) sessionTotal += s;
    for (double c : curlTimes) curlTotal += c;
    const double sessionMedian = median(sessionTimes);
    const double curlMedian = median(curlTimes);
    state.counters["ratio"] = curlMedian > 0 ? sessionMedian / curlMedian : 0;
    state.counters["mean_ratio"] = curlTotal > 0 ? sessionTotal / curlTotal : 0;
    state.counters["session_us"] = sessionMedian * 1e6;
    state.counters["curl_us"] = curlMedian * 1e6;
}
BENCHMARK(BM_URLSessionOverBareCurl)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(3));

// A request asked for after the session's transfer threads have been idle for a while (as
// in the application, between a person's actions), beside bare libcurl after the same pause;
// "ratio" as above, over medians.
void BM_URLSessionAfterIdleOverBareCurl(benchmark::State& state) {
    curl_global_init(CURL_GLOBAL_ALL);
    auto session = sdk::URLSession::make();
    const std::string url = server().url("/ping");
    const sdk::URLRequest request(*sdk::URL::fromString(url));
    std::vector<double> sessionTimes;
    std::vector<double> curlTimes;
    const auto pause = std::chrono::milliseconds(state.range(0));
    for (auto _ : state) {
        std::this_thread::sleep_for(pause);
        const double s = sessionRoundTrip(*session, request);
        std::this_thread::sleep_for(pause);
        const double c = curlRoundTrip(url);
        if (c < 0 || s < 0) {
            state.SkipWithError("request failed");
            return;
        }
        sessionTimes.push_back(s);
        curlTimes.push_back(c);
    }
    const double sessionMedian = median(sessionTimes);
    const double curlMedian = median(curlTimes);
    state.counters["ratio"] = curlMedian > 0 ? sessionMedian / curlMedian : 0;
    state.counters["session_us"] = sessionMedian * 1e6;
    state.counters["curl_us"] = curlMedian * 1e6;
}
// Pairs enough for a steady median after the short pause; fewer after the long one, whose
// pauses take most of its time.
BENCHMARK(BM_URLSessionAfterIdleOverBareCurl)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(45));
BENCHMARK(BM_URLSessionAfterIdleOverBareCurl)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(15));

}  // namespace

int main(int argc, char** argv) { return bench::runAndPrintRatios(argc, argv); }
