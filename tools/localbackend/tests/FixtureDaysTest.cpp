// FixtureDaysTest.cpp — fixture dates and commercial cycles written relative to the day the back
// end answers, and the documents it serves with them.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "FixtureDays.h"
#include "StartedBackend.h"

namespace fixture_days_test {
namespace {

using LocalBackend::cycleAfter;
using LocalBackend::cycleOfDay;
using LocalBackend::filledDay;
using LocalBackend::fillFixtureDays;
using LocalBackend::withFixtureDays;
using nlohmann::json;

// 2026-12-21T08:25:00Z
constexpr std::time_t kNow = 1797841500;

// A cycle is the year times 100 plus the month, taken in UTC: the second before
// 2024-01-01T00:00:00Z still belongs to 202312. Reading the day in a local zone west of UTC would
// already move the midnight case to the month before.
TEST(FixtureDaysTest, TheCycleOfADayIsItsYearAndMonth) {
    struct Case {
        std::time_t day;
        int cycle;
    };
    const Case cases[] = {
        {kNow, 202612},
        {1704067200, 202401},  // 2024-01-01T00:00:00Z
        {1704067199, 202312},  // the second before
        {1716249600, 202405},  // 2024-05-21T00:00:00Z
        {1709164800, 202402},  // 2024-02-29T00:00:00Z
    };
    for (const auto& c : cases) EXPECT_EQ(cycleOfDay(c.day), c.cycle) << c.day;
}

TEST(FixtureDaysTest, CyclesCountTwelveAYearAcrossTheYearsEnd) {
    struct Case {
        int cycle, offset, expected;
    };
    // Offsets count months, not units of the number: 202412 plus 13 is January 2026, 202601, where
    // plain addition would give 202425. Going back, 202403 less 27 crosses three year ends to
    // 202112, and multiples of twelve keep the month.
    const Case cases[] = {
        {202612, 0, 202612},  {202612, 1, 202701},  {202601, -1, 202512}, {202405, -5, 202312},
        {202412, 13, 202601}, {202403, -27, 202112}, {202406, -12, 202306}, {202401, -24, 202201},
    };
    for (const auto& c : cases) EXPECT_EQ(cycleAfter(c.cycle, c.offset), c.expected) << c.cycle << " " << c.offset;
}

TEST(FixtureDaysTest, FillsEachKindOfPlaceholder) {
    struct Case {
        const char* placeholder;
        const char* filled;
    };
    // Everything is reckoned from kNow, 2026-12-21, so one cycle ahead is already in 2027. The
    // offset is applied before a part is taken: cycle-14 is October 2025, hence number 10, without
    // a leading zero. A month placeholder names a day and falls back to the month's last one when
    // it is too short: day 31 of November gives the 30th, and day 29 of February 2027 the 28th. A
    // format's literal characters are copied, so a written -0300 shifts no hour.
    const Case cases[] = {
        {"{{cycle}}", "202612"},
        {"{{cycle-1}}", "202611"},
        {"{{cycle+1}}", "202701"},
        {"{{cycle-12|%Y%m}}", "202512"},
        {"{{cycle|%m/%Y}}", "12/2026"},
        {"{{cycle-2|Ciclo %m}}", "Ciclo 10"},
        {"{{cycle-7|ciclo %-m}}", "ciclo 5"},
        {"{{cycle.year}}", "2026"},
        {"{{cycle.number}}", "12"},
        {"{{cycle+1.year}}", "2027"},
        {"{{cycle+1.number}}", "1"},
        {"{{cycle-12.year}}", "2025"},
        {"{{cycle-14.number}}", "10"},
        {"{{today}}", "2026-12-21"},
        {"{{today-1}}", "2026-12-20"},
        {"{{today+11}}", "2027-01-01"},
        {"{{today-5T10:00}}", "2026-12-16T10:00:00Z"},
        {"{{today-1T10:00|%Y-%m-%dT%H:%M:%S}}", "2026-12-20T10:00:00"},
        {"{{today+1T09:26|%Y-%m-%dT%H:%M:53.589-0300}}", "2026-12-22T09:26:53.589-0300"},
        {"{{today-3|%d/%m/%Y}}", "18/12/2026"},
        {"{{today-1|1990-%m-%d}}", "1990-12-20"},
        {"{{month-1-31T09:00}}", "2026-11-30T09:00:00Z"},
        {"{{month+2-29T00:00|%Y-%m-%d}}", "2027-02-28"},
        {"{{today-1T10:13|%s}}", "1797761580"},
        {"{{todayT00:00|%s}}", "1797811200"},
    };
    for (const auto& c : cases) {
        const auto filled = filledDay(c.placeholder, kNow);
        // Stops before the dereference below, which needs a value.
        ASSERT_TRUE(filled.has_value()) << c.placeholder;
        EXPECT_EQ(*filled, c.filled) << c.placeholder;
    }
}

TEST(FixtureDaysTest, LeavesWhatDoesNotReadAsAPlaceholder) {
    // The near misses pin the grammar: a sign needs digits, a format may be neither empty nor hold
    // a quote, a part takes no format and follows the offset, hours have two digits and stay in
    // range, and a month needs its day. Each gives no value, not an empty string, so a caller can
    // tell it from a filled text.
    for (const char* text : {"{{cycle+}}", "{{cycle-12345}}", "{{cycle|}}", "{{cyclex}}", "{{cycle-1|%m\"}}",
                             "{{cycle.year|%Y}}", "{{cycle.month}}", "{{cycle.number-1}}", "{{cycle.yearx}}",
                             "{{today-5T25:00}}", "{{today-5T10:60}}", "{{today-5T1:00}}", "{{todayX}}", "{{month}}",
                             "{{month-1}}", "{{base}}", "{{vars.cycle}}", "{{cycle", "cycle}}", "", "2024-01-01"}) {
        EXPECT_FALSE(filledDay(text, kNow).has_value()) << text;
    }
}

TEST(FixtureDaysTest, AWholeCycleStringOfAJsonTextBecomesTheNumber) {
    // The raw text mixes strings that are one whole placeholder with strings that merely contain
    // one, because only the former can lose their quotes and become numbers.
    const std::string text = R"({"cycle": "{{cycle}}", "cycles": ["{{cycle-1}}","{{cycle-2}}"], "id": "{{cycle|%Y%m}}",
        "name": "Ciclos {{cycle-2|%Y%m}}-{{cycle|%Y%m}}", "label": "Ciclo {{cycle}}", "date": "{{today-1}}",
        "other": "{{base}}/x", "vars": "{{vars.cycle}}", "open": "{{cycle", "sent": "{{today-1T10:13|%s}}",
        "sentText": "at {{today-1T10:13|%s}}",
        "cycleParts": {"code": "{{cycle+1}}", "year": "{{cycle+1.year}}", "number": "{{cycle+1.number}}"},
        "partsText": "Ciclo {{cycle.number}} de {{cycle.year}}"})";
    const auto served = json::parse(withFixtureDays(text, kNow), nullptr, false);
    ASSERT_FALSE(served.is_discarded()) << withFixtureDays(text, kNow);
    EXPECT_EQ(served["cycle"], 202612);
    EXPECT_EQ(served["cycles"], json::array({202611, 202610}));
    // An explicit format keeps the string even when the result is all digits; a bare cycle does
    // not.
    EXPECT_EQ(served["id"], "202612");
    EXPECT_EQ(served["name"], "Ciclos 202610-202612");
    EXPECT_EQ(served["label"], "Ciclo 202612");
    EXPECT_EQ(served["date"], "2026-12-20");
    EXPECT_EQ(served["other"], "{{base}}/x");
    EXPECT_EQ(served["vars"], "{{vars.cycle}}");
    EXPECT_EQ(served["open"], "{{cycle");
    // The %s format is the exception: alone in its string it becomes a number of seconds, while
    // inside a longer text it stays text.
    EXPECT_EQ(served["sent"], 1797761580);
    EXPECT_EQ(served["sentText"], "at 1797761580");
    EXPECT_EQ(served["cycleParts"], json::parse(R"({"code": 202701, "year": 2027, "number": 1})"));
    EXPECT_EQ(served["partsText"], "Ciclo 12 de 2026");
    EXPECT_EQ(withFixtureDays("no placeholders at all", kNow), "no placeholders at all");
    EXPECT_EQ(withFixtureDays("", kNow), "");
}

