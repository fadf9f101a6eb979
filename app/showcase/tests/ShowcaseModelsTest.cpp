// ShowcaseModelsTest.cpp — the product values (price, brand, promotion, stock), the card
// records and their decoding rules, the error payload, the text lookup in the session's
// language, hex colours and the accessibility identifiers.
#include <cmath>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include <VirazEdad/VizSessionManager.h>
#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/JSON.h>
#include <sdk/testing/TreePaths.h>

#include "Foundation/AccessibilityIdentifiers.h"
#include "Foundation/HexColor.h"
#include "Foundation/Localization.h"
#include "Models/Card.h"
#include "Models/CardViewModel.h"
#include "Models/ErrorData.h"
#include "Models/ProductBrand.h"
#include "ShowcaseTestSupport.h"

namespace VizShowcase::showcase_models_test {
namespace {

// Feeds small JSON texts and plain strings through the showcase's models and compares what comes
// out, including which inputs must be refused. Two helpers split the decoding: one returns a
// Result, so a refusal can be asserted, and the other runs a type's conversion directly and
// expects a value whatever it is given. The card tests start from one small valid card, change a
// member and decode the dumped text. The session and the device's preferred languages are shared
// state, so the tests that set them put them back at their end.
template <class T>
sdk::Result<T, sdk::DecodingError> decode(const std::string& text) {
    return sdk::json::decodeText<T>(text);
}

// A lenient value read straight from a JSON value, null included.
template <class T>
T lenient(const std::string& text) {
    // The unqualified from_json call picks the overload that belongs to T, so the type's own
    // conversion runs with no Result around it. T must be default constructible, and parse throws
    // on malformed text, so callers must pass valid JSON.
    T out{};
    from_json(nlohmann::json::parse(text), out);
    return out;
}

// The baseline decodes as it stands: the code is a text, both lists are present but empty, and
// uxType, products, quantity and the prices are absent. Adding an optional member here would break
// the tests that compare its exact keys or expect no uxType and no products.
const char* kCard = R"({"image":"i","name":"n","description":"d","context":"ZODOD","discountTag":[],"categories":[],
                        "code":"10","type":"SIMPLE"})";

// Parses afresh on each call, so a test can change its copy without affecting the next case.
nlohmann::json card() { return nlohmann::json::parse(kCard); }

// effective() gives the to price when there is one and the from price otherwise: from 49.9 alone
// gives 49.9, and adding to 39.9 gives 39.9. A null to equals a missing one, while from is
// required and must be a number, not a text.
TEST(Price, DecodesItsTwoKeysAndWritesToOnlyWhenThere) {
    auto plain = decode<Price>(R"({"from":49.9})");
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain.value().to);
    EXPECT_FLOAT_EQ(plain.value().effective(), 49.9f);
    auto nullTo = decode<Price>(R"({"from":49.9,"to":null})");
    ASSERT_TRUE(nullTo);
    EXPECT_EQ(nullTo.value(), plain.value());
    EXPECT_FLOAT_EQ(decode<Price>(R"({"from":49.9,"to":39.9})").value().effective(), 39.9f);
    EXPECT_FALSE(decode<Price>(R"({"to":39.9})"));
    EXPECT_FALSE(decode<Price>(R"({"from":"49.9"})"));
    // A single key shows that an empty to is left out of the object instead of being written as
    // null.
    EXPECT_EQ(nlohmann::json(plain.value()).size(), 1u);
}

