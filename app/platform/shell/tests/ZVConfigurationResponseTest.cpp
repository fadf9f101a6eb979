// ZVConfigurationResponseTest.cpp — the configuration records: their flags, filling by field
// name and key-value access.
#include <gtest/gtest.h>

#include "platform/shell/ZVConfigurationResponse.h"

namespace Zadovov::zv_configuration_response_test {
namespace {

// Checks how configuration records take in JSON and hand it back as switches. Their fields are
// optional, so a missing value stays distinct from an empty one, and a switch is on for exactly
// one spelling. Bulk filling with fromJSON and single writes with setValue both go by field name,
// but differ on a value of the wrong type: fromJSON leaves that field absent and carries on,
// setValue refuses it and answers false.
TEST(ZVConfiguration, FlagsAreOnOnlyForTheExactTextYes) {
    struct Case {
        std::optional<std::string> text;
        bool on;
    };
    const Case cases[] = {{"Yes", true}, {"yes", false}, {"YES", false}, {"", false}, {std::nullopt, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.value_or("<absent>"));
        ZVConfiguration configuration;
        configuration.rating_request_enabled = c.text;
        configuration.stories_enabled = c.text;
        EXPECT_EQ(configuration.ratingRequestEnabled(), c.on);
        EXPECT_EQ(configuration.storiesEnabled(), c.on);
    }
}

TEST(ZVConfigurationResponse, StartsEmptyAndFillsByFieldNameWithoutFailing) {
    ZVConfigurationResponse fresh;
    EXPECT_FALSE(fresh.page.has_value());
    EXPECT_TRUE(fresh.results.empty());

    // The three entries cover matching types, mismatched types and an entry with no "data" key at
    // all.
    auto json = nlohmann::json::parse(R"({"page": 1, "results": [
        {"data": {"rating_request_enabled": "Yes", "stories_enabled": "No", "supported_version": 2.1}},
        {"data": {"rating_request_enabled": 3, "supported_version": "2.1"}},
        {"other": true}
    ]})");
    auto response = ZVConfigurationResponse::fromJSON(json);
    EXPECT_EQ(response.page, 1.0);
    ASSERT_EQ(response.results.size(), 3u);
    ASSERT_TRUE(response.results[0].data);
    EXPECT_TRUE(response.results[0].data->ratingRequestEnabled());
    EXPECT_FALSE(response.results[0].data->storiesEnabled());
    EXPECT_EQ(response.results[0].data->supported_version, 2.1);
    ASSERT_TRUE(response.results[1].data);  // fields of another type stay absent
    EXPECT_FALSE(response.results[1].data->rating_request_enabled);
    EXPECT_FALSE(response.results[1].data->supported_version);
    // An entry without "data" still takes its place in results, so the size above stays 3 and
    // indexes match the JSON.
    EXPECT_FALSE(response.results[2].data);
    // An array where an object is expected gives a record equal to a freshly built one rather than
    // an exception.
    EXPECT_EQ(ZVConfigurationResponse::fromJSON(nlohmann::json::array()), ZVConfigurationResponse{});
}

TEST(ZVConfigurationResponse, KeyValueAccessReadsAndWritesEachField) {
    ZVConfigurationResponse response;
    EXPECT_TRUE(response.setValue(2, "page"));
    EXPECT_EQ(response.value("page"), 2.0);
    EXPECT_TRUE(response.setValue(nlohmann::json::parse(R"([{"data": {"stories_enabled": "Yes"}}])"), "results"));
    EXPECT_EQ(response.value("results"), nlohmann::json::parse(R"([{"data": {"stories_enabled": "Yes"}}])"));
    // A refused write must leave the old value in place: page still reads 2.0 below.
    EXPECT_FALSE(response.setValue("two", "page"));
    EXPECT_FALSE(response.setValue(1, "unknown"));
    EXPECT_EQ(response.value("page"), 2.0);
    EXPECT_TRUE(response.value("unknown").is_null());

    ZVConfiguration configuration;
    EXPECT_TRUE(configuration.setValue("Yes", "rating_request_enabled"));
    EXPECT_TRUE(configuration.ratingRequestEnabled());
    // Null is accepted and clears the field, so "Yes" set just before reads back as null.
    EXPECT_TRUE(configuration.setValue(nullptr, "rating_request_enabled"));
    EXPECT_TRUE(configuration.value("rating_request_enabled").is_null());
    // The switch fields hold text, so a JSON boolean is refused even though it looks like a
    // natural value for one.
    EXPECT_FALSE(configuration.setValue(true, "stories_enabled"));
}

}  // namespace
}  // namespace Zadovov::zv_configuration_response_test
