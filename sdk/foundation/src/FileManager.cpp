// FileManager.cpp — data-root folders and atomic file writes.
#include <sdk/foundation/FileManager.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/ErrorTexts.h>

namespace fs = std::filesystem;

namespace sdk {
namespace {

Error fileError(long code, const std::string& what, const std::string& path, int err) {
    Error e;
    e.domain = std::string(FileManager::errorDomain);
    e.code = code;
    e.localizedDescription = what + " " + path + (err ? std::string(": ") + std::strerror(err) : std::string());
    e.userInfo["NSFilePath"] = path;
    return e;
}

// A failed write: out of space when the disk or the quota is full, as the phone tells it apart;
// any other failure as it comes.
Error writeError(const std::string& path, int err) {
    if (err != ENOSPC && err != EDQUOT) return fileError(FileManager::fileWriteUnknownError, "Cannot write", path, err);
    Error e;
    e.domain = std::string(FileManager::errorDomain);
    e.code = FileManager::fileWriteOutOfSpaceError;
    e.localizedDescription = ErrorTexts::outOfSpaceDescription(fs::path(path).filename().string());
    e.userInfo["NSFilePath"] = path;
    return e;
}

// Whether the disk is made full (FileManager::setDiskFull).
std::atomic<bool>& diskFull() {
    static std::atomic<bool> full{false};
    return full;
}

std::string ensured(const fs::path& p) {
    std::error_code ec;
    fs::create_directories(p, ec);
    return p.string();
}

// Files written from the main thread are renamed into place at once (every reader, in this
// process or another, sees the new contents) and reach the disk here, on a thread of its own,
// so that the main queue never waits on the disk. Waited for by flushPendingWrites(), and at exit.
class DiskSync {
public:
    static DiskSync& shared() {
        static auto* sync = [] {
            auto* s = new DiskSync();  // never destroyed: the exit handler and late writers use it
            std::atexit([] { DiskSync::shared().flush(); });
            return s;
        }();
        return *sync;
    }

    void add(std::string path) {
        {
            std::lock_guard lock(mutex_);
            forgetParent();
            for (const auto& queued : queued_)
                if (queued == path) return;  // its sync, still to come, takes the newest contents
            queued_.push_back(std::move(path));
            if (!started_) {
                started_ = true;
                std::thread([this] { run(); }).detach();
            }
        }
        work_.notify_one();
    }

    void flush() {
        std::unique_lock lock(mutex_);
        forgetParent();
        settled_.wait(lock, [&] { return queued_.empty() && inFlight_ == 0; });
    }

    std::size_t pending() {
        std::lock_guard lock(mutex_);
        forgetParent();
        return queued_.size() + inFlight_;
    }

private:
    // A forked child has no sync thread: it starts its own for what it writes, and leaves what
    // the parent queued to the parent.
    void forgetParent() {
        const pid_t now = ::getpid();
        if (now == owner_) return;
        owner_ = now;
        queued_.clear();
        inFlight_ = 0;
        started_ = false;
    }

    void run() {
        std::unique_lock lock(mutex_);
        while (true) {
            work_.wait(lock, [&] { return !queued_.empty(); });
            std::string path = std::move(queued_.front());
            queued_.pop_front();
            ++inFlight_;
            lock.unlock();
            syncFile(path);
            lock.lock();
            --inFlight_;
            if (queued_.empty() && inFlight_ == 0) settled_.notify_all();
        }
    }