TEST(Price, ReadsAPriceTextWithTheSessionLocalesSeparators) {
    struct Case {
        std::string text;
        std::string locale;
        float expected;
    };
    // The same mark changes its meaning with the locale. In es-CL the dot groups thousands, so "$
    // 2.500" is 2500, while in en-US it is the decimal mark, so "$1,234.5" is 1234.5. The currency
    // sign and the space after it do not count.
    const std::vector<Case> cases = {
        {"$ 1.234,50", "es-AR", 1234.5f}, {"R$ 49,90", "pt-BR", 49.9f},   {"RM 1,234.50", "en-MY", 1234.5f},
        {"$ 2.500", "es-CL", 2500.0f},    {"$1,234.5", "en-US", 1234.5f}, {"0,00", "es-AR", 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " " + c.locale);
        auto amount = Price::amount(c.text, c.locale);
        ASSERT_TRUE(amount) << amount.error();
        EXPECT_FLOAT_EQ(amount.value(), c.expected);
    }
    // Under es-AR the comma is the decimal mark, so "1,2,3" holds two of them and is refused, and
    // "$ ," has a mark but no digit. A refusal is an error and never a price of 0, which "0,00"
    // above gives as a valid amount.
    for (const std::string bad : {"", "   ", "gratis", "$ ,", "1,2,3"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Price::amount(bad, "es-AR"));
    }
    // Without a locale argument, amount uses the session's language, here es-AR, so the dot groups
    // and the comma starts the decimals. The reset afterwards puts the language back to pt-BR.
    VirazEdad::VizSessionManager::shared().setLanguage("es-AR");
    EXPECT_FLOAT_EQ(Price::amount("$ 3.672,00").value(), 3672.0f);
    showcase_test_support::resetSession();
}

