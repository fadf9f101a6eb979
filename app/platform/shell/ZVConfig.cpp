// ZVConfig.cpp — defaults, fetch interval, remuneration periods, per-country lists and the
// typed readings of the remote keys.
#include "platform/shell/ZVConfig.h"

#include <algorithm>
#include <charconv>

#include <sdk/analytics/EventAnalytics.h>
#include <sdk/foundation/DateFormatter.h>

#include "platform/shell/ZVCountryType.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/shell/ZVProfileType.h"
#include "platform/uikit/DateHelper.h"
#include <sdk/foundation/JSON.h>

namespace Zadovov {


// Turns the values held by the remote-configuration wrapper into typed answers for the
// application. Readings go through configWrapper(), which asks the settings object for the
// wrapper, so one constructor argument decides where they come from. The JSON converters fill the
// record types, and each reading names its key together with the fallback to use when the key
// gives no usable value. The signed-in flag and the stale marker choose the interval handed to a
// fetch. The version check and the remuneration check put rules of their own on top of such
// readings.
int compareVersions(std::string_view a, std::string_view b) {
    auto components = [](std::string_view text) {
        std::vector<long long> out;
        std::size_t start = 0;
        // The bound is <= so that a text ending in a dot still yields its last, empty component:
        // "2." becomes {2, 0}. An empty text goes round once and becomes {0}.
        while (start <= text.size()) {
            auto end = text.find('.', start);
            auto piece = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
            long long n = 0;
            auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), n);
            // The whole piece has to be digits that fit: "3b" stops early at the letter, a
            // negative number fails n >= 0 and an overflowing one sets ec, and each of them counts
            // as 0.
            out.push_back(ec == std::errc() && ptr == piece.data() + piece.size() && n >= 0 ? n : 0);
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
        return out;
    };
    auto x = components(a), y = components(b);
    for (std::size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
        // The shorter list is padded with zeros. For "2.10" against "2.9" the first components
        // tie, then 10 beats 9 and the result is 1; a plain text comparison would order them the
        // other way.
        long long p = i < x.size() ? x[i] : 0, q = i < y.size() ? y[i] : 0;
        if (p != q) return p < q ? -1 : 1;
    }
    return 0;
}

VizCommon::VizConfigWrapperType& ZVAppSettingsZodod::featureToggle() const {
    // The shared wrapper is looked up on each call instead of being stored, so a wrapper installed
    // there later is picked up by the next reading.
    return wrapper_ ? *wrapper_ : static_cast<VizCommon::VizConfigWrapperType&>(VizCommon::VizConfigWrapper::shared());
}

// These converters must stay in this namespace, because nlohmann::json finds them through the
// namespace of their argument. at() throws for a missing key and get_to() for a value of an
// unsuitable type, so a partial record is rejected as a whole.
void from_json(const nlohmann::json& j, ZVConfig::ShowGanancia& v) {
    j.at("is_country_vask").get_to(v.is_country_vask);
    j.at("show_ganancia_from_cycle").get_to(v.show_ganancia_from_cycle);
}
void from_json(const nlohmann::json& j, ZVConfig::Ativations& v) {
    j.at("data").get_to(v.data);
    j.at("gruposetor").get_to(v.gruposetor);
}
// One malformed entry in the array makes the conversion of the whole list throw, so the valid
// entries beside it are lost too.
void from_json(const nlohmann::json& j, ZVConfig::RemunerationCalculation& v) { j.at("ativacao").get_to(v.ativacao); }
// Key lookup is case-sensitive and the remote spelling is mixed: "show" is lower case while the
// other three start with a capital. "ShowToCB" is the key behind showToConsultant.
void from_json(const nlohmann::json& j, ZVConfig::MGMBannerSettings& v) {
    j.at("show").get_to(v.show);
    j.at("ShowToCB").get_to(v.showToConsultant);
    j.at("ShowToLeader").get_to(v.showToLeader);
    j.at("ShowToManager").get_to(v.showToManager);
}
void from_json(const nlohmann::json& j, ZVConfig::CoResponsible& v) {
    j.at("enable").get_to(v.enable);
    j.at("profiles").get_to(v.profiles);
}
void from_json(const nlohmann::json& j, ZVConfig::HasMessageRemuneration& v) { j.at("message").get_to(v.message); }
void from_json(const nlohmann::json& j, ZVConfig::IndicatorRemuneration& v) {
    j.at("name").get_to(v.name);
    j.at("code").get_to(v.code);
}

