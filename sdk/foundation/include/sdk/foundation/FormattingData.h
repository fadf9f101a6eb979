// FormattingData.h — the locale data that date formatters load on first use, loaded ahead.
#pragma once

#include <sdk/foundation/Locale.h>

namespace sdk {

struct FormattingData {
    // Loads, once per locale, what the first date formatter in `locale` would load on its first
    // use (the calendar, the month and day names, the style patterns, the digits, the zone
    // rules), so that formatters made later write and read without that cost. Safe on any
    // thread: meant for a background queue at launch, ahead of the first date a screen formats.
    static void load(const Locale& locale);
};

}  // namespace sdk
