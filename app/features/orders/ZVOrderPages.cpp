// ZVOrderPages.cpp — checks on the addresses an order opens.
#include "features/orders/ZVOrderPages.h"

#include <sdk/net/Loopback.h>
#include <sdk/net/URL.h>

namespace Zadovov::orderPages {

std::optional<std::string> secureAddress(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    const auto url = sdk::URL::fromString(*text);
    // Plain http only to this device's loopback: the local stand-in of the document service.
    if (!url || (url->scheme() != "https" && !sdk::isLoopbackHTTP(*url))) return std::nullopt;
    const auto host = url->host();
    if (!host || host->empty()) return std::nullopt;
    return url->absoluteString();
}

std::optional<std::string> trackingAddress(const std::string& base, const std::string& orderNumber) {
    if (base.empty()) return std::nullopt;
    return secureAddress(base + sdk::addingPercentEncoding(orderNumber, sdk::CharacterSet::alphanumerics().inserting("-._~")));
}

}  // namespace Zadovov::orderPages
