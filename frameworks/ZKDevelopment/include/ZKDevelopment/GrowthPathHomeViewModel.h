// GrowthPathHomeViewModel.h — the growth-path home's requests (the growth record and, when points
// by brand are on, the points by brand), joined by counting answers into one record for the screen.
#pragma once

#include <memory>
#include <optional>

#include <ZKDevelopment/GrowthServices.h>

namespace ZKDevelopment {

class GrowthPathItemViewControllerDisplay {
public:
    virtual ~GrowthPathItemViewControllerDisplay() = default;
    virtual void displayConsultantData(const UserGrowth& userGrowth) = 0;
    virtual void displayError() = 0;
};

class GrowthPathHomeViewModelContract {
public:
    virtual ~GrowthPathHomeViewModelContract() = default;
    // Sends the growth request. The answer counter is never reset: it counts every answer since
    // the view model was made, so a retry of this request alone joins as soon as it succeeds.
    virtual void getGrowthData() = 0;
    virtual void getPointsDetail() = 0;
    int completedRequests = 0;
    int maximumRequests = 1;
    std::optional<UserGrowth> userGrowth;
    std::optional<LevelPointDetails> levelPointsDetails;
    bool displayPointsByBrand = false;
    bool displayEcommerCards = false;
};

class GrowthPathHomeViewModel final : public GrowthPathHomeViewModelContract,
                                      public std::enable_shared_from_this<GrowthPathHomeViewModel> {
public:
    GrowthPathHomeViewModel(std::shared_ptr<UserGrowthServiceContract> service,
                            std::shared_ptr<LevelPointDetailsServiceContract> pointsDetailservice,
                            bool displayPointsByBrand, bool displayEcommerCards);

    std::weak_ptr<GrowthPathItemViewControllerDisplay> viewController;
    const std::shared_ptr<UserGrowthServiceContract> service;
    const std::shared_ptr<LevelPointDetailsServiceContract> pointsDetailservice;

    void getGrowthData() override;
    void getPointsDetail() override;
    // The screen's load: the growth record and, when on, the points by brand.
    void load();

private:
    void displaySuccess();
    void failed(const GraphQLRequestError& error);
};

}  // namespace ZKDevelopment
