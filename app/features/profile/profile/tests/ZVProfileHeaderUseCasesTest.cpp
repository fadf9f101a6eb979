// ZVProfileHeaderUseCasesTest.cpp — the side menu's user record and the profile header's
// request, name and level lines, with and without a loaded growth and while impersonating.
#include <gtest/gtest.h>

#include "features/profile/profile/ZVProfileHeaderUseCases.h"

namespace Zadovov::profile::zv_profile_header_use_cases_test {
namespace {

// Keeps the id of each growth request and answers inside the call itself, so a test can check
// results right after execute() without draining a queue. The leader and rank requests drop their
// completions.
class FakeGrowth final : public GraphQLUserGrowthClientProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    std::optional<Result<UserGrowth>> answer;
    std::vector<std::string> asked;
    void fetchUserGrowthLeader(const std::string&, std::function<void(Result<UserGrowth>)>) override {}
    void fetchCurrentRank(const std::string&, const std::string&, std::function<void(Result<std::string>)>) override {}
    void fetchUserGrowth(const std::string& userId, std::function<void(Result<UserGrowth>)> completion) override {
        asked.push_back(userId);
        // With no answer set, the completion never runs, as for a load still under way. The answer
        // stays set after use, so repeated loads get the same result until a test replaces it.
        if (answer) completion(*answer);
    }
};

// The hooks capture their values by copy, so a caller may pass a temporary user. The signed-in id
// is fixed at "6006", whoever the stored user is.
ZVProfileHeaderSources sources(std::optional<ZVUser> user, bool impersonating = false, bool enabled = false) {
    ZVProfileHeaderSources s;
    s.storedUser = [user] { return user; };
    s.isImpersonated = [impersonating] { return impersonating; };
    s.country = [] { return VizCommon::Country::mexico; };
    s.isEnabledForCurrentCountry = [enabled] { return enabled; };
    s.appVersion = [] { return std::string("2.1.0"); };
    s.userIdLogged = [] { return std::optional<std::string>("6006"); };
    return s;
}

// Her code matches the "6006" that userIdLogged gives, which is what makes an impersonated header
// report impersonatedMyself.
ZVUser leader() {
    ZVUser user(6006);
    user.name = "Rosa María Flores";
    user.userProfileString = "LIDER";
    user.canImpersonate = true;
    return user;
}

}  // namespace

TEST(GetProfileUseCase, TheMenuRecordOfTheSignedInUser) {
    auto info = GetProfileUseCase(sources(leader())).execute();
    EXPECT_EQ(info.code, "LIDER");
    EXPECT_EQ(info.country, VizCommon::Country::mexico);
    EXPECT_EQ(info.flavor, VizMenu::Brand::zodod);
    EXPECT_EQ(info.appVersion, "2.1.0");
    EXPECT_FALSE(info.isImpersonated);
    EXPECT_EQ(GetProfileUseCase(sources(leader(), true, true)).execute().flavor, VizMenu::Brand::maelis);
    // The two fallbacks differ: a stored user whose role text is not recognised counts as "ZK",
    // while no stored user at all gives an empty code.
    ZVUser unknown(1);
    unknown.userProfileString = "XYZ";
    EXPECT_EQ(GetProfileUseCase(sources(unknown)).execute().code, "ZK");
    EXPECT_EQ(GetProfileUseCase(sources(std::nullopt)).execute().code, "");
}

TEST(GetProfileDataUseCase, LoadsTheGrowthOnceAndComposesTheHeader) {
    auto growth = std::make_shared<FakeGrowth>();
    UserGrowth answer;
    answer.currentLevel = UserGrouthLevel{"L3", "Oro"};
    growth->answer = Result<UserGrowth>::success(answer);
    auto useCase = std::make_shared<GetProfileDataUseCase>(growth, sources(leader()));
    // Taken before any load: the title already shows a dash for the missing level, while the
    // request carries an empty level.
    auto before = useCase->makeProfileConfiguration();
    EXPECT_EQ(before.configuration.originalLevelTitle, "-");
    EXPECT_EQ(before.request.level, "");
    int done = 0;
    useCase->execute([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(growth->asked, std::vector<std::string>{"6006"});
    auto after = useCase->makeProfileConfiguration();
    EXPECT_EQ(after.request.code, "LIDER");
    EXPECT_EQ(after.request.level, "L3");
    EXPECT_TRUE(after.request.canImpersonate);
    EXPECT_EQ(after.configuration.originalLevelTitle, "Oro");
    EXPECT_FALSE(after.impersonatedMyself);
    // A failed load keeps what there was and still completes.
    growth->answer = Result<UserGrowth>::error("down");
    useCase->execute([&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_EQ(useCase->makeProfileConfiguration().request.level, "L3");
}

TEST(GetProfileDataUseCase, ImpersonatingAndWithoutAUser) {
    auto growth = std::make_shared<FakeGrowth>();
    auto self = std::make_shared<GetProfileDataUseCase>(growth, sources(leader(), true));
    auto header = self->makeProfileConfiguration();
    // While impersonating, the title is empty rather than the "-" that an unloaded level gives
    // otherwise.
    EXPECT_EQ(header.configuration.originalLevelTitle, "");
    EXPECT_TRUE(header.impersonatedMyself);
    // 1001 differs from the signed-in 6006, so the header is impersonated but not as herself.
    ZVUser other(1001);
    EXPECT_FALSE(std::make_shared<GetProfileDataUseCase>(growth, sources(other, true))->makeProfileConfiguration().impersonatedMyself);
    auto nobody = std::make_shared<GetProfileDataUseCase>(growth, sources(std::nullopt));
    bool called = false;
    nobody->execute([&] { called = true; });
    EXPECT_FALSE(called);
    // The fake has no answer here, so `called` would stay false even after a request; the empty
    // list is what shows that no request went out.
    EXPECT_TRUE(growth->asked.empty());
}

}  // namespace Zadovov::profile::zv_profile_header_use_cases_test
