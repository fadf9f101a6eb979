// ZVAPIService.h — the request builder of the newer REST clients: a request description
// becomes an HTTP request, and an error answer becomes one line for the user.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/foundation/PropertyValue.h>
#include <sdk/net/URLRequest.h>

#include "platform/rest/clients/ZVServiceHttp.h"

namespace Zadovov {

enum class HTTPMethod { post, get, patch };
namespace apiHttpMethod {
std::string_view rawValue(HTTPMethod method);
std::optional<HTTPMethod> fromRawValue(std::string_view raw);
}  // namespace apiHttpMethod

// A request description of the newer clients.
struct ZVRequest {
    std::optional<sdk::URL> url;
    HTTPMethod httpMethod = HTTPMethod::get;
    std::optional<ZVHeaders> headers;
};

class ZVAPIServiceProtocol {
public:
    virtual ~ZVAPIServiceProtocol() = default;
    virtual std::optional<sdk::URLRequest> makeURLRequest(const ZVRequest& request) const = 0;
};

class ZVAPIService final : public ZVAPIServiceProtocol {
public:
    enum class APIError { statusCode, invalidResponse, invalidData, decodingResponseError, decodingError };
    enum class ZVAPIServiceError { failedToCreateRequest, failedToGetData };
    static constexpr std::string_view detailsKey = "details";
    static constexpr std::string_view messageKey = "message";
    static constexpr double kTimeout = 60.0;

    // The generic descriptions of the two error kinds.
    static std::string description(APIError error, std::int64_t statusCode = 0);
    static std::string description(ZVAPIServiceError error);

    std::optional<sdk::URLRequest> makeURLRequest(const ZVRequest& request) const override;
    // "Error Code <status> - <message>" from the first "details" entry, else a generic text.
    std::string parseError(std::int64_t statusCode, const sdk::Data& data) const;
};

}  // namespace Zadovov
