// SaleSummarySceneTest.cpp — the sale summary driven like a user: the two requests in order,
// each of the six outcomes with its texts and analytics, the retry, the dialogs' ways out and
// the send-products button.
#include <gtest/gtest.h>

#include <algorithm>

#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include "NotebookTestSupport.h"
#include "SaleSummaryScene.h"

namespace sale_summary_scene_test {

namespace {

using namespace Tabulo;
using namespace notebooktest;

// Puts the sale summary screen in a window, feeds it scripted answers and checks the texts,
// analytics, host calls and navigation that follow. `SetUp` wires the view model, screen and
// window together, which already starts the association request. `answer` then delivers the
// association's result and after it the open carts' result, the order the model works in. Time
// moves when a test advances the manual clock, so fades and pushes finish after an explicit
// `advance`. The analytics recorder is shared by the tests and is emptied before each scene.
// `PlainCheckout` keeps the screens it makes, so a test can tell that the pushed screen is that
// very one.
struct PlainCheckout final : CheckoutCreating {
    // Mutable because `createViewController` is const, yet has to record what it made.
    mutable std::vector<std::shared_ptr<sdk::ViewController>> made;
    std::shared_ptr<sdk::ViewController> createViewController() const override {
        made.push_back(std::make_shared<sdk::ViewController>());
        return made.back();
    }
};

// Holds one complete scene per test: GoogleTest builds a new fixture object each time, so run
// counts, host calls and created screens start from nothing. The recorder is the exception and
// needs clearing by hand.
class SaleSummarySceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The recorder outlives the test. Entries left by an earlier one would break checks on the
        // first entry or on the whole list.
        AnalyticsRecorder::shared().items.clear();
        associate = std::make_shared<ScriptedWorker>();
        openCarts = std::make_shared<ScriptedWorker>();
        model = std::make_shared<SaleSummaryViewModel>(sharedAnalyticsManager(), associate, openCarts,
                                                       std::make_shared<SaleSummaryUseCaseFactory>());
        screen = std::make_shared<SaleSummaryViewController>(
            model, std::make_shared<Colors>(), std::make_shared<SaleSummaryRouter>(checkout),
            std::make_shared<ViewControllerWrapperFactory>(), std::make_shared<SaleSummaryViewFactory>(), host,
            std::make_shared<DialogFactory>(), std::make_shared<TryAgainFactory>());
        // The screen takes the model in its constructor, so the link back can be set only now. It
        // has to be in place before the window appears, because showing the screen starts the
        // requests.
        model->delegate = screen;
        navigation = std::make_shared<sdk::NavigationController>(screen);
        window = std::make_shared<sdk::Window>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        // Lets work that the appearance put on the manual clock run before the test body begins.
        clock.advance(1);
    }

    std::shared_ptr<sdk::View> root() { return screen->view(); }
    bool shows(const std::string& text) { return sdk::finder::findByText(root(), text) != nullptr; }
    // Loading is judged by whether the loading view sits in a parent, not by a hidden flag.
    bool loading() { return screen->loadingView()->superview() != nullptr; }
    std::vector<std::string>& analytics() { return AnalyticsRecorder::shared().items; }
    // Counts the visible buttons with this title. With dialogs stacked, the number tells how many
    // of them are still up.
    std::size_t viewOrdersButtons() {
        return sdk::finder::findAll(root(), [](const sdk::View& v) {
                   const auto* button = dynamic_cast<const sdk::Button*>(&v);
                   return button && !v.isHidden() && v.describedText() == "Ver Pedidos";
               }).size();
    }
    // What a finger lands on at the middle of `view`: the front-most view there that takes touches.
    std::shared_ptr<sdk::View> underFinger(const std::shared_ptr<sdk::View>& view) {
        // Frames may be stale after an answer has added views; without this pass the point below
        // could be computed from old positions.
        window->layoutIfNeeded();
        // Converting to `nullptr` gives window coordinates, the one space in which views from
        // different parents can be compared.
        const auto point = view->convert(view->bounds(), nullptr).center();
        // The search calls itself, which a lambda held in `auto` cannot do by its own name, hence
        // the `std::function` captured by reference.
        std::function<std::shared_ptr<sdk::View>(const std::shared_ptr<sdk::View>&)> hit =
            [&](const std::shared_ptr<sdk::View>& v) -> std::shared_ptr<sdk::View> {
            // Returning here skips the whole subtree, so a visible button inside a hidden, nearly
            // transparent or non-interactive parent cannot be hit either.
            if (v->isHidden() || v->alpha() <= 0.01 || !v->isUserInteractionEnabled) return nullptr;
            if (!v->convert(v->bounds(), nullptr).contains(point)) return nullptr;
            const auto& subviews = v->subviews();
            // Later subviews are drawn over earlier ones, so the walk goes backwards and the first
            // hit is the front-most.
            for (auto it = subviews.rbegin(); it != subviews.rend(); ++it)
                if (auto found = hit(*it)) return found;
            // No subview claimed the point, so the view itself takes the touch.
            return v;
        };
        return hit(window);
    }
    // Climbs from the view that was hit towards the window. A touch landing on a label or icon
    // inside `view` therefore counts, while one caught by an overlay outside it does not.
    bool reaches(const std::shared_ptr<sdk::View>& view) {
        for (auto v = underFinger(view); v; v = v->superview())
            if (v == view) return true;
        return false;
    }
    // A tap at the middle of `view`, on whatever lies front-most there.
    bool tapOnScreen(const std::shared_ptr<sdk::View>& view) {
        // Accepts null, so a failed search can be passed straight in and gives false instead of a
        // crash.
        auto landed = view ? underFinger(view) : nullptr;
        return landed && sdk::finder::tap(landed);
    }

