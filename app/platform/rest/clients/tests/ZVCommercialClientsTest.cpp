// ZVCommercialClientsTest.cpp — the commercial back end's requests over the real transport:
// headers of each flavour, paths and queries, the 401/498 refresh and one retry, the dv
// flavour's single sign-in for parked requests, and the refresh and renewal rules.
#include "RestTestSupport.h"

#include "platform/rest/clients/ZVCommercialAuthorization.h"

#include <sdk/foundation/Clock.h>
#include <sdk/foundation/NotificationCenter.h>

namespace Zadovov::zv_commercial_clients_test {
namespace {

using sdk::test::CannedResponse;
namespace K = ZVSessionKey;

// Runs the commercial client's calls against a local HTTP server and checks three things: what was
// sent, how many sign-ins or refreshes the gateway saw, and what is left in the session store. A
// test usually seeds the store, starts a call, waits on the main queue and then reads the recorded
// request. Outcome collects the result of one callback-style call. The fixture starts in PRD;
// tests that switch to HML exercise the flavour that keeps its authorization, expiry and
// credentials under separate Dolm keys and signs in before it sends.
class ZVCommercialClientsTest : public test::RestClientTest {
protected:
    // Collects the result of one call. The callbacks capture this object, so it has to outlive the
    // call; tests wait for done() before letting it go out of scope.
    template <class In, class Out>
    struct Outcome {
        std::atomic<int> successes{0}, failures{0};
        std::optional<Out> value;
        std::optional<ZVNetworkError> error;
        ZVCallback<In, Out> callback(std::optional<In> input) {
            ZVCallback<In, Out> c;
            c.input = std::move(input);
            c.onSuccess = [this](const Out& v) {
                // The value is written before the counter rises, so whoever sees done() return
                // true also finds the value in place. The failure callback keeps the same order.
                value = v;
                ++successes;
            };
            c.onFailure = [this](const std::optional<ZVNetworkError>& e) {
                error = e;
                ++failures;
            };
            return c;
        }
        // Turns true at the first callback of either kind. The counters stay separate so that a
        // test can assert exactly one success or one failure.
        bool done() const { return successes + failures > 0; }
    };
};

TEST_F(ZVCommercialClientsTest, ServerHeadersFollowTheStoredSession) {
    // The system token replaces the access token only when the country is Mexico and that token
    // isn't empty: system-1 is sent for Mexico, but under Argentina the same stored value leaves
    // access-0 in the header.
    struct Case {
        const char* name;
        const char* country;
        std::optional<std::string> systemToken;
        std::optional<std::string> authorization;
        std::string expectedToken;
    } cases[] = {
        {"access token", "ARGENTINA", std::nullopt, std::nullopt, "access-0"},
        {"Mexico with an empty system token", "MEXICO", std::string(""), std::nullopt, "access-0"},
        {"Mexico with a system token", "MEXICO", std::string("system-1"), std::string("Basic z"), "system-1"},
        {"system token outside Mexico", "ARGENTINA", std::string("system-1"), std::nullopt, "access-0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storage->save(sdk::PropertyValue(c.country), K::country);
        storage->save(sdk::PropertyValue("access-0"), K::accessToken);
        // Saving nullopt erases what the previous row left. Without it the last row would still
        // hold the third row's Basic z and send an Authorization header.
        storage->save(c.systemToken ? std::optional<sdk::PropertyValue>(*c.systemToken) : std::nullopt, K::systemTokenDolm);
        storage->save(c.authorization ? std::optional<sdk::PropertyValue>(*c.authorization) : std::nullopt,
                      K::authorizationToken);
        auto headers = client->endpointZodod->defaultHeaders();
        EXPECT_EQ(headers["access_token"], c.expectedToken);
        EXPECT_EQ(headers["client_id"], "client-ar");
        EXPECT_EQ(headers["Content-Type"], "application/json");
        // Holds for the Mexico rows too, because the fixture gives both countries the same
        // settings.
        EXPECT_EQ(headers["country"], "54");
        // Uses count because operator[] would insert an empty entry and hide whether the header
        // was really absent.
        EXPECT_EQ(headers.count("Authorization"), c.authorization ? 1u : 0u);
    }
}

TEST_F(ZVCommercialClientsTest, CalendarsGoToTheirFilledPathWithTheSessionHeaders) {
    storage->save(sdk::PropertyValue("access-0"), K::accessToken);
    server.route("GET", "/api/calendars", CannedResponse::json(R"([{"cycleNumber":3,"openingDate":"2024-01-01"}])"));
    Outcome<ZVDolmModelCalendarsRequest, std::vector<ZVDolmModelCalendar>> outcome;
    ZVDolmModelCalendarsRequest request;
    request.commercialStructureCode = 1234;
    request.initialCycleNumber = ZVNumber(3);
    request.finalCycleNumber = ZVNumber(5);
    client->fetchCalendars(outcome.callback(request));
    ASSERT_TRUE(waitFor([&] { return outcome.done(); }));
    // Stops here on failure, since the lines below dereference the value, which only a success
    // fills.
    ASSERT_EQ(outcome.successes, 1);
    ASSERT_EQ(outcome.value->size(), 1u);
    EXPECT_EQ((*outcome.value)[0].cycleNumber, ZVNumber(3));
    auto sent = server.lastRequest();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, "GET");
    // Compares the whole string, so the order of the parameters is checked along with their
    // values, and an extra parameter would fail the test.
    EXPECT_EQ(sent->query, "commercialStructureCode=1234&initialCycleNumber=3&finalCycleNumber=5");
    EXPECT_EQ(sent->header("access_token"), "access-0");
    EXPECT_EQ(sent->header("client_id"), "client-ar");
    EXPECT_EQ(sent->header("country"), "54");
}

TEST_F(ZVCommercialClientsTest, An498RefreshesOnceAndSendsTheSameRequestAgain) {
    std::atomic<int> calls{0};
    server.route("GET", "/api/calendars", [&](const sdk::test::RecordedRequest& r) {
        // Only the first call is refused. The expected sequence is 498, a sign-in that yields
        // access-1, then the same GET again, answered with 200.
        if (++calls == 1) return CannedResponse::json(R"({"message":"expired"})", 498);
        EXPECT_EQ(r.header("access_token"), "access-1") << "the retry carries the renewed token";
        return CannedResponse::json(R"([{"cycleNumber":7}])");
    });
    // Credentials are stored but no refresh token, so a sign-in with them is the way left to
    // renew.
    storage->save(sdk::PropertyValue("u"), K::userName);
    storage->save(sdk::PropertyValue("p"), K::password);
    Outcome<ZVDolmModelCalendarsRequest, std::vector<ZVDolmModelCalendar>> outcome;
    client->fetchCalendars(outcome.callback(ZVDolmModelCalendarsRequest{}));
    ASSERT_TRUE(waitFor([&] { return outcome.done(); }));
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(gateway->logins, 1) << "no stored user: the session is renewed with the credentials";
    EXPECT_FALSE(client->isCurrentlyAskingForToken) << "the flag is cleared when the renewal ends";
}

// Has two halves. In the first the renewal succeeds but the server refuses again; in the second
// the renewal itself fails, so there is no retry.
TEST_F(ZVCommercialClientsTest, ASecond401OrAFailedRefreshReachesTheFailureCallback) {
    std::atomic<int> calls{0};
    server.route("GET", "/api/calendars", [&](const sdk::test::RecordedRequest&) {
        ++calls;
        // Every call gets 401, so the retry with the renewed token is refused as well and its
        // error goes to the caller.
        return CannedResponse::json(R"({"message":"no"})", 401);
    });
    Outcome<ZVDolmModelCalendarsRequest, std::vector<ZVDolmModelCalendar>> again;
    client->fetchCalendars(again.callback(ZVDolmModelCalendarsRequest{}));
    ASSERT_TRUE(waitFor([&] { return again.done(); }));
    EXPECT_EQ(again.failures, 1);
    EXPECT_EQ(calls, 2) << "one retry, not more";
    EXPECT_EQ(again.error->statusCode, 401);

    // From here the sign-in used for the renewal fails, and the error the caller gets carries the
    // gateway's reason instead of the server's 401.
    gateway->loginResult = sdk::failure(std::string("invalid_grant"));
    storage->save(sdk::PropertyValue("access-0"), K::accessToken);
    std::atomic<int> notified{0};
    // Only the address of this variable matters: it identifies the observer when it is added and
    // removed.
    int observer = 0;
    sdk::NotificationCenter::defaultCenter().addObserver(&observer, std::string(kZVFailedRefreshTokenNotification),
                                                         [&](const sdk::Notification&) { ++notified; });
    // Restarts the count, so the later check for 1 covers the second half alone.
    calls = 0;
    Outcome<ZVDolmModelCalendarsRequest, std::vector<ZVDolmModelCalendar>> failed;
    client->fetchCalendars(failed.callback(ZVDolmModelCalendarsRequest{}));
    // Waits for both signals, so the test doesn't depend on whether the callback or the
    // notification comes first.
    ASSERT_TRUE(waitFor([&] { return failed.done() && notified > 0; }));
    EXPECT_EQ(failed.failures, 1);
    EXPECT_EQ(failed.error->errorType, ZVServerError::invalid_grant);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(storage->has(K::accessToken)) << "the session was cleared";
    // The handler captures a local by reference, so it has to be unregistered before the test
    // returns.
    sdk::NotificationCenter::defaultCenter().removeObserver(&observer);
}

TEST_F(ZVCommercialClientsTest, BusinessRolesAndSubcyclesSendTheirParametersAsQueryItems) {
    server.route("GET", "/api/sellers/businessRoles", CannedResponse::json(R"([{"businessRoleCode":7,"businessRoleActive":1}])"));
    server.route("GET", "/api/calendars", CannedResponse::json(R"([{"cycleNumber":12}])"));
    ZVDolmModelBusinessRolesRequest roles;
    roles.userId = 42;
    roles.businessRoles = {7, 36};
    Outcome<ZVDolmModelBusinessRolesRequest, std::vector<ZVDolmModelSellerBusinessRole>> rolesOutcome;
    client->fetchBusinessRoles(rolesOutcome.callback(roles));
    ASSERT_TRUE(waitFor([&] { return rolesOutcome.done(); }));
    ASSERT_EQ(rolesOutcome.successes, 1);
    EXPECT_EQ((*rolesOutcome.value)[0].businessRoleCode, ZVNumber(7));
    auto sent = server.lastRequest();
    // A list becomes one repeated item per element, and the userId of 42 travels under the name
    // sellerCodes.
    EXPECT_EQ(sent->query, "businessRoles=7&businessRoles=36&sellerCodes=42");

    Outcome<ZVDolmModelSubcyclesRequest, std::vector<ZVDolmModelSubcycle>> sub;
    ZVDolmModelSubcyclesRequest subcycles;
    subcycles.initialCycleNumber = 12;
    subcycles.finalCycleNumber = 12;
    subcycles.commercialStructureCode = 17;
    client->fetchSubcycles(sub.callback(subcycles));
    ASSERT_TRUE(waitFor([&] { return sub.done(); }));
    EXPECT_EQ(sub.successes, 1);
    // Subcycles come from the same path as the calendars; this parameter is what sets the two
    // requests apart.
    EXPECT_EQ(server.lastRequest()->queryValue("includeOptions"), "subcycles");
    EXPECT_EQ(server.lastRequest()->queryValue("commercialStructureCode"), "17");
    // The answer has no subcycle list at all, and decoding gives an empty one instead of failing
    // the call.
    EXPECT_EQ((*sub.value)[0].subCycles.size(), 0u);

    // An empty parameter object adds nothing, not even a trailing question mark.
    EXPECT_EQ(ZVServiceClient::makeURL(sdk::URL::fromString("http://h/"), "api/calendars", {ZVJson::object()})->absoluteString(),
              "http://h/api/calendars");
    // The base URL's own query stays in front. The id fills the placeholder and is still sent as a
    // query item, while the null n is dropped, which gives x/5 with a=1 and id=5.
    EXPECT_EQ(ZVServiceClient::makeURL(sdk::URL::fromString("http://h/?a=1"), "x/{id}", {ZVJson{{"id", 5}, {"n", nullptr}}})
                  ->absoluteString(),
              "http://h/x/5?a=1&id=5");
    // Without a base URL there is no result, rather than a relative URL.
    EXPECT_FALSE(ZVServiceClient::makeURL(std::nullopt, "x", {}));
}

TEST_F(ZVCommercialClientsTest, IndicatorsByProfileAndDepth) {
    std::vector<std::string> paths;
    server.route("GET", "/api/sellers/42/kpis", CannedResponse::json(R"([{"kpiCode":1,"realizedAmount":5}])"));
    server.route("GET", "/api/sellersZodod/42/kpis", CannedResponse::json(R"([{"kpiCode":2}])"));
    server.route("GET", "/api/commercialStructures/900/kpis",
                 CannedResponse::json(R"([{"code":1,"name":"% Activas"},{"code":2,"name":"Venta %"}])"));
    ZVUser user;
    user.code = 42;
    // Built from a Dolm cycle so that dolmCycle is set before the next line writes through it.
    ZVCycle cycle(ZVDolmModelCycle{});
    cycle.dolmCycle->number = ZVNumber(202405);
    // Profile and level together choose the path and the depth parameter. LNN with multiplier
    // stays on the sellers path with kpiLevel 0, ZKO with network moves to sellersZodod with
    // netDepthLevel Rede, and LIDER without a level sends neither parameter.
    struct Case {
        const char* name;
        const char* profile;
        std::optional<ZVIndicatorKpiLevelType> level;
        std::string path;
        std::optional<std::string> kpiLevel, depth;
    } cases[] = {
        {"multiplier", "LNN", ZVIndicatorKpiLevelType::multiplier, "/api/sellers/42/kpis", "0", std::nullopt},
        {"network", "ZKO", ZVIndicatorKpiLevelType::network, "/api/sellersZodod/42/kpis", std::nullopt, "Rede"},
        {"no depth", "LIDER", std::nullopt, "/api/sellers/42/kpis", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        user.userProfileString = c.profile;
        std::atomic<bool> done{false};
        std::optional<std::vector<ZVServiceClient::ZVAnyIndicator>> list;
        client->fetchCommercialIndicators(user, cycle, {10, 20}, c.level, [&](auto l, auto) {
            list = std::move(l);
            done = true;
        });
        ASSERT_TRUE(waitFor([&] { return done.load(); }));
        ASSERT_TRUE(list);
        auto sent = server.lastRequest();
        EXPECT_EQ(sent->path, c.path);
        // Compares optionals, so a nullopt in the table demands that the parameter is absent, not
        // merely empty.
        EXPECT_EQ(sent->queryValue("kpiLevel"), c.kpiLevel);
        EXPECT_EQ(sent->queryValue("netDepthLevel"), c.depth);
        EXPECT_EQ(sent->queryValue("cycle"), "202405");
        EXPECT_EQ(sent->queryValue("user_id"), "42");
    }

    // This profile is answered by structure: the path takes the structure's code 900, and the
    // user's code 42 isn't sent.
    user.userProfileString = "GR";
    ZVDolmModelCommercialStructure structure;
    structure.code = 900;
    user.structures = std::vector<ZVDolmModelCommercialStructure>{structure};
    std::atomic<bool> done{false};
    std::optional<std::vector<ZVServiceClient::ZVAnyIndicator>> list;
    client->fetchCommercialIndicators(user, cycle, {10, 20}, std::nullopt, [&](auto l, auto) {
        list = std::move(l);
        done = true;
    });
    ASSERT_TRUE(waitFor([&] { return done.load(); }));
    // Checks presence and size in one step, because the next lines index the list and would read
    // past its end otherwise.
    ASSERT_TRUE(list && list->size() == 2);
    // A leading percent sign and its space are cut, so "% Activas" becomes "Activas". The next
    // check shows that a trailing one stays.
    EXPECT_EQ(std::get<ZVDolmModelCommercialIndicator>((*list)[0]).name, "Activas");
    EXPECT_EQ(std::get<ZVDolmModelCommercialIndicator>((*list)[1]).name, "Venta %");
    // Structure requests repeat code once per indicator and carry no user_id, unlike the seller
    // requests above.
    EXPECT_EQ(server.lastRequest()->query, "cycle=202405&code=10&code=20");

    const auto before = server.requestCount();
    user.userProfileString = "ZK";
    // Still true from the call before; without the reset the check below would pass even if the
    // callback never ran.
    done = false;
    client->fetchCommercialIndicators(user, cycle, {1}, std::nullopt, [&](auto l, auto e) {
        EXPECT_FALSE(l);
        EXPECT_FALSE(e);
        done = true;
    });
    // Checked without waiting: for this profile the callback runs inside the call, with neither a
    // list nor an error.
    EXPECT_TRUE(done) << "a consultant's indicators are not asked here";
    EXPECT_EQ(server.requestCount(), before);
}

// A seller request's error reaches the caller as the error; a failed structure request only as
// the absence of indicators.
TEST_F(ZVCommercialClientsTest, IndicatorErrorsReachTheCallerAsTheirRequestPassesThem) {
    // The users below have no code and no structures set, so both paths are built with 0.
    server.route("GET", "/api/commercialStructures/0/kpis", CannedResponse::json(R"({"message":"down"})", 500));
    server.route("GET", "/api/sellers/0/kpis", CannedResponse::json(R"({"message":"down"})", 500));
    struct Case {
        const char* profile;
        bool errorPassed;
    };
    // ZKO without a level asks the sellers path and SV the structures path. Both get the same 500,
    // so the different outcome comes from the client.
    for (const Case& c : {Case{"ZKO", true}, Case{"SV", false}}) {
        SCOPED_TRACE(c.profile);
        ZVUser user;
        user.userProfileString = c.profile;
        std::atomic<bool> done{false};
        std::optional<ZVNetworkError> error;
        // Starts as true so that the later check proves the callback ran and brought no list.
        bool listGiven = true;
        client->fetchCommercialIndicators(user, std::nullopt, {1}, std::nullopt, [&](auto list, auto e) {
            listGiven = list.has_value();
            error = e;
            done = true;
        });
        ASSERT_TRUE(waitFor([&] { return done.load(); }));
        EXPECT_FALSE(listGiven);
        ASSERT_EQ(error.has_value(), c.errorPassed);
        if (error) {
            EXPECT_EQ(error->message, "down");
        }
    }
}

TEST_F(ZVCommercialClientsTest, TheDvFlavourSignsInOnceForParkedRequests) {
    setEnvironment("HML");
    // The dv flavour takes its credentials from the Dolm keys; nothing is stored under the
    // ordinary ones here.
    storage->save(sdk::PropertyValue("dv-user"), K::userNameDolm);
    storage->save(sdk::PropertyValue("dv-pass"), K::passwordDolm);
    server.route("GET", "/api/calendars", [](const sdk::test::RecordedRequest& r) {
        // The token sits in Authorization with its type, and the access_token header of the other
        // flavour is gone. Both parked requests pass through this check.
        EXPECT_EQ(r.header("Authorization"), "Bearer access-1");
        EXPECT_FALSE(r.hasHeader("access_token"));
        return CannedResponse::json("[]");
    });
    Outcome<ZVDolmModelCalendarsRequest, std::vector<ZVDolmModelCalendar>> first, second;
    client->fetchCalendars(first.callback(ZVDolmModelCalendarsRequest{}));
    // Starts before the queue has run, so the first request's sign-in is still unanswered and this
    // one is parked behind it instead of signing in again.
    client->fetchCalendars(second.callback(ZVDolmModelCalendarsRequest{}));
    ASSERT_TRUE(waitFor([&] { return first.done() && second.done(); }));
    EXPECT_EQ(first.successes, 1);
    EXPECT_EQ(second.successes, 1);
    EXPECT_EQ(gateway->logins, 1);
    // Each parked request is sent exactly once after the sign-in.
    EXPECT_EQ(server.requestCount(), 2u);
    // The parked list has to be empty and the flag down; otherwise later calls would wait for a
    // sign-in that has already ended.
    EXPECT_TRUE(client->endpointDolm->synchronizedArray->isEmpty());
    EXPECT_FALSE(client->endpointDolm->isAuthenticating());
    EXPECT_EQ(client->userName(), "dv-user") << "dv reads the dv flavour's credentials";

    // Still authorised: no second sign-in.
    Outcome<ZVDolmModelCalendarsRequest, std::vector<ZVDolmModelCalendar>> third;
    client->fetchCalendars(third.callback(ZVDolmModelCalendarsRequest{}));
    ASSERT_TRUE(waitFor([&] { return third.done(); }));
    EXPECT_EQ(gateway->logins, 1);
}

TEST_F(ZVCommercialClientsTest, ADvSignInFailureReachesEveryParkedRequest) {
    setEnvironment("HML");
    storage->save(sdk::PropertyValue("dv-user"), K::userNameDolm);
    storage->save(sdk::PropertyValue("dv-pass"), K::passwordDolm);
    // The one sign-in is refused, so both parked requests have to fail with its error.
    gateway->loginResult = sdk::failure(std::string("invalid_grant"));
    Outcome<ZVDolmModelCalendarsRequest, std::vector<ZVDolmModelCalendar>> first, second;
    client->fetchCalendars(first.callback(ZVDolmModelCalendarsRequest{}));
    client->fetchCalendars(second.callback(ZVDolmModelCalendarsRequest{}));
    ASSERT_TRUE(waitFor([&] { return first.done() && second.done(); }));
    EXPECT_EQ(first.failures, 1);
    EXPECT_EQ(second.failures, 1);
    EXPECT_EQ(first.error, second.error);
    EXPECT_EQ(first.error->errorType, ZVServerError::invalid_grant);
    EXPECT_EQ(gateway->logins, 1);
    // Parked requests are dropped without being sent, as there is no authorization to send them
    // with.
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_TRUE(client->endpointDolm->synchronizedArray->isEmpty());
}

TEST_F(ZVCommercialClientsTest, ExpiredSessionGettersStartOneRefreshAndLaterOnesStillStart) {
    sdk::test::ScopedManualClock clock;
    // An hour ago with a lifetime of 3599 seconds means the session ended one second ago. The
    // manual clock keeps that margin exact.
    storage->save(sdk::PropertyValue(sdk::Date{clock.clock().now().timeIntervalSince1970 - 3600}), K::currentDate);
    // Despite its name this key holds a lifetime in seconds, counted from currentDate. The Dolm
    // key of similar name holds a point in time.
    storage->save(sdk::PropertyValue(3599), K::accessExpireTimestamp);
    storage->save(sdk::PropertyValue("u"), K::userName);
    storage->save(sdk::PropertyValue("p"), K::password);
    EXPECT_TRUE(client->isExpired());
    // The getter returns the stored value at once and starts the renewal as a side effect. The
    // password getter finds the flag raised and doesn't start a second one.
    EXPECT_EQ(client->userName(), "u");
    EXPECT_EQ(client->password(), "p");
    // The gateway counts a login before answering it, so the flag is awaited as well to know that
    // the renewal is over.
    ASSERT_TRUE(waitFor([&] { return gateway->logins.load() == 1 && !client->isCurrentlyAskingForToken; }));
    // Lets anything still queued run, so that a second sign-in would show up in the count below.
    sdk::test::drainMainQueue();
    EXPECT_EQ(gateway->logins, 1) << "one renewal for both getters";
    EXPECT_FALSE(storage->has(K::refreshToken)) << "a renewal removes the refresh token";

    // Expired again later: the flag was cleared, so another renewal starts.
    clock.advance(7200);
    EXPECT_TRUE(client->isExpired());
    // Called only for its side effect. The clock has moved 7200 seconds, past the 3600 of the
    // renewed session.
    client->userName();
    ASSERT_TRUE(waitFor([&] { return gateway->logins.load() == 2; }));
}

TEST_F(ZVCommercialClientsTest, ARefreshGoesThroughTheCountrysRefreshAndKeepsRememberedCredentials) {
    ZVUser vask;
    vask.code = 7;
    // This flag sends the renewal through the gateway's refresh calls; without a stored user, an
    // earlier test expects a sign-in with the credentials instead.
    vask.isVaskCountryApiBackend = true;
    client->setCurrentUser(vask);
    storage->save(sdk::PropertyValue("r-0"), K::refreshToken);
    storage->save(sdk::PropertyValue("u"), K::userName);
    storage->save(sdk::PropertyValue("p"), K::password);

    // Cognito is used only when the switch is readable and holds true for the country's code.
    // Chile matches CL, Peru has no entry, and text that isn't valid JSON falls back to the plain
    // refresh.
    struct Case {
        const char* name;
        const char* country;
        std::string cognito;
        bool remembered;
        int refreshes, cognitoRefreshes;
    } cases[] = {
        {"plain refresh forgets credentials", "ARGENTINA", "", false, 1, 0},
        {"Cognito for Chile", "CHILE", R"({"CL":true})", true, 0, 1},
        {"plain refresh for Peru", "PERU", R"({"CL":true})", true, 1, 0},
        {"unreadable switch", "CHILE", "{nope", true, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The gateway is shared by all rows, so its counters start again for each one.
        gateway->refreshes = 0;
        gateway->cognitoRefreshes = 0;
        storage->save(sdk::PropertyValue(c.country), K::country);
        storage->save(sdk::PropertyValue(c.remembered), K::saveInformation);
        // Saved again in each row because a refresh without remembered credentials, as in the
        // first row, erases them.
        storage->save(sdk::PropertyValue("u"), K::userName);
        storage->save(sdk::PropertyValue("p"), K::password);
        cognito = c.cognito;
        std::atomic<bool> done{false};
        std::optional<ZVDolmModelToken> token;
        client->refreshSession([&](auto t, auto) {
            token = std::move(t);
            done = true;
        });
        ASSERT_TRUE(waitFor([&] { return done.load(); }));
        ASSERT_TRUE(token);
        EXPECT_EQ(gateway->refreshes, c.refreshes);
        EXPECT_EQ(gateway->cognitoRefreshes, c.cognitoRefreshes);
        // The token exposes its refresh token under two names, and both have to agree.
        EXPECT_EQ(token->refresh_token, token->refreshToken);
        EXPECT_EQ(storage->string(K::refreshToken), token->refreshToken);
        EXPECT_EQ(storage->string(K::accessToken), token->accessToken);
        EXPECT_EQ(storage->has(K::userName), c.remembered);
        EXPECT_EQ(storage->has(K::password), c.remembered);
    }
    // Each row sends the token that the row before it stored: r-0, then refresh-2, then refresh-3
    // from Cognito, then refresh-2 from the plain refresh for Peru.
    EXPECT_EQ(gateway->lastRefreshToken, "refresh-2");
}

TEST_F(ZVCommercialClientsTest, ARefreshWithoutTokenOrLifetimeSignsOut) {
    ZVUser vask;
    vask.isVaskCountryApiBackend = true;
    client->setCurrentUser(vask);
    storage->save(sdk::PropertyValue("access-0"), K::accessToken);
    // The gateway reports success, but without a refresh token or a lifetime. No refresh token is
    // stored beforehand either.
    gateway->refreshResult = ZVLoginAnswer{"a", std::nullopt, "Bearer", std::nullopt, std::nullopt};
    std::atomic<bool> done{false};
    std::optional<ZVNetworkError> error;
    client->refreshToken([&](auto, auto e) {
        error = e;
        done = true;
    });
    ASSERT_TRUE(waitFor([&] { return done.load(); }));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, zvLocalized("error_not_authorized"));
    EXPECT_FALSE(storage->has(K::accessToken));
    // The user stored by setCurrentUser goes as well, not just the tokens.
    EXPECT_FALSE(storage->has(K::userKey));
}

TEST_F(ZVCommercialClientsTest, LoginFailuresClearTheSessionUnlessValidatingANewPassword) {
    storage->save(sdk::PropertyValue("access-0"), K::accessToken);
    gateway->loginResult = sdk::failure(std::string("invalid_grant"));
    ZVModelTokenRequest validation;
    validation.username = "u";
    validation.password = "new";
    // With this flag a refused password says nothing about the current session, so the stored
    // access token has to survive the failure.
    validation.isValidationForNewPassword = true;
    std::atomic<bool> done{false};
    client->endpointZodod->login(validation, [&](auto, auto) { done = true; });
    ASSERT_TRUE(waitFor([&] { return done.load(); }));
    EXPECT_TRUE(storage->has(K::accessToken));

    done = false;
    validation.isValidationForNewPassword = false;
    client->endpointZodod->login(validation, [&](auto, auto e) {
        EXPECT_EQ(e->errorType, ZVServerError::invalid_grant);
        done = true;
    });
    // Also waits for the token to disappear, since the session may be cleared after the callback
    // has run.
    ASSERT_TRUE(waitFor([&] { return done.load() && !storage->has(K::accessToken); }));
}

// A sign-in's answer as the main endpoint's client keeps it: a session needs an access token and
// a lifetime, not a refresh token; the refresh token an answer brings is kept for the refresh and
// the sign-out, and one that brings none leaves none behind.
TEST_F(ZVCommercialClientsTest, ASignInsAnswerIsKeptWithItsRefreshTokenOnlyWithALifetime) {
    struct Case {
        const char* name;
        ZVLoginAnswer answer;
        bool kept;
        std::optional<std::string> refreshToken;
    };
    // A usable answer replaces the stored refresh token even when it brings none, so refresh-0
    // disappears in the second row. A rejected answer leaves refresh-0 untouched, as the last two
    // rows show.
    const Case cases[] = {
        {"lifetime and refresh token", {"access-9", "refresh-9", "Bearer", 3600, std::nullopt}, true, "refresh-9"},
        {"no refresh token", {"access-9", std::nullopt, "Bearer", 3600, std::nullopt}, true, std::nullopt},
        {"no lifetime", {"access-9", "refresh-9", "Bearer", std::nullopt, std::nullopt}, false, "refresh-0"},
        {"no access token", {std::nullopt, "refresh-9", "Bearer", 3600, std::nullopt}, false, "refresh-0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storage->save(sdk::PropertyValue("refresh-0"), K::refreshToken);
        // Removed first, so that an access token found afterwards can only come from this row's
        // answer.
        storage->remove(K::accessToken);
        gateway->loginResult = c.answer;
        ZVModelTokenRequest request;
        request.username = "1001";
        request.password = "secret";
        std::optional<ZVDolmModelToken> token;
        std::optional<ZVNetworkError> error;
        std::atomic<bool> done{false};
        client->endpointZodod->login(request, [&](auto t, auto e) {
            token = t;
            error = e;
            done = true;
        });
        ASSERT_TRUE(waitFor([&] { return done.load(); }));
        EXPECT_EQ(token.has_value(), c.kept);
        EXPECT_EQ(storage->string(K::refreshToken), c.refreshToken);
        if (c.kept) {
            EXPECT_EQ(token->accessToken, std::optional<std::string>("access-9"));
            EXPECT_EQ(token->expiresIn, 3600);
            EXPECT_EQ(storage->string(K::accessToken), std::optional<std::string>("access-9"));
            // An accepted sign-in also keeps the credentials it was made with; a later renewal can
            // use them.
            EXPECT_EQ(storage->string(K::userName), std::optional<std::string>("1001"));
            EXPECT_EQ(storage->string(K::password), std::optional<std::string>("secret"));
        } else {
            ASSERT_TRUE(error);
            // The gateway succeeded here, so this error is the client's own verdict on an
            // incomplete answer.
            EXPECT_EQ(error->message, zvLocalized("error_not_authorized"));
            EXPECT_FALSE(storage->has(K::accessToken));
        }
    }
}

TEST_F(ZVCommercialClientsTest, ClearSessionKeepsRememberedCredentialsAndAlwaysCompletes) {
    // Runs remembered first, then not. The flag decides only whether the credentials stay; tokens,
    // country and structure code go in both rounds.
    for (bool remembered : {true, false}) {
        SCOPED_TRACE(remembered);
        storage->save(sdk::PropertyValue(remembered), K::saveInformation);
        storage->save(sdk::PropertyValue("u"), K::userName);
        storage->save(sdk::PropertyValue("p"), K::password);
        storage->save(sdk::PropertyValue("a"), K::accessToken);
        storage->save(sdk::PropertyValue(3), K::commercialStructureCode);
        std::atomic<bool> done{false};
        client->clearSession([&](bool ok, auto) {
            EXPECT_TRUE(ok);
            done = true;
        });
        ASSERT_TRUE(waitFor([&] { return done.load(); }));
        EXPECT_EQ(storage->has(K::userName), remembered);
        EXPECT_FALSE(storage->has(K::accessToken));
        EXPECT_FALSE(storage->has(K::country));
        EXPECT_FALSE(storage->has(K::commercialStructureCode));
        // Clearing a session doesn't leave this false, whatever its name suggests.
        EXPECT_TRUE(client->didLogin);
    }
    // One deauthentication and one disconnect for each of the two rounds.
    EXPECT_EQ(chat->deauthentications, 2);
    EXPECT_EQ(chat->disconnects, 2);
}

TEST_F(ZVCommercialClientsTest, ExchangeCodeStoresTheSessionOrReportsWhatIsMissing) {
    // A manual clock makes the expiry below exact to the second.
    sdk::test::ScopedManualClock clock;
    std::atomic<bool> done{false};
    std::optional<ZVNetworkError> error;
    client->exchangeCode(std::string("c"), std::nullopt, [&](auto e) {
        error = e;
        done = true;
    });
    ASSERT_TRUE(waitFor([&] { return done.load(); }));
    EXPECT_FALSE(error);
    EXPECT_EQ(storage->string(K::userName), "user-4");
    // The commercial expiry is a point in time, now plus 21600 seconds, and doesn't follow the
    // answer's 900. The ordinary key checked next keeps the plain lifetime of 900.
    EXPECT_EQ(storage->integer(K::accessExpireTimestampDolm),
              static_cast<std::int64_t>(clock.clock().now().timeIntervalSince1970) + 21600);
    EXPECT_EQ(storage->integer(K::accessExpireTimestamp), 900);

    // Drops the token of the successful exchange, so the last check can tell that the failed one
    // stored nothing.
    storage->remove(K::accessToken);
    // The answer now lacks a refresh token, and the call below passes no code either.
    gateway->ssoResult = ZVLoginAnswer{"a", std::nullopt, "Bearer", 900, std::string("u")};
    done = false;
    client->exchangeCode(std::nullopt, std::nullopt, [&](auto e) {
        error = e;
        done = true;
    });
    ASSERT_TRUE(waitFor([&] { return done.load(); }));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, zvLocalized("error_missing"));
    EXPECT_FALSE(storage->has(K::accessToken));
}

TEST_F(ZVCommercialClientsTest, CurrentUserIsStoredAndConnectsTheChat) {
    ZVUser user;
    user.code = 12;
    user.name = "Ana";
    client->setCurrentUser(user);
    // Needs no wait, because the client connects the chat inside setCurrentUser.
    EXPECT_EQ(chat->connects, 1);
    auto stored = client->storedUser();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->name, "Ana");
    client->setCurrentUser(std::nullopt);
    EXPECT_FALSE(storage->has(K::userKey));
    // Removing the user erases the stored entry without connecting again.
    EXPECT_EQ(chat->connects, 1);
}

TEST_F(ZVCommercialClientsTest, MenuIsAskedForTheStoredProfileOrFails) {
    Outcome<ZVProfileType, std::vector<ZVMenuItemResponse>> none;
    // No profile is passed, so the client looks for the stored user's, and there is none yet.
    client->fetchMenu(none.callback(std::nullopt));
    ASSERT_TRUE(waitFor([&] { return none.done(); }));
    EXPECT_EQ(none.failures, 1) << "without a stored user the caller still hears back";
    ZVUser user;
    user.userProfileString = "ODD";
    client->setCurrentUser(user);
    Outcome<ZVProfileType, std::vector<ZVMenuItemResponse>> menu;
    client->fetchMenu(menu.callback(std::nullopt));
    ASSERT_TRUE(waitFor([&] { return menu.done(); }));
    EXPECT_EQ(menu.successes, 1);
    // A profile string the client doesn't recognise, here ODD, is asked for as ZK.
    EXPECT_EQ(gateway->lastMenuProfile, "ZK");
}

TEST_F(ZVCommercialClientsTest, ADvSessionAuthorisesTheCommercialCallsWithoutASecondSignIn) {
    setEnvironment("HML");
    std::atomic<bool> done{false};
    client->exchangeCode(std::string("c"), std::nullopt, [&](auto) { done = true; });
    ASSERT_TRUE(waitFor([&] { return done.load(); }));
    // The exchange writes the commercial authorization too, from the answer's token type and
    // access token.
    EXPECT_EQ(storage->string(K::authorizationDolm), "Bearer access-4");
    EXPECT_FALSE(storage->has(K::userNameDolm)) << "a road without a password leaves no dv credentials";
    EXPECT_FALSE(storage->has(K::passwordDolm));

    server.route("GET", "/api/calendars", [](const sdk::test::RecordedRequest& r) {
        EXPECT_EQ(r.header("Authorization"), "Bearer access-4");
        return CannedResponse::json(R"([{"cycleNumber":2}])");
    });
    Outcome<ZVDolmModelCalendarsRequest, std::vector<ZVDolmModelCalendar>> outcome;
    client->fetchCalendars(outcome.callback(ZVDolmModelCalendarsRequest{}));
    ASSERT_TRUE(waitFor([&] { return outcome.done(); }));
    EXPECT_EQ(outcome.successes, 1);
    // The exchange itself is counted in ssoLogins, so zero here means that no password sign-in
    // took place.
    EXPECT_EQ(gateway->logins, 0) << "the session's own authorisation is used while it lasts";

    // A refreshed session authorises the commercial calls with its new token.
    client->endpointZodod->saveSession(std::nullopt, std::nullopt, std::string("access-9"), std::string("r"), 60);
    EXPECT_EQ(storage->string(K::authorizationDolm), "Bearer access-9");
}

// An ended dv authorisation of a session signed on without a password has no credentials to sign
// in with again: the session is cleared and the call fails, unsent, even with a token stored.
TEST_F(ZVCommercialClientsTest, AnEndedDvAuthorisationWithoutCredentialsClearsTheSession) {
    setEnvironment("HML");
    storage->save(sdk::PropertyValue("access-7"), K::accessToken);
    storage->save(sdk::PropertyValue(1), K::accessExpireTimestampDolm);  // long ended
    // The route would answer successfully, so a failed outcome shows that the client stopped
    // before sending.
    server.route("GET", "/api/calendars", CannedResponse::json("[]"));
    Outcome<ZVDolmModelCalendarsRequest, std::vector<ZVDolmModelCalendar>> outcome;
    client->fetchCalendars(outcome.callback(ZVDolmModelCalendarsRequest{}));
    ASSERT_TRUE(waitFor([&] { return outcome.done(); }));
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_EQ(outcome.successes, 0);
    EXPECT_EQ(gateway->logins, 0) << "no credentials to sign in with";
    EXPECT_FALSE(storage->has(K::accessToken)) << "the session is cleared";
    EXPECT_FALSE(storage->has(K::authorizationDolm));
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(ZVCommercialClientsTest, OutsideDvTheSessionWritesNoCommercialAuthorisation) {
    std::atomic<bool> done{false};
    client->exchangeCode(std::string("c"), std::nullopt, [&](auto) { done = true; });
    ASSERT_TRUE(waitFor([&] { return done.load(); }));
    EXPECT_TRUE(storage->has(K::accessToken));
    EXPECT_FALSE(storage->has(K::authorizationDolm));
    // Even with credentials passed in, saving a session in PRD leaves the commercial key
    // unwritten. The exchange above covers the other way a session is stored.
    client->endpointZodod->saveSession(std::string("u"), std::string("p"), std::string("access-9"), std::nullopt, 60);
    EXPECT_FALSE(storage->has(K::authorizationDolm));
}

TEST_F(ZVCommercialClientsTest, TheCommercialAuthorisationEndsWithTheSession) {
    setEnvironment("HML");
    for (bool remembered : {true, false}) {
        SCOPED_TRACE(remembered);
        storage->save(sdk::PropertyValue(remembered), K::saveInformation);
        zvStoreCommercialAuthorization(*storage, std::string("at"), std::string("Token"), std::string("1001"),
                                       std::string("pw"), true);
        // The given type becomes the prefix, so "Token" and "at" give "Token at", not Bearer.
        EXPECT_EQ(storage->string(K::authorizationDolm), "Token at");
        EXPECT_EQ(storage->string(K::userNameDolm), "1001");
        EXPECT_EQ(storage->string(K::passwordDolm), "pw");
        // Written directly, so that its absence after clearing proves a removal.
        storage->save(sdk::PropertyValue(1), K::accessExpireTimestampDolm);
        std::atomic<bool> done{false};
        client->clearSession([&](bool, auto) { done = true; });
        ASSERT_TRUE(waitFor([&] { return done.load(); }));
        EXPECT_FALSE(storage->has(K::authorizationDolm));
        EXPECT_FALSE(storage->has(K::accessExpireTimestampDolm));
        // The dv credentials follow the same remember flag as the ordinary ones, while the
        // authorization and its expiry go in both rounds.
        EXPECT_EQ(storage->has(K::userNameDolm), remembered);
        EXPECT_EQ(storage->has(K::passwordDolm), remembered);
    }
    // No token: no authorisation is left behind.
    storage->save(sdk::PropertyValue("old"), K::authorizationDolm);
    // An old value was stored just before, so its absence afterwards shows that a call without a
    // token erases the authorization instead of leaving it alone.
    zvStoreCommercialAuthorization(*storage, std::nullopt, std::nullopt, std::nullopt, std::nullopt, false);
    EXPECT_FALSE(storage->has(K::authorizationDolm));
}

}  // namespace
}  // namespace Zadovov::zv_commercial_clients_test
