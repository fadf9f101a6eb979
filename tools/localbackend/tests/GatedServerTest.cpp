// GatedServerTest.cpp — the back end's server against clients that misbehave on loopback: idle
// and slow connections (slow heads, slow bodies) beside requests that must still be answered,
// request heads past their bounds, many unfinished heads past what the gate holds, coded bodies
// decoded off the gate's thread, a body with two framings, and a client that half-closes after its
// request.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <sdk/testing/Testing.h>

#include "CodedBodies.h"
#include "GatedServer.h"
#include "RawConnection.h"
#include "LocalBackend.h"

namespace gated_server_test {
namespace {

// A bound on a server that never answers: the test fails instead of hanging. Generous: a sound
// server answers at once.
constexpr int kPatienceSeconds = 20;

using LocalBackendTest::sendAll;
using LocalBackendTest::statusLineOf;

// A connection of its own to the back end; -1 when it cannot be made.
int connectTo(int port) { return LocalBackendTest::rawConnection(port, kPatienceSeconds); }

// Sends `request` whole over a connection of its own, optionally half-closes it, and reads the
// status line of the answer.
std::string exchange(int port, const std::string& request, bool halfClose = false) {
    const int fd = connectTo(port);
    if (fd < 0) return {};
    std::string line;
    if (sendAll(fd, request)) {
        if (halfClose) ::shutdown(fd, SHUT_WR);
        line = statusLineOf(fd);
    }
    ::close(fd);
    return line;
}

const std::string kHealth = "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
const std::string kOperation = R"({"operationName":"GetOrders","query":"query GetOrders { orders { id } }"})";

std::string graphQLHead(std::uint64_t length) {
    return "POST /graphql HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(length) + "\r\n\r\n";
}

// Whether the server has said anything on the connection, or closed it, by now.
bool heardAnything(int fd) {
    pollfd entry{fd, POLLIN, 0};
    return ::poll(&entry, 1, 0) > 0;
}

// What each connection has been answered so far (read without waiting).
void readAnswers(const std::vector<int>& fds, std::vector<std::string>& answers) {
    for (std::size_t i = 0; i < fds.size(); ++i) {
        char buffer[1024];
        ssize_t got = 0;
        while ((got = ::recv(fds[i], buffer, sizeof buffer, MSG_DONTWAIT)) > 0) answers[i].append(buffer, static_cast<std::size_t>(got));
    }
}

class GatedServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalBackend::LocalBackendConfig config;
        config.fixturesRoot = sdk::test::makeTempDir("fixtures");
        server = std::make_unique<LocalBackend::Server>(config);
        std::string error;
        ASSERT_TRUE(server->start(error)) << error;
    }

    std::unique_ptr<LocalBackend::Server> server;
};

}  // namespace

// Connections that send nothing, far more than the server's workers, leave a request beside them
// answered at once; they are closed by the head's deadline.
TEST_F(GatedServerTest, IdleConnectionsDoNotKeepARequestWaiting) {
    std::vector<int> idle;
    for (int i = 0; i < 400; ++i) {
        const int fd = connectTo(server->port());
        ASSERT_GE(fd, 0);
        idle.push_back(fd);
    }
    EXPECT_EQ(exchange(server->port(), kHealth), "HTTP/1.1 200 OK");
    // The first of them is closed with nothing said.
    EXPECT_EQ(statusLineOf(idle.front()), "");
    for (int fd : idle) ::close(fd);
}

