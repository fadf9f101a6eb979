// ZVFeature.cpp — switch names, the remote-configuration provider and the stale marker.
#include "platform/shell/ZVFeature.h"

#include <cstdint>
#include <utility>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/remoteconfig/RemoteConfig.h>

#include "platform/shell/AppEnvironment.h"

namespace Zadovov {

namespace {
// Maps the application's feature switches to their remote keys, connects the configuration wrapper
// to the sdk client, and looks up deployment values. The key table is indexed by the numeric value
// of ZVFeature::Case, so its order must follow the enum; moving one entry alone binds a switch to
// another's key. Configuration calls pass from RemoteConfigServiceProvider through a
// RemoteConfigType, here SdkRemoteConfig, to the client, and fetch results come back through
// wrapped completions. The stale marker is separate and goes through a UserDefaultsType store.
constexpr std::array<std::string_view, ZVFeature::caseCount> kFeatureRaw{
    "app_enable_malaysia",
    "app_enable_login_module",
    "app_old_login_sso_in_bff",
    "app_new_login_sso_in_bff",
    "remuneration_calculation",
    "app_enable_vask_growth_path",
    "app_enable_vask_chile",
    "app_enable_vask_colombia",
    "enable_bugReporter",
    "app_new_menu_zorudede",
    "app_login_sentrel",
    "app_muro_destacadas",
    "show_destacadas",
    "app_new_growth_path",
    "ENABLE_IOS",
    "ENABLE_ZIZO_PXZ_USERGROWTH_IOS",
    "enable_order_items_brand_ios",
    "origin_field_migrupo_ios",
    "app_status_calculator_ios",
    "ENABLE_NEW_TERMS_AND_CONDITIONS_IOS",
    "cb_term_ventas_enabled",
    "PXZ_GROWTHPLAN_POINTS_BY_BRAND_IOS",
    "PXR_GROWTHPLAN_ECOMMERCE_IOS",
    "pxr_growthplan_bonus_points_ios",
    "pxz_wellness_new_layout_ios",
    "digital_firm_enabled",
    "app_enable_v4_cards",
    "tracking_order",
    "app_enable_order_web_tracking",
    "show_zorudede_profile_ios",
    "pxr_growthpath_extract_ios",
    "zorudede_edit_address_toggle",
    "app_sorvex_payment",
    "show_mgm_banner",
    "zorudede_edit_contact_toggle",
    "zorudede_enable_otp_contact_data",
    "PXR_GROWTHPLAN_ONLINE_SELLING_IOS",
};
}  // namespace

// The enum value is used directly as an index with no bounds check, so a ZVFeature must hold a
// declared Case.
std::string_view ZVFeature::rawValue() const { return kFeatureRaw[static_cast<std::size_t>(value)]; }

namespace {
// ZVFeature has no default constructor, so the array cannot be created empty and filled in a loop;
// the index pack constructs each element in place.
template <std::size_t... I>
constexpr std::array<ZVFeature, sizeof...(I)> makeCases(std::index_sequence<I...>) {
    return {ZVFeature(static_cast<ZVFeature::Case>(I))...};
}
}  // namespace

// The static array is built at compile time, so the returned reference stays valid for the whole
// run.
const std::array<ZVFeature, ZVFeature::caseCount>& ZVFeature::allCases() {
    static constexpr auto cases = makeCases(std::make_index_sequence<caseCount>{});
    return cases;
}

// Inverse of rawValue(): a linear, case-sensitive search whose position becomes the Case. For
// example "app_enable_login_module" is found at index 1 and gives loginModule, while an unknown
// key gives nothing.
std::optional<ZVFeature> ZVFeature::fromRawValue(std::string_view raw) {
    for (std::size_t i = 0; i < caseCount; ++i) {
        if (kFeatureRaw[i] == raw) return ZVFeature(static_cast<Case>(i));
    }
    return std::nullopt;
}

// --- SdkRemoteConfig ---

SdkRemoteConfig::SdkRemoteConfig(std::shared_ptr<sdk::remoteconfig::RemoteConfig> client) : client_(std::move(client)) {}

// The shared instance is looked up on each call when no client was given, not stored at
// construction.
sdk::remoteconfig::RemoteConfig& SdkRemoteConfig::client() const {
    return client_ ? *client_ : sdk::remoteconfig::RemoteConfig::shared();
}

std::optional<std::string> SdkRemoteConfig::stringValue(const std::string& key) const {
    return client().configValue(key).stringValue();
}

std::string SdkRemoteConfig::dataValue(const std::string& key) const { return client().configValue(key).dataValue(); }

void SdkRemoteConfig::fetchAndActivate(FetchAndActivateCompletion completion) {
    // The completion is moved into the callback, so it outlives this call. Any status other than
    // error counts as success, and the error is forwarded independently of that flag.
    client().fetchAndActivate([completion = std::move(completion)](sdk::remoteconfig::RemoteConfigFetchAndActivateStatus status,
                                                                   std::optional<sdk::Error> error) {
        if (!completion) return;
        completion(status != sdk::remoteconfig::RemoteConfigFetchAndActivateStatus::error, std::move(error));
    });
}

void SdkRemoteConfig::setDefaults(const std::optional<sdk::PropertyDictionary>& defaults) {
    // Absent defaults reach the client as an empty dictionary, because its call takes a dictionary
    // and not an optional.
    client().setDefaults(defaults.value_or(sdk::PropertyDictionary{}));
}

double SdkRemoteConfig::minimumFetchInterval() const { return client().configSettings().minimumFetchInterval; }

void SdkRemoteConfig::setMinimumFetchInterval(double seconds) {
    // The current settings are read, changed in one field and written back, so the client's other
    // settings keep their values.
    auto settings = client().configSettings();
    settings.minimumFetchInterval = seconds;
    client().setConfigSettings(settings);
}

// --- RemoteConfigServiceProvider ---

std::optional<sdk::PropertyValue> propertyValueFromAny(const std::any& value) {
    // any_cast on a pointer gives null on a mismatch where the value form would throw. It matches
    // the exact stored type without numeric conversion, so an int is accepted but an unsigned or a
    // short falls through to nothing.
    if (auto v = std::any_cast<sdk::PropertyValue>(&value)) return *v;
    if (auto v = std::any_cast<std::string>(&value)) return sdk::PropertyValue(*v);
    // A string literal put into std::any is stored as const char*, hence this case beside
    // std::string. A null pointer becomes the empty text, since building a std::string from null
    // is undefined.
    if (auto v = std::any_cast<const char*>(&value)) return sdk::PropertyValue(std::string(*v ? *v : ""));
    if (auto v = std::any_cast<bool>(&value)) return sdk::PropertyValue(*v);
    if (auto v = std::any_cast<int>(&value)) return sdk::PropertyValue(*v);
    if (auto v = std::any_cast<long>(&value)) return sdk::PropertyValue(*v);
    if (auto v = std::any_cast<long long>(&value)) return sdk::PropertyValue(*v);
    if (auto v = std::any_cast<double>(&value)) return sdk::PropertyValue(*v);
    // A float is widened to double, so both floating types end up in the same representation.
    if (auto v = std::any_cast<float>(&value)) return sdk::PropertyValue(static_cast<double>(*v));
    if (auto v = std::any_cast<sdk::Date>(&value)) return sdk::PropertyValue(*v);
    if (auto v = std::any_cast<sdk::Data>(&value)) return sdk::PropertyValue(*v);
    if (auto v = std::any_cast<sdk::PropertyArray>(&value)) return sdk::PropertyValue(*v);
    if (auto v = std::any_cast<sdk::PropertyDictionary>(&value)) return sdk::PropertyValue(*v);
    return std::nullopt;
}

std::string RemoteConfigServiceProvider::stringValue(const std::string& key) {
    return remoteConfig->stringValue(key).value_or(std::string());
}

std::string RemoteConfigServiceProvider::dataValue(const std::string& key) { return remoteConfig->dataValue(key); }

void RemoteConfigServiceProvider::setDefaults(const VizCommon::VizConfigDefaults& defaults) {
    sdk::PropertyDictionary converted;
    for (const auto& [key, value] : defaults) {
        // An empty std::any means no default for that key; it is skipped and does not invalidate
        // the rest.
        if (!value.has_value()) continue;
        auto property = propertyValueFromAny(value);
        if (!property) {
            // One unconvertible value discards what was converted before it. With "a" holding the
            // int 1 and "b" holding an unsigned 2, "a" is dropped too, and the client still
            // receives a call, with an empty dictionary.
            converted.clear();
            break;
        }
        converted.emplace(key, std::move(*property));
    }
    remoteConfig->setDefaults(converted);
}

void RemoteConfigServiceProvider::setMinimumFetchInterval(std::optional<double> seconds) {
    if (!seconds) return;
    remoteConfig->setMinimumFetchInterval(*seconds);
}

void RemoteConfigServiceProvider::fetch(VizCommon::VizConfigCompletion completion) {
    // The success flag is ignored here: the presence of an error alone decides what the completion
    // receives. The error is copied field by field into the wrapper's own type.
    remoteConfig->fetchAndActivate([completion = std::move(completion)](bool, std::optional<sdk::Error> error) {
        if (!completion) return;
        if (!error) return completion(std::nullopt);
        VizCommon::VizConfigFetchError out;
        out.domain = error->domain;
        out.code = error->code;
        out.localizedDescription = error->localizedDescription;
        completion(out);
    });
}

// --- Stale marker ---

sdk::UserDefaults& StandardUserDefaults::defaults() const { return defaults_ ? *defaults_ : sdk::UserDefaults::standard(); }

void StandardUserDefaults::set(const std::optional<sdk::PropertyValue>& value, const std::string& key) {
    defaults().set(value, key);
}

bool StandardUserDefaults::boolean(const std::string& key) const { return defaults().boolean(key); }

// A null store is replaced by StandardUserDefaults, so isStale() and setStale() can dereference
// the member without a check. Inside the initialisers the name userDefaults means the parameter,
// which is tested before it is moved from.
RemoteConfigUpdate::RemoteConfigUpdate(std::shared_ptr<UserDefaultsType> userDefaults, std::string updateTopic,
                                       std::string configState, std::string configStale)
    : userDefaults(userDefaults ? std::move(userDefaults) : std::make_shared<StandardUserDefaults>()),
      updateTopic_(std::move(updateTopic)),
      configState_(std::move(configState)),
      configStale_(std::move(configStale)) {}

// --- Deployment values ---

namespace RemoteSecrets {

std::string lookup(std::string_view key) {
    const auto main = sdk::Bundle::main();
    // An empty supplied value counts as not supplied, so it cannot blank out a bundled text.
    if (auto supplied = main.object(key); supplied && supplied->string() && !supplied->string()->empty()) {
        return *supplied->string();
    }
    auto text = main.localizedString(key, {}, "RemoteSecrets");
    // An answer equal to the key is read as a missing entry, so a text in "RemoteSecrets" that
    // equals its own key also falls through to "Default".
    if (text != key) return text;
    return main.localizedString(key, {}, "Default");
}

// Address and secret are looked up separately on each call, so one may come from a run-time
// setting and the other from a bundle table.
TrainingSettings malaysiaTraining() {
    if (AppEnvironmentConfig::environment() == AppEnvironment::prd) {
        return {lookup(malaysiaTrainingUrlProd), lookup(malaysiaTrainingSecretProd)};
    }
    return {lookup(malaysiaTrainingUrlDebug), lookup(malaysiaTrainingSecretDebug)};
}

}  // namespace RemoteSecrets
}  // namespace Zadovov
