// SharingRoutesTest.cpp — tapped content reaches the real sharing screens: on the see-all page and
// the search (loaded from the local gateway) and from the classic home, an image or GIF opens the
// share screen with the item's picture and the brand's options, a video the video sharing screen;
// and the share screen's edit action opens the image editor, whose finished picture comes back in
// a new share screen that takes the first one's place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <sdk/foundation/FileManager.h>
#include <sdk/media/ImageCodec.h>
#include <sdk/media/ImageDecoder.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include <Rovada/ContentItemNavigation.h>
#include <Rovada/ContentSearchScreen.h>
#include <Rovada/ContentSectionScreen.h>
#include <Rovada/HomeCoordinator.h>
#include <Rovada/HomeScreen.h>

#include "PostEditor/EditImageViewController.h"
#include "Routing/SharingRoutes.h"
#include "SetupTestSupport.h"

namespace sharing_routes_test {

using namespace Rovada;

namespace {

// A small PNG (or a one-pixel GIF) in the temporary folder, as a file address.
std::string writePicture(const std::string& name, bool gif = false) {
    // Holds the encoded file in either case, so both formats share the writing step below.
    std::string bytes;
    if (gif) {
        const unsigned char data[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 1, 0, 1, 0, 0x80, 0, 0, 0, 0, 0, 0xff, 0xff, 0xff,
                                      0x21, 0xf9, 4, 1, 0, 0, 0, 0, 0x2c, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0, 0x3b};
        // The length is passed explicitly because the data contains zero bytes; treated as a C
        // string it would be cut at the first one.
        bytes.assign(reinterpret_cast<const char*>(data), sizeof data);
    } else {
        sdk::Image image;
        image.pixelWidth = 8;
        image.pixelHeight = 8;
        // Four bytes for each of the 64 pixels, 256 in total. The width of 8 is what the see-all
        // test later reads back from the share screen.
        image.rgba.assign(8 * 8 * 4, 200);
        const auto png = sdk::ImageCodec::pngData(image).value();
        bytes.assign(png.begin(), png.end());
    }
    const auto path = sdk::FileManager::temporaryDirectory() + "/" + name;
    // EXPECT and not ASSERT, because a fatal assertion contains a plain return and does not
    // compile in a function that returns a value.
    EXPECT_TRUE(sdk::FileManager::writeAtomically(path, bytes));
    return sdk::URL::fileURLWithPath(path).absoluteString();
}

// Completes inside the call with no settings, so the home in the last test needs a queued reply
// for its content but none for its settings.
class InstantSettings final : public SettingsInteractorProtocol {
public:
    void fetchSettings(std::int64_t, bool, Completion completion) override {
        completion(std::optional<std::vector<BrandSettings>>());
    }
    std::optional<std::vector<BrandTheme>> getThemes() const override { return std::nullopt; }
};

// The options are a JSON text stored under a single toggle, keyed by brand in capitals, with
// "true" as a string. VIVOZI is the sole brand listed, so another brand, or none, gets neither
// edit nor download.
const char* kBrandOptions = R"({"VIVOZI":{"md_show_edit_content_option":"true","md_show_download_image_option":"true"}})";

class SharingRoutesTest : public RovadaTest::ResetTest {
protected:
    // The base set-up runs first so that its reset cannot undo the values set here.
    void SetUp() override {
        RovadaTest::ResetTest::SetUp();
        // Other tests of this program replace the builders; these run with the framework's own.
        sharingRoutes::registerBuilders();
        // The photo library is shared by the whole process. Pictures left by an earlier test would
        // break the check for exactly one saved asset.
        sdk::PHPhotoLibrary::shared().reset();
        // Access is granted beforehand so that saving does not depend on a permission answer.
        sdk::PHPhotoLibrary::shared().setAuthorizationStatus(sdk::PHAccessLevel::addOnly, sdk::PHAuthorizationStatus::authorized);
        // setenv copies the value, so the temporary string may end with this statement. The final
        // 1 replaces a value that is already set.
        setenv("ZV_INFO_ROVADA_MOCK_ENDPOINT", (backend.url() + "/consultants-conversion-backend").c_str(), 1);
        RovadaServices::environment = RovadaEnvironment::mock;
        RovadaServices::setUserID("77");
        // The services and the fixture share this tracker, which lets the tests read what the
        // screens recorded.
        RovadaServices::analyticsTracker = tracker;
        RovadaSettings::shared().togglesSettings = RovadaTest::toggles({{"md_toggles", kBrandOptions}});
        // Screens are presented from root, or from a controller that a test puts in its place, and
        // so from inside a visible window.
        window = std::make_shared<sdk::Window>();
        root = std::make_shared<sdk::ViewController>();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        image = writePicture("look.png");
        gif = writePicture("look.gif", true);
    }
    void TearDown() override {
        // One test replaces this static downloader. Clearing it here, and not in that test, also
        // covers a run that a fatal assertion ends early.
        HomeViewController::imageDownloader = nullptr;
        unsetenv("ZV_INFO_ROVADA_MOCK_ENDPOINT");
        // The base tear-down comes last, mirroring SetUp.
        RovadaTest::ResetTest::TearDown();
    }

