// ViewExtensions.cpp — styling helpers over views, bars and the screen.
#include "platform/uikit/ViewExtensions.h"

#include <cmath>

#include <VizDS/VizDS.h>
#include <sdk/ui/Screen.h>

#include "platform/uikit/ColorExtensions.h"

namespace Zadovov {

// The border and corner accessors keep no state of their own; they read and write the view's
// layer. No colour is a valid value in both directions.
std::optional<sdk::Color> borderColor(const sdk::View& view) { return view.layer()->borderColor; }
void setBorderColor(sdk::View& view, std::optional<sdk::Color> color) { view.layer()->borderColor = color; }
double borderWidth(const sdk::View& view) { return view.layer()->borderWidth; }
void setBorderWidth(sdk::View& view, double width) { view.layer()->borderWidth = width; }
double cornerRadius(const sdk::View& view) { return view.layer()->cornerRadius; }
void setCornerRadius(sdk::View& view, double radius) {
    view.layer()->cornerRadius = radius;
    // Rounding alone doesn't cut off subviews, so clipping follows the radius. This also means a
    // call with 0 switches off clipping that was set elsewhere.
    view.setClipsToBounds(radius > 0);
}

void setBorder(sdk::View& view, float width, sdk::Color color, std::optional<float> radius) {
    view.layer()->borderWidth = width;
    // Leaving out the radius resets it to 0, so a view rounded earlier becomes square unless its
    // radius is passed again.
    view.layer()->cornerRadius = radius.value_or(0);
    view.layer()->borderColor = color;
}

// The mask is built from the bounds at the time of the call and doesn't follow later size changes.
// Call it after layout, and again whenever the size changes.
void roundCorners(sdk::View& view, unsigned corners, double radius) {
    auto mask = sdk::ShapeLayer::make();
    mask->setFrame(view.bounds());
    auto path = sdk::BezierPath::roundedRect(view.bounds(), corners, radius);
    mask->path = path;
    mask->maskedCorners = corners;
    mask->cornerRadius = radius;
    view.layer()->setMask(mask);
}

sdk::Color navigationBarTitleColor() { return colorFromHex("#333333"); }

void setNavigationBarShadow(sdk::NavigationController& controller, bool withShadow) {
    auto bar = controller.navigationBar();
    auto layer = bar->layer();
    // Both branches set the same five properties, so switching back and forth leaves nothing
    // behind from the other state.
    if (withShadow) {
        layer->shadowColor = sdk::Color::black().withAlphaComponent(0.12);
        layer->shadowOffset = {2, 2};
        layer->shadowRadius = 4;
        layer->shadowOpacity = 1;
        bar->shadowImage.reset();
    } else {
        layer->shadowColor = sdk::Color::clear();
        layer->shadowOffset = {0, 0};
        layer->shadowRadius = 0;
        layer->shadowOpacity = 0;
        bar->shadowImage = sdk::Image{};
    }
    bar->backgroundImage = sdk::Image{};
    bar->isTranslucent = false;
    bar->barTintColor = sdk::Color::whiteColor();
    bar->setTintColor(VizDS::VizColors::primary());
    bar->titleColor = navigationBarTitleColor();
    bar->titleTextFont = sdk::Font::systemFont(17, sdk::Font::Weight::semibold);
}

void setPlaceHolderColor(sdk::TextField& field, std::optional<sdk::Color> color) {
    sdk::TextAttributes attributes;
    attributes.foregroundColor = color.value_or(sdk::Color::black());
    // Built from the placeholder text the field holds now, so that text has to be set before the
    // colour.
    field.attributedPlaceholder = sdk::AttributedString(field.placeholder, attributes);
}

void addShadow(sdk::View& view, double cornerRadius) {
    view.setShadow(sdk::Color::black().withAlphaComponent(0.2), 1, {1, 1}, 4);
    view.layer()->cornerRadius = cornerRadius;
    // Clipping would cut off the shadow, which is drawn outside the bounds. setCornerRadius turns
    // clipping on, so calling it after this one for a radius above 0 would hide the shadow.
    view.setClipsToBounds(false);
}

ScreenType screenTypeForNativeHeight(double pixels) {
    // Points times scale may not come out as a whole number, so the height is rounded before the
    // exact match; 2435.8 still counts as 2436.
    const long h = std::lround(pixels);
    switch (h) {
        case 960: return ScreenType::iPhone4;
        case 1136: return ScreenType::iPhone5;
        case 1334: return ScreenType::iPhone6_6s_7_8;
        case 1792: return ScreenType::iPhoneXR;
        case 1920:
        // Two pixel heights, 1920 and 2208, share the Plus class.
        case 2208: return ScreenType::iPhone6Plus_6sPlus_7Plus_8Plus;
        case 2436: return ScreenType::iPhoneX_XS;
        case 2688: return ScreenType::iPhoneXSMax;
        default: return ScreenType::unknown;
    }
}

ScreenType screenType() {
    const auto& screen = sdk::Screen::main();
    // Pixels tell apart screens of equal height in points: 896 at scale 2 is 1792, the XR class,
    // and at scale 3 it is 2688, the XS Max class.
    return screenTypeForNativeHeight(screen.bounds().height() * screen.scale());
}

}  // namespace Zadovov
