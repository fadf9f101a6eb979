// PostEditorEditImageTest.cpp — texts over a content image: written, deleted and restored,
// rendered into a JPEG under "photo/temp" and handed to the share screen with the edit.
#include <gtest/gtest.h>

#include <sdk/foundation/FileManager.h>
#include <sdk/media/ImageDecoder.h>
#include <sdk/system/Haptics.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/Window.h>

#include <VizDS/VizDS.h>

#include "PostEditor/EditImageViewController.h"
#include "ZizoHomeFakes.h"

namespace post_editor_edit_image_test {

using namespace Rovada;

namespace {

// An opaque picture of one colour, in which green far outweighs red. A test can still recognise it
// after JPEG compression has shifted the exact values.
sdk::Image green() {
    sdk::Image image;
    image.pixelWidth = 80;
    image.pixelHeight = 80;
    // Four bytes per pixel, 80 * 80 * 4 = 25600 in all, which is why the loop moves on by four.
    image.rgba.resize(80 * 80 * 4);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 10;
        image.rgba[i + 1] = 200;
        image.rgba[i + 2] = 30;
        image.rgba[i + 3] = 255;
    }
    return image;
}

// Stands in for the share screen's route. It keeps each request and returns a plain controller for
// the editor to show, so an empty list means that sharing was never asked for.
class RecordingShare final : public EditImageRoutes {
public:
    std::vector<EditedImageShareRequest> requests;
    std::shared_ptr<sdk::ViewController> share(const EditedImageShareRequest& request) override {
        requests.push_back(request);
        return std::make_shared<sdk::ViewController>();
    }
};

// Puts an empty host controller in a visible window, and each test presents the editor from it.
// The editor gets its services from deps and its way to the share screen from routes, and the
// tests read the results back from those two.
class PostEditorEditImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        deps = std::make_unique<zizotest::ZizoState>();
        deps->receiveUserActions();
        routes = std::make_shared<RecordingShare>();
        host = std::make_shared<sdk::ViewController>();
        window = std::make_shared<sdk::Window>();
        window->setRootViewController(host);
        window->makeKeyAndVisible();
    }
    // Presents without animation and then drains the main queue, so that work queued by the
    // presentation has run before the test looks at the screen. It returns the controller it was
    // given, which lets a test make and open an editor in one expression.
    std::shared_ptr<EditImageViewController> open(std::shared_ptr<EditImageViewController> screen) {
        host->present(screen, false);
        sdk::test::drainMainQueue();
        return screen;
    }
    // Time moves only when a test advances this clock. As the first member it is constructed
    // before the others and destroyed after them, so it is in place for their whole life.
    sdk::test::ScopedManualClock clock;
    std::unique_ptr<zizotest::ZizoState> deps;
    std::shared_ptr<RecordingShare> routes;
    std::shared_ptr<sdk::ViewController> host;
    std::shared_ptr<sdk::Window> window;
};

