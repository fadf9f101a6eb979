// ZVCalendarViewModel.cpp — the calendar's three sources, its audience and its bookkeeping.
#include "features/calendar/calendar/ZVCalendarViewModel.h"

#include <charconv>

#include <sdk/foundation/Calendar.h>
#include <sdk/foundation/DispatchQueue.h>

#include "platform/uikit/DateHelper.h"

namespace Zadovov {

namespace {

// The whole text has to be one number: from_chars stops at the first character that doesn't fit,
// and the last check rejects whatever is left over. "202405" gives 202405; "2024-05-01" stops at
// the dash and gives nothing, as do empty text, a leading space or plus sign, and a value too
// large for 64 bits.
std::optional<std::int64_t> wholeNumber(const std::string& text) {
    std::int64_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// Joins the audience members' answers; `done` runs on the main queue once all have left.
struct AudienceGroup {
    // One each for situations, rank and orders. Every path of each must call leave() exactly once,
    // failures included: one call too few and the content search never starts. The count is a
    // plain int, so the calls must not overlap.
    int pending = 3;
    std::function<void()> done;
    void leave() {
        if (--pending == 0 && done) sdk::DispatchQueue::main().async(done);
    }
};

}  // namespace

ZVCalendarViewModel::ZVCalendarViewModel(std::shared_ptr<ZVCalendarDataSource> source)
    : source_(source ? std::move(source) : calendarDataSource()()) {
    // Read once, when the model is made; start() does not refresh it. source_ can still be null
    // here if the factory gives none, so each loader tests it.
    if (source_) user = source_->storedUser();
}

std::string ZVCalendarViewModel::role(ZVProfileType profile) {
    switch (profile) {
        case ZVProfileType::ZK: return "ZK";
        case ZVProfileType::ZKO: case ZVProfileType::LNN: case ZVProfileType::LIDER: return "LIDER";
        case ZVProfileType::SV: case ZVProfileType::GR: return "GDN";
        default: return "";
    }
}

// Unknown codes give nothing, and the caller leaves them out. Some codes share a name, 1198 and
// 1230 both being "Bronce", so a list built from them can hold it twice.
std::optional<std::string> ZVCalendarViewModel::situationName(std::int64_t code) {
    static const std::map<std::int64_t, std::string> names = {
        {7, "Activas"},       {36, "Inactivas 1"},  {37, "Inactivas 2"}, {38, "Inactivas 3"}, {39, "Inactivas 4"},
        {40, "Inactivas 5"},  {41, "Inactivas 6"},  {32, "Inicios"},     {10001, "Inicios Completos"},
        {19, "Reinicios"},    {35, "Recuperos"},    {34, "Cesadas"},     {311, "Morosas"},
        {1198, "Bronce"},     {1230, "Bronce"},     {1199, "Plata"},     {1231, "Plata"},
        {1200, "Oro"},        {1232, "Oro"},        {1201, "Platino"},   {1233, "Platino"},
        {1202, "Zafiro"},     {1234, "Zafiro"},     {1203, "Diamante"},  {1235, "Diamante"},
    };
    auto it = names.find(code);
    if (it == names.end()) return std::nullopt;
    return it->second;
}

// Works byte by byte, and white space alone starts a new word: "ORO ROSA" becomes "Oro Rosa",
// "semi-oro" becomes "Semi-oro". The cast to unsigned char is needed because the character
// functions are undefined for negative values.
std::string ZVCalendarViewModel::capitalizedWords(const std::string& text) {
    std::string out = text;
    bool first = true;
    for (auto& c : out) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isspace(u)) {
            first = true;
            continue;
        }
        c = static_cast<char>(first ? std::toupper(u) : std::tolower(u));
        first = false;
    }
    return out;
}

