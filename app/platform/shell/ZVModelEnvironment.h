// ZVModelEnvironment.h — the environment file of the bundle ("config-dv", "config-hm",
// "config-pd" .json): per-country back-end addresses and client identifiers, and per profile
// its permissions, priority, roles, indicators, group filters, web addresses, buttons and menus.
//
// Decoding never fails on content: unknown keys, values of the wrong JSON type and texts that
// name no case are skipped and the field keeps its default.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/shell/AppEnvironment.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/shell/ZVProfileType.h"

namespace Zadovov {

enum class ZVModelIndicatorType { normal, inverted, nominal };
enum class ZVModelServiceType { goalLider };
enum class ZVIndicatorKpiLevelType { group, network, multiplier, level1, level2, level3, level4, level5, level6, level7, level8 };
enum class ZVIndicatorLeadType { active, balance, developed, sustainability, billing };

std::string_view rawValue(ZVIndicatorKpiLevelType level);
std::optional<ZVIndicatorKpiLevelType> kpiLevelFromRawValue(std::string_view raw);
// multiplier 0, network 1, group 2, level1 3 ... level8 10.
int orderNumber(ZVIndicatorKpiLevelType level);
std::string_view rawValue(ZVIndicatorLeadType kind);
std::optional<ZVIndicatorLeadType> leadTypeFromRawValue(std::string_view raw);

// The raw option names the menu and home screens know ("home", "metrics", ...; "gestionnegocio", ...).
bool isNativeOptionName(std::string_view name);
bool isStandardWebviewName(std::string_view name);

// One entry of a profile's "buttons" or "menus": a native option by name, or unknown.
struct ZVProfileOption {
    enum class Kind { nativeOption, unknown };
    Kind kind = Kind::unknown;
    std::string name;  // the native option's raw text; the received text for unknown
    bool operator==(const ZVProfileOption&) const = default;
};

struct ZVModelIndicator {
    std::optional<double> code;
    std::optional<std::string> name;
    std::optional<double> valueMin;
    std::optional<double> valueMax;
    std::optional<std::string> valueType;
    std::optional<ZVModelIndicatorType> type;
    bool dynamic = false;
    std::optional<double> businessRole;
    std::optional<ZVModelServiceType> service;
    std::optional<std::string> layout;
    bool operator==(const ZVModelIndicator&) const = default;
};

using ZVIndicatorPair = std::pair<ZVIndicatorKpiLevelType, std::vector<ZVModelIndicator>>;
using ZVLeadIndicatorPair = std::pair<ZVIndicatorLeadType, std::vector<ZVModelIndicator>>;

struct ZVModelIndicatorsTabs;
struct ZVModelIndicatorsLead;

// Walks the levels in their order numbers, skipping those that are absent.
struct IndicatorsTabsInterator {
    std::map<ZVIndicatorKpiLevelType, std::vector<ZVModelIndicator>> map;
    std::size_t times = 0;
    std::optional<ZVIndicatorPair> next();
};
// Walks the kinds in ascending order of their raw texts.
struct IndicatorsLeadInterator {
    std::map<ZVIndicatorLeadType, std::vector<ZVModelIndicator>> map;
    std::size_t times = 0;
    std::optional<ZVLeadIndicatorPair> next();
};

struct ZVModelIndicatorsTabs {
    std::map<ZVIndicatorKpiLevelType, std::vector<ZVModelIndicator>> map;
    IndicatorsTabsInterator makeIterator() const { return {map, 0}; }
    std::size_t underestimatedCount() const { return 0; }
    std::string description() const;
    bool operator==(const ZVModelIndicatorsTabs&) const = default;
};

struct ZVModelIndicatorsLead {
    std::map<ZVIndicatorLeadType, std::vector<ZVModelIndicator>> map;
    IndicatorsLeadInterator makeIterator() const { return {map, 0}; }
    std::size_t underestimatedCount() const { return 0; }
    // Every indicator's code, entry by entry, in array order; indicators without one skipped.
    std::vector<std::int64_t> allCodes() const;
    std::string description() const;
    bool operator==(const ZVModelIndicatorsLead&) const = default;
};

struct ZVModelPermissions {
    std::map<ZVPermissionType, bool> map;
    std::string description() const;
    bool operator==(const ZVModelPermissions&) const = default;
};

struct ZVEnvironmentFilter {
    std::optional<std::string> name;
    bool operator==(const ZVEnvironmentFilter&) const = default;
};
struct ZVEnvironmentFilters {
    std::map<std::int64_t, ZVEnvironmentFilter> map;
    bool operator==(const ZVEnvironmentFilters&) const = default;
};
struct ZVEnvironmentGroupFilters {
    std::optional<ZVEnvironmentFilters> situation;
    std::optional<ZVEnvironmentFilters> function;
    bool operator==(const ZVEnvironmentGroupFilters&) const = default;
};

// Addresses per standard web-view option (keyed by the option's raw text).
struct ZVModelWebviewUrls {
    std::map<std::string, std::string> map;
    std::string description() const;
    bool operator==(const ZVModelWebviewUrls&) const = default;
};

struct ZVModelProfile {
    std::optional<ZVModelPermissions> permissions;
    std::int64_t priority = 0;
    std::vector<std::int64_t> functions;
    std::vector<std::int64_t> roles;
    std::optional<std::vector<ZVModelIndicator>> indicators;
    std::optional<ZVModelIndicatorsTabs> indicatorsTab;
    std::optional<ZVModelIndicatorsLead> indicatorsLead;
    std::optional<ZVEnvironmentGroupFilters> groupFilters;
    std::optional<ZVModelWebviewUrls> webviewUrls;
    std::vector<ZVProfileOption> buttons;
    std::vector<ZVProfileOption> menus;
    bool operator==(const ZVModelProfile&) const = default;
};

struct ZVModelProfiles {
    std::map<ZVProfileType, ZVModelProfile> map;
    const ZVModelProfile* profile(ZVProfileType type) const;
    std::string description() const;
    bool operator==(const ZVModelProfiles&) const = default;
};

struct ZVModelCountry {
    std::optional<ZVModelProfiles> profiles;
    std::optional<std::string> urlForgotPassword;
    std::optional<std::string> urlSignUp;
    std::optional<std::string> urlProductDolm;
    std::optional<std::string> urlAuth;
    std::string urlApi;
    std::string urlPrismic;
    std::string urlAPITraining;
    std::string urlApiQelvon;
    std::string urlTracking;
    std::optional<std::string> urlGoalLider;
    std::optional<std::string> clientId;
    std::optional<std::string> clientSecret;
    std::optional<double> countryCode;
    std::optional<double> sensediaCountryCode;
    std::optional<std::string> countryCodeISO;
    std::optional<double> impersonatorFunctionCode;
    bool operator==(const ZVModelCountry&) const = default;
};

struct ZVModelCountries {
    std::map<ZVCountryType, ZVModelCountry> map;
    const ZVModelCountry* operator[](ZVCountryType country) const;
    std::size_t count() const { return map.size(); }
    std::string description() const;
    bool operator==(const ZVModelCountries&) const = default;
};

struct ZVModelEnvironment {
    std::optional<ZVModelCountries> countries;
    std::optional<std::string> defaultAuthorizationId;
    std::optional<std::string> defaultClientId;
    std::string defaultUrlImage;
    std::string defaultUrlIcon;
    std::string defaultUrlServer;
    std::string defaultChatUrlServer;
    std::string chatId;
    std::string bugReporterToken;
    bool operator==(const ZVModelEnvironment&) const = default;

