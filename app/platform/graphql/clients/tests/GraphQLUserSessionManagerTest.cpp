// GraphQLUserSessionManagerTest.cpp — the session record in the secure store and the headers
// that a resumed session sends through the shared client.
#include "GraphQLClientTestSupport.h"

#include <sdk/data/Keychain.h>

#include "platform/graphql/clients/GraphQLCycleClient.h"
#include "platform/graphql/clients/GraphQLUserSessionManager.h"

namespace Zadovov::test::graphql_user_session_manager_test {
namespace {

class GraphQLUserSessionManagerTest : public GraphQLClientTest {
protected:
    void SetUp() override {
        GraphQLClientTest::SetUp();
        store = std::make_shared<VirazEdad::ZododKeychainService>(
            sdk::Keychain::open(sdk::test::makeTempDir("keychain")));
    }
    GraphQLUserSessionManager manager() { return GraphQLUserSessionManager(store, shared()); }
    void storeRaw(const std::string& text) { store->save(text, "graphQLUserSessionData"); }
    std::optional<std::string> stored() const { return store->read("graphQLUserSessionData"); }

    // The headers of one request sent after the session was resumed.
    sdk::test::RecordedRequest sendOne() {
        GraphQLCycleClient client(shared());
        await<std::vector<ZVCycleNumberRecord>>([&](auto done) { client.fetchCycles(1, ++offset, done); });
        return gateway.last()->http;
    }

    std::shared_ptr<VirazEdad::ZododKeychainService> store;
    int64_t offset = 0;
};

TEST_F(GraphQLUserSessionManagerTest, ASavedRecordResumesWithAllThreeHeaders) {
    storeCountry("CHILE");
    manager().save("token-1", "ags-1");
    auto record = GraphQLUserSessionData::decode(*stored());
    ASSERT_TRUE(record);
    EXPECT_EQ(*record, (GraphQLUserSessionData{"token-1", "ags-1", "CL", false}));
    EXPECT_TRUE(manager().hasActiveSession());
    auto sent = sendOne();
    EXPECT_EQ(sent.header("Authorization"), "token-1");
    EXPECT_EQ(sent.header("X-Ags-Token"), "ags-1");
    EXPECT_EQ(sent.header("Country"), "CL");
}

TEST_F(GraphQLUserSessionManagerTest, ARecordWithoutGatewayTokenRemovesTheEarlierSessionsToken) {
    shared()->setDefaultHeader("old-ags", "X-Ags-Token");
    storeRaw(R"({"accessToken":"token-2","country":"MX","isImpersonated":false})");
    EXPECT_TRUE(manager().hasActiveSession());
    auto sent = sendOne();
    EXPECT_EQ(sent.header("Authorization"), "token-2");
    EXPECT_EQ(sent.header("Country"), "MX");
    EXPECT_FALSE(sent.hasHeader("X-Ags-Token"));
}

TEST_F(GraphQLUserSessionManagerTest, RecordsThatCannotResumeAnswerFalseAndTouchNoHeader) {
    struct Case {
        const char* name;
        std::string stored;
    };
    const std::vector<Case> cases = {
        {"impersonated", R"({"accessToken":"t","agsToken":"a","country":"AR","isImpersonated":true})"},
        {"no access token", R"({"agsToken":"a","country":"AR","isImpersonated":false})"},
        {"no country", R"({"accessToken":"t","isImpersonated":false})"},
        {"flag of another type", R"({"accessToken":"t","country":"AR","isImpersonated":"no"})"},
        {"token of another type", R"({"accessToken":7,"country":"AR","isImpersonated":false})"},
        {"not JSON", "\x01garbage"},
        {"a list", "[1,2]"},
    };
    shared()->setDefaultHeader("kept", "Authorization");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeRaw(c.stored);
        EXPECT_FALSE(manager().hasActiveSession());
        manager().update(false);
        if (std::string(c.name) != "impersonated" && std::string(c.name) != "no access token") {
            EXPECT_EQ(stored(), c.stored);  // undecodable bytes stay as they are
        }
    }
    EXPECT_EQ(sendOne().header("Authorization"), "kept");
    manager().clear();
    EXPECT_FALSE(manager().hasActiveSession());
    EXPECT_FALSE(stored());
}

TEST_F(GraphQLUserSessionManagerTest, UpdateChangesOnlyTheImpersonationFlag) {
    storeCountry("PERU");
    manager().save("t", std::nullopt);
    manager().update(true);
    EXPECT_FALSE(manager().hasActiveSession());
    manager().update(false);
    EXPECT_TRUE(manager().hasActiveSession());
    EXPECT_EQ(*GraphQLUserSessionData::decode(*stored()), (GraphQLUserSessionData{"t", std::nullopt, "PE", false}));
    EXPECT_EQ(stored()->find("agsToken"), std::string::npos);
}

TEST_F(GraphQLUserSessionManagerTest, UpdateOnNoRecordCreatesNothingAndCountryNoneIsEmpty) {
    manager().update(true);
    EXPECT_FALSE(stored());
    manager().save("t", "a");
    EXPECT_EQ(GraphQLUserSessionData::decode(*stored())->country, "");
    EXPECT_TRUE(manager().hasActiveSession());
    auto concrete = std::dynamic_pointer_cast<VizGraphQLClient::VizGraphQLClient>(shared());
    ASSERT_TRUE(concrete);
    EXPECT_EQ(concrete->headers().at("Country"), "");
}

}  // namespace
}  // namespace Zadovov::test::graphql_user_session_manager_test
