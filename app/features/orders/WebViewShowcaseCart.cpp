// WebViewShowcaseCart.cpp — the showcase's cart page in the core web view screen.
#include "features/orders/WebViewShowcaseCart.h"

#include <algorithm>

#include <VirazEdad/VizSessionManager.h>
#include <VizCommon/VizConfigWrapper.h>
#include <sdk/net/TransportSecurity.h>
#include <sdk/ui/Navigation.h>

#include "platform/authentication/session/LoginPersistenceManager.h"
#include "platform/shell/AppEnvironment.h"

namespace Zadovov {

namespace {

std::string encoded(const std::string& value) {
    return sdk::addingPercentEncoding(value, sdk::CharacterSet::alphanumerics().inserting("-._~"));
}

// The session storage as a persistence back end.
class SessionStorageProvider final : public VizCommon::VizPersistenceProviderType {
public:
    std::optional<std::string> string(const std::string& key) override { return storage_.string(key); }
    void setValue(const std::optional<sdk::PropertyValue>& value, const std::string& key) override { storage_.save(value, key); }
    bool synchronize() override { return true; }

private:
    ZVAuthSessionStorage storage_;
};

}  // namespace

std::shared_ptr<VizCommon::VizPersistenceManagerType> sessionTokenStore() {
    return std::make_shared<VizCommon::VizPersistenceManager>(std::make_shared<SessionStorageProvider>());
}

WebViewShowcaseCart::Environment WebViewShowcaseCart::Environment::current() {
    Environment environment;
    std::string front = infoString("ORDER_WEB_URL").value_or("");
    while (!front.empty() && front.back() == '/') front.pop_back();
    if (!front.empty()) {
        environment.defaultCartAddress = front + "/cart";
        if (auto url = sdk::URL::fromString(front); url && url->host()) environment.allowedHosts.push_back(*url->host());
    }
    environment.remoteCartAddress = [fallback = environment.defaultCartAddress] {
        return VizCommon::VizConfigWrapper::shared().stringValue(std::string(cartURLKey), fallback);
    };
    environment.country = [] { return VirazEdad::VizSessionManager::shared().getCountry(); };
    environment.appToken = [] { return VirazEdad::VizSessionManager::shared().getxAppToken(); };
    return environment;
}

WebViewShowcaseCart::WebViewShowcaseCart(std::shared_ptr<VizCommon::VizPersistenceManagerType> manager, Environment environment)
    : persistenceManager(std::move(manager)), environment_(std::move(environment)) {}

WebViewShowcaseCart::~WebViewShowcaseCart() { urlObservation.reset(); }

std::optional<sdk::URL> WebViewShowcaseCart::cartURL() const {
    if (!persistenceManager) return std::nullopt;
    const auto token = persistenceManager->string(std::string(tokenKey));
    if (!token || token->empty()) return std::nullopt;
    const std::string base = environment_.remoteCartAddress ? environment_.remoteCartAddress() : std::string();
    const std::string country = environment_.country ? environment_.country() : std::string();
    // The country and the token are escaped: a "&" or "#" in them would change the address.
    const std::string query = "?country=" + encoded(country) + "&sso_token=" + encoded(*token);
    // A configuration that names no cart page leaves the query alone, which loads no page.
    if (base.empty()) return sdk::URL::fromString(query);
    const auto page = sdk::URL::fromString(base);
    // The token leaves the application only for the environment's own cart page over https (or
    // plain http where the run's settings allow it: a local back end).
    if (!page || !page->host() || !sdk::isSecureTransport(*page)) return std::nullopt;
    const auto& hosts = environment_.allowedHosts;
    if (std::find(hosts.begin(), hosts.end(), *page->host()) == hosts.end()) return std::nullopt;
    return sdk::URL::fromString(base + query);
}

void WebViewShowcaseCart::startAt(VirazEdad::ViewControllerPtr viewController, bool) {
    const auto url = cartURL();
    if (!url) return;
    auto screen = std::make_shared<VirazEdad::CoreWebViewController>(*url);
    auto webView = screen->webView();
    webView->accessibilityIdentifier = std::string(pageIdentifier);
    webView->navigationDelegate = shared_from_this();
    std::weak_ptr<WebViewShowcaseCart> weak = shared_from_this();
    urlObservation = webView->observe(sdk::WebViewProperty::url, [weak](const std::shared_ptr<sdk::WebView>&) {
        if (auto self = weak.lock()) self->observeURL();
    });
    if (auto navigation = std::dynamic_pointer_cast<sdk::NavigationController>(viewController))
        navigation->pushViewController(screen, true);
    webViewController = screen;
}

void WebViewShowcaseCart::observeURL() {
    if (!webViewController) return;
    const auto url = webViewController->webView()->url();
    if (!url) return;
    if (url->absoluteString().find("showcase") == std::string::npos) return;
    if (auto navigation = webViewController->navigationController()) navigation->popViewController(true);
}

void WebViewShowcaseCart::didFinish(const std::shared_ptr<sdk::WebView>&, const std::shared_ptr<sdk::Navigation>&) {
    const auto token = environment_.appToken ? environment_.appToken() : std::nullopt;
    if (!token || !webViewController) return;
    webViewController->setStorageItem(VirazEdad::WebViewStorageType::localStorage, std::string(appTokenItem), *token);
    webViewController->setStorageItem(VirazEdad::WebViewStorageType::sessionStorage, std::string(accessItem), "true");
}

void registerShowcaseCart(std::function<std::shared_ptr<VizCommon::VizPersistenceManagerType>()> persistenceManager) {
    VirazEdad::Router::shared().registerType<VirazEdad::CartRouterDelegate>([persistenceManager]() -> std::any {
        auto manager = persistenceManager ? persistenceManager() : nullptr;
        return std::shared_ptr<VirazEdad::CartRouterDelegate>(std::make_shared<WebViewShowcaseCart>(std::move(manager)));
    });
}

}  // namespace Zadovov
