// AnalyticsSingletonTest.cpp — the showcase's item lists and events as the analytics back end
// receives them: names, parameters and their texts.
#include <gtest/gtest.h>

#include <VirazEdad/VizSessionManager.h>

#include "Analytics/AnalyticsSingleton.h"
#include "ShowcaseTestSupport.h"

namespace VizShowcase::analytics_singleton_test {
namespace {

namespace P = Analytics::Param;

// Keeps the events in the order they were logged, so the tests address them by index. Impersonated
// parameters are dropped.
class RecordingProvider final : public VirazEdad::AnalyticsProviderInput {
public:
    void setImpersonatedParameters(const std::map<std::string, std::optional<sdk::PropertyValue>>&) override {}
    void logEvent(const std::string& name, const sdk::PropertyDictionary& parameters) override { events.emplace_back(name, parameters); }
    std::vector<std::pair<std::string, sdk::PropertyDictionary>> events;
};

std::string text(const sdk::PropertyDictionary& d, std::string_view k) {
    const auto* s = d.at(std::string(k)).string();
    return s ? *s : "<none>";
}

// Unwraps without checks, so the event must carry an items list whose first entry is a dictionary.
// Used for events about a single product.
sdk::PropertyDictionary firstItem(const sdk::PropertyDictionary& d) {
    return *d.at(std::string(P::items)).array()->at(0).dictionary();
}

// Code and brand are fixed; price and promotion stay absent unless given, which is how the tests
// reach the fallback texts.
Card card(std::string name, std::optional<Price> price, std::optional<PromotionType> promotion = std::nullopt) {
    Card c;
    c.name = std::move(name);
    c.code = "10234";
    c.brand = "Zodod";
    c.purchasePrice = price;
    c.promotionType = promotion;
    return c;
}

class AnalyticsTest : public ::testing::Test {
protected:
    // The reset comes first because it would otherwise wipe the values set here. The code 1001 and
    // the cycle 202418 together form the basket id "202418:1001" expected further down.
    void SetUp() override {
        showcase_test_support::resetSession();
        auto& session = VirazEdad::VizSessionManager::shared();
        session.setZKCode("1001");
        session.setCurrentCycle(std::make_shared<VirazEdad::VizCycle>(202418, "202418", "", ""));
    }
    void TearDown() override {
        VirazEdad::VizSessionManager::shared().setZKCode("");
        showcase_test_support::resetSession();
    }
    RecordingProvider provider_;
    // Built from provider_, so it has to be declared after it; members are constructed in
    // declaration order and destroyed in reverse.
    AnalyticsSingleton analytics_{provider_};
};

TEST_F(AnalyticsTest, ItemListsFollowTheCardsOnDisplay) {
    analytics_.cards = std::vector<Card>{card("labial MATE rojo", Price{49.9f, 39.9f}, PromotionType::noActivePromotion),
                                         card("kit", std::nullopt)};
    // Cards alone are not enough for the category list: it stays empty until a category is set,
    // while the promotion list below already has both cards.
    EXPECT_TRUE(analytics_.itemsWithCategory().empty());
    const auto promotion = analytics_.itemsWithPromotionType();
    ASSERT_EQ(promotion.size(), 2u);
    const auto first = *promotion[0].dictionary();
    // Each word gets a capital and the rest in lower case, so "MATE" becomes "Mate".
    EXPECT_EQ(text(first, P::itemName), "Labial Mate Rojo");
    // Of the two prices, 49.9 and 39.9, the second is sent, as text with two decimals.
    EXPECT_EQ(text(first, P::price), "39.90");
    EXPECT_EQ(text(first, P::promotionType), "Sem Promoção Ativa");
    EXPECT_EQ(first.at("quantity").integerValue(), 1);
    const auto second = *promotion[1].dictionary();
    // A card without price or promotion still sends both parameters, as empty text.
    EXPECT_EQ(text(second, P::price), "");
    EXPECT_EQ(text(second, P::promotionType), "");
    EXPECT_EQ(second.at("index").integerValue(), 1);
    EXPECT_EQ(analytics_.searchItems().size(), 2u);
    analytics_.category = Category{"maquillaje", "Maquillaje", std::nullopt};
    const auto withCategory = analytics_.itemsWithCategory();
    EXPECT_EQ(text(*withCategory[0].dictionary(), P::itemCategory), "Maquillaje");
    // In the category list the price is a number, not text, so an absent price becomes 0 here
    // where the promotion list sends an empty text.
    EXPECT_NEAR(*withCategory[1].dictionary()->at("price").doubleValue(), 0.0, 1e-9);
}

TEST_F(AnalyticsTest, ListEventsNameTheirListsAndNeedTheirState) {
    analytics_.cards = std::vector<Card>{card("x", Price{1, std::nullopt})};
    analytics_.category = Category{"m", "Maquillaje", std::nullopt};
    // The category is set but the context is not, so nothing may be sent. The same call succeeds
    // once the context is there.
    analytics_.logShowcaseItemList();
    EXPECT_TRUE(provider_.events.empty());
    analytics_.context = Context::vivozi;
    analytics_.logShowcaseItemList();
    analytics_.logViewPromotion();
    analytics_.logSearchItemList();
    ASSERT_EQ(provider_.events.size(), 3u);
    EXPECT_EQ(provider_.events[0].first, "view_item_list");
    EXPECT_EQ(text(provider_.events[0].second, P::itemListName), "Showcase - Vivozi - Maquillaje");
    EXPECT_EQ(text(provider_.events[0].second, P::flow), "Showcase");
    EXPECT_EQ(provider_.events[1].first, "view_promotion");
    // The promotion list writes the brand in capitals, the item list above as "Vivozi"; the two
    // names are formed differently from the same context.
    EXPECT_EQ(text(provider_.events[1].second, P::itemListName), "VIVOZI - Maquillaje");
    EXPECT_EQ(text(provider_.events[1].second, P::promotionId), "");
    // No search term was set, so the name ends right after the dash.
    EXPECT_EQ(text(provider_.events[2].second, P::itemListName), "Showcase - Search - ");
}

TEST_F(AnalyticsTest, BrandSelectionKeepsItsFirstValue) {
    analytics_.setBrandSelection("banner");
    // The second call must not replace the value that the first one stored.
    analytics_.setBrandSelection("category");
    EXPECT_EQ(analytics_.brandSelection(), "banner");
}

TEST_F(AnalyticsTest, SelectionAndErrorEvents) {
    analytics_.logSelectBrand();
    analytics_.logSelectCategory();
    EXPECT_TRUE(provider_.events.empty());
    // The tab and the context name different brands on purpose: the brand event has to follow the
    // tab (Vivozi) and the category event the context (Zodod), so a mix-up of the two would show.
    analytics_.tabSelected = "Vivozi";
    analytics_.context = Context::zodod;
    analytics_.categoryLabel = "Perfumería";
    analytics_.logSelectBrand();
    analytics_.logSelectCategory();
    analytics_.logGeneralErrorClick(std::nullopt);
    analytics_.logBagErrorView("load_cart");
    analytics_.logCrossSellClick(Context::zodod, "VIVOZI");
    ASSERT_EQ(provider_.events.size(), 5u);
    EXPECT_EQ(text(provider_.events[0].second, P::contentType), "showcase - brand Vivozi");
    EXPECT_EQ(text(provider_.events[1].second, P::label), "Zodod - Perfumería");
    EXPECT_EQ(text(provider_.events[1].second, P::brandCategory), "Zodod");
    EXPECT_EQ(text(provider_.events[2].second, P::contentType), "click_error");
    EXPECT_EQ(text(provider_.events[2].second, P::category), "error");
    EXPECT_EQ(text(provider_.events[2].second, P::label), "general_error");
    EXPECT_EQ(provider_.events[3].first, "view_content");
    EXPECT_EQ(text(provider_.events[3].second, P::category), "error bag");
    // Both brands are lowered, and the second argument comes first: the context zodod with
    // "VIVOZI" reads "included vivozi in zodod order".
    EXPECT_EQ(text(provider_.events[4].second, P::label), "included vivozi in zodod order");
}

TEST_F(AnalyticsTest, TheBannerSendsItsCreatedIdAndThePromotionItsPromotionId) {
    // Two identifiers are given, "promo-1" and "b-1". The event has to carry the first as its
    // promotion id.
    BannerWithLink banner{"img", "zadovov://x", "ciclo", "1", "promo-1", "Ofertas", "b-1"};
    analytics_.logSelectPromotion(banner);
    ASSERT_EQ(provider_.events.size(), 1u);
    EXPECT_EQ(text(provider_.events[0].second, P::promotionId), "promo-1");
    EXPECT_EQ(text(provider_.events[0].second, P::creativeName), "ciclo");
}

TEST_F(AnalyticsTest, ACardAddedFromASearchOrAList) {
    auto c = card("labial", Price{49.9f, 39.9f});
    c.context = Context::zodod;
    // An empty product list, unlike an absent one, gives a value of "0.00"; after the reset below
    // the value is sent as empty text. The item's price comes from the card in either case.
    c.products = std::vector<CardProducts>{};
    analytics_.term = "lab";
    analytics_.logAddToCartFromCard(c, 2, "Maquillaje");
    // While a term is set it names the list, "Showcase - Search - lab", even though the card has a
    // context. Once it is gone the context and the category name it: "Showcase - ZODOD -
    // Maquillaje".
    analytics_.term.reset();
    analytics_.logRemoveFromCartFromCard(c, 1, "Maquillaje");
    c.products.reset();
    c.promotionType.reset();
    analytics_.logAddToCartFromCard(c, 1, "C");
    ASSERT_EQ(provider_.events.size(), 3u);
    const auto& added = provider_.events[0].second;
    EXPECT_EQ(provider_.events[0].first, "add_to_cart");
    EXPECT_EQ(text(added, P::itemListName), "Showcase - Search - lab");
    EXPECT_EQ(text(added, P::currency), "BRL");
    EXPECT_EQ(text(added, P::basketId), "202418:1001");
    EXPECT_EQ(text(added, P::value), "0.00");
    EXPECT_EQ(text(firstItem(added), P::price), "39.90");
    EXPECT_EQ(firstItem(added).at("quantity").integerValue(), 2);
    EXPECT_EQ(text(firstItem(added), P::stockStatus), "Disponível");
    EXPECT_EQ(provider_.events[1].first, "remove_from_cart");
    EXPECT_EQ(text(provider_.events[1].second, P::itemListName), "Showcase - ZODOD - Maquillaje");
    EXPECT_EQ(text(provider_.events[2].second, P::value), "");
    EXPECT_EQ(text(firstItem(provider_.events[2].second), P::promotionType), "");
}

TEST_F(AnalyticsTest, AnAbsentAutosuggestRowStillReports) {
    // With no row the event still goes out, and false selects the removal. Its item says "Sem
    // Promoção Ativa", whereas a card without a promotion sends an empty text.
    analytics_.logAutosuggestCartChange(std::nullopt, 1, false);
    ASSERT_EQ(provider_.events.size(), 1u);
    EXPECT_EQ(provider_.events[0].first, "remove_from_cart");
    EXPECT_EQ(text(firstItem(provider_.events[0].second), P::promotionType), "Sem Promoção Ativa");
    // Both halves of the name are empty, which leaves the separator alone.
    EXPECT_EQ(text(provider_.events[0].second, P::itemListName), " - ");
}

TEST_F(AnalyticsTest, BasketRowsOfTheClassicAndTheUnifiedBasket) {
    VirazEdad::VizSessionManager::shared().setLanguage("es-AR");
    // The name has 120 characters so that the cut to 100 is visible. The prices are texts in the
    // es-AR style, dot for thousands and comma for decimals, so "$ 3.672,50" has to be read as
    // 3672.5.
    BasketProduct product{1234, std::string(120, 'a'), ProductBrand::dizuvev, 2, BasketProductPrice{"$ 4.590,00", "$ 3.672,50"},
                          StockStatus::low, "line-1", std::nullopt, 0};
    analytics_.logAddToCartFromBasket(product, 3, 1, Analytics::Param::AddProducts::list);
    analytics_.logAddToCartFromBagList(product, 1);
    analytics_.logAddToCartByCode(1234, 5);
    ASSERT_EQ(provider_.events.size(), 3u);
    const auto& classic = provider_.events[0].second;
    EXPECT_EQ(text(classic, P::itemListName), "dizuvev - bag");
    EXPECT_EQ(text(classic, P::label), "dizuvev - 1234");
    EXPECT_EQ(text(classic, P::itemLocationToAction), "add_to_cart - ");
    EXPECT_EQ(text(classic, P::addProducts), "list");
    EXPECT_EQ(text(firstItem(classic), P::itemName).size(), 100u);
    EXPECT_NEAR(*firstItem(classic).at("price").doubleValue(), 3672.5, 1e-3);
    const auto& unified = provider_.events[1].second;
    EXPECT_EQ(text(firstItem(unified), P::itemCompany), "Dizuvev");
    EXPECT_EQ(text(firstItem(unified), P::stockStatus), "Baixo Estoque");
    // A change of one unit is worth the second, lower price of the row, written with a dot and two
    // decimals.
    EXPECT_EQ(text(unified, P::value), "3672.50");
    EXPECT_EQ(text(provider_.events[2].second, P::itemListName), "Showcase - Bag - code");
}

TEST_F(AnalyticsTest, TheBasketIdWithoutACycle) {
    VirazEdad::VizSessionManager::shared().setCurrentCycle(nullptr);
    // The half before the colon is empty without a cycle; the code set in SetUp stays.
    EXPECT_EQ(AnalyticsSingleton::basketId(), ":1001");
}

}  // namespace
}  // namespace VizShowcase::analytics_singleton_test
