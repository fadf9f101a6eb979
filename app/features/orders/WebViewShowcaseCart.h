// WebViewShowcaseCart.h — the showcase's cart router: the order front end's cart page in the core
// web view screen, opened with the consultant's country and sign-on token, handed the
// application token through the page's storage, and closed when the page goes back to the
// showcase.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <VirazEdad/CoreWebViewController.h>
#include <VirazEdad/Router.h>
#include <VizCommon/VizPersistenceManager.h>
#include <sdk/web/WebView.h>

namespace Zadovov {

class WebViewShowcaseCart final : public VirazEdad::CartRouterDelegate,
                                  public sdk::NavigationDelegate,
                                  public std::enable_shared_from_this<WebViewShowcaseCart> {
public:
    static constexpr std::string_view cartURLKey = "klv_cart_url";
    static constexpr std::string_view tokenKey = "sso_token";
    static constexpr std::string_view appTokenItem = "showcase-x-app-token";
    static constexpr std::string_view accessItem = "showcaseAccess";
    // The identifier of the cart page's web view.
    static constexpr std::string_view pageIdentifier = "showcaseCart.webView";

    // Where the cart page may be and what the page is handed.
    struct Environment {
        // The running environment's cart page: the default of the remote address, taken when no
        // configuration provider is installed.
        std::string defaultCartAddress;
        // The hosts the country and the token may be sent to (over https only, or over plain
        // http to a host the run's settings allow: sdk/net/TransportSecurity.h).
        std::vector<std::string> allowedHosts;
        std::function<std::string()> remoteCartAddress;   // the configuration's text (empty: none)
        std::function<std::string()> country;              // the session's country
        std::function<std::optional<std::string>()> appToken;  // the session's application token
        // The environment of the running application: its order front end ("ORDER_WEB_URL").
        static Environment current();
    };

    explicit WebViewShowcaseCart(std::shared_ptr<VizCommon::VizPersistenceManagerType> persistenceManager,
                                 Environment environment = Environment::current());
    ~WebViewShowcaseCart() override;

    // Opens the cart; `shouldSync` changes nothing.
    void startAt(VirazEdad::ViewControllerPtr viewController, bool shouldSync) override;
    void didFinish(const std::shared_ptr<sdk::WebView>& webView, const std::shared_ptr<sdk::Navigation>& navigation) override;
    // The page's address changed: an address of the showcase closes the cart.
    void observeURL();

    // The cart page's address with the country and token, percent-encoded; nothing without a
    // token or when the page is no https address (nor a plain http one the run's settings allow)
    // of an allowed host. A configuration that names no page gives the query alone.
    std::optional<sdk::URL> cartURL() const;

    const std::shared_ptr<VizCommon::VizPersistenceManagerType> persistenceManager;
    std::shared_ptr<VirazEdad::CoreWebViewController> webViewController;
    std::shared_ptr<sdk::WebViewObservation> urlObservation;

private:
    Environment environment_;
};

// The store in which sign-in keeps the single sign-on token (the secure session storage).
std::shared_ptr<VizCommon::VizPersistenceManagerType> sessionTokenStore();

// Registers the cart router with the core module's router registry: each resolution makes a
// new cart over `persistenceManager`.
void registerShowcaseCart(std::function<std::shared_ptr<VizCommon::VizPersistenceManagerType>()> persistenceManager);

}  // namespace Zadovov
