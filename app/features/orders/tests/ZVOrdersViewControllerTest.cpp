// ZVOrdersViewControllerTest.cpp — the orders list screen: first page on appearing, cards and their
// actions, paging, searching and the list's failure text.
#include <gtest/gtest.h>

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
#include "platform/uikit/Localization.h"

namespace ZadovovTest::zv_orders_view_controller_test {
namespace {

std::shared_ptr<sdk::View> find(const std::shared_ptr<sdk::View>& root, const std::string& id) {
    return sdk::finder::findByIdentifier(root, id);
}

struct ScreenFixture {
    std::shared_ptr<FakeOrderClient> orders = std::make_shared<FakeOrderClient>();
    std::shared_ptr<ZVOrdersViewModel> viewModel;
    std::shared_ptr<ZVOrdersViewController> screen;
    std::shared_ptr<sdk::View> root;

    ScreenFixture() {
        ZVPersistencyCoordinator::save(sdk::PropertyValue("ARGENTINA"), ZVPersistencyKey::country);
        ZVUser user(1001);
        std::vector<ZVUserBusinessModel> models(1);
        models[0].id = "1";
        user.businessModels = models;
        ZVOrdersViewModel::Dependencies deps;
        deps.orders = orders;
        deps.installments = std::make_shared<FakeInstallmentsClient>();
        deps.switches = [] { return ZVOrdersSwitches{}; };
        deps.shortcutEntries = [](auto done) { done(std::nullopt); };
        viewModel = ZVOrdersViewModel::make(user, deps);
        screen = std::make_shared<ZVOrdersViewController>(viewModel);
        root = screen->view();
    }
    ~ScreenFixture() { orders->clear(); }
    void answer(std::vector<Order> page, std::vector<OrdersStatus> rows = {}) {
        orders->statusAnswers.back()(Result<std::vector<OrdersStatus>>::success(std::move(rows)));
        orders->ordersAnswers.back()(Result<std::vector<Order>>::success(std::move(page)));
        sdk::test::drainMainQueue();
    }
};

TEST(ZVOrdersViewController, AppearingLoadsTheFirstPageIntoCards) {
    ScreenFixture f;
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

TEST(ZVOrdersViewController, ACardExpandsToTheActionsItsRulesAllow) {
    ScreenFixture f;
    f.screen->viewDidAppear(false);
    f.answer({listedOrder("1", 4), listedOrder("2", 6)}, {statusRow("1", 4, "1")});
    auto items = find(f.root, "orders.card.1.items");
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
    // The other card has no matching status row: no edit or cancel once it is expanded.
    ASSERT_TRUE(sdk::finder::tap(find(f.root, "orders.card.2.seeMore")));
    sdk::test::drainMainQueue();
    auto edit = find(f.root, "orders.card.2.edit");
    EXPECT_TRUE(!edit || edit->isHidden());
    EXPECT_TRUE(find(f.root, "orders.card.2.items"));
}

TEST(ZVOrdersViewController, PagesSearchesAndShowsTheListsFailure) {
    ScreenFixture f;
    f.screen->viewDidAppear(false);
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

    auto field = std::dynamic_pointer_cast<sdk::TextField>(find(f.root, "orders.search"));
    ASSERT_TRUE(field);
    field->setText("777");
    ASSERT_TRUE(sdk::finder::tap(find(f.root, "orders.searchButton")));
    ASSERT_EQ(f.orders->orderPages.size(), 3u);
    EXPECT_EQ(f.orders->orderPages[2], (PageRequest{"1001", std::nullopt, 1, 15, std::nullopt, "777"}));
    f.orders->statusAnswers.back()(Result<std::vector<OrdersStatus>>::success({}));
    f.orders->ordersAnswers.back()(Result<std::vector<Order>>::error("down"));
    sdk::test::drainMainQueue();
    auto message = std::dynamic_pointer_cast<sdk::Label>(find(f.root, "orders.message"));
    ASSERT_TRUE(message);
    EXPECT_FALSE(message->isHidden());
    EXPECT_EQ(message->text(), localized("error_load_generic3"));
}

TEST(ZVOrdersViewController, MenuScenesOpenTheListsByOptionKey) {
    storeCurrentUser(ZVUser(1001));
    registerOrdersScenes([] {
        ZVOrdersViewModel::Dependencies deps;
        deps.orders = std::make_shared<FakeOrderClient>();
        deps.installments = std::make_shared<FakeInstallmentsClient>();
        deps.switches = [] { return ZVOrdersSwitches{}; };
        return deps;
    });
    auto mine = sdk::Storyboard{"Menu"}.instantiateViewController<ZVOrdersViewController>("orders");
    auto group = sdk::Storyboard{"Menu"}.instantiateViewController<ZVOrdersViewController>("group-orders");
    ASSERT_TRUE(mine);
    ASSERT_TRUE(group);
    EXPECT_FALSE(mine->viewModel<ZVOrdersViewModel>()->isNetworkOrders());
    EXPECT_TRUE(group->viewModel<ZVOrdersViewModel>()->isNetworkOrders());
    sdk::Storyboard::unregisterStoryboard("Menu");
}


TEST(ZVOrdersViewController, TracingWithoutTheWebPageOpensTheLoadedOrdersTracing) {
    registerOrderTracingScenes();
    ScreenFixture f;
    auto navigation = std::make_shared<sdk::NavigationController>(f.screen);
    navigation->view();
    f.screen->viewDidAppear(false);
    f.answer({listedOrder("1", 4)}, {statusRow("1", 4, "1")});
    ASSERT_TRUE(sdk::finder::tap(find(f.root, "orders.card.1.seeMore")));
    sdk::test::drainMainQueue();
    ASSERT_TRUE(sdk::finder::tap(find(f.root, "orders.card.1.tracing")));
    ASSERT_FALSE(f.orders->asked.empty());
    EXPECT_EQ(f.orders->asked.back().rfind("GetOrder 1", 0), 0u) << f.orders->asked.back();
    Order loaded = listedOrder("1", 4);
    loaded.deliveryInformation.events = std::vector<DeliveryEvent>{{"1", "En camino", {}}};
    f.orders->orderAnswer(Result<Order>::success(loaded));
    sdk::test::drainMainQueue();
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    auto tracing = std::dynamic_pointer_cast<ZVOrderTracingViewController>(navigation->topViewController());
    ASSERT_TRUE(tracing);
    auto model = tracing->viewModel<ZVOrderTracingViewModel>();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->order.id, "1");
    f.orders->orderAnswer = nullptr;
}

}  // namespace
}  // namespace ZadovovTest::zv_orders_view_controller_test