    // Plays one full round of answers. Each worker's `succeeded` flag is set before its result is
    // delivered, so that flag and result agree when a later retry decides what to repeat. Leaving
    // `open` out means the open carts answered well with status 200.
    void answer(OrderResult association, std::optional<OpenOrdersResult> open = std::nullopt) {
        associate->succeeded = association.response.has_value();
        model->didAssociateConsultantToCart(association);
        OpenOrdersResult carts = open.value_or(OpenOrdersResult{openCartsAnswer(), std::nullopt, 200});
        openCarts->succeeded = carts.response.has_value();
        // The second answer completes the round: until it arrives the loading view stays and no
        // outcome is shown.
        model->didGetOpenOrders(carts);
    }
    static OrderResult success() { return OrderResult{associationAnswer(), std::nullopt, 200}; }
    // The status is taken from inside the server error's body, as the association service reports
    // it for such an answer.
    static OrderResult refused(const std::string& fixture) {
        auto server = sdk::json::decodeText<ServerError>(fixtureText(fixture)).value();
        return OrderResult{std::nullopt, NotebookError{server}, server.error.status};
    }
    // Status 0 stands for no HTTP answer at all, which is what a failed transport leaves.
    static OrderResult transport(long code) {
        return OrderResult{std::nullopt, NotebookError{sdk::Error{sdk::URLError::domain, code, "", {}}}, 0};
    }

    // Declared first, so it exists before the other members and is destroyed after them; the
    // screen and window are gone before the manual clock is.
    sdk::test::ScopedManualClock clock;
    std::shared_ptr<CountingHost> host = std::make_shared<CountingHost>();
    std::shared_ptr<PlainCheckout> checkout = std::make_shared<PlainCheckout>();
    // The two workers count their runs and send nothing by themselves, so a test decides when and
    // with what each request is answered.
    std::shared_ptr<ScriptedWorker> associate, openCarts;
    std::shared_ptr<SaleSummaryViewModel> model;
    std::shared_ptr<SaleSummaryViewController> screen;
    std::shared_ptr<sdk::NavigationController> navigation;
    std::shared_ptr<sdk::Window> window;
};

TEST_F(SaleSummarySceneTest, AssociatesFirstThenReadsTheOpenCartsUnderTheLoadingView) {
    EXPECT_EQ(analytics().front(), "screen:Pedidos de mis clientes");
    EXPECT_EQ(associate->runs, 1);
    // The open carts wait for the association's answer; the requests do not run side by side.
    EXPECT_EQ(openCarts->runs, 0);
    EXPECT_TRUE(loading());
    EXPECT_EQ(screen->navigationItem().title, Localization::saleSummary());

    // The flag is set by hand because this test delivers just the first of the two results and so
    // cannot use `answer`.
    associate->succeeded = false;
    model->didAssociateConsultantToCart(transport(sdk::URLError::timedOut));
    EXPECT_EQ(openCarts->runs, 1);  // also after a failed association
    // One request is still outstanding, so the failure is not shown yet.
    EXPECT_TRUE(loading());
}

