// ZVPaymentsScenes.cpp — registers the payment screens.
#include "features/payments/ZVPaymentsScenes.h"

#include <sdk/ui/Storyboard.h>

#include "features/payments/bills/ZVBillsPaymentViewController.h"
#include "features/payments/cardpayment/ZVCardPaymentViewController.h"
#include "features/payments/orderbill/ZVOrderBillViewController.h"
#include "features/payments/payreference/ZVPayReferenceViewController.h"
#include "platform/uikit/PageControlViewController.h"
#include "platform/uikit/ZVViewModelBuilder.h"

namespace Zadovov::payments {

void registerPaymentsScenes() {
    ZVViewController::registerScene<ZVBillsPaymentViewController>();
    sdk::Storyboard::registerFactory("Menu", "accounts", [] { return ZVViewController::instantiate<ZVBillsPaymentViewController>(); });
    // A tab of the bills that no menu entry carries pages over their own view model.
    ZVPageControlViewController::registerTabViewModel("accounts", [](const ZVTabProtocol&) { return ZVBillsPaymentViewModel::make(); });
    // A menu entry of the bills gets their view model.
    ZVViewModelBuilder::registerFactory("accounts", [](const ZVTabMenuItem&) { return ZVBillsPaymentViewModel::make(); });
    ZVViewController::registerScene<ZVCardPaymentViewController>();
    // The order bill as its scene makes it: awoken, it names the tab of a navigation controller
    // it already stands in.
    sdk::Storyboard::registerFactory(std::string(ZVOrderBillViewController::kStoryboardName), "ZVOrderBillViewController", [] {
        auto screen = std::make_shared<ZVOrderBillViewController>();
        screen->awakeFromNib();
        return screen;
    });
    ZVViewController::registerScene<ZVPayReferenceViewController>();
    sdk::Storyboard::registerFactory("Menu", "payReference",
                                     [] { return ZVViewController::instantiate<ZVPayReferenceViewController>(); });
}

}  // namespace Zadovov::payments
