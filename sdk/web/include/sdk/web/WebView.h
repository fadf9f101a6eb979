// WebView.h — the web view: loads pages, asks its navigation delegate about every navigation,
// reports the load's progress, runs the application's scripts and carries the pages' messages.
//
// No script engine runs in the page. The page side is played by a page driver (a test, or the
// application) through `WebView::page()`: it answers network loads (respond, finish, fail,
// redirect), or fetches them through the URL session (`WebPage::loadFromNetwork`, what the
// application's driver does for every load), starts the page's own navigations, posts the
// page's messages and answers the scripts the application evaluates. Loads of HTML text, of
// files and of "about:blank" need no driver and complete by themselves. The document a load
// brought is kept (`WebPage::html()`) and drawn in the view's pictures. Scripts of exactly the shape
// `localStorage.setItem('key', 'value')` (also `getItem`, `removeItem`, `clear()`, on
// `localStorage` or `sessionStorage`, optionally after `window.`, with single- or double-quoted
// literals and a trailing ";") are carried out on the page's storage and answered at once; every
// other script waits for the driver (or the driver's answerer). A network load that nobody
// answers fails after the request's time-out on the shared clock. Everything runs on the main
// queue; every completion is called exactly once (pending script evaluations are answered with
// `WebError::webViewInvalidated` when the web view goes away). Create web views with
// `std::make_shared` (or `View::make<WebView>`).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/foundation/Error.h>
#include <sdk/net/URL.h>
#include <sdk/net/URLRequest.h>
#include <sdk/net/URLResponse.h>
#include <sdk/net/URLSession.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/View.h>
#include <sdk/web/HTTPCookie.h>
#include <sdk/web/UserContentController.h>
#include <sdk/web/WebsiteDataStore.h>

namespace sdk {

class WebView;
class WebPage;

// `reference` resolved against `base`, as a page's links and a server's "Location" are.
std::optional<URL> resolveReference(const URL& base, const std::string& reference);

// Errors of the web view itself (load failures carry URLError codes).
namespace WebError {
inline constexpr const char* domain = "WebErrorDomain";
inline constexpr long unknown = 1;
inline constexpr long webContentProcessTerminated = 2;
inline constexpr long webViewInvalidated = 3;
inline constexpr long javaScriptExceptionOccurred = 4;
inline constexpr long javaScriptResultTypeIsUnsupported = 5;
// A navigation whose response (or redirect) the delegate cancelled.
inline constexpr long frameLoadInterruptedByPolicyChange = 102;
// The user-info key of a script error's message.
inline constexpr const char* javaScriptExceptionMessageKey = "JavaScriptExceptionMessage";
}  // namespace WebError

// URL-loading error codes for file loads, beside those of URLError.
namespace URLError {
inline constexpr long fileDoesNotExist = -1100;
inline constexpr long noPermissionsToReadFile = -1102;
}  // namespace URLError

class WebViewConfiguration {
public:
    struct Preferences {
        bool javaScriptEnabled = true;
        bool javaScriptCanOpenWindowsAutomatically = false;
    };

    WebViewConfiguration();

