// VizNetworkError.cpp — the fixed texts, code, domain and user info of the framework's errors.
#include <VizNetwork/VizNetworkError.h>

namespace VizNetwork {

// Builds the framework's errors and turns them into text and into sdk::Error. Each factory here
// sets the case and only the payload that goes with it; errorDescription picks the text by case,
// and errorUserInfo and asError both draw on it, so the texts agree.
VizNetworkError VizNetworkError::decodableMapping(sdk::Error underlying) {
    VizNetworkError e(Case::decodableMapping);
    e.underlying_ = std::move(underlying);
    return e;
}

VizNetworkError VizNetworkError::encodableMapping(sdk::Error underlying) {
    VizNetworkError e(Case::encodableMapping);
    e.underlying_ = std::move(underlying);
    return e;
}

VizNetworkError VizNetworkError::errorResponse(VizNetworkStatus status, std::shared_ptr<const Response> response) {
    VizNetworkError e(Case::errorResponse);
    e.status_ = std::move(status);
    e.response_ = std::move(response);
    return e;
}

VizNetworkError VizNetworkError::unexpected(std::optional<std::string> text) {
    VizNetworkError e(Case::unexpected);
    e.text_ = std::move(text);
    return e;
}

std::string VizNetworkError::errorDescription() const {
    switch (kind_) {
        // Both mapping cases pass on the underlying error's own text, unchanged and without a
        // prefix.
        case Case::decodableMapping:
        case Case::encodableMapping: return underlying_ ? underlying_->localizedDescription : std::string();
        case Case::errorResponse:
            return "Response Error: " + (status_ ? status_->description() : std::string());
        // Only an absent text brings the fallback; an empty one is returned as it is.
        case Case::unexpected: return text_ ? *text_ : std::string("Unknown error.");
        case Case::urlNotFound: return "Could not found URL.";
        case Case::noConnection: return "Can't connect to Internet.";
        case Case::urlComponents: return "Could not create request from URL.";
        case Case::parameterEncoding: return "Could not enconding parameter.";
        case Case::responseNoData: return "Can't load response data";
        case Case::timeout: return "Request timeout";
    }
    return {};
}

std::map<std::string, std::string> VizNetworkError::errorUserInfo() const {
    return {{std::string(localizedDescriptionKey), errorDescription()}};
}

// The domain written here is what HttpResponseHandler::createError looks for to recognise one of
// our errors; the status and response do not travel along.
sdk::Error VizNetworkError::asError() const {
    return sdk::Error{std::string(errorDomain), code(), errorDescription(), errorUserInfo()};
}

std::shared_ptr<const Response> VizNetworkError::response() const {
    return kind_ == Case::errorResponse ? response_ : nullptr;
}

}  // namespace VizNetwork
