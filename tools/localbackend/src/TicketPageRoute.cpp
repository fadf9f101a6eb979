// TicketPageRoute.cpp — the payment ticket of a bill, which a bill's download link opens in the
// in-app browser (GetInstallmentDownload answers its address on this server):
//   GET /tickets/<bill number>?consultant=<code>
//       200, the ticket of that bill of her "installments" collection as the back end keeps it
//       now: bill and order numbers, issue and due dates, the amount to pay in her currency, the
//       payment code and where to pay it; a paid bill's ticket says it is paid. No consultant:
//       400; a consultant who is not the signed-in one (or the one of her group a leader acts
//       for, see pageConsultant), no one signed in, or a bill she does not have: 404.
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "LocalBackend.h"
#include "PageTexts.h"
#include "Personas.h"
#include "Runtime.h"

namespace LocalBackend {
namespace zv_ticket_page_route {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kInstallmentsCollection = "installments";
constexpr std::string_view kBar = "Boleta de pago";

void answer(httplib::Response& res, int status, const std::string& title, const std::string& body) {
    res.status = status;
    res.set_content(simpleWebPage(title, body, std::string(kBar)), "text/html; charset=utf-8");
}

const RouteRegistration registration("ticket-page", [](httplib::Server& server, const LocalBackendConfig& config) {
    server.Get(R"(/tickets/([0-9]{1,18}))", [config](const httplib::Request& req, httplib::Response& res) {
        // The address names the consultant whose bill it is; it opens only for her own session
        // (or a leader's acting for her), never for anyone holding the address.
        const auto consultant = req.get_param_value("consultant");
        auto persona = consultant.empty() ? std::nullopt : pageConsultant(config, req);
        if (persona && persona->code != consultant) persona.reset();
        if (!persona) {
            return answer(res, consultant.empty() ? 400 : 404, "Boleta",
                          "<h1>Boleta</h1><p id=\"error\" class=\"error\">No pudimos abrir la boleta. Vuelve a descargarla "
                          "desde tu factura.</p>");
        }
        const auto number = req.matches[1].str();
        Json installment;
        std::string state;
        {
            std::optional<StateStore::Lock> lock;
            if (config.runtime) lock.emplace(config.runtime->state);
            auto* list = config.runtime ? config.runtime->state.collection(config, persona->code, std::string(kInstallmentsCollection))
                                        : nullptr;
            if (list && list->is_array()) {
                for (const auto& entry : *list) {
                    const auto found = entry.is_object() ? entry.find("installment") : entry.end();
                    if (!entry.is_object() || found == entry.end() || !found->is_object()) continue;
                    if (numberText(found->value("number", Json())) != number) continue;
                    installment = *found;
                    state = entry.value("state", std::string());
                    break;
                }
            }
        }
        if (!installment.is_object()) {
            return answer(res, 404, "Boleta", "<h1>Boleta</h1><p id=\"error\" class=\"error\">No encontramos esta factura.</p>");
        }
        const std::string currency = persona->facts.value("currency", std::string("ARS"));
        const auto balanceValue = installment.value("currentBalance", Json());
        const double balance = balanceValue.is_number() ? balanceValue.get<double>() : 0.0;
        const bool paid = state == "paid" || balance <= 0;
        const auto order = numberText(installment.value("orderingNumber", Json()));
        const auto due = installment.value("dueDate", std::string());
        std::string code = "7700" + persona->code + number;
        for (char c : due)
            if (c >= '0' && c <= '9' && code.size() < 28) code += c;
        std::string body = "<h1 id=\"ticket\">Boleta de la factura " + htmlEscaped(number) + "</h1><p class=\"note\">" +
                           htmlEscaped(persona->facts.value("name", persona->code)) + " · Consultora " + htmlEscaped(persona->code) +
                           "</p>";
        if (paid) body += "<p id=\"paid\" class=\"card\"><b>Esta factura ya está paga.</b> No necesitas pagar esta boleta.</p>";
        body += "<div class=\"card\"><p class=\"row\">" + std::string(paid ? "Saldo" : "Total a pagar") + "</p><h1 id=\"amount\">" +
                htmlEscaped(amountText(paid ? 0.0 : balance, currency)) + "</h1><p class=\"row\">Pedido</p><p id=\"order\">" +
                htmlEscaped(order) + "</p><p class=\"row\">Emitida</p><p id=\"issued\">" +
                htmlEscaped(dayText(installment.value("issueDate", std::string()))) +
                "</p><p class=\"row\">Vence</p><p id=\"due\">" + htmlEscaped(dayText(due)) + "</p></div>";
        if (!paid) {
            body += "<h2>Código de pago</h2><p id=\"code\" style=\"font-family:monospace;font-size:18px;letter-spacing:2px\">" +
                    htmlEscaped(code) +
                    "</p><p class=\"note\">Presenta este código en cualquier punto de pago habilitado o en tu banco, antes del "
                    "vencimiento.</p>";
        }
        answer(res, 200, "Boleta " + number, body);
    });
});

}  // namespace
}  // namespace zv_ticket_page_route
}  // namespace LocalBackend