// Clients that send their heads a byte at a time, each byte soon enough for any one read's
// time-out, leave a request beside them answered at once; each is answered 408 once its head's
// deadline has passed.
TEST_F(GatedServerTest, ClientsSendingTheirHeadsSlowlyDoNotKeepARequestWaiting) {
    constexpr int kSlowClients = 100;
    const std::string head = "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
    std::vector<int> slow;
    for (int i = 0; i < kSlowClients; ++i) {
        const int fd = connectTo(server->port());
        ASSERT_GE(fd, 0);
        slow.push_back(fd);
        // Its first byte at once: a client that has begun its request, however slowly.
        ASSERT_TRUE(sendAll(fd, head.substr(0, 1)));
    }
    // A byte to every slow client five times a second, for 40 s at most, until each has been
    // answered or closed; what each hears is kept.
    std::vector<std::string> answers(slow.size());
    std::thread trickle([&] {
        std::vector<bool> open(slow.size(), true);
        for (int round = 0; round < 200; ++round) {
            bool any = false;
            for (std::size_t i = 0; i < slow.size(); ++i) {
                if (!open[i]) continue;
                char buffer[512];
                const ssize_t got = ::recv(slow[i], buffer, sizeof buffer, MSG_DONTWAIT);
                if (got > 0) answers[i].append(buffer, static_cast<std::size_t>(got));
                if (got == 0 || answers[i].find("\r\n") != std::string::npos) {
                    open[i] = false;
                    continue;
                }
                const std::size_t next = static_cast<std::size_t>(round) + 1;
                const char byte = next < head.size() ? head[next] : 'a';
                open[i] = ::send(slow[i], &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1;
                any = any || open[i];
            }
            if (!any) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    });
    EXPECT_EQ(exchange(server->port(), kHealth), "HTTP/1.1 200 OK");
    trickle.join();
    const auto timedOut = std::count_if(answers.begin(), answers.end(), [](const std::string& answer) {
        return answer.rfind("HTTP/1.1 408 Request Timeout\r\n", 0) == 0;
    });
    const auto other = std::find_if(answers.begin(), answers.end(), [](const std::string& answer) {
        return answer.rfind("HTTP/1.1 408 Request Timeout\r\n", 0) != 0;
    });
    EXPECT_EQ(timedOut, kSlowClients) << "one heard \"" << (other == answers.end() ? std::string() : *other) << "\"";
    for (int fd : slow) ::close(fd);
}

// Clients that send a whole head and then their bodies slowly (a byte of each, then nothing more),
// more of them than the server's workers, some announcing a body longer than the server reads,
// leave a health check and a GraphQL request beside them answered at once: the gate holds each
// until its body has come, and none of them has been answered or closed when those two are. A body
// that then comes whole is served.
TEST_F(GatedServerTest, ClientsSendingTheirBodiesSlowlyDoNotKeepARequestWaiting) {
    constexpr std::size_t kSlowClients = LocalBackend::kRequestWorkerCount + 8;
    std::vector<int> slow;
    for (std::size_t i = 0; i < kSlowClients; ++i) {
        const int fd = connectTo(server->port());
        ASSERT_GE(fd, 0);
        slow.push_back(fd);
        const bool tooLong = i % 4 == 3;
        const std::uint64_t length = tooLong ? LocalBackend::kMaxRequestBodyBytes + 1 : kOperation.size();
        ASSERT_TRUE(sendAll(fd, graphQLHead(length) + kOperation.substr(0, 1)));
    }
    EXPECT_EQ(exchange(server->port(), kHealth), "HTTP/1.1 200 OK");
    EXPECT_EQ(exchange(server->port(), graphQLHead(kOperation.size()) + kOperation), "HTTP/1.1 200 OK");
    for (std::size_t i = 0; i < slow.size(); ++i) EXPECT_FALSE(heardAnything(slow[i])) << "slow client " << i;
    // The first one's body comes whole: it is served.
    ASSERT_TRUE(sendAll(slow.front(), kOperation.substr(1)));
    EXPECT_EQ(statusLineOf(slow.front()), "HTTP/1.1 200 OK");
    for (int fd : slow) ::close(fd);
}

// A request head past the bound on header lines or on bytes is answered 431 without being read
// whole; one within both is served; the server serves on.
TEST_F(GatedServerTest, RequestHeadsPastTheirBoundsAreRefused) {
    auto withLines = [](std::size_t count, std::size_t valueBytes) {
        std::string request = "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        for (std::size_t i = 1; i < count; ++i) request += "X-Line-" + std::to_string(i) + ": " + std::string(valueBytes, 'v') + "\r\n";
        return request + "\r\n";
    };
    struct Case {
        const char* name;
        std::string request;
        const char* statusLine;
    };
    const Case cases[] = {
        {"within the bounds", withLines(LocalBackend::kMaxRequestHeaderCount, 16), "HTTP/1.1 200 OK"},
        {"too many header lines", withLines(LocalBackend::kMaxRequestHeaderCount * 10, 4), "HTTP/1.1 431 Request Header Fields Too Large"},
        {"too many bytes", withLines(LocalBackend::kMaxRequestHeadBytes / 4000 + 8, 6000), "HTTP/1.1 431 Request Header Fields Too Large"},
        {"far too many bytes", withLines(LocalBackend::kMaxRequestHeaderCount / 2, 8000) + std::string(1 << 20, 'x'),
         "HTTP/1.1 431 Request Header Fields Too Large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(exchange(server->port(), c.request), c.statusLine);
        EXPECT_EQ(exchange(server->port(), kHealth), "HTTP/1.1 200 OK");
    }
}

// The gate alone, with a small bound on what it holds of the requests still arriving, so that a
// test reaches it with a few connections.
class GatedServerAlone {
public:
    // `readTimeoutSeconds` (when given) replaces the time-out on a connection that stops sending.
    explicit GatedServerAlone(std::size_t heldLimit, const std::function<void(httplib::Server&)>& routes = nullptr,
                              int readTimeoutSeconds = 0) {
        server_.setHeldRequestBytesLimit(heldLimit);
        if (readTimeoutSeconds > 0) server_.set_read_timeout(readTimeoutSeconds, 0);
        server_.Get("/health", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
        if (routes) routes(server_);
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ > 0) thread_ = std::thread([this] { server_.listen_after_bind(); });
        sdk::test::runMainQueueUntil([this] { return server_.is_running(); }, kPatienceSeconds);
    }
    ~GatedServerAlone() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
        server_.stopAndWait();
    }
    int port() const { return port_; }
    LocalBackend::GatedServer& server() { return server_; }

private:
    LocalBackend::GatedServer server_;
    std::thread thread_;
    int port_ = -1;
};

// Unfinished heads that together pass what the gate holds: the connections holding the most are
// answered 503 and no longer kept, so that the gate's total comes back within its bound; a health
// check beside them is answered, and an unfinished head the gate still holds is served once whole.
TEST(GatedServerHeldBytes, UnfinishedHeadsPastTheBoundAreRefusedTheLargestFirst) {
    constexpr std::size_t kLimit = std::size_t{1} << 20;
    // The heads stay unfinished on purpose: the time-out on a silent connection must not answer
    // them first, however slowly a busy machine lets the gate read them.
    GatedServerAlone gate(kLimit, nullptr, 3 * kPatienceSeconds);
    ASSERT_GT(gate.port(), 0);
    // A head of about 60 KB, within the bounds on a head's bytes and lines, not yet ended.
    std::string unfinished = "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (int i = 0; i < 10; ++i) unfinished += "X-Fill-" + std::to_string(i) + ": " + std::string(6000, 'f') + "\r\n";
    ASSERT_LT(unfinished.size(), LocalBackend::kMaxRequestHeadBytes);
    constexpr std::size_t kClients = 40;  // far more than the bound holds
    std::vector<int> clients;
    for (std::size_t i = 0; i < kClients; ++i) {
        const int fd = connectTo(gate.port());
        ASSERT_GE(fd, 0);
        clients.push_back(fd);
        ASSERT_TRUE(sendAll(fd, unfinished));
    }
    // A small head among them is answered.
    EXPECT_EQ(exchange(gate.port(), kHealth), "HTTP/1.1 200 OK");
    std::vector<std::string> answers(clients.size());
    const std::string refused = "HTTP/1.1 503 Service Unavailable\r\n";
    const auto refusedCount = [&] {
        return std::count_if(answers.begin(), answers.end(), [&](const std::string& a) { return a.rfind(refused, 0) == 0; });
    };
    // All but what the bound holds are refused.
    const auto enough = static_cast<std::ptrdiff_t>(kClients - kLimit / unfinished.size());
    EXPECT_TRUE(sdk::test::runMainQueueUntil(
        [&] {
            readAnswers(clients, answers);
            return refusedCount() >= enough;
        },
        kPatienceSeconds))
        << refusedCount() << " refused";
    EXPECT_LE(gate.server().heldRequestBytes(), kLimit);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        EXPECT_TRUE(answers[i].empty() || answers[i].rfind(refused, 0) == 0) << "client " << i << " heard " << answers[i];
    }
    // One the gate still holds is served once its head ends.
    const auto kept = std::find(answers.begin(), answers.end(), std::string());
    ASSERT_NE(kept, answers.end());
    const int fd = clients[static_cast<std::size_t>(kept - answers.begin())];
    ASSERT_TRUE(sendAll(fd, "\r\n"));
    EXPECT_EQ(statusLineOf(fd), "HTTP/1.1 200 OK");
    for (int client : clients) ::close(client);
}

// Handlers that keep their requests until the test lets them go (or the patience runs out), so
// that what was handed to the workers stays with them.
class KeptHandlers {
public:
    void handle() {
        std::unique_lock lock(mutex_);
        ++entered_;
        changed_.notify_all();
        changed_.wait_for(lock, std::chrono::seconds(kPatienceSeconds), [this] { return released_; });
    }
    void release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    int entered() {
        std::lock_guard lock(mutex_);
        return entered_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int entered_ = 0;
    bool released_ = false;
};

// Whole requests handed to the workers count against the bound until their workers are done with
// them: with the first few kept by their handler, the next whole bodies are answered 503 and never
// handed over, while a health check is answered, even once the workers' part alone fills the bound.
// Once the kept ones are answered their bytes no longer count, and a body is served again.
TEST(GatedServerHeldBytes, WholeRequestsWithTheWorkersCountAgainstTheBound) {
    constexpr std::size_t kLimit = std::size_t{1} << 20;
    constexpr std::size_t kBody = 256 * 1024;
    KeptHandlers handlers;
    GatedServerAlone gate(kLimit, [&](httplib::Server& server) {
        server.Post("/keep", [&](const httplib::Request&, httplib::Response& res) {
            handlers.handle();
            res.set_content("kept", "text/plain");
        });
    });
    ASSERT_GT(gate.port(), 0);
    const std::string request = "POST /keep HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/plain\r\nContent-Length: " +
                                std::to_string(kBody) + "\r\n\r\n" + std::string(kBody, 'b');
    const std::string refused = "HTTP/1.1 503 Service Unavailable\r\n";
    constexpr std::size_t kClients = 8;  // twice what the bound holds, half the workers
    std::vector<int> clients;
    std::vector<std::string> answers(kClients);
    int refusedCount = 0;
    for (std::size_t i = 0; i < kClients; ++i) {
        const int fd = connectTo(gate.port());
        ASSERT_GE(fd, 0);
        clients.push_back(fd);
        ASSERT_TRUE(sendAll(fd, request));
        // Each one is either with its handler or refused before the next is sent.
        const int before = handlers.entered() + refusedCount;
        ASSERT_TRUE(sdk::test::runMainQueueUntil(
            [&] {
                readAnswers(clients, answers);
                refusedCount = static_cast<int>(std::count_if(answers.begin(), answers.end(), [&](const std::string& a) { return a.rfind(refused, 0) == 0; }));
                return handlers.entered() + refusedCount > before;
            },
            kPatienceSeconds))
            << "client " << i << " was neither served nor refused";
        // (The gate answers a refusal before it lets go of what it held.)
        EXPECT_TRUE(sdk::test::runMainQueueUntil(
            [&] { return gate.server().heldRequestBytes() + gate.server().handedOverRequestBytes() <= kLimit; }, kPatienceSeconds));
    }
    const int kept = handlers.entered();
    EXPECT_GE(kept, 1);
    EXPECT_LE(static_cast<std::size_t>(kept), kLimit / kBody - 1);
    EXPECT_EQ(static_cast<std::size_t>(kept + refusedCount), kClients);
    EXPECT_GE(gate.server().handedOverRequestBytes(), static_cast<std::size_t>(kept) * kBody);
    EXPECT_EQ(exchange(gate.port(), kHealth), "HTTP/1.1 200 OK");

    // The workers' part alone fills the bound: a health check is still answered, a body is not.
    gate.server().setHeldRequestBytesLimit(gate.server().handedOverRequestBytes());
    EXPECT_EQ(exchange(gate.port(), kHealth), "HTTP/1.1 200 OK");
    const std::string small = "POST /keep HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/plain\r\nContent-Length: 4096\r\n\r\n" +
                              std::string(4096, 's');
    EXPECT_EQ(exchange(gate.port(), small), "HTTP/1.1 503 Service Unavailable");
    EXPECT_EQ(handlers.entered(), kept);

    // Let go, the kept ones are answered and count no more; a body is served again.
    handlers.release();
    std::size_t answeredKept = 0;
    for (std::size_t i = 0; i < kClients; ++i) {
        if (answers[i].rfind(refused, 0) == 0) continue;
        EXPECT_EQ(statusLineOf(clients[i]), "HTTP/1.1 200 OK") << "client " << i;
        ++answeredKept;
    }
    EXPECT_EQ(answeredKept, static_cast<std::size_t>(kept));
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return gate.server().handedOverRequestBytes() == 0; }, kPatienceSeconds));
    gate.server().setHeldRequestBytesLimit(kLimit);
    EXPECT_EQ(exchange(gate.port(), request), "HTTP/1.1 200 OK");
    for (int client : clients) ::close(client);
}

