// PushTest.cpp — the push controller's categories, token records and contact attributes; what a
// delivered, foreground or tapped push does; the marketing-push attributes and its web action.
#include <gtest/gtest.h>

#include <any>

#include <sdk/data/FetchedResultsController.h>
#include <sdk/data/ManagedObjectContext.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/push/MarketingPushService.h>
#include <sdk/system/UserNotificationCenter.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>
#include <sdk/testing/Testing.h>

#include "IntegrationsTestSupport.h"
#include "features/integrations/push/ZVPushController.h"
#include "features/integrations/push/ZVPushNotification.h"
#include "features/integrations/push/ZVWebViewAction.h"
#include "platform/authentication/session/ZVService.h"
#include "platform/shell/ZVCoreDataStack.h"
#include "platform/shell/ZVServiceProtocol.h"

namespace Zadovov::push_test {
namespace {

using namespace ZadovovTest;

// Records the token writes and answers nothing else. The fetches drop their callback without
// calling it, so code that waits for an answer from this store gets none.
class FakeDocumentStore final : public ZVDocumentStoreClientProtocol {
public:
    // A test that reaches the raw collection ends the whole test process, so a new path that needs
    // it must be given a real answer here first.
    sdk::docdb::CollectionReference usersCollection() const override { std::abort(); }
    void fetchTermsAccepted(std::int64_t, std::function<void(std::optional<bool>)>) const override {}
    void fetchVersionApp(std::int64_t, std::function<void(std::optional<std::string>)>) const override {}
    void fetchNotificationSettings(std::int64_t, std::function<void(std::optional<ZVNotificationSettings>)>) const override {}
    void saveTermsAcceptance(std::int64_t) const override {}
    void saveAppVersion(const std::string&, std::int64_t) const override {}
    void updateNotificationSetting(int, bool) const override {}
    // Activation and deactivation go into one list and differ just in the last field, so a test
    // can check their order as well as their content.
    void activatePushToken(const std::string& token, std::int64_t code) const override { writes.push_back({token, code, true}); }
    void deactivatePushToken(const std::string& token, std::int64_t code) const override { writes.push_back({token, code, false}); }
    void fetchShortcutEntries(std::function<void(std::optional<std::vector<ZVShortcutEntry>>)>) const override {}
    void fetchFilters(std::optional<std::string>, std::function<void(std::vector<ZVFilterDocument>)>) const override {}
    void fetchFilterOptions(const std::string&, std::optional<std::string>,
                            std::function<void(std::vector<ZVFilterDocument>)>) const override {}

    struct Write {
        std::string token;
        std::int64_t code;
        bool active;
        // The defaulted comparison lets a test match the whole list in one expectation; a field
        // added here joins that comparison by itself.
        bool operator==(const Write&) const = default;
    };
    // Mutable because the protocol declares the write methods const, while the fake has to note
    // what it was given.
    mutable std::vector<Write> writes;
};

// The second push service next to the marketing one. It keeps apart what arrives as a bare
// dictionary, as a notification request and as attributes, so a test can tell which way a push was
// passed on.
class FakeSecondService final : public VizPushNotification::VizPushNotificationProtocol {
public:
    bool isLoggingEnabled() const override { return false; }
    void setLoggingEnabled(bool) override {}
    void configure(const std::string&, const std::string&, const std::string&, const std::string&, bool, bool, bool,
                   bool) override {}
    void setURLHandlingDelegate(std::weak_ptr<VizPushNotification::VizPushNotificationURLHandlingDelegate>) override {}
    void setLocationDelegate(std::weak_ptr<VizPushNotification::VizPushNotificationLocationDelegate>) override {}
    void subscribe(const sdk::Data&) override {}
    void unsubscribe() override {}
    void handleContent(const sdk::PropertyDictionary& userInfo) override { contents.push_back(userInfo); }
    void handleNotificationRequest(const sdk::NotificationRequest& request) override { requests.push_back(request.identifier); }
    // The presence of the key decides, not its value: {"_drov", "1"} counts as a marketing push,
    // {"orderId", "9"} does not.
    bool isMarketingPush(const sdk::PropertyDictionary& userInfo) const override { return userInfo.count("_drov") > 0; }
    std::optional<VizPushNotification::ContactAttributes> getAttributes() const override { return std::nullopt; }
    void setAttributes(const VizPushNotification::VizPushNotificationParametersBuilder& builder) override {
        builders.push_back(builder);
    }
    void startWatchingLocation() override {}
    void refresh(std::function<void(VizPushNotification::BackgroundFetchResult)>) override {}

