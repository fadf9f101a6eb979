// ZVProfileV2ContainerTest.cpp — the profile container's header texts: name, cycle number and
// dates, days remaining and role line, the loads behind them, and the modules of other areas
// that the screen hosts through its hooks.
#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/system/URLOpener.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>
#include <sdk/testing/Testing.h>

#include <algorithm>

#include "features/profile/ZVProfileText.h"
#include "features/profile/profile/ZVProfileV2Container.h"
#include "features/profile/profile/ZVProfileV2ViewController.h"
#include "platform/uikit/Tabs.h"
#include "platform/authentication/user/ZVUserBuilders.h"

namespace Zadovov::profile::zv_profile_v2_container_test {
namespace {

// Keeps the requests in order as "user <id>" and "profile <id>" and answers inside the call. An
// answer that is not set leaves the request open for good, so a test can make one load fail
// without the other taking part. Credit and leader requests neither answer nor leave a trace.
class FakeUsers final : public GraphQLUserClientProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    std::optional<Result<UserForProfile>> profile;
    std::optional<Result<User>> user;
    std::vector<std::string> asked;
    void fetchUser(const std::string& id, std::optional<int64_t>, std::function<void(Result<User>)> c) override {
        asked.push_back("user " + id);
        if (user) c(*user);
    }
    void fetchUserLogin(const std::string&, std::function<void(Result<User>)>) override {}
    void fetchUserProfile(const std::string& id, std::function<void(Result<UserForProfile>)> c) override {
        asked.push_back("profile " + id);
        if (profile) c(*profile);
    }
    void fetchCreditData(const std::string&, std::function<void(Result<CreditData>)>) override {}
    void fetchLeader(const std::string&, std::function<void(Result<Leader>)>) override {}
};

// Builds consultant 1001 with a cycle and one commercial structure. The name has mixed capitals
// and accents, and the structure and its parent have different names, so a test can see which of
// the two a text was taken from. The level is left out when none is given, which changes the role
// line.
ZVUser person(std::int64_t cycleId, const std::string& profileText, std::optional<std::string> level) {
    ZVUser user(1001);
    user.name = "ana PÉREZ gómez";
    user.userProfileString = profileText;
    user.currentCycleGQL = std::make_shared<ZVUserCycle>();
    user.currentCycleGQL->cycleId = cycleId;
    user.currentCycleGQL->dateStart = "2024-05-01T00:00:00Z";
    // The two dates write their offset differently, "Z" and "+0000"; the header has to read both.
    user.currentCycleGQL->dateEnd = "2024-05-21T00:00:00+0000";
    user.currentCycleGQL->daysToEndDate = "1";
    ZVDolmModelCommercialStructure structure;
    structure.code = 77;
    structure.name = "Grupo Norte";
    if (level) structure.level = ZVStructureLevel{*level, std::nullopt};
    structure.parent = std::make_shared<ZVDolmModelSellerCommercialStructure>();
    structure.parent->name = "Sector 12";
    user.structures = std::vector<ZVDolmModelCommercialStructure>{structure};
    return user;
}

// The viewed person is usually 1001 and the signed-in one 2002, so the container takes the profile
// for another person's. Tests about her own profile replace signedInUser. Without a given client
// each call gets a fresh one with no answers, so its loads stay open.
std::shared_ptr<ZVProfileV2ContainerViewModel> model(std::optional<ZVUser> user, ZVCountryType country,
                                                     std::shared_ptr<FakeUsers> users = std::make_shared<FakeUsers>()) {
    auto m = std::make_shared<ZVProfileV2ContainerViewModel>(std::move(user), "", users);
    m->country = [country] { return country; };
    m->signedInUser = [] { return std::optional<ZVUser>(ZVUser(2002)); };
    return m;
}

}  // namespace

TEST(ZVProfileV2ContainerViewModel, HeaderTextsOfAPerson) {
    auto m = model(person(202407, "ZK", std::nullopt), ZVCountryType::argentina);
    EXPECT_EQ(m->tagType, "Perfil 1001");
    // Each word gets one capital and the rest in small letters, accented letters included: "PÉREZ"
    // becomes "Pérez".
    EXPECT_EQ(m->nameText(), "Ana Pérez Gómez");
    // The number is the last two digits of the cycle id, so 202407 gives "07". Malaysia drops the
    // leading zero and shows "7", while 202412 gives "12" there because nothing is dropped.
    EXPECT_EQ(m->cycleNumberText(), "07");
    EXPECT_EQ(m->cycleStartDateText(), "01/05/2024");
    EXPECT_EQ(m->cycleEndDateText(), "21/05/2024");
    // The day count arrives as text and picks the word that follows it: "1" takes the singular,
    // and the "0" of a later test takes the plural.
    EXPECT_EQ(m->daysRemainingText(), "1" + profileText("my_cycle.day_singular"));
    EXPECT_EQ(m->roleLineText(), m->codeText() + " | " + m->sectorText());
    EXPECT_EQ(m->sectorText(), profileText("profile.sector") + ": Grupo Norte");
    EXPECT_EQ(model(person(202407, "ZK", std::nullopt), ZVCountryType::malaysia)->cycleNumberText(), "7");
    EXPECT_EQ(model(person(202412, "ZK", std::nullopt), ZVCountryType::malaysia)->cycleNumberText(), "12");
}

TEST(ZVProfileV2ContainerViewModel, RoleLinesByStructureLevelAndRole) {
    // At level "3" the structure is her group: its code 77 makes the group text, and the sector is
    // taken from the parent, "Sector 12". Without a level there is no group part, and the sector
    // is the structure's own name.
    auto group = model(person(202407, "LIDER", "3"), ZVCountryType::chile);
    EXPECT_EQ(group->roleLineText(), group->codeText() + " | " + group->groupText() + " | " + group->sectorText());
    EXPECT_EQ(group->groupText(), profileText("profile.detail_group") + ": 77");
    EXPECT_EQ(group->sectorText(), profileText("profile.sector") + ": Sector 12");
    // Same structure and level, but the role "GV" reduces the line to the code alone.
    auto manager = model(person(202407, "GV", "3"), ZVCountryType::chile);
    EXPECT_EQ(manager->roleLineText(), manager->codeText());
}

TEST(ZVProfileV2ContainerViewModel, WithoutAPersonEverythingIsADash) {
    auto m = model(std::nullopt, ZVCountryType::argentina);
    EXPECT_EQ(m->nameText(), profileText("none-symbol"));
    EXPECT_EQ(m->cycleNumberText(), "--");
    EXPECT_EQ(m->cycleStartDateText(), "--");
    EXPECT_EQ(m->daysRemainingText(), "--");
    // Both parts are empty without a person, and the separator is still put between them.
    EXPECT_EQ(m->roleLineText(), " | ");
    std::string failure;
    m->onInformationFailed = [&](const std::string& text) { failure = text; };
    // With no person there is nobody to ask for, so the failure is reported at once with the
    // generic text and the screen is not left waiting.
    m->loadUser();
    EXPECT_EQ(failure, profileText("error_generic"));
}

