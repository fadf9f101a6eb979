// BenefitsTutorialTest.cpp — the tutorial shown once per consultant and device, its three pages
// and buttons driven like a user, and the coordinator's swap to the benefits screen.
#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/ImageData.h>
#include <sdk/ui/Window.h>

#include <algorithm>

#include "BenefitsTutorial.h"
#include "BenefitsViewController.h"
#include "ZKTestSupport.h"

namespace ZKDevelopment::benefits_tutorial_test {
namespace {

// Starts as consultant 111 in Peru. The coordinator is held in a member because the page
// controller receives it as a weak_ptr: as a local of startTutorial() it would be gone on return,
// and the buttons would then do nothing, as the orphan case below shows.
class BenefitsTutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::prepare("https://gateway.example");
        ZKDevelopmentConfig::shared().configure(test::session(111), VizCommon::Country::peru);
    }
    // Reads the raw stored list instead of asking the service, so duplicates and leftover entries
    // show. A missing value, or one that is not an array, gives an empty vector. The elements must
    // be strings, since they are dereferenced without a check.
    static std::vector<std::string> stored() {
        std::vector<std::string> out;
        if (auto a = sdk::UserDefaults::standard().array(BenefitsTutorialService::viewedKey)) {
            for (const auto& v : *a) out.push_back(*v.string());
        }
        return out;
    }
    // The home callback is set before start() so that no call can be missed. The result is null
    // when the coordinator went to another screen, for instance straight to the benefits. Loading
    // the view here lets the tests use the buttons and pages without a window.
    std::shared_ptr<BenefitsTutorialPageViewController> startTutorial() {
        coordinator = std::make_shared<BenefitsCoordinator>(std::make_shared<BenefitsTutorialService>());
        coordinator->goToHomeCompletion = [this] { ++homeCalls; };
        coordinator->start();
        auto tutorial = std::dynamic_pointer_cast<BenefitsTutorialPageViewController>(coordinator->rootViewController());
        if (tutorial) tutorial->loadViewIfNeeded();
        return tutorial;
    }
    // Finds the visible page by pointer identity and gives its index in `pages`, or -1 when
    // nothing is shown or the shown controller is not one of them.
    static int shownPage(const BenefitsTutorialPageViewController& t) {
        const auto shown = t.viewControllers();
        for (std::size_t i = 0; i < t.pages.size(); ++i) {
            if (!shown.empty() && shown.front() == t.pages[i]) return static_cast<int>(i);
        }
        return -1;
    }
    std::shared_ptr<BenefitsCoordinator> coordinator;
    int homeCalls = 0;
};

TEST_F(BenefitsTutorialTest, EachConsultantSeesItOnceAndTheListKeepsBoth) {
    BenefitsTutorialService service;
    EXPECT_TRUE(service.shouldShowTutorial());
    service.setViewedTutorial();
    // Marking twice must leave a single "111" in the list.
    service.setViewedTutorial();
    EXPECT_FALSE(service.shouldShowTutorial());
    EXPECT_EQ(stored(), std::vector<std::string>{"111"});

    // The service object stays the same while the session changes to consultant 222. The answer
    // turns to true again, so the consultant has to be read at the time of the call and not when
    // the service is built.
    ZKDevelopmentConfig::shared().configure(test::session(222), VizCommon::Country::peru);
    EXPECT_TRUE(service.shouldShowTutorial());
    service.setViewedTutorial();
    EXPECT_EQ(stored(), (std::vector<std::string>{"111", "222"}));
    // The marks survive a restart.
    sdk::UserDefaults::resetStandardForTesting();
    EXPECT_FALSE(service.shouldShowTutorial());
    // Takes out the current consultant alone: 222 sees the tutorial again, while the mark of 111
    // stays in the list.
    service.resetTutorial();
    EXPECT_TRUE(service.shouldShowTutorial());
    EXPECT_EQ(stored(), std::vector<std::string>{"111"});
}

