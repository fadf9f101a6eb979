// ZVImageVisorTest.cpp — text blocks from the shareables' text items, and the image visor: its
// blocks over the image, the editor's limit and its report, the exit prompt after a change, and
// the image drawn with its texts that the detail screen shares.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/system/Keyboard.h>
#include <sdk/testing/Testing.h>
#include <sdk/testing/TreePaths.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/TextMeasurement.h>
#include <sdk/ui/Window.h>

#include "ContentTestSupport.h"
#include "features/content/ZVContentEnvironment.h"
#include "features/content/media/ZVContentImageLoader.h"
#include "features/content/shareables/ZVShareableDetailViewController.h"
#include "features/content/visor/ZVImageVisorViewController.h"
#include "platform/uikit/Localization.h"

namespace Zadovov::zv_image_visor_test {
namespace {

TEST(TextBlock, FromTextItems) {
    ZVAtributedText full{"Hola", "Zodod Sans", "Right", "Bottom", "#FFFFFF"};
    TextBlock block(full);
    EXPECT_EQ(block.value, "Hola");
    EXPECT_EQ(block.color, sdk::Color::hex("#FFFFFF"));
    EXPECT_EQ(block.textSize, 15);
    EXPECT_EQ(block.font.pointSize, 33);
    EXPECT_EQ(block.xRelativePosition, RelativeXPositionEditableImage::right);
    EXPECT_EQ(block.yRelativePosition, RelativeYPositionEditableImage::bottom);

    TextBlock noFont(ZVAtributedText{"Hola", std::nullopt, "Right", "Bottom", "#FFFFFF"});
    EXPECT_EQ(noFont.value, "");
    EXPECT_EQ(noFont.color, sdk::Color::black());
    EXPECT_EQ(noFont.xRelativePosition, RelativeXPositionEditableImage::center);
    EXPECT_EQ(noFont.yRelativePosition, RelativeYPositionEditableImage::top);
    EXPECT_EQ(noFont.textSize, 0);

    TextBlock other(ZVAtributedText{"x", "Otra", "center", "middle", std::nullopt});
    EXPECT_EQ(other.font.pointSize, 33);
    EXPECT_EQ(other.color, sdk::Color::black());
    EXPECT_EQ(other.xRelativePosition, RelativeXPositionEditableImage::center);
    EXPECT_EQ(other.yRelativePosition, RelativeYPositionEditableImage::top);
    EXPECT_EQ(relativePosition::yFromRawValue("Middle"), RelativeYPositionEditableImage::center);
    EXPECT_EQ(relativePosition::xFromRawValue("left"), std::nullopt);
}

sdk::Data picture() {
    std::ifstream in(sdk::test::sourcePath("tools/localbackend/fixtures/rest/content/media/editable-fondo.png"), std::ios::binary);
    return sdk::Data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::shared_ptr<ZVShareable> editable(const std::optional<std::string>& imageURL) {
    auto s = std::make_shared<ZVShareable>();
    s->id = "e1";
    auto detail = std::make_shared<ZVShareableDetail>();
    detail->imageUrl = imageURL;
    detail->atributedText = {ZVAtributedText{"Arriba", "Zodod Sans", "Center", "Top", "#8A1C4A"},
                             ZVAtributedText{"Abajo", "Zodod Sans", "Right", "Bottom", "#000000"}};
    s->shareableDetails.push_back(detail);
    return s;
}

struct Visor {
    content_test::PictureServer pictures;
    std::shared_ptr<ZVImageVisorViewController> screen = std::make_shared<ZVImageVisorViewController>();
    std::shared_ptr<sdk::NavigationController> navigation;
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>();
    explicit Visor(bool withImage = true) {
        // The keys come up and go down with text entry, as on the phone.
        sdk::Keyboard::followTextInput(true);
        ZVContentEnvironment::shared().reset();
        ZVContentImageLoader::shared().clear();
        pictures.serve("e.png", picture());
        screen->baseViewModel = std::make_shared<ZVImageVisorViewModel>(
            editable(withImage ? std::optional<std::string>(pictures.url("e.png")) : std::nullopt));
        navigation = std::make_shared<sdk::NavigationController>(std::make_shared<sdk::ViewController>());
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        navigation->pushViewController(screen, false);
        sdk::test::runMainQueueUntil([&] { return screen->imageView->image() || screen->errorView(); });
        screen->view()->layoutIfNeeded();
    }
    ~Visor() {
        sdk::Keyboard::shared().hide(0);
        sdk::Keyboard::followTextInput(false);
        ZVContentEnvironment::shared().reset();
        ZVContentImageLoader::shared().clear();
    }
};

// A tap on the editor's backdrop: the keys go down and, once the text is back in its place, the
// visor has it and the editor is gone.
void tapBackdrop(Visor& v) {
    auto editor = v.screen->child;
    ASSERT_NE(editor, nullptr);
    editor->backView->sendActions(sdk::ControlEvent::touchUpInside);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return v.screen->child == nullptr; }));
}

