// VizDS.cpp — the design system's values, the configured theme and the icon table.
#include <VizDS/VizDS.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <map>

namespace VizDS {
namespace {

// Holds the design system's values and hands them out through small functions. One process-wide
// theme index is set through DesignSystem; the theme colours look it up on every call, and the
// button, icon button, text field and app bar looks are assembled from those colours and returned
// by value. A look fetched before a theme change therefore keeps its old colours until it is
// fetched again. The icon part stands apart from the theme: a table built on first use ties each
// position to a name, and getIcon turns a position or name into a one-character string.
Color hex(std::string_view h) { return Color::hex(h); }

// Stored as the enum's integer so it can index themeTable directly. Being atomic, a read made
// while another thread configures sees either the old theme or the new one.
std::atomic<int> current{static_cast<int>(AvailableTheme::base)};

// Rows stand in the order of AvailableTheme, because they are looked up by raw value: onPrimary
// has raw value 16 and is the row at index 16. A theme added to the enum needs its row at the same
// place. Too many rows fail to compile, but a missing one would be filled with a default
// ThemeColors without complaint. The table is built once, on the first call.
const std::array<ThemeColors, availableThemeCount>& themeTable() {
    // primary, primaryLight, primaryDark, onPrimary, secondary, onSecondary
    static const std::array<ThemeColors, availableThemeCount> table{{
        {hex("#333333"), hex("#5C5C5C"), hex("#1A1A1A"), hex("#FFFFFF"), hex("#777777"), hex("#FFFFFF")},  // base
        {hex("#FFFFFF"), hex("#F5F5F5"), hex("#E0E0E0"), hex("#1A1A1A"), hex("#BBBBBB"), hex("#1A1A1A")},  // baseDark
        {hex("#6B2D5C"), hex("#9A5A8A"), hex("#451A3B"), hex("#FFFFFF"), hex("#D8A7C7"), hex("#1A1A1A")},  // varavo
        {hex("#E30613"), hex("#FF5A5F"), hex("#A8000B"), hex("#FFFFFF"), hex("#FFB3B6"), hex("#1A1A1A")},  // vivozi
        {hex("#FF5A5F"), hex("#FF8A8D"), hex("#E30613"), hex("#1A1A1A"), hex("#A8000B"), hex("#FFFFFF")},  // vivoziDark
        {hex("#F4AB34"), hex("#F8C56F"), hex("#D98C0A"), hex("#333333"), hex("#FF6B0B"), hex("#333333")},  // zodod
        {hex("#F8C56F"), hex("#FBDBA6"), hex("#F4AB34"), hex("#1A1A1A"), hex("#FF8C42"), hex("#1A1A1A")},  // zododDark
        {hex("#FEF2DE"), hex("#FFF8EE"), hex("#F8C56F"), hex("#333333"), hex("#F4AB34"), hex("#FFFFFF")},  // zododSoft
        {hex("#1F3C88"), hex("#4A66B0"), hex("#12245A"), hex("#FFFFFF"), hex("#8FA7E0"), hex("#1A1A1A")},  // business
        // The application's whole look in the countries that take it (and the showcase's): its
        // screens write in "primary" and "on primary" over white pages, so both stay strong, as
        // the main brand's do.
        {hex("#F4AB34"), hex("#F8C56F"), hex("#D98C0A"), hex("#333333"), hex("#FF6B0B"), hex("#333333")},  // neutral
        {hex("#E6E6E6"), hex("#F2F2F2"), hex("#BFBFBF"), hex("#1A1A1A"), hex("#7A7A7A"), hex("#FFFFFF")},  // neutralDark
        {hex("#2E7D32"), hex("#60AD5E"), hex("#005005"), hex("#FFFFFF"), hex("#A5D6A7"), hex("#1A1A1A")},  // success
        {hex("#F9A825"), hex("#FFD95A"), hex("#C17900"), hex("#1A1A1A"), hex("#FFE082"), hex("#1A1A1A")},  // warning
        {hex("#C62828"), hex("#FF5F52"), hex("#8E0000"), hex("#FFFFFF"), hex("#EF9A9A"), hex("#1A1A1A")},  // alert
        {hex("#1565C0"), hex("#5E92F3"), hex("#003C8F"), hex("#FFFFFF"), hex("#90CAF9"), hex("#1A1A1A")},  // info
        {hex("#F4AB34"), hex("#F8C56F"), hex("#D98C0A"), hex("#333333"), hex("#333333"), hex("#FFFFFF")},  // showcase
        {hex("#FFFFFF"), hex("#FFFFFF"), hex("#F2F2F2"), hex("#F4AB34"), hex("#FFFFFF"), hex("#333333")},  // onPrimary
        {hex("#333333"), hex("#777777"), hex("#1A1A1A"), hex("#FFFFFF"), hex("#F4AB34"), hex("#FFFFFF")},  // onSurface
    }};
    return table;
}

// Indexes without a range check, relying on current holding a real theme's value; configure(int)
// turns other numbers away before they are stored.
const ThemeColors& now() { return themeTable()[static_cast<std::size_t>(current.load())]; }

}  // namespace

int rawValue(AvailableTheme theme) { return static_cast<int>(theme); }

// The gate for numbers from outside: -1 and availableThemeCount give nullopt, while
// availableThemeCount - 1 is still a theme. Check here before casting, as the table lookups do
// not.
std::optional<AvailableTheme> availableThemeFromRawValue(int position) {
    if (position < 0 || position >= availableThemeCount) return std::nullopt;
    return static_cast<AvailableTheme>(position);
}

// Gives a copy of the named theme's colours, whatever theme is in force, so a view can carry a
// theme of its own.
ThemeColors colors(AvailableTheme theme) { return themeTable()[static_cast<std::size_t>(rawValue(theme))]; }

// An unknown number returns false and leaves the current theme in place, so a caller that ignores
// the result keeps the earlier look.
bool DesignSystem::configure(int with) {
    auto theme = availableThemeFromRawValue(with);
    if (!theme) return false;
    configure(*theme);
    return true;
}

void DesignSystem::configure(AvailableTheme with) { current = rawValue(with); }
AvailableTheme DesignSystem::currentTheme() { return static_cast<AvailableTheme>(current.load()); }
// The theme outlives a single test, so one that configures it has to put it back or later tests
// start from its colours.
void DesignSystem::resetForTesting() { current = rawValue(AvailableTheme::base); }

namespace VizColors {
// This and the next five follow the configured theme, reading it anew on each call.
Color primary() { return now().primary; }
Color primaryLight() { return now().primaryLight; }
Color primaryDark() { return now().primaryDark; }
Color onPrimary() { return now().onPrimary; }
Color secondary() { return now().secondary; }
Color onSecondary() { return now().onSecondary; }
// From here on the colours are fixed and stay the same under every theme.
Color background() { return hex("#F8F8F8"); }
Color onBackground() { return hex("#1A1A1A"); }
Color surface() { return hex("#FFFFFF"); }
Color onSurface() { return hex("#1A1A1A"); }
Color highEmphasis() { return hex("#333333"); }
Color mediumEmphasis() { return hex("#777777"); }
Color lowEmphasis() { return hex("#BBBBBB"); }
// Dark enough to be read as a small text over the low-emphasis grey (the points tag's fill).
Color highlight() { return hex("#7A3200"); }
// The success, warning, alert and link fills equal the primary colours of the success, warning,
// alert and info themes in themeTable. They are written out twice, so a change to one does not
// reach the other.
Color success() { return hex("#2E7D32"); }
Color onSuccess() { return hex("#FFFFFF"); }
Color warning() { return hex("#F9A825"); }
// Dark, unlike its neighbours: on this yellow it reaches about 8.8 to 1, where white would have
// only about 2 to 1.
Color onWarning() { return hex("#1A1A1A"); }
Color alert() { return hex("#C62828"); }
Color onAlert() { return hex("#FFFFFF"); }
Color link() { return hex("#1565C0"); }
Color onLink() { return hex("#FFFFFF"); }
Color grayBorderColor() { return hex("#E0E0E0"); }

// The WCAG contrast ratio, from 1 for equal colours to 21 for black on white: (1 + 0.05) / (0 +
// 0.05). The order of the arguments does not matter, and 0.05 also keeps the divisor above zero.
// Alpha is ignored, so a see-through colour is measured as if it were solid.
double contrastRatio(Color a, Color b) {
    auto luminance = [](Color c) {
        // Turns an sRGB channel in the range 0 to 1 into linear light; the darkest values lie on a
        // straight segment, the rest on a power curve.
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.red) + 0.7152 * channel(c.green) + 0.0722 * channel(c.blue);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Tries the preferred colour, then white, then the dark text colour, and returns the first that
// reaches minimumTextContrast. On #F4AB34 a preferred white gets only about 2 to 1, so the dark
// one is returned with about 8.9.
Color readableText(Color fill, std::optional<Color> preferred) {
    if (preferred && contrastRatio(*preferred, fill) >= minimumTextContrast) return *preferred;
    const Color light = Color::whiteColor(), dark = onBackground();
    const double onLight = contrastRatio(light, fill), onDark = contrastRatio(dark, fill);
    if (onLight >= minimumTextContrast) return light;
    if (onDark >= minimumTextContrast) return dark;
    // Some middling fills let neither colour reach the minimum, so the better one is taken. On
    // #7A7A7A white has about 4.3 and dark about 4.1, so white is returned. Callers cannot take
    // the result as proof of the minimum.
    return onLight >= onDark ? light : dark;
}
}  // namespace VizColors

namespace VizElevation {
// The three tables are read with one index, so a level is one column through them: level 3 has
// offset 4, radius 8 and opacity 0.16.
Shadow apply(int level) {
    // Out-of-range levels take the nearest end: -2 acts as 0, which has zero opacity and so no
    // visible shadow. levels must not exceed the six entries in each table.
    level = std::clamp(level, 0, levels - 1);
    static constexpr double offsets[] = {0, 1, 2, 4, 8, 12};
    static constexpr double radii[] = {0, 2, 4, 8, 16, 24};
    static constexpr double opacities[] = {0, 0.12, 0.14, 0.16, 0.18, 0.2};
    return Shadow{Color::black(), 0, offsets[level], radii[level], opacities[level]};
}
}  // namespace VizElevation

namespace VizFonts {
// The enumerator is the index, so sizes must keep the order of Size and have an entry for each of
// its values. Nothing is clamped here, unlike in the numbered font below.
double pointSize(Size size) {
    static constexpr double sizes[] = {10, 12, 14, 16, 18, 20, 24, 28, 32, 40};
    return sizes[static_cast<int>(size)];
}

// Weight is used as an index in the same way, so its order and this table's must change together.
sdk::Font font(Size ofSize, Weight withWeight) {
    static constexpr sdk::Font::Weight weights[] = {sdk::Font::Weight::regular, sdk::Font::Weight::medium,
                                                    sdk::Font::Weight::semibold, sdk::Font::Weight::bold,
                                                    sdk::Font::Weight::black};
    return sdk::Font::systemFont(pointSize(ofSize), weights[static_cast<int>(withWeight)]);
}

// A second scale, for callers that hold plain numbers. It runs the other way from Size, large to
// small, and has a 15 and a 13 that Size lacks: step 0 is 40 points, step 8 is 15. Numbers outside
// either table are clamped, so weight step 9 gives black.
sdk::Font font(int sizeStep, int weightStep) {
    // The numbered steps run from the display size down to the smallest caption.
    static constexpr double sizes[sizeSteps] = {40, 36, 32, 28, 24, 20, 18, 16, 15, 14, 13, 12, 10};
    static constexpr sdk::Font::Weight weights[] = {sdk::Font::Weight::regular, sdk::Font::Weight::medium,
                                                    sdk::Font::Weight::semibold, sdk::Font::Weight::bold,
                                                    sdk::Font::Weight::black};
    return sdk::Font::systemFont(sizes[std::clamp(sizeStep, 0, sizeSteps - 1)], weights[std::clamp(weightStep, 0, 4)]);
}
}  // namespace VizFonts

namespace VizButton {
double height(Height h) {
    switch (h) {
        case Height::small: return 32;
        case Height::medium: return 40;
        case Height::large: return 48;
    }
    // Reached only by a value outside the enum, for example one cast from a number; it is then
    // treated as medium.
    return 40;
}

// Works in three passes: values common to all styles, then the style's colours, then the disabled
// look on top. The disabled pass has to come last because it tests the background and border that
// the style has just set.
Appearance appearance(Style style, Height h, bool isEnabled) {
    Appearance a;
    a.height = height(h);
    a.cornerRadius = VizBorderRadius::pill;
    a.font = VizFonts::font(VizFonts::Size::m, VizFonts::Weight::semibold);
    switch (style) {
        case Style::primary: a.background = VizColors::primary(); a.foreground = VizColors::onPrimary(); break;
        case Style::secondary: a.background = VizColors::secondary(); a.foreground = VizColors::onSecondary(); break;
        case Style::outlined:
            a.background = Color::clear();
            a.foreground = VizColors::primary();
            a.border = VizColors::primary();
            a.borderWidth = 1;
            break;
        case Style::text: a.background = Color::clear(); a.foreground = VizColors::primary(); break;
        case Style::ghost: a.background = Color::clear(); a.foreground = VizColors::highEmphasis(); break;
        case Style::inverse: a.background = VizColors::onPrimary(); a.foreground = VizColors::primary(); break;
    }
    if (!isEnabled) {
        // Only a visible fill turns grey; outlined, text and ghost buttons stay clear when
        // disabled, or they would suddenly gain a box. The outlined one keeps its 1-point border
        // and takes the grey for it.
        a.background = a.background.alpha > 0 ? VizColors::lowEmphasis().withAlphaComponent(VizOpacities::disabledHigh) : a.background;
        a.foreground = VizColors::mediumEmphasis();
        if (a.borderWidth > 0) a.border = VizColors::lowEmphasis();
    }
    return a;
}
}  // namespace VizButton

namespace VizIconButton {
// Steps outside 0 to 2 take the nearest size, so 7 gives 40.
double side(int sizeStep) {
    static constexpr double sides[] = {24, 32, 40};
    return sides[std::clamp(sizeStep, 0, 2)];
}

Appearance appearance(Style style, int sizeStep) {
    Appearance a;
    a.side = side(sizeStep);
    // The glyph takes two thirds of the side: 24 gives 16. The side is a double, so 40 gives about
    // 26.7 and is not rounded.
    a.glyphSize = a.side * 2 / 3;
    switch (style) {
        case Style::standardDefault: a.background = Color::clear(); a.tint = VizColors::highEmphasis(); break;
        case Style::standardPrimary: a.background = Color::clear(); a.tint = VizColors::primary(); break;
        case Style::filledPrimary: a.background = VizColors::primary(); a.tint = VizColors::onPrimary(); break;
        case Style::filledSurface: a.background = VizColors::surface(); a.tint = VizColors::highEmphasis(); break;
        // Has no fill but uses the colour meant to be drawn over primary, so it suits a ground of
        // that colour.
        case Style::standardLight: a.background = Color::clear(); a.tint = VizColors::onPrimary(); break;
    }
    return a;
}
}  // namespace VizIconButton

// Of these colours only the focused border follows the theme. The height is not set here and keeps
// the default of TextFieldAppearance.
TextFieldAppearance textFieldAppearance() {
    TextFieldAppearance a;
    a.text = VizColors::highEmphasis();
    a.placeholder = VizColors::lowEmphasis();
    a.border = VizColors::grayBorderColor();
    a.focusedBorder = VizColors::primary();
    a.errorBorder = VizColors::alert();
    a.errorText = VizColors::alert();
    a.helperText = VizColors::mediumEmphasis();
    a.disabledBackground = VizColors::background();
    a.font = VizFonts::font(VizFonts::Size::m, VizFonts::Weight::regular);
    a.labelFont = VizFonts::font(VizFonts::Size::xs, VizFonts::Weight::medium);
    a.helperFont = VizFonts::font(VizFonts::Size::xs, VizFonts::Weight::regular);
    return a;
}

// Button tint and title colour are set apart: on a surface bar the buttons take the theme's
// primary while the title stays in the high-emphasis grey, and on a primary bar both use the
// on-primary colour.
AppBarAppearance appBarAppearance(AppBarColor color, AppBarContent content, const std::string& title, bool elevation) {
    AppBarAppearance a;
    switch (color) {
        case AppBarColor::primary: a.background = VizColors::primary(); a.tint = VizColors::onPrimary(); break;
        case AppBarColor::surface: a.background = VizColors::surface(); a.tint = VizColors::primary(); break;
        case AppBarColor::transparent: a.background = Color::clear(); a.tint = VizColors::highEmphasis(); break;
    }
    a.titleColor = color == AppBarColor::primary ? VizColors::onPrimary() : VizColors::highEmphasis();
    a.titleFont = VizFonts::font(VizFonts::Size::l, VizFonts::Weight::semibold);
    // A title passed with another kind of content is dropped, so a bar showing the logo never
    // carries a text as well.
    a.title = content == AppBarContent::title ? title : std::string();
    a.showsLogo = content == AppBarContent::logo;
    a.elevated = elevation;
    return a;
}

// Four steps, 16 to 48 points; numbers beyond them take the nearest end.
double progressIndicatorSide(int sizeStep) {
    static constexpr double sides[] = {16, 24, 32, 48};
    return sides[std::clamp(sizeStep, 0, 3)];
}

}  // namespace VizDS

namespace VizDSIcons {
namespace {

// Builds the position-to-name table once, in three passes whose order matters: fixed positions
// first, then the remaining names into the gaps, then generic names for what is still empty. The
// table is not changed afterwards, so views into its strings stay valid.
const std::vector<std::string>& names() {
    static const std::vector<std::string> table = [] {
        std::vector<std::string> t(iconCount);
        // Icons whose position the application relies on.
        const std::map<int, const char*> placed{
            {44, "outlined-navigation-arrowctrlcompactbottom"}, {46, "outlined-navigation-arrowright"},
            {47, "outlined-navigation-arrowctrlcompacttop"}, {89, "outlined-time-history"},
            {73, "outlined-action-check"}, {78, "outlined-action-calendar"}, {84, "outlined-alert-info"},
            {105, "outlined-content-target"}, {109, "outlined-social-person"}, {129, "outlined-content-trophy"},
            {160, "outlined-content-education"}, {169, "outlined-content-handglobal"},
            {180, "outlined-content-medal"}, {191, "outlined-media-nosignal"}, {201, "outlined-finance-bag"},
            {233, "outlined-media-online"}, {235, "outlined-navigation-close"},
            {244, "outlined-navigation-arrowleft"}, {245, "outlined-navigation-back"}, {251, "outlined-place-home"},
            {292, "outlined-social-handheart"}, {296, "outlined-content-indicator"},
            // The screens' own numbered icons: the check of a done step or a chosen background,
            // the camera switch and the stories entry, help, reload, the success of an edit, the
            // round dot of a status or of a rule not yet met, the snackbar's title mark, the
            // discount tag and the close button of cards and editors.
            {2, "filled-action-check"}, {70, "outlined-media-switchcamera"}, {88, "outlined-alert-help"},
            {121, "outlined-action-reload"}, {126, "filled-alert-success"}, {127, "filled-alert-dot"},
            {132, "filled-alert-info"}, {207, "filled-finance-discount"}, {231, "outlined-media-stories"},
            {241, "outlined-action-close"},
            // Category icons the showcase's gateway names beyond those above.
            {150, "outlined-product-makeup"},
            // The post editor's tools: leaving the editor, deleting a text, adding a product, a
            // frame or a text, and the search of its product list.
            {48, "outlined-navigation-leave"}, {79, "outlined-action-trash"}, {66, "outlined-product-addproduct"},
            {86, "outlined-media-frame"}, {120, "outlined-action-text"}, {113, "outlined-product-search"},
        };
        // The index is not checked, so each position in placed must be below iconCount.
        for (const auto& [i, n] : placed) t[static_cast<std::size_t>(i)] = n;
        const char* others[] = {
            "filled-action-add", "filled-brand-veyrarosacea", "filled-content-divulgation",
            "filled-finance-paymentlink", "filled-navigation-arrowbottom", "filled-navigation-arrowtop",
            "filled-product-brandsproduct", nullptr, "outlined-action-copy",
            "outlined-action-delete", "outlined-action-edit", "outlined-action-filter", "outlined-action-help",
            "outlined-action-history", "outlined-action-love", "outlined-action-newregister",
            "outlined-action-newrequest", "outlined-action-order", "outlined-action-request",
            "outlined-action-schedule", "outlined-action-search", "outlined-action-update", "outlined-alert-check",
            "outlined-alert-notification", "outlined-alert-warning", "outlined-content-book",
            "outlined-content-divulgation", "outlined-content-emptybag", "outlined-content-store",
            "outlined-default-mockup", "outlined-finance-discount", "outlined-media-monitor",
            "outlined-navigation-arrowbottom", "outlined-navigation-arrowctrlcompactright",
            "outlined-navigation-arrowtop", nullptr, "outlined-navigation-directionright",
            "outlined-navigation-exit", "outlined-place-rocket", "outlined-product-brandsproduct",
            "outlined-product-perfumery", "outlined-sadface", "outlined-social-digitalconsultant",
            "outlined-social-groupofpeople",
        };
        // Names fill the free slots in list order: the first two go to 0 and 1, slot 2 is already
        // placed, so the third goes to 3. Adding or removing a name, or placing an icon within
        // this stretch, therefore shifts the names after it to other positions.
        std::size_t next = 0;
        // A null entry keeps its slot for an icon placed above, so that the rest keep their positions.
        for (const char* n : others) {
            while (!t[next].empty()) ++next;
            // The eighth entry is null and lands in slot 8, which becomes
            // "outlined-generic-icon8". The slot must not stay empty, or the next name would
            // settle in it.
            t[next] = n ? std::string(n) : "outlined-generic-icon" + std::to_string(next);
        }
        // With this pass no slot is left without a name, so an empty rawValue means a position out
        // of range.
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i].empty()) t[i] = "outlined-generic-icon" + std::to_string(i);
        }
        return t;
    }();
    return table;
}

}  // namespace

