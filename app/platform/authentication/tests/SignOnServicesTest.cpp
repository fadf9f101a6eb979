// SignOnServicesTest.cpp — the session store, the sign-on page addresses, the browser switch,
// and the three gateway exchanges and the identity server's exchange through the real transport
// against the local back end.
#include <gtest/gtest.h>

#include <sdk/foundation/DispatchQueue.h>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/net/URL.h>

#include "AuthTestSupport.h"
#include "platform/authentication/login/LoginAnalytics.h"
#include "platform/authentication/login/LoginWebService.h"
#include "platform/authentication/login/SignOnServices.h"
#include "platform/authentication/session/LoginPersistenceManager.h"
#include "platform/rest/clients/ZVRestSettings.h"
#include "platform/graphql/catalogue/AccessKeyCycleCalendarOperations.h"
#include <sdk/graphql/GraphQLClientError.h>
#include <sdk/testing/LocalServer.h>

namespace Zadovov::test::sign_on_services_test {
namespace {

using VizCommon::Country;

class SignOnServicesTest : public AuthTest {
protected:
    LoginResult await(const std::function<void(LoginCompletion)>& start) {
        std::optional<LoginResult> outcome;
        int calls = 0;
        start([&](LoginResult r) {
            ++calls;
            outcome.emplace(std::move(r));
        });
        EXPECT_TRUE(waitFor([&] { return outcome.has_value(); }));
        sdk::test::drainMainQueue();
        EXPECT_EQ(calls, 1);
        return outcome.value_or(LoginResult::fail(LoginFailure{NetworkError::generic()}));
    }
    std::optional<std::string> header(const std::string& name) const {
        auto it = client()->headers().find(name);
        if (it == client()->headers().end()) return std::nullopt;
        return it->second;
    }
};

// The identity server's answer goes to the exchange as its bytes whatever its status; only a
// request that could not be made is an error.
TEST_F(SignOnServicesTest, TheSignOnClientHandsOnTheAnswersBytesWhateverItsStatus) {
    sdk::test::LocalServer identity;
    ASSERT_TRUE(identity.isRunning());
    identity.route("POST", "/auth/realms/Zodod/protocol/openid-connect/token/introspect",
                   sdk::test::CannedResponse::json(R"({"error":"invalid_token"})", 401));
    ZVRestSettings::setOverridesForTesting(std::map<std::string, std::string>{{"SSO_LOGIN_URL", identity.url("/")}});
    std::optional<std::string> body;
    std::optional<NetworkError> error;
    // The client answers on the transport's queue: the outcome is handed over to the main queue.
    bool done = false;
    LoginHttpClient().send(LoginWebServiceEndpoint::authenticateIntrospect("t"),
                           [&](std::optional<std::string> b, std::optional<NetworkError> e) {
                               sdk::DispatchQueue::main().async([&, b = std::move(b), e = std::move(e)]() mutable {
                                   body = std::move(b);
                                   error = std::move(e);
                                   done = true;
                               });
                           });
    ASSERT_TRUE(waitFor([&] { return done; }));
    EXPECT_FALSE(error);
    EXPECT_EQ(body, R"({"error":"invalid_token"})");
}

TEST_F(SignOnServicesTest, TheSessionStoreKeepsEachRoadsOwnValues) {
    sdk::test::ScopedManualClock clock(sdk::Date{1700000000.0});
    storeCountry("PERU");
    LoginPersistenceManager store;
    store.save({"at-1", 300, "rt-1", "1001", std::nullopt, std::nullopt, "P-1"});
    EXPECT_EQ(stored("accessToken"), "at-1");
    EXPECT_EQ(stored("agsToken"), std::nullopt);
    EXPECT_EQ(ZVAuthSessionStorage().integer("accessExpireTimestampDolm"), 1700021600);
    EXPECT_EQ(ZVAuthSessionStorage().integer("accessExpireTimestamp"), 300);
    EXPECT_EQ(appGroupPreferences()->string("zkId"), "1001");
    // Secrets never reach the preferences.
    EXPECT_FALSE(sdk::UserDefaults::standard().object("accessToken").has_value());
    EXPECT_FALSE(sdk::UserDefaults::standard().object("refreshToken").has_value());
    auto record = GraphQLUserSessionData::decode(
        *VirazEdad::ZododKeychainService().read(std::string(GraphQLUserSessionManager::storeKey)));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->agsToken, "none");
    EXPECT_EQ(record->country, "PE");

