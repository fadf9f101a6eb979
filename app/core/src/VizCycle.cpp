// VizCycle.cpp — archiving of the commercial cycle.
#include <VirazEdad/VizCycle.h>

namespace VirazEdad {
// Holds a cycle's number, label and two date texts and moves them through a KeyedArchive. encode
// and the decoding constructor must keep the same keys and kinds, or stored cycles can't be read
// back.
VizCycle::VizCycle(std::int64_t number, std::string label, std::string startDate, std::string endDate)
    : number(number), label(std::move(label)), startDate(std::move(startDate)), endDate(std::move(endDate)) {}

VizCycle::VizCycle(const KeyedArchive& coder) {
    const auto* value = coder.decodeObject(std::string(numberKey));
    // A missing or non-integer entry leaves number at its initial value.
    if (value && value->kind() == sdk::PropertyValue::Kind::integer) number = *value->integerValue();
    label = coder.decodeString(labelKey);
    startDate = coder.decodeString(startDateKey);
    endDate = coder.decodeString(endDateKey);
}

void VizCycle::encode(KeyedArchive& coder) const {
    coder.encodeInteger(number, std::string(numberKey));
    coder.encode(label, std::string(labelKey));
    coder.encode(startDate, std::string(startDateKey));
    coder.encode(endDate, std::string(endDateKey));
}

}  // namespace VirazEdad
