// ShowcaseBasketRouteTest.cpp — the showcase gateway's basket operations over real HTTP: each
// answers under its root key with the members its caller decodes, an emptied basket answers
// empty carts, and every refusal carries the gateway's whole error object.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <map>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "FixtureDays.h"
#include "LocalBackend.h"
#include "StartedBackend.h"

namespace showcase_basket_route_test {

namespace {

using Json = nlohmann::json;

// Drives the basket operations through one POST route and checks the JSON that comes back. The
// tests mostly follow one path: read the basket, take a cart line from it, send an operation that
// names that line, then check the answer or read the basket again. The basket lives in the
// backend, so requests within a test build on one another and their order matters. Google Test
// makes a new fixture object for each test, so the cached token lasts for one test only.
class ShowcaseBasketRouteTest : public LocalBackendTest::BundledBackendTest {
protected:
    // The operation's whole answer, asked as the showcase asks it for Ana (1001).
    Json showcase(const std::string& operation, const Json& variables, int* status = nullptr) {
        // The user name, the bearer token and the app token all name the same consultant, 1001. To
        // ask for someone else, change the three together, as the ask lambda in the last test
        // does.
        const httplib::Headers headers = {{"application", "IOS"},
                                          {"HTTP_USERNAME", "1001"},
                                          {"country", "AR"},
                                          {"accept-language", "es-AR"},
                                          {"authorization", "Bearer " + token()},
                                          {"x-app-token", "showcase-app-1001"}};
        // The text says "mutation" even for BasketQueryRequest and selects a dummy field x, so
        // what tells requests apart is the operation name and the variables. The doubled braces
        // make a JSON object because each inner pair starts with a string.
        const Json body = {{"query", "mutation " + operation + "($cycle: Int!) { x }"}, {"variables", variables}};
        // With no response at all the result is a null value and *status keeps what the caller put
        // there. Callers that start it at 0 therefore fail their comparison with 200 rather than
        // pass by accident.
        auto res = client->Post("/showcase/graphql", headers, body.dump(), "application/json");
        if (!res) return Json();
        // Set before the body is parsed, so the status is known even when the body is not JSON;
        // parsing then yields a discarded value instead of throwing. A 200 alone does not mean
        // success here, since refusals are expected with 200 too.
        if (status) *status = res->status;
        return Json::parse(res->body, nullptr, false);
    }
    const std::string& token() {
        // Issued on first use and reused for the rest of the test. The returned reference points
        // at the member, so it is good for as long as the fixture object is.
        if (token_.empty()) token_ = server->issueAccessToken("1001");
        return token_;
    }
    static std::int64_t cycle() { return LocalBackend::servedCycle(); }

    // The members of a basket section the basket screens decode, of the types they decode them as.
    static void expectSection(const Json& section) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller goes
        // on after the failure is recorded. The two checks stand first because the loops below
        // need an object with a carts array.
        ASSERT_TRUE(section.is_object()) << section.dump();
        ASSERT_TRUE(section.contains("carts") && section["carts"].is_array()) << section.dump();
        // These totals may be missing, but when present they must be whole numbers: 12 passes,
        // 12.0 and "12" do not.
        for (const char* key : {"availablePoints", "totalProducts", "totalPoints", "totalMinimumPoints"}) {
            if (section.contains(key)) {
                EXPECT_TRUE(section[key].is_number_integer()) << key;
            }
        }
        // The price total is text, unlike the counts above, because it is sent already written as
        // money.
        if (section.contains("totalPrice")) {
            EXPECT_TRUE(section["totalPrice"].is_string());
        }
        // From here on the members are required, not optional: a cart has to carry its id,
        // context, totals and products. An empty products array is accepted, which the emptied
        // basket relies on.
        for (const auto& cart : section["carts"]) {
            EXPECT_TRUE(cart["cartId"].is_string());
            EXPECT_TRUE(cart["context"] == "ZODOD" || cart["context"] == "VIVOZI") << cart.dump();
            EXPECT_TRUE(cart["totalPoints"].is_number_integer());
            EXPECT_TRUE(cart["totalProducts"].is_number_integer());
            ASSERT_TRUE(cart["products"].is_array());
            for (const auto& line : cart["products"]) {
                EXPECT_TRUE(line["itemId"].is_string()) << line.dump();
                EXPECT_TRUE(line["code"].is_number_integer()) << line.dump();
                EXPECT_TRUE(line["name"].is_string()) << line.dump();
                // Only the presence of brand is checked, so a null brand passes while a line
                // without the key fails.
                EXPECT_TRUE(line.contains("brand")) << line.dump();
                EXPECT_TRUE(line["points"].is_number_integer()) << line.dump();
                EXPECT_TRUE(line["quantity"].is_number_integer()) << line.dump();
            }
        }
    }

