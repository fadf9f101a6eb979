// DateFormatter.h — writing and reading dates with patterns of Unicode Technical Standard #35
// ("yyyy-MM-dd'T'HH:mm:ssZZZZZ") or with date and time styles, in a locale, zone and calendar.
//
// Reading is strict: the whole text must match the pattern, otherwise there is no date. Fields
// the pattern lacks take their values from 1970-01-01 00:00:00 in the formatter's zone. Safe to
// share between threads.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include <sdk/foundation/Calendar.h>
#include <sdk/foundation/Date.h>
#include <sdk/foundation/Locale.h>
#include <sdk/foundation/TimeZone.h>

namespace sdk {

class DateFormatter {
public:
    enum class Style { none, short_, medium, long_, full };
    struct Impl;

    DateFormatter();  // current locale, zone and calendar; no pattern, no styles
    ~DateFormatter();
    DateFormatter(const DateFormatter& other);
    DateFormatter& operator=(const DateFormatter& other);

    const std::string& dateFormat() const;
    void setDateFormat(std::string pattern);
    const Locale& locale() const;
    void setLocale(Locale locale);
    const TimeZone& timeZone() const;
    void setTimeZone(TimeZone zone);
    const Calendar& calendar() const;
    void setCalendar(Calendar calendar);  // its zone is replaced by the formatter's
    Style dateStyle() const;
    void setDateStyle(Style style);  // replaces the pattern by the locale's for the styles
    Style timeStyle() const;
    void setTimeStyle(Style style);
    std::optional<std::string> amSymbol() const;
    void setAMSymbol(std::string symbol);
    std::optional<std::string> pmSymbol() const;
    void setPMSymbol(std::string symbol);
    bool isLenient() const;
    void setLenient(bool lenient);

    std::string string(Date date) const;
    std::optional<Date> date(const std::string& text) const;

    // Loads, once per locale, what the first formatter in `locale` would load on its first use
    // (the calendar, the month and day names, the style patterns, the digits, the zone rules),
    // so that formatters made later write and read without that cost. Safe on any thread: meant
    // for a background queue at launch, ahead of the first date a screen formats.
    static void loadData(const Locale& locale);
    // How many formats were built from the locale's data in this process; a formatter whose
    // settings match one built before copies that one instead.
    static std::size_t formatsBuiltFromTheLocale();

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace sdk
