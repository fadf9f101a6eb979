// Decimal.h — a base-10 number that keeps its decimal digits exactly (amounts of money).
//
// Equality is by value: 1.50 equals 1.5. A JSON number is read from its shortest decimal text
// that reads back as the same double, so an amount of up to 15 significant digits keeps every
// digit it was written with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace sdk {

class Decimal {
public:
    Decimal() = default;  // zero

    // "12", "-0.50", "1.25e3"; nothing for any other text.
    static std::optional<Decimal> fromString(std::string_view text);
    static Decimal fromInteger(std::int64_t value);
    static Decimal fromUnsigned(std::uint64_t value);
    // The shortest decimal text that reads back as `value`; nothing for infinities and NaN.
    static std::optional<Decimal> fromDouble(double value);

    bool isZero() const { return digits_.empty(); }
    bool isNegative() const { return negative_; }
    // Plain notation without exponent or trailing zeros ("1234.5", "-0.05", "0").
    std::string description() const;
    double doubleValue() const;

    bool operator==(const Decimal&) const = default;

private:
    void normalize();
    bool negative_ = false;
    std::string digits_;  // significant digits, no leading or trailing zeros; empty for zero
    int exponent_ = 0;    // value = digits × 10^exponent
};

// Reads a JSON number (strictly: text, Booleans and null fail with a decoding error).
void from_json(const nlohmann::json& value, Decimal& out);

}  // namespace sdk
