// SSOBackgroundLogin.h — pages of the portal that need the consultant signed in on its identity
// page: a hidden web view signs in there with the remembered credentials, then shows the page.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <VizCommon/Country.h>
#include <sdk/foundation/Timer.h>
#include <sdk/net/TransportSecurity.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/ViewController.h>
#include <sdk/web/WebView.h>

#include "platform/authentication/websso/CustomWKWebViewProtocol.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

struct WebviewSSOLogin {
    VizCommon::Country typeOfSelectedCountry = VizCommon::Country::none;
    std::string kindOfWebPage;
    std::string title;
    std::string urlToRedirect;
};

// The form-filling script of the identity page; empty without both values.
class SSOLoginScriptBuilder {
public:
    std::string loginScript(const std::optional<std::string>& userName, const std::optional<std::string>& password) const;
};

// Whether an address is a page of the configured identity server on which the remembered
// credentials may be typed: https, and exactly the host of "SSO_LOGIN_URL" (or, for an identity
// server on a host plain http may reach — `plainHTTPHosts`, the run's setting — plain http on its
// host and port).
bool isIdentityServerPage(const std::optional<sdk::URL>& url,
                          const std::vector<std::string>& plainHTTPHosts = sdk::plainHTTPHosts());

// Follows the hidden web view: fills the identity page's form once it has loaded in the main
// frame, and recognises the return to the sign-on redirect address with the state it sent.
class SSOBackgroundLoginNavigation final : public sdk::NavigationDelegate {
public:
    SSOBackgroundLoginNavigation(std::function<void()> completion, std::string state);
    using sdk::NavigationDelegate::decidePolicyFor;
    void decidePolicyFor(const std::shared_ptr<sdk::WebView>& webView, const sdk::NavigationAction& action,
                         std::function<void(sdk::NavigationActionPolicy)> decisionHandler) override;
    void didFinish(const std::shared_ptr<sdk::WebView>& webView, const std::shared_ptr<sdk::Navigation>& navigation) override;

private:
    std::function<void()> completion_;
    std::string state_;
    SSOLoginScriptBuilder scriptBuilder_;
};

class SSOBackgroundViewModel : public std::enable_shared_from_this<SSOBackgroundViewModel> {
public:
    static constexpr double kTimeout = 6.0;
    explicit SSOBackgroundViewModel(std::string urlToRedirect);

    std::string urlToRedirect;
    std::function<void(const std::string&)> onLoginFinished;
    std::function<void(const std::string&)> onLoginFailed;
    std::shared_ptr<sdk::WebView> webView;
    std::shared_ptr<SSOBackgroundLoginNavigation> navigation;

    // Loads the sign-on page of the stored country and starts the time-out.
    void start();

private:
    std::shared_ptr<sdk::Timer> timeout_;
};

class SSOBackgroundWebViewController final : public ZVViewController, public sdk::NavigationDelegate, public LoadingState {
public:
    static std::shared_ptr<SSOBackgroundWebViewController> make(const std::string& title, const std::string& urlToRedirect);
    // Makes the hidden web view for a frame: the application's web view with a kept session
    // (one that is also a CustomWKWebViewProtocol); a plain web view when none is set.
    using WebViewFactory = std::function<std::shared_ptr<sdk::WebView>(sdk::Rect frame)>;
    static WebViewFactory& webViewFactory();

    void viewWillAppear(bool animated) override;
    void didFinish(const std::shared_ptr<sdk::WebView>& webView, const std::shared_ptr<sdk::Navigation>& navigation) override;

    std::shared_ptr<sdk::WebView> webView;   // "ssoWebView"
    std::shared_ptr<SSOBackgroundViewModel> viewModel;
    // The loader over the screen until the target page has loaded ("loadingView").
    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    bool isLoading() const { return loading_; }

private:
    std::shared_ptr<LoadingView> loadingView_;
    bool loading_ = false;
    void showPage(const std::string& address);
    bool showingPage_ = false;
};

class BackgroundSSOInsideWebViewRouter {
public:
    BackgroundSSOInsideWebViewRouter(std::shared_ptr<sdk::NavigationController> navigationController, WebviewSSOLogin data)
        : navigationController_(std::move(navigationController)), data_(std::move(data)) {}
    // Argentina always, Chile and Colombia unless their own back end is switched on, and only
    // the three portal pages (exact kinds).
    bool shouldSignOnInBackground() const;
    void open(bool animated);

private:
    std::shared_ptr<sdk::NavigationController> navigationController_;
    WebviewSSOLogin data_;
};

}  // namespace Zadovov
