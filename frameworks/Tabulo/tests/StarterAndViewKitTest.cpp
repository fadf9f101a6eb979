// StarterAndViewKitTest.cpp — the entry point (signing key setting, environment host, first
// screen) and the small view pieces: hex colours, the push wrapper, the ring layer, the progress
// indicator, the try-again view and the dialog's layout.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include <sdk/ui/Describe.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include <Tabulo/NotebookConfiguration.h>
#include <Tabulo/Starter.h>

#include "NotebookTestSupport.h"
#include "SaleSummaryScene.h"
#include "Views/Dialog.h"

namespace starter_and_view_kit_test {

namespace {

using namespace Tabulo;

// A signing key made for this run, supplied the way a deployment supplies it.
class SigningKeyScope {
public:
    SigningKeyScope() {
        std::random_device device;
        key = std::to_string(100000 + device() % 900000);
        setenv("ZV_INFO_NOTEBOOK_SIGNING_KEY", key.c_str(), 1);
    }
    ~SigningKeyScope() { unsetenv("ZV_INFO_NOTEBOOK_SIGNING_KEY"); }
    std::string key;
};

TEST(Starter, SignsTheTokenWithTheConfiguredKeyAndKeepsItsHost) {
    SigningKeyScope signing;
    NotebookConfiguration::shared().configure(Environment::hml);
    setenv("ZV_INFO_NOTEBOOK_HOST_HML", "notebook.hml.test", 1);
    auto starter = Starter::make("access-1", "sso", CartForConsultant("3f2504e0-4f89-41d3-9a0c-0305e82c3301", 1, "CL"),
                                 nullptr);
    ASSERT_TRUE(starter);
    EXPECT_EQ(starter.value().domainUrl(), "notebook.hml.test");
    EXPECT_EQ(starter.value().authorization().provider, "sso");
    JWTCreator expected{Header{"HS256", "JWT"}, Payload{"access-1"}.json(), signing.key,
                        std::make_shared<HmacSha256Scrivener>()};
    EXPECT_EQ(starter.value().authorization().jwt, expected.createJSONWebToken().value());

    NotebookConfiguration::shared().configure(Environment::dev);
    EXPECT_EQ(starter.value().domainUrl(), "notebook.hml.test");  // fixed at construction
    unsetenv("ZV_INFO_NOTEBOOK_HOST_HML");
    NotebookConfiguration::shared().configure(Environment::prd);

    auto screen = starter.value().createRootViewController();
    EXPECT_TRUE(std::dynamic_pointer_cast<SaleSummaryViewController>(screen));
}

TEST(Starter, FailsWithoutASigningKey) {
    unsetenv("ZV_INFO_NOTEBOOK_SIGNING_KEY");
    auto starter = Starter::make("access", "sso", CartForConsultant(), nullptr);
    ASSERT_FALSE(starter);
    EXPECT_EQ(starter.error().kind, StarterError::Kind::missingSigningKey);
}

TEST(NotebookConfiguration, ProductionUntilConfiguredAndTheLastCallWins) {
    NotebookConfiguration fresh;
    EXPECT_EQ(fresh.environment(), Environment::prd);
    const auto production = fresh.domainUrl();
    fresh.configure(Environment::hml);
    fresh.configure(Environment::dev);
    EXPECT_EQ(fresh.environment(), Environment::dev);
    EXPECT_NE(fresh.domainUrl(), production);
}

TEST(HexColor, ReadsSixDigitsOnly) {
    const sdk::Color orange{0xF4 / 255.0, 0xAB / 255.0, 0x34 / 255.0, 1};
    EXPECT_EQ(colorFromHex(" #f4ab34\n", 1), orange);
    EXPECT_EQ(colorFromHex("F4AB34", 1), orange);
    EXPECT_EQ(colorFromHex("00FF00", 0.5), (sdk::Color{0, 1, 0, 0.5}));
    for (const char* bad : {"#FFF", "#FF00FF00", "", "#"}) EXPECT_FALSE(colorFromHex(bad, 1)) << bad;
}

TEST(FatalErrorWrapperDeathTest, TheDefaultHandlerReportsTheMessageFileAndLineBeforeItStops) {
    EXPECT_DEATH(FatalErrorWrapper::fatalErrorClosure()("init(coder:) has not been implemented",
                                                        "Sources/Views/SemiCircleLayer", 12),
                 "Fatal error: init\\(coder:\\) has not been implemented: file Sources/Views/SemiCircleLayer, line 12");
}

TEST(ViewControllerWrapper, ComparesByOriginAndPushesOnItsNavigation) {
    auto origin = std::make_shared<sdk::ViewController>();
    ViewControllerWrapper a(origin), b(origin);
    EXPECT_EQ(a, b);
    ViewControllerWrapper other(std::make_shared<sdk::ViewController>());  // gone at once
    EXPECT_FALSE(a == other);
    EXPECT_EQ(other, ViewControllerWrapper(std::weak_ptr<sdk::ViewController>()));
    a.push(std::make_shared<sdk::ViewController>());  // no navigation: nothing happens
    sdk::test::ScopedManualClock clock;
    auto navigation = std::make_shared<sdk::NavigationController>(origin);
    navigation->loadViewIfNeeded();
    auto next = std::make_shared<sdk::ViewController>();
    a.push(next);
    clock.advance(1);
    EXPECT_EQ(navigation->viewControllers().back(), next);
}

TEST(LoadingView, TheIndicatorDrawsItsRingOnceAndStopsAtOnce) {
    SemiCircleLayer ring(sdk::Rect{}, 40);
    ASSERT_TRUE(ring.path);
    EXPECT_EQ(ring.path->segments.front().radius, 20);
    EXPECT_EQ(ring.lineWidth, 4);
    EXPECT_FALSE(ring.fillColor);
    EXPECT_EQ(ProgressIndicatorCircular::sizeFromRawValue(2), ProgressIndicatorCircular::Size::medium);
    EXPECT_FALSE(ProgressIndicatorCircular::sizeFromRawValue(2.5));
    EXPECT_FALSE(ProgressIndicatorCircular::sizeFromRawValue(4));

    auto parent = std::make_shared<sdk::View>(sdk::Rect{0, 0, 320, 640});
    auto loading = std::make_shared<LoadingView>(std::make_shared<Colors>(), std::make_shared<Sizer>());
    parent->addSubview(loading);
    EXPECT_EQ(loading->subviews().size(), 2u);  // overlay and indicator
    EXPECT_EQ(loading->overylay()->alpha(), VizDS::VizOpacities::mediumHigh);
    loading->startLoading();
    auto indicator = loading->progressIndicator();
    indicator->draw();
    indicator->draw();
    EXPECT_FALSE(indicator->isHidden());
    EXPECT_EQ(indicator->layer()->sublayers().size(), 1u);
    EXPECT_EQ(indicator->semiCircleLayer()->diameter, 48);
    EXPECT_EQ(indicator->circleLayer()->path->segments.front().radius, 28);
    const auto* spin = indicator->semiCircleLayer()->animation(ProgressIndicatorCircularAnimator::rotationKey);
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->repeatCount, sdk::Animation::infinity);
    EXPECT_EQ(indicator->semiCircleLayer()->animationLog().size(), 2u);
    loading->stopLoading();
    EXPECT_TRUE(indicator->isHidden());
    EXPECT_TRUE(indicator->layer()->sublayers().empty());
    EXPECT_TRUE(indicator->semiCircleLayer()->animationKeys().empty());
}

TEST(TryAgainView, LaysItselfOutWhenItEntersASuperview) {
    int taps = 0;
    auto view = TryAgainFactory().make(TryAgainPresenter{"sad_face", "Mensaje", "Volver", "Botón volver"},
                                       [&] { ++taps; });
    EXPECT_TRUE(view->subviews().empty());
    auto parent = std::make_shared<sdk::View>();
    parent->addSubview(view);
    EXPECT_EQ(view->subviews().size(), 3u);
    ASSERT_TRUE(view->iconView()->image());
    EXPECT_EQ(view->label()->text(), "Mensaje");
    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(parent, "Botón volver")));
    EXPECT_EQ(taps, 1);
}

