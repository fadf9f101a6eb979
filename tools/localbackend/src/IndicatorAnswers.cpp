// IndicatorAnswers.cpp — the indicators, the people they are made of and the structures they
// name, from the records of the person asked for.
//
//   "GetKpis": the indicators of the person the variables name ("userId"), as her own records
//   tell them; a code of whom the back end keeps no records (not the person answered for) has
//   none, never the caller's. Her indicators of a cycle ("cycleRange.initial") that a record of
//   one list does not tell are those of that list her orders tell, of that cycle: her sales and
//   points, her group's active consultants (the members with an order of it); none for a cycle
//   after the running one.
//   "kpiComposition": the people whose results make up one indicator ("id") of a cycle ("cycle";
//   the running one when it names none), answered with that indicator's own identifier and name
//   as her indicators of that cycle tell them. The people are those her own records list for that
//   indicator and cycle, each named as her group list names her (one who is not of her group is
//   left out); a consultant who leads no group is the one person of her own indicators. An
//   indicator she does not have in that cycle (as "GetKpis" answers it) is not found.
//   Asked for a structure ("structure.code", one of those "GetStructures" offers her), her
//   indicators of that structure: when she lies in it, all of them; when it lies below hers (a
//   sector of her group), each figure of the members of her group in it, as their orders of the
//   indicator's cycle tell (her group's sales, active consultants, activity, continuity bonus and
//   incorporations), her own sales and points none (she is not in it), without the goal set for
//   her whole group and so grey; a figure her records do not tell by member is left out. A
//   structure her records do not tell has none.
//
// Without a persona (no session) each is the fixture's answer as it is.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FixtureDays.h"
#include "GraphQLGateway.h"
#include "OperationAnswers.h"
#include "PersonaFigures.h"
#include "PersonaStructures.h"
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

// The first text of a variable that holds one text or a list of them ("id": ["103"]).
std::string firstText(const Json& variables, const char* key) {
    const Json value = variables.is_object() ? variables.value(key, Json()) : Json();
    return numberText(value.is_array() && !value.empty() ? value.front() : value);
}

// Her indicator of that identifier in her indicators of that cycle: of the lists her record tells
// by cases, the one the indicator says is of that cycle; of a record of one list, answered whatever
// the cycle asked, that list's.
std::optional<Json> indicatorOf(const LocalBackendConfig& config, const std::string& id, int cycle) {
    const auto text = readFixture(config, std::string(kGraphQLFixturesFolder) + "/GetKpis.json");
    const Json document = text ? Json::parse(*text, nullptr, false) : Json();
    if (!document.is_object()) return std::nullopt;
    const bool byCases = isCaseFixture(document);
    std::vector<Json> answers;
    if (byCases) {
        for (const auto& told : document.value("answers", Json::array()))
            if (told.is_object()) answers.push_back(told.value("answer", Json()));
    } else {
        answers.push_back(document);
    }
    for (const auto& answer : answers) {
        const Json lists = answer.is_object() ? answer.value(Json::json_pointer("/data/kpis"), Json()) : Json();
        for (const auto& list : lists.is_array() ? lists : Json::array())
            for (const auto& kpi : list.is_array() ? list : Json::array()) {
                if (!kpi.is_object() || numberText(kpi.value("id", Json())) != id) continue;
                if (!byCases || numberText(kpi.value("cycle", Json())) == std::to_string(cycle)) return kpi;
            }
    }
    return std::nullopt;
}

double rounded(double value) { return std::round(value * 100) / 100; }

// What her orders and her group's tell of an indicator of hers in a cycle, by its name: nothing
// for one they do not tell.
std::optional<double> figureOfCycle(const LocalBackendConfig& config, const Persona& persona, const std::string& name, int cycle) {
    static const std::set<std::string, std::less<>> sales{"Ventas", "Sales"}, points{"Puntos", "Points"},
        active{"Consultoras activas"};
    if (sales.count(name) || points.count(name)) {
        double total = 0;
        for (const auto& order : ordersOfCycle(config, persona.code, cycle))
            total += order.value(sales.count(name) ? "totalValue" : "totalPoints", 0.0);
        return rounded(total);
    }
    if (active.count(name)) return membersWithAnOrder(config, persona, cycle);
    return std::nullopt;
}

