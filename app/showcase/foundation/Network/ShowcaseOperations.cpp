// ShowcaseOperations.cpp — coding of the twelve operations' variables and answers.
#include <sdk/foundation/JSON.h>

#include "Network/ShowcaseMutations.h"
#include "Network/ShowcaseQueries.h"

namespace VizShowcase {
namespace zv_showcase_operations {
namespace {

template <class T>
void put(nlohmann::json& j, const char* key, const std::optional<T>& value) {
    if (value) j[key] = *value;
}

}  // namespace
}  // namespace zv_showcase_operations

namespace AutocompleteModels {
void to_json(nlohmann::json& j, const Request& value) {
    j = {{"cycle", value.cycle}, {"term", value.term}, {"size", value.size}};
}
}  // namespace AutocompleteModels
void from_json(const nlohmann::json& j, AutocompleteData& value) {
    sdk::json::require(j, "autocompleteSearch", value.autocompleteSearch);
}

namespace BasketModels {
void to_json(nlohmann::json& j, const Request& value) {
    j = {{"cycle", value.cycle}};
    zv_showcase_operations::put(j, "sync", value.sync);
    zv_showcase_operations::put(j, "version", value.version);
}
}  // namespace BasketModels
void from_json(const nlohmann::json& j, BasketData& value) { sdk::json::require(j, "getCart", value.basketSection); }

namespace CardSearchModels {
void to_json(nlohmann::json& j, const Request& value) {
    j = {{"cycle", value.cycle}, {"term", value.term}, {"page", value.page}, {"size", value.size}, {"category", value.category}};
    zv_showcase_operations::put(j, "sortBy", value.sortBy);
    zv_showcase_operations::put(j, "filterOptions", value.filterOptions);
    zv_showcase_operations::put(j, "calcFilterData", value.calcFilterData);
    zv_showcase_operations::put(j, "lastProduct", value.lastProduct);
}
}  // namespace CardSearchModels
void from_json(const nlohmann::json& j, CardSearchData& value) {
    sdk::json::require(j, "cardsSearch", value.cardsSearch);
    sdk::json::optional(j, "sortOptionsSection", value.sortOptionsSection);
}

namespace OffersListModels {
void to_json(nlohmann::json& j, const Request& value) {
    j = {{"context", value.context}, {"category", value.category}, {"code", value.code}, {"cycle", value.cycle}};
}
}  // namespace OffersListModels

namespace ShowcaseModels {
void to_json(nlohmann::json& j, const Request& value) { j = {{"context", value.context}, {"cycle", value.cycle}}; }
}  // namespace ShowcaseModels
void from_json(const nlohmann::json& j, ShowcaseData& value) {
    sdk::json::require(j, "bannersSection", value.bannersSection);
    sdk::json::require(j, "contextSelectorSection", value.contextSelectorSection);
    sdk::json::require(j, "categorySection", value.categorySection);
    sdk::json::optional(j, "consultantSection", value.consultantSection);
}

void to_json(nlohmann::json& j, const ShowcaseData& value) {
    j = nlohmann::json::object();
    j["bannersSection"] = value.bannersSection;
    j["contextSelectorSection"] = value.contextSelectorSection;
    j["categorySection"] = value.categorySection;
    if (value.consultantSection) j["consultantSection"] = *value.consultantSection;
}

namespace SyncBasketModels {
void to_json(nlohmann::json& j, const Request& value) { j = {{"cycle", value.cycle}}; }
}  // namespace SyncBasketModels
void from_json(const nlohmann::json& j, SyncBasketData& value) { sdk::json::optional(j, "syncBasket", value.syncBasket); }

void from_json(const nlohmann::json& j, SyncBasketDataError::Inner& value) {
    sdk::json::optional(j, "errorMessage", value.errorMessage);
}
void from_json(const nlohmann::json& j, SyncBasketDataError::Extensions& value) {
    sdk::json::optional(j, "code", value.code);
    sdk::json::optional(j, "error", value.error);
    sdk::json::optional(j, "statusCode", value.statusCode);
    sdk::json::optional(j, "vtrErrCode", value.vtrErrCode);
    sdk::json::optional(j, "errorMessage", value.errorMessage);
}
void from_json(const nlohmann::json& j, SyncBasketDataError& value) {
    sdk::json::require(j, "path", value.path);
    sdk::json::require(j, "message", value.message);
    sdk::json::optional(j, "extensions", value.extensions);
}
void from_json(const nlohmann::json& j, SyncBasketResponse& value) {
    sdk::json::require(j, "data", value.data);
    sdk::json::optional(j, "errors", value.errors);
}

namespace AddToBasketModels {
void to_json(nlohmann::json& j, const Request& value) {
    j = {{"cartId", value.cartId}, {"products", value.input}, {"cycle", value.cycle}};
    zv_showcase_operations::put(j, "context", value.context);
    zv_showcase_operations::put(j, "version", value.version);
}
}  // namespace AddToBasketModels
void from_json(const nlohmann::json& j, AddToBasketData& value) { sdk::json::optional(j, "addProductsToCart", value.basketProducts); }
void from_json(const nlohmann::json& j, AddToBasketError& value) { sdk::json::require(j, "message", value.message); }
void from_json(const nlohmann::json& j, AddToBasketResponse& value) {
    sdk::json::require(j, "data", value.data);
    sdk::json::optional(j, "errors", value.errors);
}

void from_json(const nlohmann::json& j, SendBasketOrderResponse& value) {
    sdk::json::require(j, "data", value.data);
    sdk::json::optional(j, "errors", value.errors);
}

void from_json(const nlohmann::json& j, CleanSearchHistory& value) { sdk::json::require(j, "status", value.status); }
void to_json(nlohmann::json& j, const CleanSearchHistory& value) { j = {{"status", value.status}}; }
void from_json(const nlohmann::json& j, CleanSearchHistoryData& value) {
    sdk::json::require(j, "cleanSearchHistory", value.cleanSearchHistory);
}

namespace RemoveFromBasketModels {
void to_json(nlohmann::json& j, const Request& value) {
    j = {{"cartId", value.cartId}, {"itemId", value.itemId}, {"quantity", value.quantity}, {"context", value.context}, {"cycle", value.cycle}};
    zv_showcase_operations::put(j, "version", value.version);
}
void from_json(const nlohmann::json& j, Response& value) { sdk::json::require(j, "deleteCartProduct", value.deleteBasketProducts); }
}  // namespace RemoveFromBasketModels

namespace SendBasketOrderModels {
void to_json(nlohmann::json& j, const Request& value) {
    j = {{"context", value.context}, {"cycle", value.cycle}};
    zv_showcase_operations::put(j, "version", value.version);
}
}  // namespace SendBasketOrderModels
void from_json(const nlohmann::json& j, SendBasketOrderData& value) { sdk::json::optional(j, "sendBasketOrder", value.sendBasketOrder); }

namespace UpdateBasketProductsModels {
void to_json(nlohmann::json& j, const Request& value) {
    j = {{"cartId", value.cartId}, {"products", value.products}, {"context", value.context}, {"cycle", value.cycle}};
    zv_showcase_operations::put(j, "version", value.version);
}
void from_json(const nlohmann::json& j, Response& value) {
    sdk::json::require(j, "updateCartProductsAndReturn", value.updateBasketProducts);
}
}  // namespace UpdateBasketProductsModels

}  // namespace VizShowcase