TEST(Dialog, APictureThatDoesNotExistLooksLikeADialogWithout) {
    auto parent = std::make_shared<sdk::View>();
    auto with = DialogFactory().createDialog(DialogWithIconPresenter{"T", "M", "other_consultant", "B"}, parent, {}, {}, {});
    with->show();
    EXPECT_EQ(with->icon()->superview(), with->card());
    auto without = DialogFactory().createDialog(DialogWithIconPresenter{"T", "M", "missing_picture", "B"}, parent, {}, {}, {});
    without->show();
    EXPECT_EQ(without->icon()->superview(), nullptr);
    EXPECT_EQ(without->card()->subviews().size(), 4u);  // title, close icon, message, button
}


// Runs the fade at once, as if its time had passed.
struct ImmediateAnimating final : ViewAnimating {
    void animate(double, std::function<void()> animations, std::function<void(bool)> completion) const override {
        if (animations) animations();
        if (completion) completion(true);
    }
};

// A dialog on screen needs nobody else to hold it: its backdrop keeps it until a touch takes it
// down, and it goes with its screen when the screen goes.
TEST(Dialog, LivesWhileOnScreenAndGoesWithItsTouchOrItsScreen) {
    auto parent = std::make_shared<sdk::View>();
    int closed = 0;
    auto make = [&] {
        return std::make_shared<Dialog>(DialogPresenter{"T", "M", "B"}, parent, std::make_shared<ImmediateAnimating>(),
                                        [] {}, [] {}, [&] { ++closed; });
    };
    std::weak_ptr<Dialog> shown = make();
    EXPECT_TRUE(shown.expired());  // never shown: nothing keeps it
    {
        auto dialog = make();
        dialog->show();
        shown = dialog;
    }
    ASSERT_FALSE(shown.expired());
    auto close = sdk::finder::findByIdentifier(parent, "outlined-navigation-close");
    ASSERT_TRUE(sdk::finder::tap(close));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(shown.expired());
    EXPECT_TRUE(parent->subviews().empty());

    {
        auto dialog = make();
        dialog->show();
        shown = dialog;
    }
    std::weak_ptr<sdk::View> screen = parent;
    parent.reset();
    EXPECT_TRUE(screen.expired());
    EXPECT_TRUE(shown.expired());
    EXPECT_EQ(closed, 1);
}

// The alert shows its title and body over the screen in the design system's dialog, and its
// button takes it down.
TEST(AlertDialog, ShowsTitleAndBodyAndItsButtonClosesIt) {
    auto window = std::make_shared<sdk::Window>();
    auto host = std::make_shared<sdk::ViewController>();
    window->setRootViewController(host);
    window->makeKeyAndVisible();
    AlertDialog alert;
    std::shared_ptr<AlertDisplay> display = std::make_shared<AlertDialog>();
    alert.show("Atención", "No pudimos cargar tus pedidos.", *host, false);
    ASSERT_TRUE(alert.dialog);
    EXPECT_EQ(host->presentedViewController(), alert.dialog);
    EXPECT_EQ(alert.dialog->title(), "Atención");
    EXPECT_EQ(alert.dialog->body(), "No pudimos cargar tus pedidos.");
    EXPECT_EQ(alert.dialog->primaryButtonTitle(), "OK");
    ASSERT_TRUE(alert.dialog->tapPrimary());
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return host->presentedViewController() == nullptr; }));
}

}  // namespace

}  // namespace starter_and_view_kit_test
