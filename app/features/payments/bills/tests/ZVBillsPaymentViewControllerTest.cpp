// ZVBillsPaymentViewControllerTest.cpp — the bills screen: its rows per country, the error and
// empty messages with their retry, the bill-payment page, the ticket's address and Peru's order
// numbers.
#include <cstdlib>

#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>

#include "features/payments/ZVPaymentsEnvironment.h"
#include "features/payments/bills/ZVBillsPaymentViewController.h"
#include "features/payments/bills/ZVTicketPaymentTableViewCell.h"
#include "features/payments/tests/PaymentsTestSupport.h"
#include "platform/uikit/Localization.h"

namespace ZadovovTest::zv_bills_payment_view_controller_test {
namespace {

namespace support = payments_test_support;
using Zadovov::Installment;
using Zadovov::Result;
using Zadovov::ZVUser;
using Zadovov::payments::ZVBillsPaymentViewController;
using Zadovov::payments::ZVBillsPaymentViewModel;
using Zadovov::payments::ZVTicketPaymentTableViewCell;

// Puts the bills controller inside a navigation controller and feeds it from a fake installments
// client. Construction already sends the first page's request, so each test starts with one answer
// owed and decides through answer() what comes back.
struct Screen {
    std::shared_ptr<support::FakeInstallments> installments = std::make_shared<support::FakeInstallments>();
    std::shared_ptr<ZVBillsPaymentViewModel> model;
    std::shared_ptr<ZVBillsPaymentViewController> screen = std::make_shared<ZVBillsPaymentViewController>();
    std::shared_ptr<sdk::NavigationController> navigation;
    explicit Screen(const std::string& country) {
        // The country is selected before the model exists, because the model's table sections
        // depend on it. The model in turn is assigned before viewWillAppear, which starts the load
        // through it.
        support::selectCountry(country);
        model = ZVBillsPaymentViewModel::make(ZVUser(1001), {installments, std::make_shared<support::FakeOrders>()});
        screen->baseViewModel = model;
        navigation = std::make_shared<sdk::NavigationController>(screen);
        screen->view()->setFrame(sdk::Rect(0, 0, 390, 844));
        // Called by hand, since no window drives the controller's life cycle here. This call is
        // what sends the first request.
        screen->viewWillAppear(false);
    }
    // Runs before the members are destroyed, so the fake is cleared while the model and the
    // controller still exist.
    ~Screen() { installments->clear(); }
    // Delivers one answer and then settles the screen: the main queue is drained for work posted
    // there, and the layout pass makes cells and frames current. Skipping either step could let a
    // test read the table as it was before the answer.
    void answer(Result<std::vector<Installment>> result) {
        installments->answer(std::move(result));
        sdk::test::drainMainQueue();
        screen->view()->layoutIfNeeded();
    }
    std::shared_ptr<sdk::View> find(const std::string& id) const { return sdk::finder::findByIdentifier(screen->view(), id); }
    // Gives null both for a row that has no cell and for a cell of another type, so callers assert
    // the card before using it. Section 0 holds the bills in countries with a single section;
    // Mexico puts other sections first.
    std::shared_ptr<ZVTicketPaymentTableViewCell> card(int row, int section = 0) const {
        return std::dynamic_pointer_cast<ZVTicketPaymentTableViewCell>(screen->tableView()->cellForRow({section, row}));
    }
};

TEST(ZVBillsPaymentViewController, AppearingLoadsTheFirstPageIntoCards) {
    Screen s("ARGENTINA");
    ASSERT_EQ(s.installments->requests.size(), 1u);
    // One open and one closed bill are sent, and both become rows: the list doesn't filter out the
    // closed one.
    s.answer(Result<std::vector<Installment>>::success({support::bill(5001, true, true), support::bill(5002, false)}));
    EXPECT_EQ(s.screen->tableView()->numberOfSections(), 1);
    EXPECT_EQ(s.screen->tableView()->numberOfRows(0), 2);
    ASSERT_TRUE(s.card(0));
    EXPECT_EQ(s.card(0)->accessibilityIdentifier, "bills.ticket.5001");
}

// Two answers are needed here. The empty first page triggers a second request for the whole debt,
// and the screen settles after that one is answered.
TEST(ZVBillsPaymentViewController, MexicoKeepsThePayReferenceAboveTheEmptyMessage) {
    Screen s("MEXICO");
    s.answer(Result<std::vector<Installment>>::success({}));
    // No open bill at all: the debt check asks for everything, then the card-payment row goes.
    s.answer(Result<std::vector<Installment>>::success({}));
    // Mexico starts with three sections: pay reference, card payment and bills. Losing the card
    // payment leaves two, with the pay reference still at index 0.
    ASSERT_EQ(s.screen->tableView()->numberOfSections(), 2);
    EXPECT_EQ(s.screen->tableView()->numberOfRows(0), 1);
    ASSERT_TRUE(s.screen->loadErrorView());
    // The message starts exactly where the pay-reference row ends, so it covers the empty list and
    // leaves that row in view.
    EXPECT_EQ(s.screen->loadErrorView()->frame().minY(), ZVBillsPaymentViewController::heightOfPayReferenceCell);
    ASSERT_TRUE(s.screen->errorView());
    EXPECT_EQ(s.screen->errorView()->errorLabel->text(), Zadovov::localized("bills-payment.error.is-empty"));
    // An empty list is a valid answer, not a failure, so no retry is offered.
    EXPECT_TRUE(s.screen->errorView()->tryAgainButton->isHidden());
}

TEST(ZVBillsPaymentViewController, AFailedFirstPageCoversTheListWithARetry) {
    Screen s("CHILE");
    s.answer(Result<std::vector<Installment>>::error("down"));
    ASSERT_TRUE(s.screen->errorView());
    EXPECT_EQ(s.screen->errorView()->errorLabel->text(), Zadovov::localized("bills-payment.error.load"));
    EXPECT_FALSE(s.screen->errorView()->tryAgainButton->isHidden());
    // The container that sits below the pay reference in Mexico's empty case isn't used for a
    // failed load.
    EXPECT_FALSE(s.screen->loadErrorView());
    s.screen->errorView()->tryAgainButtonPressed();
    ASSERT_EQ(s.installments->requests.size(), 2u);
    // The retry asks for page 1 again. A failed load must not move the page forward, or the first
    // bills would be skipped.
    EXPECT_EQ(s.installments->requests[1].integer("page"), 1);
    s.answer(Result<std::vector<Installment>>::success({support::bill(7106, true)}));
    EXPECT_EQ(s.screen->tableView()->numberOfRows(0), 1);
}

// An open, overdue bill in Argentina is the case in which the card shows its pay button.
TEST(ZVBillsPaymentViewController, PayingOpensTheBillPaymentPageOverHttps) {
    Screen s("ARGENTINA");
    s.answer(Result<std::vector<Installment>>::success({support::bill(5001, true, true)}));
    auto card = s.card(0);
    ASSERT_TRUE(card);
    // The tap below calls the handler directly and would work on a hidden button too, so
    // visibility is checked first.
    ASSERT_FALSE(card->payButton->isHidden());
    card->didTouchPayButton();
    auto browser = std::dynamic_pointer_cast<sdk::SafariViewController>(s.screen->presentedViewController());
    ASSERT_TRUE(browser);
    // The base is read from the settings instead of being written out, so the test fixes just the
    // path and the query. The factura value is the bill's number, 5001, and not its order number,
    // 1005001.
    const auto base = Zadovov::payments::paymentSettings::value("BILL_PAYMENT_URL").value_or("");
    EXPECT_EQ(browser->url(), base + "/mp/index.php/pagar?factura=5001");
}

// A payment page whose address is not over https never opens, and nothing else happens.
TEST(ZVBillsPaymentViewController, APaymentPageNotOverHttpsOpensNothing) {
    ::setenv("ZV_INFO_BILL_PAYMENT_URL", "http://pagos.example", 1);
    // The override is in place before the screen is built and is removed after the tap, so the
    // address is plain http whenever the screen reads it.
    Screen s("ARGENTINA");
    s.answer(Result<std::vector<Installment>>::success({support::bill(5001, true, true)}));
    auto card = s.card(0);
    ASSERT_TRUE(card);
    card->didTouchPayButton();
    ::unsetenv("ZV_INFO_BILL_PAYMENT_URL");
    EXPECT_FALSE(s.screen->presentedViewController());
    // Passes both when no error view was ever made and when one exists but isn't attached to a
    // parent.
    EXPECT_FALSE(s.screen->errorView() && s.screen->errorView()->superview());
    // The list stays usable. A refused ticket differs: it shows a message and locks the table, as
    // the next test checks.
    EXPECT_TRUE(s.screen->tableView()->isUserInteractionEnabled);
}

TEST(ZVBillsPaymentViewController, ATicketOpensOnlyOverHttps) {
    Screen s("CHILE");
    s.answer(Result<std::vector<Installment>>::success({support::bill(7106, true)}));
    auto card = s.card(0);
    ASSERT_TRUE(card);
    card->didTouchDownloadTicketButton();
    // The download itself succeeds; it's the scheme of the returned address that the screen turns
    // down.
    s.installments->answerDownload(Result<std::string>::success("http://tickets.example/7106.pdf"));
    sdk::test::drainMainQueue();
    EXPECT_FALSE(s.screen->presentedViewController());
    ASSERT_TRUE(s.screen->errorView());
    EXPECT_EQ(s.screen->errorView()->errorLabel->text(), Zadovov::localized("order_dropdown_menu.error_url.text"));
    // The table takes no touches while the message is up, and the button on the message gives them
    // back. Without that release the list would stay frozen.
    EXPECT_FALSE(s.screen->tableView()->isUserInteractionEnabled);
    s.screen->errorView()->tryAgainButtonPressed();
    EXPECT_TRUE(s.screen->tableView()->isUserInteractionEnabled);
    // The second download starts from a new tap on the same card, and this time the https address
    // is opened unchanged.
    card->didTouchDownloadTicketButton();
    s.installments->answerDownload(Result<std::string>::success("https://tickets.example/7106.pdf"));
    auto browser = std::dynamic_pointer_cast<sdk::SafariViewController>(s.screen->presentedViewController());
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->url(), "https://tickets.example/7106.pdf");
}

TEST(ZVBillsPaymentViewController, PeruOrderNumbersOpenNothingElsewhereTheDetail) {
    std::vector<std::string> opened;
    auto& environment = Zadovov::payments::ZVPaymentsEnvironment::shared();
    // Replaces the factory in the shared environment with one that records each requested id and
    // returns a plain controller, so the count shows whether a detail was asked for.
    environment.makeOrderDetail = [&](const std::string& id) -> std::shared_ptr<sdk::ViewController> {
        opened.push_back(id);
        return std::make_shared<sdk::ViewController>();
    };
    for (const auto& [country, expected] : {std::pair{"PERU", 0u}, std::pair{"CHILE", 1u}}) {
        SCOPED_TRACE(country);
        // Emptied on each round, so Chile's count of 1 can't include anything left over from Peru.
        opened.clear();
        Screen s(country);
        s.answer(Result<std::vector<Installment>>::success({support::bill(9303, true)}));
        auto card = s.card(0);
        ASSERT_TRUE(card);
        card->didTouchNumber();
        EXPECT_EQ(opened.size(), expected);
    }
    // The factory captures a local vector by reference and the environment outlives this test, so
    // it must be taken out before the vector goes away.
    environment.makeOrderDetail = nullptr;
}

}  // namespace
}  // namespace ZadovovTest::zv_bills_payment_view_controller_test
