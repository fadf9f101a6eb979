// ZVPreviewTest.cpp — the photo and video previews: their layout (the 16:9 box, the top bar,
// the share button over the box's foot), the question before a result is thrown away, the
// video's endless loop paused in the background, their shares, and the video player screen.
#include <gtest/gtest.h>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/media/ImageDecoder.h>
#include <sdk/media/PhotoLibrary.h>
#include <sdk/media/VideoComposer.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/Window.h>

#include "features/content/ZVContentEnvironment.h"
#include "features/content/camera/ZVPhotoPreviewViewController.h"
#include "features/content/camera/ZVVideoPlayerViewController.h"
#include "features/content/camera/ZVVideoPreviewViewController.h"
#include "platform/uikit/Localization.h"

namespace Zadovov::zv_preview_test {
namespace {

// Presents the photo preview, the video preview and the video player from a bare camera controller
// in a key window, then checks their frames, alerts, share sheets, reported events and playback.
// Each test builds a Host before its screen, and whatever picture, video or address the screen
// needs is set before Host::present. Dismissals and notifications take effect through the main
// queue, so the tests drain it before they look at the outcome. The three tests that play a movie
// also take a manual clock before the host, and move playback on by advancing it.
sdk::Image picture() {
    sdk::Image image;
    image.pixelWidth = 9;
    image.pixelHeight = 16;
    // Four bytes a pixel make 9 * 16 * 4 = 576, all of the same value, so two calls give equal
    // images and a test can compare a shared picture with a fresh one.
    image.rgba.assign(9 * 16 * 4, 200);
    return image;
}

// Writes a clip into a temporary directory and returns its plain path, with no scheme in front.
// The playback tests count on it lasting about one second. EXPECT is used because ASSERT cannot
// return from a function with a result; a failed write is therefore reported and the path still
// comes back.
std::string movie() {
    const auto path = sdk::test::makeTempDir("preview") + "/clip.mp4";
    EXPECT_TRUE(sdk::video::writeTestMovie(path, 16, 32, 10, 10, 0));
    return path;
}

struct Host {
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>();
    std::shared_ptr<sdk::ViewController> camera = std::make_shared<sdk::ViewController>();
    std::vector<std::string> events;
    Host() {
        ZVContentEnvironment::shared().reset();
        // Joins the three parts with bars, as in "Shareable|share-photo|t1", so one string
        // comparison covers the whole event. An empty last part leaves a trailing bar. The closure
        // holds a raw pointer to this host and must not be called after the host is gone.
        ZVContentEnvironment::shared().sendEvent = [this](const std::string& c, const std::string& a, const std::string& l) {
            events.push_back(c + "|" + a + "|" + l);
        };
        window->setRootViewController(camera);
        window->makeKeyAndVisible();
    }
    ~Host() { ZVContentEnvironment::shared().reset(); }
    // Presents without animation, drains the queue and forces a layout pass, so that frames can be
    // read as soon as this returns.
    void present(const std::shared_ptr<sdk::ViewController>& preview) {
        camera->present(preview, false);
        sdk::test::drainMainQueue();
        preview->view()->layoutIfNeeded();
    }
};

// Gives null when nothing is presented and also when the presented controller is of another kind,
// such as a share sheet. A non-null result therefore proves that the question itself is showing.
std::shared_ptr<sdk::AlertController> backAlert(sdk::ViewController& preview) {
    return std::dynamic_pointer_cast<sdk::AlertController>(preview.presentedViewController());
}

TEST(ZVPhotoPreviewViewController, LaysTheBoxTheBarAndTheShareButtonOut) {
    Host host;
    auto preview = std::make_shared<ZVPhotoPreviewViewController>();
    preview->photoView()->setImage(picture());
    preview->idOverlay = "t1";
    host.present(preview);
    const auto insets = preview->view()->safeAreaInsets();
    // The box spans the width between the side insets. With 360 points left, it must be 640 high,
    // and the share button 320 wide with its foot at 615 and its top at 575.
    const auto width = preview->view()->bounds().width() - insets.left - insets.right;
    const auto box = preview->photoView()->frame();
    EXPECT_DOUBLE_EQ(box.minY(), 0);
    EXPECT_NEAR(box.width(), width, 1e-6);
    EXPECT_NEAR(box.height(), width * 16 / 9, 1e-6);
    const auto share = preview->shareButton()->frame();
    EXPECT_NEAR(share.maxY(), box.maxY() - 25, 1e-6);
    EXPECT_NEAR(share.height(), 40, 1e-6);
    EXPECT_NEAR(share.width(), width - 40, 1e-6);
    EXPECT_EQ(preview->shareButton()->title(), localized("shareables.shareButton"));
    ASSERT_NE(preview->topBar, nullptr);
    EXPECT_NEAR(preview->topBar->view()->frame().height(), 54, 1e-6);
    EXPECT_TRUE(preview->topBar->changeCameraButton()->isHidden());
    EXPECT_TRUE(preview->prefersStatusBarHidden());
    preview->pressShareButton();
    auto sheet = std::dynamic_pointer_cast<sdk::ActivityViewController>(preview->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->activityItems().size(), 1u);
    // Compared by value with a newly made picture: the sheet gets the image that was set on the
    // photo view.
    EXPECT_EQ(sheet->activityItems()[0].image, picture());
    EXPECT_EQ(host.events, std::vector<std::string>{"Shareable|share-photo|t1"});
}

TEST(ZVPhotoPreviewViewController, TheShareSheetSavesTheFramedPhotoToThePhotoLibrary) {
    Host host;
    sdk::PHPhotoLibrary library;
    sdk::installSaveToCameraRollActivity(library);
    // The answer is set ahead of the save, so that the permission prompt does not wait for a
    // person.
    library.setPromptAnswer(sdk::PHAuthorizationStatus::authorized);
    auto preview = std::make_shared<ZVPhotoPreviewViewController>();
    preview->photoView()->setImage(picture());
    host.present(preview);
    preview->share();
    auto sheet = std::dynamic_pointer_cast<sdk::ActivityViewController>(preview->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->availableActivityTypes(), std::vector<std::string>{std::string(sdk::ActivityType::saveToCameraRoll)});
    ASSERT_TRUE(sheet->perform(std::string(sdk::ActivityType::saveToCameraRoll)));
    // Saving finishes later on the main queue, so the library is read only after the sheet reports
    // that it is done.
    sdk::test::runMainQueueUntil([&] { return sheet->isFinished(); });
    sdk::ActivityViewController::unregisterSystemActivity(std::string(sdk::ActivityType::saveToCameraRoll));
    ASSERT_EQ(library.assets().size(), 1u);
    // The library holds encoded bytes. Decoding them shows that they form a readable image of the
    // same pixel size; colours are not compared.
    auto saved = sdk::ImageDecoder::decode(library.assets()[0].bytes);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->pixelWidth, 9);
    EXPECT_EQ(saved->pixelHeight, 16);
    // The sheet goes; the preview stays.
    EXPECT_EQ(preview->presentedViewController(), nullptr);
    EXPECT_EQ(host.camera->presentedViewController(), preview);
}

TEST(ZVPhotoPreviewViewController, BackAsksFirstAndOnlyTheBackActionThrowsThePhotoAway) {
    Host host;
    auto preview = std::make_shared<ZVPhotoPreviewViewController>();
    preview->photoView()->setImage(picture());
    host.present(preview);
    // Goes through the bar's button to prove that it is wired to the question; the second round
    // below calls showBackAlert directly.
    preview->topBar->backButton()->sendActions(sdk::ControlEvent::touchUpInside);
    auto alert = backAlert(*preview);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), localized("camera.back"));
    EXPECT_EQ(alert->message, localized("camera.preview"));
    ASSERT_EQ(alert->actions().size(), 2u);
    EXPECT_EQ(alert->actions()[0]->title(), localized("button.continue"));
    EXPECT_EQ(alert->actions()[0]->style(), sdk::AlertAction::Style::cancel);
    EXPECT_EQ(alert->actions()[1]->title(), localized("button.back"));
    EXPECT_EQ(alert->actions()[1]->style(), sdk::AlertAction::Style::defaultStyle);
    EXPECT_TRUE(alert->tapAction(localized("button.continue")));
    sdk::test::drainMainQueue();
    // Declining closes the alert alone, so the camera still presents the same preview.
    EXPECT_EQ(host.camera->presentedViewController(), preview);
    preview->showBackAlert();
    ASSERT_NE(backAlert(*preview), nullptr);
    EXPECT_TRUE(backAlert(*preview)->tapAction(localized("button.back")));
    sdk::test::drainMainQueue();
    EXPECT_EQ(host.camera->presentedViewController(), nullptr);
}

