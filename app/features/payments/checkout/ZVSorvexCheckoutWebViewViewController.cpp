// ZVSorvexCheckoutWebViewViewController.cpp — the checkout page's web view and its policy.
#include "features/payments/checkout/ZVSorvexCheckoutWebViewViewController.h"

#include "features/payments/ZVPaymentLinks.h"
#include "platform/uikit/Localization.h"

namespace Zadovov::payments {

// Shows a payment page in a web view that is held to the addresses checkoutPageAddress accepts.
// The view model turns a text into a URL and a GET request, and leaves the request empty when the
// text is refused. When the view loads, the controller builds the web view, becomes its navigation
// and UI delegate and calls loadCheckout; navigations then pass the same address check in
// decidePolicyFor. The controller's viewModel has to be set before its view loads, or loadCheckout
// must be called again.
ZVSorvexCheckoutWebViewViewModel::ZVSorvexCheckoutWebViewViewModel(const std::string& text) {
    const auto secure = checkoutPageAddress(text);
    if (!secure) return;
    url = sdk::URL::fromString(*secure);
    // An accepted address can still fail to parse; urlRequest then stays empty and loadCheckout
    // loads nothing.
    if (!url) return;
    sdk::URLRequest request;
    request.url = url;
    request.httpMethod = "GET";
    urlRequest = request;
}

void ZVSorvexCheckoutWebViewViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    view()->accessibilityIdentifier = std::string(CheckoutIdentifiers::screen);
    view()->setBackgroundColor(sdk::Color::whiteColor());
    webView = std::make_shared<sdk::WebView>(view()->bounds());
    webView->accessibilityIdentifier = std::string(CheckoutIdentifiers::webView);
    auto self = std::static_pointer_cast<ZVSorvexCheckoutWebViewViewController>(shared_from_this());
    webView->navigationDelegate = std::static_pointer_cast<sdk::NavigationDelegate>(self);
    webView->uiDelegate = std::static_pointer_cast<sdk::UIDelegate>(self);
    view()->addSubview(webView);
    closeButton = sdk::Button::make();
    closeButton->accessibilityIdentifier = std::string(CheckoutIdentifiers::close);
    closeButton->setTitle(localized("checkout.close"));
    // The controller owns the button and the button keeps its action, so a strong capture would be
    // a cycle.
    std::weak_ptr<ZVSorvexCheckoutWebViewViewController> weak = self;
    closeButton->addAction(
        [weak](sdk::Control&) {
            if (auto me = weak.lock()) me->closeAction();
        },
        sdk::ControlEvent::touchUpInside);
    view()->addSubview(closeButton);
    // Comes last, once both delegates are set, so the first load already meets this screen's
    // policy.
    loadCheckout();
}

void ZVSorvexCheckoutWebViewViewController::viewDidLayoutSubviews() {
    sdk::ViewController::viewDidLayoutSubviews();
    const auto bounds = view()->bounds();
    const double top = view()->safeAreaInsets().top;
    // With a width of 375 and a top inset of 20 the button spans x 279 to 367 and y 24 to 60, and
    // the page starts at 64.
    closeButton->setFrame(sdk::Rect(bounds.width() - 96, top + 4, 88, 36));
    webView->setFrame(sdk::Rect(0, top + 44, bounds.width(), std::max(0.0, bounds.height() - top - 44)));
}

void ZVSorvexCheckoutWebViewViewController::loadCheckout() {
    if (!viewModel || !viewModel->urlRequest || !webView) return;
    webView->load(*viewModel->urlRequest);
}

void ZVSorvexCheckoutWebViewViewController::closeAction() { dismiss(true); }

void ZVSorvexCheckoutWebViewViewController::decidePolicyFor(const std::shared_ptr<sdk::WebView>&,
                                                            const sdk::NavigationAction& action,
                                                            std::function<void(sdk::NavigationActionPolicy)> decisionHandler) {
    // A navigation without a URL counts as not secure.
    const bool secure = action.request.url && checkoutPageAddress(action.request.url->absoluteString());
    // A link meant for a new window is not followed either: the page keeps its one window.
    const bool newWindow = !action.targetFrame.has_value();
    // The handler is called exactly once, on either outcome; the web view waits for this answer.
    decisionHandler(secure && !newWindow ? sdk::NavigationActionPolicy::allow : sdk::NavigationActionPolicy::cancel);
}

std::shared_ptr<sdk::WebView> ZVSorvexCheckoutWebViewViewController::createWebView(
    const std::shared_ptr<sdk::WebView>&, const std::shared_ptr<sdk::WebViewConfiguration>&, const sdk::NavigationAction&) {
    // Null tells the web view that no window was made for the request.
    return nullptr;
}

}  // namespace Zadovov::payments
