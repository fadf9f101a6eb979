// OfferCardsConverter.cpp — the card view models of the offers table.
#include "Offers/OfferCardsConverter.h"

#include <charconv>

#include <sdk/foundation/StringFormat.h>

#include "Foundation/Localization.h"

namespace VizShowcase {
namespace zv_offer_cards_converter {
namespace {

constexpr const char* kBullet = "\xE3\x83\xBB ";  // U+30FB and a blank

// The search resumes after the inserted text, so a `by` that itself holds `what` is not replaced
// again and the loop ends. `what` must not be empty: an empty string is found at every position.
void replaceAll(std::string& text, const std::string& what, const std::string& by) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size())) text.replace(at, what.size(), by);
}

// The pointer goes into the card's own list, so it is good only while that card lives unchanged.
// An absent list and an empty one both give null.
const CardProducts* firstProduct(const Card& card) {
    return card.products && !card.products->empty() ? &card.products->front() : nullptr;
}

// The whole text has to be a number that fits: "123" gives 123, while "12a", " 12", an empty text
// or an overflow gives 0. A 0 can therefore also mean that the code was not numeric.
std::int64_t decimal(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : 0;
}

// The before-discount price (struck through, hidden without a discount) and the price to pay.
void prices(const std::optional<Price>& price, Label& original, Label& final) {
    // With `from` 50 and `to` 40 the original shows 50 struck through and the final shows 40.
    // Without a `to` the original is hidden and the final shows 50; without a price both are built
    // from 0.
    original = OfferCardsConverter::priceLabel(price ? price->from : 0);
    original.isHidden = !price || !price->to;
    original.isStrikeThrough = !original.isHidden;
    final = OfferCardsConverter::priceLabel(price ? price->to.value_or(price->from) : 0);
}

}  // namespace
}  // namespace zv_offer_cards_converter

// The longest separators go first: were ";" replaced before the others, the line break or blank
// after it would stay in the text. With "\n", "a;\nb; c;d" becomes four lines. `by` must hold no
// ";" because the later passes would replace it too.
std::string OfferCardsConverter::replacingSeparators(std::string text, const std::string& by) {
    zv_offer_cards_converter::replaceAll(text, ";\n", by);
    zv_offer_cards_converter::replaceAll(text, "; ", by);
    zv_offer_cards_converter::replaceAll(text, ";", by);
    return text;
}

// "a; b" becomes two bulleted parts with an empty line between them. The first bullet is put in by
// hand, since the replacement only writes one after a separator.
std::string OfferCardsConverter::helpMessage(const std::string& description) {
    const std::string bullet = zv_offer_cards_converter::kBullet;
    return bullet + replacingSeparators(description, "\n\n" + bullet);
}

std::string OfferCardsConverter::codeText(const Card& card) {
    if (card.type == CardType::list) return card.brand.value_or("");
    const auto* first = zv_offer_cards_converter::firstProduct(card);
    const std::string code = first ? std::to_string(first->code) : card.code;
    return sdk::formatString(localizedShowcase("cardCode"), {card.brand.value_or(""), code});
}

Label OfferCardsConverter::priceLabel(double value) {
    // The formatter's locale is Brazil's: a decimal comma.
    std::string number = sdk::formatString(localizedShowcase("cardPriceFormatter"), {value});
    // Every dot is turned, so "12.5" becomes "12,5"; the formatter's pattern must not write dots
    // between thousands. The result then goes into "cardPrice" as text, which keeps the comma.
    for (auto& c : number)
        if (c == '.') c = ',';
    return Label{sdk::formatString(localizedShowcase("cardPrice"), {number}), false, std::nullopt};
}

Button OfferCardsConverter::addButton(std::int64_t quantity) {
    return Button{localizedShowcase(quantity != 0 ? "updateButton" : "addButton"), false, false};
}

OfferCardsModels::CardViewModel OfferCardsConverter::viewModel(const Card& card) {
    OfferCardsModels::CardViewModel model;
    const auto* first = zv_offer_cards_converter::firstProduct(card);
    model.card = card;
    model.code = Label{codeText(card), false, std::nullopt};
    // The number follows the same choice as the code line: the first product's code, or the card's
    // own code when it has no product.
    model.codeNumber = first ? first->code : zv_offer_cards_converter::decimal(card.code);
    model.name = Label{replacingSeparators(card.name, "\n"), false, std::nullopt};
    model.description = Label{replacingSeparators(card.description, "\n"), false, std::nullopt};
    zv_offer_cards_converter::prices(card.purchasePrice, model.purchasePriceOriginal, model.purchasePriceFinal);
    zv_offer_cards_converter::prices(card.resalePrice, model.resalePriceOriginal, model.resalePriceFinal);
    // The quantity already in the basket comes from the first product, not from `card.quantity`.
    // It is what the cell later compares its counter with.
    const std::int64_t quantity = first ? first->quantity.value_or(0) : 0;
    model.addButton = addButton(quantity);
    model.quantity = quantity;
    model.isUpdate = quantity > 0;
    // This flag makes addToBasket ask for a confirmation before it sends; a card without products
    // does not set it.
    model.showStockUnavailable = first && first->stockStatus == StockStatus::unavailable;
    model.message.reset();
    model.previousQuantity.reset();
    if (!card.categories.empty()) model.category = card.categories.front();
    model.offerHelpTitle = localizedShowcase("offersListHelpTitle");
    // The help text is made from the raw description, because `model.description` has already lost
    // the separators that mark where the bullets go.
    model.offerHelpMessage = helpMessage(card.description);
    model.isProgressiveDiscountHidden = card.uxType != CardUxType::progressive;
    return model;
}

std::vector<OfferCardsModels::CardViewModel> OfferCardsConverter::viewModels(const std::vector<Card>& cards) {
    std::vector<OfferCardsModels::CardViewModel> models;
    models.reserve(cards.size());
    for (const auto& card : cards) models.push_back(viewModel(card));
    return models;
}

}  // namespace VizShowcase
