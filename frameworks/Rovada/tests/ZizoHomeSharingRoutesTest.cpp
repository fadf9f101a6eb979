// ZizoHomeSharingRoutesTest.cpp — the branded home's sharing destinations reach the real screens: an
// image or GIF the share screen with the item's picture, badge and the selected brand's options,
// a video the video sharing screen, stories the stories camera and "create your posts" the post
// editor whose finish leads to the real share screen.
#include <gtest/gtest.h>

#include <cstdlib>

#include <sdk/foundation/FileManager.h>
#include <sdk/media/ImageCodec.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Window.h>

#include "PostEditor/GiftAssemblerViewController.h"
#include "Routing/EditorRoutes.h"
#include "Routing/SharingRoutes.h"
#include "SetupTestSupport.h"
#include "Share/ShareScene.h"
#include "Stories/StoriesCaptureScene.h"
#include "VideoSharing/VideoSharingScene.h"
#include "ZizoHome/ZizoHomeCoordinator.h"

namespace zizo_home_sharing_routes_test {

using namespace Rovada;
using Kind = ZizoHomeGate::Kind;

namespace {

// Writes a small real PNG to the temporary directory and returns its file URL as a string, so the
// share screen can load a picture without the network. The write is checked with EXPECT because
// gtest's ASSERT macros can't be used in a function that returns a value; a failed write marks the
// test as failed but still returns the URL.
std::string writePicture(const std::string& name) {
    sdk::Image image;
    image.pixelWidth = 6;
    image.pixelHeight = 6;
    // Four RGBA bytes per pixel: 6 * 6 * 4 = 144 bytes, each 90. The count has to follow the width
    // and height set above.
    image.rgba.assign(6 * 6 * 4, 90);
    const auto png = sdk::ImageCodec::pngData(image).value();
    const auto path = sdk::FileManager::temporaryDirectory() + "/" + name;
    EXPECT_TRUE(sdk::FileManager::writeAtomically(path, std::string(png.begin(), png.end())));
    return sdk::URL::fileURLWithPath(path).absoluteString();
}

// Gives each test a visible window with a plain home controller as its root. Tests either build a
// screen through open() or let the coordinator present on the same home; close() returns home to
// presenting nothing.
class ZizoHomeSharingRoutesTest : public RovadaTest::ResetTest {
protected:
    void SetUp() override {
        RovadaTest::ResetTest::SetUp();
        // Must come before a test asks ZizoHomeScreens for a screen, so that the sharing builders
        // are already registered.
        sharingRoutes::registerBuilders();
        // The variable belongs to the whole process: the last argument, 1, replaces an existing
        // value, and TearDown removes it. The backend is a fixture member, so it is already
        // constructed and its URL is known here.
        setenv("ZV_INFO_ROVADA_MOCK_ENDPOINT", (backend.url() + "/consultants-conversion-backend").c_str(), 1);
        RovadaServices::environment = RovadaEnvironment::mock;
        RovadaServices::analyticsTracker = tracker;
        // The options are listed under HOME only and their values are the strings "true", not JSON
        // booleans. The first test depends on this: the edit and save buttons show for the home
        // brand and stay hidden for the others.
        RovadaSettings::shared().togglesSettings = RovadaTest::toggles(
            {{"md_toggles", R"({"HOME":{"md_show_edit_content_option":"true","md_show_download_image_option":"true"}})"}});
        window = std::make_shared<sdk::Window>();
        home = std::make_shared<sdk::ViewController>();
        window->setRootViewController(home);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // Without this, later tests in the same process would still see the address of a backend
        // that is destroyed with this fixture.
        unsetenv("ZV_INFO_ROVADA_MOCK_ENDPOINT");
        RovadaTest::ResetTest::TearDown();
    }
    // Passing no picture leaves imageFull empty, which is the error case of the first test. The
    // file URL isn't set here, so the video tests add their own.
    ContentItem item(const std::string& id, std::optional<std::string> picture) const {
        ContentItem value;
        value.id = id;
        value.name = "Look";
        value.imageFull = std::move(picture);
        value.badge = InfoBadge{std::string("Novo")};
        return value;
    }
    // Presents what the branded home builds for the gate, as its coordinator shows it.
    std::shared_ptr<sdk::ViewController> open(const ZizoHomeGate& gate) {
        // Goes to the screen factory directly, bypassing the coordinator, so the full screen style
        // has to be set by hand below. The last test checks that the coordinator applies it
        // itself.
        auto screen = ZizoHomeScreens().make(gate, std::make_shared<DependencyContainer>());
        if (!screen) return nullptr;
        screen->modalPresentationStyle = sdk::ModalPresentationStyle::fullScreen;
        home->present(screen, false);
        // Runs the work queued by the presentation. Picture loading may take longer, so callers
        // that need the picture wait for it separately.
        sdk::test::drainMainQueue();
        return screen;
    }
    void close() {
        home->dismiss(false);
        sdk::test::drainMainQueue();
    }

