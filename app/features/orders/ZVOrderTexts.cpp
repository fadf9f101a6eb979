// ZVOrderTexts.cpp — money and date texts of the order screens.
#include "features/orders/ZVOrderTexts.h"

#include <cstdio>
#include <cstdlib>

#include <sdk/foundation/NumberFormatter.h>

#include "platform/uikit/DateHelper.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/TextFormatting.h"

namespace Zadovov::orderTexts {

// Formats amounts and dates for the order screens. money rounds to two decimals by printing the
// amount and reading it back as a float, then puts the currency symbol in front. shortDate gives
// nothing when toDate finds no date.
std::string money(double amount) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", amount);
    char* end = nullptr;
    float value = std::strtof(buffer, &end);
    // `end` still at the start means no number was read.
    if (end == buffer) value = 0;
    sdk::NumberFormatter formatter;
    return localized("currency_symbol") + numberString(formatter, value, false);
}

std::optional<std::string> shortDate(const std::string& text) {
    const auto date = toDate(text);
    if (!date) return std::nullopt;
    return DateHelper::shared().shortDateFormatter().string(*date);
}

}  // namespace Zadovov::orderTexts
