// PostEditorTest.cpp — the post editor driven like a consultant: backgrounds over the local
// gateway and a picture server, texts and stickers placed, pinched, rotated, deleted and
// restored, and the finished canvas written as a JPEG that decodes back with its pixels.
#include <gtest/gtest.h>

#include <VizDS/VizDS.h>
#include <httplib.h>

#include <cstdlib>

#include <sdk/foundation/FileManager.h>
#include <sdk/media/ImageCodec.h>
#include <sdk/media/ImageDecoder.h>
#include <sdk/system/Haptics.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/Window.h>

#include "LocalBackend.h"
#include "PostEditor/GiftAssemblerViewController.h"
#include "PostEditor/Onboarding.h"
#include "PostEditor/ProductsViewController.h"
#include "ZizoHome/ZizoDesignSystem.h"
#include "PictureTestSupport.h"
#include "ZizoHomeFakes.h"

namespace post_editor_test {

using namespace Rovada;
using RovadaTest::solid;

namespace {

// Stands in for the app's navigation: an editor given this object asks it for its next screen, and
// each method notes what it was asked and hands back a new blank controller. The editor then has
// something to present, while the tests read the recorded requests instead of driving real
// checkout or share screens.
class RecordingRoutes final : public PostEditorRoutes {
public:
    std::vector<ShareRequest> shares;
    std::vector<std::vector<std::string>> checkouts;
    int pickers = 0;
    std::shared_ptr<sdk::ViewController> productPicker(const std::shared_ptr<StickerDelegate>& delegate) override {
        ++pickers;
        lastPickerDelegate = delegate;
        return std::make_shared<sdk::ViewController>();
    }
    std::weak_ptr<StickerDelegate> lastPickerDelegate;
    std::shared_ptr<sdk::ViewController> checkout(const std::vector<std::string>& skus) override {
        checkouts.push_back(skus);
        return std::make_shared<sdk::ViewController>();
    }
    std::shared_ptr<sdk::ViewController> share(const ShareRequest& request) override {
        shares.push_back(request);
        return std::make_shared<sdk::ViewController>();
    }
};

// Each test gets its own gateway, picture server, app state and window. The usual order is to
// queue the backgrounds, open the editor, act on it, and then drain the main queue or advance the
// clock before reading results. Work that the editor posts or animates has not happened until
// then.
class PostEditorTest : public ::testing::Test {
protected:
    // A failed start of the gateway ends the set-up here, and googletest then skips the test body,
    // so no test runs against half-built members. The endpoint is built from the running server's
    // base URL, which is why it is exported after the start has succeeded.
    void SetUp() override {
        deps = std::make_unique<zizotest::ZizoState>();
        deps->receiveUserActions();
        // The loader is reached through static calls, so its cache outlives a test. Emptying it
        // means that a picture is found there just when the test at hand stored it or caused it to
        // be loaded.
        PlatformImageLoader::clear();
        backend = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        ASSERT_TRUE(backend->start(error)) << error;
        control = std::make_unique<httplib::Client>(backend->testClient());
        setenv("ZV_INFO_ROVADA_MOCK_ENDPOINT", (backend->baseURL() + "/consultants-conversion-backend").c_str(), 1);
        RovadaServices::environment = RovadaEnvironment::mock;
        // The sizes and colours are chosen so that later checks can tell the pictures apart. A
        // width of 60 can only be a full picture, since the thumbnail is 6 wide, and the green
        // byte is 20 in the first background and 200 in the second.
        pictures.route("GET", "/bg/full.png", RovadaTest::pngResponse(solid(60, 40, 230, 20, 20)));
        pictures.route("GET", "/bg/thumb.png", RovadaTest::pngResponse(solid(6, 4, 230, 20, 20)));
        pictures.route("GET", "/bg/second.png", RovadaTest::pngResponse(solid(60, 40, 20, 200, 20)));
        // The introduction counts as already seen, so the editor opens with nothing presented over
        // it. The test of the introduction turns this off again, and has to do so before it opens
        // the editor.
        deps->keyPath->set(true, StorageKey::Onboarding::hasSeenOnboarding().asStorageKey());
        routes = std::make_shared<RecordingRoutes>();
        host = std::make_shared<sdk::ViewController>();
        window = std::make_shared<sdk::Window>();
        window->setRootViewController(host);
        window->makeKeyAndVisible();
    }
    // The variable belongs to the whole process, not to the fixture. Left set, it would point
    // later tests at a gateway that is destroyed along with this fixture.
    void TearDown() override {
        unsetenv("ZV_INFO_ROVADA_MOCK_ENDPOINT");
    }
    // Queues the gateway's answer with two backgrounds, and so has to run before each opening of
    // an editor that needs them. The second picture's address is the caller's choice, which lets a
    // test decide how loading it turns out. The assertion needs a void function, and a failure
    // leaves this helper without ending the calling test.
    void queueBackgrounds(const std::string& secondImage) {
        nlohmann::json list = {
            {{"id", "bg-1"}, {"originalImageUrl", pictures.url("/bg/full.png")}, {"smallImageUrl", pictures.url("/bg/thumb.png")}},
            {{"id", "bg-2"}, {"originalImageUrl", secondImage}, {"smallImageUrl", pictures.url("/bg/thumb.png")}},
        };
        // The body is serialised by itself and then placed as a string inside the answers
        // document, so the gateway receives the JSON it has to return as text, encoded a second
        // time, rather than as a nested object.
        const auto body = nlohmann::json{{"data", {{"background", list}}}}.dump();
        const auto answers = nlohmann::json{{"answers", {{{"status", 200}, {"body", body}}}}};
        ASSERT_TRUE(control->Put("/consultants-conversion-backend/test/answers", answers.dump(), "application/json"));
    }
    // Presents the editor without animation and returns once its canvas is visible, so callers can
    // use the canvas and the first background straight away. It checks with EXPECT because
    // googletest's fatal assertions cannot be used in a function that returns a value. A canvas
    // that never appears is therefore reported, but the test goes on.
    std::shared_ptr<GiftAssemblerViewController> openEditor() {
        auto dependencies = deps->container();
        auto editor =
            GiftAssemblerViewController::make(GiftAssemblerViewModel::makeDefault(dependencies), dependencies, routes);
        editor->modalPresentationStyle = sdk::ModalPresentationStyle::fullScreen;
        host->present(editor, false);
        sdk::test::drainMainQueue();
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return !editor->editView()->canvasView->isHidden(); }));
        return editor;
    }
    // Copies the action names in the order they were recorded. The result is a new vector on each
    // call, so iterators that are to be compared must come from one stored copy.
    std::vector<std::string> actions() const {
        std::vector<std::string> out;
        for (const auto& e : deps->analytics->events) out.push_back(e.action);
        return out;
    }

    // Declared first, so it is built before the servers, the state and the window, and destroyed
    // after them. Whatever those members still do with time while they go away happens under the
    // manual clock.
    sdk::test::ScopedManualClock clock;
    sdk::test::LocalServer pictures;
    std::unique_ptr<LocalBackend::Server> backend;
    std::unique_ptr<httplib::Client> control;
    std::unique_ptr<zizotest::ZizoState> deps;
    std::shared_ptr<RecordingRoutes> routes;
    std::shared_ptr<sdk::ViewController> host;
    std::shared_ptr<sdk::Window> window;
};

