// ShowcaseTest.cpp — the order system's two requests (through the real transport against the
// local back end, and as sent), the showcase host's warm-up, headers, refresh and session
// check, the one-at-a-time refresh, and the menu's start of the showcase.
#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>

#include <gtest/gtest.h>

#include <VirazEdad/VizSessionManager.h>
#include <VizShowcase/Showcase.h>
#include <sdk/foundation/JSON.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Navigation.h>

#include <VizGraphQLClient/VizGraphQLClient.h>
#include <sdk/data/Keychain.h>

#include "LocalBackend.h"
#include "features/integrations/showcase/ShowcaseAccessCheck.h"
#include "features/integrations/showcase/ShowcaseConstants.h"
#include "features/integrations/showcase/ShowcaseHostManager.h"
#include "features/integrations/showcase/ShowcaseMenuItemAction.h"
#include "features/integrations/showcase/ShowcaseRepository.h"
#include "features/integrations/showcase/ShowcaseSignOut.h"
#include "platform/authentication/login/LoginAnalytics.h"
#include "platform/authentication/session/LoginPersistenceManager.h"
#include "platform/authentication/session/ZVService.h"
#include "platform/rest/clients/ZVRestSettings.h"
#include "platform/shell/ZVRouter.h"
#include "FixtureDays.h"

namespace Zadovov::showcase_test {
namespace {

// An environment variable for the test's scope.
class ScopedVariable {
public:
    ScopedVariable(std::string name, const std::optional<std::string>& value) : name_(std::move(name)) {
        // The old value is copied into a string before the variable changes, because the pointer
        // getenv returns may no longer be valid after setenv or unsetenv.
        if (const char* old = std::getenv(name_.c_str())) old_ = old;
        // A value of nullopt removes the variable for the scope, which is not the same as setting
        // it to an empty text. The final 1 lets setenv replace a value that is already there.
        value ? ::setenv(name_.c_str(), value->c_str(), 1) : ::unsetenv(name_.c_str());
    }
    // A variable that did not exist before is removed again, not left empty. Two scopes on the
    // same name undo themselves correctly only if they end in the reverse order of their start.
    ~ScopedVariable() { old_ ? ::setenv(name_.c_str(), old_->c_str(), 1) : ::unsetenv(name_.c_str()); }

private:
    std::string name_;
    std::optional<std::string> old_;
};

// Values in memory, as a credential store or the shared store.
class MemoryStore final : public VizCommon::VizPersistenceManagerType {
public:
    explicit MemoryStore(std::map<std::string, std::string> values = {}) : values(std::move(values)) {}
    std::optional<std::string> string(const std::string& key) const override {
        std::lock_guard lock(mutex);
        ++reads;
        auto it = values.find(key);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    // Both nullopt and a value that has no string form erase the key, and the answer is true in
    // either case. The method is const, so the map it changes has to be mutable.
    bool setValue(const std::optional<sdk::PropertyValue>& value, const std::string& key) const override {
        std::lock_guard lock(mutex);
        if (value && value->string()) values[key] = *value->string();
        else values.erase(key);
        return true;
    }
    // Tests also write to this map directly, without the mutex, for instance to add an access
    // token. They do it between calls, when no request is reading the store.
    mutable std::map<std::string, std::string> values;
    mutable int reads = 0;
    mutable std::mutex mutex;
};

// Keeps every call a repository hands its service, and answers it with given bytes.
class RecordingService final : public VirazEdad::NetworkService {
public:
    // Without an answer the call is only recorded and neither succeeds nor fails, so its
    // completion does not run. With one, the bytes are decoded first: a text returned by decode is
    // the reason it failed, is kept, and turns the call into unableToParse. It all happens inside
    // perform, so a repository's completion has run before the fetch returns.
    std::optional<sdk::URLRequest> perform(VirazEdad::NetworkCall call) override {
        calls.push_back(call);
        if (answer) {
            const std::string& text = *answer;
            if (auto failure = call.decode(sdk::Data(text.begin(), text.end()))) {
                decodeFailures.push_back(*failure);
                call.fail(VirazEdad::NetworkError::unableToParse);
            } else {
                call.succeed();
            }
        }
        return std::nullopt;
    }
    // A body that cannot be encoded and a call without a body both come back as JSON null. An
    // index beyond the recorded calls throws, which is why the tests assert the number of calls
    // first.
    nlohmann::json body(std::size_t i) const {
        auto text = calls.at(i).encodeBody();
        return text && text.value() ? nlohmann::json::parse(*text.value()) : nlohmann::json();
    }
    std::vector<VirazEdad::NetworkCall> calls;
    std::optional<std::string> answer;
    std::vector<std::string> decodeFailures;
};

// The session is one object shared by the whole process, so whatever a test leaves in it reaches
// the next one. A leftover cycle would matter most, since a warm-up that finds one answers at once
// without asking the repository. The language goes back to "pt-BR", not to an empty text.
void resetSession() {
    auto& session = VirazEdad::VizSessionManager::shared();
    session.setCurrentCycle(nullptr);
    session.xAppToken.reset();
    session.zkCode.clear();
    session.accessToken.clear();
    session.jwtToken.reset();
    session.country.clear();
    session.language = "pt-BR";
    session.showcaseBaseURL.reset();
}

// Where a completion leaves its result for the waiting test. It is held by shared pointer on both
// sides, so a completion that arrives after the wait gave up still writes to living memory.
template <class T>
struct Waited {
    std::mutex mutex;
    std::optional<sdk::Result<T, VirazEdad::NetworkError>> result;
};

class ShowcaseRepositoryTest : public ::testing::Test {
protected:
    // The server has to start before the variables are set, because its base URL is needed for the
    // first of them. "HML" makes the repository pick the DEV origin, which is the one pointed at
    // the local server. A failed start ends the set-up with the server's own message, and the test
    // body does not run.
    void SetUp() override {
        server_ = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        ASSERT_TRUE(server_->start(error)) << error;
        origin_ = std::make_unique<ScopedVariable>("ZV_INFO_ORDER_SYSTEM_URL_DEV", server_->baseURL());
        environment_ = std::make_unique<ScopedVariable>("ZV_INFO_ENVIRONMENT", "HML");
    }

    // Turns a call with a completion into one that returns its result. T has to be named at the
    // call, as it cannot be deduced from the lambda. The main queue runs while waiting, so
    // completions delivered there can arrive; the lock covers those that arrive on another thread.
    template <class T, class Call>
    sdk::Result<T, VirazEdad::NetworkError> wait(Call call) {
        auto waited = std::make_shared<Waited<T>>();
        call([waited](sdk::Result<T, VirazEdad::NetworkError> result) {
            std::lock_guard lock(waited->mutex);
            waited->result.emplace(std::move(result));
        });
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] {
            std::lock_guard lock(waited->mutex);
            return waited->result.has_value();
        }));
        std::lock_guard lock(waited->mutex);
        return std::move(*waited->result);
    }

