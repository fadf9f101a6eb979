// HttpMethod.cpp — the method strings of the HTTP methods.
#include <RovadaCore/HttpMethod.h>

#include <array>
#include <string>
#include <utility>

namespace RovadaCore::httpMethod {
namespace {

// Maps HTTP methods to lower-case words and back by scanning one table, so both directions agree.
// fromRawValue matches exactly, while fromMethod folds ASCII capitals first, so "POST" becomes
// "post" and finds HttpMethod::post.
constexpr std::array<std::pair<HttpMethod, std::string_view>, 5> kMethods{{
    {HttpMethod::get, "get"},
    {HttpMethod::post, "post"},
    {HttpMethod::put, "put"},
    {HttpMethod::patch, "patch"},
    {HttpMethod::delete_, "delete"},
}};

}  // namespace

std::string_view rawValue(HttpMethod method) {
    for (const auto& [m, raw] : kMethods) {
        if (m == method) return raw;
    }
    // Reached only by a value without a row, so an enumerator left out of the table would be sent
    // as a get.
    return "get";
}

std::optional<HttpMethod> fromRawValue(std::string_view text) {
    for (const auto& [m, raw] : kMethods) {
        if (raw == text) return m;
    }
    return std::nullopt;
}

std::optional<HttpMethod> fromMethod(std::string_view text) {
    std::string lower(text);
    for (auto& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return fromRawValue(lower);
}

}  // namespace RovadaCore::httpMethod
