// ImpersonationTest.cpp — a leader acting as one of her consultants and leaving it, driven
// through the code alert against the local back end; a consultant without the right, and a code
// the gateway does not resolve, change nothing.
#include <gtest/gtest.h>

#include <sdk/ui/Alerts.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Window.h>

#include "AuthTestSupport.h"
#include "platform/authentication/impersonation/PersonateInteractor.h"
#include "platform/authentication/impersonation/ZVImpersonationSession.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/graphql/clients/GraphQLCalendarEventsClients.h"
#include "platform/rest/clients/ZVRestSettings.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov::test::impersonation_test {
namespace {

// Drives the impersonation menu actions and the base screens' session actions over one session
// service, on a window whose navigation holds a plain screen. A test signs in with signInAs(),
// asks for a code through personate and answers the alert with acceptAlert(); the outcome is then
// read from the service, the router, the stored user and the alert on the screen. The logger and
// the updater just record, so whole sequences of events and flags can be compared in order. The
// sign-in has to come before the request, because the right to impersonate depends on who is
// signed in.
class RecordingUpdater final : public GraphQLUserSessionUpdaterProtocol {
public:
    void update(bool isImpersonated) override { flags.push_back(isImpersonated); }
    std::vector<bool> flags;
};

class ImpersonationTest : public AuthTest {
protected:
    void SetUp() override {
        AuthTest::SetUp();
        storeCountry("MEXICO");
        router = std::make_shared<ZVRouter>();
        ZVService::Dependencies d;
        // The service talks through the fixture's own client, so a header changed on client()
        // later in a test also reaches the service's requests.
        d.client = client();
        d.router = router;
        service = ZVService::make(std::move(d));
        updater = std::make_shared<RecordingUpdater>();
        // Flattens an event to name:action:label:impersonated, for example
        // "select_content:click:1001:false". The at() calls throw when a parameter is missing, so
        // an event logged without one of the three cannot slip through.
        auto logger = [this](const std::string& name, const std::map<std::string, std::string>& p) {
            events.push_back(name + ":" + p.at("action") + ":" + p.at("label") + ":" + p.at("impersonated"));
        };
        interactor = std::make_shared<PersonateInteractor>(service, router, logger, updater);
        personate = std::make_shared<PersonateMenuItemAction>("impersonate", interactor, logger);
        leave = std::make_shared<LeaveImpersonationMenuItemAction>("leaveImpersonation", interactor);
        // The plain screen is the navigation's root, and the alerts are looked for as its
        // presented controller; the window is made key because the session-expired alert is looked
        // up from the window.
        screen = std::make_shared<sdk::ViewController>();
        navigation = std::make_shared<sdk::NavigationController>(screen);
        window = std::make_shared<sdk::Window>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }

    // Signs in through the session service and keeps her as the current user.
    void signInAs(const std::string& code, const std::string& password) {
        ZVModelTokenRequest request;
        request.username = code;
        request.password = password;
        bool done = false;
        service->signIn(
            request,
            [&](std::optional<ZVUser> user) {
                // A missing user leaves the callback here with done still false, so the wait below
                // runs out and the helper fails as well.
                ASSERT_TRUE(user);
                sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string(user->userProfileString.value_or("ZK"))), "profile");
                storeCurrentUser(user);
                done = true;
            },
            [&](std::optional<ZVNetworkError>) { done = true; });
        ASSERT_TRUE(waitFor([&] { return done; }));
        ZVAuthSessionStorage().save(sdk::PropertyValue(static_cast<long long>(std::stoll(code))), "userIdLogged");
    }

    // Types the code into the alert and accepts it.
    void acceptAlert(const std::string& code) {
        auto alert = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
        ASSERT_TRUE(alert);
        ASSERT_EQ(alert->textFields().size(), 1u);
        EXPECT_EQ(alert->textFields().front()->keyboardType, sdk::KeyboardType::numberPad);
        ASSERT_TRUE(sdk::finder::type(alert->textFields().front(), code));
        ASSERT_TRUE(alert->tapAction("Aceptar"));
        // Takes the code alert off the screen, so that a later look at the presented controller
        // does not find it again.
        alert->dismiss(false);
    }
    // Gives -1 when no user is stored, which matches none of the codes used here, so a wait on a
    // code goes on instead of reading an empty optional.
    std::int64_t currentCode() const {
        auto user = loadStoredUser();
        return user ? user->code : -1;
    }
    // Compares the message and not just the type, because the alert that asks for the code is an
    // AlertController on the same screen.
    bool failureShown() const {
        auto alert = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
        return alert && alert->message == "No fue posible simular el acceso con este código.";
    }

    std::shared_ptr<ZVRouter> router;
    std::shared_ptr<ZVService> service;
    std::shared_ptr<RecordingUpdater> updater;
    std::shared_ptr<PersonateInteractor> interactor;
    std::shared_ptr<PersonateMenuItemAction> personate;
    std::shared_ptr<LeaveImpersonationMenuItemAction> leave;
    std::shared_ptr<sdk::ViewController> screen;
    std::shared_ptr<sdk::NavigationController> navigation;
    std::shared_ptr<sdk::Window> window;
    std::vector<std::string> events;
};

