// ZVReportsCollectionTest.cpp — a report page as a grid: sections of headings, separators and
// rows of their own cells within the columns, link cells, the filters sent, and the reports screen that takes a
// report's filters from its first page, keeps them for that report and retries the report on show.
#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>
#include <sdk/ui/Window.h>

#include "TeamTestSupport.h"
#include "features/team/ZVTeamText.h"
#include "features/team/reports/ZVReportFilterItem.h"
#include "features/team/reports/ZVReportsCollectionViewController.h"
#include "features/team/reports/ZVReportsCollectionViewModel.h"
#include "features/team/reports/ZVReportsContainerViewModel.h"
#include "features/team/reports/ZVReportsViewController.h"
#include "features/team/reports/ZVReportsContainerViewController.h"
#include "platform/uikit/ZVErrorMessageViewController.h"
#include "platform/uikit/ZVUIKitScenes.h"

namespace Zadovov::zv_reports_collection_test {
namespace {

using team_test::FakeReportsClient;

// Builds one report page for the fake client to answer with. A column headed "Link" gets the link
// type and any other the content type; the row cells are all typed as content. Every page carries
// a fresh "Estado" filter with two unchosen options.
ZVReport reportWith(std::vector<std::string> columns, std::vector<std::vector<std::string>> rows, std::string id = "R1") {
    ZVReport r;
    r.id = std::move(id);
    r.name = "Actividad";
    for (auto& c : columns) r.columns.push_back({c, true, c == "Link" ? ZVReportType::link : ZVReportType::content});
    // Emptied first so that the page holds exactly the rows passed in, whatever a new ZVReport
    // starts with.
    r.content.clear();
    for (auto& row : rows) {
        std::vector<ZVReportContent> cells;
        for (auto& text : row) cells.push_back({text, false, ZVReportType::content});
        r.content.push_back(std::move(cells));
    }
    // Two pages, so that from page 1 there is a next page to go to.
    r.totalPages = 2;
    ZVReportFilter f;
    f.name = "Estado";
    f.options = {ZVReportDetailFilter{"Activa", std::nullopt, std::nullopt, std::nullopt, false, false},
                 ZVReportDetailFilter{"Inactiva", std::nullopt, std::nullopt, std::nullopt, false, false}};
    r.filterOptions = {f};
    return r;
}

TEST(ZVReportsCollectionViewModel, HeadingsSeparatorsAndRowsBoundedToTheColumns) {
    auto client = std::make_shared<FakeReportsClient>();
    auto model = std::make_shared<ZVReportsCollectionViewModel>(client);
    model->userId = "2002";
    // The request needs only the report's id; the user and the page number come from the model.
    // The columns and rows arrive with the answer.
    model->report = ZVReport{};
    model->report->id = "R1";
    model->page = 2;
    int finished = 0;
    model->finishLoad = [&] { ++finished; };
    // Sends the request and returns. The fake client records it together with its completion, so
    // nothing is finished until the test calls that completion.
    model->loadReport();
    ASSERT_EQ(client->pages.size(), 1u);
    EXPECT_EQ(client->pages[0].reportId, "R1");
    EXPECT_EQ(client->pages[0].pageNumber, 2);
    EXPECT_EQ(client->pages[0].limit, 20);
    // Three columns and two rows give four sections: headings at 0, separators at 1 and the rows
    // at 2 and 3. The first row has four cells, so "extra" is dropped; the second has one.
    client->pages[0].completion(Result<ZVReport>::success(reportWith({"A", "B", "Link"}, {{"a1", "b1", "app/1/indicadores", "extra"}, {"a2"}})));
    EXPECT_EQ(finished, 1);
    ASSERT_EQ(model->numberOfSections(), 4);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(model->numberOfItems(s), 3) << s;  // a long row cut to the columns
    EXPECT_EQ(model->numberOfItems(3), 1);  // a short row keeps its own cells
    EXPECT_EQ(model->cellViewModel({1, 0})->typeCell, ZVReportsCellType::separatorCell);
    EXPECT_EQ(model->cellViewModel({3, 0})->reportContent->content, "a2");
    // Section 2 is the first report row, and its item 2 stands under the "Link" column.
    EXPECT_TRUE(model->isLinkCell({2, 2}));
    EXPECT_FALSE(model->isLinkCell({0, 2}));  // a heading is never a link cell
    // This is where "extra" would have been. A path beyond the kept cells gives null, so callers
    // have to check the result.
    EXPECT_EQ(model->cellViewModel({2, 3}), nullptr);
}

// The client's page opens its content with an empty list: that section holds no cell, so the
// grid shows no blank line above the rows.
TEST(ZVReportsCollectionViewModel, AnEmptyRowIsAnEmptySection) {
    auto client = std::make_shared<FakeReportsClient>();
    auto model = std::make_shared<ZVReportsCollectionViewModel>(client);
    // The report is set directly and the cells are built from it, with no request. Each row keeps
    // its own section even when empty, so the blank row takes section 2 and "a1" is found in
    // section 3.
    model->report = reportWith({"A", "B"}, {{}, {"a1", "b1"}});
    model->buildCellViewModels();
    ASSERT_EQ(model->numberOfSections(), 4);
    EXPECT_EQ(model->numberOfItems(2), 0);
    EXPECT_EQ(model->numberOfItems(3), 2);
    EXPECT_EQ(model->cellViewModel({3, 0})->reportContent->content, "a1");
}

TEST(ZVReportsCollectionViewModel, AnEmptyPageHasTwoEmptySectionsAndAFailureIsReported) {
    auto client = std::make_shared<FakeReportsClient>();
    auto model = std::make_shared<ZVReportsCollectionViewModel>(client);
    model->report = reportWith({}, {});
    model->buildCellViewModels();
    // The heading and separator sections exist even without columns, so rows can always be
    // numbered from section 2.
    EXPECT_EQ(model->numberOfSections(), 2);
    EXPECT_EQ(model->numberOfItems(0), 0);
    // Drops the cells built above, so that the failing load below starts from an empty grid.
    model->collectionViewCellViewModels.clear();
    model->userId = "1";
    int failed = 0;
    model->errorReport = [&] { ++failed; };
    model->loadReport();
    // Answers the request just made with a failure. errorReport takes no argument, so the error's
    // text does not pass through it.
    client->pages.back().completion(Result<ZVReport>::error("x"));
    EXPECT_EQ(failed, 1);
}

// Another area's grid gets the report's text cell from its interface file and hands it its text.
TEST(ZVReportCollectionViewCellv2, TheCellsInterfaceFileGivesOtherGridsTheReportsTextCell) {
    ZVReportCollectionViewCellv2::registerNib();
    // The file's contents come back as a general object, so the cast also checks that the file
    // holds this kind of cell. Its name has to be registered before it can be instantiated.
    auto cell = std::dynamic_pointer_cast<ZVReportCollectionViewCellv2>(
        sdk::Nib::instantiate(std::string(ZVReportCellLoadable::nibName)));
    ASSERT_TRUE(cell);
    // The second argument chooses the kind of cell: true makes a heading in black, false makes
    // plain content in grey.
    cell->loadReport("05/2023", true);
    ASSERT_TRUE(cell->viewModel);
    EXPECT_EQ(cell->viewModel->typeCell, ZVReportsCellType::titleCell);
    EXPECT_EQ(cell->titleLabel->text(), "05/2023");
    EXPECT_EQ(cell->titleLabel->textColor, sdk::Color::black());
    // Loading the same cell again replaces its view model, text and colour, so nothing of the
    // heading remains when a cell is reused.
    cell->loadReport("$ 720.000", false);
    EXPECT_EQ(cell->viewModel->typeCell, ZVReportsCellType::contentCell);
    EXPECT_EQ(cell->titleLabel->text(), "$ 720.000");
    EXPECT_EQ(cell->titleLabel->textColor, sdk::Color::hex("#bbbbbb"));
}

TEST(ZVReportFilterItem, OptionsFromTheAnswerAndTheFirstChosenSent) {
    auto filters = ZVReportFilterItem::fromAnswers(reportWith({}, {}).filterOptions);
    ASSERT_EQ(filters.size(), 1u);
    EXPECT_EQ(filters[0]->name(), "Estado");
    EXPECT_EQ(filters[0]->cellType(), ZVFilterCellType::singleOption);
    EXPECT_EQ(filters[0]->sections().size(), 1u);
    // A copied filter shares its option objects with the original, so choosing an option through
    // the copy also changes the original. Code that needs an independent choice has to copy the
    // options too.
    auto copy = filters[0]->copy();
    copy->options()[1]->setIsSelected(true);
    EXPECT_TRUE(filters[0]->options()[1]->isSelected());  // the same option objects
    auto optionCopy = filters[0]->options()[1]->copy();
    EXPECT_EQ(optionCopy->code(), std::nullopt);
    // Turns the items back into the form a request takes. The options keep their places, so the
    // one chosen at index 1 is sent as chosen at index 1.
    const auto sent = ZVReportFilterItem::requestFilters(filters);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].options[1].isSelected);
}

