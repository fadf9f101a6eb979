// ZVLocalBackendTest.cpp — the REST client against the bundled local back end: the demo
// consultant's calendars, an expired token renewed and retried, the single sign-on exchange,
// content searches from the master reference, training and the system token.
#include "RestTestSupport.h"

#include <ctime>

#include <VizGraphQLClient/VizGraphQLClient.h>

#include "FixtureDays.h"
#include "LocalBackend.h"

namespace Zadovov::zv_local_backend_test {
namespace {

namespace K = ZVSessionKey;

// Runs the client against a back end started for each test, which checks tokens, codes and
// passwords itself. The sign-in gateway is still the base fixture's fake, except in the last test,
// which builds a second client with the real one.
class ZVLocalBackendTest : public test::RestClientTest {
protected:
    void SetUp() override {
        backend = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        // A fatal failure during set-up makes GoogleTest skip the test body, so no test runs
        // against a server that did not start.
        ASSERT_TRUE(backend->start(error)) << error;
        // Read after the start, when the server's address is known. It has no slash at the end, so
        // the addresses below add their own.
        base = backend->baseURL();
        // Has to come before the dependencies are put together, because storage and gateway are
        // taken from the base fixture.
        RestClientTest::SetUp();
        // The slash matters: the sign-on path is appended to this text as it stands.
        setEnvironment("PRD", {{"SSO_LOGIN_URL", base + "/"},
                               {"VASK_CLIENT_SECRET", "local-identity-secret"},
                               {"DOLM_TOKEN_URL", base + "/api/token"},
                               {"DOLM_CLIENT_SECRET", "local-dolm-secret"},
                               {"DOLM_SYSTEM_USER", "sys"},
                               {"DOLM_SYSTEM_PASSWORD", "local-system-pass"},
                               {"malaysia_training_url_prod", base + "/training-sso/"}});
        // The fake sign-in side hands over a session the local back end issued, as the real one would.
        gateway->loginResult = ZVLoginAnswer{backend->issueAccessToken("1001"), std::nullopt, "Bearer", 300, std::nullopt};
        // The client made by the base fixture is replaced. The new one shares storage and gateway
        // with the test, which is how the tests prepare a session and later read what the client
        // stored or how often it signed in.
        ZVServiceClient::Dependencies d;
        d.storage = storage;
        d.environment = localEnvironment();
        d.gateway = gateway;
        client = ZVServiceClient::make(std::move(d));
    }

    // Describes a single country whose services all live on the local server under different
    // paths. It is a function because the last test needs the same environment for its own client.
    ZVModelEnvironment localEnvironment() {
        ZVModelCountry country;
        country.urlApi = base + "/";
        country.urlPrismic = base + "/cms";
        country.urlAPITraining = base + "/training";
        country.clientId = "local";
        country.countryCodeISO = "AR";
        ZVModelEnvironment e;
        e.countries = ZVModelCountries{{{ZVCountryType::argentina, country}}};
        return e;
    }

