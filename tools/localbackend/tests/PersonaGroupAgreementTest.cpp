// PersonaGroupAgreementTest.cpp — what a leader is told of her group agrees with her group's
// orders, and so does what each person whose indicators a leader may ask for is told of herself:
// each member's situation in her leader's list (active with an order of the running cycle, at risk
// with one of the cycle before only, inactive with neither), her leader's active group on her
// growth, her indicators and her list, her group's activity (the share of her list with an order
// of the cycle) and sales (what her group ordered, or what her record says they count beside it),
// her continuity bonus, each cycle's indicators of a consultant (her orders of that cycle), every
// indicator's colour (as complete as it is), the earnings and calculator of everyone who reaches
// them (her own figures of the cycle, at her own rates, in her own currency), a leader's growth
// (her group's sales and her earnings of her period), the reports of her group (every member
// once, as her list and her orders of the cycle tell her), each one's business roles (as her
// orders tell) and the group search by situation (the members in the roles asked).
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "FixtureDays.h"
#include "LocalBackend.h"
#include "MemberRecords.h"
#include "PersonaFigures.h"
#include "Personas.h"
#include "PersonaRecords.h"

namespace persona_group_agreement_test {
namespace {

using nlohmann::json;

const LocalBackend::LocalBackendConfig& config() { return LocalBackendTest::treeConfig(); }

json parsed(const std::optional<std::string>& text) { return LocalBackendTest::parsedFixture(text); }

// Her answer of a fixture (her own, one made for her, the personas' common one, else the shared one).
json answerOf(const std::string& code, const std::string& fixture) { return LocalBackendTest::personaAnswerOf(code, fixture); }

json personaOf(const std::string& code) { return parsed(LocalBackend::readSharedFixture(config(), "personas/" + code + "/persona.json")); }

std::string digitsOf(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    if (value.is_number()) return std::to_string(static_cast<long long>(std::llround(value.get<double>())));
    return "(none)";
}

double rounded(double value) { return std::round(value * 100) / 100; }
bool sameAmount(double a, double b) { return std::fabs(a - b) < 0.005; }

bool signsIn(const std::string& code) {
    const json facts = personaOf(code);
    return facts.is_object() && facts.value("logins", json::array()).is_array() && !facts["logins"].empty();
}

// Every persona of the fixtures who signs in, by her code.
std::vector<std::string> personas() {
    std::vector<std::string> codes;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(config().fixturesRoot) / "personas")) {
        const std::string code = entry.path().filename().string();
        if (entry.is_directory() && std::filesystem::exists(entry.path() / "persona.json") && signsIn(code)) codes.push_back(code);
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

// Her group list as it is written: each row, in its order.
json groupRows(const std::string& leader) {
    const json rows = parsed(LocalBackend::readSharedFixture(config(), "personas/" + leader + "/collections/groupMembers.json"));
    return rows.is_array() ? rows : json::array();
}

// Every leader who signs in and has a group list.
std::vector<std::string> leaders() {
    std::vector<std::string> found;
    for (const auto& code : personas())
        if (personaOf(code).value("canImpersonate", false) && !groupRows(code).empty()) found.push_back(code);
    return found;
}

// The co-responsibles a leader may choose, other than herself.
std::vector<std::string> coResponsiblesOf(const std::string& leader) {
    std::vector<std::string> found;
    for (const auto& person : answerOf(leader, "graphql/coresponsible.json")["data"].value("coresponsible", json::array()))
        if (digitsOf(person["personCode"]) != leader) found.push_back(digitsOf(person["personCode"]));
    return found;
}

// Her own orders of each cycle (a leader's list also holds her group's): their amounts and points.
struct Figures {
    int orders = 0;
    double sales = 0, points = 0;
};
std::map<int, Figures> ordersByCycle(const std::string& code) {
    static std::map<std::string, std::map<int, Figures>> read;
    if (const auto known = read.find(code); known != read.end()) return known->second;
    auto& byCycle = read[code];
    for (const auto& order : answerOf(code, "collections/orders.json")) {
        if (order.value("user", "") != code) continue;
        auto& figures = byCycle[std::atoi(digitsOf(order["list"]["cycle"]).c_str())];
        ++figures.orders;
        figures.sales += order["list"].value("totalValue", 0.0);
        figures.points += order["list"].value("totalPoints", 0.0);
    }
    return byCycle;
}

// The members of her list with an order of the cycle, and what they ordered in it together.
std::set<std::string> orderedIn(const std::string& leader, int cycle, double* sales = nullptr) {
    std::set<std::string> who;
    for (const auto& row : groupRows(leader)) {
        const std::string member = digitsOf(row["id"]);
        const auto figures = ordersByCycle(member);
        if (!figures.count(cycle)) continue;
        who.insert(member);
        if (sales) *sales += figures.at(cycle).sales;
    }
    return who;
}

// A member's situation, as her orders of the running cycle and of the one before tell it.
struct Situation {
    const char* name;
    const char* id;
    const char* color;
};
constexpr Situation kActive{"Activa", "1", "GREEN"}, kInactive{"Inactiva", "2", "RED"}, kAtRisk{"En riesgo", "3", "YELLOW"};

const Situation& situationOf(const std::string& member) {
    const auto figures = ordersByCycle(member);
    if (figures.count(LocalBackend::servedCycle())) return kActive;
    return figures.count(LocalBackend::servedCycle(-1)) ? kAtRisk : kInactive;
}

// Each indicator her record tells, whatever the case it answers.
std::vector<json> toldIndicators(const json& record) {
    std::vector<json> lists, told;
    if (record.contains("answers")) {
        for (const auto& answered : record["answers"]) lists.push_back(answered["answer"]["data"].value("kpis", json()));
    } else if (record.is_object()) {
        lists.push_back(record["data"].value("kpis", json()));
    }
    for (const auto& list : lists)
        for (const auto& group : list.is_array() ? list : json::array())
            for (const auto& kpi : group.is_array() ? group : json::array()) told.push_back(kpi);
    return told;
}

// A member's situation in her leader's list is the one her orders tell, with that situation's
// one id and colour, as the list is written and as the group screen is answered.
TEST(PersonaGroupAgreement, EachMembersSituationIsTheOneHerOrdersOfTheCycleTell) {
    std::map<std::string, int> seen;
    for (const auto& leader : leaders()) {
        SCOPED_TRACE(leader);
        for (const auto& row : groupRows(leader)) {
            const std::string member = digitsOf(row["id"]);
            SCOPED_TRACE(member + " " + row.value("name", ""));
            const Situation& expected = situationOf(member);
            EXPECT_EQ(row["situation"].value("name", ""), expected.name);
            EXPECT_EQ(row["situation"].value("id", ""), expected.id);
            EXPECT_EQ(row["situation"].value("color", ""), expected.color);
            ++seen[expected.name];
        }
    }
    EXPECT_EQ(seen.size(), 3u) << "every situation is some member's";
}

// What the back end answers her, asked over the loopback as the application asks.
class PersonaGroupAnswers : public LocalBackendTest::PersonaBackend {
protected:
    // Her indicators of a cycle, asked by whoever may ask for them.
    static json indicatorsOf(const std::string& asker, const std::string& code, int cycle) {
        return data(asker, "GetKpis", {{"userId", json::array({code})}, {"cycleRange", {{"initial", cycle}, {"final", cycle}}}})["kpis"];
    }

    // Whom a leader's records tell she incorporated in the cycle: the people of her indicator
    // "Incorporaciones" of that cycle, as its composition lists them.
    static std::set<std::string> incorporatedIn(const std::string& leader, int cycle) {
        std::set<std::string> started;
        for (const auto& group : indicatorsOf(leader, leader, cycle))
            for (const auto& kpi : group)
                if (kpi.value("name", "") == "Incorporaciones")
                    for (const auto& user : data(leader, "kpiComposition", {{"id", json::array({kpi["id"]})}, {"cycle", cycle}})["kpiComposition"]
                                                .value("users", json::array()))
                        started.insert(digitsOf(user["id"]));
        return started;
    }
};

TEST_F(PersonaGroupAnswers, TheGroupScreenCallsEachMemberWhatHerListCallsHer) {
    for (const auto& leader : leaders()) {
        SCOPED_TRACE(leader);
        std::map<std::string, std::string> listed;
        for (const auto& row : groupRows(leader)) listed[digitsOf(row["id"])] = row["situation"].value("name", "");
        const json users = data(leader, "GetUsers", {{"page", 1}, {"pageSize", 100}, {"userId", std::atoi(leader.c_str())}})["users"];
        ASSERT_EQ(users.size(), listed.size());
        for (const auto& user : users) EXPECT_EQ(user["situation"].value("name", ""), listed[digitsOf(user["id"])]) << user.dump();
    }
}

// A leader's active group is the members of her list with an order of the running cycle wherever
// she is told it: on her growth ("Grupo activo", met from its goal), among her indicators
// ("Consultoras activas") and in her list (those it calls active).
TEST_F(PersonaGroupAnswers, ALeadersActiveGroupIsHerMembersWithAnOrderOfTheCycle) {
    const int running = LocalBackend::servedCycle();
    std::size_t growths = 0;
    for (const auto& leader : leaders()) {
        SCOPED_TRACE(leader);
        const auto active = orderedIn(leader, running);
        const double count = static_cast<double>(active.size());
        const json growth = data(leader, "GetUserGrowthLeader", {{"id", "leaders"}, {"userId", leader}})["userGrowth"];
        for (const auto& requirement : growth.value("requirements", json::array())) {
            if (requirement.value("name", "") != "Grupo activo") continue;
            ++growths;
            const double goal = requirement.value("goalValue", 0.0);
            ASSERT_GT(goal, 0);
            EXPECT_EQ(requirement.value("currentValue", -1.0), count);
            EXPECT_EQ(requirement.value("completion", -1.0), count >= goal ? 1.0 : rounded(count / goal));
            EXPECT_EQ(requirement.value("currentStatus", ""), count >= goal ? "Cumplido" : "En curso");
        }
        for (const auto& group : indicatorsOf(leader, leader, running))
            for (const auto& kpi : group)
                if (kpi.value("name", "") == "Consultoras activas") {
                    EXPECT_EQ(kpi.value("currentValue", -1.0), count) << "her indicators' active consultants";
                }
        std::size_t called = 0;
        for (const auto& row : groupRows(leader)) called += row["situation"].value("name", "") == std::string(kActive.name);
        EXPECT_EQ(called, active.size()) << "those her list calls active";
    }
    EXPECT_GE(growths, 4u);
}

// Her group's activity is the share of her list with an order of its cycle, in hundredths of a
// percent; a person whose group is none of these records has her record say what it measures.
// Her group's sales are nothing in a cycle without an order of her group, and at least her
// group's orders in one with them. Every indicator with a goal is as complete as its figure says.
TEST(PersonaGroupAgreement, HerGroupsActivityAndSalesAreThoseOfHerGroupsOrders) {
    static const std::set<std::string> groupSales{"Ventas del grupo", "Venta de la red"};
    std::vector<std::string> people;
    for (const auto& leader : leaders()) {
        people.push_back(leader);
        for (const auto& who : coResponsiblesOf(leader)) people.push_back(who);
    }
    std::size_t shares = 0, stated = 0, sales = 0;
    for (const auto& code : people) {
        SCOPED_TRACE(code);
        const json record = answerOf(code, "graphql/GetKpis.json");
        const json rows = groupRows(code);
        for (const auto& kpi : toldIndicators(record)) {
            const std::string name = kpi.value("name", "");
            const int cycle = std::atoi(digitsOf(kpi["cycle"]).c_str());
            SCOPED_TRACE(name + " of " + std::to_string(cycle));
            const double value = kpi.value("currentValue", -1.0);
            if (kpi.value("goalValue", json()).is_number() && kpi.value("goalValue", 0.0) > 0) {
                EXPECT_NEAR(kpi.value("completion", -1.0), value / kpi.value("goalValue", 1.0) * 100, 0.01);
            }
            if (kpi.value("valueType", "") == "percent") {
                if (rows.empty()) {
                    EXPECT_TRUE(record.value("measures", json::object()).contains(name)) << "her record says not what it measures";
                    ++stated;
                    continue;
                }
                const double share = rounded(100.0 * static_cast<double>(orderedIn(code, cycle).size()) / static_cast<double>(rows.size()));
                EXPECT_DOUBLE_EQ(value, share) << "the share of her list with an order of the cycle";
                ++shares;
            }
            if (groupSales.count(name) && !rows.empty()) {
                double ordered = 0;
                const auto who = orderedIn(code, cycle, &ordered);
                if (who.empty()) {
                    EXPECT_EQ(value, 0.0) << "sales of a cycle without an order of her group";
                } else {
                    EXPECT_GE(value, ordered) << "less than her group's orders";
                }
                ++sales;
            }
        }
    }
    EXPECT_GE(shares, 6u);
    EXPECT_GE(stated, 1u);
    EXPECT_GE(sales, 8u);
}

// The indicators of every consultant of a cycle (her own record of one list, or the cycle's case
// of her record) are of that cycle and tell her orders of it: her sales and points, and for a
// leader the members with an order of it; none are told of a cycle yet to come.
TEST_F(PersonaGroupAnswers, HerIndicatorsOfEachCycleAreThoseOfHerOrdersOfThatCycle) {
    static const std::set<std::string> sales{"Ventas", "Sales"}, points{"Puntos", "Points"};
    std::vector<std::pair<std::string, std::string>> people;  // who, who asks
    for (const auto& code : personas()) people.emplace_back(code, code);
    for (const auto& leader : leaders())
        for (const auto& row : groupRows(leader))
            if (LocalBackend::isMadeMember(config(), digitsOf(row["id"]))) people.emplace_back(digitsOf(row["id"]), leader);
    std::size_t earlier = 0;
    for (const auto& [code, asker] : people) {
        SCOPED_TRACE(code + " asked by " + asker);
        const auto figures = ordersByCycle(code);
        for (int offset = 1; offset >= -5; --offset) {
            const int cycle = LocalBackend::servedCycle(offset);
            SCOPED_TRACE("cycle " + std::to_string(cycle));
            const json kpis = indicatorsOf(asker, code, cycle);
            ASSERT_TRUE(kpis.is_array());
            const Figures own = figures.count(cycle) ? figures.at(cycle) : Figures{};
            for (const auto& group : kpis) {
                if (offset > 0) {
                    EXPECT_TRUE(group.empty()) << "indicators of a cycle yet to come";
                }
                for (const auto& kpi : group) {
                    const std::string name = kpi.value("name", "");
                    SCOPED_TRACE(name);
                    EXPECT_EQ(digitsOf(kpi["cycle"]), std::to_string(cycle));
                    const double value = kpi.value("currentValue", -1.0);
                    if (sales.count(name)) {
                        EXPECT_TRUE(sameAmount(value, own.sales)) << value << ", her orders " << own.sales;
                    } else if (points.count(name)) {
                        EXPECT_TRUE(sameAmount(value, own.points)) << value << ", her orders " << own.points;
                    } else if (name == "Consultoras activas") {
                        EXPECT_EQ(value, static_cast<double>(orderedIn(code, cycle).size()));
                    } else {
                        continue;
                    }
                    if (offset < 0 && value > 0) ++earlier;
                }
            }
        }
    }
    EXPECT_GE(earlier, 20u) << "hardly anyone's earlier cycles tell her orders";
}

// A co-responsible's earnings are her own, not the leader's nor the shared sample: the estimate of
// a cycle is what the simulator makes of her own figures of it (her group's sales billed, nothing
// owed, her active consultants) at her own rates, wherever it is asked, and the calculator's
// challenges are those figures.
TEST_F(PersonaGroupAnswers, ACoResponsiblesEarningsAreHerOwnAndThoseOfHerIndicators) {
    std::size_t checked = 0;
    for (const auto& leader : leaders()) {
        for (const auto& who : coResponsiblesOf(leader)) {
            SCOPED_TRACE(who + " chosen by " + leader);
            for (int offset : {0, -1}) {
                const int cycle = LocalBackend::servedCycle(offset);
                SCOPED_TRACE("cycle " + std::to_string(cycle));
                std::map<std::string, double> told;
                for (const auto& group : indicatorsOf(leader, who, cycle))
                    for (const auto& kpi : group) told[kpi.value("name", "")] = kpi.value("currentValue", 0.0);
                ASSERT_TRUE(told.count("Ventas del grupo")) << "no sales of her group";
                const double billing = told["Ventas del grupo"], active = told.count("Consultoras activas") ? told["Consultoras activas"] : 0;
                const json earnings = data(leader, "GetUserEarnings", {{"userId", who}, {"goals", json::array()}, {"cycle", cycle}})["userEarnings"];
                ASSERT_TRUE(earnings.is_object());
                const double rate = active >= 10 ? earnings.value("percentage2", -1.0) : earnings.value("percentage1", -1.0);
                const double estimate = billing * rate + active * 1000;
                EXPECT_TRUE(sameAmount(earnings.value("earnings", -1.0), estimate)) << earnings.dump() << " against " << estimate;
                const json own = data(leader, "GetUserEarnings", {{"userId", leader}, {"goals", json::array()}, {"cycle", cycle}})["userEarnings"];
                EXPECT_NE(earnings, own) << "the leader's own earnings";
                const json simulated = data(leader, "GetUserEarnings", {{"userId", who}, {"goals", {active, billing, 0}}, {"cycle", cycle}})["userEarnings"];
                EXPECT_TRUE(sameAmount(simulated.value("earnings", -1.0), estimate)) << "the simulator of her own figures";
                const json calculated = data(leader, "GetUserCalculateEarnings",
                                             {{"userId", who}, {"cycle", cycle}, {"structureCode", 0}, {"structureLevel", 0}, {"cacheId", ""},
                                              {"challenges", json::array()}})["userCalculateEarnings"];
                ASSERT_TRUE(calculated.is_object());
                EXPECT_TRUE(sameAmount(calculated.value("earnings", -1.0), estimate)) << calculated.dump();
                const std::map<int, const char*> challenged{{1, "Consultoras activas"}, {2, "Ventas del grupo"}, {3, "Actividad"}, {4, "Incorporaciones"}};
                for (const auto& challenge : calculated.value("challenges", json::array())) {
                    const auto figure = challenged.find(challenge.value("code", 0));
                    ASSERT_NE(figure, challenged.end()) << challenge.dump();
                    if (told.count(figure->second)) {
                        EXPECT_EQ(challenge.value("value", json()), json(told[figure->second])) << figure->second;
                    } else {
                        EXPECT_TRUE(challenge.value("value", json()).is_null()) << figure->second << " is none of her indicators";
                    }
                }
                ++checked;
            }
        }
    }
    EXPECT_GE(checked, 2u);
}

// Parsed from a report's amount ("$ 75.000"): its digits.
double amountOf(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    return digits.empty() ? -1 : std::stod(digits);
}

// A leader's reports of her group list every member once, each as her list and her orders tell
// her: her situation (and each situation offered as a filter holds all of its members), and her
// orders of the running cycle, how many and what they come to, for each member with one.
TEST_F(PersonaGroupAnswers, HerGroupReportsTellEveryMemberAsHerRecordsDo) {
    const int running = LocalBackend::servedCycle();
    std::size_t activity = 0, orders = 0;
    for (const auto& leader : leaders()) {
        SCOPED_TRACE(leader);
        std::map<std::string, std::string> situations, codes;  // code → situation, name → code
        for (const auto& row : groupRows(leader)) {
            situations[digitsOf(row["id"])] = row["situation"].value("name", "");
            codes[row.value("name", "")] = digitsOf(row["id"]);
        }
        const json picker = data(leader, "GetSelectReports", {{"userId", leader}});
        for (const auto& listed : picker.value("reports", json::array())) {
            SCOPED_TRACE(listed.value("name", ""));
            auto report = [&](int page, json filters) {
                return data(leader, "GetReports",
                            {{"userId", leader}, {"reportId", listed["id"]}, {"pageNumber", page}, {"limit", 20}, {"filters", std::move(filters)}})["reportById"];
            };
            const json first = report(1, json::array());
            ASSERT_TRUE(first.is_object());
            std::map<std::string, int> column;
            for (std::size_t i = 0; i < first["columns"].size(); ++i) column[first["columns"][i].value("name", "")] = static_cast<int>(i);
            std::vector<json> rows(first["content"].begin(), first["content"].end());
            for (int page = 2; page <= first.value("totalPages", 1); ++page)
                for (const auto& row : report(page, json::array()).value("content", json::array())) rows.push_back(row);
            if (column.count("Código") && column.count("Estado")) {
                ++activity;
                std::map<std::string, std::string> told;
                for (const auto& row : rows)
                    EXPECT_TRUE(told.emplace(row[column["Código"]].get<std::string>(), row[column["Estado"]].get<std::string>()).second)
                        << row.dump() << " twice";
                EXPECT_EQ(told, situations);
                for (const auto& filter : first.value("filterOptions", json::array())) {
                    if (filter.value("id", "") != "Estado") continue;
                    for (const auto& value : filter["values"]) {
                        SCOPED_TRACE(value.get<std::string>());
                        std::set<std::string> filtered, expected;
                        const json answer = report(1, json::array({{{"id", "Estado"}, {"value", value}}}));
                        for (const auto& row : answer.value("content", json::array()))
                            filtered.insert(row[column["Código"]].get<std::string>());
                        for (const auto& [member, situation] : situations)
                            if (situation == value.get<std::string>()) expected.insert(member);
                        EXPECT_EQ(filtered, expected);
                    }
                }
            }
            if (column.count("Pedidos") && column.count("Monto")) {
                ++orders;
                std::set<std::string> named;
                for (const auto& row : rows) {
                    const std::string name = row[0].get<std::string>();
                    SCOPED_TRACE(name);
                    ASSERT_TRUE(codes.count(name)) << "none of her group";
                    named.insert(codes[name]);
                    const auto figures = ordersByCycle(codes[name]);
                    ASSERT_TRUE(figures.count(running)) << "no order of the cycle";
                    EXPECT_EQ(row[column["Pedidos"]].get<std::string>(), std::to_string(figures.at(running).orders));
                    EXPECT_EQ(amountOf(row[column["Monto"]].get<std::string>()), std::round(figures.at(running).sales));
                }
                EXPECT_EQ(named, orderedIn(leader, running));
            }
        }
    }
    EXPECT_GE(activity, 4u);
    EXPECT_GE(orders, 1u);
}


// An indicator's colour is what its completion says, wherever it is told: green from its goal,
// yellow from half of it, red below; one without a goal is grey. Its completion is its figure over
// its goal.
void expectColourOfItsCompletion(const json& kpi) {
    SCOPED_TRACE(kpi.value("name", "") + " of " + digitsOf(kpi["cycle"]));
    const json goal = kpi.value("goalValue", json());
    if (!goal.is_number() || goal.get<double>() <= 0) {
        EXPECT_EQ(kpi.value("color", ""), "GRAY") << "no goal";
        return;
    }
    const double completion = kpi.value("completion", -1.0);
    EXPECT_NEAR(completion, kpi.value("currentValue", 0.0) / goal.get<double>() * 100, 0.01);
    EXPECT_EQ(kpi.value("color", ""), completion >= 100 ? "GREEN" : completion >= 50 ? "YELLOW" : "RED") << completion << " %";
}

TEST(PersonaGroupAgreement, EveryRecordedIndicatorsColourIsWhatItsCompletionSays) {
    std::size_t checked = 0;
    const auto root = std::filesystem::path(config().fixturesRoot);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().filename() != "GetKpis.json") continue;
        const std::string relative = entry.path().lexically_relative(root).string();
        SCOPED_TRACE(relative);
        for (const auto& kpi : toldIndicators(parsed(LocalBackend::readSharedFixture(config(), relative)))) {
            expectColourOfItsCompletion(kpi);
            ++checked;
        }
    }
    EXPECT_GE(checked, 60u);
}

