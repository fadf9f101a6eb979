// AttributedTextBuilder.h — styled pieces of text appended to an attributed text, or the style
// laid over the first place the text already holds them, chained; and the room a text takes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <sdk/ui/Color.h>
#include <sdk/ui/Font.h>
#include <sdk/ui/Text.h>

namespace VizShowcase {

class AttributedTextBuilder {
public:
    AttributedTextBuilder() = default;
    explicit AttributedTextBuilder(sdk::AttributedString text) : text_(std::move(text)) {}

    // `existing` false: appends the text with the style; true: styles the first occurrence of
    // the text in what is already there (nothing when it does not occur).
    AttributedTextBuilder& styled(const std::string& text, const sdk::Font& font, std::optional<sdk::Color> color = std::nullopt,
                                  std::optional<double> lineSpacing = std::nullopt,
                                  std::optional<sdk::TextAlignment> alignment = std::nullopt, bool existing = false);
    AttributedTextBuilder& underlined(const std::string& text, const sdk::Font& font, std::optional<sdk::Color> color = std::nullopt,
                                      bool existing = false);
    AttributedTextBuilder& strikethrough(const std::string& text, const sdk::Font& font, std::optional<sdk::Color> color = std::nullopt,
                                         bool existing = false);
    // A text that is no address links to the empty address.
    AttributedTextBuilder& link(const std::string& text, const std::string& url, const sdk::Font& font, const sdk::Color& color,
                                bool existing = false);
    AttributedTextBuilder& baselineOffset(const std::string& text, const sdk::Font& font, std::optional<sdk::Color> color, double offset,
                                          bool existing = false);
    AttributedTextBuilder& appendPlain(const std::string& text);
    // Appends a text attachment that shows the image (one character, as big as the image).
    AttributedTextBuilder& appendImage(const sdk::Image& image);
    // Links the first occurrence of `text`; false (and nothing changed) when there is none.
    bool addLink(const std::string& text, const std::string& url);

    const sdk::AttributedString& wholeAttributedText() const { return text_; }

    // The whole points the text takes at that width (or height), rounded up.
    static double height(const sdk::AttributedString& text, double width);
    static double width(const sdk::AttributedString& text, double height);

private:
    AttributedTextBuilder& apply(const std::string& text, const sdk::TextAttributes& attributes, bool existing);
    sdk::AttributedString text_;
};

// The whole text in the design system's font of that size step (weight step 0) with the first
// occurrence of `part` struck through, or (highlighted) in weight step 2.
sdk::AttributedString strikethroughText(const std::string& text, const std::string& part, int fontSize);
sdk::AttributedString highlightedText(const std::string& text, const std::string& part, int fontSize);

// The first occurrence of `part` in `text` as a UTF-16 range.
std::optional<sdk::Range> utf16Range(std::string_view part, std::string_view text);

// A date text read with one pattern and written with another; nothing when it does not read.
std::optional<std::string> cycleDateText(const std::string& text, const std::string& inputFormat, const std::string& outputFormat);

}  // namespace VizShowcase
