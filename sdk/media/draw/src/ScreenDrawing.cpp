// ScreenDrawing.cpp — a view tree drawn with cairo and pango, for the screen renderer. Part of the
// drawing library, which the media library loads the first time something is drawn.
#include <sdk/media/ScreenRenderer.h>

#include "MediaLibraries.h"

#include <cairo.h>
#include <pango/pangocairo.h>
#include <pthread.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <filesystem>
#include <map>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/foundation/LoadableLibrary.h>
#include <sdk/media/ImageCodec.h>
#include <sdk/media/ImageDecoder.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/IconGlyphs.h>
#include <sdk/ui/ImageData.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/KeyboardKeys.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Layer.h>
#include <sdk/ui/Toolbar.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/ScrollViewNesting.h>
#include <sdk/ui/SystemTexts.h>
#include <sdk/ui/Text.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/View.h>
#include <sdk/web/WebView.h>

#include "RegisteredFaces.h"
#include "WebPagePainter.h"

namespace sdk::drawing {

namespace {

// The page painter, loaded the first time a picture shows a web view's page.
const webpaint::PainterTable* pagePainter() {
    static const webpaint::PainterTable* table = [] {
        std::string why;
        const auto* loaded = loadLibraryTable<webpaint::PainterTable>(webpaint::libraryFile, webpaint::librarySymbol,
                                                                       reinterpret_cast<const void*>(&renderScreen), why);
        if (!loaded) std::fprintf(stderr, "[drawing] web pages are not drawn: %s\n", why.c_str());
        return loaded;
    }();
    return table;
}

constexpr double kMaxPixels = 4096;  // a side longer than this is cut (a runaway frame draws nothing useful)

struct Canvas {
    cairo_t* cr = nullptr;
    PangoContext* pango = nullptr;
    // What the picture is drawn with (nothing inside a text attachment's own drawing).
    const ScreenRenderOptions* options = nullptr;
};

void setColor(cairo_t* cr, const Color& c, double alpha) {
    cairo_set_source_rgba(cr, c.red, c.green, c.blue, c.alpha * alpha);
}

// A rectangle with the corners of `corners` (the layer's corner bits: top left 1, top right 2,
// bottom left 4, bottom right 8) rounded by `radius`, the others square.
void roundedRect(cairo_t* cr, const Rect& r, double radius, unsigned corners = Layer::allCorners) {
    double rr = std::max(0.0, std::min(radius, std::min(r.width(), r.height()) / 2));
    if (rr <= 0 || (corners & Layer::allCorners) == 0) {
        cairo_rectangle(cr, r.x(), r.y(), r.width(), r.height());
        return;
    }
    double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    auto corner = [&](unsigned bit, double cx, double cy, double px, double py, double from) {
        if (corners & bit) cairo_arc(cr, cx, cy, rr, from, from + M_PI / 2);
        else cairo_line_to(cr, px, py);
    };
    cairo_new_sub_path(cr);
    corner(Layer::maxXMinY, x + w - rr, y + rr, x + w, y, -M_PI / 2);
    corner(Layer::maxXMaxY, x + w - rr, y + h - rr, x + w, y + h, 0);
    corner(Layer::minXMaxY, x + rr, y + h - rr, x, y + h, M_PI / 2);
    corner(Layer::minXMinY, x + rr, y + rr, x, y, M_PI);
    cairo_close_path(cr);
}

struct TextStyle {
    Font font = Font::systemFont(17);
    Color color = Color::label();
    TextAlignment alignment = TextAlignment::natural;
    int numberOfLines = 1;
    // A one-line text wider than its box is set smaller, down to this share of its size (0: never).
    double minimumScaleFactor = 0;
    // A text view's text starts at the top of its box; a label's stands centred.
    bool fromTop = false;
    // Points between each two lines of the text (its paragraph style's), none after the last.
    double lineSpacing = 0;
    // The lines' height as a factor of the font's (its paragraph style's line-height multiple);
    // 0: the font's own.
    double lineHeightMultiple = 0;
    // An attributed text: its ranges are set in their own font, colour, underline, strikethrough,
    // kern and baseline offset over the style's. Its fonts are sized for `font` at
    // `attributedBaseSize` points and follow it when the text is set smaller to fit.
    const AttributedString* attributed = nullptr;
    double attributedBaseSize = 0;
    // A disabled label draws all of its text in its grey, whatever colours its ranges name.
    bool attributedColors = true;
};

// How an attributed text's ranges are set in one layout.
struct TextRuns {
    const AttributedString* string = nullptr;
    double fontScale = 1;
    bool colors = true;
    double alpha = 1;
};

std::uint16_t channel(double value) {
    return static_cast<std::uint16_t>(std::lround(std::clamp(std::isfinite(value) ? value : 0.0, 0.0, 1.0) * 65535));
}

// An alpha as pango takes it: none at all is the smallest it draws, since 0 leaves the colour's
// alpha unset (drawn whole).
std::uint16_t alphaChannel(double value) { return std::max<std::uint16_t>(1, channel(value)); }

// The attributes of each range of `runs` into `list`, at the byte offsets of the text's UTF-8.
void addRunAttributes(PangoAttrList* list, const TextRuns& runs) {
    const AttributedString& text = *runs.string;
    const std::string& utf8 = text.string();
    std::vector<std::size_t> cuts{0, text.length()};
    for (const auto& run : text.runs()) {
        cuts.push_back(std::min(run.range.location, text.length()));
        cuts.push_back(std::min(run.range.end(), text.length()));
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    auto insert = [list](PangoAttribute* attribute, std::size_t start, std::size_t end) {
        attribute->start_index = static_cast<guint>(start);
        attribute->end_index = static_cast<guint>(end);
        pango_attr_list_insert(list, attribute);
    };
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const auto start = text::byteOffset(utf8, cuts[i]);
        const auto end = text::byteOffset(utf8, cuts[i + 1]);
        // A range that starts or ends inside a character taking two units is left as it is.
        if (!start || !end || *end <= *start) continue;
        const TextAttributes a = text.attributes(cuts[i]);
        if (a.font) {
            std::unique_ptr<PangoFontDescription, void (*)(PangoFontDescription*)> desc(pango_font_description_new(),
                                                                                      pango_font_description_free);
            const auto face = faceQuery(*a.font);
            pango_font_description_set_family(desc.get(), face.family.c_str());
            pango_font_description_set_weight(desc.get(), static_cast<PangoWeight>(face.weight));
            if (face.italic) pango_font_description_set_style(desc.get(), PANGO_STYLE_ITALIC);
            const double size = std::max(1.0, a.font->pointSize * runs.fontScale);
            pango_font_description_set_absolute_size(desc.get(), (std::isfinite(size) ? size : 1.0) * PANGO_SCALE);
            insert(pango_attr_font_desc_new(desc.get()), *start, *end);
        }
        if (runs.colors && a.foregroundColor) {
            const Color& c = *a.foregroundColor;
            insert(pango_attr_foreground_new(channel(c.red), channel(c.green), channel(c.blue)), *start, *end);
            insert(pango_attr_foreground_alpha_new(alphaChannel(c.alpha * runs.alpha)), *start, *end);
        }
        if (a.backgroundColor && a.backgroundColor->alpha > 0) {
            const Color& c = *a.backgroundColor;
            insert(pango_attr_background_new(channel(c.red), channel(c.green), channel(c.blue)), *start, *end);
            insert(pango_attr_background_alpha_new(alphaChannel(c.alpha * runs.alpha)), *start, *end);
        }
        if (a.underlineStyle && *a.underlineStyle != 0) {
            // The double line's style (9) draws two lines; every other style one.
            const bool twice = (*a.underlineStyle & 0xF) == 0x9;
            insert(pango_attr_underline_new(twice ? PANGO_UNDERLINE_DOUBLE : PANGO_UNDERLINE_SINGLE), *start, *end);
        }
        // Strikethroughs are drawn over the laid-out lines (strikeThrough): pango's own line
        // stands at the foot of the letters in the faces here, not through their middle.
        if (a.kern && std::isfinite(*a.kern) && *a.kern != 0) {
            insert(pango_attr_letter_spacing_new(static_cast<int>(std::lround(*a.kern * PANGO_SCALE))), *start, *end);
        }
        if (a.baselineOffset && std::isfinite(*a.baselineOffset) && *a.baselineOffset != 0) {
            insert(pango_attr_rise_new(static_cast<int>(std::lround(*a.baselineOffset * PANGO_SCALE))), *start, *end);
        }
        if (a.attachment) {
            // The attachment takes its room in the line in place of its character; the drawing
            // context's shape renderer paints its image there (renderAttachment).
            const Size size = a.attachment->size();
            const double w = std::isfinite(size.width) ? std::max(0.0, size.width) * runs.fontScale : 0;
            const double h = std::isfinite(size.height) ? std::max(0.0, size.height) * runs.fontScale : 0;
            const double raise = std::isfinite(a.attachment->bounds.y()) ? a.attachment->bounds.y() * runs.fontScale : 0;
            PangoRectangle box{0, static_cast<int>(std::lround(-(h + raise) * PANGO_SCALE)), static_cast<int>(std::lround(w * PANGO_SCALE)),
                               static_cast<int>(std::lround(h * PANGO_SCALE))};
            insert(pango_attr_shape_new_with_data(
                       &box, &box, new Image(a.attachment->image),
                       [](gconstpointer data) -> gpointer { return new Image(*static_cast<const Image*>(data)); },
                       [](gpointer data) { delete static_cast<Image*>(data); }),
                   *start, *end);
        }
    }
}

using LayoutPtr = std::unique_ptr<PangoLayout, void (*)(void*)>;

// A pango layout of the text in the style's font, wrapped at `width` (<= 0: not wrapped), with
// `lineSpacing` points between its lines.
LayoutPtr makeLayout(PangoContext* pango, const std::string& text, const Font& font, double width, int numberOfLines,
                     double height, double lineSpacing = 0, const TextRuns* runs = nullptr, double lineHeightMultiple = 0) {
    LayoutPtr layout(pango_layout_new(pango), g_object_unref);
    // Pango adds the spacing between lines only, as the phone does within a paragraph.
    if (lineSpacing > 0 && std::isfinite(lineSpacing))
        pango_layout_set_spacing(layout.get(), static_cast<int>(std::lround(lineSpacing * PANGO_SCALE)));
    // A line-height multiple sets each line that factor of its font's height.
    if (lineHeightMultiple > 0 && std::isfinite(lineHeightMultiple))
        pango_layout_set_line_spacing(layout.get(), static_cast<float>(lineHeightMultiple));
    std::unique_ptr<PangoFontDescription, void (*)(PangoFontDescription*)> desc(pango_font_description_new(),
                                                                              pango_font_description_free);
    const auto face = faceQuery(font);
    pango_font_description_set_family(desc.get(), face.family.c_str());
    pango_font_description_set_weight(desc.get(), static_cast<PangoWeight>(face.weight));
    if (face.italic) pango_font_description_set_style(desc.get(), PANGO_STYLE_ITALIC);
    pango_font_description_set_absolute_size(desc.get(), std::max(1.0, font.pointSize) * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), desc.get());
    pango_layout_set_text(layout.get(), text.c_str(), static_cast<int>(text.size()));
    // A word broken across lines is broken without a hyphen, as the phone's labels break it.
    std::unique_ptr<PangoAttrList, void (*)(PangoAttrList*)> attributes(pango_attr_list_new(), pango_attr_list_unref);
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
    if (runs && runs->string && runs->string->string() == text) addRunAttributes(attributes.get(), *runs);
    pango_layout_set_attributes(layout.get(), attributes.get());
    if (width > 0) {
        pango_layout_set_width(layout.get(), static_cast<int>(width * PANGO_SCALE));
        pango_layout_set_wrap(layout.get(), numberOfLines == 1 ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD_CHAR);
        // Cut with an ellipsis after the last line allowed; with no limit at all, nothing is cut
        // (pango's default height would hold an ellipsized text to one line).
        if (numberOfLines > 0) {
            pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
            pango_layout_set_height(layout.get(), -numberOfLines);
        } else if (height > 0) {
            pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
            pango_layout_set_height(layout.get(), static_cast<int>(std::ceil(height + 1) * PANGO_SCALE));
        }
    }
    return layout;
}

// Texts are measured and drawn with the same unhinted metrics, so that a text laid out to its
// measured width is drawn whole at any scale of the picture.
void useUnhintedMetrics(PangoContext* context) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
}

