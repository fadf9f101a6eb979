// ZVProfileV2PageTest.cpp — the profile page's option row with its "new" badge, its header with
// the invitation banner, a tapped row opening its screen, and the register's person id the
// personal data opens with.
#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include "features/profile/ZVProfileText.h"
#include "features/profile/profile/ZVProfileV2Container.h"
#include "features/profile/profile/ZVProfileV2ViewController.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/uikit/Tabs.h"

namespace Zadovov::profile::zv_profile_v2_page_test {
namespace {

// A row filled from its view model: title, icon and the "new" badge the view model shows or
// hides; a view model already released leaves the row empty with its badge hidden.
TEST(ZVProfileOptionTableViewCell, FillsItsRowFromTheViewModel) {
    // Two rows that differ in option and flag, so that both the shown and the hidden badge are
    // met.
    struct Case {
        const char* name;
        ZVProfileOption option;
        bool hideNewContent;
    };
    const Case cases[] = {
        {"orders without the badge", ZVProfileOption::orders, true},
        {"personal data with the badge", ZVProfileOption::personalInformation, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = std::make_shared<ZVProfileOptionCellViewModel>(c.option, c.hideNewContent);
        auto assembler = model->assembler();
        // Stops here on a missing assembler, because the next lines dereference it.
        ASSERT_NE(assembler, nullptr);
        EXPECT_EQ(assembler->identifier(), "ZVProfileOptionTableViewCell");
        auto cell = std::make_shared<ZVProfileOptionTableViewCell>();
        assembler->configure(cell);
        // Compares the pointers: the cell must hold this very view model, not another with equal
        // values.
        EXPECT_EQ(cell->viewModel(), model);
        EXPECT_EQ(cell->labelTitle()->text(), profileOption::title(c.option));
        // Its lines at 0.96 of its 16-point font's height.
        ASSERT_TRUE(cell->labelTitle()->attributedText().has_value());
        // Attributes are read at the first character, which is why the attributed text is asserted
        // to exist first.
        EXPECT_EQ(cell->labelTitle()->attributedText()->attributes(0).lineHeightMultiple, std::optional<double>(0.96));
        EXPECT_EQ(cell->labelTitle()->font.pointSize, 16);
        ASSERT_TRUE(cell->iconImageView()->image().has_value());
        EXPECT_EQ(cell->iconImageView()->image()->assetName, profileOption::icon(c.option));
        EXPECT_EQ(cell->labelNew()->text(), profileText("profile.menu.new"));
        EXPECT_EQ(cell->contentNewView()->isHidden(), c.hideNewContent);
        EXPECT_EQ(cell->accessibilityIdentifier, profileOption::identifier(c.option));
    }
    // A new cell is used instead of one from the loop, so the empty title and hidden badge are
    // seen on a row that never had content.
    auto cell = std::make_shared<ZVProfileOptionTableViewCell>();
    cell->load(nullptr);
    EXPECT_EQ(cell->labelTitle()->text(), "");
    EXPECT_FALSE(cell->iconImageView()->image().has_value());
    EXPECT_TRUE(cell->contentNewView()->isHidden());
    // Literals on purpose: the loop compares the cell with the same lookup functions that fill it,
    // so a changed title or asset name would pass there and is caught only here.
    EXPECT_EQ(profileOption::title(ZVProfileOption::personalInformation), "Datos personales");
    EXPECT_EQ(profileOption::icon(ZVProfileOption::QRGenerator), "VizIcQR");
}

// Fixture that runs the real page in a window. Tests replace the shared hooks first and call
// show() afterwards, so the page finds the replacements while it loads.
class ProfilePage : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied before a test body can replace a hook; TearDown() writes this copy back.
        saved_ = ZVProfileHooks::shared();
        // The stored user has the same code, 1001, as the profile show() displays, which makes the
        // page her own and gives it the rows of an own profile.
        ZVUser own(1001);
        own.userProfileString = "ZK";
        sdk::UserDefaults::standard().set(sdk::PropertyValue(own.storedText()), std::string(kZVUserKey));
    }
    // The hooks are one shared object, and the tests put in closures that capture their locals by
    // reference. Without putting the copy back, those closures would outlive the variables they
    // refer to.
    void TearDown() override { ZVProfileHooks::shared() = saved_; }
    // The page of her own profile, shown in a navigation controller of a window, its banner as told.
    std::shared_ptr<ZVProfileV2ViewController> show(bool banner, bool personalData = false) {
        ZVUser own(1001);
        own.userProfileString = "ZK";
        auto model = std::make_shared<ZVProfileV2ViewModel>(own);
        // Country, metrics and personal data are fixed here so that the rows do not depend on the
        // environment. A consultant's own page in Argentina then has orders, change password, QR
        // and bills, in that order, with personal data in front when asked for.
        model->country = [] { return ZVCountryType::argentina; };
        model->maySeeMetrics = [](const ZVUser&) { return false; };
        model->showPersonalData = [personalData] { return personalData; };
        // The second switch, for consultants, stays on and the first one follows the argument, so
        // for this "ZK" user in Argentina the argument alone decides whether the banner shows.
        model->mgmBannerSettings = [banner] { return ZVConfig::MGMBannerSettings{banner, true, false, false}; };
        auto screen = std::make_shared<ZVProfileV2ViewController>();
        // Set before the navigation and the window receive the screen, so the model is in place
        // whenever the view gets loaded.
        screen->baseViewModel = model;
        navigation_ = std::make_shared<sdk::NavigationController>(screen);
        window_ = std::make_shared<sdk::Window>(sdk::Rect(0, 0, 390, 844));
        window_->setRootViewController(navigation_);
        window_->makeKeyAndVisible();
        screen->loadViewIfNeeded();
        auto tabs = std::make_shared<ZVSlidingTabsPageViewController>();
        // The page-selected callback is called by hand, as no real tab container surrounds the
        // page here.
        screen->didSelectPage(0, *tabs, nullptr);
        // Work the page queued on the main queue has to run before the layout; otherwise the tests
        // could read rows and frames from before it.
        sdk::test::drainMainQueue();
        window_->layoutIfNeeded();
        return screen;
    }
    ZVProfileHooks saved_;
    // Navigation and window are kept by the fixture because show() returns only the screen. A
    // further call to show() replaces both, so a loop gets a new pair for each case.
    std::shared_ptr<sdk::NavigationController> navigation_;
    std::shared_ptr<sdk::Window> window_;
};

TEST_F(ProfilePage, TheHeaderHoldsTheBannerWhenItShowsAndTheSectionTitle) {
    // Counts over both cases, so it is declared outside the loop and checked after it.
    int made = 0;
    ZVProfileHooks::shared().makeInvitationBanner = [&] {
        ++made;
        return sdk::View::make<sdk::View>();
    };
    struct Case {
        const char* name;
        bool banner;
        double height;
    };
    // The case without the banner comes first and expects the plain height; the second expects the
    // taller one, which leaves room for the banner above the title.
    const Case cases[] = {{"no banner", false, ZVProfileV2ViewController::headerHeight},
                          {"with the banner", true, ZVProfileV2ViewController::headerHeightWithBanner}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = show(c.banner);
        EXPECT_EQ(screen->isBannerVisible, c.banner);
        EXPECT_DOUBLE_EQ(screen->heightForHeaderInSection(*screen->tableView, 0), c.height);
        // The cast gives null for a header of another class, so the assertion below checks the
        // type as well as the presence.
        auto header = std::dynamic_pointer_cast<ZVTableViewHeaderFooterView>(screen->tableView->headerView(0));
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->labelTitle()->text(), profileText("profile.more_information"));
        ASSERT_TRUE(header->labelTitle()->attributedText().has_value());
        EXPECT_EQ(header->labelTitle()->attributedText()->attributes(0).lineHeightMultiple, std::optional<double>(0.96));
        if (c.banner) {
            ASSERT_NE(screen->invitationBanner, nullptr);
            // The banner must sit inside the section header, not beside the table, so that it
            // belongs to the area whose height was checked above.
            EXPECT_EQ(screen->invitationBanner->superview(), header);
            EXPECT_EQ(screen->invitationBanner->accessibilityIdentifier, ZVProfileV2ViewController::bannerIdentifier);
            const auto frame = screen->invitationBanner->frame();
            EXPECT_DOUBLE_EQ(frame.width(), 335);
            EXPECT_DOUBLE_EQ(frame.height(), 84);
            // Centred in the table: at a table width of 390 the left edge is (390 - 335) / 2 =
            // 27.5. The width is read from the table, so the check does not assume that it fills
            // the window.
            EXPECT_DOUBLE_EQ(frame.x(), (screen->tableView->bounds().width() - 335) / 2);
        } else {
            EXPECT_EQ(screen->invitationBanner, nullptr);
        }
    }
    // One call in total: none for the page without a banner, and a single one for the other,
    // although its header height and header view are both asked for.
    EXPECT_EQ(made, 1);
}

