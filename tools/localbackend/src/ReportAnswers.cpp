// ReportAnswers.cpp — a report opens as the report the picker listed: "GetReports" answers its
// fixture's page with the id and the name of the report asked for ("reportId"), as the
// consultant's "GetSelectReports" names it. A report the picker does not list is answered by the
// fixture as it is.
#include "GraphQLGateway.h"
#include "OperationAnswers.h"
#include "Runtime.h"

namespace LocalBackend {
namespace {

using Json = nlohmann::json;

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
            return GraphQLAnswer{200, page->dump()};
        }
        return std::nullopt;
    });

}  // namespace
}  // namespace LocalBackend
