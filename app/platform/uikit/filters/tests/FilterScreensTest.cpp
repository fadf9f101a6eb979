// FilterScreensTest.cpp — a list screen filtered end to end: the definitions and options come
// from the local back end, the user opens the filter list, picks options, applies, and the list
// shows what the applied filter lets through.
#include <gtest/gtest.h>

#include <algorithm>

#include <sdk/media/ScreenRenderer.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/PictureCheck.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Navigation.h>

#include "platform/uikit/filters/ZVFilterV2ViewController.h"
#include "platform/uikit/ContainerViewController.h"
#include "platform/uikit/ColorExtensions.h"
#include "FilterTestSupport.h"
#include "../../tests/ViewTestSupport.h"

namespace Zadovov::filter_screens_test {
namespace {

using test::FakeRequestFilter;

// Drives the filter screens in a window and checks both what is drawn and what the filter objects
// hold. The fixture shows an orders list that is also the delegate: openFilters() presents the
// screens, applying calls filterViewModel(), and that rebuilds the shown orders from the request
// filter. Time is a manual clock, so a fixture test waits with settle(), which advances the clock
// while the main queue runs, before it reads a screen. The later tests need no orders list; they
// set up the option list, the structures filter and the tabs container directly.
struct Order {
    std::string number;
    std::string statusCode;
};

// An orders list that owns a request filter and keeps the orders the applied filter admits.
class OrdersListScreen final : public ZVViewController, public ZVFilterV2ViewModelDelegate {
public:
    std::shared_ptr<FakeRequestFilter> requestFilter = std::make_shared<FakeRequestFilter>(ZVFilterScreen::orders);
    std::shared_ptr<ZVFilterDefinitionsSource> definitions;
    // Code "2" stands on two orders, so a filter on it must leave A-2 and A-3, in this order.
    std::vector<Order> all{{"A-1", "1"}, {"A-2", "2"}, {"A-3", "2"}, {"A-4", "198"}};
    std::vector<Order> shown = all;
    int applications = 0;

    void openFilters() {
        // shared_from_this() comes from a base class, so the pointer is cast back to the type that
        // is also the delegate.
        auto self = std::dynamic_pointer_cast<OrdersListScreen>(shared_from_this());
        // A null user is enough here, because fetch() reads the user only for the indicators
        // screen.
        presentFilterScreen(*this, requestFilter, nullptr, std::weak_ptr<ZVFilterV2ViewModelDelegate>(self), definitions);
    }

    void filterViewModel(ZVFilterV2ViewModel&, const std::vector<std::shared_ptr<Filter>>&,
                         const std::optional<StructureFilter>&) override {
        // Lets a test tell an apply from a cancel, which must leave the count alone.
        ++applications;
        // The request strategy's part: the selected codes of the status filter.
        std::vector<std::string> codes;
        // Reads the request filter and not the arguments, which works because applyFilters()
        // stores the filters before it calls the delegate.
        for (const auto& f : requestFilter->applied) {
            if (f->backendParameter != "status") continue;
            for (const auto& o : f->options()) {
                if (o->isSelected() && o->code()) codes.push_back(*o->code());
            }
        }
        shown.clear();
        for (const auto& o : all) {
            // No selected code means no restriction, so all four orders show. With "2" alone only
            // A-2 and A-3 pass.
            if (codes.empty() || std::find(codes.begin(), codes.end(), o.statusCode) != codes.end()) shown.push_back(o);
        }
    }
};

class FilterScreens : public ::testing::Test {
protected:
    void SetUp() override {
        registerFilterScenes();
        list->definitions = db.client;
        window = test::showInWindow(nav);
    }
    void TearDown() override { sdk::Storyboard::unregisterStoryboard("Common"); }

