// ZVRoleTypeTest.cpp — the role vocabulary and who each role admits.
#include <gtest/gtest.h>

#include "features/menu/ZVRoleType.h"

namespace Zadovov::zv_role_type_test {
namespace {

TEST(ZVRoleType, ExactTextsOnly) {
    for (auto role : roleType::allCases()) EXPECT_EQ(roleType::fromRawValue(roleType::rawValue(role)), role);
    EXPECT_EQ(roleType::fromRawValue("Líderes"), ZVRoleType::leader);
    EXPECT_EQ(roleType::fromRawValue("Lideres"), std::nullopt);
    EXPECT_EQ(roleType::fromRawValue("todos"), std::nullopt);
    EXPECT_EQ(roleType::fromRawValue("Fuerza de Ventas"), ZVRoleType::salesForce);
}

// A role is tested against a profile type and a role name, and which of the two decides depends on
// the role.
TEST(ZVRoleType, Admission) {
    struct Case {
        ZVRoleType role;
        std::optional<ZVProfileType> profile;
        std::string_view roleName;
        bool admits;
    };
    // TN admits "TN2" and refuses "ZKE1" with the same ZK profile, so the name decides there. ZK
    // goes by the profile and refuses ZKO. FN admits "FN3" without any profile, and ZKE takes
    // "ZKE1" but not "ZKE3". The consultant and leader roles refuse even the ZK and LIDER
    // profiles.
    const Case cases[] = {
        {ZVRoleType::all, std::nullopt, "", true},
        {ZVRoleType::consultant, ZVProfileType::ZK, "", false},
        {ZVRoleType::leader, ZVProfileType::LIDER, "", false},
        {ZVRoleType::ZK, ZVProfileType::ZK, "", true},
        {ZVRoleType::ZK, ZVProfileType::ZKO, "", false},
        {ZVRoleType::LIDER, ZVProfileType::LIDER, "", true},
        {ZVRoleType::DV, std::nullopt, "", false},
        {ZVRoleType::TN, ZVProfileType::ZK, "TN2", true},
        {ZVRoleType::TN, ZVProfileType::ZK, "ZKE1", false},
        {ZVRoleType::ZKE, ZVProfileType::ZK, "ZKE1", true},
        {ZVRoleType::ZKE, ZVProfileType::ZK, "ZKE3", false},
        {ZVRoleType::FN, std::nullopt, "FN3", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(roleType::rawValue(c.role)) + " " + std::string(c.roleName));
        EXPECT_EQ(roleType::matches(c.role, c.profile, c.roleName), c.admits);
    }
}

}  // namespace
}  // namespace Zadovov::zv_role_type_test
