// Color.h — RGBA colours, hex texts and the registry of named colours.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sdk {

struct Color {
    double red = 0;    // 0...1
    double green = 0;
    double blue = 0;
    double alpha = 1;

    bool operator==(const Color&) const = default;

    static Color rgba(double r, double g, double b, double a = 1) { return {r, g, b, a}; }
    // 0...255 channels.
    static Color rgb255(int r, int g, int b, double a = 1) { return {r / 255.0, g / 255.0, b / 255.0, a}; }
    static Color white(double w, double a = 1) { return {w, w, w, a}; }

    // "#RRGGBB", "#RRGGBBAA", "RRGGBB", "RRGGBBAA" (also the short "#RGB"); nullopt when malformed.
    static std::optional<Color> fromHex(std::string_view hex);
    // The same, falling back to `fallback` for a malformed text.
    static Color hex(std::string_view hex, Color fallback = Color{0, 0, 0, 1});
    // "#RRGGBB", or "#RRGGBBAA" when not opaque; upper-case.
    std::string hexString() const;

    Color withAlphaComponent(double a) const { return {red, green, blue, a}; }

    // Named colours: the system's own and any a design system or asset catalogue registers.
    static std::optional<Color> named(std::string_view name);
    static void registerNamed(std::string name, Color color);
    static void unregisterNamed(std::string_view name);

    // System colours (light appearance).
    static Color clear() { return {0, 0, 0, 0}; }
    static Color black() { return {0, 0, 0, 1}; }
    static Color whiteColor() { return {1, 1, 1, 1}; }
    static Color gray() { return {0.5, 0.5, 0.5, 1}; }
    static Color lightGray() { return {2.0 / 3, 2.0 / 3, 2.0 / 3, 1}; }
    static Color darkGray() { return {1.0 / 3, 1.0 / 3, 1.0 / 3, 1}; }
    static Color redColor() { return {1, 0, 0, 1}; }
    static Color greenColor() { return {0, 1, 0, 1}; }
    static Color blueColor() { return {0, 0, 1, 1}; }
    static Color systemBlue() { return rgb255(0, 122, 255); }
    static Color systemRed() { return rgb255(255, 59, 48); }
    static Color systemGreen() { return rgb255(52, 199, 89); }
    static Color systemGray() { return rgb255(142, 142, 147); }
    static Color systemBackground() { return {1, 1, 1, 1}; }
    static Color secondarySystemBackground() { return rgb255(242, 242, 247); }
    static Color label() { return {0, 0, 0, 1}; }
    static Color secondaryLabel() { return rgb255(60, 60, 67, 0.6); }
    static Color placeholderText() { return rgb255(60, 60, 67, 0.3); }
    static Color separator() { return rgb255(60, 60, 67, 0.29); }
};

}  // namespace sdk
