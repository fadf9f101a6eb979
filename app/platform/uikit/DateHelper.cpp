// DateHelper.cpp — the shared formatters, built once under a lock, and the date helpers.
#include "platform/uikit/DateHelper.h"

#include <functional>
#include <map>
#include <mutex>

#include <sdk/foundation/Locale.h>

#include "platform/uikit/Localization.h"

namespace Zadovov {
namespace {

constexpr const char* kLocale = "es_AR";

std::mutex& helperMutex() {
    static std::mutex m;
    return m;
}

std::unique_ptr<DateHelper>& helperInstance() {
    static std::unique_ptr<DateHelper> instance;
    return instance;
}

}  // namespace

struct DateHelper::Impl {
    std::optional<sdk::TimeZone> zone;
    std::optional<sdk::Calendar> calendar;
    std::map<std::string, std::unique_ptr<sdk::DateFormatter>> formatters;
    std::mutex mutex;

    const sdk::TimeZone& helperZone() {
        if (!zone) zone = sdk::TimeZone::make("UTC").value_or(sdk::TimeZone::current());
        return *zone;
    }
    const sdk::Calendar& helperCalendar() {
        if (!calendar) {
            sdk::Calendar c(sdk::Calendar::Identifier::iso8601);
            c.setLocale(sdk::Locale::current());
            c.setTimeZone(helperZone());
            calendar = c;
        }
        return *calendar;
    }
    const sdk::DateFormatter& formatter(const std::string& name, const std::function<sdk::DateFormatter()>& build) {
        std::lock_guard lock(mutex);
        auto it = formatters.find(name);
        if (it == formatters.end()) it = formatters.emplace(name, std::make_unique<sdk::DateFormatter>(build())).first;
        return *it->second;
    }
    // Calendar, zone, pattern, locale, in that order.
    const sdk::DateFormatter& standard(const std::string& name, std::string pattern, bool deviceZone) {
        return formatter(name, [&] {
            sdk::DateFormatter f;
            sdk::TimeZone z;
            sdk::Calendar c;
            {
                c = helperCalendar();
                z = deviceZone ? sdk::TimeZone::current() : helperZone();
            }
            f.setCalendar(c);
            f.setTimeZone(z);
            f.setDateFormat(pattern);
            f.setLocale(sdk::Locale(kLocale));
            return f;
        });
    }
};

DateHelper::DateHelper() : impl_(std::make_unique<Impl>()) {}
DateHelper::~DateHelper() = default;

DateHelper& DateHelper::shared() {
    std::lock_guard lock(helperMutex());
    auto& instance = helperInstance();
    if (!instance) instance = std::make_unique<DateHelper>();
    return *instance;
}

void DateHelper::resetForTesting() {
    std::lock_guard lock(helperMutex());
    helperInstance().reset();
}

const sdk::TimeZone& DateHelper::currentTimeZone() {
    std::lock_guard lock(impl_->mutex);
    return impl_->helperZone();
}
const sdk::Calendar& DateHelper::calendar() {
    std::lock_guard lock(impl_->mutex);
    return impl_->helperCalendar();
}

#define ZV_FORMATTER(name, pattern, device) \
    const sdk::DateFormatter& DateHelper::name() { \
        { \
            std::lock_guard lock(impl_->mutex); \
            impl_->helperCalendar(); \
        } \
        return impl_->standard(#name, pattern, device); \
    }

ZV_FORMATTER(shortDateFormatter, "dd/MM/yyyy", false)
ZV_FORMATTER(dayMonthtDateFormatter, "dd/MM", false)
ZV_FORMATTER(dayOnlyFormatter, "dd", false)
ZV_FORMATTER(dayOnlyCurrentTimezoneFormatter, "dd", true)
ZV_FORMATTER(monthStringFormatter, "MMMM", false)
ZV_FORMATTER(yearStringFormatter, "yyyy", false)
ZV_FORMATTER(dayLargeFormatter, "EEEE dd", false)
ZV_FORMATTER(dayLargeCurrentTimezoneFormatter, "EEEE dd", true)
ZV_FORMATTER(hour24Formatter, "HH:mm", false)
ZV_FORMATTER(hourFormatter, "h:mma", false)
ZV_FORMATTER(hour24CurrentTimezoneFormatter, "HH:mm", true)
ZV_FORMATTER(monthYearNumberDateFormatter, "yyyyMM", false)
ZV_FORMATTER(monthYearNumberDateCurrentTimezoneFormatter, "yyyyMM", true)
ZV_FORMATTER(zvLongDateFormatterWithMillis, "yyyy-MM-dd'T'HH:mm:ss.SSSZZZZZ", false)
ZV_FORMATTER(zvLongDateFormatter, "yyyy-MM-dd'T'HH:mm:ssZZZZZ", false)
ZV_FORMATTER(zvLongDateMalaysiaFormatter, "yyyy-MM-dd'T'HH:mm:ss'+08:00'", false)
ZV_FORMATTER(zvLongDateFormatterWithSeconds, "yyyy-MM-dd'T'HH:mm:ss", false)
ZV_FORMATTER(zvShortDateFormatterWithSeconds, "yyyy-MM-dd HH:mm:ss", false)
ZV_FORMATTER(zvLongDateFormatterWithSecondsTrainings, "dd/MM/yyyy HH:mm:ss", false)
ZV_FORMATTER(shortYearDateFormatter, "dd/MM/yy", false)

#undef ZV_FORMATTER

const sdk::DateFormatter& DateHelper::commentDateFormatter() {
    // The pattern is the stored country's text, looked up before the lock is taken.
    {
        std::lock_guard lock(impl_->mutex);
        impl_->helperCalendar();
        if (impl_->formatters.count("commentDateFormatter")) return *impl_->formatters["commentDateFormatter"];
    }
    const auto pattern = localized("comment_date_format");
    return impl_->standard("commentDateFormatter", pattern, false);
}

const sdk::DateFormatter& DateHelper::zvDayMonthTimeDateFormater() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->helperCalendar();
    }
    return impl_->formatter("zvDayMonthTimeDateFormater", [&] {
        sdk::DateFormatter f;
        f.setCalendar(*impl_->calendar);
        f.setTimeZone(*impl_->zone);
        f.setDateFormat("EEEE MM/dd h:mma");
        f.setAMSymbol("am");
        f.setPMSymbol("pm");
        f.setLocale(sdk::Locale::current());
        return f;
    });
}

