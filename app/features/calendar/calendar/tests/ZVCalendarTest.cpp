// ZVCalendarTest.cpp — the calendar's rows from each source, their sections, the view model's
// bookkeeping over its three sources, and the screen's headers, rows and selection.
#include <gtest/gtest.h>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/Clock.h>
#include <sdk/foundation/TimeZone.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include "features/calendar/calendar/ZVCalendarViewController.h"
#include "features/content/ZVContentScenes.h"
#include "features/content/pages/ZVPageCells.h"
#include "features/content/pages/ZVPageViewController.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/DateHelper.h"
#include "platform/uikit/PagedContainer.h"
#include "platform/uikit/ViewExtensions.h"

namespace zv_calendar_test {

using namespace Zadovov;

namespace {

// 2024-03-15T16:30:00Z, a Friday.
constexpr double kNow = 1710520200;
// Wraps seconds since 1970 as a date, so a test can pin the model's clock or the "today" of the
// grouping to kNow.
sdk::Date at(double seconds) { return sdk::Date{seconds}; }

// Builds a content event the way the search answers it: the title is a list of spans, here a
// single one, and the start stays a text. Passing nothing as start gives an event that cannot be
// placed on a day and so makes no row.
ZVEventsResults page(std::string title, std::optional<std::string> start) {
    ZVEventsResults r;
    ZVEventData d;
    d.title.push_back(ZVEventTitle{std::move(title), std::string("heading1")});
    d.start = std::move(start);
    r.data = d;
    return r;
}

// The number is year and cycle run together, 202405 for cycle 05 of 2024. The opening is passed on
// as text, so a test can hand in an unreadable one.
ZVDolmModelCalendar cycle(long long number, std::optional<std::string> opening) {
    ZVDolmModelCalendar c;
    c.cycleNumber = ZVNumber(number);
    c.openingDate = std::move(opening);
    return c;
}

// The date may come as "15/03/2024 09:30:00" or as "2024-03-15T09:30:00Z"; the tests below use
// both forms and expect a row from either. The url is kept as it comes, whatever its scheme, since
// the screen decides what may be opened.
ZVModelTrainingEventsData training(std::string title, std::optional<std::string> date, std::optional<std::string> url) {
    ZVModelTrainingEventsData t;
    t.title = std::move(title);
    t.date = std::move(date);
    t.url = std::move(url);
    return t;
}

// The title drops the four digits of the year and keeps the rest as written: 202405 gives "05"
// with its zero, 20245 gives "5", and 2024 leaves nothing after the space. A cycle with no number
// still gives an item, because the opening date alone decides whether there is a row.
TEST(EventItemTest, CycleOpeningTitlesKeepTheCyclesDigitsWithinItsYear) {
    struct Case {
        std::optional<ZVNumber> number;
        std::string title;
    };
    const std::vector<Case> cases = {{ZVNumber(202405), "Inicio Ciclo 05"}, {ZVNumber(20245), "Inicio Ciclo 5"},
                                     {ZVNumber(2024), "Inicio Ciclo "},     {std::nullopt, "Inicio Ciclo "}};
    for (const auto& c : cases) {
        ZVDolmModelCalendar calendar;
        calendar.cycleNumber = c.number;
        calendar.openingDate = "2024-04-01T00:00:00Z";
        auto item = EventItem::fromCalendar(calendar);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->title, c.title);
        EXPECT_EQ(item->type, EventItem::EventType::dolm);
        // A cycle opening carries no address, which is why its row shows no arrow on the screen.
        EXPECT_FALSE(item->url);
    }
}

// An item must have a date, because grouping and sorting rest on it, so each factory returns
// nothing when the date is absent or unreadable. Callers have to expect fewer rows than records.
TEST(EventItemTest, RecordsWithoutAReadableDateAreLeftOut) {
    EXPECT_FALSE(EventItem::fromCalendar(cycle(202405, std::nullopt)));
    EXPECT_FALSE(EventItem::fromCalendar(cycle(202405, "next tuesday")));
    EXPECT_FALSE(EventItem::fromPrismicEvent(page("Sin fecha", std::nullopt)));
    EXPECT_FALSE(EventItem::fromPrismicEvent(ZVEventsResults{}));
    // The shape is right but day 32, month 13 and hour 99 are out of range. The date is refused
    // and not rolled over into a later day.
    EXPECT_FALSE(EventItem::fromTrainingEvent(training("x", "32/13/2024 99:00:00", std::nullopt)));
    auto ok = EventItem::fromTrainingEvent(training("Taller", "15/03/2024 09:30:00", "https://t.test/1"));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->url, std::optional<std::string>("https://t.test/1"));
}

// The item carries the event it came from, because tapping its row builds the page screen out of
// that event without another request.
TEST(EventItemTest, AContentEventKeepsItsOwnPageAndItsFirstSpanAsTitle) {
    auto item = EventItem::fromPrismicEvent(page("Lanzamiento", "2024-03-20T18:00:00Z"));
    ASSERT_TRUE(item && item->page);
    EXPECT_EQ(item->title, "Lanzamiento");
    EXPECT_EQ(item->page->data->title.front().text, std::optional<std::string>("Lanzamiento"));
    ZVEventsResults untitled = page("", "2024-03-20T18:00:00Z");
    // With no spans at all there is no first one to read. The item is still made, with an empty
    // title, since its date is good.
    untitled.data->title.clear();
    EXPECT_EQ(EventItem::fromPrismicEvent(untitled)->title, "");
}

