// GraphQLCalendarEventsClients.cpp — "GetCalendar", "GetEvents", "GetEvent" and "LoadAttendant".
#include "platform/graphql/clients/GraphQLCalendarEventsClients.h"

#include <atomic>
#include <cctype>
#include <mutex>

#include <sdk/foundation/Calendar.h>
#include <sdk/foundation/DateFormatter.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/Locale.h>
#include <sdk/foundation/TimeZone.h>
#include <sdk/net/URL.h>
#include <sdk/net/URLRequest.h>
#include <sdk/net/URLResponse.h>
#include <sdk/ui/ImageData.h>

#include "platform/graphql/catalogue/AccessKeyCycleCalendarOperations.h"
#include "platform/graphql/catalogue/EventOperations.h"

namespace Zadovov {

using Json = nlohmann::json;
using namespace answer;

namespace {

sdk::TimeZone utc() { return sdk::TimeZone::make("UTC").value_or(sdk::TimeZone::current()); }

sdk::Calendar utcCalendar() {
    sdk::Calendar c(sdk::Calendar::Identifier::iso8601);
    c.setLocale(sdk::Locale::current());
    c.setTimeZone(utc());
    return c;
}

// The instant of a date text in one of the back end's forms.
std::optional<sdk::Date> readDate(const std::string& text) {
    static const char* const patterns[] = {"yyyy-MM-dd'T'HH:mm:ss.SSSZZZZZ", "yyyy-MM-dd'T'HH:mm:ss'+08:00'",
                                           "yyyy-MM-dd'T'HH:mm:ssZZZZZ",     "yyyy-MM-dd'T'HH:mm:ss",
                                           "dd/MM/yyyy HH:mm:ss",            "yyyy-MM-dd HH:mm:ss"};
    for (const char* pattern : patterns) {
        sdk::DateFormatter f;
        f.setCalendar(utcCalendar());
        f.setTimeZone(utc());
        f.setDateFormat(pattern);
        f.setLocale(sdk::Locale("es_AR"));
        if (auto date = f.date(text)) return date;
    }
    return std::nullopt;
}

std::string capitalisedFirst(std::string text) {
    if (text.empty()) return text;
    const auto first = static_cast<unsigned char>(text[0]);
    if (first < 0x80) {
        text[0] = static_cast<char>(std::toupper(first));
    } else if (first == 0xC3 && text.size() > 1) {
        // Latin-1 letters: the capital sits 0x20 below the small one.
        const auto second = static_cast<unsigned char>(text[1]);
        if (second >= 0xA0 && second <= 0xBE && second != 0xB7) text[1] = static_cast<char>(second - 0x20);
    }
    return text;
}

ZVEvent mapEvent(const Json& e) {
    ZVEvent event;
    event.id = text(e, "id");
    event.descriptionWorkshop = text(e, "description");
    event.title = text(e, "title");
    if (const auto* attendants = list(e, "attendants")) {
        event.attendants = std::vector<ZVAttendants>{};
        for (const auto& a : *attendants) event.attendants->push_back({text(a, "name"), text(a, "id")});
    }
    event.date = eventDateText(text(e, "date")).value_or("");
    return event;
}

// The picture of one event: its web link, or nothing. A link of another scheme (a file of the
// device among them) is never read: the back end's text may not choose what the phone opens.
std::optional<sdk::URL> pictureLink(const Json& e) {
    const auto raw = text(e, "image");
    if (!raw || raw->empty()) return std::nullopt;
    auto url = sdk::URL::fromString(*raw);
    if (!url) return std::nullopt;
    const auto scheme = url->scheme();
    if (scheme != std::optional<std::string>("https") && scheme != std::optional<std::string>("http")) return std::nullopt;
    return url;
}

// Reads the pictures of `events` (one link per event, or none) off the main queue and calls
// `done` on the main queue once every read has ended, each event in its place.
void loadPictures(std::vector<ZVEvent> events, const std::vector<std::optional<sdk::URL>>& links,
                  const EventImageLoading& loading, std::function<void(std::vector<ZVEvent>)> done) {
    struct Batch {
        std::mutex mutex;
        std::vector<ZVEvent> events;
        std::size_t pending = 0;
        std::function<void(std::vector<ZVEvent>)> done;
    };
    auto batch = std::make_shared<Batch>();
    batch->events = std::move(events);
    batch->done = std::move(done);
    for (const auto& link : links) {
        if (link) ++batch->pending;
    }
    if (batch->pending == 0) {
        batch->done(std::move(batch->events));
        return;
    }
    auto session = loading.session ? loading.session : sdk::URLSession::limitedPointer();
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (!links[i]) continue;
        sdk::URLRequest request(*links[i], sdk::URLRequestCachePolicy::useProtocolCachePolicy, loading.timeoutSeconds);
        request.maximumBodyLength = loading.byteLimit;  // a longer picture is cut off while it arrives
        const std::size_t limit = loading.byteLimit;
        auto task = session->dataTask(request, [batch, i, limit](std::optional<sdk::Data> data,
                                                                 std::shared_ptr<const sdk::URLResponse> response,
                                                                 std::optional<sdk::Error> error) {
            // Runs on the session's queue: the bytes are checked and decoded here, off the main queue.
            std::optional<sdk::Image> image;
            const auto* http = dynamic_cast<const sdk::HTTPURLResponse*>(response.get());
            const bool ok = !error && data && (!http || (http->statusCode() >= 200 && http->statusCode() < 300));
            if (ok && data->size() <= limit) image = sdk::image::decode(*data);  // PNG, JPEG or GIF, into its pixels
            sdk::DispatchQueue::main().async([batch, i, image = std::move(image)]() mutable {
                batch->events[i].image = std::move(image);
                if (--batch->pending == 0) batch->done(std::move(batch->events));
            });
        });
        task->resume();
    }
}

}  // namespace

