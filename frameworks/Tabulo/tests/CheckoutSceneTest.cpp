// CheckoutSceneTest.cpp — the checkout screen and its status screens driven like a user: each
// answer's screen, the error dialog and its retry, the panels' analytics and the way back to the
// cart; and the workers' main-queue hand-over.
#include <gtest/gtest.h>

#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include "CheckoutScene.h"
#include "NotebookTestSupport.h"

namespace checkout_scene_test {

namespace {

using namespace Tabulo;
using namespace notebooktest;

// Drives the real checkout screen, view model and router in a window, with a scripted worker for
// the network, a manual clock for time and a host that records where it was sent. Fixture tests
// hand a result to answer() and then inspect the top screen, the dialog or the recorded analytics.
// The later tests need no fixture: they check the status screen and its texts directly, then run
// the real workers against fake services to fix the order of flag, queue and delegate. The
// analytics recorder is shared by the whole process, so tests clear it before relying on its
// contents.
class CheckoutSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared before any screen exists, so the first item recorded afterwards belongs to this
        // test.
        AnalyticsRecorder::shared().items.clear();
        worker = std::make_shared<ScriptedWorker>();
        model = std::make_shared<CheckoutViewModel>(worker, sharedAnalyticsManager());
        // The scripted worker reports nothing by itself; this call plays the part of
        // CheckoutWorker, which announces the start from within execute(). It must be in place
        // before the window shows, because the first run happens during SetUp().
        worker->onExecute = [this] { model->didStartCheckout(); };
        auto router = std::make_shared<CheckoutRouter>(std::make_shared<AllProductsAddedFactory>(host),
                                                       std::make_shared<ProductsPartiallyAddedFactory>(host),
                                                       std::make_shared<NoProductAddedFactory>(host));
        screen = std::make_shared<CheckoutViewController>(model, router, std::make_shared<ViewControllerWrapperFactory>(),
                                                          std::make_shared<DialogFactory>(), host);
        // The screen takes the model in its constructor, so the link back can only be made here,
        // still ahead of the first run.
        model->delegate = screen;
        navigation = std::make_shared<sdk::NavigationController>(screen);
        window = std::make_shared<sdk::Window>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        // Time passes only as the tests advance this clock; the second gives the presentation time
        // to settle before the first expectation.
        clock.advance(1);
    }
    // Goes straight to the view model, bypassing the worker and the main queue, so the outcome can
    // be checked as soon as the clock has advanced.
    void answer(CheckoutResult result) {
        model->didCheckout(result);
        clock.advance(1);
    }
    // Null when another kind of screen is on top, so a test's ASSERT_TRUE on it also proves that
    // the router moved on.
    std::shared_ptr<ProductsCheckoutStatusViewController> statusScreen() {
        return std::dynamic_pointer_cast<ProductsCheckoutStatusViewController>(navigation->topViewController());
    }
    bool shows(const std::shared_ptr<sdk::View>& root, const std::string& text) {
        return sdk::finder::findByText(root, text) != nullptr;
    }
    std::vector<std::string>& analytics() { return AnalyticsRecorder::shared().items; }

    // Declared first, so it is destroyed last: the screens and the window go while the manual
    // clock is still in force.
    sdk::test::ScopedManualClock clock;
    // The fixture holds the host for the whole test, because a status screen doesn't keep it
    // alive.
    std::shared_ptr<CountingHost> host = std::make_shared<CountingHost>();
    std::shared_ptr<ScriptedWorker> worker;
    std::shared_ptr<CheckoutViewModel> model;
    std::shared_ptr<CheckoutViewController> screen;
    std::shared_ptr<sdk::NavigationController> navigation;
    std::shared_ptr<sdk::Window> window;
};

