// PersonaStructuresAgreementTest.cpp — the structures filter of the indicators and of their
// comparison offers each persona, asked as the filter asks (below the top of her own structure's
// chain, one page of a hundred), the structures of her own user record and, for a leader, those of
// her group's members, as their user records write them, each once and nothing else (someone
// without a structure is offered none); and choosing one in the screens' indicator requests
// narrows her indicators as her records say: a structure she lies in leaves them whole, a sector
// of her group gives what the members in it ordered, a structure her records do not tell gives none.
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "FixtureDays.h"
#include "LocalBackend.h"
#include "PersonaRecords.h"

namespace persona_structures_agreement_test {
namespace {

using nlohmann::json;

using LocalBackendTest::codeText;
using LocalBackendTest::personaAnswerOf;
using LocalBackendTest::personaRecordOf;
const auto& config = LocalBackendTest::treeConfig;

// Every person of the fixtures (a folder of personas/ with her persona.json): those who sign in,
// the members whom only their leader opens, a co-responsible without a user record.
const std::vector<std::string>& everyone() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(config().fixturesRoot) / "personas"))
            if (entry.is_directory() && std::filesystem::exists(entry.path() / "persona.json")) found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }();
    return codes;
}

// The structures of her user record, as her sign-in record writes them.
json userStructuresOf(const std::string& code) {
    const json record = LocalBackendTest::parsedFixture(LocalBackend::readSharedFixture(config(), "signin/users/" + code + ".json"));
    const json structures = record.is_object() ? record.value(json::json_pointer("/user/structures"), json()) : json();
    return structures.is_array() ? structures : json::array();
}

// The members of her group list whom she leads, in its order.
std::vector<std::string> membersOf(const std::string& leader) {
    std::vector<std::string> members;
    const json group = personaRecordOf(leader).value("group", json::array());
    const json list = personaAnswerOf(leader, "collections/groupMembers.json");
    for (const auto& row : list.is_array() ? list : json::array()) {
        const std::string code = codeText(row.value("id", json()));
        if (std::find(group.begin(), group.end(), json(code)) != group.end()) members.push_back(code);
    }
    return members;
}

std::string parentOf(const json& structure) {
    const json parent = structure.value("parent", json());
    return parent.is_object() ? codeText(parent.value("id", json())) : std::string();
}

// What her records tell of structures: hers, then her group's, each once; and where each person is.
struct Told {
    json structures = json::array();
    std::map<std::string, json> placed;  // each person (herself, her members) → her structures

    // Whether one of `whose` structures is `code` or lies below it, up the chain the records write.
    bool liesIn(const std::string& whose, const std::string& code) const {
        const auto found = placed.find(whose);
        if (found == placed.end()) return false;
        for (const auto& structure : found->second) {
            std::set<std::string> seen;
            for (std::string at = codeText(structure.value("id", json())), parent = parentOf(structure); !at.empty() && seen.insert(at).second;) {
                if (at == code) return true;
                at = parent;
                parent.clear();
                for (const auto& known : structures)
                    if (codeText(known.value("id", json())) == at) parent = parentOf(known);
            }
        }
        return false;
    }
    bool below(const json& structure, const std::string& code) const {
        Told alone = *this;
        alone.placed = {{"", json::array({structure})}};
        return codeText(structure.value("id", json())) != code && alone.liesIn("", code);
    }
};

Told toldOf(const std::string& code) {
    Told told;
    std::set<std::string> ids;
    auto add = [&](const std::string& who) {
        told.placed[who] = userStructuresOf(who);
        for (const auto& structure : told.placed[who])
            if (ids.insert(codeText(structure.value("id", json()))).second) told.structures.push_back(structure);
    };
    add(code);
    for (const auto& member : membersOf(code)) add(member);
    return told;
}

// The parent the filter asks below, as the application reads it from her user record: the top of
// her first structure's chain (its parent, or the structure itself without one), 0 without any.
std::string askedParentOf(const std::string& code) {
    const json structures = userStructuresOf(code);
    if (structures.empty()) return "0";
    const std::string parent = parentOf(structures[0]);
    return parent.empty() ? codeText(structures[0].value("id", json())) : parent;
}

// The structure input the indicator screens send for a structure of the filter.
json structureInput(const json& structure) {
    const json level = structure.value("level", json::object());
    return json{{"code", std::stoll(codeText(structure.value("id", json())))},
                {"level", {{"code", std::stoll(codeText(level.value("id", json("0"))))}, {"name", level.value("name", "")}}}};
}

