// ZVTrainingAuthenticationTest.cpp — the training sign-on: the request of the stored user, the
// answer's address opened in the in-app browser or the error, and the reported address.
#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>

#include "platform/shell/ZVCountryType.h"
#include "platform/uikit/ViewExtensions.h"
#include "features/calendar/training/ZVTrainingAuthenticationViewController.h"
#include "features/integrations/analytics/ZVMonitoringActions.h"
#include "features/menu/ZVMenuEnvironment.h"
#include "features/menu/ZVMoreViewController.h"
#include "features/menu/ZVSideMenu.h"
#include "platform/rest/models/ZVUser.h"

#include <sdk/foundation/UserDefaults.h>
#include <sdk/ui/Window.h>

namespace zv_training_authentication_test {

using namespace Zadovov;

namespace {

// Tests the training sign-on at three levels: the request and address functions alone, the screen
// pushed by hand, and the whole path from a tap in the More list. FakeService records each request
// in sent and answers inside the call, with a success if answer is set and a failure otherwise, so
// a test sets answer before the screen shows or the button is tapped. It leaves openWebPage unset,
// so addresses go straight to the web check. Its functions capture its own address, so it must not
// be copied or moved once it is built.
struct FakeService {
    std::shared_ptr<ZVTrainingService> service = std::make_shared<ZVTrainingService>();
    std::vector<ZVModelMalaysiaTrainingRequest> sent;
    std::optional<ZVModelMalaysiaTrainingResponse> answer;
    std::optional<ZVUser> user;
    FakeService() {
        service->trainingSSOLogin = [this](std::shared_ptr<ZVEventReporter>,
                                           ZVCallback<ZVModelMalaysiaTrainingRequest, ZVModelMalaysiaTrainingResponse> cb) {
            sent.push_back(*cb.input);
            if (answer) cb.onSuccess(*answer);
            else cb.onFailure(std::nullopt);
        };
        service->storedUser = [this] { return user; };
    }
};

ZVUser userNamed(std::int64_t code, std::optional<std::string> name, std::optional<std::string> email) {
    ZVUser user(code);
    user.name = std::move(name);
    user.mainEmail = std::move(email);
    return user;
}

}  // namespace

// "Ana  Maria Lim" has two spaces in a row and a middle word: the name becomes the first word and
// the last name the last one, with no empty piece in between.
TEST(TrainingRequest, SplitsTheNameAndFallsBackForAMissingEmailAndStructure) {
    auto user = userNamed(1234, std::string("Ana  Maria Lim"), std::nullopt);
    ZVDolmModelCommercialStructure structure;
    structure.name = "";
    user.structures = std::vector<ZVDolmModelCommercialStructure>{structure};
    const auto request = ZVTrainingAuthenticationViewModel::makeRequest(user);
    ASSERT_TRUE(request.genericData);
    const auto& data = *request.genericData;
    EXPECT_EQ(data["name"], "Ana");
    EXPECT_EQ(data["lastName"], "Lim");
    EXPECT_EQ(data["email"], "-");
    EXPECT_EQ(data["login"], "1234");
    EXPECT_FALSE(data.contains("businessUnitL4"));
    EXPECT_EQ(request.userIdentifier, "1234");
    EXPECT_EQ(request.clientIP, "127.0.0.1");

    // A single word serves as both name and last name, so neither is left blank.
    const auto oneWord = ZVTrainingAuthenticationViewModel::makeRequest(userNamed(7, std::string("Siti"), std::string("s@x.my")));
    EXPECT_EQ((*oneWord.genericData)["name"], "Siti");
    EXPECT_EQ((*oneWord.genericData)["lastName"], "Siti");
    EXPECT_EQ((*oneWord.genericData)["email"], "s@x.my");

    // No stored user still yields a complete request, with the same "-" for the e-mail as a user
    // without one.
    const auto none = ZVTrainingAuthenticationViewModel::makeRequest(std::nullopt);
    EXPECT_EQ(none.userIdentifier, "");
    EXPECT_EQ((*none.genericData)["email"], "-");
}

TEST(TrainingAddresses, OnlyWebAddressesOpenAndReportsDropTheQueryAndFragment) {
    struct Case { const char* url; bool web; };
    for (const auto& c : std::vector<Case>{{"https://site.my/a?token=1", true}, {"http://127.0.0.1/x", true},
                                           {"HTTPS://site.my", true}, {"javascript:alert(1)", false},
                                           {"file:///etc/passwd", false}, {"zadovov://home", false},
                                           {"https://", false}, {"https://a b.my", false}, {"", false}})
        EXPECT_EQ(zvIsWebAddress(c.url), c.web) << c.url;
    // The cut falls at whichever of "?" and "#" comes first, here the "?", so the fragment goes
    // with the query; the next case has a fragment alone.
    EXPECT_EQ(zvAddressForReport("https://site.my/in?token=secret#frag"), "https://site.my/in");
    EXPECT_EQ(zvAddressForReport("https://site.my/in#t=1"), "https://site.my/in");
    EXPECT_EQ(zvAddressForReport("https://site.my/in"), "https://site.my/in");
}

class TrainingScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake.user = userNamed(55, std::string("Nur Aisyah"), std::string("nur@zadovov.my"));
        root = std::make_shared<ZVViewController>();
        navigation = std::make_shared<sdk::NavigationController>(root);
        screen = std::make_shared<ZVTrainingAuthenticationViewController>();
        // Handing over fake.service explicitly keeps the application's shared service out of these
        // tests.
        screen->configure(ZVTrainingMenuItem{"Training"}, monitor, fake.service);
    }
    // There is no window here, so loading and appearing are called by hand after the push.
    // Draining the main queue lets queued work finish before a test looks at the result.
    void show() {
        navigation->pushViewController(screen, false);
        screen->loadViewIfNeeded();
        screen->viewWillAppear(false);
        sdk::test::drainMainQueue();
    }
    // The browser, wherever the presentation went (this screen or its navigation controller).
    std::shared_ptr<sdk::ViewController> presented() const {
        if (auto p = screen->presentedViewController()) return p;
        return navigation->presentedViewController();
    }
    // The order of these members matters: monitor is built from tap, so tap comes first, and fake
    // comes before screen so that it is destroyed after it, since the service's functions point
    // into fake.
    FakeService fake;
    std::shared_ptr<sdk::analytics::UserAction> tap = std::make_shared<sdk::analytics::UserAction>("Touch on trainings option at menu - trainings");
    std::shared_ptr<ZVMonitoringEventReporter> monitor = std::make_shared<ZVMonitoringEventReporter>(tap);
    std::shared_ptr<ZVViewController> root;
    std::shared_ptr<sdk::NavigationController> navigation;
    std::shared_ptr<ZVTrainingAuthenticationViewController> screen;
};

