// ZVCalendarViewModel.h — the calendar's rows from its three sources (the cycle openings of the
// commercial back end, the content events addressed to the consultant's audience, her training
// events), grouped into sections, and when they arrived, all failed or all finished empty.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/calendar/calendar/EventItem.h"
#include "platform/rest/models/ZVSellerModels.h"
#include "platform/rest/models/ZVTrainingModels.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/shell/ZVProfileType.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

// The calls behind the calendar; every completion comes once, on the main queue, with nothing on
// failure.
class ZVCalendarDataSource {
public:
    virtual ~ZVCalendarDataSource() = default;
    virtual std::optional<ZVUser> storedUser() = 0;
    virtual std::optional<std::int64_t> commercialStructureCode() = 0;
    virtual void fetchCalendars(const ZVDolmModelCalendarsRequest& request,
                                std::function<void(std::optional<std::vector<ZVDolmModelCalendar>>)> completion) = 0;
    virtual void fetchBusinessRoles(const ZVDolmModelBusinessRolesRequest& request,
                                    std::function<void(std::optional<std::vector<ZVDolmModelSellerBusinessRole>>)> completion) = 0;
    // The growth rank's text ("id" is "leaders" or "resellers").
    virtual void fetchCurrentRank(const std::string& userId, const std::string& id,
                                  std::function<void(std::optional<std::string>)> completion) = 0;
    // Whether the first page of one order holds any.
    virtual void fetchHasOrders(const std::optional<std::string>& userId, std::function<void(std::optional<bool>)> completion) = 0;
    // The refs of the content service's master document.
    virtual void fetchMasterRefs(std::function<void(std::optional<std::vector<std::optional<std::string>>>)> completion) = 0;
    // The content search of event pages for the filter's placeholder values.
    virtual void searchEvents(const nlohmann::json& filter, std::function<void(std::optional<ZVEventsResponse>)> completion) = 0;
    virtual void fetchTrainingEvents(const std::string& userId, std::function<void(std::optional<ZVModelTrainingEventsResponse>)> completion) = 0;
};

// The data source the calendar uses (by default over the session's REST service and the shared
// GraphQL client; the application sets it).
std::function<std::shared_ptr<ZVCalendarDataSource>()>& calendarDataSource();

class ZVCalendarViewModel : public ZVViewModel, public std::enable_shared_from_this<ZVCalendarViewModel> {
public:
    enum class Source { prismic, events, training };

    explicit ZVCalendarViewModel(std::shared_ptr<ZVCalendarDataSource> source = nullptr);

    bool failurePrismicService = false;
    bool failureEventsService = false;
    bool failureTraningService = false;
    bool prismicLoaded = false;
    bool eventsLoaded = false;
    bool traningLoaded = false;
    std::optional<ZVUser> user;
    std::optional<std::string> masterRef;
    std::vector<std::string> userSituations;
    std::vector<std::string> userColors;
    std::string placeOrder;
    std::vector<EventItem> items;
    std::optional<std::map<std::int64_t, std::vector<EventItem>>> groupedDates;
    std::function<void()> didLoadEvents;
    std::function<void()> didFailure;
    std::function<void()> didRetrieveEmpty;

    // A new attempt: no rows, fresh flags, then the three sources. Answers of an earlier attempt
    // are dropped when they come.
    void start();
    virtual void loadCalendars();
    virtual void fetchCalendars(std::int64_t initialCycleNumber, std::int64_t finalCycleNumber);
    virtual void loadAudience();
    virtual void loadMasterRef();
    virtual void loadPrismicEvents();
    virtual void loadTrainingEvents();
    void groupItems();

    // Section lookups of the screen.
    std::vector<std::int64_t> sectionKeys() const;
    const std::vector<EventItem>* itemsOf(std::int64_t key) const;
    std::size_t numberOfSections() const { return groupedDates ? groupedDates->size() : 0; }

    // The role sent to the content search for a profile, and the situation named by a role code.
    static std::string role(ZVProfileType profile);
    static std::optional<std::string> situationName(std::int64_t businessRoleCode);
    // "plata" and "PLATA" → "Plata".
    static std::string capitalizedWords(const std::string& text);

    std::function<sdk::Date()> now = [] { return sdk::Date::now(); };

private:
    void sourceDidFinish(Source source, bool failed);
    void append(std::vector<EventItem> rows);
    bool current(std::uint64_t attempt) const { return attempt == attempt_; }
    std::shared_ptr<ZVCalendarDataSource> source_;
    std::uint64_t attempt_ = 0;
    bool reportedEnd_ = false;
};

}  // namespace Zadovov
