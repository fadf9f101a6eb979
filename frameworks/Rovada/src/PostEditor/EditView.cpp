// EditView.cpp — the editing surface: its views, their placement and the controls' reports.
#include "EditView.h"

#include <algorithm>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Color.h>

#include <VizDS/VizDS.h>

#include <Rovada/ViewExtensions.h>

namespace Rovada {
namespace {
using VizDS::ui::VizButton;
using VizDS::ui::VizIconButton;

// One string serves as both identifier and label, so rewording what is read aloud also changes the
// name the button is looked up by.
std::shared_ptr<VizIconButton> iconButton(int icon, const char* accessibility) {
    auto button = std::make_shared<VizIconButton>(VizIconButton::Style::standardDefault, 0);
    button->configure(VizDSIcons::getIcon(icon));
    button->accessibilityIdentifier = accessibility;
    button->accessibilityLabel = accessibility;
    return button;
}

// The result of the theme lookup is dereferenced directly, so raw value 16 has to stand for an
// existing theme.
std::shared_ptr<VizButton> textButton(const std::string& title, const char* accessibility) {
    auto button = std::make_shared<VizButton>(VizButton::Style::text, VizButton::Height::medium,
                                              *VizDS::availableThemeFromRawValue(16), 0);
    button->configure(title);
    button->accessibilityIdentifier = accessibility;
    button->accessibilityLabel = accessibility;
    return button;
}

std::shared_ptr<RoundedButton> roundedButton(int icon, const std::string& title, const char* accessibility) {
    auto button = makeView<RoundedButton>(VizDSIcons::icon(icon), title);
    button->accessibilityIdentifier = accessibility;
    button->accessibilityLabel = accessibility;
    return button;
}

// Stands for the button's real size in two places, rowWidth() and the vertical centring in
// layoutSubviews(), so a change to the size of RoundedButton has to be repeated here.
constexpr double kRoundedButtonSide = 72;
// Shared by the constraints and the frames, so that both put the bar's stacks at the same distance
// from the edges.
constexpr double kSideInset = 16;

// The width a horizontal stack needs for its shown views: the fixed sizes of the icon and
// rounded buttons and of the divider, the natural width of texts.
double rowWidth(const sdk::StackView& stack) {
    // Three shown rounded buttons with a spacing of 8 need 3 * 72 + 2 * 8 = 232. In the image
    // style two of them are hidden and the row is 72 wide, since hidden views count neither for
    // width nor for spacing.
    double width = 0;
    int shown = 0;
    for (const auto& v : stack.arrangedSubviews()) {
        if (v->isHidden()) continue;
        // The natural width is the fallback. A view without one reports a negative value and
        // counts as 1, which is also the width the constraints give the divider.
        double w = v->intrinsicContentSize().width;
        if (dynamic_cast<const VizIconButton*>(v.get())) w = VizDS::VizSizes::semi;
        else if (dynamic_cast<const RoundedButton*>(v.get())) w = kRoundedButtonSide;
        else if (w < 0) w = 1;
        width += w;
        ++shown;
    }
    // The max() keeps a stack with nothing shown at width 0 instead of minus one spacing.
    return width + stack.spacing * std::max(0, shown - 1);
}

}  // namespace

// Set-up is a second step because it calls shared_from_this(), which works only after a shared_ptr
// owns the view. The tooltips, the rounded buttons and the error view are assigned there and not
// in the constructor, so a view made without this function lacks them.
std::shared_ptr<EditView> EditView::make(EditViewStyle style) {
    auto view = std::make_shared<EditView>(style);
    view->setupView();
    return view;
}

EditView::EditView(EditViewStyle style)
    : sdk::View(sdk::Rect{}),
      style(style),
      cancelButton(iconButton(48, "Sair da edição")),
      cancelSelectionButton(iconButton(241, "Cancelar seleção")),
      completeSelectionButton(textButton(localized("PRONTO", "OK", "PRONTO"), "Confirmar seleção")),
      trashButton(iconButton(79, "Excluir texto")),
      completeEditionButton(textButton(localized("CONCLUIR", "COMPLETE", "CONCLUIR"), "Concluir adição do texto")) {
    dropShadow(*topButtonsContainerView, sdk::Color::black(), 0.14, {0, 2}, 2);
    topButtonsContainerView->setBackgroundColor(sdk::Color::whiteColor());
    activityIndicatorView->setTransform(sdk::AffineTransform::scale(2.5, 2.5));
    activityIndicatorView->hidesWhenStopped = true;
    activityIndicatorView->color = VizDS::VizColors::primary();
    activityIndicatorView->setHidden(true);
    canvasView->setClipsToBounds(true);
    canvasView->accessibilityIdentifier = "canvasView";
    // Fills the square without distortion, and the clipping cuts the overhang: an 800 by 400 image
    // on a canvas 400 wide shows its middle 400 and loses 200 on each side.
    backgroundImageView->contentMode = sdk::ContentMode::scaleAspectFill;
    backgroundImageView->setClipsToBounds(true);
    orientationStackView->axis = sdk::StackView::Axis::vertical;
    orientationStackView->spacing = 24;
    bottomButtonsStackView->axis = sdk::StackView::Axis::horizontal;
    bottomButtonsStackView->spacing = 8;
    bottomBackgroundView->setBackgroundColor(color::fromHexString("#f4f4f4"));
    for (const auto& stack : {topLeftStackView, topRightStackView}) {
        stack->axis = sdk::StackView::Axis::horizontal;
        stack->spacing = 8;
    }
    for (const auto& stack : {orientationStackView, bottomButtonsStackView, topLeftStackView, topRightStackView}) {
        stack->alignment = sdk::StackView::Alignment::center;
        stack->distribution = sdk::StackView::Distribution::equalSpacing;
    }
    giftAssemblerOrientationLabel->numberOfLines = 0;
    giftAssemblerOrientationLabel->textAlignment = sdk::TextAlignment::center;
    giftAssemblerOrientationLabel->font = VizDS::VizFonts::font(8, 1);
    giftAssemblerOrientationLabel->textColor = VizDS::VizColors::mediumEmphasis();
    giftAssemblerOrientationLabel->setText(localized("Crie sua imagem em apenas três \n  passos selecionando as opções \n abaixo:",
                                                     "Create your image in only three steps \n using the options below",
                                                     "Crea tu imagen en solo tres pasos \n seleccionando las opciones de abajo:"));
    cancelSelectionButton->setHidden(true);
    completeSelectionButton->setHidden(true);
    selectionLabel->textAlignment = sdk::TextAlignment::center;
    selectionLabel->font = VizDS::VizFonts::font(9, 0);
    selectionLabel->textColor = VizDS::VizColors::highEmphasis();
    selectionLabel->setText(localized("Selecionado", "Selected", "Selecionado"));
    selectionLabel->setHidden(true);
    // Dimmed but not disabled, so a tap without a selection still reaches the delegate, which can
    // answer it.
    trashButton->setAlpha(0.5);
    // Off until the owner turns it on. Entering and leaving the selected state changes the
    // button's visibility alone, so this setting survives a selection.
    completeEditionButton->setEnabled(false);
    divisorView->setBackgroundColor(color::fromHexString("#bbbbbb"));
}

// Creates the remaining parts, then assembles the tree. Among siblings the order of the
// addSubview() calls is the drawing order, so the error view, the tooltips and the spinner come
// last to lie above the canvas and the bars.
void EditView::buildViewHierarchy() {
    deleteTooltip = makeView<CustomTooltip>(
        localized("Selecione um objeto para excluir", "Select an item to delete", "Seleccione un objeto para eliminar"));
    deleteTooltip->setAlpha(0);
    textEditTooltip = makeView<CustomTooltip>(localized("Toque novamente para editar", "Tap again to edit", "Toca para editar"));
    textEditTooltip->setAlpha(0);
    buttonAddProductsView = roundedButton(66, localized("Produtos", "Products", "Productos"), "Adicionar produto");
    buttonSelectBackgroundView = roundedButton(86, localized("Molduras", "Frame", "Marcos"), "Modificar moldura");
    buttonAddTextView = roundedButton(120, localized("Texto", "Text", "Texto"), "Adicionar texto");
    errorView = makeView<ErrorView>();
    errorView->setHidden(true);
    // The view answers its own error view and passes the retry on to its delegate in
    // onTryAgainClicked().
    errorView->delegate = std::static_pointer_cast<EditView>(shared_from_this());
    // The tap-again hint's recogniser belongs to the whole view.
    std::weak_ptr<sdk::View> weak = shared_from_this();
    // The view owns this recogniser, so the callback holds the view weakly; a strong pointer would
    // keep both alive for good.
    textEditTooltipTap = std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer&) {
        if (auto self = std::static_pointer_cast<EditView>(weak.lock())) self->didTapInTextEditTooltip();
    });
    addGestureRecognizer(textEditTooltipTap);

    addSubview(bottomBackgroundView);
    addSubview(topButtonsContainerView);
    addSubview(canvasView);
    addSubview(completeEditionButton);
    addSubview(bottomButtonsStackView);
    // The controls for both states sit in the bar together; showSelectedState() and
    // hideSelectedState() swap them by hiding, and the stack closes up around the hidden ones.
    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{cancelSelectionButton, cancelButton, selectionLabel})
        topLeftStackView->addArrangedSubview(v);
    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{trashButton, divisorView, completeEditionButton,
                                                                            completeSelectionButton})
        topRightStackView->addArrangedSubview(v);
    topButtonsContainerView->addSubview(topLeftStackView);
    topButtonsContainerView->addSubview(topRightStackView);
    // First in the canvas, so that texts and stickers added later lie above it.
    canvasView->addSubview(backgroundImageView);
    bottomButtonsStackView->addArrangedSubview(buttonSelectBackgroundView);
    bottomButtonsStackView->addArrangedSubview(buttonAddProductsView);
    bottomButtonsStackView->addArrangedSubview(buttonAddTextView);
    if (style == EditViewStyle::gift) {
        orientationStackView->addArrangedSubview(giftAssemblerOrientationLabel);
        canvasView->addSubview(orientationStackView);
    } else {
        // Hidden but still arranged, because the hint's container is pinned to the top of the
        // products button in both styles.
        buttonSelectBackgroundView->setHidden(true);
        buttonAddProductsView->setHidden(true);
    }
    textEditTooltipContainer->contentHuggingPriority[1] = 1000;
    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{errorView, deleteTooltip, textEditTooltipContainer,
                                                                            textEditTooltip, activityIndicatorView})
        addSubview(v);
}

