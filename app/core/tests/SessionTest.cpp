// SessionTest.cpp — the session record, the cycle and branded push archives, and the secure store.
#include <VirazEdad/VizSessionManager.h>
#include <VirazEdad/ZododSecureStore.h>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include <sdk/data/Keychain.h>
#include <sdk/testing/Testing.h>

#include "CoreTestSupport.h"

namespace session_test {

using namespace VirazEdad;
using VirazEdadTest::ScopedLogCapture;

namespace {

TEST(VizSessionManager, FreshSessionAnswersItsDefaults) {
    // A local instance, not the shared one, keeps the values set here away from other tests.
    VizSessionManager session;
    ScopedLogCapture capture;
    EXPECT_FALSE(session.isLoggedIn());
    ::testing::internal::CaptureStdout();
    // With no code stored, the getter returns empty text and has two side effects: the login
    // placeholder on standard output and one log message. The capture starts after isLoggedIn, so
    // the printed line belongs to this call alone.
    EXPECT_EQ(session.getZKCode(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "# TODO LOGIN\n");
    EXPECT_EQ(capture.output().withMessage("⚠️ ZKCode nil").size(), 1u);
    EXPECT_EQ(session.getLanguage(), "pt-BR");
    EXPECT_EQ(session.getEnvironment(), Environment::prd);
    EXPECT_EQ(session.getGVCode(), 0);
    EXPECT_EQ(session.getBrand(), VizBrand::zodod);
    EXPECT_EQ(session.oamSessionCookieSplitter, ":");
    EXPECT_EQ(session.jSessionIdSplitter, "!");
    EXPECT_FALSE(session.getxAppToken().has_value());
    EXPECT_FALSE(session.getShowcaseBaseURL().has_value());
    EXPECT_EQ(session.getCurrentCycle(), nullptr);
    EXPECT_TRUE(session.getZizoNotifications().empty());
}

TEST(VizSessionManager, StoredCodeLogsInAndClearSessionResetsOnlyTheCode) {
    VizSessionManager session;
    session.setCountry("AR");
    session.setLanguage("es-AR");
    session.setCurrentCycle(std::make_shared<VizCycle>(202405, "Ciclo 5", "2024-03-01", "2024-03-21"));
    session.setZKCode("12345");
    ScopedLogCapture capture;
    ::testing::internal::CaptureStdout();
    // Once a code is stored, both the check and the getter are silent: nothing is printed and
    // nothing is logged.
    EXPECT_TRUE(session.isLoggedIn());
    EXPECT_EQ(session.getZKCode(), "12345");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(capture.output().lines().empty());

    // Login depends on the code, so clearing it is enough to log out. Country, language and cycle
    // survive, and code that needs them reset must do so itself.
    session.clearSession();
    EXPECT_FALSE(session.isLoggedIn());
    EXPECT_EQ(session.getCountry(), "AR");
    EXPECT_EQ(session.getLanguage(), "es-AR");
    ASSERT_NE(session.getCurrentCycle(), nullptr);
    EXPECT_EQ(session.getCurrentCycle()->number, 202405);
}

TEST(VizSessionManager, OamSessionTokenKeepsThePieceAfterTheLastSeparator) {
    struct Case {
        const char* name;
        const char* given;
        const char* stored;
    };
    // In "a:b:c" the last separator is at index 3, so the stored piece starts at index 4 and is
    // "c". Without a separator the whole text is kept, and with one at the very end the piece
    // after it is empty.
    const Case cases[] = {{"two separators", "a:b:c", "c"}, {"no separator", "whole", "whole"}, {"ends with separator", "a:b:", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VizSessionManager session;
        session.setOamSessionToken(c.given);
        EXPECT_EQ(session.getOamSessionToken(), std::string(c.stored));
    }
}

TEST(VizSessionManager, EnvironmentComesFromItsExactRawText) {
    VizSessionManager session;
    // Matching is case-sensitive, so "PRD" leaves the field empty. The getter then answers prd as
    // its fallback, which is why the field is checked separately from the getter.
    session.setEnvironment("PRD");
    EXPECT_FALSE(session.environment.has_value());
    EXPECT_EQ(session.getEnvironment(), Environment::prd);
    session.setEnvironment("qxx");
    EXPECT_EQ(session.getEnvironment(), Environment::qxx);
    // An unknown text also clears the qxx set just before instead of leaving it in place.
    session.setEnvironment("staging");
    EXPECT_FALSE(session.environment.has_value());
    // Takes each value to its raw text and back, so a text changed in one direction only would
    // fail here.
    for (auto e : {Environment::dev, Environment::hml, Environment::qxx, Environment::prd}) {
        EXPECT_EQ(environmentFromRawValue(rawValue(e)), e);
    }
    EXPECT_EQ(vizBrandFromRawValue(1), VizBrand::vivozi);
    EXPECT_FALSE(vizBrandFromRawValue(2).has_value());
}

TEST(VizSessionManager, OptionalTextsStoreAndClearAsGiven) {
    VizSessionManager session;
    session.setPersonId("p-1");
    EXPECT_EQ(session.getPersonId(), "p-1");
    session.setPersonId(std::nullopt);
    EXPECT_FALSE(session.getPersonId().has_value());
    // The text is kept whole, including the part after "!", whereas the OAM token is cut when it
    // is set.
    session.setJSessionId("abc!route1");
    EXPECT_EQ(session.getJSessionId(), "abc!route1");
    session.setxAppToken("x-app");
    session.setShowcaseBaseURL("https://showcase.test/graphql");
    session.setGVCode(77);
    session.setBrand(VizBrand::vivozi);
    EXPECT_EQ(session.getxAppToken(), "x-app");
    EXPECT_EQ(session.getShowcaseBaseURL(), "https://showcase.test/graphql");
    EXPECT_EQ(session.getGVCode(), 77);
    EXPECT_EQ(session.getBrand(), VizBrand::vivozi);
}

TEST(VizSessionManager, RedirectToLoginOnlyPrintsItsPlaceholder) {
    ::testing::internal::CaptureStdout();
    VizSessionManager::shared().redirectToLogin();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "# TODO LOGIN\n");
}

TEST(VizSessionManager, SharedInstanceIsOneUnderConcurrentFirstUse) {
    // The vector has its full size before the threads start, and each thread writes only its own
    // element, so the writes need no lock. The index is captured by value because the loop goes on
    // changing it.
    std::vector<VizSessionManager*> seen(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&, i] { seen[i] = &VizSessionManager::shared(); });
    // All threads are joined before the results are read; without this the reads below would race
    // with the writes.
    for (auto& t : threads) t.join();
    for (auto* s : seen) EXPECT_EQ(s, &VizSessionManager::shared());
}

TEST(VizCycle, ArchiveKeepsEveryFieldAndGapsDecodeToDefaults) {
    VizCycle cycle(202407, "Ciclo 7", "2024-04-01", "2024-04-21");
    KeyedArchive archive;
    cycle.encode(archive);
    // The number is archived as an integer, not as text, so a reader that expects the integer kind
    // can restore it.
    EXPECT_EQ(archive.values().at("number").kind(), sdk::PropertyValue::Kind::integer);
    VizCycle restored(archive);
    EXPECT_EQ(restored.number, 202407);
    EXPECT_EQ(restored.label, "Ciclo 7");
    EXPECT_EQ(restored.startDate, "2024-04-01");
    EXPECT_EQ(restored.endDate, "2024-04-21");

    // Covers two sorts of gap: keys that are absent, and a key whose value has the wrong kind.
    // Both decode to the default, zero or empty text, while the untouched endDate is still
    // restored.
    archive.remove("number");
    archive.remove("label");
    archive.encode(sdk::PropertyValue(12), "startDate");  // not text
    VizCycle partial(archive);
    EXPECT_EQ(partial.number, 0);
    EXPECT_EQ(partial.label, "");
    EXPECT_EQ(partial.startDate, "");
    EXPECT_EQ(partial.endDate, "2024-04-21");
}

TEST(ZizoPushNotification, ArchiveKeepsAllNineValues) {
    // Mixes a text and an integer so that the comparison after restoring covers the kinds of the
    // nested values as well as their keys.
    sdk::PropertyDictionary body{{"text", "Hola"}, {"count", 3}};
    ZizoPushNotification push("p1", "u1", "Title", body, "https://x.test", sdk::Date{1700000000}, "sent", true, "promo");
    KeyedArchive archive;
    push.encode(archive);
    ZizoPushNotification restored(archive);
    EXPECT_EQ(restored.pushId, "p1");
    EXPECT_EQ(restored.user, "u1");
    EXPECT_EQ(restored.title, "Title");
    EXPECT_EQ(restored.body, body);
    EXPECT_EQ(restored.url, "https://x.test");
    EXPECT_EQ(restored.date, sdk::Date{1700000000});
    EXPECT_EQ(restored.status, "sent");
    EXPECT_TRUE(restored.read);
    EXPECT_EQ(restored.type, "promo");
}

TEST(ZizoPushNotification, GapsRestoreAsEmptyTextsAndTheRestoringMoment) {
    // The clock is fixed before anything is decoded, because a missing date is filled with the
    // current time and could not otherwise be compared exactly.
    sdk::test::ScopedManualClock clock(sdk::Date{1800000000});
    KeyedArchive archive;
    archive.encode("p2", "pushId");
    archive.encode(sdk::PropertyValue(5), "body");  // not a map
    ZizoPushNotification first(archive);
    EXPECT_EQ(first.pushId, "p2");
    EXPECT_EQ(first.type, "");
    EXPECT_EQ(first.status, "");
    EXPECT_TRUE(first.body.empty());
    EXPECT_FALSE(first.read);
    EXPECT_EQ(first.date, sdk::Date{1800000000});
    // The same archive is decoded again 30 seconds later and gives 1800000030, not 1800000000. The
    // filled-in date is therefore not written back to the archive, and each restore of such a
    // record gets its own moment.
    clock.advance(30);
    ZizoPushNotification second(archive);
    EXPECT_EQ(second.date, sdk::Date{1800000030});
}

TEST(ZododKeychainService, SecretsGoToTheSecureStoreNotToAFileInTheClear) {
    auto folder = sdk::test::makeTempDir("keychain");
    auto keychain = sdk::Keychain::open(folder, std::string(64, 'a'));
    ZododKeychainService store(keychain);
    EXPECT_FALSE(store.read("accessToken").has_value());
    EXPECT_TRUE(store.save("eyJ-secret", "accessToken"));
    EXPECT_EQ(store.read("accessToken"), "eyJ-secret");
    // Reads through the keychain itself, past the service, to pin where the value lies: under
    // "VirazEdad" with the caller's key beside it. Changing either part would make values saved
    // earlier unreachable.
    EXPECT_EQ(keychain->readString({"VirazEdad", "accessToken", {}}), "eyJ-secret");
    // Saving under a key in use replaces the value and still reports success.
    EXPECT_TRUE(store.save("second", "accessToken"));
    EXPECT_EQ(store.read("accessToken"), "second");
    EXPECT_TRUE(store.remove("accessToken"));
    // The second removal finds nothing and reports false, so the result tells whether an entry was
    // there.
    EXPECT_FALSE(store.remove("accessToken"));
    EXPECT_FALSE(store.read("accessToken").has_value());
}

}  // namespace

}  // namespace session_test
