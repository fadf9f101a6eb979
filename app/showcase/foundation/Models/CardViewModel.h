// CardViewModel.h — what a card cell shows of a product card, and the module-wide count of
// products in the basket that every basket button shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Foundation/ViewStates.h"
#include "Models/Card.h"

namespace VizShowcase {

namespace OfferCardsModels {

struct CardViewModel {
    Card card;
    Label code;
    std::int64_t codeNumber = 0;
    Label name;
    Label description;
    Label purchasePriceOriginal;
    Label purchasePriceFinal;
    Label resalePriceOriginal;
    Label resalePriceFinal;
    bool showStockUnavailable = false;
    std::optional<std::string> category;
    std::optional<std::string> offerHelpTitle;
    std::optional<std::string> offerHelpMessage;
    bool isProgressiveDiscountHidden = true;
    std::int64_t quantity = 0;
    std::optional<std::int64_t> previousQuantity;
    bool isUpdate = false;
    Button addButton;
    std::optional<std::string> message;
    bool operator==(const CardViewModel&) const = default;

    // What a cell shows of a card: its code, name and description, its prices in the session's
    // currency format (the original struck through when a discount applies), the stock notice,
    // the progressive help, and the add or update button as the card's quantity says.
    static CardViewModel make(const Card& card, const std::optional<std::string>& category = std::nullopt);
};

}  // namespace OfferCardsModels

// A price in the session language's currency format.
std::string priceText(float price);

// The number of products in the basket; read and written on the main queue.
std::int64_t basketBadgeCount();
void setBasketBadgeCount(std::int64_t count);

}  // namespace VizShowcase
