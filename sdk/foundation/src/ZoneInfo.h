// ZoneInfo.h — a zone's offsets from the system's time-zone file of that zone (TZif), so a zone's
// offset is known without loading the whole zone database.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sdk::zoneinfo {

struct ZoneInfo {
    std::vector<std::int64_t> transitions;  // seconds since 1970, ascending
    std::vector<std::uint8_t> typeIndices;  // the kind of local time from each transition on
    std::vector<std::int32_t> offsets;      // seconds east of UTC, per kind
    std::string footer;                     // the rule after the last transition ("<-03>3")

    // The offset at that instant; nothing when only the footer's daylight rules could say.
    std::optional<int> offsetAt(std::int64_t unixSeconds) const;
};

// A zone name that can only name a file inside the zone folder: letters, digits, "_", "-", "+"
// and ".", in components that never start with "." (so no "..").
bool isSafeIdentifier(std::string_view identifier);
// The contents of a TZif file (version 1, or the 64-bit data of version 2 and later).
std::optional<ZoneInfo> parse(const std::string& data);
// The zone's file from the zone folder (TZDIR or /usr/share/zoneinfo), read once per process;
// null when the name is unsafe or no readable zone file has it.
std::shared_ptr<const ZoneInfo> load(std::string_view identifier);

}  // namespace sdk::zoneinfo
