// PaymentPagesRoute.cpp — the web payment pages the bills open in the in-app browser (the settings
// "BILL_PAYMENT_URL" and "CARD_PAYMENT_URL" point here in a local run):
//   GET  /pagos/mp/index.php/pagar?factura=<bill number>
//        200, the bill of that number of the signed-in consultant (her "installments" collection;
//        while a leader acts as one of her group, that consultant's; see pageConsultant) with its amount in her
//        currency and the pay button; a paid bill: the page saying it is paid; no number: 400; a
//        number she has no bill of, or no one signed in: 404.
//   POST /pagos/mp/index.php/pagar (form field factura)
//        the same checks, then 200, the page saying the payment was taken, and the bill is paid in
//        her collection (no balance, "paid"); a bill already paid: 409.
//   GET  /pagos/tarjeta/?referencia=<code>&monto=<amount>&consultora=<code>&email=<address>
//        200, the card payment of that amount for that reference, with the card's fields and the
//        pay button; a missing reference or an amount that is no positive number: 400; no one
//        signed in, or a consultant other than the signed-in one (or the one of her group a
//        leader acts for): 404.
//   POST /pagos/tarjeta/ (form fields referencia, monto, consultora)
//        200, the page saying the card payment was approved; the same checks.
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>

#include "LocalBackend.h"
#include "PageTexts.h"
#include "Personas.h"
#include "Runtime.h"