    // Builds a reply of the form {"data": {listKey: [...]}}; the key differs between the see-all
    // page and the search. The order is fixed as image, GIF, video, and the tests select by those
    // indexes 0, 1 and 2.
    std::string items(const char* listKey) const {
        nlohmann::json list = nlohmann::json::array();
        list.push_back({{"id", "1"}, {"name", "Look"}, {"type", "image"}, {"imageFull", image}, {"sectionTitle", "Novidades"}});
        list.push_back({{"id", "2"}, {"name", "Brilho"}, {"type", "gif"}, {"imageFull", gif}});
        // For a video, imageFull is the still picture and fileUrl the film, so the two must not be
        // swapped.
        list.push_back({{"id", "3"}, {"name", "Verão"}, {"type", "video"}, {"imageFull", "https://img.zadovov.com/v3.png"},
                        {"fileUrl", "https://vimeo.example/123456"}});
        return nlohmann::json{{"data", {{listKey, list}}}}.dump();
    }

    // The share screen presented by the screen, once its picture has been read.
    static std::shared_ptr<ShareViewController> shareScreenOf(const std::shared_ptr<sdk::ViewController>& presenter) {
        // The cast gives null both when nothing is presented and when another kind of screen is,
        // so callers assert on the result before using it.
        auto share = std::dynamic_pointer_cast<ShareViewController>(presenter->presentedViewController());
        if (!share) return nullptr;
        // If the wait runs out, the failure is recorded but the screen is still returned, and the
        // caller's own checks go on.
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return !share->contentView()->isLoadingPicture(); }));
        return share;
    }
    // The screen keeps the address of its copy as a URL text, while FileManager takes a path.
    // Gives an empty string when there is no copy; an address that is set must parse, as it is
    // dereferenced unchecked.
    static std::string copyOf(const ShareViewController& share) {
        const auto& url = share.contentView()->urlToShare;
        return url ? sdk::URL::fromString(*url)->path() : std::string();
    }
    static void close(const std::shared_ptr<sdk::ViewController>& presenter) {
        // The queue is drained after the dismissal so that leftover work is done before the test
        // presents the next screen.
        presenter->dismiss(false);
        sdk::test::drainMainQueue();
    }

    // GoogleTest builds a new fixture for each test, so queued replies do not carry over, and the
    // backend exists before SetUp asks for its address.
    RovadaTest::Backend backend;
    std::shared_ptr<RovadaTest::RecordingHostTracker> tracker = std::make_shared<RovadaTest::RecordingHostTracker>();
    std::shared_ptr<sdk::Window> window;
    std::shared_ptr<sdk::ViewController> root;
    // File addresses as URL texts, not paths; they fit straight into an item's imageFull.
    std::string image, gif;
};

