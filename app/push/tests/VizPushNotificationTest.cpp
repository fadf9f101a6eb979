// VizPushNotificationTest.cpp — the contact-attribute builder and the wrapper over a recording
// client and over the second marketing-push client itself.
#include <VizPushNotification/VizPushNotification.h>

#include <gtest/gtest.h>

namespace viz_push_notification_test {

using Wrapper = ::VizPushNotification::VizPushNotification;
using namespace ::VizPushNotification;
using Builder = VizPushNotificationParametersBuilder;

namespace {

// Records every call in order.
class RecordingClient final : public MarketingPushClientProtocol {
public:
    void setDebugLoggingEnabled(bool enabled) override { debug = enabled; }
    bool debugLoggingEnabled() const override { return debug; }
    sdk::Result<sdk::Unit, sdk::Error> configure(const sdk::PropertyDictionary& configuration) override {
        configurations.push_back(configuration);
        // The configuration is recorded before the failure is returned, so a test can still
        // inspect what was refused.
        if (failConfiguration) return sdk::failure(sdk::Error{"drov", 1, "bad endpoint", {}});
        return sdk::Unit{};
    }
    // Held weakly, as the protocol passes it, so a test can lock it to compare addresses without
    // keeping the wrapper alive.
    void setURLHandlingDelegate(std::weak_ptr<sdk::push::DrovURLHandlingDelegate> delegate) override { urlDelegate = delegate; }
    void setLocationMessageDelegate(std::weak_ptr<sdk::push::DrovLocationMessageDelegate> delegate) override {
        locationDelegate = delegate;
    }
    void setDeviceToken(const sdk::Data& t) override { token = t; }
    void handleNotificationUserInfo(const sdk::PropertyDictionary& userInfo) override { contents.push_back(userInfo); }
    void handleNotificationRequest(const sdk::NotificationRequest& request) override { requests.push_back(request); }
    // The map converts to a filled optional, so this double answers with a map even when nothing
    // has been stored.
    std::optional<ContactAttributes> attributes() const override { return stored; }
    bool setContactKey(const std::string& key) override {
        // Noted in the call list only; the stored attributes change when the "CONTACT_KEY" entry
        // arrives through setAttribute.
        calls.push_back("contactKey=" + key);
        return true;
    }
    bool setAttribute(const std::string& name, const std::string& value) override {
        calls.push_back(name + "=" + value);
        stored[name] = value;
        // Answers false although the value was stored. The wrapper ignores the answer, and the
        // tests see the later entries arrive all the same.
        return false;
    }
    void startWatchingLocation() override { calls.push_back("watchLocation"); }
    bool refresh(std::function<void(BackgroundFetchResult)> completion) override {
        // Runs the completion before returning, so a test can read the result right after refresh
        // without waiting.
        if (completion) completion(BackgroundFetchResult::newData);
        return false;
    }
    bool setPredictiveAnalyticsIdentifier(const std::optional<std::string>& identifier) override {
        calls.push_back("predictive=" + identifier.value_or("<none>"));
        return true;
    }

