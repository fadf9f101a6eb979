// AppEnvironmentTest.cpp — the one mapping of "ENVIRONMENT", the frameworks' environments,
// the GraphQL client's set-up and the tenants.
#include <gtest/gtest.h>

#include <VizGraphQLClient/VizGraphQLClient.h>

#include "ShellTestSupport.h"
#include "platform/shell/AppEnvironment.h"

namespace Zadovov::app_environment_test {
namespace {

// Checks how the bundle's "ENVIRONMENT" value selects the app environment, and through it the
// configuration file and the environments handed to the frameworks. Tests that read the bundle put
// their own property list in place with a scoped bundle, whose destructor resets the main path, so
// each block sees just the values it set. The GraphQL set-up is observed through a client that
// records what it is given, and the tenant lookup is checked by country and flavour. An
// unsupported flavour ends the process, so that case runs as a death test.
TEST(AppEnvironment, MapsThePropertyExactly) {
    struct Case {
        std::optional<std::string> property;
        AppEnvironment expected;
        std::string_view file;
        ZVFrameworkEnvironment notebook;
        ZVFrameworkEnvironment homeBar;
    };
    using F = ZVFrameworkEnvironment;
    // Whatever is not an exact match falls back to production: lower-case "hml" and a missing
    // property both give prd and "config-pd". Note the crossing of names: "HML" selects dev with
    // "config-dv", while "config-hm" belongs to "QA".
    const std::vector<Case> cases{
        {"HML", AppEnvironment::dev, "config-dv", F::dev, F::dev},
        {"QA", AppEnvironment::qa, "config-hm", F::hml, F::hml},
        // The mocks' build: the notebook's development service, the home bar's production one.
        {"MOCKS", AppEnvironment::mocks, "config-dv", F::dev, F::prd},
        {"hml", AppEnvironment::prd, "config-pd", F::prd, F::prd},
        {"PRD", AppEnvironment::prd, "config-pd", F::prd, F::prd},
        {std::nullopt, AppEnvironment::prd, "config-pd", F::prd, F::prd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property.value_or("<none>"));
        auto env = AppEnvironmentConfig::environment(c.property);
        EXPECT_EQ(env, c.expected);
        EXPECT_EQ(environmentFileName(env), c.file);
        EXPECT_EQ(frameworkEnvironment(env), c.notebook);
        // Takes the raw property and not the mapped environment, because its answer for "MOCKS"
        // differs from the notebook's.
        EXPECT_EQ(homeBarEnvironment(c.property), c.homeBar);
    }
    {
        ZadovovTest::ScopedMainBundle bundle(nlohmann::json{{"ENVIRONMENT", "MOCKS"}});
        EXPECT_EQ(homeBarEnvironment(), F::prd);
    }
}

TEST(AppEnvironment, ReadsTheBundlesPropertyEachTime) {
    {
        ZadovovTest::ScopedMainBundle bundle(nlohmann::json{{"ENVIRONMENT", "QA"}});
        EXPECT_EQ(AppEnvironmentConfig::environment(), AppEnvironment::qa);
    }
    {
        // A number in place of text is treated like an unknown value and gives production. A first
        // answer that had been cached would give qa here.
        ZadovovTest::ScopedMainBundle bundle(nlohmann::json{{"ENVIRONMENT", 3}});
        EXPECT_EQ(AppEnvironmentConfig::environment(), AppEnvironment::prd);
    }
}

TEST(ZVEnvironmentType, RawValuesAreTheDescriptions) {
    EXPECT_EQ(rawValue(ZVEnvironmentType::hm), "HM");
    EXPECT_EQ(environmentTypeFromRawValue("PD"), ZVEnvironmentType::pd);
    EXPECT_FALSE(environmentTypeFromRawValue("pd"));
}

// The operations drop their completions without calling them, so this client suits set-up checks
// and not code that waits for an answer.
class RecordingGraphQLClient final : public VizGraphQLClient::VizGraphQLClientType {
public:
    void setup(const std::string& url) override { baseUrl = url; }
    void setDefaultHeader(const std::string& value, const std::string& name) override { headers[name] = value; }
    void removeHeader(const std::string& name) override { headers.erase(name); }
    void performOperation(std::shared_ptr<const sdk::graphql::GraphQLOperation>, VizGraphQLClient::ErasedCompletion) override {}
    void fetchOperation(std::shared_ptr<const sdk::graphql::GraphQLOperation>, VizGraphQLClient::ErasedCompletion) override {}
    void ignoreCacheAndFetchOperation(std::shared_ptr<const sdk::graphql::GraphQLOperation>,
                                      VizGraphQLClient::ErasedCompletion) override {}
    // Optional, so a client that was never set up can be told from one that was given an address.
    std::optional<std::string> baseUrl;
    std::map<std::string, std::string> headers;
};

TEST(AppEnvironment, ConfiguresTheGraphQLClientsAddressAndFlavour) {
    {
        ZadovovTest::ScopedMainBundle bundle(nlohmann::json{{"GRAPHQL_URL", "http://127.0.0.1:1/graphql"}, {"FLAVOR", "zodod"}});
        RecordingGraphQLClient client;
        configureGraphQLClient(client);
        EXPECT_EQ(client.baseUrl, "http://127.0.0.1:1/graphql");
        EXPECT_EQ(client.headers.at("flavor"), "zodod");
    }
    ZadovovTest::ScopedMainBundle empty;
    RecordingGraphQLClient client;
    configureGraphQLClient(client);
    EXPECT_EQ(client.baseUrl, "");
    EXPECT_EQ(client.headers.at("flavor"), "");
}

TEST(Tenant, AnswersPerCountryAndFlavour) {
    ZadovovTest::ScopedMainBundle bundle(nlohmann::json{
        {"TENANT_ID_BR", "11111111-1111-1111-1111-111111111111"},
        {"TENANT_ID_BR_OTHER", "22222222-2222-2222-2222-222222222222"},
        {"TENANT_ID_AR", "33333333-3333-3333-3333-333333333333"}});
    EXPECT_EQ(Tenant::id("BR", "zodod"), "11111111-1111-1111-1111-111111111111");
    // Same country, other flavour: "vivozi" takes the id from TENANT_ID_BR_OTHER, while "zodod"
    // takes TENANT_ID_BR.
    EXPECT_EQ(Tenant::id("BR", "vivozi"), "22222222-2222-2222-2222-222222222222");
    EXPECT_EQ(Tenant::id("AR", "zodod"), "33333333-3333-3333-3333-333333333333");
    EXPECT_EQ(Tenant::id("US", "zodod"), "");
    // Country codes match by case, so "br" does not get the id that "BR" has.
    EXPECT_EQ(Tenant::id("br", "zodod"), "");
}

TEST(TenantDeathTest, AnUnsupportedFlavourStopsTheProcessNamingTheCountry) {
    // The threadsafe style starts the test binary afresh for the child process instead of
    // continuing from a fork, which matters once other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(Tenant::id("AR", "vivozi"), "Invalid flavor for country code: AR");
}

}  // namespace
}  // namespace Zadovov::app_environment_test
