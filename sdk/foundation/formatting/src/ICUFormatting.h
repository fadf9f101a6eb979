// ICUFormatting.h — the zones and calendars of ICU's formatting library, from ours.
#pragma once

#include <memory>

#include <unicode/calendar.h>
#include <unicode/timezone.h>

#include <sdk/foundation/Calendar.h>
#include <sdk/foundation/TimeZone.h>

#include "ICUSupport.h"

namespace sdk::icu_support {

std::unique_ptr<icu::TimeZone> timeZone(const TimeZone& zone);

// A fresh copy of the calendar's ICU form (set to its locale, zone and week rules).
std::unique_ptr<icu::Calendar> makeCalendar(const Calendar& calendar);

}  // namespace sdk::icu_support