// As the back end answers every persona, member and co-responsible, for every cycle it is asked
// (a leader's at each depth her screens ask).
TEST_F(PersonaGroupAnswers, EveryAnsweredIndicatorsColourIsWhatItsCompletionSays) {
    std::vector<std::pair<std::string, std::string>> people;  // who, who asks
    for (const auto& code : personas()) people.emplace_back(code, code);
    for (const auto& leader : leaders()) {
        for (const auto& row : groupRows(leader)) people.emplace_back(digitsOf(row["id"]), leader);
        for (const auto& who : coResponsiblesOf(leader)) people.emplace_back(who, leader);
    }
    std::size_t checked = 0;
    for (const auto& [code, asker] : people) {
        SCOPED_TRACE(code + " asked by " + asker);
        const bool leads = !groupRows(code).empty();
        for (int offset = 1; offset >= -5; --offset) {
            const int cycle = LocalBackend::servedCycle(offset);
            for (const char* depth : {"", "Rede", "GrupoDireto"}) {
                if (!leads && *depth) continue;
                SCOPED_TRACE(std::to_string(cycle) + " at \"" + depth + "\"");
                const json kpis = data(asker, "GetKpis",
                                       {{"userId", json::array({code})}, {"depth", depth}, {"cycleRange", {{"initial", cycle}, {"final", cycle}}}})["kpis"];
                for (const auto& group : kpis)
                    for (const auto& kpi : group) {
                        expectColourOfItsCompletion(kpi);
                        ++checked;
                    }
            }
        }
    }
    EXPECT_GE(checked, 200u);
}

