// ZVIndicatorsViewControllerTest.cpp — the indicators screen: rows of the cycle, the arrows
// between cycles, the empty state and the error view whose retry loads again.
#include <gtest/gtest.h>

#include <deque>

#include <sdk/ui/Describe.h>
#include <sdk/ui/Label.h>

#include "features/indicators/ZVIndicatorsViewController.h"

namespace Zadovov::zv_indicators_view_controller_test {
namespace {

using sdk::finder::findByIdentifier;

class ScriptedKpis final : public GraphQLIndicatorClientProtocol {
public:
    std::vector<int64_t> cycles;
    std::deque<std::optional<std::vector<std::string>>> answers;  // nothing: an error
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchKpis(const std::string&, const std::string&, int64_t cycle, const std::optional<Structure>&,
                   std::function<void(Result<std::vector<IndicatorQL>>)> done) override {
        cycles.push_back(cycle);
        auto next = answers.empty() ? std::optional<std::vector<std::string>>(std::vector<std::string>{}) : answers.front();
        if (!answers.empty()) answers.pop_front();
        if (!next) return done(Result<std::vector<IndicatorQL>>::error("down"));
        std::vector<IndicatorQL> list;
        for (const auto& name : *next) {
            IndicatorQL indicator;
            indicator.name = name;
            indicator.currentValue = 5;
            indicator.valueType = ValueType::other;
            list.push_back(indicator);
        }
        done(Result<std::vector<IndicatorQL>>::success(list));
    }
    void fetchCoresponsible(int64_t, std::function<void(Result<std::vector<ZVIndicatorCoResponsible>>)>) override {}
    void fetchKpiComposition(const std::string&, const std::string&, std::optional<int64_t>, std::optional<int64_t>,
                             std::function<void(Result<ZVKpiComposition>)>) override {}
};

struct Screen {
    std::shared_ptr<ScriptedKpis> kpis = std::make_shared<ScriptedKpis>();
    std::shared_ptr<ZVIndicatorsViewController> screen = std::make_shared<ZVIndicatorsViewController>();
    void open(std::int64_t cycle) {
        screen->configure(std::make_shared<ZVIndicatorsViewModel>(kpis, ZVIndicatorsCommercialSource{}, "2002",
                                                                  std::nullopt, false),
                          cycle);
        screen->loadViewIfNeeded();
    }
    std::shared_ptr<sdk::View> find(std::string_view id) { return findByIdentifier(screen->view(), std::string(id)); }
    std::string text(std::string_view id) {
        auto label = std::dynamic_pointer_cast<sdk::Label>(find(id));
        return label ? label->text() : std::string();
    }
};

TEST(ZVIndicatorsViewController, ShowsOneRowPerIndicatorOfTheCycle) {
    Screen s;
    s.kpis->answers = {std::vector<std::string>{"Ventas", "Actividad"}};
    s.open(202405);
    EXPECT_EQ(s.kpis->cycles, (std::vector<int64_t>{202405}));
    EXPECT_EQ(s.text("indicators.cycle"), "Ciclo 05/2024");
    EXPECT_NE(s.text("indicators.row.0").find("Ventas"), std::string::npos);
    EXPECT_NE(s.text("indicators.row.1").find("Actividad"), std::string::npos);
    EXPECT_FALSE(s.find("indicators.row.2"));
    EXPECT_FALSE(s.find("indicators.retry"));  // hidden views are not found
    EXPECT_FALSE(s.screen->isLoading());
}

TEST(ZVIndicatorsViewController, TheArrowsMoveBetweenCyclesAcrossYears) {
    EXPECT_EQ(ZVIndicatorsViewController::steppedCycle(202405, -1), 202404);
    EXPECT_EQ(ZVIndicatorsViewController::steppedCycle(202401, -1), 202318);
    EXPECT_EQ(ZVIndicatorsViewController::steppedCycle(202418, 1), 202501);
    EXPECT_EQ(ZVIndicatorsViewController::steppedCycle(1, -1), 1);
    Screen s;
    s.kpis->answers = {std::vector<std::string>{"a"}, std::vector<std::string>{"b"}};
    s.open(202401);
    s.screen->showCycle(-1);
    EXPECT_EQ(s.kpis->cycles, (std::vector<int64_t>{202401, 202318}));
    EXPECT_EQ(s.text("indicators.cycle"), "Ciclo 18/2023");
    EXPECT_NE(s.text("indicators.row.0").find("b"), std::string::npos);
}

TEST(ZVIndicatorsViewController, AnErrorShowsTheRetryWhichLoadsAgainAndAnEmptyCycleSaysSo) {
    Screen s;
    s.kpis->answers = {std::nullopt, std::vector<std::string>{}};
    s.open(202406);
    ASSERT_TRUE(s.find("indicators.error"));
    ASSERT_TRUE(s.find("indicators.retry"));
    EXPECT_FALSE(s.find("indicators.row.0"));
    EXPECT_FALSE(s.screen->isLoading());
    s.screen->retry();
    EXPECT_EQ(s.kpis->cycles.size(), 2u);
    EXPECT_EQ(s.text("indicators.empty"), "No hay indicadores para este ciclo.");
    EXPECT_FALSE(s.find("indicators.retry"));  // hidden views are not found
    EXPECT_FALSE(s.screen->isLoading());
}

}  // namespace
}  // namespace Zadovov::zv_indicators_view_controller_test