// Each thread measures through its own font map (pango's default map is the calling thread's),
// the map useRegisteredFaces keeps up to date for it. The context is kept under a thread key, let
// go when its thread ends: a thread_local of this library, which is loaded after the process
// starts, would live in dynamic thread storage, which the sanitizer builds' leak checker cannot
// always walk at exit.
PangoContext* measuringContext() {
    static const pthread_key_t key = [] {
        pthread_key_t k;
        pthread_key_create(&k, [](void* context) { g_object_unref(context); });
        return k;
    }();
    if (auto* context = static_cast<PangoContext*>(pthread_getspecific(key))) return context;
    PangoContext* c = pango_font_map_create_context(pango_cairo_font_map_get_default());
    pango_cairo_context_set_resolution(c, 72);
    useUnhintedMetrics(c);
    pthread_setspecific(key, c);
    return c;
}

// The lines through the struck ranges of an attributed text, as the phone draws them: through
// the middle of the small letters, as thick as the range's size asks, in the range's colour.
// `layout` stands at (x, y).
void strikeThrough(cairo_t* cr, PangoLayout* layout, const TextRuns& runs, const Color& color, const Font& font,
                   double x, double y) {
    const AttributedString& text = *runs.string;
    const std::string& utf8 = text.string();
    struct Struck {
        int start, end;
        Color color;
        double size;
    };
    std::vector<Struck> struck;
    for (const auto& run : text.runs()) {
        if (!run.attributes.strikethroughStyle || *run.attributes.strikethroughStyle == 0) continue;
        const auto start = text::byteOffset(utf8, run.range.location);
        const auto end = text::byteOffset(utf8, run.range.end());
        if (!start || !end || *end <= *start) continue;
        const TextAttributes a = text.attributes(run.range.location);
        const Color c = runs.colors && a.foregroundColor ? *a.foregroundColor : color;
        const double size = (a.font ? a.font->pointSize * runs.fontScale : font.pointSize);
        struck.push_back({static_cast<int>(*start), static_cast<int>(*end), c, std::isfinite(size) ? size : font.pointSize});
    }
    if (struck.empty()) return;
    PangoLayoutIter* lines = pango_layout_get_iter(layout);
    do {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(lines);
        if (!line) continue;
        const double baseline = y + static_cast<double>(pango_layout_iter_get_baseline(lines)) / PANGO_SCALE;
        PangoRectangle extents;
        pango_layout_iter_get_line_extents(lines, nullptr, &extents);
        const int lineStart = line->start_index, lineEnd = line->start_index + line->length;
        for (const auto& s : struck) {
            const int from = std::max(s.start, lineStart), to = std::min(s.end, lineEnd);
            if (to <= from) continue;
            // From the line's own start, which its alignment places at extents.x.
            int x0 = 0, x1 = 0;
            pango_layout_line_index_to_x(line, from, FALSE, &x0);
            pango_layout_line_index_to_x(line, to, FALSE, &x1);
            if (to == lineEnd) x1 = std::max(x1, extents.width);
            const double left = x + static_cast<double>(extents.x + std::min(x0, x1)) / PANGO_SCALE;
            const double right = x + static_cast<double>(extents.x + std::max(x0, x1)) / PANGO_SCALE;
            const double thickness = std::clamp(s.size / 17, 0.5, 3.0);
            cairo_rectangle(cr, left, baseline - 0.28 * s.size - thickness / 2, right - left, thickness);
            setColor(cr, s.color, runs.alpha);
            cairo_fill(cr);
        }
    } while (pango_layout_iter_next_line(lines));
    pango_layout_iter_free(lines);
}

void drawText(Canvas& canvas, const std::string& text, const TextStyle& style, const Rect& box, double alpha) {
    if (text.empty() || box.width() <= 0 || box.height() <= 0) return;
    Font font = style.font;
    // The layout of the text in `f`: an attributed text's ranges in their own attributes, their
    // fonts scaled as `f` is from the size they were given for.
    auto layoutOf = [&](const Font& f, double width, int lines, double height, double spacing) {
        if (!style.attributed || style.attributed->string() != text)
            return makeLayout(canvas.pango, text, f, width, lines, height, spacing, nullptr, style.lineHeightMultiple);
        const double base = style.attributedBaseSize > 0 ? style.attributedBaseSize : style.font.pointSize;
        const TextRuns runs{style.attributed, base > 0 ? f.pointSize / base : 1.0, style.attributedColors, alpha};
        return makeLayout(canvas.pango, text, f, width, lines, height, spacing, &runs, style.lineHeightMultiple);
    };
    if (style.minimumScaleFactor > 0 && style.numberOfLines == 1) {
        auto natural = layoutOf(font, 0, 1, 0, 0);
        int nw = 0, nh = 0;
        pango_layout_get_pixel_size(natural.get(), &nw, &nh);
        if (nw > box.width()) {
            double scale = std::max(std::min(1.0, style.minimumScaleFactor), box.width() / nw);
            font.pointSize *= scale;
        }
    }
    if (style.minimumScaleFactor > 0 && style.numberOfLines != 1) {
        // A text of several lines shrinks, down to the smallest scale allowed, until its lines
        // (no more than the label allows) fit the box's height and no word is broken across two.
        const double smallest = std::min(1.0, style.minimumScaleFactor);
        const double size = font.pointSize;
        auto fits = [&](const Font& f) {
            auto wrapped = layoutOf(f, box.width(), 0, 0, style.lineSpacing);
            int ww = 0, wh = 0;
            pango_layout_get_pixel_size(wrapped.get(), &ww, &wh);
            if (style.numberOfLines > 0 && pango_layout_get_line_count(wrapped.get()) > style.numberOfLines) return false;
            if (wh > box.height() + 0.5) return false;
            std::size_t start = 0;
            while (start < text.size()) {
                std::size_t end = text.find_first_of(" \n", start);
                if (end == std::string::npos) end = text.size();
                if (end > start) {
                    auto word = makeLayout(canvas.pango, text.substr(start, end - start), f, 0, 1, 0);
                    int nw = 0, nh = 0;
                    pango_layout_get_pixel_size(word.get(), &nw, &nh);
                    if (nw > box.width() + 1) return false;
                }
                start = end + 1;
            }
            return true;
        };
        for (double scale = 1; !fits(font) && scale > smallest + 1e-9;) {
            scale = std::max(smallest, scale - 0.05);
            font.pointSize = size * scale;
        }
    }
    double width = box.width();
    {
        // A line that its box was measured to hold is drawn whole, not cut or wrapped for a
        // rounding's worth, whatever number of lines the label allows.
        auto natural = layoutOf(font, 0, 1, 0, 0);
        PangoRectangle ink, logical;
        pango_layout_get_extents(natural.get(), &ink, &logical);
        const double naturalWidth = static_cast<double>(logical.width) / PANGO_SCALE;
        if (naturalWidth <= width + 2) width = std::max(width, naturalWidth) + 1;
    }
    auto layout = layoutOf(font, width, style.numberOfLines, box.height(), style.lineSpacing);
    switch (style.alignment) {
        case TextAlignment::center: pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER); break;
        case TextAlignment::right: pango_layout_set_alignment(layout.get(), PANGO_ALIGN_RIGHT); break;
        case TextAlignment::justified: pango_layout_set_justify(layout.get(), TRUE); break;
        default: pango_layout_set_alignment(layout.get(), PANGO_ALIGN_LEFT); break;
    }
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout.get(), &w, &h);
    // Text stands centred in its box from top to bottom, as a label's does, or from its top.
    double y = style.fromTop ? box.y() : box.y() + std::max(0.0, (box.height() - h) / 2);
    cairo_save(canvas.cr);
    // A line's ascenders and descenders may reach a little past a tight box.
    cairo_rectangle(canvas.cr, box.x() - 1, box.y() - 2, box.width() + 2, box.height() + 4);
    cairo_clip(canvas.cr);
    setColor(canvas.cr, style.color, alpha);
    cairo_move_to(canvas.cr, box.x(), y);
    pango_cairo_update_layout(canvas.cr, layout.get());
    pango_cairo_show_layout(canvas.cr, layout.get());
    if (style.attributed && style.attributed->string() == text) {
        const double base = style.attributedBaseSize > 0 ? style.attributedBaseSize : style.font.pointSize;
        const TextRuns runs{style.attributed, base > 0 ? font.pointSize / base : 1.0, style.attributedColors, alpha};
        strikeThrough(canvas.cr, layout.get(), runs, style.color, font, box.x(), y);
    }
    cairo_restore(canvas.cr);
}

// Named images of the application's bundles, decoded once.
const Image* bundledImage(const std::string& name) {
    static auto* cache = new std::map<std::string, std::optional<Image>>();  // drawn from while the process ends
    auto it = cache->find(name);
    if (it != cache->end()) return it->second ? &*it->second : nullptr;
    std::optional<Image> found;
    namespace fs = std::filesystem;
    std::vector<fs::path> roots;
    fs::path main = Bundle::main().bundlePath();
    roots.push_back(main);
    std::error_code ec;
    // The frameworks' bundles stand beside the application's.
    for (fs::directory_iterator d(main.parent_path(), ec), end; !ec && d != end; d.increment(ec)) {
        if (d->is_directory(ec) && d->path() != main) roots.push_back(d->path());
    }
    for (const auto& root : roots) {
        for (const char* folder : {"Assets", "", "Images"}) {
            for (const char* suffix : {"", "@3x", "@2x"}) {
                fs::path file = root / folder / (name + suffix + ".png");
                if (!fs::is_regular_file(file, ec)) continue;
                std::ifstream in(file, std::ios::binary);
                Data bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                if (auto image = ImageDecoder::decode(bytes)) {
                    image->scale = suffix[0] ? suffix[1] - '0' : 1;
                    found = std::move(*image);
                }
                if (found) break;
            }
            if (found) break;
        }
        if (found) break;
    }
    auto& slot = (*cache)[name] = std::move(found);
    return slot ? &*slot : nullptr;
}

