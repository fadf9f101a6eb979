// CardSearchOffersTable.cpp — the offer-card table inside the search results.
#include "Views/CardSearchOffersTable.h"

#include <sdk/ui/Constraints.h>

namespace VizShowcase {

// Adapts the showcase's offer table to the interface the search screen expects. Pages and clearing
// go down to `offersView`, while the table's requests come back through delegate methods and leave
// through the `on...` callbacks. Each callback is optional and tested when used, so an unset one
// makes the request do nothing, except for pictures, which still get an answer. Create it with
// make, since the other methods use `offersView` without checking it.
std::shared_ptr<CardSearchOffersTable> CardSearchOffersTable::make() {
    auto table = std::make_shared<CardSearchOffersTable>();
    table->offersView = OffersView::make();
    // Its own skeleton gives way to the search screen's.
    if (table->offersView->skeletonView) table->offersView->skeletonView->removeFromSuperview();
    table->offersView->setupLayout();
    table->offersView->delegate = std::static_pointer_cast<OffersViewDelegate>(table);
    table->offersView->translatesAutoresizingMaskIntoConstraints = false;
    table->addSubview(table->offersView);
    sdk::Constraint::activate({
        table->offersView->topAnchor().constraintEqualTo(table->topAnchor()),
        table->offersView->leftAnchor().constraintEqualTo(table->leftAnchor()),
        table->offersView->rightAnchor().constraintEqualTo(table->rightAnchor()),
        table->offersView->bottomAnchor().constraintEqualTo(table->bottomAnchor()),
    });
    return table;
}

void CardSearchOffersTable::removeAllCards() { offersView->clearCards(); }

void CardSearchOffersTable::configure(const CardSearchModels::OffersViewModel& viewModel, VizDS::AvailableTheme theme, bool shouldReset) {
    offersView->configure(viewModel, theme, shouldReset);
}

void CardSearchOffersTable::loadMoreCards() {
    if (onLoadMoreCards) onLoadMoreCards();
}

void CardSearchOffersTable::downloadImage(const std::string& url, std::function<void(std::optional<sdk::Image>)> completion) {
    // The completion is moved only when a handler takes it. With no handler it is called at once
    // with no image, so the requester is not left waiting.
    if (onDownloadImage) onDownloadImage(url, std::move(completion));
    else if (completion) completion(std::nullopt);
}

void CardSearchOffersTable::addToBasket(OffersView&, const OfferCardsModels::CardViewModel& card, std::optional<std::int64_t> quantity,
                                        std::int64_t index) {
    // The table passes itself as the first argument; it is dropped because this adapter has just
    // one.
    if (onAddToBasket) onAddToBasket(card, quantity, index);
}

void CardSearchOffersTable::showProducts(OffersView&, const OfferCardsModels::CardViewModel& card, std::int64_t index, bool shouldReloadCards) {
    if (onShowProducts) onShowProducts(card, index, shouldReloadCards);
}

void CardSearchOffersTable::tryAgain() {
    if (onTryAgain) onTryAgain();
}

void CardSearchOffersTable::tryAgainExceeded() {
    if (onTryAgainExceeded) onTryAgainExceeded();
}

}  // namespace VizShowcase
