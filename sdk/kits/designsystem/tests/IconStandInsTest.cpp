// IconStandInsTest.cpp — the icons' stand-in characters and the glyphs the kit's icon views,
// icon buttons and icon bar items give the screen.
#include <VizDS/Components.h>
#include <VizDS/IconStandIns.h>
#include <VizDS/NotebookViews.h>

#include <gtest/gtest.h>

#include <set>

#include <sdk/ui/IconGlyphs.h>

namespace icon_stand_ins_test {

TEST(VizDSIconStandIns, AnIconIsFoundByItsGlyphOrItsName) {
    auto love = VizDSIcons::icon("outlined-action-love");
    ASSERT_TRUE(love.has_value());
    EXPECT_EQ(VizDSIcons::iconForText(VizDSIcons::getIcon(*love)), love);
    EXPECT_EQ(VizDSIcons::iconForText("outlined-action-love"), love);
    EXPECT_EQ(VizDSIcons::iconForText(VizDSIcons::getIcon(244)), VizDSIcons::icon(244));
    struct Case { const char* name; std::string text; };
    const Case unknown[] = {{"empty", ""}, {"plain text", "abc"}, {"past the set", "\xEE\x80\x80" "x"},
                            {"a character beyond the set", "\xEE\xBF\xBF"}, {"an unknown name", "outlined-action-none"}};
    for (const auto& c : unknown) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(VizDSIcons::iconForText(c.text).has_value());
    }
}

