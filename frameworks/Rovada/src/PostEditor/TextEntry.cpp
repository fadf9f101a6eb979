// TextEntry.cpp — the text entry panel and its colour bar.
#include "TextEntry.h"

#include <algorithm>


#include <VizDS/VizDS.h>

#include <Rovada/RovadaServices.h>
#include <Rovada/ViewExtensions.h>

namespace Rovada {

namespace {
using sdk::Constraint;

// The icon buttons have no title, so this text is what a screen reader has to speak. On the font
// button it stays the same while the visible title changes with the weight.
void name(sdk::Button& button, const char* text) {
    button.accessibilityIdentifier = text;
    button.accessibilityLabel = text;
}

// The panel's round white buttons share their look.
void roundWhite(sdk::Button& button) {
    // Half of buttonSide (32), which makes the two square icon buttons circles. The wider font
    // button gets fully rounded ends from the same value, so the radius must change together with
    // buttonSide.
    button.setCornerRadius(16);
    button.setBackgroundColor(sdk::Color::whiteColor());
    dropShadow(button, sdk::Color::black(), 0.14, {0, 2}, 2);
}

std::shared_ptr<sdk::Button> iconButton(const char* image, const char* accessibility) {
    auto button = sdk::Button::make(sdk::Button::Type::custom);
    button->setImage(image::resource(image, "png"));
    // Leaves the icon 24 by 24 inside a 32 by 32 button.
    button->imageEdgeInsets = {4, 4, 4, 4};
    roundWhite(*button);
    name(*button, accessibility);
    return button;
}

void append(std::vector<std::shared_ptr<Constraint>>& into, const std::vector<std::shared_ptr<Constraint>>& more) {
    into.insert(into.end(), more.begin(), more.end());
}
}  // namespace

// The colour bar.

ColorPickerInputAcessoryView::ColorPickerInputAcessoryView() {
    colorsStackView->axis = sdk::StackView::Axis::horizontal;
    colorsStackView->distribution = sdk::StackView::Distribution::fill;
    colorsStackView->spacing = 10;
    // The stack is placed by the constraints of setupConstraints. Left on, its autoresizing mask
    // would add constraints of its own that conflict with them.
    colorsStackView->translatesAutoresizingMaskIntoConstraints = false;
    setBackgroundColor(sdk::Color::clear());
}

// Replaces the whole set. Both lists are emptied before setupView, because buildViewHierarchy adds
// one swatch per colour to whatever is there: 3 colours followed by 5 end as 5 swatches,
// textColor.0 to textColor.4. The removed swatches' constraints stay in constraints_ until
// setupConstraints deactivates them.
void ColorPickerInputAcessoryView::setupColors(const std::vector<std::string>& colorsHexs) {
    colors_.clear();
    for (const auto& hex : colorsHexs) colors_.push_back(color::fromHexString(hex, 1));
    for (const auto& swatch : swatches_) swatch->removeFromSuperview();
    swatches_.clear();
    setupView();
}

// Can run again for the stack, which is added once, but not for the swatches: it expects swatches_
// to be empty. It needs the bar to be owned by a shared_ptr, so it cannot be reached from the
// constructor.
void ColorPickerInputAcessoryView::buildViewHierarchy() {
    if (colorsStackView->superview().get() != this) addSubview(colorsStackView);
    auto self = std::static_pointer_cast<ColorPickerInputAcessoryView>(shared_from_this());
    for (const auto& color : colors_) {
        auto swatch = SelectableColorView::make(color);
        swatch->delegate = std::static_pointer_cast<SelectableColorViewDelegate>(self);
        swatch->translatesAutoresizingMaskIntoConstraints = false;
        // The size is read before the push, so numbering starts at 0 and follows the order of the
        // colours.
        swatch->accessibilityIdentifier = "textColor." + std::to_string(swatches_.size());
        swatches_.push_back(swatch);
        colorsStackView->addArrangedSubview(swatch);
    }
}

void ColorPickerInputAcessoryView::setupConstraints() {
    // The previous set must go first, since a second call would otherwise leave the old
    // constraints active beside the new ones.
    Constraint::deactivate(constraints_);
    constraints_.clear();
    for (const auto& swatch : swatches_) append(constraints_, anchor(*swatch, std::nullopt, swatchSide));
    auto stack = colorsStackView;
    // The bottom gap of 15 in a bar 45 high leaves 30, exactly one swatch side. The width is only
    // capped: 5 swatches take 5 * 30 + 4 * 10 = 190 and sit centred. On a bar 320 wide 8 swatches
    // need 310 and fit, while 9 would need 350.
    std::vector<std::shared_ptr<Constraint>> own{
        stack->widthAnchor().constraintLessThanOrEqualTo(widthAnchor()),
        stack->centerXAnchor().constraintEqualTo(centerXAnchor()),
        stack->topAnchor().constraintEqualTo(topAnchor()),
        stack->bottomAnchor().constraintEqualTo(bottomAnchor(), -15),
    };
    Constraint::activate(own);
    // Kept with the swatch constraints so that the next call can deactivate both groups together.
    append(constraints_, own);
    setNeedsLayout();
}

void ColorPickerInputAcessoryView::setupAdditionalConfiguration() { setBackgroundColor(sdk::Color::clear()); }

void ColorPickerInputAcessoryView::layoutSubviews() {
    sdk::View::layoutSubviews();
    // The swatches' round shapes follow the size they were given.
    for (const auto& swatch : swatches_) swatch->layoutSubviews();
}

// Walks the whole list so that the former choice loses its ring too. A colour that matches no
// swatch leaves none ringed, as when a text comes back in a colour the bar does not offer.
void ColorPickerInputAcessoryView::markSelected(const sdk::Color& color) {
    for (const auto& swatch : swatches_) {
        swatch->isSelected = swatch->color() == color;
        swatch->changeVisualState();
    }
}

// The ring moves even when no delegate is left to hear of the choice.
void ColorPickerInputAcessoryView::didSelect(const sdk::Color& color) {
    if (auto d = delegate.lock()) d->didSelectColor(color);
    markSelected(color);
}

// The panel.

std::shared_ptr<CurrentEditView> CurrentEditView::make() {
    // The wiring is done here and not in a constructor because the colour bar's delegate and the
    // button actions need a shared_ptr to the panel, which exists only after make_shared returns.
    auto panel = std::make_shared<CurrentEditView>();
    panel->cancelButton = iconButton("icon_outlined_viz_ic_close", "Cancelar adição do texto");
    panel->doneButton = iconButton("icon_outlined_viz_ic_done", "Concluir edição");
    panel->fontButton = sdk::Button::make(sdk::Button::Type::custom);
    panel->fontButton->setTitle("BOLD");
    panel->fontButton->titleLabel()->font = sdk::Font::namedOrSystem("Roboto-Medium", 14, sdk::Font::Weight::medium);
    panel->fontButton->setTitleColor(VizDS::VizColors::highEmphasis());
    roundWhite(*panel->fontButton);
    name(*panel->fontButton, "Fonte fina ou forte");

    panel->colorPicker = std::make_shared<ColorPickerInputAcessoryView>();
    // A new panel has not been laid out, so this width is provisional. didButtonAddText sets the
    // frame again from the panel's real width.
    panel->colorPicker->setFrame({{0, 0}, {panel->frame().size.width, ColorPickerInputAcessoryView::height}});
    panel->colorPicker->delegate = std::static_pointer_cast<ColorPickerInputAcessoryViewDelegate>(panel);

    auto text = std::make_shared<sdk::TextView>();
    text->setBackgroundColor(sdk::Color::clear());
    text->isUserInteractionEnabled = true;
    text->isScrollEnabled = true;
    text->showsVerticalScrollIndicator = false;
    text->showsHorizontalScrollIndicator = false;
    text->textAlignment = sdk::TextAlignment::right;
    text->setTintColor(VizDS::VizColors::primary());
    text->textColor = color::fromHexString("333333", 1);
    text->accessibilityIdentifier = "Digite o seu texto";
    text->accessibilityLabel = "Digite o seu texto";
    text->inputAccessoryView = panel->colorPicker;
    panel->textView = text;
    // The buttons answer from the start, wherever the panel is shown.
    std::weak_ptr<CurrentEditView> weak = panel;
    // The panel owns the buttons and the buttons own these actions, so a strong capture would form
    // a cycle and the panel would never be freed. With the weak one, a tap after the panel is gone
    // does nothing.
    auto bind = [weak](const std::shared_ptr<sdk::Button>& b, void (CurrentEditView::*m)()) {
        b->addAction([weak, m](sdk::Control&) {
            if (auto s = weak.lock()) ((*s).*m)();
        }, sdk::ControlEvent::touchUpInside);
    };
    bind(panel->cancelButton, &CurrentEditView::didTapInCancelButton);
    bind(panel->doneButton, &CurrentEditView::didTapInDoneButton);
    bind(panel->fontButton, &CurrentEditView::didTapInFontButton);
    panel->setHidden(true);
    return panel;
}

// fontColorsHex is just the record of the strings. Assigning it directly leaves the swatches as
// they were, so colours have to be changed through this method.
void CurrentEditView::setFontColorsHex(const std::vector<std::string>& colors) {
    fontColorsHex = colors;
    colorPicker->setupColors(colors);
}

void CurrentEditView::buildViewHierarchy() {
    // The superview test lets the host add the parts itself, before or after this call, without
    // their being added twice.
    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{cancelButton, doneButton, fontButton, textView})
        if (v->superview().get() != this) addSubview(v);
    bringSubviewToFront(textView);
}

