// ZVProfileV2ContainerTest.cpp — the profile container's header texts: name, cycle number and
// dates, days remaining and role line, and the loads behind them.
#include <gtest/gtest.h>

#include "features/profile/ZVProfileText.h"
#include "features/profile/profile/ZVProfileV2Container.h"

namespace Zadovov::profile::zv_profile_v2_container_test {
namespace {

class FakeUsers final : public GraphQLUserClientProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    std::optional<Result<UserForProfile>> profile;
    std::optional<Result<User>> user;
    std::vector<std::string> asked;
    void fetchUser(const std::string& id, std::optional<int64_t>, std::function<void(Result<User>)> c) override {
        asked.push_back("user " + id);
        if (user) c(*user);
    }
    void fetchUser(int64_t, std::function<void(Result<User>)>) override {}
    void fetchUserLogin(const std::string&, std::function<void(Result<User>)>) override {}
    void fetchUserProfile(const std::string& id, std::function<void(Result<UserForProfile>)> c) override {
        asked.push_back("profile " + id);
        if (profile) c(*profile);
    }
    void fetchCreditData(const std::string&, std::function<void(Result<CreditData>)>) override {}
    void fetchLeader(const std::string&, std::function<void(Result<Leader>)>) override {}
};

ZVUser person(std::int64_t cycleId, const std::string& profileText, std::optional<std::string> level) {
    ZVUser user(1001);
    user.name = "ana PÉREZ gómez";
    user.userProfileString = profileText;
    user.currentCycleGQL = std::make_shared<ZVUserCycle>();
    user.currentCycleGQL->cycleId = cycleId;
    user.currentCycleGQL->dateStart = "2024-05-01T00:00:00Z";
    user.currentCycleGQL->dateEnd = "2024-05-21T00:00:00+0000";
    user.currentCycleGQL->daysToEndDate = "1";
    ZVDolmModelCommercialStructure structure;
    structure.code = 77;
    structure.name = "Grupo Norte";
    if (level) structure.level = ZVStructureLevel{*level, std::nullopt};
    structure.parent = std::make_shared<ZVDolmModelSellerCommercialStructure>();
    structure.parent->name = "Sector 12";
    user.structures = std::vector<ZVDolmModelCommercialStructure>{structure};
    return user;
}

std::shared_ptr<ZVProfileV2ContainerViewModel> model(std::optional<ZVUser> user, ZVCountryType country,
                                                     std::shared_ptr<FakeUsers> users = std::make_shared<FakeUsers>()) {
    auto m = std::make_shared<ZVProfileV2ContainerViewModel>(std::move(user), "", users);
    m->country = [country] { return country; };
    m->signedInUser = [] { return std::optional<ZVUser>(ZVUser(2002)); };
    return m;
}

}  // namespace

TEST(ZVProfileV2ContainerViewModel, HeaderTextsOfAPerson) {
    auto m = model(person(202407, "ZK", std::nullopt), ZVCountryType::argentina);
    EXPECT_EQ(m->tagType, "Perfil 1001");
    EXPECT_EQ(m->nameText(), "Ana Pérez Gómez");
    EXPECT_EQ(m->cycleNumberText(), "07");
    EXPECT_EQ(m->cycleStartDateText(), "01/05/2024");
    EXPECT_EQ(m->cycleEndDateText(), "21/05/2024");
    EXPECT_EQ(m->daysRemainingText(), "1" + profileText("my_cycle.day_singular"));
    EXPECT_EQ(m->roleLineText(), m->codeText() + " | " + m->sectorText());
    EXPECT_EQ(m->sectorText(), profileText("profile.sector") + ": Grupo Norte");
    EXPECT_EQ(model(person(202407, "ZK", std::nullopt), ZVCountryType::malaysia)->cycleNumberText(), "7");
    EXPECT_EQ(model(person(202412, "ZK", std::nullopt), ZVCountryType::malaysia)->cycleNumberText(), "12");
}