    // Lets the back end answer and the transitions end.
    void settle(const std::function<bool()>& done) {
        // A failed ASSERT_TRUE returns from this helper only, so the test body still runs on after
        // a wait that did not succeed.
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] {
            // Half a second passes on the manual clock at each poll, so transitions move on
            // without real waiting.
            clock.advance(0.5);
            return done();
        }));
    }

    std::shared_ptr<ZVFilterV2ViewController> filterList() {
        // Null until the filter screens are presented and after they are dismissed, so settle()
        // conditions test it first. The first controller in the stack is the list, even while the
        // options are on top.
        auto presented = std::dynamic_pointer_cast<sdk::NavigationController>(nav->presentedViewController());
        return presented ? std::dynamic_pointer_cast<ZVFilterV2ViewController>(presented->viewControllers().front())
                         : nullptr;
    }
    std::shared_ptr<sdk::NavigationController> filterNav() {
        return std::dynamic_pointer_cast<sdk::NavigationController>(nav->presentedViewController());
    }

    test::LocalDocumentDatabase db;
    sdk::test::ScopedManualClock clock;
    // Declared before nav, whose initializer uses it; members are initialized in declaration
    // order.
    std::shared_ptr<OrdersListScreen> list = std::make_shared<OrdersListScreen>();
    std::shared_ptr<sdk::NavigationController> nav = std::make_shared<sdk::NavigationController>(list);
    std::shared_ptr<sdk::Window> window;
};

TEST_F(FilterScreens, AUserNarrowsTheOrdersToClosedOnesAndTheListFollows) {
    // An empty completion is enough: the test only checks further down that the presented screen
    // received one.
    list->completion = [](std::shared_ptr<ZVCompletionProtocol>) {};
    list->openFilters();
    settle([&] { return filterList() && filterList()->tableView->numberOfRows(0) == 4; });
    auto screen = filterList();
    EXPECT_EQ(screen->title(), "Filtros");
    EXPECT_EQ(screen->applyButton->title(), "APLICAR");
    EXPECT_EQ(screen->cancelButton->title, "Cancelar");
    EXPECT_TRUE(static_cast<bool>(screen->completion));
    screen->view()->layoutIfNeeded();
    auto estado = sdk::finder::findByText(screen->view(), "Estado");
    ASSERT_NE(estado, nullptr);
    EXPECT_NE(sdk::finder::findByText(screen->view(), "Todos"), nullptr);
    EXPECT_EQ(sdk::finder::findByText(screen->view(), "Mis pedidos"), nullptr);  // never listed

    // Open the status options: two sections, the late order apart with its note.
    EXPECT_TRUE(sdk::finder::selectRow(screen->tableView, {0, 0}));
    // The options come by a second request, so the wait is for both sections and not just for the
    // pushed screen.
    settle([&] {
        auto top = std::dynamic_pointer_cast<ZVFilterV2DetailViewController>(filterNav()->topViewController());
        return top && top->tableView->numberOfSections() == 2;
    });
    auto options = std::dynamic_pointer_cast<ZVFilterV2DetailViewController>(filterNav()->topViewController());
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->title(), "Estado");
    options->view()->layoutIfNeeded();
    EXPECT_EQ(options->tableView->numberOfRows(0), 3);  // Abierto, Cerrado, Numérico (code "311" left out)
    EXPECT_EQ(options->tableView->numberOfRows(1), 1);
    EXPECT_NE(sdk::finder::findByText(options->view(), "Estado del pedido"), nullptr);
    EXPECT_NE(sdk::finder::findByText(options->view(), "Pedido atrasado"), nullptr);
    auto footer = options->tableView->tableFooterView();
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->frame().height(), 70);

    EXPECT_TRUE(sdk::finder::selectRow(options->tableView, {0, 1}));  // Cerrado
    auto cell = std::dynamic_pointer_cast<ZVFilterV2SelectableTableViewCell>(options->tableView->cellForRow({0, 1}));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->showsCheck());

    // Back to the list: the summary follows.
    filterNav()->popViewController(true);
    settle([&] { return filterNav()->topViewController() == screen; });
    screen->view()->layoutIfNeeded();
    // The detail screen changed the filter object that the list also holds, so the choice shows
    // before it is applied.
    EXPECT_NE(sdk::finder::findByText(screen->view(), "Cerrado"), nullptr);

    EXPECT_TRUE(sdk::finder::tap(screen->applyButton));
    settle([&] { return nav->presentedViewController() == nullptr; });
    EXPECT_EQ(list->applications, 1);
    // Cerrado selects code "2", which A-2 and A-3 carry; A-1 has "1" and A-4 has "198".
    ASSERT_EQ(list->shown.size(), 2u);
    EXPECT_EQ(list->shown[0].number, "A-2");
    EXPECT_EQ(list->shown[1].number, "A-3");

    // Opening again: the applied filters come back as copies, without a read.
    list->openFilters();
    settle([&] { return filterList() && filterList()->tableView->numberOfRows(0) == 4; });
    auto again = filterList();
    auto vm = again->viewModel<ZVFilterV2ViewModel>();
    ASSERT_NE(vm, nullptr);
    // Compares pointers: loadFilters() must give the screen a copy, not the applied object.
    EXPECT_NE(vm->filters[0], list->requestFilter->applied[0]);
    // Cancelling after a change keeps the applied selection.
    vm->filters[0]->options()[1]->setIsSelected(false);
    EXPECT_TRUE(again->cancelButton->tap());
    settle([&] { return nav->presentedViewController() == nullptr; });
    // The deselection above touched only the copy, and without applyFilters() nothing is stored.
    EXPECT_TRUE(list->requestFilter->applied[0]->options()[1]->isSelected());
    EXPECT_EQ(list->applications, 1);
}

