// ZVHomeAppearanceTest.cpp — what the home does each time it shows: the session past its age
// ends, the link kept before the sign-in is offered from the tab bar, the screen view is sent
// and the rating prompt comes when it is due.
#include <gtest/gtest.h>

#include <sdk/foundation/Calendar.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include <VizCommon/VizPersistenceManager.h>

#include "features/home/ZVHomeViewController.h"
#include "platform/shell/CustomAlertRating.h"
#include "platform/uikit/AlertExtensions.h"

namespace Zadovov::zv_home_appearance_test {
namespace {

struct RecordingNavigator final : DeeplinkNavigatable {
    int navigations = 0;
    void navigate(sdk::TabBarController&, const std::vector<sdk::URLQueryItem>&) override { ++navigations; }
};

struct Factory final : NavigatorFactory {
    std::shared_ptr<RecordingNavigator> navigator = std::make_shared<RecordingNavigator>();
    std::shared_ptr<DeeplinkNavigatable> make(bool) override { return navigator; }
};

// The home in its tab, in a window, with its link object over the standard preferences.
struct HomeFixture {
    sdk::test::ScopedManualClock clock{sdk::Date{1'800'000'000}};
    std::shared_ptr<Factory> factory = std::make_shared<Factory>();
    std::shared_ptr<ZVHomeViewController> screen =
        std::make_shared<ZVHomeViewController>(std::make_shared<ZVHomeViewModel>(nullptr, nullptr, nullptr));
    std::shared_ptr<sdk::TabBarController> tabs = std::make_shared<sdk::TabBarController>();
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>();
    bool sessionExpired = false;
    int sessionChecks = 0;
    std::vector<std::pair<std::string, std::string>> screenViews;
    bool ratingOn = false;
    int ratingPrompts = 0;

    HomeFixture() {
        screen->deeplink = std::make_shared<Deeplink>(
            factory, nullptr, std::make_shared<VizCommon::VizPersistenceManager>(VizCommon::UserDefaultsPersistenceProvider::standard()));
        screen->endExpiredSession = [this] {
            ++sessionChecks;
            return sessionExpired;
        };
        screen->logScreenView = [this](const std::string& name, const std::string& screenClass) {
            screenViews.emplace_back(name, screenClass);
        };
        screen->requestRating = [this] { return ratingOn; };
        screen->now = [] { return sdk::Date::now(); };
        screen->presentRatingPrompt = [this](ZVHomeViewController&) { ++ratingPrompts; };
        tabs->setViewControllers({std::make_shared<sdk::NavigationController>(screen)});
        window->setRootViewController(tabs);
    }
    // The first appearance is the window's; later ones are the home's coming back.
    bool shown = false;
    void appear() {
        if (!shown) {
            window->makeKeyAndVisible();
            shown = true;
        } else {
            screen->viewWillAppear(false);
            screen->viewDidAppear(false);
        }
        sdk::test::drainMainQueue();
    }
};

TEST(ZVHomeAppearance, TheKeptLinkIsOfferedOnlyWhileTheSessionHolds) {
    struct Case {
        const char* name;
        bool pending;
        bool expired;
        bool offered;
    };
    for (const auto& c : {Case{"kept link, session holds", true, false, true}, Case{"kept link, session too old", true, true, false},
                          Case{"no link", false, false, false}}) {
        SCOPED_TRACE(c.name);
        sdk::UserDefaults::standard().removeObject(std::string(Deeplink::pendingKey));
        HomeFixture f;
        if (c.pending)
            sdk::UserDefaults::standard().set(sdk::PropertyValue("zadovov://zv/mod/my_disclosure"), std::string(Deeplink::pendingKey));
        f.sessionExpired = c.expired;
        f.appear();
        EXPECT_EQ(f.sessionChecks, 1);
        auto alert = std::dynamic_pointer_cast<sdk::AlertController>(f.screen->presentedViewController());
        EXPECT_EQ(alert != nullptr, c.offered);
        if (!alert) continue;
        // The link object opens from the home's tab bar: confirming navigates from it.
        EXPECT_EQ(f.screen->deeplink->rootViewController, f.tabs);
        ASSERT_EQ(alert->actions().size(), 2u);
        EXPECT_TRUE(alert->tapAction(alert->actions()[1]->title()));
        EXPECT_EQ(f.factory->navigator->navigations, 1);
        EXPECT_FALSE(sdk::UserDefaults::standard().string(std::string(Deeplink::pendingKey)));
    }
}

// The home arrives as the new root of a window already shown, as after the sign-in: the kept
// link is offered as it appears, in the window at once, and a rating that is due waits for a
// later appearance instead of being counted as asked under the offer.
TEST(ZVHomeAppearance, TheKeptLinkIsOfferedAsTheHomeAppearsAndTheRatingWaitsForTheNextAppearance) {
    auto& defaults = sdk::UserDefaults::standard();
    const std::string key(kLastUserRatingKey);
    defaults.removeObject(key);
    defaults.set(sdk::PropertyValue("zadovov://zv/mod/my_disclosure"), std::string(Deeplink::pendingKey));
    HomeFixture f;
    f.ratingOn = true;
    f.window->setRootViewController(std::make_shared<sdk::ViewController>());
    f.window->makeKeyAndVisible();
    f.shown = true;
    f.window->setRootViewController(f.tabs);
    // Offered within the appearance itself, before any turn of the main queue.
    auto alert = std::dynamic_pointer_cast<sdk::AlertController>(f.screen->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->view()->window(), f.window);
    sdk::test::drainMainQueue();
    EXPECT_EQ(f.ratingPrompts, 0);
    EXPECT_FALSE(defaults.object(key));
    // She answers the offer; the home's next appearance asks for the rating.
    EXPECT_TRUE(alert->tapAction(alert->actions()[0]->title()));
    sdk::test::drainMainQueue();
    EXPECT_FALSE(f.screen->presentedViewController());
    f.appear();
    EXPECT_EQ(f.ratingPrompts, 1);
    EXPECT_EQ(defaults.integer(key), 1'800'000'000);
    defaults.removeObject(key);
    defaults.removeObject(std::string(Deeplink::pendingKey));
}

TEST(ZVHomeAppearance, EachAppearanceChecksTheSessionAndSendsTheScreenView) {
    HomeFixture f;
    f.appear();
    f.appear();
    EXPECT_EQ(f.sessionChecks, 2);
    EXPECT_EQ(f.screenViews, (std::vector<std::pair<std::string, std::string>>{{"Home", "ZVHomeViewController"},
                                                                               {"Home", "ZVHomeViewController"}}));
}

// The rating prompt: at the first appearance after it is switched on, then once four calendar
// months have passed since it last showed.
TEST(ZVHomeAppearance, TheRatingPromptComesWhenDue) {
    auto& defaults = sdk::UserDefaults::standard();
    const std::string key(kLastUserRatingKey);
    {
        HomeFixture off;
        off.appear();
        EXPECT_EQ(off.ratingPrompts, 0);
        EXPECT_FALSE(defaults.object(key));  // switched off, nothing is written
    }
    HomeFixture f;
    f.ratingOn = true;
    f.appear();
    EXPECT_EQ(f.ratingPrompts, 1);
    EXPECT_EQ(defaults.integer(key), 1'800'000'000);
    f.clock.clock().setNow(sdk::Date{1'800'000'000 + 3600});
    f.appear();  // the same day: not again
    EXPECT_EQ(f.ratingPrompts, 1);
    const auto due = sdk::Calendar::current().date(sdk::CalendarComponent::month, 4, sdk::Date{1'800'000'000});
    ASSERT_TRUE(due);
    f.clock.clock().setNow(sdk::Date{due->timeIntervalSince1970 - 1});
    f.appear();
    EXPECT_EQ(f.ratingPrompts, 1);
    f.clock.clock().setNow(*due);
    f.appear();
    EXPECT_EQ(f.ratingPrompts, 2);
}

// Unless replaced, the prompt's first question is presented over the home.
TEST(ZVHomeAppearance, TheRatingPromptsFirstQuestionShowsOverTheHome) {
    HomeFixture f;
    f.ratingOn = true;
    f.screen->presentRatingPrompt = ZVHomeViewController(nullptr).presentRatingPrompt;
    f.appear();
    auto prompt = std::dynamic_pointer_cast<CustomAlertRatingViewController>(f.screen->presentedViewController());
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->ratingType, RatingViewStepType::ratingStepOne);
}

}  // namespace
}  // namespace Zadovov::zv_home_appearance_test
