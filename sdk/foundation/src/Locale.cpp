// Locale.cpp — locales by identifier and the device's current locale.
#include <sdk/foundation/Locale.h>

#include <cstdlib>
#include <memory>
#include <mutex>

#include <unicode/dcfmtsym.h>
#include <unicode/ucurr.h>

#include "ICUSupport.h"

namespace sdk {
namespace {
std::mutex& currentMutex() {
    static std::mutex m;
    return m;
}
// Never destroyed: formatters on background queues may still ask for it while the process exits.
std::optional<Locale>& currentOverride() {
    static auto* l = new std::optional<Locale>();
    return *l;
}
}  // namespace

Locale::Locale(std::string identifier) : identifier_(std::move(identifier)) {
    for (auto& c : identifier_)
        if (c == '-') c = '_';
}

Locale Locale::current() {
    {
        std::lock_guard lock(currentMutex());
        if (currentOverride()) return *currentOverride();
    }
    if (const char* env = std::getenv(std::string(environmentVariable).c_str()); env && *env) return Locale(env);
    return Locale();
}

void Locale::setCurrent(std::optional<Locale> locale) {
    std::lock_guard lock(currentMutex());
    currentOverride() = std::move(locale);
}

std::string Locale::languageCode() const { return icu_support::locale(*this).getLanguage(); }
std::string Locale::regionCode() const { return icu_support::locale(*this).getCountry(); }

namespace {
std::string symbol(const Locale& l, icu::DecimalFormatSymbols::ENumberFormatSymbol s) {
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(icu_support::locale(l), status);
    return U_SUCCESS(status) ? icu_support::utf8(symbols.getSymbol(s)) : std::string();
}
}  // namespace

std::string Locale::decimalSeparator() const { return symbol(*this, icu::DecimalFormatSymbols::kDecimalSeparatorSymbol); }
std::string Locale::groupingSeparator() const { return symbol(*this, icu::DecimalFormatSymbols::kGroupingSeparatorSymbol); }
std::string Locale::currencySymbol() const { return symbol(*this, icu::DecimalFormatSymbols::kCurrencySymbol); }

std::string Locale::currencyCode() const {
    if (regionCode().empty()) return {};
    UChar code[4] = {0};
    UErrorCode status = U_ZERO_ERROR;
    ucurr_forLocale(icu_support::locale(*this).getName(), code, 4, &status);
    if (U_FAILURE(status)) return {};
    return icu_support::utf8(icu::UnicodeString(code, 3));
}

namespace icu_support {
icu::Locale locale(const Locale& l) { return icu::Locale::createCanonical(l.identifier().c_str()); }
}  // namespace icu_support

}  // namespace sdk