// Follows one post through the whole editor: text entry, sticker, gestures, confirmation, file and
// share request. The steps build on each other, so the sizes and angles set early on decide which
// pixels are read at the end.
TEST_F(PostEditorTest, APostIsComposedAndWrittenAsAJPEGWithItsPixels) {
    queueBackgrounds(pictures.url("/bg/second.png"));
    auto editor = openEditor();
    auto edit = editor->editView();
    ASSERT_TRUE(edit->backgroundImageView->image());
    // A width of 60 shows that the canvas holds the full picture and not the 6-pixel thumbnail
    // from the same answer.
    EXPECT_EQ(edit->backgroundImageView->image()->pixelWidth, 60);
    EXPECT_EQ(editor->viewModel()->selectedBackgroundIndex, 0);
    EXPECT_FALSE(edit->completeEditionButton->isEnabled());
    EXPECT_FALSE(edit->orientationStackView->isHidden());
    EXPECT_EQ(deps->userActions(1), std::vector<std::string>{"MD_START_CUSTOM_POST"});
    const auto& events = deps->analytics->events;
    // The iterator is read before the next tap, because a newly recorded event could move the
    // storage it points into.
    auto open = std::find_if(events.begin(), events.end(), [](const auto& e) { return e.action == "view my disclosure custom"; });
    ASSERT_NE(open, events.end());
    EXPECT_EQ(open->parameters->contentType, "my disclosure - ZODOD");
    EXPECT_EQ(open->label, "kit");
    EXPECT_EQ(deps->analytics->screens, std::vector<std::string>{"my disclosure - custom  - editing"});

    // A text.
    sdk::finder::tap(edit->buttonAddTextView);
    EXPECT_TRUE(editor->isTextEntryOpen());
    EXPECT_FALSE(editor->currentEditView()->isHidden());
    EXPECT_EQ(editor->currentEditView()->textWeight, 2);
    editor->currentEditView()->textView->setText("OFERTA");
    editor->currentEditView()->didTapInDoneButton();
    EXPECT_TRUE(editor->currentEditView()->isHidden());
    ASSERT_EQ(editor->texts().size(), 1u);
    auto text = editor->texts()[0];
    // The entry started with weight 2 and nothing changed it, so the placed text has to use that
    // same weight in its font.
    EXPECT_EQ(text->font, VizDS::VizFonts::font(4, 2));
    EXPECT_EQ(editor->lastSelectedView(), text);
    EXPECT_TRUE(edit->completeEditionButton->isEnabled());
    EXPECT_TRUE(edit->orientationStackView->isHidden());

    // A sticker whose picture is in the shared cache is placed at once, 200 points wide.
    const auto stickerURL = pictures.url("/stickers/blue.png");
    // The picture is stored under the URL parsed from the same string that the editor receives
    // next. With the picture already in the cache the sticker is there as soon as the call
    // returns, so the checks below need no draining of the queue.
    PlatformImageLoader::store(*sdk::URL::fromString(stickerURL), solid(50, 50, 20, 40, 230));
    editor->didSelectAnProduct({stickerURL, "SKU-1"});
    ASSERT_EQ(editor->imagesPreview().size(), 1u);
    auto sticker = editor->imagesPreview()[0].sticker;
    EXPECT_EQ(sticker->frame().size, (sdk::Size{200, 200}));
    // Placing an element moves the selection to it: the text selected a moment ago gives way to
    // the new sticker.
    EXPECT_TRUE(sticker->isSelected());
    EXPECT_FALSE(text->isSelected());

    // Pinch, rotate and drag the sticker back into the middle.
    auto recognizers = sticker->gestureRecognizers();
    ASSERT_EQ(recognizers.size(), 4u);
    auto pinch = std::dynamic_pointer_cast<sdk::PinchGestureRecognizer>(recognizers[2]);
    auto rotate = std::dynamic_pointer_cast<sdk::RotationGestureRecognizer>(recognizers[3]);
    auto pan = std::dynamic_pointer_cast<sdk::PanGestureRecognizer>(recognizers[1]);
    // The tap has no delegate; moving, pinching and rotating ask the editor, which lets them run together.
    EXPECT_FALSE(recognizers[0]->delegate.lock());
    for (const auto& recognizer : {recognizers[1], recognizers[2], recognizers[3]}) {
        auto delegate = recognizer->delegate.lock();
        ASSERT_TRUE(delegate);
        EXPECT_TRUE(delegate->shouldRecognizeSimultaneously(*recognizer, *recognizers[1]));
    }
    // The pinch is checked before the rotation because both end up in the same matrix. After the
    // pinch alone the a component is 0.5, while a turn of 0.3 would make it 0.5 × cos 0.3, about
    // 0.478.
    pinch->scale = 0.5;
    pinch->fire(sdk::GestureRecognizer::State::changed);
    EXPECT_DOUBLE_EQ(sticker->transform().a, 0.5);
    rotate->rotation = 0.3;
    rotate->fire(sdk::GestureRecognizer::State::changed);
    // The handler sets the recognizer back to zero after applying the angle, so the next change
    // arrives as an increment. Without the reset, the turn made so far would be added again with
    // each event.
    EXPECT_DOUBLE_EQ(rotate->rotation, 0);
    // The drop ends with a translation of 1000 points to the right and has to bring the sticker
    // back. The return takes time, so the clock moves 0.3 seconds before the centre is read.
    pan->simulate(sdk::GestureRecognizer::State::ended, {1000, 0});
    clock.advance(0.3);
    // Half the width serves for both coordinates because the canvas is square, which the checks on
    // the written picture confirm further down.
    const double middle = edit->canvasView->bounds().size.width / 2;
    EXPECT_EQ(sticker->center(), (sdk::Point{middle, middle}));

    // Finish: the selection is confirmed first (its controls replace the complete button); no
    // shop id, so the share screen opens at once with the file and the composition.
    EXPECT_TRUE(edit->completeEditionButton->isHidden());
    sdk::finder::tap(edit->completeSelectionButton);
    EXPECT_FALSE(edit->completeEditionButton->isHidden());
    sdk::finder::tap(edit->completeEditionButton);
    sdk::test::drainMainQueue();
    // The count is asserted and not just expected, since the next lines read the first request.
    ASSERT_EQ(routes->shares.size(), 1u);
    const auto& request = routes->shares[0];
    const auto path = editor->lastSavedPath();
    // Searching backwards from position 0 can match nowhere but at the start, so a result of 0
    // means that the path begins with this prefix. The rest of the file name is left open.
    EXPECT_EQ(path.rfind(sdk::FileManager::temporaryDirectory() + "/photo/temp/img", 0), 0u);
    EXPECT_EQ(path.substr(path.size() - 5), ".jpeg");
    // The share screen receives the file as a URL string, not as the bare path the editor
    // remembers, so the path is converted before the two are compared.
    EXPECT_EQ(request.itemPath, sdk::URL::fileURLWithPath(path).absoluteString());
    ASSERT_TRUE(request.giftAssemblerViewState);
    EXPECT_EQ(request.giftAssemblerViewState->texts.size(), 1u);
    EXPECT_EQ(request.giftAssemblerViewState->imagesPreview[0].sku, "SKU-1");
    EXPECT_EQ(request.analyticsBrand, "Zodod");
    EXPECT_EQ(deps->userActions(2).back(), "MD_CREATE_CUSTOM_IMAGE");
    // The editor has given way to the next screen. Without an analytics tracker the opposite
    // holds, and a later test checks that the host still presents the editor.
    EXPECT_EQ(host->presentedViewController() != editor, true);

    auto file = sdk::FileManager::contents(path);
    ASSERT_TRUE(file);
    auto picture = sdk::ImageDecoder::decode(*file);
    ASSERT_TRUE(picture);
    const double scale = sdk::Screen::main().scale();
    // The canvas is a square as wide as the screen.
    const double side = edit->canvasView->bounds().size.width;
    EXPECT_DOUBLE_EQ(side, sdk::Screen::main().bounds().size.width);
    // Layout is measured in points and the file in pixels, so the side is multiplied by the
    // screen's scale. At a scale of 3, a canvas 390 points wide would give 1170 pixels.
    EXPECT_EQ(picture->pixelWidth, static_cast<int>(side * scale));
    EXPECT_EQ(picture->pixelHeight, static_cast<int>(side * scale));
    // Pixels lie row after row with four bytes each, and the alpha byte is left out of the result.
    // In a picture 100 pixels wide, pixel (5, 2) starts at byte (2 × 100 + 5) × 4 = 820. The row
    // is widened before the multiplication, so the offset is computed as a size_t.
    auto pixel = [&](int x, int y) {
        const auto* p = &picture->rgba[(static_cast<std::size_t>(y) * picture->pixelWidth + x) * 4];
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // The corner is the red background, aspect-filled; the middle-left the blue sticker.
    auto corner = pixel(5, 5);
    EXPECT_GT(corner[0], 180);
    EXPECT_LT(corner[2], 80);
    // The sticker is 200 points wide and pinched to half, so it reaches 50 points from the middle
    // along its own axes. A point 35 to the left and 30 down stays inside that square whichever
    // way the 0.3 radians turned it. Changing the pinch or the angle above means checking this
    // point again.
    auto stickerPixel = pixel(static_cast<int>((side / 2 - 35) * scale), static_cast<int>((side / 2 + 30) * scale));
    EXPECT_GT(stickerPixel[2], 150);
    EXPECT_LT(stickerPixel[0], 100);
}

// Two elements are deleted one after the other and then undone. The text, deleted first, stays
// gone, because undo brings back just the latest deletion.
TEST_F(PostEditorTest, DeleteAndUndoRestoreOnlyTheLastElementOnce) {
    queueBackgrounds(pictures.url("/bg/second.png"));
    auto editor = openEditor();
    auto edit = editor->editView();

    // Nothing selected: the hint shows for 1.6 seconds and nothing changes.
    sdk::finder::tap(edit->trashButton);
    EXPECT_DOUBLE_EQ(edit->trashButton->alpha(), 0.5);
    sdk::test::drainMainQueue();
    EXPECT_DOUBLE_EQ(edit->deleteTooltip->alpha(), 1);
    // This passes the 1.6 seconds of the hint and leaves 0.6 more, so that it has also finished
    // disappearing when its alpha is read.
    clock.advance(2.2);
    sdk::test::drainMainQueue();
    EXPECT_DOUBLE_EQ(edit->deleteTooltip->alpha(), 0);

    // Calls the editor's own handler for a finished text entry, which places the text without
    // opening the entry screen. The third argument is the weight: 0 gives the regular font, and 2
    // is what a new entry starts with.
    editor->didTapInDoneButton("A", {}, 0, sdk::Color::black());
    const auto url = pictures.url("/stickers/s.png");
    PlatformImageLoader::store(*sdk::URL::fromString(url), solid(100, 400, 1, 2, 3));
    editor->didSelectAnProduct({url, "S"});
    // The picture is four times as high as wide, and the expected width is 200 × 100 / 400 = 50.
    // The square picture in the first test kept the full 200.
    EXPECT_EQ(editor->imagesPreview()[0].sticker->frame().size, (sdk::Size{50, 197}));

    auto text = editor->texts()[0];
    // Placing the sticker took the selection, and the trash button works on the selected element,
    // so the text has to be selected again before it can be deleted.
    editor->selectView(text);
    // The haptic log is shared through static calls and may already hold entries, so the two
    // deletions are counted from this starting point.
    const auto played = sdk::HapticFeedback::log().size();
    sdk::finder::tap(edit->trashButton);
    editor->selectView(editor->imagesPreview()[0].sticker);
    sdk::finder::tap(edit->trashButton);
    // Each deletion is felt as a success.
    const auto log = sdk::HapticFeedback::log();
    ASSERT_EQ(log.size(), played + 2);
    EXPECT_EQ(log.back().kind, sdk::HapticEvent::Kind::notification);
    EXPECT_EQ(log.back().feedbackType, sdk::NotificationFeedbackGenerator::FeedbackType::success);
    EXPECT_TRUE(editor->texts().empty());
    EXPECT_TRUE(editor->imagesPreview().empty());
    EXPECT_FALSE(edit->completeEditionButton->isEnabled());
    EXPECT_DOUBLE_EQ(editor->feedbackView()->alpha(), 1);
    EXPECT_EQ(editor->feedbackView()->messageLabel()->text(), "Item excluído");

    sdk::finder::tap(editor->feedbackView()->undoButton());
    EXPECT_TRUE(editor->texts().empty());
    ASSERT_EQ(editor->imagesPreview().size(), 1u);
    // A restored sticker has the usual four gestures. The same count after the second undo shows
    // that restoring does not attach them twice, which would make one pinch or turn act double.
    EXPECT_EQ(editor->imagesPreview()[0].sticker->gestureRecognizers().size(), 4u);
    // The records stay until the next deletion: a second undo lists the same sticker again.
    sdk::finder::tap(editor->feedbackView()->undoButton());
    ASSERT_EQ(editor->imagesPreview().size(), 2u);
    EXPECT_EQ(editor->imagesPreview()[1].sticker, editor->imagesPreview()[0].sticker);
    EXPECT_EQ(editor->imagesPreview()[0].sticker->gestureRecognizers().size(), 4u);
    EXPECT_TRUE(edit->completeEditionButton->isEnabled());
    clock.advance(2.4);
    EXPECT_DOUBLE_EQ(editor->feedbackView()->alpha(), 0);
}

// A drag comes back to the middle when the finger leaves the canvas, wherever the element's
// centre is; a rotation leaves the selection as it was, and a tap on the canvas clears it.
TEST_F(PostEditorTest, ADropCountsTheFingerAndARotationKeepsTheSelection) {
    queueBackgrounds(pictures.url("/bg/second.png"));
    auto editor = openEditor();
    auto edit = editor->editView();
    // The canvas must have its real size before the points below are computed from it.
    window->layoutIfNeeded();
    editor->didTapInDoneButton("A", {}, 0, sdk::Color::black());
    auto text = editor->texts()[0];
    auto pan = std::dynamic_pointer_cast<sdk::PanGestureRecognizer>(text->gestureRecognizers()[1]);
    auto rotate = std::dynamic_pointer_cast<sdk::RotationGestureRecognizer>(text->gestureRecognizers()[3]);
    const auto canvas = edit->canvasView->bounds().size;
    const sdk::Point middle{canvas.width / 2, canvas.height / 2};
    // One drop to try. The element's place and the finger's place are given separately, so that a
    // case can have one of them outside the canvas while the other is inside.
    struct Drop {
        const char* name;
        sdk::Point translation;
        sdk::Point finger;  // in the text's coordinates
        bool comesBack;
    };
    // The distance from the text's top edge to the bottom of the canvas, plus 40 points. With a
    // canvas 390 high and the text's top at 180 this is 250, which puts the finger at 430, or 40
    // points below the canvas.
    const double below = canvas.height - text->frame().minY() + 40;
    // In the first case the text moves down by a full canvas height, and the finger's offset of
    // minus that height cancels the move, so the finger is still over the canvas. In the second
    // case the text does not move at all and the finger alone is outside.
    const Drop drops[] = {
        {"the element's centre out, the finger in", {0, canvas.height}, {2, -canvas.height}, false},
        {"the element's centre in, the finger out", {0, 0}, {2, below}, true},
    };
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.name);
        // Both cases start from the middle, because the first one leaves the text where it was
        // dropped.
        text->setCenter(middle);
        pan->simulate(sdk::GestureRecognizer::State::ended, drop.translation, {}, drop.finger);
        // Read before the clock moves. For a drop that stays, the text must still be at this very
        // point after the time in which a return would have taken place.
        const auto dropped = text->center();
        clock.advance(0.3);
        sdk::test::drainMainQueue();
        EXPECT_EQ(text->center(), drop.comesBack ? middle : dropped);
    }

    sdk::finder::tap(edit->canvasView);
    EXPECT_FALSE(editor->lastSelectedView());
    EXPECT_FALSE(text->isSelected());
    rotate->rotation = 0.5;
    rotate->fire(sdk::GestureRecognizer::State::changed);
    EXPECT_FALSE(editor->lastSelectedView());
    // The b component of the transform carries the sine of the angle, so a value other than zero
    // shows that the text really turned although nothing was selected.
    EXPECT_NE(text->transform().b, 0);
    const int prepared = sdk::HapticFeedback::prepareCount();
    sdk::finder::tap(text);
    EXPECT_EQ(editor->lastSelectedView(), text);
    EXPECT_EQ(sdk::HapticFeedback::prepareCount(), prepared + 1);
}

