// FirestoreTest.cpp — the document client against a local server that keeps documents in
// memory: reads, missing documents, ordered collections, replacing and merging writes, and
// failed or malformed answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>

#include <sdk/docdb/Firestore.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>

namespace firestore_test {

using namespace sdk::docdb;
using nlohmann::json;
using sdk::test::CannedResponse;
using sdk::test::LocalServer;
using sdk::test::RecordedRequest;

namespace {

// A document API over an in-memory map, enough for the client's tests.
class DocumentServer {
public:
    // Takes each request that has no route of its own, which lets a test override single paths
    // with `route` and leave the rest to the stored documents.
    explicit DocumentServer(LocalServer& server) {
        server.setCatchAll([this](const RecordedRequest& r) { return answer(r); });
    }
    // Stores a document directly, without a request, so tests can prepare data that does not
    // depend on the client's writes.
    void put(const std::string& path, DocumentData data) {
        std::lock_guard lock(mutex_);
        documents_[path] = std::move(data);
    }
    // Returns a copy made under the lock, so a test can inspect it while requests change the map.
    std::optional<DocumentData> get(const std::string& path) {
        std::lock_guard lock(mutex_);
        auto it = documents_.find(path);
        if (it == documents_.end()) return std::nullopt;
        return it->second;
    }

private:
    // Changes only the keys present in `from`. Two maps under the same key are merged in turn; in
    // any other pairing the new value replaces the old. Merging {orders: false} into {news: true,
    // orders: true} gives {news: true, orders: false}.
    static void merge(DocumentData& into, const DocumentData& from) {
        for (const auto& [key, value] : from) {
            auto it = into.find(key);
            if (it != into.end() && it->second.mapValue() && value.mapValue()) {
                // Merges into a copy of the nested map and then stores it back as a new value.
                DocumentData nested = *it->second.mapValue();
                merge(nested, *value.mapValue());
                it->second = FieldValue(std::move(nested));
            } else {
                into[key] = value;
            }
        }
    }

    // Builds the form the client's `readDocument` expects: the full path as "name" beside the
    // typed fields.
    static json document(const std::string& path, const DocumentData& data) {
        return json{{"name", path}, {"fields", wire::encodeFields(data)}};
    }

    // Answers by method and path: GET on an odd number of segments lists a collection, GET on an
    // even number reads one document, PUT and PATCH write. The lock is held until the answer is
    // built, so a request sees no half-made change.
    CannedResponse answer(const RecordedRequest& r) {
        const std::string prefix = std::string(Firestore::apiPath) + "/";
        if (r.path.rfind(prefix, 0) != 0) return CannedResponse::empty(404);
        std::string path = r.path.substr(prefix.size());
        // One more than the number of slashes: "countries/chile/users" has two slashes and three
        // segments, so it is a collection.
        auto segments = std::count(path.begin(), path.end(), '/') + 1;
        std::lock_guard lock(mutex_);
        if (r.method == "GET" && segments % 2 == 1) {
            std::string field = r.queryValue("orderBy").value_or("");
            bool descending = r.queryValue("direction") == std::optional<std::string>("desc");
            std::vector<std::pair<std::string, DocumentData>> found;
            for (const auto& [p, data] : documents_) {
                // Takes direct children only: the path has to start with the collection and a
                // slash, with no further slash behind that. When ordering, documents that lack the
                // field are left out, which also makes the `at` calls in the sort valid.
                if (p.rfind(path + "/", 0) == 0 && p.find('/', path.size() + 1) == std::string::npos &&
                    (field.empty() || data.count(field))) {
                    found.emplace_back(p, data);
                }
            }
            if (!field.empty()) {
                // Uses the client library's own `compare`, so the order across kinds is the one
                // that library defines. Documents with equal values stay in path order.
                std::stable_sort(found.begin(), found.end(), [&](const auto& a, const auto& b) {
                    int c = compare(a.second.at(field), b.second.at(field));
                    return descending ? c > 0 : c < 0;
                });
            }
            // Has to follow the sort, so that the limit keeps the first documents of the requested
            // order.
            if (auto limit = r.queryValue("limit")) found.resize(std::min<std::size_t>(found.size(), std::stoul(*limit)));
            json list = json::array();
            for (const auto& [p, data] : found) list.push_back(document(p, data));
            return CannedResponse::json(json{{"documents", list}}.dump());
        }
        if (r.method == "GET") {
            auto it = documents_.find(path);
            if (it == documents_.end()) return CannedResponse::json(R"({"error":{"message":"not found"}})", 404);
            return CannedResponse::json(document(path, it->second).dump());
        }
        if (r.method == "PUT" || r.method == "PATCH") {
            auto body = json::parse(r.body, nullptr, false);
            auto fields = wire::decodeFields(body.is_object() ? body.value("fields", json()) : json());
            // The discarded check is needed beside the decoder's result: a body that is not JSON
            // is passed on as null, which decodes successfully to no fields.
            if (body.is_discarded() || !fields) return CannedResponse::json(R"({"error":{"message":"bad body"}})", 400);
            // Creates an empty document when there is none, so a PATCH to a new path stores just
            // the given fields.
            auto& stored = documents_[path];
            if (r.method == "PUT") {
                stored = fields.value();
            } else {
                merge(stored, fields.value());
            }
            return CannedResponse::json(document(path, stored).dump());
        }
        return CannedResponse::empty(405);
    }