    store.save({"at-2", 10, "rt-2", "1001", "secret", std::nullopt, std::nullopt});
    EXPECT_EQ(stored("password"), "secret");
    EXPECT_EQ(stored("personId"), std::nullopt);
    // The values are on disk once the save returns, as a new process reads them.
    sdk::UserDefaults::resetStandardForTesting();
    EXPECT_EQ(ZVAuthSessionStorage().integer("accessExpireTimestamp"), 10);
    EXPECT_TRUE(ZVAuthSessionStorage().date("currentDate").has_value());
    EXPECT_EQ(appGroupPreferences()->string("zkId"), "1001");

    clock.advance(9);
    EXPECT_FALSE(isStoredAccessTokenExpired(ZVAuthSessionStorage()));
    clock.advance(2);
    EXPECT_TRUE(isStoredAccessTokenExpired(ZVAuthSessionStorage()));
}

// A sign-in with an alias leaves the alias as its user name; the consultant's number, once the
// sign-in knows her, replaces it for the keyboard; no number leaves what is stored.
TEST_F(SignOnServicesTest, TheKeyboardKeepsTheConsultantsNumberAfterAnAliasSignIn) {
    LoginPersistenceManager store;
    store.save({"at-1", 300, "rt-1", "demo", "Demo2024!", std::nullopt, std::nullopt});
    EXPECT_EQ(appGroupPreferences()->string("zkId"), "demo");
    storeKeyboardConsultantCode(1001);
    EXPECT_EQ(appGroupPreferences()->string("zkId"), "1001");
    EXPECT_EQ(stored("userName"), "demo");
    storeKeyboardConsultantCode(0);
    EXPECT_EQ(appGroupPreferences()->string("zkId"), "1001");
}

TEST_F(SignOnServicesTest, InTheDvEnvironmentASignInAlsoAuthorisesTheCommercialCalls) {
    ZVRestSettings::setOverridesForTesting(std::map<std::string, std::string>{{"ENVIRONMENT", "HML"}});
    storeCountry("MEXICO");
    LoginPersistenceManager store;
    store.save({"at-1", 300, "rt-1", "6006", "Mexico2024!", std::nullopt, std::nullopt});
    EXPECT_EQ(stored("authorizationDolm"), "Bearer at-1");
    EXPECT_EQ(stored("userNameDolm"), "6006");
    EXPECT_EQ(stored("passwordDolm"), "Mexico2024!");
    EXPECT_FALSE(sdk::UserDefaults::standard().object("authorizationDolm").has_value()) << "kept in the secure store";
    EXPECT_FALSE(sdk::UserDefaults::standard().object("passwordDolm").has_value());

    // A browser sign-in has no password: the earlier credentials do not outlive its session.
    store.save({"at-2", 300, "rt-2", "1001", std::nullopt, std::nullopt, std::nullopt});
    EXPECT_EQ(stored("authorizationDolm"), "Bearer at-2");
    EXPECT_EQ(stored("userNameDolm"), std::nullopt);
    EXPECT_EQ(stored("passwordDolm"), std::nullopt);

    ZVRestSettings::setOverridesForTesting(std::map<std::string, std::string>{{"ENVIRONMENT", "PRD"}});
    ZVAuthSessionStorage().remove("authorizationDolm");
    store.save({"at-3", 300, "rt-3", "6006", "Mexico2024!", std::nullopt, std::nullopt});
    EXPECT_EQ(stored("authorizationDolm"), std::nullopt) << "production's commercial calls carry the session headers";
}

TEST_F(SignOnServicesTest, SignOnPagesFindTheCountryInAnyKeyAndEncodeTheirValues) {
    LoginSSOURL urls;
    setRemote("app_login_cognito", R"({"mx": true, "MEXICO": true, "PE": false, "MX": true})");
    auto global = urls.ssoURL(Country::mexico, "s-1");
    ASSERT_TRUE(global.has_value());
    EXPECT_EQ(global->rfind("https://login.example/sso?client_id=zadovov-app&country=mx&language=es&company=zodod", 0), 0u);
    auto items = queryItems(*global);
    EXPECT_EQ(items["redirect_uri"], kRedirect);
    EXPECT_EQ(items["state"], "s-1");
    EXPECT_NE(global->find("redirect_uri=zadovov%3A%2F%2Fsso%2Fcallback"), std::string::npos);

    auto peru = urls.ssoURL(Country::peru, "s-2");
    ASSERT_TRUE(peru.has_value());
    EXPECT_EQ(peru->rfind(backendURL() + "/auth/realms/Zodod/protocol/openid-connect/auth?client_id=Zadovov", 0), 0u);
    EXPECT_NE(peru->find("&response_type=code&login_hint=CLIENT_CONFIG_CODE%3DPE&state=s-2"), std::string::npos);

    // Any key that holds the code, in any case, is the country's entry: the first in the map's order.
    setRemote("app_login_cognito", R"({"mx": true, "CL": true})");
    EXPECT_EQ(urls.ssoURL(Country::mexico, "s").value_or("").rfind("https://login.example/sso?", 0), 0u);
    EXPECT_FALSE(urls.ssoURL(Country::peru, "s").has_value());
    setRemote("app_login_cognito", R"({"mx": true, "MX": false})");
    EXPECT_NE(urls.ssoURL(Country::mexico, "s").value_or("").find("/openid-connect/auth?"), std::string::npos);
    setRemote("app_login_cognito", "not json");
    EXPECT_FALSE(urls.ssoURL(Country::peru, "s").has_value());
    EXPECT_EQ(urls.language(Country::brazil), "pt");
    EXPECT_EQ(urls.language(Country::malaysia), "en");
}

TEST_F(SignOnServicesTest, TheBrowserSwitchPerCountry) {
    SSOConfig config(std::make_shared<ZVLoginSettingsZodod>());
    setRemote("app_login_cognito", R"({"MX": true, "mx": false})");
    struct Case { std::optional<Country> country; bool expected; };
    for (const Case c : {Case{std::nullopt, false}, Case{Country::argentina, false}, Case{Country::peru, true},
                         Case{Country::brazil, true}, Case{Country::chile, false}, Case{Country::mexico, true},
                         Case{Country::ecuador, false}}) {
        SCOPED_TRACE(c.country ? std::string(VizCommon::country::rawValue(*c.country)) : "no country");
        EXPECT_EQ(config.isSSOEnabled(c.country), c.expected);
    }
    setRemote("app_enable_vask_chile", "true");
    EXPECT_TRUE(config.isSSOEnabled(Country::chile));
}

TEST_F(SignOnServicesTest, OnlyTheWaitingSignOnsStateIsAccepted) {
    auto& pending = ZVPendingSignOn::shared();
    pending.cancel();
    EXPECT_FALSE(pending.accept("zadovov://sso/callback?sso_token=t&state=x"));
    const std::string state = pending.begin();
    EXPECT_EQ(state.size(), 32u);
    EXPECT_NE(pending.begin(), state);  // a new sign-on replaces the earlier one
    const std::string current = pending.begin();
    EXPECT_FALSE(pending.accept("zadovov://sso/callback?sso_token=t&state=" + state));
    EXPECT_FALSE(pending.accept("zadovov://sso/callback?sso_token=t"));
    EXPECT_TRUE(pending.accept("zadovov://sso/callback?sso_token=t&state=" + current));
    EXPECT_FALSE(pending.accept("zadovov://sso/callback?sso_token=t&state=" + current));  // once only
}

TEST_F(SignOnServicesTest, PasswordSignInStoresTheSessionAndBringsTheStartupRecord) {
    storeCountry("PERU");
    auto service = std::make_shared<LoginService>();
    EXPECT_EQ(header("Country"), "PE");
    auto result = await([&](auto done) { service->login(kDemoLogin, kDemoPassword, done); });
    ASSERT_TRUE(result.isSuccess());
    ASSERT_TRUE(result.value().has_value());
    EXPECT_EQ(result.value()->user.code, kDemoCode);
    EXPECT_EQ(result.value()->currentRank, "Oro");  // her level, as her growth names it
    EXPECT_EQ(stored("userName"), kDemoLogin);
    EXPECT_EQ(stored("password"), kDemoPassword);
    ASSERT_TRUE(stored("accessToken").has_value());
    EXPECT_EQ(header("Authorization"), stored("accessToken"));
}

// A refused exchange leaves "Authorization" removed and the stored session as it was.
TEST_F(SignOnServicesTest, ARefusedSignInRemovesTheAuthorizationAndKeepsTheStoredSession) {
    storeCountry("PERU");
    auto service = std::make_shared<LoginService>();
    ASSERT_TRUE(await([&](auto done) { service->login(kDemoLogin, kDemoPassword, done); }).isSuccess());
    const auto access = stored("accessToken");
    const auto refresh = stored("refreshToken");
    ASSERT_TRUE(access && refresh);

    auto refused = await([&](auto done) { service->login(kDemoLogin, "wrong", done); });
    ASSERT_FALSE(refused.isSuccess());
    EXPECT_FALSE(refused.error().isGraphQLError());
    EXPECT_EQ(std::get<NetworkError>(refused.error().error), NetworkError::invalidGrant());
    EXPECT_EQ(stored("accessToken"), access);
    EXPECT_EQ(stored("refreshToken"), refresh);
    EXPECT_EQ(header("Authorization"), std::nullopt);
    EXPECT_TRUE(VirazEdad::ZododKeychainService().read(std::string(GraphQLUserSessionManager::storeKey)).has_value());
}

TEST_F(SignOnServicesTest, CodeAndGlobalSignOnExchanges) {
    storeCountry("MEXICO");
    auto service = std::make_shared<LoginService>();
    ASSERT_TRUE(await([&](auto done) { service->loginSSO("demo-code", kRedirect, done); }).isSuccess());
    EXPECT_EQ(stored("userName"), kDemoCode);
    EXPECT_EQ(stored("password"), std::nullopt);

    auto global = std::make_shared<LoginCognitoService>();
    ASSERT_TRUE(await([&](auto done) { global->login("demo-sso-token", done); }).isSuccess());
    EXPECT_EQ(stored("personId"), "P-1001");
    EXPECT_EQ(sdk::UserDefaults::standard().string("personIdLogged"), "P-1001");
    EXPECT_EQ(header("X-Ags-Token"), stored("agsToken"));
    EXPECT_EQ(header("Authorization"), stored("accessToken"));

    // A refused exchange removes "Authorization" only; what is stored stays.
    const auto access = stored("accessToken");
    const auto ags = stored("agsToken");
    auto unknown = await([&](auto done) { global->login("nobody", done); });
    ASSERT_FALSE(unknown.isSuccess());
    EXPECT_EQ(header("Authorization"), std::nullopt);
    EXPECT_EQ(stored("accessToken"), access);
    EXPECT_EQ(stored("agsToken"), ags);
}

// The code sign-on asks the register for the consultant's person by her code before it
// completes, and stores what it answers; a register without her leaves the person unknown but
// the session standing.
TEST_F(SignOnServicesTest, CodeSignOnStoresThePersonTheRegisterNames) {
    storeCountry("PERU");
    struct Case {
        const char* name;
        std::optional<std::string> answer;
        std::optional<std::string> stored;
    };
    const std::vector<Case> cases = {{"known", "P-1001", "P-1001"}, {"unknown", std::nullopt, std::nullopt}, {"empty", "", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A person from an earlier road is not kept.
        sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("P-OLD")), "personId");
        std::vector<std::string> asked;
        LoginService::setPersonLookup([&](const std::string& code, std::function<void(std::optional<std::string>)> done) {
            asked.push_back(code);
            EXPECT_EQ(stored("accessToken").has_value(), true);  // the session is stored first
            // The register answers on another queue.
            sdk::DispatchQueue::global().async([done, answer = c.answer] { done(answer); });
        });
        auto service = std::make_shared<LoginService>();
        ASSERT_TRUE(await([&](auto done) { service->loginSSO("demo-code", kRedirect, done); }).isSuccess());
        LoginService::setPersonLookup(nullptr);
        EXPECT_EQ(asked, std::vector<std::string>{kDemoCode});
        EXPECT_EQ(stored("personId"), c.stored);
        EXPECT_EQ(stored("userName"), kDemoCode);
        EXPECT_EQ(header("Authorization"), stored("accessToken"));
    }
    // A refused code asks nothing.
    int asked = 0;
    LoginService::setPersonLookup([&](const std::string&, std::function<void(std::optional<std::string>)> done) {
        ++asked;
        done(std::nullopt);
    });
    auto service = std::make_shared<LoginService>();
    EXPECT_FALSE(await([&](auto done) { service->loginSSO("nobody-code", kRedirect, done); }).isSuccess());
    LoginService::setPersonLookup(nullptr);
    EXPECT_EQ(asked, 0);
}

