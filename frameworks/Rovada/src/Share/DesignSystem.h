// DesignSystem.h — the design system as the sharing and media screens use it: the standard
// dialog, the buttons, icon views and dividers, fonts, colours, spacings and sizes, and the icon
// set, all taken from the sdk's design-system kit, with the few choices every screen of the
// framework makes the same way (the dialogs' button theme, the screens' contained button) and
// the texts of a market's language.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <VizDS/Components.h>
#include <VizDS/VizDS.h>

#include <RovadaCore/Language.h>

namespace Rovada::ds {

using VizDS::AvailableTheme;
using VizDS::ui::Divider;
using VizDS::ui::IconView;
using VizDS::ui::VizButton;
using VizDS::ui::VizDialogController;
using VizDS::ui::VizIconButton;
namespace VizColors = VizDS::VizColors;
namespace VizFonts = VizDS::VizFonts;
namespace VizSizes = VizDS::VizSizes;
namespace VizSpacing = VizDS::VizSpacing;

// The theme every dialog and screen button of the framework takes: position 16 of the design
// system's themes.
namespace ButtonTheme {
inline constexpr AvailableTheme standard = AvailableTheme::onPrimary;
}

// A font by the positions of the design system's size and weight steps (sizes 5, 7, 8, 9 and
// 11, weights 0, 1 and 2 in the screens).
sdk::Font font(int sizeStep, int weightStep = 0);

// The glyph of an icon of the icon set by its position (70, 126, 241, 245 in the screens) or
// name ("outlined-action-update"); the empty text for an unknown one.
std::string icon(int position);
std::string icon(std::string_view named);

// The screens' button: the given style (contained, outlined or text) with height step 1, theme
// 16 and colour 0, titled.
std::shared_ptr<VizButton> makeButton(VizButton::Style style, const std::string& title);

// The screens' icon button: standard default style, size step 0, the icon and the tap action.
std::shared_ptr<VizIconButton> makeIconButton(const std::string& icon, std::function<void()> action);

// The text of the market: Portuguese in Brazil, English in Malaysia, Spanish everywhere else.
std::string byLanguage(RovadaCore::Language language, std::string portuguese, std::string english, std::string spanish);

}  // namespace Rovada::ds
