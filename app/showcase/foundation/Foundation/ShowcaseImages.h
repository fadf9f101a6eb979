// ShowcaseImages.h — the module bundle's pictures ("outlined-action-search", "outlined-sadface",
// the product placeholder), each decoded once for the process; a missing one is the empty image.
#pragma once

#include <string_view>

#include <sdk/foundation/Image.h>

namespace VizShowcase {

class ShowcaseImages {
public:
    static constexpr std::string_view search = "outlined-action-search";
    static constexpr std::string_view sadFace = "outlined-sadface";
    static constexpr std::string_view productPlaceholder = "outlined-product-perfumery";
    // The picture as its pixels are.
    static sdk::Image named(std::string_view name);
    // The picture drawn as a template: a shape in the tint colour of the view showing it.
    static sdk::Image templated(std::string_view name);
    // What every product picture of the showcase shows before its photograph comes, and instead
    // of one that cannot be had: the bundle's perfume bottle as a template, which the picture's
    // medium-emphasis tint colours.
    static const sdk::Image& productPlaceholderImage();
};

}  // namespace VizShowcase
