// CoreWebViewController.cpp — page loading, the bridge's script and handler, events and storage writes.
#include <VirazEdad/CoreWebViewController.h>

#include <iostream>

#include <sdk/foundation/JSON.h>
#include <sdk/ui/Color.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Navigation.h>

#include <VirazEdad/Logger.h>

#include <sdk/foundation/UTF8.h>

namespace VirazEdad {
namespace {

// Hands the page's messages to the controller without keeping it alive (the content
// controller holds its handlers strongly, and the controller owns the web view).
class BridgeHandler final : public sdk::ScriptMessageHandler {
public:
    explicit BridgeHandler(std::weak_ptr<CoreWebViewController> owner) : owner_(std::move(owner)) {}
    void userContentController(const std::shared_ptr<sdk::UserContentController>&,
                               const sdk::ScriptMessage& message) override {
        // A message that arrives after the controller is gone is dropped here.
        if (auto owner = owner_.lock()) owner->didReceiveScriptMessage(message);
    }

private:
    std::weak_ptr<CoreWebViewController> owner_;
};

}  // namespace

// storageScript puts this text into JavaScript as the name of the storage object, so it must stay
// exactly the browser's own global name.
std::string_view rawValue(WebViewStorageType type) {
    return type == WebViewStorageType::localStorage ? "localStorage" : "sessionStorage";
}

std::optional<WebViewStorageType> webViewStorageTypeFromRawValue(std::string_view text) {
    if (text == "localStorage") return WebViewStorageType::localStorage;
    if (text == "sessionStorage") return WebViewStorageType::sessionStorage;
    return std::nullopt;
}

// Page-side half of the bridge. The chain of checks makes callNative do nothing where the native
// handler is not installed, instead of raising a script error. The script spells out the handler
// name itself while installBridge registers messageHandlerName, so the two have to be the same.
const std::string& CoreWebViewController::bridgeScript() {
    static const std::string script =
        "var MobileAppBridge = {\n"
        "    callNative: function(dictionaryParam) {\n"
        "        if (window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.nativeCallHandler) {\n"
        "            window.webkit.messageHandlers.nativeCallHandler.postMessage(dictionaryParam);\n"
        "        }\n"
        "    }\n"
        "};";
    return script;
}

CoreWebViewController::CoreWebViewController(sdk::URL url) : url_(std::move(url)) {}

// Reads webView_ directly, because webView() would create a web view just to tear it down when
// none was ever made.
CoreWebViewController::~CoreWebViewController() {
    if (webView_) webView_->configuration()->userContentController->removeScriptMessageHandler(std::string(messageHandlerName));
}

// Creates the web view on first use and returns the same one afterwards, so callers may ask for it
// before the view has loaded. The autoresizing translation is off because setupView places the
// page with constraints.
std::shared_ptr<sdk::WebView> CoreWebViewController::webView() {
    if (!webView_) {
        webView_ = std::make_shared<sdk::WebView>();
        webView_->translatesAutoresizingMaskIntoConstraints = false;
    }
    return webView_;
}

// The observers go in before loadPage so that the first load's changes and redirects are seen.
// installBridge and observeLoads call shared_from_this, so the controller must already be owned by
// a shared pointer here.
void CoreWebViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    setupView();
    observeLoads();
    loadPage();
    installBridge();
}

void CoreWebViewController::observeLoads() {
    // One pair of observers is enough; a second call would report each change twice. The callbacks
    // hold the controller weakly, since it owns the observations and would otherwise keep itself
    // alive.
    if (loadingObservation_) return;
    std::weak_ptr<CoreWebViewController> weak = std::static_pointer_cast<CoreWebViewController>(shared_from_this());
    loadingObservation_ = webView()->observe(sdk::WebViewProperty::isLoading, [weak](const std::shared_ptr<sdk::WebView>&) {
        if (auto self = weak.lock()) self->loadingChanged();
    });
    // The address a load in progress goes to, after its redirects: what a retry asks for.
    addressObservation_ = webView()->observe(sdk::WebViewProperty::url, [weak](const std::shared_ptr<sdk::WebView>& page) {
        auto self = weak.lock();
        // Records the address only while a navigation is under way and the page has one, so an
        // address that is cleared after a failure does not wipe out what retryLoad needs.
        if (self && page->page().currentNavigation() && page->url()) self->failedAddress_ = page->url();
    });
}

