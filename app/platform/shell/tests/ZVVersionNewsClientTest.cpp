// ZVVersionNewsClientTest.cpp — the version news through the real transport against the local
// back end's content service: the master reference, the search, and what failures become.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include <LocalBackend.h>
#include <sdk/testing/Testing.h>

#include "platform/shell/ZVVersionNewsClient.h"

namespace Zadovov::zv_version_news_client_test {
namespace {

// Runs the news client against a local server started anew for each fixture test, and turns its
// callbacks into plain return values. A test builds a client for a service path, passes the call
// to await, and gets the optional the client answered with. The path encoding test needs no server
// and stands outside the fixture.
struct VersionNewsFixture : ::testing::Test {
    void SetUp() override {
        server = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        ASSERT_TRUE(server->start(error)) << error;
    }
    // An empty path yields an empty base address, not the server's root; this is how the "no
    // address" case is made.
    ZVVersionNewsClient client(std::string path) {
        auto base = path.empty() ? std::string() : server->baseURL() + path;
        return ZVVersionNewsClient([base] { return base; });
    }
    // T has to be named by the caller, as it cannot be deduced from a lambda. The main queue is
    // run until the callback has filled the locals.
    template <class T>
    std::optional<T> await(const std::function<void(std::function<void(std::optional<T>)>)>& call) {
        bool done = false;
        std::optional<T> out;
        call([&](std::optional<T> value) {
            out = std::move(value);
            done = true;
        });
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return done; }));
        return out;
    }
    std::unique_ptr<LocalBackend::Server> server;
};

TEST_F(VersionNewsFixture, ReadsTheMasterReferenceThenCountsTheNewsOfTheVersion) {
    auto news = client("/cms");
    auto ref = await<std::string>([&](auto done) { news.fetchMasterRef(done); });
    // Fatal, since the search below dereferences the reference.
    ASSERT_EQ(ref, "local-master-ref");
    auto pages = await<int>([&](auto done) { news.searchVersionNews(*ref, "2.1", done); });
    EXPECT_EQ(pages, 1);
}

TEST_F(VersionNewsFixture, FailuresAnswerNothing) {
    struct Case {
        const char* name;
        std::string path;
        std::string ref;
    };
    const Case cases[] = {
        {"unknown reference", "/cms", "not-a-ref"},
        {"no such service", "/nothing-here", "local-master-ref"},
        {"no address", "", "local-master-ref"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto news = client(c.path);
        // A failed search answers no value, which stays distinct from a count of 0.
        EXPECT_EQ(await<int>([&](auto done) { news.searchVersionNews(c.ref, "2.1", done); }), std::nullopt);
        // The "/cms" case fails only through its reference; the master reference itself can be
        // read there.
        if (c.path != "/cms") {
            EXPECT_EQ(await<std::string>([&](auto done) { news.fetchMasterRef(done); }), std::nullopt);
        }
    }
}

TEST(ZVVersionNewsClient, TheSearchPathEncodesEveryValue) {
    const auto path = ZVVersionNewsClient::searchPath("a&b=c", "2.1\"]");
    EXPECT_EQ(path.rfind("/documents/search?q=", 0), 0u);
    EXPECT_NE(path.find("whats_new"), std::string::npos);
    // Left raw, the & would end the ref value after "a" and make "b=c" a parameter of its own.
    EXPECT_NE(path.find("&ref=a%26b%3Dc"), std::string::npos);
    EXPECT_NE(path.find("2.1%22%5D"), std::string::npos);
    EXPECT_EQ(path.find('"'), std::string::npos);
}

}  // namespace
}  // namespace Zadovov::zv_version_news_client_test
