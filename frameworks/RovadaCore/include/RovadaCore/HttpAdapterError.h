// HttpAdapterError.h — how a call through the HTTP adapter fails, with its code and description.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include <sdk/foundation/Error.h>

namespace RovadaCore {

class HttpAdapterError {
public:
    // In order; the code of a case without payload is its position (statusError carries its status).
    enum class Case {
        statusError,          // the status is not accepted for the method
        unableToGetResponse,  // no HTTP response (every other transport failure ends here)
        invalidURLRequest,    // no URL request could be built
        noInternet,           // the transport said -1009
        cancelled,            // the transport said -999
        emptyResponse,        // a reply lacked what the caller needs (also: neither bytes nor error)
        unavailable,          // open to callers
        unauthorized,         // HTTP 401
        // None of the adapter's own failures: the transport's error, handed on as it is, of a
        // transfer broken after its answer began (its code and domain are the transport's).
        transport,
    };

    static constexpr std::string_view errorDomain = "RovadaCore.HttpAdapterError";

    static HttpAdapterError statusError(int statusCode, std::optional<std::string> message);
    // The transport's own error, when there was one, travels along.
    static HttpAdapterError unableToGetResponse(std::optional<sdk::Error> transportError = std::nullopt);
    // The transport's error after the response had arrived (a body cut short, a silence past the
    // time-out, a body past its limit), handed on unchanged: the case transport, with the
    // transport's code, description and platform error.
    static HttpAdapterError brokenTransfer(sdk::Error transportError);
    static HttpAdapterError invalidURLRequest() { return HttpAdapterError(Case::invalidURLRequest); }
    static HttpAdapterError noInternet() { return HttpAdapterError(Case::noInternet); }
    static HttpAdapterError cancelled() { return HttpAdapterError(Case::cancelled); }
    static HttpAdapterError emptyResponse() { return HttpAdapterError(Case::emptyResponse); }
    static HttpAdapterError unavailable() { return HttpAdapterError(Case::unavailable); }
    static HttpAdapterError unauthorized() { return HttpAdapterError(Case::unauthorized); }

    Case kind() const { return kind_; }
    // The status for statusError, the transport's code for transport, the case's position
    // otherwise (unauthorized is 7).
    int code() const;
    // The user-facing text: the platform's description of the matching URL error, the reason
    // phrase of 401 for unauthorized, the message (possibly none) for statusError, the
    // transport error's own for a broken transfer.
    std::optional<std::string> errorDescription() const;

    // statusError's payload.
    std::optional<int> statusCode() const { return statusCode_; }
    const std::optional<std::string>& message() const { return message_; }
    // The transport's error: the one handed on (transport), or the one behind unableToGetResponse
    // when the transport gave one.
    const std::optional<sdk::Error>& transportError() const { return transportError_; }
    // Whether the transport's error is handed on as it is (the case transport).
    bool handsOnTransportError() const { return handsOnTransportError_; }

    // The error as the platform's error object (domain errorDomain, the code, the description);
    // a broken transfer's is the transport's error itself.
    sdk::Error asError() const;

    // Same case and payload; the transport error takes part only for the case transport, by its
    // domain and code.
    bool operator==(const HttpAdapterError& other) const {
        if (kind_ != other.kind_ || statusCode_ != other.statusCode_ || message_ != other.message_) return false;
        if (kind_ != Case::transport) return true;
        return transportError_.has_value() == other.transportError_.has_value() &&
               (!transportError_ || (transportError_->domain == other.transportError_->domain &&
                                     transportError_->code == other.transportError_->code));
    }

private:
    explicit HttpAdapterError(Case kind) : kind_(kind) {}

    Case kind_;
    std::optional<int> statusCode_;
    std::optional<std::string> message_;
    std::optional<sdk::Error> transportError_;
    bool handsOnTransportError_ = false;
};

std::string_view caseName(HttpAdapterError::Case kind);
std::ostream& operator<<(std::ostream& os, const HttpAdapterError& error);

}  // namespace RovadaCore