// Cancel and done in the top corners 16 points below the safe area, the font switch between
// them 44 points from each, and the text view across the panel from 30 points under them to 10
// points below its middle. The panel places them itself on every layout (its safe area is only
// known once it stands over its surface).
void CurrentEditView::setupConstraints() {
    // The opposite of the colour bar: these parts get their frames by hand in layoutSubviews, so
    // the layout system must take the frames as given and not wait for constraints.
    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{cancelButton, doneButton, fontButton, textView})
        v->translatesAutoresizingMaskIntoConstraints = true;
    setNeedsLayout();
}

void CurrentEditView::layoutSubviews() {
    sdk::View::layoutSubviews();
    const auto size = bounds().size;
    double safeTop = safeAreaInsets().top;
    // The surface under the panel knows the screen's safe area; the panel covers it from its top.
    if (auto surface = superview()) safeTop = std::max(safeTop, surface->safeAreaInsets().top - frame().origin.y);
    const double top = std::max(0.0, safeTop) + 16;
    cancelButton->setFrame({16, top, buttonSide, buttonSide});
    doneButton->setFrame({size.width - 16 - buttonSide, top, buttonSide, buttonSide});
    // 16 + 32 + 44 = 92, used on both sides: a panel 390 wide gives the font button 206. At 184 or
    // less the width stops at 0 instead of turning negative.
    const double fontX = 16 + buttonSide + 44;
    fontButton->setFrame({fontX, top, std::max(0.0, size.width - 2 * fontX), buttonSide});
    // With top at 63, the text starts at 63 + 32 + 30 = 125. In a panel 844 high its height is 422
    // + 10 - 125 = 307, so it ends at 432, ten points below the middle. A panel too low for that
    // gets height 0.
    const double textTop = top + buttonSide + 30;
    textView->setFrame({0, textTop, size.width, std::max(0.0, size.height / 2 + 10 - textTop)});
}