    std::vector<sdk::PropertyDictionary> contents;
    std::vector<std::string> requests;
    std::vector<VizPushNotification::VizPushNotificationParametersBuilder> builders;
};

// Keeps the events in the order they were tracked, each with its name and its text parameters.
class FakeTracker final : public Metrivo::MetrivoTrackerProtocol {
public:
    void track(const std::string& name, const Metrivo::MetrivoParams& params) override {
        std::map<std::string, std::string> texts;
        // The pointer form of any_cast gives null for another type instead of throwing. A
        // parameter that is not held as std::string, a number or a char pointer for example, is
        // left out, and a later at() on its key throws.
        for (const auto& [key, value] : params)
            if (const auto* text = std::any_cast<std::string>(&value)) texts[key] = *text;
        events.push_back({name, texts});
    }
    void setUserProperties(const std::string&, const std::optional<std::string>&) override {}
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
};

// A logged-in service without a stored user. Its completions run before the call returns and carry
// no value, so no test has to wait for them.
class FakeService final : public ZVServiceProtocol {
public:
    bool isUserLogged() const override { return true; }
    bool isImpersonated() const override { return impersonated; }
    void setDidLogin(bool) override {}
    void setCurrentlyAskingForToken(bool) override {}
    void clearSession() override {}
    void refreshToken(Completion completion) override { completion(std::nullopt); }
    void renewToken(Completion completion) override { completion(std::nullopt); }
    void logout(Completion completion) override { completion(std::nullopt); }
    std::optional<ZVStoredUser> storedUser() const override { return std::nullopt; }
    void fetchMasterRef(std::function<void(std::optional<std::string>)> completion) override { completion(std::nullopt); }
    void searchVersionNews(const std::string&, const std::string&, std::function<void(std::optional<int>)> completion) override {
        completion(std::nullopt);
    }
    // Set by a test before it sends the push; the logged event then has to carry the impersonation
    // parameters.
    bool impersonated = false;
};

// Builds a controller over the fakes and puts the shared state back to a known start. The
// environment hooks capture this fixture's address, so it must stay where it was built and must
// not be copied or moved.
struct PushFixture {
    PushFixture() {
        // The services, the defaults and the environment are shared by the whole process. Without
        // these resets, updates, payloads or a stored user left by an earlier test would be
        // counted in this one.
        sdk::push::MarketingPushService::shared().resetForTesting();
        sdk::Application::shared().resetForTesting();
        sdk::UserDefaults::standard().removeObject(std::string(kZVUserKey));
        // Emptied before the coordinator is made further down: making one uses the store hook at
        // once, and a hook left by another test could point to locals that are gone.
        ZVPushEnvironment::shared() = {};
        ZVPushEnvironment::shared().window = [this] { return window; };
        // Stands in for the order screen. The id is noted before the empty controller is returned,
        // so the tests read from openedOrders which orders were opened and in what order.
        ZVPushEnvironment::shared().makeOrderDetail = [this](const std::string& orderId) {
            openedOrders.push_back(orderId);
            return std::make_shared<sdk::ViewController>();
        };
        window->setRootViewController(root);
        coordinator = ZVPushCoordinator::make(marketing);
        ZVPushController::Dependencies d;
        d.documentStoreClient = store;
        d.marketingPushCoordinator = marketing;
        // The dependencies take plain pointers to this service and to the push coordinator. Both
        // members are declared before the controller, so they are destroyed after it; keep that
        // order when adding members.
        d.vizPushNotification = &second;
        d.analytics = std::make_shared<MetrivoManager>(tracker, ZVService::make());
        d.service = service;
        d.pushCoordinator = coordinator.get();
        controller = std::make_shared<ZVPushController>(d);
    }
    ~PushFixture() {
        // The hooks hold a pointer to this fixture. They are cleared in the destructor body, which
        // runs before the members go, so no later caller reaches a dead window or list.
        ZVPushEnvironment::shared() = {};
        sdk::UserDefaults::standard().removeObject(std::string(kZVUserKey));
    }
    // Writes the user in its stored text form under the key that the controller reads, so the
    // decoding is exercised too and not just the code.
    static void storeUser(std::int64_t code) {
        sdk::UserDefaults::standard().set(sdk::PropertyValue(consultant(code).storedText()), std::string(kZVUserKey));
    }
    // Builds a tap with just the two parts the tests vary, the request identifier and the user
    // info; the rest keeps its defaults.
    static sdk::NotificationResponse tap(const std::string& identifier, sdk::PropertyDictionary userInfo) {
        sdk::NotificationResponse response;
        response.notification.request.identifier = identifier;
        response.notification.request.content.userInfo = std::move(userInfo);
        return response;
    }

    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>();
    std::shared_ptr<sdk::ViewController> root = std::make_shared<sdk::ViewController>();
    std::vector<std::string> openedOrders;
    std::shared_ptr<FakeDocumentStore> store = std::make_shared<FakeDocumentStore>();
    // This initialiser runs before the constructor body, so the coordinator already refers to the
    // shared service when that is reset. "CD9" and "ID7" come back as CD_APLICACAO and
    // ID_APLICACAO in the registration test.
    std::shared_ptr<ZVMarketingPushCoordinator> marketing =
        std::make_shared<ZVMarketingPushCoordinator>("CD9", "ID7", sdk::push::MarketingPushService::shared());
    FakeSecondService second;
    std::shared_ptr<FakeTracker> tracker = std::make_shared<FakeTracker>();
    std::shared_ptr<FakeService> service = std::make_shared<FakeService>();
    std::shared_ptr<ZVPushCoordinator> coordinator;
    std::shared_ptr<ZVPushController> controller;
};

// A store opened ahead: nothing reads it until it is open, then the received pushes are watched
// and a saved push is announced; a coordinator gone by then is not called.
TEST(ZVPushCoordinator, WatchesTheReceivedPushesOnceTheStoreOpenedAhead) {
    ZVPushEnvironment::shared() = {};
    ZVCoreDataStack stack(sdk::test::makeTempDir("push-store-ahead") + "/Zadovov.sqlite");
    int contextReads = 0;
    // Counts how often the context is asked for, which shows whether the coordinator touched the
    // store before it was open.
    ZVPushEnvironment::shared().storeContext = [&] {
        ++contextReads;
        return stack.managedObjectContext();
    };
    std::vector<std::function<void()>> opened;
    // Holds the callback back instead of running it, so the test decides when the store counts as
    // open and can call the same callback twice.
    ZVPushEnvironment::shared().openStore = [&](std::function<void()> done) { opened.push_back(std::move(done)); };
    auto marketing = std::make_shared<ZVMarketingPushCoordinator>("CD9", "ID7", sdk::push::MarketingPushService::shared());

    auto coordinator = ZVPushCoordinator::make(marketing);
    EXPECT_EQ(contextReads, 0);
    // Making the coordinator has queued one opening but built no results controller yet.
    EXPECT_FALSE(coordinator->fetchedResultsController());
    ASSERT_EQ(opened.size(), 1u);
    opened[0]();
    EXPECT_EQ(contextReads, 1);
    ASSERT_TRUE(coordinator->fetchedResultsController());
    opened[0]();  // a second call does not watch twice
    EXPECT_EQ(contextReads, 1);

    int announced = 0;
    // Observed only after the watching has begun, so the count starts with the push saved below.
    auto token = sdk::NotificationCenter::defaultCenter().addObserver(
        std::string(ZVPushCoordinator::pushNotificationsChanged), nullptr, nullptr, [&](const sdk::Notification&) { ++announced; });
    // The same stack that the hook reads from, so the save reaches the results controller that
    // watches it.
    auto context = stack.managedObjectContext();
    auto push = context->insertNewObject(std::string(CDPush::entityName));
    ASSERT_TRUE(push);
    push->setValue("pushId", std::string("p-1"));
    ASSERT_TRUE(context->save());
    // At least one, not exactly one: the test leaves open how many announcements a single save
    // leads to.
    EXPECT_GE(announced, 1);
    // The observer writes to a local counter, so it has to leave the shared centre before the test
    // returns.
    sdk::NotificationCenter::defaultCenter().removeObserver(token);

    auto gone = ZVPushCoordinator::make(marketing);
    ASSERT_EQ(opened.size(), 2u);
    // The last owner goes while its opening is still pending. The callback runs afterwards, and
    // the count staying at 1 shows that it did not go on to read the context.
    gone.reset();
    opened[1]();
    EXPECT_EQ(contextReads, 1);
    // Both hooks refer to locals of this test and must not outlive them.
    ZVPushEnvironment::shared() = {};
}

// The actions are compared by position, so swapping the two fails here as much as renaming one.
// The categories come from a static method and need no fixture.
TEST(ZVPushController, OneExampleCategoryWithAcceptAndReject) {
    const auto categories = ZVPushController::notificationCategories();
    ASSERT_EQ(categories.size(), 1u);
    EXPECT_EQ(categories[0].identifier, "example");
    ASSERT_EQ(categories[0].actions.size(), 2u);
    EXPECT_EQ(categories[0].actions[0], (sdk::NotificationAction{"Accept", "Accept", 4}));
    EXPECT_EQ(categories[0].actions[1], (sdk::NotificationAction{"Reject", "Reject", 2}));
    EXPECT_TRUE(categories[0].intentIdentifiers.empty());
    EXPECT_EQ(categories[0].options, 1u);
}

// Takes the conditions for a write one at a time: a token, a stored user, and a user code other
// than 0. The single check for an empty list covers the three refused calls.
TEST(ZVPushController, TheTokenIsRecordedActiveAndInactiveForAStoredUserOnly) {
    PushFixture f;
    f.controller->sendDeviceToken();  // no token yet
    f.controller->currentToken = "tok-1";
    f.controller->sendDeviceToken();  // no stored user
    PushFixture::storeUser(0);
    f.controller->sendDeviceToken();  // user code 0
    EXPECT_TRUE(f.store->writes.empty());
    PushFixture::storeUser(1234);
    // Removal comes first so that the expected list shows both the flag and the order: {"tok-1",
    // 1234, false}, then {"tok-1", 1234, true}.
    f.controller->removeDeviceToken();
    f.controller->sendDeviceToken();
    EXPECT_EQ(f.store->writes, (std::vector<FakeDocumentStore::Write>{{"tok-1", 1234, false}, {"tok-1", 1234, true}}));
}

TEST(ZVPushController, AnUndecodableStoredUserIsNoUser) {
    PushFixture f;
    // With a token in place, the unreadable user is the one thing left that can hold the write
    // back.
    f.controller->currentToken = "tok-1";
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("{not json")), std::string(kZVUserKey));
    f.controller->sendDeviceToken();
    EXPECT_TRUE(f.store->writes.empty());
}

