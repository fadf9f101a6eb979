// OffersListScreenTest.cpp — the offers list as the router opens it, against the local back end
// over real HTTP: the header of a promotion card and of a progressive discount, the products and
// help tabs with their events, the confirmation an out-of-stock product asks for, the list
// loaded again after a visit to the basket, the promotion a banner names, and a failed basket
// sync or query; each state pictured.
#include <atomic>
#include <filesystem>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <VirazEdad/AnalyticsProvider.h>
#include <VirazEdad/VizSessionManager.h>
#include <sdk/media/ScreenRenderer.h>
#include <sdk/net/URLSession.h>
#include <sdk/testing/TreePaths.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include "Foundation/Localization.h"
#include "Home/ShowcaseViewController.h"
#include "OffersList/OffersListScene.h"
#include "Router/ShowcaseMainRouter.h"
#include "ShowcaseScreenSession.h"
#include "ShowcaseTestSupport.h"
#include "Views/CustomSnackbar.h"

namespace VizShowcase::offers_list_screen_test {
namespace {

using showcase_test_support::Awaited;
using showcase_test_support::TestHost;

// Drives the offers list through its own controller, interactor and presenter, then checks the
// views, the recorded events, the badge and the consultant's cart. The fixture opens a session
// with its server, swaps in a recording analytics service and puts a navigation controller in a
// visible window; a test then opens a list from a queried card or from a promotion's code. Answers
// arrive while the main queue runs, so tests call waitFor before they look. One double stands in
// for the router and holds the basket's completion; another notes the presenter's calls on their
// way to the screen.
class RecordingService final : public VirazEdad::AnalyticsProtocol {
public:
    void logEvent(const std::string& name, const sdk::PropertyDictionary& parameters) override { events.emplace_back(name, parameters); }
    std::vector<std::pair<std::string, sdk::PropertyDictionary>> events;
};

// Marker texts take the place of a missing key or a value that is not a string, so a failed
// comparison tells which of the two it was.
std::string text(const sdk::PropertyDictionary& parameters, const std::string& key) {
    auto it = parameters.find(key);
    if (it == parameters.end()) return "<missing>";
    const auto* s = it->second.string();
    return s ? *s : "<not text>";
}

// Keeps the basket routes it is asked for and their completions; opens nothing.
class BasketRouter final : public ShowcaseMainRouterDelegate {
public:
    void routeToCardSearch(std::optional<std::string>, std::optional<Category>, UpdateCompletion) override {}
    void routeToOffersList(const OffersListRoute&, UpdateCompletion) override {}
    void routeToOffersList(Context, const std::string&, std::int64_t, UpdateCompletion) override {}
    // The completion is stored and not run: a test plays the closing of the basket by calling
    // basketClosed. The unified basket uses the same slot, so the latest route's completion is the
    // one held.
    void routeToBasket(UpdateCompletion completion) override {
        ++baskets;
        basketClosed = std::move(completion);
    }
    void routeToUnifiedBasket(UpdateCompletion completion) override {
        ++unifiedBaskets;
        basketClosed = std::move(completion);
    }
    // Each entry is one route's sync argument, so {true} means one web cart opened with a sync and
    // an empty list means none.
    void routeToWebCart(bool shouldSync) override { webCarts.push_back(shouldSync); }
    std::shared_ptr<VirazEdad::CartRouterDelegate> cartRouter() const override { return nullptr; }
    std::shared_ptr<sdk::ViewController> presentSortOptions(const SortOptionsModels::ViewModel&,
                                                            std::function<void(const SortOptionsModels::ViewModel::SortOption&)>) override {
        return nullptr;
    }
    std::shared_ptr<sdk::ViewController> presentFilter(VizDS::AvailableTheme, std::function<bool(std::optional<FilterOptions>)>) override {
        return nullptr;
    }
    int baskets = 0, unifiedBaskets = 0;
    std::vector<bool> webCarts;
    UpdateCompletion basketClosed;
};

// What the presenter has the screen show, in order, passed on to the screen.
class RecordedDisplays final : public OffersListViewControllerDelegate {
public:
    // The screen is held weakly, so the recorder does not keep it alive; once it is gone, calls
    // are still noted but go no further.
    explicit RecordedDisplays(std::weak_ptr<OffersListViewControllerDelegate> screen) : screen_(std::move(screen)) {}
    void displayOffers(const OffersListModels::ViewModel& viewModel) override {
        shown.push_back("offers");
        if (auto s = screen_.lock()) s->displayOffers(viewModel);
    }
    void displayProductsDescription(const std::string& description) override {
        shown.push_back("products");
        if (auto s = screen_.lock()) s->displayProductsDescription(description);
    }
    void displayError(const std::string& message) override {
        shown.push_back("error");
        if (auto s = screen_.lock()) s->displayError(message);
    }
    std::vector<std::string> shown;

private:
    std::weak_ptr<OffersListViewControllerDelegate> screen_;
};

class OffersListScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& provider = static_cast<VirazEdad::AnalyticsProvider&>(VirazEdad::AnalyticsProvider::shared());
        // Saved before anything that can fail, because GoogleTest runs TearDown even after a fatal
        // failure here and TearDown puts this service back.
        previousAnalytics_ = provider.service;
        provider.service = analytics_;
        session_.open();
        // A fatal assertion inside open() leaves that function alone, so without this check the
        // setup would go on with a session that did not open.
        if (HasFatalFailure()) return;
        server_ = session_.server.get();
        host_->headers = showcase_screen_session::headers("1001", server_->issueAccessToken("1001"));
        ConsultantSingleton::shared().setCartId(std::string("cart-1001"));
        window_ = std::make_shared<sdk::Window>(sdk::Rect{{0, 0}, {375, 812}});
        // A plain root controller lies under the list, so that popping the list leaves something
        // to return to.
        navigation_ = std::make_shared<sdk::NavigationController>(std::make_shared<sdk::ViewController>());
        window_->setRootViewController(navigation_);
        window_->makeKeyAndVisible();
    }
    // The order matters: the screen's owners let go first, then the main queue is drained so that
    // work already queued runs while the session is still open. The session closes last.
    void TearDown() override {
        list_.reset();
        navigation_.reset();
        window_.reset();
        sdk::test::drainMainQueue();
        static_cast<VirazEdad::AnalyticsProvider&>(VirazEdad::AnalyticsProvider::shared()).service = previousAnalytics_;
        session_.close();
    }