TEST_F(SaleSummarySceneTest, ASuccessfulAssociationShowsTheSummaryAndTheRegisteredDialog) {
    answer(success());
    EXPECT_FALSE(loading());
    using namespace notebooktest;
    // Cycle digits and dates come from the test support instead of literals, so they follow what
    // the fixtures serve.
    for (const auto& text : std::vector<std::string>{"En Curso", "Ciclo actual: " + servedCycleDigits(), "Inicio: " + servedCycleStart(),
                             "Cierre: " + servedCycleEnd(), "Puntos en curso: 230", "Resumen del Pedido:",
                             "Ciclo del pedido: " + servedCycleDigits(),
                             "Total de productos: 3", "Puntos del pedido: 80", "Enviar productos a mi carrito",
                             "¡Pedido del cliente registrado y con estatus en curso!",
                             "El pedido enviado por WhatsApp, fue registrado con éxito.", "Ver Pedidos"}) {
        EXPECT_TRUE(shows(text)) << text;
    }
    EXPECT_EQ(analytics().back(), "event:Notebook - SellOutIntegration|Register Order|Deep Linking");

    // "Ver Pedidos" reacts on touch-down and closes after the fade.
    auto viewOrders = std::dynamic_pointer_cast<sdk::Button>(sdk::finder::findByText(root(), "Ver Pedidos"));
    // Kept in a local, so the card can still be examined after it has left the screen.
    auto card = screen->dialogMessage()->card();
    viewOrders->sendActions(sdk::ControlEvent::touchDown);
    EXPECT_NE(card->superview(), nullptr);  // fading
    // The alpha already holds the fade's final value; what waits for the clock is the card's
    // removal.
    EXPECT_EQ(card->alpha(), 0);
    clock.advance(0.7);
    EXPECT_EQ(card->superview(), nullptr);
    EXPECT_FALSE(shows("Ver Pedidos"));
    EXPECT_EQ(analytics().back(), "event:Notebook - SellOutIntegration|Register Order|View Orders");
    // After a success, closing the dialog leaves the user on the summary. The refusals differ:
    // their dialogs lead away through the host.
    EXPECT_TRUE(host->calls.empty());

    // The send button records its event and pushes the checkout without a back button.
    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(root(), "Send products to my cart")));
    EXPECT_EQ(analytics().back(), "event:Notebook - SellOutIntegration|My Clients Orders|Send Orders to Cart - Click");
    // The push has to be given time before the top screen is compared.
    clock.advance(1);
    ASSERT_EQ(checkout->made.size(), 1u);
    EXPECT_EQ(navigation->topViewController(), checkout->made[0]);
    EXPECT_TRUE(checkout->made[0]->navigationItem().hidesBackButton);
    // The summary clears its own title when it pushes the checkout.
    EXPECT_EQ(screen->navigationItem().title, "");
}

TEST_F(SaleSummarySceneTest, TheSummaryStandsBetweenTheBarsAndItsOrderCardDrawsItsStatusAndDate) {
    // Shown in a tab, as the application shows the notebook.
    auto tabs = std::make_shared<sdk::TabBarController>();
    tabs->setViewControllers({navigation});
    // The navigation now sits inside a tab bar controller, so the content has a bar below it as
    // well as one above.
    window->setRootViewController(tabs);
    answer(success());
    window->layoutIfNeeded();
    // The compared views have different parents, so their own frames cannot be set against each
    // other; window coordinates can.
    auto inWindow = [](const std::shared_ptr<sdk::View>& v) { return v->convert(v->bounds(), nullptr); };
    auto content = screen->contentView();
    ASSERT_TRUE(content);
    const auto bar = inWindow(navigation->navigationBar());
    const auto tabBar = inWindow(tabs->tabBar());
    // Exact equality on purpose: the content starts where the navigation bar ends and stops where
    // the tab bar begins, with neither gap nor overlap.
    EXPECT_EQ(inWindow(content->inProgressTab()).y(), bar.maxY());
    EXPECT_EQ(inWindow(content).maxY(), tabBar.y());
    const auto button = inWindow(content->sendProductsButton());
    // A button collapsed to no height would also satisfy the next check, so its height is checked
    // first.
    EXPECT_GT(button.height(), 0);
    EXPECT_LE(button.maxY(), tabBar.y());

    // The status tag is the alert pill with no text of its own; the calendar shows its glyph.
    auto card = content->highlightedOrderView();
    auto tag = card->orderStatusTag();
    EXPECT_EQ(tag->style(), VizDS::VizTag::Style::defaultAlert);
    EXPECT_FALSE(tag->icon());
    EXPECT_EQ(tag->text(), "");
    const auto calendar = inWindow(card->calendarIconView());
    // An icon view without size would be in the tree yet draw nothing, so both sides are checked.
    EXPECT_GT(calendar.width(), 0);
    EXPECT_GT(calendar.height(), 0);
}

