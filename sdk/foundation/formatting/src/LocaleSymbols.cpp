// LocaleSymbols.cpp — a locale's number symbols and currency, from ICU's formatting library.
#include <sdk/foundation/Locale.h>

#include <unicode/dcfmtsym.h>
#include <unicode/ucurr.h>

#include "ICUSupport.h"

namespace sdk {

namespace zv_locale_symbols {
namespace {
// Looks up a locale's separators, currency symbol and currency code in ICU. The three symbol
// getters share one helper, which loads the locale's symbols on each call and gives an empty
// string if that fails. The code comes from ICU's currency data instead.
std::string symbol(const Locale& l, icu::DecimalFormatSymbols::ENumberFormatSymbol s) {
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(icu_support::locale(l), status);
    return U_SUCCESS(status) ? icu_support::utf8(symbols.getSymbol(s)) : std::string();
}
}  // namespace
}  // namespace zv_locale_symbols

std::string Locale::decimalSeparator() const {
    return zv_locale_symbols::symbol(*this, icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
}
std::string Locale::groupingSeparator() const {
    return zv_locale_symbols::symbol(*this, icu::DecimalFormatSymbols::kGroupingSeparatorSymbol);
}
std::string Locale::currencySymbol() const {
    return zv_locale_symbols::symbol(*this, icu::DecimalFormatSymbols::kCurrencySymbol);
}

std::string Locale::currencyCode() const {
    // The currency follows from the region, so a locale such as "en" has no code, while "en_US"
    // gives USD.
    if (regionCode().empty()) return {};
    // Three letters and the terminating zero.
    UChar code[4] = {0};
    UErrorCode status = U_ZERO_ERROR;
    ucurr_forLocale(icu_support::locale(*this).getName(), code, 4, &status);
    if (U_FAILURE(status)) return {};
    return icu_support::utf8(icu::UnicodeString(code, 3));
}

}  // namespace sdk