TEST_F(PostEditorEditImageTest, AnEditedImageIsWrittenAndShared) {
    auto made = EditImageViewController::make(std::string("img-7"), false, true, green(), RovadaCore::Brand::home,
                                              deps->container(), routes);
    // The record has to be there before the edition is completed, because without it no share
    // request is made. The same pointer is expected in the request further down.
    made->imageData = std::make_shared<ImageShareableData>();
    auto screen = open(made);
    EXPECT_FALSE(screen->editView()->completeEditionButton->isEnabled());
    sdk::finder::tap(screen->editView()->buttonAddTextView);
    EXPECT_TRUE(screen->isTextEntryOpen());
    // Calls the handler of the text entry directly, in place of typing and tapping its button. The
    // first text is what enables the complete button.
    screen->didTapInDoneButton("PROMO", {}, 2, sdk::Color::whiteColor());
    EXPECT_TRUE(screen->editView()->completeEditionButton->isEnabled());

    // A text just added is selected, and the selected state hides the complete button. The
    // selection has to be confirmed first, or the next tap would have no visible button to hit.
    sdk::finder::tap(screen->editView()->completeSelectionButton);
    sdk::finder::tap(screen->editView()->completeEditionButton);
    sdk::test::drainMainQueue();
    ASSERT_EQ(routes->requests.size(), 1u);
    const auto& request = routes->requests[0];
    EXPECT_EQ(request.id, "img-7");
    EXPECT_TRUE(request.canDownload);
    EXPECT_EQ(request.analyticsBrand, "Dizuvev");
    EXPECT_EQ(request.editViewState.texts.size(), 1u);
    // The request carries the source picture, still 80 pixels wide, together with its texts, so
    // the edit can be opened again. The rendered picture is only in the file.
    EXPECT_EQ(request.editViewState.image.pixelWidth, 80);
    EXPECT_EQ(request.imageData, made->imageData);
    EXPECT_EQ(deps->userActions(1), std::vector<std::string>{"MD_EDIT_IMAGE"});
    const auto path = screen->lastSavedPath();
    // A result of 0 from rfind with start position 0 means that the path begins with this prefix.
    // What follows "img" in the file name is left open.
    EXPECT_EQ(path.rfind(sdk::FileManager::temporaryDirectory() + "/photo/temp/img", 0), 0u);
    auto picture = sdk::ImageDecoder::decode(*sdk::FileManager::contents(path));
    ASSERT_TRUE(picture);
    // The file is rendered at the canvas width in points times the screen scale, whatever the size
    // of the source. A canvas of 320 points at scale 2 would give 640 pixels.
    EXPECT_EQ(picture->pixelWidth, static_cast<int>(screen->editView()->canvasView->bounds().size.width * sdk::Screen::main().scale()));
    EXPECT_DOUBLE_EQ(screen->editView()->canvasView->bounds().size.width, sdk::Screen::main().bounds().size.width);
    // Takes the pixel at column 5, row 5, far from the text in the middle. In a picture 640 pixels
    // wide its bytes start at (5 * 640 + 5) * 4 = 12820. The bounds are loose because JPEG does
    // not keep 200 and 10 exactly.
    const auto* corner = &picture->rgba[(5 * static_cast<std::size_t>(picture->pixelWidth) + 5) * 4];
    EXPECT_GT(corner[1], 150);
    EXPECT_LT(corner[0], 80);
}

// Without the content's record, or without the host's analytics tracker, the picture is written,
// "done editing" is sent, and the editor stays open with no share screen.
TEST_F(PostEditorEditImageTest, WithoutTheRecordOrAnAnalyticsTrackerThePictureIsWrittenAndTheEditorStays) {
    // Each pass leaves out exactly one condition. The first has the tracker but no record; the
    // second has the record, but the tracker is dropped before the editor is made.
    for (const bool record : {false, true}) {
        SCOPED_TRACE(record ? "no analytics tracker" : "no record");
        if (record) deps->dropAnalytics();
        auto made = EditImageViewController::make(std::string("img-8"), false, true, green(), std::nullopt,
                                                  deps->container(), routes);
        if (record) made->imageData = std::make_shared<ImageShareableData>();
        auto screen = open(made);
        screen->didTapInDoneButton("PROMO", {}, 2, sdk::Color::whiteColor());
        sdk::finder::tap(screen->editView()->completeSelectionButton);
        sdk::finder::tap(screen->editView()->completeEditionButton);
        sdk::test::drainMainQueue();
        EXPECT_TRUE(routes->requests.empty());
        EXPECT_TRUE(sdk::FileManager::contents(screen->lastSavedPath()));
        // The host still presents the editor itself, so completing did not close it.
        EXPECT_EQ(host->presentedViewController(), screen);
        // The event can be read only in the first pass, since the second has dropped the tracker.
        if (!record) {
            EXPECT_EQ(deps->analytics->events.back().action, "done editing");
        }
        // Both passes share one host, so the editor is taken down before the next one is
        // presented.
        screen->dismiss(false);
        sdk::test::drainMainQueue();
    }
}

