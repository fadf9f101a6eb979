// MenuScreensTest.cpp — the grouped and flat menus and the container, driven like a user with
// fake repositories.
#include <VizMenu/MenuFactory.h>

#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Window.h>

#include "MenuScreens.h"
#include "MenuTestSupport.h"

namespace menu_screens_test {

using namespace VizMenu;
using MenuTest::ids;
using MenuTest::item;

namespace {

// Keeps every callback instead of answering it, so a test decides when a load ends and can look at
// the screen while it is still loading. Answers go out oldest first.
struct FakeGroups final : VizGroupedMenuRepositoryType {
    std::vector<std::function<void(MenuGroupsResult)>> pending;
    void loadItems(const VizMenuUserInfo&, std::function<void(MenuGroupsResult)> callback) override {
        pending.push_back(std::move(callback));
    }
    void answer(MenuGroupsResult r) {
        // The callback leaves the queue before it runs, so a callback that starts another load
        // pushes onto a vector that is already in order. There must be a pending load: front() on
        // an empty vector is undefined.
        auto cb = std::move(pending.front());
        pending.erase(pending.begin());
        cb(std::move(r));
    }
};

// The same hand-driven queue for the flat menu, whose result carries entries instead of groups.
struct FakeItems final : VizMenuRepositoryType {
    std::vector<std::function<void(MenuItemsResult)>> pending;
    void loadItems(const VizMenuUserInfo&, std::function<void(MenuItemsResult)> callback) override {
        pending.push_back(std::move(callback));
    }
    void answer(MenuItemsResult r) {
        auto cb = std::move(pending.front());
        pending.erase(pending.begin());
        cb(std::move(r));
    }
};

// Plays both delegate roles for a screen. The size of groups counts the shortcut reports, and
// overlay keeps loading, content and error calls in one list, so a test can compare their whole
// order.
struct RecordingZorudede final : ZorudedeDelegate, ZorudedeNetworkResponseDelegate {
    std::vector<std::vector<VizShortcuts::ShortcutGroupModel>> groups;
    std::vector<std::string> overlay;
    void updateShortcutItems(const std::vector<VizShortcuts::ShortcutGroupModel>& items) override { groups.push_back(items); }
    void setZorudedeLoadingVisible(bool v) override { overlay.push_back(v ? "loading" : "content"); }
    void showZorudedeError() override { overlay.push_back("error"); }
};

// The screen tests only need some failure to send down the error path; none of them looks at its
// kind.
VizNetwork::VizNetworkError failure() { return VizNetwork::VizNetworkError::timeout(); }

// The label is derived from the id, so group("a", ...) is titled "Group a", which is what the
// shortcut checks expect.
VizMenuGroupItem group(std::string id, std::vector<VizMenuItem> menus) { return {id, "Group " + id, std::move(menus)}; }

// Wires a real view model and screen to the fakes. The network response delegate stays unset, so
// the screen stands alone unless a test sets one before the view loads.
class GroupedMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only these ids pass the application's filter. An entry such as "x" is dropped, and a
        // group left with no entries goes with it.
        app->allow = {"a1", "a2", "a3", "b1"};
        viewModel = std::make_shared<VizGroupedMenuViewModel>(VizMenuUserInfo{}, repository, app);
        viewModel->zorudedeDelegate = zorudede;
        screen = std::make_shared<VizGroupedMenuViewController>(viewModel);
    }
    // Loading the view is what starts the request, so it has to come before answer(), which needs
    // a pending callback. The last layout pass builds the cells that row() looks up.
    void loadWith(std::vector<VizMenuGroupItem> groups) {
        screen->loadViewIfNeeded();
        // Tall enough for the rows of these short menus even with a group unfolded, so that each
        // has a cell.
        screen->tableView()->setFrame({0, 0, 375, 2000});
        repository->answer(std::move(groups));
        screen->tableView()->layoutIfNeeded();
    }
    // Gives null when the row has no cell or one of another type, so call it only for a row that
    // has been laid out.
    std::shared_ptr<VizGroupedMenuGroupCell> row(int r) {
        return std::dynamic_pointer_cast<VizGroupedMenuGroupCell>(screen->tableView()->cellForRow({0, r}));
    }
    // The fakes are built with the fixture, before SetUp() runs and hands them to the view model.
    std::shared_ptr<FakeGroups> repository = std::make_shared<FakeGroups>();
    std::shared_ptr<MenuTest::RecordingMenuDelegate> app = std::make_shared<MenuTest::RecordingMenuDelegate>();
    std::shared_ptr<RecordingZorudede> zorudede = std::make_shared<RecordingZorudede>();
    std::shared_ptr<VizGroupedMenuViewModel> viewModel;
    std::shared_ptr<VizGroupedMenuViewController> screen;
};

}  // namespace

