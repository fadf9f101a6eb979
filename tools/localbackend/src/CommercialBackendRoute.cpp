// CommercialBackendRoute.cpp — the commercial back end's REST API over the fixtures in
// rest/commercial/: calendars and subcycles, business roles, seller and structure indicators,
// and the system account's password grant. Every data route wants a valid access token
// ("access_token" or "Authorization", one the sign-in side issues): none or an unknown one
// gets 401, an expired one 498.
//
//   GET  /api/calendars?commercialStructureCode=&initialCycleNumber=&finalCycleNumber=
//   GET  /api/calendars?includeOptions=subcycles&...          → the same cycles with their subcycles
//   GET  /api/sellers/businessRoles?businessRoles=...&sellerCodes=&initialCycle=&finalCycle=
//   GET  /api/sellers/<code>/kpis?cycle=&kpiCode=...  and  /api/sellersZodod/<code>/kpis
//   GET  /api/commercialStructures/<code>/kpis?cycle=&code=...
//   POST /api/token  grant_type=password&client_id&client_secret&username&password
#include <cstdlib>

#include "FixtureDays.h"
#include "PersonaFigures.h"
#include "Personas.h"
#include "RestDemoSession.h"

#include <set>

namespace LocalBackend {
namespace {

using nlohmann::json;

// The elements of a fixture list whose `key` is one of the request's `parameter` values; a
// parameter without a value ("businessRoles=") asks for nothing and keeps the whole list.
json filtered(const json& list, const httplib::Request& req, const std::string& parameter, const std::string& key) {
    if (!list.is_array() || !req.has_param(parameter)) return list;
    std::set<std::string> wanted;
    for (std::size_t i = 0; i < req.get_param_value_count(parameter); ++i)
        if (auto value = req.get_param_value(parameter, i); !value.empty()) wanted.insert(std::move(value));
    // An empty value is no value: taken as one, it kept no element at all.
    if (wanted.empty()) return list;
    json out = json::array();
    for (const auto& element : list) {
        auto it = element.find(key);
        if (it != element.end() && wanted.count(it->is_string() ? it->get<std::string>() : it->dump())) out.push_back(element);
    }
    return out;
}

const RouteRegistration registration("commercial", [](httplib::Server& server, const LocalBackendConfig& config) {
    server.Get("/api/calendars", [config](const httplib::Request& req, httplib::Response& res) {
        if (!rest::authorize(config, req, res)) return;
        const bool subcycles = req.get_param_value("includeOptions") == "subcycles";
        auto list = rest::fixture(config, subcycles ? "commercial/subcycles.json" : "commercial/calendars.json");
        if (!list) return rest::answerJSON(res, 404, {{"message", "No calendars"}});
        // Empty cycle numbers ask for no range (read as 0, they left no cycle).
        if (!req.get_param_value("initialCycleNumber").empty() && !req.get_param_value("finalCycleNumber").empty()) {
            // The cycles from the first to the last asked for, with their subcycles when asked.
            const auto first = std::atoll(req.get_param_value("initialCycleNumber").c_str());
            const auto last = std::atoll(req.get_param_value("finalCycleNumber").c_str());
            json out = json::array();
            for (const auto& element : *list) {
                auto it = element.find("cycleNumber");
                if (it != element.end() && it->is_number_integer() && it->get<long long>() >= first && it->get<long long>() <= last)
                    out.push_back(element);
            }
            return rest::answerJSON(res, 200, out);
        }
        rest::answerJSON(res, 200, filtered(*list, req, "initialCycleNumber", "cycleNumber"));
    });
    // The business roles asked for ("businessRoles"; every role the fixture lists without) of the
    // seller "sellerCodes" names, in the last cycle asked ("finalCycle", else "initialCycle", else
    // the running one): each told whether she is in it, as her records tell (PersonaFigures.h). A
    // seller of whom the back end keeps no records is in none.
    server.Get("/api/sellers/businessRoles", [config](const httplib::Request& req, httplib::Response& res) {
        if (!rest::authorize(config, req, res)) return;
        auto list = rest::fixture(config, "commercial/business_roles.json");
        if (!list) return rest::answerJSON(res, 404, {{"message", "No business roles"}});
        json roles = filtered(*list, req, "businessRoles", "businessRoleCode");
        const std::string seller = req.get_param_value("sellerCodes");
        int cycle = servedCycle();
        for (const char* asked : {"initialCycle", "finalCycle"}) {
            const std::string text = req.get_param_value(asked);
            if (!text.empty() && text.size() <= 9 && text.find_first_not_of("0123456789") == std::string::npos) cycle = std::stoi(text);
        }
        const std::set<int> hers = isSafeFixtureName(seller) && loadPersona(config, seller) ? businessRolesOf(config, seller, cycle) : std::set<int>{};
        for (auto& role : roles)
            if (role.is_object()) role["businessRoleActive"] = role.value("businessRoleCode", json()).is_number_integer() &&
                                                               hers.count(role["businessRoleCode"].get<int>()) > 0;
        rest::answerJSON(res, 200, roles);
    });
    server.Get(R"(/api/(sellers|sellersZodod)/(\d+)/kpis)", [config](const httplib::Request& req, httplib::Response& res) {
        if (!rest::authorize(config, req, res)) return;
        auto list = rest::fixture(config, "commercial/seller_kpis.json");
        if (!list) return rest::answerJSON(res, 404, {{"message", "No indicators"}});
        rest::answerJSON(res, 200, filtered(*list, req, "kpiCode", "kpiCode"));
    });
    server.Get(R"(/api/commercialStructures/(\d+)/kpis)", [config](const httplib::Request& req, httplib::Response& res) {
        if (!rest::authorize(config, req, res)) return;
        auto list = rest::fixture(config, "commercial/structure_kpis.json");
        if (!list) return rest::answerJSON(res, 404, {{"message", "No indicators"}});
        rest::answerJSON(res, 200, filtered(*list, req, "code", "code"));
    });
    server.Post("/api/token", [config](const httplib::Request& req, httplib::Response& res) {
        auto account = rest::fixture(config, "commercial/system_account.json");
        if (!account || !account->is_object()) return rest::answerJSON(res, 500, {{"message", "No system account"}});
        const bool known = req.get_param_value("grant_type") == "password" &&
                           req.get_param_value("client_secret") == account->value("clientSecret", "") &&
                           req.get_param_value("username") == account->value("username", "") &&
                           req.get_param_value("password") == account->value("password", "");
        if (!known) {
            return rest::answerJSON(res, 401, {{"error", "invalid_grant"}, {"error_description", "Invalid credentials"}});
        }
        rest::answerJSON(res, 200, {{"access_token", rest::kSystemToken}, {"token_type", "Bearer"}, {"expires_in", 3600}});
    });
});

}  // namespace
}  // namespace LocalBackend
