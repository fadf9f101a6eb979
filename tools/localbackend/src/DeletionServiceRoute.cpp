// DeletionServiceRoute.cpp — the personal-data deletion service and its token endpoint:
// POST "/oauth2/token?grant_type=client_credentials" (an "Authorization" header required)
// answers lgpd/token.json; GET "/lgpd-data-flow/read" and POST "/lgpd-data-flow/request" need
// the access token of that fixture as "Authorization" (the gateway key is not checked).
// The read asks whether the consultant its "identifier" names has a deletion request open: 200
// with that request ({"success", "creation_date"}) when she has, 500 when she has none. Her open
// request is her collection "deletionRequest" (personas/<code>/collections/deletionRequest.json),
// which a filing sets for the life of the back end. The filing (a JSON object naming brand,
// country, appId, action, identifier and identifierType) answers lgpd/request.json; any other
// body is a 400.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <ctime>

#include "LocalBackend.h"
#include "Runtime.h"
#include <sdk/foundation/JSON.h>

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

// The collection that holds a consultant's open deletion request.
const std::string kOpenRequest = "deletionRequest";

// Today as the service writes a creation date, "YYYY-MM-DD".
std::string todayText() {
    const std::time_t now = std::time(nullptr);
    std::tm day{};
    gmtime_r(&now, &day);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &day);
    return text;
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
        for (const char* member : {"brand", "country", "appId", "identifier"}) {
            if (!req.has_param(member) || req.get_param_value(member).empty()) {
                return answerJSON(res, 400, nlohmann::json{{"message", std::string("Missing ") + member + "."}}.dump());
            }
        }
        const auto identifier = req.get_param_value("identifier");
        if (config.runtime && isSafeFixtureName(identifier)) {
            auto lock = config.runtime->state.lock();
            if (const auto* open = config.runtime->state.collection(config, identifier, kOpenRequest);
                open && open->is_object() && !open->empty()) {
                return answerJSON(res, 200, open->dump());
            }
        }
        answerJSON(res, 500, R"({"message":"No deletion request found."})");
    });
    server.Post("/lgpd-data-flow/request", [config](const httplib::Request& req, httplib::Response& res) {
        if (!authorised(config, req, res)) return;
        auto body = sdk::json::parseOrDiscarded(req.body);
        if (!body.is_object()) return answerJSON(res, 400, R"({"message":"Bad request body."})");
        for (const char* member : {"brand", "country", "appId", "action", "identifier", "identifierType"}) {
            if (!body.contains(member) || !body[member].is_string() || body[member].get<std::string>().empty()) {
                return answerJSON(res, 400, nlohmann::json{{"message", std::string("Missing ") + member + "."}}.dump());
            }
        }
        auto document = readFixture(config, "lgpd/request.json");
        if (!document) return answerJSON(res, 500, R"({"message":"No request fixture."})");
        const auto identifier = body["identifier"].get<std::string>();
        if (config.runtime && isSafeFixtureName(identifier)) {
            // From now on her check finds the request she filed today.
            auto lock = config.runtime->state.lock();
            config.runtime->state.collectionOr(config, identifier, kOpenRequest, nlohmann::json::object()) =
                nlohmann::json{{"success", true}, {"creation_date", todayText()}};
        }
        answerJSON(res, 200, *document);
    });
});

}  // namespace
}  // namespace LocalBackend
