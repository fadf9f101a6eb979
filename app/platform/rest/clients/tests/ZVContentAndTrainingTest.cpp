// ZVContentAndTrainingTest.cpp — content-management searches, training events and the training
// sign-on over the real transport against a local server.
#include "RestTestSupport.h"

namespace Zadovov::zv_content_and_training_test {
namespace {

using sdk::test::CannedResponse;

// A content answer model for the tests: the pages of a search.
struct SearchAnswer : ZVModelBase {
    // Both fields are optional, so an answer that lacks one still decodes: {"page":1} without
    // results counts as a success in the search test further down.
    std::optional<ZVNumber> page;
    std::optional<std::vector<ZVJson>> results;
    // The table ties JSON keys to member pointers. As a function-local static it is built on the
    // first call and shared afterwards, so handing out a reference is fine.
    static const ZVFieldTable<SearchAnswer>& fieldTable() {
        static const ZVFieldTable<SearchAnswer> table{field("page", &SearchAnswer::page),
                                                      field("results", &SearchAnswer::results)};
        return table;
    }
};

class ZVContentSearchTest : public test::RestClientTest {
protected:
    // Collects what one call reports. The callbacks capture this, so an Outcome has to stay in
    // place and outlive the call it was passed to; the atomic members also make it non-copyable.
    struct Outcome {
        std::atomic<int> successes{0}, failures{0};
        std::optional<SearchAnswer> value;
        std::optional<ZVNetworkError> error;
        // An empty filter leaves the callback's input empty, which is how the tests ask for a
        // search without a filter.
        ZVContentCallback<SearchAnswer> callback(std::optional<ZVContentFilter> filter) {
            ZVContentCallback<SearchAnswer> c;
            c.input = std::move(filter);
            c.onSuccess = [this](const SearchAnswer& v) {
                // The value is stored before the counter goes up. The test polls the counter, so
                // once it sees a success the value is complete; swapping the two lines would let
                // it read a half-written answer.
                value = v;
                ++successes;
            };
            c.onFailure = [this](const std::optional<ZVNetworkError>& e) {
                // Same order as for a success. The error is kept as it was passed, including the
                // case where a failure comes without one.
                error = e;
                ++failures;
            };
            return c;
        }
        // Either callback ends the wait, so a test expecting success learns of a failure at once
        // instead of running into the timeout, and then checks which counter moved.
        bool done() const { return successes + failures > 0; }
    };
};

// Without a filter nothing is filled: the search goes out at once with its placeholders as
// written, percent-encoded; a filter fills the keys it holds and leaves the others.
TEST_F(ZVContentSearchTest, AKeyWithoutAValueStaysInThePath) {
    server.route("GET", "/cms/documents/search", CannedResponse::json(R"({"page":1,"results":[{"id":"L"}]})"));
    struct Case {
        const char* name;
        std::optional<ZVContentFilter> filter;
        // The expected texts are in their encoded form: %7B and %7D are the braces, so {lang} is
        // looked for as %7Blang%7D.
        const char* ref;
        const char* lang;
    };
    const Case cases[] = {{"no filter", std::nullopt, "%7BmasterRef%7D", "%7Blang%7D"},
                          {"a language alone", ZVJson{{"lang", "es-ar"}}, "%7BmasterRef%7D", "es-ar"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Dropping the requests of the case before makes the count of one below apply to this case
        // alone.
        server.clearRequests();
        Outcome legals;
        client->fetchLegals(legals.callback(c.filter));
        ASSERT_TRUE(waitFor([&] { return legals.done(); }));
        EXPECT_EQ(legals.successes, 1);
        auto requests = server.requests();
        ASSERT_EQ(requests.size(), 1u) << "no master record is asked first";
        EXPECT_EQ(requests[0].path, "/cms/documents/search");
        // The target is the text as sent, query included, whereas path leaves the query out. The
        // encoding can be checked only on this raw form.
        const auto& target = requests[0].target;
        EXPECT_NE(target.find(std::string("ref=") + c.ref), std::string::npos) << target;
        EXPECT_NE(target.find(std::string("lang=") + c.lang), std::string::npos) << target;
        // A raw brace would mean that some placeholder was sent without being encoded, including
        // one the two checks above do not look at.
        EXPECT_EQ(target.find('{'), std::string::npos) << target;
    }
}

TEST_F(ZVContentSearchTest, SearchesCarryTheirValuesAsLiterals) {
    server.route("GET", "/cms/documents/search", CannedResponse::json(R"({"page":1})"));
    Outcome camera;
    // The filter key masterRef fills the query item ref. Sent unescaped, R&1 would read as ref=R
    // followed by a stray item 1.
    client->fetchCameraFilters(camera.callback(ZVJson{{"masterRef", "R&1"}, {"lang", "es-ar"}}));
    ASSERT_TRUE(waitFor([&] { return camera.done(); }));
    ASSERT_EQ(camera.successes, 1);
    auto sent = server.lastRequest();
    EXPECT_EQ(sent->queryValue("ref"), "R&1") << "an ampersand in a value stays inside it";
    EXPECT_EQ(sent->queryValue("lang"), "es-ar");
    // The count backs up the check on the ampersand: a value split in two would give four items
    // instead of three.
    EXPECT_EQ(sent->queryItems.size(), 3u);

    Outcome pages;
    // Numbers and strings are mixed on purpose, since they are written differently into the
    // predicates: the cycle goes in bare, while sectors and ranks become quoted list elements.
    client->searchCyclePages(pages.callback(ZVJson{{"masterRef", "R1"}, {"lang", "es"}, {"page", 1}, {"pageSize", 20},
                                                   {"cycle", 202405}, {"subcycle", "2"}, {"role", "ZK"},
                                                   {"userSector", "S\"1"}, {"ranks", "Oro\",\"Plata"},
                                                   {"situations", "Activa"}, {"placedOrder", "true"}}));
    ASSERT_TRUE(waitFor([&] { return pages.done(); }));
    ASSERT_EQ(pages.successes, 1);
    // A missing q turns into an empty text, so the finds below fail with a message instead of
    // reading an empty optional.
    const auto q = server.lastRequest()->queryValue("q").value_or("");
    EXPECT_NE(q.find("[at(my.page.cycle,202405)]"), std::string::npos) << q;
    EXPECT_NE(q.find("[any(my.page.sectors.sector,[\"S\\\"1\",\"Todos\"])]"), std::string::npos) << q;
    // Several ranks arrive as one text already joined by quote, comma, quote. Oro","Plata
    // therefore becomes the two elements "Oro" and "Plata", and the inner quotes are not escaped
    // as they are for the sector.
    EXPECT_NE(q.find("[any(my.page.ranks.rank,[\"Oro\",\"Plata\"])]"), std::string::npos) << q;

    Outcome badCycle;
    // The cycle is written without quotes, so the bracket in 1] would end the predicate early. The
    // call reports this through the failure callback.
    client->searchShareableDocuments(badCycle.callback(ZVJson{{"masterRef", "R1"}, {"lang", "es"}, {"page", 1},
                                                              {"pageSize", 20}, {"cycle", "1]"}, {"subCycleCalendar", "x"}}));
    ASSERT_TRUE(waitFor([&] { return badCycle.done(); }));
    EXPECT_EQ(badCycle.failures, 1) << "a cycle that is no number is refused";
}

TEST_F(ZVContentSearchTest, AnswersThatCannotBeReadReachTheFailureCallback) {
    const ZVJson filter{{"masterRef", "R1"}, {"lang", "es"}};
    struct Case {
        const char* name;
        CannedResponse answer;
        // No message here means that the failure callback is expected to receive no error object
        // at all, as for the answer without a body.
        std::optional<std::string> message;
    } cases[] = {
        {"not UTF-8", CannedResponse::text("\xff"), zvLocalized("error_internal_server")},
        {"no body", CannedResponse::empty(200), std::nullopt},
        {"error status", CannedResponse::json(R"({"message":"down"})", 503), std::string("down")},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Routing the same method and path again replaces the answer of the previous case.
        server.route("GET", "/cms/documents/search", c.answer);
        Outcome contact;
        client->fetchContactUs(contact.callback(filter));
        ASSERT_TRUE(waitFor([&] { return contact.done(); }));
        EXPECT_EQ(contact.failures, 1);
        // Turns the optional error into an optional text, so that one comparison covers both a
        // wrong message and an error that should not be there.
        EXPECT_EQ(contact.error ? std::optional<std::string>(contact.error->message) : std::nullopt, c.message);
    }
}

TEST_F(ZVContentSearchTest, TheMasterRecordItself) {
    server.route("GET", "/cms", CannedResponse::json(R"({"refs":[{"id":"master","ref":"R9"}]})"));
    std::atomic<bool> done{false};
    ZVContentCallback<ZVPrismicMaster> callback;
    // No failure callback is set, so a failed call would show up as a timeout of the wait below.
    callback.onSuccess = [&](const ZVPrismicMaster& m) {
        EXPECT_EQ(m.masterReference(), "R9");
        done = true;
    };
    client->fetchMasterRef(callback);
    ASSERT_TRUE(waitFor([&] { return done.load(); }));
}

TEST_F(ZVContentSearchTest, TrainingEventsCarryTheCountryButNoPaging) {
    server.route("GET", "/training/users/42/events", CannedResponse::json(R"({"data":[{"title":"T","url":"u"}]})"));
    ZVModelTrainingEventsRequest paging;
    // Paging is filled in so that the empty query and body checked at the end show it was left
    // out, not merely absent from the input.
    paging.page = 2;
    paging.page_size = 10;
    std::atomic<bool> done{false};
    ZVCallback<ZVModelTrainingEventsRequest, ZVModelTrainingEventsResponse> callback;
    callback.input = paging;
    callback.onSuccess = [&](const ZVModelTrainingEventsResponse& r) {
        // A fatal assertion leaves just the lambda. The flag then stays false and the wait below
        // fails too, which ends the test.
        ASSERT_TRUE(r.data);
        EXPECT_EQ((*r.data)[0].title, "T");
        done = true;
    };
    client->fetchTrainingEvents("42", callback);
    ASSERT_TRUE(waitFor([&] { return done.load(); }));
    auto sent = server.lastRequest();
    EXPECT_EQ(sent->header("country"), "ar");
    EXPECT_TRUE(sent->query.empty());
    EXPECT_TRUE(sent->body.empty());
}

// Keeps the reported texts. The lock guards the list because reports can arrive while the test
// thread is running; the test takes the same lock before it reads.
class Recorder final : public ZVEventReporter {
public:
    std::mutex m;
    std::vector<std::string> events;
    void report(const std::string& e) override {
        std::lock_guard lock(m);
        events.push_back(e);
    }
};

TEST_F(ZVContentSearchTest, TrainingSignOnPostsJSONAndReportsWithoutSecrets) {
    // With HML the keys ending in _debug are used. The address ends in a slash and the service
    // path is appended to it, giving /my/api/services/integrationLogin/sso.
    setEnvironment("HML", {{"malaysia_training_url_debug", server.url("/my/")}, {"malaysia_training_secret_debug", "s3cr3t"}});
    server.route("POST", "/my/api/services/integrationLogin/sso",
                 CannedResponse::json(R"({"Status":1,"Token":"tok-xyz","Url":"https://t","Message":"ok"})"));
    // The full name goes in as one text and is split by the model: the body checked below carries
    // Lopez as lastName.
    ZVModelMalaysiaTrainingRequest request("user-1", ZVModelUserData("Ana Lopez", "a@b.c", "ana", "c-1", ""));
    auto recorder = std::make_shared<Recorder>();
    std::atomic<bool> done{false};
    ZVCallback<ZVModelMalaysiaTrainingRequest, ZVModelMalaysiaTrainingResponse> callback;
    callback.input = request;
    callback.onSuccess = [&](const ZVModelMalaysiaTrainingResponse& r) {
        EXPECT_EQ(r.Url, "https://t");
        // The number 1 in the answer does not make Status true, and the call still counts as a
        // success.
        EXPECT_FALSE(r.Status);
        done = true;
    };
    client->trainingSSOLogin(recorder, callback);
    ASSERT_TRUE(waitFor([&] { return done.load(); }));
    auto sent = server.lastRequest();
    EXPECT_EQ(sent->header("Content-Type"), "application/json");
    auto body = ZVJson::parse(sent->body);
    EXPECT_EQ(body["userIdentifier"], "user-1");
    // The callback holds a copy of the request, so the local one still has the hash that must have
    // been sent.
    EXPECT_EQ(body["hashData"], request.hashData);
    EXPECT_EQ(body["genericData"]["lastName"], "Lopez");
    std::lock_guard lock(recorder->m);
    ASSERT_EQ(recorder->events.size(), 5u);
    EXPECT_EQ(recorder->events[0], "Request endpoint: " + server.url("/my/api/services/integrationLogin/sso"));
    EXPECT_EQ(recorder->events[1], "Request method: POST");
    // The first two events are compared word for word; the loop then checks that neither the hash
    // sent nor the token received appears in one of the five.
    for (const auto& e : recorder->events) {
        EXPECT_EQ(e.find(request.hashData), std::string::npos) << e;
        EXPECT_EQ(e.find("tok-xyz"), std::string::npos) << e;
    }
}

// The training sign-on's address is looked up once per environment kind and kept: a later change
// of the remote secrets does not move the sign-on, while "STG" counts as production.
TEST_F(ZVContentSearchTest, TrainingSignOnKeepsTheAddressItLookedUpFirst) {
    // Two different prefixes are offered and only the one under /prod/ is routed, so the path of
    // the request shows which key was chosen.
    setEnvironment("STG", {{"malaysia_training_url_prod", server.url("/prod/")},
                           {"malaysia_training_url_debug", server.url("/debug/")}});
    server.route("POST", "/prod/api/services/integrationLogin/sso",
                 CannedResponse::json(R"({"Status":1,"Token":"t","Url":"https://t","Message":"ok"})"));
    auto signOn = [&] {
        std::atomic<bool> done{false};
        ZVCallback<ZVModelMalaysiaTrainingRequest, ZVModelMalaysiaTrainingResponse> callback;
        callback.input = ZVModelMalaysiaTrainingRequest("user-1", ZVModelUserData("Ana Lopez", "a@b.c", "ana", "c-1", ""));
        callback.onSuccess = [&](const ZVModelMalaysiaTrainingResponse&) { done = true; };
        // A failure also ends the wait, so the result says only that an answer came. Where the
        // request went is judged by the path and the count at the end.
        callback.onFailure = [&](const std::optional<ZVNetworkError>&) { done = true; };
        client->trainingSSOLogin(nullptr, callback);
        return waitFor([&] { return done.load(); });
    };
    ASSERT_TRUE(signOn());
    // Nothing is routed under /moved/. Had the address been looked up again, the last request
    // would show that prefix.
    setEnvironment("STG", {{"malaysia_training_url_prod", server.url("/moved/")}});
    ASSERT_TRUE(signOn());
    ASSERT_EQ(server.requestCount(), 2u);
    EXPECT_EQ(server.lastRequest()->path, "/prod/api/services/integrationLogin/sso");
}

}  // namespace
}  // namespace Zadovov::zv_content_and_training_test
