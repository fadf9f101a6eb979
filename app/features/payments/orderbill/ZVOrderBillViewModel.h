// ZVOrderBillViewModel.h — the bills of one order and what their rows ask for: the order's detail
// and items, the payment-methods article, the ticket, and paying a bill on the bill-payment page
// or, in Argentina with the hosted checkout switched on, on the checkout page.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/payments/ZVPaymentsEnvironment.h"
#include "features/payments/bills/ZVTicketPaymentViewModel.h"
#include "platform/graphql/clients/GraphQLOrderClient.h"
#include "platform/shell/AppEnvironment.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov::payments {

class ZVOrderBillViewModel final : public ZVViewModel, public std::enable_shared_from_this<ZVOrderBillViewModel> {
public:
    static constexpr std::string_view checkoutSwitch = "app_sorvex_payment";
    static constexpr std::string_view checkoutErrorText = "Oops, parece que hay un problema, intentá nuevamente más tarde.";

    struct Dependencies {
        std::shared_ptr<GraphQLOrderClientProtocol> orders;              // empty: over the shared client
        std::shared_ptr<GraphQLInstallmentsClientProtocol> installments;  // the rows' tickets; empty: shared
        std::function<bool()> checkoutEnabled;                           // empty: the remote switch, default off
        std::function<AppEnvironment()> environment;                     // empty: the build's environment
        std::function<std::optional<std::string>(std::string_view key)> setting;  // empty: the bundle's settings
    };

    static std::shared_ptr<ZVOrderBillViewModel> make(std::vector<Installment> installments, Dependencies dependencies = {});

    // The order of a row's items; without a stored consultant or when it cannot be read the
    // screen is told (`onLoadFailed`), so its spinner always stops.
    void getOrder(const std::string& orderId, std::function<void(Order)> completion);
    void fetchHelpArticle();
    // The bill-payment page of a bill for the screen to open (over https only); nothing for no
    // number or for an address that is none.
    void openBillPaymentPage(std::optional<std::int64_t> installmentNumber);
    // A checkout session for the bill, then its page: every failure reports `showSorvexError`.
    void startSorvexCheckout(std::optional<std::int64_t> userCode, const std::optional<Installment>& installment);
    // Whether a row's pay action takes the hosted checkout: Argentina with the switch on.
    bool usesCheckout() const;
    // The checkout page of a session: the environment's base, "/?session-id=" and the session,
    // "?metadata=" and the Base64 of "<bill>:<order>:<consultant>", each value percent-encoded;
    // nothing when that is no https address.
    std::optional<std::string> checkoutAddress(const std::string& sessionId, const Installment& installment,
                                               std::int64_t userCode) const;

    const std::vector<Installment> installments;
    std::shared_ptr<ZVTicketPaymentTableViewCell> ticketPaymentCell;

    ZVTicketPaymentAction didTouchPayButton;
    ZVTicketPaymentAction didTouchNumberOrder;
    std::function<void()> loadHelpArticle;
    std::function<void(ZVHelpArticle)> onHelpArticleDidLoad;
    // The article's requests failed or found none: nothing further to report.
    std::function<void()> onHelpArticleMissing;
    std::function<void(std::string, std::optional<double>)> goToOrderItems;
    std::function<void(std::string, std::shared_ptr<ZVTicketPaymentTableViewCell>)> onOrderDetailDidLoad;
    std::function<void()> onLoadFailed;
    std::function<void()> downloadStarted;
    std::function<void()> downloadFailed;
    std::function<void(std::string)> goToDownload;
    std::function<void(std::string)> openMLCheckout;
    std::function<void(std::string)> openSorvexCheckout;
    std::function<void(std::string)> showSorvexError;

    const std::shared_ptr<GraphQLInstallmentsClientProtocol>& installmentsClient() const { return deps_.installments; }

private:
    ZVOrderBillViewModel(std::vector<Installment> installments, Dependencies dependencies);
    std::optional<std::string> setting(std::string_view key) const;
    Dependencies deps_;
};

}  // namespace Zadovov::payments
