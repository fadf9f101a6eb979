// CardSearchView.h — the search screen's root view: a scrolling column holding one content
// group at a time (history, suggestions, loading skeleton, results, empty or error), the results'
// total line and its filter and sort buttons.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <VizDS/Components.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Label.h>

#include "CardSearch/CardSearchModels.h"
#include "Views/AutocompleteView.h"
#include "Views/CardSkeletonView.h"
#include "Views/GenericEmptyView.h"
#include "Views/GenericErrorView.h"
#include "Views/SearchHistoryView.h"

namespace VizShowcase {

class CardSearchViewDelegate {
public:
    virtual ~CardSearchViewDelegate() = default;
    virtual void cardSearchViewDidTapTryAgain() = 0;
    virtual void cardSearchViewDidTapFilter() = 0;
    virtual void cardSearchViewDidTapSort() = 0;
};

// What the results column needs of the offer-card table that shows the cards.
class CardSearchOffersView : public sdk::View {
public:
    virtual void removeAllCards() = 0;
    // Shows the page: after the cards already shown, or instead of them with `shouldReset`.
    virtual void configure(const CardSearchModels::OffersViewModel& viewModel, VizDS::AvailableTheme theme, bool shouldReset) = 0;
    std::function<void()> onLoadMoreCards;
};

// The cards of the results as plain rows with the load-more button; the screen takes the
// offer-card table instead once it is given one.
class CardSearchResultsList final : public CardSearchOffersView {
public:
    static std::shared_ptr<CardSearchResultsList> make();
    void removeAllCards() override;
    void configure(const CardSearchModels::OffersViewModel& viewModel, VizDS::AvailableTheme theme, bool shouldReset) override;
    std::vector<Card> cards;
    std::shared_ptr<sdk::StackView> rows;
    std::shared_ptr<VizDS::ui::VizButton> loadMoreButton;
};

class CardSearchSkeletonView final : public sdk::View {
public:
    static std::shared_ptr<CardSearchSkeletonView> make();
    std::shared_ptr<sdk::StackView> contentStackView;
    std::vector<std::shared_ptr<CardSkeletonView>> cardSkeletons;
};

class CardSearchView final : public sdk::View {
public:
    // The results take the given table (the plain results list without one).
    static std::shared_ptr<CardSearchView> make(std::shared_ptr<CardSearchOffersView> offersView = nullptr);

    void clearContent();
    void configureContent(bool showsTotal);
    void showCards(const CardSearchModels::ViewModel& viewModel);
    void showSuggestions(bool hidesMoreResults, const std::vector<AutocompleteModels::ViewModel::Card>& data, bool hidesTable);
    // Replaces the column's content with one view (the empty or the error view).
    void show(const std::shared_ptr<sdk::View>& group);
    void updateFilterLabel();
    void updateSortLabel();
    void filterButtonTap();
    void orderButtonTap();
    bool holds(const std::shared_ptr<sdk::View>& group) const;

    std::weak_ptr<CardSearchViewDelegate> delegate;
    std::shared_ptr<sdk::ScrollView> scrollView;
    std::shared_ptr<sdk::StackView> contentStack, labelStack, optionsStackView;
    std::shared_ptr<sdk::Label> resultLabel, filterOptionsLabel, sortOptionsLabel;
    std::shared_ptr<sdk::View> separator, filterOptionsView, sortOptionsView;
    std::shared_ptr<VizDS::ui::VizButton> filterOptionsButton, sortOptionsButton;
    std::shared_ptr<CardSearchOffersView> offersView;
    std::shared_ptr<GenericErrorView> errorView;
    std::shared_ptr<GenericEmptyView> emptyView;
    std::shared_ptr<CardSearchSkeletonView> skeletonView;
    std::shared_ptr<AutocompleteView> autocompleteView;
    std::shared_ptr<SearchHistoryView> searchHistoryView;

private:
    void setupViews();
    std::shared_ptr<sdk::View> optionView(const char* identifier, const char* tapAreaIdentifier, const char* labelIdentifier,
                                          const char* titleKey, const char* icon, std::shared_ptr<sdk::Label>& label,
                                          std::shared_ptr<VizDS::ui::VizButton>& button, std::function<void()> tap);
};

}  // namespace VizShowcase
