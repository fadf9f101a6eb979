// ZVOrdersViewControllerTest.cpp — the orders list screen: first page on appearing, cards and their
// actions, paging, searching and the list's failure text.
#include <gtest/gtest.h>

#include <array>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Storyboard.h>

#include "OrdersTestSupport.h"
#include "features/orders/ZVOrderTracingViewController.h"
#include "features/orders/ZVOrdersViewController.h"
#include <sdk/ui/Navigation.h>
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/uikit/ColorExtensions.h"
#include "platform/uikit/DateHelper.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/MenuNavigation.h"

namespace ZadovovTest::zv_orders_view_controller_test {
namespace {

std::shared_ptr<sdk::View> find(const std::shared_ptr<sdk::View>& root, const std::string& id) {
    return sdk::finder::findByIdentifier(root, id);
}

// Builds the list for Argentina with a fake order client and loads its view, but puts it in no
// window. Nothing appears by itself, so each test calls viewDidAppear to start the first load and
// then answer to complete it. Views are looked up under root.
struct ScreenFixture {
    std::shared_ptr<FakeOrderClient> orders = std::make_shared<FakeOrderClient>();
    std::shared_ptr<ZVOrdersViewModel> viewModel;
    std::shared_ptr<ZVOrdersViewController> screen;
    std::shared_ptr<sdk::View> root;