TEST_F(PostEditorEditImageTest, AnEditOpenedAgainKeepsItsTextsAndTheUndoKeepsItsRecord) {
    // This editor is never presented. It only produces the two texts, which shows that texts can
    // be added before the screen is shown.
    auto first =
        EditImageViewController::make(std::string("img-1"), false, false, green(), std::nullopt, deps->container(), routes);
    first->didTapInDoneButton("A", {}, 0, sdk::Color::black());
    first->didTapInDoneButton("B", {}, 0, sdk::Color::black());
    EditViewState state{green(), first->texts()};

    // Passing a state in place of a picture opens an earlier edit, with its texts on the canvas
    // from the start and the complete button enabled at once.
    auto again = open(EditImageViewController::make(std::string("img-1"), false, false, state, std::nullopt, deps->container(), routes));
    EXPECT_EQ(again->texts().size(), 2u);
    // Exactly four recognisers: a text taken over from another editor has its gestures, and no
    // second set on top of them. The tests rely on their order, with the pan at index 1 and the
    // rotation at index 3.
    EXPECT_EQ(again->texts()[0]->gestureRecognizers().size(), 4u);
    EXPECT_TRUE(again->editView()->completeEditionButton->isEnabled());
    EXPECT_EQ(deps->analytics->events.back().action, "reedit");
    EXPECT_EQ(deps->analytics->events.back().label, "img-1");

    // A tap on the surface re-opens the selected text; with nothing selected it opens nothing.
    sdk::finder::tap(again->editView());
    EXPECT_FALSE(again->isTextEntryOpen());
    again->selectView(again->texts()[1]);
    EXPECT_DOUBLE_EQ(again->editView()->textEditTooltip->alpha(), 1);
    sdk::finder::tap(again->editView());
    EXPECT_TRUE(again->isTextEntryOpen());
    EXPECT_TRUE(again->texts()[1]->isHidden());
    EXPECT_DOUBLE_EQ(again->editView()->textEditTooltip->alpha(), 0);
    EXPECT_EQ(again->currentEditView()->textWeight, 0);  // the light text opens light
    // While a text is being edited, the handler changes that text in its place and adds no new
    // one, so the index stays 1.
    again->didTapInDoneButton("B2", {}, 0, sdk::Color::black());
    EXPECT_EQ(again->texts()[1]->text(), "B2");
    EXPECT_DOUBLE_EQ(again->editView()->textEditTooltip->alpha(), 0);
    // Dragging the selected text selects it again, and the hint comes back.
    auto pan = std::dynamic_pointer_cast<sdk::PanGestureRecognizer>(again->texts()[1]->gestureRecognizers()[1]);
    // The arguments after the state are the movement, the velocity and the finger's place. The
    // finger is at {1, 1}, inside the canvas, so this is a plain drag.
    pan->simulate(sdk::GestureRecognizer::State::changed, {5, 0}, {}, {1, 1});
    EXPECT_DOUBLE_EQ(again->editView()->textEditTooltip->alpha(), 1);
    EXPECT_EQ(again->texts()[1]->layer()->borderWidth, 1);

    // Deletes the selected text, here the one that the drag has just selected.
    again->didTapInDeleteButton();
    EXPECT_EQ(again->texts().size(), 1u);
    again->onUndoClicked();
    EXPECT_EQ(again->texts().size(), 2u);
    // Undo puts the text at the end of the list and also back on the canvas. The list alone would
    // not make it visible.
    EXPECT_EQ(again->texts().back()->superview(), again->editView()->canvasView);
    // The record stays until the next deletion: a second undo lists the same text again.
    again->onUndoClicked();
    EXPECT_EQ(again->texts().size(), 3u);

    // Leaving with texts asks first; both buttons carry the design system's theme 16, and
    // staying keeps every text.
    again->didButtonExit();
    auto dialog = std::dynamic_pointer_cast<ZizoDialogController>(again->presentedViewController());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(VizDS::rawValue(dialog->primary->theme), 16);
    EXPECT_EQ(VizDS::rawValue(dialog->secondary->theme), 16);
    // The primary button is the one that stays: it closes the dialog, reports "stay editing" and
    // leaves the texts alone.
    EXPECT_TRUE(dialog->tapPrimary());
    sdk::test::drainMainQueue();
    EXPECT_FALSE(again->presentedViewController());
    EXPECT_EQ(deps->analytics->events.back().action, "stay editing");
    EXPECT_EQ(again->texts().size(), 3u);
}

