// CanvasElements.cpp — the canvas elements and the toast.
#include "CanvasElements.h"

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Color.h>

#include <VizDS/VizDS.h>

#include <Rovada/RovadaServices.h>
#include <Rovada/ViewExtensions.h>

namespace Rovada {
namespace {
const sdk::Color kBorder = sdk::Color::hex("#bbbbbb");

// Spanish is the fallback: every language other than the two named cases gets the third text.
const char* byLanguage(const char* pt, const char* en, const char* es) {
    switch (RovadaServices::language) {
        case RovadaCore::Language::brazil: return pt;
        case RovadaCore::Language::malaysia: return en;
        default: return es;
    }
}

}  // namespace

void ImageTextView::setSelected(bool selected) {
    // Setting the same state again leaves the layer untouched; only a real change switches the
    // border width between 0 and 1.
    if (selected == selected_) return;
    selected_ = selected;
    layer()->borderWidth = selected ? 1 : 0;
}

void StickerImageView::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    // Goes through externalBorder() rather than the field, because the layer may not exist until
    // the first change of selection.
    externalBorder()->borderWidth = selected ? 1 : 0;
}

// Builds the border on first use and hands back the same layer afterwards. Its width starts at 0,
// so creating it shows nothing until setSelected(true) sets 1.
const std::shared_ptr<sdk::Layer>& StickerImageView::externalBorder() {
    if (!border_) {
        border_ = sdk::Layer::make();
        const auto size = frame().size;
        // The frame is in the sticker's own coordinates and reaches 8 points past each side: a 100
        // by 60 sticker gets a 116 by 76 border at (-8, -8). The size is read once, at creation,
        // so the sticker needs its frame before the first call.
        border_->setFrame({-8, -8, size.width + 16, size.height + 16});
        border_->cornerRadius = 4;
        border_->borderColor = kBorder;
        border_->borderWidth = 0;
        layer()->addSublayer(border_);
    }
    return border_;
}

std::shared_ptr<FeedbackView> FeedbackView::make() {
    auto view = std::make_shared<FeedbackView>();
    view->setupView();
    // Starts transparent; show() is what makes it appear.
    view->setAlpha(0);
    return view;
}

void FeedbackView::buildViewHierarchy() {
    messageLabel_->textAlignment = sdk::TextAlignment::left;
    messageLabel_->textColor = sdk::Color::whiteColor();
    messageLabel_->font = VizDS::VizFonts::font(9, 0);
    // The language is read here, while the view is being built, so the label and the button keep
    // the texts chosen at that moment.
    messageLabel_->setText(byLanguage("Item excluído", "Item deleted", "Objeto eliminado"));
    undoButton_->setTitle(byLanguage("DESFAZER", "UNDO", "DESHACER"));
    undoButton_->titleLabel()->font = VizDS::VizFonts::font(9, 1);
    undoButton_->setTitleColor(VizDS::VizColors::primary());
    undoButton_->accessibilityIdentifier = "undoButton";
    addSubview(messageLabel_);
    addSubview(undoButton_);
}

// The message on the left and undo on the right, both 16 points from the top.
void FeedbackView::setupConstraints() {
    messageLabel_->translatesAutoresizingMaskIntoConstraints = false;
    undoButton_->translatesAutoresizingMaskIntoConstraints = false;
    anchor(*messageLabel_, topAnchor(), leadingAnchor(), std::nullopt, std::nullopt, sdk::EdgeInsets{16, 16, 0, 0});
    anchor(*messageLabel_, 16.0, std::nullopt);
    anchor(*undoButton_, topAnchor(), std::nullopt, std::nullopt, trailingAnchor(), sdk::EdgeInsets{16, 0, 0, 16});
    anchor(*undoButton_, 16.0, std::nullopt);
}

void FeedbackView::setupAdditionalConfiguration() {
    setBackgroundColor(color::fromHexString("#333333", 1));
    setCornerRadius(4);
}

// Every call schedules its own fade: a second deletion within the two seconds is still faded
// on the first call's schedule.
void FeedbackView::show() {
    setAlpha(1);
    // The delayed block holds the view weakly, so a waiting fade doesn't keep a discarded toast
    // alive; if the view is gone by then, the block returns without doing anything.
    std::weak_ptr<View> weak = weak_from_this();
    sdk::DispatchQueue::main().asyncAfter(visibleDuration, [weak] {
        auto self = weak.lock();
        if (!self) return;
        sdk::View::animate(fadeDuration, 0, sdk::allowUserInteraction, [self] { self->setAlpha(0); });
    });
}

}  // namespace Rovada