void CurrentEditView::setupAdditionalConfiguration() {
    setBackgroundColor(VizDS::VizColors::highEmphasis().withAlphaComponent(0.56));
    // Two casts are needed: View and TextViewDelegate are unrelated bases, so the pointer goes
    // down to CurrentEditView first and from there up to the delegate type.
    textView->delegate = std::static_pointer_cast<sdk::TextViewDelegate>(std::static_pointer_cast<CurrentEditView>(shared_from_this()));
}

// Opens the panel for a new text (empty) or an existing one. The current... fields are a snapshot
// for cancel to hand back, while textWeight and the text view hold the working values that the
// user changes.
void CurrentEditView::didButtonAddText(const std::string& text, int weight, const sdk::Color& color) {
    setHidden(false);
    textView->setText(text);
    textView->font = VizDS::VizFonts::font(4, weight);
    textView->textColor = color;
    currentText = text;
    currentColor = color;
    currentTextWeight = weight;
    // Must precede changeTextWeight, which reads textWeight for the fonts and the button title.
    textWeight = weight;
    changeTextWeight();
    didSelectColor(color);
    // didSelectColor just recolours the text, so the ring in the bar has to be moved separately.
    colorPicker->markSelected(color);
    isEditingAgain = !text.empty();
    // Shown, the panel places its parts for where it stands now.
    setNeedsLayout();
    layoutIfNeeded();
    // The bar takes the panel's width once the panel has one.
    if (frame().size.width > 0)
        colorPicker->setFrame({{0, 0}, {frame().size.width, ColorPickerInputAcessoryView::height}});
    textView->becomeFirstResponder();
    textView->textAlignment = sdk::TextAlignment::center;
}

