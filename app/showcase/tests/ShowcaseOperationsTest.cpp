// ShowcaseOperationsTest.cpp — the twelve operations: their variables as sent (exact keys,
// optionals left out), their documents in the module bundle, their kinds and addresses, and
// the decoding of their answers.
#include <set>

#include <gtest/gtest.h>

#include <VirazEdad/NetworkService.h>
#include <VirazEdad/VizSessionManager.h>

#include "Foundation/ShowcaseBundle.h"
#include "Network/ShowcaseMutations.h"
#include "Network/ShowcaseQueries.h"
#include "ShowcaseTestSupport.h"

namespace VizShowcase::showcase_operations_test {
namespace {

// Checks what the showcase's operations would send and what they make of an answer, without a
// network call. Requests are built from their model values, turned into JSON through variables()
// and compared by key or as whole objects, while answer texts go through decode() and come back as
// a typed response or an error text. Further tests look up each operation's document in the bundle
// and read the address from the shared session. The address test resets that session before and
// after, because the base URL outlives a single test.
std::set<std::string> keysOf(const nlohmann::json& object) {
    std::set<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.insert(it.key());
    return keys;
}

// Stops at a JSON value instead of a text, so key order and spacing play no part, while numbers
// and texts stay distinct in comparisons.
template <class R>
nlohmann::json encodedVariables(const R& request) {
    return nlohmann::json(request.variables());
}

// The request is default built, so decoding is tested apart from any variables. The error side is
// a text, which the callers print when an answer that should decode does not.
template <class R>
sdk::Result<typename R::Response, std::string> decoded(const std::string& text) {
    R request;
    return request.decode(sdk::Data(text.begin(), text.end()));
}

TEST(ShowcaseOperations, VariablesCarryExactlyTheirKeysAndLeaveAbsentOptionalsOut) {
    struct Case {
        std::string name;
        nlohmann::json encoded;
        std::set<std::string> keys;
    };
    // The values are positional, and the four empty ones are code, sortBy, filterOptions and
    // lastProduct. The copy below fills in exactly those, so the two card cases cover the same
    // request with none and with all of its optionals.
    OfferCardsModels::Request cards{"ZODOD", "maquillaje", 202418, std::nullopt, 1, 20, std::nullopt, std::nullopt, std::nullopt};
    OfferCardsModels::Request fullCards = cards;
    fullCards.code = 7;
    fullCards.sortBy = "price_asc";
    // Only the outer filterOptions key is visible to the key comparison; how the filter writes its
    // own members is checked in the next test.
    fullCards.filterOptions = FilterOptions{std::vector<std::string>{"a"}, std::nullopt, std::nullopt};
    fullCards.lastProduct = 9;
    // The text "all" sits among the empty optionals and must come out as category, the fifth key
    // beside cycle, term, page and size.
    CardSearchModels::Request search{202418, "labial", 1, 10, std::nullopt, "all", std::nullopt, std::nullopt, std::nullopt};
    const std::vector<Case> cases = {
        {"autocomplete", encodedVariables(AutocompleteRequest({202418, "lab", 5})), {"cycle", "term", "size"}},
        {"basket without optionals", encodedVariables(BasketQueryRequest({202418, std::nullopt, std::nullopt})), {"cycle"}},
        {"basket with optionals", encodedVariables(BasketQueryRequest({202418, true, "v2"})), {"cycle", "sync", "version"}},
        {"search without optionals", encodedVariables(CardSearchRequest(search)), {"cycle", "term", "page", "size", "category"}},
        {"cards without optionals", encodedVariables(CardsQueryRequest(cards)), {"context", "category", "cycle", "page", "size"}},
        {"cards with optionals", encodedVariables(CardsQueryRequest(fullCards)),
         {"context", "category", "cycle", "code", "page", "size", "sortBy", "filterOptions", "lastProduct"}},
        {"offers list", encodedVariables(OffersListRequest({"VIVOZI", "perfumeria", 3, 202418})), {"context", "category", "code", "cycle"}},
        {"showcase", encodedVariables(ShowcaseQueryRequest({Context::vivozi, 202418})), {"context", "cycle"}},
        {"sync basket", encodedVariables(SyncBasketRequest({202418})), {"cycle"}},
        {"add without optionals", encodedVariables(AddToBasketMutation({"cart-1", {{1, 2}}, std::nullopt, 202418, std::nullopt})),
         {"cartId", "products", "cycle"}},
        {"clean history", encodedVariables(CleanSearchHistoryMutation()), {}},
        {"remove", encodedVariables(RemoveFromBasketMutation({"cart-1", "item-1", 2, "ZODOD", 202418, std::nullopt})),
         {"cartId", "itemId", "quantity", "context", "cycle"}},
        {"send order", encodedVariables(SendBasketOrderRequest({"ZODOD", 202418, "v1"})), {"context", "cycle", "version"}},
        {"update", encodedVariables(UpdateBasketProducts({"cart-1", {{"item-1", 3}}, "ZODOD", 202418, std::nullopt})),
         {"cartId", "products", "context", "cycle"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An operation without variables must still give an object, as the clean history case does
        // with its empty key set; a null would fail here.
        ASSERT_TRUE(c.encoded.is_object());
        EXPECT_EQ(keysOf(c.encoded), c.keys);
        // A null under an expected key would pass the key comparison, so the values are checked as
        // well.
        for (auto it = c.encoded.begin(); it != c.encoded.end(); ++it) EXPECT_FALSE(it->is_null()) << it.key();
    }
}

TEST(ShowcaseOperations, ValuesAreWrittenUnderTheirWireNames) {
    // Products are identified differently in the two mutations: adding sends a numeric code, while
    // updating sends itemId as a text, even when it holds only digits, as "12345" does below.
    const auto add = encodedVariables(AddToBasketMutation({"cart-1", {{10234, 2}, {20451, 2}}, "VIVOZI", 202418, "v2"}));
    EXPECT_EQ(add, nlohmann::json::parse(R"({"cartId":"cart-1","products":[{"code":10234,"quantity":2},{"code":20451,"quantity":2}],
                                            "context":"VIVOZI","cycle":202418,"version":"v2"})"));
    const auto update = encodedVariables(UpdateBasketProducts({"cart-1", {{"12345", 1}}, "ZODOD", 7, "v1"}));
    EXPECT_EQ(update["products"], nlohmann::json::parse(R"([{"itemId":"12345","quantity":1}])"));
    // The context is an enum value in the request and leaves as its upper case text.
    EXPECT_EQ(encodedVariables(ShowcaseQueryRequest({Context::vivozi, 5}))["context"], "VIVOZI");
    // Empty optionals vanish inside the filter too: the first list is unset, so only productLines
    // and points are written, with PointsData{1, 9} becoming min 1 and max 9.
    FilterOptions filter{std::nullopt, std::vector<std::string>{"linea"}, PointsData{1, 9}};
    EXPECT_EQ(nlohmann::json(filter), nlohmann::json::parse(R"({"productLines":["linea"],"points":{"min":1,"max":9}})"));
}

TEST(ShowcaseOperations, TheCleanHistoryMutationSendsAnEmptyObjectAsVariables) {
    // The empty braces stand for a request with no members. Its variables must appear in the
    // payload as {}, neither null nor left out; the payload is parsed again so that its layout
    // does not matter.
    const auto payload = VirazEdad::encodePayload(VirazEdad::Payload<CleanSearchHistoryModels::Request>{{}, "mutation X { x }"});
    ASSERT_TRUE(payload);
    EXPECT_EQ(nlohmann::json::parse(payload.value())["variables"], nlohmann::json::object());
}

// Every operation's document is in the module bundle, under its type name and its kind.
TEST(ShowcaseOperations, EveryDocumentIsInTheBundleUnderItsNameAndKind) {
    struct Case {
        std::string name;
        VirazEdad::QueryType kind;
        std::string text;
    };
    // The names are typed by hand and not derived from the types, so they pin the names under
    // which the bundle must hold the documents. The requests are default built, since neither the
    // kind nor the document should need variables.
    const std::vector<Case> cases = {
        {"AutocompleteRequest", AutocompleteRequest().queryType(), AutocompleteRequest().query()},
        {"BasketQueryRequest", BasketQueryRequest().queryType(), BasketQueryRequest().query()},
        {"CardSearchRequest", CardSearchRequest().queryType(), CardSearchRequest().query()},
        {"CardsQueryRequest", CardsQueryRequest().queryType(), CardsQueryRequest().query()},
        {"OffersListRequest", OffersListRequest().queryType(), OffersListRequest().query()},
        {"ShowcaseQueryRequest", ShowcaseQueryRequest().queryType(), ShowcaseQueryRequest().query()},
        {"SyncBasketRequest", SyncBasketRequest().queryType(), SyncBasketRequest().query()},
        {"AddToBasketMutation", AddToBasketMutation().queryType(), AddToBasketMutation().query()},
        {"CleanSearchHistoryMutation", CleanSearchHistoryMutation().queryType(), CleanSearchHistoryMutation().query()},
        {"RemoveFromBasketMutation", RemoveFromBasketMutation().queryType(), RemoveFromBasketMutation().query()},
        {"SendBasketOrderRequest", SendBasketOrderRequest().queryType(), SendBasketOrderRequest().query()},
        {"UpdateBasketProducts", UpdateBasketProducts().queryType(), UpdateBasketProducts().query()},
    };
    int mutations = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The kind's text does double duty: it is the second half of the bundle lookup and the
        // first word of the document. For a mutation such as AddToBasketMutation the document must
        // therefore begin "mutation AddToBasketMutation" at position 0, with nothing before it.
        const std::string kind(VirazEdad::rawValue(c.kind));
        if (c.kind == VirazEdad::QueryType::mutation) ++mutations;
        EXPECT_TRUE(ShowcaseBundle::bundle().path(c.name, kind).has_value());
        // The document is one operation of that kind, named as its type.
        EXPECT_EQ(c.text.rfind(kind + " " + c.name, 0), 0u) << c.text.substr(0, 60);
        // A query's name never reads a mutation document, nor the other way round.
        EXPECT_FALSE(ShowcaseBundle::operationDocument(c.name, c.kind == VirazEdad::QueryType::query ? "mutation" : "query"));
    }
    // A kind changed together with its document would pass the checks in the loop, so the number
    // of mutations among the twelve is pinned here.
    EXPECT_EQ(mutations, 5);
}

TEST(ShowcaseOperations, TheAddressIsTheSessionsShowcaseGatewayAndTheMethodPost) {
    // The reset comes first because the base URL may have been set earlier. With none set, url()
    // returns an empty text and does not fail.
    showcase_test_support::resetSession();
    EXPECT_EQ(CardsQueryRequest().url(), "");
    VirazEdad::VizSessionManager::shared().setShowcaseBaseURL("http://127.0.0.1:9/showcase/graphql");
    EXPECT_EQ(AddToBasketMutation().url(), "http://127.0.0.1:9/showcase/graphql");
    EXPECT_EQ(AddToBasketMutation().method(), VirazEdad::HTTPMethod::post);
    // The operation supplies no body of its own; its document and variables are offered apart,
    // through query() and variables().
    EXPECT_FALSE(AddToBasketMutation().body().has_value());
    showcase_test_support::resetSession();
}

TEST(ShowcaseOperations, AnswersAreReadFromTheirOwnKeys) {
    // The answer's key and the member's name differ: getCart is read into basketSection. The name
    // in the answer is what must match, so the member can be renamed only if its key stays.
    auto basket = decoded<BasketQueryRequest>(R"({"data":{"getCart":{"totalProducts":4,"carts":[{"cartId":"c","context":"ZODOD","totalPoints":0,"totalProducts":4,"products":[]}]}}})");
    ASSERT_TRUE(basket) << basket.error();
    EXPECT_EQ(basket.value().data.basketSection.totalProducts, 4);
    EXPECT_EQ(basket.value().data.basketSection.carts.at(0).cartId, "c");

    // totalProducts is optional in this answer: left out, it reads as no value and not as 0, so a
    // caller can tell an unknown count from an empty basket.
    auto remove = decoded<RemoveFromBasketMutation>(R"({"data":{"deleteCartProduct":{"carts":[]}}})");
    ASSERT_TRUE(remove) << remove.error();
    EXPECT_FALSE(remove.value().data.deleteBasketProducts.totalProducts.has_value());

    auto update = decoded<UpdateBasketProducts>(R"({"data":{"updateCartProductsAndReturn":{"carts":[],"totalProducts":2}}})");
    ASSERT_TRUE(update) << update.error();
    EXPECT_EQ(update.value().data.updateBasketProducts.totalProducts, 2);

    // Data and errors can arrive together and both are kept. A successful decode therefore does
    // not mean that the products were added without trouble: the caller still has to look at
    // errorData and errors.
    auto add = decoded<AddToBasketMutation>(
        R"({"data":{"addProductsToCart":{"total":7,"errorData":{"title":"T","message":"M","buttons":[{"title":"Ok","action":"go_to_cart"}]}}},
            "errors":[{"message":"partial"}]})");
    ASSERT_TRUE(add) << add.error();
    ASSERT_TRUE(add.value().data.basketProducts.has_value());
    EXPECT_EQ(add.value().data.basketProducts->total, 7);
    ASSERT_TRUE(add.value().data.basketProducts->errorData.has_value());
    EXPECT_EQ(add.value().data.basketProducts->errorData->buttons.at(0).action, ErrorDataAction::goToCart);
    ASSERT_TRUE(add.value().errors.has_value());
    EXPECT_EQ(add.value().errors->at(0).message, "partial");

    // This operation's errors carry more than a message: extensions hold a numeric statusCode,
    // here 409, and a nested error with its own errorMessage, and both must survive decoding.
    auto sync = decoded<SyncBasketRequest>(
        R"({"data":{"syncBasket":{"total":1}},"errors":[{"path":["syncBasket"],"message":"late",
            "extensions":{"code":"X","error":{"errorMessage":"e"},"statusCode":409,"vtrErrCode":"V1","errorMessage":"m"}}]})");
    ASSERT_TRUE(sync) << sync.error();
    ASSERT_TRUE(sync.value().errors.has_value());
    EXPECT_EQ(sync.value().errors->at(0).extensions.statusCode, 409);
    EXPECT_EQ(sync.value().errors->at(0).extensions.error.errorMessage, "e");

    // An errors list beside complete data does not stop the decoding. The consultantSection may be
    // absent, unlike contextSelectorSection, whose absence makes the next test's third case fail.
    auto home = decoded<ShowcaseQueryRequest>(
        R"({"data":{"bannersSection":{"banners":[]},"contextSelectorSection":{"contexts":[],"contextsInfo":[]},
            "categorySection":{"categories":[]}},"errors":[{"message":"ignored"}]})");
    ASSERT_TRUE(home) << home.error();
    EXPECT_FALSE(home.value().data.consultantSection.has_value());
}

