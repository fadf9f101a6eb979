// VideoSharingPlayerTest.cpp — the player screen on the sdk clock over a real tiny movie: times,
// play to the end and again, the controls' five seconds, rotation through the host and closing.
#include <gtest/gtest.h>

#include <sdk/media/VideoComposer.h>
#include <sdk/net/URL.h>
#include <sdk/system/Device.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Window.h>

#include <VizDS/VizDS.h>

#include <Rovada/RovadaServices.h>

#include "VideoSharing/RovadaVideoViewController.h"

namespace video_sharing_player_test {

using namespace Rovada;

namespace {

// The host application's delegate of the framework.
class RecordingHost final : public RovadaAppDelegate {};

TEST(VideoSharingPlayer, TimesAreWholeMinutesAndSeconds) {
    struct Case { double seconds; const char* text; };
    const Case cases[] = {{0, "00:00"}, {9.5, "00:09"}, {69.5, "01:09"}, {125, "02:05"}, {599.5, "09:59"}, {600, "10:00"}, {3600, "60:00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RovadaVideoViewController::makeTime(c.seconds), c.text);
    }
}

TEST(VideoSharingPlayer, PlaysOnTheClockToTheEndAndAgainFromTheStart) {
    RovadaServices::reset();
    RovadaServices::language = RovadaCore::Language::malaysia;
    sdk::test::ScopedManualClock clock;
    const auto dir = sdk::test::makeTempDir("player");
    ASSERT_TRUE(sdk::video::writeTestMovie(dir + "/movie.mov", 16, 8, 20, 2));  // ten seconds
    auto host = std::make_shared<RecordingHost>();
    // The host is the delegate the application registered with the framework.
    RovadaServices::appDelegate = std::weak_ptr<RovadaAppDelegate>(host);
    auto window = std::make_shared<sdk::Window>();
    auto root = std::make_shared<sdk::ViewController>();
    window->setRootViewController(root);
    window->makeKeyAndVisible();

    auto player = RovadaVideoViewController::make();
    player->setSourceUrl(sdk::URL::fileURLWithPath(dir + "/movie.mov").absoluteString());
    root->present(player, false);
    sdk::test::drainMainQueue();
    EXPECT_EQ(player->txtTitle->text(), "Preview");
    // The movie is read off the main queue; its length shows once it has been read.
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return player->durationView->text() == "00:10"; }));
    EXPECT_EQ(player->durationView->text(), "00:10");
    EXPECT_EQ(player->positionView->text(), "00:00");
    EXPECT_TRUE(player->stopView->isHidden());
    EXPECT_EQ(player->playImage, "VizIcPlay");

    ASSERT_TRUE(sdk::finder::tap(player->playView));
    EXPECT_EQ(player->playImage, "VizIcPause");
    clock.advance(3);
    EXPECT_EQ(player->positionView->text(), "00:03");
    EXPECT_FLOAT_EQ(player->slider->maximumValue, 10);
    // The controls hide five seconds after the last touch; a tap brings them back.
    clock.advance(2.5);
    EXPECT_TRUE(player->controlsView->isHidden());
    ASSERT_TRUE(sdk::finder::tap(player->tapView));
    EXPECT_FALSE(player->controlsView->isHidden());
    clock.advance(5);
    EXPECT_TRUE(player->videoFinished);
    EXPECT_EQ(player->playImage, "VizIcPlay");
    EXPECT_EQ(player->positionView->text(), "00:10");

    ASSERT_TRUE(sdk::finder::tap(player->playView));
    EXPECT_FALSE(player->videoFinished);
    EXPECT_EQ(player->playImage, "VizIcPause");
    clock.advance(1.5);  // the times refresh on whole seconds of the clock
    EXPECT_EQ(player->positionView->text(), "00:01");

    ASSERT_TRUE(host->whatToDoWhenEnterBackGround);
    host->whatToDoWhenEnterBackGround();
    EXPECT_EQ(player->playImage, "VizIcPlay");

    // The rotate button turns the device to landscape and back, through the host's switch.
    auto& device = sdk::Device::current();
    ASSERT_TRUE(sdk::finder::tap(player->fullScreenView));
    EXPECT_TRUE(host->shouldRotate());
    EXPECT_EQ(device.orientation(), sdk::DeviceOrientation::landscapeLeft);
    ASSERT_TRUE(sdk::finder::tap(player->fullScreenView));
    EXPECT_FALSE(host->shouldRotate());
    EXPECT_EQ(device.orientation(), sdk::DeviceOrientation::portrait);
    ASSERT_TRUE(sdk::finder::tap(player->fullScreenView));
    EXPECT_EQ(device.orientation(), sdk::DeviceOrientation::landscapeLeft);
    // Closing leaves the device in portrait, the switch off and the background work empty.
    ASSERT_TRUE(sdk::finder::tap(player->btnGoBack));
    sdk::test::drainMainQueue();
    EXPECT_FALSE(root->presentedViewController());
    EXPECT_FALSE(host->shouldRotate());
    EXPECT_EQ(device.orientation(), sdk::DeviceOrientation::portrait);
    EXPECT_FALSE(player->player()->currentItem());
    EXPECT_EQ(player->supportedInterfaceOrientations(),
              sdk::InterfaceOrientationMask::portrait | sdk::InterfaceOrientationMask::landscapeRight);
    RovadaServices::reset();
}

