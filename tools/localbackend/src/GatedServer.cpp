// GatedServer.cpp — the gate (one thread over every connection still sending its head, by epoll)
// and the workers that handle the requests it lets through.
#include "GatedServer.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace LocalBackend {
namespace {

using Clock = std::chrono::steady_clock;

// How long one read or write of a request being handled may wait for the connection.
constexpr std::chrono::milliseconds kReadWaitLimit{5000};
constexpr std::chrono::milliseconds kWriteWaitLimit{5000};
// After a refusal, what the client still sends is read and dropped for a while (so that closing
// does not reset the connection before the client has read the answer), up to a bound.
constexpr std::chrono::milliseconds kDrainTime{2000};
constexpr std::size_t kMaxDrainedBytes = std::size_t{16} << 20;

// Runs each accepted connection's task at once on the accepting thread: the task only hands the
// connection to the gate.
class HandOverQueue final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> fn) override { fn(); }
    void shutdown() override {}
};

bool waitFor(int fd, short events, std::chrono::milliseconds limit) {
    pollfd entry{fd, events, 0};
    const auto until = Clock::now() + limit;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        const int ready = ::poll(&entry, 1, static_cast<int>(std::max<long long>(left, 0)));
        if (ready > 0) return true;
        if (ready == 0) return false;
        if (errno != EINTR) return false;
    }
}

void addressOf(int fd, bool peer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    const int got = peer ? ::getpeername(fd, reinterpret_cast<sockaddr*>(&address), &length)
                         : ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    if (got != 0) return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(&address);
        ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
        port = ntohs(in->sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto* in = reinterpret_cast<const sockaddr_in6*>(&address);
        ::inet_ntop(AF_INET6, &in->sin6_addr, text, sizeof text);
        port = ntohs(in->sin6_port);
    }
    ip = text;
}

// A request's connection as the HTTP library reads it: first the bytes the gate read (the whole
// head, and any of the body that came with it), then the connection itself. Reads end at the
// request's deadline. Writes go on while the client only stopped sending (a half-closed
// connection still hears its answer).
class HeadFirstStream final : public httplib::Stream {
public:
    HeadFirstStream(int fd, std::string head, Clock::time_point deadline)
        : fd_(fd), head_(std::move(head)), deadline_(deadline) {}

    bool is_readable() const override { return offset_ < head_.size() || waitFor(fd_, POLLIN, readWait()); }
    bool is_writable() const override { return waitFor(fd_, POLLOUT, kWriteWaitLimit); }

