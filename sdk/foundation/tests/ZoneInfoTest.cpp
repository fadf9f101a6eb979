// ZoneInfoTest.cpp — zone offsets read from TZif data: the instants before, between and after the
// listed changes, the footer's rule, damaged files, unsafe names, and the system's files agreeing
// with ICU's zone database, and the zones without a zone file, which ICU's database answers.
#include "ZoneInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <sdk/foundation/TimeZone.h>

namespace zone_info_test {
namespace {

void put(std::string& out, std::int64_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xFF);
}

struct Kind {
    std::int32_t offset;
    bool dst;
};

// A version-2 TZif file: an empty version-1 block, then the 64-bit one and the footer.
std::string tzif(const std::vector<std::int64_t>& times, const std::vector<std::uint8_t>& indices, const std::vector<Kind>& kinds,
                 const std::string& footer) {
    auto header = [](std::string& out, std::uint32_t time, std::uint32_t type, std::uint32_t chars) {
        out += "TZif2";
        out += std::string(15, '\0');
        for (std::uint32_t v : {0u, 0u, 0u, time, type, chars}) put(out, v, 4);
    };
    std::string out;
    header(out, 0, 1, 4);
    put(out, 0, 4);  // one kind of local time: UTC
    out += '\0';
    out += '\0';
    out += std::string("UTC\0", 4);
    header(out, static_cast<std::uint32_t>(times.size()), static_cast<std::uint32_t>(kinds.size()), 4);
    for (auto t : times) put(out, t, 8);
    for (auto i : indices) out += static_cast<char>(i);
    for (const auto& k : kinds) {
        put(out, k.offset, 4);
        out += static_cast<char>(k.dst ? 1 : 0);
        out += '\0';
    }
    out += std::string("ABC\0", 4);
    out += "\n" + footer + "\n";
    return out;
}

TEST(ZoneInfo, OffsetsBeforeBetweenAndAfterTheListedChanges) {
    // Standard −4 h, summer −3 h from 1000 to 2000, then standard again.
    const auto summer = sdk::zoneinfo::parse(tzif({1000, 2000}, {1, 0}, {{-4 * 3600, false}, {-3 * 3600, true}}, "<-04>4<-03>,M9.1.6/24,M4.1.6/24"));
    ASSERT_TRUE(summer);
    const auto fixed = sdk::zoneinfo::parse(tzif({1000}, {1}, {{-3 * 3600 - 1800, false}, {-3 * 3600, false}}, "<-03>3"));
    ASSERT_TRUE(fixed);
    struct Case {
        const char* name;
        const sdk::zoneinfo::ZoneInfo* zone;
        std::int64_t at;
        std::optional<int> offset;
    };
    const Case cases[] = {
        {"before the first change: the first kind", &*summer, 999, -4 * 3600},
        {"at a change", &*summer, 1000, -3 * 3600},
        {"between changes", &*summer, 1500, -3 * 3600},
        {"after the last change, daylight rules in the footer: not read here", &*summer, 2000, std::nullopt},
        {"after the last change, a footer without daylight rules", &*fixed, 5000, -3 * 3600},
        {"before the only change", &*fixed, -5000, -3 * 3600 - 1800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.zone->offsetAt(c.at), c.offset);
    }
}

TEST(ZoneInfo, DamagedDataReadsAsNoZone) {
    const std::string good = tzif({1000}, {0}, {{3600, false}}, "<+01>-1");
    ASSERT_TRUE(sdk::zoneinfo::parse(good));
    std::string badIndex = tzif({1000}, {5}, {{3600, false}}, "<+01>-1");
    std::string badMagic = good;
    badMagic[0] = 'X';
    std::string unsorted = tzif({2000, 1000}, {0, 0}, {{3600, false}}, "<+01>-1");
    for (const auto& data : {std::string(), good.substr(0, 30), good.substr(0, good.size() - 30), badIndex, badMagic, unsorted}) {
        EXPECT_FALSE(sdk::zoneinfo::parse(data)) << data.size();
    }
}

TEST(ZoneInfo, OnlyNamesInsideTheZoneFolderAreRead) {
    for (const char* safe : {"America/Sao_Paulo", "Etc/GMT+3", "UTC", "America/Argentina/Buenos_Aires"}) {
        EXPECT_TRUE(sdk::zoneinfo::isSafeIdentifier(safe)) << safe;
    }
    for (const char* unsafe : {"", "/etc/passwd", "../../etc/passwd", "America/../../x", "America//Lima", "America/.hidden",
                               "America/Lima/", "America/Lima\n", "a b"}) {
        EXPECT_FALSE(sdk::zoneinfo::isSafeIdentifier(unsafe)) << unsafe;
        EXPECT_FALSE(sdk::zoneinfo::load(unsafe)) << unsafe;
    }
}

// The system's zone files and ICU's zone database agree on the zones of the consultants' countries
// (Mexico's is left out: it ended summer time in 2022, after the ICU data was made, and the zone
// files have it on −6 h all year).
TEST(ZoneInfo, TheSystemsZoneFilesAgreeWithICU) {
    if (!std::filesystem::exists("/usr/share/zoneinfo/America/Sao_Paulo") && !std::getenv("TZDIR")) GTEST_SKIP() << "no zone files";
    const std::vector<std::int64_t> instants{1704067200, 1719792000, 1735689600, 1751328000, 946684800};  // 2024…2025, 2000
    for (const char* id : {"America/Sao_Paulo", "America/Santiago", "America/Lima", "America/Bogota",
                           "America/Guayaquil", "America/Argentina/Buenos_Aires", "Asia/Kuala_Lumpur", "UTC"}) {
        SCOPED_TRACE(id);
        auto zone = sdk::zoneinfo::load(id);
        ASSERT_TRUE(zone);
        std::unique_ptr<icu::TimeZone> icuZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id)));
        for (auto at : instants) {
            std::int32_t raw = 0, dst = 0;
            UErrorCode status = U_ZERO_ERROR;
            icuZone->getOffset(static_cast<UDate>(at) * 1000.0, false, raw, dst, status);
            ASSERT_TRUE(U_SUCCESS(status));
            const auto offset = zone->offsetAt(at);
            if (offset) {
                EXPECT_EQ(*offset, (raw + dst) / 1000) << at;
            }
            EXPECT_EQ(sdk::TimeZone::make(id)->secondsFromGMT(sdk::Date{static_cast<double>(at)}), (raw + dst) / 1000) << at;
        }
    }
    EXPECT_EQ(sdk::TimeZone::make("America/Mexico_City")->secondsFromGMT(sdk::Date{1719792000}), -6 * 3600);  // July 2024
}

// A fixed offset written with a colon names no zone file: the formatting library, loaded for it,
// knows it; an unknown name stays unknown.
TEST(ZoneInfo, AZoneWithoutAZoneFileIsKnownFromICUsZoneDatabase) {
    auto zone = sdk::TimeZone::make("GMT-03:00");
    ASSERT_TRUE(zone.has_value());
    EXPECT_EQ(zone->identifier(), "GMT-03:00");
    EXPECT_EQ(zone->secondsFromGMT(sdk::Date{1719792000}), -3 * 3600);
    auto east = sdk::TimeZone::make("GMT+05:30");
    ASSERT_TRUE(east.has_value());
    EXPECT_EQ(east->secondsFromGMT(sdk::Date{0}), 5 * 3600 + 30 * 60);
    EXPECT_FALSE(sdk::TimeZone::make("Not/AZone").has_value());
}

}  // namespace
}  // namespace zone_info_test