    std::mutex mutex_;
    std::map<std::string, DocumentData> documents_;
};

class FirestoreTest : public ::testing::Test {
protected:
    // Runs before each test, with a server and a database of its own, so neither writes nor the
    // endpoint carry over. The seeded document has a nested map for the merge test.
    void SetUp() override {
        ASSERT_TRUE(server.isRunning());
        db->configure(server.baseURL());
        documents.put("countries/chile/users/42", {{"termsAndConditionsAccepted", true},
                                                   {"versionApp", "2.1"},
                                                   {"settings", DocumentData{{"news", true}, {"orders", true}}}});
    }

    // Turns the asynchronous read into a plain call: it runs the main queue until the completion
    // has stored its result. The completion is delivered on that queue, so blocking the thread
    // instead would wait for good. It also checks that the completion runs on the main thread.
    sdk::Result<DocumentSnapshot, sdk::Error> get(const DocumentReference& ref) {
        std::optional<sdk::Result<DocumentSnapshot, sdk::Error>> outcome;
        bool onMain = false;
        ref.getDocument([&](auto result) {
            onMain = sdk::DispatchQueue::isMainThread();
            outcome.emplace(std::move(result));
        });
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return outcome.has_value(); }));
        EXPECT_TRUE(onMain);
        return std::move(*outcome);
    }
    sdk::Result<QuerySnapshot, sdk::Error> getAll(const Query& query) {
        std::optional<sdk::Result<QuerySnapshot, sdk::Error>> outcome;
        query.getDocuments([&](auto result) { outcome.emplace(std::move(result)); });
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return outcome.has_value(); }));
        return std::move(*outcome);
    }
    // Needs a separate `done` flag, because an empty error means success and so cannot show
    // whether the completion has run.
    std::optional<sdk::Error> set(const DocumentReference& ref, const DocumentData& data, bool merge) {
        bool done = false;
        std::optional<sdk::Error> error;
        ref.setData(data, merge, [&](std::optional<sdk::Error> e) {
            error = std::move(e);
            done = true;
        });
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return done; }));
        return error;
    }

    LocalServer server;
    // Declared after `server`, since members are built in that order and this one registers itself
    // there.
    DocumentServer documents{server};
    // A separate instance instead of the shared `Firestore::firestore()`, so configuring it
    // affects no other test.
    std::shared_ptr<Firestore> db = Firestore::make();
};

}  // namespace

TEST_F(FirestoreTest, ReadsADocumentWithTypedFields) {
    // Builds the path step by step, in turn through collections and documents; the other tests
    // pass it as one string.
    auto ref = db->collection("countries").document("chile").collection("users").document("42");
    EXPECT_EQ(ref.path(), "countries/chile/users/42");
    EXPECT_EQ(ref.parent().collectionID(), "users");
    auto result = get(ref);
    ASSERT_TRUE(result.isSuccess()) << result.error();
    const auto& snapshot = result.value();
    EXPECT_TRUE(snapshot.exists());
    EXPECT_EQ(snapshot.documentID(), "42");
    EXPECT_EQ(snapshot.get("termsAndConditionsAccepted")->boolValue(), true);
    EXPECT_EQ(*snapshot.get("versionApp")->stringValue(), "2.1");
    EXPECT_EQ(snapshot.get("settings")->mapValue()->at("news"), FieldValue(true));
    // A field the document does not have reads as empty, without an error.
    EXPECT_FALSE(snapshot.get("newsNotificationEnable").has_value());
    EXPECT_EQ(server.lastRequest()->path, "/docdb/v1/documents/countries/chile/users/42");
}

