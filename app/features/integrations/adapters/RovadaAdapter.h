// RovadaAdapter.h — how the application opens the selling framework: the configuration built
// anew from the stored user, the preferences, the build environment and remote configuration;
// the remote configuration as the selling core reads it; the placeholder of the selling tab.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <Rovada/RovadaInterface.h>
#include <RovadaCore/Language.h>
#include <RovadaCore/QVConsultantUser.h>
#include <RovadaCore/ToggleSettings.h>
#include <VizCommon/VizConfigWrapper.h>

#include "platform/rest/models/ZVUser.h"
#include "platform/shell/AppEnvironment.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/shell/ZVTabBarController.h"
#include "platform/uikit/ZVViewController.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

// The application's remote configuration presented to the selling core.
class RovadaRemoteConfigProvider final : public RovadaCore::RovadaRemoteConfig {
public:
    explicit RovadaRemoteConfigProvider(VizCommon::VizConfigWrapperType& configWrapperType)
        : configWrapperType(&configWrapperType) {}
    RovadaRemoteConfigProvider() : RovadaRemoteConfigProvider(VizCommon::VizConfigWrapper::shared()) {}

    // The value, or the empty text when the key has none (always present).
    std::optional<std::string> getValue(std::string_view key) const override;
    // true for exactly "true", false for exactly "false" (also an absent key), nothing otherwise.
    std::optional<bool> getToogle(std::string_view key) const override;
    void fetch(std::function<void()> completion) override;

    VizCommon::VizConfigWrapperType* configWrapperType;
};

// The session service's custom dimensions, as the frameworks put them into their reports.
class ZVServiceDimensionsProvider final : public RovadaCore::AnalyticsCustomDimensionsProvider {
public:
    std::map<std::string, std::string> customDimensions() const override;
};

// The selling frameworks' language of a country; none and unknown ones give peru.
RovadaCore::Language sellingLanguage(ZVCountryType country);
// The stored country ("country", upper-cased) as the selling frameworks' language.
RovadaCore::Language storedSellingLanguage();
// mocks and dev → development, qa → qa, prd → production.
Rovada::RovadaEnvironment rovadaEnvironment(AppEnvironment environment);

class RovadaAdapter {
public:
    using Maker = std::function<std::shared_ptr<sdk::ViewController>(const Rovada::RovadaConfiguration&)>;
    // The default opens the framework's public entry.
    explicit RovadaAdapter(Maker makeRovada = &Rovada::RovadaInterface::build) : makeRovada(std::move(makeRovada)) {}

    static Rovada::RovadaConfiguration makeConfiguration();
    // One node from the stored user's first structure: its name (or empty), code (or 0) and
    // the level id read as a decimal integer (3 when absent or not one).
    static std::vector<RovadaCore::QVCommercialStructure> commercialStructureTree();
    // The same from a given user (the stored form keeps no structure level, so a stored user's
    // tree always has level 3).
    static std::vector<RovadaCore::QVCommercialStructure> commercialStructureTree(const std::optional<ZVUser>& user);
    // The framework's root screen for a new configuration.
    std::shared_ptr<sdk::ViewController> makeViewController() const;

    Maker makeRovada;
};

// The empty screen that stands in the tab bar where the selling framework's home goes.
class ZVRovadaViewModel final : public ZVViewModel {};
class ZVRovadaViewController final : public ZVViewController, public ZVTabRootKindProviding {
public:
    ZVTabRootKind tabRootKind() const override { return ZVTabRootKind::selling; }
};

}  // namespace Zadovov