    // Members are destroyed in reverse order, so both variables get their old values back before
    // the server they point to goes away.
    std::unique_ptr<LocalBackend::Server> server_;
    std::unique_ptr<ScopedVariable> origin_;
    std::unique_ptr<ScopedVariable> environment_;
};

TEST_F(ShowcaseRepositoryTest, PersonDataThenCommercialInfoFromTheOrderSystem) {
    // The server issues the token itself, so it recognises consultant 1001 when the repository
    // sends it back as a bearer.
    auto store = std::make_shared<MemoryStore>(std::map<std::string, std::string>{{"accessToken", server_->issueAccessToken("1001")}});
    ShowcaseRepository repository(std::make_shared<VirazEdad::RestNetworkService>(), store);

    auto person = wait<AuthPersonData>([&](auto done) { repository.fetchPersonData(done); });
    ASSERT_TRUE(person) << VirazEdad::errorDescription(person.error());
    const auto& data = person.value().profileGetPersonData;
    EXPECT_EQ(data.payload.showcaseAccess, std::optional<bool>(true));
    ASSERT_EQ(data.payload.roles.size(), 2u);
    EXPECT_EQ(data.payload.roles[0].businessModelId, 1);
    EXPECT_EQ(data.xAppToken, "order-app-1001");

    // The second request depends on the first: it carries the app token the person data returned.
    // Its answer brings a different one, "showcase-app-1001" in place of "order-app-1001", and
    // that later token is the one a warm-up keeps.
    auto info = wait<CommercialInfoData>([&](auto done) { repository.fetchCommercialInfo(1, data.xAppToken, done); });
    ASSERT_TRUE(info) << VirazEdad::errorDescription(info.error());
    const auto& cycle = info.value().profileGetCommercialInfo.payload.orderProfile.currentCycle;
    // The order system's cycle is today's, over the days every other answer gives it, written in
    // the showcase cycle's pattern.
    EXPECT_EQ(cycle, (OrderProfileCycle{std::to_string(LocalBackend::servedCycle()),
                                        LocalBackend::servedDay("{{today+5T03:00|%Y-%m-%dT%H:%M:%S.000Z}}"),
                                        LocalBackend::servedDay("{{today-15T03:00|%Y-%m-%dT%H:%M:%S.000Z}}")}));
    EXPECT_EQ(info.value().profileGetCommercialInfo.xAppToken, "showcase-app-1001");
}

