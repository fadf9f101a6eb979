// GraphQLOrderClientTest.cpp — orders, statuses, one order's detail, its links, editing and
// cancelling, and the checkout session, through the gateway.
#include "GraphQLClientTestSupport.h"

#include "platform/graphql/clients/GraphQLOrderClient.h"

namespace Zadovov::test::graphql_order_client_test {
namespace {

using nlohmann::json;
using Orders = std::vector<Order>;
using Statuses = std::vector<OrdersStatus>;

// Carries no members of its own; the gateway and the rest of the set-up are inherited.
class GraphQLOrderClientTest : public GraphQLClientTest {};

// Builds one entry of the order list from its id: "7" gives the order number "N7". The changes
// replace fields of the same name and add those the base lacks, such as businessModelCode.
json listed(const std::string& id, json changes = json::object()) {
    json o{{"__typename", "OrderList"}, {"id", id}, {"orderNumber", "N" + id}, {"cycle", 202405}, {"orderingDate", "2024-05-20"},
           {"totalPoints", 10}, {"totalValue", 1.5}, {"user", "Ana"}, {"status", {{"__typename", "Status"}, {"id", 3}, {"name", "Abierto"}}},
           {"deliveryDate", "2024-05-21"}, {"invoiceNumber", nullptr}, {"fiscalStatus", nullptr}};
    for (auto& [key, value] : changes.items()) o[key] = value;
    return o;
}

TEST_F(GraphQLOrderClientTest, ListMapsEachOrderSkipsNullsAndSendsOnlyWhatWasGiven) {
    GraphQLOrderClient client(shared());
    auto fixture = await<Orders>([&](auto done) { client.fetchOrders("1", std::nullopt, 1, 10, std::vector<int64_t>{1, 2}, std::nullopt, done); });
    ASSERT_TRUE(fixture.isSuccess());
    ASSERT_EQ(fixture.successValue()->size(), 2u);
    // The arguments passed as nullopt do not show up among the sent variables, and the list of
    // states goes out as an array.
    EXPECT_EQ(sentVariables(gateway.last()->variables), (json{{"userId", "1"}, {"page", 1}, {"pageSize", 10}, {"state", {1, 2}}}));

    // Three entries, the first null: the null is skipped, so two orders are expected and the one
    // with id "7" comes first.
    gateway.answer("GetOrders", typedAnswer({{"orders", {nullptr, listed("7", {{"invoiceNumber", "F-1"}, {"businessModelCode", 4}}), listed("8")}}}));
    auto mapped = await<Orders>([&](auto done) { client.fetchOrders(std::nullopt, std::nullopt, 2, 5, std::nullopt, std::nullopt, done); });
    EXPECT_EQ(sentVariables(gateway.last()->variables), (json{{"page", 2}, {"pageSize", 5}}));
    ASSERT_TRUE(mapped.isSuccess());
    const auto& orders = *mapped.successValue();
    ASSERT_EQ(orders.size(), 2u);
    Order expected;
    expected.id = "7";
    expected.orderNumber = "N7";
    // The list gives the user as a bare name, without an id, so the mapped user takes the order's
    // own id: "7" with "Ana".
    expected.user = {"7", "Ana"};
    expected.cycle = 202405;
    expected.orderingDate = "2024-05-20";
    expected.totalPoints = 10;
    expected.totalValue = 1.5;
    expected.deliveryInformation.estimatedDelivery = "2024-05-21";
    expected.deliveryInformation.billNumber = "F-1";
    // Name first, then code; the code is the id inside the status, 3 here.
    expected.orderStatus = {"Abierto", 3};
    expected.businessModelCode = 4;
    // Compares whole orders, so each field left unset in the expected one must also be at its
    // default in the mapped one.
    EXPECT_EQ(orders[0], expected);
    // The second order was built without changes: an absent businessModelCode reads as 0, while a
    // null invoiceNumber leaves the bill number unset instead of empty.
    EXPECT_EQ(orders[1].businessModelCode, 0);
    EXPECT_FALSE(orders[1].deliveryInformation.billNumber);
    EXPECT_FALSE(orders[1].paymentMethod);

    // An empty list is a success with no orders, in contrast to an answer without the orders
    // field, which the next test expects to fail.
    gateway.answer("GetOrders", typedAnswer({{"orders", json::array()}}));
    EXPECT_TRUE(await<Orders>([&](auto done) { client.fetchOrders(std::nullopt, std::nullopt, 3, 5, std::nullopt, std::nullopt, done); })
                    .successValue()->empty());
}

TEST_F(GraphQLOrderClientTest, ListAndStatusFailuresGiveTheirTextsAndLogs) {
    // The stored country becomes the first part of the no-data text, in capitals: "chile" gives
    // "CHILE|error_generic".
    storeCountry("chile");
    GraphQLOrderClient client(shared());
    struct Case {
        const char* name;
        sdk::test::CannedResponse answer;
        std::optional<std::string> text;  // the no-data text; nothing for a transport failure
    };
    // The first two answers can be read but hold no orders, so they give the generic text and no
    // report. The last three fail before there is any data to map, and those are logged.
    std::vector<Case> cases = {
        {"errors only", errorsOnlyAnswer(), "CHILE|error_generic"},
        {"no orders", typedAnswer({{"other", 1}}), "CHILE|error_generic"},
        {"malformed", malformedAnswer(), std::nullopt},
        {"nested too deep", deepAnswer(), std::nullopt},
        {"server error", serverErrorAnswer(), std::nullopt},
    };
    // Raised once per case, so no case repeats an earlier one's variables and gets its cached
    // answer.
    int64_t page = 1;
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        gateway.answer("GetOrders", c.answer);
        gateway.answer("GetOrdersStatus", c.answer);
        // Reports pile up over the cases, so each case counts from what was there before it.
        const auto before = reports().size();
        auto orders = await<Orders>([&](auto done) { client.fetchOrders(std::nullopt, std::nullopt, page, 5, std::nullopt, std::nullopt, done); });
        auto statuses = await<Statuses>([&](auto done) { client.fetchOrdersStatus(std::nullopt, "9", page, 5, std::nullopt, std::nullopt, done); });
        ++page;
        ASSERT_FALSE(orders.isSuccess());
        ASSERT_FALSE(statuses.isSuccess());
        if (c.text) {
            EXPECT_EQ(*orders.errorMessage(), *c.text);
            EXPECT_EQ(*statuses.errorMessage(), *c.text);
            // No data is told to the caller alone; neither client call logs it.
            EXPECT_EQ(reports().size(), before);
            continue;
        }
        const auto logged = reports();
        // One report for each of the two fetches. The orders were awaited first, so theirs stands
        // at index before and the one for the statuses right after it.
        ASSERT_EQ(logged.size(), before + 2);
        const auto& list = logged[before];
        EXPECT_EQ(list.domain, "GraphQL-Orders");
        // Arguments that were not given are still logged, as empty text or an empty array, whereas
        // the request itself leaves them out.
        EXPECT_EQ(list.userInfo["userId"], "");
        EXPECT_EQ(list.userInfo["leaderId"], "");
        EXPECT_EQ(list.userInfo["orderId"], "");
        EXPECT_EQ(list.userInfo["state"], json::array());
        EXPECT_TRUE(list.userInfo.contains("message"));
        EXPECT_EQ(logged[before + 1].domain, "GraphQL-Orders-Status");
        EXPECT_EQ(logged[before + 1].userInfo["leaderId"], "9");
    }
}

TEST_F(GraphQLOrderClientTest, AReleasedClientDropsASuccessAndReportsAFailureUnlogged) {
    // Stays empty until a completion runs, which is how the test tells a dropped answer from a
    // delivered one. It is declared outside the inner scopes because the completions write to it
    // after those have ended.
    std::optional<Result<Orders>> outcome;
    {
        // The scope ends right after the call, so the client is destroyed while its request is
        // still under way.
        GraphQLOrderClient client(shared());
        client.fetchOrders("1", std::nullopt, 1, 1, std::nullopt, std::nullopt, [&](auto r) { outcome.emplace(r); });
    }
    // Waits for the request, not for an outcome: none is expected here, and waiting for one would
    // just run out the time.
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return gateway.requests("GetOrders").size() == 1; }));
    // A later request of a living client is answered after the dropped one.
    GraphQLOrderClient living(shared());
    EXPECT_TRUE(await<Orders>([&](auto done) { living.fetchOrders("3", std::nullopt, 1, 1, std::nullopt, std::nullopt, done); }).isSuccess());
    // By now a later request has been answered in full, so an empty outcome means the first answer
    // was dropped and not merely late.
    EXPECT_FALSE(outcome);

    gateway.answer("GetOrders", serverErrorAnswer());
    {
        GraphQLOrderClient client(shared());
        client.fetchOrders("2", std::nullopt, 1, 1, std::nullopt, std::nullopt, [&](auto r) { outcome.emplace(r); });
    }
    // A failure does reach the completion of a released client, so this time there is an outcome
    // to wait for.
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return outcome.has_value(); }));
    EXPECT_FALSE(outcome->isSuccess());
    // Logging needs the living client: the same server error leaves a report in the tests where
    // the client is still there.
    EXPECT_TRUE(reports().empty());
}

