// RovadaServices.h — the selling framework's process-wide values and shared settings, written by
// the host's initial properties and by the setup that copies the host's configuration in.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/foundation/Date.h>

#include <RovadaCore/AnalyticEvent.h>
#include <RovadaCore/Brand.h>
#include <RovadaCore/KeyValueStorage.h>
#include <RovadaCore/Language.h>
#include <RovadaCore/PerformanceTracker.h>
#include <RovadaCore/QVConsultantUser.h>
#include <RovadaCore/ToggleSettings.h>

#include <Rovada/ContentSettings.h>
#include <Rovada/HomeConfiguration.h>
#include <Rovada/PropertiesMapper.h>

namespace Rovada {

enum class RovadaEnvironment { development, hml, qa, production, mock };

namespace environment {
inline constexpr RovadaEnvironment allCases[] = {RovadaEnvironment::development, RovadaEnvironment::hml,
                                                  RovadaEnvironment::qa, RovadaEnvironment::production,
                                                  RovadaEnvironment::mock};
// "dev", "hml", "qa", "prd", "mock".
std::string_view rawValue(RovadaEnvironment environment);
std::optional<RovadaEnvironment> fromRawValue(std::string_view text);
}  // namespace environment

class RovadaAnalyticsTracker;
class RovadaAppDelegate;

// The framework's static values, with their initial values. Written on the main thread (entry
// points, screens) and read without a lock.
struct RovadaServices {
    static inline std::weak_ptr<RovadaAppDelegate> appDelegate;
    static inline std::weak_ptr<RovadaAnalyticsTracker> analyticsTracker;
    static inline RovadaEnvironment environment = RovadaEnvironment::production;
    static inline RovadaCore::Language language = RovadaCore::Language::brazil;
    static inline bool initialNavigationRequired = true;
    // The consultant code as text. Assign it through setUserID, which also empties the saved
    // properties.
    static inline std::string userID = "0";
    static inline std::int64_t cycle = 0;
    static inline std::optional<sdk::Date> cycleStartDate;
    static inline std::optional<sdk::Date> cycleEndDate;
    static inline std::string perfil;
    static inline std::string level;
    static inline std::string region;
    static inline std::int64_t commercialStructureCode = 0;
    static inline std::string brand = "zodod";
    static inline RovadaCore::Brand zizoBrand = RovadaCore::Brand::zodod;
    static inline std::vector<std::string> textHexColors = {"#FFFFFF", "#333333", "#f4ab34", "#e8530e",
                                                            "#2581c4", "#572a86", "#569a32"};
    static inline std::shared_ptr<const RovadaCore::AnalyticsCustomDimensionsProvider> dimensionsProvider;
    static inline std::shared_ptr<RovadaCore::KeyValueStorage> sharedKeyValueStorage;
    static inline std::optional<HomeConfiguration> configuration;
    static inline std::optional<ContentSettings> contentSettings;

    // The brand word in capitals, as the back ends take it.
    static std::string upperCasedBrand();
    // The brand word as one of the known brands, whatever its case; none for another word.
    static std::optional<RovadaCore::Brand> configuredBrand();

    // An upper-case random UUID made on first use; it lives as long as the process.
    static const std::string& sessionId();
    static SharePropertiesMapper& sharingProperties();
    static PropertiesMapper& properties();
    static void setProperties(PropertiesMapper properties);

    // Stores the host's delegate, tracker (both weakly) and brand word.
    static void setInitialProperties(const std::shared_ptr<RovadaAppDelegate>& delegate,
                                     const std::shared_ptr<RovadaAnalyticsTracker>& tracker, std::string brand);
    // Sets the consultant code and empties the saved properties.
    static void setUserID(std::string userID);
    // Empty share properties, and properties over a new container's toggles and cache storage.
    static void resetSavedProperties();

    // Every value back to its initial one but the session id (for a host's sign-out and tests).
    static void reset();
};

// The framework's shared settings object; every member can be replaced at any time.
class RovadaSettings {
public:
    static RovadaSettings& shared();

    std::shared_ptr<RovadaCore::ToggleSettingsProtocol> togglesSettings =
        std::make_shared<RovadaCore::ToggleSettings>();
    RovadaEnvironment environment = RovadaEnvironment::production;
    std::shared_ptr<RovadaCore::PerformanceTracker> performanceTracker;
    std::optional<RovadaCore::QVConsultantUser> consultantUser;
    // The host's remote configuration last handed in, which developer overrides answer through
    // for every key they do not override.
    std::shared_ptr<RovadaCore::RovadaRemoteConfig> hostRemoteConfig;

    // Back to the initial values (tests).
    void reset();
};

}  // namespace Rovada
