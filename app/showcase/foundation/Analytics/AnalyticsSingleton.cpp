// AnalyticsSingleton.cpp — the showcase's item lists and events.
#include "Analytics/AnalyticsSingleton.h"

#include <cstdio>

#include <VirazEdad/VizSessionManager.h>
#include <sdk/foundation/StringFormat.h>

#include "Foundation/TextCase.h"
#include "Models/Price.h"

namespace VizShowcase {

namespace P = Analytics::Param;

namespace Analytics {

// The three real promotions return from the switch, and noActivePromotion breaks out to the shared
// fallback below, as would a value outside the enumerators. With no default branch, a compiler can
// warn when a new enumerator is left out.
std::string_view promotionDescription(PromotionType type) {
    switch (type) {
        case PromotionType::gift: return "Brinde - 18";
        case PromotionType::discount: return "Desconto Simples - 6";
        case PromotionType::progressive: return "Desconto progressivo - 19";
        case PromotionType::noActivePromotion: break;
    }
    return noActivePromotion;
}

// An absent type gives empty text, which is not the same as a present noActivePromotion, reported
// as "Sem Promoção Ativa". Dereferencing the optional picks the enum overload, so this doesn't
// call itself.
std::string promotionDescription(const std::optional<PromotionType>& type) {
    return type ? std::string(promotionDescription(*type)) : std::string();
}

}  // namespace Analytics

namespace zv_analytics_singleton {
namespace {

// The dictionaries take std::string keys, and a string_view needs an explicit conversion to become
// one.
std::string key(std::string_view k) { return std::string(k); }

// A missing price counts as 0, so it adds nothing to a sum. Callers that must show a missing price
// as empty text test the optional themselves before formatting.
float effectivePurchasePrice(const std::optional<Price>& price) { return price ? price->effective() : 0.0f; }

// Capitals are applied first and the cut to 100 comes last, so the limit holds for the text that
// is sent.
std::string itemName(const std::string& name) { return prefixCharacters(capitalizedWords(name), 100); }

std::string stockText(StockStatus status) { return capitalizedWords(rawValue(status)); }

// A basket product's price: its "to" text, else its "from" text, read with the session's
// locale; nothing readable reports 0.
float basketProductPrice(const BasketProduct& product) {
    // Presence decides between the two texts before either is parsed: "from" is read when "to" is
    // absent, not when "to" fails to parse.
    if (!product.price) return 0;
    const auto& text = product.price->to ? product.price->to : product.price->from;
    if (!text) return 0;
    const auto amount = Price::amount(*text);
    return amount ? amount.value() : 0.0f;
}

// Built from the enum's case name. The bag list events use rawValue for the item company instead,
// so the two texts for one brand need not match.
std::string brandWord(ProductBrand brand) { return std::string(caseName(brand)); }

// Capitalises the context's raw value for list names and labels. The promotion view and the card
// list name use the raw value unchanged.
std::string contextWord(Context context) { return capitalizedInitial(rawValue(context)); }

}  // namespace
}  // namespace zv_analytics_singleton

// The instance is built on the first call and lives until the program ends. Its fields are
// therefore shared by all callers of shared(): what one screen sets is what a later event reads,
// until it is overwritten or reset.
AnalyticsSingleton& AnalyticsSingleton::shared() {
    static AnalyticsSingleton instance(VirazEdad::AnalyticsProvider::shared());
    return instance;
}

// Keeps only the address of the provider, so the provider must outlive this object.
AnalyticsSingleton::AnalyticsSingleton(VirazEdad::AnalyticsProviderInput& provider) : provider_(&provider) {}

// The first value wins until reset() clears it: after "A", a call with "B" leaves "A" in place.
// Empty text counts as a value too and blocks later ones.
void AnalyticsSingleton::setBrandSelection(const std::string& value) {
    if (!brandSelection_) brandSelection_ = value;
}

// Returns the object to its unset state but keeps the provider. Events that need a category,
// context or tab then return without sending until the fields are filled again. Clearing term also
// matters for naming, because a leftover search term makes cart events report a search list.
void AnalyticsSingleton::reset() {
    brandSelection_.reset();
    cards.reset();
    category.reset();
    categoryLabel.reset();
    context.reset();
    itemListId.reset();
    promotionCard.reset();
    screenName.reset();
    term.reset();
    tabSelected.reset();
}

// Common exit of the log methods, apart from the banner selection. Parameters arrive by value, so
// callers can pass a temporary dictionary built in place.
void AnalyticsSingleton::send(std::string_view event, sdk::PropertyDictionary parameters) const {
    provider_->logEvent(std::string(event), parameters);
}

// Rounds to two decimals, so 12.5 becomes "12.50" and 0 becomes "0.00". The decimal mark follows
// the C locale of the process. The size passed to snprintf keeps the write inside the buffer; text
// beyond 63 characters would be cut.
std::string AnalyticsSingleton::priceText(double price) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", price);
    return buffer;
}

