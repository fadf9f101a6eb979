// PointsExtractService.h — the points statement: points per cycle, the best and the running
// cycle, and the service that fetches the points history.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <ZKDevelopment/GrowthServices.h>

namespace ZKDevelopment {

struct Cycle {
    std::int64_t code = 0;
    std::int64_t year = 0;
    std::int64_t number = 0;
    bool operator==(const Cycle&) const = default;
};

struct CyclePoints {
    std::int64_t total = 0;
    Cycle cycle;
    std::int64_t bonus = 0;
    PointDetails vivozi;
    PointDetails zodod;
    std::optional<ConsultantLevel> achievedLevel;
    bool operator==(const CyclePoints&) const = default;
};

struct PointsExtract {
    std::vector<CyclePoints> cyclePoints;
    std::optional<Cycle> bestCycle;
    std::optional<CyclePoints> currentCyclePoints;
    bool operator==(const PointsExtract&) const = default;
};

// One point of the chart: a cycle number and its points.
struct PointsHistory {
    std::int64_t cycle = 0;
    std::optional<std::int64_t> points;
    bool operator==(const PointsHistory&) const = default;
};

class PointsExtractServiceContract {
public:
    virtual ~PointsExtractServiceContract() = default;
    virtual void getPointsExtract(std::optional<bool> includeEmptyCycles, GrowthCompletion<PointsExtract> completion) = 0;
};

// Completes exactly once: without a GraphQL client at once with badURL, so that its screen
// never waits for an answer that cannot come.
class PointsExtractService final : public PointsExtractServiceContract,
                                   public std::enable_shared_from_this<PointsExtractService> {
public:
    explicit PointsExtractService(std::shared_ptr<ZKGraphQLClientContract> client) : client(std::move(client)) {}
    void getPointsExtract(std::optional<bool> includeEmptyCycles, GrowthCompletion<PointsExtract> completion) override;

    std::shared_ptr<ZKGraphQLClientContract> client;
};

}  // namespace ZKDevelopment
