// CyclePagesRoute.cpp — the cycle pages the menu's "Ciclo actual" and "Próximo ciclo" entries open:
// GET "/cycle-pages/1" (the current cycle) and "/cycle-pages/2" (the next one), in the pages'
// one style, each with the number and the days of its cycle as every other answer has them (the
// running cycle from fifteen days ago to five days ahead, the next one the three weeks after it);
// any other page is not found. Each speaks the consultant's language.
#include <httplib.h>

#include <optional>
#include <string>

#include "ConsultantLanguage.h"
#include "FixtureDays.h"
#include "LocalBackend.h"

namespace LocalBackend {
namespace {

// The two pages in the consultant's language: the "lang" her menu's address names, else that of
// the consultant the request speaks for; Spanish when neither tells.
struct CyclePageTexts {
    const char* currentTitle;
    const char* currentDays;  // the cycle, then its first and last days
    const char* currentBody;
    const char* nextTitle;
    const char* nextDays;
    const char* nextBody;
    const char* notFound;
};

const CyclePageTexts kSpanish{
    "Ciclo actual",
    "Ciclo {{cycle|%m}} · del {{today-15|%d/%m}} al {{today+5|%d/%m}}",
    ". Cierra tus pedidos antes del último día para recibirlos con el ciclo.</p>"
    "<div class=\"card\"><p>Lanzamientos</p><p class=\"row\">Labiales mate en seis tonos nuevos</p></div>"
    "<div class=\"card\"><p>Ofertas del ciclo</p><p class=\"row\">Cuidado facial: lleva 3 y paga 2</p></div>",
    "Próximo ciclo",
    "Ciclo {{cycle+1|%m}} · del {{today+6|%d/%m}} al {{today+26|%d/%m}}",
    ". Prepara a tus clientas: la revista del ciclo ya está disponible.</p>"
    "<div class=\"card\"><p>Preventa</p><p class=\"row\">Perfumería: reserva con 10% de descuento</p></div>",
    "Página no encontrada"};

const CyclePageTexts kEnglish{
    "Current cycle",
    "Cycle {{cycle|%m}} · from {{today-15|%m/%d}} to {{today+5|%m/%d}}",
    ". Place your orders before the last day to receive them with the cycle.</p>"
    "<div class=\"card\"><p>Launches</p><p class=\"row\">Matte lipsticks in six new shades</p></div>"
    "<div class=\"card\"><p>Cycle offers</p><p class=\"row\">Skin care: take 3, pay for 2</p></div>",
    "Next cycle",
    "Cycle {{cycle+1|%m}} · from {{today+6|%m/%d}} to {{today+26|%m/%d}}",
    ". Get your customers ready: the cycle's magazine is out now.</p>"
    "<div class=\"card\"><p>Pre-sale</p><p class=\"row\">Fragrances: book now with 10% off</p></div>",
    "Page not found"};

const CyclePageTexts& textsFor(const LocalBackendConfig& config, const httplib::Request& req) {
    std::optional<std::string> language;
    if (req.has_param("lang")) language = req.get_param_value("lang");
    else language = consultantLanguageOfRequest(config, req);
    return language && language->rfind("en", 0) == 0 ? kEnglish : kSpanish;
}

const RouteRegistration registration("cycle-pages", [](httplib::Server& server, const LocalBackendConfig& config) {
    server.Get(R"(/cycle-pages/(\d+))", [config](const httplib::Request& req, httplib::Response& res) {
        const std::string page = req.matches[1];
        const auto& texts = textsFor(config, req);
        const auto now = std::time(nullptr);
        if (page == "1" || page == "2") {
            const bool current = page == "1";
            const std::string title = current ? texts.currentTitle : texts.nextTitle;
            res.set_content(simpleWebPage(title, "<h1>" + title + "</h1><p>" +
                                                     withFixtureDays(current ? texts.currentDays : texts.nextDays, now) +
                                                     (current ? texts.currentBody : texts.nextBody)),
                            "text/html; charset=utf-8");
            return;
        }
        res.status = 404;
        res.set_content(simpleWebPage(texts.notFound, std::string("<h1>") + texts.notFound + "</h1>"), "text/html; charset=utf-8");
    });
});

}  // namespace
}  // namespace LocalBackend
