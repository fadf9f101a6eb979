// ShowcaseMainRouterTest.cpp — the router's routes: the baskets presented in their own
// full-screen navigation controller, the card search presented in its own, the offers lists
// pushed, the host's cart through its cart router, and nothing shown for a route whose scene is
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

// Cart router for the tests that navigates nowhere. It keeps the arguments of each startAt in call
// order, so a test can check how often the router handed over as well as what it passed.
class RecordingCartRouter final : public VirazEdad::CartRouterDelegate {
public:
    std::vector<std::pair<VirazEdad::ViewControllerPtr, bool>> calls;
    void startAt(VirazEdad::ViewControllerPtr viewController, bool shouldSync) override { calls.emplace_back(viewController, shouldSync); }
};

class ShowcaseMainRouterTest : public ::testing::Test {
protected:
    // Builds from the inside out: home_ is the root of navigation_, which is the root of the
    // window. With home_ alone on the stack, a pushed scene shows as a new top controller and a
    // presented one as navigation_'s presented controller, so the tests can tell the two apart.
    void SetUp() override {
        // The module's own scenes, put back after each test.
        basketFactory_ = ShowcaseScenes::basketFactory();
        cardSearchFactory_ = ShowcaseScenes::cardSearchFactory();
        home_ = std::make_shared<sdk::ViewController>();
        navigation_ = std::make_shared<sdk::NavigationController>(home_);
        window_ = std::make_shared<sdk::Window>();
        window_->setRootViewController(navigation_);
        window_->makeKeyAndVisible();
        host_ = std::make_shared<showcase_test_support::TestHost>();
    }
    // The factories and the cart registration outlive a test, and the tests' factories capture
    // local variables by reference, so one left in place would refer to variables that are gone.
    // The cart router is unregistered after every test, also those that registered none. The queue
    // is drained while the fixture's members still exist.
    void TearDown() override {
        ShowcaseScenes::setBasketFactory(basketFactory_);
        ShowcaseScenes::setCardSearchFactory(cardSearchFactory_);
        ShowcaseMainRouter::setOffersListFactories(offersList_, remoteOffersList_);
        VirazEdad::Router::shared().unregisterType<VirazEdad::CartRouterDelegate>();
        sdk::test::drainMainQueue();
    }
    // Each call makes a new router over the same home_ and host_, so a test can change the
    // registered scenes first and then ask for a router.
    std::shared_ptr<ShowcaseMainRouter> router() { return std::make_shared<ShowcaseMainRouter>(home_, host_); }

    ShowcaseScenes::BasketFactory basketFactory_;
    ShowcaseScenes::CardSearchFactory cardSearchFactory_;
    // These two are saved by their initialisers, which run when the fixture is constructed.
    // GoogleTest makes a new fixture for each test, so the values are read before the test body
    // can replace the factories.
    ShowcaseMainRouter::OffersListFactory offersList_ = ShowcaseMainRouter::offersListFactory();
    ShowcaseMainRouter::RemoteOffersListFactory remoteOffersList_ = ShowcaseMainRouter::remoteOffersListFactory();
    std::shared_ptr<sdk::ViewController> home_;
    std::shared_ptr<sdk::NavigationController> navigation_;
    std::shared_ptr<sdk::Window> window_;
    std::shared_ptr<showcase_test_support::TestHost> host_;
};