TEST_F(GroupedMenuTest, FiltersGroupsAndReportsShortcutsThenTheApplicationThenTheTable) {
    auto unknownIcon = item("b1");
    // An icon id that is not known does not remove the entry; its shortcut just carries an empty
    // icon.
    unknownIcon.iconId = "no-such-icon";
    // Group a keeps a1 and a2 of its three entries, b keeps b1, and c loses its only entry and
    // disappears, which leaves two groups.
    loadWith({group("a", {item("a1"), item("a2"), item("x")}), group("b", {unknownIcon}), group("c", {item("x")})});
    ASSERT_EQ(screen->groupedItemViewModels().size(), 2u);
    ASSERT_EQ(zorudede->groups.size(), 1u);
    const auto& shortcuts = zorudede->groups[0];
    ASSERT_EQ(shortcuts.size(), 2u);
    EXPECT_EQ(shortcuts[0].title, "Group a");
    EXPECT_EQ(shortcuts[0].shortcuts.size(), 2u);
    EXPECT_EQ(shortcuts[0].shortcuts[0].icon, VizDSIcons::getIcon("outlined-action-request"));
    EXPECT_EQ(shortcuts[1].shortcuts[0].icon, "");
    ASSERT_EQ(app->loaded.size(), 1u);
    // The application gets one flat list of the entries that passed the filter, in group order,
    // and not the groups themselves.
    EXPECT_EQ(ids(app->loaded[0]), (std::vector<std::string>{"a1", "a2", "b1"}));
    EXPECT_EQ(row(0)->accessibilityIdentifier, "group_a");
}

TEST_F(GroupedMenuTest, TappingAGroupUnfoldsItAndFoldsTheOther) {
    loadWith({group("a", {item("a1"), item("a2"), item("a3")}), group("b", {item("b1")})});
    auto table = screen->tableView();
    EXPECT_TRUE(row(0)->subitemsStackView->isHidden());
    // Selecting the row stands for the tap, and the layout pass brings the cells up to date. The
    // row is looked up again for each check, so the checks hold even if the table has swapped its
    // cell.
    table->userSelectRow({0, 0});
    table->layoutIfNeeded();
    EXPECT_FALSE(screen->groupedItemViewModels()[0]->groupIsHidden);
    EXPECT_FALSE(row(0)->subitemsStackView->isHidden());
    EXPECT_FALSE(row(0)->separeteView->isHidden());
    EXPECT_EQ(row(0)->subitemsStackView->arrangedSubviews().size(), 3u);
    // An open group's arrow has a transform other than the default one, so it is drawn turned or
    // moved.
    EXPECT_NE(row(0)->arrowIconView->transform(), sdk::AffineTransform{});
    // Opening b has to close a in the same tap, since at most one group is open at a time.
    table->userSelectRow({0, 1});
    table->layoutIfNeeded();
    EXPECT_TRUE(screen->groupedItemViewModels()[0]->groupIsHidden);
    EXPECT_FALSE(screen->groupedItemViewModels()[1]->groupIsHidden);
    // A second tap on the open group folds it and opens no other, so now none is open.
    table->userSelectRow({0, 1});
    EXPECT_TRUE(screen->groupedItemViewModels()[1]->groupIsHidden);
    // A reload folds everything again.
    table->userSelectRow({0, 0});
    // Group a is open at this point, so the folded state found after the answer can only come from
    // the reload.
    screen->loadItems();
    repository->answer(std::vector<VizMenuGroupItem>{group("a", {item("a1")})});
    EXPECT_TRUE(screen->groupedItemViewModels()[0]->groupIsHidden);
}

