// ShowcaseViewsTest.cpp — the empty, error and snackbar views hosted in a window as a person
// sees them (pictured, with every text drawn), the error view's retries, the snackbar's
// showing and closing, and the root screen's error state when the host cannot ready the session.
#include <filesystem>

#include <gtest/gtest.h>

#include <VirazEdad/Logger.h>
#include <VirazEdad/VizSessionManager.h>
#include <VizDS/VizDS.h>
#include <VizShowcase/Showcase.h>
#include <sdk/media/ScreenRenderer.h>
#include <sdk/ui/Navigation.h>
#include <sdk/testing/TreePaths.h>
#include <sdk/ui/PictureCheck.h>
#include <sdk/ui/Window.h>

#include "Home/ShowcaseViewController.h"
#include "ShowcaseTestSupport.h"
#include "Views/CustomSnackbar.h"
#include "Views/GenericEmptyView.h"
#include "Views/GenericErrorView.h"

namespace VizShowcase::showcase_views_test {
namespace {

// Keeps logged events in the order they arrive, so a test can ask for the first click by index 0.
// Impersonated parameters are dropped, as no test here looks at them.
class RecordingProvider final : public VirazEdad::AnalyticsProviderInput {
public:
    void setImpersonatedParameters(const std::map<std::string, std::optional<sdk::PropertyValue>>&) override {}
    void logEvent(const std::string& name, const sdk::PropertyDictionary& parameters) override { events.emplace_back(name, parameters); }
    std::vector<std::pair<std::string, sdk::PropertyDictionary>> events;
};

// A window of a phone's size whose screen holds the view under test.
struct Host {
    std::shared_ptr<sdk::ViewController> screen = std::make_shared<sdk::ViewController>();
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>(sdk::Rect{{0, 0}, {375, 667}});
    // The window has to be key and not just visible, because the snackbar attaches itself to the
    // application's key window. A test that needs there to be no key window must build its Host
    // late.
    Host() {
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        screen->view()->setBackgroundColor(sdk::Color::systemBackground());
    }
    // The frame is in the coordinates of the screen's view, which fills the 375 by 667 window. A
    // frame of x 16 and width 343 therefore leaves 16 points free on both sides.
    void place(const std::shared_ptr<sdk::View>& view, sdk::Rect frame) {
        view->setFrame(frame);
        screen->view()->addSubview(view);
    }
    // Writes the picture under the build's test pictures and checks every text is drawn.
    void picture(const std::string& name) {
        // Text measurement goes in ahead of the layout pass, so the label frames that get drawn
        // and checked come from a layout made with it in place.
        sdk::ScreenRenderer::installTextMeasurement();
        window->layoutIfNeeded();
        const auto folder = sdk::test::buildPath("test-pictures/showcase");
        std::filesystem::create_directories(folder);
        // A fatal assertion in a helper returns from the helper alone. If the file cannot be
        // written, the text check below is skipped but the calling test carries on.
        ASSERT_TRUE(sdk::ScreenRenderer::writePNG(*window, folder + "/" + name + ".png"));
        const auto image = sdk::ScreenRenderer::render(*window);
        // Comparing with an empty list, not just asking whether the result is empty, makes a
        // failure print the very texts that were left out of the picture.
        EXPECT_EQ(sdk::undrawnTexts(*window, image), std::vector<std::string>{});
    }
};

class ShowcaseViews : public ::testing::Test {
protected:
    // The expected titles in these tests are Spanish, so the language is set before any view is
    // made. The session manager is shared by the whole process, which is why each test resets it
    // afterwards.
    void SetUp() override { VirazEdad::VizSessionManager::shared().setLanguage("es-AR"); }
    void TearDown() override { showcase_test_support::resetSession(); }
};

TEST_F(ShowcaseViews, TheEmptyViewShowsItsPictureTitleAndDescription) {
    Host host;
    // Only the description is given. The title expected below appears nowhere in the arguments, so
    // it has to be the view's own default for the session's language.
    auto empty = GenericEmptyView::make(std::nullopt, std::nullopt, "Prueba con otra palabra.");
    host.place(empty, {{16, 120}, {343, 320}});
    EXPECT_EQ(empty->accessibilityIdentifier, "emptyStackView");
    EXPECT_EQ(empty->emptyTitleLabel->text(), "No encontramos productos");
    EXPECT_EQ(empty->emptyImageView->superview(), empty->emptyImageStackView);
    // A missing image is turned into an empty one first, so both cases fail this check in the same
    // way.
    EXPECT_FALSE(empty->emptyImageView->image().value_or(sdk::Image{}).isEmpty());
    // The order counts here as well as the content: the rounded setting must be applied before the
    // image, and any extra configure call would also fail the comparison.
    EXPECT_EQ(empty->emptyImageView->settings(), (std::vector<std::string>{"init()", "configure(rounded:true)", "configure(image:)"}));
    host.picture("empty-view");
}

TEST_F(ShowcaseViews, AnEmptyViewWithoutPictureKeepsTheImageRowsMargins) {
    auto empty = GenericEmptyView::make(std::nullopt, std::string("Nada"), "", /*showImage=*/false);
    // Without a picture only the image view is left out. Its row stays in the stack with margins
    // of 20 above and 8 below, so the view still keeps 28 points of space over the title.
    EXPECT_FALSE(empty->emptyImageView->superview());
    EXPECT_EQ(empty->emptyImageStackView->superview(), empty->emptyStackView);
    EXPECT_EQ(empty->emptyImageStackView->layoutMargins.top, 20);
    EXPECT_EQ(empty->emptyImageStackView->layoutMargins.bottom, 8);
}

TEST_F(ShowcaseViews, TheErrorViewRetriesThenGivesUpAndReportsEachClick) {
    Host host;
    RecordingProvider provider;
    AnalyticsSingleton analytics(provider);
    int retries = 0;
    int giveUps = 0;
    auto error = GenericErrorView::make(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, [&retries] { ++retries; });
    error->analyticsTarget = &analytics;
    error->tryAgainExceededAction = [&giveUps] { ++giveUps; };
    host.place(error, {{16, 120}, {343, 400}});
    EXPECT_EQ(error->tryAgainButton->superview(), error->errorStackView);
    EXPECT_EQ(error->tryAgainButton->title(), "Intentar de nuevo");
    host.picture("error-view");

    // With a give-up action set, taps alternate. The first raises the count from 0 to 1 and
    // retries, the second gives up and puts the count back to 0, and the third retries again. That
    // makes two retries, one give-up and three events, since a give-up is reported too.
    error->tryAgainButton->sendActions(sdk::ControlEvent::touchUpInside);
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(error->tryAgainCount, 1);
    error->tryAgainButton->sendActions(sdk::ControlEvent::touchUpInside);
    EXPECT_EQ(giveUps, 1);
    EXPECT_EQ(error->tryAgainCount, 0);
    error->tryAgainButton->sendActions(sdk::ControlEvent::touchUpInside);
    EXPECT_EQ(retries, 2);
    // Fatal, because the lines after it index into the events and would read past the end of an
    // empty list.
    ASSERT_EQ(provider.events.size(), 3u);
    EXPECT_EQ(provider.events[0].first, "select_content");
    EXPECT_EQ(*provider.events[0].second.at("content_type").string(), "click_error");
}

TEST_F(ShowcaseViews, WithoutAGiveUpEveryTapRetriesAndWithoutARetryThereIsNoButton) {
    RecordingProvider provider;
    AnalyticsSingleton analytics(provider);
    int retries = 0;
    auto error = GenericErrorView::make(std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                        GenericErrorView::AnalyticsModel{"click_error", "error bag", "calculate_price"}, [&retries] { ++retries; });
    error->analyticsTarget = &analytics;
    // Calling the tap handler directly needs no window. No give-up action is set, so the count is
    // never put back and goes on to 3, with a retry each time.
    for (int i = 0; i < 3; ++i) error->buttonTap();
    EXPECT_EQ(retries, 3);
    EXPECT_EQ(error->tryAgainCount, 3);
    EXPECT_EQ(*provider.events[0].second.at("category").string(), "error bag");
    // With no retry action the button object still exists but is never added to the view, so code
    // that reaches for it must not take its presence to mean that it is shown.
    EXPECT_FALSE(GenericErrorView::make()->tryAgainButton->superview());
}

TEST_F(ShowcaseViews, TheSnackbarShowsOverTheWindowAndATapTakesItAndItsRecogniserAway) {
    // Time moves only through advance, so the fades and closing delays below run at exact moments
    // without any real waiting.
    sdk::test::ScopedManualClock clock;
    Host host;
    auto snackbar = CustomSnackbar::make(VizDS::ui::VizSnackbar::SnackbarColor::success());
    snackbar->titleLabel->setText("Producto agregado a tu pedido");
    snackbar->show();
    // The parent is the window itself and not the root screen's view, which keeps the snackbar
    // above whatever the screen holds.
    EXPECT_EQ(snackbar->superview(), host.window);
    // The empty message is taken out before showing.
    EXPECT_FALSE(snackbar->messageLabel->superview());
    ASSERT_TRUE(snackbar->windowTapRecognizer());
    // A recogniser that does not cancel touches lets the same tap reach the control beneath it, so
    // closing the snackbar does not swallow the user's press.
    EXPECT_FALSE(snackbar->windowTapRecognizer()->cancelsTouchesInView);
    // Exactly one recogniser on the window means that the front one fired further down is certain
    // to be the snackbar's.
    EXPECT_EQ(host.window->gestureRecognizers().size(), 1u);
    clock.advance(0.5);
    EXPECT_DOUBLE_EQ(snackbar->alpha(), 1);
    host.picture("snackbar");
    EXPECT_GT(snackbar->titleLabel->frame().size.width, 0);

    host.window->gestureRecognizers().front()->fire();
    // Closing is animated, so the clock has to move before the view is gone. The recogniser must
    // leave as well, or the window would gather one more with every snackbar shown.
    clock.advance(0.5);
    EXPECT_FALSE(snackbar->superview());
    EXPECT_TRUE(host.window->gestureRecognizers().empty());
}

TEST_F(ShowcaseViews, AnAutoDismissedSnackbarClosesAfterItsTime) {
    sdk::test::ScopedManualClock clock;
    Host host;
    auto snackbar = CustomSnackbar::make(VizDS::ui::VizSnackbar::SnackbarColor::standard());
    snackbar->messageLabel->setText("Se actualizó tu pedido");
    snackbar->snackbarPosition = CustomSnackbar::SnackbarPosition::top;
    snackbar->snackbarDuration = CustomSnackbar::SnackbarDuration::longDuration();
    snackbar->isAutoDismiss = true;
    snackbar->show();
    // The two steps bracket the long duration: the snackbar is still up at 9 seconds and gone at 9
    // + 1.5 = 10.5, closing animation included.
    clock.advance(9);
    EXPECT_EQ(snackbar->superview(), host.window);
    clock.advance(1.5);
    EXPECT_FALSE(snackbar->superview());
}

TEST_F(ShowcaseViews, TheActionButtonRunsItsActionBeforeClosing) {
    sdk::test::ScopedManualClock clock;
    Host host;
    auto snackbar = CustomSnackbar::make(VizDS::ui::VizSnackbar::SnackbarColor::custom(sdk::Color::whiteColor(), sdk::Color::black()));
    snackbar->titleLabel->setText("Sin stock");
    bool ran = false;
    // The action notes whether the snackbar is still attached at the moment it runs, which proves
    // the order. Capturing by reference also avoids a cycle: a copied shared pointer inside the
    // snackbar's own action would keep it alive.
    snackbar->action = [&ran, &snackbar] { ran = snackbar->superview() != nullptr; };
    snackbar->show();
    snackbar->buttonPressed();
    EXPECT_TRUE(ran);
    clock.advance(0.5);
    EXPECT_FALSE(snackbar->superview());
    EXPECT_TRUE(host.window->gestureRecognizers().empty());
}

TEST_F(ShowcaseViews, WithoutAKeyWindowTheSnackbarIsNotShown) {
    sdk::test::ScopedManualClock clock;
    // A window of this test's own takes the key from whatever window another test left, then
    // goes: the application has no key window.
    std::weak_ptr<sdk::Window> passing;
    {
        auto window = std::make_shared<sdk::Window>();
        window->makeKey();
        passing = window;
    }
    // An expired weak pointer proves nothing else kept the window alive, so the check after it
    // really tests an application without a key window.
    ASSERT_TRUE(passing.expired());
    ASSERT_FALSE(sdk::Window::keyWindow());
    auto snackbar = CustomSnackbar::make(VizDS::ui::VizSnackbar::SnackbarColor::alert());
    snackbar->messageLabel->setText("Sin conexión");
    // Showing without a key window has no effect and does not use the snackbar up, as the second
    // show further down relies on.
    snackbar->show();
    EXPECT_FALSE(snackbar->superview());
    // Once a window is key, the same snackbar shows on it.
    Host host;
    snackbar->show();
    EXPECT_EQ(snackbar->superview(), host.window);
}

TEST_F(ShowcaseViews, TheHomeShowsItsErrorViewWhenTheHostCannotReadyTheSessionAndItsTryAgainAsksAgain) {
    Host host;
    auto hostManager = std::make_shared<showcase_test_support::TestHost>();
    // The refusal is set before the start, since the session is asked for as the showcase opens.
    hostManager->warmupAnswer = false;
    const auto previousOutput = VirazEdad::Logger::output();
    auto root = Showcase().start(hostManager);
    auto navigation = std::make_shared<sdk::NavigationController>(root);
    host.window->setRootViewController(navigation);
    sdk::test::drainMainQueue();
    EXPECT_EQ(hostManager->warmupCalls, 1);
    std::shared_ptr<GenericErrorView> error;
    // The error view is not reachable by name from here, so it is looked up by type among the
    // root's subviews.
    for (const auto& subview : root->view()->subviews())
        if (auto e = std::dynamic_pointer_cast<GenericErrorView>(subview)) error = e;
    ASSERT_TRUE(error);
    // The last subview is drawn on top, so being at the back of the list means the error covers
    // the content.
    EXPECT_EQ(root->view()->subviews().back(), error);
    // A session that is not ready stops the flow before any worker runs, so the host has not been
    // asked for headers.
    EXPECT_EQ(hostManager->headerCalls, 0);
    host.picture("root-error");
    // The try-again asks the host to ready the session again; once it has, the showcase is
    // asked for (its worker asks the host for the headers); without a gateway address it
    // fails, and the error view is shown again over the content.
    hostManager->warmupAnswer = true;
    error->tryAgainButton->sendActions(sdk::ControlEvent::touchUpInside);
    // The request runs through later turns of the main queue, so the test waits for a condition
    // and not for a fixed number of turns.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return hostManager->headerCalls >= 1; }));
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return root->view()->subviews().back() == error; }));
    EXPECT_EQ(hostManager->warmupCalls, 2);
    VirazEdad::Logger::setOutput(previousOutput);
}

