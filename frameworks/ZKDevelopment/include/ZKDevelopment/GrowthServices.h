// GrowthServices.h — the user-growth, current-rank and level-points records and the services
// that fetch them from the growth-plan gateway.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Result.h>
#include <ZKDevelopment/ConsultantLevel.h>
#include <ZKDevelopment/ZKGraphQLClient.h>

namespace ZKDevelopment {

// Equality is memberwise, so an unset online differs from an online of 0: {nullopt, 50} and {0,
// 50} do not compare equal. Code that adds online to offline must first choose a value for the
// unset case.
struct PointDetails {
    std::optional<std::int64_t> online;
    std::int64_t offline = 0;
    bool operator==(const PointDetails&) const = default;
};

// Holds the same vivozi and zodod pair that CyclePoints carries for a single cycle.
struct LevelPointDetails {
    PointDetails vivozi;
    PointDetails zodod;
    bool operator==(const LevelPointDetails&) const = default;
};

// A default-constructed value reads as an undetermined rank with 0 points, so 0 points alone
// doesn't show that an answer was received.
struct CurrentRankResponse {
    ConsultantLevel consultantLevel = ConsultantLevel::undetermined;
    std::int64_t currentPointsValue = 0;
    bool operator==(const CurrentRankResponse&) const = default;
};

struct UserGrowthPeriod {
    // The dates and cycles here are plain text, and an unset one is an empty string, which can't
    // be told apart from one that was received empty.
    std::string name, actualCycle, actualCycleDateStart, actualCycleDateEnd, daysFinalDateString,
        nextCycleDateStart, lastPeriodCycle;
    std::vector<std::int64_t> cycles;
    bool operator==(const UserGrowthPeriod&) const = default;
};

struct UserGrowthRequirement {
    // The double fields make the defaulted comparison exact: 0.1 + 0.2 does not equal 0.3 here,
    // and a NaN makes a record unequal even to itself.
    double currentValue = 0;
    double currentOfflineValue = 0;
    double currentOnlineValue = 0;
    double goalValue = 0;
    double completion = 0;
    double percentProgressMaintenanceValue = 0;
    std::int64_t levelGrowthValue = 0;
    std::int64_t maintenanceValue = 0;
    std::int64_t averagePointsToKeepLevel = 0;
    std::int64_t averagePointsToLevelUp = 0;
    std::int64_t currentLevelMaintanceValue = 0;
    bool operator==(const UserGrowthRequirement&) const = default;
};

// The numbers of the points thermometer, as the growth views read them.
struct ThermometerPresentation {
    // Most of these numbers share name and type with fields of UserGrowthRequirement. A number
    // added there reaches the views only when it is added here and filled in as well.
    ConsultantLevel currentLevel = ConsultantLevel::undetermined;
    std::optional<ConsultantLevel> nextLevel;
    double pointsToMaintainLevel = 0;
    double percentProgressMaintenanceValue = 0;
    double currentPoints = 0;
    double currentOfflineValue = 0;
    double currentOnlineValue = 0;
    double goalValue = 0;
    double completion = 0;
    std::int64_t maintenanceValue = 0;
    std::int64_t averagePointsToKeepLevel = 0;
    std::int64_t averagePointsToLevelUp = 0;
    std::int64_t levelGrowthValue = 0;
    bool operator==(const ThermometerPresentation&) const = default;
};

// Everything a growth screen shows of the current level, points and period.
struct CurrentLevelInfoPresentation {
    ConsultantLevel currentLevel = ConsultantLevel::undetermined;
    std::optional<ConsultantLevel> nextLevel;
    // Points are text at this level, while the thermometer below keeps its currentPoints as a
    // double; calculations belong on the latter.
    std::string currentPoints;
    std::string currentPointsDescription;
    bool isCurrentLastLevel = false;
    std::string period;
    std::string actualCycle;
    std::string cyclePeriod;
    std::string nextCycleDateStart;
    std::string lastPeriodCycle;
    std::optional<std::string> cycleRemainingDays;
    std::optional<LevelPointDetails> levelPointsDetails;
    std::optional<ThermometerPresentation> thermometerPresentation;
    bool operator==(const CurrentLevelInfoPresentation&) const = default;
};

struct UserGrowth {
    std::string id;
    std::int64_t userId = 0;
    ConsultantLevel currentRank = ConsultantLevel::undetermined;
    std::optional<ConsultantLevel> nextRank;
    // Three states: unset, false and true. A bare if on the optional tests only whether it is set,
    // so a stored false would pass; compare with true or use value_or. The presentation's
    // isCurrentLastLevel is a plain bool and can't express the unset state.
    std::optional<bool> isZkLastLevel;
    UserGrowthPeriod period;
    std::vector<UserGrowthRequirement> requirements;
    // The conversion below takes no arguments and sees only this record, so the details have to be
    // attached before it is called if they are to appear in its result.
    std::optional<LevelPointDetails> levelPointDetails;  // attached by the view models

