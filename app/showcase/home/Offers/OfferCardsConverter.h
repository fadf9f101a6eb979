// OfferCardsConverter.h — what the offers table shows of the gateway's cards: one card view
// model a card (code line, name and description lines, prices, the add or update button, stock,
// the progressive-discount help), and the table's page model.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Foundation/ViewStates.h"
#include "Models/Card.h"
#include "Models/CardViewModel.h"
#include "Models/ShowcaseHomeModels.h"

namespace VizShowcase {

namespace OfferCardsModels {
// The content of one offers table.
struct ViewModel {
    std::vector<CardViewModel> cards;
    std::vector<Card> rawCards;
    bool isLastPage = false;
    Button loadMoreButton;
    Category category;
    bool operator==(const ViewModel&) const = default;
};
}  // namespace OfferCardsModels

class OfferCardsConverter {
public:
    static std::vector<OfferCardsModels::CardViewModel> viewModels(const std::vector<Card>& cards);
    static OfferCardsModels::CardViewModel viewModel(const Card& card);
    // A list card: its brand; otherwise "cardCode" with the brand and the product code.
    static std::string codeText(const Card& card);
    // "cardPrice" filled with the value written by "cardPriceFormatter" with a decimal comma.
    static Label priceLabel(double value);
    // "updateButton" for a quantity in the basket, "addButton" otherwise; shown, not enabled.
    static Button addButton(std::int64_t quantity);
    // Every ";\n", then "; ", then ";" replaced by `by`.
    static std::string replacingSeparators(std::string text, const std::string& by);
    // The katakana middle dot and a blank before each part of the description.
    static std::string helpMessage(const std::string& description);
};

}  // namespace VizShowcase
