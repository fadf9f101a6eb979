// Log.cpp — composing request, response and error lines with credentials redacted.
#include <VizNetwork/Log.h>

#include <algorithm>
#include <cctype>
#include <map>

#include <sdk/net/URLSession.h>

#include <VizNetwork/Response.h>
#include <VizNetwork/VizNetworkError.h>

#include "ParameterText.h"

#include <sdk/foundation/Redaction.h>
#include <sdk/foundation/UTF8.h>

namespace VizNetwork {

namespace {

// `["name": "value", ...]`, credential values redacted.
template <class Map>
std::string headerDescription(const Map& headers) {
    std::string out = "[";
    bool first = true;
    for (const auto& [name, value] : headers) {
        if (!first) out += ", ";
        first = false;
        out += "\"" + name + "\": \"";
        // Redaction goes by name alone, so the field stays visible in the line while its value
        // does not.
        out += Log::isSensitiveHeader(name) ? std::string(Log::redactedValue) : value;
        out += "\"";
    }
    return out + "]";
}

// Checks the whole body before giving it out as text: one invalid sequence yields nothing. An
// empty body is valid and yields an empty string.
std::optional<std::string> utf8Text(const sdk::Data& bytes) {
    std::string text(bytes.begin(), bytes.end());
    if (!sdk::utf8::isValid(text)) return std::nullopt;
    return text;
}

}  // namespace

// The one test behind both request and response headers; a name it does not recognise is printed
// with its value.
bool Log::isSensitiveHeader(std::string_view name) { return sdk::redaction::isSecretName(name); }

std::vector<std::string> Log::requestLines(const sdk::URLRequest& request) {
    std::vector<std::string> lines;
    lines.push_back("Request: " + request.description());

    // Only for a request with headers of its own: the shared session's extra headers, overridden
    // by the request's own.
    sdk::HTTPHeaderFields merged;
    for (const auto& [name, value] : sdk::URLSession::shared().configuration().httpAdditionalHeaders) {
        merged[name] = value;
    }
    for (const auto& [name, value] : request.allHTTPHeaderFields) {
        // emplace leaves an existing entry alone, so without the erase the session's value would
        // win over the request's.
        merged.erase(name);
        merged.emplace(name, value);
    }
    // Session headers by themselves give no line: the merged set is printed only if the request
    // brought at least one field.
    if (!request.allHTTPHeaderFields.empty() && !merged.empty()) lines.push_back("Request Headers: " + headerDescription(merged));

    // A body that is not text still gets its line, with nothing after the label; responseLines
    // leaves the line out instead.
    if (request.httpBody) lines.push_back("Request Body: " + utf8Text(*request.httpBody).value_or(""));
    if (!request.httpMethod.empty()) lines.push_back("HTTP Request method: " + request.httpMethod);
    return lines;
}

std::vector<std::string> Log::responseLines(const Response& response) {
    std::vector<std::string> lines;
    if (const auto& http = response.response()) {
        const std::string url = http->url() ? http->url()->absoluteString() : std::string();
        lines.push_back("Response: " + url + " { Status Code: " + std::to_string(http->statusCode()) +
                        ", Headers " + headerDescription(http->allHeaderFields()) + " }");
    }
    if (response.data()) {
        if (auto text = utf8Text(*response.data())) lines.push_back("Response Body: " + *text);
    }
    return lines;
}

std::vector<std::string> Log::errorLines(const VizNetworkError& error) {
    std::vector<std::string> lines;
    // An HTTP failure is logged with its exchange first: a 500 with a text body gives the
    // Response, Response Body and Error lines, in that order. Other cases give the Error line
    // alone.
    if (error.kind() == VizNetworkError::Case::errorResponse && error.response()) {
        lines = responseLines(*error.response());
    }
    lines.push_back("Error: " + error.localizedDescription());
    return lines;
}

// The lines go nowhere: nothing in the system reads them.
void Log::logRequest(const sdk::URLRequest& request) { (void)requestLines(request); }
void Log::logResponse(const Response& response) { (void)responseLines(response); }
void Log::logError(const VizNetworkError& error) { (void)errorLines(error); }

}  // namespace VizNetwork