TEST_F(SharingRoutesTest, SeeAllItemsOpenTheShareAndVideoSharingScreens) {
    // Queued before the screen exists, so the reply is ready whenever loading starts.
    backend.queueConversion({{200, items("contentByCategory")}});
    auto screen = std::dynamic_pointer_cast<ContentSectionViewController>(
        makeContentSectionScreen({"sec-1", "Novidades"}, RovadaCore::Brand::vivozi));
    ASSERT_TRUE(screen);
    root->present(screen, false);
    screen->layoutViewIfNeeded();
    // Two steps are needed: the first waits for the data, the drain after it lets queued interface
    // updates reach the list.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !screen->interactor()->isLoading(); }));
    sdk::test::drainMainQueue();
    auto list = screen->collectionView;
    ASSERT_EQ(list->numberOfItems(0), 3);

    // The image: its picture on screen, a JPEG copy to share and the brand's options.
    ASSERT_TRUE(sdk::finder::selectItem(list, {0, 0}));
    // The see-all screen itself is the presenter here, not root.
    auto share = shareScreenOf(screen);
    ASSERT_TRUE(share);
    // The see-all page presents this screen with the custom style, while the classic home shows
    // the same screen full screen.
    EXPECT_EQ(share->modalPresentationStyle, sdk::ModalPresentationStyle::custom);
    auto view = share->contentView();
    ASSERT_TRUE(view->imageToShare);
    EXPECT_EQ(view->imageToShare->pixelWidth, 8);
    EXPECT_TRUE(sdk::finder::findByIdentifier(view, "itemImage"));
    // The source is look.png, so a JPEG proves the copy was re-encoded. The format is read from
    // the bytes, not from the file name.
    EXPECT_EQ(sdk::ImageDecoder::format(sdk::FileManager::contents(copyOf(*share)).value()), sdk::ImageFormat::jpeg);
    EXPECT_FALSE(view->editButton->isHidden());
    EXPECT_FALSE(view->buttonSave->isHidden());
    EXPECT_TRUE(sdk::finder::findByText(view, "COMPARTILHAR IMAGEM"));
    EXPECT_EQ(share->id, "1");
    EXPECT_EQ(share->brand, RovadaCore::Brand::vivozi);
    EXPECT_EQ(share->imageData->id, "1");
    EXPECT_EQ(share->imageData->sectionTitle, "Novidades");
    EXPECT_EQ(share->imageData->path, image);
    // Position 0 means the name starts with this text; a match further on, or none, fails.
    EXPECT_EQ(tracker->screens.back().name().find("My Disclosure"), 0u) << tracker->screens.back().name();

    // Saving goes to the photo library.
    ASSERT_TRUE(sdk::finder::tap(view->buttonSave));
    // The asset may arrive after the tap returns, so the count is polled. It starts at zero thanks
    // to the reset in SetUp.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return sdk::PHPhotoLibrary::shared().assets().size() == 1; }));
    close(screen);

    // The GIF is shared as its own bytes.
    ASSERT_TRUE(sdk::finder::selectItem(list, {0, 1}));
    share = shareScreenOf(screen);
    ASSERT_TRUE(share);
    const auto copy = copyOf(*share);
    // Guards the next line: size() - 4 is unsigned and wraps for a shorter path, and copyOf may
    // return an empty one.
    ASSERT_GE(copy.size(), 4u);
    EXPECT_EQ(copy.substr(copy.size() - 4), ".gif");
    // Whole contents are compared, so re-encoding the GIF as the image was would fail here.
    EXPECT_EQ(sdk::FileManager::contents(copy), sdk::FileManager::contents(sdk::URL::fromString(gif)->path()));
    close(screen);

    // The video opens its sharing screen with the item's still picture.
    ASSERT_TRUE(sdk::finder::selectItem(list, {0, 2}));
    sdk::test::drainMainQueue();
    // Cast directly, because shareScreenOf gives null for this kind of screen.
    auto video = std::dynamic_pointer_cast<VideoSharingViewController>(screen->presentedViewController());
    ASSERT_TRUE(video);
    EXPECT_EQ(video->modalPresentationStyle, sdk::ModalPresentationStyle::fullScreen);
    EXPECT_EQ(video->brand, RovadaCore::Brand::vivozi);
    EXPECT_EQ(video->thumbnailAddress, "https://img.zadovov.com/v3.png");
    EXPECT_TRUE(sdk::finder::findByText(video->view(), "COMPARTILHAR VÍDEO"));
    close(screen);
}

