// Buttons.cpp — the looks of the styled buttons.
#include "platform/uikit/Buttons.h"

#include <algorithm>

#include <VizDS/VizDS.h>

#include "platform/uikit/ColorExtensions.h"

namespace Zadovov {

// Styles two button classes in two steps, a shared base and then the colours of the button's type,
// and insets a label's text. The base has to come first, because some types replace its corner
// radius of 5 with 8. Both steps run in the constructor and again in awakeFromNib. Highlighting
// later changes only the background, and only for some types.
DefaultButton::DefaultButton() : sdk::Button(sdk::Button::Type::custom) {
    setupDefaults();
    applyType();
}

void DefaultButton::setupDefaults() {
    titleLabel()->font = sdk::Font::systemFont(15);
    setCornerRadius(5);
    setShadow(sdk::Color::gray(), 0.5, {0, 2}, 4);
    // The shadow is drawn outside the button's bounds, so clipping would cut it off.
    setClipsToBounds(false);
}

// Each case sets only what differs from the base; a new type that needs another font or shadow has
// to set it here.
void DefaultButton::applyType() {
    switch (typeButton) {
        case DefaultButtonType::standard:
            setBackgroundColor(VizDS::VizColors::primary());
            setTitleColor(VizDS::VizColors::onPrimary(), sdk::normal);
            setTitleShadowColor(VizDS::VizColors::onPrimary(), sdk::highlighted);
            break;
        case DefaultButtonType::custom:
            setBackgroundColor(sdk::Color::whiteColor());
            setTitleColor(sdk::Color::black(), sdk::normal);
            break;
        case DefaultButtonType::transparent:
            setBackgroundColor(sdk::Color::clear());
            setTitleColor(sdk::Color::whiteColor(), sdk::normal);
            setBorder(0.8, sdk::Color::whiteColor());
            setCornerRadius(8);
            break;
        case DefaultButtonType::zododSecondForm:
            setBackgroundColor(sdk::Color::whiteColor());
            setTitleColor(colorFromHex("#f4ab34"), sdk::normal);
            setBorder(0.8, colorFromHex("#f4ab34"));
            setCornerRadius(8);
            break;
    }
}

// The type may have been set from the interface file after the constructor ran, so the look is
// applied again for the type now in place.
void DefaultButton::awakeFromNib() {
    setupDefaults();
    applyType();
}

// The base class keeps the highlighted state; only the standard type also swaps its background,
// and the other types keep theirs.
void DefaultButton::setHighlighted(bool highlighted) {
    sdk::Button::setHighlighted(highlighted);
    if (typeButton == DefaultButtonType::standard) {
        setBackgroundColor(highlighted ? VizDS::VizColors::primaryLight() : VizDS::VizColors::primary());
    }
}

JXButton::JXButton() : sdk::Button(sdk::Button::Type::system) {
    applyBaseStyle();
    applyTypeStyle();
}

void JXButton::applyBaseStyle() {
    titleLabel()->font = sdk::Font::systemFont(15);
    setCornerRadius(5);
    setShadow(sdk::Color::systemGray(), 0.5, {0, 2}, 4);
    setClipsToBounds(false);
}

void JXButton::applyTypeStyle() {
    switch (typeButton) {
        case TypeButton::zodod:
            setBackgroundColor(colorFromHex("#f4ab34"));
            setTitleColor(sdk::Color::whiteColor(), sdk::normal);
            setTitleShadowColor(sdk::Color::whiteColor(), sdk::highlighted);
            break;
        case TypeButton::orv:
            setBackgroundColor(colorFromHex("#004236"));
            setTitleColor(sdk::Color::whiteColor(), sdk::normal);
            setTitleShadowColor(sdk::Color::whiteColor(), sdk::highlighted);
            break;
        case TypeButton::custom:
            setBackgroundColor(sdk::Color::whiteColor());
            setTitleColor(sdk::Color::black(), sdk::normal);
            break;
        case TypeButton::transparent:
            setBackgroundColor(sdk::Color::clear());
            setTitleColor(sdk::Color::whiteColor(), sdk::normal);
            setBorder(0.8, sdk::Color::whiteColor());
            setCornerRadius(8);
            break;
        case TypeButton::zododSecondForm:
            setBackgroundColor(sdk::Color::whiteColor());
            setTitleColor(colorFromHex("#f4ab34"), sdk::normal);
            setBorder(0.8, colorFromHex("#f4ab34"));
            setCornerRadius(8);
            break;
        // This type takes its colours from the design system, so they follow its palette, unlike
        // the fixed hexadecimal values above.
        case TypeButton::ds:
            setBackgroundColor(VizDS::VizColors::primary());
            setTitleColor(VizDS::VizColors::surface(), sdk::normal);
            setTitleShadowColor(VizDS::VizColors::surface(), sdk::highlighted);
            break;
    }
}

void JXButton::awakeFromNib() {
    applyBaseStyle();
    applyTypeStyle();
}

// Touches stop or resume at once, while the fade to half or full opacity takes 0.4 seconds. The
// button has to be owned by a shared pointer already, since shared_from_this throws otherwise;
// this rules out a call from the constructor.
void JXButton::setInteractionButton(bool enabled) {
    interaction_ = enabled;
    isUserInteractionEnabled = enabled;
    // The animation holds the button weakly, so a button released in the meantime is skipped and
    // not kept alive.
    std::weak_ptr<sdk::View> weak = shared_from_this();
    sdk::View::animate(0.4, [weak, enabled] {
        if (auto v = weak.lock()) v->setAlpha(enabled ? 1.0 : 0.5);
    });
}

void JXButton::setHighlighted(bool highlighted) {
    sdk::Button::setHighlighted(highlighted);
    // Only the first type has a different pressed colour. The next two set the same background in
    // both states, and the rest keep what applyTypeStyle gave them.
    switch (typeButton) {
        case TypeButton::zodod: setBackgroundColor(colorFromHex(highlighted ? "#E9AA25" : "#f4ab34")); break;
        case TypeButton::orv: setBackgroundColor(colorFromHex("#004236")); break;
        case TypeButton::ds: setBackgroundColor(VizDS::VizColors::primary()); break;
        default: break;
    }
}

sdk::Rect HeaderLabel::textRect() const { return textRect(bounds()); }

// The left edge moves in by the inset and the width shrinks by as much, so the right edge stays in
// place. Bounds narrower than the inset give a width of 0, not a negative one.
sdk::Rect HeaderLabel::textRect(sdk::Rect b) const {
    return {b.x() + kLeftInset, b.y(), std::max(0.0, b.width() - kLeftInset), b.height()};
}

}  // namespace Zadovov