// Keys are 0 for today and year times 100 plus month for the rest, so March 2024 is 202403. As 0
// is below any such key, the ordered map puts today first with no special handling.
TEST(EventItemTest, GroupsTodayFirstThenEachMonthInDateOrder) {
    std::vector<EventItem> items;
    auto add = [&](std::string title, const std::string& date, EventItem::EventType type) {
        EventItem item;
        item.title = std::move(title);
        // The optional is dereferenced unchecked, so the texts given to add must be dates that
        // toDate can read.
        item.date = *toDate(date);
        item.type = type;
        items.push_back(item);
    };
    // The rows go in out of date order, so the expected order can come only from the grouping and
    // not from the order of insertion.
    add("next month", "2024-04-09T09:30:00Z", EventItem::EventType::training);
    add("two back", "2024-01-03T00:00:00Z", EventItem::EventType::dolm);
    add("today late", "2024-03-15T23:00:00Z", EventItem::EventType::dolm);
    add("this month", "2024-03-27T18:00:00Z", EventItem::EventType::dolm);
    add("today early", "2024-03-15T01:00:00Z", EventItem::EventType::training);
    // This row shares its instant with "this month", which was added earlier. Equal dates must
    // keep the order in which they arrived, so a sort that is not stable could swap the two.
    add("same instant, later", "2024-03-27T18:00:00Z", EventItem::EventType::training);
    auto grouped = groupEventItems(items, at(kNow));
    std::vector<std::int64_t> keys;
    // The keys are read before the titles lambda runs, because its grouped[key] would insert an
    // empty section for a key that is not there.
    for (const auto& [k, _] : grouped) keys.push_back(k);
    // Six rows give four sections. The two of 15 March go under 0 and not under 202403, which
    // keeps just the two rows of 27 March; a month already past, 202401, stands after today but
    // before the current month.
    EXPECT_EQ(keys, (std::vector<std::int64_t>{0, 202401, 202403, 202404}));
    auto titles = [&](std::int64_t key) {
        std::vector<std::string> out;
        for (const auto& i : grouped[key]) out.push_back(i.title);
        return out;
    };
    EXPECT_EQ(titles(0), (std::vector<std::string>{"today early", "today late"}));
    EXPECT_EQ(titles(202403), (std::vector<std::string>{"this month", "same instant, later"}));
    // An empty list gives no sections at all, not an empty section for today.
    std::vector<EventItem> none;
    EXPECT_TRUE(groupEventItems(none, at(kNow)).empty());
}

// The reader is lenient: a field that is absent or of the wrong type leaves its default and does
// not throw, so one odd record cannot cost the whole answer. Here the second record has a text
// where the title's list belongs and still counts as a result.
TEST(ZVEventsResponseTest, ReadsWhatTheServiceWrites) {
    auto json = nlohmann::json::parse(R"({"results": [
        {"data": {"title": [], "description": "d", "start": "2024-03-20T18:00:00Z",
                  "body": [{"slice_type": "text", "primary": {"url": {"link_type": "Web", "url": "https://x.test"}}}]}},
        {"data": {"title": "not a list"}}]})");
    ZVEventsResponse response;
    from_json(json, response);
    ASSERT_EQ(response.results.size(), 2u);
    const auto& first = *response.results[0].data;
    EXPECT_TRUE(first.title.empty());
    EXPECT_EQ(first._description, std::optional<std::string>("d"));
    ASSERT_EQ(first.body.size(), 1u);
    // The slice in the text has no "items" key, which reads as an empty list.
    EXPECT_TRUE(first.body[0].items.empty());
    EXPECT_EQ(first.body[0].primary->url->linkType, std::optional<std::string>("Web"));
    EXPECT_TRUE(response.results[1].data->title.empty());
    ZVEventsResponse empty;
    // An answer without "results" is read as an answer with no events. That differs from a failed
    // call, which reaches the model as no answer at all.
    from_json(nlohmann::json::object(), empty);
    EXPECT_TRUE(empty.results.empty());
}

// MARK: view model

class FakeSource final : public ZVCalendarDataSource {
public:
    // The tests change this user before start to pick a path: numeric cycle texts, cycle dates or
    // the newer back end.
    std::optional<ZVUser> user;
    std::optional<ZVUser> storedUser() override { return user; }
    // The code 12 differs on purpose from the 77 in the user's structures, so the test can tell
    // which value went into the calendars request and which into the search filter.
    std::optional<std::int64_t> commercialStructureCode() override { return 12; }
    void fetchCalendars(const ZVDolmModelCalendarsRequest& request,
                        std::function<void(std::optional<std::vector<ZVDolmModelCalendar>>)> completion) override {
        // The three calls that bring rows are recorded and their completions held, so a test
        // chooses when, in what order and with what each source answers. Index 0 belongs to the
        // first request made, index 1 to the next.
        calendarRequests.push_back(request);
        pendingCalendars.push_back(std::move(completion));
    }
    void fetchBusinessRoles(const ZVDolmModelBusinessRolesRequest& request,
                            std::function<void(std::optional<std::vector<ZVDolmModelSellerBusinessRole>>)> completion) override {
        ++rolesAsked;
        roleRequests.push_back(request);
        // The audience calls and the master refs answer at once, inside the call. One drain after
        // start is therefore enough to get as far as the search.
        completion(roles);
    }
    void fetchCurrentRank(const std::string& userId, const std::string& id, std::function<void(std::optional<std::string>)> completion) override {
        // User and rank kind are joined as "1001/resellers", so one comparison checks both
        // arguments.
        rankAsked.push_back(userId + "/" + id);
        completion(rank);
    }
    void fetchHasOrders(const std::optional<std::string>&, std::function<void(std::optional<bool>)> completion) override { completion(hasOrders); }
    void fetchMasterRefs(std::function<void(std::optional<std::vector<std::optional<std::string>>>)> completion) override { completion(refs); }
    void searchEvents(const nlohmann::json& filter, std::function<void(std::optional<ZVEventsResponse>)> completion) override {
        filters.push_back(filter);
        // A search is made only once a usable ref is there, so this list can be shorter than the
        // other two. After a first attempt whose refs failed, index 0 holds the second attempt's
        // search.
        pendingSearches.push_back(std::move(completion));
    }
    void fetchTrainingEvents(const std::string& userId, std::function<void(std::optional<ZVModelTrainingEventsResponse>)> completion) override {
        trainingAsked.push_back(userId);
        pendingTraining.push_back(std::move(completion));
    }

