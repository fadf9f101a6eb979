// UserNotificationCenterTest.cpp — authorisation answers, settings, categories, scheduling and delivery.
#include <sdk/system/UserNotificationCenter.h>

#include <atomic>
#include <mutex>

#include <gtest/gtest.h>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/testing/Testing.h>

namespace user_notification_center_test {

namespace {

using sdk::AuthorizationOptions;
using sdk::AuthorizationStatus;
using sdk::UserNotificationCenter;

// Tests the notification centre from the permission question through scheduling to delivery and
// the user's response. The centre is a shared object, so a test puts it in the authorisation state
// it needs before acting. Some callbacks come on a background queue; for these the tests run the
// main queue until an atomic flag is set, and timed requests are driven by a manual clock.
// Presenter is the delegate that records what is shown and answered.
constexpr auto kAlertSoundBadge = AuthorizationOptions::alert | AuthorizationOptions::sound | AuthorizationOptions::badge;

// Carries one authorisation answer from the callback's thread to the test. onMainThread starts as
// true, so the check for a background answer passes only if the callback has really run elsewhere.
struct Answer {
    std::mutex mutex;
    std::atomic<bool> done{false};
    bool granted = false;
    std::optional<sdk::Error> error;
    bool onMainThread = true;
};

// Turns the asynchronous request into a blocking one by running the main queue until the answer is
// in. The callback holds its own share of the Answer, so the record lives as long as either side
// needs it.
std::shared_ptr<Answer> requestAuthorization(AuthorizationOptions options) {
    auto answer = std::make_shared<Answer>();
    UserNotificationCenter::current().requestAuthorization(options, [answer](bool granted, const std::optional<sdk::Error>& e) {
        std::lock_guard<std::mutex> lock(answer->mutex);
        answer->granted = granted;
        answer->error = e;
        answer->onMainThread = sdk::DispatchQueue::isMainThread();
        // Set last: a reader that sees done as true can rely on the other fields having been
        // written.
        answer->done = true;
    });
    sdk::test::runMainQueueUntil([&] { return answer->done.load(); });
    return answer;
}

class Presenter : public sdk::UserNotificationCenterDelegate {
public:
    // The test reads this same field when checking the recorded presentation, so the first
    // completion must win over the later none.
    sdk::PresentationOptions options = sdk::PresentationOptions::banner | sdk::PresentationOptions::sound;
    std::vector<sdk::UserNotification> presented;
    std::vector<sdk::NotificationResponse> responses;
    void willPresent(UserNotificationCenter&, const sdk::UserNotification& n,
                     std::function<void(sdk::PresentationOptions)> completion) override {
        presented.push_back(n);
        completion(options);
        completion(sdk::PresentationOptions::none);  // a second call is ignored
    }
    void didReceive(UserNotificationCenter&, const sdk::NotificationResponse& r, std::function<void()> completion) override {
        EXPECT_TRUE(sdk::DispatchQueue::isMainThread());
        responses.push_back(r);
        completion();
    }
};

// Without a trigger the request carries no time of its own; the badge of 3 is what the centre's
// badge count shows after a delivery.
sdk::NotificationRequest request(std::string id, std::optional<sdk::NotificationTrigger> trigger = std::nullopt) {
    sdk::NotificationRequest r;
    r.identifier = std::move(id);
    r.content.title = "Pedido";
    r.content.body = "Tu pedido fue enviado";
    r.content.badge = 3;
    r.trigger = trigger;
    return r;
}

TEST(UserNotificationCenter, TheFirstRequestAsksThePolicyAndLaterOnesReuseTheAnswer) {
    struct Case {
        const char* name;
        bool grant;
        AuthorizationStatus status;
    };
    for (const auto& c : {Case{"granted", true, AuthorizationStatus::authorized},
                          Case{"denied", false, AuthorizationStatus::denied}}) {
        SCOPED_TRACE(c.name);
        auto& center = UserNotificationCenter::current();
        // The centre remembers an answer, so the state is put back before each case; otherwise the
        // policy would not be asked in the second one.
        center.setAuthorizationStatus(AuthorizationStatus::notDetermined);
        std::vector<AuthorizationOptions> asked;
        // grant is copied from the case, while asked is reached by reference so the test can count
        // how often the policy ran.
        center.setAuthorizationPolicy([&, grant = c.grant](AuthorizationOptions o) {
            asked.push_back(o);
            return UserNotificationCenter::AuthorizationAnswer{grant, std::nullopt};
        });
        auto first = requestAuthorization(kAlertSoundBadge);
        EXPECT_EQ(first->granted, c.grant);
        EXPECT_FALSE(first->error);
        EXPECT_FALSE(first->onMainThread);  // the platform answers on a background queue
        auto second = requestAuthorization(kAlertSoundBadge);
        EXPECT_EQ(second->granted, c.grant);
        // Two requests but one entry: the second was answered from the stored status.
        ASSERT_EQ(asked.size(), 1u);
        // Three separate option bits are set, 1 + 2 + 4 = 7, so the policy received the whole
        // combination.
        EXPECT_EQ(sdk::rawValue(asked[0]), 7u);
        EXPECT_EQ(center.authorizationStatus(), c.status);
    }
}

TEST(UserNotificationCenter, APolicyErrorLeavesTheQuestionOpen) {
    auto& center = UserNotificationCenter::current();
    sdk::Error failure{"UNErrorDomain", 1, "Notifications are not allowed", {}};
    // The policy says yes and gives an error at once. The error wins: the caller sees a refusal,
    // and the status stays undetermined.
    center.setAuthorizationPolicy([&](AuthorizationOptions) { return UserNotificationCenter::AuthorizationAnswer{true, failure}; });
    auto answer = requestAuthorization(kAlertSoundBadge);
    EXPECT_FALSE(answer->granted);
    EXPECT_EQ(answer->error, failure);
    EXPECT_EQ(center.authorizationStatus(), AuthorizationStatus::notDetermined);
}

TEST(UserNotificationCenter, TheAnswerIsKeptForALaterRunOfTheSameInstallation) {
    auto& center = UserNotificationCenter::current();
    center.setAuthorizationPolicy([](AuthorizationOptions) { return UserNotificationCenter::AuthorizationAnswer{false, {}}; });
    requestAuthorization(kAlertSoundBadge);
    // A new run: the state is read again from the data root.
    auto copy = sdk::test::makeTempDir("other-install");
    ::setenv("ZV_DATA_ROOT", copy.c_str(), 1);
    // The denial was stored under the first data root, so under the new one the question counts as
    // never asked.
    EXPECT_EQ(center.authorizationStatus(), AuthorizationStatus::notDetermined);
    ::setenv("ZV_DATA_ROOT", sdk::test::dataRoot().c_str(), 1);
    // Back at the first root the denial is found again, which shows that the status follows the
    // data root and is not just held in memory.
    EXPECT_EQ(center.authorizationStatus(), AuthorizationStatus::denied);
    EXPECT_EQ(center.authorizationPrompts(), 0);  // the reloaded state asked nobody
}

TEST(UserNotificationCenter, SettingsFollowTheGrantedOptions) {
    auto& center = UserNotificationCenter::current();
    // Sound is left out on purpose, so its setting must come back disabled although the
    // application is authorised.
    center.setAuthorizationStatus(AuthorizationStatus::authorized, AuthorizationOptions::alert | AuthorizationOptions::badge);
    std::atomic<bool> done{false};
    sdk::NotificationSettings settings;
    center.getNotificationSettings([&](const sdk::NotificationSettings& s) {
        settings = s;
        // The flag follows the copy, so settings is complete once the wait below ends.
        done = true;
    });
    sdk::test::runMainQueueUntil([&] { return done.load(); });
    EXPECT_EQ(settings.authorizationStatus, AuthorizationStatus::authorized);
    EXPECT_EQ(settings.alertSetting, sdk::NotificationSetting::enabled);
    EXPECT_EQ(settings.badgeSetting, sdk::NotificationSetting::enabled);
    EXPECT_EQ(settings.soundSetting, sdk::NotificationSetting::disabled);
}

TEST(UserNotificationCenter, CategoriesAreASetByIdentifier) {
    auto& center = UserNotificationCenter::current();
    // Two entries share the identifier "order". The later one replaces the earlier, so two
    // categories remain and the action kept is "dismiss", not "open".
    center.setNotificationCategories({{"order", {{"open", "Abrir", 4}}, {}, 0}, {"promo", {}, {}, 0},
                                      {"order", {{"dismiss", "Cerrar", 0}}, {}, 0}});
    auto categories = center.notificationCategories();
    ASSERT_EQ(categories.size(), 2u);
    EXPECT_EQ(categories[0].identifier, "order");
    EXPECT_EQ(categories[0].actions.at(0).identifier, "dismiss");
}

TEST(UserNotificationCenter, ATimedRequestIsDeliveredWhenItsTimeComesAndTheDelegateDecidesHowItShows) {
    sdk::test::ScopedManualClock clock;
    auto& center = UserNotificationCenter::current();
    center.setAuthorizationStatus(AuthorizationStatus::authorized, kAlertSoundBadge);
    auto presenter = std::make_shared<Presenter>();
    center.setDelegate(presenter);
    center.add(request("r1", sdk::NotificationTrigger::after(30)));
    // Lets the queued work of add finish before the pending list is counted and the clock is
    // moved.
    sdk::test::drainMainQueue();
    EXPECT_EQ(center.pendingRequests().size(), 1u);
    // One second short of the 30 set on the trigger: nothing may show yet. The next advance makes
    // 29 + 1 = 30 and delivers.
    clock.advance(29);
    EXPECT_TRUE(presenter->presented.empty());
    clock.advance(1);
    ASSERT_EQ(presenter->presented.size(), 1u);
    EXPECT_TRUE(center.pendingRequests().empty());
    ASSERT_EQ(center.presentations().size(), 1u);
    EXPECT_EQ(center.presentations()[0].options, presenter->options);
    EXPECT_EQ(center.deliveredNotifications().size(), 1u);
    // Taken from the badge in the delivered request's content.
    EXPECT_EQ(center.badgeCount(), 3);
}

TEST(UserNotificationCenter, RemovedOrUnauthorisedRequestsAreNeverDelivered) {
    sdk::test::ScopedManualClock clock;
    auto& center = UserNotificationCenter::current();
    auto presenter = std::make_shared<Presenter>();
    center.setDelegate(presenter);
    center.setAuthorizationStatus(AuthorizationStatus::authorized, kAlertSoundBadge);
    center.add(request("removed", sdk::NotificationTrigger::after(10)));
    // Withdrawn before its time, so reaching the full 10 seconds must deliver nothing.
    center.removePendingNotificationRequests({"removed"});
    clock.advance(10);
    EXPECT_TRUE(presenter->presented.empty());

    center.setAuthorizationStatus(AuthorizationStatus::denied);
    // Even a push that arrives directly is dropped while permission is denied: the delegate is not
    // asked, and the delivered list stays empty.
    center.simulateDelivery(request("push", sdk::NotificationTrigger::push()));
    sdk::test::drainMainQueue();
    EXPECT_TRUE(presenter->presented.empty());
    EXPECT_TRUE(center.deliveredNotifications().empty());
}

TEST(UserNotificationCenter, InvalidRequestsAreRefusedWithAnError) {
    auto& center = UserNotificationCenter::current();
    // The first has an empty identifier. The second passes true as the trigger's second argument
    // with an interval of 5, whereas the shorter form used elsewhere is accepted.
    for (auto r : {request(""), request("fast", sdk::NotificationTrigger::after(5, true))}) {
        SCOPED_TRACE(r.identifier);
        std::atomic<bool> done{false};
        std::optional<sdk::Error> error;
        center.add(r, [&](const std::optional<sdk::Error>& e) {
            error = e;
            done = true;
        });
        sdk::test::runMainQueueUntil([&] { return done.load(); });
        EXPECT_TRUE(error.has_value());
    }
    // A refused request must leave nothing behind in the pending list.
    EXPECT_TRUE(center.pendingRequests().empty());
}

TEST(UserNotificationCenter, ResponsesReachTheDelegateOnTheMainQueue) {
    auto& center = UserNotificationCenter::current();
    EXPECT_FALSE(center.simulateResponse({}));  // no delegate
    auto presenter = std::make_shared<Presenter>();
    center.setDelegate(presenter);
    sdk::NotificationResponse response;
    response.notification.request = request("r1");
    response.actionIdentifier = "open";
    EXPECT_TRUE(center.simulateResponse(response));
    // This count rises once the delegate has called its completion, so the recorded response is
    // there to read when the wait ends.
    sdk::test::runMainQueueUntil([&] { return center.completedResponses() == 1; });
    ASSERT_EQ(presenter->responses.size(), 1u);
    EXPECT_EQ(presenter->responses[0].actionIdentifier, "open");
}

}  // namespace

}  // namespace user_notification_center_test
