// AutocompleteInteractor.cpp — the autocomplete query and the basket mutations of a row.
#include "Autocomplete/AutocompleteInteractor.h"

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/JSON.h>

#include "Analytics/AnalyticsSingleton.h"
#include "Models/CardViewModel.h"

namespace VizShowcase {

// Sends the suggestion query and the basket mutations through the workers, then brings their
// answers back to the main queue and hands the outcome to the presenter. A suggestion answer is
// matched to its term by a generation number, while a basket answer carries its own copy of the
// row and its index. Callbacks hold the interactor weakly, so an answer that arrives after it is
// gone is dropped. The object must therefore be owned by a shared_ptr, or weak_from_this gives an
// empty pointer and no answer is handled.
AutocompleteInteractor::AutocompleteInteractor(std::shared_ptr<AutocompleteWorkerProtocol> autocompleteWorker,
                                               std::shared_ptr<AddToBasketMutationWorkerProtocol> addToBasketMutationWorker,
                                               std::shared_ptr<UpdateBasketProductWorkerProtocol> updateBasketProductWorker,
                                               std::shared_ptr<AutocompletePresenterProtocol> presenter, std::optional<std::int64_t> cycle,
                                               ConsultantSingleton& consultant)
    : autocompleteWorker_(std::move(autocompleteWorker)),
      addToBasketMutationWorker_(std::move(addToBasketMutationWorker)),
      updateBasketProductWorker_(std::move(updateBasketProductWorker)),
      presenter_(std::move(presenter)),
      cycle_(cycle),
      consultant_(consultant) {}

void AutocompleteInteractor::fetchSuggestions(const std::string& term) {
    // Typing "ba" and then "bat" takes generations 1 and 2; when the answer to 1 arrives,
    // generation_ is already 2 and handleSuggestions ignores it.
    const std::uint64_t generation = ++generation_;
    // A missing cycle is sent as 0 here, whereas addToBasket refuses to run without one.
    AutocompleteRequest request(AutocompleteModels::Request{cycle_.value_or(0), term, size});
    // The background block gets its own reference to the worker, so it never reads a member off
    // the main queue and the worker outlives the interactor if need be.
    auto worker = autocompleteWorker_;
    std::weak_ptr<AutocompleteInteractor> weak = weak_from_this();
    sdk::DispatchQueue::global().async([worker, request = std::move(request), weak, generation]() mutable {
        if (!worker) return;
        worker->execute(std::move(request), [weak, generation](AutocompleteWorker::Result result) {
            // generation_ has no lock; comparing it on the main queue, where fetchSuggestions
            // increments it, is what keeps the two from racing.
            sdk::DispatchQueue::main().async([weak, generation, result = std::move(result)] {
                if (auto self = weak.lock()) self->handleSuggestions(generation, result);
            });
        });
    });
    // The term is recorded without waiting for the answer, so it stays set when the query fails.
    searchedTerm_ = term;
    AnalyticsSingleton::shared().term = term;
}

void AutocompleteInteractor::handleSuggestions(std::uint64_t generation, const AutocompleteWorker::Result& result) {
    // Only the latest term's answer fills the list: an earlier term's answer arriving late would
    // show suggestions that do not match the term in the bar.
    if (generation != generation_) return;
    if (!result) return presenter_->presentError(std::string(VirazEdad::errorDescription(result.error())));
    presenter_->presentSuggestions(result.value().data.autocompleteSearch.cards);
}

void AutocompleteInteractor::addToBasket(const AutocompleteModels::ViewModel::Card& card, std::int64_t quantity, std::int64_t index) {
    const auto cartId = consultant_.cartId();
    // Both mutations need a cart id and a cycle. When either is missing, the call ends with
    // cardViewModel_ unchanged and the presenter not called.
    if (!cartId || !cycle_) return;
    AutocompleteModels::ViewModel::Card sent = card;
    // A row holding 2 that is set to 5 travels with previousQuantity 2 and quantity 5, the pair
    // presentProductUpdated puts in its message.
    sent.previousQuantity = card.quantity;
    sent.quantity = quantity;
    cardViewModel_ = sent;
    // Each answer shows the row its own request sent, not the last one sent: two adds from two
    // rows in quick succession would otherwise put one product's row in the other's place.

    const std::string version(consultant_.isUnifiedBasketsEnabled() ? unifiedVersion : separateVersion);
    std::weak_ptr<AutocompleteInteractor> weak = weak_from_this();
    if (card.isUpdate) {
        UpdateBasketProductsModels::Request variables{*cartId, {}, card.context, *cycle_, version};
        // Each product of the card gets the same new quantity. A product without an item id is
        // identified by its code written as text.
        for (const auto& product : card.products)
            variables.products.push_back({product.itemId.value_or(std::to_string(product.code)), quantity});
        if (!updateBasketProductWorker_) return;
        updateBasketProductWorker_->execute(UpdateBasketProducts(std::move(variables)),
                                            [weak, sent, index](UpdateBasketProductWorker::Result result) {
                                                sdk::DispatchQueue::main().async([weak, sent, index, result = std::move(result)] {
                                                    if (auto self = weak.lock()) self->handleUpdated(result, sent, index);
                                                });
                                            });
        return;
    }
    AddToBasketModels::Request variables{*cartId, {}, card.context, *cycle_, version};
    // An add identifies products by code alone and, as in the update, gives each the full
    // quantity: a card of two products with quantity 3 asks for 3 of each.
    for (const auto& product : card.products) variables.input.push_back({product.code, quantity});
    if (!addToBasketMutationWorker_) return;
    addToBasketMutationWorker_->execute(AddToBasketMutation(std::move(variables)), [weak, sent, index](AddToBasketMutationWorker::Result result) {
        sdk::DispatchQueue::main().async([weak, sent, index, result = std::move(result)] {
            if (auto self = weak.lock()) self->handleAdded(result, sent, index);
        });
    });
}

// A failed request and an answer carrying error data both end before the badge and the row change;
// only an answer with totals confirms the add.
void AutocompleteInteractor::handleAdded(const AddToBasketMutationWorker::Result& result, const AutocompleteModels::ViewModel::Card& card,
                                         std::int64_t index) {
    if (!result) return presenter_->presentAddToBasketError(std::string(VirazEdad::errorDescription(result.error())));
    const auto& totals = result.value().data.basketProducts;
    if (totals && totals->errorData) return presenter_->presentErrorData(*totals->errorData);
    // An answer without totals says nothing of the basket: the last known count stays, rather
    // than a badge of 0 over a basket that still holds products.
    if (!totals) return;
    setBasketBadgeCount(totals->total);
    presenter_->presentProductAdded(TotalBasketProducts{totals->total, std::nullopt, std::nullopt}, card, index);
}

// Warning data stops the update as error data stops an add: the badge and the row stay as they
// were. The confirmation needs no totals, because the presenter builds its message from the
// quantities in the card.
void AutocompleteInteractor::handleUpdated(const UpdateBasketProductWorker::Result& result, const AutocompleteModels::ViewModel::Card& card,
                                           std::int64_t index) {
    if (!result) return presenter_->presentAddToBasketError(std::string(VirazEdad::errorDescription(result.error())));
    const auto& section = result.value().data.updateBasketProducts;
    if (section.warningData) return presenter_->presentErrorData(*section.warningData);
    setBasketBadgeCount(section.totalProducts.value_or(0));
    presenter_->presentProductUpdated(card, index);
}

}  // namespace VizShowcase
