// CardSearchScreenTest.cpp — the search screen over the local back end's showcase gateway:
// typing a term shows the suggestions after the pause, a submitted term its first page, load
// more the next, the filter and sort sheets open over it, the history is cleaned; each state
// pictured with every text drawn.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <VirazEdad/AnalyticsProvider.h>
#include <VirazEdad/VizSessionManager.h>
#include <VizDS/Components.h>
#include <sdk/media/ScreenRenderer.h>
#include <sdk/testing/TreePaths.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/PictureCheck.h>
#include <sdk/ui/Window.h>

#include "CardSearch/CardSearchViewController.h"
#include "Filter/UserSession.h"
#include "LocalBackend.h"
#include "Foundation/Localization.h"
#include "Models/CardViewModel.h"
#include "Offers/OffersView.h"
#include "Router/ShowcaseScenes.h"
#include "ShowcaseTestSupport.h"
#include "Views/CardSearchOffersTable.h"
#include "State/LinkSingleton.h"

namespace VizShowcase::card_search_screen_test {
namespace {

using showcase_test_support::TestHost;

// Drives the card search controller against a local server, from typing and submitting a term to
// the sheets, dialogs and routes it opens. Scene starts the server, points the shared session
// manager at its address, builds the navigation through the registered factory and shows it in a
// window; the tests then act on the controls and pump the main queue until the expected subview is
// held. Session, consultant and user state live in shared singletons, so the fixture resets them
// around a test, and whatever the screen must see on opening is set before the Scene is built.
// Requests take their headers from the TestHost, which a test empties to make the gateway refuse.
SessionHeaders demoHeaders(const std::string& accessToken) {
    return {{"application", "IOS"},        {"Content-Type", "application/json"}, {"HTTP_USERNAME", "1001"},
            {"authorization", "Bearer " + accessToken}, {"country", "AR"}, {"accept-language", "es-AR"},
            {"x-app-token", "showcase-app-1001"}};
}

// Flattens an event into one string, so that a test can compare the whole recorded list, order
// included, with a single equality.
class RecordingService final : public VirazEdad::AnalyticsProtocol {
public:
    // Each event as its name and content type.
    void logEvent(const std::string& name, const sdk::PropertyDictionary& parameters) override {
        // A missing key and a null from string() both leave the part after the colon empty: an
        // event without a content type is recorded as "view_content:".
        auto it = parameters.find("content_type");
        const auto* type = it == parameters.end() ? nullptr : it->second.string();
        events.push_back(name + ":" + (type ? *type : std::string()));
    }
    std::vector<std::string> events;
};

// The shared provider's events go to a recorder for the guard's length.
class RecordedEvents {
public:
    // Members are initialised in declaration order, so service already exists and previous_
    // already holds the old service when the body swaps them.
    RecordedEvents() : previous_(provider().service) { provider().service = service; }
    // The provider outlives the guard, so without this step later events would still go to this
    // recorder.
    ~RecordedEvents() { provider().service = previous_; }
    std::shared_ptr<RecordingService> service = std::make_shared<RecordingService>();

private:
    static VirazEdad::AnalyticsProvider& provider() {
        // The downcast is unchecked and holds only while shared() really returns an
        // AnalyticsProvider; it is needed to reach the service field.
        return static_cast<VirazEdad::AnalyticsProvider&>(VirazEdad::AnalyticsProvider::shared());
    }
    std::shared_ptr<VirazEdad::AnalyticsProtocol> previous_;
};

// Stands in for the real routes and counts the calls. The completion callbacks it receives are
// dropped, so nothing that waits for one goes on.
class CountingRouter final : public CardSearchRouting {
public:
    void routeToBasket(std::function<void()>) override { ++baskets; }
    void routeToUnifiedBasket(std::function<void()>) override { ++unifiedBaskets; }
    void routeToOffersList(const OfferCardsModels::CardViewModel&, std::int64_t, std::function<void()>) override { ++offersLists; }
    int baskets = 0, unifiedBaskets = 0, offersLists = 0;
};

// The search scene as the showcase assembles it (the registered factory the showcase's router
// presents: the screen with the offer-card table and its own workers), over the local back end.
struct Scene {
    // As the first member the server is destroyed last, after the window, the screen and the host
    // that were set up around it.
    std::unique_ptr<LocalBackend::Server> server = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
    std::shared_ptr<TestHost> host = std::make_shared<TestHost>();
    std::shared_ptr<sdk::NavigationController> navigation;
    std::shared_ptr<CardSearchViewController> screen;
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>(sdk::Rect{{0, 0}, {375, 812}});
    std::shared_ptr<CountingRouter> router = std::make_shared<CountingRouter>();