TEST_F(CheckoutSceneTest, RunsOnceUnderTheLoadingViewWithItsTitle) {
    EXPECT_EQ(worker->runs, 1);
    // A superview means the loading view is in the tree; the tests read a null superview as
    // loading ended.
    EXPECT_NE(screen->loadingView()->superview(), nullptr);
    EXPECT_EQ(screen->navigationItem().title, Localization::checkout());
}

TEST_F(CheckoutSceneTest, ASuccessShowsTheAllAddedScreenEvenWithStatus500) {
    // Response, error and status 500 come together: the response has to win over both.
    answer(CheckoutResult{checkoutAnswer("checkout_success.json"), NotebookError{HttpStatusCodeError{500}}, 500});
    EXPECT_EQ(screen->loadingView()->superview(), nullptr);
    auto status = statusScreen();
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->navigationItem().hidesBackButton);
    EXPECT_EQ(status->navigationItem().title, "Comentarios sobre los envíos");
    auto root = status->view();
    // The cycle digits are computed because the fixture's cycle follows the current date; a
    // literal would fail later.
    for (const auto& text : std::vector<std::string>{"Ciclo actual: " + notebooktest::servedCycleDigits(), "80 puntos enviados en total",
                             "Vea los productos que fueron enviados al carrito.", "Productos enviados con éxito",
                             "Productos enviados"}) {
        EXPECT_TRUE(shows(root, text)) << text;
    }
    // The products show once the consultant opens the panel.
    EXPECT_FALSE(shows(root, "Producto 1001"));
    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByText(root, "Productos enviados")));
    EXPECT_TRUE(shows(root, "Producto 1001"));
    EXPECT_TRUE(shows(root, "Producto 1002"));
    EXPECT_EQ(analytics().back(), "event:Notebook - SellOutIntegration|My Clients Orders|Products Sent - Expand");
    // With everything sent, the panel for unsent products is absent altogether, not merely closed.
    EXPECT_FALSE(shows(root, "Productos no enviados"));
    // Being the first item since SetUp() cleared the recorder, it also shows that the checkout
    // screen tracked nothing before this one.
    EXPECT_EQ(analytics().front(), "screen:Feedback de produtos");

    // Go to cart: one event, the overlay, then the host.
    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(root, Localization::goToCartButton())));
    EXPECT_EQ(analytics().back(), "event:Notebook - SellOutIntegration|My Clients Orders|Go to Cart");
    EXPECT_EQ(host->calls, std::vector<std::string>{"cart"});
    // Exactly one loading view: the overlay remains after the host was called, and a second one
    // would fail here too.
    EXPECT_TRUE(sdk::finder::findAll(root, [](const sdk::View& v) { return dynamic_cast<const LoadingView*>(&v); })
                    .size() == 1);
}

