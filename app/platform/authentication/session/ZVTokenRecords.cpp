// ZVTokenRecords.cpp — token answers and request parameters.
#include "platform/authentication/session/ZVTokenRecords.h"

// Fills token answers through field tables and carries token requests to and from JSON. The two
// request forms do not mirror each other: asParameters writes "grant_type", while
// tokenRequestFromJson never reads it, so a request read back keeps its default authType.
#define ZV_FIELD(R, name) field<R>(#name, &R::name)

namespace Zadovov {

const ZVFieldTable<ZVSensediaModelToken>& ZVSensediaModelToken::fieldTable() {
    using R = ZVSensediaModelToken;
    // Takes in the base record's entries, so the inherited fields are filled from the same answer.
    static const ZVFieldTable<R> table =
        ZVFieldTable<R>::including(ZVModelToken::fieldTable(), {ZV_FIELD(R, token), ZV_FIELD(R, authorized_sync)});
    return table;
}

const ZVFieldTable<ZVQelvonModelToken>& ZVQelvonModelToken::fieldTable() {
    using R = ZVQelvonModelToken;
    // No entry for error, so this table never fills it from an answer.
    static const ZVFieldTable<R> table{ZV_FIELD(R, token), ZV_FIELD(R, date_expired)};
    return table;
}

std::optional<AuthType> authTypeFromRawValue(std::string_view raw) {
    // A new AuthType must join this list, or its raw value gives nothing.
    for (AuthType t : {AuthType::code, AuthType::password, AuthType::refreshToken}) {
        if (grantType(t) == raw) return t;
    }
    return std::nullopt;
}

nlohmann::ordered_json asParameters(const ZVModelTokenRequest& r) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    if (r.username) out["username"] = *r.username;
    if (r.password) out["password"] = *r.password;
    out["grant_type"] = std::string(grantType(r.authType));
    if (r.refreshToken) out["refreshToken"] = *r.refreshToken;
    if (r.code) out["code"] = *r.code;
    if (r.redirectUri) out["redirectUri"] = *r.redirectUri;
    return out;
}

ZVModelTokenRequest tokenRequestFromJson(const nlohmann::json& json) {
    ZVModelTokenRequest r;
    if (!json.is_object()) return r;
    auto text = [&](const char* key) -> std::optional<std::string> {
        auto it = json.find(key);
        if (it != json.end() && it->is_string()) return it->get<std::string>();
        return std::nullopt;
    };
    // "username" wins by mere presence: {"username": 5, "user": "ana"} gives no user name, since
    // "user" is read only when the other key is absent.
    r.username = json.contains("username") ? text("username") : text("user");
    r.password = text("password");
    r.code = text("code");
    r.redirectUri = text("redirectUri");
    r.refreshToken = text("refreshToken");
    return r;
}

nlohmann::json parameters(const std::optional<std::string>& newPassword) {
    if (!newPassword) return nlohmann::json::object();
    return {{"newPassword", *newPassword}};
}

}  // namespace Zadovov