    // The order matters: the server runs before its address is read, and the address, the cycle
    // and the headers are in place before the factory builds the screen. Failures are noted with
    // EXPECT because the fatal ASSERT macros return from the function and can't be used in a
    // constructor.
    Scene() {
        std::string error;
        EXPECT_TRUE(server->start(error)) << error;
        VirazEdad::VizSessionManager::shared().setShowcaseBaseURL(server->baseURL() + "/showcase/graphql");
        VirazEdad::VizSessionManager::shared().setCurrentCycle(std::make_shared<VirazEdad::VizCycle>(202418, "202418", "", ""));
        // The token is issued by this scene's own server, so the headers can't be prepared before
        // that server exists.
        host->headers = demoHeaders(server->issueAccessToken("1001"));
        const auto& factory = ShowcaseScenes::cardSearchFactory();
        EXPECT_TRUE(factory);
        // The cast gives null when the factory returns something other than a navigation
        // controller, which the next check then reports.
        if (factory) navigation = std::dynamic_pointer_cast<sdk::NavigationController>(factory(CardSearchRoute{}, nullptr, host));
        EXPECT_TRUE(navigation);
        // After a failed expectation the constructor still runs on; this plain controller keeps
        // the following lines from dereferencing null.
        if (!navigation) navigation = std::make_shared<sdk::NavigationController>(CardSearchViewController::make());
        screen = std::dynamic_pointer_cast<CardSearchViewController>(navigation->viewControllers().front());
        // The routes are counted instead of opening the basket screens.
        screen->router = router;
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
    }
    // The body runs before the members are destroyed, so the server stops while the screen and the
    // host still exist.
    ~Scene() { server->stop(); }