std::function<std::shared_ptr<MetrivoProtocol>()>& ZVConfig::metrivoManagerMaker() {
    static std::function<std::shared_ptr<MetrivoProtocol>()> maker;
    return maker;
}

ZVConfig& ZVConfig::shared() {
    // The maker runs during the initialisation of this static, so it must not call shared()
    // itself: re-entering the initialisation is undefined behaviour. It is consulted just this
    // once, and a maker installed afterwards has no effect.
    static ZVConfig instance(std::make_shared<RemoteConfigUpdate>(std::make_shared<StandardUserDefaults>()),
                             metrivoManagerMaker() ? metrivoManagerMaker()() : nullptr);
    return instance;
}

// The wrapper is copied into both members, not moved. Moving it into wrapper_, which is
// initialised first, would hand the settings object an empty pointer, and readings would silently
// go to the shared wrapper.
ZVConfig::ZVConfig(std::shared_ptr<RemoteConfigUpdateType> remoteConfigUpdate, std::shared_ptr<MetrivoProtocol> metrivoManager,
                   std::shared_ptr<VizCommon::VizConfigWrapperType> wrapper,
                   std::shared_ptr<Metrivo::MetrivoTrackerProtocol> userPropertiesTracker)
    : wrapper_(wrapper),
      appSettings_(std::make_unique<ZVAppSettingsZodod>(wrapper)),
      remoteConfigUpdate_(std::move(remoteConfigUpdate)),
      metrivoManager_(std::move(metrivoManager)),
      userPropertiesTracker_(userPropertiesTracker ? std::move(userPropertiesTracker) : eventAnalyticsTracker()) {}

VizCommon::VizConfigWrapperType& ZVConfig::configWrapper() const { return appSettings_->featureToggle(); }

void ZVConfig::setDefaults() {
    configWrapper().setDefaults({{std::string(minimumVersionKey), 2.1},
                                 {std::string(requestRatingKey), false},
                                 {std::string(displayStoriesKey), true},
                                 {std::string(chatKey), std::string()}});
}

void ZVConfig::fetchRemoteConfig(VizCommon::VizConfigCompletion completion) {
    double interval = 0;
    // The long interval needs all three conditions: an update record, no stale marker and a
    // signed-in user. A signed-out user therefore gets interval 0 even when nothing is stale.
    if (remoteConfigUpdate_ && !remoteConfigUpdate_->isStale() && isUserLogged) {
        interval = signedInFetchInterval;
    } else {
        // The marker is cleared when the fetch starts, not when it succeeds, so the next signed-in
        // fetch uses the long interval whatever the outcome of this one, unless the marker is set
        // again.
        if (remoteConfigUpdate_) remoteConfigUpdate_->setStale(false);
    }
    configWrapper().fetch(interval, std::move(completion));
}

bool ZVConfig::isRemunerationCalculationActive(sdk::Date date, const std::string& groupCode, const std::string& sectorCode) {
    auto activations = remunerationActivations();
    // The key can hold either a record with activations or a plain boolean. An empty list covers
    // both a value that is not such a record and a record without entries, and the boolean reading
    // then decides, with false as its fallback.
    if (activations.empty()) return configWrapper().decodableValue<bool>("remuneration_calculation", false);
    sdk::DateFormatter formatter;
    formatter.setDateFormat("dd'/'MM'/'yyyy");
    formatter.setLenient(false);
    // Days are compared in the shared date helper's calendar (UTC).
    const auto& calendar = DateHelper::shared().calendar();
    const auto day = calendar.startOfDay(date);
    for (const auto& activation : activations) {
        auto parsed = formatter.date(activation.data);
        // An unreadable date ends the search with false instead of being skipped. An earlier entry
        // that matched has already returned true, but later entries are not looked at.
        if (!parsed) return false;
        // Both sides are cut to the start of their day, so an activation counts from the beginning
        // of its own day, whatever the time in `date`. Later days are skipped.
        if (calendar.startOfDay(*parsed).timeIntervalSince1970 > day.timeIntervalSince1970) continue;
        // An entry without codes applies to nobody, not to everybody.
        if (activation.gruposetor.empty()) continue;
        const auto& list = activation.gruposetor;
        // Group and sector codes share one list, and a match on either is enough. The comparison
        // is exact text, so "012" does not match "12".
        if (std::find(list.begin(), list.end(), groupCode) != list.end()) return true;
        if (std::find(list.begin(), list.end(), sectorCode) != list.end()) return true;
    }
    return false;
}

