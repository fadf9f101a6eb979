// ZVIndicatorCardRules.cpp — value texts, completion texts, titles and status colours of cards.
#include "features/indicators/ZVIndicatorCardRules.h"

#include <cmath>

#include <sdk/foundation/Locale.h>
#include <sdk/foundation/NumberFormatter.h>
#include <sdk/foundation/StringFormat.h>

#include "platform/uikit/Localization.h"
#include "platform/uikit/TextFormatting.h"

namespace Zadovov {

// Converts raw indicator values into what cards show: formatted amounts, completion sentences,
// titles, colours and bounded fractions. The functions keep no state between calls, and the number
// texts each use a new formatter. The completion sentence and its coloured form share one
// percentage text, which lets the coloured form find the percentage again inside the finished
// sentence.
std::string indicatorValueText(float value, ValueType type) {
    sdk::NumberFormatter formatter;
    switch (type) {
        case ValueType::currency: return currencyString(formatter, value, true);
        case ValueType::percent: return percentString(formatter, value, 2);
        case ValueType::decimal: return numberString(formatter, value, false);
        case ValueType::other: return integerString(formatter, value);
        case ValueType::empty: return "-";
    }
    return "-";
}

std::string completionPercentText(double completion) {
    // Infinity and not-a-number give an empty text, so the completion message then shows a bare
    // "%".
    if (!std::isfinite(completion)) return {};
    sdk::NumberFormatter formatter;
    formatter.setLocale(sdk::Locale::current());
    formatter.setNumberStyle(sdk::NumberFormatter::Style::decimal);
    // The completion is written as the phone writes numbers, whatever the country's amounts use.
    formatter.setMinimumFractionDigits(3);
    // Equal minimum and maximum force three fraction digits, so there is always one to drop: 85
    // becomes "85.000", then "85.00". Rounding happens at the third digit before the cut, so
    // 99.9996 becomes "100.00".
    formatter.setMaximumFractionDigits(3);
    auto text = formatter.string(completion);
    if (!text || text->empty()) return {};
    text->pop_back();
    return *text;
}

std::string completionMessage(double completion) {
    return sdk::formatString(localized("indicators.completion_message"),
                             {sdk::FormatArgument(completionPercentText(completion) + "%")});
}

sdk::AttributedString completionMessageText(double completion, sdk::Color statusColor) {
    const std::string message = completionMessage(completion);
    sdk::AttributedString text(message);
    const std::string percent = completionPercentText(completion) + "%";
    const auto at = message.find(percent);
    // A localised sentence that does not contain the percentage comes back without any colouring.
    if (at == std::string::npos) return text;
    sdk::TextAttributes coloured;
    coloured.foregroundColor = statusColor;
    // The search yields a byte offset, while the range counts UTF-16 units. Measuring the prefix
    // converts it: an "á" before the percentage is two bytes but one unit, and using bytes would
    // shift the colour.
    text.addAttributes(coloured, sdk::Range{sdk::text::utf16Length(std::string_view(message).substr(0, at)),
                                            sdk::text::utf16Length(percent)});
    return text;
}

std::string indicatorCardTitle(std::string_view name, std::string_view depthName) {
    if (depthName.empty()) return std::string(name);
    return sdk::formatString(localized("indicators.card_title_with_depth"),
                             {sdk::FormatArgument(std::string(name)), sdk::FormatArgument(std::string(depthName))});
}

std::optional<ZVIndicatorStatusColors> indicatorStatusColors(std::string_view status) {
    if (status == "GREEN") return ZVIndicatorStatusColors{sdk::Color::hex("#66b331"), sdk::Color::hex("#86DDD2")};
    if (status == "YELLOW") return ZVIndicatorStatusColors{sdk::Color::hex("#f8c700"), sdk::Color::hex("#FDE13E")};
    if (status == "RED") return ZVIndicatorStatusColors{sdk::Color::hex("#df1931"), sdk::Color::hex("#F36C21")};
    return std::nullopt;
}

sdk::Color indicatorNoStatusColor() { return sdk::Color::hex("#AAAAAA"); }

double clampedFraction(double fraction) {
    // This test must stay because both comparisons below are false for not-a-number, which would
    // otherwise be returned unchanged.
    if (std::isnan(fraction)) return 0;
    if (fraction < 0) return 0;
    if (fraction > 1) return 1;
    return fraction;
}

}  // namespace Zadovov
