// CardSearchOffersTable.h — the search results shown in the showcase's offer-card table: pages
// handed to the table, and the table's requests (next page, pictures, basket, a card's offers)
// handed to the search screen.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Offers/OffersView.h"
#include "Views/CardSearchView.h"

namespace VizShowcase {

class CardSearchOffersTable final : public CardSearchOffersView, public OffersViewDelegate {
public:
    static std::shared_ptr<CardSearchOffersTable> make();

    void removeAllCards() override;
    void configure(const CardSearchModels::OffersViewModel& viewModel, VizDS::AvailableTheme theme, bool shouldReset) override;

    void loadMoreCards() override;
    void downloadImage(const std::string& url, std::function<void(std::optional<sdk::Image>)> completion) override;
    void addToBasket(OffersView& offersView, const OfferCardsModels::CardViewModel& card, std::optional<std::int64_t> quantity,
                     std::int64_t index) override;
    void showProducts(OffersView& offersView, const OfferCardsModels::CardViewModel& card, std::int64_t index, bool shouldReloadCards) override;
    void tryAgain() override;
    void tryAgainExceeded() override;

    std::function<void(const std::string&, std::function<void(std::optional<sdk::Image>)>)> onDownloadImage;
    std::function<void(const OfferCardsModels::CardViewModel&, std::optional<std::int64_t>, std::int64_t)> onAddToBasket;
    std::function<void(const OfferCardsModels::CardViewModel&, std::int64_t, bool)> onShowProducts;
    std::function<void()> onTryAgain;
    std::function<void()> onTryAgainExceeded;
    std::shared_ptr<OffersView> offersView;
};

}  // namespace VizShowcase