TEST_F(SaleSummarySceneTest, TheInProgressTabDrawsItsTitleAndThePeriodRowKeepsBothDatesWhole) {
    auto tabs = std::make_shared<sdk::TabBarController>();
    tabs->setViewControllers({navigation});
    window->setRootViewController(tabs);
    answer(success());
    window->layoutIfNeeded();
    auto inWindow = [](const std::shared_ptr<sdk::View>& v) { return v->convert(v->bounds(), nullptr); };
    auto content = screen->contentView();
    ASSERT_TRUE(content);

    // The strip's one tab is a button with its title, over the bar that marks it chosen.
    auto strip = content->inProgressTab();
    // Asserted, not just expected, because the next line indexes the list.
    ASSERT_EQ(strip->buttons().size(), 1u);
    auto tab = strip->buttons()[0];
    EXPECT_EQ(tab->currentTitle(), "En Curso");
    const auto tabFrame = inWindow(tab);
    // The only tab fills the whole strip.
    EXPECT_EQ(tabFrame.width(), inWindow(strip).width());
    EXPECT_GT(tabFrame.height(), 0);
    EXPECT_FALSE(strip->indicator()->isHidden());
    EXPECT_EQ(sdk::finder::findByText(root(), "En Curso", true), tab) << "the strip does not tell its title again";

    // Both dates stay whole within the row, alike in size, no smaller than the row allows. The
    // row sets their size as it is laid out; the next pass, as the application runs one, places them.
    window->layoutIfNeeded();
    auto period = content->headerView()->cyclePeriodView();
    ASSERT_TRUE(period);
    const auto row = inWindow(period);
    // The size the dates have when nothing forces them to shrink, used as the reference for both
    // the lower limit and the roomy case.
    const auto own = VizDS::VizFonts::font(7, 0);
    const auto start = period->cycleStartDateLabel(), end = period->cycleEndDateLabel();
    // The dates shrink together; one smaller than the other would look like a mistake even if both
    // fitted.
    EXPECT_EQ(start->font.pointSize, end->font.pointSize);
    EXPECT_GE(start->font.pointSize, own.pointSize * CyclePeriodView::minimumDateScale);
    for (const auto& label : {start, end}) {
        SCOPED_TRACE(label->text());
        const auto frame = inWindow(label);
        EXPECT_LE(frame.maxX(), row.maxX());
        EXPECT_EQ(label->numberOfLines, 1);
        // The width the text needs must fit in the width it got, or it would be cut. The 0.01
        // allows for rounding in the layout.
        EXPECT_LE(label->intrinsicContentSize().width, frame.width() + 0.01) << "cut: " << frame.width();
    }
    // The start date ends before the end date begins, so the two do not overlap.
    EXPECT_LT(inWindow(start).maxX(), inWindow(end).x());

    // Where the row has room, the dates keep their own size.
    period->setFrame(sdk::Rect{0, 0, 600, 24});
    // The first pass lets the row choose the font size for its new width, and the second places
    // the labels at that size.
    period->layoutIfNeeded();
    period->layoutIfNeeded();
    EXPECT_EQ(start->font.pointSize, own.pointSize);
    EXPECT_EQ(end->font.pointSize, own.pointSize);
}

