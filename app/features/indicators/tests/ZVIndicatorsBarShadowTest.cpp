// ZVIndicatorsBarShadowTest.cpp — the navigation bar's shadow as the indicators screens appear:
// pushed alone, as the only page and as one of several pages of a paged container; and the
// comparison's filter in the bar of whoever shows it.
#include <functional>

#include <gtest/gtest.h>

#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>

#include "features/indicators/ZVComparisonViewController.h"
#include "features/indicators/ZVIndicatorsRulesViewController.h"
#include "features/indicators/ZVIndicatorsV2ContainerViewController.h"
#include "features/indicators/ZVSimulatorViewController.h"
#include "platform/uikit/ContainerViewController.h"
#include "platform/uikit/testing/PagedShadowProbe.h"

namespace Zadovov::zv_indicators_bar_shadow_test {
namespace {

struct Screen {
    const char* name;
    std::function<std::shared_ptr<sdk::ViewController>()> make;
    // Whether the screen shows the shadow also as one of several pages.
    bool shadowAmongPages;
};

TEST(ZVIndicatorsScreens, SetTheNavigationBarShadowAsTheyAppear) {
    const Screen screens[] = {
        {"comparison", [] { return std::make_shared<ZVComparisonViewController>(); }, false},
        {"indicators container", [] { return std::make_shared<ZVIndicatorsV2ContainerViewController>(); }, false},
        {"simulator", [] { return std::make_shared<ZVSimulatorViewController>(); }, false},
        // The rules screen sets the bar up with its shadow when its view loads, wherever it stands.
        {"rules", [] { return std::make_shared<ZVIndicatorsRulesViewController>(); }, true},
    };
    for (const auto& screen : screens) {
        for (const auto& c : test::kPagedShadowCases) {
            SCOPED_TRACE(std::string(screen.name) + ", " + c.name);
            const bool expected = c.shadow || screen.shadowAmongPages;
            // The bar starts with the other look, so the screen itself has to set it.
            EXPECT_EQ(test::barShadowOnAppear(screen.make(), c.pages, !expected), expected);
        }
    }
}

// The comparison's filter is a button of the navigation bar: of the screen alone, and of the tabs
// container when it is one of its pages.
TEST(ZVComparisonScreen, TheFilterIsAButtonOfTheNavigationBarOfWhoeverShowsIt) {
    auto alone = std::make_shared<ZVComparisonViewController>();
    auto navigation = std::make_shared<sdk::NavigationController>(alone);
    navigation->loadViewIfNeeded();
    alone->loadViewIfNeeded();
    alone->viewWillAppear(false);
    auto own = alone->navigationItem().rightBarButtonItem();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->accessibilityIdentifier, ZVComparisonViewController::filterIdentifier);
    EXPECT_FALSE(sdk::finder::findByIdentifier(alone->view(), std::string(ZVComparisonViewController::filterIdentifier)));

    auto container = std::make_shared<ZVContainerViewController>();
    std::shared_ptr<ZVComparisonViewController> page;
    container->tabsContainer = std::make_shared<ZVTabsContainer>(
        "Reportes", std::nullopt,
        std::vector<std::shared_ptr<ZVTabProtocol>>{std::make_shared<ZVTab>("Comparativo", "comparison", nullptr),
                                                    std::make_shared<ZVTab>("Otra", "x", nullptr)});
    container->pageFactory = [&](const ZVTabProtocol& tab) -> std::shared_ptr<sdk::ViewController> {
        if (tab.title() != "Comparativo") return std::make_shared<sdk::ViewController>();
        page = std::make_shared<ZVComparisonViewController>();
        return page;
    };
    auto tabs = std::make_shared<sdk::NavigationController>(container);
    tabs->loadViewIfNeeded();
    container->loadViewIfNeeded();
    ASSERT_TRUE(page);
    page->loadViewIfNeeded();
    container->viewWillAppear(false);
    auto inBar = container->navigationItem().rightBarButtonItem();
    ASSERT_TRUE(inBar);
    EXPECT_EQ(inBar, page->filterBarButton);
    EXPECT_FALSE(page->navigationItem().rightBarButtonItem());
}

}  // namespace
}  // namespace Zadovov::zv_indicators_bar_shadow_test
