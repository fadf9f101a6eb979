// PushKitTest.cpp — the messaging client's token and topics, and the two marketing-push services.
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/push/DrovPushClient.h>
#include <sdk/push/MarketingPushService.h>
#include <sdk/push/Messaging.h>
#include <sdk/testing/Testing.h>

#include <gtest/gtest.h>

namespace push_kit_test {

using namespace sdk;
using namespace sdk::push;

namespace {

// Checks the messaging client and the two push clients through their process-wide instances.
// Because those outlive a test, the fixture resets all three before each one. Small delegates
// record what they are told, and the tests hold them in shared pointers so that releasing one can
// be tested too. Answers that travel over the main queue are read after test::drainMainQueue(),
// since before that the block may not have run.
struct TokenDelegate final : MessagingDelegate {
    std::vector<std::optional<std::string>> tokens;
    bool onMain = true;
    void messagingDidReceiveRegistrationToken(Messaging&, const std::optional<std::string>& token) override {
        // Accumulates with &&, so a single call off the main thread leaves it false for good.
        onMain = onMain && DispatchQueue::isMainThread();
        tokens.push_back(token);
    }
};

struct URLDelegate final : DrovURLHandlingDelegate {
    std::vector<std::pair<std::string, std::string>> urls;
    void handleURL(const std::string& url, const std::string& type) override { urls.emplace_back(url, type); }
};

struct LocationDelegate final : DrovLocationMessageDelegate {
    // True by default, so a false answer from deliverLocationMessage points to a missing delegate
    // rather than to this one.
    bool answer = true;
    bool shouldShowLocationMessage(const PropertyDictionary&, const PropertyDictionary&) override { return answer; }
};

class PushKit : public ::testing::Test {
protected:
    // Resetting before the test rather than after it means a test that stopped at a failed ASSERT
    // leaves nothing behind for the next.
    void SetUp() override {
        Messaging::shared().resetForTesting();
        MarketingPushService::shared().resetForTesting();
        DrovPushClient::shared().resetForTesting();
    }
};

// A complete configuration that is accepted as it stands. Tests remove or replace one key of it,
// so a refusal can be put down to that key.
PropertyDictionary validConfiguration() {
    return DrovPushConfigurationBuilder()
        .setApplicationId("app-id")
        .setAccessToken("access-token-value")
        .setServerURL("https://push.example/")
        .setMid("123")
        .setInboxEnabled(true)
        .setAnalyticsEnabled(true)
        .setUseLegacyPredictiveIdentifier(true)
        .build();
}

}  // namespace

TEST_F(PushKit, ThePlatformTokenIssuesOneRegistrationTokenThatTheDelegateHearsOnTheMainQueue) {
    auto delegate = std::make_shared<TokenDelegate>();
    // Set before any token exists, so this call queues nothing and the delegate's first entry must
    // come from setAPNSToken.
    Messaging::shared().setDelegate(delegate);
    EXPECT_FALSE(Messaging::shared().registrationToken());
    Messaging::shared().setAPNSToken(Data{0xAB, 0xCD});
    const auto issued = Messaging::shared().registrationToken();
    ASSERT_TRUE(issued);
    // The three parts of newRegistrationToken: 22 letters, the seven characters of ":APA91b", then
    // 134 letters.
    EXPECT_EQ(issued->size(), 22u + 7u + 134u);
    EXPECT_EQ(issued->substr(22, 7), ":APA91b");
    Messaging::shared().setAPNSToken(Data{0x01});  // a new platform token keeps the registration
    EXPECT_EQ(Messaging::shared().apnsToken(), std::optional<Data>(Data{0x01}));
    test::drainMainQueue();
    // One entry after two setAPNSToken calls: the second found a registration token and told
    // nobody.
    EXPECT_EQ(delegate->tokens, (std::vector<std::optional<std::string>>{issued}));
    EXPECT_TRUE(delegate->onMain);
    EXPECT_EQ(Messaging::shared().registrationToken(), issued);

    // A delegate set later hears the current token at once.
    auto later = std::make_shared<TokenDelegate>();
    Messaging::shared().setDelegate(later);
    test::drainMainQueue();
    EXPECT_EQ(later->tokens, (std::vector<std::optional<std::string>>{issued}));

    // Another installation gets another token.
    Messaging::shared().resetForTesting();
    // The same bytes as the first time, which shows that the registration token is not derived
    // from the platform token.
    Messaging::shared().setAPNSToken(Data{0xAB, 0xCD});
    EXPECT_NE(Messaging::shared().registrationToken(), issued);
}

TEST_F(PushKit, AskingForTheTokenNeedsThePlatformToken) {
    std::vector<std::pair<std::optional<std::string>, std::optional<Error>>> answers;
    auto ask = [&] {
        // The completion writes to `answers` by reference, so the queue has to be drained before
        // this test returns.
        Messaging::shared().token([&](std::optional<std::string> t, std::optional<Error> e) { answers.emplace_back(t, e); });
    };
    ask();
    EXPECT_TRUE(answers.empty());  // on the main queue
    test::drainMainQueue();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].first);
    ASSERT_TRUE(answers[0].second);
    EXPECT_EQ(answers[0].second->code, Messaging::missingAPNSTokenError);
    Messaging::shared().setAPNSToken(Data{0xAB});
    ask();
    test::drainMainQueue();
    ASSERT_EQ(answers.size(), 2u);
    // The token issued by setAPNSToken is handed out again, not a second one.
    EXPECT_EQ(answers[1].first, Messaging::shared().registrationToken());
    EXPECT_TRUE(answers[1].first);
    EXPECT_FALSE(answers[1].second);
}

