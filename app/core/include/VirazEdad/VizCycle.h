// VizCycle.h — one commercial cycle as the core module carries it (number, label, date texts).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <VirazEdad/KeyedArchive.h>

namespace VirazEdad {

class VizCycle {
public:
    static constexpr std::string_view numberKey = "number";
    static constexpr std::string_view labelKey = "label";
    static constexpr std::string_view startDateKey = "startDate";
    static constexpr std::string_view endDateKey = "endDate";

    // The dates are kept as the texts given; nothing parses them.
    VizCycle(std::int64_t number, std::string label, std::string startDate, std::string endDate);
    // Never fails: a missing or mistyped number is 0, a missing or mistyped text is empty.
    explicit VizCycle(const KeyedArchive& coder);
    virtual ~VizCycle() = default;

    virtual void encode(KeyedArchive& coder) const;

    std::int64_t number = 0;
    std::string label;
    std::string startDate;
    std::string endDate;
};

}  // namespace VirazEdad
