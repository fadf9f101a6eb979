// SearchViewsTest.cpp — the search bar's typing events on the sdk clock, the suggestion row's
// counter and button, the suggestion list and the history list (pictured, with every text
// drawn) and the events they record.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <VirazEdad/AnalyticsProvider.h>
#include <sdk/testing/TreePaths.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/PictureCheck.h>
#include <sdk/media/ScreenRenderer.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/Window.h>

#include "Filter/FilterViewModel.h"
#include "Foundation/Localization.h"
#include "ShowcaseTestSupport.h"
#include "Views/AutocompleteView.h"
#include "Views/CardSearchNavigation.h"
#include "Views/SearchHistoryView.h"

namespace VizShowcase::search_views_test {
namespace {

// Keeps name and parameters in the order of logging, so a test can look at the last event or check
// that no further one was added.
class RecordingService final : public VirazEdad::AnalyticsProtocol {
public:
    void logEvent(const std::string& name, const sdk::PropertyDictionary& parameters) override { events.emplace_back(name, parameters); }
    std::vector<std::pair<std::string, sdk::PropertyDictionary>> events;
};

// The shared provider's events go to a recorder for the test's length.
class RecordedEvents {
public:
    // The service in use is saved before it is replaced, and the destructor puts it back, so a
    // test that ends early on an ASSERT still restores it. The recorder already exists at this
    // point, because member initialisers run before the constructor's body even for members
    // declared further down.
    RecordedEvents() {
        auto& provider = static_cast<VirazEdad::AnalyticsProvider&>(VirazEdad::AnalyticsProvider::shared());
        previous_ = provider.service;
        provider.service = service;
    }
    ~RecordedEvents() { static_cast<VirazEdad::AnalyticsProvider&>(VirazEdad::AnalyticsProvider::shared()).service = previous_; }
    std::shared_ptr<RecordingService> service = std::make_shared<RecordingService>();

private:
    std::shared_ptr<VirazEdad::AnalyticsProtocol> previous_;
};

// Reads a parameter as text without ever failing itself: a missing key and a value of another type
// give two different markers, so a failed comparison shows which of the two happened.
std::string text(const sdk::PropertyDictionary& parameters, const std::string& key) {
    auto it = parameters.find(key);
    if (it == parameters.end()) return "<missing>";
    const auto* s = it->second.string();
    return s ? *s : "<not text>";
}

// A key window with one empty screen, on which a view can be laid out and drawn. The default size
// is 375 by 667; a test whose content needs more room passes a greater height.
struct Host {
    std::shared_ptr<sdk::ViewController> screen = std::make_shared<sdk::ViewController>();
    std::shared_ptr<sdk::Window> window;
    explicit Host(double height = 667) : window(std::make_shared<sdk::Window>(sdk::Rect{{0, 0}, {375, height}})) {
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        screen->view()->setBackgroundColor(sdk::Color::systemBackground());
    }
    // The layout pass at the end means that a caller can read sizes or tap right after this
    // returns.
    void place(const std::shared_ptr<sdk::View>& view, sdk::Rect frame) {
        view->setFrame(frame);
        screen->view()->addSubview(view);
        window->layoutIfNeeded();
    }
    // Writes the window as a PNG under the build folder and then checks the drawing: undrawnTexts
    // has to come back empty, so a label whose text did not make it into the image fails the test.
    // Text measurement is installed before the layout pass so that the pass can use it. The ASSERT
    // leaves this method alone; the calling test goes on.
    void picture(const std::string& name) {
        sdk::ScreenRenderer::installTextMeasurement();
        window->layoutIfNeeded();
        const auto folder = sdk::test::buildPath("test-pictures/showcase");
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(sdk::ScreenRenderer::writePNG(*window, folder + "/" + name + ".png"));
        const auto image = sdk::ScreenRenderer::render(*window);
        EXPECT_EQ(sdk::undrawnTexts(*window, image), std::vector<std::string>{});
    }
};

class SearchViews : public ::testing::Test {
protected:
    // The language is fixed because the rows take their button titles from the localized strings.
    void SetUp() override { VirazEdad::VizSessionManager::shared().setLanguage("es-AR"); }
    void TearDown() override { showcase_test_support::resetSession(); }
};

class RecordingNavigationDelegate final : public CardSearchNavigationDelegate {
public:
    void didPressBack() override { events.push_back("back"); }
    void didPressBasket() override { events.push_back("basket"); }
    void didEmptyTerm() override { events.push_back("empty"); }
    void didChangeTerm(const std::optional<std::string>& term) override { events.push_back("change " + term.value_or("<none>")); }
    void didSearch(const std::string& term) override { events.push_back("search " + term); }
    void didClearTerm(const std::string& term) override { events.push_back("clear " + term); }
    std::vector<std::string> events;
};

TEST_F(SearchViews, TheSearchBarAsksForSuggestionsOncePausedAfterThreeCharacters) {
    // Time moves only when the test advances this clock, which makes the pause before a suggestion
    // request exact and free of real waiting. It is set up before the bar, so it is in place for
    // whatever the bar schedules.
    sdk::test::ScopedManualClock clock;
    Host host;
    auto navigation = CardSearchNavigation::make();
    auto delegate = std::make_shared<RecordingNavigationDelegate>();
    navigation->delegate = delegate;
    navigation->configure(*host.screen);
    auto field = navigation->searchBarTextField;
    host.place(field, {{0, 0}, {300, 40}});
    ASSERT_TRUE(field->becomeFirstResponder());
    // Focusing an empty field already reports it as empty. That event is the first of the counts
    // below.
    EXPECT_EQ(delegate->events, std::vector<std::string>{"empty"});
    field->insertText("la");
    // A full second after "la" brings nothing: two characters are too few, however long the pause.
    clock.advance(1);
    EXPECT_EQ(delegate->events.size(), 1u);
    field->insertText("b");
    clock.advance(0.5);
    // The fourth character comes 0.5 s after the third and starts the pause again. Half a second
    // later, 1 s after "lab", there is still no event; at 0.8 s after "labi" there is one, with
    // the newest text. The pause is thus longer than 0.5 s and at most 0.8 s.
    field->insertText("i");
    clock.advance(0.5);
    EXPECT_EQ(delegate->events.size(), 1u);
    clock.advance(0.3);
    EXPECT_EQ(delegate->events.back(), "change labi");
    // The search key cancels a pending pause.
    field->insertText("a");
    field->pressReturn();
    clock.advance(1);
    EXPECT_EQ(delegate->events.back(), "search labia");
    // Empty, change and search make three. The second that passed after the search key would have
    // brought a fourth, "change labia", if the pause had still been pending.
    EXPECT_EQ(delegate->events.size(), 3u);
    // Back to empty: the empty event, and a pending pause is cancelled.
    field->becomeFirstResponder();
    field->insertText("x");
    // "labiax" has six characters, so six deletions empty the field. No time passes between the
    // typing and the deleting, so its pause is still pending when the field becomes empty.
    for (int i = 0; i < 6; ++i) field->deleteBackward();
    clock.advance(1);
    EXPECT_EQ(delegate->events.back(), "empty");
    EXPECT_EQ(std::count(delegate->events.begin(), delegate->events.end(), "change labiax"), 0);
    field->pressReturn();
    // The search key on an empty field must not report a search for an empty term.
    EXPECT_NE(delegate->events.back(), "search ");
    field->insertText("crema");
    field->clear();
    // The cleared field then reports that it is empty.
    EXPECT_EQ(delegate->events.back(), "empty");
    // Clearing gives two events in a fixed order: first the clearing with the text that was there,
    // then the empty event. The term has to be handed over before it is lost.
    EXPECT_EQ(delegate->events.at(delegate->events.size() - 2), "clear crema");
    EXPECT_TRUE(field->text().empty());
    navigation->backButton->sendActions(sdk::ControlEvent::touchUpInside);
    navigation->basketButton->sendActions(sdk::ControlEvent::touchUpInside);
    EXPECT_EQ(delegate->events.back(), "basket");
    EXPECT_EQ(host.screen->navigationItem().rightBarButtonItems.size(), 1u);
    EXPECT_EQ(field->accessibilityIdentifier, "cardSearchTextField");
    EXPECT_EQ(navigation->basketButton->accessibilityIdentifier, "appBarBagButton");
}

// On the app bar of the search's navigation controller the search field spans the room
// between the back button and the basket button, as the phone's search field spans its bar; the
// buttons read in the bar's content colour.
TEST_F(SearchViews, TheSearchFieldSpansTheAppBarBetweenItsButtons) {
    {
        const double width = sdk::Screen::main().bounds().width();
        auto screen = std::make_shared<sdk::ViewController>();
        auto navigationController = std::make_shared<sdk::NavigationController>(screen);
        // The bar gets its colour before the search items are placed on it; the tint checked at
        // the end belongs to this same primary colour.
        VizDS::ui::configureAppBar(*navigationController, VizDS::AppBarColor::primary, VizDS::ui::AppBarContentType::ofText(""));
        auto window = std::make_shared<sdk::Window>(sdk::Rect{{0, 0}, {width, 667}});
        window->setRootViewController(navigationController);
        window->makeKeyAndVisible();
        auto navigation = CardSearchNavigation::make();
        navigation->configure(*screen);
        window->layoutIfNeeded();
        auto bar = navigationController->navigationBar();
        // All frames are converted to window coordinates, since each view's own bounds start at
        // its own origin and could not be compared.
        const auto barFrame = bar->convert(bar->bounds(), window);
        const auto back = navigation->backButton->convert(navigation->backButton->bounds(), window);
        const auto field = navigation->searchBarTextField->convert(navigation->searchBarTextField->bounds(), window);
        const auto basket = navigation->basketButton->convert(navigation->basketButton->bounds(), window);
        EXPECT_EQ(back.width(), 24);
        EXPECT_EQ(basket.width(), 24);
        // The gap on the left is exactly 8 points, while on the right anything from 8 to 16 is
        // accepted. With a basket button starting at 335, for instance, the field may end anywhere
        // from 319 to 327.
        EXPECT_EQ(field.minX(), back.maxX() + 8);
        EXPECT_LE(field.maxX(), basket.minX() - 8);
        EXPECT_GE(field.maxX(), basket.minX() - 16);
        EXPECT_GT(field.height(), 0);
        // All three stand inside the bar, on one line.
        for (const auto& frame : {back, field, basket}) {
            EXPECT_GE(frame.minY(), barFrame.minY());
            EXPECT_LE(frame.maxY(), barFrame.maxY());
            EXPECT_NEAR(frame.midY(), barFrame.midY(), 1);
        }
        const auto look = VizDS::appBarAppearance(VizDS::AppBarColor::primary, VizDS::AppBarContent::title);
        EXPECT_EQ(navigation->backButton->contentColor(), look.tint);
        EXPECT_EQ(navigation->basketButton->contentColor(), look.tint);
    }
}

// A screen of the search bar whose calls go to a log that outlives it.
class LoggingNavigationDelegate final : public CardSearchNavigationDelegate {
public:
    // The log is shared with the test, so it can still be read after this delegate is destroyed,
    // and an entry written too late would show up there.
    explicit LoggingNavigationDelegate(std::shared_ptr<std::vector<std::string>> log) : log_(std::move(log)) {}
    void didPressBack() override { log_->push_back("back"); }
    void didPressBasket() override { log_->push_back("basket"); }
    void didEmptyTerm() override { log_->push_back("empty"); }
    void didChangeTerm(const std::optional<std::string>& term) override { log_->push_back("change " + term.value_or("<none>")); }
    void didSearch(const std::string& term) override { log_->push_back("search " + term); }
    void didClearTerm(const std::string& term) override { log_->push_back("clear " + term); }

private:
    std::shared_ptr<std::vector<std::string>> log_;
};

TEST_F(SearchViews, WithoutItsScreenTheSearchBarSendsNothing) {
    sdk::test::ScopedManualClock clock;
    auto navigation = CardSearchNavigation::make();
    auto log = std::make_shared<std::vector<std::string>>();
    // The test keeps the one strong reference it knows of. If the bar held another, the reset
    // further down would not destroy the object.
    auto screen = std::make_shared<LoggingNavigationDelegate>(log);
    navigation->delegate = screen;
    auto& field = *navigation->searchBarTextField;
    // With its screen, the bar tells it the paused term, the search and the clearing.
    field.setText("labial");
    // Setting the text from code is followed by a direct call to the handler, so the test drives
    // the bar step by step without a window or a focused field.
    navigation->didEditingChange();
    clock.advance(1);
    navigation->didPressSearch();
    navigation->textFieldShouldClear(field);
    // Calling the clearing handler by itself reports just the clearing; the empty event seen in
    // the typing test comes from the field's own clear.
    EXPECT_EQ(*log, (std::vector<std::string>{"change labial", "search labial", "clear labial"}));

    // The screen goes while a term waits for its pause: the bar does not keep it, and neither the
    // pause's end nor a search, a clearing or an emptied field reaches anyone.
    log->clear();
    field.setText("perfume");
    navigation->didEditingChange();
    // The weak reference is taken before the reset. Its expiry proves that neither the bar nor the
    // pending pause keeps the screen alive.
    std::weak_ptr<LoggingNavigationDelegate> gone = screen;
    screen.reset();
    EXPECT_TRUE(gone.expired());
    // Ends the pause that began while the screen still existed, so the delayed call has to find
    // its receiver gone and do nothing.
    clock.advance(1);
    navigation->didPressSearch();
    navigation->textFieldShouldClear(field);
    field.setText("");
    navigation->didEditingChange();
    // The streamed part is evaluated only when the check fails, that is when the log has an entry,
    // so front() is not called on an empty log.
    EXPECT_TRUE(log->empty()) << log->front();
}

// Builds a row as the view receives it. No quantity means that the basket has no line for the
// product, and it is treated like 0: row("Base", nullopt) gives isUpdate false and the add title,
// while a quantity of 3 gives true and the update title. The same quantity also goes into the
// single product of the card.
AutocompleteModels::ViewModel::Card row(const std::string& name, std::optional<std::int64_t> quantity, bool last = false) {
    AutocompleteModels::ViewModel::Card card;
    card.imageUrl = "not an address";
    card.name = Label{name, false, std::nullopt};
    card.brandCode = Label{"Zodod | Cód. 10300", false, std::nullopt};
    card.purchasePriceOriginal = Label{"$ 4.590,00", false, std::nullopt};
    card.purchasePriceFinal = Label{"$ 3.672,00", false, std::nullopt};
    card.quantity = quantity;
    card.isUpdate = quantity.value_or(0) > 0;
    card.addButton = Button{localizedShowcase(card.isUpdate ? "updateButton" : "addButton"), false, false};
    card.separatorIsHidden = last;
    card.products = {{std::string("item-1"), 10300, std::nullopt, quantity}};
    card.context = "ZODOD";
    card.productCode = "10300";
    return card;
}

// Serves as delegate for a single row as well as for the whole list, so both kinds of test share
// one recorder.
class RecordingRowDelegate final : public AutocompleteProductCellDelegate, public AutocompleteViewDelegate {
public:
    void addToBasket(const AutocompleteModels::ViewModel::Card& card, std::int64_t quantity, std::int64_t index) override {
        adds.push_back({card.name.text.value_or(""), quantity, index});
    }
    void didTapMoreResults() override { ++moreResults; }
    struct Add {
        std::string name;
        std::int64_t quantity, index;
        // The defaulted comparison lets EXPECT_EQ compare whole lists of additions, including
        // their number and order.
        bool operator==(const Add&) const = default;
    };
    std::vector<Add> adds;
    int moreResults = 0;
};

TEST_F(SearchViews, TheRowsButtonFollowsTheCounterAndATapReportsTheQuantity) {
    RecordedEvents recorded;
    auto cell = AutocompleteProductCell::make("cellIdentifier");
    auto delegate = std::make_shared<RecordingRowDelegate>();
    cell->delegate = delegate;
    cell->configure(row("Labial Mate", 3), 2, VizDS::AvailableTheme::neutral);
    // The counter starts at the basket's own quantity, so there is nothing to send yet.
    EXPECT_FALSE(cell->addButton->isEnabled());
    struct Case {
        std::int64_t counter;
        bool enabled;
    };
    // Measured against the 3 in the basket: 3 changes nothing and keeps the button off, 4 and 2
    // turn it on. A counter of 0 keeps it off even though it differs from 3.
    for (const auto& c : {Case{3, false}, Case{4, true}, Case{2, true}, Case{0, false}}) {
        SCOPED_TRACE(c.counter);
        cell->counterChanged(c.counter);
        EXPECT_EQ(cell->addButton->isEnabled(), c.enabled);
    }
    EXPECT_EQ(cell->purchasePriceOriginalLabel->attributedText()->attributes(0).strikethroughStyle, 1);

    cell->configure(row("Labial Mate", 5), 2, VizDS::AvailableTheme::neutral);
    // Stands in for taps on the counter: configure changes the figure and counterChanged tells the
    // row about it. Both are needed to bring the row to the state that real taps leave.
    cell->productCounter->configure(2);
    cell->counterChanged(2);
    cell->didTapButton();
    EXPECT_FALSE(cell->addButton->isEnabled());
    // The quantity reported is the new total, 2, and not the difference of 3 from the 5 in the
    // basket; the last number is the row index given to configure. Going down from 5 to 2 is
    // recorded as a removal.
    EXPECT_EQ(delegate->adds, (std::vector<RecordingRowDelegate::Add>{{"Labial Mate", 2, 2}}));
    ASSERT_FALSE(recorded.service->events.empty());
    EXPECT_EQ(recorded.service->events.back().first, "remove_from_cart");

    // Configuring the same cell again has to replace its old baseline of 5: with no basket line, 0
    // is the unchanged state and 1 is already something to add.
    cell->configure(row("Base", std::nullopt), 0, VizDS::AvailableTheme::neutral);
    cell->counterChanged(0);
    EXPECT_FALSE(cell->addButton->isEnabled());
    cell->productCounter->configure(1);
    cell->counterChanged(1);
    EXPECT_TRUE(cell->addButton->isEnabled());
    // Without a delegate a tap must still work: the button goes off and the event is recorded,
    // though nobody receives the quantity.
    cell->delegate.reset();
    cell->didTapButton();
    EXPECT_FALSE(cell->addButton->isEnabled());
    EXPECT_EQ(recorded.service->events.back().first, "add_to_cart");
}

// The row's counter has a floor of 0 and no ceiling: a basket line of 99 goes on to 100 and one of
// 120 shows 120, each drawn whole, and the button sends what the counter shows. The counter's
// minus, figure and plus are named by their places in its row, and a tap on the figure steps
// nothing.
TEST_F(SearchViews, TheRowsCounterHasAFloorAndNoCeiling) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> inBasket;
        const char* step;
        std::int64_t shown, after;
        const char* event;  // none: the button stays off
    };
    const Case cases[] = {
        {"a line of 99 goes on to 100", 99, "counterButton - 2", 99, 100, "add_to_cart"},
        {"a line of 120 shows 120 and steps down to 119", 120, "counterButton - 0", 120, 119, "remove_from_cart"},
        {"no line stays at 0", std::nullopt, "counterButton - 0", 0, 0, nullptr},
        {"a tap on the figure keeps the line's 2", 2, "counterButton - 1", 2, 2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder, window and cell for each case keep one case's events and counter out of
        // the next.
        RecordedEvents recorded;
        Host host;
        auto cell = AutocompleteProductCell::make("cellIdentifier");
        auto delegate = std::make_shared<RecordingRowDelegate>();
        cell->delegate = delegate;
        cell->configure(row("Labial Mate", c.inBasket), 1, VizDS::AvailableTheme::neutral);
        host.place(cell, {{0, 80}, {375, 180}});
        EXPECT_EQ(cell->productCounter->describedText(), std::to_string(c.shown));
        EXPECT_EQ(cell->productCounter->accessibilityIdentifier, "offerCounter");
        // The order of this list is the rule being checked: minus is place 0, the figure 1 and
        // plus 2, and the cases name their taps by those numbers.
        const std::shared_ptr<sdk::View> named[] = {cell->productCounter->decrementButton(), cell->productCounter->valueLabel(),
                                                    cell->productCounter->incrementButton()};
        for (std::size_t place = 0; place < std::size(named); ++place) {
            EXPECT_EQ(named[place]->accessibilityIdentifier, "counterButton - " + std::to_string(place));
            EXPECT_TRUE(named[place]->isAccessibilityElement);
            EXPECT_EQ(named[place]->superview(), cell->productCounter->stackView());
        }
        // A tap through the finder goes by way of the control itself, so stepping the figure and
        // updating the button are tested together here, with no direct call to the row.
        sdk::finder::tap(sdk::finder::findByIdentifier(cell->productCounter, c.step));
        EXPECT_EQ(cell->productCounter->valueLabel()->text(), std::to_string(c.after));
        EXPECT_EQ(cell->productCounter->value(), c.after);
        EXPECT_EQ(cell->addButton->isEnabled(), c.event != nullptr);
        host.picture(std::string("suggestion-row-counter-") + std::to_string(c.after));
        sdk::finder::tap(cell->addButton);
        // In the cases without an event the counter still equals the basket, so the button is off
        // and tapping it must add nothing.
        if (!c.event) {
            EXPECT_TRUE(delegate->adds.empty());
            continue;
        }
        EXPECT_EQ(delegate->adds, (std::vector<RecordingRowDelegate::Add>{{"Labial Mate", c.after, 1}}));
        ASSERT_FALSE(recorded.service->events.empty());
        EXPECT_EQ(recorded.service->events.back().first, c.event);
    }
}

TEST_F(SearchViews, TheSuggestionListIsAsTallAsItsRowsAndReplacesOneRow) {
    RecordedEvents recorded;
    // Tall enough for three rows, the button and the keyboard's space, as the screen's column
    // gives it.
    Host host(900);
    auto list = AutocompleteView::make();
    host.place(list, {{0, 64}, {375, 820}});
    EXPECT_TRUE(list->tableView->isHidden());
    EXPECT_TRUE(list->moreResultsButton->isHidden());
    // Tapped before a delegate is set: the event is recorded all the same, and the tap does not
    // count towards the delegate's total at the end.
    list->moreResultsButtonTap();
    ASSERT_EQ(recorded.service->events.size(), 1u);
    EXPECT_EQ(recorded.service->events[0].first, "view_content");
    EXPECT_EQ(text(recorded.service->events[0].second, "content_type"), "showcase - autosuggest - see all results");
    EXPECT_EQ(text(recorded.service->events[0].second, "action"), "select see all result");

    auto delegate = std::make_shared<RecordingRowDelegate>();
    list->delegate = delegate;
    // The three rows cover the quantities that matter: a line of 0, a line of 2 and no line at
    // all. The last one hides its separator.
    list->data = std::vector<AutocompleteModels::ViewModel::Card>{row("Labial Mate Rojo", 0), row("Labial Cremoso Nude", 2),
                                                                 row("Labial Brillo Rosa", std::nullopt, true)};
    list->tableView->setHidden(false);
    list->moreResultsButton->setHidden(false);
    list->tableView->reloadData();
    // New rows by themselves are not enough here; the height is read after a layout pass, which
    // has to come after the reload.
    list->setNeedsLayout();
    host.window->layoutIfNeeded();
    double rows = 0;
    for (int i = 0; i < 3; ++i) rows += list->tableView->rectForRow({0, i}).size.height;
    EXPECT_GT(rows, 0);
    // The table's height constraint equals the sum of its row heights, so all rows are shown at
    // full length. The check above that the sum is positive keeps 0 == 0 from passing.
    EXPECT_DOUBLE_EQ(list->tableViewHeight->constant, rows);
    host.picture("search-suggestions");

    auto changed = row("Labial Brillo Rosa", 4, true);
    changed.message = "Producto agregado a tu pedido";
    list->update(changed, 2);
    // Index 7 lies beyond the three rows and must be ignored, without a crash and without changing
    // another row.
    list->update(changed, 7);
    EXPECT_EQ(list->data->at(2).quantity, 4);
    EXPECT_EQ(list->data->at(0).name.text, "Labial Mate Rojo");
    // cellForRow returns the general cell type, hence the cast; the ASSERT stops the test before a
    // null cell is used. The counter on screen has to show the new 4, not just the stored data.
    auto cell = std::dynamic_pointer_cast<AutocompleteProductCell>(list->tableView->cellForRow({0, 2}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->productCounter->value(), 4);
    list->moreResultsButtonTap();
    // One, although the button was tapped twice in this test: the first tap came before the
    // delegate.
    EXPECT_EQ(delegate->moreResults, 1);
}

class RecordingHistoryDelegate final : public SearchHistoryViewDelegate {
public:
    void searchHistoryViewDidSelect(const std::string& term) override { selected.push_back(term); }
    void searchHistoryViewDidTapClear() override { ++cleared; }
    std::vector<std::string> selected;
    int cleared = 0;
};

TEST_F(SearchViews, TheHistoryListsTheTermsAsStoredAndClears) {
    RecordedEvents recorded;
    Host host;
    auto history = SearchHistoryView::make();
    auto delegate = std::make_shared<RecordingHistoryDelegate>();
    history->delegate = delegate;
    // The first term keeps its outer spaces on purpose. It has to reach the delegate and the event
    // exactly as stored, not trimmed.
    history->terms = std::vector<std::string>{" labial ", "perfume", "crema"};
    history->searchHistoryTable->reloadData();
    host.place(history, {{0, 64}, {375, 170}});
    // Three terms make the table 78 points high, 26 for each.
    EXPECT_DOUBLE_EQ(history->tableHeight->constant, 78);
    host.picture("search-history");
    history->didSelectRowAt(*history->searchHistoryTable, {0, 0});
    EXPECT_EQ(delegate->selected, std::vector<std::string>{" labial "});
    ASSERT_EQ(recorded.service->events.size(), 1u);
    EXPECT_EQ(recorded.service->events[0].first, "select_search_term_history");
    EXPECT_EQ(text(recorded.service->events[0].second, "search_term"), " labial ");
    history->clearSearchHistoryButton->sendActions(sdk::ControlEvent::touchUpInside);
    EXPECT_EQ(delegate->cleared, 1);
    // Clearing empties the optional itself; the view is left with no list, not with a list of no
    // terms.
    EXPECT_FALSE(history->terms);
    EXPECT_EQ(recorded.service->events.back().first, "select_clear_search_history");
    // A selection that arrives after the clearing points at a row that no longer has a term. It
    // must reach neither the delegate nor the analytics, so the counts stay at one selection and
    // two events: the first selection and the clearing.
    history->didSelectRowAt(*history->searchHistoryTable, {0, 1});
    EXPECT_EQ(delegate->selected.size(), 1u);
    EXPECT_EQ(recorded.service->events.size(), 2u);
}

}  // namespace
}  // namespace VizShowcase::search_views_test
