// PortalPagesRoute.cpp — the company portal's pages that the menu opens behind the hidden sign-on
// on the identity page (the menu's "registerReports" entry points here):
//   GET /portal/reports
//       200, "Reportes de registro": the registrations of the period, from portal/reports.json;
//       a missing or unreadable fixture gives the page with no registrations and says so.
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <string>

#include "LocalBackend.h"

namespace LocalBackend {
namespace zv_portal_pages_route {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kReportsPath = "/portal/reports";
constexpr std::string_view kReportsFixture = "portal/reports.json";
constexpr std::string_view kReportsTitle = "Reportes de registro";

// "2024-06-18" as "18/06/2024"; any other text as it is.
std::string dayText(const std::string& date) {
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') return date;
    return date.substr(8, 2) + "/" + date.substr(5, 2) + "/" + date.substr(0, 4);
}

std::string text(const Json& object, const char* member) {
    const auto found = object.find(member);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::string reportsPage(const LocalBackendConfig& config) {
    const auto fixture = readSharedFixture(config, kReportsFixture);
    const auto json = fixture ? Json::parse(*fixture, nullptr, false) : Json();
    std::string body = "<h1>" + std::string(kReportsTitle) + "</h1>";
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
    server.Get(std::string(kReportsPath), [config](const httplib::Request&, httplib::Response& res) {
        res.status = 200;
        res.set_content(reportsPage(config), "text/html; charset=utf-8");
    });
});

}  // namespace
}  // namespace zv_portal_pages_route
}  // namespace LocalBackend
