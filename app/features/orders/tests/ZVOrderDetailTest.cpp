// ZVOrderDetailTest.cpp — the order detail: its rows' texts, loading the order with its bill, the
// rows it shows, the pay rule and the screen's failure, retry, pay and push modes.
#include <gtest/gtest.h>

#include <cstdlib>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>
#include <sdk/ui/Window.h>

#include "OrdersTestSupport.h"
#include "features/orders/ZVOrderDetailDeliveryAddressTableViewCell.h"
#include "features/orders/ZVOrderDetailInfoTableViewCell.h"
#include "features/orders/ZVOrderDetailPaymentTableViewCell.h"
#include "features/orders/ZVOrderDetailViewController.h"
#include "features/orders/ZVOrderItemsViewController.h"
#include "features/orders/ZVOrderTracingViewController.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/uikit/ColorExtensions.h"
#include "platform/uikit/Localization.h"

namespace ZadovovTest::zv_order_detail_test {
namespace {

// An order's detail is followed from data to screen. Cell view models turn an Order into texts,
// the detail view model loads it through FakeOrderClient and reports by callbacks, and the view
// controller shows rows, errors and the ways to pay. The selected country and the current user are
// stored outside the fixtures and not reset by them, so a test sets what it depends on first. An
// answer comes when the test calls a kept completion, and the main queue is drained before the
// outcome is checked.
void selectCountry(const char* country) { ZVPersistencyCoordinator::save(sdk::PropertyValue(country), ZVPersistencyKey::country); }

// The symbol comes from the localized strings, so the expected amounts spell out only digits and
// separators.
std::string money(const std::string& digits) { return localized("currency_symbol") + digits; }

// The quantities differ (2 products, 1 gift, 3 cut items), so a total of 6 shows that all three
// lists were counted. There is no installment; tests that need a bill add one.
Order detailedOrder() {
    Order order = listedOrder("100101", 1);
    order.orderNumber = "1000101";
    order.cycle = 202305;
    order.orderingDate = "2024-05-20T10:00:00";
    order.paymentMethod = PaymentMethod{std::string("1"), std::string("Tarjeta")};
    order.totalPoints = 100;
    order.totalValue = 1234.5;
    order.deliveryInformation.shippingAddress = "Av. Siempre Viva 742";
    order.items = {{{"p1", "Perfume", 10, 2, CompanyBrandEnum::zodod}, 2}};
    order.gifts = {{{"g1", "Regalo", 0, 0, std::nullopt}, 1, std::nullopt}};
    order.cutItems = {{{"c1", "Crema", 0, 0, std::nullopt}, 3, std::nullopt}};
    return order;
}

Installment bill(bool open, bool overdue) {
    Installment i;
    i.number = 5001;
    i.orderingNumber = 1000101;
    i.isOpen = open;
    i.isOverdue = overdue;
    i.dueDate = "2024-06-05T00:00:00";
    i.originalValue = 300;
    i.currentOpenBalance = 120.5;
    return i;
}

// The default structure code 12 is not one that the pay rule accepts, so unless a test passes
// another code the collaborator flag decides.
ZVUser consultant(bool collaborator, std::int64_t structureCode = 12) {
    ZVUser user(1001);
    user.isCollaborator = collaborator;
    ZVDolmModelCommercialStructure structure;
    structure.code = structureCode;
    user.structures = std::vector<ZVDolmModelCommercialStructure>{structure};
    return user;
}

TEST(ZVOrderDetailInfoCellViewModel, TurnsTheOrderIntoItsTexts) {
    selectCountry("ARGENTINA");
    Order order = detailedOrder();
    ZVOrderDetailInfoCellViewModel info(order, nullptr);
    // The cycle holds the year and then the month: 202305 becomes "05/2023".
    EXPECT_EQ(info.cycle, "05/2023");
    EXPECT_EQ(info.orderDate, "20/05/2024");
    EXPECT_EQ(info.formOfPayment, "Tarjeta");
    EXPECT_EQ(info.totalPoint, "100");
    EXPECT_EQ(info.elementCount, "6");
    // A point groups the thousands and a comma starts the decimals, with no padding zero: 1234.5
    // gives "1.234,5".
    EXPECT_EQ(info.orderValue, money("1.234,5"));
    EXPECT_EQ(info.finalValue, info.orderValue);
    EXPECT_EQ(info.quotaValue, localized("none-symbol"));

    // Odd input falls back field by field: the unreadable date gives "nada", the payment method
    // without its second value gives the no-info text, and a total of zero is still shown as an
    // amount.
    order.orderingDate = "ayer";
    order.paymentMethod = PaymentMethod{std::string("1"), std::nullopt};
    order.totalValue = 0;
    ZVOrderDetailInfoCellViewModel odd(order, nullptr);
    EXPECT_EQ(odd.orderDate, "nada");
    EXPECT_EQ(odd.formOfPayment, localized("no-info"));
    EXPECT_EQ(odd.orderValue, money("0"));

    // With no order at all the amount is absent, which stays distinct from a total of zero: the
    // text is no-info instead of a price.
    ZVOrderDetailInfoCellViewModel none(std::nullopt, nullptr);
    EXPECT_EQ(none.cycle, localized("no-info"));
    EXPECT_FALSE(none.totalAmount);
    EXPECT_EQ(none.orderValue, localized("no-info"));
}

TEST(ZVOrderDetailInfoTableViewCell, ShowsTheTextsAndHandsOnTheSeeItemsTouch) {
    selectCountry("ARGENTINA");
    int touched = 0;
    auto cell = std::make_shared<ZVOrderDetailInfoTableViewCell>();
    cell->didTouchSeeItemButton();  // no view model: nothing
    // The view model goes in before setupCell(), which fills the labels from it.
    cell->viewModel = std::make_shared<ZVOrderDetailInfoCellViewModel>(detailedOrder(), [&] { ++touched; });
    cell->setupCell();
    EXPECT_EQ(cell->cycleLabel->text(), "05/2023");
    EXPECT_EQ(cell->orderValueLabel->text(), money("1.234,5"));
    ASSERT_TRUE(sdk::finder::tap(cell->seeItemsButton));
    EXPECT_EQ(touched, 1);
    // Clearing the labels keeps a recycled row from showing the former order's texts.
    cell->prepareForReuse();
    EXPECT_EQ(cell->cycleLabel->text(), "");
}

TEST(ZVOrderDetailPaymentCellViewModel, DerivesTheBillStatusTextsAndPrice) {
    selectCountry("ARGENTINA");
    struct Case {
        const char* name;
        bool open, overdue;
        BillPaymentStatus status;
        const char* dateKey;
        std::string price;
    };
    // The overdue flag is looked at first, then the open one; a bill with neither is paid. An
    // unpaid bill shows its open balance, 120,5, and a paid one its original value, 300.
    const Case cases[] = {
        {"overdue, whatever isOpen says", false, true, BillPaymentStatus::expired, "bills-payment.expired-from", money("120,5")},
        {"open", true, false, BillPaymentStatus::outstanding, "bills-payment.expired-date", money("120,5")},
        {"paid", false, false, BillPaymentStatus::paid, "bills-payment.expired-date", money("300")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Order order = detailedOrder();
        order.installment = bill(c.open, c.overdue);
        ZVOrderDetailPaymentCellViewModel model(order);
        EXPECT_EQ(model.billPaymentStatus, c.status);
        EXPECT_EQ(model.price, c.price);
        std::string expected = localized(c.dateKey);
        // The localized text has a "%@" slot for the date. If a translation lost it, find() would
        // give npos and replace() would throw std::out_of_range.
        expected.replace(expected.find("%@"), 2, "05/06/2024");
        EXPECT_EQ(model.expirationDate, expected);
        EXPECT_EQ(model.orderNumber, "1000101");
        EXPECT_EQ(model.orderNumberDescription, localized("bills-payment.order-number") + "1000101");
    }
    Order open = detailedOrder();
    open.installment = bill(true, false);
    // An open bill without a balance costs zero; it does not fall back to the original 300.
    open.installment->currentOpenBalance.reset();
    EXPECT_EQ(ZVOrderDetailPaymentCellViewModel(open).price, money("0"));
    Order unreadable = detailedOrder();
    unreadable.installment = bill(true, false);
    // A due date that can't be read leaves the slot empty and keeps the words around it.
    unreadable.installment->dueDate = "pronto";
    std::string expected = localized("bills-payment.expired-date");
    expected.replace(expected.find("%@"), 2, "");
    EXPECT_EQ(ZVOrderDetailPaymentCellViewModel(unreadable).expirationDate, expected);

    // Without an installment the status is normal, a value apart from paid, so an order that has
    // no bill is not taken for a settled one.
    ZVOrderDetailPaymentCellViewModel none(detailedOrder());
    EXPECT_EQ(none.billPaymentStatus, BillPaymentStatus::normal);
    EXPECT_EQ(none.numberTicket, localized("none-symbol"));
    EXPECT_EQ(none.expirationDate, localized("none-symbol"));
    EXPECT_EQ(none.price, money("0"));
}

TEST(ZVOrderDetailPaymentTableViewCell, ColoursAnOverdueBillAndDropsTheFormerGradientOnReuse) {
    selectCountry("ARGENTINA");
    auto cell = std::make_shared<ZVOrderDetailPaymentTableViewCell>();
    Order order = detailedOrder();
    // Both flags are set, which counts as expired.
    order.installment = bill(true, true);
    cell->viewModel = std::make_shared<ZVOrderDetailPaymentCellViewModel>(order);
    cell->setupCell();
    EXPECT_EQ(cell->statusTicketLabel->text(), localized("bills-payment.expired"));
    EXPECT_EQ(cell->expirationDateLabel->textColor, colorFromHex("#f04f23"));
    // The status line runs left to right, its gradient the line's first layer.
    const auto& layers = cell->statusLineView->layer()->sublayers();
    // front() on an empty list is undefined behaviour, so the test stops here if no layer was
    // added.
    ASSERT_FALSE(layers.empty());
    EXPECT_EQ(layers.front(), cell->gradientLayer);
    EXPECT_EQ(cell->gradientLayer->colors, (std::vector<sdk::Color>{colorFromHex("#F36C21"), colorFromHex("#df1931")}));
    EXPECT_EQ(cell->gradientLayer->locations, (std::vector<double>{0, 1}));
    EXPECT_EQ(cell->gradientLayer->startPoint, (sdk::Point{0, 0}));
    EXPECT_EQ(cell->gradientLayer->endPoint, (sdk::Point{1, 0}));
    // The gradient has to leave the line here. If it stayed, the next setupCell() would add a
    // second one, and the count of one layer checked below would fail.
    cell->prepareForReuse();
    EXPECT_TRUE(cell->statusLineView->layer()->sublayers().empty());
    order.installment = bill(false, false);
    cell->viewModel = std::make_shared<ZVOrderDetailPaymentCellViewModel>(order);
    cell->setupCell();
    ASSERT_EQ(cell->statusLineView->layer()->sublayers().size(), 1u);
    EXPECT_EQ(cell->gradientLayer->colors, (std::vector<sdk::Color>{colorFromHex("#cfde41"), colorFromHex("#66a944")}));
    EXPECT_EQ(cell->statusTicketLabel->text(), localized("bills-payment.paid"));
}

TEST(ZVOrderDetailDeliveryAddressTableViewCell, AnEmptyOrAbsentAddressShowsTheNoInformationText) {
    auto cell = std::make_shared<ZVOrderDetailDeliveryAddressTableViewCell>();
    cell->configure(std::string("Av. Siempre Viva 742"));
    EXPECT_EQ(cell->labelAddress->text(), "Av. Siempre Viva 742");
    // The same cell is configured again, so the fallback text also has to replace the address
    // shown before.
    cell->configure(std::string());
    EXPECT_EQ(cell->labelAddress->text(), localized("order_detail.no_information"));
    cell->configure(std::nullopt);
    EXPECT_EQ(cell->labelAddress->text(), localized("order_detail.no_information"));
}

// A detail view model for order 100101, with an Argentine collaborator stored as the current user.
// Its callbacks are written to events as short texts, so a test can compare their order and their
// number in one go. The callbacks capture this, so the fixture has to stay where it was built.
struct DetailFixture {
    std::shared_ptr<FakeOrderClient> orders = std::make_shared<FakeOrderClient>();
    std::shared_ptr<ZVOrderDetailViewModel> model;
    std::vector<std::string> events;

    explicit DetailFixture(ZVOrderInitMode mode = ZVOrderInitMode::fromApp) {
        // Country and user are stored before the model is made, so they are in place whenever it
        // reads them. The user's number 1001 later appears in the recorded request.
        selectCountry("ARGENTINA");
        storeCurrentUser(consultant(true));
        model = ZVOrderDetailViewModel::make("100101", orders, mode);
        model->shouldStartLoader = [this](bool on) { events.push_back(on ? "loader on" : "loader off"); };
        model->onOrderDidLoad = [this] { events.push_back("loaded"); };
        model->onDataSourceFailed = [this] { events.push_back("failed"); };
    }
    // As a destructor this also runs when a failed ASSERT ends the test early.
    ~DetailFixture() { orders->clear(); }
    // The order as its client answers it, carrying the first of the bills given as its installment.
    void answerOrder(Order order, std::vector<Installment> bills) {
        // An empty list leaves the order as it was given, and bills after the first are ignored.
        if (!bills.empty()) order.installment = bills.front();
        // The order must have been asked for by now, through loadOrder() or a shown screen;
        // calling an empty std::function throws std::bad_function_call.
        orders->orderAnswer(Result<Order>::success(std::move(order)));
        sdk::test::drainMainQueue();
    }
};

TEST(ZVOrderDetailViewModel, LoadsTheOrderAndShowsTheBillRowOfAnOrderCarryingItsInstallment) {
    DetailFixture f;
    f.model->loadOrder();
    EXPECT_EQ(f.orders->asked, (std::vector<std::string>{"GetOrder 100101 1001"}));
    f.answerOrder(detailedOrder(), {bill(true, true)});
    // On success the order is reported while the loader is still on; on failure the loader goes
    // off first.
    EXPECT_EQ(f.events, (std::vector<std::string>{"loader on", "loaded", "loader off"}));
    ASSERT_TRUE(f.model->order && f.model->order->installment);
    EXPECT_EQ(f.model->order->installment->number, 5001);
    // The values section is the bill's row and comes last; the same order without an installment
    // ends after info.
    EXPECT_EQ(f.model->sections(), (std::vector<ZVOrderDetailSections>{ZVOrderDetailSections::deliveryAddress,
                                                                       ZVOrderDetailSections::info, ZVOrderDetailSections::values}));
}

TEST(ZVOrderDetailViewModel, FailuresEndTheLoadingAndReportOnce) {
    {
        DetailFixture f;
        // With no user there is no id to ask with, so the load fails before the loader starts and
        // no request goes out.
        storeCurrentUser(std::nullopt);
        f.model->loadOrder();
        EXPECT_EQ(f.events, (std::vector<std::string>{"failed"}));
        EXPECT_TRUE(f.orders->asked.empty());
    }
    {
        DetailFixture f;
        f.model->loadOrder();
        f.orders->orderAnswer(Result<Order>::error("timeout"));
        sdk::test::drainMainQueue();
        EXPECT_EQ(f.events, (std::vector<std::string>{"loader on", "loader off", "failed"}));
        EXPECT_FALSE(f.model->order);
    }
    {
        // An order answered without its installment shows without the bill row; nothing
        // else is asked for it.
        DetailFixture f;
        f.model->loadOrder();
        f.orders->orderAnswer(Result<Order>::success(detailedOrder()));
        sdk::test::drainMainQueue();
        EXPECT_EQ(f.orders->asked, (std::vector<std::string>{"GetOrder 100101 1001"}));
        EXPECT_EQ(f.events, (std::vector<std::string>{"loader on", "loaded", "loader off"}));
        EXPECT_EQ(f.model->sections(), (std::vector<ZVOrderDetailSections>{ZVOrderDetailSections::deliveryAddress,
                                                                           ZVOrderDetailSections::info}));
    }
}

TEST(ZVOrderDetailViewModel, AKnownTrackingEventPutsTheTrackingRowFirst) {
    DetailFixture f;
    // Before an order has arrived there are no rows at all, not even the address.
    EXPECT_TRUE(f.model->sections().empty());
    Order order = detailedOrder();
    // "999" is a readable number but no tracking stage, so an event alone does not bring the row;
    // "1" below is the transport stage.
    order.deliveryInformation.events = std::vector<DeliveryEvent>{{"999", "Otro", {}}};
    f.model->loadOrder();
    f.answerOrder(order, {});
    EXPECT_EQ(f.model->sections().front(), ZVOrderDetailSections::deliveryAddress);
    order.deliveryInformation.events = std::vector<DeliveryEvent>{{"1", "En camino", {}}};
    // The same model loads a second time, so its sections have to follow the latest order and not
    // the first.
    f.model->loadOrder();
    f.answerOrder(order, {});
    EXPECT_EQ(f.model->sections(), (std::vector<ZVOrderDetailSections>{ZVOrderDetailSections::tracking,
                                                                       ZVOrderDetailSections::deliveryAddress,
                                                                       ZVOrderDetailSections::info}));
}

// As the cases fix it, the bill must be open or overdue, the country Argentina, and the user
// either a collaborator or in structure 300001234 or 300001235. Each case that expects false
// breaks just one of these conditions, so a failure points straight at it.
TEST(ZVOrderDetailViewModel, ThePayRuleWantsAnUnpaidBillInArgentinaForACollaboratorOrTheListedStructures) {
    struct Case {
        const char* name;
        const char* country;
        ZVUser user;
        bool open, overdue;
        bool expected;
    };
    const Case cases[] = {
        {"overdue, Argentina, collaborator", "ARGENTINA", consultant(true), false, true, true},
        {"open, Argentina, collaborator", "ARGENTINA", consultant(true), true, false, true},
        {"the same in Chile", "CHILE", consultant(true), false, true, false},
        {"paid", "ARGENTINA", consultant(true), false, false, false},
        {"not a collaborator", "ARGENTINA", consultant(false), false, true, false},
        {"parent structure 300001235", "ARGENTINA", consultant(false, 300001235), false, true, true},
        {"parent structure 300001234", "ARGENTINA", consultant(false, 300001234), true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DetailFixture f;
        f.model->loadOrder();
        f.answerOrder(detailedOrder(), {bill(c.open, c.overdue)});
        // Country and user change after the order has loaded, so the rule has to read both when it
        // is called. A result kept from the load would still allow paying in the Chile case.
        selectCountry(c.country);
        storeCurrentUser(c.user);
        EXPECT_EQ(f.model->shouldShowPayButton(), c.expected);
    }
}

// Puts the screen into a navigation controller and a visible window. The base fixture is built
// first, so the model exists when it is assigned here. Showing the screen sends the first request,
// which is why tests answer the order without calling loadOrder().
struct ScreenFixture : DetailFixture {
    std::shared_ptr<ZVOrderDetailViewController> screen = std::make_shared<ZVOrderDetailViewController>();
    std::shared_ptr<sdk::NavigationController> navigation;
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>();
    explicit ScreenFixture(ZVOrderInitMode mode = ZVOrderInitMode::fromApp) : DetailFixture(mode) {
        // Has to come before the window is shown, since the screen loads its order through this
        // model as it appears.
        screen->baseViewModel = model;
        navigation = std::make_shared<sdk::NavigationController>(screen);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        sdk::test::drainMainQueue();
    }
    std::shared_ptr<sdk::View> find(const std::string& id) { return sdk::finder::findByIdentifier(screen->view(), id); }
};

// The detail's title is fixed: a title set from outside, before or after it shows, changes nothing.
TEST(ZVOrderDetailViewController, AnAssignedTitleHasNoEffect) {
    // No view model and no window yet: the title is there from construction.
    auto fresh = std::make_shared<ZVOrderDetailViewController>();
    EXPECT_EQ(fresh->title(), localized("order_detail.title"));
    fresh->setTitle("Pedido 1000101");
    EXPECT_EQ(fresh->title(), localized("order_detail.title"));
    ScreenFixture f;
    f.screen->setTitle("Otro título");
    EXPECT_EQ(f.screen->title(), localized("order_detail.title"));
    EXPECT_EQ(f.screen->navigationItem().title, localized("order_detail.title"));
    // Through a base screen's reference, as a container or an opener holds it, on screen.
    sdk::ViewController& base = *f.screen;
    // A setter that merely hid the base one would pass the checks above but let this call through,
    // so the override must be virtual.
    base.setTitle("Pedido 1000101");
    EXPECT_EQ(base.title(), localized("order_detail.title"));
    // The bars take their texts from these items, so a title that slipped into one of them would
    // be visible even while title() is right.
    EXPECT_EQ(f.screen->navigationItem().title, localized("order_detail.title"));
    EXPECT_EQ(f.screen->tabBarItem().title, localized("order_detail.title"));
}

TEST(ZVOrderDetailViewController, AFailedLoadShowsTheErrorAndItsRetryLoadsAgain) {
    ScreenFixture f;
    // The request sent by showing the screen is the one that fails first.
    ASSERT_TRUE(f.orders->orderAnswer);
    f.orders->orderAnswer(Result<Order>::error("timeout"));
    sdk::test::drainMainQueue();
    ASSERT_TRUE(f.screen->errorView());
    EXPECT_EQ(f.screen->errorView()->errorLabel->text(), localized("error_load_generic"));
    f.screen->errorView()->tryAgainButtonPressed();
    sdk::test::drainMainQueue();
    // One request from the first showing and one from the retry.
    EXPECT_EQ(f.orders->asked.size(), 2u);
    // Kept to compare after the second failure: the same error view must serve again, not a new
    // one laid over it.
    auto first = f.screen->errorView();
    f.orders->orderAnswer(Result<Order>::error("timeout"));
    sdk::test::drainMainQueue();
    EXPECT_EQ(f.screen->errorView(), first);
    EXPECT_EQ(f.screen->title(), localized("order_detail.title"));
}

TEST(ZVOrderDetailViewController, ShowsTheRowsAndPaysAnOverdueBillOverHttps) {
    // The pay address is read from the environment, which the whole process shares, hence the
    // unsetenv at the end.
    setenv("ZV_INFO_BILL_PAYMENT_URL", "https://pagos.example/", 1);
    ScreenFixture f;
    f.answerOrder(detailedOrder(), {bill(false, true)});
    // Lays out the table so that its rows exist before the view's text is searched for the
    // address.
    f.screen->view()->layoutIfNeeded();
    EXPECT_FALSE(f.screen->payButtonView->isHidden());
    EXPECT_FALSE(f.screen->payButton->isHidden());
    // Address, info and values; the order has no delivery events, so there is no tracking row.
    EXPECT_EQ(f.screen->tableView()->numberOfSections(), 3);
    const auto text = sdk::describe(f.screen->view());
    EXPECT_NE(text.find("Av. Siempre Viva 742"), std::string::npos) << text;
    f.screen->buttonInvoicePressed();
    auto safari = std::dynamic_pointer_cast<sdk::SafariViewController>(f.screen->presentedViewController());
    ASSERT_TRUE(safari);
    // The configured address ends in a slash, which must not be doubled before the path. The
    // factura value is the bill's own number, 5001, and not the order number 1000101.
    EXPECT_EQ(safari->url(), "https://pagos.example/mp/index.php/pagar?factura=5001");
    unsetenv("ZV_INFO_BILL_PAYMENT_URL");
}

TEST(ZVOrderDetailViewController, APayAddressThatIsNotHttpsOpensNothing) {
    setenv("ZV_INFO_BILL_PAYMENT_URL", "http://pagos.example", 1);
    ScreenFixture f;
    f.answerOrder(detailedOrder(), {bill(false, true)});
    // The bill is as payable as in the https test, so the address's plain http scheme is the one
    // thing that keeps the page from opening.
    f.screen->buttonInvoicePressed();
    EXPECT_FALSE(f.screen->presentedViewController());
    unsetenv("ZV_INFO_BILL_PAYMENT_URL");
}

TEST(ZVOrderDetailViewController, WithoutABillThePayButtonsStayHidden) {
    ScreenFixture f;
    f.answerOrder(detailedOrder(), {});
    EXPECT_TRUE(f.screen->payButton->isHidden());
    EXPECT_TRUE(f.screen->payFormButton->isHidden());
    // Address and info remain; the values row goes away together with the bill.
    EXPECT_EQ(f.screen->tableView()->numberOfSections(), 2);
}

TEST(ZVOrderDetailViewController, SeeItemsOpensTheLegacyItemsScreen) {
    // Registers the scenes up front, so that the items screen can be made when the button is
    // tapped.
    registerOrderDetailScenes();
    ScreenFixture f;
    f.answerOrder(detailedOrder(), {});
    // The button sits inside a table row, which has to be laid out before find() can reach it.
    f.screen->view()->layoutIfNeeded();
    auto button = f.find(std::string(ZVOrderDetailInfoTableViewCell::seeItemsIdentifier));
    ASSERT_TRUE(button) << sdk::describe(f.screen->view());
    ASSERT_TRUE(sdk::finder::tap(button));
    sdk::test::drainMainQueue();
    EXPECT_TRUE(std::dynamic_pointer_cast<ZVOrderItemsLegacyViewController>(f.navigation->topViewController()));
}

TEST(ZVOrderDetailViewController, OpenedFromAPushItClosesByDismissal) {
    ScreenFixture app;
    // Opened from the app, the screen gets no close button of its own.
    EXPECT_FALSE(app.screen->navigationItem().leftBarButtonItem());
    ScreenFixture push(ZVOrderInitMode::fromPush);
    auto close = push.screen->navigationItem().leftBarButtonItem();
    ASSERT_TRUE(close);
    EXPECT_EQ(close->accessibilityIdentifier, "orderDetail.close");
    ASSERT_TRUE(close->image);
    EXPECT_EQ(close->image->assetName, "ic-close");
    EXPECT_EQ(close->style, sdk::BarButtonItem::Style::plain);

    // Presented over the app as a push opens it, the close button takes it away.
    registerOrderDetailScenes();
    auto host = std::make_shared<sdk::ViewController>();
    // Made by the factory function this time and not by the fixture, so the push mode has to reach
    // the screen through the registered scene.
    auto shown = makeOrderDetail("100101", ZVOrderInitMode::fromPush);
    ASSERT_TRUE(shown);
    auto wrapper = std::make_shared<sdk::NavigationController>(shown);
    auto hostWindow = std::make_shared<sdk::Window>();
    hostWindow->setRootViewController(host);
    hostWindow->makeKeyAndVisible();
    // What is presented is the navigation controller around the detail, so the close button has to
    // dismiss that wrapper and not just pop the screen, which is its root.
    host->present(wrapper, false);
    sdk::test::drainMainQueue();
    ASSERT_EQ(host->presentedViewController(), wrapper);
    ASSERT_TRUE(shown->navigationItem().leftBarButtonItem());
    ASSERT_TRUE(shown->navigationItem().leftBarButtonItem()->tap());
    sdk::test::drainMainQueue();
    EXPECT_FALSE(host->presentedViewController());
}

}  // namespace
}  // namespace ZadovovTest::zv_order_detail_test

namespace ZadovovTest::zv_order_detail_test {
namespace {

// The help area's article screen, as the scene registry gives it in these tests.
class ArticleScreen final : public ZVViewController {};

TEST(ZVOrderDetailViewController, ThePayFormButtonShowsTheArticleOrEndsItsLoadingWithTheError) {
    for (bool found : {true, false}) {
        SCOPED_TRACE(found);
        selectCountry("ARGENTINA");
        storeCurrentUser(consultant(true));
        auto orders = std::make_shared<FakeOrderClient>();
        ZVOrderDetailViewModel::Dependencies deps;
        const ZVHelpArticle article{"Formas de pago", {"Tarjeta", "Efectivo"}, "", ZVHelpArticleCategory::payments};
        // Answers inside the request itself, with the article or with nothing, so the loading may
        // end before the button's handler returns.
        deps.helpArticles = [found, article](ZVHelpArticleCompletion done) {
            done(found ? std::optional<ZVHelpArticle>(article) : std::nullopt, false);
        };
        // Registered under the help area's own names, so the cast below succeeds only if the
        // button opened exactly this scene.
        sdk::Storyboard::registerFactory(std::string(kZVHelpStoryboardName), std::string(kZVHelpDetailSceneIdentifier),
                                         [] { return std::make_shared<ArticleScreen>(); });
        auto screen = std::make_shared<ZVOrderDetailViewController>();
        screen->baseViewModel = ZVOrderDetailViewModel::make("100101", orders, ZVOrderInitMode::fromApp, deps);
        auto navigation = std::make_shared<sdk::NavigationController>(screen);
        navigation->view();
        screen->payFormButtonPressed();
        sdk::test::drainMainQueue();
        // Holds for both outcomes: neither the pushed article nor the error may leave the loading
        // view on screen.
        EXPECT_FALSE(screen->loadingView()->superview());
        EXPECT_FALSE(screen->presentedViewController()) << "no alert stands in for the article";
        if (found) {
            auto shown = std::dynamic_pointer_cast<ArticleScreen>(navigation->topViewController());
            ASSERT_TRUE(shown) << "the help area's article screen is pushed";
            // The article travels in the pushed screen's view model; comparing it whole shows that
            // title and contents arrived unchanged.
            auto model = std::dynamic_pointer_cast<ZVHelpDetailViewModel>(shown->baseViewModel);
            ASSERT_TRUE(model);
            EXPECT_EQ(model->helpArticle, article);
        } else {
            ASSERT_TRUE(screen->errorView());
            EXPECT_EQ(screen->errorView()->errorLabel->text(), localized("error_load_generic"));
        }
        // This test has no DetailFixture to do it, so the completions are dropped by hand. The
        // factory is removed as well, and the next pass registers its own.
        orders->clear();
        sdk::Storyboard::unregisterStoryboard(std::string(kZVHelpStoryboardName));
    }
}

}  // namespace
}  // namespace ZadovovTest::zv_order_detail_test
