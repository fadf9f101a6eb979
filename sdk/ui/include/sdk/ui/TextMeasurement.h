// TextMeasurement.h — how much room a text takes in a font: what labels, buttons and fields tell
// the layout pass. The screen pictures' drawing library installs its own shaping measurer; until
// then an estimate from character counts stands in.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include <sdk/ui/Font.h>
#include <sdk/ui/Geometry.h>

namespace sdk {

class TextMeasurement {
public:
    // The size of `text` set in `font`, wrapped at `maxWidth` (<= 0: no wrapping) and cut after
    // `numberOfLines` lines (0: no limit), with `lineSpacing` points between each two of its lines
    // (none after the last).
    using Measurer = std::function<Size(const std::string& text, const Font& font, double maxWidth, int numberOfLines,
                                        double lineSpacing)>;

    static Size measure(const std::string& text, const Font& font, double maxWidth = 0, int numberOfLines = 0,
                        double lineSpacing = 0);
    // Replaces the measurer for the process (nullptr: the estimate again). Main thread only.
    static void setMeasurer(Measurer measurer);
    static bool hasShapingMeasurer();
    // How many shaped measurements are kept for reuse (the estimate is never kept).
    static std::size_t cachedMeasurements();
    // The estimate: 0.55 em a character, 1.2 em a line.
    static Size estimate(const std::string& text, const Font& font, double maxWidth, int numberOfLines,
                         double lineSpacing = 0);
};

}  // namespace sdk
