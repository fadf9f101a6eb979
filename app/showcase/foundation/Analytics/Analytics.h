// Analytics.h — the showcase's analytics vocabulary: event names, parameter names and the fixed
// values, sent exactly as written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Models/PromotionType.h"

namespace VizShowcase::Analytics {

// These are inline constexpr views over string literals, so the header can be included in many
// sources without duplicate definitions, and the text lives for the whole program. A view doesn't
// convert to std::string by itself, which is why the sending code copies each name explicitly.
inline constexpr std::string_view addToCart = "add_to_cart";
inline constexpr std::string_view removeFromCart = "remove_from_cart";
// Shared by banner, brand, category, cross-sell, search field and error clicks. The content type,
// category, action and label parameters tell those clicks apart, so a change to this name moves
// them together.
inline constexpr std::string_view selectContent = "select_content";
inline constexpr std::string_view viewCart = "view_cart";
// Used for the showcase, search and autosuggest lists alike; the item list name is what separates
// them.
inline constexpr std::string_view viewItemList = "view_item_list";
inline constexpr std::string_view screenView = "screen_view";
inline constexpr std::string_view search = "search";
inline constexpr std::string_view selectPromotion = "select_promotion";
// Carries error views as well as the report of an invalid product code, with the content type
// telling which one it is.
inline constexpr std::string_view viewContent = "view_content";
inline constexpr std::string_view viewPromotion = "view_promotion";
inline constexpr std::string_view clickedReturn = "clicked_return";
inline constexpr std::string_view closeModal = "close_modal";
inline constexpr std::string_view clickModal = "click_modal";
inline constexpr std::string_view viewModal = "view_modal";
// Not in the catalogue of the back end's lists, written where the event is built.
inline constexpr std::string_view viewProgressiveDiscount = "view_progressive_discount";

namespace Param {
// Parameter names have their own namespace because words such as category, index, price and
// quantity also serve as fields and local variables where events are built. Qualifying them keeps
// a key from being mistaken for the value stored under it.
inline constexpr std::string_view action = "action";
inline constexpr std::string_view brandCategory = "brand_category";
inline constexpr std::string_view brandSelection = "brand_selection";
inline constexpr std::string_view category = "category";
inline constexpr std::string_view categoryName = "category_name";
inline constexpr std::string_view label = "label";
inline constexpr std::string_view points = "points";
inline constexpr std::string_view products = "products";
inline constexpr std::string_view contentName = "content_name";
inline constexpr std::string_view contentGroup = "content_group";
inline constexpr std::string_view addProducts = "add_products";
inline constexpr std::string_view basketId = "basket_id";
inline constexpr std::string_view vivoziScore = "vivozi_score";
inline constexpr std::string_view zododScore = "zodod_score";
inline constexpr std::string_view modalTitle = "modal_title";
inline constexpr std::string_view modalCategory = "modal_category";
inline constexpr std::string_view flow = "flow";
inline constexpr std::string_view detailType = "detail_type";
inline constexpr std::string_view currency = "currency";
inline constexpr std::string_view contentType = "content_type";
inline constexpr std::string_view itemListName = "item_list_name";
inline constexpr std::string_view itemListId = "item_list_id";
// Its value is an array of dictionaries, one for each product. Keys such as the item id, name,
// price and quantity go inside those dictionaries, while the list name, currency and flow stay
// beside the array.
inline constexpr std::string_view items = "items";
inline constexpr std::string_view promotionId = "promotion_id";
inline constexpr std::string_view promotionName = "promotion_name";
inline constexpr std::string_view screenName = "screen_name";
inline constexpr std::string_view value = "value";
inline constexpr std::string_view searchTerm = "search_term";
inline constexpr std::string_view creativeName = "creative_name";
inline constexpr std::string_view creativeSlot = "creative_slot";
inline constexpr std::string_view itemBrand = "item_brand";
inline constexpr std::string_view itemCategory = "item_category";
// In the basket events this second category holds the location text, such as "remove_from_cart -
// Bag", which is repeated at event level under the item location key.
inline constexpr std::string_view itemCategory2 = "item_category2";
inline constexpr std::string_view itemId = "item_id";
inline constexpr std::string_view index = "index";
inline constexpr std::string_view itemName = "item_name";
inline constexpr std::string_view price = "price";
inline constexpr std::string_view quantity = "quantity";
inline constexpr std::string_view itemCompany = "item_company";
inline constexpr std::string_view stockStatus = "stock_status";
inline constexpr std::string_view promotionType = "promotion_type";
// Written where the basket events are built.
inline constexpr std::string_view itemLocationToAction = "item_location_to_action";

// Tells whether products were added by typing a code or from a list. It is sent as text through
// rawValue, never as the enum's number.
enum class AddProducts { code, list };
// Everything other than code falls to "list", so a new enumerator would be reported as "list"
// until it gets a branch here. The returned view points at a literal and can be kept.
inline std::string_view rawValue(AddProducts value) { return value == AddProducts::code ? "code" : "list"; }
}  // namespace Param

// Fixed values.
inline constexpr std::string_view viewError = "view_error";
// Content type of an error click, the counterpart of view_error. It is the fallback when a click
// arrives without its own error model.
inline constexpr std::string_view clickError = "click_error";
inline constexpr std::string_view click = "click";
inline constexpr std::string_view selectBanner = "select banner";
inline constexpr std::string_view selectBrand = "select brand";
inline constexpr std::string_view selectCategory = "select category";
inline constexpr std::string_view autosuggest = "autosuggest";
// The error categories differ by where the failure shows: this one is for general errors, the next
// two for the bag and the showcase.
inline constexpr std::string_view error = "error";
inline constexpr std::string_view errorBag = "error bag";
inline constexpr std::string_view errorShowcase = "error showcase";
inline constexpr std::string_view showcase = "showcase";
inline constexpr std::string_view bag = "bag";
// Differs from bag by its capital letter and isn't interchangeable with it: this one fills the
// screen name format, while the lower-case word is sent as a category.
inline constexpr std::string_view bagTitle = "Bag";
inline constexpr std::string_view generalError = "general_error";
inline constexpr std::string_view calculatePrice = "calculate_price";
inline constexpr std::string_view loadCart = "load_cart";
inline constexpr std::string_view sendOrder = "send order";
// The %@ mark takes the screen's title: with "Bag" the result is "Showcase - Bag". It must go
// through the format helper before it is sent.
inline constexpr std::string_view showcaseScreenFormat = "Showcase - %@";
inline constexpr std::string_view banner = "banner";
inline constexpr std::string_view categorySelection = "category";
// Value of the flow parameter. The lower-case showcase constant is the category value instead, so
// swapping the two would change what is reported.
inline constexpr std::string_view flowShowcase = "Showcase";
inline constexpr std::string_view currencyValue = "BRL";
// Doubles as the fallback of promotionDescription and as the text for an autosuggest card without
// a promotion type.
inline constexpr std::string_view noActivePromotion = "Sem Promoção Ativa";
// The rest of the fixed values, for the events the screens build themselves.
inline constexpr std::string_view button = "button";
inline constexpr std::string_view modal = "modal";
inline constexpr std::string_view clickedReturnAction = "clicked return";
inline constexpr std::string_view order = "order";
inline constexpr std::string_view filter = "filter";
inline constexpr std::string_view selectIcon = "select icon";
inline constexpr std::string_view viewAutosuggest = "viewAutosuggest";
inline constexpr std::string_view searchResults = "search results";
inline constexpr std::string_view formatValue = "%@";
// Joins two texts in the order given, so "a" and "b" become "a - b".
inline constexpr std::string_view formatTwoValues = "%@ - %@";
inline constexpr std::string_view errorShowcaseTitle = "Error Showcase";
inline constexpr std::string_view searchResultsTitle = "Search Results";
inline constexpr std::string_view tutorial = "Tutorial";
// Written with a space because it is a label; the event name close_modal uses an underscore.
inline constexpr std::string_view closeModalLabel = "close modal";
inline constexpr std::string_view understand = "understand";
inline constexpr std::string_view mutualBrands = "Mutuas";
inline constexpr std::string_view noBrand = "Nenhuma";
inline constexpr std::string_view zododBrand = "Zodod";
inline constexpr std::string_view vivoziBrand = "Vivozi";

// "Brinde - 18", "Desconto Simples - 6", "Desconto progressivo - 19", "Sem Promoção Ativa".
std::string_view promotionDescription(PromotionType type);
// The description, or the empty text without a promotion type.
std::string promotionDescription(const std::optional<PromotionType>& type);

}  // namespace VizShowcase::Analytics
