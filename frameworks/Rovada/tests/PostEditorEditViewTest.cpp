// PostEditorEditViewTest.cpp — the editing surface on its own: what each style shows, where the
// canvas lies, the texts of each market, and every control's report to the delegate.
#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Screen.h>

#include <Rovada/RovadaServices.h>

#include "PostEditor/EditView.h"

namespace post_editor_edit_view_test {

using namespace Rovada;

namespace {

// Notes one word for each call. Comparing the whole list shows a missing report as well as a
// doubled one or one from the wrong control.
class RecordingEditDelegate final : public EditViewDelegate {
public:
    std::vector<std::string> calls;
    void didButtonAddText() override { calls.push_back("addText"); }
    void didButtonAddSticker() override { calls.push_back("addSticker"); }
    void didButtonExit() override { calls.push_back("exit"); }
    void didTapInSelectionOKButton() override { calls.push_back("selectionOK"); }
    void didTapInSelectionCancelButton() override { calls.push_back("selectionCancel"); }
    void didTapInDeleteButton() override { calls.push_back("delete"); }
    void didTapInCompleteEditionButton() override { calls.push_back("complete"); }
    void didTapInTextEditTooltip() override { calls.push_back("tooltip"); }
    void onClickChangeBackground() override { calls.push_back("background"); }
    void onTryAgainClicked() override { calls.push_back("tryAgain"); }
};

class PostEditorEditViewTest : public ::testing::Test {
protected:
    // The market's language is shared static state. Resetting it on both sides keeps a test that
    // changes it from affecting its neighbours, whatever order they run in.
    void SetUp() override { RovadaServices::reset(); }
    void TearDown() override { RovadaServices::reset(); }
    std::shared_ptr<EditView> make(EditViewStyle style) {
        auto view = EditView::make(style);
        view->delegate = delegate;
        // The canvas and the bars take their places from the view's size, so a view without a
        // frame would have nothing to measure.
        view->setFrame(sdk::Screen::main().bounds());
        return view;
    }
    std::shared_ptr<RecordingEditDelegate> delegate = std::make_shared<RecordingEditDelegate>();
};

TEST_F(PostEditorEditViewTest, EveryControlReportsItsOperation) {
    auto view = make(EditViewStyle::gift);
    view->showSelectedState();  // the selection controls shown, so that they can be tapped
    struct Case {
        std::shared_ptr<sdk::View> control;
        const char* call;
    };
    // The last case taps the surface itself, which counts as a tap on the hint. As every list must
    // hold exactly one word, this also shows that a tap on a button is not reported a second time
    // by the surface.
    const Case cases[] = {
        {view->cancelButton, "exit"},
        {view->buttonAddProductsView, "addSticker"},
        {view->buttonAddTextView, "addText"},
        {view->cancelSelectionButton, "selectionCancel"},
        {view->trashButton, "delete"},
        {view->buttonSelectBackgroundView, "background"},
        {view->completeSelectionButton, "selectionOK"},
        {view->errorView->buttonTryAgain, "tryAgain"},
        {view, "tooltip"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        delegate->calls.clear();
        // Showing the selected state reveals only the selection controls, so each control is also
        // unhidden itself before it is tapped.
        c.control->setHidden(false);
        sdk::finder::tap(c.control);
        EXPECT_EQ(delegate->calls, std::vector<std::string>{c.call});
    }
    delegate->calls.clear();
    // The complete button is missing from the table because it starts disabled and the selected
    // state hides it. Both have to be undone before a tap can reach it.
    view->completeEditionButton->setEnabled(true);
    view->hideSelectedState();
    sdk::finder::tap(view->completeEditionButton);
    EXPECT_EQ(delegate->calls, std::vector<std::string>{"complete"});

    // A tap on the tap-again hint reaches the delegate through the view's own recogniser.
    delegate->calls.clear();
    // The recogniser belongs to the whole surface and not to the hint, so the tap is fired with a
    // position, here the hint's centre.
    EXPECT_EQ(view->textEditTooltipTap->view(), view);
    view->textEditTooltipTap->fire(sdk::GestureRecognizer::State::ended, view->textEditTooltip->center());
    EXPECT_EQ(delegate->calls, std::vector<std::string>{"tooltip"});

    // Without a delegate nothing happens.
    delegate.reset();
    // Nothing is expected after these taps except that they return normally.
    sdk::finder::tap(view->cancelButton);
    sdk::finder::tap(view->buttonAddTextView);
}

TEST_F(PostEditorEditViewTest, TheImageStyleOffersTheTextButtonAloneAndNoFrameAction) {
    auto image = make(EditViewStyle::image);
    EXPECT_EQ(image->style, EditViewStyle::image);
    EXPECT_TRUE(image->buttonSelectBackgroundView->isHidden());
    EXPECT_TRUE(image->buttonAddProductsView->isHidden());
    EXPECT_FALSE(image->buttonAddTextView->isHidden());
    // In the image style the instructions are not just hidden: they are never placed on the
    // canvas.
    EXPECT_FALSE(image->orientationStackView->superview());
    // The button is unhidden by hand to show that the image style gives it no report at all.
    // Hiding is not the only thing that keeps it quiet.
    image->buttonSelectBackgroundView->setHidden(false);
    sdk::finder::tap(image->buttonSelectBackgroundView);
    EXPECT_TRUE(delegate->calls.empty());

    auto gift = make(EditViewStyle::gift);
    EXPECT_EQ(gift->orientationStackView->superview(), gift->canvasView);
    EXPECT_FALSE(gift->buttonSelectBackgroundView->isHidden());
    EXPECT_FALSE(gift->buttonAddProductsView->isHidden());
    // The order matters as well as the content: frames first, then products, then text.
    EXPECT_EQ(gift->bottomButtonsStackView->arrangedSubviews(),
              (std::vector<std::shared_ptr<sdk::View>>{gift->buttonSelectBackgroundView, gift->buttonAddProductsView,
                                                       gift->buttonAddTextView}));
}

TEST_F(PostEditorEditViewTest, TheCanvasIsASquareAsWideAsTheViewRightUnderTheTopBar) {
    for (auto style : {EditViewStyle::gift, EditViewStyle::image}) {
        auto view = make(style);
        const auto canvas = view->canvasView->frame();
        const auto bar = view->topButtonsContainerView->frame();
        EXPECT_DOUBLE_EQ(canvas.size.width, view->bounds().size.width);
        EXPECT_DOUBLE_EQ(canvas.size.height, canvas.size.width);
        // There is no gap between bar and canvas, so the canvas starts at the safe area's top plus
        // the tiny and mediumX sizes. A change to either one moves the canvas and everything below
        // it.
        EXPECT_DOUBLE_EQ(canvas.minY(), bar.maxY());
        EXPECT_DOUBLE_EQ(bar.minY(), view->safeAreaInsets().top + VizDS::VizSizes::tiny);
        EXPECT_DOUBLE_EQ(bar.size.height, VizDS::VizSizes::mediumX);
        // The picture lies inside the canvas, so its frame is compared with the canvas's bounds,
        // which start at zero, and not with the canvas's frame.
        EXPECT_EQ(view->backgroundImageView->frame(), view->canvasView->bounds());
        EXPECT_EQ(view->backgroundImageView->contentMode, sdk::ContentMode::scaleAspectFill);
        // Filling the square with a picture of other proportions makes it overflow on two sides,
        // and clipping is what keeps that part from showing outside the canvas.
        EXPECT_TRUE(view->canvasView->clipsToBounds());
        EXPECT_DOUBLE_EQ(view->bottomBackgroundView->frame().minY(), canvas.maxY());
        // The tap-again hint's bubble is centred across the surface, the delete hint's under the trash.
        const auto hint = view->textEditTooltip->backgroundView;
        // The bubble is converted to the surface's coordinates first, and half a point is allowed
        // for rounding.
        EXPECT_NEAR(hint->convert(hint->bounds(), view).midX(), view->bounds().width() / 2, 0.5);
        const auto tip = view->deleteTooltip->backgroundView;
        const auto trash = view->trashButton->convert(view->trashButton->bounds(), view);
        EXPECT_NEAR(tip->convert(tip->bounds(), view).midX(), trash.midX(), 0.5);
        // A new size lays the surface out again.
        view->setFrame({0, 0, 320, 700});
        // The side follows the width alone: at 320 by 700 the canvas is 320 high, and the height
        // of 700 plays no part.
        EXPECT_DOUBLE_EQ(view->canvasView->frame().size.height, 320);
    }
}

TEST_F(PostEditorEditViewTest, ItStartsWithCompleteDisabledAndSwitchesSelectionStates) {
    auto view = make(EditViewStyle::gift);
    EXPECT_FALSE(view->completeEditionButton->isEnabled());
    for (const auto& hidden : std::initializer_list<std::shared_ptr<sdk::View>>{
             view->selectionLabel, view->completeSelectionButton, view->cancelSelectionButton, view->errorView,
             view->activityIndicatorView})
        EXPECT_TRUE(hidden->isHidden());
    // The trash is dimmed without being hidden or disabled.
    EXPECT_DOUBLE_EQ(view->trashButton->alpha(), 0.5);
    // The two hints are kept out of sight through their alpha, so a check of isHidden would say
    // nothing about them.
    EXPECT_DOUBLE_EQ(view->deleteTooltip->alpha(), 0);
    EXPECT_DOUBLE_EQ(view->textEditTooltip->alpha(), 0);

    view->showSelectedState();
    // The selected state swaps the top bar: exit and complete make way for the label, the confirm
    // button and the cancel button. An edition therefore cannot be completed from the bar until
    // the selection is closed.
    EXPECT_TRUE(view->cancelButton->isHidden());
    EXPECT_TRUE(view->completeEditionButton->isHidden());
    EXPECT_FALSE(view->selectionLabel->isHidden());
    EXPECT_FALSE(view->completeSelectionButton->isHidden());
    EXPECT_FALSE(view->cancelSelectionButton->isHidden());
    EXPECT_DOUBLE_EQ(view->trashButton->alpha(), 1);

    view->hideSelectedState();
    EXPECT_FALSE(view->cancelButton->isHidden());
    EXPECT_FALSE(view->completeEditionButton->isHidden());
    EXPECT_TRUE(view->selectionLabel->isHidden());
    EXPECT_DOUBLE_EQ(view->trashButton->alpha(), 0.5);
    // Still tappable without a selection, so its owner can show the delete hint.
    sdk::finder::tap(view->trashButton);
    EXPECT_EQ(delegate->calls, std::vector<std::string>{"delete"});

    view->showLoading();
    EXPECT_TRUE(view->activityIndicatorView->isAnimating());
    view->hideLoading();
    EXPECT_TRUE(view->activityIndicatorView->isAnimating());  // stopped on the main queue
    // Hiding takes effect only once the main queue has run, so code that reads the indicator
    // straight after hideLoading still finds it spinning.
    sdk::test::drainMainQueue();
    EXPECT_FALSE(view->activityIndicatorView->isAnimating());
    EXPECT_TRUE(view->activityIndicatorView->isHidden());
}

TEST_F(PostEditorEditViewTest, TextsFollowTheMarketAndAccessibilityStaysPortuguese) {
    struct Case {
        RovadaCore::Language language;
        const char *orientation, *deleteHint, *tapHint, *products, *frame, *text, *complete, *ok, *selected;
    };
    // The line breaks and the spaces around them are part of the expected texts. Peru has its own
    // hints and names for products and frames, but shares "Texto", "CONCLUIR", "PRONTO" and
    // "Selecionado" with Brazil.
    const Case cases[] = {
        {RovadaCore::Language::brazil, "Crie sua imagem em apenas três \n  passos selecionando as opções \n abaixo:",
         "Selecione um objeto para excluir", "Toque novamente para editar", "Produtos", "Molduras", "Texto", "CONCLUIR", "PRONTO",
         "Selecionado"},
        {RovadaCore::Language::malaysia, "Create your image in only three steps \n using the options below",
         "Select an item to delete", "Tap again to edit", "Products", "Frame", "Text", "COMPLETE", "OK", "Selected"},
        {RovadaCore::Language::peru, "Crea tu imagen en solo tres pasos \n seleccionando las opciones de abajo:",
         "Seleccione un objeto para eliminar", "Toca para editar", "Productos", "Marcos", "Texto", "CONCLUIR", "PRONTO",
         "Selecionado"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.products);
        // The language is set before the view is made, and each market gets a new view. Nothing
        // here expects an existing view to change its texts.
        RovadaServices::language = c.language;
        auto view = make(EditViewStyle::gift);
        EXPECT_EQ(view->giftAssemblerOrientationLabel->text(), c.orientation);
        EXPECT_EQ(view->deleteTooltip->label->text(), c.deleteHint);
        EXPECT_EQ(view->textEditTooltip->label->text(), c.tapHint);
        EXPECT_EQ(view->buttonAddProductsView->textLabel->text(), c.products);
        EXPECT_EQ(view->buttonSelectBackgroundView->textLabel->text(), c.frame);
        EXPECT_EQ(view->buttonAddTextView->textLabel->text(), c.text);
        EXPECT_EQ(view->completeEditionButton->title(), c.complete);
        EXPECT_EQ(view->completeSelectionButton->title(), c.ok);
        EXPECT_EQ(view->selectionLabel->text(), c.selected);
        // The table does not depend on the case, so the Malaysian and Peruvian views must carry
        // the same Portuguese words as the Brazilian one.
        const std::pair<std::shared_ptr<sdk::View>, const char*> accessibility[] = {
            {view->cancelButton, "Sair da edição"},
            {view->cancelSelectionButton, "Cancelar seleção"},
            {view->completeSelectionButton, "Confirmar seleção"},
            {view->trashButton, "Excluir texto"},
            {view->buttonAddProductsView, "Adicionar produto"},
            {view->buttonSelectBackgroundView, "Modificar moldura"},
            {view->buttonAddTextView, "Adicionar texto"},
            {view->completeEditionButton, "Concluir adição do texto"},
        };
        for (const auto& [control, text] : accessibility) {
            // The identifier and the label hold the same text, so rewording a label also changes
            // the name by which a control is looked up.
            EXPECT_EQ(control->accessibilityIdentifier, text);
            EXPECT_EQ(control->accessibilityLabel, text);
        }
    }
}

}  // namespace

}  // namespace post_editor_edit_view_test
