// ZVConfigurationTest.cpp — the settings' groups by the bug-reporting flag, the switches' values
// and writes, the shake preference and the new-version note.
#include <gtest/gtest.h>

#include <sdk/analytics/BugReporter.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>

#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include "features/profile/settings/ZVConfiguration.h"
#include "platform/uikit/PagedContainer.h"
#include "platform/uikit/TableControls.h"
#include "platform/uikit/testing/PagedShadowProbe.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov::profile::zv_configuration_test {
namespace {

// Exercises the settings view model and its screen against a fake document store that answers from
// plain fields and records each notification update. The model helper replaces the user, the
// bug-reporting flag and the version, so a test decides them itself; the preferences are the real
// shared ones, reset around each test. The fake calls its completions before returning, so a test
// can check results right after loadOptions or checkVersion without waiting. The last test puts
// the whole screen in a window and goes from a tap on a switch to the recorded update.
class FakeDocuments final : public ZVDocumentStoreClientProtocol {
public:
    std::optional<ZVNotificationSettings> settings;
    std::optional<std::string> version;
    // Mutable because the protocol's update method is const and still has to record its calls, in
    // order, as type and value.
    mutable std::vector<std::pair<int, bool>> updates;
    sdk::docdb::CollectionReference usersCollection() const override { return ZVDocumentStoreClient().usersCollection(); }
    void fetchTermsAccepted(std::int64_t, std::function<void(std::optional<bool>)> c) const override { c(true); }
    void fetchVersionApp(std::int64_t, std::function<void(std::optional<std::string>)> c) const override { c(version); }
    void fetchNotificationSettings(std::int64_t, std::function<void(std::optional<ZVNotificationSettings>)> c) const override {
        c(settings);
    }
    void saveTermsAcceptance(std::int64_t) const override {}
    void saveAppVersion(const std::string&, std::int64_t) const override {}
    void updateNotificationSetting(int kind, bool enabled) const override { updates.emplace_back(kind, enabled); }
    void activatePushToken(const std::string&, std::int64_t) const override {}
    void deactivatePushToken(const std::string&, std::int64_t) const override {}
    void fetchShortcutEntries(std::function<void(std::optional<std::vector<ZVShortcutEntry>>)>) const override {}
    void fetchFilters(std::optional<std::string>, std::function<void(std::vector<ZVFilterDocument>)>) const override {}
    void fetchFilterOptions(const std::string&, std::optional<std::string>,
                            std::function<void(std::vector<ZVFilterDocument>)>) const override {}
};

// Gives a model for consultant 1001 unless a test passes another user or nullopt, running version
// 2.1.0.
std::shared_ptr<ZVConfigurationViewModel> model(std::shared_ptr<FakeDocuments> documents, bool bugReporter,
                                                std::optional<ZVUser> user = ZVUser(1001)) {
    auto m = std::make_shared<ZVConfigurationViewModel>(documents);
    m->storedUser = [user] { return user; };
    // Set apart from storedUser because the constructor has already read the real stored user into
    // this field. checkVersion looks here, loadOptions calls storedUser, so both must agree.
    m->user = user;
    m->bugReporterEnabled = [bugReporter] { return bugReporter; };
    m->applicationVersion = [] { return std::string("2.1.0"); };
    return m;
}



class ZVConfigurationTest : public ::testing::Test {
protected:
    // The preferences are shared by the whole process, and the tests count on absent flags reading
    // as false; a flag left by one test would turn the negated writes of the next around.
    void SetUp() override { sdk::UserDefaults::resetStandardForTesting(); }
    void TearDown() override { sdk::UserDefaults::resetStandardForTesting(); }
};

// The settings show the navigation bar's shadow unless they are one of two or more pages.
TEST_F(ZVConfigurationTest, TheBarShadowIsShownUnlessTheScreenIsOneOfSeveralPages) {
    for (const auto& c : test::kPagedShadowCases) {
        SCOPED_TRACE(c.name);
        auto screen = std::make_shared<ZVConfigurationViewController>();
        // Attached before the view loads, so the screen takes this model and does not build one of
        // its own over the real client.
        screen->baseViewModel = model(std::make_shared<FakeDocuments>(), false);
        EXPECT_EQ(test::barShadowOnAppear(screen, c.pages, !c.shadow), c.shadow);
    }
}

}  // namespace