    // These are the answers given by default: no roles, the rank "PLATA", no orders and one ref.
    // Nothing in place of a value stands for a failed call, which is not the same as an empty
    // list.
    std::optional<std::vector<ZVDolmModelSellerBusinessRole>> roles = std::vector<ZVDolmModelSellerBusinessRole>{};
    std::optional<std::string> rank = std::string("PLATA");
    std::optional<bool> hasOrders = false;
    std::optional<std::vector<std::optional<std::string>>> refs = std::vector<std::optional<std::string>>{std::string("R1")};
    std::vector<ZVDolmModelCalendarsRequest> calendarRequests;
    std::vector<ZVDolmModelBusinessRolesRequest> roleRequests;
    int rolesAsked = 0;
    std::vector<std::string> rankAsked, trainingAsked;
    std::vector<nlohmann::json> filters;
    std::vector<std::function<void(std::optional<std::vector<ZVDolmModelCalendar>>)>> pendingCalendars;
    std::vector<std::function<void(std::optional<ZVEventsResponse>)>> pendingSearches;
    std::vector<std::function<void(std::optional<ZVModelTrainingEventsResponse>)>> pendingTraining;
};

// A consultant with two sources of cycle numbers: the texts in currentCycleGQL, 202410 to 202412,
// bound the calendars request, while currentCycle, 202405, goes into the roles request. Keeping
// them apart shows up a mix of the two. The cycleId is left alone here; the test that needs it
// sets it.
ZVUser consultant(std::string start = "202410", std::string end = "202412") {
    ZVUser user(1001);
    user.currentCycleGQL = std::make_shared<ZVUserCycle>();
    user.currentCycleGQL->dateStart = std::move(start);
    user.currentCycleGQL->dateEnd = std::move(end);
    user.currentCycle = std::make_shared<ZVCycle>(ZVCycle::withNumber(202405));
    ZVDolmModelCommercialStructure structure;
    structure.code = 77;
    // The code of this structure, 77, is what the search filter sends as userSector.
    user.structures = std::vector<ZVDolmModelCommercialStructure>{structure};
    return user;
}

// An active value of nothing leaves the field unset, which the model must treat as not active, the
// same as false.
ZVDolmModelSellerBusinessRole role(long long code, std::optional<bool> active) {
    ZVDolmModelSellerBusinessRole r;
    r.businessRoleCode = ZVNumber(code);
    if (active) r.businessRoleActive = ZVNumber(*active);
    return r;
}

// Counts how often the model calls its three callbacks, since the rule under test is as much
// "once" as "at all".
struct Recorder {
    int loaded = 0, failures = 0, empties = 0;
    void bind(ZVCalendarViewModel& model) {
        // The callbacks hold a bare pointer to this recorder, so it has to stay alive and in place
        // for as long as the model may call them.
        model.didLoadEvents = [this] { ++loaded; };
        model.didFailure = [this] { ++failures; };
        model.didRetrieveEmpty = [this] { ++empties; };
    }
};

// Each test gets a fresh source and a model not yet started, so it can alter the source's user,
// roles, rank or refs first and then call start.
class CalendarViewModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        source->user = consultant();
        model = std::make_shared<ZVCalendarViewModel>(source);
        // The clock is pinned to kNow because both the search date and the section for today
        // depend on it.
        model->now = [] { return at(kNow); };
        recorder.bind(*model);
    }
    // Runs what start left on the main queue. The tests call it before they look at requests or
    // pick a held completion, which might otherwise not be there yet.
    void drain() { sdk::test::drainMainQueue(); }
    std::shared_ptr<FakeSource> source = std::make_shared<FakeSource>();
    std::shared_ptr<ZVCalendarViewModel> model;
    Recorder recorder;
};

// Follows one start through to the requests it makes: the audience answers become the model's
// situations, colours and order flag, and these go into the filter of the content search.
TEST_F(CalendarViewModelTest, AskesEachSourceForTheConsultantAndHerAudience) {
    // Five roles give two situations. 7 becomes "Activas" and 1230 becomes "Bronce"; 36 is
    // inactive, 32 does not say whether it is active, and 500 is active but has no name.
    source->roles = std::vector<ZVDolmModelSellerBusinessRole>{role(7, true), role(36, false), role(1230, true), role(500, true), role(32, std::nullopt)};
    // The rank comes in lower case and has to leave as "Plata", so the test covers the change of
    // case on the way to the filter.
    source->rank = "plata";
    source->hasOrders = true;
    model->start();
    drain();
    ASSERT_EQ(source->calendarRequests.size(), 1u);
    EXPECT_EQ(source->calendarRequests[0].initialCycleNumber, std::optional<ZVNumber>(ZVNumber(202410)));
    EXPECT_EQ(source->calendarRequests[0].finalCycleNumber, std::optional<ZVNumber>(ZVNumber(202412)));
    EXPECT_EQ(source->calendarRequests[0].commercialStructureCode, std::optional<std::int64_t>(12));
    ASSERT_EQ(source->roleRequests.size(), 1u);
    EXPECT_EQ(source->roleRequests[0].userId, std::optional<std::int64_t>(1001));
    EXPECT_EQ(source->roleRequests[0].initialCycle, std::optional<std::int64_t>(202405));
    // An empty list of roles goes out in the request; the model picks the active and named ones
    // itself from the answer.
    EXPECT_TRUE(source->roleRequests[0].businessRoles.empty());
    EXPECT_EQ(source->rankAsked, std::vector<std::string>{"1001/resellers"});
    EXPECT_EQ(model->userSituations, (std::vector<std::string>{"Activas", "Bronce"}));
    EXPECT_EQ(model->userColors, std::vector<std::string>{"Plata"});
    EXPECT_EQ(model->placeOrder, "Si");
    ASSERT_EQ(source->filters.size(), 1u);
    const auto& filter = source->filters[0];
    EXPECT_EQ(filter["masterRef"], "R1");
    EXPECT_EQ(filter["userSector"], 77);
    EXPECT_EQ(filter["placedOrder"], "Si");
    EXPECT_EQ(filter["ranks"], "Plata\",\"Todos");
    EXPECT_EQ(filter["situations"], "Activas\",\"Bronce\",\"Todos");
    // One day before the pinned clock, at the same time of day: 15 March 16:30 becomes 14 March
    // 16:30.
    EXPECT_EQ(filter["date"], "2024-03-14T16:30:00Z");
    EXPECT_EQ(filter["pageSize"], 10);
    EXPECT_EQ(source->trainingAsked, std::vector<std::string>{"1001"});
}

