// IdentityPageRoute.cpp — the identity server's sign-in page that the system browser shows for
// the countries that sign in there (Peru, Malaysia):
//   GET  /auth/realms/Zodod/protocol/openid-connect/auth?client_id=…&redirect_uri=…&state=…
//        the page, a form of the consultant's code and password;
//   POST the same path (form fields username, password, redirect_uri, state)
//        a known account: 302 to redirect_uri with that account's authorisation code (as "code"
//        and "sso_token") and the state, and the identity session's cookie "zodod_session" (the
//        same code; the portal's pages read it); otherwise the page again with its error.
// The page speaks the language of the country the "login_hint" names (English for Malaysia).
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

// The page's texts in the language of the consultant's country: the application names it in
// the "login_hint" ("CLIENT_CONFIG_CODE=<country>"); Malaysia reads English, the others Spanish.
struct PageTexts {
    std::string_view title, note, codeLabel, codePlaceholder, passwordLabel, passwordPlaceholder, button, invalidRequest,
        wrongCredentials;
};

constexpr PageTexts kSpanish{"Iniciar sesión",
                             "Ingresa con tu código de consultora y tu contraseña.",
                             "Código de consultora",
                             "Código",
                             "Contraseña",
                             "Contraseña",
                             "Ingresar",
                             "Solicitud no válida.",
                             "Usuario o contraseña incorrectos."};
constexpr PageTexts kEnglish{"Sign in",
                             "Sign in with your consultant code and your password.",
                             "Consultant code",
                             "Code",
                             "Password",
                             "Password",
                             "Sign in",
                             "Invalid request.",
                             "Wrong user or password."};

const PageTexts& textsFor(const std::string& loginHint) {
    constexpr std::string_view kCountryKey = "CLIENT_CONFIG_CODE=";
    const auto at = loginHint.find(kCountryKey);
    if (at == std::string::npos) return kSpanish;
    const auto country = loginHint.substr(at + kCountryKey.size(), 2);
    return country == "MY" ? kEnglish : kSpanish;
}

enum class PageError { none, invalidRequest, wrongCredentials };

std::string page(const std::string& redirect, const std::string& state, const std::string& loginHint, PageError error) {
    const auto& t = textsFor(loginHint);
    std::string body = "<h1>" + std::string(t.title) + "</h1><p class=\"note\">" + std::string(t.note) + "</p>";
    if (error != PageError::none) {
        const auto text = error == PageError::invalidRequest ? t.invalidRequest : t.wrongCredentials;
        body += "<p id=\"error\" class=\"error\">" + htmlEscaped(std::string(text)) + "</p>";
    }
    body += "<form id=\"kc-form-login\" method=\"post\" action=\"" + std::string(kAuthorizePath) + "\">"
            "<label for=\"username\">" + std::string(t.codeLabel) + "</label>"
            "<input type=\"text\" id=\"username\" name=\"username\" class=\"field\" placeholder=\"" +
            std::string(t.codePlaceholder) + "\" autocomplete=\"username\">"
            "<label for=\"password\">" + std::string(t.passwordLabel) + "</label>"
            "<input type=\"password\" id=\"password\" name=\"password\" class=\"field\" placeholder=\"" +
            std::string(t.passwordPlaceholder) + "\" autocomplete=\"current-password\">"
            "<input type=\"hidden\" name=\"redirect_uri\" value=\"" + htmlEscaped(redirect) + "\">"
            "<input type=\"hidden\" name=\"state\" value=\"" + htmlEscaped(state) + "\">"
            "<input type=\"hidden\" name=\"login_hint\" value=\"" + htmlEscaped(loginHint) + "\">"
            "<button type=\"submit\" id=\"kc-login\" class=\"button\">" + std::string(t.button) + "</button></form>";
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
        const auto hint = req.get_param_value("login_hint");
        if (redirect.rfind(kCallbackPrefix, 0) != 0 || req.get_param_value("state").empty()) {
            res.status = 400;
            res.set_content(page(redirect, "", hint, PageError::invalidRequest), "text/html; charset=utf-8");
            return;
        }
        res.set_content(page(redirect, req.get_param_value("state"), hint, PageError::none), "text/html; charset=utf-8");
    });
    server.Post(std::string(kAuthorizePath), [config](const httplib::Request& req, httplib::Response& res) {
        const auto redirect = req.get_param_value("redirect_uri");
        const auto hint = req.get_param_value("login_hint");
        const auto state = req.get_param_value("state");
        if (redirect.rfind(kCallbackPrefix, 0) != 0 || state.empty()) {
            res.status = 400;
            res.set_content(page(redirect, "", hint, PageError::invalidRequest), "text/html; charset=utf-8");
            return;
        }
        const auto code = codeFor(config, req.get_param_value("username"), req.get_param_value("password"));
        if (!code) {
            res.status = 200;
            res.set_content(page(redirect, state, hint, PageError::wrongCredentials), "text/html; charset=utf-8");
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