// Covers a text's later life: resizing it by pinching, opening it again, cancelling, and
// confirming a change, which updates the same text instead of adding a second one.
TEST_F(PostEditorTest, TextsReEditAndPinchWithinTheirLimits) {
    queueBackgrounds(pictures.url("/bg/second.png"));
    auto editor = openEditor();
    editor->didTapInDoneButton("Hello", {}, 2, sdk::Color::black());
    auto text = editor->texts()[0];
    auto recognizers = text->gestureRecognizers();
    auto tap = recognizers[0];
    auto pinch = std::dynamic_pointer_cast<sdk::PinchGestureRecognizer>(recognizers[2]);

    pinch->fire(sdk::GestureRecognizer::State::began);
    EXPECT_DOUBLE_EQ(text->font.pointSize, VizDS::VizFonts::font(4, 2).pointSize);
    // At the start of a pinch the recognizer's scale is set to a tenth of the current font size,
    // so the scale then reads directly as a size: a scale of 3 means 30 points. Without this first
    // event the text would jump to an unrelated size.
    EXPECT_DOUBLE_EQ(pinch->scale, text->font.pointSize * 0.1);
    pinch->scale = 3;
    pinch->fire(sdk::GestureRecognizer::State::changed);
    EXPECT_DOUBLE_EQ(text->font.pointSize, 30);
    EXPECT_DOUBLE_EQ(text->bounds().size.width, text->intrinsicContentSize().width + 16);
    // A scale of 25 would ask for 250 points. The size stays at 30, so a pinch that goes too far
    // is ignored and not cut back to some largest size.
    pinch->scale = 25;
    pinch->fire(sdk::GestureRecognizer::State::changed);
    EXPECT_DOUBLE_EQ(text->font.pointSize, 30);

    // A tap on the selected text opens it again with its text and weight; cancel shows it unchanged.
    tap->fire();
    EXPECT_TRUE(editor->isTextEntryOpen());
    EXPECT_EQ(editor->textEntryInitialText(), "Hello");
    EXPECT_EQ(editor->textEntryInitialWeight(), 2);
    EXPECT_TRUE(text->isHidden());
    editor->didTapInCancelButton();
    EXPECT_FALSE(text->isHidden());
    // Cancelling kept the text selected, so a single tap is enough to open it again.
    tap->fire();
    // Confirming after a tap on an existing text changes that very object: its words and weight
    // are new, while the list of texts still has one entry.
    editor->didTapInDoneButton("Hello there", {}, 0, sdk::Color::whiteColor());
    EXPECT_EQ(text->text(), "Hello there");
    EXPECT_EQ(text->font.weight, sdk::Font::Weight::regular);
    EXPECT_EQ(editor->texts().size(), 1u);
}

