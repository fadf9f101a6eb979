// ZVCycleProgressViewTest.cpp — the cycle picker: rows from the view model's cycles, done
// reporting the pick twice and asking its calendar, cancel forgetting it, nothing once the view
// model is gone.
#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>

#include "features/growth/ZVCycleProgressView.h"

namespace Zadovov::zv_cycle_progress_view_test {
namespace {

// Wires a cycle picker view to a view model with two cycles and records what comes out: calendars
// requested in asked, picks reported in changed. Both callbacks capture this, so a Picker must not
// be copied or moved, and the two lists are declared first so that they outlive the model. The
// tests select a row, press done or cancel, and read the lists.
struct Picker {
    std::vector<std::int64_t> asked;
    std::vector<std::int64_t> changed;
    std::shared_ptr<ZVSettableCycleViewModel> model = std::make_shared<ZVSettableCycleViewModel>(
        std::nullopt, nullptr, [this](ZVSettableCycleViewModel::SubcyclesCallback c) { asked.push_back(*c.input->initialCycleNumber); },
        std::nullopt);
    std::shared_ptr<ZVCycleProgressView> view = ZVCycleProgressView::make();
    Picker() {
        model->cycles = std::vector<std::shared_ptr<ZVCycle>>{std::make_shared<ZVCycle>(ZVCycle::withNumber(202405)),
                                                              std::make_shared<ZVCycle>(ZVCycle::withNumber(202404))};
        model->onCycleChanged = [this](const std::shared_ptr<ZVCycle>& c) { changed.push_back(c->number()); };
        view->viewModel = model;
        // The rows come from the view model, so the picker is reloaded once the model is attached.
        view->picker->reloadAllComponents();
    }
};

TEST(ZVCycleProgressView, DoneReportsThePickTwiceAndAsksItsCalendar) {
    Picker p;
    EXPECT_EQ(p.view->picker->numberOfRows(0), 2);
    // Done before any pick reports nothing.
    p.view->doneToolBar();
    EXPECT_TRUE(p.changed.empty());
    ASSERT_TRUE(p.view->picker->userSelectRow(1, 0));
    p.view->doneToolBar();
    EXPECT_EQ(p.changed, (std::vector<std::int64_t>{202404, 202404}));
    EXPECT_EQ(p.asked, std::vector<std::int64_t>{202404});
    EXPECT_TRUE(p.view->cycleSelected);
    // Cancel drops the pick, so the next done requests no further calendar.
    p.view->cancelToolBar();
    p.view->doneToolBar();
    EXPECT_EQ(p.asked.size(), 1u);
}

TEST(ZVCycleProgressView, WithoutAViewModelThereAreNoRowsAndDoneDoesNothing) {
    Picker p;
    ASSERT_TRUE(p.view->picker->userSelectRow(0, 0));
    // Releases the model. The view does not keep it alive, so the rows disappear and the earlier
    // pick goes unreported.
    p.model.reset();
    EXPECT_EQ(p.view->picker->numberOfRows(0), 0);
    p.view->doneToolBar();
    EXPECT_TRUE(p.changed.empty());
}

}  // namespace
}  // namespace Zadovov::zv_cycle_progress_view_test
