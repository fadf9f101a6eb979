// EarningsAnswers.cpp — the earnings of a person's indicators and of her calculator, worked out
// from her figures of the cycle (PersonaFigures.h) at her own rates, as the gateway computes them.
//
//   Her estimate of a cycle: her sales at her first rate ("percentage1") below ten active
//   consultants and at her second ("percentage2") from ten, plus, for each active consultant,
//   what one adds in her currency (PersonaFigures.h). A cycle she has no indicators of earns
//   nothing. Her rates are those of her earnings record (graphql/GetUserEarnings.json, hers first).
//   "GetUserEarnings" with goals [active consultants, billing, balance]: the estimate of those
//   figures, the billing less the balance (never below nothing) as her sales. Without three
//   numbers, her own estimate of the cycle ("cycle").
//   "GetUserCalculateEarnings": her challenges are her figures of the cycle, by code (1 her
//   active consultants, 2 her sales, 3 her activity, 4 her incorporations; none where her
//   indicators tell none). Asked without challenges, her own estimate and all four. Asked with
//   challenges, the estimate of her figures with the asked values in place (active consultants
//   and sales as above; each point of activity and each incorporation more or less than hers at
//   its own rate), and the asked challenges with their values (hers where one is not asked).
//   "GetUserGoals": the goals of her calculator for the cycle: the active consultants of her
//   growth's active group (from whom her second rate applies, when she has no growth), then the
//   goal of her sales, when her indicators give one.
//   "GetSimulateOrder" with a level ("color"), points and a value at catalogue prices
//   ("consumerPrice"): her earnings are that value at the level's commission (25% bronze, 27%
//   silver, 30% gold, 32% platinum, 35% sapphire, 38% diamond, as each country codes its levels),
//   rounded to a whole unit, and she pays the rest. A level no country codes, or a value or points
//   below nothing, is refused with the gateway's error.
//
// Without a persona (no session) the earnings and goals are their fixtures' answers.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "FixtureDays.h"
#include "GraphQLGateway.h"
#include "OperationAnswers.h"
#include "PersonaFigures.h"
#include "Runtime.h"