// "Add text" opens the text entry over the whole surface with its parts placed, the keyboard's
// colour bar over the keys and the caret in the text; what is typed becomes a text on the picture.
// A deletion's toast stands above the add button, dark with round corners.
TEST_F(PostEditorEditImageTest, ATextIsTypedOnThePictureThroughTheTextEntry) {
    auto screen = open(EditImageViewController::make(std::string("img-3"), false, false, green(), std::nullopt,
                                                     deps->container(), routes));
    auto edit = screen->editView();
    auto panel = screen->currentEditView();
    ASSERT_TRUE(panel);
    // The panel is part of the editor from the start and merely hidden, so opening the text entry
    // does not create it.
    EXPECT_EQ(panel->superview(), edit);
    EXPECT_TRUE(panel->isHidden());
    sdk::finder::tap(edit->buttonAddTextView);
    ASSERT_TRUE(screen->isTextEntryOpen());
    // Frames are settled only by a layout pass, so one is run before any of them is compared.
    window->layoutIfNeeded();
    const auto bounds = edit->bounds();
    const double width = bounds.width(), top = edit->safeAreaInsets().top;
    EXPECT_EQ(panel->frame(), bounds);
    EXPECT_EQ(panel->cancelButton->frame(), (sdk::Rect{16, top + 16, 32, 32}));
    EXPECT_EQ(panel->doneButton->frame(), (sdk::Rect{width - 48, top + 16, 32, 32}));
    EXPECT_EQ(panel->fontButton->frame(), (sdk::Rect{92, top + 16, width - 184, 32}));
    // With a surface of 390 by 844 and a top inset of 47, the buttons start at y 63, the done
    // button at x 342, and the font button is 206 wide with 92 on either side. The text starts at
    // y 125 and ends at 844 / 2 + 10 = 432, which makes it 307 high.
    EXPECT_EQ(panel->textView->frame(), (sdk::Rect{0, top + 78, width, bounds.height() / 2 + 10 - (top + 78)}));
    EXPECT_EQ(panel->backgroundColor(), VizDS::VizColors::highEmphasis().withAlphaComponent(0.56));
    EXPECT_EQ(panel->cancelButton->image(sdk::normal)->pixelWidth > 0, true);
    // The text takes the caret, and the colour bar stands over the keys with its seven swatches.
    EXPECT_TRUE(panel->textView->isFirstResponder());
    // As the accessory view of the text, the bar sits in the window's host for input views and not
    // in the panel. It is there only while the text has the caret, so the host is gone once the
    // entry is done.
    EXPECT_EQ(panel->textView->inputAccessoryView, panel->colorPicker);
    ASSERT_TRUE(window->inputViewsHost());
    EXPECT_EQ(panel->colorPicker->superview(), window->inputViewsHost());
    // The bar joined the window when the text took the caret, so its own frame is read after
    // another pass.
    window->layoutIfNeeded();
    EXPECT_EQ(panel->colorPicker->frame().size, (sdk::Size{window->bounds().width(), 45}));
    ASSERT_EQ(panel->colorPicker->colorsView().size(), 7u);
    const auto first = panel->colorPicker->colorsView()[0]->frame();
    EXPECT_EQ(first.size, (sdk::Size{30, 30}));
    const auto stack = panel->colorPicker->colorsStackView->frame();
    EXPECT_EQ(stack.size.height, 30);
    EXPECT_DOUBLE_EQ(stack.midX(), window->bounds().width() / 2);
    EXPECT_TRUE(panel->colorPicker->colorsView()[0]->isSelected);  // white, as the new text

    ASSERT_TRUE(panel->textView->insertText("Promo"));
    // The new text starts out white, the first swatch. Tapping the fourth one changes the colour
    // that the finished text is expected to carry.
    panel->colorPicker->colorsView()[3]->didTap();
    sdk::finder::tap(panel->doneButton);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_FALSE(panel->textView->isFirstResponder());
    EXPECT_FALSE(window->inputViewsHost());
    ASSERT_EQ(screen->texts().size(), 1u);
    const auto text = screen->texts()[0];
    EXPECT_EQ(text->text(), "Promo");
    EXPECT_EQ(text->textColor, sdk::Color::hex("#e8530e"));
    EXPECT_EQ(text->superview(), edit->canvasView);
    EXPECT_GT(text->frame().width(), 16);
    EXPECT_EQ(text->layer()->borderWidth, 1);  // selected

    // Deleted, the toast comes.
    screen->didTapInDeleteButton();
    window->layoutIfNeeded();
    auto toast = screen->feedbackView();
    EXPECT_DOUBLE_EQ(toast->alpha(), 1);
    // The button's top is converted to the coordinates of the surface, because the toast's frame
    // is given in those.
    const double addTop = edit->buttonAddTextView->convert(edit->buttonAddTextView->bounds(), edit).minY();
    EXPECT_GT(addTop, edit->canvasView->frame().maxY());
    // The toast is 48 high and ends 17 above the button, with 16 free at each side. For a button
    // top of 700 it spans y 635 to 683.
    EXPECT_EQ(toast->frame(), (sdk::Rect{16, addTop - 17 - 48, width - 32, 48}));
    EXPECT_EQ(toast->backgroundColor(), sdk::Color::hex("#333333"));
    EXPECT_EQ(toast->layer()->cornerRadius, 4);
    EXPECT_EQ(toast->messageLabel()->frame().origin, (sdk::Point{16, 16}));
    EXPECT_EQ(toast->messageLabel()->frame().height(), 16);
    // Measured inside the toast, which is 32 narrower than the surface, so the button ends 16
    // before the toast's right edge. Message and button both start at y 16; the message is 16
    // high, which leaves another 16 below it.
    EXPECT_DOUBLE_EQ(toast->undoButton()->frame().maxX(), width - 32 - 16);
    EXPECT_EQ(toast->undoButton()->frame().minY(), 16);
}

