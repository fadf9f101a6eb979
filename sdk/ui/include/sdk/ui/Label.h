// Label.h — the text label.
#pragma once

#include <optional>
#include <string>

#include <sdk/ui/Text.h>
#include <sdk/ui/View.h>

namespace sdk {

class Label : public View {
public:
    Label();
    explicit Label(Rect frame);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    // Setting attributed text also sets text to its string.
    const std::optional<AttributedString>& attributedText() const { return attributed_; }
    void setAttributedText(std::optional<AttributedString> text);

    Font font = Font::systemFont(17);
    Color textColor = Color::label();
    TextAlignment textAlignment = TextAlignment::natural;
    LineBreakMode lineBreakMode = LineBreakMode::byTruncatingTail;
    int numberOfLines = 1;
    bool adjustsFontSizeToFitWidth = false;
    double minimumScaleFactor = 0;
    bool isEnabled = true;
    bool isHighlighted = false;
    std::optional<Color> highlightedTextColor;
    // A copy of the text drawn in this colour at the offset, under the text (nothing: none).
    std::optional<Color> shadowColor;
    Size shadowOffset{0, -1};
    double preferredMaxLayoutWidth = 0;

    // The text's size in its font, as the text measurement gives it (wrapped at
    // preferredMaxLayoutWidth when set), with its line spacing between its lines; an attributed
    // text's ranges in their own fonts.
    Size intrinsicContentSize() const override;
    // The text's size wrapped to the given width (a one-line label: its whole line).
    Size sizeThatFits(Size size) const override;

    // Points between each two lines of the text, none after the last: the paragraph style its
    // attributed text starts with; none for a plain text.
    double lineSpacing() const;
    // Whether the text is set smaller to fit the width: one line that adjusts its font size.
    bool shrinksToFitWidth() const { return adjustsFontSizeToFitWidth && numberOfLines == 1; }
    // The font the text is set in within `width`, what the measure and the drawing share: a
    // label that shrinks to fit its width sets a line wider than `width` smaller, down to
    // minimumScaleFactor of its size (a factor of 0 allows any size); past that the line is cut.
    // Otherwise the label's font.
    Font fontFitting(double width) const;
    // The area of `bounds` the text is drawn in: all of it, unless a subclass insets its text.
    virtual Rect textRect(Rect bounds) const { return bounds; }
    std::string describedText() const override { return text_; }
    std::vector<std::string> describedStates() const override;

private:
    // The text's size set in `font` (an attributed text's ranges in their own fonts, scaled as
    // `font` is from the label's), wrapped at `width` and cut after `lines` lines.
    Size measured(const Font& font, double width, int lines) const;

    std::string text_;
    std::optional<AttributedString> attributed_;
};

}  // namespace sdk