// Her group's sales are what the members of her list ordered in the cycle (what its people and the
// orders report add up to), and her continuity bonus what those of them who ordered in the cycle
// before ordered in it; a figure that counts more (a network's, beyond her list) or a group none
// of these records hold is said in her record ("measures").
TEST(PersonaGroupAgreement, HerGroupsSalesAndContinuityAreWhatHerGroupOrdered) {
    static const std::set<std::string> groupSales{"Ventas del grupo", "Venta de la red"};
    std::vector<std::string> people;
    for (const auto& leader : leaders()) {
        people.push_back(leader);
        for (const auto& who : coResponsiblesOf(leader)) people.push_back(who);
    }
    std::size_t ordered = 0, said = 0, continuity = 0;
    for (const auto& code : people) {
        SCOPED_TRACE(code);
        const json record = answerOf(code, "graphql/GetKpis.json");
        const json measures = record.value("measures", json::object());
        const bool listed = !groupRows(code).empty();
        for (const auto& kpi : toldIndicators(record)) {
            const std::string name = kpi.value("name", "");
            const int cycle = std::atoi(digitsOf(kpi["cycle"]).c_str());
            SCOPED_TRACE(name + " of " + std::to_string(cycle));
            const double value = kpi.value("currentValue", -1.0);
            if (!groupSales.count(name) && name != "Bono de continuidad") continue;
            if (!listed) {
                EXPECT_TRUE(measures.contains(name)) << "her record says not what it counts";
                ++said;
                continue;
            }
            double sales = 0;
            if (name == "Bono de continuidad") {
                for (const auto& member : orderedIn(code, cycle))
                    if (ordersByCycle(member).count(LocalBackend::cycleAfter(cycle, -1)))
                        sales += ordersByCycle(member).at(cycle).sales;
            } else {
                orderedIn(code, cycle, &sales);
            }
            if (sameAmount(value, rounded(sales))) {
                name == "Bono de continuidad" ? ++continuity : ++ordered;
                continue;
            }
            EXPECT_TRUE(measures.contains(name)) << value << " is not what her group ordered, " << rounded(sales)
                                                 << ", and her record says not what else it counts";
            EXPECT_GT(value, sales) << "less than her group ordered";
            ++said;
        }
    }
    EXPECT_GE(ordered, 10u);
    EXPECT_GE(continuity, 4u);
    EXPECT_GE(said, 6u);
}