TEST_F(SaleSummarySceneTest, WithoutOpenCartsTheSummaryShowsNoPointsInProgress) {
    auto association = success();
    // Without a cycle the lines that name it must vanish altogether, not appear with an empty
    // value.
    association.response->consultant.cycle.reset();
    // The open carts fail while the association succeeds. That still counts as a success: the
    // summary appears, with 0 points in progress in place of an error view.
    answer(association, OpenOrdersResult{std::nullopt, NotebookError{HttpStatusCodeError{500}}, 500});
    EXPECT_TRUE(shows("Puntos en curso: 0"));
    EXPECT_FALSE(sdk::finder::findByText(root(), "Ciclo actual: ", false));
    EXPECT_FALSE(sdk::finder::findByText(root(), "Ciclo del pedido: ", false));
}

TEST_F(SaleSummarySceneTest, RefusalsShowTheirDialogsAndLeadAway) {
    // The same screen goes through three refusals in turn, each dismissed by a different control:
    // the dialog's button, the background and the close icon.
    answer(refused("error_other_consultant.json"));
    EXPECT_TRUE(shows(Localization::anotherConsultantRegisteredOrderEarlier()));
    ASSERT_TRUE(screen->dialogMessage()->icon()->image());
    EXPECT_EQ(screen->dialogMessage()->icon()->image()->assetName, "other_consultant");
    screen->dialogMessage()->button()->sendActions(sdk::ControlEvent::touchDown);
    // The fade must end before the outcome is checked. This refusal leads to the magazine, while
    // the other kind leads home.
    clock.advance(0.7);
    EXPECT_EQ(analytics().back(), "event:Notebook - SellOutIntegration|Register Order|Share Magazine");
    EXPECT_EQ(host->calls, std::vector<std::string>{"magazine"});

    answer(refused("error_already_submitted.json"));
    EXPECT_TRUE(shows(Localization::youveRegisteredOrder()));
    // Taken after the dialog's own events are recorded, so that any entry added by the dismissal
    // would show as a difference.
    const auto before = analytics().size();
    screen->dialogMessage()->backgroundTap()->fire();
    clock.advance(0.7);
    EXPECT_EQ(analytics().size(), before);  // the background tracks nothing
    EXPECT_EQ(host->calls.back(), "home");

    answer(refused("error_already_submitted.json"));
    screen->dialogMessage()->closeIconTap()->fire();
    clock.advance(0.7);
    EXPECT_EQ(analytics().back(), "event:Notebook - SellOutIntegration|Register Order|Close");
    // The host's calls are not cleared between steps, so the list holds all three ways out in
    // order and rules out a second call from any one of them.
    EXPECT_EQ(host->calls, (std::vector<std::string>{"magazine", "home", "home"}));
}

TEST_F(SaleSummarySceneTest, FailuresShowTheirViewAndTrackError) {
    struct Case { const char* name; OrderResult result; const char* icon; std::string message; std::string button; };
    auto clientError = sdk::json::decodeText<ClientError>(fixtureText("client_error.json")).value();
    auto timeout = refused("error_gateway_timeout.json");
    // Two of the five failures offer "Actualizar": the server's own gateway time-out and being
    // offline. A time-out in the transport is a different case and, like a client error or an
    // invalid URL, leads to the "go back" view.
    const Case cases[] = {
        {"gateway time-out", timeout, "surprise_face", "Lo sentimos, algo salió mal", "Actualizar"},
        {"offline", transport(sdk::URLError::notConnectedToInternet), "surprise_face",
         "Lo sentimos, tu dispositivo está sin conexión a internet", "Actualizar"},
        {"transport time-out", transport(sdk::URLError::timedOut), "sad_face",
         Localization::sorryInformationNoLongerAvailable(), Localization::goBack()},
        {"client error", OrderResult{std::nullopt, NotebookError{clientError}, 422}, "sad_face",
         Localization::sorryInformationNoLongerAvailable(), Localization::goBack()},
        {"cart that failed the check", OrderResult{std::nullopt, NotebookError{NetworkServiceError::invalidUrl}, 0},
         "sad_face", Localization::sorryInformationNoLongerAvailable(), Localization::goBack()},
    };
    std::vector<std::shared_ptr<TryAgainView>> shown;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each row, so the whole list can be compared and a second event would be
        // noticed.
        analytics().clear();
        // The open carts answer well in every row, so the association's failure alone decides the
        // outcome.
        answer(c.result);
        auto failure = screen->tryAgainView();
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->presenter().iconName, c.icon);
        EXPECT_TRUE(shows(c.message));
        EXPECT_TRUE(shows(c.button));
        EXPECT_EQ(analytics(), std::vector<std::string>{"screen:Error"});
        // Each failure view stands over the ones before it, which stay until their own button
        // takes them away; a finger meets the newest one's button.
        shown.push_back(failure);
        EXPECT_EQ(sdk::finder::findAll(root(), [](const sdk::View& v) {
                      return dynamic_cast<const TryAgainView*>(&v) != nullptr;
                  }).size(), shown.size());
        for (const auto& earlier : shown) EXPECT_EQ(earlier->superview(), root());
        // Being in the tree is not enough: with several failure views stacked, the newest one's
        // button must be the one a touch meets.
        EXPECT_TRUE(reaches(failure->submitButton()));
    }
    // The view on top comes from the last row, so its button goes back and does not retry.
    EXPECT_EQ(screen->tryAgainView()->submitButton()->accessibilityIdentifier, Localization::goBackButton());
    ASSERT_TRUE(sdk::finder::tap(screen->tryAgainView()->submitButton()));
    // One tap gives one way home, although five failure views are stacked.
    EXPECT_EQ(host->calls, std::vector<std::string>{"home"});
}

