// URLSessionClient.cpp — sending a chain's request over the URL session, and the network step.
#include <sdk/graphql/URLSessionClient.h>

#include <sdk/graphql/GraphQLClientError.h>
#include <sdk/graphql/RequestSteps.h>

namespace sdk::graphql {

URLSessionClient::URLSessionClient(URLSessionConfiguration configuration, std::shared_ptr<DispatchQueue> callbackQueue)
    : session_(URLSession::make(std::move(configuration), nullptr,
                                callbackQueue ? std::move(callbackQueue) : URLSession::mainQueue())) {}

URLSessionClient::~URLSessionClient() = default;

std::function<void()> URLSessionClient::sendRequest(const HTTPRequestParts& parts, Completion completion) {
    URLRequest request;
    request.url = URL::fromString(parts.url);
    request.httpMethod = parts.method;
    for (const auto& [name, value] : parts.headers) request.addValue(value, name);
    if (!parts.body.empty()) request.setHTTPBody(parts.body);
    if (!request.url) {
        // The session answers a request without URL with badURL.
        request.url = URL();
    }
    auto task = session_->dataTask(
        std::move(request), [completion = std::move(completion)](std::optional<Data> data,
                                                                 std::shared_ptr<const URLResponse> response,
                                                                 std::optional<Error> error) {
            if (error) {
                completion(std::nullopt, std::move(error));
                return;
            }
            auto http = std::dynamic_pointer_cast<const HTTPURLResponse>(response);
            if (!http) {
                completion(std::nullopt, Error{URLError::domain, URLError::badServerResponse,
                                               "The server's answer is not an HTTP response.", {}});
                return;
            }
            HTTPResponseParts parts;
            parts.statusCode = http->statusCode();
            for (const auto& [name, value] : http->allHeaderFields()) parts.headers[name] = value;
            if (data) parts.body.assign(data->begin(), data->end());
            completion(std::move(parts), std::nullopt);
        });
    task->resume();
    std::weak_ptr<URLSessionDataTask> weak = task;
    return [weak] {
        if (auto t = weak.lock()) t->cancel();
    };
}

void URLSessionClient::invalidate() { session_->finishTasksAndInvalidate(); }

void NetworkFetchStep::intercept(const std::shared_ptr<RequestChain>& chain,
                                 const std::shared_ptr<GraphQLRequestContext>& request) {
    if (chain->isCancelled()) return;
    auto cancel = client_->sendRequest(
        request->httpRequest, [chain, request](std::optional<HTTPResponseParts> response, std::optional<Error> error) {
            if (error) {
                Error wrapped{std::string(transportErrorDomain), error->code, error->localizedDescription,
                              error->userInfo};
                wrapped.userInfo["underlyingDomain"] = error->domain;
                chain->fail(std::move(wrapped));
                return;
            }
            request->httpResponse = std::move(*response);
            chain->proceed(request);
        });
    chain->setCancelHook(std::move(cancel));
}

}  // namespace sdk::graphql
