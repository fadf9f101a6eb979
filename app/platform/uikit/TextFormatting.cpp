// TextFormatting.cpp — text and number helpers of the screens.
#include "platform/uikit/TextFormatting.h"

#include <charconv>
#include <cmath>
#include <vector>

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <sdk/net/URL.h>
#include <sdk/ui/Gestures.h>

#include "platform/uikit/ColorExtensions.h"
#include "platform/uikit/Localization.h"

namespace Zadovov {
namespace {

// The byte offsets where each character (grapheme cluster) starts, and the end.
std::vector<std::size_t> characterBoundaries(std::string_view text) {
    // The list starts with 0 and gains one end offset per character, so it holds one entry more
    // than there are characters; an empty text gives {0}, a count of zero.
    std::vector<std::size_t> bounds{0};
    if (text.empty()) return bounds;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    auto u = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // Without an iterator every byte counts as a character, so a two-byte "é" then counts as 2.
    if (U_FAILURE(status) || !it) {
        for (std::size_t i = 1; i <= text.size(); ++i) bounds.push_back(i);
        return bounds;
    }
    it->setText(u);
    // ICU reports positions in UTF-16 units while callers cut UTF-8 bytes, so each piece is
    // converted back and its byte length added. For "aé" the iterator stops at 1 and 2, and the
    // stored offsets are 1 and 3. This relies on well-formed UTF-8, which converts back to the
    // same bytes.
    std::size_t bytes = 0;
    int32_t previous = 0;
    for (int32_t p = it->next(); p != icu::BreakIterator::DONE; p = it->next()) {
        std::string piece;
        u.tempSubStringBetween(previous, p).toUTF8String(piece);
        bytes += piece.size();
        bounds.push_back(bytes);
        previous = p;
    }
    return bounds;
}

// Works in one pass over the input, so the ampersands it writes are not escaped again: a"b&c
// becomes a&quot;b&amp;c.
std::string escapeAttribute(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out.push_back(c);
        }
    }
    return out;
}