void EditView::setupConstraints() {
    using VizDS::VizSizes::mediumX;
    using VizDS::VizSizes::semi;
    using VizDS::VizSizes::tiny;
    auto safe = safeAreaLayoutGuide();
    // Views left with this flag on would get constraints made from their frames, which would clash
    // with the ones below.
    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{
             topButtonsContainerView, activityIndicatorView, canvasView, backgroundImageView, orientationStackView,
             bottomButtonsStackView, bottomBackgroundView, topLeftStackView, topRightStackView, divisorView, deleteTooltip,
             textEditTooltipContainer, textEditTooltip, errorView})
        v->translatesAutoresizingMaskIntoConstraints = false;
    // Top.
    anchor(*cancelButton, semi, semi);
    anchor(*cancelSelectionButton, semi, semi);
    anchor(*trashButton, semi, semi);
    anchor(*topButtonsContainerView, safe->topAnchor(), leadingAnchor(), std::nullopt, trailingAnchor(),
           sdk::EdgeInsets{tiny, 0, 0, 0});
    anchor(*topButtonsContainerView, mediumX, std::nullopt);
    anchor(*divisorView, 24.0, 1.0);
    anchor(*errorView, topButtonsContainerView->bottomAnchor(), leadingAnchor(), safe->bottomAnchor(), trailingAnchor());
    anchorCenterXTo(*deleteTooltip, *trashButton);
    anchor(*deleteTooltip, trashButton->bottomAnchor(), std::nullopt, std::nullopt, std::nullopt, sdk::EdgeInsets{8, 0, 0, 0});
    anchor(*deleteTooltip, tooltipHeight, std::nullopt);
    anchor(*topLeftStackView, topButtonsContainerView->topAnchor(), topButtonsContainerView->leadingAnchor(),
           topButtonsContainerView->bottomAnchor(), std::nullopt, sdk::EdgeInsets{0, kSideInset, 0, 0});
    anchor(*topRightStackView, topButtonsContainerView->topAnchor(), std::nullopt, topButtonsContainerView->bottomAnchor(),
           topButtonsContainerView->trailingAnchor(), sdk::EdgeInsets{0, 0, 0, kSideInset});
    // Bottom.
    anchor(*bottomButtonsStackView, canvasView->bottomAnchor(), std::nullopt, safe->bottomAnchor(), std::nullopt);
    anchorCenterXTo(*bottomButtonsStackView, *this);
    anchor(*bottomBackgroundView, canvasView->bottomAnchor(), leadingAnchor(), bottomAnchor(), trailingAnchor());
    // The hint takes the gap between the canvas and the buttons, and its bubble is centred in that
    // gap.
    anchor(*textEditTooltipContainer, canvasView->bottomAnchor(), leadingAnchor(), buttonAddProductsView->topAnchor(),
           trailingAnchor());
    anchorCenterXTo(*textEditTooltip, *textEditTooltipContainer);
    anchorCenterYTo(*textEditTooltip, *textEditTooltipContainer);
    anchor(*textEditTooltip, tooltipHeight, std::nullopt);
    // Spinner.
    anchorCenterXTo(*activityIndicatorView, *this);
    anchorCenterYTo(*activityIndicatorView, *this);
    // Background image.
    anchor(*backgroundImageView, canvasView->topAnchor(), canvasView->leadingAnchor(), canvasView->bottomAnchor(),
           canvasView->trailingAnchor());
    // Canvas: a square as wide as the view, under the top bar.
    anchor(*canvasView, topButtonsContainerView->bottomAnchor(), leadingAnchor(), std::nullopt, trailingAnchor());
    // The background is pinned to the canvas's four edges, so its width is the canvas's width and
    // the canvas comes out square.
    canvasView->heightAnchor().constraintEqualTo(backgroundImageView->widthAnchor())->setActive(true);
    // The post's extras.
    if (style == EditViewStyle::gift) {
        // The stack joins the canvas in the gift style alone, and constraints between views with
        // no common ancestor cannot be activated.
        anchor(*orientationStackView, std::nullopt, canvasView->leadingAnchor(), std::nullopt, canvasView->trailingAnchor());
        anchorCenterYTo(*orientationStackView, *canvasView);
    }
}

