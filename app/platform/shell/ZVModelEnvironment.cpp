// ZVModelEnvironment.cpp — decoding of the environment file by the rules of the mapping layer
// (fields by type, everything else through each record's hook) and its lookups.
#include "platform/shell/ZVModelEnvironment.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <utility>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/foundation/JSON.h>

namespace Zadovov {

using nlohmann::json;

namespace {

// Turns the bundled JSON environment file into typed records and answers lookups on them. load()
// finds the file, takes a decoded copy from a cache keyed by path and file stamp, and lays
// run-time settings over that copy; shared() keeps the first such result for the whole run.
// Decoding descends from the root through countries and profiles to indicators, filters,
// permissions and addresses, and tolerates unknown keys and wrongly typed values by skipping them.
// The raw-name tables are indexed by enum value, so their order must match the enums.
constexpr std::array<std::string_view, 11> kLevelRaw{"group",  "network", "multiplier", "level1", "level2", "level3",
                                                     "level4", "level5",  "level6",     "level7", "level8"};
// Display rank for the level at the same index in kLevelRaw. The first three are reversed:
// "multiplier" has rank 0, "network" 1 and "group" 2, and "level1" follows with 3.
constexpr std::array<int, 11> kLevelOrder{2, 1, 0, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr std::array<std::string_view, 5> kLeadRaw{"active", "balance", "developed", "sustainability", "billing"};

// Matching is exact and case-sensitive. The array size must equal the number of names: a larger
// size would add empty entries, and the empty name would then count as native.
constexpr std::array<std::string_view, 47> kNativeOptions{
    "home", "accounts", "helpCenter", "faqs", "checkStock", "cycle", "cyclePages", "group", "metrics", "orders",
    "group-orders", "config", "contactUs", "calendar", "report", "miZodod", "posteos", "personate", "logout",
    "reports", "recognition", "rules", "shareables", "Imperdibles", "Promociones", "Novedades", "Placas", "Todos",
    "Editables", "profile", "Galeria", "comparison", "catalog", "assistance", "simulator", "caminoCrecimiento",
    "caminoCrecimientoOld", "documents", "leader-site", "leader", "recycling", "digitalPanel", "goal",
    "campaigns_resellers", "magazineDigital", "wellness", "CbY0CGBpxB2JHicX8gDJ"};
// A webview address whose name is not listed here is dropped by decodeProfile(), whereas an
// unlisted option name is kept and marked unknown.
constexpr std::array<std::string_view, 20> kStandardWebviews{
    "gestionnegocio", "gestionnegocio_zk", "campaigns", "chatZodod", "newOrder", "trainings", "cycleConnections",
    "invoice", "awards", "zododStarts", "digitalPanel", "magazine", "trackUrl", "recycling", "registerReports",
    "registerConsultant", "health", "myDigitalSpace", "genderViolence", "universe"};

template <std::size_t N>
bool contains(const std::array<std::string_view, N>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Field assignment by type: a value of another JSON type leaves the field as it was.
void assign(const json& v, std::string& field) {
    if (v.is_string()) field = v.get<std::string>();
}
void assign(const json& v, std::optional<std::string>& field) {
    // A JSON null is not a string, so it leaves an earlier value in place and does not reset the
    // optional.
    if (v.is_string()) field = v.get<std::string>();
}
void assign(const json& v, std::optional<double>& field) {
    // Integers are accepted as well: 5 is stored as 5.0.
    if (v.is_number()) field = v.get<double>();
}
void assign(const json& v, std::int64_t& field) {
    // A number written as 5.0 is a floating value to the parser and is not taken here.
    if (v.is_number_integer()) field = v.get<std::int64_t>();
}
void assign(const json& v, bool& field) {
    if (v.is_boolean()) field = v.get<bool>();
}
void assign(const json& v, std::vector<std::int64_t>& field) {
    // The list is replaced as a whole or not at all. It is collected in a local first, so [1, 2,
    // "x"] leaves the field as it was, while an empty array does empty it.
    if (!v.is_array()) return;
    std::vector<std::int64_t> out;
    for (const auto& e : v) {
        if (!e.is_number_integer()) return;
        out.push_back(e.get<std::int64_t>());
    }
    field = std::move(out);
}

ZVModelIndicator decodeIndicator(const json& object) {
    ZVModelIndicator out;
    for (const auto& [key, v] : object.items()) {
        if (key == "code") assign(v, out.code);
        else if (key == "name") assign(v, out.name);
        else if (key == "valueMin") assign(v, out.valueMin);
        else if (key == "valueMax") assign(v, out.valueMax);
        else if (key == "valueType") assign(v, out.valueType);
        else if (key == "dynamic") assign(v, out.dynamic);
        else if (key == "businessRole") assign(v, out.businessRole);
        else if (key == "layout") assign(v, out.layout);
        else if (key == "type" && v.is_string()) {
            // get_ref reads the string without copying it; the is_string() test in the condition
            // above is what makes it valid, as it throws on another type. An unrecognised name
            // leaves the record's initial type.
            const auto& t = v.get_ref<const std::string&>();
            if (t == "normal") out.type = ZVModelIndicatorType::normal;
            else if (t == "inverted") out.type = ZVModelIndicatorType::inverted;
            else if (t == "nominal") out.type = ZVModelIndicatorType::nominal;
        } else if (key == "service" && v.is_string() && v.get_ref<const std::string&>() == "goalLider") {
            out.service = ZVModelServiceType::goalLider;
        }
    }
    return out;
}

// An array whose every element is an object, decoded; nothing otherwise.
std::optional<std::vector<ZVModelIndicator>> decodeIndicators(const json& v) {
    // An empty array gives an empty list, which is different from nothing: callers store the
    // former and skip the latter. A single element that is not an object rejects the whole list.
    if (!v.is_array()) return std::nullopt;
    std::vector<ZVModelIndicator> out;
    for (const auto& e : v) {
        if (!e.is_object()) return std::nullopt;
        out.push_back(decodeIndicator(e));
    }
    return out;
}

ZVEnvironmentFilters decodeFilters(const json& object) {
    ZVEnvironmentFilters out;
    for (const auto& [key, v] : object.items()) {
        if (!v.is_object()) continue;
        std::int64_t code = 0;
        std::istringstream in(key);
        // The key must be read as a number up to its very end. "12" gives 12, while "12a" and "12
        // " stop before the end and are skipped, as is a number too large for 64 bits.
        if (!(in >> code) || !in.eof()) continue;
        ZVEnvironmentFilter filter;
        if (auto name = v.find("name"); name != v.end()) assign(*name, filter.name);
        // Keys that differ as text may give the same code, such as "01" and "1"; the one visited
        // later replaces the earlier.
        out.map[code] = filter;
    }
    return out;
}

void appendOptions(const json& v, std::vector<ZVProfileOption>& field) {
    if (!v.is_array() || v.empty()) return;
    // All elements are checked before the first is added, so a mixed array such as ["home", 3]
    // adds nothing instead of only its leading names.
    if (!std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_string(); })) return;
    for (const auto& e : v) {
        const auto& name = e.get_ref<const std::string&>();
        // Names are appended in file order, without removing duplicates. ["home", "abc"] gives a
        // native option and an unknown one, both keeping their text.
        field.push_back({isNativeOptionName(name) ? ZVProfileOption::Kind::nativeOption : ZVProfileOption::Kind::unknown, name});
    }
}

ZVModelProfile decodeProfile(const json& object) {
    ZVModelProfile out;
    for (const auto& [key, v] : object.items()) {
        if (key == "priority") assign(v, out.priority);
        else if (key == "functions") assign(v, out.functions);
        else if (key == "roles") assign(v, out.roles);
        else if (key == "buttons") appendOptions(v, out.buttons);
        else if (key == "menus") appendOptions(v, out.menus);
        else if (key == "indicators") {
            // A rejected list leaves the profile's indicators as they were.
            if (auto list = decodeIndicators(v)) out.indicators = std::move(list);
        } else if (key == "permissions" && v.is_object()) {
            // The object is stored even when no entry qualifies, so a present but empty permission
            // set can be told from an absent one. Unknown names and flags that are not booleans
            // are skipped one by one.
            ZVModelPermissions permissions;
            for (const auto& [name, flag] : v.items()) {
                auto type = permissionType::fromRawValue(name);
                if (type && flag.is_boolean()) permissions.map[*type] = flag.get<bool>();
            }
            out.permissions = std::move(permissions);
        } else if (key == "indicatorsTab" && v.is_object()) {
            ZVModelIndicatorsTabs tabs;
            for (const auto& [name, list] : v.items()) {
                auto level = kpiLevelFromRawValue(name);
                auto indicators = decodeIndicators(list);
                // Both the level name and its list must be valid. A bad list costs only its own
                // level, not the other tabs.
                if (level && indicators) tabs.map[*level] = std::move(*indicators);
            }
            out.indicatorsTab = std::move(tabs);
        } else if (key == "indicatorsLead" && v.is_object()) {
            ZVModelIndicatorsLead lead;
            for (const auto& [name, list] : v.items()) {
                auto kind = leadTypeFromRawValue(name);
                auto indicators = decodeIndicators(list);
                if (kind && indicators) lead.map[*kind] = std::move(*indicators);
            }
            out.indicatorsLead = std::move(lead);
        } else if (key == "groupFilters" && v.is_object()) {
            ZVEnvironmentGroupFilters filters;
            // The two filter groups are independent: if one is missing or not an object, it keeps
            // its initial value and the other is still decoded.
            if (auto s = v.find("situation"); s != v.end() && s->is_object()) filters.situation = decodeFilters(*s);
            if (auto f = v.find("function"); f != v.end() && f->is_object()) filters.function = decodeFilters(*f);
            out.groupFilters = std::move(filters);
        } else if (key == "webviewUrls" && v.is_object()) {
            ZVModelWebviewUrls urls;
            for (const auto& [name, address] : v.items()) {
                // The address is stored under its name as it stands; its form is not checked.
                if (address.is_string() && isStandardWebviewName(name)) urls.map[name] = address.get<std::string>();
            }
            out.webviewUrls = std::move(urls);
        }
    }
    return out;
}

ZVModelCountry decodeCountry(const json& object) {
    ZVModelCountry out;
    for (const auto& [key, v] : object.items()) {
        if (key == "urlForgotPassword") assign(v, out.urlForgotPassword);
        else if (key == "urlSignUp") assign(v, out.urlSignUp);
        else if (key == "urlProductDolm") assign(v, out.urlProductDolm);
        else if (key == "urlAuth") assign(v, out.urlAuth);
        else if (key == "urlApi") assign(v, out.urlApi);
        else if (key == "urlPrismic") assign(v, out.urlPrismic);
        else if (key == "urlAPITraining") assign(v, out.urlAPITraining);
        else if (key == "urlApiQelvon") assign(v, out.urlApiQelvon);
        else if (key == "urlTracking") assign(v, out.urlTracking);
        else if (key == "urlGoalLider") assign(v, out.urlGoalLider);
        else if (key == "clientId") assign(v, out.clientId);
        else if (key == "clientSecret") assign(v, out.clientSecret);
        else if (key == "countryCode") assign(v, out.countryCode);
        else if (key == "sensediaCountryCode") assign(v, out.sensediaCountryCode);
        else if (key == "countryCodeISO") assign(v, out.countryCodeISO);
        else if (key == "impersonatorFunctionCode") assign(v, out.impersonatorFunctionCode);
        else if (key == "profiles" && v.is_object()) {
            ZVModelProfiles profiles;
            for (const auto& [name, profile] : v.items()) {
                auto type = profileType::fromRawValue(name);
                // A profile needs a known type name and an object as its value; otherwise it is
                // left out and the remaining profiles are still read.
                if (type && profile.is_object()) profiles.map[*type] = decodeProfile(profile);
            }
            out.profiles = std::move(profiles);
        }
    }
    return out;
}

// Builds a one-line text of a map, with keyName turning each key into text. An empty map gives [],
// and two lead entries give ["active": <record>, "balance": <record>]. Quotes inside string values
// are not escaped, so the result is for reading, not for parsing.
template <class Map, class KeyName>
std::string describe(const Map& map, KeyName keyName) {
    std::string out = "[";
    bool first = true;
    for (const auto& [k, v] : map) {
        if (!first) out += ", ";
        first = false;
        out += "\"" + std::string(keyName(k)) + "\": ";
        // The choice is made at compile time because the string branch would not compile for
        // record types.
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, bool>) out += v ? "true" : "false";
        else if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) out += "\"" + v + "\"";
        else out += "<record>";
    }
    return out + "]";
}

}  // namespace