TEST(ZVProfileV2ContainerViewModel, TheLoadedProfileGivesItsCycleUnlessASubcycleIsThere) {
    auto users = std::make_shared<FakeUsers>();
    UserForProfile loaded;
    // The loaded cycle runs in June and the person's own in May, so the dates show which of the
    // two the header used.
    loaded.cycle = UserCycle{202407, "2024-06-01T00:00:00Z", "2024-06-21T00:00:00Z", "0", std::nullopt};
    users->profile = Result<UserForProfile>::success(loaded);
    auto m = model(person(202407, "ZK", std::nullopt), ZVCountryType::argentina, users);
    std::optional<bool> hasSubcycle;
    m->onUserForProfileLoaded = [&](bool s) { hasSubcycle = s; };
    // The flag chooses whose profile is asked for: false asks for the viewed 1001, and true, used
    // further down, for the signed-in 2002.
    m->loadUserForProfile(false);
    EXPECT_EQ(users->asked, std::vector<std::string>{"profile 1001"});
    EXPECT_EQ(hasSubcycle, false);
    EXPECT_EQ(m->cycleStartDateText(), "01/06/2024");
    EXPECT_EQ(m->daysRemainingText(), "0" + profileText("my_cycle.days_plural"));
    // The subcycle is put on the person's own cycle, not on the loaded profile, and its start, 8
    // May, now comes before the loaded 1 June.
    m->user->currentCycleGQL->subcycle = std::make_shared<ZVUserSubcycle>();
    m->user->currentCycleGQL->subcycle->dateStart = "2024-05-08T00:00:00Z";
    EXPECT_EQ(m->cycleStartDateText(), "08/05/2024");
    // This date is in the form the header displays, not the one it reads. The end shows "--" and
    // does not fall back to the end of the whole cycle.
    m->user->currentCycleGQL->subcycle->dateEnd = "14/05/2024";
    EXPECT_EQ(m->cycleEndDateText(), "--");
    users->profile = Result<UserForProfile>::error("down");
    bool failed = false;
    m->onUserForProfileFailed = [&] { failed = true; };
    m->loadUserForProfile(true);
    EXPECT_TRUE(failed);
    EXPECT_EQ(users->asked.back(), "profile 2002");
    // The failed load leaves the earlier profile in place, so the header keeps its texts.
    EXPECT_TRUE(m->userForProfile.has_value());
}

TEST(ZVProfileV2ContainerViewModel, SalesAmountOnlyInMalaysiaWithTheFlag) {
    auto m = model(person(1, "ZK", std::nullopt), ZVCountryType::chile);
    m->vaskGrowthPathEnabled = [] { return true; };
    // The flag is on here as well, so the country alone closes the sales amount in Chile.
    EXPECT_FALSE(m->isSalesAmountAvailable());
    auto my = model(person(1, "ZK", std::nullopt), ZVCountryType::malaysia);
    my->vaskGrowthPathEnabled = [] { return true; };
    EXPECT_TRUE(my->isSalesAmountAvailable());
}

// Puts fake hooks in place for one test and restores the executable's afterwards.
class HostedModules : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = ZVProfileHooks::shared();
        // She is looking at her own profile.
        sdk::UserDefaults::standard().set(sdk::PropertyValue(person(1, "ZK", std::nullopt).storedText()), std::string(kZVUserKey));
    }
    void TearDown() override { ZVProfileHooks::shared() = saved_; }
    // Loading the view already calls the hooks that make the embedded modules, so a test has to
    // set its hooks before open() and can check them as soon as it returns.
    std::shared_ptr<ZVProfileV2ContainerViewController> open(bool = false, ZVCountryType country = ZVCountryType::argentina) {
        auto m = model(person(1, "ZK", std::nullopt), country);
        auto screen = std::make_shared<ZVProfileV2ContainerViewController>(m);
        screen->loadViewIfNeeded();
        return screen;
    }
    ZVProfileHooks saved_;
};

// The tab area holds the sliding tabs, whose one page, shown alone without its bar, is the
// profile page of the viewed consultant; in Malaysia the area has no page and shrinks.
TEST_F(HostedModules, TheTabAreaShowsTheProfilePageExceptInMalaysia) {
    auto screen = open();
    auto tabs = screen->slidingTabsViewController();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->parent(), screen);
    EXPECT_EQ(tabs->view()->superview(), screen->tabsView);
    // The tabs hold their source weakly. The view model is its owner and has to outlive the tabs'
    // use of it, or they would be left without a page.
    auto source = tabs->dataSource.lock();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source, screen->viewModel->dataSource());
    EXPECT_EQ(source->container(), screen->viewModel);
    ASSERT_EQ(source->tabs().size(), 1u);
    EXPECT_EQ(tabs->viewSegmentedControl->superview(), nullptr);
    EXPECT_EQ(tabs->viewSeparator->superview(), nullptr);
    EXPECT_EQ(tabs->activeTab, 0);
    auto page = screen->profilePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(tabs->pageViewController()->viewControllers().front(), page);
    ASSERT_NE(page->viewModel(), nullptr);
    EXPECT_EQ(page->viewModel()->user.code, 1001);
    // Shown, the page built its rows: her own profile, orders first.
    sdk::test::drainMainQueue();
    ASSERT_FALSE(page->viewModel()->items.empty());
    EXPECT_EQ(page->viewModel()->options().front(), ZVProfileOption::orders);
    EXPECT_GT(screen->bottomMenuHeight->constant, ZVProfileV2ContainerViewController::collapsedTabsHeight);

    auto malaysia = open(false, ZVCountryType::malaysia);
    EXPECT_EQ(malaysia->profilePage(), nullptr);
    // In Malaysia the tabs controller is still there, but it has no source, so code that goes
    // through it must allow for a missing page.
    ASSERT_NE(malaysia->slidingTabsViewController(), nullptr);
    EXPECT_EQ(malaysia->slidingTabsViewController()->dataSource.lock(), nullptr);
    EXPECT_EQ(malaysia->bottomMenuHeight->constant, ZVProfileV2ContainerViewController::collapsedTabsHeight);
    EXPECT_EQ(malaysia->creditDataModule, nullptr);
}

// A person loaded later (a member opened from her group) gets a page source of her own, which
// the tabs show from its first page.
TEST_F(HostedModules, ALoadedPersonGetsAPageOfHerOwn) {
    auto screen = open();
    // Holding the first source keeps it alive, so the comparison below is between two living
    // objects and cannot be confused by a reused address.
    const auto first = screen->viewModel->dataSource();
    auto member = person(1, "ZK", std::nullopt);
    member.code = 4004;
    screen->viewModel->setUser(member);
    // The new source reaches the tabs through the main queue, so the screen is compared only after
    // draining.
    sdk::test::drainMainQueue();
    const auto second = screen->viewModel->dataSource();
    EXPECT_NE(second, first);
    EXPECT_EQ(screen->slidingTabsViewController()->dataSource.lock(), second);
    ASSERT_NE(screen->profilePage(), nullptr);
    EXPECT_EQ(screen->profilePage()->viewModel()->user.code, 4004);
    EXPECT_EQ(screen->slidingTabsViewController()->pageViewController()->viewControllers().front(), screen->profilePage());
    // Without a person there is nobody to show a page for, so no source is made at all.
    ZVProfileV2ContainerViewModel nobody(std::nullopt, "");
    EXPECT_EQ(nobody.dataSource(), nullptr);
}

