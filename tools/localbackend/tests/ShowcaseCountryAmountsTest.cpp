// ShowcaseCountryAmountsTest.cpp — the showcase answers each consultant its catalogue in her own
// country's currency, over the real transport: a lipstick costs what a lipstick costs there, and
// her basket's lines and totals and the order she sends add up those same amounts.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "FixtureDays.h"
#include "ShowcaseCountryAmounts.h"
#include "StartedBackend.h"

namespace showcase_country_amounts_test {

namespace {

using Json = nlohmann::json;

class ShowcaseCountryAmountsTest : public LocalBackendTest::BundledBackendTest {
protected:
    // The showcase operation's whole answer, asked as the showcase asks it for that consultant.
    Json showcase(const std::string& consultant, const std::string& country, const std::string& operation, const Json& variables) {
        const httplib::Headers headers = {{"application", "IOS"},
                                          {"HTTP_USERNAME", consultant},
                                          {"country", country},
                                          {"accept-language", "es-" + country},
                                          {"authorization", "Bearer " + server->issueAccessToken(consultant)},
                                          {"x-app-token", "showcase-app-" + consultant}};
        const Json body = {{"query", "query " + operation + " { x }"}, {"variables", variables}};
        auto res = client->Post("/showcase/graphql", headers, body.dump(), "application/json");
        if (!res || res->status != 200) return Json();
        return Json::parse(res->body, nullptr, false);
    }
    // The lipstick's card of the showcase's make-up, as that consultant is shown it.
    Json lipstickCard(const std::string& consultant, const std::string& country) {
        const Json answer = showcase(consultant, country, "CardsQueryRequest", {{"code", 20001}, {"page", 1}, {"size", 8}});
        const Json cards = answer.value(Json::json_pointer("/data/cardSection/cards"), Json::array());
        return cards.empty() ? Json() : cards.front();
    }
    static std::int64_t cycle() { return LocalBackend::servedCycle(); }
};

// A lipstick's price on the showcase is some thousands of pesos in Argentina and Chile, some tens
// of thousands in Colombia, a few hundred in Mexico, some tens of soles or ringgit in Peru and
// Malaysia and a few dollars in Ecuador; its resale price stays above what she pays for it.
TEST_F(ShowcaseCountryAmountsTest, ALipstickCostsWhatALipstickCostsInHerCountry) {
    struct Country {
        const char* consultant;
        const char* country;
        double least, most;  // what she pays for the lipstick, in her currency
    };
    const Country countries[] = {{"1001", "AR", 1000, 10000}, {"9009", "CL", 1000, 20000}, {"1010", "CO", 10000, 100000},
                                 {"6006", "MX", 50, 1000},    {"7007", "PE", 10, 100},     {"5005", "MY", 10, 100},
                                 {"1212", "EC", 2, 50}};
    for (const auto& c : countries) {
        SCOPED_TRACE(c.country);
        const Json card = lipstickCard(c.consultant, c.country);
        ASSERT_TRUE(card.is_object()) << "no lipstick";
        const double pays = card["purchasePrice"].value("to", -1.0);
        EXPECT_GE(pays, c.least);
        EXPECT_LE(pays, c.most);
        EXPECT_GT(card["purchasePrice"].value("from", -1.0), pays);
        EXPECT_GT(card["resalePrice"].value("from", -1.0), pays);
        const auto scale = LocalBackend::showcaseCurrencyScale(c.country);
        if (!scale) continue;  // the fixtures' own currency
        // Written as her currency is: no fractions of a whole-peso currency.
        const double unit = scale->decimals == 0 ? 1 : 0.01;
        EXPECT_NEAR(std::round(pays / unit) * unit, pays, 1e-9);
    }
    // The fixtures' own country reads them as written.
    EXPECT_EQ(lipstickCard("1001", "AR")["purchasePrice"].value("to", -1.0), 2510.0);
}

// The post editor's products, as the conversion back end prices its digital-space cart for the
// consultant its headers name, cost what the showcase asks her for them: Perfume Brisa what its
// showcase card costs her, the lipstick what the showcase's lipstick costs, each written as her
// currency is (whole pesos in Chile and Colombia, cents elsewhere) and at her country's scale.
TEST_F(ShowcaseCountryAmountsTest, ThePostEditorsProductsCostWhatTheShowcaseAsksInHerCountry) {
    struct Country {
        const char* consultant;
        const char* country;
        double least, most;  // what a product of the showcase costs her, in her currency
    };
    const Country countries[] = {{"1001", "AR", 1000, 10000}, {"9009", "CL", 1000, 20000}, {"1010", "CO", 10000, 100000},
                                 {"6006", "MX", 50, 1000},    {"7007", "PE", 10, 100},     {"5005", "MY", 10, 100},
                                 {"1212", "EC", 2, 50}};
    const std::string query =
        R"(query { shareableLink(brand: ZODOD, type:CSP ,shopId:"shop-1", linkParams:["skus: 1001-1"]) { link } )"
        R"(products(brand: ZODOD, skus: ["1001","1002","1003","2001","2002","A1","B2"]) { name smallImageUrl sku price } })";
    for (const auto& c : countries) {
        SCOPED_TRACE(c.country);
        auto res = client->Post("/consultants-conversion-backend/graphql", {{"consultantid", c.consultant}},
                                Json{{"query", query}}.dump(), "application/json");
        ASSERT_TRUE(res);
        ASSERT_EQ(res->status, 200) << res->body;
        const Json products = Json::parse(res->body, nullptr, false).value(Json::json_pointer("/data/products"), Json::array());
        ASSERT_EQ(products.size(), 7u) << res->body;
        const Json perfume = showcase(c.consultant, c.country, "CardsQueryRequest", {{"code", 20021}, {"page", 1}, {"size", 8}})
                                 .value(Json::json_pointer("/data/cardSection/cards/0"), Json());
        ASSERT_EQ(perfume.value("name", ""), "Perfume Brisa");
        const double lipstick = lipstickCard(c.consultant, c.country)["purchasePrice"].value("to", -1.0);
        const auto scale = LocalBackend::showcaseCurrencyScale(c.country);
        for (const auto& product : products) {
            SCOPED_TRACE(product.dump());
            const std::string text = product.value("price", "");
            ASSERT_FALSE(text.empty());
            const auto point = text.find('.');
            EXPECT_EQ(point == std::string::npos ? 0u : text.size() - point - 1, scale ? static_cast<std::size_t>(scale->decimals) : 2u)
                << "not written as her currency is";
            const double price = std::stod(text);
            EXPECT_GE(price, c.least);
            EXPECT_LE(price, c.most);
            if (product["name"] == "Perfume Brisa") {
                EXPECT_DOUBLE_EQ(price, perfume["purchasePrice"].value("to", -1.0));
            }
            if (product["name"] == "Labial Rubí" || product["name"] == "Batom Mate") {
                EXPECT_DOUBLE_EQ(price, lipstick);
            }
        }
    }
    // Asked for no one, the stickers read as written, at the showcase's own scale.
    auto res = client->Post("/consultants-conversion-backend/graphql", Json{{"query", query}}.dump(), "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(Json::parse(res->body)["data"]["products"][0]["price"], "2510.00");
}

// In Peru the basket writes her lines and totals in soles, as the catalogue prices them, and the
// order she sends carries those same amounts into her orders.
TEST_F(ShowcaseCountryAmountsTest, HerBasketAndHerOrderAddUpHerCurrencysAmounts) {
    const Json added = showcase("7007", "PE", "AddToBasketMutation",
                                {{"cartId", "cart-7007"}, {"products", Json::array({{{"code", 10234}, {"quantity", 2}}})}, {"cycle", cycle()}});
    const Json section = added.value(Json::json_pointer("/data/addProductsToCart/cart"), Json());
    ASSERT_TRUE(section.is_object()) << added.dump();
    bool lipstick = false;
    for (const auto& cart : section["carts"])
        for (const auto& line : cart["products"]) {
            if (line["code"] != 10234) continue;
            lipstick = true;
            EXPECT_EQ(line["price"]["to"], "S/ 73,44");    // two at S/ 36,72
            EXPECT_EQ(line["price"]["from"], "S/ 91,80");  // two at S/ 45,90 before the discount
        }
    EXPECT_TRUE(lipstick) << section.dump();
    // Her first lines, a cleanser (S/ 52,10) and a perfume (S/ 128,90), and the two lipsticks.
    EXPECT_EQ(section["totalPrice"], "S/ 254,44");

    const Json sent = showcase("7007", "PE", "SendBasketOrderRequest", {{"context", "MULTIMARCA"}, {"cycle", cycle()}, {"version", "v2"}});
    ASSERT_EQ(sent.value(Json::json_pointer("/data/sendBasketOrder/status"), Json()), "SENT") << sent.dump();
    const Json orders = ask("7007", "GetOrders", {{"page", 1}, {"pageSize", 50}}, "orders");
    ASSERT_TRUE(orders.is_array() && !orders.empty());
    const Json order = ask("7007", "GetOrder", {{"orderId", orders[0]["id"]}}, "order");
    ASSERT_TRUE(order.is_object());
    double value = 0;
    for (const auto& item : order["items"]) {
        if (item["product"]["id"] == "10234") {
            EXPECT_DOUBLE_EQ(item["product"].value("price", -1.0), 36.72);
        }
        value += item["product"].value("price", 0.0) * item["quantity"].get<double>();
    }
    EXPECT_NEAR(value, 254.44, 0.005);
}

// Only the showcase's amounts are her country's: its fixtures' prices are, its points and every
// other fixture are read as written; a consultant of a country without a scale of its own reads
// the fixtures' amounts.
TEST(ShowcaseCountryAmounts, OnlyTheShowcasesAmountsAreReadInHerCurrency) {
    EXPECT_TRUE(LocalBackend::holdsShowcaseAmounts("showcase/CardsQueryRequest.json"));
    EXPECT_TRUE(LocalBackend::holdsShowcaseAmounts("collections/showcaseBasket.json"));
    EXPECT_FALSE(LocalBackend::holdsShowcaseAmounts("collections/orders.json"));
    EXPECT_FALSE(LocalBackend::holdsShowcaseAmounts("graphql/GetKpis.json"));
    const auto config = LocalBackend::LocalBackendConfig::defaults();
    const std::string catalogue = R"({"catalogue": [{"code": 1, "points": 20, "price": 3672.0, "regularPrice": 4590.0}],)"
                                  R"( "cards": [{"purchasePrice": {"from": 3010.0, "to": 2510.0}, "resalePrice": {"from": 4210.0}}]})";
    const Json peru = Json::parse(LocalBackend::showcaseAmountsFor(config, "7007", "collections/showcaseBasket.json", catalogue));
    EXPECT_DOUBLE_EQ(peru["catalogue"][0]["price"].get<double>(), 36.72);
    EXPECT_DOUBLE_EQ(peru["catalogue"][0]["regularPrice"].get<double>(), 45.9);
    EXPECT_EQ(peru["catalogue"][0]["points"], 20);
    EXPECT_EQ(peru["catalogue"][0]["code"], 1);
    EXPECT_DOUBLE_EQ(peru["cards"][0]["purchasePrice"]["to"].get<double>(), 25.1);
    EXPECT_DOUBLE_EQ(peru["cards"][0]["resalePrice"]["from"].get<double>(), 42.1);
    const Json chile = Json::parse(LocalBackend::showcaseAmountsFor(config, "9009", "collections/showcaseBasket.json", catalogue));
    EXPECT_DOUBLE_EQ(chile["catalogue"][0]["price"].get<double>(), 9180.0);
    EXPECT_EQ(LocalBackend::showcaseAmountsFor(config, "1001", "collections/showcaseBasket.json", catalogue), catalogue);
    EXPECT_EQ(LocalBackend::showcaseAmountsFor(config, "7007", "collections/orders.json", catalogue), catalogue);
    EXPECT_EQ(LocalBackend::showcaseAmountsFor(config, "7007", "showcase/CardsQueryRequest.json", "not json"), "not json");
}

}  // namespace
}  // namespace showcase_country_amounts_test