// Each deletion's toast fades on its own schedule: a second deletion a second after the first
// shows it again, but the first one's fade still begins two seconds after the first.
TEST_F(PostEditorEditImageTest, EachDeletionsToastFadesOnItsOwnSchedule) {
    auto screen = open(EditImageViewController::make(std::string("img-4"), false, false, green(), std::nullopt,
                                                     deps->container(), routes));
    auto edit = screen->editView();
    auto toast = screen->feedbackView();
    screen->didTapInDoneButton("A", {}, 0, sdk::Color::black());
    screen->didTapInDoneButton("B", {}, 0, sdk::Color::black());
    EXPECT_DOUBLE_EQ(toast->alpha(), 0);
    // The haptic log may already hold entries, so its length is noted here and only the growth is
    // checked: one entry for each of the two deletions.
    const auto played = sdk::HapticFeedback::log().size();
    sdk::finder::tap(edit->trashButton);
    EXPECT_DOUBLE_EQ(toast->alpha(), 1);
    clock.advance(1);
    sdk::test::drainMainQueue();
    // B was selected by being added, but A has to be selected by hand so that the second tap on
    // the trash has a text to delete.
    screen->selectView(screen->texts()[0]);
    sdk::finder::tap(edit->trashButton);
    EXPECT_TRUE(screen->texts().empty());
    const auto log = sdk::HapticFeedback::log();
    ASSERT_EQ(log.size(), played + 2);
    EXPECT_EQ(log.back().feedbackType, sdk::NotificationFeedbackGenerator::FeedbackType::success);
    // The clock is now 2.35 s past the first deletion and 1.35 s past the second. The second one's
    // own fade is not due until 3 s, so the toast can only have gone through the first.
    clock.advance(1.35);
    sdk::test::drainMainQueue();
    EXPECT_DOUBLE_EQ(toast->alpha(), 0);  // the first deletion's fade, 2.3 s after it
    // Undo does not bring the toast back; it answers during the fade of the second call too.
    sdk::finder::tap(toast->undoButton());
    // Two texts were deleted but one comes back, since the record holds just the latest deletion.
    EXPECT_EQ(screen->texts().size(), 1u);
    // At 3.35 s the second deletion's fade is over as well, and the toast is still gone.
    clock.advance(1);
    sdk::test::drainMainQueue();
    EXPECT_DOUBLE_EQ(toast->alpha(), 0);
}

