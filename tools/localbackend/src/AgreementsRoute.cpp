// AgreementsRoute.cpp — the unified-registration gateway's agreements API and the outside
// e-signature service's contract request.
//
//   GET   /agreements/api/v1/people/{personId}/pending-agreements
//         the person's agreements not yet accepted (her collection "agreements"; [] when she
//         has none); "x-api-key" must be the key of agreements/keys.json (401 otherwise)
//   PATCH /agreements/api/v1/people/{personId}/pending-agreements/{agreementId}/accept
//         marks that agreement accepted for the life of the process and answers the
//         acceptance record (dates in seconds since 2001-01-01); 404 for an unknown one
//   POST  /APIZododProd/api/SolicitudContrato   {"Codigo": "<code>"}
//         "Token" must be the token of digitalfirm/keys.json (401 otherwise); answers the
//         consultant's digitalfirm/contract.json ({"Code":1,...}: nothing to sign, by default),
//         whose "{{base}}" is this server's address and whose link carries "?firma=<ticket>", a
//         signing ticket issued for her contract; once she signed, nothing to sign
//   GET   /firma/contratos/{code}?firma=<ticket>   the signing page of her contract, with "Firmar"
//   POST  /firma/contratos/{code}/firmar     (form field firma) signs it for the life of the
//         process (her collection "contract": {"signed": true}) and answers the page that says so
// The signing page and its form want her own session: a ticket issued for her contract, or a
// session token the back end issued to her ("Authorization" or "access_token"). None, or one of
// another consultant, is a 403; so is a form sent from a page of another site ("Origin" or
// "Referer" of another address, a cross-site "Sec-Fetch-Site").
//
// The person is named by the path alone: the key is shared by every caller, so the gateway
// cannot tell who asks; the real service has the same weakness.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "LocalBackend.h"
#include "Personas.h"
#include "Runtime.h"
#include <sdk/foundation/JSON.h>

