// PortalPagesRoute.cpp — the company portal's pages that the menu opens behind the hidden sign-on
// on the identity page (the menu's "registerReports" entry points here):
//   GET /portal/reports
//       with the identity server's session (the cookie "zodod_session" that its sign-in set, an
//       authorisation code of an account of signin/accounts.json): 200, "Reportes de registro"
//       for that consultant: the registrations of the period, from portal/reports.json (a missing
//       or unreadable fixture gives the page with no registrations and says so);
//       without one: 401, the page asking her to sign in on the portal.
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>

#include "LocalBackend.h"
#include "Personas.h"

namespace LocalBackend {
namespace zv_portal_pages_route {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kReportsPath = "/portal/reports";
constexpr std::string_view kReportsFixture = "portal/reports.json";
constexpr std::string_view kReportsTitle = "Reportes de registro";
constexpr std::string_view kAccountsFixture = "signin/accounts.json";
constexpr std::string_view kSessionCookie = "zodod_session";

// The value of the session cookie in a "Cookie" header.
std::string sessionOf(const std::string& header) {
    std::size_t at = 0;
    while (at < header.size()) {
        while (at < header.size() && (header[at] == ' ' || header[at] == ';')) ++at;
        const auto end = std::min(header.find(';', at), header.size());
        const auto pair = header.substr(at, end - at);
        const auto equals = pair.find('=');
        if (equals != std::string::npos && pair.substr(0, equals) == kSessionCookie) return pair.substr(equals + 1);
        at = end + 1;
    }
    return {};
}

// The consultant code of the account whose authorisation code the session is.
std::optional<std::string> consultantOfSession(const LocalBackendConfig& config, const std::string& session) {
    if (session.empty()) return std::nullopt;
    const auto text = readSharedFixture(config, kAccountsFixture);
    const auto json = text ? Json::parse(*text, nullptr, false) : Json();
    if (!json.is_object() || !json.contains("accounts") || !json["accounts"].is_array()) return std::nullopt;
    for (const auto& account : json["accounts"]) {
        if (!account.is_object() || !account.contains("userId") || !account["userId"].is_string()) continue;
        const auto codes = account.find("authorizationCodes");
        if (codes == account.end() || !codes->is_array()) continue;
        for (const auto& code : *codes)
            if (code.is_string() && code.get<std::string>() == session) return account["userId"].get<std::string>();
    }
    return std::nullopt;
}

// "2024-06-18" as "18/06/2024"; any other text as it is.
std::string dayText(const std::string& date) {
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') return date;
    return date.substr(8, 2) + "/" + date.substr(5, 2) + "/" + date.substr(0, 4);
}

std::string text(const Json& object, const char* member) {
    const auto found = object.find(member);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::string reportsPage(const LocalBackendConfig& config, const std::string& consultant) {
    const auto fixture = readSharedFixture(config, kReportsFixture);
    const auto json = fixture ? Json::parse(*fixture, nullptr, false) : Json();
    const auto persona = loadPersona(config, consultant);
    const std::string name = persona ? persona->facts.value("name", consultant) : consultant;
    std::string body = "<h1>" + std::string(kReportsTitle) + "</h1><p id=\"consultant\" class=\"row\">Consultora: " +
                       htmlEscaped(name) + "</p>";
    if (json.is_object()) {
        if (const auto period = text(json, "period"); !period.empty()) body += "<p class=\"note\">" + htmlEscaped(period) + "</p>";
    }
    const auto registrations = json.is_object() ? json.find("registrations") : json.end();
    std::string rows;
    int count = 0;
    if (json.is_object() && registrations != json.end() && registrations->is_array()) {
        for (const auto& entry : *registrations) {
            if (!entry.is_object()) continue;
            ++count;
            rows += "<div class=\"card\"><p class=\"registration\"><b>" + htmlEscaped(text(entry, "name")) +
                    "</b></p><p class=\"row\">Fecha de registro: " + htmlEscaped(dayText(text(entry, "date"))) +
                    "</p><p class=\"row\">Estado: " + htmlEscaped(text(entry, "state")) + "</p></div>";
        }
    }
    if (count == 0) return simpleWebPage(std::string(kReportsTitle), body + "<p id=\"empty\">No hay registros en este período.</p>", "Portal Zodod");
    body += "<h2>" + std::to_string(count) + (count == 1 ? " registro" : " registros") + "</h2>" + rows;
    return simpleWebPage(std::string(kReportsTitle), body, "Portal Zodod");
}

const RouteRegistration registration("portal-pages", [](httplib::Server& server, const LocalBackendConfig& config) {
    server.Get(std::string(kReportsPath), [config](const httplib::Request& req, httplib::Response& res) {
        const auto consultant = consultantOfSession(config, sessionOf(req.get_header_value("Cookie")));
        if (!consultant) {
            res.status = 401;
            res.set_content(simpleWebPage(std::string(kReportsTitle),
                                          "<h1>Inicia sesión</h1><p id=\"signIn\">Para ver tus reportes de registro, inicia sesión "
                                          "en el portal con tu código de consultora.</p>",
                                          "Portal Zodod"),
                            "text/html; charset=utf-8");
            return;
        }
        res.status = 200;
        res.set_content(reportsPage(config, *consultant), "text/html; charset=utf-8");
    });
});

}  // namespace
}  // namespace zv_portal_pages_route
}  // namespace LocalBackend
