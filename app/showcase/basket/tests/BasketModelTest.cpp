// BasketModelTest.cpp — decoding of the basket records: required and optional members, the
// lenient context, brand and stock readings, the strict error actions, and a failure anywhere
// failing the whole answer.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sdk/foundation/JSON.h>

#include "Models/BasketModels.h"
#include "Network/ShowcaseMutations.h"
#include "Network/ShowcaseQueries.h"

namespace VizShowcase::basket_model_test {
namespace {

// Feeds hand-written JSON to sdk::json::decodeText and checks either the decoded structs or the
// fact that decoding failed. The text is built in layers: a product goes into cart(), that cart
// into a carts array, and basket() wraps the whole under getCart and decodes it. Tests that read a
// decoded value first assert that there is one, because value() only makes sense after success.
// This constant is the only data the tests share and nothing changes it, so they can run in any
// order.
const std::string kProduct =
    R"({"itemId":"item-1","code":10234,"name":"Labial","brand":"ZODOD","points":20,"quantity":2,"price":{"from":"$ 2","to":"$ 1"},"stockStatus":"disponível"})";

// Text is spliced in unescaped: extra must be empty or start with a comma, as in ,"totalPrice":"$
// 10", and products must be a complete JSON array. The fixed totals fit the default line: 2 pieces
// of 20 points make 40.
std::string cart(const std::string& extra = "", const std::string& products = "[" + kProduct + "]") {
    return R"({"cartId":"c1","context":"ZODOD","totalPoints":40,"totalProducts":2)" + extra + R"(,"products":)" + products + "}";
}

// Takes the raw value of getCart, so {"carts":[]} is decoded as {"getCart":{"carts":[]}}. The
// result is returned unchecked so that callers can expect failure as well as success.
sdk::Result<BasketData, sdk::DecodingError> basket(const std::string& getCart) {
    return sdk::json::decodeText<BasketData>(R"({"getCart":)" + getCart + "}");
}

// An empty list is a valid basket, unlike a missing or null one, which fails the decoding.
TEST(BasketModel, AnEmptyCartListDecodesWithEveryTotalAbsent) {
    auto decoded = basket(R"({"carts":[]})");
    ASSERT_TRUE(decoded) << decoded.error().description();
    const auto& section = decoded.value().basketSection;
    EXPECT_TRUE(section.carts.empty());
    // Checks presence, not amounts: a total filled in as 0 would fail here just as 1250 would.
    EXPECT_FALSE(section.availablePoints || section.totalProducts || section.warningData || section.totalPoints ||
                 section.totalPrice || section.totalMinimumPoints);
}

// The trailing "unlisted" member must be passed over without an error. Cart and section carry some
// members of the same name, such as totalPrice, each read at its own level.
TEST(BasketModel, AWholeBasketDecodesEveryMember) {
    auto decoded = basket(R"({"carts":[)" + cart(R"(,"totalPrice":"$ 10","minimumPointsOrder":300,"minimumPromotionalPointsOrder":200,
        "pointsStatus":"MINIMUM_POINTS_REACHED","pointsMessage":"m","popoverMessage":{"title":"t","message":"p","linkPopoverButton":"maquillaje"},
        "productivePointsOrder":600,"crossSellCategory":"fragancias")") +
                          R"(],"availablePoints":1250,"totalProducts":2,"totalPoints":40,"totalPrice":"$ 10","totalMinimumPoints":300,
        "warningData":{"title":"W","message":"M","buttons":[{"title":"Recalcular","action":"refresh"}]},"unlisted":1})");
    ASSERT_TRUE(decoded) << decoded.error().description();
    const auto& section = decoded.value().basketSection;
    EXPECT_EQ(section.availablePoints, 1250);
    EXPECT_EQ(section.totalProducts, 2);
    EXPECT_EQ(section.totalMinimumPoints, 300);
    EXPECT_EQ(section.warningData->buttons.at(0).action, ErrorDataAction::refresh);
    const auto& c = section.carts.at(0);
    EXPECT_EQ(c.cartId, "c1");
    EXPECT_EQ(c.context, Context::zodod);
    EXPECT_EQ(c.totalPrice, "$ 10");
    EXPECT_EQ(c.minimumPromotionalPointsOrder, 200);
    EXPECT_EQ(c.pointsStatus, ProductiveScoreStatus::minimumReached);
    EXPECT_EQ(c.popoverMessage->linkPopoverButton, "maquillaje");
    EXPECT_EQ(c.crossSellCategory, "fragancias");
    const auto& p = c.products.at(0);
    EXPECT_EQ(p.itemId, "item-1");
    EXPECT_EQ(p.code, 10234);
    EXPECT_EQ(p.points, 20);
    EXPECT_EQ(p.quantity, 2);
    EXPECT_EQ(p.price->from, "$ 2");
    EXPECT_EQ(p.stockStatus, StockStatus::available);
    // kProduct has no image member, so a whole line still leaves this one absent.
    EXPECT_FALSE(p.image);
}

TEST(BasketModel, AMissingRequiredMemberAnywhereFailsTheWholeAnswer) {
    // Each text has one defect, the one its name tells. Keep the rest well-formed and complete
    // when adding a case, since the check below does not look at which error came back. A context
    // that is a number fails, although an unfamiliar context text is accepted.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"no carts", R"({"totalProducts":1})"},
        {"null carts", R"({"carts":null})"},
        {"cart without totalProducts", R"({"carts":[{"cartId":"c","context":"ZODOD","totalPoints":1,"products":[]}]})"},
        {"cart without totalPoints", R"({"carts":[{"cartId":"c","context":"ZODOD","totalProducts":1,"products":[]}]})"},
        {"cart without cartId", R"({"carts":[{"context":"ZODOD","totalPoints":1,"totalProducts":1,"products":[]}]})"},
        {"cart without context", R"({"carts":[{"cartId":"c","totalPoints":1,"totalProducts":1,"products":[]}]})"},
        {"cart without products", R"({"carts":[{"cartId":"c","context":"ZODOD","totalPoints":1,"totalProducts":1}]})"},
        {"context a number", R"({"carts":[{"cartId":"c","context":2,"totalPoints":1,"totalProducts":1,"products":[]}]})"},
        {"code a text of digits", R"({"carts":[)" + cart("", R"([{"itemId":"i","code":"10234","name":"n","brand":"ZODOD","points":1,"quantity":1}])") + "]}"},
        {"product without brand", R"({"carts":[)" + cart("", R"([{"itemId":"i","code":1,"name":"n","points":1,"quantity":1}])") + "]}"},
        {"product without itemId", R"({"carts":[)" + cart("", R"([{"code":1,"name":"n","brand":"ZODOD","points":1,"quantity":1}])") + "]}"},
        {"a text for a total", R"({"carts":[],"totalProducts":"2"})"},
        {"unknown warning action", R"({"carts":[],"warningData":{"title":"t","message":"m","buttons":[{"title":"b","action":"dance"}]}})"},
    };
    for (const auto& [name, text] : cases) {
        // All cases share one assertion, so the trace is what tells which of them failed.
        SCOPED_TRACE(name);
        EXPECT_FALSE(basket(text));
    }
}