// Her indicators of `cycle` when her record is one list of another cycle (see above); nothing
// when her record tells that cycle or tells it by cases.
std::optional<Json> indicatorsOfAnotherCycle(const LocalBackendConfig& config, const Persona& persona, int cycle) {
    const auto text = readFixture(config, std::string(kGraphQLFixturesFolder) + "/GetKpis.json");
    const Json record = text ? Json::parse(*text, nullptr, false) : Json();
    if (!record.is_object() || isCaseFixture(record)) return std::nullopt;
    const Json lists = record.value(Json::json_pointer("/data/kpis"), Json());
    if (!lists.is_array()) return std::nullopt;
    for (const auto& list : lists)
        for (const auto& kpi : list.is_array() ? list : Json::array())
            if (kpi.is_object() && numberText(kpi.value("cycle", Json())) == std::to_string(cycle)) return std::nullopt;
    Json answered = Json::array();
    if (cycle > servedCycle()) return Json{{"data", {{"kpis", Json::array({answered})}}}};
    for (const auto& list : lists) {
        Json kpis = Json::array();
        for (const auto& kpi : list.is_array() ? list : Json::array()) {
            if (!kpi.is_object()) continue;
            const auto value = figureOfCycle(config, persona, kpi.value("name", std::string()), cycle);
            if (!value) continue;
            Json told = kpi;
            told["cycle"] = cycle;
            told["currentValue"] = *value;
            const Json goal = kpi.value("goalValue", Json());
            if (goal.is_number() && goal.get<double>() > 0) {
                const double completion = rounded(*value / goal.get<double>() * 100);
                told["completion"] = completion;
                told["color"] = completion >= 100 ? "GREEN" : completion >= 50 ? "YELLOW" : "RED";
            }
            if (told.value("cycleList", Json()).is_array())
                for (auto& listed : told["cycleList"]) listed = std::to_string(cycle);
            kpis.push_back(std::move(told));
        }
        answered.push_back(std::move(kpis));
    }
    return Json{{"data", {{"kpis", std::move(answered)}}}};
}

// The cycle an indicators question asks for: its range's first; nothing when it names none.
std::optional<int> askedCycle(const Json& variables) {
    const Json range = variables.is_object() ? variables.value("cycleRange", Json()) : Json();
    const std::string initial = range.is_object() ? numberText(range.value("initial", Json())) : std::string();
    if (initial.empty()) return std::nullopt;
    try {
        return std::stoi(initial);
    } catch (...) {
        return std::nullopt;
    }
}

// Her indicators as asked without a structure, when her records make them (see above); nothing
// when her fixture answers them as it is written.
std::optional<GraphQLAnswer> indicatorsAsked(const LocalBackendConfig& config, const OperationRequest& request) {
    const auto cycle = askedCycle(request.variables);
    if (!cycle) return std::nullopt;
    const auto answer = indicatorsOfAnotherCycle(config, *request.persona, *cycle);
    if (!answer) return std::nullopt;
    return GraphQLAnswer{200, answer->dump()};
}

// Her indicators as asked without a structure, whoever answers them: her records, else her fixture.
GraphQLAnswer wholeIndicators(const LocalBackendConfig& config, StateStore& state, const OperationRequest& request) {
    if (auto answer = indicatorsAsked(config, request)) return *answer;
    const auto text = readFixture(config, std::string(kGraphQLFixturesFolder) + "/GetKpis.json");
    if (!text) return GraphQLAnswer{200, graphQLErrorsBody("Unknown operation \"GetKpis\".", "UNKNOWN_OPERATION")};
    const auto document = Json::parse(*text, nullptr, false);
    if (isCaseFixture(document)) return answerFromCases(config, state, request, document);
    return GraphQLAnswer{200, *text};
}

