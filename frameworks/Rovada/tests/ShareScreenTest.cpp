// ShareScreenTest.cpp — the share screen driven like a user: its texts and buttons, the picture
// read off the main thread and its copy to share, saving with the result dialog, sharing through
// the share sheet, and leaving with or without the exit question.
#include <gtest/gtest.h>

#include <sdk/foundation/FileManager.h>
#include <sdk/media/ImageCodec.h>
#include <sdk/media/ImageDecoder.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Window.h>

#include <Rovada/RovadaServices.h>

#include "Share/DesignSystem.h"
#include "Share/ShareScene.h"
#include "ShareTestSupport.h"

namespace share_screen_test {

using namespace Rovada;

namespace {

// Writes either a 4x4 PNG or a fixed GIF to the temporary folder and returns its file URL string.
// The extension comes from the caller's name alone, so gifBytes and the name have to agree.
std::string writePicture(const std::string& name, bool gifBytes = false) {
    sdk::Image image;
    image.pixelWidth = 4;
    image.pixelHeight = 4;
    // 4 x 4 pixels x 4 bytes = 64.
    image.rgba.assign(64, 120);
    std::string bytes;
    if (gifBytes) {
        // A 1x1 GIF.
        const unsigned char gif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 1, 0, 1, 0, 0x80, 0, 0, 0, 0, 0, 0xff, 0xff, 0xff,
                                     0x21, 0xf9, 4, 1, 0, 0, 0, 0, 0x2c, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0, 0x3b};
        // The length is passed explicitly because the data holds zero bytes; a string built from
        // the pointer alone would end at the first one.
        bytes.assign(reinterpret_cast<const char*>(gif), sizeof gif);
    } else {
        const auto png = sdk::ImageCodec::pngData(image).value();
        bytes.assign(png.begin(), png.end());
    }
    const auto path = sdk::FileManager::temporaryDirectory() + "/" + name;
    EXPECT_TRUE(sdk::FileManager::writeAtomically(path, bytes));
    return sdk::URL::fileURLWithPath(path).absoluteString();
}

// Presents a real ShareViewController on a host in a visible window, with recorders in place of
// the trackers, the storage and the editor. Tests open a screen, tap its controls and then read
// the recorders, which the fixture and the screen share through the same pointers. The recorders
// gather everything from one test, so a test that opens several screens clears them or looks at
// the last entry.
class ShareScreenTest : public ::testing::Test {
protected:
    // The global services are reset because tests change the language and the brand. The library
    // is reset before access is granted, since the reverse order could wipe the grant; with it,
    // saving succeeds unless a test says otherwise.
    void SetUp() override {
        RovadaServices::reset();
        library.reset();
        library.setAuthorizationStatus(sdk::PHAccessLevel::addOnly, sdk::PHAuthorizationStatus::authorized);
        window = std::make_shared<sdk::Window>();
        host = std::make_shared<sdk::ViewController>();
        window->setRootViewController(host);
        window->makeKeyAndVisible();
    }
    void TearDown() override { RovadaServices::reset(); }

    // Returns only when the picture has finished loading, whether it was read or refused, so
    // callers can look at imageToShare, urlToShare and the opening events at once. It presents
    // without animation and drains the queue first, so that the screen has appeared before the
    // wait begins.
    std::shared_ptr<ShareViewController> open(ShareViewController::Arguments arguments) {
        ShareSceneDependencies dependencies;
        dependencies.analyticsTracker = analytics;
        dependencies.transactionalDataTracker = transactional;
        dependencies.photoLibrary = PhotoLibrary::make(library);
        dependencies.sheet.properties = std::make_shared<StoredShareProperties>(storage, std::nullopt);
        // Keeps the request for the test and hands back an empty controller, which the screen
        // presents as its editor. The lambda holds the fixture's this pointer, so it may run only
        // while the fixture lives.
        dependencies.editorFactory = [this](const ShareEditRequest& request) {
            edits.push_back(request);
            return std::make_shared<sdk::ViewController>();
        };
        auto screen = ShareViewController::make(std::move(arguments), dependencies);
        host->present(screen, false);
        sdk::test::drainMainQueue();
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return !screen->contentView()->isLoadingPicture(); }));
        return screen;
    }

    // Gives null both when nothing is presented and when what is presented is no dialog, such as
    // the share sheet. That lets it serve as a condition to wait on as well as a lookup.
    std::shared_ptr<ds::VizDialogController> dialogOf(const std::shared_ptr<ShareViewController>& screen) {
        sdk::test::drainMainQueue();
        return std::dynamic_pointer_cast<ds::VizDialogController>(screen->presentedViewController());
    }

    // The actions of the analytics events in the order they were sent; screen views are recorded
    // apart and don't appear here.
    std::vector<std::string> actions() const {
        std::vector<std::string> out;
        for (const auto& e : analytics->events) out.push_back(e.action);
        return out;
    }

    sdk::PHPhotoLibrary library;
    std::shared_ptr<sdk::Window> window;
    std::shared_ptr<sdk::ViewController> host;
    std::shared_ptr<sharetest::RecordingAnalytics> analytics = std::make_shared<sharetest::RecordingAnalytics>();
    std::shared_ptr<sharetest::RecordingTransactional> transactional = std::make_shared<sharetest::RecordingTransactional>();
    std::shared_ptr<sharetest::MemoryStorage> storage = std::make_shared<sharetest::MemoryStorage>();
    std::vector<ShareEditRequest> edits;
};

