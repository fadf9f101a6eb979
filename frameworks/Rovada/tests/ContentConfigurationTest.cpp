// ContentConfigurationTest.cpp — the content configuration request as sent to the local gateway,
// and what each reply becomes.
#include <Rovada/ContentConfiguration.h>

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <cstdlib>

#include <RovadaCore/HttpAdapter.h>
#include <sdk/testing/Testing.h>

#include "LocalBackend.h"

namespace content_configuration_test {

using namespace Rovada;
using Reply = sdk::Result<RovadaCore::NestedDataResponse<ContentResponse>, RovadaCore::HttpRequestError>;

namespace {

// Checks the configuration request in two stages: first its body, method and decoder on their own,
// then a full trip through the default HTTP adapter to a back end started on this machine. The
// fixture points the mock endpoint setting at that back end and selects the mock environment, so
// the request needs no change to go there. A test over the gateway queues its answer before it
// sends, and reads the outcome as a Result holding either the decoded reply or an error.
TEST(ContentRequest, TheBodyIsTheCompactQueryWithNoVariables) {
    const auto body = ContentRequest().body();
    ASSERT_TRUE(body);
    // The size is a fixed number because the comparison below follows queryText wherever it goes:
    // an edit to the text would pass there and fail here.
    EXPECT_EQ(body->size(), 134u);
    EXPECT_EQ(std::string(body->begin(), body->end()), std::string(ContentRequest::queryText));
    EXPECT_EQ(ContentRequest().method(), RovadaCore::HttpMethod::post);
}

TEST(ContentResponse, EveryFieldIsRequired) {
    struct Case {
        const char* name;
        const char* json;
        bool decodes;
    };
    // The row with one brand also carries an unknown key, x, which decoding has to ignore. The
    // rows that fail each have a required part missing or of the wrong kind, as when tabs is a
    // list and not an object.
    const Case cases[] = {
        {"empty list", R"({"settings":{"configurations":[]}})", true},
        {"one brand", R"({"settings":{"configurations":[{"brand":"ZODOD","tabs":{"header":"Zodod"},"theme":{"color":"F60"},"x":1}]}})", true},
        {"tabs as a list", R"({"settings":{"configurations":[{"brand":"ZODOD","tabs":[{"header":"Z"}],"theme":{"color":"F60"}}]}})", false},
        {"no theme", R"({"settings":{"configurations":[{"brand":"ZODOD","tabs":{"header":"Z"}}]}})", false},
        {"no settings", R"({})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<bool>(sdk::json::decodeText<ContentResponse>(c.json)), c.decodes);
    }
}

class ContentRequestOverTheGateway : public ::testing::Test {
protected:
    // The server starts first, so that the setting names one that is already listening. The
    // environment is chosen after reset, so that reset cannot undo the choice.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(backend_.start(error)) << error;
        setenv("ZV_INFO_ROVADA_MOCK_ENDPOINT", (backend_.baseURL() + "/consultants-conversion-backend").c_str(), 1);
        RovadaServices::reset();
        RovadaServices::environment = RovadaEnvironment::mock;
    }
    void TearDown() override {
        unsetenv("ZV_INFO_ROVADA_MOCK_ENDPOINT");
        RovadaServices::reset();
        backend_.stop();
    }
    void queue(int status, const std::string& body) {
        httplib::Client control = backend_.testClient();
        // The innermost braces make one object and the pair around it a list of one, giving
        // {"answers":[{"status":500,"body":"..."}]}. The body travels as a string inside that
        // JSON, and dump escapes its quotes.
        nlohmann::json answers{{"answers", {{{"status", status}, {"body", body}}}}};
        ASSERT_TRUE(control.Put("/consultants-conversion-backend/test/answers", answers.dump(), "application/json"));
    }
    // Turns the adapter's callback into a return value by running the main queue until the
    // callback has been called. The callback writes to locals of this method by reference, so they
    // have to outlive the request.
    Reply send() {
        std::atomic<bool> done{false};
        std::optional<Reply> reply;
        RovadaCore::HttpAdapter::makeDefault().request<RovadaCore::NestedDataResponse<ContentResponse>>(
            ContentRequest(), [&](Reply r) {
                // The reply is stored before done is set, so a wait that sees done finds the reply
                // in place.
                reply.emplace(std::move(r));
                done = true;
            });
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return done.load(); }));
        return std::move(*reply);
    }
    LocalBackend::Server backend_{LocalBackend::LocalBackendConfig::defaults()};
};

TEST_F(ContentRequestOverTheGateway, AReplyDecodesIntoEachBrandsTabAndTheme) {
    queue(200, R"({"data":{"settings":{"configurations":[{"brand":"ZODOD","tabs":{"header":"Zodod"},"theme":{"color":"FF6600"}}]}}})");
    auto reply = send();
    ASSERT_TRUE(reply);
    const auto& configurations = reply.value().data.settings.configurations;
    ASSERT_EQ(configurations.size(), 1u);
    EXPECT_EQ(configurations[0], (ContentConfiguration{"ZODOD", {"Zodod"}, {"FF6600"}}));

    // The gateway's own record shows what went over the wire, which the request object alone
    // cannot prove.
    httplib::Client control = backend_.testClient();
    auto received = nlohmann::json::parse(control.Get("/consultants-conversion-backend/test/received")->body);
    ASSERT_EQ(received["received"].size(), 1u);
    EXPECT_EQ(received["received"][0]["body"], std::string(ContentRequest::queryText));
}

TEST_F(ContentRequestOverTheGateway, FailuresComeBackAsTheAdaptersErrors) {
    // The body is valid JSON, yet the status decides: the error is the adapter's and carries the
    // 500.
    queue(500, R"({"errors":[]})");
    auto failed = send();
    ASSERT_FALSE(failed);
    ASSERT_TRUE(failed.error().adapterError());
    EXPECT_EQ(failed.error().adapterError()->statusCode(), 500);

    // The status is fine here but tabs is a list, the shape the decoder refuses above, so the
    // failure is a decoding error.
    queue(200, R"({"data":{"settings":{"configurations":[{"brand":"ZODOD","tabs":[],"theme":{"color":"1"}}]}}})");
    auto undecodable = send();
    ASSERT_FALSE(undecodable);
    EXPECT_TRUE(undecodable.error().decodingError());
}

}  // namespace

}  // namespace content_configuration_test