TEST_F(HostedModules, GrowthModulesAreEmbeddedAndCollapseWhenTheyHide) {
    // Each hook moves the callbacks it is given into these variables, and the test then plays the
    // part of the growth modules by calling them at moments of its choice.
    std::function<void()> hideConsultant, hideLeader;
    std::function<void(std::shared_ptr<sdk::ViewController>)> showCurrentCycle;
    std::vector<std::int64_t> asked;
    auto& hooks = ZVProfileHooks::shared();
    hooks.makeConsultantGrowthModule = [&](const ZVUser& user, ZVGrowthModuleEvents events) {
        asked.push_back(user.code);
        hideConsultant = std::move(events.hideModule);
        // The real event takes the module and an optional growth record. This test is about the
        // slot and not the record, so the wrapper passes none.
        showCurrentCycle = [current = std::move(events.showCurrentCycle)](std::shared_ptr<sdk::ViewController> module) {
            current(std::move(module), std::nullopt);
        };
        return std::make_shared<sdk::ViewController>();
    };
    hooks.makeLeaderGrowthModule = [&](const ZVUser& user, ZVGrowthModuleEvents events) {
        asked.push_back(user.code);
        hideLeader = std::move(events.hideModule);
        return std::make_shared<sdk::ViewController>();
    };
    auto screen = open(false);
    // Each of the two hooks is called once while the view loads, and both get the person being
    // viewed, not the signed-in 2002.
    EXPECT_EQ(asked, (std::vector<std::int64_t>{1001, 1001}));
    ASSERT_NE(screen->consultantGrowthModule, nullptr);
    ASSERT_NE(screen->leaderGrowthModule, nullptr);
    EXPECT_EQ(screen->consultantGrowthModule->parent().get(), screen.get());
    EXPECT_EQ(screen->consultantHeight->constant, ZVProfileV2ContainerViewController::consultantGrowthHeight);
    EXPECT_EQ(screen->leaderHeight->constant, ZVProfileV2ContainerViewController::leaderGrowthHeight);
    // Her current cycle's holder stands open with its spinner turning until the module comes.
    EXPECT_EQ(screen->currentCycleHeightConstraint->constant, ZVProfileV2ContainerViewController::currentCycleHeight);
    EXPECT_TRUE(screen->currentCycleActivityIndicator->isAnimating());

    // Every height the page changes, it changes over 0.3 seconds.
    const auto allOverAThirdOfASecond = [] {
        const auto& log = sdk::View::animationLog();
        // all_of is true for an empty list, so the emptiness is checked as well; otherwise a
        // change made without animation would pass.
        return !log.empty() && std::all_of(log.begin(), log.end(), [](const auto& record) { return record.duration == 0.3; });
    };
    auto cycle = std::make_shared<sdk::ViewController>();
    // The log is shared by all views and already holds what opening the screen animated. It is
    // cleared so that just the next change is judged.
    sdk::View::clearAnimationLog();
    showCurrentCycle(cycle);
    EXPECT_TRUE(allOverAThirdOfASecond());
    EXPECT_FALSE(screen->currentCycleActivityIndicator->isAnimating());
    EXPECT_EQ(screen->currentCycleModule, cycle);
    EXPECT_EQ(cycle->parent().get(), screen.get());
    EXPECT_EQ(screen->currentCycleHeightConstraint->constant, ZVProfileV2ContainerViewController::currentCycleHeight);
    showCurrentCycle(nullptr);  // no growth record: the slot closes
    EXPECT_EQ(screen->currentCycleModule, nullptr);
    // Closing the slot also has to detach the old module from its parent, or the screen would go
    // on holding a child that it no longer shows.
    EXPECT_EQ(cycle->parent(), nullptr);
    EXPECT_EQ(screen->currentCycleHeightConstraint->constant, 0);

    // The slot is opened again first, so that hiding the consultant's module has an open slot to
    // close along with its own area.
    showCurrentCycle(cycle);
    hideConsultant();
    EXPECT_EQ(screen->consultantHeight->constant, 0);
    EXPECT_EQ(screen->currentCycleHeightConstraint->constant, 0);
    // The record may arrive after the module has asked to be hidden. The hidden state wins, or the
    // cycle would open again under an area that is gone.
    showCurrentCycle(std::make_shared<sdk::ViewController>());  // a late record keeps the area closed
    EXPECT_EQ(screen->currentCycleHeightConstraint->constant, 0);
    sdk::View::clearAnimationLog();
    hideLeader();
    EXPECT_EQ(screen->leaderHeight->constant, 0);
    // The leader's area changes alone, in one animation, and the consultant's areas are not
    // animated again.
    EXPECT_EQ(sdk::View::animationLog().size(), 1u);
    EXPECT_TRUE(allOverAThirdOfASecond());

    // The hooks' callbacks outlive the screen in these variables. Once it is gone they must find
    // that out and do nothing, so they cannot rely on the screen being alive. The calls are made
    // only if nothing else still holds it.
    std::weak_ptr<ZVProfileV2ContainerViewController> gone = screen;
    screen.reset();
    if (gone.expired()) {
        hideConsultant();  // the screen is gone: nothing happens
        hideLeader();
        showCurrentCycle(cycle);
    }
}

// A growth module that cannot load its record shows the profile's data error, in words of its
// own and without a button; one that loads shows nothing.
TEST_F(HostedModules, AGrowthModulesFailedLoadShowsTheProfileDataError) {
    auto& hooks = ZVProfileHooks::shared();
    std::function<void(bool)> isErrorView;
    hooks.makeConsultantGrowthModule = [&](const ZVUser&, ZVGrowthModuleEvents events) {
        isErrorView = std::move(events.isErrorView);
        return std::make_shared<sdk::ViewController>();
    };
    // Leaves the consultant's module as the only one that can report an error here.
    hooks.makeLeaderGrowthModule = nullptr;
    auto screen = open(false);
    ASSERT_TRUE(isErrorView);
    // The callback reports both outcomes, so false must not create an error view. The view first
    // appears with the true that follows.
    isErrorView(false);
    EXPECT_EQ(screen->errorView(), nullptr);
    isErrorView(true);
    ASSERT_NE(screen->errorView(), nullptr);
    EXPECT_EQ(screen->errorView()->errorLabel->text(), profileText("error_load_profile_datos"));
    // The written-out sentence fixes the wording itself; comparing with the lookup alone would
    // pass with any text stored under that key.
    EXPECT_EQ(screen->errorView()->errorLabel->text(), "No pudimos cargar los datos del perfil.");
    EXPECT_TRUE(screen->errorView()->tryAgainButton->isHidden());
}