bool ZVConfig::isCountryEnabled(std::string_view key) const {
    const auto code = std::string(countryType::code(countryType::current()));
    auto list = configWrapper().decodableValue<std::vector<std::string>>(std::string(key), {});
    // The check for an empty code keeps an unknown country disabled even if the remote list
    // contains an empty string.
    return std::find(list.begin(), list.end(), code) != list.end() && !code.empty();
}

void ZVConfig::setAnalyticsCountry() {
    // The tracker is used without a null check because the constructor replaces an empty argument
    // with eventAnalyticsTracker(), so that call has to supply one.
    userPropertiesTracker_->setUserProperties("country", localized("country", countryType::current()));
}

void ZVConfig::setAnalyticsProfile() {
    userPropertiesTracker_->setUserProperties("profile", std::string(profileType::rawValue(profileType::current())));
}

// As a number, 2.10 and 2.1 are the same value, so this reading cannot order versions;
// isVersionSupported() works from the text instead.
float ZVConfig::minimumVersion() const { return configWrapper().decodableValue<float>(std::string(minimumVersionKey), 0.0f); }

std::string ZVConfig::minimumVersionText() const {
    return configWrapper().stringValue(std::string(minimumVersionKey), "0");
}

bool ZVConfig::isVersionSupported(std::string_view applicationVersion) const {
    auto minimum = minimumVersionText();
    // An empty minimum sets no limit. The "0" fallback for a missing key has the same effect,
    // since compareVersions() never reads a component as less than 0.
    if (minimum.empty()) return true;
    return compareVersions(applicationVersion, minimum) >= 0;
}

bool ZVConfig::requestRating() const { return configWrapper().decodableValue<bool>(std::string(requestRatingKey), false); }
ZVConfig::ShowGanancia ZVConfig::showGanancia() const {
    return configWrapper().decodableValue<ShowGanancia>(std::string(showGananciaKey), ShowGanancia{});
}
ZVConfig::CoResponsible ZVConfig::coResponsible() const {
    return configWrapper().decodableValue<CoResponsible>(std::string(coResponsibleKey), CoResponsible{});
}
std::vector<ZVConfig::Ativations> ZVConfig::remunerationActivations() const {
    return configWrapper().decodableValue<RemunerationCalculation>("remuneration_calculation", RemunerationCalculation{}).ativacao;
}
ZVConfig::HasMessageRemuneration ZVConfig::hasMessageRemuneration() const {
    return configWrapper().decodableValue<HasMessageRemuneration>("has_message_remuneration", HasMessageRemuneration{});
}
std::vector<ZVConfig::IndicatorRemuneration> ZVConfig::indicatorsRemuneration() const {
    return configWrapper().decodableValue<std::vector<IndicatorRemuneration>>("indicators_remuneration", {});
}
ZVConfig::MGMBannerSettings ZVConfig::mgmBannerSettings() const {
    return configWrapper().decodableValue<MGMBannerSettings>("show_mgm_banner", MGMBannerSettings{});
}
std::string ZVConfig::statusCalculator() const { return configWrapper().stringValue("app_status_calculator_ios", ""); }
std::string ZVConfig::orderWebTrackingUrl() const { return configWrapper().stringValue("tracking_order", ""); }

