// IconGlyphs.cpp — the registered glyph lookups.
#include <sdk/ui/IconGlyphs.h>

#include <mutex>
#include <vector>

namespace sdk {

namespace icon_glyphs {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<IconGlyphs::ViewLookup> views;
    std::vector<IconGlyphs::NameLookup> names;
};

Registry& registry() {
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
        if (r.names.empty()) return std::nullopt;
        lookups = r.names;
    }
    for (const auto& lookup : lookups) {
        if (auto glyph = lookup(name, pointSize)) return glyph;
    }
    return std::nullopt;
}

}  // namespace sdk