    // The cards of the care category as the home receives them: the promotion "Kit Cuidado
    // Facial" (code 901, 20 products, one out of stock) and the progressive discount (902).
    OfferCardsModels::CardViewModel promotion(const std::string& code) {
        // Fetching the card with the query worker and converting it gives the list a model made
        // from the server's answer, not one written by hand.
        auto worker = ShowcaseConfigurator::setUp<OfferCardsQueryWorker>(host_);
        OfferCardsModels::Request variables;
        variables.context = "ZODOD";
        variables.category = "cuidado";
        variables.cycle = 202418;
        variables.page = 1;
        variables.size = 8;
        Awaited<OfferCardsQueryWorker::Result> answer;
        worker->execute(CardsQueryRequest(variables), answer.completion());
        EXPECT_TRUE(answer.wait());
        // The first check is for an answer at all, the second for a successful one. ADD_FAILURE is
        // used because GoogleTest's fatal assertions cannot stand in a function that returns a
        // value; the caller gets an empty model.
        const auto result = answer.result();
        if (!result || !*result) {
            ADD_FAILURE() << "the care cards did not arrive";
            return {};
        }
        for (const auto& card : result->value().data.cardSection.cards)
            if (card.code == code) return OfferCardsConverter::viewModel(card);
        ADD_FAILURE() << "no card " << code;
        return {};
    }

