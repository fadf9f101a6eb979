// StoriesPreviewTest.cpp — the stories events and the photo preview driven like a user: its
// appearance events, share with and without a photo, and leaving with the question.
#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Window.h>

#include <Rovada/RovadaServices.h>

#include "ContentBackendTest.h"
#include "Share/DesignSystem.h"
#include "ShareTestSupport.h"
#include "Stories/StoriesPreview.h"

using namespace Rovada;

namespace {

// Presents previews on the host window of the base class and hands them recorders in place of the
// real services. A preview and its test share the same recorder objects, so a test taps a button
// and then reads what was sent. The test framework builds a new fixture for every test, so the
// recorded counts start from zero each time.
class StoriesPreview : public rovadatest::HostWindowTest {
protected:
    // Opens a photo preview for the fixed identifier "11", which the tests later expect as the
    // label of the share event. Passing no photo is allowed.
    std::shared_ptr<PhotoPreviewViewController> open(std::optional<sdk::Image> photo) {
        StoriesDependencies d{analytics, performance, transactional, RovadaCore::Brand::vivozi, nullptr};
        auto preview = PhotoPreviewViewController::make(std::move(photo), std::string("11"), d);
        host->present(preview, false);
        // Work queued by the presentation is run here, so callers can check the appearance events
        // as soon as this returns.
        sdk::test::drainMainQueue();
        return preview;
    }

    std::shared_ptr<sharetest::RecordingAnalytics> analytics = std::make_shared<sharetest::RecordingAnalytics>();
    std::shared_ptr<sharetest::RecordingTransactional> transactional = std::make_shared<sharetest::RecordingTransactional>();
    std::shared_ptr<sharetest::RecordingPerformance> performance = std::make_shared<sharetest::RecordingPerformance>();
};

TEST_F(StoriesPreview, AppearingAndSharingSendTheirEvents) {
    sdk::Image photo;
    photo.pixelWidth = 1;
    photo.pixelHeight = 1;
    // One opaque pixel is enough: the test only needs a photo to be present, not a particular
    // picture.
    photo.rgba = {1, 2, 3, 255};
    auto preview = open(photo);
    ASSERT_TRUE(preview->statusBarBackground);
    EXPECT_EQ(preview->statusBarBackground->backgroundColor(), sdk::Color::whiteColor());
    EXPECT_EQ(preview->statusBarBackground->superview(), preview->view());
    // Exactly one screen view and one transactional event are expected from appearing alone,
    // before anything is tapped. Checking the counts first also guards the indexing that follows.
    ASSERT_EQ(analytics->screenViews.size(), 1u);
    EXPECT_EQ(analytics->screenViews[0].name(), "my disclosure - filters - view");
    ASSERT_EQ(transactional->events.size(), 1u);
    EXPECT_EQ(transactional->events[0].action(), "MD_CREATE_FROM_FILTER");
    EXPECT_EQ(transactional->events[0].brand, RovadaCore::Brand::vivozi);
    EXPECT_TRUE(sdk::finder::findByText(preview->view(), "COMPARTILHAR"));

    ASSERT_TRUE(sdk::finder::tap(preview->shareButton));
    // The cast doubles as a check of the kind of screen: it gives null if nothing, or something
    // other than the share sheet, was presented.
    auto sheet = std::dynamic_pointer_cast<sdk::ActivityViewController>(preview->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->activityItems()[0].kind, sdk::ActivityItem::Kind::image);
    // Sharing adds its events after those of the appearance, so the last entry is read instead of
    // a fixed position.
    EXPECT_EQ(analytics->events.back().action, "share image");
    EXPECT_EQ(analytics->events.back().label, "11");
    EXPECT_EQ(transactional->events.back().action(), "MD_SHARE_FROM_FILTER");
}

TEST_F(StoriesPreview, WithoutAPhotoSharingOpensNothingButStillReports) {
    auto preview = open(std::nullopt);
    ASSERT_TRUE(sdk::finder::tap(preview->shareButton));
    // No sheet opens without a photo, yet the share event is still sent. The report must therefore
    // not be made to depend on the sheet being shown.
    EXPECT_FALSE(preview->presentedViewController());
    EXPECT_EQ(transactional->events.back().action(), "MD_SHARE_FROM_FILTER");
}

TEST_F(StoriesPreview, LeavingAsksFirstThenStaysOrCloses) {
    // The language is set before the preview is opened, and the question checked below is the
    // English wording it selects.
    RovadaServices::language = RovadaCore::Language::malaysia;
    auto preview = open(std::nullopt);
    ASSERT_TRUE(sdk::finder::tap(preview->backButton));
    auto dialog = std::dynamic_pointer_cast<ds::VizDialogController>(preview->presentedViewController());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->body(), "When you leave, you will lose your picture. Are you sure?");
    // The primary button means staying: the dialog goes away, the preview is still what the host
    // presents, and the choice is recorded as "stay".
    dialog->tapPrimary();
    // The dialog has to be gone before the next tap, so that the second question is a new one and
    // not the first still on screen.
    sdk::test::drainMainQueue();
    EXPECT_EQ(host->presentedViewController(), preview);
    EXPECT_EQ(analytics->events.back().label, "stay");

