// TransactionalDataStorageRequest.h — one failed user-action post waiting in the retry queue:
// its receiver, headers (never the authorisation, which is derived again at replay) and body.
#pragma once

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include <sdk/foundation/PropertyValue.h>
#include <sdk/net/URLRequest.h>

#include <RovadaCore/Request.h>

namespace RovadaCore {

struct TransactionalDataStorageRequest {
    std::string url;
    std::map<std::string, std::string> headers;
    sdk::Data body;

    bool operator==(const TransactionalDataStorageRequest&) const = default;

    // A POST of the body with the headers to the URL; nothing when the text is not a URL.
    std::optional<sdk::URLRequest> asURLRequest() const;
};
// "url", "headers" and "body" (Base64), all required.
void to_json(nlohmann::json& json, const TransactionalDataStorageRequest& request);
void from_json(const nlohmann::json& json, TransactionalDataStorageRequest& request);

}  // namespace RovadaCore