    ScreenFixture() {
        // The constructor itself saves ARGENTINA. A test that wants another country must therefore
        // save it after building the fixture and before the list appears.
        ZVPersistencyCoordinator::save(sdk::PropertyValue("ARGENTINA"), ZVPersistencyKey::country);
        ZVUser user = consultantWithOneBusinessModel();
        ZVOrdersViewModel::Dependencies deps;
        deps.orders = orders;
        deps.installments = std::make_shared<FakeInstallmentsClient>();
        deps.switches = [] { return ZVOrdersSwitches{}; };
        deps.shortcutMenuItems = [](auto done) { done({}); };
        viewModel = ZVOrdersViewModel::make(user, deps);
        screen = std::make_shared<ZVOrdersViewController>(viewModel);
        root = screen->view();
    }
    ~ScreenFixture() { orders->clear(); }
    // Completes the newest status and orders requests and drains the main queue so that the cards
    // exist when it returns. The status rows default to none; a card's edit and cancel actions
    // need a row that matches its order, so tests of those pass one.
    void answer(std::vector<Order> page, std::vector<OrdersStatus> rows = {}) {
        orders->statusAnswers.back()(Result<std::vector<OrdersStatus>>::success(std::move(rows)));
        orders->ordersAnswers.back()(Result<std::vector<Order>>::success(std::move(page)));
        sdk::test::drainMainQueue();
    }
};

TEST(ZVOrdersViewController, AppearingLoadsTheFirstPageIntoCards) {
    ScreenFixture f;
    // Loading the view in the fixture must not ask for orders; only the appearance does.
    EXPECT_TRUE(f.orders->orderPages.empty());
    f.screen->viewDidAppear(false);
    ASSERT_EQ(f.orders->orderPages.size(), 1u);
    EXPECT_EQ(f.orders->orderPages[0].page, 1);
    f.answer({listedOrder("1", 4), listedOrder("2", 6)}, {statusRow("1", 4, "1")});
    ASSERT_TRUE(find(f.root, "orders.card.1")) << sdk::describe(f.root);
    EXPECT_TRUE(find(f.root, "orders.card.2"));
    // Appearing again does not load again.
    f.screen->viewDidAppear(false);
    EXPECT_EQ(f.orders->orderPages.size(), 1u);
}

// The card names the invoice number it shows in her language: English in Malaysia.
TEST(ZVOrdersViewController, TheCardNamesTheInvoiceNumberInHerLanguage) {
    const std::vector<std::pair<const char*, std::string>> cases = {{"MALAYSIA", "INVOICE NUMBER"},
                                                                    {"ARGENTINA", "NÚMERO DE FACTURA"}};
    for (const auto& [country, title] : cases) {
        SCOPED_TRACE(country);
        ScreenFixture f;
        // Saved after the fixture is built, because its constructor has just written ARGENTINA;
        // the other way round the Malaysian case would run in Spanish.
        ZVPersistencyCoordinator::save(sdk::PropertyValue(country), ZVPersistencyKey::country);
        f.screen->viewDidAppear(false);
        f.answer({listedOrder("1", 4)});
        const auto text = sdk::describe(f.root);
        // The title is searched together with its quotation marks, so it has to be a whole text in
        // the description and not a piece of a longer one.
        EXPECT_NE(text.find("\"" + title + "\""), std::string::npos) << text;
    }
    ZVPersistencyCoordinator::save(sdk::PropertyValue("ARGENTINA"), ZVPersistencyKey::country);
}

// In Chile and Colombia the detail action stands beside the card's see-bill button, each with a
// text of its own.
TEST(ZVOrdersViewController, TheDetailActionAndTheSeeBillButtonReadApart) {
    ScreenFixture f;
    ZVPersistencyCoordinator::save(sdk::PropertyValue("CHILE"), ZVPersistencyKey::country);
    f.screen->viewDidAppear(false);
    f.answer({listedOrder("1", 8)}, {statusRow("1", 8, "1")});
    ASSERT_TRUE(sdk::finder::tap(find(f.root, "orders.card.1.seeMore")));
    sdk::test::drainMainQueue();
    auto detail = std::dynamic_pointer_cast<sdk::Button>(find(f.root, "orders.card.1.detail"));
    auto account = std::dynamic_pointer_cast<sdk::Button>(find(f.root, "orders.card.1.account"));
    // Both buttons are dereferenced below, so a missing one stops the test here and prints the
    // view tree.
    ASSERT_TRUE(detail && account) << sdk::describe(f.root);
    EXPECT_FALSE(detail->isHidden());
    EXPECT_FALSE(account->isHidden());
    EXPECT_EQ(account->title(), localized("orders.detail.see_bill"));
    EXPECT_NE(detail->title(), account->title());
    // Tracing, items, detail and cancel (Chile restricts editing): the expanded row grows by the
    // detail action too.
    EXPECT_EQ(f.viewModel->buttonCount, 4u);
    // Four buttons at 54 points each on top of the collapsed 460 give 676. The see-bill button is
    // not among the four; its slot already belongs to the 460.
    EXPECT_EQ(f.screen->heightOf(0), 460 + 4 * 54);
    ZVPersistencyCoordinator::save(sdk::PropertyValue("ARGENTINA"), ZVPersistencyKey::country);
}

TEST(ZVOrdersViewController, ACardExpandsToTheActionsItsRulesAllow) {
    ScreenFixture f;
    f.screen->viewDidAppear(false);
    // Only order 1 gets a status row, matching its id and its status 4. That difference alone is
    // what gives the first card edit and cancel and leaves the second without them.
    f.answer({listedOrder("1", 4), listedOrder("2", 6)}, {statusRow("1", 4, "1")});
    auto items = find(f.root, "orders.card.1.items");
    // Passes whether the button does not exist yet or exists hidden, since a collapsed card may do
    // either.
    EXPECT_FALSE(items && !items->isHidden());
    ASSERT_TRUE(sdk::finder::tap(find(f.root, "orders.card.1.seeMore")));
    sdk::test::drainMainQueue();
    for (const char* name : {"tracing", "items", "detail", "download", "edit", "cancel"}) {
        auto button = find(f.root, std::string("orders.card.1.") + name);
        ASSERT_TRUE(button) << name << "\n" << sdk::describe(f.root);
        EXPECT_FALSE(button->isHidden()) << name;
    }
    auto info = find(f.root, "orders.card.1.downloadInfo");
    EXPECT_TRUE(!info || info->isHidden());
    // The other card has no matching status row: no edit or cancel once it is expanded. The
    // expanded first card fills the screen: the list is scrolled to the second.
    f.screen->tableView()->scrollToRow(sdk::IndexPath{0, 1}, sdk::TableView::ScrollPosition::top, false);
    // Scrolling only moves the offset; the second card's cell is there to be found after a layout,
    // so without this line the tap below could get a null view.
    f.screen->tableView()->layoutIfNeeded();
    ASSERT_TRUE(sdk::finder::tap(find(f.root, "orders.card.2.seeMore")));
    sdk::test::drainMainQueue();
    auto edit = find(f.root, "orders.card.2.edit");
    EXPECT_TRUE(!edit || edit->isHidden());
    EXPECT_TRUE(find(f.root, "orders.card.2.items"));
}

// An order row is 460 points, or 460 and 54 a button of the view model's count once expanded;
// a row without a card with its order takes the automatic height.
TEST(ZVOrdersViewController, RowHeightsFollowTheCardAndTheButtonCount) {
    ScreenFixture f;
    // Asked before any answer has come, so the height must not depend on a list being there.
    EXPECT_EQ(f.screen->heightOf(0), sdk::TableView::automaticDimension);  // no list yet
    f.screen->viewDidAppear(false);
    f.answer({listedOrder("1", 4), listedOrder("2", 6)}, {statusRow("1", 4, "1")});
    // A reference into the view model's live list: setting the flag on a card here is seen by
    // heightOf at once. Expanding through the model rather than by a tap leaves buttonCount free
    // for each case to set.
    auto& cards = *f.viewModel->orderCellViewModels;
    cards[1]->isSeeMoreExpandex = true;
    // buttonCount belongs to the view model, not to a card, so the same number is in force for all
    // rows and only the row's expanded flag decides whether it counts.
    struct Case {
        const char* name;
        int row;
        std::size_t buttonCount;
        double height;
    };
    // The collapsed row ignores its count of 5 and stays at 460. Expanded, three buttons give 460
    // + 162 = 622 and six give 460 + 324 = 784. Rows 2 and -1 lie outside the two cards and must
    // be answered without reading the list there.
    const Case cases[] = {
        {"collapsed", 0, 5, 460},
        {"expanded, no button", 1, 0, 460},
        {"expanded, three buttons", 1, 3, 460 + 3 * 54},
        {"expanded, six buttons", 1, 6, 460 + 6 * 54},
        {"beyond the list", 2, 3, sdk::TableView::automaticDimension},
        {"before the list", -1, 3, sdk::TableView::automaticDimension},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.viewModel->buttonCount = c.buttonCount;
        EXPECT_EQ(f.screen->heightOf(c.row), c.height);
    }
    // A card that has lost its order counts as no card: its row goes to the automatic height,
    // while the row beside it is not affected.
    cards[0]->order.reset();
    EXPECT_FALSE(f.screen->hasCardWithOrder(0));
    EXPECT_EQ(f.screen->heightOf(0), sdk::TableView::automaticDimension);
    EXPECT_TRUE(f.screen->hasCardWithOrder(1));
}

TEST(ZVOrdersViewController, PagesSearchesAndShowsTheListsFailure) {
    ScreenFixture f;
    f.screen->viewDidAppear(false);
    // Fifteen orders come back for a first page, and the list then asks for page 2. The empty
    // second page ends the paging, so the next call to loadNextPage sends nothing.
    f.answer(ordersPage(15));
    f.screen->loadNextPage();
    ASSERT_EQ(f.orders->orderPages.size(), 2u);
    EXPECT_EQ(f.orders->orderPages[1].page, 2);
    f.screen->loadNextPage();  // one further page at a time
    EXPECT_EQ(f.orders->orderPages.size(), 2u);
    f.answer({});
    f.screen->loadNextPage();
    EXPECT_EQ(f.orders->orderPages.size(), 2u);
    EXPECT_EQ(f.viewModel->orderCellViewModels->size(), 15u);  // the empty further page keeps them

    auto field = std::dynamic_pointer_cast<sdk::SearchBar>(find(f.root, "orders.search"));
    ASSERT_TRUE(field);
    field->setText("777");
    ASSERT_TRUE(sdk::finder::tap(find(f.screen->searchToolbar(), "orders.searchButton")));
    ASSERT_EQ(f.orders->orderPages.size(), 3u);
    // The search starts over at page 1 with 777 as its number, although page 2 had been asked for
    // before.
    EXPECT_EQ(f.orders->orderPages[2], (PageRequest{"1001", std::nullopt, 1, 15, std::nullopt, "777"}));
    // The old cards' end, reached while the search is on its way, asks for no second page of it.
    f.screen->loadNextPage();
    EXPECT_EQ(f.orders->orderPages.size(), 3u);
    // Answered by hand, because the fixture's answer can only succeed. The status request succeeds
    // here, so the message shown comes from the orders request alone.
    f.orders->statusAnswers.back()(Result<std::vector<OrdersStatus>>::success({}));
    f.orders->ordersAnswers.back()(Result<std::vector<Order>>::error("down"));
    sdk::test::drainMainQueue();
    auto message = std::dynamic_pointer_cast<sdk::Label>(find(f.root, "orders.message"));
    ASSERT_TRUE(message);
    EXPECT_FALSE(message->isHidden());
    EXPECT_EQ(message->text(), localized("error_load_generic3"));
}

TEST(ZVOrdersViewController, ANewAnswerShowsFromItsTopWhereverTheListWasScrolled) {
    ScreenFixture f;
    // The fixture has no window to size the view, so it gets a fixed frame; the table needs a real
    // height for scrolling and for the offsets compared below.
    f.root->setFrame(sdk::Rect(0, 0, 390, 844));
    f.root->layoutIfNeeded();
    f.screen->viewDidAppear(false);
    f.answer(ordersPage(15));
    // The resting offset is the negative of the top inset: with an inset of 50 points the list
    // stands at its top at -50, not at 0. It is a function because the inset is read anew at each
    // use.
    const auto top = [&] { return -f.screen->tableView()->adjustedContentInset().top; };
    // Brings row 10 to the top and checks that the list really moved more than 100 points, so that
    // a later return to the top means something. The ASSERT inside the lambda leaves only the
    // lambda, not the test.
    const auto scrollDown = [&] {
        f.screen->tableView()->scrollToRow(sdk::IndexPath{0, 10}, sdk::TableView::ScrollPosition::top, false);
        f.screen->tableView()->layoutIfNeeded();
        ASSERT_GT(f.screen->tableView()->contentOffset().y, top() + 100);
    };
    // A further page keeps where she is.
    scrollDown();
    const double scrolled = f.screen->tableView()->contentOffset().y;
    f.screen->loadNextPage();
    f.answer(ordersPage(3));
    // The offset must be exactly what it was, though three more cards were added below.
    EXPECT_EQ(f.screen->tableView()->contentOffset().y, scrolled);
    // A pull reload that answers one card shows that card from its top.
    f.screen->refreshControl()->pull();
    f.answer({listedOrder("1", 4)});
    EXPECT_EQ(f.screen->tableView()->contentOffset().y, top());
    ASSERT_TRUE(find(f.root, "orders.card.1"));
    // A search that finds nothing shows its message where the list shows.
    f.screen->refreshControl()->pull();
    f.answer(ordersPage(15));
    scrollDown();
    auto field = std::dynamic_pointer_cast<sdk::SearchBar>(find(f.root, "orders.search"));
    ASSERT_TRUE(field);
    field->setText("999");
    ASSERT_TRUE(sdk::finder::tap(find(f.screen->searchToolbar(), "orders.searchButton")));
    f.answer({});
    EXPECT_EQ(f.screen->tableView()->contentOffset().y, top());
    auto message = std::dynamic_pointer_cast<sdk::Label>(find(f.root, "orders.message"));
    ASSERT_TRUE(message);
    EXPECT_FALSE(message->isHidden());
}

TEST(ZVOrdersViewController, MenuScenesOpenTheListsByOptionKey) {
    // The stored user is 1001. The tag checks below rest on it: a list of user 1001 is tagged as
    // her own, one of user 2002 as a seller's.
    storeCurrentUser(ZVUser(1001));
    // The scenes call this maker for their dependencies, so the two lists made from the storyboard
    // talk to fake clients instead of real ones.
    registerOrdersScenes([] {
        ZVOrdersViewModel::Dependencies deps;
        deps.orders = std::make_shared<FakeOrderClient>();
        deps.installments = std::make_shared<FakeInstallmentsClient>();
        deps.switches = [] { return ZVOrdersSwitches{}; };
        return deps;
    });
    // Both scenes give the same controller class; the identifier alone decides whether the view
    // model shows her own orders or the network's.
    auto mine = sdk::Storyboard{"Menu"}.instantiateViewController<ZVOrdersViewController>("orders");
    auto group = sdk::Storyboard{"Menu"}.instantiateViewController<ZVOrdersViewController>("group-orders");
    ASSERT_TRUE(mine);
    ASSERT_TRUE(group);
    EXPECT_FALSE(mine->viewModel<ZVOrdersViewModel>()->isNetworkOrders());
    EXPECT_TRUE(group->viewModel<ZVOrdersViewModel>()->isNetworkOrders());
    // Her own orders are tagged as such; the orders of a consultant she opened as that
    // consultant's detail.
    EXPECT_EQ(mine->tagType(), "orders");
    EXPECT_EQ(group->tagType(), "orders");
    ZVOrdersViewModel::Dependencies deps;
    deps.orders = std::make_shared<FakeOrderClient>();
    deps.installments = std::make_shared<FakeInstallmentsClient>();
    auto seller = std::make_shared<ZVOrdersViewController>(ZVOrdersViewModel::make(ZVUser(2002), deps));
    EXPECT_EQ(seller->tagType(), "sellerDetailOrders");
    // The registration is global, so it is taken back; a later lookup in "Menu" would otherwise
    // still find these fake-backed scenes.
    sdk::Storyboard::unregisterStoryboard("Menu");
}


TEST(ZVOrdersViewController, TracingWithoutTheWebPageOpensTheLoadedOrdersTracing) {
    // Registered before the tap, because the tracing screen is created from its scene once the
    // order has loaded.
    registerOrderTracingScenes();
    ScreenFixture f;
    auto navigation = std::make_shared<sdk::NavigationController>(f.screen);
    // Asking for the view loads the navigation controller without a window, so that a push has a
    // stack to go to.
    navigation->view();
    f.screen->viewDidAppear(false);
    f.answer({listedOrder("1", 4)}, {statusRow("1", 4, "1")});
    ASSERT_TRUE(sdk::finder::tap(find(f.root, "orders.card.1.seeMore")));
    sdk::test::drainMainQueue();
    ASSERT_TRUE(sdk::finder::tap(find(f.root, "orders.card.1.tracing")));
    ASSERT_FALSE(f.orders->asked.empty());
    // rfind with position 0 can match only at the start, so this tests for the prefix "GetOrder 1"
    // and leaves the rest of the recorded request open.
    EXPECT_EQ(f.orders->asked.back().rfind("GetOrder 1", 0), 0u) << f.orders->asked.back();
    Order loaded = listedOrder("1", 4);
    // The event is on the loaded order only, not on the listed one. The tracing screen is pushed
    // after this answer, and its model must hold the order with id 1.
    loaded.deliveryInformation.events = std::vector<DeliveryEvent>{{"1", "En camino", {}}};
    f.orders->orderAnswer(Result<Order>::success(loaded));
    sdk::test::drainMainQueue();
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    auto tracing = std::dynamic_pointer_cast<ZVOrderTracingViewController>(navigation->topViewController());
    ASSERT_TRUE(tracing);
    auto model = tracing->viewModel<ZVOrderTracingViewModel>();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->order.id, "1");
    // Setting the kept completion to null releases whatever it captured before the fixture goes.
    f.orders->orderAnswer = nullptr;
}

}  // namespace
}  // namespace ZadovovTest::zv_orders_view_controller_test

