// ZVVisorPainter.cpp — the picture resampled onto the canvas, then each text's lines laid out
// word by word with the face's advances and kerning and drawn glyph by glyph in its colour.
#include "features/content/visor/ZVVisorPainter.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>

#include <sdk/ui/FontFace.h>

namespace Zadovov::zv_visor_painter {

namespace {

constexpr double kMaxPixels = 4096;  // a side longer than this is cut, as the screen's pictures cut it

// The file and face index the font library picks for the font, as the screens' text picks it:
// the font manager reads the font's name, a registered face is its own file, and any other
// face is the font library's best match for the family, weight and slant.
std::pair<std::string, int> fontFile(const sdk::Font& font) {
    const sdk::FontQuery query = sdk::FontManager::query(font);
    if (!query.file.empty()) return {query.file, 0};
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), &FcPatternDestroy);
    if (!pattern) return {};
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(query.family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(query.weight));
    if (query.italic) FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ITALIC);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(FcFontMatch(nullptr, pattern.get(), &result),
                                                                  &FcPatternDestroy);
    if (!match) return {};
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return {};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return {reinterpret_cast<const char*>(file), index};
}

// The code points of UTF-8 text; a malformed byte stands for itself as U+FFFD.
std::vector<char32_t> codePoints(const std::string& text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        char32_t c = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto n = static_cast<unsigned char>(text[i + k]);
            if ((n & 0xC0) != 0x80) valid = false;
            else c = (c << 6) | (n & 0x3F);
        }
        if (!valid) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(c);
        i += length;
    }
    return out;
}

struct Faces {
    FT_Library library = nullptr;
    std::map<std::pair<std::string, int>, FT_Face> open;

    Faces() {
        if (FT_Init_FreeType(&library) != 0) library = nullptr;
    }
    ~Faces() {
        for (auto& [_, face] : open) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;

    FT_Face face(const sdk::Font& font) {
        if (!library) return nullptr;
        auto file = fontFile(font);
        if (file.first.empty()) return nullptr;
        if (auto found = open.find(file); found != open.end()) return found->second;
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.first.c_str(), file.second, &face) != 0) face = nullptr;
        open[file] = face;
        return face;
    }
};

// One glyph of a laid-out line: where the pen stands before it, in pixels from the line's start.
struct Placed {
    FT_UInt glyph;
    double x;
};

struct Line {
    std::vector<Placed> glyphs;
    double width = 0;
};

// The pixels' advance of a glyph at the face's current size, unhinted.
double advanceOf(FT_Face face, FT_UInt glyph) {
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return 0;
    return face->glyph->linearHoriAdvance / 65536.0;
}

double kerningOf(FT_Face face, FT_UInt left, FT_UInt right) {
    if (!FT_HAS_KERNING(face) || !left || !right) return 0;
    FT_Vector k{};
    if (FT_Get_Kerning(face, left, right, FT_KERNING_UNFITTED, &k) != 0) return 0;
    return k.x / 64.0;
}

// The text's lines within `width` pixels: broken between words, a word wider than a whole line
// broken between its characters, and at every line break of the text.
std::vector<Line> layout(FT_Face face, const std::vector<char32_t>& text, double width) {
    std::vector<Line> lines(1);
    auto append = [&](Line& line, const std::vector<char32_t>& word) {
        for (char32_t c : word) {
            const FT_UInt glyph = FT_Get_Char_Index(face, c);
            const double kern = line.glyphs.empty() ? 0 : kerningOf(face, line.glyphs.back().glyph, glyph);
            line.width += kern;
            line.glyphs.push_back({glyph, line.width});
            line.width += advanceOf(face, glyph);
        }
    };
    auto measure = [&](const std::vector<char32_t>& word, FT_UInt previous) {
        double w = 0;
        for (char32_t c : word) {
            const FT_UInt glyph = FT_Get_Char_Index(face, c);
            w += kerningOf(face, previous, glyph) + advanceOf(face, glyph);
            previous = glyph;
        }
        return w;
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == U'\n') {
            lines.emplace_back();
            ++i;
            continue;
        }
        // A word with the spaces before it.
        std::vector<char32_t> word;
        while (i < text.size() && text[i] == U' ') word.push_back(text[i++]);
        while (i < text.size() && text[i] != U' ' && text[i] != U'\n') word.push_back(text[i++]);
        Line& line = lines.back();
        const FT_UInt previous = line.glyphs.empty() ? 0 : line.glyphs.back().glyph;
        if (line.width + measure(word, previous) <= width + 0.5) {
            append(line, word);
            continue;
        }
        // On a new line the spaces that led to the word are left out; a word wider than a whole
        // line starts one of its own and is broken between its characters.
        std::vector<char32_t> bare(std::find_if(word.begin(), word.end(), [](char32_t c) { return c != U' '; }),
                                   word.end());
        if (!line.glyphs.empty()) lines.emplace_back();
        if (measure(bare, 0) <= width + 0.5) {
            append(lines.back(), bare);
            continue;
        }
        for (char32_t c : bare) {
            const std::vector<char32_t> one{c};
            Line& current = lines.back();
            if (!current.glyphs.empty() &&
                current.width + measure(one, current.glyphs.back().glyph) > width + 0.5)
                lines.emplace_back();
            append(lines.back(), one);
        }
    }
    // A line's trailing spaces take no room in its alignment.
    if (const FT_UInt space = FT_Get_Char_Index(face, U' ')) {
        for (auto& line : lines) {
            while (!line.glyphs.empty() && line.glyphs.back().glyph == space) {
                line.width = line.glyphs.back().x;
                line.glyphs.pop_back();
            }
        }
    }
    return lines;
}

