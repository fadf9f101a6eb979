// ZVUserGrowthProgressBarTest.cpp — the growth bar's followed requirement, numbers, sentences per
// audience and country, its visibility by profile, and its screen's states. Pictured.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/media/ScreenRenderer.h>
#include <sdk/testing/Testing.h>
#include <sdk/testing/TreePaths.h>
#include <sdk/ui/Navigation.h>

#include "features/growth/ZVUserGrowthProgressBarViewController.h"
#include "platform/uikit/TextFormatting.h"

namespace Zadovov::zv_user_growth_progress_bar_test {
namespace {

class Growth final : public GraphQLUserGrowthClientProtocol {
public:
    std::optional<UserGrowth> answer;
    int resellerCalls = 0, leaderCalls = 0;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchUserGrowthLeader(const std::string&, std::function<void(Result<UserGrowth>)> done) override {
        ++leaderCalls;
        reply(done);
    }
    void fetchUserGrowth(const std::string&, std::function<void(Result<UserGrowth>)> done) override {
        ++resellerCalls;
        reply(done);
    }
    void fetchCurrentRank(const std::string&, const std::string&, std::function<void(Result<std::string>)> done) override {
        done(Result<std::string>::error("unused"));
    }
    void reply(std::function<void(Result<UserGrowth>)> done) {
        sdk::DispatchQueue::main().async([a = answer, done] { done(a ? Result<UserGrowth>::success(*a) : Result<UserGrowth>::error("x")); });
    }
};

void storeCountry(const std::string& raw) { sdk::UserDefaults::standard().set(sdk::PropertyValue(raw), "country"); }

UserGrowth growth(std::string requirementName, double current, double goal, std::string nextRank = "PLATINO") {
    UserGrowth g;
    g.currentRank = "bronce";
    g.currentLevel = UserGrouthLevel{"oro", "Oro"};
    g.nextRank = std::move(nextRank);
    UserGrowthRequirements r;
    r.name = std::move(requirementName);
    r.currentValue = current;
    r.goalValue = goal;
    r.completion = 0.75;
    g.requirements = {r};
    return g;
}

std::shared_ptr<ZVUserGrowthProgressBarViewModel> model(UserGrowthType type, bool herself, std::optional<UserGrowth> g,
                                                        std::shared_ptr<Growth> client = std::make_shared<Growth>()) {
    ZVUser user;
    user.code = 1001;
    auto m = std::make_shared<ZVUserGrowthProgressBarViewModel>(type, user, ZVCountryType::argentina, client);
    m->isCurrentUser = [herself](const ZVUser&) { return herself; };
    m->userGrowth = std::move(g);
    return m;
}

std::string money(double value) {
    sdk::NumberFormatter f;
    return currencyString(f, static_cast<float>(value), true);
}

TEST(ZVUserGrowthProgressBarViewModel, TheNumbersFollowTheRequirementOfTheGrowthType) {
    auto reseller = model(UserGrowthType::reseller, true, growth("Puntos", 1234.9, 2000));
    EXPECT_DOUBLE_EQ(reseller->currentPoints(), 1234.9);
    EXPECT_EQ(reseller->missingPoints(), 765);
    auto zeroGoal = model(UserGrowthType::reseller, true, growth("Puntos", 300, 0));
    EXPECT_DOUBLE_EQ(zeroGoal->goalPoints(), 300);
    EXPECT_EQ(zeroGoal->missingPoints(), 0);
    auto above = model(UserGrowthType::reseller, true, growth("Puntos", 3000, 2000));
    EXPECT_EQ(above->missingPoints(), 0);
    EXPECT_EQ(above->missingPointsCurrencyText(), money(0));
    auto leader = model(UserGrowthType::leader, false, growth("platino", 10, 20, "PLATINO"));
    ASSERT_TRUE(leader->selectedRequirement());
    EXPECT_DOUBLE_EQ(leader->currentPoints(), 10);
    auto unmatched = model(UserGrowthType::leader, false, growth("Puntos", 10, 20, "PLATINO"));
    EXPECT_FALSE(unmatched->selectedRequirement());
    EXPECT_DOUBLE_EQ(unmatched->currentPoints(), 0);
}

TEST(ZVUserGrowthProgressBarViewModel, SentencesPerAudienceAndCountry) {
    struct Case {
        const char* name;
        const char* country;
        UserGrowthType type;
        bool herself;
        std::function<std::string()> points, next;  // made once the country is stored
    };
    auto text = [](std::string t) { return [t] { return t; }; };
    const Case cases[] = {
        {"herself", "ARGENTINA", UserGrowthType::reseller, true, text("Tienes 1234 puntos"), text("Te faltan 765 puntos para ser platino")},
        {"other", "ARGENTINA", UserGrowthType::reseller, false, text("Tiene 1234 puntos"), text("Le faltan 765 puntos para ser platino")},
        {"herself in Mexico", "MEXICO", UserGrowthType::reseller, true, [] { return "Tus ventas: " + money(1234.9); },
         text("Te faltan 765 para ser platino")},
        {"leader in Colombia", "COLOMBIA", UserGrowthType::leader, false, text(""), text("Tu próximo rango: Puntos")},
        {"leader", "CHILE", UserGrowthType::leader, false, [] { return "Ventas: " + money(1234.9); },
         [] { return "Te faltan " + money(2000 - 1234.9) + " para ser puntos"; }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        storeCountry(k.country);
        auto m = model(k.type, k.herself, growth("Puntos", 1234.9, 2000, "Puntos"));
        if (k.type == UserGrowthType::reseller) m->userGrowth->nextRank = "PLATINO";
        EXPECT_EQ(m->currentPointsDescription(), k.points());
        EXPECT_EQ(m->nextRankDescription(), k.next());
    }
}

TEST(ZVUserGrowthProgressBarViewModel, RankNamesAndDescriptions) {
    storeCountry("ARGENTINA");
    auto m = model(UserGrowthType::reseller, true, growth("Puntos", 1, 2));
    m->userGrowth->currentRank = "BrOnCe";
    EXPECT_EQ(m->currentRankName(), "Consultor Zodod");
    EXPECT_EQ(m->currentRankDescription(), "Eres consultora oro");
    storeCountry("CHILE");
    EXPECT_EQ(m->currentRankName(), "BrOnCe");
    auto leader = model(UserGrowthType::leader, false, growth("x", 1, 2));
    leader->userGrowth->currentLevel.reset();
    EXPECT_EQ(leader->currentRankDescription().find("%"), std::string::npos);
}

TEST(ZVUserGrowthProgressBarViewModel, VisibilityFollowsTheGrowthTypeCollaboratorAndProfile) {
    const std::pair<std::optional<std::string>, bool> profiles[] = {{"ZK", true}, {"LNN", true}, {"LIDER", true}, {"lider", true},
                                                                    {"GV", false}, {"ZKO", false}, {"none", false}, {std::nullopt, true}};
    for (const auto& [profile, visible] : profiles) {
        SCOPED_TRACE(profile.value_or("absent"));
        auto m = model(UserGrowthType::reseller, true, std::nullopt);
        m->user->userProfileString = profile;
        EXPECT_EQ(m->isProgressVisible(), visible);
    }
    auto collaborator = model(UserGrowthType::reseller, true, std::nullopt);
    collaborator->user->isCollaborator = true;
    EXPECT_FALSE(collaborator->isProgressVisible());
    EXPECT_FALSE(model(UserGrowthType::leader, true, std::nullopt)->isProgressVisible());
    auto client = std::make_shared<Growth>();
    ZVUser leaderUser;
    leaderUser.code = 2002;
    auto leader = ZVUserGrowthProgressBarViewModel::make(UserGrowthType::leader, leaderUser, ZVCountryType::argentina, client);
    auto reseller = ZVUserGrowthProgressBarViewModel::make(UserGrowthType::reseller, leaderUser, ZVCountryType::argentina, client);
    sdk::test::drainMainQueue();
    EXPECT_EQ(client->leaderCalls, 0);
    EXPECT_EQ(client->resellerCalls, 1);
}

TEST(ZVUserGrowthProgressBarViewController, LoadsThenRendersOrShowsTheError) {
    storeCountry("ARGENTINA");
    auto client = std::make_shared<Growth>();
    auto m = model(UserGrowthType::reseller, true, std::nullopt, client);
    auto screen = std::make_shared<ZVUserGrowthProgressBarViewController>(m);
    auto host = std::make_shared<sdk::ViewController>();
    auto navigation = std::make_shared<sdk::NavigationController>(host);
    navigation->view()->setFrame(sdk::Rect(0, 0, 390, 844));
    host->loadViewIfNeeded();
    host->addChild(screen);
    host->view()->addSubview(screen->view());
    screen->view()->setFrame(sdk::Rect(0, 100, 390, 160));
    EXPECT_EQ(screen->barView->currentRankLabel->text(), "Cargando tu crecimiento…");
    EXPECT_TRUE(screen->barView->nextRankLabel->isHidden());
    m->loadUserGrowth();
    sdk::test::drainMainQueue();
    EXPECT_EQ(screen->barView->currentRankLabel->text(), "No pudimos cargar tu crecimiento.");
    client->answer = growth("Puntos", 750, 1000);
    m->loadUserGrowth();
    sdk::test::drainMainQueue();
    EXPECT_EQ(screen->barView->currentRankLabel->text(), "Eres consultora oro");
    EXPECT_EQ(screen->barView->nextRankLabel->text(), "Te faltan 250 puntos para ser platino");
    EXPECT_DOUBLE_EQ(screen->barView->progressView->progress(), 0.75);
    EXPECT_EQ(screen->barView->progressView->strokeColor(), userLevel::color(ZVUserLevelType::gold));
    navigation->view()->layoutIfNeeded();
    const auto folder = sdk::test::buildPath("test-output/growth");
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(sdk::ScreenRenderer::writePNG(*navigation->view(), folder + "/growth-bar.png").isSuccess());
    m->userGrowth->currentLevel = UserGrouthLevel{"diamante", "Diamante"};
    screen->render();
    EXPECT_EQ(screen->barView->nextRankLabel->text(), "");
}

}  // namespace
}  // namespace Zadovov::zv_user_growth_progress_bar_test
