// ZVOrderPages.cpp — checks on the addresses an order opens.
#include "features/orders/ZVOrderPages.h"

#include <sdk/net/TransportSecurity.h>
#include <sdk/net/URL.h>

namespace Zadovov::orderPages {

std::optional<std::string> secureAddress(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    const auto url = sdk::URL::fromString(*text);
    // https with a host, or plain http to a host the run lets plain http reach: the in-app
    // browser cannot open any other scheme (it would fail on it), nor plain http elsewhere.
    if (!url || !sdk::isSecureTransport(*url)) return std::nullopt;
    return url->absoluteString();
}

std::optional<std::string> trackingAddress(const std::string& base, const std::string& orderNumber) {
    if (base.empty()) return std::nullopt;
    // The order number is escaped: a number holding "/", "?" or "#" would change the page asked.
    return secureAddress(base + sdk::addingPercentEncoding(orderNumber, sdk::CharacterSet::alphanumerics().inserting("-._~")));
}

}  // namespace Zadovov::orderPages
