// OrdersTestSupport.h — recording fakes of the order, installments and document-store clients
// whose answers a test gives when it chooses.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/orders/ZVOrdersViewModel.h"

namespace ZadovovTest {

using namespace Zadovov;

// The order fake notes what a view model asks for and keeps the completion instead of calling it,
// so the test decides when an answer arrives and whether it succeeds. Paged calls are recorded as
// PageRequest values and their completions pile up in vectors, while the calls about a single
// order are recorded as text lines in asked and keep their latest completion in a slot. The
// installments fake works the same way with its filters and one slot. The free functions build a
// user, orders and status rows that a test can hand back through those completions.
struct PageRequest {
    std::optional<std::string> userId, leaderId;
    int64_t page = 0, pageSize = 0;
    std::optional<std::vector<int64_t>> state;
    std::optional<std::string> orderId;
    // Compares a whole recorded call at once. The optionals take part, so a missing orderId
    // differs from an empty one.
    bool operator==(const PageRequest&) const = default;
};

class FakeOrderClient final : public GraphQLOrderClientProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchOrders(std::optional<std::string> userId, std::optional<std::string> leaderId, int64_t page, int64_t pageSize,
                     std::optional<std::vector<int64_t>> state, std::optional<std::string> orderId,
                     std::function<void(Result<std::vector<Order>>)> completion) override {
        // Request and completion are added together, so orderPages[i] and ordersAnswers[i] belong
        // to the same call until clear() empties the answers.
        orderPages.push_back({userId, leaderId, page, pageSize, state, orderId});
        ordersAnswers.push_back(std::move(completion));
    }
    void fetchOrdersStatus(std::optional<std::string> userId, std::optional<std::string> leaderId, int64_t page,
                           int64_t pageSize, std::optional<std::vector<int64_t>> state, std::optional<std::string> orderId,
                           std::function<void(Result<std::vector<OrdersStatus>>)> completion) override {
        statusPages.push_back({userId, leaderId, page, pageSize, state, orderId});
        statusAnswers.push_back(std::move(completion));
    }
    void fetchOrder(const std::string& orderId, const std::string& userId, std::function<void(Result<Order>)> completion) override {
        asked.push_back("GetOrder " + orderId + " " + userId);
        // A second call overwrites a completion that was not answered yet; asked still lists both
        // calls.
        orderAnswer = std::move(completion);
    }
    void fetchOrderInvoice(const std::string& orderId, const std::string& userId,
                           std::function<void(Result<OrderInvoice>)> completion) override {
        asked.push_back("GetOrderInvoice " + orderId + " " + userId);
        invoiceAnswer = std::move(completion);
    }
    void fetchOrderReport(const std::string& orderId, std::function<void(Result<OrderReport>)> completion) override {
        asked.push_back("orderReport " + orderId);
        reportAnswer = std::move(completion);
    }
    void editOrder(const std::string& orderId, std::function<void(Result<bool>)> completion) override {
        asked.push_back("EditOrder " + orderId);
        editAnswer = std::move(completion);
    }
    void cancelOrder(const std::string& orderId, std::function<void(Result<bool>)> completion) override {
        asked.push_back("CancelOrder " + orderId);
        cancelAnswer = std::move(completion);
    }
    void fetchCheckoutSession(const std::string&, const std::string&, const std::string&,
                              std::function<void(Result<CheckoutSession>)> completion) override {
        // Answered inside the call, so nothing is kept here for clear() to drop.
        completion(Result<CheckoutSession>::error("unused"));
    }

    // The kept completions hold their view model: dropped at the end of a test.
    void clear() {
        // Only the completions go; the recorded requests stay readable.
        ordersAnswers.clear();
        statusAnswers.clear();
        orderAnswer = nullptr;
        invoiceAnswer = nullptr;
        reportAnswer = nullptr;
        editAnswer = nullptr;
        cancelAnswer = nullptr;
    }

    std::vector<PageRequest> orderPages, statusPages;
    std::vector<std::function<void(Result<std::vector<Order>>)>> ordersAnswers;
    std::vector<std::function<void(Result<std::vector<OrdersStatus>>)>> statusAnswers;
    std::vector<std::string> asked;
    std::function<void(Result<Order>)> orderAnswer;
    std::function<void(Result<OrderInvoice>)> invoiceAnswer;
    std::function<void(Result<OrderReport>)> reportAnswer;
    std::function<void(Result<bool>)> editAnswer, cancelAnswer;
};

class FakeInstallmentsClient final : public GraphQLInstallmentsClientProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchInstallments(const ZVNotificationRequestFilter& filter,
                           std::function<void(Result<std::vector<Installment>>)> completion) override {
        // The filters add up, but the slot below holds one completion, so just the latest request
        // can be answered.
        filters.push_back(filter);
        answer = std::move(completion);
    }
    void fetchInstallmentDownload(const std::string&, std::function<void(Result<std::string>)> completion) override {
        completion(Result<std::string>::error("unused"));
    }
    void clear() { answer = nullptr; }
    std::vector<ZVNotificationRequestFilter> filters;
    std::function<void(Result<std::vector<Installment>>)> answer;
};

// The Argentine consultant of the screen tests, with her one business model ("1").
inline ZVUser consultantWithOneBusinessModel() {
    ZVUser user(1001);
    std::vector<ZVUserBusinessModel> models(1);
    models[0].id = "1";
    user.businessModels = models;
    return user;
}

// The id also feeds the number and the user entry: listedOrder("7") gets the number "N7" and the
// user {"7", "1001"}. Status code 4 is pending in Argentina, which fits "Pendiente"; passing
// another code leaves that name unchanged.
inline Order listedOrder(std::string id, int64_t statusCode = 4, int64_t businessModel = 0) {
    Order order;
    order.id = id;
    order.orderNumber = "N" + id;
    order.user = {id, "1001"};
    order.orderStatus = {"Pendiente", statusCode};
    order.businessModelCode = businessModel;
    // A date the cards read: a card of an unreadable date keeps every field, its id included, empty.
    order.orderingDate = "2024-05-20T10:00:00";
    return order;
}

// A status row of the orders-status answer.
inline OrdersStatus statusRow(std::string id, int64_t code, std::string fiscalStatus) {
    OrdersStatus row;
    row.id = std::move(id);
    row.status.name = std::string("x");
    row.status.code = code;
    row.fiscalStatus = std::move(fiscalStatus);
    return row;
}

// Ids count up from first, so pages can follow each other without duplicates: ordersPage(3, 11)
// gives 11, 12 and 13. A count of zero gives an empty page.
inline std::vector<Order> ordersPage(int count, int first = 1) {
    std::vector<Order> out;
    for (int i = 0; i < count; ++i) out.push_back(listedOrder(std::to_string(first + i)));
    return out;
}

}  // namespace ZadovovTest