// Icon can be made with any number, so the range is checked here too. The returned view points
// into the static table and needs no copy to outlive the Icon.
std::string_view Icon::rawValue() const {
    if (position < 0 || position >= iconCount) return {};
    return names()[static_cast<std::size_t>(position)];
}

std::optional<Icon> icon(int position) {
    if (position < 0 || position >= iconCount) return std::nullopt;
    return Icon{position};
}

// Needs the exact full name, prefix included, and searches the table from the start, so each
// lookup costs up to iconCount comparisons. The index found is the icon's position.
std::optional<Icon> icon(std::string_view named) {
    const auto& t = names();
    auto it = std::find(t.begin(), t.end(), named);
    if (it == t.end()) return std::nullopt;
    return Icon{static_cast<int>(it - t.begin())};
}

// Position 245 becomes U+E0F5 and so the bytes EE 83 B5. The private-use area that starts at
// U+E000 has 6400 code points, so iconCount has to stay within that for the results to remain in
// it.
std::string getIcon(Icon i) {
    if (i.position < 0 || i.position >= iconCount) return {};
    // U+E000 + position, in UTF-8 (three bytes: the private-use area is below U+10000).
    unsigned cp = 0xE000u + static_cast<unsigned>(i.position);
    std::string out;
    // Lead byte with the top four bits; the next two bytes carry six bits each behind the 0x80
    // mark.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
    return out;
}

std::string getIcon(int position) {
    auto i = icon(position);
    return i ? getIcon(*i) : std::string();
}

// A name not in the table gives an empty string, not an error. An IconView holding that string
// reports no intrinsic size, so a misspelt name tends to show up as a missing icon.
std::string getIcon(std::string_view named) {
    auto i = icon(named);
    return i ? getIcon(*i) : std::string();
}

}  // namespace VizDSIcons
