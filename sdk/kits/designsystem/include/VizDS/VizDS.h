// VizDS.h — the maker's design system as plain values: themes per brand, colour roles,
// spacing, size, radius, opacity and elevation scales, typography, button, text-field and
// app-bar looks, and the icon set (by name and by number) with its glyphs.
//
// Enumerations that other code names by position (themes, font sizes and weights, button and
// icon-button styles and sizes, app-bar cases) keep their positions: rawValue() is the position.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/ui/Color.h>
#include <sdk/ui/Font.h>

namespace VizDS {

using Color = sdk::Color;

// The themes, by position in the design system's list.
enum class AvailableTheme {
    base, baseDark, varavo, vivozi, vivoziDark, zodod, zododDark, zododSoft, business, neutral,
    neutralDark, success, warning, alert, info, showcase, onPrimary, onSurface,
};
inline constexpr int availableThemeCount = 18;
int rawValue(AvailableTheme theme);
std::optional<AvailableTheme> availableThemeFromRawValue(int position);

// The brand colours of one theme.
struct ThemeColors {
    Color primary, primaryLight, primaryDark, onPrimary, secondary, onSecondary;
    bool operator==(const ThemeColors&) const = default;
};
ThemeColors colors(AvailableTheme theme);

// The process-wide choice of theme; every colour role below reads the configured one.
class DesignSystem {
public:
    // Themes by number (the position in AvailableTheme); false, and nothing changes, for a
    // number outside the list.
    bool configure(int with);
    void configure(AvailableTheme with);
    static AvailableTheme currentTheme();
    static void resetForTesting();  // back to the base theme
};

// Colour roles of the configured theme.
namespace VizColors {
Color primary();
Color primaryLight();
Color primaryDark();
Color onPrimary();
Color secondary();
Color onSecondary();
Color background();
Color onBackground();
Color surface();
Color onSurface();
Color highEmphasis();
Color mediumEmphasis();
Color lowEmphasis();
Color highlight();
Color success();
Color onSuccess();
Color warning();
Color onWarning();
Color alert();
Color onAlert();
Color link();
Color onLink();
Color grayBorderColor();

// How far two colours stand apart, as the accessibility guidelines measure it: the ratio of
// their relative luminances (each plus 0.05), from 1 (the same) to 21 (black on white).
double contrastRatio(Color a, Color b);
// The least contrast a text of ordinary size needs over what it is written on.
inline constexpr double minimumTextContrast = 4.5;
// A colour for a text written over `fill`: `preferred` when it stands out enough, else white when
// it does, else the darker of the on-colours (onBackground) when it does, else whichever of the
// two stands out more.
Color readableText(Color fill, std::optional<Color> preferred = std::nullopt);
}  // namespace VizColors

// Scales, in points.
namespace VizSpacing {
inline constexpr double none = 0, micro = 4, tiny = 8, small = 16, standard = 24, semi = 32, large = 40, largeX = 48;
}
namespace VizSizes {
inline constexpr double micro = 8, tiny = 12, small = 16, standard = 24, semi = 32, semiX = 40, medium = 48,
                        mediumX = 56, large = 64, largeX = 80, largeXX = 96;
}
namespace VizBorderRadius {
inline constexpr double none = 0, small = 4, medium = 8, large = 16, pill = 500;
}
namespace VizOpacities {
inline constexpr double disabledLow = 0.16, disabledHigh = 0.32, mediumLow = 0.48, mediumHigh = 0.64, high = 0.8;
}

// Elevation levels 0 (flat) to 5, as a shadow.
struct Shadow {
    Color color;
    double offsetX = 0, offsetY = 0, radius = 0, opacity = 0;
    bool operator==(const Shadow&) const = default;
};
namespace VizElevation {
inline constexpr int levels = 6;
// The shadow of a level (clamped to 0...5).
Shadow apply(int level);
}  // namespace VizElevation

// Typography: a font by size step and weight step.
namespace VizFonts {
enum class Size { xxs, xs, s, m, l, xl, xxl, xxxl, huge, giant };  // 10 12 14 16 18 20 24 28 32 40
enum class Weight { regular, medium, semibold, bold, black };
double pointSize(Size size);
sdk::Font font(Size ofSize, Weight withWeight = Weight::regular);
// By numbered steps, 0 the largest (40 points) to 12 the smallest (10 points); steps clamped to
// the lists.
constexpr int sizeSteps = 13;
sdk::Font font(int sizeStep, int weightStep);
}  // namespace VizFonts

// Buttons.
namespace VizButton {
enum class Style { primary, secondary, outlined, text, ghost, inverse };
enum class Height { small, medium, large };  // 32 40 48
double height(Height h);
struct Appearance {
    Color background, foreground, border;
    double borderWidth = 0, cornerRadius = 0, height = 0;
    sdk::Font font;
    bool operator==(const Appearance&) const = default;
};
Appearance appearance(Style style, Height height = Height::medium, bool isEnabled = true);
}  // namespace VizButton

namespace VizIconButton {
// standardLight: a light glyph for a button standing on a coloured background of its own.
enum class Style { standardDefault, standardPrimary, filledPrimary, filledSurface, standardLight };
// Size steps 0, 1, 2: 24, 32 and 40 points; the glyph is 2/3 of it.
double side(int sizeStep);
struct Appearance {
    Color background, tint;
    double side = 0, glyphSize = 0;
    bool operator==(const Appearance&) const = default;
};
Appearance appearance(Style style, int sizeStep);
}  // namespace VizIconButton

// Text fields.
struct TextFieldAppearance {
    Color text, placeholder, border, focusedBorder, errorBorder, errorText, helperText, disabledBackground;
    double height = 48, cornerRadius = VizBorderRadius::small, borderWidth = 1;
    sdk::Font font, labelFont, helperFont;
    bool operator==(const TextFieldAppearance&) const = default;
};
TextFieldAppearance textFieldAppearance();

// The navigation (app) bar.
enum class AppBarColor { primary, surface, transparent };
enum class AppBarContent { title, logo, search };
struct AppBarAppearance {
    Color background, tint, titleColor;
    sdk::Font titleFont;
    std::string title;
    bool showsLogo = false;
    bool elevated = false;
    bool operator==(const AppBarAppearance&) const = default;
};
AppBarAppearance appBarAppearance(AppBarColor color, AppBarContent content, const std::string& title = {},
                                  bool elevation = false);

// The circular progress indicator's sizes (steps 0...3: 16, 24, 32, 48).
double progressIndicatorSide(int sizeStep);

}  // namespace VizDS

// The icon set: 300 icons named style-group-name ("outlined-action-love"), by position.
namespace VizDSIcons {

inline constexpr std::string_view iconFontName = "veyds-icons";
inline constexpr int iconCount = 300;

struct Icon {
    int position = 0;
    std::string_view rawValue() const;
    bool operator==(const Icon&) const = default;
};

std::optional<Icon> icon(int position);
std::optional<Icon> icon(std::string_view named);
// The glyph that the icon font draws for the icon (a private-use character, UTF-8).
std::string getIcon(Icon icon);
// By position or by name; the empty text for an unknown one.
std::string getIcon(int position);
std::string getIcon(std::string_view named);

}  // namespace VizDSIcons
