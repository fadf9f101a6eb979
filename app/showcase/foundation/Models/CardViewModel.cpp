// CardViewModel.cpp — the module-wide basket count.
#include "Models/CardViewModel.h"

#include <atomic>
#include <charconv>

#include <VirazEdad/VizSessionManager.h>
#include <sdk/foundation/Locale.h>
#include <sdk/foundation/NumberFormatter.h>

#include "Foundation/Localization.h"

namespace VizShowcase {
namespace zv_card_view_model {
namespace {

// Turns a product card into the labels, flags and button of a cell, and holds one basket count for
// the whole process. CardViewModel::make sends both price pairs through priceText, then settles
// the stock flag and the quantity before the button that depends on them. The count is separate
// from the view models: building one neither reads nor changes it.
std::atomic<std::int64_t> badgeCount{0};

}  // namespace
}  // namespace zv_card_view_model

std::int64_t basketBadgeCount() { return zv_card_view_model::badgeCount.load(); }

// Replaces the count. Reading it, adding and storing are separate steps, so the atomic alone does
// not protect an increment made from several threads.
void setBasketBadgeCount(std::int64_t count) { zv_card_view_model::badgeCount.store(count); }

std::string priceText(float price) {
    // One formatter a thread, made again when the session's language changes.
    thread_local std::string language;
    thread_local std::optional<sdk::NumberFormatter> formatter;
    const std::string current = VirazEdad::VizSessionManager::shared().getLanguage();
    // True on a thread's first price and after a language change; otherwise the formatter is
    // reused.
    if (!formatter || language != current) {
        formatter.emplace();
        formatter->setLocale(sdk::Locale(current));
        formatter->setNumberStyle(sdk::NumberFormatter::Style::currency);
        language = current;
    }
    // The fallback has six decimals and no currency: 12.5 becomes "12.500000".
    return formatter->string(price).value_or(std::to_string(price));
}

namespace OfferCardsModels {

CardViewModel CardViewModel::make(const Card& card, const std::optional<std::string>& category) {
    CardViewModel model;
    model.card = card;
    model.code = Label{card.code, false, std::nullopt};
    std::int64_t number = 0;
    // On failure from_chars leaves the number at 0: "123" gives 123, "12A" gives 12, while "A12",
    // an empty code or an overflow gives 0.
    std::from_chars(card.code.data(), card.code.data() + card.code.size(), number);
    model.codeNumber = number;
    model.name = Label{card.name, false, std::nullopt};
    model.description = Label{card.description, card.description.empty(), std::nullopt};
    auto prices = [](const std::optional<Price>& price, Label& original, Label& final) {
        if (!price) {
            original = Label{std::nullopt, true, std::nullopt};
            final = Label{std::nullopt, true, std::nullopt};
            return;
        }
        // From 50 to 40 shows both prices with the original marked; from 50 to 50, or without a
        // second price, only the final one shows. Any difference counts, even a higher second
        // price.
        const bool discounted = price->to && *price->to != price->from;
        original = Label{priceText(price->from), !discounted, discounted};
        final = Label{priceText(price->effective()), false, std::nullopt};
    };
    prices(card.purchasePrice, model.purchasePriceOriginal, model.purchasePriceFinal);
    prices(card.resalePrice, model.resalePriceOriginal, model.resalePriceFinal);
    bool unavailable = false;
    // One unavailable product marks the whole card; a product without a stock status does not
    // count.
    if (card.products)
        for (const auto& product : *card.products)
            if (product.stockStatus == StockStatus::unavailable) unavailable = true;
    model.showStockUnavailable = unavailable;
    model.category = category;
    model.isProgressiveDiscountHidden = card.uxType != CardUxType::progressive;
    if (!model.isProgressiveDiscountHidden) {
        model.offerHelpTitle = localizedShowcase("progressiveDiscountHelpTitle");
        model.offerHelpMessage = localizedShowcase("progressiveDiscountHelpMessage");
    }
    model.quantity = card.quantity.value_or(0);
    model.isUpdate = model.quantity > 0;
    // Comes last because the title needs isUpdate and the last flag needs the stock result.
    model.addButton = Button{localizedShowcase(model.isUpdate ? "updateButton" : "addButton"), false, !unavailable};
    return model;
}

}  // namespace OfferCardsModels

}  // namespace VizShowcase
