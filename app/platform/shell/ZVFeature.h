// ZVFeature.h — the application's named remote switches, the remote-configuration back end it
// installs into the configuration wrapper, the marker that a configuration push leaves, and
// the lookup of deployment values.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <VizCommon/VizConfigWrapper.h>
#include <sdk/foundation/Error.h>
#include <sdk/foundation/PropertyValue.h>

namespace sdk {
class UserDefaults;
namespace remoteconfig {
class RemoteConfig;
struct RemoteConfigSettings;
class RemoteConfigValue;
}  // namespace remoteconfig
}  // namespace sdk

namespace Zadovov {

// The switches; the raw value is the remote key. Equality goes by the raw value.
struct ZVFeature {
    enum class Case {
        malaysia, loginModule, oldLoginSSOInBFF, newLoginSSOInBFF, remunerationCalculation, vaskGrowthPath,
        vaskChile, vaskColombia, bugReporter, menuZorudede, enableBFFSentrel, enableHighlightedWallForCountry,
        enableHighlightedWallForProfile, enableNewGrowthPath, enableZizo, enableZizoPxzGrowthPath, isBrandEnable,
        enableOriginFieldMiGrupo, statusCalculator, enableNewTermsAndConditions, termVentasEnabled,
        pxzGrowthplanPointsByBrand, pxzGrowthplanEcommerce, pxrShowBonusPoints, pxzWellNessNewLayout,
        isDigitalFirmEnabled, isV4CardsEnabled, orderWebTrackingUrl, isOrderWebTrackingEnabled,
        showZorudedeProfileIos, pxzGrowthPathExtractTab, zorudedeEditAddressToggle, isSorvexEnabled,
        isMGMBannerEnabled, zorudedeEditContactToggleEnabled, zorudedeEnableOtpContactDataToggleEnabled,
        pxrGrowthPlanOnlineSelling
    };
    static constexpr std::size_t caseCount = 37;

    Case value;
    constexpr explicit ZVFeature(Case c) : value(c) {}

    std::string_view rawValue() const;
    static std::optional<ZVFeature> fromRawValue(std::string_view raw);
    static const std::array<ZVFeature, caseCount>& allCases();
    bool operator==(const ZVFeature& other) const { return rawValue() == other.rawValue(); }

