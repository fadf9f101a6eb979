// VideoSharingSceneTest.cpp — the video sharing screen driven like a user against the local back
// end: opening events and banner, playing with one link request, saving a real download to the
// photo library, error pages and missing files as errors, safe file names and sharing.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>

#include <sdk/foundation/FileManager.h>
#include <sdk/testing/Testing.h>
#include <sdk/testing/TreePaths.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Window.h>

#include <Rovada/RovadaServices.h>

#include "ContentBackendTest.h"
#include "Share/DesignSystem.h"
#include "ShareTestSupport.h"
#include "VideoSharing/VideoSharingScene.h"
#include "ZizoHome/ZizoPalette.h"

namespace video_sharing_scene_test {

using namespace Rovada;

namespace {

// Drives the screen against the local back end, with recording doubles standing in for the
// trackers and the player. A test usually queues the link answer first, then opens the screen
// through the factory and taps a button or calls the interactor. It then runs the main queue until
// a dialog, a player or a share sheet turns up. The results are read from what the fixture shares:
// the recorded events, the played links, the photo library and the requests the back end received.
// The answer and any change of permission or language must be in place before the step that uses
// them.
class VideoSharingScene : public rovadatest::ContentBackendTest {
protected:
    void SetUp() override {
        library.reset();
        // Add-only access is granted by default, so that saving gets past the permission check;
        // the test of denied access overrides this before it opens the screen.
        library.setAuthorizationStatus(sdk::PHAccessLevel::addOnly, sdk::PHAuthorizationStatus::authorized);
        rovadatest::ContentBackendTest::SetUp();
    }
    // The screens go before the photo library they were given.
    ~VideoSharingScene() override {
        // Members of this class are destroyed before those of its base. Without these resets the
        // inherited host would still hold screens whose dependencies point at a library that is
        // already gone.
        host.reset();
        window.reset();
    }

    // Queues one answer for the link request, pointing at a file the back end itself serves:
    // "lancamento.mp4" becomes the base URL plus "/video-host/files/lancamento.mp4". The ASSERT
    // leaves only this helper, so a failed PUT marks the test as failed but does not stop it.
    void answerLink(const std::string& file) {
        httplib::Client control = backend.testClient();
        const nlohmann::json body{{"data", {{"createVideoDownloadLink", backend.baseURL() + "/video-host/files/" + file}}}};
        // The body travels as text inside the JSON, hence the inner dump(); the extra braces make
        // "answers" a list with one entry.
        const nlohmann::json answers{{"answers", {{{"status", 200}, {"body", body.dump()}}}}};
        ASSERT_TRUE(control.Put("/rovada-content/test/answers", answers.dump(), "application/json"));
    }
    int linkRequests() { return static_cast<int>(received().size()); }

    // Pass nullopt or an empty string to get a video without a usable address. The name matters
    // too: the saved file is named after it.
    VideoContentItem item(std::optional<std::string> fileUrl = std::string("https://vimeo.example/123456")) {
        VideoContentItem i;
        i.id = "v1";
        i.name = "Lançamento Verão";
        i.imageFull = "https://img.example/v1.png";
        i.fileUrl = std::move(fileUrl);
        i.skus = std::vector<VideoContentItem::Product>{{"A1", 2}};
        return i;
    }

    // Presents without animation and drains the main queue, so a test can check the opening events
    // as soon as this returns. The callbacks capture the fixture, so the screen must not be used
    // after it.
    std::shared_ptr<VideoSharingViewController> open(VideoContentItem content, std::optional<RovadaCore::Brand> brand = std::nullopt) {
        VideoSharingDependencies d;
        d.analyticsTracker = analytics;
        d.transactionalDataTracker = transactional;
        d.hasDigitalSpace = [this] { return digitalSpace; };
        d.photoLibrary = PhotoLibrary::make(library);
        // Records the link and hands back an empty controller, so playing is checked without
        // decoding a film.
        d.playerFactory = [this](const std::string& link) {
            played.push_back(link);
            return std::make_shared<sdk::ViewController>();
        };
        d.sheet.properties = std::make_shared<StoredShareProperties>(std::make_shared<sharetest::MemoryStorage>(), std::nullopt);
        auto screen = VideoSharingFactory::make(std::move(content), "Verão", brand, d);
        host->present(screen, false);
        sdk::test::drainMainQueue();
        return screen;
    }
    // Returns null, after a recorded failure, when no dialog appears in time; callers therefore
    // assert the result before they read it.
    std::shared_ptr<ds::VizDialogController> waitDialog(const std::shared_ptr<VideoSharingViewController>& screen) {
        EXPECT_TRUE(sdk::test::runMainQueueUntil(
            [&] { return std::dynamic_pointer_cast<ds::VizDialogController>(screen->presentedViewController()) != nullptr; }));
        return std::dynamic_pointer_cast<ds::VizDialogController>(screen->presentedViewController());
    }

