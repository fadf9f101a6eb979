// ZVPaymentsScenes.cpp — registers the payment screens.
#include "features/payments/ZVPaymentsScenes.h"

#include <sdk/ui/Storyboard.h>

#include "features/payments/bills/ZVBillsPaymentViewController.h"

namespace Zadovov::payments {

void registerPaymentsScenes() {
    ZVViewController::registerScene<ZVBillsPaymentViewController>();
    sdk::Storyboard::registerFactory("Menu", "accounts", [] { return ZVViewController::instantiate<ZVBillsPaymentViewController>(); });
}

}  // namespace Zadovov::payments