// Slow requests of one client to one route, more than all the workers, hold no more than their
// share of them: while they are still held, a health check, another route and another client's
// request to the same route are each answered; the rest of the slow ones are handled as the held
// ones end.
TEST(GatedServerWorkers, SlowRequestsOfOneClientAndRouteLeaveWorkersToTheOthers) {
    KeptHandlers slow;
    GatedServerAlone gate(LocalBackend::kMaxHeldRequestBytes, [&](httplib::Server& server) {
        server.Get("/slow", [&](const httplib::Request& req, httplib::Response& res) {
            if (req.get_header_value("Authorization") != "Bearer other") slow.handle();
            res.set_content("slow", "text/plain");
        });
        server.Get("/other", [](const httplib::Request&, httplib::Response& res) { res.set_content("other", "text/plain"); });
    });
    ASSERT_GT(gate.port(), 0);
    const std::string slowRequest = "GET /slow?n=1 HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer one\r\n\r\n";
    constexpr std::size_t kSlowClients = LocalBackend::kRequestWorkerCount + 1;
    std::vector<int> clients;
    for (std::size_t i = 0; i < kSlowClients; ++i) {
        const int fd = connectTo(gate.port());
        ASSERT_GE(fd, 0);
        clients.push_back(fd);
        ASSERT_TRUE(sendAll(fd, slowRequest));
    }
    ASSERT_TRUE(sdk::test::runMainQueueUntil(
        [&] { return slow.entered() >= static_cast<int>(LocalBackend::kMaxWorkersPerClientRoute); }, kPatienceSeconds));
    EXPECT_EQ(exchange(gate.port(), kHealth), "HTTP/1.1 200 OK");
    EXPECT_EQ(exchange(gate.port(), "GET /other HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer one\r\n\r\n"),
              "HTTP/1.1 200 OK");
    EXPECT_EQ(exchange(gate.port(), "GET /slow HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer other\r\n\r\n"),
              "HTTP/1.1 200 OK");
    // All of that while the slow ones were held: none of them has been answered yet, and no more
    // of them than their share has reached a worker.
    std::vector<std::string> answers(clients.size());
    readAnswers(clients, answers);
    EXPECT_EQ(std::count(answers.begin(), answers.end(), std::string()), static_cast<std::ptrdiff_t>(kSlowClients));
    EXPECT_EQ(slow.entered(), static_cast<int>(LocalBackend::kMaxWorkersPerClientRoute));
    slow.release();
    for (std::size_t i = 0; i < clients.size(); ++i) {
        if (answers[i].empty()) {
            EXPECT_EQ(statusLineOf(clients[i]), "HTTP/1.1 200 OK") << "client " << i;
        }
        ::close(clients[i]);
    }
    EXPECT_EQ(slow.entered(), static_cast<int>(kSlowClients));
}

