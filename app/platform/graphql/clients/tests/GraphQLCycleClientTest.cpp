// GraphQLCycleClientTest.cpp — the client pattern on the cycles client: what is sent, how each
// kind of answer ends, the failure log and the cache.
#include "GraphQLClientTestSupport.h"

#include "platform/graphql/clients/GraphQLCycleClient.h"

namespace Zadovov::test::graphql_cycle_client_test {
namespace {

using Cycles = std::vector<ZVCycleNumberRecord>;

class GraphQLCycleClientTest : public GraphQLClientTest {
protected:
    Result<Cycles> fetch(int64_t initial = 202405, int64_t offset = -10) {
        GraphQLCycleClient client(shared());
        return await<Cycles>([&](auto done) { client.fetchCycles(initial, offset, done); });
    }
};

TEST_F(GraphQLCycleClientTest, SendsBothNumbersAndMapsTheFixture) {
    auto result = fetch();
    ASSERT_TRUE(result.isSuccess());
    EXPECT_EQ(*result.successValue(), (Cycles{{1001}, {1002}}));
    auto sent = gateway.last();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->operationName, "GetCycles");
    EXPECT_EQ(sent->variables, (nlohmann::json{{"initialCycle", 202405}, {"offset", -10}}));
}

TEST_F(GraphQLCycleClientTest, EachAnswerEndsAsItsKindSays) {
    storeCountry("peru");
    struct Case {
        const char* name;
        sdk::test::CannedResponse answer;
        std::optional<Cycles> cycles;  // nothing: an error
        bool generic;                  // the error is the generic text
    };
    const std::vector<Case> cases = {
        {"null, bad and good ids", dataAnswer({{"cycles", {nullptr, {{"__typename", "Cycle"}, {"id", "abc"}},
                                                           {{"__typename", "Cycle"}, {"id", "-7"}}}}}),
         Cycles{{}, {}, {-7}}, false},
        {"out of range and signed", dataAnswer({{"cycles", {{{"__typename", "Cycle"}, {"id", "99999999999999999999"}},
                                                             {{"__typename", "Cycle"}, {"id", "+12"}},
                                                             {{"__typename", "Cycle"}, {"id", ""}}}}}),
         Cycles{{}, {12}, {}}, false},
        {"empty list", dataAnswer({{"cycles", nlohmann::json::array()}}), Cycles{}, false},
        {"no cycles", dataAnswer({{"cycles", nullptr}}), std::nullopt, true},
        {"errors only", errorsOnlyAnswer(), std::nullopt, true},
        {"malformed", malformedAnswer(), std::nullopt, false},
        {"server error", serverErrorAnswer(), std::nullopt, false},
    };
    int64_t offset = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gateway.answer("GetCycles", c.answer);
        auto result = fetch(202405, --offset);  // new variables: never from the cache
        if (c.cycles) {
            ASSERT_TRUE(result.isSuccess());
            EXPECT_EQ(*result.successValue(), *c.cycles);
        } else {
            ASSERT_FALSE(result.isSuccess());
            if (c.generic) {
                EXPECT_EQ(*result.errorMessage(), "PERU|error_generic");
            } else {
                EXPECT_FALSE(result.errorMessage()->empty());
                EXPECT_NE(*result.errorMessage(), "PERU|error_generic");
            }
        }
    }
}

TEST_F(GraphQLCycleClientTest, NoDataWritesNoLogButATransportErrorWritesOneLineAndOneReport) {
    storeUser(4321);
    gateway.answer("GetCycles", errorsOnlyAnswer());
    fetch(1, -1);
    EXPECT_TRUE(logLines().empty());
    EXPECT_TRUE(reports().empty());

    gateway.answer("GetCycles", serverErrorAnswer());
    auto result = fetch(1, -2);
    ASSERT_FALSE(result.isSuccess());
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_EQ(logLines()[0], "------- 🚫 Error with domain: GraphQL-Cycle, Description: " + *result.errorMessage() +
                                 " 🚫 --------");
    ASSERT_EQ(reports().size(), 1u);
    const auto report = reports()[0];
    EXPECT_EQ(report.domain, "GraphQL-Cycle");
    EXPECT_EQ(report.code, 0);
    EXPECT_EQ(report.userInfo["userId"], 4321);
    EXPECT_EQ(report.userInfo["initialCycle"], 1);
    EXPECT_EQ(report.userInfo["offset"], -2);
    EXPECT_EQ(report.userInfo["message"]["description"], *result.errorMessage());
}

TEST_F(GraphQLCycleClientTest, WithTheBugReporterSwitchedOffNothingIsLogged) {
    switchBugReporter(false);
    gateway.answer("GetCycles", serverErrorAnswer());
    auto result = fetch();
    EXPECT_FALSE(result.isSuccess());
    EXPECT_TRUE(logLines().empty());
    EXPECT_TRUE(reports().empty());
}

TEST_F(GraphQLCycleClientTest, TheSameNumbersAnswerFromTheCache) {
    EXPECT_TRUE(fetch(202401, -6).isSuccess());
    EXPECT_TRUE(fetch(202401, -6).isSuccess());
    EXPECT_EQ(gateway.requests("GetCycles").size(), 1u);
}

TEST_F(GraphQLCycleClientTest, AnUnknownStoredCountryUsesTheTextsOfNoCountry) {
    storeCountry("atlantis");
    gateway.answer("GetCycles", errorsOnlyAnswer());
    auto result = fetch();
    ASSERT_FALSE(result.isSuccess());
    EXPECT_EQ(*result.errorMessage(), "none|error_generic");
}

}  // namespace
}  // namespace Zadovov::test::graphql_cycle_client_test
