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
TextMeasurement::Measurer& installed() {
    static TextMeasurement::Measurer m;
    return m;
}

// Shaped measurements kept by text, face, size, weight, width and line count: a screen measures
// the same texts on every layout pass, and shaping them again each time is what a pass costs.
class MeasurementCache {
public:
    static constexpr std::size_t capacity = 8192;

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

std::size_t characters(const std::string& s) {
    std::size_t n = 0;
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
    if (!m) return estimate(text, font, maxWidth, numberOfLines, lineSpacing);
    std::string key = cacheKey(text, font, maxWidth, numberOfLines, lineSpacing);
    if (auto kept = cache().find(key)) return *kept;
    Size size = m(text, font, maxWidth, numberOfLines, lineSpacing);
    cache().store(std::move(key), size);
    return size;
}

void TextMeasurement::setMeasurer(Measurer measurer) {
    installed() = std::move(measurer);
    cache().clear();
}

std::size_t TextMeasurement::cachedMeasurements() { return cache().size(); }

bool TextMeasurement::hasShapingMeasurer() { return static_cast<bool>(installed()); }

Size TextMeasurement::estimate(const std::string& text, const Font& font, double maxWidth, int numberOfLines,
                              double lineSpacing) {
    if (text.empty()) return Size{0, 0};
    double em = font.pointSize * 0.55;
    double widest = 0;
    std::size_t lines = 0;
    std::size_t start = 0;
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
    if (numberOfLines > 0) lines = std::min<std::size_t>(lines, static_cast<std::size_t>(numberOfLines));
    const double between = lines > 1 && lineSpacing > 0 && std::isfinite(lineSpacing)
                               ? static_cast<double>(lines - 1) * lineSpacing
                               : 0;
    return Size{std::ceil(widest), std::ceil(static_cast<double>(lines) * font.pointSize * 1.2 + between)};
}

}  // namespace sdk
