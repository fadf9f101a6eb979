// Proxy.h — an HTTPS proxy for a provider's requests, and the session settings it becomes.
#pragma once

#include <string>
#include <string_view>

#include <sdk/foundation/PropertyValue.h>

namespace VizNetwork {

struct Proxy {
    std::string server;  // host name or address
    int port = 0;
    bool isHTTPS = false;

    // Exactly three entries: "HTTPSEnable" (isHTTPS), "HTTPSProxy" (server), "HTTPSPort" (port).
    sdk::PropertyValue::Dictionary connectionProxyDictionary() const;

    bool operator==(const Proxy&) const = default;
};

}  // namespace VizNetwork
