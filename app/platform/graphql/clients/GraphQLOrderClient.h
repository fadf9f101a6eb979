// GraphQLOrderClient.h — a page of a consultant's (or a group's) orders and their statuses, one
// order in detail, its invoice and report links, editing and cancelling it, and the payment
// checkout session of an installment.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphql/clients/CompanyBrand.h"
#include "platform/graphql/clients/GraphQLProtocol.h"

namespace Zadovov {


struct OrderUser {
    std::string id, name;
    bool operator==(const OrderUser&) const = default;
};
// Either part may be missing on its own. Nothing and an empty text are different values here and
// compare unequal, so a reader should test for presence, not for emptiness.
struct PaymentMethod {
    std::optional<std::string> id, name;
    bool operator==(const PaymentMethod&) const = default;
};
struct DeliveryEvent {
    std::string id, name;
    std::optional<std::string> date;
    bool operator==(const DeliveryEvent&) const = default;
};
struct DeliveryInformation {
    std::string shippingAddress;
    std::optional<std::string> estimatedDelivery, billNumber;
    // Nothing and an empty list are two different states, and the defaulted comparison keeps them
    // apart: two deliveries that differ only in this are not equal.
    std::optional<std::vector<DeliveryEvent>> events;
    std::optional<double> trackingNumber;
    std::optional<std::string> shippingProvider;
    std::optional<int64_t> boxesNumber;
    std::optional<std::string> download;
    bool operator==(const DeliveryInformation&) const = default;
};
struct ProductDetail {
    std::string id, name;
    // Compared exactly, as doubles: a price computed as 0.1 + 0.2 does not equal one given as 0.3.
    // Compare values as received, not recomputed ones.
    double price = 0, points = 0;
    std::optional<CompanyBrandEnum> companyBrandId;
    bool operator==(const ProductDetail&) const = default;
};
struct OrderItem {
    ProductDetail product;
    int64_t quantity = 0;
    bool operator==(const OrderItem&) const = default;
};
struct GiftPromotion {
    std::string id, name;
    bool operator==(const GiftPromotion&) const = default;
};
struct OrderGift {
    ProductDetail product;
    int64_t quantity = 0;
    std::optional<GiftPromotion> promotion;
    bool operator==(const OrderGift&) const = default;
};
struct CutReason {
    std::string id, description;
    bool operator==(const CutReason&) const = default;
};
struct OrderCutItem {
    ProductDetail product;
    int64_t quantity = 0;
    std::optional<CutReason> cutReason;
    bool operator==(const OrderCutItem&) const = default;
};
// Filled by position in the installments client, name first and code second, so the order of these
// two members matters. A default status has neither part.
struct OrderStatus {
    std::optional<std::string> name;
    std::optional<int64_t> code;
    bool operator==(const OrderStatus&) const = default;
};
// One installment of a bill (filled by the installments client).
struct Installment {
    // The installments client writes 0 for a number the row lacks, so 0 can also mean that none
    // was given.
    int64_t number = 0, orderingNumber = 0;
    bool isOpen = false, isOverdue = false;
    // Dates stay as the text received, with no parsing or check here; the installments client
    // leaves them empty when the row has none.
    std::string issueDate, dueDate;
    double originalValue = 0;
    // The installments client sets both from the same received balance and writes 0 when there is
    // none, so rows coming from it hold a value in both.
    std::optional<double> openBalance, currentOpenBalance;
    OrderStatus orderStatus;
    // A page of installments leaves this as nothing; the link is asked for separately, one
    // installment at a time, with fetchInstallmentDownload.
    std::optional<std::string> download;
    bool operator==(const Installment&) const = default;
};
// Holds everything by value, so a copy of an order shares nothing with the original. Equality goes
// through the whole tree, and the lists compare in order: items A, B and items B, A make two
// unequal orders.
struct Order {
    std::string id, orderNumber;
    OrderUser user;
    int64_t cycle = 0;
    std::string orderingDate;
    std::optional<PaymentMethod> paymentMethod;
    int64_t totalPoints = 0;
    double totalValue = 0;
    DeliveryInformation deliveryInformation;
    std::vector<OrderItem> items;
    std::vector<OrderGift> gifts;
    std::vector<OrderCutItem> cutItems;
    // Held by value inside the optional, so Installment has to be fully defined above this type.
    std::optional<Installment> installment;
    OrderStatus orderStatus;
    int64_t businessModelCode = 0;
    bool operator==(const Order&) const = default;
};
// A small row beside the full Order; its id is what ties the status to an order.
struct OrdersStatus {
    std::string id;
    OrderStatus status;
    std::string fiscalStatus;  // empty when the row has none
    bool operator==(const OrdersStatus&) const = default;
};
// The link is optional, so a successful result can still carry no invoice. OrderReport has no such
// state: its link is a plain text.
struct OrderInvoice {
    std::optional<std::string> invoiceUrl;
    bool operator==(const OrderInvoice&) const = default;
};
struct OrderReport {
    std::string reportUrl;
    bool operator==(const OrderReport&) const = default;
};
struct CheckoutSession {
    std::string sessionId;
    bool operator==(const CheckoutSession&) const = default;
};

// The orders of a GetOrders answer's data (rows that are no objects skipped), and the status rows
// of a GetOrdersStatus answer's data; nothing when the data has no orders list.
std::optional<std::vector<Order>> ordersFromAnswer(const nlohmann::json& data);
// Nothing and an empty vector must be kept apart by callers: the first is an answer without the
// list, the second a list that yielded no rows.
std::optional<std::vector<OrdersStatus>> ordersStatusFromAnswer(const nlohmann::json& data);

// The base is virtual so that a class implementing several of these protocols holds one shared
// GraphQLProtocol instead of one per protocol.
class GraphQLOrderClientProtocol : public virtual GraphQLProtocol {
public:
    // userId and leaderId stand side by side with the same type, so swapping them compiles without
    // a warning. Both may be nothing, and nothing in the signature requires one of them.
    virtual void fetchOrders(std::optional<std::string> userId, std::optional<std::string> leaderId, int64_t page,
                             int64_t pageSize, std::optional<std::vector<int64_t>> state, std::optional<std::string> orderId,
                             std::function<void(Result<std::vector<Order>>)> completion) = 0;
    // The order's id comes first and the user's second, the reverse of fetchCheckoutSession. Both
    // are plain texts, so the compiler does not catch a mix-up.
    virtual void fetchOrder(const std::string& orderId, const std::string& userId,
                            std::function<void(Result<Order>)> completion) = 0;
    virtual void fetchOrderInvoice(const std::string& orderId, const std::string& userId,
                                   std::function<void(Result<OrderInvoice>)> completion) = 0;
    virtual void fetchOrderReport(const std::string& orderId, std::function<void(Result<OrderReport>)> completion) = 0;
    // Takes the same parameters in the same order as fetchOrders, so one set of arguments can ask
    // for a page of orders and for its statuses.
    virtual void fetchOrdersStatus(std::optional<std::string> userId, std::optional<std::string> leaderId, int64_t page,
                                   int64_t pageSize, std::optional<std::vector<int64_t>> state,
                                   std::optional<std::string> orderId,
                                   std::function<void(Result<std::vector<OrdersStatus>>)> completion) = 0;
    // The result has three outcomes: success with true, success with false, and failure. A caller
    // that checks only for success would take a false for a completed edit; the same holds for
    // cancelOrder.
    virtual void editOrder(const std::string& orderId, std::function<void(Result<bool>)> completion) = 0;
    virtual void cancelOrder(const std::string& orderId, std::function<void(Result<bool>)> completion) = 0;
    virtual void fetchCheckoutSession(const std::string& userId, const std::string& orderId, const std::string& installmentId,
                                      std::function<void(Result<CheckoutSession>)> completion) = 0;
};

// The inherited constructors still run the initializer of lifetime_, so each client starts with
// its own. As a member it is destroyed before the base classes, so the end of the lifetime shows
// before the base is torn down.
class GraphQLOrderClient final : public GraphQLClientBase, public GraphQLOrderClientProtocol {
public:
    // Views a string literal, so it stays valid for the whole run and can be read without a client
    // object.
    static constexpr std::string_view reportTag = "GraphQL-Orders-Report";

