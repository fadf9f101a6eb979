// ZVTokenRecords.cpp — token answers and request parameters.
#include "platform/authentication/session/ZVTokenRecords.h"

#define ZV_FIELD(R, name) field<R>(#name, &R::name)

namespace Zadovov {
namespace {

template <class R>
ZVFieldSpec<R> fieldSpec(std::string name, std::string key, std::function<void(R&, const ZVJson&)> read,
                    std::function<std::optional<ZVJson>(const R&)> write) {
    ZVFieldSpec<R> out;
    out.name = std::move(name);
    out.key = std::move(key);
    out.read = [read](R& r, const ZVJson& v, int) { read(r, v); };
    out.write = std::move(write);
    return out;
}

// The second spelling of a key is only read; the record writes its field under the first.
template <class R>
ZVFieldSpec<R> textAlias(std::string name, std::string key, std::optional<std::string> R::*member, bool writes) {
    return fieldSpec<R>(
        std::move(name), std::move(key),
        [member](R& r, const ZVJson& v) { r.*member = v.is_string() ? std::optional(v.get<std::string>()) : std::nullopt; },
        [member, writes](const R& r) -> std::optional<ZVJson> {
            if (!writes || !(r.*member)) return std::nullopt;
            return ZVJson(*(r.*member));
        });
}

template <class R>
std::vector<ZVFieldSpec<R>> tokenFields() {
    auto expires = [](R& r, const ZVJson& v) { r.expiresIn = v.is_number_integer() ? v.get<std::int64_t>() : 0; };
    auto writeExpires = [](const R& r) -> std::optional<ZVJson> { return ZVJson(r.expiresIn); };
    return {textAlias<R>("accessToken", "accessToken", &R::accessToken, true),
            textAlias<R>("accessToken", "access_token", &R::accessToken, false),
            textAlias<R>("tokenType", "tokenType", &R::tokenType, true),
            textAlias<R>("tokenType", "token_type", &R::tokenType, false),
            fieldSpec<R>("expiresIn", "expiresIn", expires, writeExpires),
            fieldSpec<R>("expiresIn", "expires_in", expires, [](const R&) -> std::optional<ZVJson> { return std::nullopt; }),
            ZV_FIELD(R, refreshToken)};
}

}  // namespace

const ZVFieldTable<ZVSessionModelToken>& ZVSessionModelToken::fieldTable() {
    static const ZVFieldTable<ZVSessionModelToken> table(tokenFields<ZVSessionModelToken>());
    return table;
}

const ZVFieldTable<ZVSensediaModelToken>& ZVSensediaModelToken::fieldTable() {
    using R = ZVSensediaModelToken;
    static const ZVFieldTable<R> table = [] {
        auto fields = tokenFields<R>();
        fields.push_back(ZV_FIELD(R, token));
        fields.push_back(ZV_FIELD(R, authorized_sync));
        return ZVFieldTable<R>(std::move(fields));
    }();
    return table;
}

const ZVFieldTable<ZVQelvonModelToken>& ZVQelvonModelToken::fieldTable() {
    using R = ZVQelvonModelToken;
    static const ZVFieldTable<R> table{ZV_FIELD(R, token), ZV_FIELD(R, date_expired)};
    return table;
}

std::optional<AuthType> authTypeFromRawValue(std::string_view raw) {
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
