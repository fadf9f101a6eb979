// ISO8601DateFormatter.cpp — internet date-time texts, written and read without a locale.
#include <sdk/foundation/ISO8601DateFormatter.h>

#include <cctype>
#include <cmath>
#include <cstdio>

namespace sdk {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
long long daysFromCivil(long long y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and the leap
    // day falls at the end.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down: -1 gives
    // era -1 and year 399 of it.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // For m above 2 the unsigned sum with -3 wraps round to the right month: March is 0, February
    // 11.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    // For 1970-01-01: 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void civilFromDays(long long z, long long& y, unsigned& m, unsigned& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365, so the last day of a leap year isn't counted
    // into the next.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

bool digits(const std::string& s, std::size_t at, std::size_t n, int& out) {
    // Checked before any character is read, so callers may ask past the end of the text and get
    // false.
    if (at + n > s.size()) return false;
    out = 0;
    for (std::size_t i = at; i < at + n; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

// m must be 1 to 12, as it indexes the table. 2000 is a leap year, 1900 is not.
unsigned daysInMonth(long long y, unsigned m) {
    static const unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

}  // namespace

std::string ISO8601DateFormatter::string(Date date) const {
    const bool fractional = formatOptions & withFractionalSeconds;
    // Dates beyond the four-digit years print as the nearest one within them.
    date = date.clampedToCalendarRange();
    const int offset = timeZone.secondsFromGMT(date);
    // Clamped again, because the offset can carry a date at the edge out of the four-digit years.
    double local = Date{date.timeIntervalSince1970 + offset}.clampedToCalendarRange().timeIntervalSince1970;
    // Milliseconds, rounded down as the platform writes them.
    long long ms = static_cast<long long>(std::floor(local * 1000.0 + 1e-6));
    // Rounds down before 1970 too, so that millis stays between 0 and 999: -1 ms gives second -1
    // and 999 ms. The days below work alike.
    long long seconds = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    int millis = static_cast<int>(ms - seconds * 1000);
    long long days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    long long rest = seconds - days * 86400;
    long long y;
    unsigned m, d;
    civilFromDays(days, y, m, d);
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%04lld-%02u-%02uT%02lld:%02lld:%02lld", y, m, d, rest / 3600, rest / 60 % 60, rest % 60);
    std::string out(buf, static_cast<std::size_t>(n));
    if (fractional) {
        std::snprintf(buf, sizeof buf, ".%03d", millis);
        out += buf;
    }
    if (offset == 0) {
        out += "Z";
    } else {
        int a = offset < 0 ? -offset : offset;
        std::snprintf(buf, sizeof buf, "%c%02d:%02d", offset < 0 ? '-' : '+', a / 3600, a / 60 % 60);
        out += buf;
    }
    return out;
}

std::optional<Date> ISO8601DateFormatter::date(const std::string& s) const {
    int y, mo, d, h, mi, se;
    // The length is tested before the separators are indexed.
    if (!digits(s, 0, 4, y) || s.size() < 19 || s[4] != '-' || !digits(s, 5, 2, mo) || s[7] != '-' || !digits(s, 8, 2, d) ||
        (s[10] != 'T' && s[10] != 't') || !digits(s, 11, 2, h) || s[13] != ':' || !digits(s, 14, 2, mi) || s[16] != ':' ||
        !digits(s, 17, 2, se))
        return std::nullopt;
    // The month is checked first, since daysInMonth relies on it. Second 60 is let through and
    // counts as the first second of the next minute.
    if (mo < 1 || mo > 12 || d < 1 || static_cast<unsigned>(d) > daysInMonth(y, static_cast<unsigned>(mo)) || h > 23 || mi > 59 ||
        se > 60)
        return std::nullopt;
    std::size_t i = 19;
    double fraction = 0;
    if (i < s.size() && s[i] == '.') {
        // The option decides strictly: a fraction is refused without it and required with it.
        if (!(formatOptions & withFractionalSeconds)) return std::nullopt;
        std::size_t start = ++i;
        double scale = 0.1;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            fraction += (s[i] - '0') * scale;
            scale /= 10;
            ++i;
        }
        if (i == start) return std::nullopt;
    } else if (formatOptions & withFractionalSeconds) {
        return std::nullopt;
    }
    if (i >= s.size()) return std::nullopt;
    int offset = 0;
    if (s[i] == 'Z' || s[i] == 'z') {
        ++i;
    } else if (s[i] == '+' || s[i] == '-') {
        int sign = s[i] == '-' ? -1 : 1;
        int oh, om;
        if (!digits(s, i + 1, 2, oh)) return std::nullopt;
        std::size_t j = i + 3;
        // The colon is optional: "+05:30" and "+0530" both give 19800 seconds.
        if (j < s.size() && s[j] == ':') ++j;
        if (!digits(s, j, 2, om) || oh > 23 || om > 59) return std::nullopt;
        offset = sign * (oh * 3600 + om * 60);
        i = j + 2;
    } else {
        return std::nullopt;
    }
    // Anything after the zone makes the whole text invalid.
    if (i != s.size()) return std::nullopt;
    long long days = daysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
    // The fields are local time, so the offset is subtracted: 1970-01-01T02:00:00+02:00 gives 7200
    // - 7200 = 0.
    double t = static_cast<double>(days) * 86400.0 + h * 3600 + mi * 60 + se - offset + fraction;
    return Date{t};
}

}  // namespace sdk
