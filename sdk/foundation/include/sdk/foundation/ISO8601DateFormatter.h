// ISO8601DateFormatter.h — internet date-times ("2024-03-05T10:00:00Z", with fractional seconds
// "2024-03-05T10:00:00.123Z" when asked).
#pragma once

#include <optional>
#include <string>

#include <sdk/foundation/Date.h>
#include <sdk/foundation/TimeZone.h>

namespace sdk {

class ISO8601DateFormatter {
public:
    enum Options : unsigned {
        withInternetDateTime = 1u << 0,
        withFractionalSeconds = 1u << 1,
    };

    unsigned formatOptions = withInternetDateTime;
    TimeZone timeZone = TimeZone::utc();  // the zone texts are written in ("Z" for UTC)

    std::string string(Date date) const;
    // Reads a text with an offset ("Z", "+08:00", "-0300"). Fractional seconds must be present
    // exactly when the option is set.
    std::optional<Date> date(const std::string& text) const;
};

}  // namespace sdk
