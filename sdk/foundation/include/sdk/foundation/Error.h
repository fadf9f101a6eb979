// Error.h — the platform-shaped error: domain, code, description and user info.
#pragma once

#include <map>
#include <ostream>
#include <string>

namespace sdk {

struct Error {
    std::string domain;
    long code = 0;
    std::string localizedDescription;
    std::map<std::string, std::string> userInfo;

    bool operator==(const Error&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Error& e) {
    return os << e.domain << "(" << e.code << "): " << e.localizedDescription;
}

// Domains and codes the URL loading system reports (the values callers compare).
namespace URLError {
inline constexpr const char* domain = "NSURLErrorDomain";
inline constexpr long unknown = -1;
inline constexpr long cancelled = -999;
inline constexpr long badURL = -1000;
inline constexpr long timedOut = -1001;
inline constexpr long unsupportedURL = -1002;
inline constexpr long cannotFindHost = -1003;
inline constexpr long cannotConnectToHost = -1004;
inline constexpr long networkConnectionLost = -1005;
inline constexpr long httpTooManyRedirects = -1007;
inline constexpr long notConnectedToInternet = -1009;
inline constexpr long badServerResponse = -1011;
inline constexpr long cannotDecodeContentData = -1016;
// The transport rule (TLS, or plain HTTP to a host the run names) refused an address: a redirect's.
inline constexpr long appTransportSecurityRequiresSecureConnection = -1022;
inline constexpr long dataLengthExceedsMaximum = -1103;
inline constexpr long secureConnectionFailed = -1200;
inline constexpr long serverCertificateUntrusted = -1202;
inline constexpr long cancelledAuthentication = -1012;
}  // namespace URLError

}  // namespace sdk
