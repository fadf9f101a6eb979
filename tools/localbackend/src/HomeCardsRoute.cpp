// HomeCardsRoute.cpp — the home's card service: GET "/cards-service/cards" answers the fixture
// home/cards.json for a signed-in consultant (a bearer token and a "userCode"), 401 without a
// token and 400 without a user code. "{{base}}" in the cards stands for this server's address,
// whose media route serves their pictures and videos; a card's link opens its page under
// "/cards/<name>" (GET "/cards/ciclo": the new cycle's page).
#include <httplib.h>

#include "LocalBackend.h"

namespace LocalBackend {
namespace {

const RouteRegistration registration("cards-service", [](httplib::Server& server, const LocalBackendConfig& config) {
    server.Get("/cards-service/cards", [config](const httplib::Request& req, httplib::Response& res) {
        const auto authorization = req.get_header_value("Authorization");
        if (authorization.rfind("Bearer ", 0) != 0 || authorization.size() <= 7) {
            res.status = 401;
            res.set_content(R"({"message":"No access token."})", "application/json");
            return;
        }
        if (req.get_param_value("userCode").empty()) {
            res.status = 400;
            res.set_content(R"({"message":"No user code."})", "application/json");
            return;
        }
        auto document = readFixture(config, "home/cards.json");
        if (!document) {
            res.status = 404;
            res.set_content(R"({"message":"No cards fixture."})", "application/json");
            return;
        }
        res.set_content(withOwnAddress(*document, req.get_header_value("Host")), "application/json");
    });
    server.Get("/cards/ciclo", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(simpleWebPage("Nuevo ciclo",
                                      "<h1>Nuevo ciclo</h1><p>Ya puedes hacer los pedidos del nuevo ciclo. Conoce los lanzamientos "
                                      "y las ofertas que tus clientas van a encontrar en la revista.</p>"
                                      "<div class=\"card\"><p>Labiales mate</p><p class=\"row\">Nuevos tonos · 20% de descuento</p></div>"
                                      "<div class=\"card\"><p>Cuidado facial</p><p class=\"row\">Lleva 3 y paga 2</p></div>"
                                      "<p class=\"note\">Ofertas válidas hasta el cierre del ciclo.</p>"),
                        "text/html; charset=utf-8");
    });
});

}  // namespace
}  // namespace LocalBackend