TEST_F(BenefitsTutorialTest, WithoutASessionItAlwaysShowsAndIsNeverMarked) {
    // With the configuration reset there is no consultant to store a mark for, so
    // setViewedTutorial() must leave the list untouched instead of writing an empty entry.
    ZKDevelopmentConfig::shared().resetForTesting();
    BenefitsTutorialService service;
    service.setViewedTutorial();
    EXPECT_TRUE(service.shouldShowTutorial());
    EXPECT_TRUE(stored().empty());
}

TEST_F(BenefitsTutorialTest, AStoredValueOfAnotherKindReadsAsEmptyAndIsReplaced) {
    // Puts a string where the service expects an array. Reading must treat it as no marks at all,
    // and the next write must replace it with a proper list rather than fail or append to it.
    sdk::UserDefaults::standard().set(sdk::PropertyValue("garbage"), BenefitsTutorialService::viewedKey);
    BenefitsTutorialService service;
    EXPECT_TRUE(service.shouldShowTutorial());
    service.setViewedTutorial();
    EXPECT_EQ(stored(), std::vector<std::string>{"111"});
}

TEST_F(BenefitsTutorialTest, ThePagesAndButtonsFollowTheUser) {
    auto t = startTutorial();
    ASSERT_TRUE(t);
    ASSERT_EQ(t->pages.size(), 3u);
    EXPECT_EQ(shownPage(*t), 0);
    // Reads both buttons at the moment of the call, so the same lambda serves after each move. The
    // back button cancels on the first page and goes back on the others; the next button changes
    // its title on the last page.
    auto titles = [&] { return t->backButton->currentTitle() + " / " + t->nextButton->currentTitle(); };
    EXPECT_EQ(titles(), "CANCELAR / SEGUIENDO");
    auto first = std::static_pointer_cast<BenefitsTutorialViewController>(t->pages[0]);
    EXPECT_EQ(first->titleLabel->text(), "Ahora puedes analizar los beneficios y comparar los niveles");
    EXPECT_EQ(first->imageView->image()->assetName, "tutorial1es");

    ASSERT_TRUE(sdk::finder::tap(t->nextButton));
    EXPECT_EQ(shownPage(*t), 1);
    EXPECT_EQ(titles(), "REGRESAR / SEGUIENDO");
    sdk::finder::tap(t->nextButton);
    EXPECT_EQ(shownPage(*t), 2);
    EXPECT_EQ(titles(), "REGRESAR / ENTENDÍ");
    sdk::finder::tap(t->backButton);
    EXPECT_EQ(shownPage(*t), 1);
    // A swipe forward is followed by the dots and the buttons.
    ASSERT_TRUE(t->swipeForward());
    EXPECT_EQ(t->pageControl->currentPage(), 2);
    EXPECT_EQ(titles(), "REGRESAR / ENTENDÍ");
    // The first dot from the last page.
    t->pageControl->setCurrentPage(0);
    // The page is set in code and the action is sent by hand, which together stand for a tap on a
    // dot. The jump goes from page 2 to page 0 without passing page 1, and the button titles have
    // to follow it.
    t->pageControl->sendActions(sdk::ControlEvent::valueChanged);
    EXPECT_EQ(shownPage(*t), 0);
    EXPECT_EQ(titles(), "CANCELAR / SEGUIENDO");
    // Moving between pages, backwards included, must not leave the tutorial. Home is called just
    // by finishing or cancelling.
    EXPECT_EQ(homeCalls, 0);
}

TEST_F(BenefitsTutorialTest, FinishingSwapsInTheBenefitsScreenAndMarksItSeen) {
    auto t = startTutorial();
    sdk::finder::tap(t->nextButton);
    sdk::finder::tap(t->nextButton);
    // The first two taps move from page 0 to page 2; this third one finds no further page and
    // finishes the tutorial.
    sdk::finder::tap(t->nextButton);
    EXPECT_EQ(homeCalls, 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<BenefitsViewController>(coordinator->rootViewController()));
    EXPECT_EQ(stored(), std::vector<std::string>{"111"});
    // The next start goes straight to the benefits.
    auto again = std::make_shared<BenefitsCoordinator>(std::make_shared<BenefitsTutorialService>());
    // A new coordinator with a new service shares nothing with the first but the stored defaults,
    // so skipping the tutorial here proves that the mark was written and is read at start. No
    // child coordinator is left behind for a tutorial that was never shown.
    again->start();
    EXPECT_TRUE(std::dynamic_pointer_cast<BenefitsViewController>(again->rootViewController()));
    EXPECT_TRUE(again->childCoordinators().empty());
}

