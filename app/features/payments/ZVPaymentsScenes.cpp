// ZVPaymentsScenes.cpp — registers the payment screens.
#include "features/payments/ZVPaymentsScenes.h"

#include <sdk/ui/Storyboard.h>

#include "features/payments/bills/ZVBillsPaymentViewController.h"
#include "features/payments/cardpayment/ZVCardPaymentViewController.h"
#include "features/payments/orderbill/ZVOrderBillViewController.h"
#include "features/payments/payreference/ZVPayReferenceViewController.h"

namespace Zadovov::payments {

void registerPaymentsScenes() {
    ZVViewController::registerScene<ZVBillsPaymentViewController>();
    sdk::Storyboard::registerFactory("Menu", "accounts", [] { return ZVViewController::instantiate<ZVBillsPaymentViewController>(); });
    ZVViewController::registerScene<ZVCardPaymentViewController>();
    ZVViewController::registerScene<ZVOrderBillViewController>();
    ZVViewController::registerScene<ZVPayReferenceViewController>();
    sdk::Storyboard::registerFactory("Menu", "payReference",
                                     [] { return ZVViewController::instantiate<ZVPayReferenceViewController>(); });
}

}  // namespace Zadovov::payments
