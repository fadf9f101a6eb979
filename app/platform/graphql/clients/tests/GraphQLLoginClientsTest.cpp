// GraphQLLoginClientsTest.cpp — the login, token, logout and password clients: what each sends,
// and what each kind of answer becomes.
#include "GraphQLClientTestSupport.h"

#include "platform/graphql/clients/GraphQLLoginClients.h"

namespace Zadovov::test::graphql_login_clients_test {
namespace {

using nlohmann::json;

class GraphQLLoginClientsTest : public GraphQLClientTest {};

TEST_F(GraphQLLoginClientsTest, TheGrantTypeChoosesTheMutationAndFillsTheInput) {
    struct Case {
        AuthType type;
        const char* operation;
        const char* grant;
    };
    const Case cases[] = {{AuthType::code, "UserLoginSSO", "authorization_code"},
                          {AuthType::password, "UserLogin", "password"},
                          {AuthType::refreshToken, "UserLogin", "refresh_token"}};
    GraphQLLoginClient client(shared());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grant);
        ZVModelTokenRequest request;
        request.authType = c.type;
        request.code = "the-code";
        auto result = await<UserLogin>([&](auto done) { client.login(request, done); });
        ASSERT_TRUE(result.isSuccess());
        EXPECT_EQ(result.successValue()->accessToken, "local-access-token");
        EXPECT_EQ(result.successValue()->userId,
                  c.type == AuthType::code ? std::optional<std::string>("1001") : std::nullopt);
        auto sent = gateway.last();
        EXPECT_EQ(sent->operationName, c.operation);
        EXPECT_EQ(sent->variables["data"], (json{{"code", "the-code"}, {"userId", ""}, {"password", nullptr},
                                                  {"grantType", c.grant}, {"redirectUri", nullptr}}));
    }
}

// Only a failure of the shared client is an error; an answer without tokens is a success with
// what it holds, which the callers refuse. Neither is ever logged.
TEST_F(GraphQLLoginClientsTest, ALoginAnswerWithoutTokensHoldsNoneAndIsNeverLogged) {
    storeCountry("MEXICO");
    GraphQLLoginClient client(shared());
    auto none = await<UserLogin>([&](auto done) { client.login(std::nullopt, done); });
    EXPECT_EQ(*none.errorMessage(), "MEXICO|error_generic");
    EXPECT_TRUE(gateway.requests().empty());

    struct Case {
        const char* name;
        sdk::test::CannedResponse response;
        std::optional<UserLogin> expected;  // none: an error
    };
    const std::vector<Case> cases = {
        {"errors only", errorsOnlyAnswer(), UserLogin{}},
        {"empty token",
         dataAnswer({{"login", {{"__typename", "LoginResponseType"}, {"accessToken", ""}, {"refreshToken", "r"},
                                {"tokenType", "Bearer"}, {"expiresIn", 1}}}}),
         UserLogin{"", "r", "Bearer", 1, std::nullopt}},
        {"server error", serverErrorAnswer(), std::nullopt},
    };
    ZVModelTokenRequest request;
    request.username = "ana";
    request.password = "secret";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gateway.answer("UserLogin", c.response);
        auto result = await<UserLogin>([&](auto done) { client.login(request, done); });
        ASSERT_EQ(result.isSuccess(), c.expected.has_value());
        if (c.expected) {
            EXPECT_EQ(*result.successValue(), *c.expected);
        }
    }
    EXPECT_TRUE(logLines().empty());
    EXPECT_TRUE(reports().empty());
}

TEST_F(GraphQLLoginClientsTest, TokenRenewalsMapTheirAnswersAndHoldNothingWithoutThem) {
    GraphQLRefreshToken refresh(shared());
    auto standard = await<RefreshToken>([&](auto done) { refresh.refresh("password", "rt-1", done); });
    ASSERT_TRUE(standard.isSuccess());
    EXPECT_EQ(*standard.successValue(), (RefreshToken{"local-access-token", "Bearer", 1, "local-refresh-token"}));
    EXPECT_EQ(gateway.last()->variables["data"], (json{{"grantType", "password"}, {"refreshToken", "rt-1"}}));

    GraphQLGlobalAuthRefreshToken global(shared());
    auto sso = await<GlobalAuthRefreshToken>([&](auto done) { global.refresh("sso-1", done); });
    ASSERT_TRUE(sso.isSuccess());
    EXPECT_EQ(*sso.successValue(), (GlobalAuthRefreshToken{"local-access-token", "Bearer", 3600.0, "local-refresh-token"}));
    EXPECT_EQ(gateway.last()->variables["data"], (json{{"ssoToken", "sso-1"}}));

    // Without their object both succeed with every field absent.
    gateway.answer("RefreshToken", errorsOnlyAnswer());
    gateway.answer("RefreshTokenCognito", dataAnswer({{"globalAuthRefreshToken", nullptr}}));
    EXPECT_EQ(*await<RefreshToken>([&](auto done) { refresh.refresh("password", "", done); }).successValue(),
              RefreshToken{});
    EXPECT_EQ(*await<GlobalAuthRefreshToken>([&](auto done) { global.refresh("x", done); }).successValue(),
              GlobalAuthRefreshToken{});
    EXPECT_TRUE(reports().empty());
}