TEST_F(SharingRoutesTest, ASearchResultOpensTheShareScreenAndOptionsFollowTheBrandsToggles) {
    sdk::test::ScopedManualClock clock;
    // This replaces the toggles from SetUp as a whole, so the brand options have to be given again
    // beside the sub-brand one.
    RovadaSettings::shared().togglesSettings =
        RovadaTest::toggles({{"md_toggles", kBrandOptions}, {"md_search_category_sub_brands", "true"}});
    // The order matters: the filter choices are awaited first, the results after the return key.
    backend.queueConversion({{200, R"({"data":{"contentFilterTypes":{"categories":[{"name":"Make","searchKey":"make"}],"subBrand":[{"name":"Una","searchKey":"una"}]}}})"},
                             {200, items("search")}});
    auto screen = std::dynamic_pointer_cast<ContentSearchViewController>(makeContentSearchScreen());
    ASSERT_TRUE(screen);
    screen->modalPresentationStyle = sdk::ModalPresentationStyle::fullScreen;
    root->present(screen, false);
    sdk::test::drainMainQueue();
    // Waits for the filter reply, so that the search request afterwards meets the second queued
    // reply.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return screen->interactor()->filterOptions().has_value(); }));
    screen->layoutViewIfNeeded();
    sdk::finder::type(screen->searchTextField, "batom");
    screen->searchTextField->pressReturn();
    // The three items made by items(); polled because the reply comes through the main queue.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return screen->items().size() == 3; }));
    sdk::test::drainMainQueue();

    // The search opens the images of the framework's own brand, whose options are off here.
    ASSERT_TRUE(sdk::finder::selectItem(screen->collectionView, {0, 0}));
    auto share = shareScreenOf(screen);
    ASSERT_TRUE(share);
    EXPECT_TRUE(share->contentView()->imageToShare);
    EXPECT_FALSE(copyOf(*share).empty());
    // The same item shows both buttons when opened from the see-all page, which was made for
    // vivozi. The difference comes from the brand, not from the item.
    EXPECT_TRUE(share->contentView()->editButton->isHidden());
    EXPECT_TRUE(share->contentView()->buttonSave->isHidden());
    // Either capitalisation of the title is accepted.
    EXPECT_TRUE(sdk::finder::findByText(share->contentView(), "Compartilhar imagem") ||
                sdk::finder::findByText(share->contentView(), "COMPARTILHAR IMAGEM"));
    close(screen);
}