std::string_view rawValue(ZVIndicatorKpiLevelType level) { return kLevelRaw[static_cast<std::size_t>(level)]; }
std::optional<ZVIndicatorKpiLevelType> kpiLevelFromRawValue(std::string_view raw) {
    for (std::size_t i = 0; i < kLevelRaw.size(); ++i) {
        // The position found is cast straight to the enum, the reverse of the indexing in
        // rawValue().
        if (kLevelRaw[i] == raw) return static_cast<ZVIndicatorKpiLevelType>(i);
    }
    return std::nullopt;
}
int orderNumber(ZVIndicatorKpiLevelType level) { return kLevelOrder[static_cast<std::size_t>(level)]; }
std::string_view rawValue(ZVIndicatorLeadType kind) { return kLeadRaw[static_cast<std::size_t>(kind)]; }
std::optional<ZVIndicatorLeadType> leadTypeFromRawValue(std::string_view raw) {
    for (std::size_t i = 0; i < kLeadRaw.size(); ++i) {
        if (kLeadRaw[i] == raw) return static_cast<ZVIndicatorLeadType>(i);
    }
    return std::nullopt;
}

bool isNativeOptionName(std::string_view name) { return contains(kNativeOptions, name); }
bool isStandardWebviewName(std::string_view name) { return contains(kStandardWebviews, name); }