TEST_F(GraphQLOrderClientTest, DetailFollowsTheItemGiftAndCutRules) {
    GraphQLOrderClient client(shared());
    auto fixture = await<Order>([&](auto done) { client.fetchOrder("1001", "42", done); });
    ASSERT_TRUE(fixture.isSuccess());
    EXPECT_EQ(fixture.successValue()->items.size(), 2u);
    EXPECT_EQ(fixture.successValue()->items[0].product.companyBrandId, CompanyBrandEnum::zodod);
    EXPECT_EQ(fixture.successValue()->deliveryInformation.events->size(), 2u);
    // The second argument, the user's id, is not sent with the query; it appears in the report of
    // a failure, as the end of this test shows.
    EXPECT_EQ(sentVariables(gateway.last()->variables), (json{{"orderId", "1001"}}));

    // A product with nothing but an id unless changes are given, so the checks below can show what
    // each absent field turns into.
    auto product = [](json changes) {
        json p{{"__typename", "ProductDetail"}, {"id", "p"}};
        for (auto& [key, value] : changes.items()) p[key] = value;
        return p;
    };
    // Holds one example of each rule at once: null entries among events and items, brand numbers
    // with and without a match, a gift with a brand, and promotions, cut reasons and a user with
    // parts missing.
    json order{{"__typename", "Order"}, {"id", "5"}, {"orderNumber", "55"}, {"cycle", 1}, {"orderingDate", "d"}, {"totalPoints", 2},
               {"totalValue", 3.0}, {"user", {{"__typename", "OrderUser"}, {"id", "u"}}},
               {"paymentMethod", {{"__typename", "PaymentMethod"}, {"id", nullptr}, {"name", "Efectivo"}}},
               {"deliveryInformation", {{"__typename", "DeliveryInformation"}, {"shippingAddress", "Calle 1"},
                                        {"events", {nullptr, {{"__typename", "DeliveryEvent"}, {"id", "e"}, {"name", "n"}, {"date", nullptr}}}}}},
               {"items", {{{"product", product({{"companyBrandId", 2}, {"name", "Crema"}, {"price", 9.5}, {"points", 3}})}, {"quantity", 1}},
                          nullptr,
                          {{"product", product({{"companyBrandId", 4}})}, {"quantity", 2}},
                          {{"product", product({{"companyBrandId", 0}})}, {"quantity", 3}}}},
               {"gifts", {{{"product", product({{"companyBrandId", 1}})}, {"quantity", 1}},
                          {{"product", product({})}, {"quantity", 1}, {"promotion", {{"id", "g"}, {"name", nullptr}}}}}},
               {"cutItems", {{{"product", product({})}, {"quantity", 4}, {"cutReason", {{"id", "r"}}}}, {{"product", product({})}, {"quantity", 5}}}},
               {"status", {{"__typename", "Status"}, {"id", 8}, {"name", "Cortado"}}}};
    gateway.answer("GetOrder", typedAnswer({{"order", order}}));
    auto mapped = await<Order>([&](auto done) { client.fetchOrder("5", "42", done); });
    // Puts the client's error message into the test output before the assertion below ends the
    // test.
    if (mapped.errorMessage()) ADD_FAILURE() << *mapped.errorMessage();
    ASSERT_TRUE(mapped.isSuccess());
    const auto& o = *mapped.successValue();
    // The user came without a name, which reads as empty text, while the null id of the payment
    // method stays unset.
    EXPECT_EQ(o.user, (OrderUser{"u", ""}));
    EXPECT_EQ(o.paymentMethod, (PaymentMethod{std::nullopt, "Efectivo"}));
    // The detail gives empty text for an absent bill number, whereas the list leaves it unset.
    EXPECT_EQ(o.deliveryInformation.billNumber, "");
    EXPECT_EQ(o.deliveryInformation.shippingAddress, "Calle 1");
    // The null event is skipped; the other one is kept although its date is null.
    EXPECT_EQ(*o.deliveryInformation.events, (std::vector<DeliveryEvent>{{"e", "n", std::nullopt}}));
    // Four entries were sent and the null one is dropped, so the indexes below are those of the
    // remaining three.
    ASSERT_EQ(o.items.size(), 3u);
    EXPECT_EQ(o.items[0], (OrderItem{{"p", "Crema", 9.5, 3, CompanyBrandEnum::vivozi}, 1}));
    // The brand number 4 matches no brand and leaves the brand unset, as 0 does in the next item;
    // the item itself is kept. The other absent fields fall back to empty text and zero.
    EXPECT_EQ(o.items[1].product, (ProductDetail{"p", "", 0, 0, std::nullopt}));
    EXPECT_FALSE(o.items[2].product.companyBrandId);
    ASSERT_EQ(o.gifts.size(), 2u);
    // This gift was sent with companyBrandId 1, so the brand is left out by the mapping and not
    // for want of a value.
    EXPECT_FALSE(o.gifts[0].product.companyBrandId);  // gifts carry no brand
    EXPECT_FALSE(o.gifts[0].promotion);
    EXPECT_EQ(o.gifts[1].promotion, (GiftPromotion{"g", ""}));
    EXPECT_EQ(o.cutItems[0].cutReason, (CutReason{"r", ""}));
    EXPECT_FALSE(o.cutItems[1].cutReason);
    EXPECT_EQ(o.orderStatus, (OrderStatus{"Cortado", 8}));
    EXPECT_EQ(o.businessModelCode, 0);
    EXPECT_FALSE(o.installment);

    // The orders "6" and "7" have not been asked for before, so both requests go to the gateway.
    gateway.answer("GetOrder", errorsOnlyAnswer());
    EXPECT_EQ(*await<Order>([&](auto done) { client.fetchOrder("6", "42", done); }).errorMessage(), "none|error_generic");
    gateway.answer("GetOrder", serverErrorAnswer());
    EXPECT_FALSE(await<Order>([&](auto done) { client.fetchOrder("7", "42", done); }).isSuccess());
    EXPECT_EQ(reports().back().domain, "GraphQL-Orders");
    EXPECT_EQ(reports().back().userInfo["userId"], "42");
    EXPECT_EQ(reports().back().userInfo["orderId"], "7");
}