TEST_F(ShareScreenTest, ACatalogueImageOpensWithItsTextsEventsAndACopyToShare) {
    // Has to precede open(), because the texts checked below are built with the screen. After a
    // plain reset they are Portuguese, as the other tests show.
    RovadaServices::language = RovadaCore::Language::malaysia;
    // The arguments are positional: brand, picture address and content code come first. Of the
    // flags after them, the first shows the edit button, the second the save button, and the third
    // marks the image as edited.
    auto screen = open({std::nullopt, writePicture("item.png"), std::string("c1"), false, true, false, false, std::nullopt,
                        nullptr, nullptr});
    auto root = screen->contentView();
    EXPECT_TRUE(sdk::finder::findByText(root, "Share image"));
    EXPECT_EQ(root->buttonShare->style(), ds::VizButton::contained);
    EXPECT_TRUE(sdk::finder::findByText(root, "Save picture on my phone"));
    EXPECT_TRUE(sdk::finder::findByText(root, "Preview"));
    EXPECT_TRUE(root->editButton->isHidden());
    EXPECT_FALSE(sdk::finder::findByText(root, "Image edited successfully!"));
    EXPECT_TRUE(sdk::finder::findByIdentifier(root, "itemImage"));

    // What is shared is a copy and not the source: item.png goes in, and a .jpeg under /photo/temp
    // comes out. The format is read from the bytes too, so a renamed PNG would not pass.
    ASSERT_TRUE(root->urlToShare);
    const auto copy = sdk::URL::fromString(*root->urlToShare)->path();
    EXPECT_NE(copy.find("/photo/temp/img"), std::string::npos);
    EXPECT_EQ(copy.substr(copy.size() - 5), ".jpeg");
    EXPECT_EQ(sdk::ImageDecoder::format(sdk::FileManager::contents(copy).value()), sdk::ImageFormat::jpeg);

    ASSERT_EQ(transactional->events.size(), 1u);
    EXPECT_EQ(transactional->events[0].action(), "MD_OPEN_IMAGE");
    ASSERT_EQ(analytics->screenViews.size(), 1u);
    EXPECT_EQ(actions(), std::vector<std::string>{"view my disclosure"});

    // A second appearance writes a new copy; closing the screen leaves both where they are, for a
    // share sheet that may still read them.
    screen->viewWillAppear(false);
    // Waiting for any value would not do, as the first copy's address may still be there. The
    // condition holds only once the path differs from the first one.
    ASSERT_TRUE(sdk::test::runMainQueueUntil(
        [&] { return root->urlToShare && sdk::URL::fromString(*root->urlToShare)->path() != copy; }));
    const auto second = sdk::URL::fromString(*root->urlToShare)->path();
    EXPECT_EQ(sdk::ImageDecoder::format(sdk::FileManager::contents(second).value()), sdk::ImageFormat::jpeg);
    ASSERT_TRUE(sdk::finder::tap(root->backButton));
    sdk::test::drainMainQueue();
    EXPECT_FALSE(host->presentedViewController());
    // Drops the test's own references to the screen and its view, so that any cleanup tied to
    // their destruction has had its chance before the files are looked for.
    screen.reset();
    root.reset();
    sdk::test::drainMainQueue();
    EXPECT_TRUE(sdk::FileManager::fileExists(copy));
    EXPECT_TRUE(sdk::FileManager::fileExists(second));
}

