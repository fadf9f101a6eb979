// TextMeasurement.cpp — the installed text measurer and the estimate used without one.
#include <sdk/ui/TextMeasurement.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>
#include <optional>

namespace sdk {

namespace {
// Holds an empty function until setMeasurer is called, which the measuring code takes as the sign
// to estimate.
TextMeasurement::Measurer& installed() {
    static auto* m = new TextMeasurement::Measurer();
    return *m;
}

TextMeasurement::AttributedMeasurer& installedAttributed() {
    static auto* m = new TextMeasurement::AttributedMeasurer();
    return *m;
}

// Shaped measurements kept by text, face, size, weight, width and line count: a screen measures
// the same texts on every layout pass, and shaping them again each time is what a pass costs.
class MeasurementCache {
public:
    static constexpr std::size_t capacity = 8192;

    // Returns a copy, so the result stays valid after the lock is released and another thread
    // clears the map.
    std::optional<Size> find(const std::string& key) {
        std::lock_guard lock(mutex_);
        auto it = sizes_.find(key);
        if (it == sizes_.end()) return std::nullopt;
        return it->second;
    }
    void store(std::string key, Size size) {
        std::lock_guard lock(mutex_);
        // Past its capacity the cache starts again rather than grow without end.
        if (sizes_.size() >= capacity) sizes_.clear();
        // emplace keeps an existing entry, so when two threads measure the same text at once the
        // first stored size stays.
        sizes_.emplace(std::move(key), size);
    }
    void clear() {
        std::lock_guard lock(mutex_);
        sizes_.clear();
    }
    std::size_t size() {
        std::lock_guard lock(mutex_);
        return sizes_.size();
    }

private:
    std::mutex mutex_;
    std::unordered_map<std::string, Size> sizes_;
};

MeasurementCache& cache() {
    static auto* c = new MeasurementCache();
    return *c;
}

// Separators keep neighbouring numbers apart, so 1 then 12 cannot read as 11 then 2.
// std::to_string writes six decimals, so widths of 100 and 100.0000001 share an entry. Widths of
// zero or less both mean no limit and share one too.
std::string cacheKey(const std::string& text, const Font& font, double maxWidth, int numberOfLines,
                     double lineSpacing) {
    std::string key;
    key.reserve(text.size() + font.name.size() + 48);
    key += font.name;
    key += '\x1f';
    key += std::to_string(font.pointSize);
    key += '\x1f';
    key += std::to_string(static_cast<int>(font.weight));
    key += '\x1f';
    key += std::to_string(maxWidth > 0 ? maxWidth : 0);
    key += '\x1f';
    key += std::to_string(numberOfLines);
    key += '\x1f';
    key += std::to_string(lineSpacing);
    key += '\x1f';
    key += text;
    return key;
}

// Whether a range sets what changes the text's size: its own font, a kern or a baseline offset.
bool sizes(const TextAttributes& a) {
    // A kern or baseline offset set to 0 counts as unset, so such a run does not force the
    // attributed path.
    return a.font || (a.kern && *a.kern != 0) || (a.baselineOffset && *a.baselineOffset != 0);
}

bool changesSize(const AttributedString& text) {
    for (const auto& run : text.runs()) {
        if (sizes(run.attributes)) return true;
    }
    return false;
}

// The plain key, after the ranges that size the text (a mark first keeps it apart from any
// plain text's key).
std::string attributedCacheKey(const AttributedString& text, const Font& font, double maxWidth, int numberOfLines,
                               double lineSpacing) {
    std::string key = "\x1e";
    for (const auto& run : text.runs()) {
        const auto& a = run.attributes;
        // Runs that change only colours or links stay out of the key, so recolouring a text reuses
        // its measured size.
        if (!sizes(a)) continue;
        key += std::to_string(run.range.location);
        key += ',';
        key += std::to_string(run.range.length);
        if (a.font) {
            key += ',';
            key += a.font->name;
            key += ',';
            key += std::to_string(a.font->pointSize);
            key += ',';
            key += std::to_string(static_cast<int>(a.font->weight));
        }
        key += ',';
        key += std::to_string(a.kern.value_or(0));
        key += ',';
        key += std::to_string(a.baselineOffset.value_or(0));
        key += '\x1e';
    }
    key += cacheKey(text.string(), font, maxWidth, numberOfLines, lineSpacing);
    return key;
}

std::size_t characters(const std::string& s) {
    std::size_t n = 0;
    // Adds 1 for a byte that is not a UTF-8 continuation byte, which counts code points.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}
}  // namespace

Size TextMeasurement::measure(const std::string& text, const Font& font, double maxWidth, int numberOfLines,
                             double lineSpacing) {
    if (text.empty()) return Size{0, 0};
    // A spacing that is no number or less than none sets the lines as they come.
    if (!(lineSpacing > 0) || !std::isfinite(lineSpacing)) lineSpacing = 0;
    auto& m = installed();
    // Estimates are not cached, so an entry made here comes from the installed measurer.
    if (!m) return estimate(text, font, maxWidth, numberOfLines, lineSpacing);
    std::string key = cacheKey(text, font, maxWidth, numberOfLines, lineSpacing);
    if (auto kept = cache().find(key)) return *kept;
    // Runs outside the cache's lock, so a slow measurement does not hold up other threads'
    // lookups.
    Size size = m(text, font, maxWidth, numberOfLines, lineSpacing);
    cache().store(std::move(key), size);
    return size;
}

Size TextMeasurement::measure(const AttributedString& text, const Font& font, double maxWidth, int numberOfLines,
                             double lineSpacing) {
    if (text.string().empty()) return Size{0, 0};
    // Text whose runs do not affect its size takes the plain path and shares that path's cache
    // entries.
    if (!changesSize(text)) return measure(text.string(), font, maxWidth, numberOfLines, lineSpacing);
    if (!(lineSpacing > 0) || !std::isfinite(lineSpacing)) lineSpacing = 0;
    auto& m = installedAttributed();
    if (!m) {
        // With only a plain measurer installed, the text is shaped in the base font and its runs
        // are ignored. The estimate serves when neither measurer exists.
        if (installed()) return measure(text.string(), font, maxWidth, numberOfLines, lineSpacing);
        return estimate(text, font, maxWidth, numberOfLines, lineSpacing);
    }
    std::string key = attributedCacheKey(text, font, maxWidth, numberOfLines, lineSpacing);
    if (auto kept = cache().find(key)) return *kept;
    Size size = m(text, font, maxWidth, numberOfLines, lineSpacing);
    cache().store(std::move(key), size);
    return size;
}

void TextMeasurement::setMeasurer(Measurer measurer, AttributedMeasurer attributed) {
    installed() = std::move(measurer);
    installedAttributed() = std::move(attributed);
    // Kept sizes came from the previous measurers and would otherwise go on being returned for the
    // same keys.
    cache().clear();
}

std::size_t TextMeasurement::cachedMeasurements() { return cache().size(); }

bool TextMeasurement::hasShapingMeasurer() { return static_cast<bool>(installed()); }

// Takes a character as 0.55 of the point size wide and a line as 1.2 of it high. At size 10,
// "hello world" is 11 × 5.5 = 60.5 wide; a limit of 40 gives 2 lines, a width of 40 and a height
// of 24.
Size TextMeasurement::estimate(const std::string& text, const Font& font, double maxWidth, int numberOfLines,
                              double lineSpacing) {
    if (text.empty()) return Size{0, 0};
    double em = font.pointSize * 0.55;
    double widest = 0;
    std::size_t lines = 0;
    std::size_t start = 0;
    // The comparison includes the text's size, so a trailing newline adds an empty last line:
    // "a\n" counts as two.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        double w = static_cast<double>(characters(text.substr(start, end - start))) * em;
        if (maxWidth > 0 && w > maxWidth) {
            lines += static_cast<std::size_t>(std::ceil(w / maxWidth));
            widest = maxWidth;
        } else {
            lines += 1;
            widest = std::max(widest, w);
        }
        start = end + 1;
    }
    // Limits the height only; the width still reflects the lines that were cut.
    if (numberOfLines > 0) lines = std::min<std::size_t>(lines, static_cast<std::size_t>(numberOfLines));
    const double between = lines > 1 && lineSpacing > 0 && std::isfinite(lineSpacing)
                               ? static_cast<double>(lines - 1) * lineSpacing
                               : 0;
    return Size{std::ceil(widest), std::ceil(static_cast<double>(lines) * font.pointSize * 1.2 + between)};
}

// Places characters one by one, because size and kern can change within a line. Lines break
// between characters, not words.
Size TextMeasurement::estimate(const AttributedString& text, const Font& font, double maxWidth, int numberOfLines,
                              double lineSpacing) {
    const std::string& s = text.string();
    if (s.empty()) return Size{0, 0};
    struct Line {
        double width = 0;
        double size = 0;  // the largest size on the line
    };
    std::vector<Line> lines;
    Line line;
    std::size_t unit = 0;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char lead = static_cast<unsigned char>(s[i]);
        const std::size_t bytes = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // attributes() is indexed in UTF-16 units while the loop moves in bytes, so both positions
        // advance together. A four-byte character moves them by 2 and 4.
        const std::size_t units = bytes == 4 ? 2 : 1;
        const TextAttributes a = text.attributes(unit);
        i += bytes;
        unit += units;
        if (lead == '\n') {
            lines.push_back(line);
            line = Line{};
            continue;
        }
        // A font size that is zero, negative or not finite falls back to the base font's size.
        const double size = a.font && a.font->pointSize > 0 && std::isfinite(a.font->pointSize) ? a.font->pointSize
                                                                                              : font.pointSize;
        const double kern = a.kern && std::isfinite(*a.kern) ? *a.kern : 0;
        // A strongly negative kern narrows a character to 0 at the least, so a line's width does
        // not shrink.
        const double w = std::max(0.0, size * 0.55 + kern);
        // Requiring some width on the line lets a character wider than the limit stand alone
        // instead of leaving an empty line before it. At size 10 with a limit of 12, two
        // characters make 11 and the third starts a new line.
        if (maxWidth > 0 && line.width > 0 && line.width + w > maxWidth) {
            lines.push_back(line);
            line = Line{};
        }
        line.width += w;
        line.size = std::max(line.size, size);
    }
    // Adds the last line even when it is empty, so a trailing newline counts here as it does in
    // the plain estimate.
    lines.push_back(line);
    if (numberOfLines > 0 && lines.size() > static_cast<std::size_t>(numberOfLines))
        lines.resize(static_cast<std::size_t>(numberOfLines));
    double widest = 0, height = 0;
    for (const auto& l : lines) {
        widest = std::max(widest, maxWidth > 0 ? std::min(l.width, maxWidth) : l.width);
        // An empty line has no size of its own and takes the base font's height.
        height += (l.size > 0 ? l.size : font.pointSize) * 1.2;
    }
    if (lines.size() > 1 && lineSpacing > 0 && std::isfinite(lineSpacing))
        height += static_cast<double>(lines.size() - 1) * lineSpacing;
    return Size{std::ceil(widest), std::ceil(height)};
}

}  // namespace sdk
