// HttpResponseHandler.cpp — status classes and transport errors mapped to the framework's outcome.
#include <VizNetwork/HttpResponseHandler.h>

namespace VizNetwork::HttpResponseHandler {

// Turns what a finished transfer delivers into one success or one VizNetworkError. An HTTP
// response decides first: its status code and a possible late error pick the outcome, and both
// outcomes carry the same Response record. Without a response, createError maps the transport
// error to a case, so the caller gets a framework error whatever came in.
ResponseResultType convertResponseToResult(const std::optional<sdk::Data>& data,
                                           const std::optional<sdk::URLRequest>& request,
                                           const std::shared_ptr<const sdk::HTTPURLResponse>& response,
                                           const std::optional<sdk::Error>& error) {
    if (response) {
        const int code = response->statusCode();
        // Built before the outcome is known, since failures carry it too: the body of a 404 stays
        // readable through the error.
        auto built = std::make_shared<const Response>(code, std::nullopt, data, request, response);
        if (error) {
            // A transport failure after the answer began: an error whatever the status said.
            return sdk::failure(VizNetworkError::errorResponse(VizNetworkStatus::from(code, error->localizedDescription),
                                                               std::move(built)));
        }
        // Both ends count: 200 and 299 succeed, 199 and 304 are failures.
        if (code >= 200 && code <= 299) return ResponsePtr(std::move(built));
        return sdk::failure(VizNetworkError::errorResponse(VizNetworkStatus::from(code), std::move(built)));
    }
    if (!error) return sdk::failure(VizNetworkError::unexpected());
    return sdk::failure(createError(*error));
}

VizNetworkError createError(const sdk::Error& error) {
    // The domain is checked first, because the code is then read as one of our own cases.
    if (error.domain == VizNetworkError::errorDomain) {
        // One of ours, passed through as a platform error: the same case again.
        switch (static_cast<VizNetworkError::Case>(error.code)) {
            case VizNetworkError::Case::urlNotFound: return VizNetworkError::urlNotFound();
            case VizNetworkError::Case::noConnection: return VizNetworkError::noConnection();
            case VizNetworkError::Case::urlComponents: return VizNetworkError::urlComponents();
            case VizNetworkError::Case::parameterEncoding: return VizNetworkError::parameterEncoding();
            case VizNetworkError::Case::responseNoData: return VizNetworkError::responseNoData();
            case VizNetworkError::Case::timeout: return VizNetworkError::timeout();
            // Cases with a payload, such as errorResponse, cannot be rebuilt from code and text,
            // so only the text survives.
            default: return VizNetworkError::unexpected(error.localizedDescription);
        }
    }
    switch (error.code) {
        case sdk::URLError::timedOut: return VizNetworkError::timeout();
        case sdk::URLError::notConnectedToInternet:
        case sdk::URLError::networkConnectionLost: return VizNetworkError::noConnection();
        default: return VizNetworkError::unexpected(error.localizedDescription);
    }
}

}  // namespace VizNetwork::HttpResponseHandler