TEST_F(PushKit, TheServiceReplacingOrDroppingTheTokenReachesTheDelegate) {
    auto delegate = std::make_shared<TokenDelegate>();
    Messaging::shared().setDelegate(delegate);
    // No platform token is set in this test: deliverRegistrationToken stores and announces a token
    // without one.
    Messaging::shared().deliverRegistrationToken("fcm-token-1");
    Messaging::shared().deliverRegistrationToken(std::nullopt);
    test::drainMainQueue();
    // Both calls arrive in order, and the dropped token arrives as an empty value rather than as
    // silence.
    EXPECT_EQ(delegate->tokens, (std::vector<std::optional<std::string>>{"fcm-token-1", std::nullopt}));
    EXPECT_TRUE(delegate->onMain);

    // A released delegate is not called.
    delegate.reset();
    Messaging::shared().deliverRegistrationToken("fcm-token-2");
    test::drainMainQueue();
    // The token is stored even though no delegate is left to hear of it.
    EXPECT_EQ(Messaging::shared().registrationToken(), "fcm-token-2");
}

TEST_F(PushKit, TopicSubscriptionsCompleteOnceAndRejectMalformedNames) {
    std::vector<std::optional<Error>> results;
    Messaging::shared().subscribe("ZODOD_PUSH_RC", [&](std::optional<Error> e) { results.push_back(e); });
    // Refused at the space after "bad"; the slash would be refused as well.
    Messaging::shared().subscribe("bad topic/1", [&](std::optional<Error> e) { results.push_back(e); });
    test::drainMainQueue();
    ASSERT_EQ(results.size(), 2u);
    // Both completions go through the same queue, so results keep the order of the calls.
    EXPECT_FALSE(results[0]);
    ASSERT_TRUE(results[1]);
    EXPECT_EQ(results[1]->code, Messaging::invalidTopicError);
    // The refused name was not stored.
    EXPECT_EQ(Messaging::shared().subscribedTopics(), std::set<std::string>{"ZODOD_PUSH_RC"});
    // Called without a completion, which must be accepted.
    Messaging::shared().unsubscribe("ZODOD_PUSH_RC");
    test::drainMainQueue();
    EXPECT_TRUE(Messaging::shared().subscribedTopics().empty());
}

TEST_F(PushKit, ThePrincipalServiceRecordsAttributesTokensAndActions) {
    auto& s = MarketingPushService::shared();
    s.handleApplicationLaunch();
    s.updateUserAttributes({{"CD_APLICACAO", "ZADOVOV"}, {"ID_APLICACAO", "1"}});
    s.updateUserAttributes({{"CD_PAIS", "PE"}, {"CD_PESSOA", "0"}});
    s.registerDeviceToken(Data{1, 2});
    s.sendPushEnabledEvent();
    EXPECT_TRUE(s.hasLaunched());
    // Each update stays an entry of its own; the attributes are not merged.
    EXPECT_EQ(s.attributeUpdates().size(), 2u);
    EXPECT_EQ(s.attributeUpdates()[1].at("CD_PESSOA"), "0");
    EXPECT_EQ(s.pushEnabledEvents(), 1);

    std::optional<PropertyDictionary> seen;
    // The handler captures the local `seen` and stays registered in the shared service until the
    // next reset, so it must not be performed once this test has returned.
    s.registerActionHandler("webview", [&](const std::optional<PropertyDictionary>& a) { seen = a; });
    EXPECT_TRUE(s.performAction("webview", PropertyDictionary{{"value", "https://example.com"}}));
    // Read without draining the queue, because performAction calls the handler before it returns.
    EXPECT_EQ(seen->at("value"), PropertyValue("https://example.com"));
    EXPECT_FALSE(s.performAction("unbound", std::nullopt));

    EXPECT_TRUE(MarketingPushService::isOwnPush({{"_mkp", "MKP"}}));
    EXPECT_FALSE(MarketingPushService::isOwnPush({{"_mkp", "mkp"}}));
}