    // The list of a card, as the home opens it, pushed and shown.
    void openCard(const OfferCardsModels::CardViewModel& card) {
        // Context, cycle and category repeat what promotion() queried with, so the list asks about
        // the same card in the same cycle. The completion passed along counts in updates_ how
        // often the opener is told of a change.
        OffersListRoute route;
        route.cardViewModel = card;
        route.context = Context::zodod;
        route.cycleNumber = 202418;
        route.category = Category{"cuidado", "Cuidado", std::nullopt, std::nullopt};
        route.theme = VizDS::AvailableTheme::showcase;
        show(ShowcaseMainRouter::offersListFactory()(route, [this] { ++updates_; }, host_));
    }
    // The list of a promotion a banner names.
    void openPromotion(std::int64_t code) {
        show(ShowcaseMainRouter::remoteOffersListFactory()(RemoteOffersListRoute{Context::zodod, "cuidado", code}, [this] { ++updates_; },
                                                           host_));
    }
    void show(const std::shared_ptr<sdk::ViewController>& screen) {
        // The factory returns a plain view controller; the tests need the concrete type to reach
        // its views, its router and its reload flag.
        list_ = std::dynamic_pointer_cast<OffersListViewController>(screen);
        ASSERT_TRUE(list_);
        navigation_->pushViewController(list_, false);
        window_->layoutIfNeeded();
    }

    bool waitFor(const std::function<bool()>& done) {
        // Layout is run before each check, so a condition sees the views as they stand after the
        // latest change.
        return sdk::test::runMainQueueUntil([&] {
            window_->layoutIfNeeded();
            return done();
        });
    }
    // Reads 0 both before a first model has arrived and for a model without cards, so a wait for 8
    // also waits for the model itself.
    std::size_t shownCards() const {
        const auto& model = list_->offersListView->offersView->viewModel;
        return model ? model->cards.size() : 0;
    }
    // Whether a state is shown is read from the view tree, not from a hidden flag: the error view
    // counts once it has a parent, the table while the content stack is its direct parent. The two
    // are independent, so tests check both.
    bool showsError() const { return list_->offersListView->emptyView->superview() != nullptr; }
    bool showsTable() const { return list_->offersListView->offersView->superview() == list_->offersListView->contentStackView; }
    std::vector<sdk::PropertyDictionary> events(const std::string& name) const {
        std::vector<sdk::PropertyDictionary> found;
        for (const auto& [event, parameters] : analytics_->events)
            if (event == name) found.push_back(parameters);
        return found;
    }

    // The gateway's next answer to the operation is the status.
    void failNext(const std::string& operation, int status, int times = 1) {
        // Must be called before the step that sends the request to be refused. With the default of
        // one time, the fault is spent on the first matching request and the next one is answered
        // normally.
        sdk::URLRequest request;
        request.url = sdk::URL::fromString(server_->baseURL() + "/_control/faults");
        request.httpMethod = "POST";
        request.allHTTPHeaderFields["Content-Type"] = "application/json";
        // The control route is the test's own: it carries the back end's test secret.
        request.allHTTPHeaderFields[std::string(LocalBackend::kTestSecretHeader)] = server_->testSecret();
        const std::string body = nlohmann::json{{"route", operation}, {"status", status}, {"times", times}}.dump();
        request.httpBody = sdk::Data(body.begin(), body.end());
        // Shared and atomic because the completion may run on another thread, and may come after a
        // wait that has already given up.
        auto done = std::make_shared<std::atomic<bool>>(false);
        sdk::URLSession::shared().dataTask(request, [done](auto&&...) { *done = true; })->resume();
        // Returning before the control route has answered could let the refused request overtake
        // its own fault.
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return done->load(); }));
    }

    void picture(const std::string& name) { showcase_screen_session::picture(*window_, "offers-list", name); }

    showcase_screen_session::ScreenSession session_;
    // Borrowed from session_, which owns it; not to be used after the session is closed.
    LocalBackend::Server* server_ = nullptr;
    std::shared_ptr<TestHost> host_ = std::make_shared<TestHost>();
    std::shared_ptr<RecordingService> analytics_ = std::make_shared<RecordingService>();
    std::shared_ptr<VirazEdad::AnalyticsProtocol> previousAnalytics_;
    std::shared_ptr<sdk::Window> window_;
    std::shared_ptr<sdk::NavigationController> navigation_;
    std::shared_ptr<OffersListViewController> list_;
    // Calls of the completion handed over when the list was opened: one for a product added, one
    // for a basket closed.
    int updates_ = 0;
};

