// Calendar.cpp — calendar arithmetic with ICU calendars.
#include <sdk/foundation/Calendar.h>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <string>

#include <unicode/gregocal.h>

#include "ICUFormatting.h"

namespace sdk {

// Does calendar arithmetic on ICU's Gregorian calendar. The settings are turned into a key, and
// rebuild() uses it to find or build a prototype that calendars with equal settings share.
// Operations on dates clone that prototype, set the clone's time or fields and read the result
// back, so the prototype stays as built. A setter that changes a setting has to call rebuild(), or
// the old prototype stays in use. Building from components, adding and taking differences all walk
// the components in one fixed order, largest first.
struct Calendar::Impl {
    std::unique_ptr<icu::Calendar> prototype;
};

namespace {

// The order affects results. Adding and differences work from the largest unit down, and ICU
// settles conflicts between set fields by which was set last. Nanosecond stays at the end because
// a difference gives it whatever the larger units leave over.
constexpr std::array<CalendarComponent, 13> kLargestFirst{
    CalendarComponent::era,        CalendarComponent::year,        CalendarComponent::yearForWeekOfYear,
    CalendarComponent::month,      CalendarComponent::weekOfYear,  CalendarComponent::weekOfMonth,
    CalendarComponent::weekdayOrdinal, CalendarComponent::day,     CalendarComponent::weekday,
    CalendarComponent::hour,       CalendarComponent::minute,      CalendarComponent::second,
    CalendarComponent::nanosecond,
};

// ICU's finest field is the millisecond, so nanosecond maps there and the callers treat it
// separately. ICU counts months from 0, which read() and date() correct by one.
UCalendarDateFields field(CalendarComponent c) {
    switch (c) {
        case CalendarComponent::era: return UCAL_ERA;
        case CalendarComponent::year: return UCAL_YEAR;
        case CalendarComponent::month: return UCAL_MONTH;
        case CalendarComponent::day: return UCAL_DATE;
        case CalendarComponent::hour: return UCAL_HOUR_OF_DAY;
        case CalendarComponent::minute: return UCAL_MINUTE;
        case CalendarComponent::second: return UCAL_SECOND;
        case CalendarComponent::nanosecond: return UCAL_MILLISECOND;
        case CalendarComponent::weekday: return UCAL_DAY_OF_WEEK;
        case CalendarComponent::weekdayOrdinal: return UCAL_DAY_OF_WEEK_IN_MONTH;
        case CalendarComponent::weekOfMonth: return UCAL_WEEK_OF_MONTH;
        case CalendarComponent::weekOfYear: return UCAL_WEEK_OF_YEAR;
        case CalendarComponent::yearForWeekOfYear: return UCAL_YEAR_WOY;
    }
    return UCAL_DATE;
}

// Field value as the platform numbers it (months from 1).
int read(icu::Calendar& cal, CalendarComponent c, Date date) {
    UErrorCode status = U_ZERO_ERROR;
    int v = cal.get(field(c), status);
    // A field that ICU cannot compute reads as 0.
    if (U_FAILURE(status)) return 0;
    if (c == CalendarComponent::month) return v + 1;
    // The ICU field holds whole milliseconds, so the fraction comes from the Date itself. Using
    // floor keeps it positive before 1970: -0.25 s has floor -1, fraction 0.75 and reads as
    // 750000000.
    if (c == CalendarComponent::nanosecond) {
        double seconds = date.timeIntervalSince1970;
        double fraction = seconds - std::floor(seconds);
        return static_cast<int>(std::llround(fraction * 1e9));
    }
    return v;
}

}  // namespace

// Together with setValue this lets the loops below treat the named members as a table keyed by
// component. A new component needs a case in both switches and in field(), and a place in
// kLargestFirst.
std::optional<int> DateComponents::value(CalendarComponent c) const {
    switch (c) {
        case CalendarComponent::era: return era;
        case CalendarComponent::year: return year;
        case CalendarComponent::month: return month;
        case CalendarComponent::day: return day;
        case CalendarComponent::hour: return hour;
        case CalendarComponent::minute: return minute;
        case CalendarComponent::second: return second;
        case CalendarComponent::nanosecond: return nanosecond;
        case CalendarComponent::weekday: return weekday;
        case CalendarComponent::weekdayOrdinal: return weekdayOrdinal;
        case CalendarComponent::weekOfMonth: return weekOfMonth;
        case CalendarComponent::weekOfYear: return weekOfYear;
        case CalendarComponent::yearForWeekOfYear: return yearForWeekOfYear;
    }
    return std::nullopt;
}

void DateComponents::setValue(CalendarComponent c, std::optional<int> v) {
    switch (c) {
        case CalendarComponent::era: era = v; break;
        case CalendarComponent::year: year = v; break;
        case CalendarComponent::month: month = v; break;
        case CalendarComponent::day: day = v; break;
        case CalendarComponent::hour: hour = v; break;
        case CalendarComponent::minute: minute = v; break;
        case CalendarComponent::second: second = v; break;
        case CalendarComponent::nanosecond: nanosecond = v; break;
        case CalendarComponent::weekday: weekday = v; break;
        case CalendarComponent::weekdayOrdinal: weekdayOrdinal = v; break;
        case CalendarComponent::weekOfMonth: weekOfMonth = v; break;
        case CalendarComponent::weekOfYear: weekOfYear = v; break;
        case CalendarComponent::yearForWeekOfYear: yearForWeekOfYear = v; break;
    }
}

// rebuild() runs in the body because its key is made from the members initialised before it.
Calendar::Calendar(Identifier identifier) : identifier_(identifier), locale_(Locale::current()), timeZone_(TimeZone::current()) {
    rebuild();
}

Calendar Calendar::current() { return Calendar(Identifier::gregorian); }

namespace zv_calendar {
namespace {

// Calendars built from the locale's data, by what they were built from: every date formatter
// starts from the current calendar, and a screen makes formatters row by row. A built calendar
// is never changed (each use works on a copy of it), so calendars of the same settings share it.
struct BuiltCalendars {
    std::mutex mutex;
    // The pointers are shared, so emptying the map leaves calendars still in use alive.
    std::map<std::string, std::shared_ptr<const Calendar::Impl>> byKey;
};

BuiltCalendars& builtCalendars() {
    static auto* built = new BuiltCalendars;  // left alive for calendars used while the process exits
    return *built;
}

constexpr std::size_t kKeptCalendars = 64;

}  // namespace
}  // namespace zv_calendar

void Calendar::rebuild() {
    auto& built = zv_calendar::builtCalendars();
    // A week rule that was not set is written as "-", as in "-;-;en_US;GMT" after the identifier's
    // number. Anything new that shapes the prototype must join this key, or calendars with
    // different settings would share one.
    std::string key = std::to_string(static_cast<int>(identifier_)) + ';' + (firstWeekday_ ? std::to_string(*firstWeekday_) : "-") +
                      ';' + (minimumDays_ ? std::to_string(*minimumDays_) : "-") + ';' + locale_.identifier() + ';' +
                      timeZone_.identifier();
    {
        std::lock_guard lock(built.mutex);
        if (auto it = built.byKey.find(key); it != built.byKey.end()) {
            impl_ = it->second;
            return;
        }
    }
    // Built with the lock released, so that loading locale data does not hold up other threads.
    // Two threads may build the same calendar; emplace then keeps the first, and each thread goes
    // on with its own equal one.
    buildFromLocale();
    std::lock_guard lock(built.mutex);
    // At the limit the whole map is emptied, with no record of which entries were used last.
    if (built.byKey.size() >= zv_calendar::kKeptCalendars) built.byKey.clear();
    built.byKey.emplace(std::move(key), impl_);
}

void Calendar::buildFromLocale() {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale loc = icu_support::locale(locale_);
    auto cal = std::make_unique<icu::GregorianCalendar>(*icu_support::timeZone(timeZone_), loc, status);
    // If the locale's calendar cannot be made, the root locale's rules are used with the same
    // zone.
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        cal = std::make_unique<icu::GregorianCalendar>(*icu_support::timeZone(timeZone_), icu::Locale::getRoot(), status);
    }
    // Gregorian rules for every date (no switch to the Julian calendar in 1582).
    cal->setGregorianChange(-std::numeric_limits<double>::max(), status);
    // ISO weeks start on Monday, and week 1 needs four days in the new year. 1 January 2021 was a
    // Friday, leaving three days, so it falls in week 53 of 2020.
    if (identifier_ == Identifier::iso8601) {
        cal->setFirstDayOfWeek(UCAL_MONDAY);
        cal->setMinimalDaysInFirstWeek(4);
    }
    // Explicit week rules come last so that they win over both the locale's and the ISO ones. The
    // cast fits because ICU also numbers weekdays from 1 for Sunday to 7.
    if (firstWeekday_) cal->setFirstDayOfWeek(static_cast<UCalendarDaysOfWeek>(*firstWeekday_));
    if (minimumDays_) cal->setMinimalDaysInFirstWeek(static_cast<uint8_t>(*minimumDays_));
    // Lenient fields roll over instead of failing: month 13 of 2024 becomes January 2025.
    cal->setLenient(true);
    auto impl = std::make_shared<Impl>();
    impl->prototype = std::move(cal);
    impl_ = std::move(impl);
}