TEST_F(ShowcaseRepositoryTest, RefusedAnswersAreFailuresOfTheService) {
    struct Case {
        const char* name;
        // No token leaves the store empty, so the request goes out with a bearer that has nothing
        // after it. The app token and the business model count only for cases where personData is
        // false.
        std::optional<std::string> token;
        std::string appToken;
        std::int64_t businessModel;
        bool personData;
    };
    const Case cases[] = {
        {"no stored token: the gateway refuses the bare bearer", std::nullopt, "", 1, true},
        {"a token the gateway does not know", "not-a-session", "", 1, true},
        {"another consultant's app token", server_->issueAccessToken("1001"), "order-app-2002", 1, false},
        {"a business model she does not have", server_->issueAccessToken("1001"), "order-app-1001", 99, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto store = std::make_shared<MemoryStore>();
        // Each case has its own store, so the token of one cannot carry the next. The last two
        // cases hold a valid access token, which leaves the app token or the business model as the
        // only reason for a refusal.
        if (c.token) store->values["accessToken"] = *c.token;
        ShowcaseRepository repository(std::make_shared<VirazEdad::RestNetworkService>(), store);
        if (c.personData) {
            EXPECT_FALSE((wait<AuthPersonData>([&](auto done) { repository.fetchPersonData(done); })));
        } else {
            EXPECT_FALSE((wait<CommercialInfoData>(
                [&](auto done) { repository.fetchCommercialInfo(c.businessModel, c.appToken, done); })));
        }
    }
}

// An empty list of roles is a valid answer at this level, with the access flag present and false.
// The warm-up is what treats a consultant without roles as not ready.
TEST_F(ShowcaseRepositoryTest, AConsultantWithoutRolesStillDecodes) {
    auto store = std::make_shared<MemoryStore>(std::map<std::string, std::string>{{"accessToken", server_->issueAccessToken("3003")}});
    ShowcaseRepository repository(std::make_shared<VirazEdad::RestNetworkService>(), store);
    auto person = wait<AuthPersonData>([&](auto done) { repository.fetchPersonData(done); });
    ASSERT_TRUE(person);
    EXPECT_TRUE(person.value().profileGetPersonData.payload.roles.empty());
    EXPECT_EQ(person.value().profileGetPersonData.payload.showcaseAccess, std::optional<bool>(false));
}

// The recording service gives no answer here, so nothing goes over the network, the null
// completions are not called, and the two requests can be examined just as the repository built
// them.
TEST(ShowcaseRepository, SendsTheOperationsHeadersAndBodiesAndReadsTheTokenAtEachCall) {
    ScopedVariable environment("ZV_INFO_ENVIRONMENT", "HML");
    ScopedVariable origin("ZV_INFO_ORDER_SYSTEM_URL_DEV", "http://127.0.0.1:9");
    auto service = std::make_shared<RecordingService>();
    auto store = std::make_shared<MemoryStore>();
    ShowcaseRepository repository(service, store);
    repository.fetchPersonData(nullptr);
    // The token is stored only between the two calls. The first request therefore carries "Bearer
    // " with nothing after it and the second "Bearer tok-2", which a token read once in the
    // constructor could not produce.
    store->values["accessToken"] = "tok-2";
    repository.fetchCommercialInfo(42, "app-token", nullptr);
    ASSERT_EQ(service->calls.size(), 2u);

    const auto& person = service->calls[0];
    EXPECT_EQ(person.url, "http://127.0.0.1:9/graphql/frontend/graphql");
    EXPECT_EQ(person.method, VirazEdad::HTTPMethod::post);
    EXPECT_EQ(person.headers, (VirazEdad::RequestHeaders{{"Content-Type", "application/json"}, {"authorization", "Bearer "}}));
    const auto personBody = service->body(0);
    EXPECT_EQ(personBody["operationName"], "authPersonData");
    // Exactly two members means that the person data request has no variables. The next line is a
    // prefix test: rfind limited to position 0 returns 0 only if the query begins with that text.
    EXPECT_EQ(personBody.size(), 2u);
    EXPECT_EQ(personBody["query"].get<std::string>().rfind("query authPersonData", 0), 0u);

    const auto& info = service->calls[1];
    EXPECT_EQ(info.headers, (VirazEdad::RequestHeaders{{"Content-Type", "application/json"},
                                                       {"authorization", "Bearer tok-2"},
                                                       {"xapptoken", "app-token"}}));
    const auto infoBody = service->body(1);
    EXPECT_EQ(infoBody["operationName"], "authCommercialInfo");
    // Only businessModelId comes from the caller. The channel 2 and the system 1 are the
    // repository's own and are part of what the order system is sent.
    EXPECT_EQ(infoBody["variables"], (nlohmann::json{{"businessModelId", 42}, {"channelId", 2}, {"systemId", 1}}));
    EXPECT_NE(infoBody["query"].get<std::string>().find("profileGetCommercialInfo"), std::string::npos);
}

// All three origins are set at once with different hosts, so a wrong choice shows up as the wrong
// URL. "MOCKS" shares the DEV origin with "HML", and an empty property leads to production.
TEST(ShowcaseRepository, TheGatewayFollowsTheEnvironment) {
    ScopedVariable dev("ZV_INFO_ORDER_SYSTEM_URL_DEV", "https://dev.test");
    ScopedVariable qa("ZV_INFO_ORDER_SYSTEM_URL_QA", "https://qa.test");
    ScopedVariable prd("ZV_INFO_ORDER_SYSTEM_URL_PRD", "https://prd.test");
    const std::pair<const char*, const char*> cases[] = {
        {"HML", "https://dev.test"}, {"MOCKS", "https://dev.test"}, {"QA", "https://qa.test"}, {"PRD", "https://prd.test"}, {"", "https://prd.test"}};
    for (const auto& [property, origin] : cases) {
        SCOPED_TRACE(property);
        ScopedVariable environment("ZV_INFO_ENVIRONMENT", property);
        auto service = std::make_shared<RecordingService>();
        ShowcaseRepository(service, std::make_shared<MemoryStore>()).fetchPersonData(nullptr);
        ASSERT_EQ(service->calls.size(), 1u);
        EXPECT_EQ(service->calls[0].url, std::string(origin) + "/graphql/frontend/graphql");
    }
}

TEST(ShowcaseRepository, AnswersDecodeOnlyWithEveryRequiredValue) {
    struct Case {
        const char* name;
        const char* answer;
        bool decodes;
    };
    // The rows separate optional from required. showcaseAccess may be missing or null and roles
    // may be empty, but an answer without xAppToken, or a role without businessModelId, fails as a
    // whole and hands over no partial value.
    const Case cases[] = {
        {"showcaseAccess absent", R"({"data":{"profileGetPersonData":{"payload":{"roles":[{"businessModelId":3}]},"xAppToken":"x"}}})", true},
        {"showcaseAccess null, no roles", R"({"data":{"profileGetPersonData":{"payload":{"showcaseAccess":null,"roles":[]},"xAppToken":"x"}}})", true},
        {"no xAppToken", R"({"data":{"profileGetPersonData":{"payload":{"roles":[]}}}})", false},
        {"a GraphQL error answer", R"({"data":null,"errors":[{"message":"no"}]})", false},
        {"a role without its business model", R"({"data":{"profileGetPersonData":{"payload":{"roles":[{}]},"xAppToken":"x"}}})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto service = std::make_shared<RecordingService>();
        service->answer = c.answer;
        // Three states are needed: an optional still empty at the end means that the completion
        // did not run, which a plain bool would confuse with a failure.
        std::optional<bool> succeeded;
        // The repository is a temporary that is gone after this statement. That works because the
        // recording service answers inside the call.
        ShowcaseRepository(service, std::make_shared<MemoryStore>()).fetchPersonData([&](auto result) {
            succeeded = static_cast<bool>(result);
            if (!result) {
                EXPECT_EQ(result.error(), VirazEdad::NetworkError::unableToParse);
            }
        });
        EXPECT_EQ(succeeded, std::optional<bool>(c.decodes));
    }
    auto service = std::make_shared<RecordingService>();
    // The cycle code is kept as the text it is, so "C-12" decodes here, and so do dates that are
    // mere letters. Turning the code into a number is left to the host.
    service->answer = R"({"data":{"profileGetCommercialInfo":{"payload":{"orderProfile":{"currentCycle":{"cycleCode":"C-12","dateEnd":"e","dateStart":"s"}}},"xAppToken":"t"}}})";
    std::optional<CommercialInfoData> info;
    ShowcaseRepository(service, std::make_shared<MemoryStore>()).fetchCommercialInfo(1, "a", [&](auto result) {
        if (result) info = result.value();
    });
    ASSERT_TRUE(info);
    EXPECT_EQ(info->profileGetCommercialInfo.payload.orderProfile.currentCycle.cycleCode, "C-12");
}

// A repository whose answers the test gives.
class FakeRepository final : public ShowcaseRepositoryProtocol {
public:
    // Answers within the call: with the prepared person if there is one, otherwise with
    // invalidResponse. A test that prepares nothing is therefore testing the failure.
    void fetchPersonData(Completion<AuthPersonData> completion) override {
        ++personCalls;
        if (person) completion(*person);
        else completion(sdk::failure(VirazEdad::NetworkError::invalidResponse));
    }
    void fetchCommercialInfo(std::int64_t businessModelId, const std::string& xAppToken,
                             Completion<CommercialInfoData> completion) override {
        commercialCalls.push_back({businessModelId, xAppToken});
        // The hook runs after the request is recorded and before its answer, the moment at which a
        // test can change the session under a warm-up that is still in progress.
        if (beforeCommercialAnswer) beforeCommercialAnswer();
        if (info) completion(*info);
        else completion(sdk::failure(VirazEdad::NetworkError::invalidResponse));
    }
    std::optional<AuthPersonData> person;
    std::optional<CommercialInfoData> info;
    int personCalls = 0;
    std::vector<std::pair<std::int64_t, std::string>> commercialCalls;
    std::function<void()> beforeCommercialAnswer;
};

// The order of the models is the order of the roles, which matters because a warm-up takes the
// first. Passing nullopt for access leaves the flag out, while omitting the argument means true.
AuthPersonData personWithRoles(std::vector<std::int64_t> models, std::optional<bool> access = true) {
    AuthPersonData data;
    data.profileGetPersonData.xAppToken = "person-app";
    data.profileGetPersonData.payload.showcaseAccess = access;
    for (auto m : models) data.profileGetPersonData.payload.roles.push_back({m});
    return data;
}
CommercialInfoData commercialInfo(std::string cycleCode) {
    CommercialInfoData data;
    data.profileGetCommercialInfo.xAppToken = "commercial-app";
    // The end date comes second and the start date third, as in OrderProfileCycle, so the cycle
    // runs from 6 to 27 December.
    data.profileGetCommercialInfo.payload.orderProfile.currentCycle = {std::move(cycleCode), "2024-12-27", "2024-12-06"};
    return data;
}

class FakeSession final : public ShowcaseSessionService {
public:
    // Hands over token and error just as they were set, so a test can also produce the answer that
    // has neither.
    void refreshSession(TokenCompletion completion) override {
        ++refreshes;
        completion(token, error);
    }
    void logout() override { ++logouts; }
    std::optional<std::string> token;
    std::optional<sdk::Error> error;
    int refreshes = 0;
    int logouts = 0;
};

class ShowcaseHostTest : public ::testing::Test {
protected:
    // The session is cleared on both sides of a test: before it, because others may have filled
    // it, and after it, so that this one leaves nothing behind.
    void SetUp() override { resetSession(); }
    void TearDown() override { resetSession(); }

    // The host is built from the fixture's members as they are at the moment of the call, so a
    // test that replaces repository or session has to do it first. A null argument means the
    // fixture's store; a host with no shared store at all has to be made directly.
    std::shared_ptr<ShowcaseHostManager> host(std::shared_ptr<VizCommon::VizPersistenceManagerType> shared = nullptr) {
        return ShowcaseHostManager::make(credentials, shared ? shared : sharedStore, repository, session);
    }
    // Returns no value if the completion did not come during the call. The lambda refers to
    // locals, so this helper suits only repositories that answer at once, as the fake one does.
    std::optional<bool> warmup(ShowcaseHostManager& host) {
        std::optional<bool> ready;
        int calls = 0;
        host.warmup([&](bool r) {
            ++calls;
            ready = r;
        });
        EXPECT_LE(calls, 1);
        return ready;
    }

    std::shared_ptr<MemoryStore> credentials = std::make_shared<MemoryStore>(std::map<std::string, std::string>{{"accessToken", "tok"}});
    std::shared_ptr<MemoryStore> sharedStore = std::make_shared<MemoryStore>(std::map<std::string, std::string>{{"zkId", "1001"}});
    std::shared_ptr<FakeRepository> repository = std::make_shared<FakeRepository>();
    std::shared_ptr<FakeSession> session = std::make_shared<FakeSession>();
};

TEST_F(ShowcaseHostTest, AWarmUpFillsTheSessionFromTheFirstRole) {
    // Access is false on purpose: a warm-up does not look at the flag and still reports ready.
    // With the roles 5 and 9, the commercial info is asked for 5 and carries the app token of the
    // person data.
    repository->person = personWithRoles({5, 9}, false);
    repository->info = commercialInfo("202418");
    EXPECT_EQ(warmup(*host()), std::optional<bool>(true));
    ASSERT_EQ(repository->commercialCalls.size(), 1u);
    EXPECT_EQ(repository->commercialCalls[0], (std::pair<std::int64_t, std::string>{5, "person-app"}));
    auto& s = VirazEdad::VizSessionManager::shared();
    ASSERT_TRUE(s.getCurrentCycle());
    EXPECT_EQ(s.getCurrentCycle()->number, 202418);
    EXPECT_EQ(s.getCurrentCycle()->label, "202418");
    EXPECT_EQ(s.getCurrentCycle()->startDate, "2024-12-06");
    EXPECT_EQ(s.getCurrentCycle()->endDate, "2024-12-27");
    // The token kept is the one from the second answer, not the "person-app" used to ask for it.
    // The consultant code comes from "zkId" in the shared store, and the one stored access token
    // fills both token fields.
    EXPECT_EQ(s.getxAppToken(), std::optional<std::string>("commercial-app"));
    EXPECT_EQ(s.zkCode, "1001");
    EXPECT_EQ(s.getJwtToken(), std::optional<std::string>("tok"));
    EXPECT_EQ(s.getAccessToken(), "tok");
}

TEST_F(ShowcaseHostTest, ASetCycleAnswersAtOnceAndFailuresLeaveTheSessionAlone) {
    // A cycle in the session is the sign that it is already warmed up, so the host reports ready
    // without a single request.
    VirazEdad::VizSessionManager::shared().setCurrentCycle(std::make_shared<VirazEdad::VizCycle>(1, "1", "", ""));
    EXPECT_EQ(warmup(*host()), std::optional<bool>(true));
    EXPECT_EQ(repository->personCalls, 0);
    // The cycle set above has to go, or each failing case below would find it and report ready.
    resetSession();

    struct Case {
        const char* name;
        std::optional<AuthPersonData> person;
        std::optional<CommercialInfoData> info;
        std::size_t commercialCalls;
    };
    // The last number shows how far the warm-up got: without person data or without a role it
    // stops before the second request, while a failing second request has been sent once.
    const Case cases[] = {
        {"person data fails", std::nullopt, commercialInfo("1"), 0},
        {"no roles", personWithRoles({}), commercialInfo("1"), 0},
        {"commercial info fails", personWithRoles({1}), std::nullopt, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        repository = std::make_shared<FakeRepository>();
        repository->person = c.person;
        repository->info = c.info;
        EXPECT_EQ(warmup(*host()), std::optional<bool>(false));
        EXPECT_EQ(repository->commercialCalls.size(), c.commercialCalls);
        // A failure must leave no cycle behind, since the next warm-up would take it as done and
        // not ask again.
        EXPECT_FALSE(VirazEdad::VizSessionManager::shared().getCurrentCycle());
        EXPECT_FALSE(VirazEdad::VizSessionManager::shared().getxAppToken());
    }
}

// The order system's answers of a consultant who signed out while they were on their way are not
// hers to keep for the next one: the warm-up fills nothing and reports the showcase not ready.
TEST_F(ShowcaseHostTest, AWarmUpWhoseConsultantSignedOutMeanwhileFillsNothing) {
    repository->person = personWithRoles({1});
    repository->info = commercialInfo("202418");
    // Signs the consultant out between the second request and its answer, so a complete and valid
    // answer arrives for a session that has ended.
    repository->beforeCommercialAnswer = [] { ShowcaseSignOut::forgetConsultant(); };
    EXPECT_EQ(warmup(*host()), std::optional<bool>(false));
    auto& s = VirazEdad::VizSessionManager::shared();
    EXPECT_FALSE(s.getCurrentCycle());
    EXPECT_FALSE(s.getxAppToken());
    EXPECT_EQ(s.zkCode, "");
    // The next warm-up, in the next consultant's session, asks again and fills it.
    repository->beforeCommercialAnswer = nullptr;
    EXPECT_EQ(warmup(*host()), std::optional<bool>(true));
    // One request for each warm-up: the abandoned one kept nothing that the second could reuse.
    EXPECT_EQ(repository->personCalls, 2);
    EXPECT_TRUE(s.getCurrentCycle());
}

TEST_F(ShowcaseHostTest, CycleCodesAndMissingStoredValues) {
    // The whole text has to be a number with at most one sign. "+7" gives 7 and "-3" gives -3,
    // while a letter inside, a leading blank, a sign alone or two signs give 0. Twenty nines
    // exceed the largest 64-bit value, 9223372036854775807, and give 0 too, not a clipped number.
    const std::pair<const char*, std::int64_t> codes[] = {{"202418", 202418}, {"+7", 7}, {"-3", -3}, {"20A1", 0}, {"", 0},
                                                          {"99999999999999999999", 0}, {" 12", 0}, {"+", 0}, {"+-1", 0}};
    for (const auto& [text, number] : codes) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ShowcaseHostManager::cycleNumber(text), number);
    }
    repository->person = personWithRoles({1});
    repository->info = commercialInfo("C12");
    credentials->values.clear();
    // Made directly because the helper would replace the null shared store with the fixture's.
    // With no store and no access token the warm-up still succeeds and leaves the code and the
    // token empty.
    auto manager = ShowcaseHostManager::make(credentials, nullptr, repository, session);
    EXPECT_EQ(warmup(*manager), std::optional<bool>(true));
    auto& s = VirazEdad::VizSessionManager::shared();
    // "C12" is no number, so the cycle is 0, but the label keeps the original text. A cycle
    // numbered 0 is therefore still a set cycle.
    EXPECT_EQ(s.getCurrentCycle()->number, 0);
    EXPECT_EQ(s.getCurrentCycle()->label, "C12");
    EXPECT_EQ(s.zkCode, "");
    EXPECT_EQ(s.getAccessToken(), "");
}

// The host must not be kept alive by its own pending request. The inner block drops the test's
// only reference while the completion is still held; calling it afterwards must neither send the
// second request nor run the caller's completion.
TEST_F(ShowcaseHostTest, AHostReleasedBeforeThePersonDataAnswersNeverCompletes) {
    class Holding final : public ShowcaseRepositoryProtocol {
    public:
        void fetchPersonData(Completion<AuthPersonData> completion) override { held = std::move(completion); }
        void fetchCommercialInfo(std::int64_t, const std::string&, Completion<CommercialInfoData>) override { ++commercial; }
        Completion<AuthPersonData> held;
        int commercial = 0;
    };
    auto holding = std::make_shared<Holding>();
    int calls = 0;
    {
        auto manager = ShowcaseHostManager::make(credentials, sharedStore, holding, session);
        manager->warmup([&](bool) { ++calls; });
    }
    // Confirms that the request had really gone out before the host was released; otherwise the
    // zeros below would prove nothing.
    ASSERT_TRUE(holding->held);
    holding->held(personWithRoles({1}));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(holding->commercial, 0);
}

TEST_F(ShowcaseHostTest, TheSevenHeadersOrTheGenericError) {
    auto manager = host();
    auto& s = VirazEdad::VizSessionManager::shared();
    // Asks the same host again each time, so the changes made between the calls show that the
    // headers are put together from the session and the store at that moment.
    auto headers = [&] {
        std::pair<std::optional<VizShowcase::SessionHeaders>, std::optional<sdk::Error>> out;
        manager->getSessionHeader([&](auto h, auto e) { out = {h, e}; });
        return out;
    };
    // An access token is stored from the start, so what is missing here is the app token. The
    // caller then gets no headers at all, and the generic error in their place.
    auto [none, noAppToken] = headers();
    EXPECT_FALSE(none);
    ASSERT_TRUE(noAppToken);
    EXPECT_EQ(noAppToken->localizedDescription, showcaseGenericError().localizedDescription);

    s.setxAppToken("app");
    s.setZKCode("1001");
    s.setCountry("AR");
    s.setLanguage("es-AR");
    auto [seven, error] = headers();
    EXPECT_FALSE(error);
    EXPECT_EQ(seven, (VizShowcase::SessionHeaders{{"application", "IOS"},
                                                  {"Content-Type", "application/json"},
                                                  {"HTTP_USERNAME", "1001"},
                                                  {"authorization", "Bearer tok"},
                                                  {"country", "AR"},
                                                  {"accept-language", "es-AR"},
                                                  {"x-app-token", "app"}}));
    // An empty stored token counts as present and gives a bearer with nothing after it. Only a
    // token missing from the store is an error, as the cleared store shows next.
    credentials->values["accessToken"] = "";
    EXPECT_EQ(headers().first->at("authorization"), "Bearer ");
    credentials->values.clear();
    auto [missing, missingError] = headers();
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missingError);
}

