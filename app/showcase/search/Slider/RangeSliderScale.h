// RangeSliderScale.h — where a points value sits on the slider's track and which value a place
// on the track stands for, computed from the bounds and the width alone: nothing is kept per
// value, so a range of any width costs the same.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace VizShowcase {

struct RangeSliderScale {
    std::int64_t minValue = 0;
    std::int64_t maxValue = 0;
    double width = 0;

    // Nothing for reversed bounds (max below min), bounds whose distance does not fit a 64-bit
    // integer, or a width that is negative or not a number.
    static std::optional<RangeSliderScale> make(std::int64_t minValue, std::int64_t maxValue, double width);

    std::int64_t clamp(std::int64_t value) const;
    // (v − min) × width ÷ (max − min) of the clamped value; 0 when the bounds are equal. An exact
    // share of the track rather than a whole step rounded from it: a rounded step would put the
    // upper values past the track's end, out of a finger's reach, and, for a range wider than
    // twice the track, every value at its start, where a dragged thumb would take a value its
    // place does not show.
    double place(std::int64_t value) const;
    // The value whose place is nearest to x (x held inside the track); ties go to the lower
    // value. Every value of the range is the nearest one of some place inside the track.
    std::int64_t nearestValue(double x) const;

    bool operator==(const RangeSliderScale&) const = default;
};

// The points a text stands for: its decimal digits in order; 0 without digits or when the
// number does not fit a 64-bit integer.
std::int64_t pointsFromText(const std::string_view& text);

}  // namespace VizShowcase