// A bell a `side` square wide centred on (cx, cy): its crown and knob, the flared rim and the
// clapper under it; an outline, or filled.
void drawBell(cairo_t* cr, double cx, double cy, double side, bool filled) {
    auto at = [&](double u, double v) { return std::pair{cx + u * side, cy + v * side}; };
    auto move = [&](double u, double v) { auto [x, y] = at(u, v); cairo_move_to(cr, x, y); };
    auto curve = [&](double u1, double v1, double u2, double v2, double u3, double v3) {
        auto [x1, y1] = at(u1, v1);
        auto [x2, y2] = at(u2, v2);
        auto [x3, y3] = at(u3, v3);
        cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
    };
    const double line = std::max(1.0, side * 0.08);
    cairo_save(cr);
    cairo_set_line_width(cr, line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    move(-0.40, 0.24);
    curve(-0.29, 0.14, -0.29, 0.04, -0.29, -0.07);
    curve(-0.29, -0.25, -0.16, -0.34, 0, -0.34);
    curve(0.16, -0.34, 0.29, -0.25, 0.29, -0.07);
    curve(0.29, 0.04, 0.29, 0.14, 0.40, 0.24);
    cairo_close_path(cr);
    if (filled) cairo_fill_preserve(cr);
    cairo_stroke(cr);
    // The knob on the crown and the clapper under the rim.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy - 0.39 * side, 0.05 * side, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy + 0.30 * side, 0.09 * side, 0, M_PI);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A magnifying glass a `side` square wide centred on (cx, cy): its ring and the handle below
// to the right.
void drawMagnifyingGlass(cairo_t* cr, double cx, double cy, double side) {
    cairo_save(cr);
    cairo_set_line_width(cr, std::max(1.0, side * 0.11));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_arc(cr, cx - 0.07 * side, cy - 0.07 * side, 0.27 * side, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_move_to(cr, cx + 0.13 * side, cy + 0.13 * side);
    cairo_line_to(cr, cx + 0.38 * side, cy + 0.38 * side);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Saves the drawing state and takes the pen the outlined shapes share: 8 % of their side
// wide (a point at least), with round ends and joins. The caller restores the state.
void beginOutline(cairo_t* cr, double side) {
    cairo_save(cr);
    cairo_set_line_width(cr, std::max(1.0, side * 0.08));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// A check mark inside a ring, a `side` square wide centred on (cx, cy).
void drawCheckmarkCircle(cairo_t* cr, double cx, double cy, double side) {
    beginOutline(cr, side);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 0.44 * side, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - 0.20 * side, cy + 0.01 * side);
    cairo_line_to(cr, cx - 0.06 * side, cy + 0.15 * side);
    cairo_line_to(cr, cx + 0.21 * side, cy - 0.14 * side);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A shopping bag outline a `side` square wide centred on (cx, cy): its body, a little wider at
// the bottom, and the handle's arch over its mouth.
void drawBag(cairo_t* cr, double cx, double cy, double side) {
    beginOutline(cr, side);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 0.30 * side, cy - 0.14 * side);
    cairo_line_to(cr, cx + 0.30 * side, cy - 0.14 * side);
    cairo_line_to(cr, cx + 0.36 * side, cy + 0.40 * side);
    cairo_line_to(cr, cx - 0.36 * side, cy + 0.40 * side);
    cairo_close_path(cr);
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy - 0.14 * side, 0.16 * side, M_PI, 2 * M_PI);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A lipstick outline a `side` square wide centred on (cx, cy), standing upright: the case, the
// narrower collar over it and the bullet cut on a slant.
void drawLipstick(cairo_t* cr, double cx, double cy, double side) {
    beginOutline(cr, side);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - 0.20 * side, cy + 0.06 * side, 0.40 * side, 0.36 * side);
    cairo_stroke(cr);
    cairo_rectangle(cr, cx - 0.14 * side, cy - 0.10 * side, 0.28 * side, 0.16 * side);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - 0.10 * side, cy - 0.10 * side);
    cairo_line_to(cr, cx - 0.10 * side, cy - 0.26 * side);
    cairo_line_to(cr, cx + 0.10 * side, cy - 0.42 * side);
    cairo_line_to(cr, cx + 0.10 * side, cy - 0.10 * side);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Open lines through the points, in units of `side` from (cx, cy), onto the current path.
void tracePolyline(cairo_t* cr, double cx, double cy, double side, std::initializer_list<std::pair<double, double>> points) {
    bool first = true;
    for (const auto& [u, v] : points) {
        if (first) cairo_move_to(cr, cx + u * side, cy + v * side);
        else cairo_line_to(cr, cx + u * side, cy + v * side);
        first = false;
    }
}

// A waste bin a `side` square wide centred on (cx, cy): the lid with its handle, and the bin
// narrowing to its foot with two ribs down it.
void drawTrash(cairo_t* cr, double cx, double cy, double side) {
    beginOutline(cr, side);
    cairo_new_path(cr);
    tracePolyline(cr, cx, cy, side, {{-0.36, -0.26}, {0.36, -0.26}});
    tracePolyline(cr, cx, cy, side, {{-0.10, -0.26}, {-0.10, -0.38}, {0.10, -0.38}, {0.10, -0.26}});
    tracePolyline(cr, cx, cy, side, {{-0.28, -0.20}, {-0.22, 0.40}, {0.22, 0.40}, {0.28, -0.20}});
    tracePolyline(cr, cx, cy, side, {{-0.08, -0.10}, {-0.08, 0.30}});
    tracePolyline(cr, cx, cy, side, {{0.08, -0.10}, {0.08, 0.30}});
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The sharing sign a `side` square wide centred on (cx, cy): an open box with an arrow rising
// out of it.
void drawShareArrow(cairo_t* cr, double cx, double cy, double side) {
    beginOutline(cr, side);
    cairo_new_path(cr);
    tracePolyline(cr, cx, cy, side, {{-0.12, -0.10}, {-0.30, -0.10}, {-0.30, 0.42}, {0.30, 0.42}, {0.30, -0.10}, {0.12, -0.10}});
    tracePolyline(cr, cx, cy, side, {{0, 0.18}, {0, -0.42}});
    tracePolyline(cr, cx, cy, side, {{-0.14, -0.28}, {0, -0.42}, {0.14, -0.28}});
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A shop front a `side` square wide centred on (cx, cy): the striped awning scalloped along its
// lower edge, the walls under it, and the door in the middle with the shop window beside it.
void drawStorefront(cairo_t* cr, double cx, double cy, double side) {
    beginOutline(cr, side);
    const double left = cx - 0.40 * side, right = cx + 0.40 * side;
    const double top = cy - 0.38 * side, eave = cy - 0.12 * side, floor = cy + 0.40 * side;
    // The awning: its top edge, its ends, and four scallops along the eave.
    cairo_new_path(cr);
    cairo_move_to(cr, left, eave);
    cairo_line_to(cr, left + 0.04 * side, top);
    cairo_line_to(cr, right - 0.04 * side, top);
    cairo_line_to(cr, right, eave);
    const double scallop = (right - left) / 4;
    for (int i = 3; i >= 0; --i) {
        const double mid = left + scallop * (i + 0.5);
        cairo_arc(cr, mid, eave, scallop / 2, 0, M_PI);
    }
    cairo_close_path(cr);
    cairo_stroke(cr);
    // The walls under the awning, to the ground.
    const double wallLeft = left + 0.06 * side, wallRight = right - 0.06 * side;
    cairo_move_to(cr, wallLeft, eave + scallop / 2);
    cairo_line_to(cr, wallLeft, floor);
    cairo_line_to(cr, wallRight, floor);
    cairo_line_to(cr, wallRight, eave + scallop / 2);
    cairo_stroke(cr);
    // The door on the left of the middle and the window on the right.
    cairo_rectangle(cr, cx - 0.20 * side, cy + 0.12 * side, 0.16 * side, 0.28 * side);
    cairo_stroke(cr);
    cairo_rectangle(cr, cx + 0.06 * side, cy + 0.12 * side, 0.16 * side, 0.12 * side);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A globe of radius `r` round (cx, cy), stroked in the current colour: its outline, one
// meridian, the equator, the axis and two parallels.
void traceGlobe(cairo_t* cr, double cx, double cy, double r, double lineWidth) {
    cairo_save(cr);
    cairo_set_line_width(cr, lineWidth);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 0.45, 1);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - r, cy);
    cairo_line_to(cr, cx + r, cy);
    cairo_move_to(cr, cx, cy - r);
    cairo_line_to(cr, cx, cy + r);
    for (double f : {-0.5, 0.5}) {
        const double half = r * std::sqrt(1 - f * f);
        cairo_move_to(cr, cx - half, cy + f * r);
        cairo_line_to(cr, cx + half, cy + f * r);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A kit's icon glyph centred in `box`, over its disc when it has one, in its colour or `tint`.
void drawGlyph(Canvas& canvas, const IconGlyph& glyph, const Rect& box, const Color& tint, double alpha) {
    if ((glyph.text.empty() && glyph.shape.empty()) || box.width() <= 0 || box.height() <= 0) return;
    if (glyph.circle) {
        cairo_arc(canvas.cr, box.midX(), box.midY(), std::min(box.width(), box.height()) / 2, 0, 2 * M_PI);
        setColor(canvas.cr, *glyph.circle, alpha);
        cairo_fill(canvas.cr);
    }
    if (glyph.shape == "bell" || glyph.shape == "bell.fill") {
        const double fits = std::min(box.width(), box.height());
        const double side = glyph.pointSize > 0 ? std::min(glyph.pointSize, fits) : fits;
        setColor(canvas.cr, glyph.color.value_or(tint), alpha);
        drawBell(canvas.cr, box.midX(), box.midY(), side, glyph.shape == "bell.fill");
        return;
    }
    // The shapes traced at the glyph's side (its point size, within the box).
    using Trace = void (*)(cairo_t*, double, double, double);
    static const std::pair<std::string_view, Trace> traced[] = {
        {"bag", drawBag}, {"lipstick", drawLipstick}, {"storefront", drawStorefront},
        {"checkmark.circle", drawCheckmarkCircle}, {"magnifyingglass", drawMagnifyingGlass},
        {"trash", drawTrash}, {"square.and.arrow.up", drawShareArrow},
    };
    for (const auto& [shape, trace] : traced) {
        if (glyph.shape != shape) continue;
        const double fits = std::min(box.width(), box.height());
        setColor(canvas.cr, glyph.color.value_or(tint), alpha);
        trace(canvas.cr, box.midX(), box.midY(), glyph.pointSize > 0 ? std::min(glyph.pointSize, fits) : fits);
        return;
    }
    if (glyph.shape == "globe") {
        const double fits = std::min(box.width(), box.height());
        const double side = glyph.pointSize > 0 ? std::min(glyph.pointSize, fits) : fits;
        setColor(canvas.cr, glyph.color.value_or(tint), alpha);
        traceGlobe(canvas.cr, box.midX(), box.midY(), side * 0.45, std::max(1.0, side / 14));
        return;
    }
    if (glyph.text.empty()) return;
    Font font = Font::systemFont(glyph.pointSize > 0 ? glyph.pointSize : std::min(box.width(), box.height()));
    if (!glyph.fontFamily.empty()) {
        font.name = glyph.fontFamily;
        font.isSystem = false;
    }
    // Laid out unwrapped and centred on the box: a glyph a little larger than a tight box is
    // drawn whole, never cut short to an ellipsis.
    auto layout = makeLayout(canvas.pango, glyph.text, font, 0, 1, 0);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout.get(), &w, &h);
    cairo_save(canvas.cr);
    setColor(canvas.cr, glyph.color.value_or(tint), alpha);
    cairo_move_to(canvas.cr, box.midX() - w / 2.0, box.midY() - h / 2.0);
    pango_cairo_update_layout(canvas.cr, layout.get());
    pango_cairo_show_layout(canvas.cr, layout.get());
    cairo_restore(canvas.cr);
}

// Paints an RGBA image into `box` as the content mode places it; a named image the bundles do
// not hold may be a kit's icon, drawn as its glyph in `tint`.
void drawImage(Canvas& canvas, const Image& image, const Rect& box, ContentMode mode, double alpha,
               const Color& tint = Color::label()) {
    cairo_t* cr = canvas.cr;
    if (image.rgba.empty() || image.pixelWidth <= 0 || image.pixelHeight <= 0) {
        if (!image.assetName.empty()) {
            if (const Image* bundled = bundledImage(image.assetName)) {
                // The bundle's pixels, standing and rendered as the named image asks.
                Image placed = *bundled;
                placed.orientation = image.orientation;
                placed.renderingMode = image.renderingMode;
                drawImage(canvas, placed, box, mode, alpha, tint);
                return;
            }
            if (auto glyph = IconGlyphs::forImageNamed(image.assetName, std::min(box.width(), box.height()))) {
                drawGlyph(canvas, *glyph, box, tint, alpha);
                return;
            }
            // An asset the bundles do not hold: a light placeholder shows where it stands.
            cairo_rectangle(cr, box.x(), box.y(), box.width(), box.height());
            cairo_set_source_rgba(cr, 0.85, 0.85, 0.88, alpha);
            cairo_fill(cr);
        }
        return;
    }
    if (image.rgba.size() < static_cast<std::size_t>(image.pixelWidth) * image.pixelHeight * 4) return;
    int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, image.pixelWidth);
    std::vector<unsigned char> argb(static_cast<std::size_t>(stride) * image.pixelHeight);
    for (int y = 0; y < image.pixelHeight; ++y) {
        for (int x = 0; x < image.pixelWidth; ++x) {
            const auto* p = &image.rgba[(static_cast<std::size_t>(y) * image.pixelWidth + x) * 4];
            unsigned a = p[3];
            // cairo wants premultiplied native-endian ARGB.
            std::uint32_t px = (a << 24) | ((p[0] * a / 255) << 16) | ((p[1] * a / 255) << 8) | (p[2] * a / 255);
            std::memcpy(&argb[static_cast<std::size_t>(y) * stride + x * 4], &px, 4);
        }
    }
    cairo_surface_t* surface = cairo_image_surface_create_for_data(argb.data(), CAIRO_FORMAT_ARGB32,
                                                                   image.pixelWidth, image.pixelHeight, stride);
    double iw = image.pixelWidth, ih = image.pixelHeight;
    double sx = box.width() / iw, sy = box.height() / ih;
    double ox = box.x(), oy = box.y();
    if (mode == ContentMode::scaleAspectFit || mode == ContentMode::scaleAspectFill) {
        double s = mode == ContentMode::scaleAspectFit ? std::min(sx, sy) : std::max(sx, sy);
        sx = sy = s;
        ox = box.x() + (box.width() - iw * s) / 2;
        oy = box.y() + (box.height() - ih * s) / 2;
    } else if (mode != ContentMode::scaleToFill) {
        // At its own size, placed against the edges the mode names (centred along the others).
        sx = sy = 1 / std::max(0.01, image.scale);
        const double w = iw * sx, h = ih * sy;
        const bool left = mode == ContentMode::left || mode == ContentMode::topLeft || mode == ContentMode::bottomLeft;
        const bool right = mode == ContentMode::right || mode == ContentMode::topRight || mode == ContentMode::bottomRight;
        const bool top = mode == ContentMode::top || mode == ContentMode::topLeft || mode == ContentMode::topRight;
        const bool bottom = mode == ContentMode::bottom || mode == ContentMode::bottomLeft || mode == ContentMode::bottomRight;
        ox = left ? box.x() : right ? box.maxX() - w : box.x() + (box.width() - w) / 2;
        oy = top ? box.y() : bottom ? box.maxY() - h : box.y() + (box.height() - h) / 2;
    }
    cairo_save(cr);
    cairo_rectangle(cr, box.x(), box.y(), box.width(), box.height());
    cairo_clip(cr);
    cairo_translate(cr, ox, oy);
    cairo_scale(cr, sx, sy);
    // A turned or mirrored image is flipped within its own rectangle.
    const bool flipsAcross = image.orientation == Image::Orientation::down || image.orientation == Image::Orientation::upMirrored;
    const bool flipsDown = image.orientation == Image::Orientation::down || image.orientation == Image::Orientation::downMirrored;
    if (flipsAcross || flipsDown) {
        cairo_translate(cr, flipsAcross ? iw : 0, flipsDown ? ih : 0);
        cairo_scale(cr, flipsAcross ? -1 : 1, flipsDown ? -1 : 1);
    }
    // The picture ends sharply at its edges (no smoothing into what lies around it).
    cairo_rectangle(cr, 0, 0, iw, ih);
    cairo_clip(cr);
    if (image.renderingMode == Image::RenderingMode::alwaysTemplate) {
        // A template: the tint colour wherever the picture is opaque.
        setColor(cr, tint, alpha);
        cairo_mask_surface(cr, surface, 0, 0);
    } else {
        cairo_set_source_surface(cr, surface, 0, 0);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
    cairo_surface_destroy(surface);
}

// Paints a text attachment's image in the room pango laid out for it: the current point stands
// on the baseline at the room's leading edge. `data` is the drawing's pango context.
void renderAttachment(cairo_t* cr, PangoAttrShape* attr, gboolean doPath, gpointer data) {
    if (doPath || !attr || !attr->data) return;
    double x = 0, y = 0;
    cairo_get_current_point(cr, &x, &y);
    const Rect box{x + static_cast<double>(attr->logical_rect.x) / PANGO_SCALE, y + static_cast<double>(attr->logical_rect.y) / PANGO_SCALE,
                   static_cast<double>(attr->logical_rect.width) / PANGO_SCALE, static_cast<double>(attr->logical_rect.height) / PANGO_SCALE};
    if (box.width() <= 0 || box.height() <= 0) return;
    Canvas canvas{cr, static_cast<PangoContext*>(data)};
    drawImage(canvas, *static_cast<const Image*>(attr->data), box, ContentMode::scaleToFill, 1);
}

// An action sheet at the bottom of the screen, as the phone draws it: its title and message in
// small grey type over its actions in one rounded block, and the cancel action in a rounded
// block of its own under it.
void drawActionSheet(Canvas& canvas, const AlertController& alert, const Rect& screen, const Color& tint, double alpha) {
    cairo_t* cr = canvas.cr;
    const double width = screen.width() - 16, rowHeight = 57, gap = 8, radius = 13, inset = 16;
    const Color grey = Color::rgb255(142, 142, 147);
    TextStyle title{Font::systemFont(13, Font::Weight::semibold), grey, TextAlignment::center, 0};
    TextStyle message{Font::systemFont(13), grey, TextAlignment::center, 0};
    auto heightOf = [&](const std::string& text, const TextStyle& style) {
        if (text.empty()) return 0.0;
        auto layout = makeLayout(canvas.pango, text, style.font, width - 2 * inset, 0, 0);
        int w = 0, h = 0;
        pango_layout_get_pixel_size(layout.get(), &w, &h);
        return static_cast<double>(h);
    };
    // The first cancel action stands apart; every other action stays in the main block, in order.
    std::shared_ptr<AlertAction> cancel;
    std::vector<std::shared_ptr<AlertAction>> others;
    for (const auto& action : alert.actions()) {
        if (!cancel && action->style() == AlertAction::Style::cancel) cancel = action;
        else others.push_back(action);
    }
    const double titleHeight = heightOf(alert.title(), title);
    const double messageHeight = heightOf(alert.message, message);
    const bool hasHeader = titleHeight > 0 || messageHeight > 0;
    const double headerHeight =
        hasHeader ? 14 + titleHeight + (titleHeight > 0 && messageHeight > 0 ? 4 : 0) + messageHeight + 14 : 0;
    const double mainHeight = headerHeight + rowHeight * static_cast<double>(others.size());
    const double cancelHeight = cancel ? rowHeight : 0;
    // The blocks end above the home indicator's strip.
    double bottom = screen.maxY() - 34;
    const double x = screen.x() + 8;
    auto drawAction = [&](const AlertAction& action, const Rect& row, bool bold) {
        Color color = action.style() == AlertAction::Style::destructive ? Color::rgb255(255, 59, 48) : tint;
        if (!action.isEnabled) color = Color::white(0.6);
        TextStyle s{Font::systemFont(20, bold ? Font::Weight::semibold : Font::Weight::regular), color,
                    TextAlignment::center, 1, 0.7};
        drawText(canvas, action.title(), s, row.insetBy(inset, 0), alpha);
    };
    if (cancel) {
        const Rect block{x, bottom - cancelHeight, width, cancelHeight};
        roundedRect(cr, block, radius);
        cairo_set_source_rgba(cr, 1, 1, 1, alpha);
        cairo_fill(cr);
        drawAction(*cancel, block, true);
        bottom = block.y() - gap;
    }
    if (mainHeight <= 0) return;
    const Rect block{x, bottom - mainHeight, width, mainHeight};
    roundedRect(cr, block, radius);
    cairo_set_source_rgba(cr, 0.97, 0.97, 0.97, alpha);
    cairo_fill(cr);
    double y = block.y();
    if (hasHeader) {
        y += 14;
        if (titleHeight > 0) drawText(canvas, alert.title(), title, Rect{x + inset, y, width - 2 * inset, titleHeight}, alpha);
        y += titleHeight + (titleHeight > 0 && messageHeight > 0 ? 4 : 0);
        if (messageHeight > 0) drawText(canvas, alert.message, message, Rect{x + inset, y, width - 2 * inset, messageHeight}, alpha);
        y += messageHeight + 14;
    }
    for (std::size_t i = 0; i < others.size(); ++i) {
        const Rect row{x, y, width, rowHeight};
        if (hasHeader || i > 0) {
            cairo_set_source_rgba(cr, 0.8, 0.8, 0.82, alpha);
            cairo_rectangle(cr, row.x(), row.y(), row.width(), 0.5);
            cairo_fill(cr);
        }
        drawAction(*others[i], row, others[i] == alert.preferredAction);
        y += rowHeight;
    }
}

// The alert's title or message in `style`, or in its attributed text's own ranges when it has one.
TextStyle alertTextStyle(TextStyle style, const std::string& text, const std::optional<AttributedString>& attributed) {
    if (attributed && attributed->string() == text && attributed->length() > 0) {
        style.attributed = &*attributed;
        style.attributedBaseSize = style.font.pointSize;
    }
    return style;
}

// An alert in the middle of the screen (or, with text fields, an action sheet at its foot): its
// title and message, its fields and its actions in the tint of its view.
void drawAlert(Canvas& canvas, const AlertController& alert, const Rect& screen, const Color& tint, double alpha) {
    cairo_t* cr = canvas.cr;
    cairo_rectangle(cr, screen.x(), screen.y(), screen.width(), screen.height());
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4 * alpha);
    cairo_fill(cr);
    bool sheet = alert.preferredStyle() == AlertController::Style::actionSheet;
    if (sheet && alert.textFields().empty()) {
        drawActionSheet(canvas, alert, screen, tint, alpha);
        return;
    }
    double width = sheet ? screen.width() - 16 : 270;
    const TextStyle title = alertTextStyle({Font::systemFont(17, Font::Weight::semibold), Color::label(), TextAlignment::center, 0},
                                           alert.title(), alert.attributedTitle());
    const TextStyle message = alertTextStyle({Font::systemFont(13), Color::label(), TextAlignment::center, 0}, alert.message,
                                             alert.attributedMessage());
    // Title and message wrap to the box's width and take the lines they need (an attributed
    // text's in its own fonts).
    auto heightOf = [&](const std::string& text, const TextStyle& style) {
        if (text.empty()) return 0.0;
        const TextRuns runs{style.attributed, 1, true, alpha};
        auto layout = makeLayout(canvas.pango, text, style.font, width - 32, 0, 0, 0, style.attributed ? &runs : nullptr);
        int w = 0, h = 0;
        pango_layout_get_pixel_size(layout.get(), &w, &h);
        return static_cast<double>(h) + 4;
    };
    double titleHeight = heightOf(alert.title(), title);
    double messageHeight = heightOf(alert.message, message);
    double fieldsHeight = 32.0 * static_cast<double>(alert.textFields().size());
    const auto& actions = alert.actions();
    // Two actions stand side by side when both titles fit in half the box; else one under the other.
    auto fitsHalf = [&](const std::shared_ptr<AlertAction>& action) {
        auto layout = makeLayout(canvas.pango, action->title(), Font::systemFont(17, Font::Weight::semibold), 0, 1, 0);
        int w = 0, h = 0;
        pango_layout_get_pixel_size(layout.get(), &w, &h);
        return w <= width / 2 - 16;
    };
    bool sideBySide = !sheet && actions.size() == 2 && std::all_of(actions.begin(), actions.end(), fitsHalf);
    double buttonsHeight = 44.0 * (actions.empty() ? 0 : (sideBySide ? 1 : static_cast<double>(actions.size())));
    double height = 20 + titleHeight + messageHeight + fieldsHeight + 12 + buttonsHeight;
    Rect box{screen.x() + (screen.width() - width) / 2,
             sheet ? screen.maxY() - height - 34 : screen.y() + (screen.height() - height) / 2, width, height};
    roundedRect(cr, box, 14);
    cairo_set_source_rgba(cr, 0.97, 0.97, 0.97, alpha);
    cairo_fill(cr);
    double y = box.y() + 20;
    if (titleHeight > 0) drawText(canvas, alert.title(), title, Rect{box.x() + 16, y, width - 32, titleHeight}, alpha);
    y += titleHeight;
    if (messageHeight > 0) drawText(canvas, alert.message, message, Rect{box.x() + 16, y, width - 32, messageHeight}, alpha);
    y += messageHeight;
    for (const auto& field : alert.textFields()) {
        Rect f{box.x() + 16, y + 4, width - 32, 26};
        cairo_rectangle(cr, f.x(), f.y(), f.width(), f.height());
        cairo_set_source_rgba(cr, 1, 1, 1, alpha);
        cairo_fill(cr);
        TextStyle s{Font::systemFont(13), field->text().empty() ? Color::white(0.6) : Color::label(),
                    TextAlignment::left, 1};
        drawText(canvas, field->text().empty() ? field->placeholder : field->text(), s,
                 f.insetBy(6, 0), alpha);
        y += 32;
    }
    y += 12;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        double bw = sideBySide ? width / 2 : width;
        Rect b{box.x() + (sideBySide ? bw * static_cast<double>(i) : 0), y, bw, 44};
        cairo_set_source_rgba(cr, 0.8, 0.8, 0.82, alpha);
        cairo_set_line_width(cr, 0.5);
        cairo_move_to(cr, b.x(), b.y());
        cairo_line_to(cr, b.maxX(), b.y());
        cairo_stroke(cr);
        const auto& action = actions[i];
        Color color = action->style() == AlertAction::Style::destructive ? Color::rgb255(255, 59, 48) : tint;
        if (!action->isEnabled) color = Color::white(0.6);
        TextStyle s{Font::systemFont(17, action == alert.preferredAction || action->style() == AlertAction::Style::cancel
                                             ? Font::Weight::semibold
                                             : Font::Weight::regular),
                    color, TextAlignment::center, 1};
        drawText(canvas, action->title(), s, b, alpha);
        if (!sideBySide) y += 44;
    }
}

void drawView(Canvas& canvas, const View& view, double parentAlpha, const Rect& screen);

// Whether a shared file (or file URL) is a movie by its extension.
bool isMovieFile(const ActivityItem& item) {
    const std::string path = item.filePath();
    const auto dot = path.rfind('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return false;
    std::string extension = path.substr(dot + 1);
    for (auto& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* known : {"mov", "mp4", "m4v"})
        if (extension == known) return true;
    return false;
}

// The share sheet: over the dimmed screen, a card previewing what is shared (a picture, the
// first text or address) and the system's activities as a list in the application's language;
// the activities the sheet does itself (saving to the photo library) are its own buttons, drawn
// under the card.
void drawActivitySheet(Canvas& canvas, const ActivityViewController& share, const View& root, const Rect& screen, double alpha) {
    cairo_t* cr = canvas.cr;
    cairo_rectangle(cr, screen.x(), screen.y(), screen.width(), screen.height());
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4 * alpha);
    cairo_fill(cr);
    std::string preview;
    const Image* image = nullptr;
    std::optional<Image> filePicture;
    bool picture = false, movie = false;
    // A movie kept in a file shows as the picture it opens on, beside its file's name.
    const auto movieFrame = [&](const ActivityItem& item) -> std::optional<Image> {
        if (!canvas.options || !canvas.options->movieFrame || !isMovieFile(item)) return std::nullopt;
        return canvas.options->movieFrame(item.filePath());
    };
    for (const auto& item : share.activityItems()) {
        if (item.kind == ActivityItem::Kind::image) {
            // A picture handed over itself is named as the system names a photo, as one in a file.
            picture = true;
            if (item.image && !image) image = &*item.image;
            if (preview.empty()) preview = std::string(SystemTexts::current().photo);
        } else if (item.isPictureFile()) {
            // A picture kept in a file shows as the picture it is, named as the system names a
            // photo, never by the file's made-up name.
            picture = true;
            if (!image && !filePicture) {
                if (auto bytes = FileManager::contents(item.filePath())) filePicture = image::decode(*bytes);
            }
            if (preview.empty()) preview = std::string(SystemTexts::current().photo);
        } else if (auto frame = !image && !filePicture ? movieFrame(item) : std::nullopt) {
            movie = true;
            filePicture = std::move(frame);
            if (preview.empty()) preview = item.previewText();
        } else if (preview.empty() && !item.text.empty()) {
            preview = item.previewText();
        }
    }
    if (!image && filePicture) image = &*filePicture;
    const auto offered = share.availableActivityTypes();
    const bool ownSave = std::find(offered.begin(), offered.end(), std::string(ActivityType::saveToCameraRoll)) != offered.end();
    const Rect frame = root.frame();
    bool ownButtons = false;
    double ownTop = screen.maxY();
    for (const auto& sub : root.subviews()) {
        if (!sub || sub->isHidden()) continue;
        ownButtons = true;
        ownTop = std::min(ownTop, frame.y() + sub->frame().y());
    }
    std::vector<std::string> activities;
    const std::string_view known[] = {ActivityType::message, ActivityType::mail, ActivityType::copyToPasteboard,
                                      ActivityType::saveToCameraRoll, ActivityType::print};
    for (const auto type : known) {
        if (type == ActivityType::saveToCameraRoll && (!picture || ownSave)) continue;
        const auto& excluded = share.excludedActivityTypes;
        if (std::find(excluded.begin(), excluded.end(), std::string(type)) == excluded.end())
            activities.push_back(ActivityViewController::localizedTitle(type));
    }
    const double width = screen.width() - 16, rowHeight = 48;
    TextStyle text{Font::systemFont(13), Color::label(), TextAlignment::left, 8};
    // The preview takes the lines its text needs, up to eight, beside a picture at least as high.
    const bool thumbnail = picture || movie;
    double previewHeight = thumbnail ? 88 : 0;
    if (!preview.empty()) {
        auto layout = makeLayout(canvas.pango, preview, text.font, width - 32 - (thumbnail ? 100 : 0), 8, 0);
        int w = 0, h = 0;
        pango_layout_get_pixel_size(layout.get(), &w, &h);
        previewHeight = std::max(previewHeight, static_cast<double>(h) + 4);
    }
    const double height = 16 + previewHeight + 16 + rowHeight * static_cast<double>(activities.size()) + 16;
    const double cardY = std::min(screen.maxY() - height - 34, ownButtons ? ownTop - 8 - height : screen.maxY());
    const Rect card{screen.x() + 8, cardY, width, height};
    roundedRect(cr, card, 14);
    cairo_set_source_rgba(cr, 0.95, 0.95, 0.97, alpha);
    cairo_fill(cr);
    double x = card.x() + 16;
    if (thumbnail) {
        const Rect thumb{x, card.y() + 16, 88, 88};
        roundedRect(cr, thumb, 8);
        cairo_set_source_rgba(cr, 0.82, 0.82, 0.85, alpha);
        cairo_fill(cr);
        if (image) {
            cairo_save(cr);
            roundedRect(cr, thumb, 8);
            cairo_clip(cr);
            drawImage(canvas, *image, thumb, ContentMode::scaleAspectFill, alpha);
            cairo_restore(cr);
        }
        x += 100;
    }
    if (!preview.empty()) drawText(canvas, preview, text, Rect{x, card.y() + 16, card.maxX() - 16 - x, previewHeight}, alpha);
    double y = card.y() + 16 + previewHeight + 16;
    TextStyle row{Font::systemFont(17), Color::label(), TextAlignment::left, 1};
    for (const auto& title : activities) {
        const Rect r{card.x() + 16, y, width - 32, rowHeight - 6};
        roundedRect(cr, r, 10);
        cairo_set_source_rgba(cr, 1, 1, 1, alpha);
        cairo_fill(cr);
        drawText(canvas, title, row, r.insetBy(16, 0), alpha);
        y += rowHeight;
    }
    cairo_save(cr);
    cairo_translate(cr, frame.x(), frame.y());
    for (const auto& sub : root.subviews())
        if (sub) drawView(canvas, *sub, alpha, screen);
    cairo_restore(cr);
}

// A bar's own background (light, or its tint) with its hairline against the content.
void drawBar(cairo_t* cr, const Rect& local, const std::optional<Color>& tint, bool hairlineOnTop, double alpha) {
    cairo_rectangle(cr, local.x(), local.y(), local.width(), local.height());
    if (tint) setColor(cr, *tint, alpha);
    else cairo_set_source_rgba(cr, 0.97, 0.97, 0.97, alpha);
    cairo_fill(cr);
    double y = hairlineOnTop ? local.y() : local.maxY() - 0.5;
    cairo_rectangle(cr, local.x(), y, local.width(), 0.5);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3 * alpha);
    cairo_fill(cr);
}

// A table cell's separator along its bottom and its accessory at its trailing edge.
void drawCellChrome(Canvas& canvas, const TableViewCell& cell, const Rect& local, double alpha) {
    cairo_t* cr = canvas.cr;
    auto table = std::dynamic_pointer_cast<TableView>(cell.superview());
    if (table && table->separatorStyle != TableView::SeparatorStyle::none) {
        double left = cell.separatorInset.left > 0 ? cell.separatorInset.left : 16;
        cairo_rectangle(cr, local.x() + left, local.maxY() - 0.5, std::max(0.0, local.width() - left), 0.5);
        if (table->separatorColor) setColor(cr, *table->separatorColor, alpha);
        else cairo_set_source_rgba(cr, 0.78, 0.78, 0.8, alpha);
        cairo_fill(cr);
    }
    if (cell.accessoryView()) return;
    double cx = local.maxX() - 20, cy = local.midY();
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (cell.accessoryType) {
        case TableViewCell::AccessoryType::disclosureIndicator:
            cairo_move_to(cr, cx - 3, cy - 6);
            cairo_line_to(cr, cx + 3, cy);
            cairo_line_to(cr, cx - 3, cy + 6);
            cairo_set_source_rgba(cr, 0.77, 0.77, 0.78, alpha);
            cairo_stroke(cr);
            break;
        case TableViewCell::AccessoryType::checkmark:
            cairo_move_to(cr, cx - 7, cy);
            cairo_line_to(cr, cx - 2, cy + 5);
            cairo_line_to(cr, cx + 6, cy - 6);
            setColor(cr, cell.tintColor(), alpha);
            cairo_stroke(cr);
            break;
        default: break;
    }
}

void drawContent(Canvas& canvas, const View& view, const Rect& local, double alpha) {
    // A kit's icon view or icon button: its glyph, in the view's tint unless it names a colour.
    if (auto glyph = IconGlyphs::forView(view)) {
        drawGlyph(canvas, *glyph, local, view.tintColor(), alpha);
        return;
    }
    if (const auto* cell = dynamic_cast<const TableViewCell*>(&view)) {
        drawCellChrome(canvas, *cell, local, alpha);
        return;
    }
    if (const auto* web = dynamic_cast<const WebView*>(&view)) {
        if (web->page().html() && local.width() >= 1 && local.height() >= 1) {
            if (const auto* painter = pagePainter()) {
                // The page starts below the bars the web view stands under, as its scroll view's
                // content inset is adjusted for them; inside another scroll view, which keeps it
                // clear of them, it is not pushed down again.
                const auto& scroll = *web->scrollView();
                double top = scroll.contentInset.top;
                if (scroll.contentInsetAdjustmentBehavior != ScrollView::ContentInsetAdjustmentBehavior::never &&
                    !isInsideScrollView(*web))
                    top += web->safeAreaInsets().top;
                top = std::clamp(top, 0.0, std::max(0.0, local.height() - 1));
                cairo_save(canvas.cr);
                if (alpha < 1) cairo_push_group(canvas.cr);
                cairo_translate(canvas.cr, 0, top);
                painter->paintPage(canvas.cr, *web, local.width(), local.height() - top, scroll.contentOffset().y);
                if (alpha < 1) {
                    cairo_pop_group_to_source(canvas.cr);
                    cairo_paint_with_alpha(canvas.cr, alpha);
                }
                cairo_restore(canvas.cr);
            }
        }
        return;
    }
    if (const auto* label = dynamic_cast<const Label*>(&view)) {
        // A one-line label that shrinks is drawn in the font it measures itself in.
        const Rect textBox = label->textRect(local);
        const bool shrinksLine = label->shrinksToFitWidth();
        TextStyle s{shrinksLine ? label->fontFitting(textBox.width()) : label->font,
                    label->isEnabled ? label->textColor : Color::white(0.6), label->textAlignment, label->numberOfLines,
                    label->adjustsFontSizeToFitWidth && !shrinksLine ? std::max(0.01, label->minimumScaleFactor) : 0};
        s.lineSpacing = label->lineSpacing();
        if (const auto& attributed = label->attributedText(); attributed && attributed->length() > 0) {
            // Each range in its own attributes; the paragraph's alignment over the label's.
            s.attributed = &*attributed;
            s.attributedBaseSize = label->font.pointSize;
            s.attributedColors = label->isEnabled;
            s.alignment = attributed->attributes(0).alignment.value_or(label->textAlignment);
            s.lineHeightMultiple = attributed->attributes(0).lineHeightMultiple.value_or(0);
        }
        if (label->shadowColor && !s.attributed) {
            TextStyle shadow = s;
            shadow.color = *label->shadowColor;
            drawText(canvas, label->text(), shadow, textBox.offsetBy(label->shadowOffset.width, label->shadowOffset.height), alpha);
        }
        drawText(canvas, label->text(), s, textBox, alpha);
        return;
    }
    if (const auto* button = dynamic_cast<const Button*>(&view)) {
        auto& b = const_cast<Button&>(*button);
        if (auto bg = b.backgroundImage(b.state())) drawImage(canvas, *bg, local, ContentMode::scaleToFill, alpha);
        std::string title = b.currentTitle();
        // The image of the state, else of the normal state (a disabled button keeps its image).
        auto image = b.currentImage();
        Rect textBox = local.inset(b.titleEdgeInsets);
        if (image && !image->isEmpty()) {
            Size is = image->size();
            if (is.width <= 0 || is.height <= 0) is = image::bundledSize(image->assetName).value_or(Size{24, 24});
            double iw = std::min(is.width, local.width()), ih = std::min(is.height, local.height());
            double ix = title.empty() ? local.x() + (local.width() - iw) / 2 : local.x() + 8;
            drawImage(canvas, *image, Rect{ix, local.y() + (local.height() - ih) / 2, iw, ih},
                      ContentMode::scaleAspectFit, alpha, b.tintColor());
            if (!title.empty()) textBox = Rect{ix + iw + 4, local.y(), local.maxX() - ix - iw - 4, local.height()};
        }
        Color color = b.currentTitleColor().value_or(b.tintColor());
        if (!b.isEnabled()) color = color.withAlphaComponent(color.alpha * 0.4);
        auto label = b.titleLabel();
        const bool shrinksLine = label->shrinksToFitWidth() && label->text() == title;
        const auto along = b.contentHorizontalAlignment == Button::ContentHorizontalAlignment::leading    ? TextAlignment::left
                           : b.contentHorizontalAlignment == Button::ContentHorizontalAlignment::trailing ? TextAlignment::right
                                                                                                          : TextAlignment::center;
        TextStyle s{shrinksLine ? label->fontFitting(textBox.width()) : label->font, color, along,
                    label->numberOfLines,
                    label->adjustsFontSizeToFitWidth && !shrinksLine ? std::max(0.01, label->minimumScaleFactor) : 0};
        // The state's title shadow, a copy of the title at the label's shadow offset, under it.
        if (auto shadowColor = b.currentTitleShadowColor()) {
            TextStyle shadow = s;
            shadow.color = *shadowColor;
            drawText(canvas, title, shadow, textBox.offsetBy(label->shadowOffset.width, label->shadowOffset.height), alpha);
        }
        drawText(canvas, title, s, textBox, alpha);
        return;
    }
    if (const auto* field = dynamic_cast<const TextField*>(&view)) {
        bool empty = field->text().empty();
        std::string text = empty ? field->placeholder : field->text();
        if (!empty && field->isSecureTextEntry) {
            // A secure field shows one bullet a character.
            std::string bullets;
            for (unsigned char c : field->text()) {
                if ((c & 0xC0) != 0x80) bullets += "\u2022";
            }
            text = bullets;
        }
        if (field->borderStyle == TextField::BorderStyle::roundedRect) {
            roundedRect(canvas.cr, local.insetBy(0.5, 0.5), 5);
            cairo_set_source_rgba(canvas.cr, 0.8, 0.8, 0.82, alpha);
            cairo_set_line_width(canvas.cr, 1);
            cairo_stroke(canvas.cr);
        }
        TextStyle s{field->font, empty ? Color::rgb255(60, 60, 67).withAlphaComponent(0.3) : field->textColor,
                    field->textAlignment, 1};
        // A placeholder given with attributes is drawn in its own colour and font.
        if (empty && field->attributedPlaceholder && field->attributedPlaceholder->length() > 0) {
            const TextAttributes first = field->attributedPlaceholder->attributes(0);
            if (first.foregroundColor) s.color = *first.foregroundColor;
            if (first.font) s.font = *first.font;
            text = field->attributedPlaceholder->string();
        }
        // The text stands 8 points in from either side (a narrow field: a quarter of its width);
        // a field whose width its text sets is that much wider (the layout's size of a field).
        drawText(canvas, text, s, local.insetBy(std::min(8.0, local.width() / 4), 0), alpha);
        return;
    }
    if (const auto* textView = dynamic_cast<const TextView*>(&view)) {
        // The text in the view's own font, colour and alignment, from the top of its container
        // (the container's inset, and the line fragments' padding of 5 points either side).
        TextStyle s{textView->font, textView->textColor, textView->textAlignment, 0};
        s.fromTop = true;
        // A text view that scrolls shows its whole content moved by its content offset (the view
        // clips it to its bounds).
        const auto& inset = textView->textContainerInset;
        const double padding = TextView::lineFragmentPadding;
        const bool scrolls = textView->isScrollEnabled;
        const Point offset = scrolls ? textView->contentOffset() : Point{};
        const double height = scrolls ? std::max(local.height(), textView->contentSize().height) : local.height();
        const Rect box{local.x() + inset.left + padding - offset.x, local.y() + inset.top - offset.y,
                       local.width() - inset.left - inset.right - 2 * padding, height - inset.top - inset.bottom};
        const auto attributed = textView->attributedText();
        if (attributed && attributed->length() > 0) {
            const TextAttributes first = attributed->attributes(0);
            s.lineSpacing = first.lineSpacing.value_or(0);
            s.alignment = first.alignment.value_or(textView->textAlignment);
            s.attributed = &*attributed;
            s.attributedBaseSize = textView->font.pointSize;
        }
        drawText(canvas, attributed ? attributed->string() : textView->text(), s, box, alpha);
        return;
    }
    if (const auto* picker = dynamic_cast<const PickerView*>(&view)) {
        // The wheel of each component: the chosen row in the middle band, two rows either side
        // in grey, as far as the rows go.
        auto& wheel = const_cast<PickerView&>(*picker);
        const int components = wheel.numberOfComponents();
        if (components <= 0) return;
        const double rowHeight = 32, width = local.width() / components;
        const double middle = local.y() + (local.height() - rowHeight) / 2;
        roundedRect(canvas.cr, Rect{local.x() + 8, middle, local.width() - 16, rowHeight}, 8);
        cairo_set_source_rgba(canvas.cr, 0.46, 0.46, 0.5, 0.12 * alpha);
        cairo_fill(canvas.cr);
        for (int c = 0; c < components; ++c) {
            const int chosen = wheel.selectedRow(c);
            if (chosen < 0) continue;
            for (int offset = -2; offset <= 2; ++offset) {
                const auto title = wheel.rowTitle(chosen + offset, c);
                if (!title) continue;
                const Rect box{local.x() + c * width, middle + offset * rowHeight, width, rowHeight};
                if (box.y() < local.y() || box.maxY() > local.maxY()) continue;
                TextStyle s{offset == 0 ? Font::systemFont(21) : Font::systemFont(19),
                            offset == 0 ? Color::label() : Color::rgb255(60, 60, 67).withAlphaComponent(0.45),
                            TextAlignment::center, 1, 0.5};
                drawText(canvas, *title, s, box, alpha);
            }
        }
        return;
    }
    if (const auto* pages = dynamic_cast<const PageControl*>(&view)) {
        // A row of dots centred in the view, one a page, the current one in its own colour.
        const int count = pages->numberOfPages();
        if (count <= 0 || (count == 1 && pages->hidesForSinglePage)) return;
        constexpr double dot = 7, pitch = 16;
        const double start = local.midX() - pitch * (count - 1) / 2;
        for (int i = 0; i < count; ++i) {
            cairo_arc(canvas.cr, start + i * pitch, local.midY(), dot / 2, 0, 2 * M_PI);
            if (i == pages->currentPage()) {
                setColor(canvas.cr, pages->currentPageIndicatorTintColor.value_or(Color::white(1)), alpha);
            } else {
                setColor(canvas.cr, pages->pageIndicatorTintColor.value_or(Color::white(1).withAlphaComponent(0.3)), alpha);
            }
            cairo_fill(canvas.cr);
        }
        return;
    }
    if (const auto* segments = dynamic_cast<const SegmentedControl*>(&view)) {
        // A rounded light track split into equal segments, the chosen one raised in its tint.
        const std::size_t count = segments->numberOfSegments();
        if (count == 0 || local.width() <= 0 || local.height() <= 0) return;
        roundedRect(canvas.cr, local, 8);
        cairo_set_source_rgba(canvas.cr, 0.463, 0.463, 0.502, 0.12 * alpha);
        cairo_fill(canvas.cr);
        const double width = local.width() / static_cast<double>(count);
        for (std::size_t i = 0; i < count; ++i) {
            const Rect box{local.x() + width * static_cast<double>(i), local.y(), width, local.height()};
            const bool chosen = static_cast<int>(i) == segments->selectedSegmentIndex();
            if (chosen) {
                roundedRect(canvas.cr, box.inset(EdgeInsets{2, 2, 2, 2}), 7);
                setColor(canvas.cr, segments->selectedSegmentTintColor.value_or(Color::white(1)), alpha);
                cairo_fill(canvas.cr);
            } else if (i > 0 && static_cast<int>(i) != segments->selectedSegmentIndex() + 1) {
                cairo_rectangle(canvas.cr, box.x() - 0.5, box.y() + box.height() * 0.25, 1, box.height() * 0.5);
                cairo_set_source_rgba(canvas.cr, 0.56, 0.56, 0.58, 0.3 * alpha);
                cairo_fill(canvas.cr);
            }
            const auto attributes = segments->titleTextAttributes(chosen ? ControlState::selected : ControlState::normal);
            TextStyle style{attributes.font.value_or(Font::systemFont(13, chosen ? Font::Weight::semibold : Font::Weight::regular)),
                            attributes.foregroundColor.value_or(Color::label()), TextAlignment::center, 1, 0.6};
            if (!segments->isEnabled() || !segments->isEnabledForSegment(i))
                style.color = style.color.withAlphaComponent(style.color.alpha * 0.4);
            drawText(canvas, segments->titleForSegment(i), style, box.inset(EdgeInsets{0, 6, 0, 6}), alpha);
        }
        return;
    }
    if (const auto* sw = dynamic_cast<const Switch*>(&view)) {
        Rect track{local.x(), local.y() + (local.height() - 31) / 2, 51, 31};
        roundedRect(canvas.cr, track, 15.5);
        if (sw->isOn()) setColor(canvas.cr, sw->onTintColor.value_or(Color::rgb255(52, 199, 89)), alpha);
        else cairo_set_source_rgba(canvas.cr, 0.9, 0.9, 0.92, alpha);
        cairo_fill(canvas.cr);
        double knobX = sw->isOn() ? track.maxX() - 29 : track.x() + 2;
        cairo_arc(canvas.cr, knobX + 13.5, track.y() + 15.5, 13.5, 0, 2 * M_PI);
        cairo_set_source_rgba(canvas.cr, 1, 1, 1, alpha);
        cairo_fill(canvas.cr);
        return;
    }
    if (const auto* bar = dynamic_cast<const ProgressView*>(&view)) {
        // The track across the whole view and, from its leading end, the share done in the tint.
        if (local.width() <= 0 || local.height() <= 0) return;
        const double radius = local.height() / 2;
        roundedRect(canvas.cr, local, radius);
        setColor(canvas.cr, bar->trackTintColor.value_or(Color::rgb255(229, 229, 234)), alpha);
        cairo_fill(canvas.cr);
        const double done = std::clamp(static_cast<double>(bar->progress()), 0.0, 1.0);
        if (done > 0) {
            const Rect filled{local.x(), local.y(), std::max(local.height(), local.width() * done), local.height()};
            roundedRect(canvas.cr, filled, radius);
            setColor(canvas.cr, bar->progressTintColor.value_or(view.tintColor()), alpha);
            cairo_fill(canvas.cr);
            // The progress image over the share done, stretched to it and within its round ends.
            if (bar->progressImage && !bar->progressImage->isEmpty()) {
                cairo_save(canvas.cr);
                roundedRect(canvas.cr, filled, radius);
                cairo_clip(canvas.cr);
                drawImage(canvas, *bar->progressImage, filled, ContentMode::scaleToFill, alpha);
                cairo_restore(canvas.cr);
            }
        }
        return;
    }
    if (const auto* spinner = dynamic_cast<const ActivityIndicatorView*>(&view)) {
        // Eight spokes round the centre, fading from the leading one, as the spinner stands still.
        if (!spinner->isAnimating() && spinner->hidesWhenStopped) return;
        const bool large = spinner->style == ActivityIndicatorView::Style::large;
        const double outer = large ? 18 : 10, inner = large ? 9 : 5;
        const Color color = spinner->color.value_or(Color::rgb255(142, 142, 147));
        cairo_save(canvas.cr);
        cairo_set_line_width(canvas.cr, large ? 4 : 2.5);
        cairo_set_line_cap(canvas.cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 8; ++i) {
            const double angle = -M_PI / 2 + i * M_PI / 4;
            cairo_move_to(canvas.cr, local.midX() + inner * std::cos(angle), local.midY() + inner * std::sin(angle));
            cairo_line_to(canvas.cr, local.midX() + outer * std::cos(angle), local.midY() + outer * std::sin(angle));
            setColor(canvas.cr, color, alpha * (1 - i * 0.1));
            cairo_stroke(canvas.cr);
        }
        cairo_restore(canvas.cr);
        return;
    }
    if (const auto* imageView = dynamic_cast<const ImageView*>(&view)) {
        const auto& image = imageView->isHighlighted && imageView->highlightedImage ? imageView->highlightedImage
                                                                                     : imageView->image();
        if (image) {
            const bool asTemplate = image->renderingMode == Image::RenderingMode::alwaysTemplate;
            drawImage(canvas, *image, local, view.contentMode, alpha,
                      imageView->rendersAsTemplate || asTemplate ? view.tintColor() : Color::label());
        }
        return;
    }
}

// A recorded path as cairo's current path, in the layer's coordinates.
void addPath(cairo_t* cr, const BezierPath& path) {
    cairo_new_path(cr);
    for (const auto& seg : path.segments) {
        switch (seg.kind) {
            case BezierPath::Kind::move: cairo_move_to(cr, seg.point.x, seg.point.y); break;
            case BezierPath::Kind::line: cairo_line_to(cr, seg.point.x, seg.point.y); break;
            case BezierPath::Kind::arc:
                // Clockwise on a screen whose y grows downwards is the growing angle.
                if (seg.clockwise) cairo_arc(cr, seg.center.x, seg.center.y, seg.radius, seg.startAngle, seg.endAngle);
                else cairo_arc_negative(cr, seg.center.x, seg.center.y, seg.radius, seg.startAngle, seg.endAngle);
                break;
            case BezierPath::Kind::quadCurve: {
                double x0 = seg.point.x, y0 = seg.point.y;
                if (cairo_has_current_point(cr)) cairo_get_current_point(cr, &x0, &y0);
                const auto& c = seg.control1;
                cairo_curve_to(cr, x0 + 2.0 / 3 * (c.x - x0), y0 + 2.0 / 3 * (c.y - y0),
                               seg.point.x + 2.0 / 3 * (c.x - seg.point.x), seg.point.y + 2.0 / 3 * (c.y - seg.point.y),
                               seg.point.x, seg.point.y);
                break;
            }
            case BezierPath::Kind::curve:
                cairo_curve_to(cr, seg.control1.x, seg.control1.y, seg.control2.x, seg.control2.y, seg.point.x, seg.point.y);
                break;
            case BezierPath::Kind::rect:
                cairo_rectangle(cr, seg.rect.x(), seg.rect.y(), seg.rect.width(), seg.rect.height());
                break;
            case BezierPath::Kind::roundedRect: {
                cairo_new_sub_path(cr);
                roundedRect(cr, seg.rect, seg.radius, seg.corners);
                break;
            }
            case BezierPath::Kind::oval: {
                const Rect& r = seg.rect;
                if (r.width() <= 0 || r.height() <= 0) break;
                cairo_new_sub_path(cr);
                cairo_save(cr);
                cairo_translate(cr, r.x() + r.width() / 2, r.y() + r.height() / 2);
                cairo_scale(cr, r.width() / 2, r.height() / 2);
                cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
                cairo_restore(cr);
                cairo_close_path(cr);
                break;
            }
            case BezierPath::Kind::close: cairo_close_path(cr); break;
        }
    }
}

// Replaces the current path by the part of it between the fractions from and to of its length
// (a stroke's start and end, as a progress ring draws only its share).
void trimPath(cairo_t* cr, double from, double to) {
    cairo_path_t* flat = cairo_copy_path_flat(cr);
    if (!flat) return;
    struct Piece { double x0, y0, x1, y1, length; bool starts; };
    std::vector<Piece> pieces;
    double total = 0, sx = 0, sy = 0, cx = 0, cy = 0;
    bool fresh = true;
    for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
        const auto* d = &flat->data[i];
        switch (d->header.type) {
            case CAIRO_PATH_MOVE_TO:
                cx = sx = d[1].point.x;
                cy = sy = d[1].point.y;
                fresh = true;
                break;
            case CAIRO_PATH_LINE_TO:
            case CAIRO_PATH_CLOSE_PATH: {
                const double nx = d->header.type == CAIRO_PATH_CLOSE_PATH ? sx : d[1].point.x;
                const double ny = d->header.type == CAIRO_PATH_CLOSE_PATH ? sy : d[1].point.y;
                const double len = std::hypot(nx - cx, ny - cy);
                pieces.push_back({cx, cy, nx, ny, len, fresh});
                total += len;
                fresh = false;
                cx = nx;
                cy = ny;
                break;
            }
            default: break;
        }
    }
    cairo_path_destroy(flat);
    cairo_new_path(cr);
    if (total <= 0) return;
    const double a = std::clamp(from, 0.0, 1.0) * total, b = std::clamp(to, 0.0, 1.0) * total;
    if (b <= a) return;
    double at = 0;
    bool drawing = false;
    for (const auto& p : pieces) {
        const double next = at + p.length;
        if (next > a && at < b && p.length > 0) {
            const double t0 = std::max(0.0, (a - at) / p.length), t1 = std::min(1.0, (b - at) / p.length);
            const double x0 = p.x0 + (p.x1 - p.x0) * t0, y0 = p.y0 + (p.y1 - p.y0) * t0;
            if (!drawing || p.starts || t0 > 0) cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, p.x0 + (p.x1 - p.x0) * t1, p.y0 + (p.y1 - p.y0) * t1);
            drawing = true;
        } else {
            drawing = false;
        }
        at = next;
    }
}