TEST_F(GroupedMenuTest, EntriesReachTheApplicationUnlessDisabledAndLogoutSendsExit) {
    auto disabled = item("a2");
    // One entry is both disabled and new, which shows that the two flags work apart: the badge is
    // shown even though the entry cannot be chosen.
    disabled.disabled = true;
    disabled.isNew = true;
    loadWith({group("a", {item("a1"), disabled})});
    auto table = screen->tableView();
    // The group is unfolded first, so that its entries are on show when they are looked up and
    // tapped.
    table->userSelectRow({0, 0});
    table->layoutIfNeeded();
    auto root = screen->view();
    auto entry = std::dynamic_pointer_cast<VizGroupedMenuSubItemView>(sdk::finder::findByIdentifier(root, "menu_a1"));
    auto off = std::dynamic_pointer_cast<VizGroupedMenuSubItemView>(sdk::finder::findByIdentifier(root, "menu_a2"));
    ASSERT_TRUE(entry && off);
    EXPECT_TRUE(entry->isNewBadgeTag->isHidden());
    EXPECT_FALSE(off->isNewBadgeTag->isHidden());
    EXPECT_EQ(off->isNewBadgeTag->text(), menuText("menu.new"));
    // A disabled entry stays visible with its title at half opacity.
    EXPECT_DOUBLE_EQ(off->titleLabel->textColor.alpha, 0.5);
    // The disabled entry is tapped first. If its tap got through, a2 would be selected[0] and
    // three selections would be recorded instead of two.
    sdk::finder::tap(off);
    sdk::finder::tap(entry);
    // Logout is the footer of the section and not a row from the repository. Its tap sends a
    // made-up entry with the id "exit", an empty title and the default type, so the application
    // has to recognise it by id.
    auto logout = table->footerView(0);
    ASSERT_TRUE(logout);
    ASSERT_TRUE(sdk::finder::findByIdentifier(logout, "menu_item_logout"));
    sdk::finder::tap(logout);
    ASSERT_EQ(app->selected.size(), 2u);
    EXPECT_EQ(app->selected[0].id, "a1");
    EXPECT_EQ(app->selected[1].id, "exit");
    EXPECT_EQ(app->selected[1].title, "");
    EXPECT_EQ(app->selected[1].type, VizMenuItemType::default_);
}

TEST_F(GroupedMenuTest, StandingAloneItShowsItsOwnLoadingAndErrorAndRetries) {
    screen->loadViewIfNeeded();
    // With no network response delegate the screen shows its own indicator and hides the table
    // until an answer comes.
    EXPECT_TRUE(screen->loadingView()->isAnimating());
    EXPECT_TRUE(screen->tableView()->isHidden());
    repository->answer(sdk::failure(failure()));
    EXPECT_FALSE(screen->errorView()->isHidden());
    EXPECT_FALSE(screen->loadingView()->isAnimating());
    // A failure is not reported to the application as a loaded menu, not even as an empty one.
    EXPECT_TRUE(app->loaded.empty());
    EXPECT_TRUE(sdk::finder::tap(screen->errorView()->button));
    EXPECT_TRUE(screen->loadingView()->isAnimating());
    EXPECT_TRUE(screen->errorView()->isHidden());
    // The first callback was taken out when it was answered, so the one pending now is the request
    // that the retry started.
    EXPECT_EQ(repository->pending.size(), 1u);
}

TEST_F(GroupedMenuTest, InsideAContainerTheOverlaysReportLoadingAndErrors) {
    // Set before the view loads, because loading the view starts the first request and its
    // "loading" would otherwise go unrecorded.
    screen->setZorudedeNetworkResponseDelegate(zorudede);
    screen->loadViewIfNeeded();
    repository->answer(sdk::failure(failure()));
    screen->loadItems();
    // An empty list is a successful answer, so it ends in "content" and the application gets an
    // empty menu.
    repository->answer(std::vector<VizMenuGroupItem>{});
    EXPECT_EQ(zorudede->overlay, (std::vector<std::string>{"loading", "error", "loading", "content"}));
    // Two loads but one report: the failed one did not reach the application.
    EXPECT_EQ(app->loaded.size(), 1u);
    EXPECT_TRUE(app->loaded[0].empty());
}

