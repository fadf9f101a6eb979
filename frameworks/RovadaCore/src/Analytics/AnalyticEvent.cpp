// AnalyticEvent.cpp — comparisons of the analytics records.
#include <RovadaCore/AnalyticEvent.h>

namespace RovadaCore {

// Reads an analytics number as an integer or a double, whichever form it holds, and compares
// numbers and events by value. Number equality rests on the two readers; the integer one drops the
// fraction of a stored double, so 2.9 reads as 2.
std::int64_t AnalyticNumber::integerValue() const {
    if (const auto* i = std::get_if<std::int64_t>(&value_)) return *i;
    return static_cast<std::int64_t>(std::get<double>(value_));
}

double AnalyticNumber::doubleValue() const {
    if (const auto* d = std::get_if<double>(&value_)) return *d;
    return static_cast<double>(std::get<std::int64_t>(value_));
}

bool AnalyticNumber::operator==(const AnalyticNumber& other) const {
    // Two integers skip the double form, which cannot hold every integer above 2^53; a mixed pair
    // goes through it, so 3 equals 3.0.
    if (isInteger() && other.isInteger()) return integerValue() == other.integerValue();
    return doubleValue() == other.doubleValue();
}

std::optional<AnalyticEvent::AnalyticsEventsConstantType> AnalyticEvent::constantTypeFromRawValue(std::int64_t raw) {
    // The bound takes shareSocials as the highest value; an enumerator placed after it would be
    // refused here.
    if (raw < 0 || raw > static_cast<std::int64_t>(AnalyticsEventsConstantType::shareSocials)) return std::nullopt;
    return static_cast<AnalyticsEventsConstantType>(raw);
}

bool AnalyticEvent::operator==(const AnalyticEvent& other) const {
    // Only the content type of the parameters counts: absent parameters equal parameters without
    // one.
    auto contentType = [](const AnalyticEvent& e) {
        return e.parameters ? e.parameters->contentType : std::optional<std::string>();
    };
    return constantType == other.constantType && category == other.category && action == other.action &&
           label == other.label && value == other.value && contentType(*this) == contentType(other);
}

}  // namespace RovadaCore
