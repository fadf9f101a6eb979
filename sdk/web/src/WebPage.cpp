// WebPage.cpp — the page side of a web view and the shared page driver.
#include <sdk/web/WebView.h>

#include <algorithm>
#include <mutex>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/FileManager.h>

#include "WebViewInternal.h"

namespace sdk {

// --- WebPage ---

std::optional<URLRequest> WebPage::pendingRequest() const {
    const auto& load = webView_.load_;
    // Only a network load that has had no response yet is pending; once it leaves the provisional
    // phase there is nothing left to answer.
    if (!load || !load->isNetwork || load->phase != WebView::Load::Phase::provisional) return std::nullopt;
    // The same form of the request that fetchFromNetwork() hands to the session, so a handler sees
    // what would be sent.
    return webView_.requestForWire(load->request);
}

std::shared_ptr<Navigation> WebPage::currentNavigation() const {
    return webView_.load_ ? webView_.load_->navigation : nullptr;
}

bool WebPage::respond(int statusCode, HTTPHeaderFields headers) {
    auto load = webView_.load_;
    // The response is built for the load's own address, so a load without one can't be answered
    // this way.
    if (!load || !load->request.url) return false;
    return webView_.respond(load, std::make_shared<HTTPURLResponse>(*load->request.url, statusCode, "HTTP/1.1",
                                                                    std::move(headers)));
}

bool WebPage::finish(std::optional<std::string> title) { return webView_.finish(webView_.load_, std::move(title)); }

// Answers and finishes the current load in one call. The load is held in a local, so finish() gets
// the load that was answered even if load_ changes in between.
bool WebPage::complete(std::optional<std::string> title, int statusCode) {
    auto load = webView_.load_;
    if (!load) return false;
    // A load already past the provisional phase keeps the response it has, and statusCode is
    // ignored. If the response isn't accepted, the load isn't finished.
    if (load->phase == WebView::Load::Phase::provisional && !respond(statusCode)) return false;
    return webView_.finish(load, std::move(title));
}

bool WebPage::fail(const Error& error) { return webView_.fail(webView_.load_, error); }

bool WebPage::redirect(const URL& url) { return webView_.redirect(webView_.load_, url); }

void WebPage::navigate(const URL& url, NavigationType type, Target target) {
    // The target crosses as its integer value, so renumbering the enum changes what pageNavigate()
    // receives.
    webView_.pageNavigate(url, type, static_cast<int>(target));
}

std::shared_ptr<Navigation> WebPage::submit(const URLRequest& request) {
    // The new navigation is given the read access this page has now.
    return webView_.startNavigation(request, NavigationType::formSubmitted, std::nullopt, readAccess_, -1);
}

void WebPage::setTitle(std::string title) { webView_.setTitle(std::move(title)); }

std::vector<UserScript> WebPage::userScriptsForSubframes() const {
    std::vector<UserScript> out;
    for (const auto& s : webView_.configuration_->userContentController->userScripts()) {
        if (!s.forMainFrameOnly) out.push_back(s);
    }
    return out;
}

namespace {
// The key under which both kinds of storage are kept. It comes from the origin and not the full
// address, so two pages of one origin share their entries. Without a committed address, or with
// one that has no origin, there is no key.
std::optional<std::string> originKey(const std::optional<URL>& committed) {
    if (!committed) return std::nullopt;
    auto origin = SecurityOrigin::of(*committed);
    if (!origin) return std::nullopt;
    return origin->description();
}
}  // namespace

std::map<std::string, std::string> WebPage::localStorage() const {
    auto key = originKey(webView_.committedURL_);
    if (!key) return {};
    // Local storage lives in the configuration's data store, while sessionStorage() reads a map
    // held by this web view.
    return webView_.configuration_->websiteDataStore->localStorage(*key);
}

void WebPage::setLocalStorageItem(const std::string& key, const std::string& value) {
    // Without an origin the item is dropped, and the caller isn't told.
    if (auto origin = originKey(webView_.committedURL_)) {
        webView_.configuration_->websiteDataStore->setLocalStorageItem(*origin, key, value);
    }
}

std::map<std::string, std::string> WebPage::sessionStorage() const {
    auto key = originKey(webView_.committedURL_);
    if (!key) return {};
    // Uses find and not operator[], which would insert an empty entry and can't be called from a
    // const method.
    auto it = webView_.sessionStorage_.find(*key);
    return it == webView_.sessionStorage_.end() ? std::map<std::string, std::string>{} : it->second;
}

// Permission is checked before the file is touched: a missing file outside the readable area gives
// noPermissionsToReadFile, and only one inside it gives fileDoesNotExist.
Result<std::string, Error> WebPage::readFile(const URL& url) const {
    auto denied = Error{URLError::domain, URLError::noPermissionsToReadFile, "The file couldn't be read.", {}};
    if (!readAccess_ || !url.isFileURL()) return failure(denied);
    if (!detail::isReadable(url, *readAccess_)) return failure(denied);
    auto resolved = detail::lexicalPath(url.path());
    auto text = FileManager::stringContents(resolved);
    // Any failure to get the contents is reported as a missing file.
    if (!text) return failure(Error{URLError::domain, URLError::fileDoesNotExist, "The requested URL was not found on this server.", {}});
    return *text;
}

// Checks in order that scripts are enabled, that the handler exists and that the frame may use it.
// The result delivered means the message was queued: the handler hasn't run when this returns.
WebPage::PostResult WebPage::postMessage(const std::string& handlerName, nlohmann::json body, bool fromMainFrame,
                                         std::optional<SecurityOrigin> origin) {
    auto controller = webView_.configuration_->userContentController;
    if (!webView_.configuration_->preferences.javaScriptEnabled) return PostResult::scriptsDisabled;
    auto registration = controller->handler(handlerName);
    if (!registration) return PostResult::noSuchHandler;
    auto pageOrigin = webView_.committedURL_ ? SecurityOrigin::of(*webView_.committedURL_) : std::nullopt;
    // An origin given by the caller wins, then the committed page's, then a default one.
    auto frameOrigin = origin ? *origin : pageOrigin.value_or(SecurityOrigin{});
    // A handler limited to the main frame needs all three: the main frame flag, a page with an
    // origin, and a frame origin equal to it. A message flagged as main frame but carrying another
    // origin is refused.
    if (registration->frames == UserContentController::MessageFrames::mainFrame &&
        (!fromMainFrame || !pageOrigin || frameOrigin != *pageOrigin)) {
        return PostResult::refusedFrame;
    }
    ScriptMessage message;
    message.name = handlerName;
    message.body = std::move(body);
    message.frameInfo.isMainFrame = fromMainFrame;
    // Only the main frame's address is known here, so a subframe's message carries no request and
    // is identified by its origin.
    if (fromMainFrame && webView_.committedURL_) message.frameInfo.request = URLRequest(*webView_.committedURL_);
    message.frameInfo.securityOrigin = frameOrigin;
    message.webView = webView_.self();
    auto handler = registration->handler;
    // The captures are taken now, so a handler removed from the controller before the block runs
    // still gets this message.
    DispatchQueue::main().async([controller, handler, message] { handler->userContentController(controller, message); });
    return PostResult::delivered;
}

void WebPage::alert(const std::string& message, std::function<void()> dismissed) {
    std::weak_ptr<WebView> weak = webView_.self();
    // Taken before the block is queued, so the panel is told of the frame that asked even if the
    // view has moved on by then.
    auto frame = webView_.mainFrameInfo();
    DispatchQueue::main().async([weak, message, frame, dismissed] {
        // The flag is shared because done is copied when it is passed to the delegate; a plain
        // bool would give each copy its own, and dismissed could run twice.
        auto called = std::make_shared<bool>(false);
        auto done = [called, dismissed] {
            if (*called) return;
            *called = true;
            if (dismissed) dismissed();
        };
        auto view = weak.lock();
        auto ui = view ? view->uiDelegate.lock() : nullptr;
        if (ui) {
            ui->runJavaScriptAlertPanel(view, message, frame, done);
        } else {
            // With the view or its delegate gone no panel can appear, so the alert counts as
            // dismissed and the page isn't left waiting.
            done();
        }
    });
}

void WebPage::confirm(const std::string& message, std::function<void(bool)> answered) {
    std::weak_ptr<WebView> weak = webView_.self();
    auto frame = webView_.mainFrameInfo();
    DispatchQueue::main().async([weak, message, frame, answered] {
        // Shared among the copies of done, as in alert(): the first answer counts and later ones
        // are ignored.
        auto called = std::make_shared<bool>(false);
        auto done = [called, answered](bool ok) {
            if (*called) return;
            *called = true;
            if (answered) answered(ok);
        };
        auto view = weak.lock();
        auto ui = view ? view->uiDelegate.lock() : nullptr;
        if (ui) {
            ui->runJavaScriptConfirmPanel(view, message, frame, done);
        } else {
            // With nobody to ask, the answer is no.
            done(false);
        }
    });
}

void WebPage::close() {
    std::weak_ptr<WebView> weak = webView_.self();
    DispatchQueue::main().async([weak] {
        auto view = weak.lock();
        if (!view) return;
        // Only tells the delegate; taking the view off the screen is left to it. Without a
        // delegate nothing happens.
        if (auto ui = view->uiDelegate.lock()) ui->webViewDidClose(view);
    });
}

void WebPage::terminateContentProcess() {
    std::weak_ptr<WebView> weak = webView_.self();
    DispatchQueue::main().async([weak] {
        auto view = weak.lock();
        if (!view) return;
        // The load is ended before the delegate hears of it. In the other order, a reload started
        // from the delegate's callback would be the load that gets ended.
        view->endCurrentLoad(Error{WebError::domain, WebError::webContentProcessTerminated,
                                   "The web content process was terminated", {}});
        if (auto delegate = view->navigationDelegate.lock()) delegate->webContentProcessDidTerminate(view);
    });
}

std::vector<EvaluatedScript> WebPage::pendingScripts() const {
    std::vector<EvaluatedScript> out;
    for (const auto& e : evaluated_) {
        // The list keeps answered scripts too, so they are filtered out here. The result holds
        // copies, and changing them doesn't answer anything.
        if (!e.answered) out.push_back(e);
    }
    return out;
}

bool WebPage::answerScript(long identifier, ScriptAnswer answer) { return webView_.answer(identifier, std::move(answer)); }

bool WebPage::answerNextScript(ScriptAnswer answer) {
    // Calling front() on an empty list is undefined, so this check must come first.
    if (webView_.pendingScripts_.empty()) return false;
    return webView_.answer(webView_.pendingScripts_.front().identifier, std::move(answer));
}

void WebPage::setScriptAnswerer(std::function<std::optional<ScriptAnswer>(WebPage&, const std::string&)> answerer) {
    answerer_ = std::move(answerer);
}

// --- WebPageDriver ---

namespace {

// One mutex guards all the fields. The handlers belong to the data root named in root, while the
// list of web views outlives a change of root.
struct DriverState {
    std::mutex mutex;
    std::string root;
    WebPageDriver::LoadHandler loadHandler;
    WebPageDriver::ScriptAnswerer answerer;
    std::vector<std::weak_ptr<WebView>> webViews;

