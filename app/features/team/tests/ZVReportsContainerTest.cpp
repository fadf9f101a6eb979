// ZVReportsContainerTest.cpp — the tabs of a report link's option for the person it names: the
// role filter over the tabs' menu entries, the person handed to every tab's entry, and the
// error with its retry when she cannot be looked up.
#include <algorithm>

#include <gtest/gtest.h>

#include <sdk/ui/Window.h>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>

#include "features/team/ZVTeamEnvironment.h"
#include "features/team/reports/ZVReportsContainerViewController.h"
#include "features/team/reports/ZVReportsContainerViewModel.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov::zv_reports_container_test {
namespace {

// A menu entry of one option that admits the role names it lists.
class Entry final : public ZVTabMenuItem {
public:
    Entry(std::string option, std::vector<std::string> roleNames) : admitted(std::move(roleNames)), option_(std::move(option)) {}
    std::string id() const override { return option_; }
    std::string title() const override { return "Título " + option_; }
    std::optional<std::string> startingMenuId() const override { return std::nullopt; }
    std::string optionRawText() const override { return option_; }
    bool isNativeOption() const override { return true; }
    std::vector<std::shared_ptr<ZVTabMenuItem>> screens() const override { return {}; }

    // The role hook compares these names exactly, so an empty list admits no role name at all;
    // such a tab stays only when the person has no role name and the filter does not ask.
    std::vector<std::string> admitted;
    // Empty until the setMenuItemUser hook writes it, so a value found here later shows that the
    // entry was handed a person.
    std::optional<ZVUser> user;

private:
    std::string option_;
};

// The tab and its entry carry the same option, so tab("metrics", {"ZKE1"}) is a tab whose option()
// is "metrics" and whose entry admits only ZKE1.
std::shared_ptr<ZVTabProtocol> tab(const std::string& option, std::vector<std::string> admitted) {
    return std::make_shared<ZVTab>("Título " + option, option, std::make_shared<Entry>(option, std::move(admitted)));
}

// Keeps the order of the tabs, so comparing its result checks their sequence as well as which ones
// were kept.
std::vector<std::string> options(const std::vector<std::shared_ptr<ZVTabProtocol>>& tabs) {
    std::vector<std::string> out;
    for (const auto& t : tabs) out.push_back(t->option());
    return out;
}

using Lookup = ZVReportsContainerViewModel::Lookup;

// Builds a lookup that answers before it returns and ignores the code it is asked for. The person
// is copied into the closure: changing the caller's object afterwards does not change the answer.
// Without a person it answers with the error "timeout". A counter passed in must outlive the
// lookup.
Lookup answering(std::optional<ZVUser> person, int* calls = nullptr) {
    return [person, calls](std::int64_t, std::function<void(std::optional<ZVUser>, std::optional<std::string>)> done) {
        if (calls) ++*calls;
        if (person) done(person, std::nullopt);
        else done(std::nullopt, std::string("timeout"));
    };
}

// Every test here works on the shared team environment, so the fixture installs the hooks before
// each test and clears them after it. The hooks cast menu items to Entry by reference, which
// throws std::bad_cast for another type; a tab must therefore hold an Entry or no entry at all.
class ZVReportsContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The application's rule: an entry admits the person when one of its role names is hers.
        ZVTeamEnvironment::shared().tabMatchesRole = [this](const ZVTabMenuItem& item, ZVProfileType profile,
                                                             const std::string& roleName) {
            // Recorded before the answer is worked out, so refused entries are listed too.
            asked.emplace_back(profile, roleName);
            const auto& entry = dynamic_cast<const Entry&>(item);
            return std::find(entry.admitted.begin(), entry.admitted.end(), roleName) != entry.admitted.end();
        };
        // And its entries carry the person they are given.
        ZVTeamEnvironment::shared().setMenuItemUser = [](ZVTabMenuItem& item, const ZVUser& person) {
            dynamic_cast<Entry&>(item).user = person;
        };
        ZVTeamEnvironment::shared().menuItemUser = [](const ZVTabMenuItem& item) { return dynamic_cast<const Entry&>(item).user; };
    }
    // The environment outlives the test, while the role hook holds this fixture and some
    // makeTabScreen hooks hold a test's locals by reference. Clearing them keeps a later test from
    // calling into destroyed objects. makeTabScreen is cleared here although the tests set it
    // themselves, because TearDown also runs after a failed ASSERT has left the test early.
    void TearDown() override {
        ZVTeamEnvironment::shared().setMenuItemUser = nullptr;
        ZVTeamEnvironment::shared().menuItemUser = nullptr;
        ZVTeamEnvironment::shared().tabMatchesRole = nullptr;
        ZVTeamEnvironment::shared().makeTabScreen = nullptr;
    }
    // The profile and role name of each question put to the role hook, in the order asked.
    std::vector<std::pair<ZVProfileType, std::string>> asked;
};

