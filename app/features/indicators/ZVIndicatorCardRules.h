// ZVIndicatorCardRules.h — what every indicator card shares: value texts by value type, the
// completion percentage and message, the title with its depth name, the status colours and the
// progress fraction.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <sdk/ui/Color.h>
#include <sdk/ui/Text.h>

#include "platform/graphql/clients/GraphQLIndicatorClient.h"

namespace Zadovov {

// The text of a card's value: currency without decimals, percent with two fraction digits and
// "%", decimal with up to two, other a whole number with grouping, empty "-". A fresh formatter
// each time, in the stored country's separators and symbol.
std::string indicatorValueText(float value, ValueType type);

// The completion in the device's locale with three fraction digits, the last one cut off
// (85.567 → "85.56"); empty when it cannot be formatted.
std::string completionPercentText(double completion);

// The localised "indicators.completion_message" filled with the percentage text and "%".
std::string completionMessage(double completion);

// The completion message in which the first occurrence of the percentage text and "%" takes the
// status colour; the rest keeps the label's own colour.
sdk::AttributedString completionMessageText(double completion, sdk::Color statusColor);

// The indicator's name, or the name, " de tu " and the depth name when there is one.
std::string indicatorCardTitle(std::string_view name, std::string_view depthName);

// The status colour and the end of its gradient for "GREEN", "YELLOW" and "RED" (exact text);
// nothing for any other status.
struct ZVIndicatorStatusColors {
    sdk::Color color;
    sdk::Color gradientEnd;
    bool operator==(const ZVIndicatorStatusColors&) const = default;
};
std::optional<ZVIndicatorStatusColors> indicatorStatusColors(std::string_view status);
// The grey of a progress line without a status.
sdk::Color indicatorNoStatusColor();

// A fraction for a progress line or a needle, held to 0...1 (not-a-number gives 0).
double clampedFraction(double fraction);

}  // namespace Zadovov
