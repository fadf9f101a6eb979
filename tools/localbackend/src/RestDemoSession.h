// RestDemoSession.h — what the REST gateways of the local back end share: which access tokens
// the commercial back end accepts, which count as expired, and the helpers the REST routes use
// to read fixtures and answer errors.
#pragma once

#include <algorithm>
#include <cstdio>
#include <ctime>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "FixtureDays.h"
#include "LocalBackend.h"
#include "Runtime.h"

namespace LocalBackend::rest {

// Under the fixtures root.
inline constexpr std::string_view kFolder = "rest";

// The system token of the commercial back end's password grant.
inline constexpr std::string_view kSystemToken = "local-system-token";
// The sign-in accounts: the tokens always refused as expired.
inline constexpr std::string_view kSignInAccounts = "signin/accounts.json";

enum class TokenState { valid, expired, missing, unknown };

// Valid: the system token and the access tokens the sign-in side issued to an account's user;
// expired (498): the accounts' refused tokens.
inline TokenState tokenState(const LocalBackendConfig& config, std::string_view token) {
    if (token.empty()) return TokenState::missing;
    if (token == kSystemToken) return TokenState::valid;
    auto text = readFixture(config, kSignInAccounts);
    auto accounts = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!accounts.is_object()) return TokenState::unknown;
    for (const auto& refused : accounts.value("refusedTokens", nlohmann::json::array())) {
        if (refused.is_string() && refused.get<std::string>() == token) return TokenState::expired;
    }
    const auto owner = config.runtime ? config.runtime->tokens.consultantOf(std::string(token)) : std::nullopt;
    if (!owner) return TokenState::unknown;
    for (const auto& account : accounts.value("accounts", nlohmann::json::array())) {
        if (account.is_object() && account.value("userId", std::string()) == *owner) return TokenState::valid;
    }
    return TokenState::unknown;
}

// The token of a request: "access_token", else the "Authorization" value after its type.
inline std::string requestToken(const httplib::Request& req) {
    if (req.has_header("access_token")) return req.get_header_value("access_token");
    auto authorization = req.get_header_value("Authorization");
    auto space = authorization.find(' ');
    return space == std::string::npos ? authorization : authorization.substr(space + 1);
}

inline void answerJSON(httplib::Response& res, int status, const nlohmann::json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

// Answers 401 or 498 and returns false unless the request carries a valid token.
inline bool authorize(const LocalBackendConfig& config, const httplib::Request& req, httplib::Response& res) {
    switch (tokenState(config, requestToken(req))) {
        case TokenState::valid: return true;
        case TokenState::expired: answerJSON(res, 498, {{"message", "Token expired"}}); return false;
        default: answerJSON(res, 401, {{"message", "Unauthorized"}}); return false;
    }
}

// Dates and cycles written relative to the day the back end answers (see FixtureDays.h), so that
// a calendar always has rows this month: "{{month-2-03T15:00}}", "{{todayT09:30}}",
// "{{today-15T00:00}}" (a cycle's dates stay around the day whatever the month), "{{cycle-1}}".
inline std::string relativeDate(const std::string& text, std::time_t now) { return filledDay(text, now).value_or(text); }

inline void fillRelativeDates(nlohmann::json& value, std::time_t now) { fillFixtureDays(value, now); }

// The same written anywhere inside a text (a GraphQL answer as it is sent).
inline std::string withRelativeDates(const std::string& text, std::time_t now) { return withFixtureDays(text, now); }

// A fixture of the REST gateways as JSON; nothing when missing or not JSON.
inline std::optional<nlohmann::json> fixture(const LocalBackendConfig& config, std::string_view relative) {
    auto text = readFixture(config, std::string(kFolder) + "/" + std::string(relative));
    if (!text) return std::nullopt;
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    fillRelativeDates(parsed, std::time(nullptr));
    return parsed;
}

inline void answerFixture(const LocalBackendConfig& config, std::string_view relative, httplib::Response& res) {
    if (auto body = fixture(config, relative)) {
        answerJSON(res, 200, *body);
    } else {
        answerJSON(res, 404, {{"message", "No fixture " + std::string(relative)}});
    }
}

}  // namespace LocalBackend::rest
