// CustomWKWebView.cpp — keeping and restoring the web view's process pool and cookies.
#include "features/integrations/web/CustomWKWebView.h"

#include <nlohmann/json.hpp>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/web/HTTPCookie.h>
#include <sdk/web/WebsiteDataStore.h>

#include <atomic>
#include <memory>
#include <mutex>

#include <sdk/foundation/NotificationCenter.h>

#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/shell/ZVRouter.h"

namespace Zadovov {
namespace {

// Web sessions are carried over restarts by writing a pool identifier and the cookie list as JSON
// under two preference keys, and reading them back before a page loads. Loading an address first
// restores the pool, then installs the cookies one by one, and sends the request only when the
// last cookie is in. Saving the cookies is a separate call. All views use the default website data
// store, so a cookie installed or removed there concerns each of them, and the sign-out observer
// clears both the kept values and that store.
struct Archive final : ZVSecureCoding {
    std::optional<nlohmann::json> value;
    std::optional<nlohmann::json> encodeSecurely() const override { return value; }
};

// Only the identifier is kept, so each call builds a new pool object from it. A value that is
// missing, malformed or empty leads to a new identifier, which is saved before the pool is
// returned so that the next call finds it.
std::shared_ptr<sdk::ProcessPool> keptPool() {
    auto stored = DataPreferences::load(CustomWKWebView::poolPreferenceKey);
    // The order of the checks matters: reading a key from JSON that is not an object, or a string
    // from a value that is not one, would throw.
    if (stored && stored->is_object() && stored->contains("identifier") && (*stored)["identifier"].is_string() &&
        !(*stored)["identifier"].get<std::string>().empty()) {
        return std::make_shared<sdk::ProcessPool>((*stored)["identifier"].get<std::string>());
    }
    // The counter keeps two pools made at the same instant apart, and the time keeps runs apart,
    // since the counter starts again with the process. The first pool of a run ends in "-1".
    static std::atomic<long> made{0};
    auto pool = std::make_shared<sdk::ProcessPool>("pool-" + std::to_string(sdk::Date::now().timeIntervalSince1970) + "-" +
                                                   std::to_string(++made));
    Archive archive;
    archive.value = nlohmann::json{{"identifier", pool->identifier()}};
    DataPreferences::save(archive, CustomWKWebView::poolPreferenceKey);
    return pool;
}

std::vector<sdk::HTTPCookie> keptCookies() {
    std::vector<sdk::HTTPCookie> cookies;
    auto stored = DataPreferences::load(CustomWKWebView::cookiesPreferenceKey);
    if (!stored || !stored->is_array()) return cookies;
    for (const auto& item : *stored) {
        // One unreadable item drops the whole list, including the cookies already read before it,
        // so a session is never restored in part.
        try {
            cookies.push_back(item.get<sdk::HTTPCookie>());
        } catch (const std::exception&) {
            return {};  // an archive that is not a cookie list counts as none
        }
    }
    return cookies;
}

}  // namespace

// The base class needs its configuration at construction, so a lambda called on the spot builds
// it.
CustomWKWebView::CustomWKWebView(sdk::Rect frame) : sdk::WebView(frame, [] {
    auto configuration = std::make_shared<sdk::WebViewConfiguration>();
    configuration->websiteDataStore = sdk::WebsiteDataStore::defaultDataStore();
    configuration->userContentController = std::make_shared<sdk::UserContentController>();
    return configuration;
}()) {}

void CustomWKWebView::restoreSession(std::function<void()> completion) {
    configuration()->processPool = keptPool();
    const auto cookies = keptCookies();
    auto finish = [completion] {
        sdk::DispatchQueue::main().async([completion] {
            if (completion) completion();
        });
    };
    // Without cookies no callback would ever bring the count to zero, so the completion is queued
    // directly.
    if (cookies.empty()) return finish();
    // The count starts at the full number before the first cookie is set, so a callback that runs
    // at once cannot finish early. With three cookies it goes 3, 2, 1, 0, and only the last step
    // calls finish. It is atomic and shared because the callbacks outlive this call and may come
    // from different threads.
    auto remaining = std::make_shared<std::atomic<std::size_t>>(cookies.size());
    auto store = configuration()->websiteDataStore->httpCookieStore();
    for (const auto& cookie : cookies) {
        store->setCookie(cookie, [remaining, finish] {
            if (--*remaining == 0) finish();
        });
    }
}

void CustomWKWebView::load(const std::string& urlString) {
    auto url = sdk::URL::fromString(urlString);
    // The view may be gone by the time the cookies are in, so the callback holds it weakly. A view
    // not owned by a shared_ptr gives an empty pointer here and would load nothing.
    std::weak_ptr<sdk::View> weak = weak_from_this();
    restoreSession([weak, url] {
        auto self = std::static_pointer_cast<CustomWKWebView>(weak.lock());
        // Text that is not a URL is noticed only here, so the pool and cookies are restored even
        // then.
        if (!self || !url) return;
        sdk::URLRequest request(*url, sdk::URLRequestCachePolicy::useProtocolCachePolicy);
        request.timeoutInterval = 60;
        self->sdk::WebView::load(request);
    });
}

bool CustomWKWebView::currentURLMatches(const std::string& text) const {
    auto current = url();
    // The text may stand anywhere in the address, query included; with no current address the
    // answer is false.
    return current && current->absoluteString().find(text) != std::string::npos;
}

void CustomWKWebView::saveCookies() {
    // The cookies arrive in a callback that captures nothing of the view, so the save does not
    // need it to be alive. An empty store is saved as an empty list and replaces the earlier
    // cookies.
    configuration()->websiteDataStore->httpCookieStore()->getAllCookies([](const std::vector<sdk::HTTPCookie>& cookies) {
        Archive archive;
        archive.value = nlohmann::json(cookies);
        DataPreferences::save(archive, CustomWKWebView::cookiesPreferenceKey);
    });
}

// Only the kept copies go; the cookies in the live data store stay, unlike in forgetSessions.
void CustomWKWebView::clearStoredSession() {
    DataPreferences::remove(cookiesPreferenceKey);
    DataPreferences::remove(poolPreferenceKey);
}

void CustomWKWebView::forgetSessions() {
    // Mend: kept, the next consultant's pages would open in her session: the identity server
    // would take the next one for her, and her pages would read what she left in their storage.
    DataPreferences::remove(cookiesPreferenceKey);
    DataPreferences::remove(poolPreferenceKey);
    // Counting from time zero takes in everything of the two named types, however old. Other types
    // of website data are left alone, and with no completion given nothing waits for the removal.
    sdk::WebsiteDataStore::defaultDataStore()->removeData(
        {std::string(sdk::WebsiteDataStore::cookiesType), std::string(sdk::WebsiteDataStore::localStorageType)},
        sdk::Date::fromTimeIntervalSince1970(0), nullptr);
}

void CustomWKWebView::forgetSessionsAtEachSignOut() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        // The observer is static so that the registration lasts as long as the process; call_once
        // keeps repeated calls from adding a second one.
        static auto observer = sdk::NotificationCenter::defaultCenter().addObserver(
            std::string(Notifications::sessionDidEnd), nullptr, nullptr, [](const sdk::Notification&) { forgetSessions(); });
        (void)observer;
    });
}

}  // namespace Zadovov
