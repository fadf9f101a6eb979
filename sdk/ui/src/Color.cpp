// Color.cpp — hex parsing and the named-colour registry.
#include <sdk/ui/Color.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>

namespace sdk {

namespace {

// Gives 0 to 15 for a hex digit in either case ('b' and 'B' both give 11) and -1 for anything
// else, which fromHex takes as a reason to reject the whole string.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Registry {
    std::mutex mutex;
    // std::less<> lets find take a string_view without building a std::string first.
    std::map<std::string, Color, std::less<>> colors;
};

Registry& registry() {
    // Created once on first use and never deleted, so colours can still be looked up while other
    // static objects are being destroyed.
    static auto* r = new Registry();
    return *r;
}

}  // namespace

std::optional<Color> Color::fromHex(std::string_view hex) {
    while (!hex.empty() && (hex.front() == ' ' || hex.front() == '\t')) hex.remove_prefix(1);
    while (!hex.empty() && (hex.back() == ' ' || hex.back() == '\t')) hex.remove_suffix(1);
    // Only one '#' is dropped: "##fff" leaves four characters and fails the length test.
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    // Empty input ends here too. The test must come before the loop, since it keeps the index
    // within the eight slots of digits.
    if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    int digits[8] = {};
    for (std::size_t i = 0; i < hex.size(); ++i) {
        digits[i] = hexDigit(hex[i]);
        if (digits[i] < 0) return std::nullopt;
    }
    if (hex.size() == 3) {
        // Multiplying by 17 doubles a digit (8 becomes 0x88, or 136), so "f80" equals "ff8800".
        return Color{digits[0] * 17 / 255.0, digits[1] * 17 / 255.0, digits[2] * 17 / 255.0, 1};
    }
    auto channel = [&](int i) { return (digits[2 * i] * 16 + digits[2 * i + 1]) / 255.0; };
    // Alpha is the last pair of eight digits: "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about
    // 0.5.
    return Color{channel(0), channel(1), channel(2), hex.size() == 8 ? channel(3) : 1.0};
}

Color Color::hex(std::string_view text, Color fallback) { return fromHex(text).value_or(fallback); }

std::string Color::hexString() const {
    auto byte = [](double v) {
        // Out-of-range channels are clamped before rounding, so each one fits two digits; 0.5
        // gives 127.5, which rounds to 128 and prints as 80.
        long b = std::lround(std::clamp(v, 0.0, 1.0) * 255);
        return static_cast<unsigned>(b);
    };
    char buf[16];
    // Compared after rounding, so an alpha of 0.999 counts as opaque and is left out.
    if (byte(alpha) == 255) {
        std::snprintf(buf, sizeof buf, "#%02X%02X%02X", byte(red), byte(green), byte(blue));
    } else {
        std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(red), byte(green), byte(blue), byte(alpha));
    }
    return buf;
}

// Registered colours are searched before the built-in table, so registering "label" overrides the
// built-in one until unregisterNamed removes it.
std::optional<Color> Color::named(std::string_view name) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    if (auto it = r.colors.find(name); it != r.colors.end()) return it->second;
    static const std::map<std::string, Color, std::less<>> system = {
        {"systemBlue", systemBlue()},   {"systemRed", systemRed()},     {"systemGreen", systemGreen()},
        {"systemGray", systemGray()},   {"label", label()},             {"secondaryLabel", secondaryLabel()},
        {"systemBackground", systemBackground()}, {"clear", clear()},   {"black", black()},
        {"white", whiteColor()},        {"separator", separator()},
    };
    if (auto it = system.find(name); it != system.end()) return it->second;
    return std::nullopt;
}

void Color::registerNamed(std::string name, Color color) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    // A name that is already registered gets the new colour.
    r.colors[std::move(name)] = color;
}

void Color::unregisterNamed(std::string_view name) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    if (auto it = r.colors.find(name); it != r.colors.end()) r.colors.erase(it);
}

}  // namespace sdk
