// ShowcaseTheme.cpp — the module's theme, read and written on the main thread.
#include "State/ShowcaseTheme.h"

#include <atomic>

namespace VizShowcase {
namespace zv_showcase_theme {
namespace {

// Holds the one theme in a function-local atomic that starts at showcaseStartTheme; getter, setter
// and reset all go through it, while the accent colour depends on its argument alone.
std::atomic<VizDS::AvailableTheme>& theme() {
    static std::atomic<VizDS::AvailableTheme> value{showcaseStartTheme};
    return value;
}

}  // namespace
}  // namespace zv_showcase_theme

VizDS::AvailableTheme showcaseTheme() { return zv_showcase_theme::theme().load(); }
void setShowcaseTheme(VizDS::AvailableTheme theme) { zv_showcase_theme::theme().store(theme); }
void resetShowcaseTheme() { zv_showcase_theme::theme().store(showcaseStartTheme); }

std::string_view themeAccentColor(VizDS::AvailableTheme theme) {
    switch (VizDS::rawValue(theme)) {
        case 3:
        // The views returned here point at string literals, so they stay valid for the whole run.
        case 13: return "#6221BD";
        case 11: return "#121212";
        case 15: return "#F4AB34";
        // Themes 5 and 9 land here.
        default: return "#F6BE00";
    }
}

}  // namespace VizShowcase
