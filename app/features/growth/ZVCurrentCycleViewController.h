// ZVCurrentCycleViewController.h — the current-cycle card as a child screen: built once from a
// growth record, with every text and value computed at creation; no network work.
#pragma once

#include <memory>
#include <optional>

#include <sdk/ui/ViewController.h>

#include "features/growth/ZVCurrentCycleView.h"
#include "features/growth/ZVCurrentCycleViewModel.h"

namespace Zadovov {

class ZVCurrentCycleViewController final : public sdk::ViewController {
public:
    ZVCurrentCycleViewController(std::optional<ZVUser> user, UserGrowth userGrowth, ZVGrowthModuleType growthModuleType);
    // With the signed-in user given (tests).
    ZVCurrentCycleViewController(std::optional<ZVUser> user, UserGrowth userGrowth, ZVGrowthModuleType growthModuleType,
                                 std::optional<ZVUser> currentUser);

    std::shared_ptr<ZVCurrentCycleView> currentCycleView;
    std::shared_ptr<ZVCurrentCycleViewModel> currentCycleViewModel;

    void loadView() override;

private:
    void build();
};

}  // namespace Zadovov