void Calendar::setLocale(Locale locale) {
    // Week rules set explicitly survive a change of locale, since they are held apart from it and
    // applied again by rebuild().
    locale_ = std::move(locale);
    rebuild();
}

void Calendar::setTimeZone(TimeZone zone) {
    timeZone_ = std::move(zone);
    rebuild();
}

// Gives the rule in force, whether it was set explicitly or came from ISO or the locale.
int Calendar::firstWeekday() const { return impl_->prototype->getFirstDayOfWeek(); }
void Calendar::setFirstWeekday(int weekday) {
    // A number outside 1 to 7 is ignored and the earlier rule stays.
    if (weekday < 1 || weekday > 7) return;
    firstWeekday_ = weekday;
    rebuild();
}
int Calendar::minimumDaysInFirstWeek() const { return impl_->prototype->getMinimalDaysInFirstWeek(); }
void Calendar::setMinimumDaysInFirstWeek(int days) {
    if (days < 1 || days > 7) return;
    minimumDays_ = days;
    rebuild();
}

bool Calendar::operator==(const Calendar& o) const {
    // Week rules are compared by their effect, so an explicit Sunday start equals a locale that
    // starts on Sunday anyway.
    return identifier_ == o.identifier_ && locale_ == o.locale_ && timeZone_ == o.timeZone_ &&
           firstWeekday() == o.firstWeekday() && minimumDaysInFirstWeek() == o.minimumDaysInFirstWeek();
}

