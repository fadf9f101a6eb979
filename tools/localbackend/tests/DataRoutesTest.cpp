// DataRoutesTest.cpp — the remote-configuration document and the document-database API of the
// local back end over real HTTP: fixtures, the write overlay, ordering and bad requests.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sdk/testing/Testing.h>

#include "LocalBackend.h"

namespace data_routes_test {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Creates the missing folders first, since opening a file for writing doesn't. The stream is a
// temporary, so the text is flushed and the file closed by the end of the statement, before a
// server can look for it.
void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// Gives the whole file as it is, or an empty string when it can't be opened.
std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Keys are document paths, collection and document names in turn. The orders 1, 1.5 and 2 mix
// integers with a fraction, one filter has no order, `a/options/x` lies in a sub-collection, and
// `../outside/1` is no valid path. A test compares the file with this text byte for byte.
constexpr const char* kDocuments = R"({
  "countries/chile/users/1": {"versionApp": "2.1", "count": 3, "ratio": 0.5,
                              "settings": {"news": true, "orders": true}, "tags": ["a"]},
  "countries/chile/profiles/CB/screens/orders/filters/b": {"order": 2, "name": "B"},
  "countries/chile/profiles/CB/screens/orders/filters/a": {"order": 1, "name": "A"},
  "countries/chile/profiles/CB/screens/orders/filters/c": {"order": 1.5, "name": "C"},
  "countries/chile/profiles/CB/screens/orders/filters/none": {"name": "No order"},
  "countries/chile/profiles/CB/screens/orders/filters/a/options/x": {"order": 0},
  "../outside/1": {"x": 1}
})";

// GoogleTest makes a new object of this class for each test, so each one starts its own server
// over fixtures written anew, and what one test writes or removes doesn't reach the next.
class DataRoutesTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixtures = sdk::test::makeTempDir("fixtures");
        writeFile(fs::path(fixtures) / "remoteconfig" / "config.json", R"({"entries":{"minimum_version":"2.1"}})");
        writeFile(fs::path(fixtures) / "docdb" / "documents.json", kDocuments);
        LocalBackend::LocalBackendConfig config;
        config.fixturesRoot = fixtures;
        server = std::make_unique<LocalBackend::Server>(config);
        std::string error;
        // If the start fails, this ends the set-up and GoogleTest skips the test's body, so no
        // test runs with a null `client`.
        ASSERT_TRUE(server->start(error)) << error;
        client = std::make_unique<httplib::Client>("127.0.0.1", server->port());
    }

    // Uses EXPECT with an explicit return because ASSERT works only in functions that return
    // nothing. Without an answer the result is JSON null; a body that isn't JSON gives a discarded
    // value.
    json get(const std::string& path, int expectedStatus = 200) {
        auto res = client->Get(path);
        EXPECT_TRUE(res);
        if (!res) return nullptr;
        EXPECT_EQ(res->status, expectedStatus) << path;
        return json::parse(res->body, nullptr, false);
    }
    json send(const std::string& method, const std::string& path, const std::string& body, int expectedStatus = 200) {
        // Any method other than "PUT" is sent as a PATCH.
        auto res = method == "PUT" ? client->Put(path, body, "application/json") : client->Patch(path, body, "application/json");
        EXPECT_TRUE(res);
        if (!res) return nullptr;
        EXPECT_EQ(res->status, expectedStatus) << path;
        return json::parse(res->body, nullptr, false);
    }

    std::string fixtures;
    // Declared before `client`, so it is destroyed after it: the connection goes first, then the
    // server.
    std::unique_ptr<LocalBackend::Server> server;
    std::unique_ptr<httplib::Client> client;
};

}  // namespace

TEST_F(DataRoutesTest, ServesTheRemoteConfigurationDocument) {
    EXPECT_EQ(get("/remote-config/v1/config"), json::parse(R"({"entries":{"minimum_version":"2.1"}})"));
    // The server keeps running and has already served this document once, so the 404 below shows
    // that it doesn't answer from a copy kept in memory.
    fs::remove(fs::path(fixtures) / "remoteconfig" / "config.json");
    EXPECT_TRUE(get("/remote-config/v1/config", 404).contains("error"));
}

