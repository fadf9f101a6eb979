// ZVConsultantGrowthModuleTest.cpp — the consultant's growth card hosted in a screen: the simple
// layout's bar, count and sales rows (none in Malaysia), the detailed layout's score bar, the top
// level's text, and the failure's hide. Pictured under the test output.
#include <gtest/gtest.h>

#include <filesystem>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/media/ScreenRenderer.h>
#include <sdk/testing/Testing.h>
#include <sdk/testing/TreePaths.h>
#include <sdk/ui/Navigation.h>

#include "features/growth/ZVConsultantGrowthModuleViewController.h"

namespace Zadovov::zv_consultant_growth_module_test {
namespace {

// Drives the consultant's growth card from a canned growth answer to its laid-out views. Growth
// stands in for the service and queues its answer on the main queue, so nothing arrives until a
// test drains it. Host wires that client, the stored country and the switches into a real
// controller inside a navigation controller, and counts the callbacks. The tests then call load,
// check texts, frames and counters, and three of them write a picture. The answer has to be set
// before the module is made, while callbacks and switches may follow until load.
class Growth final : public GraphQLUserGrowthClientProtocol {
public:
    std::optional<UserGrowth> answer;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchUserGrowthLeader(const std::string&, std::function<void(Result<UserGrowth>)> done) override {
        done(Result<UserGrowth>::error("unused"));
    }
    void fetchUserGrowth(const std::string&, std::function<void(Result<UserGrowth>)> done) override {
        // The answer is copied when the fetch is made, so changing it later does not affect a
        // request already queued. An empty answer becomes an error.
        sdk::DispatchQueue::main().async([a = answer, done] { done(a ? Result<UserGrowth>::success(*a) : Result<UserGrowth>::error("x")); });
    }
    void fetchCurrentRank(const std::string&, const std::string&, std::function<void(Result<std::string>)> done) override {
        done(Result<std::string>::error("unused"));
    }
};

// The online 300 and offline 450 are fixed and add up to 750; they do not follow the current value
// passed in.
UserGrowth growth(double current, double goal) {
    UserGrowth g;
    g.currentRank = "ORO";
    g.currentLevel = UserGrouthLevel{"oro", "Oro"};
    g.nextRank = "PLATINO";
    g.period = "Ciclos 202401-202406";
    UserGrowthRequirements r;
    r.name = "Puntos";
    r.currentValue = current;
    r.goalValue = goal;
    r.onlineValue = 300;
    r.offlineValue = 450;
    g.requirements = {r};
    return g;
}

// The order of the members matters: navigation is initialised from host, so host has to be
// declared before it.
struct Host {
    std::shared_ptr<Growth> client = std::make_shared<Growth>();
    std::shared_ptr<ZVConsultantGrowthModuleViewController> module;
    std::shared_ptr<sdk::ViewController> host = std::make_shared<sdk::ViewController>();
    std::shared_ptr<sdk::NavigationController> navigation = std::make_shared<sdk::NavigationController>(host);
    int hidden = 0, hiddenDetail = 0, expanded = 0;
    std::vector<bool> errors;
    // A visible growth loads as the module is made: the answer is there first.
    Host(const char* country, std::optional<UserGrowth> answer, bool detailed = false) {
        client->answer = std::move(answer);
        // Written before the module is made, so the country is in place for whatever reads it
        // then. The setting outlives the Host, which is why each test names its own country.
        sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string(country)), "country");
        ZVUser user;
        user.code = 1001;
        user.userProfileString = "ZK";
        module = std::make_shared<ZVConsultantGrowthModuleViewController>(user, client);
        module->viewModel->onlineSellingSwitch = [] { return true; };
        module->viewModel->vaskGrowthPathSwitch = [detailed] { return detailed; };
        // Makes sure there is a current user with the flag set, whether or not the model already
        // found one; without a model user the one built above is used.
        if (module->viewModel->currentUser) module->viewModel->currentUser->isVaskCountryApiBackend = true;
        else {
            module->viewModel->currentUser = user;
            module->viewModel->currentUser->isVaskCountryApiBackend = true;
        }
        // These callbacks hold the Host's raw address, so a Host must stay where it was built; a
        // copy would leave them counting in the first one.
        module->hideModule = [this] { ++hidden; };
        module->hideDetail = [this] { ++hiddenDetail; };
        module->expandToDetailedPointsLayout = [this] { ++expanded; };
        module->isErrorView = [this](bool e) { errors.push_back(e); };
        navigation->view()->setFrame(sdk::Rect(0, 0, 390, 844));
        host->loadViewIfNeeded();
        host->addChild(module);
        host->view()->addSubview(module->view());
        module->view()->setFrame(sdk::Rect(0, 100, 390, 300));
    }
    // Delivers the queued answer first and lays out after it, so the frames a test reads belong to
    // the loaded card.
    void load() {
        sdk::test::drainMainQueue();
        navigation->view()->layoutIfNeeded();
    }
    // A picture that cannot be written fails the test, but the picture's content is not compared
    // with anything.
    void picture(const std::string& name) {
        const auto folder = sdk::test::buildPath("test-output/growth");
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(sdk::ScreenRenderer::writePNG(*navigation->view(), folder + "/" + name + ".png").isSuccess());
    }
};

