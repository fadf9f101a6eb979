// ZVServiceConfig.cpp — environment selection, the configuration file and stored session values.
#include "platform/rest/clients/ZVServiceConfig.h"

#include <iostream>
#include <map>
#include <mutex>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/FileManager.h>

namespace Zadovov {
namespace zv_service_config {
namespace {

// Every client decodes the same file; the decoding is kept while the file stays the same, and
// so is its announcement on the debug console: once for each version of the file a process of a
// debug build loads. Other builds have no debug console and announce nothing.
#ifdef NDEBUG
constexpr bool kDebugConsole = false;
#else
constexpr bool kDebugConsole = true;
#endif

bool isNewLoad(AppEnvironment file) {
    static auto* announced = new std::map<std::string, sdk::FileStamp>();  // lives until exit: clients are made on any queue
    static std::mutex mutex;
    const auto path = sdk::Bundle::main().path(environmentFileName(file), "json");
    if (!path) return true;
    const auto stamp = sdk::FileManager::stamp(*path);
    std::lock_guard lock(mutex);
    auto [it, inserted] = announced->try_emplace(*path, stamp);
    if (inserted) return true;
    if (it->second == stamp) return false;
    it->second = stamp;
    return true;
}

}  // namespace
}  // namespace zv_service_config

ZVEnvironmentType ZVServiceConfig::environmentType() {
    const auto value = ZVRestSettings::infoString("ENVIRONMENT");
    if (value == "MOCKS" || value == "HML") return ZVEnvironmentType::dv;
    if (value == "QA") return ZVEnvironmentType::hm;
    return ZVEnvironmentType::pd;
}

std::optional<ZVModelEnvironment> ZVServiceConfig::loadEnvironment() {
    // The file of each environment type: dv "config-dv", hm "config-hm", pd "config-pd".
    AppEnvironment file = AppEnvironment::prd;
    switch (environmentType()) {
        case ZVEnvironmentType::dv: file = AppEnvironment::dev; break;
        case ZVEnvironmentType::hm: file = AppEnvironment::qa; break;
        case ZVEnvironmentType::pd: file = AppEnvironment::prd; break;
    }
    auto environment = ZVModelEnvironment::load(file);
    if (zv_service_config::kDebugConsole && environment && zv_service_config::isNewLoad(file))
        std::clog << "Json file loaded!" << std::endl;
    return environment;
}

ZVServiceConfig::ZVServiceConfig(std::shared_ptr<ZVSessionStorage> storage)
    : ZVServiceConfig(std::move(storage), loadEnvironment()) {}

ZVServiceConfig::ZVServiceConfig(std::shared_ptr<ZVSessionStorage> storage, std::optional<ZVModelEnvironment> environment)
    : modelEnvironment(std::move(environment)), storage_(std::move(storage)) {}

ZVCountryType ZVServiceConfig::storedCountry() const {
    return countryType::fromStoredText(storage_->string(ZVSessionKey::country));
}

const ZVModelCountry* ZVServiceConfig::currentCountry() const {
    if (!modelEnvironment) return nullptr;
    return modelEnvironment->country(storedCountry());
}

const ZVModelProfile* ZVServiceConfig::profile(ZVProfileType type) const {
    const auto* country = currentCountry();
    if (!country || !country->profiles) return nullptr;
    return country->profiles->profile(type);
}

const ZVModelProfile* ZVServiceConfig::currentProfile() const {
    auto stored = zvUppercased(storage_->string(ZVSessionKey::profile).value_or(""));
    return profile(profileType::fromRawValue(stored).value_or(ZVProfileType::none));
}

bool ZVServiceConfig::hasStoredSession() const {
    return currentCountry() && currentProfile() && commercialStructureCode();
}

std::optional<std::int64_t> ZVServiceConfig::commercialStructureCode() const {
    return storage_->integer(ZVSessionKey::commercialStructureCode);
}

std::optional<std::int64_t> ZVServiceConfig::userIdLogged() const {
    return storage_->integer(ZVSessionKey::userIdLogged);
}

void ZVServiceConfig::clearStoredSession() {
    namespace K = ZVSessionKey;
    for (auto key : {K::country, K::profile, K::commercialStructureCode, K::userIdLogged, K::personIdLogged,
                     K::builderDimensions}) {
        storage_->remove(key);
    }
}

}  // namespace Zadovov
