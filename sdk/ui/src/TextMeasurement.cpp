// TextMeasurement.cpp — the installed text measurer and the estimate used without one.
#include <sdk/ui/TextMeasurement.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace sdk {

namespace {
TextMeasurement::Measurer& installed() {
    static TextMeasurement::Measurer m;
    return m;
}

std::size_t characters(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}
}  // namespace

Size TextMeasurement::measure(const std::string& text, const Font& font, double maxWidth, int numberOfLines) {
    if (text.empty()) return Size{0, 0};
    if (auto& m = installed()) return m(text, font, maxWidth, numberOfLines);
    return estimate(text, font, maxWidth, numberOfLines);
}

void TextMeasurement::setMeasurer(Measurer measurer) { installed() = std::move(measurer); }

bool TextMeasurement::hasShapingMeasurer() { return static_cast<bool>(installed()); }

Size TextMeasurement::estimate(const std::string& text, const Font& font, double maxWidth, int numberOfLines) {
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
    return Size{std::ceil(widest), std::ceil(static_cast<double>(lines) * font.pointSize * 1.2)};
}

}  // namespace sdk
