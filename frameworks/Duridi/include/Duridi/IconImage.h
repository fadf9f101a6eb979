// IconImage.h — an icon of the design system's set as an image of a given size, drawn from the
// icon font "veyds-icons"; no image when that font is not registered.
#pragma once

#include <optional>
#include <string>

#include <sdk/foundation/Image.h>

#include <VizDS/VizDS.h>

namespace Duridi {

std::optional<sdk::Image> iconImage(VizDSIcons::Icon icon, sdk::Size size);
// The image of the icon named so, 24 × 24 points; nothing for no name or an unknown one.
std::optional<sdk::Image> shortcutImage(const std::optional<std::string>& iconName);

}  // namespace Duridi