// Each cycle's amounts are that cycle's own, in every record that tells a person's indicators cycle
// by cycle (a leader's, a co-responsible's whose group is none of these records): no indicator
// tells one amount in two cycles at one depth, as a figure copied from the cycle before would (her
// continuity bonus's "REAL ACUMULADO" read the same in two cycles her group ordered differently
// in), and her continuity bonus, what some of her group ordered, is never more than her group's
// sales of that cycle.
TEST(PersonaGroupAgreement, EachCyclesAmountsAreThatCyclesOwn) {
    static const std::set<std::string> groupSales{"Ventas del grupo", "Venta de la red"};
    std::size_t compared = 0, continuity = 0;
    const auto root = std::filesystem::path(config().fixturesRoot);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "personas")) {
        if (!entry.is_regular_file() || entry.path().filename() != "GetKpis.json") continue;
        const std::string relative = entry.path().lexically_relative(root).string();
        SCOPED_TRACE(relative);
        const json record = parsed(LocalBackend::readSharedFixture(config(), relative));
        if (!record.contains("answers")) continue;
        // By indicator and depth: the amount of each cycle.
        std::map<std::pair<std::string, std::string>, std::map<int, double>> amounts;
        for (const auto& told : record["answers"]) {
            const std::string depth = told.value("when", json::object()).value("depth", "(any)");
            std::map<int, std::map<std::string, double>> byCycle;  // cycle → name → amount
            for (const auto& group : told["answer"]["data"].value("kpis", json::array()))
                for (const auto& kpi : group.is_array() ? group : json::array()) {
                    if (kpi.value("valueType", "") != "currency") continue;
                    const int cycle = std::atoi(digitsOf(kpi["cycle"]).c_str());
                    const double value = kpi.value("currentValue", 0.0);
                    amounts[{kpi.value("id", ""), depth}][cycle] = value;
                    byCycle[cycle][kpi.value("name", "")] = value;
                }
            for (const auto& [cycle, named] : byCycle) {
                if (!named.count("Bono de continuidad")) continue;
                for (const auto& [name, sales] : named)
                    if (groupSales.count(name)) {
                        EXPECT_LE(named.at("Bono de continuidad"), sales) << "her continuity of " << cycle << " beyond her group's sales";
                        ++continuity;
                    }
            }
        }
        for (const auto& [indicator, byCycle] : amounts) {
            std::map<double, int> seen;
            for (const auto& [cycle, value] : byCycle) {
                if (value == 0) continue;  // nothing of a cycle is nothing in any
                const auto [at, added] = seen.emplace(value, cycle);
                EXPECT_TRUE(added) << indicator.first << " at " << indicator.second << ": " << value << " in " << cycle << " and in " << at->second;
                ++compared;
            }
        }
    }
    EXPECT_GE(compared, 20u);
    EXPECT_GE(continuity, 5u);
}