namespace ZadovovTest::zv_orders_view_controller_test {
namespace {

// The order is filled by hand so that each text has a known source: 1234.5 becomes "1.234,5"
// behind the currency symbol, with a dot for thousands and no second decimal, and "en camino al
// CLIENTE" gets a capital on each word and small letters elsewhere. Without a bill number or a
// delivery date the card shows dashes.
TEST(ZVOrderCellViewModel, ComputesTheCardsTextsOnceFromTheOrder) {
    ZVPersistencyCoordinator::save(sdk::PropertyValue("ARGENTINA"), ZVPersistencyKey::country);
    Order order = listedOrder("7", 6);
    order.orderNumber = "1000107";
    order.user = {"7", "1001"};
    order.orderingDate = "2024-05-20T10:00:00";
    order.cycle = 202405;
    order.totalValue = 1234.5;
    order.totalPoints = 40;
    order.orderStatus = {std::string("en camino al CLIENTE"), 6};
    ZVOrderCellViewModel card(order);
    EXPECT_EQ(card.title, "#1000107");
    EXPECT_EQ(card.userName, "1001");
    EXPECT_EQ(card.strCycle, "202405");
    EXPECT_EQ(card.strValue, localized("currency_symbol") + "1.234,5");
    EXPECT_EQ(card.strScore, "40");
    EXPECT_EQ(card.strBillNumber, "--");
    EXPECT_EQ(card.strDelivery, "--/--/----");
    // A bill number shows as the order holds it, an empty one too.
    for (const char* bill : {"0001-42", ""}) {
        // Works on a copy, so the order used in the rest of the test stays without a bill number.
        // The empty text must come through as empty, since only an absent number turns into "--".
        Order billed = order;
        billed.deliveryInformation.billNumber = std::string(bill);
        EXPECT_EQ(ZVOrderCellViewModel(billed).strBillNumber, bill);
    }
    EXPECT_EQ(card.strStatus, "En Camino Al Cliente");
    EXPECT_TRUE(card.shouldShowStatusInformation);
    EXPECT_EQ(card.statusColor, colorFromHex("8cc760"));
    EXPECT_EQ(card.statusGradientColors, (std::vector<sdk::Color>{colorFromHex("#8EBE2F"), colorFromHex("#86DDD4")}));
    EXPECT_FALSE(card.isOrderStatusCanceled);
    const std::string argentina = card.strDate;
    EXPECT_NE(argentina, "--/--/----");
    // "FECHA Y HORA": the day and the time of the order.
    EXPECT_EQ(argentina, "20/05/2024 10:00");

    // Peru shows the same order five hours earlier.
    ZVPersistencyCoordinator::save(sdk::PropertyValue("PERU"), ZVPersistencyKey::country);
    // The date helper is shared, so it is reset after the country changes; otherwise what it kept
    // from Argentina could format Peru's date. The same pair of steps is repeated at the end to
    // bring Argentina back.
    DateHelper::resetForTesting();
    auto date = toDate(order.orderingDate);
    ASSERT_TRUE(date);
    // The expected text comes from the same formatter, fed with the instant 5 * 3600 = 18000
    // seconds earlier, so the check concerns the shift and not the format.
    EXPECT_EQ(ZVOrderCellViewModel(order).strDate,
              DateHelper::shared().commentDateFormatter().string(sdk::Date{date->timeIntervalSince1970 - 5 * 3600}));
    ZVPersistencyCoordinator::save(sdk::PropertyValue("ARGENTINA"), ZVPersistencyKey::country);
    DateHelper::resetForTesting();

    // An unreadable or missing date leaves every other field at its start value, the id
    // included; the card still holds its order.
    for (const char* unreadable : {"ayer", ""}) {
        SCOPED_TRACE(unreadable);
        order.orderingDate = unreadable;
        // Code 2 is a cancelled order. Even so the flag must stay false while the date cannot be
        // read, because the card stops filling its fields at the date.
        order.orderStatus = {std::string("Anulado"), 2};
        ZVOrderCellViewModel odd(order);
        EXPECT_EQ(odd.strDate, "--/--/----");
        EXPECT_EQ(odd.title, "");
        EXPECT_EQ(odd.id, "");
        EXPECT_EQ(odd.userName, "");
        EXPECT_EQ(odd.strCycle, "");
        EXPECT_EQ(odd.strValue, "");
        EXPECT_EQ(odd.strScore, "");
        EXPECT_EQ(odd.strBillNumber, "");
        EXPECT_EQ(odd.strStatus, "");
        EXPECT_EQ(odd.businessModelCode, 0);
        EXPECT_FALSE(odd.isOrderStatusCanceled);
        EXPECT_FALSE(odd.shouldShowStatusInformation);
        EXPECT_EQ(odd.statusColor, sdk::Color::clear());
        ASSERT_TRUE(odd.order);
        EXPECT_EQ(odd.order->id, "7");
    }
    order.orderingDate = "2024-05-20T10:00:00";
    // The same cancelled order with a readable date does set the flag, so the date alone held it
    // back above.
    EXPECT_TRUE(ZVOrderCellViewModel(order).isOrderStatusCanceled);
}

// A status code of no business status is `undefined`, which still has the table's colours and
// strip; only an order whose status has no code shows none.
TEST(ZVOrderCellViewModel, EveryStatusCodeHasItsBusinessStatussColours) {
    ZVPersistencyCoordinator::save(sdk::PropertyValue("ARGENTINA"), ZVPersistencyKey::country);
    Order order = listedOrder("7", 6);
    order.orderingDate = "2024-05-20T10:00:00";
    // One row of the table: a status code and what the card should make of it. text is compared
    // with statusColor, box with statusColorView, and strip with the two gradient colours in
    // order.
    struct Case {
        const char* name;
        std::optional<std::int64_t> code;
        bool shown;
        const char* text;
        const char* box;
        std::array<const char*, 2> strip;
    };
    // Codes 9, 0 and 13 share one set of colours, which differs from those of delivered and
    // cancelled, so a code that falls to a wrong entry shows up.
    const Case cases[] = {
        {"delivered", 6, true, "8cc760", "ecffc6", {"#8EBE2F", "#86DDD4"}},
        {"canceled", 2, true, "#e74627", "#ffbfb3", {"#f04f23", "#f58230"}},
        {"code 9: undefined", 9, true, "#fcc433", "fff3cd", {"#F3971F", "#fcc433"}},
        {"code 0: undefined", 0, true, "#fcc433", "fff3cd", {"#F3971F", "#fcc433"}},
        {"code 13: undefined", 13, true, "#fcc433", "fff3cd", {"#F3971F", "#fcc433"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        order.orderStatus = {std::string("Estado"), c.code};
        ZVOrderCellViewModel card(order);
        EXPECT_EQ(card.shouldShowStatusInformation, c.shown);
        EXPECT_EQ(card.statusColor, colorFromHex(c.text));
        EXPECT_EQ(card.statusColorView, colorFromHex(c.box));
        EXPECT_EQ(card.statusGradientColors, (std::vector<sdk::Color>{colorFromHex(c.strip[0]), colorFromHex(c.strip[1])}));
    }
    // With no code the text is still shown in its capitalised form, but there is no status
    // information and the gradient is empty; the strip therefore depends on the code, not on the
    // text.
    order.orderStatus = {std::string("Sin código"), std::nullopt};
    ZVOrderCellViewModel uncoded(order);
    EXPECT_FALSE(uncoded.shouldShowStatusInformation);
    EXPECT_EQ(uncoded.strStatus, "Sin Código");
    EXPECT_TRUE(uncoded.statusGradientColors.empty());
}

TEST(ZVOrderTableViewCell, ShowsTheCycleWithoutItsYearAndTheStatusInCapitals) {
    ZVPersistencyCoordinator::save(sdk::PropertyValue("ARGENTINA"), ZVPersistencyKey::country);
    Order order = listedOrder("7", 6);
    order.orderingDate = "2024-05-20T10:00:00";
    // The first four digits are the year: 202405 leaves "05" on the label. The value 2024, set
    // further down, has nothing after the year and must leave the label empty rather than show the
    // year.
    order.cycle = 202405;
    order.orderStatus = {std::string("Entregado"), 6};
    auto cell = std::make_shared<ZVOrderTableViewCell>();
    cell->load(std::make_shared<ZVOrderCellViewModel>(order));
    EXPECT_EQ(cell->labelCycle->text(), "05");
    // The card's model holds the status as a title; the capitals are made by the cell when it
    // loads the card.
    EXPECT_EQ(cell->labelStatus->text(), "ENTREGADO");
    EXPECT_EQ(cell->labelOrderNumberTitle->text(), uppercased(localized("order.number")));
    order.cycle = 2024;
    // The cell is emptied and loaded again as a table would reuse it, so the empty cycle must
    // replace the "05" of the former order.
    cell->prepareForReuse();
    cell->load(std::make_shared<ZVOrderCellViewModel>(order));
    EXPECT_EQ(cell->labelCycle->text(), "");
}

// The card takes its row but for the list's spacing, so cards stand evenly one under another:
// collapsed at the fixed row height, expanded at that height and one slot a shown button, with
// every value and button inside it and none over another.
TEST(ZVOrderTableViewCell, TheCardFillsItsRowCollapsedAndExpanded) {
    ZVPersistencyCoordinator::save(sdk::PropertyValue("CHILE"), ZVPersistencyKey::country);
    Order order = listedOrder("7", 6);
    order.orderingDate = "2024-05-20T10:00:00";
    auto cell = std::make_shared<ZVOrderTableViewCell>();
    auto card = std::make_shared<ZVOrderCellViewModel>(order);
    cell->load(card);
    // Taken by value: the cell is laid out anew for the expanded state later, and these collapsed
    // measures are still those of the first layout.
    const auto collapsed = cell->viewBackground->frame();
    EXPECT_EQ(collapsed.minY(), 8);
    // The card starts 8 points down and is 16 shorter than its row: 460 - 16 = 444, which leaves 8
    // points below as well. Two neighbouring cards thus stand 16 points apart.
    EXPECT_EQ(collapsed.height(), ZVOrderTableViewCell::collapsedHeight - 16);
    // Listed in their order from top to bottom. The loop relies on that order: each view must
    // start at or below the end of the one before it, and none may reach past the card.
    const std::vector<std::shared_ptr<sdk::View>> values{cell->labelOrderNumber, cell->labelDate,      cell->labelCycle,
                                                         cell->labelTotalValue,  cell->labelTotalScore, cell->labelUserId,
                                                         cell->labelBillNumber,  cell->buttonSeeStack};
    for (std::size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LE(values[i]->frame().maxY(), collapsed.height());
        if (i > 0) {
            EXPECT_GE(values[i]->frame().minY(), values[i - 1]->frame().maxY());
        }
    }
    // The collapsed row is 460 points: the see-bill button's slot stays under the see-more button.
    EXPECT_EQ(ZVOrderTableViewCell::collapsedHeight, 460);
    // The space under the see-more button must hold a whole button. This is why the bill button
    // can appear later without adding to the row's height.
    EXPECT_GE(collapsed.height() - cell->buttonSeeStack->frame().maxY(), ZVOrderTableViewCell::buttonHeight);

    // Expanded with the bill button and three action buttons shown.
    card->isSeeMoreExpandex = true;
    // False means shown, so the action buttons at 0, 1 and 4 are visible and the other four are
    // not. The loop below goes through the same three indexes and has to change with this line.
    cell->actions.hidden = {false, false, true, true, false, true, true};
    cell->actions.accountHidden = false;
    // The flags were set on the cell directly, so the layout follows them only when apply runs.
    cell->apply();
    const auto expanded = cell->viewBackground->frame();
    // Four buttons are visible but only three slots are added, since the bill button uses the room
    // already in the collapsed height. With a slot of 54 points this is 460 + 162 - 16 = 606.
    EXPECT_EQ(expanded.height(), ZVOrderTableViewCell::collapsedHeight + 3 * ZVOrderTableViewCell::buttonHeight - 16);
    EXPECT_FALSE(cell->accountButton->isHidden());
    EXPECT_GE(cell->accountButton->frame().minY(), cell->buttonSeeStack->frame().maxY());
    // Carries the bottom edge of the last button seen, starting with the bill button, so each
    // action must begin where the former one ended or lower.
    double above = cell->accountButton->frame().maxY();
    for (std::size_t i : {0u, 1u, 4u}) {
        SCOPED_TRACE(i);
        const auto frame = cell->actionButtons[i]->frame();
        EXPECT_GE(frame.minY(), above);
        EXPECT_LE(frame.maxY(), expanded.height());
        above = frame.maxY();
    }

    // Without the bill button the actions take its slot; the card keeps its height, a slot a
    // shown action button.
    cell->actions.accountHidden = true;
    cell->apply();
    EXPECT_TRUE(cell->accountButton->isHidden());
    // Hiding the bill button must not shorten the card. Its height follows the number of action
    // buttons alone, which keeps it in step with the row height the list works out from the button
    // count.
    EXPECT_EQ(cell->viewBackground->frame().height(), ZVOrderTableViewCell::collapsedHeight + 3 * ZVOrderTableViewCell::buttonHeight - 16);
    EXPECT_GE(cell->actionButtons[0]->frame().minY(), cell->buttonSeeStack->frame().maxY());
    EXPECT_LE(cell->actionButtons[4]->frame().maxY(), cell->viewBackground->frame().height());
}

// Starts where the edit and cancel tests begin: one order with a matching status row, its card
// already expanded so that the action buttons can be tapped, and a navigation controller around
// the screen. The base is built first, so screen exists when navigation is initialised from it.
struct ChangeFixture : ScreenFixture {
    std::shared_ptr<sdk::NavigationController> navigation = std::make_shared<sdk::NavigationController>(screen);
    std::vector<std::string> pages;
    ChangeFixture() {
        navigation->view();
        screen->viewDidAppear(false);
        answer({listedOrder("1", 4)}, {statusRow("1", 4, "1")});
        sdk::finder::tap(find(root, "orders.card.1.seeMore"));
        sdk::test::drainMainQueue();
    }
    // Reads the presented controller anew at each call, so after one alert gives way to another it
    // returns the current one. It is null when nothing is presented or when what is presented is
    // not an alert.
    std::shared_ptr<sdk::AlertController> alert() const {
        return std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
    }
};

// The fixture's shortcut menu answers with no items, so there is no new-order page to go to. The
// gateway accepts the edit, yet she gets the error alert and didEditOrder stays false.
TEST(ZVOrdersViewController, AnEditWithoutANewOrderEntryShowsTheOrderErrorAlert) {
    ChangeFixture f;
    ASSERT_TRUE(sdk::finder::tap(find(f.root, "orders.card.1.edit")));
    auto alert = f.alert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), localized("order_alert-edit_title"));
    ASSERT_EQ(alert->actions().size(), 2u);
    EXPECT_EQ(alert->actions()[0]->title(), localized("order_alert-edit_back-text"));
    // The edit request goes out only after this confirmation; the tap on the card's button has
    // merely opened the alert.
    ASSERT_TRUE(alert->tapAction(localized("order_alert-edit_edit-text")));
    sdk::test::drainMainQueue();
    EXPECT_EQ(f.orders->asked.back(), "EditOrder 1");
    f.orders->editAnswer(Result<bool>::success(true));
    sdk::test::drainMainQueue();
    auto error = f.alert();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->title(), localized("order_alert-error-title"));
    EXPECT_FALSE(f.viewModel->didEditOrder);
}

// Sets up its own screen rather than using ChangeFixture, since it needs a menu with a new-order
// entry and a signing step, and the fixture offers an empty menu.
TEST(ZVOrdersViewController, AnEditConfirmedOpensTheSignedNewOrderPage) {
    std::vector<std::optional<std::string>> signedTemplates;
    ZVPersistencyCoordinator::save(sdk::PropertyValue("ARGENTINA"), ZVPersistencyKey::country);
    ZVUser user = consultantWithOneBusinessModel();
    auto orders = std::make_shared<FakeOrderClient>();
    ZVOrdersViewModel::Dependencies deps;
    deps.orders = orders;
    deps.installments = std::make_shared<FakeInstallmentsClient>();
    deps.switches = [] { return ZVOrdersSwitches{}; };
    deps.shortcutMenuItems = [](auto done) {
        done(std::vector<ZVShortcutMenuItem>{{"newOrder", nullptr, std::string("https://pedidos.example/login?t={token}")}});
    };
    // The session signs the new-order entry's own address.
    deps.signedPage = [&signedTemplates](const std::optional<std::string>& url, auto done) {
        signedTemplates.push_back(url);
        done(std::string("https://pedidos.example/login?t=1"));
    };
    auto model = ZVOrdersViewModel::make(user, deps);
    auto screen = std::make_shared<ZVOrdersViewController>(model);
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    navigation->view();
    screen->viewDidAppear(false);
    orders->statusAnswers.back()(Result<std::vector<OrdersStatus>>::success({statusRow("1", 8, "1")}));
    orders->ordersAnswers.back()(Result<std::vector<Order>>::success({listedOrder("1", 8)}));
    sdk::test::drainMainQueue();
    ASSERT_TRUE(sdk::finder::tap(find(screen->view(), "orders.card.1.seeMore")));
    sdk::test::drainMainQueue();
    ASSERT_TRUE(sdk::finder::tap(find(screen->view(), "orders.card.1.edit")));
    auto alert = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
    ASSERT_TRUE(alert);
    ASSERT_TRUE(alert->tapAction(localized("order_alert-edit_edit-text")));
    sdk::test::drainMainQueue();
    orders->editAnswer(Result<bool>::success(true));
    sdk::test::drainMainQueue();
    auto safari = std::dynamic_pointer_cast<sdk::SafariViewController>(screen->presentedViewController());
    ASSERT_TRUE(safari);
    // The browser must open the signed address, not the menu's template with its placeholder.
    EXPECT_EQ(safari->url(), "https://pedidos.example/login?t=1");
    // Comparing the whole list checks two things at once: signing was asked for exactly once, and
    // with the entry's address unchanged.
    EXPECT_EQ(signedTemplates, (std::vector<std::optional<std::string>>{"https://pedidos.example/login?t={token}"}));
    EXPECT_TRUE(model->didEditOrder);
    orders->clear();
}

TEST(ZVOrdersViewController, ACancelConfirmedShowsTheSuccessAndReloadsTheFirstPage) {
    ChangeFixture f;
    ASSERT_TRUE(sdk::finder::tap(find(f.root, "orders.card.1.cancel")));
    auto alert = f.alert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message, localized("order_alert-cancel_subtitle"));
    EXPECT_EQ(alert->actions()[0]->title(), localized("order_alert-cancel_cancel"));
    ASSERT_TRUE(alert->tapAction(localized("order_alert-cancel_cancel")));
    sdk::test::drainMainQueue();
    EXPECT_EQ(f.orders->asked.back(), "CancelOrder 1");
    // Counted after the cancel was sent and before it is answered. The single extra request
    // expected at the end comes once she has accepted the success message, and it must be for page
    // 1.
    const auto pagesBefore = f.orders->orderPages.size();
    f.orders->cancelAnswer(Result<bool>::success(true));
    sdk::test::drainMainQueue();
    auto done = f.alert();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->title(), localized("order_alert-cancel_success-title"));
    ASSERT_TRUE(done->tapAction(localized("accept")));
    sdk::test::drainMainQueue();
    ASSERT_EQ(f.orders->orderPages.size(), pagesBefore + 1);
    EXPECT_EQ(f.orders->orderPages.back().page, 1);
}

