// VizMenuConfig.cpp — the environment property and the layout switch.
#include <VizMenu/VizMenuConfig.h>

#include <sdk/foundation/AsciiCase.h>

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

namespace {
std::string lower(std::string text) { return sdk::ascii::lowercased(text); }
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