namespace LocalBackend {
namespace agreements_route {
namespace {

using Json = nlohmann::json;

void answer(httplib::Response& res, int status, const Json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

std::optional<std::string> keyOf(const LocalBackendConfig& config, std::string_view fixture, const char* field) {
    auto text = readSharedFixture(config, fixture);
    if (!text) return std::nullopt;
    auto json = Json::parse(*text, nullptr, false);
    if (!json.is_object() || !json.contains(field) || !json[field].is_string()) return std::nullopt;
    return json[field].get<std::string>();
}

// The consultant code of the account holding that person identifier.
std::optional<std::string> codeOfPerson(const LocalBackendConfig& config, const std::string& personId) {
    auto text = readSharedFixture(config, "signin/accounts.json");
    if (!text) return std::nullopt;
    auto json = Json::parse(*text, nullptr, false);
    if (!json.is_object() || !json.contains("accounts") || !json["accounts"].is_array()) return std::nullopt;
    for (const auto& account : json["accounts"]) {
        if (account.is_object() && account.value("personId", std::string()) == personId)
            return account.value("userId", std::string());
    }
    return std::nullopt;
}

// Runs `body` over the person's agreements (a list), as the process keeps them.
template <class Body>
void withAgreements(const LocalBackendConfig& config, const std::string& code, Body body) {
    if (config.runtime) {
        auto lock = config.runtime->state.lock();
        Json* list = config.runtime->state.collection(config, code, "agreements");
        Json empty = Json::array();
        body(list && list->is_array() ? *list : empty);
        return;
    }
    Json list = Json::array();
    if (auto text = readPersonaFixture(config, code, "collections/agreements.json")) {
        auto parsed = Json::parse(*text, nullptr, false);
        if (parsed.is_array()) list = std::move(parsed);
    }
    body(list);
}

bool keyAccepted(const LocalBackendConfig& config, const httplib::Request& req, httplib::Response& res) {
    auto key = keyOf(config, "agreements/keys.json", "x-api-key");
    if (!key || req.get_header_value("x-api-key") != *key) {
        answer(res, 401, {{"message", "Unauthorized"}});
        return false;
    }
    return true;
}

constexpr std::string_view kSigningTicket = "firma";

// Whether the request comes with her own session: the signing ticket (query or form field
// "firma") issued for her contract, or her session token.
bool isHerSession(const LocalBackendConfig& config, const httplib::Request& req, const std::string& code) {
    if (!config.runtime) return false;
    const std::string ticket = req.get_param_value(std::string(kSigningTicket).c_str());
    if (!ticket.empty() && config.runtime->tokens.consultantOf(ticket, kSigningTicket) == code) return true;
    return personaCodeOfToken(config, bearerToken(req)) == code;
}

// Whether a form comes from a page of another site than this server's own.
bool isFromAnotherSite(const httplib::Request& req) {
    const std::string own = "http://" + req.get_header_value("Host");
    if (req.get_header_value("Sec-Fetch-Site") == "cross-site") return true;
    if (req.has_header("Origin")) return req.get_header_value("Origin") != own;
    if (req.has_header("Referer")) {
        const std::string referer = req.get_header_value("Referer");
        return referer != own && referer.rfind(own + "/", 0) != 0;
    }
    return false;
}

void answerPage(httplib::Response& res, int status, const std::string& body) {
    res.status = status;
    res.set_content(simpleWebPage(status == 200 ? "Firma de contrato" : "Contrato", body), "text/html; charset=utf-8");
}

constexpr const char* kNotYours = "<p class=\"error\">Abre el contrato desde la aplicación, con tu sesión.</p>";

const RouteRegistration registration("agreements", [](httplib::Server& server, const LocalBackendConfig& config) {
    server.Get(R"(/agreements/api/v1/people/([^/]+)/pending-agreements)",
               [config](const httplib::Request& req, httplib::Response& res) {
                   if (!keyAccepted(config, req, res)) return;
                   auto code = codeOfPerson(config, req.matches[1]);
                   if (!code) return answer(res, 200, Json::array());
                   withAgreements(config, *code, [&](Json& list) {
                       Json pending = Json::array();
                       for (const auto& a : list)
                           if (!a.value("accepted", false)) {
                               Json copy = a;
                               copy.erase("accepted");
                               pending.push_back(std::move(copy));
                           }
                       answer(res, 200, pending);
                   });
               });
    server.Patch(R"(/agreements/api/v1/people/([^/]+)/pending-agreements/([^/]+)/accept)",
                 [config](const httplib::Request& req, httplib::Response& res) {
                     if (!keyAccepted(config, req, res)) return;
                     const std::string person = req.matches[1];
                     const std::string agreementId = req.matches[2];
                     auto code = codeOfPerson(config, person);
                     if (!code)
                         return answer(res, 404, {{"details", {{{"message", "Persona no encontrada"}}}}});
                     withAgreements(config, *code, [&](Json& list) {
                         for (auto& a : list) {
                             if (!a.is_object() || a.value("id", std::string()) != agreementId || a.value("accepted", false))
                                 continue;
                             a["accepted"] = true;
                             // 2026-12-20 as seconds since 2001-01-01.
                             const double at = 819417600;
                             std::string version;
                             if (a.contains("termVersion") && a["termVersion"].is_object())
                                 version = a["termVersion"].value("id", std::string());
                             return answer(res, 200,
                                           {{"id", "ACC-" + agreementId}, {"createdAt", at}, {"updatedAt", at},
                                            {"personId", person}, {"termVersionId", version}, {"ip", "127.0.0.1"},
                                            {"startsAt", at}, {"expiresAt", at + 31536000}, {"acceptedAt", at}});
                         }
                         answer(res, 404, {{"details", {{{"message", "Acuerdo no encontrado"}}}}});
                     });
                 });
    // Whether she signed her contract on the signing page since the back end started.
    const auto isSigned = [config](const std::string& code) {
        if (!config.runtime) return false;
        auto lock = config.runtime->state.lock();
        const Json* contract = config.runtime->state.collection(config, code, "contract");
        return contract && contract->is_object() && contract->value("signed", false);
    };
    server.Get(R"(/firma/contratos/([^/]+))", [config](const httplib::Request& req, httplib::Response& res) {
        const std::string code = req.matches[1];
        auto contract = isSafeFixtureName(code) ? readPersonaFixture(config, code, "digitalfirm/contract.json") : std::nullopt;
        auto json = contract ? Json::parse(*contract, nullptr, false) : Json();
        if (!json.is_object() || json.value("Code", 0) != 2) {
            res.status = 404;
            res.set_content(simpleWebPage("Contrato", "<p>No hay un contrato para firmar.</p>"), "text/html; charset=utf-8");
            return;
        }
        if (!isHerSession(config, req, code)) return answerPage(res, 403, kNotYours);
        // The form goes on with the session the page was opened with.
        const std::string ticket = req.get_param_value(std::string(kSigningTicket).c_str());
        const std::string session =
            ticket.empty() ? config.runtime->tokens.issue(code, kSigningTicket) : ticket;
        const auto number = json.value("Data", Json::object()).value("NroSolicitud", std::string());
        const std::string body = "<h1>Contrato de consultora</h1><p>Solicitud " + htmlEscaped(number) +
                                 "</p><p>Lee tu contrato y fírmalo para seguir vendiendo.</p><form method=\"post\" action=\"/firma/contratos/" +
                                 htmlEscaped(code) + "/firmar\"><input type=\"hidden\" name=\"" + std::string(kSigningTicket) +
                                 "\" value=\"" + htmlEscaped(session) + "\"><button type=\"submit\">Firmar</button></form>";
        answerPage(res, 200, body);
    });
    server.Post(R"(/firma/contratos/([^/]+)/firmar)", [config](const httplib::Request& req, httplib::Response& res) {
        const std::string code = req.matches[1];
        if (!config.runtime || !isSafeFixtureName(code)) {
            res.status = 404;
            return;
        }
        {
            auto lock = config.runtime->state.lock();
            Json* contract = config.runtime->state.collection(config, code, "contract");
            if (!contract || !contract->is_object()) {
                res.status = 404;
                res.set_content(simpleWebPage("Contrato", "<p>No hay un contrato para firmar.</p>"), "text/html; charset=utf-8");
                return;
            }
            if (isFromAnotherSite(req) || !isHerSession(config, req, code)) return answerPage(res, 403, kNotYours);
            (*contract)["signed"] = true;
        }
        res.set_content(simpleWebPage("Firma de contrato", "<h1>Contrato firmado</h1><p>Ya puedes volver a la aplicación.</p>"),
                        "text/html; charset=utf-8");
    });
    server.Post("/APIZododProd/api/SolicitudContrato", [config, isSigned](const httplib::Request& req, httplib::Response& res) {
        auto token = keyOf(config, "digitalfirm/keys.json", "Token");
        if (!token || req.get_header_value("Token") != *token) return answer(res, 401, {{"Message", "Unauthorized"}});
        auto body = sdk::json::parseOrDiscarded(req.body);
        if (!body.is_object() || !body.contains("Codigo") || !body["Codigo"].is_string())
            return answer(res, 400, {{"Code", 0}, {"Message", "Codigo requerido"}});
        const auto code = body["Codigo"].get<std::string>();
        auto contract = isSafeFixtureName(code) ? readPersonaFixture(config, code, "digitalfirm/contract.json") : std::nullopt;
        auto json = contract ? Json::parse(*contract, nullptr, false) : Json();
        if (!json.is_object() || isSigned(code)) json = {{"Code", 1}, {"Message", "Sin contrato pendiente"}};
        // Her link opens the signing page with a ticket of her contract.
        if (auto link = json.find("Data"); link != json.end() && link->is_object() && link->contains("link") &&
                                            (*link)["link"].is_string() && config.runtime) {
            std::string address = (*link)["link"].get<std::string>();
            address += (address.find('?') == std::string::npos ? "?" : "&") + std::string(kSigningTicket) + "=" +
                       percentEncoded(config.runtime->tokens.issue(code, kSigningTicket));
            (*link)["link"] = address;
        }
        // Its signing page is this server's.
        answer(res, 200, Json::parse(withOwnAddress(json.dump(), req.get_header_value("Host")), nullptr, false));
    });
});

}  // namespace
}  // namespace agreements_route
}  // namespace LocalBackend
