// PersonaStructures.cpp — the structures a person's records tell (see PersonaStructures.h).
#include "PersonaStructures.h"

#include <set>

#include "Runtime.h"

namespace LocalBackend {
namespace {

using Json = nlohmann::json;

// A structure's code as its records write it ("41", or a number), leading zeros aside, as the
// application reads a code into a number.
std::string codeOf(const Json& value) {
    // Codes are compared as text throughout, so each one passes through here first: "0041" and 41
    // both become "41". Text holding anything but digits, or none, comes back unchanged.
    std::string text = numberText(value);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return text;
    const auto first = text.find_first_not_of('0');
    // A code of zeros alone has no first other digit; it becomes "0", as substr would throw on
    // npos.
    return first == std::string::npos ? std::string("0") : text.substr(first);
}

// Empty when the record has no parent object, which ends the climb in liesIn.
std::string parentCodeOf(const Json& structure) {
    const Json parent = structure.value("parent", Json());
    return parent.is_object() ? codeOf(parent.value("id", Json())) : std::string();
}

// The codes of the people of her group list she leads, in its order.
std::vector<std::string> listedMembers(const LocalBackendConfig& config, const Persona& leader) {
    std::vector<std::string> codes;
    if (!leader.facts.value("group", Json()).is_array()) return codes;
    const auto text = readPersonaFixture(config, leader.code, "collections/groupMembers.json");
    const Json list = text ? Json::parse(*text, nullptr, false) : Json();
    for (const auto& member : list.is_array() ? list : Json::array()) {
        const std::string code = member.is_object() ? numberText(member.value("id", Json())) : std::string();
        // Being on the list is not enough: her persona's group must hold the code too, and her own
        // row is left out so that she is not counted as her own member.
        if (!code.empty() && code != leader.code && leader.leads(code)) codes.push_back(code);
    }
    return codes;
}

}  // namespace

std::vector<Json> ownStructuresOf(const LocalBackendConfig& config, const std::string& code) {
    std::vector<Json> structures;
    // The code becomes part of a file path below, so a refused name ends here with no structures.
    if (!isSafeFixtureName(code)) return structures;
    const auto text = readSharedFixture(config, "signin/users/" + code + ".json");
    const Json record = text ? Json::parse(*text, nullptr, false) : Json();
    const Json user = record.is_object() ? record.value("user", Json()) : Json();
    // A record of someone else (another code) tells nothing of her.
    if (!user.is_object() || numberText(user.value("id", Json())) != code) return structures;
    const Json listed = user.value("structures", Json());
    for (const auto& structure : listed.is_array() ? listed : Json::array())
        if (structure.is_object() && !codeOf(structure.value("id", Json())).empty()) structures.push_back(structure);
    return structures;
}

// A parent counts even when no record of its own is told, since a child's record is enough to name
// it.
bool PersonaStructures::tells(const std::string& code) const {
    const std::string asked = codeOf(Json(code));
    if (asked.empty()) return false;
    for (const auto& structure : structures)
        if (codeOf(structure.value("id", Json())) == asked || parentCodeOf(structure) == asked) return true;
    return false;
}

// Climbs from each placed structure towards the top. With 41 under 7 and 7's record under 1, `at`
// goes 41, 7, 1, so asking for "1" answers true. If 7 has no record in `structures`, 7 itself is
// still tested, then the empty parent ends the climb.
bool PersonaStructures::liesIn(const std::vector<Json>& placed, const std::string& code) const {
    const std::string asked = codeOf(Json(code));
    if (asked.empty()) return false;
    for (const auto& structure : placed) {
        // Up her chain, each step the parent of the one before as her records write it.
        std::set<std::string> seen;
        std::string at = codeOf(structure.value("id", Json()));
        std::string parent = parentCodeOf(structure);
        // `seen` stops the climb when records name each other as parents, which would otherwise
        // loop forever.
        while (!at.empty() && seen.insert(at).second) {
            if (at == asked) return true;
            at = parent;
            parent.clear();
            for (const auto& known : structures)
                if (codeOf(known.value("id", Json())) == at) parent = parentCodeOf(known);
        }
    }
    return false;
}

bool PersonaStructures::liesBelow(const Json& structure, const std::string& code) const {
    return codeOf(structure.value("id", Json())) != codeOf(Json(code)) && liesIn({structure}, code);
}

// A member with several structures in it is listed once, as liesIn answers for all of hers
// together.
std::vector<std::string> PersonaStructures::membersIn(const std::string& code) const {
    std::vector<std::string> codes;
    for (const auto& member : members)
        if (liesIn(member.structures, code)) codes.push_back(member.code);
    return codes;
}

PersonaStructures structuresOf(const LocalBackendConfig& config, const Persona& persona) {
    PersonaStructures told;
    std::set<std::string> ids;
    auto add = [&](const std::vector<Json>& structures) {
        // The first record of a code wins, so her own must be added before her group's. Codes are
        // compared without leading zeros.
        for (const auto& structure : structures)
            if (ids.insert(codeOf(structure.value("id", Json()))).second) told.structures.push_back(structure);
    };
    told.own = ownStructuresOf(config, persona.code);
    add(told.own);
    for (const auto& code : listedMembers(config, persona)) {
        // Each member keeps her full list, even structures already told, because membersIn places
        // her by it.
        told.members.push_back({code, ownStructuresOf(config, code)});
        add(told.members.back().structures);
    }
    return told;
}

}  // namespace LocalBackend
