// ZVServiceConfig.h — the root of the REST chain: the per-environment configuration file of
// the bundle, the environment the build runs in, and typed access to the stored session values.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <VizCommon/Country.h>

#include "platform/rest/clients/ZVRestSettings.h"
#include "platform/rest/models/ZVModelBase.h"

namespace Zadovov {

enum class ZVEnvironmentType { dv, hm, pd };
std::string_view zvEnvironmentRawValue(ZVEnvironmentType type);

using ZVCountryType = VizCommon::Country;

enum class ZVProfileType { none, zk, zko, lnn, lider, sv, gr, gv, dv, fr, gn, gdn, bm };
namespace profileType {
std::string_view rawValue(ZVProfileType type);
// Exact ("ZK"); nothing for any other text.
std::optional<ZVProfileType> fromRawValue(std::string_view raw);
}  // namespace profileType

// One country's entry of the configuration file, as far as the REST stack reads it.
struct ZVModelCountry {
    std::string urlApi;
    std::string urlPrismic;
    std::string urlAPITraining;
    std::optional<std::string> clientId;
    std::optional<std::int64_t> sensediaCountryCode;
    std::optional<std::string> countryCodeISO;
    // The profile entries by profile code ("ZK"), as their JSON objects.
    std::optional<std::map<ZVProfileType, ZVJson>> profiles;
};

// The configuration file: the per-country entries.
struct ZVModelEnvironment {
    std::optional<std::map<ZVCountryType, ZVModelCountry>> countries;
    // Nothing when the text is no JSON object.
    static std::optional<ZVModelEnvironment> fromJSONText(std::string_view text);
};

class ZVServiceConfig {
public:
    // "MOCKS"/"HML" dv, "QA" hm, anything else (or nothing) pd; read on every call.
    static ZVEnvironmentType environmentType();
    // "config-dv", "config-hm" or "config-pd" (json) of the main bundle.
    static std::optional<ZVModelEnvironment> loadEnvironment();

    // Loads the configuration unless one is given.
    explicit ZVServiceConfig(std::shared_ptr<ZVSessionStorage> storage = ZVSessionStorage::standard());
    ZVServiceConfig(std::shared_ptr<ZVSessionStorage> storage, std::optional<ZVModelEnvironment> environment);
    virtual ~ZVServiceConfig() = default;

    const std::optional<ZVModelEnvironment> modelEnvironment;

    // The stored country ("country", upper-cased; unknown is none).
    ZVCountryType storedCountry() const;
    // The stored country's entry; nothing without configuration, map or entry.
    const ZVModelCountry* currentCountry() const;
    std::optional<ZVJson> profile(ZVProfileType type) const;
    std::optional<ZVJson> currentProfile() const;
    bool hasStoredSession() const;
    std::optional<std::int64_t> commercialStructureCode() const;
    std::optional<std::int64_t> userIdLogged() const;
    void clearStoredSession();

    ZVSessionStorage& storage() const { return *storage_; }
    const std::shared_ptr<ZVSessionStorage>& storagePointer() const { return storage_; }

private:
    std::shared_ptr<ZVSessionStorage> storage_;
};

}  // namespace Zadovov