std::optional<ZVIndicatorPair> IndicatorsTabsInterator::next() {
    // times counts the pairs already handed out; once it reaches the map's size, further calls
    // keep returning nothing.
    if (times >= map.size()) return std::nullopt;
    // The pairs are copied and sorted again on each call, so the map must not change during a
    // pass, or entries could be repeated or missed. With group, level1 and multiplier present, the
    // calls give multiplier (0), group (2), then level1 (3).
    std::vector<ZVIndicatorPair> pairs(map.begin(), map.end());
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& a, const auto& b) { return orderNumber(a.first) < orderNumber(b.first); });
    return pairs[times++];
}

std::optional<ZVLeadIndicatorPair> IndicatorsLeadInterator::next() {
    if (times >= map.size()) return std::nullopt;
    std::vector<ZVLeadIndicatorPair> pairs(map.begin(), map.end());
    // Leads are ordered alphabetically by raw name, not by table position: "billing" is last in
    // kLeadRaw but comes third here, after "active" and "balance".
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& a, const auto& b) { return rawValue(a.first) < rawValue(b.first); });
    return pairs[times++];
}

std::vector<std::int64_t> ZVModelIndicatorsLead::allCodes() const {
    std::vector<std::int64_t> out;
    for (const auto& [kind, indicators] : map) {
        for (const auto& indicator : indicators) {
            // Indicators without a code are skipped. A code that occurs under several leads
            // appears once for each occurrence.
            if (indicator.code) out.push_back(static_cast<std::int64_t>(*indicator.code));
        }
    }
    return out;
}

