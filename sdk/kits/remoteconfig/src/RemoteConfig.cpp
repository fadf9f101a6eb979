// RemoteConfig.cpp — defaults, fetched and active values, their storage and typed reads.
#include <sdk/remoteconfig/RemoteConfig.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cmath>

#include <sdk/foundation/Clock.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/foundation/JSON.h>

#include "RemoteConfigDocument.h"

namespace sdk::remoteconfig {
namespace {

using Json = nlohmann::json;

// Answers reads from activated server values first, then registered defaults, then an empty static
// value. A fetch stores the document's entries as `fetched`, and they stay invisible to
// configValue until activate moves them to `active`. This state lives in State under mutex_, and
// completions are queued on the main queue, so they do not run under that lock. Each save hands a
// finished text to one writer queue, and the constructor's load waits for saves still pending. A
// server address must be set with configure before a fetch can send anything, and prefetch may
// send that request early.
constexpr std::string_view kStateFileName = "RemoteConfigState.json";

std::string lowercased(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 127 would be where char is signed.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// These names are written to the state file, so renaming one makes a status stored earlier read
// back as noFetchYet.
std::string_view statusName(RemoteConfigFetchStatus status) {
    switch (status) {
        case RemoteConfigFetchStatus::noFetchYet: return "noFetchYet";
        case RemoteConfigFetchStatus::success: return "success";
        case RemoteConfigFetchStatus::failure: return "failure";
        case RemoteConfigFetchStatus::throttled: return "throttled";
    }
    return "noFetchYet";
}

RemoteConfigFetchStatus statusFromName(std::string_view name) {
    // noFetchYet is left out because it is also the result for a name that matches none of these.
    for (auto s : {RemoteConfigFetchStatus::success, RemoteConfigFetchStatus::failure, RemoteConfigFetchStatus::throttled}) {
        if (statusName(s) == name) return s;
    }
    return RemoteConfigFetchStatus::noFetchYet;
}

std::string numberText(double value) {
    // The finite test comes first and the bound keeps the cast within long long, where an
    // out-of-range conversion would be undefined. So 3.0 becomes "3" rather than a floating-point
    // form, while 0.5 and 1e15 go on to to_chars.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // and it ignores the locale.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

// The text a default is registered as.
std::string defaultText(const PropertyValue& value) {
    switch (value.kind()) {
        case PropertyValue::Kind::string: return *value.string();
        case PropertyValue::Kind::boolean: return *value.boolValue() ? "true" : "false";
        case PropertyValue::Kind::integer: return std::to_string(*value.integerValue());
        case PropertyValue::Kind::real: return numberText(*value.doubleValue());
        case PropertyValue::Kind::data: {
            const auto& bytes = *value.data();
            return std::string(bytes.begin(), bytes.end());
        }
        // A date becomes its seconds since 1970, written by the same number rule.
        case PropertyValue::Kind::date: return numberText(value.date()->timeIntervalSince1970);
        case PropertyValue::Kind::array:
        case PropertyValue::Kind::dictionary: return sdk::json::dump(sdk::json::fromPropertyValue(value));
    }
    // A kind without a case above would get an empty text; setDefaults still registers its key.
    return {};
}

Json toJSON(const std::map<std::string, std::string>& values) {
    Json out = Json::object();
    for (const auto& [k, v] : values) out[k] = v;
    return out;
}

std::map<std::string, std::string> fromJSON(const Json& object) {
    std::map<std::string, std::string> out;
    if (!object.is_object()) return out;
    for (const auto& [k, v] : object.items()) {
        // An entry that is not a string is skipped alone; the others are kept.
        if (v.is_string()) out[k] = v.get<std::string>();
    }
    return out;
}

template <class F>
void onMain(F&& work) {
    // The work is queued, not run in place, so this may be called with mutex_ held, as
    // fetchReportingSource does.
    DispatchQueue::main().async(std::forward<F>(work));
}

}  // namespace

// ---- values ----

std::optional<std::string> RemoteConfigValue::stringValue() const {
    // Separates "no value" from an empty one: a remote value of "" returns "", a static value
    // returns nothing.
    if (source_ == RemoteConfigSource::static_) return std::nullopt;
    return text_;
}

bool RemoteConfigValue::boolValue() const {
    static const std::set<std::string> kTrue = {"true", "1", "yes", "y", "t", "on"};
    // The text is compared whole and without trimming, so " true" is false.
    return kTrue.count(lowercased(text_)) > 0;
}

double RemoteConfigValue::numberValue() const {
    std::string_view text = text_;
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    // from_chars skips no white space and takes no plus sign, so both are removed first: " +2.5"
    // reads as 2.5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Covers text that does not start with a number, values out of range, and "inf" or "nan",
    // which from_chars accepts.
    if (ec != std::errc() || !std::isfinite(value)) return 0;
    (void)ptr;
    return value;
}

std::optional<nlohmann::json> RemoteConfigValue::jsonValue() const {
    auto parsed = sdk::json::parse(text_);
    if (!parsed) return std::nullopt;
    return std::move(parsed).value();
}

// ---- the client ----

struct RemoteConfig::State {
    std::optional<std::string> documentURL;
    RemoteConfigSettings settings;
    std::map<std::string, std::string> defaults;
    std::map<std::string, std::string> active;
    // An empty map differs from none: activating an empty map clears the active values, while none
    // leaves them alone.
    std::optional<std::map<std::string, std::string>> fetched;  // fetched, not yet activated
    RemoteConfigFetchStatus lastFetchStatus = RemoteConfigFetchStatus::noFetchYet;
    std::optional<Date> lastFetchTime;
    std::shared_ptr<PendingDocument> prefetched;  // sent ahead, not yet taken by a fetch
};

namespace remote_config_state {
// Writes every instance's stored state, in the order the saves were made, off the caller's
// thread (a fetch's end and an activation run on the main queue). A new instance waits for the
// saves before it reads, so it finds what an earlier one saved. Never destroyed: a save may
// still be queued while the process exits.
DispatchQueue& writer() {
    static auto* queue = new std::shared_ptr<DispatchQueue>(DispatchQueue::make("com.zadovov.remoteconfig.state"));
    return **queue;
}
// Saves handed to the writer and not yet written: with none, the file already holds every save,
// and a new instance reads it without waiting for (or starting) the writer.
std::atomic<int>& unwrittenSaves() {
    static std::atomic<int> count{0};
    return count;
}
}  // namespace remote_config_state

// A document request sent ahead of its fetch: its answer, or who waits for it.
struct RemoteConfig::PendingDocument {
    using Answer = Result<ConfigEntries, Error>;
    std::string url;
    double sentAt = 0;  // sdk clock uptime
    double maximumAge = 0;
    std::mutex mutex;
    std::optional<Answer> answer;
    std::function<void(Answer)> waiting;

    // Storing the answer and taking the waiter happen under one lock, and whenAnswered checks and
    // registers under the same lock. Whichever of the two comes second therefore delivers the
    // answer, and it is neither lost nor delivered twice.
    void answered(Answer result) {
        std::function<void(Answer)> taker;
        {
            std::lock_guard lock(mutex);
            answer = result;
            taker = std::move(waiting);
        }
        // Called outside the lock, since the taker may start a new request or other work of its
        // own.
        if (taker) taker(std::move(result));
    }
    // `taker` gets the answer once it is there: at once (on the calling thread) when it already is.
    void whenAnswered(std::function<void(Answer)> taker) {
        std::optional<Answer> ready;
        {
            std::lock_guard lock(mutex);
            if (!answer) {
                // There is room for one waiter. That is enough because a fetch removes the pending
                // document from State before it waits on it.
                waiting = std::move(taker);
                return;
            }
            ready = answer;
        }
        taker(std::move(*ready));
    }
};

RemoteConfig& RemoteConfig::shared() {
    // Held through a shared_ptr because weak_from_this, which the fetches use, needs one that owns
    // the instance.
    static auto* instance = new std::shared_ptr<RemoteConfig>(make(defaultStorageDirectory()));  // never destroyed
    return **instance;
}

std::shared_ptr<RemoteConfig> RemoteConfig::make(std::string storageDirectory) {
    // An instance not owned by a shared_ptr would have an empty weak_from_this, and its fetches
    // would end with the "client was released" error.
    return std::make_shared<RemoteConfig>(std::move(storageDirectory));
}

std::string RemoteConfig::defaultStorageDirectory() {
    return FileManager::applicationSupportDirectory() + "/RemoteConfig";
}

RemoteConfig::RemoteConfig(std::string storageDirectory)
    : storageDirectory_(std::move(storageDirectory)), state_(std::make_unique<State>()) {
    load();
}

RemoteConfig::~RemoteConfig() = default;

void RemoteConfig::load() {
    // What was saved before is in the file.
    if (remote_config_state::unwrittenSaves().load() > 0) remote_config_state::writer().sync([] {});
    auto text = FileManager::stringContents(storageDirectory_ + "/" + std::string(kStateFileName));
    // No file, as on a first run, leaves the empty State from the constructor.
    if (!text) return;
    auto parsed = sdk::json::parse(*text);
    if (!parsed || !parsed.value().is_object()) return;  // a corrupt file counts as no stored state
    const auto& stored = parsed.value();
    std::lock_guard lock(mutex_);
    state_->active = fromJSON(stored.value("active", Json::object()));
    // save() writes null when nothing is waiting, so testing for an object keeps "nothing fetched"
    // apart from "fetched an empty set".
    if (auto it = stored.find("fetched"); it != stored.end() && it->is_object()) state_->fetched = fromJSON(*it);
    if (auto it = stored.find("lastFetchTime"); it != stored.end() && it->is_number()) {
        Date date{it->get<double>()};
        // A time outside the calendar range is dropped, and the next fetch then behaves as if none
        // had succeeded before.
        if (date.isWithinCalendarRange()) state_->lastFetchTime = date;
    }
    if (auto it = stored.find("lastFetchStatus"); it != stored.end() && it->is_string()) {
        state_->lastFetchStatus = statusFromName(it->get<std::string>());
    }
}

// The text is built while the caller holds mutex_, and saves are queued under that lock too, so
// the file receives states in the order they arose. Only State's values, times and status are
// stored; the address, settings and defaults must be set again in each run.
void RemoteConfig::save() const {
    Json stored = Json::object();
    stored["active"] = toJSON(state_->active);
    stored["fetched"] = state_->fetched ? toJSON(*state_->fetched) : Json(nullptr);
    stored["lastFetchTime"] = state_->lastFetchTime ? Json(state_->lastFetchTime->timeIntervalSince1970) : Json(nullptr);
    stored["lastFetchStatus"] = std::string(statusName(state_->lastFetchStatus));
    // A failed write keeps the values in memory; the next save tries again.
    remote_config_state::unwrittenSaves().fetch_add(1);
    // The counter was raised before queueing, so load() cannot see zero while this save is still
    // outstanding. The block owns copies of the folder and text and does not touch the instance,
    // which may be gone by then.
    remote_config_state::writer().async([folder = storageDirectory_, text = sdk::json::dump(stored)] {
        if (FileManager::createDirectory(folder))
            (void)FileManager::writeAtomically(folder + "/" + std::string(kStateFileName), text, 0600);
        // Lowered after a failed write as well; otherwise each later load() would wait for the
        // writer needlessly.
        remote_config_state::unwrittenSaves().fetch_sub(1);
    });
}

void RemoteConfig::configure(std::string documentURL) {
    std::lock_guard lock(mutex_);
    // A request sent ahead to the previous address is not cancelled here; the next fetch that gets
    // past the freshness test compares addresses and drops it.
    state_->documentURL = std::move(documentURL);
}

std::optional<std::string> RemoteConfig::documentURL() const {
    std::lock_guard lock(mutex_);
    return state_->documentURL;
}

RemoteConfigSettings RemoteConfig::configSettings() const {
    std::lock_guard lock(mutex_);
    return state_->settings;
}

void RemoteConfig::setConfigSettings(RemoteConfigSettings settings) {
    std::lock_guard lock(mutex_);
    state_->settings = settings;
}

void RemoteConfig::setDefaults(const PropertyDictionary& defaults) {
    std::map<std::string, std::string> texts;
    // Converted before taking the lock, which is then held just for the swap of the whole map.
    for (const auto& [key, value] : defaults) texts[key] = defaultText(value);
    std::lock_guard lock(mutex_);
    state_->defaults = std::move(texts);
}

bool RemoteConfig::setDefaults(const std::string& fromFilePath) {
    auto text = FileManager::stringContents(fromFilePath);
    if (!text) return false;
    auto parsed = sdk::json::parse(*text);
    if (!parsed || !parsed.value().is_object()) return false;
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : parsed.value().items()) {
        // A null entry means no default for that key, rather than the text "null".
        if (value.is_null()) continue;
        // Strings are taken without their quotes; other values keep their JSON text, so true
        // becomes "true" and [1,2] becomes "[1,2]".
        texts[key] = value.is_string() ? value.get<std::string>() : sdk::json::dump(value);
    }
    std::lock_guard lock(mutex_);
    state_->defaults = std::move(texts);
    return true;
}

std::optional<RemoteConfigValue> RemoteConfig::defaultValue(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = state_->defaults.find(key);
    if (it == state_->defaults.end()) return std::nullopt;
    return RemoteConfigValue(it->second, RemoteConfigSource::default_);
}

RemoteConfigValue RemoteConfig::configValue(const std::string& key) const {
    std::lock_guard lock(mutex_);
    // An active value wins over the default even when its text is empty.
    if (auto it = state_->active.find(key); it != state_->active.end()) {
        return RemoteConfigValue(it->second, RemoteConfigSource::remote);
    }
    if (auto it = state_->defaults.find(key); it != state_->defaults.end()) {
        return RemoteConfigValue(it->second, RemoteConfigSource::default_);
    }
    return RemoteConfigValue({}, RemoteConfigSource::static_);
}

std::set<std::string> RemoteConfig::allKeys(RemoteConfigSource source) const {
    std::lock_guard lock(mutex_);
    std::set<std::string> keys;
    // Stays null for static_, which gives an empty set. Values fetched but not yet activated are
    // not listed under remote.
    const std::map<std::string, std::string>* values = nullptr;
    if (source == RemoteConfigSource::remote) values = &state_->active;
    if (source == RemoteConfigSource::default_) values = &state_->defaults;
    if (values) {
        for (const auto& entry : *values) keys.insert(entry.first);
    }
    return keys;
}

RemoteConfigFetchStatus RemoteConfig::lastFetchStatus() const {
    std::lock_guard lock(mutex_);
    return state_->lastFetchStatus;
}

std::optional<Date> RemoteConfig::lastFetchTime() const {
    std::lock_guard lock(mutex_);
    return state_->lastFetchTime;
}

void RemoteConfig::fetch(double expirationDuration, FetchCompletion completion) {
    // The wrapper is there because fetchReportingSource calls its completion without checking it,
    // while callers of fetch may leave theirs out.
    fetchReportingSource(expirationDuration, [completion](RemoteConfigFetchStatus status, std::optional<Error> error, bool) {
        if (completion) completion(status, std::move(error));
    });
}

void RemoteConfig::prefetch(double maximumAge) {
    std::shared_ptr<PendingDocument> pending;
    double timeout = 60;
    {
        std::lock_guard lock(mutex_);
        if (!state_->documentURL || state_->documentURL->empty() || state_->prefetched) return;
        pending = std::make_shared<PendingDocument>();
        pending->url = *state_->documentURL;
        pending->sentAt = Clock::shared().uptime();
        pending->maximumAge = maximumAge;
        timeout = state_->settings.fetchTimeout;
        // Stored before the request goes out, so a fetch starting in between finds it and waits,
        // and a second prefetch returns early.
        state_->prefetched = pending;
    }
    // The callback holds the pending document and not the client, so the answer has a place to go
    // even if the client is released meanwhile.
    fetchDocument(pending->url, timeout, [pending](PendingDocument::Answer result) { pending->answered(std::move(result)); });
}

void RemoteConfig::fetchReportingSource(double expirationDuration, SourcedFetchCompletion completion) {
    std::optional<std::string> url;
    double timeout = 60;
    std::shared_ptr<PendingDocument> pending;
    {
        std::lock_guard lock(mutex_);
        const auto now = Date::now();
        // The age must not be negative: if the clock was set back, the last fetch lies in the
        // future and is not trusted. With a fetch at 1000 and a duration of 3600, time 4599 keeps
        // its values and 4600 sends a request. A duration of 0 always goes on to fetch.
        if (state_->lastFetchTime && now.timeIntervalSince(*state_->lastFetchTime) >= 0 &&
            now.timeIntervalSince(*state_->lastFetchTime) < expirationDuration) {
            // The last successful fetch is fresh enough: keep its values, send nothing.
            onMain([completion] { completion(RemoteConfigFetchStatus::success, std::nullopt, false); });
            // Leaves before the exchange below, so a request sent ahead stays available to a later
            // fetch.
            return;
        }
        url = state_->documentURL;
        timeout = state_->settings.fetchTimeout;
        // A request sent ahead is this fetch's when it went to the same address lately enough;
        // one that did not is dropped.
        if (auto ahead = std::exchange(state_->prefetched, nullptr);
            ahead && url && ahead->url == *url && Clock::shared().uptime() - ahead->sentAt <= ahead->maximumAge) {
            // With a maximum age of 10, a request sent at uptime 100 is taken at 110 but not at
            // 111. The exchange has emptied the slot in both cases, so a new prefetch is possible
            // again.
            pending = std::move(ahead);
        }
        if (!url || url->empty()) {
            // The status is recorded here because save() needs the lock; the completion is queued
            // after it is released.
            state_->lastFetchStatus = RemoteConfigFetchStatus::failure;
            save();
        }
    }
    if (!url || url->empty()) {
        Error error{std::string(errorDomain), ErrorCode::notConfigured,
                    "The remote configuration has no server address.", {}};
        onMain([completion, error] { completion(RemoteConfigFetchStatus::failure, error, false); });
        return;
    }
    // A weak pointer, so that a request under way does not keep the client alive. If the client is
    // gone when the answer comes, the caller still gets a completion, with internalError.
    std::weak_ptr<RemoteConfig> weak = weak_from_this();
    auto finish = [weak, completion](Result<std::map<std::string, std::string>, Error> result) {
        auto self = weak.lock();
        if (!self) {
            onMain([completion] {
                completion(RemoteConfigFetchStatus::failure,
                           Error{std::string(errorDomain), ErrorCode::internalError,
                                 "The remote configuration client was released.", {}},
                           false);
            });
            return;
        }
        self->finishFetch(std::move(result), completion);
    };
    // Captures by value because it may run long after this function has returned, when the request
    // sent ahead turns out to have failed.
    auto request = [url = *url, timeout, finish] {
        fetchDocument(url, timeout, finish);
    };
    if (!pending) return request();
    // Runs at once on this thread if the answer is already there, otherwise later on the thread
    // that delivers it.
    pending->whenAnswered([finish, request](PendingDocument::Answer result) {
        if (!result) return request();  // the request sent ahead failed: this fetch asks again
        // Stored off the calling thread, as an answer from the network is.
        DispatchQueue::global().async([finish, result = std::move(result)]() mutable { finish(std::move(result)); });
    });
}

void RemoteConfig::finishFetch(Result<std::map<std::string, std::string>, Error> result,
                               SourcedFetchCompletion completion) {
    RemoteConfigFetchStatus status;
    std::optional<Error> error;
    {
        std::lock_guard lock(mutex_);
        if (result) {
            // Replaces values fetched earlier and not yet activated. A failure touches neither
            // these nor lastFetchTime, so an earlier success still counts when the next fetch
            // checks freshness.
            state_->fetched = std::move(result).value();
            state_->lastFetchTime = Date::now();
            status = RemoteConfigFetchStatus::success;
        } else {
            error = std::move(result).error();
            status = error->code == ErrorCode::throttled ? RemoteConfigFetchStatus::throttled
                                                         : RemoteConfigFetchStatus::failure;
        }
        state_->lastFetchStatus = status;
        // Saved after a failure too, because the status is part of the stored state.
        save();
    }
    onMain([completion, status, error] { completion(status, error, true); });
}

void RemoteConfig::activate(ActivateCompletion completion) {
    bool changed = false;
    {
        std::lock_guard lock(mutex_);
        if (state_->fetched) {
            // Compared before the move below empties the fetched map. Fetching the same values
            // again therefore reports no change.
            changed = *state_->fetched != state_->active;
            state_->active = std::move(*state_->fetched);
            // A moved-from optional still holds a value, so without the reset a second activate
            // would put the emptied map in place of the active values.
            state_->fetched.reset();
            save();
        }
    }
    // With nothing fetched this still completes, with changed false and no error.
    if (completion) onMain([completion, changed] { completion(changed, std::nullopt); });
}

void RemoteConfig::fetchAndActivate(FetchAndActivateCompletion completion) {
    std::weak_ptr<RemoteConfig> weak = weak_from_this();
    fetchReportingSource(
        configSettings().minimumFetchInterval,
        [weak, completion](RemoteConfigFetchStatus status, std::optional<Error> error, bool fromRemote) {
            auto self = weak.lock();
            if (status != RemoteConfigFetchStatus::success || !self) {
                // Empty when the fetch succeeded but the client was released before this ran; an
                // error status should not come without an error.
                if (!error) {
                    error = Error{std::string(errorDomain), ErrorCode::internalError,
                                  "The remote configuration could not be fetched.", {}};
                }
                if (completion) completion(RemoteConfigFetchAndActivateStatus::error, error);
                return;
            }
            // Activates even when the last fetch's values were kept, since they may have been
            // fetched without being activated. Whether anything changed is ignored; the reported
            // status tells just where the values came from.
            self->activate([completion, fromRemote](bool, std::optional<Error>) {
                if (completion) {
                    completion(fromRemote ? RemoteConfigFetchAndActivateStatus::successFetchedFromRemote
                                          : RemoteConfigFetchAndActivateStatus::successUsingPreFetchedData,
                               std::nullopt);
                }
            });
        });
}

}  // namespace sdk::remoteconfig