TEST(ZVImageVisorViewController, PlacesTheBlocksOverTheImage) {
    Visor v;
    ASSERT_EQ(v.screen->textBlocks.size(), 2u);
    const auto image = v.screen->imageView->frame();
    const auto top = v.screen->textBlocks[0]->frame();
    const auto bottom = v.screen->textBlocks[1]->frame();
    EXPECT_DOUBLE_EQ(top.y(), image.y() + 8);
    EXPECT_DOUBLE_EQ(bottom.y() + bottom.height(), image.y() + image.height() - 8);
    EXPECT_DOUBLE_EQ(bottom.width(), image.width() - 16);
    EXPECT_EQ(v.screen->textBlocks[1]->textView->textAlignment, sdk::TextAlignment::right);
}

TEST(ZVImageVisorViewController, EditingTheSameTextLeavesWithoutAskingAndAChangeAsks) {
    Visor v;
    v.screen->openEditor(*v.screen->textBlocks[0]);
    ASSERT_NE(v.screen->child, nullptr);
    EXPECT_TRUE(v.screen->readyButtonHidden);
    EXPECT_TRUE(v.screen->textBlocks[0]->isHidden());
    tapBackdrop(v);
    EXPECT_FALSE(v.screen->hasEdited);
    EXPECT_EQ(v.screen->child, nullptr);
    EXPECT_FALSE(v.screen->readyButtonHidden);

    v.screen->openEditor(*v.screen->textBlocks[1]);
    auto editor = v.screen->child;
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->textView, nullptr);
    ASSERT_EQ(editor->textView->text(), "Abajo");
    // "Abajo" and what is typed may count 140 characters at most.
    EXPECT_FALSE(editor->shouldChangeTextIn(*editor->textView, sdk::Range{5, 0}, std::string(136, 'a')));
    EXPECT_TRUE(editor->shouldChangeTextIn(*editor->textView, sdk::Range{5, 0}, std::string(135, 'a')));
    editor->textView->setText("");
    tapBackdrop(v);  // an emptied text keeps the block's text
    EXPECT_EQ(v.screen->viewModel()->textBlocks[1]->value, "Abajo");
    v.screen->openEditor(*v.screen->textBlocks[1]);
    v.screen->child->textView->setText("Nuevo");
    tapBackdrop(v);
    EXPECT_TRUE(v.screen->hasEdited);
    EXPECT_EQ(v.screen->viewModel()->textBlocks[1]->value, "Nuevo");
    v.screen->confirmExit();
    auto sheet = std::dynamic_pointer_cast<sdk::AlertController>(v.screen->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->preferredStyle(), sdk::AlertController::Style::actionSheet);
    EXPECT_TRUE(sheet->tapAction(localized("histories-alert-button-exit-title")));
    sdk::test::drainMainQueue();
    EXPECT_EQ(v.navigation->viewControllers().size(), 1u);
}

