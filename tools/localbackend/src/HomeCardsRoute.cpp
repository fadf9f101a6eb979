// HomeCardsRoute.cpp — the home's card service: GET "/cards-service/cards" answers the fixture
// home/cards.json for a signed-in consultant (a bearer token and a "userCode"), 401 without a
// token and 400 without a user code. The cards are in the consultant's language: that of the
// request's "country" header (the country the card kit is set up with; MY: home/en/cards.json,
// BR: home/pt/cards.json), else that of the consultant its token names, and the Spanish of
// home/cards.json itself otherwise. "{{base}}" in the cards stands for this server's address,
// whose media route serves their pictures and videos; a card's link opens its page under
// "/cards/<name>" (GET "/cards/ciclo": the new cycle's page; "/cards/cycle" and
// "/cards/ciclo-novo" the same in English and Portuguese).
#include <httplib.h>

#include <string>

#include "ConsultantLanguage.h"
#include "LocalBackend.h"

namespace LocalBackend {
namespace zv_home_cards_route {
namespace {

constexpr std::string_view kFixture = "home/cards.json";
constexpr std::string_view kFixtureLanguage = "es";

struct CyclePage {
    const char* path;
    const char* title;
    const char* body;
};

constexpr CyclePage kCyclePages[] = {
    {"/cards/ciclo", "Nuevo ciclo",
     "<h1>Nuevo ciclo</h1><p>Ya puedes hacer los pedidos del nuevo ciclo. Conoce los lanzamientos "
     "y las ofertas que tus clientas van a encontrar en la revista.</p>"
     "<div class=\"card\"><p>Labiales mate</p><p class=\"row\">Nuevos tonos · 20% de descuento</p></div>"
     "<div class=\"card\"><p>Cuidado facial</p><p class=\"row\">Lleva 3 y paga 2</p></div>"
     "<p class=\"note\">Ofertas válidas hasta el cierre del ciclo.</p>"},
    {"/cards/cycle", "New cycle",
     "<h1>New cycle</h1><p>You can now place the orders of the new cycle. Discover the launches "
     "and the offers your customers will find in the magazine.</p>"
     "<div class=\"card\"><p>Matte lipsticks</p><p class=\"row\">New shades · 20% off</p></div>"
     "<div class=\"card\"><p>Facial care</p><p class=\"row\">Take 3, pay for 2</p></div>"
     "<p class=\"note\">Offers valid until the cycle closes.</p>"},
    {"/cards/ciclo-novo", "Novo ciclo",
     "<h1>Novo ciclo</h1><p>Você já pode fazer os pedidos do novo ciclo. Conheça os lançamentos "
     "e as ofertas que suas clientes vão encontrar na revista.</p>"
     "<div class=\"card\"><p>Batons matte</p><p class=\"row\">Novos tons · 20% de desconto</p></div>"
     "<div class=\"card\"><p>Cuidados faciais</p><p class=\"row\">Leve 3 e pague 2</p></div>"
     "<p class=\"note\">Ofertas válidas até o fechamento do ciclo.</p>"},
};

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
        std::optional<std::string> document;
        for (const auto& fixture : fixturesInLanguage(kFixture, kFixtureLanguage, consultantLanguageOfRequest(config, req))) {
            document = readFixture(config, fixture);
            if (document) break;
        }
        if (!document) {
            res.status = 404;
            res.set_content(R"({"message":"No cards fixture."})", "application/json");
            return;
        }
        res.set_content(withOwnAddress(*document, req.get_header_value("Host")), "application/json");
    });
    for (const auto& page : kCyclePages) {
        server.Get(page.path, [page](const httplib::Request&, httplib::Response& res) {
            res.set_content(simpleWebPage(page.title, page.body), "text/html; charset=utf-8");
        });
    }
});

}  // namespace
}  // namespace zv_home_cards_route
}  // namespace LocalBackend
