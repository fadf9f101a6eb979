// ZVOrdersViewModelTest.cpp — paging, searching, the single-order requests and the action buttons of the orders list.
#include <gtest/gtest.h>

#include "OrdersTestSupport.h"
#include "features/orders/ZVOrderActionsRule.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/uikit/Localization.h"

namespace ZadovovTest::zv_orders_view_model_test {
namespace {

using B = ZVOrderCardActions;

// Builds user 1001, whose code shows up in the expected requests as the text "1001". The default
// "ZK" profile is filtered to its own orders when stored, whereas "LIDER" is not.
ZVUser consultant(std::vector<std::string> businessModels = {}, std::string profile = "ZK") {
    ZVUser user(1001);
    user.userProfileString = profile;
    std::vector<ZVUserBusinessModel> models;
    for (auto& id : businessModels) {
        ZVUserBusinessModel m;
        m.id = id;
        models.push_back(m);
    }
    // Assigned even when no ids were passed, so the user then carries an empty list of business
    // models rather than whatever the constructor left there.
    user.businessModels = models;
    return user;
}

// The country goes into the persisted settings, not into the fixture, and Fixture does not put it
// back. A test whose outcome depends on the country has to set it itself.
void setCountry(const char* country) { ZVPersistencyCoordinator::save(sdk::PropertyValue(country), ZVPersistencyKey::country); }

// Holds the fakes and records what the view model reports. The callbacks and dependencies capture
// this fixture by address, so it must outlive the view models bound to it; declaring it first in a
// test gives that order of destruction.
struct Fixture {
    std::shared_ptr<FakeOrderClient> orders = std::make_shared<FakeOrderClient>();
    std::shared_ptr<FakeInstallmentsClient> installments = std::make_shared<FakeInstallmentsClient>();
    std::vector<ZVShortcutMenuItem> shortcuts;
    ZVOrdersSwitches switches;
    std::vector<std::string> failures, notFound;
    int changes = 0, alerts = 0, progress = 0;

    // The view models share ownership of the fakes through deps(), so letting go of the fixture's
    // own pointers would not by itself end the fakes or what they hold.
    ~Fixture() {
        orders->clear();
        installments->clear();
    }