    std::unique_ptr<LocalBackend::Server> backend;
    std::string base;
};

// The stored token is refused, the client signs in through the gateway, stores the token it gets
// and repeats the request. The caller sees just the calendars.
TEST_F(ZVLocalBackendTest, AnExpiredTokenIsRenewedAndTheCalendarsArrive) {
    // This text was not issued by the back end, so the first request cannot succeed with it. The
    // name and password are there for the sign-in that follows.
    storage->save(sdk::PropertyValue("expired-access-token"), K::accessToken);
    storage->save(sdk::PropertyValue("123456"), K::userName);
    storage->save(sdk::PropertyValue("demo-password"), K::password);
    std::atomic<bool> done{false};
    std::optional<std::vector<ZVDolmModelCalendar>> calendars;
    ZVCallback<ZVDolmModelCalendarsRequest, std::vector<ZVDolmModelCalendar>> callback;
    ZVDolmModelCalendarsRequest request;
    request.commercialStructureCode = 1234;
    // The cycle running today, as the back end numbers it.
    const int running = LocalBackend::servedCycle();
    // The same cycle as first and last asks for a range of one, which is why exactly one calendar
    // is expected.
    request.initialCycleNumber = ZVNumber(running);
    request.finalCycleNumber = ZVNumber(running);
    callback.input = request;
    callback.onSuccess = [&](const auto& list) {
        calendars = list;
        done = true;
    };
    // A failure ends the wait as well but leaves calendars empty, so the assertion after it tells
    // a refused call from a timeout.
    callback.onFailure = [&](const auto&) { done = true; };
    // The time is taken on both sides of the call because midnight UTC may fall between them. If
    // the request starts at 23:59:59 and is answered a second later, the closing date follows the
    // second reading, so either date is accepted.
    const auto before = std::time(nullptr);
    client->fetchCalendars(callback);
    ASSERT_TRUE(waitFor([&] { return done.load(); }));
    const auto after = std::time(nullptr);
    ASSERT_TRUE(calendars);
    ASSERT_EQ(calendars->size(), 1u);
    ASSERT_TRUE((*calendars)[0].cycleNumber);
    EXPECT_EQ((*calendars)[0].cycleNumber->int64Value(), running);
    // The running cycle closes five days after the day the back end answers (UTC midnight).
    auto fiveDaysOn = [](std::time_t at) {
        std::tm day{};
        // Days are added as seconds, 5 * 86400 = 432000, which holds in UTC where no clock change
        // shortens a day. The conversion carries over the month end: 30 May gives 4 June.
        const std::time_t then = at + 5 * 86400;
        gmtime_r(&then, &day);
        // The formatted text has 20 characters, as in 2024-06-04T00:00:00Z, and fits with its
        // terminator.
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%dT00:00:00Z", &day);
        return std::string(text);
    };
    const auto closing = (*calendars)[0].closingDate.value_or("");
    EXPECT_TRUE(closing == fiveDaysOn(before) || closing == fiveDaysOn(after)) << closing;
    // One sign-in is enough: the repeated request is accepted with the new token, and no second
    // renewal takes place.
    EXPECT_EQ(gateway->logins, 1);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix. The rest of the token is left open.
    EXPECT_EQ(storage->string(K::accessToken).value_or("").rfind("access-1001-", 0), 0u);
}

TEST_F(ZVLocalBackendTest, SingleSignOnExchangeAgainstTheIdentityServer) {
    // Either method raises the counter, so the wait also ends if the exchange cannot be started;
    // the checks on error then decide.
    class ViewModel final : public ZVAuthenticationHandler {
    public:
        std::atomic<int> calls{0};
        std::optional<ZVNetworkError> error;
        void handleAuthentication(const std::optional<ZVNetworkError>& e) override {
            error = e;
            ++calls;
        }
        void onAuthenticationFailed(const std::string&) override { ++calls; }
    };
    auto vm = std::make_shared<ViewModel>();
    client->exchangeCodeForToken(std::string("demo-code"), std::string("zadovov://sso"), vm);
    ASSERT_TRUE(waitFor([&] { return vm->calls.load() > 0; }));
    EXPECT_FALSE(vm->error);
    EXPECT_EQ(storage->string(K::userName), "1001");
    EXPECT_EQ(storage->string(K::refreshToken).value_or("").rfind("refresh-1001-", 0), 0u);

    // A second handler starts with its own counter at 0. Reusing the first would let the wait pass
    // on the call already counted.
    auto refused = std::make_shared<ViewModel>();
    client->exchangeCodeForToken(std::string("stale-code"), std::nullopt, refused);
    ASSERT_TRUE(waitFor([&] { return refused->calls.load() > 0; }));
    ASSERT_TRUE(refused->error);
    // A code the server refuses gives the same message as an incomplete answer; the handler is not
    // told the server's own reason.
    EXPECT_EQ(refused->error->message, zvLocalized("error_missing"));
}

// Uses the services one after another with one shared flag, which has to be cleared before each
// new call. The master reference must come first, since the content search needs it in its filter.
TEST_F(ZVLocalBackendTest, ContentTrainingAndSystemToken) {
    struct Answer : ZVModelBase {
        std::optional<std::vector<ZVJson>> results;
        // A local class cannot have static data members, so the table lives inside the function.
        static const ZVFieldTable<Answer>& fieldTable() {
            static const ZVFieldTable<Answer> table{field("results", &Answer::results)};
            return table;
        }
    };
    std::atomic<bool> done{false};
    // The search carries the master reference the service's root gives.
    std::optional<std::string> masterRef;
    ZVContentCallback<ZVPrismicMaster> master;
    master.onSuccess = [&](const ZVPrismicMaster& m) {
        masterRef = m.masterReference();
        done = true;
    };
    master.onFailure = [&](const auto&) { done = true; };
    client->fetchMasterRef(master);
    ASSERT_TRUE(waitFor([&] { return done.load(); }));
    // Guards the dereference in the filter below: the flag is set on failure too, and the
    // reference is then empty.
    ASSERT_TRUE(masterRef);

    done = false;
    std::optional<Answer> legals;
    ZVContentCallback<Answer> callback;
    callback.input = ZVJson{{"lang", "es-ar"}, {"masterRef", *masterRef}};
    callback.onSuccess = [&](const Answer& a) {
        legals = a;
        done = true;
    };
    callback.onFailure = [&](const auto&) { done = true; };
    client->fetchLegals(callback);
    ASSERT_TRUE(waitFor([&] { return done.load(); }));
    ASSERT_TRUE(legals && legals->results);
    // The type of the first document shows that the search asked for legal texts and not for some
    // other kind of content.
    EXPECT_EQ((*legals->results)[0]["type"], "legals");

    done = false;
    std::optional<ZVModelTrainingEventsResponse> events;
    // No input is given, so the events are asked for without a paging request.
    ZVCallback<ZVModelTrainingEventsRequest, ZVModelTrainingEventsResponse> eventsCallback;
    eventsCallback.onSuccess = [&](const auto& r) {
        events = r;
        done = true;
    };
    eventsCallback.onFailure = [&](const auto&) { done = true; };
    client->fetchTrainingEvents("123456", eventsCallback);
    ASSERT_TRUE(waitFor([&] { return done.load(); }));
    ASSERT_TRUE(events && events->data);
    EXPECT_EQ(events->data->size(), 2u);

    done = false;
    std::optional<ZVModelMalaysiaTrainingResponse> signOn;
    ZVCallback<ZVModelMalaysiaTrainingRequest, ZVModelMalaysiaTrainingResponse> ssoCallback;
    // PRD makes the client use the address under malaysia_training_url_prod, which the set-up
    // pointed at the local server.
    ssoCallback.input = ZVModelMalaysiaTrainingRequest("123456", ZVModelUserData("Ana Demo", "", "123456", "c", ""));
    ssoCallback.onSuccess = [&](const auto& r) {
        signOn = r;
        done = true;
    };
    ssoCallback.onFailure = [&](const auto&) { done = true; };
    client->trainingSSOLogin(nullptr, ssoCallback);
    ASSERT_TRUE(waitFor([&] { return done.load(); }));
    ASSERT_TRUE(signOn);
    EXPECT_EQ(signOn->Token, "local-training-token");

    done = false;
    // The user, password and secret from the set-up are sent here; the stored token shows that the
    // back end accepted them.
    ASSERT_TRUE(client->requestDolmToken([&](auto) { done = true; }));
    ASSERT_TRUE(waitFor([&] { return done.load(); }));
    EXPECT_EQ(storage->string(K::systemTokenDolm), "local-system-token");
}

// Replaces the fake sign-in with the real GraphQL gateway and takes one session through its life:
// sign-in, use at the commercial back end, refresh, and loading the user.
TEST_F(ZVLocalBackendTest, TheGraphQLGatewaySignsInRefreshesAndLoadsTheUser) {
    auto graphQL = VizGraphQLClient::VizGraphQLClient::makeForTesting();
    graphQL->setup(base + "/graphql");
    // The shared client belongs to the whole process, not to this test, and is therefore cleared
    // again at the end.
    VizGraphQLClient::VizGraphQLClient::setShared(graphQL);
    ZVServiceClient::Dependencies d;
    d.storage = storage;
    d.environment = localEnvironment();
    // The gateway leaves the conversion of its user type to the caller. The id is a text, so
    // "1001" becomes 1001, and one that is not a decimal number becomes 0, the value ruled out by
    // the last check.
    d.gateway = std::make_shared<ZVGraphQLSessionGateway>(graphQL, [](const User& u) {
        ZVUser user;
        user.code = zvDecimalInteger(u.id).value_or(0);
        user.name = u.name;
        return user;
    });
    auto real = ZVServiceClient::make(std::move(d));

    storage->save(sdk::PropertyValue("demo"), K::userName);
    storage->save(sdk::PropertyValue("Demo2024!"), K::password);
    std::atomic<bool> done{false};
    std::optional<ZVDolmModelToken> token;
    real->renewToken([&](auto t, auto) {
        token = t;
        done = true;
    });
    ASSERT_TRUE(waitFor([&] { return done.load(); }));
    ASSERT_TRUE(token);
    // The sign-in used the name demo, but the token belongs to consultant 1001. The next check
    // shows that the stored name stays the one used to sign in.
    EXPECT_EQ(storage->string(K::accessToken).value_or("").rfind("access-1001-", 0), 0u);
    EXPECT_EQ(storage->string(K::userName), "demo");

    // The session the sign-in side opened is accepted by the commercial back end.
    std::atomic<bool> calendarsDone{false};
    ZVCallback<ZVDolmModelCalendarsRequest, std::vector<ZVDolmModelCalendar>> calendars;
    calendars.onSuccess = [&](const auto&) { calendarsDone = true; };
    calendars.onFailure = [&](const auto& e) {
        // A non-fatal failure records the reason from within the callback, and the flag is still
        // set so that the test goes on without waiting for the timeout.
        ADD_FAILURE() << (e ? e->message : std::string("no error"));
        calendarsDone = true;
    };
    real->fetchCalendars(calendars);
    ASSERT_TRUE(waitFor([&] { return calendarsDone.load(); }));

    ZVUser stored;
    stored.code = 123456;
    stored.isVaskCountryApiBackend = true;
    real->setCurrentUser(stored);
    // A refresh token the sign-in side issued renews the session, which hands out one of its own.
    const auto issuedRefresh = backend->issueRefreshToken("1001");
    storage->save(sdk::PropertyValue(issuedRefresh), K::refreshToken);
    done = false;
    // Clears the token of the earlier sign-in, which would otherwise satisfy the assertion below
    // even if the refresh delivered nothing.
    token.reset();
    real->refreshSession([&](auto t, auto) {
        token = t;
        done = true;
    });
    ASSERT_TRUE(waitFor([&] { return done.load(); }));
    ASSERT_TRUE(token);
    ASSERT_TRUE(token->refreshToken);
    EXPECT_FALSE(token->refreshToken->empty());

    done = false;
    std::optional<ZVNetworkError> error;
    // The callback reports just an error or its absence. The loaded user is read back through
    // storedUser afterwards.
    real->fetchUserLogin([&](auto e) {
        error = e;
        done = true;
    });
    ASSERT_TRUE(waitFor([&] { return done.load(); }));
    EXPECT_FALSE(error);
    auto user = real->storedUser();
    ASSERT_TRUE(user);
    EXPECT_NE(user->code, 0);
    // Without this the process would keep a client pointing at a server that stops with this
    // fixture.
    VizGraphQLClient::VizGraphQLClient::setShared(nullptr);
}

}  // namespace
}  // namespace Zadovov::zv_local_backend_test
