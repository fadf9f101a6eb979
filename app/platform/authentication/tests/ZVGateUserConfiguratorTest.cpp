// ZVGateUserConfiguratorTest.cpp — the loading gate's user configuration: the loaded consultant
// becomes the current user and ends in exactly one hook, after her level loading announced the login.
#include <gtest/gtest.h>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/foundation/UserDefaults.h>

#include "AuthTestSupport.h"
#include "platform/authentication/login/ZVGateUserConfigurator.h"
#include "platform/authentication/login/ZVGateUserLoading.h"
#include "platform/authentication/session/ZVService.h"
#include "platform/authentication/user/ZVUserBuilders.h"

namespace Zadovov::test::zv_gate_user_configurator_test {
namespace {

// Runs the configurator through its two steps, configure with a loaded record and then loadGrowth
// with a code, and looks at what reaches the hooks, the stored user and the preferences. Both
// hooks write into one Outcome, whose vectors keep every call, so a test can tell one ending from
// two. Logins counts the login notification meanwhile. The tests wait for a first answer and then
// drain the main queue before they compare counts. The last test leaves the configurator out and
// queries the user directly.
struct Outcome {
    std::vector<ZVLoadedUser> finished;
    std::vector<std::optional<std::string>> failed;
};

struct Logins {
    int count = 0;
    // The block holds this, so a Logins must stay where it was built: a copy would go on counting
    // into the original. count is declared first and is therefore initialized before the observer
    // can run.
    sdk::NotificationCenter::ObserverToken token = sdk::NotificationCenter::defaultCenter().addObserver(
        std::string(kZVUserDidLoginNotification), nullptr, nullptr, [this](const sdk::Notification&) { ++count; });
    // The default center outlives the test, so without the removal a later login would increment a
    // destroyed counter.
    ~Logins() { sdk::NotificationCenter::defaultCenter().removeObserver(token); }
};

// Call this before configure, which can fail inside its own call. The hooks share ownership of the
// outcome, so a late answer still has somewhere to write.
std::shared_ptr<Outcome> hook(ZVGateUserConfigurator& configurator) {
    auto outcome = std::make_shared<Outcome>();
    configurator.onConfigurationFinished = [outcome](const ZVLoadedUser& user) { outcome->finished.push_back(user); };
    configurator.onConfigurationFailed = [outcome](const std::optional<std::string>& m) { outcome->failed.push_back(m); };
    return outcome;
}

// The id is text here, as the query gives it. An empty vector still yields a list of structures,
// which is not the same as a record that has no list.
User graphQLUser(std::vector<CommercialStructure> structures) {
    User user;
    user.id = "1001";
    user.name = "Ana Pérez";
    user.profile.id = "ZK";
    user.structures = std::move(structures);
    return user;
}

class ZVGateUserConfiguratorTest : public AuthTest {
protected:
    void SetUp() override {
        AuthTest::SetUp();
        storeCountry("PERU");
    }
};

TEST_F(ZVGateUserConfiguratorTest, TheLoadedConsultantBecomesTheCurrentUserAndEndsInTheFinishedHookOnce) {
    CommercialStructure structure;
    structure.id = "12";
    structure.name = "Sector 12";
    // Static, so it needs no configurator; it turns the id "1001" into the code 1001.
    const auto loaded = ZVGateUserConfigurator::loadedUser(graphQLUser({structure}));
    EXPECT_EQ(loaded.code, 1001);
    EXPECT_EQ(loaded.record.value("name", ""), "Ana Pérez");

    auto configurator = std::make_shared<ZVGateUserConfigurator>(ZVService::make());
    auto outcome = hook(*configurator);
    Logins logins;
    configurator->configure(loaded);
    // Configured, she waits for her level: the login is announced before the gate goes on.
    EXPECT_TRUE(outcome->finished.empty());
    configurator->loadGrowth(std::to_string(loaded.code));
    ASSERT_TRUE(waitFor([&] { return !outcome->finished.empty(); }));
    // The wait stops at the first finished call; draining lets a second one, already queued, show
    // up in the counts below.
    sdk::test::drainMainQueue();
    EXPECT_EQ(logins.count, 1);
    // Fatal on a mismatch, because front() on an empty vector is undefined.
    ASSERT_EQ(outcome->finished.size(), 1u);
    EXPECT_EQ(outcome->finished.front(), loaded);
    EXPECT_TRUE(outcome->failed.empty());
    const auto stored = loadStoredUser();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->code, 1001);
    EXPECT_EQ(stored->name, "Ana Pérez");
    EXPECT_EQ(sdk::UserDefaults::standard().string("profile"), "ZK");
    // The id "12" of the only structure, stored as a number.
    EXPECT_EQ(sdk::UserDefaults::standard().integer("commercialStructureCode"), 12);
}

TEST_F(ZVGateUserConfiguratorTest, AConsultantWhoseStructureListIsEmptyIsConfiguredWithTheStructureCodeZero) {
    auto configurator = std::make_shared<ZVGateUserConfigurator>(ZVService::make());
    auto outcome = hook(*configurator);
    const auto loaded = ZVGateUserConfigurator::loadedUser(graphQLUser({}));
    configurator->configure(loaded);
    configurator->loadGrowth(std::to_string(loaded.code));
    ASSERT_TRUE(waitFor([&] { return !outcome->finished.empty(); }));
    sdk::test::drainMainQueue();
    EXPECT_EQ(outcome->finished.size(), 1u);
    EXPECT_TRUE(outcome->failed.empty());
    EXPECT_EQ(sdk::UserDefaults::standard().integer("commercialStructureCode"), 0);
    // The fallback user has code 0, so a missing stored user fails the comparison instead of
    // dereferencing an empty optional.
    EXPECT_EQ(loadStoredUser().value_or(ZVUser(0)).code, 1001);
}

TEST_F(ZVGateUserConfiguratorTest, ARecordWithoutAListOfStructuresEndsInTheFailedHookOnceAndIsNotStored) {
    auto configurator = std::make_shared<ZVGateUserConfigurator>(ZVService::make());
    auto outcome = hook(*configurator);
    Logins logins;
    // A record that does not read back as a user: a bare code, with no structures to choose from.
    configurator->configure(ZVLoadedUser{1001, nlohmann::json::array({1, 2})});
    // No wait comes first: the failed hook has to run inside configure.
    ASSERT_EQ(outcome->failed.size(), 1u);
    EXPECT_TRUE(outcome->failed.front().has_value());
    EXPECT_FALSE(outcome->failed.front().value_or("").empty());
    EXPECT_FALSE(sdk::UserDefaults::standard().object("commercialStructureCode"));
    // Her level is still asked for, and announces the login, but nothing is finished.
    configurator->loadGrowth(kDemoCode);
    // Waits for the login, since the finished hook is expected to stay silent.
    ASSERT_TRUE(waitFor([&] { return logins.count > 0; }));
    sdk::test::drainMainQueue();
    EXPECT_EQ(outcome->failed.size(), 1u);
    EXPECT_TRUE(outcome->finished.empty());
    EXPECT_FALSE(loadStoredUser());
}

TEST_F(ZVGateUserConfiguratorTest, AnUnreadableRecordIsConfiguredByItsCode) {
    // A record that does not read back as a user: the configuration goes on with her code.
    sdk::UserDefaults::standard().set(sdk::PropertyValue(static_cast<long long>(12)), "commercialStructureCode");
    auto configurator = std::make_shared<ZVGateUserConfigurator>(ZVService::make());
    auto outcome = hook(*configurator);
    configurator->configure(ZVLoadedUser{1001, nlohmann::json::array({1, 2})});
    configurator->loadGrowth(kDemoCode);
    ASSERT_TRUE(waitFor([&] { return !outcome->finished.empty(); }));
    sdk::test::drainMainQueue();
    ASSERT_EQ(outcome->finished.size(), 1u);
    EXPECT_TRUE(outcome->failed.empty());
    // The array holds only 1 and 2, so 1001 can come only from the code passed beside it.
    EXPECT_EQ(loadStoredUser().value_or(ZVUser(0)).code, 1001);
}

TEST_F(ZVGateUserConfiguratorTest, TheLevelLoadingAnnouncesTheLoginOnceWhateverItsAnswer) {
    auto configurator = std::make_shared<ZVGateUserConfigurator>(ZVService::make());
    auto outcome = hook(*configurator);
    for (const std::string& code : {std::string(kDemoCode), std::string("not-a-code")}) {
        SCOPED_TRACE(code);
        // Built anew on each pass, so the count starts at 0 for either code.
        Logins logins;
        configurator->loadGrowth(code);
        ASSERT_TRUE(waitFor([&] { return logins.count > 0; }));
        sdk::test::drainMainQueue();
        EXPECT_EQ(logins.count, 1);
    }
    // Without a configured consultant there is nothing to finish.
    EXPECT_TRUE(outcome->finished.empty());
}

TEST_F(ZVGateUserConfiguratorTest, TheLoginUserQueryYieldsTheWholeRecord) {
    ZVGateUserLoading loading(client());
    // failed starts as true, so the check below passes only if the callback cleared it.
    bool done = false, failed = true;
    std::optional<ZVLoadedUser> user;
    loading.loadLoginUser(kDemoCode, [&](bool f, std::optional<ZVLoadedUser> u) {
        done = true;
        failed = f;
        user = std::move(u);
    });
    ASSERT_TRUE(waitFor([&] { return done; }));
    EXPECT_FALSE(failed);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->code, 1001);
    // Writes the record out as text and parses it again, to show that it reads back as a full
    // user, unlike the arrays above.
    const auto record = ZVUser::fromStoredText(user->record.dump());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->code, 1001);
    EXPECT_TRUE(record->structures && !record->structures->empty());
}

}  // namespace
}  // namespace Zadovov::test::zv_gate_user_configurator_test
