// UserDefaults.cpp — preference domains stored as tagged JSON files, one store per file.
#include <sdk/foundation/UserDefaults.h>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/foundation/JSON.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

#include <sys/stat.h>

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

}  // namespace

class UserDefaults::Store {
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
        std::lock_guard lock(mutex_);
        refresh();  // keep what another process wrote meanwhile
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
        std::lock_guard lock(mutex_);
        if (dirty_) return write();
        refresh();
        return true;
    }

    bool isDirty() {
        std::lock_guard lock(mutex_);
        return dirty_;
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

    std::mutex mutex_;
    std::string path_;
    std::map<std::string, PropertyValue, std::less<>> values_;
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
};

// Never destroyed: a background queue may still read or write preferences while the process
// exits (every change is on disk already, so nothing is left to flush).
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
    for (const auto& store : changed) store->synchronize();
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

void UserDefaults::resetStandardForTesting() {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.stores.clear();
}

std::shared_ptr<UserDefaults::Store> UserDefaults::store() const {
    std::string path = (fs::path(FileManager::dataRoot()) / "Library" / "Preferences" / fileNameFor(domain_)).string();
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    auto& slot = r.stores[path];
    if (!slot) slot = std::make_shared<Store>(path);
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
