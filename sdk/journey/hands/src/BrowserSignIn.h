// BrowserSignIn.h — the journey's hand in the system browser: it fills in the sign-in page that
// the presented browser shows (served by a server on this machine) and hands the page's redirect
// to the application, as the system does with an address of the application's own scheme.
#pragma once

#include <memory>
#include <string>

namespace sdk {
class Window;
}

namespace sdk::journey {

// Loads the address of the browser on top of `window`, posts its form with `login` and
// `password` (and the form's hidden fields), and opens the address the answer redirects to in
// the application. Only loopback addresses are loaded. False with `failure` saying why.
bool completeBrowserSignIn(const std::shared_ptr<Window>& window, const std::string& login, const std::string& password,
                           std::string& failure);

// Loads the last web address the application opened through the system (its system browser),
// finds the form whose submit button reads `text` and posts it with its hidden fields. Only
// loopback addresses are loaded. False with `failure` saying why.
bool tapSystemBrowserButton(const std::string& text, std::string& failure);

}  // namespace sdk::journey