    ASSERT_TRUE(sdk::finder::tap(preview->backButton));
    // The secondary button leaves: it closes the preview along with the dialog, so the host
    // presents nothing afterwards.
    std::dynamic_pointer_cast<ds::VizDialogController>(preview->presentedViewController())->tapSecondary();
    sdk::test::drainMainQueue();
    EXPECT_FALSE(host->presentedViewController());
    EXPECT_EQ(analytics->events.back().label, "exit");
    EXPECT_EQ(analytics->events.back().category, "my disclosure - filters");
}

}  // namespace

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/media/VideoComposer.h>
#include <sdk/ui/Application.h>

namespace stories_preview_test {

namespace {

TEST_F(StoriesPreview, TheVideoPreviewLoopsPausesInTheBackgroundAndSharesTheFile) {
    // Time moves only when the test advances it, which makes the playback position below exact and
    // keeps the test from waiting out the movie.
    sdk::test::ScopedManualClock clock;
    const auto dir = sdk::test::makeTempDir("preview");
    // Four frames at two a second give the length that the loop check below counts on.
    ASSERT_TRUE(sdk::video::writeTestMovie(dir + "/clip.mov", 16, 8, 4, 2));  // two seconds
    StoriesDependencies d{analytics, performance, transactional, RovadaCore::Brand::zodod, nullptr};
    auto preview = VideoPreviewViewController::make(sdk::URL::fileURLWithPath(dir + "/clip.mov"), std::string("12"), d);
    host->present(preview, false);
    sdk::test::drainMainQueue();
    ASSERT_TRUE(preview->player());
    // Playing is requested at once: the rate is already 1 before the movie's status is known.
    EXPECT_EQ(preview->player()->rate(), 1.0);
    // The recording is read off the main queue; it plays on from then.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return preview->player()->status() != sdk::PlayerItem::Status::unknown; }));
    EXPECT_EQ(preview->player()->status(), sdk::PlayerItem::Status::readyToPlay);
    // The movie is stretched to its view, under everything else there, and the status bar's band
    // is white.
    auto layer = preview->playerLayer();
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->videoGravity(), sdk::PlayerLayer::resize);
    // Sublayers are drawn in list order, so the front of the list is the bottom of the stack and
    // the controls stay visible over the movie.
    EXPECT_EQ(preview->movieView->layer()->sublayers().front(), layer);
    ASSERT_TRUE(preview->statusBarBackground);
    EXPECT_EQ(preview->statusBarBackground->backgroundColor(), sdk::Color::whiteColor());
    // Half a second past the end: 2.5 s into a movie of 2 s leaves the position at 0.5 s after one
    // restart. Without the loop the rate would not be 1 here.
    clock.advance(2.5);
    EXPECT_EQ(preview->player()->rate(), 1.0);  // started again at the end
    EXPECT_NEAR(preview->player()->currentTime(), 0.5, 1e-6);