// The new attempt number makes late answers of the former one drop out at their current(attempt)
// test. The flags and rows are cleared before the first load, since a load without a source or a
// cycle finishes on the spot and its flags would be wiped. The audience values are not cleared: if
// one of those calls fails on a retry, the search uses the earlier value.
void ZVCalendarViewModel::start() {
    ++attempt_;
    reportedEnd_ = false;
    failurePrismicService = failureEventsService = failureTraningService = false;
    prismicLoaded = eventsLoaded = traningLoaded = false;
    items.clear();
    groupedDates.reset();
    masterRef.reset();
    loadCalendars();
    loadAudience();
    loadTrainingEvents();
}

void ZVCalendarViewModel::sourceDidFinish(Source source, bool failed) {
    switch (source) {
        case Source::prismic: failurePrismicService = failurePrismicService || failed; prismicLoaded = true; break;
        case Source::events: failureEventsService = failureEventsService || failed; eventsLoaded = true; break;
        case Source::training: failureTraningService = failureTraningService || failed; traningLoaded = true; break;
    }
    // Mend: an attempt tells its end once, when all three of its sources have answered; after a
    // try-again the first answer would otherwise say there is nothing while the others still load.
    if (reportedEnd_ || !(prismicLoaded && eventsLoaded && traningLoaded)) return;
    reportedEnd_ = true;
    if (failurePrismicService && failureEventsService && failureTraningService) {
        if (didFailure) didFailure();
        return;
    }
    // Reached when at least one source succeeded, with rows or without; the listener has to count
    // the sections itself.
    if (didRetrieveEmpty) didRetrieveEmpty();
}

// Groups and reports even an empty batch, so groupedDates is set after any successful answer.
// Callers run it before sourceDidFinish, so the rows are already counted when the end of the
// attempt is told.
void ZVCalendarViewModel::append(std::vector<EventItem> rows) {
    for (auto& row : rows) items.push_back(std::move(row));
    groupItems();
}

void ZVCalendarViewModel::groupItems() {
    // All rows are grouped anew, since a batch can add to sections that already exist. This
    // replaces the vectors that itemsOf() points into.
    groupedDates = groupEventItems(items, now());
    if (didLoadEvents) didLoadEvents();
}

std::vector<std::int64_t> ZVCalendarViewModel::sectionKeys() const {
    std::vector<std::int64_t> keys;
    if (groupedDates)
        for (const auto& [key, _] : *groupedDates) keys.push_back(key);
    return keys;
}

// Points into groupedDates, so the result is good until the next grouping or start(). It is null
// for an unknown key and before the first grouping.
const std::vector<EventItem>* ZVCalendarViewModel::itemsOf(std::int64_t key) const {
    if (!groupedDates) return nullptr;
    auto it = groupedDates->find(key);
    return it == groupedDates->end() ? nullptr : &it->second;
}

void ZVCalendarViewModel::loadCalendars() {
    const auto cycle = user && user->currentCycleGQL ? user->currentCycleGQL : nullptr;
    if (!source_ || !cycle) return sourceDidFinish(Source::events, true);
    const auto initial = wholeNumber(cycle->dateStart);
    const auto final = wholeNumber(cycle->dateEnd);
    // Both ends must be plain numbers; if either is not, the pair is given up and the range comes
    // from the cycle's id.
    if (initial && final) return fetchCalendars(*initial, *final);
    // Mend: the gateway writes the cycle's dates there, not cycle numbers, and with them alone the
    // calendar would never ask for, nor show, a cycle opening: the openings asked for are then
    // those of her current cycle and the one after it (a year's last cycle, its 12th, is followed
    // by the first of the next year).
    const std::int64_t current = cycle->cycleId;
    if (current <= 0) return sourceDidFinish(Source::events, true);
    // The id reads as year times 100 plus cycle: 202405 asks for 202405 to 202406, and 202412 for
    // 202412 to (2024 + 1) * 100 + 1 = 202501.
    fetchCalendars(current, current % 100 >= 12 ? (current / 100 + 1) * 100 + 1 : current + 1);
}

