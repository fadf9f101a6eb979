// VizMenuConfig.cpp — the process-wide configuration, the brands and the layout switch.
#include <VizMenu/VizMenuConfig.h>

#include <array>
#include <cctype>

#include <VizProfile/VizProfileConfig.h>

#include "MenuConfig.h"

namespace VizMenu {

Environment environmentFromProperty(const std::optional<std::string>& value, bool developmentBuild,
                                    const std::string& mockURL) {
    if (value == "QA") return Environment::dev();
    if (value == "HML") return Environment::hml();
    if (value == "PRD") return Environment::prd();
    if (value == "MOCKS") return Environment::mock(mockURL, "");
    return developmentBuild ? Environment::dev() : Environment::prd();
}

VizMenuConfig& VizMenuConfig::shared() {
    static VizMenuConfig* instance = new VizMenuConfig();
    return *instance;
}

void VizMenuConfig::configure(Environment environment) {
    setEnvironment(environment);
    VizProfile::VizProfileConfig::shared().configure(environment);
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
    std::string lower(text);
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return fromRawValue(lower).value_or(Brand::zodod);
}
}  // namespace brand

namespace {
std::string lower(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
bool listsRole(const std::vector<std::string>& roles, const std::string& role) {
    const std::string wanted = lower(role);
    for (const auto& r : roles)
        if (lower(r) == wanted) return true;
    return false;
}
}  // namespace

bool MenuConfig::isMenuGrouped(const std::string& role) const {
    const auto roles = featureToggle_.decodableValue<std::vector<std::string>>(std::string(ungroupedSwitchKey), {});
    return !listsRole(roles, role);
}

bool MenuConfig::isMenuGrouped(const std::string& currentCountry, const std::string& role) const {
    auto byCountry = featureToggle_.decodableValue<std::map<std::string, std::vector<std::string>>>(
        std::string(ungroupedSwitchKey), {});
    lowercaseKeys(byCountry);
    auto it = byCountry.find(lower(currentCountry));
    if (it == byCountry.end()) return true;
    return !listsRole(it->second, role);
}

}  // namespace VizMenu