// A promotion card's list shows its name as the title and no discount tabs; a progressive
// discount's shows the tabs, its own title in the bar and no title label.
TEST_F(OffersListScreenTest, TheHeaderFollowsWhetherTheOfferIsAProgressiveDiscount) {
    struct Case {
        std::string code;
        bool progressive;
        std::size_t firstPage;
        std::string picture;
    };
    // Promotion 901 has 20 products, so its first page is a full 8; the discount 902 shows its 5
    // at once.
    for (const auto& c : {Case{"901", false, 8, "promotion"}, Case{"902", true, 5, "progressive"}}) {
        SCOPED_TRACE(c.code);
        const auto card = promotion(c.code);
        EXPECT_EQ(card.isProgressiveDiscountHidden, !c.progressive);
        openCard(card);
        ASSERT_TRUE(waitFor([&] { return shownCards() == c.firstPage; }));
        auto view = list_->offersListView;
        EXPECT_EQ(view->progressiveDiscountStackView->isHidden(), !c.progressive);
        EXPECT_EQ(view->titleStackView->isHidden(), c.progressive);
        EXPECT_EQ(view->titleLabel->isHidden(), c.progressive);
        // The label gets the card's name in both cases, also for 902, where it is hidden.
        EXPECT_EQ(view->titleLabel->text(), card.name.text.value_or(""));
        EXPECT_EQ(list_->navigationBar.titleLabel->text(),
                  localizedShowcase(c.progressive ? "offersListProgressiveTitle" : "offersListTitle"));
        // The bar's title is shown whole.
        window_->layoutIfNeeded();
        EXPECT_GE(list_->navigationBar.titleLabel->frame().width(), list_->navigationBar.titleLabel->intrinsicContentSize().width);
        EXPECT_EQ(view->progressiveDiscountHelpView->titleLabel()->text(), card.offerHelpTitle.value_or(""));
        EXPECT_EQ(view->progressiveDiscountHelpView->contentLabel()->text(), card.offerHelpMessage.value_or(""));
        // Both kinds open on the products; the help stays hidden until its tab is tapped.
        EXPECT_FALSE(view->scrollView->isHidden());
        EXPECT_TRUE(view->progressiveDiscountHelpView->isHidden());
        picture("offers-list-" + c.picture);
        // Takes the first case's list off the stack and lets its queued work finish before the
        // second case is opened.
        navigation_->popViewController(false);
        sdk::test::drainMainQueue();
    }
}

