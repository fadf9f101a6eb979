// ZVServiceConfig.h — the root of the REST chain: the per-environment configuration file of
// the bundle, the environment the build runs in, and typed access to the stored session values.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/rest/clients/ZVRestSettings.h"
#include "platform/shell/AppEnvironment.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/shell/ZVModelEnvironment.h"
#include "platform/shell/ZVProfileType.h"

namespace Zadovov {

class ZVServiceConfig {
public:
    // "MOCKS"/"HML" dv, "QA" hm, anything else (or nothing) pd; read on every call.
    static ZVEnvironmentType environmentType();
    // "config-dv", "config-hm" or "config-pd" (json) of the main bundle, for that environment.
    static std::optional<ZVModelEnvironment> loadEnvironment();

    // Loads the configuration.
    explicit ZVServiceConfig(std::shared_ptr<ZVSessionStorage> storage = ZVSessionStorage::standard());
    ZVServiceConfig(std::shared_ptr<ZVSessionStorage> storage, std::optional<ZVModelEnvironment> environment);
    virtual ~ZVServiceConfig() = default;

    const std::optional<ZVModelEnvironment> modelEnvironment;

    // The stored country ("country", upper-cased; unknown is none).
    ZVCountryType storedCountry() const;
    // The stored country's entry; nothing without configuration, map or entry.
    const ZVModelCountry* currentCountry() const;
    const ZVModelProfile* profile(ZVProfileType type) const;
    const ZVModelProfile* currentProfile() const;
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
