// PostEditorBackgroundsTest.cpp — the backgrounds request for the shown brand, its reply over
// the local gateway, and the presentation records with their encoded addresses.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>

#include <sdk/testing/Testing.h>

#include "LocalBackend.h"
#include "PostEditor/Backgrounds.h"

namespace post_editor_backgrounds_test {

using namespace Rovada;

namespace {

TEST(PostEditorBackgrounds, TheRequestNamesTheShownBrand) {
    // The brand lives in shared static state, so it is reset before and after. The exact text
    // expected next depends on ZODOD being the brand that a reset leaves in place.
    RovadaServices::reset();
    EXPECT_EQ(BackgroundsRequest().query(),
              R"({"query":"query { background(brand: ZODOD) { id originalImageUrl smallImageUrl }}"})");
    RovadaServices::zizoBrand = RovadaCore::Brand::vivozi;
    // The brand is read when a request is built, so a new request follows the change at once. It
    // goes into the query in upper case and without quotes.
    EXPECT_NE(BackgroundsRequest().query().find("background(brand: VIVOZI)"), std::string::npos);
    RovadaServices::reset();
}

TEST(PostEditorBackgrounds, RecordsEncodeSpacesAndKeepTheRest) {
    struct Case {
        const char* name;
        Background background;
        std::optional<std::string> image, thumb;
    };
    // The address "a b.png" becomes "a%20b.png", while one that already holds "%20" stays as it is
    // and does not turn into "%2520". An empty address gives no URL at all, and the other address
    // of the same record is not affected.
    const Case cases[] = {
        {"space", {"1", "https://cdn/a b.png", "https://cdn/t.png"}, "https://cdn/a%20b.png", "https://cdn/t.png"},
        {"encoded", {"2", "https://cdn/a%20b.png", "https://cdn/t.png"}, "https://cdn/a%20b.png", "https://cdn/t.png"},
        {"empty", {"3", "", "https://cdn/t.png"}, std::nullopt, "https://cdn/t.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BackgroundViewModel model(c.background);
        EXPECT_EQ(model.id, c.background.id);
        EXPECT_EQ(model.imageURL ? std::optional(model.imageURL->absoluteString()) : std::nullopt, c.image);
        EXPECT_EQ(model.thumbURL ? std::optional(model.thumbURL->absoluteString()) : std::nullopt, c.thumb);
    }
    // The two models are built separately, so this holds only if models compare by their values.
    EXPECT_EQ(BackgroundViewModel(cases[0].background), BackgroundViewModel(cases[0].background));
}

TEST(PostEditorBackgrounds, TheCatalogueComesOverTheGatewayAndABrokenEntryFailsItWhole) {
    RovadaServices::reset();
    LocalBackend::Server backend(LocalBackend::LocalBackendConfig::defaults());
    std::string error;
    ASSERT_TRUE(backend.start(error)) << error;
    httplib::Client control = backend.testClient();
    // The mock environment takes its endpoint from this variable, which leads the provider to the
    // local server. The path is the same one the control calls below use.
    setenv("ZV_INFO_ROVADA_MOCK_ENDPOINT", (backend.baseURL() + "/consultants-conversion-backend").c_str(), 1);
    RovadaServices::environment = RovadaEnvironment::mock;
    const auto good = R"({"data":{"background":[{"id":"a","originalImageUrl":"https://cdn/a.png","smallImageUrl":"https://cdn/a-s.png","title":"x"}]}})";
    // Only the null smallImageUrl sets this reply apart in kind. The good reply carries an extra
    // "title", which decoding has to tolerate.
    const auto broken = R"({"data":{"background":[{"id":"a","originalImageUrl":"https://cdn/a.png","smallImageUrl":null}]}})";
    // The two answers are served in order: the first request gets the good body and the second the
    // broken one.
    const auto answers = nlohmann::json{{"answers", {{{"status", 200}, {"body", good}}, {{"status", 200}, {"body", broken}}}}};
    ASSERT_TRUE(control.Put("/consultants-conversion-backend/test/answers", answers.dump(), "application/json"));

    ContentProvider provider(std::make_shared<RovadaCore::HttpAdapter>(RovadaCore::HttpAdapter::makeDefault()));
    std::vector<std::optional<BackgroundsResponse>> replies;
    for (int i = 0; i < 2; ++i) {
        std::atomic<bool> done{false};
        provider.getBackgrounds([&](auto result) {
            replies.push_back(result ? std::optional(result.value().data) : std::nullopt);
            done = true;
        });
        // Waiting here before the next request keeps the order certain, so replies[0] belongs to
        // the good answer and replies[1] to the broken one.
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return done.load(); }));
    }
    ASSERT_TRUE(replies[0]);
    EXPECT_EQ(replies[0]->background, (std::vector<Background>{{"a", "https://cdn/a.png", "https://cdn/a-s.png"}}));
    EXPECT_FALSE(replies[1]);
    auto received = control.Get("/consultants-conversion-backend/test/received");
    const auto posts = nlohmann::json::parse(received->body)["received"];
    // Both requests reached the server and both were answered with status 200, so the empty second
    // reply comes from its content.
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0]["body"], BackgroundsRequest().query());
    unsetenv("ZV_INFO_ROVADA_MOCK_ENDPOINT");
    RovadaServices::reset();
}

}  // namespace

}  // namespace post_editor_backgrounds_test
