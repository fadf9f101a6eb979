// CyclePagesRoute.cpp — the cycle pages the menu's "Ciclo actual" and "Próximo ciclo" entries open:
// GET "/cycle-pages/1" (the current cycle) and "/cycle-pages/2" (the next one), in the pages'
// one style, each with the number and the days of its cycle as every other answer has them (the
// running cycle from fifteen days ago to five days ahead, the next one the three weeks after it);
// any other page is not found.
#include <httplib.h>

#include "FixtureDays.h"
#include "LocalBackend.h"

namespace LocalBackend {
namespace {

const RouteRegistration registration("cycle-pages", [](httplib::Server& server, const LocalBackendConfig&) {
    server.Get(R"(/cycle-pages/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        const std::string page = req.matches[1];
        if (page == "1") {
            res.set_content(simpleWebPage("Ciclo actual",
                                          "<h1>Ciclo actual</h1><p>" + withFixtureDays("Ciclo {{cycle|%m}} · del {{today-15|%d/%m}} al {{today+5|%d/%m}}", std::time(nullptr)) +
                                              ". Cierra tus pedidos antes del "
                                          "último día para recibirlos con el ciclo.</p>"
                                          "<div class=\"card\"><p>Lanzamientos</p><p class=\"row\">Labiales mate en seis tonos nuevos</p></div>"
                                          "<div class=\"card\"><p>Ofertas del ciclo</p><p class=\"row\">Cuidado facial: lleva 3 y paga 2</p></div>"),
                            "text/html; charset=utf-8");
            return;
        }
        if (page == "2") {
            res.set_content(simpleWebPage("Próximo ciclo",
                                          "<h1>Próximo ciclo</h1><p>" + withFixtureDays("Ciclo {{cycle+1|%m}} · del {{today+6|%d/%m}} al {{today+26|%d/%m}}", std::time(nullptr)) +
                                              ". Prepara a tus clientas: la "
                                          "revista del ciclo ya está disponible.</p>"
                                          "<div class=\"card\"><p>Preventa</p><p class=\"row\">Perfumería: reserva con 10% de descuento</p></div>"),
                            "text/html; charset=utf-8");
            return;
        }
        res.status = 404;
        res.set_content(simpleWebPage("Página no encontrada", "<h1>Página no encontrada</h1>"), "text/html; charset=utf-8");
    });
});

}  // namespace
}  // namespace LocalBackend