TEST(ZVPushController, RegisteringAConsultantSendsHerAttributesToBothServices) {
    struct Case {
        std::optional<std::string> email;
        // The updates in the order they are sent: application, then country and person, then the
        // address. They are separate calls, and without an address the third is not made at all.
        std::vector<sdk::push::MarketingPushService::Attributes> updates;
        // The second service differs here: a missing address still sets its key, with an empty
        // text.
        std::string builderEmail;
    };
    const std::vector<Case> cases{
        {std::nullopt,
         {{{"CD_APLICACAO", "CD9"}, {"ID_APLICACAO", "ID7"}}, {{"CD_PAIS", "AR"}, {"CD_PESSOA", "1234"}}},
         ""},
        {"ana@demo.test",
         {{{"CD_APLICACAO", "CD9"}, {"ID_APLICACAO", "ID7"}},
          {{"CD_PAIS", "AR"}, {"CD_PESSOA", "1234"}},
          {{"Email", "ana@demo.test"}}},
         "ana@demo.test"},
    };
    // A fresh fixture for each case resets the shared marketing service; otherwise the second case
    // would also find the two updates of the first.
    for (const auto& c : cases) {
        PushFixture f;
        f.controller->registerUser("AR", 1234, c.email);
        EXPECT_EQ(sdk::push::MarketingPushService::shared().attributeUpdates(), c.updates);
        ASSERT_EQ(f.second.builders.size(), 1u);
        const auto& built = f.second.builders[0].build();
        EXPECT_EQ(built.at(std::string(VizPushNotification::VizPushNotificationParametersBuilder::userEmailKey)), c.builderEmail);
    }
    PushFixture f;
    // Country and code are both required. With either missing, neither service hears anything,
    // even though an address is given.
    f.controller->registerUser(std::nullopt, 1234, "a@b.c");
    f.controller->registerUser("AR", std::nullopt, "a@b.c");
    EXPECT_TRUE(sdk::push::MarketingPushService::shared().attributeUpdates().empty());
    EXPECT_TRUE(f.second.builders.empty());
}

