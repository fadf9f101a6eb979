// VizNetworkProvider.h — sends a feature's endpoint targets and hands back responses, decoded
// bodies or errors: network outcomes on the main queue, early failures at once.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include <sdk/foundation/Result.h>
#include <sdk/net/URLRequest.h>

#include <VizNetwork/HttpResponseHandler.h>
#include <VizNetwork/Log.h>
#include <VizNetwork/Proxy.h>
#include <VizNetwork/Response.h>
#include <VizNetwork/ResponseObject.h>
#include <VizNetwork/SSLPinningHandler.h>
#include <VizNetwork/VizNetworkError.h>
#include <VizNetwork/VizNetworkTarget.h>

namespace VizNetwork {

using ResponseOutcome = sdk::Result<ResponsePtr, VizNetworkError>;
using ResponseCompletion = std::function<void(ResponseOutcome)>;

// The part of the provider that does not depend on the target type.
class VizNetworkProviderBase {
public:
    VizNetworkProviderBase(sdk::URLRequestCachePolicy cachePolicy, double timeoutInterval,
                           std::optional<std::string> publicKeyHash);
    // reloadIgnoringLocalCacheData and 10 seconds.
    explicit VizNetworkProviderBase(std::optional<std::string> publicKeyHash);
    // reloadIgnoringLocalCacheData, 10 seconds, no pin.
    VizNetworkProviderBase();
    virtual ~VizNetworkProviderBase() = default;

    sdk::URLRequestCachePolicy cachePolicy() const { return cachePolicy_; }
    double timeoutInterval() const { return timeoutInterval_; }
    const std::shared_ptr<SSLPinningHandler>& sslPinningHandler() const { return sslPinningHandler_; }

    // The request a target becomes: url plus path, the provider's cache policy and time-out,
    // the method, the target's headers, then the task. Fails with the task's encoding error.
    sdk::Result<sdk::URLRequest, VizNetworkError> buildRequestFrom(const VizNetworkTarget& target) const;

protected:
    // Over a session of its own with the pinning delegate and, when given, the proxy.
    void sendRequest(const VizNetworkTarget& target, const std::optional<Proxy>& proxy,
                     ResponseCompletion completion) const;
    // Over the shared session: no pinning, no proxy.
    void sendRequestWithCachePolicy(const VizNetworkTarget& target, ResponseCompletion completion) const;

private:
    // Reachability and building: on failure the completion is called at once and nothing is returned.
    std::optional<sdk::URLRequest> prepare(const VizNetworkTarget& target, ResponseCompletion& completion) const;
    static void start(sdk::URLSession& session, std::shared_ptr<sdk::URLSession> owned, sdk::URLRequest request,
                      ResponseCompletion completion);

    sdk::URLRequestCachePolicy cachePolicy_;
    double timeoutInterval_;
    std::shared_ptr<SSLPinningHandler> sslPinningHandler_;
};

namespace detail {
// The response of a success; nothing for a failure.
ResponsePtr responseOf(const ResponseOutcome& outcome);
// The error of a failure (an outcome that is a failure).
VizNetworkError errorOf(const ResponseOutcome& outcome);
// The answer an errorResponse carries, with the error's status; nothing for other errors.
struct ErrorBody {
    VizNetworkStatus status;
    ResponsePtr response;
};
std::optional<ErrorBody> errorBodyOf(const VizNetworkError& error);
// decodableMapping for a body that did not decode; the response goes to the log first.
VizNetworkError decodingFailure(const Response& response, const sdk::Error& decodingError);

// A body decoded as T for the typed variants: nothing for Empty or when it does not decode.
template <class T>
std::optional<T> decodedObject(const Response& response) {
    if constexpr (std::is_same_v<T, Empty>) {
        return std::nullopt;
    } else {
        auto decoded = response.template map<T>();
        if (!decoded) return std::nullopt;
        return std::move(decoded).value();
    }
}
}  // namespace detail

template <class Target>
    requires std::derived_from<Target, VizNetworkTarget>
class VizNetworkProvider : public VizNetworkProviderBase {
public:
    template <class S, class E>
    using TypedResult = ResponseResult<ResponseObject<S>, ResponseObject<E>, VizNetworkError>;

    using VizNetworkProviderBase::VizNetworkProviderBase;

    // Success with the Response of a 2xx answer, or the error.
    virtual void request(const Target& target, const std::optional<Proxy>& proxy, ResponseCompletion completion) {
        sendRequest(target, proxy, std::move(completion));
    }
    // Over the shared session, which pins nothing and uses no proxy.
    virtual void requestWithCachePolicy(const Target& target, ResponseCompletion completion) {
        sendRequestWithCachePolicy(target, std::move(completion));
    }

    // The body decoded as T with the given key strategy; decodableMapping when it does not decode.
    template <class T>
    void requestWithType(KeyDecodingStrategy keyDecodingStrategy, const Target& target,
                         const std::optional<Proxy>& proxy,
                         std::type_identity_t<std::function<void(sdk::Result<T, VizNetworkError>)>> completion) {
        request(target, proxy, [keyDecodingStrategy, completion = std::move(completion)](ResponseOutcome outcome) {
            const ResponsePtr response = detail::responseOf(outcome);
            if (!response) return completion(sdk::failure(detail::errorOf(outcome)));
            auto decoded = response->template map<T>(keyDecodingStrategy);
            if (!decoded) return completion(sdk::failure(detail::decodingFailure(*response, decoded.error())));
            completion(std::move(decoded).value());
        });
    }

    // A 2xx body decoded as S, an error body decoded as E (snake-case keys converted), or the
    // failure. A body that does not decode gives an absent object with the raw data kept;
    // Empty means "do not decode".
    template <class S, class E = Empty>
    void requestWithSuccessType(const Target& target,
                                std::type_identity_t<std::function<void(TypedResult<S, E>)>> completion) {
        request(target, std::nullopt, [completion = std::move(completion)](ResponseOutcome outcome) {
            using R = TypedResult<S, E>;
            if (const ResponsePtr response = detail::responseOf(outcome)) {
                return completion(R::responseSuccessObject(
                    ResponseObject<S>{response->status(), detail::decodedObject<S>(*response), response->data()}));
            }
            const VizNetworkError error = detail::errorOf(outcome);
            if (const auto body = detail::errorBodyOf(error)) {
                return completion(R::responseErrorObject(
                    ResponseObject<E>{body->status, detail::decodedObject<E>(*body->response), body->response->data()}));
            }
            completion(R::failure(error));
        });
    }

    // The same with no success body decoded.
    template <class E>
    void requestWithErrorType(const Target& target, std::type_identity_t<std::function<void(TypedResult<Empty, E>)>> completion) {
        requestWithSuccessType<Empty, E>(target, std::move(completion));
    }
};

}  // namespace VizNetwork