TEST_F(ProfilePage, ATappedRowOpensItsScreenOnTheNavigation) {
    std::vector<std::int64_t> orders;
    // Made once outside the hook so that the top of the navigation can be compared with it by
    // identity.
    auto opened = std::make_shared<sdk::ViewController>();
    ZVProfileHooks::shared().makeOrders = [&](const ZVUser& user) {
        orders.push_back(user.code);
        return opened;
    };
    ZVProfileHooks::shared().makeMyQR = [] { return std::shared_ptr<sdk::ViewController>(); };
    auto screen = show(false);
    const auto options = screen->viewModel()->options();
    // The tap below goes to row 0, so the test stops if orders is not the first row.
    ASSERT_EQ(options.front(), ZVProfileOption::orders);
    EXPECT_TRUE(screen->tableView->userSelectRow(sdk::IndexPath{0, 0}));
    // The queue is drained after each tap and pop, so that a push or pop deferred to it is done
    // before the navigation is examined.
    sdk::test::drainMainQueue();
    EXPECT_EQ(orders, std::vector<std::int64_t>{1001});
    EXPECT_EQ(navigation_->topViewController(), opened);
    // Brings the page back to the top. If the orders screen stayed there, the last check could not
    // tell that the QR row opened nothing.
    navigation_->popViewController(false);
    sdk::test::drainMainQueue();
    // A row whose area gives no screen opens nothing.
    const auto qr = std::find(options.begin(), options.end(), ZVProfileOption::QRGenerator) - options.begin();
    // A missing row makes the search give the size of the list, which this strict comparison
    // rejects before the index is used. With orders, change password, QR and bills the index is 2,
    // below 4.
    ASSERT_LT(static_cast<std::size_t>(qr), options.size());
    // The table still accepts the tap; what the null screen changes is that nothing is pushed.
    EXPECT_TRUE(screen->tableView->userSelectRow(sdk::IndexPath{0, static_cast<int>(qr)}));
    sdk::test::drainMainQueue();
    EXPECT_EQ(navigation_->topViewController(), screen);
}