TEST_F(SignOnServicesTest, AnswersWithoutWholeTokensFailEachExchangeAndKeepNoSession) {
    storeCountry("PERU");
    sdk::test::LocalServer gateway;
    ASSERT_TRUE(gateway.isRunning());
    auto bare = VizGraphQLClient::VizGraphQLClient::makeForTesting();
    bare->setup(gateway.url("/graphql"));
    auto password = std::make_shared<LoginService>(bare);
    auto global = std::make_shared<LoginCognitoService>(bare);
    struct Case { const char* name; const char* body; };
    const Case cases[] = {
        {"no login object", R"({"data":{}})"},
        {"an empty refresh token", R"({"data":{"login":{"__typename":"LoginResponseType","tokenType":"Bearer","accessToken":"a","refreshToken":"","expiresIn":60},"globalAuthLogin":{"__typename":"GlobalAuthLoginResponse","accessToken":"a","refreshToken":"","expiresIn":60}}})"},
        {"a negative lifetime", R"({"data":{"login":{"__typename":"LoginResponseType","tokenType":"Bearer","accessToken":"a","refreshToken":"r","expiresIn":-1},"globalAuthLogin":{"__typename":"GlobalAuthLoginResponse","accessToken":"a","refreshToken":"r","expiresIn":-1}}})"},
    };
    const std::vector<std::pair<const char*, std::function<void(LoginCompletion)>>> exchanges = {
        {"password", [&](LoginCompletion done) { password->login(kDemoLogin, kDemoPassword, std::move(done)); }},
        {"code", [&](LoginCompletion done) { password->loginSSO("demo-code", kRedirect, std::move(done)); }},
        {"global", [&](LoginCompletion done) { global->login("demo-sso-token", std::move(done)); }},
    };
    for (const auto& c : cases) {
        gateway.route("POST", "/graphql", sdk::test::CannedResponse::json(c.body));
        for (const auto& [name, start] : exchanges) {
            SCOPED_TRACE(std::string(c.name) + " / " + name);
            auto refused = await(start);
            ASSERT_FALSE(refused.isSuccess());
            EXPECT_EQ(std::get<NetworkError>(refused.error().error), NetworkError::missingAuthorization());
            EXPECT_EQ(stored("accessToken"), std::nullopt);
            EXPECT_FALSE(bare->headers().count("Authorization"));
        }
    }
    // A transport failure is the refused grant of an HTTP error.
    gateway.route("POST", "/graphql", sdk::test::CannedResponse::json("{}", 401));
    for (const auto& [name, start] : exchanges) {
        SCOPED_TRACE(name);
        auto refused = await(start);
        ASSERT_FALSE(refused.isSuccess());
        EXPECT_EQ(std::get<NetworkError>(refused.error().error), NetworkError::invalidGrant());
    }
    // A server that fails on its own side is reported with the generic text, not as a refused grant.
    gateway.route("POST", "/graphql", sdk::test::CannedResponse::json(R"({"message":"Internal Server Error"})", 500));
    for (const auto& [name, start] : exchanges) {
        SCOPED_TRACE(name);
        auto failed = await(start);
        ASSERT_FALSE(failed.isSuccess());
        EXPECT_EQ(std::get<NetworkError>(failed.error().error), NetworkError::generic());
        EXPECT_EQ(failed.error().localizedDescription(), authText("error_generic"));
    }
}

