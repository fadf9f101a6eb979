// PostEditorEditImageTest.cpp — texts over a content image: written, deleted and restored,
// rendered into a JPEG under "photo/temp" and handed to the share screen with the edit.
#include <gtest/gtest.h>

#include <sdk/foundation/FileManager.h>
#include <sdk/media/ImageDecoder.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/Window.h>

#include "PostEditor/EditImageViewController.h"
#include "ZizoHomeFakes.h"

namespace post_editor_edit_image_test {

using namespace Rovada;

namespace {

sdk::Image green() {
    sdk::Image image;
    image.pixelWidth = 80;
    image.pixelHeight = 80;
    image.rgba.resize(80 * 80 * 4);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 10;
        image.rgba[i + 1] = 200;
        image.rgba[i + 2] = 30;
        image.rgba[i + 3] = 255;
    }
    return image;
}

class RecordingShare final : public EditImageRoutes {
public:
    std::vector<EditedImageShareRequest> requests;
    std::shared_ptr<sdk::ViewController> share(const EditedImageShareRequest& request) override {
        requests.push_back(request);
        return std::make_shared<sdk::ViewController>();
    }
};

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
    std::shared_ptr<EditImageViewController> open(std::shared_ptr<EditImageViewController> screen) {
        host->present(screen, false);
        sdk::test::drainMainQueue();
        return screen;
    }
    sdk::test::ScopedManualClock clock;
    std::unique_ptr<zizotest::ZizoState> deps;
    std::shared_ptr<RecordingShare> routes;
    std::shared_ptr<sdk::ViewController> host;
    std::shared_ptr<sdk::Window> window;
};

TEST_F(PostEditorEditImageTest, AnEditedImageIsWrittenAndSharedEvenWithoutAnAnalyticsTracker) {
    deps->dropAnalytics();
    auto screen = open(EditImageViewController::make(std::string("img-7"), false, true, green(), RovadaCore::Brand::home,
                                                     deps->container(), routes));
    EXPECT_FALSE(screen->editView()->completeEditionButton->isEnabled());
    sdk::finder::tap(screen->editView()->buttonAddTextView);
    EXPECT_TRUE(screen->isTextEntryOpen());
    screen->didTapInDoneButton("PROMO", 2, sdk::Color::whiteColor());
    EXPECT_TRUE(screen->editView()->completeEditionButton->isEnabled());

    sdk::finder::tap(screen->editView()->completeSelectionButton);
    sdk::finder::tap(screen->editView()->completeEditionButton);
    sdk::test::drainMainQueue();
    ASSERT_EQ(routes->requests.size(), 1u);
    const auto& request = routes->requests[0];
    EXPECT_EQ(request.id, "img-7");
    EXPECT_TRUE(request.canDownload);
    EXPECT_EQ(request.analyticsBrand, "Dizuvev");
    EXPECT_EQ(request.editViewState.texts.size(), 1u);
    EXPECT_EQ(request.editViewState.image.pixelWidth, 80);
    EXPECT_EQ(deps->userActions(1), std::vector<std::string>{"MD_EDIT_IMAGE"});
    const auto path = screen->lastSavedPath();
    EXPECT_EQ(path.rfind(sdk::FileManager::temporaryDirectory() + "/photo/temp/img", 0), 0u);
    auto picture = sdk::ImageDecoder::decode(*sdk::FileManager::contents(path));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pixelWidth, static_cast<int>(screen->editView()->canvasView->bounds().size.width * sdk::Screen::main().scale()));
    EXPECT_DOUBLE_EQ(screen->editView()->canvasView->bounds().size.width, sdk::Screen::main().bounds().size.width);
    const auto* corner = &picture->rgba[(5 * static_cast<std::size_t>(picture->pixelWidth) + 5) * 4];
    EXPECT_GT(corner[1], 150);
    EXPECT_LT(corner[0], 80);
}

TEST_F(PostEditorEditImageTest, AnEditOpenedAgainKeepsItsTextsAndTheUndoRestoresOnce) {
    auto first =
        EditImageViewController::make(std::string("img-1"), false, false, green(), std::nullopt, deps->container(), routes);
    first->didTapInDoneButton("A", 0, sdk::Color::black());
    first->didTapInDoneButton("B", 0, sdk::Color::black());
    EditViewState state{green(), first->texts()};

    auto again = open(EditImageViewController::make(std::string("img-1"), false, false, state, std::nullopt, deps->container(), routes));
    EXPECT_EQ(again->texts().size(), 2u);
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
    again->didTapInDoneButton("B2", 0, sdk::Color::black());
    EXPECT_EQ(again->texts()[1]->text(), "B2");

    again->didTapInDeleteButton();
    EXPECT_EQ(again->texts().size(), 1u);
    again->onUndoClicked();
    again->onUndoClicked();
    EXPECT_EQ(again->texts().size(), 2u);

    // Leaving with texts asks first.
    again->didButtonExit();
    EXPECT_TRUE(again->presentedViewController());
}

}  // namespace

}  // namespace post_editor_edit_image_test
