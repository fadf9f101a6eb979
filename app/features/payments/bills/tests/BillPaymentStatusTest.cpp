// BillPaymentStatusTest.cpp — a bill's status from its installment, with its texts and colours.
#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>

#include "features/payments/bills/BillPaymentStatus.h"
#include "platform/uikit/ColorExtensions.h"
#include "platform/uikit/Localization.h"

namespace ZadovovTest::zv_bill_payment_status_test {
namespace {

using Zadovov::Installment;
using Zadovov::payments::BillPaymentStatus;
namespace status = Zadovov::payments::billPaymentStatus;

// Sets only the three fields these cases vary. Without an order code the installment has no order
// status to consider, which leaves the two flags to decide.
Installment bill(bool open, bool overdue, std::optional<std::int64_t> orderCode = std::nullopt) {
    Installment i;
    i.isOpen = open;
    i.isOverdue = overdue;
    i.orderStatus.code = orderCode;
    return i;
}

TEST(BillPaymentStatus, TheStatusOfAnInstallment) {
    struct Case {
        const char* name;
        Installment installment;
        BillPaymentStatus expected;
    };
    // The cases fix the precedence. A canceled order, code 2 here, wins over the overdue flag,
    // while code 1 lets that flag through. Overdue in turn wins over open and closed alike, so a
    // closed bill that is overdue is expired and not paid. Only without either do the open and
    // closed states count.
    const Case cases[] = {
        {"canceled order, also overdue", bill(true, true, 2), BillPaymentStatus::canceled},
        {"overdue", bill(true, true, 1), BillPaymentStatus::expired},
        {"open", bill(true, false), BillPaymentStatus::outstanding},
        {"closed", bill(false, false), BillPaymentStatus::paid},
        {"closed but overdue", bill(false, true), BillPaymentStatus::expired},
    };
    for (const auto& c : cases) {
        // Names the failing case in the output, since all of them share one expectation.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(status::of(c.installment), c.expected);
    }
}

TEST(BillPaymentStatus, TextsAndColoursOfEachStatus) {
    // The country is stored before any text is read, so the test does not depend on what an
    // earlier one left behind.
    sdk::UserDefaults::standard().set(std::string("ARGENTINA"), "country");
    EXPECT_EQ(status::titleKey(BillPaymentStatus::expired), Zadovov::localized("bills-payment.expired"));
    // Getting the key itself back would mean that the title had not been translated.
    EXPECT_NE(status::titleKey(BillPaymentStatus::paid), "bills-payment.paid");
    // Only the settled statuses have a description; for these two the optional must be empty, not
    // hold an empty text.
    EXPECT_FALSE(status::descriptionText(BillPaymentStatus::expired));
    EXPECT_FALSE(status::descriptionText(BillPaymentStatus::outstanding));
    EXPECT_EQ(status::descriptionText(BillPaymentStatus::paid), Zadovov::localized("bills-payment.paid-description"));
    EXPECT_EQ(status::descriptionText(BillPaymentStatus::canceled), Zadovov::localized("bills-payment.cancelled-description"));
    EXPECT_EQ(status::textColor(BillPaymentStatus::expired), Zadovov::colorFromHex("#e74627"));
    EXPECT_EQ(status::textColor(BillPaymentStatus::paid), Zadovov::colorFromHex("#8EBE2F"));
    EXPECT_EQ(status::backgroundColor(BillPaymentStatus::canceled), Zadovov::colorFromHex("#ffbfb3"));
    // Written without its "#", the same colour.
    EXPECT_EQ(status::backgroundColor(BillPaymentStatus::outstanding), Zadovov::colorFromHex("#fff3cd"));
    // A status without a colour of its own falls back to black.
    EXPECT_EQ(status::textColor(BillPaymentStatus::normal), sdk::Color::black());
}

}  // namespace
}  // namespace ZadovovTest::zv_bill_payment_status_test
