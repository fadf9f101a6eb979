// ZVDocumentStoreClientTest.cpp — the client through the real document API of the local back
// end: paths from the stored country and profile, field defaults, merge writes, shortcuts and
// filters.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include <LocalBackend.h>
#include <sdk/foundation/Clock.h>

#include "ShellTestSupport.h"
#include "platform/shell/ZVDocumentStoreClient.h"
#include "platform/shell/ZVPersistencyCoordinator.h"

namespace Zadovov::zv_document_store_client_test {
namespace {

// Runs ZVDocumentStoreClient against a local server seeded with these documents, so that paths,
// defaults and merging are checked through real requests. The keys are full document paths, and
// the client builds the same paths from the country and profile saved in the preferences. Read
// results arrive through the main queue, so await pumps it until the callback has run. Writes are
// sent without a callback, so the tests poll the documents through read until the change shows.
constexpr const char* kDocuments = R"({
  "countries/chile/users/1": {"termsAndConditionsAccepted": true, "versionApp": "2.1.0", "newsNotificationEnable": false,
                              "other": "kept"},
  "countries/chile/users/2": {"termsAndConditionsAccepted": "yes", "versionApp": 210},
  "countries/none/users/1": {"termsAndConditionsAccepted": false},
  "countries/chile/profiles/ZK/shortcuts/orders": {"title": "Pedidos", "platform": "Todos", "order": 2},
  "countries/chile/profiles/ZK/shortcuts/metrics": {"title": "Indicadores", "platform": "App", "order": 1},
  "countries/chile/profiles/ZK/shortcuts/web": {"title": "Sitio", "platform": "Web", "order": 3},
  "countries/chile/profiles/ZK/shortcuts/noOrder": {"title": "Sin orden", "platform": "App"},
  "countries/chile/profiles/ZK/screens/orders/filters/state": {"name": "Estado", "order": 2, "path": "elsewhere"},
  "countries/chile/profiles/ZK/screens/orders/filters/period": {"name": "Periodo", "order": 1},
  "countries/chile/profiles/ZK/screens/orders/filters/state/options/b": {"name": "Cerrado", "order": 2},
  "countries/chile/profiles/ZK/screens/orders/filters/state/options/a": {"name": "Abierto", "order": 1}
})";

class DocumentStoreFixture : public ::testing::Test {
protected:
    // The order matters: the documents are written before the server starts on that directory, the
    // server's address is asked for once it runs, and the database and client are built on that
    // address.
    void SetUp() override {
        auto fixtures = sdk::test::makeTempDir("fixtures");
        std::filesystem::create_directories(fixtures + "/docdb");
        std::ofstream(fixtures + "/docdb/documents.json") << kDocuments;
        auto config = LocalBackend::LocalBackendConfig::defaults();
        config.fixturesRoot = fixtures;
        server = std::make_unique<LocalBackend::Server>(config);
        std::string error;
        ASSERT_TRUE(server->start(error)) << error;
        // The Chile table gives "country" as Chile and the language table gives it as none,
        // matching the countries/chile and countries/none branches of the documents.
        bundle.writeCountryTable("CL", {{"country", "Chile"}});
        bundle.writeLanguageTable("es", {{"country", "none"}});
        database = sdk::docdb::Firestore::make(server->baseURL());
        // The lambda reads storedUser each time it is called, so a test can change or clear the
        // user after the client exists.
        client = std::make_unique<ZVDocumentStoreClient>(database, [this] { return storedUser; });
        ZVPersistencyCoordinator::save(sdk::PropertyValue("chile"), ZVPersistencyKey::country);
        // Saved in lower case while the document paths say ZK, so the shortcut and filter tests
        // also cover the change to upper case.
        ZVPersistencyCoordinator::save(sdk::PropertyValue("zk"), ZVPersistencyKey::profile);
    }

    // Turns a callback call into a return value: the callback fills out while the main queue is
    // pumped. If it never comes, the expectation fails and T{} is returned so the test can go on.
    // For an optional T that equals "absent", so the recorded failure is what tells the two apart.
    template <class T>
    T await(const std::function<void(std::function<void(T)>)>& call) {
        std::optional<T> out;
        call([&](T value) { out = std::move(value); });
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return out.has_value(); }));
        return out.value_or(T{});
    }

    // Reads through the database and not through the client, so written data is checked
    // independently of the client's own reading. A missing document and a failed read both give an
    // empty map; test with count before using at.
    sdk::docdb::DocumentData read(const std::string& path) {
        auto snapshot = await<std::optional<sdk::docdb::DocumentSnapshot>>([&](auto done) {
            database->document(path).getDocument([done](auto result) {
                done(result ? std::optional(result.value()) : std::nullopt);
            });
        });
        return snapshot && snapshot->data() ? *snapshot->data() : sdk::docdb::DocumentData{};
    }

    // Members are destroyed in reverse order, so the client and the database go before the server
    // they talk to, and the bundle goes last.
    ZadovovTest::ScopedMainBundle bundle;
    std::unique_ptr<LocalBackend::Server> server;
    std::shared_ptr<sdk::docdb::Firestore> database;
    std::unique_ptr<ZVDocumentStoreClient> client;
    std::optional<std::int64_t> storedUser = 1;
};

