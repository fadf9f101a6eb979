// CalendarMonthBench.cpp — the calendar's rows of a busy month (three sources, 300 records) from
// their records to today's section and one per month, beside a bare baseline that only sorts the
// same dates. Prints the ratio at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "features/calendar/calendar/EventItem.h"
#include "platform/uikit/DateHelper.h"

#include "RatioReporter.h"

namespace {

using namespace Zadovov;

constexpr int kPerSource = 100;
constexpr double kNow = 1710520200;  // 2024-03-15T16:30:00Z

std::string isoDate(int index) {
    // Spread over three months around the day, with some at the same instant.
    const int day = 1 + index % 28;
    const int month = 2 + index % 3;
    char text[32];
    std::snprintf(text, sizeof text, "2024-%02d-%02dT%02d:%02d:00Z", month, day, index % 24, (index * 7) % 60);
    return text;
}

struct Records {
    std::vector<ZVDolmModelCalendar> calendars;
    std::vector<ZVEventsResults> pages;
    std::vector<ZVModelTrainingEventsData> trainings;
};

const Records& records() {
    static const Records r = [] {
        Records out;
        for (int i = 0; i < kPerSource; ++i) {
            ZVDolmModelCalendar c;
            c.cycleNumber = ZVNumber(202400 + i % 18);
            c.openingDate = isoDate(i);
            out.calendars.push_back(c);
            ZVEventsResults p;
            ZVEventData d;
            d.title.push_back(ZVEventTitle{"Evento " + std::to_string(i), std::string("heading1")});
            d.start = isoDate(i + 1);
            p.data = d;
            out.pages.push_back(p);
            ZVModelTrainingEventsData t;
            t.title = "Capacitación " + std::to_string(i);
            t.date = isoDate(i + 2);
            t.url = "https://training.test/" + std::to_string(i);
            out.trainings.push_back(t);
        }
        return out;
    }();
    return r;
}

void BM_CalendarMonth(benchmark::State& state) {
    const auto& r = records();
    for (auto _ : state) {
        std::vector<EventItem> items;
        for (const auto& c : r.calendars)
            if (auto item = EventItem::fromCalendar(c)) items.push_back(std::move(*item));
        for (const auto& p : r.pages)
            if (auto item = EventItem::fromPrismicEvent(p)) items.push_back(std::move(*item));
        for (const auto& t : r.trainings)
            if (auto item = EventItem::fromTrainingEvent(t)) items.push_back(std::move(*item));
        auto grouped = groupEventItems(items, sdk::Date{kNow});
        benchmark::DoNotOptimize(grouped);
    }
}
BENCHMARK(BM_CalendarMonth)->Unit(benchmark::kMicrosecond);

// The bare baseline: the same 300 date texts read and sorted, nothing converted or grouped.
void BM_BareSortDates(benchmark::State& state) {
    const auto& r = records();
    for (auto _ : state) {
        std::vector<sdk::Date> dates;
        for (const auto& c : r.calendars)
            if (auto d = toDate(*c.openingDate)) dates.push_back(*d);
        for (const auto& p : r.pages)
            if (auto d = toDate(*p.data->start)) dates.push_back(*d);
        for (const auto& t : r.trainings)
            if (auto d = toDate(*t.date)) dates.push_back(*d);
        std::stable_sort(dates.begin(), dates.end());
        benchmark::DoNotOptimize(dates);
    }
}
BENCHMARK(BM_BareSortDates)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runAndPrintRatios(argc, argv, {{"BM_CalendarMonth", "BM_BareSortDates", "calendar month / bare date sort"}});
}
