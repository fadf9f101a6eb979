// ShowcaseGatewayRoute.cpp — the showcase gateway "/showcase/graphql": POST of {"variables",
// "query"}, the operation named by its document ("query CardsQueryRequest(...)"), answered from
// fixtures/showcase/<name>.json (the persona's own first; a plain answer or cases chosen by the
// variables). The caller must send a bearer token the sign-in side issued ("authorization"): no
// token, an unknown one or a stale one (signin/accounts.json "refusedTokens") is a 401; the
// "x-app-token" must be the one the order system gave the showcase ("showcase-app-<code>"),
// else 403; a request without any other of the host's seven session headers ("application",
// "Content-Type", "HTTP_USERNAME", "country", "accept-language") is a 400. Every answer carries the gateway's "x-showcase-correlation-id". The product and
// banner pictures the answers name are served from fixtures/showcase/images/ under
// "/showcase/images/<name>.png". The basket's operations are answered from the consultant's
// carts, which they change (ShowcaseBasketAnswers.h), unless the consultant has her own fixture
// of the operation.
#include <atomic>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "GraphQLGateway.h"
#include "LocalBackend.h"
#include "OperationAnswers.h"
#include "Personas.h"
#include "RestDemoSession.h"
#include "Runtime.h"
#include "ShowcaseBasketAnswers.h"
#include <sdk/foundation/JSON.h>

namespace LocalBackend {
namespace zv_showcase_gateway_route {
namespace {

constexpr const char* kPath = "/showcase/graphql";
constexpr const char* kCorrelationHeader = "x-showcase-correlation-id";
constexpr const char* kFixturesFolder = "showcase";

std::atomic<long> correlationCounter{0};

// The operations whose answers show products with what the basket holds of them.
const std::set<std::string> kShowsProducts = {"AutocompleteRequest", "CardSearchRequest", "CardsQueryRequest",
                                              "OffersListRequest", "ShowcaseQueryRequest"};

// The session headers the host puts on every showcase request, besides the two checked above.
constexpr const char* kSessionHeaders[] = {"application", "Content-Type", "HTTP_USERNAME", "country", "accept-language"};

void answerJSON(httplib::Response& res, int status, const std::string& body) {
    res.status = status;
    res.set_content(body, "application/json");
}

// A plain answer's "{{base}}" (the back end's own address) and "{{persona.code}}".
std::string filled(std::string body, const httplib::Request& req, const std::string& code) {
    const std::string base = "http://" + (req.has_header("Host") ? req.get_header_value("Host") : std::string("127.0.0.1"));
    for (const auto& [placeholder, value] : {std::pair<std::string, std::string>{"{{base}}", base}, {"{{persona.code}}", code}}) {
        for (auto at = body.find(placeholder); at != std::string::npos; at = body.find(placeholder, at + value.size()))
            body.replace(at, placeholder.size(), value);
    }
    return body;
}

const RouteRegistration registration("showcase-gateway", [](httplib::Server& server, const LocalBackendConfig& config) {
    namespace route = zv_showcase_gateway_route;
    server.Get(R"(/showcase/images/([A-Za-z0-9_-]+)\.png)", [config](const httplib::Request& req, httplib::Response& res) {
        const std::string name = req.matches[1];
        const auto picture = readSharedFixture(config, "showcase/images/" + name + ".png");
        if (!picture) {
            res.status = 404;
            return;
        }
        res.set_content(*picture, "image/png");
    });
    server.Post(route::kPath, [config](const httplib::Request& req, httplib::Response& res) {
        res.set_header(route::kCorrelationHeader, "showcase-" + std::to_string(++route::correlationCounter));
        const std::string token = bearerToken(req);
        const auto code = token.empty() || rest::tokenState(config, token) != rest::TokenState::valid
                              ? std::nullopt
                              : personaCodeOfToken(config, token);
        if (!code) return route::answerJSON(res, 401, R"({"message":"Unauthorized"})");
        if (req.get_header_value("x-app-token") != "showcase-app-" + *code)
            return route::answerJSON(res, 403, R"({"message":"Forbidden"})");
        for (const char* header : route::kSessionHeaders) {
            if (req.get_header_value(header).empty())
                return route::answerJSON(res, 400, nlohmann::json{{"message", std::string("Missing header ") + header}}.dump());
        }

        const auto body = sdk::json::parseOrDiscarded(req.body);
        if (!body.is_object() || !body.contains("query") || !body["query"].is_string())
            return route::answerJSON(res, 400, graphQLErrorsBody("The request carries no operation.", "BAD_REQUEST"));
        OperationRequest request;
        request.name = operationNameFromQuery(body["query"].get<std::string>());
        if (!isSafeFixtureName(request.name))
            return route::answerJSON(res, 200, graphQLErrorsBody("The document names no operation.", "GRAPHQL_VALIDATION_FAILED"));
        if (config.runtime && config.runtime->faults.beforeOperation(request.name, req, res)) return;
        if (auto v = body.find("variables"); v != body.end() && v->is_object()) request.variables = *v;
        CurrentPersona::set(*code);
        request.persona = loadPersona(config, *code);
        {
            // The basket's operations read and change the consultant's carts.
            StateStore fresh;
            StateStore& state = config.runtime ? config.runtime->state : fresh;
            auto guard = state.lock();
            std::optional<GraphQLAnswer> answer;
            // A consultant's own fixture of the operation answers instead (a refused sync).
            const bool ownFixture = std::filesystem::exists(std::filesystem::path(config.fixturesRoot) / "personas" / *code /
                                                            route::kFixturesFolder / (request.name + ".json"));
            try {
                if (!ownFixture) answer = showcaseBasketAnswer(config, state, request, *code);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "zv-localbackend: the basket could not answer %s: %s\n", request.name.c_str(), e.what());
                CurrentPersona::set(std::string());
                return route::answerJSON(res, 500, graphQLErrorsBody("The basket could not answer.", "INTERNAL_SERVER_ERROR"));
            }
            if (answer) {
                CurrentPersona::set(std::string());
                return route::answerJSON(res, answer->status, route::filled(answer->body, req, *code));
            }
        }
        const auto fixture = readFixture(config, std::string(route::kFixturesFolder) + "/" + request.name + ".json");
        CurrentPersona::set(std::string());
        if (!fixture)
            return route::answerJSON(res, 200, graphQLErrorsBody("Unknown operation \"" + request.name + "\".", "UNKNOWN_OPERATION"));
        const auto document = nlohmann::json::parse(*fixture, nullptr, false);
        StateStore fresh;
        StateStore& state = config.runtime ? config.runtime->state : fresh;
        auto guard = state.lock();
        CurrentPersona::set(*code);
        GraphQLAnswer answer = isCaseFixture(document) ? answerFromCases(config, state, request, document) : GraphQLAnswer{200, *fixture};
        // The products a search, a suggestion, a section or an offer shows are in her basket as
        // many times as the basket says, not as the fixture was written.
        if (route::kShowsProducts.count(request.name)) {
            auto shown = nlohmann::json::parse(answer.body, nullptr, false);
            if (shown.is_object()) {
                showBasketQuantities(config, state, request, *code, shown);
                answer.body = shown.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            }
        }
        CurrentPersona::set(std::string());
        route::answerJSON(res, answer.status, route::filled(answer.body, req, *code));
    });
});

}  // namespace
}  // namespace zv_showcase_gateway_route
}  // namespace LocalBackend
