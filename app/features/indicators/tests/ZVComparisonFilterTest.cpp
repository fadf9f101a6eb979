// ZVComparisonFilterTest.cpp — the comparison's structure filter: the screen's view model keeps
// one request filter, made with the user's code, page 1 and 20 a page, and hands that same filter
// to the filter screen at every opening, so a structure she applied is shown again when she
// opens the filter a second time.
#include <gtest/gtest.h>

#include <functional>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include "features/indicators/ZVComparisonViewController.h"
#include "features/indicators/ZVIndicatorsRequestStrategy.h"
#include "features/indicators/ZVIndicatorsScenes.h"
#include "platform/uikit/filters/ZVFilterV2ViewController.h"

namespace Zadovov::zv_comparison_filter_test {
namespace {

class TwoSectors final : public ZVStructureFiltersSource {
public:
    int asked = 0;
    void fetchStructures(const std::string&, Completion completion) override {
        ++asked;
        StructureFilter north, south;
        north.id = "61";
        north.name = "Sector Cumbres";
        north.level = {"1", "Sector"};
        south.id = "62";
        south.name = "Sector San Pedro";
        south.level = {"1", "Sector"};
        completion(sdk::Result<std::vector<StructureFilter>, std::string>(std::vector<StructureFilter>{north, south}));
    }
};

TEST(ZVComparisonViewModel, MakesOneRequestFilterWithTheUsersCodeAndTheFirstPage) {
    ZVComparisonViewModel model{ZVUser(6006)};
    ASSERT_TRUE(model.requestFilter);
    EXPECT_TRUE(std::dynamic_pointer_cast<ZVIndicatorsRequestStrategy>(model.requestFilter->requestStrategy));
    EXPECT_EQ(model.requestFilter->customProperties,
              std::optional<ZVParameters>(ZVParameters({{"userCode", 6006}, {"page", 1}, {"pageSize", 20}})));
    EXPECT_FALSE(model.requestFilter->filters && !model.requestFilter->filters->empty());
    ZVComparisonViewModel nobody{std::optional<ZVUser>()};
    ASSERT_TRUE(nobody.requestFilter);
    EXPECT_EQ(nobody.requestFilter->customProperties, std::optional<ZVParameters>(ZVParameters({{"page", 1}, {"pageSize", 20}})));
}

// She picks a sector, applies it and opens the filter again: the sector is still shown and chosen.
TEST(ZVComparisonScreen, TheFilterShowsTheAppliedStructureWhenOpenedAgain) {
    registerIndicatorsScenes();
    registerFilterScenes();
    auto structures = std::make_shared<TwoSectors>();
    auto screen = std::make_shared<ZVComparisonViewController>();
    auto model = std::make_shared<ZVComparisonViewModel>(ZVUser(6006));
    screen->baseViewModel = model;
    screen->structureSource = structures;
    sdk::test::ScopedManualClock clock;
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    screen->loadViewIfNeeded();
    screen->viewWillAppear(false);
    sdk::test::drainMainQueue();
    auto button = screen->navigationItem().rightBarButtonItem();
    ASSERT_TRUE(button);
    auto filterNav = [&] {
        auto presented = navigation->presentedViewController();
        if (!presented) presented = screen->presentedViewController();
        return std::dynamic_pointer_cast<sdk::NavigationController>(presented);
    };
    auto filterList = [&]() -> std::shared_ptr<ZVFilterV2ViewController> {
        auto presented = filterNav();
        return presented ? std::dynamic_pointer_cast<ZVFilterV2ViewController>(presented->viewControllers().front()) : nullptr;
    };
    auto settle = [&](const std::function<bool()>& done) {
        return sdk::test::runMainQueueUntil([&] {
            clock.advance(0.5);
            return done();
        });
    };

    ASSERT_TRUE(button->tap());
    ASSERT_TRUE(settle([&] { return filterList() && filterList()->tableView->numberOfRows(0) == 1; }));
    auto first = filterList();
    ASSERT_TRUE(sdk::finder::selectRow(first->tableView, {0, 0}));
    ASSERT_TRUE(settle([&] {
        return std::dynamic_pointer_cast<ZVFilterV2DetailViewController>(filterNav()->topViewController()) != nullptr;
    }));
    auto options = std::dynamic_pointer_cast<ZVFilterV2DetailViewController>(filterNav()->topViewController());
    options->view()->layoutIfNeeded();
    ASSERT_EQ(options->tableView->numberOfRows(0), 3);  // "Seleccionar" and the two sectors
    ASSERT_TRUE(sdk::finder::selectRow(options->tableView, {0, 2}));
    filterNav()->popViewController(true);
    ASSERT_TRUE(settle([&] { return filterNav()->topViewController() == first; }));
    ASSERT_TRUE(sdk::finder::tap(first->applyButton));
    ASSERT_TRUE(settle([&] { return filterNav() == nullptr; }));
    ASSERT_TRUE(model->structureFilter);
    EXPECT_EQ(model->structureFilter->id, "62");

    ASSERT_TRUE(button->tap());
    ASSERT_TRUE(settle([&] { return filterList() && filterList() != first && filterList()->tableView->numberOfRows(0) == 1; }));
    auto again = filterList();
    again->view()->layoutIfNeeded();
    auto chosen = sdk::finder::findByText(again->view(), "Sector San Pedro");
    ASSERT_NE(chosen, nullptr);
    EXPECT_FALSE(sdk::finder::findByText(again->view(), "Seleccionar"));
    // The choice stands inside the list's first row.
    const auto row = again->tableView->rectForRow({0, 0});
    const auto at = chosen->convert(chosen->bounds(), again->tableView);
    EXPECT_GE(at.minY(), row.minY());
    EXPECT_LE(at.maxY(), row.maxY());
    EXPECT_EQ(structures->asked, 1);
}

}  // namespace
}  // namespace Zadovov::zv_comparison_filter_test
