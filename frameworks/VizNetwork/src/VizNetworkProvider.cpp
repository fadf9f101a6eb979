// VizNetworkProvider.cpp — building requests from targets, sending them and mapping the outcome.
#include <VizNetwork/VizNetworkProvider.h>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/net/URLSession.h>

#include <VizNetwork/Reachability.h>

namespace VizNetwork {

namespace {
// Sends a target's request and delivers one outcome to the completion. Both send methods run the
// same path: prepare checks the network, then builds and logs the request, a session is made for
// this one call, and start runs the task and maps its end. They differ in the session: sendRequest
// takes the pinning handler and an optional proxy, sendRequestWithCachePolicy neither. The detail
// helpers read a finished outcome.
constexpr double kDefaultTimeoutInterval = 10.0;
}  // namespace

namespace detail {

ResponsePtr responseOf(const ResponseOutcome& outcome) { return outcome.isSuccess() ? outcome.value() : nullptr; }

// A success has no error to give, so asking for one yields unexpected rather than reading an
// absent value.
VizNetworkError errorOf(const ResponseOutcome& outcome) {
    return outcome.isFailure() ? outcome.error() : VizNetworkError::unexpected();
}

std::optional<ErrorBody> errorBodyOf(const VizNetworkError& error) {
    // The status is dereferenced and the response handed on below, so both must be there: a
    // timeout, which has no exchange, gives nothing.
    if (error.kind() != VizNetworkError::Case::errorResponse || !error.response() || !error.status()) {
        return std::nullopt;
    }
    return ErrorBody{*error.status(), error.response()};
}

// Logs the exchange as well, because the error returned carries only the decoding failure and not
// the response.
VizNetworkError decodingFailure(const Response& response, const sdk::Error& decodingError) {
    Log::logResponse(response);
    return VizNetworkError::decodableMapping(decodingError);
}

}  // namespace detail

// One handler is shared by every sendRequest session of this provider; without a pin it leaves the
// challenge to default handling.
VizNetworkProviderBase::VizNetworkProviderBase(sdk::URLRequestCachePolicy cachePolicy, double timeoutInterval,
                                               std::optional<std::string> publicKeyHash)
    : cachePolicy_(cachePolicy),
      timeoutInterval_(timeoutInterval),
      sslPinningHandler_(std::make_shared<SSLPinningHandler>(std::move(publicKeyHash))) {}

VizNetworkProviderBase::VizNetworkProviderBase(std::optional<std::string> publicKeyHash)
    : VizNetworkProviderBase(sdk::URLRequestCachePolicy::reloadIgnoringLocalCacheData, kDefaultTimeoutInterval,
                             std::move(publicKeyHash)) {}

VizNetworkProviderBase::VizNetworkProviderBase() : VizNetworkProviderBase(std::nullopt) {}

// Fills the request in a fixed order: address, method, headers, then the task's parameters, which
// the encoders write into the same request. A failure returns the error alone, so a half-encoded
// request never gets out.
sdk::Result<sdk::URLRequest, VizNetworkError> VizNetworkProviderBase::buildRequestFrom(
    const VizNetworkTarget& target) const {
    sdk::URLRequest request(target.url().appendingPathComponent(target.path()), cachePolicy_, timeoutInterval_);
    request.httpMethod = std::string(httpMethod::rawValue(target.method()));
    if (const auto headers = target.headers()) {
        for (const auto& [field, value] : *headers) request.setValue(value, field);
    }

    // task() returns by value; the local keeps its encoder and parameters in place while the
    // switch reads them.
    const HttpTask task = target.task();
    switch (task.kind()) {
        case HttpTask::Case::requestPlain: break;
        case HttpTask::Case::requestParameters: {
            if (!task.encoding()) return sdk::failure(VizNetworkError::parameterEncoding());
            auto encoded = task.encoding()->encode(task.params(), request);
            if (!encoded) return sdk::failure(std::move(encoded).error());
            break;
        }
        case HttpTask::Case::requestEncodable: {
            if (!task.encodable()) return sdk::failure(VizNetworkError::encodableMapping(sdk::Error{}));
            auto encoded = EncodableParameterEncoder().encode(*task.encodable(), request);
            if (!encoded) return sdk::failure(std::move(encoded).error());
            break;
        }
    }
    return request;
}

// Nothing returned means completion has already been called, right here on the caller's thread, so
// callers must simply return. On success it is left untouched for start to use.
std::optional<sdk::URLRequest> VizNetworkProviderBase::prepare(const VizNetworkTarget& target,
                                                                ResponseCompletion& completion) const {
    if (!Reachability().connected()) {
        completion(sdk::failure(VizNetworkError::noConnection()));
        return std::nullopt;
    }
    auto built = buildRequestFrom(target);
    if (!built) {
        // The case is folded into unexpected and only its text kept: urlNotFound arrives as
        // unexpected with "Could not found URL.".
        completion(sdk::failure(VizNetworkError::unexpected(built.error().localizedDescription())));
        return std::nullopt;
    }
    Log::logRequest(built.value());
    return std::move(built).value();
}

void VizNetworkProviderBase::sendRequest(const VizNetworkTarget& target, const std::optional<Proxy>& proxy,
                                         ResponseCompletion completion) const {
    auto request = prepare(target, completion);
    if (!request) return;
    auto configuration = sdk::URLSessionConfiguration::defaultConfiguration();
    configuration.requestCachePolicy = sdk::URLRequestCachePolicy::reloadIgnoringLocalCacheData;
    // The provider's time-out bounds the whole request too, not only each silence in it.
    configuration.timeoutIntervalForResource = timeoutInterval_;
    // The provider's targets answer JSON: a longer body ends the request, nothing kept of it.
    configuration.maximumBodyLength = sdk::URLBodyLimit::jsonAnswer;
    if (proxy) configuration.connectionProxyDictionary = proxy->connectionProxyDictionary();
    auto session = sdk::URLSession::make(std::move(configuration), sslPinningHandler_, nullptr);
    start(*session, session, std::move(*request), std::move(completion));
}

void VizNetworkProviderBase::sendRequestWithCachePolicy(const VizNetworkTarget& target,
                                                        ResponseCompletion completion) const {
    auto request = prepare(target, completion);
    if (!request) return;
    // A session like the shared one (no pinning), but with the provider's time-out on the whole
    // request.
    auto configuration = sdk::URLSessionConfiguration::defaultConfiguration();
    configuration.timeoutIntervalForResource = timeoutInterval_;
    configuration.maximumBodyLength = sdk::URLBodyLimit::jsonAnswer;
    auto session = sdk::URLSession::make(std::move(configuration), nullptr, nullptr);
    start(*session, session, std::move(*request), std::move(completion));
}

void VizNetworkProviderBase::start(sdk::URLSession& session, std::shared_ptr<sdk::URLSession> owned,
                                   sdk::URLRequest request, ResponseCompletion completion) {
    // The completion keeps a per-request session alive until its one task has ended.
    auto task = session.dataTask(
        request, [request, owned, completion = std::move(completion)](
                     std::optional<sdk::Data> data, std::shared_ptr<const sdk::URLResponse> response,
                     std::optional<sdk::Error> error) mutable {
            // The cast gives null for an answer that is not HTTP, which the handler treats as no
            // response.
            auto http = std::dynamic_pointer_cast<const sdk::HTTPURLResponse>(response);
            auto result = HttpResponseHandler::convertResponseToResult(data, request, http, error);
            if (result) {
                Log::logResponse(*result.value());
            } else {
                Log::logError(result.error());
            }
            // The caller hears on the main queue, after logging, since result is moved away here.
            sdk::DispatchQueue::main().async(
                [completion = std::move(completion), result = std::move(result)]() mutable { completion(std::move(result)); });
            // Drops the session reference at once instead of when the closure is destroyed.
            owned.reset();
        });
    // A task is created suspended; without resume the completion would never run.
    task->resume();
    // A per-request session takes no further task and lets go of its delegate once this one ends.
    if (owned) owned->finishTasksAndInvalidate();
}

}  // namespace VizNetwork