    // Writes the window as a PNG and then checks a second rendering for texts that were not drawn.
    // A failed ASSERT here returns from this method alone, so the calling test goes on.
    void picture(const std::string& name) {
        sdk::ScreenRenderer::installTextMeasurement();
        // Earlier layouts may have run before text measurement was installed; marking the view
        // makes the next pass size its texts again.
        screen->view()->setNeedsLayout();
        window->layoutIfNeeded();
        const auto folder = sdk::test::buildPath("test-pictures/showcase");
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(sdk::ScreenRenderer::writePNG(*window, folder + "/" + name + ".png"));
        // Comparing with an empty list, instead of checking a flag, makes a failure print the
        // missing texts.
        EXPECT_EQ(sdk::undrawnTexts(*window, sdk::ScreenRenderer::render(*window)), std::vector<std::string>{});
    }
    CardSearchView& view() { return *screen->cardSearchView; }
    // The offer-card table that shows the results.
    std::shared_ptr<OffersView> table() {
        auto results = std::dynamic_pointer_cast<CardSearchOffersTable>(view().offersView);
        return results ? results->offersView : nullptr;
    }
    // Gives 0 for a missing table, a table without a view model and an empty list alike, so a
    // count of 0 alone doesn't prove that an answer arrived.
    std::size_t resultCount() {
        auto offers = table();
        return offers && offers->viewModel ? offers->viewModel->cards.size() : 0;
    }
    // A tap on the table's load-more button.
    void loadMore() {
        // Both checks come before the tap: the first avoids a null dereference, the second refuses
        // to press a button the user couldn't see. A failure ends this helper but not the test
        // that called it.
        auto offers = table();
        ASSERT_TRUE(offers);
        ASSERT_FALSE(offers->loadMoreButton->isHidden());
        offers->loadMoreButton->sendActions(sdk::ControlEvent::touchUpInside);
    }
};

class CardSearchScreen : public ::testing::Test {
protected:
    // The language is chosen after the session reset, so that the reset can't undo it; the Spanish
    // texts the tests compare depend on it.
    void SetUp() override {
        showcase_test_support::resetSession();
        VirazEdad::VizSessionManager::shared().setLanguage("es-AR");
        ConsultantSingleton::shared().reset();
        UserSession::shared().reset();
        setBasketBadgeCount(0);
    }
    // Cleans up again after the test, so that a stored history, cart id or filter doesn't reach
    // tests of other fixtures in the same process.
    void TearDown() override {
        ConsultantSingleton::shared().reset();
        UserSession::shared().reset();
        showcase_test_support::resetSession();
    }
};

// Follows one search of 18 results through its life: the pages bring 8, 16 and then 18 cards, a
// filter brings the list back to 8, and a sort option is applied last. Later steps build on the
// state the earlier ones leave, so their order can't be changed freely.
TEST_F(CardSearchScreen, ATermBringsSuggestionsThenPagesOfResultsAndTheSheets) {
    // Declared before the scene, so that the manual clock is in place when the screen starts its
    // typing pause and is still there when the scene is destroyed.
    sdk::test::ScopedManualClock clock;
    // The history must be stored before the scene is built, because the screen shows it on
    // opening.
    ConsultantSingleton::shared().setSearchHistory(std::vector<std::string>{"labial", "perfume"});
    Scene scene;
    // Opened without a term: the focused empty bar shows the history.
    EXPECT_TRUE(scene.view().holds(scene.view().searchHistoryView));
    scene.picture("search-screen-history");

    auto field = scene.screen->navigationBar->searchBarTextField;
    field->insertText("labial");
    // Moves the manual clock past the typing pause without real waiting; the suggestions still
    // arrive through the main queue, hence the wait that follows.
    clock.advance(0.8);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return scene.view().holds(scene.view().autocompleteView); }));
    EXPECT_EQ(scene.view().autocompleteView->data->size(), 5u);
    scene.picture("search-screen-suggestions");

    field->pressReturn();
    // Checked before the queue is pumped: the skeleton appears within the key press itself and
    // gives way to the table once the answer is handled.
    EXPECT_TRUE(scene.view().holds(scene.view().skeletonView));
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return scene.view().holds(scene.view().offersView); }));
    EXPECT_EQ(scene.resultCount(), 8u);
    // The cards stand in the offer-card table's rows, across the screen.
    auto offers = scene.table();
    ASSERT_TRUE(offers);
    scene.window->layoutIfNeeded();
    // The model's count and the table's rows are checked separately, since a table that was not
    // reloaded could still show an older number of rows.
    EXPECT_EQ(offers->offersTableView->numberOfRows(0), 8);
    EXPECT_GT(offers->offersTableView->frame().height(), 0);
    EXPECT_DOUBLE_EQ(offers->frame().width(), scene.view().offersView->frame().width());
    EXPECT_GT(scene.view().offersView->frame().width(), 300);
    EXPECT_EQ(scene.screen->searchedTerm, "labial");
    // "crema" is neither seeded nor typed here, so this list shows that the stored history was
    // updated during the run. "labial", submitted although already stored, appears once.
    EXPECT_EQ(ConsultantSingleton::shared().searchHistory(), (std::vector<std::string>{"labial", "perfume", "crema"}));
    ASSERT_TRUE(UserSession::shared().cardSearchFilterViewModel);
    // The total line tells the number of results alone.
    EXPECT_EQ(scene.view().resultLabel->text(), "Resultados: 18");
    // The option buttons show their icons after their labels, without a title; their holders carry
    // the options' identifiers, the buttons the finger's.
    struct Option {
        std::shared_ptr<sdk::View> holder;
        std::shared_ptr<VizDS::ui::VizButton> button;
        const char* identifier;
        const char* tapArea;
        const char* icon;
    };
    for (const auto& o : {Option{scene.view().filterOptionsView, scene.view().filterOptionsButton, "filterOptionsButton", "filterOptionsTapArea",
                                 "outlined-action-filter"},
                          Option{scene.view().sortOptionsView, scene.view().sortOptionsButton, "sortOptionsButton", "sortOptionsTapArea",
                                 "outlined-action-order"}}) {
        SCOPED_TRACE(o.identifier);
        EXPECT_EQ(o.holder->accessibilityIdentifier, o.identifier);
        EXPECT_EQ(o.button->accessibilityIdentifier, o.tapArea);
        EXPECT_EQ(o.button->currentTitle(), "");
        ASSERT_TRUE(o.button->iconView());
        EXPECT_EQ(o.button->iconView()->icon(), VizDSIcons::getIcon(std::string_view(o.icon)));
        EXPECT_EQ(o.button->iconPosition(), 1);
        EXPECT_GT(o.button->iconView()->frame().width(), 0);
    }
    scene.picture("search-screen-results");

    scene.loadMore();
    // The count is awaited before the next tap, so that the second request starts from 16 loaded
    // cards and not while the first page is still on its way. The last page then brings the 2
    // cards left of 18.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return scene.resultCount() == 16; }));
    scene.loadMore();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return scene.resultCount() == 18; }));
    EXPECT_EQ(offers->offersTableView->numberOfRows(0), 18);

    scene.view().filterOptionsButton->sendActions(sdk::ControlEvent::touchUpInside);
    // The sheet is presented through the main queue, so presentedViewController() is read after
    // draining it.
    sdk::test::drainMainQueue();
    auto filter = std::dynamic_pointer_cast<FilterViewController>(scene.navigation->presentedViewController());
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->filterView->linesBody->contentTableView->numberOfRows(0), 2);
    filter->filterView->linesBody->contentTableView->userSelectRow({0, 0});
    // The overlay is up as soon as the row is selected, before the new results arrive; its
    // disappearance is then the sign that the reload has ended.
    EXPECT_TRUE(filter->filterView->isLoading());
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !filter->filterView->isLoading(); }));
    EXPECT_EQ(scene.view().filterOptionsLabel->text(), localizedShowcase("filterButton") + " (1)");
    filter->dismissFilter();
    // The filter sheet has to be gone before the sort button is pressed, or the later cast would
    // find the filter still presented.
    sdk::test::drainMainQueue();
    EXPECT_TRUE(scene.view().holds(scene.view().offersView));
    // The 18 cards loaded before are replaced by a first page of 8: a filter change starts the
    // paging again instead of keeping the pages already loaded.
    EXPECT_EQ(scene.resultCount(), 8u);

    scene.view().sortOptionsButton->sendActions(sdk::ControlEvent::touchUpInside);
    sdk::test::drainMainQueue();
    auto sort = std::dynamic_pointer_cast<SortOptionsViewController>(scene.navigation->presentedViewController());
    ASSERT_TRUE(sort);
    sort->sortOptionsView->sortOptionsTableView->userSelectRow({0, 1});
    sdk::test::drainMainQueue();
    // The chosen option is stored without waiting for the sorted results; row 1, the second one,
    // stands for "price_asc".
    EXPECT_EQ(ConsultantSingleton::shared().selectedSearchSortOption()->id, "price_asc");
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return scene.view().holds(scene.view().offersView); }));
    EXPECT_EQ(scene.view().sortOptionsLabel->text(), "Menor precio");
}