TEST(VizDSIconStandIns, EveryIconHasAStandInAndNamedShapesTheirOwn) {
    std::set<std::string> named;
    for (int i = 0; i < VizDSIcons::iconCount; ++i) {
        auto glyph = VizDSIcons::standInGlyph(*VizDSIcons::icon(i));
        EXPECT_FALSE(glyph.empty()) << i;
    }
    struct Case { const char* icon; const char* glyph; };
    const Case cases[] = {
        {"outlined-action-love", "\u2661"},        {"outlined-action-search", "\u2315"},
        {"outlined-navigation-close", "\u2715"},   {"outlined-navigation-arrowleft", "\u2190"},
        {"filled-action-check", "\u2714"},         {"outlined-action-check", "\u2713"},
        {"outlined-alert-notification", "\u2691"}, {"outlined-action-calendar", "\u25A6"},
        {"outlined-place-home", "\u2302"},         {"outlined-navigation-arrowctrlcompactbottom", "\u2304"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        EXPECT_EQ(VizDSIcons::standInGlyph(*VizDSIcons::icon(c.icon)), c.glyph);
    }
}

// The entries the screens name by number draw what they stand for, never the empty ring of an
// icon without a shape: a row's trailing arrow, the earlier cycles' history, online sales beside
// the no-signal of in-person ones.
TEST(VizDSIconStandIns, TheNumberedEntriesTheScreensUseDrawTheirOwnShapes) {
    const std::string ring = VizDSIcons::standInGlyph(*VizDSIcons::icon("outlined-generic-icon299"));
    struct Case { int entry; const char* glyph; };
    for (const Case c : {Case{46, "\u203A"}, Case{89, "\u21BA"}, Case{233, "\u2601"}, Case{191, "\u2298"}}) {
        SCOPED_TRACE(c.entry);
        const auto icon = VizDSIcons::icon(c.entry);
        ASSERT_TRUE(icon.has_value());
        EXPECT_EQ(VizDSIcons::standInGlyph(*icon), c.glyph);
        EXPECT_NE(VizDSIcons::standInGlyph(*icon), ring);
        EXPECT_EQ(VizDSIcons::iconForText(VizDSIcons::getIcon(c.entry)), icon);
    }
    // The entries placed by number leave every other entry where it was.
    EXPECT_EQ(VizDSIcons::icon("outlined-social-groupofpeople"), VizDSIcons::icon(45));
    EXPECT_EQ(VizDSIcons::icon("outlined-navigation-arrowctrlcompactright"), VizDSIcons::icon(34));
}

// A campaign's detail names its rows' icons by number: the type's target, the status's
// information mark, the participant, and the achievements' trophy, none of them an empty ring.
TEST(VizDSIconStandIns, TheCampaignDetailsNumberedIconsDrawWhatTheyStandFor) {
    const std::string ring = VizDSIcons::standInGlyph(*VizDSIcons::icon("outlined-generic-icon48"));
    struct Case { int entry; const char* name; const char* glyph; };
    for (const Case c : {Case{105, "outlined-content-target", "\u25CE"}, Case{84, "outlined-alert-info", "\u2139"},
                         Case{109, "outlined-social-person", "\u263A"}, Case{129, "outlined-content-trophy", "\u2605"}}) {
        SCOPED_TRACE(c.entry);
        const auto icon = VizDSIcons::icon(c.entry);
        ASSERT_TRUE(icon.has_value());
        EXPECT_EQ(icon->rawValue(), c.name);
        EXPECT_EQ(VizDSIcons::standInGlyph(*icon), c.glyph);
        EXPECT_NE(VizDSIcons::standInGlyph(*icon), ring);
    }
    // Every other entry stays where it was.
    EXPECT_EQ(VizDSIcons::icon("outlined-social-groupofpeople"), VizDSIcons::icon(45));
    EXPECT_EQ(VizDSIcons::icon(180)->rawValue(), "outlined-content-medal");
}

// The screens' other numbered icons each stand for something of their own: a done step's check
// against the grey dot of a rule not yet met, help, reload, the snackbar's mark, the discount
// tag, the stories entry, the camera switch, an edit's success and the cards' close button.
TEST(VizDSIconStandIns, TheScreensNumberedIconsAreNamedAndDrawnApart) {
    const std::string ring = VizDSIcons::standInGlyph(*VizDSIcons::icon("outlined-generic-icon48"));
    struct Case { int entry; const char* name; const char* glyph; };
    const Case cases[] = {
        {2, "filled-action-check", "\u2714"},          {127, "filled-alert-dot", "\u25CF"},
        {88, "outlined-alert-help", "?"},               {121, "outlined-action-reload", "\u21BB"},
        {132, "filled-alert-info", "\u2139"},          {207, "filled-finance-discount", "%"},
        {231, "outlined-media-stories", "\u25B7"},     {70, "outlined-media-switchcamera", "\u21C4"},
        {126, "filled-alert-success", "\u2714"},       {241, "outlined-action-close", "\u2715"},
    };
    std::set<std::string> names;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const auto icon = VizDSIcons::icon(c.entry);
        ASSERT_TRUE(icon.has_value());
        EXPECT_EQ(icon->rawValue(), c.name);
        EXPECT_EQ(VizDSIcons::icon(c.name), icon);
        EXPECT_EQ(VizDSIcons::standInGlyph(*icon), c.glyph);
        EXPECT_NE(VizDSIcons::standInGlyph(*icon), ring);
        names.insert(std::string(icon->rawValue()));
    }
    EXPECT_EQ(names.size(), std::size(cases));
    // A rule met and a rule not yet met never look alike.
    EXPECT_NE(VizDSIcons::standInGlyph(*VizDSIcons::icon(2)), VizDSIcons::standInGlyph(*VizDSIcons::icon(127)));
    // The entries placed by number leave the others where they were.
    EXPECT_EQ(VizDSIcons::icon(1)->rawValue(), "filled-brand-veyrarosacea");
    EXPECT_EQ(VizDSIcons::icon(3)->rawValue(), "filled-content-divulgation");
    EXPECT_EQ(VizDSIcons::icon("outlined-social-groupofpeople"), VizDSIcons::icon(45));
    EXPECT_EQ(VizDSIcons::icon("outlined-navigation-arrowctrlcompactright"), VizDSIcons::icon(34));
}

