// FixtureDays.cpp — fixture dates and cycles relative to the day the back end answers.
#include "FixtureDays.h"

#include <algorithm>
#include <cctype>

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

std::optional<std::string> written(const std::tm& day, const std::string& format) {
    // Seconds since 1970 of the moment in UTC, whatever the process's time zone.
    if (format == "%s") {
        std::tm copy = day;
        return std::to_string(static_cast<long long>(timegm(&copy)));
    }
    char out[128];
    const std::size_t length = std::strftime(out, sizeof out, format.c_str(), &day);
    if (length == 0) return std::nullopt;
    return std::string(out, length);
}

std::tm dayOf(int year, int monthIndex, int dayOfMonth, int hour, int minute) {
    std::tm day{};
    day.tm_year = year - 1900;
    day.tm_mon = monthIndex;
    day.tm_mday = dayOfMonth;
    day.tm_hour = hour;
    day.tm_min = minute;
    // Week day and year day for the formats that write them.
    std::tm copy = day;
    const std::time_t at = timegm(&copy);
    std::tm normal{};
    gmtime_r(&at, &normal);
    return normal;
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
    const std::time_t then = now + static_cast<std::time_t>(offset) * kSecondsPerDay;
    std::tm day{};
    gmtime_r(&then, &day);
    return written(dayOf(day.tm_year + 1900, day.tm_mon, day.tm_mday, hour, minute),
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
    std::tm utc{};
    gmtime_r(&now, &utc);
    const int index = utc.tm_year * 12 + utc.tm_mon + *offset;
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
    std::tm utc{};
    gmtime_r(&now, &utc);
    return (utc.tm_year + 1900) * 100 + utc.tm_mon + 1;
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
