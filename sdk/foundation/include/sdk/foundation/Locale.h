// Locale.h — a locale by identifier ("es_MX", "pt_BR") and the device's current one.
//
// The current locale is, in order: the one set with `setCurrent`, env ZV_LOCALE, else
// "en_US_POSIX" (fixed formats that read the same everywhere), so that tests and scripts are
// deterministic. "C" and "POSIX" ("C.UTF-8" too) are that POSIX locale; what a locale lacks is
// taken from the root locale, never from the process's environment.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sdk {

class Locale {
public:
    static constexpr std::string_view environmentVariable = "ZV_LOCALE";
    static constexpr std::string_view defaultIdentifier = "en_US_POSIX";

    Locale() : identifier_(defaultIdentifier) {}
    explicit Locale(std::string identifier);  // "es-MX" is read as "es_MX"

    static Locale current();
    // Replaces the current locale (tests); nothing restores the default.
    static void setCurrent(std::optional<Locale> locale);

    const std::string& identifier() const { return identifier_; }
    std::string languageCode() const;  // "es"
    std::string regionCode() const;    // "MX"; empty when none
    // The number symbols and the currency come with the formatting library (sdk_formatting).
    std::string decimalSeparator() const;
    std::string groupingSeparator() const;
    std::string currencyCode() const;    // "MXN"; empty when the locale has no region
    std::string currencySymbol() const;  // "$"

    bool operator==(const Locale&) const = default;

private:
    std::string identifier_;
};

}  // namespace sdk