// Joins the current cycle's label and the session code with a colon: label "C1" and code "77" give
// "C1:77". Without a current cycle the part before the colon is empty, giving ":77". It reads the
// session on each call, so nothing is cached across a cycle change.
std::string AnalyticsSingleton::basketId() {
    auto& session = VirazEdad::VizSessionManager::shared();
    const auto cycle = session.getCurrentCycle();
    return (cycle ? cycle->label : std::string()) + ":" + session.getZKCode();
}

// Builds the items for the promotion view. It needs both the cards and the category, and returns
// an empty array when either is unset. Prices go out as numbers here, with a missing one as 0,
// whereas the other two list builders send text.
sdk::PropertyArray AnalyticsSingleton::itemsWithCategory() const {
    using namespace zv_analytics_singleton;
    sdk::PropertyArray items;
    if (!cards || !category) return items;
    std::int64_t index = 0;
    for (const auto& card : *cards) {
        sdk::PropertyDictionary item;
        // Positions start at 0 and follow the order of the cards.
        item[key(P::index)] = sdk::PropertyValue(index++);
        item[key(P::itemName)] = sdk::PropertyValue(itemName(card.name));
        item[key(P::itemId)] = sdk::PropertyValue(card.code);
        item[key(P::itemCompany)] = sdk::PropertyValue(card.brand.value_or(""));
        item[key(P::itemCategory)] = sdk::PropertyValue(category->label);
        // The card's brand fills both the company and the brand key; a card without a brand sends
        // empty text in both.
        item[key(P::itemBrand)] = sdk::PropertyValue(card.brand.value_or(""));
        item[key(P::price)] = sdk::PropertyValue(static_cast<double>(effectivePurchasePrice(card.purchasePrice)));
        item[key(P::quantity)] = sdk::PropertyValue(1);
        items.push_back(std::move(item));
    }
    return items;
}

// Builds the items for the showcase list from the cards alone, so the category isn't needed. The
// price is text with two decimals, and a missing price stays empty: 9.9 gives "9.90", no price
// gives "", which keeps it distinct from a real "0.00". A card without a promotion type likewise
// sends an empty description.
sdk::PropertyArray AnalyticsSingleton::itemsWithPromotionType() const {
    using namespace zv_analytics_singleton;
    sdk::PropertyArray items;
    if (!cards) return items;
    std::int64_t index = 0;
    for (const auto& card : *cards) {
        items.push_back(sdk::PropertyDictionary{
            {key(P::index), index++},
            {key(P::itemName), itemName(card.name)},
            {key(P::itemId), card.code},
            {key(P::itemCompany), card.brand.value_or("")},
            {key(P::price), card.purchasePrice ? priceText(card.purchasePrice->effective()) : std::string()},
            {key(P::quantity), 1},
            {key(P::promotionType), Analytics::promotionDescription(card.promotionType)},
        });
    }
    return items;
}

// Shared by the search and autosuggest lists. It follows the same price rule as the showcase items
// but leaves out the promotion type. Unset cards give an empty array, and the event is still sent.
sdk::PropertyArray AnalyticsSingleton::searchItems() const {
    using namespace zv_analytics_singleton;
    sdk::PropertyArray items;
    if (!cards) return items;
    std::int64_t index = 0;
    for (const auto& card : *cards) {
        items.push_back(sdk::PropertyDictionary{
            {key(P::index), index++},
            {key(P::itemName), itemName(card.name)},
            {key(P::itemId), card.code},
            {key(P::itemCompany), card.brand.value_or("")},
            {key(P::price), card.purchasePrice ? priceText(card.purchasePrice->effective()) : std::string()},
            {key(P::quantity), 1},
        });
    }
    return items;
}