TEST(ZVProfileV2ContainerViewModel, RoleLinesByStructureLevelAndRole) {
    auto group = model(person(202407, "LIDER", "3"), ZVCountryType::chile);
    EXPECT_EQ(group->roleLineText(), group->codeText() + " | " + group->groupText() + " | " + group->sectorText());
    EXPECT_EQ(group->groupText(), profileText("profile.detail_group") + ": 77");
    EXPECT_EQ(group->sectorText(), profileText("profile.sector") + ": Sector 12");
    auto manager = model(person(202407, "GV", "3"), ZVCountryType::chile);
    EXPECT_EQ(manager->roleLineText(), manager->codeText());
}

TEST(ZVProfileV2ContainerViewModel, WithoutAPersonEverythingIsADash) {
    auto m = model(std::nullopt, ZVCountryType::argentina);
    EXPECT_EQ(m->nameText(), profileText("none-symbol"));
    EXPECT_EQ(m->cycleNumberText(), "--");
    EXPECT_EQ(m->cycleStartDateText(), "--");
    EXPECT_EQ(m->daysRemainingText(), "--");
    EXPECT_EQ(m->roleLineText(), " | ");
    std::string failure;
    m->onInformationFailed = [&](const std::string& text) { failure = text; };
    m->loadUser();
    EXPECT_EQ(failure, profileText("error_generic"));
}

TEST(ZVProfileV2ContainerViewModel, TheLoadedProfileGivesItsCycleUnlessASubcycleIsThere) {
    auto users = std::make_shared<FakeUsers>();
    UserForProfile loaded;
    loaded.cycle = UserCycle{202407, "2024-06-01T00:00:00Z", "2024-06-21T00:00:00Z", "0", std::nullopt};
    users->profile = Result<UserForProfile>::success(loaded);
    auto m = model(person(202407, "ZK", std::nullopt), ZVCountryType::argentina, users);
    std::optional<bool> hasSubcycle;
    m->onUserForProfileLoaded = [&](bool s) { hasSubcycle = s; };
    m->loadUserForProfile(false);
    EXPECT_EQ(users->asked, std::vector<std::string>{"profile 1001"});
    EXPECT_EQ(hasSubcycle, false);
    EXPECT_EQ(m->cycleStartDateText(), "01/06/2024");
    EXPECT_EQ(m->daysRemainingText(), "0" + profileText("my_cycle.days_plural"));
    m->user->currentCycleGQL->subcycle = std::make_shared<ZVUserSubcycle>();
    m->user->currentCycleGQL->subcycle->dateStart = "2024-05-08T00:00:00Z";
    EXPECT_EQ(m->cycleStartDateText(), "08/05/2024");
    m->user->currentCycleGQL->subcycle->dateEnd = "14/05/2024";
    EXPECT_EQ(m->cycleEndDateText(), "--");
    users->profile = Result<UserForProfile>::error("down");
    bool failed = false;
    m->onUserForProfileFailed = [&] { failed = true; };
    m->loadUserForProfile(true);
    EXPECT_TRUE(failed);
    EXPECT_EQ(users->asked.back(), "profile 2002");
    EXPECT_TRUE(m->userForProfile.has_value());
}

TEST(ZVProfileV2ContainerViewModel, SalesAmountOnlyInMalaysiaWithTheFlag) {
    auto m = model(person(1, "ZK", std::nullopt), ZVCountryType::chile);
    m->vaskGrowthPathEnabled = [] { return true; };
    EXPECT_FALSE(m->isSalesAmountAvailable());
    auto my = model(person(1, "ZK", std::nullopt), ZVCountryType::malaysia);
    my->vaskGrowthPathEnabled = [] { return true; };
    EXPECT_TRUE(my->isSalesAmountAvailable());
}

}  // namespace Zadovov::profile::zv_profile_v2_container_test
