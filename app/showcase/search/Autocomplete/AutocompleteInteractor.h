// AutocompleteInteractor.h — the suggestions for a typed term, and putting a suggestion's
// products into the basket (or changing their quantity) from its row.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Autocomplete/AutocompletePresenter.h"
#include "Models/ConsultantSingleton.h"
#include "Network/MutationWorker.h"
#include "Network/QueryWorker.h"

namespace VizShowcase {

class AutocompleteInteractorProtocol {
public:
    virtual ~AutocompleteInteractorProtocol() = default;
    virtual void fetchSuggestions(const std::string& term) = 0;
    virtual void addToBasket(const AutocompleteModels::ViewModel::Card& card, std::int64_t quantity, std::int64_t index) = 0;
};

// Called on the main queue. Every answer is handled on the main queue, where the shared state
// (basket count) is written: an answer for a term that a later call replaced is dropped, and an
// add or update answer shows the row of its own call at its own index.
class AutocompleteInteractor final : public AutocompleteInteractorProtocol, public std::enable_shared_from_this<AutocompleteInteractor> {
public:
    static constexpr std::int64_t defaultSize = 5;
    static constexpr std::string_view unifiedVersion = "v2";
    static constexpr std::string_view separateVersion = "v1";

    AutocompleteInteractor(std::shared_ptr<AutocompleteWorkerProtocol> autocompleteWorker,
                           std::shared_ptr<AddToBasketMutationWorkerProtocol> addToBasketMutationWorker,
                           std::shared_ptr<UpdateBasketProductWorkerProtocol> updateBasketProductWorker,
                           std::shared_ptr<AutocompletePresenterProtocol> presenter, std::optional<std::int64_t> cycle,
                           ConsultantSingleton& consultant = ConsultantSingleton::shared());

    void fetchSuggestions(const std::string& term) override;
    void addToBasket(const AutocompleteModels::ViewModel::Card& card, std::int64_t quantity, std::int64_t index) override;

    const std::int64_t size = defaultSize;
    const std::string& searchedTerm() const { return searchedTerm_; }
    // The row of the latest add or update that was sent, with its previous and new quantity.
    const std::optional<AutocompleteModels::ViewModel::Card>& cardViewModel() const { return cardViewModel_; }
    const std::optional<std::int64_t>& cycle() const { return cycle_; }
    const std::shared_ptr<AutocompletePresenterProtocol>& presenter() const { return presenter_; }

private:
    void handleSuggestions(std::uint64_t generation, const AutocompleteWorker::Result& result);
    void handleAdded(const AddToBasketMutationWorker::Result& result, const AutocompleteModels::ViewModel::Card& card, std::int64_t index);
    void handleUpdated(const UpdateBasketProductWorker::Result& result, const AutocompleteModels::ViewModel::Card& card,
                       std::int64_t index);

    std::shared_ptr<AutocompleteWorkerProtocol> autocompleteWorker_;
    std::shared_ptr<AddToBasketMutationWorkerProtocol> addToBasketMutationWorker_;
    std::shared_ptr<UpdateBasketProductWorkerProtocol> updateBasketProductWorker_;
    std::shared_ptr<AutocompletePresenterProtocol> presenter_;
    std::string searchedTerm_;
    std::optional<AutocompleteModels::ViewModel::Card> cardViewModel_;
    std::optional<std::int64_t> cycle_;
    ConsultantSingleton& consultant_;
    std::uint64_t generation_ = 0;
};

}  // namespace VizShowcase