std::string ZVModelIndicatorsTabs::description() const {
    return describe(map, [](ZVIndicatorKpiLevelType k) { return rawValue(k); });
}
std::string ZVModelIndicatorsLead::description() const {
    return describe(map, [](ZVIndicatorLeadType k) { return rawValue(k); });
}
std::string ZVModelPermissions::description() const {
    return describe(map, [](ZVPermissionType k) { return permissionType::rawValue(k); });
}
std::string ZVModelWebviewUrls::description() const {
    return describe(map, [](const std::string& k) { return k; });
}
std::string ZVModelProfiles::description() const {
    return describe(map, [](ZVProfileType k) { return profileType::rawValue(k); });
}
std::string ZVModelCountries::description() const {
    return describe(map, [](ZVCountryType k) { return countryType::rawValue(k); });
}

// The pointer refers into this object's map: the caller does not own it and must not use it after
// the record or its entry is gone. Null means there is no such profile.
const ZVModelProfile* ZVModelProfiles::profile(ZVProfileType type) const {
    auto it = map.find(type);
    return it == map.end() ? nullptr : &it->second;
}

const ZVModelCountry* ZVModelCountries::operator[](ZVCountryType country) const {
    auto it = map.find(country);
    return it == map.end() ? nullptr : &it->second;
}

