// ZVGrowthPathViewModelTest.cpp — the growth path's load chain (growth, then programme, each
// chain ending with one handler), its carousel cards, and the texts and numbers it derives.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>

#include "features/growth/ZVGrowthPathViewModel.h"
#include "platform/uikit/TextFormatting.h"

namespace Zadovov::zv_growth_path_view_model_test {
namespace {

// Growth client that records whom it was asked about and replies through the main queue. The delay
// matters: it lets a test release the view model between the request and its answer.
class FakeGrowth final : public GraphQLUserGrowthClientProtocol {
public:
    std::optional<UserGrowth> answer;  // nothing: a failure
    // The user ids in order of asking; an empty list means the chain stopped before this request.
    std::vector<std::string> asked;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchUserGrowthLeader(const std::string&, std::function<void(Result<UserGrowth>)> done) override {
        done(Result<UserGrowth>::error("unused"));
    }
    void fetchUserGrowth(const std::string& userId, std::function<void(Result<UserGrowth>)> done) override {
        asked.push_back(userId);
        // The block holds its own copy of the answer and the handler, so it does not depend on
        // this object when it runs.
        sdk::DispatchQueue::main().async([answer = answer, done] {
            done(answer ? Result<UserGrowth>::success(*answer) : Result<UserGrowth>::error("down"));
        });
    }
    void fetchCurrentRank(const std::string&, const std::string&, std::function<void(Result<std::string>)> done) override {
        done(Result<std::string>::error("unused"));
    }
};

// Programme client with the same queued reply; an empty answer makes the request fail.
class FakeLoyalty final : public GraphQLLoyaltyProtocol {
public:
    std::optional<ZVLoyalty> answer;
    // The level id and cycle number exactly as received, so tests can check that neither was
    // altered on the way.
    std::vector<std::pair<std::string, int64_t>> asked;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchLoyaltyProgram(const std::string& minLevel, int64_t cycle, std::function<void(Result<ZVLoyalty>)> done) override {
        asked.emplace_back(minLevel, cycle);
        sdk::DispatchQueue::main().async([answer = answer, done] {
            done(answer ? Result<ZVLoyalty>::success(*answer) : Result<ZVLoyalty>::error("down"));
        });
    }
};

// The smallest user the load chain accepts: a code, sent as the user id "1001", and a current
// cycle with a number, 202405, sent with the programme request.
ZVUser storedUser() {
    ZVUser user;
    user.code = 1001;
    user.currentCycle = std::make_shared<ZVCycle>(ZVCycle::withNumber(202405));
    return user;
}

// The online and offline points stay without a value unless given, which is a different case from
// 0.
UserGrowthRequirements requirement(double current, double goal, std::optional<double> online = std::nullopt,
                                   std::optional<double> offline = std::nullopt) {
    UserGrowthRequirements r;
    r.name = "Puntos";
    r.currentValue = current;
    r.goalValue = goal;
    r.onlineValue = online;
    r.offlineValue = offline;
    return r;
}

// Defaults to 750 of 1000 points, 300 of them online and 450 offline. The level id can be changed
// to test how it is matched.
UserGrowth growth(std::string levelId = "oro") {
    UserGrowth g;
    g.currentLevel = UserGrouthLevel{std::move(levelId), "Oro"};
    g.nextLevel = UserGrouthLevel{"platino", "PLATINO"};
    g.nextRank = "PLATINO";
    g.period = "Ciclos 202401-202406";
    g.cycle = {202401, 202406};
    g.requirements = {requirement(750, 1000, 300, 450)};
    return g;
}

// One level for each points value, in the order given, the ids starting again after four. An empty
// list gives a programme without levels, which still counts as a successful answer.
ZVLoyalty programme(std::vector<int64_t> points) {
    ZVLoyalty loyalty;
    loyalty.id = "p";
    const char* ids[] = {"oro", "platino", "zafiro", "diamante"};
    for (std::size_t i = 0; i < points.size(); ++i) {
        ZVLevelBenefits level;
        level.id = ids[i % 4];
        level.title = ids[i % 4];
        level.requiredPoints = points[i];
        loyalty.levels.push_back(level);
    }
    return loyalty;
}

// A view model with its two clients and a count of how each load ended. Its closures hold a
// pointer to this object, so it must not be copied or moved once built.
struct Chain {
    std::shared_ptr<FakeGrowth> growthClient = std::make_shared<FakeGrowth>();
    std::shared_ptr<FakeLoyalty> loyaltyClient = std::make_shared<FakeLoyalty>();
    std::shared_ptr<ZVGrowthPathViewModel> model = std::make_shared<ZVGrowthPathViewModel>(growthClient, loyaltyClient);
    std::optional<ZVUser> user = storedUser();
    int loaded = 0, failed = 0;
    Chain() {
        // Returns the user as it is at the time of the call, so a test can change or remove it
        // after construction.
        model->storedUser = [this] { return user; };
        model->vaskGrowthPathSwitch = [] { return true; };
        model->onUserGrowthInformationLoaded = [this] { ++loaded; };
        model->onUserGrowthInformationFailed = [this] { ++failed; };
    }
    // Starts one load and runs the queue until it is empty, which covers the programme reply
    // queued while the growth reply is handled.
    void run() {
        model->loadUserGrowth();
        sdk::test::drainMainQueue();
    }
};

// The country decides how amounts are written, and the store is shared between tests, so tests
// that compare texts set it first.
void storeCountry(const std::string& raw) { sdk::UserDefaults::standard().set(sdk::PropertyValue(raw), "country"); }

TEST(ZVGrowthPathViewModel, LoadsTheGrowthThenTheProgrammeFromHerLevelAndBuildsOneCardPerLevel) {
    Chain c;
    c.growthClient->answer = growth("ORO");
    c.loyaltyClient->answer = programme({100, 300, 600});
    c.run();
    EXPECT_EQ(c.growthClient->asked, std::vector<std::string>{"1001"});
    // The level id goes out as it came, in capitals; case is ignored when levels are matched, not
    // when the programme is requested.
    EXPECT_EQ(c.loyaltyClient->asked, (std::vector<std::pair<std::string, int64_t>>{{"ORO", 202405}}));
    EXPECT_EQ(c.loaded, 1);
    EXPECT_EQ(c.failed, 0);
    EXPECT_EQ(c.model->userLevelType, ZVUserLevelType::gold);
    ASSERT_EQ(c.model->collectionViewCellViewModels.size(), 3u);
    std::vector<std::string> points;
    for (const auto& card : c.model->collectionViewCellViewModels) points.push_back(card->requirePoints);
    // From the second card on, a card shows the points of the level before it: the levels ask 100,
    // 300 and 600, so the second card shows 100 and the third 300. The first has no level before
    // it and shows its own 100.
    EXPECT_EQ(points, (std::vector<std::string>{"100", "100", "300"}));
    EXPECT_TRUE(c.model->collectionViewCellViewModels[0]->isCurrentLevel());
    EXPECT_FALSE(c.model->collectionViewCellViewModels[1]->isCurrentLevel());
}

TEST(ZVGrowthPathViewModel, EveryChainEndsWithTheFailedHandlerWhenAPrerequisiteOrAnAnswerIsMissing) {
    // One flag per thing the chain needs, then which requests should have been sent by the time it
    // stopped.
    struct Case {
        const char* name;
        bool user, cycle, backEndCycle, level, growthAnswer, loyaltyAnswer;
        bool growthAsked, loyaltyAsked;
    };
    // The first row stops before any request, the next four after the growth request, and the last
    // reaches the programme. A missing cycle or level is thus noticed only once the growth has
    // been asked for.
    const Case cases[] = {
        {"no stored user", false, true, true, true, true, true, false, false},
        {"growth fails", true, true, true, true, false, true, true, false},
        {"no current cycle", true, false, true, true, true, true, true, false},
        {"no back-end cycle", true, true, false, true, true, true, true, false},
        {"no current level", true, true, true, false, true, true, true, false},
        {"programme fails", true, true, true, true, true, false, true, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Chain c;
        if (!k.user) c.user.reset();
        if (c.user && !k.cycle) c.user->currentCycle.reset();
        // A default cycle is present but has no number to send, unlike the row above where there
        // is no cycle at all. The checks on user and cycle keep this from undoing what the two
        // lines before removed.
        if (c.user && c.user->currentCycle && !k.backEndCycle) c.user->currentCycle = std::make_shared<ZVCycle>();
        auto g = growth();
        if (!k.level) g.currentLevel.reset();
        if (k.growthAnswer) c.growthClient->answer = g;
        if (k.loyaltyAnswer) c.loyaltyClient->answer = programme({100});
        c.run();
        EXPECT_EQ(c.loaded, 0);
        // Exactly one: a chain that reported its failure twice, or not at all, would also be
        // wrong.
        EXPECT_EQ(c.failed, 1);
        EXPECT_EQ(!c.growthClient->asked.empty(), k.growthAsked);
        EXPECT_EQ(!c.loyaltyClient->asked.empty(), k.loyaltyAsked);
    }
}

TEST(ZVGrowthPathViewModel, AnAnswerAfterTheViewModelIsGoneIsDropped) {
    Chain c;
    c.growthClient->answer = growth();
    c.model->loadUserGrowth();
    // The growth reply is already queued here. Releasing the last owner before the drain shows
    // that the pending handler does not keep the view model alive, and that neither end handler
    // nor the programme request follows.
    c.model.reset();
    sdk::test::drainMainQueue();
    EXPECT_EQ(c.loaded + c.failed, 0);
    EXPECT_TRUE(c.loyaltyClient->asked.empty());
}

TEST(ZVGrowthPathViewModel, LevelIdsInCapitalsSelectTheLevelAndUnknownOnesAreUndetermined) {
    // "gold" is the name of the enum value, not a level id, so it is not recognised; the id for
    // that level is "oro".
    for (auto [id, level] : {std::pair{"ORO", ZVUserLevelType::gold}, std::pair{"Zafiro", ZVUserLevelType::sapphire},
                             std::pair{"gold", ZVUserLevelType::undetermined}}) {
        SCOPED_TRACE(id);
        Chain c;
        c.growthClient->answer = growth(id);
        c.loyaltyClient->answer = programme({});
        c.run();
        EXPECT_EQ(c.model->userLevelType, level);
    }
}

TEST(ZVGrowthPathViewModel, OnlineShareFollowsTheFirstRequirement) {
    struct Case {
        std::optional<double> online, offline;
        double expected;
    };
    // The share is online / (online + offline) in percent: 80 and 20 give 80. With 0 online and 50
    // offline the result is 1, not 0. A missing part counts as 0, so 10 with no offline points
    // gives 100, and with both missing the result is 0 and nothing is divided by zero.
    const Case cases[] = {{0.0, 50.0, 1}, {80.0, 20.0, 80}, {50.0, 50.0, 50}, {std::nullopt, std::nullopt, 0}, {10.0, std::nullopt, 100}};
    for (const auto& k : cases) {
        Chain c;
        c.model->userGrowth.requirements = {requirement(0, 10, k.online, k.offline)};
        EXPECT_DOUBLE_EQ(c.model->onlinePercentage(), k.expected);
    }
    Chain none;
    EXPECT_DOUBLE_EQ(none.model->onlinePercentage(), 0);
}

TEST(ZVGrowthPathViewModel, WithoutAGoalTheTextsAreThoseOfTheHighestLevelAndTheBarUsesTheCurrentPoints) {
    storeCountry("ARGENTINA");
    Chain c;
    c.model->userGrowth = growth();
    c.model->userGrowth.requirements = {requirement(420, 0)};
    EXPECT_EQ(c.model->consultantPointsText(), "¡Llegaste al nivel más alto!");
    EXPECT_EQ(c.model->pointsLeftAttributedText().string(), "¡Estás en el nivel más alto!");
    // A goal of 0 gives the bar no usable maximum, so the current 420 points take its place.
    EXPECT_DOUBLE_EQ(c.model->barMaximumPoints(), 420);
    // With no requirement at all the texts stay those of the highest level, and the numbers fall
    // to 0.
    c.model->userGrowth.requirements.clear();
    EXPECT_EQ(c.model->consultantPointsText(), "¡Llegaste al nivel más alto!");
    EXPECT_EQ(c.model->onlinePointsText(), "0 puntos");
    EXPECT_EQ(c.model->offlinePointsText(), "0 puntos");
    EXPECT_DOUBLE_EQ(c.model->barMaximumPoints(), 0);
    EXPECT_DOUBLE_EQ(c.model->barCurrentPoints(), 0);
}

TEST(ZVGrowthPathViewModel, WithAGoalTheTextsNameTheMissingPointsAndTheNextRankInBold) {
    storeCountry("ARGENTINA");
    Chain c;
    c.model->userGrowth = growth();
    // Makes the next rank differ from the next level, "PLATINO", to show which text uses which:
    // the circle's text names the level and the bar's text names the rank.
    c.model->userGrowth.nextRank = "DIAMANTE";
    c.model->userGrowth.requirements = {requirement(750.5, 1000, 1234.5, 20)};
    EXPECT_FLOAT_EQ(c.model->missingPoints(), 249.5f);
    // 249.5 is cut to 249, not rounded to 250. The circle's text keeps the half and writes it with
    // a decimal comma.
    EXPECT_EQ(c.model->missingPointsText(), "249");
    EXPECT_EQ(c.model->consultantPointsText(), "Te faltan 249,5 puntos para llegar a Platino");
    sdk::NumberFormatter shared;
    EXPECT_EQ(c.model->onlinePointsText(), numberString(shared, 1234.5f, false) + " puntos");
    EXPECT_NE(c.model->onlinePointsText().find(",5"), std::string::npos);
    const auto left = c.model->pointsLeftAttributedText();
    EXPECT_EQ(left.string(), "Te faltan 249 pts para ser Diamante!");
    // The text ends in "!", so two places before the end is the last letter of the rank, inside
    // the bold part. Position 0 lies outside it and carries no font of its own.
    const auto bold = left.attributes(left.length() - 2);
    ASSERT_TRUE(bold.font);
    EXPECT_EQ(*bold.font, sdk::Font::boldSystemFont(15));
    EXPECT_FALSE(left.attributes(0).font);
    EXPECT_DOUBLE_EQ(c.model->barMaximumPoints(), 1000);
    EXPECT_DOUBLE_EQ(c.model->barCurrentPoints(), 750.5);
    // A rank of two words keeps only its first letter in capitals.
    c.model->userGrowth.nextRank = "DIAMANTE AZUL";
    EXPECT_EQ(c.model->pointsLeftAttributedText().string(), "Te faltan 249 pts para ser Diamante azul!");
}

TEST(ZVGrowthPathViewModel, MexicoPutsTheCurrencySymbolBeforeEveryAmount) {
    storeCountry("MEXICO");
    Chain c;
    c.model->userGrowth.requirements = {requirement(0, 10, 5, 5)};
    // Searching backwards from position 0 can match just at the start, so a result of 0 means the
    // text begins with the symbol.
    EXPECT_EQ(c.model->formattedPoints(1500).rfind("$", 0), 0u);
    EXPECT_EQ(c.model->onlinePointsText().rfind("$5", 0), 0u);
    storeCountry("ARGENTINA");
    sdk::NumberFormatter shared;
    EXPECT_EQ(c.model->formattedPoints(1500), numberString(shared, 1500, false));
}

TEST(ZVGrowthPathViewModel, TheCircleEndsAtTheShareOfTheGoalFromTheTop) {
    Chain c;
    c.model->userGrowth.requirements = {requirement(250, 1000)};
    // The pair gives the end first and the start second. The circle starts at the top, at minus a
    // quarter turn; 250 of 1000 adds a quarter turn, which brings the end to 0.
    const auto [end, start] = c.model->circleAngles();
    EXPECT_FLOAT_EQ(start, -std::numbers::pi_v<float> / 2);
    EXPECT_FLOAT_EQ(end, 0.0f);
    // Negative points are treated as none: the end coincides with the start instead of running
    // backwards.
    c.model->userGrowth.requirements = {requirement(-5, 1000)};
    EXPECT_FLOAT_EQ(c.model->circleAngles().first, -std::numbers::pi_v<float> / 2);
}

TEST(ZVGrowthPathViewModel, ConsultantDetailsHideOnlyWithoutAGoalInAPeriodEndingOnAHundred) {
    struct Case {
        std::vector<int64_t> cycles;
        double goal;
        bool hides;
    };
    // Both conditions are needed: 202400 with no goal hides the details, but 202406 with no goal
    // does not, nor does 202400 with a goal of 10. A negative goal counts as no goal, and an empty
    // period hides the details too.
    const Case cases[] = {{{202401, 202406}, 0, false}, {{202300, 202400}, 0, true}, {{}, 0, true}, {{202300, 202400}, 10, false},
                          {{202300, 202400}, -1, true}};
    for (const auto& k : cases) {
        Chain c;
        c.model->userGrowth.cycle = k.cycles;
        c.model->userGrowth.requirements = {requirement(5, k.goal)};
        EXPECT_EQ(c.model->hidesConsultantDetails(), k.hides);
    }
}

TEST(ZVGrowthPathViewModel, TheNewerLayoutNeedsTheVaskBackEndAndTheSwitchAndIsDecidedOnce) {
    Chain c;
    // The switch is on, but the user's back-end flag is at its default, so the switch alone is not
    // enough.
    EXPECT_FALSE(c.model->showVaskLayout());
    Chain vask;
    vask.user->isVaskCountryApiBackend = true;
    EXPECT_TRUE(vask.model->showVaskLayout());
    // The user closure would now report the flag as off, so the second true comes from the
    // decision kept at the first call. The layout cannot change while the screen is in use.
    vask.user->isVaskCountryApiBackend = false;
    EXPECT_TRUE(vask.model->showVaskLayout());
}

TEST(ZVGrowthPathViewModel, ThePageIdIsTheItemsOwnOrItsFirstScreens) {
    Chain c;
    ZVMenuItemResponse item;
    item.prismicId = "own";
    c.model->setPrismicId(item);
    EXPECT_EQ(c.model->prismicId, "own");
    // With its own id empty, the item falls back to that of its first screen.
    item.prismicId.clear();
    ZVMenuItemResponse screen;
    screen.prismicId = "screen";
    item.screens = {screen};
    c.model->setPrismicId(item);
    EXPECT_EQ(c.model->prismicId, "screen");
    // With neither id available the stored one is overwritten with an empty string; the earlier
    // "screen" does not linger.
    item.screens.clear();
    c.model->setPrismicId(item);
    EXPECT_EQ(c.model->prismicId, "");
}

}  // namespace
}  // namespace Zadovov::zv_growth_path_view_model_test