// Coded bodies are decoded by the decoding workers, never on the gate's thread: with every
// decoding worker held in the middle of a body that decodes past the limit, a health check and a
// plain request are answered; let go, each coded body is answered 413.
TEST(GatedServerDecoding, CodedBodiesAreDecodedOffTheGatesThread) {
    KeptHandlers decoding;
    GatedServerAlone gate(LocalBackend::kMaxHeldRequestBytes, [&](httplib::Server& server) {
        auto& gated = static_cast<LocalBackend::GatedServer&>(server);
        gated.set_payload_max_length(std::size_t{1} << 20);
        gated.setDecodingHook([&] { decoding.handle(); });
        server.Post("/plain", [](const httplib::Request& req, httplib::Response& res) { res.set_content(req.body, "text/plain"); });
    });
    ASSERT_GT(gate.port(), 0);
    // Two megabytes of zeros in a few kilobytes: twice what the server reads.
    const std::string bomb = LocalBackendTest::coded(std::string(std::size_t{2} << 20, '\0'), LocalBackendTest::Coding::br);
    ASSERT_LT(bomb.size(), std::size_t{16} << 10);
    const std::string request = "POST /plain HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/octet-stream\r\n"
                                "Content-Encoding: br\r\nContent-Length: " + std::to_string(bomb.size()) + "\r\n\r\n" + bomb;
    std::vector<int> bombs;
    for (std::size_t i = 0; i < LocalBackend::kDecodingWorkerCount; ++i) {
        const int fd = connectTo(gate.port());
        ASSERT_GE(fd, 0);
        bombs.push_back(fd);
        ASSERT_TRUE(sendAll(fd, request));
    }
    ASSERT_TRUE(sdk::test::runMainQueueUntil(
        [&] { return decoding.entered() >= static_cast<int>(LocalBackend::kDecodingWorkerCount); }, kPatienceSeconds));
    EXPECT_EQ(exchange(gate.port(), kHealth), "HTTP/1.1 200 OK");
    EXPECT_EQ(exchange(gate.port(), "POST /plain HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/plain\r\nContent-Length: 5\r\n\r\nplain"),
              "HTTP/1.1 200 OK");
    // All of that while every decoding worker was held: no coded body has been answered.
    std::vector<std::string> answers(bombs.size());
    readAnswers(bombs, answers);
    EXPECT_EQ(std::count(answers.begin(), answers.end(), std::string()), static_cast<std::ptrdiff_t>(bombs.size()));
    decoding.release();
    for (std::size_t i = 0; i < bombs.size(); ++i) {
        EXPECT_EQ(statusLineOf(bombs[i]), "HTTP/1.1 413 Payload Too Large") << "bomb " << i;
        ::close(bombs[i]);
    }
}

