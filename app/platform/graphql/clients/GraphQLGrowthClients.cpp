// GraphQLGrowthClients.cpp — "GetUserGrowthLeader", "GetUserGrowth", "GetCurrentRank" and
// "GetLoyaltyProgram".
#include "platform/graphql/clients/GraphQLGrowthClients.h"

#include "platform/graphql/catalogue/GrowthOperations.h"
#include "platform/graphql/catalogue/InstallmentLoyaltyOperations.h"

namespace Zadovov {

using Json = nlohmann::json;
using namespace answer;

// Fetches growth, rank and loyalty data and maps the answers to the header's types. The leader
// path uses the free function leaderGrowth, while the reseller path calls the virtual
// makeUserGrowth and so needs a living client. For this reason fetchUserGrowth builds two
// handlers, one for a living and one for a released client, and lets whileAlive choose by the
// lifetime token; fetchCurrentRank does likewise. Both growth mappings reject an answer that lacks
// a required part and give the other fields defaults or leave them absent.
std::string_view rawValue(RuleType type) {
    switch (type) {
        case RuleType::check: return "check";
        case RuleType::bar: return "bar";
        case RuleType::money: return "money";
    }
    return "bar";
}

// These Spanish words are compared with the "category" the server sends, so changing one changes
// which answers are recognised.
std::string_view rawValue(RuleCategory category) {
    switch (category) {
        case RuleCategory::maintenance: return "mantenimiento";
        case RuleCategory::evolution: return "evolucion";
        case RuleCategory::monitoring: return "monitoreo";
    }
    return "mantenimiento";
}

// Searches through rawValue, so each spelling is written only once. A new enumerator must also be
// added to this loop's list, or its name will not be recognised. The match is exact: "Bar" gives
// nullopt.
std::optional<RuleType> ruleTypeFromRawValue(std::string_view raw) {
    for (auto t : {RuleType::check, RuleType::bar, RuleType::money}) {
        if (rawValue(t) == raw) return t;
    }
    return std::nullopt;
}

// Exact as well: "evolucion" is found, the accented spelling is not.
std::optional<RuleCategory> ruleCategoryFromRawValue(std::string_view raw) {
    for (auto c : {RuleCategory::maintenance, RuleCategory::evolution, RuleCategory::monitoring}) {
        if (rawValue(c) == raw) return c;
    }
    return std::nullopt;
}

namespace {

// Each of these ids goes into both the query and the failure record, which keeps the two in
// agreement.
constexpr std::string_view kLeaders = "leaders";
constexpr std::string_view kResellers = "resellers";

// A level counts only with both id and title; if either is missing the whole level is absent
// instead of half filled.
std::optional<UserGrouthLevel> level(const Json& growth, std::string_view key) {
    const auto* map = object(growth, key);
    if (!map) return std::nullopt;
    auto id = text(*map, "id");
    auto title = text(*map, "title");
    if (!id || !title) return std::nullopt;
    return UserGrouthLevel{*id, *title};
}

// The leader's path: rank, period name and requirements with their kind and category.
std::optional<UserGrowth> leaderGrowth(const Json& data) {
    const auto* growth = object(data, "userGrowth");
    if (!growth) return std::nullopt;
    const auto* period = object(*growth, "period");
    const auto* requirements = list(*growth, "requirements");
    auto rank = text(*growth, "currentRank");
    // Being absent is what rejects an answer here; an empty requirements list passes. The name
    // check also makes the dereference below valid.
    if (!period || !requirements || !rank || !text(*period, "name")) return std::nullopt;
    // cycle, both levels and cyclesRequirements are not read on this path and keep their empty
    // defaults.
    UserGrowth out;
    out.period = *text(*period, "name");
    out.nextRank = text(*growth, "nextRank").value_or("");
    out.currentRank = *rank;
    for (const auto& r : *requirements) {
        // Elements that are not objects are skipped, so the result can be shorter than the
        // server's list.
        if (!r.is_object()) continue;
        UserGrowthRequirements q;
        q.name = text(r, "name").value_or("");
        q.description = text(r, "description").value_or("");
        q.currentStatus = text(r, "currentStatus").value_or("");
        q.currentValue = number(r, "currentValue").value_or(0);
        q.goalValue = number(r, "goalValue").value_or(0);
        q.completion = number(r, "completion").value_or(0);
        const auto category = text(r, "category");
        // A missing category and an unknown one share a fallback: "monitoreo" gives monitoring,
        // while "otro" is not found and becomes maintenance.
        q.category = (category ? ruleCategoryFromRawValue(*category) : std::nullopt).value_or(RuleCategory::maintenance);
        const auto type = text(r, "type");
        q.type = (type ? ruleTypeFromRawValue(*type) : std::nullopt).value_or(RuleType::bar);
        out.requirements.push_back(std::move(q));
    }
    return out;
}

}  // namespace

// Expects the "userGrowth" object itself, not the whole answer as leaderGrowth does. Being
// virtual, it can be replaced by a subclass, and fetchUserGrowth then uses that mapping.
std::optional<UserGrowth> GraphQLUserGrowthClient::makeUserGrowth(const Json& growth) const {
    const auto* period = object(growth, "period");
    const auto* requirements = list(growth, "requirements");
    auto rank = text(growth, "currentRank");
    // Stricter than the leader path, since the period must also carry a "cycles" list. The loop
    // below dereferences that list without another check.
    if (!period || !requirements || !rank || !text(*period, "name") || !list(*period, "cycles")) return std::nullopt;
    UserGrowth out;
    out.period = *text(*period, "name");
    for (const auto& c : *list(*period, "cycles")) {
        // The cycles are taken all or not at all: for [1, 2, "3"] the loop adds 1 and 2, meets the
        // text and clears both. A value such as 3.0 has the same effect, because the JSON library
        // does not count it as an integer. The rest of the growth is still returned.
        if (!c.is_number_integer()) {
            out.cycle.clear();
            break;
        }
        out.cycle.push_back(c.get<int64_t>());
    }
    out.nextRank = text(growth, "nextRank").value_or("");
    out.currentRank = *rank;
    // A missing or incomplete level does not reject the answer.
    out.currentLevel = level(growth, "currentLevel");
    out.nextLevel = level(growth, "nextLevel");
    for (const auto& r : *requirements) {
        if (!r.is_object()) continue;
        // Description, status, type and category are not read here, so they stay at "", "", bar
        // and maintenance.
        UserGrowthRequirements q;
        q.name = text(r, "name").value_or("");
        q.currentValue = number(r, "currentValue").value_or(0);
        q.goalValue = number(r, "goalValue").value_or(0);
        q.completion = number(r, "completion").value_or(0);
        // Kept optional, so a value that was not sent differs from a real 0, unlike the three
        // numbers above.
        q.offlineValue = number(r, "currentOfflineValue");
        q.onlineValue = number(r, "currentOnlineValue");
        out.requirements.push_back(std::move(q));
    }
    if (const auto* cycles = list(growth, "cyclesRequirements")) {
        for (const auto& c : *cycles) {
            if (!c.is_object()) continue;
            UserGrowthCycleRequirement q;
            // The cycle may arrive as text or as a number, and 12 is stored as "12". If it is
            // neither, cycleId stays empty and the entry is still added.
            if (auto id = text(c, "cycle")) {
                q.cycleId = *id;
            } else if (auto numeric = integer(c, "cycle")) {
                q.cycleId = std::to_string(*numeric);
            }
            q.onlineValue = number(c, "onlineValue");
            q.offlineValue = number(c, "offlineValue");
            q.totalValue = number(c, "totalValue");
            // Declared outside the if, so q.revenue is set even without "revenues"; its three
            // values are then absent.
            UserGrowthCycleRequirementRevenue revenue;
            if (const auto* revenues = object(c, "revenues")) {
                revenue = {number(*revenues, "onlineValue"), number(*revenues, "offlineValue"), number(*revenues, "totalValue")};
            }
            q.revenue = revenue;
            out.cyclesRequirements.push_back(std::move(q));
        }
    }
    return out;
}

void GraphQLUserGrowthClient::fetchUserGrowthLeader(const std::string& userId,
                                                    std::function<void(Result<UserGrowth>)> completion) {
    // No lifetime guard is needed for the mapping, because leaderGrowth uses nothing of the
    // client.
    client()->fetch(GetUserGrowthLeaderQuery(std::string(kLeaders), userId),
                    answerHandler<GetUserGrowthLeaderQuery::Data, UserGrowth>(
                        std::move(completion), {"GraphQL-UserGrowth", {{"userId", userId}, {"id", kLeaders}}}, &leaderGrowth));
}

void GraphQLUserGrowthClient::fetchUserGrowth(const std::string& userId, std::function<void(Result<UserGrowth>)> completion) {
    using Data = GetUserGrowthQuery::Data;
    // A weak pointer lets the pending request notice that the client is gone without keeping the
    // token alive.
    std::weak_ptr<const bool> lifetime = lifetime_;
    // The mapping runs only while the client lives, so `this` is valid whenever it is called.
    auto living = answerHandler<Data, UserGrowth>(
        completion, {"GraphQL-UserGrowth", {{"userId", userId}, {"id", kResellers}}},
        [this](const Json& data) -> std::optional<UserGrowth> {
            const auto* growth = object(data, "userGrowth");
            if (!growth) return std::nullopt;
            return makeUserGrowth(*growth);
        });
    // Mapping needs makeUserGrowth, so once the client is gone even a good answer maps to nullopt.
    // The completion is copied into both handlers, not moved, because either may have to call it.
    auto released = answerHandler<Data, UserGrowth>(completion, {}, [](const Json&) { return std::optional<UserGrowth>(); });
    client()->fetch(GetUserGrowthQuery(std::string(kResellers), userId),
                    whileAlive<Data>(std::move(lifetime), std::move(living), std::move(released)));
}

void GraphQLUserGrowthClient::fetchCurrentRank(const std::string& userId, const std::string& id,
                                               std::function<void(Result<std::string>)> completion) {
    using Data = GetCurrentRankQuery::Data;
    // Captures nothing, so both handlers can use it, and a rank is still delivered after the
    // client is gone, unlike in fetchUserGrowth.
    auto rank = [](const Json& data) -> std::optional<std::string> {
        const auto* growth = object(data, "userGrowth");
        return growth ? text(*growth, "currentRank") : std::nullopt;
    };
    auto living = answerHandler<Data, std::string>(completion, {"GraphQL-CurrentRanking", {{"userId", userId}, {"id", id}}}, rank);
    auto released = answerHandler<Data, std::string>(completion, {}, rank);
    client()->fetch(GetCurrentRankQuery(id, userId), whileAlive<Data>(lifetime_, std::move(living), std::move(released)));
}

void GraphQLLoyaltyClient::fetchLoyaltyProgram(const std::string& minLevel, int64_t cycle,
                                               std::function<void(Result<ZVLoyalty>)> completion) {
    client()->fetch(GetLoyaltyProgramQuery(minLevel, cycle),
                    answerHandler<GetLoyaltyProgramQuery::Data, ZVLoyalty>(
                        std::move(completion), {"GraphQL-Loyalty", {{"minLevel", minLevel}, {"cycle", cycle}}, ""},
                        [](const Json& data) -> std::optional<ZVLoyalty> {
                            const auto* program = object(data, "loyaltyProgram");
                            if (!program) return std::nullopt;
                            // Only the program object is required; without an id or levels the
                            // result has "" and an empty list.
                            ZVLoyalty out{text(*program, "id").value_or(""), {}};
                            if (const auto* levels = list(*program, "levels")) {
                                for (const auto& l : *levels) {
                                    // The explicit nullopt replaces the struct's default of an
                                    // empty vector, so a level without a "benefits" list stays
                                    // distinct from one whose list is empty.
                                    ZVLevelBenefits level{text(l, "id").value_or(""), text(l, "title").value_or(""),
                                                          integer(l, "requiredPoints").value_or(0), std::nullopt};
                                    if (const auto* benefits = list(l, "benefits")) {
                                        // The vector must exist before push_back goes through the
                                        // optional. Entries that are not strings are dropped:
                                        // ["A", 5, "B"] gives "A" and "B".
                                        level.benefits = std::vector<std::string>{};
                                        for (const auto& b : *benefits) {
                                            if (b.is_string()) level.benefits->push_back(b.get<std::string>());
                                        }
                                    }
                                    // Levels keep the server's order and are not sorted by
                                    // requiredPoints.
                                    out.levels.push_back(std::move(level));
                                }
                            }
                            return out;
                        }));
}

}  // namespace Zadovov