    // Properties that supply the file's secrets at run time (ZV_INFO_<key>); the bundled files
    // carry empty values for them.
    static constexpr std::string_view bugReporterTokenProperty = "BUG_REPORTER_TOKEN";
    static constexpr std::string_view clientSecretPropertyPrefix = "CLIENT_SECRET_";  // + country raw value
    // Properties that replace the file's addresses at run time for every country (a local back
    // end): "ENVIRONMENT_URL_API", "ENVIRONMENT_URL_PRISMIC", "ENVIRONMENT_URL_API_TRAINING",
    // "ENVIRONMENT_URL_API_QELVON", "ENVIRONMENT_URL_TRACKING", "ENVIRONMENT_URL_FORGOT_PASSWORD",
    // "ENVIRONMENT_DEFAULT_URL_SERVER",
    // "ENVIRONMENT_DEFAULT_URL_IMAGE", "ENVIRONMENT_DEFAULT_URL_ICON", "ENVIRONMENT_DEFAULT_CHAT_URL_SERVER".
    static constexpr std::string_view addressPropertyPrefix = "ENVIRONMENT_";

    // Decodes the file's text; nothing when it is not a JSON object.
    static std::optional<ZVModelEnvironment> decode(std::string_view text);
    static ZVModelEnvironment decodeObject(const nlohmann::json& root);
    // The file of the build's environment in the main bundle, with the run-time secrets
    // applied; nothing when it is missing or unreadable.
    static std::optional<ZVModelEnvironment> load(AppEnvironment environment);
    static std::optional<ZVModelEnvironment> load() { return load(AppEnvironmentConfig::environment()); }
    // The file decoded once per process (what the REST configuration and the launch read).
    static const std::optional<ZVModelEnvironment>& shared();

    // The entry of a country, or of the stored country ("none" when it names none).
    const ZVModelCountry* country(ZVCountryType type) const;
    const ZVModelCountry* currentCountry() const { return country(countryType::current()); }
    // The stored profile within the stored country.
    const ZVModelProfile* currentProfile() const;
};

}  // namespace Zadovov