// Each line below defines one getter from its name, its remote key and its fallback. Keys are
// passed exactly as written, mixed case included. The fallback is false except for
// isEditOrderEnabled and growthPlanOnlineSelling, which stay on unless the remote value turns them
// off.
#define ZV_FLAG(name, key, fallback) \
    bool ZVConfig::name() const { return configWrapper().decodableValue<bool>(key, fallback); }
ZV_FLAG(isOrderWebTrackingEnabled, "app_enable_order_web_tracking", false)
ZV_FLAG(restrictOrderEditing, "restrict_order_editing", false)
ZV_FLAG(isEditOrderEnabled, "is_edit_order_enabled", true)
ZV_FLAG(isDownloadInfoEnabled, "is_download_info_enabled", false)
ZV_FLAG(bmListZkOrders, "bm_list_zk_orders", false)
ZV_FLAG(isV4CardsEnabled, "app_enable_v4_cards", false)
ZV_FLAG(zorudedeEditAddressToggle, "zorudede_edit_address_toggle", false)
ZV_FLAG(zorudedeEnableOtpContactData, "zorudede_enable_otp_contact_data", false)
ZV_FLAG(zorudedeEditContactToggle, "zorudede_edit_contact_toggle", false)
ZV_FLAG(showZorudedeProfile, "show_zorudede_profile_ios", false)
ZV_FLAG(originFieldMiGrupo, "origin_field_migrupo_ios", false)
ZV_FLAG(isSorvexEnabled, "app_sorvex_payment", false)
ZV_FLAG(wellnessNewLayout, "pxz_wellness_new_layout_ios", false)
ZV_FLAG(growthPlanOnlineSelling, "PXR_GROWTHPLAN_ONLINE_SELLING_IOS", true)
ZV_FLAG(enableZizoFlag, "ENABLE_IOS", false)
ZV_FLAG(growthPlanPointsByBrand, "PXZ_GROWTHPLAN_POINTS_BY_BRAND_IOS", false)
ZV_FLAG(growthPlanEcommerce, "PXR_GROWTHPLAN_ECOMMERCE_IOS", false)
ZV_FLAG(growthPlanBonusPoints, "pxr_growthplan_bonus_points_ios", false)
ZV_FLAG(growthPathExtractTab, "pxr_growthpath_extract_ios", false)
#undef ZV_FLAG

std::map<std::string, bool> ZVConfig::flagObject(std::string_view key) const {
    auto text = configWrapper().stringValue(std::string(key), "");
    auto parsed = sdk::json::parseOrDiscarded(text);
    std::map<std::string, bool> out;
    // Text that is not JSON, or is JSON of another shape such as an array, gives an empty map, so
    // callers need no error path.
    if (parsed.is_discarded() || !parsed.is_object()) return out;
    for (const auto& [k, v] : parsed.items()) {
        // One value that is not a boolean discards the whole object: {"a": true, "b": 1} gives an
        // empty map, not just "a".
        if (!v.is_boolean()) return {};
        out[k] = v.get<bool>();
    }
    return out;
}

std::map<std::string, bool> ZVConfig::loginSentrel() const { return flagObject("app_login_sentrel"); }
std::string ZVConfig::highlightedWallForCountry() const { return configWrapper().stringValue("app_muro_destacadas", ""); }
std::vector<std::string> ZVConfig::highlightedWallForProfile() const {
    return configWrapper().decodableValue<std::vector<std::string>>("show_destacadas", {});
}
bool ZVConfig::isNewGrowthPathEnabled(const std::string& adapterKey) const {
    auto object = flagObject("app_new_growth_path");
    // Only a true entry settles the answer here; a false one falls through to "default". With
    // {"x": false, "default": true} the result for "x" is true.
    if (auto it = object.find(adapterKey); it != object.end() && it->second) return true;
    if (auto it = object.find("default"); it != object.end()) return it->second;
    return false;
}
std::map<std::string, std::vector<std::string>> ZVConfig::menuZorudede() const {
    return configWrapper().decodableValue<std::map<std::string, std::vector<std::string>>>("app_new_menu_zorudede", {});
}

}  // namespace Zadovov