TEST_F(SharingRoutesTest, TheClassicHomesImagesAndVideosOpenTheRealScreensFullScreen) {
    auto navigation = std::make_shared<sdk::NavigationController>();
    auto home = std::make_shared<sdk::ViewController>();
    navigation->setViewControllers({home}, false);
    window->setRootViewController(navigation);
    auto coordinator = std::make_shared<HomeCoordinator>(std::make_shared<DependencyContainer>());
    // The coordinator presents from this controller, so it has to be set before navigate.
    coordinator->setViewController(home);

    ContentItem item;
    item.id = "h1";
    item.name = "Look";
    item.type = ContentItemType::image;
    item.imageFull = image;
    struct Case {
        HomeGate::Kind kind;
        std::optional<RovadaCore::Brand> brand;
        // Whether the edit and save buttons are expected to be visible.
        bool options;
    };
    // Listed brand, unlisted brand and no brand: just the first has an entry in kBrandOptions, so
    // the expected results are true, false, false. All rows carry the same PNG item, so the GIF
    // row checks presentation and options, not the format of the shared file.
    for (const auto& c : {Case{HomeGate::Kind::image, RovadaCore::Brand::vivozi, true},
                          Case{HomeGate::Kind::gif, RovadaCore::Brand::zodod, false},
                          Case{HomeGate::Kind::image, std::nullopt, false}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        auto gate = HomeGate::of(c.kind);
        gate.item = item;
        gate.sectionTitle = "Novidades";
        gate.brand = c.brand;
        coordinator->navigate(gate);
        sdk::test::drainMainQueue();
        auto share = shareScreenOf(home);
        ASSERT_TRUE(share);
        EXPECT_EQ(share->modalPresentationStyle, sdk::ModalPresentationStyle::fullScreen);
        EXPECT_TRUE(share->contentView()->imageToShare);
        EXPECT_EQ(share->contentView()->editButton->isHidden(), !c.options);
        EXPECT_EQ(share->contentView()->buttonSave->isHidden(), !c.options);
        // Each round must free home again, since the next one looks at what home presents.
        close(home);
    }

    // The item is reused for the video: its id and name stay, while its type and both addresses
    // change.
    item.type = ContentItemType::video;
    item.fileUrl = "https://vimeo.example/42";
    item.imageFull = "https://img.zadovov.com/h1.png";
    auto gate = HomeGate::of(HomeGate::Kind::video);
    gate.item = item;
    coordinator->navigate(gate);
    sdk::test::drainMainQueue();
    auto video = std::dynamic_pointer_cast<VideoSharingViewController>(home->presentedViewController());
    ASSERT_TRUE(video);
    EXPECT_EQ(video->thumbnailAddress, "https://img.zadovov.com/h1.png");
    close(home);
}

TEST_F(SharingRoutesTest, EditingFromTheShareScreenOpensTheEditorWhoseResultReplacesIt) {
    // The gate starts with an empty item so that the lines below can fill it in through gate.item.
    // The kind is stated by the gate, and the item's own type is left unset.
    ContentItemGate gate{ContentItemGate::Kind::image, ContentItem{}, "Novidades", RovadaCore::Brand::vivozi, std::nullopt};
    gate.item->id = "e1";
    gate.item->name = "Look";
    gate.item->imageFull = image;
    ContentItemCoordinator coordinator(std::make_shared<DependencyContainer>());
    coordinator.viewController = root;
    coordinator.navigate(gate);
    sdk::test::drainMainQueue();
    auto share = shareScreenOf(root);
    ASSERT_TRUE(share);

    // Edit opens the image editor on the picture the share screen shows.
    ASSERT_TRUE(sdk::finder::tap(share->contentView()->editButton));
    sdk::test::drainMainQueue();
    auto editor = std::dynamic_pointer_cast<EditImageViewController>(share->presentedViewController());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->modalPresentationStyle, sdk::ModalPresentationStyle::custom);
    // The editor gets the record held by the share screen, which is how the id and section survive
    // the edit.
    EXPECT_EQ(editor->imageData, share->imageData);
    EXPECT_EQ(tracker->events.back().action(), "edit");

    // Finishing the edit: the new share screen shows the written JPEG in place of the first.
    sdk::finder::tap(editor->editView()->buttonAddTextView);
    // The done callback is called directly, in place of typing into the text view opened by the
    // tap above. Finishing then takes two taps in this order: first the selection, then the whole
    // edition.
    editor->didTapInDoneButton("PROMO", {}, 2, sdk::Color::whiteColor());
    sdk::finder::tap(editor->editView()->completeSelectionButton);
    sdk::finder::tap(editor->editView()->completeEditionButton);
    sdk::test::drainMainQueue();
    // The path is read after the queue is drained, and it must be filled before it is compared
    // with the new screen's picture below.
    ASSERT_FALSE(editor->lastSavedPath().empty());
    // Looked up from root again: the new screen takes the old one's place directly above root and
    // is not stacked on the editor.
    auto edited = shareScreenOf(root);
    ASSERT_TRUE(edited);
    EXPECT_NE(edited, share);
    EXPECT_FALSE(edited->presentedViewController());
    EXPECT_TRUE(edited->isEdited);
    EXPECT_EQ(edited->id, "e1");
    EXPECT_EQ(edited->imageData, share->imageData);
    // After an edit the shown picture and the record part ways: itemPath points at the written
    // JPEG, while imageData is still the original item's record.
    EXPECT_EQ(edited->contentView()->itemPath, sdk::URL::fileURLWithPath(editor->lastSavedPath()).absoluteString());
    ASSERT_TRUE(edited->contentView()->imageToShare);
    EXPECT_TRUE(sdk::finder::findByText(edited->contentView(), "Imagem editada com sucesso!"));

    // Editing again re-opens the editor on the unrendered picture with its text.
    ASSERT_TRUE(sdk::finder::tap(edited->contentView()->editButton));
    sdk::test::drainMainQueue();
    auto again = std::dynamic_pointer_cast<EditImageViewController>(edited->presentedViewController());
    ASSERT_TRUE(again);
    // The one text added above is still a separate text, so the editor did not restart from the
    // flattened JPEG.
    ASSERT_EQ(again->texts().size(), 1u);
    // Only the first, fresh edit was recorded as the edit of the content.
    EXPECT_EQ(std::count_if(tracker->events.begin(), tracker->events.end(), [](const auto& e) { return e.action() == "edit"; }), 1);
    // Dismissed from root, the bottom of the chain of share screen and editor.
    close(root);
}

