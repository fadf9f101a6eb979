// ZVAwardTabBarControllerTest.cpp — the highlighted tab's rule by country and profile, the tab
// row, and a tab change laying its new screen over the ones shown before.
#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>

#include "features/campaigns/ZVAwardListViewController.h"
#include "features/campaigns/ZVAwardTabBarController.h"

namespace Zadovov::zv_award_tab_bar_controller_test {
namespace {

// Checks when the highlighted tab is offered, first as a plain rule and then through a controller
// whose country and remote strings are faked by screen(). The controller settles its tabs while
// its view loads, so those fakes and the "profile" entry of the user defaults must be set before
// loadViewIfNeeded. The later tests follow a tab change, which builds a new screen and keeps the
// earlier ones beneath it, and a tab that has no stored user.
TEST(ZVAwardTabBarController, TheHighlightedTabNeedsTheCountryTrueAndTheProfileListed) {
    struct Case {
        const char* name;
        std::map<std::string, bool> countries;
        std::vector<std::string> profiles;
        std::string profile;
        bool shown;
    };
    // Both conditions must hold, and whatever is absent counts as a no: an empty profile list
    // admits nobody rather than everybody. The comparison is exact, so any change of case has to
    // happen before the rule is called.
    const Case cases[] = {
        {"country true, profile listed", {{"AR", true}}, {"LIDER"}, "LIDER", true},
        {"no profile list", {{"AR", true}}, {}, "LIDER", false},
        {"country false", {{"AR", false}}, {"LIDER"}, "LIDER", false},
        {"country missing", {{"CL", true}}, {"LIDER"}, "LIDER", false},
        {"empty object", {}, {"LIDER"}, "LIDER", false},
        {"a lower-case entry never matches", {{"AR", true}}, {"lider"}, "LIDER", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isHighlightedTabEnabled(c.countries, "AR", c.profiles, c.profile), c.shown) << c.name;
}

std::shared_ptr<ZVAwardTabBarController> screen(const std::string& muro, const std::string& show) {
    auto tabs = std::make_shared<ZVAwardTabBarController>();
    tabs->countryCode = [] { return std::string("AR"); };
    // One key answers with the country object and any other with the profile list. The strings are
    // captured by copy because the parameters are references that may be gone when the controller
    // asks.
    tabs->remoteString = [muro, show](const std::string& key) { return key == "app_muro_destacadas" ? muro : show; };
    return tabs;
}

TEST(ZVAwardTabBarController, AStoredLowerCaseProfileMatchesAndAddsTheThirdTab) {
    // The list holds "LIDER" and the rule compares exactly, so the third tab proves that the
    // controller raises the stored profile to upper case first.
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("lider")), "profile");
    auto leader = screen(R"({"AR": true})", R"(["LIDER"])");
    leader->loadViewIfNeeded();
    EXPECT_EQ(leader->tabBarItems, (std::vector<TabItem>{TabItem::campaigns, TabItem::recognitions, TabItem::highlighted}));
    EXPECT_EQ(leader->customTabBar->titles().size(), 3u);
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("ZK")), "profile");
    auto consultant = screen(R"({"AR": true})", R"(["LIDER"])");
    consultant->loadViewIfNeeded();
    EXPECT_EQ(consultant->tabBarItems.size(), 2u);
    // The profile is listed this time, so it is the unreadable country text alone that keeps the
    // third tab away.
    auto unreadable = screen("not json", R"(["ZK"])");
    unreadable->loadViewIfNeeded();
    EXPECT_EQ(unreadable->tabBarItems.size(), 2u);
    // A profile list holding anything but texts does not decode: it counts as the empty list.
    auto mixed = screen(R"({"AR": true})", R"(["ZK", 7])");
    mixed->loadViewIfNeeded();
    EXPECT_EQ(mixed->tabBarItems.size(), 2u);
}

TEST(ZVAwardTabBarController, ATabChangeLaysANewScreenOverTheEarlierOnesAndTheSameTabBuildsNothing) {
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("ZK")), "profile");
    auto tabs = screen("", "");
    tabs->loadViewIfNeeded();
    EXPECT_EQ(tabs->selectedIndex, 0);
    ASSERT_TRUE(std::dynamic_pointer_cast<ZVCampaignsViewController>(tabs->shownScreen()));
    EXPECT_EQ(tabs->builtScreens(), 1);
    tabs->customTabBar->choose(1);
    // Choosing the tab already shown builds nothing: one screen from loading and one from the
    // first choice make two.
    tabs->customTabBar->choose(1);
    EXPECT_EQ(tabs->builtScreens(), 2);
    ASSERT_TRUE(std::dynamic_pointer_cast<ZVRecognitionsViewController>(tabs->shownScreen()));
    tabs->didChangeSelectedSegmented(0);
    EXPECT_EQ(tabs->builtScreens(), 3);
    // Going back to the first tab builds it anew, on top of the screens shown before, filling
    // the container.
    ASSERT_TRUE(std::dynamic_pointer_cast<ZVCampaignsViewController>(tabs->shownScreen()));
    EXPECT_EQ(tabs->children().size(), 3u);
    ASSERT_EQ(tabs->ContentContainer->subviews().size(), 3u);
    EXPECT_EQ(tabs->ContentContainer->subviews().back(), tabs->shownScreen()->view());
    tabs->view()->setFrame(sdk::Rect(0, 0, 390, 700));
    tabs->view()->layoutIfNeeded();
    // The tab row takes the top 48 points, leaving 700 - 48 = 652. The screen's frame is in the
    // container's coordinates and so starts at 0.
    EXPECT_EQ(tabs->ContentContainer->frame(), sdk::Rect(0, 48, 390, 652));
    EXPECT_EQ(tabs->shownScreen()->view()->frame(), sdk::Rect(0, 0, 390, 652));
    // An index without a tab is ignored: neither the selection nor the number of built screens
    // changes.
    tabs->didChangeSelectedSegmented(5);
    EXPECT_EQ(tabs->selectedIndex, 0);
    EXPECT_EQ(tabs->builtScreens(), 3);
}

TEST(ZVAwardListViewController, WithoutAStoredUserTheTabKeepsItsLoadingView) {
    auto campaigns = std::make_shared<ZVCampaignsViewController>();
    // A missing user is not treated as a failure: the screen shows no error and stays on its
    // loading view.
    campaigns->viewModel->storedUser = [] { return std::optional<ZVUser>(); };
    campaigns->loadViewIfNeeded();
    EXPECT_FALSE(campaigns->errorView());
    EXPECT_EQ(campaigns->loadingView()->superview(), campaigns->view());
}

}  // namespace
}  // namespace Zadovov::zv_award_tab_bar_controller_test
