// ZVSettableCycleViewModelTest.cpp — the picker's cycles newest first, the chosen cycle's
// calendar and the days left (today included), period length, dates and progress it gives.
#include <gtest/gtest.h>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>

#include "features/growth/ZVSettableCycleViewModel.h"

namespace Zadovov::zv_settable_cycle_view_model_test {
namespace {

class Cycles final : public GraphQLCycleClientProtocol {
public:
    std::optional<std::vector<ZVCycleNumberRecord>> answer;
    std::vector<std::pair<int64_t, int64_t>> asked;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchCycles(int64_t initial, int64_t offset, std::function<void(Result<std::vector<ZVCycleNumberRecord>>)> done) override {
        asked.emplace_back(initial, offset);
        sdk::DispatchQueue::main().async([a = answer, done] {
            done(a ? Result<std::vector<ZVCycleNumberRecord>>::success(*a) : Result<std::vector<ZVCycleNumberRecord>>::error("sin red"));
        });
    }
};

ZVDolmModelSubcycleDetail detail(int64_t number, bool onPeriod, std::optional<std::string> start, std::optional<std::string> end) {
    ZVDolmModelSubcycleDetail d;
    d.subCycle = ZVNumber(static_cast<long long>(number));
    d.isSubCycleOnPeriod = ZVNumber(onPeriod);
    d.initialDate = std::move(start);
    d.endDate = std::move(end);
    return d;
}

ZVDolmModelSubcycle calendar(int64_t cycle, std::vector<ZVDolmModelSubcycleDetail> details = {}) {
    ZVDolmModelSubcycle c;
    c.cycleNumber = ZVNumber(static_cast<long long>(cycle));
    c.openingDate = "2024-05-01T00:00:00Z";
    c.closingDate = "2024-05-31T00:00:00Z";
    c.daysToClosingDate = ZVNumber(-3);
    c.subCycles = std::move(details);
    return c;
}

struct Model {
    std::shared_ptr<Cycles> cycles = std::make_shared<Cycles>();
    std::vector<ZVDolmModelSubcyclesRequest> requests;
    std::optional<std::vector<ZVDolmModelSubcycle>> calendarAnswer;
    std::shared_ptr<ZVSettableCycleViewModel> model;
    std::vector<std::string> events;
    Model() {
        ZVUser user;
        user.code = 1001;
        user.currentCycle = std::make_shared<ZVCycle>(ZVCycle::withNumber(202405));
        model = std::make_shared<ZVSettableCycleViewModel>(
            user, cycles,
            [this](ZVSettableCycleViewModel::SubcyclesCallback callback) {
                requests.push_back(*callback.input);
                zvDeliver<ZVDolmModelSubcyclesRequest, std::vector<ZVDolmModelSubcycle>>(
                    callback, calendarAnswer, calendarAnswer ? std::nullopt : std::optional<ZVNetworkError>(ZVNetworkError(ZVServerError::unknown, "caído", std::nullopt)));
            },
            77);
        model->onCycleChanged = [this](const std::shared_ptr<ZVCycle>& c) { events.push_back("changed " + std::to_string(c->number())); };
        model->onCalendarLoaded = [this] { events.push_back("calendar"); };
        model->onCalendarsError = [this](const std::optional<std::string>& m) { events.push_back("calendar error " + m.value_or("none")); };
        model->onCyclesLoaded = [this](const std::vector<std::shared_ptr<ZVCycle>>& list) {
            std::string text = "cycles";
            for (const auto& c : list) text += " " + std::to_string(c->number());
            events.push_back(text);
        };
        model->onCyclesFailed = [this](const std::optional<std::string>& m) { events.push_back("cycles failed " + m.value_or("")); };
    }
};

void storeCountry() { sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("ARGENTINA")), "country"); }

TEST(ZVSettableCycleViewModel, TheCyclesComeNewestFirstAroundTheCurrentOne) {
    Model m;
    m.cycles->answer = std::vector<ZVCycleNumberRecord>{{3}, {5}, {std::nullopt}, {4}};
    m.model->loadCycles();
    sdk::test::drainMainQueue();
    EXPECT_EQ(m.cycles->asked, (std::vector<std::pair<int64_t, int64_t>>{{202405, -10}}));
    EXPECT_EQ(m.events, std::vector<std::string>{"cycles 5 4 3 0"});
    ASSERT_TRUE(m.model->dolmCycles);
    EXPECT_EQ(m.model->dolmCycles->size(), 4u);
    Model empty;
    empty.cycles->answer = std::vector<ZVCycleNumberRecord>{};
    empty.model->loadCycles();
    sdk::test::drainMainQueue();
    EXPECT_EQ(empty.events, std::vector<std::string>{"cycles"});
    Model failing;
    failing.model->loadCycles();
    sdk::test::drainMainQueue();
    EXPECT_EQ(failing.events, std::vector<std::string>{"cycles failed sin red"});
    EXPECT_FALSE(failing.model->cycles);
}

TEST(ZVSettableCycleViewModel, ChoosingACycleReportsItFirstThenAsksForItsCalendar) {
    storeCountry();
    Model m;
    m.calendarAnswer = std::vector<ZVDolmModelSubcycle>{calendar(202405, {detail(1, false, {}, {}), detail(2, true, {}, {})})};
    m.model->setCurrentCycle(m.model->currentCycle);
    EXPECT_EQ(m.events, std::vector<std::string>{"changed 202405"});
    ASSERT_EQ(m.requests.size(), 1u);
    EXPECT_EQ(m.requests[0].initialCycleNumber, 202405);
    EXPECT_EQ(m.requests[0].finalCycleNumber, 202405);
    EXPECT_EQ(m.requests[0].commercialStructureCode, 77);
    sdk::test::drainMainQueue();
    EXPECT_EQ(m.events, (std::vector<std::string>{"changed 202405", "calendar"}));
    EXPECT_EQ(m.model->subCycle, 2);
}