// A missing member and a null one both end as absent: stockStatus is null here, while the price
// simply lacks its "from".
TEST(BasketModel, OptionalMembersOfACartAndALineMayBeMissing) {
    auto decoded = basket(R"({"carts":[)" + cart("", R"([{"itemId":"i","code":1,"name":"n","brand":"ZODOD","points":1,"quantity":1,"price":{"to":"$ 1"},"stockStatus":null}])") + "]}");
    ASSERT_TRUE(decoded) << decoded.error().description();
    const auto& c = decoded.value().basketSection.carts.at(0);
    EXPECT_FALSE(c.totalPrice || c.minimumPointsOrder || c.minimumPromotionalPointsOrder || c.productivePointsOrder || c.pointsStatus ||
                 c.popoverMessage || c.crossSellCategory);
    EXPECT_FALSE(c.products.at(0).price->from);
    EXPECT_EQ(c.products.at(0).price->to, "$ 1");
    EXPECT_FALSE(c.products.at(0).stockStatus);
}

// Status, context and stock ignore letter case, but brand does not: "zodod" as a brand gives
// unknown. Unfamiliar text becomes unknown, except for context, which falls back to zodod.
TEST(BasketModel, EnumerationsFallBackEachByItsOwnRule) {
    struct Case {
        std::string name;
        // Follows totalProducts directly, so it starts with a comma unless it is empty.
        std::string cartExtra;
        std::string context;
        // Follows a comma already in the template, so it has no leading comma and cannot be empty.
        // It must name the brand: null reads as unknown, but a missing brand fails the decoding.
        std::string productFields;
        std::optional<ProductiveScoreStatus> status;
        Context expectedContext;
        ProductBrand brand;
        std::optional<StockStatus> stock;
    };
    const std::vector<Case> cases = {
        {"status in small letters", R"(,"pointsStatus":"productive_points_reached")", "ZODOD", R"("brand":"ZODOD")",
         ProductiveScoreStatus::productiveReached, Context::zodod, ProductBrand::zodod, std::nullopt},
        {"unknown status", R"(,"pointsStatus":"ALMOST")", "ZODOD", R"("brand":"VIVOZI")", ProductiveScoreStatus::unknown, Context::zodod,
         ProductBrand::vivozi, std::nullopt},
        {"null status", R"(,"pointsStatus":null)", "ZODOD", R"("brand":"DIZUVEV")", std::nullopt, Context::zodod, ProductBrand::dizuvev,
         std::nullopt},
        {"second brand in small letters", "", "vivozi", R"("brand":"zodod")", std::nullopt, Context::vivozi, ProductBrand::unknown,
         std::nullopt},
        // Upper-cased as Unicode does it: the dotless i becomes I.
        {"second brand with dotless i", "", "v\u0131voz\u0131", R"("brand":"VIVOZI")", std::nullopt, Context::vivozi, ProductBrand::vivozi,
         std::nullopt},
        {"any other context text", "", "MULTIMARCA", R"("brand":null)", std::nullopt, Context::zodod, ProductBrand::unknown, std::nullopt},
        {"stock in capitals", "", "VIVOZI", R"("brand":"ZODOD","stockStatus":"DISPONÍVEL")", std::nullopt, Context::vivozi,
         ProductBrand::zodod, StockStatus::available},
        {"unknown stock", "", "ZODOD", R"("brand":"ZODOD","stockStatus":"agotado")", std::nullopt, Context::zodod, ProductBrand::zodod,
         StockStatus::unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written out here because cart() fixes the context to ZODOD, and these cases vary it.
        const std::string text = R"({"carts":[{"cartId":"c","context":")" + c.context + R"(","totalPoints":1,"totalProducts":1)" + c.cartExtra +
                                 R"(,"products":[{"itemId":"i","code":1,"name":"n","points":1,"quantity":1,)" + c.productFields + "}]}]}";
        auto decoded = basket(text);
        ASSERT_TRUE(decoded) << decoded.error().description();
        const auto& b = decoded.value().basketSection.carts.at(0);
        // Compares optionals, so a null status must come out empty and "ALMOST" must come out as
        // unknown; the two are not interchangeable.
        EXPECT_EQ(b.pointsStatus, c.status);
        EXPECT_EQ(b.context, c.expectedContext);
        EXPECT_EQ(b.products.at(0).brand, c.brand);
        EXPECT_EQ(b.products.at(0).stockStatus, c.stock);
    }
}

// The struct's own member name is no substitute for the JSON key, even around a valid section.
TEST(BasketModel, TheBasketIsReadOnlyFromGetCart) {
    EXPECT_FALSE(sdk::json::decodeText<BasketData>(R"({"basketSection":{"carts":[]}})"));
}

TEST(BasketModel, TheAddAnswerNeedsItsTotal) {
    EXPECT_FALSE(sdk::json::decodeText<TotalBasketProducts>(R"({"cart":{"carts":[]}})"));
    auto bare = sdk::json::decodeText<TotalBasketProducts>(R"({"total":3})");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare.value().total, 3);
    EXPECT_FALSE(bare.value().cart || bare.value().errorData);
    // The cart may be left out, but one that is present must decode: this one lacks carts, so the
    // answer fails despite its total.
    EXPECT_FALSE(sdk::json::decodeText<TotalBasketProducts>(R"({"total":3,"cart":{"totalProducts":3}})"));
}

}  // namespace
}  // namespace VizShowcase::basket_model_test
