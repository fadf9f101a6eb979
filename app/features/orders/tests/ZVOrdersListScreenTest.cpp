// ZVOrdersListScreenTest.cpp — the orders list's search row, its filter button in a paged
// container, and Mexico's error under the payment-reference row: the cancel button shows while a
// number is typed and clears the search; the container shows the list's filter button; a failed
// load or a lookup that found nothing empties the orders section and shows its error in the
// footer, whose retry brings the cards back; a tapped card opens nothing.
#include <gtest/gtest.h>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Navigation.h>

#include <sdk/ui/Storyboard.h>

#include <VirazEdad/CartEvents.h>
#include <VizGraphQLClient/VizGraphQLClient.h>

#include "OrdersTestSupport.h"
#include "features/orders/ZVOrdersViewController.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/uikit/ContainerViewController.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/tests/ViewTestSupport.h"

namespace ZadovovTest::zv_orders_list_screen_test {
namespace {

std::shared_ptr<sdk::View> find(const std::shared_ptr<sdk::View>& root, const std::string& id) {
    return sdk::finder::findByIdentifier(root, id);
}

// Holds an orders list for one country in a navigation controller and a window, fed by a fake
// order client. Showing the window is enough for the list to ask for page 1, so the tests' own
// viewDidAppear(false) adds no second request. A test answers requests through answer and then
// reads the screen, the table or the recorded orderPages.
struct Screen {
    std::shared_ptr<FakeOrderClient> orders = std::make_shared<FakeOrderClient>();
    std::shared_ptr<ZVOrdersViewModel> viewModel;
    std::shared_ptr<ZVOrdersViewController> screen;
    std::shared_ptr<sdk::NavigationController> navigation;
    std::shared_ptr<sdk::Window> window;

