// Request.h — how a caller describes one GraphQL or REST call as a value: address, method,
// headers, operation text, variables or body, and how the answer's bytes are decoded.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include <sdk/foundation/JSON.h>
#include <sdk/foundation/PropertyValue.h>
#include <sdk/foundation/Result.h>

namespace VirazEdad {

enum class QueryType { query, mutation };
std::string_view rawValue(QueryType type);
std::optional<QueryType> queryTypeFromRawValue(std::string_view text);

// The raw text is the method sent on the wire.
enum class HTTPMethod { post, get, put };
std::string_view rawValue(HTTPMethod method);
std::optional<HTTPMethod> httpMethodFromRawValue(std::string_view text);

// Carried for callers; no request of the system uses it.
enum class ContentType : int { json = 0 };

using RequestHeaders = std::map<std::string, std::string>;

// Variables of an operation that has none: they encode to the empty object.
struct EmptyVariables {
    bool operator==(const EmptyVariables&) const = default;
};
inline void to_json(nlohmann::json& j, const EmptyVariables&) { j = nlohmann::json::object(); }

// A request type implements this, naming its variables (or body) type and its answer type.
// `RequestType` must have a nlohmann `to_json`; `Response` a `from_json` unless `decode` is
// replaced.
template <class RequestTypeT, class ResponseT>
class Request {
public:
    using RequestType = RequestTypeT;
    using Response = ResponseT;

    virtual ~Request() = default;

    // Whether the operation is a query or a mutation (the services do not read it).
    virtual QueryType queryType() const = 0;
    // The full address.
    virtual std::string url() const = 0;
    virtual HTTPMethod method() const = 0;
    // The GraphQL operation text.
    virtual std::string query() const = 0;
    // The REST body; nothing means no body.
    virtual std::optional<RequestType> body() const { return std::nullopt; }
    // The GraphQL variables.
    virtual RequestType variables() const = 0;
    // The answer's bytes as the response value; the error is a description.
    virtual sdk::Result<Response, std::string> decode(const sdk::Data& data) const {
        auto decoded = sdk::json::decodeText<Response>(
            std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
        if (!decoded) return sdk::failure(decoded.error().description());
        return std::move(decoded).value();
    }

    // Every header field of the request, sent exactly as it is here; callers change it (a new
    // authorisation, say) and send again.
    RequestHeaders headers;
};

}  // namespace VirazEdad