TEST(ZVPushController, EveryPushWithAnOrderIdOpensTheOrderOnTheTopMostScreenAndOneWithoutNone) {
    PushFixture f;
    auto presented = std::make_shared<sdk::ViewController>();
    // A screen over the root makes the top-most screen differ from the root, so presenting on the
    // root itself would be noticed.
    f.root->present(presented, false);
    sdk::test::drainMainQueue();
    int completions = 0;
    f.controller->didReceive(sdk::UserNotificationCenter::current(), PushFixture::tap("req-1", {{"orderId", "12345"}}),
                             [&] { ++completions; });
    f.controller->didReceive(sdk::UserNotificationCenter::current(), PushFixture::tap("req-2", {}), [&] { ++completions; });
    // The id is a number here, not text: it opens no order, but the completion still runs and the
    // payload still counts.
    f.controller->didReceive(sdk::UserNotificationCenter::current(), PushFixture::tap("req-3", {{"orderId", 777}}),
                             [&] { ++completions; });
    f.controller->willPresent(sdk::UserNotificationCenter::current(), PushFixture::tap("req-4", {{"orderId", "9"}}).notification,
                              [](sdk::PresentationOptions options) { EXPECT_EQ(options, sdk::PresentationOptions::none); });
    f.controller->handleRemoteNotification(&sdk::Application::shared(), {{"orderId", "8"}}, [](int) {});
    // Lets the work queued on the main queue finish before the screens and orders are looked at.
    sdk::test::drainMainQueue();
    // Three taps, three completions, including the two that opened nothing.
    EXPECT_EQ(completions, 3);
    // Tapped, shown in front and handed over alike; no id, or an id that is no text, opens nothing.
    EXPECT_EQ(f.openedOrders, (std::vector<std::string>{"12345", "9", "8"}));
    // The order screen arrives inside a navigation controller. The chain is root, presented, then
    // one navigation controller each for 12345, 9 and 8.
    auto navigation = std::dynamic_pointer_cast<sdk::NavigationController>(presented->presentedViewController());
    ASSERT_TRUE(navigation);
    // Each one over the one before: the top-most screen receives the next.
    auto second = std::dynamic_pointer_cast<sdk::NavigationController>(navigation->presentedViewController());
    ASSERT_TRUE(second);
    EXPECT_TRUE(std::dynamic_pointer_cast<sdk::NavigationController>(second->presentedViewController()));
    // Every push reached the in-app messages.
    EXPECT_EQ(sdk::push::MarketingPushService::shared().inAppPayloads().size(), 5u);
}

