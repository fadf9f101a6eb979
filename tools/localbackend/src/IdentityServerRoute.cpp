// IdentityServerRoute.cpp — the identity server's OpenID Connect token and introspection
// endpoints over rest/identity/accounts.json: the demo consultant's code exchange, password
// grant and refresh, a refused password (401 invalid_grant), and an unknown client (401).
//
//   POST /auth/realms/Zodod/protocol/openid-connect/token             (form)
//   POST /auth/realms/Zodod/protocol/openid-connect/token/introspect  (form: token)
#include "RestDemoSession.h"

namespace LocalBackend {
namespace {

using nlohmann::json;

constexpr std::string_view kTokenPath = "/auth/realms/Zodod/protocol/openid-connect/token";
constexpr std::string_view kIntrospectPath = "/auth/realms/Zodod/protocol/openid-connect/token/introspect";

json tokens() {
    return {{"access_token", rest::kDemoAccessToken},
            {"refresh_token", rest::kDemoRefreshToken},
            {"token_type", "Bearer"},
            {"expires_in", 300},
            {"refresh_expires_in", 1800}};
}

void refuse(httplib::Response& res, int status, const char* error, const char* description) {
    rest::answerJSON(res, status, {{"error", error}, {"error_description", description}});
}

// Whether the form's client is the application with its secret.
bool knownClient(const httplib::Request& req, const json& accounts) {
    const auto& client = accounts.value("client", json::object());
    return req.get_param_value("client_id") == client.value("id", "") &&
           req.get_param_value("client_secret") == client.value("secret", "");
}

const RouteRegistration registration("identity-server", [](httplib::Server& server, const LocalBackendConfig& config) {
    server.Post(std::string(kTokenPath), [config](const httplib::Request& req, httplib::Response& res) {
        auto accounts = rest::fixture(config, "identity/accounts.json");
        if (!accounts || !accounts->is_object()) return refuse(res, 500, "server_error", "No accounts");
        if (!knownClient(req, *accounts)) return refuse(res, 401, "unauthorized_client", "Invalid client credentials");
        const auto grant = req.get_param_value("grant_type");
        if (grant == "authorization_code") {
            if (req.get_param_value("code") != accounts->value("code", "")) {
                return refuse(res, 400, "invalid_grant", "Code not valid");
            }
            return rest::answerJSON(res, 200, tokens());
        }
        if (grant == "password") {
            for (const auto& user : accounts->value("users", json::array())) {
                if (user.value("username", "") == req.get_param_value("username")) {
                    if (user.value("password", "") != req.get_param_value("password")) break;
                    return rest::answerJSON(res, 200, tokens());
                }
            }
            return refuse(res, 401, "invalid_grant", "Invalid user credentials");
        }
        if (grant == "refresh_token") {
            if (req.get_param_value("refresh_token") != rest::kDemoRefreshToken) {
                return refuse(res, 400, "invalid_grant", "Token is not active");
            }
            return rest::answerJSON(res, 200, tokens());
        }
        refuse(res, 400, "unsupported_grant_type", "Unsupported grant type");
    });
    server.Post(std::string(kIntrospectPath), [config](const httplib::Request& req, httplib::Response& res) {
        auto accounts = rest::fixture(config, "identity/accounts.json");
        if (!accounts || !accounts->is_object()) return refuse(res, 500, "server_error", "No accounts");
        if (!knownClient(req, *accounts)) return refuse(res, 401, "unauthorized_client", "Invalid client credentials");
        if (rest::tokenState(req.get_param_value("token")) != rest::TokenState::valid) {
            return rest::answerJSON(res, 200, {{"active", false}});
        }
        const auto users = accounts->value("users", json::array());
        const std::string name = users.empty() ? "" : users.front().value("username", "");
        rest::answerJSON(res, 200, {{"active", true}, {"username", name}, {"client_id", "Zadovov"}});
    });
});

}  // namespace
}  // namespace LocalBackend
