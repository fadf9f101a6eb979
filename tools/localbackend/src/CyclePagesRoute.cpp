// CyclePagesRoute.cpp — the cycle pages the menu's "Ciclo actual" and "Próximo ciclo" entries open:
// GET "/cycle-pages/1" (the current cycle) and "/cycle-pages/2" (the next one), in the pages'
// one style, each naming its cycle and days around the day it is asked for; any other page is
// not found.
#include <httplib.h>

#include <ctime>

#include "FixtureDays.h"
#include "LocalBackend.h"

namespace LocalBackend {
namespace {

const RouteRegistration registration("cycle-pages", [](httplib::Server& server, const LocalBackendConfig&) {
    server.Get(R"(/cycle-pages/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        const std::string page = req.matches[1];
        if (page == "1") {
            res.set_content(withFixtureDays(simpleWebPage("Ciclo actual",
                                          "<h1>Ciclo actual</h1><p>Ciclo {{cycle|%m}} · del {{cycle|%d/%m}} al {{month+0-31T00:00|%d/%m}}. Cierra tus pedidos antes del "
                                          "último día para recibirlos con el ciclo.</p>"
                                          "<div class=\"card\"><p>Lanzamientos</p><p class=\"row\">Labiales mate en seis tonos nuevos</p></div>"
                                          "<div class=\"card\"><p>Ofertas del ciclo</p><p class=\"row\">Cuidado facial: lleva 3 y paga 2</p></div>"),
                                            std::time(nullptr)),
                            "text/html; charset=utf-8");
            return;
        }
        if (page == "2") {
            res.set_content(withFixtureDays(simpleWebPage("Próximo ciclo",
                                          "<h1>Próximo ciclo</h1><p>Ciclo {{cycle+1|%m}} · del {{cycle+1|%d/%m}} al {{month+1-31T00:00|%d/%m}}. Prepara a tus clientas: la "
                                          "revista del ciclo ya está disponible.</p>"
                                          "<div class=\"card\"><p>Preventa</p><p class=\"row\">Perfumería: reserva con 10% de descuento</p></div>"),
                                            std::time(nullptr)),
                            "text/html; charset=utf-8");
            return;
        }
        res.status = 404;
        res.set_content(simpleWebPage("Página no encontrada", "<h1>Página no encontrada</h1>"), "text/html; charset=utf-8");
    });
});

}  // namespace
}  // namespace LocalBackend