TEST_F(ZVConfigurationTest, GroupsFollowTheBugReportingFlag) {
    auto documents = std::make_shared<FakeDocuments>();
    // Expected groups: flag false gives the notifications alone, flag true gives General and then
    // the notifications.
    for (bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        auto m = model(documents, flag);
        std::vector<bool> loader;
        int loaded = 0;
        m->shouldLoaderStart = [&](bool on) { loader.push_back(on); };
        m->onOptionsDidLoad = [&] { ++loaded; };
        m->loadOptions();
        // Both calls are already here because the fake answers inside loadOptions: true before the
        // fetch, false once the settings arrive.
        EXPECT_EQ(loader, (std::vector<bool>{true, false}));
        EXPECT_EQ(loaded, 1);
        // An assert, not an expect, since back and front below must not be called on an empty
        // list.
        ASSERT_EQ(m->items.size(), flag ? 2u : 1u);
        // The notifications are the last group for either flag, so back finds them both times.
        EXPECT_EQ(m->items.back()->sectionTitle(), "Notificaciones");
        EXPECT_EQ(m->items.back()->numberOfRows(), 2u);
        if (flag) {
            EXPECT_EQ(m->items.front()->sectionTitle(), "General");
            EXPECT_EQ(m->items.front()->numberOfRows(), 1u);
        }
    }
}

TEST_F(ZVConfigurationTest, SwitchesShowTheDocumentAndWriteTheNegationOfTheStoredFlag) {
    auto documents = std::make_shared<FakeDocuments>();
    // News off and order tracking on, so the two rows must show different values and a mix-up
    // between them would be noticed.
    documents->settings = ZVNotificationSettings{false, true};
    auto m = model(documents, false);
    m->loadOptions();
    // The reference lasts as long as loadOptions is not called again on m, as that call drops the
    // groups it points into.
    auto& options = m->items.back()->options;
    EXPECT_FALSE(options[0].isEnabled());
    EXPECT_TRUE(options[1].isEnabled());
    // No flag stored yet (false): whatever the switch shows, true is written and kept.
    options[1].action(false);
    options[0].action(true);
    // Order tracking was changed first, hence type 1 before type 2. The arguments passed to the
    // actions, false and then true, do not show in the written values.
    EXPECT_EQ(documents->updates, (std::vector<std::pair<int, bool>>{{1, true}, {2, true}}));
    EXPECT_TRUE(sdk::UserDefaults::standard().boolean("orderTrackingNotificationEnable"));
    EXPECT_TRUE(sdk::UserDefaults::standard().boolean("newsNotificationEnable"));
    // A second change negates the stored true.
    options[1].action(true);
    EXPECT_EQ(documents->updates.back(), (std::pair<int, bool>{1, false}));
    EXPECT_FALSE(sdk::UserDefaults::standard().boolean("orderTrackingNotificationEnable"));
    documents->updates.resize(2);
    // Without a document (or a stored user) both show on.
    auto none = model(std::make_shared<FakeDocuments>(), false, std::nullopt);
    // With nullopt as the user no fetch is made, and the rows come from default settings.
    none->loadOptions();
    EXPECT_TRUE(none->items.back()->options[0].isEnabled());
    EXPECT_TRUE(none->items.back()->options[1].isEnabled());
    none->items.back()->options[0].action(false);
    EXPECT_EQ(documents->updates.size(), 2u);
}

TEST_F(ZVConfigurationTest, TheShakeSwitchIsOnUntilTurnedOff) {
    auto m = model(std::make_shared<FakeDocuments>(), true);
    m->loadOptions();
    // With bug reporting on, the front group is General and its one row is the shake switch.
    auto& shake = m->items.front()->options[0];
    EXPECT_TRUE(shake.isEnabled());
    shake.action(false);
    // The preference holds the opposite of the switch: off stores true, on stores false. The
    // getter reads it at each call, so the same option follows the change without a new load.
    EXPECT_TRUE(sdk::UserDefaults::standard().boolean("shake"));
    EXPECT_FALSE(shake.isEnabled());
    shake.action(true);
    EXPECT_FALSE(sdk::UserDefaults::standard().boolean("shake"));
    EXPECT_TRUE(shake.isEnabled());
}