    // The file's contents, then its folder's entry (the rename).
    static void syncFile(const std::string& path) {
        if (int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
            (void)::fsync(fd);
            ::close(fd);
        }
        const std::string folder = fs::path(path).has_parent_path() ? fs::path(path).parent_path().string() : ".";
        if (int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
            (void)::fsync(fd);
            ::close(fd);
        }
    }

    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable settled_;
    std::deque<std::string> queued_;
    std::size_t inFlight_ = 0;
    bool started_ = false;
    pid_t owner_ = ::getpid();  // the process whose thread syncs
};

}  // namespace

void FileManager::flushPendingWrites() { DiskSync::shared().flush(); }

std::size_t FileManager::pendingWrites() { return DiskSync::shared().pending(); }

std::string FileManager::dataRoot() {
    if (const char* root = std::getenv("ZV_DATA_ROOT"); root && *root) return root;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "zadovov").string();
    if (const char* home = std::getenv("HOME"); home && *home) {
        return (fs::path(home) / ".local" / "share" / "zadovov").string();
    }
    return (fs::temp_directory_path() / "zadovov").string();
}

std::string FileManager::documentsDirectory() { return ensured(fs::path(dataRoot()) / "Documents"); }
std::string FileManager::cachesDirectory() { return ensured(fs::path(dataRoot()) / "Library" / "Caches"); }
std::string FileManager::applicationSupportDirectory() {
    return ensured(fs::path(dataRoot()) / "Library" / "Application Support");
}
std::string FileManager::preferencesDirectory() { return ensured(fs::path(dataRoot()) / "Library" / "Preferences"); }
std::string FileManager::temporaryDirectory() { return ensured(fs::path(dataRoot()) / "tmp"); }

std::string FileManager::containerDirectory(std::string_view groupIdentifier) {
    // The identifier names a folder: keep it to one path component.
    std::string safe;
    for (char c : groupIdentifier) safe += (c == '/' || c == '\\' || c == '\0') ? '_' : c;
    if (safe.empty() || safe == "." || safe == "..") safe.assign(1, '_');
    return ensured(fs::path(dataRoot()) / "Shared" / "AppGroup" / safe);
}

FileStamp FileManager::stamp(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    return FileStamp{true, static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino),
                     static_cast<long long>(st.st_size),
                     static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

bool FileManager::fileExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool FileManager::isDirectory(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

Result<Unit, Error> FileManager::createDirectory(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec && (ec.value() == ENOSPC || ec.value() == EDQUOT)) return failure(writeError(path, ec.value()));
    if (ec || !fs::is_directory(path)) return failure(fileError(fileWriteUnknownError, "Cannot create folder", path, ec.value()));
    return Unit{};
}

Result<Unit, Error> FileManager::removeItem(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec))) {
        return failure(fileError(fileReadNoSuchFileError, "No such file", path, 0));
    }
    fs::remove_all(path, ec);
    if (ec) return failure(fileError(fileWriteUnknownError, "Cannot remove", path, ec.value()));
    return Unit{};
}

std::optional<Data> FileManager::contents(const std::string& path) {
    auto text = stringContents(path);
    if (!text) return std::nullopt;
    return Data(text->begin(), text->end());
}

std::optional<std::string> FileManager::stringContents(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

Result<Unit, Error> FileManager::writeAtomically(const std::string& path, std::string_view bytes, unsigned mode) {
    static std::atomic<unsigned> counter{0};
    fs::path target(path);
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::string temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) return failure(writeError(path, errno));
    // The creation mode is filtered by the umask; set the bits exactly.
    (void)::fchmod(fd, static_cast<mode_t>(mode));
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = -1;
        if (diskFull()) errno = ENOSPC;
        else n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            return failure(writeError(path, err));
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // Off the main thread the contents reach the disk before the rename; on it, the disk is
    // left to the background sync after the rename (the main queue never waits on the disk).
    const bool onMain = DispatchQueue::isMainThread();
    if ((!onMain && ::fsync(fd) != 0) || ::close(fd) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return failure(writeError(path, err));
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return failure(writeError(path, err));
    }
    if (onMain) DiskSync::shared().add(path);
    return Unit{};
}

void FileManager::setDiskFull(bool full) { diskFull() = full; }
bool FileManager::isDiskFull() { return diskFull(); }

}  // namespace sdk
