// SystemServicesTest.cpp — URL opening, the rating request, the device, the keyboard, haptics and the pasteboard.
#include <sdk/system/Device.h>
#include <sdk/system/Haptics.h>
#include <sdk/system/Keyboard.h>
#include <sdk/system/Pasteboard.h>
#include <sdk/system/StoreReview.h>
#include <sdk/system/URLOpener.h>

#include <gtest/gtest.h>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Screen.h>

namespace {

TEST(URLOpener, OpensAddressesOfInstalledSchemesOnlyAndRecordsEveryOpen) {
    auto& opener = sdk::URLOpener::shared();
    opener.installScheme("WhatsApp");
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"tel:+5491155550000", true}, {"sms:+5491155550000", true}, {"mailto:ayuda@zodod.example", true},
        {"whatsapp://send?phone=5491155550000", true}, {"instagram://user?username=zodod", false},
        {"no scheme here", false}, {"app-settings:", true},
    };
    std::vector<bool> results;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(opener.canOpenURL(c.url), c.opens);
        opener.open(c.url, {}, [&](bool ok) { results.push_back(ok); });
    }
    sdk::test::runMainQueueUntil([&] { return results.size() == std::size(cases); });
    auto records = opener.openedURLs();
    ASSERT_EQ(records.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(results[i], cases[i].opens) << cases[i].url;
        EXPECT_EQ(records[i].url, cases[i].url);
        EXPECT_EQ(records[i].succeeded, cases[i].opens);
    }
}

TEST(URLOpener, AClaimedSchemeGoesToItsHandler) {
    auto& opener = sdk::URLOpener::shared();
    std::vector<std::string> received;
    opener.setHandler("ridururazovo", [&](const std::string& url) { received.push_back(url); });
    EXPECT_TRUE(opener.canOpenURL("ridururazovo://zv/mod/my_disclosure"));
    opener.open("ridururazovo://zv/mod/my_disclosure");
    sdk::test::runMainQueueUntil([&] { return received.size() == 1; });
    EXPECT_EQ(received[0], "ridururazovo://zv/mod/my_disclosure");
    opener.open("https://zodod.example", sdk::OpenURLOptions{true});
    EXPECT_FALSE(opener.openedURLs().back().succeeded);  // no application claims universal links
}

TEST(StoreReviewController, RecordsEveryRequest) {
    sdk::test::ScopedManualClock clock;
    EXPECT_EQ(sdk::StoreReviewController::requestCount(), 0);
    sdk::StoreReviewController::requestReview();
    sdk::StoreReviewController::requestReview();
    EXPECT_EQ(sdk::StoreReviewController::requestCount(), 2);
    EXPECT_EQ(sdk::StoreReviewController::requests()[0], clock.clock().now());
}

TEST(Device, TheVendorIdentifierIsStableForAnInstallation) {
    auto& device = sdk::Device::current();
    auto id = device.identifierForVendor();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(id[14], '4');
    EXPECT_EQ(device.identifierForVendor(), id);
    auto other = sdk::test::makeTempDir("other-install");
    ::setenv("ZV_DATA_ROOT", other.c_str(), 1);
    EXPECT_NE(device.identifierForVendor(), id);
    ::setenv("ZV_DATA_ROOT", sdk::test::dataRoot().c_str(), 1);
    EXPECT_EQ(device.identifierForVendor(), id);  // read back from disk
}

