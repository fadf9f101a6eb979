// ZVComparisonFilterTest.cpp — the comparison's structure filter: the screen's view model keeps
// one request filter, made with the user's code, page 1 and 20 a page, and hands that same filter
// to the filter screen at every opening, so a structure she applied is shown again when she
// opens the filter a second time; applying a structure loads the comparison of it at once.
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

// The cycles and indicators the comparison asks for: two cycles, and each indicator request kept
// with the structure it names.
class TwoCycles final : public GraphQLCycleClientProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchCycles(int64_t, int64_t, std::function<void(Result<std::vector<ZVCycleNumberRecord>>)> done) override {
        done(Result<std::vector<ZVCycleNumberRecord>>::success({ZVCycleNumberRecord{202405}, ZVCycleNumberRecord{202404}}));
    }
};

class AskedIndicators final : public GraphQLIndicatorClientProtocol {
public:
    std::vector<std::optional<Structure>> structures;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchKpis(const std::string&, const std::string&, int64_t, const std::optional<Structure>& structure,
                   std::function<void(Result<std::vector<IndicatorQL>>)> done) override {
        structures.push_back(structure);
        done(Result<std::vector<IndicatorQL>>::success({}));
    }
    void fetchCoresponsible(int64_t, std::function<void(Result<std::vector<ZVIndicatorCoResponsible>>)>) override {}
    void fetchKpiComposition(const std::string&, const std::string&, std::optional<int64_t>, std::optional<int64_t>,
                             std::function<void(Result<ZVKpiComposition>)>) override {}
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

// The comparison of 6006 shown in a window, its filter opened and applied through its screens.
struct FilterFlow {
    std::shared_ptr<TwoSectors> structures = std::make_shared<TwoSectors>();
    std::shared_ptr<ZVComparisonViewController> screen = std::make_shared<ZVComparisonViewController>();
    std::shared_ptr<ZVComparisonViewModel> model = std::make_shared<ZVComparisonViewModel>(ZVUser(6006));
    sdk::test::ScopedManualClock clock;
    std::shared_ptr<sdk::NavigationController> navigation;
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>();
    std::shared_ptr<ZVFilterV2ViewController> opened;  // the filter list of the last opening

    FilterFlow() {
        registerIndicatorsScenes();
        registerFilterScenes();
        screen->baseViewModel = model;
        screen->structureSource = structures;
        navigation = std::make_shared<sdk::NavigationController>(screen);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }
    void show() {
        screen->loadViewIfNeeded();
        screen->viewWillAppear(false);
        sdk::test::drainMainQueue();
    }
    std::shared_ptr<sdk::NavigationController> filterNav() const {
        auto presented = navigation->presentedViewController();
        if (!presented) presented = screen->presentedViewController();
        return std::dynamic_pointer_cast<sdk::NavigationController>(presented);
    }
    std::shared_ptr<ZVFilterV2ViewController> filterList() const {
        auto presented = filterNav();
        return presented ? std::dynamic_pointer_cast<ZVFilterV2ViewController>(presented->viewControllers().front()) : nullptr;
    }
    bool settle(const std::function<bool()>& done) {
        return sdk::test::runMainQueueUntil([&] {
            clock.advance(0.5);
            return done();
        });
    }
    // A tap on the filter button, on "Estructuras", on the option of that row, back and "APLICAR".
    void applyOption(int row) {
        auto button = screen->navigationItem().rightBarButtonItem();
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->tap());
        ASSERT_TRUE(settle([&] { return filterList() && filterList()->tableView->numberOfRows(0) == 1; }));
        auto first = opened = filterList();
        ASSERT_TRUE(sdk::finder::selectRow(first->tableView, {0, 0}));
        ASSERT_TRUE(settle([&] {
            return std::dynamic_pointer_cast<ZVFilterV2DetailViewController>(filterNav()->topViewController()) != nullptr;
        }));
        auto options = std::dynamic_pointer_cast<ZVFilterV2DetailViewController>(filterNav()->topViewController());
        options->view()->layoutIfNeeded();
        ASSERT_EQ(options->tableView->numberOfRows(0), 3);  // "Seleccionar" and the two sectors
        ASSERT_TRUE(sdk::finder::selectRow(options->tableView, {0, row}));
        filterNav()->popViewController(true);
        ASSERT_TRUE(settle([&] { return filterNav()->topViewController() == first; }));
        ASSERT_TRUE(sdk::finder::tap(first->applyButton));
        ASSERT_TRUE(settle([&] { return filterNav() == nullptr; }));
    }
};

