// ZVTeamEnvironmentTest.cpp — the team area's outside hooks: the profile and tab screens it
// opens without the other areas, and theirs once they are wired.
#include <gtest/gtest.h>

#include <sdk/ui/Label.h>

#include <sdk/ui/Storyboard.h>

#include "features/team/ZVTeamEnvironment.h"
#include "platform/uikit/ZVErrorMessageViewController.h"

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
    // An option no area shows opens the generic error screen, as the menu opens it.
    environment.giveUser(*item, member);
    EXPECT_EQ(environment.userOf(*item)->code, member.code);
    auto page = environment.tabScreen(tab);
    ASSERT_TRUE(page);
    EXPECT_TRUE(std::dynamic_pointer_cast<ZVErrorMessageViewController>(page));
}

// Every tab is built for the person its menu item was handed: the hook's screen first, else the
// option's own scene of the menu; the person reaches the hook unchanged.
TEST(ZVTeamEnvironment, EachTabIsBuiltForThePersonHandedOver) {
    auto& environment = ZVTeamEnvironment::shared();
    std::vector<std::pair<std::string, std::optional<std::int64_t>>> asked;
    auto forPerson = std::make_shared<sdk::ViewController>();
    environment.makeTabScreen = [&](const ZVTabProtocol& tab, const std::optional<ZVUser>& person) -> std::shared_ptr<sdk::ViewController> {
        asked.emplace_back(tab.option(), person ? std::optional<std::int64_t>(person->code) : std::nullopt);
        return tab.option() == "metrics" ? forPerson : nullptr;
    };
    auto scene = std::make_shared<sdk::ViewController>();
    sdk::Storyboard::registerFactory("Menu", "team-test-scene", [scene] { return scene; });
    ZVUser member(1103);
    ZVTab metrics("Indicadores", "metrics", environment.menuItem("metrics", true, ""));
    ZVTab registered("Escena", "team-test-scene", environment.menuItem("team-test-scene", true, ""));
    environment.giveUser(*metrics.menuItem(), member);
    environment.giveUser(*registered.menuItem(), member);
    EXPECT_EQ(environment.tabScreen(metrics), forPerson);
    EXPECT_EQ(environment.tabScreen(registered), scene);
    environment.makeTabScreen = nullptr;
    EXPECT_EQ(asked, (std::vector<std::pair<std::string, std::optional<std::int64_t>>>{{"metrics", 1103}, {"team-test-scene", 1103}}));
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
