// CustomWKWebView.h — a web view whose browsing session survives restarts: its process pool and
// its cookies are kept in the secure store and put back before it loads a page.
#pragma once

#include <sdk/web/WebView.h>

#include "platform/authentication/websso/CustomWKWebViewProtocol.h"

#include <functional>
#include <string>

namespace Zadovov {

class CustomWKWebView : public sdk::WebView, public CustomWKWebViewProtocol {
public:
    static constexpr const char* poolPreferenceKey = "pool";
    static constexpr const char* cookiesPreferenceKey = "cookies";

    explicit CustomWKWebView(sdk::Rect frame = {});

    // Restores the kept session, then loads the address (60 seconds' time-out); text that is not
    // a URL loads nothing.
    using sdk::WebView::load;
    void load(const std::string& urlString) override;
    // The kept process pool (a new one kept when there is none or it cannot be read) and the
    // kept cookies installed; the completion runs once on the main queue.
    void restoreSession(std::function<void()> completion) override;
    // Whether the current address contains the text.
    bool currentURLMatches(const std::string& text) const override;
    // Keeps the cookie store's cookies, replacing those kept before.
    void saveCookies() override;
    void clearStoredSession() override;

    // Makes each end of a session (Notifications::sessionDidEnd) forget the web sessions of the consultant who leaves:
    // the kept pool and cookies, and the cookies and page storage of the web views' shared
    // store (her identity server's session, her pages' storage). Registered once.
    static void forgetSessionsAtEachSignOut();
    static void forgetSessions();
};

}  // namespace Zadovov
