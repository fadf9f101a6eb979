// ContentSearchScreenTest.cpp — the search screen driven as a consultant would, against the local
// conversion gateway through the real HTTP adapter: a short term rejected in the tooltip, a term
// searched as typed, the grid paging when scrolled to its end, the category picker narrowing the
// results, a result opening its share screen, the empty and error messages, the texts of other
// markets, the filters switched off, and the back arrow freeing the whole scene.
#include <Rovada/ContentSearchScreen.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include <sdk/ui/Describe.h>
#include <sdk/ui/Window.h>

#include "ConversionScreenTest.h"
#include "PostEditor/SmallViews.h"

namespace content_search_screen_test {

using namespace Rovada;

namespace {

// Works the real search screen by typing, tapping and scrolling, and checks both what it shows and
// which queries reach the gateway. Tests over the gateway queue their replies in the order the
// screen will ask for them, filter options first and then each search or page, and bodies() lists
// the queries in that same order, so bodies()[0] is the options request. Where an answer is due a
// test runs the main queue until its effect shows; where none should come it drains the queue and
// checks that the count has not moved. The case without a connection uses a service that fails by
// itself.
const char* kFilterOptions =
    R"({"data":{"contentFilterTypes":{"categories":[{"name":"Make","searchKey":"make"},{"name":"Perfume","searchKey":"perf"}],"subBrand":[{"name":"Una","searchKey":"una"}]}}})";

// Builds a search reply whose items have just an id, a name and a type, so decoding has to manage
// without the other fields the query asks for. page(3, "b") gives b0, b1 and b2. Starting from
// array() matters for a count of 0, since a default JSON value would be written as null and not as
// an empty list.
std::string page(int count, const std::string& prefix, const char* type = "image") {
    nlohmann::json items = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        items.push_back({{"id", prefix + std::to_string(i)}, {"name", "Post " + prefix + std::to_string(i)}, {"type", type}});
    }
    return nlohmann::json{{"data", {{"search", items}}}}.dump();
}

// A service that answers every search with the same failure.
class FailingService final : public ContentSearchServicing {
public:
    explicit FailingService(RovadaCore::HttpAdapterError error) : error(std::move(error)) {}
    void fetchContent(const std::string& term, const std::vector<CategoryOption>&, const std::vector<SubBrandOption>&,
                      std::int64_t, std::int64_t, SearchCompletion completion) override {
        terms.push_back(term);
        // The failure is delivered on a later turn of the main queue, as a network answer would
        // be, and not inside the call. The block takes its own copies of the completion and the
        // error, so it does not depend on the service still being there.
        sdk::DispatchQueue::main().async([completion, failure = error] { completion(sdk::failure(RovadaCore::HttpRequestError(failure))); });
    }
    // Counts the request and leaves it unanswered; with the filters off the count has to stay 0.
    void fetchFilterOptions(OptionsCompletion) override { ++optionRequests; }
    RovadaCore::HttpAdapterError error;
    std::vector<std::string> terms;
    int optionRequests = 0;
};

// The manual clock comes first and goes last, around the back end and the screens.
struct ManualClockFirst {
    sdk::test::ScopedManualClock clock;
};

// Bases are built in the order they are listed and destroyed in the reverse order, so the clock's
// base has to stay in front of ConversionScreenTest.
class ContentSearchScreenTest : protected ManualClockFirst, public RovadaTest::ConversionScreenTest {
protected:
    // This id is the userId expected in the search query.
    ContentSearchScreenTest() : ConversionScreenTest("12345") {}
    void SetUp() override {
        ConversionScreenTest::SetUp();
        // Set after the base fixture's own set-up, so that it stands for the test. A test that
        // wants the filters off replaces it before it opens a screen.
        RovadaSettings::shared().togglesSettings = RovadaTest::toggles({{"md_search_category_sub_brands", "true"}});
    }
    // Presents the given screen, or one from makeContentSearchScreen when none is given. It is
    // presented without animation, the queue is drained and the layout forced, so that a test can
    // read frames and focus as soon as this returns.
    std::shared_ptr<ContentSearchViewController> open(std::shared_ptr<sdk::ViewController> made = nullptr) {
        auto screen = std::dynamic_pointer_cast<ContentSearchViewController>(made ? made : makeContentSearchScreen());
        EXPECT_TRUE(screen);
        screen->modalPresentationStyle = sdk::ModalPresentationStyle::fullScreen;
        root->present(screen, false);
        sdk::test::drainMainQueue();
        screen->layoutViewIfNeeded();
        return screen;
    }
    static void search(ContentSearchViewController& screen, const std::string& term) {
        // The field is emptied first, so the typed term replaces the last one instead of being
        // added to it. Nothing is searched until return is pressed.
        screen.searchTextField->setText("");
        sdk::finder::type(screen.searchTextField, term);
        screen.searchTextField->pressReturn();
    }
    // Flattens the tracked events to "action:label" in the order they were sent, so that a whole
    // session can be compared with one list.
    std::vector<std::string> actions() const {
        std::vector<std::string> out;
        for (const auto& event : tracker->events) out.push_back(event.action() + ":" + event.label());
        return out;
    }
};

TEST_F(ContentSearchScreenTest, ASearchPagesFiltersAndOpensAResult) {
    // The replies serve, in turn, the filter options, page 0 of the search, page 1, the search
    // with categories and the search with them cleared. The prefixes a to d tell which reply the
    // results came from.
    backend.queueConversion({{200, kFilterOptions}, {200, page(10, "a")}, {200, page(3, "b")}, {200, page(2, "c", "gif")},
                             {200, page(2, "d", "gif")}});
    auto screen = open();
    // The pickers need the options, so the test goes on only once they have been decoded, not
    // merely asked for.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return screen->interactor()->filterOptions().has_value(); }));
    EXPECT_TRUE(screen->searchTextField->isFirstResponder());
    ASSERT_EQ(tracker->screens.size(), 1u);
    EXPECT_EQ(tracker->screens[0].name(), "my disclosure - search - search results");
    EXPECT_EQ(tracker->screens[0].className, "ContentSearchViewController");
    EXPECT_EQ(screen->searchTextField->placeholder, "Busque pelo código ou nome do produto");
    EXPECT_EQ(screen->searchTextField->returnKeyType, sdk::ReturnKeyType::search);
    EXPECT_EQ(screen->backButton->accessibilityLabel, "Voltar");
    EXPECT_TRUE(screen->filterOptionsStackView->isHidden());

    // Two letters: the tooltip says so for three seconds and nothing is asked.
    search(*screen, "ab");
    EXPECT_EQ(screen->validationTooltip->textLabel->text(), "DIGITE NO MÍNIMO 3 CARACTERES");
    EXPECT_EQ(screen->validationTooltip->alpha(), 1);
    // The manual clock takes the test past the three seconds without waiting for them.
    clock.advance(3.5);
    EXPECT_EQ(screen->validationTooltip->alpha(), 0);
    EXPECT_EQ(actions(), std::vector<std::string>{"search error:ab"});
    // The one request is that for the filter options, sent on opening.
    EXPECT_EQ(bodies().size(), 1u);

    search(*screen, "batom");
    EXPECT_FALSE(screen->searchTextField->isFirstResponder());
    EXPECT_TRUE(screen->activityIndicatorView->isAnimating());
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return screen->items().size() == 10; }));
    EXPECT_FALSE(screen->activityIndicatorView->isAnimating());
    EXPECT_FALSE(screen->filterOptionsStackView->isHidden());
    EXPECT_TRUE(screen->emptyStateView->isHidden());
    ASSERT_EQ(bodies().size(), 2u);
    // The term's quotes are escaped because the query is itself a JSON string. The empty lists
    // stand for no filter chosen.
    EXPECT_EQ(bodies()[1],
              R"({"query":"query { search(tags: \"batom\", fileTypes: [IMAGE, GIF], brand: ZODOD, page:0, categories: [], subBrands: [], userId: 12345) { id name type imageThumb imageMini imageFull fileUrl fieldLanguage fieldBrand productCustomLink productCustomText skus { product amount } } }"})");
    auto list = screen->collectionView;
    EXPECT_EQ(list->numberOfItems(0), 10);
    auto cell = std::dynamic_pointer_cast<ContentItemCollectionViewCell>(list->cellForItem({0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->nameLabel->text(), "Post a0");
    // Two columns; the tenth result is below the fold, so nothing more is asked yet.
    auto first = list->layoutAttributesForItem({0, 0});
    auto second = list->layoutAttributesForItem({0, 1});
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->frame.origin.y, second->frame.origin.y);
    // The three gaps of 16 are the two sides and the space between the columns: a list 320 wide
    // leaves (320 - 48) / 2 = 136 for a cell.
    EXPECT_EQ(first->frame.size.width, (list->frame().size.width - 3 * 16) / 2);
    // Some of the ten results must be out of sight, or the last one would be shown at once and ask
    // for the next page before any scrolling.
    EXPECT_LT(list->visibleCells().size(), 10u);
    sdk::test::drainMainQueue();
    EXPECT_EQ(bodies().size(), 2u);

    // Scrolling to the end asks for the next page; a short page ends the paging.
    scrollToEnd(*list);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return screen->items().size() == 13; }));
    // The comma belongs to the text looked for, so that page 10 or 12 would not pass for page 1.
    EXPECT_NE(bodies()[2].find("page:1,"), std::string::npos);
    scrollToEnd(*list);
    sdk::test::drainMainQueue();
    EXPECT_EQ(bodies().size(), 3u);

    // The category picker: the second and the first categories narrow the search.
    ASSERT_TRUE(sdk::finder::tap(screen->categoriesFilterButton));
    sdk::test::drainMainQueue();
    auto picker = std::dynamic_pointer_cast<FilterOptionPickerViewController>(screen->presentedViewController());
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->titleLabel()->text(), "Filtrar por categorias:");
    EXPECT_EQ(picker->options(), (std::vector<std::string>{"Make", "Perfume"}));
    ASSERT_TRUE(sdk::finder::selectItem(picker->collectionView(), {0, 1}));
    ASSERT_TRUE(sdk::finder::selectItem(picker->collectionView(), {0, 0}));
    ASSERT_TRUE(sdk::finder::tap(picker->confirmSelectionButton()));
    EXPECT_TRUE(screen->categoriesFilterButton->isSelected());
    EXPECT_FALSE(screen->subBrandsFilterButton->isSelected());
    // The old results go at once, before the answer comes, so the wait below cannot be met by the
    // 13 items shown until now.
    EXPECT_TRUE(screen->items().empty());
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return screen->items().size() == 2; }));
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    // Perfume was tapped before Make, yet the keys come out in the order of the options. The
    // search starts again from page 0.
    EXPECT_NE(bodies()[3].find(R"(page:0, categories: [\"make\", \"perf\"], subBrands: [])"), std::string::npos);

    // The sub-brand picker closed by a tap outside it changes nothing.
    ASSERT_TRUE(sdk::finder::tap(screen->subBrandsFilterButton));
    sdk::test::drainMainQueue();
    picker = std::dynamic_pointer_cast<FilterOptionPickerViewController>(screen->presentedViewController());
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->titleLabel()->text(), "Filtrar por marcas:");
    EXPECT_EQ(picker->options(), std::vector<std::string>{"Una"});
    ASSERT_TRUE(sdk::finder::selectItem(picker->collectionView(), {0, 0}));
    // Firing the recognizer of the dimmed area behind the sheet stands for the tap outside it. Una
    // was selected but not confirmed, so the choice is dropped.
    picker->bottomSheetTransitioningDelegateInstance().current()->dimmingView()->gestureRecognizers()[0]->fire();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !screen->presentedViewController(); }));
    EXPECT_FALSE(screen->subBrandsFilterButton->isSelected());
    EXPECT_EQ(bodies().size(), 4u);

    // The category picker opens with the chosen ones; clearing and confirming searches without them.
    ASSERT_TRUE(sdk::finder::tap(screen->categoriesFilterButton));
    sdk::test::drainMainQueue();
    picker = std::dynamic_pointer_cast<FilterOptionPickerViewController>(screen->presentedViewController());
    ASSERT_TRUE(picker);
    // The picker is a new one each time it opens, so the two selected cells show that the
    // confirmed choice is handed back to it.
    EXPECT_EQ(picker->collectionView()->indexPathsForSelectedItems().size(), 2u);
    ASSERT_TRUE(sdk::finder::tap(picker->clearSelectionButton()));
    ASSERT_TRUE(sdk::finder::tap(picker->confirmSelectionButton()));
    EXPECT_FALSE(screen->categoriesFilterButton->isSelected());
    // The old and the new answer both hold two results, so the count of requests is needed to tell
    // them apart.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return screen->items().size() == 2 && bodies().size() == 5; }));
    EXPECT_NE(bodies()[4].find(R"(page:0, categories: [], subBrands: [])"), std::string::npos);

    // A GIF opens the share screen without a section title or brand.
    ASSERT_TRUE(sdk::finder::selectItem(list, {0, 1}));
    ASSERT_EQ(shares.size(), 1u);
    // The id is that of the second result of the fifth reply, which shows that the list on screen
    // is the one after clearing.
    EXPECT_EQ(shares[0].id, "d1");
    EXPECT_EQ(shares[0].sectionTitle, "");
    EXPECT_FALSE(shares[0].brand.has_value());
    EXPECT_FALSE(shares[0].canEdit);
    ASSERT_TRUE(screen->presentedViewController());
    EXPECT_EQ(actions().back(), "search result - click:d1");
    screen->presentedViewController()->dismiss(false);
    sdk::test::drainMainQueue();

    // The four equal entries match the four queries sent for the term: page 0, page 1, with
    // categories and without them. The sub-brand picker that was closed without confirming adds
    // none.
    const std::vector<std::string> expected{"search error:ab", "search:batom", "search:batom", "search:batom",
                                            "search:batom", "search result - click:d1"};
    EXPECT_EQ(actions(), expected);
}

