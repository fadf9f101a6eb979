// GraphQLGrowthClients.h — where a consultant or a leader stands on the growth path (ranks,
// levels, the period of evaluation, the requirements and the values of each cycle), the current
// rank alone, and the loyalty programme's levels with their points and benefits.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/graphql/clients/GraphQLProtocol.h"

namespace Zadovov {

enum class RuleType { check, bar, money };
enum class RuleCategory { maintenance, evolution, monitoring };
std::string_view rawValue(RuleType type);
std::string_view rawValue(RuleCategory category);
std::optional<RuleType> ruleTypeFromRawValue(std::string_view raw);
std::optional<RuleCategory> ruleCategoryFromRawValue(std::string_view raw);

struct UserGrouthLevel {
    std::string id, title;
    bool operator==(const UserGrouthLevel&) const = default;
};
struct UserGrowthRequirements {
    std::string name;
    double currentValue = 0;
    std::optional<double> offlineValue, onlineValue;
    double goalValue = 0;
    std::string description, currentStatus;
    double completion = 0;
    RuleType type = RuleType::bar;
    RuleCategory category = RuleCategory::maintenance;
    bool operator==(const UserGrowthRequirements&) const = default;
};
struct UserGrowthCycleRequirementRevenue {
    std::optional<double> onlineValue, offlineValue, totalValue;
    bool operator==(const UserGrowthCycleRequirementRevenue&) const = default;
};
struct UserGrowthCycleRequirement {
    std::string cycleId;
    std::optional<double> onlineValue, offlineValue, totalValue;
    std::optional<UserGrowthCycleRequirementRevenue> revenue;
    bool operator==(const UserGrowthCycleRequirement&) const = default;
};
struct UserGrowth {
    std::string currentRank;
    std::optional<UserGrouthLevel> currentLevel, nextLevel;
    std::string period;
    std::vector<int64_t> cycle;
    std::string nextRank;
    std::vector<UserGrowthRequirements> requirements;
    std::vector<UserGrowthCycleRequirement> cyclesRequirements;
    bool operator==(const UserGrowth&) const = default;
};

struct ZVLevelBenefits {
    std::string id, title;
    int64_t requiredPoints = 0;
    std::optional<std::vector<std::string>> benefits = std::vector<std::string>{};
    bool operator==(const ZVLevelBenefits&) const = default;
};
struct ZVLoyalty {
    std::string id;
    std::vector<ZVLevelBenefits> levels;
    bool operator==(const ZVLoyalty&) const = default;
};

class GraphQLUserGrowthClientProtocol : public virtual GraphQLProtocol {
public:
    virtual void fetchUserGrowthLeader(const std::string& userId, std::function<void(Result<UserGrowth>)> completion) = 0;
    virtual void fetchUserGrowth(const std::string& userId, std::function<void(Result<UserGrowth>)> completion) = 0;
    virtual void fetchCurrentRank(const std::string& userId, const std::string& id,
                                  std::function<void(Result<std::string>)> completion) = 0;
};

class GraphQLUserGrowthClient : public GraphQLClientBase, public GraphQLUserGrowthClientProtocol {
public:
    using GraphQLClientBase::GraphQLClientBase;
    // Always asks for the "leaders" path.
    void fetchUserGrowthLeader(const std::string& userId, std::function<void(Result<UserGrowth>)> completion) override;
    // Always asks for the "resellers" path; answered by `makeUserGrowth` while this client lives,
    // with the generic failure once it is gone (a failure is then not logged).
    void fetchUserGrowth(const std::string& userId, std::function<void(Result<UserGrowth>)> completion) override;
    // A failure is logged only while this client lives.
    void fetchCurrentRank(const std::string& userId, const std::string& id,
                          std::function<void(Result<std::string>)> completion) override;
    // The consultant's growth from the answer's "userGrowth" object; nothing when it lacks what
    // every answer carries (its period with name and cycles, the current rank, the requirements).
    virtual std::optional<UserGrowth> makeUserGrowth(const nlohmann::json& userGrowth) const;

private:
    GraphQLLifetime lifetime_ = makeLifetime();
};

class GraphQLLoyaltyProtocol : public virtual GraphQLProtocol {
public:
    virtual void fetchLoyaltyProgram(const std::string& minLevel, int64_t cycle, std::function<void(Result<ZVLoyalty>)> completion) = 0;
};

class GraphQLLoyaltyClient final : public GraphQLClientBase, public GraphQLLoyaltyProtocol {
public:
    using GraphQLClientBase::GraphQLClientBase;
    void fetchLoyaltyProgram(const std::string& minLevel, int64_t cycle, std::function<void(Result<ZVLoyalty>)> completion) override;
};

}  // namespace Zadovov
