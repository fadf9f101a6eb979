// OfferCardsBasketFlow.cpp — a card screen's add to the basket and what it shows of the outcome.
#include "Offers/OfferCardsBasketFlow.h"

#include <VizDS/Components.h>
#include <VizDS/IconStandIns.h>

#include "Foundation/Localization.h"
#include "Home/ShowcaseHomeViews.h"
#include "Models/ConsultantSingleton.h"
#include "Views/CustomSnackbar.h"

namespace VizShowcase {

void OfferCardsBasketFlow::addToBasket(OffersView&, const OfferCardsModels::CardViewModel& card, std::optional<std::int64_t> quantity,
                                       std::int64_t index) {
    auto screen = basketFlowScreen();
    // No cart, no basket change: nothing is sent with an empty cart, and the dialog says so, or
    // the add she asked for would fail without a word while the counter shows her quantity.
    const auto cartId = ConsultantSingleton::shared().cartId();
    if (!cartId || cartId->empty()) {
        ShowcaseDialog::showBasketUnavailable(screen);
        return;
    }
    if (!card.showStockUnavailable) return sendToBasket(card, quantity, index);
    // The confirmation sends it while the screen is still there.
    std::weak_ptr<OfferCardsBasketFlow> weak = std::shared_ptr<OfferCardsBasketFlow>(screen, this);
    ShowcaseDialog::showStockUnavailable(screen, [weak, card, quantity, index] {
        if (auto flow = weak.lock()) flow->sendToBasket(card, quantity, index);
    });
}

void OfferCardsBasketFlow::sendToBasket(const OfferCardsModels::CardViewModel& card, std::optional<std::int64_t> quantity, std::int64_t index) {
    if (cardInteractor) cardInteractor->updateBasket(card, quantity.value_or(0), index);
}

void OfferCardsBasketFlow::displayAddToBasketError(const std::string&) {
    ShowcaseDialog::show(localizedShowcase("addToBasketTitleError"), localizedShowcase("addToBasketBodyError"),
                         localizedShowcase("addToBasketButtonTitleError"), basketFlowScreen());
}

void OfferCardsBasketFlow::displayErrorData(const ErrorData& errorData) { ShowcaseDialog::showAddToBasketError(errorData, basketFlowScreen()); }

void OfferCardsBasketFlow::displayUpdatedCard(const OfferCardsModels::CardViewModel& card, std::int64_t index) {
    refreshBasketBadge();
    if (auto offers = basketFlowOffersView()) offers->reloadCard(index, card);
    auto snackbar = CustomSnackbar::make(VizDS::ui::VizSnackbar::SnackbarColor::success());
    snackbar->snackbarPosition = CustomSnackbar::SnackbarPosition::top;
    snackbar->isAutoDismiss = true;
    snackbar->titleLabel->setText(card.message.value_or(""));
    snackbar->titleIconImageView->setIcon(VizDSIcons::getIcon(73));
    snackbar->show();
}

}  // namespace VizShowcase