TEST_F(ContentSearchScreenTest, NoResultsAndFailuresShowTheirMessages) {
    // The replies are a failure for the filter options, an empty page for the first search that
    // goes out and a failure for the second.
    backend.queueConversion({{500, "{}"}, {200, page(0, "a")}, {503, "{}"}});
    auto screen = open();
    // A failed options request leaves no value to wait for, so the wait is for the request to
    // arrive; draining the queue afterwards lets an answer already there be handled.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return bodies().size() == 1; }));
    sdk::test::drainMainQueue();
    // The options failed: the chips do nothing.
    ASSERT_TRUE(sdk::finder::tap(screen->subBrandsFilterButton));
    EXPECT_EQ(screen->presentedViewController(), nullptr);

    // An empty field.
    search(*screen, "");
    EXPECT_EQ(screen->validationTooltip->textLabel->text(), "DIGITE UMA PALAVRA OU CÓDIGO PARA BUSCAR");
    // An empty field is not tracked, unlike a term that is too short, which is sent as a search
    // error.
    EXPECT_TRUE(tracker->events.empty());

    // Three blanks are a term, searched as typed; nothing is found.
    search(*screen, "   ");
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !screen->emptyStateView->isHidden(); }));
    EXPECT_NE(bodies()[1].find(R"(search(tags: \"   \")"), std::string::npos);
    // The described view tree holds the texts shown, so the messages can be looked for without
    // knowing which label carries them.
    auto tree = sdk::describe(screen->emptyStateView);
    EXPECT_NE(tree.find("Busca não encontrada"), std::string::npos);
    EXPECT_NE(tree.find("Não conseguimos encontrar nenhuma palavra ou código digitado."), std::string::npos);
    EXPECT_NE(tree.find("Sugestão:"), std::string::npos);
    EXPECT_TRUE(screen->filterOptionsStackView->isHidden());
    EXPECT_TRUE(screen->items().empty());

    // A failing gateway: the problem block.
    search(*screen, "perfume");
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return bodies().size() == 3 && !screen->activityIndicatorView->isAnimating(); }));
    // The empty state is already visible from the search before, so its being shown proves nothing
    // here; the wait has to be for the new message itself.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] {
        return sdk::describe(screen->emptyStateView).find("Ops, tivemos um problema!") != std::string::npos;
    }));
    tree = sdk::describe(screen->emptyStateView);
    EXPECT_NE(tree.find("Estamos com uma instabilidade em nossos sistemas."), std::string::npos);
    // The problem block takes the place of the one for no results and is not added below it.
    EXPECT_EQ(tree.find("Busca não encontrada"), std::string::npos);
}