TEST_F(DocumentStoreFixture, ReadsTheUserDocumentWithItsDefaults) {
    EXPECT_EQ(client->usersCollection().path(), "countries/chile/users");
    using Flag = std::optional<bool>;
    using Text = std::optional<std::string>;
    EXPECT_EQ(await<Flag>([&](auto done) { client->fetchTermsAccepted(1, done); }), true);
    EXPECT_EQ(await<Flag>([&](auto done) { client->fetchTermsAccepted(2, done); }), false);  // a string reads as false
    // No document gives no answer at all, unlike the false for user 2, whose document exists with
    // an unusable value.
    EXPECT_EQ(await<Flag>([&](auto done) { client->fetchTermsAccepted(99, done); }), std::nullopt);
    EXPECT_EQ(await<Text>([&](auto done) { client->fetchVersionApp(1, done); }), "2.1.0");
    // The version is the number 210 here; unlike the flag, text of the wrong type reads as absent
    // and gets no default.
    EXPECT_EQ(await<Text>([&](auto done) { client->fetchVersionApp(2, done); }), std::nullopt);
    auto settings = await<std::optional<ZVNotificationSettings>>([&](auto done) { client->fetchNotificationSettings(1, done); });
    // User 1 stores false for news and nothing for the other setting, and a missing setting counts
    // as on. User 2 stores neither, hence true for both below.
    EXPECT_EQ(settings, (ZVNotificationSettings{false, true}));
    settings = await<std::optional<ZVNotificationSettings>>([&](auto done) { client->fetchNotificationSettings(2, done); });
    EXPECT_EQ(settings, (ZVNotificationSettings{true, true}));
}

TEST_F(DocumentStoreFixture, AStoredCountryThatNamesNoCountryUsesTheNoneDocument) {
    // The client built in SetUp is reused, so the country is looked up on use and not remembered.
    ZVPersistencyCoordinator::save(sdk::PropertyValue("atlantis"), ZVPersistencyKey::country);
    EXPECT_EQ(client->usersCollection().path(), "countries/none/users");
    // User 1 has accepted under chile but not under none, so false shows which document was read.
    EXPECT_EQ(await<std::optional<bool>>([&](auto done) { client->fetchTermsAccepted(1, done); }), false);
}

TEST_F(DocumentStoreFixture, WritesMergeIntoTheDocuments) {
    // Must be in place before saveTermsAcceptance, which stamps the current time; the date is
    // stored as the text of these seconds, "1704067200.5".
    sdk::test::ScopedManualClock clock(sdk::Date{1704067200.5});
    // The fixture has no user 3, so this write has to create the document.
    client->saveTermsAcceptance(3);
    client->saveAppVersion("2.2.0", 1);
    // Both tokens are fields of the same tokens/ios document, true for active and false for
    // inactive. Without merging, one write would erase the other.
    client->activatePushToken("tokenA", 1);
    client->deactivatePushToken("tokenB", 1);
    // The first argument is the kind of setting, not a user: 1 is order tracking. The user comes
    // from storedUser.
    client->updateNotificationSetting(1, false);
    client->updateNotificationSetting(7, false);  // no such kind: nothing written
    // Each write is its own request, landing in any order: wait for every one of them.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] {
        // Fields appear one by one as the writes land, so count guards each at, which throws on a
        // missing key.
        auto written = read("countries/chile/users/1");
        return read("countries/chile/users/1/tokens/ios").size() == 2 && written.count("versionApp") &&
               *written.at("versionApp").stringValue() == "2.2.0" &&
               written.count("orderTrackingNotificationEnable") &&
               written.at("orderTrackingNotificationEnable").boolValue() == false &&
               read("countries/chile/users/3").count("termsAndConditionsDate");
    }));
    auto user = read("countries/chile/users/1");
    EXPECT_EQ(*user.at("versionApp").stringValue(), "2.2.0");
    // No call above sends this field; its survival shows that the writes merge instead of
    // replacing the document.
    EXPECT_EQ(*user.at("other").stringValue(), "kept");
    EXPECT_EQ(user.at("orderTrackingNotificationEnable").boolValue(), false);
    auto tokens = read("countries/chile/users/1/tokens/ios");
    EXPECT_EQ(tokens.at("tokenA").boolValue(), true);
    EXPECT_EQ(tokens.at("tokenB").boolValue(), false);
    auto accepted = read("countries/chile/users/3");
    EXPECT_EQ(accepted.at("termsAndConditionsAccepted").boolValue(), true);
    EXPECT_EQ(*accepted.at("termsAndConditionsDate").stringValue(), "1704067200.5");
}

