// CardSearchPresenter.cpp — the results' view models, the search sort options, the pictures.
#include "CardSearch/CardSearchPresenter.h"

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/media/ImageDecoder.h>

#include "Foundation/Localization.h"
#include "Models/ConsultantSingleton.h"

namespace VizShowcase {

// Turns a page of search results into the model the screen draws, and passes each outcome on to
// the screen. Models are built at the time of the call and then queued for the main queue, so the
// screen gets a snapshot. Sort options go to the consultant state instead, and pictures go
// straight to their completion.
CardSearchModels::ViewModel CardSearchConverter::viewModel(const CardSearchModels::CardPage& page) {
    CardSearchModels::ViewModel model;
    auto& offers = model.offersViewModel;
    offers.cards = OfferCardsConverter::viewModels(page.section.cards);
    offers.rawCards = page.section.cards;
    offers.isLastPage = page.isLastPage;
    // On page 3 of 3 isLastPage is true and hides the button; on page 2 of 3 it stays visible.
    offers.loadMoreButton = Button{localizedShowcase("loadMoreButton"), page.isLastPage, true};
    offers.category = Category{"", "search results", std::string()};
    model.total = page.section.totalItens;
    model.searchHistory = page.section.searchHistory;
    model.filterData = page.section.filterData;
    model.showTotalItensInSearch = ConsultantSingleton::shared().isSearchTotalItensEnabled();
    return model;
}

// Both the presenter and the screen are looked up again when the queued call runs, so a call for a
// closed screen does nothing. The locked pointer keeps the screen alive while the call uses it.
template <class Call>
void CardSearchPresenter::onMain(Call call) {
    std::weak_ptr<CardSearchPresenter> weak = weak_from_this();
    sdk::DispatchQueue::main().async([weak, call = std::move(call)] {
        auto self = weak.lock();
        if (!self) return;
        if (auto screen = self->viewController.lock()) call(*screen);
    });
}

void CardSearchPresenter::presentCards(const CardSearchModels::CardPage& response) {
    onMain([model = CardSearchConverter::viewModel(response)](CardSearchViewControllerProtocol& screen) { screen.displayCards(model); });
}

void CardSearchPresenter::presentMoreCards(const CardSearchModels::CardPage& response) {
    onMain([model = CardSearchConverter::viewModel(response)](CardSearchViewControllerProtocol& screen) { screen.displayMoreCards(model); });
}

void CardSearchPresenter::presentEmptyState() {
    onMain([](CardSearchViewControllerProtocol& screen) { screen.displayEmptyState(); });
}

void CardSearchPresenter::presentError() {
    onMain([](CardSearchViewControllerProtocol& screen) { screen.displayError(); });
}

void CardSearchPresenter::presentSortOptions(const std::vector<SortOption>& options) {
    auto& consultant = ConsultantSingleton::shared();
    const auto chosen = consultant.selectedSearchSortOption();
    const std::string chosenId = chosen ? chosen->id : std::string();
    std::vector<SortOptionsModels::ViewModel::SortOption> marked;
    marked.reserve(options.size());
    for (const auto& option : options) marked.push_back({option.id, Label{option.label, false, std::nullopt}, option.id == chosenId});
    // With options a, b and c and b chosen, only b is marked. With no choice a is marked, but it
    // is not stored as the chosen sort. A chosen id missing from the list marks none.
    if (!marked.empty() && !chosen) marked.front().selected = true;
    consultant.setSearchSortOptions(std::move(marked));
}

void CardSearchPresenter::presentSearchHistoryCleaned() {
    // Cleared again although the interactor did so when it sent the mutation, because a search
    // answered in between may have stored terms anew.
    ConsultantSingleton::shared().setSearchHistory(std::nullopt);
    onMain([](CardSearchViewControllerProtocol& screen) { screen.displaySearchHistoryCleaned(); });
}

void CardSearchPresenter::presentBasketCount() {
    onMain([](CardSearchViewControllerProtocol& screen) { screen.displayBasketCount(); });
}

void CardSearchPresenter::presentImage(const sdk::Data& data, ImageCompletion completion) {
    // Does not go through onMain, so the completion runs even when the presenter or screen is
    // gone. Bytes that cannot be decoded give it an empty picture.
    sdk::DispatchQueue::main().async([data, completion = std::move(completion)] {
        if (completion) completion(sdk::ImageDecoder::decode(data));
    });
}

}  // namespace VizShowcase
