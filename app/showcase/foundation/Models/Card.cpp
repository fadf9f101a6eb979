// Card.cpp — decoding and encoding of the cards, their products and pages.
#include "Models/Card.h"
#include "Network/OrderedVariables.h"

#include <sdk/foundation/JSON.h>

namespace VizShowcase {
namespace zv_card {
namespace {

using ordered_variables::put;

// The UX type is read apart from the strict readers: missing or null leaves it absent, any
// other value is read leniently.
void readUxType(const nlohmann::json& j, std::optional<CardUxType>& out) {
    // Codes cards, their products and the pages that list them, and writes the variables of an
    // offer request. Each reader calls the readers of the parts it holds. The two card enums have
    // their texts in rawValue() and its counterpart, but differ when read from JSON: an unknown
    // CardType fails, an unknown CardUxType becomes common. Writers assign required values
    // directly and hand optional ones to put().
    auto it = j.find("uxType");
    if (it == j.end() || it->is_null()) {
        out.reset();
        return;
    }
    // A present value always yields a type: {"uxType": 7} gives common, while {} gives nothing.
    CardUxType type{};
    from_json(*it, type);
    out = type;
}

}  // namespace
}  // namespace zv_card

// Every value other than list is written as "SIMPLE", so a further card type needs its own case
// here and in cardTypeFromRawValue().
std::string_view rawValue(CardType type) { return type == CardType::list ? "LIST" : "SIMPLE"; }

// The match is exact and case-sensitive: "LIST" is found, "list" gives nothing.
std::optional<CardType> cardTypeFromRawValue(std::string_view text) {
    if (text == "SIMPLE") return CardType::simple;
    if (text == "LIST") return CardType::list;
    return std::nullopt;
}

std::string_view rawValue(CardUxType type) { return type == CardUxType::progressive ? "progressive" : "common"; }

// Tells an unknown text apart by returning nothing, whereas the JSON reader of the same enum turns
// it into common.
std::optional<CardUxType> cardUxTypeFromRawValue(std::string_view text) {
    if (text == "progressive") return CardUxType::progressive;
    if (text == "common") return CardUxType::common;
    return std::nullopt;
}

void from_json(const nlohmann::json& j, CardType& type) {
    sdk::json::detail::checkString(j);
    const auto text = j.get<std::string>();
    const auto parsed = cardTypeFromRawValue(text);
    // The error's path is empty because this reader sees the value alone, without the key it stood
    // under. fail() must not return, since `parsed` is dereferenced below.
    if (!parsed)
        sdk::json::detail::fail(sdk::DecodingError::Kind::dataCorrupted, {},
                                "Cannot initialize CardType from invalid String value " + text);
    type = *parsed;
}

// The view is copied into a std::string, so the JSON value owns its text.
void to_json(nlohmann::json& j, CardType type) { j = std::string(rawValue(type)); }

void from_json(const nlohmann::json& j, CardUxType& type) {
    // The type test has to come first, as get_ref throws on a value that is not a string.
    // "Progressive" with a capital counts as common.
    type = j.is_string() && j.get_ref<const std::string&>() == "progressive" ? CardUxType::progressive : CardUxType::common;
}

void to_json(nlohmann::json& j, CardUxType type) { j = std::string(rawValue(type)); }

// The code is the one key a product must have; a product holding nothing else is still accepted,
// with its other fields absent.
void from_json(const nlohmann::json& j, CardProducts& value) {
    sdk::json::optional(j, "image", value.image);
    sdk::json::optional(j, "name", value.name);
    sdk::json::optional(j, "brand", value.brand);
    sdk::json::optional(j, "discountTag", value.discountTag);
    sdk::json::optional(j, "itemId", value.itemId);
    sdk::json::require(j, "code", value.code);
    sdk::json::optional(j, "points", value.points);
    sdk::json::optional(j, "purchasePrice", value.purchasePrice);
    sdk::json::optional(j, "resalePrice", value.resalePrice);
    // Lenient: an unreadable stock state is unknown; missing or null leaves it absent.
    if (auto it = j.find("stockStatus"); it != j.end() && !it->is_null()) {
        StockStatus status{};
        from_json(*it, status);
        value.stockStatus = status;
    } else {
        // Without this a reused record would keep its former stock state.
        value.stockStatus.reset();
    }
    sdk::json::optional(j, "quantity", value.quantity);
}

void to_json(nlohmann::json& j, const CardProducts& value) {
    j = nlohmann::json::object();
    zv_card::put(j, "image", value.image);
    zv_card::put(j, "name", value.name);
    zv_card::put(j, "brand", value.brand);
    zv_card::put(j, "discountTag", value.discountTag);
    zv_card::put(j, "itemId", value.itemId);
    // Assigned directly, so the key that the reader requires is always there.
    j["code"] = value.code;
    zv_card::put(j, "points", value.points);
    zv_card::put(j, "purchasePrice", value.purchasePrice);
    zv_card::put(j, "resalePrice", value.resalePrice);
    zv_card::put(j, "stockStatus", value.stockStatus);
    zv_card::put(j, "quantity", value.quantity);
}

// Far stricter than the product reader: a card without a description, discount tag or categories
// is refused even though its code is there.
void from_json(const nlohmann::json& j, Card& value) {
    sdk::json::require(j, "image", value.image);
    sdk::json::require(j, "name", value.name);
    sdk::json::require(j, "description", value.description);
    sdk::json::optional(j, "brand", value.brand);
    sdk::json::require(j, "context", value.context);
    sdk::json::require(j, "discountTag", value.discountTag);
    sdk::json::require(j, "categories", value.categories);
    sdk::json::require(j, "code", value.code);
    sdk::json::optional(j, "points", value.points);
    sdk::json::optional(j, "purchasePrice", value.purchasePrice);
    sdk::json::optional(j, "resalePrice", value.resalePrice);
    // Strict, unlike the UX type on the next line: a card whose type is "GRID" fails, whereas an
    // unfamiliar UX type only falls back to common.
    sdk::json::require(j, "type", value.type);
    zv_card::readUxType(j, value.uxType);
    sdk::json::optional(j, "promotionType", value.promotionType);
    sdk::json::optional(j, "percentageDiscount", value.percentageDiscount);
    sdk::json::optional(j, "products", value.products);
    sdk::json::optional(j, "quantity", value.quantity);
}

// The fields assigned without put() are those the reader requires. A field that moves between
// required and optional has to change in both functions, or written cards may no longer be
// readable.
void to_json(nlohmann::json& j, const Card& value) {
    j = nlohmann::json::object();
    j["image"] = value.image;
    j["name"] = value.name;
    j["description"] = value.description;
    zv_card::put(j, "brand", value.brand);
    j["context"] = value.context;
    j["discountTag"] = value.discountTag;
    j["categories"] = value.categories;
    j["code"] = value.code;
    zv_card::put(j, "points", value.points);
    zv_card::put(j, "purchasePrice", value.purchasePrice);
    zv_card::put(j, "resalePrice", value.resalePrice);
    j["type"] = value.type;
    zv_card::put(j, "uxType", value.uxType);
    zv_card::put(j, "promotionType", value.promotionType);
    zv_card::put(j, "percentageDiscount", value.percentageDiscount);
    zv_card::put(j, "products", value.products);
    zv_card::put(j, "quantity", value.quantity);
}

void from_json(const nlohmann::json& j, CardsSection& value) {
    sdk::json::require(j, "cards", value.cards);
    // "totalItens" is the key's spelling in the JSON; the reader and the writer must both keep it.
    sdk::json::require(j, "totalItens", value.totalItens);
    sdk::json::require(j, "totalPages", value.totalPages);
    sdk::json::optional(j, "searchHistory", value.searchHistory);
    sdk::json::optional(j, "filterData", value.filterData);
}

void to_json(nlohmann::json& j, const CardsSection& value) {
    j = {{"cards", value.cards}, {"totalItens", value.totalItens}, {"totalPages", value.totalPages}};
    zv_card::put(j, "searchHistory", value.searchHistory);
    zv_card::put(j, "filterData", value.filterData);
}

// The card section is required, whereas the sort options may be missing without failing the page.
void from_json(const nlohmann::json& j, CardsData& value) {
    sdk::json::require(j, "cardSection", value.cardSection);
    sdk::json::optional(j, "sortOptionsSection", value.sortOptionsSection);
}

void to_json(nlohmann::json& j, const CardsData& value) {
    // Both pairs of braces count: the inner one is a key with its value and the outer one the
    // object. With a single pair the result would be an array of two elements.
    j = {{"cardSection", value.cardSection}};
    zv_card::put(j, "sortOptionsSection", value.sortOptionsSection);
}

namespace OfferCardsModels {

// The order of the statements sets the order of the keys when Json keeps insertion order, so
// moving a line changes the written text. put is brought in here by its own using-declaration,
// because the one above belongs to zv_card.
template <class Json>
void to_json(Json& j, const Request& value) {
    using ordered_variables::put;
    j = Json::object();
    j["context"] = value.context;
    j["category"] = value.category;
    j["cycle"] = value.cycle;
    put(j, "code", value.code);
    j["page"] = value.page;
    j["size"] = value.size;
    put(j, "sortBy", value.sortBy);
    put(j, "filterOptions", value.filterOptions);
    put(j, "lastProduct", value.lastProduct);
}
ZV_SHOWCASE_VARIABLES_WRITER(Request);

}  // namespace OfferCardsModels

}  // namespace VizShowcase
