// HTTPCookie.h — one HTTP cookie: name, value, domain, path, expiry and flags; its JSON form and
// the parsing of a "Set-Cookie" header value.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include <sdk/foundation/Date.h>
#include <sdk/net/URL.h>

namespace sdk {

struct HTTPCookie {
    std::string name;
    std::string value;
    std::string domain;  // a leading "." (or none) covers the subdomains alike
    std::string path = "/";
    std::optional<Date> expiresDate;  // none: a session cookie
    bool isSecure = false;
    bool isHTTPOnly = false;
    std::optional<std::string> sameSitePolicy;  // "Lax", "Strict", "None"

    bool isSessionOnly() const { return !expiresDate.has_value(); }
    bool isExpired(Date now) const { return expiresDate && expiresDate->timeIntervalSince1970 <= now.timeIntervalSince1970; }
    // Whether a request to `host` carries the cookie (the domain itself or one of its subdomains).
    bool matchesDomain(std::string_view host) const;
    // Whether a request to `url` carries it: domain, path prefix, secure scheme, not expired.
    bool matches(const URL& url, Date now) const;
    // Cookies are one cookie when name, domain and path are the same.
    bool isSameCookie(const HTTPCookie& other) const;

    // A "Set-Cookie" value received from `url`: "name=value; Domain=...; Path=...; Expires=...;
    // Max-Age=...; Secure; HttpOnly; SameSite=...". Nothing when malformed or when the domain is
    // not the host's own or a parent of it.
    static std::optional<HTTPCookie> fromSetCookieHeader(std::string_view header, const URL& url, Date now);

    bool operator==(const HTTPCookie&) const = default;
};

void to_json(nlohmann::json& j, const HTTPCookie& cookie);
void from_json(const nlohmann::json& j, HTTPCookie& cookie);

}  // namespace sdk
