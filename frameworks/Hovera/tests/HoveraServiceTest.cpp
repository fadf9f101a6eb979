// HoveraServiceTest.cpp — the shortcuts service over the shared URL session against servers on
// 127.0.0.1, and the environment read from the application's property list.
#include <gtest/gtest.h>

#include <cstdlib>

#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>

#include "HomeShortcuts.h"
#include "LocalBackend.h"

namespace hovera_service_test {

using namespace Hovera;
using sdk::test::CannedResponse;

namespace {

// Exercises the shortcuts service over real HTTP against local servers, then checks how the
// environment is chosen. The fixture points the production gateway setting at its own server,
// which works because the process runs in the production environment, as the last test asserts.
// The service tests call getShortcuts and run the main queue until the completion has been called,
// then examine the list or the request the server received. Completions may run on another thread,
// so a mutex or an atomic flag guards what they write.
class ShortcutsServiceTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("ZV_INFO_SHORTCUTS_SERVICE_URL_PRD", server.baseURL().c_str(), 1); }
    // Removed after each test, so a later one in the same process does not inherit the address of
    // a server that is gone.
    void TearDown() override { unsetenv("ZV_INFO_SHORTCUTS_SERVICE_URL_PRD"); }

    // The outer optional tells whether the completion ran, the inner one whether it brought a
    // list. That separates "no list" from "no answer".
    std::optional<std::optional<std::vector<Shortcut>>> fetch(Parameters parameters) {
        ShortcutsRepository repository(std::make_shared<Network>(sdk::URLSession::shared()));
        std::optional<std::optional<std::vector<Shortcut>>> out;
        std::mutex m;
        repository.getShortcuts(parameters, [&](std::optional<std::vector<Shortcut>> r) {
            std::lock_guard lock(m);
            // emplace fills the outer optional even when r is empty, so a "no list" answer also
            // ends the wait.
            out.emplace(std::move(r));
        });
        // The condition takes the same mutex as the completion, so out is not read while it is
        // being written. The completion refers to locals of this method, which is why it waits
        // before returning.
        sdk::test::runMainQueueUntil([&] {
            std::lock_guard lock(m);
            return out.has_value();
        });
        return out;
    }
    sdk::test::LocalServer server;
};

}  // namespace

TEST_F(ShortcutsServiceTest, AsksForTheUsersShortcutsWithoutHeadersAndReadsIconNamesWithHyphens) {
    // The extra member "x" shows that unknown keys do not make decoding fail.
    server.route("GET", "/shortcuts-service/shortcuts",
                 CannedResponse::json(R"({"shortcuts":[{"id":"a","title":"A","iconId":"outlined_content_book","firebaseId":"fa","x":1}]})"));
    // The lower-case profile and the country none are chosen for the query check below: they have
    // to arrive as "ZK" and as an empty value.
    auto result = fetch(Parameters{VizCommon::Country::none, Brand::varavo, "zk"});
    ASSERT_TRUE(result && *result);
    ASSERT_EQ((*result)->size(), 1u);
    EXPECT_EQ((**result)[0].iconId, "outlined-content-book");
    auto sent = server.lastRequest();
    // Pins the descending order of names as well as the values.
    EXPECT_EQ(sent->query, "profile=ZK&flavor=varavo&country=");
    EXPECT_FALSE(sent->hasHeader("x-api-key"));
    EXPECT_FALSE(sent->hasHeader("Authorization"));
}

