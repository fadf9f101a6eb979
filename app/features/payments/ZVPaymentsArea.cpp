// ZVPaymentsArea.cpp — the payments area's scenes and links.
#include "features/payments/ZVPaymentsArea.h"

#include <sdk/ui/Storyboard.h>

#include "features/payments/ZVPaymentsScenes.h"

namespace Zadovov::payments {

void registerPaymentsArea(ZVPaymentsAreaLinks links) {
    registerPaymentsScenes();
    // The menu names the pay reference by its option's own text.
    sdk::Storyboard::registerFactory("Menu", links.payReferenceOption, [] {
        return sdk::Storyboard("PayReference").instantiateViewController("ZVPayReferenceViewController");
    });
    auto& environment = ZVPaymentsEnvironment::shared();
    environment.makeOrderDetail = std::move(links.makeOrderDetail);
    environment.openOrderItems = std::move(links.openOrderItems);
}

}  // namespace Zadovov::payments