// Raw values match in exact upper case only. While decoding, anything else (another letter case, a
// number, null, an object) becomes unknown instead of an error, whereas productBrandFromRawValue
// returns nothing for a text it does not know, so its caller can tell the two apart.
TEST(ProductBrand, DecodesLenientlyAndNamesItsCases) {
    EXPECT_EQ(decode<ProductBrand>(R"("ZODOD")").value(), ProductBrand::zodod);
    EXPECT_EQ(decode<ProductBrand>(R"("DIZUVEV")").value(), ProductBrand::dizuvev);
    for (const std::string text : {R"("zodod")", R"("Zodod")", "3", "null", R"("unknown")", "{}"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(lenient<ProductBrand>(text), ProductBrand::unknown);
    }
    EXPECT_EQ(caseName(ProductBrand::vivozi), "vivozi");
    EXPECT_EQ(rawValue(ProductBrand::vivozi), "VIVOZI");
    EXPECT_FALSE(productBrandFromRawValue("zodod"));
}

// Unlike the brand, this type has no fallback: another letter case or a number is an error. That
// strictness reaches the card, where a promotionType of "gift" makes the whole card fail.
TEST(PromotionType, AcceptsOnlyItsFourTexts) {
    EXPECT_EQ(decode<PromotionType>(R"("NO_ACTIVE_PROMOTION")").value(), PromotionType::noActivePromotion);
    EXPECT_EQ(decode<PromotionType>(R"("GIFT")").value(), PromotionType::gift);
    EXPECT_FALSE(decode<PromotionType>(R"("gift")"));
    EXPECT_FALSE(decode<PromotionType>("1"));
}

// Letter case is ignored for accented letters too, so "DISPONÍVEL" matches, but the accent itself
// counts: "disponivel" is another text and becomes unknown. The shown text comes from the value
// and not from the input, so "Baixo Estoque" is displayed as "Baixo estoque".
TEST(StockStatus, DecodesInAnyLetterCaseAndShowsOnlyItsFirstLetterRaised) {
    EXPECT_EQ(decode<StockStatus>(R"("DISPONÍVEL")").value(), StockStatus::available);
    EXPECT_EQ(decode<StockStatus>(R"("INDISPONÍVEL")").value(), StockStatus::unavailable);
    EXPECT_EQ(decode<StockStatus>(R"("Baixo Estoque")").value(), StockStatus::low);
    EXPECT_EQ(decode<StockStatus>(R"("disponivel")").value(), StockStatus::unknown);
    EXPECT_EQ(lenient<StockStatus>("null"), StockStatus::unknown);
    EXPECT_EQ(lenient<StockStatus>("12"), StockStatus::unknown);
    EXPECT_EQ(displayText(StockStatus::low), "Baixo estoque");
    EXPECT_EQ(displayText(StockStatus::available), "Disponível");
}

TEST(Card, DecodesByItsRules) {
    struct Case {
        std::string name;
        // Applied to a fresh copy of the baseline card; the first case changes nothing and proves
        // that the baseline itself decodes.
        std::function<void(nlohmann::json&)> change;
        bool decodes;
    };
    // Each case breaks or bends one rule, so a failure points straight at it. The two codes have
    // opposite types: the card's must be a text and a product's must be a number. A context with
    // an unknown text is accepted, but a numeric one fails the card.
    const std::vector<Case> cases = {
        {"plain", [](nlohmann::json&) {}, true},
        {"type in lower case", [](nlohmann::json& j) { j["type"] = "simple"; }, false},
        {"no discount tags", [](nlohmann::json& j) { j.erase("discountTag"); }, false},
        {"no categories", [](nlohmann::json& j) { j.erase("categories"); }, false},
        {"numeric code", [](nlohmann::json& j) { j["code"] = 10; }, false},
        {"product without code", [](nlohmann::json& j) { j["products"] = nlohmann::json::parse(R"([{"name":"x"}])"); }, false},
        {"product with a text code", [](nlohmann::json& j) { j["products"] = nlohmann::json::parse(R"([{"code":"1"}])"); }, false},
        {"product with only a code", [](nlohmann::json& j) { j["products"] = nlohmann::json::parse(R"([{"code":1}])"); }, true},
        {"unknown context (read as the main brand)", [](nlohmann::json& j) { j["context"] = "OTHER"; }, true},
        {"numeric context", [](nlohmann::json& j) { j["context"] = 1; }, false},
        {"bad promotion", [](nlohmann::json& j) { j["promotionType"] = "gift"; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto j = card();
        c.change(j);
        EXPECT_EQ(decode<Card>(j.dump()).isSuccess(), c.decodes);
    }
}

// Only the exact text "progressive" gives that type. Any other value that is not null, such as
// "Progressive", 7 or an object, falls back to common, while null or a missing key leaves the
// optional empty. So common does not prove that the card said "common".
TEST(Card, ReadsTheUxTypeLeniently) {
    struct Case {
        nlohmann::json value;
        std::optional<CardUxType> expected;
    };
    const std::vector<Case> cases = {{"progressive", CardUxType::progressive}, {"Progressive", CardUxType::common},
                                     {"common", CardUxType::common},           {7, CardUxType::common},
                                     {nlohmann::json::object(), CardUxType::common}, {nullptr, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.dump());
        auto j = card();
        j["uxType"] = c.value;
        auto decoded = decode<Card>(j.dump());
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded.value().uxType, c.expected);
    }
    EXPECT_FALSE(decode<Card>(kCard).value().uxType);
    EXPECT_EQ(decode<Card>(R"({"image":"i","name":"n","description":"d","context":"VIVOZI","discountTag":[],"categories":[],
                               "code":"10","type":"LIST"})").value().type, CardType::list);
}

// A missing key and a null both give no list, while an empty array gives a list with nothing in
// it. Code that reads products must therefore check the optional before looking inside it.
TEST(Card, ProductsMissingNullOrEmptyAreKeptApart) {
    EXPECT_FALSE(decode<Card>(kCard).value().products);
    auto j = card();
    j["products"] = nullptr;
    EXPECT_FALSE(decode<Card>(j.dump()).value().products);
    j["products"] = nlohmann::json::array();
    ASSERT_TRUE(decode<Card>(j.dump()).value().products);
    EXPECT_TRUE(decode<Card>(j.dump()).value().products->empty());
}

TEST(Card, EncodingAPlainCardWritesItsEightKeysAndNoNull) {
    const nlohmann::json written = decode<Card>(kCard).value();
    std::set<std::string> keys;
    for (auto it = written.begin(); it != written.end(); ++it) keys.insert(it.key());
    // Comparing the whole set catches both a lost key and an extra one: a null written for an
    // absent optional would add a ninth key and fail here.
    EXPECT_EQ(keys, (std::set<std::string>{"image", "name", "description", "context", "discountTag", "categories", "code", "type"}));
    auto j = card();
    // The fallback is settled on writing: 5 is read as common, written as "common" and read back
    // as common, so a second round trip changes nothing.
    j["uxType"] = 5;
    const nlohmann::json again = decode<Card>(j.dump()).value();
    EXPECT_EQ(again["uxType"], "common");
    EXPECT_EQ(decode<Card>(again.dump()).value().uxType, CardUxType::common);
}

// The key is matched letter by letter, so a page that says totalItems is refused as if the count
// were missing. Renaming the key in the model would stop pages that carry totalItens from
// decoding.
TEST(CardsSection, NeedsTheKeySpelledTotalItens) {
    EXPECT_TRUE(decode<CardsSection>(R"({"cards":[],"totalItens":0,"totalPages":0})"));
    EXPECT_FALSE(decode<CardsSection>(R"({"cards":[],"totalItems":0,"totalPages":0})"));
    // One bad card fails the page.
    EXPECT_FALSE(decode<CardsSection>(R"({"cards":[{"name":"x"}],"totalItens":1,"totalPages":1})"));
}

// Actions are matched against a fixed set of texts, and one unknown action refuses the whole
// payload, not only its button. The buttons keep their order, so index 1 is the cart button, and
// message is required even when the button list is empty.
TEST(ErrorData, DecodesItsButtonsAndRefusesAnUnknownAction) {
    auto data = decode<ErrorData>(R"({"title":"T","message":"M","buttons":[{"title":"Ok","action":"close_modal"},
                                     {"title":"Ver","action":"go_to_cart"},{"title":"x","action":"refresh"}]})");
    ASSERT_TRUE(data);
    EXPECT_EQ(data.value().buttons.size(), 3u);
    EXPECT_EQ(data.value().buttons[1].action, ErrorDataAction::goToCart);
    EXPECT_FALSE(decode<ErrorData>(R"({"title":"T","message":"M","buttons":[{"title":"x","action":"dance"}]})"));
    EXPECT_FALSE(decode<ErrorData>(R"({"title":"T","buttons":[]})"));
}

