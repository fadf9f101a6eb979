// RequestSteps.cpp — the standard steps of a GraphQL request (the network step is in
// NetworkFetchStep.cpp, beside the URL-session client).
#include <sdk/graphql/RequestSteps.h>

#include <string>

#include <sdk/graphql/GraphQLClientError.h>
#include <sdk/graphql/GraphQLResponseParser.h>
#include <sdk/graphql/URLSessionClient.h>

namespace sdk::graphql {
namespace {

using nlohmann::json;

constexpr std::size_t kBodyExcerptLength = 512;

}  // namespace

void CacheReadStep::intercept(const std::shared_ptr<RequestChain>& chain,
                              const std::shared_ptr<GraphQLRequestContext>& request) {
    if (!request->readsFromCache() || request->operation->operationType() != OperationType::query) {
        chain->proceed(request);
        return;
    }
    auto cached = store_->load(*request->operation);
    if (cached) {
        GraphQLResult<ResultMap> result{std::move(*cached), std::nullopt, ResultSource::cache};
        if (request->cachePolicy == CachePolicy::returnCacheDataAndFetch) {
            chain->returnIntermediateValue(std::move(result));
            chain->proceed(request);
        } else {
            chain->returnValue(std::move(result));
        }
        return;
    }
    if (request->cachePolicy == CachePolicy::returnCacheDataDontFetch) {
        chain->fail(Error{std::string(cacheErrorDomain), CacheErrorCode::cacheMiss,
                          "The cache does not hold the whole answer of \"" +
                              std::string(request->operation->operationName()) + "\".",
                          {}});
        return;
    }
    chain->proceed(request);
}

Result<std::string, Error> RequestBodyStep::makeBody(const GraphQLOperation& operation) {
    json body = json::object();
    body["query"] = std::string(operation.operationDefinition());
    body["operationName"] = std::string(operation.operationName());
    if (auto variables = operation.variables()) {
        if (!variables->is_object()) {
            return failure(Error{std::string(requestErrorDomain), RequestErrorCode::unserializableVariables,
                                 "The variables of \"" + std::string(operation.operationName()) +
                                     "\" are not a JSON object.",
                                 {}});
        }
        body["variables"] = std::move(*variables);
    }
    return body.dump(-1, ' ', false, json::error_handler_t::replace);
}

void RequestBodyStep::intercept(const std::shared_ptr<RequestChain>& chain,
                                const std::shared_ptr<GraphQLRequestContext>& request) {
    auto body = makeBody(*request->operation);
    if (!body) {
        chain->fail(std::move(body).error());
        return;
    }
    auto& http = request->httpRequest;
    http.method = "POST";
    http.url = request->endpoint;
    http.body = std::move(body).value();
    http.headers.clear();
    http.headers.emplace_back("Content-Type", "application/json");
    http.headers.emplace_back("Accept", "application/json");
    for (const auto& [name, value] : request->additionalHeaders) http.headers.emplace_back(name, value);
    chain->proceed(request);
}

void ResponseCodeStep::intercept(const std::shared_ptr<RequestChain>& chain,
                                 const std::shared_ptr<GraphQLRequestContext>& request) {
    const auto& response = request->httpResponse;
    if (!response) {
        chain->fail(Error{std::string(requestErrorDomain), 0, "No response was received.", {}});
        return;
    }
    if (response->statusCode < 200 || response->statusCode > 299) {
        Error error{std::string(httpErrorDomain), response->statusCode,
                    "The server answered with the HTTP status " + std::to_string(response->statusCode) + ".",
                    {{"statusCode", std::to_string(response->statusCode)},
                     {"body", response->body.substr(0, kBodyExcerptLength)}}};
        chain->fail(std::move(error));
        return;
    }
    chain->proceed(request);
}

void ResponseParsingStep::intercept(const std::shared_ptr<RequestChain>& chain,
                                    const std::shared_ptr<GraphQLRequestContext>& request) {
    if (!request->httpResponse) {
        chain->fail(Error{std::string(requestErrorDomain), 0, "No response was received.", {}});
        return;
    }
    auto parsed = parseResponse(request->operation->rootSelections(), request->httpResponse->body);
    if (!parsed) {
        chain->fail(std::move(parsed).error());
        return;
    }
    auto& body = parsed.value();
    request->result = GraphQLResult<ResultMap>{std::move(body.data), std::move(body.errors), ResultSource::server};
    chain->proceed(request);
}

void CacheWriteStep::intercept(const std::shared_ptr<RequestChain>& chain,
                               const std::shared_ptr<GraphQLRequestContext>& request) {
    if (!request->result) {
        chain->fail(Error{std::string(requestErrorDomain), 0, "The response was not parsed.", {}});
        return;
    }
    if (request->writesToCache() && request->result->data) {
        store_->publish(*request->operation, *request->result->data);
    }
    chain->returnValue(std::move(*request->result));
}

DefaultRequestStepProvider::DefaultRequestStepProvider(std::shared_ptr<URLSessionClient> client,
                                                       std::shared_ptr<GraphQLStore> store,
                                                       bool invalidateClientOnDestruction)
    : client_(std::move(client)), store_(std::move(store)), invalidateClientOnDestruction_(invalidateClientOnDestruction) {}

DefaultRequestStepProvider::~DefaultRequestStepProvider() {
    if (invalidateClientOnDestruction_ && client_) client_->invalidate();
}

std::vector<std::shared_ptr<RequestStep>> DefaultRequestStepProvider::steps(const GraphQLOperation&) {
    return {std::make_shared<CacheReadStep>(store_), std::make_shared<RequestBodyStep>(),
            std::make_shared<NetworkFetchStep>(client_), std::make_shared<ResponseCodeStep>(),
            std::make_shared<ResponseParsingStep>(),     std::make_shared<CacheWriteStep>(store_)};
}

}  // namespace sdk::graphql