// Refused, answered with an error or cut off, a cancel tells her the order could not be
// cancelled and leaves her list as it was: no not-found message takes its place.
TEST(ZVOrdersViewController, ARefusedOrFailedCancelShowsTheOrderErrorAlertOverTheList) {
    // All three answers must look the same to her: a refusal that arrives as a successful result
    // holding false, an error from the gateway, and a lost connection.
    const std::vector<std::pair<const char*, Result<bool>>> cases = {
        {"refused", Result<bool>::success(false)},
        {"error answer", Result<bool>::error("Internal Server Error")},
        {"connection lost", Result<bool>::error("The network connection was lost.")},
    };
    for (const auto& [name, answer] : cases) {
        SCOPED_TRACE(name);
        // Built inside the loop, so every case starts with an expanded card and no alert left from
        // the case before.
        ChangeFixture f;
        ASSERT_TRUE(sdk::finder::tap(find(f.root, "orders.card.1.cancel")));
        ASSERT_TRUE(f.alert()->tapAction(localized("order_alert-cancel_cancel")));
        sdk::test::drainMainQueue();
        f.orders->cancelAnswer(answer);
        sdk::test::drainMainQueue();
        ASSERT_TRUE(f.alert());
        EXPECT_EQ(f.alert()->title(), localized("order_alert-error-title"));
        EXPECT_EQ(f.alert()->message, localized("order_alert-error-subtitle"));
        EXPECT_EQ(f.alert()->actions().size(), 1u);
        // The full-screen error view may exist, but it must be transparent; a failed cancel is
        // told by the alert only.
        EXPECT_FALSE(f.screen->errorView() && f.screen->errorView()->alpha() > 0) << sdk::describe(f.root);
        ASSERT_TRUE(f.alert()->tapAction(localized("order_alert-edit_back-text")));
        sdk::test::drainMainQueue();
        // The card is still there, and its see-more button still folds it at the first press.
        ASSERT_TRUE(find(f.root, "orders.card.1")) << sdk::describe(f.root);
        // The card was expanded before the cancel. If the failure had reset that state, this press
        // would open the card instead of folding it, and the cancel button would still be visible.
        ASSERT_TRUE(sdk::finder::tap(find(f.root, "orders.card.1.seeMore")));
        sdk::test::drainMainQueue();
        auto cancel = find(f.root, "orders.card.1.cancel");
        EXPECT_TRUE(!cancel || cancel->isHidden());
    }
}

}  // namespace
}  // namespace ZadovovTest::zv_orders_view_controller_test