TEST_F(CheckoutSceneTest, APartialSuccessListsTheProductsNotSentFirstWithTheirReasons) {
    answer(CheckoutResult{checkoutAnswer("checkout_partial.json"), std::nullopt, 200});
    auto status = statusScreen();
    ASSERT_TRUE(status);
    auto root = status->view();
    for (const std::string& text : {std::string("Algunos productos no fueron enviados al carrito. ¡Vea!"),
                                    std::string("Productos no enviados:"), std::string("Productos enviados con éxito:"),
                                    std::string("20 puntos enviados en total")}) {
        EXPECT_TRUE(shows(root, text)) << text;
    }
    // Finds the panels' container by type, and the single match makes the static cast below valid.
    auto panels = sdk::finder::findAll(root, [](const sdk::View& v) {
        return dynamic_cast<const ShippingStatusProductsView*>(&v) != nullptr;
    });
    ASSERT_EQ(panels.size(), 1u);
    auto shipping = std::static_pointer_cast<ShippingStatusProductsView>(panels[0]);
    auto order = shipping->statusProductsViews();
    ASSERT_EQ(order.size(), 2u);
    // Position carries the meaning: index 0 is the unsent panel and index 1 the sent one, and the
    // taps below rely on it.
    EXPECT_EQ(order[0]->title(), "Productos no enviados");
    EXPECT_EQ(order[1]->title(), "Productos enviados");
    EXPECT_EQ(order[0]->colors().front(), *colorFromHex("#D55336", 1));

    // Drops the screen's own tracking, so the comparison below covers the taps alone: three taps
    // must give exactly three events, in order.
    analytics().clear();
    ASSERT_TRUE(sdk::finder::tap(order[0]->headerButton()));
    ASSERT_TRUE(sdk::finder::tap(order[0]->headerButton()));
    ASSERT_TRUE(sdk::finder::tap(order[1]->headerButton()));
    EXPECT_EQ(analytics(), (std::vector<std::string>{
                               "event:Notebook - SellOutIntegration|My Clients Orders|Products Not Sent - Expand",
                               "event:Notebook - SellOutIntegration|My Clients Orders|Products Not Sent - Hide",
                               "event:Notebook - SellOutIntegration|My Clients Orders|Products Sent - Expand"}));
    // Two taps have left this panel closed again, so the third opens it for the reasons to be
    // looked up.
    ASSERT_TRUE(sdk::finder::tap(order[0]->headerButton()));
    EXPECT_TRUE(shows(root, Localization::productsUnavailableByStock()));
    EXPECT_TRUE(shows(root, Localization::productsUnavailableByQuota()));
}

TEST_F(CheckoutSceneTest, AnErrorWord422ShowsTheNoProductScreenWithoutPoints) {
    auto response = checkoutAnswer("checkout_error.json");
    // Removes the cycle to check that its label still appears, with nothing after the colon.
    response.consultant.cycle.reset();
    // The status decides here: this fixture with 422 leads to the no-product screen, while the
    // same fixture with 200 leads to the error dialog in the next test.
    answer(CheckoutResult{response, std::nullopt, 422});
    auto status = statusScreen();
    ASSERT_TRUE(status);
    auto root = status->view();
    EXPECT_TRUE(shows(root, "Infelizmente niguno de los productos fue enviado al carrito."));
    EXPECT_TRUE(shows(root, "Ciclo actual: "));
    EXPECT_FALSE(sdk::finder::findByText(root, "puntos enviados en total", false));
    EXPECT_FALSE(shows(root, "Productos enviados"));
}

TEST_F(CheckoutSceneTest, FailuresShowTheErrorDialogAndItsButtonRunsAgain) {
    struct Case { const char* name; CheckoutResult result; };
    const Case cases[] = {
        {"error word with 200", CheckoutResult{checkoutAnswer("checkout_error.json"), std::nullopt, 200}},
        {"transport error", CheckoutResult{std::nullopt, NotebookError{sdk::Error{sdk::URLError::domain, -1001, "", {}}}, 0}},
    };
    // Starts at 1 from SetUp(). Each case's retry adds one, so the expected count is 2 after the
    // first case and 3 after the second.
    int runs = worker->runs;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        analytics().clear();
        answer(c.result);
        // A failure pushes nothing; the dialog belongs to the checkout screen, which stays on top.
        EXPECT_EQ(navigation->topViewController(), screen);
        EXPECT_EQ(analytics(), std::vector<std::string>{"screen:Error"});
        ASSERT_TRUE(screen->dialog());
        EXPECT_TRUE(shows(screen->view(), Localization::whoopsWeHadAProblem()));
        // The button reacts to touchDown, and the retry is checked only after 0.7 seconds on the
        // clock.
        screen->dialog()->button()->sendActions(sdk::ControlEvent::touchDown);
        clock.advance(0.7);
        EXPECT_EQ(worker->runs, ++runs);
        // Loading is up again, which puts the screen in the right state for the next case's
        // answer.
        EXPECT_NE(screen->loadingView()->superview(), nullptr);
    }
    answer(CheckoutResult{std::nullopt, NotebookError{sdk::Error{sdk::URLError::domain, -1009, "", {}}}, 0});
    // Closing the dialog is the other way out: it sends the host home and must not reach the cart.
    screen->dialog()->closeIconTap()->fire();
    clock.advance(0.7);
    EXPECT_EQ(host->calls, std::vector<std::string>{"home"});
}

