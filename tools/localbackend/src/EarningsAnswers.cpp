// EarningsAnswers.cpp — the earnings simulator's estimates, worked out from the figures asked.
//
//   "GetUserEarnings" with goals [active consultants, billing, balance]: the billing less the
//   balance (never below nothing) at the answer's first rate below ten active consultants and at
//   its second from ten, plus 1000 for each active consultant. Without three numbers the
//   fixture's answer as it is (the cycle's own estimate).
//   "GetUserCalculateEarnings" with challenges [{code, value}]: the consultant's own estimate
//   (her answer without challenges) moved by what each asked value differs from her challenge of
//   that code, at that indicator's rate (below); the answer's challenges are the asked values,
//   hers where a value is not asked. Without challenges the fixture's answer as it is.
//   "GetSimulateOrder" with a level ("color"), points and a value at catalogue prices
//   ("consumerPrice"): her earnings are that value at the level's commission (25% bronze, 27%
//   silver, 30% gold, 32% platinum, 35% sapphire, 38% diamond, as each country codes its levels),
//   rounded to a whole unit, and she pays the rest. A level no country codes, or a value or points
//   below nothing, is refused with the gateway's error.
//
// The rest of each answer (its rates, its cache id) is the consultant's fixture's.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "GraphQLGateway.h"
#include "OperationAnswers.h"
#include "Runtime.h"

namespace LocalBackend {
namespace {

using Json = nlohmann::json;

// What one unit more of each remuneration indicator adds to the estimate: an active consultant,
// a unit of billing, a point of retention, a new consultant.
constexpr double kChallengeRates[][2] = {{1, 500.0}, {2, 0.25}, {3, 100.0}, {4, 250.0}};
constexpr double kActiveConsultantBonus = 1000.0;
constexpr double kActiveConsultantsForSecondRate = 10;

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

double challengeRate(std::int64_t code) {
    for (const auto& rate : kChallengeRates)
        if (static_cast<std::int64_t>(rate[0]) == code) return rate[1];
    return 0;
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

const OperationRegistration earnings(
    "GetUserEarnings",
    [](const LocalBackendConfig& config, StateStore& state, const OperationRequest& request) -> std::optional<GraphQLAnswer> {
        const auto goals = request.variables.is_object() ? request.variables.value("goals", Json()) : Json();
        if (!goals.is_array() || goals.size() < 3) return std::nullopt;
        const auto active = numberOf(goals[0]), billing = numberOf(goals[1]), balance = numberOf(goals[2]);
        if (!active || !billing || !balance) return std::nullopt;
        auto body = fixtureAnswer(config, state, request);
        if (!body || !body->contains("data") || !(*body)["data"].is_object()) return std::nullopt;
        auto& found = (*body)["data"]["userEarnings"];
        if (!found.is_object()) return std::nullopt;
        const double first = numberOf(found.value("percentage1", Json())).value_or(0);
        const double second = numberOf(found.value("percentage2", Json())).value_or(first);
        const double rate = *active >= kActiveConsultantsForSecondRate ? second : first;
        found["earnings"] = std::max(0.0, *billing - *balance) * rate + std::max(0.0, *active) * kActiveConsultantBonus;
        return answered(*body);
    });

const OperationRegistration calculated(
    "GetUserCalculateEarnings",
    [](const LocalBackendConfig& config, StateStore& state, const OperationRequest& request) -> std::optional<GraphQLAnswer> {
        const auto asked = request.variables.is_object() ? request.variables.value("challenges", Json()) : Json();
        if (!asked.is_array() || asked.empty()) return std::nullopt;
        // Her own estimate and challenges: the answer to the same question without figures.
        OperationRequest own = request;
        own.variables.erase("challenges");
        auto base = fixtureAnswer(config, state, own);
        if (!base || !base->contains("data") || !(*base)["data"].is_object()) return std::nullopt;
        auto& estimate = (*base)["data"]["userCalculateEarnings"];
        if (!estimate.is_object()) return std::nullopt;
        std::map<std::int64_t, double> current;
        if (const auto challenges = estimate.value("challenges", Json()); challenges.is_array()) {
            for (const auto& challenge : challenges) {
                if (!challenge.is_object() || !challenge.value("code", Json()).is_number_integer()) continue;
                if (const auto value = numberOf(challenge.value("value", Json())))
                    current.emplace(challenge["code"].get<std::int64_t>(), *value);
            }
        }
        double earnings = numberOf(estimate.value("earnings", Json())).value_or(0);
        Json challenges = Json::array();
        for (const auto& challenge : asked) {
            if (!challenge.is_object() || !challenge.value("code", Json()).is_number_integer()) continue;
            const auto code = challenge["code"].get<std::int64_t>();
            const auto mine = current.find(code);
            const auto value = numberOf(challenge.value("value", Json()));
            if (value && mine != current.end()) earnings += (*value - mine->second) * challengeRate(code);
            Json answeredValue = value ? Json(*value) : mine != current.end() ? Json(mine->second) : Json(nullptr);
            challenges.push_back({{"__typename", "ChallengesType"}, {"code", code}, {"value", answeredValue}});
        }
        estimate["earnings"] = std::max(0.0, earnings);
        estimate["challenges"] = challenges;
        return answered(*base);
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