    using GraphQLClientBase::GraphQLClientBase;
    // Answered only while this client lives: once it is gone a success is dropped and a failure
    // reaches the completion without a log.
    void fetchOrders(std::optional<std::string> userId, std::optional<std::string> leaderId, int64_t page, int64_t pageSize,
                     std::optional<std::vector<int64_t>> state, std::optional<std::string> orderId,
                     std::function<void(Result<std::vector<Order>>)> completion) override;
    void fetchOrder(const std::string& orderId, const std::string& userId, std::function<void(Result<Order>)> completion) override;
    void fetchOrderInvoice(const std::string& orderId, const std::string& userId,
                           std::function<void(Result<OrderInvoice>)> completion) override;
    void fetchOrderReport(const std::string& orderId, std::function<void(Result<OrderReport>)> completion) override;
    void fetchOrdersStatus(std::optional<std::string> userId, std::optional<std::string> leaderId, int64_t page,
                           int64_t pageSize, std::optional<std::vector<int64_t>> state, std::optional<std::string> orderId,
                           std::function<void(Result<std::vector<OrdersStatus>>)> completion) override;
    void editOrder(const std::string& orderId, std::function<void(Result<bool>)> completion) override;
    void cancelOrder(const std::string& orderId, std::function<void(Result<bool>)> completion) override;
    // Always asks the gateway: a session is never taken from the cache.
    void fetchCheckoutSession(const std::string& userId, const std::string& orderId, const std::string& installmentId,
                              std::function<void(Result<CheckoutSession>)> completion) override;

private:
    // Lives exactly as long as this client; requests that must not outlive it watch it.
    GraphQLLifetime lifetime_ = makeLifetime();
};

}  // namespace Zadovov
