// URLSessionLeanProcessTest.cpp — a process that leaves the TLS library's error texts unloaded
// still fetches and still reports TLS failures. Its own test program: the test server library
// loads those texts when it starts, so it cannot be linked here; a raw socket server on
// 127.0.0.1 stands in.
#include <sdk/net/Reachability.h>
#include <sdk/net/URLSession.h>

#include <gtest/gtest.h>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include <sdk/testing/RawServer.h>

namespace {

using sdk::test::RawServer;

struct Outcome {
    std::string body;
    std::optional<sdk::Error> error;
};

// Runs one request to its end on the session's own queue; waits for the transfer thread's answer.
Outcome fetch(const std::string& url) {
    auto session = sdk::URLSession::make();
    std::mutex mutex;
    std::condition_variable done;
    std::optional<Outcome> outcome;
    auto task = session->dataTask(*sdk::URL::fromString(url), [&](std::optional<sdk::Data> data,
                                                                 std::shared_ptr<const sdk::URLResponse>,
                                                                 std::optional<sdk::Error> error) {
        std::lock_guard lock(mutex);
        outcome = Outcome{data ? std::string(data->begin(), data->end()) : std::string(), std::move(error)};
        done.notify_all();
    });
    task->resume();
    std::unique_lock lock(mutex);
    done.wait_for(lock, std::chrono::seconds(30), [&] { return outcome.has_value(); });
    return outcome.value_or(Outcome{"", sdk::Error{}});
}

const char* verifyFailedText() { return ERR_reason_error_string(ERR_PACK(ERR_LIB_SSL, 0, SSL_R_CERTIFICATE_VERIFY_FAILED)); }

}  // namespace

TEST(URLSessionLeanProcess, FetchesAndReportsTLSFailuresWithoutTheErrorTexts) {
    char root[] = "/tmp/zv-net-lean-XXXXXX";
    ASSERT_NE(mkdtemp(root), nullptr);
    setenv("ZV_DATA_ROOT", root, 1);
    // Its server speaks plain HTTP on 127.0.0.1, which the run names as the tests' runner does
    // (this program has a runner of its own); the hosts are read at the first request.
    setenv("ZV_NET_PLAIN_HTTP_HOSTS", "127.0.0.1", 0);
    sdk::NetworkReachability::setOverride(true);
    sdk::URLSession::leaveTLSErrorTextsUnloaded();

    RawServer plain("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    Outcome out = fetch(plain.url("http"));
    ASSERT_FALSE(out.error) << out.error->localizedDescription;
    EXPECT_EQ(out.body, "ok");

    // TLS to a server that does not speak it: the transport's own error and text, as ever.
    out = fetch(plain.url("https"));
    ASSERT_TRUE(out.error);
    EXPECT_EQ(out.error->code, sdk::URLError::secureConnectionFailed);
    EXPECT_EQ(out.error->localizedDescription,
              "An SSL error has occurred and a secure connection to the server cannot be made.");

    EXPECT_EQ(verifyFailedText(), nullptr);
    std::filesystem::remove_all(root);
}
