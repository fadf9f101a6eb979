// ConversionGatewayRouteTest.cpp — the conversion gateway answers what its query selects: the
// content search's items with the selected fields only (each named one there, null when the
// item has none), in the language of the consultant's country; the stickers by the words of
// their GraphQL string, escapes undone; the filter options as selected; a post's digital-space
// cart with the products its catalogue has.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "StartedBackend.h"

namespace conversion_gateway_route_test {

namespace {

using Json = nlohmann::json;

// The set `selected` in the search test names the same twelve outer fields, so a field added or
// dropped here must change there too. `skus` has a selection of its own but counts as one key of
// an item.
constexpr const char* kSearchSelection =
    "{ id name type imageThumb imageMini imageFull fileUrl fieldLanguage fieldBrand productCustomLink productCustomText skus { product amount } }";

class ConversionGatewayRouteTest : public LocalBackendTest::BundledBackendTest {
protected:
    // Posts one GraphQL query with the consultant's country as a header, "AR" unless the test
    // names another, and gives back the status with the parsed body. A body that isn't JSON
    // becomes a discarded value instead of an exception, so the status can still be checked and
    // printed.
    std::pair<int, Json> ask(const std::string& query, const std::string& country = "AR") {
        // Building the body as JSON escapes the query's own quotes: `tags:"x"` travels as
        // `tags:\"x\"`. Pasting the query into a body by hand would break on the first quote.
        auto res = client->Post("/consultants-conversion-backend/graphql", {{"country", country}}, Json{{"query", query}}.dump(),
                                "application/json");
        // Without an answer the status is -1, which no HTTP answer has, so the callers' status
        // checks fail instead of reading a result that isn't there.
        return res ? std::pair{res->status, Json::parse(res->body, nullptr, false)} : std::pair{-1, Json()};
    }
};

TEST_F(ConversionGatewayRouteTest, TheSearchAnswersTheSelectedFieldsInHerLanguage) {
    const std::set<std::string> selected = {"id", "name", "type", "imageThumb", "imageMini", "imageFull", "fileUrl", "fieldLanguage",
                                            "fieldBrand", "productCustomLink", "productCustomText", "skus"};
    struct Case {
        const char* country;
        const char* language;
        const char* brand;
    };
    // Each country is paired with the language its items must carry; the brand changes for BR as
    // well, so an answer that ignored the query's brand would fail there.
    for (const auto& c : {Case{"AR", "es", "ZODOD"}, Case{"BR", "pt", "VIVOZI"}, Case{"MY", "en", "ZODOD"}}) {
        SCOPED_TRACE(c.country);
        // The raw string stops after `brand: ` so that the brand goes in as a bare word, not a
        // quoted string. The query itself names neither country nor language: the country travels
        // only in the header.
        auto [status, answer] = ask(std::string(R"(query { search(tags: "", fileTypes: [IMAGE, GIF], brand: )") + c.brand +
                                        ", page:0, categories: [], subBrands: [], userId: 1001) " + kSearchSelection + " }",
                                    c.country);
        ASSERT_EQ(status, 200) << answer.dump();
        const Json& items = answer["data"]["search"];
        // A member that is missing from the answer reads as null here, so the array check catches
        // it. The list must also hold something, or the loop below would pass without checking an
        // item.
        ASSERT_TRUE(items.is_array() && !items.empty()) << answer.dump();
        for (const auto& item : items) {
            std::set<std::string> keys;
            // Gathering the keys into a set makes the comparison independent of their order. A
            // field the item has no value for must still be there as null, since a missing key
            // makes the sets differ.
            for (const auto& [key, value] : item.items()) keys.insert(key);
            // No section title, no badge: what the query does not name does not come.
            EXPECT_EQ(keys, selected) << item.dump();
            EXPECT_TRUE(item["id"].is_string());
            EXPECT_EQ(item["fieldLanguage"], c.language);
            EXPECT_EQ(item["fieldBrand"], c.brand);
            EXPECT_TRUE(item["skus"].is_null() || item["skus"].is_array()) << item.dump();
            EXPECT_TRUE(item["fileUrl"].is_null() || item["fileUrl"].is_string()) << item.dump();
        }
    }
    // A narrower selection gets narrower items.
    auto [status, narrow] = ask(R"(query { search(tags: "brisa", fileTypes: [IMAGE], brand: ZODOD, page:0, categories: [], subBrands: [], userId: 1001) { id } })");
    ASSERT_EQ(status, 200);
    ASSERT_FALSE(narrow["data"]["search"].empty()) << narrow.dump();
    // The size of an object is its number of members, so a field that came along unasked, even as
    // null, would make it 2.
    for (const auto& item : narrow["data"]["search"]) EXPECT_EQ(item.size(), 1u) << item.dump();
}

TEST_F(ConversionGatewayRouteTest, StickersAreFoundByTheWordsOfTheirStringAndAnswerTheirSelection) {
    struct Case {
        const char* name;
        std::string arguments;
        std::vector<std::string> skus;
    };
    // Each `arguments` goes between `sticker(` and `, brand: ZODOD)`, so it ends without a comma.
    // The case without words begins with one, giving `sticker(, page:0, brand: ZODOD)`, which must
    // be answered all the same. The raw strings keep the backslashes of `\"flor\"` for the GraphQL
    // string, and `ask` escapes them once more for JSON. The code 200 is a partial one: it finds
    // 2001 and 2002, but not 1002.
    const std::vector<Case> cases = {
        {"two words", R"(tags:"labial rubí", page:0)", {"1001"}},
        {"a comma inside the words", R"(tags:"rubí, crema", page:0)", {}},
        {"an escaped quote inside the words", R"(tags:"perfume \"flor\"", page:0)", {}},
        {"no words", ", page:0", {"1001", "1002", "1003", "2001", "2002", "A1", "B2"}},
        {"a code", "sku:200, page:0", {"2001", "2002"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto [status, answer] = ask("query { sticker(" + c.arguments + ", brand: ZODOD) { imageUrl nid sku }}");
        // A failed ASSERT leaves the whole test, so the cases after it don't run; the EXPECT
        // checks below let the loop go on.
        ASSERT_EQ(status, 200) << answer.dump();
        std::vector<std::string> skus;
        for (const auto& sticker : answer["data"]["sticker"]) {
            EXPECT_EQ(sticker.size(), 3u) << sticker.dump();  // no name
            EXPECT_TRUE(sticker["imageUrl"].is_string() && sticker["nid"].is_string()) << sticker.dump();
            skus.push_back(sticker["sku"]);
        }
        // Comparing vectors also fixes the order of the stickers and rules out repeated ones. For
        // a case that expects none, the list has to be empty, while the status is still 200.
        EXPECT_EQ(skus, c.skus);
    }
}

TEST_F(ConversionGatewayRouteTest, TheFilterOptionsAnswerTheirSelection) {
    auto [status, answer] = ask("query { contentFilterTypes(brand: ZODOD) { categories { name searchKey } subBrand { name searchKey } } }");
    ASSERT_EQ(status, 200);
    const Json& types = answer["data"]["contentFilterTypes"];
    // Counts the members of the object, `categories` and `subBrand`, not the options in them.
    ASSERT_EQ(types.size(), 2u) << answer.dump();
    for (const char* list : {"categories", "subBrand"}) {
        SCOPED_TRACE(list);
        ASSERT_TRUE(types[list].is_array() && !types[list].empty());
        for (const auto& option : types[list]) {
            EXPECT_EQ(option.size(), 2u) << option.dump();
            EXPECT_TRUE(option["name"].is_string() && option["searchKey"].is_string()) << option.dump();
        }
    }
}

// The stories camera's frames and the post editor's backgrounds: each a list under its root, every
// entry with its three texts, in the order the brand's catalogue keeps them.
TEST_F(ConversionGatewayRouteTest, FramesAndBackgroundsAnswerTheirListsWithEveryEntrysTexts) {
    struct Case {
        const char* query;
        const char* root;
        // The order matters: `members[1]` is taken below as the field with the picture's address,
        // so a new case must keep it second.
        std::vector<std::string> members;
    };
    const std::vector<Case> cases = {
        {"query { moldure(brand: ZODOD) { nid imageUrl thumbnailImageUrl }}", "moldure", {"nid", "imageUrl", "thumbnailImageUrl"}},
        {"query { background(brand: VIVOZI) { id originalImageUrl smallImageUrl }}", "background", {"id", "originalImageUrl", "smallImageUrl"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root);
        auto [status, answer] = ask(c.query);
        ASSERT_EQ(status, 200) << answer.dump();
        const Json& list = answer["data"][c.root];
        ASSERT_TRUE(list.is_array() && !list.empty()) << answer.dump();
        for (const auto& entry : list) {
            for (const auto& member : c.members) {
                // Null isn't enough here, unlike for the search's optional fields: each entry
                // needs text in all its members.
                EXPECT_TRUE(entry[member].is_string()) << member << " " << entry.dump();
            }
        }
        // The pictures are this server's own.
        EXPECT_EQ(list[0][c.members[1]].get<std::string>().rfind("http://127.0.0.1:" + std::to_string(server->port()), 0), 0u);
    }
}

// The post's digital-space cart: the shop's cart link for the products with their quantities,
// and the catalogue's data of the requested codes it has, in its order; none of them, an empty list.
TEST_F(ConversionGatewayRouteTest, TheCartLinkComesWithTheRequestedProductsTheCatalogueHas) {
    // Builds one query with two roots, so that the link and the products come in one answer.
    // `codes` is put between the brackets as it is and must bring its own quotes, as in
    // `"2002","1001"`, while `params` becomes part of a string already quoted here.
    const auto cartQuery = [](const std::string& shop, const std::string& params, const std::string& codes) {
        return "query { shareableLink(brand: ZODOD, type:CSP ,shopId:\"" + shop + "\", linkParams:[\"skus: " + params +
               "\"]) { link } products(brand: ZODOD, skus: [" + codes + "]) { name smallImageUrl sku price } }";
    };
    struct Case {
        const char* name;
        std::string query;
        int status;
        std::vector<std::vector<std::string>> products;  // sku, name, price
        std::string link;
    };
    // In the first case 2002 is asked for before 1001, yet the products come as 1001, 2002 and
    // without 9999, while the link keeps all three in the order asked. A blank in the shop is
    // escaped in the link, `shop 7` becoming `shop%207`. Prices are compared as text, decimals
    // included.
    const std::vector<Case> cases = {
        {"two found, one unknown", cartQuery("shop-42", "2002-1,1001-2,9999-1", R"("2002","1001","9999")"), 200,
         {{"1001", "Labial Rubí", "2510.00"}, {"2002", "Esmalte Coral", "2670.00"}},
         "https://loja.zodod.example/cart/shop-42?skus=2002-1,1001-2,9999-1"},
        {"letters in a code", cartQuery("shop 7", "A1-1", R"("A1")"), 200, {{"A1", "Batom Mate", "2510.00"}},
         "https://loja.zodod.example/cart/shop%207?skus=A1-1"},
        {"none found", cartQuery("shop-42", "9999-3", R"("9999")"), 200, {}, "https://loja.zodod.example/cart/shop-42?skus=9999-3"},
        {"no shop", cartQuery("", "1001-1", R"("1001")"), 400, {}, ""},
    };
    const std::string base = "http://127.0.0.1:" + std::to_string(server->port());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto [status, answer] = ask(c.query);
        ASSERT_EQ(status, c.status) << answer.dump();
        // A refused query has neither link nor products to compare; its status was checked just
        // above.
        if (status != 200) continue;
        EXPECT_EQ(answer["data"]["shareableLink"]["link"], c.link);
        const Json& products = answer["data"]["products"];
        ASSERT_TRUE(products.is_array()) << answer.dump();
        // Has to stop the test on a difference, because the loop indexes both lists with the same
        // `i`.
        ASSERT_EQ(products.size(), c.products.size()) << answer.dump();
        for (std::size_t i = 0; i < products.size(); ++i) {
            EXPECT_EQ(products[i].size(), 4u) << products[i].dump();
            EXPECT_EQ(products[i]["sku"], c.products[i][0]);
            EXPECT_EQ(products[i]["name"], c.products[i][1]);
            EXPECT_EQ(products[i]["price"], c.products[i][2]);
            EXPECT_EQ(products[i]["smallImageUrl"], base + "/products/images/" + c.products[i][0] + ".png");
        }
    }
}

}  // namespace

// Every frame the list names is served as a PNG by this server, one named with blanks too when
// the camera asks for it percent-encoded; a name that would leave the frames' folder is 404.
TEST_F(ConversionGatewayRouteTest, EveryFrameTheListNamesIsServedOneNamedWithBlanksToo) {
    auto [status, answer] = ask("query { moldure(brand: ZODOD) { nid imageUrl thumbnailImageUrl }}");
    ASSERT_EQ(status, 200) << answer.dump();
    const std::string base = "http://127.0.0.1:" + std::to_string(server->port());
    bool blank = false;
    for (const auto& entry : answer["data"]["moldure"]) {
        for (const char* member : {"imageUrl", "thumbnailImageUrl"}) {
            // Cuts off scheme, host and port, as the client is already connected to this server
            // and asks by path.
            std::string path = entry[member].get<std::string>().substr(base.size());
            // Must come before the encoding on the next line, which leaves no blank to find.
            blank = blank || path.find(' ') != std::string::npos;
            // Each turn replaces the first blank left, and `%20` holds none, so the loop ends: `a
            // b c` becomes `a%20b c`, then `a%20b%20c`.
            for (auto at = path.find(' '); at != std::string::npos; at = path.find(' ')) path.replace(at, 1, "%20");
            SCOPED_TRACE(path);
            auto res = client->Get(path.c_str());
            ASSERT_TRUE(res);
            EXPECT_EQ(res->status, 200);
            EXPECT_EQ(res->get_header_value("Content-Type"), "image/png");
            // These eight bytes are the PNG signature, so an error page sent as `image/png` would
            // fail here.
            EXPECT_EQ(res->body.substr(0, 8), std::string("\x89PNG\r\n\x1a\n"));
        }
    }
    EXPECT_TRUE(blank) << "one frame's name holds blanks";
    // The first name decodes to `../../sigin/users.png`, which climbs out of the folder. The
    // others stay inside it but must be 404 too; two of them have a doubled and a leading blank,
    // which must not be tidied into another frame's name.
    for (const char* path : {"/rovada-content/frames/..%2F..%2Fsigin%2Fusers.png", "/rovada-content/frames/dia%20de%20la%20tia.png",
                             "/rovada-content/frames/dia%20%20de%20la%20madre.png", "/rovada-content/frames/%20natal.png"}) {
        auto res = client->Get(path);
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 404) << path;
    }
}

}  // namespace conversion_gateway_route_test
