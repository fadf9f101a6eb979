// PropertyValue.cpp — typed reads of a property-list value.
#include <sdk/foundation/PropertyValue.h>

#include <cmath>
#include <limits>

namespace sdk {

// Reads the held variant as a requested type, giving nullopt when the kind does not fit. Dates and
// strings must match exactly, while integers, reals and booleans convert among themselves. Text is
// not parsed, so the string "1" has no integer value.
std::optional<Date> PropertyValue::date() const {
    if (const Date* d = std::get_if<Date>(&v_)) return *d;
    return std::nullopt;
}

std::optional<std::string> PropertyValue::stringValue() const {
    if (const std::string* s = string()) return *s;
    return std::nullopt;
}

std::optional<std::int64_t> PropertyValue::integerValue() const {
    if (const auto* i = std::get_if<std::int64_t>(&v_)) return *i;
    if (const auto* b = std::get_if<bool>(&v_)) return *b ? 1 : 0;
    if (const auto* d = std::get_if<double>(&v_)) {
        // NaN and the infinities have no integer counterpart and read as 0, not as nullopt.
        if (!std::isfinite(*d)) return 0;
        // Truncated toward zero and clamped, as the phone's number bridging does.
        if (*d >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
        // The bounds are 2^63 and its negative; casting a double beyond them is undefined. Inside
        // them, -2.9 becomes -2.
        if (*d <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
        return static_cast<std::int64_t>(*d);
    }
    return std::nullopt;
}

std::optional<double> PropertyValue::doubleValue() const {
    if (const auto* d = std::get_if<double>(&v_)) return *d;
    if (const auto* i = std::get_if<std::int64_t>(&v_)) return static_cast<double>(*i);
    if (const auto* b = std::get_if<bool>(&v_)) return *b ? 1.0 : 0.0;
    return std::nullopt;
}

std::optional<bool> PropertyValue::boolValue() const {
    if (const auto* b = std::get_if<bool>(&v_)) return *b;
    if (const auto* i = std::get_if<std::int64_t>(&v_)) return *i != 0;
    // NaN compares unequal to 0.0, so it reads as true.
    if (const auto* d = std::get_if<double>(&v_)) return *d != 0.0;
    return std::nullopt;
}

}  // namespace sdk