// A suggestion out of stock asks first with the showcase's stock dialog; its button goes on.
TEST_F(CardSearchScreen, AnOutOfStockSuggestionAsksWithTheShowcasesStockDialog) {
    Scene scene;
    AutocompleteModels::ViewModel::Card card;
    card.productCode = "30987";
    card.isStockUnavailable = true;
    // Calls the suggestion view's method directly, so no term has to be typed and no suggestions
    // fetched first; the flag on the card is what leads to the dialog.
    scene.view().autocompleteView->addToBasket(card, 1, 0);
    ASSERT_TRUE(sdk::test::runMainQueueUntil(
        [&] { return std::dynamic_pointer_cast<VizDS::ui::VizDialogController>(scene.navigation->presentedViewController()) != nullptr; }));
    auto dialog = std::dynamic_pointer_cast<VizDS::ui::VizDialogController>(scene.navigation->presentedViewController());
    EXPECT_EQ(dialog->title(), localizedShowcase("stockStatusUnavailableTitle"));
    EXPECT_TRUE(dialog->tapPrimary());
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return scene.navigation->presentedViewController() == nullptr; }));
}

// A refused add from the suggestions shows the showcase's add-to-basket dialog: the answer's
// payload with its first button's title, or the fixed texts when the add failed outright; its
// button closes it, each step recorded as an error of the showcase.
TEST_F(CardSearchScreen, ARefusedSuggestionShowsTheShowcasesAddToBasketDialog) {
    struct Case {
        const char* name;
        std::int64_t code;
        bool withHeaders;
        std::string title, body, button;
    };
    // Without the host's headers the gateway refuses the add outright.
    const Case cases[] = {
        {"refused with a payload", 99999, true, "Producto no disponible", "El código 99999 no se puede pedir en este ciclo.",
         "Entendido"},
        {"failed", 30987, false, localizedShowcase("addToBasketTitleError"), localizedShowcase("addToBasketBodyError"),
         localizedShowcase("addToBasketButtonTitleError")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConsultantSingleton::shared().setCartId("cart-1001");
        // A new scene and server are built per case. The singletons carry over between the cases,
        // as SetUp and TearDown run once for the whole test.
        Scene scene;
        // Emptied after the scene is built, because its constructor fills the headers in.
        if (!c.withHeaders) scene.host->headers = SessionHeaders{};
        // Starts recording once the scene is open, so events from its opening are not in the list.
        // Declared after the scene, it puts the old service back before the scene is destroyed.
        RecordedEvents recorded;
        AutocompleteModels::ViewModel::Card card;
        card.productCode = std::to_string(c.code);
        card.context = "ZODOD";
        card.products = {{std::nullopt, c.code, std::nullopt, std::nullopt}};
        scene.view().autocompleteView->addToBasket(card, 1, 0);
        ASSERT_TRUE(sdk::test::runMainQueueUntil(
            [&] { return std::dynamic_pointer_cast<VizDS::ui::VizDialogController>(scene.navigation->presentedViewController()) != nullptr; }));
        auto dialog = std::dynamic_pointer_cast<VizDS::ui::VizDialogController>(scene.navigation->presentedViewController());
        EXPECT_EQ(dialog->title(), c.title);
        EXPECT_EQ(dialog->body(), c.body);
        EXPECT_EQ(dialog->primaryButtonTitle(), c.button);
        EXPECT_TRUE(dialog->tapPrimary());
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return scene.navigation->presentedViewController() == nullptr; }));
        // The whole list is compared, so an extra or repeated event fails too: one for the dialog
        // shown, then one for its button.
        EXPECT_EQ(recorded.service->events, (std::vector<std::string>{"view_content:view_error", "select_content:click_error"}));
    }
}

