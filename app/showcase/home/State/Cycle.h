// Cycle.h — the commercial cycle the showcase works in, copied from the session, and how its
// dates are written on the home.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace VirazEdad {
class VizCycle;
}

namespace VizShowcase {

struct Cycle {
    std::int64_t number = 0;
    std::string label;
    std::string startDate;  // "yyyy-MM-dd'T'HH:mm:ss.SSSZ"
    std::string endDate;
    bool operator==(const Cycle&) const = default;

    static constexpr std::string_view datePattern = "yyyy-MM-dd'T'HH:mm:ss.SSSZ";
    // The session's cycle field by field; nothing without one.
    static std::optional<Cycle> fromSession(const VirazEdad::VizCycle* cycle);
    // A date text rewritten from one pattern to another; nothing when it does not read.
    static std::optional<std::string> dateText(std::string_view text, std::string_view inputFormat, std::string_view outputFormat);
    // "<number> | dd/MM a dd/MM"; a date that does not read is the empty text.
    std::string displayText() const;
};
void from_json(const nlohmann::json& j, Cycle& value);
void to_json(nlohmann::json& j, const Cycle& value);

}  // namespace VizShowcase
