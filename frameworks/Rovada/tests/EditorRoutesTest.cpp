// EditorRoutesTest.cpp — the post editor opened as the branded home opens it, against the local
// gateway and a picture server, reaching the real screens: the product picker, the sales-options
// sheet when the consultant has a shop, and the share screen of the written JPEG, whose edit
// action re-opens the editor on the composition and whose next result takes its place.
#include <gtest/gtest.h>

#include <cstdlib>

#include <sdk/foundation/FileManager.h>
#include <sdk/media/ImageCodec.h>
#include <sdk/media/ImageDecoder.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Window.h>

#include <Rovada/DependencyContainer.h>
#include <Rovada/UserData.h>

#include "PostEditor/GiftAssemblerViewController.h"
#include "Routing/EditorRoutes.h"
#include "Share/Checkout.h"
#include "Share/ShareScene.h"
#include "PictureTestSupport.h"
#include "SetupTestSupport.h"
#include "ZizoHome/ZizoHomeCoordinator.h"

namespace editor_routes_test {

using namespace Rovada;
using RovadaTest::solid;

namespace {

// The fixture makes the post editor through the home's screen factory and follows it to the
// screens it leads to. Background lists come from answers queued at the gateway and the pictures
// from a second local server, so backgrounds must be queued before the editor is opened. Each step
// acts on a screen, runs the main queue, and then looks at what the root or the editor presents.
// Without a shop a finished post goes straight to the share screen; a cached shop id puts the
// sales-options sheet in between.
class EditorRoutesTest : public RovadaTest::ResetTest {
protected:
    void SetUp() override {
        RovadaTest::ResetTest::SetUp();
        // Pictures are kept by URL in a loader shared by the whole process, and tests store their
        // own in it. Clearing it here and in TearDown keeps one test's pictures out of the next.
        PlatformImageLoader::clear();
        setenv("ZV_INFO_ROVADA_MOCK_ENDPOINT", (backend.url() + "/consultants-conversion-backend").c_str(), 1);
        RovadaServices::environment = RovadaEnvironment::mock;
        RovadaServices::analyticsTracker = tracker;
        // Both pictures have the same colour and the same 3:2 shape, 60 by 40 and 6 by 4.
        pictures.route("GET", "/bg/full.png", RovadaTest::pngResponse(solid(60, 40, 230, 20, 20)));
        pictures.route("GET", "/bg/thumb.png", RovadaTest::pngResponse(solid(6, 4, 230, 20, 20)));
        // The introduction has been seen.
        DependencyContainer().keyPathStorage()->set(true, StorageKey::Onboarding::hasSeenOnboarding());
        // The root sits in a visible key window, and the tests find later screens by asking the
        // root what it presents.
        window = std::make_shared<sdk::Window>();
        root = std::make_shared<sdk::ViewController>();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
    }
    // Removes the endpoint whatever value the test gave it last, since a test may point it at
    // another path of the back end.
    void TearDown() override {
        unsetenv("ZV_INFO_ROVADA_MOCK_ENDPOINT");
        PlatformImageLoader::clear();
        RovadaTest::ResetTest::TearDown();
    }
    // Queues the same successful answer the given number of times; a test that opens the editor
    // twice queues two. The count must not be negative, as it is cast to an unsigned size.
    void queueBackgrounds(int times = 1) {
        // The outer braces make a JSON array with one background, and the pairs inside make its
        // object.
        nlohmann::json list = {{{"id", "bg-1"}, {"originalImageUrl", pictures.url("/bg/full.png")},
                                {"smallImageUrl", pictures.url("/bg/thumb.png")}}};
        const auto body = nlohmann::json{{"data", {{"background", list}}}}.dump();
        std::vector<std::pair<int, std::string>> answers(static_cast<std::size_t>(times), {200, body});
        backend.queueConversion(answers);
    }
    // The editor as the branded home's "create your posts" opens it.
    std::shared_ptr<GiftAssemblerViewController> openEditor() {
        // The factory hands back a general screen, so the cast also checks that this home gate
        // leads to the post editor.
        auto editor = std::dynamic_pointer_cast<GiftAssemblerViewController>(
            ZizoHomeScreens().make(ZizoHomeGate::of(ZizoHomeGate::Kind::createYourPosts), std::make_shared<DependencyContainer>()));
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and a null goes back; callers assert on it.
        EXPECT_TRUE(editor);
        if (!editor) return nullptr;
        editor->modalPresentationStyle = sdk::ModalPresentationStyle::fullScreen;
        root->present(editor, false);
        sdk::test::drainMainQueue();
        // Callers get the editor only after its canvas has appeared, so they can add texts and
        // stickers at once.
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return !editor->editView()->canvasView->isHidden(); }));
        return editor;
    }
    // Ending a post takes two taps in this order, the selection first and then the edition. The
    // drain lets the next screen be presented before the caller looks for it.
    static void finish(GiftAssemblerViewController& editor) {
        sdk::finder::tap(editor.editView()->completeSelectionButton);
        sdk::finder::tap(editor.editView()->completeEditionButton);
        sdk::test::drainMainQueue();
    }
    // Gives null at once when the root presents something else, such as the editor. Otherwise it
    // waits for the picture, so that callers can read imageToShare straight away.
    std::shared_ptr<ShareViewController> shareScreen() {
        auto share = std::dynamic_pointer_cast<ShareViewController>(root->presentedViewController());
        if (!share) return nullptr;
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return !share->contentView()->isLoadingPicture(); }));
        return share;
    }

    // Members are destroyed in reverse order, so the root and the window go before the servers and
    // the clock.
    sdk::test::ScopedManualClock clock;
    RovadaTest::Backend backend;
    sdk::test::LocalServer pictures;
    std::shared_ptr<RovadaTest::RecordingHostTracker> tracker = std::make_shared<RovadaTest::RecordingHostTracker>();
    std::shared_ptr<sdk::Window> window;
    std::shared_ptr<sdk::ViewController> root;
};