// A page that cannot be loaded says why and offers a retry, where it would otherwise stay blank
// with nothing to tell the failure from a page still on its way.
void CoreWebViewController::loadingChanged() {
    auto page = webView();
    // Only the end of a load is judged; while loading, a failure view already on screen is left as
    // it is.
    if (page->isLoading()) return;
    auto failure = sdk::WebLoadFailure::of(*page);
    // A load that ended without a failure hides the view but keeps it, along with its constraints,
    // for the next failure.
    if (!failure) {
        if (failureView_) failureView_->setHidden(true);
        return;
    }
    // Built on the first failure only, and pinned to the page's edges so that it covers the page
    // exactly. Its callbacks are stored in a view the controller owns, hence the weak references.
    if (!failureView_) {
        failureView_ = sdk::WebLoadFailureView::make();
        failureView_->setCloses(true);
        std::weak_ptr<CoreWebViewController> weak = std::static_pointer_cast<CoreWebViewController>(shared_from_this());
        failureView_->onRetry = [weak] {
            if (auto self = weak.lock()) self->retryLoad();
        };
        failureView_->onClose = [weak] {
            if (auto self = weak.lock()) self->close();
        };
        failureView_->translatesAutoresizingMaskIntoConstraints = false;
        auto root = view();
        root->addSubview(failureView_);
        sdk::Constraint::activate({
            failureView_->leadingAnchor().constraintEqualTo(page->leadingAnchor()),
            failureView_->trailingAnchor().constraintEqualTo(page->trailingAnchor()),
            failureView_->topAnchor().constraintEqualTo(page->topAnchor()),
            failureView_->bottomAnchor().constraintEqualTo(page->bottomAnchor()),
        });
    }
    failureView_->show(*failure);
    failureView_->setHidden(false);
}

void CoreWebViewController::retryLoad() {
    if (failureView_) failureView_->setHidden(true);
    // The original address goes back through loadPage because a file address needs loadFileURL.
    // Another recorded address, such as the target of a redirect, is requested directly: if /start
    // led to /login and that failed, the retry asks for /login.
    if (!failedAddress_ || *failedAddress_ == url_) return loadPage();
    webView()->load(sdk::URLRequest(*failedAddress_, sdk::URLRequestCachePolicy::useProtocolCachePolicy, timeoutInterval));
}

// Leaves the screen the way it was entered: pop when it is on top of a navigation stack with
// something beneath it, otherwise dismiss it or the navigation controller that was presented
// around it. With none of these, nothing happens.
void CoreWebViewController::close() {
    // Popping may release the last outside reference; this one keeps the controller alive until
    // the method returns.
    auto keep = shared_from_this();
    if (auto navigation = navigationController(); navigation && navigation->viewControllers().size() > 1 &&
                                                  navigation->viewControllers().back() == keep) {
        navigation->popViewController(true);
        return;
    }
    if (presentingViewController()) {
        dismiss(true);
    } else if (auto navigation = navigationController(); navigation && navigation->presentingViewController()) {
        navigation->dismiss(true);
    }
}

void CoreWebViewController::setupView() {
    auto root = view();
    auto page = webView();
    root->setBackgroundColor(sdk::Color::whiteColor());
    root->addSubview(page);
    // Only the top and bottom follow the margins guide; the sides run to the edges of the root
    // view.
    auto margins = root->layoutMarginsGuide();
    sdk::Constraint::activate({
        page->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        page->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        page->bottomAnchor().constraintEqualTo(margins->bottomAnchor()),
        page->topAnchor().constraintEqualTo(margins->topAnchor()),
    });
}

void CoreWebViewController::loadPage() {
    // A local page also gets its containing directory passed along, as the place its neighbouring
    // files are read from: for /a/b/index.html that is /a/b.
    if (url_.isFileURL()) {
        webView()->loadFileURL(url_, url_.deletingLastPathComponent());
    } else {
        webView()->load(sdk::URLRequest(url_, sdk::URLRequestCachePolicy::useProtocolCachePolicy, timeoutInterval));
    }
}

void CoreWebViewController::installBridge() {
    auto content = webView()->configuration()->userContentController;
    // Clears earlier registrations so that running this again does not add the same handler name
    // twice. It also removes handlers that others put on this content controller, so those have to
    // be added afterwards.
    content->removeAllScriptMessageHandlers();
    auto self = std::static_pointer_cast<CoreWebViewController>(shared_from_this());
    // Main frame only: framed pages of other origins must not reach the native side.
    (void)content->add(std::make_shared<BridgeHandler>(self), std::string(messageHandlerName),
                       sdk::UserContentController::MessageFrames::mainFrame);
    sdk::UserScript script{bridgeScript(), sdk::UserScriptInjectionTime::atDocumentEnd, false};
    bool present = false;
    // User scripts are not cleared like the handlers, so an equal one is looked for first; a
    // second copy would run the bridge definition twice per page.
    for (const auto& existing : content->userScripts()) present = present || existing == script;
    if (!present) content->addUserScript(script);
}