ZVModelEnvironment ZVModelEnvironment::decodeObject(const json& root) {
    ZVModelEnvironment out;
    // A root of another type gives a record with its initial values, where decode() reports the
    // same case as nothing.
    if (!root.is_object()) return out;
    for (const auto& [key, v] : root.items()) {
        if (key == "defaultAuthorizationId") assign(v, out.defaultAuthorizationId);
        else if (key == "defaultClientId") assign(v, out.defaultClientId);
        else if (key == "defaultUrlImage") assign(v, out.defaultUrlImage);
        else if (key == "defaultUrlIcon") assign(v, out.defaultUrlIcon);
        else if (key == "defaultUrlServer") assign(v, out.defaultUrlServer);
        else if (key == "defaultChatUrlServer") assign(v, out.defaultChatUrlServer);
        else if (key == "chatId") assign(v, out.chatId);
        else if (key == "bugReporterToken") assign(v, out.bugReporterToken);
        else if (key == "countries" && v.is_object()) {
            ZVModelCountries countries;
            for (const auto& [name, entry] : v.items()) {
                auto country = countryType::fromRawValue(name);
                // Country names that are not recognised are skipped, and so are entries that are
                // not objects, without affecting the others.
                if (country && entry.is_object()) countries.map[*country] = decodeCountry(entry);
            }
            out.countries = std::move(countries);
        }
    }
    return out;
}

std::optional<ZVModelEnvironment> ZVModelEnvironment::decode(std::string_view text) {
    auto root = sdk::json::parseOrDiscarded(text);
    // A parse failure arrives as a discarded value, so malformed text and valid JSON such as [1]
    // both end here as nothing.
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    return decodeObject(root);
}

namespace zv_model_environment {
namespace {

// The files decoded so far, by path, with the stamp of the file they were decoded from: each
// service client made on a screen reads the environment, and the file changes only with the
// bundle. The run-time settings are applied to a copy at each load.
struct DecodedFiles {
    // Guards byPath, which may be used from several threads.
    std::mutex mutex;
    // The decoded value is optional so that a failed decode is remembered too: an unchanged bad
    // file is neither parsed nor reported again.
    std::map<std::string, std::pair<sdk::FileStamp, std::optional<ZVModelEnvironment>>> byPath;
};

std::optional<ZVModelEnvironment> decodedFile(const std::string& path) {
    // Allocated once and not freed, so a thread still running at exit cannot meet a destroyed
    // mutex or map.
    static auto* files = new DecodedFiles();  // lives until exit: clients are made on any queue
    // The stamp is taken before the contents are read. If the file is replaced in between, the new
    // contents are stored under the old stamp and the next call sees a mismatch and reads again;
    // the opposite order could keep old contents under a new stamp.
    const auto stamp = sdk::FileManager::stamp(path);
    {
        // The lock covers only the lookup and is released before reading and parsing. Two threads
        // may therefore decode the same file at once, and the later store replaces the earlier.
        std::lock_guard lock(files->mutex);
        if (auto it = files->byPath.find(path); it != files->byPath.end() && stamp.exists && it->second.first == stamp)
            return it->second.second;
    }
    // An unreadable file returns nothing and is not cached, so the next call tries again.
    auto text = sdk::FileManager::stringContents(path);
    if (!text) return std::nullopt;
    auto decoded = ZVModelEnvironment::decode(*text);
    if (!decoded) std::fprintf(stderr, "The environment file %s is not a JSON object\n", path.c_str());
    std::lock_guard lock(files->mutex);
    // Without an existing stamp there is nothing to compare later, so the result is returned but
    // not kept.
    if (stamp.exists) files->byPath[path] = {stamp, decoded};
    return decoded;
}

}  // namespace
}  // namespace zv_model_environment