const sdk::DateFormatter& localMillisDateFormatter() {
    static const sdk::DateFormatter f = [] {
        sdk::DateFormatter d;
        d.setTimeZone(sdk::TimeZone::current());
        d.setDateFormat("yyyy-MM-dd'T'HH:mm:ss.SSSZ");
        return d;
    }();
    return f;
}

const sdk::DateFormatter& localMinuteDateFormatter() {
    static const sdk::DateFormatter f = [] {
        sdk::DateFormatter d;
        d.setCalendar(DateHelper::shared().calendar());
        d.setTimeZone(sdk::TimeZone::current());
        d.setDateFormat("yyyy-MM-dd HH:mm");
        return d;
    }();
    return f;
}

std::optional<sdk::Date> nowTruncatedToMinute() {
    const auto& f = localMinuteDateFormatter();
    return f.date(f.string(sdk::Date::now()));
}

sdk::DateFormatter inCountryLanguage(const sdk::DateFormatter& formatter) {
    sdk::DateFormatter copy = formatter;
    const auto country = currentCountry();
    if (country == ZVCountry::none) return copy;
    const std::string tag = localized("language", country);
    if (tag == "language") return copy;  // no texts of her country: the shared language
    const sdk::Locale language(tag);
    const auto code = language.languageCode();
    if (code.empty() || code == "es" || code == formatter.locale().languageCode()) return copy;
    copy.setLocale(language);
    return copy;
}

std::string dayAndHourText(sdk::Date date, bool includingHour) {
    auto& h = DateHelper::shared();
    std::string text = uppercased(inCountryLanguage(h.dayLargeFormatter()).string(date));
    if (includingHour) text += " " + h.hour24Formatter().string(date) + "HS";
    return text;
}

std::string dayAndHourTextCurrentTimezone(sdk::Date date, bool includingHour) {
    auto& h = DateHelper::shared();
    std::string text = uppercased(inCountryLanguage(h.dayLargeCurrentTimezoneFormatter()).string(date));
    if (includingHour) text += " " + h.hour24CurrentTimezoneFormatter().string(date) + "HS";
    return text;
}

std::string dayMonthYearText(sdk::Date date) {
    // Day, month and year are all taken in the helper zone, so the three parts name one day: with
    // the day in the device's zone, an instant early on 1 April in UTC read as "31 de abril" west
    // of it, a date that does not exist.
    auto& h = DateHelper::shared();
    return h.dayOnlyFormatter().string(date) + " de " + h.monthStringFormatter().string(date) + " de " +
           h.yearStringFormatter().string(date);
}