// The code of the structure the indicators are asked for; nothing when they name none (a structure
// without a code narrows nothing).
std::optional<std::string> askedStructure(const Json& variables) {
    const Json structure = variables.is_object() ? variables.value("structure", Json()) : Json();
    const std::string code = structure.is_object() ? numberText(structure.value("code", Json())) : std::string();
    if (code.empty()) return std::nullopt;
    return code;
}

// What the members `people` of her group did in the cycle, for one of her indicators by its name:
// nothing for a figure her records do not tell by member. Her own sales and points are none, since
// she lies in none of her group's sectors.
std::optional<double> figureOfMembers(const LocalBackendConfig& config, const Persona& leader, const std::string& name, int cycle,
                                      const std::vector<std::string>& people) {
    static const std::set<std::string, std::less<>> own{"Ventas", "Sales", "Puntos", "Points"};
    static const std::set<std::string, std::less<>> sales{"Ventas del grupo", "Venta de la red"}, active{"Consultoras activas"},
        activity{"Actividad", "Actividad de la red"}, continuity{"Bono de continuidad"}, incorporations{"Incorporaciones"};
    if (own.count(name)) return 0.0;
    auto salesOf = [&](const std::string& code, int ofCycle) {
        double total = 0;
        for (const auto& order : ordersOfCycle(config, code, ofCycle)) total += order.value("totalValue", 0.0);
        return total;
    };
    auto ordered = [&](const std::string& code, int ofCycle) { return !ordersOfCycle(config, code, ofCycle).empty(); };
    if (sales.count(name) || continuity.count(name)) {
        const bool continuing = continuity.count(name) > 0;
        double total = 0;
        for (const auto& code : people)
            if (!continuing || ordered(code, cycleAfter(cycle, -1))) total += salesOf(code, cycle);
        return rounded(total);
    }
    if (active.count(name) || activity.count(name)) {
        const auto withAnOrder = std::count_if(people.begin(), people.end(), [&](const std::string& code) { return ordered(code, cycle); });
        if (active.count(name)) return static_cast<double>(withAnOrder);
        return people.empty() ? 0.0 : rounded(100.0 * static_cast<double>(withAnOrder) / static_cast<double>(people.size()));
    }
    if (incorporations.count(name)) {
        const auto incorporated = incorporatedBy(config, leader, cycle);
        return static_cast<double>(std::count_if(people.begin(), people.end(), [&](const std::string& code) { return incorporated.count(code) > 0; }));
    }
    return std::nullopt;
}

// Her indicators of the structure `code` (see above).
GraphQLAnswer indicatorsOfStructure(const LocalBackendConfig& config, StateStore& state, const OperationRequest& request,
                                    const std::string& code) {
    const Persona& persona = *request.persona;
    const auto told = structuresOf(config, persona);
    if (!told.tells(code)) return GraphQLAnswer{200, Json{{"data", {{"kpis", Json::array({Json::array()})}}}}.dump()};
    OperationRequest whole = request;
    whole.variables.erase("structure");
    GraphQLAnswer answer = wholeIndicators(config, state, whole);
    if (told.liesIn(told.own, code)) return answer;
    Json body = Json::parse(answer.body, nullptr, false);
    const Json lists = body.is_object() ? body.value(Json::json_pointer("/data/kpis"), Json()) : Json();
    if (answer.status != 200 || body.contains("errors") || !lists.is_array()) return answer;
    const auto people = told.membersIn(code);
    const int asked = askedCycle(request.variables).value_or(servedCycle());
    Json narrowed = Json::array();
    for (const auto& list : lists) {
        Json kpis = Json::array();
        for (const auto& kpi : list.is_array() ? list : Json::array()) {
            if (!kpi.is_object()) continue;
            int cycle = asked;
            const std::string named = numberText(kpi.value("cycle", Json()));
            if (!named.empty() && named.size() < 10 && named.find_first_not_of("0123456789") == std::string::npos) cycle = std::stoi(named);
            const auto value = figureOfMembers(config, persona, kpi.value("name", std::string()), cycle, people);
            if (!value) continue;
            // The goal is her whole group's: a part of it has none of its own.
            Json ofStructure = kpi;
            ofStructure["currentValue"] = *value;
            ofStructure["goalValue"] = nullptr;
            ofStructure["completion"] = 0.0;
            ofStructure["color"] = "GRAY";
            kpis.push_back(std::move(ofStructure));
        }
        narrowed.push_back(std::move(kpis));
    }
    body["data"]["kpis"] = std::move(narrowed);
    return GraphQLAnswer{200, body.dump()};
}

