// Font.h — fonts by name with a registry of installed faces, and the system font.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sdk {

struct Font {
    enum class Weight { ultraLight, thin, light, regular, medium, semibold, bold, heavy, black };

    std::string name;       // the face's name; ".SFUI-<Weight>" for the system font
    double pointSize = 17;
    Weight weight = Weight::regular;
    bool isSystem = true;

    bool operator==(const Font&) const = default;

    static constexpr double systemFontSize = 17;
    static constexpr double labelFontSize = 17;
    static constexpr double buttonFontSize = 18;

    static Font systemFont(double size, Weight weight = Weight::regular);
    static Font boldSystemFont(double size) { return systemFont(size, Weight::bold); }
    // The face registered under `name`, or nullopt when none is installed.
    static std::optional<Font> named(std::string_view name, double size);
    // The face registered under `name`; an unknown face falls back to the system font of `size`.
    static Font namedOrSystem(std::string_view name, double size, Weight fallbackWeight = Weight::regular);
    // Installs a face (bundled brand fonts register at start-up).
    static void registerFont(std::string name, Weight weight = Weight::regular);
    static bool isRegistered(std::string_view name);

    Font withSize(double size) const {
        Font f = *this;
        f.pointSize = size;
        return f;
    }
    static std::string_view weightName(Weight w);
};

}  // namespace sdk