    std::shared_ptr<UserContentController> userContentController;
    std::shared_ptr<WebsiteDataStore> websiteDataStore;  // the default data store at first
    std::shared_ptr<ProcessPool> processPool;
    Preferences preferences;
    // Appended to the default user agent.
    std::string applicationNameForUserAgent;
    bool allowsInlineMediaPlayback = false;
};

// One main-frame navigation, from the load call to its finish or failure.
class Navigation {
public:
    Navigation(long identifier, URLRequest request) : identifier_(identifier), request_(std::move(request)) {}
    long identifier() const { return identifier_; }
    // The request as the navigation started (redirects change the page's URL, not this).
    const URLRequest& request() const { return request_; }

private:
    long identifier_;
    URLRequest request_;
};

enum class NavigationType { linkActivated = 0, formSubmitted = 1, backForward = 2, reload = 3, formResubmitted = 4, other = -1 };
int rawValue(NavigationType type);
std::optional<NavigationType> navigationTypeFromRawValue(int raw);

enum class NavigationActionPolicy { cancel = 0, allow = 1, download = 2 };
enum class NavigationResponsePolicy { cancel = 0, allow = 1, download = 2 };

struct NavigationAction {
    URLRequest request;
    NavigationType navigationType = NavigationType::other;
    FrameInfo sourceFrame;
    // The frame that will show the page; none for a new window (a link with a target, window.open).
    std::optional<FrameInfo> targetFrame;
    bool operator==(const NavigationAction&) const = default;
};

struct NavigationResponse {
    std::shared_ptr<const HTTPURLResponse> response;
    bool isForMainFrame = true;
    bool canShowMIMEType = true;
};

// Every operation is optional. A decision handler must be called once (later calls are ignored);
// without a delegate every navigation is allowed.
class NavigationDelegate {
public:
    virtual ~NavigationDelegate() = default;
    virtual void decidePolicyFor(const std::shared_ptr<WebView>& webView, const NavigationAction& navigationAction,
                                 std::function<void(NavigationActionPolicy)> decisionHandler);
    virtual void decidePolicyFor(const std::shared_ptr<WebView>& webView, const NavigationResponse& navigationResponse,
                                 std::function<void(NavigationResponsePolicy)> decisionHandler);
    virtual void didStartProvisionalNavigation(const std::shared_ptr<WebView>&, const std::shared_ptr<Navigation>&) {}
    virtual void didReceiveServerRedirectForProvisionalNavigation(const std::shared_ptr<WebView>&,
                                                                  const std::shared_ptr<Navigation>&) {}
    virtual void didFailProvisionalNavigation(const std::shared_ptr<WebView>&, const std::shared_ptr<Navigation>&,
                                              const Error&) {}
    virtual void didCommit(const std::shared_ptr<WebView>&, const std::shared_ptr<Navigation>&) {}
    virtual void didFinish(const std::shared_ptr<WebView>&, const std::shared_ptr<Navigation>&) {}
    virtual void didFail(const std::shared_ptr<WebView>&, const std::shared_ptr<Navigation>&, const Error&) {}
    virtual void webContentProcessDidTerminate(const std::shared_ptr<WebView>&) {}
};

// New windows, closing and the pages' alert and confirm panels. The defaults open no window,
// dismiss alerts and answer confirms with false.
class UIDelegate {
public:
    virtual ~UIDelegate() = default;
    virtual std::shared_ptr<WebView> createWebView(const std::shared_ptr<WebView>& webView,
                                                   const std::shared_ptr<WebViewConfiguration>& configuration,
                                                   const NavigationAction& navigationAction);
    virtual void webViewDidClose(const std::shared_ptr<WebView>&) {}
    virtual void runJavaScriptAlertPanel(const std::shared_ptr<WebView>& webView, const std::string& message,
                                         const FrameInfo& frame, std::function<void()> completionHandler);
    virtual void runJavaScriptConfirmPanel(const std::shared_ptr<WebView>& webView, const std::string& message,
                                           const FrameInfo& frame, std::function<void(bool)> completionHandler);
};

// The properties a caller can observe; the handler runs right after the value changed.
enum class WebViewProperty { url, title, isLoading, estimatedProgress, canGoBack, canGoForward };

class WebViewObservation {
public:
    explicit WebViewObservation(std::shared_ptr<bool> active) : active_(std::move(active)) {}
    ~WebViewObservation() { invalidate(); }
    WebViewObservation(const WebViewObservation&) = delete;
    WebViewObservation& operator=(const WebViewObservation&) = delete;
    void invalidate() { *active_ = false; }

private:
    std::shared_ptr<bool> active_;
};

struct BackForwardItem {
    URL url;
    URL initialURL;
    std::string title;
    bool operator==(const BackForwardItem&) const = default;
};

// The outcome of a script: a value (none for `undefined`) or an error.
struct ScriptAnswer {
    std::optional<nlohmann::json> value;
    std::optional<Error> error;

    static ScriptAnswer with(nlohmann::json v) { return {std::move(v), std::nullopt}; }
    static ScriptAnswer undefined() { return {}; }
    static ScriptAnswer failure(Error e) { return {std::nullopt, std::move(e)}; }
    // A script exception with its message ("TypeError: ...").
    static ScriptAnswer exception(const std::string& message);
};

class WebView : public View {
public:
    using EvaluationCompletion =
        std::function<void(const std::optional<nlohmann::json>& result, const std::optional<Error>& error)>;

    // The user agent of web views without a custom one (plus the configuration's application name).
    static constexpr std::string_view defaultUserAgent =
        "Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) Mobile/15E148";