// The screen view names the section and the item, and only with both the record and the id.
TEST_F(PostEditorEditImageTest, TheScreenViewIsSentWithTheRecordAndTheId) {
    // A missing section means that the editor gets no record at all, not a record with an empty
    // title.
    struct Case {
        const char* name;
        std::optional<std::string> id;
        std::optional<std::string> section;
        std::size_t screens;
    };
    const Case cases[] = {
        {"both", std::string("img-9"), std::string("Promociones"), 1},
        {"no id", std::nullopt, std::string("Promociones"), 0},
        {"no record", std::string("img-9"), std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one analytics double, so views sent by an earlier case are cleared
        // before the count.
        deps->analytics->screens.clear();
        auto screen = EditImageViewController::make(c.id, false, false, green(), std::nullopt, deps->container(), routes);
        // The record is set before the editor opens, because the screen view is expected as soon
        // as it has been presented.
        if (c.section) {
            screen->imageData = std::make_shared<ImageShareableData>();
            screen->imageData->sectionTitle = *c.section;
        }
        open(screen);
        ASSERT_EQ(deps->analytics->screens.size(), c.screens);
        if (c.screens) {
            EXPECT_NE(deps->analytics->screens[0].find("Promociones - img-9 - Edit"), std::string::npos)
                << deps->analytics->screens[0];
        }
        screen->dismiss(false);
        sdk::test::drainMainQueue();
    }
}

// A tap on the canvas clears the selection; a rotation selects the text it turns; a text let go
// with the finger outside the canvas comes back to its middle in 0.3 s.
TEST_F(PostEditorEditImageTest, TheCanvasTapRotationAndDropFollowTheFinger) {
    auto screen = open(EditImageViewController::make(std::string("img-5"), false, false, green(), std::nullopt,
                                                     deps->container(), routes));
    auto edit = screen->editView();
    // The canvas needs its size before the text is added, because the text is expected to start at
    // the canvas's middle.
    window->layoutIfNeeded();
    screen->didTapInDoneButton("A", {}, 0, sdk::Color::black());
    auto text = screen->texts()[0];
    EXPECT_EQ(text->layer()->borderWidth, 1);
    sdk::finder::tap(edit->canvasView);
    EXPECT_EQ(text->layer()->borderWidth, 0);
    EXPECT_DOUBLE_EQ(edit->textEditTooltip->alpha(), 0);

    // The count may not start at zero, so only an increase is checked.
    const int prepared = sdk::HapticFeedback::prepareCount();
    auto rotate = std::dynamic_pointer_cast<sdk::RotationGestureRecognizer>(text->gestureRecognizers()[3]);
    rotate->rotation = 0.4;
    // Firing the changed state by hand is enough to select the text again after the canvas tap
    // cleared it. The angle is in radians, about 23 degrees.
    rotate->fire(sdk::GestureRecognizer::State::changed);
    EXPECT_EQ(text->layer()->borderWidth, 1);
    EXPECT_DOUBLE_EQ(edit->textEditTooltip->alpha(), 1);
    EXPECT_GT(sdk::HapticFeedback::prepareCount(), prepared);
    // The hint's bubble stands in the middle of the surface.
    window->layoutIfNeeded();
    const auto bubble = edit->textEditTooltip->backgroundView;
    EXPECT_NEAR(bubble->convert(bubble->bounds(), edit).midX(), edit->bounds().width() / 2, 0.5);

    const auto canvas = edit->canvasView->bounds().size;
    const sdk::Point middle{canvas.width / 2, canvas.height / 2};
    auto pan = std::dynamic_pointer_cast<sdk::PanGestureRecognizer>(text->gestureRecognizers()[1]);
    // The movement is added to the text's current centre, so it ends 30 to the right of the middle
    // and 20 below it.
    pan->simulate(sdk::GestureRecognizer::State::changed, {30, 20}, {}, {1, 1});
    EXPECT_EQ(text->center(), (sdk::Point{middle.x + 30, middle.y + 20}));
    // The finger is let go 40 points below the canvas. The movement is zero, so the finger's place
    // alone sends the text back, not where the text stands.
    pan->simulate(sdk::GestureRecognizer::State::ended, {0, 0}, {}, {1, canvas.height + 40});
    clock.advance(0.3);
    sdk::test::drainMainQueue();
    EXPECT_EQ(text->center(), middle);
    // Let go inside the canvas, the text stays where it was dropped. The movement counts from the
    // middle it returned to, not from the earlier {30, 20}.
    pan->simulate(sdk::GestureRecognizer::State::ended, {10, 0}, {}, {1, 1});
    clock.advance(0.3);
    sdk::test::drainMainQueue();
    EXPECT_EQ(text->center(), (sdk::Point{middle.x + 10, middle.y}));
}

}  // namespace

}  // namespace post_editor_edit_image_test
