// GrowthPathHomeViewModel.cpp — the home's two requests and their join.
#include <ZKDevelopment/GrowthPathHomeViewModel.h>

#include <iostream>

#include "GrowthViews.h"

namespace ZKDevelopment {

// Fetches growth data and, when points are shown by brand, level points as well, then hands the
// screen one combined result. Each answer raises a shared count before its outcome is checked, so
// failures count too. A failure asks the screen for its error display at once. A success is stored
// and tries the join, which waits for enough answers and needs growth data to be present.
GrowthPathHomeViewModel::GrowthPathHomeViewModel(std::shared_ptr<UserGrowthServiceContract> s,
                                                 std::shared_ptr<LevelPointDetailsServiceContract> p,
                                                 bool byBrand, bool ecommerce)
    : service(std::move(s)), pointsDetailservice(std::move(p)) {
    displayPointsByBrand = byBrand;
    displayEcommerCards = ecommerce;
    maximumRequests = byBrand ? 2 : 1;
}

void GrowthPathHomeViewModel::load() {
    getGrowthData();
    if (displayPointsByBrand) getPointsDetail();
}

// The counter is never reset: it counts every answer since the view model was made, so a retry
// of the growth request alone joins as soon as it succeeds.
void GrowthPathHomeViewModel::getGrowthData() {
    std::weak_ptr<GrowthPathHomeViewModel> weak = weak_from_this();
    service->getUserGrowth([weak](GrowthResult<UserGrowth> result) {
        auto self = weak.lock();
        if (!self) return;
        self->completedRequests += 1;
        if (!result) return self->failed(result.error());
        self->userGrowth = std::move(result).value();
        self->displaySuccess();
    });
}

void GrowthPathHomeViewModel::getPointsDetail() {
    std::weak_ptr<GrowthPathHomeViewModel> weak = weak_from_this();
    pointsDetailservice->getLevelPointsDetails([weak](GrowthResult<LevelPointDetails> result) {
        auto self = weak.lock();
        if (!self) return;
        self->completedRequests += 1;
        if (!result) return self->failed(result.error());
        self->levelPointsDetails = result.value();
        self->displaySuccess();
    });
}

void GrowthPathHomeViewModel::failed(const GraphQLRequestError& error) {
    std::cerr << errorDescription(error) << "\n";
    if (auto screen = viewController.lock()) screen->displayError();
}

void GrowthPathHomeViewModel::displaySuccess() {
    // With points by brand the limit is 2: the first answer makes the count 1 and stops here, the
    // second goes on, whichever request it belongs to. Without them the limit is 1.
    if (completedRequests < maximumRequests) return;
    // The points answer can bring the count to 2 after the growth request has failed, which leaves
    // nothing to join.
    if (!userGrowth) return;
    userGrowth->levelPointDetails = levelPointsDetails;
    if (auto screen = viewController.lock()) screen->displayConsultantData(*userGrowth);
}

}  // namespace ZKDevelopment
