// ZVSimulatorViewModelTest.cpp — the simulator: level codes per country, the input limits, when
// the calculation may run, the figures in the country's money, and a failure or a changed input
// hiding the old figures.
#include <gtest/gtest.h>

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
        model->hideSimulationResults = [this] { events.push_back("hide"); };
        model->onSimulationFailed = [this](const std::string&) { events.push_back("failed"); };
    }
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

TEST(ZVSimulator, TheFiguresShowInTheCountrysMoneyAndGoOnAChangeOrAFailure) {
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
    EXPECT_EQ(f.events, std::vector<std::string>{"hide"});
    f.events.clear();
    f.client->answer = std::nullopt;
    f.model->simulate();
    EXPECT_EQ(f.events, (std::vector<std::string>{"progress-", "failed"}));
}

TEST(ZVSimulator, WithoutAStoredCycleTheLoaderStopsAndTheFailureShows) {
    Fixture f;
    f.model->storedUser = [] { return std::optional<ZVUser>(ZVUser(1)); };
    f.model->selectLevel("gold");
    f.model->setPoints("1");
    f.model->setPresence("1");
    f.events.clear();
    f.model->simulate();
    EXPECT_TRUE(f.client->asked.empty());
    EXPECT_EQ(f.events, (std::vector<std::string>{"progress-", "failed"}));
}

}  // namespace
}  // namespace Zadovov::zv_simulator_view_model_test
