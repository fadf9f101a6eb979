// GrowthPlanRoute.cpp — the growth-plan gateway: POST "/growthplan", "/growthplan-qa" and
// "/growthplanbr" answer GraphQL operations from fixtures/growthplan/<operationName>.json.
// A request without "x-api-key" or "person-code" gets 401; on the Brazilian path the
// fixture growthplan/br/<operationName>.json is preferred when there is one. The plan is that of
// the consultant "person-code" names: her own personas/<code>/growthplan/ first.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "GraphQLGateway.h"
#include "LocalBackend.h"
#include "Personas.h"
#include <sdk/foundation/JSON.h>

namespace LocalBackend {
namespace {

constexpr std::string_view kPaths[] = {"/growthplan", "/growthplan-qa", "/growthplanbr"};

std::string errorsBody(const std::string& message) {
    return nlohmann::json{{"data", nullptr}, {"errors", {{{"message", message}}}}}.dump();
}

void answer(const LocalBackendConfig& config, std::string_view path, const httplib::Request& req,
            httplib::Response& res) {
    if (req.get_header_value("x-api-key").empty() || req.get_header_value("person-code").empty()) {
        res.status = 401;
        res.set_content(R"({"message":"Unauthorized"})", "application/json");
        return;
    }
    const auto body = sdk::json::parseOrDiscarded(req.body);
    std::string name;
    if (body.is_object()) {
        if (auto it = body.find("operationName"); it != body.end() && it->is_string()) name = it->get<std::string>();
        if (name.empty()) {
            if (auto it = body.find("query"); it != body.end() && it->is_string()) {
                name = operationNameFromQuery(it->get<std::string>());
            }
        }
    }
    if (name.empty() || !isSafeFixtureName(name)) {
        res.set_content(errorsBody("The request names no known operation."), "application/json");
        return;
    }
    const std::string person = req.get_header_value("person-code");
    const std::string planOf = isSafeFixtureName(person) && loadPersona(config, person) ? person : std::string();
    auto fixture = [&](const std::string& relative) { return readPersonaFixture(config, planOf, relative); };
    std::optional<std::string> document;
    if (path == "/growthplanbr") document = fixture("growthplan/br/" + name + ".json");
    if (!document) document = fixture("growthplan/" + name + ".json");
    if (!document) {
        res.set_content(errorsBody("Unknown operation " + name + "."), "application/json");
        return;
    }
    res.set_content(*document, "application/json");
}

const RouteRegistration registration("growthplan", [](httplib::Server& server, const LocalBackendConfig& config) {
    for (auto path : kPaths) {
        server.Post(std::string(path), [config, path](const httplib::Request& req, httplib::Response& res) {
            answer(config, path, req, res);
        });
    }
});

}  // namespace
}  // namespace LocalBackend
