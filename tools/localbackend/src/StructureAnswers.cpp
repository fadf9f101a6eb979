// StructureAnswers.cpp — "GetStructures": the commercial structures below a parent structure
// ("parentId") that the records of the consultant asked for tell (PersonaStructures.h): her own
// and, for a leader, those of her group, each with its parent and its level, each once, hers
// first. A parent none of them lies below has none below it; without a parent asked, all of
// them. One page of them ("page", from 1; "pageSize", 1 to 1000): a page past the last holds
// none, a page or a size the list cannot have is "BAD_USER_INPUT". Someone without a structure of
// her own (no user record of hers, or one that tells none) and no group is offered none.
//
// Without a persona (no session) the fixture's sample answers as it is.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "GraphQLGateway.h"
#include "OperationAnswers.h"
#include "PersonaStructures.h"
#include "Runtime.h"

namespace LocalBackend {
namespace {

using Json = nlohmann::json;

constexpr long long kDefaultPageSize = 100;
constexpr long long kMaxPageSize = 1000;

// A whole number of the variables (an integer, or a text of its digits); `fallback` when it asks
// none; nothing when it is no whole number.
std::optional<long long> wholeNumber(const Json& variables, const char* key, long long fallback) {
    const Json value = variables.is_object() ? variables.value(key, Json()) : Json();
    if (value.is_null()) return fallback;
    if (value.is_number_integer()) return value.get<long long>();
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        return std::stoll(text);
    }
    return std::nullopt;
}

// The structure as the structures query writes one.
Json offered(Json structure) {
    structure["__typename"] = "CommercialStructure";
    for (const auto& [member, type] : {std::pair{"parent", "Parent"}, std::pair{"level", "Level"}})
        if (structure.value(member, Json()).is_object()) structure[member]["__typename"] = type;
    return structure;
}

const OperationRegistration registration(
    "GetStructures",
    [](const LocalBackendConfig& config, StateStore&, const OperationRequest& request) -> std::optional<GraphQLAnswer> {
        if (!request.persona) return std::nullopt;
        const Json& variables = request.variables;
        const auto page = wholeNumber(variables, "page", 1);
        const auto size = wholeNumber(variables, "pageSize", kDefaultPageSize);
        if (!page || *page < 1) return GraphQLAnswer{200, graphQLErrorsBody("The page number must be 1 or more.", "BAD_USER_INPUT")};
        if (!size || *size < 1 || *size > kMaxPageSize) {
            return GraphQLAnswer{200, graphQLErrorsBody("The page size must be a number from 1 to 1000.", "BAD_USER_INPUT")};
        }
        const std::string parent = numberText(variables.is_object() ? variables.value("parentId", Json()) : Json());
        const auto told = structuresOf(config, *request.persona);
        Json below = Json::array();
        for (const auto& structure : told.structures)
            if (parent.empty() || told.liesBelow(structure, parent)) below.push_back(offered(structure));
        Json structures = Json::array();
        const auto first = static_cast<std::size_t>(std::min<long long>((*page - 1) * *size, static_cast<long long>(below.size())));
        for (std::size_t i = first; i < below.size() && i < first + static_cast<std::size_t>(*size); ++i) structures.push_back(below[i]);
        return GraphQLAnswer{200, Json{{"data", {{"structures", std::move(structures)}}}}.dump()};
    });

}  // namespace
}  // namespace LocalBackend