TEST_F(ImpersonationTest, TheLeaderActsAsHerConsultantAndLeavesIt) {
    signInAs(kLeaderCode, kLeaderPassword);
    ASSERT_EQ(currentCode(), 2002);
    // Read before acting, so that the same value can be expected both while she acts and after she
    // has left.
    const auto token = stored("accessToken");

    personate->impersonate(navigation, false);
    acceptAlert(kDemoCode);
    ASSERT_TRUE(waitFor([&] { return service->isImpersonated(); }));
    EXPECT_EQ(currentCode(), 1001);
    EXPECT_EQ(router->currentState, ZVAppState::home);
    EXPECT_EQ(stored("accessToken"), token);  // the leader's tokens stay
    EXPECT_EQ(updater->flags, std::vector<bool>{true});

    leave->impersonate(navigation, false);
    // Waits for the flag and the stored record together: either one may change first, and the
    // checks below need both settled.
    ASSERT_TRUE(waitFor([&] { return !service->isImpersonated() && currentCode() == 2002; }));
    EXPECT_EQ(updater->flags, (std::vector<bool>{true, false}));
    EXPECT_EQ(stored("accessToken"), token);
    // The first three entries belong to acting: the alert shown, the code accepted while not yet
    // acting, and the success. Leaving adds the fourth, a success that is still marked as
    // impersonated.
    EXPECT_EQ(events, (std::vector<std::string>{"view_content:view:null:false", "select_content:click:1001:false",
                                                "select_content:view:success:true", "select_content:view:success:true"}));
}

// The flow's events go through the application's analytics manager, which adds the consultant's
// parameters to those logged as impersonated.
TEST_F(ImpersonationTest, TheFlowsEventsGoThroughTheApplicationsAnalyticsManager) {
    // Keeps the event's name and label only. The any_cast throws unless the label was put in as a
    // std::string, so the logger has to pass exactly that type.
    struct RecordingManager final : MetrivoProtocol {
        void logEvent(Metrivo::MetrivoEventsConstants event, const Metrivo::MetrivoParams& parameters) override {
            logged.push_back(std::string(Metrivo::metrivoEventsConstants::event(event)) + ":" +
                             std::any_cast<std::string>(parameters.at("label")));
        }
        void logScreenView(const std::string&, const std::string&) override {}
        void setUserProperties() override {}
        std::vector<std::string> logged;
    };
    auto manager = std::make_shared<RecordingManager>();
    auto logger = metrivoEventLogger(manager);
    // The interactor and the action take their logger when they are made, so both are built again
    // on this one; the fixture's events list gets nothing from them.
    interactor = std::make_shared<PersonateInteractor>(service, router, logger, updater);
    personate = std::make_shared<PersonateMenuItemAction>("impersonate", interactor, logger);
    signInAs(kLeaderCode, kLeaderPassword);
    personate->impersonate(navigation, false);
    acceptAlert(kDemoCode);
    ASSERT_TRUE(waitFor([&] { return service->isImpersonated(); }));
    EXPECT_EQ(manager->logged, (std::vector<std::string>{"view_content:null", "select_content:1001", "select_content:success"}));
}

// What the session asked before acting (or before leaving it) is not answered again for the
// consultant it is for now: a workshop, asked by its id alone, has her attendants each time.
TEST_F(ImpersonationTest, AnswersKeptForOneConsultantDoNotStandForTheNext) {
    signInAs(kLeaderCode, kLeaderPassword);
    // One client serves all three requests, before, during and after acting, so an answer it kept
    // would show up in the next list. The local name hides the fixture's list of logged events.
    GraphQLEventsClient events(client());
    // Blocks until the answer is in, as the callback writes to locals by reference. A failed
    // request gives an empty list, which matches neither of the expected ones.
    auto attendantsOfWorkshop = [&] {
        std::vector<std::string> names;
        bool done = false;
        events.fetchEvent("1001", [&](Result<ZVEvent> result) {
            if (const auto* event = result.successValue(); event && event->attendants) {
                for (const auto& attendant : *event->attendants) names.push_back(attendant.name.value_or(""));
            }
            done = true;
        });
        EXPECT_TRUE(waitFor([&] { return done; }));
        return names;
    };
    const std::vector<std::string> leaders{"Ana Pérez", "Marta Gómez"};
    const std::vector<std::string> anas{"Lucía Rojas", "Ángela Torres", "Marta Gómez"};
    EXPECT_EQ(attendantsOfWorkshop(), leaders);

    personate->impersonate(navigation, false);
    acceptAlert(kDemoCode);
    ASSERT_TRUE(waitFor([&] { return service->isImpersonated(); }));
    EXPECT_EQ(attendantsOfWorkshop(), anas);

    leave->impersonate(navigation, false);
    ASSERT_TRUE(waitFor([&] { return !service->isImpersonated() && currentCode() == 2002; }));
    // The way back is checked too: the list fetched while she was acting must not be given to the
    // leader.
    EXPECT_EQ(attendantsOfWorkshop(), leaders);
}