TEST_F(ShowcaseMainRouterTest, TheBasketsOpenInTheirOwnFullScreenNavigationController) {
    std::vector<BasketKind> kinds;
    std::shared_ptr<ShowcaseHostManagerProtocol> handedHost;
    int updates = 0;
    // The factory returns a bare view controller, so the navigation controller found around it
    // further down must come from the router.
    ShowcaseScenes::setBasketFactory([&](BasketKind kind, UpdateCompletion update, std::shared_ptr<ShowcaseHostManagerProtocol> host) {
        kinds.push_back(kind);
        handedHost = host;
        // The classic route below is given nullptr, so the completion can be empty and is tested
        // before the call. Calling it here, exactly once, shows through updates == 1 that the
        // router hands the caller's completion on and does not also run it itself.
        if (update) update();
        return std::make_shared<sdk::ViewController>();
    });
    auto r = router();
    r->routeToUnifiedBasket([&] { ++updates; });
    sdk::test::drainMainQueue();
    EXPECT_EQ(kinds, std::vector<BasketKind>{BasketKind::unified});
    EXPECT_EQ(handedHost, host_);
    EXPECT_EQ(updates, 1);
    // The cast gives null both when nothing is presented and when the presented controller is not
    // a navigation controller, so the one assertion after it covers both cases.
    auto presented = std::dynamic_pointer_cast<sdk::NavigationController>(navigation_->presentedViewController());
    ASSERT_TRUE(presented);
    EXPECT_EQ(presented->modalPresentationStyle, sdk::ModalPresentationStyle::fullScreen);
    // Stops the test on an empty stack, where front() would be undefined behaviour.
    ASSERT_FALSE(presented->viewControllers().empty());
    // The two styles differ on purpose: full screen belongs to the navigation controller, over
    // current context to the basket inside it.
    EXPECT_EQ(presented->viewControllers().front()->modalPresentationStyle, sdk::ModalPresentationStyle::overCurrentContext);
    const auto bar = VizDS::ui::appBarConfiguration(*presented);
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->elevated);

    // Takes the first basket away, so that the second route starts with nothing presented.
    navigation_->dismiss(false);
    sdk::test::drainMainQueue();
    r->routeToBasket(nullptr);
    // No drain stands between the route and this check, so the factory has to run within the call
    // itself. kinds then holds unified followed by classic.
    EXPECT_EQ(kinds.back(), BasketKind::classic);
}

// With every factory null, all five routes must leave the stack and the presentation alone, and
// must not run their completions either: updates stays 0 although each route was given one.
TEST_F(ShowcaseMainRouterTest, ARouteWithoutItsSceneShowsNothing) {
    ShowcaseScenes::setBasketFactory(nullptr);
    ShowcaseScenes::setCardSearchFactory(nullptr);
    ShowcaseMainRouter::setOffersListFactories(nullptr, nullptr);
    auto r = router();
    int updates = 0;
    r->routeToCardSearch(std::string("labial"), Category{"c1", "Perfumes", std::nullopt}, [&] { ++updates; });
    r->routeToBasket([&] { ++updates; });
    r->routeToUnifiedBasket([&] { ++updates; });
    r->routeToOffersList(OffersListRoute{}, [&] { ++updates; });
    r->routeToOffersList(Context::vivozi, "c1", 42, [&] { ++updates; });
    sdk::test::drainMainQueue();
    EXPECT_FALSE(navigation_->presentedViewController());
    // One controller is home_ alone; a pushed offers list would make it two.
    EXPECT_EQ(navigation_->viewControllers().size(), 1u);
    EXPECT_EQ(navigation_->topViewController(), home_);
    EXPECT_EQ(updates, 0);
}

// Both factories note their route and return null, so the test covers two things at once: the
// values arrive unchanged, and a null scene is neither presented nor pushed.
TEST_F(ShowcaseMainRouterTest, EachSceneIsMadeWithWhatItsRouteWasGiven) {
    std::optional<CardSearchRoute> searched;
    std::optional<RemoteOffersListRoute> promotion;
    std::shared_ptr<ShowcaseHostManagerProtocol> handedHost;
    ShowcaseScenes::setCardSearchFactory([&](const CardSearchRoute& route, UpdateCompletion, std::shared_ptr<ShowcaseHostManagerProtocol> host) {
        searched = route;
        handedHost = host;
        return std::shared_ptr<sdk::ViewController>();
    });
    // Only the second factory is set, because the overload taking context, category and code is
    // the one that builds a RemoteOffersListRoute.
    ShowcaseMainRouter::setOffersListFactories(nullptr, [&](const RemoteOffersListRoute& route, UpdateCompletion,
                                                            std::shared_ptr<ShowcaseHostManagerProtocol>) {
        promotion = route;
        return std::shared_ptr<sdk::ViewController>();
    });
    auto r = router();
    const Category category{"c1", "Perfumes", std::nullopt};
    r->routeToCardSearch(std::string("labial"), category, nullptr);
    r->routeToOffersList(Context::vivozi, "c1", 42, nullptr);
    sdk::test::drainMainQueue();
    ASSERT_TRUE(searched);
    EXPECT_EQ(searched->startSearchText, "labial");
    EXPECT_EQ(searched->selectedCategory, category);
    EXPECT_EQ(handedHost, host_);
    ASSERT_TRUE(promotion);
    EXPECT_EQ(promotion->context, Context::vivozi);
    EXPECT_EQ(promotion->category, "c1");
    EXPECT_EQ(promotion->code, 42);
    // A factory that makes no scene shows nothing.
    EXPECT_FALSE(navigation_->presentedViewController());
    EXPECT_EQ(navigation_->topViewController(), home_);
}