TEST_F(OffersListScreenTest, TheHelpAndProductsTabsSwitchTheContentAndRecordTheirTitles) {
    openCard(promotion("902"));
    ASSERT_TRUE(waitFor([&] { return shownCards() == 5; }));
    auto view = list_->offersListView;
    // The titles are optional, so they are checked before the next two lines dereference them.
    ASSERT_TRUE(view->helpButton->title() && view->productsButton->title());
    EXPECT_EQ(*view->helpButton->title(), localizedShowcase("offersListHelp"));
    EXPECT_EQ(*view->productsButton->title(), localizedShowcase("offersListProducts"));

    // The button's handler runs within this call, so the checks can follow without a wait.
    view->helpButton->sendActions(sdk::ControlEvent::touchUpInside);
    EXPECT_TRUE(view->scrollView->isHidden());
    EXPECT_FALSE(view->progressiveDiscountHelpView->isHidden());
    EXPECT_EQ(view->helpIndicatorView->backgroundColor(), VizDS::VizColors::highEmphasis());
    EXPECT_EQ(view->productsIndicatorView->backgroundColor(), sdk::Color::clear());
    // The help takes the room below the tabs, its card at the top above its one spacer, however
    // many pages were shown.
    window_->layoutIfNeeded();
    auto help = view->progressiveDiscountHelpView;
    EXPECT_DOUBLE_EQ(help->frame().minY(), view->progressiveDiscountStackView->frame().maxY());
    EXPECT_GT(help->frame().height(), help->contentCard()->frame().maxY());
    EXPECT_EQ(help->rootStackView()->arrangedSubviews().size(), 2u);
    EXPECT_EQ(help->rootStackView()->arrangedSubviews().front(), help->contentCard());
    EXPECT_LE(help->contentCard()->frame().minY(), 16);
    EXPECT_GT(help->contentCard()->frame().height(), 0);
    EXPECT_FALSE(help->titleLabel()->text().empty());
    picture("offers-list-help-tab");

    // Going back must undo both changes, the visible content and the marked tab; otherwise both
    // indicators would stay coloured.
    view->productsButton->sendActions(sdk::ControlEvent::touchUpInside);
    EXPECT_FALSE(view->scrollView->isHidden());
    EXPECT_TRUE(view->progressiveDiscountHelpView->isHidden());
    EXPECT_EQ(view->productsIndicatorView->backgroundColor(), VizDS::VizColors::highEmphasis());
    EXPECT_EQ(view->helpIndicatorView->backgroundColor(), sdk::Color::clear());

    const auto taps = events("view_progressive_discount");
    // Two taps, two events: opening the list on its products tab records none of this kind.
    ASSERT_EQ(taps.size(), 2u);
    EXPECT_EQ(text(taps[0], "detail_type"), localizedShowcase("offersListHelp"));
    EXPECT_EQ(text(taps[1], "detail_type"), localizedShowcase("offersListProducts"));
    EXPECT_EQ(text(taps[0], "flow"), text(taps[1], "flow"));
}

// The out-of-stock product asks first; nothing reaches the basket until she confirms, and then
// the row, the badge, the snackbar and the opener hear of it.
TEST_F(OffersListScreenTest, AnOutOfStockProductIsAddedOnlyOnceSheConfirms) {
    openCard(promotion("901"));
    ASSERT_TRUE(waitFor([&] { return shownCards() == 8; }));
    auto offers = list_->offersListView->offersView;
    // Looks through the rows afresh on each call, because the loop below adds pages; it gives the
    // first out-of-stock row, or nothing.
    auto row = [&]() -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < offers->viewModel->cards.size(); ++i)
            if (offers->viewModel->cards[i].showStockUnavailable) return i;
        return std::nullopt;
    };
    // The out-of-stock product need not be on the first page, so pages are loaded until it turns
    // up or the button hides. With 20 products the counts go 8, 16, 20.
    while (!row() && !offers->loadMoreButton->isHidden()) {
        const auto before = shownCards();
        offers->loadMoreButton->sendActions(sdk::ControlEvent::touchUpInside);
        ASSERT_TRUE(waitFor([&] { return shownCards() > before; }));
    }
    ASSERT_TRUE(row());
    const auto index = static_cast<std::int64_t>(*row());
    // A copy, so the card stays as it was before the add while the table's model changes under it.
    const auto card = offers->viewModel->cards[*row()];
    ASSERT_FALSE(card.isUpdate);
    const auto badgeBefore = basketBadgeCount();

    // Null both when nothing is presented and when something other than this dialog is.
    auto presentedDialog = [&] { return std::dynamic_pointer_cast<VizDS::ui::VizDialogController>(navigation_->presentedViewController()); };
    // Dismissed without the button: the dialog goes and nothing was sent.
    list_->addToBasket(*offers, card, 2, index);
    ASSERT_TRUE(waitFor([&] { return presentedDialog() != nullptr; }));
    EXPECT_EQ(presentedDialog()->title(), localizedShowcase("stockStatusUnavailableTitle"));
    picture("offers-list-stock-dialog");
    navigation_->dismiss(false);
    ASSERT_TRUE(waitFor([&] { return navigation_->presentedViewController() == nullptr; }));
    // Work queued by the dismissal gets its chance to run first; without this the checks that
    // nothing changed could pass too early.
    sdk::test::drainMainQueue();
    EXPECT_FALSE(offers->viewModel->cards[static_cast<std::size_t>(index)].isUpdate);
    EXPECT_EQ(updates_, 0);

    // Confirmed: the product goes with the counter's quantity.
    list_->addToBasket(*offers, card, 2, index);
    ASSERT_TRUE(waitFor([&] { return presentedDialog() != nullptr; }));
    EXPECT_TRUE(presentedDialog()->tapPrimary());
    // The row turns to update once the server has answered, so this wait also covers the request.
    ASSERT_TRUE(waitFor([&] { return offers->viewModel->cards[static_cast<std::size_t>(index)].isUpdate; }));
    const auto& updated = offers->viewModel->cards[static_cast<std::size_t>(index)];
    // The 2 is the quantity passed to addToBasket.
    EXPECT_EQ(updated.quantity, 2);
    EXPECT_EQ(updates_, 1);
    EXPECT_NE(basketBadgeCount(), badgeBefore);
    auto badge = std::dynamic_pointer_cast<VizDS::ui::VizBadge>(list_->navigationBar.basketButton->badge());
    ASSERT_TRUE(badge);
    // The badge in the bar and the shared count are separate values, and both must have moved.
    EXPECT_EQ(badge->value(), basketBadgeCount());
    bool snackbarShown = false;
    // The snackbar is looked for among the window's own subviews, not the list's, and is
    // recognised by the message the updated row carries.
    for (const auto& sub : window_->subviews())
        if (auto snackbar = std::dynamic_pointer_cast<CustomSnackbar>(sub))
            snackbarShown = snackbarShown || snackbar->titleLabel->text() == updated.message.value_or("");
    EXPECT_TRUE(snackbarShown);
}

