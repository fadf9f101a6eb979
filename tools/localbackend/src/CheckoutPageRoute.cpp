// CheckoutPageRoute.cpp — the hosted checkout page where a consultant of Argentina pays one bill
// (the checkout bases "CHECKOUT_URL_*" point here in a local run):
//   GET  /checkout/?session-id=<id>?metadata=<Base64 of "bill:order:consultant">
//        the session id and the metadata after a second question mark, as the application forms
//        them (an "&metadata=" is read too; the HTTP library refuses a second "?", so that form
//        is answered through answerRefusedTarget): 200, a page with the bill's amount to pay, its order
//        and bill numbers and a pay button (a bill with nothing left to pay: the page that says it
//        is paid); no session id or unreadable metadata: 400; a bill the consultant does not have
//        (her "installments" collection): 404;
//   POST /checkout/pay (form fields session-id, metadata)
//        the same checks, then 200, the page that says the payment was taken, and the bill is
//        paid in her collection (no balance, "paid", as the bills queries then answer it); a bill
//        already paid: 409.
// The session id is one the gateway's "checkoutSession" issued to the consultant for one of her
// bills (her own session's, or, for a leader acting for one of her group, that consultant's); the
// page answers only when the metadata names that consultant and she is the one the phone is
// signed in as (or acts for, see pageConsultant): anyone else's bill, a made-up session or one
// issued to another consultant is a bill the page does not know (404), and it is never paid.
// The page shows the bill's balance in pesos, as the consultant's bill does.
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "GraphQLGateway.h"
#include "LocalBackend.h"
#include "OperationAnswers.h"
#include "Personas.h"
#include "Runtime.h"

