// URLSessionLoopbackTest.cpp — plain HTTP to a loopback address written as such beside the same
// requests by host name: the same answers, once each, on the queue promised, and a resuming
// thread that never waits for the answer.
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/net/Reachability.h>
#include <sdk/net/URLSession.h>
#include <sdk/testing/LocalServer.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "SessionTestSupport.h"

namespace url_session_loopback_test {

using namespace nettest;
using sdk::test::CannedResponse;
using sdk::test::LocalServer;

std::string at(const std::string& host, int port, const std::string& path) {
    return "http://" + host + ":" + std::to_string(port) + path;
}

TEST(URLSessionLoopback, AnAddressAndANameGiveTheSameAnswersOnceEachOnTheMainQueue) {
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    server.route("GET", "/ping", CannedResponse::json(R"({"pong":true})"));
    CannedResponse moved = CannedResponse::empty(302);
    moved.headers = {{"Location", "/ping"}};
    server.route("GET", "/moved", moved);
    server.setCatchAll([](const sdk::test::RecordedRequest& r) {
        return CannedResponse::text(r.method + ":" + std::to_string(r.body.size()));
    });
    int closedPort = 0;
    {
        LocalServer gone;
        closedPort = gone.port();
    }
    auto session = mainSession();

    struct Case {
        const char* host;
        bool closed;  // to a port nobody listens on
        const char* method;
        const char* path;
        std::size_t bodySize;
        int status;  // -1: no answer
        std::string body;
        long error;
    };
    const std::size_t big = 6u << 20;  // far more than one send takes
    const Case cases[] = {
        {"127.0.0.1", false, "GET", "/ping", 0, 200, R"({"pong":true})", 0},
        {"localhost", false, "GET", "/ping", 0, 200, R"({"pong":true})", 0},
        {"127.0.0.1", false, "GET", "/moved", 0, 200, R"({"pong":true})", 0},
        {"localhost", false, "GET", "/moved", 0, 200, R"({"pong":true})", 0},
        {"127.0.0.1", false, "POST", "/echo", 17, 200, "POST:17", 0},
        {"127.0.0.1", false, "PUT", "/echo", big, 200, "PUT:" + std::to_string(big), 0},
        {"localhost", false, "PUT", "/echo", big, 200, "PUT:" + std::to_string(big), 0},
        {"127.0.0.1", true, "GET", "/x", 0, -1, "", sdk::URLError::cannotConnectToHost},
        {"localhost", true, "GET", "/x", 0, -1, "", sdk::URLError::cannotConnectToHost},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.host) + " " + c.method + " " + c.path + (c.closed ? " (closed)" : ""));
        auto req = request(at(c.host, c.closed ? closedPort : server.port(), c.path), c.method);
        if (c.bodySize > 0) req.setHTTPBody(std::string(c.bodySize, 'b'));
        const Outcome out = send(*session, req);
        EXPECT_EQ(out.errorCode(), c.error);
        EXPECT_EQ(out.status(), c.status);
        EXPECT_EQ(out.body(), c.body);
        EXPECT_EQ(out.calls, 1);
        EXPECT_TRUE(out.onMainThread);
    }
}

// A phone set to have no network (in flight mode, or told so by its setting) reaches not even
// the loopback host: a refused connection there is the phone being offline. With its network,
// the same refusal is the host's.
TEST(URLSessionLoopback, APhoneSetOfflineIsOfflineForTheLoopbackToo) {
    int closedPort = 0;
    {
        LocalServer gone;
        closedPort = gone.port();
    }
    auto session = mainSession();
    struct Case {
        const char* what;
        std::optional<bool> connected;  // the override, or none
        const char* setting;             // ZV_NETWORK, or none
        long error;
    };
    const Case cases[] = {
        {"with its network", true, nullptr, sdk::URLError::cannotConnectToHost},
        {"set offline", false, nullptr, sdk::URLError::notConnectedToInternet},
        {"its setting offline", std::nullopt, "offline", sdk::URLError::notConnectedToInternet},
        {"another setting", std::nullopt, "wifi", sdk::URLError::cannotConnectToHost},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sdk::NetworkReachability::setOverride(c.connected);
        if (c.setting) setenv("ZV_NETWORK", c.setting, 1);
        const Outcome out = send(*session, request(at("127.0.0.1", closedPort, "/x"), "GET"));
        unsetenv("ZV_NETWORK");
        sdk::NetworkReachability::setOverride(std::nullopt);
        EXPECT_EQ(out.errorCode(), c.error);
        EXPECT_EQ(out.calls, 1);
    }
}