TEST_F(ShowcaseHostTest, RefreshAndSessionCheckMapTheAnswer) {
    struct Case {
        const char* name;
        std::optional<std::string> token;
        std::optional<sdk::Error> error;
        std::optional<std::string> expectedToken;
        std::optional<std::string> expectedError;
        int logouts;
    };
    const sdk::Error refused{"Zadovov.session", 2, "refused", {}};
    // The last two columns go together: whenever there is no token there is an error text and one
    // logout. If the service names no error of its own, as in the third row, the generic one takes
    // its place.
    const Case cases[] = {
        {"a new token", "new-token", std::nullopt, "new-token", std::nullopt, 0},
        {"the service's error", std::nullopt, refused, std::nullopt, "refused", 1},
        {"no token", std::nullopt, std::nullopt, std::nullopt, showcaseGenericError().localizedDescription, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        session = std::make_shared<FakeSession>();
        session->token = c.token;
        session->error = c.error;
        auto manager = host();
        std::optional<std::string> token, error;
        int calls = 0;
        manager->refreshToken([&](auto t, auto e) {
            ++calls;
            token = t;
            if (e) error = e->localizedDescription;
        });
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(token, c.expectedToken);
        EXPECT_EQ(error, c.expectedError);
        // refreshToken only reports a failure and leaves the session open. Ending it is the work
        // of validateSession, so the count may rise only after that call.
        EXPECT_EQ(session->logouts, 0);
        manager->refreshToken(nullptr);
        manager->validateSession();
        // Two refreshToken calls and one validateSession make three. The second passes no
        // completion, which has to be accepted and still refresh.
        EXPECT_EQ(session->refreshes, 3);
        EXPECT_EQ(session->logouts, c.logouts);
    }
}

TEST_F(ShowcaseHostTest, BackToTheStartPopsToTheRootOnlyWithANavigationController) {
    auto manager = host();
    // Without a navigation controller there is nothing to pop, and the call has to return without
    // touching it.
    manager->showHomeScreenAt(nullptr);
    auto root = std::make_shared<sdk::ViewController>();
    auto navigation = std::make_shared<sdk::NavigationController>(root);
    navigation->pushViewController(std::make_shared<sdk::ViewController>(), false);
    navigation->pushViewController(std::make_shared<sdk::ViewController>(), false);
    manager->showHomeScreenAt(navigation);
    // Runs what the host may have put on the main queue, so the stack is read after the pop. It
    // held three controllers, the root and the two pushed above it.
    sdk::test::drainMainQueue();
    ASSERT_EQ(navigation->viewControllers().size(), 1u);
    EXPECT_EQ(navigation->topViewController(), root);
}

TEST(ZVShowcaseSessionService, CallersDuringARefreshShareItAndTheFlagEndsCleared) {
    std::vector<bool> flags;
    std::function<void(std::optional<sdk::Error>)> pending;
    std::optional<std::string> stored;
    // The service reaches the outside only through these four functions. The refresh keeps its
    // completion in pending, which lets the test decide when the refresh ends and what happens
    // before that.
    ZVShowcaseSessionService::Operations operations;
    operations.setAskingForToken = [&](bool asking) { flags.push_back(asking); };
    operations.refresh = [&](std::function<void(std::optional<sdk::Error>)> done) { pending = std::move(done); };
    operations.accessToken = [&] { return stored; };
    int logouts = 0;
    operations.logout = [&] { ++logouts; };
    auto service = std::make_shared<ZVShowcaseSessionService>(operations);

    std::vector<std::optional<std::string>> tokens;
    // Three callers arrive while the first refresh is still open. They must lead to one refresh
    // and one raising of the flag, and each must get an answer when it ends.
    for (int i = 0; i < 3; ++i) service->refreshSession([&](auto token, auto error) {
        EXPECT_FALSE(error);
        tokens.push_back(token);
    });
    EXPECT_EQ(service->refreshCount(), 1);
    EXPECT_EQ(flags, std::vector<bool>{true});
    ASSERT_TRUE(pending);
    // The refresh itself reports only an error or none. The token the callers receive is read from
    // accessToken afterwards, so it has to be stored before the completion runs.
    stored = "fresh";
    // The completion is moved out before it is called, so that pending is free for the refresh
    // started further down and is not replaced while it is running.
    auto done = std::move(pending);
    done(std::nullopt);
    EXPECT_EQ(tokens, (std::vector<std::optional<std::string>>(3, std::string("fresh"))));
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));

    // A failed refresh reaches its callers and clears the flag too; the next call refreshes anew.
    std::optional<std::string> failure;
    // "fresh" is still stored from the first refresh, yet a failed one must give its callers the
    // error and no token. The count of 2 shows that the finished refresh no longer takes in new
    // callers.
    service->refreshSession([&](auto token, auto error) {
        EXPECT_FALSE(token);
        if (error) failure = error->localizedDescription;
    });
    EXPECT_EQ(service->refreshCount(), 2);
    done = std::move(pending);
    done(sdk::Error{"d", 1, "refused", {}});
    EXPECT_EQ(failure, std::optional<std::string>("refused"));
    EXPECT_EQ(flags.back(), false);
    service->logout();
    EXPECT_EQ(logouts, 1);
}

