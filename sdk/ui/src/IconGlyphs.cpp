// IconGlyphs.cpp — the registered glyph lookups.
#include <sdk/ui/IconGlyphs.h>

#include <mutex>
#include <vector>

namespace sdk {

namespace icon_glyphs {
namespace {

// Finds a glyph to draw for a view or an image name by asking registered lookups in the order they
// were added, the first answer winning. The add functions fill this shared registry under its
// mutex. The two searches copy the list under the same mutex and call the lookups after releasing
// it, so a lookup may itself register or search without deadlocking. Image names that no lookup
// claims fall through to the built-in symbols, while views have no such fallback.
struct Registry {
    std::mutex mutex;
    std::vector<IconGlyphs::ViewLookup> views;
    std::vector<IconGlyphs::NameLookup> names;
};

Registry& registry() {
    // Not deleted, so lookups can still be registered or asked while statics are being destroyed
    // at exit.
    static Registry* r = new Registry;
    return *r;
}

}  // namespace
}  // namespace icon_glyphs

void IconGlyphs::addViewLookup(ViewLookup lookup) {
    if (!lookup) return;
    auto& r = icon_glyphs::registry();
    std::lock_guard lock(r.mutex);
    r.views.push_back(std::move(lookup));
}

void IconGlyphs::addNameLookup(NameLookup lookup) {
    if (!lookup) return;
    auto& r = icon_glyphs::registry();
    std::lock_guard lock(r.mutex);
    r.names.push_back(std::move(lookup));
}

std::optional<IconGlyph> IconGlyphs::forView(const View& view) {
    auto& r = icon_glyphs::registry();
    std::vector<ViewLookup> lookups;
    {
        std::lock_guard lock(r.mutex);
        // With no lookup registered, the search ends here without copying a list.
        if (r.views.empty()) return std::nullopt;
        lookups = r.views;
    }
    for (const auto& lookup : lookups) {
        if (auto glyph = lookup(view)) return glyph;
    }
    return std::nullopt;
}

std::optional<IconGlyph> IconGlyphs::forImageNamed(std::string_view name, double pointSize) {
    if (name.empty()) return std::nullopt;
    auto& r = icon_glyphs::registry();
    std::vector<NameLookup> lookups;
    {
        std::lock_guard lock(r.mutex);
        lookups = r.names;
    }
    for (const auto& lookup : lookups) {
        if (auto glyph = lookup(name, pointSize)) return glyph;
    }
    // Asked last, so a registered lookup can replace a built-in symbol by answering for the same
    // name.
    return systemSymbol(name, pointSize);
}

std::optional<IconGlyph> IconGlyphs::systemSymbol(std::string_view name, double pointSize) {
    struct Symbol {
        std::string_view name, text;
    };
    // The symbols the screens ask for by name, and a few of their kin.
    static constexpr Symbol kSymbols[] = {
        {"link", "\u221E"},
        {"my.disclosure", "\u203A"},
        {"delete.backward", "\u232B"},
        {"delete.left", "\u232B"},
        {"wifi.no.connection", "\u2298"},
        {"wifi.slash", "\u2298"},
        {"expanded.chevron.backward", "\u2039"},
        {"chevron.backward", "\u2039"},
        {"chevron.left", "\u2039"},
        {"chevron.forward", "\u203A"},
        {"chevron.right", "\u203A"},
        {"chevron.down", "\u2304"},
        {"chevron.up", "\u2303"},
        {"questionmark.circle", "?"},
        {"nothing.here", "\u2205"},
        {"arrow.down.circle", "\u2193"},
        {"xmark", "\u2715"},
        {"checkmark", "\u2713"},
        {"plus", "+"},
        {"minus", "\u2212"},
        {"gear", "\u2699"},
        {"gearshape", "\u2699"},
    };
    // Shapes no character of the face draws: the drawing traces them.
    for (std::string_view shape :
         {"bell", "bell.fill", "magnifyingglass", "checkmark.circle", "bag", "globe", "square.and.arrow.up"}) {
        // Names are compared whole, so "checkmark" passes by "checkmark.circle" and is found in
        // the table below. A glyph from this list carries a shape and no text; one from the table
        // carries text and a font family.
        if (shape != name) continue;
        IconGlyph glyph;
        glyph.shape = std::string(shape);
        glyph.pointSize = pointSize * 0.8;
        return glyph;
    }
    for (const auto& symbol : kSymbols) {
        if (symbol.name != name) continue;
        IconGlyph glyph;
        glyph.text = std::string(symbol.text);
        glyph.fontFamily = "DejaVu Sans";
        // Drawn at four fifths of the size asked for: 20 points gives 16.
        glyph.pointSize = pointSize * 0.8;
        return glyph;
    }
    return std::nullopt;
}

}  // namespace sdk