    // In the background the layer goes; back in front a new one shows the movie playing again.
    sdk::NotificationCenter::defaultCenter().post(std::string(sdk::Application::didEnterBackgroundNotification));
    EXPECT_EQ(preview->player()->rate(), 0.0);
    EXPECT_FALSE(preview->playerLayer());
    // The local pointer keeps the old layer alive, so the test can see that it was taken out of
    // its parent and not merely forgotten by the preview.
    EXPECT_FALSE(layer->superlayer());
    sdk::NotificationCenter::defaultCenter().post(std::string(sdk::Application::willEnterForegroundNotification));
    EXPECT_EQ(preview->player()->rate(), 1.0);
    ASSERT_TRUE(preview->playerLayer());
    // Because the old layer is still held here, the new one cannot reuse its address, so unequal
    // pointers do mean a different layer.
    EXPECT_NE(preview->playerLayer(), layer);
    EXPECT_EQ(preview->movieView->layer()->sublayers().front(), preview->playerLayer());
    EXPECT_EQ(preview->playerLayer()->videoGravity(), sdk::PlayerLayer::resize);

    // Appearing a second time is played by a direct call. Screen views count every appearance and
    // rise to two, while the creation event must not be repeated.
    preview->viewDidAppear(false);
    EXPECT_EQ(analytics->screenViews.size(), 2u);
    ASSERT_EQ(transactional->events.size(), 1u);  // created once, however often it appears
    EXPECT_EQ(transactional->events[0].action(), "MD_CREATE_FROM_FILTER");

    ASSERT_TRUE(sdk::finder::tap(preview->shareButton));
    auto sheet = std::dynamic_pointer_cast<sdk::ActivityViewController>(preview->presentedViewController());
    ASSERT_TRUE(sheet);
    // For a video the sheet is given the file's path, where the photo preview hands over an image.
    EXPECT_EQ(sheet->activityItems()[0].text, dir + "/clip.mov");
    EXPECT_EQ(analytics->events.back().action, "share video");
    EXPECT_EQ(analytics->events.back().label, "12");
}

TEST_F(StoriesPreview, AVideoPreviewWithoutAFileSharesNothing) {
    // There is no performance recorder here, so a preview has to work without one.
    StoriesDependencies d{analytics, nullptr, transactional, RovadaCore::Brand::zodod, nullptr};
    auto preview = VideoPreviewViewController::make(std::nullopt, std::nullopt, d);
    host->present(preview, false);
    sdk::test::drainMainQueue();
    ASSERT_TRUE(sdk::finder::tap(preview->shareButton));
    EXPECT_FALSE(preview->presentedViewController());
    // One event is all there is after both appearing and tapping share. This differs from the
    // photo preview, which reports its share even with nothing to share.
    EXPECT_EQ(transactional->events.size(), 1u);
}

}  // namespace

