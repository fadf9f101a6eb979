// ShowcaseImages.h — the module bundle's pictures ("outlined-action-search", "outlined-sadface"),
// each decoded once for the process; a missing one is the empty image.
#pragma once

#include <string_view>

#include <sdk/foundation/Image.h>

namespace VizShowcase {

class ShowcaseImages {
public:
    static constexpr std::string_view search = "outlined-action-search";
    static constexpr std::string_view sadFace = "outlined-sadface";
    static sdk::Image named(std::string_view name);
};

}  // namespace VizShowcase
