// CanvasElements.cpp — the canvas elements and the toast.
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
    messageLabel_->setText(byLanguage("Item excluído", "Item deleted", "Objeto eliminado"));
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

}  // namespace Rovada