TEST_F(DataRoutesTest, TheBundledRemoteConfigurationHoldsTheKeysTheApplicationReads) {
    // Reads the fixtures of the default configuration, not the temporary ones of this class, and
    // without HTTP.
    auto text = LocalBackend::readFixture(LocalBackend::LocalBackendConfig::defaults(), "remoteconfig/config.json");
    ASSERT_TRUE(text.has_value());
    auto document = json::parse(*text, nullptr, false);
    ASSERT_TRUE(document.is_object());
    for (const char* key : {"minimum_version", "request_rating", "display_stories", "app_enable_login_module",
                            "app_cb_beta_tester_list", "ENABLE_IOS", "show_mgm_banner"}) {
        SCOPED_TRACE(key);
        // Must come before the value is read: indexing a missing key of a non-const JSON object
        // would add it as null.
        ASSERT_TRUE(document["entries"].contains(key));
        EXPECT_TRUE(document["entries"][key].is_string());
    }
    auto documents = LocalBackend::readFixture(LocalBackend::LocalBackendConfig::defaults(), "docdb/documents.json");
    ASSERT_TRUE(documents.has_value());
    EXPECT_TRUE(json::parse(*documents, nullptr, false).is_object());
}

TEST_F(DataRoutesTest, ReadsFixtureDocumentsWithTypedFields) {
    auto document = get("/docdb/v1/documents/countries/chile/users/1");
    EXPECT_EQ(document["name"], "countries/chile/users/1");
    EXPECT_EQ(document["fields"]["versionApp"], json::parse(R"({"stringValue":"2.1"})"));
    // Integers travel as text, 3 as `"3"`, while the fraction below stays a JSON number.
    EXPECT_EQ(document["fields"]["count"], json::parse(R"({"integerValue":"3"})"));
    EXPECT_EQ(document["fields"]["ratio"], json::parse(R"({"doubleValue":0.5})"));
    EXPECT_EQ(document["fields"]["settings"]["mapValue"]["fields"]["news"], json::parse(R"({"booleanValue":true})"));
    EXPECT_EQ(document["fields"]["tags"], json::parse(R"({"arrayValue":{"values":[{"stringValue":"a"}]}})"));
    EXPECT_TRUE(get("/docdb/v1/documents/countries/chile/users/2", 404).contains("error"));
}

TEST_F(DataRoutesTest, ListsACollectionOrderedAndLimited) {
    auto names = [](const json& answer) {
        std::vector<std::string> out;
        // Keeps what follows the last slash, so
        // `countries/chile/profiles/CB/screens/orders/filters/a` becomes `a`.
        for (const auto& d : answer["documents"]) out.push_back(d["name"].get<std::string>().substr(d["name"].get<std::string>().rfind('/') + 1));
        return out;
    };
    const std::string filters = "/docdb/v1/documents/countries/chile/profiles/CB/screens/orders/filters";
    // 1.5 has to fall between 1 and 2, so integers and fractions are compared as numbers. The
    // document without an `order` is left out of an ordered list.
    EXPECT_EQ(names(get(filters + "?orderBy=order&direction=asc")), (std::vector<std::string>{"a", "c", "b"}));
    // The limit applies after the sorting: descending gives b, c, a, and the first two remain.
    EXPECT_EQ(names(get(filters + "?orderBy=order&direction=desc&limit=2")), (std::vector<std::string>{"b", "c"}));
    // Without an order every direct child is listed, sub-collections left out.
    EXPECT_EQ(get(filters)["documents"].size(), 4u);
    // A collection without documents is an empty list with status 200, unlike a missing document,
    // which is 404.
    EXPECT_EQ(get("/docdb/v1/documents/countries/peru/users")["documents"], json::array());
    get(filters + "?limit=many", 400);
}