// Whether her start-up record makes her a leader (LNN), whose indicators show her earnings and
// her calculator.
bool reachesEarnings(const std::string& code) {
    const json user = parsed(LocalBackend::readSharedFixture(config(), "signin/users/" + code + ".json"));
    return user.is_object() && user.value(json::json_pointer("/appStartup/user/profile/id"), json()) == "LNN";
}

// Everyone who reaches her earnings (a leader, and a co-responsible she chooses) is told her own:
// the estimate of a cycle is her sales of it (her group's) at her rate (her first below ten active
// consultants, her second from ten) and, for each of her active consultants, what one is worth in
// her currency, never more than her sales; a cycle she has no indicators of earns nothing. The
// calculator's challenges are those figures with her activity and incorporations, its estimate
// the same, and its goals the active group her growth asks for and her sales' goal.
TEST_F(PersonaGroupAnswers, EveryoneWhoReachesHerEarningsIsToldHerOwn) {
    static const std::vector<std::string> salesNames{"Ventas del grupo", "Venta de la red", "Ventas", "Sales"};
    std::vector<std::pair<std::string, std::string>> people;  // who, who asks
    for (const auto& code : personas())
        if (reachesEarnings(code)) people.emplace_back(code, code);
    for (const auto& leader : leaders())
        for (const auto& who : coResponsiblesOf(leader)) people.emplace_back(who, leader);
    std::set<double> estimates;
    std::size_t checked = 0;
    for (const auto& [code, asker] : people) {
        SCOPED_TRACE(code + " asked by " + asker);
        const json worth = data(asker, "GetUserEarnings", {{"userId", code}, {"goals", {1, 0, 0}}, {"cycle", LocalBackend::servedCycle()}})["userEarnings"];
        const double perActive = worth.value("earnings", -1.0);
        EXPECT_GT(perActive, 0);
        // The active group her growth asks for (a co-responsible's growth is none of these records:
        // the ten from whom the second rate applies).
        double activeGoal = 10;
        if (code == asker)
            for (const auto& requirement : data(code, "GetUserGrowthLeader", {{"id", "leaders"}, {"userId", code}})["userGrowth"].value("requirements", json::array()))
                if (requirement.value("name", "") == "Grupo activo") activeGoal = requirement.value("goalValue", 0.0);
        for (int offset = 0; offset >= -2; --offset) {
            const int cycle = LocalBackend::servedCycle(offset);
            SCOPED_TRACE("cycle " + std::to_string(cycle));
            // Her indicators as her screen asks for them (without a depth).
            const json kpis = data(asker, "GetKpis", {{"userId", json::array({code})}, {"depth", ""}, {"cycleRange", {{"initial", cycle}, {"final", cycle}}}})["kpis"];
            std::map<std::string, json> told;
            for (const auto& group : kpis)
                for (const auto& kpi : group) told[kpi.value("name", "")] = kpi;
            std::optional<double> sales, salesGoal, active, activity, incorporations;
            auto figure = [&told](const std::string& name) { return told.at(name).value("currentValue", 0.0); };
            for (const auto& name : salesNames) {
                if (!told.count(name)) continue;
                sales = figure(name);
                if (told[name].value("goalValue", json()).is_number()) salesGoal = told[name]["goalValue"].get<double>();
                break;
            }
            if (told.count("Consultoras activas")) active = figure("Consultoras activas");
            else if (!groupRows(code).empty() && !told.empty()) active = static_cast<double>(orderedIn(code, cycle).size());
            for (const char* name : {"Actividad", "Actividad de la red"})
                if (!activity && told.count(name)) activity = figure(name);
            if (told.count("Incorporaciones")) incorporations = figure("Incorporaciones");

            const json earnings = data(asker, "GetUserEarnings", {{"userId", code}, {"goals", json::array()}, {"cycle", cycle}})["userEarnings"];
            ASSERT_TRUE(earnings.is_object());
            const double rate = active.value_or(0) >= 10 ? earnings.value("percentage2", -1.0) : earnings.value("percentage1", -1.0);
            const double estimate = told.empty() ? 0 : sales.value_or(0) * rate + active.value_or(0) * perActive;
            EXPECT_TRUE(sameAmount(earnings.value("earnings", -1.0), estimate)) << earnings.dump() << " against " << estimate;
            if (sales && *sales > 0) {
                EXPECT_LT(estimate, *sales) << "more than her sales: not of her currency's scale";
            }
            if (estimate > 0) estimates.insert(estimate);

            const json calculated = data(asker, "GetUserCalculateEarnings",
                                         {{"userId", code}, {"cycle", cycle}, {"structureCode", 0}, {"structureLevel", 0}, {"cacheId", ""},
                                          {"challenges", json::array()}})["userCalculateEarnings"];
            ASSERT_TRUE(calculated.is_object());
            EXPECT_TRUE(sameAmount(calculated.value("earnings", -1.0), estimate)) << calculated.dump();
            const std::map<int, std::optional<double>> figures{{1, active}, {2, sales}, {3, activity}, {4, incorporations}};
            ASSERT_EQ(calculated.value("challenges", json::array()).size(), figures.size());
            for (const auto& challenge : calculated["challenges"]) {
                const auto figure = figures.find(challenge.value("code", 0));
                ASSERT_NE(figure, figures.end()) << challenge.dump();
                EXPECT_EQ(challenge.value("value", json()), figure->second ? json(*figure->second) : json(nullptr)) << challenge.dump();
            }

            const json goals = data(asker, "GetUserGoals", {{"userId", code}, {"cycle", cycle}})["userEarnings"].value("goals", json::array());
            json expected = json::array({std::llround(activeGoal)});
            if (salesGoal) expected.push_back(std::llround(*salesGoal));
            json values = json::array();
            for (const auto& goal : goals) values.push_back(goal.value("value", json()));
            EXPECT_EQ(values, expected);
            ++checked;
        }
    }
    EXPECT_GE(checked, 15u);
    EXPECT_GE(estimates.size(), 8u) << "estimates shared between people or cycles";
}