TEST(Localization, TextsComeFromTheSessionsLanguageFolder) {
    // Kept so that it can be put back at the end. Setting pt-BR next gives the fallback checks
    // below a known answer, whatever the machine running them prefers.
    const auto languages = sdk::Bundle::preferredLanguages();
    sdk::Bundle::setPreferredLanguages({"pt-BR"});
    EXPECT_EQ(localized("updateButton", showcaseTable, "es-AR"), "Actualizar");
    EXPECT_EQ(localized("updateButton", showcaseTable, "pt-BR"), "Atualizar");
    EXPECT_EQ(localized("updateButton", showcaseTable, "en-MY"), "Update");
    EXPECT_EQ(localized("closeButton", accessibilityTable, "es-CL"), "Cerrar");
    // Without a folder for the language, the device's preferred language.
    EXPECT_EQ(localized("updateButton", showcaseTable, ""), "Atualizar");
    EXPECT_EQ(localized("updateButton", showcaseTable, "fr-FR"), "Atualizar");
    // A key that is in no table comes back as the key itself, so a missing text shows up on screen
    // instead of leaving a blank.
    EXPECT_EQ(localized("noSuchKey", showcaseTable, "es-AR"), "noSuchKey");
    // localizedShowcase takes no language and follows the session, so es-MX wins here although the
    // device still prefers pt-BR.
    VirazEdad::VizSessionManager::shared().setLanguage("es-MX");
    EXPECT_EQ(localizedShowcase("unityPlural"), "unidades");
    showcase_test_support::resetSession();
    sdk::Bundle::setPreferredLanguages(languages);
}

