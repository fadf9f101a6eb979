// ConsentraWrapperTest.cpp — the deletion framework's environment by the bundle's value and
// the record of the signed-in consultant.
#include <gtest/gtest.h>

#include "features/profile/settings/ConsentraWrapper.h"

namespace Zadovov::profile::zv_data_deletion_launcher_test {

// Checks how ConsentraWrapper turns a configuration value into an environment and a ZVUser into
// the record for the deletion framework. The first test walks a table of values, the second builds
// one filled and one bare user and compares the resulting fields.
TEST(ConsentraWrapper, MapsTheEnvironmentExactly) {
    using E = Consentra::Environment::Case;
    struct Case {
        const char* value;
        // An empty kind means the value must give no environment. Matching is case-sensitive: PRD
        // maps to prd, but the lower-case prd maps to nothing.
        std::optional<E> kind;
    } cases[] = {{"HML", E::hml}, {"QA", E::dev}, {"PRD", E::prd}, {"MOCKS", E::mock}, {"prd", std::nullopt}, {"", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        auto environment = ConsentraWrapper::consentraEnvironment(c.value);
        ASSERT_EQ(environment.has_value(), c.kind.has_value());
        if (environment) {
            EXPECT_EQ(environment->kind, *c.kind);
        }
    }
    EXPECT_EQ(ConsentraWrapper::consentraEnvironment("MOCKS")->apiKey, "");
}

TEST(ConsentraWrapper, TheRecordNamesCountryCodeNameMailAndRole) {
    ZVUser user(1001);
    user.name = "Ana Pérez";
    user.mainEmail = "ana@example.com";
    user.userProfileString = "LIDER";
    auto model = ConsentraWrapper::dataModel(user, "EC");
    EXPECT_EQ(model.brand, Consentra::LgpdBrand::zodod);
    EXPECT_EQ(model.appId, Consentra::AppId::zadovov);
    EXPECT_EQ(model.country, "ECUADOR");
    EXPECT_EQ(model.userId, "1001");
    EXPECT_EQ(model.userFullName, "Ana Pérez");
    EXPECT_EQ(model.profileType, "LIDER");
    // The fallbacks: a user without name or mail gives empty texts, US gives the country none, and
    // an unknown profile string gives the role ZK.
    ZVUser bare(7);
    bare.userProfileString = "nothing";
    auto other = ConsentraWrapper::dataModel(bare, "US");
    EXPECT_EQ(other.country, "none");
    EXPECT_EQ(other.userFullName, "");
    EXPECT_EQ(other.userEmail, "");
    EXPECT_EQ(other.profileType, "ZK");
}

}  // namespace Zadovov::profile::zv_data_deletion_launcher_test