TEST_F(DocumentStoreFixture, WithoutAStoredUserNoNotificationSettingIsWritten) {
    // Takes effect for the existing client, since it asks for the stored user through the lambda.
    storedUser.reset();
    client->updateNotificationSetting(2, false);
    client->saveAppVersion("9", 1);  // a later write on the same document, to know the first had its turn
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return read("countries/chile/users/1").count("versionApp") &&
                                                          *read("countries/chile/users/1").at("versionApp").stringValue() == "9"; }));
    EXPECT_EQ(read("countries/chile/users/1").at("newsNotificationEnable").boolValue(), false);  // as in the fixture
}

TEST_F(DocumentStoreFixture, ShortcutsKeepOnlyCompleteAppDocuments) {
    auto entries = await<std::optional<std::vector<ZVShortcutEntry>>>([&](auto done) { client->fetchShortcutEntries(done); });
    ASSERT_TRUE(entries);
    std::vector<std::string> ids;
    for (const auto& e : *entries) ids.push_back(e.identifier);
    // Sorted here because the check is about which entries are kept, not the order they arrive in.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"metrics", "orders"}));
    ZVPersistencyCoordinator::save(sdk::PropertyValue("LIDER"), ZVPersistencyKey::profile);
    entries = await<std::optional<std::vector<ZVShortcutEntry>>>([&](auto done) { client->fetchShortcutEntries(done); });
    ASSERT_TRUE(entries);
    EXPECT_TRUE(entries->empty());  // no documents: an empty list, not a failure
}

TEST_F(DocumentStoreFixture, FiltersComeInOrderWithTheirIdentifierAsPath) {
    // The fixture lists state before period, so getting period first shows sorting by the "order"
    // field (1 before 2).
    auto filters = await<std::vector<ZVFilterDocument>>([&](auto done) { client->fetchFilters("orders", done); });
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(filters[0].identifier, "period");
    // The document's own "path" says "elsewhere"; the client overwrites it with the identifier.
    EXPECT_EQ(*filters[1].data.at("path").stringValue(), "state");
    auto options = await<std::vector<ZVFilterDocument>>([&](auto done) { client->fetchFilterOptions("state", "orders", done); });
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[0].identifier, "a");
    // An identifier containing path separators still gets its callback, but with an empty list,
    // although the fixture does have a users/1 document.
    auto none = await<std::vector<ZVFilterDocument>>([&](auto done) { client->fetchFilterOptions("../../users/1", "orders", done); });
    EXPECT_TRUE(none.empty());
    bool called = false;
    // With no screen, or with a name the client does not accept, the callback is not called at
    // all; a caller must not wait for it.
    client->fetchFilters(std::nullopt, [&](auto) { called = true; });
    client->fetchFilters("secrets", [&](auto) { called = true; });
    // Gives a callback that was queued after all the chance to run before the check.
    sdk::test::drainMainQueue();
    EXPECT_FALSE(called);
}

TEST(ZVDocumentStoreClient, AFailedReadGivesNothing) {
    auto database = sdk::docdb::Firestore::make("http://127.0.0.1:9");  // nothing listens there
    ZVDocumentStoreClient client(database);
    // The outer optional says whether the callback ran, the inner one holds what it delivered, so
    // "nothing" as an answer differs from "no answer yet".
    std::optional<std::optional<bool>> terms;
    client.fetchTermsAccepted(1, [&](std::optional<bool> v) { terms = v; });
    std::optional<std::vector<ZVFilterDocument>> filters;
    client.fetchFilters("orders", [&](auto v) { filters = v; });
    std::optional<std::optional<std::vector<ZVShortcutEntry>>> shortcuts;
    client.fetchShortcutEntries([&](auto v) { shortcuts = v; });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return terms && filters && shortcuts; }));
    EXPECT_EQ(*terms, std::nullopt);
    EXPECT_TRUE(filters->empty());
    // A failed read of shortcuts is an absent list, whereas a profile without documents gives an
    // empty one. Filters make no such difference: failure is an empty list too.
    EXPECT_EQ(*shortcuts, std::nullopt);
}

TEST(ZVDocumentStoreClient, ReadsTheSignedInUsersCodeFromTheStoredRecord) {
    EXPECT_FALSE(ZVDocumentStoreClient::storedUserCodeFromPreferences());
    // The user record is stored as JSON text, and the code is taken from its "code" field.
    ZVPersistencyCoordinator::save(sdk::PropertyValue(R"({"code": 42, "name": "Ana"})"), PreferenceKeys::userKey);
    EXPECT_EQ(ZVDocumentStoreClient::storedUserCodeFromPreferences(), 42);
    // Text that does not parse counts as no signed-in user and must not throw.
    ZVPersistencyCoordinator::save(sdk::PropertyValue("{broken"), PreferenceKeys::userKey);
    EXPECT_FALSE(ZVDocumentStoreClient::storedUserCodeFromPreferences());
}

}  // namespace
}  // namespace Zadovov::zv_document_store_client_test
