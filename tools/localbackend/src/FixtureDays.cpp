// FixtureDays.cpp — fixture dates and cycles relative to the day the back end answers.
#include "FixtureDays.h"

#include <algorithm>
#include <cctype>
#include <chrono>

namespace LocalBackend {
namespace {

constexpr std::time_t kSecondsPerDay = 86400;
constexpr std::size_t kLongestFormat = 64;

struct Reader {
    std::string_view text;
    std::size_t at = 0;

    bool done() const { return at == text.size(); }
    bool take(std::string_view word) {
        if (text.substr(at, word.size()) != word) return false;
        at += word.size();
        return true;
    }
    // Exactly `count` digits.
    std::optional<int> digits(std::size_t count) {
        if (text.size() - at < count) return std::nullopt;
        int value = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const char c = text[at + i];
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            value = value * 10 + (c - '0');
        }
        at += count;
        return value;
    }
    // A sign and one to four digits; nothing read when no sign comes next.
    std::optional<int> offset(bool& malformed) {
        if (done() || (text[at] != '+' && text[at] != '-')) return std::nullopt;
        const int sign = text[at] == '-' ? -1 : 1;
        ++at;
        int value = 0;
        std::size_t count = 0;
        while (!done() && std::isdigit(static_cast<unsigned char>(text[at])) && count < 5) {
            value = value * 10 + (text[at] - '0');
            ++at;
            ++count;
        }
        if (count == 0 || count > 4) malformed = true;
        return sign * value;
    }
    // "THH:MM", when it comes next.
    bool clock(int& hour, int& minute, bool& malformed) {
        if (!take("T")) return false;
        auto h = digits(2);
        const bool colon = h && take(":");
        auto m = colon ? digits(2) : std::nullopt;
        if (!h || !m || *h > 23 || *m > 59) {
            malformed = true;
            return false;
        }
        hour = *h;
        minute = *m;
        return true;
    }
    // "|format" up to the end, when it comes next.
    std::optional<std::string> format(bool& malformed) {
        if (!take("|")) return std::nullopt;
        std::string out(text.substr(at));
        at = text.size();
        if (out.empty() || out.size() > kLongestFormat ||
            std::any_of(out.begin(), out.end(), [](char c) { return c == '"' || c == '\\' || c == '{' || c == '}'; })) {
            malformed = true;
        }
        return out;
    }
};

// The days are counted in UTC with the calendar's own arithmetic, never through the C library's
// time functions: those set up the process's time zone (tzset) under a lock of their own, which
// the date formatters of a process that also runs the back end (the tests) take part in as well.
namespace chrono = std::chrono;

// The UTC day `seconds` since 1970 fall on.
chrono::year_month_day utcDay(std::time_t seconds) {
    return chrono::year_month_day(chrono::floor<chrono::days>(chrono::sys_seconds(chrono::seconds(seconds))));
}

std::optional<std::string> written(const std::tm& day, const std::string& format) {
    // Seconds since 1970 of the moment in UTC, whatever the process's time zone.
    if (format == "%s") {
        const chrono::sys_days date = chrono::year(day.tm_year + 1900) / chrono::month(day.tm_mon + 1) / chrono::day(day.tm_mday);
        const long long seconds = chrono::duration_cast<chrono::seconds>(date.time_since_epoch()).count() +
                                  day.tm_hour * 3600LL + day.tm_min * 60LL + day.tm_sec;
        return std::to_string(seconds);
    }
    char out[128];
    const std::size_t length = std::strftime(out, sizeof out, format.c_str(), &day);
    if (length == 0) return std::nullopt;
    return std::string(out, length);
}

// The moment as the C library's calendar record of a UTC time, week day and year day included
// for the formats that write them (the day lies within its month).
std::tm dayOf(int year, int monthIndex, int dayOfMonth, int hour, int minute) {
    const chrono::year_month_day date{chrono::year(year), chrono::month(static_cast<unsigned>(monthIndex + 1)),
                                      chrono::day(static_cast<unsigned>(dayOfMonth))};
    const chrono::sys_days days(date);
    std::tm day{};
    day.tm_year = year - 1900;
    day.tm_mon = monthIndex;
    day.tm_mday = dayOfMonth;
    day.tm_hour = hour;
    day.tm_min = minute;
    day.tm_wday = static_cast<int>(chrono::weekday(days).c_encoding());
    day.tm_yday = static_cast<int>((days - chrono::sys_days(chrono::year(year) / chrono::January / 1)).count());
    day.tm_zone = "GMT";
    return day;
}

int daysInMonth(int year, int monthIndex) {
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return monthIndex == 1 && leap ? 29 : lengths[monthIndex];
}

std::optional<std::string> filledCycle(Reader& r, std::time_t now) {
    bool malformed = false;
    const int offset = r.offset(malformed).value_or(0);
    // The year or the number within it alone, where a document keeps them apart from the code.
    const bool year = r.take(".year");
    const bool number = !year && r.take(".number");
    const auto format = r.format(malformed);
    if (malformed || !r.done() || ((year || number) && format)) return std::nullopt;
    const int cycle = cycleAfter(cycleOfDay(now), offset);
    if (year) return std::to_string(cycle / 100);
    if (number) return std::to_string(cycle % 100);
    if (!format) return std::to_string(cycle);
    return written(dayOf(cycle / 100, cycle % 100 - 1, 1, 0, 0), *format);
}

std::optional<std::string> filledToday(Reader& r, std::time_t now) {
    bool malformed = false;
    const int offset = r.offset(malformed).value_or(0);
    int hour = 0, minute = 0;
    const bool timed = r.clock(hour, minute, malformed);
    const auto format = r.format(malformed);
    if (malformed || !r.done()) return std::nullopt;
    const auto day = utcDay(now + static_cast<std::time_t>(offset) * kSecondsPerDay);
    return written(dayOf(static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())) - 1,
                         static_cast<int>(static_cast<unsigned>(day.day())), hour, minute),
                   format.value_or(timed ? "%Y-%m-%dT%H:%M:%SZ" : "%Y-%m-%d"));
}

