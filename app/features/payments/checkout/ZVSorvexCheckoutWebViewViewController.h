// ZVSorvexCheckoutWebViewViewController.h — the Sorvex checkout page of a bill, full size in a web
// view with a close button: it loads and follows https addresses only (or plain http ones of this
// device) and opens no new windows.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/net/URLRequest.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/ViewController.h>
#include <sdk/web/WebView.h>

namespace Zadovov::payments {

namespace CheckoutIdentifiers {
inline constexpr std::string_view screen = "checkoutScreen";
inline constexpr std::string_view webView = "checkout.webView";
inline constexpr std::string_view close = "checkout.close";
}  // namespace CheckoutIdentifiers

// The page's address and the request that loads it (none for an address that is not
// https nor of this device).
class ZVSorvexCheckoutWebViewViewModel {
public:
    explicit ZVSorvexCheckoutWebViewViewModel(const std::string& url);
    std::optional<sdk::URL> url;
    std::optional<sdk::URLRequest> urlRequest;
};

class ZVSorvexCheckoutWebViewViewController final : public sdk::ViewController,
                                                    public sdk::NavigationDelegate,
                                                    public sdk::UIDelegate {
public:
    ZVSorvexCheckoutWebViewViewController() = default;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void loadCheckout();
    void closeAction();

    // Only https navigations are followed, so what the consultant types into the payment page never
    // travels in the clear; anything else stays out of the page.
    void decidePolicyFor(const std::shared_ptr<sdk::WebView>& webView, const sdk::NavigationAction& navigationAction,
                         std::function<void(sdk::NavigationActionPolicy)> decisionHandler) override;
    using sdk::NavigationDelegate::decidePolicyFor;
    // The page opens no window of its own.
    std::shared_ptr<sdk::WebView> createWebView(const std::shared_ptr<sdk::WebView>& webView,
                                                const std::shared_ptr<sdk::WebViewConfiguration>& configuration,
                                                const sdk::NavigationAction& navigationAction) override;

    std::shared_ptr<sdk::WebView> webView;
    std::shared_ptr<sdk::Button> closeButton;
    std::shared_ptr<ZVSorvexCheckoutWebViewViewModel> viewModel;
};

}  // namespace Zadovov::payments
