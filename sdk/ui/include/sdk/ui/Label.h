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
    double preferredMaxLayoutWidth = 0;

    // The text's size in its font, as the text measurement gives it (wrapped at
    // preferredMaxLayoutWidth when set). A one-line label that shrinks its text to fit its width
    // measures its text as it draws it in its bounds: set smaller, down to its minimum scale.
    Size intrinsicContentSize() const override;
    // The text's size wrapped to the given width (a one-line label: its whole line, set smaller
    // to fit that width when the label shrinks its text).
    Size sizeThatFits(Size size) const override;
    // The font the text is set in within `width`: a one-line label that adjusts its font size to
    // fit its width sets a line wider than `width` smaller, down to minimumScaleFactor of its size
    // (a factor of 0 allows any size); past that the line is cut. Otherwise the label's font.
    Font fontFitting(double width) const;
    // Whether the label sets its text smaller to fit its width.
    bool shrinksToFitWidth() const { return adjustsFontSizeToFitWidth && numberOfLines == 1; }
    // The area of `bounds` the text is drawn in: all of it, unless a subclass insets its text.
    virtual Rect textRect(Rect bounds) const { return bounds; }
    std::string describedText() const override { return text_; }
    std::vector<std::string> describedStates() const override;

private:
    std::string text_;
    std::optional<AttributedString> attributed_;
};

}  // namespace sdk
