// PaymentsTestSupport.h — fakes of the GraphQL clients the payment screens use, that keep each
// request and answer it when a test says so, and bills to list.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/UserDefaults.h>

#include "platform/graphql/clients/GraphQLOrderClient.h"
#include "platform/graphql/clients/GraphQLPaymentClients.h"
#include "platform/graphql/clients/GraphQLUserClient.h"

namespace ZadovovTest::payments_test_support {

using namespace Zadovov;  // NOLINT: test support header for the payment tests

// Stands in for the gateway in the payment screens' tests. A fetch on a fake records what was
// asked and keeps the completion, so nothing is answered until the test calls it; order calls
// outside these screens' use fail at once instead. Tests read the recorded requests, then answer
// with bills built by the helpers at the end, or with an error. The chosen country goes into the
// standard user defaults, which outlive a test, so each test that depends on it should select its
// own.
inline void selectCountry(const std::string& raw) { sdk::UserDefaults::standard().set(sdk::PropertyValue(raw), "country"); }

// Requests and completions are pushed in pairs, so an index into one list names the same call in
// the other until clear() is called.
class FakeInstallments final : public GraphQLInstallmentsClientProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchInstallments(const ZVNotificationRequestFilter& filter,
                           std::function<void(Result<std::vector<Installment>>)> completion) override {
        requests.push_back(filter);
        answers.push_back(std::move(completion));
    }
    void fetchInstallmentDownload(const std::string& id, std::function<void(Result<std::string>)> completion) override {
        downloads.push_back(id);
        downloadAnswers.push_back(std::move(completion));
    }
    // Answers the request at `index` (the latest by default).
    void answer(Result<std::vector<Installment>> result, std::optional<std::size_t> index = std::nullopt) {
        // With no index the last request is taken. When nothing was asked, size() - 1 wraps to the
        // largest value and at() throws instead of touching memory outside the list.
        auto& slot = answers.at(index.value_or(answers.size() - 1));
        // The completion leaves the list before it runs, because it may fetch again; that
        // push_back can reallocate the vector and leave `slot` dangling.
        auto completion = std::move(slot);
        // A moved-from std::function has no specified content, so the slot is emptied explicitly.
        // Answering the same request twice then does nothing.
        slot = nullptr;
        if (completion) completion(std::move(result));
    }
    // Answers only the latest download, and needs at least one to have been asked since the last
    // clear().
    void answerDownload(Result<std::string> result) {
        auto completion = std::move(downloadAnswers.back());
        downloadAnswers.back() = nullptr;
        if (completion) completion(std::move(result));
    }
    // Drops the waiting completions uncalled, with whatever they capture. The recorded requests
    // and downloads stay, so after this their indexes no longer match the answers.
    void clear() {
        answers.clear();
        downloadAnswers.clear();
    }
    std::vector<ZVNotificationRequestFilter> requests;
    std::vector<std::function<void(Result<std::vector<Installment>>)>> answers;
    std::vector<std::string> downloads;
    std::vector<std::function<void(Result<std::string>)>> downloadAnswers;
};

// Keeps one completion each for the order and the checkout session; the other fetches and edits
// answer "unused" before they return.
class FakeOrders final : public GraphQLOrderClientProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchOrders(std::optional<std::string>, std::optional<std::string>, int64_t, int64_t,
                     std::optional<std::vector<int64_t>>, std::optional<std::string>,
                     std::function<void(Result<std::vector<Order>>)> completion) override {
        completion(Result<std::vector<Order>>::error("unused"));
    }
    void fetchOrder(const std::string& orderId, const std::string& userId, std::function<void(Result<Order>)> completion) override {
        // Order id first, then user id: order 77 for user 1001 is recorded as "77 1001".
        asked.push_back(orderId + " " + userId);
        // A second fetch replaces the first one's completion, which is then never called.
        orderAnswer = std::move(completion);
    }
    void fetchOrderInvoice(const std::string&, const std::string&, std::function<void(Result<OrderInvoice>)> completion) override {
        completion(Result<OrderInvoice>::error("unused"));
    }
    void fetchOrderReport(const std::string&, std::function<void(Result<OrderReport>)> completion) override {
        completion(Result<OrderReport>::error("unused"));
    }
    void fetchOrdersStatus(std::optional<std::string>, std::optional<std::string>, int64_t, int64_t,
                           std::optional<std::vector<int64_t>>, std::optional<std::string>,
                           std::function<void(Result<std::vector<OrdersStatus>>)> completion) override {
        completion(Result<std::vector<OrdersStatus>>::error("unused"));
    }
    void editOrder(const std::string&, std::function<void(Result<bool>)> completion) override {
        completion(Result<bool>::error("unused"));
    }
    void cancelOrder(const std::string&, std::function<void(Result<bool>)> completion) override {
        completion(Result<bool>::error("unused"));
    }
    void fetchCheckoutSession(const std::string& userId, const std::string& orderId, const std::string& installmentId,
                              std::function<void(Result<CheckoutSession>)> completion) override {
        // Shares the list with the order requests, so the "checkout" prefix tells them apart and
        // the list shows the order of both kinds.
        asked.push_back("checkout " + userId + " " + orderId + " " + installmentId);
        checkoutAnswer = std::move(completion);
    }
    void clear() {
        orderAnswer = nullptr;
        checkoutAnswer = nullptr;
    }
    std::vector<std::string> asked;
    std::function<void(Result<Order>)> orderAnswer;
    std::function<void(Result<CheckoutSession>)> checkoutAnswer;
};

// The ordering number is derived from the bill's number, so bill 7 gets 1000007 and the two can't
// be confused in a check. The one balance fills both balance fields; pass nullopt for a bill
// without any.
inline Installment bill(int64_t number, bool open, bool overdue = false, double value = 100, std::optional<double> balance = 100,
                        std::optional<int64_t> statusCode = 1) {
    Installment i;
    i.number = number;
    i.orderingNumber = 1000000 + number;
    i.isOpen = open;
    i.isOverdue = overdue;
    i.dueDate = "2024-06-05T00:00:00";
    i.originalValue = value;
    i.currentOpenBalance = balance;
    i.openBalance = balance;
    i.orderStatus = {std::string("x"), statusCode};
    return i;
}

// Numbers run on from `first`: bills(3, true, 5) gives 5, 6 and 7, none overdue. A count of zero
// gives an empty list.
inline std::vector<Installment> bills(int count, bool open = true, int first = 1) {
    std::vector<Installment> out;
    for (int i = 0; i < count; ++i) out.push_back(bill(first + i, open));
    return out;
}

}  // namespace ZadovovTest::payments_test_support