TEST_F(GraphQLLoginClientsTest, TransportFailuresAreLoggedWithTheOpaqueUserCode) {
    struct Case {
        const char* tag;
        const char* operation;
        std::function<void(std::function<void(Result<Nothing>)>)> call;
    };
    auto drop = [](auto done) { return [done](const auto& r) { done(r.isSuccess() ? Result<Nothing>::success({}) : Result<Nothing>::error(*r.errorMessage())); }; };
    GraphQLRefreshToken refresh(shared());
    GraphQLGlobalAuthRefreshToken global(shared());
    GraphQLLogout logout(shared());
    GraphQLLogoutCognito cognito(shared());
    GraphQLPasswordClient password(shared());
    const std::vector<Case> cases = {
        {"GraphQL-RefreshToken", "RefreshToken", [&](auto done) { refresh.refresh("password", "t", drop(done)); }},
        {"GraphQL-GlobalAuthRefreshToken", "RefreshTokenCognito", [&](auto done) { global.refresh("t", drop(done)); }},
        {"GraphQL-Logout", "Logout", [&](auto done) { logout.logout("t", drop(done)); }},
        {"GraphQL-LogoutCognito", "LogoutCognito", [&](auto done) { cognito.logout("t", drop(done)); }},
        {"GraphQL-ChangePassword", "Password", [&](auto done) { password.changePassword({"n3w"}, drop(done)); }},
    };
    for (const auto& c : cases) gateway.answer(c.operation, serverErrorAnswer());
    // No user stored: the code is the empty text.
    EXPECT_FALSE(await<Nothing>(cases[1].call).isSuccess());
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].userInfo["userId"], "");
    storeUser(77);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_FALSE(await<Nothing>(c.call).isSuccess());
        const auto report = reports().back();
        EXPECT_EQ(report.domain, c.tag);
        EXPECT_EQ(report.userInfo["userId"], 77);  // never the stored record
        EXPECT_EQ(report.userInfo.dump().find("ana@example.com"), std::string::npos);
    }
    EXPECT_TRUE(reports().back().userInfo.contains("menssage"));
}

TEST_F(GraphQLLoginClientsTest, LogoutsAndPasswordChangeMapTheirAnswers) {
    GraphQLLogout logout(shared());
    GraphQLLogoutCognito cognito(shared());
    GraphQLPasswordClient password(shared());
    EXPECT_EQ(*await<LogoutModel>([&](auto done) { logout.logout("rt", done); }).successValue(), (LogoutModel{true, "OK"}));
    EXPECT_EQ(gateway.last()->variables, (json{{"data", "rt"}}));
    EXPECT_EQ(*await<LogoutCognitoModel>([&](auto done) { cognito.logout("sso", done); }).successValue(),
              (LogoutCognitoModel{true}));
    EXPECT_TRUE(*await<bool>([&](auto done) { password.changePassword({"n3w"}, done); }).successValue());
    EXPECT_EQ(gateway.last()->variables, (json{{"newPassword", "n3w"}}));

    for (const char* status : {"TOKEN_EXPIRED", "TOKEN_NOT_FOUND", "SOMETHING_ELSE"}) {
        SCOPED_TRACE(status);
        gateway.answer("LogoutCognito", dataAnswer({{"globalAuthLogout", {{"__typename", "GlobalAuthLogoutResponse"},
                                                                           {"ssoToken", "s"}, {"status", status}}}}));
        EXPECT_EQ(*await<LogoutCognitoModel>([&](auto done) { cognito.logout("sso", done); }).successValue(),
                  (LogoutCognitoModel{false}));
    }
    // Without data nothing is reported as done: the password change answers false, the global
    // sign-out false, the other sign-out with nothing.
    gateway.answer("Password", errorsOnlyAnswer());
    gateway.answer("Logout", errorsOnlyAnswer());
    gateway.answer("LogoutCognito", errorsOnlyAnswer());
    EXPECT_FALSE(*await<bool>([&](auto done) { password.changePassword({"n3w"}, done); }).successValue());
    EXPECT_EQ(*await<LogoutModel>([&](auto done) { logout.logout("rt", done); }).successValue(), LogoutModel{});
    EXPECT_EQ(*await<LogoutCognitoModel>([&](auto done) { cognito.logout("sso", done); }).successValue(),
              LogoutCognitoModel{false});
}

}  // namespace
}  // namespace Zadovov::test::graphql_login_clients_test
