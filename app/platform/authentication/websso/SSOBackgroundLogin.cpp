// SSOBackgroundLogin.cpp — the hidden web-view sign-on.
#include "platform/authentication/websso/SSOBackgroundLogin.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include <VizCommon/VizConfigWrapper.h>

#include "platform/authentication/login/SignOnServices.h"
#include "platform/authentication/session/LoginPersistenceManager.h"
#include "platform/rest/clients/ZVRestSettings.h"
#include "platform/shell/Deeplink.h"
#include "platform/shell/ZVFeature.h"

namespace Zadovov {

namespace {
// A JavaScript string literal: quotes, backslashes and line breaks escaped.
std::string literal(const std::string& text) { return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

// The web view's kept session, when it has one.
CustomWKWebViewProtocol* keptSession(const std::shared_ptr<sdk::WebView>& webView) {
    return dynamic_cast<CustomWKWebViewProtocol*>(webView.get());
}

// Loads an address: through the kept session (restored first) when there is one.
void loadAddress(const std::shared_ptr<sdk::WebView>& webView, const std::string& address) {
    if (!webView) return;
    if (auto* kept = keptSession(webView)) return kept->load(address);
    if (auto url = sdk::URL::fromString(address)) webView->load(sdk::URLRequest(*url));
}

std::optional<std::string> queryValue(const sdk::URL& url, const std::string& name) {
    auto components = sdk::URLComponents::fromString(url.absoluteString());
    auto items = components ? components->queryItems() : std::nullopt;
    if (!items) return std::nullopt;
    for (const auto& item : *items) {
        if (item.name == name) return item.value;
    }
    return std::nullopt;
}
}  // namespace

std::string SSOLoginScriptBuilder::loginScript(const std::optional<std::string>& userName,
                                               const std::optional<std::string>& password) const {
    if (!userName || !password) return {};
    return "document.getElementById(\"username\").value = " + literal(*userName) + "; " +
           "document.getElementById(\"password\").value = " + literal(*password) + "; " +
           "document.getElementById(\"kc-login\").click();";
}

bool isIdentityServerPage(const std::optional<sdk::URL>& url, const std::vector<std::string>& plainHTTPHosts) {
    if (!url) return false;
    const auto configured = sdk::URL::fromString(ZVRestSettings::infoString(SignOnKeys::ssoLoginURL));
    if (!configured || !configured->host() || configured->host()->empty()) return false;
    if (configured->scheme() == "https") return url->scheme() == "https" && url->host() == configured->host();
    // Plain http only to a host the run lets plain http reach: the same host and port.
    return configured->scheme() == "http" && sdk::isSecureTransport(*configured, plainHTTPHosts) && url->scheme() == "http" &&
           url->host() == configured->host() && url->port() == configured->port();
}

SSOBackgroundLoginNavigation::SSOBackgroundLoginNavigation(std::function<void()> completion, std::string state)
    : completion_(std::move(completion)), state_(std::move(state)) {}

void SSOBackgroundLoginNavigation::decidePolicyFor(const std::shared_ptr<sdk::WebView>& webView, const sdk::NavigationAction& action,
                                                   std::function<void(sdk::NavigationActionPolicy)> decisionHandler) {
    const auto& url = action.request.url;
    // The redirect must carry the state this sign-on sent: a page that only navigates to the
    // redirect address would otherwise pass for a finished sign-on.
    const bool isRedirect = url && DeepLinkValidator::isSSOCallbackURL(url->absoluteString(), signOnRedirectAddress()) &&
                            queryValue(*url, "state") == state_;
    if (!isRedirect) return decisionHandler(sdk::NavigationActionPolicy::allow);
    // The signed-in session's cookies are kept for the next launch.
    if (auto* kept = keptSession(webView)) kept->saveCookies();
    decisionHandler(sdk::NavigationActionPolicy::cancel);
    if (auto done = std::exchange(completion_, nullptr)) done();
}

void SSOBackgroundLoginNavigation::didFinish(const std::shared_ptr<sdk::WebView>& webView, const std::shared_ptr<sdk::Navigation>&) {
    // The remembered credentials go only into the main frame of the configured identity server's
    // own https page: any other page whose address merely holds "zodod-auth" would be handed her password.
    if (!webView || !isIdentityServerPage(webView->url())) return;
    // The identity page asks for a fresh sign-in: what was kept of the old session goes first.
    if (auto* kept = keptSession(webView)) kept->clearStoredSession();
    ZVAuthSessionStorage storage;
    const auto script = scriptBuilder_.loginScript(storage.string(ZVSessionKey::userName), storage.string(ZVSessionKey::password));
    if (!script.empty()) webView->evaluateJavaScript(script);
}

SSOBackgroundViewModel::SSOBackgroundViewModel(std::string urlToRedirect_) : urlToRedirect(std::move(urlToRedirect_)) {}

void SSOBackgroundViewModel::start() {
    const std::string state = randomStateString();
    const auto address = LoginSSOURL("zodod", "pt").ssoURL(storedCountry(), state).value_or("");
    std::weak_ptr<SSOBackgroundViewModel> weak = weak_from_this();
    timeout_ = sdk::Timer::scheduledTimer(kTimeout, false, [weak](sdk::Timer&) {
        auto self = weak.lock();
        if (self && self->onLoginFailed) self->onLoginFailed(self->urlToRedirect);
    });
    navigation = std::make_shared<SSOBackgroundLoginNavigation>(
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            if (self->timeout_) self->timeout_->invalidate();
            if (self->onLoginFinished) self->onLoginFinished(self->urlToRedirect);
        },
        state);
    if (!webView) return;
    webView->navigationDelegate = navigation;
    loadAddress(webView, address);
}

std::shared_ptr<SSOBackgroundWebViewController> SSOBackgroundWebViewController::make(const std::string& title,
                                                                                     const std::string& urlToRedirect) {
    auto screen = std::make_shared<SSOBackgroundWebViewController>();
    screen->setTitle(title);
    screen->viewModel = std::make_shared<SSOBackgroundViewModel>(urlToRedirect);
    return screen;
}

SSOBackgroundWebViewController::WebViewFactory& SSOBackgroundWebViewController::webViewFactory() {
    static WebViewFactory factory;
    return factory;
}

void SSOBackgroundWebViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    if (webView) return;
    auto root = view();
    // As wide as the view, as high as the view above the tab bar when there is one.
    auto size = root->bounds().size;
    if (auto tabs = tabBarController())
        if (auto bar = tabs->tabBar()) size.height = std::max(0.0, size.height - bar->frame().size.height);
    const sdk::Rect frame{{0, 0}, size};
    if (auto& factory = webViewFactory()) webView = factory(frame);
    if (!webView) webView = std::make_shared<sdk::WebView>(frame);
    webView->accessibilityIdentifier = "ssoWebView";
    webView->setHidden(true);
    root->addSubview(webView);
    loadingView_ = LoadingView::make();
    loadingView_->accessibilityIdentifier = "loadingView";
    startLoading();
    loading_ = true;

