// TransactionalDataStorageRequest.cpp — the stored form of a failed post and its replay request.
#include "TransactionalData/TransactionalDataStorageRequest.h"

#include <sdk/foundation/JSON.h>

namespace RovadaCore {

std::optional<sdk::URLRequest> TransactionalDataStorageRequest::asURLRequest() const {
    auto address = sdk::URL::fromString(url);
    if (!address) return std::nullopt;
    sdk::URLRequest request(*address, sdk::URLRequestCachePolicy::useProtocolCachePolicy, Request::timeoutInterval);
    request.httpMethod = std::string(httpMethod::rawValue(HttpMethod::post));
    for (const auto& [field, value] : headers) request.addValue(value, field);
    request.httpBody = body;
    return request;
}

void to_json(nlohmann::json& json, const TransactionalDataStorageRequest& request) {
    json = nlohmann::json{{"url", request.url},
                          {"headers", request.headers},
                          {"body", sdk::json::base64Encode(request.body)}};
}

void from_json(const nlohmann::json& json, TransactionalDataStorageRequest& request) {
    sdk::json::require(json, "url", request.url);
    sdk::json::detail::checkObject(json);
    auto headers = json.find("headers");
    if (headers == json.end()) {
        sdk::json::detail::fail(sdk::DecodingError::Kind::keyNotFound, {"headers"}, "No value associated with key \"headers\".");
    }
    if (!headers->is_object()) {
        sdk::json::detail::fail(sdk::DecodingError::Kind::typeMismatch, {"headers"}, "Expected a dictionary of texts.");
    }
    request.headers.clear();
    for (const auto& [name, value] : headers->items()) {
        if (!value.is_string()) {
            sdk::json::detail::fail(sdk::DecodingError::Kind::typeMismatch, {"headers", name}, "Expected a text.");
        }
        request.headers.emplace(name, value.get<std::string>());
    }
    std::string body;
    sdk::json::require(json, "body", body);
    auto bytes = sdk::json::base64Decode(body);
    if (!bytes) sdk::json::detail::fail(sdk::DecodingError::Kind::dataCorrupted, {"body"}, "Encountered Data is not valid Base64.");
    request.body = std::move(*bytes);
}

}  // namespace RovadaCore