    ssize_t read(char* ptr, size_t size) override {
        if (offset_ < head_.size()) {
            const std::size_t n = std::min(size, head_.size() - offset_);
            std::memcpy(ptr, head_.data() + offset_, n);
            offset_ += n;
            return static_cast<ssize_t>(n);
        }
        if (!waitFor(fd_, POLLIN, readWait())) return -1;
        for (;;) {
            const ssize_t n = ::recv(fd_, ptr, size, 0);
            if (n >= 0 || errno != EINTR) return n;
        }
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        for (;;) {
            const ssize_t n = ::send(fd_, ptr, size, MSG_NOSIGNAL);
            if (n >= 0 || errno != EINTR) return n;
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(fd_, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(fd_, false, ip, port); }
    socket_t socket() const override { return fd_; }

private:
    std::chrono::milliseconds readWait() const {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
        return std::max(std::chrono::milliseconds{0}, std::min(left, kReadWaitLimit));
    }

    int fd_;
    std::string head_;
    std::size_t offset_ = 0;
    Clock::time_point deadline_;
};

// The end of a request head in `text` (just past its blank line), searching from `from`; npos
// while it has not come. The HTTP library ends the head at the first line that is only CRLF.
std::size_t headEnd(std::string_view text, std::size_t from) {
    const std::size_t at = text.find("\n\r\n", from);
    return at == std::string_view::npos ? at : at + 3;
}

std::string refusal(int status, std::string_view reason) {
    const std::string body = "{\"error\":\"" + std::string(reason) + "\"}";
    return "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) +
           "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

struct GatedServer::Gate {
    struct Pending {
        std::string head;
        std::size_t newlines = 0;
        Clock::time_point started;
        bool draining = false;
        Clock::time_point drainUntil;
        std::size_t drained = 0;
    };

    explicit Gate(GatedServer& owner) : owner(owner) {}

    GatedServer& owner;
    std::mutex mutex;  // guards the members below it, up to `pending`
    bool running = false;
    std::vector<std::pair<int, Clock::time_point>> arrived;
    int epoll = -1;
    int wake = -1;
    std::thread thread;
    std::unique_ptr<httplib::ThreadPool> workers;
    std::atomic<bool> stopping{false};
    std::unordered_map<int, Pending> pending;  // the gate's thread only

    // Under `mutex`.
    bool startLocked() {
        if (running) return true;
        epoll = ::epoll_create1(EPOLL_CLOEXEC);
        wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (epoll < 0 || wake < 0) {
            if (epoll >= 0) ::close(epoll);
            if (wake >= 0) ::close(wake);
            epoll = wake = -1;
            return false;
        }
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.fd = wake;
        ::epoll_ctl(epoll, EPOLL_CTL_ADD, wake, &event);
        stopping.store(false);
        workers = std::make_unique<httplib::ThreadPool>(kRequestWorkerCount);
        thread = std::thread([this] { run(); });
        running = true;
        return true;
    }

    void admit(int fd) {
        std::lock_guard lock(mutex);
        if (!startLocked()) {
            ::close(fd);
            return;
        }
        arrived.emplace_back(fd, Clock::now());
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(wake, &one, sizeof one);
    }

    void stop() {
        std::unique_ptr<httplib::ThreadPool> pool;
        {
            std::lock_guard lock(mutex);
            if (!running) return;
            stopping.store(true);
            const std::uint64_t one = 1;
            [[maybe_unused]] const auto written = ::write(wake, &one, sizeof one);
        }
        thread.join();
        std::lock_guard lock(mutex);
        for (const auto& [fd, started] : arrived) ::close(fd);
        arrived.clear();
        ::close(epoll);
        ::close(wake);
        epoll = wake = -1;
        pool = std::move(workers);
        running = false;
        // The requests being handled end by their deadlines at the latest.
        if (pool) pool->shutdown();
    }

    void close(int fd) {
        ::epoll_ctl(epoll, EPOLL_CTL_DEL, fd, nullptr);
        ::close(fd);
        pending.erase(fd);
    }

    // Answers `status` at once, reads no more of the request, and drains what still comes a while.
    void refuse(int fd, Pending& connection, int status, std::string_view reason) {
        const std::string answer = refusal(status, reason);
        // The answer is small: it fits the connection's empty send buffer.
        if (::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(answer.size())) {
            close(fd);
            return;
        }
        ::shutdown(fd, SHUT_WR);
        connection.head.clear();
        connection.head.shrink_to_fit();
        connection.draining = true;
        connection.drainUntil = Clock::now() + kDrainTime;
    }

    void handOver(int fd, Pending& connection) {
        ::epoll_ctl(epoll, EPOLL_CTL_DEL, fd, nullptr);
        const int flags = ::fcntl(fd, F_GETFL);
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        std::string head = std::move(connection.head);
        const auto started = connection.started;
        pending.erase(fd);
        GatedServer* server = &owner;
        workers->enqueue([server, fd, head = std::move(head), started]() mutable {
            server->serve(fd, std::move(head), started);
        });
    }

    void readFrom(int fd) {
        auto it = pending.find(fd);
        if (it == pending.end()) return;
        Pending& connection = it->second;
        char buffer[16 * 1024];
        bool ended = false;
        for (;;) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n > 0) {
                if (connection.draining) {
                    connection.drained += static_cast<std::size_t>(n);
                    if (connection.drained > kMaxDrainedBytes) {
                        close(fd);
                        return;
                    }
                    continue;
                }
                const std::size_t from = connection.head.size() >= 2 ? connection.head.size() - 2 : 0;
                connection.newlines += static_cast<std::size_t>(std::count(buffer, buffer + n, '\n'));
                connection.head.append(buffer, static_cast<std::size_t>(n));
                const std::size_t end = headEnd(connection.head, from);
                if (end != std::string::npos) {
                    // Header lines: the head's lines but the request line and the blank one.
                    const std::size_t lines = static_cast<std::size_t>(
                        std::count(connection.head.begin(), connection.head.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
                    if (end > kMaxRequestHeadBytes || lines > kMaxRequestHeaderCount + 2) {
                        refuse(fd, connection, 431, "Request Header Fields Too Large");
                    } else {
                        handOver(fd, connection);
                    }
                    return;
                }
                if (connection.head.size() > kMaxRequestHeadBytes || connection.newlines > kMaxRequestHeaderCount + 2) {
                    refuse(fd, connection, 431, "Request Header Fields Too Large");
                    return;
                }
                continue;
            }
            if (n == 0) ended = true;
            else if (errno == EINTR) continue;
            else if (errno != EAGAIN && errno != EWOULDBLOCK) ended = true;
            break;
        }
        // A client that stops sending before its head has ended is not answered.
        if (ended) close(fd);
    }

    void sweep(Clock::time_point now) {
        std::vector<int> late;
        for (const auto& [fd, connection] : pending) {
            if (connection.draining ? now >= connection.drainUntil : now - connection.started >= kRequestHeadDeadline) {
                late.push_back(fd);
            }
        }
        for (int fd : late) {
            Pending& connection = pending[fd];
            // A connection that never began a request is closed without a word.
            if (connection.draining || connection.head.empty()) {
                close(fd);
            } else {
                refuse(fd, connection, 408, "Request Timeout");
            }
        }
    }

    void run() {
        epoll_event events[256];
        auto lastSweep = Clock::now();
        while (!stopping.load()) {
            const int ready = ::epoll_wait(epoll, events, 256, 100);
            std::vector<std::pair<int, Clock::time_point>> taken;
            {
                std::lock_guard lock(mutex);
                taken.swap(arrived);
            }
            for (const auto& [fd, started] : taken) {
                ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
                epoll_event event{};
                event.events = EPOLLIN;
                event.data.fd = fd;
                if (::epoll_ctl(epoll, EPOLL_CTL_ADD, fd, &event) != 0) {
                    ::close(fd);
                    continue;
                }
                pending[fd].started = started;
                // What came before the connection was watched is read at once.
                readFrom(fd);
            }
            for (int i = 0; i < ready; ++i) {
                const int fd = events[i].data.fd;
                if (fd == wake) {
                    std::uint64_t count = 0;
                    [[maybe_unused]] const auto got = ::read(wake, &count, sizeof count);
                    continue;
                }
                readFrom(fd);
            }
            const auto now = Clock::now();
            if (now - lastSweep >= std::chrono::milliseconds(100)) {
                sweep(now);
                lastSweep = now;
            }
        }
        for (const auto& [fd, connection] : pending) ::close(fd);
        pending.clear();
    }
};

GatedServer::GatedServer() : gate_(std::make_unique<Gate>(*this)) {
    new_task_queue = [] { return new HandOverQueue; };
}

GatedServer::~GatedServer() { stopAndWait(); }

void GatedServer::stopAndWait() {
    stop();
    gate_->stop();
}

bool GatedServer::process_and_close_socket(socket_t sock) {
    gate_->admit(sock);
    return true;
}

void GatedServer::serve(socket_t sock, std::string head, Clock::time_point started) {
    HeadFirstStream stream(sock, std::move(head), started + kRequestDeadline);
    bool closed = false;
    try {
        process_request(stream, /*close_connection=*/true, closed, nullptr);
    } catch (...) {
        // The library answers a handler's exception itself; nothing else may end the worker.
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
}

}  // namespace LocalBackend
