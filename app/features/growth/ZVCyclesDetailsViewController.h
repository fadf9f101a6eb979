// ZVCyclesDetailsViewController.h — the details of her cycles: the current-cycle card and, in
// the points variant, the strip of up to three previous cycles below it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/ViewController.h>

#include "features/growth/ZVCurrentCycleViewController.h"
#include "features/growth/ZVPreviousCyclesInformationView.h"

namespace Zadovov {

class ZVCyclesDetailsViewModel {
public:
    ZVCyclesDetailsViewModel(ZVUser user, UserGrowth userGrowth, bool previousCyclesAvailable)
        : user(std::move(user)), userGrowth(std::move(userGrowth)), previousCyclesAvailable(previousCyclesAvailable) {}
    ZVUser user;
    UserGrowth userGrowth;
    bool previousCyclesAvailable;
    // The cycle requirements after the first (the current one), at most three.
    std::vector<UserGrowthCycleRequirement> previousCycles() const;
};

class ZVCyclesDetailsViewController final : public sdk::ViewController {
public:
    static constexpr double currentCycleHeight = 258;
    static constexpr double previousCyclesHeight = 290;

    std::shared_ptr<sdk::ScrollView> scrollView = std::make_shared<sdk::ScrollView>();
    std::shared_ptr<sdk::View> contentView = std::make_shared<sdk::View>();
    std::shared_ptr<sdk::View> currentCycleInformationContainer = std::make_shared<sdk::View>();
    std::shared_ptr<ZVPreviousCyclesInformationView> previousCyclesInformationView;
    std::shared_ptr<ZVCyclesDetailsViewModel> viewModel;
    std::string currentTitle;
    ZVGrowthModuleType growthModuleType = ZVGrowthModuleType::points;
    std::shared_ptr<ZVCurrentCycleViewController> currentCycle;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void setupScrollView();
    void setupCurrentCycle();
    void setupPreviousCycles();
};

}  // namespace Zadovov