TEST_F(GraphQLOrderClientTest, StatusesInvoiceReportAndCheckoutSession) {
    GraphQLOrderClient client(shared());
    // The ids of the orders and of their statuses differ on purpose in both entries: order "1" has
    // status 2 and order "2" has status 4, so mixing up the two would show.
    gateway.answer("GetOrdersStatus", typedAnswer({{"orders", {nullptr, {{"id", "1"}, {"status", {{"id", 2}, {"name", "A"}}}, {"fiscalStatus", nullptr}},
                                                               {{"id", "2"}, {"status", {{"id", 4}, {"name", "B"}}}, {"fiscalStatus", "OK"}}}}}));
    auto statuses = await<Statuses>([&](auto done) { client.fetchOrdersStatus("1", std::nullopt, 1, 5, std::nullopt, "9", done); });
    ASSERT_TRUE(statuses.isSuccess());
    ASSERT_EQ(statuses.successValue()->size(), 2u);
    const auto& first = (*statuses.successValue())[0];
    const auto& second = (*statuses.successValue())[1];
    EXPECT_EQ(first.id, "1");
    EXPECT_EQ(first.status.name, "A");
    EXPECT_EQ(first.status.code, 2);
    // A null fiscal status reads as empty text.
    EXPECT_EQ(first.fiscalStatus, "");
    EXPECT_EQ(second.id, "2");
    EXPECT_EQ(second.status.code, 4);
    EXPECT_EQ(second.fiscalStatus, "OK");

    EXPECT_EQ(*await<OrderInvoice>([&](auto done) { client.fetchOrderInvoice("1", "42", done); }).successValue(),
              (OrderInvoice{"https://static.zadovov.test/invoiceUrl/1"}));
    gateway.answer("GetOrderInvoice", typedAnswer({{"order", {{"invoiceUrl", nullptr}}}}));
    // A null link is a success carrying a default invoice, not a failure; the caller has to look
    // at the link itself.
    EXPECT_EQ(*await<OrderInvoice>([&](auto done) { client.fetchOrderInvoice("2", "42", done); }).successValue(), OrderInvoice{});
    gateway.answer("GetOrderInvoice", serverErrorAnswer());
    // The result is of no interest, but awaiting it makes sure the failure has been handled before
    // the report is read.
    await<OrderInvoice>([&](auto done) { client.fetchOrderInvoice("3", "42", done); });
    EXPECT_EQ(reports().back().domain, "GraphQL-Orders-Invoice");

    EXPECT_EQ(await<OrderReport>([&](auto done) { client.fetchOrderReport("1", done); }).successValue()->reportUrl,
              "https://static.zadovov.test/url/1");
    gateway.answer("orderReport", serverErrorAnswer());
    await<OrderReport>([&](auto done) { client.fetchOrderReport("2", done); });
    EXPECT_EQ(reports().back().domain, GraphQLOrderClient::reportTag);
    // The report names the order asked for, "2", not the "1" fetched before it.
    EXPECT_EQ(reports().back().userInfo["orderId"], "2");

    // The session is never answered from the cache, and a failure is not logged.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(await<CheckoutSession>([&](auto done) { client.fetchCheckoutSession("1", "2", "3", done); }).successValue()->sessionId, "1001");
    }
    EXPECT_EQ(gateway.requests("checkoutSession").size(), 2u);
    EXPECT_EQ(gateway.last()->variables, (json{{"userId", "1"}, {"orderId", "2"}, {"installmentId", "3"}}));
    // Earlier failures in this test have left reports, so the count is taken just before the
    // failing call and must not change.
    const auto logged = reports().size();
    gateway.answer("checkoutSession", serverErrorAnswer());
    EXPECT_FALSE(await<CheckoutSession>([&](auto done) { client.fetchCheckoutSession("1", "2", "3", done); }).isSuccess());
    EXPECT_EQ(reports().size(), logged);
}