// A run that brings neither an answer nor an error only ends the loading: no dialog, no error
// screen view, no status screen.
TEST_F(CheckoutSceneTest, NeitherAnAnswerNorAnErrorOnlyEndsTheLoading) {
    // Discards what SetUp() recorded, so the empty list below speaks for this answer alone.
    analytics().clear();
    answer(CheckoutResult{std::nullopt, std::nullopt, 200});
    EXPECT_EQ(navigation->topViewController(), screen);
    EXPECT_FALSE(screen->dialog());
    EXPECT_FALSE(shows(screen->view(), Localization::whoopsWeHadAProblem()));
    EXPECT_TRUE(analytics().empty());
    EXPECT_EQ(screen->loadingView()->superview(), nullptr);
}

TEST(ProductsCheckoutStatus, AGoToCartTapWithoutAHostLeavesNoOverlay) {
    AnalyticsRecorder::shared().items.clear();
    auto host = std::make_shared<CountingHost>();
    // The factory is a temporary, so after this statement the screen must work without it.
    auto screen = AllProductsAddedFactory(host).createViewController(
        AllProductsAddedFactoryInput("14", 1, 1, checkoutAnswer("checkout_success.json").products));
    EXPECT_TRUE(sdk::finder::findByText(screen->view(), "1 punto enviado en total"));
    // The test held the host, and releasing it before the tap shows that the screen has no strong
    // reference. The tap is still tracked, but no overlay may stay with nobody to navigate away.
    host.reset();
    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(screen->view(), Localization::goToCartButton())));
    EXPECT_EQ(AnalyticsRecorder::shared().items.back(), "event:Notebook - SellOutIntegration|My Clients Orders|Go to Cart");
    EXPECT_TRUE(sdk::finder::findAll(screen->view(), [](const sdk::View& v) {
                    return dynamic_cast<const LoadingView*>(&v) != nullptr;
                }).empty());
}

TEST(ProductsCheckoutStatus, PointsTextsAndInputsKeepTheRightProducts) {
    // Zero points give an empty text, one the singular and more the plural. The two presenters
    // checked further down differ: they write 0 out, and 1234567 without separators.
    EXPECT_EQ(TotalAddedProductPointsPresenter(0).pointsText(), "");
    EXPECT_EQ(TotalAddedProductPointsPresenter(1).pointsText(), "1 punto enviado en total");
    EXPECT_EQ(TotalAddedProductPointsPresenter(25).pointsText(), "25 puntos enviados en total");
    EXPECT_EQ(PointsInProgressPresenter(1234567).pointsText(), "Puntos en curso: 1234567");
    EXPECT_EQ(OrderPointsPresenter(0).pointsText(), "Puntos del pedido: 0");
    auto products = checkoutAnswer("checkout_partial.json").products;
    // The same full list goes in twice and the input does the sorting: one product lands among the
    // added and two among the rest.
    ProductsPartiallyAddedFactoryInput input("14", 20, 3, 2, products, products);
    EXPECT_EQ(input.addedProducts.size(), 1u);
    EXPECT_EQ(input.notAddedProducts.size(), 2u);
    EXPECT_EQ(input.addedProductsQuantity, 3u);  // the summary's count, not the list's
}

struct FakeCheckoutService final : SellOutCartCheckoutServiceRequestable {
    // Holds each completion unanswered, so a test can answer in any order. Mutable because
    // checkout() is const.
    mutable std::vector<std::function<void(CheckoutResult)>> pending;
    void checkout(std::function<void(CheckoutResult)> completion) const override { pending.push_back(std::move(completion)); }
};

