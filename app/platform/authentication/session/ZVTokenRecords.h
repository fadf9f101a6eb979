// ZVTokenRecords.h — the token answers of the back ends (the gateway's, the API gateway's and
// the per-country back end's) and the parameter forms of the token and new-password requests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/graphql/clients/GraphQLLoginClients.h"
#include "platform/rest/models/ZVModelBase.h"
#include "platform/rest/models/ZVSubcycleModels.h"

namespace Zadovov {

// The token answer that the commercial back end's token derives from too.
using ZVSessionModelToken = ZVModelToken;

struct ZVSensediaModelToken : ZVModelToken {
    std::optional<std::string> token;
    std::optional<std::string> authorized_sync;
    static const ZVFieldTable<ZVSensediaModelToken>& fieldTable();
};

struct ZVQelvonModelToken : ZVModelBase {
    std::optional<std::int64_t> error;  // code only
    std::optional<std::string> token;
    std::optional<std::string> date_expired;
    static const ZVFieldTable<ZVQelvonModelToken>& fieldTable();
};

// The grant type of an exact raw value; nothing for any other text.
std::optional<AuthType> authTypeFromRawValue(std::string_view raw);

// The request's parameters, in this order: "username", "password" (when set), "grant_type"
// (always), "refreshToken", "code", "redirectUri" (when set).
nlohmann::ordered_json asParameters(const ZVModelTokenRequest& request);
// A request from JSON: "user" or "username" for the user name, the other members by name.
ZVModelTokenRequest tokenRequestFromJson(const nlohmann::json& json);
// {"newPassword": ...}, or the empty map without a password.
nlohmann::json parameters(const std::optional<std::string>& newPassword);

}  // namespace Zadovov
