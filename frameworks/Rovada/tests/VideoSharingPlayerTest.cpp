// VideoSharingPlayerTest.cpp — the player screen on the sdk clock over a real tiny movie: times,
// play to the end and again, the controls' five seconds, rotation through the host and closing.
#include <gtest/gtest.h>

#include <sdk/media/VideoComposer.h>
#include <sdk/net/URL.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Window.h>

#include <VizDS/VizDS.h>

#include <Rovada/RovadaServices.h>

#include "VideoSharing/RovadaVideoViewController.h"

namespace video_sharing_player_test {

using namespace Rovada;

namespace {

class RecordingHost final : public VideoPlayerHost {
public:
    void requestOrientation(int orientation) override { orientations.push_back(orientation); }
    std::vector<int> orientations;
};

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
    auto window = std::make_shared<sdk::Window>();
    auto root = std::make_shared<sdk::ViewController>();
    window->setRootViewController(root);
    window->makeKeyAndVisible();

    auto player = RovadaVideoViewController::make(host);
    player->setSourceUrl(sdk::URL::fileURLWithPath(dir + "/movie.mov").absoluteString());
    root->present(player, false);
    sdk::test::drainMainQueue();
    EXPECT_EQ(player->txtTitle->text(), "Preview");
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

    ASSERT_TRUE(sdk::finder::tap(player->fullScreenView));
    ASSERT_TRUE(sdk::finder::tap(player->fullScreenView));
    EXPECT_EQ(host->orientations, (std::vector<int>{3, 1}));
    ASSERT_TRUE(sdk::finder::tap(player->btnGoBack));
    sdk::test::drainMainQueue();
    EXPECT_FALSE(root->presentedViewController());
    EXPECT_EQ(host->orientations.back(), 1);
    EXPECT_FALSE(player->player()->currentItem());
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

}  // namespace

}  // namespace video_sharing_player_test
