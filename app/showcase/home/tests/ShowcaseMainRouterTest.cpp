// ShowcaseMainRouterTest.cpp — the router's routes: the baskets presented in their own
// full-screen navigation controller, the card search presented in its own, the offers lists
// pushed, the host's cart through its cart router, and the routes recorded when their scene is
// not registered.
#include <gtest/gtest.h>

#include <VirazEdad/Router.h>
#include <VizDS/Components.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include "Router/ShowcaseMainRouter.h"
#include "ShowcaseTestSupport.h"

namespace VizShowcase::showcase_main_router_test {
namespace {

class RecordingCartRouter final : public VirazEdad::CartRouterDelegate {
public:
    std::vector<std::pair<VirazEdad::ViewControllerPtr, bool>> calls;
    void startAt(VirazEdad::ViewControllerPtr viewController, bool shouldSync) override { calls.emplace_back(viewController, shouldSync); }
};

class ShowcaseMainRouterTest : public ::testing::Test {
protected:
    void SetUp() override {
        home_ = std::make_shared<sdk::ViewController>();
        navigation_ = std::make_shared<sdk::NavigationController>(home_);
        window_ = std::make_shared<sdk::Window>();
        window_->setRootViewController(navigation_);
        window_->makeKeyAndVisible();
        host_ = std::make_shared<showcase_test_support::TestHost>();
    }
    void TearDown() override {
        ShowcaseScenes::setBasketFactory(nullptr);
        ShowcaseScenes::setCardSearchFactory(nullptr);
        ShowcaseMainRouter::setOffersListFactories(nullptr, nullptr);
        VirazEdad::Router::shared().unregisterType<VirazEdad::CartRouterDelegate>();
        sdk::test::drainMainQueue();
    }
    std::shared_ptr<ShowcaseMainRouter> router() { return std::make_shared<ShowcaseMainRouter>(home_, host_); }

    std::shared_ptr<sdk::ViewController> home_;
    std::shared_ptr<sdk::NavigationController> navigation_;
    std::shared_ptr<sdk::Window> window_;
    std::shared_ptr<showcase_test_support::TestHost> host_;
};

TEST_F(ShowcaseMainRouterTest, TheBasketsOpenInTheirOwnFullScreenNavigationController) {
    std::vector<BasketKind> kinds;
    std::shared_ptr<ShowcaseHostManagerProtocol> handedHost;
    int updates = 0;
    ShowcaseScenes::setBasketFactory([&](BasketKind kind, UpdateCompletion update, std::shared_ptr<ShowcaseHostManagerProtocol> host) {
        kinds.push_back(kind);
        handedHost = host;
        if (update) update();
        return std::make_shared<sdk::ViewController>();
    });
    auto r = router();
    r->routeToUnifiedBasket([&] { ++updates; });
    sdk::test::drainMainQueue();
    EXPECT_EQ(kinds, std::vector<BasketKind>{BasketKind::unified});
    EXPECT_EQ(handedHost, host_);
    EXPECT_EQ(updates, 1);
    auto presented = std::dynamic_pointer_cast<sdk::NavigationController>(navigation_->presentedViewController());
    ASSERT_TRUE(presented);
    EXPECT_EQ(presented->modalPresentationStyle, sdk::ModalPresentationStyle::fullScreen);
    ASSERT_FALSE(presented->viewControllers().empty());
    EXPECT_EQ(presented->viewControllers().front()->modalPresentationStyle, sdk::ModalPresentationStyle::overCurrentContext);
    const auto bar = VizDS::ui::appBarConfiguration(*presented);
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->elevated);
    ASSERT_EQ(r->routesTaken().size(), 1u);
    EXPECT_EQ(r->routesTaken()[0].kind, ShowcaseMainRouter::RouteRecord::Kind::unifiedBasket);
    EXPECT_TRUE(r->routesTaken()[0].shown);

    navigation_->dismiss(false);
    sdk::test::drainMainQueue();
    r->routeToBasket(nullptr);
    EXPECT_EQ(kinds.back(), BasketKind::classic);
}

TEST_F(ShowcaseMainRouterTest, ARouteWithoutItsSceneIsRecordedAndShowsNothing) {
    auto r = router();
    Category category{"c1", "Perfumes", std::nullopt};
    r->routeToCardSearch(std::string("labial"), category, nullptr);
    r->routeToBasket(nullptr);
    r->routeToOffersList(Context::vivozi, "c1", 42, nullptr);
    sdk::test::drainMainQueue();
    EXPECT_FALSE(navigation_->presentedViewController());
    ASSERT_EQ(r->routesTaken().size(), 3u);
    const auto& search = r->routesTaken()[0];
    EXPECT_EQ(search.kind, ShowcaseMainRouter::RouteRecord::Kind::cardSearch);
    EXPECT_EQ(search.search.startSearchText, "labial");
    EXPECT_EQ(search.search.selectedCategory, category);
    EXPECT_FALSE(search.shown);
    EXPECT_EQ(r->routesTaken()[2].remoteOffersList->code, 42);
    EXPECT_EQ(r->routesTaken()[2].remoteOffersList->context, Context::vivozi);
}

TEST_F(ShowcaseMainRouterTest, TheCardSearchIsPresentedAndTheOffersListPushed) {
    std::optional<CardSearchRoute> searched;
    ShowcaseScenes::setCardSearchFactory([&](const CardSearchRoute& route, UpdateCompletion, std::shared_ptr<ShowcaseHostManagerProtocol>) {
        searched = route;
        return ShowcaseMainRouter::cardSearchNavigation(std::make_shared<sdk::ViewController>());
    });
    auto pushed = std::make_shared<sdk::ViewController>();
    ShowcaseMainRouter::setOffersListFactories(
        [&](const OffersListRoute&, UpdateCompletion, std::shared_ptr<ShowcaseHostManagerProtocol>) { return pushed; }, nullptr);
    auto r = router();
    r->routeToOffersList(OffersListRoute{}, nullptr);
    sdk::test::drainMainQueue();
    EXPECT_EQ(navigation_->topViewController(), pushed);
    r->routeToCardSearch(std::nullopt, std::nullopt, nullptr);
    sdk::test::drainMainQueue();
    ASSERT_TRUE(searched);
    auto presented = std::dynamic_pointer_cast<sdk::NavigationController>(navigation_->presentedViewController());
    ASSERT_TRUE(presented);
    EXPECT_EQ(presented->modalPresentationStyle, sdk::ModalPresentationStyle::fullScreen);
}

TEST_F(ShowcaseMainRouterTest, TheWebCartGoesThroughTheHostsCartRouterWhenThereIsOne) {
    auto r = router();
    r->routeToWebCart(true);
    EXPECT_FALSE(r->routesTaken().back().shown);

    auto cart = std::make_shared<RecordingCartRouter>();
    VirazEdad::Router::shared().registerType<VirazEdad::CartRouterDelegate>(
        [cart]() -> std::any { return std::static_pointer_cast<VirazEdad::AnyObject>(cart); });
    auto withCart = router();
    withCart->routeToWebCart(true);
    ASSERT_EQ(cart->calls.size(), 1u);
    EXPECT_EQ(cart->calls[0].first, navigation_);
    EXPECT_TRUE(cart->calls[0].second);
}

}  // namespace
}  // namespace VizShowcase::showcase_main_router_test