// A product whose picture is not in the shared cache leaves an empty view on the canvas, with
// no gestures and not counted, whether its picture comes later or never.
TEST_F(PostEditorTest, AStickerNotCachedLeavesAnEmptyViewAndABackgroundWithoutAddressShowsTheError) {
    queueBackgrounds("");
    pictures.route("GET", "/stickers/late.png", RovadaTest::pngResponse(solid(40, 40, 20, 40, 230)));
    auto editor = openEditor();
    auto canvas = editor->editView()->canvasView;
    // The first path has no route on the picture server and the second one does. Both must leave
    // the same empty view, so a picture that can be loaded makes no difference once the sticker
    // has been asked for.
    for (const char* path : {"/missing.png", "/stickers/late.png"}) {
        SCOPED_TRACE(path);
        const auto before = canvas->subviews().size();
        // The requests are counted before the product is chosen, so the wait below ends with a new
        // request and not with one from the background loading or the previous round.
        const auto asked = pictures.requests().size();
        editor->didSelectAnProduct({pictures.url(path), "X"});
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return pictures.requests().size() > asked; }));
        sdk::test::drainMainQueue();
        // Compared with the count at the start of this round, because the empty view of the first
        // round is still on the canvas in the second.
        ASSERT_EQ(canvas->subviews().size(), before + 1);
        auto empty = canvas->subviews().back();
        EXPECT_EQ(empty->frame().size, (sdk::Size{0, 0}));
        EXPECT_TRUE(empty->gestureRecognizers().empty());
        EXPECT_TRUE(editor->imagesPreview().empty());
        EXPECT_FALSE(editor->editView()->completeEditionButton->isEnabled());
    }

    // The second background fails to load, and the editor must end the wait as well as show the
    // error: the spinner has stopped when the error view appears.
    editor->didSelectBackground(1);
    sdk::test::drainMainQueue();
    EXPECT_FALSE(editor->editView()->activityIndicatorView->isAnimating());
    EXPECT_FALSE(editor->editView()->errorView->isHidden());
    EXPECT_EQ(editor->editView()->errorView->titleLabel->text(), "Ops, tivemos um problema!");
}

