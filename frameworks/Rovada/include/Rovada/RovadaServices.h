// RovadaServices.h — the selling framework's process-wide values and shared settings, written by
// the host's initial properties and by the setup that copies the host's configuration in.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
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

// The framework's process-wide values, with their initial values: one object, kept behind one
// lock by RovadaServices.
struct RovadaState {
    std::weak_ptr<RovadaAppDelegate> appDelegate;
    std::weak_ptr<RovadaAnalyticsTracker> analyticsTracker;
    RovadaEnvironment environment = RovadaEnvironment::production;
    RovadaCore::Language language = RovadaCore::Language::brazil;
    bool initialNavigationRequired = true;
    // The consultant code as text. Assign it through RovadaServices::setUserID, which also
    // empties the saved properties.
    std::string userID = "0";
    std::int64_t cycle = 0;
    std::optional<sdk::Date> cycleStartDate;
    std::optional<sdk::Date> cycleEndDate;
    std::string perfil;
    std::string level;
    std::string region;
    std::int64_t commercialStructureCode = 0;
    std::string brand = "zodod";
    RovadaCore::Brand zizoBrand = RovadaCore::Brand::zodod;
    std::vector<std::string> textHexColors = {"#FFFFFF", "#333333", "#f4ab34", "#e8530e",
                                              "#2581c4", "#572a86", "#569a32"};
    std::shared_ptr<const RovadaCore::AnalyticsCustomDimensionsProvider> dimensionsProvider;
    std::shared_ptr<RovadaCore::KeyValueStorage> sharedKeyValueStorage;
    std::optional<HomeConfiguration> configuration;
    std::optional<ContentSettings> contentSettings;
};

namespace detail {
// The one state object and its lock.
std::mutex& rovadaStateMutex();
RovadaState& rovadaState();
}  // namespace detail

// One value of the framework's state, read (copied) and written under the state's lock, so
// screens on the main thread and loads on workers can both use it. It reads as its value
// (`RovadaServices::cycle`) and is assigned as one (`RovadaServices::cycle = 202409`); get()
// names the copy where a member of the value is wanted.
template <class T, T RovadaState::*Field>
class RovadaStateValue {
public:
    RovadaStateValue() = default;
    RovadaStateValue(const RovadaStateValue&) = delete;

    T get() const {
        std::lock_guard lock(detail::rovadaStateMutex());
        return detail::rovadaState().*Field;
    }
    operator T() const { return get(); }
    RovadaStateValue& operator=(T value) {
        {
            std::lock_guard lock(detail::rovadaStateMutex());
            std::swap(detail::rovadaState().*Field, value);
        }
        return *this;  // the value replaced is released here, outside the lock
    }
    RovadaStateValue& operator=(const RovadaStateValue& other) { return *this = other.get(); }
    void reset() { *this = T{}; }
    friend bool operator==(const RovadaStateValue& value, const T& other) { return value.get() == other; }
    // A number of another arithmetic type (`cycle == 202411`) compares as an exact match: through
    // the conversion to T it would be as near the built-in comparisons as the one above.
    template <class U>
        requires(std::is_arithmetic_v<U> && !std::is_same_v<U, T>)
    friend bool operator==(const RovadaStateValue& value, U other) {
        return value.get() == other;
    }
};

// The framework's values, written on the main thread (entry points, screens) and read from any
// thread, each through the one state object's lock.
struct RovadaServices {
    // The whole state as of now, copied under its lock.
    static RovadaState state();

    static inline RovadaStateValue<decltype(RovadaState::appDelegate), &RovadaState::appDelegate> appDelegate;
    static inline RovadaStateValue<decltype(RovadaState::analyticsTracker), &RovadaState::analyticsTracker> analyticsTracker;
    static inline RovadaStateValue<decltype(RovadaState::environment), &RovadaState::environment> environment;
    static inline RovadaStateValue<decltype(RovadaState::language), &RovadaState::language> language;
    static inline RovadaStateValue<decltype(RovadaState::initialNavigationRequired), &RovadaState::initialNavigationRequired> initialNavigationRequired;
    static inline RovadaStateValue<decltype(RovadaState::userID), &RovadaState::userID> userID;
    static inline RovadaStateValue<decltype(RovadaState::cycle), &RovadaState::cycle> cycle;
    static inline RovadaStateValue<decltype(RovadaState::cycleStartDate), &RovadaState::cycleStartDate> cycleStartDate;
    static inline RovadaStateValue<decltype(RovadaState::cycleEndDate), &RovadaState::cycleEndDate> cycleEndDate;
    static inline RovadaStateValue<decltype(RovadaState::perfil), &RovadaState::perfil> perfil;
    static inline RovadaStateValue<decltype(RovadaState::level), &RovadaState::level> level;
    static inline RovadaStateValue<decltype(RovadaState::region), &RovadaState::region> region;
    static inline RovadaStateValue<decltype(RovadaState::commercialStructureCode), &RovadaState::commercialStructureCode> commercialStructureCode;
    static inline RovadaStateValue<decltype(RovadaState::brand), &RovadaState::brand> brand;
    static inline RovadaStateValue<decltype(RovadaState::zizoBrand), &RovadaState::zizoBrand> zizoBrand;
    static inline RovadaStateValue<decltype(RovadaState::textHexColors), &RovadaState::textHexColors> textHexColors;
    static inline RovadaStateValue<decltype(RovadaState::dimensionsProvider), &RovadaState::dimensionsProvider> dimensionsProvider;
    static inline RovadaStateValue<decltype(RovadaState::sharedKeyValueStorage), &RovadaState::sharedKeyValueStorage> sharedKeyValueStorage;
    static inline RovadaStateValue<decltype(RovadaState::configuration), &RovadaState::configuration> configuration;
    static inline RovadaStateValue<decltype(RovadaState::contentSettings), &RovadaState::contentSettings> contentSettings;

    // The host's custom dimensions as of now; none without its provider.
    static std::map<std::string, std::string> customDimensions();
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

    // Back to the initial values (tests).
    void reset();
};

}  // namespace Rovada
