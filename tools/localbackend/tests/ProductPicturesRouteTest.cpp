// ProductPicturesRouteTest.cpp — the products' pictures over real HTTP: each picture the notebook's
// cart and the shared checkout link to is served by the back end itself as a PNG, unknown and
// path-escaping names are 404, and each product is pictured as itself wherever it is shown.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "LocalBackend.h"

namespace product_pictures_route_test {

namespace {

using nlohmann::json;

class ProductPicturesRouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        ASSERT_TRUE(server->start(error)) << error;
        client = std::make_unique<httplib::Client>("127.0.0.1", server->port());
        base = "http://127.0.0.1:" + std::to_string(server->port());
    }

    // The picture an answer links to, fetched from this back end; its PNG bytes.
    void expectServedPicture(const std::string& address) {
        SCOPED_TRACE(address);
        ASSERT_EQ(address.rfind(base + "/products/images/", 0), 0u) << "the back end's own address";
        auto res = client->Get(address.substr(base.size()).c_str());
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        EXPECT_EQ(res->get_header_value("Content-Type"), "image/png");
        EXPECT_EQ(res->body.substr(0, 8), std::string("\x89PNG\r\n\x1a\n"));
    }

    std::unique_ptr<LocalBackend::Server> server;
    std::unique_ptr<httplib::Client> client;
    std::string base;
};

}  // namespace

TEST_F(ProductPicturesRouteTest, TheNotebookCartsProductsLinkPicturesTheBackEndServes) {
    auto res = client->Patch("/notebook-bff/sell-out-carts/3f2504e0-4f89-41d3-9a0c-0305e82c3301",
                             httplib::Headers{{"Consultant-Token", "a.b.c"}}, R"({"consultant":{"id":123}})",
                             "application/json");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
    EXPECT_EQ(res->body.find("{{base}}"), std::string::npos);
    int pictures = 0;
    const auto walk = [&](const json& node, const auto& self) -> void {
        if (node.is_object()) {
            if (auto it = node.find("imageUrl"); it != node.end() && it->is_string()) {
                expectServedPicture(it->get<std::string>());
                ++pictures;
            }
        }
        if (node.is_structured())
            for (const auto& child : node) self(child, self);
    };
    walk(json::parse(res->body), walk);
    EXPECT_EQ(pictures, 5);
}

TEST_F(ProductPicturesRouteTest, TheSharedCheckoutsProductsLinkPicturesTheBackEndServes) {
    auto res = client->Post("/rovada-content/graphql",
                            R"({"query":"query { shareableLink(sellerId:1, type:CSP) { link } }"})", "application/json");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
    const auto products = json::parse(res->body)["data"]["products"];
    ASSERT_EQ(products.size(), 2u);
    for (const auto& product : products) expectServedPicture(product["smallImageUrl"].get<std::string>());
}

