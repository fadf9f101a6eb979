// Loopback.cpp — this device's own loopback host names.
#include <sdk/net/Loopback.h>

#include <sdk/net/URL.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace sdk {

bool isLoopbackHost(std::string_view host) {
    std::string name(host);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name == "127.0.0.1" || name == "localhost" || name == "::1" || name == "[::1]";
}

bool isLoopbackHTTP(const URL& url) {
    const auto host = url.host();
    return url.scheme() == "http" && host && isLoopbackHost(*host);
}

}  // namespace sdk
