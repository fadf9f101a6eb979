// NetworkService.h — the core network services: GraphQL operations posted as {"variables",
// "query"} and REST calls with an optional JSON body, over the platform's URL session, each
// with a performance trace, logging, and an outcome of the decoded answer or a NetworkError.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include <sdk/foundation/Result.h>
#include <sdk/net/URLRequest.h>
#include <sdk/net/URLSession.h>

#include <VirazEdad/NetworkError.h>
#include <VirazEdad/Request.h>
#include <VirazEdad/TypeName.h>

namespace sdk::analytics {
class PerformanceTrace;
}

namespace VirazEdad {

// One call with its request type erased: what the services need of it. `execute` builds it.
struct NetworkCall {
    std::string requestTypeName;
    std::string url;
    HTTPMethod method = HTTPMethod::post;
    RequestHeaders headers;
    // The GraphQL document text, or the encoding failure's description.
    std::function<sdk::Result<std::string, std::string>()> encodePayload;
    // The REST body text (nothing: no body), or the encoding failure's description.
    std::function<sdk::Result<std::optional<std::string>, std::string>()> encodeBody;
    // Decodes the answer and keeps it for `succeed`; the failure's description otherwise.
    std::function<std::optional<std::string>(const sdk::Data&)> decode;
    std::function<void()> succeed;
    std::function<void(NetworkError)> fail;
};

// Encodes a value as JSON text; the failure's description when it cannot be encoded. A value
// that writes itself into an insertion-ordered object goes out with its keys in the order it
// wrote them (the order an operation's variables fix); any other is written as a plain object,
// whose keys come out sorted.
template <class T>
sdk::Result<std::string, std::string> encodeJSON(const T& value) {
    try {
        if constexpr (std::is_constructible_v<nlohmann::ordered_json, const T&>) {
            nlohmann::ordered_json j = value;
            return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        } else {
            nlohmann::json j = value;
            return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
    } catch (const std::exception& e) {
        return sdk::failure(std::string(e.what()));
    }
}

// The GraphQL body: "variables" first, then "query".
template <class Variables>
struct Payload {
    Variables variables;
    std::string query;
};

template <class Variables>
sdk::Result<std::string, std::string> encodePayload(const Payload<Variables>& payload) {
    auto variables = encodeJSON(payload.variables);
    if (!variables) return sdk::failure(variables.error());
    auto query = encodeJSON(payload.query);
    if (!query) return sdk::failure(query.error());
    return "{\"variables\":" + variables.value() + ",\"query\":" + query.value() + "}";
}

class NetworkService {
public:
    template <class R>
    using Completion = std::function<void(sdk::Result<typename R::Response, NetworkError>)>;

    virtual ~NetworkService() = default;

    // Sends the request and returns the URL request sent, or nothing when nothing was sent.
    // The completion runs exactly once: on the URL session's queue for an answer, before this
    // returns when nothing could be sent.
    template <class R>
    std::optional<sdk::URLRequest> execute(const R& request, Completion<R> completion) {
        return perform(makeCall(request, std::move(completion)));
    }

    // The erased form every service implements (and test doubles replace).
    virtual std::optional<sdk::URLRequest> perform(NetworkCall call) = 0;

    template <class R>
    static NetworkCall makeCall(const R& request, Completion<R> completion);
};

// Common work of both services: traces, URL request, sending and the answer's classification.
class NetworkServiceBase : public NetworkService {
public:
    static constexpr double timeoutInterval = 60;

    // The trace of the latest request of this instance (none before the first, or without the
    // performance-monitoring service).
    std::shared_ptr<sdk::analytics::PerformanceTrace> trace() const;
    void setTrace(std::shared_ptr<sdk::analytics::PerformanceTrace> trace);

protected:
    // Over the process's shared session unless another is given.
    explicit NetworkServiceBase(std::shared_ptr<sdk::URLSession> session);
    std::shared_ptr<sdk::URLSession> session_;

private:
    mutable std::mutex mutex_;
    std::shared_ptr<sdk::analytics::PerformanceTrace> trace_;
};

class GraphQLNetworkService final : public NetworkServiceBase {
public:
    explicit GraphQLNetworkService(std::shared_ptr<sdk::URLSession> session = nullptr);
    std::optional<sdk::URLRequest> perform(NetworkCall call) override;
};

class RestNetworkService final : public NetworkServiceBase {
public:
    explicit RestNetworkService(std::shared_ptr<sdk::URLSession> session = nullptr);
    std::optional<sdk::URLRequest> perform(NetworkCall call) override;
};

template <class R>
NetworkCall NetworkService::makeCall(const R& request, Completion<R> completion) {
    using Response = typename R::Response;
    struct State {
        Completion<R> completion;
        std::optional<Response> response;
        bool completed = false;
        void finish(sdk::Result<Response, NetworkError> result) {
            if (completed) return;
            completed = true;
            auto done = std::move(completion);
            if (done) done(std::move(result));
        }
    };
    auto state = std::make_shared<State>();
    state->completion = std::move(completion);

    NetworkCall call;
    call.requestTypeName = unqualifiedTypeName(typeid(request));
    call.url = request.url();
    call.method = request.method();
    call.headers = request.headers;
    call.encodePayload = [variables = request.variables(), query = request.query()] {
        return encodePayload(Payload<typename R::RequestType>{variables, query});
    };
    call.encodeBody = [body = request.body()]() -> sdk::Result<std::optional<std::string>, std::string> {
        if (!body) return std::optional<std::string>();
        auto text = encodeJSON(*body);
        if (!text) return sdk::failure(text.error());
        return std::optional<std::string>(std::move(text).value());
    };
    call.decode = [state, decoder = std::make_shared<R>(request)](const sdk::Data& data) -> std::optional<std::string> {
        auto decoded = decoder->decode(data);
        if (!decoded) return decoded.error();
        state->response.emplace(std::move(decoded).value());
        return std::nullopt;
    };
    call.succeed = [state] {
        if (state->response) state->finish(std::move(*state->response));
    };
    call.fail = [state](NetworkError error) { state->finish(sdk::failure(error)); };
    return call;
}

}  // namespace VirazEdad