    RovadaTest::Backend backend;
    std::shared_ptr<RovadaTest::RecordingHostTracker> tracker = std::make_shared<RovadaTest::RecordingHostTracker>();
    std::shared_ptr<sdk::Window> window;
    std::shared_ptr<sdk::ViewController> home;
};

TEST_F(ZizoHomeSharingRoutesTest, ImagesAndGifsOpenTheShareScreenWithTheSelectedBrandsOptions) {
    const auto picture = writePicture("zizo.png");
    struct Case {
        Kind kind;
        std::optional<RovadaCore::Brand> brand;
        std::optional<std::string> title;
        bool options;
    };
    // Home expects both options; zodod and the case with no brand expect neither. The last case
    // also has no title, so its section title is compared with an empty string.
    for (const auto& c : {Case{Kind::image, RovadaCore::Brand::home, std::string("Dia das Mães"), true},
                          Case{Kind::gif, RovadaCore::Brand::zodod, std::string("Posts"), false},
                          Case{Kind::image, std::nullopt, std::nullopt, false}}) {
        SCOPED_TRACE(c.brand ? RovadaCore::brand::rawValue(*c.brand) : "none");
        auto share = std::dynamic_pointer_cast<ShareViewController>(
            open(ZizoHomeGate::content(c.kind, item("z1", picture), c.title, c.brand)));
        ASSERT_TRUE(share);
        // The picture arrives asynchronously; checking imageToShare before loading ends could fail
        // for a picture that is merely late.
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !share->contentView()->isLoadingPicture(); }));
        auto view = share->contentView();
        EXPECT_TRUE(view->imageToShare);
        EXPECT_TRUE(view->urlToShare);
        EXPECT_EQ(view->editButton->isHidden(), !c.options);
        EXPECT_EQ(view->buttonSave->isHidden(), !c.options);
        EXPECT_EQ(share->brand, c.brand);
        EXPECT_EQ(share->id, "z1");
        EXPECT_EQ(share->imageData->sectionTitle, c.title.value_or(""));
        ASSERT_TRUE(share->imageData->badge);
        EXPECT_EQ(share->imageData->badge->text, "Novo");
        close();
    }

    // An item without a picture opens the share screen on nothing, which reports the error.
    auto empty = std::dynamic_pointer_cast<ShareViewController>(
        open(ZizoHomeGate::content(Kind::image, item("z2", std::nullopt), std::nullopt, RovadaCore::Brand::home)));
    // A missing picture still produces a screen, unlike a gate without an item, which opens
    // nothing in the last test.
    ASSERT_TRUE(empty);
    sdk::test::drainMainQueue();
    EXPECT_FALSE(empty->contentView()->imageToShare);
    EXPECT_EQ(empty->contentView()->itemPath, "");
    close();
}

TEST_F(ZizoHomeSharingRoutesTest, VideosStoriesAndPostsOpenTheirRealScreens) {
    auto video = item("v1", std::string("https://img.zadovov.com/v1.png"));
    video.fileUrl = "https://vimeo.example/998877";
    auto sharing = std::dynamic_pointer_cast<VideoSharingViewController>(
        open(ZizoHomeGate::content(Kind::video, video, std::nullopt, RovadaCore::Brand::vivozi)));
    ASSERT_TRUE(sharing);
    EXPECT_EQ(sharing->brand, RovadaCore::Brand::vivozi);
    EXPECT_EQ(sharing->thumbnailAddress, "https://img.zadovov.com/v1.png");
    close();

    // No frames come from the gateway here; the camera opens all the same.
    backend.queueConversion({{500, "{}"}});
    // Built but never presented, so no close() is needed. The cast gives null both for a missing
    // screen and for one of another type, so one check covers both.
    auto stories = ZizoHomeScreens().make(ZizoHomeGate::of(Kind::stories), std::make_shared<DependencyContainer>());
    EXPECT_TRUE(std::dynamic_pointer_cast<StoriesCaptureViewController>(stories));

    auto editor = std::dynamic_pointer_cast<GiftAssemblerViewController>(ZizoHomeScreens().make(ZizoHomeGate::of(Kind::createYourPosts), std::make_shared<DependencyContainer>()));
    EXPECT_TRUE(editor);
}

TEST_F(ZizoHomeSharingRoutesTest, TheCoordinatorShowsTheSharingScreensFullScreenFromTheHome) {
    ZizoHomeCoordinator coordinator(std::make_shared<DependencyContainer>());
    coordinator.setViewController(home);
    coordinator.navigate(ZizoHomeGate::content(Kind::gif, item("g1", writePicture("anim.png")), std::string("Posts"), std::nullopt));
    sdk::test::drainMainQueue();
    // The coordinator's result is read from what home presents, which also proves that it was
    // shown there.
    auto share = std::dynamic_pointer_cast<ShareViewController>(home->presentedViewController());
    ASSERT_TRUE(share);
    EXPECT_EQ(share->modalPresentationStyle, sdk::ModalPresentationStyle::fullScreen);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !share->contentView()->isLoadingPicture(); }));
    EXPECT_TRUE(share->contentView()->imageToShare);
    // Back closes it: the picture was not edited, so nothing is asked.
    ASSERT_TRUE(sdk::finder::tap(share->contentView()->backButton));
    sdk::test::drainMainQueue();
    EXPECT_FALSE(home->presentedViewController());

    auto video = item("v2", std::string("https://img.zadovov.com/v2.png"));
    video.fileUrl = "https://vimeo.example/1";
    coordinator.navigate(ZizoHomeGate::content(Kind::video, video, std::nullopt, std::nullopt));
    sdk::test::drainMainQueue();
    auto sharing = std::dynamic_pointer_cast<VideoSharingViewController>(home->presentedViewController());
    ASSERT_TRUE(sharing);
    EXPECT_EQ(sharing->modalPresentationStyle, sdk::ModalPresentationStyle::fullScreen);
    // Home has to be empty again here, or the final check would find this video screen instead of
    // showing that the bare gate opened nothing.
    close();

    // A gate without its item opens nothing.
    auto bare = ZizoHomeGate::of(Kind::image);
    coordinator.navigate(bare);
    sdk::test::drainMainQueue();
    EXPECT_FALSE(home->presentedViewController());
}

}  // namespace

}  // namespace zizo_home_sharing_routes_test