TEST_F(TrainingScreenTest, AnAnswerWithAnAddressOpensTheBrowserAndLeavesTheStack) {
    ZVModelMalaysiaTrainingResponse answer;
    answer.Url = "https://training.zadovov.my/entry?token=abc#x";
    fake.answer = answer;
    show();
    // Exactly one request, although the view was both loaded and made to appear.
    ASSERT_EQ(fake.sent.size(), 1u);
    EXPECT_EQ(screen->title(), "Training");
    auto safari = std::dynamic_pointer_cast<sdk::SafariViewController>(presented());
    ASSERT_TRUE(safari);
    // The answer carries a token and a fragment; the reported event must end before both.
    EXPECT_EQ(tap->reportedEvents(), std::vector<std::string>{"Training URL: https://training.zadovov.my/entry"});
    EXPECT_TRUE(tap->isLeft());
    // The training screen has left the stack while the browser is up, so closing the browser leads
    // back to root.
    EXPECT_EQ(navigation->topViewController(), root);
}

TEST_F(TrainingScreenTest, AppearingShowsTheNavigationBarShadow) {
    // Switched off first, so a visible shadow afterwards can only come from showing the screen.
    setNavigationBarShadow(*navigation, false);
    show();
    EXPECT_GT(navigation->navigationBar()->layer()->shadowOpacity, 0);
}