    bool debug = false;
    bool failConfiguration = false;
    std::vector<sdk::PropertyDictionary> configurations;
    std::weak_ptr<sdk::push::DrovURLHandlingDelegate> urlDelegate;
    std::weak_ptr<sdk::push::DrovLocationMessageDelegate> locationDelegate;
    // Empty until a token is handed over, so "no token yet" differs from a token without bytes.
    std::optional<sdk::Data> token;
    std::vector<sdk::PropertyDictionary> contents;
    std::vector<sdk::NotificationRequest> requests;
    // Contact key, identifier, attributes and location start share this one list, so their order
    // relative to each other can be compared.
    std::vector<std::string> calls;
    // Outlives a clearing of the call list, so values set earlier can still be read back.
    ContactAttributes stored;
};

class URLRecorder final : public VizPushNotificationURLHandlingDelegate {
public:
    // Keeps URL and type together as a pair, so a test can check that neither was lost or swapped.
    void handleUrl(const std::string& url, const std::string& type) override { urls.emplace_back(url, type); }
    std::vector<std::pair<std::string, std::string>> urls;
};

class LocationAnswer final : public VizPushNotificationLocationDelegate {
public:
    bool shouldShowLocation(const sdk::PropertyDictionary& message, const sdk::PropertyDictionary&) override {
        // Only the presence of "show" counts, not its value, and the region plays no part. That
        // gives a test both answers by changing the message alone.
        return message.count("show") != 0;
    }
};

struct Fixture {
    // Must stay above the wrapper: members are initialised in order of declaration, and the
    // wrapper's initialiser reads this pointer. Both then hold the same client, so the test sees
    // what the wrapper does to it.
    std::shared_ptr<RecordingClient> client = std::make_shared<RecordingClient>();
    std::shared_ptr<Wrapper> wrapper = std::make_shared<Wrapper>(client);
};

TEST(VizPushNotificationParametersBuilder, SettersStoreTheirKeysAndChain) {
    // The user code is set twice, with the contact key composed in between, to show what a later
    // change affects.
    auto attributes = Builder()
                          .setApplicationId("app-id")
                          .setApplicationCode("42")
                          .setUserCode("12345")
                          .setUserEmail("")
                          .setCountryId("AR")
                          .setContactKey("AR", "12345")
                          .setUserCode("54321")
                          .build();
    // "CD_PESSOA" has the second code, "54321", while "CONTACT_KEY" still reads "AR-12345" from
    // the first. The empty e-mail is an entry of its own.
    EXPECT_EQ(attributes, (std::map<std::string, std::string>{{"ID_APLICACAO", "app-id"},
                                                              {"CD_APLICACAO", "42"},
                                                              {"CD_PESSOA", "54321"},
                                                              {"Email", ""},
                                                              {"CD_PAIS", "AR"},
                                                              {"CONTACT_KEY", "AR-12345"}}));
}

TEST(VizPushNotificationParametersBuilder, CustomAttributesDeriveTheContactKeyOnlyFromBothParts) {
    // With a country but no user code there is nothing to derive, so the key is absent rather than
    // "CL-".
    EXPECT_EQ(Builder().setCustomAttributes({{"CD_PAIS", "CL"}}).build().count("CONTACT_KEY"), 0u);
    EXPECT_EQ(Builder().setCustomAttributes({{"CD_PAIS", "CL"}, {"CD_PESSOA", "7"}}).build().at("CONTACT_KEY"), "CL-7");
    // Here "CL-7" is derived first and then overwritten when the map's own entry is copied.
    EXPECT_EQ(Builder()
                  .setCustomAttributes({{"CD_PAIS", "CL"}, {"CD_PESSOA", "7"}, {"CONTACT_KEY", "own"}})
                  .build()
                  .at("CONTACT_KEY"),
              "own");
}

TEST(VizPushNotification, ConfigurationGoesToTheClientInFullAndAFailureIsOnlyPrinted) {
    Fixture f;
    f.client->failConfiguration = true;
    ::testing::internal::CaptureStdout();
    // Analytics is the only flag set to true, so the checks below can tell which settings follow
    // it.
    f.wrapper->configure("app", "token", "https://push.test", "mid-1", false, false, true, false);
    std::string printed = ::testing::internal::GetCapturedStdout();
    // Stops the test here if nothing was recorded, as the first element is read next.
    ASSERT_EQ(f.client->configurations.size(), 1u);
    using Keys = sdk::push::DrovPushConfigurationBuilder;
    const auto& map = f.client->configurations[0];
    EXPECT_EQ(map.at(std::string(Keys::applicationIdKey)), sdk::PropertyValue("app"));
    EXPECT_EQ(map.at(std::string(Keys::accessTokenKey)), sdk::PropertyValue("token"));
    EXPECT_EQ(map.at(std::string(Keys::serverURLKey)), sdk::PropertyValue("https://push.test"));
    EXPECT_EQ(map.at(std::string(Keys::midKey)), sdk::PropertyValue("mid-1"));
    EXPECT_EQ(map.at(std::string(Keys::inboxKey)), sdk::PropertyValue(false));
    EXPECT_EQ(map.at(std::string(Keys::locationKey)), sdk::PropertyValue(false));
    EXPECT_EQ(map.at(std::string(Keys::analyticsKey)), sdk::PropertyValue(true));
    EXPECT_EQ(map.at(std::string(Keys::predictiveAnalyticsKey)), sdk::PropertyValue(false));
    // Predictive analytics was passed as false, so true here shows that the legacy setting follows
    // the analytics flag.
    EXPECT_EQ(map.at(std::string(Keys::legacyPredictiveIdentifierKey)), sdk::PropertyValue(true));
    // "bad endpoint" is the text of the recording client's error, so the message has to carry the
    // cause and not just the fact of failure.
    EXPECT_NE(printed.find("Configuring the marketing-push client failed: bad endpoint"), std::string::npos) << printed;

    f.wrapper->subscribe(sdk::Data{1, 2, 3});  // still usable
    EXPECT_EQ(f.client->token, (sdk::Data{1, 2, 3}));
    f.wrapper->setLoggingEnabled(true);
    EXPECT_TRUE(f.wrapper->isLoggingEnabled());
}

TEST(VizPushNotification, ApplicationAttributesTouchNeitherContactKeyNorPredictiveIdentifier) {
    Fixture f;
    f.wrapper->setAttributes(Builder().setApplicationId("app-id").setApplicationCode("42"));
    // The application code comes first although the id was set first, because the map orders its
    // keys. The exact list also proves that no "contactKey=" or "predictive=" call was made.
    EXPECT_EQ(f.client->calls, (std::vector<std::string>{"CD_APLICACAO=42", "ID_APLICACAO=app-id"}));
}

TEST(VizPushNotification, ConsultantAttributesSetContactKeyThenIdentifierThenEveryEntry) {
    Fixture f;
    f.wrapper->setAttributes(Builder().setUserCode("12345").setCountryId("AR").setUserEmail("ana@x.test").setContactKey("AR", "12345"));
    // The contact key and the identifier lead, then the four entries follow in key order.
    // "CONTACT_KEY" shows up again among them because it is an entry like the others.
    EXPECT_EQ(f.client->calls, (std::vector<std::string>{"contactKey=AR-12345", "predictive=12345", "CD_PAIS=AR",
                                                         "CD_PESSOA=12345", "CONTACT_KEY=AR-12345", "Email=ana@x.test"}));
    f.wrapper->setUserIdentifierForTracking("99");
    // The identifier is the last call, so no attribute was written after it.
    EXPECT_EQ(f.client->calls.back(), "predictive=99");
}

TEST(VizPushNotification, UnsubscribeBlanksTheConsultantsAttributesOnly) {
    Fixture f;
    // Set apart from the consultant's attributes so that the checks at the end can show that
    // blanking spares them.
    f.wrapper->setAttributes(Builder().setApplicationId("app-id").setApplicationCode("42"));
    f.wrapper->setAttributes(Builder().setUserCode("12345").setCountryId("AR").setUserEmail("a@x.test").setContactKey("AR", "12345"));
    // Drops the setup calls from the list but keeps the stored values, which are read again below.
    f.client->calls.clear();
    f.wrapper->unsubscribe();
    EXPECT_EQ(f.client->calls, (std::vector<std::string>{"predictive=", "CD_PAIS=", "CD_PESSOA=", "Email="}));
    auto attributes = f.wrapper->getAttributes();
    // Needed before the optional is dereferenced in the lines that follow.
    ASSERT_TRUE(attributes.has_value());
    EXPECT_EQ(attributes->at("ID_APLICACAO"), "app-id");
    EXPECT_EQ(attributes->at("CD_APLICACAO"), "42");
    EXPECT_EQ(attributes->at("CONTACT_KEY"), "AR-12345");
    // The entry is still there with empty text: at() would throw if unsubscribing had removed it.
    EXPECT_EQ(attributes->at("CD_PESSOA"), "");
}

TEST(VizPushNotification, OnlyTheServicesExactMarkerAsTextIsItsPush) {
    Fixture f;
    struct Case {
        const char* name;
        sdk::PropertyDictionary userInfo;
        bool expected;
    };
    // One match and three ways to miss: other letter case, a value that is not text, and no such
    // key. The extra "alert" in the first shows that other entries do not matter.
    const Case cases[] = {
        {"marker", {{"_sid", "DROV"}, {"alert", "hi"}}, true},
        {"other case", {{"_sid", "drov"}}, false},
        {"number", {{"_sid", 1}}, false},
        {"missing", {{"aps", "x"}}, false},
    };
    for (const auto& c : cases) {
        // Adds the case name to a failure message, since the expectation is the same line for all
        // of them.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(f.wrapper->isMarketingPush(c.userInfo), c.expected);
    }
    // Recognising a push leaves no trace in the call list; it only reads the user info.
    EXPECT_TRUE(f.client->calls.empty());
    f.wrapper->handleContent({{"_sid", "DROV"}});
    sdk::NotificationRequest request;
    request.identifier = "n-1";
    // This request carries no marker and is forwarded all the same: the hand-over does not check
    // whose push it is, so that is up to the caller.
    f.wrapper->handleNotificationRequest(request);
    EXPECT_EQ(f.client->contents.size(), 1u);
    ASSERT_EQ(f.client->requests.size(), 1u);
    EXPECT_EQ(f.client->requests[0].identifier, "n-1");
}

TEST(VizPushNotification, CallbacksReachLiveDelegatesAndFallBackWhenTheyAreGone) {
    Fixture f;
    auto urls = std::make_shared<URLRecorder>();
    auto location = std::make_shared<LocationAnswer>();
    f.wrapper->setURLHandlingDelegate(urls);
    f.wrapper->setLocationDelegate(location);
    // The wrapper has several base classes, and the cast picks the address of the one the client
    // holds.
    EXPECT_EQ(f.client->urlDelegate.lock().get(), static_cast<sdk::push::DrovURLHandlingDelegate*>(f.wrapper.get()))
        << "the wrapper, not the delegate, is the client's delegate";
    EXPECT_EQ(f.client->locationDelegate.lock().get(), static_cast<sdk::push::DrovLocationMessageDelegate*>(f.wrapper.get()));

    f.wrapper->handleURL("https://promo.test", "openDirect");
    EXPECT_EQ(urls->urls, (std::vector<std::pair<std::string, std::string>>{{"https://promo.test", "openDirect"}}));
    // The same message type goes through with and without "show", so both answers are seen to come
    // from the delegate and not from the fallback.
    EXPECT_TRUE(f.wrapper->shouldShowLocationMessage({{"show", true}}, {}));
    EXPECT_FALSE(f.wrapper->shouldShowLocationMessage({}, {}));

    // The test holds the only owning pointers; the wrapper's are weak, so these resets destroy
    // both delegates.
    urls.reset();
    location.reset();
    f.wrapper->handleURL("https://dropped.test", "x");  // nothing happens
    // This message gave true while the delegate was alive, so the false now comes from its
    // absence.
    EXPECT_FALSE(f.wrapper->shouldShowLocationMessage({{"show", true}}, {}));
}

TEST(VizPushNotification, RefreshHandsTheClientsResultToTheCaller) {
    Fixture f;
    std::optional<BackgroundFetchResult> result;
    // Capturing by reference works because the recording client calls the completion before
    // refresh returns.
    f.wrapper->refresh([&](BackgroundFetchResult r) { result = r; });
    // An optional that was never filled does not equal any value, so this also fails if the
    // completion did not run.
    EXPECT_EQ(result, BackgroundFetchResult::newData);
    f.wrapper->startWatchingLocation();
    EXPECT_EQ(f.client->calls.back(), "watchLocation");
}

TEST(VizPushNotification, SharedWrapperDrivesTheMarketingPushClient) {
    auto& drov = sdk::push::DrovPushClient::shared();
    // The client is shared by the whole process, so whatever an earlier test left in it is cleared
    // first.
    drov.resetForTesting();
    auto& wrapper = Wrapper::shared();
    // Comparing addresses shows that a second call returns the same object and does not build
    // another.
    EXPECT_EQ(&wrapper, &Wrapper::shared());
    wrapper.configure("app-id", "access", "https://push.zadovov.test", "mid", false, false, true, false);
    EXPECT_TRUE(drov.isConfigured());
    wrapper.subscribe(sdk::Data{9, 9});
    EXPECT_EQ(drov.deviceToken(), (sdk::Data{9, 9}));
    wrapper.setAttributes(Builder().setUserCode("12345").setCountryId("AR").setContactKey("AR", "12345"));
    // One setAttributes call reaches three places in the client: the contact key, the predictive
    // identifier and the attributes.
    EXPECT_EQ(drov.contactKey(), "AR-12345");
    EXPECT_EQ(drov.predictiveAnalyticsIdentifier(), "12345");
    EXPECT_EQ(wrapper.getAttributes()->at("CD_PAIS"), "AR");

    // The shared wrapper outlives this test but holds the recorder weakly, so the recorder still
    // goes away at the end of the scope.
    auto urls = std::make_shared<URLRecorder>();
    wrapper.setURLHandlingDelegate(urls);
    // Follows the whole way back: the client calls the wrapper, and the wrapper calls the
    // recorder.
    drov.openURLFromMessage("https://promo.test", "openDirect");
    EXPECT_EQ(urls->urls.size(), 1u);
    sdk::NotificationRequest request;
    request.identifier = "n-2";
    request.content.userInfo = {{"_sid", "DROV"}};
    EXPECT_TRUE(wrapper.isMarketingPush(request.content.userInfo));
    wrapper.handleNotificationRequest(request);
    // The adapter passes on identifier and user info separately, and the client counts them as one
    // handled push.
    EXPECT_EQ(drov.handledPushes().size(), 1u);
    ::testing::internal::CaptureStdout();
    // Empty identifiers with a plain http address make the client refuse. Only the wrapper's own
    // words are checked, so the test does not depend on which value was objected to.
    wrapper.configure("", "", "http://plain.test", "", false, false, false, false);
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("Configuring the marketing-push client failed: "), std::string::npos);
    // Otherwise the token, contact key and attributes set here would still be in the shared client
    // for later tests.
    drov.resetForTesting();
}

}  // namespace

}  // namespace viz_push_notification_test
