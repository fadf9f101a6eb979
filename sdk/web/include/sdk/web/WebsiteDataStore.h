// WebsiteDataStore.h — what web views keep between pages: cookies and the pages' local storage,
// per security origin; the persistent default store keeps them under the data root.
//
// The default store belongs to the data root (a fresh data root, as every test has, starts
// empty); it writes persistent cookies and local storage to <data root>/Library/WebData/, so a
// later run sees them. Session cookies live for the process only. Cookie-store completions run
// on the main queue.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/foundation/Date.h>
#include <sdk/net/URL.h>
#include <sdk/web/HTTPCookie.h>

namespace sdk {

// Scheme, host and port of a page: what storage and script messages are kept apart by.
struct SecurityOrigin {
    std::string protocol;  // "https"
    std::string host;      // "" for file pages
    int port = 0;          // 0: the scheme's default port

    // The origin of a URL; none for opaque pages (about:blank, data:, a URL without a host
    // other than a file URL).
    static std::optional<SecurityOrigin> of(const URL& url);
    // "https://host" or "https://host:8443"; "file://" for file pages.
    std::string description() const;
    bool operator==(const SecurityOrigin&) const = default;
};

// The group of web content processes a web view belongs to. It has an identity only; a stored
// identifier gives the same pool back.
class ProcessPool {
public:
    ProcessPool();
    explicit ProcessPool(std::string identifier) : identifier_(std::move(identifier)) {}
    const std::string& identifier() const { return identifier_; }

private:
    std::string identifier_;
};

class HTTPCookieStore {
public:
    explicit HTTPCookieStore(std::string persistencePath = {});

    void getAllCookies(std::function<void(const std::vector<HTTPCookie>&)> completionHandler) const;
    // Adds the cookie or replaces the one with the same name, domain and path; an expired cookie
    // removes that one instead.
    void setCookie(const HTTPCookie& cookie, std::function<void()> completionHandler = nullptr);
    void deleteCookie(const HTTPCookie& cookie, std::function<void()> completionHandler = nullptr);

    // Immediate forms (the page side and tests).
    std::vector<HTTPCookie> allCookies() const;
    // The cookies a request to `url` carries, and their "Cookie" header value ("a=1; b=2").
    std::vector<HTTPCookie> cookies(const URL& url) const;
    static std::string headerValue(const std::vector<HTTPCookie>& cookies);
    // Cookies whose domain covers `domain` (the domain itself or a subdomain of it).
    std::vector<HTTPCookie> cookies(std::string_view domain) const;
    void deleteCookies(std::string_view domain);
    void removeAll();

private:
    void store(std::vector<HTTPCookie> cookies);
    void save() const;
    std::string path_;
    std::vector<HTTPCookie> cookies_;
};

class WebsiteDataStore {
public:
    // Kinds of data, for removeData.
    static constexpr std::string_view cookiesType = "WebsiteDataTypeCookies";
    static constexpr std::string_view localStorageType = "WebsiteDataTypeLocalStorage";
    static constexpr std::string_view sessionStorageType = "WebsiteDataTypeSessionStorage";
    static std::set<std::string> allWebsiteDataTypes();

    // The persistent store of the current data root.
    static std::shared_ptr<WebsiteDataStore> defaultDataStore();
    // A store that keeps everything in memory.
    static std::shared_ptr<WebsiteDataStore> nonPersistent();

    bool isPersistent() const { return !folder_.empty(); }
    const std::shared_ptr<HTTPCookieStore>& httpCookieStore() const { return cookies_; }

    // The local storage of one origin (SecurityOrigin::description()).
    std::map<std::string, std::string> localStorage(const std::string& origin) const;
    std::optional<std::string> localStorageItem(const std::string& origin, const std::string& key) const;
    void setLocalStorageItem(const std::string& origin, const std::string& key, const std::string& value);
    void removeLocalStorageItem(const std::string& origin, const std::string& key);
    void clearLocalStorage(const std::string& origin);

    // Removes the data of the given kinds (the store keeps no modification dates, so everything
    // of those kinds goes); the completion runs on the main queue. Session storage belongs to
    // each web view and is cleared there.
    void removeData(const std::set<std::string>& types, Date modifiedSince, std::function<void()> completionHandler);

    explicit WebsiteDataStore(std::string folder);

private:
    void saveLocalStorage() const;
    std::string folder_;
    std::shared_ptr<HTTPCookieStore> cookies_;
    std::map<std::string, std::map<std::string, std::string>> local_;
};

}  // namespace sdk
