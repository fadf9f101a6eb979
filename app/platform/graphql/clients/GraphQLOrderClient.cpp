// GraphQLOrderClient.cpp — the order operations and their mapping into the order models.
#include "platform/graphql/clients/GraphQLOrderClient.h"

#include "platform/graphql/catalogue/OrderDetailOperations.h"
#include "platform/graphql/catalogue/OrderListOperations.h"
#include "platform/graphql/catalogue/PaymentReferenceCheckoutOperations.h"

namespace Zadovov {

using Json = nlohmann::json;
using namespace answer;

std::optional<CompanyBrandEnum> companyBrandFromRawValue(int64_t raw) {
    switch (raw) {
        case 1: return CompanyBrandEnum::zodod;
        case 2: return CompanyBrandEnum::vivozi;
        case 3: return CompanyBrandEnum::dizuvev;
        default: return std::nullopt;
    }
}

namespace {

std::optional<std::vector<std::optional<int64_t>>> stateList(const std::optional<std::vector<int64_t>>& state) {
    if (!state) return std::nullopt;
    return std::vector<std::optional<int64_t>>(state->begin(), state->end());
}

// The context of the list operations: every key present, empty when not given.
GraphQLLogContext listContext(const std::optional<std::string>& userId, const std::optional<std::string>& leaderId,
                              const std::optional<std::vector<int64_t>>& state, const std::optional<std::string>& orderId) {
    return {{"userId", userId.value_or("")},
            {"leaderId", leaderId.value_or("")},
            {"state", state ? Json(*state) : Json::array()},
            {"orderId", orderId.value_or("")}};
}

OrderStatus statusOf(const Json& element) {
    OrderStatus status;
    if (const auto* s = object(element, "status")) {
        status.name = text(*s, "name");
        status.code = integer(*s, "id");
    }
    return status;
}

ProductDetail product(const Json& element, bool withBrand) {
    ProductDetail p;
    if (const auto* map = object(element, "product")) {
        p.id = text(*map, "id").value_or("");
        p.name = text(*map, "name").value_or("");
        p.price = number(*map, "price").value_or(0);
        p.points = number(*map, "points").value_or(0);
        if (withBrand) {
            if (auto brand = integer(*map, "companyBrandId")) p.companyBrandId = companyBrandFromRawValue(*brand);
        }
    }
    return p;
}

std::optional<Order> listedOrder(const Json& element) {
    if (!element.is_object()) return std::nullopt;
    Order o;
    o.id = text(element, "id").value_or("");
    o.orderNumber = text(element, "orderNumber").value_or("");
    o.user = {o.id, text(element, "user").value_or("")};
    o.cycle = integer(element, "cycle").value_or(0);
    o.orderingDate = text(element, "orderingDate").value_or("");
    o.totalPoints = integer(element, "totalPoints").value_or(0);
    o.totalValue = number(element, "totalValue").value_or(0);
    o.deliveryInformation.estimatedDelivery = text(element, "deliveryDate");
    o.deliveryInformation.billNumber = text(element, "invoiceNumber");
    o.orderStatus = statusOf(element);
    o.businessModelCode = integer(element, "businessModelCode").value_or(0);
    return o;
}

Order detailedOrder(const Json& map) {
    Order o;
    o.id = text(map, "id").value_or("");
    o.orderNumber = text(map, "orderNumber").value_or("");
    if (const auto* user = object(map, "user")) o.user = {text(*user, "id").value_or(""), text(*user, "name").value_or("")};
    o.cycle = integer(map, "cycle").value_or(0);
    o.orderingDate = text(map, "orderingDate").value_or("");
    PaymentMethod payment;
    if (const auto* method = object(map, "paymentMethod")) payment = {text(*method, "id"), text(*method, "name")};
    o.paymentMethod = payment;
    o.totalPoints = integer(map, "totalPoints").value_or(0);
    o.totalValue = number(map, "totalValue").value_or(0);
    auto& delivery = o.deliveryInformation;
    delivery.billNumber = std::string();
    delivery.events = std::vector<DeliveryEvent>{};
    if (const auto* info = object(map, "deliveryInformation")) {
        delivery.shippingAddress = text(*info, "shippingAddress").value_or("");
        delivery.estimatedDelivery = text(*info, "estimatedDelivery");
        delivery.trackingNumber = number(*info, "trackingNumber");
        delivery.shippingProvider = text(*info, "shippingProvider");
        delivery.boxesNumber = integer(*info, "boxesNumber");
        delivery.download = text(*info, "download");
        if (const auto* events = list(*info, "events")) {
            for (const auto& e : *events) {
                if (!e.is_object()) continue;
                delivery.events->push_back({text(e, "id").value_or(""), text(e, "name").value_or(""), text(e, "date")});
            }
        }
    }
    if (const auto* items = list(map, "items")) {
        for (const auto& e : *items) {
            if (e.is_object()) o.items.push_back({product(e, true), integer(e, "quantity").value_or(0)});
        }
    }
    if (const auto* gifts = list(map, "gifts")) {
        for (const auto& e : *gifts) {
            if (!e.is_object()) continue;
            OrderGift gift{product(e, false), integer(e, "quantity").value_or(0), std::nullopt};
            if (const auto* promotion = object(e, "promotion")) {
                gift.promotion = GiftPromotion{text(*promotion, "id").value_or(""), text(*promotion, "name").value_or("")};
            }
            o.gifts.push_back(std::move(gift));
        }
    }
    if (const auto* cuts = list(map, "cutItems")) {
        for (const auto& e : *cuts) {
            if (!e.is_object()) continue;
            OrderCutItem cut{product(e, false), integer(e, "quantity").value_or(0), std::nullopt};
            if (const auto* reason = object(e, "cutReason")) {
                cut.cutReason = CutReason{text(*reason, "id").value_or(""), text(*reason, "description").value_or("")};
            }
            o.cutItems.push_back(std::move(cut));
        }
    }
    o.orderStatus = statusOf(map);
    return o;
}

// The edit and cancel answers: the mutation's truth value, logged under its tag with the order.
template <class Data>
VizGraphQLClient::OperationCompletion<Data> handleOrderMutationResult(const std::string& orderId, const std::string& tag,
                                                                      const char* field,
                                                                      std::function<void(Result<bool>)> completion) {
    return answerHandler<Data, bool>(std::move(completion), {tag, {{"orderId", orderId}}, ""},
                                     [field](const Json& data) { return flag(data, field); });
}

}  // namespace

std::optional<std::vector<Order>> ordersFromAnswer(const Json& data) {
    const auto* orders = list(data, "orders");
    if (!orders) return std::nullopt;
    std::vector<Order> out;
    out.reserve(orders->size());
    for (const auto& element : *orders) {
        if (auto order = listedOrder(element)) out.push_back(std::move(*order));
    }
    return out;
}

std::optional<std::vector<OrdersStatus>> ordersStatusFromAnswer(const Json& data) {
    const auto* orders = list(data, "orders");
    if (!orders) return std::nullopt;
    std::vector<OrdersStatus> out;
    for (const auto& element : *orders) {
        if (!element.is_object()) continue;
        out.push_back({text(element, "id").value_or(""), statusOf(element), text(element, "fiscalStatus").value_or("")});
    }
    return out;
}

void GraphQLOrderClient::fetchOrders(std::optional<std::string> userId, std::optional<std::string> leaderId, int64_t page,
                                     int64_t pageSize, std::optional<std::vector<int64_t>> state,
                                     std::optional<std::string> orderId,
                                     std::function<void(Result<std::vector<Order>>)> completion) {
    using Data = GetOrdersQuery::Data;
    auto map = [](const Json& data) { return ordersFromAnswer(data); };
    auto living = answerHandler<Data, std::vector<Order>>(
        completion, {"GraphQL-Orders", listContext(userId, leaderId, state, orderId)}, map);
    // Once the client is gone only a failure is still reported, and not logged.
    VizGraphQLClient::OperationCompletion<Data> released = [completion](auto result) {
        if (const auto* error = result.errorValue()) {
            if (completion) completion(Result<std::vector<Order>>::error(error->localizedDescription));
        }
    };
    client()->fetch(GetOrdersQuery(userId, leaderId, page, pageSize, stateList(state), orderId),
                    whileAlive<Data>(lifetime_, std::move(living), std::move(released)));
}

void GraphQLOrderClient::fetchOrder(const std::string& orderId, const std::string& userId,
                                    std::function<void(Result<Order>)> completion) {
    client()->fetch(GetOrderQuery(orderId),
                    answerHandler<GetOrderQuery::Data, Order>(
                        std::move(completion), {"GraphQL-Orders", {{"userId", userId}, {"orderId", orderId}}},
                        [](const Json& data) -> std::optional<Order> {
                            const auto* order = object(data, "order");
                            if (!order) return std::nullopt;
                            return detailedOrder(*order);
                        }));
}

void GraphQLOrderClient::fetchOrderInvoice(const std::string& orderId, const std::string& userId,
                                           std::function<void(Result<OrderInvoice>)> completion) {
    client()->fetch(GetOrderInvoiceQuery(orderId),
                    answerHandler<GetOrderInvoiceQuery::Data, OrderInvoice>(
                        std::move(completion), {"GraphQL-Orders-Invoice", {{"userId", userId}, {"orderId", orderId}}},
                        [](const Json& data) -> std::optional<OrderInvoice> {
                            const auto* order = object(data, "order");
                            if (!order) return std::nullopt;
                            return OrderInvoice{text(*order, "invoiceUrl")};
                        }));
}

void GraphQLOrderClient::fetchOrderReport(const std::string& orderId, std::function<void(Result<OrderReport>)> completion) {
    client()->fetch(OrderReportQuery(orderId),
                    answerHandler<OrderReportQuery::Data, OrderReport>(
                        std::move(completion), {std::string(reportTag), {{"orderId", orderId}}},
                        [](const Json& data) -> std::optional<OrderReport> {
                            const auto* report = object(data, "orderReport");
                            if (!report) return std::nullopt;
                            return OrderReport{text(*report, "url").value_or("")};
                        }));
}

void GraphQLOrderClient::fetchOrdersStatus(std::optional<std::string> userId, std::optional<std::string> leaderId,
                                           int64_t page, int64_t pageSize, std::optional<std::vector<int64_t>> state,
                                           std::optional<std::string> orderId,
                                           std::function<void(Result<std::vector<OrdersStatus>>)> completion) {
    client()->fetch(GetOrdersStatusQuery(userId, leaderId, page, pageSize, stateList(state), orderId),
                    answerHandler<GetOrdersStatusQuery::Data, std::vector<OrdersStatus>>(
                        std::move(completion), {"GraphQL-Orders-Status", listContext(userId, leaderId, state, orderId)},
                        [](const Json& data) { return ordersStatusFromAnswer(data); }));
}

void GraphQLOrderClient::editOrder(const std::string& orderId, std::function<void(Result<bool>)> completion) {
    client()->perform(EditOrderMutation(orderId), handleOrderMutationResult<EditOrderMutation::Data>(
                                                      orderId, "GraphQL-Edit-Orders", "editOrder", std::move(completion)));
}

void GraphQLOrderClient::cancelOrder(const std::string& orderId, std::function<void(Result<bool>)> completion) {
    client()->perform(CancelOrderMutation(orderId),
                      handleOrderMutationResult<CancelOrderMutation::Data>(orderId, "GraphQL-Cancel-Orders", "cancelOrder",
                                                                           std::move(completion)));
}

void GraphQLOrderClient::fetchCheckoutSession(const std::string& userId, const std::string& orderId,
                                              const std::string& installmentId,
                                              std::function<void(Result<CheckoutSession>)> completion) {
    client()->ignoreCacheAndFetch(CheckoutSessionQuery(userId, orderId, installmentId),
                                  answerHandler<CheckoutSessionQuery::Data, CheckoutSession>(
                                      std::move(completion), {},
                                      [](const Json& data) -> std::optional<CheckoutSession> {
                                          const auto* session = object(data, "checkoutSession");
                                          if (!session) return std::nullopt;
                                          return CheckoutSession{text(*session, "sessionId").value_or("")};
                                      }));
}

}  // namespace Zadovov