// Her own orders of a cycle: how many and what they come to.
std::pair<int, double> ordersOf(const std::string& code, int cycle) {
    std::pair<int, double> figures{0, 0.0};
    const json orders = personaAnswerOf(code, "collections/orders.json");
    for (const auto& order : orders.is_array() ? orders : json::array()) {
        const json list = order.value("list", json());
        if (!list.is_object() || codeText(order.value("user", list.value("user", json()))) != code) continue;
        if (codeText(list.value("cycle", json())) != std::to_string(cycle)) continue;
        ++figures.first;
        figures.second += list.value("totalValue", 0.0);
    }
    return figures;
}

double rounded(double value) { return std::round(value * 100) / 100; }

class PersonaStructures : public LocalBackendTest::PersonaBackend {
protected:
    // Her whole answer to the operation, errors included.
    static json asked(const std::string& code, const std::string& operation, const json& variables) {
        httplib::Client client("127.0.0.1", server_->port());
        const httplib::Headers headers{{"Authorization", server_->issueAccessToken(code)}};
        const json body{{"operationName", operation}, {"query", "query " + operation + " { x }"}, {"variables", variables}};
        const auto answer = client.Post("/graphql", headers, body.dump(), "application/json");
        EXPECT_TRUE(answer) << operation;
        return answer ? json::parse(answer->body, nullptr, false) : json();
    }
    static json offeredTo(const std::string& code, const std::string& parent) {
        return data(code, "GetStructures", {{"parentId", parent}, {"page", 1}, {"pageSize", 100}})["structures"];
    }
    // Her indicators as a screen asks them: the indicators' own (by her code, no depth) and each
    // cycle of the comparison's (her code in a list, the network depth), with the structure given.
    static json indicatorsOf(const std::string& asker, const std::string& code, bool comparison, int cycle,
                             const std::optional<json>& structure) {
        json variables = comparison ? json{{"userId", json::array({code})}, {"kpiCodes", json::array()}, {"depth", "Rede"}}
                                    : json{{"userId", code}, {"kpiCodes", json::array()}, {"depth", ""}};
        variables["cycleRange"] = {{"initial", cycle}, {"final", cycle}};
        if (structure) variables["structure"] = *structure;
        return data(asker, "GetKpis", variables)["kpis"];
    }
};

// Every persona is offered, below the parent her filter asks for, her own structures and her
// group's, as their user records write them, each once, hers first; nobody is offered another's.
TEST_F(PersonaStructures, EachPersonaIsOfferedHerOwnStructuresAndHerGroups) {
    std::size_t leaders = 0, none = 0;
    for (const auto& code : everyone()) {
        SCOPED_TRACE(code);
        const Told told = toldOf(code);
        const std::string parent = askedParentOf(code);
        json expected = json::array();
        for (const auto& structure : told.structures)
            if (told.below(structure, parent)) expected.push_back(structure);
        const json offered = offeredTo(code, parent);
        EXPECT_EQ(offered, expected);
        // Her own are among them (the filter asks below the top of her chain).
        for (const auto& own : userStructuresOf(code)) EXPECT_NE(std::find(offered.begin(), offered.end(), own), offered.end()) << own.dump();
        // Each of her group lies in one of hers, and is offered in hers.
        for (const auto& member : membersOf(code)) {
            SCOPED_TRACE(member);
            for (const auto& structure : userStructuresOf(member)) {
                EXPECT_NE(std::find(offered.begin(), offered.end(), structure), offered.end()) << structure.dump();
                bool underHers = false;
                for (const auto& own : userStructuresOf(code)) underHers = underHers || told.liesIn(member, codeText(own.value("id", json())));
                EXPECT_TRUE(underHers) << "a member outside her leader's structure";
            }
        }
        if (!membersOf(code).empty()) ++leaders;
        if (userStructuresOf(code).empty()) {
            EXPECT_EQ(offered, json::array()) << "someone without a structure";
            ++none;
        }
    }
    EXPECT_GE(leaders, 4u);
    EXPECT_GE(none, 1u);
}

