// IconImage.cpp — icon glyphs drawn into images.
#include <Duridi/IconImage.h>

#include <sdk/media/GlyphRenderer.h>

namespace Duridi {

// Draws icons as images from the glyphs of the icon font; shortcut names are first looked up as
// icons, then drawn at 24 by 24.
std::optional<sdk::Image> iconImage(VizDSIcons::Icon icon, sdk::Size size) {
    return sdk::media::renderGlyph(VizDSIcons::getIcon(icon), std::string(VizDSIcons::iconFontName), size);
}

// A missing name and an unknown one both give no image.
std::optional<sdk::Image> shortcutImage(const std::optional<std::string>& iconName) {
    if (!iconName) return std::nullopt;
    auto icon = VizDSIcons::icon(*iconName);
    if (!icon) return std::nullopt;
    return iconImage(*icon, sdk::Size{24, 24});
}

}  // namespace Duridi
