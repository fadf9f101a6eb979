// IndicatorAnswers.cpp — the people and the structures the indicators name, from the records of
// the consultant asking.
//
//   "kpiComposition": the people who make up a group indicator are people of her group, named as
//   her group list names them. Her fixture's people keep their order; one who is not of her group
//   is left out. Without a fixture of her own, the composition is her whole group, in the list's
//   order (none when she leads no group).
//   "GetStructures": the structures her filter offers are her own fixture's. Without one, the
//   structure she belongs to, as her user answer tells it, so that no consultant is offered
//   another country's sectors.
//
// Without a persona (no session) each is the fixture's answer as it is.
#include <string>
#include <utility>
#include <vector>

#include "GraphQLGateway.h"
#include "OperationAnswers.h"
#include "Personas.h"
#include "Runtime.h"

namespace LocalBackend {
namespace {

using Json = nlohmann::json;

// The document at `relativePath` of the persona's own folder (not the common or shared ones).
std::optional<Json> ownDocument(const LocalBackendConfig& config, const std::string& code, const std::string& relativePath) {
    const auto text = readSharedFixture(config, std::string(kPersonasFolder) + "/" + code + "/" + relativePath);
    if (!text) return std::nullopt;
    auto json = Json::parse(*text, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

// The answer of an operation's fixture for the request (her own first), cases chosen by its
// variables; nothing when it does not answer.
std::optional<Json> fixtureAnswer(const LocalBackendConfig& config, StateStore& state, const OperationRequest& request) {
    auto text = readFixture(config, std::string(kGraphQLFixturesFolder) + "/" + request.name + ".json");
    if (!text) return std::nullopt;
    auto document = Json::parse(*text, nullptr, false);
    if (document.is_discarded()) return std::nullopt;
    if (!isCaseFixture(document)) return document;
    const auto answer = answerFromCases(config, state, request, document);
    if (answer.status != 200) return std::nullopt;
    auto body = Json::parse(answer.body, nullptr, false);
    if (body.is_discarded()) return std::nullopt;
    return body;
}

// Her group as her list tells it: each member's code and name, in the list's order.
std::vector<std::pair<std::string, std::string>> groupOf(const LocalBackendConfig& config, const Persona& leader) {
    std::vector<std::pair<std::string, std::string>> people;
    const auto list = ownDocument(config, leader.code, "collections/groupMembers.json");
    if (!list || !list->is_array()) return people;
    for (const auto& member : *list) {
        if (!member.is_object()) continue;
        const std::string code = numberText(member.value("id", Json()));
        const Json name = member.value("name", Json());
        if (code.empty() || !name.is_string() || !leader.leads(code)) continue;
        people.emplace_back(code, name.get<std::string>());
    }
    return people;
}

Json compositionPerson(const std::string& code, const std::string& name) {
    Json id = Json(code);
    try {
        id = Json(std::stoll(code));
    } catch (...) {
    }
    return Json{{"__typename", "UserKpiComposition"}, {"id", id}, {"name", name}};
}

const OperationRegistration composition(
    "kpiComposition",
    [](const LocalBackendConfig& config, StateStore& state, const OperationRequest& request) -> std::optional<GraphQLAnswer> {
        if (!request.persona) return std::nullopt;
        auto body = fixtureAnswer(config, state, request);
        if (!body || !body->is_object() || !(*body)["data"].is_object()) return std::nullopt;
        auto& found = (*body)["data"]["kpiComposition"];
        if (!found.is_object()) return std::nullopt;
        const auto group = groupOf(config, *request.persona);
        const bool own = ownDocument(config, request.persona->code, std::string(kGraphQLFixturesFolder) + "/kpiComposition.json").has_value();
        Json people = Json::array();
        if (own && found.value("users", Json()).is_array()) {
            for (const auto& user : found["users"]) {
                const std::string code = user.is_object() ? numberText(user.value("id", Json())) : std::string();
                for (const auto& [member, name] : group)
                    if (member == code) people.push_back(compositionPerson(member, name));
            }
        } else {
            for (const auto& [member, name] : group) people.push_back(compositionPerson(member, name));
        }
        found["users"] = std::move(people);
        return GraphQLAnswer{200, body->dump()};
    });

// The structures of her user answer, as the structures query writes them.
Json herStructures(const LocalBackendConfig& config, StateStore& state, const Persona& persona) {
    OperationRequest user;
    user.name = "GetUser";
    user.persona = persona;
    user.variables = Json{{"id", persona.code}, {"code", persona.code}, {"userId", persona.code}};
    Json structures = Json::array();
    const auto answer = fixtureAnswer(config, state, user);
    if (!answer || !answer->is_object()) return structures;
    const Json data = answer->value("data", Json());
    const Json record = data.is_object() ? data.value("user", Json()) : Json();
    const Json listed = record.is_object() ? record.value("structures", Json()) : Json();
    if (!listed.is_array()) return structures;
    for (const auto& structure : listed) {
        if (!structure.is_object()) continue;
        Json copy = structure;
        copy["__typename"] = "CommercialStructure";
        structures.push_back(std::move(copy));
    }
    return structures;
}

const OperationRegistration structures(
    "GetStructures",
    [](const LocalBackendConfig& config, StateStore& state, const OperationRequest& request) -> std::optional<GraphQLAnswer> {
        if (!request.persona) return std::nullopt;
        if (ownDocument(config, request.persona->code, std::string(kGraphQLFixturesFolder) + "/GetStructures.json")) return std::nullopt;
        const Json answer{{"data", {{"structures", herStructures(config, state, *request.persona)}}}};
        return GraphQLAnswer{200, answer.dump()};
    });

}  // namespace
}  // namespace LocalBackend
