// HttpAdapterError.cpp — codes and descriptions of the adapter's errors.
#include <RovadaCore/HttpAdapterError.h>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/ErrorTexts.h>
#include <sdk/net/URLResponse.h>

namespace RovadaCore {

// Builds the adapter's errors and turns them into codes, texts and platform errors. The factories
// set the case along with whatever detail it carries, and the readers choose from these. An error
// made by brokenTransfer is the exception: its transport error supplies the code and the text, and
// is what asError returns.
HttpAdapterError HttpAdapterError::statusError(int statusCode, std::optional<std::string> message) {
    HttpAdapterError error(Case::statusError);
    error.statusCode_ = statusCode;
    error.message_ = std::move(message);
    return error;
}

// The transport error is kept for diagnosis only: code and errorDescription ignore it, and it
// shows up only in the stream output.
HttpAdapterError HttpAdapterError::unableToGetResponse(std::optional<sdk::Error> transportError) {
    HttpAdapterError error(Case::unableToGetResponse);
    error.transportError_ = std::move(transportError);
    return error;
}

HttpAdapterError HttpAdapterError::brokenTransfer(sdk::Error transportError) {
    HttpAdapterError error(Case::transport);
    error.transportError_ = std::move(transportError);
    // This flag, not the case, makes errorDescription and asError answer with the transport's own
    // error.
    error.handsOnTransportError_ = true;
    return error;
}

int HttpAdapterError::code() const {
    // A 404 reply gives 404, while cases without a code of their own fall back to their
    // enumerator's number, so reordering the enumerators changes reported codes.
    if (kind_ == Case::statusError) return statusCode_.value_or(0);
    if (kind_ == Case::transport && transportError_) return static_cast<int>(transportError_->code);
    return static_cast<int>(kind_);
}

// Nothing comes back for a status error built without a message, so callers need a fallback, as
// asError has.
std::optional<std::string> HttpAdapterError::errorDescription() const {
    // The platform's texts for the URL errors each case stands for, in the application's language.
    if (handsOnTransportError_ && transportError_) return transportError_->localizedDescription;
    switch (kind_) {
        case Case::statusError: return message_;
        case Case::unableToGetResponse: return sdk::ErrorTexts::urlErrorDescription(sdk::URLError::badServerResponse);
        case Case::invalidURLRequest: return sdk::ErrorTexts::urlErrorDescription(sdk::URLError::badURL);
        case Case::noInternet: return sdk::ErrorTexts::urlErrorDescription(sdk::URLError::notConnectedToInternet);
        case Case::cancelled: return sdk::ErrorTexts::urlErrorDescription(sdk::URLError::cancelled);
        case Case::emptyResponse: return sdk::ErrorTexts::urlErrorDescription(sdk::ErrorTexts::zeroByteResource);
        case Case::unavailable: return sdk::ErrorTexts::urlErrorDescription(sdk::ErrorTexts::resourceUnavailable);
        case Case::unauthorized: return sdk::HTTPURLResponse::localizedString(401);
        // Not reached for errors from brokenTransfer, which return above with the transport's
        // text.
        case Case::transport: return std::nullopt;
    }
    return std::nullopt;
}

sdk::Error HttpAdapterError::asError() const {
    // Handed on whole, so the caller sees the transport's domain and user info rather than this
    // adapter's domain.
    if (handsOnTransportError_ && transportError_) return *transportError_;
    sdk::Error error;
    error.domain = std::string(errorDomain);
    error.code = code();
    // The case name stands in when there is no description, so the text is not left unset.
    error.localizedDescription = errorDescription().value_or(std::string(caseName(kind_)));
    return error;
}

std::string_view caseName(HttpAdapterError::Case kind) {
    switch (kind) {
        case HttpAdapterError::Case::statusError: return "statusError";
        case HttpAdapterError::Case::unableToGetResponse: return "unableToGetResponse";
        case HttpAdapterError::Case::invalidURLRequest: return "invalidURLRequest";
        case HttpAdapterError::Case::noInternet: return "noInternet";
        case HttpAdapterError::Case::cancelled: return "cancelled";
        case HttpAdapterError::Case::emptyResponse: return "emptyResponse";
        case HttpAdapterError::Case::unavailable: return "unavailable";
        case HttpAdapterError::Case::unauthorized: return "unauthorized";
        case HttpAdapterError::Case::transport: return "transport";
    }
    // Reached only by a value outside the enumerators, such as one cast from a number.
    return "unknown";
}

// A status error 404 with the message "not found" prints as statusError(404): not found, followed
// by the transport error in brackets if one is held.
std::ostream& operator<<(std::ostream& os, const HttpAdapterError& error) {
    os << caseName(error.kind()) << "(" << error.code() << ")";
    if (auto description = error.errorDescription()) os << ": " << *description;
    if (const auto& transport = error.transportError()) os << " [" << *transport << "]";
    return os;
}

}  // namespace RovadaCore
