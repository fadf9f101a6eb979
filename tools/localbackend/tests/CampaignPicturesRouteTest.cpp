// CampaignPicturesRouteTest.cpp — the goal pictures of the campaigns over real HTTP: a fixture
// picture as PNG, unknown and unsafe names refused.
#include <httplib.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include <sdk/testing/Testing.h>

#include "LocalBackend.h"

namespace campaign_pictures_route_test {

namespace {

namespace fs = std::filesystem;

// Runs the server over a temporary fixtures folder holding a single picture. Only the first test
// asks that server for anything; the other two read the bundled fixtures directly through the
// default configuration.
class CampaignPicturesRouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixtures = sdk::test::makeTempDir("fixtures");
        fs::create_directories(fs::path(fixtures) / "campaigns");
        // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
        // before the server starts. Binary mode keeps the \r\n and \n of the signature as written.
        std::ofstream(fs::path(fixtures) / "campaigns" / "goal_gold.png", std::ios::binary) << "\x89PNG\r\n\x1a\nfake";
        LocalBackend::LocalBackendConfig config;
        config.fixturesRoot = fixtures;
        server = std::make_unique<LocalBackend::Server>(config);
        std::string error;
        ASSERT_TRUE(server->start(error)) << error;
        client = std::make_unique<httplib::Client>("127.0.0.1", server->port());
    }
    std::string fixtures;
    std::unique_ptr<LocalBackend::Server> server;
    std::unique_ptr<httplib::Client> client;
};

}  // namespace

TEST_F(CampaignPicturesRouteTest, ServesAFixturePictureAndRefusesOtherNames) {
    auto res = client->Get("/campaigns/images/goal_gold.png");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->get_header_value("Content-Type"), "image/png");
    // The bytes must come back unchanged; the content is not a real image, so the route cannot
    // depend on decoding it.
    EXPECT_EQ(res->body, std::string("\x89PNG\r\n\x1a\nfake"));
    // A well-formed name with no file, a name that would climb out of the folder once %2F is
    // decoded to a slash, and a hyphen in place of the underscore: all end in the same 404.
    for (const char* path : {"/campaigns/images/missing.png", "/campaigns/images/..%2Fsecret.png", "/campaigns/images/goal-gold.png"}) {
        auto refused = client->Get(path);
        ASSERT_TRUE(refused) << path;
        EXPECT_EQ(refused->status, 404) << path;
    }
}

TEST_F(CampaignPicturesRouteTest, TheBundledCampaignsLinkPicturesTheBackEndHolds) {
    auto text = LocalBackend::readFixture(LocalBackend::LocalBackendConfig::defaults(), "personas/common/graphql/GetCampaigns.json");
    ASSERT_TRUE(text.has_value());
    for (const char* name : {"goal_bronze", "goal_silver", "goal_gold", "goal_diamond"}) {
        // The fixture is searched as raw text, so {{base}} is matched literally, still unreplaced.
        EXPECT_NE(text->find(std::string("{{base}}/campaigns/images/") + name + ".png"), std::string::npos) << name;
        EXPECT_TRUE(LocalBackend::readFixture(LocalBackend::LocalBackendConfig::defaults(), std::string("campaigns/") + name + ".png"))
            << name;
    }
}

// Every goal of a campaign with goals to reach (its goal rows show each goal's picture) links a
// picture the back end holds: no goal row stands with a blank icon.
TEST_F(CampaignPicturesRouteTest, EveryGoalOfTheBundledGoalCampaignsHasItsPicture) {
    auto text = LocalBackend::readFixture(LocalBackend::LocalBackendConfig::defaults(), "personas/common/graphql/GetCampaigns.json");
    ASSERT_TRUE(text.has_value());
    const auto answer = nlohmann::json::parse(*text, nullptr, false);
    ASSERT_FALSE(answer.is_discarded());
    const std::string prefix = "{{base}}/campaigns/images/";
    int goals = 0;
    for (const auto& campaign : answer["data"]["campaigns"]) {
        // Campaigns of another type, or with none, are passed over and their goals are not
        // counted.
        if (campaign.value("type", "") != "Standard") continue;
        for (const auto& goal : campaign["goals"]) {
            ++goals;
            const std::string title = goal.value("title", "");
            ASSERT_TRUE(goal["imageUrl"].is_string()) << title;
            const std::string url = goal["imageUrl"];
            // Must hold before the substr below, which cuts the prefix by length:
            // {{base}}/campaigns/images/goal_gold.png leaves goal_gold.png, looked up as
            // campaigns/goal_gold.png.
            ASSERT_EQ(url.rfind(prefix, 0), 0u) << title;
            EXPECT_TRUE(LocalBackend::readFixture(LocalBackend::LocalBackendConfig::defaults(), "campaigns/" + url.substr(prefix.size())))
                << title;
        }
    }
    // Keeps the loops from passing without having checked a goal. Adding or removing a goal in a
    // Standard campaign of the fixture means changing this number.
    EXPECT_EQ(goals, 5);
}

}  // namespace campaign_pictures_route_test