// answered tells apart two cases that both have no url: a request that failed, and one that
// succeeded without an address.
struct FailureCase {
    const char* name;
    std::optional<std::string> url;
    bool answered;
};

class TrainingFailureTest : public TrainingScreenTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(TrainingFailureTest, ShowsTheCentredErrorAndTriesAgain) {
    const auto& c = GetParam();
    if (c.answered) {
        ZVModelMalaysiaTrainingResponse answer;
        // Status and message look like success on purpose: the error must follow from the address
        // alone.
        answer.Status = 1;
        answer.Message = "OK";
        answer.Url = c.url;
        fake.answer = answer;
    }
    show();
    EXPECT_FALSE(presented());
    auto error = screen->errorView();
    ASSERT_TRUE(error);
    // The address is reported only when a site opens, so a failure adds no event, yet the action
    // is still left.
    EXPECT_TRUE(tap->reportedEvents().empty());
    EXPECT_TRUE(tap->isLeft());
    // Trying again with a good answer opens the site although the error stayed underneath, under
    // a new monitoring action of the tap's name.
    sdk::analytics::UserActionMonitor actions;
    // The test's own monitor starts with no entered actions, so the list checked below holds just
    // what the retry entered.
    screen->monitor = &actions;
    ZVModelMalaysiaTrainingResponse good;
    good.Url = "https://training.zadovov.my/entry";
    // Replaced before the tap, because the fake reads answer at the moment the retry's request
    // reaches it.
    fake.answer = good;
    auto centred = std::dynamic_pointer_cast<ZVCenteredErrorView>(error);
    ASSERT_TRUE(centred && centred->centeredTryAgainButton);
    EXPECT_TRUE(sdk::finder::tap(centred->centeredTryAgainButton));
    sdk::test::drainMainQueue();
    // One request from the first showing and one from the button.
    EXPECT_EQ(fake.sent.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<sdk::SafariViewController>(presented()));
    EXPECT_EQ(actions.enteredActions(), std::vector<std::string>{tap->name()});
    ASSERT_TRUE(screen->monitoringEvent);
    // Read again from the screen: the retry replaces its reporter, while the fixture's monitor
    // still holds the first action.
    auto again = screen->monitoringEvent->action();
    ASSERT_TRUE(again);
    EXPECT_NE(again, tap);
    // The order is part of the check: title and country are reported when the retry starts, the
    // address once the site opens. The country is read from the current setting because this
    // fixture stores none.
    EXPECT_EQ(again->reportedEvents(),
              (std::vector<std::string>{"Menu item title: Training",
                                        "Country: " + std::string(countryType::rawValue(countryType::current())),
                                        "Training URL: https://training.zadovov.my/entry"}));
    EXPECT_TRUE(again->isLeft());
}

