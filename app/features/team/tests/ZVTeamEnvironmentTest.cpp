// ZVTeamEnvironmentTest.cpp — the team area's outside hooks: the profile and tab screens it
// opens without the other areas, and theirs once they are wired.
#include <gtest/gtest.h>

#include <sdk/ui/Label.h>

#include "features/team/ZVTeamEnvironment.h"

namespace Zadovov::zv_team_environment_test {
namespace {

TEST(ZVTeamEnvironment, WithoutHooksAPersonAndATabOpenPagesOfTheirOwn) {
    auto& environment = ZVTeamEnvironment::shared();
    ZVUser member(1103);
    member.name = "Andrea Molina";
    auto profile = environment.profileScreen(member, "");
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->view()->accessibilityIdentifier, "group.profilePlaceholder");
    EXPECT_EQ(profile->title(), "Andrea Molina");

    auto item = environment.menuItem("team-test-option", true, "");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->optionRawText(), "team-test-option");
    EXPECT_TRUE(item->isNativeOption());
    ZVTab tab("Opción", "team-test-option", item);
    auto page = environment.tabScreen(tab, member);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->view()->accessibilityIdentifier, "reports.tabPlaceholder");
}

TEST(ZVTeamEnvironment, WiredHooksTakeOver) {
    auto& environment = ZVTeamEnvironment::shared();
    std::optional<std::int64_t> asked;
    environment.makeProfile = [&](const ZVUser& user, const std::string&) {
        asked = user.code;
        return std::make_shared<sdk::ViewController>();
    };
    auto profile = environment.profileScreen(ZVUser(7), "userCode");
    environment.makeProfile = nullptr;
    EXPECT_EQ(asked, 7);
    EXPECT_NE(profile->view()->accessibilityIdentifier, "group.profilePlaceholder");
    EXPECT_FALSE(environment.nativeOption("metrics"));  // no menu wired: nothing is an option
}

}  // namespace
}  // namespace Zadovov::zv_team_environment_test