TEST_F(FilterScreens, LateOrderExcludesTheRestAndADisabledOptionIgnoresTaps) {
    list->openFilters();
    settle([&] { return filterList() && filterList()->tableView->numberOfRows(0) == 4; });
    auto screen = filterList();
    screen->view()->layoutIfNeeded();
    sdk::finder::selectRow(screen->tableView, {0, 0});
    settle([&] {
        auto top = std::dynamic_pointer_cast<ZVFilterV2DetailViewController>(filterNav()->topViewController());
        return top && top->tableView->numberOfSections() == 2;
    });
    auto options = std::dynamic_pointer_cast<ZVFilterV2DetailViewController>(filterNav()->topViewController());
    options->view()->layoutIfNeeded();
    // Gives the late order a selection to clear; the check below expects it gone.
    sdk::finder::selectRow(options->tableView, {0, 0});   // Abierto
    sdk::finder::selectRow(options->tableView, {1, 0});   // the late order
    options->view()->layoutIfNeeded();
    auto vm = options->viewModel<ZVFilterV2DetailViewModel>();
    EXPECT_FALSE(vm->filter->options()[0]->isSelected());
    // Index 2 is the late order in the flat list, although it is row {1, 0} in the table.
    EXPECT_TRUE(vm->filter->options()[2]->isSelected());
    // Cerrado sits in the other section and is disabled by the late order.
    auto disabled = std::dynamic_pointer_cast<ZVFilterV2SelectableTableViewCell>(options->tableView->cellForRow({0, 1}));
    ASSERT_NE(disabled, nullptr);
    EXPECT_FALSE(disabled->isUserInteractionEnabled);
    EXPECT_EQ(disabled->textLabel()->textColor, colorFromHex("c2c2c2"));
    EXPECT_FALSE(sdk::finder::tap(disabled));
}

TEST_F(FilterScreens, ASwitchRowOpensNothingAndItsToggleIsDroppedOnCancel) {
    list->openFilters();
    settle([&] { return filterList() && filterList()->tableView->numberOfRows(0) == 4; });
    auto screen = filterList();
    screen->view()->layoutIfNeeded();
    auto cell = std::dynamic_pointer_cast<ZVFilterV2SwitchTableViewCell>(screen->tableView->cellForRow({0, 2}));
    ASSERT_NE(cell, nullptr);
    // The text ends in a space. fetch() compares whole names with kHiddenFilterName, so a name
    // with that space is kept.
    EXPECT_EQ(cell->labelTitle->text(), "Mis pedidos ");
    sdk::finder::selectRow(screen->tableView, {0, 2});
    // Gives a push the time to show up, so that the next check can tell that none happened.
    clock.advance(0.5);
    EXPECT_EQ(filterNav()->topViewController(), screen);
    EXPECT_TRUE(sdk::finder::tap(cell->switchFilter));
    auto vm = screen->viewModel<ZVFilterV2ViewModel>();
    // The toggle is already in the model's filter here; it is the request filter that must not get
    // it.
    EXPECT_TRUE(vm->filters[2]->isSelected());
    screen->buttonCancelPressed();
    settle([&] { return nav->presentedViewController() == nullptr; });
    // Only applyFilters() stores filters, so the request filter is as empty as before the screen
    // opened.
    EXPECT_TRUE(list->requestFilter->applied.empty());
}