// Neither a picture nor idOverlay is set, yet the event is still sent, ending in a bare bar.
TEST(ZVPhotoPreviewViewController, AShareWithoutAFrameHasAnEmptyLabel) {
    Host host;
    auto preview = std::make_shared<ZVPhotoPreviewViewController>();
    host.present(preview);
    preview->share();
    EXPECT_EQ(host.events, std::vector<std::string>{"Shareable|share-photo|"});
}

TEST(ZVVideoPreviewViewController, LoopsTheVideoWithoutEndAndKeepsPlayingWhenBackIsDeclined) {
    // Declared first, so it is destroyed last and the manual clock outlasts the host and the
    // preview.
    sdk::test::ScopedManualClock clock;
    Host host;
    auto preview = std::make_shared<ZVVideoPreviewViewController>();
    const auto path = movie();
    preview->videoURL = path;
    preview->idOverlay = "t2";
    host.present(preview);
    ASSERT_NE(preview->avPlayerLayer, nullptr);
    ASSERT_NE(preview->playerLooper, nullptr);
    EXPECT_EQ(preview->avPlayerLayer->videoGravity(), "resize");
    // Must stop the test when the list is empty, because front() on an empty list is undefined.
    ASSERT_FALSE(preview->videoView()->layer()->sublayers().empty());
    EXPECT_EQ(preview->videoView()->layer()->sublayers().front(), preview->avPlayerLayer);
    EXPECT_GT(preview->avPlayer->rate(), 0);
    // The recording is read off the main queue: its first frame shows, and it plays, once read.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return preview->avPlayer->status() != sdk::PlayerItem::Status::unknown; }));
    EXPECT_EQ(preview->avPlayer->status(), sdk::PlayerItem::Status::readyToPlay);
    EXPECT_TRUE(preview->avPlayerLayer->contents);
    // Each step is slightly longer than the clip and so crosses its end once: 3.15 seconds in all
    // give three loops, with the player still running.
    clock.advance(1.05);
    clock.advance(1.05);
    clock.advance(1.05);
    EXPECT_EQ(preview->playerLooper->loopCount(), 3);
    EXPECT_GT(preview->avPlayer->rate(), 0);
    preview->showBackAlert();
    ASSERT_NE(backAlert(*preview), nullptr);
    EXPECT_TRUE(backAlert(*preview)->tapAction(localized("button.continue")));
    sdk::test::drainMainQueue();
    EXPECT_EQ(host.camera->presentedViewController(), preview);
    EXPECT_GT(preview->avPlayer->rate(), 0);
    preview->share();
    auto sheet = std::dynamic_pointer_cast<sdk::ActivityViewController>(preview->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->activityItems().size(), 1u);
    EXPECT_EQ(sheet->activityItems()[0].kind, sdk::ActivityItem::Kind::file);
    // The video is shared as a file item carrying its path, unlike the photo, which travels as an
    // image.
    EXPECT_EQ(sheet->activityItems()[0].text, path);
    EXPECT_EQ(host.events, std::vector<std::string>{"Shareable|share-video|t2"});
}