TEST_F(ZVConfigurationTest, TheNewVersionNoteShowsOnlyForADifferentRecordedVersion) {
    struct Case {
        const char* name;
        std::optional<std::string> recorded;
        // What onVersionDidLoad must report. With no recorded version the callback still comes,
        // with false.
        std::optional<bool> shown;
    } cases[] = {{"equal", "2.1.0", false}, {"different", "2.2.0", true}, {"one more component", "2.1.0.1", true},
                 {"none recorded", std::nullopt, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto documents = std::make_shared<FakeDocuments>();
        documents->version = c.recorded;
        auto m = model(documents, false);
        // Optional, so that a callback that never came is told apart from one that reported false.
        std::optional<bool> shown;
        m->onVersionDidLoad = [&](bool s) { shown = s; };
        m->checkVersion();
        EXPECT_EQ(shown, c.shown);
    }
    // Without a user checkVersion returns before the fetch, so here the callback must not come at
    // all, unlike the case with no recorded version.
    auto nobody = model(std::make_shared<FakeDocuments>(), false, std::nullopt);
    bool called = false;
    nobody->onVersionDidLoad = [&](bool) { called = true; };
    nobody->checkVersion();
    EXPECT_FALSE(called);
}

TEST_F(ZVConfigurationTest, TheScreensTableHoldsASwitchRowAOptionAndATapOnASwitchWritesIt) {
    // Done before the window loads the screen, whose table registers the row's nib by name and
    // dequeues it during layout.
    ZVSwitchOption::registerNib();
    auto documents = std::make_shared<FakeDocuments>();
    // Differs from the running 2.1.0, so the note that viewDidLoad hides must be visible further
    // down.
    documents->version = "3.0.0";
    documents->settings = ZVNotificationSettings{false, true};
    auto screen = std::make_shared<ZVConfigurationViewController>();
    screen->baseViewModel = model(documents, true);
    auto window = std::make_shared<sdk::Window>(sdk::Rect(0, 0, 375, 667));
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    window->layoutIfNeeded();
    // The screen takes its place under the bar on the second pass.
    screen->view()->setNeedsLayout();
    window->layoutIfNeeded();
    auto table = screen->tableView;
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->style(), sdk::TableView::Style::grouped);
    // General with the shake row is section 0 and the notifications are section 1, because the
    // model has bug reporting on. Asserted, since the rows below are looked up in section 1.
    ASSERT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(table->numberOfRows(0), 1);
    EXPECT_EQ(table->numberOfRows(1), 2);
    auto header = std::dynamic_pointer_cast<sdk::TableViewHeaderFooterView>(table->headerView(1));
    // The header text is compared only if the table gives a header view of this type.
    if (header) {
        EXPECT_EQ(header->textLabel()->text(), "Notificaciones");
    }
    // Dequeued switch rows of 50 points, their switches showing the document's values.
    auto news = std::dynamic_pointer_cast<ZVSwitchOption>(table->cellForRow({1, 0}));
    auto tracking = std::dynamic_pointer_cast<ZVSwitchOption>(table->cellForRow({1, 1}));
    // A cast that fails gives null, as it would for the plain cell cellForRowAt falls back to, so
    // this also proves that real switch rows were dequeued.
    ASSERT_NE(news, nullptr);
    ASSERT_NE(tracking, nullptr);
    EXPECT_EQ(table->rectForRow({1, 0}).height(), 50);
    EXPECT_EQ(news->frame().height(), 50);
    EXPECT_EQ(news->frame().width(), 375);
    EXPECT_EQ(news->optionSwitch->accessibilityIdentifier, "config.news");
    EXPECT_FALSE(news->optionSwitch->isOn());
    EXPECT_TRUE(tracking->optionSwitch->isOn());
    EXPECT_EQ(news->titleLabel->frame().x(), 16);
    // Title and switch keep the same 16 points from the left and right edges of the row.
    EXPECT_EQ(news->optionSwitch->frame().maxX(), news->contentView()->bounds().width() - 16);
    // The table stands under the bar, the version and its note under the table.
    EXPECT_EQ(table->frame().y(), screen->view()->safeAreaInsets().top);
    EXPECT_LE(table->frame().maxY(), screen->versionNumberText->frame().y());
    EXPECT_EQ(screen->versionNumberText->text(), "2.1.0");
    EXPECT_FALSE(screen->hasNewVersionText->isHidden());
    // A finger on either switch writes the negation of its stored flag (none yet: true).
    EXPECT_TRUE(sdk::finder::tap(tracking->optionSwitch));
    EXPECT_TRUE(sdk::finder::tap(news->optionSwitch));
    EXPECT_EQ(documents->updates, (std::vector<std::pair<int, bool>>{{1, true}, {2, true}}));
    EXPECT_TRUE(sdk::UserDefaults::standard().boolean("orderTrackingNotificationEnable"));
    EXPECT_TRUE(sdk::UserDefaults::standard().boolean("newsNotificationEnable"));
}

}  // namespace Zadovov::profile::zv_configuration_test
