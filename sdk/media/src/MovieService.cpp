// MovieService.cpp — talking to the movie service process: starting it on a socket pair, one
// request and its answer at a time on each connection, idle connections kept for the next call.
#include "MovieService.h"

#include <dlfcn.h>
#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <optional>
#include <vector>

#include "MovieChannel.h"
#include "MovieMessages.h"

extern char** environ;

namespace sdk::detail {

namespace zv_movie_service_client {
namespace {

namespace fs = std::filesystem;

constexpr const char* programName = "zv-movie";
// Connections kept open between calls (one more starts when all are busy).
constexpr std::size_t keptIdle = 2;

struct Connection {
    pid_t pid = -1;
    int fd = -1;
};

void stop(Connection& c, bool kill) {
    if (c.fd >= 0) ::close(c.fd);
    if (c.pid > 0) {
        if (kill) ::kill(c.pid, SIGKILL);
        int status = 0;
        while (::waitpid(c.pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    c = {};
}

std::optional<Connection> start(const std::string& program, std::string& why) {
    int ends[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        why = "no socket for the movie service";
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    // Its socket as its input and output, the same standard error, nothing else held open here.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    std::string name = program;
    char* argv[] = {name.data(), nullptr};
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, serviceEnvironment());
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    Connection c{spawned == 0 ? pid : -1, ends[0]};
    if (spawned != 0) {
        stop(c, false);
        why = "cannot start " + program;
        return std::nullopt;
    }
    std::string hello;
    if (!movie::receiveMessage(c.fd, hello, 64) || hello != "ready") {
        stop(c, true);
        why = program + " did not start its movie library";
        return std::nullopt;
    }
    return c;
}

Error serviceError(const std::string& why) {
    return Error{std::string(video::errorDomain), 21, "The movie service stopped: " + why, {}};
}

class Service {
public:
    explicit Service(std::string program) : program_(std::move(program)) {}

    // Starts the first connection: whether the service runs at all.
    bool warmUp(std::string& why) {
        bool kept = false;
        auto c = take(why, true, kept);
        if (!c) return false;
        giveBack(*c);
        return true;
    }

    // The answer's bytes after its first (success) byte has been checked: a failure's error otherwise.
    // A connection kept idle may have ended meanwhile (its process was stopped): the request,
    // never read there, goes once more to a service started for it.
    Result<std::string, Error> call(const std::string& request) {
        for (int attempt = 0;; ++attempt) {
            std::string why;
            bool kept = false;
            auto c = take(why, attempt == 0, kept);
            if (!c) return failure(serviceError(why));
            std::string answer;
            if (movie::sendMessage(c->fd, request) && movie::receiveMessage(c->fd, answer, movie::maximumMessage)) {
                giveBack(*c);
                return answer;
            }
            stop(*c, true);
            if (!kept) return failure(serviceError("the connection was lost"));
        }
    }

private:
    std::optional<Connection> take(std::string& why, bool mayReuse, bool& kept) {
        kept = false;
        if (mayReuse) {
            std::lock_guard lock(mutex_);
            if (!idle_.empty()) {
                auto c = idle_.back();
                idle_.pop_back();
                kept = true;
                return c;
            }
        }
        return start(program_, why);
    }
    void giveBack(Connection& c) {
        std::unique_lock lock(mutex_);
        if (idle_.size() < keptIdle) {
            idle_.push_back(c);
            return;
        }
        lock.unlock();
        stop(c, false);
    }

    std::string program_;
    std::mutex mutex_;
    std::vector<Connection> idle_;
};

// The answer of a call: its error when the service failed or the operation did; a reader placed
// after the success byte otherwise.
template <typename T>
Result<T, Error> decode(const Result<std::string, Error>& answer, T (*read)(movie::Reader&)) {
    if (!answer) return failure(answer.error());
    movie::Reader in(answer.value());
    const bool succeeded = in.u8() == 1;
    if (!succeeded) {
        auto e = in.error();
        if (!in.ok()) return failure(serviceError("an unreadable answer"));
        return failure(std::move(e));
    }
    T value = read(in);
    if (!in.atEnd()) return failure(serviceError("an unreadable answer"));
    return value;
}

Unit readNothing(movie::Reader&) { return {}; }
video::MovieInfo readInfo(movie::Reader& in) { return movie::readInfo(in); }
Image readImage(movie::Reader& in) { return in.image(); }

Service* service();

Result<video::MovieInfo, Error> probe(const std::string& path) {
    movie::Writer out;
    out.u8(static_cast<std::uint8_t>(movie::Operation::probe));
    out.text(path);
    return decode(service()->call(out.bytes()), &readInfo);
}

Result<Unit, Error> exportMovie(const video::ExportRequest& request) {
    movie::Writer out;
    out.u8(static_cast<std::uint8_t>(movie::Operation::exportMovie));
    movie::writeRequest(out, request);
    return decode(service()->call(out.bytes()), &readNothing);
}

Result<Unit, Error> writeTestMovie(const std::string& path, int width, int height, int frames, int framesPerSecond,
                                   int rotationDegrees, video::LaterFrames later) {
    movie::Writer out;
    out.u8(static_cast<std::uint8_t>(movie::Operation::writeTestMovie));
    out.text(path);
    for (int v : {width, height, frames, framesPerSecond, rotationDegrees, later.width, later.height, later.frames}) out.i64(v);
    return decode(service()->call(out.bytes()), &readNothing);
}

Result<Image, Error> readFrame(const std::string& path, int index) {
    movie::Writer out;
    out.u8(static_cast<std::uint8_t>(movie::Operation::readFrame));
    out.text(path);
    out.i64(index);
    return decode(service()->call(out.bytes()), &readImage);
}

struct Started {
    Service* service = nullptr;
    std::string why;
};

const Started& started() {
    static const Started once = [] {
        Started s;
        const auto program = movieServiceProgram();
        if (program.empty()) {
            s.why = std::string(programName) + " is not beside the sdk";
            return s;
        }
        // Kept for the process's life: connections end when the process does.
        auto* candidate = new Service(program);
        if (candidate->warmUp(s.why)) {
            s.service = candidate;
        } else {
            delete candidate;
        }
        return s;
    }();
    return once;
}

Service* service() { return started().service; }

}  // namespace
}  // namespace zv_movie_service_client

std::string serviceProgram(std::string_view name) {
    namespace fs = std::filesystem;
    std::vector<fs::path> folders;
    Dl_info owner{};
    if (dladdr(reinterpret_cast<const void*>(&serviceProgram), &owner) && owner.dli_fname) {
        const auto libraries = fs::path(owner.dli_fname).parent_path();
        folders.push_back(libraries.parent_path() / "bin");
        folders.push_back(libraries);
    }
    std::error_code ec;
    const auto self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) folders.push_back(self.parent_path());
    for (const auto& folder : folders) {
        const auto candidate = folder / name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

namespace {

// The environment at load, while the process has one thread; kept for the process's life.
struct LaunchEnvironment {
    std::vector<std::string> entries;
    std::vector<char*> pointers;
    LaunchEnvironment() {
        for (char** e = environ; e && *e; ++e) entries.emplace_back(*e);
        for (auto& entry : entries) pointers.push_back(entry.data());
        pointers.push_back(nullptr);
    }
};
const LaunchEnvironment& launchEnvironment() {
    static const LaunchEnvironment* copy = new LaunchEnvironment();
    return *copy;
}
// Taken when the library is loaded, not at the first service's start on whichever thread.
[[maybe_unused]] const LaunchEnvironment& takenAtLoad = launchEnvironment();

}  // namespace

char* const* serviceEnvironment() { return launchEnvironment().pointers.data(); }

std::string movieServiceProgram() { return serviceProgram(zv_movie_service_client::programName); }

const MovieBackend* movieService(std::string& why) {
    using namespace zv_movie_service_client;
    static const MovieBackend table{&probe, &exportMovie, &writeTestMovie, &readFrame};
    const auto& s = started();
    if (!s.service) {
        why = s.why;
        return nullptr;
    }
    return &table;
}

}  // namespace sdk::detail
