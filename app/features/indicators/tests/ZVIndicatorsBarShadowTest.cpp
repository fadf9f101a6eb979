// ZVIndicatorsBarShadowTest.cpp — the navigation bar's shadow as the indicators screens appear:
// pushed alone, as the only page and as one of several pages of a paged container; and the
// comparison's filter in the bar of whoever shows it.
#include <functional>

#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Window.h>
#include <sdk/ui/Navigation.h>

#include "features/indicators/ZVComparisonViewController.h"
#include "features/indicators/ZVIndicatorsRulesViewController.h"
#include "features/indicators/ZVIndicatorsV2ContainerViewController.h"
#include "features/indicators/ZVSimulatorViewController.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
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

// The "Mi negocio" tabs (indicators, comparison, rules): the container's bar shows the buttons of
// the page shown, whatever the other pages do as they appear. Outside Peru the indicators have no
// filter; in Peru they have their own. A tap on a tab or a swipe to its page brings its buttons.
TEST(ZVIndicatorsTabs, TheBarShowsTheButtonsOfThePageShown) {
    struct Case {
        const char* country;
        bool indicatorsFilter;
    };
    const Case cases[] = {{"MEXICO", false}, {"PERU", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        ZVPersistencyCoordinator::save(sdk::PropertyValue(std::string(c.country)), ZVPersistencyKey::country);
        sdk::test::ScopedManualClock clock;
        std::shared_ptr<ZVIndicatorsV2ContainerViewController> indicators;
        std::shared_ptr<ZVComparisonViewController> comparison;
        auto container = std::make_shared<ZVContainerViewController>();
        container->tabsContainer = std::make_shared<ZVTabsContainer>(
            "Mi negocio", std::nullopt,
            std::vector<std::shared_ptr<ZVTabProtocol>>{std::make_shared<ZVTab>("INDICADORES", "metrics", nullptr),
                                                        std::make_shared<ZVTab>("COMPARATIVO", "comparison", nullptr),
                                                        std::make_shared<ZVTab>("REGLAS", "rules", nullptr)});
        container->pageFactory = [&](const ZVTabProtocol& tab) -> std::shared_ptr<sdk::ViewController> {
            if (tab.title() == "INDICADORES") return indicators = std::make_shared<ZVIndicatorsV2ContainerViewController>();
            if (tab.title() == "COMPARATIVO") return comparison = std::make_shared<ZVComparisonViewController>();
            return std::make_shared<ZVIndicatorsRulesViewController>();
        };
        auto navigation = std::make_shared<sdk::NavigationController>(container);
        auto window = std::make_shared<sdk::Window>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        clock.advance(1);
        window->layoutIfNeeded();
        ASSERT_TRUE(indicators && comparison);
        const double width = container->page()->view()->bounds().width();
        // The bar's buttons, and what a person sees of them in the bar.
        auto shows = [&](const std::shared_ptr<sdk::BarButtonItem>& expected) {
            const auto& items = container->navigationItem().rightBarButtonItems;
            navigation->navigationBar()->refresh();
            const bool comparisonDrawn = sdk::finder::findByIdentifier(navigation->navigationBar(),
                                                                       std::string(ZVComparisonViewController::filterIdentifier)) != nullptr;
            if (!expected) return items.empty() && !comparisonDrawn;
            return items.size() == 1 && items[0] == expected && comparisonDrawn == (expected == comparison->filterBarButton);
        };
        const auto indicatorsButtons = c.indicatorsFilter ? indicators->barButtonFilter : nullptr;
        ASSERT_EQ(indicators->barButtonFilter != nullptr, c.indicatorsFilter);
        EXPECT_TRUE(shows(indicatorsButtons));

        struct Step {
            const char* name;
            int page;
            bool swipe;
        };
        const Step steps[] = {{"tap the comparison", 1, false}, {"tap the rules", 2, false},
                              {"swipe back to the comparison", 1, true}, {"tap the indicators", 0, false}};
        for (const auto& step : steps) {
            SCOPED_TRACE(step.name);
            if (step.swipe) {
                container->page()->pageView()->simulateDrag({width, 0});
            } else {
                container->tabBar()->collectionView->layoutIfNeeded();
                ASSERT_TRUE(container->tabBar()->collectionView->userSelectItem({0, step.page}));
            }
            clock.advance(1);
            window->layoutIfNeeded();
            EXPECT_EQ(container->indexForNotifications, step.page);
            EXPECT_DOUBLE_EQ(container->page()->pageView()->contentOffset().x, step.page * width);
            EXPECT_TRUE(shows(step.page == 1 ? comparison->filterBarButton : step.page == 0 ? indicatorsButtons : nullptr));
        }
        const auto shown = comparison->view()->frame();
        EXPECT_EQ(shown, (sdk::Rect{width, 0, width, container->page()->view()->bounds().height()}));
        ZVPersistencyCoordinator::save(std::nullopt, ZVPersistencyKey::country);
    }
}

}  // namespace
}  // namespace Zadovov::zv_indicators_bar_shadow_test