// The value of the tag's own src attribute (quoted or not); nothing when it has none.
std::optional<std::string> srcAttribute(std::string_view tag) {
    // Only the search uses the lower-case copy; the value is cut from the original to keep its
    // case. The offsets are shared, so both texts need the same length.
    auto lower = lowercased(tag);
    std::size_t pos = 0;
    while ((pos = lower.find("src", pos)) != std::string::npos) {
        // White space must stand before the name and "=" must follow it, with spaces allowed
        // between. That rejects "data-src", where "-" comes before, and "srcset", where "s" comes
        // after; the search then goes on past the match.
        const bool startsName = pos > 0 && (lower[pos - 1] == ' ' || lower[pos - 1] == '\t' || lower[pos - 1] == '\n');
        std::size_t i = pos + 3;
        while (i < lower.size() && lower[i] == ' ') ++i;
        if (!startsName || i >= lower.size() || lower[i] != '=') {
            pos += 3;
            continue;
        }
        ++i;
        while (i < tag.size() && tag[i] == ' ') ++i;
        if (i >= tag.size()) return std::nullopt;
        const char quote = tag[i];
        if (quote == '"' || quote == '\'') {
            const auto end = tag.find(quote, i + 1);
            // A quote that is never closed gives nothing rather than the rest of the tag.
            if (end == std::string_view::npos) return std::nullopt;
            return std::string(tag.substr(i + 1, end - i - 1));
        }
        // An unquoted value runs to the next white space or ">", or to the end of the tag:
        // src=a.png> gives a.png.
        auto end = tag.find_first_of(" \t\n>", i);
        return std::string(tag.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::int64_t> toNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string_view digits = text;
    // std::from_chars takes a leading "-" but no "+", so the plus is removed first. A lone "+"
    // leaves no digits and ends as nothing.
    if (digits.front() == '+') digits.remove_prefix(1);
    std::int64_t value = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The parse has to use up the whole text: "12a" stops early at "a", and a value beyond 64 bits
    // reports an error, so both give nothing.
    if (ec != std::errc() || ptr != digits.data() + digits.size() || digits.empty()) return std::nullopt;
    // With its plus removed, "+-5" would parse as -5, so the double sign is refused here.
    if (text.front() == '+' && !digits.empty() && digits.front() == '-') return std::nullopt;
    return value;
}

std::size_t characterCount(std::string_view text) { return characterBoundaries(text).size() - 1; }

// Turns character positions into byte offsets before cutting. For "héllo" from 1 to 3 the
// boundaries are 0, 1, 3, 4, 5, 6, so bytes 1 to 4 are taken: "él". Clamping keeps both indexes
// inside the boundary list, and a reversed or empty range gives the empty text.
std::string substring(std::string_view text, long from, long to) {
    const auto bounds = characterBoundaries(text);
    const long count = static_cast<long>(bounds.size()) - 1;
    from = std::clamp(from, 0L, count);
    to = std::clamp(to, 0L, count);
    if (from >= to) return "";
    return std::string(text.substr(bounds[static_cast<std::size_t>(from)],
                                   bounds[static_cast<std::size_t>(to)] - bounds[static_cast<std::size_t>(from)]));
}

sdk::AttributedString attributed(const std::string& text, double lineSpacing, double fontSize, sdk::Color color) {
    sdk::TextAttributes attributes;
    attributes.lineSpacing = lineSpacing;
    attributes.font = sdk::Font::systemFont(fontSize);
    attributes.foregroundColor = color;
    return sdk::AttributedString(text, attributes);
}

// The clamping in substring lets short input through without an error: "2023" has no characters
// from 4 on and becomes "/2023".
std::string cycleDisplayText(std::string_view cycle) { return substring(cycle, 4, 6) + "/" + substring(cycle, 0, 4); }

// Only the tag's own http(s) source, escaped, goes into the frame: the rest of an embed's text
// (its handlers, scripts and other attributes) would otherwise run in the page that shows it.
std::string htmlImageFullWidth(std::string_view tag) {
    auto src = srcAttribute(tag);
    if (!src) return "";
    auto url = sdk::URL::fromString(*src);
    // A relative address has no scheme and is refused, as are schemes such as javascript or data,
    // and an http address without a host.
    if (!url || !url->scheme() || (*url->scheme() != "https" && *url->scheme() != "http") || !url->host() ||
        url->host()->empty()) {
        return "";
    }
    return "<iframe style=\"width:100%; height:100%;\" src=\"" + escapeAttribute(url->absoluteString()) +
           "\"></iframe>";
}

std::vector<std::string> nonEmptyPieces(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // The bound includes text.size() so that a text ending in a separator still ends cleanly. For
    // "a//b/" the starts are 0, 2, 3 and 5, giving "a", nothing, "b", nothing; start then becomes
    // 6 and the loop stops.
    while (start <= text.size()) {
        auto end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string nameInitials(std::string_view name) {
    const auto pieces = nonEmptyPieces(name, ' ');
    if (pieces.empty()) return "";
    // A single word is both first and last, so without this case "north" would give "nn".
    if (pieces.size() == 1) return substring(pieces.front(), 0, 1);
    return substring(pieces.front(), 0, 1) + substring(pieces.back(), 0, 1);
}

// Measures with a throwaway label. Rounding up, such as 41.2 to 42, keeps a view of this width
// from being narrower than its text.
double width(std::string_view text, double constrainedHeight, const sdk::Font& font) {
    sdk::Label label(sdk::Rect{0, 0, 0, constrainedHeight});
    label.font = font;
    label.setText(std::string(text));
    return std::ceil(label.intrinsicContentSize().width);
}

std::string appendingQueryParameters(std::string_view base, const std::map<std::string, std::string>& parameters) {
    auto components = sdk::URLComponents::fromString(base);
    if (!components) return "";
    // A base without a query yields no list, so an empty one stands in; items the base already has
    // are kept in front.
    auto items = components->queryItems().value_or(std::vector<sdk::URLQueryItem>{});
    for (const auto& [placeholderName, parameter] : parameters) {
        // The map's key is the placeholder and its value the parameter name, so the entry id →
        // user adds user={id}.
        items.push_back({parameter, "{" + placeholderName + "}"});
    }
    components->setQueryItems(items);
    auto text = components->string();
    // Building the address percent-encodes braces, which would hide the placeholders from code
    // that looks for {id}. This turns each %7B and %7D back, including those the base brought
    // along.
    for (auto [from, to] : {std::pair<std::string_view, std::string_view>{"%7B", "{"}, {"%7D", "}"}}) {
        std::size_t pos = 0;
        while ((pos = text.find(from, pos)) != std::string::npos) {
            text.replace(pos, from.size(), to);
            pos += to.size();
        }
    }
    return text;
}

// Configures the caller's formatter in place, and the settings stay on it afterwards. A formatter
// shared between these helpers therefore carries over whatever the next helper doesn't set itself.
std::string currencyString(sdk::NumberFormatter& f, float value, bool hideDecimals) {
    f.setNumberStyle(sdk::NumberFormatter::Style::currency);
    f.setCurrencyGroupingSeparator(localized("number_miles_format"));
    f.setCurrencySymbol(localized("currency_symbol"));
    f.setUsesGroupingSeparator(true);
    f.setGroupingSize(3);
    // Without decimals, ties go up: 1234.5 becomes 1235, grouped with the country's separator.
    // With decimals there are exactly two digits, so 3 shows as 3 and two zeros.
    if (hideDecimals) {
        f.setMinimumFractionDigits(0);
        f.setMaximumFractionDigits(0);
        f.setRoundingMode(sdk::NumberFormatter::RoundingMode::halfUp);
    } else {
        f.setMinimumFractionDigits(2);
        f.setMaximumFractionDigits(2);
    }
    return f.string(value).value_or("");
}

std::string currencyStringDroppingZero(sdk::NumberFormatter& f, float value) {
    f.setNumberStyle(sdk::NumberFormatter::Style::currency);
    f.setCurrencyGroupingSeparator(localized("number_miles_format"));
    f.setCurrencySymbol(localized("currency_symbol"));
    // The test is on the value before rounding: exactly 0 gets no decimals, while 0.001 still
    // shows two.
    const int digits = value == 0 ? 0 : 2;
    f.setMinimumFractionDigits(digits);
    f.setMaximumFractionDigits(digits);
    return f.string(value).value_or("");
}

std::string numberString(sdk::NumberFormatter& f, float value, bool hideDecimals) {
    f.setNumberStyle(sdk::NumberFormatter::Style::decimal);
    f.setGroupingSeparator(localized("number_miles_format"));
    f.setDecimalSeparator(localized("number_decimal_format"));
    f.setUsesGroupingSeparator(true);
    // A minimum of 0 drops trailing zeros: 12 shows no decimals, 12.5 one and 12.25 two.
    f.setMinimumFractionDigits(0);
    f.setMaximumFractionDigits(hideDecimals ? 0 : 2);
    return f.string(value).value_or("");
}

std::string integerString(sdk::NumberFormatter& f, float value) {
    f.setNumberStyle(sdk::NumberFormatter::Style::decimal);
    f.setGroupingSeparator(localized("number_miles_format"));
    f.setUsesGroupingSeparator(true);
    f.setGroupingSize(3);
    f.setMinimumFractionDigits(0);
    f.setMaximumFractionDigits(0);
    f.setRoundingMode(sdk::NumberFormatter::RoundingMode::halfUp);
    return f.string(value).value_or("");
}

// Uses the decimal style and adds the sign by hand, so the value must already be a percentage:
// 12.5 with one digit gives 12.5%, not 1250%. Grouping is switched off because a reused formatter
// may have it on.
std::string percentString(sdk::NumberFormatter& f, float value, int fractionDigits) {
    f.setNumberStyle(sdk::NumberFormatter::Style::decimal);
    f.setGroupingSeparator("");
    f.setUsesGroupingSeparator(false);
    f.setDecimalSeparator(localized("number_decimal_format"));
    f.setMinimumFractionDigits(fractionDigits);
    f.setMaximumFractionDigits(fractionDigits);
    f.setRoundingMode(sdk::NumberFormatter::RoundingMode::halfUp);
    return f.string(value).value_or("") + "%";
}

std::string pointsText(float value) {
    if (value == 1.0f) return "1" + localized("profile.user-growth.pt");
    // Infinity, NaN and values near or past the 64-bit limit can't be cast to long long with a
    // defined result, so these give the suffix alone.
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18f) return localized("profile.user-growth.pts");
    // The fraction is cut off, not rounded: 2.9 gives 2. A value of 1.5 also shows 1 but takes the
    // plural suffix, since only exactly 1 is singular.
    return std::to_string(static_cast<long long>(std::trunc(value))) + localized("profile.user-growth.pts");
}

void setText(sdk::Label& label, const std::string& text, const std::string& appendingBold) {
    sdk::AttributedString result(text);
    sdk::TextAttributes bold;
    bold.font = sdk::Font::boldSystemFont(16);
    result.append(sdk::AttributedString(appendingBold, bold));
    label.setAttributedText(result);
}

void addCharacterSpacing(sdk::Label& label, double kernValue) {
    if (label.text().empty()) return;
    sdk::AttributedString text(label.text());
    sdk::TextAttributes kern;
    kern.kern = kernValue;
    // Kerning adds space after a character, so leaving out the last one avoids a gap at the end
    // that would shift centred text. The text is rebuilt from the plain string, so attributes set
    // by an earlier helper such as setLineHeight are replaced.
    text.addAttributes(kern, sdk::Range{0, text.length() - 1});
    label.setAttributedText(text);
}

void setLineHeight(sdk::Label& label, double lineHeight) {
    if (label.text().empty()) return;
    sdk::TextAttributes lines;
    lines.lineHeightMultiple = lineHeight;
    // Alignment travels with the line settings, so the label's own is copied in to keep the text
    // where it was.
    lines.alignment = label.textAlignment;
    sdk::AttributedString text(label.text());
    text.addAttributes(lines, sdk::Range{0, text.length()});
    label.setAttributedText(text);
}

// Nothing means no label carries the tag, which differs from a placeholder whose text is empty.
std::optional<std::string> placeholder(sdk::TextView& view) {
    if (auto label = std::dynamic_pointer_cast<sdk::Label>(view.viewWithTag(kPlaceholderTag))) return label->text();
    return std::nullopt;
}

// Reuses the label already there, so that repeated calls don't stack up labels and bounds
// observers.
void setPlaceholder(sdk::TextView& view, const std::string& text) {
    if (auto label = std::dynamic_pointer_cast<sdk::Label>(view.viewWithTag(kPlaceholderTag))) {
        label->setText(text);
        label->sizeToFit();
        return;
    }
    addPlaceholder(view, text);
}

// Adds a new label and a new observer on each call, so setPlaceholder calls it only when no
// placeholder exists.
void addPlaceholder(sdk::TextView& view, const std::string& text) {
    auto label = std::make_shared<sdk::Label>();
    label->setText(text);
    label->sizeToFit();
    label->font = view.font;
    label->textColor = colorFromHex("#e0e0e0");
    // The tag is how the other placeholder functions find this label again; no pointer to it is
    // kept.
    label->tag = kPlaceholderTag;
    label->setHidden(!view.text().empty());
    view.addSubview(label);
    resizePlaceholder(view);
    // Laid out again after every change of the text view's bounds.
    view.addBoundsObserver([](sdk::View& changed) {
        // The view comes in as the argument, so the observer captures nothing and can't keep the
        // view alive.
        if (auto* textView = dynamic_cast<sdk::TextView*>(&changed)) resizePlaceholder(*textView);
    });
}

void resizePlaceholder(sdk::TextView& view) {
    auto label = view.viewWithTag(kPlaceholderTag);
    // A tag search can return the view it starts from, and without this check a text view tagged
    // 100 would have its own frame changed.
    if (!label || label.get() == &view) return;
    constexpr double padding = sdk::TextView::lineFragmentPadding;
    // The left inset is the text view's own line padding, so the placeholder starts where typed
    // text starts; the padding is taken off both sides of the width, and the label's height is
    // kept.
    label->setFrame({padding, view.textContainerInset.top - 2, view.frame().width() - 2 * padding,
                     label->frame().height()});
}

std::shared_ptr<TappableTextView> TappableTextView::make() {
    auto v = std::make_shared<TappableTextView>();
    // setupView calls shared_from_this, which needs an owning shared pointer, so it can't run from
    // the constructor.
    v->setupView();
    return v;
}

void TappableTextView::setupView() {
    textView = std::make_shared<sdk::TextView>();
    textView->translatesAutoresizingMaskIntoConstraints = false;
    addSubview(textView);
    sdk::Constraint::activate({textView->topAnchor().constraintEqualTo(topAnchor()),
                               textView->bottomAnchor().constraintEqualTo(bottomAnchor()),
                               textView->leadingAnchor().constraintEqualTo(leadingAnchor()),
                               textView->trailingAnchor().constraintEqualTo(trailingAnchor())});
    // Editing and selection are off so that a touch acts as a tap on a button; interaction stays
    // on, or the recognizer would get no touches.
    textView->isEditable = false;
    textView->isSelectable = false;
    textView->setBackgroundColor(sdk::Color::clear());
    textView->isUserInteractionEnabled = true;
    textView->isScrollEnabled = false;
    // The inner text view holds the recognizer, so a strong pointer here would form a cycle and
    // keep this view alive for good.
    std::weak_ptr<sdk::View> weak = shared_from_this();
    textView->addGestureRecognizer(std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer&) {
        if (auto self = std::dynamic_pointer_cast<TappableTextView>(weak.lock())) self->tapped();
    }));
}

void TappableTextView::tapped() {
    // Calling an empty std::function throws, so a tap without an action does nothing.
    if (action) action(*this);
}

}  // namespace Zadovov