// The header's change button asks while she acts already: the alert's events say so.
TEST_F(ImpersonationTest, ChangingTheConsultantLogsTheAlertAsActingAlready) {
    signInAs(kLeaderCode, kLeaderPassword);
    personate->impersonate(navigation, false);
    acceptAlert(kDemoCode);
    ASSERT_TRUE(waitFor([&] { return service->isImpersonated(); }));
    // Drops the events of the first impersonation, so the comparison below covers the change
    // alone.
    events.clear();
    // The second argument is what the alert's events carry as their impersonated parameter: with
    // true, showing the alert and accepting the code are both logged as ":true", where the first
    // request logged ":false".
    personate->impersonate(navigation, true);
    acceptAlert("4004");
    // Waits on the code, because isImpersonated() has been true since the first consultant and
    // would end the wait at once.
    ASSERT_TRUE(waitFor([&] { return currentCode() == 4004; }));
    EXPECT_TRUE(service->isImpersonated());
    EXPECT_EQ(events, (std::vector<std::string>{"view_content:view:null:true", "select_content:click:4004:true",
                                                "select_content:view:success:true"}));
}

TEST_F(ImpersonationTest, AConsultantWithoutTheRightCannotImpersonate) {
    signInAs(kDemoCode, kDemoPassword);
    const auto profile = sdk::UserDefaults::standard().string("profile");
    personate->impersonate(navigation, false);
    // The leader's code belongs to a real consultant, so the refusal comes from the missing right
    // and not from an unknown code.
    acceptAlert(kLeaderCode);
    sdk::test::drainMainQueue();
    EXPECT_TRUE(failureShown());
    EXPECT_FALSE(service->isImpersonated());
    EXPECT_EQ(currentCode(), 1001);
    EXPECT_EQ(sdk::UserDefaults::standard().string("profile"), profile);
    // No flag at all, not even a false one: a refused attempt must not touch the updater.
    EXPECT_TRUE(updater->flags.empty());
}

TEST_F(ImpersonationTest, AFailedAttemptLeavesTheLeaderAsSheWas) {
    signInAs(kLeaderCode, kLeaderPassword);
    const auto profile = sdk::UserDefaults::standard().string("profile");
    // Three ways to fail: nothing typed, text that is not wholly a number, and a number the
    // gateway finds no consultant for. The last needs an answer from the back end, hence the wait
    // below.
    for (const std::string code : {"", "12ab", "99999"}) {
        personate->impersonate(navigation, false);
        acceptAlert(code);
        ASSERT_TRUE(waitFor([&] { return failureShown(); })) << code;
        EXPECT_FALSE(service->isImpersonated());
        EXPECT_EQ(currentCode(), 2002);
        EXPECT_EQ(sdk::UserDefaults::standard().string("profile"), profile);
        // The failure alert has to go before the next pass, or acceptAlert() would find it in
        // place of the one that asks for the code.
        screen->presentedViewController()->dismiss(false);
        sdk::test::drainMainQueue();
    }
    // The outcome event says impersonated "true" even after a failed attempt, so that parameter
    // cannot be read as the state of the session, which is still false here.
    EXPECT_EQ(events.back(), "select_content:view:unsuccess:true");
}

// Nobody is signed in here, and both actions have to return before they reach the log when there
// is no navigation to show anything on.
TEST_F(ImpersonationTest, WithoutANavigationControllerNothingIsShownOrLogged) {
    personate->impersonate(nullptr, false);
    leave->impersonate(nullptr, false);
    EXPECT_TRUE(events.empty());
}

