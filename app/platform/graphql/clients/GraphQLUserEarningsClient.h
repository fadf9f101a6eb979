// GraphQLUserEarningsClient.h — the estimated-profit calculator's goals of a cycle, the earnings
// reached for chosen goal values, and the earnings calculated for a structure from challenges.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphql/clients/GraphQLProtocol.h"

namespace Zadovov {

struct UserEarnings {
    double earnings = 0, percentage1 = 0, percentage2 = 0;
    bool operator==(const UserEarnings&) const = default;
};
struct Goal {
    std::string id;
    int64_t value = 0;
    bool operator==(const Goal&) const = default;
};
struct UserGoals {
    std::vector<Goal> goals;
    bool operator==(const UserGoals&) const = default;
};
struct Challenge {
    std::optional<int64_t> code;
    std::optional<double> value;
    Challenge() = default;
    Challenge(std::optional<int64_t> code, std::optional<double> value) : code(code), value(value) {}
    bool operator==(const Challenge&) const = default;
};
struct UserCalculateEarnings {
    std::optional<double> earnings;
    std::optional<std::vector<Challenge>> challenges;
    std::optional<std::string> cacheId;  // never taken from an answer
    bool operator==(const UserCalculateEarnings&) const = default;
};

class GraphQLUserEarningsClientProtocol : public virtual GraphQLProtocol {
public:
    virtual void fetchUserGoals(const std::string& userId, int64_t cycle, std::function<void(Result<UserGoals>)> completion) = 0;
    virtual void fetchUserEarnings(const std::string& userId, const std::vector<double>& goals, int64_t cycle,
                                   std::function<void(Result<UserEarnings>)> completion) = 0;
    virtual void fetchUserCalculateEarnings(const std::string& userId, const std::optional<std::vector<Challenge>>& challenges,
                                            int64_t cycle, int64_t structureCode, int64_t structureLevel,
                                            std::function<void(Result<UserCalculateEarnings>)> completion) = 0;
};

class GraphQLUserEarningsClient final : public GraphQLClientBase, public GraphQLUserEarningsClientProtocol {
public:
    using GraphQLClientBase::GraphQLClientBase;
    void fetchUserGoals(const std::string& userId, int64_t cycle, std::function<void(Result<UserGoals>)> completion) override;
    // An answer that lacks one of the three values is the generic failure.
    void fetchUserEarnings(const std::string& userId, const std::vector<double>& goals, int64_t cycle,
                           std::function<void(Result<UserEarnings>)> completion) override;
    // Always sends an empty cache id and the challenges as given (none: an empty list).
    void fetchUserCalculateEarnings(const std::string& userId, const std::optional<std::vector<Challenge>>& challenges,
                                    int64_t cycle, int64_t structureCode, int64_t structureLevel,
                                    std::function<void(Result<UserCalculateEarnings>)> completion) override;
};

}  // namespace Zadovov