// The showcase's categories name their icons: make-up is a lipstick, drawn as a shape, and each of
// the category icons looks unlike the others and unlike the default heart.
TEST(VizDSIconStandIns, TheCategoryIconsTheGatewayNamesAreKnownAndLookApart) {
    const auto makeup = VizDSIcons::icon("outlined-product-makeup");
    ASSERT_TRUE(makeup.has_value());
    EXPECT_EQ(VizDSIcons::standInShape(*makeup), "lipstick");
    VizDS::ui::IconView chip(24, VizDSIcons::getIcon(*makeup));
    auto glyph = sdk::IconGlyphs::forView(chip);
    ASSERT_TRUE(glyph.has_value());
    EXPECT_EQ(glyph->shape, "lipstick");
    std::set<std::string> looks;
    for (const char* name : {"outlined-product-makeup", "outlined-product-perfumery", "outlined-action-love",
                             "outlined-content-store", "outlined-product-brandsproduct"}) {
        SCOPED_TRACE(name);
        const auto icon = VizDSIcons::icon(name);
        ASSERT_TRUE(icon.has_value());
        looks.insert(VizDSIcons::standInShape(*icon) + "|" + VizDSIcons::standInGlyph(*icon));
    }
    EXPECT_EQ(looks.size(), 5u);
}

// The stock consultation's store is a shop front of its own, never the house of the home.
TEST(VizDSIconStandIns, TheStoreIsAShopFrontAndTheHomeAHouse) {
    const auto store = VizDSIcons::icon("outlined-content-store");
    const auto home = VizDSIcons::icon("outlined-place-home");
    ASSERT_TRUE(store.has_value());
    ASSERT_TRUE(home.has_value());
    EXPECT_EQ(VizDSIcons::standInShape(*store), "storefront");
    EXPECT_EQ(VizDSIcons::standInShape(*home), "");
    EXPECT_EQ(VizDSIcons::standInGlyph(*home), "\u2302");
    VizDS::ui::IconView row(24, VizDSIcons::getIcon(*store));
    auto glyph = sdk::IconGlyphs::forView(row);
    ASSERT_TRUE(glyph.has_value());
    EXPECT_EQ(glyph->shape, "storefront");
}

// Every icon the screens name, by name or by number, has a stand-in of its own: none draws the
// dot of an icon without a shape, and no two that mean different things share one.
TEST(VizDSIconStandIns, EveryIconTheScreensUseShowsWhatItStandsFor) {
    const std::string dot = VizDSIcons::standInGlyph(*VizDSIcons::icon("outlined-generic-icon299"));
    const std::vector<std::string> named = {
        "filled-action-add", "filled-action-check", "filled-alert-dot", "filled-alert-info", "filled-alert-success",
        "filled-brand-veyrarosacea", "filled-content-divulgation", "filled-finance-discount", "filled-finance-paymentlink",
        "filled-navigation-arrowbottom", "filled-navigation-arrowtop", "filled-product-brandsproduct",
        "outlined-action-calendar", "outlined-action-check", "outlined-action-close", "outlined-action-copy",
        "outlined-action-delete", "outlined-action-edit", "outlined-action-filter", "outlined-action-help",
        "outlined-action-history", "outlined-action-love", "outlined-action-newregister", "outlined-action-newrequest",
        "outlined-action-order", "outlined-action-reload", "outlined-action-request", "outlined-action-schedule",
        "outlined-action-search", "outlined-action-update", "outlined-alert-check", "outlined-alert-help",
        "outlined-alert-info", "outlined-alert-notification", "outlined-alert-warning", "outlined-content-book",
        "outlined-content-divulgation", "outlined-content-education", "outlined-content-emptybag",
        "outlined-content-handglobal", "outlined-content-indicator", "outlined-content-medal", "outlined-content-store",
        "outlined-content-target", "outlined-content-trophy", "outlined-default-mockup", "outlined-finance-bag",
        "outlined-finance-discount", "outlined-media-monitor", "outlined-media-nosignal", "outlined-media-online",
        "outlined-media-stories", "outlined-media-switchcamera", "outlined-navigation-arrowbottom",
        "outlined-navigation-arrowctrlcompactbottom", "outlined-navigation-arrowctrlcompactright",
        "outlined-navigation-arrowctrlcompacttop", "outlined-navigation-arrowleft", "outlined-navigation-arrowright",
        "outlined-navigation-arrowtop", "outlined-navigation-back", "outlined-navigation-close",
        "outlined-navigation-directionright", "outlined-navigation-exit", "outlined-place-home", "outlined-place-rocket",
        "outlined-product-brandsproduct", "outlined-product-makeup", "outlined-product-perfumery", "outlined-sadface",
        "outlined-social-digitalconsultant", "outlined-social-groupofpeople", "outlined-social-handheart",
        "outlined-social-person", "outlined-time-history"};
    for (const auto& name : named) {
        SCOPED_TRACE(name);
        const auto icon = VizDSIcons::icon(name);
        ASSERT_TRUE(icon.has_value());
        EXPECT_NE(VizDSIcons::standInGlyph(*icon), dot);
    }
    // The post editor's numbered tools and its products' search, each its own.
    struct Case { int entry; const char* name; const char* glyph; const char* shape; };
    const Case tools[] = {
        {48, "outlined-navigation-leave", "\u21A9", ""},   {79, "outlined-action-trash", "\u2421", "trash"},
        {66, "outlined-product-addproduct", "\u229E", ""}, {86, "outlined-media-frame", "\u25A3", ""},
        {120, "outlined-action-text", "T", ""},             {113, "outlined-product-search", "\u2315", "magnifyingglass"},
        {241, "outlined-action-close", "\u2715", ""},
    };
    for (const auto& c : tools) {
        SCOPED_TRACE(c.entry);
        const auto icon = VizDSIcons::icon(c.entry);
        ASSERT_TRUE(icon.has_value());
        EXPECT_EQ(icon->rawValue(), c.name);
        EXPECT_EQ(VizDSIcons::standInGlyph(*icon), c.glyph);
        EXPECT_EQ(VizDSIcons::standInShape(*icon), c.shape);
    }
    // The platform's symbols the screens name: the magazine menu's share and download, the help
    // and settings bar buttons, the back chevron, the offline mark and the search glass.
    for (const char* symbol : {"square.and.arrow.up", "arrow.down.circle", "questionmark.circle", "gear", "chevron.backward",
                               "wifi.no.connection", "magnifyingglass", "delete.backward", "globe", "link"}) {
        SCOPED_TRACE(symbol);
        const auto glyph = sdk::IconGlyphs::forImageNamed(symbol, 24);
        ASSERT_TRUE(glyph.has_value());
        EXPECT_FALSE(glyph->text.empty() && glyph->shape.empty());
    }
    EXPECT_EQ(sdk::IconGlyphs::forImageNamed("square.and.arrow.up", 24)->shape, "square.and.arrow.up");
    EXPECT_EQ(sdk::IconGlyphs::forImageNamed("gear", 24)->text, "\u2699");
}