namespace LocalBackend {
namespace zv_checkout_page_route {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kCheckoutPath = "/checkout/";
constexpr std::string_view kPayPath = "/checkout/pay";
constexpr std::string_view kInstallmentsCollection = "installments";
constexpr std::string_view kMetadataSeparator = "?metadata=";
// The kind of the issued token that is a checkout session.
constexpr std::string_view kCheckoutSession = "checkout";

struct Bill {
    std::string sessionId;
    std::string metadata;  // as it came (Base64)
    std::string installment;
    std::string order;
    std::string consultant;
    double balance = 0;
};

// Standard Base64 (padding optional); nothing for any other character.
std::optional<std::string> base64Decoded(const std::string& text) {
    std::string out;
    unsigned int buffer = 0;
    int bits = 0;
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == '=') --end;
    if (text.size() - end > 2) return std::nullopt;
    for (std::size_t i = 0; i < end; ++i) {
        const char c = text[i];
        int value = -1;
        if (c >= 'A' && c <= 'Z') value = c - 'A';
        else if (c >= 'a' && c <= 'z') value = c - 'a' + 26;
        else if (c >= '0' && c <= '9') value = c - '0' + 52;
        else if (c == '+') value = 62;
        else if (c == '/') value = 63;
        if (value < 0) return std::nullopt;
        buffer = (buffer << 6) | static_cast<unsigned int>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    return out;
}

bool isDigits(const std::string& text) {
    if (text.empty() || text.size() > 18) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// "bill:order:consultant", each a decimal number.
bool readMetadata(const std::string& metadata, Bill& bill) {
    const auto text = base64Decoded(metadata);
    if (!text) return false;
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = text->find(':'); ; at = text->find(':', from)) {
        parts.push_back(text->substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    if (parts.size() != 3 || !isDigits(parts[0]) || !isDigits(parts[1]) || !isDigits(parts[2])) return false;
    bill.installment = parts[0];
    bill.order = parts[1];
    bill.consultant = parts[2];
    return true;
}

// The consultant's bill entry (an item of her "installments" collection) with that number and
// order, as the back end keeps it; null when she has none. The caller holds the state's lock.
Json* entryOf(const LocalBackendConfig& config, StateStore& state, const std::string& consultant, const std::string& number,
              const std::string& order) {
    auto* list = state.collection(config, consultant, std::string(kInstallmentsCollection));
    if (!list || !list->is_array()) return nullptr;
    for (auto& entry : *list) {
        const auto installment = entry.is_object() ? entry.find("installment") : entry.end();
        if (!entry.is_object() || installment == entry.end() || !installment->is_object()) continue;
        if (numberText(installment->value("number", Json())) == number &&
            numberText(installment->value("orderingNumber", Json())) == order)
            return &entry;
    }
    return nullptr;
}

Json* entryOf(const LocalBackendConfig& config, const Bill& bill) {
    if (!config.runtime) return nullptr;
    return entryOf(config, config.runtime->state, bill.consultant, bill.installment, bill.order);
}

// The balance of the consultant's bill with that number and order, when she has it.
std::optional<double> balanceOf(const LocalBackendConfig& config, const Bill& bill) {
    std::optional<StateStore::Lock> lock;
    if (config.runtime) lock.emplace(config.runtime->state);
    const auto* entry = entryOf(config, bill);
    if (!entry) return std::nullopt;
    const auto balance = (*entry)["installment"].value("currentBalance", Json());
    return balance.is_number() ? balance.get<double>() : 0.0;
}

// The bill is paid: nothing is left to pay and the consultant's bills list it as paid.
void markPaid(const LocalBackendConfig& config, const Bill& bill) {
    std::optional<StateStore::Lock> lock;
    if (config.runtime) lock.emplace(config.runtime->state);
    auto* entry = entryOf(config, bill);
    if (!entry) return;
    (*entry)["state"] = "paid";
    auto& installment = (*entry)["installment"];
    installment["currentBalance"] = 0.0;
    installment["isOpen"] = false;
    installment["isOverdue"] = false;
    installment["orderStatus"] = Json{{"__typename", "OrderStatus"}, {"id", 3}, {"name", "Pagada"}};
}

// Pesos as Argentina writes them: "$ 12.000,50".
std::string pesos(double amount) {
    const auto cents = static_cast<std::int64_t>(std::llround(std::fabs(amount) * 100));
    std::string whole = std::to_string(cents / 100);
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(static_cast<std::size_t>(at), ".");
    const auto fraction = cents % 100;
    return std::string(amount < 0 ? "-" : "") + "$ " + whole + "," + (fraction < 10 ? "0" : "") + std::to_string(fraction);
}

std::string page(const std::string& title, const std::string& body) { return simpleWebPage(title, body, "Pago seguro"); }

void answer(httplib::Response& res, int status, const std::string& html) {
    res.status = status;
    res.set_content(html, "text/html; charset=utf-8");
}

std::string summary(const Bill& bill, const char* amountLabel = "Total a pagar") {
    return "<div class=\"card\"><p class=\"row\">" + std::string(amountLabel) + "</p><h1 id=\"amount\">" +
           htmlEscaped(pesos(bill.balance)) + "</h1><p class=\"row\">Pedido</p><p id=\"order\">" + htmlEscaped(bill.order) +
           "</p><p class=\"row\">Factura</p><p id=\"bill\">" + htmlEscaped(bill.installment) +
           "</p><p class=\"row\">Consultora</p><p id=\"consultant\">" + htmlEscaped(bill.consultant) + "</p></div>";
}

// Whether the checkout session was issued to the consultant the metadata names and she is the
// one the phone is signed in as (or acts for).
bool isHerSession(const LocalBackendConfig& config, const httplib::Request& req, const Bill& bill) {
    if (!config.runtime) return false;
    const auto issuedTo = config.runtime->tokens.consultantOf(bill.sessionId, kCheckoutSession);
    const auto signedIn = pageConsultant(config, req);
    return issuedTo && *issuedTo == bill.consultant && signedIn && signedIn->code == bill.consultant;
}

// The bill the request names; false with the error page answered when it names none.
bool billOfRequest(const LocalBackendConfig& config, const httplib::Request& req, std::string sessionId, std::string metadata,
                   httplib::Response& res, Bill& bill) {
    if (const auto at = sessionId.find(kMetadataSeparator); at != std::string::npos) {
        if (metadata.empty()) metadata = sessionId.substr(at + kMetadataSeparator.size());
        sessionId.erase(at);
    }
    bill.sessionId = sessionId;
    bill.metadata = metadata;
    if (sessionId.empty() || !readMetadata(metadata, bill)) {
        answer(res, 400, page("Pago", "<h1>Pago</h1><p id=\"error\" class=\"error\">No pudimos abrir el pago. "
                                      "Vuelve a intentarlo desde tu factura.</p>"));
        return false;
    }
    const auto balance = isHerSession(config, req, bill) ? balanceOf(config, bill) : std::nullopt;
    if (!balance) {
        answer(res, 404, page("Pago", "<h1>Pago</h1><p id=\"error\" class=\"error\">No encontramos esta factura.</p>"));
        return false;
    }
    bill.balance = *balance;
    return true;
}

void answerCheckoutPage(const LocalBackendConfig& config, const httplib::Request& req, const std::string& sessionId,
                        const std::string& metadata, httplib::Response& res) {
    Bill bill;
    if (!billOfRequest(config, req, sessionId, metadata, res, bill)) return;
    if (bill.balance <= 0) {
        answer(res, 200, page("Factura paga", "<h1 id=\"paid\">Esta factura ya está paga</h1>" + summary(bill, "Saldo")));
        return;
    }
    answer(res, 200,
           page("Pagar factura",
                "<h1>Pagar factura</h1><p class=\"note\">Revisa los datos y confirma el pago.</p>" + summary(bill) +
                    "<form id=\"pay\" method=\"post\" action=\"" + std::string(kPayPath) +
                    "\"><input type=\"hidden\" name=\"session-id\" value=\"" + htmlEscaped(bill.sessionId) +
                    "\"><input type=\"hidden\" name=\"metadata\" value=\"" + htmlEscaped(bill.metadata) +
                    "\"><button type=\"submit\" id=\"payButton\" class=\"button\">Pagar " + htmlEscaped(pesos(bill.balance)) +
                    "</button></form>"));
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A query value as sent: "%XX" as its byte and "+" as a space.
std::string decodedQueryValue(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// "checkoutSession" (userId, orderId, installmentId): a checkout session for that bill of the
// consultant the request speaks for (the gateway has refused a userId she may not act for); a bill
// she does not have: "NOT_FOUND".
const OperationRegistration checkoutSession(
    "checkoutSession",
    [](const LocalBackendConfig& config, StateStore& state, const OperationRequest& request) -> std::optional<GraphQLAnswer> {
        const auto variable = [&](const char* name) {
            const auto value = request.variables.is_object() ? request.variables.value(name, Json()) : Json();
            return numberText(value);
        };
        if (!config.runtime || !request.persona)
            return GraphQLAnswer{200, graphQLErrorsBody("No session to open a checkout for.", "UNAUTHENTICATED")};
        const std::string order = variable("orderId"), number = variable("installmentId");
        if (!isDigits(order) || !isDigits(number) || !entryOf(config, state, request.persona->code, number, order))
            return GraphQLAnswer{200, graphQLErrorsBody("No bill " + number + " of order " + order + ".", "NOT_FOUND")};
        const Json answer = {{"data",
                              {{"checkoutSession",
                                {{"__typename", "CheckoutSession"},
                                 {"sessionId", config.runtime->tokens.issue(request.persona->code, kCheckoutSession)}}}}}};
        return GraphQLAnswer{200, answer.dump()};
    });

const RouteRegistration registration("checkout-page", [](httplib::Server& server, const LocalBackendConfig& config) {
    server.Get(std::string(kCheckoutPath), [config](const httplib::Request& req, httplib::Response& res) {
        answerCheckoutPage(config, req, req.get_param_value("session-id"), req.get_param_value("metadata"), res);
    });
    server.Post(std::string(kPayPath), [config](const httplib::Request& req, httplib::Response& res) {
        Bill bill;
        if (!billOfRequest(config, req, req.get_param_value("session-id"), req.get_param_value("metadata"), res, bill)) return;
        if (bill.balance <= 0) {
            answer(res, 409, page("Pago", "<h1>Pago</h1><p id=\"error\" class=\"error\">Esta factura ya está paga.</p>" +
                                              summary(bill, "Saldo")));
            return;
        }
        markPaid(config, bill);
        answer(res, 200,
               page("Pago realizado", "<h1 id=\"paid\">¡Pago realizado!</h1><p class=\"note\">Recibimos tu pago. "
                                      "Puedes cerrar esta página.</p>" + summary(bill, "Total pagado")));
    });
});

}  // namespace
}  // namespace zv_checkout_page_route

bool answerRefusedTarget(const LocalBackendConfig& config, const httplib::Request& req, httplib::Response& res) {
    namespace checkout = zv_checkout_page_route;
    const auto query = req.target.find('?');
    if (req.method != "GET" || query == std::string::npos || req.target.substr(0, query) != checkout::kCheckoutPath) return false;
    // Each "name=value" between "?" and "&" separators.
    std::string sessionId, metadata;
    std::size_t from = query + 1;
    while (from <= req.target.size()) {
        const auto end = std::min(req.target.find_first_of("?&", from), req.target.size());
        const auto pair = req.target.substr(from, end - from);
        const auto equals = pair.find('=');
        const auto name = pair.substr(0, equals);
        const auto value = equals == std::string::npos ? std::string() : checkout::decodedQueryValue(pair.substr(equals + 1));
        if (name == "session-id" && sessionId.empty()) sessionId = value;
        if (name == "metadata" && metadata.empty()) metadata = value;
        from = end + 1;
    }
    res.status = 200;
    checkout::answerCheckoutPage(config, req, sessionId, metadata, res);
    return true;
}

}  // namespace LocalBackend