namespace ZadovovTest::zv_orders_view_controller_test {
namespace {

TEST(ZVOrdersViewController, TheFilterButtonOpensTheFiltersAndApplyingThemLoadsTheFirstPage) {
    registerOrdersScenes();
    ScreenFixture f;
    auto navigation = std::make_shared<sdk::NavigationController>(f.screen);
    navigation->view();
    f.screen->viewDidAppear(false);
    f.answer(ordersPage(15));
    // A second page is asked for first, so that the later request for page 1 shows that applying
    // filters starts the paging over.
    f.screen->loadNextPage();
    f.answer({});
    auto filter = f.screen->navigationItem().rightBarButtonItem();
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->accessibilityIdentifier, "orders.filter");
    ASSERT_TRUE(filter->tap());
    auto presented = std::dynamic_pointer_cast<sdk::NavigationController>(f.screen->presentedViewController());
    ASSERT_TRUE(presented);
    auto filters = std::dynamic_pointer_cast<ZVFilterV2ViewController>(presented->topViewController());
    ASSERT_TRUE(filters);
    auto model = filters->viewModel<ZVFilterV2ViewModel>();
    ASSERT_TRUE(model);
    EXPECT_EQ(filter->title, localized("orders.filter"));
    const auto asked = f.orders->orderPages.size();
    // Two statuses chosen: the button says so once they apply.
    f.viewModel->strategy()->filterDefinitions = {std::make_shared<ZVFilter>(
        "Estado", 0, std::nullopt, false, false, "businessStatusCode", "p", ZVFilterCellType::multipleOption,
        std::vector<std::shared_ptr<DetailFilter>>{std::make_shared<ZVDetailFilter>("Pendiente", 0, "4", std::nullopt, true),
                                                   std::make_shared<ZVDetailFilter>("Aprobado", 0, "8", std::nullopt, true)},
        ZVFilterScreen::orders)};
    // Called directly, as the filter screen does when its choice is applied. The definitions were
    // changed on the view model's strategy just before, and the count in the title is taken from
    // there.
    f.screen->filterViewModel(*model, {}, std::nullopt);
    ASSERT_EQ(f.orders->orderPages.size(), asked + 1);
    EXPECT_EQ(f.orders->orderPages.back().page, 1);
    // Both options, codes 4 and 8, are chosen, so the title ends in (2). With the definitions
    // cleared the number goes away altogether, with no (0) left behind.
    EXPECT_EQ(filter->title, localized("orders.filter") + " (2)");
    f.viewModel->strategy()->filterDefinitions.clear();
    f.screen->filterViewModel(*model, {}, std::nullopt);
    EXPECT_EQ(filter->title, localized("orders.filter"));
    sdk::Storyboard::unregisterStoryboard("Menu");
}

}  // namespace
}  // namespace ZadovovTest::zv_orders_view_controller_test

