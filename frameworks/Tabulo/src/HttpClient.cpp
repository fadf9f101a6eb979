// HttpClient.cpp — URLs, requests, data tasks and error answers of the notebook's requests.
#include "HttpClient.h"

#include <cctype>

#include <sdk/foundation/JSON.h>

namespace Tabulo {

using sdk::json::require;

std::string HttpErrorResponse::errorDescription() const {
    return "HTTP Code: " + std::to_string(statusCode) + "\n" + message + "\n" + error;
}

std::string HttpError::errorDescription() const {
    return "HTTP Code: " + std::to_string(status) + "\n" + message;
}

std::string ClientError::errorDescription() const {
    return "HTTP Code: " + std::to_string(statusCode) + "\n" + error;
}

nlohmann::ordered_json ClientError::json() const {
    return {{"details", details}, {"error", error}, {"statusCode", statusCode}, {"path", path}};
}

void from_json(const nlohmann::json& v, HttpErrorResponse& out) {
    require(v, "statusCode", out.statusCode);
    require(v, "message", out.message);
    require(v, "error", out.error);
}

void from_json(const nlohmann::json& v, HttpError& out) {
    require(v, "response", out.response);
    require(v, "status", out.status);
    require(v, "message", out.message);
}

void from_json(const nlohmann::json& v, ServerError& out) {
    require(v, "error", out.error);
    require(v, "statusCode", out.statusCode);
    require(v, "path", out.path);
}

void from_json(const nlohmann::json& v, ClientError& out) {
    require(v, "details", out.details);
    require(v, "error", out.error);
    require(v, "statusCode", out.statusCode);
    require(v, "path", out.path);
}

std::optional<long> platformErrorCode(const NotebookError& error) {
    if (const auto* e = std::get_if<sdk::Error>(&error)) return e->code;
    return std::nullopt;
}

namespace http_client {
namespace {

// A host name or address (an IPv6 literal in brackets), optionally followed by ":port".
bool splitHost(const std::string& domainUrl, std::string& host, std::optional<int>& port) {
    host = domainUrl;
    port.reset();
    std::string portText;
    bool hasPort = false;
    if (!domainUrl.empty() && domainUrl.front() == '[') {
        const auto close = domainUrl.find(']');
        if (close == std::string::npos) return false;
        host = domainUrl.substr(0, close + 1);
        const std::string rest = domainUrl.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return false;
            hasPort = true;
            portText = rest.substr(1);
        }
        const std::string literal = host.substr(1, host.size() - 2);
        if (literal.empty()) return false;
        for (char c : literal) {
            if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return false;
        }
    } else {
        const auto colon = domainUrl.rfind(':');
        if (colon != std::string::npos) {
            host = domainUrl.substr(0, colon);
            hasPort = true;
            portText = domainUrl.substr(colon + 1);
        }
        if (host.empty()) return false;
        for (char c : host) {
            const unsigned char u = static_cast<unsigned char>(c);
            if (!std::isalnum(u) && c != '.' && c != '-') return false;
        }
    }
    if (hasPort) {
        if (portText.empty() || portText.size() > 5) return false;
        int value = 0;
        for (char c : portText) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
            value = value * 10 + (c - '0');
        }
        if (value == 0 || value > 65535) return false;
        port = value;
    }
    return true;
}

// The scheme and the "host[:port]" of a host setting: a bare host is asked over https; one that
// names its scheme is split on it (the caller decides whether its plain http may go). Any other
// scheme is refused: the consultant's token never travels in the clear.
bool splitScheme(const std::string& domainUrl, std::string& scheme, std::string& authority) {
    static constexpr std::string_view https = "https://";
    static constexpr std::string_view http = "http://";
    const std::string& text = domainUrl;
    const auto startsWith = [&text](std::string_view prefix) {
        if (text.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
        }
        return true;
    };
    if (startsWith(https)) {
        scheme = "https";
        authority = text.substr(https.size());
    } else if (startsWith(http)) {
        scheme = "http";
        authority = text.substr(http.size());
    } else if (text.find("://") != std::string::npos) {
        return false;
    } else {
        scheme = "https";
        authority = text;
    }
    // An origin may end in "/"; a bare host stays as it is given.
    if (authority.size() != text.size()) {
        while (!authority.empty() && authority.back() == '/') authority.pop_back();
    }
    return true;
}

sdk::Result<sdk::URL, NetworkServiceError> compose(const std::string& domainUrl, const std::string& path,
                                                   const std::vector<sdk::URLQueryItem>* items,
                                                   const std::vector<std::string>& plainHTTPHosts) {
    std::string scheme;
    std::string authority;
    std::string host;
    std::optional<int> port;
    if (!splitScheme(domainUrl, scheme, authority) || !splitHost(authority, host, port) || path.empty() ||
        path.front() != '/') {
        return sdk::failure(NetworkServiceError::invalidUrl);
    }
    sdk::URLComponents components;
    components.scheme = scheme;
    components.percentEncodedHost = host;
    components.port = port;
    components.percentEncodedPath = path;
    if (items) components.setQueryItems(*items);
    auto url = components.url();
    if (!url || !sdk::isSecureTransport(*url, plainHTTPHosts)) return sdk::failure(NetworkServiceError::invalidUrl);
    return *url;
}

}  // namespace
}  // namespace http_client

