// Date.h — a point in time as seconds since 1970-01-01T00:00:00Z.
#pragma once

#include <compare>

namespace sdk {

struct Date {
    double timeIntervalSince1970 = 0;

    // Seconds between 1970 and the platform's reference date, 2001-01-01T00:00:00Z.
    static constexpr double referenceDateOffset = 978307200.0;

    static Date now();  // from the process clock (replaceable in tests)
    static constexpr Date fromTimeIntervalSince1970(double t) { return Date{t}; }
    static constexpr Date fromTimeIntervalSinceReferenceDate(double t) { return Date{t + referenceDateOffset}; }
    static constexpr Date distantPast() { return Date{-62135769600.0}; }
    static constexpr Date distantFuture() { return Date{64092211200.0}; }

    // The dates calendars and date texts name: from 0000-01-01T00:00:00Z up to, not including,
    // 10000-01-01T00:00:00Z. A date read from outside (a file, a preference, an answer) beyond
    // them is treated as absent; code that must print or convert one clamps it.
    static constexpr double minimumCalendarTime = -62167219200.0;
    static constexpr double maximumCalendarTime = 253402300800.0;
    constexpr bool isWithinCalendarRange() const {
        return timeIntervalSince1970 >= minimumCalendarTime && timeIntervalSince1970 < maximumCalendarTime;  // false for NaN
    }
    // The nearest date within the calendar's range (the last millisecond of 9999 at the top);
    // NaN gives 1970-01-01T00:00:00Z.
    constexpr Date clampedToCalendarRange() const {
        const double t = timeIntervalSince1970;
        if (t != t) return Date{0};
        if (t < minimumCalendarTime) return Date{minimumCalendarTime};
        if (t >= maximumCalendarTime) return Date{maximumCalendarTime - 0.001};
        return *this;
    }

    constexpr double timeIntervalSinceReferenceDate() const { return timeIntervalSince1970 - referenceDateOffset; }
    constexpr double timeIntervalSince(Date other) const { return timeIntervalSince1970 - other.timeIntervalSince1970; }
    double timeIntervalSinceNow() const;
    constexpr Date addingTimeInterval(double seconds) const { return Date{timeIntervalSince1970 + seconds}; }

    auto operator<=>(const Date&) const = default;
    bool operator==(const Date&) const = default;
};

}  // namespace sdk
