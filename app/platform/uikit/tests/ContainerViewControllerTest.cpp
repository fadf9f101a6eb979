// ContainerViewControllerTest.cpp — a tabs container driven like a user (tap a tab, swipe a
// page), the child that fills the container's bar, and the keyboard manager per screen class.
#include <gtest/gtest.h>

#include <sdk/system/Keyboard.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Screen.h>

#include "platform/uikit/ContainerViewController.h"
#include "ViewTestSupport.h"

namespace Zadovov::container_view_controller_test {
namespace {

// A page that writes its own name into the bar, so a test can read from the button which page
// filled it last and on which controller.
class ButtonsChild final : public sdk::ViewController, public ContainerSetupButtonsProtocol {
public:
    explicit ButtonsChild(std::string name) : name(std::move(name)) {}
    std::string name;
    int setups = 0;
    void setupButtons() override {
        ++setups;
        // The target is looked up at the moment of the call, because it depends on where the page
        // is embedded by then. shared_from_this() requires the page to be owned by a shared_ptr,
        // as those made with make_shared are.
        auto target = containerViewController(shared_from_this());
        target->navigationItem().setRightBarButtonItem(sdk::BarButtonItem::make(name));
    }
};

std::shared_ptr<ZVTabsContainer> threeTabs() {
    std::vector<std::shared_ptr<ZVTabProtocol>> tabs;
    for (const char* t : {"Pedidos", "Facturas", "Cuotas"}) tabs.push_back(std::make_shared<ZVTab>(t, "x", nullptr));
    return std::make_shared<ZVTabsContainer>("Mis ventas", std::nullopt, tabs);
}

// A tabs container inside a navigation controller in a window, with its pages recorded in the
// order the container asks for them. The page factory captures this, so a Screen has to stay where
// it was built and must not be copied or moved.
struct Screen {
    std::vector<std::shared_ptr<ButtonsChild>> children;
    std::shared_ptr<ZVContainerViewController> container = std::make_shared<ZVContainerViewController>();
    std::shared_ptr<sdk::NavigationController> nav;
    std::shared_ptr<sdk::Window> window;
    explicit Screen(std::shared_ptr<ZVTabsContainer> tabs) {
        container->tabsContainer = std::move(tabs);
        // The tabs and the factory are in place before the window shows the container, since the
        // pages are made from them.
        container->pageFactory = [this](const ZVTabProtocol& tab) {
            children.push_back(std::make_shared<ButtonsChild>(tab.title()));
            return children.back();
        };
        nav = std::make_shared<sdk::NavigationController>(container);
        window = test::showInWindow(nav);
    }
};

TEST(ZVContainerViewController, TabsAndPagesKeepInStepAndTheChildFillsTheBar) {
    sdk::test::ScopedManualClock clock;
    Screen s(threeTabs());
    clock.advance(1);
    EXPECT_EQ(s.container->title(), "Mis ventas");
    // The pages exist for the three tabs before any has been tapped, and the first one has filled
    // the bar without a tap.
    ASSERT_EQ(s.children.size(), 3u);
    EXPECT_EQ(test::constantOf(s.container->tabBar()->view(), sdk::LayoutAttribute::height), 56);
    EXPECT_EQ(s.container->navigationItem().rightBarButtonItem()->title, "Pedidos");

    s.container->tabBar()->collectionView->layoutIfNeeded();
    EXPECT_TRUE(s.container->tabBar()->collectionView->userSelectItem({0, 2}));
    clock.advance(1);
    EXPECT_EQ(s.container->indexForNotifications, 2);
    // Pages lie side by side, each as wide as the container's page view, so tab 2 stands at an
    // offset of two widths.
    EXPECT_DOUBLE_EQ(s.container->page()->pageView()->contentOffset().x, 2 * s.container->page()->view()->bounds().width());
    // One button, not two: the new page's button takes the place of the former page's and is not
    // added beside it.
    EXPECT_EQ(s.container->navigationItem().rightBarButtonItems.size(), 1u);
    EXPECT_EQ(s.container->navigationItem().rightBarButtonItem()->title, "Cuotas");

    // The other direction: the user moves the pages and the strip has to follow. The drag goes
    // from the third page, at 2w, to the second, at w, so index, selected tab and button must all
    // move to 1.
    const double w = s.container->page()->view()->bounds().width();
    s.container->page()->pageView()->simulateDrag({w, 0});
    clock.advance(1);
    EXPECT_EQ(s.container->indexForNotifications, 1);
    EXPECT_EQ(s.container->tabBar()->indexPathOfSelected, sdk::IndexPath::forItem(1, 0));
    EXPECT_EQ(s.container->navigationItem().rightBarButtonItem()->title, "Facturas");
    EXPECT_FALSE(s.nav->navigationBar()->shadowImage == std::nullopt);
}

// A tapped tab scrolls the pages, and the pages' scroll reports carry the indicator under that tab
// with its width, over tabs of different widths, forward over two tabs and back.
TEST(ZVContainerViewController, TheIndicatorStandsUnderTheTappedTab) {
    sdk::test::ScopedManualClock clock;
    std::vector<std::shared_ptr<ZVTabProtocol>> tabs;
    for (const char* t : {"Resumen", "Pedidos del grupo", "Metas"}) tabs.push_back(std::make_shared<ZVTab>(t, "x", nullptr));
    Screen s(std::make_shared<ZVTabsContainer>("Reportes", std::nullopt, tabs));
    clock.advance(1);
    auto bar = s.container->tabBar();
    auto strip = bar->collectionView;
    strip->layoutIfNeeded();
    // A precondition of the test: if these two tabs were equally wide, an indicator that kept its
    // old width could go unnoticed.
    ASSERT_NE(bar->widthForTab(0), bar->widthForTab(1));
    // Starting from tab 0 this goes two forward, two back, one forward, one forward and one back,
    // so the indicator is checked after long and short moves both ways.
    for (const int tab : {2, 0, 1, 2, 1}) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(strip->userSelectItem({0, tab}));
        clock.advance(1);
        strip->layoutIfNeeded();
        // The tab's frame is read after the layout pass and serves as the measure for the
        // indicator, so no widths are written into the test.
        const auto item = strip->layoutAttributesForItem({0, tab});
        ASSERT_TRUE(item);
        const auto indicator = bar->slidingView()->frame();
        EXPECT_NEAR(indicator.x(), item->frame.x(), 0.5);  // laid out on whole pixels
        EXPECT_NEAR(indicator.width(), item->frame.width(), 0.5);
        EXPECT_DOUBLE_EQ(s.container->page()->pageView()->contentOffset().x,
                         tab * s.container->page()->view()->bounds().width());
    }
}

// A tabs container embedded in another screen: the pages' buttons go into the bar that shows,
// the embedding screen's, and a tab change clears them there.
TEST(ZVContainerViewController, EmbeddedInAScreenThePagesFillThatScreensBar) {
    sdk::test::ScopedManualClock clock;
    // Declared before the container, so the list the factory refers to outlives the container that
    // calls it.
    std::vector<std::shared_ptr<ButtonsChild>> children;
    auto tabs = std::make_shared<ZVContainerViewController>();
    tabs->tabsContainer = threeTabs();
    tabs->pageFactory = [&](const ZVTabProtocol& tab) {
        children.push_back(std::make_shared<ButtonsChild>(tab.title()));
        return children.back();
    };
    auto host = std::make_shared<sdk::ViewController>();
    auto nav = std::make_shared<sdk::NavigationController>(host);
    auto window = test::showInWindow(nav);
    // The usual order for embedding a controller: add the child, add its view, then tell it that
    // it has moved.
    host->addChild(tabs);
    host->view()->addSubview(tabs->view());
    tabs->didMoveToParent(host);
    // Called by hand because the host was already on display in its window when the container was
    // added.
    tabs->viewWillAppear(false);
    clock.advance(1);
    ASSERT_TRUE(host->navigationItem().rightBarButtonItem());
    EXPECT_EQ(host->navigationItem().rightBarButtonItem()->title, "Pedidos");
    // The lookup goes past the tabs container up to the host, whose bar is the one on screen.
    // Stopping at the container would put the buttons into an item that no bar shows.
    EXPECT_EQ(ContainerSetupButtonsProtocol::containerViewController(children[0]), host);
    tabs->tabBar()->collectionView->layoutIfNeeded();
    ASSERT_TRUE(tabs->tabBar()->collectionView->userSelectItem({0, 1}));
    clock.advance(1);
    EXPECT_EQ(host->navigationItem().rightBarButtonItems.size(), 1u);
    EXPECT_EQ(host->navigationItem().rightBarButtonItem()->title, "Facturas");
}

// With two tabs or more the strip stands 56 points high across the container's top, casting its
// shadow band along its bottom edge over the pages, which fill the rest down to the safe area.
TEST(ZVContainerViewController, TheTabStripCastsItsShadowBandOverThePages) {
    sdk::test::ScopedManualClock clock;
    Screen s(threeTabs());
    clock.advance(1);
    // Layout is forced first so that the frames read below are final ones.
    s.window->layoutIfNeeded();
    auto strip = s.container->tabBar()->view();
    const auto bounds = s.container->view()->bounds();
    const auto frame = strip->frame();
    EXPECT_EQ(frame, (sdk::Rect{0, 0, bounds.width(), 56}));
    ASSERT_TRUE(strip->layer()->shadowPath.has_value());
    const auto& band = strip->layer()->shadowPath->segments;
    // Guards the four indexed reads that follow.
    ASSERT_GE(band.size(), 4u);
    // The band is a rectangle two points high lying across the strip's bottom edge at 56: it runs
    // from 55 to 57, one point inside the strip and one over the pages.
    EXPECT_EQ(band[0].point, (sdk::Point{0, 55}));
    EXPECT_EQ(band[1].point, (sdk::Point{0, 57}));
    EXPECT_EQ(band[2].point, (sdk::Point{bounds.width(), 57}));
    EXPECT_EQ(band[3].point, (sdk::Point{bounds.width(), 55}));
    EXPECT_EQ(strip->layer()->shadowRadius, 2);
    // Clipping would cut off the part of the shadow that falls below the strip.
    EXPECT_FALSE(strip->clipsToBounds());
    const auto pages = s.container->page()->view()->frame();
    EXPECT_EQ(pages.y(), 56);
    EXPECT_EQ(pages.width(), bounds.width());
    // The pages end above the bottom safe area inset, not at the container's own edge.
    EXPECT_EQ(pages.maxY(), bounds.height() - s.container->view()->safeAreaInsets().bottom);
}

TEST(ZVContainerViewController, OneTabHasNoTabBarAndAChildOnItsOwnFillsItsOwnBar) {
    sdk::test::ScopedManualClock clock;
    auto single = std::make_shared<ZVTabsContainer>(
        "Uno", std::nullopt, std::vector<std::shared_ptr<ZVTabProtocol>>{std::make_shared<ZVTab>("Solo", "x", nullptr)});
    Screen s(single);
    clock.advance(1);
    // With a single tab the page is pinned to the container's top at distance 0, leaving no
    // 56-point gap for a strip that is not in any view.
    EXPECT_EQ(test::constantOf(s.container->page()->view(), sdk::LayoutAttribute::top, test::item(s.container->view())), 0);
    EXPECT_EQ(s.container->tabBar()->view()->superview(), nullptr);

    auto alone = std::make_shared<ButtonsChild>("Propia");
    auto nav = std::make_shared<sdk::NavigationController>(alone);
    // A navigation controller does not count as a container here: the page directly inside it gets
    // itself as the target and so fills its own bar.
    EXPECT_EQ(ContainerSetupButtonsProtocol::containerViewController(alone), alone);
}

TEST(ZVKeyboardManager, OnlyTheListedScreenClassesLiftTheContent) {
    auto scroll = std::make_shared<sdk::ScrollView>();
    // A top inset set beforehand shows that lifting changes the bottom and keeps the top.
    scroll->contentInset.top = 10;
    ZVKeyboardManager manager(scroll, {ScreenType::iPhone4, ScreenType::iPhone5});
    // The main screen is shared state, so its profile is remembered and put back at the end.
    const auto original = sdk::Screen::main().profile();
    sdk::Screen::main().setProfile({"iPhone 8", {375, 667}, 2, {}});  // 1334 pixels high
    // The screen class is judged when the keyboard shows, not when the manager is built: this one
    // manager leaves the insets alone here and lifts them below, after the profile has changed.
    sdk::Keyboard::shared().show(260);
    EXPECT_EQ(scroll->contentInset.bottom, 0);
    sdk::Keyboard::shared().hide();
    sdk::Screen::main().setProfile({"iPhone SE", {320, 568}, 2, {}});  // 1136 pixels high
    sdk::Keyboard::shared().show(260);
    // The bottom inset is the keyboard's 260 points. The top is still 10, so the hide on the
    // unlisted screen left the insets as they were.
    EXPECT_EQ(scroll->contentInset, (sdk::EdgeInsets{10, 0, 260, 0}));
    EXPECT_EQ(scroll->scrollIndicatorInsets, (sdk::EdgeInsets{10, 0, 260, 0}));
    sdk::Keyboard::shared().hide();
    // Hiding on a listed screen sets the insets to zero on all sides, the top 10 included.
    EXPECT_EQ(scroll->contentInset, sdk::EdgeInsets{});
    sdk::Screen::main().setProfile(original);
}

}  // namespace
}  // namespace Zadovov::container_view_controller_test
