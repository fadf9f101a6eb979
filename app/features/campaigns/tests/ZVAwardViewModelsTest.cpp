// ZVAwardViewModelsTest.cpp — the campaigns of one award type, the cell view models of the two
// tabs, the goal states with their texts and colours, and the recognition texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "features/campaigns/ZVAwardV2ViewModel.h"
#include "platform/shell/ZVLocalization.h"

namespace Zadovov::zv_award_view_models_test {
namespace {

// Exercises the campaign view models without screens or tables. The fake client answers before
// fetchCampaigns returns, so the counters raised by the callbacks can be read right after
// loadCampaigns. A load filters the answer by award type into campaignsArray, and buildCells turns
// that array into the header, goal and report lists of a tab. The remaining tests fill a goal by
// hand and compare the texts, colours and picture address derived from it.
class FakeCampaigns final : public GraphQLCampaignsClientProtocol {
public:
    std::optional<std::vector<ZVCampaign>> answer;  // nothing: an error
    std::vector<std::string> asked;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchCampaigns(const std::string& userId, std::function<void(Result<std::vector<ZVCampaign>>)> done) override {
        // Recorded before the answer is chosen, so a request that fails is counted too.
        asked.push_back(userId);
        if (!answer) return done(Result<std::vector<ZVCampaign>>::error("down"));
        done(Result<std::vector<ZVCampaign>>::success(*answer));
    }
};

// Goals are half complete and enabled, and there is no report unless one is given.
ZVCampaign campaign(std::string id, ZVAwardType type, int goals, std::optional<std::string> reportId = std::nullopt) {
    ZVCampaign c;
    c.id = std::move(id);
    c.type = type;
    c.reportId = std::move(reportId);
    for (int i = 0; i < goals; ++i) c.goals.push_back(ZVGoalCampaign{"g" + std::to_string(i), "", 0.5, {}, {}, true});
    return c;
}

TEST(ZVAwardV2ViewModel, KeepsTheCampaignsOfTheAskedTypeInAnswerOrder) {
    auto client = std::make_shared<FakeCampaigns>();
    client->answer = std::vector<ZVCampaign>{campaign("s1", ZVAwardType::standard, 1), campaign("s2", ZVAwardType::standard, 2),
                                             campaign("c1", ZVAwardType::compact, 0), campaign("c2", ZVAwardType::compact, 3),
                                             campaign("c3", ZVAwardType::compact, 1)};
    struct Case {
        ZVAwardType type;
        std::vector<std::string> ids;
    };
    for (const auto& c : {Case{ZVAwardType::standard, {"s1", "s2"}}, Case{ZVAwardType::compact, {"c1", "c2", "c3"}}}) {
        auto model = std::make_shared<ZVAwardV2ViewModel>();
        model->graphQLProtocolCampaign = client;
        model->storedUser = [] { return std::optional<ZVUser>(ZVUser(1001)); };
        int loaded = 0;
        // Capturing the local counter by reference works because the answer arrives inside
        // loadCampaigns, while the counter is still in scope.
        model->onCampaignsDidLoad = [&] { ++loaded; };
        model->loadCampaigns(c.type);
        EXPECT_EQ(loaded, 1);
        std::vector<std::string> ids;
        for (const auto& k : model->campaignsArray) ids.push_back(*k.id);
        EXPECT_EQ(ids, c.ids);
        // An index equal to the number of campaigns is one past the last and gives 0 instead of
        // reading outside the list.
        EXPECT_EQ(model->goalsCount(static_cast<int>(c.ids.size()), c.type), 0);
    }
    // One request per load, with the numeric person code sent as text.
    EXPECT_EQ(client->asked, (std::vector<std::string>{"1001", "1001"}));
    auto model = std::make_shared<ZVAwardV2ViewModel>();
    // Here the array holds both types, which shows that goalsCount numbers the campaigns within
    // the asked type: compact index 1 is c2 with 3 goals, not s2, which stands at place 1 of the
    // whole array with 2.
    model->campaignsArray = *client->answer;
    EXPECT_EQ(model->goalsCount(1, ZVAwardType::compact), 3);
    EXPECT_EQ(model->goalsCount(-1, ZVAwardType::compact), 0);
}

TEST(ZVAwardV2ViewModel, AnEmptyAnswerKeepsTheFormerListAndAFailureShowsTheError) {
    auto client = std::make_shared<FakeCampaigns>();
    client->answer = std::vector<ZVCampaign>{campaign("s1", ZVAwardType::standard, 1)};
    auto model = std::make_shared<ZVAwardV2ViewModel>();
    model->graphQLProtocolCampaign = client;
    model->storedUser = [] { return std::optional<ZVUser>(ZVUser(7)); };
    int loaded = 0, empty = 0, errors = 0;
    model->onCampaignsDidLoad = [&] { ++loaded; };
    model->onCampaignsIsEmpty = [&] { ++empty; };
    model->showError = [&] { ++errors; };
    model->loadCampaigns(ZVAwardType::standard);
    // The answer has a campaign, but none of the asked type, so it counts as empty after
    // filtering. The empty callback is told, the loaded one is not, and s1 from the first load
    // stays.
    client->answer = std::vector<ZVCampaign>{campaign("c1", ZVAwardType::compact, 1)};
    model->loadCampaigns(ZVAwardType::standard);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(empty, 1);
    ASSERT_EQ(model->campaignsArray.size(), 1u);
    EXPECT_EQ(model->campaignsArray[0].id, "s1");
    // With no answer set the fake fails. The error callback is told once and the former list is
    // kept again.
    client->answer.reset();
    model->loadCampaigns(ZVAwardType::standard);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(model->campaignsArray.size(), 1u);
}

TEST(ZVAwardV2ViewModel, WithoutAStoredUserNothingIsSentAndNothingIsTold) {
    auto client = std::make_shared<FakeCampaigns>();
    // A successful answer is ready, so a request sent by mistake would reach a callback and show
    // up in the counter.
    client->answer = std::vector<ZVCampaign>{};
    auto model = std::make_shared<ZVAwardV2ViewModel>();
    model->graphQLProtocolCampaign = client;
    model->storedUser = [] { return std::optional<ZVUser>(); };
    // One counter serves the three callbacks, since a call to any of them is wrong here.
    int told = 0;
    model->showError = [&] { ++told; };
    model->onCampaignsIsEmpty = [&] { ++told; };
    model->onCampaignsDidLoad = [&] { ++told; };
    model->loadCampaigns(ZVAwardType::compact);
    EXPECT_TRUE(client->asked.empty());
    EXPECT_EQ(told, 0);
}

TEST(ZVAwardTabViewModels, BuildOneHeaderGoalListAndReportPerCampaignOfTheirType) {
    auto campaigns = std::make_shared<ZVCampaignsViewModel>();
    auto recognitions = std::make_shared<ZVRecognitionsViewModel>();
    std::vector<ZVCampaign> all{campaign("c1", ZVAwardType::compact, 2, "R1"), campaign("s1", ZVAwardType::standard, 3),
                                campaign("c2", ZVAwardType::compact, 0)};
    // Only the first campaign gets this type; the goal cells checked below must have taken it from
    // their campaign.
    all[0].dataType = ZVAwardDataType::time;
    // Both tabs get the same mixed list, so each buildCells has to pick out its own type.
    campaigns->campaignsArray = all;
    recognitions->campaignsArray = all;
    int built = 0;
    campaigns->campaignsLoaded = [&] { ++built; };
    recognitions->campaignsLoaded = [&] { ++built; };
    campaigns->buildCells();
    recognitions->buildCells();
    EXPECT_EQ(built, 2);
    ASSERT_EQ(campaigns->headerCells.size(), 1u);
    EXPECT_EQ(campaigns->headerCells[0]->campaign->id, "s1");
    ASSERT_EQ(campaigns->goalCells.size(), 1u);
    // goalCells has one inner list per campaign, at the same index as its header: one standard
    // campaign, three goals.
    EXPECT_EQ(campaigns->goalCells[0].size(), 3u);
    ASSERT_EQ(recognitions->headerCells.size(), 2u);
    EXPECT_EQ(recognitions->goalCells[0].size(), 2u);
    EXPECT_EQ(recognitions->goalCells[0][0]->dataType, ZVAwardDataType::time);
    // c2 has no goals but keeps an empty list at index 1. Skipping it would shift the lists
    // against the headers.
    EXPECT_TRUE(recognitions->goalCells[1].empty());
    EXPECT_EQ(recognitions->reportCells[0]->reportId, "R1");
    // The report entry exists for every campaign of the type, even without a report id, so that
    // the indexes stay aligned here as well.
    EXPECT_FALSE(recognitions->reportCells[1]->hasReport());
}

TEST(ZVCampaignGoalCellViewModel, StatesTextsAndColoursFollowTheCompletion) {
    struct Case {
        const char* name;
        std::optional<double> completion;
        std::optional<bool> isEnabled;
        std::string key;
        sdk::Color color;
        bool check;
    };
    // From 0.75 a goal is almost there, at exactly 1.0 it is finished, and beyond 1.0 it has no
    // text but keeps the finished colour and check. A goal not enabled, or with the flag absent,
    // reads as expired whatever its completion, yet its check still follows the completion: shown
    // at 1.0, not at 0.5. Without a completion there is no text and a clear colour.
    const Case cases[] = {
        {"progress", 0.74, true, "award-campaigns.goal-description.progress", sdk::Color::hex("#F3971F"), false},
        {"almost", 0.75, true, "award-campaigns.goal-description.almost", sdk::Color::hex("#F3971F"), false},
        {"finished", 1.0, true, "award-campaigns.goal-description.finished", sdk::Color::hex("8ebe2f"), true},
        {"beyond", 1.2, true, "", sdk::Color::hex("8ebe2f"), true},
        {"expired", 1.0, false, "award-campaigns.goal-description.expired", sdk::Color::hex("#e0e0e0"), true},
        {"enabled absent", 0.5, std::nullopt, "award-campaigns.goal-description.expired", sdk::Color::hex("#e0e0e0"), false},
        {"no completion", std::nullopt, true, "", sdk::Color::clear(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZVCampaignGoalCellViewModel model;
        model.goal = ZVGoalCampaign{"t", "d", c.completion, {}, {}, c.isEnabled};
        EXPECT_EQ(model.goalDescriptionKey(), c.key);
        // An empty key must give an empty text, so it is not looked up among the localized ones.
        EXPECT_EQ(model.goalDescription(), c.key.empty() ? std::string() : localizedForStoredCountry(c.key));
        EXPECT_EQ(model.progressColor(), c.color);
        EXPECT_EQ(model.isFinished(), c.check);
    }
    // No goal was ever set on this model; it answers with the same blanks as a goal without a
    // completion.
    ZVCampaignGoalCellViewModel none;
    EXPECT_EQ(none.goalDescription(), "");
    EXPECT_EQ(none.progressColor(), sdk::Color::clear());
}

TEST(ZVCampaignGoalCellViewModel, OnlyAValidAddressBecomesThePicture) {
    struct Case {
        std::optional<std::string> url;
        bool valid;
    };
    for (const auto& c : {Case{"https://img.example/g.png", true}, Case{"not an address", false}, Case{"", false},
                          Case{std::nullopt, false}}) {
        ZVCampaignGoalCellViewModel model;
        model.goal = ZVGoalCampaign{};
        model.goal->imageUrl = c.url;
        // The absent address has no text to print, so a failure message names it "(none)".
        EXPECT_EQ(model.imageURL().has_value(), c.valid) << c.url.value_or("(none)");
    }
}

TEST(ZVRecognitionsCellViewModel, TitleAndCircleFollowTheDataType) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        ZVAwardDataType type;
        std::optional<double> completion;
        std::optional<std::string> info;
        std::string title, circle;
    };
    const std::string timeTitle = localizedForStoredCountry("award-recognitions.goal-title.time");
    // For time the title is fixed and the circle holds the number; for position the title holds
    // the number and the circle "#". An info text replaces the number. Decimals are cut toward
    // zero, so -2.7 gives -2 and not -3. Infinity, not-a-number and 1e300 fit no integer, and
    // converting them would be undefined in C++, so they count as no number at all.
    const Case cases[] = {
        {"time with info", ZVAwardDataType::time, 3, "3 meses", timeTitle, "3 meses"},
        {"time truncates", ZVAwardDataType::time, 4.9, std::nullopt, timeTitle, "4"},
        {"time negative truncates toward zero", ZVAwardDataType::time, -2.7, std::nullopt, timeTitle, "-2"},
        {"time empty", ZVAwardDataType::time, std::nullopt, std::nullopt, timeTitle, ""},
        {"position", ZVAwardDataType::position, 12, std::nullopt, "12", "#"},
        {"position info", ZVAwardDataType::position, 12, "1°", "1°", "#"},
        {"position empty", ZVAwardDataType::position, std::nullopt, std::nullopt, "", "#"},
        {"not finite", ZVAwardDataType::time, inf, std::nullopt, timeTitle, ""},
        {"not a number", ZVAwardDataType::position, std::nan(""), std::nullopt, "", "#"},
        {"too large", ZVAwardDataType::position, 1e300, std::nullopt, "", "#"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZVRecognitionsCellViewModel model;
        model.dataType = c.type;
        model.goal = ZVGoalCampaign{};
        model.goal->completion = c.completion;
        model.goal->infoCompletion = c.info;
        EXPECT_EQ(model.titleText(), c.title);
        EXPECT_EQ(model.circleText(), c.circle);
    }
    // Without a goal even the fixed parts disappear: neither the time title nor the "#" is shown.
    ZVRecognitionsCellViewModel none;
    EXPECT_EQ(none.titleText(), "");
    EXPECT_EQ(none.circleText(), "");
}

}  // namespace
}  // namespace Zadovov::zv_award_view_models_test