TEST(UngroupedMenu, FallsBackToTheUsersEntriesAndShowsThemInTheDrawer) {
    auto repository = std::make_shared<FakeItems>();
    auto app = std::make_shared<MenuTest::RecordingMenuDelegate>();
    auto zorudede = std::make_shared<RecordingZorudede>();
    VizMenuUserInfo user;
    auto odd = item("f2");
    odd.iconId = "no-such-icon";
    // The sub-entry is allowed below, so its absence from the loaded ids comes from the flat menu
    // reporting top-level entries only, and not from the filter.
    odd.subItems = {item("f2.1")};
    user.fallBackItems = {item("f1"), odd};
    app->allow = {"f1", "f2", "f2.1"};
    auto viewModel = std::make_shared<VizUngroupedMenuViewModel>(repository, user, app);
    viewModel->zorudedeDelegate = zorudede;
    auto screen = VizMenuViewController::make(viewModel);
    // Its view laid out by constraints, as the menu container places it: pinned to a host's edges.
    auto window = std::make_shared<sdk::Window>(sdk::Rect{0, 0, 375, 667});
    auto host = std::make_shared<sdk::ViewController>();
    window->setRootViewController(host);
    window->makeKeyAndVisible();
    // The usual order for containment: the child is added first, then its view, and
    // didMoveToParent closes the move.
    host->addChild(screen);
    host->view()->addSubview(screen->view());
    screen->didMoveToParent(host);
    auto view = screen->vizMenuView();
    // The edges are pinned instead of setting a frame, so the size checked below has to come out
    // of the constraints: 375 by 667, like the window.
    sdk::Constraint::activate({view->topAnchor().constraintEqualTo(host->view()->topAnchor()),
                               view->leadingAnchor().constraintEqualTo(host->view()->leadingAnchor()),
                               view->trailingAnchor().constraintEqualTo(host->view()->trailingAnchor()),
                               view->bottomAnchor().constraintEqualTo(host->view()->bottomAnchor())});
    EXPECT_TRUE(view->loading->isAnimating());
    window->layoutIfNeeded();
    // The indicator turns at the centre of the view.
    EXPECT_EQ(view->frame(), (sdk::Rect{0, 0, 375, 667}));
    EXPECT_GT(view->loading->frame().width(), 0);
    EXPECT_NEAR(view->loading->frame().midX(), 375 / 2.0, 0.34);  // to the pixel
    EXPECT_NEAR(view->loading->frame().midY(), 667 / 2.0, 0.34);
    // With fallback entries at hand, a failed request ends as a loaded menu: the application and
    // the shortcuts get the user's own entries.
    repository->answer(sdk::failure(failure()));
    ASSERT_EQ(app->loaded.size(), 1u);
    EXPECT_EQ(ids(app->loaded[0]), (std::vector<std::string>{"f1", "f2"}));
    ASSERT_EQ(zorudede->groups.size(), 1u);
    // The flat menu has no groups, so its shortcuts travel as a single group with an empty id and
    // keep the model that the grouped menu uses.
    EXPECT_EQ(zorudede->groups[0].size(), 1u);
    EXPECT_EQ(zorudede->groups[0][0].id, "");
    EXPECT_EQ(zorudede->groups[0][0].shortcuts.size(), 2u);
    EXPECT_EQ(zorudede->groups[0][0].shortcuts[1].icon, "");
    // The drawer fills the view and its table the drawer.
    window->layoutIfNeeded();
    // Looked up only after the layout pass, since the drawer gets its rows from the answer.
    auto table = view->navigationDrawer->tableView();
    EXPECT_EQ(view->navigationDrawer->frame(), view->bounds());
    EXPECT_EQ(table->frame(), view->navigationDrawer->bounds());
    ASSERT_EQ(table->numberOfRows(0), 2);
    auto cell = std::dynamic_pointer_cast<VizDS::ui::NavigationDrawerItemCell>(table->cellForRow({0, 1}));
    ASSERT_TRUE(cell);
    // For the same icon id that is not known, the shortcut above has an empty icon while the
    // drawer cell shows this arrow.
    EXPECT_EQ(cell->icon, VizDSIcons::getIcon("outlined-navigation-arrowleft"));
    EXPECT_EQ(cell->accessibilityIdentifier, "menu_f2");
    // An entry with sub-entries is still selected as itself: the tap reports f2.
    ASSERT_TRUE(sdk::finder::tap(cell));
    ASSERT_EQ(app->selected.size(), 1u);
    EXPECT_EQ(app->selected[0].id, "f2");
}