// The picker's cell and the editor encode a product's address alike ("%" becomes "%25"), so a
// tapped sticker whose address holds a "%" is placed from the picture the cell loaded.
TEST_F(PostEditorTest, ATappedStickerIsPlacedFromThePictureItsCellLoaded) {
    queueBackgrounds(pictures.url("/bg/second.png"));
    auto editor = openEditor();
    pictures.route("GET", "/stickers/batom%20rosa.png", RovadaTest::pngResponse(solid(40, 80, 20, 40, 230)));
    const auto address = pictures.url("/stickers/batom%20rosa.png");
    nlohmann::json products = nlohmann::json::array({{{"imageUrl", address}, {"sku", "P1"}}});
    const auto page = nlohmann::json{{"data", {{"sticker", products}}}}.dump();
    const auto empty = nlohmann::json{{"data", {{"sticker", nlohmann::json::array()}}}}.dump();
    // Two pages are queued: one with the single product and an empty one behind it, so that a
    // request for a following page adds no more products.
    const auto answers = nlohmann::json{{"answers", {{{"status", 200}, {"body", page}}, {{"status", 200}, {"body", empty}}}}};
    ASSERT_TRUE(control->Put("/consultants-conversion-backend/test/answers", answers.dump(), "application/json"));
    auto picker = ProductsFactory::make(editor, deps->container());
    editor->present(picker, false);
    sdk::test::drainMainQueue();
    std::shared_ptr<ProductCell> cell;
    // The cell is looked up again on each turn of the wait, since it does not exist until the
    // product list has arrived. Its picture is awaited too, because a tap before that would find
    // nothing in the cache and leave an empty view on the canvas.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] {
        cell = std::dynamic_pointer_cast<ProductCell>(sdk::finder::findByIdentifier(picker->view(), "product.P1"));
        return cell && cell->stickerView->image();
    }));
    ASSERT_TRUE(sdk::finder::tap(cell));
    sdk::test::drainMainQueue();
    ASSERT_EQ(editor->imagesPreview().size(), 1u);
    EXPECT_EQ(editor->imagesPreview()[0].sku, "P1");
    // The picture is half as wide as high, so the expected width is 200 × 40 / 80 = 100.
    EXPECT_EQ(editor->imagesPreview()[0].sticker->frame().size, (sdk::Size{100, 197}));
}