TEST(ShowcaseOperations, AnAnswerWithoutDataOrWithABadMemberFailsToDecode) {
    // All four texts are well-formed JSON, so each refusal comes from the shape: data missing,
    // data null, contextSelectorSection left out, or a bannersSection without its banners list.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"only errors", R"({"errors":[{"message":"boom"}]})"},
        {"null data", R"({"data":null})"},
        {"missing section", R"({"data":{"bannersSection":{"banners":[]},"categorySection":{"categories":[]}}})"},
        {"section without its list",
         R"({"data":{"bannersSection":{},"contextSelectorSection":{"contexts":[],"contextsInfo":[]},"categorySection":{"categories":[]}}})"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(decoded<ShowcaseQueryRequest>(text));
    }
    EXPECT_FALSE(decoded<SyncBasketRequest>(R"({"data":{},"errors":[{"message":1}]})"));
    // The synchronised basket's count is a number and its cart id a text: either mistyped fails.
    EXPECT_FALSE(decoded<SyncBasketRequest>(R"({"data":{"syncBasket":{"total":"2"}}})"));
    EXPECT_FALSE(decoded<SyncBasketRequest>(R"({"data":{"syncBasket":{"cartId":7}}})"));
    // The section itself must be an object; a bare number in its place is refused and not taken as
    // the total.
    EXPECT_FALSE(decoded<SyncBasketRequest>(R"({"data":{"syncBasket":3}})"));
    // One unknown button action fails the whole answer although its total of 1 is valid, because
    // the refusal passes up from the button through errorData to the response.
    EXPECT_FALSE(decoded<AddToBasketMutation>(
        R"({"data":{"addProductsToCart":{"total":1,"errorData":{"title":"T","message":"M","buttons":[{"title":"x","action":"dance"}]}}}})"));
}

}  // namespace
}  // namespace VizShowcase::showcase_operations_test
