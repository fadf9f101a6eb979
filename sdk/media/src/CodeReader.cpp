// CodeReader.cpp — talking to the code reader process: started on a socket pair at the first
// frame and kept for the next ones; one that ended (on a frame, or killed while idle) or took
// longer than a frame may is replaced. A reader is reaped as soon as it ends, and one that could
// not be started is not tried again for a while (on the sdk clock), so that the frames between
// go on without waiting for it.
#include "CodeReader.h"

#include <cerrno>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include <sdk/foundation/Clock.h>

#include "MovieService.h"


namespace sdk::detail {

namespace zv_code_reader_client {
namespace {

using Deadline = std::chrono::steady_clock::time_point;

constexpr const char* programName = "zv-codereader";
// The longest one frame may take, the reader's start included: far past a large frame's read,
// even under the sanitizers.
constexpr std::chrono::milliseconds defaultLimit{20000};
// After a reader fails to start, the frames of the next seconds hold no code without one being
// tried; the pause doubles with each failure in a row, up to a bound.
constexpr double firstPauseSeconds = 2;
constexpr double longestPauseSeconds = 60;

// What is left of the time until `deadline`, in whole milliseconds for poll (0 once it has passed).
int remainingMs(Deadline deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() <= 0 ? 0 : static_cast<int>(std::min<std::int64_t>(left.count(), INT32_MAX));
}

// Waits until the descriptor is ready for `events`; false once the deadline has passed or the
// other end went away without being ready.
bool readyBefore(int fd, short events, Deadline deadline) {
    for (;;) {
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, remainingMs(deadline));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        return (p.revents & events) != 0 || (p.revents & (POLLHUP | POLLERR)) != 0;
    }
}

// The whole of `size` bytes written on the (non-blocking) descriptor before the deadline.
bool writeBefore(int fd, const char* data, std::size_t size, Deadline deadline) {
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!readyBefore(fd, POLLOUT, deadline)) return false;
            continue;
        }
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The whole of `size` bytes read from the (non-blocking) descriptor before the deadline.
bool readBefore(int fd, char* data, std::size_t size, Deadline deadline) {
    while (size > 0) {
        const ssize_t n = ::recv(fd, data, size, MSG_DONTWAIT);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!readyBefore(fd, POLLIN, deadline)) return false;
            continue;
        }
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// One message as the reader's channel frames it (a 4-byte length, then its bytes).
bool sendBefore(int fd, const std::string& message, Deadline deadline) {
    if (message.size() > UINT32_MAX) return false;
    const auto length = static_cast<std::uint32_t>(message.size());
    return writeBefore(fd, reinterpret_cast<const char*>(&length), sizeof length, deadline) &&
           writeBefore(fd, message.data(), message.size(), deadline);
}

bool receiveBefore(int fd, std::string& message, std::uint32_t limit, Deadline deadline) {
    std::uint32_t length = 0;
    if (!readBefore(fd, reinterpret_cast<char*>(&length), sizeof length, deadline) || length > limit) return false;
    message.resize(length);
    return readBefore(fd, message.data(), length, deadline);
}

class Reader {
public:
    // The whole exchange of one frame (starting a reader, writing the frame, reading its answer)
    // ends by the limit: a reader that overruns it (stopped, stuck in a frame, silent at its
    // start) is ended, and a new one reads the next frame.
    std::vector<codes::ReadCode> read(const std::string& request) {
        std::lock_guard lock(mutex_);
        const Deadline deadline = std::chrono::steady_clock::now() + limit_;
        // A reader that ended, or one that wrote more than its last answer and is out of step with
        // its frames, is given up: ended here, never waited for while it lives.
        if (fd_ >= 0 && !alive()) stop();
        if (fd_ < 0) {
            const double now = Clock::shared().uptime();
            if (pause_ > 0 && now < pausedUntil_) return {};
            if (!start(deadline)) {
                pause_ = pause_ > 0 ? std::min(pause_ * 2, longestPauseSeconds) : firstPauseSeconds;
                pausedUntil_ = Clock::shared().uptime() + pause_;
                return {};
            }
            pause_ = 0;
        }
        std::string answer;
        std::vector<codes::ReadCode> found;
        if (!sendBefore(fd_, request, deadline) || !receiveBefore(fd_, answer, codes::maximumAnswer, deadline) ||
            !codes::decode(answer, found)) {
            std::fprintf(stderr, "[sdk.media] the code reader ended or overran its time on a frame; the frame holds no code\n");
            stop();
            return {};
        }
        return found;
    }