void ZVCalendarViewModel::fetchCalendars(std::int64_t initialCycleNumber, std::int64_t finalCycleNumber) {
    if (!source_) return sourceDidFinish(Source::events, true);
    ZVDolmModelCalendarsRequest request;
    request.initialCycleNumber = ZVNumber(static_cast<long long>(initialCycleNumber));
    request.finalCycleNumber = ZVNumber(static_cast<long long>(finalCycleNumber));
    request.commercialStructureCode = source_->commercialStructureCode();
    std::weak_ptr<ZVCalendarViewModel> weak = weak_from_this();
    const auto attempt = attempt_;
    source_->fetchCalendars(request, [weak, attempt](std::optional<std::vector<ZVDolmModelCalendar>> calendars) {
        auto self = weak.lock();
        // An outdated answer must not reach sourceDidFinish: the flags now belong to a newer
        // attempt.
        if (!self || !self->current(attempt)) return;
        // No value means the call failed; an empty list is a success without rows.
        if (!calendars) return self->sourceDidFinish(Source::events, true);
        std::vector<EventItem> rows;
        for (const auto& c : *calendars)
            if (auto row = EventItem::fromCalendar(c)) rows.push_back(std::move(*row));
        self->append(std::move(rows));
        self->sourceDidFinish(Source::events, false);
    });
}

// Asks for situations, rank and orders side by side. The content search puts all three in its
// filter, so it starts from done, after the last has answered. A failed call leaves its value as
// it was and doesn't hold the search back.
void ZVCalendarViewModel::loadAudience() {
    std::weak_ptr<ZVCalendarViewModel> weak = weak_from_this();
    const auto attempt = attempt_;
    auto group = std::make_shared<AudienceGroup>();
    group->done = [weak, attempt] {
        auto self = weak.lock();
        if (self && self->current(attempt)) self->loadMasterRef();
    };
    if (!source_) {
        // With no calls to wait for, one leave() is enough. done still runs later on the main
        // queue, where loadMasterRef() reports the missing source as a failure.
        group->pending = 1;
        return group->leave();
    }
    // Situations.
    if (user && user->isVaskCountryApiBackend) {
        group->leave();
    } else {
        ZVDolmModelBusinessRolesRequest request;
        if (user) request.userId = user->code;
        if (user && user->currentCycle) request.initialCycle = request.finalCycle = user->currentCycle->number();
        request.businessRoles.clear();
        source_->fetchBusinessRoles(request, [weak, attempt, group](std::optional<std::vector<ZVDolmModelSellerBusinessRole>> roles) {
            auto self = weak.lock();
            if (self && self->current(attempt) && roles) {
                std::vector<std::string> names;
                for (const auto& r : *roles) {
                    // A role counts when it is marked active and has a code; a missing mark is
                    // read as inactive.
                    if (!r.businessRoleActive || !r.businessRoleActive->boolValue() || !r.businessRoleCode) continue;
                    if (auto name = situationName(r.businessRoleCode->int64Value())) names.push_back(*name);
                }
                self->userSituations = std::move(names);
            }
            // Stands outside the test above, so that a failed answer also frees the group; an
            // outdated one does so too, and done then drops it.
            group->leave();
        });
    }
    // Rank.
    const std::string code = user ? std::to_string(user->code) : std::string("0");
    source_->fetchCurrentRank(code, user && user->isLNN() ? "leaders" : "resellers", [weak, attempt, group](std::optional<std::string> rank) {
        auto self = weak.lock();
        if (self && self->current(attempt) && rank) self->userColors = {capitalizedWords(*rank)};
        group->leave();
    });
    // Orders.
    source_->fetchHasOrders(user ? std::optional<std::string>(std::to_string(user->code)) : std::nullopt,
                            [weak, attempt, group](std::optional<bool> hasOrders) {
                                auto self = weak.lock();
                                if (self && self->current(attempt) && hasOrders) self->placeOrder = *hasOrders ? "Si" : "No";
                                group->leave();
                            });
}