TEST(ZVVideoPreviewViewController, PausesInTheBackgroundAndPlaysAgainInTheForeground) {
    sdk::test::ScopedManualClock clock;
    Host host;
    auto preview = std::make_shared<ZVVideoPreviewViewController>();
    preview->videoURL = movie();
    host.present(preview);
    // Kept to tell the layer made on return from the one dropped in the background.
    auto first = preview->avPlayerLayer;
    auto& center = sdk::NotificationCenter::defaultCenter();
    // Posting the notification by hand is enough to drive the preview. The layer goes away while
    // the player stays, paused.
    center.post(std::string(sdk::Application::didEnterBackgroundNotification));
    sdk::test::drainMainQueue();
    EXPECT_EQ(preview->avPlayer->rate(), 0);
    EXPECT_EQ(preview->avPlayerLayer, nullptr);
    center.post(std::string(sdk::Application::willEnterForegroundNotification));
    sdk::test::drainMainQueue();
    ASSERT_NE(preview->avPlayerLayer, nullptr);
    EXPECT_NE(preview->avPlayerLayer, first);
    // The new layer is attached to the same player, so playback resumes on it.
    EXPECT_EQ(preview->avPlayerLayer->player(), preview->avPlayer);
    EXPECT_GT(preview->avPlayer->rate(), 0);
}