// A term nothing matches, typed or submitted, shows the empty view, never a blank column; a
// term with suggestions afterwards shows them again.
TEST_F(CardSearchScreen, ATermThatFindsNothingShowsTheEmptyView) {
    sdk::test::ScopedManualClock clock;
    ConsultantSingleton::shared().setSearchHistory(std::vector<std::string>{"labial"});
    Scene scene;
    auto field = scene.screen->navigationBar->searchBarTextField;
    field->insertText("zzzqqq");
    clock.advance(0.8);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return scene.view().holds(scene.view().emptyView); }));
    EXPECT_FALSE(scene.view().holds(scene.view().autocompleteView));
    // The first check ties the title to its key, the second to the actual words, so a changed
    // translation is noticed as well.
    EXPECT_EQ(scene.view().emptyView->emptyTitleLabel->text(), localizedShowcase("emptyTitleLabel1"));
    EXPECT_EQ(scene.view().emptyView->emptyTitleLabel->text(), "No encontramos productos");
    scene.picture("search-screen-no-suggestions");

    field->pressReturn();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return scene.view().holds(scene.view().emptyView); }));
    EXPECT_EQ(scene.screen->searchedTerm, "zzzqqq");
    EXPECT_EQ(scene.resultCount(), 0u);
    // The title says nothing was found; the description says what to try instead.
    EXPECT_EQ(scene.view().emptyView->emptyTitleLabel->text(), "No encontramos productos");
    EXPECT_EQ(scene.view().emptyView->emptyDescriptionLabel->text(), "Prueba con otras palabras o revisa los filtros.");

    // The old term is cleared first, so that the field holds "labial" and not "zzzqqqlabial".
    field->setText("");
    field->insertText("labial");
    clock.advance(0.8);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return scene.view().holds(scene.view().autocompleteView); }));
    EXPECT_FALSE(scene.view().holds(scene.view().emptyView));
}

