// CardSearchLeavingTest.cpp — the search's filter view model and the analytics term go when the
// screen leaves, by whatever way it leaves, and stay while it is only covered.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include "Analytics/AnalyticsSingleton.h"
#include "CardSearch/CardSearchViewController.h"
#include "Filter/UserSession.h"
#include "Models/ConsultantSingleton.h"
#include "ShowcaseTestSupport.h"
#include "State/LinkSingleton.h"

namespace VizShowcase::card_search_leaving_test {
namespace {

// The search presented over a home as the router presents it: full screen, in a navigation
// controller of its own.
struct Presented {
    std::shared_ptr<sdk::ViewController> home = std::make_shared<sdk::ViewController>();
    std::shared_ptr<sdk::NavigationController> homeNavigation = std::make_shared<sdk::NavigationController>(home);
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>(sdk::Rect{{0, 0}, {375, 812}});
    std::shared_ptr<CardSearchViewController> screen = CardSearchViewController::make();
    std::shared_ptr<sdk::NavigationController> navigation = std::make_shared<sdk::NavigationController>(screen);

    Presented() {
        window->setRootViewController(homeNavigation);
        window->makeKeyAndVisible();
        navigation->modalPresentationStyle = sdk::ModalPresentationStyle::fullScreen;
        homeNavigation->present(navigation, false);
        sdk::test::drainMainQueue();
        UserSession::shared().cardSearchFilterViewModel = FilterViewModel{};
        AnalyticsSingleton::shared().term = "labial";
    }
};

class CardSearchLeaving : public ::testing::Test {
protected:
    void SetUp() override {
        showcase_test_support::resetSession();
        ConsultantSingleton::shared().reset();
        UserSession::shared().reset();
        LinkSingleton::shared().shouldOpenCrossSellCategory = false;
    }
    void TearDown() override {
        LinkSingleton::shared().shouldOpenCrossSellCategory = false;
        ConsultantSingleton::shared().reset();
        UserSession::shared().reset();
        AnalyticsSingleton::shared().term.reset();
    }
};

TEST_F(CardSearchLeaving, EveryWayOutClearsTheFilterViewModel) {
    struct Case {
        const char* name;
        std::function<void(Presented&)> leave;
    };
    const Case cases[] = {
        {"its back button", [](Presented& p) { p.screen->didPressBack(); }},
        {"the basket asks the home to open a category",
         [](Presented& p) {
             // Covered by a screen of its own, then shown again with a category to open.
             auto basket = std::make_shared<sdk::ViewController>();
             p.navigation->pushViewController(basket, false);
             sdk::test::drainMainQueue();
             LinkSingleton::shared().shouldOpenCrossSellCategory = true;
             p.navigation->popViewController(false);
         }},
        {"its presenter dismisses it", [](Presented& p) { p.homeNavigation->dismiss(false); }},
        {"its container drops it",
         [](Presented& p) {
             // As a container removes a child: told it moves to no parent, then taken out.
             p.screen->willMoveToParent(nullptr);
             p.screen->removeFromParent();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Presented presented;
        ASSERT_TRUE(UserSession::shared().cardSearchFilterViewModel.has_value());
        c.leave(presented);
        sdk::test::drainMainQueue();
        EXPECT_FALSE(UserSession::shared().cardSearchFilterViewModel.has_value());
        EXPECT_FALSE(AnalyticsSingleton::shared().term.has_value());
        LinkSingleton::shared().shouldOpenCrossSellCategory = false;
    }
}

TEST_F(CardSearchLeaving, AScreenPushedOverItKeepsTheFilterViewModel) {
    Presented presented;
    auto offers = std::make_shared<sdk::ViewController>();
    presented.navigation->pushViewController(offers, false);
    sdk::test::drainMainQueue();
    EXPECT_TRUE(UserSession::shared().cardSearchFilterViewModel.has_value());
    presented.navigation->popViewController(false);
    sdk::test::drainMainQueue();
    EXPECT_TRUE(UserSession::shared().cardSearchFilterViewModel.has_value());
}

}  // namespace
}  // namespace VizShowcase::card_search_leaving_test
