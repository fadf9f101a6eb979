// TextEntry.cpp — the text entry panel and its colour bar.
#include "TextEntry.h"

#include <Rovada/RovadaServices.h>

namespace Rovada {

namespace {
void name(sdk::Button& button, const char* text) {
    button.accessibilityIdentifier = text;
    button.accessibilityLabel = text;
}
}  // namespace

void ColorPickerInputAcessoryView::setupColors(const std::vector<std::string>& colorsHexs) {
    colors_.clear();
    for (const auto& hex : colorsHexs) colors_.push_back(sdk::Color::hex(hex));
    for (const auto& swatch : swatches_) swatch->removeFromSuperview();
    swatches_.clear();
    auto self = std::static_pointer_cast<ColorPickerInputAcessoryView>(shared_from_this());
    double x = 0;
    for (const auto& color : colors_) {
        auto swatch = SelectableColorView::make(color);
        swatch->delegate = std::static_pointer_cast<SelectableColorViewDelegate>(self);
        swatch->setFrame({{x, 0}, {30, 30}});
        x += 40;
        swatches_.push_back(swatch);
        addSubview(swatch);
    }
    setBackgroundColor(sdk::Color::clear());
}

void ColorPickerInputAcessoryView::didSelect(const sdk::Color& color) {
    if (onSelectColor) onSelectColor(color);
    for (const auto& swatch : swatches_) {
        swatch->isSelected = swatch->color() == color;
        swatch->changeVisualState();
    }
}

std::shared_ptr<CurrentEditView> CurrentEditView::make() {
    auto panel = std::make_shared<CurrentEditView>();
    panel->setBackgroundColor(sdk::Color::rgba(0, 0, 0, 0.6));
    panel->textView = std::make_shared<sdk::TextView>();
    panel->cancelButton = sdk::Button::make();
    name(*panel->cancelButton, "Cancelar adição do texto");
    panel->doneButton = sdk::Button::make();
    name(*panel->doneButton, "Concluir edição");
    panel->fontButton = sdk::Button::make();
    panel->fontButton->setTitle("BOLD");
    name(*panel->fontButton, "Fonte fina ou forte");
    panel->colorPicker = std::make_shared<ColorPickerInputAcessoryView>();
    std::weak_ptr<CurrentEditView> weak = panel;
    auto bind = [weak](const std::shared_ptr<sdk::Button>& b, void (CurrentEditView::*m)()) {
        b->addAction([weak, m](sdk::Control&) {
            if (auto s = weak.lock()) ((*s).*m)();
        }, sdk::ControlEvent::touchUpInside);
    };
    bind(panel->cancelButton, &CurrentEditView::didTapInCancelButton);
    bind(panel->doneButton, &CurrentEditView::didTapInDoneButton);
    bind(panel->fontButton, &CurrentEditView::didTapInFontButton);
    panel->colorPicker->onSelectColor = [weak](const sdk::Color& color) {
        if (auto s = weak.lock()) s->textColor = color;
    };
    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{panel->cancelButton, panel->doneButton,
                                                                          panel->fontButton, panel->textView,
                                                                          panel->colorPicker})
        panel->addSubview(v);
    panel->setHidden(true);
    return panel;
}

void CurrentEditView::didButtonAddText(const std::string& text, int weight, const sdk::Color& color) {
    currentText = text;
    currentTextWeight = weight;
    currentColor = color;
    isEditingAgain = !text.empty();
    textWeight = weight;
    textView->setText(text);
    textColor = color;
    changeTextWeight();
    setHidden(false);
}

void CurrentEditView::changeTextWeight() {
    const bool strong = textWeight == 2;
    const char* title = nullptr;
    switch (RovadaServices::language) {
        case RovadaCore::Language::brazil: title = strong ? "LETRAS FORTES" : "LETRAS FINAS"; break;
        case RovadaCore::Language::malaysia: title = strong ? "BOLD" : "LIGHT"; break;
        default: title = strong ? "NEGRITA" : "NORMAL"; break;
    }
    fontButton->setTitle(title);
}

void CurrentEditView::didTapInDoneButton() {
    const auto text = textView->text();
    setHidden(true);
    auto d = delegate.lock();
    if (!d) return;
    if (!text.empty()) d->didTapInDoneButton(text, textWeight, textColor);
    else d->didTapInCancelButton();
}

void CurrentEditView::didTapInCancelButton() {
    setHidden(true);
    auto d = delegate.lock();
    if (!d) return;
    // Editing again, the text gets back exactly what it had.
    if (isEditingAgain) d->didTapInDoneButton(currentText, currentTextWeight, currentColor);
    else d->didTapInCancelButton();
}

void CurrentEditView::didTapInFontButton() {
    textWeight = textWeight == 2 ? 0 : 2;
    changeTextWeight();
}

}  // namespace Rovada