TEST_F(HostedModules, NoModuleWhenTheAreaGivesNone) {
    auto& hooks = ZVProfileHooks::shared();
    // There are two ways for an area to give no module: a hook that returns null, as here, and a
    // hook that is not set, as for the leader. Both must end with no child and a height of 0,
    // without calling an empty function.
    hooks.makeConsultantGrowthModule = [](const ZVUser&, ZVGrowthModuleEvents) { return std::shared_ptr<sdk::ViewController>(); };
    hooks.makeLeaderGrowthModule = nullptr;
    auto screen = open(false);
    EXPECT_EQ(screen->consultantGrowthModule, nullptr);
    EXPECT_EQ(screen->leaderGrowthModule, nullptr);
    EXPECT_EQ(screen->consultantHeight->constant, 0);
    EXPECT_EQ(screen->leaderHeight->constant, 0);
}

TEST_F(HostedModules, ThePageScrollsDownToItsLastRow) {
    auto& hooks = ZVProfileHooks::shared();
    hooks.makeConsultantGrowthModule = [](const ZVUser&, ZVGrowthModuleEvents) { return std::make_shared<sdk::ViewController>(); };
    hooks.makeLeaderGrowthModule = [](const ZVUser&, ZVGrowthModuleEvents) { return std::make_shared<sdk::ViewController>(); };
    auto m = model(person(1, "ZK", std::nullopt), ZVCountryType::argentina);
    auto screen = std::make_shared<ZVProfileV2ContainerViewController>(m);
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    // A definite size is needed, since the checks below compare the content with the visible
    // height.
    navigation->view()->setFrame(sdk::Rect(0, 0, 390, 844));
    navigation->loadViewIfNeeded();
    screen->loadViewIfNeeded();
    sdk::test::drainMainQueue();
    navigation->view()->layoutIfNeeded();
    navigation->view()->layoutIfNeeded();
    ASSERT_NE(screen->scrollView, nullptr);
    EXPECT_EQ(screen->contentView->superview().get(), screen->scrollView.get());
    EXPECT_EQ(screen->scrollView->accessibilityIdentifier, ZVProfileV2ContainerViewController::scrollIdentifier);
    // Header, two growth modules, the information card and the rows are taller than the screen.
    EXPECT_GT(screen->scrollView->contentSize().height, screen->scrollView->bounds().height());
    EXPECT_DOUBLE_EQ(screen->scrollView->contentSize().width, screen->scrollView->bounds().width());
    auto page = screen->profilePage();
    ASSERT_NE(page, nullptr);
    // The page's rows lie in the profile's own scroll, at their whole height.
    EXPECT_FALSE(page->tableView->isScrollEnabled);
    const auto rows = page->viewModel()->items.size();
    ASSERT_GT(rows, 0u);
    auto last = page->tableView->cellForRow(sdk::IndexPath{0, static_cast<int>(rows) - 1});
    ASSERT_NE(last, nullptr);
    // Converted into the scroll view, the row can be compared both with the content's end, which
    // it must not pass, and with the visible height, which it must exceed for scrolling to be
    // needed.
    const auto frame = last->convert(last->bounds(), screen->scrollView);
    EXPECT_LE(frame.maxY(), screen->scrollView->contentSize().height + 0.5);
    EXPECT_GT(frame.maxY(), screen->scrollView->bounds().height());
    EXPECT_GE(screen->tabsView->frame().height(), page->contentHeight() - 0.5);
}

TEST_F(HostedModules, OptionRowsCarryTheirIconsUnderTheSectionTitle) {
    auto screen = open();
    screen->view()->setFrame(sdk::Rect(0, 0, 390, 844));
    sdk::test::drainMainQueue();
    screen->view()->layoutIfNeeded();
    auto page = screen->profilePage();
    ASSERT_NE(page, nullptr);
    auto& table = *page->tableView;
    ASSERT_EQ(table.numberOfSections(), 1);
    auto header = std::dynamic_pointer_cast<ZVTableViewHeaderFooterView>(table.headerView(0));
    ASSERT_NE(header, nullptr);
    ASSERT_NE(header->labelTitle(), nullptr);
    EXPECT_EQ(header->labelTitle()->text(), profileText("profile.more_information"));
    // Collected in row order, so the front of each list belongs to the first row on the page.
    std::vector<std::string> icons, identifiers;
    for (int row = 0; row < table.numberOfRows(0); ++row) {
        auto cell = std::dynamic_pointer_cast<ZVProfileOptionTableViewCell>(table.cellForRow(sdk::IndexPath{0, row}));
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(cell->iconImageView()->image().has_value());
        icons.push_back(cell->iconImageView()->image()->assetName);
        // The identifier is read along with the icon so that the two can be checked against the
        // same row.
        identifiers.push_back(cell->accessibilityIdentifier);
        EXPECT_FALSE(cell->labelTitle()->text().empty());
        // The page's rows never show the "new" badge.
        EXPECT_TRUE(cell->contentNewView()->isHidden());
    }
    ASSERT_FALSE(icons.empty());
    // Her own profile: orders first.
    EXPECT_EQ(identifiers.front(), "profile.orders");
    EXPECT_EQ(icons.front(), "VizIcRequest");
}

TEST_F(HostedModules, TheDetailedLayoutOffersHerPreviousCyclesAndOpensTheirDetails) {
    // The whole set of events is kept, because this test calls several of them in the order in
    // which a growth module might.
    ZVGrowthModuleEvents consultant;
    auto& hooks = ZVProfileHooks::shared();
    hooks.makeConsultantGrowthModule = [&](const ZVUser&, ZVGrowthModuleEvents events) {
        consultant = std::move(events);
        return std::make_shared<sdk::ViewController>();
    };
    hooks.makeLeaderGrowthModule = nullptr;
    struct Opened {
        std::int64_t code;
        std::string period;
        bool previous;
        std::string title;
    };
    std::vector<Opened> opened;
    std::shared_ptr<sdk::ViewController> details;
    hooks.makeCyclesDetails = [&](const ZVUser& user, const UserGrowth& growth, bool previous, const std::string& title) {
        opened.push_back({user.code, growth.period, previous, title});
        // `details` is captured by reference and is still null at this point. The test sets it
        // later, just before it opens the details for real.
        return details;
    };
    auto m = model(person(1, "ZK", std::nullopt), ZVCountryType::argentina);
    auto screen = std::make_shared<ZVProfileV2ContainerViewController>(m);
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    navigation->view()->setFrame(sdk::Rect(0, 0, 390, 844));
    navigation->loadViewIfNeeded();
    screen->loadViewIfNeeded();
    // The module asks for more room when it shows its points in detail, and hideDetail must bring
    // back the normal height rather than close the area.
    consultant.expandToDetailedPointsLayout();
    EXPECT_EQ(screen->consultantHeight->constant, ZVProfileV2ContainerViewController::detailedGrowthHeight);
    consultant.hideDetail();
    EXPECT_EQ(screen->consultantHeight->constant, ZVProfileV2ContainerViewController::consultantGrowthHeight);

    // Opening the details before her record arrived closes the entry instead.
    screen->openPreviousCyclesDetailViewController();
    // The hook needs a growth record to build its screen, so it is not called without one.
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(screen->previousCyclesHeight->constant, 0);

    UserGrowth growth;
    // The period serves as a mark: finding "Mayo" in the view model and later in the hook shows
    // that the same record travelled from the module to the details.
    growth.period = "Mayo";
    consultant.showCurrentCycle(std::make_shared<sdk::ViewController>(), growth);
    ASSERT_TRUE(m->zkUserGrowth.has_value());
    EXPECT_EQ(m->zkUserGrowth->period, "Mayo");
    EXPECT_EQ(screen->previousCyclesHeight->constant, ZVProfileV2ContainerViewController::detailEntryHeight);
    EXPECT_EQ(screen->salesAmountHeight->constant, 0);  // the sales amount is Malaysia's, with its switch

    details = std::make_shared<sdk::ViewController>();
    screen->openPreviousCyclesDetailViewController();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].code, 1001);
    EXPECT_EQ(opened[0].period, "Mayo");
    // True asks the hook for the previous cycles; the sales amount entry uses the same hook with
    // false.
    EXPECT_TRUE(opened[0].previous);
    EXPECT_EQ(opened[0].title, profileText("profile.user-growth.points-from-previous-cycles"));
    // The details are pushed on the navigation stack, which is why this test puts the screen
    // inside a navigation controller and does not use open().
    EXPECT_EQ(navigation->topViewController(), details);

    // A failed growth load shows the profile's error without a button; a hidden module closes the area.
    consultant.isErrorView(true);
    ASSERT_NE(screen->errorView(), nullptr);
    // Hiding the module closes its own area, the current cycle and the entry to the previous
    // cycles together, and lets the embedded cycle go, since all of them depend on her growth.
    consultant.hideModule();
    EXPECT_EQ(screen->consultantHeight->constant, 0);
    EXPECT_EQ(screen->currentCycleHeightConstraint->constant, 0);
    EXPECT_EQ(screen->previousCyclesHeight->constant, 0);
    EXPECT_EQ(screen->currentCycleModule, nullptr);
}

