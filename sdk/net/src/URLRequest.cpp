// URLRequest.cpp — header-field access of a request and case-blind header-name ordering.
#include <sdk/net/URLRequest.h>

#include <algorithm>
#include <cctype>

namespace sdk {

// Field names are ASCII tokens: letters fold to lower case as in the "C" locale, whatever
// the process's locale, and without a call per character.
bool CaseInsensitiveLess::operator()(std::string_view a, std::string_view b) const {
    const auto fold = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return static_cast<unsigned char>(u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u);
    };
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = fold(a[i]);
        const unsigned char y = fold(b[i]);
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

void URLRequest::setValue(std::optional<std::string> value, std::string_view field) {
    auto it = allHTTPHeaderFields.find(field);
    if (!value) {
        if (it != allHTTPHeaderFields.end()) allHTTPHeaderFields.erase(it);
        return;
    }
    if (it != allHTTPHeaderFields.end()) {
        it->second = std::move(*value);
    } else {
        allHTTPHeaderFields.emplace(std::string(field), std::move(*value));
    }
}

void URLRequest::addValue(std::string_view value, std::string_view field) {
    auto it = allHTTPHeaderFields.find(field);
    if (it == allHTTPHeaderFields.end()) {
        allHTTPHeaderFields.emplace(std::string(field), std::string(value));
    } else {
        it->second += ",";
        it->second += value;
    }
}

std::optional<std::string> URLRequest::value(std::string_view field) const {
    auto it = allHTTPHeaderFields.find(field);
    if (it == allHTTPHeaderFields.end()) return std::nullopt;
    return it->second;
}

}  // namespace sdk
