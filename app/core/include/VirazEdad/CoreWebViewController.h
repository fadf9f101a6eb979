// CoreWebViewController.h — a screen that hosts one web page with a two-way script bridge: the
// page's "MobileAppBridge.callNative" messages reach a delegate as JSON objects; the native side
// dispatches DOM events into the page and writes its local or session storage.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include <sdk/net/URL.h>
#include <sdk/ui/ViewController.h>
#include <sdk/web/UserContentController.h>
#include <sdk/web/WebLoadFailure.h>
#include <sdk/web/WebView.h>

namespace VirazEdad {

using CoreWebViewMessage = nlohmann::json::object_t;

class CoreWebViewDelegate {
public:
    virtual ~CoreWebViewDelegate() = default;
    virtual void didReceiveMessage(const CoreWebViewMessage& message) = 0;
};

enum class WebViewStorageType { localStorage, sessionStorage };
// "localStorage", "sessionStorage".
std::string_view rawValue(WebViewStorageType type);
std::optional<WebViewStorageType> webViewStorageTypeFromRawValue(std::string_view text);

class CoreWebViewController : public sdk::ViewController {
public:
    // Names shared with the page.
    static constexpr std::string_view messageHandlerName = "nativeCallHandler";
    static constexpr std::string_view bridgeObjectName = "MobileAppBridge";
    static constexpr double timeoutInterval = 60;
    // The script injected at document end into every frame.
    static const std::string& bridgeScript();

    // Nothing loads before the view does. Create it with std::make_shared.
    explicit CoreWebViewController(sdk::URL url);
    ~CoreWebViewController() override;

    const sdk::URL& url() const { return url_; }
    std::weak_ptr<CoreWebViewDelegate> delegate;
    // The page host, made on first access.
    std::shared_ptr<sdk::WebView> webView();

    void viewDidLoad() override;

    // Dispatches the DOM CustomEvent `name` whose "detail" is `data` (null without data).
    void sendEvent(const std::string& name, const std::optional<CoreWebViewMessage>& data);
    // Writes one entry of the page's local or session storage.
    void setStorageItem(WebViewStorageType type, const std::string& key, const std::string& value);

    // A message of the page. Only messages of the main frame of the origin this controller was
    // opened for are taken; they must be JSON texts of objects.
    void didReceiveScriptMessage(const sdk::ScriptMessage& message);

    // A page that could not be loaded (no server, no connection, an error status without a page
    // of its own) is covered by the reason, a button that loads it again and one that closes
    // the screen; none while the page shows. Made at the first failure.
    std::shared_ptr<sdk::WebLoadFailureView> failureView() const { return failureView_; }
    // Loads again the address that failed.
    void retryLoad();
    // Leaves the screen: popped from its navigation stack, or dismissed when it was presented.
    void close();

    // `text` written so that a single-quoted script string holds exactly it.
    static std::string escapedForScript(std::string_view text);
    // The scripts sendEvent and setStorageItem evaluate.
    static std::string eventScript(const std::string& name, const std::optional<CoreWebViewMessage>& data);
    static std::string storageScript(WebViewStorageType type, const std::string& key, const std::string& value);

private:
    void setupView();
    void loadPage();
    void installBridge();
    void evaluate(const std::string& script);
    void observeLoads();
    void loadingChanged();

    sdk::URL url_;
    std::shared_ptr<sdk::WebView> webView_;
    std::shared_ptr<sdk::WebLoadFailureView> failureView_;
    std::shared_ptr<sdk::WebViewObservation> loadingObservation_;
    std::shared_ptr<sdk::WebViewObservation> addressObservation_;
    std::optional<sdk::URL> failedAddress_;
};

}  // namespace VirazEdad
