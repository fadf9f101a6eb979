// ZVMyCycleViewControllerTest.cpp — the my-cycle screen: the cycle in its field, the picker's
// rows, done and cancel, the calendar's labels and the dates' placeholder when it has none.
#include <gtest/gtest.h>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Navigation.h>

#include "features/growth/ZVMyCycleViewController.h"

namespace Zadovov::zv_my_cycle_view_controller_test {
namespace {

// Lists three cycles in mixed order whatever range is asked, so the order seen in the picker is
// not that of the reply. The reply comes through the main queue, after the call has returned.
class Cycles final : public GraphQLCycleClientProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchCycles(int64_t, int64_t, std::function<void(Result<std::vector<ZVCycleNumberRecord>>)> done) override {
        sdk::DispatchQueue::main().async(
            [done] { done(Result<std::vector<ZVCycleNumberRecord>>::success({{202403}, {202405}, {202404}})); });
    }
};

// Builds the screen over a view model with canned cycles and a canned calendar, and notes each
// cycle whose calendar is asked for. The calendar source captures `this`, so the Screen must
// outlive the work it starts.
struct Screen {
    std::vector<std::int64_t> asked;
    std::shared_ptr<ZVSettableCycleViewModel> model;
    std::shared_ptr<ZVMyCycleViewController> screen = std::make_shared<ZVMyCycleViewController>();
    std::shared_ptr<sdk::NavigationController> navigation;
    int changes = 0;
    // Set before `open`, which loads the calendar that carries them.
    std::vector<ZVDolmModelSubcycleDetail> subCycles;
    void open() {
        sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("ARGENTINA")), "country");
        ZVUser user;
        user.code = 1001;
        user.currentCycle = std::make_shared<ZVCycle>(ZVCycle::withNumber(202405));
        model = std::make_shared<ZVSettableCycleViewModel>(
            user, std::make_shared<Cycles>(),
            [this](ZVSettableCycleViewModel::SubcyclesCallback callback) {
                // Relies on the request having a first cycle number; it is dereferenced without a
                // test.
                asked.push_back(*callback.input->initialCycleNumber);
                ZVDolmModelSubcycle entry;
                // The entry is for 202405 whichever cycle was asked, so a request for another
                // cycle gets a calendar with nothing for it.
                entry.cycleNumber = ZVNumber(202405LL);
                entry.openingDate = "2024-05-01T00:00:00Z";
                entry.closingDate = "2024-05-21T00:00:00Z";
                entry.daysToClosingDate = ZVNumber(5LL);
                entry.subCycles = subCycles;
                zvDeliver<ZVDolmModelSubcyclesRequest, std::vector<ZVDolmModelSubcycle>>(callback, std::vector<ZVDolmModelSubcycle>{entry},
                                                                                         std::nullopt);
            },
            std::nullopt);
        // The view model goes in before the view loads, as the screen fills its fields from it
        // then.
        screen->baseViewModel = model;
        navigation = std::make_shared<sdk::NavigationController>(screen);
        navigation->loadViewIfNeeded();
        screen->loadViewIfNeeded();
        sdk::test::drainMainQueue();
    }
};

TEST(ZVMyCycleViewController, ShowsTheCurrentCycleAndItsCalendar) {
    Screen s;
    s.open();
    EXPECT_EQ(s.screen->title(), "Mi ciclo");
    EXPECT_EQ(s.screen->textFieldCycle->text(), "05/2024");
    // Opening the screen asks for one calendar, that of the user's current cycle.
    EXPECT_EQ(s.asked, std::vector<std::int64_t>{202405});
    EXPECT_FALSE(s.screen->labelCycleStartingDate->isHidden());
    EXPECT_EQ(s.screen->labelCycleStartingDate->text(), "01/05/24");
    EXPECT_EQ(s.screen->labelCycleEndingDate->text(), "21/05/24");
    EXPECT_EQ(s.screen->labelCycleDaysToClose->text(), "Faltan 5 días");
    // Both end days count: from the 1st to the 21st is 20 days apart and 21 days long.
    EXPECT_EQ(s.screen->labelCycleCountDays->text(), "Período: 21 días");
    EXPECT_EQ(s.screen->tagType(), "cycle");
}