std::optional<std::string> filledMonth(Reader& r, std::time_t now) {
    bool malformed = false;
    const auto offset = r.offset(malformed);
    const bool dash = offset && r.take("-");
    const auto dayOfMonth = dash ? r.digits(2) : std::nullopt;
    int hour = 0, minute = 0;
    const bool timed = dayOfMonth && r.clock(hour, minute, malformed);
    const auto format = r.format(malformed);
    if (malformed || !timed || !r.done()) return std::nullopt;
    const auto today = utcDay(now);
    const int index = (static_cast<int>(today.year()) - 1900) * 12 + static_cast<int>(static_cast<unsigned>(today.month())) - 1 + *offset;
    const int year = index / 12 + 1900, monthIndex = index % 12;
    const int day = std::clamp(*dayOfMonth, 1, daysInMonth(year, monthIndex));
    return written(dayOf(year, monthIndex, day, hour, minute), format.value_or("%Y-%m-%dT%H:%M:%SZ"));
}

// The kinds that are numbers in JSON: a cycle without format, and a moment in seconds ("|%s").
bool isNumber(std::string_view placeholder) {
    const auto bar = placeholder.find('|');
    if (bar == std::string_view::npos) return placeholder.substr(0, 7) == "{{cycle";
    return placeholder.substr(bar) == "|%s}}";
}

}  // namespace

int cycleOfDay(std::time_t now) {
    const auto day = utcDay(now);
    return static_cast<int>(day.year()) * 100 + static_cast<int>(static_cast<unsigned>(day.month()));
}

int cycleAfter(int cycle, int offset) {
    const int index = (cycle / 100) * kCyclesPerYear + (cycle % 100 - 1) + offset;
    const int year = index >= 0 ? index / kCyclesPerYear : (index - kCyclesPerYear + 1) / kCyclesPerYear;
    return year * 100 + (index - year * kCyclesPerYear) + 1;
}

std::optional<std::string> filledDay(std::string_view placeholder, std::time_t now) {
    if (placeholder.size() < 4 || placeholder.substr(0, 2) != "{{" || placeholder.substr(placeholder.size() - 2) != "}}")
        return std::nullopt;
    Reader r{placeholder.substr(2, placeholder.size() - 4)};
    if (r.take("cycle")) return filledCycle(r, now);
    if (r.take("today")) return filledToday(r, now);
    if (r.take("month")) return filledMonth(r, now);
    return std::nullopt;
}

std::string withFixtureDays(std::string_view text, std::time_t now) {
    std::string out;
    std::size_t copied = 0;
    for (std::size_t open = text.find("{{"); open != std::string_view::npos; open = text.find("{{", open + 2)) {
        const std::size_t close = text.find("}}", open + 2);
        if (close == std::string_view::npos) break;
        const auto placeholder = text.substr(open, close + 2 - open);
        if (placeholder.find_first_of("{\"", 2) != std::string_view::npos) continue;
        const auto filled = filledDay(placeholder, now);
        if (!filled) continue;
        std::size_t from = open, to = close + 2;
        // "{{cycle}}" or a moment in seconds as a whole string: the number, without its quotes.
        if (isNumber(placeholder) && open > 0 && text[open - 1] == '"' && to < text.size() && text[to] == '"') {
            --from;
            ++to;
        }
        out.append(text.substr(copied, from - copied));
        out += *filled;
        copied = to;
        open = to - 2;
    }
    if (copied == 0) return std::string(text);
    out.append(text.substr(copied));
    return out;
}

int servedCycle(int offset) { return cycleAfter(cycleOfDay(std::time(nullptr)), offset); }

std::string servedDay(std::string_view placeholder) {
    return filledDay(placeholder, std::time(nullptr)).value_or(std::string());
}

void fillFixtureDays(nlohmann::json& value, std::time_t now) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text.find("{{") == std::string::npos) return;
        if (isNumber(text) && text.find("{{", 2) == std::string::npos) {
            if (auto filled = filledDay(text, now)) {
                value = std::stoll(*filled);
                return;
            }
        }
        value = withFixtureDays(text, now);
    } else if (value.is_array() || value.is_object()) {
        for (auto& child : value) fillFixtureDays(child, now);
    }
}

}  // namespace LocalBackend
