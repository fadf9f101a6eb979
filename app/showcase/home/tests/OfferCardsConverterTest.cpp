// OfferCardsConverterTest.cpp — the card view models the offers table shows: the code line,
// the lines of names and descriptions, the prices, the add or update button, the stock notice
// and the progressive-discount help.
#include <gtest/gtest.h>

#include <VirazEdad/VizSessionManager.h>

#include "Foundation/Localization.h"
#include "Offers/OfferCardsConverter.h"
#include "ShowcaseTestSupport.h"

namespace VizShowcase::offer_cards_converter_test {
namespace {

// Feeds hand-built cards to OfferCardsConverter and compares the view models field by field, with
// no screen or server. The fixture resets the session around a test and builds the smallest card
// and product, so a test sets just the fields its rule depends on. Expected texts are written out
// where the format is the rule, and looked up with localizedShowcase where the wording is not.
class OfferCardsConverterTest : public ::testing::Test {
protected:
    void SetUp() override {
        showcase_test_support::resetSession();
        // Set after the reset, so that the reset cannot undo it; the code prefix and the price
        // format below are written for this language.
        VirazEdad::VizSessionManager::shared().language = "es-AR";
    }
    void TearDown() override { showcase_test_support::resetSession(); }

    // By default the products are absent, not an empty list, which is the case where the card's
    // own code is read.
    static Card card(std::string code = "10", std::optional<std::vector<CardProducts>> products = std::nullopt) {
        Card c;
        c.name = "Labial";
        c.description = "Mate";
        c.code = std::move(code);
        c.products = std::move(products);
        return c;
    }
    static CardProducts product(std::int64_t code, std::optional<std::int64_t> quantity = std::nullopt,
                                std::optional<StockStatus> stock = std::nullopt) {
        CardProducts p;
        p.code = code;
        p.quantity = quantity;
        p.stockStatus = stock;
        return p;
    }
};

TEST_F(OfferCardsConverterTest, ASimpleCardShowsItsFirstProductsCodeAndQuantity) {
    // The card's code 10 and the product's 4123 differ on purpose, so the result shows which of
    // the two was used.
    auto c = card("10", std::vector<CardProducts>{product(4123, 2)});
    c.brand = "X";
    const auto model = OfferCardsConverter::viewModel(c);
    EXPECT_EQ(model.code.text, "X | Cód. 4123");
    EXPECT_EQ(model.codeNumber, 4123);
    EXPECT_EQ(model.quantity, 2);
    // A quantity of 2 already chosen turns the button from add to update.
    EXPECT_TRUE(model.isUpdate);
    EXPECT_EQ(model.addButton, (Button{localizedShowcase("updateButton"), false, false}));
    EXPECT_FALSE(model.message);
    EXPECT_FALSE(model.previousQuantity);
}

TEST_F(OfferCardsConverterTest, AListCardShowsItsBrandAndACardWithoutProductsReadsItsCode) {
    auto list = card();
    list.type = CardType::list;
    list.brand = "Vivozi";
    EXPECT_EQ(OfferCardsConverter::viewModel(list).code.text, "Vivozi");
    // A list card without a brand gives an empty line; it does not fall back to the card's code
    // 10.
    list.brand.reset();
    EXPECT_EQ(OfferCardsConverter::viewModel(list).code.text, "");

    // Without products the number comes from the card's code text: "77" gives 77, while "98a" is
    // not wholly a number and gives 0, not 98.
    const auto bare = OfferCardsConverter::viewModel(card("98a"));
    EXPECT_EQ(bare.codeNumber, 0);
    EXPECT_EQ(bare.quantity, 0);
    EXPECT_EQ(bare.addButton.title, localizedShowcase("addButton"));
    EXPECT_EQ(OfferCardsConverter::viewModel(card("77")).codeNumber, 77);
}

TEST_F(OfferCardsConverterTest, PricesHideTheOriginalWithoutADiscount) {
    struct Case {
        std::string name;
        std::optional<Price> price;
        bool originalHidden;
        std::string original;
        std::string final;
    };
    // With 10 and a discounted 8 the original is struck through beside the final 8; without the 8
    // both texts read 10 and the original is hidden. A missing price is shown as zero, not left
    // blank.
    const std::vector<Case> cases = {
        {"no discount", Price{10, std::nullopt}, true, "$ 10,00", "$ 10,00"},
        {"discount", Price{10, 8}, false, "$ 10,00", "$ 8,00"},
        {"no price", std::nullopt, true, "$ 0,00", "$ 0,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto source = card();
        source.purchasePrice = c.price;
        const auto model = OfferCardsConverter::viewModel(source);
        EXPECT_EQ(model.purchasePriceOriginal.isHidden, c.originalHidden);
        // Hidden and struck through are opposites in all three cases.
        EXPECT_EQ(model.purchasePriceOriginal.isStrikeThrough, !c.originalHidden);
        EXPECT_EQ(model.purchasePriceOriginal.text, c.original);
        EXPECT_EQ(model.purchasePriceFinal.text, c.final);
        EXPECT_FALSE(model.purchasePriceFinal.isHidden);
    }
}

TEST_F(OfferCardsConverterTest, OnlyAnUnavailableFirstProductAsksForTheStockDialog) {
    // Low stock does not ask, even with a quantity of 0.
    EXPECT_FALSE(OfferCardsConverter::viewModel(card("1", std::vector<CardProducts>{product(1, 0, StockStatus::low)})).showStockUnavailable);
    EXPECT_TRUE(OfferCardsConverter::viewModel(card("1", std::vector<CardProducts>{product(1, 0, StockStatus::unavailable)})).showStockUnavailable);
    // The second product is unavailable, but the first has no stock status, and the first decides.
    EXPECT_FALSE(OfferCardsConverter::viewModel(card("1", std::vector<CardProducts>{product(1), product(2, 0, StockStatus::unavailable)}))
                     .showStockUnavailable);
}

TEST_F(OfferCardsConverterTest, SemicolonsBreakLinesAndHelpBullets) {
    auto c = card();
    // One separator of each form: semicolon and newline, semicolon and space, semicolon alone.
    // Each must give a single line break, with no blank line or leading space left.
    c.name = "A;\nB; C;D";
    c.description = "A; B;C";
    c.categories = {"maquillaje", "otra"};
    c.uxType = CardUxType::progressive;
    const auto model = OfferCardsConverter::viewModel(c);
    EXPECT_EQ(model.name.text, "A\nB\nC\nD");
    // The space after each bullet also ends its last hex escape; an A written directly behind it
    // would be read as one more hex digit.
    EXPECT_EQ(model.offerHelpMessage, "\xE3\x83\xBB A\n\n\xE3\x83\xBB B\n\n\xE3\x83\xBB C");
    // Of the two categories the first is taken.
    EXPECT_EQ(model.category, "maquillaje");
    EXPECT_FALSE(model.isProgressiveDiscountHidden);
    // An empty description still gives one bullet with nothing behind it.
    EXPECT_EQ(OfferCardsConverter::helpMessage(""), "\xE3\x83\xBB ");
    EXPECT_TRUE(OfferCardsConverter::viewModel(card()).isProgressiveDiscountHidden);
    EXPECT_TRUE(OfferCardsConverter::viewModels({}).empty());
}

}  // namespace
}  // namespace VizShowcase::offer_cards_converter_test