TEST(ZVConsultantGrowthModule, TheSimpleLayoutCountsHerPointsAndShowsHerSales) {
    // Made before the Host so that the clock is already under the test's control when the card
    // starts to count.
    sdk::test::ScopedManualClock clock;
    Host h("ARGENTINA", growth(750, 1000));
    h.load();
    auto& v = *h.module->moduleView;
    EXPECT_FALSE(v.subContainer->isHidden());
    EXPECT_EQ(v.colorLabel->text(), "Oro");
    // The 250 is the goal of 1000 less the current 750.
    EXPECT_EQ(v.pointsLeftLabel->text(), "Te faltan 250 pts para ser Platino!");
    EXPECT_EQ(v.presentialSalesPointsLabel->text(), "450 pts");
    EXPECT_EQ(v.onlineSalesLabel->text(), "Ventas online");
    EXPECT_FALSE(v.consultantScoreBarView);
    EXPECT_DOUBLE_EQ(v.progressBarTopConstraint, 30);
    // Moves the clock past the counting, so the two checks below see the final number and width
    // rather than a step on the way.
    clock.advance(3);
    EXPECT_EQ(v.pointsLabel->text(), "750 pts");
    // 750 of 1000 points fill three quarters of the track; the width is taken from the track
    // itself and not written as a number.
    EXPECT_NEAR(v.widthMainProgressConstraint, v.emptyProgressBar->bounds().width() * 0.75, 0.01);
    // One entry means the error state was reported once, and false that it was a success.
    EXPECT_EQ(h.errors, std::vector<bool>{false});
    // With her sales rows the card keeps the height it is given, the rows inside it.
    EXPECT_DOUBLE_EQ(v.mainViewContainer->frame().height(), h.module->view()->bounds().height() - 24);
    // The rows' frame is relative to the card, so the card's own top is added before it is
    // compared with the card's bottom edge.
    EXPECT_LE(v.mainViewContainer->frame().minY() + v.detailContainer->frame().maxY(), v.mainViewContainer->frame().maxY());
    h.picture("consultant-growth-module");
}

TEST(ZVConsultantGrowthModule, MalaysiaHasNoSalesDetailAndTheTopLevelAFullBar) {
    sdk::test::ScopedManualClock clock;
    // The goal of 0 stands for a level with nothing above it: 420 points with no goal are expected
    // to fill the whole track.
    Host h("MALAYSIA", growth(420, 0));
    // Set on the model as well as in the stored setting, and before load, so that it holds when
    // the answer is handled.
    h.module->viewModel->selectedCountry = ZVCountryType::malaysia;
    h.load();
    EXPECT_TRUE(h.module->moduleView->detailContainer->isHidden());
    EXPECT_EQ(h.hiddenDetail, 1);
    // Compared with the model's own text, so this checks that the label shows it and not how it is
    // worded.
    EXPECT_EQ(h.module->moduleView->pointsLeftLabel->text(), h.module->viewModel->pointsLeftText().string());
    clock.advance(3);
    // A full bar is as wide as its track, again once the clock has passed the counting.
    EXPECT_NEAR(h.module->moduleView->widthMainProgressConstraint, h.module->moduleView->emptyProgressBar->bounds().width(), 0.01);
    // Laid out at the height the card has with sales rows, the card still ends under its bar: no
    // blank strip is left where the rows stand in other countries.
    h.module->view()->setFrame(sdk::Rect(0, 100, 390, 270));
    h.module->view()->layoutIfNeeded();
    const auto& view = *h.module->moduleView;
    const double barBottom = view.emptyProgressBar->frame().maxY();
    EXPECT_GT(view.mainViewContainer->frame().height(), barBottom);
    // The lower bound above keeps the bar inside the card; this one allows at most 24 points of
    // card beneath it.
    EXPECT_LE(view.mainViewContainer->frame().height(), barBottom + 24);
    h.picture("consultant-growth-module-malaysia");
}

