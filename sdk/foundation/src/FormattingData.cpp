// FormattingData.cpp — loading a locale's formatting data ahead of the first formatter.
#include <sdk/foundation/FormattingData.h>

#include <mutex>
#include <set>
#include <string>

#include <sdk/foundation/Date.h>
#include <sdk/foundation/DateFormatter.h>

namespace sdk {

void FormattingData::load(const Locale& locale) {
    static std::mutex mutex;
    static std::set<std::string> loaded;
    {
        std::lock_guard lock(mutex);
        if (!loaded.insert(locale.identifier()).second) return;
    }
    // ICU keeps what these load (resource bundles, symbols, calendars, zone rules) in caches of
    // its own, shared by every formatter made afterwards.
    const Date now = Date::now();
    DateFormatter stamp;
    stamp.setLocale(locale);
    stamp.setDateFormat("yyyy-MM-dd'T'HH:mm:ss.SSSZ");
    (void)stamp.date(stamp.string(now));
    DateFormatter minutes;
    minutes.setLocale(locale);
    minutes.setDateFormat("yyyy-MM-dd HH:mm");
    (void)minutes.date(minutes.string(now));
    DateFormatter names;
    names.setLocale(locale);
    names.setDateFormat("EEEE d 'de' MMMM yyyy h:mm a");
    (void)names.string(now);
    DateFormatter styled;
    styled.setLocale(locale);
    styled.setDateStyle(DateFormatter::Style::medium);
    styled.setTimeStyle(DateFormatter::Style::short_);
    (void)styled.string(now);
}

}  // namespace sdk
