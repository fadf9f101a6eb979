// ZizoHomeRoute.cpp — the branded home's two services besides the content gateway, from
// fixtures under zizo/:
//   POST /graphql-consultants  the content-management banners → zizo/components.json
//   GET  /zkd-panel-catalog-share-api/<country>/config/code/<code>?digitalStore=<store>
//        the consultant's catalogue-share links → zizo/catalog_share_<code>.json; the
//        "x-api-key" header must equal the key of zizo/catalog_share_key.json (else 403);
//        an unknown or unsafe code is 404.
// Both record what they receive, and answer queued answers first:
//   GET    /zizo/test/received   → {"received": [{"method", "path", "query", "headers", "body", "status"}]}
//   DELETE /zizo/test/received   forgets the requests and queued answers
//   PUT    /zizo/test/answers    {"answers": [{"status": 500, "body": "..."}]}
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <deque>
#include <memory>
#include <mutex>

#include "LocalBackend.h"

namespace LocalBackend {
namespace {

using nlohmann::json;

struct Answer {
    int status = 200;
    std::string body;
};

struct ZizoState {
    std::mutex mutex;
    json received = json::array();
    std::deque<Answer> answers;
};

void record(ZizoState& state, const httplib::Request& req, int status) {
    json headers = json::object();
    for (const auto& [name, value] : req.headers) headers[name] = value;
    std::string query;
    for (const auto& [name, value] : req.params) query += (query.empty() ? "" : "&") + name + "=" + value;
    state.received.push_back(json{{"method", req.method},
                                  {"path", req.path},
                                  {"query", query},
                                  {"headers", headers},
                                  {"body", req.body},
                                  {"status", status}});
}

bool queued(ZizoState& state, Answer& answer) {
    if (state.answers.empty()) return false;
    answer = state.answers.front();
    state.answers.pop_front();
    return true;
}

const RouteRegistration registration("zizo-home", [](httplib::Server& server, const LocalBackendConfig& config) {
    auto state = std::make_shared<ZizoState>();

    server.Post("/graphql-consultants", [state, config](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(state->mutex);
        Answer answer;
        if (!queued(*state, answer)) {
            auto text = readFixture(config, "zizo/components.json");
            answer = text ? Answer{200, *text} : Answer{500, R"({"errors":[{"message":"No components."}]})"};
        }
        record(*state, req, answer.status);
        res.status = answer.status;
        res.set_content(answer.body, "application/json");
    });

    server.Get(R"(/zkd-panel-catalog-share-api/([^/]+)/config/code/([^/]+))",
               [state, config](const httplib::Request& req, httplib::Response& res) {
                   std::lock_guard lock(state->mutex);
                   Answer answer;
                   if (!queued(*state, answer)) {
                       const auto keyText = readFixture(config, "zizo/catalog_share_key.json");
                       const auto keys = keyText ? json::parse(*keyText, nullptr, false) : json();
                       const std::string expected = keys.is_object() ? keys.value("apiKey", "") : "";
                       const std::string code = req.matches.size() > 2 ? req.matches[2].str() : "";
                       if (expected.empty() || req.get_header_value("x-api-key") != expected) {
                           answer = {403, R"({"message":"Forbidden"})"};
                       } else if (!isSafeFixtureName(code)) {
                           answer = {404, R"({"message":"Not found"})"};
                       } else if (auto body = readFixture(config, "zizo/catalog_share_" + code + ".json")) {
                           answer = {200, *body};
                       } else {
                           answer = {404, R"({"message":"Not found"})"};
                       }
                   }
                   record(*state, req, answer.status);
                   res.status = answer.status;
                   res.set_content(answer.body, "application/json");
               });

    server.Get("/zizo/test/received", [state](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(state->mutex);
        res.set_content(json{{"received", state->received}}.dump(), "application/json");
    });
    server.Delete("/zizo/test/received", [state](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(state->mutex);
        state->received = json::array();
        state->answers.clear();
        res.status = 204;
    });
    server.Put("/zizo/test/answers", [state](const httplib::Request& req, httplib::Response& res) {
        const auto parsed = json::parse(req.body, nullptr, false);
        if (parsed.is_discarded() || !parsed.contains("answers") || !parsed["answers"].is_array()) {
            res.status = 400;
            return;
        }
        std::lock_guard lock(state->mutex);
        for (const auto& a : parsed["answers"]) {
            if (!a.is_object()) continue;
            state->answers.push_back({a.value("status", 200), a.value("body", std::string())});
        }
        res.status = 204;
    });
});

}  // namespace
}  // namespace LocalBackend
