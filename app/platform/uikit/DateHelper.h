// DateHelper.h — the shared date formatters with their fixed patterns, zones and locales, and
// the date helpers (counts, week and month bounds, composed date texts) built on them.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <sdk/foundation/Calendar.h>
#include <sdk/foundation/Date.h>
#include <sdk/foundation/DateFormatter.h>
#include <sdk/foundation/TimeZone.h>

namespace Zadovov {

// One instance for the process; every field is built on first read and kept for good. The
// helper zone is "UTC"; the "CurrentTimezone" formatters use the device's zone when built.
class DateHelper {
public:
    static DateHelper& shared();

    const sdk::TimeZone& currentTimeZone();
    const sdk::Calendar& calendar();

    const sdk::DateFormatter& shortDateFormatter();                       // "dd/MM/yyyy"
    const sdk::DateFormatter& dayMonthtDateFormatter();                   // "dd/MM"
    const sdk::DateFormatter& commentDateFormatter();                     // the country's "comment_date_format"
    const sdk::DateFormatter& dayOnlyFormatter();                         // "dd"
    const sdk::DateFormatter& dayOnlyCurrentTimezoneFormatter();          // "dd", device zone
    const sdk::DateFormatter& monthStringFormatter();                     // "MMMM"
    const sdk::DateFormatter& yearStringFormatter();                      // "yyyy"
    const sdk::DateFormatter& dayLargeFormatter();                        // "EEEE dd"
    const sdk::DateFormatter& dayLargeCurrentTimezoneFormatter();         // "EEEE dd", device zone
    const sdk::DateFormatter& hour24Formatter();                          // "HH:mm"
    const sdk::DateFormatter& hourFormatter();                            // "h:mma"
    const sdk::DateFormatter& hour24CurrentTimezoneFormatter();           // "HH:mm", device zone
    const sdk::DateFormatter& monthYearNumberDateFormatter();             // "yyyyMM"
    const sdk::DateFormatter& monthYearNumberDateCurrentTimezoneFormatter();  // "yyyyMM", device zone
    const sdk::DateFormatter& zvLongDateFormatterWithMillis();            // "yyyy-MM-dd'T'HH:mm:ss.SSSZZZZZ"
    const sdk::DateFormatter& zvLongDateFormatter();                      // "yyyy-MM-dd'T'HH:mm:ssZZZZZ"
    const sdk::DateFormatter& zvLongDateMalaysiaFormatter();              // "yyyy-MM-dd'T'HH:mm:ss'+08:00'"
    const sdk::DateFormatter& zvLongDateFormatterWithSeconds();           // "yyyy-MM-dd'T'HH:mm:ss"
    const sdk::DateFormatter& zvShortDateFormatterWithSeconds();          // "yyyy-MM-dd HH:mm:ss"
    const sdk::DateFormatter& zvLongDateFormatterWithSecondsTrainings();  // "dd/MM/yyyy HH:mm:ss"
    const sdk::DateFormatter& zvDayMonthTimeDateFormater();               // "EEEE MM/dd h:mma", device locale

    // The short two-digit-year form other screens show ("dd/MM/yy").
    const sdk::DateFormatter& shortYearDateFormatter();

    // Forgets every built field (tests that change the device zone or locale).
    static void resetForTesting();

    struct Impl;
    DateHelper();
    ~DateHelper();

private:
    std::unique_ptr<Impl> impl_;
};

// Module-wide formatters in the device zone, built once.
const sdk::DateFormatter& localMillisDateFormatter();   // "yyyy-MM-dd'T'HH:mm:ss.SSSZ"
const sdk::DateFormatter& localMinuteDateFormatter();   // "yyyy-MM-dd HH:mm"

// A copy of a shared formatter that names months and weekdays in the language of the stored
// country's texts (their "language", "en-my" in Malaysia): the shared formatters write Spanish,
// which the Spanish-speaking countries, and no country stored, read as they are.
sdk::DateFormatter inCountryLanguage(const sdk::DateFormatter& formatter);

// The current minute in the device zone (seconds dropped); nothing when it cannot be read back.
std::optional<sdk::Date> nowTruncatedToMinute();
// "MARTES 05" and, with the hour, "MARTES 05 14:30HS"; the weekday in the country's language.
std::string dayAndHourText(sdk::Date date, bool includingHour);
std::string dayAndHourTextCurrentTimezone(sdk::Date date, bool includingHour);
// "05 de marzo de 2024": day, month and year all in the helper zone.
std::string dayMonthYearText(sdk::Date date);
int years(sdk::Date date, std::optional<sdk::Date> from);
int days(sdk::Date date, sdk::Date from);
int daysSince(sdk::Date date, sdk::Date since);
int hours(sdk::Date date, sdk::Date from);
sdk::Date startOfWeek(sdk::Date date);
sdk::Date endOfWeek(sdk::Date date);
sdk::Date startOfMonth(sdk::Date date);
sdk::Date endOfMonth(sdk::Date date);
// Whole days from the start of `from`'s day to the start of today, in UTC; positive for the past.
int daysUntilToday(sdk::Date from);
// Reads "yyyy-MM-dd'T'HH:mm:ss'Z'" in UTC.
std::optional<sdk::Date> toDateGMT(const std::string& text);
// Reads a back-end date text with the six exchange patterns, the first that matches.
std::optional<sdk::Date> toDate(const std::string& text);
// Builds the formatters `toDate` and `toDateGMT` read with and reads once with each, so that
// the first back-end date the main queue reads (the sign-in's) does not pay for building them.
// Safe on any thread: the launch runs it on a background queue.
void loadDateReadersAhead();

}  // namespace Zadovov
