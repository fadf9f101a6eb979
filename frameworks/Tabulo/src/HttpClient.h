// HttpClient.h — the notebook's thin HTTP layer: URL building, requests, data tasks and the
// mapping of error answers to typed errors. Each piece is an interface with one value
// implementation, handed to the services from outside.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/foundation/Result.h>
#include <sdk/net/TransportSecurity.h>
#include <sdk/net/URLSession.h>

#include "NetworkErrors.h"

namespace Tabulo {

class UrlCreating {
public:
    virtual ~UrlCreating() = default;
    virtual sdk::Result<sdk::URL, NetworkServiceError> createUrl(const std::string& domainUrl,
                                                                const std::string& path) const = 0;
    virtual sdk::Result<sdk::URL, NetworkServiceError> createUrl(
        const std::string& domainUrl, const std::string& path, const std::vector<sdk::URLQueryItem>& urlQueryItems) const = 0;
};

// The host (a "host:port" form is accepted, an IPv6 literal in brackets), the path as given
// (already encoded). A bare host is asked over "https"; a host that names its scheme is taken
// when it is "https://", or "http://" to a host plain http may reach (`plainHTTPHosts`, the run's
// setting unless given); plain http to any other host is refused as an invalid URL.
class UrlCreator final : public UrlCreating {
public:
    explicit UrlCreator(std::vector<std::string> plainHTTPHosts = sdk::plainHTTPHosts())
        : plainHTTPHosts_(std::move(plainHTTPHosts)) {}
    sdk::Result<sdk::URL, NetworkServiceError> createUrl(const std::string& domainUrl,
                                                        const std::string& path) const override;
    sdk::Result<sdk::URL, NetworkServiceError> createUrl(
        const std::string& domainUrl, const std::string& path,
        const std::vector<sdk::URLQueryItem>& urlQueryItems) const override;

private:
    std::vector<std::string> plainHTTPHosts_;
};

class URLRequestable {
public:
    virtual ~URLRequestable() = default;
    virtual const std::optional<std::string>& httpMethod() const = 0;
    virtual void setHttpMethod(std::optional<std::string> method) = 0;
    virtual const sdk::URLRequest& urlRequest() const = 0;
    // Adds (never replaces) a header value.
    virtual void addValue(const std::string& value, const std::string& field) = 0;
    // The body: the dictionary as compact JSON.
    virtual sdk::Result<bool, JSONEncodingError> addToHttpBody(const nlohmann::ordered_json& parameters) = 0;
    // The header fields in the order they were added.
    virtual const std::vector<std::pair<std::string, std::string>>& headerFields() const = 0;
};

class URLRequestWrapper final : public URLRequestable {
public:
    explicit URLRequestWrapper(sdk::URLRequest request) : request_(std::move(request)) {}
    const std::optional<std::string>& httpMethod() const override { return method_; }
    void setHttpMethod(std::optional<std::string> method) override;
    const sdk::URLRequest& urlRequest() const override { return request_; }
    void addValue(const std::string& value, const std::string& field) override;
    sdk::Result<bool, JSONEncodingError> addToHttpBody(const nlohmann::ordered_json& parameters) override;
    const std::vector<std::pair<std::string, std::string>>& headerFields() const override { return headers_; }

private:
    std::optional<std::string> method_;
    sdk::URLRequest request_;
    std::vector<std::pair<std::string, std::string>> headers_;
};

class URLRequestCreating {
public:
    virtual ~URLRequestCreating() = default;
    virtual std::unique_ptr<URLRequestable> create(const sdk::URL& url) const = 0;
};

// A request with the default cache policy and a 60-second time-out.
class URLRequestFactory final : public URLRequestCreating {
public:
    static constexpr double timeoutInterval = 60;
    std::unique_ptr<URLRequestable> create(const sdk::URL& url) const override;
};

class URLSessionDataTaskResumable {
public:
    virtual ~URLSessionDataTaskResumable() = default;
    virtual void resume() = 0;
};

class URLSessionDataTaskWrapper final : public URLSessionDataTaskResumable {
public:
    explicit URLSessionDataTaskWrapper(std::shared_ptr<sdk::URLSessionDataTask> task) : dataTask(std::move(task)) {}
    void resume() override { dataTask->resume(); }
    std::shared_ptr<sdk::URLSessionDataTask> dataTask;
};

class URLSessionDataTaskCreating {
public:
    virtual ~URLSessionDataTaskCreating() = default;
    virtual std::unique_ptr<URLSessionDataTaskResumable> dataTask(const sdk::URLRequest& request,
                                                                  sdk::URLSession::DataTaskCompletion completion) const = 0;
};

class URLSessionWrapper final : public URLSessionDataTaskCreating {
public:
    explicit URLSessionWrapper(std::shared_ptr<sdk::URLSession> session) : session(std::move(session)) {}
    std::unique_ptr<URLSessionDataTaskResumable> dataTask(const sdk::URLRequest& request,
                                                          sdk::URLSession::DataTaskCompletion completion) const override;
    std::shared_ptr<sdk::URLSession> session;
};

class HttpErrorThrowable {
public:
    virtual ~HttpErrorThrowable() = default;
    // Nothing for an answer that is not an HTTP error; else the typed error.
    virtual std::optional<NotebookError> throwHttpError(const std::optional<sdk::Data>& data,
                                                        const std::shared_ptr<const sdk::URLResponse>& response) const = 0;
};

// 400-499: the body as ClientError, 500-599: as ServerError; a body that is not that record
// gives HttpStatusCodeError with the status.
class HttpErrorFactory final : public HttpErrorThrowable {
public:
    std::optional<NotebookError> throwHttpError(const std::optional<sdk::Data>& data,
                                                const std::shared_ptr<const sdk::URLResponse>& response) const override;
};

// What a finished data task's error is: the mapped HTTP error, else the transport error.
struct NetworkErrorParser {
    std::shared_ptr<const HttpErrorThrowable> httpErrorFactory;
    std::optional<NotebookError> parse(const std::optional<sdk::Data>& data,
                                       const std::shared_ptr<const sdk::URLResponse>& response,
                                       const std::optional<sdk::Error>& error) const;
};

// The HTTP status of an answer, 0 when it is not an HTTP answer.
std::int64_t httpStatus(const std::shared_ptr<const sdk::URLResponse>& response);

}  // namespace Tabulo
