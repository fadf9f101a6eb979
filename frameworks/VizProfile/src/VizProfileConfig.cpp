// VizProfileConfig.cpp — the process-wide configuration and the brand names.
#include <VizProfile/VizProfileConfig.h>

#include <sdk/foundation/AsciiCase.h>

#include <array>
#include <cctype>

namespace VizProfile {

// Provides the single configuration object of the process and converts between brands and their
// lower-case names through one table.
VizProfileConfig& VizProfileConfig::shared() {
    // Created on first use and never deleted, so references stay valid even while other statics
    // are destroyed at exit.
    static VizProfileConfig* instance = new VizProfileConfig();
    return *instance;
}

namespace brand {
namespace {
constexpr std::array<std::pair<Brand, std::string_view>, 4> kBrands{
    {{Brand::vivozi, "vivozi"}, {Brand::zodod, "zodod"}, {Brand::varavo, "varavo"}, {Brand::maelis, "maelis"}}};
}

std::string_view rawValue(Brand b) {
    for (const auto& [k, v] : kBrands)
        if (k == b) return v;
    return "zodod";
}

std::optional<Brand> fromRawValue(std::string_view raw) {
    for (const auto& [k, v] : kBrands)
        if (v == raw) return k;
    return std::nullopt;
}

Brand fromBrand(std::string_view text) {
    // Lower-casing first makes the exact lookup ignore case: "VIVOZI" gives vivozi, while "other"
    // gives zodod.
    return fromRawValue(sdk::ascii::lowercased(text)).value_or(Brand::zodod);
}
}  // namespace brand

}  // namespace VizProfile
