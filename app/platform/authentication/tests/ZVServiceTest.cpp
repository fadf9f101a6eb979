// ZVServiceTest.cpp — the session service against the local back end: the password sign-in
// and the user loading, the sign-out and the session age, the country codes, the permission
// questions and the web page addresses with their access key.
#include <gtest/gtest.h>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/foundation/UserDefaults.h>

#include <VirazEdad/VizSessionManager.h>

#include "AuthTestSupport.h"
#include "platform/authentication/session/LoginPersistenceManager.h"
#include "platform/authentication/session/ZVService.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/graphql/clients/GraphQLUserSessionManager.h"
#include "platform/rest/clients/ZVServiceClient.h"

namespace Zadovov::test::zv_service_test {
namespace {

class ZVServiceTest : public AuthTest {
protected:
    void SetUp() override {
        AuthTest::SetUp();
        storeCountry("MEXICO");
        // The profile and structure the configuration of a signed-in user keeps with her country.
        storeSessionConfiguration();
        router = std::make_shared<ZVRouter>();
        ZVService::Dependencies d;
        d.client = client();
        d.router = router;
        d.appEnvironment = [] { return AppEnvironment::prd; };
        service = ZVService::make(std::move(d));
        observer = sdk::NotificationCenter::defaultCenter().addObserver(
            std::string(kZVUserDidLogoutNotification), nullptr, nullptr, [this](const sdk::Notification&) {
                ++logouts;
                countryAtLogout = sdk::UserDefaults::standard().string("country").value_or("");
            });
    }
    void TearDown() override {
        sdk::NotificationCenter::defaultCenter().removeObserver(observer);
        AuthTest::TearDown();
    }

    struct SignInOutcome {
        bool done = false;
        std::optional<ZVUser> user;
        std::optional<ZVNetworkError> error;
    };
    SignInOutcome signIn(const std::string& user, const std::string& password, bool validation = false) {
        ZVModelTokenRequest request;
        request.username = user;
        request.password = password;
        request.isValidationForNewPassword = validation;
        auto outcome = std::make_shared<SignInOutcome>();
        service->signIn(
            request,
            [outcome](std::optional<ZVUser> u) {
                outcome->done = true;
                outcome->user = std::move(u);
            },
            [outcome](std::optional<ZVNetworkError> e) {
                outcome->done = true;
                outcome->error = std::move(e);
            });
        EXPECT_TRUE(waitFor([&] { return outcome->done; }));
        return *outcome;
    }
    bool hasAuthorizationHeader() const {
        return client()->headers().count(std::string(GraphQLUserSessionManager::authorizationHeader)) > 0;
    }

