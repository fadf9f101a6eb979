// AssetsHelper.h — names VizCommon's own resource bundle (country titles and flags).
#pragma once

#include <optional>
#include <string>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/Image.h>


namespace VizCommon {

class AssetsHelper {
public:
    static sdk::Bundle bundle();
    // An image of the bundle's assets by name; absent when the bundle has none.
    static std::optional<sdk::Image> image(const std::string& name);
};

}  // namespace VizCommon
