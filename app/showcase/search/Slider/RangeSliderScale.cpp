// RangeSliderScale.cpp — the slider's arithmetic between values and places on the track.
#include "Slider/RangeSliderScale.h"

#include <cmath>
#include <limits>

namespace VizShowcase {

// Converts points values to places on the slider's track and back, and reads points out of typed
// text. The bounds and width are checked once, in make, and the other members rely on that:
// because the span fits 64 bits, subtracting the minimum from a clamped value cannot overflow.
std::optional<RangeSliderScale> RangeSliderScale::make(std::int64_t minValue, std::int64_t maxValue, double width) {
    if (maxValue < minValue) return std::nullopt;
    std::int64_t span = 0;
    if (__builtin_sub_overflow(maxValue, minValue, &span)) return std::nullopt;
    if (!(width >= 0) || !std::isfinite(width)) return std::nullopt;
    return RangeSliderScale{minValue, maxValue, width};
}

std::int64_t RangeSliderScale::clamp(std::int64_t value) const {
    if (value < minValue) return minValue;
    if (value > maxValue) return maxValue;
    return value;
}

double RangeSliderScale::place(std::int64_t value) const {
    if (maxValue == minValue) return 0;
    const long double offset = static_cast<long double>(clamp(value) - minValue);
    const long double span = static_cast<long double>(maxValue - minValue);
    return static_cast<double>(offset * static_cast<long double>(width) / span);
}

std::int64_t RangeSliderScale::nearestValue(double x) const {
    // The negated tests also catch a NaN x, and a zero width returns here before it could become a
    // divisor.
    if (maxValue == minValue || !(width > 0) || !(x > 0)) return minValue;
    if (x >= width) return maxValue;
    const std::int64_t span = maxValue - minValue;
    const long double exact = static_cast<long double>(x) * static_cast<long double>(span) / static_cast<long double>(width);
    // Halves go to the lower value.
    long double whole = std::floor(exact);
    // With bounds 0 to 10 on a width of 100, x = 25 gives 2.5 and stays at 2, while x = 26 gives
    // 2.6 and becomes 3.
    if (exact - whole > 0.5L) whole += 1;
    std::int64_t offset = whole >= static_cast<long double>(span) ? span : static_cast<std::int64_t>(whole);
    if (offset < 0) offset = 0;
    return minValue + offset;
}

std::int64_t pointsFromText(const std::string_view& text) {
    std::int64_t value = 0;
    bool any = false;
    for (const char c : text) {
        // Anything but a digit is skipped, so "1.250 pts" reads as 1250.
        if (c < '0' || c > '9') continue;
        any = true;
        if (__builtin_mul_overflow(value, 10, &value) || __builtin_add_overflow(value, c - '0', &value)) return 0;
    }
    return any ? value : 0;
}

}  // namespace VizShowcase
