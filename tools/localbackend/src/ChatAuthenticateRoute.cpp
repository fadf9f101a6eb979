// ChatAuthenticateRoute.cpp — the chat server's "/chat/authenticate": POST with the form fields
// "user_id" and "nonce" and the consultant's session token as "Authorization"; answers
// {"identity_token": "chat-identity-<user_id>-<nonce>"} for the chat client to authenticate with.
// No known session token is a 401, a missing or empty field a 400. Like the chat server it stands
// for, it issues the token for the user the form names.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "LocalBackend.h"
#include "Personas.h"

namespace LocalBackend {
namespace {

void answerJSON(httplib::Response& res, int status, const nlohmann::json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

const RouteRegistration registration("chat-authenticate", [](httplib::Server& server, const LocalBackendConfig& config) {
    server.Post("/chat/authenticate", [config](const httplib::Request& req, httplib::Response& res) {
        const std::string token = bearerToken(req);
        if (token.empty() || !personaCodeOfToken(config, token)) {
            return answerJSON(res, 401, {{"message", "Unauthorized"}});
        }
        const std::string userId = req.has_param("user_id") ? req.get_param_value("user_id") : std::string();
        const std::string nonce = req.has_param("nonce") ? req.get_param_value("nonce") : std::string();
        if (userId.empty() || nonce.empty()) return answerJSON(res, 400, {{"message", "user_id and nonce are required."}});
        answerJSON(res, 200, {{"identity_token", "chat-identity-" + userId + "-" + nonce}});
    });
});

}  // namespace
}  // namespace LocalBackend
