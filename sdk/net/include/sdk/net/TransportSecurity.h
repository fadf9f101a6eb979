// TransportSecurity.h — whether an address may be asked at all: over TLS, or over plain HTTP only
// to a host the run's settings name. Every session holds every request and every redirect to it
// (one that does not keep to it fails with appTransportSecurityRequiresSecureConnection, nothing
// sent); the application asks it too before it hands over what the user keeps private. The
// exception is the run's to make, never the application's: "ZV_NET_PLAIN_HTTP_HOSTS" holds the
// hosts plain HTTP may reach (comma-separated, compared without case), none when it is unset, as
// on a phone. The walk and the tests' runner set it to the local servers' loopback host.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sdk/net/URL.h>

namespace sdk {

// The hosts a setting's text names: its comma-separated entries, blanks around them dropped,
// lower-cased (an IPv6 address without brackets).
std::vector<std::string> plainHTTPHostsOf(std::string_view setting);
// The hosts of "ZV_NET_PLAIN_HTTP_HOSTS", read once per process.
const std::vector<std::string>& plainHTTPHosts();

// True for an "https" address with a host, and for an "http" one whose host is among `hosts`.
bool isSecureTransport(const URL& url, const std::vector<std::string>& hosts = plainHTTPHosts());

}  // namespace sdk