// A reports screen wired to a fake client, in one of two modes. Without an id it is made for user
// 2002 and waits for a list of reports to choose from; with an id it asks for that report's first
// page straight away. The client is declared first because the constructor hands it to both view
// models.
struct ScreenFixture {
    std::shared_ptr<FakeReportsClient> client = std::make_shared<FakeReportsClient>();
    std::shared_ptr<ZVReportsViewModel> model;
    std::shared_ptr<ZVReportsViewController> screen = std::make_shared<ZVReportsViewController>();

    explicit ScreenFixture(std::optional<std::string> reportId = std::nullopt) {
        model = reportId ? ZVReportsViewModel::make(*reportId, client) : ZVReportsViewModel::make(ZVUser(2002), client);
        // make() with a report id takes no user, so the user is set afterwards, and before the
        // view loads.
        if (reportId) model->user = ZVUser(2002);
        // Both view models are put in place before the view loads, because by the end of this
        // constructor the first request has already gone out through them. They share one fake
        // client, so every request of the screen can be read there.
        screen->baseViewModel = model;
        auto collection = screen->reportsCollectionViewController();
        collection->baseViewModel = std::make_shared<ZVReportsCollectionViewModel>(client);
        screen->loadViewIfNeeded();
        // Runs the work queued by loading the view, so that a test starts with the screen at rest.
        sdk::test::drainMainQueue();
    }
    // Answers the latest page request, then runs what the answer queued, so the screen is up to
    // date on return. At least one request must have been made.
    void answerPage(ZVReport report) {
        client->pages.back().completion(Result<ZVReport>::success(std::move(report)));
        sdk::test::drainMainQueue();
    }
    // The screen at the root of a navigation stack in a phone-sized window, laid out.
    void showInWindow() {
        window = std::make_shared<sdk::Window>(sdk::Rect(0, 0, 390, 844));
        navigation = std::make_shared<sdk::NavigationController>(screen);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
    }
    // Held by the fixture so that the window and its stack live as long as the test. Both are null
    // until showInWindow() is called.
    std::shared_ptr<sdk::Window> window;
    std::shared_ptr<sdk::NavigationController> navigation;
};

