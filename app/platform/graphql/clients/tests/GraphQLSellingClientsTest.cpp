// GraphQLSellingClientsTest.cpp — stock consultation, order simulation and the selling-guidelines
// answer, through the gateway.
#include "GraphQLClientTestSupport.h"

#include "platform/graphql/clients/GraphQLSellingClients.h"

namespace Zadovov::test::graphql_selling_clients_test {
namespace {

using nlohmann::json;

// Exercises the stock, order-simulation and selling-guidelines clients through the gateway. The
// first two hand back a result that the tests await; the third returns nothing, so its tests watch
// the gateway's requests and the reports instead. An answer without data ends in the generic text,
// whereas a server error keeps a text of its own and is reported with the request's arguments.
class GraphQLSellingClientsTest : public GraphQLClientTest {};

TEST_F(GraphQLSellingClientsTest, StockAnswersAreMappedOrFailWithTheGenericText) {
    // The stored country shows up in front of the error text: "PERU|error_generic" here, against
    // "none|error_generic" in tests that store no country.
    storeCountry("PERU");
    GraphQLProductAvailabilityClient client(shared());
    struct Case {
        const char* name;
        std::optional<sdk::test::CannedResponse> answer;
        std::optional<ProductAvailability> value;  // nothing: the generic failure
    };
    const std::vector<Case> cases = {
        {"fixture", std::nullopt, ProductAvailability{true, "Perfume Floral 50 ml"}},
        {"not available, no name", typedAnswer({{"productAvailability", {{"productAvailability", false}, {"productName", "Labial"}}}}),
         ProductAvailability{false, "Labial"}},
        // An answer that says nothing about the product is no "out of stock": the screen would tell
        // the consultant so on a refused or empty answer.
        {"no availability", typedAnswer({{"productAvailability", nullptr}}), std::nullopt},
        {"errors only", errorsOnlyAnswer(), std::nullopt},
    };
    // Each case asks for a new cycle, 1 to 4, so no request equals an earlier one and the last one
    // sent holds 4.
    int64_t cycle = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.answer) gateway.answer("GetProductAvailability", *c.answer);
        auto r = await<ProductAvailability>(
            [&](auto done) { client.fetchProductAvailability("P1", cycle++, "42", std::nullopt, "321", "1", done); });
        if (c.value) EXPECT_EQ(valueOf(r), *c.value); else EXPECT_EQ(outcomeText(r), "PERU|error_generic");
    }
    // The function argument was not given, and the expected variables do not list it.
    EXPECT_EQ(sentVariables(gateway.last()->variables),
              (json{{"id", "P1"}, {"cycle", 4}, {"userId", "42"}, {"structure", "321"}, {"businessModel", "1"}}));
    // The two failures in the table came from missing data and must leave no report; the next call
    // adds the first one.
    EXPECT_TRUE(reports().empty());

    gateway.answer("GetProductAvailability", serverErrorAnswer());
    EXPECT_FALSE(await<ProductAvailability>([&](auto done) {
                     client.fetchProductAvailability("P2", 9, "42", std::nullopt, "321", "1", done);
                 }).isSuccess());
    ASSERT_EQ(reports().size(), 1u);
    const auto info = reports().back().userInfo;
    EXPECT_EQ(reports().back().domain, "GraphQL-Stock");
    // The product's code is sent as id but reported as productId.
    EXPECT_EQ(info["productId"], "P2");
    EXPECT_EQ(info["cycle"], 9);
    // An absent function is still a key of the report, with a null value; operator[] on a const
    // json object needs the key to exist.
    EXPECT_TRUE(info["function"].is_null());
    EXPECT_EQ(info["structure"], "321");
    EXPECT_EQ(info["businessModel"], "1");
    EXPECT_TRUE(info.contains("message"));
    // The server error is still in place and this call fails too; it is made just to see that a
    // given function is sent.
    await<ProductAvailability>([&](auto done) { client.fetchProductAvailability("P3", 9, "42", "LEADER", "321", "1", done); });
    EXPECT_EQ(gateway.last()->variables["function"], "LEADER");
}

TEST_F(GraphQLSellingClientsTest, SimulationGivesPriceAndEarnings) {
    GraphQLSimulateClient client(shared());
    // The arguments are points, consumer price, colour and cycle. Three are plain numbers, so a
    // swapped pair would compile; the distinct values in the check below would show it.
    auto fixture = await<ZVSimulate>([&](auto done) { client.simulateOrder(100, 20000, "ROSA", 202405, done); });
    EXPECT_EQ(valueOf(fixture), (ZVSimulate{8990, 3010}));
    EXPECT_EQ(gateway.last()->variables, (json{{"points", 100}, {"consumerPrice", 20000}, {"color", "ROSA"}, {"cycle", 202405}}));
    gateway.answer("GetSimulateOrder", errorsOnlyAnswer());
    EXPECT_EQ(*await<ZVSimulate>([&](auto done) { client.simulateOrder(1, 2, "A", 3, done); }).errorMessage(), "none|error_generic");
    gateway.answer("GetSimulateOrder", serverErrorAnswer());
    auto failed = await<ZVSimulate>([&](auto done) { client.simulateOrder(4, 5, "B", 6, done); });
    // A server error must not be flattened into the generic text that an answer without data
    // gives.
    EXPECT_NE(*failed.errorMessage(), "none|error_generic");
    EXPECT_EQ(reports().back().domain, "GraphQL-Simulate");
    // The whole object is compared, so the report holds the four arguments and no message.
    EXPECT_EQ(reports().back().userInfo, (json{{"points", 4}, {"consumerPrice", 5}, {"color", "B"}, {"cycle", 6}}));
}

TEST_F(GraphQLSellingClientsTest, SellingGuidelinesAreSentAndOnlyAFailureIsLogged) {
    GraphQLSellingGuidelinesTermClient client(shared());
    client.sendSellingGuidelines(true, "1716200000.25", "42");
    // There is no callback to wait for, so the main queue is run until the gateway has the
    // request; reading it straight after the call could come too early.
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return gateway.requests("SellingGuidelines").size() == 1; }));
    EXPECT_EQ(gateway.last()->variables,
              (json{{"userId", "42"}, {"sellingGuidelines", {{"isAccepted", true}, {"date", "1716200000.25"}}}}));

    gateway.answer("SellingGuidelines", serverErrorAnswer());
    // An empty user code does not hold the request back: it is sent, fails and is reported with
    // the empty text.
    client.sendSellingGuidelines(true, "1716200001.5", "");
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return !reports().empty(); }));
    EXPECT_EQ(reports().back().domain, "GraphQL-SellingGuidelinesTerm");
    EXPECT_EQ(reports().back().userInfo, (json{{"userId", ""}}));
    // One report in total, so the first, accepted answer was not logged.
    EXPECT_EQ(reports().size(), 1u);
}

}  // namespace
}  // namespace Zadovov::test::graphql_selling_clients_test
