// GrowthPathTabBarTest.cpp — the growth path's tab bar: tabs chosen by the features in a fixed
// order, switching like a user, the benefits tutorial swapped in place, and the whole path over
// the bundled back end.
#include <gtest/gtest.h>

#include <sdk/net/Reachability.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <ZKDevelopment/GrowthPath.h>

#include "BenefitsTutorial.h"
#include "BenefitsViewController.h"
#include "GrowthPathHomeViewController.h"
#include "GrowthPathTabBarController.h"
#include "LocalBackend.h"
#include "PointsExtractViewController.h"
#include "ZKTestSupport.h"

namespace ZKDevelopment::growth_path_tab_bar_test {
namespace {

using T = Features::GrowthTab;

// Builds the tab bar from the shared feature settings and works it like a user. makeBar() writes
// the wanted tabs into the configuration first, because the factory takes no arguments, then loads
// the view, which selects the first tab. The tests switch through the strip and look at the bar's
// children, where only the chosen tab's screen is found. The last test runs the whole path against
// a local server and waits for the home to appear.
std::shared_ptr<GrowthPathTabBarController> makeBar(std::vector<T> tabs, bool scrollable = false) {
    Features f = ZKDevelopmentConfig::shared().features;
    f.tabs = std::move(tabs);
    f.isScrollableTab = scrollable;
    ZKDevelopmentConfig::shared().configure(test::session(), VizCommon::Country::peru, std::nullopt, f);
    auto bar = std::static_pointer_cast<GrowthPathTabBarController>(GrowthPathTabFactory::make());
    bar->loadViewIfNeeded();
    return bar;
}

// Reduces the items to their types, in the bar's own order, so they compare with a plain list.
std::vector<TabType> types(const GrowthPathTabBarController& bar) {
    std::vector<TabType> out;
    for (const auto& i : bar.tabItems) out.push_back(i.type);
    return out;
}

class GrowthPathTabBarTest : public ::testing::Test {
protected:
    // The tests on this fixture look at tabs and screens only; none of them waits for an answer
    // from the back end.
    void SetUp() override { test::prepare("http://127.0.0.1:9"); }
};

// The list of features says which tabs exist, not where they stand: {benefits, growthPlan} still
// puts the growth path first, and naming the statement twice gives one tab.
TEST_F(GrowthPathTabBarTest, TheFeaturesChooseTheTabsInTheirFixedOrder) {
    struct Case {
        const char* name;
        std::vector<T> tabs;
        std::vector<TabType> expected;
    };
    const Case kCases[] = {
        {"benefits and home", {T::benefits, T::growthPlan}, {TabType::growthPath, TabType::benefits}},
        {"statement twice", {T::extract, T::extract}, {TabType::pointsExtract}},
        {"all three", {T::extract, T::benefits, T::growthPlan},
         {TabType::growthPath, TabType::pointsExtract, TabType::benefits}},
        {"none", {}, {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto bar = makeBar(c.tabs);
        EXPECT_EQ(types(*bar), c.expected);
        EXPECT_EQ(bar->customTabBar->titles().size(), c.expected.size());
        // Without tabs nothing is selected, which is shown as -1, and no child screen is added.
        EXPECT_EQ(bar->selectedIndex, c.expected.empty() ? -1 : 0);
        EXPECT_EQ(bar->children().size(), c.expected.empty() ? 0u : 1u);
    }
}

TEST_F(GrowthPathTabBarTest, TitlesAndTheFirstScreen) {
    auto bar = makeBar({T::growthPlan, T::extract, T::benefits}, true);
    EXPECT_EQ(bar->customTabBar->titles(),
              (std::vector<std::string>{"Camino de Crecimiento", "Extracto", "Beneficios"}));
    EXPECT_EQ(bar->customTabBar->position(), GrowthTabStrip::Position::scrollable);
    ASSERT_EQ(bar->children().size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<GrowthPathHomeViewController>(bar->children()[0]));
    // The last subview is drawn on top, so a screen added later must go in below the strip.
    EXPECT_EQ(bar->view()->subviews().back(), bar->customTabBar);  // the strip stays in front
}

TEST_F(GrowthPathTabBarTest, SwitchingKeepsEachTabsOwnScreen) {
    auto bar = makeBar({T::growthPlan, T::extract});
    // Kept to compare pointers later: coming back to a tab must show this same object and not a
    // new screen.
    auto home = bar->children().at(0);
    bar->customTabBar->choose(1);
    ASSERT_EQ(bar->children().size(), 1u);
    auto statement = bar->children()[0];
    EXPECT_TRUE(std::dynamic_pointer_cast<PointsExtractViewController>(statement));
    // The old screen leaves the view hierarchy but stays alive, ready to be shown again.
    EXPECT_FALSE(home->view()->superview());
    bar->customTabBar->choose(1);  // the shown tab again: untouched
    EXPECT_EQ(bar->children()[0], statement);
    bar->customTabBar->choose(0);
    EXPECT_EQ(bar->children()[0], home);
    // There are two tabs, so 7 is out of range; the call must leave the selection at 0.
    bar->didChangeSelectedSegmented(7);
    EXPECT_EQ(bar->selectedIndex, 0);
}

// The strip shows a titled button a tab with a bar under the chosen one; a tap on a button
// switches like the component's own choice, and the shown screen starts 4 points under it.
TEST_F(GrowthPathTabBarTest, TheStripDrawsItsTabsAndATapOnOneSwitches) {
    auto bar = makeBar({T::growthPlan, T::extract});
    auto strip = bar->customTabBar;
    // Sets the size by hand for exact numbers: 390 across two tabs is 195 each, and of the height
    // of 48 the bar underneath takes 3, leaving 45 for the buttons.
    strip->setFrame(sdk::Rect{0, 0, 390, 48});
    strip->layoutIfNeeded();
    ASSERT_EQ(strip->buttons().size(), 2u);
    EXPECT_EQ(strip->buttons()[0]->title(), "Camino de Crecimiento");
    EXPECT_EQ(strip->buttons()[1]->title(), "Extracto");
    EXPECT_EQ(strip->buttons()[0]->frame(), sdk::Rect(0, 0, 195, 45));
    EXPECT_EQ(strip->buttons()[1]->frame(), sdk::Rect(195, 0, 195, 45));
    EXPECT_FALSE(strip->indicator()->isHidden());
    EXPECT_EQ(strip->indicator()->frame(), sdk::Rect(0, 45, 195, 3));

    sdk::finder::tap(strip->buttons()[1]);
    // The bar under the tabs moves with the layout, so its frame is read only after another pass.
    strip->layoutIfNeeded();
    EXPECT_EQ(bar->selectedIndex, 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<PointsExtractViewController>(bar->children().at(0)));
    EXPECT_EQ(strip->indicator()->frame(), sdk::Rect(195, 45, 195, 3));
}

// Scrollable tabs are as wide as their titles and line up from the leading edge.
TEST_F(GrowthPathTabBarTest, ScrollableTabsAreAsWideAsTheirTitles) {
    auto bar = makeBar({T::growthPlan, T::extract, T::benefits}, true);
    auto strip = bar->customTabBar;
    strip->setFrame(sdk::Rect{0, 0, 390, 48});
    strip->layoutIfNeeded();
    ASSERT_EQ(strip->buttons().size(), 3u);
    // Running sum of the widths: each button has to start where the one before it ends, with no
    // gap.
    double x = 0;
    for (const auto& button : strip->buttons()) {
        EXPECT_DOUBLE_EQ(button->frame().x(), x);
        // The title's own width plus 32 in all for the space around it.
        EXPECT_DOUBLE_EQ(button->frame().width(), button->titleLabel()->intrinsicContentSize().width + 32);
        x += button->frame().width();
    }
    // "Extracto" is shorter than "Camino de Crecimiento", so equal shares as in the fixed layout
    // would fail here.
    EXPECT_LT(strip->buttons()[1]->frame().width(), strip->buttons()[0]->frame().width());
}

TEST_F(GrowthPathTabBarTest, TheBenefitsTutorialIsSwappedForTheScreenInPlace) {
    auto bar = makeBar({T::growthPlan, T::benefits});
    bar->customTabBar->choose(1);
    // The first visit to the benefits must open the tutorial; the cast gives null for any other
    // screen and the next line stops the test.
    auto tutorial = std::dynamic_pointer_cast<BenefitsTutorialPageViewController>(bar->children().at(0));
    ASSERT_TRUE(tutorial);
    sdk::finder::tap(tutorial->backButton);  // cancel on the first page
    // Closing the tutorial replaces the child and leaves the tab selected, so there is still one
    // child and the index stays 1.
    ASSERT_EQ(bar->children().size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<BenefitsViewController>(bar->children()[0]));
    EXPECT_EQ(bar->selectedIndex, 1);
    // A new tab bar for the same consultant goes straight to the benefits.
    auto again = makeBar({T::benefits});
    EXPECT_TRUE(std::dynamic_pointer_cast<BenefitsViewController>(again->children().at(0)));
}

TEST(GrowthPathOverTheBackEnd, TheHomeTabFillsFromTheBundledGateway) {
    // Makes the app count as online whatever the machine's real connection is, until the end of
    // this test.
    sdk::ScopedReachabilityOverride online{true};
    LocalBackend::Server backend(LocalBackend::LocalBackendConfig::defaults());
    std::string error;
    ASSERT_TRUE(backend.start(error)) << error;
    // Comes after the start, when the server's address can be asked for, and before the tab bar is
    // built.
    test::prepare(backend.baseURL());
    Features f;
    f.tabs = {T::growthPlan, T::extract, T::benefits};
    f.isPointsByBrand = true;
    f.hasEcommerce = true;
    ZKDevelopmentConfig::shared().configure(test::session(), VizCommon::Country::chile, Environment::prd, f);
    auto bar = std::static_pointer_cast<GrowthPathTabBarController>(GrowthPathTabFactory::make());
    bar->loadViewIfNeeded();
    // The growth path is first in the fixed order, so the first child is the home and the
    // unchecked cast holds.
    auto home = std::static_pointer_cast<GrowthPathHomeViewController>(bar->children().at(0));
    // Waits for either outcome, so a failed request ends the wait at once and the checks after it
    // tell which view came up.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] {
        return !home->homeView->isHidden() || !home->errorView->isHidden();
    }));
    sdk::test::drainMainQueue();
    EXPECT_TRUE(home->errorView->isHidden());
    EXPECT_FALSE(home->homeView->isHidden());
    EXPECT_EQ(bar->customTabBar->titles().size(), 3u);
    const auto shown = home->homeView->shownBoxes();
    // This box needs both points by brand and e-commerce, the two switches set above. The other
    // boxes depend on the server's record, so they are not compared.
    EXPECT_NE(std::find(shown.begin(), shown.end(), "main-brand sales"), shown.end());
}

}  // namespace
}  // namespace ZKDevelopment::growth_path_tab_bar_test