// Works in two steps: the references are fetched, then the search runs with the first of them as
// masterRef. No list at all counts as a failure.
void ZVCalendarViewModel::loadMasterRef() {
    if (!source_) return sourceDidFinish(Source::prismic, true);
    std::weak_ptr<ZVCalendarViewModel> weak = weak_from_this();
    const auto attempt = attempt_;
    source_->fetchMasterRefs([weak, attempt](std::optional<std::vector<std::optional<std::string>>> refs) {
        auto self = weak.lock();
        if (!self || !self->current(attempt)) return;
        if (!refs) return self->sourceDidFinish(Source::prismic, true);
        // Nothing to search in: no search, and the source neither fails nor finishes.
        if (refs->empty() || !refs->front() || refs->front()->empty()) return;
        self->masterRef = *refs->front();
        self->failurePrismicService = false;
        self->loadPrismicEvents();
    });
}

void ZVCalendarViewModel::loadPrismicEvents() {
    if (!source_ || !masterRef) return sourceDidFinish(Source::prismic, true);
    nlohmann::json filter = nlohmann::json::object();
    filter["masterRef"] = *masterRef;
    // One page of ten is asked for, and no further page.
    filter["pageSize"] = 10;
    filter["page"] = 1;
    if (user && user->currentCycle) filter["cycle"] = user->currentCycle->number();
    // Without a structure the sector is not given, and its placeholder stays as it is.
    if (user && user->structures && !user->structures->empty()) filter["userSector"] = user->structures->front().code;
    filter["role"] = role(profileType::current());
    // Yesterday at this time of day in the device's calendar (a day before a clock change is not 24 hours).
    if (const auto yesterday = sdk::Calendar::current().date(sdk::CalendarComponent::day, -1, now()))
        filter["date"] = DateHelper::shared().zvLongDateFormatter().string(*yesterday);
    filter["placedOrder"] = placeOrder;
    // The search keeps pages for any of the consultant's ranks and situations, or for everyone:
    // each list with "Todos" after it, its entries joined with quote, comma, quote, so that inside
    // the predicate's quotes it reads as a quoted list.
    auto withEveryone = [](std::vector<std::string> values) {
        values.push_back("Todos");
        std::string joined;
        for (std::size_t i = 0; i < values.size(); ++i) joined += (i ? "\",\"" : "") + values[i];
        return joined;
    };
    filter["ranks"] = withEveryone(userColors);
    filter["situations"] = withEveryone(userSituations);
    std::weak_ptr<ZVCalendarViewModel> weak = weak_from_this();
    const auto attempt = attempt_;
    source_->searchEvents(filter, [weak, attempt](std::optional<ZVEventsResponse> response) {
        auto self = weak.lock();
        if (!self || !self->current(attempt)) return;
        if (!response) return self->sourceDidFinish(Source::prismic, true);
        std::vector<EventItem> rows;
        for (const auto& result : response->results)
            if (auto row = EventItem::fromPrismicEvent(result)) rows.push_back(std::move(*row));
        self->append(std::move(rows));
        self->sourceDidFinish(Source::prismic, false);
    });
}

void ZVCalendarViewModel::loadTrainingEvents() {
    if (!source_) return sourceDidFinish(Source::training, true);
    // Read afresh from the source, unlike the user kept since construction; without one the id
    // sent is "0".
    const auto stored = source_->storedUser();
    std::weak_ptr<ZVCalendarViewModel> weak = weak_from_this();
    const auto attempt = attempt_;
    source_->fetchTrainingEvents(stored ? std::to_string(stored->code) : std::string("0"),
                                 [weak, attempt](std::optional<ZVModelTrainingEventsResponse> response) {
                                     auto self = weak.lock();
                                     if (!self || !self->current(attempt)) return;
                                     if (!response) return self->sourceDidFinish(Source::training, true);
                                     std::vector<EventItem> rows;
                                     // An answer without data is still a success; it adds no rows.
                                     if (response->data)
                                         for (const auto& e : *response->data)
                                             if (auto row = EventItem::fromTrainingEvent(e)) rows.push_back(std::move(*row));
                                     self->append(std::move(rows));
                                     self->sourceDidFinish(Source::training, false);
                                 });
}

}  // namespace Zadovov
