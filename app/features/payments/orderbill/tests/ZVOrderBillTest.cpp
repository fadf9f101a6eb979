// ZVOrderBillTest.cpp — the order bill's two ways to pay (the bill-payment page, the hosted
// checkout with its metadata), its lookups, and the screen built from an opener's installments.
#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>

#include "features/payments/ZVPaymentLinks.h"
#include "features/payments/checkout/ZVSorvexCheckoutWebViewViewController.h"
#include "features/payments/bills/ZVTicketPaymentTableViewCell.h"
#include "features/payments/orderbill/ZVOrderBillViewController.h"
#include "features/payments/tests/PaymentsTestSupport.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/graphql/clients/ZVOrderBillInput.h"
#include "platform/uikit/Localization.h"

namespace ZadovovTest::zv_order_bill_test {
namespace {

namespace support = payments_test_support;
using Zadovov::AppEnvironment;
using Zadovov::CheckoutSession;
using Zadovov::Installment;
using Zadovov::Result;
using Zadovov::ZVUser;
using Zadovov::payments::ZVOrderBillViewController;
using Zadovov::payments::ZVOrderBillViewModel;

// Drives the model and the screen with fake clients, so each test decides when a request is
// answered and with what. The fixture's model reads its switch, environment and settings from the
// fixture's fields at call time, which lets a test change them after the model is made. Model
// tests compare the callbacks recorded in `seen`, while screen tests tap a row's button and look
// at what is presented, pushed or still spinning. The selected country, the stored user and the
// help-article hook are shared beyond one test, so a test sets what it depends on before it acts.
struct Fixture {
    std::shared_ptr<support::FakeOrders> orders = std::make_shared<support::FakeOrders>();
    std::shared_ptr<ZVOrderBillViewModel> model;
    bool checkout = true;
    AppEnvironment environment = AppEnvironment::qa;
    // Replaces the bill-payment address alone; the checkout bases do not look at it.
    std::optional<std::string> settingOverride;
    std::optional<std::string> qualityCheckoutBase;
    std::vector<std::string> seen;
    explicit Fixture(const std::string& country = "ARGENTINA") {
        support::selectCountry(country);
        ZVOrderBillViewModel::Dependencies deps;
        deps.orders = orders;
        deps.installments = std::make_shared<support::FakeInstallments>();
        // These closures hold the fixture's own address, so it must stay in place and outlive
        // every call into the model; a copied fixture would still have a model that reads the
        // first one's fields.
        deps.checkoutEnabled = [this] { return checkout; };
        deps.environment = [this] { return environment; };
        deps.setting = [this](std::string_view key) -> std::optional<std::string> {
            if (key == "BILL_PAYMENT_URL") return settingOverride.value_or("https://pagos.example");
            if (key == "CHECKOUT_URL_DEV") return std::string("https://checkout.dev.example");
            // This default ends in a slash while the other two bases do not, so the address tests
            // also cover the trimming in `checkoutAddress`.
            if (key == "CHECKOUT_URL_QA") return qualityCheckoutBase.value_or("https://checkout.qa.example/");
            if (key == "CHECKOUT_URL_PRD") return std::string("https://checkout.example");
            return std::nullopt;
        };
        // The list holds a single bill, number 3, which is why the screen tests tap row 0 and
        // expect "factura=3".
        model = ZVOrderBillViewModel::make({support::bill(3, true)}, deps);
        // Each entry starts with the name of its route, so one list shows which callback ran, with
        // what and in which order.
        model->openMLCheckout = [this](std::string url) { seen.push_back("page " + url); };
        model->openSorvexCheckout = [this](std::string url) { seen.push_back("checkout " + url); };
        model->showSorvexError = [this](std::string text) { seen.push_back("error " + text); };
    }
    ~Fixture() { orders->clear(); }
};

std::string urlOf(const sdk::WebView& webView) {
    const auto url = webView.url();
    return url ? url->absoluteString() : std::string();
}

// Fixes the order number, so the metadata can be written out in full: "3:123456:" and then the
// consultant's code.
Installment order123456() {
    auto bill = support::bill(3, true);
    bill.orderingNumber = 123456;
    return bill;
}

TEST(ZVOrderBillViewModel, TheCheckoutAddressCarriesTheSessionAndTheMetadata) {
    Fixture f;
    // The session id holds three characters that would change meaning in an address: "+", "/" and
    // "=" must come out as "%2B", "%2F" and "%3D".
    const auto address = f.model->checkoutAddress("s+1/=", order123456(), 98765);
    ASSERT_TRUE(address);
    // "3:123456:98765" in Base64, its "=" encoded like every other value.
    EXPECT_EQ(*address, "https://checkout.qa.example/?session-id=s%2B1%2F%3D?metadata=" +
                            Zadovov::payments::percentEncoded(Zadovov::payments::base64("3:123456:98765")));
    // The expected address above is built with the same helpers as the real one, so this literal
    // is what pins the Base64 itself.
    EXPECT_EQ(Zadovov::payments::base64("3:123456:98765"), "MzoxMjM0NTY6OTg3NjU=");
    // `mocks` has no case of its own in `checkoutAddress`, so it must land on the quality base.
    const std::pair<AppEnvironment, const char*> bases[] = {{AppEnvironment::dev, "https://checkout.dev.example/?"},
                                                             {AppEnvironment::prd, "https://checkout.example/?"},
                                                             {AppEnvironment::mocks, "https://checkout.qa.example/?"}};
    for (const auto& [environment, prefix] : bases) {
        f.environment = environment;
        // `rfind` with position 0 can match only at the very start, so a result of 0 means "starts
        // with"; the tests below use the same form.
        EXPECT_EQ(f.model->checkoutAddress("1", order123456(), 1)->rfind(prefix, 0), 0u) << prefix;
    }
}

// Both bases here are plain http and differ in their host: the local one gives an address, the
// other gives none.
TEST(ZVOrderBillViewModel, APlainHttpCheckoutBaseIsTakenOnlyForAHostThePlainHttpSettingNames) {
    Fixture f;
    f.qualityCheckoutBase = std::string("http://127.0.0.1:8123/checkout");
    const auto local = f.model->checkoutAddress("1001", order123456(), 98765);
    ASSERT_TRUE(local);
    EXPECT_EQ(local->rfind("http://127.0.0.1:8123/checkout/?session-id=1001?metadata=", 0), 0u);
    // The page's model tests the address again for itself, so whatever `checkoutAddress` lets
    // through must be accepted there too, and come out unchanged in spite of its second question
    // mark.
    Zadovov::payments::ZVSorvexCheckoutWebViewViewModel page(*local);
    ASSERT_TRUE(page.urlRequest && page.urlRequest->url);
    EXPECT_EQ(page.urlRequest->url->absoluteString(), *local);
    f.qualityCheckoutBase = std::string("http://checkout.qa.example");
    EXPECT_FALSE(f.model->checkoutAddress("1001", order123456(), 98765));
    EXPECT_FALSE(Zadovov::payments::ZVSorvexCheckoutWebViewViewModel("http://checkout.qa.example/?session-id=1").urlRequest);
}

TEST(ZVOrderBillViewModel, TheCheckoutOrItsFixedError) {
    Fixture f;
    EXPECT_TRUE(f.model->usesCheckout());
    f.model->startSorvexCheckout(98765, order123456());
    // The log shows the order of the request's arguments: consultant 98765, order 123456, bill 3.
    EXPECT_EQ(f.orders->asked, (std::vector<std::string>{"checkout 98765 123456 3"}));
    // The fake keeps the request's callback until the test calls it, so a checkout must be started
    // before each answer.
    f.orders->checkoutAnswer(Result<CheckoutSession>::success({"abc"}));
    ASSERT_EQ(f.seen.size(), 1u);
    EXPECT_EQ(f.seen[0].rfind("checkout https://checkout.qa.example/?session-id=abc?metadata=", 0), 0u);
    const std::string fixed = "error " + std::string(ZVOrderBillViewModel::checkoutErrorText);
    // Four failures follow: an error from the back end, a session with an empty id, no consultant
    // and no bill. The last two report at once and need no answer.
    f.model->startSorvexCheckout(98765, order123456());
    f.orders->checkoutAnswer(Result<CheckoutSession>::error("backend says no"));
    f.model->startSorvexCheckout(98765, order123456());
    f.orders->checkoutAnswer(Result<CheckoutSession>::success({""}));
    f.model->startSorvexCheckout(std::nullopt, order123456());
    f.model->startSorvexCheckout(98765, std::nullopt);
    // The first entry is compared with itself and only holds its place, its start having been
    // checked above; the four after it must be the fixed text, without "backend says no".
    EXPECT_EQ(f.seen, (std::vector<std::string>{f.seen[0], fixed, fixed, fixed, fixed}));
}

TEST(ZVOrderBillViewModel, TheBillPaymentPageOutsideTheCheckout) {
    // The switch is on in this fixture, so the country alone makes the answer false.
    Fixture f("CHILE");
    EXPECT_FALSE(f.model->usesCheckout());
    // Making a second fixture selects Argentina again for the whole process, so the check for
    // Chile has to come before this line.
    Fixture off;
    off.checkout = false;
    EXPECT_FALSE(off.model->usesCheckout());
    off.model->openBillPaymentPage(5001);
    // A missing number adds no entry, so the list below holds the page of bill 5001 only.
    off.model->openBillPaymentPage(std::nullopt);
    EXPECT_EQ(off.seen, (std::vector<std::string>{"page https://pagos.example/mp/index.php/pagar?factura=5001"}));
    // A page that is not https is no page to open: the screen is handed nothing.
    off.settingOverride = std::string("http://pagos.example");
    off.model->openBillPaymentPage(7);
    // Still the one entry from before: the refused address was neither opened nor reported.
    EXPECT_EQ(off.seen.size(), 1u);
}

TEST(ZVOrderBillViewModel, AnOrderLookupWithoutAConsultantStopsTheSpinner) {
    Fixture f;
    int failures = 0;
    f.model->onLoadFailed = [&] { ++failures; };
    // With nobody stored the failure is reported inside the call, so the count is 1 without any
    // answer from the client.
    Zadovov::storeCurrentUser(std::nullopt);
    f.model->getOrder("1000101", [](Zadovov::Order) { FAIL(); });
    EXPECT_EQ(failures, 1);
    Zadovov::storeCurrentUser(ZVUser(1001));
    // Now the request does go out, and the second failure comes only with the answer below. The
    // completion fails the test if it runs, since neither lookup has an order to deliver.
    f.model->getOrder("1000101", [](Zadovov::Order) { FAIL(); });
    f.orders->orderAnswer(Result<Zadovov::Order>::error("gone"));
    EXPECT_EQ(failures, 2);
}

TEST(ZVOrderBillViewController, ListsTheOpenersInstallmentsAndPaysOnTheCheckout) {
    support::selectCountry("ARGENTINA");
    Zadovov::storeCurrentUser(ZVUser(1001));
    auto screen = std::make_shared<ZVOrderBillViewController>();
    // No fixture here: the screen is handed an opener's input in place of a finished model and has
    // to build its own, so the country and the user are set by hand.
    screen->baseViewModel = std::make_shared<Zadovov::ZVOrderBillInput>(
        std::vector<Installment>{support::bill(1, true, true), support::bill(2, false)});
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    screen->view();
    ASSERT_TRUE(screen->viewModel());
    EXPECT_EQ(screen->tableView->numberOfRows(0), 2);
    // An opener that hands in nothing gets an empty list.
    auto empty = std::make_shared<ZVOrderBillViewController>();
    empty->view();
    EXPECT_EQ(empty->tableView->numberOfRows(0), 0);
}

TEST(ZVOrderBillViewController, ARowsPayButtonOpensTheCheckoutOrTheBillPaymentPage) {
    Zadovov::storeCurrentUser(ZVUser(98765));
    for (const bool checkout : {true, false}) {
        SCOPED_TRACE(checkout ? "checkout" : "bill-payment page");
        // A new fixture for each pass selects Argentina, so the switch alone decides which page
        // the same button opens.
        Fixture f;
        f.checkout = checkout;
        auto screen = std::make_shared<ZVOrderBillViewController>();
        screen->baseViewModel = f.model;
        auto navigation = std::make_shared<sdk::NavigationController>(screen);
        // The row's cell is read only after the screen has a size and a layout pass; the assertion
        // after it ends the test if the table has no such cell.
        screen->view()->setFrame(sdk::Rect(0, 0, 390, 844));
        screen->view()->layoutIfNeeded();
        auto cell = std::dynamic_pointer_cast<Zadovov::payments::ZVTicketPaymentTableViewCell>(screen->tableView->cellForRow({0, 0}));
        ASSERT_TRUE(cell);
        ASSERT_FALSE(cell->payButton->isHidden());
        cell->didTouchPayButton();
        if (checkout) {
            // The spinner has to turn between the tap and the session's answer, and to be still
            // once the page is up.
            EXPECT_TRUE(screen->spinner->isAnimating());
            ASSERT_TRUE(f.orders->checkoutAnswer);
            f.orders->checkoutAnswer(Result<CheckoutSession>::success({"abc"}));
            // The cast gives null both when nothing is presented and when it is another kind of
            // screen, so the assertion covers both.
            auto page = std::dynamic_pointer_cast<Zadovov::payments::ZVSorvexCheckoutWebViewViewController>(
                screen->presentedViewController());
            ASSERT_TRUE(page);
            ASSERT_TRUE(page->viewModel && page->viewModel->url);
            EXPECT_EQ(page->viewModel->url->absoluteString().rfind("https://checkout.qa.example/?session-id=abc?metadata=", 0), 0u);
            EXPECT_FALSE(screen->spinner->isAnimating());
        } else {
            // The bill-payment page needs no session, so the order client must not have been asked
            // for anything.
            EXPECT_TRUE(f.orders->asked.empty());
            auto browser = std::dynamic_pointer_cast<sdk::SafariViewController>(screen->presentedViewController());
            ASSERT_TRUE(browser);
            EXPECT_EQ(browser->url(), "https://pagos.example/mp/index.php/pagar?factura=3");
        }
    }
}

TEST(ZVOrderBillViewController, ABillPaymentPageThatIsNotHttpsOpensNothing) {
    Zadovov::storeCurrentUser(ZVUser(98765));
    Fixture f;
    f.checkout = false;
    f.settingOverride = std::string("http://pagos.example");
    auto screen = std::make_shared<ZVOrderBillViewController>();
    screen->baseViewModel = f.model;
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    screen->view()->setFrame(sdk::Rect(0, 0, 390, 844));
    screen->view()->layoutIfNeeded();
    auto cell = std::dynamic_pointer_cast<Zadovov::payments::ZVTicketPaymentTableViewCell>(screen->tableView->cellForRow({0, 0}));
    ASSERT_TRUE(cell);
    cell->didTouchPayButton();
    // The model refuses this address without a callback, so the tap must leave the screen as it
    // was: nothing presented, no error view in place and a table that still takes touches.
    EXPECT_FALSE(screen->presentedViewController());
    EXPECT_FALSE(screen->errorView() && screen->errorView()->superview());
    EXPECT_TRUE(screen->tableView->isUserInteractionEnabled);
}

TEST(ZVOrderBillViewController, AFailedCheckoutShowsTheFixedTextInASnackbar) {
    Zadovov::storeCurrentUser(ZVUser(98765));
    Fixture f;
    auto screen = std::make_shared<ZVOrderBillViewController>();
    screen->baseViewModel = f.model;
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    screen->view()->setFrame(sdk::Rect(0, 0, 390, 844));
    screen->view()->layoutIfNeeded();
    auto cell = std::dynamic_pointer_cast<Zadovov::payments::ZVTicketPaymentTableViewCell>(screen->tableView->cellForRow({0, 0}));
    ASSERT_TRUE(cell);
    cell->didTouchPayButton();
    // The error's text differs from the fixed one, so the check on the message shows that the
    // gateway's words do not reach the screen.
    f.orders->checkoutAnswer(Result<CheckoutSession>::error("the gateway's own words"));
    ASSERT_TRUE(screen->snackbar);
    EXPECT_EQ(screen->snackbar->message(), std::string(ZVOrderBillViewModel::checkoutErrorText));
    // The controller keeps its snackbar's colour, duration and position as bare numbers; these
    // three checks tie them to the alert colour, the long duration and the bottom position.
    EXPECT_EQ(screen->snackbar->color(), VizDS::ui::VizSnackbar::SnackbarColor::alert());
    EXPECT_EQ(screen->snackbar->duration(), VizDS::ui::VizSnackbar::SnackbarDuration::longDuration);
    EXPECT_EQ(screen->snackbar->position(), VizDS::ui::VizSnackbar::SnackbarPosition::bottom);
    EXPECT_TRUE(screen->snackbar->superview());
    EXPECT_FALSE(screen->presentedViewController());
    // The message goes by itself after the design system's long time.
    sdk::test::ScopedManualClock clock;
    cell->didTouchPayButton();
    f.orders->checkoutAnswer(Result<CheckoutSession>::error("again"));
    auto second = screen->snackbar;
    ASSERT_TRUE(second);
    // One second past the long duration, so the check does not hang on what happens exactly at the
    // limit.
    clock.advance(VizDS::ui::VizSnackbar::seconds(VizDS::ui::VizSnackbar::SnackbarDuration::longDuration).value() + 1);
    EXPECT_FALSE(second->superview());
}

// Awoken inside a navigation controller, the order bill names that controller's tab after
// itself; awoken before it stands in one, as its scene makes it, it changes no tab.
TEST(ZVOrderBillViewController, AwokenInANavigationControllerItNamesItsTab) {
    Fixture f;
    auto screen = std::make_shared<ZVOrderBillViewController>();
    // The first call finds no navigation controller around the screen and must leave no trace; the
    // same call after the controller is made sets the title.
    screen->awakeFromNib();
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    navigation->view();
    EXPECT_EQ(navigation->tabBarItem().title, "");
    screen->awakeFromNib();
    EXPECT_EQ(navigation->tabBarItem().title, Zadovov::localized("order_bill.title"));
}

// An empty screen with a type of its own, so the cast below can tell the help scene from the order
// bill at the top of the stack.
class ArticleScreen final : public Zadovov::ZVViewController {};

// A row's payment-methods action: the spinner turns, the article arrives and the help area's
// article screen is pushed over it; no article, or a failure, only stops the spinner.
TEST(ZVOrderBillViewController, ThePaymentMethodsArticleOpensInTheHelpAreasScreen) {
    for (const bool found : {true, false}) {
        SCOPED_TRACE(found);
        Fixture f;
        const Zadovov::ZVHelpArticle article{"Formas de pago", {"Tarjeta"}, "", Zadovov::ZVHelpArticleCategory::payments};
        // The answer is given within the call itself. In the second pass it carries no article,
        // with true as its second argument.
        Zadovov::payments::ZVPaymentsEnvironment::shared().helpArticles = [found, article](Zadovov::ZVHelpArticleCompletion done) {
            done(found ? std::optional<Zadovov::ZVHelpArticle>(article) : std::nullopt, !found);
        };
        // The article's screen is looked up by storyboard name and scene identifier, so this
        // factory must be in place before the article is asked for.
        sdk::Storyboard::registerFactory(std::string(Zadovov::kZVHelpStoryboardName),
                                         std::string(Zadovov::kZVHelpDetailSceneIdentifier),
                                         [] { return std::make_shared<ArticleScreen>(); });
        auto screen = std::make_shared<ZVOrderBillViewController>();
        screen->baseViewModel = f.model;
        auto navigation = std::make_shared<sdk::NavigationController>(screen);
        navigation->view();
        screen->view()->setFrame(sdk::Rect(0, 0, 390, 844));
        screen->view()->layoutIfNeeded();
        f.model->loadHelpArticle();
        // Work put on the main queue has not run until it is drained, so the checks come after
        // this.
        sdk::test::drainMainQueue();
        EXPECT_FALSE(screen->spinner->isAnimating());
        EXPECT_FALSE(screen->presentedViewController()) << "no alert stands in for the article";
        auto shown = std::dynamic_pointer_cast<ArticleScreen>(navigation->topViewController());
        // The explicit cast turns the pointer into "was it pushed", which must match whether an
        // article was found.
        EXPECT_EQ(static_cast<bool>(shown), found);
        if (shown) {
            auto model = std::dynamic_pointer_cast<Zadovov::ZVHelpDetailViewModel>(shown->baseViewModel);
            ASSERT_TRUE(model);
            EXPECT_EQ(model->helpArticle, article);
        }
        // The hook and the storyboard registry are shared by the whole process, so both are
        // cleared before the next pass or test.
        Zadovov::payments::ZVPaymentsEnvironment::shared().helpArticles = nullptr;
        sdk::Storyboard::unregisterStoryboard(std::string(Zadovov::kZVHelpStoryboardName));
    }
}

// One web view is taken through four addresses in turn, and after each refusal its address must
// still be that of the last page that was let in.
TEST(ZVSorvexCheckoutWebView, LoadsAndFollowsHttpsOnlyAndOpensNoWindows) {
    // The page's side: every load it is asked for comes in whole.
    sdk::WebPageDriver::shared().setLoadHandler(sdk::WebPageDriver::completeEveryLoad());
    auto screen = std::make_shared<Zadovov::payments::ZVSorvexCheckoutWebViewViewController>();
    screen->viewModel = std::make_shared<Zadovov::payments::ZVSorvexCheckoutWebViewViewModel>(
        "https://checkout.example/?session-id=abc?metadata=xyz");
    screen->view();
    sdk::test::drainMainQueue();
    ASSERT_TRUE(screen->webView->url());
    // The second question mark must reach the web view as written, for the page reads its metadata
    // after it.
    EXPECT_EQ(urlOf(*screen->webView), "https://checkout.example/?session-id=abc?metadata=xyz");
    // Another https page of the checkout stays in the same web view; other schemes do not load.
    screen->webView->page().navigate(*sdk::URL::fromString("https://checkout.example/step/2"));
    sdk::test::drainMainQueue();
    EXPECT_EQ(urlOf(*screen->webView), "https://checkout.example/step/2");
    // The same host as before, so only the scheme can be the reason for staying on "step/2".
    screen->webView->page().navigate(*sdk::URL::fromString("http://checkout.example/plain"));
    sdk::test::drainMainQueue();
    EXPECT_EQ(urlOf(*screen->webView), "https://checkout.example/step/2");
    // This address is https, so it is the request for a new window that is tested: it must not
    // replace the page in the present web view either.
    screen->webView->page().navigate(*sdk::URL::fromString("https://elsewhere.example/"), sdk::NavigationType::linkActivated,
                                     sdk::WebPage::Target::newWindow);
    sdk::test::drainMainQueue();
    EXPECT_EQ(urlOf(*screen->webView), "https://checkout.example/step/2");
    // An address that is not https is never loaded.
    auto insecure = std::make_shared<Zadovov::payments::ZVSorvexCheckoutWebViewViewController>();
    insecure->viewModel = std::make_shared<Zadovov::payments::ZVSorvexCheckoutWebViewViewModel>("http://checkout.example/");
    insecure->view();
    sdk::test::drainMainQueue();
    // Two levels are checked: the model makes no request of the address, and the web view is left
    // without one.
    EXPECT_FALSE(insecure->viewModel->urlRequest);
    EXPECT_FALSE(insecure->webView->url());
}

}  // namespace
}  // namespace ZadovovTest::zv_order_bill_test