namespace icu_support {
std::unique_ptr<icu::Calendar> makeCalendar(const Calendar& calendar) {
    // Each use works on its own copy, so that one calendar may serve several threads.
    return std::unique_ptr<icu::Calendar>(calendar.implementation()->prototype->clone());
}
}  // namespace icu_support

int Calendar::component(CalendarComponent c, Date date) const {
    std::unique_ptr<icu::Calendar> cal(impl_->prototype->clone());
    UErrorCode status = U_ZERO_ERROR;
    cal->setTime(icu_support::udate(date), status);
    return read(*cal, c, date);
}

DateComponents Calendar::dateComponents(const std::set<CalendarComponent>& components, Date date) const {
    std::unique_ptr<icu::Calendar> cal(impl_->prototype->clone());
    UErrorCode status = U_ZERO_ERROR;
    cal->setTime(icu_support::udate(date), status);
    DateComponents out;
    // Components not asked for stay empty, which date(const DateComponents&) reads as not given.
    for (auto c : components) out.setValue(c, read(*cal, c, date));
    return out;
}

std::optional<Date> Calendar::date(const DateComponents& components) const {
    std::unique_ptr<icu::Calendar> cal(impl_->prototype->clone());
    // Without this the clone's own time would fill the missing fields. Cleared fields take ICU's
    // defaults, so a year of 2024 alone gives 1 January 2024 at midnight in the calendar's zone.
    cal->clear();
    bool any = false;
    for (auto c : kLargestFirst) {
        auto v = components.value(c);
        if (!v) continue;
        any = true;
        if (c == CalendarComponent::month) cal->set(UCAL_MONTH, *v - 1);
        else if (c == CalendarComponent::nanosecond) cal->set(UCAL_MILLISECOND, *v / 1000000);
        else cal->set(field(c), *v);
    }
    // Empty components give no date, not the 1970 default.
    if (!any) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // The fields are resolved only here, so 30 February 2024 comes out as 1 March.
    UDate t = cal->getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    Date d = icu_support::date(t);
    if (components.nanosecond) d = d.addingTimeInterval((*components.nanosecond % 1000000) / 1e9);
    return d;
}

