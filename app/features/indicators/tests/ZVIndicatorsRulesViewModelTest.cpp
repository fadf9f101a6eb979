// ZVIndicatorsRulesViewModelTest.cpp — the rules: four sections whatever the answer, each
// requirement under its category's heading in answer order as its kind of row, the row texts,
// and every load ending with the rules or the error.
#include <algorithm>

#include <gtest/gtest.h>

#include <sdk/ui/Describe.h>
#include <sdk/ui/ImageData.h>

#include "features/indicators/ZVIndicatorsRulesViewController.h"
#include "platform/uikit/Gradients.h"
#include "platform/uikit/ProgressViews.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov::zv_indicators_rules_view_model_test {
namespace {

// Answers inside the call itself, so a test can look at the model or the table right after loading
// without draining a queue. The user id of each leader request is kept, which lets a test prove
// that nothing was asked. The other two fetches drop their completion, so code waiting on them
// would not go on.
class FakeGrowth final : public GraphQLUserGrowthClientProtocol {
public:
    std::optional<UserGrowth> answer;  // nothing: an error
    std::vector<std::string> asked;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchUserGrowthLeader(const std::string& userId, std::function<void(Result<UserGrowth>)> done) override {
        asked.push_back(userId);
        if (!answer) return done(Result<UserGrowth>::error("down"));
        done(Result<UserGrowth>::success(*answer));
    }
    void fetchUserGrowth(const std::string&, std::function<void(Result<UserGrowth>)>) override {}
    void fetchCurrentRank(const std::string&, const std::string&, std::function<void(Result<std::string>)>) override {}
};

// Fills in only what decides the heading and the kind of row. A test that needs an amount or a
// completion sets it on the requirement afterwards.
UserGrowthRequirements requirement(std::string name, RuleType type, RuleCategory category) {
    UserGrowthRequirements r;
    r.name = std::move(name);
    r.type = type;
    r.category = category;
    return r;
}

// The answer mixes the categories on purpose: m1 comes first but belongs to the last section, and
// k1 and k2 come last but belong to the first one after the cycle. Grouping must move them without
// changing the order of k1 and k2.
TEST(ZVIndicatorsRules, RequirementsGoUnderTheirHeadingsInAnswerOrder) {
    auto growth = std::make_shared<FakeGrowth>();
    UserGrowth answer;
    answer.period = "Ciclos 1 a 6";
    answer.requirements = {requirement("m1", RuleType::money, RuleCategory::monitoring),
                           requirement("e1", RuleType::bar, RuleCategory::evolution),
                           requirement("k1", RuleType::check, RuleCategory::maintenance),
                           requirement("k2", RuleType::bar, RuleCategory::maintenance)};
    growth->answer = answer;
    auto model = std::make_shared<ZVIndicatorsRulesViewModel>();
    model->graphQLProtocol = growth;
    // Replacing the lookup keeps the test independent of whatever user is stored on the device.
    // The code 2002 has to reach the client as the text "2002".
    model->storedUser = [] { return std::optional<ZVUser>(ZVUser(2002)); };
    std::vector<std::string> events;
    model->onProgressStart = [&](bool on) { events.push_back(on ? "+" : "-"); };
    model->onRulesDidLoad = [&] { events.push_back("rules"); };
    model->loadRules();
    EXPECT_EQ(growth->asked, std::vector<std::string>{"2002"});
    // The rules are announced while progress is still on, and progress ends afterwards. The whole
    // sequence happens before loadRules returns because the fake answers at once.
    EXPECT_EQ(events, (std::vector<std::string>{"+", "rules", "-"}));
    ASSERT_EQ(model->sections.size(), 4u);
    using K = IndicatorsRulesCellType::Kind;
    EXPECT_EQ(model->sections[0][0].kind, K::cycleCell);
    EXPECT_EQ(model->sections[0][0].text, "Ciclos 1 a 6");
    // Row 0 of sections 1 to 3 is the heading, so two maintenance requirements make three rows and
    // the first requirement is at row 1.
    ASSERT_EQ(model->sections[1].size(), 3u);
    EXPECT_EQ(model->sections[1][0].ruleType, RuleCategory::maintenance);
    // The requirement's type picks the row: check gives a rule row, bar a rank row and money a
    // money row.
    EXPECT_EQ(model->sections[1][1].kind, K::ruleCell);
    EXPECT_EQ(model->sections[1][2].kind, K::rankCell);
    EXPECT_EQ(model->sections[1][2].text, "k2");
    EXPECT_EQ(model->sections[2][1].requirement->name, "e1");
    EXPECT_EQ(model->sections[3][1].kind, K::moneyCell);
    EXPECT_EQ(model->sections[3][1].cellIdentifier(), "ZVIndicatorsRulesMoneyCell");
}

// On the screen, the rank row's bar runs over a light-grey track of its size, rounded at its ends.
TEST(ZVIndicatorsRules, TheRankBarRunsOverALightGreyTrack) {
    auto growth = std::make_shared<FakeGrowth>();
    UserGrowth answer;
    answer.requirements = {requirement("k2", RuleType::bar, RuleCategory::maintenance)};
    answer.requirements[0].completion = 0.4;
    growth->answer = answer;
    auto screen = std::make_shared<ZVIndicatorsRulesViewController>();
    screen->viewModel->graphQLProtocol = growth;
    screen->viewModel->storedUser = [] { return std::optional<ZVUser>(ZVUser(2002)); };
    screen->view()->layoutIfNeeded();
    // Section 1 is maintenance and its row 0 is the heading, so {1, 1} is the row of "k2".
    auto cell = screen->tableView()->cellForRow({1, 1});
    ASSERT_TRUE(cell);
    cell->layoutIfNeeded();
    // The bar is recognised by its class and the track by carrying a gradient. Exactly one of each
    // must turn up, otherwise the comparisons below could be looking at the wrong view.
    auto bars = sdk::finder::findAll(cell, [](const sdk::View& v) { return dynamic_cast<const PWXProgressView*>(&v) != nullptr; });
    auto tracks = sdk::finder::findAll(cell, [](const sdk::View& v) { return gradient(v).has_value(); });
    ASSERT_EQ(bars.size(), 1u) << sdk::describe(cell);
    ASSERT_EQ(tracks.size(), 1u) << sdk::describe(cell);
    const auto track = gradient(*tracks[0]);
    EXPECT_EQ(track->colors, ViewGradient::lightGray().colors);
    EXPECT_EQ(tracks[0]->frame(), bars[0]->frame());
    EXPECT_GT(bars[0]->frame().width(), 0);
    // A radius of half the height turns each end into a full half circle.
    EXPECT_DOUBLE_EQ(cornerRadius(*tracks[0]), tracks[0]->frame().height() / 2);
    // Frames are relative to the superview, so their equality above means the same place on screen
    // only if both views share one. The order check below needs it as well.
    EXPECT_EQ(tracks[0]->superview(), bars[0]->superview());
    const auto& siblings = bars[0]->superview()->subviews();
    // Later subviews are drawn over earlier ones, so the track has to come before the bar or it
    // would cover it.
    EXPECT_LT(std::find(siblings.begin(), siblings.end(), tracks[0]), std::find(siblings.begin(), siblings.end(), bars[0]));
}

// A money row shows its amount alone.
TEST(ZVIndicatorsRules, AMoneyRowShowsTheAmountAlone) {
    auto growth = std::make_shared<FakeGrowth>();
    UserGrowth answer;
    answer.requirements = {requirement("Ganancia del grupo", RuleType::money, RuleCategory::monitoring)};
    answer.requirements[0].currentValue = 1500;
    growth->answer = answer;
    auto screen = std::make_shared<ZVIndicatorsRulesViewController>();
    screen->viewModel->graphQLProtocol = growth;
    screen->viewModel->storedUser = [] { return std::optional<ZVUser>(ZVUser(2002)); };
    screen->view()->layoutIfNeeded();
    // Monitoring is the last section, and row 1 is the first one below its heading.
    auto cell = screen->tableView()->cellForRow({3, 1});
    ASSERT_TRUE(cell);
    // Hidden and empty labels are passed over, so the single match means that the name "Ganancia
    // del grupo" is not visible in the row.
    const auto shown = sdk::finder::findAll(cell, [](const sdk::View& v) {
        const auto* label = dynamic_cast<const sdk::Label*>(&v);
        return label && !label->isHidden() && !label->text().empty();
    });
    ASSERT_EQ(shown.size(), 1u) << sdk::describe(cell);
    EXPECT_EQ(std::dynamic_pointer_cast<sdk::Label>(shown[0])->text(), "$1500.0");
}

// An empty answer is a success, not a failure: the three category sections are still built, each
// with its heading as the only row.
TEST(ZVIndicatorsRules, NoRequirementsStillGiveFourSections) {
    auto growth = std::make_shared<FakeGrowth>();
    growth->answer = UserGrowth{};
    auto model = std::make_shared<ZVIndicatorsRulesViewModel>();
    model->graphQLProtocol = growth;
    model->storedUser = [] { return std::optional<ZVUser>(ZVUser(1)); };
    model->loadRules();
    ASSERT_EQ(model->sections.size(), 4u);
    for (std::size_t s = 1; s < 4; ++s) EXPECT_EQ(model->sections[s].size(), 1u);
}

// Three loads in a row. Without a stored user the error shows and the client is not asked. The
// second load succeeds and builds the sections. The third fails, which raises the count to 2 but
// must leave the four sections from the second load standing.
TEST(ZVIndicatorsRules, AFailureOrNoStoredUserShowsTheErrorAndKeepsTheRows) {
    auto growth = std::make_shared<FakeGrowth>();
    auto model = std::make_shared<ZVIndicatorsRulesViewModel>();
    model->graphQLProtocol = growth;
    int errors = 0;
    model->showError = [&] { ++errors; };
    model->storedUser = [] { return std::optional<ZVUser>(); };
    model->loadRules();
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(growth->asked.empty());
    // A successful load in between is needed, since without rows on screen the last check could
    // not tell whether a failure keeps them.
    growth->answer = UserGrowth{};
    model->storedUser = [] { return std::optional<ZVUser>(ZVUser(1)); };
    model->loadRules();
    growth->answer = std::nullopt;
    model->loadRules();
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(model->sections.size(), 4u);
}

TEST(ZVIndicatorsRules, TheMetRequirementsMarkAndTheTrainingCalendarAreInTheBundle) {
    for (const char* name : {"ic-check-green", "ic_calendar"}) {
        SCOPED_TRACE(name);
        // The lookup gives a size only for an image that is really packed, so a renamed or
        // forgotten file fails here under its own name.
        EXPECT_TRUE(sdk::image::bundledSize(name).has_value());
    }
}

// Whole amounts keep one decimal, so 1500 reads "$1500.0". Capitalizing also lowers the remaining
// letters, turning "PLATINO" into "Platino". A rank text that matches no level becomes
// undetermined instead of failing.
TEST(ZVIndicatorsRules, RowTexts) {
    EXPECT_EQ(rulesMoneyText(1500), "$1500.0");
    EXPECT_EQ(rulesMoneyText(1234.5), "$1234.5");
    EXPECT_EQ(capitalizedWords("PLATINO alto"), "Platino Alto");
    EXPECT_EQ(rankLevelType("no level"), ZVUserLevelType::undetermined);
}

}  // namespace
}  // namespace Zadovov::zv_indicators_rules_view_model_test