    // Nothing without requirements; otherwise built from the first requirement.
    std::optional<CurrentLevelInfoPresentation> toCurrentLevelInfoPresensation() const;
};

// The mock answers' scenarios by name; no data is attached to them.
enum class UserGrowthResponseMock {
    // Values count up from brass = 0, so gold is 6 and diamondMaintained is 12; inserting a name
    // in the middle shifts those after it.
    brass, brassZeroPoints, brassOnePoint, silver, silverMaintained, goldNextLevel, gold, goldBug,
    platinum, saphire, saphireZeroPoints, diamond, diamondMaintained,
};

template <class T>
using GrowthResult = sdk::Result<T, GraphQLRequestError>;
// std::function needs a copyable callable, so a lambda that captures a unique_ptr won't convert.
// Calling an empty one throws std::bad_function_call.
template <class T>
using GrowthCompletion = std::function<void(GrowthResult<T>)>;

class UserGrowthServiceContract {
public:
    virtual ~UserGrowthServiceContract() = default;
    // Returns nothing, so both the record and a failure reach the caller through the completion,
    // and there is no handle for cancelling the request.
    virtual void getUserGrowth(GrowthCompletion<UserGrowth> completion) = 0;
};

class CurrentRankServiceContract {
public:
    virtual ~CurrentRankServiceContract() = default;
    virtual void getCurrentRank(GrowthCompletion<CurrentRankResponse> completion) = 0;
};

class LevelPointDetailsServiceContract {
public:
    virtual ~LevelPointDetailsServiceContract() = default;
    virtual void getLevelPointsDetails(GrowthCompletion<LevelPointDetails> completion) = 0;
};

// The services are held by shared_ptr; a service released before its answer completes with
// badURL.
class UserGrowthService final : public UserGrowthServiceContract,
                                public std::enable_shared_from_this<UserGrowthService> {
public:
    // Create the service with std::make_shared: on an object no shared_ptr owns, shared_from_this
    // throws and weak_from_this is empty, as if the service were already released.
    explicit UserGrowthService(std::shared_ptr<ZKGraphQLClientContract> client) : client_(std::move(client)) {}
    void getUserGrowth(GrowthCompletion<UserGrowth> completion) override;
private:
    std::shared_ptr<ZKGraphQLClientContract> client_;
};

class CurrentRankService final : public CurrentRankServiceContract,
                                 public std::enable_shared_from_this<CurrentRankService> {
public:
    explicit CurrentRankService(std::shared_ptr<ZKGraphQLClientContract> client) : client_(std::move(client)) {}
    void getCurrentRank(GrowthCompletion<CurrentRankResponse> completion) override;
private:
    // Shared ownership keeps the client alive as long as a service holds it, even after the code
    // that built the service lets go.
    std::shared_ptr<ZKGraphQLClientContract> client_;
};

class LevelPointDetailsService final : public LevelPointDetailsServiceContract,
                                       public std::enable_shared_from_this<LevelPointDetailsService> {
public:
    // Being explicit, it keeps a bare client pointer from silently turning into a service where
    // one is expected.
    explicit LevelPointDetailsService(std::shared_ptr<ZKGraphQLClientContract> client) : client_(std::move(client)) {}
    void getLevelPointsDetails(GrowthCompletion<LevelPointDetails> completion) override;
private:
    std::shared_ptr<ZKGraphQLClientContract> client_;
};

// The fixed growth identifier of the user-growth and current-rank operations.
inline constexpr std::string_view kGrowthId = "resellers";

}  // namespace ZKDevelopment