struct Listener final : CheckoutWorkerDelegate {
    int starts = 0;
    std::vector<CheckoutResult> results;
    void didStartCheckout() override { ++starts; }
    void didCheckout(const CheckoutResult& r) override { results.push_back(r); }
};

TEST(CheckoutWorker, StartsARequestForEveryExecuteAndReportsEachAnswerOnTheMainQueue) {
    auto service = std::make_shared<FakeCheckoutService>();
    auto worker = std::make_shared<CheckoutWorker>(service, std::make_shared<DispatchMainQueueWrapper>());
    auto listener = std::make_shared<Listener>();
    // The worker keeps only a weak pointer; the local variable is what keeps the listener alive.
    worker->delegate = listener;
    worker->execute();
    EXPECT_EQ(listener->starts, 1);  // before execute() returns
    worker->execute();               // a second run while the first waits: a request of its own
    ASSERT_EQ(service->pending.size(), 2u);
    EXPECT_EQ(listener->starts, 2);

    // The answers arrive second first: each sets the flag and is reported in that order.
    service->pending[1](CheckoutResult{std::nullopt, std::nullopt, 500});
    // Read before the main queue runs: the flag changes inside the completion itself.
    EXPECT_FALSE(worker->isFinishedSuccessfully());
    service->pending[0](CheckoutResult{checkoutAnswer("checkout_success.json"), std::nullopt, 200});
    // The older request's answer arrives last and overwrites false with true, so the flag follows
    // arrival order, not start order.
    EXPECT_TRUE(worker->isFinishedSuccessfully());
    EXPECT_TRUE(listener->results.empty());  // not before the main queue runs
    // Blocks run in the order they were queued, so the 500 answer comes first in the results.
    sdk::test::runMainQueueUntil([&] { return listener->results.size() == 2; });
    EXPECT_EQ(listener->results[0].httpStatusCode, 500);
    EXPECT_EQ(listener->results[1].httpStatusCode, 200);

    // A released worker reports nothing.
    worker->execute();
    auto last = service->pending.back();
    // Drops the only strong reference. The completion copied just before holds a weak one, so
    // calling it must find no worker.
    worker.reset();
    last(CheckoutResult{});
    // Nothing is expected, so there is no count to wait for; draining the queue gives a stray
    // report the chance to show up.
    sdk::test::drainMainQueue();
    EXPECT_EQ(listener->results.size(), 2u);
}

// Answers within the call itself, the hardest case for the promise that the delegate hears later.
struct FakeAssociation final : SellOutCartServiceRequestable {
    void associateConsultantToCart(const std::string&, std::uint64_t, std::function<void(OrderResult)> completion) const override {
        completion(OrderResult{std::nullopt, NotebookError{NetworkServiceError::invalidUrl}, 0});
    }
};

struct AssociationListener final : AssociateConsultantToCartWorkerDelegate {
    std::vector<OrderResult> results;
    void didAssociateConsultantToCart(const OrderResult& r) override { results.push_back(r); }
};

TEST(AssociateConsultantToCartWorker, AnImmediateFailureStillArrivesAfterExecuteReturns) {
    auto worker = std::make_shared<AssociateConsultantToCartWorker>(std::make_shared<FakeAssociation>(), "x", 1,
                                                                    std::make_shared<DispatchMainQueueWrapper>());
    auto listener = std::make_shared<AssociationListener>();
    worker->delegate = listener;
    worker->execute();
    // The completion has already run by now, so only the queue keeps the result from the delegate.
    EXPECT_TRUE(listener->results.empty());
    sdk::test::runMainQueueUntil([&] { return !listener->results.empty(); });
    EXPECT_FALSE(worker->isFinishedSuccessfully());
    // Status 0 passes through the worker unchanged, as the service gave it.
    EXPECT_EQ(listener->results[0].httpStatusCode, 0);
}

}  // namespace

}  // namespace checkout_scene_test