void drawShape(cairo_t* cr, const ShapeLayer& shape, double alpha) {
    if (!shape.path || shape.path->isEmpty()) return;
    if (shape.fillColor && shape.fillColor->alpha > 0) {
        addPath(cr, *shape.path);
        cairo_set_fill_rule(cr, shape.fillRule == ShapeLayer::FillRule::evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        setColor(cr, *shape.fillColor, alpha);
        cairo_fill(cr);
    }
    if (shape.strokeColor && shape.strokeColor->alpha > 0 && shape.lineWidth > 0) {
        addPath(cr, *shape.path);
        if (shape.strokeStart > 0 || shape.strokeEnd < 1) trimPath(cr, shape.strokeStart, shape.strokeEnd);
        cairo_set_line_width(cr, shape.lineWidth);
        cairo_set_line_cap(cr, shape.lineCap == ShapeLayer::LineCap::round    ? CAIRO_LINE_CAP_ROUND
                               : shape.lineCap == ShapeLayer::LineCap::square ? CAIRO_LINE_CAP_SQUARE
                                                                              : CAIRO_LINE_CAP_BUTT);
        cairo_set_line_join(cr, shape.lineJoin == ShapeLayer::LineJoin::round   ? CAIRO_LINE_JOIN_ROUND
                                : shape.lineJoin == ShapeLayer::LineJoin::bevel ? CAIRO_LINE_JOIN_BEVEL
                                                                                : CAIRO_LINE_JOIN_MITER);
        if (!shape.lineDashPattern.empty()) {
            cairo_set_dash(cr, shape.lineDashPattern.data(), static_cast<int>(shape.lineDashPattern.size()), shape.lineDashPhase);
        }
        setColor(cr, *shape.strokeColor, alpha);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    }
}

void drawGradient(cairo_t* cr, const GradientLayer& gradient, const Rect& local, double alpha) {
    if (gradient.colors.empty() || local.width() <= 0 || local.height() <= 0) return;
    cairo_pattern_t* pattern = nullptr;
    if (gradient.type == GradientLayer::Type::radial) {
        const double cx = gradient.startPoint.x * local.width(), cy = gradient.startPoint.y * local.height();
        const double r = std::hypot((gradient.endPoint.x - gradient.startPoint.x) * local.width(),
                                    (gradient.endPoint.y - gradient.startPoint.y) * local.height());
        pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, std::max(r, 1.0));
    } else {
        pattern = cairo_pattern_create_linear(gradient.startPoint.x * local.width(), gradient.startPoint.y * local.height(),
                                              gradient.endPoint.x * local.width(), gradient.endPoint.y * local.height());
    }
    const std::size_t n = gradient.colors.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double at = i < gradient.locations.size() ? gradient.locations[i]
                          : n == 1                      ? 0.0
                                                        : static_cast<double>(i) / static_cast<double>(n - 1);
        const auto& c = gradient.colors[i];
        cairo_pattern_add_color_stop_rgba(pattern, std::clamp(at, 0.0, 1.0), c.red, c.green, c.blue, c.alpha * alpha);
    }
    roundedRect(cr, local, gradient.cornerRadius, gradient.maskedCorners);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