TEST_F(FilterScreens, NoFiltersShowTheEmptyStateWhoseRetryLoadsAgain) {
    // Plays a lost connection: the read brings no filters, and fetch() reports that as an empty
    // list.
    auto unreachable = std::make_shared<ZVFilterDocumentDatabaseClient>(sdk::docdb::Firestore::make("http://127.0.0.1:1"));
    list->definitions = unreachable;
    list->openFilters();
    settle([&] { return filterList() && filterList()->errorView() && filterList()->errorView()->alpha() == 1; });
    auto screen = filterList();
    EXPECT_EQ(screen->errorView()->errorLabel->text(), "No hay filtros");
    auto vm = screen->viewModel<ZVFilterV2ViewModel>();
    // fetch() reads this member on each call, so the retry uses the new client. Nothing was
    // applied, so loadFilters() goes to fetch() again.
    vm->documentDatabaseClient = db.client;  // the connection is back
    EXPECT_TRUE(sdk::finder::tap(screen->errorView()->tryAgainButton));
    settle([&] { return screen->tableView->numberOfRows(0) == 4; });
    EXPECT_EQ(screen->errorView()->alpha(), 0);
}

TEST_F(FilterScreens, TheListAndItsApplyButtonAreLaidOutWhereAPersonSeesThem) {
    list->openFilters();
    settle([&] { return filterList() && filterList()->tableView->numberOfRows(0) == 4; });
    auto screen = filterList();
    screen->view()->layoutIfNeeded();
    const auto bounds = screen->view()->bounds();
    const auto button = screen->applyButton->frame();
    EXPECT_EQ(button.height(), ZVFilterV2ViewController::kApplyButtonHeight);
    EXPECT_EQ(button.width(), bounds.width() - 32);
    EXPECT_LE(button.maxY(), bounds.height() - screen->view()->safeAreaInsets().bottom);
    const auto table = screen->tableView->frame();
    EXPECT_GT(table.height(), 0);
    EXPECT_LE(table.maxY(), button.minY()) << "the list stops above the button";
    // Comparing with an empty vector, and not just testing for emptiness, makes a failure print
    // the texts that were not drawn.
    EXPECT_EQ(sdk::undrawnTexts(*window, sdk::ScreenRenderer::render(*window)), std::vector<std::string>{});

    EXPECT_TRUE(sdk::finder::selectRow(screen->tableView, {0, 0}));
    settle([&] {
        auto top = std::dynamic_pointer_cast<ZVFilterV2DetailViewController>(filterNav()->topViewController());
        return top && top->tableView->numberOfSections() == 2;
    });
    auto options = std::dynamic_pointer_cast<ZVFilterV2DetailViewController>(filterNav()->topViewController());
    ASSERT_NE(options, nullptr);
    options->view()->layoutIfNeeded();
    EXPECT_GT(options->tableView->frame().height(), 0);
    EXPECT_EQ(options->tableView->frame().width(), options->view()->bounds().width());
    EXPECT_EQ(sdk::undrawnTexts(*window, sdk::ScreenRenderer::render(*window)), std::vector<std::string>{});
}

TEST(FilterOptionList, ASingleChoiceShowsOneCheckAfterAnotherRowIsChosen) {
    std::vector<std::shared_ptr<DetailFilter>> options;
    // Gives three options, "Seleccionar" and the two structures, copied into a vector of base
    // pointers as ZVFilter takes it.
    for (auto& o : ZVFilterBuilder::structureOptions({{"1", "Sector Miraflores", {}, {}}, {"2", "Sector San Isidro", {}, {}}}))
        options.push_back(o);
    auto filter = std::make_shared<ZVFilter>("Estructuras", 0, std::string(), false, false, "", "", ZVFilterCellType::singleOption,
                                             options, ZVFilterScreen::indicators);
    auto list = std::make_shared<ZVFilterV2DetailViewController>();
    // No source is needed: loadOptions() returns early when the filter already has options.
    list->baseViewModel = ZVFilterV2DetailViewModel::make(filter, ZVFilterScreen::indicators, nullptr);
    auto nav = std::make_shared<sdk::NavigationController>(list);
    auto window = test::showInWindow(nav);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] {
        window->layoutIfNeeded();
        // The first cell is waited for as well, since a known row count does not yet mean a laid
        // out cell.
        return list->tableView->numberOfRows(0) == 3 && list->tableView->cellForRow({0, 0});
    }));
    // Looks the cell up on every call, because a reload can put another cell in the row.
    auto check = [&](int row) {
        auto cell = std::dynamic_pointer_cast<ZVFilterV2SelectableTableViewCell>(list->tableView->cellForRow({0, row}));
        return cell && cell->showsCheck();
    };
    EXPECT_TRUE(check(0));
    EXPECT_TRUE(sdk::finder::selectRow(list->tableView, {0, 2}));
    sdk::test::drainMainQueue();
    window->layoutIfNeeded();
    // selectOption() clears all options before it sets the tapped one, so the row checked at the
    // start must lose its mark.
    EXPECT_FALSE(check(0));
    EXPECT_FALSE(check(1));
    EXPECT_TRUE(check(2));
    EXPECT_FALSE(filter->options()[0]->isSelected());
    EXPECT_TRUE(filter->options()[2]->isSelected());
}

