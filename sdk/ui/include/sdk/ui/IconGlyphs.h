// IconGlyphs.h — the glyphs that kits draw for their icon views and icon images: a kit registers
// its lookups at start-up, and whatever draws the screen asks them for each view and image.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/ui/Color.h>

namespace sdk {

class View;

struct IconGlyph {
    std::string text;                  // UTF-8, drawn centred in the view or the image's box
    std::string fontFamily;            // a face the machine has
    double pointSize = 17;
    std::optional<Color> color;        // nullopt: the view's tint colour
    std::optional<Color> circle;       // a disc filled behind the glyph (a filled icon button)
    // A shape drawn as a path in place of the text, for a symbol no face here has a character
    // for: "bell" (an outline), "bell.fill", "magnifyingglass", "checkmark.circle" (a check mark
    // inside a ring), "bag" (a shopping bag), "lipstick", "storefront", "globe", "trash" (a waste
    // bin), "square.and.arrow.up" (the sharing sign); empty: the text is drawn.
    std::string shape;
    bool operator==(const IconGlyph&) const = default;
};

class IconGlyphs {
public:
    using ViewLookup = std::function<std::optional<IconGlyph>(const View& view)>;
    // `pointSize`: the side of the box the image is drawn into.
    using NameLookup = std::function<std::optional<IconGlyph>(std::string_view imageName, double pointSize)>;
    // Lookups are asked in the order they were added; the first answer wins. Safe from any thread.
    static void addViewLookup(ViewLookup lookup);
    static void addNameLookup(NameLookup lookup);
    static std::optional<IconGlyph> forView(const View& view);
    // A kit's glyph for the image name first, then the platform's own symbol of that name.
    static std::optional<IconGlyph> forImageNamed(std::string_view name, double pointSize);
    // The stand-in of one of the platform's symbol images ("globe", "delete.backward", ...): a
    // character of the machine's DejaVu Sans face, or a drawn shape ("bell", "magnifyingglass",
    // "checkmark.circle", "bag", "globe", "square.and.arrow.up"); nothing for any other name.
    static std::optional<IconGlyph> systemSymbol(std::string_view name, double pointSize);
};

}  // namespace sdk
