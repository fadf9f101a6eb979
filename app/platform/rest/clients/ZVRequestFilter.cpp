// ZVRequestFilter.cpp — parameters and the well-known values read out of them.
#include "platform/rest/clients/ZVRequestFilter.h"

#include <charconv>

namespace Zadovov {

// Reads typed values out of loosely typed parameter maps and has the request strategy build such
// maps from the filters. A missing key or a value of the wrong kind reads as absence, not as an
// error. The readers of status codes, overdue and open build the parameters anew on each call but
// don't hand customProperties over, so a change to that field reaches them through an earlier
// parameters() call.
std::optional<std::int64_t> integerParameter(const ZVParameters& map, std::string_view key) {
    if (!map.is_object()) return std::nullopt;
    auto it = map.find(std::string(key));
    if (it == map.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<std::int64_t>();
}

std::vector<std::string> stringValues(const ZVParameters& parameters, std::string_view key) {
    if (!parameters.is_object()) return {};
    auto it = parameters.find(std::string(key));
    if (it == parameters.end()) return {};
    if (it->is_string()) return {it->get<std::string>()};
    if (!it->is_array()) return {};
    std::vector<std::string> out;
    for (const auto& e : *it) {
        // One element that is no text discards the whole list: ["a", 1] gives nothing, not ["a"].
        if (!e.is_string()) return {};
        out.push_back(e.get<std::string>());
    }
    return out;
}

void appendStringValue(ZVParameters& parameters, const std::string& key, const std::string& text) {
    // A value of another kind reads as empty here and is replaced: "3" plus "4" gives ["3", "4"],
    // but the number 3 plus "4" gives ["4"].
    auto values = stringValues(parameters, key);
    values.push_back(text);
    parameters[key] = values;
}

ZVParameters ZVRequestFilter::parameters() const {
    if (!requestStrategy) return ZVParameters::object();
    // Must come before the build, which uses the properties handed over last.
    requestStrategy->setCustomProperties(customProperties);
    return requestStrategy->parameters(filters);
}

std::optional<std::vector<std::int64_t>> ZVRequestFilter::businessStatusCodes() const {
    if (!requestStrategy) return std::nullopt;
    const auto built = requestStrategy->parameters(filters);
    auto it = built.find("businessStatusCode");
    if (it == built.end() || !it->is_array()) return std::nullopt;
    // The whole list is checked first, so the loop below can take each element as a text.
    for (const auto& e : *it) {
        if (!e.is_string()) return std::nullopt;
    }
    std::vector<std::int64_t> codes;
    for (const auto& e : *it) {
        std::string_view text = e.get_ref<const std::string&>();
        if (text.empty()) continue;
        // A decimal integer with an optional sign: "+3" reads as 3, as "-3" reads as -3.
        if (text.front() == '+' && text.size() > 1 && text[1] != '-') text.remove_prefix(1);
        std::int64_t value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Both tests are needed: "12a" parses as 12 but stops early, and a number too large for 64
        // bits sets the error. Either is skipped.
        if (ec == std::errc() && end == text.data() + text.size()) codes.push_back(value);
    }
    return codes;
}

std::optional<std::string> ZVRequestFilter::textOf(std::string_view key) const {
    if (!requestStrategy) return std::nullopt;
    const auto built = requestStrategy->parameters(filters);
    auto it = built.find(std::string(key));
    if (it == built.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::optional<std::string> ZVRequestFilter::overdueValue() const { return textOf(overdue); }
std::optional<std::string> ZVRequestFilter::openValue() const { return textOf(open); }

}  // namespace Zadovov