// resume() returns while the server still holds
// back its answer (a resume that waited for it would never return), and the completion arrives
// on the session's own queue once the server lets go.
TEST(URLSessionLoopback, ResumeReturnsBeforeTheAnswerAndTheTransferThreadFinishesIt) {
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    std::mutex mutex;
    std::condition_variable cv;
    bool resumed = false;
    bool sawResumeReturn = false;
    server.setCatchAll([&](const sdk::test::RecordedRequest& r) {
        std::unique_lock lock(mutex);
        sawResumeReturn = cv.wait_for(lock, std::chrono::seconds(10), [&] { return resumed; });
        return CannedResponse::text("got " + std::to_string(r.body.size()));
    });
    auto queue = sdk::DispatchQueue::make("test.loopback.delivery");
    auto session = sdk::URLSession::make(sdk::URLSessionConfiguration::defaultConfiguration(), nullptr, queue);

    for (const std::size_t size : {std::size_t{0}, std::size_t{4u << 20}}) {
        SCOPED_TRACE(size);
        {
            std::lock_guard lock(mutex);
            resumed = false;
            sawResumeReturn = false;
        }
        auto req = request(server.url("/hold"), size ? "POST" : "GET");
        if (size) req.setHTTPBody(std::string(size, 'p'));
        std::atomic<bool> onQueue{false};
        Collector collector;
        auto inner = collector.completion();
        auto task = session->dataTask(req, [&](auto data, auto response, auto error) {
            onQueue = queue->isCurrent();
            inner(std::move(data), std::move(response), std::move(error));
        });
        task->resume();
        EXPECT_EQ(collector.calls.load(), 0);
        {
            std::lock_guard lock(mutex);
            resumed = true;
        }
        cv.notify_all();
        const Outcome out = collector.wait();
        ASSERT_FALSE(out.error) << out.error->localizedDescription;
        EXPECT_EQ(out.body(), "got " + std::to_string(size));
        EXPECT_TRUE(onQueue.load());
        EXPECT_FALSE(out.onMainThread);
        std::lock_guard lock(mutex);
        EXPECT_TRUE(sawResumeReturn);
    }
}

// A completion that runs on a transfer thread (the session's own idle queue) and starts the
// next request there: every request of the chain completes once, a refused one included, and
// every socket is closed once the last answer is out.
TEST(URLSessionLoopback, RequestsStartedFromACompletionOnATransferThreadCompleteAndCloseTheirSockets) {
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    server.setCatchAll([](const sdk::test::RecordedRequest& r) { return CannedResponse::text(r.path); });
    int closedPort = 0;
    {
        LocalServer gone;
        closedPort = gone.port();
    }
    const auto openFiles = [] {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
        return n;
    };
    auto session = sdk::URLSession::make();
    // The session's transfer state is made by the first requests.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(send(*session, request(server.url("/warm"))).status(), 200);
    const std::size_t before = openFiles();

    const std::vector<std::string> chain = {
        at("127.0.0.1", server.port(), "/one"), at("127.0.0.1", closedPort, "/refused"),
        at("localhost", server.port(), "/two"), at("127.0.0.1", server.port(), "/three")};
    std::mutex mutex;
    std::vector<std::string> answers;
    std::atomic<int> calls{0};
    std::function<void(std::size_t)> start = [&](std::size_t i) {
        session->dataTask(request(chain[i]), [&, i](auto data, auto, auto error) {
                   {
                       std::lock_guard lock(mutex);
                       answers.push_back(error ? "error " + std::to_string(error->code)
                                               : std::string(data->begin(), data->end()));
                   }
                   if (i + 1 < chain.size()) start(i + 1);
                   calls.fetch_add(1);
               })->resume();
    };
    start(0);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return calls.load() == static_cast<int>(chain.size()); }));
    sdk::test::drainMainQueue();
    EXPECT_EQ(calls.load(), static_cast<int>(chain.size()));
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(answers, (std::vector<std::string>{"/one", "error " + std::to_string(sdk::URLError::cannotConnectToHost),
                                                     "/two", "/three"}));
    }
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return openFiles() <= before; }))
        << openFiles() << " files open, " << before << " before";
}

}  // namespace url_session_loopback_test