TEST_F(SignOnServicesTest, TheBackEndRefusesAnExpiredTokenAndServesAFreshOne) {
    auto service = std::make_shared<LoginService>();
    ASSERT_TRUE(await([&](auto done) { service->login(kDemoLogin, kDemoPassword, done); }).isSuccess());
    auto accessKey = [&] {
        std::optional<bool> refused;
        client()->perform(AccessKeyMutation(), [&](auto result) {
            const auto* error = result.errorValue();
            refused = error && error->domain == sdk::graphql::httpErrorDomain && error->code == 401;
        });
        EXPECT_TRUE(waitFor([&] { return refused.has_value(); }));
        return refused.value_or(false);
    };
    EXPECT_FALSE(accessKey());
    client()->setDefaultHeader("expired-access-token", "Authorization");
    EXPECT_TRUE(accessKey());
}

TEST_F(SignOnServicesTest, IdentityServerExchangeStoresWhatTheIntrospectionNames) {
    auto service = std::make_shared<LoginWebService>();
    auto run = [&](const std::string& code) {
        std::optional<std::optional<NetworkError>> outcome;
        // The service answers on the transport's thread; the test reads the answer on the main queue.
        service->authenticate(code, kRedirect, [&](std::optional<NetworkError> e) {
            sdk::DispatchQueue::main().async([&, e] { outcome.emplace(e); });
        });
        EXPECT_TRUE(waitFor([&] { return outcome.has_value(); }));
        return outcome.value_or(NetworkError::generic());
    };
    // A gateway token and an access token of an earlier session are on the gateway client.
    client()->setDefaultHeader("ags-of-before", "X-Ags-Token");
    client()->setDefaultHeader("access-of-before", "Authorization");
    EXPECT_EQ(run("demo-code"), std::nullopt);
    EXPECT_EQ(stored("userName"), kDemoCode);
    EXPECT_EQ(ZVAuthSessionStorage().integer("accessExpireTimestamp"), 3600);
    // The gateway's requests go on in the new session, whose token the completion already finds.
    ASSERT_TRUE(stored("accessToken"));
    EXPECT_EQ(header("Authorization"), stored("accessToken"));
    EXPECT_EQ(header("X-Ags-Token"), "none");

    EXPECT_EQ(stored("personId"), std::nullopt);

    // With the register to ask, the person of the introspected user is stored before it ends.
    std::vector<std::string> asked;
    LoginService::setPersonLookup([&](const std::string& code, std::function<void(std::optional<std::string>)> done) {
        sdk::DispatchQueue::main().async([&asked, code, done] {
            asked.push_back(code);
            done("P-" + code);
        });
    });
    EXPECT_EQ(run("demo-code"), std::nullopt);
    EXPECT_EQ(asked, std::vector<std::string>{kDemoCode});
    EXPECT_EQ(stored("personId"), "P-1001");

    ZVAuthSessionStorage().remove("userName");
    const auto sessionHeader = header("Authorization");
    EXPECT_EQ(run("unknown-code"), NetworkError::missingInformation());
    EXPECT_EQ(stored("userName"), std::nullopt);
    sdk::test::drainMainQueue();
    EXPECT_EQ(header("Authorization"), sessionHeader);
    EXPECT_EQ(asked.size(), 1u);

    // Values go into the form encoded; the secret comes from the run-time setting.
    const auto body = LoginWebServiceEndpoint::authenticateToken("a b&c=d", "x://y?z").body();
    EXPECT_EQ(body, std::string("client_id=Zadovov&code=a%20b%26c%3Dd&client_secret=") + kClientSecret +
                        "&grant_type=authorization_code&redirect_uri=x%3A%2F%2Fy%3Fz");
}

}  // namespace
}  // namespace Zadovov::test::sign_on_services_test
