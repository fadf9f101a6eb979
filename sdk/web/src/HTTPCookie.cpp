// HTTPCookie.cpp — cookie matching, its JSON form and "Set-Cookie" parsing.
#include <sdk/web/HTTPCookie.h>

#include <algorithm>
#include <cctype>
#include <ctime>

#include <libpsl.h>
#include <nlohmann/json.hpp>

namespace sdk {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string bareDomain(std::string_view domain) {
    auto d = lower(domain);
    if (!d.empty() && d.front() == '.') d.erase(0, 1);
    return d;
}

// "Wed, 21 Oct 2026 07:28:00 GMT" (and the dash form "Wed, 21-Oct-2026 07:28:00 GMT").
std::optional<Date> parseHTTPDate(std::string_view text) {
    std::string s(text);
    for (auto& c : s) {
        if (c == '-') c = ' ';
    }
    std::tm tm{};
    for (const char* format : {"%a, %d %b %Y %H:%M:%S", "%A, %d %b %y %H:%M:%S", "%d %b %Y %H:%M:%S"}) {
        tm = std::tm{};
        if (strptime(s.c_str(), format, &tm) != nullptr) {
            return Date{static_cast<double>(timegm(&tm))};
        }
    }
    return std::nullopt;
}

// A "Max-Age" as cookies write it: an optional minus and decimal digits, nothing else. Huge
// values are capped well beyond any calendar; anything else is not a Max-Age.
std::optional<double> parseMaxAge(std::string_view text) {
    bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double seconds = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        seconds = std::min(seconds * 10 + (c - '0'), 1e15);
    }
    return negative ? -seconds : seconds;
}

// Whether cookies may not be set for `domain` as a whole: a public suffix such as "com" or
// "co.uk", from the public suffix list installed on the machine.
bool isPublicSuffix(const std::string& domain) {
    static const psl_ctx_t* list = [] {
        const psl_ctx_t* latest = psl_latest(nullptr);
        return latest ? latest : psl_builtin();
    }();
    if (!list) return false;
    return psl_is_public_suffix2(list, domain.c_str(), PSL_TYPE_ANY) != 0;
}

}  // namespace

bool HTTPCookie::matchesDomain(std::string_view host) const {
    auto h = lower(host);
    auto d = bareDomain(domain);
    if (d.empty() || h.empty()) return false;
    if (h == d) return true;
    return h.size() > d.size() && h.compare(h.size() - d.size(), d.size(), d) == 0 && h[h.size() - d.size() - 1] == '.';
}

bool HTTPCookie::matches(const URL& url, Date now) const {
    auto host = url.host();
    if (!host || !matchesDomain(*host) || isExpired(now)) return false;
    if (isSecure && lower(url.scheme().value_or("")) != "https") return false;
    auto requestPath = url.path().empty() ? std::string("/") : url.path();
    if (path.empty() || path == "/") return true;
    if (requestPath.rfind(path, 0) != 0) return false;
    return requestPath.size() == path.size() || path.back() == '/' || requestPath[path.size()] == '/';
}

bool HTTPCookie::isSameCookie(const HTTPCookie& other) const {
    return name == other.name && bareDomain(domain) == bareDomain(other.domain) && path == other.path;
}

std::optional<HTTPCookie> HTTPCookie::fromSetCookieHeader(std::string_view header, const URL& url, Date now) {
    auto host = url.host();
    if (!host || host->empty()) return std::nullopt;
    HTTPCookie cookie;
    std::optional<double> maxAge;
    std::optional<Date> expires;
    bool first = true;
    while (true) {
        auto semicolon = header.find(';');
        auto part = trim(header.substr(0, semicolon));
        auto equals = part.find('=');
        auto key = trim(part.substr(0, equals));
        auto value = equals == std::string_view::npos ? std::string_view() : trim(part.substr(equals + 1));
        if (first) {
            if (equals == std::string_view::npos || key.empty()) return std::nullopt;
            cookie.name = std::string(key);
            cookie.value = std::string(value);
            first = false;
        } else if (!key.empty()) {
            auto k = lower(key);
            if (k == "domain" && !value.empty()) {
                cookie.domain = bareDomain(value);
            } else if (k == "path" && !value.empty() && value.front() == '/') {
                cookie.path = std::string(value);
            } else if (k == "expires") {
                expires = parseHTTPDate(value);
            } else if (k == "max-age") {
                // An unreadable Max-Age ("nan", "1e9", "") is ignored, as browsers do.
                if (auto seconds = parseMaxAge(value)) maxAge = seconds;
            } else if (k == "secure") {
                cookie.isSecure = true;
            } else if (k == "httponly") {
                cookie.isHTTPOnly = true;
            } else if (k == "samesite" && !value.empty()) {
                cookie.sameSitePolicy = std::string(value);
            }
        }
        if (semicolon == std::string_view::npos) break;
        header.remove_prefix(semicolon + 1);
    }
    if (!cookie.domain.empty() && isPublicSuffix(cookie.domain)) {
        // A cookie for a whole public suffix would reach every site under it: refused, unless
        // the host itself is that name, which then gets it alone.
        if (cookie.domain != lower(*host)) return std::nullopt;
        cookie.domain.clear();
    }
    if (cookie.domain.empty()) {
        cookie.domain = lower(*host);
    } else if (!cookie.matchesDomain(*host)) {
        return std::nullopt;  // a site may not set cookies for another site
    }
    if (maxAge) {
        cookie.expiresDate = now.addingTimeInterval(*maxAge);
    } else if (expires) {
        cookie.expiresDate = expires;
    }
    return cookie;
}

void to_json(nlohmann::json& j, const HTTPCookie& c) {
    j = nlohmann::json{{"name", c.name},         {"value", c.value},           {"domain", c.domain},
                       {"path", c.path},         {"isSecure", c.isSecure},     {"isHTTPOnly", c.isHTTPOnly}};
    if (c.expiresDate) j["expiresDate"] = c.expiresDate->timeIntervalSince1970;
    if (c.sameSitePolicy) j["sameSitePolicy"] = *c.sameSitePolicy;
}

void from_json(const nlohmann::json& j, HTTPCookie& c) {
    c = HTTPCookie{};
    c.name = j.at("name").get<std::string>();
    c.value = j.at("value").get<std::string>();
    c.domain = j.at("domain").get<std::string>();
    if (j.contains("path")) c.path = j.at("path").get<std::string>();
    if (j.contains("expiresDate") && j.at("expiresDate").is_number()) c.expiresDate = Date{j.at("expiresDate").get<double>()};
    if (j.contains("isSecure")) c.isSecure = j.at("isSecure").get<bool>();
    if (j.contains("isHTTPOnly")) c.isHTTPOnly = j.at("isHTTPOnly").get<bool>();
    if (j.contains("sameSitePolicy") && j.at("sameSitePolicy").is_string()) {
        c.sameSitePolicy = j.at("sameSitePolicy").get<std::string>();
    }
}

}  // namespace sdk
