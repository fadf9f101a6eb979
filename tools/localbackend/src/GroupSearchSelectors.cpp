// GroupSearchSelectors.cpp — the group search's "situations" ("GetUsers"): the business roles of
// the commercial back end (PersonaFigures.h) that the leader's filters ask for, her colour, her
// business role and her debt. A member of the list is kept when she is in one of the roles asked in
// the running cycle, as her records tell (whom her leader incorporated in it read once for the whole
// list); codes that name no business role (0, which an indicator without a role of its own asks
// with) ask for no situation and keep every member.
#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "FixtureDays.h"
#include "OperationAnswers.h"
#include "PersonaFigures.h"
#include "Personas.h"
#include "Runtime.h"

namespace LocalBackend {
namespace {

using Json = nlohmann::json;

const ItemSelectorRegistration businessRoles(
    "businessRoles", [](const LocalBackendConfig& config, const Json& asked, const OperationRequest& request) -> ItemPredicate {
        const auto& known = businessRoleCodes();
        std::set<int> roles;
        for (const auto& code : asked.is_array() ? asked : Json::array({asked})) {
            const std::string text = numberText(code);
            if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) continue;
            const int role = std::stoi(text);
            if (std::find(known.begin(), known.end(), role) != known.end()) roles.insert(role);
        }
        if (roles.empty()) return nullptr;
        const int cycle = servedCycle();
        // The list searched is the group of the leader answered for: who she incorporated in the
        // cycle is read once for all of them.
        std::optional<std::set<std::string>> incorporated;
        if (request.persona && request.persona->canImpersonate()) incorporated = incorporatedBy(config, *request.persona, cycle);
        return [config, roles, cycle, incorporated](const Json& item) {
            const std::string member = item.is_object() ? numberText(item.value("id", Json())) : std::string();
            // A member of whom the back end keeps no records is in none (as the commercial back end tells).
            if (member.empty() || !isSafeFixtureName(member) || !loadPersona(config, member)) return false;
            const auto hers = businessRolesOf(config, member, cycle, incorporated);
            return std::any_of(roles.begin(), roles.end(), [&hers](int role) { return hers.count(role) > 0; });
        };
    });

}  // namespace
}  // namespace LocalBackend