std::optional<std::string> eventDateText(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    const auto date = readDate(*text);
    if (!date) return std::nullopt;
    sdk::DateFormatter f;
    f.setCalendar(utcCalendar());
    f.setTimeZone(utc());
    f.setDateFormat("EEEE MM/dd h:mma");
    f.setAMSymbol("am");
    f.setPMSymbol("pm");
    f.setLocale(sdk::Locale::current());
    return capitalisedFirst(f.string(*date));
}

void GraphQLCalendarClient::fetchCalendar(int64_t cycle, int64_t structureCode,
                                          std::function<void(Result<CalendarGraphQL>)> completion) {
    client()->fetch(GetCalendarQuery(cycle, structureCode),
                    answerHandler<GetCalendarQuery::Data, CalendarGraphQL>(
                        std::move(completion), {"GraphQL-Calendar", {{"cycle", cycle}, {"structureCode", structureCode}}, ""},
                        [](const Json& data) -> std::optional<CalendarGraphQL> {
                            const auto* calendar = object(data, "calendar");
                            if (!calendar) return std::nullopt;
                            CalendarGraphQL out{integer(*calendar, "cycle"), integer(*calendar, "daysToClose"),
                                                text(*calendar, "openingDate"), text(*calendar, "closingDate"), std::nullopt};
                            if (const auto* sub = object(*calendar, "subCycle")) {
                                out.subCycle = SubCycleCalendar{text(*sub, "id"), text(*sub, "dateStart"), text(*sub, "dateEnd")};
                            }
                            return out;
                        }));
}

GraphQLEventsClient::GraphQLEventsClient(std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client,
                                         EventImageLoading images)
    : GraphQLClientBase(std::move(client)), images_(std::move(images)) {}

void GraphQLEventsClient::fetchEvents(const std::string& userId, std::function<void(Result<std::vector<ZVEvent>>)> completion) {
    using Data = GetEventsQuery::Data;
    using Events = std::vector<ZVEvent>;
    // The mapped events and their links wait for the pictures before the completion runs.
    auto links = std::make_shared<std::vector<std::optional<sdk::URL>>>();
    auto pictures = [completion, links, loading = images_](Result<Events> result) {
        if (!result.isSuccess()) {
            if (completion) completion(std::move(result));
            return;
        }
        loadPictures(*result.successValue(), *links, loading, [completion](Events events) {
            if (completion) completion(Result<Events>::success(std::move(events)));
        });
    };
    client()->fetch(GetEventsQuery(userId),
                    answerHandler<Data, Events>(std::move(pictures), {"GraphQL-Events", {{"userId", userId}}, ""},
                                                [links](const Json& data) -> std::optional<Events> {
                                                    const auto* events = list(data, "events");
                                                    if (!events) return std::nullopt;
                                                    Events out;
                                                    links->clear();
                                                    for (const auto& e : *events) {
                                                        out.push_back(mapEvent(e));
                                                        links->push_back(pictureLink(e));
                                                    }
                                                    return out;
                                                }));
}

void GraphQLEventsClient::fetchEvent(const std::string& id, std::function<void(Result<ZVEvent>)> completion) {
    auto link = std::make_shared<std::optional<sdk::URL>>();
    auto picture = [completion, link, loading = images_](Result<ZVEvent> result) {
        if (!result.isSuccess()) {
            if (completion) completion(std::move(result));
            return;
        }
        loadPictures({*result.successValue()}, {*link}, loading, [completion](std::vector<ZVEvent> events) {
            if (completion) completion(Result<ZVEvent>::success(std::move(events.front())));
        });
    };
    client()->fetch(GetEventQuery(id), answerHandler<GetEventQuery::Data, ZVEvent>(
                                           std::move(picture), {"GraphQL-Event", {{"id", id}}, ""},
                                           [link](const Json& data) -> std::optional<ZVEvent> {
                                               const auto* event = object(data, "event");
                                               if (!event) return std::nullopt;
                                               *link = pictureLink(*event);
                                               return mapEvent(*event);
                                           }));
}

void GraphQLEventsClient::loadAttendant(const std::string& id, const std::string& userId, const std::string& source,
                                        std::function<void(Result<ZVLoadAttendants>)> completion) {
    client()->perform(LoadAttendantMutation(id, userId, source),
                      answerHandler<LoadAttendantMutation::Data, ZVLoadAttendants>(
                          std::move(completion),
                          {std::string(attendantTag), {{"id", id}, {"userId", userId}, {"source", source}}, ""},
                          [](const Json& data) -> std::optional<ZVLoadAttendants> {
                              // An answer without its event object is still an answer: both unset.
                              const auto* event = object(data, "event");
                              if (!event) return ZVLoadAttendants{};
                              return ZVLoadAttendants{text(*event, "message"), flag(*event, "successful")};
                          },
                          // So is an answer without data.
                          [] { return Result<ZVLoadAttendants>::success(ZVLoadAttendants{}); }));
}

}  // namespace Zadovov
