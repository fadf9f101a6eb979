// EventItem.cpp — the rows' conversions from each source and their grouping into sections.
#include "features/calendar/calendar/EventItem.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <sdk/foundation/StringFormat.h>

#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/DateHelper.h"
#include "platform/uikit/Localization.h"

namespace Zadovov {

namespace {

// Turns calendar openings, content events and training events into one kind of row, then sorts the
// rows into sections. The three conversions read their date here, and a missing, empty or
// unreadable one ends the conversion without a row. groupEventItems then asks sectionKey for each
// row's section, with the same current time for all of them.
std::optional<sdk::Date> readDate(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    return toDate(*text);
}

// Rounding down keeps days before 1970 apart: one second before the epoch gives day -1, where a
// plain cast would give 0, the same as the day after it.
std::int64_t utcDay(sdk::Date date) { return static_cast<std::int64_t>(std::floor(date.timeIntervalSince1970 / 86400.0)); }

}  // namespace

std::string calendarText(std::string_view key, std::string_view withoutCountry) {
    if (currentCountry() == ZVCountry::none) return std::string(withoutCountry);
    return localizedForStoredCountry(key);
}

// Both ends are clamped to the length, so short text is no error: "202405" gives "05", "20241"
// gives "1" and "2024" gives an empty string.
std::string cycleSuffix(const std::optional<ZVNumber>& cycleNumber) {
    if (!cycleNumber) return {};
    const std::string digits = cycleNumber->description();
    const std::size_t from = std::min<std::size_t>(digits.size(), 4);
    const std::size_t to = std::min<std::size_t>(digits.size(), 6);
    return digits.substr(from, to - from);
}

std::optional<EventItem> EventItem::fromCalendar(const ZVDolmModelCalendar& calendar) {
    auto date = readDate(calendar.openingDate);
    if (!date) return std::nullopt;
    EventItem item;
    item.title = sdk::formatString(calendarText(cycleOpeningTitleKey, cycleOpeningTitle), {sdk::FormatArgument(cycleSuffix(calendar.cycleNumber))});
    item.date = *date;
    item.type = EventType::dolm;
    return item;
}

std::optional<EventItem> EventItem::fromPrismicEvent(const ZVEventsResults& result) {
    auto date = readDate(result.data ? result.data->start : std::nullopt);
    if (!date) return std::nullopt;
    EventItem item;
    // Only the first title fragment is used. A row without one keeps an empty title, since only
    // the date is required.
    if (result.data && !result.data->title.empty()) item.title = result.data->title.front().text.value_or("");
    item.date = *date;
    item.type = EventType::prismic;
    // The document is copied once and is immutable from then on, so copies of the row share it.
    item.page = std::make_shared<const ZVEventsResults>(result);
    return item;
}

std::optional<EventItem> EventItem::fromTrainingEvent(const ZVModelTrainingEventsData& event) {
    auto date = readDate(event.date);
    if (!date) return std::nullopt;
    EventItem item;
    item.title = event.title.value_or("");
    item.date = *date;
    item.type = EventType::training;
    item.url = event.url;
    return item;
}

std::int64_t sectionKey(const EventItem& item, sdk::Date now) {
    if (utcDay(item.date) == utcDay(now)) return 0;
    auto& helper = DateHelper::shared();
    const auto& formatter = item.type == EventItem::EventType::prismic ? helper.monthYearNumberDateCurrentTimezoneFormatter()
                                                                       : helper.monthYearNumberDateFormatter();
    const std::string text = formatter.string(item.date);
    std::int64_t key = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), key);
    // from_chars stops at the first character that is not a digit, so the end pointer is checked
    // too: "2024-05" would otherwise pass as 2024. Text that is not wholly a number gives key 0,
    // the same as today's.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return 0;
    return key;
}

// The caller's vector is itself reordered, while the sections hold copies. The map runs in
// ascending key order, so section 0 comes first and 202405 comes before 202406.
std::map<std::int64_t, std::vector<EventItem>> groupEventItems(std::vector<EventItem>& items, sdk::Date now) {
    std::stable_sort(items.begin(), items.end(), [](const EventItem& a, const EventItem& b) { return a.date < b.date; });
    std::map<std::int64_t, std::vector<EventItem>> grouped;
    for (const auto& item : items) grouped[sectionKey(item, now)].push_back(item);
    return grouped;
}

}  // namespace Zadovov