// A request that frames its body both with a length and with a transfer coding is refused 400
// before anything is routed.
TEST_F(GatedServerTest, ABodyWithTwoFramingsIsRefused) {
    const std::string body = R"({"operationName":"GetOrders","query":"query GetOrders { orders { id } }"})";
    const std::string chunked = "0\r\n\r\n";
    const std::string cases[] = {
        "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n" + chunked,
        "POST /graphql HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n"
        "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body,
    };
    for (const auto& request : cases) {
        SCOPED_TRACE(request.substr(0, request.find("\r\n")));
        EXPECT_EQ(exchange(server->port(), request), "HTTP/1.1 400 Bad Request");
    }
    EXPECT_EQ(exchange(server->port(), kHealth), "HTTP/1.1 200 OK");
}

// A client that stops sending once its request is whole still hears the answer.
TEST_F(GatedServerTest, AClientThatHalfClosesAfterItsRequestIsAnswered) {
    EXPECT_EQ(exchange(server->port(), kHealth, /*halfClose=*/true), "HTTP/1.1 200 OK");
    const std::string body = R"({"operationName":"GetOrders","query":"query GetOrders { orders { id } }"})";
    const std::string post = "POST /graphql HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
                             std::to_string(body.size()) + "\r\n\r\n" + body;
    EXPECT_NE(exchange(server->port(), post, /*halfClose=*/true), "");
}

}  // namespace gated_server_test
