// ZVConfig.h — the application's remote-configuration facade: built-in defaults, the fetch and
// its freshness, sign-in state, the co-responsible choice, and typed readings of every remote
// key with its default (a reading never fails).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include <Metrivo/Metrivo.h>
#include <VizCommon/VizConfigWrapper.h>
#include <sdk/foundation/Date.h>

#include "platform/shell/MetrivoProtocol.h"
#include "platform/shell/ZVFeature.h"

namespace Zadovov {

// The co-responsible person a leader has chosen to look at.
struct ZVCoResponsible {
    std::int64_t personCode = 0;
    std::string personName;
    std::optional<std::int64_t> structureCode;
    std::optional<std::int64_t> structureLevelId;
    bool operator==(const ZVCoResponsible&) const = default;
    // Readers treat the record as a choice only with a name and a positive code.
    bool isChosen() const { return !personName.empty() && personCode > 0; }
};

class ZVAppSettingsType {
public:
    virtual ~ZVAppSettingsType() = default;
    virtual VizCommon::VizConfigWrapperType& featureToggle() const = 0;
};

// The settings of the launch and routing code: its feature toggle is the configuration wrapper.
class ZVAppSettingsZodod final : public ZVAppSettingsType {
public:
    // Over a given wrapper, or over whatever VizConfigWrapper::shared() holds when asked.
    explicit ZVAppSettingsZodod(std::shared_ptr<VizCommon::VizConfigWrapperType> wrapper = nullptr)
        : wrapper_(std::move(wrapper)) {}
    VizCommon::VizConfigWrapperType& featureToggle() const override;

private:
    std::shared_ptr<VizCommon::VizConfigWrapperType> wrapper_;
};

// Version texts compared component by component as integers ("2.10" is newer than "2.9",
// "2.1" equals "2.1.0"); a component that is not a number counts as 0. -1, 0 or 1.
int compareVersions(std::string_view a, std::string_view b);

class ZVConfig {
public:
    // Records read as JSON through the facade. Every field is required when decoding.
    struct ShowGanancia {
        bool is_country_vask = false;
        std::int64_t show_ganancia_from_cycle = 0;
        bool operator==(const ShowGanancia&) const = default;
    };
    struct Ativations {
        std::string data;  // "dd/MM/yyyy"
        std::vector<std::string> gruposetor;
        bool operator==(const Ativations&) const = default;
    };
    struct RemunerationCalculation {
        std::vector<Ativations> ativacao;
        bool operator==(const RemunerationCalculation&) const = default;
    };
    struct MGMBannerSettings {
        bool show = false, showToConsultant = false, showToLeader = false, showToManager = false;
        bool operator==(const MGMBannerSettings&) const = default;
    };
    struct CoResponsible {
        bool enable = false;
        std::vector<std::string> profiles;
        bool operator==(const CoResponsible&) const = default;
    };
    struct HasMessageRemuneration {
        std::string message;
        bool operator==(const HasMessageRemuneration&) const = default;
    };
    struct IndicatorRemuneration {
        std::string name;
        std::int64_t code = 0;
        bool operator==(const IndicatorRemuneration&) const = default;
    };

    static constexpr std::string_view minimumVersionKey = "minimum_version";
    static constexpr std::string_view requestRatingKey = "request_rating";
    static constexpr std::string_view displayStoriesKey = "display_stories";
    static constexpr std::string_view chatKey = "chat_zodod";
    static constexpr std::string_view showGananciaKey = "show_ganancia";
    static constexpr std::string_view coResponsibleKey = "coresponsible";
    static constexpr double signedInFetchInterval = 3600;

    // The process-wide instance (created on first use, safely under concurrent first use).
    static ZVConfig& shared();

    // How the shared instance gets its analytics manager (the executable installs it before the
    // first use; without it the shared instance holds none).
    static std::function<std::shared_ptr<MetrivoProtocol>()>& metrivoManagerMaker();

    // `wrapper` empty: every reading goes to whatever VizConfigWrapper::shared() holds.
    // `userPropertiesTracker` empty: "country" and "profile" go to the event-analytics tracker.
    ZVConfig(std::shared_ptr<RemoteConfigUpdateType> remoteConfigUpdate, std::shared_ptr<MetrivoProtocol> metrivoManager,
             std::shared_ptr<VizCommon::VizConfigWrapperType> wrapper = nullptr,
             std::shared_ptr<Metrivo::MetrivoTrackerProtocol> userPropertiesTracker = nullptr);
    virtual ~ZVConfig() = default;

    bool didFetchRemoteConfigInfo = false;
    bool isUserLogged = false;
    std::optional<ZVCoResponsible> coUser;

