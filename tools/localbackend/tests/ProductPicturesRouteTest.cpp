// ProductPicturesRouteTest.cpp — the products' pictures over real HTTP: each picture the notebook's
// cart and the shared checkout link to is served by the back end itself as a PNG, unknown and
// path-escaping names are 404.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>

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