// The check marks a person sees in a row: the row's image views that show an image, whatever
// view the cell names as its accessory now.
int drawnChecks(const std::shared_ptr<sdk::TableViewCell>& cell) {
    // Counts the marks and does not stop at the first, so a leftover second mark shows as 2.
    int drawn = 0;
    if (!cell) return drawn;
    for (const auto& v : cell->subviews()) {
        auto image = std::dynamic_pointer_cast<sdk::ImageView>(v);
        if (image && !image->isHidden() && image->image()) ++drawn;
    }
    return drawn;
}

// Taps the row that shows `text`, as a finger on it does.
bool tapRowShowing(const std::shared_ptr<sdk::View>& root, const std::string& text) {
    // The text sits in a view inside the row, so the loop climbs to the enclosing cell. With no
    // such text or no cell around it the result is false.
    auto row = sdk::finder::findByText(root, text);
    while (row && !std::dynamic_pointer_cast<sdk::TableViewCell>(row)) row = row->superview();
    return row && sdk::finder::tap(row);
}

// A leader opens her indicators' filter, its structures, and picks a sector as a finger does:
// the sector alone is drawn checked, "Seleccionar" no longer, however often the rows are laid out.
TEST(FilterOptionList, TheStructureChosenByTapIsTheOnlyRowDrawnChecked) {
    registerFilterScenes();
    auto structures = std::make_shared<test::FakeStructureClient>();
    // Two structures make three rows, so the last sector is row 2.
    structures->answer = std::vector<StructureFilter>{{"1", "Sector Miraflores", {}, {}}, {"2", "Sector San Isidro", {}, {}}};
    auto home = std::make_shared<ZVViewController>();
    auto nav = std::make_shared<sdk::NavigationController>(home);
    auto window = test::showInWindow(nav);
    // The indicators screen makes fetch() ask the structures client; the document source stays
    // null because that path never uses it.
    auto filterNav = presentFilterScreen(*home, std::make_shared<FakeRequestFilter>(ZVFilterScreen::indicators),
                                         std::make_shared<test::FakeUser>(), {}, nullptr, structures);
    ASSERT_NE(filterNav, nullptr);
    // The row appears only once the structures have been answered and the filter was built from
    // them.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] {
        window->layoutIfNeeded();
        return sdk::finder::findByText(filterNav->topViewController()->view(), "Estructuras") != nullptr;
    }));
    ASSERT_TRUE(tapRowShowing(filterNav->topViewController()->view(), "Estructuras"));
    std::shared_ptr<ZVFilterV2DetailViewController> options;
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] {
        window->layoutIfNeeded();
        // Null while the list is still on top. The variable lives outside the wait so that the
        // checks below can use it.
        options = std::dynamic_pointer_cast<ZVFilterV2DetailViewController>(filterNav->topViewController());
        return options && options->tableView->numberOfRows(0) == 3 && options->tableView->cellForRow({0, 2});
    }));
    EXPECT_EQ(drawnChecks(options->tableView->cellForRow({0, 0})), 1);  // "Seleccionar" to begin with

    ASSERT_TRUE(tapRowShowing(options->view(), "Sector San Isidro"));
    sdk::test::drainMainQueue();
    window->layoutIfNeeded();
    // A second round of queue and layout shows whether the marks stay right when the rows are laid
    // out again.
    sdk::test::drainMainQueue();
    window->layoutIfNeeded();
    EXPECT_EQ(drawnChecks(options->tableView->cellForRow({0, 0})), 0);
    EXPECT_EQ(drawnChecks(options->tableView->cellForRow({0, 1})), 0);
    EXPECT_EQ(drawnChecks(options->tableView->cellForRow({0, 2})), 1);
    // There is no fixture here whose TearDown() would unregister the storyboard.
    sdk::Storyboard::unregisterStoryboard("Common");
}

