// RovadaComponentsRoute.cpp — "/graphql-consultants/graphql": the content-management components
// gateway of the selling framework's home banners. It answers the components query with
// rovada/components.json and records every post (headers, body, status).
//
// Test controls beside it:
//   GET    /graphql-consultants/test/received  → {"received": [{"headers", "body", "status"}]}
//   DELETE /graphql-consultants/test/received  forgets the posts and queued answers
//   PUT    /graphql-consultants/test/answers   {"answers": [{"status": 500, "body": "..."}],
//                                               "requiredAuthorization": "Bearer ..."}
// Queued answers are given in order, one per post, before the fixture again; with
// "requiredAuthorization" a post without exactly that header gets 401.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <deque>
#include <memory>
#include <mutex>
#include <optional>

#include "LocalBackend.h"

namespace LocalBackend {
namespace {

using nlohmann::json;

constexpr std::string_view kGatewayPath = "/graphql-consultants/graphql";
constexpr std::string_view kReceivedPath = "/graphql-consultants/test/received";
constexpr std::string_view kAnswersPath = "/graphql-consultants/test/answers";

struct Answer {
    int status = 200;
    std::string body;
};

struct ComponentsState {
    std::mutex mutex;
    json received = json::array();
    std::deque<Answer> answers;
    std::optional<std::string> requiredAuthorization;
};

void install(httplib::Server& server, const LocalBackendConfig& config) {
    auto state = std::make_shared<ComponentsState>();

    server.Post(std::string(kGatewayPath), [state, config](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(state->mutex);
        json headers = json::object();
        for (const auto& [name, value] : req.headers) headers[name] = value;
        Answer answer;
        const auto authorization =
            req.has_header("Authorization") ? std::optional(req.get_header_value("Authorization")) : std::nullopt;
        if (state->requiredAuthorization && authorization != state->requiredAuthorization) {
            answer = {401, R"({"errors":[{"message":"Unauthorized."}]})"};
        } else if (!state->answers.empty()) {
            answer = state->answers.front();
            state->answers.pop_front();
        } else {
            const auto parsed = json::parse(req.body, nullptr, /*allow_exceptions=*/false);
            const bool components = !parsed.is_discarded() && parsed.is_object() && parsed.contains("query") &&
                                    parsed["query"].is_string() &&
                                    parsed["query"].get<std::string>().find("components(") != std::string::npos;
            auto text = components ? readFixture(config, "rovada/components.json") : std::nullopt;
            if (text) {
                answer.body = *text;
            } else {
                answer = {400, R"({"errors":[{"message":"Unknown operation."}]})"};
            }
        }
        state->received.push_back(json{{"headers", headers}, {"body", req.body}, {"status", answer.status}});
        res.status = answer.status;
        res.set_content(answer.body, "application/json");
    });

    server.Get(std::string(kReceivedPath), [state](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(state->mutex);
        res.set_content(json{{"received", state->received}}.dump(-1, ' ', false, json::error_handler_t::replace),
                        "application/json");
    });
    server.Delete(std::string(kReceivedPath), [state](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(state->mutex);
        state->received = json::array();
        state->answers.clear();
        state->requiredAuthorization.reset();
        res.set_content(R"({"cleared":true})", "application/json");
    });
    server.Put(std::string(kAnswersPath), [state](const httplib::Request& req, httplib::Response& res) {
        const auto parsed = json::parse(req.body, nullptr, /*allow_exceptions=*/false);
        if (parsed.is_discarded() || !parsed.is_object()) {
            res.status = 400;
            res.set_content(R"({"error":{"message":"Expected {\"answers\": [...]}."}})", "application/json");
            return;
        }
        std::lock_guard lock(state->mutex);
        if (parsed.contains("answers") && parsed["answers"].is_array()) {
            for (const auto& item : parsed["answers"]) {
                Answer answer;
                if (item.is_object()) {
                    if (item.contains("status") && item["status"].is_number_integer()) answer.status = item["status"].get<int>();
                    if (item.contains("body") && item["body"].is_string()) answer.body = item["body"].get<std::string>();
                }
                state->answers.push_back(std::move(answer));
            }
        }
        if (parsed.contains("requiredAuthorization") && parsed["requiredAuthorization"].is_string()) {
            state->requiredAuthorization = parsed["requiredAuthorization"].get<std::string>();
        }
        res.set_content(R"({"queued":true})", "application/json");
    });
}

const RouteRegistration registration("rovada-components-gateway", install);

}  // namespace
}  // namespace LocalBackend
