// DocumentDatabaseRouteTest.cpp — every bundled document, read through the document database's
// route, carries its fields in the types their readers decode: a user's switches as booleans
// and her texts as strings, a shortcut's and a filter's "order" as an integer, a shortcut's
// "platform" one of the platforms, a filter's "sendUserCode" a boolean and its "type" a kind.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "LocalBackend.h"
#include "StartedBackend.h"

namespace document_database_route_test {

namespace {

using Json = nlohmann::json;

class DocumentDatabaseRouteTest : public LocalBackendTest::BundledBackendTest {};

// The kind of a document by its path below the country: user, shortcut, filter, option.
std::string kindOf(const std::string& path) {
    std::vector<std::string> segments;
    std::size_t start = 0;
    for (auto end = path.find('/'); ; end = path.find('/', start)) {
        segments.push_back(path.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (segments.size() == 4 && segments[2] == "users") return "user";
    const std::string& collection = segments[segments.size() - 2];
    if (collection == "shortcuts") return "shortcut";
    if (collection == "filters") return "filter";
    if (collection == "options") return "option";
    if (collection == "tokens") return "token";
    return "other";
}

TEST_F(DocumentDatabaseRouteTest, EveryBundledDocumentCarriesTheTypesItsReaderDecodes) {
    const auto text = LocalBackend::readFixture(LocalBackend::LocalBackendConfig::defaults(), "docdb/documents.json");
    ASSERT_TRUE(text.has_value());
    const Json documents = Json::parse(*text, nullptr, false);
    ASSERT_TRUE(documents.is_object() && !documents.empty());

    // The typed value each field of a kind is stored as; a field not listed is not read.
    const std::map<std::string, std::map<std::string, std::set<std::string>>> types = {
        {"user", {{"termsAndConditionsAccepted", {"booleanValue"}}, {"termsAndConditionsDate", {"stringValue"}},
                  {"versionApp", {"stringValue"}}, {"newsNotificationEnable", {"booleanValue"}},
                  {"orderTrackingNotificationEnable", {"booleanValue"}}}},
        {"shortcut", {{"title", {"stringValue"}}, {"platform", {"stringValue"}}, {"order", {"integerValue"}}}},
        {"filter", {{"name", {"stringValue"}}, {"order", {"integerValue"}}, {"code", {"stringValue"}},
                    {"sendUserCode", {"booleanValue"}}, {"type", {"stringValue"}}, {"path", {"stringValue"}},
                    {"backendParameter", {"stringValue"}}}},
        {"option", {{"name", {"stringValue"}}, {"order", {"integerValue"}}, {"code", {"stringValue", "integerValue"}},
                    {"codes", {"mapValue"}}, {"time", {"stringValue"}}}},
    };
    const std::map<std::string, std::set<std::string>> texts = {
        {"platform", {"Todos", "App", "Web"}},
        {"type", {"singleOption", "multipleOption", "switchOption"}},
        {"time", {"day", "week", "month"}},
    };
    std::map<std::string, int> read;
    for (const auto& [path, plain] : documents.items()) {
        SCOPED_TRACE(path);
        const std::string kind = kindOf(path);
        ASSERT_TRUE(types.count(kind)) << "a document of no kind its readers know";
        auto res = client->Get(("/docdb/v1/documents/" + path).c_str());
        ASSERT_TRUE(res);
        ASSERT_EQ(res->status, 200) << res->body;
        const Json answer = Json::parse(res->body, nullptr, false);
        EXPECT_EQ(answer["name"], path);
        ASSERT_TRUE(answer["fields"].is_object()) << res->body;
        EXPECT_EQ(answer["fields"].size(), plain.size());
        for (const auto& [field, typed] : answer["fields"].items()) {
            SCOPED_TRACE(field);
            const auto& allowed = types.at(kind);
            ASSERT_TRUE(allowed.count(field)) << "a field no reader reads";
            ASSERT_TRUE(typed.is_object() && typed.size() == 1u) << typed.dump();
            EXPECT_TRUE(allowed.at(field).count(typed.begin().key())) << typed.dump();
            if (typed.begin().key() == "integerValue") {
                EXPECT_TRUE(typed["integerValue"].is_string()) << typed.dump();
            }
            if (auto known = texts.find(field); known != texts.end() && typed.contains("stringValue")) {
                EXPECT_TRUE(known->second.count(typed["stringValue"].get<std::string>())) << typed.dump();
            }
        }
        ++read[kind];
    }
    for (const char* kind : {"user", "shortcut", "filter", "option"}) EXPECT_GT(read[kind], 0) << kind;
}

}  // namespace

// What the database keeps of writes is bounded: a document past a megabyte is refused, so are new
// documents past those it keeps, while a document it holds is written still.
TEST_F(DocumentDatabaseRouteTest, WhatTheDatabaseKeepsOfWritesIsBounded) {
    const auto put = [&](const std::string& path, const std::string& note) {
        const Json body = {{"fields", {{"note", {{"stringValue", note}}}}}};
        auto res = client->Put("/docdb/v1/documents/" + path, body.dump(), "application/json");
        return res ? res->status : -1;
    };
    EXPECT_EQ(put("notes/large", std::string((std::size_t{1} << 20) + 1, 'x')), 400);
    auto missing = client->Get("/docdb/v1/documents/notes/large");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
    int taken = 0;
    for (int i = 0; i < 1001; ++i) {
        const int status = put("notes/n" + std::to_string(i), "nota");
        if (status != 200) {
            EXPECT_EQ(status, 429) << i;
            break;
        }
        ++taken;
    }
    EXPECT_EQ(taken, 1000);
    EXPECT_EQ(put("notes/one-more", "nota"), 429);
    EXPECT_EQ(put("notes/n0", "otra nota"), 200);
    const Json documents = Json::parse(LocalBackend::readFixture(LocalBackend::LocalBackendConfig::defaults(), "docdb/documents.json").value_or("{}"));
    ASSERT_FALSE(documents.empty());
    EXPECT_EQ(put(documents.begin().key(), "escrito"), 200);
}

// What a document holds is judged by the memory it is kept in once parsed, not by the length of
// its text: less than a megabyte of empty maps, which parses to many more, is refused; documents of
// almost a megabyte each are taken until what the written ones hold reaches the store's bound,
// far below the count it keeps; a document it holds is still written within it.
TEST_F(DocumentDatabaseRouteTest, WhatADocumentKeepsIsJudgedByItsMemory) {
    const auto put = [&](const std::string& path, int fields) {
        Json typed = Json::object();
        for (int i = 0; i < fields; ++i) typed["f" + std::to_string(i)] = {{"mapValue", Json::object()}};
        const std::string body = Json{{"fields", typed}}.dump();
        auto res = client->Put("/docdb/v1/documents/" + path, body, "application/json");
        return std::make_pair(res ? res->status : -1, body.size());
    };
    const auto [status, bytes] = put("notes/maps", 38000);
    EXPECT_LT(bytes, std::size_t{1} << 20);
    EXPECT_EQ(status, 400);
    int taken = 0;
    for (int i = 0; i < 200; ++i) {
        const int written = put("notes/m" + std::to_string(i), 2800).first;
        if (written != 200) {
            EXPECT_EQ(written, 429) << i;
            break;
        }
        ++taken;
    }
    EXPECT_GT(taken, 40);
    EXPECT_LT(taken, 100);
    EXPECT_EQ(put("notes/m0", 10).first, 200);
}

}  // namespace document_database_route_test
