// CardSearchViewController.cpp — the search screen's reactions to its bar, views, presenters
// and sheets.
#include "CardSearch/CardSearchViewController.h"

#include <utility>

#include <VirazEdad/AnalyticsProvider.h>
#include <VizDS/IconStandIns.h>
#include <sdk/ui/Navigation.h>

#include "Analytics/AnalyticsSingleton.h"
#include "Filter/UserSession.h"
#include "Foundation/Localization.h"
#include "Foundation/Shimmer.h"
#include "Models/CardViewModel.h"
#include "Models/ConsultantSingleton.h"
#include "State/LinkSingleton.h"
#include "State/ShowcaseTheme.h"
#include "Views/CustomSnackbar.h"
#include "Views/CardSearchOffersTable.h"
#include "Home/ShowcaseHomeViews.h"

namespace VizShowcase {
namespace zv_card_search_view_controller {
namespace {

// Blanks at both ends taken away.
std::string trimmed(const std::string& text) {
    // For "  ab " the first kept character is at 2 and the last at 3, so 3 - 2 + 1 = 2 characters
    // are taken.
    const auto first = text.find_first_not_of(" \t\n\r\f\v");
    // Text of blanks alone, or none, has no first character; passing npos on to substr would
    // throw.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\n\r\f\v") - first + 1);
}

}  // namespace
}  // namespace zv_card_search_view_controller

// The offers view is only stored here; loadView builds the screen's view around it. cardSearchView
// does not exist before that, and most methods below use it unchecked, so they must not be called
// on a screen that has not loaded.
std::shared_ptr<CardSearchViewController> CardSearchViewController::make(std::shared_ptr<CardSearchOffersView> offersView) {
    auto controller = std::make_shared<CardSearchViewController>();
    controller->offersView_ = std::move(offersView);
    return controller;
}

void CardSearchViewController::loadView() {
    cardSearchView = CardSearchView::make(offersView_);
    cardSearchView->accessibilityIdentifier = "cardSearchView";
    setView(cardSearchView);
}

// The view, the tables and the bar report to this screen through the delegates and callbacks set
// here. They are in place before the start text is searched at the end.
void CardSearchViewController::viewDidLoad() {
    auto self = std::static_pointer_cast<CardSearchViewController>(shared_from_this());
    cardSearchView->delegate = std::static_pointer_cast<CardSearchViewDelegate>(self);
    cardSearchView->autocompleteView->delegate = std::static_pointer_cast<AutocompleteViewDelegate>(self);
    cardSearchView->searchHistoryView->delegate = std::static_pointer_cast<SearchHistoryViewDelegate>(self);
    // The screen owns the views that keep these callbacks, so a strong pointer in them would keep
    // the screen alive for good.
    std::weak_ptr<CardSearchViewController> weak = self;
    cardSearchView->offersView->onLoadMoreCards = [weak] {
        if (auto me = weak.lock(); me && me->interactor) me->interactor->loadMoreCards();
    };
    // The extra callbacks exist only on this kind of table. Another offers view still gets the
    // load-more callback above.
    if (auto table = std::dynamic_pointer_cast<CardSearchOffersTable>(cardSearchView->offersView)) {
        table->onDownloadImage = [weak](const std::string& url, std::function<void(std::optional<sdk::Image>)> completion) {
            auto me = weak.lock();
            if (me && me->interactor) me->interactor->downloadImage(url, std::move(completion));
            else if (completion) completion(std::nullopt);
        };
        table->onAddToBasket = [weak](const OfferCardsModels::CardViewModel& card, std::optional<std::int64_t> quantity, std::int64_t index) {
            if (auto me = weak.lock()) me->addCardToBasket(card, quantity, index);
        };
        table->onShowProducts = [weak](const OfferCardsModels::CardViewModel& card, std::int64_t index, bool reload) {
            auto me = weak.lock();
            if (!me) return;
            // The flag is set before leaving, because viewDidAppear reads it on the way back to
            // decide whether the results must be fetched again.
            me->shouldReloadCards = reload;
            if (me->router) me->router->routeToOffersList(card, index, me->updateCompletion);
        };
        table->onTryAgain = [weak] {
            if (auto me = weak.lock(); me && me->interactor) me->interactor->reloadCards();
        };
        table->onTryAgainExceeded = [weak] {
            if (auto me = weak.lock(); me && me->cartRouter) me->cartRouter->startAt(me->navigationController(), false);
        };
    }
    navigationBar->delegate = std::static_pointer_cast<CardSearchNavigationDelegate>(self);
    navigationBar->configure(*this);
    if (startSearchText) {
        // The text goes into the field first, as didPressSearch is given no term of its own.
        navigationBar->searchBarTextField->setText(*startSearchText);
        navigationBar->didPressSearch();
    } else {
        cardSearchView->clearContent();
        navigationBar->searchBarTextField->becomeFirstResponder();
    }
}

void CardSearchViewController::viewWillAppear(bool animated) {
    sdk::ViewController::viewWillAppear(animated);
    // Shows the count known so far. With the web basket on, the sync below fetches the current one
    // and the presenter has the badge drawn again.
    displayBasketCount();
    // A basket screen asked the home to open a category: the search gives way to it.
    if (LinkSingleton::shared().hasPendingBasketTarget()) {
        if (auto navigation = navigationController()) navigation->dismiss(true);
    }
    if (ConsultantSingleton::shared().isWebViewBasketEnabled() && interactor) interactor->syncBasket();
}

void CardSearchViewController::viewDidAppear(bool animated) {
    sdk::ViewController::viewDidAppear(animated);
    logEvent("screen_view", {{"screen_name", std::string("Search Results")}});
    // With the web basket on, the refresh runs on every appearance, since that basket is opened
    // without a callback that could set the flag. Otherwise it runs only after something asked for
    // it.
    if (!shouldReloadCards && !ConsultantSingleton::shared().isWebViewBasketEnabled()) return;
    // The filters and the sort are dropped before the labels are updated and the search is sent,
    // because the new search carries neither.
    UserSession::shared().cardSearchFilterOptions.reset();
    ConsultantSingleton::shared().setSelectedSearchSortOption(std::nullopt);
    cardSearchView->updateFilterLabel();
    cardSearchView->updateSortLabel();
    // A term already searched wins over one only typed: suggestions are fetched again only when no
    // search has been made.
    if (searchedTerm) search(*searchedTerm);
    else if (autocompleteTerm && autocompleteInteractor) autocompleteInteractor->fetchSuggestions(*autocompleteTerm);
    shouldReloadCards = false;
}

void CardSearchViewController::viewWillDisappear(bool animated) {
    sdk::ViewController::viewWillDisappear(animated);
    // This also happens when another screen merely covers the search; the next search sets the
    // term again.
    AnalyticsSingleton::shared().term.reset();
}

void CardSearchViewController::viewDidDisappear(bool animated) {
    sdk::ViewController::viewDidDisappear(animated);
    // The search is the root of the navigation controller it was presented in: when that is
    // dismissed the screen is gone as surely as when it leaves a parent.
    auto navigation = navigationController();
    // The filter sheet's model is dropped only when the search is really leaving. Covered by
    // another screen, it keeps the model, which the filter button needs on return.
    if (isMovingFromParent() || isBeingDismissed() || (navigation && navigation->isBeingDismissed()))
        UserSession::shared().cardSearchFilterViewModel.reset();
}

void CardSearchViewController::willMoveToParent(const std::shared_ptr<sdk::ViewController>& parent) {
    sdk::ViewController::willMoveToParent(parent);
    // No parent means the screen is being taken out of its container, not put into one.
    if (!parent) AnalyticsSingleton::shared().term.reset();
}

void CardSearchViewController::didMoveToParent(const std::shared_ptr<sdk::ViewController>& parent) {
    sdk::ViewController::didMoveToParent(parent);
    if (!parent) UserSession::shared().cardSearchFilterViewModel.reset();
}

// A blank term leaves the screen and the earlier results untouched. Otherwise the term is kept as
// typed, its outer blanks included, for later sort, filter and refresh requests.
void CardSearchViewController::search(const std::string& term) {
    if (zv_card_search_view_controller::trimmed(term).empty()) return;
    searchedTerm = term;
    navigationBar->searchBarTextField->resignFirstResponder();
    cardSearchView->clearContent();
    // The skeleton fills the space from here until an answer, empty state or error replaces it.
    cardSearchView->contentStack->addArrangedSubview(cardSearchView->skeletonView);
    Shimmer::startShimmer(*cardSearchView);
    // A new term starts at page 1 and asks for fresh filter data. Passing no filters also clears
    // the session's filter options, as searchCards stores what it is given.
    if (interactor) interactor->searchCards(term, 1, std::nullopt, std::nullopt, true);
    AnalyticsSingleton::shared().term = term;
    logEvent("search", {{"search_term", term}});
}

void CardSearchViewController::showSearchHistory() {
    auto& consultant = ConsultantSingleton::shared();
    const auto terms = consultant.searchHistory();
    // When history is switched off, not loaded or empty, the content stays as it is instead of
    // giving way to an empty list.
    if (!consultant.isSearchHistoryEnabled() || !terms || terms->empty()) return;
    // The terms are set before the reload, which draws the rows from them.
    cardSearchView->searchHistoryView->terms = terms;
    cardSearchView->searchHistoryView->searchHistoryTable->reloadData();
    cardSearchView->clearContent();
    cardSearchView->contentStack->addArrangedSubview(cardSearchView->searchHistoryView);
}

void CardSearchViewController::openBasket() {
    if (router) {
        std::weak_ptr<CardSearchViewController> weak = std::static_pointer_cast<CardSearchViewController>(shared_from_this());
        auto changed = [weak] {
            if (auto me = weak.lock()) me->basketDidChange();
        };
        // The web basket is checked first, so it wins when both settings are on. It gets no change
        // callback; viewWillAppear and viewDidAppear do the refreshing in that mode.
        if (ConsultantSingleton::shared().isWebViewBasketEnabled()) {
            if (cartRouter) cartRouter->startAt(navigationController(), true);
        } else if (ConsultantSingleton::shared().isUnifiedBasketsEnabled()) {
            router->routeToUnifiedBasket(changed);
        } else {
            router->routeToBasket(changed);
        }
    }
    // Logged for each tap, even if no router was there to open a basket.
    logEvent("select_content", {{"content_type", std::string("showcase - icon Bag")},
                                {"category", std::string("showcase")},
                                {"action", std::string("select icon")},
                                {"label", std::string("Bag")}});
}

// The opener is told at once, but the search waits for its next viewDidAppear before fetching
// again, as it may still be covered by the basket.
void CardSearchViewController::basketDidChange() {
    if (updateCompletion) updateCompletion();
    shouldReloadCards = true;
}

void CardSearchViewController::didPressBack() {
    // The chosen sort lives in shared state and would otherwise carry over to the next time the
    // search is opened.
    ConsultantSingleton::shared().setSelectedSearchSortOption(std::nullopt);
    logEvent("clicked_return", {{"content_type", std::string("showcase - autosuggest - return")},
                                {"category", std::string("autosuggest")},
                                {"action", std::string("clicked return")}});
    // Closing the navigation controller takes the whole search with it; the screen dismisses
    // itself only when it has none.
    if (auto navigation = navigationController()) navigation->dismiss(false);
    else dismiss(false);
}

void CardSearchViewController::didPressBasket() { openBasket(); }

void CardSearchViewController::didEmptyTerm() { showSearchHistory(); }

void CardSearchViewController::didChangeTerm(const std::optional<std::string>& term) {
    const std::string text = term.value_or("");
    // Kept for the more-results button and for the refresh in viewDidAppear. A missing term stays
    // missing here, while the suggestions and the events get an empty text.
    autocompleteTerm = term;
    if (autocompleteInteractor) autocompleteInteractor->fetchSuggestions(text);
    logEvent("view_content", {{"content_type", std::string("showcase - autosuggest - view suggest")},
                              {"search_term", text},
                              {"category", std::string("autosuggest")},
                              {"action", std::string("viewAutosuggest")},
                              {"label", text}});
    AnalyticsSingleton::shared().logAutosuggestItemList("autosuggest", text);
}

void CardSearchViewController::didSearch(const std::string& term) { search(term); }

void CardSearchViewController::didClearTerm(const std::string& term) {
    cardSearchView->clearContent();
    logEvent("view_content", {{"content_type", std::string("showcase - autosuggest - clear search term")},
                              {"search_term", term},
                              {"category", std::string("autosuggest")},
                              {"action", std::string("select clear search term")},
                              {"label", term}});
}

void CardSearchViewController::cardSearchViewDidTapTryAgain() {
    if (interactor) interactor->reloadCards();
}

void CardSearchViewController::cardSearchViewDidTapFilter() {
    if (!router) return;
    auto self = std::static_pointer_cast<CardSearchViewController>(shared_from_this());
    // The sheet is given the model that the last handled answer left in the session. The screen
    // keeps only a weak pointer to it, used to end its loading state when results arrive.
    filterViewController_ = FilterViewController::present(self, UserSession::shared().cardSearchFilterViewModel, VizDS::AvailableTheme::neutral,
                                                          std::static_pointer_cast<FilterViewControllerDelegate>(self));
}

void CardSearchViewController::cardSearchViewDidTapSort() {
    const auto options = ConsultantSingleton::shared().searchSortOptions();
    // There is nothing to offer until a search answer has brought sort options.
    if (!options || !router) return;
    auto self = std::static_pointer_cast<CardSearchViewController>(shared_from_this());
    SortOptionsViewController::present(self, *options, showcaseTheme(),
                                       std::static_pointer_cast<SortOptionsViewControllerDelegate>(self));
}

void CardSearchViewController::searchHistoryViewDidSelect(const std::string& term) {
    // A term from the history starts without the filters of the earlier search, and the label is
    // updated to say so.
    UserSession::shared().cardSearchFilterOptions.reset();
    cardSearchView->updateFilterLabel();
    navigationBar->searchBarTextField->setText(term);
    navigationBar->didPressSearch();
}

void CardSearchViewController::searchHistoryViewDidTapClear() {
    if (interactor) interactor->cleanSearchHistory();
}

void CardSearchViewController::displayCards(const CardSearchModels::ViewModel& viewModel) {
    // Used for page 1, where the view is set up as a whole; later pages go through
    // displayMoreCards.
    cardSearchView->showCards(viewModel);
    endFilterLoading();
}

void CardSearchViewController::displayMoreCards(const CardSearchModels::ViewModel& viewModel) {
    auto& analytics = AnalyticsSingleton::shared();
    // The cards and category are stored before logSearchItemList is called below. It takes no
    // arguments, so setting them later would log the page before.
    analytics.cards = viewModel.offersViewModel.rawCards;
    analytics.category = viewModel.offersViewModel.category;
    cardSearchView->configureContent(viewModel.showTotalItensInSearch);
    Shimmer::stopShimmer(*cardSearchView);
    cardSearchView->skeletonView->removeFromSuperview();
    cardSearchView->offersView->configure(viewModel.offersViewModel, VizDS::AvailableTheme::neutral, false);
    analytics.logSearchItemList();
    endFilterLoading();
}

void CardSearchViewController::displayEmptyState() {
    cardSearchView->show(cardSearchView->emptyView);
    // Empty results and errors end the sheet's loading just as cards do; without this a filter
    // that finds nothing would leave the sheet loading.
    endFilterLoading();
}

void CardSearchViewController::displayError() {
    cardSearchView->show(cardSearchView->errorView);
    endFilterLoading();
}

void CardSearchViewController::displaySearchHistoryCleaned() { cardSearchView->searchHistoryView->removeFromSuperview(); }

// The badge is built anew each time and reads the shared count, so whoever changes the basket must
// store the count before calling this.
void CardSearchViewController::displayBasketCount() {
    basketBadge = VizDS::ui::VizBadge::make(VizDS::ui::VizBadge::Style::number, 0, VizDS::AvailableTheme::onPrimary);
    basketBadge->configure(basketBadgeCount());
    basketBadge->accessibilityIdentifier = "appBarBasketButtonBadge";
    navigationBar->basketButton->configureBadge(basketBadge);
}

void CardSearchViewController::displaySuggestions(const AutocompleteModels::ViewModel& viewModel) {
    // A term that suggests nothing says so, as a search that finds nothing does, rather than
    // leaving the earlier term's suggestions under a term they do not match.
    if (viewModel.results.data.empty()) {
        cardSearchView->show(cardSearchView->emptyView);
        return;
    }
    cardSearchView->showSuggestions(viewModel.moreResultsButton.isHidden, viewModel.results.data, viewModel.results.isHidden);
}

// A failed suggestion request shows no error view. The content is cleared so that suggestions for
// an earlier term do not stay up.
void CardSearchViewController::displaySuggestionsError() { cardSearchView->clearContent(); }

void CardSearchViewController::displayAddToBasketError() {
    // The rows are drawn again from the table's data, as the failed request changed no card.
    cardSearchView->autocompleteView->tableView->reloadData();
    showAddToBasketError();
}

void CardSearchViewController::displayErrorData(const ErrorData& errorData) {
    ShowcaseDialog::showAddToBasketError(errorData, std::static_pointer_cast<sdk::ViewController>(shared_from_this()));
}

// The index must be the one the card was added with, as it picks the row to replace. The opener is
// told too, since its own basket count or cards may be out of date.
void CardSearchViewController::displayUpdatedCard(const AutocompleteModels::ViewModel::Card& card, std::int64_t index) {
    displayBasketCount();
    cardSearchView->autocompleteView->update(card, index);
    if (updateCompletion) updateCompletion();
    showSnackbar(card.message);
}

void CardSearchViewController::addToBasket(const AutocompleteModels::ViewModel::Card& card, std::int64_t quantity, std::int64_t index) {
    std::weak_ptr<CardSearchViewController> weak = std::static_pointer_cast<CardSearchViewController>(shared_from_this());
    // One step serves both cases: it runs at once for a card in stock and is handed to the dialog
    // otherwise. It holds the screen weakly, so a step run after the screen has closed does
    // nothing.
    auto next = [weak, card, quantity, index] {
        auto me = weak.lock();
        if (me && me->autocompleteInteractor) me->autocompleteInteractor->addToBasket(card, quantity, index);
    };
    if (!card.isStockUnavailable) return next();
    ShowcaseDialog::showStockUnavailable(std::static_pointer_cast<sdk::ViewController>(shared_from_this()), next);
}

void CardSearchViewController::didTapMoreResults() {
    // Turns the typed term into a full search. With no term the text is empty and search returns
    // without doing anything.
    search(autocompleteTerm.value_or(""));
    shouldReloadCards = true;
}

// The result says whether a request was sent. Without a searched term the options are still
// stored, but false is returned, as no answer would come to end the sheet's loading.
bool CardSearchViewController::filterViewController(FilterViewController&, const std::optional<FilterOptions>& filterOptions) {
    UserSession::shared().cardSearchFilterOptions = filterOptions;
    cardSearchView->updateFilterLabel();
    if (!searchedTerm || !interactor) return false;
    const auto chosen = ConsultantSingleton::shared().selectedSearchSortOption();
    // The chosen sort is sent along, so filtering does not undo it, and the listing starts again
    // at page 1 because the old pages belong to the old filters.
    interactor->searchCards(*searchedTerm, 1, chosen ? std::optional(chosen->id) : std::nullopt, filterOptions, std::nullopt);
    return true;
}

void CardSearchViewController::sortOptionsViewController(SortOptionsViewController&, const SortOptionsModels::ViewModel::SortOption& option) {
    auto& consultant = ConsultantSingleton::shared();
    // Picking the sort already chosen sends nothing. An option that is only marked by default has
    // not been chosen, so picking it does start a search.
    if (const auto chosen = consultant.selectedSearchSortOption(); chosen && chosen->id == option.id) return;
    consultant.setSelectedSearchSortOption(option);
    if (!searchedTerm) return;
    cardSearchView->updateSortLabel();
    cardSearchView->clearContent();
    cardSearchView->contentStack->addArrangedSubview(cardSearchView->skeletonView);
    Shimmer::startShimmer(*cardSearchView);
    // The session's filters go with the new order, so sorting keeps them. The page is 1 again,
    // since another order changes what each page holds.
    if (interactor) interactor->searchCards(*searchedTerm, 1, option.id, UserSession::shared().cardSearchFilterOptions, std::nullopt);
}

void CardSearchViewController::displayAddToBasketError(const std::string&) {
    showAddToBasketError();
    // Reloading draws the cards again from their unchanged data after the failed update.
    if (auto table = std::dynamic_pointer_cast<CardSearchOffersTable>(cardSearchView->offersView)) table->offersView->offersTableView->reloadData();
}

void CardSearchViewController::displayUpdatedCard(const OfferCardsModels::CardViewModel& card, std::int64_t index) {
    displayBasketCount();
    // Only the card at this index is replaced, so the rest of the listing and its loaded pages
    // stay as they are.
    if (auto table = std::dynamic_pointer_cast<CardSearchOffersTable>(cardSearchView->offersView)) table->offersView->reloadCard(index, card);
    if (updateCompletion) updateCompletion();
    showSnackbar(card.message);
}

void CardSearchViewController::addCardToBasket(const OfferCardsModels::CardViewModel& card, std::optional<std::int64_t> quantity,
                                               std::int64_t index) {
    std::weak_ptr<CardSearchViewController> weak = std::static_pointer_cast<CardSearchViewController>(shared_from_this());
    auto next = [weak, card, quantity, index] {
        auto me = weak.lock();
        // A card that passes no quantity is sent as 0.
        if (me && me->cardInteractor) me->cardInteractor->updateBasket(card, quantity.value_or(0), index);
    };
    if (!card.showStockUnavailable) return next();
    ShowcaseDialog::showStockUnavailable(std::static_pointer_cast<sdk::ViewController>(shared_from_this()), next);
}

void CardSearchViewController::endFilterLoading() {
    // Does nothing when no sheet was opened or the sheet is already gone, so each result display
    // can call it without checking.
    if (auto sheet = filterViewController_.lock()) sheet->filterView->hideLoading();
}

// Shared by the suggestion list and the offers table, whose failures show the same texts.
void CardSearchViewController::showAddToBasketError() {
    ShowcaseDialog::show(localizedShowcase("addToBasketTitleError"), localizedShowcase("addToBasketBodyError"),
                         localizedShowcase("addToBasketButtonTitleError"), std::static_pointer_cast<sdk::ViewController>(shared_from_this()));
}

void CardSearchViewController::showSnackbar(const std::optional<std::string>& message) {
    auto snackbar = CustomSnackbar::make(VizDS::ui::VizSnackbar::SnackbarColor::success());
    snackbar->snackbarPosition = CustomSnackbar::SnackbarPosition::top;
    snackbar->isAutoDismiss = true;
    // The bar is shown even without a message, with an empty title.
    snackbar->titleLabel->setText(message.value_or(""));
    snackbar->titleIconImageView->setIcon(VizDSIcons::getIcon(73));
    snackbar->show();
}

// The screen's own events pass through here; the item lists are logged by AnalyticsSingleton
// instead.
void CardSearchViewController::logEvent(const std::string& name, sdk::PropertyDictionary parameters) {
    VirazEdad::AnalyticsProvider::shared().logEvent(name, parameters);
}

}  // namespace VizShowcase