TEST_F(HostedModules, TheInformationCardClosesWithoutHerProfileData) {
    auto users = std::make_shared<FakeUsers>();
    users->profile = Result<UserForProfile>::error("down");
    auto m = model(person(1, "ZK", std::nullopt), ZVCountryType::argentina, users);
    auto screen = std::make_shared<ZVProfileV2ContainerViewController>(m);
    screen->loadViewIfNeeded();
    std::shared_ptr<sdk::View> card;
    // The card is looked up among the content's views by its accessibility identifier, so that
    // identifier has to stay on the card itself.
    for (const auto& v : screen->contentView->subviews())
        if (v->accessibilityIdentifier == ZVProfileV2ContainerViewController::informationIdentifier) card = v;
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isHidden());
    EXPECT_EQ(screen->informationModule, nullptr);
    // The spinners of the closed areas stop.
    EXPECT_FALSE(screen->informationModuleActivityIndicator->isAnimating());
    // A spinner left turning in a closed area would keep on animating with nothing on screen to
    // stop it.
    EXPECT_FALSE(screen->subcycleActivityIndicator->isAnimating());
}

// The remote value that gives her personal data to the embedded screens closes the information
// card from the start; every profile that arrives is embedded into the closed holder, which stays
// closed and takes no room.
TEST_F(HostedModules, TheRemoteValueKeepsTheInformationCardClosedAsProfilesArrive) {
    auto users = std::make_shared<FakeUsers>();
    UserForProfile loaded;
    loaded.mainEmail = "ana@example.com";
    users->profile = Result<UserForProfile>::success(loaded);
    for (const bool remote : {true, false}) {
        SCOPED_TRACE(remote);
        auto m = model(person(1, "ZK", std::nullopt), ZVCountryType::argentina, users);
        auto screen = std::make_shared<ZVProfileV2ContainerViewController>(m);
        // The hook is replaced before the view is first used, because the card's state is decided
        // while the screen is being set up.
        screen->showZorudedeProfile = [remote] { return remote; };
        screen->view()->setFrame(sdk::Rect(0, 0, 390, 844));
        screen->loadViewIfNeeded();
        sdk::test::drainMainQueue();
        screen->view()->layoutIfNeeded();
        std::shared_ptr<sdk::View> card;
        for (const auto& v : screen->contentView->subviews())
            if (v->accessibilityIdentifier == ZVProfileV2ContainerViewController::informationIdentifier) card = v;
        ASSERT_NE(card, nullptr);
        ASSERT_NE(screen->informationModule, nullptr);
        EXPECT_EQ(card->isHidden(), remote);
        // One comparison checks both directions: the height must be zero with the remote value and
        // must not be zero without it.
        EXPECT_EQ(card->frame().height() == 0, remote);
        // A saved contact change brings her profile again.
        m->loadUserForProfile(false);
        sdk::test::drainMainQueue();
        screen->view()->layoutIfNeeded();
        ASSERT_NE(screen->informationModule, nullptr);
        // The module that came with the second profile has to lie inside the card whether that is
        // open or closed, since a closed card is hidden and still filled.
        EXPECT_TRUE(screen->informationModule->view()->isDescendant(*card));
        EXPECT_EQ(card->isHidden(), remote);
        EXPECT_EQ(card->frame().height() == 0, remote);
    }
}

// The information card is as high as the group it shows: no blank under its last row, and a
// group of another length gives the card another height.
TEST_F(HostedModules, TheInformationCardTakesTheHeightOfItsGroup) {
    auto users = std::make_shared<FakeUsers>();
    UserForProfile loaded;
    loaded.mainEmail = "ana@example.com";
    loaded.mainTelephone = "1155550002";
    users->profile = Result<UserForProfile>::success(loaded);
    auto m = model(person(1, "ZK", std::nullopt), ZVCountryType::argentina, users);
    auto screen = std::make_shared<ZVProfileV2ContainerViewController>(m);
    screen->loadViewIfNeeded();
    sdk::test::drainMainQueue();
    screen->view()->setFrame(sdk::Rect(0, 0, 390, 844));
    screen->view()->layoutIfNeeded();
    ASSERT_NE(screen->informationModule, nullptr);
    std::shared_ptr<sdk::View> card;
    for (const auto& v : screen->contentView->subviews())
        if (v->accessibilityIdentifier == ZVProfileV2ContainerViewController::informationIdentifier) card = v;
    ASSERT_NE(card, nullptr);
    // The fitting height depends on the width of the card, so it is worked out after a first
    // layout has given the card its width, and a second layout then applies it.
    screen->fitInformationModule();
    screen->view()->layoutIfNeeded();
    auto& module = *screen->informationModule->moduleView;
    // Finds the lowest edge of the row texts in the card's coordinates. It takes the largest value
    // instead of the last row's, because a group may leave its last row unused.
    auto lastRowBottom = [&] {
        double bottom = 0;
        // A group's unused row keeps no text, so it is no taller than its spacing.
        for (const auto& text : module.rowTexts) bottom = std::max(bottom, text->convert(text->bounds(), card).maxY());
        return bottom;
    };
    const double personal = card->frame().height();
    EXPECT_GT(personal, 0);
    EXPECT_DOUBLE_EQ(personal, screen->informationModule->fittingHeight(card->bounds().width()));
    // Under the last row: the edit button's line when it shows and the card's margins, nothing more.
    auto under = [&] {
        // With the edit button hidden this comes to 12 + 0 + 12 + 8 + 1 = 33 points; a visible
        // button adds its own line. It is an upper limit, and the checks also require that the
        // last row does not run past the card.
        return 12 + (module.editButton->isHidden() ? 0 : ZVInformationModuleView::editButtonLine) + 12 + 8 + 1;
    };
    EXPECT_TRUE(module.editButton->isHidden());  // no country lists editing here
    EXPECT_LE(personal - lastRowBottom(), under());
    EXPECT_GE(personal - lastRowBottom(), 0);
    // Choosing another group must resize the card by itself, so fitInformationModule is not called
    // again here.
    module.segmentedControlTab->setSelectedSegmentIndex(1);
    module.segmentedControlTab->sendActions(sdk::ControlEvent::valueChanged);
    screen->view()->layoutIfNeeded();
    EXPECT_LE(card->frame().height() - lastRowBottom(), under());
    EXPECT_GE(card->frame().height() - lastRowBottom(), 0);
}

