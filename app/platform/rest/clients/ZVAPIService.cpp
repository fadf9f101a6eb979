// ZVAPIService.cpp — request building and error texts of the newer REST clients.
#include "platform/rest/clients/ZVAPIService.h"

#include <sdk/foundation/JSON.h>

namespace Zadovov {

namespace apiHttpMethod {
// Turns a request description into an HTTP request and an error answer into a text, and converts
// between HTTP methods and their names. makeURLRequest() takes the method name from here, and
// parseError() falls back on the description texts when the answer holds no usable message.
// Nothing is sent and no state is kept, so calls may come in any order.
std::string_view rawValue(HTTPMethod method) {
    switch (method) {
        case HTTPMethod::post: return "POST";
        case HTTPMethod::get: return "GET";
        case HTTPMethod::patch: return "PATCH";
    }
    return "GET";
}
std::optional<HTTPMethod> fromRawValue(std::string_view raw) {
    // The comparison is exact, so "get" in lower case and other methods such as "PUT" give
    // nothing.
    if (raw == "POST") return HTTPMethod::post;
    if (raw == "GET") return HTTPMethod::get;
    if (raw == "PATCH") return HTTPMethod::patch;
    return std::nullopt;
}
}  // namespace apiHttpMethod

std::string ZVAPIService::description(APIError error, std::int64_t statusCode) {
    switch (error) {
        // Only this case uses the status code; the others ignore it, which is why the parameter
        // can default to 0.
        case APIError::statusCode: return "The operation couldn't be completed. (APIError.statusCode(" + std::to_string(statusCode) + "))";
        case APIError::invalidResponse: return "The operation couldn't be completed. (APIError.invalidResponse)";
        case APIError::invalidData: return "The operation couldn't be completed. (APIError.invalidData)";
        case APIError::decodingResponseError: return "The operation couldn't be completed. (APIError.decodingResponseError)";
        case APIError::decodingError: return "The operation couldn't be completed. (APIError.decodingError)";
    }
    return {};
}

std::string ZVAPIService::description(ZVAPIServiceError error) {
    return error == ZVAPIServiceError::failedToCreateRequest
               ? "The operation couldn't be completed. (ZVAPIServiceError.failedToCreateRequest)"
               : "The operation couldn't be completed. (ZVAPIServiceError.failedToGetData)";
}

std::optional<sdk::URLRequest> ZVAPIService::makeURLRequest(const ZVRequest& request) const {
    // A missing address is the one case that yields no request; absent headers simply add none.
    if (!request.url) return std::nullopt;
    sdk::URLRequest out(*request.url, sdk::URLRequestCachePolicy::useProtocolCachePolicy, kTimeout);
    out.httpMethod = std::string(apiHttpMethod::rawValue(request.httpMethod));
    if (request.headers) {
        for (const auto& [name, value] : *request.headers) out.setValue(value, name);
    }
    return out;
}

std::string ZVAPIService::parseError(std::int64_t statusCode, const sdk::Data& data) const {
    auto parsed = sdk::json::parse(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
    // A body that is not JSON, an empty one included, gets the decoding text, and the status code
    // does not appear in it.
    if (!parsed) return description(APIError::decodingError);
    const auto& body = parsed.value();
    if (body.is_object()) {
        auto details = body.find(std::string(detailsKey));
        // The checks build on each other: front() is valid only once the array is known to be
        // non-empty. Only the first entry counts, so [{}, {"message":"x"}] gets the generic text.
        if (details != body.end() && details->is_array() && !details->empty() && details->front().is_object()) {
            auto message = details->front().find(std::string(messageKey));
            if (message != details->front().end() && message->is_string()) {
                // With status 404 and the body {"details":[{"message":"Not found"}]} the result is
                // "Error Code 404 - Not found".
                return "Error Code " + std::to_string(statusCode) + " - " + message->get<std::string>();
            }
        }
    }
    // Reached by valid JSON of any other shape; here the status code is kept in the text.
    return description(APIError::statusCode, statusCode);
}

}  // namespace Zadovov