// A leader's growth tells her group's sales of her period so far (the running cycle and the four
// before it: what the members of her list ordered in them) against her next level's goal, written
// in her currency, and her earnings of those cycles as each cycle's estimate tells them.
TEST_F(PersonaGroupAnswers, ALeadersGrowthTellsHerGroupsSalesAndEarningsOfHerPeriod) {
    std::set<double> earned;
    std::size_t levels = 0;
    for (const auto& leader : leaders()) {
        SCOPED_TRACE(leader);
        double sales = 0, earnings = 0;
        for (int offset = 0; offset >= -4; --offset) {
            const int cycle = LocalBackend::servedCycle(offset);
            orderedIn(leader, cycle, &sales);
            earnings += data(leader, "GetUserEarnings", {{"userId", leader}, {"goals", json::array()}, {"cycle", cycle}})["userEarnings"].value("earnings", 0.0);
        }
        const json growth = data(leader, "GetUserGrowthLeader", {{"id", "leaders"}, {"userId", leader}})["userGrowth"];
        for (const auto& requirement : growth.value("requirements", json::array())) {
            SCOPED_TRACE(requirement.value("name", ""));
            if (requirement.value("type", "") == "bar" && requirement.value("category", "") == "evolucion") {
                ++levels;
                const double goal = requirement.value("goalValue", 0.0);
                ASSERT_GT(goal, 0);
                EXPECT_TRUE(sameAmount(requirement.value("currentValue", -1.0), rounded(sales))) << requirement.dump() << " against " << sales;
                EXPECT_DOUBLE_EQ(requirement.value("completion", -1.0), rounded(sales / goal));
                const std::string status = requirement.value("currentStatus", "");
                const auto of = status.find(" de ");
                ASSERT_NE(of, std::string::npos) << status;
                EXPECT_EQ(amountOf(status.substr(0, of)), std::round(sales)) << status;
                EXPECT_EQ(amountOf(status.substr(of)), std::round(goal)) << status;
            }
            if (requirement.value("type", "") == "money") {
                EXPECT_TRUE(sameAmount(requirement.value("currentValue", -1.0), rounded(earnings))) << requirement.dump() << " against " << earnings;
                earned.insert(requirement.value("currentValue", -1.0));
            }
        }
    }
    EXPECT_GE(levels, 4u);
    EXPECT_GE(earned.size(), 4u) << "one period's earnings for several leaders";
}

