// ZoneFallback.h — what the formatting library answers about a zone that has no zone file of the
// system (a fixed offset written "GMT-03:00", a name only ICU's zone database knows), loaded the
// first time such a zone is asked about: a process that only meets zones with files never maps
// ICU's formatting library.
#pragma once

namespace sdk::zone_fallback {

struct Table {
    // Whether ICU's zone database knows the identifier.
    bool (*isKnown)(const char* identifier);
    // The identifier's offset east of UTC at that instant (seconds since 1970), in seconds; 0 for
    // an unknown zone.
    int (*secondsFromGMT)(const char* identifier, double unixSeconds);
};

// The formatting library's file and the entry point handing back its table.
inline constexpr const char* kLibrary = "libsdk_formatting.so";
inline constexpr const char* kEntry = "sdk_formatting_zone_fallback";

}  // namespace sdk::zone_fallback
