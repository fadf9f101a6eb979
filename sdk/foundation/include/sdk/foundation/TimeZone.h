// TimeZone.h — a time zone by identifier ("America/Argentina/Buenos_Aires", "UTC") and the
// device's current one.
//
// The current zone is, in order: the one set with `setCurrent`, env ZV_TIMEZONE, else "UTC".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <sdk/foundation/Date.h>

namespace sdk {

class TimeZone {
public:
    static constexpr std::string_view environmentVariable = "ZV_TIMEZONE";

    TimeZone() : identifier_("UTC") {}
    // The zone with that identifier (or a fixed offset such as "GMT-03:00"); nothing when unknown.
    static std::optional<TimeZone> make(std::string_view identifier);
    // The zone named by an abbreviation ("UTC", "GMT", "ART", "BRT"); nothing when unknown.
    static std::optional<TimeZone> fromAbbreviation(std::string_view abbreviation);
    // A fixed offset east of UTC.
    static TimeZone fromSecondsFromGMT(int seconds);
    static TimeZone utc() { return TimeZone(); }

    static TimeZone current();
    static void setCurrent(std::optional<TimeZone> zone);

    const std::string& identifier() const { return identifier_; }
    int secondsFromGMT(Date date) const;
    int secondsFromGMT() const;  // now, on the shared clock

    bool operator==(const TimeZone&) const = default;

private:
    explicit TimeZone(std::string identifier) : identifier_(std::move(identifier)) {}
    std::string identifier_;
};

}  // namespace sdk