    sdk::PHPhotoLibrary library;
    std::shared_ptr<sharetest::RecordingAnalytics> analytics = std::make_shared<sharetest::RecordingAnalytics>();
    std::shared_ptr<sharetest::RecordingTransactional> transactional = std::make_shared<sharetest::RecordingTransactional>();
    std::vector<std::string> played;
    // Read through a callback each time the screen asks, so a change made after open() still
    // counts.
    bool digitalSpace = true;
};

TEST_F(VideoSharingScene, OpeningRecordsItsEventsAndShowsTheBannerOnlyInBrazil) {
    auto screen = open(item());
    EXPECT_TRUE(sdk::finder::findByText(screen->view(), "COMPARTILHAR VÍDEO"));
    EXPECT_FALSE(screen->bannerContainerView->isHidden());
    EXPECT_EQ(screen->thumbnailAddress, "https://img.example/v1.png");
    ASSERT_EQ(analytics->screenViews.size(), 1u);
    // The name is put together from the brand label, the "Verão" title given by open() and the
    // item's id "v1".
    EXPECT_EQ(analytics->screenViews[0].name(), "My Disclosure - Zodod - Verão - v1 - View");
    EXPECT_EQ(analytics->events.back().action, "view my disclosure video");
    ASSERT_EQ(transactional->events.size(), 1u);
    EXPECT_EQ(transactional->events[0].action(), "MD_OPEN_VIDEO");

    screen->dismiss(false);
    sdk::test::drainMainQueue();
    // The language is static state, not a dependency of the screen, so it is changed before the
    // second screen is opened.
    RovadaServices::language = RovadaCore::Language::mexico;
    auto other = open(item());
    EXPECT_TRUE(other->bannerContainerView->isHidden());
    EXPECT_EQ(other->brandLabel(), "zodod");
}

// The page is laid out as the phone lays it out: the bar across the top, the still a square as
// wide as the screen under it, and the share and save buttons inset under the still; a brand
// paints the share button in its colour.
TEST_F(VideoSharingScene, TheBarTheSquareStillAndTheButtonsStandWhereTheyBelong) {
    auto screen = open(item(), RovadaCore::Brand::vivozi);
    auto root = screen->view();
    root->layoutIfNeeded();
    const auto width = root->bounds().width();
    const auto bar = screen->navigationBar->frame();
    EXPECT_DOUBLE_EQ(bar.minY(), 0);
    EXPECT_DOUBLE_EQ(bar.width(), width);
    EXPECT_GT(bar.height(), 0);
    // A frame is relative to its own superview; converting the bounds to the root makes the still
    // and the buttons comparable with the bar.
    const auto still = screen->thumbnailImageView->convert(screen->thumbnailImageView->bounds(), root);
    EXPECT_GE(still.minY(), bar.maxY());
    EXPECT_DOUBLE_EQ(still.width(), width);
    EXPECT_DOUBLE_EQ(still.height(), still.width());
    const auto share = screen->shareVideoButton->convert(screen->shareVideoButton->bounds(), root);
    const auto save = screen->saveVideoButton->convert(screen->saveVideoButton->bounds(), root);
    EXPECT_GT(share.minY(), still.maxY());
    EXPECT_GT(save.minY(), share.maxY());
    EXPECT_DOUBLE_EQ(share.minX(), 16);
    // A margin of 16 on both sides: a screen 390 wide gives a button 358 wide.
    EXPECT_DOUBLE_EQ(share.width(), width - 32);
    EXPECT_GT(share.height(), 0);
    ASSERT_TRUE(screen->shareVideoButton->backgroundColor());
    EXPECT_EQ(*screen->shareVideoButton->backgroundColor(), ZizoColors::purple());
}

TEST_F(VideoSharingScene, PlayingTwiceAsksForTheLinkOnce) {
    answerLink("lancamento.mp4");
    auto screen = open(item());
    // The player opens through the scene's coordinator, which points back to the screen; the
    // presenter reads the market through its language provider.
    auto presenter = screen->interactor()->presenter();
    ASSERT_TRUE(presenter->coordinator);
    EXPECT_EQ(presenter->coordinator->viewController.lock(), screen);
    ASSERT_TRUE(std::dynamic_pointer_cast<LanguageProvider>(presenter->languageProvider));
    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(screen->view(), "playVideoButton")));
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return played.size() == 1; }));
    EXPECT_TRUE(screen->presentedViewController());
    screen->dismiss(false);
    sdk::test::drainMainQueue();
    // The second round goes straight to the interactor. The same screen has kept its link, so a
    // second player opens while the back end still counts one request.
    screen->interactor()->showVideo();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return played.size() == 2; }));
    EXPECT_EQ(played[0], played[1]);
    EXPECT_EQ(linkRequests(), 1);
    EXPECT_EQ(analytics->events.back().action, "play");
}