TEST_F(SharingRoutesTest, TheShareScreensReadTheFrameworksPropertiesOfTheMoment) {
    // Created while nothing is configured and kept through the test. The same object must later
    // give the new values, so it has to read them at each call and not hold copies.
    FrameworkShareProperties properties;
    EXPECT_FALSE(properties.shopId());
    EXPECT_FALSE(properties.configurationId());
    EXPECT_EQ(properties.homeSharingMessage(), "");
    EXPECT_FALSE(properties.hasDigitalSpace());
    ImageShareableData record;
    EXPECT_EQ(sharingRoutes::linkType(record), LinkType::none);

    auto dependencies = std::make_shared<DependencyContainer>();
    // properties was not given this container and still sees the value, so the storage behind
    // containers is shared. The shop id comes from here, not from the mapper's JSON below.
    dependencies->cacheStorage()->set(std::string("loja-9"), "md_shopID");
    RovadaServices::setProperties(PropertiesMapper(
        nlohmann::json{{"id", "cfg-3"},
                       {"texts", {{"shareText", "Veja minha loja"}, {"checkoutText", "Meu carrinho"}}},
                       {"links", {{"redeZodod", "https://loja.zadovov.com/:id_consultora"}}}},
        dependencies->toggleSettings(), dependencies->cacheStorage()));
    EXPECT_EQ(properties.shopId(), "loja-9");
    EXPECT_EQ(properties.configurationId(), "cfg-3");
    EXPECT_EQ(properties.homeSharingMessage(), "Veja minha loja");
    EXPECT_EQ(properties.cartSharingMessage(), "Meu carrinho");
    EXPECT_TRUE(properties.hasDigitalSpace());
    // The same record climbs through three results: none at first, digitalSpace once the framework
    // has one, and customLink when the record has its own link. The record's link therefore wins
    // over the digital space.
    EXPECT_EQ(sharingRoutes::linkType(record), LinkType::digitalSpace);
    record.productCustomLink = "https://promo.zadovov.com/a";
    EXPECT_EQ(sharingRoutes::linkType(record), LinkType::customLink);

    // Set before sheetEnvironment is called, which passes these entries on to the share sheet.
    RovadaServices::sharingProperties().dictionary = {{"shopId", "loja-9"}};
    const auto sheet = sharingRoutes::sheetEnvironment(*dependencies);
    EXPECT_EQ(sheet.sharingProperties["shopId"], "loja-9");
    EXPECT_TRUE(sheet.properties->hasDigitalSpace());
    ASSERT_TRUE(sheet.texts);
}

