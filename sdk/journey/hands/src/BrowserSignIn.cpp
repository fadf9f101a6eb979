// BrowserSignIn.cpp — filling in the browser's sign-in page over HTTP and handing its redirect on.
#include "BrowserSignIn.h"

#include <map>
#include <regex>

#include <httplib.h>

#include <sdk/system/URLOpener.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/ViewController.h>
#include <sdk/ui/Window.h>

namespace sdk::journey {

namespace {

// The system's browser sheet, as the application sees it open an address.
constexpr const char* kBrowserSource = "com.apple.SafariViewService";

struct Address {
    std::string origin;  // scheme://host:port
    std::string host;
    std::string target;  // path and query
};

// Matches plain http only, so an https address returns false, and `out` is then left as it was. A
// fragment is dropped, and an address without a path gets the target "/", so a target always
// starts with a slash.
bool splitAddress(const std::string& url, Address& out) {
    static const std::regex form(R"re(^(http://([^/:?#]+)(:[0-9]+)?)(/[^#]*)?)re");
    std::smatch m;
    if (!std::regex_search(url, m, form)) return false;
    out.origin = m[1].str();
    out.host = m[2].str();
    out.target = m[4].matched ? m[4].str() : "/";
    return true;
}

// Compares the whole host, so a name that merely begins with "localhost" does not pass.
bool isLoopback(const std::string& host) { return host == "127.0.0.1" || host == "localhost" || host == "[::1]"; }

std::string unescaped(std::string text) {
    // The ampersand comes last: "&amp;lt;" must become "&lt;", and decoding it first would let a
    // later pass turn that into "<".
    const std::pair<const char*, const char*> entities[] = {{"&quot;", "\""}, {"&#39;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities) {
        // Each replacement is one character long, so searching on from at + 1 skips it and
        // "&amp;amp;" is decoded once, to "&amp;".
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::string(entity).size(), plain);
    }
    return text;
}

// Falls back to walking the chain of presented controllers from the root, keeping the last browser
// met, so a browser covered by another controller is still found. Null when there is no window or
// no browser.
std::shared_ptr<SafariViewController> presentedBrowser(const std::shared_ptr<Window>& window) {
    if (!window) return nullptr;
    if (auto shown = std::dynamic_pointer_cast<SafariViewController>(window->topViewController())) return shown;
    auto top = window->rootViewController();
    std::shared_ptr<SafariViewController> browser;
    while (top) {
        if (auto b = std::dynamic_pointer_cast<SafariViewController>(top)) browser = b;
        top = top->presentedViewController();
    }
    return browser;
}

}  // namespace

// `failure` is written only on the paths that return false. The page is requested afresh over
// HTTP, so what is posted comes from that answer and not from the controller's own state.
bool completeBrowserSignIn(const std::shared_ptr<Window>& window, const std::string& login, const std::string& password,
                           std::string& failure) {
    auto browser = presentedBrowser(window);
    if (!browser) {
        failure = "no browser is on the screen";
        return false;
    }
    Address page;
    // This check precedes the first request, so neither the page load nor the password goes to
    // another host.
    if (!splitAddress(browser->url(), page) || !isLoopback(page.host)) {
        failure = "the browser shows " + browser->url() + ", not a page of this machine";
        return false;
    }
    httplib::Client client(page.origin);
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
    auto shown = client.Get(page.target);
    if (!shown || shown->status != 200) {
        failure = "the browser's page did not load (" + (shown ? std::to_string(shown->status) : httplib::to_string(shown.error())) + ")";
        return false;
    }
    static const std::regex formTag(R"re(<form[^>]*\baction="([^"]*)")re", std::regex::icase);
    // Finds only inputs that carry type, name and value in this order, in double quotes.
    static const std::regex hidden(R"re(<input[^>]*type="hidden"[^>]*name="([^"]*)"[^>]*value="([^"]*)")re", std::regex::icase);
    std::smatch m;
    if (!std::regex_search(shown->body, m, formTag)) {
        failure = "the browser's page has no form to sign in with";
        return false;
    }
    std::string action = unescaped(m[1].str());
    // An empty action posts back to the page's own path without its query: /login?x=1 gives
    // /login. The target's leading slash keeps the string non-empty for the front() below.
    if (action.empty()) action = page.target.substr(0, page.target.find('?'));
    if (action.front() != '/') {
        failure = "the page's form posts elsewhere (" + action + ")";
        return false;
    }
    httplib::Params fields;
    for (std::sregex_iterator it(shown->body.begin(), shown->body.end(), hidden), end; it != end; ++it)
        fields.emplace((*it)[1].str(), unescaped((*it)[2].str()));
    fields.emplace("username", login);
    fields.emplace("password", password);
    auto answered = client.Post(action, fields);
    if (!answered) {
        failure = "the sign-in page did not answer (" + httplib::to_string(answered.error()) + ")";
        return false;
    }
    // The client does not follow redirects unless told to, so the Location header is still here to
    // read. A sign-in counts as accepted only with a 3xx status and a location; a page answered
    // with 200 is a refusal.
    const auto location = answered->get_header_value("Location");
    if (answered->status < 300 || answered->status > 399 || location.empty()) {
        failure = "the sign-in page did not let the user in (status " + std::to_string(answered->status) + ")";
        return false;
    }
    // The redirect to the application's own address leaves the browser for the application.
    auto& application = Application::shared();
    auto delegate = application.delegate();
    if (!delegate || !delegate->open(application, location, {{"sourceApplication", kBrowserSource}})) {
        failure = "the application did not take the sign-in's callback " + location;
        return false;
    }
    return true;
}

bool tapSystemBrowserButton(const std::string& text, std::string& failure) {
    std::string shownURL;
    for (const auto& record : URLOpener::shared().openedURLs()) {
        const auto scheme = URLOpener::scheme(record.url);
        // Later records overwrite earlier ones, so the last successful web address wins. If that
        // one is https, splitAddress refuses it below and no earlier address is tried.
        if (record.succeeded && (scheme == "http" || scheme == "https")) shownURL = record.url;
    }
    if (shownURL.empty()) {
        failure = "the application opened no web address in the system browser";
        return false;
    }
    Address page;
    if (!splitAddress(shownURL, page) || !isLoopback(page.host)) {
        failure = "the system browser shows " + shownURL + ", not a page of this machine";
        return false;
    }
    httplib::Client client(page.origin);
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
    auto shown = client.Get(page.target);
    if (!shown || shown->status != 200) {
        failure = "the system browser's page did not load (" + (shown ? std::to_string(shown->status) : httplib::to_string(shown.error())) + ")";
        return false;
    }
    // The form that holds the button of that text.
    static const std::regex formBlock(R"re(<form[^>]*\baction="([^"]*)"[^>]*>([\s\S]*?)</form>)re", std::regex::icase);
    static const std::regex hidden(R"re(<input[^>]*type="hidden"[^>]*name="([^"]*)"[^>]*value="([^"]*)")re", std::regex::icase);
    // Forms are tried in page order and the first with the button decides the result. The lazy
    // body match ends at the nearest closing tag, which keeps neighbouring forms apart.
    for (std::sregex_iterator it(shown->body.begin(), shown->body.end(), formBlock), end; it != end; ++it) {
        const std::string inner = (*it)[2].str();
        // The text must fill the space between a tag's end and the closing button tag exactly;
        // extra spaces or nested markup there make the form be passed over.
        if (inner.find(">" + text + "</button>") == std::string::npos) continue;
        std::string action = unescaped((*it)[1].str());
        if (action.empty()) action = page.target.substr(0, page.target.find('?'));
        if (action.front() != '/') {
            failure = "the page's form posts elsewhere (" + action + ")";
            return false;
        }
        httplib::Params fields;
        // Searches only this form's body, so hidden fields of other forms are not sent.
        for (std::sregex_iterator h(inner.begin(), inner.end(), hidden), none; h != none; ++h)
            fields.emplace((*h)[1].str(), unescaped((*h)[2].str()));
        auto answered = client.Post(action, fields);
        // Any status below 400 is a success. A redirect counts too, but it is not handed to the
        // application as completeBrowserSignIn does.
        if (!answered || answered->status >= 400) {
            failure = "the page's form was not taken (" + (answered ? std::to_string(answered->status) : httplib::to_string(answered.error())) + ")";
            return false;
        }
        return true;
    }
    failure = "the system browser's page has no button \"" + text + "\" that sends a form";
    return false;
}

}  // namespace sdk::journey