TEST_F(SaleSummarySceneTest, RetryRepeatsOnlyWhatFailedAndShowsOneOutcome) {
    answer(transport(sdk::URLError::notConnectedToInternet),
           OpenOrdersResult{std::nullopt, NotebookError{sdk::Error{sdk::URLError::domain, -1009, "", {}}}, 0});
    auto button = screen->tryAgainView()->submitButton();
    EXPECT_EQ(button->accessibilityIdentifier, "Botón actualizar");
    // Cleared so that the emptiness check after the tap covers the retry alone.
    analytics().clear();
    ASSERT_TRUE(sdk::finder::tap(button));
    // The failure view goes at once on a retry, with no clock advance needed, and the loading view
    // takes its place.
    EXPECT_EQ(screen->tryAgainView()->superview(), nullptr);
    EXPECT_TRUE(loading());
    // The first run came from showing the screen, the second from the retry.
    EXPECT_EQ(associate->runs, 2);
    EXPECT_EQ(openCarts->runs, 1);  // the open carts follow the association, once
    EXPECT_TRUE(analytics().empty());

    answer(success());
    // The association's new answer started the open carts for the second time.
    EXPECT_EQ(openCarts->runs, 2);
    EXPECT_FALSE(loading());
    EXPECT_TRUE(shows("Enviar productos a mi carrito"));
    EXPECT_FALSE(shows("Actualizar"));

    // With the association done, a retry reads only the open carts.
    openCarts->succeeded = false;
    // Called on the model directly, since no failure view is on screen now. The association's
    // worker still says it succeeded, so its count stays at 2 and the open carts go from 2 to 3.
    model->tryAgainDoRequests();
    EXPECT_EQ(associate->runs, 2);
    EXPECT_EQ(openCarts->runs, 3);
}