// The first case goes through onFailure and the others through onSuccess. The two bad addresses
// differ as well: one lacks "://", the other has it with a scheme that is refused. The names
// become part of the test names, so they hold letters only.
INSTANTIATE_TEST_SUITE_P(Cases, TrainingFailureTest,
                         ::testing::Values(FailureCase{"failedRequest", std::nullopt, false},
                                           FailureCase{"noUrl", std::nullopt, true},
                                           FailureCase{"notAWebAddress", std::string("javascript:alert(1)"), true},
                                           FailureCase{"otherScheme", std::string("file:///etc/hosts"), true}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

struct OneMenu final : MenuRepository {
    ZVMenu menu;
    // Completes before returning, so menu must be filled before a view model asks for it.
    void getMenu(std::function<void(Result<ZVMenu>)> completion) override { completion(Result<ZVMenu>::success(menu)); }
    bool hasMenu() override { return true; }
};

// The menu, the monitoring actions and the training service as the application wires them, for
// a consultant of Malaysia; each test puts back what it changed.
class TrainingFromTheMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The copies are taken before anything below is changed; TearDown depends on them.
        savedEnvironment = ZVMenuEnvironment::shared();
        savedMonitoring = ZVMenuMonitoring::shared();
        savedService = ZVTrainingService::shared();
        auto& defaults = sdk::UserDefaults::standard();
        // This user goes into the application's defaults for the menu. The fake service has its
        // own user, left unset here, so the sign-on request is the one for no user.
        ZVUser user(77);
        user.roleName = std::string("ZK1");
        defaults.set(user.storedText(), "ZVUserKey");
        defaults.set(std::string("MALAYSIA"), "country");
        // Clears actions left by earlier tests, since the test below counts the entered ones from
        // zero.
        sdk::analytics::UserActionMonitor::shared().resetForTesting();
        auto& environment = ZVMenuEnvironment::shared();
        environment.countryCodeISO = [] { return std::string("MY"); };
        environment.screenKeepingAction = [](std::string_view key, const std::shared_ptr<ZVMenuItem>& item,
                                             const std::optional<ZVMonitoringEvent>& action) -> std::shared_ptr<sdk::ViewController> {
            // No other key gets a screen in this fixture.
            if (key != "trainingAuthentication") return nullptr;
            // take hands the running action over to the screen, which from then on is the one to
            // leave it; the test checks that the menu's running count drops to zero.
            return makeTrainingAuthentication(item ? item->title : std::string(),
                                              action ? ZVMonitoringActions::shared().take(*action) : nullptr);
        };
        ZVMenuMonitoring::shared().enter = [](const ZVMonitoringEvent& event) { ZVMonitoringActions::shared().enter(event); };
        ZVMenuMonitoring::shared().leave = [](const ZVMonitoringEvent& event) { ZVMonitoringActions::shared().leave(event); };
        ZVTrainingService::shared() = fake.service;
    }
    void TearDown() override {
        ZVMenuEnvironment::shared() = savedEnvironment;
        ZVMenuMonitoring::shared() = savedMonitoring;
        // Put back before the fixture is destroyed, so the shared service no longer leads to
        // functions that point into fake.
        ZVTrainingService::shared() = savedService;
        for (const char* key : {"ZVUserKey", "country"}) sdk::UserDefaults::standard().removeObject(key);
        sdk::analytics::UserActionMonitor::shared().resetForTesting();
    }
    ZVMenuEnvironment savedEnvironment;
    ZVMenuMonitoring savedMonitoring;
    std::shared_ptr<ZVTrainingService> savedService;
    FakeService fake;
};

}  // namespace