// The screen view names the branded home's brand by its display name.
TEST_F(ShareScreenTest, TheScreenViewNamesTheBrandedHomesBrandByItsDisplayName) {
    // The display name can't be derived from the enumerator: home is shown as "Dizuvev".
    const std::pair<RovadaCore::Brand, const char*> brands[] = {
        {RovadaCore::Brand::varavo, "Varavo"}, {RovadaCore::Brand::global, "Global"},
        {RovadaCore::Brand::consultant, "Consultant"}, {RovadaCore::Brand::home, "Dizuvev"},
        {RovadaCore::Brand::zodod, "Zodod"}};
    for (const auto& [brand, name] : brands) {
        SCOPED_TRACE(name);
        // Set before open(), since the screen view is sent while the screen opens.
        RovadaServices::zizoBrand = brand;
        // Cleared on each round so that the count of one below refers to this opening alone.
        analytics->events.clear();
        analytics->screenViews.clear();
        auto screen = open({std::nullopt, writePicture("brand.png"), std::string("c9"), false, true, false, false,
                            std::nullopt, nullptr, nullptr});
        ASSERT_EQ(analytics->screenViews.size(), 1u);
        // For varavo this gives "My Disclosure - Varavo - kit - c9 - View": the brand comes from
        // the global setting, as the screen itself is opened without one.
        EXPECT_EQ(analytics->screenViews[0].name(), std::string("My Disclosure - ") + name + " - kit - c9 - View");
        screen->dismiss(false);
        sdk::test::drainMainQueue();
    }
}

TEST_F(ShareScreenTest, AGifIsSharedAsItsUnchangedBytes) {
    const auto path = writePicture("anim.gif", true);
    auto screen = open({RovadaCore::Brand::zodod, path, std::string("c2"), true, true, false, false, std::nullopt, nullptr, nullptr});
    auto root = screen->contentView();
    ASSERT_TRUE(root->urlToShare);
    const auto copy = sdk::URL::fromString(*root->urlToShare)->path();
    EXPECT_EQ(copy.substr(copy.size() - 4), ".gif");
    // Unlike the PNG, which becomes a JPEG, a GIF must arrive byte for byte; encoding it again
    // could lose its frames.
    EXPECT_EQ(sdk::FileManager::contents(copy), sdk::FileManager::contents(sdk::URL::fromString(path)->path()));
    EXPECT_TRUE(sdk::finder::findByText(root, "COMPARTILHAR IMAGEM"));
    EXPECT_FALSE(root->editButton->isHidden());
    // With a brand the share button is of the text style, in the brand's colour, and still shares.
    EXPECT_EQ(root->buttonShare->style(), VizDS::VizButton::Style::text);
    EXPECT_EQ(root->buttonShare->superview(), root);
    // Opening the screen has already sent events, so the tap is judged by growth and not by a
    // fixed count.
    const auto before = actions().size();
    ASSERT_TRUE(sdk::finder::tap(root->buttonShare));
    sdk::test::drainMainQueue();
    EXPECT_GT(actions().size(), before);
}

// A picture of the content host's local stand-in on this device's loopback is read over plain
// http, as the gateway itself is.
TEST_F(ShareScreenTest, APictureOfTheLoopbackContentHostIsReadOverPlainHTTP) {
    sdk::test::LocalServer server;
    ASSERT_TRUE(server.isRunning());
    sdk::Image image;
    image.pixelWidth = 4;
    image.pixelHeight = 4;
    image.rgba.assign(64, 200);
    const auto png = sdk::ImageCodec::pngData(image).value();
    sdk::test::CannedResponse picture;
    picture.body.assign(png.begin(), png.end());
    picture.contentType = "image/png";
    // The route has to exist before open(), which loads the picture and waits for it.
    server.route("GET", "/cms/media/perfume.png", picture);
    auto screen = open({std::nullopt, server.url("/cms/media/perfume.png"), std::string("c4"), false, true, false, false,
                        std::nullopt, nullptr, nullptr});
    auto root = screen->contentView();
    ASSERT_TRUE(root->imageToShare);
    // The width of 4 shows that the served bytes were decoded, not just fetched.
    EXPECT_EQ(root->imageToShare->pixelWidth, 4);
    EXPECT_TRUE(sdk::finder::findByIdentifier(root, "itemImage"));
    ASSERT_TRUE(root->urlToShare);
}