// With no videoURL the player and its layer are still created, but there is no looper, no current
// item and nothing to draw.
TEST(ZVVideoPreviewViewController, WithoutAVideoThereIsNoItem) {
    Host host;
    auto preview = std::make_shared<ZVVideoPreviewViewController>();
    host.present(preview);
    EXPECT_EQ(preview->playerLooper, nullptr);
    EXPECT_EQ(preview->avPlayer->currentItem(), nullptr);
    EXPECT_FALSE(preview->avPlayerLayer->contents);
}

// Counts the calls instead of setting a flag, so a repeated finish would show up as 2.
struct Listener final : ZVVideoPlayerDelegate {
    int finished = 0;
    void videoPlayerDidFinish() override { ++finished; }
};

TEST(ZVVideoPlayerViewController, PlaysTheAddressAndClosesItselfAtTheEnd) {
    sdk::test::ScopedManualClock clock;
    Host host;
    auto listener = std::make_shared<Listener>();
    auto screen = std::make_shared<ZVVideoPlayerViewController>();
    // This screen takes an address with a scheme, whereas the preview's videoURL is given the bare
    // path.
    screen->urlVideo = "file://" + movie();
    screen->delegate = listener;
    host.present(screen);
    // The screen's reference is weak. Locking it here keeps the player alive past the screen's
    // dismissal, so its hidden state can still be read at the end.
    auto player = screen->player.lock();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->controls()->alpha(), 0);
    EXPECT_DOUBLE_EQ(player->controlsFadeDuration, ZVVideoPlayerViewController::controlsFadeSeconds);
    EXPECT_EQ(player->urls(), std::vector<std::string>{*screen->urlVideo});
    // The movie plays once it has been read, off the main queue.
    ASSERT_TRUE(sdk::test::runMainQueueUntil(
        [&] { return player->player()->status() != sdk::PlayerItem::Status::unknown; }));
    // One step of 1.1 seconds passes the clip's end once; the player then hides, the screen closes
    // and the delegate hears of it exactly once.
    clock.advance(1.1);
    sdk::test::drainMainQueue();
    EXPECT_TRUE(player->isHidden());
    EXPECT_EQ(host.camera->presentedViewController(), nullptr);
    EXPECT_EQ(listener->finished, 1);
}

TEST(ZVVideoPlayerViewController, AnAddressThatIsNotOneLoadsNothing) {
    Host host;
    auto screen = std::make_shared<ZVVideoPlayerViewController>();
    // The space keeps this from being a valid address. The screen and its player still come up,
    // with an empty list of addresses and nothing playing.
    screen->urlVideo = "no address";
    host.present(screen);
    auto player = screen->player.lock();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->urls().empty());
    EXPECT_FALSE(player->isPlaying());
}

}  // namespace
}  // namespace Zadovov::zv_preview_test