TEST(ZVReportsViewController, AppliedAgainTheSameReportStartsWithoutFiltersAndTakesNoneAgain) {
    ScreenFixture f;
    ZVReport listed;
    listed.id = "R1";
    listed.name = "Actividad";
    // The list has to be answered before the button is pressed: the single report in it is the one
    // that gets applied.
    f.client->listCompletion(Result<std::vector<ZVReport>>::success({listed}));
    sdk::test::drainMainQueue();
    f.screen->confirmate->sendActions(sdk::ControlEvent::touchUpInside);
    ASSERT_EQ(f.client->pages.size(), 1u);
    EXPECT_EQ(f.client->pages[0].userId, "2002");
    f.answerPage(reportWith({"A"}, {{"a"}}));
    // The filters were empty until now; the first page of R1 brings "Estado".
    ASSERT_EQ(f.screen->filterSelected.size(), 1u);
    // Page 1 of 2: forward is possible, back is not.
    EXPECT_TRUE(f.screen->nextPage->isEnabled());
    EXPECT_FALSE(f.screen->previousPage->isEnabled());
    // A page change keeps the chosen filters.
    f.screen->filterSelected[0]->options()[0]->setIsSelected(true);
    f.screen->nextPage->sendActions(sdk::ControlEvent::touchUpInside);
    EXPECT_TRUE(f.client->pages.back().filters[0].options[0].isSelected);
    f.answerPage(reportWith({"A"}, {{"b"}}));
    // The second page brought its own unchosen "Estado". The tick is still here, so a later page
    // of the same report does not replace the filters held.
    EXPECT_TRUE(f.screen->filterSelected[0]->options()[0]->isSelected());
    // Applied again it starts from page 1 without filters, and its own page brings none.
    f.screen->confirmate->sendActions(sdk::ControlEvent::touchUpInside);
    EXPECT_EQ(f.client->pages.back().pageNumber, 1);
    EXPECT_TRUE(f.client->pages.back().filters.empty());
    f.answerPage(reportWith({"A"}, {{"a"}}));
    EXPECT_TRUE(f.screen->filterSelected.empty());
    // Another report's page brings its own.
    f.screen->nextPage->sendActions(sdk::ControlEvent::touchUpInside);
    // The id in the answer decides. This page reports itself as R2 instead of R1, so its filter is
    // taken even though the held list was empty by choice a moment ago.
    f.answerPage(reportWith({"A"}, {{"a"}}, "R2"));
    EXPECT_EQ(f.screen->filterSelected.size(), 1u);
}