TEST(ZVPushController, ATappedPushLogsItsRequestAndAHandedOverPushItsView) {
    PushFixture f;
    f.service->impersonated = true;
    f.controller->didReceive(sdk::UserNotificationCenter::current(), PushFixture::tap("req-1", {{"_drov", "1"}}), [] {});
    // A start value that shows whether the completion ran at all.
    int result = -1;
    // No application is passed, and the push is still logged and answered.
    f.controller->handleRemoteNotification(nullptr, {{"_drov", "1"}}, [&](int r) { result = r; });
    ASSERT_EQ(f.tracker->events.size(), 2u);
    EXPECT_EQ(f.tracker->events[0].first, "select_content");
    // Names the key on a mismatch, since the compared values alone would not tell which parameter
    // was wrong.
    for (const auto& [key, value] : std::map<std::string, std::string>{
             {"content_type", "push"}, {"category", "push"}, {"action", "click"}, {"label", "req-1"}, {"impersonated", "true"}})
        EXPECT_EQ(f.tracker->events[0].second.at(key), value) << key;
    // While impersonating, the impersonation parameters join the event.
    EXPECT_EQ(f.tracker->events[0].second.at("salesManagement_imp"), "null");
    EXPECT_EQ(f.tracker->events[1].first, "view_content");
    EXPECT_EQ(f.tracker->events[1].second.at("action"), "view");
    // A handed-over push arrives as a bare dictionary without a request identifier, so the label
    // is the text "null" where the tap had "req-1".
    EXPECT_EQ(f.tracker->events[1].second.at("label"), "null");
    EXPECT_EQ(result, ZVPushController::newData);
    // The two ways stay apart: the tap reaches the second service as a request, the handed-over
    // push as content, one each.
    EXPECT_EQ(f.second.requests, std::vector<std::string>{"req-1"});
    EXPECT_EQ(f.second.contents.size(), 1u);
    EXPECT_EQ(sdk::push::MarketingPushService::shared().presentedCategories().size(), 1u);
}