TEST_F(ShowcaseMainRouterTest, TheCardSearchIsPresentedAndTheOffersListPushed) {
    std::optional<CardSearchRoute> searched;
    ShowcaseScenes::setCardSearchFactory([&](const CardSearchRoute& route, UpdateCompletion, std::shared_ptr<ShowcaseHostManagerProtocol>) {
        searched = route;
        // Unlike the basket factory above, this one returns its scene already passed through
        // cardSearchNavigation, and the presented controller must be a full-screen navigation
        // controller.
        return ShowcaseMainRouter::cardSearchNavigation(std::make_shared<sdk::ViewController>());
    });
    auto pushed = std::make_shared<sdk::ViewController>();
    // Returns the same instance each time, so the top of the stack can be compared by identity.
    ShowcaseMainRouter::setOffersListFactories(
        [&](const OffersListRoute&, UpdateCompletion, std::shared_ptr<ShowcaseHostManagerProtocol>) { return pushed; }, nullptr);
    auto r = router();
    r->routeToOffersList(OffersListRoute{}, nullptr);
    sdk::test::drainMainQueue();
    EXPECT_EQ(navigation_->topViewController(), pushed);
    // A search with neither text nor category is a valid route and still opens. The offers list
    // pushed before it stays on the stack beneath.
    r->routeToCardSearch(std::nullopt, std::nullopt, nullptr);
    sdk::test::drainMainQueue();
    ASSERT_TRUE(searched);
    auto presented = std::dynamic_pointer_cast<sdk::NavigationController>(navigation_->presentedViewController());
    ASSERT_TRUE(presented);
    EXPECT_EQ(presented->modalPresentationStyle, sdk::ModalPresentationStyle::fullScreen);
}

TEST_F(ShowcaseMainRouterTest, TheWebCartGoesThroughTheHostsCartRouterWhenThereIsOne) {
    auto r = router();
    // No cart router is registered yet, so the route must do nothing visible.
    r->routeToWebCart(true);
    sdk::test::drainMainQueue();
    EXPECT_FALSE(navigation_->presentedViewController());
    EXPECT_EQ(navigation_->topViewController(), home_);

    auto cart = std::make_shared<RecordingCartRouter>();
    // std::any gives a value back only as the exact type it holds, so the recorder is converted to
    // a pointer to AnyObject before it is stored. The lambda holds its own copy of cart, which
    // keeps the recorder alive until TearDown unregisters it.
    VirazEdad::Router::shared().registerType<VirazEdad::CartRouterDelegate>(
        [cart]() -> std::any { return std::static_pointer_cast<VirazEdad::AnyObject>(cart); });
    // A router made after the registration, so the test does not depend on when a router looks up
    // the cart router.
    auto withCart = router();
    withCart->routeToWebCart(true);
    ASSERT_EQ(cart->calls.size(), 1u);
    // The cart router is given the navigation controller around home_, not home_ itself, and the
    // route's flag arrives as shouldSync.
    EXPECT_EQ(cart->calls[0].first, navigation_);
    EXPECT_TRUE(cart->calls[0].second);
}

}  // namespace
}  // namespace VizShowcase::showcase_main_router_test