std::optional<ZVModelEnvironment> ZVModelEnvironment::load(AppEnvironment environment) {
    auto path = sdk::Bundle::main().path(environmentFileName(environment), "json");
    if (!path) return std::nullopt;
    // This is a copy of the cached record, so the changes below do not reach the cache and
    // run-time settings are read afresh at each load.
    auto decoded = zv_model_environment::decodedFile(*path);
    if (!decoded) return std::nullopt;
    if (auto token = infoString(bugReporterTokenProperty); token && !token->empty()) decoded->bugReporterToken = *token;
    // Reads one address setting by prefix and name, treating an empty value as absent so that the
    // file's address stays.
    auto address = [](const char* name) -> std::optional<std::string> {
        auto value = infoString(std::string(addressPropertyPrefix) + name);
        return value && !value->empty() ? value : std::nullopt;
    };
    // Each setting name is paired with a pointer to the member it replaces, so one loop serves all
    // four fields.
    for (auto [name, field] : {std::pair{"DEFAULT_URL_SERVER", &ZVModelEnvironment::defaultUrlServer},
                               std::pair{"DEFAULT_URL_IMAGE", &ZVModelEnvironment::defaultUrlImage},
                               std::pair{"DEFAULT_URL_ICON", &ZVModelEnvironment::defaultUrlIcon},
                               std::pair{"DEFAULT_CHAT_URL_SERVER", &ZVModelEnvironment::defaultChatUrlServer}}) {
        if (auto value = address(name)) (*decoded).*field = *value;
    }
    if (decoded->countries) {
        for (auto& [country, entry] : decoded->countries->map) {
            // This setting's name ends with the country's raw value, so it is specific to one
            // country. The address settings below carry no country, so a single URL_API value
            // replaces urlApi in all the decoded countries.
            auto secret = infoString(std::string(clientSecretPropertyPrefix) + std::string(countryType::rawValue(country)));
            if (secret && !secret->empty()) entry.clientSecret = *secret;
            for (auto [name, field] : {std::pair{"URL_API", &ZVModelCountry::urlApi},
                                       std::pair{"URL_PRISMIC", &ZVModelCountry::urlPrismic},
                                       std::pair{"URL_API_TRAINING", &ZVModelCountry::urlAPITraining},
                                       std::pair{"URL_API_QELVON", &ZVModelCountry::urlApiQelvon},
                                       std::pair{"URL_TRACKING", &ZVModelCountry::urlTracking}}) {
                if (auto value = address(name)) entry.*field = *value;
            }
            if (auto value = address("URL_FORGOT_PASSWORD")) entry.urlForgotPassword = *value;
        }
    }
    return decoded;
}

const std::optional<ZVModelEnvironment>& ZVModelEnvironment::shared() {
    // Initialised on first use, once even if several threads arrive together. A failed load is
    // kept as well, so later changes to the file or the settings are seen only through load().
    static const std::optional<ZVModelEnvironment> environment = load();
    return environment;
}

// Null covers both a file without countries and a country that is not listed. The pointer refers
// into this environment and is valid only while it lives unchanged.
const ZVModelCountry* ZVModelEnvironment::country(ZVCountryType type) const {
    if (!countries) return nullptr;
    return (*countries)[type];
}

const ZVModelProfile* ZVModelEnvironment::currentProfile() const {
    auto entry = currentCountry();
    if (!entry || !entry->profiles) return nullptr;
    // Profiles are looked up by the current profile type at each call, so the answer can change
    // between calls; a missing country, profile set or profile gives null.
    return entry->profiles->profile(profileType::current());
}

}  // namespace Zadovov
