// AutocompleteConverter.cpp — the rows of the suggestion list, field by field.
#include "Autocomplete/AutocompleteConverter.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <sdk/foundation/StringFormat.h>

#include "Filter/FilterViewModel.h"
#include "Foundation/Localization.h"

namespace VizShowcase {
namespace zv_autocomplete_converter {
namespace {

// Every word with its first letter in upper case and the rest in lower case.
std::string capitalizedWords(const std::string& text) {
    // Case mapping runs on ICU text rather than on bytes, so accented letters change too: "ÁGUA
    // FRESCA" becomes "Água Fresca".
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> words(icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
    // Without a word iterator the name goes out in its original case instead of being lost.
    if (U_FAILURE(status)) return text;
    // The root locale keeps the result independent of the device's language.
    unicode.toTitle(words.get(), icu::Locale::getRoot());
    std::string out;
    unicode.toUTF8String(out);
    return out;
}

Label shown(std::optional<std::string> text) { return Label{std::move(text), false, std::nullopt}; }

}  // namespace
}  // namespace zv_autocomplete_converter

// Builds one row without looking at its neighbours, so the separator starts visible and the list
// overload hides it on the last row.
AutocompleteModels::ViewModel::Card AutocompleteConverter::convert(const AutocompleteCard& card) {
    using namespace zv_autocomplete_converter;
    AutocompleteModels::ViewModel::Card row;
    row.imageUrl = card.image;
    row.name = shown(capitalizedWords(card.name));
    // Points are appended last and only when the card has them, so the format receives two or
    // three arguments.
    std::vector<sdk::FormatArgument> codeArguments{card.brand, card.code};
    if (card.points) codeArguments.emplace_back(*card.points);
    row.brandCode = shown(sdk::formatString(localizedShowcase("cardCodePoints"), codeArguments));
    row.points = shown(sdk::formatString(localizedShowcase("cardPoints"), {card.points.value_or(0)}));
    // With from 100 and to 80, the original label holds 100 and the final one 80. With from 100
    // alone, the final label holds 100 and the original's flag turns true.
    if (card.purchasePrice) {
        row.purchasePriceOriginal = Label{currencyText(card.purchasePrice->from), !card.purchasePrice->to.has_value(), std::nullopt};
        row.purchasePriceFinal = shown(currencyText(card.purchasePrice->to.value_or(card.purchasePrice->from)));
    } else {
        row.purchasePriceOriginal = Label{std::nullopt, true, std::nullopt};
        row.purchasePriceFinal = shown(std::nullopt);
    }
    row.separatorIsHidden = false;
    row.products = card.products;
    row.context = card.context;
    // The first product speaks for the whole card: quantities 2 and 5 give 2. No products, or no
    // quantity on the first, gives 0.
    const std::int64_t quantity = card.products.empty() ? 0 : card.products.front().quantity.value_or(0);
    row.quantity = quantity;
    row.addButton = Button{localizedShowcase(quantity != 0 ? "updateButton" : "addButton"), false, false};
    // AutocompleteInteractor::addToBasket reads this flag to choose between the update and the add
    // mutation.
    row.isUpdate = quantity > 0;
    row.previousQuantity = std::nullopt;
    row.brand = card.brand;
    row.productCode = card.code;
    row.isStockUnavailable = !card.products.empty() && card.products.front().stockStatus == StockStatus::unavailable;
    row.message = std::nullopt;
    row.promotionType = card.promotionType;
    return row;
}

// A missing list and an empty one give the same model: no rows, with the results hidden.
AutocompleteModels::ViewModel AutocompleteConverter::convert(const std::optional<std::vector<AutocompleteCard>>& cards) {
    AutocompleteModels::ViewModel model;
    if (cards)
        for (const auto& card : *cards) model.results.data.push_back(convert(card));
    // The check must stay, since back() on an empty vector is undefined.
    if (!model.results.data.empty()) model.results.data.back().separatorIsHidden = true;
    const bool none = model.results.data.empty();
    model.moreResultsButton = Button{std::nullopt, none, true};
    model.results.isHidden = none;
    return model;
}

}  // namespace VizShowcase