void EditView::setupAdditionalConfiguration() {
    setBackgroundColor(sdk::Color::whiteColor());
    // A size change lays the parts out at once, where their constraints put them.
    addBoundsObserver([](sdk::View& view) { view.layoutIfNeeded(); });
    std::weak_ptr<sdk::View> weak = shared_from_this();
    // Turns a delegate method into a callback. The delegate is looked up at each tap and not when
    // the buttons are wired, so the owner can set it after make(), and a tap with no delegate left
    // does nothing.
    auto report = [weak](void (EditViewDelegate::*method)()) {
        return [weak, method] {
            auto self = std::static_pointer_cast<EditView>(weak.lock());
            if (!self) return;
            if (auto target = self->delegate.lock()) ((*target).*method)();
        };
    };
    auto onTap = [report](const std::shared_ptr<sdk::Button>& button, void (EditViewDelegate::*method)()) {
        button->addAction([action = report(method)](sdk::Control&) { action(); }, sdk::ControlEvent::touchUpInside);
    };
    onTap(cancelButton, &EditViewDelegate::didButtonExit);
    buttonAddProductsView->configure(report(&EditViewDelegate::didButtonAddSticker));
    buttonAddTextView->configure(report(&EditViewDelegate::didButtonAddText));
    onTap(cancelSelectionButton, &EditViewDelegate::didTapInSelectionCancelButton);
    onTap(trashButton, &EditViewDelegate::didTapInDeleteButton);
    if (style == EditViewStyle::gift) buttonSelectBackgroundView->configure(report(&EditViewDelegate::onClickChangeBackground));
    // This button and the next go through the view's own methods, which forward to the delegate,
    // so the same report can be made by a direct call without a tap.
    completeEditionButton->addAction(
        [weak](sdk::Control&) {
            if (auto self = std::static_pointer_cast<EditView>(weak.lock())) self->didTapInCompleteEditionButton();
        },
        sdk::ControlEvent::touchUpInside);
    completeSelectionButton->addAction(
        [weak](sdk::Control&) {
            if (auto self = std::static_pointer_cast<EditView>(weak.lock())) self->didTapInCompleteSelectionButton();
        },
        sdk::ControlEvent::touchUpInside);
}