// Both the category and the context must be set first, since the list name is made from them;
// otherwise nothing is sent. Unset cards don't stop the event, they only leave its items empty.
void AnalyticsSingleton::logShowcaseItemList() {
    using zv_analytics_singleton::key;
    if (!category || !context) return;
    send(Analytics::viewItemList,
         {{key(P::items), itemsWithPromotionType()},
          {key(P::itemListName), "Showcase - " + zv_analytics_singleton::contextWord(*context) + " - " + category->label},
          {key(P::flow), Analytics::flowShowcase}});
}

// Has no precondition: without a term the list name simply ends after "Search - ". Set cards and
// term before calling, as both are read from the shared fields.
void AnalyticsSingleton::logSearchItemList() {
    using zv_analytics_singleton::key;
    send(Analytics::viewItemList, {{key(P::items), searchItems()},
                                   {key(P::itemListName), "Showcase - Search - " + term.value_or("")},
                                   {key(P::flow), Analytics::flowShowcase}});
}

// The search term and brand selection come from the arguments, not from the stored fields, so the
// caller's values are reported even if the fields differ. The items still come from the stored
// cards.
void AnalyticsSingleton::logAutosuggestItemList(const std::string& selection, const std::string& searchTerm) {
    using zv_analytics_singleton::key;
    send(Analytics::viewItemList, {{key(P::items), searchItems()},
                                   {key(P::itemListName), "Showcase - Search Autosuggest - " + searchTerm},
                                   {key(P::brandSelection), selection},
                                   {key(P::flow), Analytics::flowShowcase}});
}

// Sends even when fields are unset, with empty text in place of each missing part. With neither
// context nor category the list name is just " - ". The items need the category as well as the
// cards, so they are empty without it.
void AnalyticsSingleton::logViewPromotion() {
    using zv_analytics_singleton::key;
    send(Analytics::viewPromotion,
         {{key(P::items), itemsWithCategory()},
          {key(P::itemListName), std::string(context ? rawValue(*context) : "") + " - " + (category ? category->label : "")},
          {key(P::promotionId), promotionCard ? promotionCard->code : ""},
          {key(P::promotionName), promotionCard ? promotionCard->name : ""}});
}

// Depends only on the banner passed in, so it can be called whatever state the shared fields are
// in. Missing banner values become empty text and their keys stay in the event.
void AnalyticsSingleton::logSelectPromotion(const BannerWithLink& banner) {
    using zv_analytics_singleton::key;
    send(Analytics::selectPromotion, {{key(P::promotionId), banner.promotionId.value_or("")},
                                      {key(P::promotionName), banner.promotionName.value_or("")},
                                      {key(P::creativeName), banner.creativeName.value_or("")},
                                      {key(P::creativeSlot), banner.creativeSlot.value_or("")}});
}

// Calls the shared provider directly instead of going through send(), so a change made in send()
// doesn't reach this event.
void AnalyticsSingleton::logSelectBanner(const BannerWithLink& banner) {
    using zv_analytics_singleton::key;
    VirazEdad::AnalyticsProvider::shared().logEvent(std::string(Analytics::selectContent),
                                                    {{key(P::contentType), "showcase - banner"},
                                                     {key(P::category), Analytics::showcase},
                                                     {key(P::action), Analytics::selectBanner},
                                                     {key(P::label), banner.link.value_or("")},
                                                     {key(P::creativeName), Analytics::banner},
                                                     {key(P::creativeSlot), banner.creativeSlot.value_or("")},
                                                     {key(P::promotionId), banner.createdId.value_or("")},
                                                     {key(P::promotionName), banner.promotionName.value_or("")}});
}

// Requires a selected tab and returns silently without one. The tab's text appears twice, inside
// the content type and alone as the label.
void AnalyticsSingleton::logSelectBrand() {
    using zv_analytics_singleton::key;
    if (!tabSelected) return;
    send(Analytics::selectContent, {{key(P::contentType), "showcase - brand " + *tabSelected},
                                    {key(P::category), Analytics::showcase},
                                    {key(P::action), Analytics::selectBrand},
                                    {key(P::label), *tabSelected}});
}