// Texts already read are given again without the files: each language, table and key keeps its
// own, and a language without a folder keeps following the device as its preference changes.
TEST(Localization, TextsReadAgainStayThoseOfTheirLanguageAndTable) {
    const auto languages = sdk::Bundle::preferredLanguages();
    struct Case {
        std::string_view key, table, language, text;
    };
    const Case cases[] = {{"updateButton", showcaseTable, "es-AR", "Actualizar"},
                          {"updateButton", showcaseTable, "pt-BR", "Atualizar"},
                          {"updateButton", showcaseTable, "en-MY", "Update"},
                          {"closeButton", accessibilityTable, "es-CL", "Cerrar"},
                          {"noSuchKey", showcaseTable, "es-AR", "noSuchKey"}};
    // The rounds mix languages and tables on purpose. If texts were remembered by key alone, the
    // second case would get "Actualizar" from the first instead of "Atualizar"; rounds two and
    // three repeat the check on texts already read.
    for (int round = 0; round < 3; ++round) {
        for (const auto& c : cases) EXPECT_EQ(localized(c.key, c.table, c.language), c.text) << c.language << " " << c.key;
    }
    sdk::Bundle::setPreferredLanguages({"pt-BR"});
    EXPECT_EQ(localized("updateButton", showcaseTable, "fr-FR"), "Atualizar");
    // The same fr-FR lookup must now change from "Atualizar" to "Update". Remembering the fallback
    // text under fr-FR itself would return the old one.
    sdk::Bundle::setPreferredLanguages({"en"});
    EXPECT_EQ(localized("updateButton", showcaseTable, "fr-FR"), "Update");
    EXPECT_EQ(localized("updateButton", showcaseTable, ""), "Update");
    sdk::Bundle::setPreferredLanguages(languages);
}

// The search's empty view says what was not found, then what to try, in the offers list's
// words: the same title over a description that does not repeat it, in every language table.
TEST(Localization, TheSearchsEmptyViewSaysWhatToTryInEveryLanguage) {
    struct Case {
        std::string_view language, title, search, offers;
    };
    constexpr std::string_view es = "No encontramos productos", esSearch = "Prueba con otras palabras o revisa los filtros.",
                               esOffers = "Prueba con otra categoría u otros filtros.";
    constexpr std::string_view en = "We found no products", enSearch = "Try other words or check the filters.",
                               enOffers = "Try another category or other filters.";
    // The six Spanish tables share one set of texts and the two English ones another, yet each is
    // listed, since each folder holds its own table and can drift from the others.
    const Case cases[] = {
        {"es-AR", es, esSearch, esOffers}, {"es-CL", es, esSearch, esOffers}, {"es-CO", es, esSearch, esOffers},
        {"es-EC", es, esSearch, esOffers}, {"es-MX", es, esSearch, esOffers}, {"es-PE", es, esSearch, esOffers},
        {"en", en, enSearch, enOffers},    {"en-MY", en, enSearch, enOffers},
        {"pt-BR", "Não encontramos produtos", "Tente outras palavras ou revise os filtros.", "Tente outra categoria ou outros filtros."},
    };
    std::set<std::string> tables, covered;
    // The folder names give the languages: "es-AR.lproj" has the extension ".lproj", dot included,
    // and the stem "es-AR".
    for (const auto& entry : std::filesystem::directory_iterator(sdk::test::sourcePath("app/showcase/resources")))
        if (entry.path().extension() == ".lproj") tables.insert(entry.path().stem().string());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        covered.insert(std::string(c.language));
        const auto title = localized("emptyTitleLabel1", showcaseTable, c.language);
        const auto search = localized("emptyDescriptionCode", showcaseTable, c.language);
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(search, c.search);
        EXPECT_EQ(localized("emptyDescriptionFilters", showcaseTable, c.language), c.offers);
        EXPECT_EQ(search.find(title), std::string::npos);
    }
    // This fails in both directions: for a language folder that has no case above, and for a case
    // whose folder is gone, which the fallback language could otherwise hide.
    EXPECT_EQ(covered, tables);
}