struct Canvas {
    std::uint8_t* pixels;
    int width;
    int height;
};

// Straight-alpha colour laid over the pixel with `coverage` (0...1).
void blend(Canvas& canvas, int x, int y, const sdk::Color& color, double coverage) {
    if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height || coverage <= 0) return;
    auto* p = canvas.pixels + (static_cast<std::size_t>(y) * canvas.width + x) * 4;
    const double a = std::clamp(color.alpha, 0.0, 1.0) * coverage;
    const double below = p[3] / 255.0;
    const double out = a + below * (1 - a);
    if (out <= 0) return;
    const double rgb[3] = {color.red, color.green, color.blue};
    for (int k = 0; k < 3; ++k) {
        const double v = (std::clamp(rgb[k], 0.0, 1.0) * 255 * a + p[k] * below * (1 - a)) / out;
        p[k] = static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 255.0)));
    }
    p[3] = static_cast<std::uint8_t>(std::lround(out * 255));
}

void drawText(Canvas& canvas, Faces& faces, const PaintedText& text, double scale) {
    if (text.text.empty() || text.frame.width() <= 0 || text.frame.height() <= 0) return;
    FT_Face face = faces.face(text.font);
    if (!face) return;
    const double pixelSize = std::max(1.0, text.font.pointSize) * scale;
    if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(pixelSize * 64)), 72, 72) != 0) return;
    const double boxX = text.frame.x() * scale, boxY = text.frame.y() * scale;
    const double boxW = text.frame.width() * scale, boxH = text.frame.height() * scale;
    const auto lines = layout(face, codePoints(text.text), boxW);
    const double em = face->units_per_EM > 0 ? face->units_per_EM : 2048;
    const double ascent = face->ascender * pixelSize / em;
    const double lineHeight = (face->ascender - face->descender) * pixelSize / em;
    const double total = lineHeight * static_cast<double>(lines.size());
    // The lines stand centred in their box from top to bottom; ascenders and descenders may reach
    // a little past a tight box, and nothing further.
    const double top = boxY + std::max(0.0, (boxH - total) / 2);
    const int clipLeft = static_cast<int>(std::floor(boxX - scale)), clipRight = static_cast<int>(std::ceil(boxX + boxW + scale));
    const int clipTop = static_cast<int>(std::floor(boxY - 2 * scale)), clipBottom = static_cast<int>(std::ceil(boxY + boxH + 2 * scale));
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const auto& line = lines[n];
        double x = boxX;
        switch (text.alignment) {
            case sdk::TextAlignment::center: x += (boxW - line.width) / 2; break;
            case sdk::TextAlignment::right: x += boxW - line.width; break;
            default: break;
        }
        const double baseline = top + lineHeight * static_cast<double>(n) + ascent;
        for (const auto& placed : line.glyphs) {
            if (FT_Load_Glyph(face, placed.glyph, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) continue;
            const FT_GlyphSlot slot = face->glyph;
            const FT_Bitmap& bitmap = slot->bitmap;
            if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || !bitmap.buffer) continue;
            const int left = static_cast<int>(std::lround(x + placed.x)) + slot->bitmap_left;
            const int rowTop = static_cast<int>(std::lround(baseline)) - slot->bitmap_top;
            const double levels = bitmap.num_grays > 1 ? bitmap.num_grays - 1 : 255;
            for (unsigned row = 0; row < bitmap.rows; ++row) {
                const int py = rowTop + static_cast<int>(row);
                if (py < clipTop || py >= clipBottom) continue;
                const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
                for (unsigned column = 0; column < bitmap.width; ++column) {
                    const int px = left + static_cast<int>(column);
                    if (px < clipLeft || px >= clipRight || !source[column]) continue;
                    blend(canvas, px, py, text.color, source[column] / levels);
                }
            }
        }
    }
}