TEST(ZVReportsViewController, FiltersChangeNothingForAReportGivenById) {
    ScreenFixture f("R9");
    // The page was asked for while the fixture was being built, without a list and without a press
    // on the button.
    ASSERT_EQ(f.client->pages.size(), 1u);
    EXPECT_EQ(f.client->pages[0].reportId, "R9");
    EXPECT_TRUE(f.client->listAsked.empty());
    f.answerPage(reportWith({"A"}, {{"a"}}, "R9"));
    // With the report fixed by its id there is nothing to choose from, so the control that opens
    // the choice is disabled.
    EXPECT_FALSE(f.screen->showReports->isEnabled());
    auto chosen = f.screen->filterSelected;
    chosen[0]->options()[1]->setIsSelected(true);
    auto filterModel = ZVFilterV2ViewModel::make(chosen, nullptr);
    // Calls the screen as the filter page does when a choice is made. No second request follows,
    // so the count stays at the first page's 1.
    f.screen->filterViewModel(*filterModel, chosen, std::nullopt);
    EXPECT_EQ(f.client->pages.size(), 1u);
}

// The error's button asks again for the report whose page came last; before any page came there
// is none to ask for.
TEST(ZVReportsViewController, TheRetryAsksAgainForTheReportOnShow) {
    ScreenFixture byId("R9");
    // The very first page fails, so no report has been on show yet. The error view appears all the
    // same, and its button sends nothing.
    byId.client->pages.back().completion(Result<ZVReport>::error("x"));
    sdk::test::drainMainQueue();
    ASSERT_TRUE(byId.screen->errorView());
    byId.screen->errorView()->tryAgainButton->sendActions(sdk::ControlEvent::touchUpInside);
    EXPECT_EQ(byId.client->pages.size(), 1u);

    // A second screen with a client of its own, so its requests are counted from zero.
    ScreenFixture f;
    ZVReport listed;
    listed.id = "R1";
    f.client->listCompletion(Result<std::vector<ZVReport>>::success({listed}));
    sdk::test::drainMainQueue();
    f.screen->confirmate->sendActions(sdk::ControlEvent::touchUpInside);
    // This page succeeds and gives the screen a report to retry.
    f.answerPage(reportWith({"A"}, {{"a"}}));
    f.screen->nextPage->sendActions(sdk::ControlEvent::touchUpInside);
    ASSERT_EQ(f.client->pages.size(), 2u);
    // Now page 2 fails. The retry is the third request and asks for page 2 of R1 again, not for
    // page 1.
    f.client->pages.back().completion(Result<ZVReport>::error("x"));
    sdk::test::drainMainQueue();
    ASSERT_TRUE(f.screen->errorView());
    f.screen->errorView()->tryAgainButton->sendActions(sdk::ControlEvent::touchUpInside);
    ASSERT_EQ(f.client->pages.size(), 3u);
    EXPECT_EQ(f.client->pages.back().reportId, "R1");
    EXPECT_EQ(f.client->pages.back().pageNumber, 2);
}