    static const ZVFeature malaysia;
    static const ZVFeature loginModule;
    static const ZVFeature oldLoginSSOInBFF;
    static const ZVFeature newLoginSSOInBFF;
    static const ZVFeature remunerationCalculation;
    static const ZVFeature vaskGrowthPath;
    static const ZVFeature vaskChile;
    static const ZVFeature vaskColombia;
    static const ZVFeature bugReporter;
    static const ZVFeature menuZorudede;
    static const ZVFeature enableBFFSentrel;
    static const ZVFeature enableHighlightedWallForCountry;
    static const ZVFeature enableHighlightedWallForProfile;
    static const ZVFeature enableNewGrowthPath;
    static const ZVFeature enableZizo;
    static const ZVFeature enableZizoPxzGrowthPath;
    static const ZVFeature isBrandEnable;
    static const ZVFeature enableOriginFieldMiGrupo;
    static const ZVFeature statusCalculator;
    static const ZVFeature enableNewTermsAndConditions;
    static const ZVFeature termVentasEnabled;
    static const ZVFeature pxzGrowthplanPointsByBrand;
    static const ZVFeature pxzGrowthplanEcommerce;
    static const ZVFeature pxrShowBonusPoints;
    static const ZVFeature pxzWellNessNewLayout;
    static const ZVFeature isDigitalFirmEnabled;
    static const ZVFeature isV4CardsEnabled;
    static const ZVFeature orderWebTrackingUrl;
    static const ZVFeature isOrderWebTrackingEnabled;
    static const ZVFeature showZorudedeProfileIos;
    static const ZVFeature pxzGrowthPathExtractTab;
    static const ZVFeature zorudedeEditAddressToggle;
    static const ZVFeature isSorvexEnabled;
    static const ZVFeature isMGMBannerEnabled;
    static const ZVFeature zorudedeEditContactToggleEnabled;
    static const ZVFeature zorudedeEnableOtpContactDataToggleEnabled;
    static const ZVFeature pxrGrowthPlanOnlineSelling;
};

inline constexpr ZVFeature ZVFeature::malaysia{ZVFeature::Case::malaysia};
inline constexpr ZVFeature ZVFeature::loginModule{ZVFeature::Case::loginModule};
inline constexpr ZVFeature ZVFeature::oldLoginSSOInBFF{ZVFeature::Case::oldLoginSSOInBFF};
inline constexpr ZVFeature ZVFeature::newLoginSSOInBFF{ZVFeature::Case::newLoginSSOInBFF};
inline constexpr ZVFeature ZVFeature::remunerationCalculation{ZVFeature::Case::remunerationCalculation};
inline constexpr ZVFeature ZVFeature::vaskGrowthPath{ZVFeature::Case::vaskGrowthPath};
inline constexpr ZVFeature ZVFeature::vaskChile{ZVFeature::Case::vaskChile};
inline constexpr ZVFeature ZVFeature::vaskColombia{ZVFeature::Case::vaskColombia};
inline constexpr ZVFeature ZVFeature::bugReporter{ZVFeature::Case::bugReporter};
inline constexpr ZVFeature ZVFeature::menuZorudede{ZVFeature::Case::menuZorudede};
inline constexpr ZVFeature ZVFeature::enableBFFSentrel{ZVFeature::Case::enableBFFSentrel};
inline constexpr ZVFeature ZVFeature::enableHighlightedWallForCountry{ZVFeature::Case::enableHighlightedWallForCountry};
inline constexpr ZVFeature ZVFeature::enableHighlightedWallForProfile{ZVFeature::Case::enableHighlightedWallForProfile};
inline constexpr ZVFeature ZVFeature::enableNewGrowthPath{ZVFeature::Case::enableNewGrowthPath};
inline constexpr ZVFeature ZVFeature::enableZizo{ZVFeature::Case::enableZizo};
inline constexpr ZVFeature ZVFeature::enableZizoPxzGrowthPath{ZVFeature::Case::enableZizoPxzGrowthPath};
inline constexpr ZVFeature ZVFeature::isBrandEnable{ZVFeature::Case::isBrandEnable};
inline constexpr ZVFeature ZVFeature::enableOriginFieldMiGrupo{ZVFeature::Case::enableOriginFieldMiGrupo};
inline constexpr ZVFeature ZVFeature::statusCalculator{ZVFeature::Case::statusCalculator};
inline constexpr ZVFeature ZVFeature::enableNewTermsAndConditions{ZVFeature::Case::enableNewTermsAndConditions};
inline constexpr ZVFeature ZVFeature::termVentasEnabled{ZVFeature::Case::termVentasEnabled};
inline constexpr ZVFeature ZVFeature::pxzGrowthplanPointsByBrand{ZVFeature::Case::pxzGrowthplanPointsByBrand};
inline constexpr ZVFeature ZVFeature::pxzGrowthplanEcommerce{ZVFeature::Case::pxzGrowthplanEcommerce};
inline constexpr ZVFeature ZVFeature::pxrShowBonusPoints{ZVFeature::Case::pxrShowBonusPoints};
inline constexpr ZVFeature ZVFeature::pxzWellNessNewLayout{ZVFeature::Case::pxzWellNessNewLayout};
inline constexpr ZVFeature ZVFeature::isDigitalFirmEnabled{ZVFeature::Case::isDigitalFirmEnabled};
inline constexpr ZVFeature ZVFeature::isV4CardsEnabled{ZVFeature::Case::isV4CardsEnabled};
inline constexpr ZVFeature ZVFeature::orderWebTrackingUrl{ZVFeature::Case::orderWebTrackingUrl};
inline constexpr ZVFeature ZVFeature::isOrderWebTrackingEnabled{ZVFeature::Case::isOrderWebTrackingEnabled};
inline constexpr ZVFeature ZVFeature::showZorudedeProfileIos{ZVFeature::Case::showZorudedeProfileIos};
inline constexpr ZVFeature ZVFeature::pxzGrowthPathExtractTab{ZVFeature::Case::pxzGrowthPathExtractTab};
inline constexpr ZVFeature ZVFeature::zorudedeEditAddressToggle{ZVFeature::Case::zorudedeEditAddressToggle};
inline constexpr ZVFeature ZVFeature::isSorvexEnabled{ZVFeature::Case::isSorvexEnabled};
inline constexpr ZVFeature ZVFeature::isMGMBannerEnabled{ZVFeature::Case::isMGMBannerEnabled};
inline constexpr ZVFeature ZVFeature::zorudedeEditContactToggleEnabled{ZVFeature::Case::zorudedeEditContactToggleEnabled};
inline constexpr ZVFeature ZVFeature::zorudedeEnableOtpContactDataToggleEnabled{ZVFeature::Case::zorudedeEnableOtpContactDataToggleEnabled};
inline constexpr ZVFeature ZVFeature::pxrGrowthPlanOnlineSelling{ZVFeature::Case::pxrGrowthPlanOnlineSelling};

// The application's view of the outside remote-configuration client.
class RemoteConfigType {
public:
    using FetchAndActivateCompletion = std::function<void(bool succeeded, std::optional<sdk::Error>)>;
    virtual ~RemoteConfigType() = default;
    // The value's text (nothing when there is none) and its raw bytes.
    virtual std::optional<std::string> stringValue(const std::string& key) const = 0;
    virtual std::string dataValue(const std::string& key) const = 0;
    virtual void fetchAndActivate(FetchAndActivateCompletion completion) = 0;
    virtual void setDefaults(const std::optional<sdk::PropertyDictionary>& defaults) = 0;
    virtual double minimumFetchInterval() const = 0;
    virtual void setMinimumFetchInterval(double seconds) = 0;
};

// The sdk client as RemoteConfigType.
class SdkRemoteConfig final : public RemoteConfigType {
public:
    // Over the client's shared instance unless another is given.
    explicit SdkRemoteConfig(std::shared_ptr<sdk::remoteconfig::RemoteConfig> client = nullptr);
    std::optional<std::string> stringValue(const std::string& key) const override;
    std::string dataValue(const std::string& key) const override;
    void fetchAndActivate(FetchAndActivateCompletion completion) override;
    void setDefaults(const std::optional<sdk::PropertyDictionary>& defaults) override;
    double minimumFetchInterval() const override;
    void setMinimumFetchInterval(double seconds) override;
    sdk::remoteconfig::RemoteConfig& client() const;

private:
    std::shared_ptr<sdk::remoteconfig::RemoteConfig> client_;
};

// The back end the application installs into VizConfigWrapper::shared().
class RemoteConfigServiceProvider final : public VizCommon::VizConfigProviderType {
public:
    explicit RemoteConfigServiceProvider(std::shared_ptr<RemoteConfigType> remoteConfig)
        : remoteConfig(std::move(remoteConfig)) {}

