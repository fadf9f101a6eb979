// URLOpener.cpp — installed schemes, scheme handlers and the record of opened addresses.
#include <sdk/system/URLOpener.h>

#include <cctype>
#include <map>
#include <mutex>

#include <sdk/foundation/DispatchQueue.h>

#include "DataRootScoped.h"

namespace sdk {
namespace {

// Decides whether an address can be opened, by its scheme, and records each attempt. A scheme
// counts if it is installed or has a handler, and a handler is called later on the main queue.
// Schemes are stored and looked up in lower case; that state belongs to the current data root and
// is guarded by its mutex.
struct OpenerState {
    mutable std::mutex mutex;
    std::set<std::string> schemes{"http", "https", "mailto", "message", "tel", "sms", "facetime", "itms-apps", "app-settings"};
    std::map<std::string, std::function<void(const std::string&)>> handlers;
    std::vector<URLOpener::OpenRecord> records;
};

detail::DataRootScoped<OpenerState>& scoped() {
    static auto* s = new detail::DataRootScoped<OpenerState>();
    return *s;
}
std::shared_ptr<OpenerState> state() { return scoped().get(); }

std::string lower(std::string s) {
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

// Takes what stands before the first colon and checks it: a letter first, then letters, digits,
// plus, minus or dot. "Tel:123" gives "tel", while ":x", "1a:b" and a text without a colon give
// nothing.
std::optional<std::string> URLOpener::scheme(std::string_view url) {
    auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    auto s = url.substr(0, colon);
    if (!std::isalpha(static_cast<unsigned char>(s[0]))) return std::nullopt;
    for (char c : s) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return std::nullopt;
    }
    return lower(std::string(s));
}

URLOpener& URLOpener::shared() {
    static auto* opener = new URLOpener();
    return *opener;
}

bool URLOpener::canOpenURL(const std::string& url) const {
    auto s = scheme(url);
    if (!s) return false;
    auto st = state();
    std::lock_guard<std::mutex> lock(st->mutex);
    return st->schemes.count(*s) > 0 || st->handlers.count(*s) > 0;
}

void URLOpener::open(const std::string& url, OpenURLOptions options, std::function<void(bool)> completion) {
    bool succeeded = openSynchronously(url, options);
    // The handler, if any, was queued before this completion. The completion gets the outcome of
    // the decision, not of the handler's work.
    if (completion) DispatchQueue::main().async([completion, succeeded] { completion(succeeded); });
}

bool URLOpener::openSynchronously(const std::string& url, OpenURLOptions options) {
    auto s = scheme(url);
    auto st = state();
    std::function<void(const std::string&)> handler;
    bool succeeded = false;
    {
        // The handler is copied under the lock but queued after it, and the record is written in
        // the same locked section as the decision.
        std::lock_guard<std::mutex> lock(st->mutex);
        if (s) {
            auto it = st->handlers.find(*s);
            if (it != st->handlers.end()) handler = it->second;
            // Universal links only: there is no application that claims web addresses here.
            succeeded = options.universalLinksOnly ? false : (handler || st->schemes.count(*s) > 0);
        }
        // Failed attempts are recorded too, including those without a valid scheme.
        st->records.push_back({url, options, succeeded});
    }
    // An installed scheme without a handler still succeeds; there is just nothing to call.
    if (succeeded && handler) DispatchQueue::main().async([handler, url] { handler(url); });
    return succeeded;
}

std::set<std::string> URLOpener::installedSchemes() const {
    auto st = state();
    std::lock_guard<std::mutex> lock(st->mutex);
    return st->schemes;
}

// Replaces the whole set. Handlers are not touched, so a scheme missing from the new set can still
// be opened if it has one.
void URLOpener::setInstalledSchemes(std::set<std::string> schemes) {
    std::set<std::string> lowered;
    // Lookups use the lower-case result of scheme(), so an entry kept as "Tel" would never match.
    for (const auto& s : schemes) lowered.insert(lower(s));
    auto st = state();
    std::lock_guard<std::mutex> lock(st->mutex);
    st->schemes = std::move(lowered);
}

void URLOpener::installScheme(const std::string& scheme) {
    auto st = state();
    std::lock_guard<std::mutex> lock(st->mutex);
    st->schemes.insert(lower(scheme));
}

// Unknown schemes are ignored. A scheme that has a handler stays openable until the handler is
// removed as well.
void URLOpener::uninstallScheme(const std::string& scheme) {
    auto st = state();
    std::lock_guard<std::mutex> lock(st->mutex);
    st->schemes.erase(lower(scheme));
}

void URLOpener::setHandler(const std::string& scheme, std::function<void(const std::string&)> handler) {
    auto st = state();
    std::lock_guard<std::mutex> lock(st->mutex);
    // An empty function removes the handler, so the map holds no empty ones and finding an entry
    // is enough to count as openable.
    if (handler) {
        st->handlers[lower(scheme)] = std::move(handler);
    } else {
        st->handlers.erase(lower(scheme));
    }
}

std::vector<URLOpener::OpenRecord> URLOpener::openedURLs() const {
    auto st = state();
    std::lock_guard<std::mutex> lock(st->mutex);
    return st->records;
}

void URLOpener::clearRecords() {
    auto st = state();
    std::lock_guard<std::mutex> lock(st->mutex);
    st->records.clear();
}

}  // namespace sdk