TEST_F(ZVReportsContainerTest, APersonWithARoleNameSeesOnlyTheTabsHerRoleMaySee) {
    // A tab without a menu entry has nothing to match a role against, and the filter is expected
    // to keep it.
    auto noEntry = std::make_shared<ZVTab>("Sin entrada", "page", nullptr);
    auto container = std::make_shared<ZVTabsContainer>(
        "Indicadores", std::nullopt,
        std::vector<std::shared_ptr<ZVTabProtocol>>{tab("metrics", {"ZKE1"}), tab("orders", {"TN1"}), noEntry,
                                                    tab("comparison", {"ZKE1", "ZKE1"})});
    ZVUser person(1106);
    person.roleName = "ZKE1";
    person.userProfileString = "LIDER";
    auto model = std::make_shared<ZVReportsContainerViewModel>(container, 1106, answering(person));
    EXPECT_EQ(options(model->tabs()).size(), 4u);  // before the lookup: every tab
    model->loadUser();
    // The role ZKE1 is listed by "metrics" and by "comparison", while "orders" lists only TN1 and
    // drops out. "page" has no entry and stays. Listing ZKE1 twice does not make "comparison"
    // appear twice.
    EXPECT_EQ(options(model->tabs()), (std::vector<std::string>{"metrics", "page", "comparison"}));
    ASSERT_FALSE(asked.empty());
    // The hook receives the profile already converted from the text "LIDER", next to the role name
    // as it stands in the record.
    EXPECT_EQ(asked.front(), std::make_pair(ZVProfileType::LIDER, std::string("ZKE1")));

    // Without a role name nothing is filtered.
    person.roleName.reset();
    // A new model with a new lookup is needed: the first lookup holds a copy of the person made
    // while she still had her role name.
    auto roleless = std::make_shared<ZVReportsContainerViewModel>(container, 1106, answering(person));
    roleless->loadUser();
    EXPECT_EQ(options(roleless->tabs()).size(), 4u);
}

TEST_F(ZVReportsContainerTest, TheProfileOfTheRoleFilterIsHerProfileTextOrZK) {
    struct Case {
        std::optional<std::string> text;
        ZVProfileType expected;
    };
    // The match is by exact case, so "lider" falls back to ZK just as an empty or missing text
    // does. "none" is a profile name of its own and gives none, not the fallback.
    const std::vector<Case> cases = {{"LIDER", ZVProfileType::LIDER}, {"BM", ZVProfileType::BM}, {"none", ZVProfileType::none},
                                     {"GDN", ZVProfileType::GDN},     {"lider", ZVProfileType::ZK}, {"", ZVProfileType::ZK},
                                     {std::nullopt, ZVProfileType::ZK}};
    for (const auto& c : cases) {
        ZVUser person(1);
        person.userProfileString = c.text;
        EXPECT_EQ(ZVReportsContainerViewModel::profileOf(person), c.expected) << c.text.value_or("(none)");
    }
}