// The filter list and the option list shown as a page of a tabs container: over the only page
// the bar keeps its shadow, over one of two pages it loses it to the tab strip under it; the
// page fills the pager under the strip, and its table the page.
TEST(FilterScreensAsPages, TheBarShadowFollowsThePagesOfTheTabsContainer) {
    // optionList picks which of the two screens is the page, tabs how many pages there are, and
    // shadow what the bar must show.
    struct Case {
        const char* name;
        bool optionList;
        std::size_t tabs;
        bool shadow;
    };
    const Case cases[] = {
        {"the filter list, the only page", false, 1, true},
        {"the filter list, one of two pages", false, 2, false},
        {"the option list, the only page", true, 1, true},
        {"the option list, one of two pages", true, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sdk::test::ScopedManualClock clock;
        std::vector<std::shared_ptr<DetailFilter>> options;
        for (auto& o : ZVFilterBuilder::structureOptions({{"1", "Sector Miraflores", {}, {}}, {"2", "Sector San Isidro", {}, {}}}))
            options.push_back(o);
        auto filter = std::make_shared<ZVFilter>("Estructuras", 0, std::string(), false, false, "", "",
                                                 ZVFilterCellType::singleOption, options, ZVFilterScreen::indicators);
        std::vector<std::shared_ptr<ZVTabProtocol>> tabs{std::make_shared<ZVTab>("Filtros", "x", nullptr)};
        if (c.tabs > 1) tabs.push_back(std::make_shared<ZVTab>("Otra", "y", nullptr));
        auto container = std::make_shared<ZVContainerViewController>();
        container->tabsContainer = std::make_shared<ZVTabsContainer>("Mis filtros", std::nullopt, tabs);
        // Filled by the factory when the container asks for the page, so both are null until then.
        std::shared_ptr<sdk::ViewController> page;
        std::shared_ptr<sdk::TableView> table;
        container->pageFactory = [&](const ZVTabProtocol& tab) -> std::shared_ptr<sdk::ViewController> {
            // The second tab needs only an empty page; its presence is what changes the bar.
            if (tab.title() != "Filtros") return std::make_shared<sdk::ViewController>();
            if (c.optionList) {
                auto list = std::make_shared<ZVFilterV2DetailViewController>();
                list->baseViewModel = ZVFilterV2DetailViewModel::make(filter, ZVFilterScreen::indicators, nullptr);
                table = list->tableView;
                page = list;
            } else {
                auto list = std::make_shared<ZVFilterV2ViewController>();
                // This make() sets no request filter, so loadFilters() reports the given filter
                // without fetching.
                list->baseViewModel = ZVFilterV2ViewModel::make(std::vector<std::shared_ptr<Filter>>{filter}, std::make_shared<test::FakeUser>());
                table = list->tableView;
                page = list;
            }
            return page;
        };
        auto nav = std::make_shared<sdk::NavigationController>(container);
        // The bar starts with the other look, so the page has to set it.
        setNavigationBarShadow(*nav, !c.shadow);
        auto window = test::showInWindow(nav);
        clock.advance(1);
        sdk::test::drainMainQueue();
        window->layoutIfNeeded();
        // Stops here if the factory was never asked, since page and table are dereferenced below.
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(nav->navigationBar()->layer()->shadowOpacity > 0, c.shadow);
        const auto pager = container->page()->view()->frame();
        // With two tabs the pager starts 56 down, below the strip; a single page has no strip and
        // starts at 0.
        EXPECT_EQ(pager.y(), c.tabs > 1 ? 56 : 0);
        // The page fills the pager, so its origin is 0, 0 whatever the pager's own offset is.
        EXPECT_EQ(page->view()->frame(), (sdk::Rect{0, 0, pager.width(), pager.height()}));
        EXPECT_GT(table->frame().height(), 0);
        EXPECT_EQ(table->frame().width(), page->view()->bounds().width());
    }
}

}  // namespace
}  // namespace Zadovov::filter_screens_test