// The screen lays itself out as the phone does: the bar under the safe area's top, the picture
// a square as wide as the screen under it, the share button above the save button, both inset
// by 16 and kept above the safe area's bottom; without the save button the share button takes
// its place.
TEST_F(ShareScreenTest, TheBarThePictureAndTheButtonsStandWhereTheyBelong) {
    // Both layouts run through the same checks; only the lowest button differs.
    for (const bool canDownload : {true, false}) {
        SCOPED_TRACE(canDownload ? "with saving" : "without saving");
        auto screen = open({std::nullopt, writePicture("laid.png"), std::string("c5"), false, canDownload, false, false,
                            std::nullopt, nullptr, nullptr});
        auto root = screen->contentView();
        // Frames are valid only after a layout pass, so it is forced before any of them is read.
        root->layoutIfNeeded();
        const auto bounds = root->bounds();
        const auto safe = root->safeAreaInsets();
        const auto bar = root->navigationBar->frame();
        EXPECT_DOUBLE_EQ(bar.minY(), safe.top);
        EXPECT_DOUBLE_EQ(bar.height(), 56);
        EXPECT_DOUBLE_EQ(bar.width(), bounds.width());
        const auto picture = root->itemToShare->frame();
        EXPECT_DOUBLE_EQ(picture.minY(), bar.maxY());
        EXPECT_GT(picture.height(), 0);
        const auto share = root->buttonShare->frame();
        EXPECT_DOUBLE_EQ(share.height(), 40);
        EXPECT_DOUBLE_EQ(share.minX(), 16);
        // 32 is the inset of 16 on both sides.
        EXPECT_DOUBLE_EQ(share.width(), bounds.width() - 32);
        EXPECT_DOUBLE_EQ(share.minY(), picture.maxY() + 40);
        // Everything is anchored to the lowest button, which ends 40 above the safe area's bottom.
        // Without saving that is the share button: it is 40 high and starts 40 below the picture,
        // so the picture ends 40 + 40 + 40 = 120 above the safe area's bottom. With saving, the
        // save button takes the lowest place and the share button moves up, ending 16 above it.
        const double lowest = canDownload ? root->buttonSave->frame().maxY() : share.maxY();
        EXPECT_DOUBLE_EQ(lowest, bounds.height() - safe.bottom - 40);
        if (canDownload) {
            EXPECT_DOUBLE_EQ(root->buttonSave->frame().minY(), share.maxY() + 16);
        }
        // The host can present the next round's screen only after this one is gone.
        screen->dismiss(false);
        sdk::test::drainMainQueue();
    }
}

TEST_F(ShareScreenTest, APictureFromAnywhereElseIsNotReadAndSharingThenFails) {
    // Each address fails for its own reason: not a URL, a file outside the temporary folder, plain
    // http to a host that isn't loopback, and loopback under a scheme other than http.
    const char* paths[] = {"not a url", "file:///etc/hostname", "http://zadovov.example/x.png", "ftp://127.0.0.1/x.png"};
    for (const auto* path : paths) {
        SCOPED_TRACE(path);
        analytics->events.clear();
        auto screen = open({std::nullopt, path, std::string("c3"), false, true, false, false, std::nullopt, nullptr, nullptr});
        auto root = screen->contentView();
        EXPECT_FALSE(root->imageToShare);
        EXPECT_FALSE(root->urlToShare);
        // The failed read is reported during opening, before the user touches anything, and it is
        // the last event sent.
        EXPECT_EQ(analytics->events.back().action, "error");
        EXPECT_EQ(analytics->events.back().label, "generic");

        // With no copy to share, the tap brings up an error dialog instead of the sheet. Its event
        // carries the "save content" label although the user was sharing.
        ASSERT_TRUE(sdk::finder::tap(root->buttonShare));
        auto dialog = dialogOf(screen);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->title(), errorTitle(ShareViewError::shareFailed));
        EXPECT_EQ(analytics->events.back().label, "save content - Unstable system");
        // The dialog has to close first: dismissing a screen that still presents something closes
        // that and leaves the screen up.
        dialog->tapPrimary();
        sdk::test::drainMainQueue();
        screen->dismiss(false);
        sdk::test::drainMainQueue();
    }
}