TEST(ZVSettableCycleViewModel, ACalendarOfOtherCyclesOrAFailureReportsTheErrorAndDegrades) {
    storeCountry();
    Model m;
    m.calendarAnswer = std::vector<ZVDolmModelSubcycle>{calendar(202404)};
    m.model->setCurrentCycle(m.model->currentCycle);
    sdk::test::drainMainQueue();
    EXPECT_EQ(m.events.back(), "calendar error No pudimos cargar los ciclos.");
    EXPECT_EQ(m.model->subCycle, -1);
    EXPECT_EQ(m.model->remainingDaysText(), "--");
    EXPECT_EQ(m.model->periodLengthText(), "");
    EXPECT_FALSE(m.model->openingDateText());
    EXPECT_FALSE(m.model->closingDateText());
    EXPECT_DOUBLE_EQ(m.model->cycleProgress(), 0);
    m.calendarAnswer.reset();
    m.model->setCurrentCycle(m.model->currentCycle);
    sdk::test::drainMainQueue();
    EXPECT_EQ(m.events.back(), "calendar error caído");
    EXPECT_EQ(m.model->subCycle, -1);
}

TEST(ZVSettableCycleViewModel, TheWorkedExampleCountsTodayAndTheWholePeriod) {
    storeCountry();
    sdk::test::ScopedManualClock clock(sdk::Date{1715353200.0});  // 10 May 2024 15:00 UTC
    Model m;
    m.calendarAnswer = std::vector<ZVDolmModelSubcycle>{
        calendar(202405, {detail(1, false, "2024-04-01T00:00:00Z", "2024-04-30T00:00:00Z"),
                          detail(2, true, "2024-05-01T00:00:00Z", "2024-05-21T00:00:00Z")})};
    m.model->setCurrentCycle(m.model->currentCycle);
    sdk::test::drainMainQueue();
    EXPECT_EQ(m.model->daysToClose(), 11);
    EXPECT_EQ(m.model->remainingDaysText(), "Faltan 11 días");
    EXPECT_EQ(m.model->periodLengthText(), "21 días");
    EXPECT_NEAR(m.model->cycleProgress(), 10.0 / 21.0, 1e-9);
    EXPECT_EQ(m.model->openingDateText(), "01/05/24");
    EXPECT_EQ(m.model->closingDateText(), "21/05/24");
}

TEST(ZVSettableCycleViewModel, DaysLeftAroundTheEndOfThePeriod) {
    storeCountry();
    struct Case {
        const char* name;
        double hoursToEnd;
        std::string text;
    };
    const Case cases[] = {{"20 hours ahead", 20, "Falta 1 día"}, {"30 hours behind", -30, "Faltan 0 días"},
                          {"50 hours behind", -50, "Ciclo cerrado"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const double end = 1716249600.0;  // 21 May 2024 00:00 UTC
        sdk::test::ScopedManualClock clock(sdk::Date{end - k.hoursToEnd * 3600});
        Model m;
        m.calendarAnswer = std::vector<ZVDolmModelSubcycle>{calendar(202405, {detail(2, true, "2024-05-01T00:00:00Z", "2024-05-21T00:00:00Z")})};
        m.model->setCurrentCycle(m.model->currentCycle);
        sdk::test::drainMainQueue();
        EXPECT_EQ(m.model->remainingDaysText(), k.text);
    }
}

TEST(ZVSettableCycleViewModel, WithoutARunningSubcycleTheCalendarsOwnFieldsCount) {
    storeCountry();
    Model m;
    m.calendarAnswer = std::vector<ZVDolmModelSubcycle>{calendar(202405, {detail(1, false, {}, {})})};
    m.model->setCurrentCycle(m.model->currentCycle);
    sdk::test::drainMainQueue();
    EXPECT_EQ(m.model->daysToClose(), -3);
    EXPECT_EQ(m.model->remainingDaysText(), "Ciclo cerrado");
    EXPECT_EQ(m.model->openingDateText(), "01/05/24");
    EXPECT_EQ(m.model->closingDateText(), "31/05/24");
    EXPECT_EQ(m.model->periodLengthText(), "31 días");
}

TEST(ZVSettableCycleViewModel, ARunningSubcycleWithoutItsStartHasNoOpeningDateAndNoProgress) {
    storeCountry();
    Model m;
    m.calendarAnswer = std::vector<ZVDolmModelSubcycle>{calendar(202405, {detail(2, true, std::nullopt, "2030-05-21T00:00:00Z")})};
    m.model->setCurrentCycle(m.model->currentCycle);
    sdk::test::drainMainQueue();
    EXPECT_FALSE(m.model->openingDateText());
    EXPECT_DOUBLE_EQ(m.model->cycleProgress(), 0);
    EXPECT_NE(m.model->periodLengthText(), "");
}

TEST(ZVSettableCycleViewModel, AnAnswerAfterTheViewModelIsGoneIsDropped) {
    Model m;
    m.calendarAnswer = std::vector<ZVDolmModelSubcycle>{calendar(202405)};
    m.model->setCurrentCycle(m.model->currentCycle);
    m.model.reset();
    sdk::test::drainMainQueue();
    EXPECT_EQ(m.events, std::vector<std::string>{"changed 202405"});
}

}  // namespace
}  // namespace Zadovov::zv_settable_cycle_view_model_test