// She picks a sector, applies it and opens the filter again: the sector is still shown and chosen.
TEST(ZVComparisonScreen, TheFilterShowsTheAppliedStructureWhenOpenedAgain) {
    FilterFlow flow;
    flow.show();
    ASSERT_NO_FATAL_FAILURE(flow.applyOption(2));
    ASSERT_TRUE(flow.model->structureFilter);
    EXPECT_EQ(flow.model->structureFilter->id, "62");

    auto button = flow.screen->navigationItem().rightBarButtonItem();
    ASSERT_TRUE(button->tap());
    ASSERT_TRUE(flow.settle([&] {
        return flow.filterList() && flow.filterList() != flow.opened && flow.filterList()->tableView->numberOfRows(0) == 1;
    }));
    auto again = flow.filterList();
    again->view()->layoutIfNeeded();
    auto chosen = sdk::finder::findByText(again->view(), "Sector San Pedro");
    ASSERT_NE(chosen, nullptr);
    EXPECT_FALSE(sdk::finder::findByText(again->view(), "Seleccionar"));
    // The choice stands inside the list's first row.
    const auto row = again->tableView->rectForRow({0, 0});
    const auto at = chosen->convert(chosen->bounds(), again->tableView);
    EXPECT_GE(at.minY(), row.minY());
    EXPECT_LE(at.maxY(), row.maxY());
    EXPECT_EQ(flow.structures->asked, 1);
}

// Applying a sector asks each cycle's indicators of that sector (its code and level) at once,
// while the screen stays on show under the filter's sheet; "Seleccionar" asks them of none again.
TEST(ZVComparisonScreen, ApplyingAStructureLoadsTheComparisonOfItAtOnce) {
    FilterFlow flow;
    auto indicators = std::make_shared<AskedIndicators>();
    flow.screen->collectionViewModel->graphQLCyclesProtocol = std::make_shared<TwoCycles>();
    flow.screen->collectionViewModel->graphQLKpisProtocol = indicators;
    flow.screen->collectionViewModel->storedUser = [] {
        ZVUser user(6006);
        user.currentCycle = std::make_shared<ZVCycle>(ZVCycle::withNumber(202405));
        return std::optional<ZVUser>(user);
    };
    flow.screen->collectionViewModel->coResponsibleCode = [] { return std::optional<std::int64_t>(); };
    flow.show();
    ASSERT_EQ(indicators->structures, (std::vector<std::optional<Structure>>{std::nullopt, std::nullopt}));

    ASSERT_NO_FATAL_FAILURE(flow.applyOption(2));
    const Structure sanPedro(int64_t{62}, LevelType(int64_t{1}, std::string("Sector")));
    ASSERT_EQ(indicators->structures.size(), 4u);
    EXPECT_EQ(indicators->structures[2], sanPedro);
    EXPECT_EQ(indicators->structures[3], sanPedro);

    ASSERT_NO_FATAL_FAILURE(flow.applyOption(0));
    ASSERT_EQ(indicators->structures.size(), 6u);
    EXPECT_EQ(indicators->structures[4], std::nullopt);
    EXPECT_EQ(indicators->structures[5], std::nullopt);
}

}  // namespace
}  // namespace Zadovov::zv_comparison_filter_test