    explicit WebView(Rect frame = {}, std::shared_ptr<WebViewConfiguration> configuration = nullptr);
    ~WebView() override;

    const std::shared_ptr<WebViewConfiguration>& configuration() const { return configuration_; }
    std::weak_ptr<NavigationDelegate> navigationDelegate;
    std::weak_ptr<UIDelegate> uiDelegate;
    // Replaces the user agent when not empty.
    std::string customUserAgent;
    std::string userAgent() const;
    bool allowsBackForwardNavigationGestures = false;

    // Loading. Each returns the navigation it starts (the delegate is asked on the main queue,
    // after the call returns), or nullptr when there is nothing to load.
    std::shared_ptr<Navigation> load(const URLRequest& request);
    std::shared_ptr<Navigation> loadHTMLString(const std::string& html, const std::optional<URL>& baseURL);
    // A file page; the page may read files under `readAccessURL` (a folder or the file itself).
    std::shared_ptr<Navigation> loadFileURL(const URL& url, const URL& allowingReadAccessTo);
    std::shared_ptr<Navigation> reload();
    std::shared_ptr<Navigation> goBack();
    std::shared_ptr<Navigation> goForward();
    // Ends the load in progress: its delegate hears of a cancelled navigation.
    void stopLoading();

    std::optional<URL> url() const { return url_; }
    const std::string& title() const { return title_; }
    bool isLoading() const { return isLoading_; }
    double estimatedProgress() const { return progress_; }
    bool canGoBack() const { return backIndex_ > 0; }
    bool canGoForward() const { return backIndex_ >= 0 && backIndex_ + 1 < static_cast<int>(backList_.size()); }
    const std::vector<BackForwardItem>& backForwardList() const { return backList_; }
    bool hasOnlySecureContent() const;
    // How the last main-frame navigation ended, for a host that shows a failed page while the
    // navigation delegate stays its caller's: the error it failed with (cleared when the next
    // one starts), and the response of the page committed last (none for pages not loaded
    // over the network). Both are set before `isLoading` turns false.
    const std::optional<Error>& loadError() const { return loadError_; }
    const std::shared_ptr<const HTTPURLResponse>& committedResponse() const { return committedResponse_; }

    // The scroll view of the page: its content offset is the part of the page shown (a new page
    // is shown from its top).
    const std::shared_ptr<ScrollView>& scrollView() const { return scrollView_; }

    // Runs a script in the page; the completion runs once, on the main queue.
    void evaluateJavaScript(const std::string& script, EvaluationCompletion completionHandler = nullptr);

    std::shared_ptr<WebViewObservation> observe(WebViewProperty property,
                                                std::function<void(const std::shared_ptr<WebView>&)> handler);

    // The page side of this web view (the page driver's handle).
    WebPage& page() { return *page_; }
    const WebPage& page() const { return *page_; }

    std::string describedText() const override;
    std::vector<std::string> describedStates() const override;

private:
    friend class WebPage;
    struct Load;
    struct PendingScript {
        long identifier = 0;
        std::string script;
        EvaluationCompletion completion;
    };
    struct Observer {
        WebViewProperty property;
        std::function<void(const std::shared_ptr<WebView>&)> handler;
        std::shared_ptr<bool> active;
    };

    std::shared_ptr<WebView> self();
    std::shared_ptr<Navigation> startNavigation(URLRequest request, NavigationType type, std::optional<std::string> html,
                                                std::optional<URL> readAccess, int backForwardTarget);
    void endCurrentLoad(const Error& error);
    void askActionPolicy(const std::shared_ptr<Load>& load);
    void beginProvisional(const std::shared_ptr<Load>& load);
    bool respond(const std::shared_ptr<Load>& load, std::shared_ptr<const HTTPURLResponse> response);
    void commit(const std::shared_ptr<Load>& load, const std::shared_ptr<const HTTPURLResponse>& response);
    // Asks the delegate about each framed document (<iframe>) of the page just committed.
    void offerFrames();
    bool finish(const std::shared_ptr<Load>& load, std::optional<std::string> title);
    bool fail(const std::shared_ptr<Load>& load, const Error& error);
    bool redirect(const std::shared_ptr<Load>& load, const URL& url);
    void fetchFromNetwork(const std::shared_ptr<Load>& load);
    void networkAnswered(const std::shared_ptr<Load>& load, std::optional<Data> body,
                         std::shared_ptr<const URLResponse> response, std::optional<Error> error);
    void completeLocally(const std::shared_ptr<Load>& load);
    void pageNavigate(const URL& url, NavigationType type, int target);
    bool answer(long identifier, ScriptAnswer answer);
    void deliver(EvaluationCompletion completion, const ScriptAnswer& answer);
    std::optional<ScriptAnswer> runStorageScript(const std::string& script);
    FrameInfo mainFrameInfo() const;
    URLRequest requestForWire(const URLRequest& request) const;

