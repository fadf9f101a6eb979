// ConversionGatewayRoute.cpp — "/consultants-conversion-backend/graphql": the conversion back
// end's GraphQL gateway of the magazine framework. Its operations are anonymous, so the answer
// is chosen by the root fields the query asks for, from fixtures under duridi/:
//   magazinesByBrand(...)  → duridi/home_branded.json
//   magazines(...)         → duridi/home_standard.json
//   shop(...)              → duridi/settings.json
//   shareableLink(...)     → duridi/shareable_link.json
// Anything else gets 400 with a GraphQL error. Every post is recorded (headers, body, status).
//
// Test controls beside it:
//   GET    /consultants-conversion-backend/test/received  → {"received": [{"headers", "body", "status"}]}
//   DELETE /consultants-conversion-backend/test/received  forgets the posts and queued answers
//   PUT    /consultants-conversion-backend/test/answers   {"answers": [{"status": 500, "body": "..."}]}
// Queued answers are given in order, one per post, before the fixtures again.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "LocalBackend.h"

namespace LocalBackend {
namespace {

using nlohmann::json;

constexpr std::string_view kGatewayPath = "/consultants-conversion-backend/graphql";
constexpr std::string_view kReceivedPath = "/consultants-conversion-backend/test/received";
constexpr std::string_view kAnswersPath = "/consultants-conversion-backend/test/answers";

struct Answer {
    int status = 200;
    std::string body;
};

struct GatewayState {
    std::mutex mutex;
    json received = json::array();
    std::deque<Answer> answers;
};

std::string fixtureFor(const std::string& query) {
    if (query.find("magazinesByBrand(") != std::string::npos) return "duridi/home_branded.json";
    if (query.find("magazines(") != std::string::npos) return "duridi/home_standard.json";
    if (query.find("shop(") != std::string::npos) return "duridi/settings.json";
    if (query.find("shareableLink(") != std::string::npos) return "duridi/shareable_link.json";
    return {};
}

void install(httplib::Server& server, const LocalBackendConfig& config) {
    auto state = std::make_shared<GatewayState>();

    server.Post(std::string(kGatewayPath), [state, config](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(state->mutex);
        json headers = json::object();
        for (const auto& [name, value] : req.headers) headers[name] = value;

        Answer answer;
        if (!state->answers.empty()) {
            answer = state->answers.front();
            state->answers.pop_front();
        } else {
            const auto parsed = json::parse(req.body, nullptr, /*allow_exceptions=*/false);
            std::string fixture;
            if (!parsed.is_discarded() && parsed.is_object() && parsed.contains("query") &&
                parsed["query"].is_string()) {
                fixture = fixtureFor(parsed["query"].get<std::string>());
            }
            auto text = fixture.empty() ? std::nullopt : readFixture(config, fixture);
            if (text) {
                answer.body = *text;
            } else {
                answer.status = 400;
                answer.body = R"({"errors":[{"message":"Unknown operation."}]})";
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
        res.set_content(R"({"cleared":true})", "application/json");
    });
    server.Put(std::string(kAnswersPath), [state](const httplib::Request& req, httplib::Response& res) {
        const auto parsed = json::parse(req.body, nullptr, /*allow_exceptions=*/false);
        if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("answers") ||
            !parsed["answers"].is_array()) {
            res.status = 400;
            res.set_content(R"({"error":{"message":"Expected {\"answers\": [...]}."}})", "application/json");
            return;
        }
        std::lock_guard lock(state->mutex);
        for (const auto& item : parsed["answers"]) {
            Answer answer;
            if (item.is_object()) {
                if (item.contains("status") && item["status"].is_number_integer()) answer.status = item["status"].get<int>();
                if (item.contains("body") && item["body"].is_string()) answer.body = item["body"].get<std::string>();
            }
            state->answers.push_back(std::move(answer));
        }
        res.set_content(R"({"queued":true})", "application/json");
    });
}

const RouteRegistration registration("conversion-gateway", install);

}  // namespace
}  // namespace LocalBackend