    void use(std::string program, std::chrono::milliseconds limit) {
        std::lock_guard lock(mutex_);
        stop();
        program_ = std::move(program);
        limit_ = limit.count() > 0 ? limit : defaultLimit;
        warned_ = false;
        pause_ = 0;
    }

private:
    bool start(Deadline deadline) {
        if (program_.empty()) program_ = serviceProgram(programName);
        if (program_.empty()) {
            warnOnce(std::string(programName) + " is not beside the sdk");
            return false;
        }
        int ends[2] = {-1, -1};
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
        // The reader gets its end of the socket as its input and output, the same standard error,
        // and nothing else this process holds open.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], 0);
        posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
        posix_spawn_file_actions_addclosefrom_np(&actions, 3);
        std::string name = program_;
        char* argv[] = {name.data(), nullptr};
        pid_t pid = -1;
        const int spawned = ::posix_spawn(&pid, program_.c_str(), &actions, nullptr, argv, serviceEnvironment());
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        fd_ = ends[0];
        pid_ = spawned == 0 ? pid : -1;
        if (pid_ > 0) watch(pid_);
        std::string hello;
        if (spawned != 0 || !receiveBefore(fd_, hello, 64, deadline) || hello != "ready") {
            stop();
            warnOnce("cannot start " + program_);
            return false;
        }
        return true;
    }

    // An idle reader that ended meanwhile has closed its end: nothing to read, or its end.
    bool alive() const {
        pollfd p{fd_, POLLIN, 0};
        return ::poll(&p, 1, 0) == 0;
    }

    // A thread of its own waits for the reader's end and reaps it then, idle or not, so that no
    // reader that ended lingers as a zombie until the next frame. Its end is seen first without
    // reaping it: until the reaper marks it ended, its number cannot pass to another process, so
    // that stop() never kills one that is not a reader.
    void watch(pid_t pid) {
        {
            std::lock_guard lock(reapMutex_);
            reaped_ = false;
        }
        reaper_ = std::thread([this, pid] {
            siginfo_t info{};
            while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
            }
            std::lock_guard lock(reapMutex_);
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            reaped_ = true;
        });
    }

    // Every reader that is given up (ended, overrun, out of step, replaced) is killed before it is
    // reaped: one that lives on, stopped or deaf to its socket's end, would hold the wait forever.
    // A killed process ends at once, whatever it was doing.
    void stop() {
        if (fd_ >= 0) ::close(fd_);
        if (pid_ > 0) {
            {
                std::lock_guard lock(reapMutex_);
                if (!reaped_) ::kill(pid_, SIGKILL);
            }
            if (reaper_.joinable()) reaper_.join();
        }
        fd_ = -1;
        pid_ = -1;
    }

    void warnOnce(const std::string& why) {
        if (warned_) return;
        warned_ = true;
        std::fprintf(stderr, "[sdk.media] no code is read from the camera's frames: %s\n", why.c_str());
    }

    std::mutex mutex_;
    std::string program_;
    std::chrono::milliseconds limit_ = defaultLimit;
    pid_t pid_ = -1;
    int fd_ = -1;
    bool warned_ = false;
    // The pause after the last failed start (0: none), and the sdk clock's uptime it ends at.
    double pause_ = 0;
    double pausedUntil_ = 0;
    // The thread that reaps the running reader, and whether it has.
    std::thread reaper_;
    std::mutex reapMutex_;
    bool reaped_ = false;
};

// Kept for the process's life: the reader ends when the process does (its end of the socket closes).
Reader& reader() {
    static auto* r = new Reader();
    return *r;
}

}  // namespace
}  // namespace zv_code_reader_client

std::vector<codes::ReadCode> readCodes(const std::uint8_t* rgba, int width, int height, std::uint32_t matrixFamilies,
                                       std::uint32_t linearFamilies) {
    if (width <= 0 || height <= 0 || (matrixFamilies == 0 && linearFamilies == 0)) return {};
    const auto pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (pixels > codes::maximumFrameBytes) return {};
    // The request is written as codes::encode writes it, the grey pixels straight into it: the
    // grey the code library makes of RGB itself.
    std::string message;
    message.reserve(16 + pixels);
    for (auto v : {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), matrixFamilies, linearFamilies})
        codes::wire::put(message, v);
    message.resize(16 + pixels);
    auto* grey = message.data() + 16;
    for (std::size_t i = 0; i < pixels; ++i) {
        const auto* p = rgba + i * 4;
        grey[i] = static_cast<char>((306 * p[0] + 601 * p[1] + 117 * p[2] + 0x200) >> 10);
    }
    return zv_code_reader_client::reader().read(message);
}

void useCodeReader(std::string program, double limitSeconds) {
    zv_code_reader_client::reader().use(std::move(program),
                                        std::chrono::milliseconds(static_cast<std::int64_t>(limitSeconds * 1000)));
}

}  // namespace sdk::detail