    ZVOrdersViewModel::Dependencies deps() {
        ZVOrdersViewModel::Dependencies d;
        d.orders = orders;
        d.installments = installments;
        // Answers at once, on the caller's stack, and reads the shortcuts at the moment of the
        // call. A test can therefore change them after the view model was made.
        d.shortcutMenuItems = [this](std::function<void(std::vector<ZVShortcutMenuItem>)> done) { done(shortcuts); };
        // Copies the switches anew on each call, so flipping one in the fixture reaches a view
        // model that already exists.
        d.switches = [this] { return switches; };
        return d;
    }
    template <class VM>
    std::shared_ptr<VM> bind(std::shared_ptr<VM> vm) {
        // A missing message is recorded as an empty string, so the report still counts as an entry
        // in the list.
        vm->onDataSourceFailed = [this](std::optional<std::string> m) { failures.push_back(m.value_or("")); };
        vm->onDataNotFound = [this](std::optional<std::string> m) { notFound.push_back(m.value_or("")); };
        vm->onDataSourceChanged = [this] { ++changes; };
        vm->showAlertError = [this] { ++alerts; };
        vm->onProgressStart = [this] { ++progress; };
        return vm;
    }
    // The user has to be stored before make(deps()) runs, because that overload is given no user
    // and works with the stored one. A second call replaces the stored user for view models made
    // afterwards.
    std::shared_ptr<ZVOrdersViewModel> stored(ZVUser user = consultant()) {
        storeCurrentUser(user);
        return bind(ZVOrdersViewModel::make(deps()));
    }
    // One fetchOrders call sends two requests, one for statuses and one for orders, and both need
    // an answer. The statuses come first here, so they are already known when the orders arrive.
    void answerPage(std::vector<Order> orders, std::vector<OrdersStatus> rows = {}) {
        statusAnswer(rows);
        ordersAnswer(std::move(orders));
    }
    void statusAnswer(std::vector<OrdersStatus> rows) {
        // Takes a copy of the newest callback before calling it, so the call stays valid even if
        // answering starts another request and the list of answers grows. A request must have been
        // sent already, since back() on an empty list is undefined.
        auto answer = orders->statusAnswers.back();
        answer(Result<std::vector<OrdersStatus>>::success(std::move(rows)));
    }
    void ordersAnswer(std::vector<Order> page) {
        auto answer = orders->ordersAnswers.back();
        answer(Result<std::vector<Order>>::success(std::move(page)));
    }
};

// The three steps depend on their order: the handler goes back to the first page, its position is
// copied into the request's parameters, and then the request is sent. Passing false makes the
// answer replace the cards.
void loadFirst(ZVOrdersViewModel& vm) {
    vm.paginatedTableHandler.reset();
    vm.updatePagingParameters();
    vm.fetchOrders(false);
}
// Moves the handler on before copying its position, otherwise the same page would be asked for
// again. Passing true appends the answer to the existing cards. A failing ASSERT_TRUE leaves just
// this helper, and the calling test carries on.
void loadNext(ZVOrdersViewModel& vm) {
    ASSERT_TRUE(vm.paginatedTableHandler.canFetchNextPage());
    vm.paginatedTableHandler.nextPage();
    vm.updatePagingParameters();
    vm.fetchOrders(true);
}

TEST(ZVOrdersViewModel, StartsWithTheStoredConsultantsProperties) {
    Fixture f;
    auto vm = f.stored();
    EXPECT_TRUE(vm->shouldOnlyFilterUser());
    const auto& p = *vm->requestFilter.customProperties;
    // Compares the whole parameter set, so an extra default parameter fails here as much as a
    // missing one.
    EXPECT_EQ(p, (ZVParameters{{"shouldOnlyFilterUser", true}, {"userCode", 1001}, {"page", 1}, {"pageSize", 15}}));
    EXPECT_FALSE(vm->orderCellViewModels);
    EXPECT_FALSE(vm->ordersStatusButtons);

    auto leader = f.stored(consultant({}, "LIDER"));
    EXPECT_FALSE(leader->shouldOnlyFilterUser());
    // The same leader profile behaves differently when the user is handed in: the view model
    // filters by that user, and the shouldOnlyFilterUser parameter is not sent at all.
    auto given = ZVOrdersViewModel::make(consultant({}, "LIDER"), f.deps());
    EXPECT_TRUE(given->shouldOnlyFilterUser());
    EXPECT_FALSE(given->requestFilter.customProperties->contains("shouldOnlyFilterUser"));
}

TEST(ZVOrdersViewModel, PagesOfFifteen) {
    Fixture f;
    auto vm = f.stored();
    int completions = 0;
    vm->fetchOrders(false, [&] { ++completions; });
    ASSERT_EQ(f.orders->orderPages.size(), 1u);
    // Without a status filter or a search, those two fields stay unset instead of becoming an
    // empty list or an empty text.
    const PageRequest first{"1001", std::nullopt, 1, 15, std::nullopt, std::nullopt};
    EXPECT_EQ(f.orders->orderPages[0], first);
    EXPECT_EQ(f.orders->statusPages[0], first);
    f.answerPage(ordersPage(15), {statusRow("1", 4, "1")});
    // The completion runs once for each of the two answers, statuses and orders, so a single fetch
    // gives 2. The change callback, in contrast, fires once for the pair.
    EXPECT_EQ(completions, 2);
    ASSERT_TRUE(vm->orderCellViewModels);
    EXPECT_EQ(vm->orderCellViewModels->size(), 15u);
    EXPECT_EQ(f.changes, 1);
    // A full page of 15 means there may be more, so paging stays open.
    EXPECT_TRUE(vm->paginatedTableHandler.canFetchNextPage());

    loadNext(*vm);
    EXPECT_EQ(f.orders->orderPages.back().page, 2);
    // No status rows come with this page. The cards grow from 15 to 30, and the single status from
    // the first page must survive the empty status answer.
    f.answerPage(ordersPage(15, 16));
    EXPECT_EQ(vm->orderCellViewModels->size(), 30u);
    EXPECT_EQ(vm->ordersStatusButtons->size(), 1u);

    // An empty further page ends the paging and keeps the cards, without an error.
    loadNext(*vm);
    f.answerPage({});
    EXPECT_TRUE(f.failures.empty());
    EXPECT_EQ(vm->orderCellViewModels->size(), 30u);
    EXPECT_FALSE(vm->paginatedTableHandler.canFetchNextPage());
}

TEST(ZVOrdersViewModel, AShortPageFinishesAndAReloadReplaces) {
    Fixture f;
    auto vm = f.stored();
    loadFirst(*vm);
    f.answerPage(ordersPage(15));
    loadFirst(*vm);
    // Three orders are fewer than the page size of 15, which closes the paging. The count must be
    // 3 and not 18, because a reload drops the earlier cards.
    f.answerPage(ordersPage(3), {statusRow("1", 4, "1")});
    EXPECT_EQ(vm->orderCellViewModels->size(), 3u);
    EXPECT_FALSE(vm->paginatedTableHandler.canFetchNextPage());
    EXPECT_EQ(vm->orderCellViewModels->front()->id, "1");
}

TEST(ZVOrdersViewModel, FailuresAndEmptyLists) {
    Fixture f;
    auto vm = f.stored();
    const auto load = localized("error_load_generic3");
    vm->fetchOrders(false);
    f.orders->statusAnswers.back()(Result<std::vector<OrdersStatus>>::error("boom"));
    f.orders->ordersAnswers.back()(Result<std::vector<Order>>::error("boom"));
    // Both requests failed and each reports for itself, so the same generic text appears twice;
    // the "boom" from the client is not shown.
    EXPECT_EQ(f.failures, (std::vector<std::string>{load, load}));
    EXPECT_FALSE(vm->paginatedTableHandler.canFetchNextPage());

    f.failures.clear();
    loadFirst(*vm);
    // An empty first page counts as a failure with its own message. The empty status list adds
    // none, hence a single entry.
    f.answerPage({});
    EXPECT_EQ(f.failures, (std::vector<std::string>{localized("error_order.no_orders")}));

    f.failures.clear();
    loadFirst(*vm);
    f.answerPage(ordersPage(15));
    loadNext(*vm);
    f.statusAnswer({});
    // A failure on a further page is silent, unlike one on the first page, as there are cards to
    // keep on screen. It still closes the paging.
    f.orders->ordersAnswers.back()(Result<std::vector<Order>>::error("boom"));
    EXPECT_TRUE(f.failures.empty());
    EXPECT_FALSE(vm->paginatedTableHandler.canFetchNextPage());
}

TEST(ZVOrdersViewModel, StatusFilterAndSearchReachTheRequest) {
    Fixture f;
    auto vm = f.stored();
    // One filter on businessStatusCode with two details, "4" and "8". The texts must arrive in the
    // request as the numbers 4 and 8, in that order.
    vm->strategy()->filterDefinitions = {std::make_shared<ZVFilter>(
        "status", 0, std::nullopt, false, false, "businessStatusCode", "p", ZVFilterCellType::multipleOption,
        std::vector<std::shared_ptr<DetailFilter>>{std::make_shared<ZVDetailFilter>("a", 0, "4", std::nullopt, true),
                                                   std::make_shared<ZVDetailFilter>("b", 0, "8", std::nullopt, true)},
        ZVFilterScreen::orders)};
    vm->search(std::string("123"));
    EXPECT_EQ(f.progress, 1);
    EXPECT_EQ(f.orders->orderPages.back().state, (std::vector<int64_t>{4, 8}));
    EXPECT_EQ(f.orders->orderPages.back().orderId, "123");
    vm->strategy()->filterDefinitions.clear();
    // Searching with no text must clear the earlier "123", and with the filter definitions gone
    // the state becomes unset, not an empty list.
    vm->search(std::nullopt);
    EXPECT_EQ(f.orders->orderPages.back().state, std::nullopt);
    EXPECT_EQ(f.orders->orderPages.back().orderId, std::nullopt);
}

TEST(ZVOrdersViewModel, NetworkOrdersAskByLeaderAndOfferNoChanges) {
    Fixture f;
    setCountry("COLOMBIA");
    // Stores the user directly because stored() makes a plain ZVOrdersViewModel; bind() is a
    // template so that the network type is kept.
    storeCurrentUser(consultant({"1"}, "LIDER"));
    auto vm = f.bind(ZVNetworkOrdersViewModel::make(f.deps()));
    vm->fetchOrders(false);
    EXPECT_EQ(f.orders->orderPages.back().userId, std::nullopt);
    EXPECT_EQ(f.orders->orderPages.back().leaderId, "1001");
    f.answerPage({listedOrder("7")}, {statusRow("7", 8, "1")});
    B card;
    card.viewModel = vm->orderCellViewModels->front();
    vm->configureActionButtons(card);
    EXPECT_TRUE(card.hidden[B::edit]);
    EXPECT_TRUE(card.hidden[B::cancel]);
}

TEST(ZVOrdersViewModel, MalaysianBusinessManagersSeeTheNetworkWhenSwitchedOn) {
    Fixture f;
    setCountry("MALAYSIA");
    auto vm = f.stored(consultant({}, "BM"));
    EXPECT_FALSE(vm->isNetworkOrders());
    // The switch and the country are both looked up when isNetworkOrders() is asked, so the answer
    // changes on the same view model without making a new one.
    f.switches.bmListZkOrders = true;
    EXPECT_TRUE(vm->isNetworkOrders());
    setCountry("PERU");
    EXPECT_FALSE(vm->isNetworkOrders());
}

TEST(ZVOrdersViewModel, BillsUseTheirOwnFilterAndKeepTheSearch) {
    Fixture f;
    auto vm = f.stored();
    vm->search(std::string("55"));
    // Left unset until the callback runs, which tells an empty list of bills apart from no
    // callback.
    std::optional<std::vector<Installment>> bills;
    vm->fetchBills("N7", [&](std::vector<Installment> i) { bills = i; });
    ASSERT_EQ(f.installments->filters.size(), 1u);
    // A reference into the fake's list, so it is read before the second fetchBills can add a
    // filter and move the elements.
    const auto& sent = f.installments->filters[0];
    EXPECT_EQ(sent.text("userCode"), "1001");
    EXPECT_EQ(sent.text("number"), "N7");
    EXPECT_EQ(sent.integer("page"), 1);
    EXPECT_EQ(sent.integer("pageSize"), 15);
    Installment bill;
    bill.number = 9;
    f.installments->answer(Result<std::vector<Installment>>::success({bill}));
    ASSERT_TRUE(bills);
    EXPECT_EQ(bills->size(), 1u);
    // The search text and the bill number use the same "number" key. Bills get a filter of their
    // own, so the "55" of the search is still there after "N7" was sent.
    EXPECT_EQ((*vm->requestFilter.customProperties)["number"], "55");
    vm->fetchBills("N8", [](std::vector<Installment>) { ADD_FAILURE(); });
    f.installments->answer(Result<std::vector<Installment>>::error("x"));
    EXPECT_EQ(f.notFound, (std::vector<std::string>{localized("error_order.no_data")}));
}

TEST(ZVOrdersViewModel, SingleOrderRequests) {
    Fixture f;
    const auto noData = localized("error_order.no_data");
    auto nobody = f.bind(ZVOrdersViewModel::make(std::nullopt, f.deps()));
    // Without a user nothing reaches the client: the completion is not called, and each of the two
    // requests reports missing data.
    nobody->fetchOrder("7", [](Order) { ADD_FAILURE(); });
    nobody->fetchInvoiceURL("7", [](std::optional<std::string>) { ADD_FAILURE(); });
    EXPECT_TRUE(f.orders->asked.empty());
    EXPECT_EQ(f.notFound, (std::vector<std::string>{noData, noData}));

    f.notFound.clear();
    auto vm = f.stored();
    std::optional<Order> got;
    vm->fetchOrder("7", [&](Order o) { got = o; });
    f.orders->orderAnswer(Result<Order>::success(listedOrder("7")));
    EXPECT_EQ(got->id, "7");
    vm->fetchOrder("8", [](Order) { ADD_FAILURE(); });
    f.orders->orderAnswer(Result<Order>::error("gone"));
    // The outer optional tells whether the callback ran, the inner one holds the address it
    // delivered.
    std::optional<std::optional<std::string>> invoice, report;
    vm->fetchInvoiceURL("7", [&](std::optional<std::string> u) { invoice = u; });
    f.orders->invoiceAnswer(Result<OrderInvoice>::success({std::string("https://x/i.pdf")}));
    vm->fetchReportURL("7", [&](std::optional<std::string> u) { report = u; });
    f.orders->reportAnswer(Result<OrderReport>::success({"https://x/r.pdf"}));
    EXPECT_EQ(*invoice, "https://x/i.pdf");
    EXPECT_EQ(*report, "https://x/r.pdf");
    // Order and invoice requests carry the user code after the order id, while the report is asked
    // for by order id alone.
    EXPECT_EQ(f.orders->asked, (std::vector<std::string>{"GetOrder 7 1001", "GetOrder 8 1001", "GetOrderInvoice 7 1001",
                                                         "orderReport 7"}));
    EXPECT_EQ(f.notFound, (std::vector<std::string>{noData}));
}

TEST(ZVOrdersViewModel, EditAndCancel) {
    Fixture f;
    auto vm = f.stored();
    std::vector<bool> edits;
    vm->editOrder("7", [&](bool ok) { edits.push_back(ok); });
    f.orders->editAnswer(Result<bool>::success(false));
    vm->editOrder("7", [&](bool ok) { edits.push_back(ok); });
    f.orders->editAnswer(Result<bool>::error("refused"));
    // A refusal and a transport error are treated alike by editOrder: each raises an alert and
    // leaves the completion uncalled.
    EXPECT_EQ(f.alerts, 2);
    EXPECT_TRUE(edits.empty());

    vm->editOrder("7", [&](bool ok) { edits.push_back(ok); });
    f.orders->editAnswer(Result<bool>::success(true));
    EXPECT_EQ(edits, std::vector<bool>{true});
    // With no shortcuts in the menu the edit still completes, and there is simply no shortcut data
    // to hold.
    EXPECT_FALSE(vm->shortCutOrderData);
    // The new-order shortcut's menu item is kept, the item itself and not its document.
    auto newOrderItem = std::make_shared<int>(2);
    // The wanted entry is second, so it has to be found by its id and not by position. Its address
    // keeps the {userID} placeholder unfilled.
    f.shortcuts = {{"orders", std::make_shared<int>(1), std::nullopt}, {"newOrder", newOrderItem, std::string("https://pedidos.example/{userID}")}};
    vm->editOrder("7", [&](bool ok) { edits.push_back(ok); });
    f.orders->editAnswer(Result<bool>::success(true));
    ASSERT_TRUE(vm->shortCutOrderData);
    EXPECT_EQ(vm->shortCutOrderData->id, "newOrder");
    EXPECT_EQ(vm->shortCutOrderData->item, newOrderItem);
    EXPECT_EQ(vm->shortCutOrderData->url, "https://pedidos.example/{userID}");

    // A cancel refused, or one that failed on its way, completes with false: it is no order
    // that was not found.
    std::vector<bool> cancels;
    vm->cancelOrder("7", [&](bool ok) { cancels.push_back(ok); });
    f.orders->cancelAnswer(Result<bool>::success(false));
    vm->cancelOrder("7", [&](bool ok) { cancels.push_back(ok); });
    f.orders->cancelAnswer(Result<bool>::error("x"));
    vm->cancelOrder("7", [&](bool ok) { cancels.push_back(ok); });
    f.orders->cancelAnswer(Result<bool>::success(true));
    EXPECT_EQ(cancels, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(f.notFound.empty());
}

TEST(ZVOrdersViewModel, ActionButtonsByCountry) {
    // One row of inputs and the expected card. The code and fiscal values go into the status row
    // of the order, and hidden follows the slot order of the card's own array, with true meaning
    // not shown.
    struct Case {
        const char* country;
        std::vector<std::string> models;
        int64_t code;
        std::string fiscal;
        int64_t businessModel;
        bool restrict;
        bool editEnabled;
        bool downloadInfo;
        std::string status;
        std::array<bool, 7> hidden;
        bool accountHidden;
    };
    // The Colombian rows vary one input at a time. Model "1", code 8, fiscal "1" and editing
    // enabled show slots 4 and 5; code 5, fiscal "0", model "2" or editing disabled each hide
    // both. For Argentina, the restriction hides slot 4 for business model 15 but not for 10, and
    // the status "ANULADO" hides slots 0, 3 and 6.
    const bool T = true, F = false;
    // Chile and Colombia keep the detail action (2) beside the card's own see-bill button: their
    // rule hides only edit and cancel (4, 5).
    const Case cases[] = {
        {"CHILE", {"1"}, 8, "1", 0, F, T, F, "", {F, F, F, T, T, F, T}, F},
        {"COLOMBIA", {"1"}, 8, "1", 0, F, T, F, "", {F, F, F, T, F, F, T}, F},
        {"ECUADOR", {"1"}, 4, "1", 0, F, T, F, "", {F, F, F, T, T, F, T}, T},
        {"COLOMBIA", {"1"}, 5, "1", 0, F, T, F, "", {F, F, F, T, T, T, T}, F},
        {"COLOMBIA", {"1"}, 8, "0", 0, F, T, F, "", {F, F, F, T, T, T, T}, F},
        {"COLOMBIA", {"2"}, 8, "1", 0, F, T, F, "", {F, F, F, T, T, T, T}, F},
        {"COLOMBIA", {"1"}, 8, "1", 0, F, F, F, "", {F, F, F, T, T, T, T}, F},
        {"ARGENTINA", {"14"}, 4, "1", 15, F, T, F, "", {F, F, F, F, F, F, T}, T},
        {"ARGENTINA", {"14"}, 4, "1", 15, T, T, F, "", {F, F, F, F, T, F, T}, T},
        {"ARGENTINA", {"14"}, 4, "1", 10, T, T, T, "", {F, F, F, F, F, F, F}, T},
        {"ARGENTINA", {"14"}, 4, "1", 10, F, T, T, "ANULADO", {T, F, F, T, F, F, T}, T},
        {"PERU", {"1"}, 8, "1", 0, F, T, F, "", {F, F, F, T, T, F, T}, T},
        {"MEXICO", {"1"}, 8, "1", 0, F, T, F, "", {F, F, F, T, T, T, T}, T},
        {"MALAYSIA", {"1"}, 8, "1", 0, F, T, F, "", {T, F, T, T, T, T, T}, T},
        {"BRAZIL", {"1"}, 8, "1", 0, F, T, F, "", {F, F, F, T, T, T, T}, T},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + std::to_string(c.code) + " " + c.status);
        Fixture f;
        setCountry(c.country);
        f.switches.restrictOrderEditing = c.restrict;
        f.switches.isEditOrderEnabled = c.editEnabled;
        f.switches.isDownloadInfoEnabled = c.downloadInfo;
        auto vm = f.stored(consultant(c.models));
        vm->fetchOrders(false);
        // Order 7 has two status rows, and the later one must win. In the first Colombian case the
        // earlier row, with fiscal "0", would hide slots 4 and 5, which are expected to show. The
        // row of order 8 must not affect this card.
        f.answerPage({listedOrder("7", c.code, c.businessModel)},
                     {statusRow("7", 2, "0"), statusRow("8", 4, "0"), statusRow("7", c.code, c.fiscal)});
        B card;
        card.viewModel = vm->orderCellViewModels->front();
        card.statusText = c.status;
        // toggleSeeMore does not flip this flag, it lays the card out according to it, so the flag
        // is set before the call.
        card.viewModel->isSeeMoreExpandex = true;
        vm->toggleSeeMore(card);
        EXPECT_EQ(card.hidden, c.hidden);
        EXPECT_EQ(card.accountHidden, c.accountHidden);
        EXPECT_TRUE(card.seeMoreArrowUp);
        EXPECT_EQ(card.seeMoreTitle, localized("order.seeLess"));
        // Both arrows come from one image; the upward one is the downward arrow mirrored.
        EXPECT_EQ(card.seeMoreImage(), sdk::Image::named("down_arrow").withOrientation(sdk::Image::Orientation::downMirrored));
        EXPECT_EQ(vm->buttonCount, card.visibleCount());
        card.viewModel->isSeeMoreExpandex = false;
        vm->toggleSeeMore(card);
        // Collapsed, the card hides all seven slots, whatever the country or the switches allow.
        EXPECT_EQ(card.hidden, (std::array<bool, 7>{T, T, T, T, T, T, T}));
        EXPECT_EQ(card.seeMoreTitle, localized("order.seeAll"));
        EXPECT_EQ(card.seeMoreImage(), sdk::Image::named("down_arrow"));
    }
}

TEST(ZVOrdersViewModel, EditRestrictionRule) {
    using C = ZVCountryType;
    const std::vector<C> ar{C::argentina};
    // Chile is not in the list of restricted countries, yet its actions are hidden with the switch
    // off, for all three models tried.
    for (int64_t model : {0, 9, 15}) EXPECT_TRUE(shouldHideOrderActions(model, C::chile, false, ar));
    EXPECT_TRUE(shouldHideOrderActions(1, C::ecuador, false, {}));
    EXPECT_TRUE(shouldHideOrderActions(15, C::argentina, true, ar));
    EXPECT_TRUE(shouldHideOrderActions(9, C::argentina, true, ar));
    // In a listed country with the switch on, the business model decides: 15 and 9 are hidden, 10
    // stays. With the switch off, 15 stays too.
    EXPECT_FALSE(shouldHideOrderActions(10, C::argentina, true, ar));
    EXPECT_FALSE(shouldHideOrderActions(15, C::argentina, false, ar));
    // Colombia keeps its actions even with the switch on and model 9, which is hidden for
    // Argentina, because it is not in the list.
    EXPECT_FALSE(shouldHideOrderActions(9, C::colombia, true, ar));
}

}  // namespace
}  // namespace ZadovovTest::zv_orders_view_model_test
