// DesignSystem.cpp — the fixed values behind the design-system cases of the growth views.
#include "DesignSystem.h"

#include <algorithm>
#include <array>

namespace ZKDevelopment::ds {

double fontPointSize(int sizeCase) {
    static constexpr std::array<double, 13> kSizes{48, 40, 36, 32, 24, 22, 18, 17, 16, 15, 14, 12, 10};
    const int i = std::clamp(sizeCase, 0, static_cast<int>(kSizes.size()) - 1);
    return kSizes[static_cast<std::size_t>(i)];
}

sdk::Font font(int sizeCase, int weightCase) {
    static constexpr std::array<sdk::Font::Weight, 4> kWeights{
        sdk::Font::Weight::regular, sdk::Font::Weight::bold, sdk::Font::Weight::semibold, sdk::Font::Weight::medium};
    const int w = std::clamp(weightCase, 0, static_cast<int>(kWeights.size()) - 1);
    return sdk::Font::systemFont(fontPointSize(sizeCase), kWeights[static_cast<std::size_t>(w)]);
}

sdk::Font systemFont(double size, sdk::Font::Weight weight) { return sdk::Font::systemFont(size, weight); }

// The one table of the icon cases the growth views use, each with the icon it stands for; a case
// outside it is the icon at that position of the set.
std::string_view iconName(int iconCase) {
    struct Row { int iconCase; std::string_view name; };
    static constexpr Row kIcons[] = {
        {2, "filled-action-check"},         // a benefit a level simply has
        {20, "filled-brand-veyrarosacea"},  // the brand beside the next-level tag
        {69, "outlined-action-schedule"},   // the current cycle row
        {73, "outlined-action-check"},      // a mark not yet reached
        {78, "outlined-action-calendar"},   // the period row
        {91, "outlined-action-calendar"},   // the current-cycle box
        {173, "outlined-action-history"},   // the points-history card
        {174, "outlined-action-order"},     // the points-statement card
        {180, "outlined-content-medal"},    // points cards, keep-your-level box
        {191, "outlined-content-store"},    // sales in person
        {233, "outlined-media-monitor"},    // sales online
        {257, "outlined-alert-check"},      // the best-cycle box
    };
    for (const auto& r : kIcons) {
        if (r.iconCase == iconCase) return r.name;
    }
    return VizDSIcons::Icon{iconCase}.rawValue();
}

std::string icon(int iconCase) { return VizDSIcons::getIcon(iconName(iconCase)); }

std::string icon(std::string_view named) { return VizDSIcons::getIcon(named); }

void applyElevation(sdk::View& view, int elevationCase) {
    const auto shadow = VizDS::VizElevation::apply(elevationCase);
    view.setShadow(shadow.color, shadow.opacity, sdk::Size{shadow.offsetX, shadow.offsetY}, shadow.radius);
}

VizProgressIndicatorCircular::VizProgressIndicatorCircular(int sizeCase, bool backgroundLayer, int theme)
    : sdk::ActivityIndicatorView(sizeCase >= 2 ? Style::large : Style::medium),
      sizeCase_(sizeCase), backgroundLayer_(backgroundLayer), theme_(theme) {
    hidesWhenStopped = false;
    setHidden(false);
    color = VizDS::VizColors::primary();
}

}  // namespace ZKDevelopment::ds
