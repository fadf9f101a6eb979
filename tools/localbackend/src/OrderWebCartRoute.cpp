// OrderWebCartRoute.cpp — the cart page of the order system's web front end, which the showcase
// opens in a web view with the consultant's country and the sign-on token her browser sign-in
// brought (the remote configuration's "klv_cart_url" points here):
//   GET /orders-web/cart?country=<code>&sso_token=<token>
//       a token of an account of signin/accounts.json (one of its authorisation codes or sign-on
//       tokens): 200, a page titled "Carrito" that names the consultant and her country;
//       no country: 400; no token or an unknown one: 401, a page asking her to sign in again.
//   GET /orders-web/login[?sso_token=<token>]
//       the front end's entry, which the menu's "Nuevo pedido" opens for a consultant whom the
//       showcase does not serve: with her sign-on token, 200, the page of her new order that
//       names her; without one (she did not sign in through the system browser) or with an
//       unknown one, 401, the front end's own sign-in: a form of her consultant code and password.
//   POST /orders-web/login (form: code, password)
//       a code (or login) and password of an account: 200, the page of her new order; otherwise
//       401, the sign-in form again saying what is missing or wrong.
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>

#include "LocalBackend.h"
#include "Personas.h"

namespace LocalBackend {
namespace zv_order_web_cart_route {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kCartPath = "/orders-web/cart";
constexpr std::string_view kLoginPath = "/orders-web/login";
constexpr std::string_view kAccountsFixture = "signin/accounts.json";

bool lists(const Json& account, const char* member, const std::string& token) {
    const auto found = account.find(member);
    if (found == account.end() || !found->is_array()) return false;
    for (const auto& value : *found)
        if (value.is_string() && value.get<std::string>() == token) return true;
    return false;
}

// The consultant code of the account the sign-on token was issued to.
std::optional<std::string> accountOfToken(const LocalBackendConfig& config, const std::string& token) {
    if (token.empty()) return std::nullopt;
    const auto text = readSharedFixture(config, kAccountsFixture);
    const auto json = text ? Json::parse(*text, nullptr, false) : Json();
    if (!json.is_object() || !json.contains("accounts") || !json["accounts"].is_array()) return std::nullopt;
    for (const auto& account : json["accounts"]) {
        if (!account.is_object() || !account.contains("userId") || !account["userId"].is_string()) continue;
        if (lists(account, "authorizationCodes", token) || lists(account, "signOnTokens", token))
            return account["userId"].get<std::string>();
    }
    return std::nullopt;
}

std::string page(const std::string& title, const std::string& body) { return simpleWebPage(title, body, "Pedidos"); }

// The consultant code of the account whose login and password these are.
std::optional<std::string> accountOfCredentials(const LocalBackendConfig& config, const std::string& login,
                                                const std::string& password) {
    if (login.empty() || password.empty()) return std::nullopt;
    const auto text = readSharedFixture(config, kAccountsFixture);
    const auto json = text ? Json::parse(*text, nullptr, false) : Json();
    if (!json.is_object() || !json.contains("accounts") || !json["accounts"].is_array()) return std::nullopt;
    for (const auto& account : json["accounts"]) {
        if (!account.is_object() || !account.contains("userId") || !account["userId"].is_string()) continue;
        if (account.value("password", std::string()) != password) continue;
        if (account["userId"].get<std::string>() == login || lists(account, "logins", login))
            return account["userId"].get<std::string>();
    }
    return std::nullopt;
}

// The front end's sign-in: where her orders are made, and the form that opens it for her.
std::string signInPage(const std::string& problem = {}) {
    // A refused attempt is titled so, as the page that asks again.
    return page(problem.empty() ? "Inicia sesión" : "Revisa tus datos",
                "<h1>Inicia sesión en Pedidos</h1><p>Tus pedidos se hacen en el sistema de pedidos: "
                "inicia sesión en él con tu código de consultora y tu contraseña para armar tu pedido.</p>" +
                    (problem.empty() ? std::string() : "<p class=\"error\">" + htmlEscaped(problem) + "</p>") +
                    "<form method=\"post\" action=\"/orders-web/login\">"
                    "<p class=\"row\">Código de consultora</p><input type=\"text\" id=\"code\" name=\"code\">"
                    "<p class=\"row\">Contraseña</p><input type=\"password\" id=\"password\" name=\"password\">"
                    "<p><button type=\"submit\">Ingresar</button></p></form>");
}

void answer(httplib::Response& res, int status, const std::string& html) {
    res.status = status;
    res.set_content(html, "text/html; charset=utf-8");
}

std::string nameOf(const LocalBackendConfig& config, const std::string& code) {
    const auto persona = loadPersona(config, code);
    return persona ? persona->facts.value("name", code) : code;
}

std::string newOrderPage(const LocalBackendConfig& config, const std::string& code) {
    return page("Nuevo pedido", "<h1>Nuevo pedido</h1><div class=\"card\"><p class=\"row\">Consultora</p><p id=\"consultant\">" +
                                    htmlEscaped(nameOf(config, code)) +
                                    "</p></div><p>Arma tu pedido del ciclo con los productos del catálogo.</p>"
                                    "<span class=\"button\">Empezar mi pedido</span>");
}

const RouteRegistration registration("order-web-cart", [](httplib::Server& server, const LocalBackendConfig& config) {
    server.Get(std::string(kLoginPath), [config](const httplib::Request& req, httplib::Response& res) {
        const auto code = accountOfToken(config, req.get_param_value("sso_token"));
        if (!code) return answer(res, 401, signInPage());
        answer(res, 200, newOrderPage(config, *code));
    });
    server.Post(std::string(kLoginPath), [config](const httplib::Request& req, httplib::Response& res) {
        std::map<std::string, std::string> fields;
        httplib::Params params;
        httplib::detail::parse_query_text(req.body, params);
        for (const auto& [name, value] : params) fields.emplace(name, value);
        const std::string login = fields["code"], password = fields["password"];
        if (login.empty() || password.empty())
            return answer(res, 401, signInPage("Ingresa tu código de consultora y tu contraseña."));
        const auto code = accountOfCredentials(config, login, password);
        if (!code) return answer(res, 401, signInPage("El código o la contraseña no son correctos."));
        answer(res, 200, newOrderPage(config, *code));
    });

    server.Get(std::string(kCartPath), [config](const httplib::Request& req, httplib::Response& res) {
        const auto country = req.get_param_value("country");
        if (country.empty()) return answer(res, 400, page("Carrito", "<h1>Carrito</h1><p class=\"error\">Falta el país.</p>"));
        const auto code = accountOfToken(config, req.get_param_value("sso_token"));
        if (!code) return answer(res, 401, page("Inicia sesión", "<h1>Inicia sesión</h1><p>Tu sesión expiró. Inicia sesión de nuevo.</p>"));
        const std::string name = nameOf(config, *code);
        answer(res, 200,
               page("Carrito", "<h1>Carrito</h1><p class=\"note\">Revisa tu pedido antes de enviarlo.</p>"
                               "<div class=\"card\"><p class=\"row\">Consultora</p><p id=\"consultant\">" + htmlEscaped(name) +
                               "</p><p class=\"row\">País</p><p id=\"country\">" + htmlEscaped(country) +
                               "</p></div><span class=\"button\">Continuar con el pedido</span>"));
    });
});

}  // namespace
}  // namespace zv_order_web_cart_route
}  // namespace LocalBackend