std::optional<Date> Calendar::date(const DateComponents& byAdding, Date to) const {
    std::unique_ptr<icu::Calendar> cal(impl_->prototype->clone());
    UErrorCode status = U_ZERO_ERROR;
    cal->setTime(icu_support::udate(to), status);
    double extraSeconds = 0;
    // ICU pins the day after each step, so the order shows. 30 January 2024 plus one month and one
    // day goes to 29 February, then 1 March; adding the day first would end on 29 February.
    for (auto c : kLargestFirst) {
        auto v = byAdding.value(c);
        if (!v || *v == 0) continue;
        if (c == CalendarComponent::nanosecond) {
            // Kept as seconds and added to the finished date, since the calendar counts in
            // milliseconds.
            extraSeconds += *v / 1e9;
            continue;
        }
        UCalendarDateFields f = field(c);
        // As amounts, a weekday is a day and a weekday ordinal is a week: 2 of them add 2 days and
        // 14 days.
        if (c == CalendarComponent::weekday || c == CalendarComponent::weekdayOrdinal) f = c == CalendarComponent::weekday ? UCAL_DATE : UCAL_WEEK_OF_YEAR;
        // ICU calls do nothing once status holds a failure, so the single check after the loop
        // covers every step.
        cal->add(f, *v, status);
    }
    UDate t = cal->getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    return icu_support::date(t).addingTimeInterval(extraSeconds);
}

std::optional<Date> Calendar::date(CalendarComponent byAdding, int value, Date to) const {
    DateComponents c;
    c.setValue(byAdding, value);
    return date(c, to);
}

DateComponents Calendar::dateComponents(const std::set<CalendarComponent>& components, Date from, Date to) const {
    std::unique_ptr<icu::Calendar> cal(impl_->prototype->clone());
    UErrorCode status = U_ZERO_ERROR;
    cal->setTime(icu_support::udate(from), status);
    const UDate target = icu_support::udate(to);
    DateComponents out;
    for (auto c : kLargestFirst) {
        if (!components.count(c)) continue;
        if (c == CalendarComponent::nanosecond) {
            UDate now = cal->getTime(status);
            out.nanosecond = static_cast<int>(std::llround((target - now) * 1e6));
            continue;
        }
        UCalendarDateFields f = field(c);
        if (c == CalendarComponent::weekday) f = UCAL_DATE;
        if (c == CalendarComponent::weekOfMonth || c == CalendarComponent::weekdayOrdinal) f = UCAL_WEEK_OF_YEAR;
        // fieldDifference also moves the calendar forward by the amount it returns, so the next
        // unit counts only the rest. From 31 January to 1 March 2024, month and day give 1 and 1
        // (by way of 29 February), while day alone gives 30. An earlier target gives negative
        // counts.
        int n = cal->fieldDifference(target, f, status);
        // A unit that fails counts as 0, and the status is cleared so that the smaller units are
        // still counted.
        if (U_FAILURE(status)) {
            status = U_ZERO_ERROR;
            n = 0;
        }
        out.setValue(c, n);
    }
    return out;
}

Date Calendar::startOfDay(Date date) const {
    std::unique_ptr<icu::Calendar> cal(impl_->prototype->clone());
    UErrorCode status = U_ZERO_ERROR;
    cal->setTime(icu_support::udate(date), status);
    // The 24-hour field is needed: setting the 12-hour one to 0 would leave an afternoon time at
    // noon.
    cal->set(UCAL_HOUR_OF_DAY, 0);
    cal->set(UCAL_MINUTE, 0);
    cal->set(UCAL_SECOND, 0);
    cal->set(UCAL_MILLISECOND, 0);
    UDate t = cal->getTime(status);
    return U_SUCCESS(status) ? icu_support::date(t) : date;
}

bool Calendar::isDate(Date date, Date inSameDayAs) const {
    // The era is compared too because years restart with it: 1 BC and AD 1 are both year 1. Both
    // dates are read in this calendar's zone.
    auto a = dateComponents({CalendarComponent::era, CalendarComponent::year, CalendarComponent::month, CalendarComponent::day}, date);
    auto b = dateComponents({CalendarComponent::era, CalendarComponent::year, CalendarComponent::month, CalendarComponent::day},
                            inSameDayAs);
    return a == b;
}

bool Calendar::isDateInToday(Date date) const { return isDate(date, Date::now()); }

std::pair<int, int> Calendar::rangeOfDaysInMonth(Date date) const {
    std::unique_ptr<icu::Calendar> cal(impl_->prototype->clone());
    UErrorCode status = U_ZERO_ERROR;
    cal->setTime(icu_support::udate(date), status);
    int first = cal->getActualMinimum(UCAL_DATE, status);
    int last = cal->getActualMaximum(UCAL_DATE, status);
    // The end is one past the last day, so February 2024 gives {1, 30}.
    return {first, last + 1};
}

}  // namespace sdk
