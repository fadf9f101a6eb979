// CustomAlertRatingTest.cpp — the rating prompt's two steps and each answer, driven through
// its buttons.
#include <gtest/gtest.h>

#include <sdk/analytics/HitTracker.h>
#include <sdk/system/StoreReview.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Window.h>

#include "ShellTestSupport.h"
#include "platform/shell/CustomAlertRating.h"
#include "platform/shell/ZVPersistencyCoordinator.h"

namespace Zadovov::custom_alert_rating_test {
namespace {

// Drives the rating prompt through its real controller and buttons, from the question shown to the
// hit recorded and the store review requested. The fixture prepares a country's texts, a key
// window with a home screen and a new hit tracker before each test. Tests present a step over that
// home screen, pick the prompt up from what it presents, tap, and then read the labels and the
// review count. Presentation settles on the main queue, so the queue is run before the prompt is
// looked for.
struct RatingFixture : ::testing::Test {
    RatingFixture() {
        bundle.writeCountryTable("CL", {{"rating_app_step_one_question", "¿Te gusta la app?"},
                                        {"rating_app_step_one_yes", "Sí"},
                                        {"rating_app_step_one_no", "No"},
                                        {"rating_app_step_one_not_now", "Ahora no"},
                                        {"rating_app_step_two_question", "¿Nos calificas?"},
                                        {"rating_app_step_two_yes", "Calificar"},
                                        {"rating_app_step_two_no", "No, gracias"}});
        // The stored "chile" is what leads the lookups to the "CL" table written above; without it
        // the expected Spanish texts would not be found.
        ZVPersistencyCoordinator::save(sdk::PropertyValue("chile"), ZVPersistencyKey::country);
        window->setRootViewController(home);
        window->makeKeyAndVisible();
        sdk::analytics::HitAnalytics::shared().resetForTesting();
        hits = sdk::analytics::HitAnalytics::shared().tracker("UA-rating");
    }
    // Null when nothing is presented or when the presented controller is of another kind, which
    // lets callers poll it.
    std::shared_ptr<CustomAlertRatingViewController> prompt() {
        sdk::test::drainMainQueue();
        return std::dynamic_pointer_cast<CustomAlertRatingViewController>(home->presentedViewController());
    }
    // Also checks the category and action of every hit on the way, so a test comparing labels
    // covers all three. A hit without a label still takes a place in the list.
    std::vector<std::string> labels() {
        std::vector<std::string> out;
        for (const auto& h : hits->hits()) {
            EXPECT_EQ(h.category, "Usuário");
            EXPECT_EQ(h.action, "Click");
            out.push_back(h.label.value_or(""));
        }
        return out;
    }

    // Declared first, so the main path is set before the screens are built and reset after they
    // are gone.
    ZadovovTest::ScopedMainBundle bundle;
    std::shared_ptr<sdk::ViewController> home = std::make_shared<sdk::ViewController>();
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>();
    std::shared_ptr<sdk::analytics::HitTracker> hits;
};

TEST_F(RatingFixture, StepOneShowsItsQuestionAndThreeButtonsInOrder) {
    presentRatingStep(RatingViewStepType::ratingStepOne, home);
    auto shown = prompt();
    ASSERT_NE(shown, nullptr);
    auto view = shown->customAlertView;
    EXPECT_EQ(shown->view(), view);
    EXPECT_EQ(view->accessibilityIdentifier, "CustomAlertViewButtons");
    EXPECT_EQ(view->questionLabel()->text(), "¿Te gusta la app?");
    EXPECT_EQ(view->questionLabel()->numberOfLines, 2);
    EXPECT_EQ(view->stackViewContainer->accessibilityIdentifier, "buttonStackView");
    // Filled in arranged order, so the comparisons below check the buttons' sequence as well as
    // their names.
    std::vector<std::string> ids, titles;
    for (const auto& v : view->stackViewContainer->arrangedSubviews()) {
        auto button = std::dynamic_pointer_cast<sdk::Button>(v);
        ASSERT_NE(button, nullptr);
        ids.push_back(button->accessibilityIdentifier);
        titles.push_back(button->currentTitle());
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"notNowButton", "noButton", "yesButton"}));
    EXPECT_EQ(titles, (std::vector<std::string>{"Ahora no", "No", "Sí"}));
}