TEST_F(EditorRoutesTest, AFinishedPostOpensTheShareScreenWithTheWrittenJPEGAndEditingReopensTheEditor) {
    // One answer is for the first opening, the other for the editor that Edit opens again.
    queueBackgrounds(2);
    auto editor = openEditor();
    ASSERT_TRUE(editor);
    editor->didTapInDoneButton("OFERTA", {}, 2, sdk::Color::black());
    finish(*editor);
    ASSERT_FALSE(editor->lastSavedPath().empty());

    auto share = shareScreen();
    ASSERT_TRUE(share);
    EXPECT_EQ(share->modalPresentationStyle, sdk::ModalPresentationStyle::custom);
    EXPECT_TRUE(share->isCreation);
    EXPECT_TRUE(share->isEdited);
    EXPECT_FALSE(share->id);
    auto view = share->contentView();
    // The share screen holds the picture as a file URL, not a plain path, so the saved path is
    // converted before comparing.
    EXPECT_EQ(view->itemPath, sdk::URL::fileURLWithPath(editor->lastSavedPath()).absoluteString());
    ASSERT_TRUE(view->imageToShare);
    EXPECT_GT(view->imageToShare->pixelWidth, 0);
    // The format is read from the file's bytes, not from its name. value() throws if the file
    // cannot be read, which fails the test.
    EXPECT_EQ(sdk::ImageDecoder::format(sdk::FileManager::contents(editor->lastSavedPath()).value()), sdk::ImageFormat::jpeg);
    EXPECT_TRUE(sdk::finder::findByText(view, "Imagem editada com sucesso!"));
    EXPECT_FALSE(view->editButton->isHidden());
    EXPECT_TRUE(view->buttonSave->isHidden());  // the brand's download option is off

    // Edit re-opens the post editor on the same texts.
    ASSERT_TRUE(sdk::finder::tap(view->editButton));
    sdk::test::drainMainQueue();
    auto again = std::dynamic_pointer_cast<GiftAssemblerViewController>(share->presentedViewController());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->modalPresentationStyle, sdk::ModalPresentationStyle::custom);
    // The texts come back only after the main queue has run, so their number is waited for before
    // the first one is read.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return again->texts().size() == 1; }));
    // The root now presents the share screen instead of the first editor, but the test's pointer
    // keeps that editor alive for the comparison.
    EXPECT_EQ(again->texts()[0], editor->texts()[0]);

    // Its result replaces the first share screen rather than stacking on it.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !again->editView()->canvasView->isHidden(); }));
    finish(*again);
    // The helper asks the root, so a different share screen found there, with nothing presented on
    // top, means the first one was replaced.
    auto next = shareScreen();
    ASSERT_TRUE(next);
    EXPECT_NE(next, share);
    EXPECT_FALSE(next->presentedViewController());
    EXPECT_EQ(next->contentView()->itemPath, sdk::URL::fileURLWithPath(again->lastSavedPath()).absoluteString());
}