namespace {

TEST_F(StoriesPreview, BothPreviewsShowTheSameBarAndShareButtonAndAskTheirOwnQuestion) {
    // What differs between the two previews is held in a row; everything checked in the loop
    // without using the row is common to both. An empty background means that the view is expected
    // to have no colour of its own.
    struct Case {
        std::string_view name;
        std::function<std::shared_ptr<StoriesPreviewViewController>()> make;
        std::string_view body;
        std::optional<sdk::Color> background;
        sdk::StatusBarStyle statusBar;
    };
    StoriesDependencies d{analytics, nullptr, transactional, RovadaCore::Brand::zodod, nullptr};
    // The rows hold functions and not finished previews, so each preview is built inside the loop,
    // after the language has been chosen. They capture the dependencies by reference, which is
    // fine as long as those are declared before the rows and live as long.
    const Case cases[] = {
        {"photo", [&] { return PhotoPreviewViewController::make(std::nullopt, std::nullopt, d); },
         "Al salir perderás tu foto. ¿Seguro deseas hacerlo?", sdk::Color::black(), sdk::StatusBarStyle::defaultStyle},
        {"video", [&] { return VideoPreviewViewController::make(std::nullopt, std::nullopt, d); },
         "Al salir perderás tu video. ¿Seguro deseas hacerlo?", std::nullopt, sdk::StatusBarStyle::lightContent},
    };
    RovadaServices::language = RovadaCore::Language::peru;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        auto preview = c.make();
        host->present(preview, false);
        sdk::test::drainMainQueue();
        auto bar = preview->navigationView;
        EXPECT_EQ(bar->superview(), preview->view());
        EXPECT_EQ(bar->backgroundColor(), sdk::Color::black().withAlphaComponent(0.48));
        // The previews have nothing to film with, so their bar is built without the camera switch
        // and the pointer is null.
        EXPECT_FALSE(bar->changeCameraButton);
        auto back = bar->returnButton;
        // The preview's back button is the very object in the bar, not a second one, so a tap on
        // either name reaches the same handler.
        EXPECT_EQ(preview->backButton, back);
        EXPECT_EQ(back->icon(), ds::icon(245));
        EXPECT_EQ(back->style(), ds::VizIconButton::Style::standardDefault);
        EXPECT_EQ(back->accessibilityIdentifier, "Sair da edição");
        EXPECT_EQ(back->accessibilityLabel, "Sair da edição");
        EXPECT_EQ(back->tintColor(), sdk::Color::whiteColor());
        bar->setFrame(sdk::Rect{0, 0, 375, StoriesNavigationView::height});
        // Layout is requested explicitly and then carried out at once, so the frames can be read
        // without waiting for a drawing pass.
        bar->setNeedsLayout();
        bar->layoutIfNeeded();
        // The button is 24 points square and sits 16 points from the left and the top.
        EXPECT_EQ(back->frame(), (sdk::Rect{16, 16, 24, 24}));
        EXPECT_EQ(preview->shareButton->style(), ds::VizButton::contained);
        EXPECT_EQ(VizDS::rawValue(preview->shareButton->theme()), 16);
        EXPECT_EQ(preview->shareButton->title(), "COMPARTIR");
        EXPECT_EQ(preview->view()->backgroundColor(), c.background);
        EXPECT_TRUE(preview->prefersStatusBarHidden());
        EXPECT_EQ(preview->preferredStatusBarStyle(), c.statusBar);

        ASSERT_TRUE(sdk::finder::tap(back));
        auto dialog = std::dynamic_pointer_cast<ds::VizDialogController>(preview->presentedViewController());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->title(), "Salir");
        EXPECT_EQ(dialog->body(), c.body);
        EXPECT_EQ(dialog->primaryButtonTheme(), ds::ButtonTheme::standard);
        EXPECT_EQ(dialog->secondaryButtonTheme(), ds::ButtonTheme::standard);
        // Leaving closes the preview, which frees the host for the next row. A row that left its
        // preview open would disturb the one after it.
        dialog->tapSecondary();
        sdk::test::drainMainQueue();
        EXPECT_FALSE(host->presentedViewController());
    }
}

TEST(StoriesNavigation, TheCameraSwitchIsThereOnlyWhenAskedAndTapsReachALiveDelegate) {
    // Notes the taps in order, so one comparison shows both that each button calls its own method
    // and that neither calls the other's.
    struct Recorder final : StoriesNavigationDelegate {
        std::vector<std::string> taps;
        void didButtonBack() override { taps.push_back("back"); }
        void didButtonChangeCamera() override { taps.push_back("camera"); }
    };
    auto bar = StoriesNavigationView::make(true);
    ASSERT_TRUE(bar->changeCameraButton);
    EXPECT_EQ(bar->changeCameraButton->icon(), ds::icon(70));
    bar->setFrame(sdk::Rect{0, 0, 375, 56});
    bar->setNeedsLayout();
    bar->layoutIfNeeded();
    // The switch mirrors the back button on the right: 375 wide, less the margin of 16 and the
    // button's 24, puts its left edge at 335.
    EXPECT_EQ(bar->changeCameraButton->frame(), (sdk::Rect{375 - 16 - 24, 16, 24, 24}));
    auto recorder = std::make_shared<Recorder>();
    bar->delegate = recorder;
    ASSERT_TRUE(sdk::finder::tap(bar->returnButton));
    ASSERT_TRUE(sdk::finder::tap(bar->changeCameraButton));
    EXPECT_EQ(recorder->taps, (std::vector<std::string>{"back", "camera"}));
    recorder.reset();
    // The tap still counts as delivered, since the result concerns the button and not whether a
    // delegate was there to hear it.
    EXPECT_TRUE(sdk::finder::tap(bar->returnButton));  // nobody listens: nothing happens
}

}  // namespace

}  // namespace stories_preview_test