TEST_F(ShareScreenTest, SavingShowsTheResultAndSendsTheDownloadEvent) {
    auto screen = open({std::nullopt, writePicture("item.png"), std::string("c4"), true, true, true, false, std::nullopt,
                        nullptr, nullptr});
    auto root = screen->contentView();
    EXPECT_TRUE(sdk::finder::findByText(root, "Imagem editada com sucesso!"));
    ASSERT_TRUE(sdk::finder::tap(root->buttonSave));
    // Saving answers asynchronously, so one drain of the queue may not be enough for the dialog to
    // appear.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return dialogOf(screen) != nullptr; }));
    auto dialog = dialogOf(screen);
    EXPECT_EQ(dialog->title(), "Conteúdo salvo com sucesso!");
    EXPECT_EQ(dialog->primaryButtonTitle(), "ENTENDI");
    EXPECT_EQ(library.assets().size(), 1u);
    EXPECT_EQ(transactional->events.back().action(), "MD_EDIT_DOWNLOAD_IMAGE");
    dialog->tapPrimary();
    sdk::test::drainMainQueue();
    // The first dialog must be gone before the second save, or dialogOf would return it and the
    // wait below would end at once.
    EXPECT_FALSE(screen->presentedViewController());

    // Changed while the screen is open: the dialog takes its texts when it is made, so the next
    // one is English although the screen was opened in Portuguese.
    RovadaServices::language = RovadaCore::Language::malaysia;
    library.setAuthorizationStatus(sdk::PHAccessLevel::addOnly, sdk::PHAuthorizationStatus::denied);
    ASSERT_TRUE(sdk::finder::tap(root->buttonSave));
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return dialogOf(screen) != nullptr; }));
    EXPECT_EQ(dialogOf(screen)->title(), "App permission denied");
    EXPECT_EQ(dialogOf(screen)->body(), "Go to Settings on your device and change at any time.");
    // The label joins the edited state with the reason, which comes from the library's
    // NOT_AUTHORIZED code.
    EXPECT_EQ(analytics->events.back().label, "save content - Edited true - Permission Denied");
}

TEST_F(ShareScreenTest, SharingOpensTheSheetWithTheCopy) {
    auto screen = open({std::nullopt, writePicture("item.png"), std::string("c5"), false, false, false, false, std::nullopt,
                        nullptr, nullptr});
    auto root = screen->contentView();
    EXPECT_TRUE(root->buttonSave->isHidden());
    ASSERT_TRUE(sdk::finder::tap(root->buttonShare));
    sdk::test::drainMainQueue();
    // The cast tells the share sheet from an error dialog, which would also be a presented
    // controller.
    auto sheet = std::dynamic_pointer_cast<sdk::ActivityViewController>(screen->presentedViewController());
    ASSERT_TRUE(sheet);
    // The item carries the file system path of the copy, while urlToShare is a URL string; hence
    // the conversion.
    EXPECT_EQ(sheet->activityItems()[0].text, sdk::URL::fromString(*root->urlToShare)->path());
    EXPECT_EQ(analytics->events.back().action, "share - DS false - Edited false");
}

TEST_F(ShareScreenTest, LeavingAnEditedImageAsksFirstAndEditReopensTheEditor) {
    // Opened without a content code and marked as edited, which is what makes the back button ask
    // before leaving.
    auto screen = open({std::nullopt, writePicture("item.png"), std::nullopt, true, true, true, true, std::nullopt, nullptr, nullptr});
    auto root = screen->contentView();
    EXPECT_TRUE(transactional->events.empty());  // a creation sends no opening events
    ASSERT_TRUE(sdk::finder::tap(root->backButton));
    auto dialog = dialogOf(screen);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title(), "Sair");
    // The primary button is the one that stays, so tapPrimary keeps the screen and tapSecondary
    // further down leaves it.
    EXPECT_EQ(dialog->primaryButtonTitle(), "FICAR");
    dialog->tapPrimary();
    sdk::test::drainMainQueue();
    EXPECT_EQ(host->presentedViewController(), screen);
    EXPECT_EQ(actions().back(), "stay viewing");
    // With no content code the label falls back to "KIT".
    EXPECT_EQ(analytics->events.back().label, "KIT");

    ASSERT_TRUE(sdk::finder::tap(root->editButton));
    sdk::test::drainMainQueue();
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_TRUE(edits[0].isCreation);
    EXPECT_TRUE(edits[0].image);
    // The screen is presenting the editor at this point, so this closes the editor and not the
    // screen. The next tap on the back button depends on that.
    screen->dismiss(false);
    sdk::test::drainMainQueue();

    ASSERT_TRUE(sdk::finder::tap(root->backButton));
    // The secondary button confirms leaving: the screen goes and "exit view" is the last action.
    dialogOf(screen)->tapSecondary();
    sdk::test::drainMainQueue();
    EXPECT_FALSE(host->presentedViewController());
    EXPECT_EQ(actions().back(), "exit view");
}

}  // namespace

}  // namespace share_screen_test