    void setURL(std::optional<URL> url);
    void setTitle(std::string title);
    void setLoading(bool loading);
    void setProgress(double progress);
    void notify(WebViewProperty property);

    std::shared_ptr<WebViewConfiguration> configuration_;
    std::unique_ptr<WebPage> page_;
    std::shared_ptr<ScrollView> scrollView_;
    std::optional<URL> url_;
    std::optional<URL> committedURL_;
    std::optional<Error> loadError_;
    std::shared_ptr<const HTTPURLResponse> committedResponse_;
    std::string title_;
    bool isLoading_ = false;
    double progress_ = 0;
    std::vector<BackForwardItem> backList_;
    int backIndex_ = -1;
    std::shared_ptr<Load> load_;
    long nextNavigation_ = 1;
    long nextScript_ = 1;
    std::vector<PendingScript> pendingScripts_;
    std::map<std::string, std::map<std::string, std::string>> sessionStorage_;
    std::vector<Observer> observers_;
};

// A script the application evaluated, as the page driver sees it.
struct EvaluatedScript {
    long identifier = 0;
    std::string script;
    std::optional<URL> url;  // the page it ran in
    bool answered = false;
    bool operator==(const EvaluatedScript&) const = default;
};

// The page side of one web view: what a page (and the network behind it) would do.
class WebPage {
public:
    enum class PostResult { delivered, noSuchHandler, refusedFrame, scriptsDisabled };
    enum class Target { mainFrame, subframe, newWindow };

    explicit WebPage(WebView& webView) : webView_(webView) {}

    // --- Loads ---
    // The network load waiting for an answer (after the delegate allowed it), as sent: with the
    // "User-Agent" and the "Cookie" header of the cookie store.
    std::optional<URLRequest> pendingRequest() const;
    // The navigation in progress, if any.
    std::shared_ptr<Navigation> currentNavigation() const;
    // Fetches the pending load through the URL session: the request as sent (its "User-Agent",
    // the data store's cookies), the server's redirects decided again by the navigation
    // delegate (a redirect to an address the session cannot follow, such as an application's
    // own scheme, too), the response decided with its status, its "Set-Cookie" headers kept,
    // its body as the document; failures and time-outs as URLErrors. False when no network
    // load is waiting.
    bool loadFromNetwork();
    // The server answers: the delegate decides on the response, then the page commits. Its
    // "Set-Cookie" headers go to the cookie store. Status 200 with "text/html" by default.
    bool respond(int statusCode = 200, HTTPHeaderFields headers = {{"Content-Type", "text/html"}});
    // The page finished loading (after respond; a finish asked for before the commit waits for it).
    bool finish(std::optional<std::string> title = std::nullopt);
    // respond() then finish().
    bool complete(std::optional<std::string> title = std::nullopt, int statusCode = 200);
    // The load fails (before or after the commit).
    bool fail(const Error& error);
    // The server redirects the load in progress; the delegate is asked about the new address.
    bool redirect(const URL& url);
    // The page's own navigation (a link, a form, script): the delegate decides; in the main frame
    // an allowed navigation replaces the page, in a new window it goes to the UI delegate.
    void navigate(const URL& url, NavigationType type = NavigationType::linkActivated, Target target = Target::mainFrame);
    // The page sends one of its forms: the request loads in the main frame, and the navigation
    // delegate decides on it as a form submission.
    std::shared_ptr<Navigation> submit(const URLRequest& request);