// The search asks for pages from yesterday at this time of day in the device's zone: across the
// night the clocks go forward, that is 23 hours back, not 24.
TEST_F(CalendarViewModelTest, TheSearchDateIsYesterdayAtThisTimeOfDayAcrossAClockChange) {
    // The zone is shared by the whole process, so it has to be put back before the test ends.
    sdk::TimeZone::setCurrent(sdk::TimeZone::make("Europe/Madrid"));
    model->now = [] { return at(1711879200); };  // 2024-03-31 12:00 in Madrid, after the change
    model->start();
    drain();
    // The reset comes after the drain, when the search date has been worked out, and before the
    // assertions, because a failing ASSERT returns at once and would leave Madrid set for later
    // tests.
    sdk::TimeZone::setCurrent(std::nullopt);
    ASSERT_EQ(source->filters.size(), 1u);
    // Noon in Madrid on 31 March is 10:00Z, in summer time; noon the day before was still winter
    // time, so 11:00Z. Taking off 86400 seconds would give 10:00Z instead.
    EXPECT_EQ(source->filters[0]["date"], "2024-03-30T11:00:00Z");
}

// The sources may answer in any order. Here training comes first, then content, then the cycles,
// and the end of the load is told only at the third.
TEST_F(CalendarViewModelTest, RowsOfEverySourceAreGroupedAndEmptyComesOnlyWhenAllFinished) {
    model->start();
    drain();
    source->pendingTraining[0](ZVModelTrainingEventsResponse{});
    EXPECT_EQ(recorder.empties, 0);
    // An answer with no rows in it still calls didLoadEvents.
    EXPECT_EQ(recorder.loaded, 1);
    ZVEventsResponse events;
    events.results = {page("Lanzamiento", "2024-03-27T18:00:00Z"), page("Sin fecha", std::nullopt)};
    source->pendingSearches[0](events);
    EXPECT_EQ(recorder.empties, 0);
    source->pendingCalendars[0](std::vector<ZVDolmModelCalendar>{cycle(202410, "2024-01-03T00:00:00Z"), cycle(202412, std::nullopt)});
    // didRetrieveEmpty is called once the third source has finished, although two rows are there
    // by then. It marks the end of a load that did not fail throughout, so a listener has to look
    // at the rows itself before it shows an empty text.
    EXPECT_EQ(recorder.empties, 1);
    EXPECT_EQ(recorder.failures, 0);
    // Four records make two rows; the event and the cycle without a date are left out and do not
    // count as a failure of their source.
    EXPECT_EQ(model->items.size(), 2u);
    EXPECT_EQ(model->sectionKeys(), (std::vector<std::int64_t>{202401, 202403}));
}

// No master refs at all means that the content source has failed without a search, so two more
// failures complete the three. The failure is told once, not per source.
TEST_F(CalendarViewModelTest, AllThreeFailingIsOneFailureAndARetryStartsAfresh) {
    source->refs.reset();
    model->start();
    drain();
    source->pendingCalendars[0](std::nullopt);
    source->pendingTraining[0](std::nullopt);
    EXPECT_EQ(recorder.failures, 1);
    EXPECT_EQ(recorder.empties, 0);
    // Try again: rows arrive once each, and an answer of the first attempt is dropped.
    source->refs = std::vector<std::optional<std::string>>{std::string("R1")};
    model->start();
    drain();
    // start clears the flags of the attempt before. Were they kept, the first answer of the retry
    // could be taken for the last and end the load too soon.
    EXPECT_FALSE(model->failureEventsService || model->failurePrismicService || model->failureTraningService);
    EXPECT_FALSE(model->eventsLoaded || model->traningLoaded);
    ZVModelTrainingEventsResponse trainings;
    trainings.data = std::vector<ZVModelTrainingEventsData>{training("Taller", "2024-03-15T09:30:00Z", std::nullopt)};
    // Index 1 is the retry's request; index 0 still holds the completion of the first attempt.
    source->pendingTraining[1](trainings);
    source->pendingTraining[1](trainings);  // a stray second answer adds nothing more
    EXPECT_EQ(recorder.empties, 0);
    source->pendingCalendars[1](std::vector<ZVDolmModelCalendar>{});
    // Here index 0 is the retry's search, because the first attempt had no ref and never searched.
    source->pendingSearches[0](ZVEventsResponse{});
    // The count is still that of the first attempt. The retry ends through didRetrieveEmpty, its
    // count going from 0 to 1.
    EXPECT_EQ(recorder.failures, 1);
    EXPECT_EQ(recorder.empties, 1);
}

// Two starts in a row leave two training completions held. The first carries the number of an
// attempt that is no longer current, so its row is dropped, and the same answer through the second
// is taken. Otherwise a quick retry would show rows twice.
TEST_F(CalendarViewModelTest, AStaleAnswerOfAnEarlierAttemptIsDropped) {
    model->start();
    drain();
    model->start();
    drain();
    ZVModelTrainingEventsResponse trainings;
    trainings.data = std::vector<ZVModelTrainingEventsData>{training("Taller", "2024-03-15T09:30:00Z", std::nullopt)};
    source->pendingTraining[0](trainings);
    EXPECT_TRUE(model->items.empty());
    source->pendingTraining[1](trainings);
    EXPECT_EQ(model->items.size(), 1u);
}

// A master document without a usable ref: no search, and the content source never finishes, so
// the end of loading is never told in that attempt.
TEST_F(CalendarViewModelTest, AMasterWithoutAUsableRefMakesNoSearchAndTheLoadNeverEnds) {
    // Both lists are answers that arrived, one with no entries and one whose entry has no text.
    // That is neither a failure, as with no list at all, nor a finish, so both content flags stay
    // false.
    for (auto refs : {std::vector<std::optional<std::string>>{}, std::vector<std::optional<std::string>>{std::nullopt}}) {
        source->refs = refs;
        source->filters.clear();
        Recorder r;
        auto m = std::make_shared<ZVCalendarViewModel>(source);
        r.bind(*m);
        // The source is shared by both rounds and its lists keep growing, so the size before start
        // is the index of the completion this round will add.
        const auto calendarsBefore = source->pendingCalendars.size();
        const auto trainingBefore = source->pendingTraining.size();
        m->start();
        drain();
        EXPECT_TRUE(source->filters.empty());
        EXPECT_FALSE(m->prismicLoaded);
        EXPECT_FALSE(m->failurePrismicService);
        source->pendingCalendars[calendarsBefore](std::nullopt);
        source->pendingTraining[trainingBefore](std::nullopt);
        // Two failures are not enough for didFailure: the content source is still open, so neither
        // of the two closing callbacks comes.
        EXPECT_EQ(r.failures, 0);
        EXPECT_EQ(r.empties, 0);
    }
}