TEST(ZVPushController, OnlyAPushHandedOverWhileRunningIsPresentedByTheService) {
    PushFixture f;
    auto& app = sdk::Application::shared();
    f.controller->willPresent(sdk::UserNotificationCenter::current(), {}, [](sdk::PresentationOptions) {});
    f.controller->didReceive(sdk::UserNotificationCenter::current(), PushFixture::tap("r", {}), [] {});
    // Checked before the application is launched, so the count at the end can only come from the
    // two handed-over pushes.
    EXPECT_TRUE(sdk::push::MarketingPushService::shared().presentedNotifications().empty());
    app.finishLaunching();
    app.becomeActive();
    f.controller->handleRemoteNotification(&app, {{"a", 1}}, [](int) {});
    // Active and background both count as running: one push in each state gives the 2 expected
    // below.
    app.enterBackground();
    f.controller->handleRemoteNotification(&app, {{"a", 2}}, [](int) {});
    EXPECT_EQ(sdk::push::MarketingPushService::shared().presentedNotifications().size(), 2u);
    // The application is shared, so its background state is not left to a later test that builds
    // no fixture.
    app.resetForTesting();
}

TEST(ZVPushController, AuthorisationWithoutAnErrorRegistersForRemoteNotifications) {
    PushFixture f;
    auto& app = sdk::Application::shared();
    // The refusal goes first because a registration would stay in place: after a success, the
    // check for false could not hold.
    f.controller->handleAuthorization(sdk::Error{"auth", 1, "denied", {}}, app);
    // Drained before the negative check too, so that a registration merely waiting in the queue
    // would be caught.
    sdk::test::drainMainQueue();
    EXPECT_FALSE(app.isRegisteredForRemoteNotifications());
    f.controller->handleAuthorization(std::nullopt, app);
    sdk::test::drainMainQueue();
    EXPECT_TRUE(app.isRegisteredForRemoteNotifications());
}

// Goes through the notification centre instead of calling the controller, which also checks that
// the controller works as its delegate.
TEST(ZVPushController, AForegroundPushIsNotShownAndStillOpensItsOrder) {
    PushFixture f;
    auto& center = sdk::UserNotificationCenter::current();
    center.setAuthorizationStatus(sdk::AuthorizationStatus::authorized);
    center.setDelegate(f.controller);
    center.setApplicationInForeground(true);
    sdk::NotificationRequest request;
    request.identifier = "fg-1";
    request.content.userInfo = {{"orderId", "55"}};
    center.simulateDelivery(request);
    sdk::test::drainMainQueue();
    // Stops the test here when nothing was presented, because back() on an empty list is
    // undefined.
    ASSERT_FALSE(center.presentations().empty());
    // Reads the last entry, since the centre is shared and may hold presentations from before.
    EXPECT_EQ(center.presentations().back().options, sdk::PresentationOptions::none);
    EXPECT_EQ(sdk::push::MarketingPushService::shared().inAppPayloads().size(), 1u);
    EXPECT_EQ(f.openedOrders, std::vector<std::string>{"55"});
    // The centre outlives the fixture, while the controller keeps plain pointers into it, so no
    // later delivery may reach this controller.
    center.setDelegate(nullptr);
    center.setApplicationInForeground(false);
}