// A later outcome lays its summary over the first one, which stays, and under the first dialog;
// its dialog is laid over the first one, which stays on screen until its own touch takes it
// down: a finger closes the top one, then the one under it, and then reaches the later summary.
TEST_F(SaleSummarySceneTest, ALaterOutcomeLaysItsSummaryAndItsDialogOverTheFirstOnes) {
    answer(success());
    auto first = screen->contentView();
    // Held weakly, so the test itself does not keep the dialog alive; `expired` can then prove at
    // the end that nothing else does either.
    const std::weak_ptr<Dialog> firstDialog = screen->dialogMessage();
    answer(success());
    auto later = screen->contentView();
    ASSERT_NE(later, first);
    EXPECT_EQ(first->superview(), root());
    EXPECT_EQ(later->superview(), root());
    const auto& layers = root()->subviews();
    // Gives a view's position among the root's subviews, where a higher number means nearer the
    // front.
    const auto at = [&](const std::shared_ptr<sdk::View>& v) { return std::find(layers.begin(), layers.end(), v) - layers.begin(); };
    EXPECT_EQ(at(later), at(first) + 1);  // just above the first summary, under the first dialog
    EXPECT_EQ(sdk::finder::findAll(root(), [](const sdk::View& v) {
                  return dynamic_cast<const SaleSummaryView*>(&v) != nullptr;
              }).size(), 2u);
    EXPECT_FALSE(firstDialog.expired());
    // The screen's accessor now names the later dialog, so the first one has to be reached through
    // the view tree.
    EXPECT_NE(screen->dialogMessage(), firstDialog.lock());
    EXPECT_EQ(viewOrdersButtons(), 2u);

    // Under the dialogs the send button is out of a finger's reach.
    auto send = later->sendProductsButton();
    ASSERT_TRUE(send);
    EXPECT_FALSE(reaches(send));

    // The top dialog goes with its button.
    ASSERT_TRUE(tapOnScreen(sdk::finder::findByText(root(), "Ver Pedidos")));
    clock.advance(0.7);
    EXPECT_EQ(viewOrdersButtons(), 1u);
    EXPECT_EQ(analytics().back(), "event:Notebook - SellOutIntegration|Register Order|View Orders");
    // One dialog is gone, but the first still covers the summary, so the send button remains out
    // of reach.
    EXPECT_FALSE(reaches(send));

    // The first one answers its own close icon, and then nothing of it is left.
    analytics().clear();
    ASSERT_TRUE(tapOnScreen(sdk::finder::findByIdentifier(root(), "outlined-navigation-close")));
    clock.advance(0.7);
    EXPECT_EQ(viewOrdersButtons(), 0u);
    EXPECT_EQ(analytics(), std::vector<std::string>{"event:Notebook - SellOutIntegration|Register Order|Close"});
    // Leaving the screen is not enough: nothing may keep the dismissed dialog in memory.
    EXPECT_TRUE(firstDialog.expired());

    // The summary is hers again.
    ASSERT_TRUE(reaches(send));
    ASSERT_TRUE(tapOnScreen(send));
    clock.advance(1);
    ASSERT_EQ(checkout->made.size(), 1u);
    EXPECT_EQ(navigation->topViewController(), checkout->made[0]);
}

TEST_F(SaleSummarySceneTest, AGoneScreenStillTracksAndShowsNothing) {
    // This model is given no delegate, so an outcome has nowhere to be shown. It must still record
    // its analytics and not fail for want of a screen.
    auto lonely = std::make_shared<SaleSummaryViewModel>(sharedAnalyticsManager(), std::make_shared<ScriptedWorker>(),
                                                         std::make_shared<ScriptedWorker>(),
                                                         std::make_shared<SaleSummaryUseCaseFactory>());
    // The fixture's own screen has already recorded its appearance, which would spoil the
    // comparison of the whole list.
    analytics().clear();
    lonely->didAssociateConsultantToCart(success());
    // An empty result has neither document nor error, yet it still completes the round.
    lonely->didGetOpenOrders(OpenOrdersResult{});
    EXPECT_EQ(analytics(), std::vector<std::string>{"event:Notebook - SellOutIntegration|Register Order|Deep Linking"});
    lonely->didAssociateConsultantToCart(transport(sdk::URLError::notConnectedToInternet));
    lonely->didGetOpenOrders(OpenOrdersResult{});
    EXPECT_EQ(analytics().back(), "screen:Error");
}

TEST(SaleSummaryAnalytics, NamesAndLabels) {
    EXPECT_TRUE(SaleSummaryAnalyticsScreen::fromRawValue("Error"));
    // Raw values are matched with their case, so "error" names no screen.
    EXPECT_FALSE(SaleSummaryAnalyticsScreen::fromRawValue("error"));
    SaleSummaryAnalyticsEvent send(SaleSummaryAnalyticsEvent::Case::sendOrdersToCart);
    SaleSummaryAnalyticsEvent close(SaleSummaryAnalyticsEvent::Case::registerOrderClose);
    EXPECT_EQ(send.action(), "My Clients Orders");
    EXPECT_EQ(close.action(), "Register Order");
    // Both events share one category and are told apart by their action.
    EXPECT_EQ(send.category(), close.category());
    EXPECT_FALSE(send.value().has_value());
}

}  // namespace

}  // namespace sale_summary_scene_test