TEST(VideoSharingPlayer, AnAddressThatIsNoUrlLeavesTheScreenWithoutAPlayer) {
    auto player = RovadaVideoViewController::make();
    player->loadViewIfNeeded();
    player->setSourceUrl(std::string("not a url"));
    EXPECT_FALSE(player->player());
    EXPECT_EQ(player->durationView->text(), "02:50");
    player->playPause();
    EXPECT_EQ(player->playImage, "VizIcPlay");
}

TEST(VideoSharingPlayer, ButtonsSliderAndTitleBarCarryTheFrameworksPicturesAndLooks) {
    RovadaServices::reset();
    auto player = RovadaVideoViewController::make();
    player->loadViewIfNeeded();
    struct Case { const char* name; std::shared_ptr<sdk::Button> button; const char* image; };
    const Case cases[] = {{"stop", player->stopView, "fullScreen"},
                          {"play", player->playView, "VizIcPlay"},
                          {"rotate", player->fullScreenView, "VizIcRotation"},
                          {"back", player->btnGoBack, "ArrowBack"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto image = c.button->image(sdk::normal);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->assetName, c.image);
        // Drawn from the framework bundle's own pictures, not left to a name alone.
        EXPECT_GT(image->pixelWidth, 0);
    }
    EXPECT_EQ(player->btnGoBack->image(sdk::normal)->renderingMode, sdk::Image::RenderingMode::alwaysTemplate);
    ASSERT_TRUE(player->slider->thumbImage);
    EXPECT_EQ(player->slider->thumbImage->assetName, "qv_thumb_slider");
    EXPECT_GT(player->slider->thumbImage->pixelWidth, 0);
    EXPECT_EQ(player->slider->thumbTintColor, sdk::Color::clear());
    EXPECT_EQ(player->slider->maximumTrackTintColor, sdk::Color::whiteColor());
    EXPECT_EQ(player->slider->minimumTrackTintColor, VizDS::VizColors::primary());
    EXPECT_EQ(player->titleBar->backgroundColor(), sdk::Color::black());
    EXPECT_EQ(player->txtTitle->text(), "Visualização");
    EXPECT_EQ(player->positionView->textColor, sdk::Color::whiteColor());
    EXPECT_EQ(player->playerView->superview(), player->view());
    EXPECT_EQ(player->progressionView->superview(), player->controlsView);
    EXPECT_EQ(player->slider->superview(), player->progressionView);
}

// The picture between the safe edges, the title bar of 60 along the safe top, the bar of
// controls of 112 along the safe bottom with its buttons of 60 side by side, centred.
TEST(VideoSharingPlayer, ThePictureTheTitleBarAndTheControlsStandWhereTheyBelong) {
    RovadaServices::reset();
    auto window = std::make_shared<sdk::Window>();
    auto root = std::make_shared<sdk::ViewController>();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    auto player = RovadaVideoViewController::make();
    root->present(player, false);
    sdk::test::drainMainQueue();
    player->view()->layoutIfNeeded();
    const auto bounds = player->view()->bounds();
    const auto safe = player->view()->safeAreaInsets();
    EXPECT_EQ(player->playerView->frame(), (sdk::Rect{0, safe.top, bounds.width(), bounds.height() - safe.top - safe.bottom}));
    EXPECT_EQ(player->titleBar->frame(), (sdk::Rect{0, safe.top, bounds.width(), 60}));
    EXPECT_EQ(player->controlsView->frame(), (sdk::Rect{0, bounds.height() - safe.bottom - 112, bounds.width(), 112}));
    EXPECT_EQ(player->progressionView->frame(), (sdk::Rect{0, 0, bounds.width(), 24}));
    EXPECT_EQ(player->playView->frame(), (sdk::Rect{(bounds.width() - 60) / 2, 44, 60, 60}));
    EXPECT_EQ(player->fullScreenView->frame().minX(), player->playView->frame().maxX());
    EXPECT_EQ(player->btnGoBack->frame(), (sdk::Rect{16, 14, 32, 32}));
    EXPECT_GT(player->slider->frame().width(), 0);
    EXPECT_DOUBLE_EQ(player->slider->frame().minX(), player->positionView->frame().maxX() + 8);
}

// The application's going to the background pauses the film through the host's block.
TEST(VideoSharingPlayer, TheHostsBackgroundWorkPausesTheFilm) {
    RovadaServices::reset();
    sdk::test::ScopedManualClock clock;
    const auto dir = sdk::test::makeTempDir("player-background");
    ASSERT_TRUE(sdk::video::writeTestMovie(dir + "/movie.mov", 16, 8, 20, 2));
    auto host = std::make_shared<RecordingHost>();
    RovadaServices::appDelegate = std::weak_ptr<RovadaAppDelegate>(host);
    auto player = RovadaVideoViewController::make();
    player->loadViewIfNeeded();
    player->setSourceUrl(sdk::URL::fileURLWithPath(dir + "/movie.mov").absoluteString());
    player->playPause();
    EXPECT_EQ(player->playImage, "VizIcPause");
    ASSERT_TRUE(host->whatToDoWhenEnterBackGround);
    host->whatToDoWhenEnterBackGround();
    EXPECT_EQ(player->playImage, "VizIcPlay");
    EXPECT_EQ(player->player()->rate(), 0);
    RovadaServices::reset();
}

}  // namespace

}  // namespace video_sharing_player_test