// Her business roles of a cycle, as the commercial back end answers whoever asks (the events'
// audience asks them of the running cycle): code → whether she is in it.
std::map<int, bool> businessRolesAnswered(LocalBackend::Server& server, const std::string& asker, const std::string& seller,
                                          int cycle) {
    httplib::Client client("127.0.0.1", server.port());
    const std::string path = "/api/sellers/businessRoles?sellerCodes=" + seller + "&initialCycle=" + std::to_string(cycle) +
                             "&finalCycle=" + std::to_string(cycle);
    const auto answer = client.Get(path, {{"access_token", server.issueAccessToken(asker)}});
    std::map<int, bool> roles;
    if (!answer) {
        ADD_FAILURE() << path << ": no answer";
        return roles;
    }
    EXPECT_EQ(answer->status, 200) << path;
    for (const auto& role : json::parse(answer->body, nullptr, false)) {
        EXPECT_TRUE(role["businessRoleActive"].is_boolean()) << role.dump();
        EXPECT_TRUE(roles.emplace(role.value("businessRoleCode", -1), role.value("businessRoleActive", false)).second) << role.dump() << " twice";
    }
    return roles;
}

// Every member of a leader's list, and the leader, is in the business roles her orders tell:
// active with an order of the cycle, inactive one cycle with her last of the cycle before (the
// list's "En riesgo"), inactive longer with neither, started when her leader's records tell she
// incorporated her in the cycle; one role of activity, every role told once with its flag; a
// seller of whom there are no records is in none, and the roles asked are those answered.
TEST_F(PersonaGroupAnswers, HerBusinessRolesAreThoseHerOrdersTell) {
    const int running = LocalBackend::servedCycle();
    std::map<std::string, int> seen;
    std::size_t startedCount = 0;
    for (const auto& leader : leaders()) {
        SCOPED_TRACE(leader);
        const auto started = incorporatedIn(leader, running);  // whom her records tell she incorporated in the cycle
        std::vector<std::string> people{leader};
        for (const auto& row : groupRows(leader)) people.push_back(digitsOf(row["id"]));
        for (const auto& who : people) {
            SCOPED_TRACE(who);
            const auto roles = businessRolesAnswered(*server_, leader, who, running);
            ASSERT_EQ(roles.size(), 25u);
            const auto figures = ordersByCycle(who);
            int lastBack = 6;  // cycles back to her last order, six standing for more and for none
            for (int back = 0; back < 6; ++back)
                if (figures.count(LocalBackend::servedCycle(-back))) {
                    lastBack = back;
                    break;
                }
            int activity = 0;
            for (int code : {7, 36, 37, 38, 39, 40, 41}) activity += roles.at(code) ? 1 : 0;
            EXPECT_EQ(activity, 1) << "one role of activity";
            EXPECT_TRUE(roles.at(lastBack == 0 ? 7 : 35 + std::min(lastBack, 6))) << "her last order " << lastBack << " cycles back";
            if (who != leader) {
                const Situation& situation = situationOf(who);
                EXPECT_EQ(roles.at(7), &situation == &kActive);
                EXPECT_EQ(roles.at(36), &situation == &kAtRisk);
                ++seen[situation.name];
            }
            EXPECT_EQ(roles.at(32), started.count(who) > 0) << "started as her leader's incorporations of the cycle tell";
            startedCount += roles.at(32);
        }
    }
    EXPECT_EQ(seen.size(), 3u) << "every situation is some member's";
    EXPECT_GE(startedCount, 2u) << "no one started";
    for (const auto& [code, active] : businessRolesAnswered(*server_, leaders().front(), "99999999", running))
        EXPECT_FALSE(active) << code << " of a seller without records";
    httplib::Client client("127.0.0.1", server_->port());
    const auto asked = client.Get("/api/sellers/businessRoles?businessRoles=7&businessRoles=311&sellerCodes=" + leaders().front(),
                                  {{"access_token", server_->issueAccessToken(leaders().front())}});
    ASSERT_TRUE(asked);
    std::set<int> answered;
    for (const auto& role : json::parse(asked->body)) answered.insert(role.value("businessRoleCode", -1));
    EXPECT_EQ(answered, (std::set<int>{7, 311}));
}

// Whether her start-up record puts her on the per-country back end, whose result screens ask for
// an indicator's people by cycle (its composition) rather than the group search.
bool onTheCountryBackEnd(const std::string& code) {
    const json user = parsed(LocalBackend::readSharedFixture(config(), "signin/users/" + code + ".json"));
    return user.is_object() && user.value(json::json_pointer("/user/isVaskCountryApiBackend"), false);
}