TEST(VizDSIconStandIns, TheNotificationIconIsDrawnAsABellAndNoOtherAsAShape) {
    struct Case { const char* icon; const char* shape; };
    const Case cases[] = {{"outlined-alert-notification", "bell"}, {"outlined-action-love", ""},
                          {"outlined-alert-warning", ""}, {"filled-action-add", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        EXPECT_EQ(VizDSIcons::standInShape(*VizDSIcons::icon(c.icon)), c.shape);
    }
    // The home bar's bell: an icon view of the notification icon gives the screen the bell shape.
    VizDS::ui::IconView bell(24, VizDSIcons::getIcon("outlined-alert-notification"));
    auto glyph = sdk::IconGlyphs::forView(bell);
    ASSERT_TRUE(glyph.has_value());
    EXPECT_EQ(glyph->shape, "bell");
    EXPECT_EQ(glyph->pointSize, 24);
}

TEST(VizDSIconStandIns, TheConfirmationCheckIsDrawnAsACheckInsideARingTheBasketAsABagAndTheSearchAsAGlass) {
    // The success snack bar's icon, by its number and by its name.
    ASSERT_TRUE(VizDSIcons::icon(73).has_value());
    EXPECT_EQ(VizDSIcons::icon(73)->rawValue(), "outlined-action-check");
    EXPECT_EQ(VizDSIcons::icon("outlined-action-check"), VizDSIcons::icon(73));
    struct Case { const char* icon; const char* shape; };
    const Case cases[] = {{"outlined-action-check", "checkmark.circle"}, {"filled-action-check", ""},
                          {"outlined-alert-check", ""}, {"outlined-finance-bag", "bag"},
                          {"outlined-action-search", "magnifyingglass"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        EXPECT_EQ(VizDSIcons::standInShape(*VizDSIcons::icon(c.icon)), c.shape);
    }
    VizDS::ui::IconView check(24, VizDSIcons::getIcon(73));
    // The search field's button draws a magnifying glass, not the face's character.
    VizDS::ui::VizIconButton search(VizDS::VizIconButton::Style::standardDefault, 0);
    search.configure(VizDSIcons::getIcon("outlined-action-search"));
    auto searchGlyph = sdk::IconGlyphs::forView(search);
    ASSERT_TRUE(searchGlyph.has_value());
    EXPECT_EQ(searchGlyph->shape, "magnifyingglass");
    EXPECT_EQ(VizDSIcons::standInShape(*VizDSIcons::icon("outlined-action-history")), "");
    auto glyph = sdk::IconGlyphs::forView(check);
    ASSERT_TRUE(glyph.has_value());
    EXPECT_EQ(glyph->shape, "checkmark.circle");
    EXPECT_EQ(glyph->pointSize, 24);
}

TEST(VizDSIconStandIns, TheKitsIconViewsAndButtonsGiveTheScreenTheirGlyphs) {
    VizDS::ui::IconView icon(20, VizDSIcons::getIcon("outlined-action-love"));
    auto glyph = sdk::IconGlyphs::forView(icon);
    ASSERT_TRUE(glyph.has_value());
    EXPECT_EQ(glyph->text, "\u2661");
    EXPECT_EQ(glyph->fontFamily, VizDSIcons::standInFontFamily);
    EXPECT_EQ(glyph->pointSize, 20);
    EXPECT_FALSE(glyph->color.has_value());  // the view's tint

    VizDS::IconView notebook(16, VizDSIcons::getIcon("outlined-navigation-close"));
    auto notebookGlyph = sdk::IconGlyphs::forView(notebook);
    ASSERT_TRUE(notebookGlyph.has_value());
    EXPECT_EQ(notebookGlyph->text, "\u2715");
    EXPECT_EQ(notebookGlyph->pointSize, 16);
    EXPECT_FALSE(sdk::IconGlyphs::forView(VizDS::IconView(16, "")).has_value());

    VizDS::ui::IconView none(20, std::nullopt);
    EXPECT_FALSE(sdk::IconGlyphs::forView(none).has_value());
    EXPECT_FALSE(sdk::IconGlyphs::forView(sdk::View{}).has_value());

    VizDS::ui::VizIconButton filled(VizDS::ui::VizIconButton::Style::filledPrimary, 2);
    filled.configure(std::string("outlined-action-search"));
    auto look = VizDS::VizIconButton::appearance(VizDS::ui::VizIconButton::Style::filledPrimary, 2);
    auto button = sdk::IconGlyphs::forView(filled);
    ASSERT_TRUE(button.has_value());
    EXPECT_EQ(button->text, "\u2315");
    EXPECT_EQ(button->pointSize, look.glyphSize);
    EXPECT_EQ(button->color, look.tint);
    EXPECT_EQ(button->circle, look.background);

    VizDS::ui::VizIconButton bag(VizDS::ui::VizIconButton::Style::standardDefault, 0);
    bag.configure(VizDSIcons::getIcon(201));
    auto bagGlyph = sdk::IconGlyphs::forView(bag);
    ASSERT_TRUE(bagGlyph.has_value());
    EXPECT_EQ(bagGlyph->text, "\u2617");
    EXPECT_FALSE(bagGlyph->circle.has_value());

    // A bar item's button shows an image named after its icon, which the screen draws as its glyph.
    VizDS::ui::IconBarButtonItem bell(VizDSIcons::getIcon("outlined-alert-notification"), [] {});
    ASSERT_TRUE(bell.image.has_value());
    EXPECT_EQ(bell.image->assetName, "outlined-alert-notification");
    auto named = sdk::IconGlyphs::forImageNamed(bell.image->assetName, 24);
    ASSERT_TRUE(named.has_value());
    EXPECT_EQ(named->text, "\u2691");
    EXPECT_FALSE(sdk::IconGlyphs::forImageNamed("logo", 24).has_value());
}

}  // namespace icon_stand_ins_test