TEST(ZVConsultantGrowthModule, TheDetailedLayoutEmbedsTheScoreBar) {
    Host h("ARGENTINA", growth(750, 1000), true);
    h.load();
    auto bar = h.module->moduleView->consultantScoreBarView;
    // Stops the test here if there is no score bar, since the lines below dereference it.
    ASSERT_TRUE(bar);
    EXPECT_TRUE(h.module->moduleView->pointsContainer->isHidden());
    EXPECT_EQ(bar->presentialSalesLabel->text(), "Ventas presenciales:");
    EXPECT_EQ(bar->onlineSalesPointsLabel->text(), "300 pts");
    // The module should ask for the taller layout once, not again for later layout passes up to
    // this point.
    EXPECT_EQ(h.expanded, 1);
    // Laid out at the height the profile gives the detailed layout, the opaque bar begins under
    // the period and covers the simple layout's text, bar and sales rows, its own rows inside it.
    h.module->view()->setFrame(sdk::Rect(0, 100, 390, 340));
    h.module->view()->layoutIfNeeded();
    const auto& view = *h.module->moduleView;
    // The covered views keep their frames beneath the bar, so its background must be opaque white
    // to keep them from showing through.
    EXPECT_EQ(bar->backgroundColor(), sdk::Color::white(1));
    EXPECT_GE(bar->frame().minY(), view.periodLabel->frame().maxY());
    for (const auto& covered : std::initializer_list<std::shared_ptr<sdk::View>>{
             view.pointsLeftLabel, view.emptyProgressBar, view.detailContainer}) {
        EXPECT_GE(covered->frame().minY(), bar->frame().minY());
        EXPECT_LE(covered->frame().maxY(), bar->frame().maxY());
    }
    // The rows are measured in the bar's own coordinates, hence its bounds here and not its frame.
    EXPECT_LE(bar->detailConsultant->frame().maxY(), bar->bounds().height());
    EXPECT_GE(bar->detailConsultant->frame().minY(), bar->emptyProgressBar->frame().maxY());
    // The bar's own texts stand one under the other: the points left, the count, the track, its
    // marks and the sales rows, none over another.
    ASSERT_FALSE(bar->pointsPopUpContainer->isHidden());
    EXPECT_LE(bar->pointsPopUpContainer->frame().maxY(), bar->currentProgressLabel->frame().minY());
    EXPECT_LE(bar->currentProgressLabel->frame().maxY(), bar->emptyProgressBar->frame().minY());
    EXPECT_GE(bar->zeroPointsGradientLabel->frame().minY(), bar->emptyProgressBar->frame().maxY());
    EXPECT_GE(bar->nextLevelPointsGradientLabel->frame().minY(), bar->emptyProgressBar->frame().maxY());
    EXPECT_GE(bar->detailConsultant->frame().minY(), bar->nextLevelPointsGradientLabel->frame().maxY());
    // The two marks share the space under the track, so they are checked side by side: the zero
    // mark ends before the next level's begins.
    EXPECT_LE(bar->zeroPointsGradientLabel->frame().maxX(), bar->nextLevelPointsGradientLabel->frame().minX());
    h.picture("consultant-growth-module-detailed");
}

TEST(ZVConsultantGrowthModule, AFailedLoadHidesTheCard) {
    // With no answer the client delivers an error through the same queue, so the failure too
    // appears only after load.
    Host h("ARGENTINA", std::nullopt);
    h.load();
    EXPECT_TRUE(h.module->moduleView->mainViewContainer->isHidden());
    // The card hides its own container and also tells its owner once, so that the owner can react
    // to the missing card.
    EXPECT_EQ(h.hidden, 1);
    EXPECT_EQ(h.errors, std::vector<bool>{true});
}

}  // namespace
}  // namespace Zadovov::zv_consultant_growth_module_test