TEST_F(PostEditorTest, TheFrameSheetChangesTheCanvasBackgroundOnlyWhenConfirmed) {
    queueBackgrounds(pictures.url("/bg/second.png"));
    auto editor = openEditor();
    auto edit = editor->editView();
    EXPECT_EQ(edit->backgroundImageView->image()->rgba[1], 20);  // the red first background

    // Opens the sheet through its button and returns it, or null when something else is presented.
    // The callers need a new lookup after each opening, as a closed sheet is not used again.
    auto openSheet = [&] {
        sdk::finder::tap(edit->buttonSelectBackgroundView);
        sdk::test::drainMainQueue();
        auto sheet = std::dynamic_pointer_cast<SelectBackgroundViewController>(editor->presentedViewController());
        EXPECT_TRUE(sheet);
        return sheet;
    };
    auto sheet = openSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->modalPresentationStyle, sdk::ModalPresentationStyle::overCurrentContext);
    EXPECT_EQ(sheet->modalTransitionStyle, sdk::ModalTransitionStyle::crossDissolve);
    EXPECT_EQ(deps->analytics->events.back().label, "frames");
    auto view = std::dynamic_pointer_cast<SelectBackgroundView>(sheet->view());
    ASSERT_TRUE(view);
    auto row = view->bottomSheetView->contentView->collectionView;
    // The row is captured by reference, so once it is assigned to the second sheet's collection
    // view further down, the same lambda looks there. The result is null while the row has no cell
    // for that item, hence the checks in the waits.
    auto tileAt = [&](int item) {
        return std::dynamic_pointer_cast<SelectBackgroundCell>(row->cellForItem(sdk::IndexPath::forItem(item, 0)));
    };
    EXPECT_TRUE(tileAt(0)->isSelected());
    // The second tile must have its picture before it is chosen, so the wait covers both the cell
    // and its background.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return tileAt(1) && tileAt(1)->hasBackground(); }));

    // Closing over the dimmed area keeps the background.
    sdk::finder::selectItem(row, sdk::IndexPath::forItem(1, 0));
    view->dismissRecognizer->fire(sdk::GestureRecognizer::State::ended, {10, 10});
    sdk::test::drainMainQueue();
    EXPECT_FALSE(editor->presentedViewController());
    // Choosing a tile changes nothing in the editor by itself. The index is still 0 because the
    // sheet was closed without its action button being tapped.
    EXPECT_EQ(editor->viewModel()->selectedBackgroundIndex, 0);

    sheet = openSheet();
    view = std::dynamic_pointer_cast<SelectBackgroundView>(sheet->view());
    row = view->bottomSheetView->contentView->collectionView;
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return tileAt(1) && tileAt(1)->hasBackground(); }));
    sdk::finder::selectItem(row, sdk::IndexPath::forItem(1, 0));
    sdk::finder::tap(view->bottomSheetView->headerView->actionButton);
    // The full picture arrives after the confirmation, so the canvas is polled until the first
    // pixel's green byte turns from the first background's 20 to the second's 200.
    ASSERT_TRUE(sdk::test::runMainQueueUntil(
        [&] { return edit->backgroundImageView->image() && edit->backgroundImageView->image()->rgba[1] == 200; }));
    EXPECT_FALSE(editor->presentedViewController());
    EXPECT_EQ(editor->viewModel()->selectedBackgroundIndex, 1);
    EXPECT_FALSE(edit->activityIndicatorView->isAnimating());
    const auto& events = deps->analytics->events;
    // The confirmed background is reported under its id from the gateway's answer, not under its
    // position in the row.
    auto frame = std::find_if(events.begin(), events.end(), [](const auto& e) { return e.label == "bg-2"; });
    EXPECT_NE(frame, events.end());
}

// Without the host's analytics tracker the post is written but no share screen opens: the
// editor stays.
TEST_F(PostEditorTest, WithoutAnAnalyticsTrackerFinishingWritesThePostAndStays) {
    // The tracker has to go before the editor is opened, because opening takes its dependencies
    // from this state.
    deps->dropAnalytics();
    queueBackgrounds(pictures.url("/bg/second.png"));
    auto editor = openEditor();
    editor->didTapInDoneButton("X", {}, 0, sdk::Color::black());
    sdk::finder::tap(editor->editView()->completeSelectionButton);
    sdk::finder::tap(editor->editView()->completeEditionButton);
    sdk::test::drainMainQueue();
    EXPECT_TRUE(routes->shares.empty());
    EXPECT_TRUE(sdk::FileManager::contents(editor->lastSavedPath()));
    EXPECT_EQ(host->presentedViewController(), editor);
}

// A saved post opens again with the same opening events as a new one, then "reedit"; its
// stickers go back first and its texts in front of them, each with its gestures.
TEST_F(PostEditorTest, ASavedPostOpensWithItsEventsAndItsTextsInFront) {
    queueBackgrounds(pictures.url("/bg/second.png"));
    // The saved state holds views that never belonged to an editor and have no gestures of their
    // own. The editor built from it has to put them on the canvas and equip them.
    GiftAssemblerViewState state;
    auto text = std::make_shared<ImageTextView>();
    text->setText("A");
    state.texts = {text};
    auto sticker = std::make_shared<StickerImageView>();
    sticker->setImage(solid(10, 10, 1, 2, 3));
    state.imagesPreview = {{sticker, "S1"}};
    state.backGroundImage = solid(60, 40, 230, 20, 20);
    state.selectedIndex = 1;
    auto dependencies = deps->container();
    auto editor = GiftAssemblerViewController::make(state, GiftAssemblerViewModel::makeDefault(dependencies), dependencies, routes);
    editor->modalPresentationStyle = sdk::ModalPresentationStyle::fullScreen;
    host->present(editor, false);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !editor->editView()->canvasView->isHidden(); }));
    EXPECT_EQ(deps->userActions(1), std::vector<std::string>{"MD_START_CUSTOM_POST"});
    // Both searches run over this one copy, so their iterators can be compared to show which event
    // came first.
    const auto all = actions();
    const auto open = std::find(all.begin(), all.end(), "view my disclosure custom");
    const auto again = std::find(all.begin(), all.end(), "reedit");
    ASSERT_NE(open, all.end());
    ASSERT_NE(again, all.end());
    EXPECT_LT(open, again);
    const auto& subviews = editor->editView()->canvasView->subviews();
    const auto at = [&](const std::shared_ptr<sdk::View>& v) { return std::find(subviews.begin(), subviews.end(), v); };
    ASSERT_NE(at(text), subviews.end());
    // Later subviews are drawn over earlier ones, so a lower position for the sticker means that
    // the text is in front. A missing sticker fails here too, as its search would give the end of
    // the list, which is not before the text.
    EXPECT_LT(at(sticker), at(text));
    EXPECT_EQ(text->gestureRecognizers().size(), 4u);
    EXPECT_EQ(sticker->gestureRecognizers().size(), 4u);
    EXPECT_EQ(editor->viewModel()->selectedBackgroundIndex, 1);
}

