// GraphQLCalendarEventsClientsTest.cpp — the cycle calendar, events with their pictures read from
// local web servers (one over TLS), event dates, and attendance.
#include "GraphQLClientTestSupport.h"

#include <sdk/foundation/Locale.h>
#include <sdk/media/ImageCodec.h>
#include <sdk/net/URLSession.h>
#include <sdk/testing/ForwardingSession.h>

#include <algorithm>
#include <mutex>

#include "platform/graphql/clients/GraphQLCalendarEventsClients.h"
#include "FixtureDays.h"

namespace Zadovov::test::graphql_calendar_events_clients_test {
namespace {

using nlohmann::json;
using Events = std::vector<ZVEvent>;

// The real transport, with a record of each request it was given. A request for a path in
// `timingOut` is answered as the transport answers one that stays silent past its time-out.
class RecordingSession final : public sdk::test::ForwardingSession {
public:
    // Paths are compared whole and without their host, so "/slow.png" goes silent on whichever
    // server it is asked of, while "/slow.png/x" would still reach the real transport.
    explicit RecordingSession(std::vector<std::string> timingOut) : timingOut_(std::move(timingOut)) {}

    // The request is copied into the record before its path is looked at, so one that is about to
    // time out is counted like the others. The braces end the lock before the real session is
    // called, which keeps the mutex out of whatever that session does.
    std::shared_ptr<sdk::URLSessionDataTask> dataTask(sdk::URLRequest request, DataTaskCompletion completion) override {
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        // The path is read into its own string first, because the request is moved away by both
        // ways out of this method. A request without a URL counts as the empty path.
        const auto path = request.url ? request.url->path() : std::string();
        if (std::find(timingOut_.begin(), timingOut_.end(), path) == timingOut_.end()) {
            return real_->dataTask(std::move(request), std::move(completion));
        }
        // The task answers on the real session's delegate queue, so a client sees its time-out
        // arrive on the same queue as a real answer.
        return std::make_shared<SilentTask>(std::move(request), real_->delegateQueue(), std::move(completion));
    }
    // A copy made under the lock lets a test walk the list while later requests may still be
    // added.
    std::vector<sdk::URLRequest> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    // Stands in for a stalled download without any waiting: the time-out error is queued as soon
    // as the task is resumed. The completion is also the task's state, since a held one means
    // suspended and an empty one means completed.
    struct SilentTask final : sdk::URLSessionDataTask {
        SilentTask(sdk::URLRequest r, std::shared_ptr<sdk::DispatchQueue> q, DataTaskCompletion c)
            : request(std::move(r)), queue(std::move(q)), completion(std::move(c)) {}
        void resume() override {
            if (!completion) return;
            // The exchange empties the member while the closure is built, so a second resume finds
            // nothing to call and the answer is given once. The closure owns the completion and
            // therefore doesn't need the task to be alive when the queue reaches it.
            queue->async([completion = std::exchange(completion, nullptr)] {
                completion(std::nullopt, nullptr, sdk::Error{sdk::URLError::domain, sdk::URLError::timedOut, "timed out", {}});
            });
        }
        void cancel() override {}
        State state() const override { return completion ? State::suspended : State::completed; }
        std::uint64_t taskIdentifier() const override { return 0; }
        const sdk::URLRequest& originalRequest() const override { return request; }
        std::shared_ptr<const sdk::URLResponse> response() const override { return nullptr; }
        std::optional<sdk::Error> error() const override { return std::nullopt; }
        sdk::URLRequest request;
        std::shared_ptr<sdk::DispatchQueue> queue;
        DataTaskCompletion completion;
    };