TEST_F(RatingFixture, AnswersRecordTheirEventsAndYesLeadsToTheStoreReview) {
    struct Case {
        const char* name;
        std::vector<std::string> taps;  // on step one, then step two
        std::vector<std::string> events;
        int reviews;
    };
    // Yes on step one leads on without an event, so two taps still give one label. Refusing on
    // step two records the same label as "not now" on step one; a plain no on step one has its
    // own.
    const Case cases[] = {
        {"no on step one", {"noButton"}, {"Avaliação negativa"}, 0},
        {"not now on step one", {"notNowButton"}, {"Não respondeu pesquisa"}, 0},
        {"yes then no", {"yesButton", "noButton"}, {"Não respondeu pesquisa"}, 0},
        {"yes then yes", {"yesButton", "yesButton"}, {"Avaliação"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets between cases so that labels() returns this case's events alone; the tracker is
        // asked for again after each reset.
        sdk::analytics::HitAnalytics::shared().resetForTesting();
        hits = sdk::analytics::HitAnalytics::shared().tracker("UA-rating");
        // The count runs on for the whole process, so each case compares the difference and not
        // the total.
        const int reviewsBefore = sdk::StoreReviewController::requestCount();
        presentRatingStep(RatingViewStepType::ratingStepOne, home);
        for (std::size_t i = 0; i < c.taps.size(); ++i) {
            std::shared_ptr<CustomAlertRatingViewController> shown;
            // The condition also stores the prompt it finds, so `shown` is the very controller
            // that ended the wait.
            ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return (shown = prompt()) != nullptr; }));
            EXPECT_EQ(shown->ratingType, i == 0 ? RatingViewStepType::ratingStepOne : RatingViewStepType::ratingStepTwo);
            if (i == 1) {
                // Step two offers yes and no but no "not now", hence two buttons where step one
                // has three.
                EXPECT_EQ(shown->customAlertView->stackViewContainer->arrangedSubviews().size(), 2u);
                EXPECT_EQ(shown->customAlertView->questionLabel()->text(), "¿Nos calificas?");
            }
            const auto& id = c.taps[i];
            auto view = shown->customAlertView;
            auto button = id == "yesButton" ? view->yesButton() : id == "noButton" ? view->noButton() : view->notNowButton();
            EXPECT_TRUE(button->tap());
            if (i == 0 && id == "yesButton") {
                EXPECT_TRUE(labels().empty());  // yes on step one records nothing
                // Waits for the first prompt to leave. Otherwise the next round could pick it up
                // again and fail the check that it is on step two.
                sdk::test::runMainQueueUntil([&] { return prompt() != shown; });
            }
        }
        // The home screen has to be free before the next case presents on it, and the events and
        // reviews are read once the dismissal is through.
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return home->presentedViewController() == nullptr; }));
        EXPECT_EQ(labels(), c.events);
        EXPECT_EQ(sdk::StoreReviewController::requestCount() - reviewsBefore, c.reviews);
    }
}

TEST_F(RatingFixture, WithThePresentingScreenGoneNothingIsPresentedOrRequested) {
    // Made directly and never presented, so it has no presenting screen.
    auto controller = CustomAlertRatingViewController::make(RatingViewStepType::ratingStepTwo);
    const int before = sdk::StoreReviewController::requestCount();
    controller->yesButtonTapped();  // no presenting screen: the answer is recorded, nothing requested
    EXPECT_EQ(sdk::StoreReviewController::requestCount(), before);
    EXPECT_EQ(labels(), std::vector<std::string>{"Avaliação"});
    // With the controller gone the view's buttons do nothing at all.
    auto view = controller->customAlertView;
    // The local `view` keeps the buttons alive after this. Were they to own their controller, it
    // would survive the reset and the tap below would still record a hit.
    controller.reset();
    sdk::analytics::HitAnalytics::shared().resetForTesting();
    hits = sdk::analytics::HitAnalytics::shared().tracker("UA-rating");
    view->noButton()->tap();
    EXPECT_TRUE(hits->hits().empty());
}

}  // namespace
}  // namespace Zadovov::custom_alert_rating_test
