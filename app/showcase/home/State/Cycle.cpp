// Cycle.cpp — the cycle's decoding and its dates as the home writes them.
#include "State/Cycle.h"

#include <VirazEdad/VizCycle.h>
#include <sdk/foundation/DateFormatter.h>
#include <sdk/foundation/JSON.h>
#include <sdk/foundation/Locale.h>

namespace VizShowcase {

std::optional<Cycle> Cycle::fromSession(const VirazEdad::VizCycle* cycle) {
    if (!cycle) return std::nullopt;
    return Cycle{cycle->number, cycle->label, cycle->startDate, cycle->endDate};
}

std::optional<std::string> Cycle::dateText(std::string_view text, std::string_view inputFormat, std::string_view outputFormat) {
    // The gateway's fixed pattern is read in the POSIX locale, not the device's: a device set to
    // another calendar or digits would otherwise read the cycle's dates wrong or not at all.
    sdk::DateFormatter reader;
    reader.setLocale(sdk::Locale("en_US_POSIX"));
    reader.setDateFormat(std::string(inputFormat));
    const auto date = reader.date(std::string(text));
    if (!date) return std::nullopt;
    sdk::DateFormatter writer;
    writer.setLocale(sdk::Locale("en_US_POSIX"));
    writer.setDateFormat(std::string(outputFormat));
    return writer.string(*date);
}

std::string Cycle::displayText() const {
    // A date not written in the cycle's pattern shows as nothing.
    auto day = [](const std::string& text) { return dateText(text, datePattern, "dd/MM").value_or(""); };
    return std::to_string(number) + " | " + day(startDate) + " a " + day(endDate);
}

void from_json(const nlohmann::json& j, Cycle& value) {
    sdk::json::require(j, "number", value.number);
    sdk::json::require(j, "label", value.label);
    sdk::json::require(j, "startDate", value.startDate);
    sdk::json::require(j, "endDate", value.endDate);
}

void to_json(nlohmann::json& j, const Cycle& value) {
    j = nlohmann::json::object();
    j["number"] = value.number;
    j["label"] = value.label;
    j["startDate"] = value.startDate;
    j["endDate"] = value.endDate;
}

}  // namespace VizShowcase
