// ZVPaymentBrowser.h — how the payment screens open a web page: the in-app browser on an https
// address only, and their simple alerts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <sdk/ui/ViewController.h>

namespace Zadovov::payments {

// The in-app browser's identifier.
inline constexpr std::string_view kPaymentBrowserIdentifier = "payments.browser";

// Presents the in-app browser on the address when it is a payment page's (https, or http of this
// device itself: true); nothing otherwise (false).
bool presentSecurePage(sdk::ViewController& from, const std::optional<std::string>& address, bool animated = true);

// An alert with one button that only closes it.
void presentPaymentAlert(sdk::ViewController& from, const std::string& title, const std::string& message,
                         const std::string& button, bool cancelStyle);

}  // namespace Zadovov::payments