TEST_F(VideoSharingScene, SavingDownloadsTheVideoIntoTheLibrary) {
    answerLink("lancamento.mp4");
    auto screen = open(item());
    ASSERT_TRUE(sdk::finder::tap(screen->saveVideoButton));
    // Checked before the main queue runs again: the tap itself disables sharing, and it is back on
    // by the time the dialog shows.
    EXPECT_FALSE(screen->shareVideoButton->isEnabled());
    auto dialog = waitDialog(screen);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title(), "Conteúdo salvo com sucesso!");
    EXPECT_TRUE(screen->shareVideoButton->isEnabled());
    ASSERT_EQ(library.assets().size(), 1u);
    const auto saved = sdk::URL::fromString(library.assets()[0].fileURL)->path();
    EXPECT_EQ(saved, sdk::FileManager::cachesDirectory() + "/Lançamento Verão.mp4");
    // Compares the whole content with the fixture the back end serves, so a truncated or altered
    // download fails.
    EXPECT_EQ(sdk::FileManager::contents(saved),
              sdk::FileManager::contents(sdk::test::sourcePath("tools/localbackend/fixtures/share/videos/lancamento.mp4")));
    EXPECT_EQ(transactional->events.back().action(), "MD_DOWNLOAD_VIDEO");
    std::vector<std::string> actions;
    for (const auto& e : analytics->events) actions.push_back(e.action);
    // The exact order matters: opening, the tap on save, then the success, which is recorded only
    // once.
    EXPECT_EQ(actions, (std::vector<std::string>{"view my disclosure video", "save - video", "saved content - video"}));
}

TEST_F(VideoSharingScene, AnErrorPageIsNotSavedAsAVideo) {
    // The link request still succeeds here; it is the download behind the link that fails.
    answerLink("missing.mp4");
    auto screen = open(item());
    ASSERT_TRUE(sdk::finder::tap(screen->saveVideoButton));
    auto dialog = waitDialog(screen);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title(), "Ops, tivemos um problema!");
    EXPECT_TRUE(library.assets().empty());
    // This is the path where the saving test finds its file, so a leftover there would fail this
    // check.
    EXPECT_FALSE(sdk::FileManager::fileExists(sdk::FileManager::cachesDirectory() + "/Lançamento Verão.mp4"));
}

TEST_F(VideoSharingScene, WithoutAFileAddressTheVideoCannotBeFound) {
    // A missing address and an empty one must end the same way, before any link is requested. Each
    // round closes the dialog and then the screen, leaving the host free for the next.
    for (auto fileUrl : {std::optional<std::string>(), std::optional<std::string>("")}) {
        auto screen = open(item(fileUrl));
        ASSERT_TRUE(sdk::finder::tap(screen->shareVideoButton));
        auto dialog = waitDialog(screen);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->body(), "Desculpe! Não foi possivel encontrar o vídeo");
        dialog->tapPrimary();
        sdk::test::drainMainQueue();
        screen->dismiss(false);
        sdk::test::drainMainQueue();
    }
    EXPECT_EQ(linkRequests(), 0);
}

TEST_F(VideoSharingScene, DeniedAccessShowsThePermissionTexts) {
    answerLink("lancamento.mp4");
    library.setAuthorizationStatus(sdk::PHAccessLevel::addOnly, sdk::PHAuthorizationStatus::denied);
    auto screen = open(item());
    ASSERT_TRUE(sdk::finder::tap(screen->saveVideoButton));
    auto dialog = waitDialog(screen);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title(), "Permissão ao aplicativo negada");
    EXPECT_EQ(dialog->body(), "Para revisar as permissões, acesse as Configurações do seu dispositivo");
    EXPECT_EQ(analytics->events.back().label, "save content - video - permission denied");
}

TEST_F(VideoSharingScene, NamesFromTheServerStayOneComponentOfTheCaches) {
    // Slashes turn into underscores while dots stay, so the result is a single path component. A
    // bare ".." would still name the parent folder and an empty name nothing at all, so both fall
    // back to "video".
    EXPECT_EQ(VideoSharingService::safeFileName("../../Documents/x"), ".._.._Documents_x");
    EXPECT_EQ(VideoSharingService::safeFileName(".."), "video");
    EXPECT_EQ(VideoSharingService::safeFileName(""), "video");
    answerLink("lancamento.mp4");
    auto content = item();
    content.name = "../../escape";
    auto screen = open(content);
    ASSERT_TRUE(sdk::finder::tap(screen->shareVideoButton));
    ASSERT_TRUE(sdk::test::runMainQueueUntil(
        [&] { return std::dynamic_pointer_cast<sdk::ActivityViewController>(screen->presentedViewController()) != nullptr; }));
    auto sheet = std::dynamic_pointer_cast<sdk::ActivityViewController>(screen->presentedViewController());
    // The same rule seen from end to end: "../../escape" is shared from directly inside the caches
    // folder, with ".mp4" added.
    EXPECT_EQ(sheet->activityItems()[0].text, sdk::FileManager::cachesDirectory() + "/.._.._escape.mp4");
    EXPECT_EQ(analytics->events.back().action, "share - video - DS true");
}

}  // namespace

}  // namespace video_sharing_scene_test
