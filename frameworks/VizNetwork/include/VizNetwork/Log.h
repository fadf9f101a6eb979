// Log.h — the lines that describe a request, a response and an error. They are composed and
// written nowhere; the values of credential-bearing header fields never appear in them.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include <sdk/net/URLRequest.h>

namespace VizNetwork {

class Response;
class VizNetworkError;

struct Log {
    // Stored for users of the framework; no operation reads it.
    static inline std::atomic<bool> verbose{false};

    // Called by the provider: compose the lines and drop them.
    static void logRequest(const sdk::URLRequest& request);
    static void logResponse(const Response& response);
    static void logError(const VizNetworkError& error);

    // The composed lines, in order.
    static std::vector<std::string> requestLines(const sdk::URLRequest& request);
    static std::vector<std::string> responseLines(const Response& response);
    static std::vector<std::string> errorLines(const VizNetworkError& error);

    // What a header's value is written as when the field carries a credential.
    static constexpr std::string_view redactedValue = "<redacted>";
    // Authorization, Proxy-Authorization, Cookie, Set-Cookie, and names that speak of a token,
    // password, secret or API key (compared without case).
    static bool isSensitiveHeader(std::string_view name);
};

}  // namespace VizNetwork
