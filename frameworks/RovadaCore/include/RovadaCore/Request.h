// Request.h — descriptions of one HTTP call (REST or GraphQL) that turn themselves into a URL request.
#pragma once

#include <map>
#include <optional>
#include <string>

#include <sdk/foundation/PropertyValue.h>
#include <sdk/net/URL.h>
#include <sdk/net/URLRequest.h>

#include <RovadaCore/HttpMethod.h>

namespace RovadaCore {

using HTTPHeaders = std::map<std::string, std::string>;
using QueryParameters = std::map<std::string, std::string>;

// Anything that can give a URL request; nothing when none can be built.
class URLRequestConvertible {
public:
    virtual ~URLRequestConvertible() = default;
    virtual std::optional<sdk::URLRequest> asURLRequest() const = 0;
};

// A ready URL request passed where a convertible is expected; gives itself.
class ReadyURLRequest final : public URLRequestConvertible {
public:
    explicit ReadyURLRequest(sdk::URLRequest request) : request_(std::move(request)) {}
    std::optional<sdk::URLRequest> asURLRequest() const override { return request_; }

private:
    sdk::URLRequest request_;
};

// One HTTP call. Conformers give `url` and `headers`; nothing else is added to the request.
class Request : public URLRequestConvertible {
public:
    // Seconds a built request may stay idle.
    static constexpr double timeoutInterval = 60.0;

    virtual std::optional<sdk::URL> url() const = 0;
    virtual HttpMethod method() const = 0;
    virtual HTTPHeaders headers() const = 0;
    // Sent as the URL's query, one item per entry in key order. Nothing keeps the URL's own query.
    virtual std::optional<QueryParameters> parameters() const = 0;
    virtual std::optional<sdk::Data> body() const = 0;

    // The URL request: nothing without a URL or when the query cannot be composed; each value
    // is percent-encoded once; the method's raw value; the body; the headers added one by one.
    std::optional<sdk::URLRequest> asURLRequest() const override;
};

// A REST call: `endpoint` is the path the conformer appends to its base address.
// Defaults: get, no parameters, no body.
class RESTRequest : public Request {
public:
    virtual std::string endpoint() const = 0;

    HttpMethod method() const override { return HttpMethod::get; }
    std::optional<QueryParameters> parameters() const override { return std::nullopt; }
    std::optional<sdk::Data> body() const override { return std::nullopt; }
};

// A GraphQL call: `query` is the complete JSON text of the body ({"query": ..., "variables": ...}).
// Defaults: post, no parameters, the body is the query's bytes unchanged.
class GraphQLRequest : public Request {
public:
    virtual std::string query() const = 0;

    HttpMethod method() const override { return HttpMethod::post; }
    std::optional<QueryParameters> parameters() const override { return std::nullopt; }
    std::optional<sdk::Data> body() const override {
        std::string text = query();
        return sdk::Data(text.begin(), text.end());
    }
};

}  // namespace RovadaCore
