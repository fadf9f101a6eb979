// URLRequest.cpp — header-field access of a request and case-blind header-name ordering.
#include <sdk/net/URLRequest.h>

#include <algorithm>
#include <cctype>

namespace sdk {

bool CaseInsensitiveLess::operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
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