// The showcase puts its own theme in place while it is open, whatever the host uses; once its
// home leaves (popped, taken off with the host's pop to its root from a screen over it, or
// dismissed with the navigation that shows it) the host's theme is back. A screen the showcase
// opens over its home keeps the showcase's theme.
TEST_F(ShowcaseViews, LeavingTheShowcaseGivesTheHostItsThemeBack) {
    Host host;
    const auto previousOutput = VirazEdad::Logger::output();
    auto hostManager = std::make_shared<showcase_test_support::TestHost>();
    hostManager->warmupAnswer = false;
    enum class Leave { pop, popToRoot, dismiss };
    for (auto leave : {Leave::pop, Leave::popToRoot, Leave::dismiss}) {
        SCOPED_TRACE(static_cast<int>(leave));
        // Each round starts from a host theme that differs from the showcase's neutral one, so
        // both the switch and the return can be seen.
        VizDS::DesignSystem().configure(VizDS::AvailableTheme::zodod);
        // A plain screen lies under the home, so that popping the home leaves the navigation with
        // something to show.
        auto navigation = std::make_shared<sdk::NavigationController>(std::make_shared<sdk::ViewController>());
        if (leave == Leave::dismiss) {
            host.screen->present(navigation, false);
        } else {
            host.window->setRootViewController(navigation);
        }
        sdk::test::drainMainQueue();
        auto home = Showcase().start(hostManager);
        // The theme is already changed when start returns, before the home is pushed or the main
        // queue has run.
        EXPECT_EQ(VizDS::DesignSystem::currentTheme(), VizDS::AvailableTheme::neutral);
        navigation->pushViewController(home, false);
        navigation->pushViewController(std::make_shared<sdk::ViewController>(), false);
        sdk::test::drainMainQueue();
        EXPECT_EQ(VizDS::DesignSystem::currentTheme(), VizDS::AvailableTheme::neutral);
        switch (leave) {
            case Leave::pop:
                // The first pop only uncovers the home, so the showcase's theme must stay. The
                // second takes the home itself off, and only that gives the theme back.
                navigation->popViewController(false);
                sdk::test::drainMainQueue();
                EXPECT_EQ(VizDS::DesignSystem::currentTheme(), VizDS::AvailableTheme::neutral);
                navigation->popViewController(false);
                break;
            case Leave::popToRoot: navigation->popToRootViewController(false); break;
            case Leave::dismiss:
                // The covering screen goes first, so the home is on top when the navigation that
                // holds it is dismissed.
                navigation->popViewController(false);
                sdk::test::drainMainQueue();
                host.screen->dismiss(false);
                break;
        }
        sdk::test::drainMainQueue();
        EXPECT_EQ(VizDS::DesignSystem::currentTheme(), VizDS::AvailableTheme::zodod);
        // The plain screen returns to the window after each round, because the dismiss round
        // presents from it and needs it to be in a window.
        host.window->setRootViewController(host.screen);
        sdk::test::drainMainQueue();
    }
    // A home made without the module's start has no host theme to give back.
    VizDS::DesignSystem().configure(VizDS::AvailableTheme::vivozi);
    // This home is built directly, so start never noted a host theme for it. Leaving it must keep
    // the theme set just above, and not bring back the one from the rounds before.
    auto navigation = std::make_shared<sdk::NavigationController>(std::make_shared<sdk::ViewController>());
    host.window->setRootViewController(navigation);
    navigation->pushViewController(std::make_shared<ShowcaseViewController>(), false);
    sdk::test::drainMainQueue();
    navigation->popViewController(false);
    sdk::test::drainMainQueue();
    EXPECT_EQ(VizDS::DesignSystem::currentTheme(), VizDS::AvailableTheme::vivozi);
    host.window->setRootViewController(host.screen);
    // The current theme is shared by the whole process, so it is cleared here to keep it from
    // reaching later tests.
    VizDS::DesignSystem::resetForTesting();
    VirazEdad::Logger::setOutput(previousOutput);
}

}  // namespace
}  // namespace VizShowcase::showcase_views_test
