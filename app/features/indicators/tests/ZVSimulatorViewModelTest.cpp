// ZVSimulatorViewModelTest.cpp — the simulator: level codes per country, the input limits, when
// the calculation may run, the figures in the country's money, a changed input hiding the old
// figures, and a failure that only stops the spinner.
#include <gtest/gtest.h>

#include <algorithm>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Navigation.h>

#include "features/indicators/ZVSimulatorViewController.h"

namespace Zadovov::zv_simulator_view_model_test {
namespace {

class FakeSimulate final : public GraphQLSimulateProtocol {
public:
    std::optional<ZVSimulate> answer;
    std::vector<std::tuple<int64_t, int64_t, std::string, int64_t>> asked;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void simulateOrder(int64_t points, int64_t price, const std::string& color, int64_t cycle,
                       std::function<void(Result<ZVSimulate>)> done) override {
        asked.emplace_back(points, price, color, cycle);
        if (!answer) return done(Result<ZVSimulate>::error("down"));
        done(Result<ZVSimulate>::success(*answer));
    }
};

TEST(ZVSimulator, LevelCodesPerCountry) {
    struct Case { const char* country; const char* level; std::optional<std::string> code; };
    const Case cases[] = {{"CL", "silver", "plata"}, {"AR", "diamond", "F-Bronze"}, {"MX", "gold", "C"},
                          {"PE", "bronze", "A"},     {"CO", "sapphire", "E"},     {"MY", "gold", std::nullopt},
                          {"AR", "", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.level);
        EXPECT_EQ(simulatorLevelCode(c.country, c.level), c.code);
    }
}

TEST(ZVSimulator, FieldsTakeDigitsBeforeTheTenthPlaceOnly) {
    EXPECT_TRUE(simulatorAcceptsChange(0, "123"));
    EXPECT_TRUE(simulatorAcceptsChange(8, "9"));
    EXPECT_FALSE(simulatorAcceptsChange(9, "1"));
    EXPECT_FALSE(simulatorAcceptsChange(2, "1a"));
    EXPECT_TRUE(simulatorAcceptsChange(3, ""));
    EXPECT_FALSE(simulatorAcceptsChange(9, ""));
}

struct Fixture {
    std::shared_ptr<FakeSimulate> client = std::make_shared<FakeSimulate>();
    std::shared_ptr<ZVSimulatorViewModel> model = std::make_shared<ZVSimulatorViewModel>();
    std::vector<bool> enabled;
    std::vector<std::string> events;
    Fixture() {
        model->graphQLProtocol = client;
        model->countryCodeISO = [] { return std::string("AR"); };
        model->storedUser = [] {
            ZVUser user(1001);
            user.currentCycle = std::make_shared<ZVCycle>(ZVCycle::withNumber(202405));
            return std::optional<ZVUser>(user);
        };
        model->isEnableCalculate = [this](bool on) { enabled.push_back(on); };
        model->onProgressStart = [this](bool on) { events.push_back(on ? "progress+" : "progress-"); };
        model->showSimulationResults = [this] { events.push_back("results"); };
    }
};

// The simulator's screen for a Mexican consultant, loaded and laid out in a navigation stack.
struct OpenScreen {
    std::shared_ptr<ZVSimulatorViewController> screen = std::make_shared<ZVSimulatorViewController>();
    std::shared_ptr<sdk::NavigationController> navigation;
    explicit OpenScreen(Fixture& f) {
        f.model->countryCodeISO = [] { return std::string("MX"); };
        screen->baseViewModel = f.model;
        navigation = std::make_shared<sdk::NavigationController>(screen);
        navigation->loadViewIfNeeded();
        screen->loadViewIfNeeded();
        screen->view()->layoutIfNeeded();
    }
    auto find(const std::string& id) const { return sdk::finder::findByIdentifier(screen->view(), id); }
};

TEST(ZVSimulator, TheCalculationNeedsALevelAndBothNumbersAboveZero) {
    Fixture f;
    f.model->setPoints("0");
    f.model->setPresence("1000");
    f.model->selectLevel("gold");
    EXPECT_FALSE(f.enabled.back());
    f.model->setPoints("12");
    EXPECT_TRUE(f.enabled.back());
    f.model->setPresence("99999999999999999999");  // too long to read as a whole number
    EXPECT_FALSE(f.enabled.back());
    f.model->setPresence("1000");
    f.model->countryCodeISO = [] { return std::string("MY"); };
    f.model->selectLevel("gold");
    EXPECT_FALSE(f.enabled.back());
}

TEST(ZVSimulator, TheFiguresShowInTheCountrysMoneyAndStayUntilTheNextAnswer) {
    Fixture f;
    f.model->selectLevel("diamond");
    f.model->setPoints("120");
    f.model->setPresence("15000");
    f.client->answer = ZVSimulate{8990, 3010};
    f.model->simulate();
    ASSERT_EQ(f.client->asked.size(), 1u);
    EXPECT_EQ(f.client->asked[0], std::make_tuple(int64_t{120}, int64_t{15000}, std::string("F-Bronze"), int64_t{202405}));
    EXPECT_EQ(f.events.back(), "results");
    const auto texts = f.model->formattedResult();
    EXPECT_NE(texts.earnings.find("3"), std::string::npos);
    EXPECT_FALSE(texts.resellerPrice.empty());
    f.events.clear();
    f.model->setPoints("121");
    EXPECT_TRUE(f.events.empty());
    f.events.clear();
    f.client->answer = std::nullopt;
    f.model->simulate();
    // A failure only stops the spinner; the last answer is kept.
    EXPECT_EQ(f.events, (std::vector<std::string>{"progress-"}));
    ASSERT_TRUE(f.model->simulationResult);
    EXPECT_EQ(f.model->simulationResult->earnings, 3010);
}

TEST(ZVSimulator, WithoutAStoredCycleNothingIsSentAndOnlyTheLoaderStops) {
    Fixture f;
    f.model->storedUser = [] { return std::optional<ZVUser>(ZVUser(1)); };
    f.model->selectLevel("gold");
    f.model->setPoints("1");
    f.model->setPresence("1");
    f.events.clear();
    f.model->simulate();
    EXPECT_TRUE(f.client->asked.empty());
    EXPECT_EQ(f.events, (std::vector<std::string>{"progress-"}));
}

// On the screen: she picks a level, types both numbers and taps the button. A failed answer only
// stops the spinner, with nothing said: the results area stays hidden before any success, and
// after one it keeps the figures of those same numbers.
TEST(ZVSimulatorScreen, AFailedCalculationOnlyStopsTheSpinner) {
    Fixture f;  // the screen binds the view model's outputs again
    auto client = f.client;
    OpenScreen open(f);
    auto screen = open.screen;
    auto find = [&](const std::string& id) { return open.find(id); };
    auto results = screen->contentViewMoney;
    auto button = screen->calculateButton;
    ASSERT_TRUE(results && button);
    ASSERT_TRUE(sdk::finder::tap(find("simulator.level.gold")));
    ASSERT_TRUE(sdk::finder::type(std::dynamic_pointer_cast<sdk::TextField>(find("simulator.points")), "80"));
    ASSERT_TRUE(sdk::finder::type(std::dynamic_pointer_cast<sdk::TextField>(find("simulator.catalogueValue")), "99000"));
    EXPECT_TRUE(button->isEnabled());
    // What the screen says before the tap (the tap ends the field's editing).
    auto before = sdk::describe(screen->view());
    if (auto at = before.find(" [editing]"); at != std::string::npos) before.erase(at, 10);

    ASSERT_TRUE(sdk::finder::tap(button));  // the back end is down
    sdk::test::drainMainQueue();
    ASSERT_EQ(client->asked.size(), 1u);
    EXPECT_EQ(std::get<2>(client->asked[0]), "C");
    EXPECT_FALSE(screen->spinner->isAnimating());
    EXPECT_EQ(screen->spinner->superview(), nullptr);
    EXPECT_TRUE(results->isHidden());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(sdk::describe(screen->view()), before);  // nothing more is said

    client->answer = ZVSimulate{69300, 29700};
    ASSERT_TRUE(sdk::finder::tap(button));
    sdk::test::drainMainQueue();
    EXPECT_FALSE(results->isHidden());
    const auto earnings = screen->earningsLabel->text();
    EXPECT_NE(earnings.find("29"), std::string::npos);
    // The results stand below the button, across the screen's width less its margins.
    screen->view()->layoutIfNeeded();
    EXPECT_GE(results->frame().minY(), button->frame().maxY());
    EXPECT_DOUBLE_EQ(results->frame().width(), screen->view()->bounds().width() - 32);

    // A change of the numbers leaves the last figures on show.
    ASSERT_TRUE(sdk::finder::type(std::dynamic_pointer_cast<sdk::TextField>(find("simulator.points")), "5"));
    EXPECT_FALSE(results->isHidden());
    EXPECT_EQ(screen->earningsLabel->text(), earnings);

    client->answer = std::nullopt;
    ASSERT_TRUE(sdk::finder::tap(button));
    sdk::test::drainMainQueue();
    ASSERT_EQ(client->asked.size(), 3u);
    EXPECT_FALSE(screen->spinner->isAnimating());
    EXPECT_FALSE(results->isHidden());
    EXPECT_EQ(screen->earningsLabel->text(), earnings);
}

// The calculate button casts its shadow only while it can be pressed: emptied numbers take it
// away again, with the grey look.
TEST(ZVSimulatorScreen, TheCalculateButtonLosesItsShadowWhenItTurnsOff) {
    Fixture f;
    OpenScreen open(f);
    auto screen = open.screen;
    auto find = [&](const std::string& id) { return open.find(id); };
    auto button = screen->calculateButton;
    ASSERT_TRUE(button);
    ASSERT_TRUE(sdk::finder::tap(find("simulator.level.gold")));
    auto points = std::dynamic_pointer_cast<sdk::TextField>(find("simulator.points"));
    ASSERT_TRUE(sdk::finder::type(points, "80"));
    ASSERT_TRUE(sdk::finder::type(std::dynamic_pointer_cast<sdk::TextField>(find("simulator.catalogueValue")), "99000"));
    ASSERT_TRUE(button->isEnabled());
    EXPECT_GT(button->layer()->shadowOpacity, 0);
    // She deletes the points she typed.
    points->becomeFirstResponder();
    ASSERT_TRUE(points->deleteBackward());
    ASSERT_TRUE(points->deleteBackward());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->layer()->shadowOpacity, 0);
    EXPECT_EQ(button->layer()->borderColor, sdk::Color::hex("c2c2c2"));
}

// A tapped level takes the 1-point orange border and the orange band (as wide as a level's band
// and 10 more, as high as the bronze one); tapping another moves both to it.
TEST(ZVSimulatorScreen, TheTappedLevelTakesTheBorderAndTheBand) {
    Fixture f;
    OpenScreen open(f);
    auto screen = open.screen;
    auto find = [&](const std::string& id) { return open.find(id); };
    for (const char* level : {"gold", "silver"}) {
        SCOPED_TRACE(level);
        auto chosen = find(std::string("simulator.level.") + level);
        ASSERT_TRUE(chosen);
        ASSERT_TRUE(sdk::finder::tap(chosen));
        for (const auto& box : screen->levelViews) {
            EXPECT_EQ(box->layer()->borderWidth, box == chosen ? 1 : 0) << box->accessibilityIdentifier;
        }
        EXPECT_EQ(chosen->layer()->borderColor, sdk::Color::hex("ffa700"));
        ASSERT_TRUE(screen->subView);
        EXPECT_EQ(screen->subView->superview(), chosen);
        EXPECT_EQ(screen->subView->frame(), sdk::Rect(0, 0, screen->gradientViews[1]->frame().width() + 10,
                                                      screen->gradientViews[0]->frame().height()));
        EXPECT_EQ(screen->subView->backgroundColor(), sdk::Color::hex("ffa700"));
        // The level's name stays over the band.
        const auto at = std::find(screen->levelViews.begin(), screen->levelViews.end(), chosen) - screen->levelViews.begin();
        EXPECT_EQ(chosen->subviews().back(), screen->levelNames[static_cast<std::size_t>(at)]);
    }
}

}  // namespace
}  // namespace Zadovov::zv_simulator_view_model_test