TEST_F(SharingRoutesTest, TappingAnImageOnTheClassicHomeOpensItsShareScreen) {
    // Set before the home is built. The container is a temporary, so the flag has to live in
    // storage that outlasts it.
    DependencyContainer().keyPathStorage()->set(true, StorageKey::Home::hasSeenModuleGreetings());
    // In these initialisers nlohmann turns a list of pairs that start with a string into an object
    // and other lists into arrays, so the brace levels around the items matter. Image first, video
    // second, as selected below.
    nlohmann::json section{{"id", "s1"}, {"name", "Posts"}, {"headerTitle", "Novidades"}, {"linkMoreTitle", ""},
                           {"sectionDuridi", false},
                           {"items", {{{"id", "i1"}, {"name", "Batom"}, {"type", "image"}, {"imageFull", image}},
                                      {{"id", "i2"}, {"name", "Brilho"}, {"type", "video"},
                                       {"imageFull", "https://img.zadovov.com/i2.png"}, {"fileUrl", "https://vimeo.example/5"}}}}};
    // The empty list is written as array() because empty braces would not produce a JSON array.
    nlohmann::json reply{{"data", {{"shareableLink", {{"link", "https://rede/77"}}}, {"myDisclosureTexts", nlohmann::json::array()},
                                   {"content", {section}}}}};
    backend.queueConversion({{200, reply.dump()}});
    // Does nothing, so the home's own pictures are not fetched. The share screen still gets its
    // picture, which is a local file.
    HomeViewController::imageDownloader = [](const std::shared_ptr<sdk::ImageView>&, const sdk::URL&) {};
    // 77 is the same user that SetUp registers as "77".
    auto home = std::dynamic_pointer_cast<HomeViewController>(HomeFactory::make(77, nullptr, std::make_shared<InstantSettings>()));
    ASSERT_TRUE(home);
    auto navigation = std::make_shared<sdk::NavigationController>(home);
    window->setRootViewController(navigation);
    // The spinner stopping is the signal that loading has ended; the drain and layout after it let
    // the rows appear.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !home->activityIndicatorView()->isAnimating(); }));
    sdk::test::drainMainQueue();
    home->view()->layoutIfNeeded();
    // The reply's single content section appears at section 1, not 0, so an index change in the
    // home's table has to be followed here.
    auto row = std::dynamic_pointer_cast<Duridi::MagazineSectionCell>(home->tableView()->cellForRow({1, 0}));
    ASSERT_TRUE(row);

    // The items sit in a collection view inside the table row, so the index counts within that
    // row: {0, 0} is the image and {0, 1} the video.
    ASSERT_TRUE(sdk::finder::selectItem(row->magazineSectionView->magazineCollectionView, {0, 0}));
    sdk::test::drainMainQueue();
    auto share = shareScreenOf(home);
    ASSERT_TRUE(share);
    EXPECT_EQ(share->modalPresentationStyle, sdk::ModalPresentationStyle::fullScreen);
    EXPECT_EQ(share->id, "i1");
    EXPECT_TRUE(share->contentView()->imageToShare);
    EXPECT_FALSE(copyOf(*share).empty());
    close(home);

    ASSERT_TRUE(sdk::finder::selectItem(row->magazineSectionView->magazineCollectionView, {0, 1}));
    sdk::test::drainMainQueue();
    auto video = std::dynamic_pointer_cast<VideoSharingViewController>(home->presentedViewController());
    ASSERT_TRUE(video);
    EXPECT_EQ(video->thumbnailAddress, "https://img.zadovov.com/i2.png");
    close(home);
}

}  // namespace

}  // namespace sharing_routes_test
