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

Size Label::measured(const Font& in, double width, int lines) const {
    if (!attributed_ || attributed_->runs().empty()) return TextMeasurement::measure(text_, in, width, lines, lineSpacing());
    if (in.pointSize == font.pointSize || !(font.pointSize > 0))
        return TextMeasurement::measure(*attributed_, in, width, lines, lineSpacing());
    // Set smaller to fit: the ranges' own fonts shrink by the same share as the label's.
    const double scale = in.pointSize / font.pointSize;
    AttributedString scaled(attributed_->string());
    for (auto run : attributed_->runs()) {
        if (run.attributes.font) run.attributes.font->pointSize *= scale;
        scaled.addAttributes(run.attributes, run.range);
    }
    return TextMeasurement::measure(scaled, in, width, lines, lineSpacing());
}

double Label::lineSpacing() const {
    if (!attributed_ || attributed_->length() == 0) return 0;
    const auto& paragraph = attributed_->attributes(0);
    double spacing = paragraph.lineSpacing.value_or(0);
    spacing = spacing > 0 && std::isfinite(spacing) ? spacing : 0;
    // A minimum line height parts the lines by what a line of the font falls short of it.
    if (const double least = paragraph.minimumLineHeight.value_or(0); least > 0 && std::isfinite(least)) {
        const double line = TextMeasurement::measure(std::string("Ag"), paragraph.font.value_or(font), 0, 1, 0).height;
        spacing = std::max(spacing, least - line);
    }
    return spacing;
}

Font Label::fontFitting(double width) const {
    const std::string& text = text_;
    if (!shrinksToFitWidth() || text.empty() || !(width > 0)) return font;
    const double natural = measured(font, 0, 1).width;
    if (natural <= width) return font;
    const double smallest = smallestScale(minimumScaleFactor);
    double scale = std::max(smallest, width / natural);
    Font fitted = font;
    fitted.pointSize = font.pointSize * scale;
    // A text's width does not follow its size exactly (its measure is rounded up to whole
    // points): a few steps settle on the largest size whose line fits.
    for (int step = 0; step < 4 && scale > smallest; ++step) {
        const double measuredWidth = measured(fitted, 0, 1).width;
        if (measuredWidth <= width) break;
        scale = std::max(smallest, scale * (width / measuredWidth) - 0.002);
        fitted.pointSize = font.pointSize * scale;
    }
    return fitted;
}

Size Label::intrinsicContentSize() const {
    if (text_.empty()) return Size{0, 0};
    if (shrinksToFitWidth() && bounds().width() > 0) {
        // The height stays the line's at the label's own size, as the text stands centred in it.
        const Size natural = measured(font, 0, 1);
        return Size{measured(fontFitting(bounds().width()), 0, 1).width, natural.height};
    }
    return measured(font, preferredMaxLayoutWidth, numberOfLines);
}

Size Label::sizeThatFits(Size size) const {
    if (text_.empty()) return Size{0, 0};
    if (shrinksToFitWidth() && size.width > 0) {
        const Size natural = measured(font, 0, 1);
        return Size{measured(fontFitting(size.width), 0, 1).width, natural.height};
    }
    const double width = numberOfLines == 1 ? 0 : (size.width > 0 ? size.width : preferredMaxLayoutWidth);
    return measured(font, width, numberOfLines);
}

std::vector<std::string> Label::describedStates() const {
    if (!isEnabled) return {"disabled"};
    return {};
}

}  // namespace sdk