TEST_F(ContentSearchScreenTest, AFailedLaterPageKeepsTheResultsAndIsAskedForAgain) {
    // The third reply fails page 1 and the fourth serves that same page when it is asked for
    // again.
    backend.queueConversion({{200, kFilterOptions}, {200, page(10, "a")}, {500, "{}"}, {200, page(4, "b")}});
    auto screen = open();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return screen->interactor()->filterOptions().has_value(); }));
    search(*screen, "batom");
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return screen->items().size() == 10; }));
    auto list = screen->collectionView;
    scrollToEnd(*list);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !screen->emptyStateView->isHidden(); }));
    EXPECT_NE(sdk::describe(screen->emptyStateView).find("Ops, tivemos um problema!"), std::string::npos);
    EXPECT_EQ(screen->items().size(), 10u);
    // The page number moves on only after a page has arrived. Were it raised when asking, the
    // retry would skip to page 2 and the results of page 1 would be lost.
    EXPECT_EQ(screen->interactor()->nextPage(), 1);
    // Back up and down again: the same page is asked for once more.
    list->setContentOffset(sdk::Point{0, 0});
    scrollToEnd(*list);
    // The ten kept results and the four new ones make 14, so the retry adds to the list and does
    // not start it afresh.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return screen->items().size() == 14; }));
    const auto sent = bodies();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_NE(sent[2].find("page:1,"), std::string::npos);
    EXPECT_NE(sent[3].find("page:1,"), std::string::npos);
    EXPECT_TRUE(screen->emptyStateView->isHidden());
}