namespace LocalBackend {
namespace {

using Json = nlohmann::json;

constexpr double kActiveConsultantsForSecondRate = 10;
// Of the remuneration indicators, what a point of activity and an incorporation add, in active
// consultants' worth.
constexpr double kActivityPointWorth = 0.1;
constexpr double kIncorporationWorth = 0.25;
constexpr std::int64_t kActiveChallenge = 1, kSalesChallenge = 2, kActivityChallenge = 3, kIncorporationChallenge = 4;

// The commission of each level, by every code the countries give it.
struct LevelCommission {
    const char* codes[3];  // Argentina's, Chile's, the other countries'
    double rate;
};
constexpr LevelCommission kLevelCommissions[] = {
    {{"A-Bronze", "bronce", "A"}, 0.25},   {{"B-Bronze", "plata", "B"}, 0.27},  {{"C-Bronze", "oro", "C"}, 0.30},
    {{"D-Bronze", "platino", "D"}, 0.32},  {{"E-Bronze", "zafiro", "E"}, 0.35}, {{"F-Bronze", "diamante", "F"}, 0.38},
};

std::optional<double> levelCommission(const std::string& code) {
    for (const auto& level : kLevelCommissions)
        for (const char* known : level.codes)
            if (code == known) return level.rate;
    return std::nullopt;
}

// The answer of the operation's fixture for the consultant, for these variables.
std::optional<Json> fixtureAnswer(const LocalBackendConfig& config, StateStore& state, const OperationRequest& request) {
    auto text = readFixture(config, std::string(kGraphQLFixturesFolder) + "/" + request.name + ".json");
    if (!text) return std::nullopt;
    const auto document = Json::parse(*text, nullptr, false);
    if (document.is_discarded()) return std::nullopt;
    if (!isCaseFixture(document)) return document;
    const auto answer = answerFromCases(config, state, request, document);
    if (answer.status != 200) return std::nullopt;
    auto body = Json::parse(answer.body, nullptr, false);
    if (body.is_discarded()) return std::nullopt;
    return body;
}

std::optional<double> numberOf(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    if (!std::isfinite(number)) return std::nullopt;
    return number;
}

GraphQLAnswer answered(const Json& body) { return GraphQLAnswer{200, body.dump()}; }

// Her two rates, as her earnings record gives them.
struct Rates {
    double first = 0, second = 0, perActive = 1000;
    double at(double active) const { return active >= kActiveConsultantsForSecondRate ? second : first; }
    // The estimate of her sales and active consultants.
    double estimate(double sales, double active) const { return std::max(0.0, sales) * at(active) + std::max(0.0, active) * perActive; }
};

// Her earnings record's answer (her rates) for the request's cycle, and the rates it gives.
std::optional<Json> earningsRecord(const LocalBackendConfig& config, StateStore& state, const OperationRequest& request, Rates& rates) {
    OperationRequest asked = request;
    asked.name = "GetUserEarnings";
    auto body = fixtureAnswer(config, state, asked);
    if (!body || !body->is_object() || !(*body)["data"].is_object() || !(*body)["data"]["userEarnings"].is_object()) return std::nullopt;
    const Json& found = (*body)["data"]["userEarnings"];
    rates.first = numberOf(found.value("percentage1", Json())).value_or(0);
    rates.second = numberOf(found.value("percentage2", Json())).value_or(rates.first);
    if (request.persona) rates.perActive = activeConsultantBonus(*request.persona);
    return body;
}

int cycleAsked(const Json& variables) {
    const Json cycle = variables.is_object() ? variables.value("cycle", Json()) : Json();
    if (cycle.is_number_integer() && cycle.get<long long>() > 0) return static_cast<int>(cycle.get<long long>());
    const std::string text = numberText(cycle);
    return text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 9 ? servedCycle() : std::stoi(text);
}

Json challenge(std::int64_t code, const std::optional<double>& value) {
    return Json{{"__typename", "ChallengesType"}, {"code", code}, {"value", value ? Json(*value) : Json(nullptr)}};
}

const OperationRegistration earnings(
    "GetUserEarnings",
    [](const LocalBackendConfig& config, StateStore& state, const OperationRequest& request) -> std::optional<GraphQLAnswer> {
        const auto goals = request.variables.is_object() ? request.variables.value("goals", Json()) : Json();
        std::optional<double> active, billing, balance;
        if (goals.is_array() && goals.size() >= 3) active = numberOf(goals[0]), billing = numberOf(goals[1]), balance = numberOf(goals[2]);
        const bool simulated = active && billing && balance;
        if (!simulated && !request.persona) return std::nullopt;
        Rates rates;
        auto body = earningsRecord(config, state, request, rates);
        if (!body) return std::nullopt;
        auto& found = (*body)["data"]["userEarnings"];
        if (simulated) {
            found["earnings"] = rates.estimate(*billing - *balance, *active);
        } else {
            const auto figures = figuresOfCycle(config, *request.persona, cycleAsked(request.variables));
            found["earnings"] = figures.told ? rates.estimate(figures.sales.value_or(0), figures.active.value_or(0)) : 0.0;
        }
        return answered(*body);
    });

const OperationRegistration calculated(
    "GetUserCalculateEarnings",
    [](const LocalBackendConfig& config, StateStore& state, const OperationRequest& request) -> std::optional<GraphQLAnswer> {
        if (!request.persona) return std::nullopt;
        Rates rates;
        if (!earningsRecord(config, state, request, rates)) return std::nullopt;
        const auto figures = figuresOfCycle(config, *request.persona, cycleAsked(request.variables));
        std::map<std::int64_t, std::optional<double>> hers{{kActiveChallenge, figures.active},
                                                           {kSalesChallenge, figures.sales},
                                                           {kActivityChallenge, figures.activity},
                                                           {kIncorporationChallenge, figures.incorporations}};
        auto values = hers;
        Json challenges = Json::array();
        const Json asked = request.variables.value("challenges", Json());
        bool askedAny = false;
        for (const auto& entry : asked.is_array() ? asked : Json::array()) {
            if (!entry.is_object() || !entry.value("code", Json()).is_number_integer()) continue;
            askedAny = true;
            const auto code = entry["code"].get<std::int64_t>();
            const auto value = numberOf(entry.value("value", Json()));
            if (value) values[code] = value;
            const auto mine = hers.find(code);
            challenges.push_back(challenge(code, value ? value : mine != hers.end() ? mine->second : std::nullopt));
        }
        if (!askedAny)
            for (const auto& [code, value] : hers) challenges.push_back(challenge(code, value));
        double estimate = 0;
        if (figures.told || askedAny) {
            const double active = values[kActiveChallenge].value_or(0);
            estimate = rates.estimate(values[kSalesChallenge].value_or(0), active);
            auto moved = [&](std::int64_t code, double worth) {
                if (hers[code] && values[code]) estimate += (*values[code] - *hers[code]) * worth * rates.perActive;
            };
            moved(kActivityChallenge, kActivityPointWorth);
            moved(kIncorporationChallenge, kIncorporationWorth);
        }
        const Json body{{"data",
                         {{"userCalculateEarnings",
                           {{"__typename", "EarningsType"},
                            {"earnings", std::max(0.0, estimate)},
                            {"cacheId", request.persona->code},
                            {"challenges", std::move(challenges)}}}}}};
        return answered(body);
    });

const OperationRegistration goalsOf(
    "GetUserGoals",
    [](const LocalBackendConfig& config, StateStore&, const OperationRequest& request) -> std::optional<GraphQLAnswer> {
        if (!request.persona) return std::nullopt;
        // The active group her growth asks of her in a cycle.
        double activeGoal = kActiveConsultantsForSecondRate;
        const auto text = readSharedFixture(config, std::string(kPersonasFolder) + "/" + request.persona->code + "/" +
                                                        std::string(kGraphQLFixturesFolder) + "/GetUserGrowthLeader.json");
        const Json growth = text ? Json::parse(*text, nullptr, false) : Json();
        const Json requirements = growth.is_object() ? growth.value(Json::json_pointer("/data/userGrowth/requirements"), Json()) : Json();
        for (const auto& requirement : requirements.is_array() ? requirements : Json::array())
            if (requirement.is_object() && requirement.value("name", std::string()) == "Grupo activo")
                activeGoal = numberOf(requirement.value("goalValue", Json())).value_or(activeGoal);
        Json goals = Json::array();
        goals.push_back({{"__typename", "Goals"}, {"id", "1001"}, {"value", static_cast<std::int64_t>(std::llround(activeGoal))}});
        const auto figures = figuresOfCycle(config, *request.persona, cycleAsked(request.variables));
        if (figures.salesGoal)
            goals.push_back({{"__typename", "Goals"}, {"id", "1002"}, {"value", static_cast<std::int64_t>(std::llround(*figures.salesGoal))}});
        return answered(Json{{"data", {{"userEarnings", {{"__typename", "UserEarnings"}, {"goals", std::move(goals)}}}}}});
    });

const OperationRegistration simulated(
    "GetSimulateOrder",
    [](const LocalBackendConfig&, StateStore&, const OperationRequest& request) -> std::optional<GraphQLAnswer> {
        const Json& asked = request.variables;
        const auto color = asked.is_object() ? asked.value("color", Json()) : Json();
        const auto rate = color.is_string() ? levelCommission(color.get<std::string>()) : std::nullopt;
        if (!rate) return GraphQLAnswer{200, graphQLErrorsBody("No level has the code " + color.dump() + ".", "BAD_USER_INPUT")};
        const auto price = asked.is_object() ? numberOf(asked.value("consumerPrice", Json())) : std::nullopt;
        const auto points = asked.is_object() ? numberOf(asked.value("points", Json())) : std::nullopt;
        if (!price || !points || *price < 0 || *points < 0)
            return GraphQLAnswer{200, graphQLErrorsBody("The points and the catalogue value must be numbers, none below nothing.",
                                                        "BAD_USER_INPUT")};
        const auto value = static_cast<std::int64_t>(std::llround(*price));
        const auto earnings = static_cast<std::int64_t>(std::llround(*price * *rate));
        return answered(Json{{"data",
                              {{"simulateOrder",
                                {{"__typename", "SimulateOrder"}, {"resellerPrice", value - earnings}, {"earnings", earnings}}}}}});
    });

}  // namespace
}  // namespace LocalBackend