TEST_F(ShortcutsServiceTest, EveryFailureReachesTheCallerAsNoList) {
    struct Case {
        const char* name;
        CannedResponse answer;
        bool list;
    };
    // Only the first answer counts as a list, although it has no entries. The server error sends
    // the same body with status 500, so there the status alone makes the difference. One entry
    // without a firebaseId is enough to lose the whole list.
    const Case cases[] = {
        {"empty list", CannedResponse::json(R"({"shortcuts":[]})"), true},
        {"no content", CannedResponse::empty(204), false},
        {"missing firebaseId", CannedResponse::json(R"({"shortcuts":[{"id":"a","title":"A","iconId":"i"}]})"), false},
        {"server error", CannedResponse::json(R"({"shortcuts":[]})", 500), false},
        {"not json", CannedResponse::text("nope"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The route is set again for each case, so one server gives all the answers in turn.
        server.route("GET", "/shortcuts-service/shortcuts", c.answer);
        auto result = fetch(Parameters{VizCommon::Country::peru, Brand::zodod, "GV"});
        // Asserts that the completion ran at all; the next line then checks whether it brought a
        // list.
        ASSERT_TRUE(result);
        EXPECT_EQ(result->has_value(), c.list);
    }
}

// Without a connection the service gives no list, even for parameters it answered before: the
// strip then shows its built-in shortcuts. Nothing of an earlier answer is kept.
TEST_F(ShortcutsServiceTest, WithoutAConnectionThereIsNoListEvenAfterAnAnswer) {
    const Parameters chile{VizCommon::Country::chile, Brand::zodod, "ZK"};
    server.route("GET", "/shortcuts-service/shortcuts",
                 CannedResponse::json(R"({"shortcuts":[{"id":"a","title":"Pedidos","iconId":"outlined_box","firebaseId":"my_orders"}]})"));
    // The first fetch has to succeed, or the missing list later would not show that an earlier
    // answer is not reused.
    auto given = fetch(chile);
    ASSERT_TRUE(given && *given);
    EXPECT_EQ((**given)[0].iconId, "outlined-box");
    // No server answers on this port: no connection.
    setenv("ZV_INFO_SHORTCUTS_SERVICE_URL_PRD", "http://127.0.0.1:1", 1);
    // The same parameters as before, so a list kept from the first answer would show up here.
    auto offline = fetch(chile);
    ASSERT_TRUE(offline);
    EXPECT_FALSE(offline->has_value());
    setenv("ZV_INFO_SHORTCUTS_SERVICE_URL_PRD", server.baseURL().c_str(), 1);
}

TEST(ShortcutsServiceLocalBackend, TheBundledBackEndAnswersTheShortcuts) {
    LocalBackend::Server backend(LocalBackend::LocalBackendConfig::defaults());
    std::string error;
    ASSERT_TRUE(backend.start(error)) << error;
    setenv("ZV_INFO_SHORTCUTS_SERVICE_URL_PRD", backend.baseURL().c_str(), 1);
    ShortcutsRepository repository(std::make_shared<Network>(sdk::URLSession::shared()));
    std::atomic<bool> done{false};
    std::optional<std::vector<Shortcut>> list;
    repository.getShortcuts(Parameters{VizCommon::Country::chile, Brand::zodod, "ZK"}, [&](std::optional<std::vector<Shortcut>> r) {
        list = std::move(r);
        // Set after the list is stored. The atomic flag orders the two, so the waiting thread sees
        // the finished list once it reads true.
        done = true;
    });
    sdk::test::runMainQueueUntil([&] { return done.load(); });
    // Cleared before the assertions, because a failing ASSERT leaves the test at once and would
    // skip a cleanup placed after it.
    unsetenv("ZV_INFO_SHORTCUTS_SERVICE_URL_PRD");
    ASSERT_TRUE(list);
    // The repository applies no filter by paths, so this counts everything the back end sent.
    EXPECT_EQ(list->size(), 6u);
    EXPECT_EQ(list->front().iconId, "outlined-action-newrequest");
}

TEST(ShortcutsServiceLocalBackend, ACountryWithShortcutsOfItsOwnGetsThemInItsLanguage) {
    LocalBackend::Server backend(LocalBackend::LocalBackendConfig::defaults());
    std::string error;
    ASSERT_TRUE(backend.start(error)) << error;
    setenv("ZV_INFO_SHORTCUTS_SERVICE_URL_PRD", backend.baseURL().c_str(), 1);
    ShortcutsRepository repository(std::make_shared<Network>(sdk::URLSession::shared()));
    // Waits for each answer before returning, so the two countries are asked one after the other.
    // A list that never came and a "no list" answer look alike here, and the ASSERT below fails
    // for both.
    auto fetch = [&](VizCommon::Country country) {
        std::atomic<bool> done{false};
        std::optional<std::vector<Shortcut>> list;
        repository.getShortcuts(Parameters{country, Brand::zodod, "ZK"}, [&](std::optional<std::vector<Shortcut>> r) {
            list = std::move(r);
            done = true;
        });
        sdk::test::runMainQueueUntil([&] { return done.load(); });
        return list;
    };
    const auto malaysia = fetch(VizCommon::Country::malaysia);
    const auto argentina = fetch(VizCommon::Country::argentina);
    unsetenv("ZV_INFO_SHORTCUTS_SERVICE_URL_PRD");
    ASSERT_TRUE(malaysia && argentina);
    // Equal sizes allow the entries to be compared by position: index 1 has to be the same
    // shortcut in both lists, with only its title differing.
    ASSERT_EQ(malaysia->size(), argentina->size());
    EXPECT_EQ((*malaysia)[1].title, "Orders");
    EXPECT_EQ((*argentina)[1].title, "Pedidos");
    EXPECT_EQ((*malaysia)[1].firebaseId, (*argentina)[1].firebaseId);  // the same entries, in her language
}

TEST(HoveraEnvironment, HmlSelectsDevelopmentQaHomologationAndEverythingElseProduction) {
    struct Case {
        std::optional<std::string> value;
        Environment expected;
    };
    // Lower-case forms are included because the comparison is exact: "HML" gives dev, while "hml"
    // gives prd like any unknown text, an empty one or none.
    const Case cases[] = {{"HML", Environment::dev},  {"QA", Environment::hml},     {"PRD", Environment::prd},
                          {"hml", Environment::prd},  {"qa", Environment::prd},     {"MOCKS", Environment::prd},
                          {"", Environment::prd},     {std::nullopt, Environment::prd}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.value_or("<none>"));
        EXPECT_EQ(environmentFromProperty(c.value), c.expected);
    }
    // The service tests rely on this, since they redirect only the production gateway.
    EXPECT_EQ(VizHome::shared().environment(), Environment::prd);
    EXPECT_FALSE(brand::fromRawValue("Zodod"));
}

}  // namespace hovera_service_test