const OperationRegistration indicators(
    "GetKpis",
    [](const LocalBackendConfig& config, StateStore& state, const OperationRequest& request) -> std::optional<GraphQLAnswer> {
        if (!request.persona) return std::nullopt;
        const Json asked = request.variables.value("userId", Json());
        const Json codes = asked.is_array() ? asked : Json::array({asked});
        bool named = false, herself = false;
        for (const auto& code : codes) {
            const std::string text = numberText(code);
            if (text.empty()) continue;
            named = true;
            herself = herself || text == request.persona->code;
        }
        if (named && !herself) return GraphQLAnswer{200, Json{{"data", {{"kpis", Json::array({Json::array()})}}}}.dump()};
        if (const auto structure = askedStructure(request.variables)) return indicatorsOfStructure(config, state, request, *structure);
        return indicatorsAsked(config, request);
    });

const OperationRegistration composition(
    "kpiComposition",
    [](const LocalBackendConfig& config, StateStore& state, const OperationRequest& request) -> std::optional<GraphQLAnswer> {
        if (!request.persona) return std::nullopt;
        const Persona& persona = *request.persona;
        const std::string id = firstText(request.variables, "id");
        const Json askedCycle = request.variables.value("cycle", Json());
        const int cycle = askedCycle.is_number_integer() && askedCycle.get<long long>() > 0 ? static_cast<int>(askedCycle.get<long long>())
                                                                                             : servedCycle();
        // Her indicators of another cycle than her one list's are those her orders make of it.
        std::optional<Json> indicator;
        if (const auto other = indicatorsOfAnotherCycle(config, persona, cycle)) {
            for (const auto& list : (*other)["data"]["kpis"])
                for (const auto& kpi : list)
                    if (numberText(kpi.value("id", Json())) == id) indicator = kpi;
        } else {
            indicator = indicatorOf(config, id, cycle);
        }
        if (!indicator) {
            return GraphQLAnswer{200, graphQLErrorsBody("No indicator \"" + id + "\" in the cycle " + std::to_string(cycle) + ".", "NOT_FOUND")};
        }
        const auto group = groupOf(config, persona);
        // Her records of the people, chosen by the indicator and the cycle (the running one when none is asked).
        OperationRequest listed = request;
        listed.variables["cycle"] = cycle;
        std::optional<Json> record;
        if (ownDocument(config, persona.code, std::string(kGraphQLFixturesFolder) + "/kpiComposition.json")) record = fixtureAnswer(config, state, listed);
        const Json users = record && record->is_object() ? record->value(Json::json_pointer("/data/kpiComposition/users"), Json()) : Json();
        Json people = Json::array();
        if (users.is_array()) {
            for (const auto& user : users) {
                const std::string code = user.is_object() ? numberText(user.value("id", Json())) : std::string();
                if (code == persona.code) people.push_back(compositionPerson(code, persona.facts.value("name", std::string())));
                for (const auto& [member, name] : group)
                    if (member == code) people.push_back(compositionPerson(member, name));
            }
        } else if (group.empty()) {
            // Her own indicators are made of her own results.
            people.push_back(compositionPerson(persona.code, persona.facts.value("name", std::string())));
        }
        const Json answer{{"data",
                           {{"kpiComposition",
                             {{"__typename", "KpiComposition"},
                              {"id", numberText(indicator->value("id", Json()))},
                              {"name", indicator->value("name", std::string())},
                              {"users", std::move(people)}}}}}};
        return GraphQLAnswer{200, answer.dump()};
    });

}  // namespace
}  // namespace LocalBackend
