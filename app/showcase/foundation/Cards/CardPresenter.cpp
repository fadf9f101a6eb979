// CardPresenter.cpp — the add and update outcomes as card view models and messages.
#include "Cards/CardPresenter.h"

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/StringFormat.h>

#include "Foundation/Localization.h"

namespace VizShowcase {

// Turns the result of an add or update into a changed copy of the card, a basket badge count, or
// an error call on the screen. The badge is set directly inside the call, while whatever the
// screen displays goes through one helper that posts it to the main queue. Both the presenter and
// the screen are looked up again when the posted block runs, so a late result for a closed screen
// does nothing.
template <class Call>
void CardPresenter::onMain(Call call) {
    // Needs the presenter to be owned by a shared_ptr; otherwise this pointer is empty and the
    // posted block returns without reaching the screen.
    std::weak_ptr<CardPresenter> weak = weak_from_this();
    // The block runs after the present method has returned, so the callables own copies of card,
    // index and message rather than references.
    sdk::DispatchQueue::main().async([weak, call = std::move(call)] {
        auto self = weak.lock();
        if (!self) return;
        if (auto view = self->viewController_.lock()) call(*view);
    });
}

void CardPresenter::presentAddedProduct(const TotalBasketProducts& basketProducts, const OfferCardsModels::CardViewModel& viewModel,
                                        std::int64_t index) {
    setBasketBadgeCount(basketProducts.total);
    auto card = viewModel;
    card.addButton.title = localizedShowcase("updateButton");
    // An added card comes back with its button disabled; the update path below enables it.
    card.addButton.isEnabled = false;
    card.isUpdate = true;
    card.message = localizedShowcase("addProductSuccessMessage");
    onMain([card, index](CardViewControllerProtocol& view) { view.displayUpdatedCard(card, index); });
}

void CardPresenter::presentUpdatedProduct(const BasketSection& section, const OfferCardsModels::CardViewModel& viewModel,
                                          std::int64_t index) {
    // A section without a total counts as 0 for the badge.
    setBasketBadgeCount(section.totalProducts.value_or(0));
    const std::string unit = localizedShowcase(viewModel.quantity == 1 ? "unitySingular" : "unityPlural");
    // With previousQuantity 2 and quantity 3 the arguments are "2" and "3 " plus the plural unit.
    // The unit follows the new quantity alone, and 0 takes the plural too.
    const std::string message =
        sdk::formatString(localizedShowcase("updateProductSuccessMessage"),
                          {std::to_string(viewModel.previousQuantity.value_or(0)), std::to_string(viewModel.quantity) + " " + unit});
    auto card = viewModel;
    card.addButton.isEnabled = true;
    card.isUpdate = true;
    card.message = message;
    onMain([card, index](CardViewControllerProtocol& view) { view.displayUpdatedCard(card, index); });
}

void CardPresenter::presentError(const std::string& message) {
    onMain([message](CardViewControllerProtocol& view) { view.displayAddToBasketError(message); });
}

void CardPresenter::presentErrorData(const ErrorData& errorData) {
    onMain([errorData](CardViewControllerProtocol& view) { view.displayErrorData(errorData); });
}

}  // namespace VizShowcase
