// ZVTicketPaymentViewModel.h — one bill as its row shows it: its status, texts and amount, which
// actions it offers, and the download of its payment ticket.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "features/payments/bills/BillPaymentStatus.h"
#include "platform/graphql/clients/GraphQLPaymentClients.h"

namespace Zadovov::payments {

class ZVTicketPaymentTableViewCell;

// What a row's order-number and pay taps hand their owner: the order's number and the row.
using ZVTicketPaymentAction =
    std::function<void(std::optional<std::string> text, std::shared_ptr<ZVTicketPaymentTableViewCell> cell)>;

class ZVTicketPaymentViewModel {
public:
    // Without a client the shared GraphQL client's installments client fetches the ticket.
    ZVTicketPaymentViewModel(Installment installment, ZVTicketPaymentAction orderNumberButtonPressedAction,
                             ZVTicketPaymentAction payButtonPressedAction,
                             std::shared_ptr<GraphQLInstallmentsClientProtocol> client = nullptr);

    const Installment installment;
    ZVTicketPaymentAction orderNumberButtonPressedAction;
    ZVTicketPaymentAction payButtonPressedAction;
    const std::shared_ptr<GraphQLInstallmentsClientProtocol> graphQLInstallmentProtocol;

    BillPaymentStatus status() const { return billPaymentStatus::of(installment); }
    // What is still to pay on an open bill with a balance, the bill's value otherwise.
    double shownAmount() const;
    // "bills-payment.order-number" with the order's number.
    std::string orderNumberText() const;
    // "bills-payment.expired-from" (overdue) or "bills-payment.expired-date" with the due date as
    // dd/MM/yyyy (empty when it cannot be read).
    std::string expirationText() const;
    // "currency_symbol" and the shown amount with two decimals, a point and no grouping.
    std::string amountText() const;
    bool isSettled() const;
    // Open or overdue, in Argentina, with an amount other than 0.
    bool canPayOnline() const;
    // The ticket's address from the gateway (never from a cache): (address, false), or (the
    // failure's text, true). Called once, on the main queue.
    void downloadTicket(std::function<void(std::string text, bool isError)> completion);
};

}  // namespace Zadovov::payments
