// RawServer.h — a TCP server on 127.0.0.1 that answers every connection with fixed bytes, for
// replies no real server would send (none at all, a body cut short, bytes that are not HTTP).
// Sockets only, so that a test program without the test server library can use it too.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

namespace sdk::test {

// Answers every connection with the reply (none when empty) after reading what the client sent
// first, up to a blank line or a TLS hello, and then closes it, or resets it (RST, as a peer that
// drops the connection does) when made with Ending::reset. Made with several replies, it answers
// its connections with them in turn (the last one from then on); Ending::halfClose ends its
// sending side only and keeps the connection until the client closes it, as a server that
// answered a kept-alive request and then went away does.
class RawServer {
public:
    enum class Ending { close, reset, halfClose };

    explicit RawServer(std::string reply, Ending ending = Ending::close) : RawServer(std::vector<std::string>{std::move(reply)}, ending) {}
    explicit RawServer(std::vector<std::string> replies, Ending ending = Ending::close) : replies_(std::move(replies)), ending_(ending) {
        if (replies_.empty()) replies_.emplace_back();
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
        for (int client : halfClosed_) ::close(client);
    }
    int port() const { return port_; }
    // The connections accepted so far.
    int connections() const { return accepted_.load(); }
    std::string url(const std::string& scheme, const std::string& path = "/") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    void serve() {
        while (!stopping_) {
            int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            const auto turn = static_cast<std::size_t>(accepted_.fetch_add(1));
            const std::string& reply = replies_[std::min(turn, replies_.size() - 1)];
            std::string got;
            char buffer[4096];
            while (got.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                got.append(buffer, static_cast<std::size_t>(n));
                if (!got.empty() && got[0] == '\x16') break;  // a TLS client hello
            }
            if (!reply.empty()) (void)::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            if (ending_ == Ending::halfClose) {
                // Nothing more is sent; the connection stays open on this side until the server ends.
                ::shutdown(client, SHUT_WR);
                halfClosed_.push_back(client);
                continue;
            }
            if (ending_ == Ending::reset) {
                // A zero linger time makes the close send RST instead of FIN.
                linger noLinger{1, 0};
                ::setsockopt(client, SOL_SOCKET, SO_LINGER, &noLinger, sizeof noLinger);
            } else {
                ::shutdown(client, SHUT_RDWR);
            }
            ::close(client);
        }
    }

    std::vector<std::string> replies_;
    Ending ending_;
    std::atomic<int> accepted_{0};
    std::vector<int> halfClosed_;  // the serving thread's until it is joined
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace sdk::test
