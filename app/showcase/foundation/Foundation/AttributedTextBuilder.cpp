// AttributedTextBuilder.cpp — styling pieces of attributed text.
#include "Foundation/AttributedTextBuilder.h"

#include <cmath>

#include <VizDS/VizDS.h>
#include <sdk/foundation/DateFormatter.h>
#include <sdk/net/URL.h>
#include <sdk/ui/TextMeasurement.h>

namespace VizShowcase {

// Builds attributed text by appending styled pieces or by laying attributes over the first place a
// piece occurs. The styling methods fill a set of attributes and hand it to one shared routine
// that chooses between the two. Searching works on UTF-8 bytes while attributes are placed in
// UTF-16 units, so a match is converted: "5" in "né 5" is found at byte 4 and becomes location 3,
// length 1. An empty part would match at 0 with length 0, which is why callers test for it first.
std::optional<sdk::Range> utf16Range(std::string_view part, std::string_view text) {
    const auto at = text.find(part);
    if (at == std::string_view::npos) return std::nullopt;
    return sdk::Range{sdk::text::utf16Length(text.substr(0, at)), sdk::text::utf16Length(part)};
}

// Shared end of the styling methods. Appending adds the text even if it occurs already; the other
// mode never lengthens the text. Both return the builder, so a call that found nothing does not
// break the chain.
AttributedTextBuilder& AttributedTextBuilder::apply(const std::string& text, const sdk::TextAttributes& attributes, bool existing) {
    if (!existing) {
        text_.append(sdk::AttributedString(text, attributes));
        return *this;
    }
    if (text.empty()) return *this;
    // The search covers everything built so far and stops at the first match: with "10 + 10" in
    // place, styling "10" reaches the left one, even if the right one was appended last.
    if (auto range = utf16Range(text, text_.string())) text_.addAttributes(attributes, *range);
    return *this;
}

AttributedTextBuilder& AttributedTextBuilder::styled(const std::string& text, const sdk::Font& font, std::optional<sdk::Color> color,
                                                     std::optional<double> lineSpacing, std::optional<sdk::TextAlignment> alignment,
                                                     bool existing) {
    sdk::TextAttributes attributes;
    attributes.font = font;
    // Colour, line spacing and alignment stay unset when the caller passes none.
    attributes.foregroundColor = color;
    attributes.lineSpacing = lineSpacing;
    attributes.alignment = alignment;
    return apply(text, attributes, existing);
}

AttributedTextBuilder& AttributedTextBuilder::underlined(const std::string& text, const sdk::Font& font, std::optional<sdk::Color> color,
                                                         bool existing) {
    sdk::TextAttributes attributes;
    attributes.underlineStyle = 1;
    attributes.font = font;
    attributes.foregroundColor = color;
    return apply(text, attributes, existing);
}

AttributedTextBuilder& AttributedTextBuilder::strikethrough(const std::string& text, const sdk::Font& font,
                                                            std::optional<sdk::Color> color, bool existing) {
    sdk::TextAttributes attributes;
    attributes.font = font;
    attributes.strikethroughStyle = 1;
    attributes.foregroundColor = color;
    return apply(text, attributes, existing);
}

AttributedTextBuilder& AttributedTextBuilder::link(const std::string& text, const std::string& url, const sdk::Font& font,
                                                   const sdk::Color& color, bool existing) {
    sdk::TextAttributes attributes;
    // The parsed URL serves only as a test; the attribute stores the text as given, or an empty
    // string if it does not parse. Colour and underline are applied either way.
    attributes.link = sdk::URL::fromString(url) ? url : std::string();
    attributes.foregroundColor = color;
    attributes.underlineStyle = 1;
    attributes.font = font;
    return apply(text, attributes, existing);
}

AttributedTextBuilder& AttributedTextBuilder::baselineOffset(const std::string& text, const sdk::Font& font,
                                                             std::optional<sdk::Color> color, double offset, bool existing) {
    sdk::TextAttributes attributes;
    attributes.baselineOffset = offset;
    attributes.font = font;
    attributes.foregroundColor = color;
    return apply(text, attributes, existing);
}

AttributedTextBuilder& AttributedTextBuilder::appendPlain(const std::string& text) {
    text_.append(sdk::AttributedString(text));
    return *this;
}

AttributedTextBuilder& AttributedTextBuilder::appendImage(const sdk::Image& image) {
    sdk::TextAttributes attributes;
    attributes.attachment = sdk::TextAttachment{image, {}};
    // An attachment needs a character to sit on. That character becomes part of the string, so it
    // counts in the ranges computed for text after the image.
    text_.append(sdk::AttributedString(std::string(sdk::TextAttachment::character), attributes));
    return *this;
}

bool AttributedTextBuilder::addLink(const std::string& text, const std::string& url) {
    // An empty text is turned away here, so it reports false instead of matching with length 0.
    auto range = text.empty() ? std::nullopt : utf16Range(text, text_.string());
    if (!range) return false;
    sdk::TextAttributes attributes;
    // Only the link attribute is passed on; unlike link(), this adds no font, colour or underline.
    attributes.link = url;
    text_.addAttributes(attributes, *range);
    return true;
}

double AttributedTextBuilder::height(const sdk::AttributedString& text, double width) {
    // The font passed to the measurement is the one at the first character, or the 17-point system
    // font if the text is empty or starts without a font.
    const auto font = text.length() ? text.attributes(0).font.value_or(sdk::Font::systemFont(17)) : sdk::Font::systemFont(17);
    return std::ceil(sdk::TextMeasurement::measure(text, font, width).height);
}

double AttributedTextBuilder::width(const sdk::AttributedString& text, double) {
    const auto font = text.length() ? text.attributes(0).font.value_or(sdk::Font::systemFont(17)) : sdk::Font::systemFont(17);
    // No width limit is passed to the measurement. Rounding up turns 41.2 into 42, so a view sized
    // from the result is not narrower than the text.
    return std::ceil(sdk::TextMeasurement::measure(text, font).width);
}

sdk::AttributedString strikethroughText(const std::string& text, const std::string& part, int fontSize) {
    sdk::TextAttributes whole;
    whole.font = VizDS::VizFonts::font(fontSize, 0);
    sdk::AttributedString result(text, whole);
    sdk::TextAttributes struck;
    struck.strikethroughStyle = 1;
    // The range is computed in the same string that `result` was built from, so the offsets fit.
    // An empty or absent part leaves the text without a strike.
    if (auto range = part.empty() ? std::nullopt : utf16Range(part, text)) result.addAttributes(struck, *range);
    return result;
}

sdk::AttributedString highlightedText(const std::string& text, const std::string& part, int fontSize) {
    sdk::TextAttributes whole;
    whole.font = VizDS::VizFonts::font(fontSize, 0);
    sdk::AttributedString result(text, whole);
    sdk::TextAttributes bold;
    bold.font = VizDS::VizFonts::font(fontSize, 2);
    // The heavier font has the same size step as the base, so the part differs in weight alone.
    if (auto range = part.empty() ? std::nullopt : utf16Range(part, text)) result.addAttributes(bold, *range);
    return result;
}

std::optional<std::string> cycleDateText(const std::string& text, const std::string& inputFormat, const std::string& outputFormat) {
    sdk::DateFormatter input;
    input.setDateFormat(inputFormat);
    // Text that does not match the input pattern ends here with nullopt, so the caller can tell it
    // from a formatted date.
    const auto date = input.date(text);
    if (!date) return std::nullopt;
    sdk::DateFormatter output;
    output.setDateFormat(outputFormat);
    return output.string(*date);
}

}  // namespace VizShowcase
