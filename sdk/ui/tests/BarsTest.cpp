// BarsTest.cpp — the navigation bar, tab bar and toolbar build their item views when their items
// change and only place them when laid out, so a laid-out screen with bars settles in one pass.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/LayoutPasses.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Toolbar.h>
#include <sdk/ui/Window.h>

namespace bars_test {

namespace {

// The title goes on the navigation item, which must be filled before the bar first reads it; the
// tests then compare that text with what the bar shows.
std::shared_ptr<sdk::ViewController> screen(const std::string& title) {
    auto c = std::make_shared<sdk::ViewController>();
    c->navigationItem().title = title;
    return c;
}

// Looks only at the direct subviews of root and returns the first match, so an item nested deeper
// is not found. Null means "not there", which the pop test relies on to see that the back button
// has gone.
std::shared_ptr<sdk::View> withIdentifier(const std::shared_ptr<sdk::View>& root, const std::string& id) {
    for (const auto& v : root->subviews()) {
        if (v->accessibilityIdentifier == id) return v;
    }
    return nullptr;
}

// The cast gives null both when no subview has the identifier and when the one found is no Label.
// Either way the fallback text makes a comparison fail with a readable message instead of a null
// dereference.
std::string titleOf(const std::shared_ptr<sdk::NavigationBar>& bar) {
    auto label = std::dynamic_pointer_cast<sdk::Label>(withIdentifier(bar, "navigationTitle"));
    return label ? label->text() : std::string("(no title)");
}

// A visible window with the main-queue layout passes on, as the running application has them.
struct Passes : ::testing::Test {
    // Initialised as a member, so the window exists before the constructor's body turns the passes
    // on.
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>();
    Passes() { sdk::layout_passes::setEnabled(true); }
    // The order matters: the window is hidden and the queue drained while the passes are still on,
    // so that work queued by one test does not run during the next. The switch is a free
    // function's state, not the fixture's, and so has to be put back.
    ~Passes() override {
        window->setHidden(true);
        sdk::RunLoop::runMainUntilIdle();
        sdk::layout_passes::setEnabled(false);
    }
    // Returns only once the main queue is idle, so a test starts from a settled screen and any
    // mark it sees afterwards comes from its own change.
    void show(const std::shared_ptr<sdk::ViewController>& root) {
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        sdk::RunLoop::runMainUntilIdle();
    }
};

TEST(Bars, AnOpaqueBarsScreenIsLaidOutBelowItInOneLayout) {
    // The screen's view comes before the bar among the container's views: the bar's layout moves
    // it after it was laid out, and the same layout lays it out again for its new frame.
    auto root = screen("Pedidos");
    auto footer = std::make_shared<sdk::View>();
    // Otherwise the view's autoresizing mask would be turned into constraints too, and these would
    // compete with the four activated below.
    footer->translatesAutoresizingMaskIntoConstraints = false;
    auto nav = std::make_shared<sdk::NavigationController>(root);
    nav->navigationBar()->isTranslucent = false;
    root->view()->addSubview(footer);
    sdk::Constraint::activate({footer->leadingAnchor().constraintEqualTo(root->view()->leadingAnchor()),
                               footer->trailingAnchor().constraintEqualTo(root->view()->trailingAnchor()),
                               footer->bottomAnchor().constraintEqualTo(root->view()->bottomAnchor()),
                               footer->heightAnchor().constraintEqualToConstant(50)});
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    // A single explicit call with no turn of the run loop: the plain TEST does not use the
    // fixture, so nothing here may depend on a queued pass.
    window->layoutIfNeeded();
    const auto bar = nav->navigationBar();
    // Guards the next check, which would hold trivially as 0 == 0 if the bar had no height.
    ASSERT_GT(bar->frame().maxY(), 0);
    EXPECT_EQ(root->view()->frame().y(), bar->frame().maxY());
    EXPECT_EQ(root->view()->frame().maxY(), nav->view()->bounds().maxY());
    // The footer shows that the content was laid out for its final height. Were the view to shrink
    // from 480 to 416 points, say, the footer would have to move from y 430 to y 366; a footer
    // placed for the old height would fail here.
    EXPECT_EQ(footer->frame(), sdk::Rect(0, root->view()->bounds().height() - 50, root->view()->bounds().width(), 50));
    EXPECT_FALSE(window->needsLayoutBelow()) << sdk::describe(*window);
    window->setHidden(true);
}

TEST_F(Passes, ALaidOutNavigationBarIsNotMarkedAgainByItsOwnLayout) {
    auto nav = std::make_shared<sdk::NavigationController>(screen("Inicio"));
    show(nav);
    auto bar = nav->navigationBar();
    EXPECT_EQ(titleOf(bar), "Inicio");
    EXPECT_FALSE(window->needsLayoutBelow()) << sdk::describe(*window);
    // Zero pending work shows that the bar's layout queued no further pass, which a mark made
    // during its own layout would have done.
    EXPECT_EQ(sdk::RunLoop::pendingMainWork(), 0u);
    // Laid out again (a new size of its container, a mark from outside), it places the same views.
    const auto views = bar->subviews();
    // Counted after the screen has settled, so the difference below is due to the one mark alone.
    const int layouts = bar->layoutPasses();
    bar->setNeedsLayout();
    sdk::RunLoop::runMainUntilIdle();
    EXPECT_EQ(bar->layoutPasses(), layouts + 1) << "one layout, not one a pass";
    // The lists hold shared pointers, so equality means the very same view objects in the same
    // order, not views that merely look alike.
    EXPECT_EQ(bar->subviews(), views);
    EXPECT_FALSE(bar->needsLayoutBelow());
    EXPECT_FALSE(window->needsLayoutBelow());
}

TEST_F(Passes, APushAndAPopBuildTheBarsViewsAgainAndOnePassPlacesThem) {
    auto nav = std::make_shared<sdk::NavigationController>(screen("Inicio"));
    show(nav);
    auto bar = nav->navigationBar();
    auto pushed = screen("Mi negocio");
    pushed->navigationItem().setRightBarButtonItem(sdk::BarButtonItem::make("Listo"));
    nav->pushViewController(pushed, false);
    // Checked before the run loop turns: the push itself has to mark the bar, without waiting for
    // a pass.
    EXPECT_TRUE(bar->needsLayout());
    sdk::RunLoop::runMainUntilIdle();
    EXPECT_EQ(titleOf(bar), "Mi negocio");
    auto back = withIdentifier(bar, "backButton");
    ASSERT_TRUE(back);
    // A width above zero shows that the button was placed by the pass and not merely created.
    EXPECT_GT(back->frame().width(), 0);
    std::shared_ptr<sdk::Button> done;
    // The item's button is looked for by its title among the bar's direct subviews; the loop also
    // passes over the title label and the back button.
    for (const auto& v : bar->subviews()) {
        if (auto b = std::dynamic_pointer_cast<sdk::Button>(v); b && b->currentTitle() == "Listo") done = b;
    }
    ASSERT_TRUE(done) << sdk::describe(*bar);
    EXPECT_NEAR(done->frame().maxX(), bar->bounds().width() - 16, 0.5);  // 16 points in from the edge
    EXPECT_FALSE(window->needsLayoutBelow());
    nav->popViewController(false);
    sdk::RunLoop::runMainUntilIdle();
    EXPECT_EQ(titleOf(bar), "Inicio");
    // With the root on top again there is nothing to go back to, so the button must be removed and
    // not just left unplaced.
    EXPECT_FALSE(withIdentifier(bar, "backButton"));
    EXPECT_FALSE(window->needsLayoutBelow());
}

TEST_F(Passes, ANewTitleOrNewItemsShowAtTheBarsNextLayoutOrDescription) {
    auto root = screen("Inicio");
    auto nav = std::make_shared<sdk::NavigationController>(root);
    show(nav);
    auto bar = nav->navigationBar();
    root->navigationItem().title = "Pedidos";
    // The test marks the bar itself after changing the title; the layout that follows has to read
    // the item afresh rather than keep the old text.
    bar->setNeedsLayout();
    sdk::RunLoop::runMainUntilIdle();
    EXPECT_EQ(titleOf(bar), "Pedidos");
    // What is described (a picture, a finger looking for a button) is what the item says now.
    root->navigationItem().setRightBarButtonItem(sdk::BarButtonItem::make("Editar"));
    // No turn of the run loop comes between the new item and this call, so the description itself
    // has to bring the bar up to date.
    EXPECT_NE(sdk::describe(*window).find("Editar"), std::string::npos);
    sdk::RunLoop::runMainUntilIdle();
    EXPECT_FALSE(window->needsLayoutBelow());
}

TEST_F(Passes, ALaidOutTabBarKeepsItsButtonsUntilTheSelectionChanges) {
    auto home = std::make_shared<sdk::ViewController>();
    auto more = std::make_shared<sdk::ViewController>();
    home->tabBarItem() = sdk::TabBarItem("Inicio", std::nullopt);
    more->tabBarItem() = sdk::TabBarItem("Más", std::nullopt);
    auto tabs = std::make_shared<sdk::TabBarController>();
    tabs->setViewControllers({home, more});
    show(tabs);
    auto bar = tabs->tabBar();
    ASSERT_EQ(bar->subviews().size(), 2u);
    EXPECT_FALSE(window->needsLayoutBelow());
    // A copy of the list, not a reference to it. It also keeps the old buttons alive, so a new
    // button cannot take the address of an old one and pass for it in the comparison.
    const auto buttons = bar->subviews();
    bar->setNeedsLayout();
    sdk::RunLoop::runMainUntilIdle();
    EXPECT_EQ(bar->subviews(), buttons);
    EXPECT_FALSE(window->needsLayoutBelow());
    tabs->setSelectedIndex(1);
    sdk::RunLoop::runMainUntilIdle();
    // Still two: a changed selection must not add new buttons beside the old ones.
    ASSERT_EQ(bar->subviews().size(), 2u);
    auto second = std::dynamic_pointer_cast<sdk::Button>(bar->subviews()[1]);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->isSelected());
    // Two items share the width equally, so in a bar 320 points wide the second starts at 160.
    EXPECT_EQ(second->frame().x(), bar->bounds().width() / 2);
    EXPECT_FALSE(window->needsLayoutBelow());
}

TEST_F(Passes, AToolbarBuildsItsButtonsWhenGivenItemsAndItsLayoutOnlyPlacesThem) {
    auto root = std::make_shared<sdk::ViewController>();
    show(root);
    auto toolbar = std::make_shared<sdk::Toolbar>();
    toolbar->setItems({sdk::BarButtonItem::system(sdk::BarButtonItem::SystemItem::flexibleSpace),
                       sdk::BarButtonItem::make("Listo")});
    root->view()->addSubview(toolbar);
    sdk::RunLoop::runMainUntilIdle();
    // Two items but one subview: the flexible space takes up width without having a view.
    ASSERT_EQ(toolbar->subviews().size(), 1u);
    const auto button = toolbar->subviews()[0];
    // The space pushes the button to the trailing edge, 8 points in: 320 - 8 = 312.
    EXPECT_NEAR(button->frame().maxX(), 320 - 8, 0.5);
    EXPECT_FALSE(window->needsLayoutBelow());
    toolbar->setFrame({0, 0, 400, 44});
    sdk::RunLoop::runMainUntilIdle();
    // A new size moves the same button, from a right edge of 312 to one of 392; building it again
    // would give another pointer.
    EXPECT_EQ(toolbar->subviews()[0], button);
    EXPECT_NEAR(button->frame().maxX(), 400 - 8, 0.5);
    EXPECT_FALSE(window->needsLayoutBelow());
}

TEST_F(Passes, AScreenOfBarsSettlesInTheTurnsPassAndAnUnmarkedOneIsNotLaidOutAgain) {
    auto nav = std::make_shared<sdk::NavigationController>(screen("Inicio"));
    auto tabs = std::make_shared<sdk::TabBarController>();
    tabs->setViewControllers({nav});
    show(tabs);
    EXPECT_FALSE(window->needsLayoutBelow()) << sdk::describe(*window);
    EXPECT_EQ(sdk::RunLoop::pendingMainWork(), 0u);
    // These counts are the baseline for the settled screen; the checks below ask for exactly the
    // same numbers.
    const int navBar = nav->navigationBar()->layoutPasses(), tabBar = tabs->tabBar()->layoutPasses();
    const int content = nav->view()->layoutPasses();
    // A change in the screen marks the screen; neither bar is laid out for it.
    nav->topViewController()->view()->addSubview(std::make_shared<sdk::View>(sdk::Rect(0, 0, 10, 10)));
    // Exactly one piece of work: the change is waiting for a single pass, and nothing was laid out
    // on the spot.
    EXPECT_EQ(sdk::RunLoop::pendingMainWork(), 1u);
    sdk::RunLoop::runMainUntilIdle();
    EXPECT_EQ(nav->navigationBar()->layoutPasses(), navBar);
    EXPECT_EQ(tabs->tabBar()->layoutPasses(), tabBar);
    // The navigation controller's own view is an ancestor of the changed one and is passed over as
    // well, so a mark below it does not cost it a layout.
    EXPECT_EQ(nav->view()->layoutPasses(), content);
    EXPECT_FALSE(window->needsLayoutBelow());
    EXPECT_EQ(sdk::RunLoop::pendingMainWork(), 0u);
}

}  // namespace

}  // namespace bars_test
