// NumberFormatter.h — writing and reading numbers: decimal, currency and percent styles in a
// locale, with separator, symbol, digit and rounding overrides (ICU underneath).
//
// Unset overrides take the locale's values. Currency texts use the currency separators, the
// other styles the plain ones. The decimal, currency and percent styles group digits by three
// in a locale that gives no grouping (the POSIX locale, "C"), as the root locale does. Reading
// needs the whole text to be a number. Safe to share.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include <sdk/foundation/Locale.h>

namespace sdk {

class NumberFormatter {
public:
    enum class Style { none, decimal, currency, percent };
    enum class RoundingMode { ceiling, floor, down, up, halfEven, halfDown, halfUp };
    struct Impl;

    NumberFormatter();  // style none in the current locale: whole numbers, halves to even
    ~NumberFormatter();
    NumberFormatter(const NumberFormatter& other);
    NumberFormatter& operator=(const NumberFormatter& other);

    Style numberStyle() const;
    // Sets the style's digit defaults (decimal: 0 to 3 fraction digits; currency: the
    // currency's; percent: 0), as the platform does.
    void setNumberStyle(Style style);
    const Locale& locale() const;
    void setLocale(Locale locale);

    std::string currencyCode() const;
    void setCurrencyCode(std::string code);
    std::string currencySymbol() const;
    void setCurrencySymbol(std::string symbol);
    std::string groupingSeparator() const;
    void setGroupingSeparator(std::string separator);
    std::string decimalSeparator() const;
    void setDecimalSeparator(std::string separator);
    std::string currencyGroupingSeparator() const;
    void setCurrencyGroupingSeparator(std::string separator);
    std::string currencyDecimalSeparator() const;
    void setCurrencyDecimalSeparator(std::string separator);
    bool usesGroupingSeparator() const;
    void setUsesGroupingSeparator(bool uses);
    int groupingSize() const;
    void setGroupingSize(int size);

    int minimumFractionDigits() const;
    void setMinimumFractionDigits(int digits);  // raises the maximum when needed
    int maximumFractionDigits() const;
    void setMaximumFractionDigits(int digits);  // lowers the minimum when needed
    int minimumIntegerDigits() const;
    void setMinimumIntegerDigits(int digits);
    RoundingMode roundingMode() const;
    void setRoundingMode(RoundingMode mode);

    std::optional<std::string> string(double number) const;
    std::optional<double> number(const std::string& text) const;

    // How many formats were built from the locale's data in this process; a formatter whose
    // settings match one built before copies that one instead.
    static std::size_t formatsBuiltFromTheLocale();

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace sdk