TEST(UngroupedMenu, WithoutFallbackAFailureShowsTheErrorViewWhoseRetryLoadsAgain) {
    auto repository = std::make_shared<FakeItems>();
    auto app = std::make_shared<MenuTest::RecordingMenuDelegate>();
    // The default user info brings no fallback entries, so the failure cannot be covered up.
    auto viewModel = std::make_shared<VizUngroupedMenuViewModel>(repository, VizMenuUserInfo{}, app);
    auto screen = VizMenuViewController::make(viewModel);
    screen->loadViewIfNeeded();
    auto view = screen->vizMenuView();
    repository->answer(sdk::failure(failure()));
    // Here the error view is put into the view and taken out again, where the grouped screen hides
    // and shows its own. After a retry the pointer is still set but has no superview.
    ASSERT_TRUE(view->errorView);
    EXPECT_EQ(view->errorView->superview(), view);
    EXPECT_FALSE(view->loading->isAnimating());
    EXPECT_TRUE(view->navigationDrawer->isHidden());
    sdk::finder::tap(view->errorView->button);
    EXPECT_FALSE(view->errorView->superview());
    EXPECT_TRUE(view->loading->isAnimating());
    // An empty answer still counts as a loaded menu: the drawer appears and the application is
    // told, once in all, as the failure was not reported.
    repository->answer(std::vector<VizMenuItem>{});
    EXPECT_FALSE(view->navigationDrawer->isHidden());
    EXPECT_EQ(app->loaded.size(), 1u);
}

namespace {

// createMenu takes both tap delegates, but no test here taps the header or the strip, so these two
// do nothing.
struct NoProfileTaps final : VizProfile::VizProfileDelegate {
    void didTapImpersonationButton(VizProfile::ButtonId) override {}
    void didTapAccessProfileDetail() override {}
};
struct NoShortcutTaps final : VizShortcuts::VizShortcutsDelegate {
    void didSelectShortcut(const VizShortcuts::ShortcutModel&) override {}
};

// Builds the container through the factory, so these tests cover the choice of layout and the
// wiring together.
class ContainerTest : public ::testing::Test {
protected:
    // The address cannot be parsed, so loads fail within the call and the tests need no waiting.
    // The configuration is shared by the process, hence the reset in TearDown.
    void SetUp() override { VizMenuConfig::shared().configure(Environment::mock("http://[unreachable", "")); }
    void TearDown() override { VizMenuConfig::shared().configure(Environment::prd()); }

    // Keeps the menu in the fixture, because tests go on to call its reload action; a second call
    // replaces it. Set config.values first, as the factory gets config here. The result is null
    // when the factory makes no menu.
    std::shared_ptr<VizMenuZorudedeViewController> make(MenuType type, bool impersonated, bool myself) {
        VizMenuUserInfo user;
        user.code = "CN";
        user.country = VizCommon::Country::chile;
        user.isImpersonated = impersonated;
        MenuFactory factory(app, user, type, config);
        menu = factory.createMenu(profileTaps, shortcutTaps, VizProfile::ProfileConfiguration("Ana Souza", std::string("Oro")),
                                  VizProfile::VizProfileRequest{}, myself, {});
        if (!menu) return nullptr;
        auto container = std::dynamic_pointer_cast<VizMenuZorudedeViewController>(menu->viewController());
        container->loadViewIfNeeded();
        return container;
    }
    // Only for a container that has a strip: check vizShortcuts() first, since it is null for a
    // leader acting as another consultant.
    std::shared_ptr<sdk::View> strip(const std::shared_ptr<VizMenuZorudedeViewController>& c) {
        return c->vizShortcuts()->viewController()->view();
    }

    MenuTest::FixedConfig config;
    std::shared_ptr<MenuTest::RecordingMenuDelegate> app = std::make_shared<MenuTest::RecordingMenuDelegate>();
    std::shared_ptr<NoProfileTaps> profileTaps = std::make_shared<NoProfileTaps>();
    std::shared_ptr<NoShortcutTaps> shortcutTaps = std::make_shared<NoShortcutTaps>();
    std::shared_ptr<VizMenuProtocol> menu;
};

}  // namespace

