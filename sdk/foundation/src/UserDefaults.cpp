// UserDefaults.cpp — preference domains stored as tagged JSON files, one store per file.
#include <sdk/foundation/UserDefaults.h>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/foundation/JSON.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace fs = std::filesystem;

namespace sdk {
namespace {

using json::Json;

// The file keeps every property-list kind apart: data, dates, non-finite reals and
// dictionaries whose keys could be mistaken for these tags are wrapped in one-key objects.
constexpr const char* kDataTag = "$data";
constexpr const char* kDateTag = "$date";
constexpr const char* kRealTag = "$real";
constexpr const char* kDictTag = "$dict";

Json encode(const PropertyValue& v) {
    switch (v.kind()) {
        case PropertyValue::Kind::string: return *v.string();
        case PropertyValue::Kind::integer: return *v.integerValue();
        case PropertyValue::Kind::boolean: return *v.boolValue();
        case PropertyValue::Kind::real: {
            double d = *v.doubleValue();
            if (std::isfinite(d)) return d;
            return Json{{kRealTag, std::isnan(d) ? "nan" : (d > 0 ? "inf" : "-inf")}};
        }
        case PropertyValue::Kind::data: return Json{{kDataTag, json::base64Encode(*v.data())}};
        case PropertyValue::Kind::date: return Json{{kDateTag, v.date()->timeIntervalSince1970}};
        case PropertyValue::Kind::array: {
            Json out = Json::array();
            for (const auto& e : *v.array()) out.push_back(encode(e));
            return out;
        }
        case PropertyValue::Kind::dictionary: {
            Json out = Json::object();
            bool tagged = false;
            for (const auto& [k, e] : *v.dictionary()) {
                if (!k.empty() && k[0] == '$') tagged = true;
                out[k] = encode(e);
            }
            if (tagged) return Json{{kDictTag, std::move(out)}};
            return out;
        }
    }
    return nullptr;
}

std::optional<PropertyValue> decode(const Json& j) {
    if (j.is_object() && j.size() == 1) {
        // The first member, read through an iterator of `j` itself: a member view would be a
        // temporary gone by the next statement.
        const auto first = j.begin();
        const std::string& key = first.key();
        const Json& inner = first.value();
        if (key == kDataTag && inner.is_string()) {
            if (auto bytes = json::base64Decode(inner.get<std::string>())) return PropertyValue(std::move(*bytes));
            return std::nullopt;
        }
        if (key == kDateTag && inner.is_number()) {
            Date date{inner.get<double>()};
            if (!date.isWithinCalendarRange()) return std::nullopt;
            return PropertyValue(date);
        }
        if (key == kRealTag && inner.is_string()) {
            auto s = inner.get<std::string>();
            if (s == "nan") return PropertyValue(std::nan(""));
            if (s == "inf") return PropertyValue(HUGE_VAL);
            if (s == "-inf") return PropertyValue(-HUGE_VAL);
            return std::nullopt;
        }
        if (key == kDictTag && inner.is_object()) {
            PropertyDictionary out;
            for (auto it = inner.begin(); it != inner.end(); ++it) {
                if (auto v = decode(it.value())) out.emplace(it.key(), std::move(*v));
            }
            return PropertyValue(std::move(out));
        }
    }
    if (j.is_object()) {
        PropertyDictionary out;
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (auto v = decode(it.value())) out.emplace(it.key(), std::move(*v));
        }
        return PropertyValue(std::move(out));
    }
    if (j.is_array()) {
        PropertyArray out;
        for (const auto& e : j) {
            if (auto v = decode(e)) out.push_back(std::move(*v));
        }
        return PropertyValue(std::move(out));
    }
    return json::toPropertyValue(j);
}

// A domain name becomes one file name: no folder separators.
std::string fileNameFor(std::string_view domain) {
    std::string out;
    for (char c : domain) out += (c == '/' || c == '\\' || c == '\0') ? '_' : c;
    if (out.empty() || out == "." || out == "..") out.assign(1, '_');
    return out + ".json";
}

// Whether changes reach the files behind the caller's back (the running application) or before
// set() returns (the default).
std::atomic<bool> gWritesBehind{false};

// The queue that writes the files behind; never destroyed, so a change made while the process
// exits still has a queue (the exit's flush writes it anyway).
DispatchQueue& writerQueue() {
    static auto* queue = new std::shared_ptr<DispatchQueue>(DispatchQueue::make("com.zadovov.preferences"));
    return **queue;
}

// An exclusive lock of a preferences file among processes, held on a file of its own (the
// preferences file itself is replaced by every write). Without the lock file the flush goes on
// unlocked, as a write without writing behind does.
class FileLock {
public:
    explicit FileLock(const std::string& path) {
        const fs::path file(path);
        const fs::path folder = file.parent_path() / ".locks";
        std::error_code ec;
        fs::create_directories(folder, ec);
        fd_ = ::open((folder / (file.filename().string() + ".lock")).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ >= 0) {
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
        }
    }
    ~FileLock() {
        if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace

class UserDefaults::Store : public std::enable_shared_from_this<UserDefaults::Store> {
public:
    explicit Store(std::string path) : path_(std::move(path)) {}

    std::optional<PropertyValue> object(std::string_view key) {
        std::lock_guard lock(mutex_);
        refresh();
        if (auto it = values_.find(std::string(key)); it != values_.end()) return it->second;
        if (auto it = registered_.find(std::string(key)); it != registered_.end()) return it->second;
        return std::nullopt;
    }

    // Stores the change and writes the file, or with `deferWrite` leaves it unsaved; whether
    // anything changed.
    bool set(std::optional<PropertyValue> value, std::string_view key, bool deferWrite) {
        std::unique_lock lock(mutex_);
        refresh();  // keep what another process wrote meanwhile
        if (gWritesBehind.load()) {
            // What the file and the changes on their way to it hold already: nothing to write.
            auto it = values_.find(key);
            if (!corrupt_ && (value ? (it != values_.end() && it->second == *value) : it == values_.end())) return false;
            pending_[std::string(key)] = Change{value, ++generation_};
            if (value) {
                values_[std::string(key)] = std::move(*value);
            } else {
                values_.erase(std::string(key));
            }
            lock.unlock();
            if (!deferWrite) scheduleFlush();
            return true;
        }
        // The file already holds it: nothing to write (a launch sets many keys to what they were).
        if (!dirty_ && !corrupt_ && loaded_) {
            auto it = values_.find(key);
            if (value ? (it != values_.end() && it->second == *value) : it == values_.end()) return false;
        }
        if (value) {
            values_[std::string(key)] = std::move(*value);
        } else {
            values_.erase(std::string(key));
        }
        dirty_ = true;
        if (!deferWrite) write();
        return true;
    }

    bool synchronize() {
        if (gWritesBehind.load()) {
            // The main queue never waits on the disk: from it, the changes go with the next flush.
            if (DispatchQueue::isMainThread()) {
                scheduleFlush();
                std::lock_guard lock(mutex_);
                refresh();
                return true;
            }
            const bool written = flush();
            std::lock_guard lock(mutex_);
            refresh();
            return written;
        }
        std::lock_guard lock(mutex_);
        if (dirty_) return write();
        refresh();
        return true;
    }

    // A batch that changed this store has ended.
    void batchEnded() {
        if (gWritesBehind.load()) return scheduleFlush();
        synchronize();
    }

    bool isDirty() {
        std::lock_guard lock(mutex_);
        return dirty_ || !pending_.empty();
    }

    // Writes the changes on their way to the file onto what the file holds now (so keys another
    // process wrote meanwhile are kept), off the store's lock: readers never wait on the disk.
    // False when the file cannot be written (the changes then stay for the next flush).
    bool flush() {
        std::lock_guard flushing(flushMutex_);
        std::map<std::string, Change, std::less<>> changes;
        {
            std::lock_guard lock(mutex_);
            changes = pending_;
        }
        if (changes.empty()) return true;
        // Another process flushing the same file waits for this one: neither loses the other's keys.
        FileLock fileLock(path_);
        Json root = Json::object();
        bool corrupt = false;
        if (auto text = FileManager::stringContents(path_)) {
            auto parsed = json::parse(*text);
            if (parsed && parsed.value().is_object()) {
                root = std::move(parsed.value());
            } else {
                corrupt = true;
            }
        }
        if (corrupt) {
            // Keep the unreadable file for inspection instead of overwriting it.
            std::error_code ec;
            fs::rename(path_, path_ + ".corrupt", ec);
        }
        for (const auto& [key, change] : changes) {
            if (change.value) {
                root[key] = encode(*change.value);
            } else {
                root.erase(key);
            }
        }
        auto written = FileManager::writeAtomically(path_, json::dump(root, 1), 0600);
        std::lock_guard lock(mutex_);
        if (!written) {
            std::fprintf(stderr, "UserDefaults: %s\n", written.error().localizedDescription.c_str());
            return false;
        }
        for (const auto& [key, change] : changes) {
            auto it = pending_.find(key);
            if (it != pending_.end() && it->second.generation == change.generation) pending_.erase(it);
        }
        // What the file holds now, with the changes made while it was written on top.
        values_.clear();
        for (auto it = root.begin(); it != root.end(); ++it) {
            if (auto v = decode(it.value())) values_.emplace(it.key(), std::move(*v));
        }
        applyPending();
        stamp_ = FileManager::stamp(path_);
        loaded_ = true;
        corrupt_ = false;
        reported_ = false;
        return true;
    }

    PropertyDictionary all() {
        std::lock_guard lock(mutex_);
        refresh();
        PropertyDictionary out = registered_;
        for (const auto& [k, v] : values_) out[k] = v;
        return out;
    }

    void registerDefaults(const PropertyDictionary& defaults) {
        std::lock_guard lock(mutex_);
        for (const auto& [k, v] : defaults) registered_[k] = v;
    }

private:
    // Reloads the file when it changed since it was last read or written here.
    void refresh() {
        FileStamp now = FileManager::stamp(path_);
        if (loaded_ && now == stamp_) return;
        if (dirty_ && loaded_) return;  // unsaved changes win until written
        loaded_ = true;
        stamp_ = now;
        values_.clear();
        corrupt_ = false;
        // Changes on their way to the file win over what it holds.
        struct Reapply {
            Store& store;
            ~Reapply() { store.applyPending(); }
        } reapply{*this};
        if (!now.exists) return;
        auto text = FileManager::stringContents(path_);
        if (!text) {
            report("cannot be read");
            return;
        }
        auto parsed = json::parse(*text);
        if (!parsed || !parsed.value().is_object()) {
            corrupt_ = true;
            report("is not a preferences file; reading it as empty");
            return;
        }
        for (auto it = parsed.value().begin(); it != parsed.value().end(); ++it) {
            if (auto v = decode(it.value())) values_.emplace(it.key(), std::move(*v));
        }
    }

    void applyPending() {
        for (const auto& [key, change] : pending_) {
            if (change.value) {
                values_[key] = *change.value;
            } else {
                values_.erase(key);
            }
        }
    }

    // One flush at a time is queued; changes made meanwhile join it.
    void scheduleFlush() {
        {
            std::lock_guard lock(mutex_);
            if (flushQueued_ || pending_.empty()) return;
            flushQueued_ = true;
        }
        writerQueue().async([self = shared_from_this()] {
            {
                std::lock_guard lock(self->mutex_);
                self->flushQueued_ = false;
            }
            self->flush();
        });
    }

    bool write() {
        if (corrupt_) {
            // Keep the unreadable file for inspection instead of overwriting it.
            std::error_code ec;
            fs::rename(path_, path_ + ".corrupt", ec);
            corrupt_ = false;
        }
        Json root = Json::object();
        for (const auto& [k, v] : values_) root[k] = encode(v);
        auto written = FileManager::writeAtomically(path_, json::dump(root, 1), 0600);
        if (!written) {
            std::fprintf(stderr, "UserDefaults: %s\n", written.error().localizedDescription.c_str());
            return false;
        }
        dirty_ = false;
        stamp_ = FileManager::stamp(path_);
        reported_ = false;
        return true;
    }

    void report(const char* what) {
        if (reported_) return;
        reported_ = true;
        std::fprintf(stderr, "UserDefaults: %s %s\n", path_.c_str(), what);
    }

    // A change not yet in the file (writing behind): the value or a removal, and when it was made.
    struct Change {
        std::optional<PropertyValue> value;
        std::uint64_t generation = 0;
    };

    std::mutex mutex_;
    std::mutex flushMutex_;  // one flush at a time, outside `mutex_`
    std::string path_;
    std::map<std::string, PropertyValue, std::less<>> values_;
    std::map<std::string, Change, std::less<>> pending_;
    std::uint64_t generation_ = 0;
    bool flushQueued_ = false;
    PropertyDictionary registered_;
    FileStamp stamp_;
    bool loaded_ = false;
    bool dirty_ = false;
    bool corrupt_ = false;
    bool reported_ = false;
};

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<UserDefaults::Store>> stores;  // by file path
    // The store of each data root and domain asked for so far: every read and write asks for
    // its store, and the file's path is made once (the data root may change between tests).
    std::map<std::string, std::shared_ptr<UserDefaults::Store>, std::less<>> byDomain;  // "<root>\0<domain>"
};

// Never destroyed: a background queue may still read or write preferences while the process
// exits (the exit's flush writes what is left of the changes written behind).
Registry& registry() {
    static auto* r = new Registry();
    return *r;
}

// The calling thread's batch: how deeply batches nest, and the stores changed meanwhile.
struct BatchState {
    int depth = 0;
    std::vector<std::shared_ptr<UserDefaults::Store>> changed;
    void remember(const std::shared_ptr<UserDefaults::Store>& store) {
        if (std::find(changed.begin(), changed.end(), store) == changed.end()) changed.push_back(store);
    }
};
thread_local BatchState tBatch;

}  // namespace

UserDefaults::Batch::Batch() { ++tBatch.depth; }

UserDefaults::Batch::~Batch() {
    if (--tBatch.depth > 0) return;
    // The batch has ended before the files are written: nothing they set off joins it.
    auto changed = std::move(tBatch.changed);
    tBatch.changed.clear();
    for (const auto& store : changed) store->batchEnded();
}

bool UserDefaults::Batch::isActive() { return tBatch.depth > 0; }

UserDefaults::UserDefaults(std::string domain) : domain_(std::move(domain)) {}

UserDefaults& UserDefaults::standard() {
    static auto* defaults = new UserDefaults([] {
        auto id = Bundle::main().bundleIdentifier();
        return id && !id->empty() ? *id : std::string(fallbackStandardDomain);
    }());
    return *defaults;
}

std::shared_ptr<UserDefaults> UserDefaults::suite(std::string_view suiteName) {
    if (suiteName.empty() || suiteName == standard().domain()) return nullptr;
    return std::make_shared<UserDefaults>(std::string(suiteName));
}

void UserDefaults::setWritesBehind(bool behind) {
    static std::once_flag atExit;
    if (behind) std::call_once(atExit, [] { std::atexit([] { UserDefaults::flushPendingWrites(); }); });
    gWritesBehind.store(behind);
}

bool UserDefaults::writesBehind() { return gWritesBehind.load(); }

bool UserDefaults::flushPendingWrites() {
    std::vector<std::shared_ptr<Store>> stores;
    {
        auto& r = registry();
        std::lock_guard lock(r.mutex);
        for (const auto& [path, store] : r.stores) stores.push_back(store);
    }
    bool written = true;
    for (const auto& store : stores) written = store->flush() && written;
    FileManager::flushPendingWrites();  // and on the disk
    return written;
}

void UserDefaults::resetStandardForTesting() {
    flushPendingWrites();  // what a process leaves behind when it ends
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.stores.clear();
    r.byDomain.clear();
}

std::shared_ptr<UserDefaults::Store> UserDefaults::store() const {
    const std::string root = FileManager::dataRoot();
    std::string key = root;
    key += '\0';
    key += domain_;
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    if (auto known = r.byDomain.find(key); known != r.byDomain.end()) return known->second;
    std::string path = (fs::path(root) / "Library" / "Preferences" / fileNameFor(domain_)).string();
    auto& slot = r.stores[path];
    if (!slot) slot = std::make_shared<Store>(path);
    r.byDomain.emplace(std::move(key), slot);
    return slot;
}

std::optional<PropertyValue> UserDefaults::object(std::string_view key) const { return store()->object(key); }

std::optional<std::string> UserDefaults::string(std::string_view key) const {
    auto v = object(key);
    return v ? v->stringValue() : std::nullopt;
}

std::int64_t UserDefaults::integer(std::string_view key) const {
    auto v = object(key);
    return v ? v->integerValue().value_or(0) : 0;
}

double UserDefaults::doubleValue(std::string_view key) const {
    auto v = object(key);
    return v ? v->doubleValue().value_or(0.0) : 0.0;
}

bool UserDefaults::boolean(std::string_view key) const {
    auto v = object(key);
    return v ? v->boolValue().value_or(false) : false;
}

std::optional<Data> UserDefaults::data(std::string_view key) const {
    auto v = object(key);
    if (v && v->data()) return *v->data();
    return std::nullopt;
}

std::optional<Date> UserDefaults::date(std::string_view key) const {
    auto v = object(key);
    return v ? v->date() : std::nullopt;
}

std::optional<PropertyDictionary> UserDefaults::dictionary(std::string_view key) const {
    auto v = object(key);
    if (v && v->dictionary()) return *v->dictionary();
    return std::nullopt;
}

std::optional<PropertyArray> UserDefaults::array(std::string_view key) const {
    auto v = object(key);
    if (v && v->array()) return *v->array();
    return std::nullopt;
}

void UserDefaults::set(std::optional<PropertyValue> value, std::string_view key) {
    auto s = store();
    const bool batched = Batch::isActive();
    if (s->set(std::move(value), key, batched) && batched) tBatch.remember(s);
}
void UserDefaults::removeObject(std::string_view key) { set(std::nullopt, key); }
bool UserDefaults::synchronize() {
    auto s = store();
    // Within a batch, unsaved changes wait for its end; another process's changes are read now.
    if (!Batch::isActive() || !s->isDirty()) return s->synchronize();
    tBatch.remember(s);
    return true;
}
PropertyDictionary UserDefaults::dictionaryRepresentation() const { return store()->all(); }
void UserDefaults::registerDefaults(const PropertyDictionary& defaults) { store()->registerDefaults(defaults); }

}  // namespace sdk
