// EventItem.h — one row of the calendar, whatever its source (a content event, a cycle opening,
// a training event), and the grouping of the rows into today's section and one per month.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/foundation/Date.h>

#include "platform/rest/models/ZVEventsResponse.h"
#include "platform/rest/models/ZVCommercialStructureModels.h"
#include "platform/rest/models/ZVTrainingModels.h"

namespace Zadovov {

struct EventItem {
    enum class EventType { prismic, dolm, training };

    std::string title;
    sdk::Date date;
    EventType type = EventType::prismic;
    std::optional<std::string> url;   // training entries only
    // The content page a content event opens: its own document, kept with the row.
    std::shared_ptr<const ZVEventsResults> page;

    // The text of a cycle opening's title, a format of the cycle within its year ("Inicio Ciclo %@").
    static constexpr std::string_view cycleOpeningTitleKey = "calendar.cycle_opening";
    static constexpr std::string_view cycleOpeningTitle = "Inicio Ciclo %@";

    // Each conversion gives nothing for a record without a readable date: a row is never shown on
    // a day it does not have.
    static std::optional<EventItem> fromCalendar(const ZVDolmModelCalendar& calendar);
    static std::optional<EventItem> fromPrismicEvent(const ZVEventsResults& result);
    static std::optional<EventItem> fromTrainingEvent(const ZVModelTrainingEventsData& event);

    bool operator==(const EventItem& other) const {
        return title == other.title && date == other.date && type == other.type && url == other.url;
    }
};

// A text of the calendar that reads the same Spanish words until a country is stored ("Agenda",
// "HOY", "Inicio Ciclo %@", "No se pudo cargar la información."): the device's language has no
// say in it. With a country stored, the text of `key` for that country.
std::string calendarText(std::string_view key, std::string_view withoutCountry);

// The cycle's two digits within its year: characters 5 and 6 of the number's text.
std::string cycleSuffix(const std::optional<ZVNumber>& cycleNumber);

// Section keys: 0 for today (its day in UTC), otherwise the month as year * 100 + month (in the
// device's zone for content events, in UTC for the others).
std::int64_t sectionKey(const EventItem& item, sdk::Date now);

// Sorts the rows by date (stable) and groups them by section key, each section in date order.
std::map<std::int64_t, std::vector<EventItem>> groupEventItems(std::vector<EventItem>& items, sdk::Date now);

}  // namespace Zadovov
