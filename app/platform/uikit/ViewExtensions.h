// ViewExtensions.h — styling helpers over views, layers, navigation bars and the device screen:
// borders and rounding, the navigation bar's look, placeholder colour and the device's screen class.
#pragma once

#include <optional>

#include <sdk/ui/Color.h>
#include <sdk/ui/Layer.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/View.h>

namespace Zadovov {

std::optional<sdk::Color> borderColor(const sdk::View& view);
void setBorderColor(sdk::View& view, std::optional<sdk::Color> color);
double borderWidth(const sdk::View& view);
void setBorderWidth(sdk::View& view, double width);
double cornerRadius(const sdk::View& view);
// Sets the radius; clipping is on exactly when the radius is above 0.
void setCornerRadius(sdk::View& view, double radius);
// Border width, radius (0 when none) and colour; clipping untouched.
void setBorder(sdk::View& view, float width, sdk::Color color, std::optional<float> radius);
// Masks the view with a rounded rectangle of its current bounds, rounding only `corners`.
void roundCorners(sdk::View& view, unsigned corners, double radius);

// The bar's drop shadow on or off, then the shared bar look (opaque white, primary tint,
// "#333333" semibold 17 titles).
void setNavigationBarShadow(sdk::NavigationController& controller, bool withShadow);
// The title colour and font the bar look gives.
sdk::Color navigationBarTitleColor();

// The placeholder text in one colour (black when none).
void setPlaceHolderColor(sdk::TextField& field, std::optional<sdk::Color> color);

// The card shadow: black at 20 %, offset (1, 1), radius 4, opacity 1, the given corner radius,
// no clipping.
void addShadow(sdk::View& view, double cornerRadius);

enum class ScreenType {
    iPhone4, iPhone5, iPhone6_6s_7_8, iPhone6Plus_6sPlus_7Plus_8Plus, iPhoneX_XS, iPhoneXR, iPhoneXSMax, unknown
};
// The class of the main screen, by its native height in pixels.
ScreenType screenType();
ScreenType screenTypeForNativeHeight(double pixels);

}  // namespace Zadovov
