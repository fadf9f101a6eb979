// WebView.cpp — navigations and their delegate calls, script evaluation and the page storage.
#include <sdk/web/WebView.h>

#include <algorithm>
#include <cctype>

#include <sdk/foundation/AsciiCase.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/FileManager.h>

#include "StorageScript.h"
#include "WebViewInternal.h"

namespace sdk {
namespace {

// Takes a web view's loads from request to finished page and answers its scripts. A load moves
// through the phases deciding, provisional, responding and committed; its queued steps and
// decision handlers first check that load_ still points to it, so a replaced load falls silent.
// startNavigation queues the policy question, beginProvisional picks the content source, respond
// asks about the response, commit writes history, cookies and page state, and finish or
// endCurrentLoad ends the load. Local content takes the same respond and commit path as network
// content. Scripts go through a chain of answerers and wait in pendingScripts_ if none replies.
Error urlError(long code, std::string description) {
    return Error{URLError::domain, code, std::move(description), {}};
}
Error cancelledError() { return urlError(URLError::cancelled, "cancelled"); }
Error policyError() {
    return Error{WebError::domain, WebError::frameLoadInterruptedByPolicyChange, "Frame load interrupted", {}};
}

// Wraps a decision handler so that only its first call counts.
template <class T>
std::function<void(T)> once(std::function<void(T)> f) {
    // The flag sits behind a shared_ptr because copying a std::function copies its captures: all
    // copies of the returned handler must see one flag.
    auto called = std::make_shared<bool>(false);
    return [f = std::move(f), called](T value) {
        if (*called) return;
        *called = true;
        // The flag is already set here, so a call made from inside f is dropped as well.
        f(value);
    };
}

// The text of the document's <title> element, if any.
std::string titleOf(const std::string& html) {
    // Offsets found in the lowercased copy are used on html itself, so lowercasing must keep each
    // byte in its place.
    auto low = sdk::ascii::lowercased(html);
    auto open = low.find("<title");
    if (open == std::string::npos) return {};
    // The tag may carry attributes, so its closing bracket is searched for rather than assumed to
    // follow the name.
    auto start = low.find('>', open);
    if (start == std::string::npos) return {};
    auto end = low.find("</title>", start);
    if (end == std::string::npos) return {};
    // For "<title> Hi </title>" start is 6 and end is 11, which gives " Hi "; the trim below then
    // finds first 1 and last 2 and returns "Hi".
    auto text = html.substr(start + 1, end - start - 1);
    auto first = text.find_first_not_of(" \t\r\n");
    auto last = text.find_last_not_of(" \t\r\n");
    // A title of nothing but whitespace has no first character to keep and comes back empty, just
    // like a missing title.
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// The "src" of each <iframe> of the document, in the order of the document.
std::vector<std::string> frameSources(const std::string& html) {
    std::vector<std::string> out;
    const auto low = sdk::ascii::lowercased(html);
    for (auto open = low.find("<iframe"); open != std::string::npos; open = low.find("<iframe", open + 7)) {
        const auto close = low.find('>', open);
        if (close == std::string::npos) break;
        // A view into low, which is const and outlives the loop, so no tag text is copied. The
        // closing bracket is left out.
        const auto tag = std::string_view(low).substr(open, close - open);
        for (auto at = tag.find("src"); at != std::string_view::npos; at = tag.find("src", at + 3)) {
            // The tag starts with "<iframe", so a match is at index 7 or later and the character
            // before it exists.
            const char before = tag[at - 1];
            // Only whitespace may precede the name: in "data-src" the match follows a hyphen and
            // is passed over.
            if (before != ' ' && before != '\t' && before != '\n' && before != '\r') continue;
            auto i = at + 3;
            while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\t')) ++i;
            // A longer name that merely begins with "src", such as "srcdoc", has no equals sign
            // here, and the search goes on within the same tag.
            if (i >= tag.size() || tag[i] != '=') continue;
            ++i;
            while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\t')) ++i;
            if (i >= tag.size()) break;
            std::size_t start = i, end;
            if (tag[i] == '"' || tag[i] == '\'') {
                start = i + 1;
                // The value runs to the next quote of the same kind. In a tag at offset 0 reading
                // <iframe src="A.html"> the quote is at 12, start is 13 and end is 19, so six
                // characters are taken. A quote that is never closed yields no source.
                end = tag.find(tag[i], start);
                if (end == std::string_view::npos) break;
            } else {
                end = tag.find_first_of(" \t\r\n", start);
                if (end == std::string_view::npos) end = tag.size();
            }
            // The value as the page wrote it (its letter case kept).
            out.push_back(html.substr(open + start, end - start));
            // The first usable src of a tag wins; later ones are ignored.
            break;
        }
        open = close;
    }
    return out;
}

}  // namespace

// Splits the path at slashes and keeps the parts as a stack that ".." pops: "/a/./b/../c/" becomes
// "/a/c". The result starts with a slash and has no trailing one, except that an empty result
// becomes "/". Symbolic links are not followed.
std::string detail::lexicalPath(const std::string& path) {
    // Resolves "." and ".." without touching the disk.
    std::vector<std::string> parts;
    std::size_t i = 0;
    // The last part has no slash after it, so j becomes path.size() and i moves one past it, which
    // ends the loop. An empty path gets one round with an empty part.
    while (i <= path.size()) {
        auto j = path.find('/', i);
        if (j == std::string::npos) j = path.size();
        auto part = path.substr(i, j - i);
        if (part == "..") {
            // At the root there is nothing to pop, so surplus ".." parts are dropped.
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        i = j + 1;
    }
    std::string out;
    for (const auto& p : parts) out += "/" + p;
    return out.empty() ? "/" : out;
}

// Whether `file` lies under the read-access URL (a folder, or exactly the file).
bool detail::isReadable(const URL& file, const URL& access) {
    if (!file.isFileURL() || !access.isFileURL()) return false;
    // Both sides are normalised before comparing; otherwise "/site/../other" would pass as lying
    // under "/site".
    auto f = lexicalPath(file.path());
    auto a = lexicalPath(access.path());
    if (f == a) return true;
    // An access URL that is not a directory grants just the exact file matched above.
    if (!FileManager::isDirectory(a)) return false;
    // The slash makes the prefix end at a folder boundary: "/site/" does not match "/sitemap/x",
    // while plain "/site" would. The root already ends in a slash.
    if (a.back() != '/') a += '/';
    return f.rfind(a, 0) == 0;
}

// --- Small pieces ---

int rawValue(NavigationType type) { return static_cast<int>(type); }

// The inverse of rawValue, written out case by case so that an unknown number gives nullopt
// instead of an invalid enumerator. It has to stay in step with the values of the enumeration.
std::optional<NavigationType> navigationTypeFromRawValue(int raw) {
    switch (raw) {
        case 0: return NavigationType::linkActivated;
        case 1: return NavigationType::formSubmitted;
        case 2: return NavigationType::backForward;
        case 3: return NavigationType::reload;
        case 4: return NavigationType::formResubmitted;
        case -1: return NavigationType::other;
        default: return std::nullopt;
    }
}

// The error's description is the same for each exception; the script's own message travels in the
// user info under javaScriptExceptionMessageKey.
ScriptAnswer ScriptAnswer::exception(const std::string& message) {
    return failure(Error{WebError::domain, WebError::javaScriptExceptionOccurred, "A JavaScript exception occurred",
                         {{WebError::javaScriptExceptionMessageKey, message}}});
}

WebViewConfiguration::WebViewConfiguration()
    : userContentController(std::make_shared<UserContentController>()),
      websiteDataStore(WebsiteDataStore::defaultDataStore()),
      processPool(std::make_shared<ProcessPool>()) {}

// The default answers at once, inside the call. An override may keep the handler and answer later,
// but until it does the load stays in its deciding phase.
void NavigationDelegate::decidePolicyFor(const std::shared_ptr<WebView>&, const NavigationAction&,
                                         std::function<void(NavigationActionPolicy)> decisionHandler) {
    decisionHandler(NavigationActionPolicy::allow);
}
// Allows the response whatever its type, so a view whose delegate does not override this commits
// each response it accepts.
void NavigationDelegate::decidePolicyFor(const std::shared_ptr<WebView>&, const NavigationResponse&,
                                         std::function<void(NavigationResponsePolicy)> decisionHandler) {
    decisionHandler(NavigationResponsePolicy::allow);
}

// Null means that no window opens: pageNavigate then drops the request.
std::shared_ptr<WebView> UIDelegate::createWebView(const std::shared_ptr<WebView>&, const std::shared_ptr<WebViewConfiguration>&,
                                                   const NavigationAction&) {
    return nullptr;
}
// Completes at once, since without a panel there is nothing to wait for.
void UIDelegate::runJavaScriptAlertPanel(const std::shared_ptr<WebView>&, const std::string&, const FrameInfo&,
                                         std::function<void()> completionHandler) {
    completionHandler();
}
// Without a panel nobody can agree, so the answer is false.
void UIDelegate::runJavaScriptConfirmPanel(const std::shared_ptr<WebView>&, const std::string&, const FrameInfo&,
                                           std::function<void(bool)> completionHandler) {
    completionHandler(false);
}

// --- WebView ---

WebView::WebView(Rect frame, std::shared_ptr<WebViewConfiguration> configuration)
    : View(frame),
      configuration_(configuration ? std::move(configuration) : std::make_shared<WebViewConfiguration>()),
      page_(std::make_unique<WebPage>(*this)),
      scrollView_(std::make_shared<ScrollView>(Rect{Point{}, frame.size})) {}

WebView::~WebView() {
    // The destructor ends the load by hand instead of calling endCurrentLoad, so no delegate or
    // observer hears of it while the view is being torn down.
    if (load_ && load_->timeout) load_->timeout->cancel();
    if (load_) load_->cancelTask();
    // Scripts still waiting for an answer get an error, so that each completion handler is called
    // even though the view is gone.
    for (auto& pending : pendingScripts_) {
        if (!pending.completion) continue;
        auto completion = std::move(pending.completion);
        Error error{WebError::domain, WebError::webViewInvalidated, "The web view was invalidated", {}};
        // The block holds only copies of the completion and the error and no reference to the
        // view, which no longer exists when it runs.
        DispatchQueue::main().async([completion, error] { completion(std::nullopt, error); });
    }
}

// Null while no shared_ptr owns the view, which includes its construction and destruction. Callers
// that may run then must test the result.
std::shared_ptr<WebView> WebView::self() {
    return std::static_pointer_cast<WebView>(weak_from_this().lock());
}

// A custom agent replaces the whole string; otherwise the application name, if set, is appended to
// the default after a space.
std::string WebView::userAgent() const {
    if (!customUserAgent.empty()) return customUserAgent;
    std::string agent(defaultUserAgent);
    if (!configuration_->applicationNameForUserAgent.empty()) agent += " " + configuration_->applicationNameForUserAgent;
    return agent;
}

// Looks only at the scheme of the committed address, so a load still under way does not change the
// answer. Before the first commit it is false.
bool WebView::hasOnlySecureContent() const {
    if (!committedURL_) return false;
    auto scheme = sdk::ascii::lowercased(committedURL_->scheme().value_or(""));
    return scheme == "https" || scheme == "file" || scheme == "about";
}

// The -1 means that no history entry is being revisited, so commit adds a new one.
std::shared_ptr<Navigation> WebView::load(const URLRequest& request) {
    return startNavigation(request, NavigationType::other, std::nullopt, std::nullopt, -1);
}

std::shared_ptr<Navigation> WebView::loadHTMLString(const std::string& html, const std::optional<URL>& baseURL) {
    // A missing or invalid base address falls back to about:blank, because startNavigation refuses
    // a request without a valid URL.
    auto url = baseURL && baseURL->isValid() ? *baseURL : URL::fromString("about:blank").value_or(URL());
    return startNavigation(URLRequest(url), NavigationType::other, html, std::nullopt, -1);
}

// The access URL travels with the load and is handed to the page at commit, where reloads and
// history moves pick it up again.
std::shared_ptr<Navigation> WebView::loadFileURL(const URL& url, const URL& allowingReadAccessTo) {
    return startNavigation(URLRequest(url), NavigationType::other, std::nullopt, allowingReadAccessTo, -1);
}

std::shared_ptr<Navigation> WebView::reload() {
    // When nothing has been committed yet, for instance after a first load was started, the
    // address being shown is used instead.
    auto url = committedURL_ ? committedURL_ : url_;
    if (!url) return nullptr;
    std::optional<std::string> html;
    // HTML that did not come from a file or the network cannot be fetched again by its address, so
    // the page's text is passed along. Files are read anew, and network pages are requested anew.
    if (!url->isFileURL() && !page_->htmlFromNetwork_) html = page_->html_;
    return startNavigation(URLRequest(*url), NavigationType::reload, html, page_->readAccess_, -1);
}

std::shared_ptr<Navigation> WebView::goBack() {
    if (!canGoBack()) return nullptr;
    // The target is only handed to the load. backIndex_ moves in commit, so a refused or failed
    // step back leaves the history position as it was.
    auto target = backIndex_ - 1;
    return startNavigation(URLRequest(backList_[target].url), NavigationType::backForward, std::nullopt,
                           page_->readAccess_, target);
}

std::shared_ptr<Navigation> WebView::goForward() {
    if (!canGoForward()) return nullptr;
    // As in goBack, the new index takes effect only at commit, and the current page's read access
    // is carried over.
    auto target = backIndex_ + 1;
    return startNavigation(URLRequest(backList_[target].url), NavigationType::backForward, std::nullopt,
                           page_->readAccess_, target);
}

void WebView::stopLoading() { endCurrentLoad(cancelledError()); }

std::shared_ptr<Navigation> WebView::startNavigation(URLRequest request, NavigationType type, std::optional<std::string> html,
                                                     std::optional<URL> readAccess, int backForwardTarget) {
    auto me = self();
    // Checked before anything is changed: an invalid request returns null and leaves the current
    // load running.
    if (!request.url || !request.url->isValid() || !me) return nullptr;
    WebPageDriver::shared().add(me);
    endCurrentLoad(cancelledError());
    auto load = std::make_shared<Load>();
    // The navigation takes a copy of the request, which therefore has to be made before the
    // request is moved into the load on the next line.
    load->navigation = std::make_shared<Navigation>(nextNavigation_++, request);
    load->request = std::move(request);
    load->type = type;
    load->html = std::move(html);
    load->readAccess = std::move(readAccess);
    load->backForwardTarget = backForwardTarget;
    load_ = load;
    std::weak_ptr<WebView> weak = me;
    // The policy question waits for a later turn of the main queue, so the caller has the returned
    // Navigation before the delegate is asked. Another load may have taken over by then, hence the
    // comparison.
    DispatchQueue::main().async([weak, load] {
        auto view = weak.lock();
        if (view && view->load_ == load) view->askActionPolicy(load);
    });
    return load->navigation;
}

void WebView::endCurrentLoad(const Error& error) {
    // The local pointer keeps the load alive to the end of this method, after load_ has let go of
    // it.
    auto old = load_;
    if (!old) return;
    // Cleared before any callback runs, so that a new load started by an observer or the delegate
    // is not wiped out, and a second attempt to end this one finds nothing.
    load_ = nullptr;
    if (old->timeout) old->timeout->cancel();
    old->cancelTask();
    auto me = self();
    auto delegate = navigationDelegate.lock();
    switch (old->phase) {
        case Load::Phase::deciding:
            return;  // nothing was started, nothing is reported
        case Load::Phase::provisional:
        case Load::Phase::responding:
            // The address of the failed page was shown from the provisional phase on; it goes back
            // to that of the page still displayed, or to none.
            setURL(committedURL_);
            loadError_ = error;
            setLoading(false);
            if (delegate && me) delegate->didFailProvisionalNavigation(me, old->navigation, error);
            return;
        case Load::Phase::committed:
            // The new page is already in place after a commit, so the address stays and the
            // failure is reported through didFail.
            loadError_ = error;
            setLoading(false);
            if (delegate && me) delegate->didFail(me, old->navigation, error);
            return;
    }
}

void WebView::askActionPolicy(const std::shared_ptr<Load>& load) {
    auto me = self();
    if (!me) return;
    // Source and target both describe the main frame as it stands, that is, with the committed
    // document and not the requested one.
    NavigationAction action{load->request, load->type, mainFrameInfo(), mainFrameInfo()};
    std::weak_ptr<WebView> weak = me;
    // The delegate may answer much later, when the view is gone or has moved on, so the state is
    // checked again when the answer arrives.
    auto decided = once<NavigationActionPolicy>([weak, load](NavigationActionPolicy policy) {
        auto view = weak.lock();
        if (!view || view->load_ != load || load->phase != Load::Phase::deciding) return;
        if (policy != NavigationActionPolicy::allow) {
            view->load_ = nullptr;  // refused: no load starts and nothing more is reported
            return;
        }
        view->beginProvisional(load);
    });
    if (auto delegate = navigationDelegate.lock()) {
        delegate->decidePolicyFor(me, action, decided);
    } else {
        decided(NavigationActionPolicy::allow);
    }
}

// Announces the load and then chooses where its content comes from. The outcome is always queued,
// never reported from within this method, so observers see the start before any success or
// failure.
void WebView::beginProvisional(const std::shared_ptr<Load>& load) {
    auto me = self();
    load->phase = Load::Phase::provisional;
    loadError_.reset();
    setLoading(true);
    setProgress(0.1);
    setURL(load->request.url);
    if (auto delegate = navigationDelegate.lock()) delegate->didStartProvisionalNavigation(me, load->navigation);
    if (load_ != load) return;  // the delegate started another load

    std::weak_ptr<WebView> weak = me;
    // Wraps a step so that it runs in a later main-queue turn, and only if the view still exists
    // and this load is still its current one.
    auto later = [weak, load](auto step) {
        DispatchQueue::main().async([weak, load, step] {
            auto view = weak.lock();
            if (view && view->load_ == load) step(*view);
        });
    };
    const URL& url = *load->request.url;
    auto scheme = sdk::ascii::lowercased(url.scheme().value_or(""));
    // Tested before the scheme: HTML given with an https base address is shown as it is and never
    // requested from the network.
    if (load->html) {
        later([load](WebView& view) { view.completeLocally(load); });
    } else if (scheme == "file") {
        // Without an access URL the file itself is the limit, so it can be shown but grants
        // nothing beside it.
        const URL access = load->readAccess.value_or(url);
        if (!detail::isReadable(url, access)) {
            later([load](WebView& view) {
                view.fail(load, urlError(URLError::noPermissionsToReadFile, "The file couldn't be read."));
            });
        } else if (auto text = FileManager::stringContents(detail::lexicalPath(url.path()))) {
            load->html = *text;
            // Stored even when it was defaulted, since commit copies it to the page.
            load->readAccess = access;
            later([load](WebView& view) { view.completeLocally(load); });
        } else {
            later([load](WebView& view) {
                view.fail(load, urlError(URLError::fileDoesNotExist, "The requested URL was not found on this server."));
            });
        }
    } else if (scheme == "about") {
        // Each address of this scheme loads as an empty document.
        load->html = std::string();
        later([load](WebView& view) { view.completeLocally(load); });
    } else if (scheme == "http" || scheme == "https") {
        load->isNetwork = true;
        // An interval of zero or less means no time-out.
        if (load->request.timeoutInterval > 0) {
            // The load keeps its time-out item; the item holds the load only weakly.
            std::weak_ptr<Load> weakLoad = load;
            // Held strongly, the load would own the item and the item the load, and neither would
            // ever be released.
            load->timeout = std::make_shared<DispatchWorkItem>([weak, weakLoad] {
                auto view = weak.lock();
                auto load = weakLoad.lock();
                // The time-out covers only the wait for a response; once the phase is responding
                // or later it does nothing.
                if (view && load && view->load_ == load && load->phase == Load::Phase::provisional) {
                    view->fail(load, urlError(URLError::timedOut, "The request timed out."));
                }
            });
            DispatchQueue::main().asyncAfter(load->request.timeoutInterval, load->timeout);
        }
        if (auto handler = WebPageDriver::shared().loadHandler()) {
            later([load, handler](WebView& view) {
                // The phase is tested again because the load may have been answered between
                // queueing and running. The request is read now, so an address changed by a
                // redirect is the one sent.
                if (load->phase == Load::Phase::provisional) handler(view.page(), view.requestForWire(load->request));
            });
        }
    } else {
        later([load](WebView& view) { view.fail(load, urlError(URLError::unsupportedURL, "unsupported URL")); });
    }
}

void WebView::completeLocally(const std::shared_ptr<Load>& load) {
    // Set before respond, which can commit within the call: commit looks at this flag to decide
    // whether to finish at once.
    load->finishRequested = true;
    HTTPHeaderFields headers{{"Content-Type", "text/html"}};
    respond(load, std::make_shared<HTTPURLResponse>(*load->request.url, 200, "HTTP/1.1", headers));
}

// Returns whether the response was taken, not whether it was shown: a delegate that refuses it
// later does not change the result. A load accepts one response, since the phase moves on below.
bool WebView::respond(const std::shared_ptr<Load>& load, std::shared_ptr<const HTTPURLResponse> response) {
    if (!load || load_ != load || load->phase != Load::Phase::provisional) return false;
    if (load->timeout) load->timeout->cancel();
    load->phase = Load::Phase::responding;
    auto me = self();
    auto mime = response->mimeType().value_or("");
    // The flag tells the delegate whether the type can be displayed: "text/plain" and a missing
    // type give true, "application/pdf" gives false. It does not stop the load by itself.
    NavigationResponse navigationResponse{response, true, mime.empty() || mime.rfind("text/", 0) == 0 ||
                                                              mime.rfind("image/", 0) == 0 || mime == "application/json"};
    std::weak_ptr<WebView> weak = me;
    auto decided = once<NavigationResponsePolicy>([weak, load, response](NavigationResponsePolicy policy) {
        auto view = weak.lock();
        if (!view || view->load_ != load || load->phase != Load::Phase::responding) return;
        if (policy == NavigationResponsePolicy::allow) {
            view->commit(load, response);
        } else {
            // The phase is still responding, so this ends as a failed provisional navigation and
            // the old page stays.
            view->fail(load, policyError());
        }
    });
    if (auto delegate = navigationDelegate.lock()) {
        delegate->decidePolicyFor(me, navigationResponse, decided);
    } else {
        decided(NavigationResponsePolicy::allow);
    }
    return true;
}

void WebView::commit(const std::shared_ptr<Load>& load, const std::shared_ptr<const HTTPURLResponse>& response) {
    load->phase = Load::Phase::committed;
    // The response's own address wins over the requested one.
    auto url = response->url() ? *response->url() : *load->request.url;
    // Remembered before the history changes, so that observers are told only if a value really
    // differs afterwards.
    bool couldGoBack = canGoBack(), couldGoForward = canGoForward();
    committedURL_ = url;
    // Local loads carry a made-up response, which is not kept.
    committedResponse_ = load->isNetwork ? response : nullptr;
    setURL(url);
    page_->html_ = load->html;
    page_->htmlFromNetwork_ = load->fromNetwork;
    scrollView_->setContentOffset(Point{});
    page_->readAccess_ = load->readAccess;
    page_->formValues_.clear();
    page_->injected_.clear();
    // Scripts for the document start are collected here and those for the document end in finish,
    // so their order in injected_ follows the life of the page.
    for (const auto& script : configuration_->userContentController->userScripts()) {
        if (script.injectionTime == UserScriptInjectionTime::atDocumentStart) page_->injected_.push_back(script);
    }
    // A move through history keeps the entries on both sides and only shifts the index. The
    // entry's address is renewed, as the load may have ended elsewhere.
    if (load->backForwardTarget >= 0 && load->backForwardTarget < static_cast<int>(backList_.size())) {
        backIndex_ = load->backForwardTarget;
        backList_[backIndex_].url = url;
    } else if (load->type == NavigationType::reload && backIndex_ >= 0) {
        backList_[backIndex_].url = url;
    } else {
        // A new page drops the entries ahead of the current one: with three entries and backIndex_
        // at 0, the list shrinks to one, grows to two, and the index becomes 1. With backIndex_ at
        // -1 the list is emptied first.
        backList_.resize(static_cast<std::size_t>(backIndex_ + 1));
        // Keeps the final address and the one first requested; the title stays empty until finish
        // fills it in.
        backList_.push_back({url, load->navigation->request().url.value_or(url), ""});
        backIndex_ = static_cast<int>(backList_.size()) - 1;
    }
    // Cookies the response sets: one "Set-Cookie" value per line.
    if (auto setCookie = response->value("Set-Cookie")) {
        std::size_t start = 0;
        // A value without a line break takes one round: end is the size and start moves past it.
        // Lines that do not parse as a cookie are skipped.
        while (start <= setCookie->size()) {
            auto end = setCookie->find('\n', start);
            if (end == std::string::npos) end = setCookie->size();
            if (auto cookie = HTTPCookie::fromSetCookieHeader(std::string_view(*setCookie).substr(start, end - start), url,
                                                              Date::now())) {
                configuration_->websiteDataStore->httpCookieStore()->setCookie(*cookie);
            }
            start = end + 1;
        }
    }
    setTitle("");
    setProgress(0.5);
    // Sent after history, page and cookies are in place, so a handler that reads the view sees the
    // new state.
    if (couldGoBack != canGoBack()) notify(WebViewProperty::canGoBack);
    if (couldGoForward != canGoForward()) notify(WebViewProperty::canGoForward);
    if (auto delegate = navigationDelegate.lock()) delegate->didCommit(self(), load->navigation);
    offerFrames();
    // The delegate may have started or stopped a load in the calls above, so the load is compared
    // again. A finish that came in before the commit is carried out now with its stored title.
    if (load_ == load && load->finishRequested) finish(load, load->requestedTitle);
}

void WebView::offerFrames() {
    auto me = self();
    // Raised at each commit, even for a page without HTML, so late answers about the former page's
    // frames no longer match and are dropped.
    const auto generation = ++page_->frameGeneration_;
    page_->shownFrames_.clear();
    if (!me || !page_->html_) return;
    for (const auto& source : frameSources(*page_->html_)) {
        auto url = page_->resolve(source);
        // A source that cannot be resolved against the page is passed over without asking the
        // delegate.
        if (!url || !url->isValid()) continue;
        // A framed document loads as a navigation of its own frame: the delegate decides on it.
        NavigationAction action{URLRequest(*url), NavigationType::other, mainFrameInfo(),
                                FrameInfo{false, URLRequest(*url), SecurityOrigin::of(*url).value_or(SecurityOrigin{})}};
        std::weak_ptr<WebView> weak = me;
        auto decided = once<NavigationActionPolicy>([weak, generation, url = *url](NavigationActionPolicy policy) {
            auto view = weak.lock();
            if (!view || policy != NavigationActionPolicy::allow || view->page_->frameGeneration_ != generation) return;
            auto& shown = view->page_->shownFrames_;
            // Two frames with the same address are each put to the delegate but recorded once.
            if (std::find(shown.begin(), shown.end(), url) == shown.end()) shown.push_back(url);
            view->setNeedsDisplay();
        });
        if (auto delegate = navigationDelegate.lock()) {
            delegate->decidePolicyFor(me, action, decided);
        } else {
            decided(NavigationActionPolicy::allow);
        }
    }
}

bool WebView::finish(const std::shared_ptr<Load>& load, std::optional<std::string> title) {
    if (!load || load_ != load) return false;
    if (load->phase == Load::Phase::deciding) return false;
    if (load->phase != Load::Phase::committed) {
        // The content can be complete before the delegate has decided on the response. The wish
        // and the title are stored, and commit calls finish again.
        load->finishRequested = true;
        load->requestedTitle = std::move(title);
        return true;
    }
    // From here on the load counts as done: a later fail or finish for it returns false, and the
    // delegate may start a new one from its callback.
    load_ = nullptr;
    for (const auto& script : configuration_->userContentController->userScripts()) {
        if (script.injectionTime == UserScriptInjectionTime::atDocumentEnd) page_->injected_.push_back(script);
    }
    // A title passed in, even an empty one, takes precedence over the one in the document.
    auto text = title ? *title : (page_->html_ ? titleOf(*page_->html_) : std::string());
    if (backIndex_ >= 0) backList_[backIndex_].title = text;
    setTitle(text);
    setProgress(1);
    setLoading(false);
    if (auto delegate = navigationDelegate.lock()) delegate->didFinish(self(), load->navigation);
    return true;
}

bool WebView::fail(const std::shared_ptr<Load>& load, const Error& error) {
    // A load still being decided on has not been announced, so there is no failure to report.
    if (!load || load_ != load || load->phase == Load::Phase::deciding) return false;
    endCurrentLoad(error);
    return true;
}

bool WebView::redirect(const std::shared_ptr<Load>& load, const URL& url) {
    if (!load || load_ != load || load->phase != Load::Phase::provisional || !url.isValid()) return false;
    auto me = self();
    // Works on a copy, so the load keeps its old address until the delegate agrees, while the
    // other fields of the request carry over.
    URLRequest request = load->request;
    request.url = url;
    NavigationAction action{request, NavigationType::other, mainFrameInfo(), mainFrameInfo()};
    std::weak_ptr<WebView> weak = me;
    auto decided = once<NavigationActionPolicy>([weak, load, url](NavigationActionPolicy policy) {
        auto view = weak.lock();
        if (!view || view->load_ != load || load->phase != Load::Phase::provisional) return;
        if (policy != NavigationActionPolicy::allow) {
            // Unlike a refusal before the start, this one is reported, because the delegate has
            // already been told that the load began.
            view->fail(load, policyError());
            return;
        }
        load->request.url = url;
        view->setURL(url);
        if (auto delegate = view->navigationDelegate.lock()) {
            delegate->didReceiveServerRedirectForProvisionalNavigation(view, load->navigation);
        }
        auto scheme = sdk::ascii::lowercased(url.scheme().value_or(""));
        // A redirect may lead only to http or https. The load is compared first, as the delegate
        // may have replaced it during the callback.
        if (view->load_ == load && scheme != "http" && scheme != "https") {
            view->fail(load, urlError(URLError::unsupportedURL, "unsupported URL"));
            return;
        }
        // Loads not marked fromNetwork stop here and stay provisional until a response is passed
        // to respond.
        if (view->load_ != load || !load->fromNetwork) return;
        if (load->fetchedResponse) {
            // The session had followed this redirect already: its answer is the page's.
            auto response = std::move(load->fetchedResponse);
            load->html = std::move(load->fetchedBody);
            load->fetchedResponse = nullptr;
            load->fetchedBody.reset();
            // The body is complete already, so commit can finish the page straight away.
            load->finishRequested = true;
            view->respond(load, response);
        } else {
            view->fetchFromNetwork(load);
        }
    });
    if (auto delegate = navigationDelegate.lock()) {
        delegate->decidePolicyFor(me, action, decided);
    } else {
        decided(NavigationActionPolicy::allow);
    }
    return true;
}

// Handles navigations that the page itself asks for. Those of the main frame become ordinary
// loads; for other targets the delegate is asked and this view's own load is left alone.
void WebView::pageNavigate(const URL& url, NavigationType type, int target) {
    auto me = self();
    if (!me || !url.isValid()) return;
    if (target == static_cast<int>(WebPage::Target::mainFrame)) {
        startNavigation(URLRequest(url), type, std::nullopt, page_->readAccess_, -1);
        return;
    }
    NavigationAction action{URLRequest(url), type, mainFrameInfo(), std::nullopt};
    bool newWindow = target == static_cast<int>(WebPage::Target::newWindow);
    // A new window has no target frame yet, so the field stays empty for it; a subframe is
    // described with isMainFrame false.
    if (!newWindow) action.targetFrame = FrameInfo{false, URLRequest(url), SecurityOrigin::of(url).value_or(SecurityOrigin{})};
    std::weak_ptr<WebView> weak = me;
    auto decided = once<NavigationActionPolicy>([weak, action, newWindow](NavigationActionPolicy policy) {
        auto view = weak.lock();
        // An allowed subframe navigation needs nothing more here; only a new window goes on.
        if (!view || policy != NavigationActionPolicy::allow || !newWindow) return;
        auto ui = view->uiDelegate.lock();
        if (!ui) return;  // without a UI delegate a new window opens nowhere
        // The copy can be altered without touching this view's configuration, but its shared
        // pointers still lead to the same script controller, data store and process pool.
        auto configuration = std::make_shared<WebViewConfiguration>(*view->configuration_);
        if (auto opened = ui->createWebView(view, configuration, action)) opened->load(action.request);
    });
    // Asked in a later turn, so the delegate is not called from within the page's request.
    DispatchQueue::main().async([weak, action, decided] {
        auto view = weak.lock();
        if (!view) return;
        if (auto delegate = view->navigationDelegate.lock()) {
            delegate->decidePolicyFor(view, action, decided);
        } else {
            decided(NavigationActionPolicy::allow);
        }
    });
}

// Before the first commit the request and the origin keep their default values.
FrameInfo WebView::mainFrameInfo() const {
    FrameInfo info;
    info.isMainFrame = true;
    if (committedURL_) {
        info.request = URLRequest(*committedURL_);
        info.securityOrigin = SecurityOrigin::of(*committedURL_).value_or(SecurityOrigin{});
    }
    return info;
}

// Adds the agent and cookies to a copy, so the load's own request, which the delegate sees, stays
// as it was given. Headers the caller has set are not overwritten.
URLRequest WebView::requestForWire(const URLRequest& request) const {
    URLRequest wire = request;
    if (!wire.value("User-Agent")) wire.setValue(userAgent(), "User-Agent");
    if (wire.url && !wire.value("Cookie")) {
        auto cookies = configuration_->websiteDataStore->httpCookieStore()->cookies(*wire.url);
        if (!cookies.empty()) wire.setValue(HTTPCookieStore::headerValue(cookies), "Cookie");
    }
    return wire;
}

// --- Scripts ---

void WebView::deliver(EvaluationCompletion completion, const ScriptAnswer& answer) {
    if (!completion) return;
    // Queued even when the answer is known at once, so a completion handler never runs inside the
    // call that passed it in.
    DispatchQueue::main().async([completion = std::move(completion), answer] { completion(answer.value, answer.error); });
}

void WebView::evaluateJavaScript(const std::string& script, EvaluationCompletion completionHandler) {
    if (auto me = self()) WebPageDriver::shared().add(me);
    auto identifier = nextScript_++;
    page_->evaluated_.push_back({identifier, script, url_, false});
    // The answerers are tried in a fixed order, storage calls, form scripts, the page's own
    // answerer, then the shared one, and the first to give an answer ends the search.
    std::optional<ScriptAnswer> answer = runStorageScript(script);
    if (!answer) answer = detail::runFormScript(*this, script);
    if (!answer && page_->answerer_) answer = page_->answerer_(*page_, script);
    if (!answer) {
        if (auto answerer = WebPageDriver::shared().scriptAnswerer()) answer = answerer(*page_, script);
    }
    if (!answer) {
        // Waits until answer is called with this identifier, or until the destructor reports an
        // error.
        pendingScripts_.push_back({identifier, script, std::move(completionHandler)});
        return;
    }
    // Found by identifier and not taken from the end, because an answerer that evaluates another
    // script adds entries after this one.
    for (auto& e : page_->evaluated_) {
        if (e.identifier == identifier) e.answered = true;
    }
    deliver(std::move(completionHandler), *answer);
}

bool WebView::answer(long identifier, ScriptAnswer answer) {
    auto it = std::find_if(pendingScripts_.begin(), pendingScripts_.end(),
                           [&](const PendingScript& p) { return p.identifier == identifier; });
    if (it == pendingScripts_.end()) return false;
    // Taken out before the erase destroys the entry. A second answer for the same identifier finds
    // nothing and returns false.
    auto completion = std::move(it->completion);
    pendingScripts_.erase(it);
    for (auto& e : page_->evaluated_) {
        if (e.identifier == identifier) e.answered = true;
    }
    deliver(std::move(completion), answer);
    return true;
}

std::optional<ScriptAnswer> WebView::runStorageScript(const std::string& script) {
    auto call = detail::recognizeStorageCall(script);
    // No value means "not a storage call" and lets the next answerer try; a call without a result
    // returns undefined() instead, which counts as an answer.
    if (!call) return std::nullopt;
    auto origin = committedURL_ ? SecurityOrigin::of(*committedURL_) : std::nullopt;
    if (!origin) return ScriptAnswer::exception("SecurityError: The operation is insecure.");
    // Items are grouped by origin, so pages of one origin share them and others do not see them.
    auto key = origin->description();
    using Op = detail::StorageCall::Operation;
    if (call->storage == detail::StorageCall::Storage::session) {
        // Session items belong to this view, while local ones below go to the configuration's data
        // store. An origin seen for the first time gets an empty set here.
        auto& items = sessionStorage_[key];
        switch (call->operation) {
            case Op::setItem: items[call->key] = call->value; break;
            case Op::removeItem: items.erase(call->key); break;
            case Op::clear: items.clear(); break;
            case Op::getItem: {
                // A missing key answers with null, which a script can tell apart from a stored
                // empty string.
                auto it = items.find(call->key);
                return ScriptAnswer::with(it == items.end() ? nlohmann::json(nullptr) : nlohmann::json(it->second));
            }
        }
        return ScriptAnswer::undefined();
    }
    auto& store = *configuration_->websiteDataStore;
    switch (call->operation) {
        case Op::setItem: store.setLocalStorageItem(key, call->key, call->value); break;
        case Op::removeItem: store.removeLocalStorageItem(key, call->key); break;
        case Op::clear: store.clearLocalStorage(key); break;
        case Op::getItem: {
            auto value = store.localStorageItem(key, call->key);
            return ScriptAnswer::with(value ? nlohmann::json(*value) : nlohmann::json(nullptr));
        }
    }
    return ScriptAnswer::undefined();
}

// --- Observed properties ---

std::shared_ptr<WebViewObservation> WebView::observe(WebViewProperty property,
                                                     std::function<void(const std::shared_ptr<WebView>&)> handler) {
    // The observer and the returned observation share this flag. Clearing it silences the handler
    // at once; the entry itself is removed at the next observe call.
    auto active = std::make_shared<bool>(true);
    std::erase_if(observers_, [](const Observer& o) { return !*o.active; });
    observers_.push_back({property, std::move(handler), active});
    return std::make_shared<WebViewObservation>(active);
}

void WebView::notify(WebViewProperty property) {
    auto me = self();
    if (!me) return;
    auto observers = observers_;  // a handler may add or end observations
    for (const auto& o : observers) {
        // The flag is read anew for each observer, since an earlier handler may have ended a later
        // one. Observers added during the round are not in the copy and wait for the next change.
        if (o.property == property && *o.active && o.handler) o.handler(me);
    }
}

void WebView::setURL(std::optional<URL> url) {
    // Setting an equal value tells nobody. As in the setters below, the new value is stored before
    // the notice, so handlers read the current one.
    if (url_ == url) return;
    url_ = std::move(url);
    notify(WebViewProperty::url);
}

void WebView::setTitle(std::string title) {
    if (title_ == title) return;
    title_ = std::move(title);
    notify(WebViewProperty::title);
}

void WebView::setLoading(bool loading) {
    if (isLoading_ == loading) return;
    isLoading_ = loading;
    notify(WebViewProperty::isLoading);
}

void WebView::setProgress(double progress) {
    // Exact comparison is enough to catch the same step being set twice, as the loads here use the
    // fixed values 0.1, 0.5 and 1.
    if (progress_ == progress) return;
    progress_ = progress;
    notify(WebViewProperty::estimatedProgress);
}

std::string WebView::describedText() const {
    // The page's title, and its address (what tells pages of one title apart).
    std::string address = url_ ? url_->absoluteString() : std::string();
    // With the title "Home" and the address about:blank the text is "Home · about:blank"; if
    // either is empty the other stands alone, without the dot.
    if (title_.empty()) return address;
    return address.empty() ? title_ : title_ + " · " + address;
}

std::vector<std::string> WebView::describedStates() const {
    if (isLoading_) return {"loading"};
    return {};
}

}  // namespace sdk