TEST_F(PostEditorTest, AFinishedPostCarriesTheConsultantsDigitalSpaceLinkWhenOneIsStored) {
    queueBackgrounds(pictures.url("/bg/second.png"));
    // One complete run from opening to sharing, used once without a stored link and once with it.
    // The placed text is selected, so the selection is confirmed before the post can be completed.
    auto finish = [&] {
        auto editor = openEditor();
        editor->didTapInDoneButton("X", {}, 0, sdk::Color::black());
        sdk::finder::tap(editor->editView()->completeSelectionButton);
        sdk::finder::tap(editor->editView()->completeEditionButton);
        sdk::test::drainMainQueue();
    };
    finish();
    ASSERT_EQ(routes->shares.size(), 1u);
    EXPECT_FALSE(routes->shares[0].link);

    // The stored properties hold a long and a short link, and the share request is expected to
    // carry the long one.
    RovadaServices::setProperties(PropertiesMapper(
        nlohmann::json{{"createYourPostLink", {{"link", "https://zdv.link/s/9"}, {"shortLink", "https://zdv.link/9"}}}},
        deps->toggles, deps->cache));
    // After the first run the host is still presenting a screen. It has to be closed before a
    // second editor can be presented, and the gateway needs a new answer for the second opening.
    host->dismiss(false);
    sdk::test::drainMainQueue();
    queueBackgrounds(pictures.url("/bg/second.png"));
    finish();
    ASSERT_EQ(routes->shares.size(), 2u);
    EXPECT_EQ(routes->shares[1].link, "https://zdv.link/s/9");
}

TEST_F(PostEditorTest, WithAShopIdStickersGoThroughTheSalesOptionsFirst) {
    // The shop id decides which screen follows the finished post, so it is in the cache before the
    // editor opens.
    deps->cache->set(std::string("loja-1"), "md_shopID");
    queueBackgrounds(pictures.url("/bg/second.png"));
    auto editor = openEditor();
    const auto url = pictures.url("/stickers/k.png");
    PlatformImageLoader::store(*sdk::URL::fromString(url), solid(10, 10, 1, 2, 3));
    editor->didSelectAnProduct({url, "K-9"});
    sdk::finder::tap(editor->editView()->completeSelectionButton);
    sdk::finder::tap(editor->editView()->completeEditionButton);
    ASSERT_EQ(routes->checkouts.size(), 1u);
    EXPECT_EQ(routes->checkouts[0], std::vector<std::string>{"K-9"});
    EXPECT_TRUE(routes->shares.empty());
    // Plays the checkout's reply. Nothing is shared until it comes, and the request that follows
    // takes both its link and the quantity of 2 from this call.
    editor->didFinishCheckout({{"K-9", 2}}, std::string("https://loja/k9"));
    sdk::test::drainMainQueue();
    ASSERT_EQ(routes->shares.size(), 1u);
    EXPECT_EQ(routes->shares[0].link, "https://loja/k9");
    EXPECT_EQ(routes->shares[0].shareableProducts[0].quantity, 2);
}

TEST_F(PostEditorTest, LeavingAsksOnlyWhenThereIsSomethingToLose) {
    queueBackgrounds(pictures.url("/bg/second.png"));
    auto editor = openEditor();
    editor->didTapInDoneButton("X", {}, 0, sdk::Color::black());
    // The selection's own controls are left first, and then the editor's cancel button is used.
    // Cancelling the selection does not count as clearing the canvas, so leaving still asks.
    sdk::finder::tap(editor->editView()->cancelSelectionButton);
    sdk::finder::tap(editor->editView()->cancelButton);
    sdk::test::drainMainQueue();
    auto dialog = std::dynamic_pointer_cast<ZizoDialogController>(editor->presentedViewController());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title, "Sair");
    EXPECT_FALSE(dialog->isDismissable);
    EXPECT_TRUE(dialog->tapPrimary());
    // The primary button means staying. One second lets the dialog finish closing, after which the
    // editor presents nothing and the choice is the last recorded event.
    clock.advance(1);
    EXPECT_FALSE(editor->presentedViewController());
    EXPECT_EQ(actions().back(), "stay editing");
}

