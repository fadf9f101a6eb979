// ShowcaseSharedStateTest.cpp — the state every showcase screen shares: the consultant's
// switches, the brand contexts and cycle, the banners and their links, the pending targets and
// the module's theme.
#include <gtest/gtest.h>

#include <sdk/foundation/JSON.h>

#include "Models/ConsultantSingleton.h"
#include "Models/Context.h"
#include "State/BannerLinkConverter.h"
#include "State/BannersSection.h"
#include "State/ContextSelectorSection.h"
#include "State/Cycle.h"
#include "State/LinkSingleton.h"
#include "State/ShowcaseTheme.h"

namespace VizShowcase::showcase_shared_state_test {
namespace {

// Keeps a failed decoding as a Result that tests false, so the tests can expect a failure without
// catching anything.
template <class T>
sdk::Result<T, sdk::DecodingError> decode(const std::string& text) {
    return sdk::json::decodeText<T>(text);
}

// Takes the value without checking for an error, so it is meant only for texts that are known to
// decode.
ConsultantSection section(const std::string& text) { return decode<ConsultantSection>(text).value(); }

// Before any answer has been read, every switch here is on except the web view basket, and there
// is no cart id.
TEST(ConsultantSingleton, SwitchesHaveTheirDefaultsBeforeAnyAnswer) {
    ConsultantSingleton consultant;
    EXPECT_TRUE(consultant.isUnifiedBasketsEnabled());
    EXPECT_TRUE(consultant.isSearchHistoryEnabled());
    EXPECT_TRUE(consultant.isFilterProductsEnabled());
    EXPECT_TRUE(consultant.isAddProductsByCodeEnabled());
    EXPECT_FALSE(consultant.isWebViewBasketEnabled());
    EXPECT_TRUE(consultant.isHelpButtonEnabled());
    EXPECT_TRUE(consultant.isSeeOffersButtonEnabled());
    EXPECT_TRUE(consultant.isSearchTotalItensEnabled());
    EXPECT_TRUE(consultant.isSustainableTermModalEnabled());
    EXPECT_FALSE(consultant.cartId());
}

// Each case pairs a toggle list with the getter it should affect. A name that is not recognised
// leaves the getter at its default, which is why several cases expect true although their toggle
// says false.
TEST(ConsultantSingleton, ReadsEachSwitchByItsFirstToggle) {
    struct Case {
        std::string name;
        std::string toggles;
        std::function<bool(const ConsultantSingleton&)> read;
        bool expected;
    };
    // For the repeated name the list holds false and then true, and the getter gives false: the
    // first entry decides and later ones are ignored. Names are matched with their case, so
    // "unified_baskets" does not switch UNIFIED_BASKETS off.
    const std::vector<Case> cases = {
        {"empty list", "[]", [](auto& c) { return c.isUnifiedBasketsEnabled(); }, true},
        {"first of two wins",
         R"([{"name":"UNIFIED_BASKETS","active":false},{"name":"UNIFIED_BASKETS","active":true}])",
         [](auto& c) { return c.isUnifiedBasketsEnabled(); }, false},
        {"lower case is unknown", R"([{"name":"unified_baskets","active":false}])",
         [](auto& c) { return c.isUnifiedBasketsEnabled(); }, true},
        {"magazine opt-in", R"([{"name":"SHOW_MAGAZINE_OPTIN","active":false}])",
         [](auto& c) { return c.isSustainableTermModalEnabled(); }, false},
        {"products price changes nothing", R"([{"name":"SHOWCASE_PRODUCTS_PRICE","active":false}])",
         [](auto& c) { return c.isFilterProductsEnabled(); }, true},
        {"web view basket on", R"([{"name":"SHOW_WEBVIEW_BASKET","active":true}])",
         [](auto& c) { return c.isWebViewBasketEnabled(); }, true},
        {"total items spelled ITENS", R"([{"name":"SHOW_SEARCH_TOTAL_ITENS","active":false}])",
         [](auto& c) { return c.isSearchTotalItensEnabled(); }, false},
        {"null name is unknown", R"([{"name":null,"active":false}])", [](auto& c) { return c.isHelpButtonEnabled(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case, so that no toggle carries over to the next one.
        ConsultantSingleton consultant;
        consultant.update(section(R"({"toggles":)" + c.toggles + "}"));
        EXPECT_EQ(c.read(consultant), c.expected);
    }
}

// A missing name or an active flag that is not a boolean fails the whole section, while a name of
// the wrong type, such as 12, only becomes the unknown key.
TEST(ConsultantSingleton, ASectionWithoutNameOrBooleanFailsAndAnAnswerWithoutSectionResets) {
    EXPECT_FALSE(decode<ConsultantSection>(R"({"toggles":[{"active":true}]})"));
    EXPECT_FALSE(decode<ConsultantSection>(R"({"toggles":[{"name":"UNIFIED_BASKETS","active":"yes"}]})"));
    EXPECT_EQ(decode<Feature>(R"({"name":12,"active":true})").value().name, FeatureKey::unknown);

    ConsultantSingleton consultant;
    consultant.update(section(R"({"toggles":[{"name":"FILTER_PRODUCTS","active":false}],"searchHistory":{"terms":["b","a"]}})"));
    EXPECT_FALSE(consultant.isFilterProductsEnabled());
    // The terms keep the order of the answer, b before a; they are not sorted.
    EXPECT_EQ(consultant.searchHistory(), (std::vector<std::string>{"b", "a"}));
    // An answer without the section clears what the last one set. The filter switch, false a
    // moment ago, goes back to its default of true instead of keeping the old value.
    consultant.update(std::nullopt);
    EXPECT_FALSE(consultant.toggles());
    EXPECT_FALSE(consultant.searchHistory());
    EXPECT_TRUE(consultant.isFilterProductsEnabled());
}

TEST(FeatureKey, RawValuesRoundTrip) {
    EXPECT_EQ(rawValue(FeatureKey::showTotalItensInSearch), "SHOW_SEARCH_TOTAL_ITENS");
    EXPECT_EQ(rawValue(FeatureKey::sustainableTermModal), "SHOW_MAGAZINE_OPTIN");
    EXPECT_EQ(rawValue(FeatureKey::productsPrice), "SHOWCASE_PRODUCTS_PRICE");
    EXPECT_EQ(featureKeyFromRawValue("unknown"), FeatureKey::unknown);
    // A text that is no raw value gives no key at all, whereas the raw value "unknown" on the line
    // before is a key of its own.
    EXPECT_FALSE(featureKeyFromRawValue("Unified_Baskets"));
    nlohmann::json j = Feature{FeatureKey::unifiedBaskets, true};
    EXPECT_EQ(j, nlohmann::json::parse(R"({"name":"UNIFIED_BASKETS","active":true})"));
}

// Decoding is lenient about the text but strict about the type: any string gives a context, while
// a number or null fails.
TEST(Context, DecodesUpperCasedAndEncodesTheRawValue) {
    struct Case {
        std::string json;
        std::optional<Context> expected;
    };
    // "Vivozi" is upper-cased to "VIVOZI" and matches. "VIVOZI " keeps its trailing space, so it
    // does not match and falls back to zodod, as the empty string and "OTHER" do.
    const std::vector<Case> cases = {{R"("vivozi")", Context::vivozi}, {R"("Vivozi")", Context::vivozi},
                                     {R"("VIVOZI")", Context::vivozi}, {R"("zodod")", Context::zodod},
                                     {R"("")", Context::zodod},        {R"("VIVOZI ")", Context::zodod},
                                     {R"("OTHER")", Context::zodod},   {"1", std::nullopt},
                                     {"null", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto decoded = decode<Context>(c.json);
        // An empty expected value means that the decoding itself must fail, not that it gives a
        // default.
        if (c.expected) {
            ASSERT_TRUE(decoded);
            EXPECT_EQ(decoded.value(), *c.expected);
        } else {
            EXPECT_FALSE(decoded);
        }
    }
    // The raw value lookup does not change the case and has no fallback, so "vivozi" decodes as
    // JSON but is not found here.
    EXPECT_FALSE(contextFromRawValue("vivozi"));
    EXPECT_EQ(contextFromRawValue("VIVOZI"), Context::vivozi);
    EXPECT_EQ(nlohmann::json(Context::vivozi), "VIVOZI");
    EXPECT_EQ(contextFromSessionBrand(0), Context::zodod);
    EXPECT_EQ(contextFromSessionBrand(7), Context::vivozi);
}

TEST(ContextSelectorSection, DecodesItsTabsAndMatchesTitlesUpperCased) {
    auto decoded = decode<ContextSelectorSection>(
        R"({"contexts":["VIVOZI","ZODOD"],"contextsInfo":[{"context":"vivozi","label":"Primera"},{"context":"VIVOZI","label":"Segunda"}]})");
    ASSERT_TRUE(decoded);
    EXPECT_FALSE(decoded.value().title);
    EXPECT_EQ(decoded.value().contexts, (std::vector<Context>{Context::vivozi, Context::zodod}));
    // Both entries decode to vivozi, and the first one's label is used. A context without an
    // entry, such as zodod on the next line, gets an empty title and not an error.
    EXPECT_EQ(tabTitle(Context::vivozi, decoded.value().contextsInfo), "Primera");
    EXPECT_EQ(tabTitle(Context::zodod, decoded.value().contextsInfo), "");
    // Both lists may be empty, but neither key may be missing; the two checks that follow leave
    // out one each. The title is optional.
    EXPECT_TRUE(decode<ContextSelectorSection>(R"({"contexts":[],"contextsInfo":[]})"));
    EXPECT_FALSE(decode<ContextSelectorSection>(R"({"contextsInfo":[]})"));
    EXPECT_FALSE(decode<ContextSelectorSection>(R"({"contexts":[]})"));
    nlohmann::json encoded = ContextSelectorSection{std::nullopt, {Context::vivozi}, {}};
    // A missing title is left out of the JSON altogether and not written as null.
    EXPECT_FALSE(encoded.contains("title"));
}

TEST(Cycle, DecodesStrictlyAndWritesItsDates) {
    // The number must be a JSON number, so "5" in quotes fails, and the next line fails because
    // endDate is missing. Empty date texts are not an error at this stage, since dates are only
    // read when they are shown.
    EXPECT_FALSE(decode<Cycle>(R"({"number":"5","label":"C5","startDate":"","endDate":""})"));
    EXPECT_FALSE(decode<Cycle>(R"({"number":5,"label":"C5","startDate":""})"));
    Cycle cycle{5, "C05/2024", "2024-03-04T10:00:00.000+0000", "not a date"};
    const auto start = Cycle::dateText(cycle.startDate, Cycle::datePattern, "dd/MM");
    ASSERT_TRUE(start);
    // Only the length is checked, as dd/MM gives five characters whatever the day. The text itself
    // is reused in the expected display text below.
    EXPECT_EQ(start->size(), 5u);
    // The display text is built from the number, not the label. The end date cannot be read and
    // shows as nothing, so the text ends right after " a ".
    EXPECT_EQ(cycle.displayText(), "5 | " + *start + " a ");
    EXPECT_FALSE(Cycle::dateText("2024-03-04", Cycle::datePattern, "dd/MM"));
    // Days without their time are not in the cycle's pattern: they show as nothing.
    EXPECT_EQ((Cycle{202418, "202418", "2024-12-06", "2024-12-27"}.displayText()), "202418 |  a ");
}

// A link is a root, a slash and then the root's own parts. The helpers below build the expected
// target for each kind of link and leave the fields they do not name as a new target has them.
TEST(BannerLinkConverter, ReadsTheLinkGrammar) {
    struct Case {
        std::string link;
        std::optional<BannerLinkTarget> expected;
    };
    auto brand = [](BannerRootPath root, std::string category, std::optional<std::string> list = std::nullopt) {
        BannerLinkTarget t;
        t.root = root;
        t.category = std::move(category);
        t.offersList = std::move(list);
        return t;
    };
    auto search = [](std::string text) {
        BannerLinkTarget t;
        t.root = BannerRootPath::searchCards;
        t.searchText = std::move(text);
        return t;
    };
    auto external = [](std::string text) {
        BannerLinkTarget t;
        t.externalLink = std::move(text);
        return t;
    };
    const std::vector<Case> cases = {
        {"BUSCA/Perfume Rosa/x", search("Perfume Rosa")},
        {"busca/ labial ", search(" labial ")},
        {"Vivozi/cat-1", brand(BannerRootPath::vivozi, "cat-1")},
        {"zodod/Cat/123/extra", brand(BannerRootPath::zodod, "Cat", "123")},
        {"zodod/", brand(BannerRootPath::zodod, "")},
        {"busca", std::nullopt},
        {"", std::nullopt},
        {"/zodod/cat", std::nullopt},
        {"tienda/cat", std::nullopt},
        {"https://www.example.com/promo", external("https://www.example.com/promo")},
        {"busca/ver www.example.com ahora", external("busca/ver www.example.com ahora")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(BannerLinkConverter::convert(c.link), c.expected);
    }
}

TEST(BannerLinkConverter, OpensOutsideOnlyTheHttpsAddressFoundInTheText) {
    struct Case {
        std::string text;
        std::optional<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"https://www.example.com/promo", "https://www.example.com/promo"},
        {"mira https://example.com/a?b=1 hoy", "https://example.com/a?b=1"},
        {"http://example.com/a", std::nullopt},
        {"ftp://example.com/a", std::nullopt},
        {"www.example.com", std::nullopt},
        {"https://good.com@evil.com/x", std::nullopt},
        {"zodod/cat", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BannerLinkConverter::secureWebAddress(c.text), c.expected);
    }
}

// The two lists are matched by position. There are two banners but only one entry with a link, so
// page 0 has a link and page 1 has none, without an error.
TEST(BannersSection, DecodesParallelListsAndGivesEachPageItsLink) {
    auto decoded = decode<BannersSection>(
        R"({"banners":[{"image":"a"},{"image":"b"}],"bannersWithLink":[{"image":"a","link":"zodod/1","promotionId":"p"}]})");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded.value().bannerWithLink(0)->link, "zodod/1");
    EXPECT_FALSE(decoded.value().bannerWithLink(1));
    // The banners key is required even when the list with links is there, and on the next line a
    // banner without an image fails too.
    EXPECT_FALSE(decode<BannersSection>(R"({"bannersWithLink":[]})"));
    EXPECT_FALSE(decode<BannersSection>(R"({"banners":[{"link":"x"}]})"));
    nlohmann::json encoded = decoded.value().bannersWithLink->front();
    EXPECT_EQ(encoded, nlohmann::json::parse(R"({"image":"a","link":"zodod/1","promotionId":"p"})"));
}

// The banner is set first, yet the popover is the first pending, so the kinds have a fixed
// precedence and are not served in the order they were set.
TEST(LinkSingleton, KeepsPendingTargetsAndClearsOnlyTheFlags) {
    LinkSingleton links;
    EXPECT_FALSE(links.firstPending());
    links.setPending(LinkSingleton::Kind::banner, "c1", Context::vivozi);
    links.setPending(LinkSingleton::Kind::popover, "", Context::zodod);
    EXPECT_EQ(links.firstPending(), LinkSingleton::Kind::popover);
    EXPECT_TRUE(links.hasPendingBasketTarget());
    links.clearPending(LinkSingleton::Kind::popover);
    EXPECT_EQ(links.firstPending(), LinkSingleton::Kind::banner);
    // The banner is still pending here, so a banner alone does not count as a basket target; the
    // popover did.
    EXPECT_FALSE(links.hasPendingBasketTarget());
    // Clearing drops only the pending flag. The category and context stay readable, so a screen
    // can clear the flag first and use the target afterwards.
    EXPECT_EQ(links.popoverCategory, "");
    EXPECT_EQ(links.popoverContext, Context::zodod);
    EXPECT_EQ(links.bannerCategory, "c1");
}

TEST(ShowcaseTheme, StartsAtTheShowcaseThemeAndGivesEachItsAccent) {
    // The theme is shared by the whole process, so the test sets the starting point itself and
    // does not rely on what ran before it.
    resetShowcaseTheme();
    EXPECT_EQ(VizDS::rawValue(showcaseTheme()), 15);
    setShowcaseTheme(vivoziTheme);
    EXPECT_EQ(VizDS::rawValue(showcaseTheme()), 3);
    EXPECT_EQ(VizDS::rawValue(zododTheme), 5);
    EXPECT_EQ(VizDS::rawValue(showcaseLaunchTheme), 9);
    // Puts the shared theme back for later tests. The accent checks below do not need it, because
    // each passes its theme as an argument.
    resetShowcaseTheme();
    struct Case {
        int theme;
        std::string_view colour;
    };
    // Several themes share an accent: 3 and 13 give one colour, 5 and 0 another.
    for (const auto& c : {Case{3, "#6221BD"}, Case{13, "#6221BD"}, Case{11, "#121212"}, Case{15, "#F4AB34"}, Case{5, "#F6BE00"},
                          Case{0, "#F6BE00"}}) {
        SCOPED_TRACE(c.theme);
        // The lookup's result is dereferenced unchecked, so each case must use a raw value that
        // has a theme.
        EXPECT_EQ(themeAccentColor(*VizDS::availableThemeFromRawValue(c.theme)), c.colour);
    }
}

}  // namespace
}  // namespace VizShowcase::showcase_shared_state_test
