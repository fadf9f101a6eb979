// OrderSystemRouteTest.cpp — the order system's gateway over real HTTP: a consultant's person
// data with the app token issued to her, her commercial information for that token and one of
// her business models, and the refusals for another bearer, token, model or operation.
#include <nlohmann/json.hpp>

#include <sdk/net/URLSession.h>
#include <sdk/testing/Testing.h>

#include <gtest/gtest.h>

#include "FixtureDays.h"
#include "LocalBackend.h"

namespace order_system_route_test {
namespace {

// The defaults describe a request that got no answer: status stays 0 and json stays null. A body
// that is not JSON leaves a discarded value in json.
struct Answer {
    int status = 0;
    nlohmann::json json;
};

class OrderSystemRouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_ = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        ASSERT_TRUE(server_->start(error)) << error;
    }

    // Turns the asynchronous session into a blocking call, so that tests read as a sequence of
    // requests. An empty bearer or app token leaves its header out altogether, which is how the
    // tests send a request without one.
    Answer post(const nlohmann::json& body, const std::string& bearer, const std::string& appToken = {}) {
        sdk::URLRequest request(*sdk::URL::fromString(server_->baseURL() + "/graphql/frontend/graphql"));
        request.httpMethod = "POST";
        request.setHTTPBody(body.dump());
        request.setValue(std::string("application/json"), "Content-Type");
        if (!bearer.empty()) request.setValue("Bearer " + bearer, "authorization");
        if (!appToken.empty()) request.setValue(appToken, "xapptoken");
        Answer answer;
        bool done = false;
        auto session = sdk::URLSession::make(sdk::URLSessionConfiguration::ephemeral(), nullptr, sdk::URLSession::mainQueue());
        // The handler writes to answer and done, which live in this call's frame, so it has to run
        // before post returns. The session is given the main queue, and the wait below runs that
        // queue until done is set.
        session
            ->dataTask(request,
                       [&](std::optional<sdk::Data> data, std::shared_ptr<const sdk::URLResponse> response, std::optional<sdk::Error>) {
                           // The cast gives null when there is no HTTP response, and the status
                           // then stays 0.
                           if (auto http = std::dynamic_pointer_cast<const sdk::HTTPURLResponse>(response)) answer.status = http->statusCode();
                           if (data) answer.json = nlohmann::json::parse(std::string(data->begin(), data->end()), nullptr, false);
                           done = true;
                       })
            ->resume();
        sdk::test::runMainQueueUntil([&] { return done; });
        session->finishTasksAndInvalidate();
        return answer;
    }
    // Only the business model varies between tests; the channel and the system stay fixed, so a
    // different answer comes from the model or from the tokens.
    static nlohmann::json commercial(std::int64_t model) {
        return {{"operationName", "authCommercialInfo"},
                {"query", "query authCommercialInfo { profileGetCommercialInfo { xAppToken } }"},
                {"variables", {{"businessModelId", model}, {"channelId", 2}, {"systemId", 1}}}};
    }
    // Reads the code of the first GraphQL error. An answer without errors gives an empty string,
    // so a request that unexpectedly succeeds fails the comparison with the expected code.
    static std::string errorCode(const Answer& a) {
        if (!a.json.contains("errors") || a.json["errors"].empty()) return {};
        return a.json["errors"][0]["extensions"].value("code", std::string());
    }

    std::unique_ptr<LocalBackend::Server> server_;
};

// Follows the two steps in order: the person data hands out the app token, and the commercial
// information is asked for with it. The second request sends as a literal the value just checked,
// and its answer carries a different app token, showcase-app-1001.
TEST_F(OrderSystemRouteTest, PersonDataThenCommercialInfoWithTheIssuedAppToken) {
    const nlohmann::json person = {{"operationName", "authPersonData"}, {"query", "query authPersonData { x }"}};
    Answer a = post(person, server_->issueAccessToken("1001"));
    ASSERT_EQ(a.status, 200);
    const auto& data = a.json["data"]["profileGetPersonData"];
    EXPECT_EQ(data["xAppToken"], "order-app-1001");
    EXPECT_EQ(data["payload"]["showcaseAccess"], true);
    EXPECT_EQ(data["payload"]["roles"][0]["businessModelId"], 1);

    Answer info = post(commercial(7), server_->issueAccessToken("1001"), "order-app-1001");
    ASSERT_EQ(info.status, 200);
    EXPECT_EQ(info.json["data"]["profileGetCommercialInfo"]["xAppToken"], "showcase-app-1001");
    // The expected cycle is computed when the test runs, so no cycle number is fixed here. The
    // answer holds it as a string, hence to_string.
    EXPECT_EQ(info.json["data"]["profileGetCommercialInfo"]["payload"]["orderProfile"]["currentCycle"]["cycleCode"],
              std::to_string(LocalBackend::servedCycle()));
}

TEST_F(OrderSystemRouteTest, RefusesAnotherBearerTokenModelOrOperation) {
    // A bad bearer is refused by HTTP status, whether the header is absent or names no session.
    // The refusals after these two are told apart by their GraphQL error code.
    EXPECT_EQ(post({{"operationName", "authPersonData"}}, "").status, 401);
    EXPECT_EQ(post({{"operationName", "authPersonData"}}, "not-a-session").status, 401);
    // Another consultant's app token and no app token at all get the same code, even though the
    // bearer itself is valid.
    EXPECT_EQ(errorCode(post(commercial(1), server_->issueAccessToken("1001"), "order-app-2002")), "UNAUTHENTICATED");
    EXPECT_EQ(errorCode(post(commercial(1), server_->issueAccessToken("1001"))), "UNAUTHENTICATED");
    // Both tokens are right here, so the refusal is about model 99 alone.
    EXPECT_EQ(errorCode(post(commercial(99), server_->issueAccessToken("1001"), "order-app-1001")), "FORBIDDEN");
    // The operation is known but comes without variables, so it names no business model: that is
    // bad input, not a forbidden model.
    EXPECT_EQ(errorCode(post({{"operationName", "authCommercialInfo"}}, server_->issueAccessToken("1001"), "order-app-1001")), "BAD_USER_INPUT");
    EXPECT_EQ(errorCode(post({{"operationName", "somethingElse"}}, server_->issueAccessToken("1001"))), "GRAPHQL_VALIDATION_FAILED");
    // A consultant without roles has no business model to ask about.
    EXPECT_EQ(errorCode(post(commercial(1), server_->issueAccessToken("3003"), "order-app-3003")), "FORBIDDEN");
}

}  // namespace
}  // namespace order_system_route_test