// The person looked up goes into every tab's menu entry, kept or not; each tab's screen is made
// from its entry for her.
TEST_F(ZVReportsContainerTest, EveryTabScreenIsMadeForThePersonLookedUp) {
    std::vector<std::pair<std::string, std::optional<std::int64_t>>> made;
    ZVTeamEnvironment::shared().makeTabScreen = [&](const ZVTabProtocol& t, const std::optional<ZVUser>& person) {
        // The code is kept as an optional, so a screen made without a person would show up as an
        // empty value instead of passing for a real code.
        made.emplace_back(t.option(), person ? std::optional<std::int64_t>(person->code) : std::nullopt);
        return std::make_shared<sdk::ViewController>();
    };
    ZVUser person(1001);
    person.name = "Ana Pérez";
    person.roleName = "ZKE1";
    auto container = std::make_shared<ZVTabsContainer>(
        "Reportes", std::nullopt, std::vector<std::shared_ptr<ZVTabProtocol>>{tab("metrics", {"ZKE1"}), tab("orders", {})});
    auto screen = std::make_shared<ZVReportsContainerViewController>();
    // The view model has to be in place before the view loads, since loading is what starts the
    // lookup and then builds the tabs.
    screen->viewModel = std::make_shared<ZVReportsContainerViewModel>(container, 1001, answering(person));
    screen->loadViewIfNeeded();
    // Lets the work that loading left on the main queue run before the screen is examined.
    sdk::test::drainMainQueue();
    ASSERT_TRUE(screen->tabsShown());
    using Made = std::pair<std::string, std::optional<std::int64_t>>;
    EXPECT_EQ(made, (std::vector<Made>{{"metrics", 1001}}));  // the orders tab is not hers
    // Walks the container's own tabs, not the filtered ones, so the "orders" entry is checked too:
    // it got no screen but must still hold person 1001.
    for (const auto& t : container->tabs) {
        const auto& entry = dynamic_cast<const Entry&>(*t->menuItem());
        // Stops the test before the next line reads an empty optional.
        ASSERT_TRUE(entry.user) << t->option();
        EXPECT_EQ(entry.user->code, 1001);
    }
    EXPECT_EQ(screen->page()->viewControllers.size(), 1u);
    EXPECT_EQ(screen->title(), "Reportes");
    // A single tab: no strip; the page fills the container from its top.
    EXPECT_FALSE(screen->tabBar()->view()->superview());
    EXPECT_EQ(screen->page()->view()->frame().minY(), screen->view()->bounds().minY());
    EXPECT_EQ(screen->page()->view()->frame().height(), screen->view()->bounds().height());
}

// The tab strip stands under the bar: appearing, the container takes the bar's shadow away.
TEST_F(ZVReportsContainerTest, AppearingRemovesTheNavigationBarShadow) {
    ZVTeamEnvironment::shared().makeTabScreen = [](const ZVTabProtocol&, const std::optional<ZVUser>&) {
        return std::make_shared<sdk::ViewController>();
    };
    auto container = std::make_shared<ZVTabsContainer>(
        "Reportes", std::nullopt, std::vector<std::shared_ptr<ZVTabProtocol>>{tab("metrics", {}), tab("orders", {})});
    auto screen = std::make_shared<ZVReportsContainerViewController>();
    screen->viewModel = std::make_shared<ZVReportsContainerViewModel>(container, 1001, answering(ZVUser(1001)));
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    navigation->loadViewIfNeeded();
    // The shadow is put on first, so that the zero opacity at the end shows a removal and not
    // merely a bar that never had one.
    setNavigationBarShadow(*navigation, true);
    screen->loadViewIfNeeded();
    // No window presents the screen here, so the test makes the appearance call itself.
    screen->viewWillAppear(false);
    sdk::test::drainMainQueue();
    EXPECT_EQ(navigation->navigationBar()->layer()->shadowOpacity, 0);
}

