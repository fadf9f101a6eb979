// WebViewShowcaseCartTest.cpp — the showcase's cart: its address with the encoded country and
// token (only to the environment's https cart page), the page's storage items after each load,
// and closing on a showcase address, the page played by the test.
#include <gtest/gtest.h>

#include <map>

#include <sdk/net/TransportSecurity.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Navigation.h>

#include "features/orders/WebViewShowcaseCart.h"

namespace Zadovov::web_view_showcase_cart_test {
namespace {

class MapStore final : public VizCommon::VizPersistenceManagerType {
public:
    std::optional<std::string> string(const std::string& key) const override {
        auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    bool setValue(const std::optional<sdk::PropertyValue>&, const std::string&) const override { return true; }
    std::map<std::string, std::string> values;
};

// `remote` stands for what the configuration wrapper answers for the cart's key.
WebViewShowcaseCart::Environment environment(std::string remote = "https://pedidos.example/cart") {
    WebViewShowcaseCart::Environment e;
    e.defaultCartAddress = "https://pedidos.example/cart";
    e.allowedHosts = {"pedidos.example"};
    e.remoteCartAddress = [remote] { return remote; };
    e.country = [] { return std::string("AR"); };
    e.appToken = [] { return std::optional<std::string>("app-token-1"); };
    return e;
}

std::shared_ptr<MapStore> storeWithToken(std::string token = "a+b c&d") {
    auto store = std::make_shared<MapStore>();
    store->values["sso_token"] = std::move(token);
    return store;
}

struct OpenCart {
    std::shared_ptr<sdk::ViewController> showcase = std::make_shared<sdk::ViewController>();
    std::shared_ptr<sdk::NavigationController> navigation = std::make_shared<sdk::NavigationController>(showcase);
    std::shared_ptr<WebViewShowcaseCart> cart;
    explicit OpenCart(bool shouldSync = true, WebViewShowcaseCart::Environment e = environment()) {
        navigation->view();
        cart = std::make_shared<WebViewShowcaseCart>(storeWithToken(), std::move(e));
        cart->startAt(navigation, shouldSync);
        sdk::test::drainMainQueue();
        if (cart->webViewController) {
            cart->webViewController->loadViewIfNeeded();
            sdk::test::drainMainQueue();
        }
    }
    sdk::WebPage& page() { return cart->webViewController->webView()->page(); }
};

TEST(WebViewShowcaseCart, TheAddressCarriesTheEncodedCountryAndTokenToTheEnvironmentsCartPage) {
    WebViewShowcaseCart cart(storeWithToken(), environment());
    ASSERT_TRUE(cart.cartURL());
    EXPECT_EQ(cart.cartURL()->absoluteString(), "https://pedidos.example/cart?country=AR&sso_token=a%2Bb%20c%26d");
    // A configured page on the same host is taken.
    WebViewShowcaseCart configured(storeWithToken("t"), environment("https://pedidos.example/v2/cart"));
    EXPECT_EQ(configured.cartURL()->absoluteString(), "https://pedidos.example/v2/cart?country=AR&sso_token=t");
    // A configuration without the cart's address opens the screen on the query alone: no page.
    OpenCart unnamed(true, environment(""));
    ASSERT_TRUE(unnamed.cart->webViewController);
    EXPECT_EQ(unnamed.navigation->topViewController(), unnamed.cart->webViewController);
    EXPECT_EQ(unnamed.cart->cartURL()->absoluteString(), "?country=AR&sso_token=a%2Bb%20c%26d");
    EXPECT_FALSE(unnamed.cart->cartURL()->host());
}

TEST(WebViewShowcaseCart, TheTokenGoesNowhereElse) {
    struct Case {
        const char* name;
        std::string remote;
    };
    const Case cases[] = {{"another host", "https://elsewhere.example/cart"},
                          {"not https", "http://pedidos.example/cart"},
                          {"not an address", "::"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WebViewShowcaseCart cart(storeWithToken(), environment(c.remote));
        EXPECT_FALSE(cart.cartURL());
    }
    // Plain http is refused for a host of the network, also when the loopback one is allowed too.
    auto withLoopback = environment("http://pedidos.example/cart");
    withLoopback.allowedHosts.push_back("127.0.0.1");
    EXPECT_FALSE(WebViewShowcaseCart(storeWithToken(), withLoopback).cartURL());
    WebViewShowcaseCart noToken(std::make_shared<MapStore>(), environment());
    EXPECT_FALSE(noToken.cartURL());
    OpenCart refused(true, environment("http://pedidos.example/cart"));
    EXPECT_FALSE(refused.cart->webViewController);
    EXPECT_EQ(refused.navigation->viewControllers().size(), 1u);
}

TEST(WebViewShowcaseCart, APlainHttpPageOnlyOnAHostTheRunAllows) {
    // The tests run as the walk does: plain http may reach the local back end's 127.0.0.1 only.
    ASSERT_EQ(sdk::plainHTTPHosts(), std::vector<std::string>{"127.0.0.1"}) << "the tests' run sets ZV_NET_PLAIN_HTTP_HOSTS";
    // The order front end of a local run.
    auto local = environment("http://127.0.0.1:8080/orders-web/cart");
    local.allowedHosts = {"127.0.0.1"};
    WebViewShowcaseCart cart(storeWithToken("t"), local);
    ASSERT_TRUE(cart.cartURL());
    EXPECT_EQ(cart.cartURL()->absoluteString(), "http://127.0.0.1:8080/orders-web/cart?country=AR&sso_token=t");
    // A loopback host the run does not name is refused like any other, even as the environment's.
    auto unnamed = environment("http://localhost:8080/orders-web/cart");
    unnamed.allowedHosts = {"localhost"};
    EXPECT_FALSE(WebViewShowcaseCart(storeWithToken("t"), unnamed).cartURL());
    // Another host than the environment's stays refused, loopback or not.
    auto other = environment("http://localhost:8080/orders-web/cart");
    other.allowedHosts = {"127.0.0.1"};
    EXPECT_FALSE(WebViewShowcaseCart(storeWithToken("t"), other).cartURL());
}

TEST(WebViewShowcaseCart, OpensAlikeWhateverTheSyncFlagAndHandsThePageTheTokenAfterEachLoad) {
    for (bool sync : {true, false}) {
        SCOPED_TRACE(sync);
        OpenCart open(sync);
        ASSERT_TRUE(open.cart->webViewController);
        EXPECT_EQ(open.navigation->topViewController(), open.cart->webViewController);
        EXPECT_EQ(open.cart->webViewController->webView()->accessibilityIdentifier, "showcaseCart.webView");
        ASSERT_TRUE(open.page().complete("Carrito"));
        sdk::test::drainMainQueue();
        EXPECT_EQ(open.page().localStorage().at("showcase-x-app-token"), "app-token-1");
        EXPECT_EQ(open.page().sessionStorage().at("showcaseAccess"), "true");
        // A further page inside the cart gets them again.
        open.page().setLocalStorageItem("showcase-x-app-token", "gone");
        open.page().navigate(*sdk::URL::fromString("https://pedidos.example/cart/step2"));
        sdk::test::drainMainQueue();
        ASSERT_TRUE(open.page().complete());
        sdk::test::drainMainQueue();
        EXPECT_EQ(open.page().localStorage().at("showcase-x-app-token"), "app-token-1");
    }
}

TEST(WebViewShowcaseCart, AShowcaseAddressClosesTheCartAndACapitalisedOneDoesNot) {
    OpenCart open;
    ASSERT_TRUE(open.page().complete());
    sdk::test::drainMainQueue();
    open.page().navigate(*sdk::URL::fromString("https://pedidos.example/Showcase"));
    sdk::test::drainMainQueue();
    open.page().complete();
    sdk::test::drainMainQueue();
    EXPECT_EQ(open.navigation->viewControllers().size(), 2u);
    open.page().navigate(*sdk::URL::fromString("https://pedidos.example/back?to=showcase"));
    sdk::test::drainMainQueue();
    open.page().complete();
    sdk::test::drainMainQueue();
    EXPECT_EQ(open.navigation->viewControllers().size(), 1u);
    EXPECT_EQ(open.navigation->topViewController(), open.showcase);
}

TEST(WebViewShowcaseCart, TheRouterMakesANewCartEachTime) {
    registerShowcaseCart([] { return std::make_shared<MapStore>(); });
    auto first = VirazEdad::Router::shared().cart();
    auto second = VirazEdad::Router::shared().cart();
    ASSERT_TRUE(first);
    EXPECT_NE(first, second);
    VirazEdad::Router::shared().unregisterType<VirazEdad::CartRouterDelegate>();
}

}  // namespace
}  // namespace Zadovov::web_view_showcase_cart_test
