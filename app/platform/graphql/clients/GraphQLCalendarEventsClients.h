// GraphQLCalendarEventsClients.h — the calendar of a commercial cycle for a structure, and the
// events (workshops) of a user: the list, one event, and registering an attendant.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Image.h>
#include <sdk/net/URLSession.h>

#include "platform/graphql/clients/GraphQLProtocol.h"

namespace Zadovov {

struct SubCycleCalendar {
    std::optional<std::string> id, dateStart, dateEnd;
    bool operator==(const SubCycleCalendar&) const = default;
};
struct CalendarGraphQL {
    std::optional<int64_t> cycle, daysToClose;
    std::optional<std::string> openingDate, closingDate;  // as received
    std::optional<SubCycleCalendar> subCycle;
    bool operator==(const CalendarGraphQL&) const = default;
};

struct ZVAttendants {
    std::optional<std::string> name, code;
    bool operator==(const ZVAttendants&) const = default;
};
struct ZVEvent {
    std::optional<std::string> id;
    std::optional<sdk::Image> image;
    std::optional<std::string> descriptionWorkshop, title;
    std::optional<std::string> date;  // the display text of the event's date
    std::optional<std::vector<ZVAttendants>> attendants;
    bool operator==(const ZVEvent&) const = default;
};
struct ZVLoadAttendants {
    std::optional<std::string> message;
    std::optional<bool> successful;
    bool operator==(const ZVLoadAttendants&) const = default;
};

class GraphQLCalendarClientProtocol : public virtual GraphQLProtocol {
public:
    virtual void fetchCalendar(int64_t cycle, int64_t structureCode, std::function<void(Result<CalendarGraphQL>)> completion) = 0;
};

class GraphQLCalendarClient final : public GraphQLClientBase, public GraphQLCalendarClientProtocol {
public:
    using GraphQLClientBase::GraphQLClientBase;
    void fetchCalendar(int64_t cycle, int64_t structureCode, std::function<void(Result<CalendarGraphQL>)> completion) override;
};

// How the events' pictures are read: through a URL session, web links only, each within a
// time-out and a size limit (a picture past it is never held whole in memory).
struct EventImageLoading {
    static constexpr double defaultTimeout = 15;
    static constexpr std::size_t defaultByteLimit = 5 * 1024 * 1024;
    std::shared_ptr<sdk::URLSession> session;  // the shared session when none is given
    double timeoutSeconds = defaultTimeout;
    std::size_t byteLimit = defaultByteLimit;
};

class GraphQLEventsClientProtocol : public virtual GraphQLProtocol {
public:
    virtual void fetchEvents(const std::string& userId, std::function<void(Result<std::vector<ZVEvent>>)> completion) = 0;
    virtual void fetchEvent(const std::string& id, std::function<void(Result<ZVEvent>)> completion) = 0;
    virtual void loadAttendant(const std::string& id, const std::string& userId, const std::string& source,
                               std::function<void(Result<ZVLoadAttendants>)> completion) = 0;
};

class GraphQLEventsClient final : public GraphQLClientBase, public GraphQLEventsClientProtocol {
public:
    explicit GraphQLEventsClient(std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client,
                                 EventImageLoading images = {});
    // The events in the answer's order, each with its picture when one could be read; the
    // pictures are read off the main queue and the completion comes once, on the main queue.
    void fetchEvents(const std::string& userId, std::function<void(Result<std::vector<ZVEvent>>)> completion) override;
    void fetchEvent(const std::string& id, std::function<void(Result<ZVEvent>)> completion) override;
    // An answer without data or without its event is a success with neither message nor flag.
    void loadAttendant(const std::string& id, const std::string& userId, const std::string& source,
                       std::function<void(Result<ZVLoadAttendants>)> completion) override;

    static constexpr std::string_view attendantTag = "GraphQL-Attendan";

private:
    EventImageLoading images_;
};

// The display text of an event's date: the instant in UTC as "EEEE MM/dd h:mma" ("am", "pm")
// in the device's language, its first letter capitalised; nothing for no text or one that reads
// as no date.
std::optional<std::string> eventDateText(const std::optional<std::string>& text);

}  // namespace Zadovov