// A tap on the trainings entry of the More list opens the training access with the tap's own
// monitoring action; the failed sign-on leaves it and shows the centred error, and a tap on try
// again starts a new action of the same name with the entry's title and the country.
TEST_F(TrainingFromTheMenuTest, TheTapsActionGoesToTheScreenAndTryAgainStartsANewOne) {
    auto repository = std::make_shared<OneMenu>();
    ZVMenuItemResponse trainings;
    trainings.id = "trainings";
    trainings.title = "Trainings";
    trainings.profileCodes = {"Todos"};
    trainings.url = "https://training.zadovov.my/sso";
    // Filled before the view model is made, because the repository hands out whatever menu holds
    // when asked.
    repository->menu.menuItems = {trainings, ZVMenuItemResponse::logoutItem()};
    auto more = std::make_shared<ZVMoreViewController>(std::make_shared<ZVMoreViewModel>(repository, nullptr));
    auto navigation = std::make_shared<sdk::NavigationController>(more);
    // The whole tree sits in a visible window, so the entry can be found by its identifier, the
    // push can run as a transition, and positions can be compared in window coordinates.
    auto window = std::make_shared<sdk::Window>(sdk::Rect(0, 0, 390, 844));
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    sdk::test::drainMainQueue();
    auto entry = sdk::finder::findByIdentifier(window, "more.option.trainings");
    ASSERT_TRUE(entry) << sdk::describe(window);
    ASSERT_TRUE(sdk::finder::tap(entry));
    // Both conditions are needed: the request may go out while the push is still running, and the
    // top screen is read right afterwards.
    sdk::test::runMainQueueUntil([&] { return !navigation->isTransitioning() && fake.sent.size() == 1; });
    auto screen = std::dynamic_pointer_cast<ZVTrainingAuthenticationViewController>(navigation->topViewController());
    ASSERT_TRUE(screen) << sdk::describe(window);
    EXPECT_EQ(screen->title(), "Trainings");
    auto& monitor = sdk::analytics::UserActionMonitor::shared();
    // One tap enters one action; a second here would mean that the menu or the screen had started
    // its own.
    ASSERT_EQ(monitor.enteredActions().size(), 1u);
    const auto name = monitor.enteredActions().front();
    EXPECT_EQ(name, "Touch on standardWebview option at menu - trainings");
    ASSERT_TRUE(screen->monitoringEvent && screen->monitoringEvent->action());
    // Kept now, because trying again replaces the screen's reporter and the old action is compared
    // with the new one later.
    auto tap = screen->monitoringEvent->action();
    EXPECT_EQ(tap->name(), name);
    // The title and country were reported on the menu's side before the screen took the action. No
    // address follows, as the fake has no answer and the sign-on failed.
    EXPECT_EQ(tap->reportedEvents(), (std::vector<std::string>{"Menu item title: Trainings", "Country: MALAYSIA"}));
    // The failure left the tap's action once; the menu kept none of it.
    EXPECT_TRUE(tap->isLeft());
    EXPECT_EQ(ZVMonitoringActions::shared().runningCount(), 0u);
    // Frames are settled before they are read below.
    window->layoutIfNeeded();
    auto centred = std::dynamic_pointer_cast<ZVCenteredErrorView>(screen->errorView());
    ASSERT_TRUE(centred && centred->centeredTryAgainButton) << sdk::describe(window);
    // Button and screen area are both converted to the window's coordinates; their own bounds
    // would not be comparable.
    const auto button = centred->centeredTryAgainButton->convert(centred->centeredTryAgainButton->bounds(), window);
    const auto area = screen->view()->convert(screen->view()->bounds(), window);
    EXPECT_GE(button.minX(), area.minX());
    EXPECT_LE(button.maxX(), area.maxX());
    EXPECT_GE(button.minY(), area.minY());
    EXPECT_LE(button.maxY(), area.maxY()) << sdk::describe(window);
    // One point of tolerance allows for rounding when the button is centred.
    EXPECT_NEAR(button.midX(), area.midX(), 1);

    ASSERT_TRUE(sdk::finder::tap(centred->centeredTryAgainButton));
    // The fake still has no answer, so this second request fails too.
    sdk::test::runMainQueueUntil([&] { return fake.sent.size() == 2; });
    // The list keeps actions that were already left, so the same name appears twice, once for the
    // tap and once for the retry.
    EXPECT_EQ(monitor.enteredActions(), (std::vector<std::string>{name, name}));
    ASSERT_TRUE(screen->monitoringEvent && screen->monitoringEvent->action());
    auto again = screen->monitoringEvent->action();
    EXPECT_NE(again, tap);
    EXPECT_EQ(again->reportedEvents(), (std::vector<std::string>{"Menu item title: Trainings", "Country: MALAYSIA"}));
    EXPECT_TRUE(again->isLeft()) << "the second failure leaves the new action";
}

}  // namespace zv_training_authentication_test
