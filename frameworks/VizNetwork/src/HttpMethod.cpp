// HttpMethod.cpp — the wire texts of the HTTP methods.
#include <VizNetwork/HttpMethod.h>

#include <array>
#include <utility>

namespace VizNetwork::httpMethod {

namespace {
// Maps each HTTP method to its wire text in one table, which both lookups scan, so the two
// directions cannot disagree.
constexpr std::array<std::pair<HttpMethod, std::string_view>, 5> kMethods{{
    {HttpMethod::get, "GET"},
    {HttpMethod::post, "POST"},
    {HttpMethod::put, "PUT"},
    {HttpMethod::patch, "PATCH"},
    {HttpMethod::delete_, "DELETE"},
}};
}  // namespace

std::string_view rawValue(HttpMethod method) {
    for (const auto& [m, text] : kMethods) {
        if (m == method) return text;
    }
    // Reached only for a value outside the table.
    return "GET";
}

// The match is case-sensitive: "get" yields nothing.
std::optional<HttpMethod> fromRawValue(std::string_view text) {
    for (const auto& [m, raw] : kMethods) {
        if (raw == text) return m;
    }
    return std::nullopt;
}

}  // namespace VizNetwork::httpMethod