// Turns each type into its text and back, so a case missing from either direction fails. Unknown
// input, such as "sms" or the status 2, gives an empty result instead of a default.
TEST(ZVPushNotification, RawValuesOfTypeAndStatus) {
    for (auto type : {ZVPushNotificationType::none, ZVPushNotificationType::openApp, ZVPushNotificationType::url,
                      ZVPushNotificationType::dial})
        EXPECT_EQ(pushNotificationTypeFromRawValue(rawValue(type)), type);
    EXPECT_EQ(rawValue(ZVPushNotificationType::openApp), "openApp");
    EXPECT_FALSE(pushNotificationTypeFromRawValue("sms"));
    EXPECT_EQ(pushNotificationStatusFromRawValue(1), ZVPushNotificationStatus::read);
    EXPECT_EQ(pushNotificationStatusFromRawValue(0), ZVPushNotificationStatus::undetermined);
    EXPECT_FALSE(pushNotificationStatusFromRawValue(2));
}

TEST(ZVMarketingPushCoordinator, StartAnnouncesTheLaunchAndTheCodeZeroIsSentAsText) {
    // No fixture here, so the test clears the updates of earlier tests itself; the size check
    // below depends on it.
    sdk::push::MarketingPushService::shared().resetForTesting();
    ZVMarketingPushCoordinator coordinator("", "", sdk::push::MarketingPushService::shared());
    coordinator.start();
    EXPECT_TRUE(sdk::push::MarketingPushService::shared().hasLaunched());
    // Code 0 is sent as "0" here, although the token record above treats a stored user with code 0
    // as no user. Without an address there are two updates, and the empty application codes are
    // still sent.
    coordinator.updateUserAttributes("BR", 0, std::nullopt);
    const auto updates = sdk::push::MarketingPushService::shared().attributeUpdates();
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(updates[0], (sdk::push::MarketingPushService::Attributes{{"CD_APLICACAO", ""}, {"ID_APLICACAO", ""}}));
    EXPECT_EQ(updates[1].at("CD_PESSOA"), "0");
}

TEST(ZVWebViewAction, OnlyAWebAddressOpensTheInAppBrowser) {
    auto root = std::make_shared<sdk::ViewController>();
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(root);
    // The action asks this function for the screen to present on, so the test can watch a single
    // known controller.
    ZVWebViewAction action([root] { return root; });
    // In turn: no parameters, no value, a value that is not text, text that is no address, two
    // schemes other than web ones, and a web scheme without a host.
    const std::vector<std::optional<sdk::PropertyDictionary>> refused{
        std::nullopt,
        sdk::PropertyDictionary{},
        sdk::PropertyDictionary{{"value", 42}},
        sdk::PropertyDictionary{{"value", "not an address"}},
        sdk::PropertyDictionary{{"value", "javascript:alert(1)"}},
        sdk::PropertyDictionary{{"value", "file:///etc/hosts"}},
        sdk::PropertyDictionary{{"value", "https://"}},
    };
    for (const auto& a : refused) {
        action.handleAction(a);
        // The presentation may be queued, so the check waits for the queue; otherwise a browser
        // that opens late would go unnoticed.
        sdk::test::drainMainQueue();
        EXPECT_FALSE(root->presentedViewController());
    }
    // Plain http is accepted as well as https, and the address reaches the browser unchanged.
    for (const std::string address : {"https://promo.example/oferta", "http://promo.example/oferta"}) {
        SCOPED_TRACE(address);
        action.handleAction(sdk::PropertyDictionary{{"value", address}});
        sdk::test::drainMainQueue();
        auto browser = std::dynamic_pointer_cast<sdk::SafariViewController>(root->presentedViewController());
        ASSERT_TRUE(browser);
        EXPECT_EQ(browser->url(), address);
        // Taken down before the next address; otherwise the second round would find the browser of
        // the first still presented on the root.
        root->dismiss(false);
        sdk::test::drainMainQueue();
    }
}

}  // namespace
}  // namespace Zadovov::push_test
