// GraphQLGateway.cpp — answers POSTed GraphQL operations for the request's persona: registered
// handlers first, then fixtures/graphql/<name>.json (the persona's own first), by variables.
#include "GraphQLGateway.h"

#include <httplib.h>
#include <sdk/foundation/JSON.h>

#include <cctype>
#include <map>
#include <mutex>
#include <set>

#include "OperationAnswers.h"
#include "RestDemoSession.h"
#include "Personas.h"
#include "Runtime.h"

namespace LocalBackend {
namespace {

using Json = nlohmann::json;

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

struct Handlers {
    std::mutex mutex;
    std::map<std::string, OperationHandler> byName;
};

Handlers& handlers() {
    static auto* h = new Handlers();  // registrations of other files may run first
    return *h;
}

OperationHandler handlerFor(const std::string& name) {
    auto& h = handlers();
    std::lock_guard lock(h.mutex);
    auto it = h.byName.find(name);
    return it == h.byName.end() ? nullptr : it->second;
}

std::string requestName(const Json& json) {
    std::string name;
    if (auto it = json.find("operationName"); it != json.end() && it->is_string()) name = it->get<std::string>();
    if (name.empty()) {
        if (auto it = json.find("query"); it != json.end() && it->is_string()) {
            name = operationNameFromQuery(it->get_ref<const std::string&>());
        }
    }
    return name;
}

GraphQLAnswer answerOperation(const LocalBackendConfig& config, const OperationRequest& request) {
    const std::string& name = request.name;
    if (!isSafeFixtureName(name)) return {200, graphQLErrorsBody("Unknown operation \"" + name + "\".", "UNKNOWN_OPERATION")};
    // Without a running server's state, each answer starts from the fixtures.
    StateStore fresh;
    StateStore& state = config.runtime ? config.runtime->state : fresh;
    if (auto handler = handlerFor(name)) {
        auto guard = state.lock();
        if (auto answer = handler(config, state, request)) return *answer;
    }
    auto fixture = readFixture(config, std::string(kGraphQLFixturesFolder) + "/" + name + ".json");
    if (!fixture) return {200, graphQLErrorsBody("Unknown operation \"" + name + "\".", "UNKNOWN_OPERATION")};
    auto document = Json::parse(*fixture, nullptr, false);
    if (isCaseFixture(document)) return answerFromCases(config, state, request, document);
    return {200, std::move(*fixture)};
}

// Operations whose "id" is the code of the person they are about (a profile, a user record, her
// credit, her leader): each answers for that person, as "userId" does elsewhere.
bool namesPersonById(const std::string& name) {
    static const std::set<std::string, std::less<>> operations{"getUserProfile", "GetUser", "CreditData", "Leader"};
    return operations.count(name) > 0;
}

// A consultant looking up a code (a workshop's attendant typed by hand) is told who has it, her
// code and name alone, whoever she is (the record's other members empty); a code nobody has is not found. Nothing when the code is
// the caller's own or one of her group's, whose whole record the usual rule answers.
std::optional<GraphQLAnswer> lookedUpPerson(const LocalBackendConfig& config, const Persona& caller, const Json& variables) {
    const Json code = variables.value("userId", Json());
    const std::string named = code.is_string() ? code.get<std::string>() : code.is_number_integer() ? std::to_string(code.get<long long>()) : std::string();
    if (named.empty() || named == caller.code) return std::nullopt;
    if (caller.canImpersonate() && caller.leads(named)) return std::nullopt;
    auto person = loadPersona(config, named);
    if (!person) return GraphQLAnswer{200, graphQLErrorsBody("No consultant has the code \"" + named + "\".", "NOT_FOUND")};
    // The members the operation's document may not go without are there, telling nothing of her:
    // no cycle, address or credit of hers, and no role beyond a consultant's.
    const Json user{{"__typename", "User"},
                    {"id", person->code},
                    {"name", person->facts.value("name", std::string())},
                    {"profile", {{"__typename", "Profile"}, {"id", ""}, {"name", nullptr}, {"nextRole", nullptr}}},
                    {"cycle", {{"__typename", "UserCycle"}, {"cycleId", nullptr}, {"dateStart", nullptr}, {"dateEnd", nullptr}, {"daysToEndDate", nullptr}, {"subcycle", nullptr}}},
                    {"creditData", {{"__typename", "CreditData"}, {"minimumOrder", 0}, {"available", 0.0}, {"limit", 0.0}}},
                    {"mainAddresses", {{"__typename", "MainAddresses"}, {"description", nullptr}}},
                    {"canImpersonate", false},
                    {"isCollaborator", false},
                    {"isPrepaid", false}};
    return GraphQLAnswer{200, Json{{"data", {{"user", user}}}}.dump()};
}

}  // namespace

OperationRegistration::OperationRegistration(std::string operationName, OperationHandler handler) {
    auto& h = handlers();
    std::lock_guard lock(h.mutex);
    h.byName[std::move(operationName)] = std::move(handler);
}

std::string operationNameFromQuery(std::string_view query) {
    std::size_t i = 0;
    auto skipIgnored = [&] {
        while (i < query.size()) {
            const char c = query[i];
            if (std::isspace(static_cast<unsigned char>(c)) || c == ',') {
                ++i;
            } else if (c == '#') {
                while (i < query.size() && query[i] != '\n') ++i;
            } else {
                break;
            }
        }
    };
    auto word = [&] {
        const std::size_t start = i;
        while (i < query.size() && isNameChar(query[i])) ++i;
        return std::string(query.substr(start, i - start));
    };
    skipIgnored();
    const std::string keyword = word();
    if (keyword != "query" && keyword != "mutation" && keyword != "subscription") return {};
    skipIgnored();
    return word();
}

GraphQLAnswer answerGraphQL(const LocalBackendConfig& config, std::string_view requestBody) {
    // Bounded in depth as at the server's gate, for callers that hand a body in directly.
    const auto json = sdk::json::parseOrDiscarded(requestBody);
    if (json.is_discarded() || !json.is_object()) {
        return {400, graphQLErrorsBody("The request body is not a JSON object.", "BAD_REQUEST")};
    }
    OperationRequest request;
    request.name = requestName(json);
    if (request.name.empty()) return {400, graphQLErrorsBody("The request names no operation.", "BAD_REQUEST")};
    if (auto v = json.find("variables"); v != json.end() && v->is_object()) request.variables = *v;
    if (!CurrentPersona::code().empty()) request.persona = loadPersona(config, CurrentPersona::code());
    return answerOperation(config, request);
}

void serveGraphQL(const LocalBackendConfig& config, const httplib::Request& req, httplib::Response& res,
                  const OwnOperations& own) {
    // "{{base}}" in an answer stands for this server's own address (files it serves itself), and
    // "{{today-2T16:30}}" or "{{month+1-05T09:00}}" for a date around the day it answers.
    const std::string host = req.get_header_value("Host");
    auto answer = [&res, &host](const GraphQLAnswer& a) {
        res.status = a.status;
        res.set_content(withOwnAddress(rest::withRelativeDates(a.body, std::time(nullptr)), host), "application/json");
    };
    const auto json = sdk::json::parseOrDiscarded(req.body);
    const std::string name = json.is_object() ? requestName(json) : std::string();
    if (!name.empty() && config.runtime && config.runtime->faults.beforeOperation(name, req, res)) return;
    if (json.is_object() && !name.empty()) {
        const Json variables = json.contains("variables") && json["variables"].is_object() ? json["variables"] : Json::object();
        bool forbidden = false;
        // A leader's session acting as one of her group speaks for that consultant wherever the
        // variables name nobody else.
        const auto actingAs = config.runtime ? config.runtime->acting.consultantOf(bearerToken(req)) : std::nullopt;
        // Registering an attendant names the attendant, not a consultant the caller acts as.
        const bool namesAnotherPerson = name == "LoadAttendant";
        // A person's records are asked by her code as "id": a leader opening one of her group
        // reads that consultant's own.
        Json naming = variables;
        if (namesPersonById(name) && naming.contains("id") && !naming.contains("userId")) naming["userId"] = naming["id"];
        const auto caller = personaOfRequest(config, req);
        if (name == "GetUser" && caller) {
            if (auto looked = lookedUpPerson(config, *caller, naming)) {
                answer(*looked);
                return;
            }
        }
        auto persona = personaOfOperation(config, caller, namesAnotherPerson ? Json::object() : naming, forbidden, actingAs,
                                          asksForIndicators(name));
        if (forbidden) {
            answer({200, graphQLErrorsBody("Not allowed to act for this consultant.", "FORBIDDEN")});
            return;
        }
        CurrentPersona::set(persona ? persona->code : std::string());
        if (own && own(json, req, res)) return;
    }
    answer(answerGraphQL(config, req.body));
}

namespace {

const RouteRegistration registration("graphql", [](httplib::Server& server, const LocalBackendConfig& config) {
    for (std::string_view path : kGraphQLPaths) {
        server.Post(std::string(path), [config](const httplib::Request& req, httplib::Response& res) {
            serveGraphQL(config, req, res);
        });
    }
});

}  // namespace
}  // namespace LocalBackend
