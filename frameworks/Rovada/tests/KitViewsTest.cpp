// KitViewsTest.cpp — the kit's views driven like a user: pulses and taps, the rounded button's
// states, tooltips on the sdk clock, the error and empty-state views with their texts per
// market, the loading overlay, the sheet header's buttons, the sheet presentation with its
// dimming view and the banner.
#include <Rovada/BottomSheet.h>
#include <Rovada/KitViews.h>

#include <gtest/gtest.h>

#include <sdk/ui/Gestures.h>
#include <sdk/ui/Window.h>

#include "SetupTestSupport.h"

namespace kit_views_test {

using namespace Rovada;

namespace {

// The kit's views are made one at a time, driven through their gesture recognizers, buttons and
// delegates, and judged by their public fields. Texts depend on RovadaServices::language, so the
// tests that check a market set it before they make the view or ask for the text. Where a change
// may arrive through the main queue or the clock, the test drains the queue or moves a manual
// clock before it looks.
class KitViewsTest : public RovadaTest::ResetTest {};

TEST_F(KitViewsTest, APulseShowsWhileTouchedAndATapRunsTheActionOnlyWhenInteractive) {
    auto view = PulsableView::make();
    view->setFrame(sdk::Rect{sdk::Point{0, 0}, sdk::Size{100, 50}});
    int taps = 0;
    view->gestureRecognizers()[0]->fire();  // no action: only clears the pulse
    view->configure([&] { ++taps; });
    view->touchesBegan();
    ASSERT_NE(view->pulseLayer(), nullptr);
    // The pulse sits on the middle of the view: half of 100 by 50 is (50, 25).
    EXPECT_EQ(view->pulseLayer()->frame().center().x, 50);
    EXPECT_EQ(view->pulseLayer()->frame().center().y, 25);
    // One fire of the recognizer does both things: it runs the action and takes the pulse away.
    view->gestureRecognizers()[0]->fire();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(view->pulseLayer(), nullptr);

    // With interaction off, a touch adds no pulse. The handler is called directly, past the
    // recognizer, so the refusal cannot come from the recognizer alone; the count stays at 1.
    view->isUserInteractionEnabled = false;
    view->touchesBegan();
    view->tapHandler();
    EXPECT_EQ(view->pulseLayer(), nullptr);
    EXPECT_EQ(taps, 1);
}

TEST_F(KitViewsTest, AFingerDownGrowsADiscFromTheCentreThatReachesTheCornersAndLiftingItClearsIt) {
    auto view = PulsableView::make();
    view->setFrame(sdk::Rect{sdk::Point{0, 0}, sdk::Size{80, 60}});
    std::shared_ptr<sdk::GestureRecognizer> finger;
    // The recognizer is looked up by its type, so the test does not depend on its place in the
    // list.
    for (const auto& g : view->gestureRecognizers())
        if (std::dynamic_pointer_cast<sdk::LongPressGestureRecognizer>(g)) finger = g;
    ASSERT_TRUE(finger);
    // A press duration of 0 lets the long press begin as soon as the finger is down, which is when
    // the pulse has to appear.
    EXPECT_EQ(std::static_pointer_cast<sdk::LongPressGestureRecognizer>(finger)->minimumPressDuration, 0);
    ASSERT_TRUE(finger->fire(sdk::GestureRecognizer::State::began));
    auto pulse = std::dynamic_pointer_cast<sdk::ShapeLayer>(view->pulseLayer());
    // The diagonal of 80 by 60 is 100. Centred on (40, 30), a disc 100 wide starts at (40 - 50, 30
    // - 50), that is (-10, -20). Its path is in the layer's own coordinates and so starts at (0,
    // 0).
    ASSERT_TRUE(pulse);
    // A disc of the diagonal's width on the centre, in the pulse colour, growing from nothing.
    EXPECT_EQ(pulse->frame(), (sdk::Rect{-10, -20, 100, 100}));
    ASSERT_TRUE(pulse->path);
    EXPECT_EQ(*pulse->path, sdk::BezierPath::ovalIn(sdk::Rect{0, 0, 100, 100}));
    EXPECT_EQ(pulse->fillColor, VizDS::VizColors::highEmphasis().withAlphaComponent(VizDS::VizOpacities::disabledLow));
    const auto* grow = pulse->animation(std::string(PulsableView::pulseAnimationKeyPath));
    ASSERT_TRUE(grow);
    EXPECT_EQ(std::get<double>(grow->fromValue), 0);
    EXPECT_EQ(std::get<double>(grow->toValue), 1);
    EXPECT_FALSE(grow->isRemovedOnCompletion);
    // At 100 by 100 the disc is larger than the 80 by 60 view, so without clipping it would be
    // drawn over the neighbours.
    EXPECT_TRUE(view->clipsToBounds());
    // A cancelled touch leaves it; a lifted finger clears it.
    finger->fire(sdk::GestureRecognizer::State::cancelled);
    EXPECT_TRUE(view->pulseLayer());
    finger->fire(sdk::GestureRecognizer::State::ended);
    EXPECT_FALSE(view->pulseLayer());
}

TEST_F(KitViewsTest, ADisabledRoundedButtonIgnoresTapsAndAnIconlessOneKeepsItsIconArea) {
    auto button = makeView<RoundedButton>(std::nullopt, std::string("Texto"));
    // Without an icon the icon view is still made; it just holds no icon.
    EXPECT_FALSE(button->iconView->icon().has_value());
    EXPECT_EQ(button->textLabel->text(), "Texto");
    int taps = 0;
    button->configure([&] { ++taps; });
    button->configure(ViewState::disabled);
    // The queue is drained after each change of state, so that work the change may have left there
    // is done before the tap.
    sdk::test::drainMainQueue();
    button->gestureRecognizers()[0]->fire();
    EXPECT_EQ(taps, 0);
    // The action given before the button was disabled is kept: enabling the button is enough for a
    // tap to count, with no second configure of the action.
    button->configure(ViewState::enabled);
    sdk::test::drainMainQueue();
    button->tapHandler();
    EXPECT_EQ(taps, 1);
}

TEST_F(KitViewsTest, TooltipsFadeOnTheClock) {
    sdk::test::ScopedManualClock clock;
    auto tooltip = makeView<TooltipView>();
    tooltip->displayAnimated(3);
    EXPECT_EQ(tooltip->alpha(), 1);
    clock.advance(1);
    tooltip->displayAnimated(3);  // the first fade still runs at its own time
    // 1 and 2 make 3, the time of the first call. The second call, made at 1 with a 3 of its own,
    // would be due at 4, so an alpha of 0 here shows that a later call does not put the fade off.
    clock.advance(2.0);
    EXPECT_EQ(tooltip->alpha(), 0);

    auto custom = makeView<CustomTooltip>("Selecione um objeto");
    // The tooltip starts hidden, so the alpha of 1 read below comes from showAndHideAnimated and
    // not from how the view was made.
    custom->setAlpha(0);
    EXPECT_EQ(custom->label->text(), "Selecione um objeto");
    custom->showAndHideAnimated(0);
    EXPECT_EQ(custom->alpha(), 1);
    // After 0.2 and 0.3, 0.5 in all, the tooltip has been shown and is hidden again.
    clock.advance(0.2);
    clock.advance(0.3);
    EXPECT_EQ(custom->alpha(), 0);
}

TEST_F(KitViewsTest, TheErrorViewSpeaksTheMarketsLanguageAndCallsALivingDelegate) {
    struct Delegate final : ErrorViewDelegate {
        int retries = 0;
        void onTryAgainClicked() override { ++retries; }
    };
    const std::pair<RovadaCore::Language, const char*> cases[] = {{RovadaCore::Language::brazil, "TENTAR NOVAMENTE"},
                                                                  {RovadaCore::Language::malaysia, "TRY AGAIN"},
                                                                  {RovadaCore::Language::argentina, "INTENTAR NUEVAMENTE"}};
    for (const auto& [language, title] : cases) {
        // The language changes first and a new view is made for each case; the test does not ask a
        // view that already exists to change its texts.
        RovadaServices::language = language;
        EXPECT_EQ(makeView<ErrorView>()->buttonTryAgain->currentTitle(), title);
    }
    auto view = makeView<ErrorView>();
    auto delegate = std::make_shared<Delegate>();
    view->delegate = delegate;
    view->buttonTryAgain->tap();
    EXPECT_EQ(delegate->retries, 1);
    // The test lets go of its own pointer to the delegate. The second tap must still go through,
    // and its return value tells that the button took it.
    delegate.reset();
    EXPECT_TRUE(view->buttonTryAgain->tap());  // no delegate: nothing happens

    RovadaServices::language = RovadaCore::Language::brazil;
    EXPECT_EQ(FailureTexts::forError(RovadaCore::HttpAdapterError::noInternet()).title, "Sem internet :(");
    EXPECT_EQ(FailureTexts::forError(RovadaCore::HttpAdapterError::unavailable()).message,
              "Estamos com uma instabilidade em nossos sistemas.\nPor favor, volte mais tarde ou entre em contato com "
              "nosso atendimento.");
    // The failure texts are looked up when asked for, so a change of language between two calls
    // changes what the next call returns.
    RovadaServices::language = RovadaCore::Language::peru;
    EXPECT_EQ(FailureTexts::noConnection().message, "Verifica tu conexión wifi o tus datos móviles.");
    // The raw value has to match exactly: with spaces around the dash it names a category, without
    // them it gives none.
    EXPECT_EQ(errorAnalyticsCategory::fromRawValue("my disclosure - custom"), ErrorAnalyticsCategory::myDisclosureCustom);
    EXPECT_FALSE(errorAnalyticsCategory::fromRawValue("my disclosure-custom"));
}

TEST_F(KitViewsTest, EmptyStateBlocksAreReplacedInListOrder) {
    auto view = makeView<EmptyStateView>();
    view->set({{"A", "a"}, {"B", "b"}, {"C", "c"}});
    // An ASSERT and not an EXPECT, because the next line reads element 0 and must not run on an
    // empty list.
    ASSERT_EQ(view->messageBlocksStackView->arrangedSubviews().size(), 3u);
    auto first = std::static_pointer_cast<EmptyStateMessageBlockView>(view->messageBlocksStackView->arrangedSubviews()[0]);
    EXPECT_EQ(first->titleLabel->text(), "A");
    view->set({{"D", "d"}});
    ASSERT_EQ(view->messageBlocksStackView->arrangedSubviews().size(), 1u);
    // A view taken out of the arranged list can still be a subview of the stack. Both lists are
    // counted, so an old block that stayed behind unseen would show up here.
    EXPECT_EQ(view->messageBlocksStackView->subviews().size(), 1u);
    view->set({});
    EXPECT_TRUE(view->messageBlocksStackView->arrangedSubviews().empty());
    // A block made without a message has an empty title and can still be shown.
    EXPECT_TRUE(makeView<EmptyStateMessageBlockView>(std::nullopt)->titleLabel->text().empty());
}

TEST_F(KitViewsTest, TheLoadingOverlayGoesUpOnceAndComesDown) {
    // The least a LoadingState needs: a controller to cover and an overlay to put on it.
    // loadingView hands out the same overlay on each call, so stopLoading meets the view that
    // startLoading added.
    struct Screen final : LoadingState {
        std::shared_ptr<sdk::ViewController> controller = std::make_shared<sdk::ViewController>();
        std::shared_ptr<LoadingView> overlay = SmallLoadingView::make();
        std::shared_ptr<LoadingView> loadingView() override { return overlay; }
        sdk::ViewController& loadingController() override { return *controller; }
    } screen;
    screen.controller->view()->setFrame(sdk::Rect{sdk::Point{}, sdk::Size{320, 480}});
    screen.startLoading();
    // The second start while the overlay is up must not add another: the view still has one
    // subview.
    screen.startLoading();
    EXPECT_EQ(screen.controller->view()->subviews().size(), 1u);
    EXPECT_TRUE(screen.overlay->loader()->isAnimating());
    // The overlay takes the height of the controller's view, 480.
    EXPECT_EQ(screen.overlay->frame().size.height, 480);
    screen.stopLoading();
    EXPECT_TRUE(screen.controller->view()->subviews().empty());
    EXPECT_FALSE(screen.overlay->loader()->isAnimating());
}

TEST_F(KitViewsTest, TheSheetHeaderShowsTheTextButtonForAnyActionAndTheCloseButtonOtherwise) {
    struct Delegate final : BottomSheetHeaderViewDelegate {
        std::vector<std::string> calls;
        void onBottomSheetActionClicked() override { calls.push_back("action"); }
        void onBottomSheetCloseClicked() override { calls.push_back("close"); }
    };
    auto delegate = std::make_shared<Delegate>();
    // An empty text still counts as an action: the header goes by whether a text was given, not by
    // what it says. With std::nullopt it makes the close button instead.
    auto withAction = makeView<BottomSheetHeaderView>("Filtros", std::string(""));
    EXPECT_NE(withAction->actionButton, nullptr);
    EXPECT_EQ(withAction->closeIconButton, nullptr);
    auto closing = makeView<BottomSheetHeaderView>("Filtros", std::nullopt);
    EXPECT_EQ(closing->actionButton, nullptr);
    ASSERT_NE(closing->closeIconButton, nullptr);
    EXPECT_EQ(closing->closeIconButton->icon(), "outlined-navigation-close");
    // Both headers report to one delegate, so its list shows which callback each button reaches
    // and in what order.
    withAction->delegate = delegate;
    closing->delegate = delegate;
    withAction->actionButton->tap();
    closing->closeIconButton->tap();
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"action", "close"}));
}