// Each product is pictured as itself wherever the consultant is shown it: the showcase's cards
// and their products, its search and the post editor's products (the stickers' digital-space
// cart), each picture as this server serves it. A product is pictured alike wherever it is named,
// and a picture shows products of one kind alone (no perfume with a lipstick's picture).
TEST_F(ProductPicturesRouteTest, EachProductIsPicturedAsItselfWhereverItIsShown) {
    // The kind of a product, by the words its name starts with (the first that fits): a card of
    // several products is a kit, each of its products of its own kind.
    const std::vector<std::pair<std::string, std::string>> kinds = {
        {"Set Fragancias de Regalo ", "perfume"}, {"Descuento Progresivo Cuerpo ", "crema"}, {"Kit ", "kit"}, {"Set ", "kit"},
        {"Estuche ", "kit"}, {"Descuento Progresivo Cuerpo", "kit"},
        {"Brillo Labial", "brillo"}, {"Labial", "labial"}, {"LABIAL", "labial"}, {"Batom", "labial"},
        {"Base", "base"}, {"Corrector", "base"}, {"Primer", "base"}, {"Máscara", "máscara"}, {"Delineador", "lápiz"},
        {"Lápiz", "lápiz"}, {"Rubor", "polvo"}, {"Polvo", "polvo"}, {"Iluminador", "polvo"}, {"Bronceador", "polvo"},
        {"Sombras", "paleta"}, {"Paleta", "paleta"}, {"Esmalte", "esmalte"}, {"Perfume", "perfume"}, {"Colonia", "perfume"},
        {"Eau de Parfum", "perfume"}, {"Body Splash", "perfume"}, {"Fragancia", "perfume"}, {"Crema", "crema"},
        {"Exfoliante", "crema"}, {"Aceite", "loción"}, {"Gel", "loción"}, {"Fijador", "loción"}, {"Limpiador", "loción"},
        {"Tónico", "loción"}};
    const auto kindOf = [&](const std::string& name) -> std::string {
        for (const auto& [start, kind] : kinds)
            if (name.rfind(start, 0) == 0) return kind;
        return "(unknown: " + name + ")";
    };
    std::map<std::string, std::string> pictures;  // address → its bytes, fetched once
    const auto picture = [&](const std::string& address) -> std::string {
        auto [at, added] = pictures.emplace(address, std::string());
        if (added) {
            EXPECT_EQ(address.rfind(base, 0), 0u) << address << ": not the back end's own";
            auto res = client->Get(address.substr(base.size()).c_str());
            EXPECT_TRUE(res && res->status == 200) << address;
            if (res) at->second = res->body;
        }
        return at->second;
    };
    std::map<std::string, std::set<std::string>> byName;  // name → the pictures' bytes it is shown with
    std::map<std::string, std::set<std::string>> byPicture;  // bytes → the kinds it shows
    std::map<std::string, std::set<std::string>> namesOf;  // bytes → the names it shows
    const auto shown = [&](const std::string& name, const std::string& address) {
        const std::string bytes = picture(address);
        byName[name].insert(bytes);
        byPicture[bytes].insert(kindOf(name));
        namesOf[bytes].insert(name);
    };
    const auto showcase = [&](const std::string& operation, const json& variables) {
        const httplib::Headers headers = {{"application", "IOS"}, {"HTTP_USERNAME", "1001"}, {"country", "AR"},
                                          {"accept-language", "es-AR"}, {"authorization", "Bearer " + server->issueAccessToken("1001")},
                                          {"x-app-token", "showcase-app-1001"}};
        auto res = client->Post("/showcase/graphql", headers, json{{"query", "query " + operation + " { x }"}, {"variables", variables}}.dump(),
                                "application/json");
        return res && res->status == 200 ? json::parse(res->body, nullptr, false) : json();
    };
    const auto cardsShown = [&](const json& cards) {
        for (const auto& card : cards.is_array() ? cards : json::array()) {
            shown(card.value("name", ""), card.value("image", ""));
            for (const auto& product : card.value("products", json::array()))
                if (product.contains("image")) shown(product.value("name", ""), product.value("image", ""));
        }
    };
    std::size_t cards = 0;
    for (int page = 1; page <= 10; ++page) {
        const json found = showcase("CardsQueryRequest", {{"page", page}, {"size", 8}}).value(json::json_pointer("/data/cardSection/cards"), json());
        if (!found.is_array() || found.empty()) break;
        cards += found.size();
        cardsShown(found);
    }
    EXPECT_GE(cards, 40u) << "the showcase's cards";
    for (const char* term : {"labial", "base", "polvo"})
        cardsShown(showcase("CardSearchRequest", {{"term", term}, {"page", 1}, {"size", 50}}).value(json::json_pointer("/data/cardSection/cards"), json()));
    const std::string cart =
        R"(query { shareableLink(brand: ZODOD, type:CSP ,shopId:"shop-1", linkParams:["skus: 1001-1"]) { link } )"
        R"(products(brand: ZODOD, skus: ["1001","1002","1003","2001","2002","A1","B2"]) { name smallImageUrl sku price } })";
    auto stickers = client->Post("/consultants-conversion-backend/graphql", {{"consultantid", "1001"}}, json{{"query", cart}}.dump(), "application/json");
    ASSERT_TRUE(stickers);
    const json products = json::parse(stickers->body, nullptr, false).value(json::json_pointer("/data/products"), json::array());
    EXPECT_EQ(products.size(), 7u);
    for (const auto& product : products) shown(product.value("name", ""), product.value("smallImageUrl", ""));

    for (const auto& [name, shownWith] : byName) EXPECT_EQ(shownWith.size(), 1u) << name << " is pictured " << shownWith.size() << " ways";
    for (const auto& [bytes, shownKinds] : byPicture) {
        std::string names;
        for (const auto& name : namesOf[bytes]) names += name + "; ";
        EXPECT_EQ(shownKinds.size(), 1u) << "one picture for " << names;
        for (const auto& kind : shownKinds) EXPECT_EQ(kind.rfind("(unknown", 0), std::string::npos) << kind;
    }
    EXPECT_TRUE(byName.count("Perfume Brisa") && byName.count("Labial Líquido"));
    EXPECT_NE(byName["Perfume Brisa"], byName["Labial Líquido"]);
    EXPECT_EQ(byName["Labial Líquido"], byName["Labial Mate"]);
}

TEST_F(ProductPicturesRouteTest, MissingAndPathEscapingNamesAre404) {
    for (const char* path : {"/products/images/9999.png", "/products/images/..%2F..%2Fsigin%2Fusers.png",
                             "/products/images/../campaigns/goal_gold.png", "/products/images/1001.png.png",
                             "/products/images/.png"}) {
        auto res = client->Get(path);
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 404) << path;
    }
}

}  // namespace product_pictures_route_test
