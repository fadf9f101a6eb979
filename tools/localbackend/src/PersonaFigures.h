// PersonaFigures.h — what a person's records tell of her in a cycle, for the answers worked out
// from her figures (her estimated earnings, the goals and challenges of her calculator, her
// business roles, her group's situations):
//   her orders        her own orders of the cycle (a leader's list also holds her group's rows)
//   her active group  the members of her group with an order of the cycle
//   her indicators    her indicators of the cycle as "GetKpis" answers her for herself, without a
//                     depth (a leader's figures by depth read at her direct group)
//   her figures       of those indicators, her sales (her group's where she leads one), her
//                     active consultants, her activity and her incorporations, each as told
//   her currency      the scale of her amounts: what one active consultant adds to an estimate
//   her roles         her business roles in a cycle, as the commercial back end codes them
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "LocalBackend.h"
#include "Personas.h"

namespace LocalBackend {

// Her own orders of the cycle (the "list" record of each).
std::vector<nlohmann::json> ordersOfCycle(const LocalBackendConfig& config, const std::string& code, int cycle);

// How many members of her group (her persona's "group") have an order of the cycle.
int membersWithAnOrder(const LocalBackendConfig& config, const Persona& persona, int cycle);

// Her indicators of the cycle, one list, as "GetKpis" answers her asked for herself.
std::vector<nlohmann::json> indicatorsOfCycle(const LocalBackendConfig& config, const Persona& persona, int cycle);

struct CycleFigures {
    bool told = false;                      // she has indicators of the cycle at all
    std::optional<double> sales, salesGoal;  // her group's sales (her own without a group) and its goal
    std::optional<double> active;           // her active consultants: her indicator, else her group's with an order
    std::optional<double> activity, incorporations;
};

// Her figures of the cycle (see above); nothing told when she has no indicators of it.
CycleFigures figuresOfCycle(const LocalBackendConfig& config, const Persona& persona, int cycle);

// The data of an operation as it answers `persona` asked for herself (nothing when it fails).
std::optional<nlohmann::json> answerFor(const LocalBackendConfig& config, const Persona& persona, const std::string& operation,
                                        const nlohmann::json& variables);

// An amount as her country writes it on her growth: her currency's sign, a blank and the whole
// units grouped in thousands ("$ 524.829", "S/ 33,132").
std::string moneyText(const Persona& persona, double amount);

// What one active consultant adds to an estimate in her currency (her persona's "currency"):
// the amounts of a leader's remuneration run at this scale.
double activeConsultantBonus(const Persona& persona);

// The commercial back end's business roles: active, inactive one to six cycles, started, started in
// full, restarted, won back, ceased, in arrears, and the two runs of levels from bronze to diamond.
const std::vector<int>& businessRoleCodes();

// Her business roles in the cycle: active (7) with an order of her own in it; else inactive for as
// many cycles as her last order lies back (36 for one, up to 41 for six, which also stands for
// more and for none at all); in arrears (311) with an open bill past its due date; and her level
// (1198 to 1203 and 1230 to 1235, bronze to diamond) as her rank tells it; started (32) in the
// cycle her leader's records of the people she incorporated in it name her (the people of her
// leader's indicator "Incorporaciones" of that cycle). Her records tell no full start, restart,
// recovery or cessation.
// `incorporated`, when given, is what incorporatedBy tells of her leader in that cycle (asked once
// for her whole group); without it her leader's records are read for her.
std::set<int> businessRolesOf(const LocalBackendConfig& config, const std::string& code, int cycle,
                              const std::optional<std::set<std::string>>& incorporated = std::nullopt);

// The codes of the people a leader's records tell she incorporated in the cycle: the people of her
// indicator "Incorporaciones" of that cycle, as its composition lists them.
std::set<std::string> incorporatedBy(const LocalBackendConfig& config, const Persona& leader, int cycle);

// The leader whose group holds her (a persona who may act for her group); nothing when none does.
std::optional<Persona> leaderOfMember(const LocalBackendConfig& config, const std::string& code);

}  // namespace LocalBackend