TEST_F(PushKit, TheSecondClientChecksItsConfigurationAndNeverKeepsTheToken) {
    auto& c = DrovPushClient::shared();
    struct Case { const char* name; PropertyDictionary config; bool ok; };
    // Takes a fresh copy on each call, so the cases do not affect one another.
    auto without = [](std::string_view key) { auto m = validConfiguration(); m.erase(std::string(key)); return m; };
    auto plainHttp = validConfiguration();
    plainHttp["serverUrl"] = "http://push.example/";
    auto withServer = [](std::string server) { auto m = validConfiguration(); m["serverUrl"] = std::move(server); return m; };
    const Case cases[] = {
        {"valid", validConfiguration(), true},
        {"no app id", without(DrovPushConfigurationBuilder::applicationIdKey), false},
        {"no token", without(DrovPushConfigurationBuilder::accessTokenKey), false},
        {"no server", without(DrovPushConfigurationBuilder::serverURLKey), false},
        {"plain http", plainHttp, false},
        {"plain http on this device", withServer("http://127.0.0.1:34977/push/"), true},
        {"plain http to localhost", withServer("http://localhost:8080/"), true},
        {"plain http to the loopback of IPv6", withServer("http://[::1]:8080/"), true},
        {"plain http to a look-alike host", withServer("http://127.0.0.1.push.example/"), false},
        {"plain http with a user before the host", withServer("http://localhost@push.example/"), false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Without this, a configuration accepted in an earlier case could make isConfigured() true
        // for a refused one.
        c.resetForTesting();
        // The hosts plain http may reach, as the run's setting names them.
        auto r = c.configure(k.config, {"127.0.0.1", "localhost", "::1"});
        EXPECT_EQ(r.isSuccess(), k.ok);
        EXPECT_EQ(c.isConfigured(), k.ok);
    }
    // The setting decides, not the host's being this device's.
    c.resetForTesting();
    EXPECT_FALSE(c.configure(withServer("http://localhost:8080/"), {"127.0.0.1"}).isSuccess());
    // With an empty list, plain http is refused even to the loopback address.
    EXPECT_FALSE(c.configure(withServer("http://127.0.0.1:8080/"), {}).isSuccess());
    // A host that is not this device passes once the list names it.
    EXPECT_TRUE(c.configure(withServer("http://push.example/"), {"push.example"}).isSuccess());
    c.resetForTesting();
    c.configure(validConfiguration());
    // The token is replaced in what configuration() returns, while other entries such as the
    // application id read back unchanged.
    EXPECT_EQ(c.configuration()->at("accessToken"), PropertyValue("<redacted>"));
    EXPECT_EQ(c.configuration()->at("applicationId"), PropertyValue("app-id"));
}

TEST_F(PushKit, TheSecondClientRecognisesItsPushesByTheExactMarker) {
    struct Case { const char* name; PropertyDictionary payload; bool own; };
    const Case cases[] = {
        {"marker", {{"_sid", "DROV"}}, true},
        {"other case", {{"_sid", "drov"}}, false},
        {"number", {{"_sid", 1}}, false},
        {"missing", {{"aps", PropertyDictionary{}}}, false},
    };
    // The case name is printed on failure, since the loop would otherwise not show which payload
    // failed.
    for (const auto& k : cases) EXPECT_EQ(DrovPushClient::isOwnPush(k.payload), k.own) << k.name;
}

TEST_F(PushKit, TheSecondClientKeepsAttributesAndCallsItsDelegatesWhileTheyLive) {
    auto& c = DrovPushClient::shared();
    c.configure(validConfiguration());
    // No attributes at all, as opposed to an empty set, until the first one is set.
    EXPECT_FALSE(c.attributes());
    EXPECT_TRUE(c.setContactKey("AR-12345"));
    EXPECT_TRUE(c.setAttribute("CD_PESSOA", "12345"));
    EXPECT_TRUE(c.setPredictiveAnalyticsIdentifier("12345"));
    c.setDeviceToken(Data{9});
    c.handleNotificationUserInfo({{"_sid", "DROV"}});
    c.handleNotificationRequest("req-1", {{"_sid", "DROV"}});
    EXPECT_EQ(c.attributes()->at("CD_PESSOA"), "12345");
    EXPECT_EQ(c.contactKey(), "AR-12345");
    // One push from each of the two entry points, so 1 + 1 = 2.
    EXPECT_EQ(c.handledPushes().size(), 2u);

    auto urls = std::make_shared<URLDelegate>();
    auto location = std::make_shared<LocationDelegate>();
    c.setURLHandlingDelegate(urls);
    c.setLocationMessageDelegate(location);
    c.openURLFromMessage("https://example.com/offer", "openDirect");
    // True is the delegate's own answer.
    EXPECT_TRUE(c.deliverLocationMessage({}, {}));
    EXPECT_EQ(urls->urls.size(), 1u);
    // These are the test's own strong pointers; the calls that follow must cope with delegates
    // that are gone.
    urls.reset();
    location.reset();
    c.openURLFromMessage("https://example.com/dropped", "openDirect");
    // The delegate would have answered true, so false shows that it was not asked.
    EXPECT_FALSE(c.deliverLocationMessage({}, {}));

    c.addInboxMessage({{"subject", "Hola"}});
    EXPECT_EQ(c.inboxMessages().size(), 1u);

    std::vector<BackgroundFetchResult> results;
    c.setRefreshResult(BackgroundFetchResult::newData);
    EXPECT_TRUE(c.refresh([&](BackgroundFetchResult r) { results.push_back(r); }));
    // The refresh result arrives over the main queue, so it is read after draining.
    test::drainMainQueue();
    EXPECT_EQ(results, std::vector<BackgroundFetchResult>{BackgroundFetchResult::newData});
}

}  // namespace push_kit_test
