// ZVPaymentBrowser.cpp — the in-app browser over https, and the payment alerts.
#include "features/payments/ZVPaymentBrowser.h"

#include <sdk/ui/Alerts.h>

#include "features/payments/ZVPaymentLinks.h"

namespace Zadovov::payments {

// Puts web pages and one-button alerts over a given screen. An address goes through
// paymentPageAddress before a browser is made, so a missing or refused one returns false with
// nothing presented, and the caller decides what to show instead.
bool presentSecurePage(sdk::ViewController& from, const std::optional<std::string>& address, bool animated) {
    const auto secure = address ? paymentPageAddress(*address) : std::nullopt;
    if (!secure) return false;
    auto browser = std::make_shared<sdk::SafariViewController>(*secure);
    browser->view()->accessibilityIdentifier = std::string(kPaymentBrowserIdentifier);
    from.present(browser, animated);
    return true;
}

// The action carries no handler, so the caller is not told when the alert closes; cancelStyle
// changes only the button's style.
void presentPaymentAlert(sdk::ViewController& from, const std::string& title, const std::string& message,
                         const std::string& button, bool cancelStyle) {
    auto alert = sdk::AlertController::make(title, message);
    alert->addAction(sdk::AlertAction::make(button, cancelStyle ? sdk::AlertAction::Style::cancel
                                                                : sdk::AlertAction::Style::defaultStyle));
    from.present(alert, true);
}

}  // namespace Zadovov::payments
