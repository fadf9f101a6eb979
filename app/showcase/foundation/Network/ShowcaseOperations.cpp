// ShowcaseOperations.cpp — coding of the twelve operations' variables and answers.
#include <sdk/foundation/JSON.h>

#include "Network/OrderedVariables.h"
#include "Network/ShowcaseMutations.h"
#include "Network/ShowcaseQueries.h"

namespace VizShowcase {

using ordered_variables::put;

namespace AutocompleteModels {
// Each variables writer below follows this pattern: reset the value to an object, assign the
// members in wire order, then instantiate the template for both JSON kinds.
template <class Json>
void to_json(Json& j, const Request& value) {
    // Discards whatever j held, so no stale key can end up among the variables.
    j = Json::object();
    // The order of these assignments is the order on the wire. With cycle 5, term "oil" and size
    // 10, ordered_json gives {"cycle":5,"term":"oil","size":10}, while plain json sorts the keys
    // and puts "size" before "term".
    j["cycle"] = value.cycle;
    j["term"] = value.term;
    j["size"] = value.size;
}
// Has to follow the template's body and stay in its namespace, since the macro names to_json
// unqualified. Without it, other sources that use the writer would not link. The macro leaves out
// its last semicolon, which this line supplies.
ZV_SHOWCASE_VARIABLES_WRITER(Request);
}  // namespace AutocompleteModels
void from_json(const nlohmann::json& j, AutocompleteData& value) {
    sdk::json::require(j, "autocompleteSearch", value.autocompleteSearch);
}

namespace BasketModels {
template <class Json>
void to_json(Json& j, const Request& value) {
    j = Json::object();
    j["cycle"] = value.cycle;
    // put tests presence, not truth, so a sync of false is still written: cycle 3, sync false and
    // no version give {"cycle":3,"sync":false}.
    put(j, "sync", value.sync);
    put(j, "version", value.version);
}
ZV_SHOWCASE_VARIABLES_WRITER(Request);
}  // namespace BasketModels
void from_json(const nlohmann::json& j, BasketData& value) { sdk::json::require(j, "getCart", value.basketSection); }

namespace CardSearchModels {
template <class Json>
void to_json(Json& j, const Request& value) {
    j = Json::object();
    j["cycle"] = value.cycle;
    j["term"] = value.term;
    j["page"] = value.page;
    j["size"] = value.size;
    put(j, "sortBy", value.sortBy);
    // Always written, between optional members: without sortBy it directly follows "size".
    j["category"] = value.category;
    // Stored through the writer of FilterOptions, which therefore has to work for both JSON kinds.
    put(j, "filterOptions", value.filterOptions);
    put(j, "calcFilterData", value.calcFilterData);
    put(j, "lastProduct", value.lastProduct);
}
ZV_SHOWCASE_VARIABLES_WRITER(Request);
}  // namespace CardSearchModels
void from_json(const nlohmann::json& j, CardSearchData& value) {
    sdk::json::require(j, "cardsSearch", value.cardsSearch);
    // A search answer without sort options still decodes; one without "cardsSearch" does not.
    sdk::json::optional(j, "sortOptionsSection", value.sortOptionsSection);
}

namespace OffersListModels {
template <class Json>
void to_json(Json& j, const Request& value) {
    j = Json::object();
    j["context"] = value.context;
    j["category"] = value.category;
    j["code"] = value.code;
    j["cycle"] = value.cycle;
}
ZV_SHOWCASE_VARIABLES_WRITER(Request);
}  // namespace OffersListModels

namespace ShowcaseModels {
template <class Json>
void to_json(Json& j, const Request& value) {
    j = Json::object();
    // The context goes as the text rawValue gives, copied into a string of its own; the other
    // operations hold their context as a string already.
    j["context"] = std::string(rawValue(value.context));
    j["cycle"] = value.cycle;
}
ZV_SHOWCASE_VARIABLES_WRITER(Request);
}  // namespace ShowcaseModels
void from_json(const nlohmann::json& j, ShowcaseData& value) {
    sdk::json::require(j, "bannersSection", value.bannersSection);
    sdk::json::require(j, "contextSelectorSection", value.contextSelectorSection);
    sdk::json::require(j, "categorySection", value.categorySection);
    sdk::json::optional(j, "consultantSection", value.consultantSection);
}

// Uses the same four keys as the reader above, so a key renamed in one must be renamed in the
// other.
void to_json(nlohmann::json& j, const ShowcaseData& value) {
    j = nlohmann::json::object();
    j["bannersSection"] = value.bannersSection;
    j["contextSelectorSection"] = value.contextSelectorSection;
    j["categorySection"] = value.categorySection;
    if (value.consultantSection) j["consultantSection"] = *value.consultantSection;
}

namespace SyncBasketModels {
template <class Json>
void to_json(Json& j, const Request& value) {
    j = Json::object();
    j["cycle"] = value.cycle;
}
ZV_SHOWCASE_VARIABLES_WRITER(Request);
}  // namespace SyncBasketModels
void from_json(const nlohmann::json& j, SyncBasket& value) {
    // Both members may be missing, so an empty object gives a SyncBasket with neither total nor
    // cartId; this check is on the value itself, before its members are looked up.
    sdk::json::detail::checkObject(j);
    sdk::json::optional(j, "total", value.total);
    sdk::json::optional(j, "cartId", value.cartId);
}
void from_json(const nlohmann::json& j, SyncBasketData& value) { sdk::json::optional(j, "syncBasket", value.syncBasket); }

void from_json(const nlohmann::json& j, SyncBasketDataError::Inner& value) {
    sdk::json::require(j, "errorMessage", value.errorMessage);
}
// The message appears at two levels, here and inside "error", and both must be there.
void from_json(const nlohmann::json& j, SyncBasketDataError::Extensions& value) {
    sdk::json::require(j, "code", value.code);
    sdk::json::require(j, "error", value.error);
    sdk::json::require(j, "statusCode", value.statusCode);
    sdk::json::require(j, "vtrErrCode", value.vtrErrCode);
    sdk::json::require(j, "errorMessage", value.errorMessage);
}
void from_json(const nlohmann::json& j, SyncBasketDataError& value) {
    sdk::json::require(j, "path", value.path);
    sdk::json::require(j, "message", value.message);
    sdk::json::require(j, "extensions", value.extensions);
}
// {"data":{}} decodes with no syncBasket and no errors. When "errors" is present, its entries go
// through the strict readers above.
void from_json(const nlohmann::json& j, SyncBasketResponse& value) {
    sdk::json::require(j, "data", value.data);
    sdk::json::optional(j, "errors", value.errors);
}

namespace AddToBasketModels {
template <class Json>
void to_json(Json& j, const Request& value) {
    j = Json::object();
    j["cartId"] = value.cartId;
    // Created before the loop so that an empty input still sends "products":[], and so that the
    // key keeps its place right after "cartId".
    j["products"] = Json::array();
    // Products keep their order in the vector; each is converted by the writer of its own type,
    // needed for both JSON kinds.
    for (const auto& product : value.input) j["products"].push_back(product);
    // When absent, "cycle" comes straight after "products".
    put(j, "context", value.context);
    j["cycle"] = value.cycle;
    put(j, "version", value.version);
}
ZV_SHOWCASE_VARIABLES_WRITER(Request);
}  // namespace AddToBasketModels
void from_json(const nlohmann::json& j, AddToBasketData& value) { sdk::json::optional(j, "addProductsToCart", value.basketProducts); }
void from_json(const nlohmann::json& j, AddToBasketError& value) { sdk::json::require(j, "message", value.message); }
void from_json(const nlohmann::json& j, AddToBasketResponse& value) {
    sdk::json::require(j, "data", value.data);
    sdk::json::optional(j, "errors", value.errors);
}

// Same shape as the add-to-basket answer, with the same error type, but kept apart because the
// data differ.
void from_json(const nlohmann::json& j, SendBasketOrderResponse& value) {
    sdk::json::require(j, "data", value.data);
    sdk::json::optional(j, "errors", value.errors);
}

void from_json(const nlohmann::json& j, CleanSearchHistory& value) { sdk::json::require(j, "status", value.status); }
// The double braces matter: a list holding one string-keyed pair becomes an object,
// {"status":"ok"}, whereas single braces would make the array ["status","ok"].
void to_json(nlohmann::json& j, const CleanSearchHistory& value) { j = {{"status", value.status}}; }
void from_json(const nlohmann::json& j, CleanSearchHistoryData& value) {
    sdk::json::require(j, "cleanSearchHistory", value.cleanSearchHistory);
}

namespace RemoveFromBasketModels {
template <class Json>
void to_json(Json& j, const Request& value) {
    j = Json::object();
    j["cartId"] = value.cartId;
    j["itemId"] = value.itemId;
    j["quantity"] = value.quantity;
    j["context"] = value.context;
    j["cycle"] = value.cycle;
    // Last key when present; otherwise the object ends with "cycle".
    put(j, "version", value.version);
}
ZV_SHOWCASE_VARIABLES_WRITER(Request);
// The wire key differs from the member's name, so renaming the member must leave the string alone.
void from_json(const nlohmann::json& j, Response& value) { sdk::json::require(j, "deleteCartProduct", value.deleteBasketProducts); }
}  // namespace RemoveFromBasketModels

namespace SendBasketOrderModels {
template <class Json>
void to_json(Json& j, const Request& value) {
    j = Json::object();
    j["context"] = value.context;
    j["cycle"] = value.cycle;
    // With context "a", cycle 4 and no version the variables are {"context":"a","cycle":4}.
    put(j, "version", value.version);
}
ZV_SHOWCASE_VARIABLES_WRITER(Request);
}  // namespace SendBasketOrderModels
// A missing order is not a decoding failure; the caller sees an empty optional.
void from_json(const nlohmann::json& j, SendBasketOrderData& value) { sdk::json::optional(j, "sendBasketOrder", value.sendBasketOrder); }

namespace UpdateBasketProductsModels {
template <class Json>
void to_json(Json& j, const Request& value) {
    j = Json::object();
    j["cartId"] = value.cartId;
    // As when adding, the array is made first, so an empty list is sent as [] and not left out.
    j["products"] = Json::array();
    for (const auto& product : value.products) j["products"].push_back(product);
    j["context"] = value.context;
    j["cycle"] = value.cycle;
    put(j, "version", value.version);
}
ZV_SHOWCASE_VARIABLES_WRITER(Request);
// Defined inside the namespace, like its declaration, so that decoding DataResponse finds it
// through the type of its data.
void from_json(const nlohmann::json& j, Response& value) {
    sdk::json::require(j, "updateCartProductsAndReturn", value.updateBasketProducts);
}
}  // namespace UpdateBasketProductsModels

}  // namespace VizShowcase
