// NetworkErrors.h — the errors a notebook request can end with: the back end's client and server
// error bodies, a bare HTTP status, an unbuildable URL, an unwritable body and transport errors.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include <sdk/foundation/Error.h>

#include "ConsultantToken.h"

namespace Tabulo {

struct HttpErrorResponse {
    std::int64_t statusCode = 0;
    std::string message;
    std::string error;
    bool operator==(const HttpErrorResponse&) const = default;
    std::string errorDescription() const;
};

struct HttpError {
    HttpErrorResponse response;
    std::int64_t status = 0;  // the status of the refusal the back end wraps
    std::string message;      // the refusal's code ("ERROR_CART_OTHER_CONSULTANT")
    bool operator==(const HttpError&) const = default;
    std::string errorDescription() const;
};

// The body of a 5xx answer.
struct ServerError {
    HttpError error;
    std::int64_t statusCode = 0;
    std::string path;
    bool operator==(const ServerError&) const = default;
    std::string errorDescription() const { return error.errorDescription(); }
};

// The body of a 4xx answer.
struct ClientError {
    std::string details;
    std::string error;
    std::int64_t statusCode = 0;
    std::string path;
    bool operator==(const ClientError&) const = default;
    // "HTTP Code: <statusCode>\n<error>"
    std::string errorDescription() const;
    nlohmann::ordered_json json() const;
};

// An error status whose body is not the expected error record.
struct HttpStatusCodeError {
    std::int64_t httpStatusCode = 0;
    bool operator==(const HttpStatusCodeError&) const = default;
};

enum class NetworkServiceError { invalidUrl };
inline std::string errorDescription(NetworkServiceError) { return "Invalid URL"; }

void from_json(const nlohmann::json& value, HttpErrorResponse& out);
void from_json(const nlohmann::json& value, HttpError& out);
void from_json(const nlohmann::json& value, ServerError& out);
void from_json(const nlohmann::json& value, ClientError& out);

// Any error a result can carry.
using NotebookError =
    std::variant<sdk::Error, ClientError, ServerError, HttpStatusCodeError, NetworkServiceError, JSONEncodingError>;

// The error read as a platform error: the transport's code (-1009 offline), else nothing.
std::optional<long> platformErrorCode(const NotebookError& error);
inline const ServerError* asServerError(const std::optional<NotebookError>& error) {
    return error ? std::get_if<ServerError>(&*error) : nullptr;
}

}  // namespace Tabulo
