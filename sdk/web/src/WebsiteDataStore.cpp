// WebsiteDataStore.cpp — origins, process pools, the cookie store and the pages' local storage.
#include <sdk/web/WebsiteDataStore.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <mutex>
#include <random>

#include <sdk/foundation/AsciiCase.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/foundation/JSON.h>

namespace sdk {
namespace {

// Works out which origin an address belongs to, and keeps pages' cookies and local storage in
// memory with a copy in two JSON files under the store's folder. The files are read once, by the
// constructors; later reads come from memory, and a change rewrites the whole file it concerns. An
// empty folder or path switches the disk side off, which is all that makes a store non-persistent.
// Cookie changes are in place before the call returns, and only the completion handler waits for
// the main queue.
std::string makeIdentifier() {
    std::random_device device;
    std::mt19937_64 generator((static_cast<std::uint64_t>(device()) << 32) ^ device());
    std::uniform_int_distribution<unsigned> nibble(0, 15);
    std::string out = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    static constexpr char digits[] = "0123456789ABCDEF";
    for (auto& c : out) {
        if (c == 'x') c = digits[nibble(generator)];
        // 8 + nibble % 4 lies between 8 and 11, so this digit is 8, 9, A or B, the variant mark of
        // a random UUID; the fixed 4 in the pattern is its version.
        if (c == 'y') c = digits[8 + nibble(generator) % 4];
    }
    return out;
}

// The path must contain a slash, since everything before the last one is created as the folder.
// Results are dropped on purpose: if the write fails, memory still holds the new state. Mode 0600
// lets only the owner read or write the file.
void writeJSON(const std::string& path, const json::Json& value) {
    (void)FileManager::createDirectory(path.substr(0, path.rfind('/')));
    (void)FileManager::writeAtomically(path, json::dump(value), 0600);
}

// A missing file and malformed JSON both give nothing, so callers need just one check before
// starting empty.
std::optional<json::Json> readJSON(const std::string& path) {
    auto text = FileManager::stringContents(path);
    if (!text) return std::nullopt;
    auto parsed = json::parse(*text);
    if (!parsed) return std::nullopt;
    return parsed.value();
}

}  // namespace

// --- SecurityOrigin ---

std::optional<SecurityOrigin> SecurityOrigin::of(const URL& url) {
    auto scheme = sdk::ascii::lowercased(url.scheme().value_or(""));
    if (scheme.empty()) return std::nullopt;
    // Files have no host, so every file URL shares this one origin whatever its path.
    if (scheme == "file") return SecurityOrigin{"file", "", 0};
    auto host = url.host();
    // An address with a scheme but no host, such as about:blank, has no origin.
    if (!host || host->empty()) return std::nullopt;
    int port = url.port().value_or(0);
    if ((scheme == "http" && port == 80) || (scheme == "https" && port == 443)) port = 0;
    return SecurityOrigin{scheme, sdk::ascii::lowercased(*host), port};
}

std::string SecurityOrigin::description() const {
    std::string out = protocol + "://" + host;
    if (port != 0) out += ":" + std::to_string(port);
    return out;
}

ProcessPool::ProcessPool() : identifier_(makeIdentifier()) {}

// --- HTTPCookieStore ---

HTTPCookieStore::HTTPCookieStore(std::string persistencePath) : path_(std::move(persistencePath)) {
    // With no path the store lives in memory only; save() makes the same test.
    if (path_.empty()) return;
    auto stored = readJSON(path_);
    if (!stored || !stored->is_array()) return;  // nothing stored, or unreadable: start empty
    auto now = Date::now();
    for (const auto& entry : *stored) {
        auto cookie = json::decode<HTTPCookie>(entry);
        // Entries that fail to decode or have expired are skipped one by one, so a bad entry
        // doesn't cost the others.
        if (cookie && !cookie.value().isExpired(now)) cookies_.push_back(cookie.value());
    }
}

void HTTPCookieStore::save() const {
    if (path_.empty()) return;
    // Starting from an explicit array keeps the file a JSON array even when no cookie qualifies;
    // the constructor accepts no other shape.
    auto list = json::Json::array();
    for (const auto& c : cookies_) {
        // Session-only cookies stay in memory and are never written, so they end with this store
        // object.
        if (!c.isSessionOnly()) list.push_back(c);
    }
    writeJSON(path_, list);
}

// The setters and removers all pass through here, which keeps the list and the file in step.
void HTTPCookieStore::store(std::vector<HTTPCookie> cookies) {
    cookies_ = std::move(cookies);
    save();
}

void HTTPCookieStore::getAllCookies(std::function<void(const std::vector<HTTPCookie>&)> completionHandler) const {
    // The list is copied now, so the handler sees the cookies as they were at the call, not as
    // they are when the main queue reaches it.
    auto all = allCookies();
    if (completionHandler) DispatchQueue::main().async([completionHandler, all] { completionHandler(all); });
}

void HTTPCookieStore::setCookie(const HTTPCookie& cookie, std::function<void()> completionHandler) {
    auto list = cookies_;
    std::erase_if(list, [&](const HTTPCookie& c) { return c.isSameCookie(cookie); });
    // The old cookie is already out of the list, so setting an expired one amounts to deleting it.
    // A replacement goes to the end, which affects the order among equally long paths in
    // cookies(url).
    if (!cookie.isExpired(Date::now())) list.push_back(cookie);
    store(std::move(list));
    if (completionHandler) DispatchQueue::main().async(std::move(completionHandler));
}

void HTTPCookieStore::deleteCookie(const HTTPCookie& cookie, std::function<void()> completionHandler) {
    auto list = cookies_;
    std::erase_if(list, [&](const HTTPCookie& c) { return c.isSameCookie(cookie); });
    store(std::move(list));
    if (completionHandler) DispatchQueue::main().async(std::move(completionHandler));
}

std::vector<HTTPCookie> HTTPCookieStore::allCookies() const {
    auto now = Date::now();
    std::vector<HTTPCookie> out;
    for (const auto& c : cookies_) {
        if (!c.isExpired(now)) out.push_back(c);
    }
    return out;
}

std::vector<HTTPCookie> HTTPCookieStore::cookies(const URL& url) const {
    auto now = Date::now();
    std::vector<HTTPCookie> out;
    for (const auto& c : cookies_) {
        if (c.matches(url, now)) out.push_back(c);
    }
    // Longer paths first, as browsers send them.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.path.size() > b.path.size(); });
    return out;
}

// Builds a Cookie header value such as "a=1; b=2", in the order given and without escaping. An
// empty list gives an empty string.
std::string HTTPCookieStore::headerValue(const std::vector<HTTPCookie>& cookies) {
    std::string out;
    for (const auto& c : cookies) {
        if (!out.empty()) out += "; ";
        out += c.name + "=" + c.value;
    }
    return out;
}

std::vector<HTTPCookie> HTTPCookieStore::cookies(std::string_view domain) const {
    std::vector<HTTPCookie> out;
    for (const auto& c : allCookies()) {
        HTTPCookie probe;
        probe.domain = std::string(domain);
        auto bare = c.domain.empty() || c.domain.front() != '.' ? c.domain : c.domain.substr(1);
        // The match runs the other way round from a request: the given domain plays the cookie and
        // the stored domain plays the host. Asking for "a.example" therefore finds cookies of
        // "a.example" and "shop.a.example". The leading dot is cut first because a host has none.
        if (probe.matchesDomain(bare)) out.push_back(c);
    }
    return out;
}

void HTTPCookieStore::deleteCookies(std::string_view domain) {
    auto doomed = cookies(domain);
    auto list = cookies_;
    std::erase_if(list, [&](const HTTPCookie& c) {
        return std::any_of(doomed.begin(), doomed.end(), [&](const HTTPCookie& d) { return d.isSameCookie(c); });
    });
    store(std::move(list));
}

void HTTPCookieStore::removeAll() { store({}); }

// --- WebsiteDataStore ---

std::set<std::string> WebsiteDataStore::allWebsiteDataTypes() {
    return {std::string(cookiesType), std::string(localStorageType), std::string(sessionStorageType)};
}

// The cookie path is built from folder_, not from the moved-from parameter, so folder_ must stay
// declared before cookies_ in the class.
WebsiteDataStore::WebsiteDataStore(std::string folder)
    : folder_(std::move(folder)),
      cookies_(std::make_shared<HTTPCookieStore>(folder_.empty() ? std::string() : folder_ + "/cookies.json")) {
    if (folder_.empty()) return;
    auto stored = readJSON(folder_ + "/localStorage.json");
    if (!stored || !stored->is_object()) return;
    for (const auto& [origin, items] : stored->items()) {
        if (!items.is_object()) continue;
        for (const auto& [key, value] : items.items()) {
            // Non-string values are skipped, as are origins that are not objects, while the
            // remaining entries still load.
            if (value.is_string()) local_[origin][key] = value.get<std::string>();
        }
    }
}

std::shared_ptr<WebsiteDataStore> WebsiteDataStore::defaultDataStore() {
    // Never destroyed: a web view that outlives the static objects still reaches its store.
    struct Kept {
        std::mutex mutex;
        std::string root;
        std::shared_ptr<WebsiteDataStore> store;
    };
    static auto* kept = new Kept();
    std::lock_guard<std::mutex> lock(kept->mutex);
    auto current = FileManager::dataRoot();
    // A changed data root gets a new store read from its own folder. Holders of the earlier store
    // keep it alive through their shared pointer. The lock covers this choice only, not later use
    // of the store.
    if (!kept->store || current != kept->root) {
        kept->root = current;
        kept->store = std::make_shared<WebsiteDataStore>(current + "/Library/WebData");
    }
    return kept->store;
}

std::shared_ptr<WebsiteDataStore> WebsiteDataStore::nonPersistent() { return std::make_shared<WebsiteDataStore>(""); }

void WebsiteDataStore::saveLocalStorage() const {
    if (folder_.empty()) return;
    // An explicit object keeps the file readable by the constructor even when no origin is left.
    json::Json j = json::Json::object();
    for (const auto& [origin, items] : local_) j[origin] = items;
    writeJSON(folder_ + "/localStorage.json", j);
}

std::map<std::string, std::string> WebsiteDataStore::localStorage(const std::string& origin) const {
    auto it = local_.find(origin);
    return it == local_.end() ? std::map<std::string, std::string>{} : it->second;
}

// Nothing means the key is absent; a key stored with an empty string still returns that string.
// Lookups use find, so reading never adds an origin.
std::optional<std::string> WebsiteDataStore::localStorageItem(const std::string& origin, const std::string& key) const {
    auto it = local_.find(origin);
    if (it == local_.end()) return std::nullopt;
    auto item = it->second.find(key);
    if (item == it->second.end()) return std::nullopt;
    return item->second;
}

void WebsiteDataStore::setLocalStorageItem(const std::string& origin, const std::string& key, const std::string& value) {
    local_[origin][key] = value;
    saveLocalStorage();
}

void WebsiteDataStore::removeLocalStorageItem(const std::string& origin, const std::string& key) {
    auto it = local_.find(origin);
    if (it == local_.end()) return;
    it->second.erase(key);
    // An origin that loses its last key is dropped, so no empty objects reach the file. The
    // iterator is invalid after this.
    if (it->second.empty()) local_.erase(it);
    saveLocalStorage();
}

void WebsiteDataStore::clearLocalStorage(const std::string& origin) {
    local_.erase(origin);
    saveLocalStorage();
}

void WebsiteDataStore::removeData(const std::set<std::string>& types, Date, std::function<void()> completionHandler) {
    if (types.count(std::string(cookiesType))) cookies_->removeAll();
    if (types.count(std::string(localStorageType))) {
        local_.clear();
        // Clearing the map doesn't touch the disk, so the save is explicit here, whereas
        // removeAll() above saves by itself.
        saveLocalStorage();
    }
    if (completionHandler) DispatchQueue::main().async(std::move(completionHandler));
}

}  // namespace sdk