// A tap on a text opens the editor; the keys coming up tell the visor (the text leaves the
// image), lift the text to the image's middle less half the keys' height and darken the
// backdrop. A tap on the backdrop sends the keys down: the text goes back to its place and
// alignment, the backdrop clears, and only then is the text reported.
TEST(ZVImageVisorViewController, TheTextRidesWithTheKeysAndIsReportedOnceTheyHaveGone) {
    Visor v;
    auto tapped = v.screen->textBlocks[1];
    const auto blockFrame = tapped->frame();
    const auto image = v.screen->imageView->frame();
    std::size_t animations = sdk::View::animationLog().size();
    tapped->sendActions(sdk::ControlEvent::touchUpInside);
    auto editor = v.screen->child;
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->textView, nullptr);
    ASSERT_TRUE(sdk::Keyboard::shared().isVisible());
    const double keys = sdk::Keyboard::shared().frame().height();
    EXPECT_TRUE(tapped->isHidden());
    EXPECT_EQ(editor->backView->alpha(), 1);
    EXPECT_EQ(editor->backView->frame(), v.screen->view()->bounds());
    const auto lifted = editor->textView->frame();
    EXPECT_DOUBLE_EQ(lifted.x(), image.x() + image.width() / 2 - blockFrame.width() / 2);
    EXPECT_DOUBLE_EQ(lifted.y(), image.y() + image.height() / 2 - blockFrame.height() / 2 - keys / 2);
    EXPECT_DOUBLE_EQ(lifted.width(), blockFrame.width());
    EXPECT_EQ(editor->textView->textAlignment, sdk::TextAlignment::center);
    ASSERT_GT(sdk::View::animationLog().size(), animations);
    const auto rise = sdk::View::animationLog().back();
    EXPECT_DOUBLE_EQ(rise.duration, 2 * sdk::Keyboard::defaultAnimationDuration);
    EXPECT_EQ(rise.springDamping, std::optional<double>(0.6));
    EXPECT_EQ(rise.options, static_cast<unsigned>(sdk::Keyboard::defaultAnimationCurve) << 16);

    editor->textView->setText("Nuevo");
    animations = sdk::View::animationLog().size();
    editor->backView->sendActions(sdk::ControlEvent::touchUpInside);
    EXPECT_FALSE(sdk::Keyboard::shared().isVisible());
    EXPECT_GT(sdk::View::animationLog().size(), animations);
    // Back in place, right-aligned as the block; nothing reported until the keys have gone.
    EXPECT_EQ(editor->textView->frame().origin, blockFrame.origin);
    EXPECT_EQ(editor->textView->textAlignment, sdk::TextAlignment::right);
    EXPECT_EQ(editor->backView->alpha(), 0);
    EXPECT_EQ(v.screen->child, editor);
    EXPECT_EQ(v.screen->viewModel()->textBlocks[1]->value, "Abajo");
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return v.screen->child == nullptr; }));
    EXPECT_EQ(v.screen->viewModel()->textBlocks[1]->value, "Nuevo");
    EXPECT_FALSE(tapped->isHidden());
    EXPECT_TRUE(v.screen->hasEdited);
    EXPECT_FALSE(v.screen->readyButtonHidden);
}

// An edited text longer than the block's first one takes the lines it needs: its box grows to
// hold them, on the screen and so on the picture made of it.
TEST(ZVImageVisorViewController, AnEditedLongerTextGetsTheLinesItNeeds) {
    Visor v;
    const auto before = v.screen->textBlocks[0]->frame();
    const std::string longer = "Ofertas especiales de la semana: pedilo ya, que se terminan";
    v.screen->openEditor(*v.screen->textBlocks[0]);
    ASSERT_NE(v.screen->child, nullptr);
    v.screen->child->textView->setText(longer);
    tapBackdrop(v);
    v.screen->view()->layoutIfNeeded();
    const auto after = v.screen->textBlocks[0]->frame();
    const auto& font = v.screen->textBlocks[0]->textView->font;
    const double needed = sdk::TextMeasurement::measure(longer, font, after.width(), 0).height;
    ASSERT_GT(needed, before.height()) << "the text takes more lines than the first one";
    EXPECT_GE(after.height(), needed);
    EXPECT_EQ(after.y(), before.y());  // a top block grows downwards
}