    std::weak_ptr<SSOBackgroundWebViewController> weak = std::static_pointer_cast<SSOBackgroundWebViewController>(shared_from_this());
    auto show = [weak](const std::string& address) {
        if (auto self = weak.lock()) self->showPage(address);
    };
    viewModel->webView = webView;
    viewModel->onLoginFinished = show;
    viewModel->onLoginFailed = show;
    viewModel->start();
}

void SSOBackgroundWebViewController::showPage(const std::string& address) {
    if (showingPage_) return;
    showingPage_ = true;
    webView->navigationDelegate = std::static_pointer_cast<SSOBackgroundWebViewController>(shared_from_this());
    loadAddress(webView, address);
}

void SSOBackgroundWebViewController::didFinish(const std::shared_ptr<sdk::WebView>& finished, const std::shared_ptr<sdk::Navigation>&) {
    // Each finished navigation keeps the session's cookies.
    if (auto* kept = keptSession(finished)) kept->saveCookies();
    if (!showingPage_ || !loading_) return;
    stopLoading();
    loading_ = false;
    webView->setHidden(false);
}

bool BackgroundSSOInsideWebViewRouter::shouldSignOnInBackground() const {
    auto& wrapper = VizCommon::VizConfigWrapper::shared();
    bool country = false;
    switch (data_.typeOfSelectedCountry) {
        case VizCommon::Country::argentina: country = true; break;
        case VizCommon::Country::chile: country = !wrapper.isOn(ZVFeature::vaskChile, false); break;
        case VizCommon::Country::colombia: country = !wrapper.isOn(ZVFeature::vaskColombia, false); break;
        default: break;
    }
    const auto& kind = data_.kindOfWebPage;
    return country && (kind == "registerReports" || kind == "registerConsultant" || kind == "myDigitalSpace");
}

void BackgroundSSOInsideWebViewRouter::open(bool animated) {
    if (!navigationController_) return;
    navigationController_->pushViewController(SSOBackgroundWebViewController::make(data_.title, data_.urlToRedirect), animated);
}

}  // namespace Zadovov