// A picture's pixel laid over white (the canvas's ground), by its straight alpha.
void overWhite(std::uint8_t* out, const std::uint8_t* in) {
    const unsigned a = in[3];
    for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>((in[c] * a + 255 * (255 - a) + 127) / 255);
    out[3] = 255;
}

// The picture stretched over the canvas (bilinear; its own pixels when the sizes agree), laid
// over the white the canvas starts as.
void drawPicture(Canvas& canvas, const sdk::Image& picture) {
    const int sw = picture.pixelWidth, sh = picture.pixelHeight;
    if (sw <= 0 || sh <= 0 || picture.rgba.size() < static_cast<std::size_t>(sw) * sh * 4) return;
    const std::uint8_t* source = picture.rgba.data();
    if (sw == canvas.width && sh == canvas.height) {
        const std::size_t count = static_cast<std::size_t>(sw) * sh;
        for (std::size_t i = 0; i < count; ++i) overWhite(canvas.pixels + i * 4, source + i * 4);
        return;
    }
    // Where each column and row of the canvas samples the picture, and how much of the next one
    // it takes (in 256ths).
    struct Tap {
        int first, second;
        unsigned share;
    };
    auto taps = [](int to, int from) {
        std::vector<Tap> out(static_cast<std::size_t>(to));
        const double step = static_cast<double>(from) / to;
        for (int i = 0; i < to; ++i) {
            const double at = std::clamp((i + 0.5) * step - 0.5, 0.0, from - 1.0);
            const int first = static_cast<int>(at);
            out[static_cast<std::size_t>(i)] = {first, std::min(first + 1, from - 1),
                                                static_cast<unsigned>(std::lround((at - first) * 256))};
        }
        return out;
    };
    const auto columns = taps(canvas.width, sw), rows = taps(canvas.height, sh);
    for (int y = 0; y < canvas.height; ++y) {
        const Tap& row = rows[static_cast<std::size_t>(y)];
        const std::uint8_t* upper = source + static_cast<std::size_t>(row.first) * sw * 4;
        const std::uint8_t* lower = source + static_cast<std::size_t>(row.second) * sw * 4;
        for (int x = 0; x < canvas.width; ++x) {
            const Tap& column = columns[static_cast<std::size_t>(x)];
            const std::uint8_t* q[4] = {upper + column.first * 4, upper + column.second * 4, lower + column.first * 4,
                                        lower + column.second * 4};
            const unsigned w[4] = {(256 - column.share) * (256 - row.share), column.share * (256 - row.share),
                                   (256 - column.share) * row.share, column.share * row.share};
            // Premultiplied while mixed, so that clear pixels lend no colour to their neighbours.
            std::uint64_t alpha = 0, rgb[3] = {0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                const std::uint64_t a = std::uint64_t{q[k][3]} * w[k];
                alpha += a;
                for (int c = 0; c < 3; ++c) rgb[c] += q[k][c] * a;
            }
            // Sums are in 255 * 65536ths.
            auto* p = canvas.pixels + (static_cast<std::size_t>(y) * canvas.width + x) * 4;
            const std::uint64_t whole = std::uint64_t{255} * 65536;
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<std::uint8_t>(
                    std::min<std::uint64_t>(255, (rgb[c] + 255 * (whole - alpha) + whole / 2) / whole));
            p[3] = 255;
        }
    }
}

}  // namespace

sdk::Image paint(const sdk::Image& picture, sdk::Size size, double scale, const std::vector<PaintedText>& texts) {
    sdk::Image image;
    if (!(scale > 0) || !std::isfinite(scale) || !(size.width > 0) || !(size.height > 0) || !std::isfinite(size.width) ||
        !std::isfinite(size.height))
        return image;
    scale = std::min(scale, 4.0);
    const int width = static_cast<int>(std::lround(std::clamp(size.width * scale, 1.0, kMaxPixels)));
    const int height = static_cast<int>(std::lround(std::clamp(size.height * scale, 1.0, kMaxPixels)));
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 255);
    Canvas canvas{pixels.data(), width, height};
    drawPicture(canvas, picture);
    {
        Faces faces;  // opened for this picture only
        for (const auto& text : texts) drawText(canvas, faces, text, scale);
    }
    image.pixelWidth = width;
    image.pixelHeight = height;
    image.scale = scale;
    image.rgba = std::move(pixels);
    return image;
}

}  // namespace Zadovov::zv_visor_painter