namespace LocalBackend {
namespace zv_payment_pages_route {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kBillPath = "/pagos/mp/index.php/pagar";
constexpr std::string_view kCardPath = "/pagos/tarjeta/";
constexpr std::string_view kInstallmentsCollection = "installments";
constexpr std::string_view kBar = "Pagos Zodod";

void answer(httplib::Response& res, int status, const std::string& title, const std::string& body) {
    res.status = status;
    res.set_content(simpleWebPage(title, body, std::string(kBar)), "text/html; charset=utf-8");
}

struct Bill {
    Persona persona;
    Json* entry = nullptr;  // under the state's lock
};

// The bill of that number in that consultant's collection; the caller holds the state's lock.
std::optional<Bill> billOf(const LocalBackendConfig& config, const std::optional<Persona>& owner, const std::string& number) {
    if (!config.runtime || !owner || number.empty()) return std::nullopt;
    auto* list = config.runtime->state.collection(config, owner->code, std::string(kInstallmentsCollection));
    if (!list || !list->is_array()) return std::nullopt;
    for (auto& entry : *list) {
        const auto installment = entry.is_object() ? entry.find("installment") : entry.end();
        if (!entry.is_object() || installment == entry.end() || !installment->is_object()) continue;
        if (numberText(installment->value("number", Json())) == number) return Bill{*owner, &entry};
    }
    return std::nullopt;
}

double balanceOf(const Json& entry) {
    const auto balance = entry["installment"].value("currentBalance", Json());
    return balance.is_number() ? balance.get<double>() : 0.0;
}

std::string billSummary(const Bill& bill, double amount, const char* label) {
    const auto& installment = (*bill.entry)["installment"];
    const std::string currency = bill.persona.facts.value("currency", std::string("ARS"));
    std::string due = installment.value("dueDate", std::string());
    if (due.size() >= 10 && due[4] == '-' && due[7] == '-') due = due.substr(8, 2) + "/" + due.substr(5, 2) + "/" + due.substr(0, 4);
    return "<div class=\"card\"><p class=\"row\">" + std::string(label) + "</p><h1 id=\"amount\">" +
           htmlEscaped(amountText(amount, currency)) + "</h1><p class=\"row\">Factura</p><p id=\"bill\">" +
           htmlEscaped(numberText(installment.value("number", Json()))) + "</p><p class=\"row\">Pedido</p><p id=\"order\">" +
           htmlEscaped(numberText(installment.value("orderingNumber", Json()))) + "</p><p class=\"row\">Vence</p><p id=\"due\">" +
           htmlEscaped(due) + "</p><p class=\"row\">Consultora</p><p id=\"consultant\">" +
           htmlEscaped(bill.persona.facts.value("name", bill.persona.code)) + "</p></div>";
}

void answerBill(const LocalBackendConfig& config, const httplib::Request& req, bool pay, httplib::Response& res) {
    const std::string number = req.get_param_value("factura");
    if (number.empty()) {
        return answer(res, 400, "Pago", "<h1>Pago</h1><p id=\"error\" class=\"error\">No pudimos abrir el pago. Vuelve a "
                                        "intentarlo desde tus facturas.</p>");
    }
    std::optional<StateStore::Lock> lock;
    if (config.runtime) lock.emplace(config.runtime->state);
    const auto bill = billOf(config, pageConsultant(config, req), number);
    if (!bill) return answer(res, 404, "Pago", "<h1>Pago</h1><p id=\"error\" class=\"error\">No encontramos esta factura.</p>");
    const double balance = balanceOf(*bill->entry);
    if (balance <= 0) {
        return answer(res, pay ? 409 : 200, "Factura paga",
                      "<h1 id=\"paid\">Esta factura ya está paga</h1>" + billSummary(*bill, 0, "Saldo"));
    }
    if (pay) {
        auto& entry = *bill->entry;
        entry["state"] = "paid";
        auto& installment = entry["installment"];
        installment["currentBalance"] = 0.0;
        installment["isOpen"] = false;
        installment["isOverdue"] = false;
        installment["orderStatus"] = Json{{"__typename", "OrderStatus"}, {"id", 3}, {"name", "Pagada"}};
        return answer(res, 200, "Pago realizado",
                      "<h1 id=\"done\">¡Pago realizado!</h1><p class=\"note\">Recibimos tu pago. Puedes cerrar esta página.</p>" +
                          billSummary(*bill, balance, "Total pagado"));
    }
    const std::string currency = bill->persona.facts.value("currency", std::string("ARS"));
    answer(res, 200, "Pagar factura " + number,
           "<h1>Pagar factura</h1>" + billSummary(*bill, balance, "Total a pagar") + "<form id=\"pay\" method=\"post\" action=\"" +
               std::string(kBillPath) + "\"><input type=\"hidden\" name=\"factura\" value=\"" + htmlEscaped(number) +
               "\"><button type=\"submit\" class=\"button\" id=\"payButton\">Pagar " + htmlEscaped(amountText(balance, currency)) +
               "</button></form><p class=\"note\">Pagas con los medios de pago habilitados en tu país.</p>");
}

// The card payment the address asks for; false with the error page answered when it is unreadable.
struct CardPayment {
    std::string reference, consultant, email;
    double amount = 0;
    std::string currency = "MXN";
};

bool cardPaymentOf(const LocalBackendConfig& config, const httplib::Request& req, httplib::Response& res, CardPayment& payment) {
    payment.reference = req.get_param_value("referencia");
    payment.consultant = req.get_param_value("consultora");
    payment.email = req.get_param_value("email");
    const auto amount = req.get_param_value("monto");
    char* end = nullptr;
    const double value = amount.empty() ? 0 : std::strtod(amount.c_str(), &end);
    const bool readable = !amount.empty() && end && *end == '\0' && std::isfinite(value) && value > 0;
    if (payment.reference.empty() || !readable) {
        answer(res, 400, "Pago con tarjeta",
               "<h1>Pago con tarjeta</h1><p id=\"error\" class=\"error\">No pudimos abrir el pago con tarjeta. Vuelve a "
               "intentarlo desde tu referencia de pago.</p>");
        return false;
    }
    // The payment is the signed-in consultant's (or that of the one of her group she acts for):
    // an address naming anyone else's is none of hers.
    const auto owner = pageConsultant(config, req);
    if (!owner || (!payment.consultant.empty() && payment.consultant != owner->code)) {
        answer(res, 404, "Pago con tarjeta",
               "<h1>Pago con tarjeta</h1><p id=\"error\" class=\"error\">No encontramos este pago. Vuelve a intentarlo "
               "desde tu referencia de pago.</p>");
        return false;
    }
    payment.consultant = owner->code;
    payment.amount = value;
    payment.currency = owner->facts.value("currency", payment.currency);
    return true;
}

std::string cardSummary(const CardPayment& payment, const char* label) {
    std::string body = "<div class=\"card\"><p class=\"row\">" + std::string(label) + "</p><h1 id=\"amount\">" +
                       htmlEscaped(amountText(payment.amount, payment.currency)) +
                       "</h1><p class=\"row\">Referencia</p><p id=\"reference\">" + htmlEscaped(payment.reference) + "</p>";
    if (!payment.consultant.empty())
        body += "<p class=\"row\">Consultora</p><p id=\"consultant\">" + htmlEscaped(payment.consultant) + "</p>";
    if (!payment.email.empty()) body += "<p class=\"row\">Comprobante a</p><p id=\"email\">" + htmlEscaped(payment.email) + "</p>";
    return body + "</div>";
}

const RouteRegistration registration("payment-pages", [](httplib::Server& server, const LocalBackendConfig& config) {
    server.Get(std::string(kBillPath), [config](const httplib::Request& req, httplib::Response& res) {
        answerBill(config, req, false, res);
    });
    server.Post(std::string(kBillPath), [config](const httplib::Request& req, httplib::Response& res) {
        answerBill(config, req, true, res);
    });
    server.Get(std::string(kCardPath), [config](const httplib::Request& req, httplib::Response& res) {
        CardPayment payment;
        if (!cardPaymentOf(config, req, res, payment)) return;
        answer(res, 200, "Pago con tarjeta",
               "<h1>Pago con tarjeta</h1>" + cardSummary(payment, "Total a pagar") + "<form id=\"card\" method=\"post\" action=\"" +
                   std::string(kCardPath) + "\"><input type=\"hidden\" name=\"referencia\" value=\"" + htmlEscaped(payment.reference) +
                   "\"><input type=\"hidden\" name=\"monto\" value=\"" + htmlEscaped(req.get_param_value("monto")) +
                   "\"><input type=\"hidden\" name=\"consultora\" value=\"" + htmlEscaped(payment.consultant) +
                   "\"><label for=\"number\">Número de tarjeta</label><input class=\"field\" id=\"number\" name=\"number\" "
                   "placeholder=\"0000 0000 0000 0000\"><label for=\"expiry\">Vencimiento</label><input class=\"field\" "
                   "id=\"expiry\" name=\"expiry\" placeholder=\"MM/AA\"><button type=\"submit\" class=\"button\" id=\"payButton\">Pagar " +
                   htmlEscaped(amountText(payment.amount, payment.currency)) + "</button></form>");
    });
    server.Post(std::string(kCardPath), [config](const httplib::Request& req, httplib::Response& res) {
        CardPayment payment;
        if (!cardPaymentOf(config, req, res, payment)) return;
        answer(res, 200, "Pago aprobado",
               "<h1 id=\"done\">¡Pago aprobado!</h1><p class=\"note\">Tu pago con tarjeta fue aprobado. Puedes cerrar esta página.</p>" +
                   cardSummary(payment, "Total pagado"));
    });
});

}  // namespace
}  // namespace zv_payment_pages_route
}  // namespace LocalBackend
