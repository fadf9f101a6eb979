// NetworkService.cpp — building, sending and classifying the answers of the core services.
#include <VirazEdad/NetworkService.h>

#include <sdk/analytics/Monitoring.h>

#include <VirazEdad/Logger.h>

namespace VirazEdad {
namespace {

using sdk::analytics::PerformanceMonitor;
using TracePtr = std::shared_ptr<sdk::analytics::PerformanceTrace>;

// Sends GraphQL and REST calls through a URL session and reports the outcome through the call's
// own succeed and fail. In both services prepare starts the trace and builds the request, perform
// adds the body, logs and sends it, and the handler classifies the answer. A failure before
// sending calls fail and returns nullopt; otherwise perform returns the request and the outcome
// arrives in the handler. GraphQL demands a payload and tells 401 and 403 apart, while REST may go
// without a body and treats both as an invalid response.
void stop(const TracePtr& trace) {
    if (trace) trace->stop();
}

// The key is text because DefaultLogOutput forwards extras only when every key is.
LogExtras urlExtras(const std::string& url) { return LogExtras{{LogKey(std::string("url")), sdk::PropertyValue(url)}}; }

sdk::PropertyValue headerDictionary(const sdk::HTTPHeaderFields& fields) {
    sdk::PropertyDictionary out;
    for (const auto& [name, value] : fields) out[name] = sdk::PropertyValue(value);
    return sdk::PropertyValue(std::move(out));
}

// Gives each header its own top-level entry, so the sink can judge it by name; headerDictionary
// instead nests them all in one value.
LogExtras headerExtras(const sdk::HTTPURLResponse& response) {
    LogExtras extras;
    for (const auto& [name, value] : response.allHeaderFields()) extras[LogKey(name)] = sdk::PropertyValue(value);
    return extras;
}

// The start common to both services: the trace, then the URL request without its body.
struct Prepared {
    // Null when performance monitoring isn't configured, which stop accepts.
    TracePtr trace;
    // Empty when the call's URL is empty or can't be parsed; both perform methods turn that into
    // invalidURL.
    std::optional<sdk::URLRequest> request;
};

Prepared prepare(NetworkServiceBase& service, const NetworkCall& call) {
    Prepared out;
    if (PerformanceMonitor::shared().isConfigured()) {
        out.trace = PerformanceMonitor::shared().startTrace(call.requestTypeName);
        // The service remembers only the latest trace, so each perform works with the copy
        // returned here.
        service.setTrace(out.trace);
    }
    auto url = call.url.empty() ? std::nullopt : sdk::URL::fromString(call.url);
    if (!url) return out;
    sdk::URLRequest request(*url, sdk::URLRequestCachePolicy::useProtocolCachePolicy, NetworkServiceBase::timeoutInterval);
    request.httpMethod = std::string(rawValue(call.method));
    for (const auto& [name, value] : call.headers) request.allHTTPHeaderFields[name] = value;
    out.request = std::move(request);
    return out;
}

}  // namespace

// Timeout and body limit belong to the session created here for a null argument; a session passed
// in is used as it is.
NetworkServiceBase::NetworkServiceBase(std::shared_ptr<sdk::URLSession> session)
    // The services' answers are JSON: a longer body ends the request with the transport's error.
    : session_(session ? std::move(session)
                       : sdk::URLSession::limitedPointer(NetworkServiceBase::timeoutInterval, sdk::URLBodyLimit::jsonAnswer)) {}

// Returns a shared copy under the lock, so the trace stays alive even if another perform replaces
// it.
std::shared_ptr<sdk::analytics::PerformanceTrace> NetworkServiceBase::trace() const {
    std::lock_guard lock(mutex_);
    return trace_;
}

void NetworkServiceBase::setTrace(std::shared_ptr<sdk::analytics::PerformanceTrace> trace) {
    std::lock_guard lock(mutex_);
    trace_ = std::move(trace);
}

GraphQLNetworkService::GraphQLNetworkService(std::shared_ptr<sdk::URLSession> session)
    : NetworkServiceBase(std::move(session)) {}

std::optional<sdk::URLRequest> GraphQLNetworkService::perform(NetworkCall call) {
    auto prepared = prepare(*this, call);
    auto trace = prepared.trace;
    if (!prepared.request) {
        call.fail(NetworkError::invalidURL);
        Logger::error("Invalid Url", NetworkError::invalidURL, urlExtras(call.url));
        return std::nullopt;
    }
    auto request = std::move(*prepared.request);
    // Taken as text now, because the handler needs it for its log extras after perform has
    // returned.
    const std::string url = request.description();
    // A missing encoder counts as a failed one, since a GraphQL request can't go without a
    // payload.
    auto payload = call.encodePayload ? call.encodePayload() : sdk::Result<std::string, std::string>(sdk::failure(std::string("no payload")));
    if (!payload) {
        call.fail(NetworkError::unableToEncodePayload);
        Logger::error("Invalid payload.", NetworkError::unableToEncodePayload, urlExtras(url));
        return std::nullopt;
    }
    request.setHTTPBody(payload.value());

    // Must follow setHTTPBody, or the record would show no body.
    Logger::logRequest(request);
    // The handler owns the call, the trace and the URL and doesn't capture the service. The call
    // is moved into it, so perform must not use the call after this statement.
    auto task = session_->dataTask(request, [call = std::move(call), trace, url](std::optional<sdk::Data> data,
                                                                                 std::shared_ptr<const sdk::URLResponse> response,
                                                                                 std::optional<sdk::Error> error) {
        Logger::logResponse(response, data);
        // A transport error decides first, even if a response came with it.
        if (error) {
            call.fail(NetworkError::unableToComplete);
            Logger::error("request error: " + error->localizedDescription, NetworkError::unableToComplete, urlExtras(url));
            return;
        }
        // Null both for a missing response and for one that isn't HTTP.
        auto http = std::dynamic_pointer_cast<const sdk::HTTPURLResponse>(response);
        if (!http) {
            call.fail(NetworkError::invalidResponse);
            Logger::error("Invalid response.", NetworkError::invalidResponse, urlExtras(url));
            return;
        }
        int status = http->statusCode();
        if (status >= 200 && status <= 299) {
            // An empty body arrives as bytes that are present and empty: it is decoded (and fails
            // as unableToParse when the type needs content); only an answer without bytes is invalidData.
            if (!data) {
                call.fail(NetworkError::invalidData);
                Logger::error("Invalid data.", NetworkError::invalidData, headerExtras(*http));
                return;
            }
            // The trace of this request, not the one stored last: with several requests in flight,
            // one answer would otherwise end another's trace and leave its own running.
            stop(trace);
            // decode returns a text on failure and nothing on success, so a filled result is the
            // bad case. The trace has stopped by now, which leaves decoding out of the measured
            // time.
            if (auto failed = call.decode(*data)) {
                call.fail(NetworkError::unableToParse);
                Logger::error("Unable to parse: " + *failed, NetworkError::unableToParse, headerExtras(*http));
                return;
            }
            call.succeed();
            return;
        }
        LogExtras extras = urlExtras(url);
        // Nested under one key, so the headers can't collide with the "url" entry.
        extras[LogKey(std::string("headers"))] = headerDictionary(http->allHeaderFields());
        if (status == 403) {
            call.fail(NetworkError::notPermitted);
            Logger::error("Not Permitted", NetworkError::notPermitted, extras);
        } else if (status == 401) {
            call.fail(NetworkError::unauthorized);
            Logger::error("Unauthorized", NetworkError::unauthorized, extras);
        } else {
            // Every other status outside 200 to 299 ends here, such as 304, 404 or 500.
            call.fail(NetworkError::invalidResponse);
            Logger::error("Invalid response.", NetworkError::invalidResponse, extras);
        }
    });
    // As with URLSession in general, a created task waits until it is resumed.
    task->resume();
    return request;
}

RestNetworkService::RestNetworkService(std::shared_ptr<sdk::URLSession> session)
    : NetworkServiceBase(std::move(session)) {}

std::optional<sdk::URLRequest> RestNetworkService::perform(NetworkCall call) {
    auto prepared = prepare(*this, call);
    auto trace = prepared.trace;
    if (!prepared.request) {
        call.fail(NetworkError::invalidURL);
        Logger::error("Invalid Url", NetworkError::invalidURL);
        return std::nullopt;
    }
    auto request = std::move(*prepared.request);
    // There are three outcomes: no encoder sends the request without a body, a failed encoder ends
    // the call, and an encoder that succeeds with an empty optional also sends no body.
    if (call.encodeBody) {
        auto body = call.encodeBody();
        if (!body) {
            call.fail(NetworkError::unableToEncodePayload);
            Logger::error("Invalid payload.", NetworkError::unableToEncodePayload);
            return std::nullopt;
        }
        if (body.value()) request.setHTTPBody(*body.value());
    }

    Logger::logRequest(request);
    // No URL is captured, because the errors of this service are logged without extras.
    auto task = session_->dataTask(request, [call = std::move(call), trace](std::optional<sdk::Data> data,
                                                                            std::shared_ptr<const sdk::URLResponse> response,
                                                                            std::optional<sdk::Error> error) {
        Logger::logResponse(response, data);
        if (error) {
            call.fail(NetworkError::unableToComplete);
            Logger::error("request error: " + error->localizedDescription, NetworkError::unableToComplete);
            return;
        }
        auto http = std::dynamic_pointer_cast<const sdk::HTTPURLResponse>(response);
        // A response that isn't HTTP and any status outside 200 to 299 share the exit at the end,
        // so 401 and 404 both become invalidResponse.
        if (http && http->statusCode() >= 200 && http->statusCode() <= 299) {
            // As above: empty bytes are decoded, no bytes at all are invalidData.
            if (!data) {
                call.fail(NetworkError::invalidData);
                Logger::error("Invalid data.", NetworkError::invalidData);
                return;
            }
            // This request's own trace, as above.
            stop(trace);
            if (auto failed = call.decode(*data)) {
                // Logged without a code, so the default sink only prints the decoder's text; the
                // next line carries the code and reaches the crash reporter.
                Logger::error("error: " + *failed);
                Logger::error("Unable to parse.", NetworkError::unableToParse);
                call.fail(NetworkError::unableToParse);
                return;
            }
            call.succeed();
            return;
        }
        call.fail(NetworkError::invalidResponse);
        Logger::error("Invalid response.", NetworkError::invalidResponse);
    });
    task->resume();
    return request;
}

}  // namespace VirazEdad
