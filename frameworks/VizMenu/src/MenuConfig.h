// MenuConfig.h — the remote switch that lists the roles which get the flat menu.
#pragma once

#include <string>
#include <string_view>

#include <VizCommon/VizConfigWrapper.h>

namespace VizMenu {

inline constexpr std::string_view ungroupedSwitchKey = "app_new_menu_ungrouped";

class MenuConfig {
public:
    explicit MenuConfig(VizCommon::VizConfigWrapperType& featureToggle) : featureToggle_(featureToggle) {}
    virtual ~MenuConfig() = default;
    // The switch as a list of roles for every country; a role listed (any case) is not grouped.
    virtual bool isMenuGrouped(const std::string& role) const;
    // The switch as an object of roles per country code (any case).
    virtual bool isMenuGrouped(const std::string& currentCountry, const std::string& role) const;

private:
    VizCommon::VizConfigWrapperType& featureToggle_;
};

}  // namespace VizMenu
