// OrderDocumentPagesRoute.cpp — the documents of an order that the orders list's download
// buttons open in the in-app browser (GetOrderInvoice and orderReport answer their addresses on
// this server), each from her "orders" collection as the back end keeps it now:
//   GET /invoices/<order number>?consultant=<code>
//       200, the invoice of an invoiced order: its invoice and order numbers, cycle, day, total
//       in her currency, points and products; an order not invoiced has none (404).
//   GET /order-reports/<order number>?consultant=<code>
//       200, the order's report: its status, cycle, day, total, points and the products ordered.
// No consultant, or one who is not the signed-in consultant (or the one of her group a leader
// acts for, see pageConsultant): 400; an order she does not have: 404.
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <mutex>
#include <optional>
#include <string>

#include "LocalBackend.h"
#include "PageTexts.h"
#include "Personas.h"
#include "Runtime.h"

namespace LocalBackend {
namespace zv_order_document_pages_route {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kOrdersCollection = "orders";
// The gateway's word for an order whose invoice was issued.
constexpr std::string_view kInvoiced = "INVOICED";

std::string text(const Json& object, const char* member) {
    const auto found = object.is_object() ? object.find(member) : object.end();
    if (!object.is_object() || found == object.end()) return {};
    return found->is_string() ? found->get<std::string>() : numberText(*found);
}

void answer(httplib::Response& res, int status, const std::string& bar, const std::string& title, const std::string& body) {
    res.status = status;
    res.set_content(simpleWebPage(title, body, bar), "text/html; charset=utf-8");
}

// The order of her collection with that number, as it stands now.
std::optional<Json> orderOf(const LocalBackendConfig& config, const std::string& persona, const std::string& number) {
    if (!config.runtime) return std::nullopt;
    auto lock = config.runtime->state.lock();
    auto* list = config.runtime->state.collection(config, persona, std::string(kOrdersCollection));
    if (!list || !list->is_array()) return std::nullopt;
    for (const auto& order : *list)
        if (order.is_object() && text(order.value("list", Json()), "orderNumber") == number) return order;
    return std::nullopt;
}

// The card of the order's figures, then its products.
std::string orderBody(const Json& order, const std::string& currency) {
    const auto& row = order.value("list", Json::object());
    const auto total = row.value("totalValue", Json());
    std::string body = "<div class=\"card\"><p class=\"row\">Pedido</p><p id=\"order\">" + htmlEscaped(text(row, "orderNumber")) +
                       "</p><p class=\"row\">Ciclo</p><p id=\"cycle\">" + htmlEscaped(text(row, "cycle")) +
                       "</p><p class=\"row\">Fecha</p><p id=\"date\">" + htmlEscaped(dayText(text(row, "orderingDate"))) +
                       "</p><p class=\"row\">Total</p><h1 id=\"total\">" +
                       htmlEscaped(amountText(total.is_number() ? total.get<double>() : 0.0, currency)) +
                       "</h1><p class=\"row\">Puntos</p><p id=\"points\">" + htmlEscaped(text(row, "totalPoints")) + "</p></div>";
    const auto items = order.value("detail", Json::object()).value("items", Json::array());
    if (items.is_array() && !items.empty()) {
        body += "<h2>Productos</h2><ul id=\"items\">";
        for (const auto& item : items) {
            const auto product = item.value("product", Json::object());
            body += "<li>" + htmlEscaped(text(item, "quantity")) + " × " + htmlEscaped(text(product, "name")) + "</li>";
        }
        body += "</ul>";
    }
    return body;
}

const RouteRegistration registration("order-document-pages", [](httplib::Server& server, const LocalBackendConfig& config) {
    struct Page {
        const char* pattern;
        const char* bar;
        bool invoice;
    };
    for (const Page page : {Page{R"(/invoices/([0-9]{1,18}))", "Factura", true},
                            Page{R"(/order-reports/([0-9]{1,18}))", "Informe del pedido", false}}) {
        server.Get(page.pattern, [config, page](const httplib::Request& req, httplib::Response& res) {
            // The address names whose order it is; it opens only for her own session (or a
            // leader's acting for her), never for anyone holding the address.
            const auto consultant = req.get_param_value("consultant");
            auto persona = consultant.empty() ? std::nullopt : pageConsultant(config, req);
            if (persona && persona->code != consultant) persona.reset();
            const std::string number = req.matches[1];
            const auto order = persona ? orderOf(config, persona->code, number) : std::nullopt;
            const auto row = order ? order->value("list", Json::object()) : Json::object();
            if (!order || (page.invoice && text(row, "fiscalStatus") != kInvoiced)) {
                const bool asked = persona.has_value();
                return answer(res, asked ? 404 : 400, page.bar, page.bar,
                              std::string("<h1>") + page.bar + "</h1><p id=\"error\" class=\"error\">" +
                                  (asked ? (page.invoice ? "Este pedido no tiene factura." : "No encontramos este pedido.")
                                         : "No pudimos abrir el documento. Vuelve a descargarlo desde tus pedidos.") +
                                  "</p>");
            }
            const std::string currency = persona->facts.value("currency", std::string("ARS"));
            std::string heading = page.invoice ? "Factura " + text(row, "invoiceNumber")
                                               : "Pedido " + number + " · " + text(row.value("status", Json()), "name");
            const std::string body = "<h1 id=\"document\">" + htmlEscaped(heading) + "</h1><p class=\"note\">" +
                                     htmlEscaped(persona->facts.value("name", persona->code)) + " · Consultora " +
                                     htmlEscaped(persona->code) + "</p>" + orderBody(*order, currency);
            answer(res, 200, page.bar, heading, body);
        });
    }
});

}  // namespace
}  // namespace zv_order_document_pages_route
}  // namespace LocalBackend