TEST_F(CardSearchScreen, BlanksAreNotSearchedAndTheHistoryIsCleaned) {
    ConsultantSingleton::shared().setSearchHistory(std::vector<std::string>{"labial"});
    // With the web view basket off and the unified baskets on, the basket button must take the
    // unified route, which the two counters at the end tell apart.
    ConsultantSingleton::shared().setToggles(std::vector<ConsultantToggle>{{"SHOW_WEBVIEW_BASKET", false}, {"UNIFIED_BASKETS", true}});
    Scene scene;
    scene.screen->search("   ");
    // Three blanks leave the searched term unset, not set to an empty or blank string, and the
    // history stays in view.
    EXPECT_FALSE(scene.screen->searchedTerm);
    EXPECT_TRUE(scene.view().holds(scene.view().searchHistoryView));
    scene.view().searchHistoryView->clearSearchHistoryButtonTap();
    // The stored history is gone as soon as the button is handled, and as no list at all, not an
    // empty one; the view leaves later, through the main queue.
    EXPECT_FALSE(ConsultantSingleton::shared().searchHistory());
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !scene.view().holds(scene.view().searchHistoryView); }));
    scene.screen->didPressBasket();
    EXPECT_EQ(scene.router->unifiedBaskets, 1);
    EXPECT_EQ(scene.router->baskets, 0);
}

TEST_F(CardSearchScreen, APendingBasketCategoryClosesTheSearchWhenItAppearsAgain) {
    auto opener = std::make_shared<sdk::ViewController>();
    auto home = std::make_shared<sdk::NavigationController>(opener);
    Scene scene;
    // The scene's navigation starts as the window's root. It is moved under a presenter here,
    // because closing the search means dismissing it from the controller that presented it.
    scene.window->setRootViewController(home);
    home->present(scene.navigation, false);
    sdk::test::drainMainQueue();
    ASSERT_EQ(home->presentedViewController(), scene.navigation);
    // Raised once the search is already presented, so that its first appearance isn't affected;
    // the direct call of viewWillAppear then plays the return to the screen.
    LinkSingleton::shared().shouldOpenCrossSellCategory = true;
    scene.screen->viewWillAppear(false);
    sdk::test::drainMainQueue();
    EXPECT_FALSE(home->presentedViewController());
    // The flag is shared by the whole process, so it is lowered by hand. The check before it is an
    // EXPECT, which lets this line run even when that check fails.
    LinkSingleton::shared().shouldOpenCrossSellCategory = false;
}

TEST_F(CardSearchScreen, AFailedSearchShowsTheErrorViewAndTryAgainRepeatsIt) {
    Scene scene;
    // Without the host's headers the gateway refuses the search.
    scene.host->headers = SessionHeaders{};
    scene.screen->search("labial");
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return scene.view().holds(scene.view().errorView); }));
    scene.picture("search-screen-error");
    // The headers must be valid again before the button is tapped, since the repeated request
    // takes them from the host.
    scene.host->headers = demoHeaders(scene.server->issueAccessToken("1001"));
    // No term is passed here, so the screen must have kept "labial" from the failed search to find
    // the same first page of 8.
    scene.view().errorView->buttonTap();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return scene.view().holds(scene.view().offersView); }));
    EXPECT_EQ(scene.resultCount(), 8u);
}

}  // namespace
}  // namespace VizShowcase::card_search_screen_test
