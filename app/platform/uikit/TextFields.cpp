// TextFields.cpp — layout and password mode of the titled fields; the copyable label.
#include "platform/uikit/TextFields.h"

#include <VizDS/VizDS.h>
#include <sdk/system/Pasteboard.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/MenuController.h>

#include "platform/uikit/ColorExtensions.h"

namespace Zadovov {

// Builds a titled text field with a bordered box, an error line and an eye button that hides or
// reveals the text, and a label that offers to copy its own text. The constructor only styles the
// parts; layout() adds and constrains them, and the make() factories run both. Password mode comes
// after that, since it replaces a constraint made by layout() and needs the field to be owned by a
// shared_ptr. The two concrete fields share all this code and differ through the Look they pass
// up, whose flags steer the update and password methods.
TitledTextField::TitledTextField(Look look) : textFieldContainerBorderColor(look.borderColor()), look_(std::move(look)) {
    textFieldContainerView->translatesAutoresizingMaskIntoConstraints = false;
    textFieldContainerView->setBorder(1, textFieldContainerBorderColor);
    textFieldContainerView->setCornerRadius(5);
    titleLabel->font = sdk::Font::systemFont(15);
    titleLabel->textAlignment = sdk::TextAlignment::left;
    titleLabel->textColor = look_.titleColor();
    titleLabel->translatesAutoresizingMaskIntoConstraints = false;
    messageErrorLabel->font = sdk::Font::systemFont(13);
    messageErrorLabel->textColor = look_.errorColor();
    messageErrorLabel->numberOfLines = 2;
    messageErrorLabel->translatesAutoresizingMaskIntoConstraints = false;
    observePassButton->setImage(sdk::Image::named("ic-eye-closed"), sdk::normal);
    observePassButton->translatesAutoresizingMaskIntoConstraints = false;
    textField->font = sdk::Font::systemFont(16);
    textField->textColor = colorFromHex("#333333");
    textField->autocorrectionEnabled = false;
    textField->translatesAutoresizingMaskIntoConstraints = false;
}

// Run once, after construction. The parts are chained from top to bottom, so the field gets its
// height from them: 20 + 10 + 48 + 5 = 83 points plus the error label.
void TitledTextField::layout() {
    // Views join the hierarchy before any constraint is activated, because a constraint needs its
    // two views to share an ancestor.
    addSubview(titleLabel);
    addSubview(textFieldContainerView);
    textFieldContainerView->addSubview(textField);
    addSubview(messageErrorLabel);
    // Kept as a member so that setSecureEntry() can release it and make room for the eye button.
    trailingTextFieldContraint = textField->trailingAnchor().constraintEqualTo(textFieldContainerView->trailingAnchor());
    sdk::Constraint::activate(
        {titleLabel->topAnchor().constraintEqualTo(topAnchor()),
         titleLabel->leadingAnchor().constraintEqualTo(leadingAnchor(), 8),
         titleLabel->trailingAnchor().constraintEqualTo(trailingAnchor(), -8),
         titleLabel->heightAnchor().constraintEqualToConstant(20),
         textFieldContainerView->topAnchor().constraintEqualTo(titleLabel->bottomAnchor(), 10),
         textFieldContainerView->leadingAnchor().constraintEqualTo(leadingAnchor()),
         textFieldContainerView->trailingAnchor().constraintEqualTo(trailingAnchor()),
         textFieldContainerView->heightAnchor().constraintEqualToConstant(48),
         textField->topAnchor().constraintEqualTo(textFieldContainerView->topAnchor()),
         textField->bottomAnchor().constraintEqualTo(textFieldContainerView->bottomAnchor()),
         textField->leadingAnchor().constraintEqualTo(textFieldContainerView->leadingAnchor(), 16), trailingTextFieldContraint,
         messageErrorLabel->topAnchor().constraintEqualTo(textFieldContainerView->bottomAnchor(), 5),
         messageErrorLabel->leadingAnchor().constraintEqualTo(leadingAnchor(), 8),
         messageErrorLabel->trailingAnchor().constraintEqualTo(trailingAnchor(), -8),
         messageErrorLabel->bottomAnchor().constraintEqualTo(bottomAnchor())});
}

void TitledTextField::setTitle(std::string title) {
    title_ = std::move(title);
    titleLabel->setText(title_);
}

// With passwordModeOnlyWhenObserved set, only true enters password mode. Without it, a call with
// either value does, and the flag is merely recorded.
void TitledTextField::setObservePassword(bool value) {
    observePassword_ = value;
    if (value || !look_.passwordModeOnlyWhenObserved) setSecureEntry();
}

// Paints the stored error; no error becomes an empty string. The colour is read again only for
// looks that recolour, otherwise the one set at construction stays.
void TitledTextField::updateErrorText() {
    if (look_.recoloursOnUpdate) messageErrorLabel->textColor = look_.errorColor();
    messageErrorLabel->setText(error.value_or(""));
}

void TitledTextField::updateBorderColor() {
    // A look that recolours asks for its border colour afresh, while the others use
    // textFieldContainerBorderColor, so a value assigned to that member shows up here.
    const sdk::Color plain = look_.recoloursOnUpdate ? look_.borderColor() : textFieldContainerBorderColor;
    textFieldContainerView->layer()->borderColor = applyBorderError ? look_.errorBorderColor() : plain;
}

// Can be called repeatedly: the text is hidden again each time, but the action and the button are
// added once.
void TitledTextField::setSecureEntry() {
    isSecureEntry = true;
    textField->isSecureTextEntry = true;
    textField->textColor = look_.hiddenTextColor();
    // Without this flag each call would add another action, and with two of them a tap would
    // toggle twice and change nothing.
    if (!eyeWired_) {
        eyeWired_ = true;
        // The field owns the button and the button owns the action, so a strong pointer here would
        // keep the field alive forever.
        std::weak_ptr<sdk::View> weak = shared_from_this();
        observePassButton->addAction(
            [weak](sdk::Control&) {
                if (auto self = std::dynamic_pointer_cast<TitledTextField>(weak.lock())) self->didTouchObservePassButton();
            },
            sdk::ControlEvent::touchUpInside);
    }
    // Released before the new constraints go in, because the text field cannot end at the
    // container's edge and at the button at the same time. Afterwards it ends 43 points short of
    // the edge: 35 for the button and 8 for the margin.
    if (trailingTextFieldContraint) trailingTextFieldContraint->setActive(false);
    if (observePassButton->superview() != textFieldContainerView) {
        textFieldContainerView->addSubview(observePassButton);
        sdk::Constraint::activate(
            {observePassButton->topAnchor().constraintEqualTo(textFieldContainerView->topAnchor()),
             observePassButton->bottomAnchor().constraintEqualTo(textFieldContainerView->bottomAnchor()),
             observePassButton->trailingAnchor().constraintEqualTo(textFieldContainerView->trailingAnchor(), -8),
             observePassButton->widthAnchor().constraintEqualToConstant(35),
             observePassButton->leadingAnchor().constraintEqualTo(textField->trailingAnchor())});
    }
}

void TitledTextField::didTouchObservePassButton() {
    // An unset state counts as hidden, so the first tap reveals the text: value_or(true) gives
    // true, and its negation makes hidden false.
    const bool hidden = !isSecureEntry.value_or(true);
    isSecureEntry = hidden;
    textField->isSecureTextEntry = hidden;
    textField->textColor = hidden ? look_.hiddenTextColor() : look_.shownTextColor;
    // Looks without this flag keep the same icon in both states; the text colour and the masking
    // still change.
    if (look_.eyeImageFollowsState) {
        observePassButton->setImage(sdk::Image::named(hidden ? "ic-eye-closed" : "ic-eye"), sdk::normal);
    }
}

// The design-system colours are passed as functions, not values, so each update can fetch the
// current one. All three behaviour flags are on.
DefaultTextField::DefaultTextField()
    : TitledTextField(Look{&VizDS::VizColors::mediumEmphasis, &VizDS::VizColors::alert, &VizDS::VizColors::lowEmphasis,
                           &VizDS::VizColors::alert, &VizDS::VizColors::primary, colorFromHex("#333333"), true, true, true}) {}

// Use this instead of the constructor, which leaves the parts without superviews or constraints.
std::shared_ptr<DefaultTextField> DefaultTextField::make() {
    auto f = std::make_shared<DefaultTextField>();
    f->layout();
    return f;
}

namespace {
// Wraps a constant colour as a role, so a fixed palette fits the same Look as the design system.
// The hex text is parsed once, and each call returns the stored colour.
TitledTextField::ColorRole fixed(const char* hex) {
    return [color = colorFromHex(hex)] { return color; };
}
}  // namespace

// All three behaviour flags are off: colours are not fetched again on updates, the eye icon stays
// the same, and any setObservePassword() call enters password mode.
JXTextField::JXTextField()
    : TitledTextField(Look{fixed("#333333"), fixed("#ED743E"), fixed("#333333"), fixed("#ED743E"), fixed("#F5A828"),
                           colorFromHex("#333333"), false, false, false}) {}

std::shared_ptr<JXTextField> JXTextField::make() {
    auto f = std::make_shared<JXTextField>();
    f->layout();
    return f;
}

// The value is stored first, because updateErrorText() reads it inside the cross-fade. Passing
// nullopt fades the message out.
void JXTextField::setError(std::optional<std::string> text) {
    error = std::move(text);
    sdk::View::transition(messageErrorLabel, 0.25, sdk::transitionCrossDissolve, [this] { updateErrorText(); });
}

void JXTextField::setApplyBorderError(bool value) {
    applyBorderError = value;
    sdk::View::transition(messageErrorLabel, 0.25, sdk::transitionCrossDissolve, [this] { updateBorderColor(); });
}

std::shared_ptr<ZVCopyableLabel> ZVCopyableLabel::make() {
    auto label = std::make_shared<ZVCopyableLabel>();
    // UIKit labels ignore touches by default, so the long press depends on this.
    label->isUserInteractionEnabled = true;
    // The label owns the recognizer, which owns this closure; a weak pointer avoids a cycle that
    // would keep the label alive.
    std::weak_ptr<sdk::View> weak = label;
    label->addGestureRecognizer(std::make_shared<sdk::LongPressGestureRecognizer>([weak](sdk::GestureRecognizer&) {
        if (auto self = std::dynamic_pointer_cast<ZVCopyableLabel>(weak.lock())) self->showMenu();
    }));
    return label;
}

// The long-press handler does not look at the gesture's state, so one press may call this several
// times; the visibility check keeps an open menu from being shown again.
void ZVCopyableLabel::showMenu() {
    // In UIKit, the menu finds its actions through the first responder, so the label takes that
    // role before the menu appears.
    becomeFirstResponder();
    auto& menu = sdk::MenuController::shared();
    if (!menu.isMenuVisible()) menu.showMenu(shared_from_this(), bounds(), true);
}

// Puts the label's whole text on the general pasteboard, replacing what was there, and then closes
// the menu.
void ZVCopyableLabel::copy() {
    sdk::Pasteboard::general().setString(text());
    sdk::MenuController::shared().hideMenu(true);
}

}  // namespace Zadovov
