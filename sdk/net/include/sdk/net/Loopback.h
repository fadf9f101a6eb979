// Loopback.h — whether an address names this device's own loopback, where a local stand-in of a
// service (the bundled back end, a test server) answers plain http.
#pragma once

#include <string_view>

namespace sdk {

class URL;

// "127.0.0.1", "localhost" (in any case) or the IPv6 loopback, with or without its brackets.
bool isLoopbackHost(std::string_view host);
// A plain http address of a loopback host.
bool isLoopbackHTTP(const URL& url);

}  // namespace sdk