TEST_F(KitViewsTest, ASheetSitsOnTheBottomWithinItsContainerAndATapOnTheDimmingDismissesIt) {
    auto window = std::make_shared<sdk::Window>(sdk::Rect{sdk::Point{}, sdk::Size{320, 640}});
    auto root = std::make_shared<sdk::ViewController>();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    auto sheet = std::make_shared<sdk::ViewController>();
    sheet->preferredContentSize = sdk::Size{320, 200};
    BottomSheetTransitioningDelegate transitioning;
    auto controller = transitioning.present(sheet, root, false);
    sdk::test::drainMainQueue();
    // The sheet stands on the bottom edge: 640 - 200 = 440.
    EXPECT_EQ(sheet->view()->frame(), (sdk::Rect{sdk::Point{0, 440}, sdk::Size{320, 200}}));
    auto dimming = controller->dimmingView();
    EXPECT_EQ(dimming->superview(), controller->containerView());
    EXPECT_EQ(dimming->alpha(), 1);

    sheet->preferredContentSize = sdk::Size{320, 300};
    // The test tells the controller about the new size itself, and the frame is worked out again:
    // 640 - 300 = 340.
    controller->preferredContentSizeDidChange();
    EXPECT_EQ(sheet->view()->frame().origin.y, 340);
    sheet->preferredContentSize = sdk::Size{320, 900};  // taller than the container: clamped
    controller->preferredContentSizeDidChange();
    // A height of 900 is cut to the container's 640, which puts the top at 0 and not at -260.
    EXPECT_EQ(sheet->view()->frame(), (sdk::Rect{sdk::Point{0, 0}, sdk::Size{320, 640}}));

    dimming->gestureRecognizers()[0]->fire();
    // Dismissal may take several turns of the queue, so the wait covers both the sheet and its
    // dimming view. The wait's own result is not checked; the two lines below report what is left
    // standing.
    sdk::test::runMainQueueUntil([&] { return !root->presentedViewController() && !dimming->superview(); });
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(dimming->superview(), nullptr);
}

TEST_F(KitViewsTest, TheBannerReadsItsPrefixAndTheRemoteText) {
    RovadaServices::language = RovadaCore::Language::malaysia;
    auto banner = makeView<BannerView>(BannerContent::digitalSpace());
    // No remote text is set here for the banner's key, so the text manager's "Key not found"
    // follows the prefix of the market.
    EXPECT_EQ(banner->messageLabel->text(), "NEW! Key not found");
    RovadaServices::language = RovadaCore::Language::brazil;
    // The override is in place before the next banner is made, which then joins the Portuguese
    // prefix to the new text.
    RovadaTextManager::shared()->override({{"sharing_digital_space_cart_products", "Venda no seu espaço"}});
    EXPECT_EQ(makeView<BannerView>(BannerContent::digitalSpace())->messageLabel->text(), "NOVIDADE! Venda no seu espaço");
    // A banner made without content has an empty text and no icon.
    auto empty = makeView<BannerView>();
    EXPECT_TRUE(empty->messageLabel->text().empty());
    EXPECT_FALSE(empty->iconView->icon().has_value());
}

}  // namespace

}  // namespace kit_views_test
