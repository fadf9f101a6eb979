// ZVTicketPaymentViewModel.cpp — a bill row's texts, rules and ticket download.
#include "features/payments/bills/ZVTicketPaymentViewModel.h"

#include <cstdio>

#include <sdk/foundation/StringFormat.h>

#include <VizGraphQLClient/VizGraphQLClient.h>

#include "features/payments/ZVPaymentLinks.h"
#include "platform/uikit/DateHelper.h"
#include "platform/uikit/Localization.h"

namespace Zadovov::payments {

// The parameter named installment hides the member inside this list, so the move takes from the
// parameter. The member is const: a changed bill needs a new view model.
ZVTicketPaymentViewModel::ZVTicketPaymentViewModel(Installment installment, ZVTicketPaymentAction orderNumberAction,
                                                   ZVTicketPaymentAction payAction,
                                                   std::shared_ptr<GraphQLInstallmentsClientProtocol> client)
    : installment(std::move(installment)),
      orderNumberButtonPressedAction(std::move(orderNumberAction)),
      payButtonPressedAction(std::move(payAction)),
      graphQLInstallmentProtocol(client ? std::move(client)
                                        : std::make_shared<GraphQLInstallmentsClient>(
                                              VizGraphQLClient::VizGraphQLClient::shared())) {}

double ZVTicketPaymentViewModel::shownAmount() const {
    // Both conditions matter: a closed bill ignores any balance it still carries, and an open one
    // without a balance falls back to its original value.
    if (installment.isOpen && installment.currentOpenBalance) return *installment.currentOpenBalance;
    return installment.originalValue;
}

std::string ZVTicketPaymentViewModel::orderNumberText() const {
    const auto format = localized("bills-payment.order-number");
    // A text that takes no argument is followed by the number.
    if (format.find('%') == std::string::npos) return format + std::to_string(installment.orderingNumber);
    return sdk::formatString(format, {std::int64_t{installment.orderingNumber}});
}

std::string ZVTicketPaymentViewModel::expirationText() const {
    const auto key = installment.isOverdue ? "bills-payment.expired-from" : "bills-payment.expired-date";
    std::string date;
    // A due date that cannot be parsed leaves the date empty, and the surrounding text is still
    // shown.
    if (const auto parsed = toDate(installment.dueDate)) date = DateHelper::shared().shortDateFormatter().string(*parsed);
    return sdk::formatString(localized(key), {date});
}

std::string ZVTicketPaymentViewModel::amountText() const {
    const auto cents = centsOf(shownAmount());
    // The sign is split off because whole-number division would lose it on small amounts: -5 cents
    // has 0 whole units, and is written as "-" and then "0.05". An amount of 123450 cents gives
    // "1234.50".
    const auto magnitude = cents < 0 ? -cents : cents;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%s%lld.%02lld", cents < 0 ? "-" : "", static_cast<long long>(magnitude / 100),
                  static_cast<long long>(magnitude % 100));
    return localized("currency_symbol") + buffer;
}

bool ZVTicketPaymentViewModel::isSettled() const {
    const auto s = status();
    return s == BillPaymentStatus::paid || s == BillPaymentStatus::canceled;
}

bool ZVTicketPaymentViewModel::canPayOnline() const {
    const auto s = status();
    // Paid and canceled bills stop here, which keeps the pay button off settled cards.
    if (s != BillPaymentStatus::outstanding && s != BillPaymentStatus::expired) return false;
    if (currentCountry() != ZVCountry::argentina) return false;
    // The comparison is made in whole cents rather than on the floating-point value. A negative
    // amount also passes, as only 0 is refused.
    return centsOf(shownAmount()) != 0;
}

void ZVTicketPaymentViewModel::downloadTicket(std::function<void(std::string, bool)> completion) {
    // The ticket is asked for by the bill's number, not the order's. The callback captures only
    // the completion, so it does not depend on this view model still existing.
    graphQLInstallmentProtocol->fetchInstallmentDownload(
        std::to_string(installment.number), [completion = std::move(completion)](Result<std::string> result) {
            if (!completion) return;
            if (const auto* address = result.successValue()) {
                completion(*address, false);
                return;
            }
            // A failure without a message is reported as an empty text, so callers must go by the
            // flag and not by the text.
            completion(result.errorMessage() ? *result.errorMessage() : std::string(), true);
        });
}

}  // namespace Zadovov::payments
