// ZVBillsPaymentViewModel.cpp — paging the bills, the Mexican debit check and the row actions.
#include "features/payments/bills/ZVBillsPaymentViewModel.h"

#include <algorithm>

#include <VizGraphQLClient/VizGraphQLClient.h>

#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/uikit/Localization.h"

namespace Zadovov::payments {

namespace zv_bills_payment_view_model {
namespace {

bool isMexico() { return currentCountry() == ZVCountry::mexico; }

// An empty list has no open installment, so an empty page counts as without debit and, as a first
// page in Mexico, leads to the second request in `checkDebit`.
bool anyOpen(const std::vector<Installment>& installments) {
    return std::any_of(installments.begin(), installments.end(), [](const Installment& i) { return i.isOpen; });
}

// "userCode" as the consultant's decimal code, or no entry without a consultant.
void writeUserCode(ZVRequestFilter& filter, const std::optional<ZVUser>& user) {
    // Properties that are null or not a JSON object are replaced by an empty object, since the
    // keyed write below needs one. Other entries of an existing object stay.
    if (!filter.customProperties || !filter.customProperties->is_object()) filter.customProperties = ZVParameters::object();
    // The code must be stored as text: `installmentsRequest` passes "userCode" on only when it is
    // a string, so a number would silently vanish from the request. Code 1234 becomes "1234".
    // Without a consultant the entry is erased, so that no earlier code lingers.
    if (user)
        (*filter.customProperties)[std::string(ZVRequestFilter::userCode)] = std::to_string(user->code);
    else
        filter.customProperties->erase(std::string(ZVRequestFilter::userCode));
}

}  // namespace
}  // namespace zv_bills_payment_view_model

// `sections` receives copies of the section fields, so their data must be filled in first, and
// later changes to a field do not reach the list. The country is read once, at construction.
ZVPaymentTableStructure::ZVPaymentTableStructure() {
    payReferenceSection.data = {payReferenceData};
    cardPaymentSection.data = {cardPaymentData};
    paymentSection.data = {paymentData};
    if (zv_bills_payment_view_model::isMexico())
        sections = {payReferenceSection, cardPaymentSection, paymentSection};
    else
        sections = {paymentSection};
}

// Positions shift with the country and with the removal in `applyPage`, so a section has to be
// asked for its type. In Mexico the bills start at index 2 and move to 1 once the card-payment
// section is gone; elsewhere they are at 0, and index 1 gives nothing.
std::optional<TypeOfCell> ZVPaymentTableStructure::typeOf(int section) const {
    if (section < 0 || static_cast<std::size_t>(section) >= sections.size()) return std::nullopt;
    const auto& data = sections[static_cast<std::size_t>(section)].data;
    if (data.empty()) return std::nullopt;
    return data.front().typeCell;
}

// Builds a self-contained request from copies, so both arguments may go out of scope while the
// answer is pending; `checkDebit` relies on this with its local filter and strategy. A property
// that is absent or of the wrong JSON type is left out without an error.
ZVNotificationRequestFilter installmentsRequest(const ZVRequestFilter& filter, const ZVInstallmentsRequestStrategy& strategy) {
    ZVNotificationRequestFilter out;
    if (filter.customProperties && filter.customProperties->is_object()) {
        for (const auto& key : {ZVRequestFilter::userCode, ZVRequestFilter::number}) {
            auto it = filter.customProperties->find(std::string(key));
            if (it != filter.customProperties->end() && it->is_string())
                out.customProperties[std::string(key)] = it->get<std::string>();
        }
        for (const auto& key : {ZVRequestFilter::page, ZVRequestFilter::pageSize}) {
            auto it = filter.customProperties->find(std::string(key));
            if (it != filter.customProperties->end() && it->is_number_integer())
                out.customProperties[std::string(key)] = it->get<std::int64_t>();
        }
    }
    // Only the first filter definition is sent. All of its options go along, selected or not, each
    // with its own flag; null options are skipped.
    if (!strategy.filterDefinitions.empty() && strategy.filterDefinitions.front()) {
        const auto& first = *strategy.filterDefinitions.front();
        ZVNotificationFilter chosen;
        chosen.name = first.name();
        for (const auto& option : first.options())
            if (option) chosen.options.push_back({option->name(), option->code(), option->isSelected()});
        out.filters.push_back(std::move(chosen));
    }
    return out;
}

std::shared_ptr<ZVBillsPaymentViewModel> ZVBillsPaymentViewModel::make(Dependencies dependencies) {
    return make(loadStoredUser(), std::move(dependencies));
}

std::shared_ptr<ZVBillsPaymentViewModel> ZVBillsPaymentViewModel::make(std::optional<ZVUser> user, Dependencies dependencies) {
    // `make_shared` cannot reach the protected constructor, hence the plain `new`. The object must
    // be owned by a `shared_ptr`, because the callbacks hold it through `weak_from_this`;
    // otherwise that pointer would be empty and their answers would be dropped.
    return std::shared_ptr<ZVBillsPaymentViewModel>(new ZVBillsPaymentViewModel(std::move(user), std::move(dependencies)));
}

ZVBillsPaymentViewModel::ZVBillsPaymentViewModel(std::optional<ZVUser> user, Dependencies dependencies)
    : user(std::move(user)),
      viewTitle(localized("bills.title")),
      requestFilter(nullptr),
      strategy_(std::make_shared<ZVInstallmentsRequestStrategy>()),
      deps_(std::move(dependencies)) {
    auto shared = VizGraphQLClient::VizGraphQLClient::shared();
    // A client handed in through the dependencies is kept; only an empty one is filled, so each
    // can be replaced on its own.
    if (!deps_.installments) deps_.installments = std::make_shared<GraphQLInstallmentsClient>(shared);
    if (!deps_.orders) deps_.orders = std::make_shared<GraphQLOrderClient>(shared);
    requestFilter.requestStrategy = strategy_;
    requestFilter.customProperties = ZVParameters::object();
    // `this->user` is needed here: the parameter of the same name has already been moved from.
    zv_bills_payment_view_model::writeUserCode(requestFilter, this->user);
    updatePageParameters();
}

// Copies the paging handler's state into the filter, which is what the request is built from, so
// it has to run after each change of page. Both values are stored as integers because
// `installmentsRequest` ignores other types. If the properties are not an object they start
// afresh, and "userCode" is then gone as well.
void ZVBillsPaymentViewModel::updatePageParameters() {
    if (!requestFilter.customProperties || !requestFilter.customProperties->is_object())
        requestFilter.customProperties = ZVParameters::object();
    (*requestFilter.customProperties)[std::string(ZVRequestFilter::page)] = std::int64_t{paginatedTableHandler.currentPage};
    (*requestFilter.customProperties)[std::string(ZVRequestFilter::pageSize)] = std::int64_t{paginatedTableHandler.pageSize};
}

void ZVBillsPaymentViewModel::fetch(const ZVRequestFilter& filter, const ZVInstallmentsRequestStrategy& strategy,
                                    std::function<void(ZVBillsPaymentViewModel&, const Result<std::vector<Installment>>&)> handler) {
    std::weak_ptr<ZVBillsPaymentViewModel> weak = weak_from_this();
    // The number is captured when the request is sent and compared when the answer arrives.
    // Next-page and debit requests do not raise it, so they stay valid until the next `loadBills`.
    const auto generation = generation_;
    deps_.installments->fetchInstallments(installmentsRequest(filter, strategy),
                                          [weak, generation, handler](Result<std::vector<Installment>> result) {
                                              auto self = weak.lock();
                                              // A later first-page load replaced this request: its
                                              // answer would put the bills of an older filter or page
                                              // over the ones asked for since.
                                              if (!self || self->generation_ != generation) return;
                                              handler(*self, result);
                                          });
}

// Sends the page number that `requestFilter` holds at this moment; paging has to be reset and
// written with `updatePageParameters` beforehand for this to be the first page.
void ZVBillsPaymentViewModel::loadBills(bool showLoading) {
    ++generation_;
    if (ticketPaymentViewModels) ticketPaymentViewModels->clear();
    // Reports the emptied list at once, so the old bills leave the table before the answer comes.
    // Listeners therefore get this callback with no rows, and again when rows arrive.
    if (onBillPaymentsDidLoad) onBillPaymentsDidLoad();
    if (showLoading && onBillPaymentIsLoading) onBillPaymentIsLoading();
    fetch(requestFilter, *strategy_,
          [](ZVBillsPaymentViewModel& self, const Result<std::vector<Installment>>& result) { self.handlePage(result, false); });
}

void ZVBillsPaymentViewModel::loadNextPage() {
    if (!paginatedTableHandler.canFetchNextPage()) return;
    paginatedTableHandler.nextPage();
    // Must come between the page step and the fetch: without it the same page would be requested
    // again and its bills appended twice.
    updatePageParameters();
    fetch(requestFilter, *strategy_,
          [](ZVBillsPaymentViewModel& self, const Result<std::vector<Installment>>& result) { self.handlePage(result, true); });
}

void ZVBillsPaymentViewModel::handlePage(const Result<std::vector<Installment>>& result, bool isNextPage) {
    const auto* page = result.successValue();
    if (!page) {
        paginatedTableHandler.finish();
        if (noMorePages) noMorePages();
        // Only a failed first page is reported as an error. When a later page fails, paging ends
        // and the bills already loaded stay.
        if (!isNextPage && onBillPaymentsLoadFailed) onBillPaymentsLoadFailed();
        return;
    }
    const bool hasDebit = zv_bills_payment_view_model::anyOpen(*page);
    // One page cannot prove that there is no debt. If the 15 bills of the first page are all
    // closed but the 16th is open, only a request for everything finds it. An open bill on the
    // page settles the question without that request.
    if (zv_bills_payment_view_model::isMexico() && !isNextPage && !hasDebit) {
        checkDebit(*page, isNextPage);
        return;
    }
    applyPage(*page, isNextPage, hasDebit);
}

// Takes the page by value because the result it came from may be gone when the second answer
// arrives; the callback then owns the copy.
void ZVBillsPaymentViewModel::checkDebit(std::vector<Installment> page, bool isNextPage) {
    // Every installment of the consultant at once: a filter of its own without paging.
    ZVInstallmentsRequestStrategy allStrategy;
    ZVRequestFilter all(nullptr);
    zv_bills_payment_view_model::writeUserCode(all, user);
    fetch(all, allStrategy,
          [page = std::move(page), isNextPage](ZVBillsPaymentViewModel& self, const Result<std::vector<Installment>>& result) {
              const auto* everything = result.successValue();
              if (!everything) {
                  // A failed check counts as a failed first page: `handlePage` reports the error
                  // and the page already received is not shown.
                  self.handlePage(result, isNextPage);
                  return;
              }
              self.applyPage(page, isNextPage, zv_bills_payment_view_model::anyOpen(*everything));
          });
}

void ZVBillsPaymentViewModel::applyPage(const std::vector<Installment>& page, bool isNextPage, bool hasDebit) {
    // A page shorter than 15 is the last one. A full page leaves the end open: with exactly 30
    // bills, a third request comes back empty and is handled below.
    if (static_cast<int>(page.size()) < pageSize) paginatedTableHandler.finish();
    paginatedTableHandler.pageDidLoad();
    if (zv_bills_payment_view_model::isMexico()) {
        if (!isNextPage && !hasDebit) {
            auto& sections = tableStructure.sections;
            sections.erase(std::remove_if(sections.begin(), sections.end(),
                                          [](const ZVTableStructureSections& s) {
                                              return !s.data.empty() && s.data.front().typeCell == TypeOfCell::cardPayment;
                                          }),
                           sections.end());
        }
        if (onHasDebitUpdate) onHasDebitUpdate(hasDebit);
    }
    if (page.empty()) {
        // An empty page means "no bills" only while no rows are held. With rows present it just
        // marks the end of the list.
        if (!ticketPaymentViewModels || ticketPaymentViewModels->empty()) {
            if (onBillPaymentsIsEmpty) onBillPaymentsIsEmpty();
        } else {
            paginatedTableHandler.finish();
            if (noMorePages) noMorePages();
        }
        return;
    }
    std::vector<std::shared_ptr<ZVTicketPaymentViewModel>> rows;
    rows.reserve(page.size());
    for (const auto& installment : page)
        rows.push_back(std::make_shared<ZVTicketPaymentViewModel>(installment, didTouchNumberOrder, didTouchPayButton,
                                                                  deps_.installments));
    // A first page replaces the rows, a later one is added behind them in the order received.
    if (isNextPage && ticketPaymentViewModels) {
        ticketPaymentViewModels->insert(ticketPaymentViewModels->end(), rows.begin(), rows.end());
    } else {
        ticketPaymentViewModels = std::move(rows);
    }
    if (onBillPaymentsDidLoad) onBillPaymentsDidLoad();
}

void ZVBillsPaymentViewModel::showOrderDetail(std::optional<std::string> orderNumber) {
    if (orderNumber) {
        if (onOrderDetailDidLoad) onOrderDetailDidLoad(*orderNumber, ticketPaymentCell);
    } else if (onLoadFailed) {
        onLoadFailed(ticketPaymentCell);
    }
}

// Ends in one of three ways: an article, a failure, or neither. An article wins even if the
// failure flag is set. If the model is gone by then, nothing is called.
void ZVBillsPaymentViewModel::loadHelpArticle() {
    std::weak_ptr<ZVBillsPaymentViewModel> weak = weak_from_this();
    loadPaymentMethodsArticle([weak](std::optional<ZVHelpArticle> article, bool failed) {
        auto self = weak.lock();
        if (!self) return;
        if (article) {
            if (self->onHelpArticleDidLoad) self->onHelpArticleDidLoad(*article);
        } else if (failed) {
            if (self->onLoadFailed) self->onLoadFailed(self->ticketPaymentCell);
        } else if (self->onHelpArticleMissing) {
            self->onHelpArticleMissing();
        }
    });
}

// The consultant is read from storage on each call, not taken from `user`. `completion` runs only
// on success and gets `balance` back unchanged; otherwise `onDataNotFound` is called, without a
// stored consultant even before this method returns. A reload of the bills in the meantime does
// not cancel the answer.
void ZVBillsPaymentViewModel::getOrder(const std::string& orderId, std::optional<double> balance,
                                       std::function<void(Order, std::optional<double>)> completion) {
    const auto stored = loadStoredUser();
    // Nothing is asked without a signed-in consultant; it is said, so the loader shown before goes.
    if (!stored) {
        if (onDataNotFound) onDataNotFound(localized("error_order.no_data"));
        return;
    }
    std::weak_ptr<ZVBillsPaymentViewModel> weak = weak_from_this();
    deps_.orders->fetchOrder(orderId, std::to_string(stored->code),
                             [weak, balance, completion](Result<Order> result) {
                                 auto self = weak.lock();
                                 if (!self) return;
                                 if (const auto* order = result.successValue()) {
                                     if (completion) completion(*order, balance);
                                     return;
                                 }
                                 if (self->onDataNotFound) self->onDataNotFound(localized("error_order.no_data"));
                             });
}

}  // namespace Zadovov::payments