    std::shared_ptr<ZVRouter> router;
    std::shared_ptr<ZVService> service;
    sdk::NotificationCenter::ObserverToken observer{};
    int logouts = 0;
    std::string countryAtLogout;  // the stored country when "userDidLogout" is posted
};

TEST_F(ZVServiceTest, PasswordSignInLoadsTheUserAndARefusedOneLeavesNoSession) {
    auto ok = signIn(kDemoCode, kDemoPassword);
    ASSERT_TRUE(ok.user);
    EXPECT_EQ(ok.user->code, 1001);
    EXPECT_TRUE(service->isUserLogged());
    EXPECT_TRUE(stored("refreshToken"));
    EXPECT_TRUE(hasAuthorizationHeader());

    auto refused = signIn(kDemoCode, "wrong");
    EXPECT_FALSE(refused.user);
    EXPECT_FALSE(service->isUserLogged());
    EXPECT_FALSE(stored("refreshToken"));
    EXPECT_FALSE(hasAuthorizationHeader());
}

TEST_F(ZVServiceTest, AUserNameThatIsNoCodeSignsInButCannotLoadTheUser) {
    auto outcome = signIn(kDemoLogin, kDemoPassword);
    EXPECT_FALSE(outcome.user);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->errorType, ZVServerError::zvService);
}

// A gateway whose every operation fails with an error that carries no text.
class TextlessFailingClient final : public VizGraphQLClient::VizGraphQLClientType {
public:
    void setup(const std::string&) override {}
    void setDefaultHeader(const std::string&, const std::string&) override {}
    void removeHeader(const std::string&) override {}
    void performOperation(std::shared_ptr<const sdk::graphql::GraphQLOperation>, VizGraphQLClient::ErasedCompletion c) override {
        fail(std::move(c));
    }
    void fetchOperation(std::shared_ptr<const sdk::graphql::GraphQLOperation>, VizGraphQLClient::ErasedCompletion c) override {
        fail(std::move(c));
    }
    void ignoreCacheAndFetchOperation(std::shared_ptr<const sdk::graphql::GraphQLOperation>,
                                      VizGraphQLClient::ErasedCompletion c) override {
        fail(std::move(c));
    }

private:
    static void fail(VizGraphQLClient::ErasedCompletion c) {
        sdk::DispatchQueue::main().async([c = std::move(c)] {
            using R = VizGraphQLClient::QueryResult<sdk::graphql::GraphQLResult<sdk::graphql::ResultMap>>;
            c(R::error(sdk::Error{"gateway", 1, "", {}}));
        });
    }
};

TEST_F(ZVServiceTest, ASignInFailureWithoutTextStillReportsTheEndpointsError) {
    ZVService::Dependencies d;
    d.client = std::make_shared<TextlessFailingClient>();
    d.router = router;
    d.appEnvironment = [] { return AppEnvironment::prd; };
    service = ZVService::make(std::move(d));
    auto outcome = signIn(kDemoCode, kDemoPassword);
    EXPECT_FALSE(outcome.user);
    EXPECT_TRUE(outcome.error.has_value());
}

TEST_F(ZVServiceTest, APasswordValidationAnswersTheStoredUserAndAFailedOneKeepsTheSession) {
    ASSERT_TRUE(signIn(kDemoCode, kDemoPassword).user);
    storeCurrentUser(ZVUser(1001));
    auto proved = signIn(kDemoCode, kDemoPassword, true);
    ASSERT_TRUE(proved.user);
    EXPECT_EQ(proved.user->code, 1001);
    auto wrong = signIn(kDemoCode, "nope", true);
    EXPECT_FALSE(wrong.user);
    EXPECT_TRUE(service->isUserLogged());
    EXPECT_TRUE(hasAuthorizationHeader());
}

// The stored user fetched again: the back end's answer from her records brings up to date what
// the user-login query carries, and the rest of the stored record stays; nobody stored fails at
// once, and an answer that comes once another user is stored changes nothing.
TEST_F(ZVServiceTest, TheStoredUserIsFetchedAgainAndKeepsWhatTheAnswerDoesNotCarry) {
    auto fetch = [&] {
        auto outcome = std::make_shared<std::optional<std::optional<sdk::Error>>>();
        service->fetchUserLogin([outcome](std::optional<sdk::Error> error) { *outcome = std::move(error); });
        EXPECT_FALSE(outcome->has_value());  // on the main queue, never at once
        EXPECT_TRUE(waitFor([&] { return outcome->has_value(); }));
        return outcome->value_or(std::nullopt);
    };
    storeCurrentUser(std::nullopt);
    EXPECT_TRUE(fetch().has_value());
    EXPECT_FALSE(loadStoredUser());

    auto signedIn = signIn(kDemoCode, kDemoPassword).user;
    ASSERT_TRUE(signedIn);
    ZVUser stored = *signedIn;
    stored.name = std::string("Nombre de antes");
    stored.structures = std::vector<ZVDolmModelCommercialStructure>{};
    stored.mainPicture = std::string("https://example.com/ana.png");
    stored.address = "Calle 1";
    stored.leader = std::make_shared<ZVUserLeader>();
    stored.leader->name = "Lucía Rojas";
    storeCurrentUser(stored);
    EXPECT_EQ(fetch(), std::nullopt);
    const auto refreshed = loadStoredUser();
    ASSERT_TRUE(refreshed);
    EXPECT_EQ(refreshed->code, 1001);
    EXPECT_EQ(refreshed->name, signedIn->name);  // her records' name again
    ASSERT_TRUE(refreshed->structures && signedIn->structures);
    EXPECT_EQ(refreshed->structures->size(), signedIn->structures->size());
    EXPECT_EQ(refreshed->mainPicture, stored.mainPicture);  // not asked by the query: kept
    EXPECT_EQ(refreshed->address, "Calle 1");
    ASSERT_TRUE(refreshed->leader);
    EXPECT_EQ(refreshed->leader->name, "Lucía Rojas");

    // Another user stored while the answer travels keeps her place.
    storeCurrentUser(stored);
    auto done = std::make_shared<bool>(false);
    service->fetchUserLogin([done](std::optional<sdk::Error>) { *done = true; });
    ZVUser other(2002);
    other.name = std::string("Lucía Rojas");
    storeCurrentUser(other);
    ASSERT_TRUE(waitFor([&] { return *done; }));
    ASSERT_TRUE(loadStoredUser());
    EXPECT_EQ(loadStoredUser()->code, 2002);
    EXPECT_EQ(loadStoredUser()->name, other.name);
}

// The client's own loading of the stored user, on the session service, also asks for the
// colour of her growth level.
TEST_F(ZVServiceTest, TheClientsUserLoadingAlsoAsksForHerLevelsColour) {
    ASSERT_TRUE(signIn(kDemoCode, kDemoPassword).user);
    storeCurrentUser(ZVUser(1001));
    sdk::UserDefaults::standard().removeObject("ZadovovUserColor");
    bool done = false;
    std::optional<ZVNetworkError> error;
    ZVServiceClient& asClient = *service;
    asClient.fetchUserLogin([&](const std::optional<ZVNetworkError>& e) {
        error = e;
        done = true;
    });
    ASSERT_TRUE(waitFor([&] { return done; }));
    EXPECT_FALSE(error);
    ASSERT_TRUE(waitFor([] { return sdk::UserDefaults::standard().string("ZadovovUserColor").has_value(); }));
    EXPECT_EQ(sdk::UserDefaults::standard().string("ZadovovUserColor"), "ORO");
}

// A stored token is a session only with her country, her profile as the environment file lists
// it (the personas' profiles ZK, LIDER and LNN are listed) and her commercial structure.
TEST_F(ZVServiceTest, ASessionNeedsItsCountryAListedProfileAndAStructure) {
    ASSERT_TRUE(signIn(kDemoCode, kDemoPassword).user);
    struct Case {
        const char* profile;
        std::optional<long long> structure;
        bool signedIn;
    };
    for (const Case c : {Case{"ZK", 4100, true}, Case{"LIDER", 4100, true}, Case{"LNN", 4100, true},
                         Case{"GV", 4100, false}, Case{"LNN", std::nullopt, false}}) {
        SCOPED_TRACE(c.profile);
        auto& defaults = sdk::UserDefaults::standard();
        defaults.set(sdk::PropertyValue(std::string(c.profile)), "profile");
        if (c.structure) {
            defaults.set(sdk::PropertyValue(*c.structure), "commercialStructureCode");
        } else {
            defaults.removeObject("commercialStructureCode");
        }
        EXPECT_EQ(service->isUserLogged(), c.signedIn);
    }
}

TEST_F(ZVServiceTest, UserLoadingWithoutACodeFailsWithoutARequest) {
    bool failed = false;
    service->fetchUserLogin(std::nullopt, false, [](std::optional<ZVUser>) { FAIL(); },
                            [&](std::optional<ZVNetworkError> e) { failed = e.has_value(); });
    EXPECT_FALSE(failed);  // never inside the call
    sdk::test::drainMainQueue();
    EXPECT_TRUE(failed);
}

TEST_F(ZVServiceTest, SignOutClearsTheSessionAndEndsAtTheLogin) {
    ASSERT_TRUE(signIn(kDemoCode, kDemoPassword).user);
    service->setImpersonated(true);
    sdk::UserDefaults::standard().set(sdk::PropertyValue(sdk::Date::now()), "loginTime");
    service->logout();
    EXPECT_FALSE(stored("refreshToken"));  // at once, before the gateway answers
    ASSERT_TRUE(waitFor([&] { return router->currentState == ZVAppState::login; }));
    EXPECT_FALSE(service->isImpersonated());
    // "none" is written first, then the session's clean-up removes the country with the rest.
    EXPECT_FALSE(sdk::UserDefaults::standard().object("country"));
    EXPECT_EQ(countryAtLogout, "none");
    EXPECT_EQ(logouts, 1);
    EXPECT_FALSE(service->isUserLogged());
    EXPECT_FALSE(sdk::UserDefaults::standard().object("loginTime"));
}

// What the process keeps of the consultant outside the session's stores goes with her sign-out:
// the showcase's session in the linked modules' singleton (cycle, app token, code, tokens,
// country, language, brand), her growth level, the keyboard's values in the application group
// and her person id. What is the phone's stays. The next consultant starts from none of hers.
TEST_F(ZVServiceTest, SignOutForgetsWhatTheProcessKeptOfTheConsultant) {
    auto& session = VirazEdad::VizSessionManager::shared();
    struct SessionRestored {
        ~SessionRestored() { forgetLinkedSession(VirazEdad::VizSessionManager::shared()); }
    } restored;
    ASSERT_TRUE(signIn(kLeaderCode, kLeaderPassword).user);
    // What her showcase, her level loading, her sign-in's configuration and a global sign-on
    // would have kept.
    session.setCurrentCycle(std::make_shared<VirazEdad::VizCycle>(202612, "202612", "2026-12-01", "2026-12-21"));
    session.setxAppToken("app-token-2002");
    session.setZKCode(kLeaderCode);
    session.setJwtToken("jwt-2002");
    session.setAccessToken("access-2002");
    session.setCountry("PE");
    session.setLanguage("es-PE");
    session.setBrand(VirazEdad::VizBrand::vivozi);
    session.setShowcaseBaseURL("https://showcase.example/showcase/graphql");
    session.setEnvironment("hml");
    service->userLevel = "3";
    storeKeyboardConsultantCode(2002);
    auto group = appGroupPreferences();
    ASSERT_TRUE(group);
    group->set(sdk::PropertyValue(std::string("PERU")), "selectedCountry");
    ZVAuthSessionStorage().save(sdk::PropertyValue(std::string("P-2002")), "personId");
    client()->setDefaultHeader("PE", std::string(GraphQLUserSessionManager::countryHeader));

    router->currentState = ZVAppState::home;
    service->logout();
    ASSERT_TRUE(waitFor([&] { return router->currentState == ZVAppState::login; }));
    EXPECT_FALSE(session.getCurrentCycle());
    EXPECT_FALSE(session.getxAppToken());
    EXPECT_EQ(session.zkCode, "");
    EXPECT_FALSE(session.isLoggedIn());
    EXPECT_FALSE(session.getJwtToken());
    EXPECT_EQ(session.getAccessToken(), "");
    EXPECT_EQ(session.getCountry(), "");
    EXPECT_EQ(session.getLanguage(), "pt-BR");
    EXPECT_EQ(session.getBrand(), VirazEdad::VizBrand::zodod);
    // The phone's own values stay.
    EXPECT_EQ(session.getShowcaseBaseURL(), std::optional<std::string>("https://showcase.example/showcase/graphql"));
    EXPECT_EQ(session.getEnvironment(), VirazEdad::Environment::hml);
    EXPECT_FALSE(service->userLevel);
    EXPECT_FALSE(group->object("zkId"));
    EXPECT_FALSE(group->object("selectedCountry"));
    EXPECT_FALSE(stored("personId"));
    EXPECT_FALSE(client()->headers().count(std::string(GraphQLUserSessionManager::countryHeader)));

    // The next consultant signs in on the same phone: nothing of the leader is hers.
    storeCountry("MEXICO");
    storeSessionConfiguration();
    auto next = signIn(kDemoCode, kDemoPassword);
    ASSERT_TRUE(next.user);
    EXPECT_EQ(next.user->code, 1001);
    EXPECT_FALSE(session.getCurrentCycle());
    EXPECT_FALSE(session.getxAppToken());
    EXPECT_FALSE(service->userLevel);
    EXPECT_FALSE(stored("personId"));
}

// Every road that ends a session says so once, on the main queue, after the session's stores
// are cleared: the areas forget the person who leaves on that one event (the showcase, the kept
// menu, the web sessions, the analytics dimensions, the co-responsible), whichever road it was.
TEST_F(ZVServiceTest, EveryRoadThatEndsASessionAnnouncesItsEndOnce) {
    struct SharedRestored {
        std::shared_ptr<ZVService> saved = ZVService::shared();
        ~SharedRestored() { ZVService::installShared(saved); }
    } restored;
    ZVService::installShared(service);
    int ended = 0;
    bool clearedFirst = true;
    const auto token = sdk::NotificationCenter::defaultCenter().addObserver(
        std::string(Notifications::sessionDidEnd), nullptr, nullptr, [&](const sdk::Notification&) {
            EXPECT_TRUE(sdk::DispatchQueue::isMainThread());
            clearedFirst = clearedFirst && !stored("accessToken") && !service->isUserLogged();
            ++ended;
        });
    struct Road {
        const char* name;
        std::function<void()> end;
    };
    const Road roads[] = {
        {"a sign-out", [&] { service->logout(); }},
        {"the session's age",
         [&] {
             sdk::UserDefaults::standard().set(
                 sdk::PropertyValue(sdk::Date::fromTimeIntervalSince1970(sdk::Date::now().timeIntervalSince1970 - 13 * 3600)),
                 "loginTime");
             EXPECT_TRUE(service->logoutIfSessionExpired(true));
         }},
        {"a failed renewal",
         [&] {
             ZVAuthSessionStorage().save(sdk::PropertyValue(std::string("a-refresh-token-nobody-issued")), "refreshToken");
             service->ZVServiceClient::refreshToken([](std::optional<ZVDolmModelToken>, std::optional<ZVNetworkError>) {});
         }},
        {"a failed access key",
         [&] {
             storeCurrentUser(ZVUser(1001));
             client()->setDefaultHeader("expired-access-token", "Authorization");
             service->openWebPage(std::string("https://pages.example/k?t={token}"), [](auto, auto) {});
         }},
        {"a refused sign-in", [&] { EXPECT_TRUE(signIn(kDemoCode, "not-her-password").error); }},
        {"a sign-in without credentials",
         [&] {
             ZVAuthSessionStorage().remove("userNameDolm");
             ZVAuthSessionStorage().remove("passwordDolm");
             service->endpointDolm->authenticate(std::nullopt, [](std::optional<ZVDolmModelToken>, std::optional<ZVNetworkError>) {});
         }},
        {"the clearing at launch",
         [&] {
             // A launch that finds no session it may resume clears what is left of one.
             ZVAuthSessionStorage().remove("accessToken");
             router->currentState = ZVAppState::splashScreen;
             router->handleCurrentState();
             router->service.reset();  // the router keeps the service it asked, which keeps the router
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        storeCountry("MEXICO");
        storeSessionConfiguration();
        ASSERT_TRUE(signIn(kDemoCode, kDemoPassword).user);
        sdk::test::drainMainQueue();
        ended = 0;
        clearedFirst = true;
        road.end();
        EXPECT_TRUE(waitFor([&] { return ended > 0; }));
        sdk::test::drainMainQueue();
        EXPECT_EQ(ended, 1);
        EXPECT_TRUE(clearedFirst);
    }
    sdk::NotificationCenter::defaultCenter().removeObserver(token);
}

// The signed-out navigation waits for the clean-up's end, the chat's sign-out included: the
// login comes when the chat has answered, also when it answers with a failure.
TEST_F(ZVServiceTest, TheSignedOutNavigationComesOnceTheChatHasSignedOut) {
    class LateChat final : public ZVMessagesService {
    public:
        std::vector<Completion> pending;
        void connect(Completion c) override {
            if (c) c(true, std::nullopt);
        }
        void disconnect(Completion c) override {
            if (c) c(true, std::nullopt);
        }
        void deauthenticate(Completion c) override { pending.push_back(std::move(c)); }
    };
    for (bool chatSignedOut : {true, false}) {
        SCOPED_TRACE(chatSignedOut);
        auto chat = std::make_shared<LateChat>();
        ZVService::Dependencies d;
        d.client = client();
        d.router = router;
        d.messagesService = chat;
        d.appEnvironment = [] { return AppEnvironment::prd; };
        auto withChat = ZVService::make(std::move(d));
        router->currentState = ZVAppState::home;
        const int before = logouts;
        withChat->logout();
        ASSERT_TRUE(waitFor([&] { return !chat->pending.empty(); }));
        sdk::test::drainMainQueue();
        EXPECT_EQ(logouts, before + 1);
        EXPECT_EQ(router->currentState, ZVAppState::home) << "not before the chat has signed out";
        auto answer = std::move(chat->pending.front());
        chat->pending.clear();
        if (chatSignedOut) answer(true, std::nullopt);
        else answer(false, ZVNetworkError(ZVServerError::chat, std::string("The chat session could not be ended."), std::nullopt));
        ASSERT_TRUE(waitFor([&] { return router->currentState == ZVAppState::login; }));
        storeCountry("MEXICO");
    }
}

// The remembered code and password outlive the sign-out only when she chose to be remembered;
// the secrets are kept in the secure store, never among the preferences.
TEST_F(ZVServiceTest, SignOutForgetsTheCodeAndPasswordUnlessSheChoseToBeRemembered) {
    for (bool remembered : {false, true}) {
        SCOPED_TRACE(remembered);
        ASSERT_TRUE(signIn(kDemoCode, kDemoPassword).user);
        EXPECT_EQ(stored("password").value_or(""), kDemoPassword);
        EXPECT_FALSE(sdk::UserDefaults::standard().object("password"));
        sdk::UserDefaults::standard().set(sdk::PropertyValue(remembered), "saveInformation");
        router->currentState = ZVAppState::home;
        service->logout();
        ASSERT_TRUE(waitFor([&] { return router->currentState == ZVAppState::login; }));
        EXPECT_EQ(stored("userName").has_value(), remembered);
        EXPECT_EQ(stored("password").has_value(), remembered);
        EXPECT_FALSE(sdk::UserDefaults::standard().object("password"));
        storeCountry("MEXICO");
    }
}

// At launch the stored GraphQL session gives the gateway's headers back, unless it is none or an
// impersonation's, which is never resumed.
TEST_F(ZVServiceTest, AStoredSessionResumesWithItsHeadersAndAnImpersonationDoesNot) {
    EXPECT_FALSE(service->resumeStoredSession());
    ASSERT_TRUE(signIn(kDemoCode, kDemoPassword).user);
    storeCurrentUser(ZVUser(1001));
    const auto token = *stored("accessToken");
    // The next launch: a client without the session's headers.
    client()->removeHeader(std::string(GraphQLUserSessionManager::authorizationHeader));
    EXPECT_TRUE(service->resumeStoredSession());
    EXPECT_EQ(client()->headers().at(std::string(GraphQLUserSessionManager::authorizationHeader)), token);
    EXPECT_EQ(client()->headers().at(std::string(GraphQLUserSessionManager::countryHeader)), "MX");

    client()->removeHeader(std::string(GraphQLUserSessionManager::authorizationHeader));
    GraphQLUserSessionManager(std::make_shared<VirazEdad::ZododKeychainService>(), client()).update(true);
    EXPECT_FALSE(service->resumeStoredSession());
    EXPECT_FALSE(hasAuthorizationHeader());
}

TEST_F(ZVServiceTest, SessionAgeDecidesTheSignOut) {
    struct Case {
        std::optional<double> ageSeconds;
        bool withUser;
        bool checkAge;
        bool signsOut;
    };
    const Case cases[] = {
        {11 * 3600 + 59 * 60, true, true, false},
        {12 * 3600 + 60, true, true, true},
        {-13 * 3600, true, true, true},
        {60, false, true, true},
        {std::nullopt, true, true, false},
        {60, true, false, true},
    };
    for (const auto& c : cases) {
        auto& defaults = sdk::UserDefaults::standard();
        defaults.removeObject("loginTime");
        if (c.ageSeconds) defaults.set(sdk::PropertyValue(sdk::Date::fromTimeIntervalSince1970(
                                           sdk::Date::now().timeIntervalSince1970 - *c.ageSeconds)),
                                       "loginTime");
        storeCurrentUser(c.withUser ? std::optional<ZVUser>(ZVUser(1001)) : std::nullopt);
        EXPECT_EQ(service->logoutIfSessionExpired(c.checkAge), c.signsOut) << c.ageSeconds.value_or(-1);
        sdk::test::drainMainQueue();
    }
}

TEST_F(ZVServiceTest, CountryCodesAreLookedUpExactly) {
    EXPECT_EQ(countryAlpha3("AR"), "ARG");
    EXPECT_EQ(countryAlpha3("EC"), "ECU");
    EXPECT_EQ(countryAlpha3("mx"), "none");
    EXPECT_EQ(countryAlpha3(""), "none");
    EXPECT_EQ(countryOfCode("MY"), VizCommon::Country::malaysia);
    EXPECT_EQ(countryOfCode("my"), VizCommon::Country::none);
    storeCountry("none");
    EXPECT_EQ(service->countryCodeISO(), "");
    EXPECT_EQ(service->countryCodeAlpha3(), "none");
}

TEST_F(ZVServiceTest, PermissionQuestionsWithAndWithoutAUser) {
    ZVUser leader(2002);
    leader.userProfileString = "LNN";
    ZVUser group(3);
    group.userProfileString = "GR";
    // Without a user the filter is open and her priority counts as -1, below any other user's.
    EXPECT_TRUE(service->hasPermission(ZVPermissionType::filterUser, std::nullopt));
    EXPECT_TRUE(service->hasPermission(ZVPermissionType::userDetail, std::nullopt, leader));
    EXPECT_TRUE(service->hasPermission(ZVPermissionType::filterUser, leader));
    EXPECT_FALSE(service->hasPermission(ZVPermissionType::updateUser, std::nullopt));
    EXPECT_FALSE(service->hasPermission(ZVPermissionType::userIndicators, std::nullopt));
    EXPECT_FALSE(service->hasPermission(ZVPermissionType::userDetail, leader, std::nullopt));
    EXPECT_FALSE(service->hasPermission(ZVPermissionType::requestCommercialStructure, std::nullopt));
    EXPECT_TRUE(service->hasPermission(ZVPermissionType::requestCommercialStructure, group));
    storeCountry("PERU");
    EXPECT_FALSE(service->hasPermission(ZVPermissionType::userLevelDetail, leader));
    storeCountry("CHILE");
    EXPECT_TRUE(service->hasPermission(ZVPermissionType::userLevelDetail, leader));
}

TEST_F(ZVServiceTest, UserParametersWithoutAStoredUser) {
    auto p = service->userParameters();
    EXPECT_EQ(p.size(), 8u);
    EXPECT_EQ(p["3"], "-1");
    EXPECT_EQ(p["4"], "-1");
    EXPECT_EQ(p["39"], "-1");
    EXPECT_EQ(p["5"], "");
    EXPECT_EQ(p["2"].substr(0, 1), " ");
}

struct Address {
    bool done = false;
    std::optional<sdk::URL> url;
    std::optional<ZVNetworkError> error;
};

TEST_F(ZVServiceTest, WebPageAddressesAreFilledAndEncoded) {
    Address none;
    service->openWebPage(std::nullopt, [&](auto url, auto error) { none = {true, url, error}; });
    ASSERT_TRUE(none.done);
    EXPECT_FALSE(none.url);
    EXPECT_EQ(none.error->errorType, ZVServerError::unknown);

    ZVUser user(1001);
    storeCurrentUser(user);
    ZVAuthSessionStorage().save(sdk::PropertyValue(std::string("P 1&x=2")), "personId");
    Address filled;
    service->openWebPage(std::string("https://pages.example/a?u={userID}&p={personID}"),
                         [&](auto url, auto error) { filled = {true, url, error}; });
    ASSERT_TRUE(filled.done);
    ASSERT_TRUE(filled.url) << (filled.error ? filled.error->message : "");
    EXPECT_EQ(filled.url->absoluteString().find("u=1001&p=P%201%26x%3D2"), std::string("https://pages.example/a?").size());
}

TEST_F(ZVServiceTest, TheAccessKeyIsFetchedOnceAndReusedUntilItExpires) {
    ASSERT_TRUE(signIn(kDemoCode, kDemoPassword).user);
    storeCurrentUser(ZVUser(1001));
    Address first;
    service->openWebPage(std::string("https://pages.example/k?t={token}"), [&](auto url, auto error) { first = {true, url, error}; });
    ASSERT_TRUE(waitFor([&] { return first.done; }));
    ASSERT_TRUE(first.url);
    const auto key = stored("accessKey");
    ASSERT_TRUE(key);
    EXPECT_NE(first.url->absoluteString().find(*key), std::string::npos);

    Address second;
    service->openWebPage(std::string("https://pages.example/k?t={token}"), [&](auto url, auto error) { second = {true, url, error}; });
    EXPECT_TRUE(second.done);  // the stored key: no request
    EXPECT_EQ(second.url->absoluteString(), first.url->absoluteString());
}

TEST_F(ZVServiceTest, AFailedAccessKeyRequestClearsTheSessionAndReportsTheError) {
    storeCurrentUser(ZVUser(1001));
    client()->setDefaultHeader("expired-access-token", "Authorization");  // the gateway refuses the key
    int failures = 0;
    auto token = sdk::NotificationCenter::defaultCenter().addObserver(
        std::string(kZVFailedRefreshTokenNotification), nullptr, nullptr, [&](const sdk::Notification&) { ++failures; });
    Address answer;
    service->openWebPage(std::string("https://pages.example/k?t={token}"), [&](auto url, auto error) { answer = {true, url, error}; });
    ASSERT_TRUE(waitFor([&] { return answer.done; }));
    EXPECT_FALSE(answer.url);
    EXPECT_TRUE(answer.error);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(hasAuthorizationHeader());
    sdk::NotificationCenter::defaultCenter().removeObserver(token);
}

TEST_F(ZVServiceTest, AddressesReadTheStoredExpiryAsAMomentAndRenewOnceItHasPassed) {
    // No stored user: the stored expiry decides, read as a moment in seconds since 1970. Without
    // a refresh token a renewal fails, so an address that comes back tells that none was tried.
    const double now = sdk::Date::now().timeIntervalSince1970;
    ZVAuthSessionStorage().save(sdk::PropertyValue(static_cast<long long>(now) + 3600), "accessExpireTimestamp");
    Address valid;
    service->openWebPage(std::string("https://pages.example/plain"), [&](auto url, auto error) { valid = {true, url, error}; });
    ASSERT_TRUE(valid.done);
    ASSERT_TRUE(valid.url) << (valid.error ? valid.error->message : "");
    EXPECT_EQ(valid.url->absoluteString(), "https://pages.example/plain");

    // A lifetime (3600 seconds, however recently issued) is a moment in 1970: long past.
    ZVAuthSessionStorage().save(sdk::PropertyValue(3600LL), "accessExpireTimestamp");
    ZVAuthSessionStorage().save(sdk::PropertyValue(sdk::Date::fromTimeIntervalSince1970(now - 60)), "currentDate");
    Address expired;
    service->openWebPage(std::string("https://pages.example/plain"), [&](auto url, auto error) { expired = {true, url, error}; });
    ASSERT_TRUE(waitFor([&] { return expired.done; }));
    EXPECT_FALSE(expired.url);  // the renewal was tried, and failed
    EXPECT_TRUE(expired.error);
}

// The session service is the shared REST service client: what the client's refresh stores is
// the session the service reads (and gives the gateway), the expiry of the client's getters
// starts one refresh of that same session, and the service's clean-up empties it for the
// client too.
TEST_F(ZVServiceTest, TheSharedServiceIsTheServiceClientAndRefreshesAndClearsItsOneStoredSession) {
    // The process's shared service comes back however the test ends.
    struct SharedRestored {
        std::shared_ptr<ZVService> saved = ZVService::shared();
        ~SharedRestored() { ZVService::installShared(saved); }
    } restored;
    ZVService::installShared(service);
    const std::shared_ptr<ZVServiceClient> shared = ZVServiceClient::sharedClient();
    EXPECT_EQ(shared.get(), static_cast<ZVServiceClient*>(service.get()));
    EXPECT_EQ(sharedService().get(), static_cast<ZVServiceProtocol*>(service.get()));

    ASSERT_TRUE(signIn(kDemoCode, kDemoPassword).user);
    storeSessionConfiguration();
    ZVUser vask(1001);
    vask.isVaskCountryApiBackend = true;
    storeCurrentUser(vask);
    EXPECT_TRUE(shared->isUserLogged());
    EXPECT_TRUE(service->isUserLogged());

    // The refresh through the client, over the loopback back end.
    const auto firstRefresh = stored("refreshToken");
    ASSERT_TRUE(firstRefresh);
    struct Refreshed {
        bool done = false;
        std::optional<ZVDolmModelToken> token;
        std::optional<ZVNetworkError> error;
    };
    auto refreshed = std::make_shared<Refreshed>();
    shared->refreshToken([refreshed](std::optional<ZVDolmModelToken> token, std::optional<ZVNetworkError> error) {
        refreshed->done = true;
        refreshed->token = std::move(token);
        refreshed->error = std::move(error);
    });
    ASSERT_TRUE(waitFor([&] { return refreshed->done; }));
    ASSERT_TRUE(refreshed->token) << (refreshed->error ? refreshed->error->message : "");
    ASSERT_TRUE(refreshed->token->accessToken);
    EXPECT_EQ(stored("accessToken"), refreshed->token->accessToken);
    EXPECT_EQ(stored("refreshToken"), refreshed->token->refreshToken);
    EXPECT_NE(stored("refreshToken"), firstRefresh);
    EXPECT_EQ(client()->headers().at(std::string(GraphQLUserSessionManager::authorizationHeader)),
              *refreshed->token->accessToken);
    EXPECT_TRUE(service->isUserLogged());
    EXPECT_FALSE(service->isCurrentlyAskingForToken);

    // An expired session read through the client's getter: one refresh of the same session.
    const double now = sdk::Date::now().timeIntervalSince1970;
    ZVAuthSessionStorage().save(sdk::PropertyValue(sdk::Date::fromTimeIntervalSince1970(now - 3600)), "currentDate");
    ZVAuthSessionStorage().save(sdk::PropertyValue(3599LL), "accessExpireTimestamp");
    EXPECT_TRUE(shared->isExpired());
    const auto beforeExpiry = stored("accessToken");
    (void)shared->userName();
    EXPECT_TRUE(service->isCurrentlyAskingForToken);
    ASSERT_TRUE(waitFor([&] { return !service->isCurrentlyAskingForToken; }));
    EXPECT_NE(stored("accessToken"), beforeExpiry);
    EXPECT_FALSE(service->isExpired());

    // The service's clean-up empties the session the client reads.
    service->setDidLogin(false);
    service->clearSession();
    EXPECT_FALSE(shared->isUserLogged());
    EXPECT_FALSE(stored("accessToken"));
    EXPECT_FALSE(stored("refreshToken"));
    EXPECT_FALSE(hasAuthorizationHeader());
    EXPECT_TRUE(service->didLogin);

    // Nothing is left to refresh with: the shell hears of the failure.
    std::optional<std::optional<sdk::Error>> afterClear;
    service->refreshToken([&](std::optional<sdk::Error> error) { afterClear = std::move(error); });
    ASSERT_TRUE(waitFor([&] { return afterClear.has_value(); }));
    EXPECT_TRUE(afterClear->has_value());
    EXPECT_FALSE(shared->isUserLogged());
    sdk::test::drainMainQueue();
}

TEST_F(ZVServiceTest, ExpiryIgnoresSecondsAndTheCurrentMinuteCountsAsExpired) {
    EXPECT_TRUE(ZVService::isExpired(std::nullopt));
    EXPECT_TRUE(ZVService::isExpired(sdk::Date::now()));
    EXPECT_TRUE(ZVService::isExpired(sdk::Date::fromTimeIntervalSince1970(3600)));
    EXPECT_FALSE(ZVService::isExpired(sdk::Date::fromTimeIntervalSince1970(sdk::Date::now().timeIntervalSince1970 + 120)));
}

}  // namespace
}  // namespace Zadovov::test::zv_service_test
