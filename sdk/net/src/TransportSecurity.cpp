// TransportSecurity.cpp — TLS, or plain HTTP to the hosts the run names.
#include <sdk/net/TransportSecurity.h>

#include <algorithm>
#include <cstdlib>

#include <sdk/foundation/AsciiCase.h>

namespace sdk {

// Decides whether a URL counts as secure transport: https with a non-empty host does, http does
// when its host is on the given list, and other schemes do not. The list is made from a
// comma-separated setting whose entries are trimmed and lower-cased, with blank ones dropped: "
// A.test, ,b" gives "a.test" and "b".
std::vector<std::string> plainHTTPHostsOf(std::string_view setting) {
    std::vector<std::string> out;
    while (!setting.empty()) {
        const auto comma = setting.find(',');
        std::string_view host = setting.substr(0, comma);
        setting = comma == std::string_view::npos ? std::string_view() : setting.substr(comma + 1);
        while (!host.empty() && (host.front() == ' ' || host.front() == '\t')) host.remove_prefix(1);
        while (!host.empty() && (host.back() == ' ' || host.back() == '\t')) host.remove_suffix(1);
        if (!host.empty()) out.push_back(ascii::lowercased(host));
    }
    return out;
}

// Never destroyed: a transfer still starting while the process exits checks its redirects by it.
const std::vector<std::string>& plainHTTPHosts() {
    // The environment is read once, at the first call; changing the variable later has no effect
    // on this process.
    static const auto* hosts = [] {
        const char* setting = std::getenv("ZV_NET_PLAIN_HTTP_HOSTS");
        return new std::vector<std::string>(plainHTTPHostsOf(setting ? setting : ""));
    }();
    return *hosts;
}

bool isSecureTransport(const URL& url, const std::vector<std::string>& hosts) {
    const auto host = url.host();
    if (!host || host->empty()) return false;
    const auto scheme = ascii::lowercased(url.scheme().value_or(""));
    if (scheme == "https") return true;
    if (scheme != "http") return false;
    const auto name = ascii::lowercased(*host);
    // Whole names are compared, so listing "a.test" does not admit "b.a.test", and the port plays
    // no part.
    return std::any_of(hosts.begin(), hosts.end(), [&](const std::string& allowed) { return ascii::lowercased(allowed) == name; });
}

}  // namespace sdk