    // Called with the mutex held: handlers of an earlier data root are dropped.
    void checkRoot() {
        // A handler set under root A is gone at the first access after the data root becomes B, so
        // it can't act on the new root's loads.
        auto current = FileManager::dataRoot();
        if (current == root) return;
        root = current;
        loadHandler = nullptr;
        answerer = nullptr;
    }
};

DriverState& driverState() {
    // Not deleted, so code still running while the process ends finds a live mutex.
    static auto* state = new DriverState();
    return *state;
}

}  // namespace

WebPageDriver& WebPageDriver::shared() {
    static auto* driver = new WebPageDriver();
    return *driver;
}

void WebPageDriver::setLoadHandler(LoadHandler handler) {
    auto& s = driverState();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Must come before the assignment: otherwise the next access would see an outdated root and
    // drop the handler just set.
    s.checkRoot();
    s.loadHandler = std::move(handler);
}

void WebPageDriver::setScriptAnswerer(ScriptAnswerer answerer) {
    auto& s = driverState();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.checkRoot();
    s.answerer = std::move(answerer);
}

WebPageDriver::LoadHandler WebPageDriver::loadHandler() const {
    auto& s = driverState();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.checkRoot();
    // Returns a copy, so the caller runs the handler after the mutex is released. The mutex isn't
    // recursive, and a handler that called the driver back under it would deadlock.
    return s.loadHandler;
}

WebPageDriver::ScriptAnswerer WebPageDriver::scriptAnswerer() const {
    auto& s = driverState();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.checkRoot();
    return s.answerer;
}

std::vector<std::shared_ptr<WebView>> WebPageDriver::webViews() const {
    auto& s = driverState();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::vector<std::shared_ptr<WebView>> out;
    for (const auto& w : s.webViews) {
        // The result owns its views, so they stay alive while the caller holds it. Expired entries
        // are skipped here and removed in add().
        if (auto v = w.lock()) out.push_back(v);
    }
    return out;
}

void WebPageDriver::add(const std::shared_ptr<WebView>& webView) {
    auto& s = driverState();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Clears out dead views at each addition, which keeps the list from growing as views come and
    // go.
    std::erase_if(s.webViews, [](const std::weak_ptr<WebView>& w) { return w.expired(); });
    for (const auto& w : s.webViews) {
        // A view already listed isn't added twice, so webViews() returns it once.
        if (w.lock() == webView) return;
    }
    s.webViews.push_back(webView);
}

WebPageDriver::LoadHandler WebPageDriver::completeEveryLoad() {
    // Finishes each load it is given without fetching anything, unlike the handler from
    // loadFromNetwork().
    return [](WebPage& page, const URLRequest&) { page.complete(); };
}

WebPageDriver::ScriptAnswerer WebPageDriver::answerUndefined() {
    // The optional is filled with an undefined value, which is an answer; an empty optional would
    // hold none.
    return [](WebPage&, const std::string&) { return std::optional<ScriptAnswer>(ScriptAnswer::undefined()); };
}

}  // namespace sdk