// The register's person id of the viewed consultant is asked for once, when the page loads; the
// personal data opens with it, or without it while it is unknown or when the lookup found none.
TEST_F(ProfilePage, ThePersonalDataOpensWithTheRegistersPersonId) {
    // What one opening received, kept by value so that it can be checked after the hook has
    // returned.
    struct Opened {
        std::int64_t code;
        std::optional<std::string> personId;
    };
    std::vector<Opened> opened;
    ZVProfileHooks::shared().makePersonalData = [&](const ZVUser& user, const std::optional<std::string>& personId) {
        opened.push_back({user.code, personId});
        return std::make_shared<sdk::ViewController>();
    };
    struct Case {
        const char* name;
        std::optional<std::string> answer;
        bool answered;
    };
    // The last two cases both expect no id but get there differently: in one the lookup answers
    // with nothing, in the other its callback is never run.
    const Case cases[] = {{"found", std::string("P-77"), true}, {"none found", std::nullopt, true}, {"not answered yet", std::nullopt, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> asked;
        std::function<void(std::optional<std::string>)> pending;
        // Installed anew in each round because it captures locals of the loop body. It keeps the
        // callback instead of running it, which lets the test decide whether and when the answer
        // arrives.
        ZVProfileHooks::shared().lookUpPerson = [&](const std::string& code, std::function<void(std::optional<std::string>)> done) {
            asked.push_back(code);
            pending = std::move(done);
        };
        // This list outlives the rounds, so it is emptied for the count of one below to hold in
        // each of them.
        opened.clear();
        auto screen = show(false, true);
        // Checked before any tap, so the request must come from loading the page. Comparing the
        // whole list covers both the number of requests and the code, passed as text.
        ASSERT_EQ(asked, std::vector<std::string>{"1001"}) << "asked once, by her code";
        if (c.answered) pending(c.answer);
        sdk::test::drainMainQueue();
        // Gives "P-77" for the first case and no value for the other two.
        EXPECT_EQ(screen->alternativePersonId, c.answered ? c.answer : std::nullopt);
        const auto options = screen->viewModel()->options();
        ASSERT_EQ(options.front(), ZVProfileOption::personalInformation);
        EXPECT_TRUE(screen->tableView->userSelectRow(sdk::IndexPath{0, 0}));
        sdk::test::drainMainQueue();
        // Exactly one opening, and an assertion because the element is read next: an unknown id
        // must not keep the screen from opening.
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].code, 1001);
        EXPECT_EQ(opened[0].personId, c.answered ? c.answer : std::nullopt);
        navigation_->popViewController(false);
        sdk::test::drainMainQueue();
    }
}

}  // namespace
}  // namespace Zadovov::profile::zv_profile_v2_page_test