// Frames for the headless run, following the constraints above.
void EditView::layoutSubviews() {
    const auto b = bounds();
    const auto safe = safeAreaInsets();
    const double width = b.size.width;
    const double topY = safe.top + VizDS::VizSizes::tiny;
    const double barHeight = VizDS::VizSizes::mediumX;
    topButtonsContainerView->setFrame({0, topY, width, barHeight});
    // The frame is in the bar's coordinates, hence the y of 0. Its width depends on which buttons
    // are hidden when the layout runs.
    topLeftStackView->setFrame({kSideInset, 0, rowWidth(*topLeftStackView), barHeight});
    const double rightWidth = rowWidth(*topRightStackView);
    // Placed from the right edge: with a view 400 wide and a row of 100 it starts at 400 - 16 -
    // 100 = 284.
    topRightStackView->setFrame({width - kSideInset - rightWidth, 0, rightWidth, barHeight});
    const double canvasY = topY + barHeight;
    canvasView->setFrame({0, canvasY, width, width});
    backgroundImageView->setFrame(canvasView->bounds());
    if (style == EditViewStyle::gift) {
        const double height = giftAssemblerOrientationLabel->intrinsicContentSize().height;
        orientationStackView->setFrame({0, (width - height) / 2, width, height});
    }
    const double canvasBottom = canvasY + width;
    // The backdrop runs to the view's edge while the buttons stop at the safe area. In a view 800
    // high, with the canvas ending at 500 and a lower inset of 34, the backdrop is 300 high and
    // the row 266. The max() keeps a short view from giving negative heights.
    bottomBackgroundView->setFrame({0, canvasBottom, width, std::max(0.0, b.size.height - canvasBottom)});
    const double bottomHeight = std::max(0.0, b.size.height - safe.bottom - canvasBottom);
    const double buttonsWidth = rowWidth(*bottomButtonsStackView);
    bottomButtonsStackView->setFrame({(width - buttonsWidth) / 2, canvasBottom, buttonsWidth, bottomHeight});
    // The top of the buttons when centred in their row. With the row of 266 it is 500 + (266 - 72)
    // / 2 = 597, which leaves 97 for the hint; a row lower than 72 leaves it nothing.
    const double buttonsTop = canvasBottom + std::max(0.0, (bottomHeight - kRoundedButtonSide) / 2);
    const double containerHeight = std::max(0.0, buttonsTop - canvasBottom);
    textEditTooltipContainer->setFrame({0, canvasBottom, width, containerHeight});
    errorView->setFrame({0, canvasY, width, std::max(0.0, b.size.height - safe.bottom - canvasY)});
    // The two hints stand where their constraints put them, their bubbles centred on what they
    // are centred on.
    activityIndicatorView->setCenter({width / 2, b.size.height / 2});
}

