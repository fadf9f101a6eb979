// URLSessionFailureTest.cpp — what each transport failure becomes: TLS handshakes that fail,
// unresolvable hosts, broken and malformed replies, redirect loops, all over real sockets on
// 127.0.0.1.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

#include <sdk/net/Reachability.h>
#include <sdk/testing/LocalServer.h>

#include "SessionTestSupport.h"

using nettest::mainSession;
using nettest::Outcome;
using nettest::request;
using nettest::send;
using sdk::test::CannedResponse;
using sdk::test::LocalServer;

namespace {

// A TCP server on 127.0.0.1 that answers every connection with fixed bytes (after reading what
// the client sent first, up to a blank line or a TLS hello) and then closes it.
class RawServer {
public:
    explicit RawServer(std::string reply) : reply_(std::move(reply)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 8) != 0) return;
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~RawServer() {
        stopping_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        if (thread_.joinable()) thread_.join();
    }
    int port() const { return port_; }
    std::string url(const std::string& scheme, const std::string& path = "/") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    void serve() {
        while (!stopping_) {
            int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            std::string got;
            char buffer[4096];
            while (got.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                got.append(buffer, static_cast<std::size_t>(n));
                if (!got.empty() && got[0] == '\x16') break;  // a TLS client hello
            }
            if (!reply_.empty()) (void)::send(client, reply_.data(), reply_.size(), MSG_NOSIGNAL);
            ::shutdown(client, SHUT_RDWR);
            ::close(client);
        }
    }

    std::string reply_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace

TEST(URLSessionFailures, EachTransportFailureHasItsErrorAndText) {
    sdk::NetworkReachability::setOverride(true);
    RawServer notTLS("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    RawServer garbage("this is not HTTP at all\r\n\r\n");
    RawServer badStatus("HTTP/1.1 99999 Nonsense\r\nContent-Length: 0\r\n\r\n");
    RawServer silent("");
    RawServer truncated("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly a part");
    LocalServer loop;
    CannedResponse again = CannedResponse::empty(302);
    again.headers = {{"Location", "/loop"}};
    loop.route("GET", "/loop", again);
    CannedResponse away = CannedResponse::empty(302);
    away.headers = {{"Location", "ftp://127.0.0.1/file"}};
    loop.route("GET", "/away", away);

    struct Case {
        std::string name;
        std::string url;
        long code;
        std::string text;
    };
    const std::string lostText = "The network connection was lost.";
    const Case cases[] = {
        {"TLS handshake with a server that does not speak TLS", notTLS.url("https"), sdk::URLError::secureConnectionFailed,
         "An SSL error has occurred and a secure connection to the server cannot be made."},
        {"a host name no resolver can look up", "http://" + std::string(64, 'a') + ".invalid/x", sdk::URLError::cannotFindHost,
         "A server with the specified hostname could not be found."},
        {"a reply that is not HTTP", garbage.url("http"), sdk::URLError::badServerResponse, "The server returned a bad response."},
        {"a status line out of range", badStatus.url("http"), sdk::URLError::badServerResponse, "The server returned a bad response."},
        {"no reply at all", silent.url("http"), sdk::URLError::networkConnectionLost, lostText},
        {"a body cut short", truncated.url("http"), sdk::URLError::networkConnectionLost, lostText},
        {"a redirect loop", loop.url("/loop"), sdk::URLError::httpTooManyRedirects, "too many HTTP redirects"},
        {"a redirect to another scheme", loop.url("/away"), sdk::URLError::unsupportedURL, "unsupported URL"},
    };
    auto session = mainSession();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome out = send(*session, request(c.url));
        ASSERT_TRUE(out.error);
        EXPECT_EQ(out.error->domain, "NSURLErrorDomain");
        EXPECT_EQ(out.error->code, c.code) << (out.error->userInfo.count("NSDebugDescription") ? out.error->userInfo.at("NSDebugDescription") : "");
        EXPECT_EQ(out.error->localizedDescription, c.text);
        EXPECT_EQ(out.error->userInfo.at("NSErrorFailingURLStringKey"), c.url);
        EXPECT_FALSE(out.data);
        EXPECT_EQ(out.calls, 1);
    }

    // Without any usable route, a host that cannot be found means the machine is offline.
    sdk::NetworkReachability::setOverride(false);
    const Outcome offline = send(*session, request("http://" + std::string(64, 'b') + ".invalid/"));
    EXPECT_EQ(offline.errorCode(), sdk::URLError::notConnectedToInternet);
    EXPECT_EQ(offline.error->localizedDescription, "The Internet connection appears to be offline.");
    sdk::NetworkReachability::setOverride(std::nullopt);
}
