// HttpMethod.h — the HTTP methods of the selling frameworks' requests, as put on the request.
#pragma once

#include <optional>
#include <string_view>

namespace RovadaCore {

enum class HttpMethod { get, post, put, patch, delete_ };

namespace httpMethod {
// "get", "post", "put", "patch", "delete" (lower case, also the method string sent).
std::string_view rawValue(HttpMethod method);
// Exact match of a lower-case raw value: "POST" gives nothing.
std::optional<HttpMethod> fromRawValue(std::string_view text);
// The same after lower-casing the text: "POST" gives post.
std::optional<HttpMethod> fromMethod(std::string_view text);
}  // namespace httpMethod

}  // namespace RovadaCore