// The range has to be numeric, and these texts are dates while the user has no cycleId set to fall
// back on. The source therefore finishes as failed without asking.
TEST_F(CalendarViewModelTest, NonNumericCycleTextsFailTheCalendarsSourceWithoutARequest) {
    source->user = consultant("2024-05-01", "2024-05-21");
    auto m = std::make_shared<ZVCalendarViewModel>(source);
    m->start();
    drain();
    EXPECT_TRUE(source->calendarRequests.empty());
    EXPECT_TRUE(m->failureEventsService);
    // A failed source counts as loaded too. The loaded flag means that it has finished, and the
    // failure flag tells how.
    EXPECT_TRUE(m->eventsLoaded);
}

// Cycle texts that are the cycle's dates: the openings of her current cycle and the next are
// asked for; after a year's last cycle comes the first of the next year.
TEST_F(CalendarViewModelTest, CycleDatesAskForTheOpeningsOfTheCurrentAndTheNextCycle) {
    // Within a year the next cycle is the number plus one, 202405 to 202406. After 202612 the same
    // sum would give 202613, so the year moves on and the cycle starts again at 01.
    const std::pair<std::int64_t, std::int64_t> cases[] = {{202405, 202406}, {202411, 202412}, {202612, 202701}};
    for (const auto& [current, next] : cases) {
        SCOPED_TRACE(current);
        source->calendarRequests.clear();
        source->user = consultant("2024-05-01T03:00:00Z", "2024-05-21T03:00:00Z");
        // With dates in the texts it is cycleId that gives the number of the current cycle.
        source->user->currentCycleGQL->cycleId = current;
        auto m = std::make_shared<ZVCalendarViewModel>(source);
        m->start();
        drain();
        ASSERT_EQ(source->calendarRequests.size(), 1u);
        EXPECT_EQ(source->calendarRequests[0].initialCycleNumber, std::optional<ZVNumber>(ZVNumber(current)));
        EXPECT_EQ(source->calendarRequests[0].finalCycleNumber, std::optional<ZVNumber>(ZVNumber(next)));
        EXPECT_FALSE(m->failureEventsService);
    }
}

// The audience calls only refine the search. If the rank or the orders fail, or the roles are not
// asked for, their values stay empty and the search still goes out.
TEST_F(CalendarViewModelTest, ANewerBackEndUserAsksNoBusinessRolesAndFailedAudienceCallsKeepTheirDefaults) {
    source->user->isVaskCountryApiBackend = true;
    source->rank.reset();
    source->hasOrders.reset();
    auto m = std::make_shared<ZVCalendarViewModel>(source);
    m->start();
    drain();
    EXPECT_EQ(source->rolesAsked, 0);
    EXPECT_TRUE(m->userColors.empty());
    EXPECT_EQ(m->placeOrder, "");
    ASSERT_EQ(source->filters.size(), 1u);
    EXPECT_EQ(source->filters[0]["situations"], "Todos");
}

// Several profiles share a role: ZKO, LNN and LIDER give "LIDER", SV and GR give "GDN". A profile
// without a role gives an empty text, and the profile GDN is one of these, although a role of that
// name exists.
TEST(CalendarRoleTest, ProfilesGiveTheirRoles) {
    struct Case {
        ZVProfileType profile;
        std::string role;
    };
    const std::vector<Case> cases = {{ZVProfileType::ZK, "ZK"},     {ZVProfileType::ZKO, "LIDER"}, {ZVProfileType::LNN, "LIDER"},
                                     {ZVProfileType::LIDER, "LIDER"}, {ZVProfileType::SV, "GDN"},  {ZVProfileType::GR, "GDN"},
                                     {ZVProfileType::GDN, ""},       {ZVProfileType::none, ""},    {ZVProfileType::BM, ""}};
    for (const auto& c : cases) EXPECT_EQ(ZVCalendarViewModel::role(c.profile), c.role);
    // The first letter of each word goes up and the others go down, so the whole of "PLATA"
    // changes and not just its start.
    EXPECT_EQ(ZVCalendarViewModel::capitalizedWords("PLATA fina"), "Plata Fina");
    EXPECT_EQ(ZVCalendarViewModel::situationName(1235), std::optional<std::string>("Diamante"));
    // A code with no name gives nothing, so the caller can leave it out of the situations.
    EXPECT_FALSE(ZVCalendarViewModel::situationName(500));
}

// MARK: screen

TEST(CalendarTextsTest, DayAndTimeTextsAndHeaders) {
    EventItem midnight;
    midnight.type = EventItem::EventType::training;
    midnight.date = *toDate("2024-03-18T00:00:00Z");
    // Midnight stands for a date without a time, so the text leaves the hour out and does not
    // print 00:00.
    EXPECT_EQ(calendarDateText(midnight).find("00:00"), std::string::npos);
    EXPECT_NE(calendarDateText(midnight).find("18"), std::string::npos);
    EventItem morning = midnight;
    morning.date = *toDate("2024-03-18T09:30:00Z");
    EXPECT_NE(calendarDateText(morning).find(" 09:30HS"), std::string::npos);
    EXPECT_EQ(calendarDayText(morning), "18");
    // Key 0 gives the header for today without looking at rows, so a null list is allowed here.
    EXPECT_EQ(calendarHeaderText(0, nullptr), "HOY");
    std::vector<EventItem> march{morning};
    EXPECT_EQ(calendarHeaderText(202403, &march), "MARZO");
    std::vector<EventItem> none;
    // For a month the text comes from the section's rows, not from the key: 202403 with no rows
    // gives an empty header, not "MARZO".
    EXPECT_EQ(calendarHeaderText(202403, &none), "");
}

