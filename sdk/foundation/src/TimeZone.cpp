// TimeZone.cpp — zones by identifier, abbreviation or offset, and the device's current zone.
#include <sdk/foundation/TimeZone.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

#include <sdk/foundation/LoadableLibrary.h>

#include "ZoneFallback.h"
#include "ZoneInfo.h"

namespace sdk {
namespace {
std::mutex& currentMutex() {
    static std::mutex m;
    return m;
}
// Never destroyed: formatters on background queues may still ask for it while the process exits.
std::optional<TimeZone>& currentOverride() {
    static auto* z = new std::optional<TimeZone>();
    return *z;
}

constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kAbbreviations{{
    {"UTC", "UTC"},
    {"GMT", "GMT"},
    {"ART", "America/Argentina/Buenos_Aires"},
    {"BRT", "America/Sao_Paulo"},
    {"CLT", "America/Santiago"},
    {"CLST", "America/Santiago"},
    {"COT", "America/Bogota"},
    {"PET", "America/Lima"},
    {"CST", "America/Chicago"},
    {"EST", "America/New_York"},
    {"PST", "America/Los_Angeles"},
    {"MYT", "Asia/Kuala_Lumpur"},
}};

// The offset of a zone without rules — "UTC", "GMT" and the fixed offsets `fromSecondsFromGMT`
// names ("GMT-0300", hours up to 23) — read from its name, as ICU reads it, without opening the
// zone database. Nothing for any other name.
std::optional<int> fixedOffsetSeconds(const std::string& id) {
    if (id == "UTC" || id == "GMT") return 0;
    if (id.size() != 8 || id.compare(0, 3, "GMT") != 0 || (id[3] != '+' && id[3] != '-')) return std::nullopt;
    for (std::size_t i = 4; i < 8; ++i)
        if (!std::isdigit(static_cast<unsigned char>(id[i]))) return std::nullopt;
    const int hours = (id[4] - '0') * 10 + (id[5] - '0');
    const int minutes = (id[6] - '0') * 10 + (id[7] - '0');
    if (hours > 23 || minutes > 59) return std::nullopt;
    const int seconds = hours * 3600 + minutes * 60;
    return id[3] == '-' ? -seconds : seconds;
}

// ICU's answers for zones without a zone file, from the formatting library, loaded once at the
// first such zone; null (every such zone unknown) when the library cannot be loaded.
const zone_fallback::Table* fallback() {
    static const zone_fallback::Table* table = [] {
        std::string why;
        auto* loaded = loadLibraryTable<zone_fallback::Table>(zone_fallback::kLibrary, zone_fallback::kEntry,
                                                              reinterpret_cast<const void*>(&fixedOffsetSeconds), why);
        if (!loaded) std::fprintf(stderr, "sdk: zones without a zone file are unknown: %s\n", why.c_str());
        return loaded;
    }();
    return table;
}
}  // namespace

std::optional<TimeZone> TimeZone::make(std::string_view identifier) {
    if (identifier.empty()) return std::nullopt;
    // A zone of the system's zone files is known from its own file, without ICU's zone database.
    if (fixedOffsetSeconds(std::string(identifier)) || zoneinfo::load(identifier)) return TimeZone(std::string(identifier));
    const std::string id(identifier);
    const auto* zones = fallback();
    if (!zones || !zones->isKnown(id.c_str())) return std::nullopt;
    return TimeZone(id);
}

std::optional<TimeZone> TimeZone::fromAbbreviation(std::string_view abbreviation) {
    for (const auto& [abbr, id] : kAbbreviations)
        if (abbr == abbreviation) return make(id);
    return std::nullopt;
}

TimeZone TimeZone::fromSecondsFromGMT(int seconds) {
    if (seconds == 0) return TimeZone("GMT");
    int minutes = (seconds < 0 ? -seconds : seconds) / 60;
    char id[32];
    std::snprintf(id, sizeof id, "GMT%c%02d%02d", seconds < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return TimeZone(id);
}

TimeZone TimeZone::current() {
    {
        std::lock_guard lock(currentMutex());
        if (currentOverride()) return *currentOverride();
    }
    if (const char* env = std::getenv(std::string(environmentVariable).c_str()); env && *env)
        if (auto z = make(env)) return *z;
    return TimeZone();
}

void TimeZone::setCurrent(std::optional<TimeZone> zone) {
    std::lock_guard lock(currentMutex());
    currentOverride() = std::move(zone);
}

int TimeZone::secondsFromGMT(Date date) const {
    if (auto fixed = fixedOffsetSeconds(identifier_)) return *fixed;
    if (auto zone = zoneinfo::load(identifier_)) {
        const double seconds = std::floor(date.timeIntervalSince1970);
        if (seconds > -1e15 && seconds < 1e15)
            if (auto offset = zone->offsetAt(static_cast<std::int64_t>(seconds))) return *offset;
    }
    const auto* zones = fallback();
    return zones ? zones->secondsFromGMT(identifier_.c_str(), date.timeIntervalSince1970) : 0;
}

int TimeZone::secondsFromGMT() const { return secondsFromGMT(Date::now()); }

}  // namespace sdk