TEST_F(DataRoutesTest, WritesGoToTheOverlayAndMergeOnlyTheGivenFields) {
    const std::string path = "/docdb/v1/documents/countries/chile/users/1";
    // The merge goes into nested maps as well: only `orders` is sent inside `settings`, and `news`
    // beside it must survive.
    auto merged = send("PATCH", path, R"({"fields":{"versionApp":{"stringValue":"3.0"},
        "settings":{"mapValue":{"fields":{"orders":{"booleanValue":false}}}}}})");
    EXPECT_EQ(merged["fields"]["versionApp"]["stringValue"], "3.0");
    EXPECT_EQ(merged["fields"]["count"]["integerValue"], "3");
    EXPECT_EQ(merged["fields"]["settings"]["mapValue"]["fields"]["news"]["booleanValue"], true);
    EXPECT_EQ(merged["fields"]["settings"]["mapValue"]["fields"]["orders"]["booleanValue"], false);
    EXPECT_EQ(get(path), merged);

    // A PUT drops all the earlier fields. A null value is stored as a field of its own; it doesn't
    // delete one.
    auto replaced = send("PUT", path, R"({"fields":{"only":{"nullValue":null}}})");
    EXPECT_EQ(replaced["fields"], json::parse(R"({"only":{"nullValue":null}})"));
    // A PATCH also creates a document that wasn't there, even below `users/9`, which has no
    // document itself.
    send("PATCH", "/docdb/v1/documents/countries/chile/users/9/tokens/ios", R"({"fields":{"tok":{"booleanValue":true}}})");
    EXPECT_EQ(get("/docdb/v1/documents/countries/chile/users/9/tokens/ios")["fields"]["tok"]["booleanValue"], true);
    // The fixture file is never written.
    EXPECT_EQ(readFile(fs::path(fixtures) / "docdb" / "documents.json"), kDocuments);
}

TEST_F(DataRoutesTest, RejectsBadWrites) {
    const std::string path = "/docdb/v1/documents/countries/chile/users/1";
    send("PATCH", path, "not json", 400);
    send("PATCH", path, R"({"fields":{"versionApp":"plain"}})", 400);
    // The text of an integer must be a number to its end; `12x` isn't cut to 12.
    send("PATCH", path, R"({"fields":{"n":{"integerValue":"12x"}}})", 400);
    // Nanoseconds must be an integer from 0 to 999999999, and seconds a required integer. The last
    // value is 2^64 - 1, above the signed 64-bit maximum of 9223372036854775807.
    for (const char* timestamp : {R"({"seconds":1,"nanos":0.5})", R"({"seconds":1,"nanos":"5"})", R"({"seconds":1,"nanos":-1})",
                                  R"({"seconds":1,"nanos":1000000000})", R"({"seconds":1.5})", R"({"nanos":1})",
                                  R"({"seconds":18446744073709551615})"}) {
        SCOPED_TRACE(timestamp);
        send("PATCH", path, std::string(R"({"fields":{"at":{"timestampValue":)") + timestamp + "}}}", 400);
    }
    // Three segments name a collection, not a document. The next path has four, but one of them is
    // empty.
    send("PUT", "/docdb/v1/documents/countries/chile/users", R"({"fields":{}})", 400);
    send("PUT", "/docdb/v1/documents/countries//users/1", R"({"fields":{}})", 400);
    // Nothing changed, and the collection still lists in order.
    EXPECT_EQ(get(path)["fields"]["versionApp"]["stringValue"], "2.1");
    // Has to come before the valid timestamp is written on the next line, which adds this very
    // field.
    EXPECT_FALSE(get(path)["fields"].contains("at"));
    send("PATCH", path, R"({"fields":{"at":{"timestampValue":{"seconds":1,"nanos":5}}}})", 200);
    // Ordering by a timestamp works once one is stored, and `users/1` is the only user there is.
    EXPECT_EQ(get("/docdb/v1/documents/countries/chile/users?orderBy=at")["documents"].size(), 1u);
    // A fixture entry whose path is not a valid document path is not served.
    get("/docdb/v1/documents/outside/1", 404);
}

}  // namespace data_routes_test
