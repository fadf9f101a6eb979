// ShowcaseTheme.h — the design-system theme the showcase's components are built with, one for
// the whole module, and the accent colour each theme gives the carousel's current-page dot.
#pragma once

#include <string_view>

#include <VizDS/VizDS.h>

namespace VizShowcase {

// Theme 15 until the brand selector applies a brand (5 the main brand, 3 the second brand).
VizDS::AvailableTheme showcaseTheme();
void setShowcaseTheme(VizDS::AvailableTheme theme);
// Back to the start theme (tests).
void resetShowcaseTheme();

inline constexpr VizDS::AvailableTheme showcaseStartTheme = VizDS::AvailableTheme::showcase;  // 15
inline constexpr VizDS::AvailableTheme zododTheme = VizDS::AvailableTheme::zodod;              // 5
inline constexpr VizDS::AvailableTheme vivoziTheme = VizDS::AvailableTheme::vivozi;            // 3
// The theme every showcase opening configures the design system with, and the filter sheet's start.
inline constexpr VizDS::AvailableTheme showcaseLaunchTheme = VizDS::AvailableTheme::neutral;  // 9

// Themes 3 and 13 "#6221BD", 11 "#121212", 15 "#F4AB34", any other "#F6BE00".
std::string_view themeAccentColor(VizDS::AvailableTheme theme);

}  // namespace VizShowcase