void drawLayer(Canvas& canvas, const Layer& layer, double parentAlpha, int depth);

// What `paint` draws, through `mask` when there is one: each pixel keeps the share of its alpha
// that the mask layer's own drawing (its background, picture, shape, gradient, sublayers and
// border, at its opacity) covers there, and nothing shows where the mask draws nothing. The mask
// is laid out in the masked layer's coordinates, offset by `origin` (a view's bounds origin).
template <typename Paint>
void drawThroughMask(Canvas& canvas, const Layer* mask, Point origin, int depth, Paint&& paint) {
    if (!mask || depth > 32) {
        paint();
        return;
    }
    cairo_t* cr = canvas.cr;
    cairo_push_group(cr);
    paint();
    cairo_pattern_t* content = cairo_pop_group(cr);
    cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
    cairo_translate(cr, -origin.x, -origin.y);
    drawLayer(canvas, *mask, 1, depth + 1);
    cairo_pattern_t* coverage = cairo_pop_group(cr);
    cairo_save(cr);
    cairo_set_source(cr, content);
    cairo_mask(cr, coverage);
    cairo_restore(cr);
    cairo_pattern_destroy(coverage);
    cairo_pattern_destroy(content);
}

// A layer below a view's own: its background, picture, shape or gradient, its sublayers and its
// border, in its frame, cut by its mask.
void drawLayer(Canvas& canvas, const Layer& layer, double parentAlpha, int depth) {
    if (layer.isHidden || layer.opacity <= 0.01 || depth > 32) return;
    const Rect frame = layer.frame();
    if (!std::isfinite(frame.x()) || !std::isfinite(frame.y()) || !std::isfinite(frame.width()) ||
        !std::isfinite(frame.height())) {
        return;
    }
    const double alpha = parentAlpha * layer.opacity;
    cairo_t* cr = canvas.cr;
    cairo_save(cr);
    cairo_translate(cr, frame.x(), frame.y());
    if (!(layer.affineTransform == AffineTransform::identity())) {
        cairo_translate(cr, frame.width() / 2, frame.height() / 2);
        const auto& t = layer.affineTransform;
        cairo_matrix_t m{t.a, t.b, t.c, t.d, t.tx, t.ty};
        cairo_transform(cr, &m);
        cairo_translate(cr, -frame.width() / 2, -frame.height() / 2);
    }
    const Rect local{0, 0, frame.width(), frame.height()};
    const auto mask = layer.mask();
    drawThroughMask(canvas, mask.get(), Point{}, depth, [&] {
        cairo_save(cr);
        if (layer.backgroundColor && layer.backgroundColor->alpha > 0 && local.width() > 0 && local.height() > 0) {
            roundedRect(cr, local, layer.cornerRadius, layer.maskedCorners);
            setColor(cr, *layer.backgroundColor, alpha);
            cairo_fill(cr);
        }
        if (layer.masksToBounds && local.width() > 0 && local.height() > 0) {
            roundedRect(cr, local, layer.cornerRadius, layer.maskedCorners);
            cairo_clip(cr);
        }
        if (layer.contents && !layer.contents->isEmpty()) {
            const auto mode = layer.contentsGravity == "resizeAspectFill" ? ContentMode::scaleAspectFill
                              : layer.contentsGravity == "resizeAspect"   ? ContentMode::scaleAspectFit
                                                                          : ContentMode::scaleToFill;
            drawImage(canvas, *layer.contents, local, mode, alpha);
        }
        if (const auto* shape = dynamic_cast<const ShapeLayer*>(&layer)) drawShape(cr, *shape, alpha);
        if (const auto* gradient = dynamic_cast<const GradientLayer*>(&layer)) drawGradient(cr, *gradient, local, alpha);
        for (const auto& sub : layer.sublayers()) {
            if (sub) drawLayer(canvas, *sub, alpha, depth + 1);
        }
        if (layer.borderWidth > 0 && layer.borderColor) {
            const double w = layer.borderWidth;
            roundedRect(cr, local.insetBy(w / 2, w / 2), std::max(0.0, layer.cornerRadius - w / 2), layer.maskedCorners);
            cairo_set_line_width(cr, w);
            setColor(cr, *layer.borderColor, alpha);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    });
    cairo_restore(cr);
}

void drawView(Canvas& canvas, const View& view, double parentAlpha, const Rect& screen) {
    if (view.isHidden() || view.alpha() <= 0.01) return;
    double alpha = parentAlpha * view.alpha();
    if (auto controller = view.owningViewController()) {
        if (const auto* alert = dynamic_cast<const AlertController*>(controller.get())) {
            drawAlert(canvas, *alert, screen, view.tintColor(), alpha);
            return;
        }
        if (const auto* share = dynamic_cast<const ActivityViewController*>(controller.get()); share && &view == share->viewIfLoaded().get()) {
            drawActivitySheet(canvas, *share, view, screen, alpha);
            return;
        }
    }
    cairo_t* cr = canvas.cr;
    const Rect frame = view.frame();
    if (!std::isfinite(frame.x()) || !std::isfinite(frame.y()) || !std::isfinite(frame.width()) ||
        !std::isfinite(frame.height())) {
        return;
    }
    const Layer& layer = *view.layer();
    cairo_save(cr);
    cairo_translate(cr, frame.x(), frame.y());
    const auto t = view.transform();
    if (!(t == AffineTransform::identity())) {
        // A view's transform turns it about its centre.
        cairo_translate(cr, frame.width() / 2, frame.height() / 2);
        cairo_matrix_t m{t.a, t.b, t.c, t.d, t.tx, t.ty};
        cairo_transform(cr, &m);
        cairo_translate(cr, -frame.width() / 2, -frame.height() / 2);
    }
    const Rect local{0, 0, frame.width(), frame.height()};
    // A mask on the view's layer cuts all of it: shadow, background, content, subviews and border.
    const auto mask = layer.mask();
    drawThroughMask(canvas, mask.get(), view.bounds().origin, 0, [&] {
        if (layer.shadowColor && layer.shadowOpacity > 0 && view.backgroundColor()) {
            roundedRect(cr, local.offsetBy(layer.shadowOffset.width, layer.shadowOffset.height), layer.cornerRadius,
                        layer.maskedCorners);
            setColor(cr, *layer.shadowColor, alpha * layer.shadowOpacity * 0.5);
            cairo_fill(cr);
        }
        if (auto bg = view.backgroundColor()) {
            roundedRect(cr, local, layer.cornerRadius, layer.maskedCorners);
            setColor(cr, *bg, alpha);
            cairo_fill(cr);
        } else if (const auto* nav = dynamic_cast<const NavigationBar*>(&view)) {
            // The bar's background reaches up under the status bar.
            Rect under{local.x(), local.y() - std::max(0.0, frame.y()), local.width(), local.height() + std::max(0.0, frame.y())};
            drawBar(cr, under, nav->barTintColor, false, alpha);
        } else if (const auto* tabs = dynamic_cast<const TabBar*>(&view)) {
            drawBar(cr, local, tabs->barTintColor, true, alpha);
        } else if (const auto* toolbar = dynamic_cast<const Toolbar*>(&view)) {
            drawBar(cr, local, toolbar->barTintColor, false, alpha);
        }
        cairo_save(cr);
        if (view.clipsToBounds()) {
            roundedRect(cr, local, layer.cornerRadius, layer.maskedCorners);
            cairo_clip(cr);
        }
        // A view whose own layer is a shape or a gradient shows it under its content.
        if (const auto* shape = dynamic_cast<const ShapeLayer*>(&layer)) drawShape(cr, *shape, alpha);
        if (const auto* gradient = dynamic_cast<const GradientLayer*>(&layer)) drawGradient(cr, *gradient, local, alpha);
        drawContent(canvas, view, local, alpha);
        // The view's own sublayers: shapes, gradients and pictures (a camera's live picture, a
        // player's frame), each with its sublayers.
        // The layers of subviews are drawn with their views below.
        if (layer.sublayers().size() > view.subviews().size()) {
            std::vector<const Layer*> ofSubviews;
            for (const auto& sub : view.subviews())
                if (sub) ofSubviews.push_back(sub->layer().get());
            for (const auto& sub : layer.sublayers()) {
                if (!sub || std::find(ofSubviews.begin(), ofSubviews.end(), sub.get()) != ofSubviews.end()) continue;
                drawLayer(canvas, *sub, alpha, 0);
            }
        }
        const Rect bounds = view.bounds();
        cairo_translate(cr, -bounds.x(), -bounds.y());
        for (const auto& sub : view.subviews()) {
            if (sub) drawView(canvas, *sub, alpha, screen);
        }
        cairo_restore(cr);
        if (layer.borderWidth > 0 && layer.borderColor) {
            double w = layer.borderWidth;
            roundedRect(cr, local.insetBy(w / 2, w / 2), std::max(0.0, layer.cornerRadius - w / 2), layer.maskedCorners);
            cairo_set_line_width(cr, w);
            setColor(cr, *layer.borderColor, alpha);
            cairo_stroke(cr);
        }
    });
    cairo_restore(cr);
}

// The next-keyboard globe of the strip under the letters: a circle with its meridians and parallels.
void drawGlobe(cairo_t* cr, const Rect& box) {
    cairo_set_source_rgba(cr, 0.32, 0.33, 0.36, 1);
    traceGlobe(cr, box.midX(), box.midY(), std::min(box.width(), box.height()) * 0.32, 1.6);
}

// The dictation microphone: its capsule, the cradle under it and its foot.
void drawMicrophone(cairo_t* cr, const Rect& box) {
    const double cx = box.midX(), cy = box.midY();
    const double w = box.width() * 0.2, h = box.height() * 0.4;
    cairo_set_source_rgba(cr, 0.32, 0.33, 0.36, 1);
    roundedRect(cr, Rect{cx - w / 2, cy - h * 0.75, w, h}, w / 2);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.6);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy - h * 0.2, w * 0.95, 0, M_PI);
    cairo_move_to(cr, cx, cy - h * 0.2 + w * 0.95);
    cairo_line_to(cr, cx, cy + h * 0.55);
    cairo_stroke(cr);
}

