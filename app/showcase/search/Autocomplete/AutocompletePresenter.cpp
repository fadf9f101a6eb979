// AutocompletePresenter.cpp — the suggestion rows and the add and update confirmations.
#include "Autocomplete/AutocompletePresenter.h"

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/StringFormat.h>

#include "Autocomplete/AutocompleteConverter.h"
#include "Foundation/Localization.h"
#include "Models/CardViewModel.h"

namespace VizShowcase {

// Turns answers into rows and messages on the calling queue, then posts the finished values to the
// screen through onMain. Both weak pointers are locked when the posted block runs, not when it is
// queued, so a screen closed in between is skipped. The presenter must be owned by a shared_ptr,
// or weak_from_this is empty and no display call gets through.
template <class Call>
void AutocompletePresenter::onMain(Call call) {
    std::weak_ptr<AutocompletePresenter> weak = weak_from_this();
    sdk::DispatchQueue::main().async([weak, call = std::move(call)] {
        auto self = weak.lock();
        if (!self) return;
        if (auto screen = self->viewController.lock()) call(*screen);
    });
}

void AutocompletePresenter::presentSuggestions(const std::optional<std::vector<AutocompleteCard>>& cards) {
    auto viewModel = AutocompleteConverter::convert(cards);
    onMain([viewModel = std::move(viewModel)](AutocompleteViewControllerProtocol& screen) { screen.displaySuggestions(viewModel); });
}

// The text stops here: the screen learns only that the suggestions failed.
void AutocompletePresenter::presentError(const std::string&) {
    onMain([](AutocompleteViewControllerProtocol& screen) { screen.displaySuggestionsError(); });
}

void AutocompletePresenter::presentAddToBasketError(const std::string&) {
    onMain([](AutocompleteViewControllerProtocol& screen) { screen.displayAddToBasketError(); });
}

void AutocompletePresenter::presentErrorData(const ErrorData& errorData) {
    // Captured by value, because the caller's reference may be gone when the block runs.
    onMain([errorData](AutocompleteViewControllerProtocol& screen) { screen.displayErrorData(errorData); });
}

void AutocompletePresenter::presentProductAdded(const TotalBasketProducts& totals, const AutocompleteModels::ViewModel::Card& card,
                                                std::int64_t index) {
    // Repeats the total that handleAdded has just written, so the count is also right when this is
    // called on its own.
    setBasketBadgeCount(totals.total);
    auto row = card;
    row.addButton.title = localizedShowcase("updateButton");
    // From now on the row counts as being in the basket: the next addToBasket with it takes the
    // update branch.
    row.isUpdate = true;
    row.message = localizedShowcase("addProductSuccessMessage");
    onMain([row = std::move(row), index](AutocompleteViewControllerProtocol& screen) { screen.displayUpdatedCard(row, index); });
}

void AutocompletePresenter::presentProductUpdated(const AutocompleteModels::ViewModel::Card& card, std::int64_t index) {
    // The new quantity picks the unit: 1 takes the singular, while 0, 5 or a missing quantity
    // takes the plural.
    const std::string unit = localizedShowcase(card.quantity == 1 ? "unitySingular" : "unityPlural");
    // Going from 2 to 5 passes "2" and "5" followed by the plural unit; a missing quantity on
    // either side reads as 0.
    const std::string message =
        sdk::formatString(localizedShowcase("updateProductSuccessMessage"),
                          {std::to_string(card.previousQuantity.value_or(0)), std::to_string(card.quantity.value_or(0)) + " " + unit});
    auto row = card;
    row.isUpdate = true;
    // The change is complete, so the row's new quantity becomes its previous one: after 2 to 5
    // both are 5. The message still says 2 because it is built from card, not from row.
    row.previousQuantity = card.quantity;
    row.message = message;
    onMain([row = std::move(row), index](AutocompleteViewControllerProtocol& screen) { screen.displayUpdatedCard(row, index); });
}

}  // namespace VizShowcase
