// FilterSheetTest.cpp — the filter sheet: the stored selection shown with its counters, each
// change reported at once with both lists, the range reported once a drag ends on a new range,
// the loading overlay (hidden at once when the screen reloads nothing), clear, closing, and its
// picture.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <VirazEdad/VizSessionManager.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/media/ScreenRenderer.h>
#include <sdk/system/Keyboard.h>
#include <sdk/testing/TreePaths.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/PictureCheck.h>
#include <sdk/ui/Window.h>

#include "Filter/FilterViewController.h"
#include "Filter/UserSession.h"
#include "Foundation/HexColor.h"
#include "Foundation/Localization.h"
#include "ShowcaseTestSupport.h"
#include "State/ShowcaseTheme.h"

namespace VizShowcase::filter_sheet_test {
namespace {

// Exercises the filter sheet without a back end. Host presents it over a RecordingScreen that
// serves as both presenter and delegate and keeps the reported selections in order. The delegate's
// return value tells the sheet whether a reload follows, and so whether the loading overlay stays
// up. Unless a test passes something else, the sheet starts from model(), with two categories
// chosen and the points from 0 to 500. Language, brand theme and UserSession are shared by the
// process, so the fixture sets them before the sheet is built and resets them afterwards.
class RecordingScreen final : public sdk::ViewController, public FilterViewControllerDelegate {
public:
    bool filterViewController(FilterViewController&, const std::optional<FilterOptions>& options) override {
        // The optional is stored as it comes: an empty entry means a report of "no filter", which
        // differs from no report at all.
        reports.push_back(options);
        return reloads;
    }
    std::vector<std::optional<FilterOptions>> reports;
    bool reloads = true;
};

// The chosen ids "3" and "9" stand in rows 0 and 2, with "5" left free between them to be selected
// later. The second line has no id on purpose, for the row that must change nothing. Lines and
// points start without a selection, so the slider covers its full range.
FilterViewModel model() {
    FilterData data;
    data.productCategories = std::vector<FilterDataItem>{{"3", "Maquillaje", 4}, {"5", "Perfumería", 2}, {"9", "Cuidado facial", 1}};
    data.productLines = std::vector<FilterDataItem>{{"l1", "Labios", 3}, {std::nullopt, "Sin línea", 1}};
    data.points = {0, 500};
    return FilterViewModel::make(data, FilterOptions{std::vector<std::string>{"3", "9"}, std::nullopt, std::nullopt});
}

struct Host {
    std::shared_ptr<RecordingScreen> screen = std::make_shared<RecordingScreen>();
    std::shared_ptr<sdk::NavigationController> navigation = std::make_shared<sdk::NavigationController>(screen);
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>(sdk::Rect{{0, 0}, {375, 812}});
    std::shared_ptr<FilterViewController> sheet;
    // The default argument builds a fresh model at each call; std::nullopt opens the sheet without
    // one. The window is shown first, so the sheet has a presenter on screen and a size to be laid
    // out in.
    explicit Host(std::optional<FilterViewModel> viewModel = model()) {
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        sheet = FilterViewController::present(screen, viewModel, VizDS::AvailableTheme::neutral, screen);
        // Presenting finishes on the main queue, so it is drained before the layout; tests can
        // then read frames straight away.
        sdk::test::drainMainQueue();
        window->layoutIfNeeded();
    }
    FilterView& view() { return *sheet->filterView; }
};

class FilterSheet : public ::testing::Test {
protected:
    void SetUp() override {
        VirazEdad::VizSessionManager::shared().setLanguage("es-AR");
        UserSession::shared().reset();
    }
    void TearDown() override {
        UserSession::shared().reset();
        // Undoes the brand theme that one test sets, which would otherwise colour the sheets of
        // later tests.
        resetShowcaseTheme();
        showcase_test_support::resetSession();
    }
};

// The range takes the accent of the showcase's brand of the moment, even in the search's sheet,
// whose own theme is the neutral one.
TEST_F(FilterSheet, TheRangeTakesTheAccentOfTheShowcasesBrand) {
    // Set before the sheet is built, so that the slider finds the brand's accent when it takes its
    // colours.
    setShowcaseTheme(vivoziTheme);
    Host host;
    EXPECT_EQ(UserSession::shared().filterTheme, VizDS::AvailableTheme::neutral);
    const auto purple = colorFromHexString("#6221BD");
    EXPECT_EQ(host.view().pointsSlider->rangeView->backgroundColor(), purple);
    EXPECT_EQ(host.view().pointsSlider->minThumb->backgroundColor(), purple);
}

TEST_F(FilterSheet, ShowsTheStoredSelectionAndReportsEachChangeWithBothLists) {
    Host host;
    ASSERT_TRUE(host.sheet);
    EXPECT_EQ(UserSession::shared().filterTheme, VizDS::AvailableTheme::neutral);
    auto& view = host.view();
    auto& categories = *view.categoriesBody->contentTableView;
    EXPECT_EQ(categories.indexPathsForSelectedRows(), (std::vector<sdk::IndexPath>{{0, 0}, {0, 2}}));
    // The counter is the number of selected rows, 2, and not a sum of the numbers 4 and 1 that
    // these items carry.
    EXPECT_EQ(view.categoriesAccordion->titleLabel->text(), localizedShowcase("filterCategoriesTitle") + " (2)");
    EXPECT_TRUE(view.clearAllButton->isEnabled());
    EXPECT_EQ(view.pointsSlider->maxValue(), 500);

    view.categoriesAccordion->collapsed = false;
    view.categoriesAccordion->toggle();
    view.pointsAccordion->collapsed = false;
    view.pointsAccordion->toggle();
    sdk::test::drainMainQueue();
    sdk::ScreenRenderer::installTextMeasurement();
    // Lists, slider and sheet were laid out before text measurement was installed, so they are
    // marked again for the picture.
    for (const auto& list : {view.categoriesBody, view.linesBody}) list->setNeedsLayout();
    view.pointsSlider->setNeedsLayout();
    view.setNeedsLayout();
    host.window->layoutIfNeeded();
    const auto folder = sdk::test::buildPath("test-pictures/showcase");
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(sdk::ScreenRenderer::writePNG(*host.window, folder + "/filter-sheet.png"));

    categories.userSelectRow({0, 1});
    ASSERT_EQ(host.screen->reports.size(), 1u);
    // The new id goes to the end, "3", "9", "5", in order of selection and not of rows. The lines
    // arrive as an empty list although the model had none, and the untouched range stays unset.
    EXPECT_EQ(host.screen->reports[0], (FilterOptions{std::vector<std::string>{"3", "9", "5"}, std::vector<std::string>{}, std::nullopt}));
    EXPECT_TRUE(view.isLoading());
    // The recording screen answered that it reloads, so the overlay waits for it; the test plays
    // that part here.
    view.hideLoading();
    EXPECT_FALSE(view.isLoading());

    // A row without an id changes nothing and reports nothing.
    view.linesBody->contentTableView->userSelectRow({0, 1});
    EXPECT_EQ(host.screen->reports.size(), 1u);
}

TEST_F(FilterSheet, AFinishedDragReportsTheRangeAndAChangeWithoutReloadHidesTheOverlay) {
    Host host;
    // Must be set before the drag, because the sheet reads the answer at the moment it reports.
    host.screen->reloads = false;
    auto& slider = *host.view().pointsSlider;
    auto& pan = [&]() -> sdk::PanGestureRecognizer& {
        for (const auto& g : slider.minThumb->gestureRecognizers())
            if (auto p = std::dynamic_pointer_cast<sdk::PanGestureRecognizer>(g)) return *p;
        // The lambda returns a reference, so it can't use ASSERT, which needs a void function; the
        // exception fails the test instead.
        throw std::logic_error("no pan");
    }();
    // The minimum thumb starts at place 0, so the place of 100 is also the distance the finger has
    // to travel.
    const double target = slider.scale()->place(100);
    pan.simulate(sdk::GestureRecognizer::State::began, {target, 0});
    pan.simulate(sdk::GestureRecognizer::State::changed, {target, 0});
    pan.simulate(sdk::GestureRecognizer::State::ended, {target, 0});
    // One report for three gesture steps: the change along the way is not reported, only the end
    // of the drag.
    ASSERT_EQ(host.screen->reports.size(), 1u);
    EXPECT_EQ(host.screen->reports[0]->points, (PointsData{100, 500}));
    // A report about the range carries the categories along too, so the receiver gets the full
    // selection and not just the part that changed.
    EXPECT_EQ(host.screen->reports[0]->productCategories, (std::vector<std::string>{"3", "9"}));
    EXPECT_FALSE(host.view().isLoading());
    // A narrowed range counts as one filter, whatever its width.
    EXPECT_EQ(host.view().pointsAccordion->amount, 1);
}

TEST_F(FilterSheet, ClearReportsNoFilterOnceAndResetsEverything) {
    Host host;
    auto& view = host.view();
    view.clearAllButtonTap();
    ASSERT_EQ(host.screen->reports.size(), 1u);
    EXPECT_FALSE(host.screen->reports[0]);
    EXPECT_TRUE(view.selectedCategories.empty());
    EXPECT_FALSE(view.clearAllButton->isEnabled());
    EXPECT_TRUE(view.categoriesAccordion->collapsed);
    EXPECT_EQ(view.pointsSlider->selectedMin, 0);
    EXPECT_EQ(view.pointsSlider->selectedMax, 500);
    // The table drops its selected rows through the main queue, so they are read after draining
    // it. The reports are then counted again, because deselecting rows must not send further ones.
    sdk::test::drainMainQueue();
    EXPECT_TRUE(view.categoriesBody->contentTableView->indexPathsForSelectedRows().empty());
    EXPECT_EQ(host.screen->reports.size(), 1u);
}

TEST_F(FilterSheet, ATapOutsideTheContentClosesTheSheetAndATapInsideDoesNot) {
    Host host;
    auto& view = host.view();
    // The point is in the middle of the content, so the gesture arrives at the background's
    // recognizer but must be ignored there.
    view.backgroundTap->fire(sdk::GestureRecognizer::State::ended, view.contentStackView->frame().center());
    sdk::test::drainMainQueue();
    EXPECT_EQ(host.navigation->presentedViewController(), host.sheet);
    // This point lies near the top of the window, above the content, and so counts as outside.
    view.backgroundTap->fire(sdk::GestureRecognizer::State::ended, {100, 20});
    sdk::test::drainMainQueue();
    EXPECT_FALSE(host.navigation->presentedViewController());
    // Closing by a tap is not a change: the delegate hears nothing.
    EXPECT_TRUE(host.screen->reports.empty());
}

// A points field takes the number pad: the sheet stands on the keys while they are shown, its
// accordions and its footer above them, and goes back to the bottom once they go.
TEST_F(FilterSheet, TheSheetStandsAboveTheNumberPadWhileItIsShown) {
    Host host;
    auto& view = host.view();
    const auto window = host.window->bounds();
    // Converting to a null view gives window coordinates, so frames from different parents can be
    // compared with the pad's.
    auto onWindow = [&](const std::shared_ptr<sdk::View>& v) { return v->convert(v->bounds(), nullptr); };
    EXPECT_DOUBLE_EQ(onWindow(view.contentStackView).maxY(), window.maxY());
    // The pad covers the full width at the bottom; in this window of height 812 its upper edge is
    // at 812 minus the pad's height.
    const sdk::Rect pad{0, window.maxY() - sdk::Keyboard::numberPadHeight, window.width(), sdk::Keyboard::numberPadHeight};
    auto& center = sdk::NotificationCenter::defaultCenter();
    // The notification is posted by hand with the pad's final frame, so no field has to be focused
    // for the sheet to move.
    center.post(std::string(sdk::Keyboard::willShowNotification), nullptr,
                sdk::UserInfo{{std::string(sdk::Keyboard::frameEndUserInfoKey), pad}});
    host.window->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(onWindow(view.contentStackView).maxY(), pad.minY());
    EXPECT_LE(onWindow(view.footerStackView).maxY(), pad.minY());
    EXPECT_LE(onWindow(view.scrollView).maxY(), pad.minY());
    // The sheet must also fit: moving up for the keys may not push its top out of the window.
    EXPECT_GE(onWindow(view.contentStackView).minY(), 0);
    center.post(std::string(sdk::Keyboard::willHideNotification), nullptr, {});
    host.window->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(onWindow(view.contentStackView).maxY(), window.maxY());
    // The sheet's content reaches the window's edge, while the footer ends above it by the bottom
    // safe area.
    EXPECT_DOUBLE_EQ(onWindow(view.footerStackView).maxY(), window.maxY() - view.safeAreaInsets().bottom);
}

TEST_F(FilterSheet, WithoutAViewModelTheSheetOpensEmptyAndClearStillReports) {
    Host host(std::nullopt);
    EXPECT_EQ(host.view().categoriesBody->contentTableView->numberOfRows(0), 0);
    // Without bounds there is no scale, so code that uses the slider's scale has to expect an
    // empty one.
    EXPECT_FALSE(host.view().pointsSlider->scale());
    host.view().clearAllButtonTap();
    // Clearing reports even when nothing was selected, again as an empty optional.
    ASSERT_EQ(host.screen->reports.size(), 1u);
    EXPECT_FALSE(host.screen->reports[0]);
}

}  // namespace
}  // namespace VizShowcase::filter_sheet_test
