// GrowthPathAdapter.h — the consultant's growth path: the development framework's tabs, set up
// with her session, country, environment and switches, or the application's own screen, as the
// per-country remote switch chooses.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <ZKDevelopment/ZKDevelopmentConfig.h>
#include <sdk/ui/ViewController.h>

#include "features/integrations/constants/ZVStoryboardName.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVServiceProtocol.h"

namespace Zadovov {

// The framework's environment from the property "ENVIRONMENT": "HML" hml, "QA" qa, "PRD" prd,
// "MOCKS" dev; anything else or nothing prd.
ZKDevelopment::Environment growthEnvironment(const std::optional<std::string>& property);

class GrowthPathAdapter {
public:
    static constexpr std::string_view newGrowthPathKey = "app_new_growth_path";
    static constexpr std::string_view zizoKey = "ENABLE_IOS";
    static constexpr std::string_view pointsByBrandKey = "PXZ_GROWTHPLAN_POINTS_BY_BRAND_IOS";
    static constexpr std::string_view ecommerceKey = "PXR_GROWTHPLAN_ECOMMERCE_IOS";
    static constexpr std::string_view bonusPointsKey = "pxr_growthplan_bonus_points_ios";
    static constexpr std::string_view extractKey = "pxr_growthpath_extract_ios";
    static constexpr std::string_view ownStoryboard = ZVStoryboardName::growthPath;
    static constexpr std::string_view ownScreen = "ZVGrowthPathController";

    // The session country comes from `countryId` (the session service's country).
    GrowthPathAdapter(std::function<VizCommon::Country()> countryId, ZVConfig& zvConfig)
        : countryId_(std::move(countryId)), zvConfig_(&zvConfig) {}

    // Whether the country's entry of "app_new_growth_path" is true, else its "default".
    bool shouldUseNewGrowthPath() const;
    // The framework's session from the stored sign-in and user.
    static ZKDevelopment::UserSession makeUserSession();
    // The framework's switches.
    ZKDevelopment::Features makeFeatures() const;
    // The framework's tabs (configured anew) or the application's own screen; nothing while
    // the own screen is not there.
    std::shared_ptr<sdk::ViewController> makeViewController() const;

private:
    std::function<VizCommon::Country()> countryId_;
    ZVConfig* zvConfig_;
};

// The session country's code for the switch: Argentina and any unknown country "AR", none "".
std::string growthCountryCode(VizCommon::Country country);

}  // namespace Zadovov