    VizCommon::VizConfigWrapperType& configWrapper() const;
    const ZVAppSettingsType& appSettings() const { return *appSettings_; }
    const std::shared_ptr<RemoteConfigUpdateType>& remoteConfigUpdate() const { return remoteConfigUpdate_; }
    // The analytics manager handed over at construction (none for a shared instance made before
    // the executable installed its maker).
    const std::shared_ptr<MetrivoProtocol>& metrivoManager() const { return metrivoManager_; }

    // Registers "minimum_version" 2.1, "request_rating" false, "display_stories" true and
    // "chat_zodod" "" with the wrapper.
    virtual void setDefaults();
    // Fetches with 3600 seconds while signed in and not stale, otherwise with 0 (clearing the
    // stale marker first). The completion gets the fetch's outcome unchanged.
    virtual void fetchRemoteConfig(VizCommon::VizConfigCompletion completion = {});
    // Whether a remuneration activation applies to the group or sector on `date`'s day.
    virtual bool isRemunerationCalculationActive(sdk::Date date, const std::string& groupCode,
                                                 const std::string& sectorCode);

    // Per-country lists: whether the stored country's two-letter code is in the key's list.
    bool isCountryEnabled(std::string_view key) const;
    bool isEnabledForCurrentCountry() const { return isCountryEnabled("ENABLE_IOS"); }
    bool isNewTermsEnabledForCurrentCountry() const { return isCountryEnabled("ENABLE_NEW_TERMS_AND_CONDITIONS_IOS"); }

    // The event-analytics user properties "country" (the stored country's "country" text) and
    // "profile" (the stored profile's raw text, "none" when it names no profile).
    void setAnalyticsCountry();
    void setAnalyticsProfile();

    // A switch with the caller's default.
    bool isOn(ZVFeature feature, bool defaultValue) const { return configWrapper().isOn(feature, defaultValue); }

    // Typed readings.
    float minimumVersion() const;
    std::string minimumVersionText() const;
    // Whether the running version is at least "minimum_version", component by component.
    bool isVersionSupported(std::string_view applicationVersion) const;
    bool requestRating() const;
    ShowGanancia showGanancia() const;
    CoResponsible coResponsible() const;
    std::vector<Ativations> remunerationActivations() const;
    HasMessageRemuneration hasMessageRemuneration() const;
    std::vector<IndicatorRemuneration> indicatorsRemuneration() const;
    MGMBannerSettings mgmBannerSettings() const;
    std::string statusCalculator() const;
    std::string orderWebTrackingUrl() const;
    bool isOrderWebTrackingEnabled() const;
    bool restrictOrderEditing() const;
    bool isEditOrderEnabled() const;
    bool isDownloadInfoEnabled() const;
    bool bmListZkOrders() const;
    bool isV4CardsEnabled() const;
    bool zorudedeEditAddressToggle() const;
    bool zorudedeEnableOtpContactData() const;
    bool zorudedeEditContactToggle() const;
    bool showZorudedeProfile() const;
    bool originFieldMiGrupo() const;
    bool isSorvexEnabled() const;
    bool wellnessNewLayout() const;
    bool growthPlanOnlineSelling() const;
    bool enableZizoFlag() const;
    bool growthPlanPointsByBrand() const;
    bool growthPlanEcommerce() const;
    bool growthPlanBonusPoints() const;
    bool growthPathExtractTab() const;
    std::map<std::string, bool> loginSentrel() const;
    std::string highlightedWallForCountry() const;
    std::vector<std::string> highlightedWallForProfile() const;
    // On when the object holds true for `adapterKey`, else its "default", else off.
    bool isNewGrowthPathEnabled(const std::string& adapterKey) const;
    std::map<std::string, std::vector<std::string>> menuZorudede() const;

private:
    std::map<std::string, bool> flagObject(std::string_view key) const;

    std::shared_ptr<VizCommon::VizConfigWrapperType> wrapper_;
    std::unique_ptr<ZVAppSettingsType> appSettings_;
    std::shared_ptr<RemoteConfigUpdateType> remoteConfigUpdate_;
    const std::shared_ptr<MetrivoProtocol> metrivoManager_;
    const std::shared_ptr<Metrivo::MetrivoTrackerProtocol> userPropertiesTracker_;
};

void from_json(const nlohmann::json& j, ZVConfig::ShowGanancia& v);
void from_json(const nlohmann::json& j, ZVConfig::Ativations& v);
void from_json(const nlohmann::json& j, ZVConfig::RemunerationCalculation& v);
void from_json(const nlohmann::json& j, ZVConfig::MGMBannerSettings& v);
void from_json(const nlohmann::json& j, ZVConfig::CoResponsible& v);
void from_json(const nlohmann::json& j, ZVConfig::HasMessageRemuneration& v);
void from_json(const nlohmann::json& j, ZVConfig::IndicatorRemuneration& v);

}  // namespace Zadovov