// A consultant of Malaysia reads her agenda in English: its headers, the weekdays and months of
// its rows and the cycles' openings; a Spanish-speaking country keeps the Spanish texts.
TEST(CalendarTextsTest, TheAgendaSpeaksTheCountrysLanguage) {
    EventItem morning;
    morning.type = EventItem::EventType::training;
    morning.date = *toDate("2024-03-18T09:30:00Z");
    const std::vector<EventItem> march{morning};
    ZVDolmModelCalendar opening;
    opening.cycleNumber = ZVNumber(202405);
    opening.openingDate = "2024-03-18T00:00:00Z";
    struct Case {
        const char* country;
        const char* today;
        const char* month;
        const char* date;
        const char* opening;
    };
    const Case cases[] = {
        {"MALAYSIA", "TODAY", "MARCH", "MONDAY 18 09:30HS", "Start of cycle 05"},
        {"ARGENTINA", "HOY", "MARZO", "LUNES 18 09:30HS", "Inicio Ciclo 05"},
        {"PERU", "HOY", "MARZO", "LUNES 18 09:30HS", "Inicio Ciclo 05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        // The country is read from the stored defaults at each call, so setting it again in the
        // loop is enough to change the language of the next texts.
        sdk::UserDefaults::standard().set(sdk::PropertyValue(c.country), "country");
        EXPECT_EQ(calendarHeaderText(0, nullptr), c.today);
        EXPECT_EQ(calendarHeaderText(202403, &march), c.month);
        EXPECT_EQ(calendarDateText(morning), c.date);
        EXPECT_EQ(EventItem::fromCalendar(opening)->title, c.opening);
    }
    // The stored country outlives the test. Left in place, "PERU" would still apply in the tests
    // that expect no country.
    sdk::UserDefaults::standard().removeObject("country");
}

// With no country stored the agenda's headers keep their Spanish texts on a device of another
// language: "HOY" above "MARZO".
TEST(CalendarTextsTest, WithoutACountryTheHeadersKeepTheirTextsOnAnEnglishDevice) {
    sdk::UserDefaults::standard().removeObject("country");
    EventItem morning;
    morning.type = EventItem::EventType::training;
    morning.date = *toDate("2024-03-18T09:30:00Z");
    const std::vector<EventItem> march{morning};
    // The device's language must have no say in the headers; Spanish is among the three so that
    // the matching case is covered too.
    for (const char* language : {"en", "pt-BR", "es"}) {
        SCOPED_TRACE(language);
        sdk::Bundle::setPreferredLanguages({language});
        EXPECT_EQ(calendarHeaderText(0, nullptr), "HOY");
        EXPECT_EQ(calendarHeaderText(202403, &march), "MARZO");
    }
    // An empty list gives up the preference set in the loop, which is shared by the whole process.
    sdk::Bundle::setPreferredLanguages({});
}

// Runs the real screen in a navigation controller and a window, over the fake source. The openers
// for pages and for the browser are static, so they are swapped before each test and put back
// after it.
class CalendarScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        source->user = consultant();
        registerCalendarScenes();
        // A content event opens the content area's page screen, as the executable wires it.
        registerContentScenes();
        // The earlier hook is kept so that TearDown can restore it, whatever it was.
        savedPage_ = ZVCalendarViewController::pageViewModel();
        ZVCalendarViewController::pageViewModel() = zvContentPageViewModel;
        savedBrowser_ = ZVCalendarViewController::browserOpener();
        // The opener notes the address and opens nothing. It captures this fixture, so it must not
        // stay installed once the test is over.
        ZVCalendarViewController::browserOpener() = [this](sdk::ViewController&, const std::string& url) { opened.push_back(url); };
    }
    void TearDown() override {
        ZVCalendarViewController::pageViewModel() = savedPage_;
        ZVCalendarViewController::browserOpener() = savedBrowser_;
    }
    // Shows the screen with its model and returns once the first attempt is under way. The model
    // is set before the window shows the screen, and the drain lets the requests go out so that
    // the held completions exist. The model keeps its own clock here, unlike the pinned one above.
    std::shared_ptr<ZVCalendarViewController> open() {
        auto model = std::make_shared<ZVCalendarViewModel>(source);
        screen = ZVViewController::instantiate<ZVCalendarViewController>();
        screen->baseViewModel = model;
        navigation = std::make_shared<sdk::NavigationController>(screen);
        window = std::make_shared<sdk::Window>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        sdk::test::drainMainQueue();
        return screen;
    }
    // Answers the first attempt of a screen already opened; it needs a search to have been made,
    // so the source must have had a usable ref. The dates lie in January 2099, far from today, so
    // the rows share one month and none falls into today's section.
    void answerAll() {
        ZVEventsResponse events;
        events.results = {page("Primero", "2099-01-10T18:00:00Z"), page("Segundo", "2099-01-20T18:00:00Z"),
                          page("Tercero", "2099-01-25T18:00:00Z")};
        // The second event alone has a description, which the page screen is later expected to
        // show; that ties the page to the row tapped.
        events.results[1].data->_description = "Maquillaje de temporada con la líder de la zona.";
        source->pendingSearches[0](events);
        ZVModelTrainingEventsResponse trainings;
        trainings.data = std::vector<ZVModelTrainingEventsData>{training("Con dirección", "2099-01-05T09:30:00Z", "https://t.test/1"),
                                                                training("Otra app", "2099-01-06T09:30:00Z", "javascript:alert(1)"),
                                                                training("Sin dirección", "2099-01-07T09:30:00Z", std::nullopt)};
        source->pendingTraining[0](trainings);
        // The cycle is answered last but has the earliest date, 2 January, so finding it in the
        // first row proves the sorting across sources.
        source->pendingCalendars[0](std::vector<ZVDolmModelCalendar>{cycle(202410, "2099-01-02T00:00:00Z")});
    }
    std::shared_ptr<FakeSource> source = std::make_shared<FakeSource>();
    std::shared_ptr<ZVCalendarViewController> screen;
    std::shared_ptr<sdk::NavigationController> navigation;
    std::shared_ptr<sdk::Window> window;
    std::vector<std::string> opened;

private:
    std::function<std::shared_ptr<ZVViewModel>(const ZVEventsResults&)> savedPage_;
    std::function<void(sdk::ViewController&, const std::string&)> savedBrowser_;
};