void CoreWebViewController::didReceiveScriptMessage(const sdk::ScriptMessage& message) {
    // Only the main frame of the page's own origin is heard: an embedded or navigated-to page
    // could otherwise drive the application through the bridge.
    auto pageOrigin = sdk::SecurityOrigin::of(url_);
    // The comparison uses url_, the address the controller was built with, not the current one.
    // After a redirect to another origin the page still shows, but its messages are refused, as
    // they are when url_ yields no origin.
    if (!message.frameInfo.isMainFrame || !pageOrigin || message.frameInfo.securityOrigin != *pageOrigin) {
        Logger::warning("CoreWebView: message refused, it does not come from the page's main frame");
        return;
    }
    // The page has to send text, as from JSON.stringify; a plain JavaScript object passed to
    // callNative ends here.
    if (!message.body.is_string()) {
        Logger::error("CoreWebView: Cannot parse data, must be a JSON String");
        return;
    }
    const auto& text = message.body.get_ref<const std::string&>();
    if (!sdk::utf8::isValid(text)) {
        Logger::error("CoreWebView: Cannot parse data, cannot convert JSON Object to Data");
        return;
    }
    auto parsed = sdk::json::parse(text);
    // Valid JSON is not enough: a top-level array, number or text is refused, because the delegate
    // takes a dictionary.
    if (!parsed || !parsed.value().is_object()) {
        Logger::error("CoreWebView: Cannot parse data, cannot convert JSON Data to Dictionary");
        return;
    }
    auto receiver = delegate.lock();
    if (!receiver) return;
    // The object belongs to the local parse result, which ends with this method.
    receiver->didReceiveMessage(parsed.value().get_ref<const nlohmann::json::object_t&>());
}

// Makes text fit between single quotes in a script: it's becomes it\'s, and a line break becomes
// the two characters \n. Double quotes pass through unescaped, so the result must not be placed
// inside a double-quoted literal.
std::string CoreWebViewController::escapedForScript(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\'') {
            out += "\\'";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (text.substr(i, 3) == "\xE2\x80\xA8") {
            out += "\\u2028";
            // The separator takes three bytes in UTF-8; two are skipped here and the loop's own
            // step takes the third.
            i += 2;
        } else if (text.substr(i, 3) == "\xE2\x80\xA9") {
            out += "\\u2029";
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// Builds a script that dispatches a CustomEvent on document. The data is wrapped under "detail",
// the member CustomEvent reads its payload from, so {"a":1} arrives as event.detail.a. Without
// data the second argument is null and event.detail is null too.
std::string CoreWebViewController::eventScript(const std::string& name, const std::optional<CoreWebViewMessage>& data) {
    std::string json = "null";
    if (data) {
        try {
            // The replace handler swaps invalid UTF-8 for the replacement character, where the
            // default setting would throw and lose the whole payload.
            json = nlohmann::json(nlohmann::json::object_t{{"detail", nlohmann::json(*data)}}).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        } catch (const std::exception& e) {
            std::cout << "Error converting dictionary to JSON string: " << e.what() << std::endl;
            json = "null";
        }
    }
    return "var dataDict = " + json + ";" + "var nativeDataEvent = new CustomEvent('" + escapedForScript(name) +
           "', dataDict);" + "document.dispatchEvent(nativeDataEvent);";
}

// Key and value are both escaped; localStorage, "k" and "it's" give localStorage.setItem('k',
// 'it\'s');
std::string CoreWebViewController::storageScript(WebViewStorageType type, const std::string& key, const std::string& value) {
    return std::string(rawValue(type)) + ".setItem('" + escapedForScript(key) + "', '" + escapedForScript(value) + "');";
}

void CoreWebViewController::sendEvent(const std::string& name, const std::optional<CoreWebViewMessage>& data) {
    evaluate(eventScript(name, data));
}

void CoreWebViewController::setStorageItem(WebViewStorageType type, const std::string& key, const std::string& value) {
    evaluate(storageScript(type, key, value));
}

// The outcome is only printed, so sendEvent and setStorageItem cannot tell their callers whether
// the script worked. The callback captures nothing and therefore does not keep the controller
// alive.
void CoreWebViewController::evaluate(const std::string& script) {
    webView()->evaluateJavaScript(script, [](const std::optional<nlohmann::json>& result, const std::optional<sdk::Error>& error) {
        if (error) {
            std::cout << "CoreWebView error occurred while evaluating script: " << *error << std::endl;
        } else if (result) {
            std::cout << "CoreWebView Evaluate script: " << sdk::json::dump(*result) << std::endl;
        }
    });
}

}  // namespace VirazEdad