    explicit Screen(const char* country) {
        // The country is saved before the view model and the screen are made, so whatever they
        // read from it while being built sees this test's country.
        ZVPersistencyCoordinator::save(sdk::PropertyValue(country), ZVPersistencyKey::country);
        ZVOrdersViewModel::Dependencies deps;
        deps.orders = orders;
        deps.installments = std::make_shared<FakeInstallmentsClient>();
        deps.switches = [] { return ZVOrdersSwitches{}; };
        deps.shortcutMenuItems = [](auto done) { done({}); };
        viewModel = ZVOrdersViewModel::make(ZVUser(1001), deps);
        screen = std::make_shared<ZVOrdersViewController>(viewModel);
        navigation = std::make_shared<sdk::NavigationController>(screen);
        window = Zadovov::test::showInWindow(navigation);
    }
    ~Screen() {
        // The country outlives the test in persisted storage, so ARGENTINA is put back; otherwise
        // a test that ran after a Mexican or Colombian one would start with that country.
        orders->clear();
        ZVPersistencyCoordinator::save(sdk::PropertyValue("ARGENTINA"), ZVPersistencyKey::country);
    }
    // Completes the newest status request with no rows and the newest orders request with the
    // given page, then drains the main queue so that the table reload waiting there runs before
    // the caller reads row counts. Both lists of callbacks must already hold an entry, since
    // back() on an empty vector is undefined.
    void answer(Result<std::vector<Order>> page) {
        orders->statusAnswers.back()(Result<std::vector<OrdersStatus>>::success({}));
        orders->ordersAnswers.back()(std::move(page));
        sdk::test::drainMainQueue();
    }
    double cancelLeft() { return screen->searchCancelButton()->frame().minX(); }
    // Asks the table's delegate directly for the height of the footer of section 0. With no
    // delegate it gives -1, which no check for 0 or for a full-height footer can mistake for a
    // real height.
    double footerHeight() {
        auto delegate = screen->tableView()->tableDelegate();
        return delegate ? delegate->heightForFooterInSection(*screen->tableView(), 0) : -1;
    }
};

// Three page requests are expected in turn: the first load, the search for 777, and the load after
// the search is cancelled. The count of 3 near the end depends on no other step asking for a page.
TEST(ZVOrdersListScreen, TheCancelButtonShowsWhileTypingAndClearsTheSearch) {
    Screen s("ARGENTINA");
    s.screen->viewDidAppear(false);
    s.answer(Result<std::vector<Order>>::success(ordersPage(2)));
    auto field = std::dynamic_pointer_cast<sdk::SearchBar>(find(s.screen->view(), "orders.search"));
    auto cancel = s.screen->searchCancelButton();
    ASSERT_TRUE(field && cancel);
    EXPECT_TRUE(cancel->isHidden());
    // Frames are read from here on, so layout is forced first; without it the field and the table
    // could still have the frames they had before the window sized them.
    s.window->layoutIfNeeded();
    s.screen->view()->layoutIfNeeded();
    EXPECT_EQ(field->placeholder, localized("search"));
    EXPECT_EQ(field->searchTextField()->keyboardType, sdk::KeyboardType::numberPad);
    // At rest the glass and the placeholder stand near the middle, 110 points kept free.
    EXPECT_EQ(field->frame().minY(), s.screen->view()->safeAreaInsets().top);
    // The offset is half of what remains after 110 points are kept: a field 390 points wide would
    // give (390 - 110) * 0.5 = 140. Once the field is tapped the offset must be 0.
    EXPECT_EQ(field->positionAdjustment(sdk::SearchBar::Icon::search), (sdk::Point{(field->frame().width() - 110) * 0.5, 0}));
    EXPECT_GE(s.screen->tableView()->frame().minY(), field->frame().maxY());
    ASSERT_TRUE(sdk::finder::tap(field));
    EXPECT_EQ(field->positionAdjustment(sdk::SearchBar::Icon::search), (sdk::Point{0, 0}));
    EXPECT_FALSE(cancel->isHidden()) << "typing shows the cancel button";
    // The toolbar over the number pad carries the search button, titled as the placeholder.
    auto toolbarButton = find(s.window, "orders.searchButton");
    ASSERT_TRUE(toolbarButton) << "the toolbar stands over the keys";
    EXPECT_EQ(std::dynamic_pointer_cast<sdk::Button>(toolbarButton)->currentTitle(), localized("search"));
    // Showing the cancel button changes the row, so layout runs again before the field's right
    // edge is held against the button's left edge.
    s.window->layoutIfNeeded();
    s.screen->view()->layoutIfNeeded();
    EXPECT_LE(field->searchFieldBackground()->frame().maxX(), s.cancelLeft()) << "the field makes room";
    field->setText("777");
    ASSERT_TRUE(sdk::finder::tap(find(s.screen->searchToolbar(), "orders.searchButton")));
    ASSERT_EQ(s.orders->orderPages.back().orderId, std::optional<std::string>("777"));
    s.answer(Result<std::vector<Order>>::success(ordersPage(1)));

    // The field is tapped again so that it has the keyboard and the cancel button shows when
    // cancel is pressed; only then do the checks on the first responder and the hidden button say
    // anything about the press.
    ASSERT_TRUE(sdk::finder::tap(field));
    ASSERT_TRUE(sdk::finder::tap(cancel));
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_TRUE(cancel->isHidden());
    ASSERT_EQ(s.orders->orderPages.size(), 3u);
    EXPECT_EQ(s.orders->orderPages.back().page, 1);
    // The number must be absent, not empty. Pressing the search button with an empty field does
    // send an empty string, as ZVOrdersViewController's test of empty searches expects, so the two
    // cases have to stay distinct.
    EXPECT_EQ(s.orders->orderPages.back().orderId, std::nullopt) << "the search is taken back";
    s.answer(Result<std::vector<Order>>::success(ordersPage(2)));
}

// Builds its own objects instead of using Screen, because here the list is a page inside a tab
// container and the container, not the list, is the navigation controller's root.
TEST(ZVOrdersListScreen, InAPagedContainerTheFilterButtonStandsOnTheContainersBar) {
    ZVPersistencyCoordinator::save(sdk::PropertyValue("ARGENTINA"), ZVPersistencyKey::country);
    // Made before the container and its window, so that anything they time runs on this clock and
    // moves only when the test advances it by a second.
    sdk::test::ScopedManualClock clock;
    auto orders = std::make_shared<FakeOrderClient>();
    ZVOrdersViewModel::Dependencies deps;
    deps.orders = orders;
    deps.installments = std::make_shared<FakeInstallmentsClient>();
    deps.switches = [] { return ZVOrdersSwitches{}; };
    std::shared_ptr<ZVOrdersViewController> list;
    auto container = std::make_shared<ZVContainerViewController>();
    std::vector<std::shared_ptr<ZVTabProtocol>> tabs{std::make_shared<ZVTab>("Mis pedidos", "x", nullptr),
                                                     std::make_shared<ZVTab>("Otros", "y", nullptr)};
    container->tabsContainer = std::make_shared<ZVTabsContainer>("Pedidos", std::nullopt, tabs);
    // The factory captures list and deps by reference. Both are declared before the container, so
    // they are destroyed after it and stay valid for as long as it can call the factory. The tab's
    // title decides the page: "Mis pedidos" gets the orders list, any other title a plain
    // controller.
    container->pageFactory = [&](const ZVTabProtocol& tab) -> std::shared_ptr<sdk::ViewController> {
        if (tab.title() != "Mis pedidos") return std::make_shared<sdk::ViewController>();
        list = std::make_shared<ZVOrdersViewController>(ZVOrdersViewModel::make(ZVUser(1001), deps));
        return list;
    };
    auto navigation = std::make_shared<sdk::NavigationController>(container);
    auto window = Zadovov::test::showInWindow(navigation);
    clock.advance(1);
    // list is set only inside the page factory, so this also checks that the container made its
    // first page. The test stops here if not, since list is dereferenced below.
    ASSERT_TRUE(list);
    auto filter = container->navigationItem().rightBarButtonItem();
    ASSERT_TRUE(filter) << "the container's bar carries the list's filter";
    // Shared pointers compare by identity: the container must carry the list's own button object,
    // not an equal copy, or later changes to the list's button would not reach the bar.
    EXPECT_EQ(filter, list->barButtonFilter());
    EXPECT_EQ(filter->accessibilityIdentifier, "orders.filter");
    orders->clear();
}

TEST(ZVOrdersListScreen, TappingAnOrderCardOpensNothing) {
    Screen s("ARGENTINA");
    s.screen->viewDidAppear(false);
    s.answer(Result<std::vector<Order>>::success(ordersPage(2)));
    ASSERT_EQ(s.screen->tableView()->numberOfRows(0), 2);
    auto delegate = s.screen->tableView()->tableDelegate();
    ASSERT_TRUE(delegate);
    // The request count is remembered rather than written as a number, so the last check says only
    // that the taps added no request, however many loads came before.
    const auto asked = s.orders->orderPages.size();
    // Selection is sent straight to the delegate for both rows, with no touch involved. The queue
    // is drained afterwards so that a push or a load put on it would have happened before the
    // checks.
    for (int row = 0; row < 2; ++row) delegate->didSelectRowAt(*s.screen->tableView(), sdk::IndexPath{0, row});
    sdk::test::drainMainQueue();
    EXPECT_EQ(s.navigation->viewControllers().size(), 1u) << "a card's actions are its buttons";
    EXPECT_EQ(s.navigation->topViewController(), s.screen);
    EXPECT_EQ(s.orders->orderPages.size(), asked);
}

// A filter's shorter list arrives: the table lays out once more before its reload, counting the
// former rows, and is then the new list's.
TEST(ZVOrdersListScreen, ALayoutBeforeTheReloadOfAShorterListDrawsNoMissingCard) {
    Screen s("ARGENTINA");
    s.screen->viewDidAppear(false);
    s.answer(Result<std::vector<Order>>::success(ordersPage(10)));
    ASSERT_EQ(s.screen->tableView()->numberOfRows(0), 10);
    s.screen->loadFirstPage();
    // The two answers are given by hand because Screen::answer would drain the main queue and so
    // run the reload. Here the layout has to fall between the arrival of the shorter list and that
    // reload.
    s.orders->statusAnswers.back()(Result<std::vector<OrdersStatus>>::success({}));
    s.orders->ordersAnswers.back()(Result<std::vector<Order>>::success(ordersPage(1)));
    // Rows not drawn yet come into view: the table asks for them by its former count.
    s.screen->tableView()->setContentOffset(sdk::Point{0, 600});
    // A collapsed order row is 460 points, so an offset of 600 falls in the second row, from 460
    // to 920. The table still counts ten rows and asks for index 1, while the new list holds only
    // index 0; the missing card must be handled without an exception.
    EXPECT_NO_THROW(s.window->layoutIfNeeded());
    sdk::test::drainMainQueue();
    EXPECT_EQ(s.screen->tableView()->numberOfRows(0), 1);
}

// In Mexico section 0 is the payment-reference row and section 1 the orders, so the row counts
// below are read from section 1 and the error footer from section 0.
TEST(ZVOrdersListScreen, InMexicoAFailedLoadShowsItsErrorUnderThePaymentReferenceRow) {
    Screen s("MEXICO");
    s.screen->viewDidAppear(false);
    s.answer(Result<std::vector<Order>>::success(ordersPage(2)));
    ASSERT_EQ(s.screen->tableView()->numberOfRows(1), 2);
    EXPECT_EQ(s.footerHeight(), 0);

    s.screen->loadFirstPage();
    s.answer(Result<std::vector<Order>>::error("down"));
    EXPECT_TRUE(s.screen->isExistErrorToLoadOrder);
    EXPECT_EQ(s.screen->tableView()->numberOfRows(0), 1) << "the payment-reference row stays";
    EXPECT_EQ(s.screen->tableView()->numberOfRows(1), 0) << "the orders give way to the error";
    // The footer takes the table's height less 44 points: a table 700 points high would give 656.
    // Without an error it must be 0, as checked before the failure and after the retry.
    EXPECT_EQ(s.footerHeight(), s.screen->tableView()->bounds().height() - 44);
    auto panel = s.screen->footerErrorView();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->superview(), s.screen->footerView());
    EXPECT_EQ(panel->alpha(), 1);
    EXPECT_EQ(panel->errorLabel->text(), localized("error_load_generic3"));
    EXPECT_EQ(panel->tryAgainButton->title(), localized("error.button_try_again"));
    // Two states count as not shown: the full-screen error view was never made, or it exists and
    // is fully transparent.
    EXPECT_TRUE(!s.screen->errorView() || s.screen->errorView()->alpha() == 0) << "nothing over the list";