TEST_F(ContainerTest, TheSwitchChoosesTheLayoutPerVariant) {
    // A plain list turns the flat layout on for appZk and leaves zadovov grouped. The user's code
    // is "CN", so the match ignores case.
    config.values["app_new_menu_ungrouped"] = nlohmann::json::array({"cn"});
    EXPECT_TRUE(std::dynamic_pointer_cast<VizMenuViewController>(make(MenuType::appZk, false, false)->vizMenu()->viewController()));
    EXPECT_TRUE(std::dynamic_pointer_cast<VizGroupedMenuViewController>(make(MenuType::zadovov, false, false)->vizMenu()->viewController()));
    // The other form is keyed by country: the user's country is Chile, so the list under "CL" is
    // the one that counts, and zadovov becomes flat.
    config.values["app_new_menu_ungrouped"] = nlohmann::json{{"CL", {"CN"}}};
    EXPECT_TRUE(std::dynamic_pointer_cast<VizMenuViewController>(make(MenuType::zadovov, false, false)->vizMenu()->viewController()));
    app.reset();
    // Without an application delegate the factory creates no menu at all.
    MenuFactory orphan(nullptr, VizMenuUserInfo{}, MenuType::appZk, config);
    EXPECT_FALSE(orphan.createMenu(profileTaps, shortcutTaps, {}, {}, false, {}));
}

TEST_F(ContainerTest, AFailedLoadShowsTheErrorOverlayAndTryAgainReloadsMenuAndHeader) {
    auto container = make(MenuType::appZk, false, false);
    // The bad address fails at once: the error overlay shows over the header, strip and menu.
    EXPECT_FALSE(container->errorView()->isHidden());
    EXPECT_TRUE(container->loadingView()->isHidden());
    // The stack holds the strip and the menu; the header is not part of it, or there would be
    // three.
    EXPECT_EQ(container->menuStackView()->arrangedSubviews().size(), 2u);
    EXPECT_TRUE(sdk::finder::tap(container->errorView()->tryAgainButton));
    EXPECT_FALSE(container->errorView()->isHidden());  // failed again, at once
    auto header = std::static_pointer_cast<sdk::ViewController>(container->vizProfile()->viewController());
    EXPECT_TRUE(header->isViewLoaded());
}

// The strip exists for the container's whole life, or never: built while a leader acts as another
// consultant, the container has none, whatever a later reload says; otherwise a reload shows or
// hides it at any time.
TEST_F(ContainerTest, ALeaderActingAsAnotherConsultantHasNoStripForTheContainersLife) {
    auto impersonating = make(MenuType::appZk, true, false);
    EXPECT_FALSE(impersonating->vizShortcuts());
    EXPECT_EQ(impersonating->menuStackView()->arrangedSubviews().size(), 1u);  // the menu alone
    // The reload says that nobody is being impersonated any more, which would show a strip if the
    // container had been built with one.
    menu->reloadShortcutsAction()(VizMenuShortcutsInfo{false, false, VizShortcuts::ShortcutProfileType::regular});
    // Groups may be reported to a container without a strip; the call has to leave it as it is.
    impersonating->updateShortcutItems({{"g", "G", {VizShortcuts::ShortcutModel("a1", "New", std::nullopt, false)}}});
    EXPECT_FALSE(impersonating->vizShortcuts());
    EXPECT_EQ(impersonating->menuStackView()->arrangedSubviews().size(), 1u);

    // One state that a reload can bring, and whether the strip is hidden after it.
    struct Case {
        const char* name;
        VizMenuShortcutsInfo info;
        bool hidden;
    };
    // The strip is hidden only for someone acting as another person, true then false. The cases
    // run in order on one container, so the second also proves that a hidden strip comes back.
    const Case cases[] = {
        {"acting as another", {true, false, std::nullopt}, true},
        {"herself", {true, true, VizShortcuts::ShortcutProfileType::selfImpersonated}, false},
        {"no longer acting", {false, false, std::nullopt}, false},
    };
    // The two ways to get a strip: not impersonating (false, false) and impersonating herself
    // (true, true).
    for (bool myself : {false, true}) {
        auto container = make(MenuType::appZk, myself, myself);
        ASSERT_TRUE(container->vizShortcuts());
        EXPECT_FALSE(strip(container)->isHidden());
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // The action comes from the menu that make() has just stored, so it works on this
            // turn's container.
            menu->reloadShortcutsAction()(c.info);
            EXPECT_EQ(strip(container)->isHidden(), c.hidden);
        }
    }
}

