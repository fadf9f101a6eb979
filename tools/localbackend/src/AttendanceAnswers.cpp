// AttendanceAnswers.cpp — registering a workshop's attendant ("LoadAttendant"): the gateway
// registers only a person the company knows, a consultant (a persona) or a member of a leader's
// group, and refuses any other code (a scanned text that is no one's code) with "NOT_FOUND".
// A known person is registered by the cases of the fixture, which name her by "{{vars.attendant.name}}".
#include <filesystem>
#include <system_error>

#include "GraphQLGateway.h"
#include "OperationAnswers.h"
#include "Personas.h"
#include "Runtime.h"

namespace LocalBackend {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kOperation = "LoadAttendant";
// Every leader's group members, as the group's list answers them.
constexpr std::string_view kGroupMembersCollection = "groupMembers";

// The person with that code: {"id", "name"}, or nothing when no one has it.
std::optional<Json> knownPerson(const LocalBackendConfig& config, const std::string& code) {
    if (code.empty() || !isSafeFixtureName(code)) return std::nullopt;
    if (auto persona = loadPersona(config, code))
        return Json{{"id", code}, {"name", persona->facts.value("name", std::string())}};
    std::error_code ec;
    const auto folder = std::filesystem::path(config.fixturesRoot) / kPersonasFolder;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string leader = entry.path().filename().string();
        if (!entry.is_directory(ec) || !isSafeFixtureName(leader)) continue;
        auto text = readSharedFixture(config, std::string(kPersonasFolder) + "/" + leader + "/" +
                                                  std::string(kCollectionsFolder) + "/" +
                                                  std::string(kGroupMembersCollection) + ".json");
        const auto members = text ? Json::parse(*text, nullptr, false) : Json();
        if (!members.is_array()) continue;
        for (const auto& member : members) {
            if (member.is_object() && numberText(member.value("id", Json())) == code)
                return Json{{"id", code}, {"name", member.value("name", std::string())}};
        }
    }
    return std::nullopt;
}

const OperationRegistration registration(
    std::string(kOperation),
    [](const LocalBackendConfig& config, StateStore& state, const OperationRequest& request) -> std::optional<GraphQLAnswer> {
        const auto userId = request.variables.is_object() ? request.variables.value("userId", Json()) : Json();
        const auto person = knownPerson(config, userId.is_string() ? userId.get<std::string>() : numberText(userId));
        if (!person) {
            return GraphQLAnswer{200, graphQLErrorsBody("No person has the code " + userId.dump() + ".", "NOT_FOUND")};
        }
        auto fixture = readFixture(config, std::string(kGraphQLFixturesFolder) + "/" + std::string(kOperation) + ".json");
        const auto document = fixture ? Json::parse(*fixture, nullptr, false) : Json();
        if (!isCaseFixture(document)) return std::nullopt;  // a plain answer: the fixture as it is
        OperationRequest named = request;
        named.variables["attendant"] = *person;
        return answerFromCases(config, state, named, document);
    });

}  // namespace
}  // namespace LocalBackend