// The phone's keys of the input being edited, over the keyboard's ground.
void drawKeyboard(Canvas& canvas, const Rect& frame, const ScreenRenderOptions& options) {
    cairo_t* cr = canvas.cr;
    cairo_rectangle(cr, frame.x(), frame.y(), frame.width(), frame.height());
    cairo_set_source_rgba(cr, 0.82, 0.83, 0.86, 1);
    cairo_fill(cr);
    const KeyboardKeyTexts& texts =
        options.keyboardLanguage.empty() ? KeyboardKeyTexts::current() : KeyboardKeyTexts::forLanguage(options.keyboardLanguage);
    const bool pad = KeyboardKeys::isPad(options.keyboardType);
    for (const auto& key : KeyboardKeys::layout(options.keyboardType, frame, texts, options.decimalSeparator, options.returnKeyType)) {
        using Style = KeyboardKey::Style;
        if (key.style == Style::globe) {
            drawGlobe(cr, key.frame);
            continue;
        }
        if (key.style == Style::dictation) {
            drawMicrophone(cr, key.frame);
            continue;
        }
        if (key.style != Style::plain) {
            // A key stands on a thin shadow, as the phone draws it.
            roundedRect(cr, key.frame.offsetBy(0, 1), 5);
            cairo_set_source_rgba(cr, 0.54, 0.55, 0.58, 1);
            cairo_fill(cr);
            roundedRect(cr, key.frame, 5);
            if (key.style == Style::character) cairo_set_source_rgba(cr, 1, 1, 1, 1);
            else if (key.style == Style::action) cairo_set_source_rgba(cr, 0, 0.48, 1, 1);
            else cairo_set_source_rgba(cr, 0.67, 0.69, 0.73, 1);
            cairo_fill(cr);
        }
        const bool word = key.label.size() > 3 && key.label != KeyboardKeys::deleteLabel;
        const double size = pad ? (key.letters.empty() && key.style == Style::plain ? 22 : 25)
                                : (key.style == Style::function || key.style == Style::action || word ? 16 : 22);
        TextStyle style{Font::systemFont(size), key.style == Style::action ? Color::whiteColor() : Color::label(),
                        TextAlignment::center, 1};
        style.minimumScaleFactor = 0.5;
        if (key.letters.empty()) {
            drawText(canvas, key.label, style, key.frame, 1);
            continue;
        }
        // A pad's digit over its letters.
        const double h = key.frame.height();
        drawText(canvas, key.label, style, Rect{key.frame.x(), key.frame.y() + h * 0.04, key.frame.width(), h * 0.62}, 1);
        TextStyle small{Font::boldSystemFont(10), Color::label(), TextAlignment::center, 1};
        drawText(canvas, key.letters, small, Rect{key.frame.x(), key.frame.y() + h * 0.6, key.frame.width(), h * 0.3}, 1);
    }
}

}  // namespace