    // The retry loads the first page, and the cards come back.
    const auto asked = s.orders->orderPages.size();
    ASSERT_TRUE(sdk::finder::tap(panel->tryAgainButton));
    // Exactly one request more, so the retry neither does nothing nor loads twice. The successful
    // answer that follows must clear the flag, give section 1 its rows and fold the footer again.
    ASSERT_EQ(s.orders->orderPages.size(), asked + 1);
    EXPECT_EQ(s.orders->orderPages.back().page, 1);
    s.answer(Result<std::vector<Order>>::success(ordersPage(2)));
    EXPECT_FALSE(s.screen->isExistErrorToLoadOrder);
    EXPECT_EQ(s.screen->tableView()->numberOfRows(1), 2);
    EXPECT_EQ(s.footerHeight(), 0);
}

TEST(ZVOrdersListScreen, InMexicoANotFoundLookupShowsItsBackButtonInTheFooterAndElsewhereOverTheScreen) {
    {
        // The inner scope destroys the Mexican screen, whose destructor saves ARGENTINA, before
        // the next one saves COLOMBIA. The country is a single persisted value, so two screens of
        // different countries should not be alive together.
        Screen s("MEXICO");
        s.screen->viewDidAppear(false);
        s.answer(Result<std::vector<Order>>::success(ordersPage(2)));
        // The view model is told directly that nothing was found, so no request is involved and
        // the count taken below starts from the first load alone.
        s.viewModel->onDataNotFound(localized("error_order.no_data"));
        sdk::test::drainMainQueue();
        auto panel = s.screen->footerErrorView();
        ASSERT_TRUE(panel);
        EXPECT_TRUE(s.screen->isExistErrorToLoadOrder);
        // It is the same footer panel and button as for a failed load, but the title now says
        // back. The press must then only bring the kept list back, where the failed load's button
        // asks for page 1 again.
        EXPECT_EQ(panel->tryAgainButton->title(), localized("histories-edition-back"));
        const auto asked = s.orders->orderPages.size();
        ASSERT_TRUE(sdk::finder::tap(panel->tryAgainButton));
        sdk::test::drainMainQueue();
        EXPECT_EQ(s.orders->orderPages.size(), asked) << "the back button asks for nothing";
        // Going back gives her the whole list she had, under the payment-reference row.
        EXPECT_EQ(panel->alpha(), 0);
        EXPECT_FALSE(s.screen->isExistErrorToLoadOrder);
        EXPECT_EQ(s.screen->tableView()->numberOfRows(1), 2);
        EXPECT_EQ(s.footerHeight(), 0);
        // Cards are found in the view tree only once the table has laid out its rows, so layout
        // runs before the lookup.
        s.window->layoutIfNeeded();
        EXPECT_TRUE(find(s.window, "orders.card.1")) << sdk::describe(s.window);
    }
    Screen other("COLOMBIA");
    other.screen->viewDidAppear(false);
    other.answer(Result<std::vector<Order>>::success(ordersPage(2)));
    other.viewModel->onDataNotFound(localized("error_order.no_data"));
    sdk::test::drainMainQueue();
    EXPECT_FALSE(other.screen->isExistErrorToLoadOrder);
    EXPECT_EQ(other.screen->footerErrorView(), nullptr);
    ASSERT_TRUE(other.screen->errorView());
    // Outside Mexico the orders are section 0, and they keep both rows: the error lies over the
    // list instead of emptying it, and pressing its button only makes it transparent.
    EXPECT_EQ(other.screen->tableView()->numberOfRows(0), 2);
    ASSERT_TRUE(sdk::finder::tap(other.screen->errorView()->tryAgainButton));
    sdk::test::drainMainQueue();
    EXPECT_EQ(other.screen->errorView()->alpha(), 0);
    other.window->layoutIfNeeded();
    EXPECT_TRUE(find(other.window, "orders.card.1")) << sdk::describe(other.window);
}

// An order the showcase's basket placed: the list on screen shows page 1 anew at once; one
// out of sight does so as it appears again.
TEST(ZVOrdersListScreen, AnOrderSentFromTheBasketReloadsTheFirstPage) {
    Screen s("ARGENTINA");
    // No viewDidAppear call is needed here, because putting the navigation controller in a window
    // already made the list appear.
    ASSERT_EQ(s.orders->orderPages.size(), 1u) << "shown in its window, the list loads page 1";
    s.answer(Result<std::vector<Order>>::success(ordersPage(15)));
    s.screen->loadNextPage();
    s.answer(Result<std::vector<Order>>::success(ordersPage(3)));
    ASSERT_EQ(s.orders->orderPages.size(), 2u);
    // Two pages are loaded at this point, so a request for page 1 can only be a reload from the
    // start; the next page in order would be 3.
    sdk::NotificationCenter::defaultCenter().post(std::string(VirazEdad::cartOrderSentNotification));
    sdk::test::drainMainQueue();
    ASSERT_EQ(s.orders->orderPages.size(), 3u);
    EXPECT_EQ(s.orders->orderPages.back().page, 1);

    // Out of sight (another screen over it), it waits until it shows again.
    s.answer(Result<std::vector<Order>>::success(ordersPage(3)));
    s.navigation->pushViewController(std::make_shared<sdk::ViewController>(), false);
    sdk::test::drainMainQueue();
    sdk::NotificationCenter::defaultCenter().post(std::string(VirazEdad::cartOrderSentNotification));
    sdk::test::drainMainQueue();
    // The covered list must not load yet. The count stays at 3 until the pop, then rises by
    // exactly one, however the notification is remembered in between.
    EXPECT_EQ(s.orders->orderPages.size(), 3u);
    s.navigation->popViewController(false);
    sdk::test::drainMainQueue();
    ASSERT_EQ(s.orders->orderPages.size(), 4u);
    EXPECT_EQ(s.orders->orderPages.back().page, 1);
    s.answer(Result<std::vector<Order>>::success(ordersPage(3)));
    // Once shown again, it does not load once more.
    s.navigation->pushViewController(std::make_shared<sdk::ViewController>(), false);
    s.navigation->popViewController(false);
    sdk::test::drainMainQueue();
    EXPECT_EQ(s.orders->orderPages.size(), 4u);
}

// The cached answers of the shared client go with the sent order: every list opened afterwards
// reads it from the gateway.
TEST(ZVOrdersListScreen, AnOrderSentFromTheBasketDropsTheSharedClientsCachedAnswers) {
    // Stands in for the shared client and counts the calls to dropCachedAnswers; the other
    // operations do nothing and never call their completions, so this test must not wait for an
    // answer from it.
    struct CountingClient final : VizGraphQLClient::VizGraphQLClientType {
        void setup(const std::string&) override {}
        void setDefaultHeader(const std::string&, const std::string&) override {}
        void removeHeader(const std::string&) override {}
        void performOperation(std::shared_ptr<const sdk::graphql::GraphQLOperation>, VizGraphQLClient::ErasedCompletion) override {}
        void fetchOperation(std::shared_ptr<const sdk::graphql::GraphQLOperation>, VizGraphQLClient::ErasedCompletion) override {}
        void ignoreCacheAndFetchOperation(std::shared_ptr<const sdk::graphql::GraphQLOperation>,
                                          VizGraphQLClient::ErasedCompletion) override {}
        void dropCachedAnswers() override { ++drops; }
        int drops = 0;
    };
    // The shared client is global to the process, so the former one is kept and put back at the
    // end; other tests would otherwise run against the counting client.
    auto saved = VizGraphQLClient::VizGraphQLClient::shared();
    auto client = std::make_shared<CountingClient>();
    VizGraphQLClient::VizGraphQLClient::setShared(client);
    registerOrdersScenes();
    registerOrdersScenes();  // registered twice, the cache is still dropped once an order
    sdk::NotificationCenter::defaultCenter().post(std::string(VirazEdad::cartOrderSentNotification));
    // Two registrations followed by one notification must still give one drop, so registering
    // again may not add a second observer. EXPECT lets the test go on after a failure, so the
    // restoring lines below still run; an ASSERT would skip them.
    EXPECT_EQ(client->drops, 1);
    VizGraphQLClient::VizGraphQLClient::setShared(saved);
    sdk::Storyboard::unregisterStoryboard("Menu");
}

}  // namespace
}  // namespace ZadovovTest::zv_orders_list_screen_test
