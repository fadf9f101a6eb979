// Calendar.h — calendar arithmetic over dates: components, dates from components, adding,
// differences, day starts and week rules (ICU underneath).
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <sdk/foundation/Date.h>
#include <sdk/foundation/Locale.h>
#include <sdk/foundation/TimeZone.h>

namespace sdk {

enum class CalendarComponent {
    era, year, month, day, hour, minute, second, nanosecond, weekday, weekdayOrdinal, weekOfMonth, weekOfYear, yearForWeekOfYear
};

// Calendar fields; an unset field is nothing. Weekdays run 1 (Sunday) to 7 (Saturday).
struct DateComponents {
    std::optional<int> era, year, month, day, hour, minute, second, nanosecond, weekday, weekdayOrdinal, weekOfMonth, weekOfYear,
        yearForWeekOfYear;

    std::optional<int> value(CalendarComponent component) const;
    void setValue(CalendarComponent component, std::optional<int> value);
    bool operator==(const DateComponents&) const = default;
};

class Calendar {
public:
    enum class Identifier { gregorian, iso8601 };
    struct Impl;

    explicit Calendar(Identifier identifier = Identifier::gregorian);
    // Gregorian in the current locale and zone.
    static Calendar current();

    Identifier identifier() const { return identifier_; }
    const Locale& locale() const { return locale_; }
    void setLocale(Locale locale);
    const TimeZone& timeZone() const { return timeZone_; }
    void setTimeZone(TimeZone zone);
    // 1 = Sunday; by default from the locale (gregorian) or Monday (ISO 8601).
    int firstWeekday() const;
    void setFirstWeekday(int weekday);
    int minimumDaysInFirstWeek() const;  // by default from the locale (gregorian) or 4 (ISO 8601)
    void setMinimumDaysInFirstWeek(int days);

    int component(CalendarComponent component, Date date) const;
    DateComponents dateComponents(const std::set<CalendarComponent>& components, Date date) const;
    // The first instant matching the components (fields out of range carry over: day 0 is the
    // last day of the month before); nothing when they make no date.
    std::optional<Date> date(const DateComponents& components) const;
    std::optional<Date> date(const DateComponents& byAdding, Date to) const;
    std::optional<Date> date(CalendarComponent byAdding, int value, Date to) const;
    // Whole units between the dates, largest unit first, truncated towards zero.
    DateComponents dateComponents(const std::set<CalendarComponent>& components, Date from, Date to) const;
    Date startOfDay(Date date) const;
    bool isDate(Date date, Date inSameDayAs) const;
    bool isDateInToday(Date date) const;
    // The days of the month holding the date: {first, one past the last} ({1, 30} for April).
    std::pair<int, int> rangeOfDaysInMonth(Date date) const;

    bool operator==(const Calendar& other) const;
    // Internal: the ICU form, for the formatters.
    const std::shared_ptr<const Impl>& implementation() const { return impl_; }

private:
    void rebuild();          // shares a calendar built before from the same settings, if any
    void buildFromLocale();  // builds it from the locale's data
    Identifier identifier_;
    Locale locale_;
    TimeZone timeZone_;
    std::optional<int> firstWeekday_, minimumDays_;
    std::shared_ptr<const Impl> impl_;
};

}  // namespace sdk