TEST_F(OffersListScreenTest, WithoutACartNothingIsSentAndADialogSaysSo) {
    openCard(promotion("901"));
    ASSERT_TRUE(waitFor([&] { return shownCards() == 8; }));
    // The cart is taken away once the list has loaded, so that the add is the step that meets its
    // absence.
    ConsultantSingleton::shared().setCartId(std::string());
    auto offers = list_->offersListView->offersView;
    list_->addToBasket(*offers, offers->viewModel->cards[0], 1, 0);
    ASSERT_TRUE(waitFor([&] { return navigation_->presentedViewController() != nullptr; }));
    auto dialog = std::dynamic_pointer_cast<VizDS::ui::VizDialogController>(navigation_->presentedViewController());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title(), localizedShowcase("basketUnavailableTitle"));
    // Lets queued work run before the row and the opener's count are checked for not having
    // changed.
    sdk::test::drainMainQueue();
    EXPECT_FALSE(offers->viewModel->cards[0].isUpdate);
    EXPECT_EQ(updates_, 0);
}

// The basket opened from the list tells the opener when it closes; the list then syncs the
// basket, asks for the card again and shows its first page in place of what it showed.
TEST_F(OffersListScreenTest, BackFromTheBasketTheListIsLoadedAgainFromItsFirstPage) {
    openCard(promotion("901"));
    ASSERT_TRUE(waitFor([&] { return shownCards() == 8; }));
    auto router = std::make_shared<BasketRouter>();
    list_->router = router;
    auto offers = list_->offersListView->offersView;
    // With a second page loaded the table holds 16 rows, so the 8 found later can only come from a
    // list that started over.
    offers->loadMoreButton->sendActions(sdk::ControlEvent::touchUpInside);
    ASSERT_TRUE(waitFor([&] { return shownCards() == 16; }));

    // Without toggles the unified basket opens.
    list_->navigationBar.basketButton->sendActions(sdk::ControlEvent::touchUpInside);
    EXPECT_EQ(router->unifiedBaskets, 1);
    const auto taps = events("select_content");
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(text(taps[0], "content_type"), "showcase - icon Bag");
    EXPECT_EQ(text(taps[0], "action"), "select brand");
    EXPECT_EQ(text(taps[0], "label"), "Bag");
    ASSERT_TRUE(router->basketClosed);

    // Badge and cart are given wrong values first; the 2 and "cart-1001" found at the end must
    // then come from the sync.
    setBasketBadgeCount(0);
    ConsultantSingleton::shared().setCartId(std::string("stale"));
    // Closing the basket tells the opener at once but merely marks the list for reloading; the
    // loading waits until the screen appears.
    router->basketClosed();
    EXPECT_EQ(updates_, 1);
    EXPECT_TRUE(list_->shouldReloadCards);
    // Called by hand, since the recording router put nothing over the list and it does not
    // reappear by itself.
    list_->viewDidAppear(false);
    // The flag is lowered when the new list has come, not when loading starts, which makes it the
    // sign to wait for.
    ASSERT_TRUE(waitFor([&] { return !list_->shouldReloadCards; }));
    EXPECT_EQ(shownCards(), 8u);
    // More pages must be on offer again after the return to page one.
    EXPECT_FALSE(offers->loadMoreButton->isHidden());
    EXPECT_EQ(ConsultantSingleton::shared().cartId(), "cart-1001");
    EXPECT_EQ(basketBadgeCount(), 2);
    EXPECT_TRUE(showsTable());
}

