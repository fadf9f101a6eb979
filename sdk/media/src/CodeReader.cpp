// CodeReader.cpp — talking to the code reader process: started on a socket pair at the first
// frame and kept for the next ones; one that ended (on a frame, or killed while idle) is replaced.
#include "CodeReader.h"

#include <cerrno>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <string>

#include "MovieChannel.h"
#include "MovieService.h"

extern char** environ;

namespace sdk::detail {

namespace zv_code_reader_client {
namespace {

constexpr const char* programName = "zv-codereader";
// The longest a frame may take: far past a large frame's read, even under the sanitizers.
constexpr int frameLimitMs = 20000;

class Reader {
public:
    std::vector<codes::ReadCode> read(const std::string& request) {
        std::lock_guard lock(mutex_);
        if (fd_ >= 0 && !alive()) stop(false);
        if (fd_ < 0 && !start()) return {};
        std::string answer;
        std::vector<codes::ReadCode> found;
        if (!movie::sendMessage(fd_, request) || !answerArrives() ||
            !movie::receiveMessage(fd_, answer, codes::maximumAnswer) || !codes::decode(answer, found)) {
            std::fprintf(stderr, "[sdk.media] the code reader ended on a frame; the frame holds no code\n");
            stop(true);
            return {};
        }
        return found;
    }

private:
    bool start() {
        if (program_.empty()) program_ = serviceProgram(programName);
        if (program_.empty()) {
            warnOnce(std::string(programName) + " is not beside the sdk");
            return false;
        }
        int ends[2] = {-1, -1};
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], 0);
        posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
        std::string name = program_;
        char* argv[] = {name.data(), nullptr};
        pid_t pid = -1;
        const int spawned = ::posix_spawn(&pid, program_.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        fd_ = ends[0];
        pid_ = spawned == 0 ? pid : -1;
        std::string hello;
        if (spawned != 0 || !movie::receiveMessage(fd_, hello, 64) || hello != "ready") {
            stop(true);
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

    bool answerArrives() const {
        pollfd p{fd_, POLLIN, 0};
        for (;;) {
            const int n = ::poll(&p, 1, frameLimitMs);
            if (n < 0 && errno == EINTR) continue;
            return n > 0 && (p.revents & POLLIN);
        }
    }

    void stop(bool kill) {
        if (fd_ >= 0) ::close(fd_);
        if (pid_ > 0) {
            if (kill) ::kill(pid_, SIGKILL);
            int status = 0;
            while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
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
    pid_t pid_ = -1;
    int fd_ = -1;
    bool warned_ = false;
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

}  // namespace sdk::detail
