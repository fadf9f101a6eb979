// PageTexts.h — what the back end's web pages write as the consultant's country does: a day of
// the gateway's dates and an amount in her currency.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace LocalBackend {

// "2024-07-05T00:00:00" as "05/07/2024"; any other text as it is.
inline std::string dayText(const std::string& date) {
    if (date.size() < 10 || date[4] != '-' || date[7] != '-') return date;
    return date.substr(8, 2) + "/" + date.substr(5, 2) + "/" + date.substr(0, 4);
}

// An amount as the consultant's country writes it: "$ 12.000,50" (pesos of Argentina), "$ 12.000"
// (Chile's whole pesos), "$12,000.50" (Mexico), "S/ 12,000.50" (Peru), "RM 12,000.50" (Malaysia).
inline std::string amountText(double amount, const std::string& currency) {
    const bool whole = currency == "CLP";
    const bool dotDecimals = currency == "MXN" || currency == "PEN" || currency == "MYR";
    const auto cents = static_cast<std::int64_t>(std::llround(std::fabs(amount) * 100));
    std::string units = std::to_string(whole ? (cents + 50) / 100 : cents / 100);
    const char group = dotDecimals ? ',' : '.';
    for (int at = static_cast<int>(units.size()) - 3; at > 0; at -= 3) units.insert(static_cast<std::size_t>(at), 1, group);
    std::string text = units;
    if (!whole) {
        const auto fraction = cents % 100;
        text += std::string(dotDecimals ? "." : ",") + (fraction < 10 ? "0" : "") + std::to_string(fraction);
    }
    const std::string symbol = currency == "PEN" ? "S/ " : currency == "MYR" ? "RM " : currency == "MXN" ? "$" : "$ ";
    return std::string(amount < 0 ? "-" : "") + symbol + text;
}

}  // namespace LocalBackend