// Another person's user load that fails shows the generic load error with a try-again, which
// hides it and loads again; one found by a typed code shows that she was not found, without a
// button. Her own profile loads no user at all.
TEST_F(HostedModules, AFailedUserLoadShowsItsErrorAndTryAgainLoadsAgain) {
    auto users = std::make_shared<FakeUsers>();
    // The profile answer is left unset, so that load stays open and the error shown can only come
    // from the user load.
    users->user = Result<User>::error("down");
    auto m = model(person(1, "ZK", std::nullopt), ZVCountryType::argentina, users);
    auto screen = std::make_shared<ZVProfileV2ContainerViewController>(m);
    screen->loadViewIfNeeded();
    sdk::test::drainMainQueue();
    auto error = screen->errorView();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->errorLabel->text(), profileText("error_load_generic2"));
    EXPECT_NE(profileText("error_load_generic2"), "error_load_generic2");  // a text of its own
    EXPECT_FALSE(error->tryAgainButton->isHidden());
    EXPECT_EQ(error->alpha(), 1);
    EXPECT_EQ(std::count(users->asked.begin(), users->asked.end(), "user 1001"), 1);

    User found;
    found.id = "1001";
    found.name = "Lucía Gómez";
    // The answer is replaced before the button is pressed, since the fake answers within the
    // request that the retry makes.
    users->user = Result<User>::success(found);
    error->tryAgainButtonPressed();
    sdk::test::drainMainQueue();
    // The error view is made transparent rather than removed, so its alpha, and not its presence,
    // tells whether an error is showing.
    EXPECT_EQ(error->alpha(), 0);
    EXPECT_EQ(std::count(users->asked.begin(), users->asked.end(), "user 1001"), 2);
    // Trying again repeats the profile request together with the user request, even though the
    // user load alone had failed.
    EXPECT_EQ(std::count(users->asked.begin(), users->asked.end(), "profile 1001"), 2);
    EXPECT_EQ(screen->nameLabel->text(), "Lucía Gómez");
    // Another person's profile is titled as a profile, not as her own.
    EXPECT_EQ(screen->title(), profileText("profile.profile"));
    EXPECT_EQ(screen->title(), "Perfil");

    auto byCode = std::make_shared<FakeUsers>();
    byCode->user = Result<User>::error("not found");
    auto typed = std::make_shared<ZVProfileV2ContainerViewModel>(person(1, "ZK", std::nullopt),
                                                                 std::string(ZVProfileV2ContainerViewController::userCodeType), byCode);
    typed->country = [] { return ZVCountryType::argentina; };
    typed->signedInUser = [] { return std::optional<ZVUser>(ZVUser(2002)); };
    auto seller = std::make_shared<ZVProfileV2ContainerViewController>(typed);
    seller->loadViewIfNeeded();
    sdk::test::drainMainQueue();
    ASSERT_NE(seller->errorView(), nullptr);
    EXPECT_EQ(seller->errorView()->errorLabel->text(), profileText("error_load_seller"));
    EXPECT_TRUE(seller->errorView()->tryAgainButton->isHidden());

    auto ownUsers = std::make_shared<FakeUsers>();
    // A failing user answer is set on purpose: if her own profile asked for the user after all, an
    // error view would appear.
    ownUsers->user = Result<User>::error("down");
    auto own = model(person(1, "ZK", std::nullopt), ZVCountryType::argentina, ownUsers);
    own->signedInUser = [] { return std::optional<ZVUser>(person(1, "ZK", std::nullopt)); };
    auto mine = std::make_shared<ZVProfileV2ContainerViewController>(own);
    mine->loadViewIfNeeded();
    sdk::test::drainMainQueue();
    EXPECT_EQ(ownUsers->asked, std::vector<std::string>{"profile 1001"});
    EXPECT_EQ(mine->errorView(), nullptr);
}

// Her profile data that fails to load is said: its areas close and the generic load error offers
// to try again, which loads it and brings the information card back. A consultant of a typed
// code that is not found keeps the text that says so, without a button, whichever fails first.
TEST_F(HostedModules, AFailedProfileLoadSaysSoAndTryAgainLoadsItAgain) {
    auto users = std::make_shared<FakeUsers>();
    users->profile = Result<UserForProfile>::error("connection lost");
    auto m = model(person(1, "ZK", std::nullopt), ZVCountryType::argentina, users);
    // Makes it her own profile, so no user is requested and the profile load is the one that can
    // fail.
    m->signedInUser = [] { return std::optional<ZVUser>(person(1, "ZK", std::nullopt)); };
    auto screen = std::make_shared<ZVProfileV2ContainerViewController>(m);
    screen->loadViewIfNeeded();
    sdk::test::drainMainQueue();
    auto error = screen->errorView();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->errorLabel->text(), profileText("error_load_generic2"));
    EXPECT_FALSE(error->tryAgainButton->isHidden());
    EXPECT_EQ(error->alpha(), 1);
    EXPECT_EQ(screen->informationModule, nullptr);
    // The subcycle's area waits for the profile too, so it closes with it and does not stay open
    // and empty.
    EXPECT_EQ(screen->subcycleHeightConstraint->constant, 0);

    UserForProfile loaded;
    loaded.mainEmail = "ana@example.com";
    users->profile = Result<UserForProfile>::success(loaded);
    error->tryAgainButtonPressed();
    sdk::test::drainMainQueue();
    EXPECT_EQ(error->alpha(), 0);
    // The second request comes from the button alone; the screen does not repeat a failed load by
    // itself.
    EXPECT_EQ(std::count(users->asked.begin(), users->asked.end(), "profile 1001"), 2);
    ASSERT_NE(screen->informationModule, nullptr);
    std::shared_ptr<sdk::View> card;
    for (const auto& v : screen->contentView->subviews())
        if (v->accessibilityIdentifier == ZVProfileV2ContainerViewController::informationIdentifier) card = v;
    ASSERT_NE(card, nullptr) << "the information card is missing";
    EXPECT_FALSE(card->isHidden());

    auto byCode = std::make_shared<FakeUsers>();
    byCode->user = Result<User>::error("not found");
    // Both loads fail here, so the two errors compete for one error view. The text about the typed
    // code has to win in either order, as it is the one that tells her what went wrong.
    byCode->profile = Result<UserForProfile>::error("not found");
    auto typed = std::make_shared<ZVProfileV2ContainerViewModel>(person(1, "ZK", std::nullopt),
                                                                 std::string(ZVProfileV2ContainerViewController::userCodeType), byCode);
    typed->country = [] { return ZVCountryType::argentina; };
    typed->signedInUser = [] { return std::optional<ZVUser>(ZVUser(2002)); };
    auto seller = std::make_shared<ZVProfileV2ContainerViewController>(typed);
    seller->loadViewIfNeeded();
    sdk::test::drainMainQueue();
    ASSERT_NE(seller->errorView(), nullptr);
    EXPECT_EQ(seller->errorView()->errorLabel->text(), profileText("error_load_seller"));
    EXPECT_TRUE(seller->errorView()->tryAgainButton->isHidden());
    // Called directly to play the late failure. It must neither replace the text nor bring the
    // retry button back.
    seller->showProfileLoadError();  // a later failure of her profile data
    EXPECT_EQ(seller->errorView()->errorLabel->text(), profileText("error_load_seller"));
    EXPECT_TRUE(seller->errorView()->tryAgainButton->isHidden());
}