// When a subcycle is marked as on the period its dates replace the cycle's: the 11th to the 21st,
// 11 days counting both ends. With none marked, the cycle's own dates stay, 21 days. The titles
// speak of the period in both cases.
TEST(ZVMyCycleViewController, TheRunningSubcycleGivesTheDatesUnderThePeriodsTitles) {
    struct Case {
        bool secondOnPeriod;
        const char* opening;
        const char* closing;
        const char* period;
    };
    for (const Case& c : {Case{true, "11/05/24", "21/05/24", "Período: 11 días"}, Case{false, "01/05/24", "21/05/24", "Período: 21 días"}}) {
        SCOPED_TRACE(c.secondOnPeriod);
        Screen s;
        ZVDolmModelSubcycleDetail first, second;
        first.subCycle = ZVNumber(1LL);
        first.isSubCycleOnPeriod = ZVNumber(false);
        first.initialDate = "2024-05-01T00:00:00Z";
        first.endDate = "2024-05-10T00:00:00Z";
        second.subCycle = ZVNumber(2LL);
        // The one thing that differs between the two cases.
        second.isSubCycleOnPeriod = ZVNumber(c.secondOnPeriod);
        second.initialDate = "2024-05-11T00:00:00Z";
        second.endDate = "2024-05-21T00:00:00Z";
        s.subCycles = {first, second};
        s.open();
        EXPECT_EQ(s.screen->initialTitleLabel->text(), "Inicio del período");
        EXPECT_EQ(s.screen->finalTitleLabel->text(), "Cierre del período");
        EXPECT_EQ(s.screen->labelCycleStartingDate->text(), c.opening);
        EXPECT_EQ(s.screen->labelCycleEndingDate->text(), c.closing);
        EXPECT_EQ(s.screen->labelCycleCountDays->text(), c.period);
    }
}

// A pick is held in `cycleSelected` until done commits it or cancel drops it; a new calendar is
// asked for on the commit and not on the pick.
TEST(ZVMyCycleViewController, ThePickerListsTheCyclesNewestFirstAndDoneCommitsThePick) {
    Screen s;
    s.open();
    ASSERT_EQ(s.screen->picker->numberOfRows(0), 3);
    s.screen->doneToolBar();
    EXPECT_EQ(s.asked.size(), 1u);  // nothing picked yet
    // Newest first, the rows are 202405, 202404 and 202403, so row 2 is the oldest.
    ASSERT_TRUE(s.screen->picker->userSelectRow(2, 0));
    ASSERT_TRUE(s.screen->cycleSelected);
    EXPECT_EQ(s.screen->cycleSelected->number(), 202403);
    s.screen->doneToolBar();
    sdk::test::drainMainQueue();
    EXPECT_EQ(s.asked, (std::vector<std::int64_t>{202405, 202403}));
    EXPECT_EQ(s.screen->textFieldCycle->text(), "03/2024");
    // No calendar entry for that cycle: the dates' placeholder.
    EXPECT_EQ(s.screen->labelCycleStartingDate->text(), "--/--/----");
    // Picks another cycle and cancels: the pick is cleared, so the done that follows has nothing
    // to commit and the count of requests stays at two.
    ASSERT_TRUE(s.screen->picker->userSelectRow(0, 0));
    s.screen->cancelToolBar();
    EXPECT_FALSE(s.screen->cycleSelected);
    s.screen->doneToolBar();
    EXPECT_EQ(s.asked.size(), 2u);
}

// A view model of another type is tolerated: the view still loads, with no title, no picker rows
// and no tag.
TEST(ZVMyCycleViewController, AnotherViewModelShowsNothingAndAsksNothing) {
    auto screen = std::make_shared<ZVMyCycleViewController>();
    screen->baseViewModel = std::make_shared<ZVViewModel>();
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    screen->loadViewIfNeeded();
    EXPECT_EQ(screen->title(), "");
    EXPECT_EQ(screen->picker->numberOfRows(0), 0);
    EXPECT_FALSE(screen->tagType());
}

}  // namespace
}  // namespace Zadovov::zv_my_cycle_view_controller_test
