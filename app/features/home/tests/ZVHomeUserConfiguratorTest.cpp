// ZVHomeUserConfiguratorTest.cpp — stored profile and structure per signed-in user.
#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>

#include "features/home/ZVHomeUserConfigurator.h"

namespace Zadovov::zv_home_user_configurator_test {
namespace {

// Runs ZVHomeUserConfigurator::configure on made-up users and checks what lands in the standard
// user defaults under "profile" and "commercialStructureCode". The fixture puts lambdas in the
// configurator's two static hooks, so a call also leaves an entry in events and in configured.
// Defaults and hooks outlive a test object, which is why they are set up before a test and reset
// after it.
class ZVHomeUserConfiguratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdk::UserDefaults::resetStandardForTesting();
        clearStored();
        ZVHomeUserConfigurator::sendEvent = [this](std::string_view c, std::string_view a) {
            events.push_back(std::string(c) + "/" + std::string(a));
        };
        ZVHomeUserConfigurator::onUserConfigured = [this](const ZVUser& u) { configured.push_back(u.code); };
    }
    void TearDown() override {
        // The hooks capture this, so they must be dropped before the fixture dies; a later
        // configure would otherwise write into destroyed vectors.
        ZVHomeUserConfigurator::sendEvent = nullptr;
        ZVHomeUserConfigurator::onUserConfigured = nullptr;
        sdk::UserDefaults::resetStandardForTesting();
    }
    static ZVUser user(int64_t code, std::optional<std::string> profile, std::vector<int64_t> structures) {
        ZVUser u(code);
        u.userProfileString = std::move(profile);
        // An empty list leaves structures unset instead of holding an empty list.
        if (!structures.empty()) {
            u.structures.emplace();
            for (auto s : structures) {
                ZVDolmModelCommercialStructure structure;
                structure.code = s;
                u.structures->push_back(structure);
            }
        }
        return u;
    }
    static void clearStored() {
        for (auto key : {"profile", "commercialStructureCode"}) sdk::UserDefaults::standard().removeObject(key);
    }
    static std::string profile() { return sdk::UserDefaults::standard().string("profile").value_or(""); }
    // Gives -1 when nothing is stored or the value is no integer, which keeps a missing code apart
    // from the stored 0 that the "nonsense" case expects.
    static int64_t structure() {
        auto v = sdk::UserDefaults::standard().object("commercialStructureCode");
        return v && v->integerValue() ? *v->integerValue() : -1;
    }
    std::vector<std::string> events;
    std::vector<int64_t> configured;
};

TEST_F(ZVHomeUserConfiguratorTest, FirstSignInStoresTheUsersOwnValues) {
    struct Case {
        std::optional<std::string> profileText;
        std::vector<int64_t> structures;
        std::string profile;
        int64_t structure;
    };
    // A profile text "none" names a profile of its own; only a text that names none gives "ZK".
    const Case cases[] = {{"LIDER", {900, 901}, "LIDER", 900},
                          {"nonsense", {}, "ZK", 0},
                          {std::nullopt, {5}, "ZK", 5},
                          {"none", {7}, "none", 7}};
    int64_t code = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile);
        // Stored values survive a configure, so without this the second case would still read
        // "LIDER" and 900 from the first.
        clearStored();
        ZVHomeUserConfigurator::configure(user(++code, c.profileText, c.structures));
        EXPECT_EQ(profile(), c.profile);
        EXPECT_EQ(structure(), c.structure);
    }
    EXPECT_EQ(events, (std::vector<std::string>(4, "User/Sign in")));
    EXPECT_EQ(configured.size(), 4u);
}

// What is stored stays, for the same user and for another alike; a stored profile is read
// whatever its case.
TEST_F(ZVHomeUserConfiguratorTest, StoredValuesStayForTheSameUserAndForAnotherUser) {
    ZVHomeUserConfigurator::configure(user(1, "LIDER", {900}));
    // 777 differs from the user's own 900, so a second configure that overwrote the code would
    // show.
    sdk::UserDefaults::standard().set(sdk::PropertyValue(int64_t{777}), "commercialStructureCode");  // picked later
    ZVHomeUserConfigurator::configure(user(1, "LIDER", {900}));
    EXPECT_EQ(structure(), 777);
    EXPECT_EQ(profile(), "LIDER");

    // This user's own values would be "ZK" and 12; neither replaces what is stored.
    ZVHomeUserConfigurator::configure(user(2, "ZK", {12}));
    EXPECT_EQ(profile(), "LIDER");
    EXPECT_EQ(structure(), 777);

    // Lower case still counts as a stored profile: it is neither replaced by "ZK" nor rewritten as
    // "LIDER".
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("lider")), "profile");
    ZVHomeUserConfigurator::configure(user(3, "ZK", {}));
    EXPECT_EQ(profile(), "lider");
    EXPECT_EQ(structure(), 777);
    // The hook fires for a repeated user too, hence 1 twice, even though nothing new was stored.
    EXPECT_EQ(configured, (std::vector<int64_t>{1, 1, 2, 3}));
    EXPECT_EQ(events, (std::vector<std::string>(4, "User/Sign in")));
}

}  // namespace
}  // namespace Zadovov::zv_home_user_configurator_test
