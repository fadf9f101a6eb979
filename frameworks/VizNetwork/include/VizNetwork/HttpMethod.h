// HttpMethod.h — the HTTP methods an endpoint uses, as sent on the wire.
#pragma once

#include <optional>
#include <string_view>

namespace VizNetwork {

enum class HttpMethod { get, post, put, patch, delete_ };

namespace httpMethod {
// "GET", "POST", "PUT", "PATCH", "DELETE".
std::string_view rawValue(HttpMethod method);
// Exact, case-sensitive: "get" gives nothing.
std::optional<HttpMethod> fromRawValue(std::string_view text);
}  // namespace httpMethod

}  // namespace VizNetwork
