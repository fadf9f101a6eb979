// ZVHomeViewModelTest.cpp — the home's shortcut paths, bell count and version check.
#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>

#include "features/home/ZVHomeViewModel.h"

namespace Zadovov::zv_home_view_model_test {
namespace {

// Drives ZVHomeViewModel through fake menu, notification and version sources and checks the
// callbacks it fires. A fake holds an optional answer and completes inside the call itself, so the
// expectations can follow at once without waiting; with no answer set, the completion is not
// called. Tests pass null for the sources they don't use. The version test also works through a
// flag in the standard user defaults, which the model both reads and clears.
struct FakeMenu final : ZVHomeMenuSource {
    std::optional<Result<std::vector<std::string>>> answer;
    bool cached = false;
    void loadShortcutPaths(std::function<void(Result<std::vector<std::string>>)> completion) override {
        if (answer) completion(*answer);
    }
    std::optional<std::string> shortcutTitle(const std::string& id) override { return id; }
    bool openShortcut(const std::vector<std::string>&, std::weak_ptr<sdk::ViewController>) override { return false; }
    bool hasMenu() override { return cached; }
};

struct FakeNotifications final : GraphQLNotificationsClientProtocol {
    std::optional<Result<ZVNotificationsPage>> answer;
    std::vector<ZVNotificationRequestFilter> sent;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchNotifications(const ZVNotificationRequestFilter& filter, std::function<void(Result<ZVNotificationsPage>)> completion) override {
        // The filter is recorded before the answer goes out, so the size of sent counts requests
        // whether or not they are answered.
        sent.push_back(filter);
        if (answer) completion(*answer);
    }
    void readNotifications(const std::string&) override {}
};

struct FakeVersions final : GraphQLVersionsProtocol {
    std::optional<Result<ZVVersionsRecord>> answer;
    int requests = 0;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchVersions(std::function<void(Result<ZVVersionsRecord>)> completion) override {
        // Counted even with no answer set, so a test can tell "not asked" from "asked and failed".
        ++requests;
        if (answer) completion(*answer);
    }
};

TEST(ZVHomeViewModel, NumericVersionComparison) {
    struct Case {
        std::string_view a, b;
        int expected;
    };
    // Runs of digits compare as whole numbers, so 9 is below 10 in the first pair and "02" equals
    // "2". Missing parts are not filled with zeros: "2.10.0" ranks above "2.10". Where the numbers
    // are equal the other characters decide, as with "1.2a" before "1.2b".
    const Case cases[] = {{"2.9.0", "2.10.0", -1}, {"2.10.0", "2.10", 1}, {"2.10", "2.10", 0},
                          {"3.0", "2.99", 1},      {"02.1", "2.1", 0},    {"1.2a", "1.2b", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + std::string(c.b));
        EXPECT_EQ(compareNumerically(c.a, c.b), c.expected);
    }
}

TEST(ZVHomeViewModel, MenuPathsAndFailures) {
    auto menu = std::make_shared<FakeMenu>();
    auto model = std::make_shared<ZVHomeViewModel>(menu, nullptr, nullptr);
    int reloads = 0;
    std::vector<std::string> failures;
    model->didSetShortcutPaths = [&] { ++reloads; };
    model->onMenuFailed = [&](const std::string& m) { failures.push_back(m); };

    menu->answer = Result<std::vector<std::string>>::success({"orders", "cycle"});
    model->loadMenu();
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(model->shortcutsPaths(), (std::vector<std::string>{"orders", "cycle"}));

    // The failed load keeps the two paths from the success above, and since a menu is cached it is
    // not reported either.
    menu->answer = Result<std::vector<std::string>>::error("sin conexión");
    menu->cached = true;
    model->loadMenu();
    EXPECT_TRUE(failures.empty());  // the cached menu stays on screen
    EXPECT_EQ(model->shortcutsPaths(), (std::vector<std::string>{"orders", "cycle"}));
    // The answer is still the error; with no cached menu the same failure now reaches onMenuFailed
    // with its message.
    menu->cached = false;
    model->loadMenu();
    EXPECT_EQ(failures, std::vector<std::string>{"sin conexión"});
    // Neither failure counts as new paths, so the callback has run just for the one success.
    EXPECT_EQ(reloads, 1);
}

TEST(ZVHomeViewModel, UnreadCountOfTheSignedInUser) {
    auto notifications = std::make_shared<FakeNotifications>();
    std::vector<int64_t> counts;
    {
        auto model = std::make_shared<ZVHomeViewModel>(nullptr, notifications, nullptr, ZVHomeSettingsZodod{}, 123);
        model->onUnreadNotificationsDidLoad = [&](int64_t c) { counts.push_back(c); };
        ZVNotification n;
        n.body = "hola";
        // The total of 4 goes with a page of one notification, which shows that the reported count
        // comes from the answer's total and not from the length of the list.
        notifications->answer = Result<ZVNotificationsPage>::success({4, {n}});
        model->loadNotifications();
        EXPECT_EQ(model->notifications().size(), 1u);
        // A failure empties the list left by the previous load and reports a count of 0, so an old
        // count does not linger.
        notifications->answer = Result<ZVNotificationsPage>::error("falló");
        model->loadNotifications();
        EXPECT_TRUE(model->notifications().empty());
    }
    EXPECT_EQ(counts, (std::vector<int64_t>{4, 0}));
    ASSERT_EQ(notifications->sent.size(), 2u);
    // The numeric code 123 given to the constructor travels as text in the filter.
    EXPECT_EQ(notifications->sent[0].text("userCode"), "123");

    ZVHomeSettingsZodod off;
    // With the setting off no request goes out, so sent stays at the two filters from the loads
    // above.
    off.loadNotifications = false;
    auto silent = std::make_shared<ZVHomeViewModel>(nullptr, notifications, nullptr, off);
    silent->loadNotifications();
    EXPECT_EQ(notifications->sent.size(), 2u);
}

TEST(ZVHomeViewModel, VersionCheckOncePerSignIn) {
    auto& defaults = sdk::UserDefaults::standard();
    auto versions = std::make_shared<FakeVersions>();
    auto model = std::make_shared<ZVHomeViewModel>(nullptr, nullptr, versions, ZVHomeSettingsZodod{}, std::nullopt,
                                                   std::string("2.9.0"));
    std::vector<bool> shown;
    const auto record = [&](bool show) { shown.push_back(show); };

    // A false flag ends the check early: no request is made and the completion is not called, so
    // shown stays empty.
    defaults.set(sdk::PropertyValue(false), ZVHomeViewModel::shouldVerifyAppVersionKey);
    model->checkAppVersion(record);
    EXPECT_EQ(versions->requests, 0);
    EXPECT_TRUE(shown.empty());

    defaults.set(sdk::PropertyValue(true), ZVHomeViewModel::shouldVerifyAppVersionKey);
    // A failed request completes with false but leaves the flag true, which lets the next check
    // ask again.
    versions->answer = Result<ZVVersionsRecord>::error("timeout");
    model->checkAppVersion(record);
    EXPECT_TRUE(defaults.boolean(ZVHomeViewModel::shouldVerifyAppVersionKey));  // asked again next time

    // The running 2.9.0 is below 2.10.0 because 9 is less than 10, so the completion gets true.
    // The successful answer also clears the flag.
    versions->answer = Result<ZVVersionsRecord>::success({"1.0", "2.10.0"});
    model->checkAppVersion(record);
    EXPECT_FALSE(defaults.boolean(ZVHomeViewModel::shouldVerifyAppVersionKey));
    // The flag is now false, so this call adds neither a request nor an entry: two requests and
    // {false, true} remain.
    model->checkAppVersion(record);
    EXPECT_EQ(versions->requests, 2);
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));

    // The flag has to be raised again, as the success above cleared it and the new model reads the
    // same defaults.
    defaults.set(sdk::PropertyValue(true), ZVHomeViewModel::shouldVerifyAppVersionKey);
    auto current = std::make_shared<ZVHomeViewModel>(nullptr, nullptr, versions, ZVHomeSettingsZodod{}, std::nullopt,
                                                     std::string("2.10.0"));
    // The running "2.10.0" ranks above "2.10", so the completion gets false.
    versions->answer = Result<ZVVersionsRecord>::success({"", "2.10"});
    current->checkAppVersion(record);
    EXPECT_EQ(shown.back(), false);
}

}  // namespace
}  // namespace Zadovov::zv_home_view_model_test
