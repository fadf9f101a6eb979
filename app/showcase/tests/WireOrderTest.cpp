// WireOrderTest.cpp — the gateway operations' variables as text, byte for byte: their keys in the
// order each operation fixes, optional members left out, also as the real transport posts them;
// and the synchronisation answer whose error object lacks a member, which does not decode.
#include <gtest/gtest.h>

#include <VirazEdad/NetworkService.h>
#include <VirazEdad/VizSessionManager.h>
#include <sdk/testing/LocalServer.h>

#include "Network/ShowcaseMutations.h"
#include "Network/ShowcaseQueries.h"
#include "ShowcaseTestSupport.h"

namespace VizShowcase::wire_order_test {
namespace {

// Encodes the variables a request would send. A failed encode comes back as readable text that
// cannot equal any expected JSON, so the tables below report it as an ordinary mismatch carrying
// the error, and value() is not called on a failed result.
template <class R>
std::string variablesText(const R& request) {
    auto text = VirazEdad::encodeJSON(request.variables());
    return text ? text.value() : "(not encoded: " + text.error() + ")";
}

// One filled list, one list that is present but empty, and a range. The empty list must appear as
// [] in the text, which tells it apart from std::nullopt, whose key is dropped.
const FilterOptions kFilter{std::vector<std::string>{"a"}, std::vector<std::string>{}, PointsData{1, 9}};
// Spliced into the expected text of both "every member" rows, so it has to change together with
// kFilter.
const std::string kFilterText = R"({"productCategories":["a"],"productLines":[],"points":{"min":1,"max":9}})";

// The requests are filled by position, so each row pairs the order of a struct's members with the
// order of its JSON keys. Moving a member in a struct changes what these initialisers mean, even
// where the code still compiles.
TEST(WireOrder, EveryOperationWritesItsKeysInItsOwnOrder) {
    // The fourth value is the optional code and the last three are sortBy, filterOptions and
    // lastProduct. With all four empty, size 20 is the last key written.
    OfferCardsModels::Request cards{"ZODOD", "maquillaje", 202418, std::nullopt, 1, 20, std::nullopt, std::nullopt, std::nullopt};
    // A copy, so the full row differs from the short one by just the four optionals set below:
    // code lands between cycle and page, the other three after size.
    OfferCardsModels::Request fullCards = cards;
    fullCards.code = 7;
    fullCards.sortBy = "price_asc";
    fullCards.filterOptions = kFilter;
    fullCards.lastProduct = 9;
    // The empty string is the category, which is not optional: it is still written as
    // "category":"". The empty optionals around it leave no key at all.
    CardSearchModels::Request search{202418, "labial", 1, 8, std::nullopt, "", std::nullopt, std::nullopt, std::nullopt};
    // calcFilterData is false here, not absent, and must be written as false. A check of the value
    // instead of its presence would lose the key, and this row would fail.
    CardSearchModels::Request fullSearch{202418, "labial", 2, 8, "price_asc", "", kFilter, false, 99};
    struct Case {
        std::string name;
        std::string encoded;
        std::string expected;
    };
    // Both texts of a row are computed while the table is built, before the first comparison. The
    // two basket rows with products differ in kind: adding sends a numeric "code", updating sends
    // a string "itemId". An empty product list is still written as [], while an absent context or
    // version disappears.
    const std::vector<Case> cases = {
        {"offer cards", variablesText(CardsQueryRequest(cards)),
         R"({"context":"ZODOD","category":"maquillaje","cycle":202418,"page":1,"size":20})"},
        {"offer cards with every member", variablesText(CardsQueryRequest(fullCards)),
         R"({"context":"ZODOD","category":"maquillaje","cycle":202418,"code":7,"page":1,"size":20,"sortBy":"price_asc","filterOptions":)" +
             kFilterText + R"(,"lastProduct":9})"},
        {"offers list", variablesText(OffersListRequest({"VIVOZI", "perfumeria", 3, 202418})),
         R"({"context":"VIVOZI","category":"perfumeria","code":3,"cycle":202418})"},
        {"add to basket", variablesText(AddToBasketMutation({"c1", {{1234, 2}}, "ZODOD", 7, "v1"})),
         R"({"cartId":"c1","products":[{"code":1234,"quantity":2}],"context":"ZODOD","cycle":7,"version":"v1"})"},
        {"add to basket without its optionals", variablesText(AddToBasketMutation({"c1", {}, std::nullopt, 7, std::nullopt})),
         R"({"cartId":"c1","products":[],"cycle":7})"},
        {"update quantities", variablesText(UpdateBasketProducts({"c1", {{"1234", 1}}, "VIVOZI", 7, "v2"})),
         R"({"cartId":"c1","products":[{"itemId":"1234","quantity":1}],"context":"VIVOZI","cycle":7,"version":"v2"})"},
        {"autocomplete", variablesText(AutocompleteRequest({12, "lab", 5})), R"({"cycle":12,"term":"lab","size":5})"},
        {"card search", variablesText(CardSearchRequest(search)), R"({"cycle":202418,"term":"labial","page":1,"size":8,"category":""})"},
        {"card search with every member", variablesText(CardSearchRequest(fullSearch)),
         R"({"cycle":202418,"term":"labial","page":2,"size":8,"sortBy":"price_asc","category":"","filterOptions":)" + kFilterText +
             R"(,"calcFilterData":false,"lastProduct":99})"},
        {"basket query", variablesText(BasketQueryRequest({202417, true, "v2"})), R"({"cycle":202417,"sync":true,"version":"v2"})"},
        {"basket query without its optionals", variablesText(BasketQueryRequest({202417, std::nullopt, std::nullopt})),
         R"({"cycle":202417})"},
        {"synchronisation", variablesText(SyncBasketRequest({5})), R"({"cycle":5})"},
        {"remove", variablesText(RemoveFromBasketMutation({"c1", "item-1", 2, "ZODOD", 7, "v1"})),
         R"({"cartId":"c1","itemId":"item-1","quantity":2,"context":"ZODOD","cycle":7,"version":"v1"})"},
        {"send order", variablesText(SendBasketOrderRequest({"ZODOD", 7, std::nullopt})), R"({"context":"ZODOD","cycle":7})"},
        {"showcase", variablesText(ShowcaseQueryRequest({Context::vivozi, 7})), R"({"context":"VIVOZI","cycle":7})"},
    };
    // EXPECT, not ASSERT, so one wrong operation does not hide the rows after it; the trace puts
    // the row's name in the failure.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.encoded, c.expected);
    }
    // A filter with only some members keeps their order too.
    EXPECT_EQ(VirazEdad::encodeJSON(FilterOptions{std::nullopt, std::vector<std::string>{"l"}, PointsData{2, 3}}).value(),
              R"({"productLines":["l"],"points":{"min":2,"max":3}})");
}

// What leaves the process: the GraphQL body posted to the gateway carries the variables' text
// in that order.
TEST(WireOrder, TheTransportPostsTheVariablesInTheirOrder) {
    // The base URL set below lives in the shared session manager, which outlives this test, so the
    // session is reset on entry and again at the end.
    showcase_test_support::resetSession();
    sdk::test::LocalServer server;
    ASSERT_TRUE(server.isRunning());
    // One answer serves all three operations, although its data is a card search. The completions
    // ignore their result, so it does not matter here whether the body suits the operation that
    // asked.
    server.route("POST", "/graphql", sdk::test::CannedResponse::json(R"({"data":{"cardsSearch":{"cards":[]}}})"));
    // Has to be in place before the first request is sent, so that it reaches the local server.
    VirazEdad::VizSessionManager::shared().showcaseBaseURL = server.url("/graphql");
    VirazEdad::GraphQLNetworkService service;
    // Each row sends a different request type, so the call is wrapped in a std::function that
    // takes just a "done" callback. The generic lambda passed to execute accepts whichever result
    // type belongs to that request.
    struct Case {
        std::string name;
        std::function<void(std::function<void()>)> send;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"card search",
         [&](std::function<void()> done) {
             // sortBy goes out before category, and calcFilterData, being set, closes the text;
             // the two empty optionals beside it are skipped.
             CardSearchRequest request({202418, "labial", 1, 8, "price_asc", "", std::nullopt, true, std::nullopt});
             service.execute(request, [done](auto) { done(); });
         },
         R"({"cycle":202418,"term":"labial","page":1,"size":8,"sortBy":"price_asc","category":"","calcFilterData":true})"},
        {"offer cards",
         [&](std::function<void()> done) {
             // The absent code leaves no gap: cycle is followed directly by page, and lastProduct
             // 41 comes last.
             CardsQueryRequest request({"VIVOZI", "perfumeria", 202418, std::nullopt, 2, 20, std::nullopt, std::nullopt, 41});
             service.execute(request, [done](auto) { done(); });
         },
         R"({"context":"VIVOZI","category":"perfumeria","cycle":202418,"page":2,"size":20,"lastProduct":41})"},
        {"add to basket",
         [&](std::function<void()> done) {
             AddToBasketMutation request({"cart-1001", {{10234, 1}}, "ZODOD", 202418, "v2"});
             service.execute(request, [done](auto) { done(); });
         },
         R"({"cartId":"cart-1001","products":[{"code":10234,"quantity":1}],"context":"ZODOD","cycle":202418,"version":"v2"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Atomic because the completion sets it while the wait below polls it, and this test does
        // not rely on both happening on one thread.
        std::atomic<bool> answered{false};
        c.send([&answered] { answered = true; });
        // Each case waits for its own answer before the next one sends. That is what ties
        // lastRequest() below to this row and not to a neighbour.
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return answered.load(); }));
        auto received = server.lastRequest();
        ASSERT_TRUE(received);
        // The comparison stops at the "query" key, so the operation's text can change without
        // touching this test. It still fixes that "variables" comes first in the body and is
        // followed at once by "query". A body shorter than the prefix simply compares unequal, as
        // substr clamps the length.
        const std::string prefix = "{\"variables\":" + c.expected + ",\"query\":";
        EXPECT_EQ(received->body.substr(0, prefix.size()), prefix);
    }
    showcase_test_support::resetSession();
}

