// RegisteredFaces.cpp — registered font files handed to fontconfig the first time a text needs
// them: a process that registers faces and draws no text never starts the font library, and the
// files come in one batch rather than one rebuild of the font set each.
#include "RegisteredFaces.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <atomic>
#include <mutex>

namespace sdk::drawing {

namespace {

int weightOf(Font::Weight w) {
    switch (w) {
        case Font::Weight::ultraLight: return PANGO_WEIGHT_ULTRALIGHT;
        case Font::Weight::thin: return PANGO_WEIGHT_THIN;
        case Font::Weight::light: return PANGO_WEIGHT_LIGHT;
        case Font::Weight::regular: return PANGO_WEIGHT_NORMAL;
        case Font::Weight::medium: return PANGO_WEIGHT_MEDIUM;
        case Font::Weight::semibold: return PANGO_WEIGHT_SEMIBOLD;
        case Font::Weight::bold: return PANGO_WEIGHT_BOLD;
        case Font::Weight::heavy: return PANGO_WEIGHT_HEAVY;
        case Font::Weight::black: return PANGO_WEIGHT_ULTRAHEAVY;
    }
    return PANGO_WEIGHT_NORMAL;
}

}  // namespace

void useRegisteredFaces() {
    static std::atomic<std::size_t> handed{0};
    if (FontManager::registeredFileCount() == handed.load(std::memory_order_acquire)) return;
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    const auto files = FontManager::registeredFiles(handed.load(std::memory_order_relaxed));
    if (files.empty()) return;
    for (const auto& file : files) FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(file.c_str()));
    // Pango keeps the font set it first read and the fonts it matched: both are read again.
    PangoFontMap* map = pango_cairo_font_map_get_default();
    if (PANGO_IS_FC_FONT_MAP(map)) pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(map));
    handed.store(handed.load(std::memory_order_relaxed) + files.size(), std::memory_order_release);
}

FaceQuery faceQuery(const Font& font) {
    // The system face has no file here: it is drawn in the machine's sans-serif face.
    if (font.name.empty() || font.name.rfind(".SF", 0) == 0) return {"DejaVu Sans", weightOf(font.weight), false};
    if (auto face = FontManager::registeredFace(font.name)) return {face->family, face->weightClass, face->italic};
    return {font.name, weightOf(font.weight), false};
}

}  // namespace sdk::drawing
