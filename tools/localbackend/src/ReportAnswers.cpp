// ReportAnswers.cpp — a report opens as the report the picker listed: "GetReports" answers its
// fixture's page with the id and the name of the report asked for ("reportId"), as the
// consultant's "GetSelectReports" names it. A report the picker does not list is answered by the
// fixture as it is.
//
// A leader without reports of her own reads them of her own group: a row for each consultant of
// her group list, in its order ("Actividad del grupo": her name, code and situation; "Pedidos
// del ciclo": her name and the state of her last order of the running cycle, "Sin pedido" when
// she has none), filtered by the values asked ("filters": each value one of a column's), paged by
// "limit" and "pageNumber"; the filters offered are the values her group's rows hold.
#include <algorithm>
#include <set>
#include <vector>

#include "FixtureDays.h"
#include "GraphQLGateway.h"
#include "OperationAnswers.h"
#include "Personas.h"
#include "Runtime.h"

namespace LocalBackend {
namespace {

using Json = nlohmann::json;

constexpr const char* kCycleOrdersReport = "1001";
constexpr const char* kGroupActivityReport = "1002";
constexpr const char* kNoOrder = "Sin pedido";
constexpr std::size_t kRowsOfAPage = 20;

Json column(const char* name) { return Json{{"__typename", "Column"}, {"name", name}, {"type", "string"}}; }

// The state of her last order of the running cycle, as her orders list tells it.
std::string stateOfHerCycleOrder(const LocalBackendConfig& config, const std::string& code) {
    const auto text = readPersonaFixture(config, code, "collections/orders.json");
    const Json orders = text ? Json::parse(*text, nullptr, false) : Json();
    const std::string running = std::to_string(servedCycle());
    std::string state = kNoOrder, latest;
    if (!orders.is_array()) return state;
    for (const auto& order : orders) {
        if (!order.is_object() || !order.value("list", Json()).is_object()) continue;
        const Json& list = order["list"];
        if (numberText(list.value("user", Json())) != code || numberText(list.value("cycle", Json())) != running) continue;
        const std::string day = list.value("orderingDate", std::string());
        const Json status = list.value("status", Json());
        if (day >= latest && status.is_object() && status.value("name", Json()).is_string()) {
            latest = day;
            state = status["name"].get<std::string>();
        }
    }
    return state;
}

// The report of her group, made from her group list; nothing when she leads none or the report
// is none of those made.
std::optional<Json> groupReport(const LocalBackendConfig& config, const Persona& leader, const std::string& report, const Json& variables,
                                Json page) {
    if (!leader.canImpersonate() || (report != kCycleOrdersReport && report != kGroupActivityReport)) return std::nullopt;
    const auto listText = readPersonaFixture(config, leader.code, "collections/groupMembers.json");
    const Json group = listText ? Json::parse(*listText, nullptr, false) : Json();
    if (!group.is_array()) return std::nullopt;
    const bool activity = report == kGroupActivityReport;
    std::vector<Json> rows;
    for (const auto& member : group) {
        if (!member.is_object()) continue;
        const std::string code = numberText(member.value("id", Json()));
        if (code.empty() || !leader.leads(code)) continue;
        const std::string name = member.value("name", std::string());
        if (activity) {
            const Json situation = member.value("situation", Json());
            rows.push_back(Json::array({name, code, situation.is_object() ? situation.value("name", std::string()) : std::string()}));
        } else {
            rows.push_back(Json::array({name, stateOfHerCycleOrder(config, code)}));
        }
    }
    // The filters offered: the values of the last column (her situation, her order's state).
    std::vector<std::string> values;
    for (const auto& row : rows) {
        const std::string value = row.back().get<std::string>();
        if (std::find(values.begin(), values.end(), value) == values.end()) values.push_back(value);
    }
    const char* filterName = activity ? "Estado" : "Pedido";
    std::set<std::string> asked;
    if (const Json filters = variables.value("filters", Json()); filters.is_array()) {
        for (const auto& filter : filters)
            if (filter.is_object() && filter.value("value", Json()).is_string() && !filter["value"].get<std::string>().empty())
                asked.insert(filter["value"].get<std::string>());
    }
    if (!asked.empty()) {
        rows.erase(std::remove_if(rows.begin(), rows.end(), [&asked](const Json& row) { return !asked.count(row.back().get<std::string>()); }),
                   rows.end());
    }
    const Json limitValue = variables.value("limit", Json());
    const std::size_t limit = limitValue.is_number_integer() && limitValue.get<long long>() > 0 ? limitValue.get<std::size_t>() : kRowsOfAPage;
    const std::size_t pages = std::max<std::size_t>(1, (rows.size() + limit - 1) / limit);
    const Json pageValue = variables.value("pageNumber", Json());
    const std::size_t number = pageValue.is_number_integer() && pageValue.get<long long>() > 0 ? pageValue.get<std::size_t>() : 1;
    Json content = Json::array();
    for (std::size_t i = (number - 1) * limit; i < rows.size() && i < number * limit; ++i) content.push_back(rows[i]);
    auto& answer = page["data"]["reportById"];
    answer["columns"] = activity ? Json::array({column("Consultora"), column("Código"), column("Estado")})
                                 : Json::array({column("Consultora"), column("Pedido")});
    answer["content"] = std::move(content);
    answer["page"] = number;
    answer["totalPages"] = pages;
    answer["limit"] = limit;
    answer["filterOptions"] = Json::array({{{"__typename", "Filter"}, {"id", filterName}, {"values", values}}});
    answer["download"] = "";
    return page;
}

std::optional<Json> fixtureOf(const LocalBackendConfig& config, const std::string& operation) {
    auto text = readFixture(config, std::string(kGraphQLFixturesFolder) + "/" + operation + ".json");
    if (!text) return std::nullopt;
    auto json = Json::parse(*text, nullptr, false);
    if (json.is_discarded() || isCaseFixture(json)) return std::nullopt;
    return json;
}

const OperationRegistration registration(
    "GetReports",
    [](const LocalBackendConfig& config, StateStore&, const OperationRequest& request) -> std::optional<GraphQLAnswer> {
        const auto asked = request.variables.is_object() ? numberText(request.variables.value("reportId", Json())) : std::string();
        if (asked.empty()) return std::nullopt;
        auto page = fixtureOf(config, "GetReports");
        const auto picker = fixtureOf(config, "GetSelectReports");
        if (!page || !picker) return std::nullopt;
        if (!page->is_object() || !(*page)["data"].is_object()) return std::nullopt;
        auto& report = (*page)["data"]["reportById"];
        const auto data = picker->is_object() ? picker->value("data", Json()) : Json();
        const auto listed = data.is_object() ? data.value("reports", Json()) : Json();
        if (!report.is_object() || !listed.is_array()) return std::nullopt;
        for (const auto& entry : listed) {
            if (!entry.is_object() || numberText(entry.value("id", Json())) != asked) continue;
            report["id"] = entry["id"];
            if (entry.contains("name")) report["name"] = entry["name"];
            // A leader without reports of her own reads those of her own group.
            const bool ownReports = request.persona &&
                                    readSharedFixture(config, std::string(kPersonasFolder) + "/" + request.persona->code + "/" +
                                                                  std::string(kGraphQLFixturesFolder) + "/GetReports.json");
            if (request.persona && !ownReports) {
                if (auto made = groupReport(config, *request.persona, asked, request.variables, *page)) return GraphQLAnswer{200, made->dump()};
            }
            return GraphQLAnswer{200, page->dump()};
        }
        return std::nullopt;
    });

}  // namespace
}  // namespace LocalBackend