TEST_F(PostEditorTest, TheIntroductionShowsOnceAndPlaysItsAnimations) {
    // Undoes the fixture's setting before the editor opens. The introduction then covers the
    // editor, and its screen is the one reported instead of the editing screen.
    deps->keyPath->set(false, StorageKey::Onboarding::hasSeenOnboarding().asStorageKey());
    queueBackgrounds(pictures.url("/bg/second.png"));
    auto editor = openEditor();
    auto onboarding = std::dynamic_pointer_cast<OnboardingContainerViewController>(editor->presentedViewController());
    ASSERT_TRUE(onboarding);
    EXPECT_EQ(deps->analytics->screens, std::vector<std::string>{"my disclosure - custom - onboarding"});
    EXPECT_EQ(onboarding->titleLabel()->text(), "Bem-vinda ao novo Crie seus Posts!");
    // The pages fill the screen's width between the skip button and the bottom buttons; each page
    // stacks its animation over the title and the message.
    onboarding->view()->layoutIfNeeded();
    const auto root = onboarding->view()->bounds();
    const auto margins = onboarding->view()->effectiveLayoutMargins();
    const auto pages = onboarding->pageViewController->view();
    EXPECT_EQ(pages->superview(), onboarding->view());
    EXPECT_EQ(onboarding->pageViewController->parent(), onboarding);
    // Pages scroll horizontally with 32 points between them.
    EXPECT_EQ(onboarding->pageViewController->interPageSpacing(), 32);
    // The neighbouring page begins one page width plus the gap away: 390 points of width would put
    // it at 422.
    EXPECT_EQ(onboarding->pageViewController->neighbourPageFrame(sdk::PageViewController::NavigationDirection::forward).minX(),
              pages->bounds().width() + 32);
    EXPECT_DOUBLE_EQ(onboarding->skipButton()->frame().minY(), margins.top);
    EXPECT_DOUBLE_EQ(onboarding->skipButton()->frame().maxX(), root.width() - margins.right + 12);
    EXPECT_EQ(pages->frame().minX(), 0);
    EXPECT_EQ(pages->frame().width(), root.width());
    EXPECT_DOUBLE_EQ(pages->frame().minY(), onboarding->skipButton()->frame().maxY() + 15);
    EXPECT_DOUBLE_EQ(pages->frame().maxY(), root.height() - margins.bottom - 7);
    EXPECT_EQ(onboarding->previousPageButton()->frame().width(), 96);
    EXPECT_DOUBLE_EQ(onboarding->previousPageButton()->frame().minX(), margins.left);
    EXPECT_DOUBLE_EQ(onboarding->nextPageButton()->frame().maxX(), root.width() - margins.right);
    EXPECT_DOUBLE_EQ(onboarding->nextPageButton()->frame().maxY(), root.height() - margins.bottom);
    auto page = onboarding->pageViewController->currentPage();
    ASSERT_TRUE(page);
    // The page is laid out separately before its labels are measured, since its frames are checked
    // apart from those of the container around it.
    page->view()->layoutIfNeeded();
    EXPECT_EQ(page->titleLabel->frame().height(), 16);
    EXPECT_EQ(page->messageLabelContainer->frame().height(), 94);
    EXPECT_GT(page->videoContainer->frame().height(), 0);
    EXPECT_DOUBLE_EQ(page->titleLabel->frame().minY(), page->videoContainer->frame().maxY() + 24);
    EXPECT_EQ(onboarding->pageViewController->presentationCount(*onboarding->pageViewController), 4);
    const auto& dots = onboarding->pageViewController->pageIndicator;
    EXPECT_EQ(dots->superview(), pages);
    EXPECT_EQ(dots->numberOfPages(), 4);
    EXPECT_EQ(dots->currentPage(), 0);
    EXPECT_EQ(dots->currentPageIndicatorTintColor, VizDS::VizColors::primary());
    EXPECT_EQ(dots->frame(), (sdk::Rect{0, pages->bounds().height() - 26, pages->bounds().width(), 26}));
    EXPECT_FALSE(onboarding->previousPageButton()->isEnabled());
    EXPECT_EQ(onboarding->nextPageButton()->currentTitle(), "PRÓXIMO");
    ASSERT_TRUE(onboarding->animationView());
    ASSERT_TRUE(onboarding->animationView()->image());
    EXPECT_EQ(onboarding->animationView()->image()->pixelWidth, 200);
    EXPECT_EQ(onboarding->contents()[2].videoPath, "zodod_onboarding_animation_step_2_BR");

    // The animation plays once on the clock and rests on its last frame.
    clock.advance(0.01);
    EXPECT_TRUE(onboarding->animationView()->isAnimationPlaying());
    clock.advance(0.5);
    EXPECT_GT(onboarding->animationView()->currentProgress(), 0.2);
    clock.advance(2);
    EXPECT_FALSE(onboarding->animationView()->isAnimationPlaying());
    EXPECT_DOUBLE_EQ(onboarding->animationView()->currentProgress(), 1);
    // The last frame has the card at the right: an orange pixel there, none at the left.
    const auto& frame = *onboarding->animationView()->image();
    auto alpha = [&](int x, int y) { return frame.rgba[(static_cast<std::size_t>(y) * frame.pixelWidth + x) * 4 + 3]; };
    EXPECT_GT(alpha(150, 100), 200);
    EXPECT_EQ(alpha(30, 100), 0);

    sdk::finder::tap(onboarding->nextPageButton());
    EXPECT_TRUE(onboarding->previousPageButton()->isEnabled());
    EXPECT_EQ(dots->currentPage(), 1);
    // The swipe goes straight to the fourth page, where the next button's title changes to the one
    // that starts the editor.
    onboarding->swipe(3);
    EXPECT_EQ(onboarding->nextPageButton()->currentTitle(), "COMEÇAR");
    EXPECT_EQ(dots->currentPage(), 3);
    // Going back to index 1 before skipping fixes the page number in the event: pages are reported
    // from one, so this gives 2, just as the tap on the first page gave 1.
    onboarding->swipe(1);
    sdk::finder::tap(onboarding->skipButton());
    clock.advance(1);
    EXPECT_TRUE(deps->keyPath->boolean(StorageKey::Onboarding::hasSeenOnboarding().asStorageKey()));
    std::vector<std::string> labels;
    for (const auto& e : deps->analytics->events) labels.push_back(e.label);
    EXPECT_NE(std::find(labels.begin(), labels.end(), "next - 1"), labels.end());
    EXPECT_NE(std::find(labels.begin(), labels.end(), "skip onboarding - 2"), labels.end());
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "KIT"), 1);  // the start of editing, once
    EXPECT_FALSE(editor->presentedViewController());
}

// Runs without the fixture, as it needs neither servers nor an editor. Language and brand are
// static settings, so they are reset at the start to be independent of earlier tests and at the
// end to leave nothing behind.
TEST(PostEditorOnboarding, PageThreeFollowsTheTextSearchSwitchAndTheMarket) {
    RovadaServices::reset();
    RovadaServices::language = RovadaCore::Language::argentina;
    EXPECT_EQ(onboardingContents(true)[2].message.rfind("Podés", 0), 0u);
    RovadaServices::language = RovadaCore::Language::peru;
    EXPECT_EQ(onboardingContents(true)[2].message.rfind("Puedes", 0), 0u);
    EXPECT_EQ(onboardingContents(false)[2].message,
              "Luego, seleccione los productos. \n Para eliminar, haga clic en el producto y luego en la papelera ubicada en la parte superior.");
    RovadaServices::language = RovadaCore::Language::malaysia;
    RovadaServices::brand = "home";
    EXPECT_EQ(OnboardingAnimations::step3VideoPath(), "home_onboarding_animation_step_3_EN");
    // A brand without animations of its own falls back to the default brand's file, while the
    // language part of the name still follows the market.
    RovadaServices::brand = "other";
    EXPECT_EQ(OnboardingAnimations::step0VideoPath(), "zodod_onboarding_animation_step_0_EN");
    RovadaServices::reset();
}

}  // namespace

}  // namespace post_editor_test
