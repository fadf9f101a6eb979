// CustomWKWebViewProtocol.h — what the hidden sign-on asks of a web view whose browsing session
// is kept between launches: restore it before a load, tell the current address, keep the
// cookies, and wipe what is kept.
#pragma once

#include <functional>
#include <string>

namespace Zadovov {

class CustomWKWebViewProtocol {
public:
    virtual ~CustomWKWebViewProtocol() = default;
    // Restores the kept session, then loads the address; text that is not a URL loads nothing.
    virtual void load(const std::string& urlString) = 0;
    // The completion runs once, on the main queue.
    virtual void restoreSession(std::function<void()> completion) = 0;
    virtual bool currentURLMatches(const std::string& text) const = 0;
    virtual void saveCookies() = 0;
    virtual void clearStoredSession() = 0;
};

}  // namespace Zadovov