TEST(HexColor, ReadsRGBRRGGBBAndRRGGBBAA) {
    // Channels are fractions from 0 to 1 held as floating point, so they are compared within 1e-9
    // instead of exactly.
    auto near = [](const sdk::Color& c, double r, double g, double b, double a) {
        return std::abs(c.red - r) < 1e-9 && std::abs(c.green - g) < 1e-9 && std::abs(c.blue - b) < 1e-9 && std::abs(c.alpha - a) < 1e-9;
    };
    auto short3 = colorFromHexString("  #f80 \n");
    ASSERT_TRUE(short3);
    // Each digit of the short form is doubled, so f80 means ff8800: red is 1, green is 0x88 / 255,
    // about 0.533, and blue is 0. Alpha is 1 when the text gives none, and the spaces, the line
    // break and the # are dropped first.
    EXPECT_TRUE(near(*short3, 1, 0x88 / 255.0, 0, 1));
    EXPECT_EQ(colorFromHexString("FF8800"), short3);
    EXPECT_EQ(colorFromHexString("#ff8800"), short3);
    // The fourth pair is alpha: 80 in hexadecimal is 128, and 128 / 255 is about 0.502.
    auto half = colorFromHexString("FF880080");
    ASSERT_TRUE(half);
    EXPECT_TRUE(near(*half, 1, 0x88 / 255.0, 0, 128 / 255.0));
    // Four digits are refused, not read as a short form with alpha.
    EXPECT_FALSE(colorFromHexString("F80A"));
    EXPECT_FALSE(colorFromHexString(""));
    // Acceptance depends on the length and not on the letters: eight characters that are no hex
    // digits still give a colour, with every channel 0 and so fully transparent.
    auto letters = colorFromHexString("ZZZZZZZZ");
    ASSERT_TRUE(letters);
    EXPECT_TRUE(near(*letters, 0, 0, 0, 0));
}

TEST(CardViewModel, ShowsPricesStockAndTheButtonAsTheCardSays) {
    VirazEdad::VizSessionManager::shared().setLanguage("es-AR");
    auto j = card();
    // With both prices, the original is shown struck through and the final one reads 3.672, with
    // the dot that es-AR uses for thousands. There is no resale price in the card, so that label
    // stays hidden.
    j["purchasePrice"] = nlohmann::json::parse(R"({"from":4590,"to":3672})");
    j["uxType"] = "progressive";
    // The quantity marks a card already being updated, so the button says "Actualizar"; the plain
    // card below has none and says "Agregar".
    j["quantity"] = 2;
    // The lower case text still reads as unavailable, which turns on the stock notice. The button
    // is disabled on this card and enabled on the plain one, which has no products.
    j["products"] = nlohmann::json::parse(R"([{"code":1,"stockStatus":"indisponível"}])");
    const auto model = OfferCardsModels::CardViewModel::make(decode<Card>(j.dump()).value(), std::string("maquillaje"));
    EXPECT_EQ(model.codeNumber, 10);
    EXPECT_FALSE(model.purchasePriceOriginal.isHidden);
    EXPECT_EQ(model.purchasePriceOriginal.isStrikeThrough, true);
    // Only the digits are searched for, so the currency sign and any decimals around them do not
    // matter here.
    EXPECT_NE(model.purchasePriceFinal.text->find("3.672"), std::string::npos);
    EXPECT_TRUE(model.resalePriceFinal.isHidden);
    EXPECT_TRUE(model.showStockUnavailable);
    EXPECT_FALSE(model.isProgressiveDiscountHidden);
    EXPECT_EQ(model.offerHelpTitle, "Descuento progresivo");
    EXPECT_TRUE(model.isUpdate);
    EXPECT_EQ(model.addButton.title, "Actualizar");
    EXPECT_FALSE(model.addButton.isEnabled);
    const auto plain = OfferCardsModels::CardViewModel::make(decode<Card>(kCard).value());
    EXPECT_EQ(plain.addButton.title, "Agregar");
    EXPECT_TRUE(plain.addButton.isEnabled);
    EXPECT_TRUE(plain.purchasePriceOriginal.isHidden);
    showcase_test_support::resetSession();
}

// The list and the set built from it must have the same size, which proves that no identifier
// appears twice. Adding or removing one means changing both numbers.
TEST(AccessibilityIdentifiers, FiftyNineDistinctIdentifiers) {
    std::set<std::string_view> distinct(std::begin(AccessibilityIdentifiers::all), std::end(AccessibilityIdentifiers::all));
    EXPECT_EQ(std::size(AccessibilityIdentifiers::all), 59u);
    EXPECT_EQ(distinct.size(), 59u);
    EXPECT_EQ(AccessibilityIdentifiers::appBarBagButton, "appBarBagButton");
}

}  // namespace
}  // namespace VizShowcase::showcase_models_test