namespace ZadovovTest::zv_orders_view_controller_test {
namespace {

TEST(ZVOrdersViewController, TheLoaderCoversTheFirstLoadAndAPullReloadsTheFirstPage) {
    ScreenFixture f;
    f.screen->viewDidAppear(false);
    // The loader counts as shown while it is in a view tree. It must be there from the request
    // until the answer and be taken out afterwards.
    EXPECT_TRUE(f.screen->loadingView()->superview());
    f.answer(ordersPage(3));
    EXPECT_FALSE(f.screen->loadingView()->superview());
    EXPECT_FALSE(f.screen->tableView()->backgroundView());
    f.screen->refreshControl()->pull();
    ASSERT_EQ(f.orders->orderPages.size(), 2u);
    EXPECT_EQ(f.orders->orderPages[1].page, 1);
    // The pull's own indicator keeps turning until the answer arrives, so the code that handles an
    // answer must also end the refreshing.
    EXPECT_TRUE(f.screen->refreshControl()->isRefreshing());
    f.answer(ordersPage(2));
    EXPECT_FALSE(f.screen->refreshControl()->isRefreshing());
    // The pulled page replaces the list: two cards remain, where appending to the first three
    // would give five.
    EXPECT_EQ(f.viewModel->orderCellViewModels->size(), 2u);
}

TEST(ZVOrdersViewController, AnInvoiceAddressThatIsNotHttpsShowsTheErrorAndHoldsTheListUntilItsButton) {
    ScreenFixture f;
    auto navigation = std::make_shared<sdk::NavigationController>(f.screen);
    navigation->view();
    f.screen->viewDidAppear(false);
    f.answer({listedOrder("1", 4)}, {statusRow("1", 4, "1")});
    ASSERT_TRUE(sdk::finder::tap(find(f.root, "orders.card.1.seeMore")));
    sdk::test::drainMainQueue();
    ASSERT_TRUE(sdk::finder::tap(find(f.root, "orders.card.1.download")));
    ASSERT_TRUE(f.orders->invoiceAnswer);
    // The address is plain http, which is refused: no browser opens, the error view appears and
    // the table takes no touches until its button is pressed.
    f.orders->invoiceAnswer(Result<OrderInvoice>::success(OrderInvoice{std::string("http://facturas.example/1.pdf")}));
    sdk::test::drainMainQueue();
    EXPECT_FALSE(f.screen->presentedViewController());
    ASSERT_TRUE(f.screen->errorView());
    EXPECT_EQ(f.screen->errorView()->errorLabel->text(), localized("order_dropdown_menu.error_url.text"));
    EXPECT_FALSE(f.screen->tableView()->isUserInteractionEnabled);
    // The button's handler is called directly. It must turn the table's interaction back on, or
    // the list would stay dead under the closed error.
    f.screen->errorView()->tryAgainButtonPressed();
    EXPECT_TRUE(f.screen->tableView()->isUserInteractionEnabled);

    // An https address opens in the in-app browser.
    ASSERT_TRUE(sdk::finder::tap(find(f.root, "orders.card.1.download")));
    f.orders->invoiceAnswer(Result<OrderInvoice>::success(OrderInvoice{std::string("https://facturas.example/1.pdf")}));
    sdk::test::drainMainQueue();
    auto safari = std::dynamic_pointer_cast<sdk::SafariViewController>(f.screen->presentedViewController());
    ASSERT_TRUE(safari);
    EXPECT_EQ(safari->url(), "https://facturas.example/1.pdf");
}

}  // namespace
}  // namespace ZadovovTest::zv_orders_view_controller_test