Size measureText(const std::string& text, const Font& font, double maxWidth, int numberOfLines, double lineSpacing) {
    if (text.empty()) return Size{0, 0};
    useRegisteredFaces();
    auto layout = makeLayout(measuringContext(), text, font, maxWidth, numberOfLines, 0, lineSpacing);
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout.get(), &ink, &logical);
    return Size{std::ceil(static_cast<double>(logical.width) / PANGO_SCALE),
                std::ceil(static_cast<double>(logical.height) / PANGO_SCALE)};
}

Size measureAttributedText(const AttributedString& text, const Font& font, double maxWidth, int numberOfLines,
                           double lineSpacing) {
    if (text.string().empty()) return Size{0, 0};
    useRegisteredFaces();
    const TextRuns runs{&text, 1, false, 1};
    auto layout = makeLayout(measuringContext(), text.string(), font, maxWidth, numberOfLines, 0, lineSpacing, &runs);
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout.get(), &ink, &logical);
    return Size{std::ceil(static_cast<double>(logical.width) / PANGO_SCALE),
                std::ceil(static_cast<double>(logical.height) / PANGO_SCALE)};
}

Image renderScreen(const View& root, const ScreenRenderOptions& options) {
    useRegisteredFaces();
    double scale = options.scale > 0 && std::isfinite(options.scale) ? std::min(options.scale, 4.0) : 1;
    Rect frame = root.frame();
    double w = std::isfinite(frame.width()) ? std::clamp(frame.width() * scale, 1.0, kMaxPixels) : 1;
    double h = std::isfinite(frame.height()) ? std::clamp(frame.height() * scale, 1.0, kMaxPixels) : 1;
    int pw = static_cast<int>(std::lround(w)), ph = static_cast<int>(std::lround(h));
    // The picture's own pixels are the surface drawn on, turned from cairo's premultiplied ARGB to
    // RGBA where they stand afterwards: no second buffer of the whole picture.
    Image image;
    image.pixelWidth = pw;
    image.pixelHeight = ph;
    image.scale = scale;
    image.rgba.resize(static_cast<std::size_t>(pw) * ph * 4);
    const int stride = pw * 4;
    cairo_surface_t* surface =
        cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, pw) == stride
            ? cairo_image_surface_create_for_data(image.rgba.data(), CAIRO_FORMAT_ARGB32, pw, ph, stride)
            : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    const bool inPlace = cairo_image_surface_get_data(surface) == image.rgba.data();
    cairo_t* cr = cairo_create(surface);
    PangoFontMap* fontMap = pango_cairo_font_map_get_default();
    PangoContext* pango = pango_font_map_create_context(fontMap);
    // One point is one unit before scaling: font sizes are in points, as the views give them.
    pango_cairo_context_set_resolution(pango, 72);
    useUnhintedMetrics(pango);
    pango_cairo_context_set_shape_renderer(pango, renderAttachment, pango, nullptr);
    Canvas canvas{cr, pango, &options};
    if (!options.clearBackground) {
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_paint(cr);
    }
    cairo_scale(cr, scale, scale);
    pango_cairo_update_context(cr, pango);
    Rect screen{0, 0, frame.width(), frame.height()};
    // The root stands at the picture's origin.
    cairo_translate(cr, -frame.x(), -frame.y());
    drawView(canvas, root, 1, screen.offsetBy(frame.x(), frame.y()));
    cairo_identity_matrix(cr);
    cairo_scale(cr, scale, scale);
    if (options.keyboardFrame) drawKeyboard(canvas, *options.keyboardFrame, options);
    cairo_surface_flush(surface);
    g_object_unref(pango);
    cairo_destroy(cr);
    // Drawn on the picture's own pixels: cairo lets go of them before they are turned.
    if (inPlace) cairo_surface_finish(surface);

    const unsigned char* data = inPlace ? image.rgba.data() : cairo_image_surface_get_data(surface);
    const int dataStride = inPlace ? stride : cairo_image_surface_get_stride(surface);
    if (!data) {
        cairo_surface_destroy(surface);
        return image;
    }
    for (int y = 0; y < ph; ++y) {
        for (int x = 0; x < pw; ++x) {
            std::uint32_t px;
            std::memcpy(&px, data + static_cast<std::size_t>(y) * dataStride + x * 4, 4);
            unsigned a = px >> 24;
            auto un = [a](unsigned v) { return static_cast<std::uint8_t>(a ? std::min(255u, v * 255 / a) : 0); };
            auto* out = &image.rgba[(static_cast<std::size_t>(y) * pw + x) * 4];
            out[0] = un((px >> 16) & 0xff);
            out[1] = un((px >> 8) & 0xff);
            out[2] = un(px & 0xff);
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    cairo_surface_destroy(surface);
    return image;
}

}  // namespace sdk::drawing
