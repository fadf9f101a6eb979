// VizNetworkStatus.cpp — reason phrases, classification by range and the status description.
#include <VizNetwork/VizNetworkStatus.h>

#include <string_view>

namespace VizNetwork {

namespace HttpStatus {

// Turns a numeric HTTP status into a class, a default message and one line of text. from() takes
// the caller's message or asks nameFromCode for one, then picks the class from the hundred the
// code falls in; description() later joins the class title, the code and the message. The hundred
// ranges are written out both here and in from(), so a change to one has to be made in the other
// to keep message and class in step.
std::string nameFromCode(int code) {
    switch (code) {
        case 200: return "OK";
        case 204: return "No Content";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 407: return "Proxy Authentication Required";
        case 408: return "Request Timeout";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        default: break;
    }
    // Reached by codes without a case of their own: 404 gives "Client Error", while 600 or 0 gives
    // an empty string.
    if (code >= 100 && code <= 199) return "Informational";
    if (code >= 200 && code <= 299) return "Success";
    if (code >= 300 && code <= 399) return "Redirection";
    if (code >= 400 && code <= 499) return "Client Error";
    if (code >= 500 && code <= 599) return "Server Error";
    return "";
}

}  // namespace HttpStatus

namespace {

std::string_view title(VizNetworkStatus::Case kind) {
    switch (kind) {
        case VizNetworkStatus::Case::informational: return "Informational";
        case VizNetworkStatus::Case::success: return "Success";
        case VizNetworkStatus::Case::redirection: return "Redirection";
        case VizNetworkStatus::Case::clientError: return "Client Error";
        case VizNetworkStatus::Case::serverError: return "Server Error";
        case VizNetworkStatus::Case::unknown: return "Unknown";
    }
    return "Unknown";
}

}  // namespace

VizNetworkStatus VizNetworkStatus::from(int statusCode, std::optional<std::string> message) {
    // An empty message from the caller counts as present and is kept; the phrase is looked up only
    // for nullopt.
    std::string text = message ? std::move(*message) : HttpStatus::nameFromCode(statusCode);
    // Stays unknown for codes outside 100 to 599, such as 99 or 600.
    Case kind = Case::unknown;
    if (statusCode >= 100 && statusCode <= 199) {
        kind = Case::informational;
    } else if (statusCode >= 200 && statusCode <= 299) {
        kind = Case::success;
    } else if (statusCode >= 300 && statusCode <= 399) {
        kind = Case::redirection;
    } else if (statusCode >= 400 && statusCode <= 499) {
        kind = Case::clientError;
    } else if (statusCode >= 500 && statusCode <= 599) {
        kind = Case::serverError;
    }
    return VizNetworkStatus(kind, statusCode, std::move(text));
}

std::string VizNetworkStatus::description() const {
    std::string out = "type: ";
    out += title(kind_);
    out += "; statusCode: ";
    out += std::to_string(statusCode_);
    out += "; ";
    // The separator above already ends in a space, so the text has two spaces before "message:",
    // and tests compare it exactly.
    if (message_) {
        out += " message: ";
        out += *message_;
    }
    return out;
}

}  // namespace VizNetwork