    std::vector<std::string> timingOut_;
    // Mutable because the const reader of the record has to lock it too.
    mutable std::mutex mutex_;
    std::vector<sdk::URLRequest> requests_;
};

// Adds two picture servers to the gateway bench, one over TLS and one over plain HTTP, both
// serving the same small PNG. An event's image field holds a link to one of them, so a test runs
// the whole path from GraphQL answer through download to decoded pixels. GoogleTest builds a new
// fixture for each test, so the servers and their routes are new each time as well.
class GraphQLCalendarEventsClientsTest : public GraphQLClientTest {
protected:
    void SetUp() override {
        GraphQLClientTest::SetUp();
        // The TLS server's certificate comes from a test authority, which the transport has to be
        // told about before the first https picture is requested; otherwise that download would
        // fail its certificate check.
        sdk::URLSessionConfiguration::setAdditionalTrustAnchorsFile(pictures.certificates()->caCertificatePath);
        sdk::Image pixel;
        pixel.pixelWidth = 2;
        pixel.pixelHeight = 1;
        // Two opaque pixels of four bytes each, red then blue: 2 x 1 x 4 = 8 bytes. PNG is
        // lossless, so the tests can compare the decoded bytes with these exactly.
        pixel.rgba = {255, 0, 0, 255, 0, 0, 255, 255};
        image = pixel;
        const auto png = *sdk::ImageCodec::pngData(pixel);
        sdk::test::CannedResponse picture;
        picture.body.assign(png.begin(), png.end());
        picture.contentType = "image/png";
        pictures.route("GET", "/picture.png", picture);
        sdk::test::CannedResponse large = picture;
        // The body still starts with the complete PNG and the padding alone takes it past 4096
        // bytes. With the limit of 1024 set in the limits test, its size is what keeps the picture
        // out.
        large.body.append(std::string(4096, '\0'));
        pictures.route("GET", "/large.png", large);
        // The name ends in .png but the body is plain text, so the download succeeds and the
        // decoding has to fail.
        pictures.route("GET", "/text.png", sdk::test::CannedResponse::text("not a picture"));
        plain.route("GET", "/picture.png", picture);
    }
    void TearDown() override {
        // The trust anchors and the current locale are set through static calls and outlive the
        // fixture, so both are put back here before the next test runs.
        sdk::URLSessionConfiguration::setAdditionalTrustAnchorsFile(std::nullopt);
        sdk::Locale::setCurrent(std::nullopt);
        GraphQLClientTest::TearDown();
    }

    // Only the id and the image differ from the stored sample, so tests can rely on its other
    // fields, such as the title "Ciclo actual". The image is taken as JSON rather than as a string
    // so that a test can pass null. The parameter hides the member of the same name.
    json event(const std::string& id, json image) {
        json e = fixtureData("GetEvent")["event"];
        e["id"] = id;
        e["image"] = std::move(image);
        return e;
    }

