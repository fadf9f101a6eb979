// RovadaServices.h — the selling framework's process-wide values and shared settings, written by
// the host's initial properties and by the setup that copies the host's configuration in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <RovadaCore/Brand.h>
#include <RovadaCore/Language.h>
#include <RovadaCore/QVConsultantUser.h>

namespace Rovada {

enum class RovadaEnvironment { development, hml, qa, production, mock };

namespace environment {
// "dev", "hml", "qa", "prd", "mock".
std::string_view rawValue(RovadaEnvironment environment);
std::optional<RovadaEnvironment> fromRawValue(std::string_view text);
}  // namespace environment

// The framework's static values, with their initial values. Written before the first request
// and read without a lock, from the main thread.
struct RovadaServices {
    static inline RovadaEnvironment environment = RovadaEnvironment::production;
    static inline RovadaCore::Language language = RovadaCore::Language::brazil;
    static inline std::string brand = "zodod";
    static inline RovadaCore::Brand zizoBrand = RovadaCore::Brand::zodod;
    static inline std::string userID = "0";
    static inline std::int64_t cycle = 0;
    static inline std::string perfil;
    static inline std::string level;
    static inline std::string region;
    static inline std::int64_t commercialStructureCode = 0;

    // Every value back to its initial one (for a host's sign-out and for tests).
    static void reset();
};

// The framework's shared settings object; every member can be replaced at any time.
class RovadaSettings {
public:
    static RovadaSettings& shared();

    RovadaEnvironment environment = RovadaEnvironment::production;
    std::optional<RovadaCore::QVConsultantUser> consultantUser;
};

}  // namespace Rovada