// The loader stays over the screen while the sources are open and has left it once they have
// answered.
TEST_F(CalendarScreenTest, ShowsTheLoaderThenTheSectionsWithTheirHeights) {
    open();
    EXPECT_EQ(screen->title(), "Agenda");
    EXPECT_TRUE(screen->loadingView()->superview());
    answerAll();
    EXPECT_FALSE(screen->loadingView()->superview());
    auto table = screen->tableView.lock();
    EXPECT_EQ(screen->numberOfSections(*table), 1);
    // One cycle, three trainings and three content events, all in the section 209901.
    EXPECT_EQ(screen->numberOfRowsInSection(*table, 0), 7);
    EXPECT_EQ(screen->heightForHeaderInSection(*table, 0), 46);
    // The height depends on the section's position alone, so it can be asked for although the
    // table has just one section.
    EXPECT_EQ(screen->heightForHeaderInSection(*table, 1), 25);
    auto cell = std::dynamic_pointer_cast<ZVCalendarTableViewCell>(screen->cellForRowAt(*table, sdk::IndexPath{0, 1}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->titleLabel.lock()->text(), "Con dirección");
    // The arrow marks a row that leads somewhere: the training with an address has it, the cycle
    // opening further down does not.
    EXPECT_TRUE(cell->disclosureImageView.lock()->image());
    auto cycleCell = std::dynamic_pointer_cast<ZVCalendarTableViewCell>(screen->cellForRowAt(*table, sdk::IndexPath{0, 0}));
    EXPECT_EQ(cycleCell->titleLabel.lock()->text(), "Inicio Ciclo 10");
    EXPECT_FALSE(cycleCell->disclosureImageView.lock()->image());
}

TEST_F(CalendarScreenTest, ALongTitleTakesASecondLineInATallerRowBesideTheArrow) {
    open();
    ZVModelTrainingEventsResponse trainings;
    trainings.data = std::vector<ZVModelTrainingEventsData>{
        training("Piel", "2099-01-05T09:30:00Z", "https://t.test/1"),
        training("Capacitación de cierre de ciclo con las líderes de la zona norte", "2099-01-06T09:30:00Z", "https://t.test/2")};
    // One source is enough to show rows; the screen does not wait for the other two.
    source->pendingTraining[0](trainings);
    sdk::test::drainMainQueue();
    // Frames are measured below, so the layout has to be brought up to date first.
    window->layoutIfNeeded();
    auto table = screen->tableView.lock();
    const auto shortRow = table->rectForRow(sdk::IndexPath{0, 0});
    const auto longRow = table->rectForRow(sdk::IndexPath{0, 1});
    // 76 is the least height of a row; a longer title adds to it.
    EXPECT_GE(shortRow.height(), 76);
    EXPECT_GT(longRow.height(), shortRow.height());
    auto shortCell = std::dynamic_pointer_cast<ZVCalendarTableViewCell>(table->cellForRow(sdk::IndexPath{0, 0}));
    auto cell = std::dynamic_pointer_cast<ZVCalendarTableViewCell>(table->cellForRow(sdk::IndexPath{0, 1}));
    ASSERT_TRUE(shortCell && cell);
    auto title = cell->titleLabel.lock();
    auto date = cell->dateLabel.lock();
    auto arrow = cell->disclosureImageView.lock();
    const double oneLine = shortCell->titleLabel.lock()->frame().height();
    ASSERT_GT(oneLine, 0);
    EXPECT_GT(title->frame().height(), 1.5 * oneLine);
    // Between one and a half and two lines, with a point of slack for rounding: the title wraps
    // once and goes no further.
    EXPECT_LE(title->frame().height(), 2 * oneLine + 1);
    // The title stops before the arrow; the date stands below the title, inside the card.
    const auto titleOnCard = title->convert(title->bounds(), arrow->superview());
    EXPECT_LE(titleOnCard.maxX(), arrow->frame().minX());
    const auto dateOnCard = date->convert(date->bounds(), arrow->superview());
    EXPECT_GE(dateOnCard.minY(), titleOnCard.maxY());
    EXPECT_LE(dateOnCard.maxY(), arrow->superview()->bounds().height());
}

TEST_F(CalendarScreenTest, AContentRowOpensItsOwnPageAndOnlyWebAddressesOpenTheBrowser) {
    open();
    answerAll();
    window->layoutIfNeeded();
    auto table = screen->tableView.lock();
    // Rows in date order: cycle, three trainings, then the three content events. The tap on the
    // second event's row pushes the content page screen of that event.
    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByText(table, "Segundo")));
    // The push is animated, and the top controller is read once the transition is over.
    sdk::test::runMainQueueUntil([&] { return !navigation->isTransitioning(); });
    auto pageScreen = std::dynamic_pointer_cast<ZVPageViewController>(navigation->topViewController());
    ASSERT_TRUE(pageScreen);
    EXPECT_FALSE(pageScreen->completion);
    ASSERT_TRUE(pageScreen->viewModel() && pageScreen->viewModel()->page);
    // It must be the tapped event, the second of three, and not the first or the last of the
    // content rows.
    EXPECT_EQ(pageScreen->viewModel()->page->title, std::optional<std::string>("Segundo"));
    window->layoutIfNeeded();
    // Its first row is the event's title (upper-cased, as the page screen writes titles) and
    // description, across the page under the bar.
    auto titleCell = std::dynamic_pointer_cast<ZVPageTitleTableViewCell>(pageScreen->tableView->cellForRow(sdk::IndexPath{0, 0}));
    ASSERT_TRUE(titleCell);
    EXPECT_EQ(titleCell->titleLabel->text(), "SEGUNDO");
    EXPECT_EQ(titleCell->descriptionLabel->text(), "Maquillaje de temporada con la líder de la zona.");
    const auto pageFrame = pageScreen->tableView->convert(pageScreen->tableView->bounds(), nullptr);
    EXPECT_EQ(pageFrame.width(), window->bounds().width());
    // The half point allows for rounding where the page meets the lower edge of the bar.
    EXPECT_GE(pageFrame.minY(), navigation->navigationBar()->frame().maxY() - 0.5);
    const auto titleFrame = titleCell->titleLabel->convert(titleCell->titleLabel->bounds(), nullptr);
    EXPECT_GT(titleFrame.height(), 0);
    EXPECT_GE(titleFrame.minY(), pageFrame.minY());
    // Going back without animation puts the calendar on top at once, ready for the next
    // selections.
    navigation->popViewController(false);
    sdk::test::drainMainQueue();
    // Row 1 is the training of 5 January, whose web address goes to the opener unchanged.
    ASSERT_TRUE(sdk::finder::selectRow(table, sdk::IndexPath{0, 1}));
    EXPECT_EQ(opened, std::vector<std::string>{"https://t.test/1"});
    ASSERT_TRUE(sdk::finder::selectRow(table, sdk::IndexPath{0, 2}));
    // An address that is no web address opens nothing, and no alert either.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_FALSE(screen->presentedViewController());
    // Row 3, a training without an address, and row 0, the cycle opening, lead nowhere: nothing
    // more is opened and no screen is pushed.
    sdk::finder::selectRow(table, sdk::IndexPath{0, 3});
    sdk::finder::selectRow(table, sdk::IndexPath{0, 0});
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(navigation->topViewController(), screen);
}

