// LeaderGrowthAnswers.cpp — a leader's growth ("GetUserGrowthLeader"), its requirements told as
// her records tell them. Her own record of it gives the requirements (their names, goals, kinds
// and texts); over the cycles of her period up to the running one (the four before it and the
// running one: her period runs on to the next) the back end works out:
//   "Grupo activo"            the members of her group with an order of the running cycle, met
//                             ("Cumplido") from its goal, "En curso" below it
//   "Pedido propio"           her own order of the running cycle: 1 of 1 and "Cumplido" with one,
//                             "En curso" while it waits for hers
//   her next level's          (a requirement of the kind "bar" of evolution) her group's sales of
//                             the period so far, its members' orders, against its goal, written
//                             "<her sales> de <the goal>" in her currency
//   "Ganancia del periodo"    (of the kind "money") her estimated earnings of those cycles
//                             together, as "GetUserEarnings" answers each of them
// A growth that is not her own record (a member's, the shared sample) is answered as it is.
#include <cmath>
#include <string>

#include "FixtureDays.h"
#include "GraphQLGateway.h"
#include "OperationAnswers.h"
#include "PersonaFigures.h"
#include "Runtime.h"

namespace LocalBackend {
namespace {

using Json = nlohmann::json;

// Her period so far: the running cycle and the four before it.
constexpr int kPeriodCyclesBefore = 4;

double rounded(double value) { return std::round(value * 100) / 100; }

double goalOf(const Json& requirement) {
    const Json goal = requirement.value("goalValue", Json());
    return goal.is_number() ? goal.get<double>() : 0.0;
}

void tell(Json& requirement, double value, double completion, const std::string& status) {
    requirement["currentValue"] = value;
    requirement["completion"] = completion;
    requirement["currentStatus"] = status;
}

// Her group's sales of a cycle: what its members ordered in it.
double groupSales(const LocalBackendConfig& config, const Persona& leader, int cycle) {
    double sales = 0;
    for (const auto& member : leader.facts.value("group", Json::array())) {
        if (!member.is_string()) continue;
        for (const auto& order : ordersOfCycle(config, member.get<std::string>(), cycle)) sales += order.value("totalValue", 0.0);
    }
    return sales;
}

double estimateOf(const LocalBackendConfig& config, const Persona& leader, int cycle) {
    const auto data = answerFor(config, leader, "GetUserEarnings", {{"userId", leader.code}, {"goals", Json::array()}, {"cycle", cycle}});
    const Json earnings = data ? data->value(Json::json_pointer("/userEarnings/earnings"), Json()) : Json();
    return earnings.is_number() ? earnings.get<double>() : 0.0;
}

const OperationRegistration registration(
    "GetUserGrowthLeader",
    [](const LocalBackendConfig& config, StateStore&, const OperationRequest& request) -> std::optional<GraphQLAnswer> {
        if (!request.persona) return std::nullopt;
        const Persona& leader = *request.persona;
        const auto text = readSharedFixture(config, std::string(kPersonasFolder) + "/" + leader.code + "/" +
                                                        std::string(kGraphQLFixturesFolder) + "/GetUserGrowthLeader.json");
        Json growth = text ? Json::parse(*text, nullptr, false) : Json();
        if (!growth.is_object() || !growth.value(Json::json_pointer("/data/userGrowth/requirements"), Json()).is_array()) return std::nullopt;
        const int running = servedCycle();
        for (auto& requirement : growth["data"]["userGrowth"]["requirements"]) {
            if (!requirement.is_object()) continue;
            const std::string name = requirement.value("name", std::string()), type = requirement.value("type", std::string());
            const double goal = goalOf(requirement);
            if (name == "Grupo activo") {
                const double active = membersWithAnOrder(config, leader, running);
                const bool met = goal > 0 && active >= goal;
                tell(requirement, active, met ? 1.0 : goal > 0 ? rounded(active / goal) : 0.0, met ? "Cumplido" : "En curso");
            } else if (name == "Pedido propio") {
                const bool ordered = !ordersOfCycle(config, leader.code, running).empty();
                tell(requirement, ordered ? 1.0 : 0.0, ordered ? 1.0 : 0.0, ordered ? "Cumplido" : "En curso");
            } else if (type == "bar" && requirement.value("category", std::string()) == "evolucion") {
                double sales = 0;
                for (int back = kPeriodCyclesBefore; back >= 0; --back) sales += groupSales(config, leader, servedCycle(-back));
                sales = rounded(sales);
                tell(requirement, sales, goal > 0 ? rounded(sales / goal) : 0.0, moneyText(leader, sales) + " de " + moneyText(leader, goal));
            } else if (type == "money") {
                double earned = 0;
                for (int back = kPeriodCyclesBefore; back >= 0; --back) earned += estimateOf(config, leader, servedCycle(-back));
                requirement["currentValue"] = rounded(earned);
            }
        }
        return GraphQLAnswer{200, growth.dump()};
    });

}  // namespace
}  // namespace LocalBackend
