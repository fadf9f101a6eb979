// Price.cpp — decoding and encoding a price, and reading a price text back into a number.
#include "Models/Price.h"

#include <charconv>

#include <VirazEdad/VizSessionManager.h>
#include <sdk/foundation/JSON.h>
#include <sdk/foundation/Locale.h>
#include <sdk/foundation/NumberFormatter.h>

namespace VizShowcase {
namespace zv_price {
namespace {

bool startsWith(std::string_view text, std::size_t at, std::string_view part) {
    return !part.empty() && text.substr(at, part.size()) == part;
}

}  // namespace
}  // namespace zv_price

void from_json(const nlohmann::json& j, Price& price) {
    sdk::json::require(j, "from", price.from);
    sdk::json::optional(j, "to", price.to);
}

void to_json(nlohmann::json& j, const Price& price) {
    j = nlohmann::json::object();
    j["from"] = price.from;
    if (price.to) j["to"] = *price.to;
}

sdk::Result<float, std::string> Price::amount(std::string_view fromText) {
    return amount(fromText, VirazEdad::VizSessionManager::shared().getLanguage());
}

sdk::Result<float, std::string> Price::amount(std::string_view fromText, const std::string& localeIdentifier) {
    sdk::NumberFormatter formatter;
    formatter.setLocale(sdk::Locale(localeIdentifier));
    formatter.setNumberStyle(sdk::NumberFormatter::Style::decimal);
    const std::string decimal = formatter.decimalSeparator();
    const std::string grouping = formatter.groupingSeparator();
    // Digits and at most one decimal separator survive; blanks, grouping separators and the
    // currency's symbol are taken out. Only the locale's own grouping mark is dropped: dropping
    // every full stop would read "RM 1,234.50" of a locale with decimal points as 123450.
    std::string number;
    bool negative = false;
    bool sawDecimal = false;
    bool sawDigit = false;
    for (std::size_t i = 0; i < fromText.size();) {
        const char c = fromText[i];
        if (c >= '0' && c <= '9') {
            number += c;
            sawDigit = true;
            ++i;
        } else if (zv_price::startsWith(fromText, i, decimal)) {
            if (sawDecimal) return sdk::failure("The price text \"" + std::string(fromText) + "\" has two decimal separators.");
            sawDecimal = true;
            number += '.';
            i += decimal.size();
        } else if (zv_price::startsWith(fromText, i, grouping)) {
            if (sawDecimal) return sdk::failure("The price text \"" + std::string(fromText) + "\" groups its decimals.");
            i += grouping.size();
        } else if (c == '-' && !sawDigit) {
            negative = true;
            ++i;
        } else {
            // Blanks (also the non-breaking ones) and the currency's symbol.
            ++i;
        }
    }
    if (!sawDigit) return sdk::failure("The price text \"" + std::string(fromText) + "\" holds no number.");
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc() || end != number.data() + number.size())
        return sdk::failure("The price text \"" + std::string(fromText) + "\" is not a number.");
    return static_cast<float>(negative ? -value : value);
}

}  // namespace VizShowcase