    sdk::test::LocalServer pictures{sdk::test::LocalServer::Options{true, sdk::test::TestCertificates::KeyType::rsa2048, std::nullopt}};
    sdk::test::LocalServer plain;
    sdk::Image image;
};

TEST_F(GraphQLCalendarEventsClientsTest, CalendarKeepsItsTextsAndSubcycle) {
    GraphQLCalendarClient client(shared());
    // No answer has been set for this operation yet, so the gateway serves its fixture, with days
    // counted from today. The expected values below go through the same helpers and move along
    // with it.
    auto fixture = valueOf(await<CalendarGraphQL>([&](auto done) { client.fetchCalendar(202405, 321, done); }));
    // The sample's cycle is today's, opened 15 days ago and closing in 5, its subcycle from 5 days ago.
    using LocalBackend::servedDay;
    EXPECT_EQ(fixture, (CalendarGraphQL{LocalBackend::servedCycle(), 5, servedDay("{{today-15}}"), servedDay("{{today+5}}"),
                                        SubCycleCalendar{"1001", servedDay("{{today-5}}"), servedDay("{{today+5}}")}}));
    EXPECT_EQ(gateway.last()->variables, (json{{"cycle", 202405}, {"structureCode", 321}}));
    json calendar = fixtureData("GetCalendar")["calendar"];
    calendar["subCycle"] = nullptr;
    // This text has another form than the fixture's day and comes back unchanged below, which
    // shows that the client hands dates on as text.
    calendar["openingDate"] = "2024-05-20T03:00:00.000Z";
    gateway.answer("GetCalendar", typedAnswer({{"calendar", calendar}}));
    auto bare = valueOf(await<CalendarGraphQL>([&](auto done) { client.fetchCalendar(1, 321, done); }));
    EXPECT_FALSE(bare.subCycle);
    EXPECT_EQ(bare.openingDate, "2024-05-20T03:00:00.000Z");
    gateway.answer("GetCalendar", errorsOnlyAnswer());
    // The bar-separated text comes from the lookup installed by the base set-up: the stored
    // country's raw value, then the key. No country is stored in this test, hence "none".
    EXPECT_EQ(outcomeText(await<CalendarGraphQL>([&](auto done) { client.fetchCalendar(2, 321, done); })), "none|error_generic");
    gateway.answer("GetCalendar", serverErrorAnswer());
    // The outcome is dropped on purpose, as the check is on the failure report. Cycle 3 is used by
    // no other call here, so the report's details can only come from this request.
    await<CalendarGraphQL>([&](auto done) { client.fetchCalendar(3, 321, done); });
    EXPECT_EQ(reports().back().domain, "GraphQL-Calendar");
    EXPECT_EQ(reports().back().userInfo, (json{{"cycle", 3}, {"structureCode", 321}}));
}

TEST_F(GraphQLCalendarEventsClientsTest, PicturesAreReadFromWebLinksWithinTheLimits) {
    auto session = std::make_shared<RecordingSession>(std::vector<std::string>{"/slow.png"});
    EventImageLoading loading;
    loading.session = session;
    // The small PNG has to fit under this limit and the padded one has to exceed it.
    loading.byteLimit = 1024;
    // An unusual value, so finding it on the recorded requests shows that it came from this
    // loading. Nothing waits that long, as the silent task answers at once.
    loading.timeoutSeconds = 7.5;
    GraphQLEventsClient client(shared(), loading);
    // The checks below go by position: entries 0 and 1 have a readable picture, entries 2 to 9
    // each fail in their own way, and entry 10 is no event at all. A new entry shifts those ranges
    // and the expected size.
    gateway.answer("GetEvents", typedAnswer({{"events", {
        event("https", pictures.url("/picture.png")),
        event("plain http", plain.url("/picture.png")),
        event("a file of the phone", "file:///etc/hosts"),
        event("too large", pictures.url("/large.png")),
        event("not a picture", pictures.url("/text.png")),
        event("missing", pictures.url("/none.png")),
        event("slow", pictures.url("/slow.png")),
        event("not a link", "::"),
        event("empty", ""),
        event("null", nullptr),
        nullptr,
    }}}));
    auto events = valueOf(await<Events>([&](auto done) { client.fetchEvents("42", done); }));
    ASSERT_EQ(events.size(), 11u);
    for (std::size_t i : {0u, 1u}) {
        SCOPED_TRACE(*events[i].id);
        ASSERT_TRUE(events[i].image);
        EXPECT_EQ(events[i].image->rgba, image.rgba);
    }
    // A refused scheme, an oversized body, undecodable bytes, a missing page, a time-out, a
    // malformed link, an empty one and a null each cost the event its picture, but neither its
    // place in the list nor its other fields.
    for (std::size_t i = 2; i < 10; ++i) {
        SCOPED_TRACE(*events[i].id);
        EXPECT_FALSE(events[i].image);
        EXPECT_EQ(events[i].title, "Ciclo actual");  // the rest of the event is kept
    }
    ZVEvent empty;
    empty.date = "";
    EXPECT_EQ(events[10], empty);  // a null event object: every field unset, the date empty
    EXPECT_EQ(gateway.last()->variables, (json{{"userId", "42"}}));
    // Each picture is asked for once, with the loading's time-out and size limit.
    std::vector<std::string> asked;
    for (const auto& request : session->requests()) {
        asked.push_back(request.url ? request.url->path() : "");
        EXPECT_DOUBLE_EQ(request.timeoutInterval, loading.timeoutSeconds);
        EXPECT_EQ(request.maximumBodyLength, loading.byteLimit);
    }
    // Sorted so that the check doesn't depend on the order in which the downloads start. Six paths
    // are expected from eleven entries: the file link, "::", the empty link, the null link and the
    // null event never reach the session. "/picture.png" appears twice because the two servers
    // share that path.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"/large.png", "/none.png", "/picture.png", "/picture.png", "/slow.png", "/text.png"}));
}

TEST_F(GraphQLCalendarEventsClientsTest, EventFieldsAttendantsAndDates) {
    // The weekday names expected below are Spanish, so the locale is fixed here instead of being
    // left to the machine.
    sdk::Locale::setCurrent(sdk::Locale("es_CL"));
    GraphQLEventsClient client(shared());
    json e = event("7", pictures.url("/picture.png"));
    // 22:30 at three hours behind UTC is 1:30 the next morning in UTC, so the expected text moves
    // from Tuesday the 5th to Wednesday the 6th. An hour, day or weekday taken from the written
    // text without the offset would show up here.
    e["date"] = "2024-03-05T22:30:00.000-03:00";
    e["attendants"] = {nullptr, {{"__typename", "Attendant"}, {"id", "55"}, {"name", "Bea"}}};
    gateway.answer("GetEvent", typedAnswer({{"event", e}}));
    auto mapped = valueOf(await<ZVEvent>([&](auto done) { client.fetchEvent("7", done); }));
    EXPECT_EQ(mapped.date, "Miércoles 03/06 1:30am");
    EXPECT_EQ(mapped.descriptionWorkshop, "Descripción");
    // The null entry is kept as an attendant with both fields unset, so the list is as long as the
    // one sent.
    EXPECT_EQ(*mapped.attendants, (std::vector<ZVAttendants>{{std::nullopt, std::nullopt}, {"Bea", "55"}}));
    EXPECT_TRUE(mapped.image);
    EXPECT_EQ(gateway.last()->variables, (json{{"id", "7"}}));

    // The display text of a missing or unreadable date is none; the event's date is then empty.
    for (const auto& [date, shown] : std::vector<std::pair<json, std::optional<std::string>>>{
             {"2024-05-20", std::nullopt}, {"ayer", std::nullopt}, {"", std::nullopt}, {nullptr, std::nullopt},
             {"2024-05-20 15:04:05", "Lunes 05/20 3:04pm"}}) {
        SCOPED_TRACE(date.dump());
        // JSON null becomes an absent text while "" stays a present one, and both give no display
        // text. A day without a time gives none either; 15:04:05 becomes 3:04pm, with the seconds
        // dropped.
        EXPECT_EQ(eventDateText(date.is_string() ? std::optional<std::string>(date.get<std::string>()) : std::nullopt), shown);
    }
    e["date"] = "ayer";
    gateway.answer("GetEvent", typedAnswer({{"event", e}}));
    const auto undated = valueOf(await<ZVEvent>([&](auto done) { client.fetchEvent("12", done); }));
    EXPECT_EQ(undated.date, "");
    EXPECT_EQ(undated.title, mapped.title) << "the rest of the event is filled";
    e["date"] = nullptr;
    gateway.answer("GetEvent", typedAnswer({{"event", e}}));
    EXPECT_EQ(valueOf(await<ZVEvent>([&](auto done) { client.fetchEvent("13", done); })).date, "");
    // Null and an empty array are told apart: null leaves the attendants unset, and the empty
    // array further down gives a list that is present but has no entries.
    e["attendants"] = nullptr;
    e["id"] = "8";
    gateway.answer("GetEvent", typedAnswer({{"event", e}}));
    EXPECT_FALSE(valueOf(await<ZVEvent>([&](auto done) { client.fetchEvent("8", done); })).attendants);
    e["attendants"] = json::array();
    gateway.answer("GetEvent", typedAnswer({{"event", e}}));
    EXPECT_EQ(valueOf(await<ZVEvent>([&](auto done) { client.fetchEvent("9", done); })).attendants, std::vector<ZVAttendants>{});

    gateway.answer("GetEvent", errorsOnlyAnswer());
    EXPECT_EQ(outcomeText(await<ZVEvent>([&](auto done) { client.fetchEvent("10", done); })), "none|error_generic");
    gateway.answer("GetEvent", serverErrorAnswer());
    await<ZVEvent>([&](auto done) { client.fetchEvent("11", done); });
    EXPECT_EQ(reports().back().domain, "GraphQL-Event");
    EXPECT_EQ(reports().back().userInfo, (json{{"id", "11"}}));
    gateway.answer("GetEvents", typedAnswer({{"events", json::array()}}));
    // An empty list of events is a success, not a failure.
    EXPECT_TRUE(valueOf(await<Events>([&](auto done) { client.fetchEvents("1", done); })).empty());
    gateway.answer("GetEvents", serverErrorAnswer());
    await<Events>([&](auto done) { client.fetchEvents("2", done); });
    EXPECT_EQ(reports().back().domain, "GraphQL-Events");
}

TEST_F(GraphQLCalendarEventsClientsTest, AttendanceIsASuccessWithOrWithoutItsEvent) {
    GraphQLEventsClient client(shared());
    // The event id and the user id travel as strings, even where they hold only digits, as the
    // variables checked below show.
    EXPECT_EQ(valueOf(await<ZVLoadAttendants>([&](auto done) { client.loadAttendant("E1", "12345", "1", done); })),
              (ZVLoadAttendants{"OK", true}));
    EXPECT_EQ(gateway.last()->variables, (json{{"id", "E1"}, {"userId", "12345"}, {"source", "1"}}));
    // An answer whose event object is null or missing is still a success, with both fields unset.
    struct Case {
        const char* name;
        sdk::test::CannedResponse answer;
    };
    const Case cases[] = {{"null event", typedAnswer({{"event", nullptr}})},
                          {"no event", typedAnswer(json::object())}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gateway.answer("LoadAttendant", c.answer);
        const auto outcome = await<ZVLoadAttendants>([&](auto done) { client.loadAttendant("E1", "12345", "6", done); });
        // This has to be an ASSERT: it leaves the test when there is no success value, before the
        // next line dereferences the pointer.
        ASSERT_TRUE(outcome.successValue()) << outcomeText(outcome);
        EXPECT_EQ(*outcome.successValue(), (ZVLoadAttendants{std::nullopt, std::nullopt}));
    }
    gateway.answer("LoadAttendant", serverErrorAnswer());
    await<ZVLoadAttendants>([&](auto done) { client.loadAttendant("E2", "9", "8", done); });
    EXPECT_EQ(reports().back().domain, GraphQLEventsClient::attendantTag);
    // The report carries all three arguments, so a failed attendance can be traced to its event,
    // user and source.
    EXPECT_EQ(reports().back().userInfo, (json{{"id", "E2"}, {"userId", "9"}, {"source", "8"}}));
}

}  // namespace
}  // namespace Zadovov::test::graphql_calendar_events_clients_test
