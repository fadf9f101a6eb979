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
//       unknown one, 401, the page that tells her to sign in to the order system to order.
#include <httplib.h>

#include <nlohmann/json.hpp>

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

void answer(httplib::Response& res, int status, const std::string& html) {
    res.status = status;
    res.set_content(html, "text/html; charset=utf-8");
}

std::string nameOf(const LocalBackendConfig& config, const std::string& code) {
    const auto persona = loadPersona(config, code);
    return persona ? persona->facts.value("name", code) : code;
}

const RouteRegistration registration("order-web-cart", [](httplib::Server& server, const LocalBackendConfig& config) {
    server.Get(std::string(kLoginPath), [config](const httplib::Request& req, httplib::Response& res) {
        const auto code = accountOfToken(config, req.get_param_value("sso_token"));
        if (!code)
            return answer(res, 401,
                          page("Inicia sesión",
                               "<h1>Inicia sesión en Pedidos</h1><p>Tus pedidos se hacen en el sistema de pedidos: "
                               "inicia sesión en él con tu código de consultora y tu contraseña para armar tu pedido.</p>"
                               "<p class=\"note\">Esta sesión de la aplicación no abre el sistema de pedidos.</p>"));
        answer(res, 200,
               page("Nuevo pedido", "<h1>Nuevo pedido</h1><div class=\"card\"><p class=\"row\">Consultora</p><p id=\"consultant\">" +
                                        htmlEscaped(nameOf(config, *code)) +
                                        "</p></div><p>Arma tu pedido del ciclo con los productos del catálogo.</p>"
                                        "<span class=\"button\">Empezar mi pedido</span>"));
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