// Reads categoryLabel, which is a separate field from category: setting only category isn't enough
// for this event to go out.
void AnalyticsSingleton::logSelectCategory() {
    using zv_analytics_singleton::key;
    if (!context || !categoryLabel) return;
    // Computed once because the same word is used in the label and as the brand category, and the
    // two should agree.
    const auto brand = zv_analytics_singleton::contextWord(*context);
    send(Analytics::selectContent, {{key(P::contentType), "showcase - category " + *categoryLabel},
                                    {key(P::category), Analytics::showcase},
                                    {key(P::action), Analytics::selectCategory},
                                    {key(P::label), brand + " - " + *categoryLabel},
                                    {key(P::categoryName), *categoryLabel},
                                    {key(P::brandCategory), brand}});
}

// Takes both brands from its arguments and reads no stored field. With "Vivozi" as the section's
// text and "Zodod" as the other brand, the label reads "included zodod in vivozi order".
void AnalyticsSingleton::logCrossSellClick(Context sectionContext, const std::string& otherBrand) {
    using zv_analytics_singleton::key;
    const auto lower = [](std::string_view text) {
        std::string out(text);
        // The cast to unsigned char is required because tolower is undefined for negative values
        // other than EOF, which a plain char can hold for non-ASCII bytes. The conversion works
        // byte by byte, so it suits unaccented names.
        for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    const auto own = lower(rawValue(sectionContext));
    send(Analytics::selectContent, {{key(P::contentType), "bag - include in " + own + " order"},
                                    {key(P::category), Analytics::bag},
                                    {key(P::label), "included " + lower(otherBrand) + " in " + own + " order"},
                                    {key(P::action), "click in cross sell button"}});
}

// Everything here is fixed text, so the event has no precondition.
void AnalyticsSingleton::logSearchFieldClick() {
    using zv_analytics_singleton::key;
    send(Analytics::selectContent, {{key(P::contentType), "showcase - click on the search field"},
                                    {key(P::category), Analytics::showcase},
                                    {key(P::action), Analytics::click},
                                    {key(P::label), "click on the search field"}});
}

// The rejected code is sent as typed in the label, as text; the content type is what marks the
// event as an invalid code.
void AnalyticsSingleton::logInvalidProductCode(const std::string& code) {
    using zv_analytics_singleton::key;
    send(Analytics::viewContent, {{key(P::contentType), "showcase - invalid product code"},
                                  {key(P::category), Analytics::showcase},
                                  {key(P::action), Analytics::click},
                                  {key(P::label), code}});
}

// The caller supplies the detail type, and it is sent unchanged.
void AnalyticsSingleton::logViewProgressiveDiscount(const std::string& detailType) {
    using zv_analytics_singleton::key;
    send(Analytics::viewProgressiveDiscount, {{key(P::detailType), detailType}, {key(P::flow), Analytics::flowShowcase}});
}

// Pairs the label "general_error" with the category "error", the same pair the general error click
// falls back to, so views and clicks can be matched.
void AnalyticsSingleton::logGeneralErrorView() { logErrorView(std::string(Analytics::generalError), std::string(Analytics::error)); }

// Order failures are filed under the bag's error category, with the label "send order" setting
// them apart from other bag errors.
void AnalyticsSingleton::logSendOrderErrorView() { logErrorView(std::string(Analytics::sendOrder), std::string(Analytics::errorBag)); }

// Common path of the error views. The content type is fixed to "view_error" here, so the wrappers
// choose only the label and category.
void AnalyticsSingleton::logErrorView(const std::string& label, const std::string& errorCategory) {
    using zv_analytics_singleton::key;
    send(Analytics::viewContent,
         {{key(P::contentType), Analytics::viewError}, {key(P::category), errorCategory}, {key(P::label), label}});
}

// The caller chooses the label and the wrapper fixes the category, which keeps showcase errors
// grouped whatever the label says.
void AnalyticsSingleton::logShowcaseErrorView(const std::string& label) { logErrorView(label, std::string(Analytics::errorShowcase)); }

void AnalyticsSingleton::logBagErrorView(const std::string& label) { logErrorView(label, std::string(Analytics::errorBag)); }

// A given model replaces the default as a whole; empty fields inside it are not filled in from the
// default.
void AnalyticsSingleton::logGeneralErrorClick(const std::optional<ErrorAnalyticsModel>& model) {
    using zv_analytics_singleton::key;
    // The default's values are positional: click type, category, then label. Reordering the
    // model's fields would silently shift them, since all are built from strings.
    const ErrorAnalyticsModel m = model.value_or(ErrorAnalyticsModel{std::string(Analytics::clickError), std::string(Analytics::error),
                                                                     std::string(Analytics::generalError)});
    send(Analytics::selectContent, {{key(P::contentType), m.contentType}, {key(P::category), m.category}, {key(P::label), m.label}});
}

// Common path for adding and removing a card; the event name is the only difference between the
// two callers. It relies on the stored term and on the current session, while the product data
// comes from the card.
void AnalyticsSingleton::logCardCartChange(std::string_view event, const Card& card, std::int64_t quantity, const std::string& listCategory) {
    using namespace zv_analytics_singleton;
    // A stored search term takes priority over the card's context and the given category, so with
    // a term "lip" the name is "Showcase - Search - lip". Clear the term when leaving search, or
    // later showcase changes keep the search name.
    const std::string listName =
        term ? "Showcase - Search - " + *term : "Showcase - " + std::string(rawValue(card.context)) + " - " + listCategory;
    StockStatus stock = StockStatus::available;
    // The first product speaks for the whole card. No products, an empty list or a product without
    // a status are all reported as available. The empty check must come before front(), which is
    // undefined on an empty container.
    if (card.products && !card.products->empty()) stock = card.products->front().stockStatus.value_or(StockStatus::available);
    std::string value;
    // The event's value is the sum of the products' prices, separate from the item's price, which
    // is the card's own. Prices of 10, none and 5.5 give "15.50". Without a product list the value
    // is empty text, while a present but empty list gives "0.00".
    if (card.products) {
        double sum = 0;
        for (const auto& product : *card.products) sum += effectivePurchasePrice(product.purchasePrice);
        value = priceText(sum);
    }
    sdk::PropertyDictionary item{
        {key(P::itemId), card.code},
        {key(P::itemName), itemName(card.name)},
        {key(P::price), priceText(effectivePurchasePrice(card.purchasePrice))},
        {key(P::quantity), quantity},
        {key(P::itemCompany), card.brand.value_or("")},
        {key(P::promotionType), Analytics::promotionDescription(card.promotionType)},
        {key(P::stockStatus), stockText(stock)},
    };
    // The item is wrapped in an array of one, so the items key has the same shape as in the list
    // events.
    send(event, {{key(P::items), sdk::PropertyArray{item}},
                 {key(P::currency), Analytics::currencyValue},
                 {key(P::itemListName), listName},
                 {key(P::value), value},
                 {key(P::basketId), basketId()},
                 {key(P::flow), Analytics::flowShowcase}});
}

// The quantity is passed through as given, with no check or sign change; the direction of the
// change is told by the event name alone.
void AnalyticsSingleton::logAddToCartFromCard(const Card& card, std::int64_t quantity, const std::string& listCategory) {
    logCardCartChange(Analytics::addToCart, card, quantity, listCategory);
}

void AnalyticsSingleton::logRemoveFromCartFromCard(const Card& card, std::int64_t quantity, const std::string& listCategory) {
    logCardCartChange(Analytics::removeFromCart, card, quantity, listCategory);
}

// The autosuggest counterpart of the card change, for a view model holding display texts. It still
// sends when there is no card, with empty id, name, company and price.
void AnalyticsSingleton::logAutosuggestCartChange(const std::optional<AutocompleteModels::ViewModel::Card>& card, std::int64_t quantity,
                                                  bool isAdding) {
    using namespace zv_analytics_singleton;
    std::string price;
    // Prefers the final price text, then the original one, then empty text. The text is sent as
    // displayed and isn't parsed or put through priceText, so its format is the view model's.
    if (card) price = card->purchasePriceFinal.text ? *card->purchasePriceFinal.text : card->purchasePriceOriginal.text.value_or("");
    const std::string listName = term ? "Showcase - Search Autosuggest - " + *term : (card ? card->context : std::string()) + " - ";
    StockStatus stock = StockStatus::available;
    // Same rule as for cards: the first product decides, and a missing product or status counts as
    // available.
    if (card && !card->products.empty()) stock = card->products.front().stockStatus.value_or(StockStatus::available);
    sdk::PropertyDictionary item{
        {key(P::itemId), card ? card->productCode : std::string()},
        {key(P::itemName), card && card->name.text ? itemName(*card->name.text) : std::string()},
        {key(P::itemCompany), card ? card->context : std::string()},
        {key(P::price), price},
        {key(P::quantity), quantity},
        {key(P::promotionType), card && card->promotionType ? std::string(Analytics::promotionDescription(*card->promotionType))
                                                            : std::string(Analytics::noActivePromotion)},
        {key(P::stockStatus), stockText(stock)},
    };
    // The single price text serves as both the item's price and the event's value, unlike the card
    // event, which sums its products.
    send(isAdding ? Analytics::addToCart : Analytics::removeFromCart, {{key(P::items), sdk::PropertyArray{item}},
                                                                       {key(P::currency), Analytics::currencyValue},
                                                                       {key(P::itemListName), listName},
                                                                       {key(P::value), price},
                                                                       {key(P::basketId), basketId()},
                                                                       {key(P::flow), Analytics::flowShowcase}});
}

// Reports an addition made from the basket. The stored screenName should be set beforehand,
// because it ends the location text: with "Bag" it reads "add_to_cart - Bag", and without a name
// it stops after the dash.
void AnalyticsSingleton::logAddToCartFromBasket(const BasketProduct& product, std::int64_t listId, std::int64_t quantity,
                                                Analytics::Param::AddProducts addProducts) {
    using namespace zv_analytics_singleton;
    const std::string location = std::string(Analytics::addToCart) + " - " + screenName.value_or("");
    const std::string brand = brandWord(product.brand);
    // Price is numeric here, and a product without a readable price sends 0. The bag list variant
    // sends the same amount as two-decimal text, so the two shapes shouldn't be mixed.
    sdk::PropertyDictionary item{
        {key(P::itemId), product.code},
        {key(P::itemName), itemName(product.name)},
        {key(P::itemCategory), brand + " - bag"},
        {key(P::itemCategory2), location},
        {key(P::itemBrand), brand},
        {key(P::price), static_cast<double>(basketProductPrice(product))},
        {key(P::quantity), quantity},
    };
    // The label joins brand and product code, so code 123 gives the brand followed by " - 123".
    // The list id comes from the caller and stays a number.
    send(Analytics::addToCart, {{key(P::items), sdk::PropertyArray{item}},
                                {key(P::currency), Analytics::currencyValue},
                                {key(P::itemListId), listId},
                                {key(P::itemListName), brand + " - bag"},
                                {key(P::label), brand + " - " + std::to_string(product.code)},
                                {key(P::itemLocationToAction), location},
                                {key(P::addProducts), Analytics::Param::rawValue(addProducts)}});
}

// Unlike the matching addition, the location is always "remove_from_cart - Bag", so the stored
// screen name has no effect.
void AnalyticsSingleton::logRemoveFromCart(const BasketProduct& product, std::int64_t listId, std::int64_t quantity) {
    using namespace zv_analytics_singleton;
    const std::string location = std::string(Analytics::removeFromCart) + " - Bag";
    const std::string brand = brandWord(product.brand);
    // Read once and used for both the item's price and the event's value, so the two can't differ.
    // It is the product's price and isn't multiplied by the quantity.
    const double price = basketProductPrice(product);
    sdk::PropertyDictionary item{
        {key(P::itemId), product.code},   {key(P::itemName), itemName(product.name)}, {key(P::itemBrand), brand},
        {key(P::itemCategory2), location}, {key(P::quantity), quantity},               {key(P::price), price},
    };
    send(Analytics::removeFromCart, {{key(P::items), sdk::PropertyArray{item}},
                                     {key(P::currency), Analytics::currencyValue},
                                     {key(P::itemListId), listId},
                                     {key(P::itemListName), brand + " - bag"},
                                     {key(P::label), brand + " - " + std::to_string(product.code)},
                                     {key(P::value), price},
                                     {key(P::itemLocationToAction), location}});
}

// For additions where just the code and quantity are known, so the item carries no name, price or
// brand.
void AnalyticsSingleton::logAddProductsByCode(std::int64_t code, std::int64_t quantity, Analytics::Param::AddProducts addProducts) {
    using zv_analytics_singleton::key;
    // Filling the screen format with "Bag" gives "add_to_cart - Showcase - Bag", which sets this
    // location apart from the one built from the stored screen name.
    const std::string location =
        std::string(Analytics::addToCart) + " - " + sdk::formatString(Analytics::showcaseScreenFormat, {std::string(Analytics::bagTitle)});
    send(Analytics::addToCart, {{key(P::items), sdk::PropertyArray{sdk::PropertyDictionary{{key(P::itemId), code}, {key(P::quantity), quantity}}}},
                                {key(P::currency), Analytics::currencyValue},
                                {key(P::itemLocationToAction), location},
                                {key(P::addProducts), Analytics::Param::rawValue(addProducts)}});
}

// Reports an addition from the bag's list, in the same text-price style as the card events. The
// fixed list name makes it independent of the stored term and screen name.
void AnalyticsSingleton::logAddToCartFromBagList(const BasketProduct& product, std::int64_t quantity) {
    using namespace zv_analytics_singleton;
    // Formatting happens after the fallback to 0, so a product without a readable price is sent as
    // "0.00", not as empty text.
    const std::string price = priceText(basketProductPrice(product));
    sdk::PropertyDictionary item{
        {key(P::itemId), product.code},
        {key(P::itemName), itemName(product.name)},
        {key(P::itemCompany), capitalizedWords(rawValue(product.brand))},
        {key(P::price), price},
        {key(P::quantity), quantity},
        {key(P::stockStatus), stockText(product.stockStatus.value_or(StockStatus::available))},
    };
    send(Analytics::addToCart, {{key(P::items), sdk::PropertyArray{item}},
                                {key(P::currency), Analytics::currencyValue},
                                {key(P::itemListName), "Showcase - Bag - list"},
                                {key(P::value), price},
                                {key(P::basketId), basketId()},
                                {key(P::flow), Analytics::flowShowcase}});
}

// Mirrors the addition from the bag's list, with the same list name and price text, and adds the
// list id and a label of brand and code. Keep the shared keys in step with that method so
// additions and removals stay comparable.
void AnalyticsSingleton::logRemoveFromCartBagList(const BasketProduct& product, std::int64_t listId, std::int64_t quantity) {
    using namespace zv_analytics_singleton;
    const std::string price = priceText(basketProductPrice(product));
    sdk::PropertyDictionary item{
        {key(P::itemId), product.code},
        {key(P::itemName), itemName(product.name)},
        {key(P::itemCompany), capitalizedWords(rawValue(product.brand))},
        {key(P::quantity), quantity},
        {key(P::price), price},
        {key(P::stockStatus), stockText(product.stockStatus.value_or(StockStatus::available))},
    };
    send(Analytics::removeFromCart, {{key(P::items), sdk::PropertyArray{item}},
                                     {key(P::currency), Analytics::currencyValue},
                                     {key(P::itemListId), listId},
                                     {key(P::itemListName), "Showcase - Bag - list"},
                                     {key(P::label), brandWord(product.brand) + " - " + std::to_string(product.code)},
                                     {key(P::value), price},
                                     {key(P::flow), Analytics::flowShowcase},
                                     {key(P::basketId), basketId()}});
}

// Sends the same one-item array as logAddProductsByCode, but identifies its source by list name,
// basket id and flow instead of by location and way of adding. Calling both for one action would
// send two add_to_cart events.
void AnalyticsSingleton::logAddToCartByCode(std::int64_t code, std::int64_t quantity) {
    using zv_analytics_singleton::key;
    send(Analytics::addToCart, {{key(P::items), sdk::PropertyArray{sdk::PropertyDictionary{{key(P::itemId), code}, {key(P::quantity), quantity}}}},
                                {key(P::currency), Analytics::currencyValue},
                                {key(P::itemListName), "Showcase - Bag - code"},
                                {key(P::basketId), basketId()},
                                {key(P::flow), Analytics::flowShowcase}});
}

}  // namespace VizShowcase