TEST_F(ContentSearchScreenTest, OtherMarketsReadTheirTextsAndNoConnectionHasItsOwnMessage) {
    // Replaces the toggle set by the fixture, and has to come before a screen is opened.
    RovadaSettings::shared().togglesSettings = RovadaTest::toggles({{"md_search_category_sub_brands", "false"}});
    struct Case {
        RovadaCore::Language language;
        const char* placeholder;
        const char* back;
        const char* categories;
        const char* noInternet;
    };
    const Case cases[] = {
        {RovadaCore::Language::malaysia, "Search by the product code or name", "Back", "Categories", "No internet :("},
        {RovadaCore::Language::mexico, "Buscar por código de producto o nombre", "Vuelve", "Categorías", "Sin internet :("},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.placeholder);
        // Set before the screen is made, so that its texts are built in this market's language.
        RovadaServices::language = c.language;
        // Each round gets its own service, so that the terms and the count of option requests
        // start from nothing.
        auto service = std::make_shared<FailingService>(RovadaCore::HttpAdapterError::noInternet());
        auto screen = open(ContentSearchFactory::make(service));
        EXPECT_EQ(screen->searchTextField->placeholder, c.placeholder);
        EXPECT_EQ(screen->backButton->accessibilityLabel, c.back);
        EXPECT_EQ(screen->categoriesFilterButton->currentTitle(), c.categories);
        // The filters are off: nothing is asked and the grid starts under the bar.
        EXPECT_EQ(service->optionRequests, 0);
        EXPECT_EQ(screen->collectionView->frame().origin.y, screen->navigationBar->frame().size.height);
        search(*screen, "lipstick");
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !screen->emptyStateView->isHidden(); }));
        EXPECT_NE(sdk::describe(screen->emptyStateView).find(c.noInternet), std::string::npos);
        EXPECT_TRUE(screen->filterOptionsStackView->isHidden());
        EXPECT_EQ(service->terms, std::vector<std::string>{"lipstick"});
        screen->backButtonTapped();
        // The next round presents from the same root, so this screen has to be gone first.
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !root->presentedViewController(); }));
    }
}

TEST_F(ContentSearchScreenTest, TheBackArrowClosesTheScreenAndFreesTheScene) {
    backend.queueConversion({{200, kFilterOptions}, {200, page(1, "a")}});
    std::weak_ptr<ContentSearchViewController> weakScreen;
    std::weak_ptr<ContentSearchInteractor> weakInteractor;
    {
        // The strong pointer lives in this inner block alone. If it lasted to the end of the test,
        // it would itself keep the screen alive and the checks below would fail.
        auto screen = open();
        weakScreen = screen;
        weakInteractor = screen->interactor();
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return screen->interactor()->filterOptions().has_value(); }));
        search(*screen, "batom");
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return screen->items().size() == 1; }));
        ASSERT_TRUE(sdk::finder::tap(screen->backButton));
    }
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !root->presentedViewController(); }));
    // Blocks still waiting on the main queue may hold the screen, so they are run before it is
    // checked.
    sdk::test::drainMainQueue();
    // Both have to be gone: a loop of strong pointers between the screen and its interactor would
    // keep the pair alive after the dismissal.
    EXPECT_TRUE(weakScreen.expired());
    EXPECT_TRUE(weakInteractor.expired());
}

}  // namespace

}  // namespace content_search_screen_test
