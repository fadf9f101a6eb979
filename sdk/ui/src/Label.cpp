// Label.cpp — the text label.
#include <sdk/ui/Label.h>

#include <algorithm>
#include <cmath>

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

namespace {
// The smallest share of its size a shrinking label's text is set at: a factor of 0 lets it
// shrink as far as it must, which the drawing holds to a hundredth.
double smallestScale(double minimumScaleFactor) {
    return std::clamp(minimumScaleFactor, 0.01, 1.0);
}
}  // namespace

double Label::lineSpacing() const {
    if (!attributed_ || attributed_->length() == 0) return 0;
    const double spacing = attributed_->attributes(0).lineSpacing.value_or(0);
    return spacing > 0 && std::isfinite(spacing) ? spacing : 0;
}

Font Label::fontFitting(double width) const {
    const std::string& text = text_;
    if (!shrinksToFitWidth() || text.empty() || !(width > 0)) return font;
    const double natural = TextMeasurement::measure(text, font, 0, 1).width;
    if (natural <= width) return font;
    const double smallest = smallestScale(minimumScaleFactor);
    double scale = std::max(smallest, width / natural);
    Font fitted = font;
    fitted.pointSize = font.pointSize * scale;
    // A text's width does not follow its size exactly (its measure is rounded up to whole
    // points): a few steps settle on the largest size whose line fits.
    for (int step = 0; step < 4 && scale > smallest; ++step) {
        const double measured = TextMeasurement::measure(text, fitted, 0, 1).width;
        if (measured <= width) break;
        scale = std::max(smallest, scale * (width / measured) - 0.002);
        fitted.pointSize = font.pointSize * scale;
    }
    return fitted;
}

Size Label::intrinsicContentSize() const {
    if (text_.empty()) return Size{0, 0};
    if (shrinksToFitWidth() && bounds().width() > 0) {
        // The height stays the line's at the label's own size, as the text stands centred in it.
        const Size natural = TextMeasurement::measure(text_, font, 0, 1);
        return Size{TextMeasurement::measure(text_, fontFitting(bounds().width()), 0, 1).width, natural.height};
    }
    return TextMeasurement::measure(text_, font, preferredMaxLayoutWidth, numberOfLines, lineSpacing());
}

Size Label::sizeThatFits(Size size) const {
    if (text_.empty()) return Size{0, 0};
    if (shrinksToFitWidth() && size.width > 0) {
        const Size natural = TextMeasurement::measure(text_, font, 0, 1);
        return Size{TextMeasurement::measure(text_, fontFitting(size.width), 0, 1).width, natural.height};
    }
    const double width = numberOfLines == 1 ? 0 : (size.width > 0 ? size.width : preferredMaxLayoutWidth);
    return TextMeasurement::measure(text_, font, width, numberOfLines, lineSpacing());
}

std::vector<std::string> Label::describedStates() const {
    if (!isEnabled) return {"disabled"};
    return {};
}

}  // namespace sdk