TEST_F(BenefitsTutorialTest, CancellingCountsAsSeenAndAGoneCoordinatorDoesNothing) {
    auto t = startTutorial();
    // On page 0 the back button is the cancel button, so one tap leaves the tutorial, and the mark
    // is stored just as it is after finishing.
    sdk::finder::tap(t->backButton);
    EXPECT_EQ(homeCalls, 1);
    EXPECT_EQ(stored(), std::vector<std::string>{"111"});

    // The empty weak_ptr plays a coordinator that has already been destroyed. The tap must neither
    // crash nor raise the home count, which stays at 1 from the cancel above.
    auto orphan = std::make_shared<BenefitsTutorialPageViewController>(std::weak_ptr<BenefitsCoordinator>{});
    orphan->loadViewIfNeeded();
    sdk::finder::tap(orphan->backButton);
    EXPECT_EQ(homeCalls, 1);
}

// On the screen: every page shows its bundled picture in its own proportions, and the buttons and
// dots stay over the page a finger moved to.
TEST_F(BenefitsTutorialTest, EveryPageShowsItsPictureUnderButtonsAFingerReaches) {
    auto t = startTutorial();
    ASSERT_TRUE(t);
    auto window = std::make_shared<sdk::Window>(sdk::Rect{0, 0, 390, 844});
    window->setRootViewController(t);
    window->makeKeyAndVisible();
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        // Needed on each pass: the tap at the end of the loop brings in another page, whose frames
        // are not valid until a layout has run.
        window->layoutIfNeeded();
        auto shown = std::static_pointer_cast<BenefitsTutorialViewController>(t->pages[static_cast<std::size_t>(page)]);
        EXPECT_EQ(shownPage(*t), page);
        const auto picture = sdk::image::bundledSize(shown->imageView->image()->assetName);
        ASSERT_TRUE(picture) << shown->imageView->image()->assetName;
        const auto frame = shown->imageView->frame();
        ASSERT_GT(frame.width(), 0);
        // Compares height over width instead of sizes, so the picture may be scaled to the screen
        // but not stretched.
        EXPECT_NEAR(frame.height() / frame.width(), picture->height / picture->width, 0.01);
        const auto& subviews = t->view()->subviews();
        // Gives the position among the subviews, where a later one is drawn above an earlier one.
        // A page view missing from the list gets the list's size, the highest value possible, and
        // so fails the comparisons below.
        const auto at = [&](const std::shared_ptr<sdk::View>& v) { return std::find(subviews.begin(), subviews.end(), v) - subviews.begin(); };
        EXPECT_LT(at(shown->view()), at(t->nextButton));
        EXPECT_LT(at(shown->view()), at(t->backButton));
        EXPECT_LT(at(shown->view()), at(t->pageControl));
        // Two taps reach the third page. Another one would finish the tutorial and swap the screen
        // away.
        if (page < 2) {
            ASSERT_TRUE(sdk::finder::tap(t->nextButton));
        }
    }
}

TEST_F(BenefitsTutorialTest, BrazilianConsultantsSeeTheBrazilianPictures) {
    // The country has to be changed before the tutorial starts. The names are then read from pages
    // that were not shown yet, so all three must have their picture as soon as the tutorial's view
    // is loaded.
    ZKDevelopmentConfig::shared().configure(test::session(333), VizCommon::Country::brazil);
    auto t = startTutorial();
    ASSERT_TRUE(t);
    std::vector<std::string> names;
    for (const auto& p : t->pages) {
        names.push_back(std::static_pointer_cast<BenefitsTutorialViewController>(p)->imageView->image()->assetName);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"tutorial1br", "tutorial2br", "tutorial3br"}));
}

}  // namespace
}  // namespace ZKDevelopment::benefits_tutorial_test
