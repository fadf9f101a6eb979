// PointsExtract.h — the points-statement tab: its view model (three requests joined by counting
// answers), the display it drives, the factory that wires the screen and its coordinator.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <sdk/ui/ViewController.h>

#include <ZKDevelopment/GrowthServices.h>
#include <ZKDevelopment/PointsExtractService.h>

namespace ZKDevelopment {

class Coordinator;

class PointsExtractViewControllerDisplay {
public:
    virtual ~PointsExtractViewControllerDisplay() = default;
    virtual void displayPointsList(const std::vector<CyclePoints>& cyclePoints) = 0;
    virtual void displayPointsListEmpty() = 0;
    virtual void displayGraph(const std::vector<CyclePoints>& cyclePoints) = 0;
    virtual void displayCurrentRankColors(ConsultantLevel level) = 0;
    virtual void displayError() = 0;
    virtual void hideGraph() = 0;
    virtual void displayPointsBoxes(const PointsExtract& pointsExtract) = 0;
    virtual void displayCurrentPoints(std::int64_t points) = 0;
};

class PointsExtractViewModelContract {
public:
    virtual ~PointsExtractViewModelContract() = default;
    virtual void getPointsHistory() = 0;
    virtual void getGraphPointsHistory() = 0;
    virtual void getCurrentRank() = 0;
    // Starts a new load: the answer counter starts again from 0 and answers of earlier requests
    // still under way are dropped.
    virtual void restart() = 0;
    std::optional<ConsultantLevel> currentRank;
    int completedRequests = 0;
};

class PointsExtractViewModel final : public PointsExtractViewModelContract,
                                     public std::enable_shared_from_this<PointsExtractViewModel> {
public:
    PointsExtractViewModel(std::shared_ptr<PointsExtractServiceContract> service,
                           std::shared_ptr<CurrentRankServiceContract> currentRankService)
        : service(std::move(service)), currentRankService(std::move(currentRankService)) {}

    std::weak_ptr<PointsExtractViewControllerDisplay> viewController;
    const std::shared_ptr<PointsExtractServiceContract> service;
    const std::shared_ptr<CurrentRankServiceContract> currentRankService;

    void getPointsHistory() override;
    void getGraphPointsHistory() override;
    void getCurrentRank() override;
    void restart() override;

private:
    unsigned generation_ = 0;
};

// Builds the points-statement screen over the shared growth-plan client.
struct PointsExtractFactory {
    static std::shared_ptr<sdk::ViewController> make();
    // The same over given services (tests, previews).
    static std::shared_ptr<sdk::ViewController> make(std::shared_ptr<PointsExtractServiceContract> service,
                                                     std::shared_ptr<CurrentRankServiceContract> currentRankService);
};

}  // namespace ZKDevelopment
