// HTTPAnswerFuzzer.cpp — the session's reading of an HTTP answer over a real loopback connection:
// a server that has just answered a kept-alive request well (and then closed its side) answers
// the session's next request with the input. Whatever the bytes, the session gives exactly one
// answer (a response, or an error) in time, and nothing it or libcurl does reads freed memory.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <condition_variable>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <sdk/net/URLSession.h>
#include <sdk/testing/RawServer.h>

namespace {

// One request through `session`: true once its completion has run, exactly once, in time.
bool sendOnce(sdk::URLSession& session, const std::string& url) {
    struct Answer {
        std::mutex mutex;
        std::condition_variable done;
        int calls = 0;
    };
    auto answer = std::make_shared<Answer>();
    auto task = session.dataTask(sdk::URLRequest(*sdk::URL::fromString(url)),
                                 [answer](std::optional<sdk::Data>, std::shared_ptr<const sdk::URLResponse>, std::optional<sdk::Error>) {
                                     std::lock_guard lock(answer->mutex);
                                     ++answer->calls;
                                     answer->done.notify_all();
                                 });
    task->resume();
    std::unique_lock lock(answer->mutex);
    return answer->done.wait_for(lock, std::chrono::seconds(20), [&] { return answer->calls > 0; }) && answer->calls == 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The server listens on the loopback, which this run lets plain HTTP reach.
    static const bool named = ::setenv("ZV_NET_PLAIN_HTTP_HOSTS", "127.0.0.1", 0) == 0;
    (void)named;
    // Twice in turn on one session: what the first answer leaves must not spoil the second pair.
    const std::string kept = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
    const std::string input(reinterpret_cast<const char*>(data), size);
    sdk::test::RawServer server(std::vector<std::string>{kept, input, kept, input}, sdk::test::RawServer::Ending::halfClose);
    auto config = sdk::URLSessionConfiguration::defaultConfiguration();
    config.timeoutIntervalForRequest = 5;
    auto session = sdk::URLSession::make(config, nullptr, nullptr);
    for (int round = 0; round < 2; ++round) {
        if (!sendOnce(*session, server.url("http", "/kept"))) __builtin_trap();
        if (!sendOnce(*session, server.url("http", "/answer"))) __builtin_trap();
    }
    session->invalidateAndCancel();
    return 0;
}