    // One error object as the gateway writes it, every member the synchronisation decodes.
    static void expectGatewayError(const Json& error, const std::string& root, const std::string& code) {
        ASSERT_TRUE(error.is_object()) << error.dump();
        // The path is an array holding the root field alone, for example ["addProductsToCart"];
        // the bare string would not be equal to it.
        EXPECT_EQ(error["path"], Json::array({root}));
        EXPECT_TRUE(error["message"].is_string());
        // The message text is expected in three places: on the error itself, in
        // extensions.errorMessage and in extensions.error.errorMessage. Only the path and the code
        // are compared by value, the other members by type.
        const Json& extensions = error["extensions"];
        EXPECT_EQ(extensions["code"], code);
        EXPECT_TRUE(extensions["error"]["errorMessage"].is_string());
        EXPECT_TRUE(extensions["statusCode"].is_number_integer());
        EXPECT_TRUE(extensions["vtrErrCode"].is_string());
        EXPECT_TRUE(extensions["errorMessage"].is_string());
    }

private:
    std::string token_;
};

TEST_F(ShowcaseBasketRouteTest, EachOperationAnswersUnderItsRootWithWhatItsCallerDecodes) {
    const Json basket = showcase("BasketQueryRequest", {{"cycle", cycle()}, {"sync", false}, {"version", "v1"}});
    // A reference into basket, so basket has to stay alive while carts is used. The check below
    // comes before the first cart and line are indexed, as the cases need a real line to work on.
    const auto& carts = basket["data"]["getCart"]["carts"];
    ASSERT_TRUE(carts.is_array() && !carts.empty() && !carts[0]["products"].empty()) << basket.dump();
    // Copied now, because the update and removal cases name this line by its itemId, together with
    // the context of the cart it stands in.
    const Json line = carts[0]["products"][0];
    const std::string context = carts[0]["context"];

    struct Case {
        const char* operation;
        Json variables;
        const char* root;
        bool section;  // a whole basket section, else the operation's own record
    };
    // The cases share one basket and run in this order. The update sets the chosen line to 3 and
    // the removal then takes 3 away, so it asks for exactly what the line holds. The order goes
    // last and needs something left in the basket, since an order of nothing is refused with a
    // dialog.
    const std::vector<Case> cases = {
        {"BasketQueryRequest", {{"cycle", cycle()}, {"sync", true}, {"version", "v2"}}, "getCart", true},
        {"SyncBasketRequest", {{"cycle", cycle()}}, "syncBasket", false},
        {"AddToBasketMutation", {{"cartId", "cart-1001"}, {"products", {{{"code", 10234}, {"quantity", 1}}}}, {"context", "ZODOD"}, {"cycle", cycle()}, {"version", "v1"}},
         "addProductsToCart", false},
        {"UpdateBasketProducts", {{"cartId", "cart-1001"}, {"products", {{{"itemId", line["itemId"]}, {"quantity", 3}}}}, {"context", context}, {"cycle", cycle()}},
         "updateCartProductsAndReturn", true},
        {"RemoveFromBasketMutation", {{"cartId", "cart-1001"}, {"itemId", line["itemId"]}, {"quantity", 3}, {"context", context}, {"cycle", cycle()}},
         "deleteCartProduct", true},
        {"SendBasketOrderRequest", {{"context", "MULTIMARCA"}, {"cycle", cycle()}, {"version", "v2"}}, "sendBasketOrder", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        int status = 0;
        const Json answer = showcase(c.operation, c.variables, &status);
        EXPECT_EQ(status, 200);
        // This ASSERT stands in the test body, so a failure ends the whole loop. The cases after
        // it would otherwise run on a basket in a state they do not expect.
        ASSERT_TRUE(answer["data"].is_object()) << answer.dump();
        EXPECT_FALSE(answer.contains("errors")) << answer.dump();
        const Json& root = answer["data"][c.root];
        // Three answer shapes are told apart: a whole section, the two records with a total of
        // their own, and the order's record, of which only a textual status is required.
        if (c.section) {
            expectSection(root);
        } else if (std::string(c.root) == "syncBasket") {
            EXPECT_TRUE(root["total"].is_number_integer()) << root.dump();
            EXPECT_EQ(root["cartId"], "cart-1001");
        } else if (std::string(c.root) == "addProductsToCart") {
            EXPECT_TRUE(root["total"].is_number_integer()) << root.dump();
            expectSection(root["cart"]);
            // The count beside the cart must agree with the cart's own total, so a caller may read
            // either one.
            EXPECT_EQ(root["total"], root["cart"]["totalProducts"]);
        } else {
            EXPECT_TRUE(root.is_object() && root["status"].is_string()) << root.dump();
        }
    }
}

// A cart line is named by the id the basket gave it, or by its product's code in decimal, which
// the cards send for a product without an item id.
TEST_F(ShowcaseBasketRouteTest, AnUpdateNamesTheLineByItsItemIdOrItsCode) {
    const Json basket = showcase("BasketQueryRequest", {{"cycle", cycle()}, {"sync", false}, {"version", "v1"}});
    const Json line = basket["data"]["getCart"]["carts"][0]["products"][0];
    ASSERT_TRUE(line.is_object()) << basket.dump();
    // The decimal text of the numeric code, so code 10234 becomes "10234" and can travel in the
    // itemId member.
    const std::string code = std::to_string(line["code"].get<std::int64_t>());
    struct Case {
        std::string itemId;
        std::int64_t quantity;
    };
    // The two quantities differ on purpose: after the first update leaves 4, only a second one
    // that really found the line by its code can show 6.
    for (const auto& c : {Case{line["itemId"], 4}, Case{code, 6}}) {
        SCOPED_TRACE(c.itemId);
        const Json answer = showcase("UpdateBasketProducts", {{"cartId", "cart-1001"},
                                                              {"products", {{{"itemId", c.itemId}, {"quantity", c.quantity}}}},
                                                              {"context", ""},
                                                              {"cycle", cycle()},
                                                              {"version", "v1"}});
        // Starts at -1, which neither case asks for, so a line missing from the answer fails the
        // comparison. The line is looked up by code, because in the second case the itemId sent is
        // not the line's own id.
        std::int64_t found = -1;
        for (const auto& cart : answer["data"]["updateCartProductsAndReturn"]["carts"])
            for (const auto& product : cart["products"])
                if (product["code"] == line["code"]) found = product["quantity"].get<std::int64_t>();
        EXPECT_EQ(found, c.quantity) << answer.dump();
    }
}

// A basket keeps the lines of a bounded number of cycles: a cycle only read is not kept, a product
// added to a cycle past the bound is refused with the gateway's error, and the cycles kept go on.
TEST_F(ShowcaseBasketRouteTest, ABasketKeepsTheLinesOfABoundedNumberOfCycles) {
    // Adds one unit of the same product to the cycle given, so the calls below differ only in the
    // cycle they open.
    const auto add = [&](std::int64_t inCycle, int* status) {
        return showcase("AddToBasketMutation", {{"cartId", "cart-1001"},
                                                {"products", {{{"code", 10234}, {"quantity", 1}}}},
                                                {"context", "ZODOD"},
                                                {"cycle", inCycle},
                                                {"version", "v1"}},
                        status);
    };
    // Read, cycles far apart are answered and leave nothing behind.
    for (std::int64_t c = 0; c < 40; ++c) {
        // Forty cycles, 900000 to 900039, more than the 24 a basket keeps. Had these reads taken
        // up room, the adds that follow would be refused too early.
        const Json read = showcase("BasketQueryRequest", {{"cycle", 900000 + c}, {"sync", false}, {"version", "v1"}});
        ASSERT_TRUE(read["data"]["getCart"].is_object()) << read.dump();
    }
    // The running cycle and 23 more are kept; a 25th is refused.
    int status = 0;
    for (std::int64_t c = 0; c < 24; ++c) {
        // The first pass uses the running cycle and the other 23 use 800001 to 800023, which makes
        // 24 cycles with lines.
        const Json added = add(c == 0 ? cycle() : 800000 + c, &status);
        ASSERT_EQ(status, 200) << c;
        ASSERT_TRUE(added["data"]["addProductsToCart"].is_object()) << c << ": " << added.dump();
    }
    // Cycle 700000 has no lines yet, so it would be the 25th and is turned away.
    const Json refused = add(700000, &status);
    ASSERT_TRUE(refused.contains("errors")) << refused.dump();
    expectGatewayError(refused["errors"][0], "addProductsToCart", "BAD_USER_INPUT");
    // The running cycle is already among those kept, so adding to it still works when the basket
    // is full: the bound counts cycles, not adds.
    const Json again = add(cycle(), &status);
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(again["data"]["addProductsToCart"].is_object()) << again.dump();
}

// Every line removed: the carts stay, empty, with no products and no points; the synchronisation
// counts nothing; an order of nothing is refused with the gateway's dialog.
TEST_F(ShowcaseBasketRouteTest, AnEmptiedBasketAnswersEmptyCarts) {
    const Json basket = showcase("BasketQueryRequest", {{"cycle", cycle()}, {"sync", false}, {"version", "v1"}});
    // Walks the copy read before the first removal, so the loop is not disturbed while the
    // backend's basket shrinks. Each line is removed in its full quantity and under its own cart's
    // context.
    for (const auto& cart : basket["data"]["getCart"]["carts"])
        for (const auto& line : cart["products"])
            showcase("RemoveFromBasketMutation", {{"cartId", "cart-1001"}, {"itemId", line["itemId"]}, {"quantity", line["quantity"]}, {"context", cart["context"]}, {"cycle", cycle()}});
    // Read anew rather than taken from the last removal's answer, so the checks see what the
    // basket now holds.
    const Json empty = showcase("BasketQueryRequest", {{"cycle", cycle()}, {"sync", false}, {"version", "v1"}});
    const Json& section = empty["data"]["getCart"];
    expectSection(section);
    EXPECT_EQ(section["totalProducts"], 0);
    EXPECT_EQ(section["totalPoints"], 0);
    // Without this the loop below would pass on a section with no carts at all.
    EXPECT_FALSE(section["carts"].empty());
    for (const auto& cart : section["carts"]) {
        EXPECT_EQ(cart["products"], Json::array());
        EXPECT_EQ(cart["totalProducts"], 0);
        EXPECT_EQ(cart["pointsStatus"], "MINIMUM_POINTS_NOT_REACHED");
    }
    EXPECT_EQ(showcase("SyncBasketRequest", {{"cycle", cycle()}})["data"]["syncBasket"]["total"], 0);
    // This refusal sits inside the data, as errorData under sendBasketOrder, and not in a
    // top-level errors array like the refusals of the next test.
    const Json sent = showcase("SendBasketOrderRequest", {{"context", "ZODOD"}, {"cycle", cycle()}, {"version", "v1"}});
    const Json& errorData = sent["data"]["sendBasketOrder"]["errorData"];
    EXPECT_TRUE(errorData["title"].is_string() && errorData["message"].is_string()) << sent.dump();
    EXPECT_EQ(errorData["buttons"][0]["action"], "close_modal");
}

// A refusal carries the gateway's whole error object. What the gateway does not execute comes
// with no data at all, so no caller takes it for a result (an order answered without
// "sendBasketOrder" counts as sent); the add mutation's refusals name no basket products, or
// only the count, and its caller shows the first error's text.
TEST_F(ShowcaseBasketRouteTest, EveryRefusalCarriesTheGatewaysErrorObject) {
    const Json before = showcase("BasketQueryRequest", {{"cycle", cycle()}, {"sync", false}, {"version", "v1"}});
    const auto& carts = before["data"]["getCart"]["carts"];
    ASSERT_TRUE(carts.is_array() && !carts.empty() && !carts[0]["products"].empty()) << before.dump();
    // A real line's id, for the cases where the quantity is at fault. With an unknown id they
    // could be refused as ITEM_NOT_FOUND instead and the quantity would go untested.
    const Json itemId = carts[0]["products"][0]["itemId"];
    struct Case {
        const char* name;
        const char* operation;
        Json variables;
        const char* root;
        const char* code;
        bool data;  // the data object stands, its root field null or the count alone
    };
    // The data flag is true for the add mutations alone. The extreme quantities probe arithmetic
    // as well as bounds: INT64_MAX added to a quantity already held would overflow, and INT64_MIN
    // has no positive counterpart in 64 bits.
    const std::vector<Case> cases = {
        {"a basket without its cycle", "BasketQueryRequest", {{"sync", false}}, "getCart", "BAD_USER_INPUT", false},
        {"a synchronisation with a key it does not take", "SyncBasketRequest", {{"cycle", cycle()}, {"sync", true}}, "syncBasket", "BAD_USER_INPUT", false},
        {"an order without its context", "SendBasketOrderRequest", {{"cycle", cycle()}}, "sendBasketOrder", "BAD_USER_INPUT", false},
        {"an order of an unknown version", "SendBasketOrderRequest", {{"context", "ZODOD"}, {"cycle", cycle()}, {"version", "v9"}}, "sendBasketOrder", "BAD_USER_INPUT", false},
        {"an update of another cart", "UpdateBasketProducts", {{"cartId", "cart-2002"}, {"products", Json::array()}, {"context", "ZODOD"}, {"cycle", cycle()}}, "updateCartProductsAndReturn", "CART_NOT_FOUND", false},
        {"an update of a line not there", "UpdateBasketProducts", {{"cartId", "cart-1001"}, {"products", {{{"itemId", "item-1"}, {"quantity", 1}}}}, {"context", "ZODOD"}, {"cycle", cycle()}}, "updateCartProductsAndReturn", "ITEM_NOT_FOUND", false},
        {"a removal of a line not there", "RemoveFromBasketMutation", {{"cartId", "cart-1001"}, {"itemId", "item-1"}, {"quantity", 1}, {"context", "ZODOD"}, {"cycle", cycle()}}, "deleteCartProduct", "ITEM_NOT_FOUND", false},
        {"an add to another cart", "AddToBasketMutation", {{"cartId", "cart-2002"}, {"products", {{{"code", 10234}, {"quantity", 1}}}}, {"cycle", cycle()}}, "addProductsToCart", "CART_NOT_FOUND", true},
        {"an add of no quantity", "AddToBasketMutation", {{"cartId", "cart-1001"}, {"products", {{{"code", 10234}, {"quantity", 0}}}}, {"cycle", cycle()}}, "addProductsToCart", "BAD_USER_INPUT", true},
        {"an add past a line's bound", "AddToBasketMutation", {{"cartId", "cart-1001"}, {"products", {{{"code", 10234}, {"quantity", INT64_MAX}}}}, {"cycle", cycle()}}, "addProductsToCart", "BAD_USER_INPUT", true},
        {"an update past a line's bound", "UpdateBasketProducts", {{"cartId", "cart-1001"}, {"products", {{{"itemId", itemId}, {"quantity", 1000}}}}, {"context", "ZODOD"}, {"cycle", cycle()}}, "updateCartProductsAndReturn", "BAD_USER_INPUT", false},
        {"a removal of a negative count", "RemoveFromBasketMutation", {{"cartId", "cart-1001"}, {"itemId", itemId}, {"quantity", INT64_MIN}, {"context", "ZODOD"}, {"cycle", cycle()}}, "deleteCartProduct", "BAD_USER_INPUT", false},
        {"an add of a code the cycle has not", "AddToBasketMutation", {{"cartId", "cart-1001"}, {"products", {{{"code", 4242}, {"quantity", 1}}}}, {"cycle", cycle()}}, "addProductsToCart", "PRODUCT_NOT_FOUND", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int status = 0;
        const Json answer = showcase(c.operation, c.variables, &status);
        EXPECT_EQ(status, 200);
        ASSERT_TRUE(answer.is_object()) << answer.dump();
        if (c.data) {
            ASSERT_TRUE(answer["data"].is_object()) << answer.dump();
            const Json& root = answer["data"][c.root];
            // A root of {"total": 2} passes and so does null, but a cart beside the total makes
            // the size 2 and fails. The size is tested first, so total is looked up only in a
            // value with a single member.
            EXPECT_TRUE(root.is_null() || (root.size() == 1 && root["total"].is_number_integer())) << answer.dump();
        } else {
            // The data key has to be present and null; leaving it out is not accepted as the same
            // thing.
            EXPECT_TRUE(answer.contains("data") && answer["data"].is_null()) << answer.dump();
        }
        // Exactly one error, which is the one examined next and the one a caller would show.
        ASSERT_TRUE(answer["errors"].is_array() && answer["errors"].size() == 1u) << answer.dump();
        expectGatewayError(answer["errors"][0], c.root, c.code);
    }
    // Nothing refused changed the basket.
    const Json basket = showcase("BasketQueryRequest", {{"cycle", cycle()}, {"sync", false}, {"version", "v1"}});
    // Two is the basket's count before the refused requests. An add or update applied before its
    // refusal would show up here.
    EXPECT_EQ(basket["data"]["getCart"]["totalProducts"], 2) << basket.dump();
}

}  // namespace

// Every quantity a search, a suggestion, a section's card or an offer shows is what her basket
// holds of that product in the cycle asked, for every persona who signs in: none of a product her
// basket has no line of, whatever the fixture was written with, and a card holds what it holds of
// each of its products. Once Ana adds a product her search found, her search and her suggestions
// say how many she added.
TEST_F(ShowcaseBasketRouteTest, EveryQuantityShownIsWhatHerBasketHolds) {
    // Does what the fixture's showcase() does, but for the persona given and with a token issued
    // per request.
    const auto ask = [&](const std::string& code, const std::string& operation, const Json& variables) {
        const httplib::Headers headers = {{"application", "IOS"},
                                          {"HTTP_USERNAME", code},
                                          {"country", "AR"},
                                          {"accept-language", "es-AR"},
                                          {"authorization", "Bearer " + server->issueAccessToken(code)},
                                          {"x-app-token", "showcase-app-" + code}};
        const Json body = {{"query", "query " + operation + "($cycle: Int!) { x }"}, {"variables", variables}};
        auto res = client->Post("/showcase/graphql", headers, body.dump(), "application/json");
        // EXPECT rather than ASSERT, because a lambda that returns a value cannot use the fatal
        // form. The null returned on a missing response is handled after it.
        EXPECT_TRUE(res && res->status == 200) << operation;
        return res ? Json::parse(res->body, nullptr, false) : Json();
    };
    const auto held = [&](const std::string& code) {
        // Sums by product code, so a product with 1 in one cart and 2 in another counts as 3. A
        // code missing from the map means none is held.
        std::map<std::int64_t, std::int64_t> lines;
        const Json cart = ask(code, "BasketQueryRequest", {{"cycle", cycle()}, {"sync", false}, {"version", "v1"}});
        for (const auto& each : cart["data"]["getCart"]["carts"])
            for (const auto& line : each["products"]) lines[line["code"].get<std::int64_t>()] += line["quantity"].get<std::int64_t>();
        return lines;
    };
    // Each card of an answer, wherever it stands.
    std::function<void(const Json&, const std::function<void(const Json&)>&)> eachCard = [&](const Json& value, const auto& visit) {
        if (value.is_array()) {
            for (const auto& element : value) eachCard(element, visit);
        } else if (value.is_object()) {
            // An object with a products array counts as a card. Its other members are still
            // searched for more cards, but products and filterData are not entered, so a product
            // is not itself taken for a card.
            if (value.contains("products") && value["products"].is_array()) visit(value);
            for (const auto& [key, member] : value.items())
                if (key != "products" && key != "filterData") eachCard(member, visit);
        }
    };
    const auto shown = [&](const std::string& code) {
        const std::vector<std::pair<std::string, Json>> asked = {
            {"AutocompleteRequest", {{"cycle", cycle()}, {"term", "labial"}, {"size", 5}}},
            {"CardSearchRequest", {{"cycle", cycle()}, {"term", "labial"}, {"page", 1}, {"size", 20}, {"category", ""}}},
            {"CardsQueryRequest", {{"context", "ZODOD"}, {"category", "maquillaje"}, {"cycle", cycle()}, {"page", 1}, {"size", 20}}},
            {"OffersListRequest", {{"context", "ZODOD"}, {"category", "cuidado"}, {"code", 901}, {"cycle", cycle()}}}};
        // Cards are copied out with the operation that gave them, since the answer they come from
        // is a temporary that is gone once it has been walked.
        std::vector<std::pair<std::string, Json>> cards;
        for (const auto& [operation, variables] : asked)
            eachCard(ask(code, operation, variables)["data"], [&](const Json& card) { cards.emplace_back(operation, card); });
        return cards;
    };
    const auto codeOf = [](const Json& value) -> std::int64_t {
        // Codes arrive as numbers or as decimal text; both 10234 and "10234" give 10234, so they
        // can be looked up in the basket's map. Text that does not start with a number makes stoll
        // throw.
        return value.is_number_integer() ? value.get<std::int64_t>() : std::stoll(value.get<std::string>());
    };
    std::vector<std::string> personas;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(LocalBackend::LocalBackendConfig::defaults().fixturesRoot) / "personas")) {
        // A folder without a readable persona.json becomes "null" and broken JSON becomes a
        // discarded value. Neither is an object, so both are passed over by the check below.
        const auto facts = Json::parse(LocalBackend::readSharedFixture(LocalBackend::LocalBackendConfig::defaults(),
                                                                      "personas/" + entry.path().filename().string() + "/persona.json")
                                           .value_or("null"),
                                       nullptr, false);
        if (facts.is_object() && facts.contains("logins") && !facts["logins"].empty()) personas.push_back(entry.path().filename().string());
    }
    // Guards the loop that follows, which would pass without checking anything if few or no
    // personas were found.
    ASSERT_GE(personas.size(), 10u);
    for (const auto& code : personas) {
        SCOPED_TRACE(code);
        const auto lines = held(code);
        const auto cards = shown(code);
        EXPECT_FALSE(cards.empty());
        for (const auto& [operation, card] : cards) {
            // Stays empty when no product of the card states a quantity, and then the card's own
            // quantity is not compared.
            std::optional<std::int64_t> least;
            for (const auto& product : card["products"]) {
                if (!product.contains("quantity")) continue;
                const auto productCode = codeOf(product["code"]);
                const auto line = lines.find(productCode);
                EXPECT_EQ(product["quantity"], line == lines.end() ? 0 : line->second) << operation << " " << productCode;
                // The card's figure is the smallest among its products: with 3 of one and 1 of
                // another it is 1, and with none of one of them it is 0.
                least = least ? std::min(*least, product["quantity"].get<std::int64_t>()) : product["quantity"].get<std::int64_t>();
            }
            if (card.contains("quantity") && least) {
                EXPECT_EQ(card["quantity"], *least) << operation << " " << card.dump();
            }
        }
    }

    // Ana adds "Labial Cremoso Nude", which her search finds, twice.
    const Json added = ask("1001", "AddToBasketMutation",
                           {{"cartId", "cart-1001"}, {"products", {{{"code", 10301}, {"quantity", 2}}}}, {"context", "ZODOD"}, {"cycle", cycle()}, {"version", "v1"}});
    ASSERT_FALSE(added.contains("errors")) << added.dump();
    // Exactly 2 also shows she held none before, since an add raises what is there. The at() call
    // throws if the line is missing, which fails the test as well.
    ASSERT_EQ(held("1001").at(10301), 2);
    int seen = 0;
    for (const auto& [operation, card] : shown("1001")) {
        for (const auto& product : card["products"]) {
            // Other products on the same cards are skipped; their quantities were compared with
            // the basket in the loop above.
            if (codeOf(product["code"]) != 10301) continue;
            EXPECT_EQ(product["quantity"], 2) << operation;
            ++seen;
        }
    }
    EXPECT_GE(seen, 2);  // her search's card and her suggestion's
}

}  // namespace showcase_basket_route_test
