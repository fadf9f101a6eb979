// LocalServerProxy.cpp — a CONNECT-only forward proxy on loopback for proxy tests.
#include <sdk/testing/LocalServer.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>

namespace sdk::test {
namespace {

// Accepts connections on a loopback port and tunnels CONNECT requests to other loopback ports. The
// constructor opens the listening socket and starts the accept thread, which gives each client a
// thread running serve(); that thread reads the request head, notes the target, connects and
// copies bytes both ways. The threads wait in poll() on their sockets together with a wake pipe,
// so stop() can end them all with one byte. The list of threads and the list of targets are shared
// under a mutex.
bool sendAll(int fd, const char* data, std::size_t len) {
    while (len > 0) {
        const ssize_t n = ::send(fd, data, len, MSG_NOSIGNAL);
        if (n <= 0) return false;
        data += n;
        len -= static_cast<std::size_t>(n);
    }
    return true;
}

// The caller owns the returned descriptor; -1 means nothing accepted the connection.
int connectLoopback(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

struct LocalProxy::Impl {
    int listenFd = -1;
    // stop() writes one byte and nobody reads it, so the read end stays readable and wakes every
    // waiting thread, including one that starts to wait later.
    int wakePipe[2] = {-1, -1};
    int port = -1;
    std::thread acceptThread;
    mutable std::mutex mutex;
    // Finished threads stay in this list until stop() joins them.
    std::vector<std::thread> connections;
    std::vector<std::string> targets;
    std::atomic<bool> stopping{false};

    // Waits until `fd` is readable; false when the proxy stops first.
    bool waitReadable(int fd) const {
        pollfd fds[2] = {{fd, POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
        while (true) {
            const int n = ::poll(fds, 2, -1);
            if (n < 0 && errno == EINTR) continue;
            // The wake pipe is looked at first, so stopping wins even if `fd` has data. A hang-up
            // on `fd` counts as readable, and the caller's next recv() or accept finds out about
            // it.
            if (n <= 0 || (fds[1].revents & POLLIN)) return false;
            return true;
        }
    }

    // Owns `client` and closes it on every way out.
    void serve(int client) {
        std::string head;
        char buf[4096];
        // Searches the whole head each time, since the blank line may be split over two reads. The
        // size is tested before a read of up to 4096 bytes, so the head can end up slightly over
        // 16384.
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
            if (!waitReadable(client)) {
                ::close(client);
                return;
            }
            const ssize_t n = ::recv(client, buf, sizeof buf, 0);
            if (n <= 0) {
                ::close(client);
                return;
            }
            head.append(buf, static_cast<std::size_t>(n));
        }
        const auto headEnd = head.find("\r\n\r\n");
        const std::string firstLine = head.substr(0, head.find("\r\n"));
        static constexpr char forbidden[] = "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        int upstream = -1;
        if (headEnd != std::string::npos && firstLine.rfind("CONNECT ", 0) == 0) {
            // 8 is the length of "CONNECT " with its blank. In "CONNECT localhost:8443 HTTP/1.1"
            // the next blank is at 22, so the target is the 14 characters "localhost:8443", split
            // at the last colon into host and port.
            const auto sp = firstLine.find(' ', 8);
            const std::string target = firstLine.substr(8, sp == std::string::npos ? std::string::npos : sp - 8);
            const auto colon = target.rfind(':');
            const std::string host = colon == std::string::npos ? target : target.substr(0, colon);
            const int targetPort = colon == std::string::npos ? 0 : std::atoi(target.c_str() + colon + 1);
            {
                std::lock_guard lock(mutex);
                // Noted before the target is judged, so refused targets show up in
                // connectTargets() too.
                targets.push_back(target);
            }
            // Only loopback targets are connected, so a test cannot reach the network through this
            // proxy. A missing or unreadable port gives 0 and is refused.
            if ((host == "127.0.0.1" || host == "localhost") && targetPort > 0 && targetPort < 65536) {
                upstream = connectLoopback(targetPort);
            }
        }
        // One answer for every refusal: a request other than CONNECT, an overlong head, a foreign
        // host or a failed connection. The length leaves out the literal's terminating zero.
        if (upstream < 0) {
            sendAll(client, forbidden, sizeof forbidden - 1);
            ::close(client);
            return;
        }
        static constexpr char established[] = "HTTP/1.1 200 Connection established\r\n\r\n";
        bool ok = sendAll(client, established, sizeof established - 1);
        // Bytes the client sent after the request head go on to the target.
        if (ok && head.size() > headEnd + 4) ok = sendAll(upstream, head.data() + headEnd + 4, head.size() - headEnd - 4);
        while (ok) {
            pollfd fds[3] = {{client, POLLIN, 0}, {upstream, POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
            const int n = ::poll(fds, 3, -1);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0 || (fds[2].revents & POLLIN)) break;
            for (int i = 0; i < 2 && ok; ++i) {
                // Hang-ups and errors go to recv() as well, which reports them as 0 or -1.
                if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                const ssize_t got = ::recv(fds[i].fd, buf, sizeof buf, 0);
                // Entry 0 is the client and entry 1 the target, so 1 - i is always the other side.
                // End of stream or an error on either side ends the whole tunnel.
                ok = got > 0 && sendAll(fds[1 - i].fd, buf, static_cast<std::size_t>(got));
            }
        }
        ::close(upstream);
        ::close(client);
    }

    void acceptLoop() {
        while (!stopping.load()) {
            if (!waitReadable(listenFd)) return;
            const int client = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            // Held while the thread is started and stored; a new serve() that needs the mutex just
            // waits until then.
            std::lock_guard lock(mutex);
            connections.emplace_back([this, client] { serve(client); });
        }
    }
};

// An early return leaves the port at -1 and no listening socket, which isRunning() reports as
// false.
LocalProxy::LocalProxy() : impl_(std::make_unique<Impl>()) {
    Impl& d = *impl_;
    if (::pipe2(d.wakePipe, O_CLOEXEC) != 0) return;
    d.listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (d.listenFd < 0) return;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    // Port 0 lets the system choose; getsockname() then reads the chosen one back into `addr`.
    addr.sin_port = 0;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(d.listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(d.listenFd, 16) != 0 ||
        ::getsockname(d.listenFd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(d.listenFd);
        d.listenFd = -1;
        return;
    }
    d.port = ntohs(addr.sin_port);
    d.acceptThread = std::thread([&d] { d.acceptLoop(); });
}

LocalProxy::~LocalProxy() {
    // The pipe may be closed only after this, because the threads poll its read end until they are
    // joined.
    stop();
    for (int fd : impl_->wakePipe) {
        if (fd >= 0) ::close(fd);
    }
}

void LocalProxy::stop() {
    Impl& d = *impl_;
    // Only the first call does the work; later ones, such as the destructor's, return at once.
    if (d.stopping.exchange(true)) return;
    if (d.wakePipe[1] >= 0) {
        const char c = 'x';
        [[maybe_unused]] const ssize_t n = ::write(d.wakePipe[1], &c, 1);
    }
    // Joined before the list is taken, so that no connection can be added afterwards.
    if (d.acceptThread.joinable()) d.acceptThread.join();
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(d.mutex);
        // Moved out so that the joins run without the lock: serve() takes the same mutex to note
        // its target, and joining while holding it would deadlock.
        threads.swap(d.connections);
    }
    for (auto& t : threads) t.join();
    if (d.listenFd >= 0) ::close(d.listenFd);
    d.listenFd = -1;
}

bool LocalProxy::isRunning() const { return impl_->listenFd >= 0 && !impl_->stopping.load(); }
int LocalProxy::port() const { return impl_->port; }

std::vector<std::string> LocalProxy::connectTargets() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->targets;
}

}  // namespace sdk::test