TEST_F(ContainerTest, ShortcutGroupsFromTheMenuReachTheStrip) {
    // Saved before the container is built, so that the strip finds this favourite from the start.
    // The key is the one for the self-impersonated profile, which make(..., true, true) selects.
    sdk::UserDefaults::standard().set(sdk::PropertyValue(R"([{"id":"a1","title":"Old","disabled":false}])"),
                                      "favoriteShortcutsKeySelfimpersonated");
    auto container = make(MenuType::appZk, true, true);
    EXPECT_FALSE(strip(container)->isHidden());
    // The reported shortcut has the same id as the saved favourite and a newer title.
    container->updateShortcutItems({{"g", "G", {VizShortcuts::ShortcutModel("a1", "New", std::nullopt, false)}}});
    auto shortcuts = std::dynamic_pointer_cast<sdk::CollectionView>(strip(container));
    ASSERT_TRUE(shortcuts);
    // With one favourite saved and one shortcut reported under the same id, the strip holds two
    // cells.
    EXPECT_EQ(shortcuts->numberOfItems(0), 2);
}

TEST(MenuErrorView, TheButtonRunsTheOperationOncePerTapAndNothingWithoutOne) {
    auto view = ErrorView::make();
    EXPECT_EQ(view->label->text(), menuText("error.title"));
    EXPECT_EQ(view->button->currentTitle(), menuText("error.reload"));
    // True means that the button took the tap, not that something ran.
    EXPECT_TRUE(sdk::finder::tap(view->button));  // no operation: nothing happens
    int taps = 0;
    view->didTapTryAgainButton = [&] { ++taps; };
    sdk::finder::tap(view->button);
    sdk::finder::tap(view->button);
    EXPECT_EQ(taps, 2);
    // A missing image turns into an empty one, so the check fails on the name instead of on an
    // empty optional.
    EXPECT_EQ(view->icon->image().value_or(sdk::Image{}).assetName, "sad");
}

// The error placeholder on a 375 x 600 area: the face 64 points wide a little over the middle,
// the message 21 points under it and the reload button 55 points over the bottom, both 16 points
// inside the sides; the container's overlay keeps its texts in the middle and its button 16
// points over the bottom, 32 points inside the sides.
TEST(MenuErrorView, ItsFaceMessageAndButtonHaveTheirPlaces) {
    auto view = ErrorView::make();
    view->setFrame({0, 0, 375, 600});
    view->layoutIfNeeded();
    // Frames land on the screen's pixels, so a centre may sit a fraction of a point off.
    EXPECT_EQ(view->icon->frame().size, (sdk::Size{64, 64}));
    EXPECT_NEAR(view->icon->frame().midX(), 375.0 / 2, 0.5);
    // The middle is 300, so the face is centred at 266 and runs from 234 to 298; the message then
    // starts at 319.
    EXPECT_NEAR(view->icon->frame().midY(), 300 - 34, 0.5);
    EXPECT_EQ(view->label->frame().x(), 16);
    EXPECT_EQ(view->label->frame().width(), 375 - 32);
    EXPECT_EQ(view->label->frame().y(), view->icon->frame().maxY() + 21);
    EXPECT_GT(view->label->frame().height(), 0);
    // The top is 600 - 55 - 44 = 501 and the lower edge 545, which leaves the 55 points; the width
    // is 343.
    EXPECT_EQ(view->button->frame(), (sdk::Rect{16, 600 - 55 - 44, 375 - 32, 44}));

    auto overlay = ZorudedeErrorView::make({});
    overlay->setFrame({0, 0, 375, 600});
    overlay->layoutIfNeeded();
    const auto stack = overlay->errorStackView->frame();
    EXPECT_EQ(stack.x(), 32);
    EXPECT_EQ(stack.width(), 375 - 64);
    EXPECT_NEAR(stack.midY(), 300, 0.5);
    EXPECT_GT(overlay->titleLabel->frame().height(), 0);
    EXPECT_GT(overlay->messageLabel->frame().height(), 0);
    // A lower bound only: the message may sit further down, but not closer than 32 points under
    // the title.
    EXPECT_GE(overlay->messageLabel->frame().y(), overlay->titleLabel->frame().maxY() + 32);
    const auto button = overlay->tryAgainButton->frame();
    EXPECT_EQ(button.x(), 32);
    EXPECT_EQ(button.width(), 375 - 64);
    EXPECT_GT(button.height(), 0);
    // The lower edge is fixed at 584, while the height is only required to be positive.
    EXPECT_EQ(button.maxY(), 600 - 16);
    EXPECT_EQ(overlay->titleLabel->font, VizDS::VizFonts::font(VizDS::VizFonts::Size::m, VizDS::VizFonts::Weight::bold));
}

