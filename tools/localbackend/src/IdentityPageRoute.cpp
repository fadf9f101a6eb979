// IdentityPageRoute.cpp — the identity server's sign-in page that the system browser shows for
// the countries that sign in there (Peru, Malaysia):
//   GET  /auth/realms/Zodod/protocol/openid-connect/auth?client_id=…&redirect_uri=…&state=…
//        the page, a form of the consultant's code and password;
//   POST the same path (form fields username, password, redirect_uri, state)
//        a known account: 302 to redirect_uri with that account's authorisation code (as "code"
//        and "sso_token") and the state, and the identity session's cookie "zodod_session" (the
//        same code; the portal's pages read it); otherwise the page again with its error.
// Accounts come from signin/accounts.json, read anew on every request.
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <cctype>
#include <optional>
#include <string>

#include "LocalBackend.h"

namespace LocalBackend {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kAuthorizePath = "/auth/realms/Zodod/protocol/openid-connect/auth";
constexpr std::string_view kAccountsFixture = "signin/accounts.json";
// The cookie of the identity server's session: the account's authorisation code.
constexpr std::string_view kSessionCookie = "zodod_session";
// Only the application's own callback receives a code.
constexpr std::string_view kCallbackPrefix = "zadovov://";

std::string page(const std::string& redirect, const std::string& state, const std::string& error) {
    std::string body = "<h1>Iniciar sesión</h1><p class=\"note\">Ingresa con tu código de consultora y tu contraseña.</p>";
    if (!error.empty()) body += "<p id=\"error\" class=\"error\">" + htmlEscaped(error) + "</p>";
    body += "<form id=\"kc-form-login\" method=\"post\" action=\"" + std::string(kAuthorizePath) + "\">"
            "<label for=\"username\">Código de consultora</label>"
            "<input type=\"text\" id=\"username\" name=\"username\" class=\"field\" placeholder=\"Código\" autocomplete=\"username\">"
            "<label for=\"password\">Contraseña</label>"
            "<input type=\"password\" id=\"password\" name=\"password\" class=\"field\" placeholder=\"Contraseña\" "
            "autocomplete=\"current-password\">"
            "<input type=\"hidden\" name=\"redirect_uri\" value=\"" + htmlEscaped(redirect) + "\">"
            "<input type=\"hidden\" name=\"state\" value=\"" + htmlEscaped(state) + "\">"
            "<button type=\"submit\" id=\"kc-login\" class=\"button\">Ingresar</button></form>";
    return simpleWebPage("Zodod", body);
}

// The first authorisation code of the account that `login` and `password` name.
std::optional<std::string> codeFor(const LocalBackendConfig& config, const std::string& login, const std::string& password) {
    const auto text = readFixture(config, kAccountsFixture);
    const auto json = text ? Json::parse(*text, nullptr, false) : Json();
    if (!json.is_object() || !json.contains("accounts") || !json["accounts"].is_array()) return std::nullopt;
    for (const auto& account : json["accounts"]) {
        if (!account.is_object()) continue;
        bool named = false;
        if (auto logins = account.find("logins"); logins != account.end() && logins->is_array())
            for (const auto& l : *logins) named = named || (l.is_string() && l.get<std::string>() == login);
        const auto secret = account.find("password");
        if (!named || secret == account.end() || !secret->is_string() || secret->get<std::string>() != password) continue;
        const auto codes = account.find("authorizationCodes");
        if (codes == account.end() || !codes->is_array() || codes->empty() || !(*codes)[0].is_string()) return std::nullopt;
        return (*codes)[0].get<std::string>();
    }
    return std::nullopt;
}

const RouteRegistration registration("identity-page", [](httplib::Server& server, const LocalBackendConfig& config) {
    server.Get(std::string(kAuthorizePath), [](const httplib::Request& req, httplib::Response& res) {
        const auto redirect = req.get_param_value("redirect_uri");
        if (redirect.rfind(kCallbackPrefix, 0) != 0 || req.get_param_value("state").empty()) {
            res.status = 400;
            res.set_content(page(redirect, "", "Solicitud no válida."), "text/html; charset=utf-8");
            return;
        }
        res.set_content(page(redirect, req.get_param_value("state"), ""), "text/html; charset=utf-8");
    });
    server.Post(std::string(kAuthorizePath), [config](const httplib::Request& req, httplib::Response& res) {
        const auto redirect = req.get_param_value("redirect_uri");
        const auto state = req.get_param_value("state");
        if (redirect.rfind(kCallbackPrefix, 0) != 0 || state.empty()) {
            res.status = 400;
            res.set_content(page(redirect, "", "Solicitud no válida."), "text/html; charset=utf-8");
            return;
        }
        const auto code = codeFor(config, req.get_param_value("username"), req.get_param_value("password"));
        if (!code) {
            res.status = 200;
            res.set_content(page(redirect, state, "Usuario o contraseña incorrectos."), "text/html; charset=utf-8");
            return;
        }
        const char separator = redirect.find('?') == std::string::npos ? '?' : '&';
        res.status = 302;
        // The code goes as "code" (the authorisation-code callback) and as "sso_token" (the name
        // the sign-in module's callback reads); both exchange for the same account.
        const auto value = percentEncoded(*code);
        res.set_header("Location", redirect + separator + "code=" + value + "&sso_token=" + value + "&state=" + percentEncoded(state));
        // The identity server's own session, which the portal's pages read.
        res.set_header("Set-Cookie", std::string(kSessionCookie) + "=" + value + "; Path=/; HttpOnly");
    });
});

}  // namespace
}  // namespace LocalBackend
