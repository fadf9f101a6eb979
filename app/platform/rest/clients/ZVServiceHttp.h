// ZVServiceHttp.h — the REST transport: builds requests from a URL text, a method, parameters,
// an encoding and headers, runs them on the URL session and wraps what comes back; plus the
// handlers that map a body into records, and the small request records of the REST layer.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/net/URLSession.h>

#include "platform/rest/clients/ZVServiceConfig.h"
#include "platform/rest/encoding/ZVParameterEncoding.h"
#include "platform/rest/errors/ZVNetworkError.h"
#include "platform/rest/models/ZVModelBase.h"

namespace Zadovov {

using ZVHeaders = std::map<std::string, std::string>;

// What one REST call brought back.
struct ZVResponse {
    std::int64_t statusCode = 500;  // the HTTP status, or 500 without an HTTP answer
    std::optional<sdk::Data> data;
    std::optional<ZVNetworkError> error;
    std::optional<sdk::URLRequest> request;
    std::shared_ptr<const sdk::URLResponse> response;

    // Status, body and URL response (as objects) take part; request and error do not.
    bool operator==(const ZVResponse& other) const;
};

// Accepts event names (the monitoring of the training sign-on).
class ZVEventReporter {
public:
    virtual ~ZVEventReporter() = default;
    virtual void report(const std::string& event) = 0;
};

// What may be reported or logged of a text: JSON with secret-named members (tokens,
// passwords, hashes, authorisation) replaced, any other text with credentials taken out.
std::string zvRedactedForReport(const std::string& text);
std::string zvRedactedForReport(const ZVJson& value);

class ZVServiceHttp : public ZVServiceConfig {
public:
    using Completion = std::function<void(const ZVResponse&)>;
    static constexpr double kRequestTimeout = 60.0;

    // The error of a failed data task: no connection, time-out or the platform's text.
    static std::optional<ZVNetworkError> transportError(const std::optional<sdk::Error>& error);
    // The error of an HTTP answer outside 200–299: the body's, else the generic service text.
    static std::optional<ZVNetworkError> statusError(const std::shared_ptr<const sdk::URLResponse>& response,
                                                     const std::optional<sdk::Data>& data);
    // The error the commercial back end or the identity server wrote in a body; none when it
    // holds none.
    static std::optional<ZVNetworkError> errorFromBody(const std::optional<sdk::Data>& data);

    ZVServiceHttp(std::shared_ptr<ZVSessionStorage> storage, std::optional<ZVModelEnvironment> environment,
                  std::shared_ptr<sdk::URLSession> session = nullptr);

    std::optional<sdk::URLRequest> makeRequest(const std::string& url, ZVHTTPMethod method,
                                               const std::optional<ZVParameters>& parameters,
                                               const ZVParameterEncoding& encoding,
                                               const std::optional<ZVHeaders>& headers) const;
    void perform(const sdk::URLRequest& request, Completion completion) const;
    void execute(const std::string& url, ZVHTTPMethod method, const std::optional<ZVParameters>& parameters,
                 const ZVParameterEncoding& encoding, const std::optional<ZVHeaders>& headers,
                 Completion completion) const;

    template <class T>
    using ArrayCompletion = std::function<void(std::optional<std::vector<T>>, std::optional<ZVNetworkError>)>;
    template <class T>
    using ObjectCompletion = std::function<void(std::optional<T>, std::optional<ZVNetworkError>)>;

    template <class T>
    void executeArray(const std::string& url, ZVHTTPMethod method, const std::optional<ZVParameters>& parameters,
                      const ZVParameterEncoding& encoding, const std::optional<ZVHeaders>& headers,
                      ArrayCompletion<T> completion) const {
        execute(url, method, parameters, encoding, headers,
                [completion](const ZVResponse& response) { handleArrayResponse<T>(response, completion); });
    }

    template <class T>
    static void handleArrayResponse(const ZVResponse& response, const ArrayCompletion<T>& completion) {
        std::string text;
        if (auto early = bodyText(response, nullptr, text)) {
            if (completion) completion(std::nullopt, *early);
            return;
        }
        auto list = ZVModelMapper::list<T>(text);
        if (!list) {
            if (completion) completion(std::nullopt, unreadableBodyError());
            return;
        }
        if (completion) completion(std::move(list).value(), std::nullopt);
    }

    template <class T>
    static void handleObjectResponse(const ZVResponse& response, const std::shared_ptr<ZVEventReporter>& reporter,
                                     const ObjectCompletion<T>& completion) {
        std::string text;
        if (auto early = bodyText(response, reporter, text)) {
            if (completion) completion(std::nullopt, *early);
            return;
        }
        auto object = ZVModelMapper::object<T>(text);
        if (!object) {
            if (completion) completion(std::nullopt, unreadableBodyError());
            return;
        }
        if (completion) completion(std::move(object).value(), std::nullopt);
    }

    const std::shared_ptr<sdk::URLSession>& session() const { return session_; }

private:
    // The early outcome of a handler: the response's error; nothing for a response without
    // body; the "error_internal_server" error for a body that is no UTF-8. Otherwise nothing,
    // with `text` set to the body. A body that is no JSON also gives that error.
    static std::optional<std::optional<ZVNetworkError>> bodyText(const ZVResponse& response,
                                                                 const std::shared_ptr<ZVEventReporter>& reporter,
                                                                 std::string& text);
    static ZVNetworkError unreadableBodyError();

    std::shared_ptr<sdk::URLSession> session_;
};

}  // namespace Zadovov
