// GlyphDrawing.cpp — pango lays the text out, cairo draws it into an ARGB surface, and the
// pixels are handed back as RGBA. Part of the drawing library, loaded on first use.
#include <sdk/media/GlyphRenderer.h>

#include "MediaLibraries.h"
#include "RegisteredFaces.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <memory>
#include <mutex>

#include <sdk/ui/Font.h>

namespace sdk::drawing {

// Draws the text centred on a transparent surface of size times scale pixels and returns it as
// RGBA with straight alpha. Bad sizes, an unregistered family or a failed surface give nothing.
std::optional<Image> renderGlyph(const std::string& text, const std::string& fontFamily, Size size, double scale,
                                 Color color) {
    if (text.empty() || size.width <= 0 || size.height <= 0 || scale <= 0) return std::nullopt;
    if (!Font::isRegistered(fontFamily)) return std::nullopt;
    const int width = static_cast<int>(std::lround(size.width * scale));
    const int height = static_cast<int>(std::lround(size.height * scale));
    // Checked again after rounding, since a small positive size can round away: 0.4 points at
    // scale 1 is 0 pixels.
    if (width <= 0 || height <= 0) return std::nullopt;
    // Glyphs may be drawn from any queue (icons are drawn off the main queue); the font and
    // text libraries below share their allocator and caches between threads, so one glyph is
    // drawn at a time.
    static std::mutex drawing;
    // Taken before any font work and declared before the cairo and pango objects, so they are
    // destroyed while the lock is still held.
    std::lock_guard lock(drawing);
    useRegisteredFaces();

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), &cairo_surface_destroy);
    // cairo reports failure through a surface in an error state, not a null pointer, so the status
    // has to be asked for.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), &cairo_destroy);
    std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout(pango_cairo_create_layout(cr.get()), &g_object_unref);
    std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)> font(pango_font_description_new(),
                                                                                       &pango_font_description_free);
    const auto face = faceQuery(Font{fontFamily, size.height, Font::Weight::regular, false});
    pango_font_description_set_family(font.get(), face.family.c_str());
    pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(face.weight));
    if (face.italic) pango_font_description_set_style(font.get(), PANGO_STYLE_ITALIC);
    // The smaller side sets the font size, in pixels times PANGO_SCALE: a 24 by 32 box at scale 2
    // gives 48 pixels. An absolute size does not depend on the context's resolution.
    pango_font_description_set_absolute_size(font.get(), std::min(size.width, size.height) * scale * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    int textWidth = 0, textHeight = 0;
    pango_layout_get_pixel_size(layout.get(), &textWidth, &textHeight);
    cairo_set_source_rgba(cr.get(), color.red, color.green, color.blue, color.alpha);
    // Centres the layout's logical box, not its ink. Text larger than the picture gives a negative
    // start and is cut evenly on both sides.
    cairo_move_to(cr.get(), (width - textWidth) / 2.0, (height - textHeight) / 2.0);
    pango_cairo_show_layout(cr.get(), layout.get());
    // Pending drawing must reach the surface's memory before its bytes are read directly below.
    cairo_surface_flush(surface.get());

    Image image;
    image.pixelWidth = width;
    image.pixelHeight = height;
    image.scale = scale;
    image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height; ++y) {
        // Rows are found by cairo's stride, while the output is packed at width * 4 bytes.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            // ARGB32 is a native-endian 32-bit value, so shifting it finds the channels whatever
            // the byte order.
            const std::uint32_t argb = row[x];
            const unsigned a = (argb >> 24) & 0xFF;
            // cairo stores colour multiplied by alpha; this divides it out, rounding to nearest.
            // With a = 128 and c = 64, (64 * 255 + 64) / 128 gives 128. Zero alpha gives 0 and
            // avoids dividing by zero.
            auto unpremultiply = [a](unsigned c) { return a == 0 ? 0u : std::min(255u, (c * 255 + a / 2) / a); };
            auto* out = &image.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            out[0] = static_cast<std::uint8_t>(unpremultiply((argb >> 16) & 0xFF));
            out[1] = static_cast<std::uint8_t>(unpremultiply((argb >> 8) & 0xFF));
            out[2] = static_cast<std::uint8_t>(unpremultiply(argb & 0xFF));
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    return image;
}

}  // namespace sdk::drawing

// C linkage keeps the symbol's name plain, so it can be looked up by name. The table is static, so
// the returned pointer outlives the call, and its entries are matched to DrawingBackend's fields
// by position.
extern "C" const sdk::detail::DrawingBackend* sdk_drawing_backend() {
    static const sdk::detail::DrawingBackend functions{&sdk::drawing::renderScreen, &sdk::drawing::renderGlyph,
                                                            &sdk::drawing::measureText,
                                                            &sdk::drawing::measureAttributedText};
    return &functions;
}