namespace {
int difference(sdk::CalendarComponent component, sdk::Date from, sdk::Date to) {
    const auto parts = DateHelper::shared().calendar().dateComponents({component}, from, to);
    return parts.value(component).value_or(0);
}
}  // namespace

int years(sdk::Date date, std::optional<sdk::Date> from) {
    if (!from) return 0;
    return difference(sdk::CalendarComponent::year, *from, date);
}
int days(sdk::Date date, sdk::Date from) { return difference(sdk::CalendarComponent::day, from, date); }
int daysSince(sdk::Date date, sdk::Date since) {
    const auto parts = DateHelper::shared().calendar().dateComponents({sdk::CalendarComponent::day}, since, date);
    if (!parts.day) return 0;
    return *parts.day + 1;
}
int hours(sdk::Date date, sdk::Date from) { return difference(sdk::CalendarComponent::hour, from, date); }

namespace {
sdk::Date moveDays(sdk::Date date, int delta) {
    return DateHelper::shared().calendar().date(sdk::CalendarComponent::day, delta, date).value_or(date);
}
int weekdayOfDayStart(sdk::Date date) {
    const auto& cal = DateHelper::shared().calendar();
    return cal.component(sdk::CalendarComponent::weekday, cal.startOfDay(date));
}
}  // namespace

sdk::Date startOfWeek(sdk::Date date) { return moveDays(date, 1 - weekdayOfDayStart(date)); }
sdk::Date endOfWeek(sdk::Date date) { return moveDays(date, 7 - weekdayOfDayStart(date)); }

sdk::Date startOfMonth(sdk::Date date) {
    const auto& cal = DateHelper::shared().calendar();
    using C = sdk::CalendarComponent;
    auto parts = cal.dateComponents({C::year, C::month, C::day, C::hour, C::minute, C::second}, date);
    parts.day = 1;
    parts.hour = 0;
    parts.minute = 0;
    return cal.date(parts).value_or(date);
}

sdk::Date endOfMonth(sdk::Date date) {
    const auto& cal = DateHelper::shared().calendar();
    using C = sdk::CalendarComponent;
    auto parts = cal.dateComponents({C::year, C::month, C::day, C::hour, C::minute, C::second}, date);
    if (!parts.month) return date;
    parts.month = *parts.month + 1;
    parts.day = 0;
    parts.hour = 23;
    parts.minute = 59;
    return cal.date(parts).value_or(date);
}

int daysUntilToday(sdk::Date from) {
    auto cal = sdk::Calendar::current();
    cal.setTimeZone(sdk::TimeZone::utc());
    const auto parts = cal.dateComponents({sdk::CalendarComponent::day}, cal.startOfDay(from),
                                          cal.startOfDay(sdk::Date::now()));
    return parts.day.value_or(0);
}

std::optional<sdk::Date> toDateGMT(const std::string& text) {
    // One reader for the process (a user's answer holds many such dates), built ahead with the
    // others; readers on several queues take turns.
    static std::mutex mutex;
    static const sdk::DateFormatter reader = [] {
        sdk::DateFormatter f;
        f.setDateFormat("yyyy-MM-dd'T'HH:mm:ss'Z'");
        if (auto zone = sdk::TimeZone::fromAbbreviation("UTC")) f.setTimeZone(*zone);
        return f;
    }();
    std::lock_guard lock(mutex);
    return reader.date(text);
}

std::optional<sdk::Date> toDate(const std::string& text) {
    auto& h = DateHelper::shared();
    for (const sdk::DateFormatter* f :
         {&h.zvLongDateFormatterWithMillis(), &h.zvLongDateMalaysiaFormatter(), &h.zvLongDateFormatter(),
          &h.zvLongDateFormatterWithSeconds(), &h.zvLongDateFormatterWithSecondsTrainings(),
          &h.zvShortDateFormatterWithSeconds()}) {
        if (auto d = f->date(text)) return d;
    }
    return std::nullopt;
}

void loadDateReadersAhead() {
    // A text that none of the patterns reads whole: each formatter is tried, so each is built.
    (void)toDate("0000");
    (void)toDate("2000-01-01T00:00:00.000Z");
    (void)toDateGMT("2000-01-01T00:00:00Z");
}

}  // namespace Zadovov
