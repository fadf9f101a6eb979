// ParameterText.cpp — value text forms, query encoding and the JSON form of parameter maps.
#include "ParameterText.h"

#include <sdk/foundation/UTF8.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include <sdk/net/URL.h>

namespace VizNetwork::detail {

namespace {

// Writes parameter values in two forms: plain text for a query and JSON for a body. parameterText
// and elementText call each other to descend into lists and maps, and queryString percent-encodes
// the finished text once. The JSON side is all or nothing: toJson gives up on the first value JSON
// cannot hold, and jsonObject passes that on. firstNonFiniteNumber instead examines a tree that is
// already built.
std::string realText(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // Plain digits for magnitudes from 1e-4 up to 2^53, the exponent form beyond.
    const double magnitude = std::fabs(value);
    // Zero is tested apart because it lies below 1e-4: 0.5 is written "0.5", while 0.00005 becomes
    // "5e-05".
    const bool plain = magnitude == 0 || (magnitude >= 1e-4 && magnitude < 9007199254740992.0);
    char buffer[400];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   plain ? std::chars_format::fixed : std::chars_format::scientific);
    if (ec != std::errc()) return std::to_string(value);
    std::string text(buffer, end);
    // Keeps a real apart from an integer: 2.0 comes out of to_chars as "2" and leaves as "2.0",
    // while "1e+16" already has its mark.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

// The moment in UTC, counted with the calendar's own arithmetic rather than the C library's time
// functions, which set up the process's time zone (tzset) as they go.
std::string dateText(const sdk::Date& date) {
    namespace chrono = std::chrono;
    // floor, not the cast alone, which cuts toward zero: -0.5 must become second -1, 1969-12-31
    // 23:59:59, not the first second of 1970.
    const chrono::sys_seconds moment{chrono::seconds(static_cast<long long>(std::floor(date.timeIntervalSince1970)))};
    // Rounds down to the day, so the remainder stays within 0 to 86399 seconds even before 1970:
    // second -1 is day -1 plus 86399.
    const auto days = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day day(days);
    const chrono::hh_mm_ss<chrono::seconds> time(moment - days);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%d-%02u-%02u %02d:%02d:%02d +0000", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
    return buffer;
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        // Without the backslash a quote in the text would look like its end: a"b becomes "a\"b".
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

// A value inside a list or map: texts quoted, as a collection's description writes them.
std::string elementText(const sdk::PropertyValue& value) {
    if (const auto* s = value.string()) return quoted(*s);
    return parameterText(value);
}

}  // namespace

// Texts stand bare at the top level but quoted inside a collection: the string a gives a, the list
// of a and 1 gives ["a", 1].
std::string parameterText(const sdk::PropertyValue& value) {
    using Kind = sdk::PropertyValue::Kind;
    switch (value.kind()) {
        case Kind::string: return *value.string();
        case Kind::integer: return std::to_string(*value.integerValue());
        case Kind::boolean: return *value.boolValue() ? "true" : "false";
        case Kind::real: return realText(*value.doubleValue());
        case Kind::data: return std::to_string(value.data()->size()) + " bytes";
        case Kind::date: return dateText(*value.date());
        case Kind::array: {
            std::string out = "[";
            bool first = true;
            for (const auto& element : *value.array()) {
                if (!first) out += ", ";
                first = false;
                out += elementText(element);
            }
            return out + "]";
        }
        case Kind::dictionary: {
            const auto& map = *value.dictionary();
            // An empty map is told apart from an empty list, which gives "[]".
            if (map.empty()) return "[:]";
            std::string out = "[";
            bool first = true;
            for (const auto& [key, element] : map) {
                if (!first) out += ", ";
                first = false;
                out += quoted(key) + ": " + elementText(element);
            }
            return out + "]";
        }
    }
    return {};
}

std::string percentEncodeQueryComponent(std::string_view text) {
    // The host set without the marks that split or rewrite a query item ("+" would be read as a
    // blank, ";" as a separator by some servers).
    static const sdk::CharacterSet allowed = sdk::CharacterSet::urlHostAllowed().removing("&=+;");
    return sdk::addingPercentEncoding(text, allowed);
}

std::string queryString(const Parameters& parameters) {
    // The map is ordered by name ascending; the query lists names in descending order.
    std::string out;
    for (auto it = parameters.rbegin(); it != parameters.rend(); ++it) {
        // Testing out is enough to place the separator, because each item adds at least its "=",
        // even with an empty name and value.
        if (!out.empty()) out += '&';
        out += percentEncodeQueryComponent(it->first);
        out += '=';
        out += percentEncodeQueryComponent(parameterText(it->second));
    }
    return out;
}

namespace {

// Nothing means that this value, or one nested at any depth, has no JSON form; a partly filled
// list or map is dropped with it, never returned short.
std::optional<nlohmann::json> toJson(const sdk::PropertyValue& value) {
    using Kind = sdk::PropertyValue::Kind;
    switch (value.kind()) {
        // Text that is not UTF-8 goes out with each invalid sequence replaced, never refused.
        case Kind::string: return nlohmann::json(sdk::utf8::replacingInvalid(*value.string()));
        case Kind::integer: return nlohmann::json(*value.integerValue());
        case Kind::boolean: return nlohmann::json(*value.boolValue());
        case Kind::real: {
            const double d = *value.doubleValue();
            if (!std::isfinite(d)) return std::nullopt;
            return nlohmann::json(d);
        }
        case Kind::data:
        case Kind::date: return std::nullopt;
        case Kind::array: {
            auto out = nlohmann::json::array();
            for (const auto& element : *value.array()) {
                auto j = toJson(element);
                if (!j) return std::nullopt;
                out.push_back(std::move(*j));
            }
            return out;
        }
        case Kind::dictionary: {
            auto out = nlohmann::json::object();
            for (const auto& [key, element] : *value.dictionary()) {
                auto j = toJson(element);
                if (!j) return std::nullopt;
                // Names that become equal after replacement share one member, and the later in map
                // order wins.
                out[sdk::utf8::replacingInvalid(key)] = std::move(*j);
            }
            return out;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<nlohmann::json> jsonObject(const Parameters& parameters) {
    auto out = nlohmann::json::object();
    for (const auto& [key, value] : parameters) {
        auto j = toJson(value);
        if (!j) return std::nullopt;
        out[sdk::utf8::replacingInvalid(key)] = std::move(*j);
    }
    return out;
}

// Searches depth first and stops at the first hit, adding one component to the path on each
// return: {"a": [1.0, NaN]} gives "Index 1", then "a.Index 1".
std::optional<std::string> firstNonFiniteNumber(const nlohmann::json& value) {
    if (value.is_number_float()) {
        // An empty path is a hit on this very value, not the absence of one, so callers test the
        // optional and not the text.
        if (!std::isfinite(value.get<double>())) return std::string();
        return std::nullopt;
    }
    auto below = [](const std::string& component, const std::string& rest) {
        return rest.empty() ? component : component + "." + rest;
    };
    if (value.is_array()) {
        std::size_t index = 0;
        for (const auto& element : value) {
            if (auto path = firstNonFiniteNumber(element)) return below("Index " + std::to_string(index), *path);
            ++index;
        }
        return std::nullopt;
    }
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (auto path = firstNonFiniteNumber(it.value())) return below(it.key(), *path);
        }
    }
    return std::nullopt;
}

}  // namespace VizNetwork::detail