// Nothing is stored for user 7, so the server answers 404. The client makes that a success without
// data, and the document ID comes from the requested path.
TEST_F(FirestoreTest, AMissingDocumentIsASnapshotThatDoesNotExist) {
    auto result = get(db->document("countries/chile/users/7"));
    ASSERT_TRUE(result.isSuccess()) << result.error();
    EXPECT_FALSE(result.value().exists());
    EXPECT_FALSE(result.value().data().has_value());
    EXPECT_EQ(result.value().documentID(), "7");
}

TEST_F(FirestoreTest, ReadsACollectionOrderedByAFieldWithALimit) {
    // Seven segments, an odd number, so this names a collection; its documents have eight.
    const std::string filters = "countries/chile/profiles/CB/screens/orders/filters";
    documents.put(filters + "/late", {{"order", 2}, {"name", "Late"}});
    documents.put(filters + "/early", {{"order", 1}, {"name", "Early"}});
    documents.put(filters + "/last", {{"order", 3.5}, {"name", "Last"}});
    // Has no "order" field and must not show up in the ordered list.
    documents.put(filters + "/unordered", {{"name", "No order"}});
    // Lies two levels deeper. Its order of 0 would put it first if documents of nested collections
    // slipped in.
    documents.put(filters + "/early/options/a", {{"order", 0}});

    auto all = getAll(db->collection(filters).order("order"));
    ASSERT_TRUE(all.isSuccess()) << all.error();
    std::vector<std::string> ids;
    for (const auto& d : all.value().documents) ids.push_back(d.documentID());
    // The documents were stored under other keys than their order suggests, and 3.5 is a double
    // among integers, so the result shows sorting by number.
    EXPECT_EQ(ids, (std::vector<std::string>{"early", "late", "last"}));
    auto sent = server.lastRequest();
    EXPECT_EQ(sent->queryValue("orderBy"), "order");
    EXPECT_EQ(sent->queryValue("direction"), "asc");

    // Descending gives 3.5, 2, 1, and the limit of 2 keeps "last" and "late".
    auto top = getAll(db->collection(filters).order("order", true).limit(2));
    ASSERT_TRUE(top.isSuccess()) << top.error();
    ASSERT_EQ(top.value().count(), 2u);
    EXPECT_EQ(top.value().documents[0].documentID(), "last");
    EXPECT_EQ(server.lastRequest()->queryValue("limit"), "2");

    // A collection without documents is a success with an empty list, not a missing item.
    auto empty = getAll(db->collection("countries/chile/profiles/CB/shortcuts"));
    ASSERT_TRUE(empty.isSuccess());
    EXPECT_TRUE(empty.value().isEmpty());
}

// A write without merge leaves nothing of the old document: the accepted terms and the settings
// are gone afterwards.
TEST_F(FirestoreTest, SetDataReplacesTheDocument) {
    auto ref = db->document("countries/chile/users/42");
    ASSERT_FALSE(set(ref, {{"versionApp", "3.0"}}, false).has_value());
    EXPECT_EQ(server.lastRequest()->method, "PUT");
    EXPECT_EQ(documents.get("countries/chile/users/42"), (DocumentData{{"versionApp", "3.0"}}));
}

// Sends one changed field, one new field and part of a nested map. The field that was not sent and
// the sibling "news" inside "settings" have to survive.
TEST_F(FirestoreTest, AMergeWriteChangesOnlyTheGivenFields) {
    auto ref = db->document("countries/chile/users/42");
    ASSERT_FALSE(set(ref, {{"versionApp", "3.0"}, {"settings", DocumentData{{"orders", false}}},
                           {"termsAndConditionsDate", "1709251200.5"}}, true)
                     .has_value());
    EXPECT_EQ(server.lastRequest()->method, "PATCH");
    auto stored = documents.get("countries/chile/users/42");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, (DocumentData{{"termsAndConditionsAccepted", true},
                                     {"versionApp", "3.0"},
                                     {"termsAndConditionsDate", "1709251200.5"},
                                     {"settings", DocumentData{{"news", true}, {"orders", false}}}}));
    // A merge into a document that does not exist yet creates it.
    ASSERT_FALSE(set(db->document("countries/chile/users/42/tokens/ios"), {{"tok-1", true}}, true).has_value());
    EXPECT_EQ(documents.get("countries/chile/users/42/tokens/ios"), (DocumentData{{"tok-1", true}}));
}