TEST(ShowcaseAccessCheck, KeepsTrueOnlyForAnOpenShowcase) {
    struct Case {
        const char* name;
        std::optional<AuthPersonData> person;
        bool stored;
    };
    const Case cases[] = {
        {"open", personWithRoles({1}, true), true},
        {"closed", personWithRoles({1}, false), false},
        {"no flag", personWithRoles({1}, std::nullopt), false},
        {"a failure", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag starts as the opposite of what is expected, so a check that writes nothing
        // fails in each row. In particular, a failed request has to turn a stored true into false.
        sdk::UserDefaults::standard().set(!c.stored, "showcaseEnabled");
        auto repository = std::make_shared<FakeRepository>();
        repository->person = c.person;
        std::optional<bool> reported;
        ShowcaseAccessCheck::run(repository, [&](bool open) { reported = open; });
        // The answer may be delivered through the main queue, so the queue is run until it is
        // there.
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return reported.has_value(); }));
        EXPECT_EQ(*reported, c.stored);
        EXPECT_EQ(sdk::UserDefaults::standard().boolean("showcaseEnabled"), c.stored);
    }
    // The standard defaults outlive this test, so the flag is taken out again.
    sdk::UserDefaults::standard().removeObject("showcaseEnabled");
}

class ShowcaseMenuTest : public ::testing::Test {
protected:
    void SetUp() override { resetSession(); }
    void TearDown() override { resetSession(); }
    // Replaces everything the action would take from the running app. The network service is the
    // fixture's, so requests from all hosts an action makes end up in one list; the function
    // captures the fixture, which outlives the action.
    ShowcaseMenuItemAction::Inputs inputs(std::string iso, VizCommon::Country country, AppEnvironment environment) {
        ShowcaseMenuItemAction::Inputs in;
        in.countryCodeISO = [iso] { return iso; };
        in.countryId = [country] { return country; };
        in.environment = [environment] { return environment; };
        in.credentialStore = [] { return std::make_shared<MemoryStore>(); };
        in.sharedStore = []() -> std::shared_ptr<VizCommon::VizPersistenceManagerType> { return nullptr; };
        in.networkService = [this] { return service; };
        return in;
    }
    std::shared_ptr<RecordingService> service = std::make_shared<RecordingService>();
    // A different host for each environment, set as members so that they are in place before the
    // test body begins and last until it ends.
    ScopedVariable dev{"ZV_INFO_SHOWCASE_URL_DEV", "https://dev.showcase"};
    ScopedVariable qa{"ZV_INFO_SHOWCASE_URL_QA", "https://qa.showcase"};
    ScopedVariable prd{"ZV_INFO_SHOWCASE_URL_PRD", "https://showcase"};
};