void CurrentEditView::changeTextWeight() {
    // Any weight other than 2 counts as light for the title, while the fonts below use the number
    // as it is.
    const bool strong = textWeight == 2;
    const char* title = nullptr;
    switch (RovadaServices::language) {
        case RovadaCore::Language::brazil: title = strong ? "LETRAS FORTES" : "LETRAS FINAS"; break;
        case RovadaCore::Language::malaysia: title = strong ? "BOLD" : "LIGHT"; break;
        default: title = strong ? "NEGRITA" : "NORMAL"; break;
    }
    textView->font = VizDS::VizFonts::font(4, textWeight);
    fontButton->titleLabel()->font = VizDS::VizFonts::font(5, textWeight);
    fontButton->setTitle(title);
}

void CurrentEditView::didTapInDoneButton() {
    // Text, colour and weight are read before the delegate runs, so nothing it does to the panel
    // can alter what is reported.
    const auto text = textView->text();
    const auto color = textView->textColor;
    const auto weight = textWeight;
    if (auto d = delegate.lock()) {
        // An empty text is reported as a cancel, even when an existing text was being edited, and
        // the snapshot is not handed back. A text of spaces alone is not empty and goes through as
        // done.
        if (!text.empty()) d->didTapInDoneButton(text, textView->contentSize(), weight, color);
        else d->didTapInCancelButton();
    }
    endEditing(true);
    setHidden(true);
}

void CurrentEditView::didTapInCancelButton() {
    // Closing comes before the delegate test, so the panel goes away even when nobody listens.
    setHidden(true);
    endEditing(true);
    auto d = delegate.lock();
    if (!d) return;
    // Editing again, the text gets back exactly what it had.
    if (isEditingAgain) d->didTapInDoneButton(currentText, textView->frame().size, currentTextWeight, currentColor);
    else d->didTapInCancelButton();
}

void CurrentEditView::didTapInFontButton() {
    // Whatever is not 2 becomes 2, so the first tap on a weight of 1 gives bold. The snapshot
    // weight is left alone, which lets cancel undo the switch.
    textWeight = textWeight == 2 ? 0 : 2;
    changeTextWeight();
}

void CurrentEditView::textViewDidBeginEditing(sdk::TextView& view) { view.textAlignment = sdk::TextAlignment::center; }

void CurrentEditView::didSelectColor(const sdk::Color& color) { textView->textColor = color; }

}  // namespace Rovada