namespace ZadovovTest::zv_orders_view_controller_test {
namespace {

TEST(ZVOrdersViewController, InMexicoAPaymentReferenceRowComesBeforeTheCards) {
    ZVPersistencyCoordinator::save(sdk::PropertyValue("MEXICO"), ZVPersistencyKey::country);
    // The structure reads the country when it is made, so the save above has to come first. Mexico
    // gives two sections, the payment reference at 0 and the orders at 1, and the table's counts
    // below follow that order.
    EXPECT_EQ(ZVOrderTableStructure().sections.size(), 2u);
    EXPECT_EQ(ZVOrderTableStructure().typeOf(0), TypeOfCell::payReference);
    EXPECT_EQ(ZVOrderTableStructure().typeOf(1), TypeOfCell::order);
    auto orders = std::make_shared<FakeOrderClient>();
    ZVOrdersViewModel::Dependencies deps;
    deps.orders = orders;
    deps.installments = std::make_shared<FakeInstallmentsClient>();
    deps.switches = [] { return ZVOrdersSwitches{}; };
    auto model = ZVOrdersViewModel::make(ZVUser(1001), deps);
    auto screen = std::make_shared<ZVOrdersViewController>(model);
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    navigation->view();
    screen->viewDidAppear(false);
    orders->statusAnswers.back()(Result<std::vector<OrdersStatus>>::success({}));
    orders->ordersAnswers.back()(Result<std::vector<Order>>::success(ordersPage(2)));
    sdk::test::drainMainQueue();
    EXPECT_EQ(screen->tableView()->numberOfSections(), 2);
    EXPECT_EQ(screen->tableView()->numberOfRows(0), 1);
    EXPECT_EQ(screen->tableView()->numberOfRows(1), 2);
    ASSERT_TRUE(find(screen->view(), "orders.payReference")) << sdk::describe(screen->view());
    ASSERT_TRUE(find(screen->view(), "orders.card.1"));
    // A plain controller stands behind the payment-reference scene, so the tap can be checked by
    // the depth of the navigation stack without building the real screen.
    sdk::Storyboard::registerFactory("PayReference", "ZVPayReferenceViewController",
                                     [] { return std::make_shared<sdk::ViewController>(); });
    ASSERT_TRUE(sdk::finder::tap(find(screen->view(), "orders.payReference")));
    sdk::test::drainMainQueue();
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    // Both the factory and the country are global, so they are taken back here for the tests that
    // follow.
    sdk::Storyboard::unregisterStoryboard("PayReference");
    orders->clear();
    ZVPersistencyCoordinator::save(sdk::PropertyValue("ARGENTINA"), ZVPersistencyKey::country);
}

}  // namespace
}  // namespace ZadovovTest::zv_orders_view_controller_test

