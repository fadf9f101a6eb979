// HttpAdapter.h — the selling frameworks' HTTP runner: builds a request from its description,
// runs it on a URL session, sorts the outcome into HttpAdapterError and decodes JSON replies.
//
// Completions run on the session's callback queue (never moved to the main queue), except the
// invalidURLRequest failure, which is reported on the caller's thread before the call returns.
// Each completion is called exactly once. The adapter logs nothing and adds no header.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sdk/foundation/JSON.h>
#include <sdk/foundation/JSONCoder.h>
#include <sdk/foundation/Result.h>
#include <sdk/net/URLResponse.h>

#include <RovadaCore/HttpAdapterError.h>
#include <RovadaCore/Request.h>
#include <RovadaCore/URLSessionProtocol.h>

namespace RovadaCore {

// Marker of the frameworks' service classes, so they can be held and injected as services.
class Service {
public:
    virtual ~Service() = default;
};

// The failure of a decoding request: the adapter's error, or the decoder's for a reply that
// does not decode.
class HttpRequestError {
public:
    HttpRequestError(HttpAdapterError error) : adapterError_(std::move(error)) {}       // NOLINT: implicit by design
    HttpRequestError(sdk::DecodingError error) : decodingError_(std::move(error)) {}    // NOLINT

    // Exactly one of the two is present.
    const HttpAdapterError* adapterError() const { return adapterError_ ? &*adapterError_ : nullptr; }
    const sdk::DecodingError* decodingError() const { return decodingError_ ? &*decodingError_ : nullptr; }

    // A readable text of either kind.
    std::string description() const;
    // Either kind as the platform's error object.
    sdk::Error asError() const;

    bool operator==(const HttpRequestError&) const = default;

private:
    std::optional<HttpAdapterError> adapterError_;
    std::optional<sdk::DecodingError> decodingError_;
};

using TaskHandle = std::shared_ptr<URLSessionDataTaskProtocol>;

// A call whose answer is JSON: the convertible's request, bounded to a JSON answer's length
// (sdk::URLBodyLimit::jsonAnswer) unless it names a limit of its own. The session of the adapter
// also fetches pictures and magazines whole, so its own limit is a document's.
class JSONAnswerRequest final : public URLRequestConvertible {
public:
    explicit JSONAnswerRequest(const URLRequestConvertible& request) : request_(request) {}
    std::optional<sdk::URLRequest> asURLRequest() const override;

private:
    const URLRequestConvertible& request_;
};

class HttpAdapterProtocol {
public:
    template <class T>
    using DecodingCompletion = std::function<void(sdk::Result<T, HttpRequestError>)>;
    using NoReplyCompletion = std::function<void(sdk::Result<sdk::Unit, HttpAdapterError>)>;
    using DataCompletion = std::function<void(sdk::Result<sdk::Data, HttpAdapterError>)>;

    virtual ~HttpAdapterProtocol() = default;

    // Decodes the accepted reply as `T` with the adapter's decoder. Returns the started task, or
    // nothing (after completing with invalidURLRequest) when no URL request could be built. The
    // reply is a JSON answer (JSONAnswerRequest).
    template <class T>
    TaskHandle request(const URLRequestConvertible& urlRequest, DecodingCompletion<T> completion) const {
        auto decoder = jsonDecoder();
        return requestReply(JSONAnswerRequest(urlRequest), [decoder, completion = std::move(completion)](
                                            sdk::Result<sdk::Data, HttpAdapterError> reply) {
            if (!reply) {
                completion(sdk::failure(HttpRequestError(std::move(reply).error())));
                return;
            }
            auto decoded = decoder->template decode<T>(reply.value());
            if (!decoded) {
                completion(sdk::failure(HttpRequestError(std::move(decoded).error())));
                return;
            }
            completion(std::move(decoded).value());
        });
    }

    // The bytes of the accepted reply, before decoding; a reply with neither bytes nor error
    // fails with emptyResponse.
    virtual TaskHandle requestReply(const URLRequestConvertible& urlRequest, DataCompletion completion) const = 0;
    // No reply wanted: any HTTP status from 200 to 299 succeeds. The reply is bounded as a JSON
    // answer is.
    virtual TaskHandle request(const URLRequestConvertible& urlRequest, NoReplyCompletion completion) const = 0;
    // A plain GET of the URL with no status check: every HTTP status but 401 gives its bytes.
    virtual TaskHandle dataTask(const sdk::URL& url, DataCompletion completion) const = 0;
    // The decoder of `request<T>`.
    virtual std::shared_ptr<const sdk::JSONDecoder> jsonDecoder() const = 0;
};

class HttpAdapter final : public HttpAdapterProtocol {
public:
    HttpAdapter(std::shared_ptr<URLSessionProtocol> urlSession, std::shared_ptr<const sdk::JSONDecoder> decoder);
    // Over the platform's shared session and a decoder with default settings.
    static HttpAdapter makeDefault();

    using HttpAdapterProtocol::request;
    TaskHandle requestReply(const URLRequestConvertible& urlRequest, DataCompletion completion) const override;
    TaskHandle request(const URLRequestConvertible& urlRequest, NoReplyCompletion completion) const override;
    TaskHandle dataTask(const sdk::URL& url, DataCompletion completion) const override;
    std::shared_ptr<const sdk::JSONDecoder> jsonDecoder() const override { return decoder_; }

    const std::shared_ptr<URLSessionProtocol>& urlSession() const { return urlSession_; }
    const std::shared_ptr<const sdk::JSONDecoder>& decoder() const { return decoder_; }

    // What the adapter makes of a session's outcome, before completing.
    struct Outcome {
        std::optional<sdk::Data> data;
        std::shared_ptr<const sdk::URLResponse> response;
        std::optional<HttpAdapterError> error;
    };
    // `method` is the request's method string; nothing for URL tasks, which skip the status check.
    // A POST accepts 200 to 226, every other method 200 only; 401 is unauthorized for all.
    static Outcome handleResponse(const std::optional<std::string>& method, std::optional<sdk::Data> data,
                                  std::shared_ptr<const sdk::URLResponse> response, std::optional<sdk::Error> error);

private:
    std::shared_ptr<URLSessionProtocol> urlSession_;
    std::shared_ptr<const sdk::JSONDecoder> decoder_;
};

// The "data" envelope of a GraphQL reply; other members (such as "errors") are ignored.
template <class T>
struct NestedDataResponse {
    T data;

    bool operator==(const NestedDataResponse&) const = default;
};

template <class T>
void from_json(const nlohmann::json& json, NestedDataResponse<T>& out) {
    sdk::json::require(json, "data", out.data);
}

}  // namespace RovadaCore