TEST_F(HostedModules, AnotherPersonsProfileOffersToCallTextAndMailHer) {
    {
        // Her own profile has no contact buttons.
        auto own = model(person(1, "ZK", std::nullopt), ZVCountryType::argentina);
        own->signedInUser = [] { return std::optional<ZVUser>(person(1, "ZK", std::nullopt)); };
        auto screen = std::make_shared<ZVProfileV2ContainerViewController>(own);
        screen->loadViewIfNeeded();
        EXPECT_EQ(screen->contactsView, nullptr);
    }
    auto& opener = sdk::URLOpener::shared();
    opener.clearRecords();
    // The opener opens only links whose scheme is installed, and it is shared by the tests, so the
    // schemes needed are installed here and its records are cleared at both ends.
    opener.installScheme("tel");
    opener.installScheme("sms");
    ZVUser member = person(1, "ZK", std::nullopt);
    // 1103 is neither the signed-in 2002 nor the stored 1001, so the profile is another person's
    // for the container and for the page.
    member.code = 1103;
    ZVDolmModelTelephone mobile, home;
    mobile.telephone = "+5491122223333";
    home.telephone = "1144445555";
    member.telephones = std::vector<ZVDolmModelTelephone>{mobile, home};
    member.mainEmail = "ana@example.com";
    auto m = model(member, ZVCountryType::argentina);
    auto screen = std::make_shared<ZVProfileV2ContainerViewController>(m);
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    screen->loadViewIfNeeded();
    ASSERT_NE(screen->contactsView, nullptr);
    ASSERT_NE(screen->callButton, nullptr);
    // The three buttons share the card's width side by side: message, call, mail.
    screen->view()->setFrame(sdk::Rect(0, 0, 390, 844));
    screen->view()->layoutIfNeeded();
    // The expected places are worked out from the card's own width, so the check does not depend
    // on the card's margins. The small tolerance covers dividing by three.
    const double third = screen->contactsView->bounds().width() / 3;
    EXPECT_GT(third, 0);
    EXPECT_NEAR(screen->messageButton->frame().width(), third, 0.01);
    EXPECT_NEAR(screen->callButton->frame().minX(), third, 0.01);
    EXPECT_NEAR(screen->mailButton->frame().minX(), 2 * third, 0.01);

    screen->callTapped();
    auto sheet = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
    ASSERT_TRUE(sheet);
    // Two telephones and the cancel entry make three. The numbers keep the order of her list, and
    // cancel comes last.
    ASSERT_EQ(sheet->actions().size(), 3u);
    EXPECT_EQ(sheet->actions()[0]->title(), "+5491122223333");
    EXPECT_EQ(sheet->actions()[2]->title(), profileText("cancel"));
    sheet->actions()[0]->run();
    ASSERT_EQ(opener.openedURLs().size(), 1u);
    // The sheet shows the number as stored, and the link carries it without the leading plus.
    EXPECT_EQ(opener.openedURLs()[0].url, "tel://5491122223333");
    screen->dismiss(false);

    screen->messageTapped();
    sheet = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
    ASSERT_TRUE(sheet);
    // The second entry is her other number, so this also shows that an entry opens its own number
    // and not the first in the list.
    sheet->actions()[1]->run();
    EXPECT_EQ(opener.openedURLs().back().url, "sms://1144445555");
    screen->dismiss(false);

    // Nothing opens the mail link here: the sheet says so.
    opener.uninstallScheme("message");
    screen->mailTapped();
    sheet = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->actions().size(), 2u);
    EXPECT_EQ(sheet->actions()[0]->title(), "ana@example.com");
    sheet->actions()[0]->run();
    // Running the action directly does not close the sheet first, so the failure alert may be
    // presented on the sheet or on the screen; either place is accepted.
    auto failed = std::dynamic_pointer_cast<sdk::AlertController>(sheet->presentedViewController()
                                                                      ? sheet->presentedViewController()
                                                                      : screen->presentedViewController());
    ASSERT_TRUE(failed);
    screen->dismiss(false);

    // A number that is not one, or no address, gives the contact error instead of a sheet.
    ZVDolmModelTelephone broken;
    broken.telephone = "(11) 4000-1234";
    // The list now has two usable numbers and one with brackets and a dash. A single unusable
    // number is enough to replace the whole sheet with the error.
    m->user->telephones->push_back(broken);
    screen->callTapped();
    EXPECT_EQ(std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController()), nullptr);
    ASSERT_NE(screen->errorView(), nullptr);
    EXPECT_EQ(screen->errorView()->errorLabel->text(), profileText("error_load_generic"));
    EXPECT_EQ(screen->errorView()->tryAgainButton->title(), std::optional<std::string>(profileText("general.back")));
    m->user->mainEmail.reset();
    // The same error text is expected again, so the old one is wiped first; otherwise the check
    // would pass even if the mail button did nothing.
    screen->errorView()->errorLabel->setText("");
    screen->mailTapped();
    EXPECT_EQ(screen->errorView()->errorLabel->text(), profileText("error_load_generic"));
    opener.clearRecords();
}

