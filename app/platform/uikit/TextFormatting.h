// TextFormatting.h — what screens do to the back ends' texts and numbers: integers, clamped
// substrings, attributed texts, cycle codes, an embeddable frame tag, pieces and initials, text widths,
// web-page address templates, money, number, percentage and points texts, label helpers, the
// placeholder of a text view and a read-only text view that acts as a button.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/foundation/NumberFormatter.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Text.h>
#include <sdk/ui/TextInput.h>

namespace Zadovov {

// A decimal integer (optional sign, digits only, within 64 bits); nothing otherwise.
std::optional<std::int64_t> toNumber(std::string_view text);
// The characters (grapheme clusters) from `from` up to `to`, both clamped to the text.
std::string substring(std::string_view text, long from, long to);
// Number of characters (grapheme clusters).
std::size_t characterCount(std::string_view text);
sdk::AttributedString attributed(const std::string& text, double lineSpacing, double fontSize, sdk::Color color);
// "202305" → "05/2023".
std::string cycleDisplayText(std::string_view cycle);
// A full-size frame for the address of the given tag's own "src" attribute, when that is an
// http(s) address; the empty text otherwise. The address is escaped for the attribute.
std::string htmlImageFullWidth(std::string_view tag);
// The runs of the text between separators, the empty ones left out ("a//b/" → "a", "b").
std::vector<std::string> nonEmptyPieces(std::string_view text, char separator);
// The initials of a name: the first character of its first word followed by the first character
// of its last word, words being the runs between spaces; one character for one word; the empty
// text for none.
std::string nameInitials(std::string_view name);
// The width, rounded up, the text needs on one line in the font.
double width(std::string_view text, double constrainedHeight, const sdk::Font& font);
// The base address with a query item name={placeholder} per entry (placeholder → name); the
// empty text for an unusable base.
std::string appendingQueryParameters(std::string_view base, const std::map<std::string, std::string>& parameters);

// Number texts with the country's separators and symbol (configure the given formatter).
std::string currencyString(sdk::NumberFormatter& formatter, float value, bool hideDecimals);
std::string currencyStringDroppingZero(sdk::NumberFormatter& formatter, float value);
std::string numberString(sdk::NumberFormatter& formatter, float value, bool hideDecimals);
std::string integerString(sdk::NumberFormatter& formatter, float value);
std::string percentString(sdk::NumberFormatter& formatter, float value, int fractionDigits);
// "1 pt" for exactly one, else the whole part with the plural suffix.
std::string pointsText(float value);

// The first text plain, then the second in bold 16.
void setText(sdk::Label& label, const std::string& text, const std::string& appendingBold);
// Kerning over every character but the last; nothing for an empty label.
void addCharacterSpacing(sdk::Label& label, double kernValue);
// The label's current text with its lines' height a factor of its font's (its font, colour and
// alignment kept); nothing for an empty label.
void setLineHeight(sdk::Label& label, double lineHeight);

// The placeholder of a text view: a label with tag 100.
inline constexpr int kPlaceholderTag = 100;
std::optional<std::string> placeholder(sdk::TextView& view);
void setPlaceholder(sdk::TextView& view, const std::string& text);
void addPlaceholder(sdk::TextView& view, const std::string& text);
void resizePlaceholder(sdk::TextView& view);

// A read-only text view that runs `action` when tapped.
class TappableTextView : public sdk::Control {
public:
    static std::shared_ptr<TappableTextView> make();
    std::shared_ptr<sdk::TextView> textView;
    std::function<void(TappableTextView&)> action;
    virtual void setupView();
    void tapped();
};

}  // namespace Zadovov