// Changes visibility and the trash button's opacity, not whether the complete button is enabled.
// What is switched here has to be switched back in hideSelectedState(), otherwise it would stay
// after the selection ends.
void EditView::showSelectedState() {
    cancelButton->setHidden(true);
    completeEditionButton->setHidden(true);
    selectionLabel->setHidden(false);
    completeSelectionButton->setHidden(false);
    cancelSelectionButton->setHidden(false);
    trashButton->setAlpha(1);
}

void EditView::hideSelectedState() {
    cancelButton->setHidden(false);
    completeEditionButton->setHidden(false);
    selectionLabel->setHidden(true);
    completeSelectionButton->setHidden(true);
    cancelSelectionButton->setHidden(true);
    trashButton->setAlpha(0.5);
}

// The stop is queued on the main queue, so the interface changes there whichever thread calls, and
// the spinner is still turning when this returns. Stopping also hides it, through
// hidesWhenStopped. The weak pointer lets the view go before the block runs.
void EditView::hideLoading() {
    std::weak_ptr<sdk::View> weak = shared_from_this();
    sdk::DispatchQueue::main().async([weak] {
        if (auto self = std::static_pointer_cast<EditView>(weak.lock())) self->activityIndicatorView->stopAnimating();
    });
}

// Acts at once, unlike hideLoading(), so it belongs on the main thread. The spinner is raised
// because views added since would cover it, and unhidden because it starts out hidden.
void EditView::showLoading() {
    bringSubviewToFront(activityIndicatorView);
    activityIndicatorView->setHidden(false);
    activityIndicatorView->startAnimating();
}

// Texts and the orientation label go with the canvas they lie on. The backdrop, the error view and
// the spinner are not touched, so they can show while the content is hidden.
void EditView::configureContentViewsVisibility(bool show) {
    canvasView->setHidden(!show);
    topButtonsContainerView->setHidden(!show);
    bottomButtonsStackView->setHidden(!show);
}

// In the image style the stack is never added to the canvas, so this has no visible effect there.
void EditView::configureOrientationViewVisibility(bool show) { orientationStackView->setHidden(!show); }

void EditView::configureCompleteEditionButton(ViewState state) { completeEditionButton->setEnabled(state == ViewState::enabled); }

void EditView::configureSelectBackgroundButton(ViewState state) { buttonSelectBackgroundView->configure(state); }

void EditView::setupBackground(const std::optional<sdk::Image>& image) { backgroundImageView->setImage(image); }

void EditView::onTryAgainClicked() {
    if (auto target = delegate.lock()) target->onTryAgainClicked();
}

void EditView::didTapInCompleteEditionButton() {
    if (auto target = delegate.lock()) target->didTapInCompleteEditionButton();
}

// The delegate knows this report as didTapInSelectionOKButton(), which the image editor answers by
// dropping the selection.
void EditView::didTapInCompleteSelectionButton() {
    if (auto target = delegate.lock()) target->didTapInSelectionOKButton();
}

void EditView::didTapInTextEditTooltip() {
    if (auto target = delegate.lock()) target->didTapInTextEditTooltip();
}

}  // namespace Rovada
