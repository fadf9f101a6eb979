// Card.h — the product card of every showcase list, its products, a page of cards and the
// cards answer, with their JSON keys and decoding rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Models/Context.h"
#include "Models/FilterOptions.h"
#include "Models/Price.h"
#include "Models/PromotionType.h"
#include "Models/StockStatus.h"

namespace VizShowcase {

// Declares the value records of a cards answer, nested from CardsData through CardsSection and
// Card down to CardProducts, and the free functions that turn them into JSON and back. Those
// functions share the records' namespace because nlohmann::json finds them by argument type; moved
// elsewhere, conversions of nested members would no longer compile. The records own their data and
// compare member by member. Request only travels outward: it has a writer and no reader.
enum class CardType { simple, list };
// "SIMPLE", "LIST"; construction is exact.
std::string_view rawValue(CardType type);
std::optional<CardType> cardTypeFromRawValue(std::string_view text);

enum class CardUxType { progressive, common };
// "progressive", "common".
std::string_view rawValue(CardUxType type);
std::optional<CardUxType> cardUxTypeFromRawValue(std::string_view text);

// A default-built product has code 0 and no other value, so a reader must test each optional
// member before using it. The code is a number here but text in Card, so comparing the two needs a
// conversion.
struct CardProducts {
    std::optional<std::string> image;
    std::optional<std::string> name;
    std::optional<std::string> brand;
    std::optional<std::vector<std::string>> discountTag;
    std::optional<std::string> itemId;
    std::int64_t code = 0;
    std::optional<std::int64_t> points;
    std::optional<Price> purchasePrice;
    std::optional<Price> resalePrice;
    std::optional<StockStatus> stockStatus;
    std::optional<std::int64_t> quantity;
    bool operator==(const CardProducts&) const = default;
};

struct Card {
    std::string image;
    std::string name;
    std::string description;
    std::optional<std::string> brand;
    Context context = Context::zodod;
    std::vector<std::string> discountTag;
    std::vector<std::string> categories;
    // Kept as text; CardViewModel::make derives the number from its leading digits.
    std::string code;
    std::optional<std::int64_t> points;
    std::optional<Price> purchasePrice;
    std::optional<Price> resalePrice;
    CardType type = CardType::simple;
    // Absent is a third state beside the two values; CardViewModel::make treats it like common and
    // hides the progressive help.
    std::optional<CardUxType> uxType;
    std::optional<PromotionType> promotionType;
    // Takes part in the defaulted comparison as an exact float, so two cards whose percentages
    // differ by rounding alone are unequal.
    std::optional<float> percentageDiscount;
    // Absent and empty compare as different, though both give a card without an unavailable
    // product.
    std::optional<std::vector<CardProducts>> products;
    std::optional<std::int64_t> quantity;
    bool operator==(const Card&) const = default;
};

struct CardsSection {
    std::vector<Card> cards;
    std::int64_t totalItens = 0;
    std::int64_t totalPages = 0;
    std::optional<SearchHistory> searchHistory;
    // May be absent as a whole, but when present its JSON must carry "points".
    std::optional<FilterData> filterData;
    bool operator==(const CardsSection&) const = default;
};

struct CardsData {
    CardsSection cardSection;
    std::optional<SortOptionsSection> sortOptionsSection;
    bool operator==(const CardsData&) const = default;
};

void from_json(const nlohmann::json& j, CardType& type);
void to_json(nlohmann::json& j, CardType type);
// Lenient: "progressive" exactly, else common, whatever the value.
void from_json(const nlohmann::json& j, CardUxType& type);
void to_json(nlohmann::json& j, CardUxType type);
void from_json(const nlohmann::json& j, CardProducts& value);
void to_json(nlohmann::json& j, const CardProducts& value);
void from_json(const nlohmann::json& j, Card& value);
void to_json(nlohmann::json& j, const Card& value);
void from_json(const nlohmann::json& j, CardsSection& value);
void to_json(nlohmann::json& j, const CardsSection& value);
void from_json(const nlohmann::json& j, CardsData& value);
void to_json(nlohmann::json& j, const CardsData& value);

namespace OfferCardsModels {

// The cards query's variables; the optional members are written only when present.
struct Request {
    std::string context;
    std::string category;
    std::int64_t cycle = 0;
    std::optional<std::int64_t> code;
    std::int64_t page = 0;
    std::int64_t size = 0;
    std::optional<std::string> sortBy;
    std::optional<FilterOptions> filterOptions;
    std::optional<std::int64_t> lastProduct;
    bool operator==(const Request&) const = default;
};
// Only declared here, so each Json type a caller uses needs an instantiation where the body is
// visible, or the link fails.
template <class Json>
void to_json(Json& j, const Request& value);

}  // namespace OfferCardsModels

}  // namespace VizShowcase
