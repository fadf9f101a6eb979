// ZVBillsPaymentViewModel.h — the bills list's state: pages of installments turned into bill
// rows, the per-country sections of the list, the debit check, the order and help-article
// lookups behind a row's actions, and every outcome reported through callbacks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/payments/ZVPaymentsEnvironment.h"
#include "features/payments/bills/ZVInstallmentsRequestStrategy.h"
#include "features/payments/bills/ZVTicketPaymentViewModel.h"
#include "platform/graphql/clients/GraphQLOrderClient.h"
#include "platform/graphql/clients/GraphQLPaymentClients.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/uikit/TableControls.h"
#include "platform/uikit/Tabs.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov::payments {

// The sections of the bills list: in Mexico the pay reference and the card payment above the bills.
struct ZVPaymentTableStructure {
    ZVPaymentTableStructure();
    std::vector<ZVTableStructureSections> sections;
    ZVTableStructureData payReferenceData{TypeOfCell::payReference};
    ZVTableStructureData cardPaymentData{TypeOfCell::cardPayment};
    ZVTableStructureData paymentData{TypeOfCell::payment};
    ZVTableStructureSections payReferenceSection;
    ZVTableStructureSections cardPaymentSection;
    ZVTableStructureSections paymentSection;
    bool operator==(const ZVPaymentTableStructure&) const = default;
    // The cell type of a table section; nothing out of range.
    std::optional<TypeOfCell> typeOf(int section) const;
};

// The installments request a request filter stands for: "userCode" as text, "number" as text,
// "page" and "pageSize" as integers, and the first filter's options.
ZVNotificationRequestFilter installmentsRequest(const ZVRequestFilter& filter, const ZVInstallmentsRequestStrategy& strategy);

class ZVBillsPaymentViewModel : public ZVViewModel, public std::enable_shared_from_this<ZVBillsPaymentViewModel> {
public:
    static constexpr int pageSize = 15;

    struct Dependencies {
        std::shared_ptr<GraphQLInstallmentsClientProtocol> installments;  // empty: over the shared client
        std::shared_ptr<GraphQLOrderClientProtocol> orders;               // empty: over the shared client
    };

    // The bills of the signed-in consultant (the user stored under "ZVUserKey").
    static std::shared_ptr<ZVBillsPaymentViewModel> make(Dependencies dependencies = {});
    // The bills of the given consultant.
    static std::shared_ptr<ZVBillsPaymentViewModel> make(std::optional<ZVUser> user, Dependencies dependencies = {});

    void updatePageParameters();
    // The first page; the answers of every earlier request are dropped from now on.
    void loadBills(bool showLoading);
    void loadNextPage();
    void showOrderDetail(std::optional<std::string> orderNumber);
    void loadHelpArticle();
    // The order of a row's items: without a stored consultant, or when the order cannot be read,
    // `onDataNotFound` tells the screen.
    void getOrder(const std::string& orderId, std::optional<double> balance,
                  std::function<void(Order, std::optional<double>)> completion);

    std::optional<ZVUser> user;
    const std::string viewTitle;
    std::optional<std::vector<std::shared_ptr<ZVTicketPaymentViewModel>>> ticketPaymentViewModels;

    std::function<void(std::optional<std::string>)> onDataNotFound;
    std::function<void()> onBillPaymentsDidLoad;
    std::function<void(std::string, std::shared_ptr<ZVTicketPaymentTableViewCell>)> onOrderDetailDidLoad;
    std::function<void(ZVHelpArticle)> onHelpArticleDidLoad;
    // The article's answer held no article (no usable master reference, or none tagged): nothing
    // to report, only the loader to take away.
    std::function<void()> onHelpArticleMissing;
    std::function<void()> onBillPaymentsLoadFailed;
    std::function<void()> onBillPaymentsIsEmpty;
    std::function<void(bool)> onHasDebitUpdate;
    ZVTicketPaymentAction didTouchNumberOrder;
    ZVTicketPaymentAction didTouchPayButton;
    std::function<void()> onBillPaymentIsLoading;
    std::function<void()> noMorePages;
    std::function<void(std::shared_ptr<ZVTicketPaymentTableViewCell>)> onLoadFailed;

    std::shared_ptr<ZVTicketPaymentTableViewCell> ticketPaymentCell;
    ZVPaymentTableStructure tableStructure;
    ZVRequestFilter requestFilter;
    PaginatedTableHandler paginatedTableHandler{pageSize};

    const std::shared_ptr<ZVInstallmentsRequestStrategy>& strategy() const { return strategy_; }
    const std::shared_ptr<GraphQLInstallmentsClientProtocol>& installmentsClient() const { return deps_.installments; }

protected:
    ZVBillsPaymentViewModel(std::optional<ZVUser> user, Dependencies dependencies);

private:
    void handlePage(const Result<std::vector<Installment>>& result, bool isNextPage);
    void checkDebit(std::vector<Installment> page, bool isNextPage);
    void applyPage(const std::vector<Installment>& page, bool isNextPage, bool hasDebit);
    void fetch(const ZVRequestFilter& filter, const ZVInstallmentsRequestStrategy& strategy,
               std::function<void(ZVBillsPaymentViewModel&, const Result<std::vector<Installment>>&)> handler);

    std::shared_ptr<ZVInstallmentsRequestStrategy> strategy_;
    Dependencies deps_;
    // Grows with every first-page load: an answer to an older load is dropped.
    std::uint64_t generation_ = 0;
};

}  // namespace Zadovov::payments
