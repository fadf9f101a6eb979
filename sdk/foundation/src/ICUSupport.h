// ICUSupport.h — conversions between our texts, dates and settings and ICU's.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <sdk/foundation/Calendar.h>
#include <sdk/foundation/Date.h>
#include <sdk/foundation/Locale.h>
#include <sdk/foundation/TimeZone.h>

namespace sdk::icu_support {

inline icu::UnicodeString unicode(std::string_view s) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
}
inline std::string utf8(const icu::UnicodeString& u) {
    std::string out;
    u.toUTF8String(out);
    return out;
}
inline UDate udate(Date d) { return d.timeIntervalSince1970 * 1000.0; }
inline Date date(UDate u) { return Date{u / 1000.0}; }

icu::Locale locale(const Locale& l);
std::unique_ptr<icu::TimeZone> timeZone(const TimeZone& zone);

// A fresh copy of the calendar's ICU form (set to its locale, zone and week rules).
std::unique_ptr<icu::Calendar> makeCalendar(const Calendar& calendar);

}  // namespace sdk::icu_support
