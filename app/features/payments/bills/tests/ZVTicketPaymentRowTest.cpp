// ZVTicketPaymentRowTest.cpp — a bill row's texts and rules, the actions its card shows, and the
// ticket download handed to the row's owner.
#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>

#include "features/payments/bills/ZVTicketPaymentTableViewCell.h"
#include "features/payments/tests/PaymentsTestSupport.h"
#include "platform/uikit/Localization.h"

namespace ZadovovTest::zv_ticket_payment_row_test {
namespace {

namespace support = payments_test_support;
using Zadovov::Installment;
using Zadovov::Result;
using Zadovov::payments::BillPaymentStatus;
using Zadovov::payments::ZVTicketPaymentTableViewCell;
using Zadovov::payments::ZVTicketPaymentViewModel;

// Makes a row without pay or order actions. Each row gets a fake client of its own unless the test
// passes one in to inspect the downloads.
std::shared_ptr<ZVTicketPaymentViewModel> row(Installment bill, std::shared_ptr<support::FakeInstallments> client = nullptr) {
    if (!client) client = std::make_shared<support::FakeInstallments>();
    return std::make_shared<ZVTicketPaymentViewModel>(std::move(bill), nullptr, nullptr, client);
}

// The model is set before configure(), which fills the card from it. The country has to be
// selected even earlier, since texts and buttons depend on it.
std::shared_ptr<ZVTicketPaymentTableViewCell> cellFor(std::shared_ptr<ZVTicketPaymentViewModel> model) {
    auto cell = std::make_shared<ZVTicketPaymentTableViewCell>();
    cell->viewModel = std::move(model);
    cell->configure();
    return cell;
}

TEST(ZVTicketPaymentRow, TextsOfABill) {
    support::selectCountry("ARGENTINA");
    auto bill = support::bill(5001, true, true, 1234.5, 1234.5);
    const auto model = row(bill);
    // The amount has two decimals, so 1234.5 is shown as 1234.50 after the country's currency
    // symbol.
    EXPECT_EQ(model->amountText(), Zadovov::localized("currency_symbol") + "1234.50");
    // The test bill's order number is its own number plus 1000000, so 5001 gives 1005001.
    EXPECT_NE(model->orderNumberText().find("1005001"), std::string::npos);
    EXPECT_NE(model->expirationText().find("05/06/2024"), std::string::npos);
    bill.dueDate = "yesterday";
    // A due date that can't be read leaves the text without a date. The missing slash shows that
    // neither the raw word nor a made-up date was formatted.
    EXPECT_EQ(row(bill)->expirationText().find("/"), std::string::npos);
    // A closed bill shows its value even with a balance; an open one without a balance too.
    EXPECT_EQ(row(support::bill(1, false, false, 300, 120))->shownAmount(), 300);
    EXPECT_EQ(row(support::bill(1, true, false, 300, std::nullopt))->shownAmount(), 300);
    // With the bill open and a balance present, the balance wins: 120 is shown and not the value
    // of 300.
    EXPECT_EQ(row(support::bill(1, true, false, 300, 120))->shownAmount(), 120);
}

// On a screen wider than the card was drawn for, it keeps 8 points from both sides of its row
// and its status and right-hand action keep to its trailing edge.
TEST(ZVTicketPaymentRow, TheCardKeepsTheSameRoomAtBothSidesOfItsRow) {
    support::selectCountry("ARGENTINA");
    auto cell = cellFor(row(support::bill(5001, true, true, 1234.5, 1234.5)));
    // The same cell is laid out twice, so the second width also proves that the frames follow a
    // resize.
    for (const double width : {390.0, 430.0}) {
        SCOPED_TRACE(width);
        cell->setFrame({0, 0, width, ZVTicketPaymentTableViewCell::height});
        cell->layoutIfNeeded();
        EXPECT_EQ(cell->shadowView->frame().x(), 8);
        EXPECT_EQ(cell->shadowView->frame().maxX(), width - 8);
        // On a row of 390 points the card runs from 8 to 382, which makes it 374 wide.
        EXPECT_EQ(cell->statusLineView->frame().width(), width - 16);
        // Measured inside the card, not the row: on 390 points the card is 374 wide and its
        // content stops 16 short of that, at 358.
        EXPECT_EQ(cell->statusView->frame().maxX(), width - 16 - 16);
        EXPECT_EQ(cell->payButton->frame().maxX(), width - 16 - 16);
        EXPECT_EQ(cell->separatorView->frame().maxX(), width - 16 - 16);
    }
}

// The card ends a little under its last row: the items row where it shows, else the buttons
// (Peru's bills), so no card holds an empty band.
TEST(ZVTicketPaymentRow, TheCardEndsUnderItsLastRow) {
    struct Case {
        const char* country;
        double rowHeight;
    };
    for (const Case& c : {Case{"ARGENTINA", ZVTicketPaymentTableViewCell::height}, Case{"PERU", ZVTicketPaymentTableViewCell::heightWithoutItems}}) {
        SCOPED_TRACE(c.country);
        support::selectCountry(c.country);
        // The height follows the selected country, so it has to be asked for after the selection
        // and can't be kept across a country change.
        EXPECT_EQ(ZVTicketPaymentTableViewCell::rowHeight(), c.rowHeight);
        auto cell = cellFor(row(support::bill(5001, true, true, 1234.5, 1234.5)));
        cell->setFrame({0, 0, 390, ZVTicketPaymentTableViewCell::rowHeight()});
        cell->layoutIfNeeded();
        const auto card = cell->shadowView->frame();
        EXPECT_LE(card.maxY(), ZVTicketPaymentTableViewCell::rowHeight());
        // Peru's card hides the items label, which leaves the download button as the lowest
        // visible element.
        const auto last = cell->itemsLabel->isHidden() ? cell->downloadTicketButton->frame() : cell->itemsLabel->frame();
        EXPECT_LE(last.maxY(), card.height());
        // Together with the line above, this keeps the space under the last element between 0 and
        // 16 points: nothing is cut off and no wide gap remains.
        EXPECT_LE(card.height() - last.maxY(), 16);
        EXPECT_EQ(cell->mainView->frame().height(), card.height());
    }
}

TEST(ZVTicketPaymentRow, WhichActionsTheCardShows) {
    // The flags state which elements are visible, in the order they are checked in the loop.
    struct Case {
        const char* name;
        const char* country;
        Installment bill;
        bool pay, download, payMethods, paid, items;
    };
    // The first two entries differ just by country: the same overdue bill offers paying in
    // Argentina and the payment methods in Chile. In no entry do both show, and a paid or canceled
    // bill shows neither.
    const Case cases[] = {
        {"overdue in Argentina", "ARGENTINA", support::bill(1, true, true), true, true, false, false, true},
        {"the same in Chile", "CHILE", support::bill(1, true, true), false, true, true, false, true},
        {"open with nothing to pay", "ARGENTINA", support::bill(1, true, false, 0, std::nullopt), false, true, true, false, true},
        {"paid", "ARGENTINA", support::bill(1, false), false, false, false, true, true},
        {"canceled order", "ARGENTINA", support::bill(1, true, true, 100, 100, 2), false, false, false, true, true},
        {"Peru without items", "PERU", support::bill(1, true), false, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Selected before the cell is made, because the visible actions are decided while it is
        // configured.
        support::selectCountry(c.country);
        auto cell = cellFor(row(c.bill));
        EXPECT_EQ(!cell->payButton->isHidden(), c.pay);
        EXPECT_EQ(!cell->downloadTicketButton->isHidden(), c.download);
        EXPECT_EQ(!cell->payMethodsButton->isHidden(), c.payMethods);
        EXPECT_EQ(!cell->labelPaid->isHidden(), c.paid);
        EXPECT_EQ(!cell->itemsLabel->isHidden(), c.items);
        // Stays hidden in each of these cases, so it needs no flag in the table.
        EXPECT_TRUE(cell->payMethodsLeft->isHidden());
    }
    support::selectCountry("ARGENTINA");
    // This bill is open, overdue and has a balance of 100, yet the canceled status takes
    // precedence and removes the pay button.
    auto canceled = cellFor(row(support::bill(1, true, true, 100, 100, 2)));
    EXPECT_EQ(canceled->viewModel->status(), BillPaymentStatus::canceled);
    // The label for paid bills also carries the canceled text, which is why the canceled entry
    // above expects it to be visible.
    EXPECT_EQ(canceled->labelPaid->text(), Zadovov::localized("bills-payment.cancelled-description"));
    EXPECT_EQ(canceled->statusLabel->text(), Zadovov::uppercased(Zadovov::localized("bills-payment.canceled")));
}

// The cell asks for the ticket but doesn't open it. It reports the start, the address or the
// failure to its owner through three callbacks.
TEST(ZVTicketPaymentRow, TheTicketAddressOrTheFailureReachesTheOwner) {
    support::selectCountry("ARGENTINA");
    auto client = std::make_shared<support::FakeInstallments>();
    auto cell = cellFor(row(support::bill(5001, true), client));
    std::vector<std::string> seen;
    cell->downloadStarted = [&] { seen.push_back("started"); };
    cell->goToDownload = [&](std::string address) { seen.push_back(address); };
    cell->downloadFailed = [&] { seen.push_back("failed"); };
    cell->didTouchDownloadTicketButton();
    EXPECT_EQ(client->downloads, (std::vector<std::string>{"5001"}));
    // The button is off while an answer is pending, so a second tap can't start another download.
    // Success and failure must both turn it on again, or the ticket could not be requested
    // anymore.
    EXPECT_FALSE(cell->downloadTicketButton->isEnabled());
    client->answerDownload(Result<std::string>::success("https://tickets.example/5001.pdf"));
    EXPECT_TRUE(cell->downloadTicketButton->isEnabled());
    cell->didTouchDownloadTicketButton();
    client->answerDownload(Result<std::string>::error(Zadovov::localized("error_load_empty")));
    // The owner learns that a download failed but not why, as the failure callback takes no text.
    // Each attempt logs its own "started".
    EXPECT_EQ(seen, (std::vector<std::string>{"started", "https://tickets.example/5001.pdf", "started", "failed"}));
    EXPECT_TRUE(cell->downloadTicketButton->isEnabled());
    // Done by hand, since this test holds the client directly and has no fixture to clear it.
    client->clear();
}

TEST(ZVTicketPaymentRow, TheItemsAndOrderNumberTaps) {
    support::selectCountry("ARGENTINA");
    std::vector<std::string> seen;
    auto model = std::make_shared<ZVTicketPaymentViewModel>(
        support::bill(7, true, false, 300, 120),
        [&](std::optional<std::string> text, auto cell) { seen.push_back("order " + text.value_or("") + (cell ? " cell" : "")); },
        nullptr, std::make_shared<support::FakeInstallments>());
    auto cell = cellFor(model);
    cell->goToOrderItems = [&](std::string number, std::optional<double> amount) {
        // The amount is cut to a whole number for a short text, and a missing one would read as
        // -1.
        seen.push_back("items " + number + " " + std::to_string(static_cast<int>(amount.value_or(-1))));
    };
    cell->itemDetails();
    cell->didTouchNumber();
    cell->didTouchPayButton();  // no pay action: nothing
    // The items tap passes on the balance, 120. The trailing "cell" proves that the order action
    // received the cell itself and not null.
    EXPECT_EQ(seen, (std::vector<std::string>{"items 1000007 120", "order 1000007 cell"}));
    // An open bill without a balance opens no items.
    auto noBalance = cellFor(row(support::bill(8, true, false, 300, std::nullopt)));
    noBalance->goToOrderItems = [&](std::string, std::optional<double>) { seen.push_back("unexpected"); };
    noBalance->itemDetails();
    // The count is still 2, so the handler above wasn't called. The row can show 300 as its amount
    // here, but without a balance there is none to open the items with.
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace ZadovovTest::zv_ticket_payment_row_test
