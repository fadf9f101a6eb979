// FixtureDays.h — dates and commercial cycles that fixtures write relative to the day the back end
// answers, so that a consultant always reads this cycle and days around today:
//   "{{today-5T10:00}}"   five days before today at 10:00 UTC, "2026-12-16T10:00:00Z"
//   "{{today+2}}"         two days after today, "2026-12-23"
//   "{{month-1-05T09:00}}" the 5th of last month at 09:00 UTC (the day kept within that month)
//   "{{cycle}}"           the cycle of today, year times 100 plus its number: 202612
//   "{{cycle-1}}"         the cycle before it: 202611 (after 202601 comes 202512 going back)
//   "{{cycle-1.year}}"    the year of that cycle alone, 2026, and "{{cycle-1.number}}" its number, 11
// A date takes a format after "|" ("{{today-1T10:00|%Y-%m-%dT%H:%M:%S}}"), and so does a cycle,
// written over the cycle's first day ("{{cycle|%m/%Y}}" is "12/2026", "{{cycle|%Y%m}}" "202612").
// "{{today-1T10:00|%s}}" is that moment in seconds since 1970. In a JSON text a string that is
// exactly a cycle without format ("{{cycle-1}}", "{{cycle.year}}") or a moment in seconds becomes
// the number;
// anywhere else a placeholder becomes text.
#pragma once

#include <nlohmann/json.hpp>

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace LocalBackend {

// Cycles of a year: one a calendar month, so the cycle of a day is its year and month (UTC).
inline constexpr int kCyclesPerYear = 12;

// The cycle of the day `now` falls on (UTC): year times 100 plus the cycle number.
int cycleOfDay(std::time_t now);
// The cycle `offset` cycles after `cycle` (before it when negative).
int cycleAfter(int cycle, int offset);
// The text of one placeholder ("{{today-5T10:00}}", "{{cycle|%m/%Y}}"), braces included;
// nothing when the text is not a date or cycle placeholder that reads.
std::optional<std::string> filledDay(std::string_view placeholder, std::time_t now);
// Every date and cycle placeholder of a JSON text filled as above; the rest stays as it is.
std::string withFixtureDays(std::string_view text, std::time_t now);
// The same over the texts of a parsed document.
void fillFixtureDays(nlohmann::json& value, std::time_t now);

// What the back end serves at this moment, for those who compare with it: the cycle `offset`
// cycles after today's, and one placeholder filled (empty when it does not read).
int servedCycle(int offset = 0);
std::string servedDay(std::string_view placeholder);

}  // namespace LocalBackend