TEST_F(ShowcaseMenuTest, CountryLanguageTagAndGatewayGoToTheSession) {
    using C = VizCommon::Country;
    struct Case {
        std::string iso;
        C country;
        AppEnvironment environment;
        std::string tag;
        std::string gateway;
    };
    // The tag follows the country, not the code: "UY" with no known country gives "es-EC", as does
    // an empty code, while the code itself goes to the session unchanged. Malaysia is the one with
    // English and Brazil the one with Portuguese. mocks shares the dev origin, and the gateway
    // path is added to whichever origin is chosen.
    const Case cases[] = {
        {"AR", C::argentina, AppEnvironment::qa, "es-AR", "https://qa.showcase/showcase/graphql"},
        {"CL", C::chile, AppEnvironment::dev, "es-CL", "https://dev.showcase/showcase/graphql"},
        {"CO", C::colombia, AppEnvironment::mocks, "es-CO", "https://dev.showcase/showcase/graphql"},
        {"MX", C::mexico, AppEnvironment::prd, "es-MX", "https://showcase/showcase/graphql"},
        {"PE", C::peru, AppEnvironment::prd, "es-PE", "https://showcase/showcase/graphql"},
        {"EC", C::ecuador, AppEnvironment::dev, "es-EC", "https://dev.showcase/showcase/graphql"},
        {"MY", C::malaysia, AppEnvironment::dev, "en-MY", "https://dev.showcase/showcase/graphql"},
        {"BR", C::brazil, AppEnvironment::dev, "pt-BR", "https://dev.showcase/showcase/graphql"},
        {"", C::none, AppEnvironment::dev, "es-EC", "https://dev.showcase/showcase/graphql"},
        {"UY", C::none, AppEnvironment::dev, "es-EC", "https://dev.showcase/showcase/graphql"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iso);
        ShowcaseMenuItemAction action("showcase", inputs(c.iso, c.country, c.environment));
        // Without a navigation controller the session still gets its country, language and
        // gateway, but no host is made, which lastHost confirms below.
        action.execute(nullptr);
        auto& s = VirazEdad::VizSessionManager::shared();
        EXPECT_EQ(s.getCountry(), c.iso);
        EXPECT_EQ(s.getLanguage(), c.tag);
        EXPECT_EQ(s.getShowcaseBaseURL(), std::optional<std::string>(c.gateway));
        EXPECT_FALSE(action.lastHost());
    }
}

