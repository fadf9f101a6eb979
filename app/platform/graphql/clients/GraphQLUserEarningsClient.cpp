// GraphQLUserEarningsClient.cpp — "GetUserGoals", "GetUserEarnings" and "GetUserCalculateEarnings".
#include "platform/graphql/clients/GraphQLUserEarningsClient.h"

#include "platform/graphql/catalogue/EarningsGoalsContactOperations.h"

namespace Zadovov {

using Json = nlohmann::json;
using namespace answer;

namespace {

// Sends three earnings requests and maps their answers to typed results. Each call puts its
// arguments both into the query and into a failure record, then passes them to fetch with a
// mapper. A mapper returns nullopt when its top object is missing, but how strict it is about
// inner fields differs by request. The mappers capture nothing, so they do not depend on the
// client still existing. orNull serves the failure record of the calculation, where an unset value
// is written as JSON null.
template <class T>
Json orNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json(nullptr);
}

}  // namespace

void GraphQLUserEarningsClient::fetchUserGoals(const std::string& userId, int64_t cycle,
                                               std::function<void(Result<UserGoals>)> completion) {
    client()->fetch(GetUserGoalsQuery(userId, cycle),
                    answerHandler<GetUserGoalsQuery::Data, UserGoals>(
                        std::move(completion), {"GraphQL-UserGoals", {{"userId", userId}, {"cycle", cycle}}},
                        [](const Json& data) -> std::optional<UserGoals> {
                            const auto* earnings = object(data, "userEarnings");
                            // Only a missing userEarnings object fails the request; one without a
                            // goals list is a success with no goals.
                            if (!earnings) return std::nullopt;
                            UserGoals out;
                            if (const auto* goals = list(*earnings, "goals")) {
                                for (const auto& g : *goals) {
                                    out.goals.push_back({text(g, "id").value_or(""), integer(g, "value").value_or(0)});
                                }
                            }
                            return out;
                        }));
}

void GraphQLUserEarningsClient::fetchUserEarnings(const std::string& userId, const std::vector<double>& goals, int64_t cycle,
                                                  std::function<void(Result<UserEarnings>)> completion) {
    // The query takes nullable entries, so each goal is wrapped in a set optional: {100, 200} goes
    // out as two set values, and the failure record keeps the plain numbers.
    client()->fetch(GetUserEarningsQuery(userId, std::vector<std::optional<double>>(goals.begin(), goals.end()), cycle),
                    answerHandler<GetUserEarningsQuery::Data, UserEarnings>(
                        std::move(completion),
                        {"GraphQL-UserEarnings", {{"userId", userId}, {"goals", goals}, {"cycle", cycle}}},
                        [](const Json& data) -> std::optional<UserEarnings> {
                            const auto* earnings = object(data, "userEarnings");
                            if (!earnings) return std::nullopt;
                            const auto value = number(*earnings, "earnings");
                            const auto first = number(*earnings, "percentage1");
                            const auto second = number(*earnings, "percentage2");
                            // All three numbers must be present. The test is for presence, not for
                            // zero: 0, 0 and 0 is a success, while 50 and 10 without percentage2
                            // gives no result.
                            if (!value || !first || !second) return std::nullopt;
                            return UserEarnings{*value, *first, *second};
                        }));
}

void GraphQLUserEarningsClient::fetchUserCalculateEarnings(const std::string& userId,
                                                           const std::optional<std::vector<Challenge>>& challenges,
                                                           int64_t cycle, int64_t structureCode, int64_t structureLevel,
                                                           std::function<void(Result<UserCalculateEarnings>)> completion) {
    // Stays empty both when challenges is unset and when it holds no entries, so the query is the
    // same in both cases; only logged tells them apart.
    std::vector<std::optional<InputChallengesType>> inputs;
    Json logged = "";
    if (challenges) {
        // Must come before the loop: logged starts as a JSON string, and push_back on a string
        // throws.
        logged = Json::array();
        for (const auto& c : *challenges) {
            // Both start as null and are replaced only when the challenge has the field, so an
            // unset number is not sent as 0.
            GraphQLNullable<double> value = nullptr;
            GraphQLNullable<int64_t> code = nullptr;
            if (c.value) value = *c.value;
            if (c.code) code = *c.code;
            // The value comes first here, while Challenge takes the code first. Code 3 without a
            // value becomes (null, 3) and is logged as {"code": 3, "value": null}.
            inputs.emplace_back(InputChallengesType(value, code));
            logged.push_back({{"code", orNull(c.code)}, {"value", orNull(c.value)}});
        }
    }
    GraphQLFailure failure{"GraphQL-UserCalculateEarnings",
                           {{"userId", userId}, {"challenges", logged}, {"cycle", cycle}, {"structureCode", structureCode},
                            {"structureLevel", structureLevel}}};
    client()->fetch(GetUserCalculateEarningsQuery(userId, cycle, structureCode, structureLevel, std::string(), inputs),
                    answerHandler<GetUserCalculateEarningsQuery::Data, UserCalculateEarnings>(
                        std::move(completion), std::move(failure),
                        [](const Json& data) -> std::optional<UserCalculateEarnings> {
                            const auto* earnings = object(data, "userCalculateEarnings");
                            if (!earnings) return std::nullopt;
                            UserCalculateEarnings out;
                            // Stays unset when the answer lacks it, and the result is still a
                            // success, unlike in fetchUserEarnings.
                            out.earnings = number(*earnings, "earnings");
                            // Set before the loop because using -> on an unset optional is
                            // undefined. An answer without the list therefore gives an empty
                            // vector, not nullopt.
                            out.challenges = std::vector<Challenge>{};
                            if (const auto* list = answer::list(*earnings, "challenges")) {
                                for (const auto& c : *list) out.challenges->emplace_back(integer(c, "code"), number(c, "value"));
                            }
                            return out;
                        }));
}

}  // namespace Zadovov
