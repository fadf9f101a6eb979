// CardSearchViewController.h — the product search screen: the search bar, the history, the
// suggestions while typing, the pages of results, the filter and sort sheets, the basket badge,
// and the analytics of each step.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <VirazEdad/Router.h>
#include <sdk/ui/ViewController.h>

#include "Autocomplete/AutocompleteInteractor.h"
#include "Cards/CardInteractor.h"
#include "CardSearch/CardSearchInteractor.h"
#include "Filter/FilterViewController.h"
#include "Sort/SortOptionsViewController.h"
#include "Views/CardSearchNavigation.h"
#include "Views/CardSearchView.h"

namespace VizShowcase {

// The navigation the search screen asks of the showcase's router.
class CardSearchRouting {
public:
    virtual ~CardSearchRouting() = default;
    virtual void routeToBasket(std::function<void()> updateCompletion) = 0;
    virtual void routeToUnifiedBasket(std::function<void()> updateCompletion) = 0;
    virtual void routeToOffersList(const OfferCardsModels::CardViewModel& card, std::int64_t index, std::function<void()> updateCompletion) = 0;
};

class CardSearchViewController final : public sdk::ViewController,
                                       public CardSearchNavigationDelegate,
                                       public CardSearchViewDelegate,
                                       public SearchHistoryViewDelegate,
                                       public CardSearchViewControllerProtocol,
                                       public AutocompleteViewControllerProtocol,
                                       public AutocompleteViewDelegate,
                                       public FilterViewControllerDelegate,
                                       public SortOptionsViewControllerDelegate,
                                       public CardViewControllerProtocol {
public:
    static std::shared_ptr<CardSearchViewController> make(std::shared_ptr<CardSearchOffersView> offersView = nullptr);

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // Leaving for good, by whatever way (its back button, the basket asking the home to open a
    // category, a container that drops it): the search term of the analytics and the search's
    // filter view model go with it.
    void viewDidDisappear(bool animated) override;
    void willMoveToParent(const std::shared_ptr<sdk::ViewController>& parent) override;
    void didMoveToParent(const std::shared_ptr<sdk::ViewController>& parent) override;

    // Searches a submitted term: nothing for blanks only; the term is sent as typed.
    void search(const std::string& term);
    void showSearchHistory();
    void openBasket();

    void didPressBack() override;
    void didPressBasket() override;
    void didEmptyTerm() override;
    void didChangeTerm(const std::optional<std::string>& term) override;
    void didSearch(const std::string& term) override;
    void didClearTerm(const std::string& term) override;

    void cardSearchViewDidTapTryAgain() override;
    void cardSearchViewDidTapFilter() override;
    void cardSearchViewDidTapSort() override;

    void searchHistoryViewDidSelect(const std::string& term) override;
    void searchHistoryViewDidTapClear() override;

    void displayCards(const CardSearchModels::ViewModel& viewModel) override;
    void displayMoreCards(const CardSearchModels::ViewModel& viewModel) override;
    void displayEmptyState() override;
    void displayError() override;
    void displaySearchHistoryCleaned() override;
    void displayBasketCount() override;

    void displaySuggestions(const AutocompleteModels::ViewModel& viewModel) override;
    void displaySuggestionsError() override;
    void displayAddToBasketError() override;
    void displayErrorData(const ErrorData& errorData) override;
    void displayUpdatedCard(const AutocompleteModels::ViewModel::Card& card, std::int64_t index) override;

    void addToBasket(const AutocompleteModels::ViewModel::Card& card, std::int64_t quantity, std::int64_t index) override;
    void didTapMoreResults() override;

    // The results' cards: an add or update failed, or changed a card.
    void displayAddToBasketError(const std::string& message) override;
    void displayUpdatedCard(const OfferCardsModels::CardViewModel& card, std::int64_t index) override;
    // A result card asked to go into the basket (after the stock dialog when it says so).
    void addCardToBasket(const OfferCardsModels::CardViewModel& card, std::optional<std::int64_t> quantity, std::int64_t index);

    bool filterViewController(FilterViewController& controller, const std::optional<FilterOptions>& filterOptions) override;
    void sortOptionsViewController(SortOptionsViewController& controller, const SortOptionsModels::ViewModel::SortOption& option) override;

    const std::string categoryLabel = "search results";
    std::shared_ptr<CardSearchView> cardSearchView;
    std::shared_ptr<CardSearchNavigation> navigationBar = CardSearchNavigation::make();
    std::shared_ptr<VirazEdad::CartRouterDelegate> cartRouter = VirazEdad::Router::shared().cart();
    std::optional<std::string> autocompleteTerm;
    std::optional<std::string> searchedTerm;
    bool shouldReloadCards = false;
    std::weak_ptr<FilterViewController> filterViewController_;
    std::shared_ptr<AutocompleteInteractorProtocol> autocompleteInteractor;
    std::shared_ptr<CardSearchInteractorProtocol> interactor;
    std::shared_ptr<CardInteractorProtocol> cardInteractor;
    std::shared_ptr<CardSearchRouting> router;
    std::optional<std::string> startSearchText;
    std::optional<Category> selectedCategory;
    std::function<void()> updateCompletion;
    std::shared_ptr<VizDS::ui::VizBadge> basketBadge;

private:
    void endFilterLoading();
    void showAddToBasketError();
    void showSnackbar(const std::optional<std::string>& message);
    void basketDidChange();
    void logEvent(const std::string& name, sdk::PropertyDictionary parameters);
    std::shared_ptr<CardSearchOffersView> offersView_;
};

}  // namespace VizShowcase
