// ZoneInfo.cpp — a zone's offsets read from the system's time-zone files (TZif, as the system
// library reads them): only the one file of the zone, never the whole zone database.
#include "ZoneInfo.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

namespace sdk::zoneinfo {
namespace zv_zone_info {
namespace {

// Answers a zone's offset from UTC out of its TZif file. load checks the name, then under one lock
// looks in a process-wide cache and, on a miss, reads the file and hands its bytes to parse. parse
// walks the header and data block, rejecting inconsistent input, so that offsetAt can search and
// index the result without further checks. Where only a daylight rule in the footer could decide,
// offsetAt gives nothing.
std::int64_t bigEndian(const unsigned char* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    // Narrowing to 32 bits first brings the sign back: FF FF D5 D0 accumulates to 4294956496 and
    // becomes -10800, three hours west.
    if (bytes == 4) return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    return static_cast<std::int64_t>(v);
}

struct Counts {
    std::uint32_t isut = 0, isstd = 0, leap = 0, time = 0, type = 0, chars = 0;
};

bool readHeader(const std::string& data, std::size_t at, char& version, Counts& counts) {
    if (data.size() < at + 44 || data.compare(at, 4, "TZif") != 0) return false;
    version = data[at + 4];
    const auto* p = reinterpret_cast<const unsigned char*>(data.data() + at + 20);
    // This is the order of the counts in the file, not a free choice: reordering the pointers
    // would swap the counts silently.
    std::uint32_t* fields[] = {&counts.isut, &counts.isstd, &counts.leap, &counts.time, &counts.type, &counts.chars};
    for (int i = 0; i < 6; ++i) {
        const auto v = bigEndian(p + 4 * i, 4);
        // A count with its top bit set arrives negative. The cap keeps the sizes computed from the
        // counts small: the largest 8-byte block is 3,000,000 bytes, so no sum overflows.
        if (v < 0 || v > 100000) return false;
        *fields[i] = static_cast<std::uint32_t>(v);
    }
    // At least one kind of local time is required, so offsets is never empty in a parsed zone.
    return counts.type > 0;
}

std::size_t blockSize(const Counts& c, int timeBytes) {
    // A leap record is a time plus a 4-byte correction. With 2 times, 2 types, 8 chars and nothing
    // else, the block is 30 bytes for 4-byte times and 38 for 8-byte ones.
    return c.time * static_cast<std::size_t>(timeBytes) + c.time + c.type * 6u + c.chars + c.leap * (timeBytes + 4u) + c.isstd +
           c.isut;
}

// The zone's folder: TZDIR when set, as the system library reads it, else the usual one.
std::filesystem::path zoneFolder() {
    const char* dir = std::getenv("TZDIR");
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path("/usr/share/zoneinfo");
}

}  // namespace
}  // namespace zv_zone_info

bool isSafeIdentifier(std::string_view id) {
    if (id.empty() || id.size() > 64 || id.front() == '/' || id.back() == '/') return false;
    std::size_t componentStart = 0;
    // Running to i == size() sends the last component through the same check as the others:
    // "America/Sao_Paulo" is cut at 7 and at 17.
    for (std::size_t i = 0; i <= id.size(); ++i) {
        if (i == id.size() || id[i] == '/') {
            const auto component = id.substr(componentStart, i - componentStart);
            if (component.empty() || component.front() == '.') return false;
            componentStart = i + 1;
            continue;
        }
        const char c = id[i];
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
                        c == '+' || c == '.';
        if (!ok) return false;
    }
    return true;
}

std::optional<ZoneInfo> parse(const std::string& data) {
    using namespace zv_zone_info;
    char version = 0;
    Counts counts;
    if (!readHeader(data, 0, version, counts)) return std::nullopt;
    std::size_t at = 44;
    int timeBytes = 4;
    if (version >= '2') {
        // The second header and its 64-bit block follow the first block; the footer ends the file.
        at += blockSize(counts, 4);
        // Overwrites the first header's counts; from here on they describe the 64-bit block.
        if (!readHeader(data, at, version, counts)) return std::nullopt;
        at += 44;
        timeBytes = 8;
    }
    // Must precede the pointer reads below, which are not bounds-checked one by one.
    if (data.size() < at + blockSize(counts, timeBytes)) return std::nullopt;
    const auto* p = reinterpret_cast<const unsigned char*>(data.data() + at);
    ZoneInfo zone;
    zone.transitions.reserve(counts.time);
    for (std::uint32_t i = 0; i < counts.time; ++i) zone.transitions.push_back(bigEndian(p + i * timeBytes, timeBytes));
    p += counts.time * static_cast<std::size_t>(timeBytes);
    zone.typeIndices.assign(p, p + counts.time);
    p += counts.time;
    // Each type record is 6 bytes; only the leading 4-byte offset is kept.
    for (std::uint32_t i = 0; i < counts.type; ++i) zone.offsets.push_back(static_cast<std::int32_t>(bigEndian(p + i * 6, 4)));
    for (auto index : zone.typeIndices)
        if (index >= counts.type) return std::nullopt;
    // offsetAt's binary search needs ascending times; equal neighbours pass.
    if (!std::is_sorted(zone.transitions.begin(), zone.transitions.end())) return std::nullopt;
    if (timeBytes == 8) {
        const std::size_t footer = at + blockSize(counts, 8);
        // The footer sits between two newlines: "\n<-03>3\n" gives "<-03>3". Without the closing
        // newline it stays empty and the zone is still accepted.
        if (footer < data.size() && data[footer] == '\n') {
            const auto end = data.find('\n', footer + 1);
            if (end != std::string::npos) zone.footer = data.substr(footer + 1, end - footer - 1);
        }
    }
    return zone;
}

std::optional<int> ZoneInfo::offsetAt(std::int64_t unixSeconds) const {
    if (offsets.empty()) return std::nullopt;
    // Before the first change, the first kind of local time holds.
    if (transitions.empty() || unixSeconds < transitions.front()) {
        // A comma in the footer marks daylight rules, as in "EST5EDT,M3.2.0,M11.1.0". With no
        // transitions such a footer governs all times, so the answer is left open.
        if (!transitions.empty() || footer.empty() || footer.find(',') == std::string::npos) return offsets.front();
        return std::nullopt;
    }
    if (unixSeconds >= transitions.back() && footer.find(',') != std::string::npos) {
        // Past the last listed change the footer's daylight rules decide: not read here.
        return std::nullopt;
    }
    // Finds the first later transition and steps back one: in {100, 200, 300}, 200 gives index 1.
    // The check against front() above guarantees there is one to step back to.
    const auto next = std::upper_bound(transitions.begin(), transitions.end(), unixSeconds);
    const auto index = static_cast<std::size_t>(std::distance(transitions.begin(), next) - 1);
    return offsets[typeIndices[index]];
}

std::shared_ptr<const ZoneInfo> load(std::string_view identifier) {
    if (!isSafeIdentifier(identifier)) return nullptr;
    static std::mutex mutex;
    // Allocated once and never freed, so it outlives static destruction. std::less<> lets find
    // take the string_view without building a string.
    static auto* cache = new std::map<std::string, std::shared_ptr<const ZoneInfo>, std::less<>>();
    std::lock_guard lock(mutex);
    if (auto it = cache->find(identifier); it != cache->end()) return it->second;
    std::shared_ptr<const ZoneInfo> loaded;
    std::ifstream in(zv_zone_info::zoneFolder() / std::string(identifier), std::ios::binary);
    if (in) {
        std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (auto zone = parse(data)) loaded = std::make_shared<const ZoneInfo>(std::move(*zone));
    }
    // Failures are stored as null too, so a zone file added later, or a changed TZDIR, has no
    // effect on a name already asked for.
    cache->emplace(std::string(identifier), loaded);
    return loaded;
}

}  // namespace sdk::zoneinfo
