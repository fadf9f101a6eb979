// Response.h — one finished HTTP exchange and the decoding of its body.
#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include <nlohmann/json.hpp>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/JSON.h>
#include <sdk/foundation/PropertyValue.h>
#include <sdk/foundation/Result.h>
#include <sdk/net/URLRequest.h>
#include <sdk/net/URLResponse.h>

#include <VizNetwork/ResponseObject.h>
#include <VizNetwork/VizNetworkStatus.h>

namespace VizNetwork {

// How the member names of a JSON body are matched to a record's fields.
enum class KeyDecodingStrategy {
    useDefaultKeys,        // as written
    convertFromSnakeCase,  // "first_name" matches firstName
};

// Domain of the errors a body decoding reports (code: the kind of decoding error).
inline constexpr std::string_view kDecodingErrorDomain = "sdk.DecodingError";
// A decoding error as an error value: its description names the key and the path.
sdk::Error decodingErrorAsError(const sdk::DecodingError& error);

// Immutable; handed out as std::shared_ptr<const Response>.
class Response {
public:
    Response(int statusCode, std::optional<std::string> statusMessage, std::optional<sdk::Data> data,
             std::optional<sdk::URLRequest> request, std::shared_ptr<const sdk::HTTPURLResponse> response);

    int statusCode() const { return statusCode_; }
    const VizNetworkStatus& status() const { return status_; }
    const std::optional<sdk::Data>& data() const { return data_; }
    const std::optional<sdk::URLRequest>& request() const { return request_; }
    const std::shared_ptr<const sdk::HTTPURLResponse>& response() const { return response_; }

    // The body parsed as JSON (keys converted as the strategy says). Fails with the bridged
    // responseNoData when there is no body, with the parser's error when it is not JSON.
    sdk::Result<nlohmann::json, sdk::Error> bodyJSON(KeyDecodingStrategy keyDecodingStrategy) const;

    // The body decoded as T (a record with a from_json, a text, a number, a list of those...).
    // The error is the decoder's own; the response stays as it was, so another type may be tried.
    template <class T>
    sdk::Result<T, sdk::Error> map(KeyDecodingStrategy keyDecodingStrategy) const {
        auto json = bodyJSON(keyDecodingStrategy);
        if (!json) return sdk::failure(json.error());
        if constexpr (std::is_same_v<T, Empty>) {
            return Empty{};  // never inspects the document
        } else {
            auto decoded = sdk::json::decode<T>(json.value());
            if (!decoded) return sdk::failure(decodingErrorAsError(decoded.error()));
            return std::move(decoded).value();
        }
    }
    // With snake-case keys converted.
    template <class T>
    sdk::Result<T, sdk::Error> map() const {
        return map<T>(KeyDecodingStrategy::convertFromSnakeCase);
    }

    // Code, status, body and HTTP response; the request is not compared.
    bool operator==(const Response& other) const;

private:
    int statusCode_;
    VizNetworkStatus status_;
    std::optional<sdk::Data> data_;
    std::optional<sdk::URLRequest> request_;
    std::shared_ptr<const sdk::HTTPURLResponse> response_;
};

using ResponsePtr = std::shared_ptr<const Response>;

}  // namespace VizNetwork
