// Label.cpp — the text label.
#include <sdk/ui/Label.h>

#include <algorithm>

#include <sdk/ui/TextMeasurement.h>

namespace sdk {

Label::Label() { isUserInteractionEnabled = false; }

Label::Label(Rect frame) : View(frame) { isUserInteractionEnabled = false; }

void Label::setText(std::string text) {
    text_ = std::move(text);
    attributed_.reset();
    invalidateIntrinsicContentSize();
}

void Label::setAttributedText(std::optional<AttributedString> text) {
    attributed_ = std::move(text);
    text_ = attributed_ ? attributed_->string() : std::string{};
    invalidateIntrinsicContentSize();
}

Size Label::intrinsicContentSize() const {
    if (text_.empty()) return Size{0, 0};
    return TextMeasurement::measure(text_, font, preferredMaxLayoutWidth, numberOfLines);
}

Size Label::sizeThatFits(Size size) const {
    if (text_.empty()) return Size{0, 0};
    const double width = numberOfLines == 1 ? 0 : (size.width > 0 ? size.width : preferredMaxLayoutWidth);
    return TextMeasurement::measure(text_, font, width, numberOfLines);
}

std::vector<std::string> Label::describedStates() const {
    if (!isEnabled) return {"disabled"};
    return {};
}

}  // namespace sdk