TEST(ZVImageVisorViewController, TheEditorsTextViewShowsItsWholeTextAsItChanges) {
    Visor v;
    v.screen->openEditor(*v.screen->textBlocks[0]);
    auto editor = v.screen->child;
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->textView, nullptr);
    auto& view = *editor->textView;
    const double width = view.frame().width();
    const auto inset = view.textContainerInset;
    auto textHeight = [&](const std::string& text) {
        return sdk::TextMeasurement::measure(text, view.font, width - inset.left - inset.right - 10, 0).height;
    };
    // The block's text and the inset above and below it: nothing of the text is cut.
    EXPECT_DOUBLE_EQ(view.frame().height(), textHeight("Arriba") + inset.top + inset.bottom);
    const double oneLine = view.frame().height();
    const auto origin = view.frame().origin;
    view.setText("Un texto mucho más largo que el ancho de la imagen, que ocupa varias líneas");
    editor->textViewDidChange(view);
    EXPECT_GT(view.frame().height(), oneLine);
    EXPECT_DOUBLE_EQ(view.frame().height(), textHeight(view.text()) + inset.top + inset.bottom);
    EXPECT_EQ(view.frame().origin, origin);
    EXPECT_DOUBLE_EQ(view.frame().width(), width);
    view.setText("");
    editor->textViewDidChange(view);
    EXPECT_DOUBLE_EQ(view.frame().height(), textHeight(" ") + inset.top + inset.bottom);
}

TEST(ZVImageVisorViewController, DrawsTheImageWithItsTextsAndSharesIt) {
    Visor v;
    v.screen->finishEdition();
    ASSERT_TRUE(v.screen->imageWithText);
    const auto& drawn = *v.screen->imageWithText;
    EXPECT_GT(drawn.pixelWidth, 0);
    // Drawn at the picture's own size (540 by 960), not at the screen's three pixels a point.
    const auto frame = v.screen->imageView->frame();
    EXPECT_NEAR(drawn.pixelWidth, 540, 1);
    EXPECT_NEAR(drawn.pixelHeight, 960, 1);
    EXPECT_LT(drawn.pixelWidth, frame.width() * sdk::Screen::main().scale());
    // Somewhere near the top the text's dark colour stands over the light picture.
    bool dark = false;
    for (int y = 0; y < drawn.pixelHeight / 6 && !dark; ++y)
        for (int x = 0; x < drawn.pixelWidth && !dark; ++x) {
            const auto* p = &drawn.rgba[(static_cast<std::size_t>(y) * drawn.pixelWidth + x) * 4];
            dark = p[0] < 170 && p[1] < 80;
        }
    EXPECT_TRUE(dark);
    sdk::test::drainMainQueue();
    auto detail = std::dynamic_pointer_cast<ZVShareableDetailViewController>(v.navigation->viewControllers().back());
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->viewModel()->image);
}

TEST(ZVImageVisorViewController, TheTextsAreDrawnAtThePicturesOwnSizeWithinOneAndTheScreensScale) {
    auto picture = [](int w, int h) {
        sdk::Image image;
        image.pixelWidth = w;
        image.pixelHeight = h;
        return image;
    };
    struct Case {
        sdk::Image image;
        sdk::Size frame;
        double expected;
    };
    const Case cases[] = {
        {picture(540, 960), {360, 640}, 1.5},      // its own size
        {picture(540, 600), {360, 640}, 1.5},      // every pixel of the wider side kept
        {picture(4000, 8000), {360, 640}, 3},      // never over the screen's
        {picture(90, 160), {360, 640}, 1},         // never under one a point
        {picture(0, 0), {360, 640}, 3},            // nothing known: the screen's
        {picture(540, 960), {0, 0}, 3},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ZVImageVisorViewController::renderScale(c.image, c.frame, 3), c.expected)
            << c.image.pixelWidth << "x" << c.image.pixelHeight;
    EXPECT_DOUBLE_EQ(ZVImageVisorViewController::renderScale(picture(90, 160), {360, 640}, 0.5), 0.5);
}

TEST(ZVImageVisorViewController, AnEntryWithoutAnImageShowsTheErrorAndDoneDoesNothing) {
    Visor v(false);
    ASSERT_NE(v.screen->errorView(), nullptr);
    v.screen->finishEdition();
    sdk::test::drainMainQueue();
    EXPECT_FALSE(v.screen->imageWithText);
    EXPECT_EQ(v.navigation->viewControllers().size(), 2u);
}

}  // namespace
}  // namespace Zadovov::zv_image_visor_test