TEST_F(OffersListScreenTest, TheBasketButtonOpensTheBasketTheTogglesName) {
    openCard(promotion("901"));
    ASSERT_TRUE(waitFor([&] { return shownCards() == 8; }));
    struct Case {
        std::vector<Feature> toggles;
        int baskets, unifiedBaskets;
        std::vector<bool> webCarts;
    };
    // No toggles open the unified basket, and UNIFIED_BASKETS turned off opens the other one. With
    // both toggles on, the web cart takes precedence and is asked to sync.
    const std::vector<Case> cases = {
        {{}, 0, 1, {}},
        {{Feature("UNIFIED_BASKETS", false)}, 1, 0, {}},
        {{Feature("UNIFIED_BASKETS", true), Feature("SHOW_WEBVIEW_BASKET", true)}, 0, 0, {true}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // A new router for each case starts its counts at zero.
        auto router = std::make_shared<BasketRouter>();
        list_->router = router;
        ConsultantSingleton::shared().setToggles(cases[i].toggles);
        list_->didTapBasket();
        EXPECT_EQ(router->baskets, cases[i].baskets);
        EXPECT_EQ(router->unifiedBaskets, cases[i].unifiedBaskets);
        EXPECT_EQ(router->webCarts, cases[i].webCarts);
    }
    // Without a router the button only records its event.
    list_->router.reset();
    list_->didTapBasket();
    // Three cases with a router and one without make four events.
    EXPECT_EQ(events("select_content").size(), cases.size() + 1);
}

// A failed sync shows the error state, keeps the badge and the cart as they were, and is still
// followed by the card's query, whose list takes the error's place.
TEST_F(OffersListScreenTest, AFailedSyncShowsTheErrorAndTheListStillComesBack) {
    openCard(promotion("901"));
    ASSERT_TRUE(waitFor([&] { return shownCards() == 8; }));
    // The presenter is reached by way of the interactor, so that the recorder can be put between
    // it and the screen and the order of its calls seen.
    auto interactor = std::dynamic_pointer_cast<OffersListInteractor>(list_->interactor);
    ASSERT_TRUE(interactor);
    auto presenter = std::dynamic_pointer_cast<OffersListPresenter>(interactor->presenter);
    ASSERT_TRUE(presenter);
    auto displays = std::make_shared<RecordedDisplays>(list_);
    presenter->viewController = displays;
    // Both values differ from what a successful sync brings, so finding them unchanged shows that
    // the failed one wrote nothing.
    setBasketBadgeCount(7);
    ConsultantSingleton::shared().setCartId(std::string("cart-kept"));

    // Both fail: the error state stays, and what the basket knew is kept.
    failNext("SyncBasketRequest", 500);
    failNext("CardsQueryRequest", 500);
    list_->shouldReloadCards = true;
    list_->viewDidAppear(false);
    ASSERT_TRUE(waitFor([&] { return displays->shown.size() == 2; }));
    // One error from the sync and one from the query: the failed sync does not stop the query.
    EXPECT_EQ(displays->shown, (std::vector<std::string>{"error", "error"}));
    EXPECT_TRUE(showsError());
    EXPECT_FALSE(showsTable());
    EXPECT_EQ(basketBadgeCount(), 7);
    EXPECT_EQ(ConsultantSingleton::shared().cartId(), "cart-kept");
    picture("offers-list-error");

    // Only the sync fails: the query that follows brings the first page back in place.
    displays->shown.clear();
    failNext("SyncBasketRequest", 500);
    list_->shouldReloadCards = true;
    list_->viewDidAppear(false);
    ASSERT_TRUE(waitFor([&] { return displays->shown.size() == 3; }));
    // The sync's error is shown first and then replaced, as the query brings the description and
    // after it the cards.
    EXPECT_EQ(displays->shown, (std::vector<std::string>{"error", "products", "offers"}));
    EXPECT_FALSE(list_->shouldReloadCards);
    EXPECT_FALSE(showsError());
    EXPECT_TRUE(showsTable());
    EXPECT_EQ(shownCards(), 8u);
    // The title must be back in the content stack too, not the table alone.
    EXPECT_EQ(list_->offersListView->titleStackView->superview(), list_->offersListView->contentStackView);
    EXPECT_EQ(basketBadgeCount(), 7);
    EXPECT_EQ(ConsultantSingleton::shared().cartId(), "cart-kept");
    picture("offers-list-after-failed-sync");
}

// A banner's promotion is asked of the gateway by its code and paged eight at a time; back from
// the basket it is asked again and starts over.
TEST_F(OffersListScreenTest, APromotionABannerNamesIsAskedForAndPagedEightAtATime) {
    openPromotion(901);
    // The route carries a code and no card, so these rows come from the promotion's own query.
    ASSERT_TRUE(waitFor([&] { return shownCards() == 8; }));
    auto offers = list_->offersListView->offersView;
    // The category given in the route ends up on the cards.
    EXPECT_EQ(offers->viewModel->cards[0].card.categories, std::vector<std::string>{"cuidado"});
    EXPECT_FALSE(list_->cardViewModel);
    offers->loadMoreButton->sendActions(sdk::ControlEvent::touchUpInside);
    ASSERT_TRUE(waitFor([&] { return shownCards() == 16; }));
    offers->loadMoreButton->sendActions(sdk::ControlEvent::touchUpInside);
    // The last page brings the remaining 4, since 8 + 8 + 4 = 20, and the button to load more goes
    // away.
    ASSERT_TRUE(waitFor([&] { return shownCards() == 20; }));
    EXPECT_TRUE(offers->loadMoreButton->isHidden());

    // The flag is raised directly, standing in for a visit to the basket.
    list_->shouldReloadCards = true;
    list_->viewDidAppear(false);
    ASSERT_TRUE(waitFor([&] { return !list_->shouldReloadCards; }));
    // Down from 20 to 8: the first page replaces the rows and is not added to them.
    EXPECT_EQ(shownCards(), 8u);
    EXPECT_FALSE(offers->loadMoreButton->isHidden());
}

TEST_F(OffersListScreenTest, APromotionTheGatewayCannotGiveShowsTheErrorState) {
    struct Case {
        std::string name;
        std::int64_t code;
        bool fault;
    };
    // The first case names a promotion that exists but has its query refused; the second sends a
    // normal query for a code the server does not have. Both must end in the same state.
    for (const auto& c : {Case{"a refused query", 901, true}, Case{"an unknown promotion", 999999, false}}) {
        SCOPED_TRACE(c.name);
        // The fault goes in before the screen opens, because opening it sends the query.
        if (c.fault) failNext("OffersListRequest", 500);
        openPromotion(c.code);
        ASSERT_TRUE(waitFor([&] { return showsError(); }));
        EXPECT_FALSE(showsTable());
        EXPECT_EQ(shownCards(), 0u);
        // The failed screen is removed so that the next case's error can only be its own.
        navigation_->popViewController(false);
        sdk::test::drainMainQueue();
    }
}

}  // namespace
}  // namespace VizShowcase::offers_list_screen_test
