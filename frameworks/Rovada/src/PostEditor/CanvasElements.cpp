// CanvasElements.cpp — the canvas elements, the toast and the editing surface.
#include "CanvasElements.h"

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Color.h>

#include <Rovada/RovadaServices.h>

namespace Rovada {
namespace {
const sdk::Color kBorder = sdk::Color::hex("#bbbbbb");

const char* byLanguage(const char* pt, const char* en, const char* es) {
    switch (RovadaServices::language) {
        case RovadaCore::Language::brazil: return pt;
        case RovadaCore::Language::malaysia: return en;
        default: return es;
    }
}

std::shared_ptr<sdk::Button> button(const std::string& title, const std::string& identifier) {
    auto b = sdk::Button::make();
    b->setTitle(title);
    b->accessibilityIdentifier = identifier;
    return b;
}
}  // namespace

void ImageTextView::setSelected(bool selected) {
    selected_ = selected;
    setBorder(selected ? 1 : 0, kBorder);
}

void StickerImageView::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    borderWidth_ = selected ? 1 : 0;
}

std::shared_ptr<FeedbackView> FeedbackView::make() {
    auto view = std::make_shared<FeedbackView>();
    view->messageLabel_ = std::make_shared<sdk::Label>();
    auto& messageLabel_ = view->messageLabel_;
    auto& undoButton_ = view->undoButton_;
    messageLabel_->setText(byLanguage("Item removido", "Item removed", "Elemento eliminado"));
    undoButton_ = button(byLanguage("DESFAZER", "UNDO", "DESHACER"), "undoButton");
    view->addSubview(messageLabel_);
    view->addSubview(undoButton_);
    view->setAlpha(0);
    return view;
}

void FeedbackView::show() {
    const int generation = ++generation_;
    setAlpha(1);
    std::weak_ptr<View> weak = weak_from_this();
    sdk::DispatchQueue::main().asyncAfter(visibleDuration, [weak, generation] {
        auto self = std::static_pointer_cast<FeedbackView>(weak.lock());
        if (!self || self->generation_ != generation) return;
        sdk::View::animate(fadeDuration, [self] { self->setAlpha(0); });
    });
}

EditView::EditView(Style style) : style(style) {}

void EditView::build() {
    canvasView = std::make_shared<sdk::View>(sdk::Rect{0, 0, 360, 360});
    canvasView->accessibilityIdentifier = "canvasView";
    canvasView->setClipsToBounds(true);
    canvasView->setBackgroundColor(sdk::Color::whiteColor());
    backgroundImageView = std::make_shared<sdk::ImageView>();
    backgroundImageView->setFrame(canvasView->bounds());
    backgroundImageView->contentMode = sdk::ContentMode::scaleAspectFill;
    backgroundImageView->setClipsToBounds(true);
    canvasView->addSubview(backgroundImageView);

    topButtonsContainerView = std::make_shared<sdk::View>();
    bottomButtonsStackView = std::make_shared<sdk::View>();
    cancelButton = button("X", "cancelButton");
    completeEditionButton = button(byLanguage("CONCLUIR", "DONE", "LISTO"), "completeEditionButton");
    completeEditionButton->setEnabled(false);
    topButtonsContainerView->addSubview(cancelButton);
    topButtonsContainerView->addSubview(completeEditionButton);
    if (style == Style::gift) {
        backgroundButton = button(byLanguage("Fundos", "Frames", "Fondos"), "backgroundButton");
        addProductsButton = button(byLanguage("Produtos", "Products", "Productos"), "addProductsButton");
        bottomButtonsStackView->addSubview(backgroundButton);
        bottomButtonsStackView->addSubview(addProductsButton);
    }
    addTextButton = button(byLanguage("Texto", "Text", "Texto"), "addTextButton");
    bottomButtonsStackView->addSubview(addTextButton);
    deleteButton = button(byLanguage("Excluir", "Delete", "Eliminar"), "deleteButton");
    deleteButton->setHidden(true);
    selectionOKButton = button("OK", "selectionOKButton");
    selectionOKButton->setHidden(true);

    orientationStackView = std::make_shared<sdk::View>();
    auto hint = std::make_shared<sdk::Label>();
    hint->setText(byLanguage("Adicione textos e produtos", "Add texts and products", "Agrega textos y productos"));
    orientationStackView->addSubview(hint);
    textEditTooltip = std::make_shared<sdk::Label>();
    textEditTooltip->setText(byLanguage("Toque para editar", "Tap to edit", "Toca para editar"));
    textEditTooltip->setAlpha(0);
    deleteTooltip = std::make_shared<sdk::Label>();
    deleteTooltip->setText(byLanguage("Selecione um item para excluir", "Select an item to delete",
                                      "Selecciona un elemento para eliminar"));
    deleteTooltip->setHidden(true);

    activityIndicatorView = std::make_shared<sdk::ActivityIndicatorView>();
    errorView = std::make_shared<sdk::View>();
    errorTitleLabel = std::make_shared<sdk::Label>();
    errorMessageLabel = std::make_shared<sdk::Label>();
    tryAgainButton = button(byLanguage("TENTAR NOVAMENTE", "TRY AGAIN", "INTENTAR NUEVAMENTE"), "tryAgainButton");
    errorView->addSubview(errorTitleLabel);
    errorView->addSubview(errorMessageLabel);
    errorView->addSubview(tryAgainButton);
    errorView->setHidden(true);

    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{
             canvasView, topButtonsContainerView, bottomButtonsStackView, deleteButton, selectionOKButton,
             orientationStackView, textEditTooltip, deleteTooltip, activityIndicatorView, errorView})
        addSubview(v);
    canvasView->setHidden(true);
    topButtonsContainerView->setHidden(true);
    bottomButtonsStackView->setHidden(true);
}

void EditView::showSelectedState() {
    deleteButton->setHidden(false);
    selectionOKButton->setHidden(false);
}

void EditView::hideSelectedState() {
    deleteButton->setHidden(true);
    selectionOKButton->setHidden(true);
}

void EditView::hideLoading() {
    activityIndicatorView->stopAnimating();
    activityIndicatorView->setHidden(true);
}

void EditView::showLoading() {
    bringSubviewToFront(activityIndicatorView);
    activityIndicatorView->setHidden(false);
    activityIndicatorView->startAnimating();
}

void EditView::showDeleteTooltip(double visibleDuration) {
    bringSubviewToFront(deleteTooltip);
    deleteTooltip->setHidden(false);
    std::weak_ptr<sdk::Label> weak = deleteTooltip;
    sdk::DispatchQueue::main().asyncAfter(0.2 + visibleDuration, [weak] {
        if (auto t = weak.lock()) t->setHidden(true);
    });
}

}  // namespace Rovada
