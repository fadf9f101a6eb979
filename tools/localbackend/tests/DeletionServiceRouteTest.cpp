// DeletionServiceRouteTest.cpp — the deletion service over real HTTP, as its peer answers: the
// read is a 200 with her open request or a 500 when she has none, a filing opens one.
#include "StartedBackend.h"

namespace deletion_service_route_test {

using LocalBackendTest::BundledBackendTest;

// Reads take the authorization as a parameter, so a test can send a wrong one, while each filing
// fetches its own token. Both return the raw httplib result, which tests false when no response
// arrived; callers assert on it before touching the status.
class DeletionServiceRouteTest : public BundledBackendTest {
protected:
    std::string token() {
        auto answer = client->Post("/oauth2/token?grant_type=client_credentials",
                                   httplib::Headers{{"Authorization", "client-credential"}}, "", "application/x-www-form-urlencoded");
        // An unanswered or refused login gives an empty string, which the first test checks before
        // it relies on the token.
        if (!answer || answer->status != 200) return {};
        return nlohmann::json::parse(answer->body, nullptr, false).value("access_token", std::string());
    }
    httplib::Result read(const std::string& identifier, const std::string& authorization) {
        // An empty identifier drops the parameter from the query altogether, so the 400 checked
        // below is for a missing parameter and not for a blank one.
        const std::string query = "brand=Zodod&country=ARGENTINA&appId=zadovov_ios" +
                                  (identifier.empty() ? std::string() : "&identifier=" + identifier);
        return client->Get("/lgpd-data-flow/read?" + query, httplib::Headers{{"Authorization", authorization}});
    }
    httplib::Result file(const nlohmann::json& body) {
        return client->Post("/lgpd-data-flow/request", httplib::Headers{{"Authorization", token()}}, body.dump(), "text/plain");
    }
    static nlohmann::json filing(const std::string& identifier) {
        return {{"brand", "Zodod"},          {"country", "ARGENTINA"},       {"appId", "zadovov_ios"},
                {"action", "Deletion"},      {"identifier", identifier},     {"identifierType", "Person Number"},
                {"userFullName", "Ana Pérez"}, {"userEmail", ""},            {"profileType", "CN"}};
    }
};

TEST_F(DeletionServiceRouteTest, TheReadAnswersHerOpenRequestOrA500WhenSheHasNone) {
    const auto bearer = token();
    ASSERT_FALSE(bearer.empty());
    struct Case {
        const char* identifier;
        int status;
    };
    // Of the three only 1010 starts with an open request; 1001 must have none here, although the
    // next test files one for it.
    for (const Case c : {Case{"1001", 500}, Case{"1010", 200}, Case{"999999", 500}}) {
        SCOPED_TRACE(c.identifier);
        auto answer = read(c.identifier, bearer);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, c.status);
        const auto json = nlohmann::json::parse(answer->body, nullptr, false);
        if (c.status == 200) {
            EXPECT_TRUE(json.value("success", false));
            // Only the length is checked, since the date itself is not fixed.
            EXPECT_EQ(json.value("creation_date", std::string()).size(), 10u);  // YYYY-MM-DD
        } else {
            EXPECT_TRUE(json.contains("message"));
        }
    }
    auto missing = read("", bearer);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 400);
    // 1010 with a good token answers 200, so the 401 can only come from the token.
    auto refused = read("1010", "not-the-token");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 401);
}

TEST_F(DeletionServiceRouteTest, AFilingOpensHerRequestAndABadBodyIsRefused) {
    auto filed = file(filing("1001"));
    ASSERT_TRUE(filed);
    EXPECT_EQ(filed->status, 200);
    const auto reply = nlohmann::json::parse(filed->body, nullptr, false);
    EXPECT_TRUE(reply.value("success", false));
    EXPECT_FALSE(reply.value("file_name", std::string()).empty());
    // The read answers 500 for 1001 until something is filed, so a 200 here shows that the filing
    // was kept.
    auto after = read("1001", token());
    ASSERT_TRUE(after);
    EXPECT_EQ(after->status, 200);

    // Everything but the action stays valid, so its absence alone explains the refusal.
    auto noAction = filing("1102");
    noAction.erase("action");
    // The first body is dumped as a quoted string: it parses as JSON but has no fields.
    for (const auto& body : {nlohmann::json("not an object"), noAction}) {
        auto refused = file(body);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 400);
    }
    // A refused filing must leave nothing behind, so 1102 still reads as having no request.
    auto untouched = read("1102", token());
    ASSERT_TRUE(untouched);
    EXPECT_EQ(untouched->status, 500);
}

}  // namespace deletion_service_route_test