TEST_F(GraphQLOrderClientTest, EditAndCancelCarryTheAnswersTruthValue) {
    GraphQLOrderClient client(shared());
    struct Case {
        const char* name;
        sdk::test::CannedResponse answer;
        // The truth value a success must carry; nothing means a failure with the no-data text is
        // expected.
        std::optional<bool> value;
    };
    // Both mutations follow the same rules, so one loop runs them; they differ in the answer's
    // field, the log tag and the method called.
    for (const char* op : {"EditOrder", "CancelOrder"}) {
        const std::string field = std::string(op) == "EditOrder" ? "editOrder" : "cancelOrder";
        const std::string tag = std::string(op) == "EditOrder" ? "GraphQL-Edit-Orders" : "GraphQL-Cancel-Orders";
        // An answered false is a success whose value is false. A null is no answer at all and
        // fails like one holding errors alone.
        std::vector<Case> cases = {{"true", typedAnswer({{field, true}}), true},
                                   {"false", typedAnswer({{field, false}}), false},
                                   {"null", typedAnswer({{field, nullptr}}), std::nullopt},
                                   {"errors only", errorsOnlyAnswer(), std::nullopt}};
        for (auto& c : cases) {
            SCOPED_TRACE(std::string(op) + " " + c.name);
            gateway.answer(op, c.answer);
            // The order is "77" in each case, yet each case gets its own answer, so these results
            // cannot come from a cache.
            auto r = await<bool>([&](auto done) {
                if (field == "editOrder") client.editOrder("77", done); else client.cancelOrder("77", done);
            });
            if (c.value) {
                EXPECT_EQ(*r.successValue(), *c.value);
            } else {
                EXPECT_EQ(*r.errorMessage(), "none|error_generic");
            }
        }
        gateway.answer(op, serverErrorAnswer());
        auto failed = await<bool>([&](auto done) {
            if (field == "editOrder") client.editOrder("77", done); else client.cancelOrder("77", done);
        });
        EXPECT_FALSE(failed.isSuccess());
        EXPECT_EQ(reports().back().domain, tag);
        // Compares the whole of userInfo: the report holds the order's id and nothing else, not
        // even a message.
        EXPECT_EQ(reports().back().userInfo, (json{{"orderId", "77"}}));
    }
    // Looks at the first EditOrder request by name, since the gateway's last request by now is a
    // CancelOrder.
    EXPECT_EQ(gateway.requests("EditOrder").front().variables, (json{{"orderId", "77"}}));
}

}  // namespace
}  // namespace Zadovov::test::graphql_order_client_test