sdk::Result<sdk::URL, NetworkServiceError> UrlCreator::createUrl(const std::string& domainUrl,
                                                                const std::string& path) const {
    return http_client::compose(domainUrl, path, nullptr, plainHTTPHosts_);
}

sdk::Result<sdk::URL, NetworkServiceError> UrlCreator::createUrl(
    const std::string& domainUrl, const std::string& path, const std::vector<sdk::URLQueryItem>& urlQueryItems) const {
    return http_client::compose(domainUrl, path, &urlQueryItems, plainHTTPHosts_);
}

void URLRequestWrapper::setHttpMethod(std::optional<std::string> method) {
    method_ = std::move(method);
    request_.httpMethod = method_.value_or("GET");
}

void URLRequestWrapper::addValue(const std::string& value, const std::string& field) {
    headers_.emplace_back(field, value);
    request_.addValue(value, field);
}

sdk::Result<bool, JSONEncodingError> URLRequestWrapper::addToHttpBody(const nlohmann::ordered_json& parameters) {
    try {
        request_.setHTTPBody(parameters.dump());
        return true;
    } catch (const std::exception& e) {
        return sdk::failure(JSONEncodingError{e.what()});
    }
}

std::unique_ptr<URLRequestable> URLRequestFactory::create(const sdk::URL& url) const {
    return std::make_unique<URLRequestWrapper>(
        sdk::URLRequest(url, sdk::URLRequestCachePolicy::useProtocolCachePolicy, timeoutInterval));
}

std::unique_ptr<URLSessionDataTaskResumable> URLSessionWrapper::dataTask(
    const sdk::URLRequest& request, sdk::URLSession::DataTaskCompletion completion) const {
    return std::make_unique<URLSessionDataTaskWrapper>(session->dataTask(request, std::move(completion)));
}

std::int64_t httpStatus(const std::shared_ptr<const sdk::URLResponse>& response) {
    auto http = std::dynamic_pointer_cast<const sdk::HTTPURLResponse>(response);
    return http ? http->statusCode() : 0;
}

namespace {

template <class Model>
NotebookError parseError(const std::optional<sdk::Data>& data, std::int64_t httpStatusCode) {
    if (data) {
        auto decoded = sdk::json::decodeText<Model>(
            std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
        if (decoded) return decoded.value();
    }
    return HttpStatusCodeError{httpStatusCode};
}

}  // namespace

std::optional<NotebookError> HttpErrorFactory::throwHttpError(
    const std::optional<sdk::Data>& data, const std::shared_ptr<const sdk::URLResponse>& response) const {
    auto http = std::dynamic_pointer_cast<const sdk::HTTPURLResponse>(response);
    if (!http) return std::nullopt;
    const int status = http->statusCode();
    if (status >= 400 && status <= 499) return parseError<ClientError>(data, status);
    if (status >= 500 && status <= 599) return parseError<ServerError>(data, status);
    return std::nullopt;
}

std::optional<NotebookError> NetworkErrorParser::parse(const std::optional<sdk::Data>& data,
                                                       const std::shared_ptr<const sdk::URLResponse>& response,
                                                       const std::optional<sdk::Error>& error) const {
    std::optional<NotebookError> result;
    if (error) result = NotebookError{*error};
    if (httpErrorFactory) {
        if (auto mapped = httpErrorFactory->throwHttpError(data, response)) result = std::move(mapped);
    }
    return result;
}

}  // namespace Tabulo
