// ChatAuthenticateRouteTest.cpp — the chat server's authenticate route over real HTTP: an
// identity token for a session's form, refusals without a session or a field.
#include <nlohmann/json.hpp>

#include <sdk/net/URLSession.h>
#include <sdk/testing/Testing.h>

#include <gtest/gtest.h>

#include "LocalBackend.h"

namespace chat_authenticate_route_test {

namespace {

// What a request came to. The status stays 0 when no HTTP response arrived, so a failed connection
// cannot pass for a refusal.
struct Answer {
    int status = 0;
    nlohmann::json json;
};

class ChatAuthenticateRouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_ = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        ASSERT_TRUE(server_->start(error)) << error;
    }

    // Posts the form and waits for its answer, turning the asynchronous task into a plain call. An
    // empty token sends no Authorization header at all, which differs from sending a bad one.
    Answer post(const std::string& form, const std::string& token) {
        sdk::URLRequest request(*sdk::URL::fromString(server_->baseURL() + "/chat/authenticate"));
        request.httpMethod = "POST";
        request.setHTTPBody(form);
        request.setValue(std::string("application/x-www-form-urlencoded"), "Content-Type");
        if (!token.empty()) request.setValue(token, "Authorization");
        Answer answer;
        bool done = false;
        // The completion handler is delivered on the main queue, which is why this thread has to
        // run that queue below instead of just blocking.
        auto session = sdk::URLSession::make(sdk::URLSessionConfiguration::ephemeral(), nullptr, sdk::URLSession::mainQueue());
        session
            ->dataTask(request,
                       [&](std::optional<sdk::Data> data, std::shared_ptr<const sdk::URLResponse> response, std::optional<sdk::Error>) {
                           if (auto http = std::dynamic_pointer_cast<const sdk::HTTPURLResponse>(response)) answer.status = http->statusCode();
                           if (data) answer.json = nlohmann::json::parse(std::string(data->begin(), data->end()), nullptr, false);
                           // Set last, once status and JSON are filled in, since it ends the wait.
                           done = true;
                       })
            ->resume();
        sdk::test::runMainQueueUntil([&] { return done; });
        session->finishTasksAndInvalidate();
        return answer;
    }

    std::unique_ptr<LocalBackend::Server> server_;
};

TEST_F(ChatAuthenticateRouteTest, ASessionGetsAnIdentityTokenForItsForm) {
    Answer a = post("user_id=1001&nonce=n-42", "Bearer " + server_->issueAccessToken("1001"));
    ASSERT_EQ(a.status, 200);
    // The token joins the form's two fields: user_id 1001 and nonce n-42 give
    // chat-identity-1001-n-42.
    EXPECT_EQ(a.json.value("identity_token", std::string()), "chat-identity-1001-n-42");
}

TEST_F(ChatAuthenticateRouteTest, RefusesWithoutASessionOrAField) {
    struct Case {
        const char* form;
        std::string token;
        int status;
    };
    // Each row breaks one thing. The 401 rows send a complete form with no session or an unknown
    // one; the 400 rows hold an issued session but lack a field, and an empty user_id counts as
    // lacking.
    const Case cases[] = {
        {"user_id=1001&nonce=n-1", "", 401},
        {"user_id=1001&nonce=n-1", "Bearer not-a-session", 401},
        {"user_id=1001&nonce=n-1", "Bearer access-1001-1", 401},  // the shape of a session, never issued
        {"user_id=1001", "Bearer " + server_->issueAccessToken("1001"), 400},
        {"nonce=n-1", "Bearer " + server_->issueAccessToken("1001"), 400},
        {"user_id=&nonce=n-1", "Bearer " + server_->issueAccessToken("1001"), 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form + (" / " + c.token));
        Answer a = post(c.form, c.token);
        EXPECT_EQ(a.status, c.status);
        // Beyond the status, a refusal must not carry a token in its body, whether or not that
        // body is a JSON object.
        EXPECT_FALSE(a.json.is_object() && a.json.contains("identity_token"));
    }
}

}  // namespace

}  // namespace chat_authenticate_route_test
