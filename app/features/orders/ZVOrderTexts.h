// ZVOrderTexts.h — the money and date texts the order screens share: amounts with the country's
// separators and currency symbol, and back-end dates in the short day/month/year form.
#pragma once

#include <optional>
#include <string>

namespace Zadovov::orderTexts {

// The amount printed with two decimals and read back as a single-precision number (0 when it
// does not read), written with the country's separators, at most two decimals, after the
// currency symbol with no space between.
std::string money(double amount);
// A back-end date text in "dd/MM/yyyy"; nothing when no shared pattern reads it.
std::optional<std::string> shortDate(const std::string& text);

}  // namespace Zadovov::orderTexts