TEST_F(EditorRoutesTest, StickersComeFromTheProductPickerAndAShopGoesThroughTheSalesOptionsSheet) {
    queueBackgrounds();
    // Written through a temporary container, yet it decides the route of the editor, which has a
    // container of its own: the cache storage behind them is shared. It is set before the editor
    // opens.
    DependencyContainer().cacheStorage()->set(std::string("loja-1"), "md_shopID");
    auto editor = openEditor();
    ASSERT_TRUE(editor);

    editor->didButtonAddSticker();
    sdk::test::drainMainQueue();
    EXPECT_TRUE(std::dynamic_pointer_cast<ProductsViewController>(editor->presentedViewController()));
    // The picker has to go first, because the sheet is looked for in the same place, as the screen
    // the editor presents.
    editor->dismiss(false);
    sdk::test::drainMainQueue();

    const auto url = pictures.url("/stickers/k.png");
    // The picture server has no route for this address. Storing the picture under it beforehand
    // lets the sticker be placed without a download.
    PlatformImageLoader::store(*sdk::URL::fromString(url), solid(10, 10, 1, 2, 3));
    editor->didSelectAnProduct({url, "K-9"});
    finish(*editor);
    auto sheet = std::dynamic_pointer_cast<CheckoutViewController>(editor->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->modalPresentationStyle, sdk::ModalPresentationStyle::overFullScreen);
    // The sheet lies on top of the editor, which the root still presents; the editor is replaced
    // only after going on.
    EXPECT_EQ(root->presentedViewController(), editor);

    // Going on without the products' cart: the share screen opens with no products.
    ASSERT_TRUE(sdk::finder::tap(sheet->continueButton()));
    // The change of screens needs some turns of the main queue. Calling shareScreen() too early
    // would find the editor and return null.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return std::dynamic_pointer_cast<ShareViewController>(root->presentedViewController()) != nullptr; }));
    auto share = shareScreen();
    ASSERT_TRUE(share);
    // K-9 is on the post, but the cart was not switched on, so no product travels along.
    EXPECT_TRUE(share->imageData->shareableProducts.empty());
    EXPECT_TRUE(share->contentView()->imageToShare);
}

TEST_F(EditorRoutesTest, TheCartOfThePostsProductsComesFromTheBackEndAndTravelsToTheShareScreen) {
    queueBackgrounds();
    DependencyContainer().cacheStorage()->set(std::string("loja-1"), "md_shopID");
    auto editor = openEditor();
    ASSERT_TRUE(editor);
    const auto url = pictures.url("/stickers/k.png");
    PlatformImageLoader::store(*sdk::URL::fromString(url), solid(10, 10, 1, 2, 3));
    // The same product is placed twice. It should end up as one product with quantity 2, not as
    // two products.
    editor->didSelectAnProduct({url, "K-9"});
    editor->didSelectAnProduct({url, "K-9"});
    finish(*editor);
    auto sheet = std::dynamic_pointer_cast<CheckoutViewController>(editor->presentedViewController());
    ASSERT_TRUE(sheet);

    // The cart is asked of the content gateway.
    setenv("ZV_INFO_ROVADA_MOCK_ENDPOINT", (backend.url() + "/rovada-content").c_str(), 1);
    // The reply names the product and the link but no quantity, so the 2 checked at the end has to
    // come from the post's own stickers.
    const nlohmann::json reply{{"data",
                                {{"shareableLink", {{"link", "https://loja.zodod.example/cart/k9"}}},
                                 {"products", {{{"name", "Kit"}, {"sku", "K-9"}, {"price", "10.00"}, {"smallImageUrl", url}}}}}}};
    auto control = backend.control();
    // The answer must be in place before the toggle is tapped. Its body is dumped to a string
    // first, as the gateway is given the reply as text inside the outer JSON.
    ASSERT_TRUE(control.Put("/rovada-content/test/answers",
                            nlohmann::json{{"answers", {{{"status", 200}, {"body", reply.dump()}}}}}.dump(), "application/json"));
    ASSERT_TRUE(sdk::finder::tap(sheet->content().cartToggle));
    // Waits for both the product and the link, because both have to be there before going on to
    // the share screen.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return sheet->products.size() == 1 && sheet->link; }));
    const auto received = backend.received("/rovada-content/test/received");
    // Two stickers of the same product still lead to a single request.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_NE(received[0]["body"].get<std::string>().find("K-9"), std::string::npos);

    ASSERT_TRUE(sdk::finder::tap(sheet->continueButton()));
    ASSERT_TRUE(sdk::test::runMainQueueUntil(
        [&] { return std::dynamic_pointer_cast<ShareViewController>(root->presentedViewController()) != nullptr; }));
    auto share = shareScreen();
    ASSERT_TRUE(share);
    ASSERT_EQ(share->imageData->shareableProducts.size(), 1u);
    EXPECT_EQ(share->imageData->shareableProducts[0].sku, "K-9");
    EXPECT_EQ(share->imageData->shareableProducts[0].quantity, 2);
    EXPECT_EQ(share->imageData->link, "https://loja.zodod.example/cart/k9");
}

}  // namespace

}  // namespace editor_routes_test
