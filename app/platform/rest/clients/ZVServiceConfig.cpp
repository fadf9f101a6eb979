// ZVServiceConfig.cpp — environment selection, the configuration file and stored session values.
#include "platform/rest/clients/ZVServiceConfig.h"

#include <algorithm>
#include <iostream>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/JSON.h>

namespace Zadovov {

std::string_view zvEnvironmentRawValue(ZVEnvironmentType type) {
    switch (type) {
        case ZVEnvironmentType::dv: return "DV";
        case ZVEnvironmentType::hm: return "HM";
        case ZVEnvironmentType::pd: return "PD";
    }
    return "PD";
}

namespace profileType {
namespace {
constexpr std::string_view kRaw[] = {"none", "ZK", "ZKO", "LNN", "LIDER", "SV", "GR", "GV", "DV", "FR", "GN", "GDN", "BM"};
}
std::string_view rawValue(ZVProfileType type) { return kRaw[static_cast<int>(type)]; }
std::optional<ZVProfileType> fromRawValue(std::string_view raw) {
    for (int i = 0; i < 13; ++i) {
        if (kRaw[i] == raw) return static_cast<ZVProfileType>(i);
    }
    return std::nullopt;
}
}  // namespace profileType

namespace {
std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::string textOr(const ZVJson& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}
std::optional<std::string> optionalText(const ZVJson& object, const char* key) {
    auto it = object.find(key);
    if (it != object.end() && it->is_string()) return it->get<std::string>();
    return std::nullopt;
}
}  // namespace

std::optional<ZVModelEnvironment> ZVModelEnvironment::fromJSONText(std::string_view text) {
    auto parsed = sdk::json::parse(text);
    if (!parsed || !parsed.value().is_object()) return std::nullopt;
    const auto& root = parsed.value();
    ZVModelEnvironment environment;
    auto countries = root.find("countries");
    if (countries == root.end() || !countries->is_object()) return environment;
    environment.countries.emplace();
    for (auto it = countries->begin(); it != countries->end(); ++it) {
        auto type = VizCommon::country::fromRawValue(it.key());
        if (!type || !it->is_object()) continue;
        const auto& entry = *it;
        ZVModelCountry country;
        country.urlApi = textOr(entry, "urlApi");
        country.urlPrismic = textOr(entry, "urlPrismic");
        country.urlAPITraining = textOr(entry, "urlAPITraining");
        country.clientId = optionalText(entry, "clientId");
        country.countryCodeISO = optionalText(entry, "countryCodeISO");
        if (auto code = entry.find("sensediaCountryCode"); code != entry.end() && code->is_number_integer()) {
            country.sensediaCountryCode = code->get<std::int64_t>();
        }
        if (auto profiles = entry.find("profiles"); profiles != entry.end() && profiles->is_object()) {
            country.profiles.emplace();
            for (auto p = profiles->begin(); p != profiles->end(); ++p) {
                if (auto profile = profileType::fromRawValue(p.key()); profile && p->is_object()) {
                    (*country.profiles)[*profile] = *p;
                }
            }
        }
        (*environment.countries)[*type] = std::move(country);
    }
    return environment;
}

ZVEnvironmentType ZVServiceConfig::environmentType() {
    const auto value = ZVRestSettings::infoString("ENVIRONMENT");
    if (value == "MOCKS" || value == "HML") return ZVEnvironmentType::dv;
    if (value == "QA") return ZVEnvironmentType::hm;
    return ZVEnvironmentType::pd;
}

std::optional<ZVModelEnvironment> ZVServiceConfig::loadEnvironment() {
    std::string name = "config-";
    switch (environmentType()) {
        case ZVEnvironmentType::dv: name += "dv"; break;
        case ZVEnvironmentType::hm: name += "hm"; break;
        case ZVEnvironmentType::pd: name += "pd"; break;
    }
    auto bytes = sdk::Bundle::main().contents(name, "json");
    if (!bytes) return std::nullopt;
    auto environment = ZVModelEnvironment::fromJSONText(std::string(bytes->begin(), bytes->end()));
    if (environment) std::clog << "Json file loaded!" << std::endl;
    return environment;
}

ZVServiceConfig::ZVServiceConfig(std::shared_ptr<ZVSessionStorage> storage)
    : ZVServiceConfig(std::move(storage), loadEnvironment()) {}

ZVServiceConfig::ZVServiceConfig(std::shared_ptr<ZVSessionStorage> storage, std::optional<ZVModelEnvironment> environment)
    : modelEnvironment(std::move(environment)), storage_(std::move(storage)) {}

ZVCountryType ZVServiceConfig::storedCountry() const {
    auto stored = storage_->string(ZVPersistencyKey::country);
    return VizCommon::country::fromRawValue(upper(stored.value_or(""))).value_or(ZVCountryType::none);
}

const ZVModelCountry* ZVServiceConfig::currentCountry() const {
    if (!modelEnvironment || !modelEnvironment->countries) return nullptr;
    auto it = modelEnvironment->countries->find(storedCountry());
    return it == modelEnvironment->countries->end() ? nullptr : &it->second;
}

std::optional<ZVJson> ZVServiceConfig::profile(ZVProfileType type) const {
    const auto* country = currentCountry();
    if (!country || !country->profiles) return std::nullopt;
    auto it = country->profiles->find(type);
    if (it == country->profiles->end()) return std::nullopt;
    return it->second;
}

std::optional<ZVJson> ZVServiceConfig::currentProfile() const {
    auto stored = upper(storage_->string(ZVPersistencyKey::profile).value_or(""));
    return profile(profileType::fromRawValue(stored).value_or(ZVProfileType::none));
}

bool ZVServiceConfig::hasStoredSession() const {
    return currentCountry() && currentProfile() && commercialStructureCode();
}

std::optional<std::int64_t> ZVServiceConfig::commercialStructureCode() const {
    return storage_->integer(ZVPersistencyKey::commercialStructureCode);
}

std::optional<std::int64_t> ZVServiceConfig::userIdLogged() const {
    return storage_->integer(ZVPersistencyKey::userIdLogged);
}

void ZVServiceConfig::clearStoredSession() {
    namespace K = ZVPersistencyKey;
    for (auto key : {K::country, K::profile, K::commercialStructureCode, K::userIdLogged, K::personIdLogged,
                     K::builderDimensions}) {
        storage_->remove(key);
    }
}

}  // namespace Zadovov