TEST(FixtureDaysTest, FillsTheTextsOfAParsedDocumentAlike) {
    auto document = json::parse(R"({"a": "{{cycle-1}}", "b": ["{{cycle|%m/%Y}}", 7, null], "c": {"d": "{{today+1T16:30}}"},
                                    "e": "{{cycle}} y más", "f": "{{items}}"})");
    // Works in place on the parsed tree, through nested arrays and objects, and must agree with
    // the text version: a lone cycle changes type from string to number, while values that are not
    // strings, such as 7 and null, stay as they were.
    fillFixtureDays(document, kNow);
    EXPECT_EQ(document["a"], 202611);
    EXPECT_EQ(document["b"], json::parse(R"(["12/2026", 7, null])"));
    EXPECT_EQ(document["c"]["d"], "2026-12-22T16:30:00Z");
    EXPECT_EQ(document["e"], "202612 y más");
    EXPECT_EQ(document["f"], "{{items}}");
}

// Through the running back end: a fixture's cases are chosen by the cycle of today, and what
// they answer carries it.
TEST(FixtureDaysTest, TheServedDocumentsCarryTheCycleOfToday) {
    // The second answer has no condition, so it serves any request that the first does not match.
    LocalBackendTest::StartedBackend backend("fixture-days", [](const std::filesystem::path& root) {
        std::filesystem::create_directories(root / "graphql");
        std::ofstream(root / "graphql" / "GetCycles.json") << R"({"answers": [
            {"when": {"initialCycle": "{{cycle}}", "offset": -2},
             "answer": {"data": {"cycles": [{"id": "{{cycle|%Y%m}}"}, {"id": "{{cycle-1|%Y%m}}"}]}}},
            {"answer": {"data": {"cycles": []}}}]})";
        std::ofstream(root / "picture.png") << "{{cycle}}";
    });
    // The running back end goes by the real clock, so the expected cycle is computed from the
    // current time and not from kNow.
    const int today = cycleOfDay(std::time(nullptr));
    auto client = backend.client();
    const json current = {{"operationName", "GetCycles"}, {"variables", {{"initialCycle", today}, {"offset", -2}}}};
    auto answer = client.Post("/graphql", current.dump(), "application/json");
    ASSERT_TRUE(answer);
    EXPECT_EQ(json::parse(answer->body)["data"]["cycles"],
              json::parse(R"([{"id": ")" + std::to_string(today) + R"("}, {"id": ")" +
                          std::to_string(cycleAfter(today, -1)) + R"("}])"));
    // Another cycle is not today's.
    const json old = {{"operationName", "GetCycles"}, {"variables", {{"initialCycle", 202405}, {"offset", -2}}}};
    answer = client.Post("/graphql", old.dump(), "application/json");
    ASSERT_TRUE(answer);
    EXPECT_EQ(json::parse(answer->body)["data"]["cycles"], json::array());
    // Only JSON documents are filled.
    EXPECT_EQ(LocalBackend::readSharedFixture(backend.config, "picture.png"), "{{cycle}}");
}