TEST_F(ShowcaseMenuTest, EachRunPushesTheShowcaseOverANewHostThatWarmsUp) {
    ShowcaseMenuItemAction action("showcase", inputs("AR", VizCommon::Country::argentina, AppEnvironment::dev));
    EXPECT_EQ(action.id(), "showcase");
    auto navigation = std::make_shared<sdk::NavigationController>(std::make_shared<sdk::ViewController>());
    action.execute(navigation);
    auto first = action.lastHost();
    ASSERT_TRUE(first);
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    auto screen = navigation->topViewController();
    // The view is loaded by hand because no window shows it here, and it is the loading that
    // starts the warm-up. The recording service gives no answer, so the count stays at the one
    // person data request.
    screen->loadViewIfNeeded();
    // Loading the screen asks the host for the warm-up: the person data goes out.
    EXPECT_EQ(service->calls.size(), 1u);
    EXPECT_EQ(screen->title(), VizShowcase::ShowcaseRoot::title);
    action.execute(navigation);
    // Running the menu item again must not reuse the host of the run before. The next line shows
    // that a missing shared store is passed on as missing.
    EXPECT_NE(action.lastHost(), first);
    EXPECT_FALSE(action.lastHost()->sharedPersistenceManager());
}

// Two consultants of different countries on one phone, through the session service over the
// local back end: the leader of Peru signs in, her showcase's host readies her session from the
// order system; she signs out and the demo consultant of Argentina signs in. Her showcase asks
// the order system again and its session, headers and access flag are hers, none of the leader's.
class ShowcaseSwapTest : public ::testing::Test {
protected:
    // Session, defaults and keychain are emptied first, because all three outlive a test. The
    // server starts before anything that needs its URL, and the service shared until now is saved
    // before it is replaced. The tests do not clear the showcase themselves; they rely on the
    // install at the end.
    void SetUp() override {
        resetSession();
        sdk::UserDefaults::resetStandardForTesting();
        sdk::Keychain::resetForTesting();
        server_ = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        ASSERT_TRUE(server_->start(error)) << error;
        origin_ = std::make_unique<ScopedVariable>("ZV_INFO_ORDER_SYSTEM_URL_DEV", server_->baseURL());
        environment_ = std::make_unique<ScopedVariable>("ZV_INFO_ENVIRONMENT", "HML");
        ZVRestSettings::setOverridesForTesting(std::map<std::string, std::string>{{"APP_GROUP_IDENTIFIER", "group.com.zadovov.keyboard"}});
        client_ = VizGraphQLClient::VizGraphQLClient::makeForTesting();
        client_->setup(server_->baseURL() + "/graphql");
        VizGraphQLClient::VizGraphQLClient::setShared(client_);
        router_ = std::make_shared<ZVRouter>();
        ZVService::Dependencies d;
        d.client = client_;
        d.router = router_;
        d.appEnvironment = [] { return AppEnvironment::dev; };
        saved_ = ZVService::shared();
        service_ = ZVService::make(std::move(d));
        ZVService::installShared(service_);
        ShowcaseSignOut::install();
    }
    // Work still queued runs first, while this test's service and client are installed. After that
    // the saved service returns and the overrides, the session and the access flag are cleared.
    void TearDown() override {
        sdk::test::drainMainQueue();
        ZVService::installShared(saved_);
        VizGraphQLClient::VizGraphQLClient::setShared(nullptr);
        ZVRestSettings::setOverridesForTesting(std::nullopt);
        resetSession();
        sdk::UserDefaults::standard().removeObject(std::string(ShowcaseConstants::showcaseEnabled));
    }

    // The classic road's sign-in: her country, the password sign-in, the keyboard's code and the
    // current user's configuration.
    ZVUser signIn(const std::string& country, const std::string& code, const std::string& password) {
        sdk::UserDefaults::standard().set(sdk::PropertyValue(country), "country");
        ZVModelTokenRequest request;
        request.username = code;
        request.password = password;
        std::optional<ZVUser> user;
        // Both outcomes end the wait, and only the user tells them apart, so a refused sign-in
        // fails at once with no need to wait for the time limit.
        bool done = false;
        service_->signIn(
            request,
            [&](std::optional<ZVUser> u) {
                user = std::move(u);
                done = true;
            },
            [&](std::optional<ZVNetworkError>) { done = true; });
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return done; }));
        EXPECT_TRUE(user);
        // Gives the caller a user with code 0, so its own assertion on the code fails there, where
        // reading the empty optional would be undefined.
        if (!user) return ZVUser(0);
        storeKeyboardConsultantCode(user->code);
        CurrentUserConfigurator::configure(*user);
        return *user;
    }
    void signOut() {
        // The state is set to home by hand, so that reaching login is a change the sign-out made.
        // If the router already stood at login, the wait would end before the sign-out had done
        // anything.
        router_->currentState = ZVAppState::home;
        service_->logout();
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return router_->currentState == ZVAppState::login; }));
    }
    // The showcase's opening as the menu makes it: a new host over the live stores.
    std::optional<bool> openShowcase() {
        const auto inputs = ShowcaseMenuItemAction::Inputs::live();
        // One credential store serves both the host and its repository, so the headers and the
        // requests use the same access token.
        auto credentials = inputs.credentialStore();
        host_ = ShowcaseHostManager::make(credentials, inputs.sharedStore(),
                                          std::make_shared<ShowcaseRepository>(inputs.networkService(), credentials));
        // The warm-up completes on the network's queue.
        auto ready = std::make_shared<std::atomic<int>>(0);
        // 0 means no answer yet, 1 not ready and 2 ready, so a single atomic carries both whether
        // and what. The lambda holds its own reference to it, since it may run after this method
        // has returned.
        host_->warmup([ready](bool r) { *ready = r ? 2 : 1; });
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return ready->load() != 0; }));
        if (ready->load() == 0) return std::nullopt;
        return ready->load() == 2;
    }
    std::optional<VizShowcase::SessionHeaders> headers() {
        std::optional<VizShowcase::SessionHeaders> out;
        // Needs a host from openShowcase and takes only the headers; an error shows as an empty
        // result.
        host_->getSessionHeader([&](auto h, auto) { out = std::move(h); });
        return out;
    }
    std::optional<bool> accessCheck() {
        // The shared optional stays empty until the check reports, which separates a closed
        // showcase from no answer. The live check also writes the access flag to the defaults, and
        // the tests look for it there.
        auto open = std::make_shared<std::optional<bool>>();
        ShowcaseAccessCheck::run(ShowcaseAccessCheck::liveRepository(), [open](bool o) { *open = o; });
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return open->has_value(); }));
        return *open;
    }

    // Declared first and so destroyed last, after the client, the service and the host that talk
    // to it.
    std::unique_ptr<LocalBackend::Server> server_;
    std::unique_ptr<ScopedVariable> origin_;
    std::unique_ptr<ScopedVariable> environment_;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClient> client_;
    std::shared_ptr<ZVRouter> router_;
    std::shared_ptr<ZVService> saved_;
    std::shared_ptr<ZVService> service_;
    std::shared_ptr<ShowcaseHostManager> host_;
};