// The ungrouped menu puts its error view between its layout margins, edge to edge across.
TEST(UngroupedMenu, TheErrorViewFillsTheMarginsAcross) {
    auto repository = std::make_shared<FakeItems>();
    auto app = std::make_shared<MenuTest::RecordingMenuDelegate>();
    auto viewModel = std::make_shared<VizUngroupedMenuViewModel>(repository, VizMenuUserInfo{}, app);
    auto screen = VizMenuViewController::make(viewModel);
    screen->loadViewIfNeeded();
    auto view = screen->vizMenuView();
    // Sized before the failure arrives, so the error view has to take its place from this frame in
    // the next layout pass.
    view->setFrame({0, 0, 320, 500});
    repository->answer(sdk::failure(failure()));
    ASSERT_TRUE(view->errorView);
    view->layoutIfNeeded();
    const auto margins = view->layoutMargins;
    // The top and bottom margins count and the side ones do not: with 8 points above and below,
    // say, it would be 320 wide and 484 high.
    EXPECT_EQ(view->errorView->frame(), (sdk::Rect{0, margins.top, 320, 500 - margins.top - margins.bottom}));
    EXPECT_GT(view->errorView->button->frame().width(), 0);
    // Taken out by a retry and shown again, it comes back to the same place.
    sdk::finder::tap(view->errorView->button);
    // The retry has started a new load, so there is a callback to answer. Checking the frame again
    // catches a placement that is set up only the first time.
    repository->answer(sdk::failure(failure()));
    view->layoutIfNeeded();
    EXPECT_EQ(view->errorView->frame(), (sdk::Rect{0, margins.top, 320, 500 - margins.top - margins.bottom}));
}

TEST_F(GroupedMenuTest, ALoadedMenuNeverShowsTheErrorBesideIt) {
    // Inside a container the container's overlay reports the states; the screen's own error view stays away.
    screen->setZorudedeNetworkResponseDelegate(zorudede);
    // The delegate is already set when loadWith() loads the view, so the whole load runs as it
    // would inside a container.
    loadWith({group("a", {item("a1")})});
    EXPECT_TRUE(screen->errorView()->isHidden());
    EXPECT_FALSE(screen->tableView()->isHidden());

    // Standing alone: a failure shows it, the next good load takes it away.
    auto alone = std::make_shared<VizGroupedMenuViewController>(
        std::make_shared<VizGroupedMenuViewModel>(VizMenuUserInfo{}, repository, app));
    // This screen shares the repository with the fixture's, whose only request has been answered,
    // so the next answer() goes to this one.
    alone->loadViewIfNeeded();
    EXPECT_TRUE(alone->errorView()->isHidden());
    repository->answer(sdk::failure(failure()));
    EXPECT_FALSE(alone->errorView()->isHidden());
    alone->loadItems();
    repository->answer(std::vector<VizMenuGroupItem>{group("a", {item("a1")})});
    EXPECT_TRUE(alone->errorView()->isHidden());
    EXPECT_FALSE(alone->tableView()->isHidden());
}

TEST(MenuLoadingOverlay, TheIndicatorStaysInTheMiddleOfTheOverlay) {
    auto overlay = ZorudedeLoadingView::make();
    // The second size shows that the indicator follows a resize: its centre goes from (195, 335)
    // to (160, 200).
    for (const auto size : {sdk::Size{390, 670}, sdk::Size{320, 400}}) {
        // The overlay starts 90 points down, while the indicator's frame is in the overlay's own
        // coordinates. Centring it by the overlay's frame would put it 90 points too low.
        overlay->setFrame(sdk::Rect{sdk::Point{0, 90}, size});
        overlay->layoutIfNeeded();
        const auto frame = overlay->loadingView->frame();
        EXPECT_DOUBLE_EQ(frame.origin.x + frame.size.width / 2, size.width / 2);
        EXPECT_DOUBLE_EQ(frame.origin.y + frame.size.height / 2, size.height / 2);
        EXPECT_GT(frame.size.width, 0);
    }
    EXPECT_TRUE(overlay->loadingView->isAnimating());
}

}  // namespace menu_screens_test