// The structures query answers one page of them below the parent asked: a parent with nothing
// below it has none, a page past the last none, a page or a size the list cannot have is refused.
TEST_F(PersonaStructures, TheStructuresAreOnePageBelowTheParentAsked) {
    const std::string leader = "7007";
    const json all = offeredTo(leader, "");
    ASSERT_GE(all.size(), 3u);
    struct Case {
        const char* name;
        json variables;
        std::optional<std::size_t> count;  // nothing: refused
    };
    const Case cases[] = {
        {"below her region", {{"parentId", askedParentOf(leader)}, {"page", 1}, {"pageSize", 100}}, all.size()},
        {"below her zone", {{"parentId", codeText(userStructuresOf(leader)[0]["id"])}, {"page", 1}, {"pageSize", 100}}, all.size() - 1},
        {"below a sector", {{"parentId", codeText(userStructuresOf("8008")[0]["id"])}, {"page", 1}, {"pageSize", 100}}, 0u},
        {"below nothing of hers", {{"parentId", "987654"}, {"page", 1}, {"pageSize", 100}}, 0u},
        {"a first page of one", {{"parentId", ""}, {"page", 1}, {"pageSize", 1}}, 1u},
        {"the last page of one", {{"parentId", ""}, {"page", static_cast<int>(all.size())}, {"pageSize", 1}}, 1u},
        {"past the last page", {{"parentId", ""}, {"page", 2}, {"pageSize", 100}}, 0u},
        {"no page asked", {{"parentId", ""}}, all.size()},
        {"page 0", {{"parentId", ""}, {"page", 0}, {"pageSize", 100}}, std::nullopt},
        {"a page of no number", {{"parentId", ""}, {"page", "one"}, {"pageSize", 100}}, std::nullopt},
        {"a size of 0", {{"parentId", ""}, {"page", 1}, {"pageSize", 0}}, std::nullopt},
        {"a size past 1000", {{"parentId", ""}, {"page", 1}, {"pageSize", 1001}}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const json answer = asked(leader, "GetStructures", c.variables);
        if (!c.count) {
            EXPECT_EQ(answer.value(json::json_pointer("/errors/0/extensions/code"), json()), "BAD_USER_INPUT") << answer.dump();
            continue;
        }
        const json structures = answer.value(json::json_pointer("/data/structures"), json());
        ASSERT_TRUE(structures.is_array()) << answer.dump();
        EXPECT_EQ(structures.size(), *c.count);
    }
    // Without a session the gateway's sample answers, which no persona is offered.
    httplib::Client client("127.0.0.1", server_->port());
    const json body{{"operationName", "GetStructures"}, {"query", "query GetStructures { x }"}, {"variables", {{"parentId", "7"}}}};
    const auto sample = client.Post("/graphql", body.dump(), "application/json");
    ASSERT_TRUE(sample);
    const json sampled = json::parse(sample->body, nullptr, false).value(json::json_pointer("/data/structures"), json::array());
    ASSERT_FALSE(sampled.empty());
    for (const auto& code : everyone())
        for (const auto& structure : offeredTo(code, ""))
            for (const auto& sampleOne : sampled) EXPECT_NE(structure, sampleOne) << code << " is offered the sample";
}

// Choosing a structure of her filter in the indicators' request, and in each cycle's of the
// comparison, narrows her indicators as her records say: a structure she lies in leaves them as
// they are without one; a sector of her group tells what the members in it did in the indicator's
// cycle (her group's sales and continuity bonus, her active consultants, her activity and her
// incorporations among them), her own sales and points none, without her group's goal (grey), and
// leaves out what her records do not tell by member; the sectors of her group add up to her whole
// group. A structure no record of hers tells gives none.
TEST_F(PersonaStructures, ChoosingAStructureNarrowsHerIndicatorsAsHerRecordsSay) {
    const int running = LocalBackend::servedCycle();
    std::size_t narrowed = 0, whole = 0, differing = 0;
    for (const auto& code : everyone()) {
        const json facts = personaRecordOf(code);
        if (!facts.value("logins", json::array()).is_array() || facts.value("logins", json::array()).empty()) continue;
        SCOPED_TRACE(code);
        const Told told = toldOf(code);
        const json offered = offeredTo(code, askedParentOf(code));
        const auto members = membersOf(code);
        for (const bool comparison : {false, true}) {
            for (const int cycle : {running, LocalBackend::cycleAfter(running, -1)}) {
                SCOPED_TRACE(std::string(comparison ? "comparison " : "indicators ") + std::to_string(cycle));
                const json all = indicatorsOf(code, code, comparison, cycle, std::nullopt);
                std::map<std::string, double> summed;  // over her group's sectors, by indicator
                for (const auto& structure : offered) {
                    const std::string id = codeText(structure.value("id", json()));
                    SCOPED_TRACE(structure.value("name", ""));
                    const json answered = indicatorsOf(code, code, comparison, cycle, structureInput(structure));
                    if (told.liesIn(code, id)) {
                        EXPECT_EQ(answered, all) << "a structure she lies in";
                        ++whole;
                        continue;
                    }
                    std::vector<std::string> in;
                    for (const auto& member : members)
                        if (told.liesIn(member, id)) in.push_back(member);
                    ASSERT_FALSE(in.empty()) << "a structure of nobody's";
                    ASSERT_TRUE(answered.is_array() && all.is_array());
                    ASSERT_EQ(answered.size(), all.size());
                    for (std::size_t l = 0; l < all.size(); ++l) {
                        std::size_t at = 0;
                        for (const auto& kpi : all[l]) {
                            const std::string name = kpi.value("name", "");
                            SCOPED_TRACE(name);
                            const int ofCycle = std::stoi(codeText(kpi.value("cycle", json(std::to_string(cycle)))));
                            std::optional<double> expected;
                            int ordered = 0;
                            double sales = 0, continuing = 0;
                            for (const auto& member : in) {
                                const auto [orders, value] = ordersOf(member, ofCycle);
                                if (orders == 0) continue;
                                ++ordered;
                                sales += value;
                                if (ordersOf(member, LocalBackend::cycleAfter(ofCycle, -1)).first > 0) continuing += value;
                            }
                            if (name == "Ventas" || name == "Puntos" || name == "Sales" || name == "Points") expected = 0.0;
                            if (name == "Ventas del grupo" || name == "Venta de la red") expected = rounded(sales);
                            if (name == "Bono de continuidad") expected = rounded(continuing);
                            if (name == "Consultoras activas") expected = ordered;
                            if (name == "Actividad" || name == "Actividad de la red") expected = rounded(100.0 * ordered / static_cast<double>(in.size()));
                            if (name == "Incorporaciones") {
                                const json people = data(code, "kpiComposition", {{"id", json::array({codeText(kpi["id"])})}, {"cycle", ofCycle}})["kpiComposition"]["users"];
                                int incorporated = 0;
                                for (const auto& person : people)
                                    if (std::find(in.begin(), in.end(), codeText(person.value("id", json()))) != in.end()) ++incorporated;
                                expected = incorporated;
                            }
                            if (!expected) continue;  // told by nobody of her group
                            ASSERT_LT(at, answered[l].size()) << "left out";
                            const json& mine = answered[l][at++];
                            EXPECT_EQ(mine.value("id", json()), kpi.value("id", json()));
                            EXPECT_NEAR(mine.value("currentValue", -1.0), *expected, 0.005);
                            EXPECT_TRUE(mine.value("goalValue", json(0)).is_null());
                            EXPECT_EQ(mine.value("color", ""), "GRAY");
                            summed[name] += mine.value("currentValue", 0.0);
                            if (std::fabs(mine.value("currentValue", 0.0) - kpi.value("currentValue", 0.0)) > 0.005) ++differing;
                            ++narrowed;
                        }
                        EXPECT_EQ(at, answered[l].size()) << "more than her records tell";
                    }
                }
                // Every member of her group lies in one sector of it: the sectors' active consultants
                // and group sales add up to her whole group's, her group's sales never past it.
                for (const auto& kpi : all.empty() ? json::array() : all[0]) {
                    const std::string name = kpi.value("name", "");
                    if (!summed.count(name)) continue;
                    SCOPED_TRACE(name);
                    if (name == "Consultoras activas") {
                        EXPECT_NEAR(summed[name], kpi.value("currentValue", 0.0), 0.005);
                    } else if (name == "Ventas del grupo" || name == "Venta de la red" || name == "Bono de continuidad") {
                        EXPECT_LE(summed[name], kpi.value("currentValue", 0.0) + 0.005);
                    }
                }
            }
        }
        // A structure no record of hers tells (another country's sector) gives none.
        const json elsewhere = json{{"code", 987654}, {"level", {{"code", 1}, {"name", "Sector"}}}};
        for (const bool comparison : {false, true})
            EXPECT_EQ(indicatorsOf(code, code, comparison, running, elsewhere), json::array({json::array()}));
    }
    EXPECT_GE(narrowed, 20u);
    EXPECT_GE(whole, 20u);
    EXPECT_GE(differing, 10u);
}

// A leader looking at one of her group's indicators through her filter: a structure the member
// lies in leaves them whole, another sector of the leader's gives none of hers.
TEST_F(PersonaStructures, ALeadersFilterNarrowsHerMembersIndicatorsToTheirOwnSectors) {
    const int running = LocalBackend::servedCycle();
    std::size_t kept = 0, emptied = 0;
    for (const auto& leader : everyone()) {
        const auto members = membersOf(leader);
        if (members.empty() || personaRecordOf(leader).value("logins", json::array()).empty()) continue;
        SCOPED_TRACE(leader);
        const Told told = toldOf(leader);
        for (const auto& member : members) {
            SCOPED_TRACE(member);
            const json all = indicatorsOf(leader, member, false, running, std::nullopt);
            for (const auto& structure : offeredTo(leader, askedParentOf(member))) {
                SCOPED_TRACE(structure.value("name", ""));
                const json answered = indicatorsOf(leader, member, false, running, structureInput(structure));
                if (told.liesIn(member, codeText(structure.value("id", json())))) {
                    EXPECT_EQ(answered, all);
                    ++kept;
                } else {
                    EXPECT_EQ(answered, json::array({json::array()}));
                    ++emptied;
                }
            }
        }
    }
    EXPECT_GE(kept, 40u);
    EXPECT_GE(emptied, 10u);
}

}  // namespace
}  // namespace persona_structures_agreement_test