namespace ZadovovTest::zv_orders_view_controller_test {
namespace {

// The list never appears in this test, so no first load is sent and the two recorded requests are
// the two searches, at indexes 0 and 1.
TEST(ZVOrdersViewController, EachSearchIsRecordedAndSentWithItsTextEvenAnEmptyOne) {
    ZVPersistencyCoordinator::save(sdk::PropertyValue("ARGENTINA"), ZVPersistencyKey::country);
    std::vector<std::string> events;
    auto orders = std::make_shared<FakeOrderClient>();
    ZVOrdersViewModel::Dependencies deps;
    deps.orders = orders;
    deps.installments = std::make_shared<FakeInstallmentsClient>();
    deps.switches = [] { return ZVOrdersSwitches{}; };
    // The three strings of an event are joined with bars so that one comparison covers them all;
    // the last is the searched text, which is why the first event ends in a bar.
    deps.sendEvent = [&](const std::string& c, const std::string& a, const std::string& l) { events.push_back(c + "|" + a + "|" + l); };
    auto screen = std::make_shared<ZVOrdersViewController>(ZVOrdersViewModel::make(ZVUser(1001), deps));
    auto root = screen->view();
    // Pressed before anything is typed. The search must still be recorded and sent, with a number
    // that is present but empty rather than left out.
    ASSERT_TRUE(sdk::finder::tap(find(screen->searchToolbar(), "orders.searchButton")));
    auto field = std::dynamic_pointer_cast<sdk::SearchBar>(find(root, "orders.search"));
    ASSERT_TRUE(field);
    field->setText("100105");
    ASSERT_TRUE(sdk::finder::tap(find(screen->searchToolbar(), "orders.searchButton")));
    EXPECT_EQ(events, (std::vector<std::string>{"Pedidos|Search|", "Pedidos|Search|100105"}));
    // The empty search is sent with its empty number.
    ASSERT_EQ(orders->orderPages.size(), 2u);
    EXPECT_EQ(orders->orderPages[0].orderId, std::optional<std::string>(""));
    EXPECT_EQ(orders->orderPages[1].orderId, std::optional<std::string>("100105"));
    orders->clear();
}

}  // namespace
}  // namespace ZadovovTest::zv_orders_view_controller_test
