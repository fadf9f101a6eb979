// ZKDevelopmentConfigTest.cpp — environments, gateway addresses and keys, and the headers a
// configuration puts on the shared client.
#include <gtest/gtest.h>

#include <VizCommon/VizCommon.h>
#include <ZKDevelopment/ZKDevelopmentConfig.h>
#include <ZKDevelopment/ZKGraphQLClient.h>

#include "ZKTestSupport.h"

namespace ZKDevelopment::zk_development_config_test {
namespace {

using VizCommon::Country;

// Runs the process-wide configuration and reads back what it leaves in the shared GraphQL client:
// the endpoint address and the request headers. SetUp goes through test::prepare, which sets the
// host and key variables again, resets the configuration and empties the headers, so a test may
// overwrite or unset a variable without spoiling the next one. Each test then calls configure or
// setSession and looks at the singletons, often several times in a row, to see what a later call
// replaces and what it keeps.
class ZKDevelopmentConfigTest : public ::testing::Test {
protected:
    void SetUp() override { test::prepare("https://gateway.example"); }
    const std::map<std::string, std::string>& headers() { return ZKGraphQLClient::shared()->headers(); }
};

// Matching is exact and case-sensitive: "DEV" gives dev, while "dev", an unknown word and empty
// text all end as prd.
TEST_F(ZKDevelopmentConfigTest, EnvironmentFromTextFallsBackToProduction) {
    struct Case { std::string_view raw; Environment expected; };
    constexpr Case kCases[] = {{"DEV", Environment::dev}, {"HML", Environment::hml}, {"QA", Environment::qa},
                               {"PRD", Environment::prd}, {"xyz", Environment::prd}, {"", Environment::prd},
                               {"dev", Environment::prd}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(environment::fromRawValue(c.raw), c.expected);
    }
}

// The qa environment takes its host from the HML setting and differs by path only: Chile in qa
// gets hml.example/growthplan-qa, in hml plain growthplan. Brazil's path is growthplanbr in qa and
// prd alike, with no "-qa" ending, and Country::none goes with the countries outside Brazil.
TEST_F(ZKDevelopmentConfigTest, GatewayPathFollowsEnvironmentAndCountryGroup) {
    ::setenv("ZV_INFO_ZK_GROWTHPLAN_HOST_HML", "hml.example", 1);
    ::setenv("ZV_INFO_ZK_GROWTHPLAN_HOST_PRD", "prd.example", 1);
    struct Case { Country country; Environment env; std::string_view url; };
    const Case kCases[] = {
        {Country::brazil, Environment::qa, "https://hml.example/growthplanbr"},
        {Country::chile, Environment::qa, "https://hml.example/growthplan-qa"},
        {Country::chile, Environment::hml, "https://hml.example/growthplan"},
        {Country::none, Environment::prd, "https://prd.example/growthplan"},
        {Country::brazil, Environment::prd, "https://prd.example/growthplanbr"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.url));
        ZKDevelopmentConfig::shared().configure(test::session(), c.country, c.env);
        // baseUrl is given only the environment, so the country that picks the path has to come
        // from the configure call just before.
        EXPECT_EQ(environment::baseUrl(c.env), c.url);
        EXPECT_EQ(ZKGraphQLClient::shared()->graphQLClient()->transport()->endpointURL(), c.url);
    }
}

// qa shares the HML key as it shares the host, and Brazil reads the variables ending in _BR.
TEST_F(ZKDevelopmentConfigTest, KeysComeFromSettingsPerEnvironmentGroupAndCountryGroup) {
    auto& config = ZKDevelopmentConfig::shared();
    config.configure(test::session(), Country::peru, Environment::qa);
    EXPECT_EQ(headers().at("x-api-key"), "hml-key-00000000-0000-0000-0000-0000");
    config.configure(test::session(), Country::brazil, Environment::dev);
    EXPECT_EQ(headers().at("x-api-key"), "dev-key-br000000-0000-0000-0000-0000");
    config.configure(test::session(), Country::brazil, Environment::prd);
    EXPECT_EQ(headers().at("x-api-key"), "prd-key-br000000-0000-0000-0000-0000");
    ::unsetenv("ZV_INFO_ZK_GROWTHPLAN_API_KEY_PRD_BR");
    // Brazil is still the configured country, so the removed _BR key is looked up afresh and gives
    // empty text; the general PRD key, still set, does not stand in for it.
    EXPECT_EQ(environment::apiKey(Environment::prd), "");
}

TEST_F(ZKDevelopmentConfigTest, ConfigureKeepsEnvironmentAndFeaturesWhenNotGiven) {
    auto& config = ZKDevelopmentConfig::shared();
    config.configure(test::session(), Country::chile);
    EXPECT_EQ(config.environment, Environment::prd);
    EXPECT_TRUE(config.features.hasEcommerce);
    EXPECT_EQ(config.features.tabs,
              (std::vector<Features::GrowthTab>{Features::GrowthTab::growthPlan, Features::GrowthTab::benefits}));
    // These values differ from the defaults checked above, so the next configure call, which
    // leaves both arguments out, would show if it reset them.
    Features f(true, true, false, {Features::GrowthTab::extract}, true, true);
    config.configure(test::session(), Country::chile, Environment::qa, f);
    config.configure(test::session(7), Country::mexico);
    EXPECT_EQ(config.environment, Environment::qa);
    EXPECT_EQ(config.features, f);
    EXPECT_EQ(config.userSession->userId, 7);
    // A separate VizCommon over the standard user defaults reads the country back, so configure
    // has to write it to that store.
    VizCommon::VizCommon common(std::make_shared<VizCommon::VizPersistenceManager>(
        VizCommon::UserDefaultsPersistenceProvider::standard()));
    EXPECT_EQ(common.country(), Country::mexico);
}

TEST_F(ZKDevelopmentConfigTest, HeadersCarryTheSessionAndCountry) {
    ZKDevelopmentConfig::shared().configure(test::session(42, std::nullopt), Country::none, Environment::prd);
    EXPECT_EQ(headers().at("person-code"), "42");
    // A session without a token still sends the header, with an empty value; a token is sent as it
    // is, with no scheme word before it.
    EXPECT_EQ(headers().at("Authorization"), "");
    EXPECT_EQ(headers().at("Country"), "");
    // The session does carry STRUCT-9; the header is left out because the country is not Brazil.
    EXPECT_EQ(headers().count("user-structure-code"), 0u);
    ZKDevelopmentConfig::shared().configure(test::session(), Country::colombia, Environment::prd);
    EXPECT_EQ(headers().at("Authorization"), "token-abc");
    EXPECT_EQ(headers().at("Country"), "CO");
}

TEST_F(ZKDevelopmentConfigTest, StructureCodeIsSentForBrazilOnlyAndDroppedAfterwards) {
    auto& config = ZKDevelopmentConfig::shared();
    config.configure(test::session(), Country::brazil, Environment::prd);
    EXPECT_EQ(headers().at("user-structure-code"), "STRUCT-9");
    EXPECT_EQ(headers().at("Country"), "BR");
    config.configure(test::session(), Country::argentina, Environment::prd);
    // The key itself must go: headers merged over the earlier ones would still carry Brazil's
    // code.
    EXPECT_EQ(headers().count("user-structure-code"), 0u);
}

TEST_F(ZKDevelopmentConfigTest, SetSessionKeepsEverythingElse) {
    auto& config = ZKDevelopmentConfig::shared();
    config.configure(test::session(), Country::peru, Environment::hml);
    // The headers are rebuilt from the new session at once, with no further configure call:
    // person-code becomes 99 and the country stays PE.
    config.setSession(test::session(99));
    EXPECT_EQ(config.environment, Environment::hml);
    EXPECT_EQ(headers().at("person-code"), "99");
    EXPECT_EQ(headers().at("Country"), "PE");
}

TEST_F(ZKDevelopmentConfigTest, AnAddressWithoutHostKeepsTheEarlierClient) {
    ZKDevelopmentConfig::shared().configure(test::session(), Country::peru, Environment::prd);
    auto before = ZKGraphQLClient::shared()->graphQLClient();
    // Without this check two null clients would compare equal below and the test would pass for
    // nothing.
    ASSERT_TRUE(before);
    ::setenv("ZV_INFO_ZK_GROWTHPLAN_HOST_PRD", "", 1);
    ZKGraphQLClient::shared()->setHeader("extra", "1");
    // Compares identity, not content: the client must be the very object held before the host was
    // emptied and a header added.
    EXPECT_EQ(ZKGraphQLClient::shared()->graphQLClient(), before);
}

}  // namespace
}  // namespace ZKDevelopment::zk_development_config_test
