// Label.cpp — the text label.
#include <sdk/ui/Label.h>

#include <algorithm>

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
    std::size_t lines = 1, longest = 0, current = 0;
    for (std::size_t i = 0; i < text_.size();) {
        auto c = static_cast<unsigned char>(text_[i]);
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (text_[i] == '\n') {
            ++lines;
            longest = std::max(longest, current);
            current = 0;
        } else {
            ++current;
        }
        i += len;
    }
    longest = std::max(longest, current);
    if (numberOfLines > 0) lines = std::min<std::size_t>(lines, static_cast<std::size_t>(numberOfLines));
    double lineHeight = font.pointSize * 1.2;
    return Size{static_cast<double>(longest) * font.pointSize * 0.55, static_cast<double>(lines) * lineHeight};
}

std::vector<std::string> Label::describedStates() const {
    if (!isEnabled) return {"disabled"};
    return {};
}

}  // namespace sdk
