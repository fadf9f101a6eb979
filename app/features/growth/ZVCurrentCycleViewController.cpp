// ZVCurrentCycleViewController.cpp — builds the current-cycle card from its view model.
#include "features/growth/ZVCurrentCycleViewController.h"

#include "platform/authentication/user/ZVUserBuilders.h"

namespace Zadovov {

// Creates the card's view model and then its view inside the constructor, so both exist before the
// screen is asked for its view. The shorter constructor forwards to the longer one with the stored
// user.
ZVCurrentCycleViewController::ZVCurrentCycleViewController(std::optional<ZVUser> user, UserGrowth growth, ZVGrowthModuleType type)
    : ZVCurrentCycleViewController(std::move(user), std::move(growth), type, loadStoredUser()) {}

ZVCurrentCycleViewController::ZVCurrentCycleViewController(std::optional<ZVUser> user, UserGrowth growth, ZVGrowthModuleType type,
                                                           std::optional<ZVUser> currentUser)
    : currentCycleViewModel(std::make_shared<ZVCurrentCycleViewModel>(std::move(user), std::move(growth), UserGrowthType::reseller,
                                                                      type, std::move(currentUser))) {
    build();
}

// Reads every text and value once and passes it by value into make, so changing the view model
// later needs another build. It must run after currentCycleViewModel is set, because it
// dereferences it unchecked.
void ZVCurrentCycleViewController::build() {
    auto& vm = *currentCycleViewModel;
    currentCycleView = ZVCurrentCycleView::make(vm.periodText(), vm.pointsInCycleText(), vm.onlineSalesText(),
                                                            vm.offlineSalesText(), vm.totalText(), vm.onlinePercentage(),
                                                            vm.userLevelType);
}

void ZVCurrentCycleViewController::loadView() { setView(currentCycleView); }

}  // namespace Zadovov
