// GrowthPathAdapter.cpp — choosing and configuring the growth path.
#include "features/integrations/adapters/GrowthPathAdapter.h"

#include <nlohmann/json.hpp>

#include <VizDS/VizDS.h>
#include <ZKDevelopment/GrowthPath.h>
#include <sdk/ui/Storyboard.h>

#include "features/integrations/adapters/StoredSession.h"
#include "platform/shell/AppEnvironment.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include <sdk/foundation/JSON.h>

namespace Zadovov {

// Chooses between the application's own storyboard screen and the framework's growth path by a
// remote switch keyed by country. For the framework, the session, country, environment and
// features are gathered first and set on its shared configuration, and only then is the screen
// made. Nothing is cached here, so each opening sees the current session and switches.
ZKDevelopment::Environment growthEnvironment(const std::optional<std::string>& property) {
    using E = ZKDevelopment::Environment;
    if (!property) return E::prd;
    // The match is exact and minds case: "QA" gives qa, while "qa", like any unknown text or an
    // absent property, gives prd.
    if (*property == "HML") return E::hml;
    if (*property == "QA") return E::qa;
    if (*property == "MOCKS") return E::dev;
    return E::prd;
}

std::string growthCountryCode(VizCommon::Country country) {
    using C = VizCommon::Country;
    switch (country) {
        case C::none: return "";
        case C::chile: return "CL";
        case C::colombia: return "CO";
        case C::mexico: return "MX";
        case C::peru: return "PE";
        case C::malaysia: return "MY";
        case C::brazil: return "BR";
        case C::ecuador: return "EC";
        // Argentina leaves the switch for the last return, so a value outside the enumerators also
        // becomes "AR".
        case C::argentina: break;
    }
    return "AR";
}

bool GrowthPathAdapter::shouldUseNewGrowthPath() const {
    const auto code = growthCountryCode(countryId_ ? countryId_() : VizCommon::Country::none);
    const auto text = zvConfig_->configWrapper().stringValue(std::string(newGrowthPathKey), "");
    const auto json = sdk::json::parseOrDiscarded(text);
    // Text that is not JSON, or JSON that is not an object, such as a bare true, selects the
    // application's own screen.
    if (json.is_discarded() || !json.is_object()) return false;
    // Only Boolean values count; an object with any other value is no such object.
    for (const auto& [key, value] : json.items())
        if (!value.is_boolean()) return false;
    // Only a country's true settles it here; a false, like a missing key, goes on to "default".
    // With {"CL": true, "default": false} Chile gets the new path and Peru does not.
    if (const auto it = json.find(code); it != json.end() && it->get<bool>()) return true;
    const auto fallback = json.find("default");
    return fallback != json.end() && fallback->get<bool>();
}

ZKDevelopment::UserSession GrowthPathAdapter::makeUserSession() {
    // With no stored user a default one stands in, so a session is still built from its initial
    // values.
    const auto user = loadStoredUser().value_or(ZVUser{});
    // Either role makes a leader, but being a collaborator overrides both.
    const bool leader = (user.isLNN() || user.isLider()) && !user.isCollaborator;
    // A user without a current cycle is passed on with cycle id 0.
    return ZKDevelopment::UserSession(storedToken(persistencyKey::rawValue(ZVPersistencyKey::accessToken)),
                                      ZVPersistencyCoordinator::integer(ZVPersistencyKey::accessExpireTimestamp),
                                      storedToken(persistencyKey::rawValue(ZVPersistencyKey::refreshToken)), user.code,
                                      std::nullopt, leader, user.currentCycleGQL ? user.currentCycleGQL->cycleId : 0, "");
}

ZKDevelopment::Features GrowthPathAdapter::makeFeatures() const {
    auto& wrapper = zvConfig_->configWrapper();
    // The switch may carry a JSON true or, as the application's own feature check reads it, a
    // list of country codes that names the session's country.
    const bool zizo = wrapper.decodableValue<bool>(std::string(zizoKey), false) || zvConfig_->isCountryEnabled(zizoKey);
    const bool extract = wrapper.decodableValue<bool>(std::string(extractKey), false);
    using Tab = ZKDevelopment::Features::GrowthTab;
    // The same flag adds the extract tab, between the other two, and is passed on below as a
    // feature, so the two always agree.
    std::vector<Tab> tabs = extract ? std::vector<Tab>{Tab::growthPlan, Tab::extract, Tab::benefits}
                                    : std::vector<Tab>{Tab::growthPlan, Tab::benefits};
    return ZKDevelopment::Features(zizo, wrapper.decodableValue<bool>(std::string(pointsByBrandKey), false),
                                   wrapper.decodableValue<bool>(std::string(ecommerceKey), false), std::move(tabs), extract,
                                   wrapper.decodableValue<bool>(std::string(bonusPointsKey), false));
}

std::shared_ptr<sdk::ViewController> GrowthPathAdapter::makeViewController() const {
    if (!shouldUseNewGrowthPath()) {
        // The scene is checked before it is instantiated; if it is missing the caller gets null
        // and must be ready for it.
        if (!sdk::Storyboard::hasScene(std::string(ownStoryboard), std::string(ownScreen))) return nullptr;
        return sdk::Storyboard{std::string(ownStoryboard)}.instantiateViewController(std::string(ownScreen));
    }
    // Must run before the factory below, which takes no arguments and so is handed nothing of the
    // session directly. Repeating it at each opening replaces the tokens and features set by the
    // one before.
    ZKDevelopment::ZKDevelopmentConfig::shared().configure(makeUserSession(),
                                                           countryId_ ? countryId_() : VizCommon::Country::none,
                                                           growthEnvironment(infoString(InfoKeys::environment)),
                                                           makeFeatures());
    auto screen = ZKDevelopment::GrowthPathTabFactory::make();
    // The factory's result may be null; it then skips the colouring and is returned as it is.
    if (screen) screen->view()->setBackgroundColor(VizDS::VizColors::background());
    return screen;
}

}  // namespace Zadovov