// Every indicator's result screen opens the people in its business role, for every persona who
// has indicators and every cycle and depth her screens ask: its business-role code names a role
// of the commercial back end, and the list it opens holds none of another group. The group search
// by that role is asked no cycle and tells the running cycle's roles: a running cycle's indicator
// opens the very people its figure counts (as many, and for sales and activity those with an
// order of the cycle, as much as they ordered), her active consultants for her active consultants,
// sales and activity, those she incorporated for her incorporations; an earlier cycle's indicator
// opens the people in its role in the running cycle, her list filtered by the role, not her whole
// group. On the per-country back end the indicator's composition of its own cycle is asked, and
// it holds the people its figure counts in that cycle.
TEST_F(PersonaGroupAnswers, EveryIndicatorsPeopleAreThoseItsFigureCounts) {
    static const std::set<std::string> counts{"Consultoras activas", "Incorporaciones"};
    static const std::set<std::string> groupSales{"Ventas del grupo", "Venta de la red"};
    const auto& roles = LocalBackend::businessRoleCodes();
    const int running = LocalBackend::servedCycle();
    std::size_t counted = 0, listed = 0, earlier = 0, narrowedEarlier = 0;
    for (const auto& code : personas()) {
        SCOPED_TRACE(code);
        const json rows = groupRows(code);
        std::set<std::string> list, calledActive;
        for (const auto& row : rows) {
            list.insert(digitsOf(row["id"]));
            if (row["situation"].value("name", "") == std::string(kActive.name)) calledActive.insert(digitsOf(row["id"]));
        }
        const bool byCycle = onTheCountryBackEnd(code);
        // Her members in each role of her indicators in the running cycle, as her records tell.
        const std::map<int, std::set<std::string>> inRoleNow{{7, orderedIn(code, running)}, {32, incorporatedIn(code, running)}};
        const json record = answerOf(code, "graphql/GetKpis.json");
        const json measures = record.is_object() ? record.value("measures", json::object()) : json::object();
        for (int offset = 0; offset >= -5; --offset) {
            const int cycle = LocalBackend::servedCycle(offset);
            for (const char* depth : {"", "GrupoDireto", "Rede"}) {
                if (rows.empty() && *depth) continue;
                SCOPED_TRACE(std::to_string(cycle) + " at \"" + depth + "\"");
                const json kpis = data(code, "GetKpis",
                                       {{"userId", json::array({code})}, {"kpiCodes", json::array()}, {"depth", depth},
                                        {"cycleRange", {{"initial", cycle}, {"final", cycle}}}})["kpis"];
                for (const auto& group : kpis.is_array() ? kpis : json::array())
                    for (const auto& kpi : group) {
                        const std::string name = kpi.value("name", "");
                        SCOPED_TRACE(name);
                        const std::string role = kpi.value("businessRoleCode", "");
                        ASSERT_FALSE(role.empty() || role.find_first_not_of("0123456789") != std::string::npos)
                            << "\"" << role << "\" is no business role";
                        EXPECT_NE(std::find(roles.begin(), roles.end(), std::stoi(role)), roles.end()) << role << " names no business role";
                        if (!kpi.value("hasDetail", false)) continue;
                        std::set<std::string> people;
                        if (byCycle) {
                            const json composition = data(code, "kpiComposition", {{"id", json::array({kpi["id"]})}, {"cycle", cycle}})["kpiComposition"];
                            for (const auto& user : composition.value("users", json::array())) people.insert(digitsOf(user["id"]));
                        } else {
                            const json users = data(code, "GetUsers",
                                                    {{"page", 1}, {"pageSize", 50}, {"userId", std::atoi(code.c_str())},
                                                     {"situations", json::array({std::stoi(role)})}})["users"];
                            for (const auto& user : users.is_array() ? users : json::array()) people.insert(digitsOf(user["id"]));
                        }
                        if (rows.empty()) {
                            // Her own indicators: no one else's results.
                            for (const auto& who : people) EXPECT_EQ(who, code) << "someone else's results";
                            continue;
                        }
                        ++listed;
                        for (const auto& who : people) EXPECT_TRUE(list.count(who)) << who << " is none of her group";
                        if (!byCycle && cycle != running) {
                            // The group search tells the running cycle's people of the role.
                            const auto now = inRoleNow.find(std::stoi(role));
                            ASSERT_NE(now, inRoleNow.end()) << role << " is a role of none of her indicators";
                            EXPECT_EQ(people, now->second) << "not her members in the role in the running cycle";
                            if (role == "7") {
                                EXPECT_EQ(people, calledActive) << "not those her list calls active";
                            }
                            ++earlier;
                            narrowedEarlier += people.size() < list.size();
                            continue;
                        }
                        const double value = kpi.value("currentValue", -1.0);
                        if (counts.count(name)) {
                            EXPECT_EQ(static_cast<double>(people.size()), value) << "people counted";
                            ++counted;
                        }
                        if (name == "Incorporaciones") continue;  // who joined is told by her records of them alone
                        double sales = 0;
                        const auto ordered = orderedIn(code, cycle, &sales);
                        EXPECT_EQ(people, ordered) << "not those with an order of the cycle";
                        if (cycle == running) {
                            EXPECT_EQ(people, calledActive) << "not those her list calls active";
                        }
                        if (kpi.value("valueType", "") == "percent") {
                            EXPECT_DOUBLE_EQ(value, rounded(100.0 * static_cast<double>(people.size()) / static_cast<double>(rows.size())));
                        }
                        if (groupSales.count(name) && !(measures.contains(name) && std::string(depth) == "Rede")) {
                            EXPECT_TRUE(sameAmount(value, rounded(sales))) << value << ", what they ordered " << sales;
                        }
                    }
            }
        }
    }
    EXPECT_GE(counted, 4u);
    EXPECT_GE(listed, 8u);
    EXPECT_GE(earlier, 10u) << "hardly any earlier cycle's indicator opens its people";
    EXPECT_GE(narrowedEarlier, 10u) << "no earlier cycle's indicator opens fewer than her whole group";
}

// The group search keeps the members in any of the business roles its situations ask for, in the
// running cycle: active, inactive one cycle, both, started (those she incorporated); situations that name no business role (an
// indicator without a role of its own asks with 0), or none, keep her whole list.
TEST_F(PersonaGroupAnswers, TheGroupSearchKeepsTheMembersInTheSituationsAsked) {
    std::size_t narrowed = 0, startedSeen = 0;
    for (const auto& leader : leaders()) {
        SCOPED_TRACE(leader);
        std::set<std::string> all, active, atRisk;
        for (const auto& row : groupRows(leader)) {
            const std::string member = digitsOf(row["id"]);
            all.insert(member);
            if (&situationOf(member) == &kActive) active.insert(member);
            if (&situationOf(member) == &kAtRisk) atRisk.insert(member);
        }
        std::set<std::string> both = active;
        both.insert(atRisk.begin(), atRisk.end());
        // Those she incorporated in the running cycle, as her incorporations' people tell them.
        const auto started = incorporatedIn(leader, LocalBackend::servedCycle());
        const struct {
            const char* name;
            json situations;
            const std::set<std::string>& kept;
        } cases[] = {
            {"active", json::array({7}), active},
            {"inactive one cycle", json::array({36}), atRisk},
            {"either", json::array({7, 36}), both},
            {"started", json::array({32}), started},
            {"no business role", json::array({0}), all},
            {"none asked", json::array(), all},
            {"not asked", nullptr, all},
        };
        startedSeen += started.size();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const json users = data(leader, "GetUsers",
                                    {{"page", 1}, {"pageSize", 100}, {"userId", std::atoi(leader.c_str())}, {"situations", c.situations}})["users"];
            std::set<std::string> kept;
            for (const auto& user : users.is_array() ? users : json::array()) kept.insert(digitsOf(user["id"]));
            EXPECT_EQ(kept, c.kept);
            narrowed += kept.size() < all.size();
        }
    }
    EXPECT_GE(narrowed, 4u);
    EXPECT_GE(startedSeen, 2u) << "no leader incorporated anyone";
}

}  // namespace
}  // namespace persona_group_agreement_test