// Checks the mapping from status to code, then the message, then a server that cannot be reached.
TEST_F(FirestoreTest, AFailedWriteIsReported) {
    struct Case {
        const char* name;
        CannedResponse response;
        long code;
    };
    const Case cases[] = {
        {"server error", CannedResponse::json(R"({"error":{"message":"disk full"}})", 500), ErrorCode::unavailable},
        {"forbidden", CannedResponse::empty(403), ErrorCode::permissionDenied},
        {"rejected", CannedResponse::empty(400), ErrorCode::invalidArgument},
        {"conflict", CannedResponse::empty(409), ErrorCode::unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts a fixed answer in front of the document store for this one method and path; each
        // round sets the next case.
        server.route("PATCH", "/docdb/v1/documents/countries/chile/users/42", c.response);
        auto error = set(db->document("countries/chile/users/42"), {{"versionApp", "9"}}, true);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->domain, errorDomain);
        EXPECT_EQ(error->code, c.code);
    }
    // The 409 answer of the last round is still in place. Its body is empty, so the error falls
    // back to the general message with the status.
    auto error = set(db->document("countries/chile/users/42"), {{"versionApp", "9"}}, true);
    EXPECT_EQ(error->localizedDescription, "The document database answered with the HTTP status 409.");

    std::string base = server.baseURL();
    // With the server stopped there is no HTTP status at all, so this takes the transport path,
    // which gives the same `unavailable` code as a 500.
    server.stop();
    auto offline = set(db->document("countries/chile/users/42"), {{"versionApp", "9"}}, true);
    ASSERT_TRUE(offline.has_value());
    EXPECT_EQ(offline->code, ErrorCode::unavailable);
}

// Each answer here arrives as a response but cannot be used: broken JSON, an untyped field, a name
// other than the requested one, a missing list, a document without a name. All have to end as
// `dataLoss`, not as an empty result.
TEST_F(FirestoreTest, MalformedAnswersAreErrors) {
    struct Case {
        const char* name;
        const char* path;
        CannedResponse response;
        bool collection;
    };
    const Case cases[] = {
        {"not JSON", "/docdb/v1/documents/countries/chile/users/42", CannedResponse::text("<html>"), false},
        {"untyped fields", "/docdb/v1/documents/countries/chile/users/42",
         CannedResponse::json(R"({"name":"countries/chile/users/42","fields":{"versionApp":"2.1"}})"), false},
        {"another document", "/docdb/v1/documents/countries/chile/users/42",
         CannedResponse::json(R"({"name":"countries/chile/users/43","fields":{}})"), false},
        {"no documents list", "/docdb/v1/documents/countries/chile/users", CannedResponse::json(R"({"docs":[]})"), true},
        {"document without name", "/docdb/v1/documents/countries/chile/users",
         CannedResponse::json(R"({"documents":[{"fields":{}}]})"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("GET", c.path, c.response);
        // Collects the error from either branch, since the two reads have different result types
        // and the checks below are the same.
        sdk::Error error;
        if (c.collection) {
            auto result = getAll(db->collection("countries/chile/users"));
            ASSERT_TRUE(result.isFailure());
            error = result.error();
        } else {
            auto result = get(db->document("countries/chile/users/42"));
            ASSERT_TRUE(result.isFailure());
            error = result.error();
        }
        EXPECT_EQ(error.domain, errorDomain);
        EXPECT_EQ(error.code, ErrorCode::dataLoss);
    }
}

// Wrong paths are refused before a request is built, yet the error still arrives through the
// completion like any other.
TEST_F(FirestoreTest, PathsOfTheWrongKindFailWithoutARequest) {
    // Three segments name a collection, so reading them as a document fails.
    auto document = get(db->document("countries/chile/users"));
    ASSERT_TRUE(document.isFailure());
    EXPECT_EQ(document.error().code, ErrorCode::invalidArgument);
    // Splits into three parts and would pass as a collection by count; the empty middle part is
    // what fails it.
    auto collection = getAll(db->collection("countries//users"));
    ASSERT_TRUE(collection.isFailure());
    EXPECT_EQ(collection.error().code, ErrorCode::invalidArgument);
    auto write = set(db->document(""), {{"a", 1}}, false);
    ASSERT_TRUE(write.has_value());
    EXPECT_EQ(write->code, ErrorCode::invalidArgument);
    // Shows that none of the three attempts reached the server.
    EXPECT_EQ(server.requestCount(), 0u);

    auto unconfigured = Firestore::make();
    std::optional<sdk::Error> error;
    bool done = false;
    // The path "a/b" is a valid document path, so the missing endpoint is the only thing left to
    // fail.
    unconfigured->document("a/b").setData({{"x", 1}}, true, [&](std::optional<sdk::Error> e) {
        error = e;
        done = true;
    });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return done; }));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->code, ErrorCode::notConfigured);
}

}  // namespace firestore_test
