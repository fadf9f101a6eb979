// ZVOrderPages.h — the web addresses an order opens in the in-app browser (invoice, report and
// the web tracking page), accepted only over https.
#pragma once

#include <optional>
#include <string>

namespace Zadovov::orderPages {

// The address when it is an https URL with a host, or a plain http one of this device's
// loopback; nothing otherwise.
std::optional<std::string> secureAddress(const std::optional<std::string>& text);
// The tracking page: the remote base text followed by the order number, percent-encoded so that it
// stays one path or query value; nothing when the result is no address of secureAddress.
std::optional<std::string> trackingAddress(const std::string& base, const std::string& orderNumber);

}  // namespace Zadovov::orderPages