    // --- The document ---
    // The HTML text of the page: loaded from text, from a file or from the network.
    const std::optional<std::string>& html() const { return html_; }
    // Where the page's relative addresses point (its URL; for HTML text, its base URL).
    std::optional<URL> documentURL() const;
    // A reference of the page ("img/a.png", "/b", "//host/c", "https://...") as an address.
    std::optional<URL> resolve(const std::string& reference) const;
    // The folder a file page may read from (none for other pages).
    const std::optional<URL>& readAccessURL() const { return readAccess_; }
    void setTitle(std::string title);
    // User scripts injected into the current document so far (start scripts at commit, end
    // scripts at finish), and those a framed document of the page gets.
    const std::vector<UserScript>& injectedUserScripts() const { return injected_; }
    std::vector<UserScript> userScriptsForSubframes() const;
    // The page's storage (what its own scripts would read and write).
    std::map<std::string, std::string> localStorage() const;
    void setLocalStorageItem(const std::string& key, const std::string& value);
    std::map<std::string, std::string> sessionStorage() const;
    // What the page's form controls hold by element id, as scripts and fingers set them since the
    // document loaded (a new document starts with its own values).
    const std::map<std::string, std::string>& formValues() const { return formValues_; }
    void setFormValue(const std::string& elementId, const std::string& value) { formValues_[elementId] = value; }
    // Reads a sub-resource of a file page: only files under the read-access folder.
    Result<std::string, Error> readFile(const URL& url) const;
    // The framed documents (<iframe> sources) of the page the navigation delegate let it show, in
    // the order of its decisions; a frame it refused stays empty.
    const std::vector<URL>& shownFrames() const { return shownFrames_; }

    // --- Messages and panels ---
    // Posts a message from the main frame (no origin: the page's own) or from a framed page of
    // `origin`. Delivery runs on the main queue.
    PostResult postMessage(const std::string& handlerName, nlohmann::json body, bool fromMainFrame = true,
                           std::optional<SecurityOrigin> origin = std::nullopt);
    void alert(const std::string& message, std::function<void()> dismissed = nullptr);
    void confirm(const std::string& message, std::function<void(bool)> answered);
    // The page closes its window (window.close()).
    void close();
    void terminateContentProcess();

    // --- Scripts the application evaluated ---
    const std::vector<EvaluatedScript>& evaluatedScripts() const { return evaluated_; }
    std::vector<EvaluatedScript> pendingScripts() const;
    // Answers one waiting script (false when it is not waiting).
    bool answerScript(long identifier, ScriptAnswer answer);
    // Answers the oldest waiting script.
    bool answerNextScript(ScriptAnswer answer);
    // This page's own answerer; it answers before the driver's. Return nullopt to leave a script waiting.
    void setScriptAnswerer(std::function<std::optional<ScriptAnswer>(WebPage&, const std::string&)> answerer);

    WebView& webView() { return webView_; }

private:
    friend class WebView;
    WebView& webView_;
    std::optional<std::string> html_;
    std::optional<URL> readAccess_;
    bool htmlFromNetwork_ = false;
    std::vector<UserScript> injected_;
    std::vector<EvaluatedScript> evaluated_;
    std::map<std::string, std::string> formValues_;
    std::vector<URL> shownFrames_;
    long frameGeneration_ = 0;
    std::function<std::optional<ScriptAnswer>(WebPage&, const std::string&)> answerer_;
};

// What answers every web view's page: the run command installs handlers here; a test may too.
// The handlers belong to the data root (a new data root starts without them).
class WebPageDriver {
public:
    using LoadHandler = std::function<void(WebPage& page, const URLRequest& request)>;
    using ScriptAnswerer = std::function<std::optional<ScriptAnswer>(WebPage& page, const std::string& script)>;

    static WebPageDriver& shared();

    // Called on the main queue for every network load the delegate allowed.
    void setLoadHandler(LoadHandler handler);
    void setScriptAnswerer(ScriptAnswerer answerer);
    LoadHandler loadHandler() const;
    ScriptAnswerer scriptAnswerer() const;
    // The web views alive now, oldest first.
    std::vector<std::shared_ptr<WebView>> webViews() const;

    // A load handler that answers every page with 200 and finishes it; an answerer that answers
    // every script with `undefined`.
    static LoadHandler completeEveryLoad();
    // A load handler that fetches every page through the URL session (WebPage::loadFromNetwork).
    static LoadHandler loadFromNetwork();
    static ScriptAnswerer answerUndefined();

private:
    friend class WebView;
    WebPageDriver() = default;
    void add(const std::shared_ptr<WebView>& webView);
};

}  // namespace sdk
