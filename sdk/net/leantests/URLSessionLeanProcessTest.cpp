// URLSessionLeanProcessTest.cpp — a process that leaves the TLS library's error texts unloaded
// still fetches and still reports TLS failures. Its own test program: the test server library
// loads those texts when it starts, so it cannot be linked here; a raw socket server on
// 127.0.0.1 stands in.
#include <sdk/net/Reachability.h>
#include <sdk/net/URLSession.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

namespace {

// Answers every connection with fixed bytes after reading the request head (or a TLS hello).
class RawServer {
public:
    explicit RawServer(std::string reply) : reply_(std::move(reply)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 8) != 0) return;
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~RawServer() {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        if (thread_.joinable()) thread_.join();
    }
    std::string url(const std::string& scheme) const { return scheme + "://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    void serve() {
        while (true) {
            int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            std::string got;
            char buffer[4096];
            while (got.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                got.append(buffer, static_cast<std::size_t>(n));
                if (got[0] == '\x16') break;  // a TLS client hello
            }
            (void)::send(client, reply_.data(), reply_.size(), MSG_NOSIGNAL);
            ::shutdown(client, SHUT_RDWR);
            ::close(client);
        }
    }

    std::string reply_;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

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