TEST(Device, TheInterfaceTurnsOnlyToOrientationsTheApplicationAccepts) {
    auto& device = sdk::Device::current();
    EXPECT_EQ(device.systemName(), "iOS");
    EXPECT_EQ(device.userInterfaceIdiom(), sdk::UserInterfaceIdiom::phone);
    int changes = 0;
    auto token = sdk::NotificationCenter::defaultCenter().addObserver(
        std::string(sdk::Device::orientationDidChangeNotification), nullptr, nullptr, [&](const sdk::Notification&) { ++changes; });
    auto mask = sdk::InterfaceOrientationMask::portrait;
    device.setSupportedOrientationsProvider([&] { return mask; });
    device.setOrientation(sdk::DeviceOrientation::landscapeLeft);
    EXPECT_EQ(device.orientation(), sdk::DeviceOrientation::landscapeLeft);
    EXPECT_EQ(device.interfaceOrientation(), sdk::DeviceOrientation::portrait);
    mask = sdk::InterfaceOrientationMask::landscape;
    device.setOrientation(sdk::DeviceOrientation::landscapeRight);
    EXPECT_EQ(device.interfaceOrientation(), sdk::DeviceOrientation::landscapeRight);
    EXPECT_EQ(changes, 2);
    sdk::NotificationCenter::defaultCenter().removeObserver(token);
    EXPECT_EQ(sdk::rawValue(sdk::InterfaceOrientationMask::all), 30u);
}

TEST(Keyboard, ShowAndHidePostTheirNotificationsWithTheEndFrame) {
    auto& center = sdk::NotificationCenter::defaultCenter();
    std::vector<std::string> names;
    std::vector<sdk::Rect> ends;
    auto observe = [&](std::string_view name) {
        return center.addObserver(std::string(name), nullptr, nullptr, [&](const sdk::Notification& n) {
            names.push_back(n.name);
            if (auto f = sdk::Keyboard::endFrame(n)) ends.push_back(*f);
        });
    };
    auto t1 = observe(sdk::Keyboard::willShowNotification);
    auto t2 = observe(sdk::Keyboard::willHideNotification);
    auto& keyboard = sdk::Keyboard::shared();
    keyboard.hide();  // not shown: nothing
    keyboard.show(300);
    EXPECT_TRUE(keyboard.isVisible());
    keyboard.hide();
    center.removeObserver(t1);
    center.removeObserver(t2);
    auto screen = sdk::Screen::main().bounds();
    EXPECT_EQ(names, (std::vector<std::string>{"KeyboardWillShowNotification", "KeyboardWillHideNotification"}));
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0], (sdk::Rect{0, screen.height() - 300, screen.width(), 300}));
    EXPECT_EQ(ends[1].y(), screen.height());
}

TEST(Haptics, EveryFeedbackIsRecorded) {
    sdk::ImpactFeedbackGenerator impact(sdk::ImpactFeedbackGenerator::Style::heavy);
    impact.prepare();
    impact.impactOccurred(2.0);
    sdk::NotificationFeedbackGenerator().notificationOccurred(sdk::NotificationFeedbackGenerator::FeedbackType::success);
    sdk::SelectionFeedbackGenerator().selectionChanged();
    auto log = sdk::HapticFeedback::log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].style, sdk::ImpactFeedbackGenerator::Style::heavy);
    EXPECT_EQ(log[0].intensity, 1.0);
    EXPECT_EQ(log[1].feedbackType, sdk::NotificationFeedbackGenerator::FeedbackType::success);
    EXPECT_EQ(log[2].kind, sdk::HapticEvent::Kind::selection);
    EXPECT_EQ(sdk::HapticFeedback::prepareCount(), 1);
}

TEST(Pasteboard, WritesReplaceTheContentsAndAreRecorded) {
    auto& board = sdk::Pasteboard::general();
    EXPECT_FALSE(board.string());
    board.setString("https://wa.me/c/5491155550000");
    EXPECT_EQ(board.string(), "https://wa.me/c/5491155550000");
    EXPECT_TRUE(board.hasStrings());
    board.setData({0x47, 0x49, 0x46}, "com.compuserve.gif");
    EXPECT_FALSE(board.hasStrings());
    EXPECT_EQ(board.data("com.compuserve.gif"), (sdk::Data{0x47, 0x49, 0x46}));
    board.setImage(sdk::Image::named("frame"));
    EXPECT_EQ(board.image()->assetName, "frame");
    EXPECT_EQ(board.changeCount(), 3);
    ASSERT_EQ(board.writes().size(), 3u);
    EXPECT_EQ(board.writes()[0].items.size(), 1u);
}

}  // namespace
