// DeletionServiceRoute.cpp — the personal-data deletion service and its token endpoint:
// POST "/oauth2/token?grant_type=client_credentials" (an "Authorization" header required)
// answers lgpd/token.json; GET "/lgpd-data-flow/read" and POST "/lgpd-data-flow/request" need
// the access token of that fixture as "Authorization" (the gateway key is not checked), and answer
// lgpd/read.json and lgpd/request.json. A POST without a JSON object body is a 400.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "LocalBackend.h"

namespace LocalBackend {
namespace {

void answerJSON(httplib::Response& res, int status, const std::string& body) {
    res.status = status;
    res.set_content(body, "application/json");
}

// The token the fixture hands out, or nothing when the fixture is missing or malformed.
std::optional<std::string> issuedToken(const LocalBackendConfig& config) {
    auto document = readFixture(config, "lgpd/token.json");
    if (!document) return std::nullopt;
    auto json = nlohmann::json::parse(*document, nullptr, false);
    if (!json.is_object() || !json.contains("access_token") || !json["access_token"].is_string()) return std::nullopt;
    return json["access_token"].get<std::string>();
}

bool authorised(const LocalBackendConfig& config, const httplib::Request& req, httplib::Response& res) {
    auto token = issuedToken(config);
    if (!token || req.get_header_value("Authorization") != *token) {
        answerJSON(res, 401, R"({"message":"Unauthorized"})");
        return false;
    }
    return true;
}

const RouteRegistration registration("deletion-service", [](httplib::Server& server, const LocalBackendConfig& config) {
    server.Post("/oauth2/token", [config](const httplib::Request& req, httplib::Response& res) {
        if (req.get_param_value("grant_type") != "client_credentials") {
            return answerJSON(res, 400, R"({"error":"unsupported_grant_type"})");
        }
        if (!req.has_header("Authorization")) return answerJSON(res, 401, R"({"error":"invalid_client"})");
        auto document = readFixture(config, "lgpd/token.json");
        if (!document) return answerJSON(res, 500, R"({"error":"server_error"})");
        answerJSON(res, 200, *document);
    });
    server.Get("/lgpd-data-flow/read", [config](const httplib::Request& req, httplib::Response& res) {
        if (!authorised(config, req, res)) return;
        if (!req.has_param("identifier")) return answerJSON(res, 400, R"({"message":"Missing identifier."})");
        auto document = readFixture(config, "lgpd/read.json");
        if (!document) return answerJSON(res, 500, R"({"message":"No read fixture."})");
        answerJSON(res, 200, *document);
    });
    server.Post("/lgpd-data-flow/request", [config](const httplib::Request& req, httplib::Response& res) {
        if (!authorised(config, req, res)) return;
        auto body = nlohmann::json::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.contains("identifier")) return answerJSON(res, 400, R"({"message":"Bad request body."})");
        auto document = readFixture(config, "lgpd/request.json");
        if (!document) return answerJSON(res, 500, R"({"message":"No request fixture."})");
        answerJSON(res, 200, *document);
    });
});

}  // namespace
}  // namespace LocalBackend