TEST_F(ImpersonationTest, TheBaseScreensSessionActionsCheckTheRightAndReportTheOutcome) {
    // These actions take the code directly and report through a callback, without an alert. The
    // same object is used for both sign-ins, so the right has to be looked up at each call.
    ZVImpersonationSessionActions actions(interactor);
    signInAs(kDemoCode, kDemoPassword);
    EXPECT_FALSE(actions.canImpersonate());
    std::optional<bool> outcome;
    actions.impersonate(2002, [&](bool ok) { outcome = ok; });
    ASSERT_TRUE(waitFor([&] { return outcome.has_value(); }));
    EXPECT_FALSE(*outcome);
    EXPECT_EQ(currentCode(), 1001);

    signInAs(kLeaderCode, kLeaderPassword);
    EXPECT_TRUE(actions.canImpersonate());
    // Emptied before each request; otherwise the wait would see the previous outcome and end
    // before the new answer.
    outcome.reset();
    actions.impersonate(99999, [&](bool ok) { outcome = ok; });
    ASSERT_TRUE(waitFor([&] { return outcome.has_value(); }));
    EXPECT_FALSE(*outcome);
    EXPECT_EQ(currentCode(), 2002);
    outcome.reset();
    actions.impersonate(1001, [&](bool ok) { outcome = ok; });
    ASSERT_TRUE(waitFor([&] { return outcome.has_value(); }));
    EXPECT_TRUE(*outcome);
    EXPECT_TRUE(service->isImpersonated());
    EXPECT_TRUE(actions.canImpersonate());  // the leader's right stays while she acts as her consultant

    // Her own code is loaded like any other: the session stays impersonated, and only the
    // leave action ends it.
    outcome.reset();
    actions.impersonate(2002, [&](bool ok) { outcome = ok; });
    ASSERT_TRUE(waitFor([&] { return outcome.has_value(); }));
    EXPECT_TRUE(*outcome);
    EXPECT_TRUE(service->isImpersonated());
    EXPECT_EQ(currentCode(), 2002);
    // Leaving would have added a false, so a last flag of true shows that going back to her own
    // code did not count as leaving.
    EXPECT_EQ(updater->flags.back(), true);
}

// A renewal the back end refuses while she acts as one of her consultants: the session is
// cleared, one session-expired alert comes over the top-most screen, and its one action ends
// the impersonation, logs out and takes the application to the sign-in.
TEST_F(ImpersonationTest, ARefusedRenewalShowsTheExpiredAlertWhoseActionEndsTheSession) {
    ZVSessionActions::setShared(std::make_shared<ZVImpersonationSessionActions>(interactor));
    ZVSessionExpiryObserver observer;
    signInAs(kLeaderCode, kLeaderPassword);
    std::optional<bool> outcome;
    ZVImpersonationSessionActions(interactor).impersonate(1001, [&](bool ok) { outcome = ok; });
    ASSERT_TRUE(waitFor([&] { return outcome.has_value(); }));
    ASSERT_TRUE(service->isImpersonated());
    // A second screen on the stack tells the top-most screen apart from the root; the check on the
    // navigation below shows that the alert came over it without changing the stack.
    auto top = std::make_shared<sdk::ViewController>();
    navigation->pushViewController(top, false);
    sdk::test::drainMainQueue();

    client()->setDefaultHeader("expired-access-token", "Authorization");  // the gateway refuses the key
    bool answered = false;
    // Any request that needs the token would do. The callback ignores its arguments, since a
    // refusal counts as an answer too.
    service->openWebPage(std::string("https://pages.example/k?t={token}"), [&](auto, auto) { answered = true; });
    // Over the top-most screen of the key window (whatever root an earlier sign-in left it).
    const auto shownAlert = [&] { return std::dynamic_pointer_cast<sdk::AlertController>(window->topViewController()); };
    // The callback and the alert may come in either order, so both are awaited.
    ASSERT_TRUE(waitFor([&] { return answered && shownAlert() != nullptr; }));
    sdk::test::drainMainQueue();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), localized("logout.error_authentication_message"));
    // A title equal to its key would mean that no text was found, and the comparison above would
    // then hold for nothing.
    EXPECT_NE(alert->title(), "logout.error_authentication_message");
    EXPECT_TRUE(alert->isModalInPresentation);
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_EQ(navigation->topViewController(), top);

    // Set to home first, so that reaching login below can only come from the alert's action.
    router->currentState = ZVAppState::home;
    ASSERT_TRUE(alert->tapAction(localized("logout.error_authentication_action")));
    ASSERT_TRUE(waitFor([&] { return router->currentState == ZVAppState::login; }));
    EXPECT_FALSE(service->isImpersonated());
    EXPECT_FALSE(observer.isShowingAlert());
    EXPECT_FALSE(service->resumeStoredSession());
    // Taken back at the end, so that later tests do not find shared actions that hold this
    // fixture's interactor.
    ZVSessionActions::setShared(nullptr);
}

}  // namespace
}  // namespace Zadovov::test::impersonation_test
