// DesignSystem.h — the design-system values the growth views use: fonts, icons and elevations by
// case position, the card and the circular progress indicator.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/ui/Controls.h>
#include <sdk/ui/View.h>

#include <VizDS/NotebookViews.h>
#include <VizDS/VizDS.h>

namespace ZKDevelopment::ds {

// The theme every component of the framework is created with.
inline constexpr int kTheme = 16;

// Font size cases, largest first: #0 48 … #4 24, #5 22, #6 18, #7 17, #8 16, #9 15, #10 14, #11 12,
// #12 10. Weight cases: #0 regular, #1 bold, #2 semibold, #3 medium. Unknown cases clamp.
double fontPointSize(int sizeCase);
sdk::Font font(int sizeCase, int weightCase = 0);
sdk::Font systemFont(double size, sdk::Font::Weight weight = sdk::Font::Weight::regular);

// The glyph of an icon case (its position in the icon set); empty for an unknown one.
std::string icon(int iconCase);
std::string_view iconName(int iconCase);
// The glyph of a named icon.
std::string icon(std::string_view named);

// Gives the view the shadow of an elevation case.
void applyElevation(sdk::View& view, int elevationCase);

// A spinning indicator of a size case, with or without its track.
class VizProgressIndicatorCircular : public sdk::ActivityIndicatorView {
public:
    VizProgressIndicatorCircular(int sizeCase, bool backgroundLayer, int theme = kTheme);
    int sizeCase() const { return sizeCase_; }
    bool hasBackgroundLayer() const { return backgroundLayer_; }
    int theme() const { return theme_; }

private:
    int sizeCase_;
    bool backgroundLayer_;
    int theme_;
};

}  // namespace ZKDevelopment::ds
