// PersonaStructures.h — the commercial structures a person's records tell, and who of them lies
// in one: her own (those of her user record) and, for a leader, those of each member of her group
// list, each with its parent and its level as those records write it. A structure lies in another
// when it is that structure or one her records place below it (its parent, its parent's parent...).
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "LocalBackend.h"
#include "Personas.h"

namespace LocalBackend {

// The structures of her user record (her sign-in record's "user"), as written; none when the back
// end keeps no user record of hers or it tells none.
std::vector<nlohmann::json> ownStructuresOf(const LocalBackendConfig& config, const std::string& code);

// What her records tell of structures: her own, then her group's (see above).
struct PersonaStructures {
    std::vector<nlohmann::json> structures;  // hers first, then her group's in her list's order, each once
    std::vector<nlohmann::json> own;         // hers
    struct Member {
        std::string code;
        std::vector<nlohmann::json> structures;
    };
    std::vector<Member> members;  // her group list's members she leads, in its order

    // Whether `code` names a structure her records tell: one of them, or the parent of one.
    bool tells(const std::string& code) const;
    // Whether one of `placed` (someone's structures) lies in the structure `code`.
    bool liesIn(const std::vector<nlohmann::json>& placed, const std::string& code) const;
    // Whether the structure lies below the structure `code` (in it, and not that one).
    bool liesBelow(const nlohmann::json& structure, const std::string& code) const;
    // The members whose structures lie in the structure `code`, in her list's order.
    std::vector<std::string> membersIn(const std::string& code) const;
};

PersonaStructures structuresOf(const LocalBackendConfig& config, const Persona& persona);

}  // namespace LocalBackend
