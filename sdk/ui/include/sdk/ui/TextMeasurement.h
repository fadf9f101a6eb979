// TextMeasurement.h — how much room a text takes in a font: what labels, buttons and fields tell
// the layout pass. The screen pictures' drawing library installs its own shaping measurer; until
// then an estimate from character counts stands in.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include <sdk/ui/Font.h>
#include <sdk/ui/Geometry.h>
#include <sdk/ui/Text.h>

namespace sdk {

class TextMeasurement {
public:
    // The size of `text` set in `font`, wrapped at `maxWidth` (<= 0: no wrapping) and cut after
    // `numberOfLines` lines (0: no limit), with `lineSpacing` points between each two of its lines
    // (none after the last).
    using Measurer = std::function<Size(const std::string& text, const Font& font, double maxWidth, int numberOfLines,
                                        double lineSpacing)>;

    // The same for an attributed text, whose ranges may name their own font, kern and baseline
    // offset (`font` sets the rest).
    using AttributedMeasurer = std::function<Size(const AttributedString& text, const Font& font, double maxWidth,
                                                  int numberOfLines, double lineSpacing)>;

    static Size measure(const std::string& text, const Font& font, double maxWidth = 0, int numberOfLines = 0,
                        double lineSpacing = 0);
    // An attributed text: measured as its plain string when no range changes its size (colours,
    // lines and links do not); else by the attributed measurer, or the estimate with each
    // range's size when there is no measurer at all.
    static Size measure(const AttributedString& text, const Font& font, double maxWidth = 0, int numberOfLines = 0,
                        double lineSpacing = 0);
    // Replaces the measurers for the process (nullptr: the estimate again; a plain measurer
    // without an attributed one measures attributed texts as their string). Main thread only.
    static void setMeasurer(Measurer measurer, AttributedMeasurer attributed = nullptr);
    static bool hasShapingMeasurer();
    // How many shaped measurements are kept for reuse (the estimate is never kept).
    static std::size_t cachedMeasurements();
    // The estimate: 0.55 em a character, 1.2 em a line.
    static Size estimate(const std::string& text, const Font& font, double maxWidth, int numberOfLines,
                         double lineSpacing = 0);
    // The estimate of an attributed text: each character at its range's size, each line as tall
    // as its largest.
    static Size estimate(const AttributedString& text, const Font& font, double maxWidth, int numberOfLines,
                         double lineSpacing = 0);
};

}  // namespace sdk
