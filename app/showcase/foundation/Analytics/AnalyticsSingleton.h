// AnalyticsSingleton.h — the showcase's one analytics object: what the screens put on display
// (cards, category, brand tab, term, screen name), the item lists built from it and the events
// of lists, promotions, banners, selections, errors and the basket's products.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <VirazEdad/AnalyticsProvider.h>
#include <sdk/foundation/PropertyValue.h>

#include "Analytics/Analytics.h"
#include "Models/BasketModels.h"
#include "Models/Card.h"
#include "Models/Context.h"
#include "Models/ShowcaseHomeModels.h"

namespace VizShowcase {

// What an error view's try-again button reports.
struct ErrorAnalyticsModel {
    std::string contentType;
    std::string category;
    std::string label;
    bool operator==(const ErrorAnalyticsModel&) const = default;
};

// Written and read on the main queue by the screens.
class AnalyticsSingleton {
public:
    static AnalyticsSingleton& shared();
    // Events go to the given provider (the core module's shared one by default).
    explicit AnalyticsSingleton(VirazEdad::AnalyticsProviderInput& provider);

    VirazEdad::AnalyticsProviderInput& provider() const { return *provider_; }

    // Only the first value written is kept.
    const std::optional<std::string>& brandSelection() const { return brandSelection_; }
    void setBrandSelection(const std::string& value);

    std::optional<std::vector<Card>> cards;
    std::optional<Category> category;
    std::optional<std::string> categoryLabel;
    std::optional<Context> context;
    std::optional<std::int64_t> itemListId;
    std::optional<Card> promotionCard;
    std::optional<std::string> screenName;
    std::optional<std::string> term;
    std::optional<std::string> tabSelected;

    // The item lists of the cards on display.
    sdk::PropertyArray itemsWithCategory() const;
    sdk::PropertyArray itemsWithPromotionType() const;
    sdk::PropertyArray searchItems() const;

    void logShowcaseItemList();
    void logSearchItemList();
    void logAutosuggestItemList(const std::string& brandSelection, const std::string& term);
    void logViewPromotion();
    void logSelectPromotion(const BannerWithLink& banner);
    // Through the core module's shared provider.
    static void logSelectBanner(const BannerWithLink& banner);
    void logSelectBrand();
    void logSelectCategory();
    void logCrossSellClick(Context context, const std::string& otherBrand);
    void logSearchFieldClick();
    void logInvalidProductCode(const std::string& code);
    void logViewProgressiveDiscount(const std::string& detailType);
    void logGeneralErrorView();
    void logSendOrderErrorView();
    void logErrorView(const std::string& label, const std::string& category);
    void logShowcaseErrorView(const std::string& label);
    void logBagErrorView(const std::string& label);
    void logGeneralErrorClick(const std::optional<ErrorAnalyticsModel>& model);

    // The cart events.
    void logAddToCartFromCard(const Card& card, std::int64_t quantity, const std::string& category);
    void logRemoveFromCartFromCard(const Card& card, std::int64_t quantity, const std::string& category);
    void logAutosuggestCartChange(const std::optional<AutocompleteModels::ViewModel::Card>& card, std::int64_t quantity, bool isAdding);
    void logAddToCartFromBasket(const BasketProduct& product, std::int64_t itemListId, std::int64_t quantity,
                                Analytics::Param::AddProducts addProducts);
    void logRemoveFromCart(const BasketProduct& product, std::int64_t itemListId, std::int64_t quantity);
    void logAddProductsByCode(std::int64_t code, std::int64_t quantity, Analytics::Param::AddProducts addProducts);
    void logAddToCartFromBagList(const BasketProduct& product, std::int64_t quantity);
    void logRemoveFromCartBagList(const BasketProduct& product, std::int64_t itemListId, std::int64_t quantity);
    void logAddToCartByCode(std::int64_t code, std::int64_t quantity);

    // Every value of the screens' state and the brand selection back to none (a new consultant).
    void reset();

    // "<cycle label>:<consultant code>".
    static std::string basketId();
    // Two decimals, a full stop, no grouping.
    static std::string priceText(double price);

private:
    void send(std::string_view event, sdk::PropertyDictionary parameters) const;
    void logCardCartChange(std::string_view event, const Card& card, std::int64_t quantity, const std::string& category);

    VirazEdad::AnalyticsProviderInput* provider_;
    std::optional<std::string> brandSelection_;
};

}  // namespace VizShowcase