TEST(ZVReportsViewController, TheRowsFollowTheHeadingsAndTheirLineWithNoGap) {
    ScreenFixture f("R1");
    // Shown before the answer arrives, so the grid already has the window's width when it places
    // its cells.
    f.showInWindow();
    auto window = f.window;
    f.answerPage(reportWith({"Consultora", "Código", "Estado", "Indicadores"},
                            {{"Ana Pérez", "1001", "Activa", "x"}, {"Marta Gómez", "4004", "Activa", "y"}}));
    // The first layout places the answered page, the drain runs what that layout queued, and the
    // second layout applies the outcome. Frames read earlier could still change.
    window->layoutIfNeeded();
    sdk::test::drainMainQueue();
    window->layoutIfNeeded();
    auto grid = f.screen->reportsCollectionViewController()->collectionViewReports;
    // Paths are {section, item}, which here means {row, column}: 0 is the headings, 1 the line and
    // 2 onwards the report's rows.
    const auto heading = grid->layoutAttributesForItem({0, 0});
    const auto line = grid->layoutAttributesForItem({1, 0});
    const auto first = grid->layoutAttributesForItem({2, 0});
    const auto second = grid->layoutAttributesForItem({3, 0});
    // Any of these may be null if the grid has no such item, so all are checked before their
    // frames are read.
    ASSERT_TRUE(heading && line && first && second);
    // Each row starts where the one above ends: the first report row right under the line.
    EXPECT_EQ(line->frame.minY(), heading->frame.maxY());
    EXPECT_EQ(first->frame.minY(), line->frame.maxY());
    EXPECT_EQ(second->frame.minY(), first->frame.maxY());
    // All four columns of a row stand side by side on one line.
    const auto lastHeading = grid->layoutAttributesForItem({0, 3});
    ASSERT_TRUE(lastHeading);
    EXPECT_EQ(lastHeading->frame.minY(), heading->frame.minY());
    // A heading wider than its column shrinks rather than breaking its word.
    auto cell = std::dynamic_pointer_cast<ZVReportCollectionViewCellv2>(grid->cellForItem({0, 3}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->titleLabel->text(), "Indicadores");
    EXPECT_TRUE(cell->titleLabel->adjustsFontSizeToFitWidth);
    EXPECT_GT(cell->titleLabel->minimumScaleFactor, 0);
}

// Pushed alone, the reports screen is titled by its own key and its bar casts its shadow.
TEST(ZVReportsViewController, AloneItIsTitledReportsUnderABarWithItsShadow) {
    // The country is stored process-wide, so it is set before the screen is built and removed at
    // the end to keep it from reaching other tests.
    sdk::UserDefaults::standard().set(std::string("ARGENTINA"), "country");
    ScreenFixture f;
    f.showInWindow();
    sdk::test::drainMainQueue();
    EXPECT_EQ(f.screen->navigationItem().title, "Reportes");
    EXPECT_GT(f.navigation->navigationBar()->layer()->shadowOpacity, 0);
    const auto bar = f.navigation->navigationBar()->frame();
    // The button and the bar belong to different views, so the button's bounds are converted to
    // the window before comparing. Its top edge must not lie under the bar.
    EXPECT_GE(f.screen->showReports->convert(f.screen->showReports->bounds(), f.window).minY(), bar.maxY());
    sdk::UserDefaults::standard().removeObject("country");
}

// A row's link to a web page of the order system opens the tabs of that page; no area shows a web
// page there, so its one tab is the generic error screen from "Common", laid out under the bar.
TEST(ZVReportsViewController, AWebLinkWithoutAScreenOpensTheGenericErrorScreen) {
    sdk::UserDefaults::standard().set(std::string("ARGENTINA"), "country");
    // Makes the "Common" storyboard available, from which the error screen is loaded; it is
    // unregistered again at the end.
    registerUIKitScenes();
    // Put in place before anything is shown, so that timed work such as the push runs on this
    // clock and moves only when the test advances it.
    sdk::test::ScopedManualClock clock;
    ScreenFixture f("R1");
    f.showInWindow();
    auto window = f.window;
    auto navigation = f.navigation;
    const std::string link = "https://pedidos.zadovov.example/app/consultora/detalle-pedidos";
    // The link is the cell's content and also the end of its button's identifier, which is how the
    // button is found below.
    f.answerPage(reportWith({"Consultora", "Link"}, {{"Ana Pérez", link}}));
    window->layoutIfNeeded();
    sdk::test::drainMainQueue();
    window->layoutIfNeeded();
    auto showMore = sdk::finder::findByIdentifier(window, "reports.showMore." + link);
    // On failure the whole view tree is printed, which shows what was on screen in place of the
    // button.
    ASSERT_TRUE(showMore) << sdk::describe(window);
    ASSERT_TRUE(sdk::finder::tap(showMore));
    // Lets a second pass so that the transition started by the tap can finish, then runs the
    // queued work and lays the new screen out before it is examined.
    clock.advance(1);
    sdk::test::drainMainQueue();
    window->layoutIfNeeded();

    auto container = std::dynamic_pointer_cast<ZVReportsContainerViewController>(navigation->topViewController());
    ASSERT_TRUE(container) << sdk::describe(window);
    // The tabs have to be shown before a current page can be asked for.
    ASSERT_TRUE(container->tabsShown());
    auto page = std::dynamic_pointer_cast<ZVErrorMessageViewController>(container->currentViewController());
    ASSERT_TRUE(page) << sdk::describe(window);
    window->layoutIfNeeded();
    auto panel = page->errorView();
    ASSERT_TRUE(panel);
    // The panel has to be fully opaque: one present in the tree but faded out would still pass the
    // checks on its position.
    EXPECT_EQ(panel->alpha(), 1);
    // The page fills the container's width, and its panel's icon and text stand in the window.
    const auto pageFrame = page->view()->convert(page->view()->bounds(), window);
    EXPECT_DOUBLE_EQ(pageFrame.width(), 390);
    // Half a point is allowed for rounding to whole pixels.
    EXPECT_GE(pageFrame.minY(), navigation->navigationBar()->frame().maxY() - 0.5);
    const auto icon = panel->errorImageView->convert(panel->errorImageView->bounds(), window);
    // The icon is 30% of the page's width, 390 * 0.3 = 117 points, and is centred at 390 / 2 =
    // 195.
    EXPECT_DOUBLE_EQ(icon.width(), 390 * 0.3);
    EXPECT_NEAR(icon.midX(), 195, 0.5);  // laid out on the screen's pixels
    const auto message = panel->errorLabel->convert(panel->errorLabel->bounds(), window);
    // The text starts 32 points below the icon and, by the next check, ends above the window's
    // bottom edge at 844.
    EXPECT_DOUBLE_EQ(message.minY(), icon.maxY() + 32);
    EXPECT_LT(message.maxY(), 844);
    EXPECT_TRUE(sdk::finder::findByText(window, "No pudimos abrir esta página. Inténtalo de nuevo más tarde."))
        << sdk::describe(window);
    sdk::Storyboard::unregisterStoryboard("Common");
    sdk::UserDefaults::standard().removeObject("country");
}

TEST(ZVReportsContainerViewModel, AFailedLookupAsksForARetryInsteadOfShowingTheTabs) {
    auto tabs = std::make_shared<ZVTabsContainer>("Indicadores", std::nullopt, std::vector<std::shared_ptr<ZVTabProtocol>>{});
    int lookups = 0;
    // Captured by reference in the lookup, so changing it later turns the next lookup from a
    // failure into a success on the same model.
    bool succeed = false;
    auto model = std::make_shared<ZVReportsContainerViewModel>(
        tabs, 1106, [&](std::int64_t code, std::function<void(std::optional<ZVUser>, std::optional<std::string>)> done) {
            ++lookups;
            EXPECT_EQ(code, 1106);
            if (succeed) done(ZVUser(code), std::nullopt);
            else done(std::nullopt, std::string("timeout"));
        });
    int ready = 0, failed = 0;
    model->tabsReadyToLoad = [&] { ++ready; };
    model->onUserLoadFailed = [&](const std::string&) { ++failed; };
    model->loadUser();
    // A failed lookup reports the error and leaves the tabs unready, since they would have no
    // person to show.
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(ready, 0);
    succeed = true;
    // Calling loadUser() again is the retry. It looks the person up once more, and now keeps her
    // in userFromReport and reports the tabs ready.
    model->loadUser();
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(model->userFromReport->code, 1106);

    // Without a code there is nobody to look up, so the tabs are ready at once. This lookup never
    // calls `done`, so if it were used, readiness would not be reported at all.
    auto withoutPerson = std::make_shared<ZVReportsContainerViewModel>(tabs, std::nullopt, [&](auto, auto) { ++lookups; });
    withoutPerson->tabsReadyToLoad = [&] { ++ready; };
    withoutPerson->loadUser();
    EXPECT_EQ(ready, 2);
    // Still the two lookups of the first model, one failed and one successful; the second model
    // added none.
    EXPECT_EQ(lookups, 2);
}

}  // namespace
}  // namespace Zadovov::zv_reports_collection_test