// A fixture is its file's text of the moment it is read: changed in place (at once, by as many
// bytes), removed, reached through "." and "..", or leading out of the folder by a link.
TEST(FixtureDaysTest, AFixtureReadAgainIsWhatItsFileHoldsThen) {
    namespace fs = std::filesystem;
    LocalBackend::LocalBackendConfig config = LocalBackend::LocalBackendConfig::defaults();
    const fs::path root = sdk::test::makeTempDir("fixture-reads");
    config.fixturesRoot = root.string();
    fs::create_directories(root / "sub");
    // The temporary stream closes at the end of the statement, so the text is on file before the
    // next read.
    const auto write = [&](const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::trunc) << text; };
    const std::string cycle = std::to_string(cycleOfDay(std::time(nullptr)));
    write(root / "a.json", R"({"d": "{{cycle}}"})");
    EXPECT_EQ(LocalBackend::readSharedFixture(config, "a.json"), R"({"d": )" + cycle + "}");
    EXPECT_EQ(LocalBackend::readSharedFixture(config, "a.json"), R"({"d": )" + cycle + "}");
    // Only one letter differs, so the size is unchanged and the modification time may be too; a
    // reader that kept the old text on those two signs alone would fail here.
    write(root / "a.json", R"({"e": "{{cycle}}"})");
    EXPECT_EQ(LocalBackend::readSharedFixture(config, "a.json"), R"({"e": )" + cycle + "}");
    // An old file read again, then replaced.
    write(root / "b.txt", "first");
    // Dating the file an hour back covers reads of a file that has long been still; the rewrite
    // below then changes both its time and its size.
    fs::last_write_time(root / "b.txt", fs::file_time_type::clock::now() - std::chrono::hours(1));
    EXPECT_EQ(LocalBackend::readSharedFixture(config, "b.txt"), "first");
    EXPECT_EQ(LocalBackend::readSharedFixture(config, "b.txt"), "first");
    write(root / "b.txt", "second, longer");
    EXPECT_EQ(LocalBackend::readSharedFixture(config, "b.txt"), "second, longer");
    fs::remove(root / "b.txt");
    // Text read earlier must not outlive its file.
    EXPECT_EQ(LocalBackend::readSharedFixture(config, "b.txt"), std::nullopt);
    // The same file by other names; none outside the folder.
    EXPECT_EQ(LocalBackend::readSharedFixture(config, "sub/../a.json"), R"({"e": )" + cycle + "}");
    EXPECT_EQ(LocalBackend::readSharedFixture(config, "./a.json"), R"({"e": )" + cycle + "}");
    // A folder is not a fixture, even though the path exists.
    EXPECT_EQ(LocalBackend::readSharedFixture(config, "sub"), std::nullopt);
    const fs::path outside = sdk::test::makeTempDir("fixture-outside");
    // The target exists and can be read, so a missing result through the link is due to where it
    // lies.
    write(outside / "secret.json", "{}");
    fs::create_symlink(outside / "secret.json", root / "sub" / "link.json");
    // Asked twice, so that a repeated read is refused like the first.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(LocalBackend::readSharedFixture(config, "sub/link.json"), std::nullopt);
    const std::string escape = fs::relative(outside / "secret.json", root).string();
    // Makes sure that the path really climbs out of the root; otherwise the last check would prove
    // nothing.
    ASSERT_EQ(escape.rfind("..", 0), 0u);
    EXPECT_EQ(LocalBackend::readSharedFixture(config, escape), std::nullopt);
}

}  // namespace
}  // namespace fixture_days_test
