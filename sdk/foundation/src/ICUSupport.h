// ICUSupport.h — conversions between our texts, dates and locales and ICU's (its common library
// only: the formatting library adds zones and calendars).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <sdk/foundation/Date.h>
#include <sdk/foundation/Locale.h>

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

}  // namespace sdk::icu_support
