// GrowthPlanRecords.cpp — the growth-plan back end's records made from a consultant's own growth
// (see GrowthPlanRecords.h).
#include "GrowthPlanRecords.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <set>
#include <vector>

#include "FixtureDays.h"
#include "MemberRecords.h"
#include "Personas.h"

namespace LocalBackend {
namespace growth_plan_records {

using Json = nlohmann::json;

// The running cycle's days as the growth plan writes them (as the calendars tell them).
constexpr const char* kCycleStart = "{{today-15|%d/%m/%Y}}";
// Counted from the same day as the cycle's start, 15 days before today: with the end 5 days after
// it and the next start 6 days after it, the cycle spans 21 days and the next one begins the day
// after. Change the three together.
constexpr const char* kCycleEnd = "{{today+5|%d/%m/%Y}}";
constexpr const char* kNextCycleStart = "{{today+6|%d/%m/%Y}}";

// Ranks and programme titles both pass through here, so they compare equal whatever their case.
// The cast to unsigned char matters because toupper is undefined for negative values, which bytes
// beyond ASCII can be.
std::string upper(std::string word) {
    for (auto& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return word;
}

// Cycles come as numbers or as text: 202410 and "202410" both give 202410. Anything else, text
// without leading digits included, gives 0, which growthOf leaves out of the period.
int cycleNumber(const Json& value) {
    if (value.is_number_integer()) return value.get<int>();
    if (value.is_string()) return std::atoi(value.get<std::string>().c_str());
    return 0;
}

// A missing member, a null or a number written as text counts as 0. The object test comes first
// because value() throws on any other kind of JSON.
double number(const Json& object, const char* key) {
    const Json value = object.is_object() ? object.value(key, Json()) : Json();
    return value.is_number() ? value.get<double>() : 0.0;
}

// Her own record at that path (for a member, the one made for her); nothing for the shared samples.
Json ownRecord(const LocalBackendConfig& config, const std::string& code, const std::string& path) {
    // A fixture written for this very code wins over the record made for a member. A null result
    // stands for both "no record" and "not valid JSON", so callers need only test is_object().
    auto text = readSharedFixture(config, std::string(kPersonasFolder) + "/" + code + "/" + path);
    if (!text) text = memberRecord(config, code, path);
    if (!text) return Json();
    Json json = Json::parse(*text, nullptr, false);
    return json.is_discarded() ? Json() : json;
}

// Built by position, as {cycle, online, offline, total}, in growthOf and running(), so the order
// of the fields must not change.
struct CyclePoints {
    int cycle = 0;
    double online = 0, offline = 0, total = 0;
};

// What her growth tells: her ranks, her period's cycles up to the running one (the oldest first),
// her goal.
struct Growth {
    // The ranks are kept in upper case; an empty nextRank means there is no level above hers.
    std::string currentRank, nextRank, periodName;
    // Kept in the order the record lists them and never left empty by growthOf, which plan relies
    // on when it takes back() as the period's last cycle.
    std::vector<int> periodCycles;
    std::vector<CyclePoints> cycles;  // her period's, up to the running one, oldest first
    double goal = 0;      // the points of the next level (her programme's, else her growth's goal)
    double maintain = 0;  // the points of her own level, which keep it
    bool lastLevel = false;

    // Relies on the cycles being sorted, so that the running one can only be the last. When her
    // growth has no entry for it yet, she gets that cycle with zero points rather than the
    // previous cycle's figures.
    CyclePoints running() const { return cycles.empty() || cycles.back().cycle != servedCycle() ? CyclePoints{servedCycle()} : cycles.back(); }
    // The member pointer picks which figure is summed, so one loop serves online, offline and
    // total points; no cycles give 0.
    double accumulated(double CyclePoints::*part) const {
        double sum = 0;
        for (const auto& c : cycles) sum += c.*part;
        return sum;
    }
};

// The levels of her country's programme (her own fixture, else her country's), lowest first.
Json programmeLevels(const LocalBackendConfig& config, const std::string& code) {
    // The persona's fixture is tried only when her own record is absent or not an object. An own
    // record that is an object but lacks usable levels gives an empty list, without that second
    // try. The result is an array in each case, so callers loop over it unchecked.
    Json programme = ownRecord(config, code, "graphql/GetLoyaltyProgram.json");
    if (!programme.is_object()) {
        const auto text = readPersonaFixture(config, code, "graphql/GetLoyaltyProgram.json");
        programme = text ? Json::parse(*text, nullptr, false) : Json();
    }
    if (!programme.is_object() || !programme.contains("data") || !programme["data"].is_object()) return Json::array();
    const Json program = programme["data"].value("loyaltyProgram", Json());
    const Json levels = program.is_object() ? program.value("levels", Json()) : Json();
    return levels.is_array() ? levels : Json::array();
}

// Gathers what the record builders below share, except the benefits table. Nothing is returned
// when she has no growth record of the expected shape, and then none of the growth-plan records is
// made for her.
std::optional<Growth> growthOf(const LocalBackendConfig& config, const std::string& code) {
    const Json answer = ownRecord(config, code, "graphql/GetUserGrowth.json");
    if (!answer.is_object() || !answer.contains("data") || !answer["data"].is_object()) return std::nullopt;
    const Json g = answer["data"].value("userGrowth", Json());
    if (!g.is_object()) return std::nullopt;
    Growth growth;
    growth.currentRank = upper(g.value("currentRank", std::string()));
    growth.nextRank = upper(g.value("nextRank", std::string()));
    growth.lastLevel = growth.nextRank.empty();
    const Json period = g.value("period", Json());
    if (period.is_object()) {
        growth.periodName = period.value("name", std::string());
        for (const auto& cycle : period.value("cycles", Json::array()))
            if (const int n = cycleNumber(cycle)) growth.periodCycles.push_back(n);
    }
    const int running = servedCycle();
    // A growth without a usable period is treated as a period of the running cycle alone, which
    // keeps back() valid and lets that cycle's points through the filter below.
    if (growth.periodCycles.empty()) growth.periodCycles = {running};
    const std::set<int> inPeriod(growth.periodCycles.begin(), growth.periodCycles.end());
    for (const auto& c : g.value("cyclesRequirements", Json::array())) {
        if (!c.is_object()) continue;
        const int n = cycleNumber(c.value("cycle", Json()));
        // With 202410 running and a period of 202409 to 202411, the entry of 202408 is dropped as
        // outside the period and that of 202411 as still to come; 202409 and 202410 stay.
        if (n > running || !inPeriod.count(n)) continue;
        // The total is read from the record, not added up from online and offline, so the three
        // need not agree.
        growth.cycles.push_back({n, number(c, "onlineValue"), number(c, "offlineValue"), number(c, "totalValue")});
    }
    // running() looks only at the last entry, and pointsHistory writes the cycles in this order.
    std::sort(growth.cycles.begin(), growth.cycles.end(), [](const CyclePoints& a, const CyclePoints& b) { return a.cycle < b.cycle; });
    const Json requirements = g.value("requirements", Json::array());
    // The first requirement's goal is only a fallback, so it must be read before the programme's
    // levels, which may replace it.
    if (requirements.is_array() && !requirements.empty()) growth.goal = number(requirements[0], "goalValue");
    // Her programme tells the points of her level and of the next, where it names them.
    for (const auto& level : programmeLevels(config, code)) {
        if (!level.is_object()) continue;
        const std::string title = upper(level.value("title", std::string()));
        // The goal is replaced only by a positive figure: with a fallback of 800, a next level of
        // 1000 points makes it 1000, while one that names no points leaves 800. The level's own
        // points are taken as they are, and plan handles a 0.
        if (title == growth.currentRank) growth.maintain = number(level, "requiredPoints");
        if (title == growth.nextRank && number(level, "requiredPoints") > 0) growth.goal = number(level, "requiredPoints");
    }
    return growth;
}

// Points are whole numbers on the growth plan's answers, and so are a cycle's code, year and number.
long long whole(double value) { return std::llround(value); }

// The code is the year followed by two digits for the cycle: 202409 gives year 2024 and number 9.
Json cycleOf(int cycle) {
    return Json{{"__typename", "Cycle"}, {"code", cycle}, {"year", cycle / 100}, {"number", cycle % 100}};
}

Json brandPoints(double online, double offline) {
    return Json{{"__typename", "BrandPoints"}, {"online", whole(online)}, {"offline", whole(offline)}};
}

// The value is the sum over the period's cycles up to the running one, not the running cycle's
// points. Json::array is needed around the requirement, since braces alone could be read as an
// object.
Json currentRank(const Growth& growth) {
    return Json{{"data",
                 {{"userGrowth",
                   {{"__typename", "UserGrowth"},
                    {"currentRank", growth.currentRank},
                    {"requirements", Json::array({{{"__typename", "Requirements"}, {"currentValue", growth.accumulated(&CyclePoints::total)}}})}}}}}};
}

// Example used below: a period of 202409 to 202411 with 202410 running, 300 points accumulated,
// 500 to keep the level and 1000 for the next.
Json plan(const std::string& code, const Growth& growth) {
    const double accumulated = growth.accumulated(&CyclePoints::total);
    // Without a known goal, what she has already gathered stands in for it, so nothing is left to
    // earn and the completion comes out as 1.
    const double goal = growth.goal > 0 ? growth.goal : accumulated;
    // The points that keep her level: her level's own, which lie below the next level's; where her
    // programme tells none below it, half the next level's.
    const double maintain = growth.maintain > 0 && growth.maintain < goal ? growth.maintain : std::round(goal / 2);
    const int running = servedCycle();
    Json cycles = Json::array();
    for (int cycle : growth.periodCycles) cycles.push_back(cycle);
    // The cycles of her period still to come, after the running one.
    int left = 0;
    for (int cycle : growth.periodCycles) left += cycle > running ? 1 : 0;
    // What she still needs in her period: to keep her level, and to reach the next; each spread
    // over the running cycle and those left after it.
    const double toKeep = std::max(0.0, maintain - accumulated), toRise = std::max(0.0, goal - accumulated);
    // The running cycle counts as one still to earn in. In the example one cycle is left after it,
    // so the 200 points missing to keep the level and the 700 missing to rise are each spread over
    // 2 cycles.
    const int cyclesLeft = std::max(1, left + 1);
    // The cycles are listed as numbers, but the actual and the last cycle are written as text. The
    // dates are still placeholders here; growthPlanRecord has them filled in once the record is
    // text.
    const Json period{{"__typename", "Period"},
                      {"cycles", cycles},
                      {"actualCycle", std::to_string(running)},
                      {"actualCycleDateStart", kCycleStart},
                      {"actualCycleDateEnd", kCycleEnd},
                      {"daysFinalDateString", ""},
                      {"name", growth.periodName},
                      {"lastPeriodCycle", std::to_string(growth.periodCycles.back())},
                      {"nextCycleDateStart", kNextCycleStart}};
    // In the example the maintenance progress is 0.6 and the completion 0.3, both rounded to
    // hundredths. Progress stops at 1, but completion does not: 1200 points of 1000 give 1.2. The
    // averages, 100 and 350 here, are rounded up so that earning them in each cycle is enough. The
    // zero tests keep the divisions defined.
    const Json requirement{{"__typename", "Requirements"},
                           {"currentValue", accumulated},
                           {"currentOnlineValue", growth.accumulated(&CyclePoints::online)},
                           {"currentOfflineValue", growth.accumulated(&CyclePoints::offline)},
                           {"currentLevelMaintanceValue", whole(maintain)},
                           {"levelGrowthValue", whole(goal)},
                           {"percentProgressMaintenanceValue", maintain > 0 ? std::min(1.0, std::round(accumulated / maintain * 100) / 100) : 1.0},
                           {"goalValue", goal},
                           {"completion", goal > 0 ? std::round(accumulated / goal * 100) / 100 : 1.0},
                           {"maintenanceValue", whole(toKeep)},
                           {"averagePointsToKeepLevel", whole(std::ceil(toKeep / cyclesLeft))},
                           {"averagePointsToLevelUp", whole(std::ceil(toRise / cyclesLeft))}};
    // A code made only of digits is sent as a number, which drops leading zeros ("00123" becomes
    // 123); any other code is sent as text.
    const std::string digits = code.find_first_not_of("0123456789") == std::string::npos && !code.empty() ? code : std::string();
    return Json{{"data",
                 {{"userGrowth",
                   {{"__typename", "UserGrowth"},
                    {"id", "growth-" + code},
                    {"userId", digits.empty() ? Json(code) : Json(std::atoll(digits.c_str()))},
                    {"currentRank", growth.currentRank},
                    {"nextRank", growth.lastLevel ? Json(nullptr) : Json(growth.nextRank)},
                    {"isZkLastLevel", growth.lastLevel},
                    {"period", period},
                    {"requirements", Json::array({requirement})}}}}}};
}

// The running cycle is left out of the list and reported apart, yet it can still be the best
// cycle, which is why the comparison comes before the skip. On equal totals the earlier cycle
// stays the best: 300, 500, 500 picks the second. Without cycles the best is null.
Json pointsHistory(const Growth& growth) {
    const int running = servedCycle();
    Json result = Json::array();
    std::optional<CyclePoints> best;
    for (const auto& c : growth.cycles) {
        if (!best || c.total > best->total) best = c;
        if (c.cycle == running) continue;
        // Past ranks are not in her growth, so each cycle carries her current one. Her points all
        // go under "zodod", and "vivozi" is zero, as in levelPoints.
        result.push_back({{"__typename", "CyclePoints"},
                          {"total", whole(c.total)},
                          {"achievedLevel", growth.currentRank},
                          {"vivozi", brandPoints(0, 0)},
                          {"zodod", brandPoints(c.online, c.offline)},
                          {"cycle", cycleOf(c.cycle)},
                          {"bonus", 0}});
    }
    const CyclePoints now = growth.running();
    return Json{{"data",
                 {{"pointsHistory",
                   {{"__typename", "CyclePointsList"},
                    {"result", result},
                    {"currentCyclePoints", {{"__typename", "CyclePoints"}, {"total", whole(now.total)}, {"cycle", cycleOf(now.cycle)}}},
                    {"bestCycle", best ? cycleOf(best->cycle) : Json(nullptr)}}}}}};
}

// Covers the running cycle alone, unlike plan, which sums the period.
Json levelPoints(const Growth& growth) {
    const CyclePoints now = growth.running();
    return Json{{"data",
                 {{"levelPointsDetails",
                   {{"__typename", "LevelPointsDetails"}, {"vivozi", brandPoints(0, 0)}, {"zodod", brandPoints(now.online, now.offline)}}}}}};
}

// Her programme's levels, each benefit a column that a level brings ("true") or does not ("false").
std::optional<Json> benefits(const LocalBackendConfig& config, const std::string& code) {
    // Works in two passes, because the columns must be known in full before any row is written.
    const Json levels = programmeLevels(config, code);
    if (levels.empty()) return std::nullopt;
    // A vector searched by hand keeps the columns in the order the benefits first appear; a set
    // would sort them by name.
    std::vector<std::string> names;
    for (const auto& level : levels)
        for (const auto& benefit : level.value("benefits", Json::array()))
            if (benefit.is_string() && std::find(names.begin(), names.end(), benefit.get<std::string>()) == names.end())
                names.push_back(benefit.get<std::string>());
    Json rows = Json::array();
    int id = 0;
    // Each row has one value per column, in column order. If the first level brings A and the
    // second A and B, the rows read "true", "false" and "true", "true". Ids count from 1 in the
    // programme's order.
    for (const auto& level : levels) {
        std::set<std::string> brings;
        for (const auto& benefit : level.value("benefits", Json::array()))
            if (benefit.is_string()) brings.insert(benefit.get<std::string>());
        Json values = Json::array();
        for (const auto& name : names) values.push_back(brings.count(name) ? "true" : "false");
        rows.push_back({{"__typename", "Levels"}, {"beneficios", values}, {"id", std::to_string(++id)}, {"name", upper(level.value("title", std::string()))}});
    }
    return Json{{"data", {{"getBenefits", {{"__typename", "Benefits"}, {"beneficios", names}, {"niveis", rows}}}}}};
}

}  // namespace growth_plan_records

// Makes one of the five records below from her growth, or returns nothing for another path, an
// unusable code or a consultant without growth.
std::optional<std::string> growthPlanRecord(const LocalBackendConfig& config, const std::string& code, std::string_view relativePath) {
    using namespace growth_plan_records;
    static const std::set<std::string, std::less<>> made{"growthplan/GetCurrentRank.json", "growthplan/GetUserGrowth.json",
                                                         "growthplan/PointsHistory.json", "growthplan/GetLevelPointsDetails.json",
                                                         "growthplan/GetBenefits.json"};
    // The code becomes part of fixture paths in ownRecord, so it must be checked before anything
    // is read.
    if (code.empty() || !isSafeFixtureName(code) || !made.count(relativePath)) return std::nullopt;
    const auto growth = growthOf(config, code);
    if (!growth) return std::nullopt;
    Json record;
    // Each path but the benefits one needs its own branch: a path added to the set above without a
    // branch would be answered with the benefits table.
    if (relativePath == "growthplan/GetCurrentRank.json") record = currentRank(*growth);
    else if (relativePath == "growthplan/GetUserGrowth.json") record = plan(code, *growth);
    else if (relativePath == "growthplan/PointsHistory.json") record = pointsHistory(*growth);
    else if (relativePath == "growthplan/GetLevelPointsDetails.json") record = levelPoints(*growth);
    else if (auto table = benefits(config, code)) record = std::move(*table);
    else return std::nullopt;
    // Runs on the finished text, so it also reaches placeholders that came in with values copied
    // from her fixtures.
    return withFixtureDays(record.dump(), std::time(nullptr));
}

}  // namespace LocalBackend