TEST_F(ShowcaseSwapTest, TheNextConsultantsShowcaseIsHersAfterASignOut) {
    auto& session = VirazEdad::VizSessionManager::shared();
    ASSERT_EQ(signIn("PERU", "7007", "Peru2024!").code, 7007);
    EXPECT_EQ(accessCheck(), std::optional<bool>(true));
    ASSERT_EQ(openShowcase(), std::optional<bool>(true));
    ASSERT_TRUE(session.getCurrentCycle());
    EXPECT_EQ(session.zkCode, "7007");
    EXPECT_EQ(session.getxAppToken(), std::optional<std::string>("showcase-app-7007"));
    // Copied now, because the next sign-in replaces the session's token and the leader's is needed
    // later to show that the two differ.
    const std::string leadersToken = session.getAccessToken();

    signOut();
    // An absent cycle is the essential part: if the leader's were still there, the next
    // consultant's showcase would report ready at once and keep the leader's data.
    EXPECT_FALSE(session.getCurrentCycle());
    EXPECT_FALSE(session.getxAppToken());
    EXPECT_EQ(session.zkCode, "");
    EXPECT_FALSE(session.getJwtToken());
    // The flag must be gone, not false. Reading it as an object tells the two apart, which a read
    // as a bool would not.
    EXPECT_FALSE(sdk::UserDefaults::standard().object(std::string(ShowcaseConstants::showcaseEnabled)));

    ASSERT_EQ(signIn("ARGENTINA", "1001", "Demo2024!").code, 1001);
    ASSERT_EQ(openShowcase(), std::optional<bool>(true));
    ASSERT_TRUE(session.getCurrentCycle());
    EXPECT_EQ(session.getCurrentCycle()->number, LocalBackend::servedCycle());
    EXPECT_EQ(session.zkCode, "1001");
    EXPECT_EQ(session.getxAppToken(), std::optional<std::string>("showcase-app-1001"));
    EXPECT_NE(session.getAccessToken(), leadersToken);
    EXPECT_EQ(session.getJwtToken(), std::optional<std::string>(session.getAccessToken()));
    const auto sent = headers();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->at("HTTP_USERNAME"), "1001");
    EXPECT_EQ(sent->at("x-app-token"), "showcase-app-1001");
    // The header's token is compared with the session's, which shows that the credential store and
    // the session hold the same consultant after the swap.
    EXPECT_EQ(sent->at("authorization"), "Bearer " + session.getAccessToken());
    EXPECT_EQ(accessCheck(), std::optional<bool>(true));
}

// The showcase forgets the consultant on every road that ends her session, not only on a sign-out
// she asked for: a renewal the back end refuses, a sign-in with no credentials to sign in with and
// the clearing at a launch that finds no session take her showcase's state at once, though no
// "userDidLogout" is posted on them.
TEST_F(ShowcaseSwapTest, TheShowcaseForgetsHerOnEveryRoadThatEndsHerSession) {
    int logouts = 0;
    // The observer refers to the local counter, so it has to be removed before the test returns.
    // Its token is kept for that.
    const auto token = sdk::NotificationCenter::defaultCenter().addObserver(
        std::string(kZVUserDidLogoutNotification), nullptr, nullptr, [&](const sdk::Notification&) { ++logouts; });
    struct Road {
        const char* name;
        std::function<void()> end;
    };
    const Road roads[] = {
        {"a refused renewal",
         [&] {
             // Replaces the stored refresh token with one the server did not issue, so the renewal
             // is refused by the back end itself.
             ZVAuthSessionStorage().save(sdk::PropertyValue(std::string("a-refresh-token-nobody-issued")), "refreshToken");
             // The qualified name calls the refreshToken of ZVServiceClient directly, whatever
             // ZVService has under that name.
             service_->ZVServiceClient::refreshToken([](std::optional<ZVDolmModelToken>, std::optional<ZVNetworkError>) {});
         }},
        {"a sign-in without credentials",
         [&] {
             // Authenticating with nullopt leaves only the stored name and password to use, so
             // both are removed to bring about a sign-in that has nothing to send.
             ZVAuthSessionStorage().remove("userNameDolm");
             ZVAuthSessionStorage().remove("passwordDolm");
             service_->endpointDolm->authenticate(std::nullopt, [](std::optional<ZVDolmModelToken>, std::optional<ZVNetworkError>) {});
         }},
        {"the clearing at launch",
         [&] {
             // Without an access token the router, put back to the splash screen, goes through a
             // launch that finds no session.
             ZVAuthSessionStorage().remove("accessToken");
             router_->currentState = ZVAppState::splashScreen;
             router_->handleCurrentState();
             router_->service.reset();  // the router keeps the service it asked, which keeps the router
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        // Each road ends the session it is given, so every pass signs in again and checks access
        // again. The flag has to be there beforehand, or its absence afterwards would say nothing.
        ASSERT_EQ(signIn("ARGENTINA", "1001", "Demo2024!").code, 1001);
        ASSERT_EQ(accessCheck(), std::optional<bool>(true));
        ASSERT_TRUE(sdk::UserDefaults::standard().object(std::string(ShowcaseConstants::showcaseEnabled)));
        // The number from ShowcaseSignOut rises when a consultant is forgotten. It is read before
        // the road begins, so the wait also works for a road that finishes within its own call.
        const auto before = ShowcaseSignOut::session();
        road.end();
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return ShowcaseSignOut::session() > before; }));
        EXPECT_FALSE(sdk::UserDefaults::standard().object(std::string(ShowcaseConstants::showcaseEnabled)));
        EXPECT_FALSE(VirazEdad::VizSessionManager::shared().getxAppToken());
    }
    // Checked after all three roads: not one of them posted the notification, so clearing the
    // showcase cannot depend on it.
    EXPECT_EQ(logouts, 0);
    sdk::NotificationCenter::defaultCenter().removeObserver(token);
}

}  // namespace
}  // namespace Zadovov::showcase_test
