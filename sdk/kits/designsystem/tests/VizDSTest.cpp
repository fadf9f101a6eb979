// VizDSTest.cpp — themes, colour roles, scales and the icon set.
#include <VizDS/VizDS.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace vizds_test {

using namespace VizDS;

namespace {
struct ThemeReset {
    ~ThemeReset() { DesignSystem::resetForTesting(); }
};

// The contrast ratio of two colours, as accessibility guidelines compute it (1 to 21).
double contrast(sdk::Color a, sdk::Color b) {
    auto luminance = [](sdk::Color c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.red) + 0.7152 * channel(c.green) + 0.0722 * channel(c.blue);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
}  // namespace

TEST(VizDS, ConfiguringAThemeNumberChangesTheBrandColours) {
    ThemeReset reset;
    DesignSystem ds;
    EXPECT_TRUE(ds.configure(5));
    EXPECT_EQ(DesignSystem::currentTheme(), AvailableTheme::zodod);
    EXPECT_EQ(VizColors::primary().hexString(), "#F4AB34");
    EXPECT_TRUE(ds.configure(3));
    EXPECT_EQ(VizColors::primary(), colors(AvailableTheme::vivozi).primary);
    EXPECT_NE(VizColors::primary(), colors(AvailableTheme::zodod).primary);
    for (int bad : {-1, availableThemeCount}) {
        EXPECT_FALSE(ds.configure(bad));
        EXPECT_EQ(DesignSystem::currentTheme(), AvailableTheme::vivozi);
    }
    EXPECT_EQ(rawValue(AvailableTheme::onPrimary), 16);
    EXPECT_EQ(availableThemeFromRawValue(9), AvailableTheme::neutral);
}

TEST(VizDS, ScalesAreOrderedAndFontsFollowTheirSteps) {
    EXPECT_LT(VizSpacing::micro, VizSpacing::tiny);
    EXPECT_LT(VizSpacing::tiny, VizSpacing::small);
    EXPECT_LT(VizSpacing::small, VizSpacing::standard);
    EXPECT_LT(VizSpacing::standard, VizSpacing::semi);
    EXPECT_LT(VizSizes::semi, VizSizes::semiX);
    EXPECT_LT(VizSizes::medium, VizSizes::mediumX);
    // Numbered steps shrink from the display size to the smallest caption; a row's title (step 7)
    // reads at body size.
    for (int s = 1; s < VizFonts::sizeSteps; ++s) EXPECT_GT(VizFonts::font(s - 1, 0).pointSize, VizFonts::font(s, 0).pointSize);
    EXPECT_EQ(VizFonts::font(7, 0).pointSize, 16);
    EXPECT_EQ(VizFonts::font(99, 99), VizFonts::font(VizFonts::sizeSteps - 1, 4));  // clamped
    EXPECT_EQ(VizFonts::font(-1, 0), VizFonts::font(0, 0));
    EXPECT_EQ(VizElevation::apply(0).opacity, 0);
    EXPECT_LT(VizElevation::apply(1).radius, VizElevation::apply(3).radius);
    EXPECT_EQ(VizElevation::apply(9), VizElevation::apply(5));
}

TEST(VizDS, TheApplicationsThemeWritesOnPrimaryReadablyOnTheBackground) {
    ThemeReset reset;
    DesignSystem().configure(5);
    // Menu rows write their titles in onPrimary on the background: the two must differ clearly.
    auto lightness = [](sdk::Color c) { return 0.299 * c.red + 0.587 * c.green + 0.114 * c.blue; };
    EXPECT_GT(lightness(VizColors::background()) - lightness(VizColors::onPrimary()), 0.5);
}

TEST(VizDS, TheApplicationsThemeDrawsOnSecondaryVisiblyOnTheSurfaceAndOnSecondary) {
    ThemeReset reset;
    DesignSystem().configure(5);
    // The shortcuts' edit icon is tinted on-secondary over a surface disc; a secondary button
    // writes its title in it over the secondary colour. Both need a clear contrast.
    EXPECT_GE(contrast(VizColors::onSecondary(), VizColors::surface()), 4.5);
    EXPECT_GE(contrast(VizColors::onSecondary(), VizColors::secondary()), 3.0);
}

// The highlight is a colour for text and icons: titles and marks on the surface, and the points
// tag's small text over the low-emphasis fill. Each needs the contrast a small text needs.
TEST(VizDS, TheHighlightWritesReadablyOnTheSurfaceAndOnTheLowEmphasisFill) {
    EXPECT_GE(contrast(VizColors::highlight(), VizColors::surface()), 4.5);
    EXPECT_GE(contrast(VizColors::highlight(), VizColors::background()), 4.5);
    EXPECT_GE(contrast(VizColors::highlight(), VizColors::lowEmphasis()), 4.5);
}

// The design system's contrast is the guidelines' ratio, and the text colour it picks for a fill
// stands out on it: the preferred one where it reads, else white, else the dark on-colour.
TEST(VizDS, ATextColourForAFillStandsOutOnIt) {
    EXPECT_NEAR(VizColors::contrastRatio(sdk::Color::black(), sdk::Color::whiteColor()), 21, 1e-9);
    EXPECT_NEAR(VizColors::contrastRatio(VizColors::success(), VizColors::success()), 1, 1e-9);
    EXPECT_NEAR(VizColors::contrastRatio(VizColors::success(), sdk::Color::whiteColor()),
                VizColors::contrastRatio(sdk::Color::whiteColor(), VizColors::success()), 1e-12);
    EXPECT_NEAR(VizColors::contrastRatio(VizColors::success(), sdk::Color::whiteColor()), contrast(VizColors::success(), sdk::Color::whiteColor()),
                1e-12);
    struct Case {
        const char* name;
        sdk::Color fill;
        std::optional<sdk::Color> preferred;
        sdk::Color expected;
    };
    const Case cases[] = {
        {"a preferred colour that reads", VizColors::success(), VizColors::onSuccess(), VizColors::onSuccess()},
        {"a dark preferred colour on dark green", VizColors::success(), sdk::Color::hex("#333333"), sdk::Color::whiteColor()},
        {"white on the warning yellow does not read", VizColors::warning(), sdk::Color::whiteColor(), VizColors::onBackground()},
        {"nothing preferred on a dark fill", sdk::Color::hex("#1A1A1A"), std::nullopt, sdk::Color::whiteColor()},
        {"nothing preferred on a light fill", sdk::Color::hex("#FEF2DE"), std::nullopt, VizColors::onBackground()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto chosen = VizColors::readableText(c.fill, c.preferred);
        EXPECT_EQ(chosen, c.expected);
        EXPECT_GE(VizColors::contrastRatio(chosen, c.fill), VizColors::minimumTextContrast);
    }
}

TEST(VizDS, ComponentLooksUseTheThemeColours) {
    ThemeReset reset;
    DesignSystem().configure(AvailableTheme::zodod);
    auto primary = VizButton::appearance(VizButton::Style::primary, VizButton::Height::large);
    EXPECT_EQ(primary.background, VizColors::primary());
    EXPECT_EQ(primary.height, 48);
    auto disabled = VizButton::appearance(VizButton::Style::primary, VizButton::Height::large, false);
    EXPECT_NE(disabled.background, primary.background);
    EXPECT_EQ(VizIconButton::appearance(VizIconButton::Style::standardDefault, 0).side, 24);
    EXPECT_EQ(textFieldAppearance().focusedBorder, VizColors::primary());
    auto bar = appBarAppearance(AppBarColor::primary, AppBarContent::title, "", true);
    EXPECT_EQ(bar.background, VizColors::primary());
    EXPECT_TRUE(bar.elevated);
}

TEST(VizDSIcons, IconsByNameAndNumberGiveDistinctGlyphs) {
    std::set<std::string> names, glyphs;
    for (int i = 0; i < VizDSIcons::iconCount; ++i) {
        auto icon = VizDSIcons::icon(i);
        ASSERT_TRUE(icon);
        names.insert(std::string(icon->rawValue()));
        glyphs.insert(VizDSIcons::getIcon(*icon));
    }
    EXPECT_EQ(names.size(), 300u);
    EXPECT_EQ(glyphs.size(), 300u);
    for (const char* n : {"outlined-navigation-close", "outlined-default-mockup", "outlined-content-store", "filled-action-add"}) {
        auto icon = VizDSIcons::icon(std::string_view(n));
        ASSERT_TRUE(icon) << n;
        EXPECT_EQ(icon->rawValue(), n);
        EXPECT_EQ(VizDSIcons::getIcon(std::string_view(n)), VizDSIcons::getIcon(icon->position));
    }
    EXPECT_EQ(VizDSIcons::icon(180)->rawValue(), "outlined-content-medal");
    // The sort sheet's close control shows icon 235: the close cross.
    EXPECT_EQ(VizDSIcons::icon(235)->rawValue(), "outlined-navigation-close");
    EXPECT_EQ(VizDSIcons::getIcon(235), VizDSIcons::getIcon(std::string_view("outlined-navigation-close")));
    // The cycle ring's centre and the growth path's period row both show icon 78: the calendar.
    EXPECT_EQ(VizDSIcons::icon(78)->rawValue(), "outlined-action-calendar");
    EXPECT_EQ(VizDSIcons::getIcon(78), VizDSIcons::getIcon(std::string_view("outlined-action-calendar")));
    EXPECT_EQ(VizDSIcons::getIcon(0), "\xEE\x80\x80");  // U+E000
    EXPECT_FALSE(VizDSIcons::icon(300));
    EXPECT_FALSE(VizDSIcons::icon(std::string_view("outlined-no-such")));
    EXPECT_EQ(VizDSIcons::getIcon(std::string_view("outlined-no-such")), "");
}

}  // namespace vizds_test