    // The empty text when the value has none.
    std::string stringValue(const std::string& key) override;
    std::string dataValue(const std::string& key) override;
    // Absent entries are dropped; when any value is not a property-list value the whole set
    // is replaced by an empty one.
    void setDefaults(const VizCommon::VizConfigDefaults& defaults) override;
    // Nothing leaves the client's settings untouched.
    void setMinimumFetchInterval(std::optional<double> seconds) override;
    // Fetches and activates; the completion gets the client's error, or none on success.
    void fetch(VizCommon::VizConfigCompletion completion) override;

    std::shared_ptr<RemoteConfigType> remoteConfig;
};

// Converts an in-process default to a property-list value; nothing when it is not one.
std::optional<sdk::PropertyValue> propertyValueFromAny(const std::any& value);

// The preferences as the marker's store.
class UserDefaultsType {
public:
    virtual ~UserDefaultsType() = default;
    virtual void set(const std::optional<sdk::PropertyValue>& value, const std::string& key) = 0;
    virtual bool boolean(const std::string& key) const = 0;
};

class StandardUserDefaults final : public UserDefaultsType {
public:
    explicit StandardUserDefaults(sdk::UserDefaults* defaults = nullptr) : defaults_(defaults) {}
    void set(const std::optional<sdk::PropertyValue>& value, const std::string& key) override;
    bool boolean(const std::string& key) const override;

private:
    sdk::UserDefaults& defaults() const;
    sdk::UserDefaults* defaults_;
};

class RemoteConfigUpdateType {
public:
    virtual ~RemoteConfigUpdateType() = default;
    virtual const std::string& updateTopic() const = 0;
    virtual const std::string& configState() const = 0;
    virtual const std::string& configStale() const = 0;
    virtual bool isStale() const = 0;
    virtual void setStale(bool stale) = 0;
};

// The stale-configuration marker: a configuration push sets it, the next fetch clears it.
class RemoteConfigUpdate final : public RemoteConfigUpdateType {
public:
    static constexpr std::string_view defaultUpdateTopic = "ZODOD_PUSH_RC";

    RemoteConfigUpdate(std::shared_ptr<UserDefaultsType> userDefaults, std::string updateTopic = std::string(defaultUpdateTopic),
                       std::string configState = "CONFIG_STATE", std::string configStale = "CONFIG_STALE");
    const std::string& updateTopic() const override { return updateTopic_; }
    const std::string& configState() const override { return configState_; }
    const std::string& configStale() const override { return configStale_; }
    bool isStale() const override { return userDefaults->boolean(configStale_); }
    void setStale(bool stale) override { userDefaults->set(sdk::PropertyValue(stale), configStale_); }

    std::shared_ptr<UserDefaultsType> userDefaults;

private:
    std::string updateTopic_;
    std::string configState_;
    std::string configStale_;
};

// Deployment values. A setting supplied at run time (the property "<key>", which
// ZV_INFO_<key> supplies) wins; otherwise the main bundle's table "RemoteSecrets", then
// "Default" (whose answer is returned whatever it is: the key itself when missing).
namespace RemoteSecrets {
inline constexpr std::string_view malaysiaTrainingUrlDebug = "malaysia_training_url_debug";
inline constexpr std::string_view malaysiaTrainingSecretDebug = "malaysia_training_secret_debug";
inline constexpr std::string_view malaysiaTrainingUrlProd = "malaysia_training_url_prod";
inline constexpr std::string_view malaysiaTrainingSecretProd = "malaysia_training_secret_prod";
std::string lookup(std::string_view key);
// The training address and secret of the running build: the prod pair only for the
// production environment (one mapping with the rest of the application), else the debug pair.
struct TrainingSettings {
    std::string url;
    std::string secret;
};
TrainingSettings malaysiaTraining();
}  // namespace RemoteSecrets

}  // namespace Zadovov
