// KeyboardDesign.h — the keyboard's own look (colours that follow the light or dark appearance,
// radii, spacings, insets, fonts, the pictures of its bundle) and the way every keyboard screen
// builds an analytics event: with the consultant and her country as custom dimensions 33 and 44.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/foundation/Image.h>
#include <sdk/ui/Color.h>
#include <sdk/ui/Font.h>
#include <sdk/ui/Geometry.h>
#include <sdk/ui/View.h>

#include <RovadaCore/AnalyticEvent.h>

namespace RovadaKeyboard {

// A colour with a light and a dark value; an unspecified style resolves to the light one.
struct DynamicColor {
    sdk::Color light;
    sdk::Color dark;
    sdk::Color resolved(sdk::UserInterfaceStyle style) const {
        return style == sdk::UserInterfaceStyle::dark ? dark : light;
    }
    sdk::Color resolved(const sdk::TraitCollection& traits) const { return resolved(traits.userInterfaceStyle); }
    bool isDynamic() const { return !(light == dark); }
    bool operator==(const DynamicColor&) const = default;
};

struct Color {
    static const DynamicColor& background();
    static const DynamicColor& secondaryBackground();
    static const DynamicColor& tertiaryBackground();
    static const DynamicColor& label();
    static const DynamicColor& secondaryLabel();
    static const DynamicColor& contentLabel();
    static const DynamicColor& buttonLabel();
    static const DynamicColor& buttonBackground();
};

struct CornerRadius {
    static constexpr double small = 2;
    static constexpr double medium = 4;
};

struct Spacing {
    static constexpr double micro = 4;
    static constexpr double tiny = 8;
    static constexpr double standard = 24;
};

struct Margin {
    static constexpr sdk::EdgeInsets micro{Spacing::micro, Spacing::micro, Spacing::micro, Spacing::micro};
};

// Directional insets (top, leading, bottom, trailing), held in the sdk's four-sided insets.
struct DirectionalMargin {
    static constexpr sdk::EdgeInsets micro{Spacing::micro, Spacing::micro, Spacing::micro, Spacing::micro};
    static constexpr sdk::EdgeInsets tiny{Spacing::tiny, Spacing::tiny, Spacing::tiny, Spacing::tiny};
};

struct Font {
    static const sdk::Font& body2();
    static const sdk::Font& caption();
};

// The pictures of the keyboard's resource bundle: "globe", "link", "my.disclosure",
// "delete.backward", "wifi.no.connection", "expanded.chevron.backward". Nothing for any other name.
std::optional<sdk::Image> keyboardImage(std::string_view name);

// Paints `view`'s background with the colour resolved for its current appearance.
void applyBackground(sdk::View& view, const DynamicColor& color);

namespace KeyboardAnalytic {
inline constexpr std::string_view consultantDimension = "33";
inline constexpr std::string_view countryDimension = "44";

// "33": the stored provider's consultant code ("" without one); "44": its country's code
// ("XX" without one). Read from the store at every call.
std::map<std::string, std::string> defaultDimensions();

// A keyboard event: kind selectContent, no name, the default dimensions, an empty content type.
RovadaCore::AnalyticEvent event(std::string category, std::string action, std::string label,
                                RovadaCore::AnalyticNumber value);
}  // namespace KeyboardAnalytic

}  // namespace RovadaKeyboard
