// ZVLeaderGrowthModuleTest.cpp — the leader's growth card hosted in a screen, driven by a load of
// its view model (its own visibility rule never loads a leader's growth): rank, period, the next
// rank in bold or the highest-level text, the bronze header without a level, the failure's hide.
// Pictured under the test output.
#include <gtest/gtest.h>

#include <filesystem>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/media/ScreenRenderer.h>
#include <sdk/testing/Testing.h>
#include <sdk/testing/TreePaths.h>
#include <sdk/ui/Navigation.h>

#include "features/growth/ZVGrowthStyle.h"
#include "features/growth/ZVLeaderGrowthModuleViewController.h"

namespace Zadovov::zv_leader_growth_module_test {
namespace {

// Stands in for the growth service. The leader's query is answered from `answer` through the main
// queue, so a result reaches the view model after the call has returned and a test must drain the
// queue to see it. The two other queries fail at once, inside the call.
class LeaderGrowth final : public GraphQLUserGrowthClientProtocol {
public:
    // Left empty, it makes the leader's query fail.
    std::optional<UserGrowth> answer;
    int calls = 0;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchUserGrowthLeader(const std::string&, std::function<void(Result<UserGrowth>)> done) override {
        ++calls;
        // The answer is copied when the query is made, so `answer` has to be set before the load;
        // a later change does not reach a reply already queued.
        sdk::DispatchQueue::main().async([a = answer, done] { done(a ? Result<UserGrowth>::success(*a) : Result<UserGrowth>::error("x")); });
    }
    void fetchUserGrowth(const std::string&, std::function<void(Result<UserGrowth>)> done) override {
        done(Result<UserGrowth>::error("unused"));
    }
    void fetchCurrentRank(const std::string&, const std::string&, std::function<void(Result<std::string>)> done) override {
        done(Result<std::string>::error("unused"));
    }
};

// The rank is "ORO" whatever the level, so a test that varies the level shows which parts of the
// card follow the level and not the rank.
UserGrowth growth(std::optional<std::string> level, std::string nextRank) {
    UserGrowth g;
    g.currentRank = "ORO";
    if (level) g.currentLevel = UserGrouthLevel{*level, ""};
    g.nextRank = std::move(nextRank);
    g.period = "Ciclos 202401-202406";
    return g;
}

// Puts the module in a plain screen inside a navigation controller and records what it tells its
// container. The callbacks capture `this`, so a Host must stay where it was built and not be
// copied.
struct Host {
    std::shared_ptr<LeaderGrowth> client = std::make_shared<LeaderGrowth>();
    std::shared_ptr<ZVLeaderGrowthModuleViewController> module;
    std::shared_ptr<sdk::ViewController> host = std::make_shared<sdk::ViewController>();
    std::shared_ptr<sdk::NavigationController> navigation = std::make_shared<sdk::NavigationController>(host);
    int hidden = 0;
    std::vector<bool> errors;
    Host() {
        sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("CHILE")), "country");
        ZVUser leader;
        leader.code = 2002;
        module = std::make_shared<ZVLeaderGrowthModuleViewController>(leader, client);
        module->hideModule = [this] { ++hidden; };
        module->isErrorView = [this](bool e) { errors.push_back(e); };
        navigation->view()->setFrame(sdk::Rect(0, 0, 390, 844));
        host->loadViewIfNeeded();
        host->addChild(module);
        host->view()->addSubview(module->view());
        module->view()->setFrame(sdk::Rect(0, 100, 390, 210));
    }
    // Calls the view model directly, since the module does not start a leader's load itself. The
    // drain delivers the queued reply, and the layout then settles the views before they are read
    // or drawn.
    void load() {
        module->viewModel->loadUserGrowth();
        sdk::test::drainMainQueue();
        navigation->view()->layoutIfNeeded();
    }
};

TEST(ZVLeaderGrowthModule, ItsVisibilityRuleKeepsALeadersGrowthFromLoadingByItself) {
    Host h;
    sdk::test::drainMainQueue();
    EXPECT_FALSE(h.module->viewModel->isProgressVisible());
    EXPECT_EQ(h.client->calls, 0);
    // With no load the card stays as first built: content hidden, spinner running.
    EXPECT_TRUE(h.module->moduleView->subContainer->isHidden());
    EXPECT_TRUE(h.module->moduleView->activityIndicator->isAnimating());
}

TEST(ZVLeaderGrowthModule, ShowsTheRankPeriodAndNextRankInBold) {
    Host h;
    h.client->answer = growth("oro", "PLATINO");
    h.load();
    auto& v = *h.module->moduleView;
    EXPECT_FALSE(v.subContainer->isHidden());
    EXPECT_EQ(v.colorLabel->text(), "Oro");
    EXPECT_EQ(v.periodLabel->text(), "CICLOS 202401-202406");
    const auto next = *v.pointsLeftLabel->attributedText();
    EXPECT_EQ(next.string(), "Tu próximo rango: Platino!");
    // The last character is the "!" after the rank, so this checks that the bold run reaches the
    // end of the text.
    ASSERT_TRUE(next.attributes(next.length() - 1).font);
    EXPECT_EQ(*next.attributes(next.length() - 1).font, sdk::Font::boldSystemFont(15));
    EXPECT_EQ(v.colorLabel->textColor, levelDarkColor(ZVUserLevelType::gold));
    // One element means the container was told once, with no error.
    EXPECT_EQ(h.errors, std::vector<bool>{false});
    const auto folder = sdk::test::buildPath("test-output/growth");
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(sdk::ScreenRenderer::writePNG(*h.navigation->view(), folder + "/leader-growth-module.png").isSuccess());
}

// Both answers have an empty next rank, yet the texts differ: "diamante" gives the highest-level
// text, while no level keeps the next-rank sentence with nothing in it. The level decides, not the
// missing next rank.
TEST(ZVLeaderGrowthModule, DiamondShowsTheHighestLevelAndNoLevelIsBronze) {
    Host diamond;
    diamond.client->answer = growth("diamante", "");
    diamond.load();
    EXPECT_EQ(diamond.module->moduleView->pointsLeftLabel->text(), "¡Estás en el nivel más alto!");
    Host none;
    none.client->answer = growth(std::nullopt, "");
    none.load();
    EXPECT_EQ(none.module->moduleView->pointsLeftLabel->text(), "Tu próximo rango: !");
    // The rank here is still "ORO", so the bronze colour comes from the absent level.
    EXPECT_EQ(none.module->moduleView->colorLabel->textColor, levelDarkColor(ZVUserLevelType::bronze));
}

TEST(ZVLeaderGrowthModule, AFailedLoadHidesTheCardAndTellsTheContainer) {
    Host h;
    // No answer was set, so the query ends in an error.
    h.load();
    EXPECT_TRUE(h.module->moduleView->mainViewContainer->isHidden());
    EXPECT_FALSE(h.module->moduleView->activityIndicator->isAnimating());
    EXPECT_EQ(h.hidden, 1);
    EXPECT_EQ(h.errors, std::vector<bool>{true});
}

}  // namespace
}  // namespace Zadovov::zv_leader_growth_module_test