// The mail link is made only from a text that reads as one address, percent-encoded: a text
// that would add recipients, headers or a body to the link opens nothing and says so.
TEST_F(HostedModules, TheMailLinkTakesOnlyOneEncodedAddress) {
    auto& opener = sdk::URLOpener::shared();
    // The installed schemes are kept and put back at the end, so this test's "message" scheme does
    // not leak into the others.
    const auto schemes = opener.installedSchemes();
    opener.installScheme("message");
    struct Case {
        const char* address;
        std::optional<std::string> opened;
    };
    // The plus in a valid address is encoded as %2B and the "@" stays as it is. "?", "&" and "%"
    // make the whole text unusable: it is refused outright, neither cut at the sign nor encoded.
    // The refused percent sign also keeps an already encoded "@" from adding a second one.
    const Case cases[] = {
        {"ana@example.com", "message://ana@example.com"},
        {"ana+ventas@example.com", "message://ana%2Bventas@example.com"},
        {"ana@example.com?cc=otra@example.com", std::nullopt},
        {"ana@example.com&bcc=otra@example.com", std::nullopt},
        {"ana@example.com?subject=Hola&body=Texto", std::nullopt},
        {"ana%40example.com@example.com", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        opener.clearRecords();
        ZVUser member = person(1, "ZK", std::nullopt);
        member.code = 1103;
        member.mainEmail = c.address;
        auto screen = std::make_shared<ZVProfileV2ContainerViewController>(model(member, ZVCountryType::argentina));
        auto window = std::make_shared<sdk::Window>();
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        screen->loadViewIfNeeded();
        screen->mailTapped();
        auto sheet = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
        ASSERT_TRUE(sheet);
        ASSERT_EQ(sheet->actions().size(), 2u);
        // The sheet shows the address exactly as stored, even one that will be refused; the check
        // comes when the entry is tapped.
        EXPECT_EQ(sheet->actions()[0]->title(), c.address);
        ASSERT_TRUE(sheet->tapAction(c.address));  // as her finger does: the sheet closes, then the link
        if (c.opened) {
            ASSERT_EQ(opener.openedURLs().size(), 1u);
            EXPECT_EQ(opener.openedURLs()[0].url, *c.opened);
        } else {
            EXPECT_TRUE(opener.openedURLs().empty());
            // The sheet has to be gone before the failure alert can come up, so that alert arrives
            // through the main queue.
            sdk::test::drainMainQueue();
            // The alert may be presented on top of another controller, so the chain of presented
            // controllers is followed to its last one.
            auto top = screen->presentedViewController();
            while (top && top->presentedViewController()) top = top->presentedViewController();
            auto failed = std::dynamic_pointer_cast<sdk::AlertController>(top);
            ASSERT_TRUE(failed);
            EXPECT_EQ(failed->message, profileText("contact.mail_not_found"));
        }
        screen->dismiss(false);
    }
    opener.setInstalledSchemes(schemes);
    opener.clearRecords();
}

TEST_F(HostedModules, CreditDataUnderTheHeaderExceptInMalaysiaAndTheSubcycleOnlyWithOne) {
    auto& hooks = ZVProfileHooks::shared();
    std::vector<std::int64_t> credit;
    hooks.makeCreditDataModule = [&](const ZVUser& user) {
        credit.push_back(user.code);
        return std::make_shared<sdk::ViewController>();
    };
    std::vector<std::string> subcycles;
    hooks.makeSubcycleModule = [&](const Subcycle& subcycle) {
        subcycles.push_back(subcycle.subcycleId);
        return std::make_shared<sdk::ViewController>();
    };
    auto users = std::make_shared<FakeUsers>();
    UserForProfile loaded;
    loaded.cycle = UserCycle{202405, "2024-05-01T03:00:00Z", "2024-05-21T03:00:00Z", "5",
                             Subcycle{"2", "2024-05-08T03:00:00Z", "2024-05-14T03:00:00Z"}};
    users->profile = Result<UserForProfile>::success(loaded);
    auto m = model(person(1, "ZK", std::nullopt), ZVCountryType::argentina, users);
    auto screen = std::make_shared<ZVProfileV2ContainerViewController>(m);
    screen->loadViewIfNeeded();
    EXPECT_EQ(credit, std::vector<std::int64_t>{1001});
    ASSERT_NE(screen->creditDataModule, nullptr);
    EXPECT_EQ(screen->creditDataModule->parent().get(), screen.get());
    EXPECT_EQ(screen->creditDataHeightConstraint->constant, ZVProfileV2ContainerViewController::creditDataHeight);
    EXPECT_EQ(subcycles, std::vector<std::string>{"2"});
    EXPECT_EQ(screen->subcycleHeightConstraint->constant, ZVProfileV2ContainerViewController::subcycleHeight);

    loaded.cycle->subcycle.reset();
    // The answer was made from the profile as it was before, so it is built again after the
    // subcycle is removed.
    users->profile = Result<UserForProfile>::success(loaded);
    auto my = model(person(1, "ZK", std::nullopt), ZVCountryType::malaysia, users);
    auto malaysia = std::make_shared<ZVProfileV2ContainerViewController>(my);
    malaysia->loadViewIfNeeded();
    // Still the one call from Argentina: the hook is not even called for Malaysia, so no module is
    // made and then thrown away.
    EXPECT_EQ(credit.size(), 1u);  // no credit data in Malaysia
    EXPECT_EQ(malaysia->creditDataModule, nullptr);
    EXPECT_EQ(malaysia->creditDataHeightConstraint->constant, 0);
    EXPECT_EQ(malaysia->subcycleModule, nullptr);  // her cycle has no subcycle
    // A profile that loads without a subcycle closes the area, just as a failed load does.
    EXPECT_EQ(malaysia->subcycleHeightConstraint->constant, 0);
}

TEST_F(HostedModules, SalesAmountEntryInMalaysiaWithItsSwitch) {
    ZVGrowthModuleEvents consultant;
    auto& hooks = ZVProfileHooks::shared();
    hooks.makeConsultantGrowthModule = [&](const ZVUser&, ZVGrowthModuleEvents events) {
        consultant = std::move(events);
        return std::make_shared<sdk::ViewController>();
    };
    std::vector<bool> asked;
    hooks.makeCyclesDetails = [&](const ZVUser&, const UserGrowth&, bool previous, const std::string&) {
        asked.push_back(previous);
        return std::make_shared<sdk::ViewController>();
    };
    auto m = model(person(1, "ZK", std::nullopt), ZVCountryType::malaysia);
    // The entry needs the country and this flag together, and it is set before the screen is
    // built.
    m->vaskGrowthPathEnabled = [] { return true; };
    auto screen = std::make_shared<ZVProfileV2ContainerViewController>(m);
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    navigation->loadViewIfNeeded();
    screen->loadViewIfNeeded();
    // The entry opens when the growth record arrives. An empty record is enough, because its
    // presence is what counts and not its contents.
    consultant.showCurrentCycle(std::make_shared<sdk::ViewController>(), UserGrowth{});
    EXPECT_EQ(screen->salesAmountHeight->constant, ZVProfileV2ContainerViewController::detailEntryHeight);
    screen->openSalesAmountViewController();
    // False asks the shared details hook for the sales amount view, where the previous cycles ask
    // with true. Mixing the two up would open the wrong details under the right title.
    EXPECT_EQ(asked, std::vector<bool>{false});
}

}  // namespace Zadovov::profile::zv_profile_v2_container_test
