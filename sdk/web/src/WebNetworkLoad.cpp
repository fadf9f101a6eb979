// WebNetworkLoad.cpp — a web view's page fetched through the URL session, and the resolution of
// the page's relative addresses.
#include <sdk/web/WebView.h>

#include <sdk/foundation/AsciiCase.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/net/URLSession.h>

#include "WebViewInternal.h"

namespace sdk {
namespace zv_web_network_load {
namespace {

// The session every page is fetched through; its answers arrive on the main queue. The web
// view sends its own "Cookie" header and keeps the "Set-Cookie" ones in its data store.
const std::shared_ptr<URLSession>& pageSession() {
    // Never destroyed: a page may still load while the process ends.
    static const auto* session =
        new std::shared_ptr<URLSession>(URLSession::make(URLSessionConfiguration::ephemeral(), nullptr, URLSession::mainQueue()));
    return *session;
}

// "a/b/../c" without dot segments, as an address's path is resolved.
std::string removeDotSegments(const std::string& path) {
    std::vector<std::string> out;
    std::size_t i = 0;
    const bool absolute = !path.empty() && path[0] == '/';
    bool trailing = false;
    while (i <= path.size()) {
        auto j = path.find('/', i);
        if (j == std::string::npos) j = path.size();
        auto part = path.substr(i, j - i);
        trailing = false;
        if (part == "..") {
            if (!out.empty()) out.pop_back();
            trailing = true;
        } else if (part == ".") {
            trailing = true;
        } else if (!part.empty() || j == path.size()) {
            out.push_back(part);
        }
        i = j + 1;
    }
    std::string joined = absolute ? "/" : "";
    for (std::size_t k = 0; k < out.size(); ++k) joined += (k ? "/" : "") + out[k];
    if (trailing && (joined.empty() || joined.back() != '/')) joined += "/";
    return joined;
}

}  // namespace
}  // namespace zv_web_network_load

std::optional<URL> resolveReference(const URL& base, const std::string& reference) {
    namespace self = zv_web_network_load;
    std::string ref = reference;
    while (!ref.empty() && (ref.front() == ' ' || ref.front() == '\t' || ref.front() == '\n' || ref.front() == '\r')) ref.erase(0, 1);
    while (!ref.empty() && (ref.back() == ' ' || ref.back() == '\t' || ref.back() == '\n' || ref.back() == '\r')) ref.pop_back();
    if (ref.empty()) return base;
    // An absolute address: a scheme before any "/", "?" or "#".
    auto colon = ref.find(':');
    auto delimiter = ref.find_first_of("/?#");
    if (colon != std::string::npos && colon > 0 && (delimiter == std::string::npos || colon < delimiter)) {
        return URL::fromString(ref);
    }
    const std::string& text = base.absoluteString();
    auto schemeEnd = text.find(':');
    if (schemeEnd == std::string::npos) return std::nullopt;
    const std::string scheme = text.substr(0, schemeEnd);
    if (ref.rfind("//", 0) == 0) return URL::fromString(scheme + ":" + ref);
    // The base's authority ("scheme://host:port"), path and query.
    std::string authority = scheme + ":";
    std::size_t pathStart = schemeEnd + 1;
    if (text.compare(pathStart, 2, "//") == 0) {
        auto end = text.find_first_of("/?#", pathStart + 2);
        if (end == std::string::npos) end = text.size();
        authority = text.substr(0, end);
        pathStart = end;
    }
    auto pathEnd = text.find_first_of("?#", pathStart);
    if (pathEnd == std::string::npos) pathEnd = text.size();
    std::string basePath = text.substr(pathStart, pathEnd - pathStart);
    std::string baseQuery;
    if (pathEnd < text.size() && text[pathEnd] == '?') {
        auto queryEnd = text.find('#', pathEnd);
        baseQuery = text.substr(pathEnd, (queryEnd == std::string::npos ? text.size() : queryEnd) - pathEnd);
    }
    if (ref[0] == '#') return URL::fromString(authority + basePath + baseQuery + ref);
    if (ref[0] == '?') return URL::fromString(authority + basePath + ref);
    std::string tail;
    auto tailStart = ref.find_first_of("?#");
    if (tailStart != std::string::npos) {
        tail = ref.substr(tailStart);
        ref = ref.substr(0, tailStart);
    }
    std::string path;
    if (ref[0] == '/') {
        path = ref;
    } else {
        auto slash = basePath.rfind('/');
        std::string folder = slash == std::string::npos ? "/" : basePath.substr(0, slash + 1);
        if (folder.empty()) folder = "/";
        path = folder + ref;
    }
    return URL::fromString(authority + self::removeDotSegments(path) + tail);
}

std::optional<URL> WebPage::documentURL() const {
    if (webView_.committedURL_) return webView_.committedURL_;
    return webView_.url_;
}

std::optional<URL> WebPage::resolve(const std::string& reference) const {
    auto base = documentURL();
    if (!base) return URL::fromString(reference);
    return resolveReference(*base, reference);
}

bool WebPage::loadFromNetwork() {
    auto load = webView_.load_;
    if (!load || !load->isNetwork || load->phase != WebView::Load::Phase::provisional || load->task) return false;
    load->fromNetwork = true;
    webView_.fetchFromNetwork(load);
    return true;
}

WebPageDriver::LoadHandler WebPageDriver::loadFromNetwork() {
    return [](WebPage& page, const URLRequest&) { page.loadFromNetwork(); };
}

void WebView::fetchFromNetwork(const std::shared_ptr<Load>& load) {
    load->cancelTask();
    std::weak_ptr<WebView> weak = self();
    std::weak_ptr<Load> weakLoad = load;
    auto task = zv_web_network_load::pageSession()->dataTask(
        requestForWire(load->request),
        [weak, weakLoad](std::optional<Data> body, std::shared_ptr<const URLResponse> response, std::optional<Error> error) {
            auto view = weak.lock();
            auto load = weakLoad.lock();
            if (!view || !load || view->load_ != load) return;
            load->task = nullptr;
            view->networkAnswered(load, std::move(body), std::move(response), std::move(error));
        });
    load->task = task;
    task->resume();
}

void WebView::networkAnswered(const std::shared_ptr<Load>& load, std::optional<Data> body,
                              std::shared_ptr<const URLResponse> response, std::optional<Error> error) {
    if (load->phase != Load::Phase::provisional) return;
    auto http = std::dynamic_pointer_cast<const HTTPURLResponse>(response);
    // A redirect the session would not follow (an application's own scheme): the delegate
    // decides on its address as on any other.
    if (http && http->statusCode() >= 300 && http->statusCode() < 400) {
        if (auto location = http->value("Location")) {
            auto base = http->url() ? *http->url() : *load->request.url;
            // The cookies a redirect sets are kept, as those of a page (a sign-in's session).
            if (auto setCookie = http->value("Set-Cookie")) {
                std::size_t start = 0;
                while (start <= setCookie->size()) {
                    auto end = setCookie->find('\n', start);
                    if (end == std::string::npos) end = setCookie->size();
                    if (auto cookie = HTTPCookie::fromSetCookieHeader(std::string_view(*setCookie).substr(start, end - start), base,
                                                                      Date::now()))
                        configuration_->websiteDataStore->httpCookieStore()->setCookie(*cookie);
                    start = end + 1;
                }
            }
            if (auto target = resolveReference(base, *location); target && target->isValid()) {
                redirect(load, *target);
                return;
            }
        }
    }
    if (error || !http) {
        fail(load, error.value_or(Error{URLError::domain, URLError::badServerResponse, "bad server response", {}}));
        return;
    }
    std::string text = body ? std::string(body->begin(), body->end()) : std::string();
    // The session followed the server's redirects itself: the delegate hears of the address
    // the page came from, and the answer waits for its decision.
    if (http->url() && load->request.url && !(*http->url() == *load->request.url)) {
        load->fetchedResponse = http;
        load->fetchedBody = std::move(text);
        redirect(load, *http->url());
        return;
    }
    load->html = std::move(text);
    load->finishRequested = true;  // the whole body is here: the page finishes once committed
    respond(load, http);
}

}  // namespace sdk