// Two tabs: the 56-point strip over the pages, its shadow along its bottom; choosing a tab scrolls to its page and clears the
// bar's buttons before the page sets its own; swiping to a page selects its tab.
TEST_F(ZVReportsContainerTest, TwoTabsStandOverTheirPagesAndFollowEachOther) {
    ZVTeamEnvironment::shared().makeTabScreen = [](const ZVTabProtocol&, const std::optional<ZVUser>&) {
        return std::make_shared<sdk::ViewController>();
    };
    auto container = std::make_shared<ZVTabsContainer>(
        "Reportes", std::nullopt, std::vector<std::shared_ptr<ZVTabProtocol>>{tab("metrics", {}), tab("orders", {})});
    auto screen = std::make_shared<ZVReportsContainerViewController>();
    // With no person code there is nobody to look up and the tabs show directly. The lookup is an
    // empty function, which would throw if it were called. Both tabs stay although their entries
    // admit no role name, because no role is filtered.
    screen->viewModel = std::make_shared<ZVReportsContainerViewModel>(container, std::nullopt, nullptr);
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    auto window = std::make_shared<sdk::Window>(sdk::Rect(0, 0, 390, 844));
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    sdk::test::drainMainQueue();
    // The frames compared below depend on the window's 390-point width, so layout must have run
    // before they are read.
    window->layoutIfNeeded();
    ASSERT_TRUE(screen->tabsShown());
    auto bar = screen->tabBar()->view();
    ASSERT_EQ(bar->superview(), screen->view());
    EXPECT_EQ(bar->frame().height(), 56);
    EXPECT_EQ(bar->frame().width(), 390);
    // The strip casts its shadow from a band along its bottom edge.
    ASSERT_TRUE(bar->layer()->shadowPath.has_value());
    ASSERT_GE(bar->layer()->shadowPath->segments.size(), 4u);
    // The band straddles the strip's bottom edge at 56: it runs from one point above, 55, to one
    // point below, 57, across the whole width. Segments 0 and 2 are its opposite corners.
    EXPECT_EQ(bar->layer()->shadowPath->segments[0].point, (sdk::Point{0, 55}));
    EXPECT_EQ(bar->layer()->shadowPath->segments[2].point, (sdk::Point{390, 57}));
    EXPECT_EQ(screen->page()->view()->frame().minY(), bar->frame().maxY());
    EXPECT_EQ(screen->page()->viewControllers.size(), 2u);
    // Gives the bar a button to lose; without it the empty list checked after the selection would
    // prove nothing.
    screen->navigationItem().setRightBarButtonItem(sdk::BarButtonItem::make("x"));
    screen->tabBar()->didSelectItemAt(*screen->tabBar()->collectionView, {0, 1});
    EXPECT_EQ(screen->indexForNotifications, 1);
    EXPECT_TRUE(screen->navigationItem().rightBarButtonItems.empty());
    // Stands in for a swipe back to the first page: the offset is moved, then the end of the
    // scrolling is reported by hand, and the selected index goes from 1 to 0.
    screen->page()->pageView()->setContentOffset({0, 0});
    screen->page()->scrollViewDidEndDecelerating(*screen->page()->pageView());
    EXPECT_EQ(screen->indexForNotifications, 0);
}

TEST_F(ZVReportsContainerTest, AFailedLookupShowsTheErrorWhoseRetryLooksHerUpAgain) {
    int calls = 0;
    // The lookup below reads this by reference, so one and the same view model can fail first and
    // succeed on the retry.
    bool succeed = false;
    ZVUser person(1106);
    std::vector<std::optional<std::int64_t>> made;
    ZVTeamEnvironment::shared().makeTabScreen = [&](const ZVTabProtocol&, const std::optional<ZVUser>& p) {
        made.push_back(p ? std::optional<std::int64_t>(p->code) : std::nullopt);
        return std::make_shared<sdk::ViewController>();
    };
    auto container = std::make_shared<ZVTabsContainer>("Indicadores", std::nullopt,
                                                       std::vector<std::shared_ptr<ZVTabProtocol>>{tab("metrics", {})});
    auto screen = std::make_shared<ZVReportsContainerViewController>();
    screen->viewModel = std::make_shared<ZVReportsContainerViewModel>(
        container, 1106, [&](std::int64_t code, std::function<void(std::optional<ZVUser>, std::optional<std::string>)> done) {
            ++calls;
            // The person answered has no role name, so the "metrics" tab stays even though its
            // entry admits none.
            if (succeed) done(ZVUser(code), std::nullopt);
            else done(std::nullopt, std::string("timeout"));
        });
    screen->loadViewIfNeeded();
    sdk::test::drainMainQueue();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(screen->tabsShown());  // never the tabs without her
    EXPECT_TRUE(made.empty());
    ASSERT_TRUE(screen->errorView());
    EXPECT_EQ(screen->errorView()->accessibilityIdentifier, "reports.container.error");
    // Must be set before the retry is pressed, because the lookup answers within its own call.
    succeed = true;
    ASSERT_TRUE(screen->errorView()->onTryAgainDidPressed);
    screen->errorView()->onTryAgainDidPressed();
    sdk::test::drainMainQueue();
    EXPECT_EQ(calls, 2);
    ASSERT_TRUE(screen->tabsShown());
    // Exactly one screen, made for 1106 after the second lookup; the failed first attempt added
    // nothing.
    EXPECT_EQ(made, (std::vector<std::optional<std::int64_t>>{1106}));
}

}  // namespace
}  // namespace Zadovov::zv_reports_container_test