// Without the page screen's view model from the content area, a content row opens nothing.
TEST_F(CalendarScreenTest, AContentRowOpensNothingWithoutThePageScreen) {
    // SetUp has installed the hook, so it is taken out again before the screen opens; TearDown
    // restores the one saved earlier.
    ZVCalendarViewController::pageViewModel() = nullptr;
    open();
    answerAll();
    window->layoutIfNeeded();
    sdk::finder::tap(sdk::finder::findByText(screen->tableView.lock(), "Segundo"));
    sdk::test::drainMainQueue();
    EXPECT_EQ(navigation->topViewController(), screen);
}

TEST_F(CalendarScreenTest, EveryFailureShowsTheMessageWithTryAgainAndNoRowsTheEmptyText) {
    source->refs.reset();
    open();
    source->pendingCalendars[0](std::nullopt);
    source->pendingTraining[0](std::nullopt);
    // The content source failed by itself for want of refs, so the two answers above complete the
    // three failures and bring up the panel.
    auto panel = screen->errorView();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->errorLabel->text(), "No se pudo cargar la información.");
    source->refs = std::vector<std::optional<std::string>>{std::string("R1")};
    // The button begins a new attempt, so the completions used from here on are those at index 1,
    // apart from the search, which is the first one made.
    panel->tryAgainButtonPressed();
    sdk::test::drainMainQueue();
    source->pendingCalendars[1](std::vector<ZVDolmModelCalendar>{});
    source->pendingTraining[1](ZVModelTrainingEventsResponse{});
    source->pendingSearches[0](ZVEventsResponse{});
    // The same panel now carries another text: the sources finished without failing and there are
    // no rows to show.
    EXPECT_EQ(panel->errorLabel->text(), localizedForStoredCountry("tableview.no_results"));
}

// A page container of as many pages as it is told.
class CalendarPager final : public sdk::ViewController, public ZVPagedContainer {
public:
    std::size_t pages = 0;
    std::size_t pageCount() const override { return pages; }
};

// The calendar shows the navigation bar's shadow unless it is one of two or more pages.
TEST_F(CalendarScreenTest, TheBarShadowIsShownUnlessTheCalendarIsOneOfSeveralPages) {
    struct Case {
        const char* name;
        std::optional<std::size_t> pages;  // nothing: pushed alone
        bool shadow;
    };
    const Case cases[] = {{"alone", std::nullopt, true}, {"the only page", 1, true}, {"one of two pages", 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto calendar = ZVViewController::instantiate<ZVCalendarViewController>();
        calendar->baseViewModel = std::make_shared<ZVCalendarViewModel>(source);
        auto pager = std::make_shared<CalendarPager>();
        // The cast gives both branches one pointer type, which the conditional expression needs.
        auto nav = std::make_shared<sdk::NavigationController>(c.pages ? std::static_pointer_cast<sdk::ViewController>(pager)
                                                                        : std::static_pointer_cast<sdk::ViewController>(calendar));
        if (c.pages) {
            pager->pages = *c.pages;
            // The calendar finds its container through its parent, so it is made a child of the
            // pager before it appears.
            pager->addChild(calendar);
            calendar->didMoveToParent(pager);
        }
        auto shown = std::make_shared<sdk::Window>();
        shown->setRootViewController(nav);
        shown->makeKeyAndVisible();
        sdk::test::drainMainQueue();
        // The pager does not put the calendar's view on show, so the view is loaded and the
        // appearance call made by hand.
        calendar->loadViewIfNeeded();
        // The bar is first set to the opposite of what is expected, so the check passes only if
        // viewWillAppear changes it.
        setNavigationBarShadow(*nav, !c.shadow);
        calendar->viewWillAppear(false);
        EXPECT_EQ(nav->navigationBar()->layer()->shadowOpacity > 0, c.shadow);
    }
}

// With no country stored the agenda's own texts are the same Spanish words on a device of any
// language: its title, today's header, a cycle's opening and the failure of every source.
TEST_F(CalendarScreenTest, WithoutACountryItsTextsAreTheSameOnADeviceOfAnyLanguage) {
    sdk::UserDefaults::standard().removeObject("country");
    struct Case {
        const char* language;
    };
    for (const auto& c : {Case{"en"}, Case{"pt-BR"}, Case{"es"}}) {
        SCOPED_TRACE(c.language);
        sdk::Bundle::setPreferredLanguages({c.language});
        // A new source for each language empties the lists of held completions, so index 0 is
        // again the request of the screen just opened.
        source = std::make_shared<FakeSource>();
        source->user = consultant();
        // Without refs the content source fails as soon as it is asked, which leaves two
        // completions to fail by hand.
        source->refs.reset();
        open();
        EXPECT_EQ(screen->title(), "Agenda");
        ZVDolmModelCalendar opening;
        opening.cycleNumber = ZVNumber(202405);
        opening.openingDate = "2024-03-18T00:00:00Z";
        EXPECT_EQ(EventItem::fromCalendar(opening)->title, "Inicio Ciclo 05");
        EXPECT_EQ(calendarHeaderText(0, nullptr), "HOY");
        source->pendingCalendars[0](std::nullopt);
        source->pendingTraining[0](std::nullopt);
        auto panel = screen->errorView();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->errorLabel->text(), "No se pudo cargar la información.");
    }
    sdk::Bundle::setPreferredLanguages({});
}

}  // namespace

}  // namespace zv_calendar_test