// Starts from one complete error object and takes away a single piece per row, so a row that
// unexpectedly decodes points at the member that is no longer required.
TEST(SyncBasketAnswer, AnErrorObjectLackingAnyMemberMakesTheWholeAnswerUndecodable) {
    // Two members share the name errorMessage, one nested under "error" and one beside it. They
    // are required separately, and the table has a row for each.
    const std::string extensions =
        R"({"code":"FORBIDDEN_ACCESS","error":{"errorMessage":"e"},"statusCode":403,"vtrErrCode":"V1","errorMessage":"m"})";
    // The data part stays intact in the answers built here, so a failed decode comes from the
    // error object and not from missing data.
    auto answer = [](const std::string& error) { return R"({"data":{"syncBasket":{"total":2,"cartId":"c"}},"errors":[)" + error + "]}"; };
    auto withExtensions = [&](const std::string& value) {
        return answer(R"({"path":["syncBasket"],"message":"x","extensions":)" + value + "}");
    };
    // Erases a key of the outer object only: without("errorMessage") keeps error.errorMessage.
    // Parsing and dumping also sorts the keys alphabetically, so these rows do not depend on the
    // order in the text above.
    auto without = [&](const std::string& key) {
        auto object = nlohmann::json::parse(extensions);
        object.erase(key);
        return withExtensions(object.dump());
    };
    struct Case {
        std::string name;
        std::string text;
        bool decodes;
    };
    // The first two rows are the controls: a complete error and an answer with no errors both
    // decode. Without them, a decoder that refused everything would pass the rest.
    const std::vector<Case> cases = {
        {"every member", withExtensions(extensions), true},
        {"no errors at all", R"({"data":{"syncBasket":{"total":2}}})", true},
        {"no extensions", answer(R"({"path":["syncBasket"],"message":"x"})"), false},
        {"null extensions", withExtensions("null"), false},
        {"no path", answer(R"({"message":"x","extensions":)" + extensions + "}"), false},
        {"no message", answer(R"({"path":[],"extensions":)" + extensions + "}"), false},
        {"no code", without("code"), false},
        {"no nested error", without("error"), false},
        {"no status code", without("statusCode"), false},
        {"no second code", without("vtrErrCode"), false},
        {"no error text", without("errorMessage"), false},
        {"nested error without its text",
         withExtensions(R"({"code":"X","error":{},"statusCode":403,"vtrErrCode":"V1","errorMessage":"m"})"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SyncBasketRequest request;
        auto decoded = request.decode(sdk::Data(c.text.begin(), c.text.end()));
        // The streamed text shows the decoder's own error when a row fails that should have
        // decoded. error() is read only when there is no value.
        EXPECT_EQ(static_cast<bool>(decoded), c.decodes) << (decoded ? std::string() : decoded.error());
    }
}

// Through the transport the incomplete error is the network service's "Unable to Parse".
TEST(SyncBasketAnswer, AnIncompleteErrorArrivesAsUnableToParse) {
    showcase_test_support::resetSession();
    sdk::test::LocalServer server;
    ASSERT_TRUE(server.isRunning());
    // The extensions hold a code and nothing else, so four of the members the table above requires
    // are lacking at once.
    server.route("POST", "/graphql",
                 sdk::test::CannedResponse::json(
                     R"({"data":{"syncBasket":null},"errors":[{"path":["syncBasket"],"message":"x","extensions":{"code":"FORBIDDEN_ACCESS"}}]})"));
    VirazEdad::VizSessionManager::shared().showcaseBaseURL = server.url("/graphql");
    VirazEdad::GraphQLNetworkService service;
    std::mutex mutex;
    // Two levels: the outer optional says whether the completion has run, the inner one holds the
    // error, or nothing on success. A single optional could not tell "not answered yet" from
    // "succeeded".
    std::optional<std::optional<VirazEdad::NetworkError>> outcome;
    service.execute(SyncBasketRequest({5}), [&](sdk::Result<SyncBasketResponse, VirazEdad::NetworkError> result) {
        // The wait below takes the same mutex, so outcome is not read half written, whichever
        // thread the completion runs on.
        std::lock_guard lock(mutex);
        // Both branches of the conditional become the inner optional, so a success stores an
        // engaged outer with an empty inner. Assigning a bare std::nullopt would clear the outer
        // instead, and the wait would not see the answer.
        outcome = result ? std::nullopt : std::optional<VirazEdad::NetworkError>(result.error());
    });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] {
        std::lock_guard lock(mutex);
        return outcome.has_value();
    }));
    // Fails if the answer arrived as a success, and so guards the double dereference below.
    ASSERT_TRUE(outcome->has_value());
    EXPECT_EQ(**outcome, VirazEdad::NetworkError::unableToParse);
    showcase_test_support::resetSession();
}

}  // namespace
}  // namespace VizShowcase::wire_order_test
